#pragma once
// Reads the input files of a decoder run ahead, in order, on a thread of its own, so that copying
// a file out of the page cache overlaps the decoding of the one before. At most depth files are
// held; a file larger than maxFileSize, or one that cannot be read, is handed over without
// content and the caller reads it itself.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TInputPrefetcher
{
public:
    struct TContent {
        std::unique_ptr<std::uint8_t[]> Bytes;
        std::size_t Capacity = 0;
        std::size_t Size = 0;
        // False: not read ahead.
        bool Read = false;
    };

    TInputPrefetcher(std::vector<std::string> files, std::size_t depth, std::size_t maxFileSize);
    ~TInputPrefetcher();
    TInputPrefetcher(const TInputPrefetcher&) = delete;
    TInputPrefetcher& operator=(const TInputPrefetcher&) = delete;

    // The content of files[index] (Read false when it was not read ahead). Files before index
    // that were never asked for are dropped. Indices are asked for in rising order.
    std::unique_ptr<TContent> Take(std::size_t index);
    // Gives a content back for its memory to be used again.
    void Recycle(std::unique_ptr<TContent> content);

private:
    struct TEntry {
        std::size_t Index = 0;
        std::unique_ptr<TContent> Content;
    };

    void Work();
    void ReadFile(const std::string& path, TContent& content) const;
    std::unique_ptr<TContent> FreeContent();

    const std::vector<std::string> Files;
    const std::size_t Depth;
    const std::size_t MaxFileSize;

    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<TEntry> Ready;
    std::vector<std::unique_ptr<TContent>> Free;
    // The index the caller asks for next; the reader skips what lies before it.
    std::size_t Wanted = 0;
    bool Stopping = false;
    bool ReaderDone = false;
    std::thread Thread;
};
