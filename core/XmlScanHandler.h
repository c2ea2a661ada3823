#pragma once
// The events of the XML scanner: start tags with their attributes, end tags, and element text.
// Empty-element tags give no event.
#include <QString>

#include <vector>

struct TXmlAttribute {
    QString Name;
    QString Value; // references resolved
};

using TXmlAttributeList = std::vector<TXmlAttribute>;

class IXmlScanHandler
{
public:
    virtual ~IXmlScanHandler() = default;
    virtual void XMLParserStartTag(const QString& tag, const TXmlAttributeList& attributes) = 0;
    virtual void XMLParserEndTag(const QString& tag) = 0;
    // Text between tags: references resolved, white space runs made one blank, trimmed; text
    // that is empty then is not reported.
    virtual void XMLParserContent(const QString& text) = 0;
};
