#pragma once
// A file system of a few kilobytes of its own on a test's folder: a tmpfs of the given size,
// so that writes meet a full disk the way a user's do (ENOSPC, a write taken only in part).
// Mounting needs the right to mount; a test asks Mounted() and skips without it. The mount goes
// when the object does (lazily, so a file still open does not keep it).
#include <QString>

class TSmallFileSystem
{
public:
    TSmallFileSystem(const QString& folder, qint64 bytes);
    ~TSmallFileSystem();
    TSmallFileSystem(const TSmallFileSystem&) = delete;
    TSmallFileSystem& operator=(const TSmallFileSystem&) = delete;

    bool Mounted() const { return IsMounted; }
    // Why the mount failed.
    QString Error() const { return Failure; }
    // Changes the size, keeping what is stored; false when that fails.
    bool Resize(qint64 bytes);
    // Remounts it read-only (writes then fail with EROFS) or writable again, keeping what is
    // stored; false when that fails. A file open for writing keeps a remount read-only from
    // succeeding (EBUSY), so it is tried a few times.
    bool SetReadOnly(bool readOnly);
    // Free bytes as the volume reports them.
    qint64 FreeBytes() const;

private:
    QString Folder;
    bool IsMounted = false;
    qint64 Size = 0;
    QString Failure;
};
