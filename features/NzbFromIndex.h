#pragma once
// NZB files from index rows: the packed segment list of a file row, the NZB text of a hit (bytes
// as the index holds them, the file declaring ISO-8859-1) and the file's name.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct TIndexSegment {
    quint32 Size = 0;
    quint16 Number = 0;
    QByteArray MessageId;
};

// The records of an inflated "msgids" value (see the .cpp); a value of 8 bytes or fewer has none.
std::vector<TIndexSegment> ParseSegmentList(const QByteArray& inflated);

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
