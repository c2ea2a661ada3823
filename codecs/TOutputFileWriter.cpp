#include "codecs/TOutputFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TOutputFileWriter::TOutputFileWriter(std::size_t bufferSize, std::size_t depth)
    : BufferSize(bufferSize), Depth(depth == 0 ? 1 : depth)
{
}

TOutputFileWriter::~TOutputFileWriter()
{
    Discard();
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        Stopping = true;
    }
    Changed.notify_all();
    if (Thread.joinable())
        Thread.join();
}

bool TOutputFileWriter::Open(const std::string& path)
{
    Close();
    // Nothing is read back, so a file the user may only write to is written too. Whether the
    // file was there before decides what a failed run may remove.
    OpenErrno = 0;
    MadeByOpen = true;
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
    StartThread();
    return true;
}

std::int64_t TOutputFileWriter::Length()
{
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
        Changed.wait(lock, [this] { return QueuedWrites < Depth || HasFailed; });
        if (!HasFailed) {
            ++QueuedWrites;
            Queue.push_back(std::move(op));
        }
    }
    Changed.notify_all();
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
        DoneMarks.clear();
    }
    if (Fd >= 0) {
        ::close(Fd);
        Fd = -1;
    }
}

TOutputFileWriter::TBuffer TOutputFileWriter::FreeBlock()
{
    {
        const std::lock_guard<std::mutex> lock(Mutex);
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
    Changed.wait(lock, [this] { return (Queue.empty() && !Busy) || !Thread.joinable(); });
}

void TOutputFileWriter::Work()
{
    std::unique_lock<std::mutex> lock(Mutex);
    for (;;) {
        Changed.wait(lock, [this] { return Stopping || !Queue.empty(); });
        if (Queue.empty())
            return;
        TOperation op = std::move(Queue.front());
        Queue.pop_front();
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
        if (op.Kind == TOperation::TKind::Mark && !HasFailed) {
            DoneMarks.push_back(std::move(op.Token));
        } else if (!ok && !HasFailed) {
            // Nothing after a failed operation may land in the file.
            HasFailed = true;
            FailedPath = Path;
            FailedErrno = error;
            QueuedWrites = 0;
            for (TOperation& dropped : Queue) {
                if (dropped.Block && Free.size() < Depth)
                    Free.push_back(std::move(dropped.Block));
            }
            Queue.clear();
        }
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
            if (n == 0)
                return ENOSPC; // the file system took nothing more
            data += n;
            left -= std::size_t(n);
            at += n;
        }
        return 0;
    }
    case TOperation::TKind::Resize:
        return ::ftruncate(op.Fd, off_t(op.Value)) == 0 ? 0 : (errno != 0 ? errno : EIO);
    case TOperation::TKind::Mark:
        return 0;
    }
    return 0;
}
