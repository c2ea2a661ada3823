#pragma once
// Reads the typed-value container of transfer-list and search-result files ("TPF0" signature,
// an ident, then a list of values). Every length read from the file is checked against the bytes
// that remain, so a damaged or hostile file ends in a TTpf0Error, never in a large allocation.
#include <QByteArray>
#include <QString>

#include <stdexcept>

// A file that is not a container, or a value that is cut off or of the wrong kind.
class TTpf0Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TTpf0Reader
{
public:
    explicit TTpf0Reader(QByteArray data);

    void ReadSignature();
    QString ReadIdent();
    void ReadListBegin();
    void ReadListEnd();
    // True when the next value closes the list (the value is not consumed).
    bool EndOfList() const;
    // A string of any of the four string kinds.
    QString ReadString();

    qsizetype Remaining() const { return Data.size() - Pos; }

private:
    unsigned char ReadByte();
    qint64 ReadLength();
    const char* Take(qint64 count);

    QByteArray Data;
    qsizetype Pos = 0;
};
