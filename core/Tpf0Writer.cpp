/*
 * Appends each value to one growing byte array in call order; the caller keeps the reader's order
 * of signature, ident, list begin, strings and list end.
 */
#include "core/Tpf0Writer.h"

#include "core/Tpf0Format.h"

namespace {

bool IsAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() > 127)
            return false;
    }
    return true;
}

} // namespace

void TTpf0Writer::WriteLength(qint64 length)
{
    const quint32 v = quint32(length);
    Bytes.append(char(v & 0xFF));
    Bytes.append(char((v >> 8) & 0xFF));
    Bytes.append(char((v >> 16) & 0xFF));
    Bytes.append(char((v >> 24) & 0xFF));
}

void TTpf0Writer::WriteSignature()
{
    Bytes.append(tpf0::Signature);
}

void TTpf0Writer::WriteIdent(const QString& ident)
{
    // Characters outside Latin-1 do not survive toLatin1, and longer names are cut to fit the
    // length byte.
    const QByteArray name = ident.toLatin1().left(255);
    Bytes.append(char(tpf0::VaIdent));
    Bytes.append(char(name.size()));
    Bytes.append(name);
}

void TTpf0Writer::WriteListBegin()
{
    Bytes.append(char(tpf0::VaList));
}

void TTpf0Writer::WriteListEnd()
{
    Bytes.append(char(tpf0::VaNull));
}

void TTpf0Writer::WriteString(const QString& text)
{
    // Non-ASCII goes as UTF-8 because the reader decodes the 8-bit kinds through Windows-1252. A
    // 300-character ASCII string takes the long form: 0x0C, then 2C 01 00 00.
    if (!IsAscii(text)) {
        const QByteArray utf8 = text.toUtf8();
        Bytes.append(char(tpf0::VaUtf8String));
        WriteLength(utf8.size());
        Bytes.append(utf8);
    } else if (text.size() <= 255) {
        Bytes.append(char(tpf0::VaString));
        Bytes.append(char(text.size()));
        Bytes.append(text.toLatin1());
    } else {
        Bytes.append(char(tpf0::VaLString));
        WriteLength(text.size());
        Bytes.append(text.toLatin1());
    }
}
