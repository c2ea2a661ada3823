#pragma once
// yEnc decoder: finds the =ybegin, =ypart and =yend lines in a list of input files (one article
// each in the decode step), decodes the data between them, places every part of a multi-part
// file at its offset in one output file, checks part and file CRC-32 values and reports parts
// and finished files through events. Synchronous: SetActive(true) runs the whole decode (the
// output is written on a thread of its own, and every byte is in the file before a file is
// reported done or SetActive returns). An output is written under a temporary beside it
// (TOutputFileWriter::OpenTemporary) and takes its name only when it is closed whole; a run that
// ends in an exception or an abort leaves the file of that name as it was.
// Offsets, sizes and positions are 64-bit, so files of 2 GiB and more decode correctly. A size
// or offset beyond what the output file held before the run plus what the run's articles can
// hold (yEnc never shrinks data: the input files, and as much as the largest of them for each
// article that did not arrive; or the file's declared size where the NZB's bytes for the item
// agree with it) marks its part corrupt and neither places data nor sets a length, so no
// header can make a huge file. Names from the headers become UTF-8 file names
// (LocalFileName) before they are reduced to one bare name.
#include "codecs/OutputNotWritten.h"
#include "codecs/TInputPrefetcher.h"
#include "codecs/TOutputFileWriter.h"
#include "codecs/YencKernels.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class EyDecoder : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The output file could not be created or written whole; what the run had written of it is
// gone again (TOutputNotWritten).
class EyOutputNotWritten : public EyDecoder, public TOutputNotWritten
{
public:
    EyOutputNotWritten(const std::string& message, int systemError)
        : EyDecoder(message), TOutputNotWritten(systemError)
    {
    }
};

// One parsed keyword line. Integers are -1 and Name empty when the line does not give them.
struct TKeyword {
    std::int64_t Line = -1;
    std::int64_t Size = -1;
    std::string Name;
    std::int64_t Crc32 = -1;
    std::int64_t Total = -1;
    std::int64_t Part = -1;
    std::int64_t PCrc32 = -1;
    std::int64_t Begin = -1;
    std::int64_t End = -1;
    // 0 unrecognised or invalid, 1 ybegin, 2 yend, 3 ypart.
    int Kind = 0;
};

// What a run learnt of one output file, part by part. A part is damaged when its checks failed
// (the decoder's CRC and header checks), when fewer or more bytes arrived than its headers
// declare (its begin/end range, the =yend size, a single-part file's =ybegin size), when its
// =ybegin size disagrees with the file's other parts, or when its data ended without =yend.
// A part decoded again later (the same article twice) keeps the later verdict, as its bytes
// are the ones in the file.
struct TyFileResult {
    std::string Name;
    std::string OutputFileName;
    bool MultiPart = false;
    // "total" as declared, -1 when no part declared it.
    std::int64_t TotalParts = -1;
    // A part ending at the file's declared size was decoded.
    bool LastPartSeen = false;
    // Part number (1 for a single-part file) -> damaged.
    std::map<std::int64_t, bool> Parts;
    // The file's size as its first part declared it, -1 when none.
    std::int64_t FileSize = -1;
};

class TyDecoder
{
public:
    using TyDecProgressEvent = std::function<void(TyDecoder& sender, int percent, bool& abort)>;
    using TyDecNotice = std::function<void(TyDecoder& sender, const std::string& msg)>;
    using TOnDebugMessage = std::function<void(const std::string& msg)>;
    using TyDecDoneDecodeEvent =
        std::function<void(TyDecoder& sender, const std::string& filename, std::int64_t filesize,
                           bool corrupt, bool complete)>;
    using TyDecStartPartEvent =
        std::function<void(TyDecoder& sender, const std::string& filename, std::int64_t partNo)>;
    using TyDecDonePartEvent = std::function<void(TyDecoder& sender, const std::string& filename,
                                                  std::int64_t partNo, bool corrupt)>;
    // An input file was read to its end and all its data is in an output file that has its
    // name.
    using TyDecInputDoneEvent =
        std::function<void(TyDecoder& sender, const std::string& inputFile)>;

    static constexpr std::size_t BlockSize = 2097152;
    static constexpr std::size_t PadChunkSize = 524288;
    static constexpr std::int64_t ProgressInterval = 150000;

    TyDecoder();
    ~TyDecoder();
    TyDecoder(const TyDecoder&) = delete;
    TyDecoder& operator=(const TyDecoder&) = delete;

    bool Active() const { return FActive; }
    // true runs the decode of every input file; false does nothing.
    void SetActive(bool value);

    const std::string& InputFileName() const { return FInputFileName; }
    // Full names of the input files, worked in order. An event handler may empty or shorten
    // it during a run; the run then finishes after the input file in work.
    std::vector<std::string>& InputFileList() { return FInputFileList; }
    const std::string& OutputFileName() const { return FOutputFileName; }
    const std::string& OutputPath() const { return FOutputPath; }
    void SetOutputPath(const std::string& path) { FOutputPath = path; }
    bool DecodeToInputFolder() const { return FDecodeToInputFolder; }
    void SetDecodeToInputFolder(bool value) { FDecodeToInputFolder = value; }
    // How many articles the input files stand for, those that never arrived included (the
    // decode step: the item's segments). Fewer than the input files count as that many.
    std::size_t ArticleCount() const { return FArticleCount; }
    void SetArticleCount(std::size_t value) { FArticleCount = value; }
    // The item's bytes as the NZB lists them (0: not known). Where a file's declared size
    // agrees with them, that size bounds its offsets rather than what the input can hold.
    std::int64_t ItemBytes() const { return FItemBytes; }
    void SetItemBytes(std::int64_t value) { FItemBytes = value; }

    bool FileCorrupt() const { return FFileCorrupt; }
    const std::string& CorruptReason() const { return FCorruptReason; }
    const std::string& Filename() const { return FFilename; }
    std::int64_t TotalParts() const { return FTotalParts; }
    std::int64_t PartNo() const { return FPartNo; }
    std::int64_t PartCRC32() const { return FPartCRC32; }
    std::int64_t FileCRC32() const { return FFileCRC32; }
    std::int64_t CalcPartCRC32() const { return FCalcPartKnown ? std::int64_t(FCalcPart) : -1; }
    std::int64_t CalcFileCRC32() const { return FCalcFileKnown ? std::int64_t(FCalcFile) : -1; }
    std::int64_t PartSize() const { return FPartSize; }
    std::int64_t FileSize() const { return FFileSize; }
    bool MultiPart() const { return FMultiPart; }
    // The output files of the last run in the order first met, with their parts' verdicts.
    const std::vector<TyFileResult>& FileResults() const { return FFileResults; }
    // The input files of the last run that gave at least one part and only whole ones.
    const std::vector<std::string>& WholeInputs() const { return FWholeInputs; }

    // Which inner loop decodes the data; Auto takes the fastest this processor runs. All give
    // the same results.
    TYencKernel Kernel() const { return FKernel; }
    void SetKernel(TYencKernel kernel) { FKernel = kernel; }
    // Inputs are read ahead on a thread of their own; off, each is read block by block as it is
    // decoded. Both give the same results.
    bool ReadAhead() const { return FReadAhead; }
    void SetReadAhead(bool value) { FReadAhead = value; }

    TyDecProgressEvent OnProgress;
    TyDecNotice OnNotice;
    TOnDebugMessage OnDebugMessage;
    TyDecDoneDecodeEvent OnDoneDecode;
    TyDecStartPartEvent OnStartPart;
    TyDecDonePartEvent OnDonePart;
    TyDecInputDoneEvent OnInputDone;

    static TKeyword ParseKeyword(const std::string& line,
                                 const TOnDebugMessage& trace = TOnDebugMessage());
    static std::string CleanFileName(const std::string& name);

private:
    struct TPartStats {
        std::string Name;
        std::int64_t FileSize = -1;
        std::int64_t HighestPart = 0;
        std::int64_t PartsSeen = 0;
        std::int64_t BadParts = 0;
        bool LastPart = false;
        bool DoneReported = false;
    };
    enum class TScanResult { Continue, Reread, Aborted };

    void DecodeFile();
    // Returns false when the run was aborted.
    bool DecodeInputFile(const std::string& name, std::size_t index);
    // Points FBlock at the block of the input file that begins at blockStart; its length.
    std::size_t ReadBlock(std::int64_t blockStart);
    void ScanBlock(std::size_t length, std::int64_t blockStart, bool fullBlock);
    // Handles the keyword line whose "y" is at pos; returns the position after it, or npos when
    // the line continues past the block and must be read again from the next block.
    std::size_t HandleKeyword(std::size_t pos, std::size_t length, bool fullBlock);
    std::size_t DecodeData(std::size_t pos, std::size_t length);
    void FlushOutput(std::size_t count);
    void OpenOutputFile(const TKeyword& keyword);
    void SeekOutput(std::int64_t begin);
    void SetOutputLength(std::int64_t length);
    // The largest length the open output file may reach: its length before this run plus
    // InputCapacity.
    std::int64_t OutputBound() const;
    std::int64_t FirstLengthOf(const std::string& path);
    // What the run's articles can decode to: the total size of the input files, plus the size
    // of the largest of them for each article beyond the input files.
    std::int64_t InputCapacity() const;
    // The NZB's bytes and a declared file size are two statements of the same length.
    bool SizeAgreesWithItem(std::int64_t size) const;
    void CloseOutputFile();
    // Throws when a write, length change, close or rename of the output file failed, once the
    // cut output is gone (DropCutOutput).
    void CheckOutput();
    // The open output's temporary is removed; the file of its name stays as before the run.
    void DropCutOutput();
    // Hands the input files whose data is all in the output file to OnInputDone.
    void ReportInputsDone();
    void CheckKeywords();
    void OnYend();
    bool ReportProgress();
    void Trace(const std::string& msg) const;
    void SetCorrupt(const std::string& reason);
    TPartStats* FindStats(const std::string& name);
    // The verdict on the part in work (its =yend line met, or its data cut off).
    void RecordPart(bool damaged);
    // Bytes of the part in work against what its keyword lines declare.
    bool PartLengthDisagrees() const;
    void ReleaseRun();

    bool FActive = false;
    std::string FInputFileName;
    std::vector<std::string> FInputFileList;
    std::string FOutputFileName;
    std::string FOutputPath;
    bool FDecodeToInputFolder = false;
    std::size_t FArticleCount = 0;
    std::int64_t FItemBytes = 0;
    bool FFileCorrupt = false;
    std::string FCorruptReason;
    std::string FFilename;
    std::int64_t FTotalParts = -1;
    std::int64_t FPartNo = -1;
    std::int64_t FPartCRC32 = -1;
    std::int64_t FFileCRC32 = -1;
    std::uint32_t FCalcPart = 0;
    std::uint32_t FCalcFile = 0;
    bool FCalcPartKnown = false;
    bool FCalcFileKnown = false;
    std::int64_t FPartSize = -1;
    std::int64_t FFileSize = -1;
    std::int64_t FPartEnd = -1;
    bool FMultiPart = false;
    TYencKernel FKernel = TYencKernel::Auto;
    bool FReadAhead = true;

    // State of a run.
    TYencDecodeFunction FDecode = nullptr;
    TKeyword FSlots[4];
    int FKeywordCount = 0;
    std::vector<TPartStats> FStats;
    int FCurrentStats = -1;
    std::unique_ptr<std::uint8_t[]> FInBuf;
    std::unique_ptr<TInputPrefetcher> FPrefetch;
    // The input file's content when it was read ahead, else empty.
    std::unique_ptr<TInputPrefetcher::TContent> FContent;
    // The block being scanned: in FInBuf or in FContent.
    const std::uint8_t* FBlock = nullptr;
    std::unique_ptr<std::uint8_t[]> FOutBuf;
    bool FEscape = false;
    bool FKeywordMode = true;
    bool FBeginSeen = false;
    bool FAbort = false;
    std::ifstream FInput;
    std::int64_t FInputSize = 0;
    std::int64_t FBlocksRead = 0;
    std::int64_t FScannedSinceProgress = 0;
    std::int64_t FResumeAt = -1;
    TOutputFileWriter FOutput{BlockSize + YencKernelSlack, 4};
    std::string FOpenName;
    std::int64_t FOutPos = 0;
    std::int64_t FOutLength = 0;
    std::int64_t FOutputBound = 0;
    std::int64_t FInputCapacity = 0;
    // Bytes written since the latest =ybegin line.
    std::int64_t FBeginBytes = 0;
    // Full output names met in this run with their lengths when first opened.
    std::vector<std::pair<std::string, std::int64_t>> FFirstLengths;
    std::vector<TyFileResult> FFileResults;
    std::vector<std::string> FWholeInputs;
    // Parts of the input file in work: whole ones, and whether one was damaged.
    int FInputWholeParts = 0;
    bool FInputDamaged = false;
};
