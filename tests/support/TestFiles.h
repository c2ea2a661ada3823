#pragma once
// Small file helpers for tests that work on real files in temporary folders.
#include <QByteArray>
#include <QString>

namespace testfiles {

// Writes the bytes to the path, creating missing parent folders; fails the test on error.
void WriteBytes(const QString& path, const QByteArray& bytes);
// The whole content of the file; an empty array when it cannot be read.
QByteArray ReadBytes(const QString& path);

} // namespace testfiles
