#pragma once
// The value kinds and the signature of the typed-value container, shared by its reader and writer.
#include <QByteArray>

namespace tpf0 {

inline const QByteArray Signature = QByteArrayLiteral("TPF0");

enum ValueKind : unsigned char {
    VaNull = 0x00,       // end of a list
    VaList = 0x01,       // start of a list
    VaIdent = 0x07,      // one length byte, the characters
    VaString = 0x06,     // one length byte, 8-bit characters
    VaLString = 0x0C,    // four-byte length, 8-bit characters
    VaWString = 0x12,    // four-byte character count, UTF-16LE characters
    VaUtf8String = 0x14, // four-byte byte count, UTF-8
};

} // namespace tpf0
