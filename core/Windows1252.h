#pragma once
// The 8-bit code page of the files that other clients share or write (text tables, pool index,
// link list, account preset file): Windows-1252. Every byte has a character, so bytes read and
// written back stay the same; the five bytes the code page leaves free (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control characters of the same number, as Windows itself maps them.
#include <QByteArray>
#include <QChar>
#include <QString>

// The text's Windows-1252 bytes; a character the code page does not have becomes "?".
QByteArray ToWindows1252(const QString& text);

// The text of Windows-1252 bytes.
QString FromWindows1252(const QByteArray& bytes);

// The byte of one character, or -1 when the code page does not have it.
int Windows1252Byte(QChar c);
