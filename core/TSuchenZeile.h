#pragma once
// One row of the index search's results, its ten fields in the order the search-result file
// writes and reads them.
#include <QString>

#include <vector>

struct TSuchenZeile {
    QString Date;       // start date of the post, short-date text
    QString Age;        // whole days since then
    QString Groups;     // newsgroup names joined by ";"
    QString Parts;      // "<parts> / <totalparts>" or empty
    QString Size;       // bytes, decimal
    QString FileGroups; // file-group text
    QString Subject;
    QString GroupId;
    QString Cid;
    QString Poster;
};

using TMyArrayOne = std::vector<TSuchenZeile>;
