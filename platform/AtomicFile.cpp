/*
 * Writes a target file through a temporary sibling made by mkstemp, so that the target holds
 * either the old content or the complete new one. Open creates the temporary and hands its
 * descriptor to File. Callers write through Device(), then Finish sets the mode and syncs, and
 * Commit renames over the target and syncs the folder. The Finished and Committed flags enforce
 * that order: Commit refuses an unfinished temporary, and Discard and the destructor remove any
 * temporary that was not committed.
 */
#include "platform/AtomicFile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TAtomicFile::TAtomicFile(const QString& targetPath, bool executable, const QString& marker)
    : Target(targetPath), Executable(executable), Marker(marker)
{
}

TAtomicFile::~TAtomicFile()
{
    if (!Committed)
        Discard();
}

bool TAtomicFile::Open()
{
    // A second Open first drops the temporary of the first, so each object holds at most one
    // temporary.
    Discard();
    const QFileInfo info(Target);
    QByteArray pattern =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.' +
                          Marker + QStringLiteral("XXXXXX"));
    // mkstemp rewrites the six X's inside pattern itself, so afterwards the buffer holds the real
    // name that is stored in Temporary.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    Temporary = QFile::decodeName(pattern);
    // Opening by descriptor leaves the file name of the QFile empty; the path is kept apart.
    if (!File.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(pattern.constData());
        Temporary.clear();
        return false;
    }
    Finished = false;
    Committed = false;
    return true;
}

bool TAtomicFile::Finish()
{
    if (!File.isOpen())
        return false;
    bool ok = File.flush();
    // The mode is set on the descriptor before the rename, so the target never appears with the
    // restrictive mode that mkstemp creates.
    ok = ok && ::fchmod(File.handle(), Executable ? 0755 : 0644) == 0;
    ok = ok && ::fsync(File.handle()) == 0;
    File.close();
    // error() also covers failed writes made earlier through Device() and a failing close.
    if (!ok || File.error() != QFileDevice::NoError) {
        QFile::remove(Temporary);
        Temporary.clear();
        return false;
    }
    Finished = true;
    return true;
}

bool TAtomicFile::Commit()
{
    if (!Finished)
        return false;
    const QByteArray from = QFile::encodeName(Temporary);
    const QByteArray to = QFile::encodeName(Target);
    if (::rename(from.constData(), to.constData()) != 0)
        return false;
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(Target).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    Committed = true;
    Temporary.clear();
    return true;
}

void TAtomicFile::Discard()
{
    if (File.isOpen())
        File.close();
    if (!Temporary.isEmpty() && !Committed)
        QFile::remove(Temporary);
    Temporary.clear();
    Finished = false;
}
