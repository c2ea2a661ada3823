/*
 * Converts between text and Windows-1252 bytes one character at a time: characters below 0x80 and
 * from 0xA0 to 0xFF are their own byte, and only 0x80..0x9F go through the 32-entry
 * Windows1252HighRow, searched when encoding and indexed when decoding.
 */
#include "core/Windows1252.h"

#include "codecs/Windows1252Table.h"

int Windows1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // Linear search: the entry's index i gives byte 0x80 + i.
    for (int i = 0; i < 32; ++i) {
        if (Windows1252HighRow[i] == u)
            return 0x80 + i;
    }
    return -1;
}

QByteArray ToWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the basic plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const int b = Windows1252Byte(c);
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

QString FromWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Bytes 0x80..0x9F index the table at b - 0x80; every other byte is its own code point.
        out.append(b >= 0x80 && b < 0xA0 ? QChar(Windows1252HighRow[b - 0x80])
                                         : QChar(char16_t(b)));
    }
    return out;
}
