/*
 * File helpers for tests: a recursive listing, whole-file write and read, and a guard that sets
 * the Linux immutable inode flag through the FS_IOC_GETFLAGS and FS_IOC_SETFLAGS ioctls and clears
 * it again in its destructor.
 */
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testfiles {

QStringList FilesUnder(const QString& folder)
{
    QStringList out;
    // System entries such as sockets and device files are listed too, not only regular and hidden
    // files.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failing ASSERT only returns from this helper; the calling test goes on unless it checks
    // for a fatal failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

namespace {

bool SetImmutableFlag(const QString& path, bool on)
{
    // Read-only access suffices for the flag ioctls, and it also opens folders.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // The current flags are read first, so only the immutable bit changes and any others stay
        // as they were.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

// Set records whether the flag took; without root or on a file system lacking the flag it stays
// false.
TImmutable::TImmutable(const QString& path) : Path(path), Set(SetImmutableFlag(path, true)) {}

TImmutable::~TImmutable()
{
    // Only a flag this object set is cleared, and a failure to clear it is reported without ending
    // the test.
    if (Set) {
        EXPECT_TRUE(SetImmutableFlag(Path, false)) << Path.toStdString();
    }
}

} // namespace testfiles
