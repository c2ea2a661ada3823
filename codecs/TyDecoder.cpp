#include "codecs/TyDecoder.h"

#include "codecs/LocalFileName.h"

#include <isa-l/crc.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...)
{
    char buf[512];
    va_list args;
    va_start(args, fmt);
    const int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    if (n < 0)
        return {};
    if (std::size_t(n) < sizeof buf)
        return std::string(buf, std::size_t(n));
    std::string out(std::size_t(n) + 1, '\0');
    va_start(args, fmt);
    std::vsnprintf(out.data(), out.size(), fmt, args);
    va_end(args);
    out.resize(std::size_t(n));
    return out;
}

// Blanks and control characters at both ends go, as the keyword lines are written by hand
// sometimes.
std::string Trim(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && std::uint8_t(s[b]) <= ' ')
        ++b;
    while (e > b && std::uint8_t(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

std::int64_t DecimalOrNone(const std::string& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return -1;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        if (value > (INT64_MAX - (c - '0')) / 10)
            return -1;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// A CRC is a 32-bit value; -1 stays free for "not given", so "ffffffff" is a CRC like any other.
std::int64_t HexOrNone(const std::string& text)
{
    if (text.empty())
        return -1;
    std::uint64_t value = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        value = value * 16 + std::uint64_t(digit);
        if (value > 0xFFFFFFFFu)
            return -1;
    }
    return std::int64_t(value);
}

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

} // namespace

TyDecoder::TyDecoder() = default;

TyDecoder::~TyDecoder()
{
    ReleaseRun();
}

void TyDecoder::SetActive(bool value)
{
    if (!value || FActive)
        return;
    FActive = true;
    Trace("activated");
    try {
        DecodeFile();
    } catch (...) {
        ReleaseRun();
        FActive = false;
        throw;
    }
    FActive = false;
    Trace("done");
}

void TyDecoder::Trace(const std::string& msg) const
{
    if (OnDebugMessage)
        OnDebugMessage(msg);
}

void TyDecoder::ReleaseRun()
{
    for (TKeyword& slot : FSlots)
        slot = TKeyword();
    if (FInput.is_open())
        FInput.close();
    FInput.clear();
    // An output the run did not finish was never whole: its temporary goes, and the file of
    // that name stays as it was before the run.
    FOutput.Discard();
    FOpenName.clear();
    FInBuf.reset();
    FOutBuf.reset();
    FContent.reset();
    FPrefetch.reset();
    FBlock = nullptr;
}

void TyDecoder::DecodeFile()
{
    FAbort = false;
    FMultiPart = false;
    FFileCorrupt = false;
    FCorruptReason.clear();
    FFilename.clear();
    FTotalParts = FPartNo = FPartCRC32 = FFileCRC32 = FPartSize = FFileSize = FPartEnd = -1;
    FCalcPartKnown = FCalcFileKnown = false;
    FCurrentStats = -1;
    FStats.clear();
    FKeywordCount = 0;
    FFirstLengths.clear();
    FFileResults.clear();
    FWholeInputs.clear();
    FInputCapacity = InputCapacity();
    for (TKeyword& slot : FSlots)
        slot = TKeyword();
    FOpenName.clear();
    FDecode = YencDecodeFunctionFor(FKernel);
    Trace("DecodeFile() init");
    try {
        FInBuf.reset(new std::uint8_t[BlockSize]);
        FOutBuf = FOutput.FreeBlock();
    } catch (const std::bad_alloc&) {
        throw EyDecoder("Insufficient memory to allocate buffers");
    }
    Trace(Format("ibs=(%zu) obs=(%zu)", BlockSize, BlockSize));

    // Articles of the decode step are well under this; larger inputs are read block by block.
    constexpr std::size_t PrefetchLimit = 8 * BlockSize;
    if (FReadAhead)
        FPrefetch = std::make_unique<TInputPrefetcher>(FInputFileList, 4, PrefetchLimit);
    const std::size_t count = FInputFileList.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The done handler of the decode step empties the list to stop after this file.
        if (index >= FInputFileList.size())
            break;
        const std::string name = FInputFileList[index];
        if (!DecodeInputFile(name, index)) {
            ReleaseRun();
            return;
        }
        FOutput.Mark(name);
        // An input whose data went into an open output is done once that output has its name.
        if (!FOutput.IsOpen())
            ReportInputsDone();
    }

    // Finish.
    CloseOutputFile();
    ReportInputsDone();
    FPrefetch.reset();
    FInBuf.reset();
    FOutBuf.reset();
    if (!FStats.empty())
        Trace(Format("processed %zu parts, assuming done", FStats.size()));
    std::vector<TPartStats> stats;
    stats.swap(FStats);
    FCurrentStats = -1;
    for (auto it = stats.rbegin(); it != stats.rend(); ++it) {
        if (OnDoneDecode && !it->DoneReported)
            OnDoneDecode(*this, it->Name, it->FileSize, it->BadParts > 0,
                         it->LastPart && it->PartsSeen == it->HighestPart);
    }
    FOpenName.clear();
    Trace("end decode");
}

bool TyDecoder::DecodeInputFile(const std::string& name, std::size_t index)
{
    FInputFileName = name;
    std::error_code ec;
    if (FPrefetch) {
        if (FContent)
            FPrefetch->Recycle(std::move(FContent));
        FContent = FPrefetch->Take(index);
        if (!FContent->Read)
            FContent.reset();
    }
    // A file read ahead is a regular file of that size; only one read here is looked at first.
    if (FContent) {
        FInputSize = std::int64_t(FContent->Size);
    } else {
        if (name.empty() || !fs::is_regular_file(name, ec))
            throw EyDecoder("Input file not found: " + name);
        FInput.clear();
        FInput.open(name, std::ios::in | std::ios::binary);
        if (!FInput.is_open())
            throw EyDecoder("Input file not found: " + name);
        FInputSize = std::int64_t(fs::file_size(name, ec));
        if (ec)
            FInputSize = 0;
    }
    Trace(Format("if=(%s)", name.c_str()));
    Trace(Format("ifs=(%" PRId64 ")", FInputSize));
    if (FDecodeToInputFolder) {
        const std::string folder = fs::path(name).parent_path().string();
        FOutputPath = folder.empty() ? std::string() : folder + "/";
    }
    if (OnProgress) {
        bool abort = false;
        OnProgress(*this, 0, abort);
        if (abort) {
            Trace("user abort");
            return false;
        }
    }
    FEscape = false;
    FKeywordMode = true;
    FBeginSeen = false;
    FBlocksRead = 0;
    FScannedSinceProgress = 0;
    FInputWholeParts = 0;
    FInputDamaged = false;

    Trace("enter decode loop");
    std::int64_t blockStart = 0;
    for (;;) {
        const std::size_t got = ReadBlock(blockStart);
        Trace(Format("read %zu bytes, fp@%" PRId64, got, blockStart + std::int64_t(got)));
        if (got == 0) {
            Trace("eof detected, bailing");
            break;
        }
        ++FBlocksRead;
        FResumeAt = -1;
        ScanBlock(got, blockStart, got == BlockSize);
        if (FAbort)
            return false;
        if (FResumeAt >= 0) {
            Trace(Format("reposition to fp@%" PRId64, FResumeAt));
            blockStart = FResumeAt;
        } else {
            blockStart += std::int64_t(got);
        }
    }
    Trace("close input file");
    if (FInput.is_open())
        FInput.close();
    if (FBeginSeen && !FKeywordMode) {
        SetCorrupt("Missing end-of-encoded-data marker");
        if (FCurrentStats >= 0)
            ++FStats[std::size_t(FCurrentStats)].BadParts;
        RecordPart(true);
    }
    if (FInputWholeParts > 0 && !FInputDamaged)
        FWholeInputs.push_back(name);
    if (!FBeginSeen && OnNotice)
        OnNotice(*this, "No yEncoded data found in input file: " + name);
    return true;
}

std::size_t TyDecoder::ReadBlock(std::int64_t blockStart)
{
    if (FContent) {
        const std::size_t start = std::size_t(blockStart);
        FBlock = FContent->Bytes.get() + std::min(start, FContent->Size);
        return start >= FContent->Size ? 0 : std::min(BlockSize, FContent->Size - start);
    }
    FInput.clear();
    FInput.seekg(blockStart);
    FInput.read(reinterpret_cast<char*>(FInBuf.get()), std::streamsize(BlockSize));
    if (FInput.bad())
        throw EyDecoder("Could not read input file: " + FInputFileName);
    FBlock = FInBuf.get();
    return std::size_t(FInput.gcount());
}

void TyDecoder::ScanBlock(std::size_t length, std::int64_t blockStart, bool fullBlock)
{
    const std::uint8_t* in = FBlock;
    std::size_t pos = 0;
    while (pos < length) {
        if (FKeywordMode) {
            std::size_t at = pos;
            bool found = false;
            while (at + 1 < length) {
                const void* hit = std::memchr(in + at, '=', length - 1 - at);
                if (hit == nullptr)
                    break;
                at = std::size_t(static_cast<const std::uint8_t*>(hit) - in);
                if (in[at + 1] == 'y') {
                    found = true;
                    break;
                }
                ++at;
            }
            if (!found) {
                // An "=" as the last byte may be the start of a keyword in the next block.
                if (fullBlock && length > 1 && in[length - 1] == '=')
                    FResumeAt = blockStart + std::int64_t(length) - 1;
                else
                    Trace("no kwd this buf, next");
                return;
            }
            Trace("FindNextKeyword ret 1");
            const std::size_t next = HandleKeyword(at + 1, length, fullBlock);
            if (next == std::string::npos) {
                Trace("buf ends mid-keyword");
                FResumeAt = blockStart + std::int64_t(at);
                return;
            }
            pos = next;
        } else {
            Trace(Format("decodeBuffer(%zu,%zu)", pos, length));
            const TYencRun run = FDecode(in + pos, length - pos, FOutBuf.get(), FEscape);
            FlushOutput(run.Produced);
            FScannedSinceProgress += std::int64_t(run.Consumed);
            if (ReportProgress())
                return;
            if (!run.Keyword)
                return;
            const std::size_t y = pos + run.Consumed;
            FKeywordMode = true;
            const std::size_t next = HandleKeyword(y, length, fullBlock);
            if (next == std::string::npos) {
                Trace("buf ends mid-keyword");
                // The "=" may lie at the end of the previous block; the file position says.
                FResumeAt = blockStart + std::int64_t(y) - 1;
                return;
            }
            pos = next;
        }
    }
}

std::size_t TyDecoder::HandleKeyword(std::size_t pos, std::size_t length, bool fullBlock)
{
    const std::uint8_t* in = FBlock;
    const void* nl = std::memchr(in + pos, '\n', length - pos);
    std::size_t lineEnd = length;
    std::size_t next = length;
    if (nl != nullptr) {
        lineEnd = std::size_t(static_cast<const std::uint8_t*>(nl) - in);
        next = lineEnd + 1;
    } else if (fullBlock && pos > 1) {
        return std::string::npos;
    }
    std::size_t textEnd = lineEnd;
    if (textEnd > pos && in[textEnd - 1] == '\r')
        --textEnd;
    const std::string line(reinterpret_cast<const char*>(in + pos), textEnd - pos);
    const TKeyword keyword = ParseKeyword(line, OnDebugMessage);
    if (keyword.Kind == 1) {
        for (TKeyword& slot : FSlots)
            slot = TKeyword();
    }
    FSlots[keyword.Kind] = keyword;
    ++FKeywordCount;

    switch (keyword.Kind) {
    case 1:
        FBeginSeen = true;
        FFilename = keyword.Name;
        FPartNo = keyword.Part;
        FTotalParts = keyword.Total;
        FFileSize = keyword.Size;
        FCalcFile = 0;
        FCalcFileKnown = true;
        FBeginBytes = 0;
        OpenOutputFile(keyword);
        FKeywordMode = false;
        FEscape = false;
        break;
    case 3: {
        TPartStats* stats = FindStats(FFilename);
        if (stats == nullptr) {
            FStats.push_back(TPartStats());
            FStats.back().Name = FFilename;
            stats = &FStats.back();
        }
        FCurrentStats = int(stats - FStats.data());
        stats->FileSize = FFileSize;
        stats->HighestPart = std::max(stats->HighestPart, FPartNo);
        ++stats->PartsSeen;
        FCalcPart = 0;
        FCalcPartKnown = true;
        if (OnStartPart && FPartNo >= 0)
            OnStartPart(*this, FFilename, FPartNo);
        OpenOutputFile(keyword);
        FKeywordMode = false;
        FEscape = false;
        break;
    }
    case 0:
        OpenOutputFile(keyword);
        FKeywordMode = false;
        FEscape = false;
        break;
    case 2:
        OnYend();
        FKeywordMode = true;
        break;
    }
    return next;
}

void TyDecoder::OnYend()
{
    CheckKeywords();
    RecordPart(FFileCorrupt || PartLengthDisagrees());
    if (FCurrentStats < 0) {
        // A single-part file: its =yend closes it, so a shorter new file keeps no old file's
        // tail. The declared size counts only where the data and the =yend line agree with it;
        // otherwise the file ends where its data ends, however large the header says it is.
        const std::int64_t endSize = FSlots[2].Size;
        const bool agreed = FFileSize >= 0 && FFileSize <= OutputBound() &&
                            (endSize == -1 || endSize == FFileSize) && FBeginBytes == FFileSize;
        SetOutputLength(agreed ? FFileSize : FOutPos);
        // A file is reported only once its bytes are written.
        FOutput.Drain();
        CheckOutput();
        if (OnDoneDecode)
            OnDoneDecode(*this, FFilename, FFileSize, FFileCorrupt, true);
        return;
    }
    const std::size_t index = std::size_t(FCurrentStats);
    if (FFileCorrupt)
        ++FStats[index].BadParts;
    if (FPartEnd >= 0 && FPartEnd == FFileSize) {
        Trace(Format("this part end (%" PRId64 ") = total file size (%" PRId64 ")", FPartEnd,
                     FFileSize));
        FStats[index].LastPart = true;
        if (FFileSize <= OutputBound())
            SetOutputLength(FFileSize);
    }
    if (OnDonePart)
        OnDonePart(*this, FFilename, FPartNo, FFileCorrupt);
    TPartStats& stats = FStats[index];
    if (OnDoneDecode && stats.LastPart && stats.PartsSeen == stats.HighestPart) {
        stats.DoneReported = true;
        FOutput.Drain();
        CheckOutput();
        const bool corrupt = FFileCorrupt || stats.BadParts > 0;
        OnDoneDecode(*this, FFilename, FFileSize, corrupt, true);
    }
}

void TyDecoder::SetCorrupt(const std::string& reason)
{
    FFileCorrupt = true;
    FCorruptReason = reason;
    Trace("CheckKeywords(): setting corrupt (" + reason + ")");
}

void TyDecoder::CheckKeywords()
{
    FFileCorrupt = false;
    FCorruptReason.clear();
    Trace(Format("CheckKeywords(): FCalcPartCRC32=(%.8x)", unsigned(FCalcPart)));
    if (FKeywordCount == 0)
        return;
    FPartEnd = -1;
    for (const TKeyword& k : FSlots) {
        if (!k.Name.empty())
            FFilename = k.Name;
        if (k.Part >= 0) {
            FPartNo = k.Part;
            FMultiPart = true;
        }
        if (k.Total >= 0) {
            FTotalParts = k.Total;
            FMultiPart = true;
        }
        if (k.PCrc32 != -1)
            FPartCRC32 = k.PCrc32;
        if (k.Crc32 != -1)
            FFileCRC32 = k.Crc32;
        if (k.Begin != -1 && k.End != -1)
            FPartSize = k.End - k.Begin + 1;
        if (k.Kind == 1 && k.Size != -1)
            FFileSize = k.Size;
        if (k.End != -1)
            FPartEnd = k.End;
    }
    const std::int64_t calcPart = CalcPartCRC32();
    const std::int64_t calcFile = CalcFileCRC32();
    const std::int64_t bound = OutputBound();
    for (const TKeyword& k : FSlots) {
        if (k.PCrc32 != -1 && k.PCrc32 != calcPart)
            SetCorrupt("Inconsistent CRC in part " + std::to_string(FPartNo));
        if (!FMultiPart && k.Crc32 != -1 && k.Crc32 != FFileCRC32)
            SetCorrupt("Inconsistent file CRC");
        if (k.Begin != -1 && k.End != -1 && k.End - k.Begin + 1 != FPartSize)
            SetCorrupt("Invalid part length");
        if (FPartNo < 0 && k.Size != -1 && k.Size != FFileSize)
            SetCorrupt("Invalid file size");
        // More than the input can hold is no size or offset of this file.
        if ((k.Begin != -1 && k.Begin - 1 > bound) || (k.End != -1 && k.End > bound))
            SetCorrupt("Invalid part length");
        if (k.Kind == 1 && k.Size != -1 && k.Size > bound)
            SetCorrupt("Invalid file size");
    }
    // A CRC that was not declared is not held against the data.
    if (!FMultiPart && FFileCRC32 != -1 && FFileCRC32 != calcFile)
        SetCorrupt("Bad CRC");
    if (FPartNo >= 0 && FPartCRC32 != -1 && calcPart != FPartCRC32)
        SetCorrupt("Bad CRC in part " + std::to_string(FPartNo));
}

bool TyDecoder::ReportProgress()
{
    if (!OnProgress || FScannedSinceProgress < ProgressInterval)
        return false;
    FScannedSinceProgress %= ProgressInterval;
    int percent = 100;
    if (FInputSize > 0) {
        const std::int64_t done =
            std::min<std::int64_t>(FBlocksRead * std::int64_t(BlockSize), FInputSize);
        percent = int(done * 100 / FInputSize);
    }
    bool abort = false;
    OnProgress(*this, percent, abort);
    if (abort) {
        Trace("user abort");
        FAbort = true;
    }
    return FAbort;
}

void TyDecoder::FlushOutput(std::size_t count)
{
    if (count == 0 || !FOutput.IsOpen())
        return;
    const std::uint8_t* data = FOutBuf.get();
    // The same CRC-32 as zlib's crc32(), with carry-less multiplication: zlib's table loop
    // took a sixth of a large item's decode time.
    const std::uint64_t n = count;
    if (FCalcPartKnown && FCalcFileKnown) {
        // One pass over the data; the second CRC is continued arithmetically.
        const uLong block = crc32_gzip_refl(0, data, n);
        FCalcPart = std::uint32_t(crc32_combine(FCalcPart, block, z_off_t(n)));
        FCalcFile = std::uint32_t(crc32_combine(FCalcFile, block, z_off_t(n)));
    } else if (FCalcPartKnown) {
        FCalcPart = crc32_gzip_refl(FCalcPart, data, n);
    } else if (FCalcFileKnown) {
        FCalcFile = crc32_gzip_refl(FCalcFile, data, n);
    }
    // The block is written while the next one is decoded.
    FOutBuf = FOutput.Write(std::move(FOutBuf), count, FOutPos);
    CheckOutput();
    FOutPos += std::int64_t(count);
    FOutLength = std::max(FOutLength, FOutPos);
    FBeginBytes += std::int64_t(count);
}

void TyDecoder::CheckOutput()
{
    std::string path;
    int error = 0;
    if (!FOutput.Failed(path, &error))
        return;
    DropCutOutput();
    throw EyOutputNotWritten("Could not write output file: " + path, error);
}

void TyDecoder::DropCutOutput()
{
    // The output was written under its temporary: the file of its name is as before the run.
    FOutput.Discard();
    FOpenName.clear();
}

void TyDecoder::ReportInputsDone()
{
    for (const std::string& name : FOutput.TakeDoneMarks()) {
        if (OnInputDone)
            OnInputDone(*this, name);
    }
}

void TyDecoder::OpenOutputFile(const TKeyword& keyword)
{
    if (!keyword.Name.empty() && keyword.Name != FOpenName) {
        if (FOutput.IsOpen()) {
            Trace("OpenOutputFile: preclosing " + FOpenName);
            CloseOutputFile();
        }
        std::string path = FOutputPath;
        if (!path.empty() && path.back() != '/')
            path += '/';
        FOutputFileName = path + keyword.Name;
        if (keyword.Name == "." || keyword.Name == "..")
            throw EyDecoder("Could not create output file: " + FOutputFileName);
        // Parts of one file from several items keep landing at their offsets: the temporary
        // starts as a copy of the file, never empty.
        if (!FOutput.OpenTemporary(FOutputFileName)) {
            // A name the folder cannot take is the article's, not the volume's: decoding it
            // again would fail the same way.
            const int error = FOutput.OpenError();
            if (error == EISDIR || error == ENAMETOOLONG)
                throw EyDecoder("Could not create output file: " + FOutputFileName);
            throw EyOutputNotWritten("Could not create output file: " + FOutputFileName, error);
        }
        // The copy of a file already there may have failed (a full disk).
        CheckOutput();
        FOutLength = FOutput.Length();
        FOutPos = 0;
        FOpenName = keyword.Name;
        const std::int64_t first = FirstLengthOf(FOutputFileName);
        FOutputBound = first > INT64_MAX - FInputCapacity ? INT64_MAX : first + FInputCapacity;
    } else {
        Trace("OpenOutputFile(): no action");
    }
    // A short last part after missing ones: the NZB and the header agree on the file's length,
    // so every offset inside it is the poster's, however little of the file arrived.
    if (keyword.Kind == 1 && FOutput.IsOpen() && SizeAgreesWithItem(keyword.Size))
        FOutputBound = std::max(FOutputBound, keyword.Size);
    if (keyword.Begin < 0)
        return;
    // yEnc never shrinks data: an offset past what the input can fill is hostile or broken
    // and must not make a huge (if sparse) file. Such a part goes to the end.
    if (keyword.Begin - 1 <= FOutputBound)
        SeekOutput(keyword.Begin);
    else
        SeekOutput(FOutLength + 1);
}

std::int64_t TyDecoder::OutputBound() const
{
    return FOutput.IsOpen() ? FOutputBound : FInputCapacity;
}

std::int64_t TyDecoder::FirstLengthOf(const std::string& path)
{
    for (const auto& [name, length] : FFirstLengths) {
        if (name == path)
            return length;
    }
    FFirstLengths.emplace_back(path, FOutLength);
    return FOutLength;
}

std::int64_t TyDecoder::InputCapacity() const
{
    std::int64_t total = 0;
    std::int64_t largest = 0;
    for (const std::string& name : FInputFileList) {
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(name, ec);
        if (!ec) {
            total += std::int64_t(size);
            largest = std::max(largest, std::int64_t(size));
        }
    }
    // An article the server no longer had leaves a hole, not a shorter file: the parts after
    // it must still reach their offsets. Its part is taken to be as large as the largest one
    // that arrived, as posters cut a file into parts of one size but the last, smaller one.
    const std::size_t missing =
        FArticleCount > FInputFileList.size() ? FArticleCount - FInputFileList.size() : 0;
    if (missing == 0 || largest == 0)
        return total;
    if (std::uint64_t(missing) > std::uint64_t(INT64_MAX - total) / std::uint64_t(largest))
        return INT64_MAX;
    return total + std::int64_t(missing) * largest;
}

bool TyDecoder::SizeAgreesWithItem(std::int64_t size) const
{
    // The NZB lists the articles as sent: the encoded data (yEnc never shrinks a byte and at
    // most doubles it, plus its line ends) and each article's header and keyword lines.
    constexpr std::int64_t ArticleOverhead = 64 * 1024;
    if (size <= 0 || FItemBytes <= 0 || FItemBytes < size || size > INT64_MAX / 4)
        return false;
    const std::uint64_t most =
        std::uint64_t(size) * 2 + std::uint64_t(size) / 16 +
        std::uint64_t(std::max<std::size_t>(FArticleCount, 1)) * std::uint64_t(ArticleOverhead);
    return std::uint64_t(FItemBytes) <= most;
}

void TyDecoder::SeekOutput(std::int64_t begin)
{
    Trace(Format("SeekOutput(%" PRId64 ")", begin));
    if (!FOutput.IsOpen())
        return;
    const std::int64_t target = std::max<std::int64_t>(begin - 1, 0);
    if (FOutLength >= target) {
        Trace(Format("seek: %" PRId64, target));
    } else {
        // The gap reads as zero bytes; the file system keeps it sparse.
        Trace(Format("pad %" PRId64 " : %" PRId64 " (%" PRId64 " bytes)", FOutLength, target,
                     target - FOutLength));
        SetOutputLength(target);
    }
    FOutPos = target;
}

void TyDecoder::SetOutputLength(std::int64_t length)
{
    if (!FOutput.IsOpen() || length < 0)
        return;
    FOutput.Resize(length);
    CheckOutput();
    FOutLength = length;
    FOutPos = std::min(FOutPos, length);
}

void TyDecoder::CloseOutputFile()
{
    if (!FOutput.IsOpen())
        return;
    Trace("close output file");
    // Whole now: the temporary takes the output's name.
    FOutput.Commit();
    FOpenName.clear();
    CheckOutput();
    ReportInputsDone();
}

bool TyDecoder::PartLengthDisagrees() const
{
    const TKeyword& begin = FSlots[1];
    const TKeyword& part = FSlots[3];
    const TKeyword& end = FSlots[2];
    if (end.Size != -1 && end.Size != FBeginBytes)
        return true;
    if (part.Kind == 3) {
        if (part.Begin != -1 && part.End != -1 && part.End - part.Begin + 1 != FBeginBytes)
            return true;
        if (begin.Size != -1 && part.End != -1 && part.End > begin.Size)
            return true;
        return false;
    }
    return begin.Kind == 1 && begin.Size != -1 && begin.Size != FBeginBytes;
}

void TyDecoder::RecordPart(bool damaged)
{
    if (FFilename.empty())
        return;
    TyFileResult* result = nullptr;
    for (TyFileResult& r : FFileResults) {
        if (r.Name == FFilename)
            result = &r;
    }
    if (result == nullptr) {
        FFileResults.emplace_back();
        result = &FFileResults.back();
        result->Name = FFilename;
        result->OutputFileName = FOutputFileName;
    }
    const TKeyword& begin = FSlots[1];
    const bool multi = FSlots[3].Kind == 3 || begin.Part >= 0 || begin.Total >= 0;
    result->MultiPart = result->MultiPart || multi;
    if (begin.Total > 0)
        result->TotalParts = std::max(result->TotalParts, begin.Total);
    if (begin.Kind == 1 && begin.Size != -1) {
        if (result->FileSize == -1)
            result->FileSize = begin.Size;
        else if (result->FileSize != begin.Size)
            damaged = true;
    }
    const std::int64_t partNo = multi ? FPartNo : 1;
    if (partNo < 1)
        return;
    if (!multi || (FSlots[3].End != -1 && FSlots[3].End == result->FileSize))
        result->LastPartSeen = true;
    result->Parts[partNo] = damaged;
    if (damaged)
        FInputDamaged = true;
    else
        ++FInputWholeParts;
}

TyDecoder::TPartStats* TyDecoder::FindStats(const std::string& name)
{
    for (TPartStats& s : FStats) {
        if (s.Name == name)
            return &s;
    }
    return nullptr;
}

TKeyword TyDecoder::ParseKeyword(const std::string& input, const TOnDebugMessage& trace)
{
    TKeyword k;
    std::string line = input;
    const std::size_t nameAt = line.find("name=");
    if (nameAt != std::string::npos) {
        k.Name = CleanFileName(LocalFileName(line.substr(nameAt + 5)));
        line.erase(nameAt);
    }
    line = Trim(line);
    std::size_t skip = 0;
    if (StartsWith(line, "ybegin ")) {
        k.Kind = 1;
        skip = 7;
    } else if (StartsWith(line, "yend ")) {
        k.Kind = 2;
        skip = 5;
    } else if (StartsWith(line, "ypart ")) {
        k.Kind = 3;
        skip = 6;
    } else {
        if (trace)
            trace("Unknown keyword line: " + line);
        k.Kind = 0;
        return k;
    }
    const std::string rest = Trim(line.substr(skip)) + " ";
    std::size_t from = 0;
    while (from < rest.size()) {
        const std::size_t blank = rest.find(' ', from);
        const std::string token = rest.substr(from, blank - from);
        from = blank + 1;
        const std::size_t eq = token.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        const std::string key = token.substr(0, eq);
        const std::string value = token.substr(eq + 1);
        if (key == "begin")
            k.Begin = DecimalOrNone(value);
        else if (key == "end")
            k.End = DecimalOrNone(value);
        else if (key == "line")
            k.Line = DecimalOrNone(value);
        else if (key == "size")
            k.Size = DecimalOrNone(value);
        else if (key == "part")
            k.Part = DecimalOrNone(value);
        else if (key == "total")
            k.Total = DecimalOrNone(value);
        else if (key == "crc32")
            k.Crc32 = HexOrNone(value);
        else if (key == "pcrc32")
            k.PCrc32 = HexOrNone(value);
    }
    if (k.Kind == 1 && k.Line == -1 && k.Size == -1 && k.Name.empty()) {
        if (trace)
            trace("Invalid ybegin line: " + line);
        k.Kind = 0;
    }
    return k;
}

std::string TyDecoder::CleanFileName(const std::string& name)
{
    std::string out;
    for (const char ch : Trim(name)) {
        const std::uint8_t c = std::uint8_t(ch);
        if (c < 32 || c == 255 || std::strchr("\"*/:<>?\\|", ch) != nullptr)
            continue;
        out += ch;
    }
    // The last 100 characters, and no more bytes than a local name holds, so the extension
    // survives whole.
    return FittingName(out, TNameCut::Start, 100);
}
