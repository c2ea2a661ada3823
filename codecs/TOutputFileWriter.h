#pragma once
// Writes decoded data to an output file on a thread of its own, so that copying a block into the
// page cache overlaps the decoding of the next one. The caller keeps the file's logical length
// and position; here the writes and length changes are carried out in the order given. A failed
// operation skips every later one; the caller asks Failed() after its calls. Marks ride in the same
// order: a mark is handed back once every operation given before it has been carried out without
// failure.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TOutputFileWriter
{
public:
    using TBuffer = std::unique_ptr<std::uint8_t[]>;

    // Blocks of bufferSize bytes; at most depth of them wait to be written.
    TOutputFileWriter(std::size_t bufferSize, std::size_t depth);
    ~TOutputFileWriter();
    TOutputFileWriter(const TOutputFileWriter&) = delete;
    TOutputFileWriter& operator=(const TOutputFileWriter&) = delete;

    // Opens (or creates) the file without truncating it; false when that fails (OpenError then
    // gives the system's error number). A file still open is closed first (see Close; a
    // temporary not committed is discarded).
    bool Open(const std::string& path);
    // Opens path's temporary (TemporaryNameOf) instead, so that nothing cut ever stands under
    // path's name: a temporary an earlier run left is replaced, and when path is a file its
    // bytes and mode are copied in first, so that the writes go on in the file as it stands.
    // Commit then gives it path's name. Where path is no regular file (a device) it is opened
    // itself, as by Open. Created() tells whether path was there; false when the temporary
    // cannot be made. A copy that fails counts as a failed write (Failed).
    bool OpenTemporary(const std::string& path);
    // Drains and closes the file; a temporary is written to the disk and renamed to its final
    // name. False when anything failed (Failed then tells); a temporary is gone then.
    bool Commit();
    // Beside path: a leading dot (file managers and media libraries pass it over) and a fixed
    // ending, so that the next decode of the same output recognises its own leftover. A name
    // too long for the folder keeps its start and a hash of the whole.
    static std::string TemporaryNameOf(const std::string& path);
    static constexpr const char* TemporarySuffix = ".mv-part";
    int OpenError() const { return OpenErrno; }
    // Whether the open file was made by Open rather than found.
    bool Created() const { return MadeByOpen; }
    bool IsOpen() const { return Fd >= 0; }
    // The file's length as the file system has it, after every queued operation.
    std::int64_t Length();

    // Takes count bytes of block for the given offset and gives back an empty block to fill.
    TBuffer Write(TBuffer block, std::size_t count, std::int64_t offset);
    void Resize(std::int64_t length);
    void Mark(const std::string& token);
    // Marks whose operations are done, oldest first.
    std::vector<std::string> TakeDoneMarks();

    // Waits until every queued operation is carried out.
    void Drain();
    // Drains and closes the file (a temporary keeps its name).
    void Close();
    // Drops whatever is queued and closes the file without reporting anything (a failed run);
    // a temporary is removed.
    void Discard();

    // A block of bufferSize bytes, taken from the free ones when there are.
    TBuffer FreeBlock();

    // True once an operation failed; path is then the file it was meant for, and error (when
    // given) the system's error number (ENOSPC for a write the file system took only in part).
    bool Failed(std::string& path, int* error = nullptr);

private:
    struct TOperation {
        enum class TKind { Write, Resize, Mark } Kind;
        int Fd = -1;
        TBuffer Block;
        std::size_t Count = 0;
        std::int64_t Value = 0;
        std::string Token;
    };

    void CloseBeforeOpen();
    void Enqueue(TOperation operation);
    void StartThread();
    void Work();
    // 0, or the system's error number of the failed operation.
    int Carry(TOperation& operation);
    void WaitIdle(std::unique_lock<std::mutex>& lock);

    const std::size_t BufferSize;
    const std::size_t Depth;
    int Fd = -1;
    std::string Path;
    // The temporary written for Path, or empty.
    std::string TempPath;
    int OpenErrno = 0;
    bool MadeByOpen = false;

    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<TOperation> Queue;
    std::vector<TBuffer> Free;
    std::vector<std::string> DoneMarks;
    std::size_t QueuedWrites = 0;
    bool Busy = false;
    bool Stopping = false;
    bool HasFailed = false;
    std::string FailedPath;
    int FailedErrno = 0;
    std::thread Thread;
};
