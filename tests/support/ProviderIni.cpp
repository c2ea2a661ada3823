/*
 * Writes provider.ini in a folder through QSettings, either replacing what the file holds or
 * setting values over it, or writes raw bytes for tests of the file's own form.
 */
#include "tests/support/ProviderIni.h"

#include "tests/support/TestFiles.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

namespace testprovider {

namespace {

QString PathIn(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("provider.ini"));
}

} // namespace

void WriteProviderIni(const QString& folder, const TValues& values, EWrite how)
{
    // The folder is made first so QSettings can create the file. The status is checked after sync,
    // and EXPECT marks the test failed but lets it go on.
    QDir().mkpath(folder);
    QSettings ini(PathIn(folder), QSettings::IniFormat);
    if (how == EWrite::Fresh)
        ini.clear();
    for (const auto& [key, value] : values)
        ini.setValue(key, value);
    ini.sync();
    EXPECT_EQ(ini.status(), QSettings::NoError) << "provider.ini in " << folder.toStdString();
}

void WriteProviderIniText(const QString& folder, const QByteArray& text)
{
    testfiles::WriteBytes(PathIn(folder), text);
}

} // namespace testprovider
