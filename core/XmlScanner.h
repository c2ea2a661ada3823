#pragma once
// A small, forgiving event scanner for XML documents such as NZB files. It reports what it can
// read of broken input: a tag cut off by the end of the document or by a stray "<" gives no
// event, comments, processing instructions and declarations are passed over, and references it
// does not know stay as written.
#include "core/XmlScanHandler.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class TXmlScanner
{
public:
    // Reports the events of the decoded document to the handler, in document order. Exceptions
    // thrown by the handler end the scan and reach the caller.
    static void Scan(QStringView document, IXmlScanHandler& handler);

    // The document's bytes as text: by its byte-order mark, else by the encoding its XML
    // declaration names, else as UTF-8.
    static QString DecodeDocument(const QByteArray& bytes);

    // Entity and character references replaced: the five predefined entities and decimal or
    // hexadecimal character references; anything else stays as written.
    static QString ResolveReferences(QStringView text);
    // White space runs made one blank, the ends trimmed, then references resolved.
    static QString NormalizeText(QStringView text);
};
