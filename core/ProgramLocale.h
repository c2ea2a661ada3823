#pragma once
// The program's own locale. Its texts, numbers and dates are German whatever locale the process
// was started in (a file-type handler or a desktop entry starts it with the desktop's locale,
// often C.UTF-8 or one with digits of its own), because the transfer-list files, logs and search
// results store them as text and read them back.
#include <QLocale>
#include <QString>

// German (Germany).
QLocale ProgramLocale();

// Makes ProgramLocale the default of every QLocale() of the process, Qt's widgets included.
// Both programs call it right after their application object exists.
void UseProgramLocale();

// A whole number written with group separators of any locale and digits of any script
// ("645.120", "645,120", "645 120", "٦٤٥٬١٢٠"): every decimal digit counts, everything else
// between them is taken for a separator. 0 and ok false when the text holds no digit or a value
// too large for 64 bits.
qint64 ReadGroupedNumber(const QString& text, bool* ok = nullptr);

// The text with the digits of any script as 0-9 and without the marks that only order what is
// shown (U+061C, U+200E, U+200F, U+202A-U+202E, U+2066-U+2069).
QString WithLatinDigits(const QString& text);
