#pragma once
// The program's date and time texts: the program's locale (ProgramLocale, the default once the
// program's start set it), but always a four-digit year and a long time without a time zone
// (Qt's own German short date has a two-digit year, its long time a zone).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

QString ShortDateFormat(); // e.g. "dd.MM.yyyy" in German
QString LongTimeFormat();  // e.g. "HH:mm:ss" in German

QString FormatShortDate(const QDate& date);
QString FormatLongTime(const QTime& time);
// "date time", as log lines begin.
QString FormatLogStamp(const QDateTime& when);

// Reads a date in ShortDateFormat(), else, as lists stored by a start in another locale hold
// them, the short date of the C locale or of the process's locale, an ISO date, or day, month
// and year as numbers of any script; an invalid QDate when the text is none of these.
QDate ParseShortDate(const QString& text);
// Reads a time in LongTimeFormat(); an invalid QTime when the text is not one.
QTime ParseLongTime(const QString& text);
