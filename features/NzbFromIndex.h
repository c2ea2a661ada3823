#pragma once
// NZB files from index rows: the packed segment list of a file row, the NZB text of a hit (bytes
// as the index holds them, the file declaring ISO-8859-1) and the file's name.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

struct TIndexSegment {
    quint32 Size = 0;
    quint16 Number = 0;
    QByteArray MessageId;
};

// Bounds of one hit's NZB file: an "msgids" value inflates to at most MaxInflatedMsgids bytes,
// and the hit's files give at most MaxHitSegments segments together. Both lie far beyond any
// real post (a million segments are some 700 GB); a value made to inflate without end fails
// the hit instead of taking the memory and the window.
inline constexpr qsizetype MaxInflatedMsgids = 64 * 1024 * 1024;
inline constexpr std::size_t MaxHitSegments = 1000000;

// The records of an inflated "msgids" value (see the .cpp); a value of 8 bytes or fewer has none.
// A record without a message-id names no article and is left out. Throws std::length_error when
// the records give more than maxSegments segments; pump runs now and then on a long list.
std::vector<TIndexSegment> ParseSegmentList(const QByteArray& inflated,
                                            std::size_t maxSegments = MaxHitSegments,
                                            const std::function<void()>& pump = {});

// One file row of p<group id>; a NULL msgids gives no segments.
struct TIndexFile {
    QByteArray PostDate;
    QByteArray Subject;
    std::vector<TIndexSegment> Segments;
};

// The whole NZB document, CR LF after every line. poster and groups are the hit's own texts
// (encoded back into the index's 8-bit code page); every inserted value is escaped.
QByteArray BuildIndexNzb(const QString& caption, const QString& poster, const QString& groups,
                         const std::vector<TIndexFile>& files);

struct TNzbNameInputs {
    bool CacheOnly = false;
    bool FileGroupsOnly = false;
    QString Subject;
    QString Groups;
    QString SearchText;
    QString NewsgroupText;
    QString CacheFolder;
};
// The NZB file's name without ".nzb"; empty when nothing usable is left.
QString BuildNzbFileName(const TNzbNameInputs& in);
