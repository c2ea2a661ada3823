/*
 * Tests TUUConverter, which encodes and decodes uuencode, xxencode and Base64 text with begin and
 * end lines. It works in memory through Encode and Decode, or between files through SetActive. The
 * in-memory tests check round trips at sizes near group and line boundaries, the exact text the
 * encoder writes, and text from other encoders with fill characters, padding or no trailer. They
 * also check which line counts as the end trailer. The file tests cover where the output goes, how
 * a header's name becomes a bare name, that failures leave no output, and that a killed run's
 * temporary is replaced.
 */
#include "codecs/TUUConverter.h"
#include "codecs/TOutputFileWriter.h"
#include "tests/codecs/DecoderRun.h"
#include "tests/support/YEncTestEncoder.h"

#include <gtest/gtest.h>

using decoderrun::ReadFile;
using decoderrun::WriteFile;

namespace {

// An encoding and its matching decoding, with a name used in the trace.
struct TPair {
    TAlgorithm Encode;
    TAlgorithm Decode;
    const char* Name;
};
const TPair Pairs[] = {
    {TAlgorithm::uuencode, TAlgorithm::uudecode, "uu"},
    {TAlgorithm::xxencode, TAlgorithm::xxdecode, "xx"},
    {TAlgorithm::base64encode, TAlgorithm::base64decode, "base64"},
};

// Decodes text in memory. When name is given, it also returns the file name found in the header,
// which is empty when there is no header.
std::string DecodeText(TAlgorithm algorithm, const std::string& text, std::string* name = nullptr)
{
    TUUConverter c;
    c.Algorithm = algorithm;
    std::string found;
    const std::string out = c.Decode(text, found);
    if (name != nullptr)
        *name = found;
    return out;
}

class UUConverter : public ::testing::Test
{
protected:
    QTemporaryDir Temp;
    std::string Path(const QString& name) const { return Temp.filePath(name).toStdString(); }
};

} // namespace

TEST(UUConverterCodec, OwnEncoderOutputDecodesExactly)
{
    // Sizes 0 to 3 cover a partial and a whole 3-byte group. 44 to 46 and 56 to 58 sit just below,
    // at and above 45 and 57 bytes, where 45 bytes fill one uuencode line as the fixed-format test
    // shows. 114 is twice 57.
    const std::size_t sizes[] = {0, 1, 2, 3, 44, 45, 46, 56, 57, 58, 114, 1000, 100001};
    for (const TPair& p : Pairs) {
        // Both line-end styles are encoded, so the decoder must accept CRLF text as well as LF
        // text.
        for (const TUnixCRLF eol : {TUnixCRLF::CRLF, TUnixCRLF::LF}) {
            for (const std::size_t size : sizes) {
                SCOPED_TRACE(std::string(p.Name) + " " + std::to_string(size));
                const std::string data = yenctest::RandomBytes(size, std::uint32_t(size));
                TUUConverter enc;
                enc.Algorithm = p.Encode;
                enc.UnixCRLF = eol;
                const std::string text = enc.Encode(data, "f.bin");
                std::string name;
                EXPECT_TRUE(DecodeText(p.Decode, text, &name) == data);
                EXPECT_EQ(name, "f.bin");
            }
        }
    }
}

TEST(UUConverterCodec, EncoderWritesTheFixedFormat)
{
    TUUConverter c;
    c.Algorithm = TAlgorithm::uuencode;
    // The first character of a data line gives its byte count, "#" for the 3 bytes of "Cat". 45
    // zero bytes fill one full line of 60 characters, each zero written as a backtick, not a
    // space.
    EXPECT_EQ(c.Encode("Cat", "cat.txt"), "begin 0644 cat.txt\r\n#0V%T\r\nend\r\n");
    EXPECT_EQ(c.Encode(std::string(45, '\0'), "z"),
              "begin 0644 z\r\nM" + std::string(60, '`') + "\r\n`\r\nend\r\n");
    c.Algorithm = TAlgorithm::xxencode;
    c.UnixCRLF = TUnixCRLF::LF;
    // FileMode is written as its decimal digits with a leading 0, so 664 appears as "0664", just
    // as the default gives "0644".
    c.FileMode = 664;
    EXPECT_EQ(c.Encode("", "e"), "begin 0664 e\n+\nend\n");
    c.Algorithm = TAlgorithm::base64encode;
    // With Headers off, only the data line is written, with no begin or end line, and the expected
    // text has no "=" padding.
    c.Headers = false;
    EXPECT_EQ(c.Encode("Hello, World!", "h"), "SGVsbG8sIFdvcmxkIQ\n");
}

TEST(UUConverterCodec, StandardEncoderOutputDecodesExactly)
{
    // Fill characters and a filled last group give no extra bytes.
    const std::string hello = "Hello, World!";
    // The cases mix backtick and space fill, a last line without fill, Base64 with "==" padding
    // and a "====" line, and text with no end line. All must give the same 13 bytes and the same
    // name.
    const struct {
        TAlgorithm algorithm;
        std::string text;
    } cases[] = {
        {TAlgorithm::uudecode, "begin 644 hello.txt\n-2&5L;&\\L(%=O<FQD(0``\n`\nend\n"},
        {TAlgorithm::uudecode, "begin 644 hello.txt\r\n-2&5L;&\\L(%=O<FQD(0  \r\n \r\nend\r\n"},
        {TAlgorithm::uudecode, "begin 644 hello.txt\n-2&5L;&\\L(%=O<FQD(0\nend\n"},
        {TAlgorithm::base64decode, "begin-base64 644 hello.txt\nSGVsbG8sIFdvcmxkIQ==\n====\nend\n"},
        {TAlgorithm::base64decode, "begin-base64 644 hello.txt\r\nSGVsbG8sIFdvcmxkIQ\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string name;
        EXPECT_EQ(DecodeText(c.algorithm, c.text, &name), hello);
        EXPECT_EQ(name, "hello.txt");
    }
}

TEST(UUConverterCodec, EndLineIsEndFollowedOnlyByBlanks)
{
    const struct {
        TAlgorithm algorithm;
        const char* text;
        const char* expected;
        bool endFound;
    } cases[] = {
        // "endA" is Base64 data ("zw@"), not the trailer.
        {TAlgorithm::base64decode, "begin-base64 644 f\nendA\nend\nQUJD\n", "zw@", true},
        {TAlgorithm::uudecode, "begin 644 f\n#0V%T\nend\n#0V%T\n", "Cat", true},
        {TAlgorithm::uudecode, "begin 644 f\r\n#0V%T\r\nend \r\n#0V%T\r\n", "Cat", true},
        {TAlgorithm::uudecode, "begin 644 f\n#0V%T\nend \t \n", "Cat", true},
        {TAlgorithm::base64decode, "begin-base64 644 f\nQ2F0\nend \nQUJD\n", "Cat", true},
        {TAlgorithm::base64decode, "begin-base64 644 f\r\nQ2F0\r\nend\t\r\n", "Cat", true},
        // Anything else after "end" keeps it a data line.
        {TAlgorithm::base64decode, "begin-base64 644 f\nQ2F0\nend AQUJD\nend\n", "Catzw@ABC", true},
        // Data that stops without its trailer (the last article never came) says so.
        {TAlgorithm::uudecode, "begin 644 f\n#0V%T\n", "Cat", false},
        {TAlgorithm::base64decode, "begin-base64 644 f\nQ2F0\nend AQUJD\n", "Catzw@ABC", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TUUConverter converter;
        converter.Algorithm = c.algorithm;
        std::string name;
        // EndLineFound reports whether a trailer line was met, which tells data that stopped early
        // apart from data that ended.
        EXPECT_EQ(converter.Decode(c.text, name), c.expected);
        EXPECT_EQ(converter.EndLineFound(), c.endFound);
    }
}

TEST(UUConverterCodec, HeaderIsALineOfItsOwnAndGivesABareName)
{
    std::string name;
    // The header is found after a line of prose. The quoted name loses its quotes and every folder
    // part, split at both backslash and slash.
    EXPECT_EQ(DecodeText(TAlgorithm::uudecode,
                         "In the beginning was text.\r\nbegin 644 \"C:\\dir\\sub/x.bin\"\r\n"
                         "#0V%T\r\nend\r\n",
                         &name),
              "Cat");
    EXPECT_EQ(name, "x.bin");
    // Without a header nothing is decoded, even though the data line and end line are valid.
    EXPECT_EQ(DecodeText(TAlgorithm::uudecode, "no header here\n#0V%T\nend\n", &name), "");
    EXPECT_EQ(name, "");
}

TEST_F(UUConverter, DecodesAFileIntoTheOutputFolder)
{
    // The header names "../out.bin", yet the file lands inside dir, so a header's name cannot
    // place the file outside the output folder.
    WriteFile(Temp.filePath("in.txt"), "begin 644 ../out.bin\r\n#0V%T\r\nend\r\n");
    TUUConverter c;
    c.Algorithm = TAlgorithm::uudecode;
    c.InputFile = Path("in.txt");
    c.OutputDir = Path("dir");
    QDir().mkpath(Temp.filePath("dir"));
    std::vector<int> progress;
    c.OnProgress = [&](int p) { progress.push_back(p); };
    c.SetActive(true);
    // Active is false again once SetActive(true) returns, so the whole conversion ran inside that
    // call.
    EXPECT_FALSE(c.Active());
    EXPECT_EQ(c.OutputFile, Path("dir/out.bin"));
    EXPECT_EQ(ReadFile(Temp.filePath("dir/out.bin")), "Cat");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    // Progress may repeat a value but never goes back, and it ends at 100.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(UUConverter, EncodesAndCopiesFiles)
{
    const std::string data = yenctest::RandomBytes(5000, 1);
    WriteFile(Temp.filePath("data.bin"), data);
    TUUConverter enc;
    enc.Algorithm = TAlgorithm::base64encode;
    enc.InputFile = Path("data.bin");
    enc.OutputFile = Path("data.b64");
    enc.SetActive(true);
    const std::string text = ReadFile(Temp.filePath("data.b64"));
    EXPECT_EQ(text.rfind("begin-base64 0644 data.bin\r\n", 0), 0u);
    TUUConverter dec;
    dec.Algorithm = TAlgorithm::base64decode;
    dec.InputFile = Path("data.b64");
    // The folder is given with a trailing slash and must still join with the header's name to
    // reach data.bin.
    dec.OutputDir = Temp.path().toStdString() + "/";
    // data.bin is overwritten with other bytes first, so the decode must replace an existing file.
    WriteFile(Temp.filePath("data.bin"), "overwritten");
    dec.SetActive(true);
    EXPECT_TRUE(ReadFile(Temp.filePath("data.bin")) == data);

    // With no Algorithm set, the test expects the input to be copied byte for byte.
    TUUConverter copy;
    copy.InputFile = Path("data.b64");
    copy.OutputFile = Path("copy.b64");
    copy.SetActive(true);
    EXPECT_EQ(ReadFile(Temp.filePath("copy.b64")), text);
}

TEST_F(UUConverter, FailuresLeaveNoOutput)
{
    const auto failure = [](TUUConverter& c) -> std::string {
        try {
            c.SetActive(true);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no failure";
    };
    TUUConverter c;
    c.Algorithm = TAlgorithm::uuencode;
    // The input name is checked before the output name, so each missing setting gives its own
    // message in turn.
    EXPECT_EQ(failure(c), "InputFileName is empty");
    c.InputFile = Path("in.txt");
    EXPECT_EQ(failure(c), "OutputFileName is empty");

    WriteFile(Temp.filePath("in.txt"), "#0V%T\nend\n");
    TUUConverter noHeader;
    noHeader.Algorithm = TAlgorithm::uudecode;
    // With Headers off no name comes from the text, so the output file has to be given directly.
    noHeader.Headers = false;
    noHeader.InputFile = Path("in.txt");
    EXPECT_EQ(failure(noHeader), "OutputFileName is empty");
    noHeader.OutputFile = Path("plain.bin");
    noHeader.SetActive(true);
    EXPECT_EQ(ReadFile(Temp.filePath("plain.bin")), "Cat");

    // Header on but none in the data: the name is only the folder, which cannot be written.
    TUUConverter header;
    header.Algorithm = TAlgorithm::uudecode;
    header.InputFile = Path("in.txt");
    header.OutputDir = Path("out");
    QDir().mkpath(Temp.filePath("out"));
    EXPECT_NE(failure(header), "no failure");
    // The failed run must leave the folder empty, with no temporary either.
    EXPECT_TRUE(QDir(Temp.filePath("out")).isEmpty());

    TUUConverter missing;
    missing.Algorithm = TAlgorithm::uudecode;
    missing.InputFile = Path("nothere");
    missing.OutputDir = Path("out");
    EXPECT_NE(failure(missing), "no failure");
}

// A converter killed before its rename leaves its temporary beside the output; the next decode
// of the same output replaces it and leaves only the whole file.
TEST_F(UUConverter, LeftoverOfAKilledRunIsReplaced)
{
    QDir().mkpath(Temp.filePath("dir"));
    WriteFile(Temp.filePath("in.txt"), "begin 644 out.bin\r\n#0V%T\r\nend\r\n");
    // The leftover of 3000 bytes is far larger than the result, so an exact "Cat" below shows none
    // of it was kept.
    const std::string temp = TOutputFileWriter::TemporaryNameOf(Path("dir/out.bin"));
    WriteFile(QString::fromStdString(temp), std::string(3000, 'c'));
    TUUConverter c;
    c.Algorithm = TAlgorithm::uudecode;
    c.InputFile = Path("in.txt");
    c.OutputDir = Path("dir");
    c.SetActive(true);
    EXPECT_EQ(ReadFile(Temp.filePath("dir/out.bin")), "Cat");
    // Hidden is included so that a leftover temporary, whose name starts with a dot, would be
    // listed.
    EXPECT_EQ(QDir(Temp.filePath("dir")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"out.bin"});
}
