#pragma once
// provider.ini in a test's program folder: the one way the tests write the deployment values.
// Values go in through QSettings, as the programs read them, so quoting and Qt's cache of the
// parsed file need no thought in the tests.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace testprovider {

// "Group/Key" and its value, in the order written.
using TValues = std::vector<std::pair<QString, QVariant>>;

enum class EWrite {
    Fresh, // the file holds these values only
    OnTop, // what the file holds stays, these are set over it
};

// Writes the values into provider.ini of the folder (made when missing); fails the test when
// the file cannot be written. The deployment settings are not re-read here.
void WriteProviderIni(const QString& folder, const TValues& values, EWrite how = EWrite::Fresh);

// The file as exactly these bytes, for the tests of how the reader takes the file's own form.
void WriteProviderIniText(const QString& folder, const QByteArray& text);

} // namespace testprovider
