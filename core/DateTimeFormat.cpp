#include "core/DateTimeFormat.h"

#include "core/ProgramLocale.h"

#include <QLocale>
#include <QRegularExpression>

#include <utility>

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
    // Every log line is stamped, and a run writes thousands of them a second: the formats are
    // derived once per locale and the stamp once per second, per thread.
    struct TLastStamp {
        QLocale Locale{QLocale::c()};
        QString DateFormat;
        QString TimeFormat;
        bool WholeSeconds = false;
        QDate Date;
        int Second = -1;
        QString Text;
    };
    thread_local TLastStamp last;
    const QLocale locale;
    if (last.DateFormat.isEmpty() || !(locale == last.Locale)) {
        last.Locale = locale;
        last.DateFormat = ShortDateFormat();
        last.TimeFormat = LongTimeFormat();
        last.WholeSeconds = !last.TimeFormat.contains(QLatin1Char('z'));
        last.Second = -1;
    }
    const QDate date = when.date();
    const QTime time = when.time();
    const int second = time.msecsSinceStartOfDay() / 1000;
    if (!last.WholeSeconds || second != last.Second || date != last.Date) {
        last.Date = date;
        last.Second = second;
        last.Text = locale.toString(date, last.DateFormat) + QLatin1Char(' ') +
                    locale.toString(time, last.TimeFormat);
    }
    return last.Text;
}

namespace {

QString WidenedShortFormat(const QLocale& locale)
{
    QString f = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression years(QStringLiteral("y+"));
    f.replace(years, QStringLiteral("yyyy"));
    return f;
}

// Day, month and year as numbers between any separators; a four-digit first number is the
// year. Day and month change places only where the day cannot be the first.
QDate NumericDate(const QString& text)
{
    static const QRegularExpression parts(
        QStringLiteral("^(\\d{1,4})\\s*[./-]\\s*(\\d{1,2})\\s*[./-]\\s*(\\d{1,4})\\.?$"));
    const QRegularExpressionMatch m = parts.match(text);
    if (!m.hasMatch())
        return {};
    int a = m.captured(1).toInt();
    int b = m.captured(2).toInt();
    int y = m.captured(3).toInt();
    if (m.captured(1).size() == 4)
        return QDate(a, b, y);
    if (m.captured(3).size() <= 2)
        y += 2000;
    if (a <= 12 && b > 12)
        std::swap(a, b);
    return QDate(y, b, a);
}

} // namespace

QDate ParseShortDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    QDate date = QLocale().toDate(trimmed, ShortDateFormat());
    if (date.isValid())
        return date;
    // A list stored by a start in another locale: its short date, that of the locale this
    // process was started in, or plain numbers in any script.
    const QString plain = WithLatinDigits(trimmed);
    for (const QLocale& locale : {QLocale::c(), QLocale::system()}) {
        date = locale.toDate(plain, WidenedShortFormat(locale));
        if (date.isValid())
            return date;
    }
    date = QDate::fromString(plain, Qt::ISODate);
    if (date.isValid())
        return date;
    return NumericDate(plain);
}

QTime ParseLongTime(const QString& text)
{
    return QLocale().toTime(text.trimmed(), LongTimeFormat());
}
