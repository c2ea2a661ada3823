#pragma once
// Writes the typed-value container of transfer-list and search-result files. Strings of plain
// ASCII are written in the short or long 8-bit form, every other string as UTF-8, so a file
// written here loads in the Windows program and back without loss.
#include <QByteArray>
#include <QString>

class TTpf0Writer
{
public:
    void WriteSignature();
    void WriteIdent(const QString& ident);
    void WriteListBegin();
    void WriteListEnd();
    void WriteString(const QString& text);

    const QByteArray& Data() const { return Bytes; }

private:
    void WriteLength(qint64 length);

    QByteArray Bytes;
};
