#pragma once
// The longest reply of every multi-line read from a news server, and the compact form in which
// listings are held. A line is bounded by MaxTransportLine already; a reply of short lines is
// bounded here, per use, far above what real servers send, so that a server that never ends a
// reply cannot make the program take all the memory.
#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <cstring>
#include <limits>

// The most a reply may hold: bytes as stored (each line with its line end) and lines.
struct TReplyBound {
    int64_t Bytes = std::numeric_limits<int64_t>::max();
    int64_t Lines = std::numeric_limits<int64_t>::max();
};

inline constexpr int64_t ReplyMiB = 1024 * 1024;

// The bounds in force. The defaults are the program's own; tests shrink them through the
// transport services (SetReplyBounds), and every client takes a copy when it is made.
struct TReplyBounds {
    // BODY and the body of ARTICLE: real articles are well under 10 MB.
    TReplyBound ArticleBody{64 * ReplyMiB};
    // HEAD and the header of ARTICLE: real headers are a few KB.
    TReplyBound ArticleHeader{4 * ReplyMiB, 65536};
    // LIST EXTENSIONS at every session start: a dozen short lines.
    TReplyBound Extensions{64 * 1024, 1000};
    // LIST: the largest providers list some hundred thousand groups, a few tens of MB.
    TReplyBound GroupList{256 * ReplyMiB, 2000000};
    // OVER/XOVER: never more lines than the range asked for (see TNntpClient::FetchOverview);
    // these are the most for any range.
    TReplyBound Overview{256 * ReplyMiB, 1000000};
};

// The lines of a dot-terminated reply, dot-unstuffed, as one block of bytes in which every line
// ends with LF (a line cannot hold one): a line costs its bytes and one more, however short it
// is, and the whole listing is one allocation that is given back at once.
class TReplyLines
{
public:
    int64_t Count() const { return LineCount; }
    bool IsEmpty() const { return LineCount == 0; }
    // Adds one line (without its line end).
    void Append(QByteArrayView line)
    {
        Block.append(line.data(), line.size());
        Block.append('\n');
        ++LineCount;
    }
    // Empties the list and gives its memory back.
    void Clear()
    {
        Block = QByteArray();
        LineCount = 0;
    }

    // The lines in order, each without its LF.
    class const_iterator
    {
    public:
        const_iterator(const char* at, const char* end) : At(at), End(end) { FindEnd(); }
        QByteArrayView operator*() const { return QByteArrayView(At, LineEnd - At); }
        const_iterator& operator++()
        {
            At = LineEnd < End ? LineEnd + 1 : End;
            FindEnd();
            return *this;
        }
        bool operator==(const const_iterator& other) const { return At == other.At; }
        bool operator!=(const const_iterator& other) const { return At != other.At; }

    private:
        void FindEnd()
        {
            const void* nl = At < End ? std::memchr(At, '\n', size_t(End - At)) : nullptr;
            LineEnd = nl != nullptr ? static_cast<const char*>(nl) : End;
        }
        const char* At;
        const char* End;
        const char* LineEnd = nullptr;
    };
    const_iterator begin() const
    {
        return const_iterator(Block.constData(), Block.constData() + Block.size());
    }
    const_iterator end() const
    {
        return const_iterator(Block.constData() + Block.size(), Block.constData() + Block.size());
    }

private:
    friend class TTransport;
    QByteArray Block;
    int64_t LineCount = 0;
};
