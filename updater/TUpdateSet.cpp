/*
 * Implements TUpdateSet with POSIX file calls. Each added TAtomicFile is written beside its
 * target. Place swaps one finished file in after keeping the old one under a temporary name.
 * Commit then deletes the kept files, or RollBack renames them back over the targets. The
 * destructor rolls back any set that was neither committed nor rolled back, so a set abandoned on
 * an early return changes nothing. Every temporary is named with Marker, which is how
 * IsTemporaryName and RemoveTemporaries find what an interrupted run left.
 */
#include "updater/TUpdateSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The one text that marks a name as the Updater's temporary; new files, kept old files and the
// cleanup all rely on it.
const QString Marker = QStringLiteral("mvupdate-");
// mkstemp's part of the name.
constexpr int RandomLength = 6;

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Builds a mkstemp pattern in the target's own folder, so link and rename never cross file
// systems. For example, "/p/dll/libx.so" gives "/p/dll/.libx.so.mvupdate-XXXXXX".
QByteArray TemporaryPattern(const QString& target)
{
    const QFileInfo info(target);
    return Native(info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.' + Marker +
                  QStringLiteral("XXXXXX"));
}

// Copies until end of file. A read interrupted by a signal is retried, and a short write is
// continued from where it stopped. Any other read or write error returns false.
bool CopyInto(int from, int to)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t n = ::write(to, buffer + written, static_cast<size_t>(got - written));
            if (n < 0 && errno != EINTR)
                return false;
            if (n > 0)
                written += n;
        }
    }
}

// Flushes the folder entry so that a rename or unlink done in it is kept on disk; a folder that
// cannot be opened is skipped.
void SyncFolderOf(const QString& path)
{
    const int dir =
        ::open(Native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

// A set left neither committed nor rolled back, for example on an early return, undoes everything
// it placed.
TUpdateSet::~TUpdateSet()
{
    if (!Done)
        RollBack();
}

// The file lives on the heap, so the returned reference stays valid when later Adds grow the
// vector.
TAtomicFile& TUpdateSet::Add(const QString& remote, const QString& targetPath, bool executable)
{
    TEntry entry;
    entry.Remote = remote;
    entry.File = std::make_unique<TAtomicFile>(targetPath, executable, Marker);
    Files.push_back(std::move(entry));
    return *Files.back().File;
}

void TUpdateSet::DropLast()
{
    if (Files.empty())
        return;
    Files.back().File->Discard();
    Files.pop_back();
}

QStringList TUpdateSet::TargetPaths() const
{
    QStringList paths;
    for (const TEntry& entry : Files)
        paths << entry.File->TargetPath();
    return paths;
}

// A second name for the old file (a hard link), or where the folder has none, a complete copy;
// "" when the old file cannot be kept.
QString TUpdateSet::KeepOld(const QString& target)
{
    const QByteArray from = Native(target);
    struct stat old {
    };
    // Only a regular file or a symbolic link is kept aside; anything else, or a target lstat
    // cannot read, makes Place refuse.
    if (::lstat(from.constData(), &old) != 0 || !(S_ISREG(old.st_mode) || S_ISLNK(old.st_mode)))
        return QString();
    // A name is reserved by mkstemp and handed to the link; a name taken meanwhile by someone
    // else is not used, a few times over.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QByteArray kept = TemporaryPattern(target);
        // mkstemp reserves a free name; the empty file is then removed so that link can create
        // that name. EEXIST means someone took the name in between, so a new one is tried; any
        // other error goes to the copy.
        const int fd = ::mkstemp(kept.data());
        if (fd < 0)
            return QString();
        ::close(fd);
        ::unlink(kept.constData());
        if (::link(from.constData(), kept.constData()) == 0)
            return QFile::decodeName(kept);
        if (errno != EEXIST)
            break;
    }
    // The copy needs file contents, so a symbolic link that could not be hard-linked cannot be
    // kept.
    if (!S_ISREG(old.st_mode))
        return QString();
    QByteArray kept = TemporaryPattern(target);
    const int to = ::mkstemp(kept.data());
    if (to < 0)
        return QString();
    const int in = ::open(from.constData(), O_RDONLY);
    // The copy gets the old permission bits and is synced before it counts as kept; a partial copy
    // is deleted.
    const bool ok =
        in >= 0 && CopyInto(in, to) && ::fchmod(to, old.st_mode & 07777) == 0 && ::fsync(to) == 0;
    if (in >= 0)
        ::close(in);
    ::close(to);
    if (!ok) {
        ::unlink(kept.constData());
        return QString();
    }
    return QFile::decodeName(kept);
}

// Placing a second time is a no-op. An unfinished file, a folder in the way or an old file that
// cannot be kept leave everything as it was.
bool TUpdateSet::Place(TEntry& entry)
{
    if (entry.Placed)
        return true;
    if (!entry.File->IsFinished())
        return false;
    const QString target = entry.File->TargetPath();
    QString kept;
    struct stat old {
    };
    if (::lstat(Native(target).constData(), &old) == 0) {
        // A folder in the file's place is never moved aside: it cannot be replaced.
        if (S_ISDIR(old.st_mode))
            return false;
        kept = KeepOld(target);
        if (kept.isEmpty())
            return false;
    }
    if (!entry.File->Commit()) {
        // The commit failed and the old file is still in place, so its kept twin is only extra and
        // goes.
        if (!kept.isEmpty())
            ::unlink(Native(kept).constData());
        return false;
    }
    entry.Kept = kept;
    entry.Placed = true;
    return true;
}

void TUpdateSet::RollBack()
{
    // Works from the last file back, so files are restored in the reverse of their placing.
    // Discard also clears temporaries of files that were never placed.
    for (auto it = Files.rbegin(); it != Files.rend(); ++it) {
        TEntry& entry = *it;
        if (entry.Placed) {
            const QByteArray target = Native(entry.File->TargetPath());
            if (entry.Kept.isEmpty())
                ::unlink(target.constData());
            else
                ::rename(Native(entry.Kept).constData(), target.constData());
            SyncFolderOf(entry.File->TargetPath());
            entry.Placed = false;
            entry.Kept.clear();
        }
        entry.File->Discard();
    }
    Done = true;
}

void TUpdateSet::Commit()
{
    // The new files stay where they are. Only the kept old ones are deleted, and each entry's
    // temporary is discarded.
    for (TEntry& entry : Files) {
        if (!entry.Kept.isEmpty())
            ::unlink(Native(entry.Kept).constData());
        entry.Kept.clear();
        entry.File->Discard();
    }
    Done = true;
}

// Tail is the marker plus 6 random characters, 15 in all. The shortest accepted name is 18
// characters: a dot, one character, a dot, then the tail. ".libx.so.mvupdate-a1B2c3" passes;
// ".mvupdate-abcdef" is only 16 long and fails.
bool TUpdateSet::IsTemporaryName(const QString& fileName)
{
    const qsizetype tail = Marker.size() + RandomLength;
    // "." + at least one character of the target's name + "." + marker + random part.
    if (!fileName.startsWith(u'.') || fileName.size() < tail + 3)
        return false;
    const qsizetype markerAt = fileName.size() - tail;
    if (fileName.at(markerAt - 1) != u'.' || fileName.mid(markerAt, Marker.size()) != Marker)
        return false;
    for (qsizetype i = fileName.size() - RandomLength; i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

int TUpdateSet::RemoveTemporaries(const QString& folder)
{
    int removed = 0;
    // Hidden is needed because every temporary starts with a dot. NoSymLinks leaves links with
    // such names alone, and subfolders are not searched.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& info : entries)
        if (IsTemporaryName(info.fileName()) && QFile::remove(info.absoluteFilePath()))
            ++removed;
    return removed;
}
