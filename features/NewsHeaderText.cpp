#include "features/NewsHeaderText.h"

#include "features/QuotedPrintable.h"

#include "core/Windows1252.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace {

// RFC 5322: a line holds at most 998 octets before its CR LF.
constexpr qsizetype MaxLineOctets = 998;
// RFC 2047: a line with encoded-words at most 76 characters, an encoded-word at most 75.
constexpr qsizetype EncodedLineLength = 76;
constexpr qsizetype EncodedWordLength = 75;
const QByteArray WordStart = QByteArrayLiteral("=?UTF-8?Q?");
const QByteArray WordEnd = QByteArrayLiteral("?=");
// A plain word this long would not fit on a line with its field name in front: encoded-words
// can be split, a word cannot.
constexpr qsizetype LongestPlainWord = 900;

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool DecodeQ(const QByteArray& text, QByteArray& out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_') {
            out += ' ';
        } else if (c == '=') {
            if (i + 2 >= text.size())
                return false;
            const int hi = HexDigitValue(text[i + 1]);
            const int lo = HexDigitValue(text[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}

// The text of an encoded-word's bytes in its charset; false for a charset we cannot read.
bool DecodeCharset(QByteArray charset, const QByteArray& bytes, QString& text)
{
    const qsizetype language = charset.indexOf('*'); // RFC 2231 language suffix
    if (language >= 0)
        charset.truncate(language);
    charset = charset.toLower();
    if (charset == "utf-8" || charset == "utf8") {
        text = ArticleBytesToText(bytes);
        return true;
    }
    // Latin-1 text is read the way the program reads 8-bit text everywhere.
    if (charset == "us-ascii" || charset == "iso-8859-1" || charset == "latin1" ||
        charset == "windows-1252" || charset == "cp1252") {
        text = FromWindows1252(bytes);
        return true;
    }
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return false;
    text = decoder(bytes);
    return !decoder.hasError();
}

// The encoded-word at position at of text: its end and its text; false when there is none.
bool EncodedWordAt(const QString& text, qsizetype at, qsizetype& end, QString& decoded)
{
    // =?charset?B|Q?payload?=, no blanks inside
    const qsizetype n = text.size();
    qsizetype i = at + 2;
    const qsizetype charsetStart = i;
    while (i < n && text[i] != QLatin1Char('?') && !text[i].isSpace())
        ++i;
    if (i == charsetStart || i + 2 >= n || text[i] != QLatin1Char('?'))
        return false;
    const QString charset = text.mid(charsetStart, i - charsetStart);
    const QChar kind = text[i + 1].toUpper();
    if ((kind != QLatin1Char('B') && kind != QLatin1Char('Q')) || text[i + 2] != QLatin1Char('?'))
        return false;
    const qsizetype payloadStart = i + 3;
    i = payloadStart;
    while (i < n && text[i] != QLatin1Char('?') && !text[i].isSpace())
        ++i;
    if (i + 1 >= n || text[i] != QLatin1Char('?') || text[i + 1] != QLatin1Char('='))
        return false;
    const QString payloadText = text.mid(payloadStart, i - payloadStart);
    for (const QChar c : payloadText + charset) {
        if (c.unicode() > 0x7E)
            return false;
    }
    const QByteArray payload = payloadText.toLatin1();
    QByteArray bytes;
    if (kind == QLatin1Char('B')) {
        auto result =
            QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
        if (!result)
            return false;
        bytes = *result;
    } else if (!DecodeQ(payload, bytes)) {
        return false;
    }
    if (!DecodeCharset(charset.toLatin1(), bytes, decoded))
        return false;
    end = i + 2;
    return true;
}

bool NeedsEncoding(QStringView word)
{
    if (word.size() > LongestPlainWord || word.contains(u"=?"))
        return true;
    for (const QChar c : word) {
        if (c.unicode() > 0x7E || c.unicode() < 0x20)
            return true;
    }
    return false;
}

// Characters that may stand for themselves in a Q encoded-word wherever it sits (the
// narrowest set, that of a display name).
bool QLiteral(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '!' ||
           c == '*' || c == '+' || c == '-' || c == '/';
}

// firstRoom: the characters left on the first line for the first encoded-word.
QByteArray EncodeWords(QStringView text, qsizetype firstRoom)
{
    static const char hex[] = "0123456789ABCDEF";
    const qsizetype overhead = WordStart.size() + WordEnd.size();
    qsizetype room = std::min(EncodedWordLength, firstRoom) - overhead;
    QList<QByteArray> words;
    QByteArray payload;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One character (both halves of a surrogate pair) is never split over two words.
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        QByteArray piece;
        for (const char b : text.mid(i, length).toUtf8()) {
            const auto c = static_cast<unsigned char>(b);
            if (c == ' ') {
                piece += '_';
            } else if (QLiteral(c)) {
                piece += b;
            } else {
                piece += '=';
                piece += hex[c >> 4];
                piece += hex[c & 15];
            }
        }
        i += length - 1;
        if (payload.size() + piece.size() > room) {
            if (!payload.isEmpty())
                words.append(WordStart + payload + WordEnd);
            payload.clear();
            room = EncodedWordLength - overhead;
        }
        payload += piece;
    }
    if (!payload.isEmpty())
        words.append(WordStart + payload + WordEnd);
    return words.join(' ');
}

} // namespace

QString ArticleBytesToText(const QByteArray& bytes)
{
    // Stateless: a sequence cut off at the end is an error here, not a remainder kept for
    // more bytes (which would drop a last 8-bit character without a word).
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return FromWindows1252(bytes);
    return text;
}

QString ServerFieldText(const QString& field)
{
    for (const QChar c : field) {
        if (c.unicode() > 0xFF)
            return field;
    }
    for (const QChar c : field) {
        if (c.unicode() > 0x7F)
            return ArticleBytesToText(field.toLatin1());
    }
    return field;
}

QString DecodeHeaderText(const QString& text)
{
    qsizetype at = text.indexOf(QStringLiteral("=?"));
    if (at < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    qsizetype lastWordEnd = -1; // in text, the end of the encoded-word decoded last
    qsizetype lastWordOut = -1; // in out, the end of its text
    while (at >= 0) {
        qsizetype end = 0;
        QString decoded;
        if (!EncodedWordAt(text, at, end, decoded)) {
            at = text.indexOf(QStringLiteral("=?"), at + 1);
            continue;
        }
        bool onlyBlanks = lastWordEnd >= 0;
        for (qsizetype i = lastWordEnd; onlyBlanks && i < at; ++i)
            onlyBlanks = text[i].isSpace();
        if (onlyBlanks && lastWordEnd >= 0) {
            out.truncate(lastWordOut); // blanks between two encoded-words are not text
        } else {
            out += QStringView(text).mid(copied, at - copied);
        }
        out += decoded;
        copied = end;
        lastWordEnd = end;
        lastWordOut = out.size();
        at = text.indexOf(QStringLiteral("=?"), end);
    }
    out += QStringView(text).mid(copied);
    return out;
}

QString OverviewText(const QString& field)
{
    return DecodeHeaderText(ServerFieldText(field));
}

QByteArray EncodeHeaderText(const QString& text, qsizetype lineUsed)
{
    qsizetype first = -1; // start of the first word to encode
    qsizetype last = -1;  // end of the last one
    auto encode = [&](qsizetype from, qsizetype to) {
        if (first < 0 || from < first)
            first = from;
        last = std::max(last, to);
    };
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype blanks = i;
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        qsizetype end = i;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        // Blanks that only end the text belong to the line of the last word: no fold can go
        // between them.
        qsizetype lineEnd = end;
        while (lineEnd < text.size() && IsBlank(text[lineEnd]))
            ++lineEnd;
        if (lineEnd < text.size())
            lineEnd = end;
        // A fold goes before blanks and leaves no line of blanks only, so a run of blanks, the
        // word after it and the blanks that end the text share a line: too long for one, they
        // are encoded (one blank stays in front as the encoded-word's separator).
        if ((i - blanks > 1 || lineEnd > end) && lineEnd - blanks > LongestPlainWord)
            encode(blanks > 0 ? blanks + 1 : 0, lineEnd);
        else if (end > i && NeedsEncoding(QStringView(text).mid(i, end - i)))
            encode(i, end);
        i = end;
    }
    if (first < 0)
        return text.toLatin1();
    // The blanks around the encoded part stay text; those inside it are encoded.
    return text.left(first).toLatin1() +
           EncodeWords(QStringView(text).mid(first, last - first),
                       EncodedLineLength - lineUsed - first) +
           text.mid(last).toLatin1();
}

QByteArray EncodeDisplayName(const QString& name, qsizetype lineUsed)
{
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    const QByteArray plain = EncodeHeaderText(name, lineUsed);
    if (!std::any_of(name.begin(), name.end(), [](QChar c) { return specials.contains(c); }))
        return plain;
    if (plain == name.toLatin1()) {
        QByteArray quoted = "\"";
        for (const QChar c : name) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                quoted += '\\';
            quoted += c.toLatin1();
        }
        quoted += '"';
        // Blanks inside the quotes may be folded like any others; a quoted word or run of
        // blanks no line could hold is encoded instead.
        if (EncodeHeaderText(QString::fromLatin1(quoted), lineUsed) == quoted)
            return quoted;
    }
    return EncodeWords(name, EncodedLineLength - lineUsed);
}

QString AddressText(const QString& text)
{
    QString out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('"'))
            continue;
        QString content;
        qsizetype j = i + 1;
        for (; j < text.size() && text[j] != QLatin1Char('"'); ++j) {
            if (text[j] == QLatin1Char('\\') && j + 1 < text.size())
                ++j;
            content += text[j];
        }
        if (j >= text.size())
            break; // no closing quote: the rest is shown as it is
        out += DecodeHeaderText(text.mid(copied, i - copied)) + content;
        copied = j + 1;
        i = j;
    }
    return out + DecodeHeaderText(text.mid(copied));
}

QString OverviewAddressText(const QString& field)
{
    return AddressText(ServerFieldText(field));
}

QByteArray ServerBytes(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return text.toUtf8();
    }
    return text.toLatin1();
}

QByteArray FoldHeaderLine(const QByteArray& line)
{
    const bool encoded = line.contains("=?");
    if (line.size() <= (encoded ? EncodedLineLength : MaxLineOctets))
        return line;
    qsizetype lastText = line.size() - 1;
    while (lastText >= 0 && IsBlank(line[lastText]))
        --lastText;
    const qsizetype colon = line.indexOf(':');
    QByteArray out;
    qsizetype lineStart = 0;
    qsizetype lastBreak = -1;
    qsizetype textAt = -1; // the last character seen that is not a blank
    // A break goes before a blank, never right after the field name, and only where the line
    // it ends holds more than blanks: a continuation line must (so blanks that only end the
    // line stay on it, and a run of blanks is folded at a later word).
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool atEnd = i == line.size();
        if (!atEnd && !IsBlank(line[i])) {
            textAt = i;
            continue;
        }
        if (!atEnd && (i < colon + 2 || i >= lastText))
            continue;
        if (i - lineStart > EncodedLineLength && lastBreak > lineStart) {
            out += line.mid(lineStart, lastBreak - lineStart);
            out += "\r\n";
            lineStart = lastBreak;
        }
        if (textAt > lineStart)
            lastBreak = i;
    }
    out += line.mid(lineStart);
    return out;
}

QByteArray TrimReferences(const QByteArray& references)
{
    static const qsizetype room = MaxLineOctets - QByteArrayLiteral("References: ").size();
    if (references.size() <= room)
        return references;
    const QList<QByteArray> ids = references.simplified().split(' ');
    if (ids.size() <= 3)
        return references;
    // RFC 5537: the first id and the last two stay; the middle goes, oldest first.
    qsizetype length = ids.first().size();
    qsizetype from = ids.size(); // ids from here to the end are kept
    while (from > 1) {
        const qsizetype next = length + 1 + ids[from - 1].size();
        if (ids.size() - from >= 2 && next > room)
            break;
        length = next;
        --from;
    }
    QByteArray out = ids.first();
    for (qsizetype i = from; i < ids.size(); ++i)
        out += ' ' + ids[i];
    return out;
}
