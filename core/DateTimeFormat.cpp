#include "core/DateTimeFormat.h"

#include <QLocale>
#include <QRegularExpression>

QString ShortDateFormat()
{
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    // Widen the year to four digits: "yy" -> "yyyy", an existing "yyyy" stays.
    static const QRegularExpression years(QStringLiteral("y+"));
    f.replace(years, QStringLiteral("yyyy"));
    return f;
}

QString LongTimeFormat()
{
    QString f = QLocale().timeFormat(QLocale::LongFormat);
    // Drop the time zone and the blanks around it.
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    f.replace(zone, QString());
    return f.trimmed();
}

QString FormatShortDate(const QDate& date)
{
    return QLocale().toString(date, ShortDateFormat());
}

QString FormatLongTime(const QTime& time)
{
    return QLocale().toString(time, LongTimeFormat());
}

QString FormatLogStamp(const QDateTime& when)
{
    return FormatShortDate(when.date()) + QLatin1Char(' ') + FormatLongTime(when.time());
}

QDate ParseShortDate(const QString& text)
{
    return QLocale().toDate(text.trimmed(), ShortDateFormat());
}

QTime ParseLongTime(const QString& text)
{
    return QLocale().toTime(text.trimmed(), LongTimeFormat());
}
