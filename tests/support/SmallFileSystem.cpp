/*
 * Mounts a tmpfs of a set size on the folder and changes it later by remounting. Resize and
 * SetReadOnly both remount the same source with the same nosuid/nodev flags, and SetReadOnly
 * reuses the stored Size so that a switch to read-only keeps the capacity. Both return false when
 * the first mount failed, and the destructor unmounts only what it mounted.
 */
#include "tests/support/SmallFileSystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <chrono>
#include <thread>

namespace {

QByteArray SizeOption(qint64 bytes)
{
    // For 65536 bytes this gives "size=65536,mode=0700", so only the owner may enter the mount's
    // root.
    return "size=" + QByteArray::number(bytes) + ",mode=0700";
}

} // namespace

TSmallFileSystem::TSmallFileSystem(const QString& folder, qint64 bytes)
    : Folder(folder), Size(bytes)
{
    // The mount point must exist before mount(); mkpath also succeeds when it already does.
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder);
    // On failure errno is read at once, before any other call can overwrite it, and kept as text
    // for Error().
    if (::mount("mv-test", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                SizeOption(bytes).constData()) == 0)
        IsMounted = true;
    else
        Failure = QString::fromLocal8Bit(std::strerror(errno));
}

TSmallFileSystem::~TSmallFileSystem()
{
    if (IsMounted)
        ::umount2(QFile::encodeName(Folder).constData(), MNT_DETACH);
}

bool TSmallFileSystem::Resize(qint64 bytes)
{
    // Size changes only after a successful remount, so it always matches what the kernel last
    // accepted.
    if (!IsMounted ||
        ::mount("mv-test", QFile::encodeName(Folder).constData(), nullptr,
                MS_REMOUNT | MS_NOSUID | MS_NODEV, SizeOption(bytes).constData()) != 0)
        return false;
    Size = bytes;
    return true;
}

bool TSmallFileSystem::SetReadOnly(bool readOnly)
{
    if (!IsMounted)
        return false;
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    // Up to 200 tries about 1 ms apart while the remount reports EBUSY; any other error ends at
    // once.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (::mount("mv-test", QFile::encodeName(Folder).constData(), nullptr, flags,
                    SizeOption(Size).constData()) == 0)
            return true;
        if (errno != EBUSY)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

qint64 TSmallFileSystem::FreeBytes() const
{
    struct statvfs st {
    };
    if (::statvfs(QFile::encodeName(Folder).constData(), &st) != 0)
        return 0;
    // Cast before multiplying so the product is taken in 64 bits: 16 available blocks of 4096
    // bytes give 65536.
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}
