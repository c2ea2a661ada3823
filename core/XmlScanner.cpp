/*
 * Turns XML bytes into text, then scans that text once from left to right and hands start tags,
 * end tags and text to an IXmlScanHandler. DecodeDocument chooses the decoder: byte-order mark,
 * then declared encoding, then UTF-8. Scan runs a TScan whose Pos only moves forward; each kind of
 * markup consumes its own span, and a markup whose close is missing ends the scan. Text runs are
 * collapsed and then resolved, CDATA is only collapsed, and attribute values are only resolved;
 * ResolveReferences knows the five predefined entities and numeric references and leaves every
 * other "&" as written.
 */
#include "core/XmlScanner.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

bool IsSpace(QChar c)
{
    const char16_t u = c.unicode();
    // Only the four XML white-space characters; other Unicode blanks count as text.
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n';
}

bool IsNameStart(QChar c)
{
    const char16_t u = c.unicode();
    // Every code unit from 0x80 up passes, so non-ASCII names are taken without checking which
    // characters XML allows in names.
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_' || u == u':' ||
           u >= 0x80;
}

bool IsNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return IsNameStart(c) || (u >= u'0' && u <= u'9') || u == u'-' || u == u'.';
}

// A "<" that opens markup; any other "<" is part of the text.
bool OpensMarkup(QStringView doc, qsizetype at)
{
    // A "<" as the last character opens nothing and stays text.
    if (at + 1 >= doc.size())
        return false;
    const QChar next = doc[at + 1];
    // So "a < b" or "<3" stays text, while "</", "<!", "<?" and "<name" start markup.
    return next == u'/' || next == u'!' || next == u'?' || IsNameStart(next);
}

bool AppendCodePoint(QString& out, QStringView digits, int base)
{
    if (digits.isEmpty())
        return false;
    char32_t code = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        int value = -1;
        if (u >= u'0' && u <= u'9')
            value = u - u'0';
        else if (base == 16 && u >= u'a' && u <= u'f')
            value = u - u'a' + 10;
        else if (base == 16 && u >= u'A' && u <= u'F')
            value = u - u'A' + 10;
        if (value < 0)
            return false;
        code = code * char32_t(base) + char32_t(value);
        // Checked after each digit, so the value cannot overflow: "&#99999999;" passes 0x10FFFF at
        // its seventh digit and is refused.
        if (code > 0x10FFFF)
            return false;
    }
    // Zero and the surrogate range are no characters, so "&#0;" and "&#xD800;" stay as written.
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    out.append(QString::fromUcs4(&code, 1));
    return true;
}

// The reference that begins at text[at] ("&"), appended to out; returns the characters used,
// 0 when it is not one that resolves.
qsizetype ResolveOne(QStringView text, qsizetype at, QString& out)
{
    const qsizetype semi = text.indexOf(u';', at + 1);
    // The ";" must lie within 12 characters of the "&": "&amp;" spans 4 and "&#x10FFFF;" spans 9;
    // with a farther ";" the "&" stays text.
    if (semi < 0 || semi - at > 12)
        return 0;
    const QStringView name = text.mid(at + 1, semi - at - 1);
    if (name.startsWith(u'#')) {
        // "&#x;" leaves no digits after the x and fails in AppendCodePoint; "&#;" fails the same
        // way.
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        if (!AppendCodePoint(out, name.mid(hex ? 2 : 1), hex ? 16 : 10))
            return 0;
        // The count takes in the "&" and the ";", so the caller resumes right after the reference.
        return semi - at + 1;
    }
    static const struct {
        const char16_t* Name;
        char16_t Char;
    } entities[] = {
        {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
    for (const auto& e : entities) {
        if (name == QStringView(e.Name)) {
            out.append(QChar(e.Char));
            return semi - at + 1;
        }
    }
    return 0;
}

// White space runs made one blank and the ends trimmed.
QString CollapseSpace(QStringView text)
{
    // Together with the loop below it checks for any white space at all; a text with none is
    // returned as it is, without the copy character by character.
    bool plain = !text.isEmpty() && !IsSpace(text.front()) && !IsSpace(text.back());
    for (qsizetype i = 0; plain && i < text.size(); ++i)
        plain = !IsSpace(text[i]);
    if (plain)
        return text.toString();
    QString collapsed;
    collapsed.reserve(text.size());
    bool pendingBlank = false;
    for (QChar c : text) {
        if (IsSpace(c)) {
            // A blank is remembered only after some text, so leading white space vanishes, and
            // trailing white space sets the flag with nothing after it to write it: "  a \n b "
            // becomes "a b".
            pendingBlank = !collapsed.isEmpty();
            continue;
        }
        if (pendingBlank)
            collapsed.append(u' ');
        pendingBlank = false;
        collapsed.append(c);
    }
    return collapsed;
}

class TScan
{
public:
    TScan(QStringView doc, IXmlScanHandler& handler) : Doc(doc), Handler(handler) {}

    void Run()
    {
        while (Pos < Doc.size()) {
            // Anything that opens no markup, a stray "<" among it, starts a text run.
            if (Doc[Pos] != u'<' || !OpensMarkup(Doc, Pos)) {
                Text();
                continue;
            }
            bool more = false;
            // "<!--" and "<![CDATA[" are tested before the general "<!", since both begin with it.
            if (StartsWith(u"<!--"))
                more = Skip(u"-->", 4);
            else if (StartsWith(u"<![CDATA["))
                more = CData();
            else if (StartsWith(u"<!"))
                more = Declaration();
            else if (StartsWith(u"<?"))
                more = Skip(u"?>", 2);
            else if (Doc[Pos + 1] == u'/')
                more = EndTag();
            else
                more = StartTag();
            // A markup cut off by the end of the document ends the scan; nothing is reported for
            // it.
            if (!more)
                return;
        }
    }

private:
    bool StartsWith(const char16_t* s) const { return Doc.mid(Pos).startsWith(QStringView(s)); }

    void Text()
    {
        // Starts one past Pos: the character at Pos is either no "<" or a "<" that OpensMarkup
        // refused, and either belongs to the text.
        qsizetype end = Pos + 1;
        for (;;) {
            end = Doc.indexOf(u'<', end);
            if (end < 0) {
                end = Doc.size();
                break;
            }
            // A "<" that opens nothing stays in the text, and the search goes on past it.
            if (OpensMarkup(Doc, end))
                break;
            ++end;
        }
        const QString text = TXmlScanner::NormalizeText(Doc.mid(Pos, end - Pos));
        Pos = end;
        if (!text.isEmpty())
            Handler.XMLParserContent(text);
    }

    // Passes over everything up to and including the closing text; false when it never comes.
    bool Skip(const char16_t* close, qsizetype openLength)
    {
        const QStringView c(close);
        // Searching from after the opening keeps "<!-->" from closing on its own dashes, and "<?>"
        // likewise.
        const qsizetype end = Doc.indexOf(c, Pos + openLength);
        if (end < 0)
            return false;
        Pos = end + c.size();
        return true;
    }

    bool CData()
    {
        // 9 is the length of "<![CDATA[".
        const qsizetype begin = Pos + 9;
        const qsizetype end = Doc.indexOf(u"]]>", begin);
        if (end < 0)
            return false;
        Pos = end + 3;
        // The content is only collapsed, not resolved, so an "&amp;" inside CDATA stays as
        // written.
        const QString text = CollapseSpace(Doc.mid(begin, end - begin));
        if (!text.isEmpty())
            Handler.XMLParserContent(text);
        return true;
    }

    // <!DOCTYPE ...> with an internal subset in brackets and quoted literals.
    bool Declaration()
    {
        // Depth counts brackets so that a ">" inside the internal subset does not end the
        // declaration; inside quotes nothing counts.
        int depth = 0;
        QChar quote;
        for (qsizetype p = Pos + 2; p < Doc.size(); ++p) {
            const QChar c = Doc[p];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'[') {
                ++depth;
            } else if (c == u']') {
                // Clamped, so a stray "]" cannot make depth negative and leave the declaration
                // without an end.
                depth = qMax(0, depth - 1);
            } else if (c == u'>' && depth == 0) {
                Pos = p + 1;
                return true;
            }
        }
        return false;
    }

    // Reads name characters from p onward and leaves p after them; the name is empty when p stands
    // on no name character.
    QString Name(qsizetype& p) const
    {
        const qsizetype begin = p;
        while (p < Doc.size() && IsNameChar(Doc[p]))
            ++p;
        return Doc.mid(begin, p - begin).toString();
    }

    void SkipSpace(qsizetype& p) const
    {
        while (p < Doc.size() && IsSpace(Doc[p]))
            ++p;
    }

    bool EndTag()
    {
        qsizetype p = Pos + 2;
        const QString name = Name(p);
        // Anything between the name and ">" is passed over, so "</a b>" reports "a".
        while (p < Doc.size() && Doc[p] != u'>' && Doc[p] != u'<')
            ++p;
        if (p >= Doc.size())
            return false;
        if (Doc[p] == u'<') {
            // Broken by a stray "<": no event, the scan goes on there.
            Pos = p;
            return true;
        }
        Pos = p + 1;
        // "</>" is consumed without an event.
        if (!name.isEmpty())
            Handler.XMLParserEndTag(name);
        return true;
    }

    bool StartTag()
    {
        qsizetype p = Pos + 1;
        const QString name = Name(p);
        // One list is reused for every tag and cleared here; the handler sees it only for the
        // length of its call.
        Attributes.clear();
        for (;;) {
            SkipSpace(p);
            if (p >= Doc.size())
                return false;
            const QChar c = Doc[p];
            if (c == u'>') {
                Pos = p + 1;
                Handler.XMLParserStartTag(name, Attributes);
                return true;
            }
            if (c == u'/' && p + 1 < Doc.size() && Doc[p + 1] == u'>') {
                Pos = p + 2; // an empty-element tag gives no event
                return true;
            }
            // A "<" inside a tag ends the tag without an event, and the scan resumes at that "<".
            if (c == u'<') {
                Pos = p;
                return true;
            }
            // Characters that begin no name, such as a quote or an "=" without a name, are stepped
            // over one at a time.
            if (!IsNameChar(c)) {
                ++p;
                continue;
            }
            TXmlAttribute attribute;
            attribute.Name = Name(p);
            SkipSpace(p);
            if (p >= Doc.size())
                return false;
            // The name is dropped, and the loop goes on at the current character, which may be ">"
            // or the next name.
            if (Doc[p] != u'=')
                continue; // an attribute without a value is passed over
            ++p;
            SkipSpace(p);
            if (p >= Doc.size())
                return false;
            const QChar q = Doc[p];
            qsizetype begin = 0;
            qsizetype end = 0;
            if (q == u'"' || q == u'\'') {
                begin = p + 1;
                // A quoted value may hold ">", "<" and line breaks; only the matching quote ends
                // it, and without one the scan ends.
                end = Doc.indexOf(q, begin);
                if (end < 0)
                    return false;
                p = end + 1;
            } else {
                begin = p;
                // An unquoted value ends at white space, ">", "<" or "/>": in <a href=x/> the
                // value is "x", and the tag then ends as an empty element with no event.
                while (p < Doc.size() && !IsSpace(Doc[p]) && Doc[p] != u'>' && Doc[p] != u'<' &&
                       !(Doc[p] == u'/' && p + 1 < Doc.size() && Doc[p + 1] == u'>'))
                    ++p;
                end = p;
            }
            // Values are resolved but not collapsed, so their white space stays as written.
            attribute.Value = TXmlScanner::ResolveReferences(Doc.mid(begin, end - begin));
            Attributes.push_back(std::move(attribute));
        }
    }

    QStringView Doc;
    IXmlScanHandler& Handler;
    qsizetype Pos = 0;
    TXmlAttributeList Attributes;
};

// skip is set to the length of the byte-order mark, which the caller drops before decoding.
QStringDecoder DecoderFor(const QByteArray& bytes, qsizetype& skip)
{
    skip = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        skip = 3;
        return QStringDecoder(QStringConverter::Utf8);
    }
    // The UTF-32 LE mark is tested before the UTF-16 LE one because its first two bytes are that
    // mark.
    if (bytes.startsWith(QByteArray("\xFF\xFE\x00\x00", 4))) {
        skip = 4;
        return QStringDecoder(QStringConverter::Utf32LE);
    }
    if (bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4))) {
        skip = 4;
        return QStringDecoder(QStringConverter::Utf32BE);
    }
    if (bytes.startsWith("\xFF\xFE")) {
        skip = 2;
        return QStringDecoder(QStringConverter::Utf16LE);
    }
    if (bytes.startsWith("\xFE\xFF")) {
        skip = 2;
        return QStringDecoder(QStringConverter::Utf16BE);
    }
    // No mark, but "<?" in UTF-16 order: the declaration's first two characters give the byte
    // order, and nothing is skipped.
    if (bytes.startsWith(QByteArray("<\0?\0", 4)))
        return QStringDecoder(QStringConverter::Utf16LE);
    if (bytes.startsWith(QByteArray("\0<\0?", 4)))
        return QStringDecoder(QStringConverter::Utf16BE);
    // An ASCII-compatible document: the encoding its declaration names, when there is one.
    const QByteArray head = bytes.left(1024);
    // trimmed lets white space stand before "<?xml".
    if (head.trimmed().startsWith("<?xml")) {
        const qsizetype close = head.indexOf("?>");
        static const QRegularExpression encoding(
            QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
        const QRegularExpressionMatch m =
            encoding.match(QString::fromLatin1(head.left(close < 0 ? head.size() : close)));
        if (m.hasMatch()) {
            QStringDecoder named(m.captured(1).toLatin1().constData());
            // A name QStringDecoder does not know falls through to UTF-8.
            if (named.isValid())
                return named;
        }
    }
    return QStringDecoder(QStringConverter::Utf8);
}

} // namespace

void TXmlScanner::Scan(QStringView document, IXmlScanHandler& handler)
{
    TScan(document, handler).Run();
}

QString TXmlScanner::DecodeDocument(const QByteArray& bytes)
{
    qsizetype skip = 0;
    QStringDecoder decoder = DecoderFor(bytes, skip);
    // skip never exceeds the size, since it is set only after startsWith found that many bytes.
    return decoder.decode(QByteArrayView(bytes.constData() + skip, bytes.size() - skip));
}

QString TXmlScanner::ResolveReferences(QStringView text)
{
    // Without any "&" the text is copied unchanged.
    qsizetype amp = text.indexOf(u'&');
    if (amp < 0)
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (amp >= 0) {
        out.append(text.mid(from, amp - from));
        const qsizetype used = ResolveOne(text, amp, out);
        // An "&" that resolves nothing is copied alone and the search resumes just after it:
        // "&&amp;" becomes "&&", the first kept and the second resolved.
        if (used == 0) {
            out.append(u'&');
            from = amp + 1;
        } else {
            from = amp + used;
        }
        amp = text.indexOf(u'&', from);
    }
    out.append(text.mid(from));
    return out;
}

QString TXmlScanner::NormalizeText(QStringView text)
{
    // Collapsing comes first, so resolved references survive: "&#32;&#32;" gives two blanks and
    // "&#10;" a line break.
    return ResolveReferences(CollapseSpace(text));
}
