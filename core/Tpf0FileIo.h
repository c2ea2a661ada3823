#pragma once
// Whole-file reads and replacing writes for the program's own files.
#include <QByteArray>
#include <QString>

// The whole content of the file; false when it cannot be opened or read.
bool ReadWholeFile(const QString& path, QByteArray& data);

// Writes the bytes under a temporary name in the same folder and renames it over the file, so a
// failed write never leaves a partial file under the name; false when that fails.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes);
