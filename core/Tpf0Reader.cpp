/*
 * Parses the container strictly forward: Pos only advances past bytes already checked to be there,
 * so every read either yields data inside the buffer or throws TTpf0Error. Callers go signature,
 * ident, list begin, then loop on EndOfList reading strings, then list end; the reader keeps no
 * other state.
 */
#include "core/Tpf0Reader.h"

#include "core/Tpf0Format.h"
#include "core/Windows1252.h"

#include <cstring>

namespace {

// Strings of the 8-bit kinds come from the Windows program's ANSI code page.
QString FromAnsi(const char* bytes, qsizetype size)
{
    // The bytes are wrapped without copying; the decode copies them into the result.
    return FromWindows1252(QByteArray::fromRawData(bytes, size));
}

bool IsAscii(const char* bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(bytes[i]) > 127)
            return false;
    }
    return true;
}

} // namespace

TTpf0Reader::TTpf0Reader(QByteArray data) : Data(std::move(data)) {}

unsigned char TTpf0Reader::ReadByte()
{
    if (Pos >= Data.size())
        throw TTpf0Error("Unerwartetes Dateiende");
    return static_cast<unsigned char>(Data[Pos++]);
}

// A four-byte little-endian length; a negative one or one past the end of the data is damage.
qint64 TTpf0Reader::ReadLength()
{
    const char* p = Take(4);
    const quint32 raw = quint32(static_cast<unsigned char>(p[0])) |
                        quint32(static_cast<unsigned char>(p[1])) << 8 |
                        quint32(static_cast<unsigned char>(p[2])) << 16 |
                        quint32(static_cast<unsigned char>(p[3])) << 24;
    // Read as signed 32-bit, so lengths from 0x80000000 up turn negative and are refused;
    // 0xFFFFFFFF gives -1.
    const qint64 length = qint32(raw);
    if (length < 0)
        throw TTpf0Error("Ungültige Länge");
    return length;
}

const char* TTpf0Reader::Take(qint64 count)
{
    // The bounds check of every variable-length read; Remaining never falls below zero because
    // each advance of Pos is checked against it first.
    if (count < 0 || count > Remaining())
        throw TTpf0Error("Unerwartetes Dateiende");
    const char* p = Data.constData() + Pos;
    Pos += qsizetype(count);
    return p;
}

void TTpf0Reader::ReadSignature()
{
    if (Remaining() < tpf0::Signature.size() ||
        std::memcmp(Data.constData() + Pos, tpf0::Signature.constData(), 4) != 0)
        throw TTpf0Error("Ungültiges Dateiformat");
    Pos += tpf0::Signature.size();
}

QString TTpf0Reader::ReadIdent()
{
    if (ReadByte() != tpf0::VaIdent)
        throw TTpf0Error("Ungültiger Bezeichner");
    const int length = ReadByte();
    const char* p = Take(length);
    // Ident bytes are taken as Latin-1, byte for byte; the single length byte limits an ident to
    // 255 characters.
    return QString::fromLatin1(p, length);
}

void TTpf0Reader::ReadListBegin()
{
    if (ReadByte() != tpf0::VaList)
        throw TTpf0Error("Liste erwartet");
}

void TTpf0Reader::ReadListEnd()
{
    if (ReadByte() != tpf0::VaNull)
        throw TTpf0Error("Listenende erwartet");
}

bool TTpf0Reader::EndOfList() const
{
    // Peeks at the next kind without consuming it; throwing at the end stops a list loop on a
    // truncated file instead of reading past the data.
    if (Pos >= Data.size())
        throw TTpf0Error("Unerwartetes Dateiende");
    return static_cast<unsigned char>(Data[Pos]) == tpf0::VaNull;
}

QString TTpf0Reader::ReadString()
{
    switch (ReadByte()) {
    case tpf0::VaString: {
        const int length = ReadByte();
        const char* p = Take(length);
        // ASCII reads the same in Latin-1 and Windows-1252, so the direct conversion skips the
        // code-page table.
        return IsAscii(p, length) ? QString::fromLatin1(p, length) : FromAnsi(p, length);
    }
    case tpf0::VaLString: {
        const qint64 length = ReadLength();
        const char* p = Take(length);
        return IsAscii(p, qsizetype(length)) ? QString::fromLatin1(p, qsizetype(length))
                                             : FromAnsi(p, qsizetype(length));
    }
    case tpf0::VaUtf8String: {
        const qint64 length = ReadLength();
        const char* p = Take(length);
        return QString::fromUtf8(p, qsizetype(length));
    }
    case tpf0::VaWString: {
        const qint64 count = ReadLength();
        // Each character takes two bytes, so a count above half the remaining bytes cannot be
        // present.
        if (count > Remaining() / 2)
            throw TTpf0Error("Unerwartetes Dateiende");
        const char* p = Take(count * 2);
        QString text(qsizetype(count), Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (qint64 i = 0; i < count; ++i) {
            // Low byte first: the bytes 0x41 0x00 give U+0041.
            out[i] = char16_t(static_cast<unsigned char>(p[2 * i]) |
                              static_cast<unsigned char>(p[2 * i + 1]) << 8);
        }
        return text;
    }
    default:
        throw TTpf0Error("Zeichenkette erwartet");
    }
}
