/*
 * Writes an output file through a single worker thread that carries out a queue of writes, resizes
 * and marks in order, and can stage the file as a dot-named temporary renamed into place by
 * Commit. The caller thread opens the file and queues operations. Work pops them one at a time,
 * runs them outside the lock through Carry, and returns write blocks to a free list capped at
 * Depth. The first failed operation is recorded and clears the queue, so nothing later reaches the
 * file. Drain, Close, Discard and Length wait for the queue to empty and the worker to go idle
 * before touching the descriptor.
 */
#include "codecs/TOutputFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes [at, end) of from into to at the same offsets; 0 or the system's error number.
int CopyRange(int from, int to, off_t at, off_t end)
{
    // In the kernel where it can (a reflink on file systems that share blocks), else by reads.
    bool inKernel = true;
    // Fallback read size once the kernel copy is given up for this range.
    static constexpr std::size_t Chunk = 1 << 20;
    std::unique_ptr<char[]> buffer;
    while (at < end) {
        // Each request is capped at 1 GiB, so a multi-gigabyte range takes several calls.
        const std::size_t want = std::size_t(std::min<off_t>(end - at, off_t(1) << 30));
        if (inKernel) {
            loff_t in = at;
            loff_t out = at;
            // Explicit offsets leave both descriptors' file positions untouched, matching the
            // pread/pwrite fallback.
            const ssize_t n = ::copy_file_range(from, &in, to, &out, want, 0);
            if (n > 0) {
                at += n;
                continue;
            }
            if (n == 0)
                return 0; // the file got shorter meanwhile
            if (errno == EINTR)
                continue;
            // These error numbers mean the kernel cannot copy between these two files; any other
            // error fails the copy.
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP &&
                errno != EPERM)
                return errno;
            // Once given up, the rest of this range goes through reads and writes.
            inKernel = false;
        }
        if (!buffer)
            buffer.reset(new char[Chunk]);
        const ssize_t got = ::pread(from, buffer.get(), std::min(want, Chunk), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        // A short pwrite is resumed at the bytes not yet taken; a write that takes nothing is
        // reported as a full disk.
        for (ssize_t done = 0; done < got;) {
            const ssize_t n = ::pwrite(to, buffer.get() + done, std::size_t(got - done), at + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n < 0 ? errno : ENOSPC;
            done += n;
        }
        at += got;
    }
    return 0;
}

// The bytes of from into the empty file to, its holes kept as holes (an output of a few parts
// may stand at gigabytes); 0 or the system's error number.
int CopyFileBytes(int from, int to)
{
    struct stat st {
    };
    if (::fstat(from, &st) != 0)
        return errno;
    const off_t size = st.st_size;
    off_t pos = 0;
    // Only data extents are copied, each at its own offset, so ranges skipped in the destination
    // stay holes. A 1 GiB file with 4 KiB of data at its start gives data 0 and hole 4096: 4096
    // bytes are copied, then SEEK_DATA past them fails with ENXIO.
    while (pos < size) {
        off_t data = ::lseek(from, pos, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // only a hole is left
        if (data < 0)
            data = pos; // no hole finding here: all of it is data
        off_t hole = ::lseek(from, data, SEEK_HOLE);
        if (hole < 0 || hole > size)
            hole = size;
        if (const int error = CopyRange(from, to, data, hole); error != 0)
            return error;
        pos = hole;
    }
    // Sets the full length, so a trailing hole the loop skipped, as in the 1 GiB example, becomes
    // a hole in the copy.
    return ::ftruncate(to, size) == 0 ? 0 : errno;
}

} // namespace

// A depth of 0 is raised to 1; otherwise Write's wait for QueuedWrites below Depth could never
// pass.
TOutputFileWriter::TOutputFileWriter(std::size_t bufferSize, std::size_t depth)
    : BufferSize(bufferSize), Depth(depth == 0 ? 1 : depth)
{
}

TOutputFileWriter::~TOutputFileWriter()
{
    // Discard drops queued work and waits for the operation in progress. Only then is Stopping
    // set, so Work finds an empty queue and returns.
    Discard();
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        Stopping = true;
    }
    Changed.notify_all();
    if (Thread.joinable())
        Thread.join();
}

void TOutputFileWriter::CloseBeforeOpen()
{
    // A temporary never committed was never whole.
    if (!TempPath.empty())
        Discard();
    else
        Close();
}

bool TOutputFileWriter::Open(const std::string& path)
{
    CloseBeforeOpen();
    // Nothing is read back, so a file the user may only write to is written too. Whether the
    // file was there before decides what a failed run may remove.
    OpenErrno = 0;
    MadeByOpen = true;
    // O_EXCL tells whether this call made the file. On EEXIST the file is opened again without it
    // and without O_TRUNC, so its bytes stay.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        MadeByOpen = false;
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    }
    if (fd < 0) {
        OpenErrno = errno;
        MadeByOpen = false;
        return false;
    }
    Fd = fd;
    Path = path;
    // The worker is started once and serves every file opened later.
    StartThread();
    return true;
}

std::string TOutputFileWriter::TemporaryNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string suffix = TemporarySuffix;
    constexpr std::size_t NameMax = 255;
    // The leading dot plus name plus suffix must fit the usual 255-byte name limit.
    if (1 + name.size() + suffix.size() > NameMax) {
        // FNV-1a: the same long name always gives the same temporary.
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : name)
            hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
        char hex[18];
        std::snprintf(hex, sizeof hex, "~%016llx", static_cast<unsigned long long>(hash));
        // With the 8-byte suffix and 17 characters of "~" and hex, keep is 229, and the name comes
        // to 1 + 229 + 17 + 8 = 255 bytes.
        std::size_t keep = NameMax - 1 - suffix.size() - (sizeof hex - 1);
        // Not inside a UTF-8 character.
        while (keep > 0 && (std::uint8_t(name[keep]) & 0xC0) == 0x80)
            --keep;
        name = name.substr(0, keep) + hex;
    }
    return folder + "." + name + suffix;
}

bool TOutputFileWriter::OpenTemporary(const std::string& path)
{
    CloseBeforeOpen();
    OpenErrno = 0;
    MadeByOpen = false;
    struct stat found {
    };
    const bool exists = ::stat(path.c_str(), &found) == 0;
    if (exists && !S_ISREG(found.st_mode))
        return Open(path);
    const std::string temp = TemporaryNameOf(path);
    // A leftover of a killed run is this output's own; made anew, nothing it pointed to is
    // followed.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        OpenErrno = errno;
        return false;
    }
    Fd = fd;
    Path = path;
    TempPath = temp;
    // Created() reports the final path's state, not the temporary's, which this call always makes.
    MadeByOpen = !exists;
    StartThread();
    if (exists) {
        int error = 0;
        const int from = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (from < 0) {
            error = errno;
        } else {
            // The copy goes into the new, empty temporary before any queued write, so later writes
            // land on the file as it stood.
            error = CopyFileBytes(from, fd);
            ::close(from);
        }
        // Copies the permission bits, including set-id and sticky, so the renamed file keeps the
        // old file's mode.
        if (error == 0 && ::fchmod(fd, found.st_mode & 07777) != 0)
            error = errno;
        if (error != 0) {
            // The copy is the first write of the output (a full disk meets it as such).
            const std::lock_guard<std::mutex> lock(Mutex);
            HasFailed = true;
            FailedPath = Path;
            FailedErrno = error;
        }
    }
    return true;
}

bool TOutputFileWriter::Commit()
{
    std::string failedPath;
    // The sync runs only when nothing has failed so far, since a failed temporary is removed
    // anyway.
    if (Fd >= 0 && !TempPath.empty() && !Failed(failedPath)) {
        Drain();
        // A power cut after the rename must not find the name over blocks never written.
        if (!Failed(failedPath) && ::fdatasync(Fd) != 0 && errno != EINVAL) {
            const int error = errno;
            const std::lock_guard<std::mutex> lock(Mutex);
            HasFailed = true;
            FailedPath = Path;
            FailedErrno = error;
        }
    }
    Close();
    // A file opened with Open has nothing to rename; only the recorded failure decides the result.
    if (TempPath.empty())
        return !Failed(failedPath);
    const std::string temp = std::move(TempPath);
    TempPath.clear();
    // The rename runs only if draining, syncing and closing all succeeded.
    if (!Failed(failedPath) && ::rename(temp.c_str(), Path.c_str()) != 0) {
        const int error = errno;
        const std::lock_guard<std::mutex> lock(Mutex);
        HasFailed = true;
        FailedPath = Path;
        FailedErrno = error;
    }
    if (Failed(failedPath)) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::int64_t TOutputFileWriter::Length()
{
    // Drain first, so the size reflects every queued write and resize.
    Drain();
    struct stat st {
    };
    if (Fd < 0 || ::fstat(Fd, &st) != 0)
        return 0;
    return std::int64_t(st.st_size);
}

TOutputFileWriter::TBuffer TOutputFileWriter::Write(TBuffer block, std::size_t count,
                                                    std::int64_t offset)
{
    if (Fd < 0 || count == 0)
        return block;
    TOperation op{TOperation::TKind::Write, Fd, std::move(block), count, offset, {}};
    {
        std::unique_lock<std::mutex> lock(Mutex);
        // Blocks the caller while Depth writes are queued. A failure releases it, and the block is
        // then dropped with the operation.
        Changed.wait(lock, [this] { return QueuedWrites < Depth || HasFailed; });
        if (!HasFailed) {
            ++QueuedWrites;
            Queue.push_back(std::move(op));
        }
    }
    Changed.notify_all();
    // May hand back a block the worker freed, or a freshly allocated one.
    return FreeBlock();
}

void TOutputFileWriter::Resize(std::int64_t length)
{
    if (Fd >= 0)
        Enqueue(TOperation{TOperation::TKind::Resize, Fd, nullptr, 0, length, {}});
}

void TOutputFileWriter::Mark(const std::string& token)
{
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        if (HasFailed)
            return;
        // With nothing in work the mark is done already.
        if (Queue.empty() && !Busy) {
            DoneMarks.push_back(token);
            return;
        }
        Queue.push_back(TOperation{TOperation::TKind::Mark, -1, nullptr, 0, 0, token});
    }
    Changed.notify_all();
}

std::vector<std::string> TOutputFileWriter::TakeDoneMarks()
{
    const std::lock_guard<std::mutex> lock(Mutex);
    std::vector<std::string> done;
    done.swap(DoneMarks);
    return done;
}

void TOutputFileWriter::Drain()
{
    std::unique_lock<std::mutex> lock(Mutex);
    WaitIdle(lock);
}

void TOutputFileWriter::Close()
{
    Drain();
    if (Fd >= 0) {
        // Some file systems report a write they could not place only when the file is closed.
        if (::close(Fd) != 0 && errno != EINTR) {
            const int error = errno;
            const std::lock_guard<std::mutex> lock(Mutex);
            if (!HasFailed) {
                HasFailed = true;
                FailedPath = Path;
                FailedErrno = error;
            }
        }
        Fd = -1;
    }
}

void TOutputFileWriter::Discard()
{
    {
        std::unique_lock<std::mutex> lock(Mutex);
        // A write in work still counts itself off when it is done.
        for (const TOperation& dropped : Queue) {
            if (dropped.Kind == TOperation::TKind::Write)
                --QueuedWrites;
        }
        Queue.clear();
        Changed.notify_all();
        WaitIdle(lock);
        // Marks done so far refer to output that is thrown away.
        DoneMarks.clear();
    }
    if (Fd >= 0) {
        ::close(Fd);
        Fd = -1;
    }
    if (!TempPath.empty()) {
        ::unlink(TempPath.c_str());
        TempPath.clear();
    }
}

TOutputFileWriter::TBuffer TOutputFileWriter::FreeBlock()
{
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        // Reuses a block the worker returned. The free list holds at most Depth blocks, and the
        // rest are freed.
        if (!Free.empty()) {
            TBuffer block = std::move(Free.back());
            Free.pop_back();
            return block;
        }
    }
    return TBuffer(new std::uint8_t[BufferSize]);
}

bool TOutputFileWriter::Failed(std::string& path, int* error)
{
    const std::lock_guard<std::mutex> lock(Mutex);
    // path and error are left as they were when nothing failed.
    if (HasFailed) {
        path = FailedPath;
        if (error != nullptr)
            *error = FailedErrno;
    }
    return HasFailed;
}

void TOutputFileWriter::Enqueue(TOperation operation)
{
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        // After a failure, later operations are dropped so nothing lands in the file.
        if (HasFailed)
            return;
        Queue.push_back(std::move(operation));
    }
    Changed.notify_all();
}

void TOutputFileWriter::StartThread()
{
    if (!Thread.joinable())
        Thread = std::thread([this] { Work(); });
}

void TOutputFileWriter::WaitIdle(std::unique_lock<std::mutex>& lock)
{
    // Also returns when no worker was ever started, so Drain and Close before any open do not wait
    // forever.
    Changed.wait(lock, [this] { return (Queue.empty() && !Busy) || !Thread.joinable(); });
}

void TOutputFileWriter::Work()
{
    std::unique_lock<std::mutex> lock(Mutex);
    for (;;) {
        // On Stopping, the loop still runs until the queue is empty, so queued operations are
        // carried out before the thread ends.
        Changed.wait(lock, [this] { return Stopping || !Queue.empty(); });
        if (Queue.empty())
            return;
        TOperation op = std::move(Queue.front());
        Queue.pop_front();
        // Busy tells WaitIdle and Mark that an operation has left the queue but is not finished.
        Busy = true;
        lock.unlock();
        const int error = Carry(op);
        const bool ok = error == 0;
        lock.lock();
        Busy = false;
        if (op.Kind == TOperation::TKind::Write) {
            --QueuedWrites;
            if (Free.size() < Depth)
                Free.push_back(std::move(op.Block));
        }
        // A mark is handed back only if no failure came before it; one reached after a failure is
        // dropped.
        if (op.Kind == TOperation::TKind::Mark && !HasFailed) {
            DoneMarks.push_back(std::move(op.Token));
        } else if (!ok && !HasFailed) {
            // Nothing after a failed operation may land in the file.
            HasFailed = true;
            FailedPath = Path;
            FailedErrno = error;
            // The queue is cleared below, so no queued writes remain to count off.
            QueuedWrites = 0;
            for (TOperation& dropped : Queue) {
                if (dropped.Block && Free.size() < Depth)
                    Free.push_back(std::move(dropped.Block));
            }
            Queue.clear();
        }
        // Wakes Write callers waiting for room, Drain, Discard and WaitIdle waiting for idle.
        Changed.notify_all();
    }
}

int TOutputFileWriter::Carry(TOperation& op)
{
    switch (op.Kind) {
    case TOperation::TKind::Write: {
        const std::uint8_t* data = op.Block.get();
        std::size_t left = op.Count;
        off_t at = off_t(op.Value);
        while (left > 0) {
            const ssize_t n = ::pwrite(op.Fd, data, left, at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return errno != 0 ? errno : EIO;
            // A pwrite that takes nothing makes no progress, so it ends the write as a full disk.
            if (n == 0)
                return ENOSPC; // the file system took nothing more
            data += n;
            left -= std::size_t(n);
            at += n;
        }
        return 0;
    }
    case TOperation::TKind::Resize:
        // Resize can both shorten and lengthen the file; lengthening leaves a hole.
        return ::ftruncate(op.Fd, off_t(op.Value)) == 0 ? 0 : (errno != 0 ? errno : EIO);
    case TOperation::TKind::Mark:
        return 0;
    }
    return 0;
}
