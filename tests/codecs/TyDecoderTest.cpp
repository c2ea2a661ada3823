/*
 * Tests the yEnc decoder TyDecoder from end to end. Keyword-line parsing and file-name cleaning
 * are called directly. Whole runs go through RunDecoder or through a TyDecoder set up by hand.
 * Each test writes its inputs into a temporary folder, then checks the output files, the recorded
 * events and the thrown EyDecoder texts. Events are strings that begin with their kind ("start",
 * "part", "done", "notice"), and Only keeps the events of one kind. The cases cover multi-part
 * files in any order, missing and damaged parts, write failures, aborts, offsets past 4 GiB, and
 * headers that declare sizes or offsets the data cannot back.
 */
#include "tests/codecs/DecoderRun.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/YEncDamage.h"
#include "tests/support/YEncTestEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>

using namespace decoderrun;
using namespace yenctest;

namespace {

// Gives each test a fresh temporary folder with an "out" subfolder for decoder output, plus
// helpers that write inputs there and read outputs back.
class YDecoder : public ::testing::Test
{
protected:
    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed, so no
    // test sees another test's files.
    QTemporaryDir Temp;
    // Output folder for every run made through Decode; SetUp creates it so the decoder has a place
    // to write.
    QString Out;

    void SetUp() override
    {
        Out = Temp.filePath("out");
        QDir().mkpath(Out);
    }
    // Writes the bytes to a file of that name in the temporary folder and returns its full path,
    // which is the form the decoder's input list takes.
    std::string Input(const QString& name, const std::string& bytes) const
    {
        WriteFile(Temp.filePath(name), bytes);
        return Temp.filePath(name).toStdString();
    }
    // The part files of the data cut into parts of partSize bytes, in part order.
    std::vector<std::string> PartFiles(const std::string& data, const std::string& name,
                                       std::size_t partSize)
    {
        std::vector<std::string> files;
        // Parts are numbered from 1 and named after the file with the part number appended. For
        // example, 250000 bytes in parts of 60000 give five files, multi.bin.1 to multi.bin.5, the
        // last holding 10000 bytes.
        for (int p = 1; p <= PartCount(data.size(), partSize); ++p)
            files.push_back(Input(QString("%1.%2").arg(QString::fromStdString(name)).arg(p),
                                  Part(data, name, p, partSize)));
        return files;
    }
    // Runs with automatic kernel choice into Out; with stopOnDone the run ends once the first file
    // is reported done (see DoneHandlerThatEmptiesTheListStopsTheRun).
    TRecord Decode(const std::vector<std::string>& inputs, bool stopOnDone = false)
    {
        return RunDecoder(inputs, Out, TYencKernel::Auto, stopOnDone, false);
    }
    // An output that does not exist reads as "<missing>", which the stop test relies on.
    std::string Output(const QString& name) const { return ReadFile(Out + "/" + name); }
};

std::vector<std::string> Only(const std::vector<std::string>& events, const std::string& kind)
{
    std::vector<std::string> out;
    for (const std::string& e : events) {
        // rfind from position 0 only tests for a prefix, and the trailing space keeps "part" from
        // matching a longer word such as "partial".
        if (e.rfind(kind + " ", 0) == 0)
            out.push_back(e);
    }
    return out;
}

} // namespace

TEST(YDecoderKeyword, ParsesKeywordLines)
{
    // Expected fields for each line: -1 means the key was absent or did not parse, and kind 0
    // means the line is rejected. The table shows that name= takes the rest of the line without
    // its outer spaces, that hex CRCs parse in either case, and that a size above 2^31 stays
    // 64-bit. On a yend line, bad values and unknown keys such as "Size=7" are skipped one by one,
    // while a ybegin with malformed values, an unknown y keyword or a bare yend is rejected whole.
    const struct {
        const char* line;
        int kind;
        std::int64_t part, total, lineLen, size, begin, end, crc, pcrc;
        const char* name;
    } cases[] = {
        {"ybegin part=1 total=3 line=128 size=300 name= a b.bin ", 1, 1, 3, 128, 300, -1, -1, -1,
         -1, "a b.bin"},
        {"ypart begin=1 end=100", 3, -1, -1, -1, -1, 1, 100, -1, -1, ""},
        {"yend size=100 part=1 pcrc32=DEADBEEF crc32=ffffffff", 2, 1, -1, -1, 100, -1, -1,
         0xffffffffLL, 0xdeadbeefLL, ""},
        {"ybegin line=128 size=3000000000 name=big", 1, -1, -1, 128, 3000000000LL, -1, -1, -1, -1,
         "big"},
        {"yend size=x12 crc32=xyz =5 junk Size=7", 2, -1, -1, -1, -1, -1, -1, -1, -1, ""},
        {"ybegin line=x size=12z", 0, -1, -1, -1, -1, -1, -1, -1, -1, ""},
        {"yfoo size=1", 0, -1, -1, -1, -1, -1, -1, -1, -1, ""},
        {"yend", 0, -1, -1, -1, -1, -1, -1, -1, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const TKeyword k = TyDecoder::ParseKeyword(c.line);
        EXPECT_EQ(k.Kind, c.kind);
        // A rejected line has no fields worth comparing.
        if (c.kind == 0)
            continue;
        EXPECT_EQ(k.Part, c.part);
        EXPECT_EQ(k.Total, c.total);
        EXPECT_EQ(k.Line, c.lineLen);
        EXPECT_EQ(k.Size, c.size);
        EXPECT_EQ(k.Begin, c.begin);
        EXPECT_EQ(k.End, c.end);
        EXPECT_EQ(k.Crc32, c.crc);
        EXPECT_EQ(k.PCrc32, c.pcrc);
        EXPECT_EQ(k.Name, c.name);
    }
    // With a trace callback, a ybegin that carries no valid key reports exactly one message
    // quoting the line.
    std::vector<std::string> traces;
    TyDecoder::ParseKeyword("ybegin junk", [&](const std::string& m) { traces.push_back(m); });
    EXPECT_EQ(traces, std::vector<std::string>{"Invalid ybegin line: ybegin junk"});
}

TEST(YDecoderKeyword, CleanFileNameKeepsOneBareName)
{
    // Forbidden characters, path separators and the outer spaces and CR are dropped rather than
    // replaced.
    EXPECT_EQ(TyDecoder::CleanFileName("  a*b?c:d\\e/f|g<h>i\"j.txt \r"), "abcdefghij.txt");
    // What is left of a path does not become a hidden file.
    EXPECT_EQ(TyDecoder::CleanFileName("../../etc/passwd"), "etcpasswd");
    // Control bytes and a stray 0xFF byte are removed as well.
    EXPECT_EQ(TyDecoder::CleanFileName(std::string("x\x01\x1f\xffy", 5)), "xy");
    const std::string longName = std::string(120, 'n') + ".part01.rar";
    // Past 100 characters the end of the name is kept, so the extension survives: 120 + 11 = 131
    // characters lose their first 31.
    EXPECT_EQ(TyDecoder::CleanFileName(longName), longName.substr(longName.size() - 100));
    // Characters, not bytes: 96 umlauts and ".rar" of a longer UTF-8 name.
    std::string umlauts;
    for (int i = 0; i < 120; ++i)
        umlauts += "\xC3\xBC";
    // 120 two-byte characters plus ".rar" make 124 characters, which shrink to 100 (96 of them
    // plus ".rar") without splitting a two-byte character.
    EXPECT_EQ(TyDecoder::CleanFileName(umlauts + ".rar"), umlauts.substr(0, 96 * 2) + ".rar");
}

TEST_F(YDecoder, SinglePartDecodesExactly)
{
    const std::string data = RandomBytes(50000, 1);
    // Text before the =ybegin line is skipped.
    const TRecord r = Decode({Input("a", "Some text\r\n" + SinglePart(data, "single.bin"))});
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_TRUE(Output("single.bin") == data);
    // A done event carries the name, the declared size and two flags.
    EXPECT_EQ(Only(r.Events, "done"), std::vector<std::string>{"done single.bin 50000 0 1"});
    EXPECT_EQ(r.OutputFileName, (Out + "/single.bin").toStdString());
    EXPECT_FALSE(r.FileCorrupt);
    EXPECT_EQ(r.Values[3], std::int64_t(Crc(data))); // FileCRC32
    EXPECT_EQ(r.Values[5], std::int64_t(Crc(data))); // CalcFileCRC32
}

TEST_F(YDecoder, MultiPartInAnyOrder)
{
    const std::string data = RandomBytes(250000, 2);
    std::vector<std::string> files = PartFiles(data, "multi.bin", 60000);
    // A fixed seed keeps the shuffled order the same from run to run.
    std::mt19937 rng(3);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Removing the output stops the second round from passing on the first round's file.
        QFile::remove(Out + "/multi.bin");
        if (round == 1)
            std::shuffle(files.begin(), files.end(), rng);
        const TRecord r = Decode(files);
        EXPECT_TRUE(Output("multi.bin") == data);
        // Each of the five parts gives one start and one part event, while the file as a whole
        // gives a single done event.
        EXPECT_EQ(Only(r.Events, "start").size(), 5u);
        EXPECT_EQ(Only(r.Events, "part").size(), 5u);
        EXPECT_EQ(Only(r.Events, "done"), std::vector<std::string>{"done multi.bin 250000 0 1"});
    }
}

TEST_F(YDecoder, MissingPartIsReportedIncompleteAtTheFinish)
{
    const std::string data = RandomBytes(200000, 4);
    std::vector<std::string> files = PartFiles(data, "gap.bin", 50000);
    // Drops part 2, the bytes from 50000 to 99999.
    files.erase(files.begin() + 1);
    const TRecord r = Decode(files);
    // Three parts of four cannot hold the declared size, so the parts count as corrupt; each
    // of them still lands at its offset.
    EXPECT_EQ(Only(r.Events, "done"), std::vector<std::string>{"done gap.bin 200000 1 0"});
    const std::string out = Output("gap.bin");
    ASSERT_EQ(out.size(), data.size());
    EXPECT_TRUE(out.substr(0, 50000) == data.substr(0, 50000));
    // The missing range reads back as zeros, since the file still reaches its declared length
    // around the gap.
    EXPECT_EQ(out.substr(50000, 50000), std::string(50000, '\0'));
    EXPECT_TRUE(out.substr(100000) == data.substr(100000));
}

TEST_F(YDecoder, DoneHandlerThatEmptiesTheListStopsTheRun)
{
    const std::string data = RandomBytes(100000, 5);
    std::vector<std::string> files = PartFiles(data, "first.bin", 50000);
    files.push_back(Input("later", SinglePart(RandomBytes(100, 6), "later.bin")));
    // With stopOnDone the input list is emptied once first.bin is done, so the "later" input is
    // never decoded and later.bin is never created.
    const TRecord r = Decode(files, true);
    EXPECT_TRUE(Output("first.bin") == data);
    EXPECT_EQ(Output("later.bin"), "<missing>");
}

TEST_F(YDecoder, BadPartCrcMarksPartAndFileCorrupt)
{
    const std::string data = RandomBytes(100000, 7);
    std::vector<std::string> files = PartFiles(data, "bad.bin", 50000);
    std::string first = ReadFile(QString::fromStdString(files[0]));
    // Overwrites the 8 hex digits after pcrc32= in part 1's =yend line, so only that part's CRC
    // check fails.
    first.replace(first.find("pcrc32=") + 7, 8, "00000000");
    WriteFile(QString::fromStdString(files[0]), first);
    const TRecord r = Decode(files);
    // The last field of a part event is set for part 1 only.
    EXPECT_EQ(Only(r.Events, "part"),
              (std::vector<std::string>{"part bad.bin 1 1", "part bad.bin 2 0"}));
    EXPECT_EQ(Only(r.Events, "done"), std::vector<std::string>{"done bad.bin 100000 1 1"});
    // The data lines themselves were left untouched, so the output is still exact.
    EXPECT_TRUE(Output("bad.bin") == data);
}

TEST_F(YDecoder, MissingEndMarkerIsCorruptWithoutDoneEvent)
{
    const std::string art = SinglePart(RandomBytes(1000, 8), "cut.bin");
    // Cuts the article just before "=yend", keeping every data line.
    const TRecord r = Decode({Input("a", art.substr(0, art.find("=yend")))});
    EXPECT_TRUE(r.FileCorrupt);
    EXPECT_EQ(r.CorruptReason, "Missing end-of-encoded-data marker");
    EXPECT_TRUE(Only(r.Events, "done").empty());
}

TEST_F(YDecoder, InputWithoutYencDataGivesOnlyTheNotice)
{
    const std::string file = Input("plain", "Hello\r\nno data here\r\n");
    const TRecord r = Decode({file});
    EXPECT_EQ(Only(r.Events, "notice"),
              std::vector<std::string>{"notice No yEncoded data found in input file: " + file});
    // An empty input list gives no events at all, not even the notice.
    EXPECT_TRUE(Decode({}).Events.empty());
}

TEST_F(YDecoder, FailuresRaiseTheirTexts)
{
    const std::string missing = Temp.filePath("nothere").toStdString();
    EXPECT_EQ(Decode({missing}).Error, "Input file not found: " + missing);
    // Built by hand rather than through Decode so the test can catch the exception and look at the
    // decoder's state afterwards.
    TyDecoder d;
    d.SetOutputPath(Temp.filePath("no/such/folder").toStdString());
    d.InputFileList() = {Input("a", SinglePart("abc", "x.bin"))};
    try {
        // SetActive(true) runs the whole decode before it returns, and a failure comes out of it
        // as an EyDecoder.
        d.SetActive(true);
        ADD_FAILURE() << "no exception";
    } catch (const EyDecoder& e) {
        EXPECT_EQ(std::string(e.what()), "Could not create output file: " +
                                             Temp.filePath("no/such/folder/x.bin").toStdString());
    }
    // After the failure the decoder no longer counts as active.
    EXPECT_FALSE(d.Active());
    // A name whose place a folder takes.
    ASSERT_TRUE(QDir().mkpath(Out + "/belegt"));
    EXPECT_EQ(Decode({Input("taken", SinglePart("abc", "belegt"))}).Error,
              "Could not create output file: " + (Out + "/belegt").toStdString());
}

TEST_F(YDecoder, FailedWritesRaiseBeforeAnythingIsReportedDone)
{
    // Every write to /dev/full fails. The output is written on a thread of its own, so the
    // failure must still end the run with its text before a file or an input counts as done.
    ASSERT_TRUE(QFile::link("/dev/full", Out + "/full.bin"));
    const std::string data = RandomBytes(150000, 43);
    const std::vector<std::vector<std::string>> runs = {
        {Input("single", SinglePart(data, "full.bin"))}, PartFiles(data, "full.bin", 50000)};
    for (const std::vector<std::string>& inputs : runs) {
        SCOPED_TRACE(inputs.size());
        TyDecoder d;
        d.SetOutputPath(Out.toStdString());
        d.InputFileList() = inputs;
        int done = 0;
        int inputsDone = 0;
        d.OnDoneDecode = [&](TyDecoder&, const std::string&, std::int64_t, bool, bool) { ++done; };
        d.OnInputDone = [&](TyDecoder&, const std::string&) { ++inputsDone; };
        try {
            d.SetActive(true);
            ADD_FAILURE() << "no exception";
        } catch (const EyDecoder& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Could not write output file: " + (Out + "/full.bin").toStdString());
        }
        // Neither handler fired, so nothing was counted as finished before the failure surfaced.
        EXPECT_EQ(done, 0);
        EXPECT_EQ(inputsDone, 0);
        EXPECT_FALSE(d.Active());
    }
}

// An output folder that fills up: the error number comes with the failure, and what the run
// wrote is gone again: a file it made is removed, one that was there is cut back to its length.
TEST_F(YDecoder, FailedWriteLeavesNoCutOutput)
{
    // Asks for a 64 KiB file system at the output folder, too small for the 150000-byte file;
    // where none can be mounted the test is skipped.
    TSmallFileSystem small(Out, 64 * 1024);
    if (!small.Mounted())
        GTEST_SKIP() << "no file system of its own: " << small.Error().toStdString();
    const std::string data = RandomBytes(150000, 7);
    const std::vector<std::string> parts = PartFiles(data, "voll.bin", 50000);
    // In the second case, parts 2 and 3 go onto a file that already holds part 1's 50000 bytes,
    // and after the failure it must hold exactly those bytes again.
    const struct {
        const char* name;
        std::vector<std::string> inputs;
        std::string before; // the output's content before the run ("" : none)
    } cases[] = {
        {"new file", parts, ""},
        {"file of an earlier item", {parts[1], parts[2]}, data.substr(0, 50000)},
    };
    const std::string output = (Out + "/voll.bin").toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(output);
        if (!c.before.empty())
            WriteFile(Out + "/voll.bin", c.before);
        TyDecoder d;
        d.SetOutputPath(Out.toStdString());
        d.InputFileList() = c.inputs;
        try {
            d.SetActive(true);
            ADD_FAILURE() << "no exception";
        } catch (const EyDecoder& e) {
            EXPECT_EQ(std::string(e.what()), "Could not write output file: " + output);
            // The thrown EyDecoder is a TOutputNotWritten, which also carries the system error
            // number.
            const auto* notWritten = dynamic_cast<const TOutputNotWritten*>(&e);
            ASSERT_NE(notWritten, nullptr);
            EXPECT_EQ(notWritten->SystemError(), ENOSPC);
        }
        if (c.before.empty())
            EXPECT_FALSE(std::filesystem::exists(output));
        else
            EXPECT_TRUE(Output("voll.bin") == c.before);
    }
}

TEST_F(YDecoder, AbortFromProgressEndsWithoutDoneEvents)
{
    TyDecoder d;
    d.SetOutputPath(Out.toStdString());
    d.InputFileList() = PartFiles(RandomBytes(100000, 9), "ab.bin", 50000);
    int done = 0;
    d.OnDoneDecode = [&](TyDecoder&, const std::string&, std::int64_t, bool, bool) { ++done; };
    // The progress handler asks for an abort on its first call, so the run ends with no done event
    // and no exception; SetActive is not wrapped in try.
    d.OnProgress = [](TyDecoder&, int, bool& abort) { abort = true; };
    d.SetActive(true);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(d.Active());
}

TEST_F(YDecoder, ShorterNewFileLosesTheOldTail)
{
    // A 5000-byte file of 'o' sits where a 1000-byte output will go; the equality check shows it
    // was cut back to 1000 bytes.
    WriteFile(Out + "/same.bin", std::string(5000, 'o'));
    const std::string data = RandomBytes(1000, 10);
    Decode({Input("a", SinglePart(data, "same.bin"))});
    EXPECT_TRUE(Output("same.bin") == data);

    // The same with 500000 old bytes under a file of 100000 bytes decoded from four parts.
    WriteFile(Out + "/parts.bin", std::string(500000, 'o'));
    const std::string multi = RandomBytes(100000, 11);
    Decode(PartFiles(multi, "parts.bin", 30000));
    EXPECT_TRUE(Output("parts.bin") == multi);
}

TEST_F(YDecoder, PartsFromSeveralRunsLandAtTheirOffsets)
{
    // Each run may place its parts up to the file's length before it plus its own input.
    const std::string data = RandomBytes(90000, 12);
    const std::vector<std::string> files = PartFiles(data, "split.bin", 30000);
    // The first run writes part 1 only; the second adds parts 3 and 2, in that order, on top of
    // it.
    Decode({files[0]});
    Decode({files[2], files[1]});
    EXPECT_TRUE(Output("split.bin") == data);
}

TEST_F(YDecoder, NamesFromHeadersStayInsideTheOutputFolder)
{
    // The name in the header climbs out of the output folder by way of "..".
    Decode({Input("a", SinglePart("abc", "../../escape.bin"))});
    // What is left of the path is no hidden file either.
    EXPECT_EQ(Output("escape.bin"), "abc");
    // Nothing lands in the temporary folder one level above out.
    EXPECT_FALSE(QFile::exists(Temp.filePath("escape.bin")));
}

TEST_F(YDecoder, DecodeToInputFolderWritesBesideTheInput)
{
    QDir().mkpath(Temp.filePath("in"));
    TyDecoder d;
    // No output path is set; with this option the file goes into the folder of the input that
    // holds it.
    d.SetDecodeToInputFolder(true);
    d.InputFileList() = {Input("in/a", SinglePart("xyz", "beside.bin"))};
    d.SetActive(true);
    EXPECT_EQ(ReadFile(Temp.filePath("in/beside.bin")), "xyz");
}

TEST_F(YDecoder, OffsetsPastFourGigabytesAreSixtyFourBit)
{
    // The gaps stay sparse, so nothing near 4 GiB is written. The file stands nearly at its
    // full length already (an earlier run), as no input here could fill it; the last part
    // still pads a little past its end.
    const std::uint64_t size = 4'300'000'000ULL;
    const std::string path = (Out + "/huge.bin").toStdString();
    // Created empty, then grown to 1000 bytes short of 4300000000 without any data being written.
    WriteFile(Out + "/huge.bin", "");
    std::filesystem::resize_file(path, size - 1000);
    const std::string head = RandomBytes(1000, 13);
    const std::string tail = RandomBytes(777, 14);
    const std::uint64_t tailAt = size - tail.size();
    // Part 1 sits at offset 0 and part 3 at size - 777, both of a file declared to be 4300000000
    // bytes; part 2 is never given.
    const std::string p1 = PartAt(head, "huge.bin", 1, 3, 0, size);
    const std::string p3 = PartAt(tail, "huge.bin", 3, 3, tailAt, size);
    // Part 3 is decoded first, so its offset past 2^32 is written before anything else.
    const TRecord r = Decode({Input("p3", p3), Input("p1", p1)});
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(std::filesystem::file_size(path), size);
    std::ifstream in(path, std::ios::binary);
    std::string got(tail.size(), '\0');
    in.seekg(std::streamoff(tailAt));
    in.read(got.data(), std::streamsize(got.size()));
    EXPECT_TRUE(got == tail);
    std::string start(head.size(), '\0');
    in.seekg(0);
    in.read(start.data(), std::streamsize(start.size()));
    EXPECT_TRUE(start == head);
    // Both flags are 0 even though part 2 is missing.
    EXPECT_EQ(Only(r.Events, "done"), std::vector<std::string>{"done huge.bin 4300000000 0 0"});
    EXPECT_EQ(r.Values[6], std::int64_t(head.size())); // PartSize of the last part read
}

TEST_F(YDecoder, HostileSizesAndOffsetsNeverMakeAHugeFile)
{
    // 2^40 bytes, one tebibyte.
    const std::int64_t tib = 1099511627776LL;
    const std::string a = RandomBytes(2000, 21);
    const std::string b = RandomBytes(2000, 22);
    const std::string crcA = " crc32=" + Hex(Crc(a));
    // Builds a single-part article from caller-given =ybegin and =yend key text around the encoded
    // data.
    const auto single = [](const std::string& begin, const std::string& data,
                           const std::string& end) {
        return "=ybegin line=128 " + begin + "\r\n" + EncodeLines(data) + "=yend " + end + "\r\n";
    };
    // The second part of a file of two claims the last byte of a terabyte as its end.
    const std::string farEnd = "=ybegin part=2 total=2 line=128 size=" + std::to_string(tib) +
                               " name=end.bin\r\n=ypart begin=2001 end=" + std::to_string(tib) +
                               "\r\n" + EncodeLines(b) +
                               "=yend size=2000 part=2 pcrc32=" + Hex(Crc(b)) + "\r\n";
    const std::string hole = RandomBytes(60000, 23);
    std::vector<std::string> holeParts;
    std::size_t holeInput = 0;
    // 30 parts of 2000 bytes each, with part 2 left out.
    for (int p = 1; p <= 30; ++p) {
        if (p != 2) {
            holeParts.push_back(Part(hole, "hole.bin", p, 2000));
            holeInput += holeParts.back().size();
        }
    }
    // The 29 articles, headers included, hold at least the 60000 bytes the file declares, so this
    // case keeps its declared size believable.
    ASSERT_GE(holeInput, hole.size()) << "the other parts hold as much as the whole file";
    const std::string few = RandomBytes(6000, 24);

    // Each case names the output file, its exact expected content, its done events and its corrupt
    // reason. In every case the output ends up only as long as the data actually given plus the
    // zero-filled gaps between parts.
    const struct {
        const char* what;
        std::vector<std::string> articles;
        std::string name;
        std::string expected;
        std::vector<std::string> done;
        const char* reason;
    } cases[] = {
        {"single part declaring a terabyte",
         {single("size=" + std::to_string(tib) + " name=tib.bin", a, "size=2000" + crcA)},
         "tib.bin",
         a,
         {"done tib.bin " + std::to_string(tib) + " 1 1"},
         "Invalid file size"},
        {"single part declaring less than its data",
         {single("size=1000 name=less.bin", a, "size=2000" + crcA)},
         "less.bin",
         a,
         {"done less.bin 1000 1 1"},
         "Invalid file size"},
        {"single part whose data falls short of its sizes",
         {single("size=2000 name=short.bin", a.substr(0, 1500), "size=2000" + crcA)},
         "short.bin",
         a.substr(0, 1500),
         {"done short.bin 2000 1 1"},
         "Bad CRC"},
        {"part beginning a terabyte in",
         {PartAt(a, "far.bin", 1, 2, 0, std::uint64_t(tib) + 2000),
          PartAt(b, "far.bin", 2, 2, std::uint64_t(tib), std::uint64_t(tib) + 2000)},
         "far.bin",
         a + b,
         {"done far.bin " + std::to_string(tib + 2000) + " 1 1"},
         "Invalid part length"},
        {"part ending at a terabyte",
         {PartAt(a, "end.bin", 1, 2, 0, std::uint64_t(tib)), farEnd},
         "end.bin",
         a + b,
         {"done end.bin " + std::to_string(tib) + " 1 1"},
         "Invalid part length"},
        {"middle part missing",
         holeParts,
         "hole.bin",
         hole.substr(0, 2000) + std::string(2000, '\0') + hole.substr(4000),
         {"done hole.bin 60000 0 0"},
         ""},
        // Two parts of three cannot hold the whole file: its size is not believed, but the
        // last part's offset is.
        {"most of the file missing",
         {Part(few, "few.bin", 1, 2000), Part(few, "few.bin", 3, 2000)},
         "few.bin",
         few.substr(0, 2000) + std::string(2000, '\0') + few.substr(4000),
         {"done few.bin 6000 1 0"},
         "Invalid part length"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> inputs;
        for (const std::string& article : c.articles)
            inputs.push_back(Input(QString("in%1.%2").arg(n).arg(inputs.size()), article));
        ++n;
        const TRecord r = Decode(inputs);
        EXPECT_TRUE(r.Error.empty()) << r.Error;
        const std::string path = (Out + "/" + QString::fromStdString(c.name)).toStdString();
        // Checked before the file is read: a wrong one may be a terabyte long.
        ASSERT_EQ(std::filesystem::file_size(path), c.expected.size());
        EXPECT_TRUE(Output(QString::fromStdString(c.name)) == c.expected);
        EXPECT_EQ(Only(r.Events, "done"), c.done);
        EXPECT_EQ(r.CorruptReason, c.reason);
    }
}

TEST_F(YDecoder, PartStatisticsCarryFromOneInputFileToTheNext)
{
    // Articles of a multi-part file whose later part lost its =ypart line: the =ybegin line
    // alone does not make it a file of its own.
    const std::string data = RandomBytes(4000, 31);
    const std::string second = data.substr(2000);
    // Part 2's article, with =ybegin part=2 but no =ypart line. withEnd adds its =yend; otherwise
    // only 1900 of its 2000 bytes are given and the article simply stops.
    const auto laterPart = [&](const std::string& name, bool withEnd) {
        std::string article = "=ybegin part=2 total=2 line=128 size=4000 name=" + name + "\r\n";
        if (!withEnd)
            return article + EncodeLines(second.substr(0, 1900));
        return article + EncodeLines(second) + "=yend size=2000 part=2 pcrc32=" + Hex(Crc(second)) +
               "\r\n";
    };
    // In both cases the second article continues carryN.bin rather than opening a new file, so the
    // 4000-byte file gives a single done event; without =yend, part 2 gives no part event.
    const struct {
        const char* what;
        std::string name;
        bool withEnd;
        std::vector<std::string> events;
    } cases[] = {
        {"later part ends with =yend",
         "carry1.bin",
         true,
         {"part carry1.bin 1 0", "part carry1.bin 2 1", "done carry1.bin 4000 1 0"}},
        {"later part cut before =yend",
         "carry2.bin",
         false,
         {"part carry2.bin 1 0", "done carry2.bin 4000 1 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString n = QString::fromStdString(c.name);
        const TRecord r = Decode({Input(n + ".1", Part(data, c.name, 1, 2000)),
                                  Input(n + ".2", laterPart(c.name, c.withEnd))});
        // Part events first, then the done events, compared as one list.
        std::vector<std::string> events = Only(r.Events, "part");
        for (const std::string& e : Only(r.Events, "done"))
            events.push_back(e);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(YDecoder, EachInputFileIsReportedDoneOnceItsDataIsWritten)
{
    // The decode step removes an article's file from this event on, so the event must come
    // after the file's last byte is in the output and never for a file the run did not read.
    const std::string data = RandomBytes(150000, 41);
    std::vector<std::string> files = PartFiles(data, "gone.bin", 50000);
    files.push_back(Input("after", SinglePart(RandomBytes(100, 42), "after.bin")));
    for (const bool stopOnDone : {false, true}) {
        SCOPED_TRACE(stopOnDone ? "stopped by the done handler" : "all inputs");
        TyDecoder d;
        d.SetOutputPath(Out.toStdString());
        d.InputFileList() = files;
        std::vector<std::string> done;
        std::vector<std::int64_t> lengths;
        // Records each finished input and how long gone.bin was at that moment.
        d.OnInputDone = [&](TyDecoder&, const std::string& input) {
            done.push_back(input);
            lengths.push_back(std::int64_t(ReadFile(Out + "/gone.bin").size()));
        };
        // Emptying the input list from the done handler ends the run once gone.bin is done, so the
        // "after" input is neither read nor reported.
        d.OnDoneDecode = [&](TyDecoder& sender, const std::string&, std::int64_t, bool, bool) {
            if (stopOnDone)
                sender.InputFileList().clear();
        };
        d.SetActive(true);
        // Either every input, or every input but the last when the run is stopped.
        const std::vector<std::string> expected(files.begin(), files.end() - (stopOnDone ? 1 : 0));
        EXPECT_EQ(done, expected);
        // The output is written on a thread of its own, so an event may come later than the
        // file's last byte, never earlier.
        EXPECT_GE(lengths[0], 50000);
        EXPECT_GE(lengths[1], 100000);
        // 150000 is the file's final length, so the third part's event can only see that exact
        // size.
        EXPECT_EQ(lengths[2], 150000);
        EXPECT_TRUE(Output("gone.bin") == data);
        QFile::remove(Out + "/gone.bin");
        QFile::remove(Out + "/after.bin");
    }
}

namespace {

// A file's parts as the decoder judged them: "name total=T last=L 1 2 3! ..." (! damaged).
std::string Verdicts(const TyFileResult& r)
{
    // A TotalParts of -1 means the header gave no total, as in single-part articles.
    std::string s = r.Name + " total=" + std::to_string(r.TotalParts) +
                    " last=" + std::to_string(r.LastPartSeen);
    // Each entry pairs a part number with its damaged flag, listed in the order the result stores
    // them.
    for (const auto& [part, damaged] : r.Parts)
        s += " " + std::to_string(part) + (damaged ? "!" : "");
    return s;
}

} // namespace

TEST_F(YDecoder, FileResultsTellWholeMissingAndDamagedParts)
{
    using namespace yencdamage;
    // Five parts of 2,000 bytes each; the fault is in the third article.
    const std::string data = RandomBytes(10000, 41);
    std::vector<std::string> parts;
    // Five parts of 2000 bytes each of set.bin; withThird swaps the third article for a damaged
    // copy.
    for (int p = 1; p <= 5; ++p)
        parts.push_back(Part(data, "set.bin", p, 2000));
    const std::string lone = RandomBytes(3000, 42);
    const std::string single = SinglePart(lone, "lone.bin");
    const auto withThird = [&](const std::string& third) {
        std::vector<std::string> v = parts;
        v[2] = third;
        return v;
    };
    // last is 0 only when part 5's article is missing. A damaged copy of part 3 followed by a
    // whole one leaves part 3 whole, and only the damaged article drops out of the whole inputs. A
    // single-part article has total -1 and counts as part 1.
    const struct {
        const char* what;
        std::vector<std::string> articles;
        std::string verdicts;
        // Articles (by position) whose input counts as whole.
        std::vector<int> wholeInputs;
    } cases[] = {
        {"all parts whole", parts, "set.bin total=5 last=1 1 2 3 4 5", {0, 1, 2, 3, 4}},
        {"a data byte changed",
         withThird(ChangeOneByte(parts[2])),
         "set.bin total=5 last=1 1 2 3! 4 5",
         {0, 1, 3, 4}},
        {"middle lines left out, =yend kept",
         withThird(CutMiddle(parts[2])),
         "set.bin total=5 last=1 1 2 3! 4 5",
         {0, 1, 3, 4}},
        {"=ybegin size= unlike the other parts'",
         withThird(WrongBeginSize(parts[2], 5000)),
         "set.bin total=5 last=1 1 2 3! 4 5",
         {0, 1, 3, 4}},
        {"=yend line gone",
         withThird(WithoutEnd(parts[2])),
         "set.bin total=5 last=1 1 2 3! 4 5",
         {0, 1, 3, 4}},
        {"third article missing",
         {parts[0], parts[1], parts[3], parts[4]},
         "set.bin total=5 last=1 1 2 4 5",
         {0, 1, 2, 3}},
        {"last article missing",
         {parts[0], parts[1], parts[2], parts[3]},
         "set.bin total=5 last=0 1 2 3 4",
         {0, 1, 2, 3}},
        {"damaged copy, then a whole one",
         {parts[0], parts[1], ChangeOneByte(parts[2]), parts[2], parts[3], parts[4]},
         "set.bin total=5 last=1 1 2 3 4 5",
         {0, 1, 3, 4, 5}},
        {"single part whole", {single}, "lone.bin total=-1 last=1 1", {0}},
        {"single part, =ybegin size= larger than its data",
         {WrongBeginSize(single, 100)},
         "lone.bin total=-1 last=1 1!",
         {}},
        {"single part, middle lines left out",
         {CutMiddle(single)},
         "lone.bin total=-1 last=1 1!",
         {}},
        {"single part without =yend", {WithoutEnd(single)}, "lone.bin total=-1 last=1 1!", {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> inputs;
        for (const std::string& article : c.articles)
            inputs.push_back(Input(QString("v%1.%2").arg(n).arg(inputs.size()), article));
        ++n;
        // Each case starts without set.bin from an earlier case.
        QFile::remove(Out + "/set.bin");
        TyDecoder d;
        d.SetOutputPath(Out.toStdString());
        d.InputFileList() = inputs;
        d.SetArticleCount(5);
        ASSERT_NO_THROW(d.SetActive(true));
        // Each case decodes exactly one file, so exactly one result.
        ASSERT_EQ(d.FileResults().size(), 1u);
        EXPECT_EQ(Verdicts(d.FileResults()[0]), c.verdicts);
        std::vector<std::string> whole;
        for (const int k : c.wholeInputs)
            whole.push_back(inputs[std::size_t(k)]);
        // WholeInputs lists, in input order, the paths of the articles that count as whole.
        EXPECT_EQ(d.WholeInputs(), whole);
    }
}
