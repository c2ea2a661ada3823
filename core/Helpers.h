#pragma once
// Small routines that many parts of the program share: file and folder names, file size, text
// splitting and escaping, zlib inflation, a byte search, and a day count from a list text.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The text without any of the ten characters / \ < > * ? " | : ~ (a message-id becomes a cache
// file name this way). Safe on any thread.
QString StripInvalidFileChars(const QString& text);

// True when the path names a folder.
bool FolderExists(const QString& path);

// The path up to and including its last separator; empty when it has none.
QString ExtractFolderPart(const QString& path);

// The file's size in bytes; throws std::runtime_error when it cannot be opened. Safe on any thread.
qint64 FileSizeOf(const QString& path);

// The pieces of the text between separators: consecutive separators give empty pieces, a leading
// one an empty first piece, a trailing one no empty last piece, an empty text no pieces.
void SplitBySeparator(const QString& text, const QString& separator, QStringList& list);

// The lines of a file's bytes, each ended by LF or CR LF (the CR is dropped); a last line without
// LF is kept as it stands, an empty text has no lines.
QList<QByteArray> SplitByteLines(const QByteArray& bytes);

// The bytes inflated as a zlib stream (with header); throws std::runtime_error when corrupt, and
// std::length_error as soon as the output would pass maxSize (negative: no bound). pump runs
// after every mebibyte of output, so that a long inflate lets the event loop run.
QByteArray DecompressString(const QByteArray& packed, qsizetype maxSize = -1,
                            const std::function<void()>& pump = {});

// & -> &amp;, " -> &quot;, > -> &gt;, < -> &lt; (the apostrophe stays).
QString XmlEscape(const QString& text);

// True when the byte string occurs in the data (exact, case-sensitive). An empty needle is
// never found.
bool StreamContainsText(const QByteArray& data, const QByteArray& text);

// The leading number of entries like "300 Tage", "14 Tage", "7 Tage", "1 Tag"; 140 otherwise.
int DaysFromSelection(const QString& text);
