/*
 * Fixes the program's locale to German for Germany and converts digits between display text and
 * numbers. ReadGroupedNumber reads any decimal digits and skips everything else, while
 * WithLatinDigits turns non-ASCII decimal digits into ASCII ones and drops bidirectional control
 * marks.
 */
#include "core/ProgramLocale.h"

#include <limits>

QLocale ProgramLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

void UseProgramLocale()
{
    QLocale::setDefault(ProgramLocale());
}

qint64 ReadGroupedNumber(const QString& text, bool* ok)
{
    // Every non-digit is skipped, so "1.234.567" gives 1234567 and "-5" gives 5; text with no
    // digits, or a value that overflows, gives 0 with ok set to false.
    qint64 value = 0;
    bool digits = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        int digit = -1;
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            const char32_t c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
            if (QChar::category(c) == QChar::Number_DecimalDigit)
                digit = QChar::digitValue(c);
        } else if (text[i].category() == QChar::Number_DecimalDigit) {
            digit = text[i].digitValue();
        }
        if (digit < 0)
            continue;
        // Checked before multiplying, so that value * 10 + digit stays within qint64.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10) {
            if (ok != nullptr)
                *ok = false;
            return 0;
        }
        value = value * 10 + digit;
        digits = true;
    }
    if (ok != nullptr)
        *ok = digits;
    return value;
}

QString WithLatinDigits(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // Bidirectional control marks are dropped rather than copied.
        if (u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069))
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            const char32_t wide = QChar::surrogateToUcs4(c, text[i + 1]);
            if (QChar::category(wide) == QChar::Number_DecimalDigit) {
                out += QChar(u'0' + QChar::digitValue(wide));
                ++i;
                continue;
            }
            out += c;
            continue;
        }
        // ASCII digits pass through unchanged; any other decimal digit becomes the ASCII digit of
        // the same value.
        if (c.category() == QChar::Number_DecimalDigit && u > 0x7F)
            out += QChar(u'0' + c.digitValue());
        else
            out += c;
    }
    return out;
}
