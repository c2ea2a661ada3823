/*
 * Encodes text lines into quoted-printable output lines of at most 76 characters, and decodes such
 * a body back into CR LF lines. Escapes are never split across output lines.
 */
#include "features/QuotedPrintable.h"

namespace {

// The limit includes the "=" that marks a soft break.
constexpr qsizetype MaxEncodedLine = 76;

// Printable ASCII from 33 to 126 except 61 ("="), which must always be escaped.
bool Literal(unsigned char c)
{
    return (c >= 33 && c <= 60) || (c >= 62 && c <= 126);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

QByteArrayList EncodeQuotedPrintable(const QByteArrayList& lines)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArrayList out;
    for (const QByteArray& line : lines) {
        QByteArray current;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            const bool last = i + 1 == line.size();
            QByteArray piece;
            // A space or tab stays literal inside a line, but at its end it becomes "=20" or
            // "=09".
            if (Literal(c) || (IsBlank(line[i]) && !last)) {
                piece += line[i];
            } else {
                piece += '=';
                piece += hex[c >> 4];
                piece += hex[c & 15];
            }
            // Room for the soft break's "=" unless this piece ends the line.
            const qsizetype room = last ? MaxEncodedLine : MaxEncodedLine - 1;
            // A piece that would overflow starts a new output line. For example, 75 characters
            // already held plus a 3-character escape that is not last gives 78 > 75, so the 75 go
            // out with "=" (76 in all). An empty input line yields one empty output line.
            if (current.size() + piece.size() > room) {
                out.append(current + '=');
                current.clear();
            }
            current += piece;
        }
        out.append(current);
    }
    return out;
}

QByteArray DecodeQuotedPrintable(const QByteArray& body)
{
    QByteArray out;
    out.reserve(body.size());
    // The piece after the last '\n' has no line end, so no CR LF is added after it.
    QByteArrayList lines = body.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray line = lines[n];
        const bool hadEnd = n + 1 < lines.size();
        if (line.endsWith('\r'))
            line.chop(1);
        // Trailing blanks are dropped before decoding, so only escaped blanks such as "=20"
        // survive.
        qsizetype end = line.size();
        while (end > 0 && IsBlank(line[end - 1]))
            --end;
        line.truncate(end);
        bool soft = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c != '=') {
                out += c;
                continue;
            }
            if (i + 1 == line.size()) {
                soft = true;
                break;
            }
            // An "=" followed by fewer than two characters or by a non-hex digit is kept as is.
            // For example, "=G1" stays "=G1".
            const int hi = i + 2 < line.size() ? HexDigitValue(line[i + 1]) : -1;
            const int lo = hi >= 0 ? HexDigitValue(line[i + 2]) : -1;
            if (lo < 0) {
                out += c;
                continue;
            }
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // A soft break joins this line directly to the next one.
        if (hadEnd && !soft)
            out += "\r\n";
    }
    return out;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
