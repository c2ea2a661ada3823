/*
 * Reads a list of files ahead of their consumer on one background thread, in index order, holding
 * at most Depth finished entries in Ready. The consumer takes them with Take in rising index order
 * and hands buffers back with Recycle. Free keeps up to Depth spent buffers for reuse. Mutex
 * guards Ready, Free, Wanted, Stopping and ReaderDone, and Changed wakes each side whenever one of
 * them moves.
 */
#include "codecs/TInputPrefetcher.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A depth of 0 becomes 1, because the reader waits for Ready.size() < Depth and would otherwise
// never read. The thread starts in the body, after every member is built.
TInputPrefetcher::TInputPrefetcher(std::vector<std::string> files, std::size_t depth,
                                   std::size_t maxFileSize)
    : Files(std::move(files)), Depth(depth == 0 ? 1 : depth), MaxFileSize(maxFileSize)
{
    Thread = std::thread([this] { Work(); });
}

TInputPrefetcher::~TInputPrefetcher()
{
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        // Set under the lock so that the reader's wait cannot miss it. A file that is being read
        // is finished before join returns.
        Stopping = true;
    }
    Changed.notify_all();
    Thread.join();
}

std::unique_ptr<TInputPrefetcher::TContent> TInputPrefetcher::Take(std::size_t index)
{
    std::unique_lock<std::mutex> lock(Mutex);
    // Raising Wanted makes the reader skip the files before index without reading them.
    if (index > Wanted)
        Wanted = index;
    for (;;) {
        // Earlier entries that the caller passed over are dropped and their buffers kept. Each
        // removal frees a Ready slot, so the reader is woken.
        while (!Ready.empty() && Ready.front().Index < index) {
            if (Free.size() < Depth)
                Free.push_back(std::move(Ready.front().Content));
            Ready.pop_front();
            Changed.notify_all();
        }
        if (!Ready.empty() || ReaderDone)
            break;
        Changed.wait(lock);
    }
    if (!Ready.empty() && Ready.front().Index == index) {
        std::unique_ptr<TContent> content = std::move(Ready.front().Content);
        Ready.pop_front();
        Changed.notify_all();
        return content;
    }
    // No entry for index is coming because the reader stopped or skipped it, so the caller gets a
    // new TContent instead of a read one.
    return std::make_unique<TContent>();
}

void TInputPrefetcher::Recycle(std::unique_ptr<TContent> content)
{
    // Contents without a buffer are not kept, and Free never grows beyond Depth.
    if (!content || !content->Bytes)
        return;
    const std::lock_guard<std::mutex> lock(Mutex);
    if (Free.size() < Depth)
        Free.push_back(std::move(content));
}

// Work calls this with Mutex held.
std::unique_ptr<TInputPrefetcher::TContent> TInputPrefetcher::FreeContent()
{
    if (Free.empty())
        return std::make_unique<TContent>();
    std::unique_ptr<TContent> content = std::move(Free.back());
    Free.pop_back();
    return content;
}

void TInputPrefetcher::Work()
{
    std::unique_lock<std::mutex> lock(Mutex);
    for (std::size_t index = 0; index < Files.size(); ++index) {
        Changed.wait(lock, [this] { return Stopping || Ready.size() < Depth; });
        if (Stopping)
            break;
        // Files the consumer has already passed are not read.
        if (index < Wanted)
            continue;
        std::unique_ptr<TContent> content = FreeContent();
        // Reading without the lock lets Take and Recycle run in the meantime.
        lock.unlock();
        ReadFile(Files[index], *content);
        lock.lock();
        Ready.push_back(TEntry{index, std::move(content)});
        Changed.notify_all();
    }
    // Also set after a stop, so that a waiting Take returns.
    ReaderDone = true;
    Changed.notify_all();
}

void TInputPrefetcher::ReadFile(const std::string& path, TContent& content) const
{
    content.Read = false;
    content.Size = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {
    };
    // Anything that is not a regular file, or is larger than MaxFileSize, is left with Read false
    // and Size 0.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || std::uint64_t(st.st_size) > MaxFileSize) {
        ::close(fd);
        return;
    }
    const std::size_t size = std::size_t(st.st_size);
    if (content.Capacity < size || !content.Bytes) {
        // A buffer that is big enough is reused. An empty file still gets one byte so that Bytes
        // is set and Recycle keeps the buffer.
        content.Bytes.reset(new std::uint8_t[size == 0 ? 1 : size]);
        content.Capacity = size;
    }
    std::size_t got = 0;
    bool ok = true;
    while (got < size) {
        const ssize_t n = ::read(fd, content.Bytes.get() + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        // A return of 0 means the file ended early, for example because it shrank after fstat.
        if (n <= 0) {
            ok = false;
            break;
        }
        got += std::size_t(n);
    }
    // A byte past the size shows that the file grew meanwhile: then the caller reads it.
    std::uint8_t probe = 0;
    if (ok && ::read(fd, &probe, 1) != 0)
        ok = false;
    ::close(fd);
    // Size records the bytes read even when Read is false.
    content.Size = got;
    content.Read = ok;
}
