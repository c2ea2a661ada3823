#pragma once
// The index search's result rows and what works on them without the database: the state of a
// search session, the file-group text of a packed "data" value, the rows of a query joined by
// subject, the size text of the list and the sort by column.
#include "core/TStruckturdaten.h"
#include "core/TSuchenZeile.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// What one index search session keeps between its operations: made by the search tab before its
// pages, and handed by reference to the pages and the search that work on it. A new session
// starts with no rows and the cache-only switch off.
struct TIndexSearchSession {
    TMyArrayOne SearchResults;
    // The row from which the next find in the list continues.
    int ResultFindPosition = 0;
    // The row of SearchFavoritesTable last chosen in the newsgroup box.
    int SelectedSearchFavorite = 0;
    // "Daten/SucheFav.txt": one favourite newsgroup per row, the name in column 0.
    TStruckturdaten SearchFavoritesTable;
    // True while NZB files built from hits are to stay in the cache folder.
    bool CacheOnlyFlag = false;
};

// "<count> <name>;..." of a packed file-group list; an empty name reads "andere".
QString DecodeFileGroups(const QByteArray& data);

// One row of the hit query, decoded.
struct THitRow {
    TSuchenZeile Row;  // every field but Groups and Parts
    QString GroupName; // groupname
    QString PartsText; // parts, empty when NULL
    QString TotalParts;
};
// Date and Age of a start time in seconds (no zone shift); both empty when the text is not a
// number.
void SetHitDate(TSuchenZeile& row, const QByteArray& startdate, const QDate& today);

// Joins consecutive rows of equal subject (exact comparison) into one result row with the groups
// of the 2nd..last row followed by the first's; appended calls after each appended row and each
// joined group (the event loop runs there).
void AppendHitRows(TMyArrayOne& results, const std::vector<THitRow>& hits,
                   const std::function<void()>& appended = {});

// The list's size text: "%8.2n MB" of the bytes in the user's locale; empty when Size is empty or
// not a number.
QString SearchResultSizeText(const QString& size);

// Column 0 Date, 1 Age, 2 Groups, 4 Size, 6 Subject; 3 and 5 leave the order as it is. Stable;
// descending is the ascending order reversed.
void SortSearchResults(TMyArrayOne& rows, bool ascending, int column);
