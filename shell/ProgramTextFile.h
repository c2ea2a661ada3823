#pragma once
// The program's own text files that the update server ships (Daten/Histrorie.txt,
// Daten/Lizenz.txt) are 8-bit Windows-1252 text. A file that begins with the UTF-8 byte order
// mark and is valid UTF-8 throughout is read as UTF-8 (an editor may have saved it so).
#include <QByteArray>
#include <QString>

QString DecodeProgramText(const QByteArray& bytes);

// False when the file cannot be read; text is left as it was then.
bool ReadProgramTextFile(const QString& path, QString& text);
