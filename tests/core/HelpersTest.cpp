/*
 * Checks the core helpers against tables of inputs and expected outputs, from path and text
 * handling through zlib inflation to the writable-folder probe and its German error texts. Each
 * table loop streams the row's input into the assertion message, so a failing row can be found in
 * the test output. Inflation cases are built by the local Pack helper from known plain text, so
 * every expected result is the exact input that was packed.
 */
#include "core/Helpers.h"
#include "core/FolderWriteCheck.h"
#include "core/TextUtil.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <zlib.h>

namespace {

// Compresses with zlib's one-shot compress into a buffer sized for the worst case, then trims it.
// A failing compress shows up as a test failure instead of being thrown.
QByteArray Pack(const QByteArray& plain)
{
    // compressBound is the largest output compress can produce for this length, so the single call
    // never runs out of room.
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray out(qsizetype(size), '\0');
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(plain.constData()), uLong(plain.size())),
              Z_OK);
    // compress wrote the bytes it actually produced back into size; trimming leaves only the
    // compressed stream.
    out.resize(qsizetype(size));
    return out;
}

} // namespace

TEST(Helpers, StripInvalidFileCharsRemovesExactlyTheTenCharacters)
{
    struct Case {
        QString in, out;
    };
    // The third row holds every character that is removed. The fourth shows that tabs, control
    // characters, other punctuation and non-ASCII letters pass unchanged.
    const Case cases[] = {
        {"<part1of5.abc@news.example>", "part1of5.abc@news.example"},
        {"a:b/c", "abc"},
        {"/\\<>*?\"|:~", ""},
        {"keep\tthis\x01 ;,.#%&äß", "keep\tthis\x01 ;,.#%&äß"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripInvalidFileChars(c.in), c.out) << c.in.toStdString();
}

TEST(Helpers, FolderPartsAndFiles)
{
    // The folder part keeps its trailing separator; a bare name has none, and "/" is its own
    // folder.
    EXPECT_EQ(ExtractFolderPart("/home/u/Download/datei.nzb"), "/home/u/Download/");
    EXPECT_EQ(ExtractFolderPart("datei.nzb"), "");
    EXPECT_EQ(ExtractFolderPart("/"), "/");

    QTemporaryDir dir;
    const QString file = dir.filePath("f.bin");
    testfiles::WriteBytes(file, QByteArray(12345, 'x'));
    EXPECT_EQ(FileSizeOf(file), 12345);
    // A missing file throws instead of returning a size.
    EXPECT_THROW(FileSizeOf(dir.filePath("fehlt")), std::runtime_error);
    EXPECT_TRUE(FolderExists(dir.path()));
    EXPECT_FALSE(FolderExists(file));
    EXPECT_FALSE(FolderExists(dir.filePath("fehlt")));
    EXPECT_FALSE(FolderExists(""));
}

TEST(Helpers, SplitBySeparatorPieces)
{
    struct Case {
        QString text, separator;
        QStringList pieces;
    };
    // An empty piece appears between adjacent separators and before a leading one, but not after a
    // trailing one. So " " gives one empty piece and "" gives none.
    const Case cases[] = {
        {"eins  zwei", " ", {"eins", "", "zwei"}},
        {" eins", " ", {"", "eins"}},
        {"eins ", " ", {"eins"}},
        {"", " ", {}},
        {"a::b::", "::", {"a", "b"}},
        {"ohne", " ", {"ohne"}},
        {" ", " ", {""}},
    };
    for (const Case& c : cases) {
        // The stale entry shows that SplitBySeparator replaces the list instead of appending to
        // it.
        QStringList list = {"vorher"};
        SplitBySeparator(c.text, c.separator, list);
        EXPECT_EQ(list, c.pieces) << "'" << c.text.toStdString() << "'";
    }
}

TEST(Helpers, XmlEscapeEscapesTheAmpersandOnce)
{
    EXPECT_EQ(XmlEscape(R"(Tom & "Jerry" <1> 'x')"), "Tom &amp; &quot;Jerry&quot; &lt;1&gt; 'x'");
    // Text that is already escaped is escaped again, so raw text must be passed exactly once.
    EXPECT_EQ(XmlEscape("&amp;"), "&amp;amp;");
    EXPECT_EQ(XmlEscape(""), "");
}

TEST(Helpers, DaysFromSelection)
{
    struct Case {
        QString text;
        int days;
    };
    // A number followed by "Tag" or "Tage" gives that number. Empty text, a non-number and "1000
    // Tage" all give 140.
    const Case cases[] = {{"300 Tage", 300}, {"14 Tage", 14},   {"7 Tage", 7},      {"1 Tag", 1},
                          {"", 140},         {"abc Tage", 140}, {"1000 Tage", 140}, {"x Tag", 140}};
    for (const Case& c : cases)
        EXPECT_EQ(DaysFromSelection(c.text), c.days) << c.text.toStdString();
}

TEST(Helpers, DecompressString)
{
    QByteArray plain;
    for (int i = 0; i < 20000; ++i)
        plain += "<part" + QByteArray::number(i) + "@news.example>\n";
    const QByteArray packed = Pack(plain);
    EXPECT_EQ(DecompressString(packed), plain);
    // Empty plain text packs to a valid stream that inflates to nothing. An empty input, as two
    // lines below, is no stream and throws.
    EXPECT_EQ(DecompressString(Pack({})), QByteArray());
    EXPECT_THROW(DecompressString(packed.left(packed.size() / 2)), std::runtime_error);
    EXPECT_THROW(DecompressString("kein zlib"), std::runtime_error);
    EXPECT_THROW(DecompressString({}), std::runtime_error);
    QByteArray corrupt = packed;
    // XOR with 0x55 flips four bits of one byte in the middle of the stream.
    corrupt[corrupt.size() / 2] = char(corrupt[corrupt.size() / 2] ^ 0x55);
    EXPECT_THROW(DecompressString(corrupt), std::runtime_error);
}

// A value made to inflate without end (a few KB of zeros that grow a thousandfold) stops at the
// bound; the event loop's pump runs while a long value inflates.
TEST(Helpers, DecompressStringStopsAtItsBoundAndPumpsMeanwhile)
{
    const qsizetype mib = 1024 * 1024;
    const QByteArray plain(3 * mib + 5, '\0');
    const QByteArray packed = Pack(plain);
    // 3 MiB + 5 zero bytes pack to under 8 KiB, so the bound, not the input size, is what limits
    // the output.
    ASSERT_LT(packed.size(), 8 * 1024);
    struct TCase {
        const char* Name;
        qsizetype Max;
        bool Fits;
    };
    // -1 means unbounded. plain.size() fits exactly, and plain.size() - 1 is one byte short, which
    // must throw length_error.
    const TCase cases[] = {
        {"no bound", -1, true},
        {"exactly the bound", plain.size(), true},
        {"one byte over the bound", plain.size() - 1, false},
        {"a bound far below", mib, false},
    };
    for (const TCase& c : cases) {
        int pumps = 0;
        if (c.Fits) {
            EXPECT_EQ(DecompressString(packed, c.Max, [&] { ++pumps; }), plain) << c.Name;
            // 3 MiB + 5 bytes of output pass 1, 2 and 3 MiB; the last 5 bytes reach no further
            // whole mebibyte.
            EXPECT_EQ(pumps, 3) << c.Name; // after each whole mebibyte
        } else {
            EXPECT_THROW(DecompressString(packed, c.Max, [&] { ++pumps; }), std::length_error)
                << c.Name;
            // For a bound of 3 MiB + 4 at most 3 pumps are allowed, and for 1 MiB at most 1, so
            // inflation must have stopped once it passed the bound.
            EXPECT_LE(pumps, int(c.Max / mib)) << c.Name; // stopped at the bound, not after
        }
    }
    // A zero bound still accepts an empty result.
    EXPECT_EQ(DecompressString(Pack({}), 0), QByteArray());
}

TEST(Helpers, StreamContainsTextIsExactAndCaseSensitive)
{
    static const char raw[] = "=ybegin part=1 line=128\r\n\x00\xff"
                              "data";
    // sizeof raw - 1 drops only the final NUL. The embedded NUL stays, where a C-string
    // constructor would cut at it.
    const QByteArray data(raw, sizeof raw - 1);
    EXPECT_TRUE(StreamContainsText(data, "=ybegin"));
    EXPECT_FALSE(StreamContainsText(data, "=YBEGIN"));
    // The explicit length keeps the NUL byte in the searched text.
    EXPECT_TRUE(StreamContainsText(data, QByteArray("\x00\xff", 2)));
    EXPECT_FALSE(StreamContainsText(data, "begin 644"));
    EXPECT_FALSE(StreamContainsText({}, "x"));
}

TEST(TextUtil, StoredNumbersAndAsciiCase)
{
    struct Case {
        QString text;
        int value;
    };
    // Spaces around the number and a leading sign are accepted. Separators, a hex prefix, trailing
    // letters, a lone sign and values past the int range give the default. INT_MIN is written as
    // -2147483647 - 1 because the literal 2147483648 does not fit int.
    const Case cases[] = {{"443", 443},
                          {" 20 ", 20},
                          {"-8", -8},
                          {"+5", 5},
                          {"", 99},
                          {"-", 99},
                          {"1.000", 99},
                          {"1,000", 99},
                          {"0x10", 99},
                          {"12a", 99},
                          {"2147483647", 2147483647},
                          {"2147483648", 99},
                          {"-2147483648", -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(IntOrDefault(c.text, 99), c.value) << c.text.toStdString();
    EXPECT_TRUE(SameTextAscii("Abc.NZB", "aBC.nzb"));
    // Only ASCII letters are compared without case, so Ä and ä differ.
    EXPECT_FALSE(SameTextAscii("Ärger", "ärger"));
    EXPECT_FALSE(SameTextAscii("ab", "abc"));
    // ö and ß stay as they are; only a-z change.
    EXPECT_EQ(UpperAscii("größe.nzb"), "GRößE.NZB");
}

// A folder takes a file or says why not; the probe leaves nothing behind.
TEST(FolderWriteCheck, WritableFoldersPassAndOthersGiveTheirReasonInGerman)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const struct {
        QString Folder;
        bool Writable;
    } cases[] = {
        {root.path(), true},
        {root.filePath(QStringLiteral("fehlt")), false},
        // A pseudo file system refuses even root.
        {QStringLiteral("/proc/self"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        // 0 means a file could be written; any other value is an error code that SystemErrorText
        // turns into a message.
        const int error = FolderWriteError(c.Folder);
        EXPECT_EQ(error == 0, c.Writable) << error;
        if (!c.Writable) {
            EXPECT_FALSE(SystemErrorText(error).isEmpty());
        }
    }
    // Hidden entries are listed too, so a leftover dot-named probe file would also fail this
    // check.
    EXPECT_TRUE(QDir(root.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    EXPECT_EQ(SystemErrorText(EROFS), QStringLiteral("Das Dateisystem ist nur lesbar"));
    EXPECT_EQ(SystemErrorText(EACCES), QStringLiteral("Keine Berechtigung"));
    EXPECT_EQ(SystemErrorText(ENOENT), QStringLiteral("Datei oder Verzeichnis nicht gefunden"));
}
