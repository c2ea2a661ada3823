#pragma once
// The NZB files of one pool day folder: its detailed listing read into entries, the word filter,
// the rows of the pool list with their rating mark, and the comparison of the list's sort.
// Pure logic, main thread or any.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct TNZBPool {
    QString Date;       // "dd.MM.yyyy"
    QString Time;       // "HH:mm"
    QString SizeText;   // the size with the locale's thousands separator + " Bytes"
    QString FileName;   // the name as shown (UTF-8 when valid, else Windows-1252)
    QByteArray RawName; // the name's bytes as the server listed them
};
using TNZBPoolGesamt = std::vector<TNZBPool>;

// A listing larger than this is refused as a whole.
constexpr qint64 PoolListingLimit = 16 * 1024 * 1024;

// The entries of a LIST answer (Unix and MS-DOS forms) in listing order. Lines that are neither
// are skipped; so are names holding CR, LF, NUL or "/", and "." and "..", and an entry followed
// by a line that is neither (the rest of a name that held CR or LF). A "HH:MM" stamp gets the
// year that puts it not after today; a link's " -> target" is cut off.
TNZBPoolGesamt ParsePoolListing(const QByteArray& listing, const QDate& today);

// A listed name as text: UTF-8 when its bytes are valid UTF-8, else Windows-1252.
QString PoolNameFromBytes(const QByteArray& bytes);

// The words of the words field: trimmed, split at every blank (doubled blanks give empty words).
QStringList PoolFilterWords(const QString& text);
// True when there are no words or one non-empty word, upper-cased, occurs in the upper-cased
// text (letters a-z only).
bool PoolWordsMatch(const QStringList& words, const QString& text);

// The first entry whose file name contains the text (exact, case-sensitive); -1 when none.
int FindPoolEntry(const TNZBPoolGesamt& listing, const QString& text);

// One row of the pool list: caption "d/<name>", "Anlagedatum", "Größe der Datei",
// "Bewertung", "Server".
struct TPoolListRow {
    QString Caption;
    QString Stamp;
    QString SizeText;
    QString Rating;
    QString Server;
    QByteArray RawName;
};

// The rows of one day folder d: the entries that pass the word filter and end in ".NZB" (any
// case), "Ja" where the folder holds "<name without its last four characters>.txt". stop is
// asked after each entry (it may let events run); true ends the rows there.
std::vector<TPoolListRow> BuildPoolRows(const QString& d, const TNZBPoolGesamt& listing,
                                        const QStringList& words, const QString& server,
                                        const std::function<bool()>& stop = {});

// Sort kinds of the pool list's columns.
enum TPoolSortKind { PoolSortText = 0, PoolSortNumber = 1, PoolSortDateTime = 2 };
// The kind of column 0..4 ("Dateiname" text, "Anlagedatum" date-time, "Größe der Datei" number,
// "Bewertung" and "Server" text).
int PoolSortKindOf(int column);

// Compares two rows' texts (caption first, then the sub-items) by column c (-1 the caption, else
// sub-item c): text by the locale's collation, case-sensitive, A first; numbers by their digits,
// the larger first; stamps "dd.MM.yyyy HH:mm", the earlier first. descending reverses it.
int PoolListCompare(const QStringList& row1, const QStringList& row2, int column, int kind,
                    bool descending);
// Sorts rows stably with PoolListCompare.
void SortPoolRows(std::vector<QStringList>& rows, int column, int kind, bool descending);

// The expected byte count of a row's size text (its digits); 0 when it holds none.
qint64 PoolSizeFromText(const QString& sizeText);

// The word filter's text of an entry of folder d: "d/<name> <date> <time>".
QString PoolFilterText(const QString& d, const TNZBPool& entry);
