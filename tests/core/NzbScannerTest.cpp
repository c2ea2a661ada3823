/*
 * Pins down how TXmlScanner behaves where the NZB import depends on it. Scan walks decoded text
 * and reports start tags with their attributes, end tags and text to an IXmlScanHandler, and
 * DecodeDocument turns raw bytes into that text. TRecorder flattens the callbacks into strings so
 * each case compares a single list. Both tests run a table of named cases and print the name on
 * failure.
 */
#include "core/XmlScanner.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Records the events as "<tag a=v>", "</tag>" and "text".
class TRecorder : public IXmlScanHandler
{
public:
    QStringList Events;
    // Attributes are appended in the order the scanner reports them, so the expected strings also
    // check document order.
    void XMLParserStartTag(const QString& tag, const TXmlAttributeList& attributes) override
    {
        QString e = "<" + tag;
        for (const TXmlAttribute& a : attributes)
            e += " " + a.Name + "=" + a.Value;
        Events << e + ">";
    }
    void XMLParserEndTag(const QString& tag) override { Events << "</" + tag + ">"; }
    // Text is stored exactly as reported, so the cases see the scanner's normalising and trimming
    // directly.
    void XMLParserContent(const QString& text) override { Events << text; }
};

// A fresh recorder for each document keeps the events of one case out of the next.
QStringList Scan(const QString& document)
{
    TRecorder r;
    TXmlScanner::Scan(document, r);
    return r.Events;
}

struct TScanCase {
    const char* Case;
    const char* Document;
    QStringList Events;
};

TEST(NzbScanner, ReportsWhatTheImportReliesOn)
{
    // Empty-element tags report nothing at all. &#0; and &#1114112; stay literal because 0 and
    // values above 0x10FFFF are no valid characters. A valueless attribute is dropped. A cut-off
    // tag, value or comment ends the scan, but after a tag broken by '<' the scan goes on.
    const TScanCase cases[] = {
        {"tags, attributes in order, text",
         "<file poster=\"p\" subject='s'><segment number=\"1\">id@x</segment></file>",
         {"<file poster=p subject=s>", "<segment number=1>", "id@x", "</segment>", "</file>"}},
        {"names as written",
         "<File><SEGMENT>a</SEGMENT></File>",
         {"<File>", "<SEGMENT>", "a", "</SEGMENT>", "</File>"}},
        {"empty-element tags give no events", "<a><b x=\"1\"/><c/>t</a>", {"<a>", "t", "</a>"}},
        {"declaration, doctype, comments, instructions passed over",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE nzb PUBLIC \"-//x//DTD//EN\" \"http://x/nzb.dtd\" "
         "[<!ENTITY e \"v\">]>\n<!-- <file> -->\n<nzb><?pi x?></nzb>",
         {"<nzb>", "</nzb>"}},
        {"text normalised and trimmed, blank text not reported",
         "<g>\n\t  alt.binaries \r\n  test  </g>\n   \n<h> </h>",
         {"<g>", "alt.binaries test", "</g>", "<h>", "</h>"}},
        {"references resolved in text and attribute values",
         "<f subject=\"A &amp; B &lt;1&gt; &quot;q&quot; &apos;&#228;&#xE4;\">&amp;&#x41;&#66;</f>",
         {"<f subject=A & B <1> \"q\" 'ää>", "&AB", "</f>"}},
        {"unknown and broken references stay as written",
         "<f s=\"&nbsp; & &#0; &#xZZ; &#1114112; R&D\">&copy;&</f>",
         {"<f s=&nbsp; & &#0; &#xZZ; &#1114112; R&D>", "&copy;&", "</f>"}},
        {"a stray < is text", "<t>a < b <= c</t>", {"<t>", "a < b <= c", "</t>"}},
        {"CDATA is text, unresolved",
         "<s><![CDATA[ x&amp;<y> ]]></s>",
         {"<s>", "x&amp;<y>", "</s>"}},
        {"a tag cut off by the end gives nothing",
         "<file subject=\"a\"><segment num",
         {"<file subject=a>"}},
        {"an unterminated value ends the scan", "<a><b x=\"1>text</b></a>", {"<a>"}},
        {"a tag broken by < gives nothing, the scan goes on",
         "<a><b x=1 <c>t</c></a>",
         {"<a>", "<c>", "t", "</c>", "</a>"}},
        {"unquoted values and valueless attributes", "<a x=1 flag y=2>", {"<a x=1 y=2>"}},
        {"an end tag cut off", "<a>t</a", {"<a>", "t"}},
        {"an unterminated comment ends the scan", "<a>t<!-- x <b>", {"<a>", "t"}},
        {"non-ASCII names", "<größe>1</größe>", {"<größe>", "1", "</größe>"}},
    };
    // Documents are UTF-8 literals decoded with fromUtf8 before scanning, so these cases test the
    // scanner and not the decoding.
    for (const TScanCase& c : cases)
        EXPECT_EQ(Scan(QString::fromUtf8(c.Document)), c.Events) << c.Case;
}

struct TDecodeCase {
    const char* Case;
    QByteArray Bytes;
    QString Text;
};

TEST(NzbScanner, DecodesTheDocumentAsTheXmlItIs)
{
    // The UTF-16 byte arrays carry explicit lengths because their NUL bytes would otherwise end
    // the literal early. The big-endian case has no mark and must be recognised from the zero byte
    // before '<'. A byte-order mark is consumed, while an XML declaration stays in the text.
    const TDecodeCase cases[] = {
        {"UTF-8 without declaration",
         "<s>Gr\xC3\xB6\xC3\x9F"
         "e</s>",
         "<s>Größe</s>"},
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s>\xC3\xA4</s>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s>ä</s>"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF<s>\xE2\x82\xAC</s>", "<s>€</s>"},
        {"ISO-8859-1 declared", "<?xml version='1.0' encoding='iso-8859-1' ?><s>\xE4</s>",
         "<?xml version='1.0' encoding='iso-8859-1' ?><s>ä</s>"},
        {"Windows-1252 declared", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><s>\x80</s>",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><s>€</s>"},
        {"UTF-16LE with mark", QByteArray("\xFF\xFE<\0s\0>\0\xE4\0", 10), "<s>ä"},
        {"UTF-16BE without mark", QByteArray("\0<\0?\0x", 6), "<?x"},
        {"unknown encoding name read as UTF-8",
         "<?xml version=\"1.0\" encoding=\"x-nonsense\"?><s>\xC3\xBC</s>",
         "<?xml version=\"1.0\" encoding=\"x-nonsense\"?><s>ü</s>"},
    };
    for (const TDecodeCase& c : cases) {
        const QString text = TXmlScanner::DecodeDocument(c.Bytes);
        EXPECT_EQ(text, c.Text) << c.Case;
        // U+00BF would appear if a UTF-8 byte-order mark were read as Latin-1, so every case is
        // checked against that leak.
        EXPECT_FALSE(text.contains(QChar(0xBF))) << c.Case;
    }
}

} // namespace
