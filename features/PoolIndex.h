#pragma once
// The NZB-pool index and the small pieces of text the pool routines send or keep: index rows,
// the check of a row before it configures the pool client, rating blocks, day-folder names,
// temporary and local file names. Pure logic.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The index file on the index server, below its login folder.
constexpr const char* PoolIndexFolder = "NZBPoolIndex";
constexpr const char* PoolIndexFile = "NZBPoolIndex";

// Rating files larger than this are not read.
constexpr qint64 RatingFileLimit = 4 * 1024 * 1024;
// Nor is an index larger than this: no real index comes near it.
constexpr qint64 PoolIndexLimit = 16 * 1024 * 1024;
// An NZB file of a pool: the NZB of a post of a hundred GB is some tens of MB.
constexpr qint64 PoolNzbLimit = 256 * 1024 * 1024;

// The rows of an index file (Windows-1252, ";" after every cell, CR LF or LF line ends).
std::vector<QStringList> ParsePoolIndex(const QByteArray& bytes);

// The index file with one row appended: the old bytes as they are (a line end added when the
// last line has none), then "c0;c1;...;c6;" CR LF in Windows-1252.
QByteArray AppendPoolIndexRow(const QByteArray& old, const QStringList& cells);

// The field (0..6) of a new pool's input that holds ";", CR or LF; -1 when none does.
int PoolInputProblem(const QStringList& fields);

// A pool row fit to configure the client: port decimal 1..65535, host a host name or address,
// no CR, LF or NUL in the cells that go into commands (host, folder, user, password).
struct TPoolAccount {
    QString Host;
    int Port = 0;
    QString Folder;
    QString User;
    QString Password;
};
bool PoolRowAccount(const QStringList& row, TPoolAccount& account);
bool IsPoolHostName(const QString& host);

// The day-folder name of a date: always "dd.MM.yyyy", whatever the locale (the other clients
// of a pool write it so, and a locale's "/" cannot stand in a folder name).
QString PoolDayFolder(const QDate& date);

// One rating block: 38 "*", the rating file's path without ".txt", "Datum : <dd.MM.yyyy> Zeit:
// <HH:mm:ss>", 38 "-", the text's lines, 38 "*"; every line ends in CR LF; Windows-1252.
QByteArray PoolRatingBlock(const QString& ratingFileName, const QDateTime& when,
                           const QString& text);
// The rating file with a block appended (a line end added to a last line without one).
QByteArray AppendPoolRating(const QByteArray& old, const QByteArray& block);

// "<caption without its last four characters>.txt"
QString RatingFileNameOf(const QString& caption);

// A fresh temporary name beside a shared file: "mrv-<16 hex>.tmp".
QString PoolTemporaryName();

// The local copy's name of a pool list caption: its part after the last "/" or "\"; "", "."
// and ".." give the reserved name; more than 255 bytes are shortened before the extension.
QString PoolLocalCopyName(const QString& caption, const QString& reserved);

// The bytes our own names travel as: Windows-1252 when every character has a byte there,
// else UTF-8.
QByteArray PoolOwnNameBytes(const QString& name);
