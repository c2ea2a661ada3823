/*
 * Tests the step that turns an item's cached article bodies into output files in the download
 * folder. Each fixture test fills a temporary cache folder through AddSegment, which appends a
 * segment id to the item and writes its body under CacheFileOf. It then calls DecodeDownloadedItem
 * and checks several results: the item's status, the status changes and progress recorded by
 * TFakeDecodeEvents, the lines caught by TRecordingLogSurface, the output bytes, and which cache
 * files are left. SetUp must point the shared Settings at the temporary folders and renew the
 * run's settings before any decode. The free-standing tests cover encoding detection, group folder
 * choice and the bytes of file names on disk.
 */
#include "engine/DecodeStep.h"
#include "codecs/TUUConverter.h"
#include "codecs/TyDecoder.h"
#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"
#include "engine/EngineRun.h"
#include "engine/IDecodeEvents.h"
#include "tests/support/RecordingLogSurface.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TestFiles.h"
#include "tests/support/YEncDamage.h"
#include "tests/support/YEncTestEncoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>

using testfiles::FilesUnder;
using testfiles::ReadBytes;
using testfiles::WriteBytes;

namespace {

// The main window's decoder handlers, as the transfer tab does them, plus a record.
class TFakeDecodeEvents : public IDecodeEvents
{
public:
    // Each distinct status seen at a repaint, in order; a repeat of the last one is not added
    // again, so many repaints while decoding still leave a single StatusDecoding entry.
    QStringList Statuses;
    int Repaints = 0;
    int StartedParts = 0;
    // Highest progress seen, fed both by yEnc part starts and by the percent reports of the UU and
    // Base64 decoders.
    int MaxProgress = 0;
    // One line per finished file, "name size corrupt complete", with the two flags as 0 or 1.
    std::vector<std::string> Done;

    void RepaintItem(TTransferListeItem& item) override
    {
        ++Repaints;
        // Comparing with the last entry only, not the whole list, keeps the expected lists short,
        // such as {StatusDecoding, StatusSucceeded}.
        if (Statuses.isEmpty() || Statuses.back() != item.Status)
            Statuses << item.Status;
    }
    void yDecoderDLStartPart(TTransferListeItem& item, const std::string&, std::int64_t) override
    {
        ++StartedParts;
        // Each started part raises the item's progress by one, so MaxProgress ends as the number
        // of yEnc parts decoded, for example 4 for a four-part file.
        ++item.Progress;
        MaxProgress = std::max(MaxProgress, item.Progress.load());
        RepaintItem(item);
    }
    void yDecoderDLDoneDecode(TTransferListeItem& item, const std::string& filename,
                              std::int64_t filesize, bool corrupt, bool complete) override
    {
        // std::to_string of a bool gives 0 or 1, which yields lines such as "film.mkv 400000 0 1".
        Done.push_back(filename + " " + std::to_string(filesize) + " " + std::to_string(corrupt) +
                       " " + std::to_string(complete));
        // Progress goes back to 0 at the end of a file; the tests check Item.Progress is 0 after
        // the decode.
        item.Progress = 0;
    }
    void QuvelUUEProgress(TTransferListeItem& item, int percent) override
    {
        // Text decoders report a percentage; the tests expect it to reach 100.
        item.Progress = percent;
        MaxProgress = std::max(MaxProgress, percent);
    }
};

QByteArray Bytes(const std::string& s)
{
    // The explicit length keeps embedded zero bytes of random binary data, which a C-string
    // constructor would cut off.
    return QByteArray(s.data(), qsizetype(s.size()));
}

// The run's settings of a run whose cache folder is that one.
TEngineRunSettings WithCache(const QString& cacheFolder)
{
    // Only the cache folder is set; every other field keeps its default.
    TEngineRunSettings s;
    s.Cache = cacheFolder;
    return s;
}

class DecodeStep : public ::testing::Test
{
protected:
    // Temp is declared before Run, and members are initialised in declaration order, so
    // Temp.filePath is usable when Run's cache path is built.
    QTemporaryDir Temp;
    TTransferListeItem Item;
    TEngineRun Run{nullptr, WithCache(Temp.filePath("cache"))};
    TFakeDecodeEvents Events;
    TRecordingLogSurface Log;
    TSettingsGuard KeptSettings;

    void SetUp() override
    {
        // The shared settings must point at the temporary folders before RenewSettings, so the run
        // takes these folders and not the program's real ones.
        Settings.Cache = Temp.filePath("cache");
        Settings.Download = Temp.filePath("download");
        QDir().mkpath(Settings.Cache);
        QDir().mkpath(Settings.Download);
        Run.RenewSettings(RenewedSettingsFromProgram());
        Item.Name = "item";
        Item.Directory = "Sammlung";
        Item.Group1 = "alt.binaries.test";
        Item.Status = StatusStarting;
        // TearDown removes the surface again, so no later log call writes into this fixture's Log
        // after it is destroyed.
        SetLogSurface(&Log);
    }
    void TearDown() override { SetLogSurface(nullptr); }
    // Adds a segment; a null body leaves it without a cache file (the server had no article).
    void AddSegment(const std::string* body)
    {
        // Ids have the form <segN.M@test>: N is the segment's index and M a pseudo-random number,
        // so ids stay distinct after Segments is cleared and refilled.
        const QString id = QString("<seg%1.%2@test>").arg(Item.Segments.size()).arg(NextId());
        Item.Segments.append(id);
        if (body != nullptr)
            WriteBytes(CacheFileOf(Run.RunSettings.Cache, id), Bytes(*body));
    }
    static int NextId()
    {
        // Static with a fixed seed: the sequence continues across calls within a process and
        // repeats from run to run.
        static std::mt19937 rng(1);
        return int(rng() % 100000);
    }
    // The expected output path is the download folder, then the item's Directory "Sammlung" set in
    // SetUp, then the file name.
    QString OutputOf(const QString& name) const { return Settings.Download + "/Sammlung/" + name; }
    // Only plain files are listed, so a folder standing in a cache file's place is not counted.
    QStringList CacheFiles() const { return QDir(Settings.Cache).entryList(QDir::Files); }
    void Decode() { DecodeDownloadedItem(Run, Item, Events); }
};

std::vector<std::string> YencParts(const std::string& data, std::size_t partSize)
{
    std::vector<std::string> parts;
    // PartCount gives the number of parts of partSize bytes; for example, 400000 bytes cut at
    // 100000 give four articles of "film.mkv".
    for (int p = 1; p <= yenctest::PartCount(data.size(), partSize); ++p)
        parts.push_back(yenctest::Part(data, "film.mkv", p, partSize));
    return parts;
}

// Own UU or Base64 text of the data, cut into bodies of about lines lines each.
std::vector<std::string> TextBodies(TAlgorithm encoder, const std::string& data, int lines)
{
    TUUConverter c;
    c.Algorithm = encoder;
    std::string text = c.Encode(data, "archiv.zip");
    // Posting programs write the mode with three digits, as the encoding detection expects.
    if (text.rfind("begin 0644", 0) == 0)
        text.replace(0, 10, "begin 644");
    // Starts with one empty body so the first lines have a body to go into.
    std::vector<std::string> bodies(1);
    int count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t nl = text.find('\n', at);
        bodies.back() += text.substr(at, nl + 1 - at);
        at = nl + 1;
        // A new body starts after every lines-th line, but not after the text's last line, so no
        // empty body trails the list.
        if (++count % lines == 0 && at < text.size())
            bodies.emplace_back();
    }
    return bodies;
}

} // namespace

// Detection looks past leading text. The first case has a yEnc header before a UU header and
// expects yEnc. Mode 600, an upper-case BEGIN and "=yBegin" are not recognised, and an empty text
// gives EncodingNone.
TEST(DecodeStepDetect, FindsTheEncodingAnywhere)
{
    const struct {
        const char* text;
        int kind;
    } cases[] = {
        {"x\r\n=ybegin line=128 size=1 name=a\r\nbegin 644 a", EncodingYEnc},
        {"text begin 664 a", EncodingUU},
        {"begin 666 a", EncodingUU},
        {"begin 644", EncodingUU},
        {"begin 600 a", EncodingNone},
        {"BEGIN 644 a", EncodingNone},
        {"=yBegin", EncodingNone},
        {"begin-base64 644 a", EncodingBase64},
        {"", EncodingNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectEncoding(QByteArray(c.text)), c.kind) << c.text;
}

TEST_F(DecodeStep, AppendBodyToFileEndsEveryLineWithCrLf)
{
    const QString file = Temp.filePath("join");
    // A lone CR, a lone LF and CRLF all become CRLF. A body's last line gets CRLF even without a
    // line break, so "d" and "e" do not run together. An empty body adds nothing.
    AppendBodyToFile("a\rb\nc\r\nd", file);
    AppendBodyToFile("e\r\n\r\nf\n", file);
    AppendBodyToFile("", file);
    EXPECT_EQ(ReadBytes(file), QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n\r\nf\r\n"));
    // A path whose folder does not exist makes the append throw std::runtime_error.
    EXPECT_THROW(AppendBodyToFile("x", Temp.filePath("no/such/join")), std::runtime_error);
}

TEST_F(DecodeStep, MultiPartYencInOrderAndShuffled)
{
    const std::string data = yenctest::RandomBytes(400000, 1);
    // The fixture is shared between both passes, so segments, events and the output are reset
    // first.
    for (const bool shuffled : {false, true}) {
        SCOPED_TRACE(shuffled);
        Item.Segments.clear();
        Events = TFakeDecodeEvents();
        QFile::remove(OutputOf("film.mkv"));
        std::vector<std::string> parts = YencParts(data, 100000);
        if (shuffled)
            std::shuffle(parts.begin(), parts.end(), std::mt19937(7));
        // A text-only article with no encoded data comes first. ProgressMax then counts all five
        // segments, while StartedParts and MaxProgress count only the four yEnc parts.
        const std::string noise = "Nur Text, keine Daten.\r\n";
        AddSegment(&noise);
        for (const std::string& p : parts)
            AddSegment(&p);
        Decode();
        EXPECT_EQ(Item.Status, StatusSucceeded);
        EXPECT_EQ(Events.Statuses, QStringList({StatusDecoding, StatusSucceeded}));
        EXPECT_TRUE(ReadBytes(OutputOf("film.mkv")) == Bytes(data));
        // A whole file leaves no cache file behind.
        EXPECT_TRUE(CacheFiles().isEmpty());
        EXPECT_EQ(Item.ProgressMax, 5);
        EXPECT_EQ(Events.StartedParts, 4);
        EXPECT_EQ(Events.MaxProgress, 4);
        EXPECT_EQ(Item.Progress, 0);
        // The run's decoder pointer is back to null once the step ends.
        EXPECT_EQ(Run.yDecoderDL, nullptr);
        EXPECT_EQ(Events.Done, std::vector<std::string>{"film.mkv 400000 0 1"});
        EXPECT_TRUE(Log.Logged("Datei erfolgreich Decodiert..."));
    }
}

// Once the item's file is whole the decoder stops after the input in work: a part of another
// file behind it in the item is not decoded.
TEST_F(DecodeStep, DecoderStopsOnceTheItemsFileIsWhole)
{
    const std::string data = yenctest::RandomBytes(200000, 8);
    // The last segment is a single-part article of a separate file, placed behind the two parts of
    // film.mkv.
    const std::string other = yenctest::SinglePart(yenctest::RandomBytes(1000, 9), "other.bin");
    for (const std::string& p : YencParts(data, 100000))
        AddSegment(&p);
    AddSegment(&other);
    Decode();
    EXPECT_EQ(Item.Status, StatusSucceeded);
    EXPECT_TRUE(ReadBytes(OutputOf("film.mkv")) == Bytes(data));
    EXPECT_FALSE(QFile::exists(OutputOf("other.bin")));
    EXPECT_EQ(Events.Done, std::vector<std::string>{"film.mkv 200000 0 1"});
}

TEST_F(DecodeStep, CacheEntriesCountAsAFileTestCountsThem)
{
    // A name beyond ASCII, yEnc that begins only after 64 KiB of text, a link to a file outside
    // the cache folder and a folder in the place of a cache file: the first three are inputs,
    // the folder is not.
    const std::string data = yenctest::RandomBytes(300000, 3);
    const std::vector<std::string> parts = YencParts(data, 100000);
    const QString first = QString::fromUtf8("<grüße€.seg0@test>");
    Item.Segments.append(first);
    // 70000 'x' bytes before the yEnc header put its start beyond 64 KiB (65536 bytes), so
    // detection must read further than that.
    WriteBytes(CacheFileOf(Run.RunSettings.Cache, first),
               Bytes(std::string(70000, 'x') + "\r\n" + parts[0]));
    const QString linked = "<seg1.link@test>";
    Item.Segments.append(linked);
    const QString target = Temp.filePath("elsewhere.txt");
    WriteBytes(target, Bytes(parts[1]));
    // ASSERT stops the test where the platform cannot make the link.
    ASSERT_TRUE(QFile::link(target, CacheFileOf(Run.RunSettings.Cache, linked)));
    AddSegment(&parts[2]);
    const QString folder = "<seg3.folder@test>";
    Item.Segments.append(folder);
    // mkpath makes a folder at the cache file's path, so that segment has a folder instead of an
    // input.
    ASSERT_TRUE(QDir().mkpath(CacheFileOf(Run.RunSettings.Cache, folder)));
    Decode();
    EXPECT_EQ(Item.Status, StatusSucceeded);
    EXPECT_TRUE(ReadBytes(OutputOf("film.mkv")) == Bytes(data));
    // Three inputs were counted; the folder was not.
    EXPECT_EQ(Item.ProgressMax, 3);
}

TEST_F(DecodeStep, YencWithAMissingArticleIsIncompleteAndKeepsItsHole)
{
    const std::string data = yenctest::RandomBytes(300000, 2);
    const std::vector<std::string> parts = YencParts(data, 100000);
    AddSegment(&parts[0]);
    // The middle segment has no cache file, so bytes 100000 to 199999 of the output must stay
    // zero.
    AddSegment(nullptr);
    AddSegment(&parts[2]);
    Decode();
    EXPECT_EQ(Item.Status, StatusIncomplete);
    const QByteArray out = ReadBytes(OutputOf("film.mkv"));
    ASSERT_EQ(out.size(), qsizetype(data.size()));
    EXPECT_TRUE(out.left(100000) == Bytes(data.substr(0, 100000)));
    EXPECT_TRUE(out.mid(100000, 100000) == QByteArray(100000, '\0'));
    EXPECT_TRUE(out.mid(200000) == Bytes(data.substr(200000)));
    // The missing article still counts for the room of its part: incomplete, not corrupt.
    EXPECT_EQ(Events.Done, std::vector<std::string>{"film.mkv 300000 0 0"});
    // The log names the missing part by its number, counting from 1.
    EXPECT_TRUE(Log.Logged("Datei film.mkv unvollständig: 1 von 3 Teilen fehlt (Teil 2)"));
    EXPECT_FALSE(Log.Logged("Datei erfolgreich Decodiert..."));
    // The whole parts stay in the cache: a new start fetches only the missing article.
    EXPECT_EQ(CacheFiles().size(), 2);
}

TEST_F(DecodeStep, PartsAfterMissingArticlesLandAtTheirOffsets)
{
    // Five parts, the last one shorter, as posters cut a file.
    const std::size_t partSize = 50000;
    const std::string data = yenctest::RandomBytes(4 * partSize + 30000, 11);
    const std::vector<std::string> parts = YencParts(data, partSize);
    ASSERT_EQ(parts.size(), 5u);
    const struct {
        const char* what;
        std::vector<int> present; // part numbers in the item's segment order
        std::size_t length;
    } cases[] = {
        {"part 1 missing", {2, 3, 4, 5}, data.size()},
        {"part 3 missing", {1, 2, 4, 5}, data.size()},
        {"parts 1 and 2 missing", {3, 4, 5}, data.size()},
        {"part 1 missing, reverse order", {5, 4, 3, 2}, data.size()},
        {"part 3 missing, reverse order", {5, 4, 2, 1}, data.size()},
        {"parts 1 and 2 missing, reverse order", {5, 4, 3}, data.size()},
        {"last part missing", {1, 2, 3, 4}, 4 * partSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Item.Segments.clear();
        Events = TFakeDecodeEvents();
        QFile::remove(OutputOf("film.mkv"));
        // A zero-filled buffer of the expected length; each present part is copied in at (p - 1) *
        // partSize.
        std::string expected(c.length, '\0');
        for (int p = 1; p <= 5; ++p) {
            // Missing segments are added first, so in every case the absent articles come ahead of
            // the present ones in the segment list.
            if (std::find(c.present.begin(), c.present.end(), p) == c.present.end())
                AddSegment(nullptr);
        }
        for (const int p : c.present) {
            AddSegment(&parts[std::size_t(p - 1)]);
            const std::size_t at = std::size_t(p - 1) * partSize;
            // The count is cut to what remains. For part 5, at = 200000, so min(50000, 30000)
            // replaces 30000 bytes. In "last part missing" the output is 200000 bytes, because
            // nothing lies beyond part 4.
            expected.replace(at, std::min(partSize, data.size() - at), data, at, partSize);
        }
        Decode();
        EXPECT_EQ(Item.Status, StatusIncomplete);
        const QByteArray out = ReadBytes(OutputOf("film.mkv"));
        ASSERT_EQ(out.size(), qsizetype(c.length));
        EXPECT_TRUE(out == Bytes(expected));
        // Done reports the header's total of 230000 in every case, even when the file on disk is
        // shorter.
        EXPECT_EQ(Events.Done, std::vector<std::string>{"film.mkv 230000 0 0"});
    }
}

TEST_F(DecodeStep, ShortLastPartAfterAMissingFirstLandsAtItsOffset)
{
    // Two articles of 640,000 and 5,120 bytes; only the short last one arrived. The header's
    // size and the NZB's bytes agree on the file's length, so the part keeps its offset.
    const std::string data = yenctest::RandomBytes(645120, 14);
    // 645120 bytes at 640000 per part give two parts; the second carries the last 5120 bytes.
    const std::vector<std::string> parts = YencParts(data, 640000);
    ASSERT_EQ(parts.size(), 2u);
    // The item size is the two articles' summed length, written with German digit grouping.
    Item.Size = QLocale(QLocale::German).toString(qint64(parts[0].size() + parts[1].size()));
    AddSegment(nullptr);
    AddSegment(&parts[1]);
    Decode();
    EXPECT_EQ(Item.Status, StatusIncomplete);
    const QString out = OutputOf("film.mkv");
    ASSERT_EQ(QFileInfo(out).size(), qint64(data.size()));
    const QByteArray bytes = ReadBytes(out);
    EXPECT_TRUE(bytes.left(640000) == QByteArray(640000, '\0'));
    EXPECT_TRUE(bytes.mid(640000) == Bytes(data.substr(640000)));
    EXPECT_EQ(Events.Done, std::vector<std::string>{"film.mkv 645120 0 0"});
}

TEST_F(DecodeStep, MissingArticlesMakeNoRoomForAHostileOffset)
{
    // However many articles are missing, a part claiming to begin a terabyte in only gets the
    // room of the articles the item lists.
    const std::uint64_t tib = 1099511627776ULL;
    const std::string a = yenctest::RandomBytes(2000, 12);
    const std::string b = yenctest::RandomBytes(2000, 13);
    // Both parts name a file of one tebibyte plus 2000 bytes: the first puts its 2000 bytes at
    // offset 0, the far one at the tebibyte.
    const std::string first = yenctest::PartAt(a, "far.bin", 1, 9, 0, tib + 2000);
    const std::string far = yenctest::PartAt(b, "far.bin", 9, 9, tib, tib + 2000);
    // The NZB's bytes are those of the articles: they do not agree with a terabyte.
    Item.Size = QString::number(9 * first.size());
    AddSegment(&first);
    for (int i = 0; i < 7; ++i)
        AddSegment(nullptr);
    AddSegment(&far);
    Decode();
    const QString out = OutputOf("far.bin");
    // Checked before the file is read: a wrong one may be a terabyte long.
    ASSERT_EQ(QFileInfo(out).size(), 4000);
    EXPECT_TRUE(ReadBytes(out) == Bytes(a + b));
    // Done still reports the header's size, with corrupt set and complete not set.
    EXPECT_EQ(Events.Done,
              std::vector<std::string>{"far.bin " + std::to_string(tib + 2000) + " 1 0"});
}

TEST_F(DecodeStep, SinglePartYencWithBadCrcIsIncomplete)
{
    const std::string data = yenctest::RandomBytes(5000, 3);
    std::string article = yenctest::SinglePart(data, "bild.jpg");
    // The value after the last "crc32=" is overwritten with eight zeros, leaving the data itself
    // intact.
    article.replace(article.rfind("crc32=") + 6, 8, "00000000");
    AddSegment(&article);
    Decode();
    EXPECT_EQ(Item.Status, StatusIncomplete);
    EXPECT_TRUE(ReadBytes(OutputOf("bild.jpg")) == Bytes(data));
    // The data is written unchanged, but the file is reported as corrupt while still complete.
    EXPECT_EQ(Events.Done, std::vector<std::string>{"bild.jpg 5000 1 1"});
    EXPECT_TRUE(Log.Logged("Datei bild.jpg unvollständig: 1 von 1 Teilen beschädigt (Teil 1)"));
}

TEST_F(DecodeStep, UUAndBase64BodiesAreJoinedAndConverted)
{
    const std::string data = yenctest::RandomBytes(20000, 4);
    const struct {
        TAlgorithm encoder;
        const char* what;
    } kinds[] = {{TAlgorithm::uuencode, "uu"}, {TAlgorithm::base64encode, "base64"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.what);
        Item.Segments.clear();
        Events = TFakeDecodeEvents();
        QFile::remove(OutputOf("archiv.zip"));
        // A stale join file from an interrupted step must not reach the output.
        WriteBytes(Settings.Cache + "/" + JoinFileName,
                   "begin 644 alt.bin\r\nM" + QByteArray(60, 'A') + "\r\n");
        // At 100 lines a body, the ASSERT below makes sure at least three articles are joined.
        const std::vector<std::string> bodies = TextBodies(k.encoder, data, 100);
        for (const std::string& b : bodies)
            AddSegment(&b);
        ASSERT_GE(bodies.size(), 3u);
        Decode();
        EXPECT_EQ(Item.Status, StatusSucceeded);
        EXPECT_TRUE(ReadBytes(OutputOf("archiv.zip")) == Bytes(data));
        EXPECT_FALSE(QFile::exists(OutputOf("alt.bin")));
        EXPECT_TRUE(CacheFiles().isEmpty()) << CacheFiles().join(",").toStdString();
        // For text encodings, ProgressMax is a percentage scale rather than a count of segments.
        EXPECT_EQ(Item.ProgressMax, 100);
        EXPECT_EQ(Events.MaxProgress, 100);
        EXPECT_EQ(Item.Progress, 0);
    }
}

TEST_F(DecodeStep, UnrecognisedItemKeepsItsCacheFiles)
{
    // "begin 600" is not a recognised mode, so none of the articles gives an encoding.
    const std::string text = "Hallo\r\nbegin 600 nichts\r\n";
    AddSegment(&text);
    AddSegment(nullptr);
    AddSegment(&text);
    Decode();
    EXPECT_EQ(Item.Status, StatusDecodeFailed);
    EXPECT_EQ(Events.Statuses, QStringList({StatusDecoding, StatusDecodeFailed}));
    EXPECT_TRUE(Log.Logged("Cryptalgorythmus konnte nicht ermittelt werden..."));
    // The two segments with bodies keep their cache files; the middle one never had one.
    EXPECT_EQ(CacheFiles().size(), 2);

    TTransferListeItem empty;
    // AddSegment adds to the fixture's Item, so empty still has no segments, and an item with no
    // segments also fails.
    AddSegment(nullptr);
    DecodeDownloadedItem(Run, empty, Events);
    EXPECT_EQ(empty.Status, StatusDecodeFailed);
}

TEST_F(DecodeStep, DecoderFailuresFailTheItemAndKeepTheCache)
{
    const struct {
        std::string body;
        QString text;
    } cases[] = {
        // An output name whose place a folder takes.
        {yenctest::SinglePart("abc", "belegt"),
         "Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! "
         "Fehlermeldung : Could not create output file: "},
        // No name in the header: the output would be the folder itself.
        {"begin 644 \r\n#0V%T\r\nend\r\n",
         "Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden ! "
         "Fehlermeldung : "},
        {"begin-base64 644 \r\nQUJD\r\nend\r\n",
         "Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden ! "
         "Fehlermeldung : "},
    };
    // Made once before the loop; only the yEnc case writes to the name "belegt".
    ASSERT_TRUE(QDir().mkpath(OutputOf("belegt")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Item.Segments.clear();
        AddSegment(&c.body);
        Decode();
        EXPECT_EQ(Item.Status, StatusDecodeFailed);
        EXPECT_TRUE(Log.Memos[MainLogChannel].join("\n").contains(c.text));
        // Each failing case keeps the cache file of the segment it just added.
        EXPECT_TRUE(QFileInfo::exists(CacheFileOf(Run.RunSettings.Cache, Item.Segments.last())))
            << "nothing downloaded goes before it is a whole output file";
    }
}

// A download folder without room for the whole output: the cut output goes, the cache files
// stay and the item waits again; with room, the same cache files decode to the whole file.
TEST_F(DecodeStep, OutputThatDoesNotFitWaitsWithItsCacheForALaterStart)
{
    // A 64 KiB file system over the download folder cannot hold the 300000-byte output; without a
    // mount of its own the test is skipped.
    TSmallFileSystem small(Settings.Download, 64 * 1024);
    if (!small.Mounted())
        GTEST_SKIP() << "no file system of its own: " << small.Error().toStdString();
    const std::string data = yenctest::RandomBytes(300000, 9);
    const struct {
        std::vector<std::string> bodies;
        QString name;
        QString text;
    } cases[] = {
        {YencParts(data, 100000), "film.mkv",
         "Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! "
         "Fehlermeldung : Could not write output file: "},
        {TextBodies(TAlgorithm::uuencode, data, 2000), "archiv.zip",
         "Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden ! "
         "Fehlermeldung : Write error on file "},
        {TextBodies(TAlgorithm::base64encode, data, 2000), "archiv.zip",
         "Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden ! "
         "Fehlermeldung : Write error on file "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Item.Segments.clear();
        // The previous pass left the item succeeded, so its status is reset.
        Item.Status = StatusStarting;
        Log.Memos.clear();
        for (const std::string& body : c.bodies)
            AddSegment(&body);
        const QStringList cached = CacheFiles();
        ASSERT_EQ(cached.size(), qsizetype(c.bodies.size()));

        // The outcome carries the reason: the output was not written, with ENOSPC as the system
        // error, and the item goes back to waiting.
        TDecodeOutcome outcome = DecodeDownloadedItem(Run, Item, Events);
        EXPECT_TRUE(outcome.OutputNotWritten);
        EXPECT_EQ(outcome.SystemError, ENOSPC);
        EXPECT_EQ(Item.Status, StatusWaiting);
        const QString log = Log.Memos[MainLogChannel].join("\n");
        EXPECT_TRUE(log.contains(c.text)) << log.toStdString();
        // The log line also holds the system's text for ENOSPC.
        EXPECT_TRUE(log.contains(QStringLiteral("Ursache: ") + qt_error_string(ENOSPC)));
        EXPECT_FALSE(log.contains("Datei erfolgreich Decodiert..."));
        // The partly written output is gone from the download folder.
        EXPECT_TRUE(FilesUnder(Settings.Download).isEmpty())
            << FilesUnder(Settings.Download).join(",").toStdString();
        EXPECT_EQ(CacheFiles(), cached);

        // Grown to 1 MiB, the same cache files decode to the whole file and are then removed.
        ASSERT_TRUE(small.Resize(1024 * 1024));
        outcome = DecodeDownloadedItem(Run, Item, Events);
        EXPECT_FALSE(outcome.OutputNotWritten);
        EXPECT_EQ(Item.Status, StatusSucceeded);
        EXPECT_TRUE(ReadBytes(OutputOf(c.name)) == Bytes(data));
        EXPECT_TRUE(CacheFiles().isEmpty());
        QDir(Settings.Download + "/Sammlung").removeRecursively();
        // Cleaned up and shrunk back, so the next case starts again without room.
        ASSERT_TRUE(small.Resize(64 * 1024));
    }
}

// The join file of a UU item does not fit beside its cache files: it goes again, every cache
// file stays, and the failure carries the error number for the run.
TEST_F(DecodeStep, JoinFileThatDoesNotFitKeepsTheCache)
{
    const std::vector<std::string> bodies =
        TextBodies(TAlgorithm::uuencode, yenctest::RandomBytes(300000, 4), 1000);
    // Room is the bodies' total size plus 4096 bytes of slack per file, plus 64 KiB. That holds
    // the cache files but not a join file copying all of them.
    std::size_t bytes = 0;
    for (const std::string& b : bodies)
        bytes += b.size() + 4096;
    TSmallFileSystem small(Settings.Cache, qint64(bytes) + 64 * 1024);
    if (!small.Mounted())
        GTEST_SKIP() << "no file system of its own: " << small.Error().toStdString();
    for (const std::string& body : bodies)
        AddSegment(&body);
    const QStringList cached = CacheFiles();
    // Here the failure comes as a TJoinNotWritten exception rather than as a returned outcome; the
    // catch checks its error number and message.
    try {
        Decode();
        ADD_FAILURE() << "no exception";
    } catch (const TJoinNotWritten& e) {
        EXPECT_EQ(e.SystemError(), ENOSPC);
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Write error on file")) << e.what();
    }
    EXPECT_EQ(CacheFiles(), cached);
    // The half-written join file is removed.
    EXPECT_FALSE(QFileInfo::exists(Settings.Cache + "/" + JoinFileName));
    EXPECT_TRUE(FilesUnder(Settings.Download).isEmpty());
}

TEST_F(DecodeStep, TraversalNamesWriteNothingOutsideTheDownloadFolder)
{
    // Directory, group and file name all try to step two folders up.
    Item.Directory = "../../x";
    Item.Group1 = "../../x";
    const std::string article = yenctest::SinglePart("inhalt", "../../y.bin");
    AddSegment(&article);
    Decode();
    EXPECT_EQ(Item.Status, StatusSucceeded);
    QStringList outside;
    QDirIterator it(Temp.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Every path under the temporary folder must be the download folder, lie inside it, or lie
        // in the cache.
        if (path != Settings.Download && !path.startsWith(Settings.Download + "/") &&
            !path.startsWith(Settings.Cache))
            outside << path;
    }
    EXPECT_TRUE(outside.isEmpty()) << outside.join(",").toStdString();
    QDirIterator all(Settings.Download, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                     QDirIterator::Subdirectories);
    QStringList inside;
    while (all.hasNext())
        inside << all.next();
    // What is left of the paths is neither a step out nor a hidden name.
    EXPECT_EQ(ReadBytes(Settings.Download + "/x/y.bin"), QByteArray("inhalt"))
        << inside.join(",").toStdString();
}

TEST_F(DecodeStep, BuildGroupFolderChoosesInsideTheDownloadFolder)
{
    const QString d = Settings.Download;
    // The item's directory is used when it names a folder and is created on the spot.
    EXPECT_EQ(BuildGroupFolder(Settings.Download, "Filme", "alt.bin"), d + "/Filme");
    EXPECT_TRUE(QFileInfo(d + "/Filme").isDir());
    // Surrounding spaces are trimmed.
    EXPECT_EQ(BuildGroupFolder(Settings.Download, " Urlaub 2009 ", "g"), d + "/Urlaub 2009");
    EXPECT_TRUE(QFileInfo(d + "/Urlaub 2009").isDir());
    // An empty directory falls back to the group name.
    EXPECT_EQ(BuildGroupFolder(Settings.Download, "", "alt.bin"), d + "/alt.bin");
    // ".." and "." leave nothing, so the result is the download folder itself.
    EXPECT_EQ(BuildGroupFolder(Settings.Download, "..", "."), d);
    // "/" leaves no name, so the group is used with its separators and control byte removed,
    // giving "abc".
    EXPECT_EQ(BuildGroupFolder(Settings.Download, "/", "a/b\\c\x01"), d + "/abc");
    // A folder that leads out of the download folder is passed over.
    QDir().mkpath(Temp.filePath("elsewhere"));
    QFile::link(Temp.filePath("elsewhere"), d + "/link");
    EXPECT_EQ(BuildGroupFolder(Settings.Download, "link", "grp"), d + "/grp");
    // A name that makes the path longer than 150 characters is cut.
    const QString longName(200, QLatin1Char('n'));
    // The name part is cut to 150 minus the download path's length: with a 40-character path, 110
    // characters of the name are kept.
    EXPECT_EQ(BuildGroupFolder(Settings.Download, longName, "g"),
              d + "/" + longName.left(150 - d.size()));
    // A file where the folder would be is no folder.
    WriteBytes(d + "/busy", "x");
    EXPECT_EQ(BuildGroupFolder(Settings.Download, "busy", "grp"), d + "/grp");
}

TEST_F(DecodeStep, LongDownloadFolderTakesTheOutputItself)
{
    // The download path alone is already over 140 characters long.
    Settings.Download = Temp.filePath(QString(150, QLatin1Char('d')));
    QDir().mkpath(Settings.Download);
    ASSERT_GT(Settings.Download.size(), 140);
    // The download folder itself is returned, and no subfolder is made.
    EXPECT_EQ(BuildGroupFolder(Settings.Download, "Filme", "g"), Settings.Download);
    EXPECT_FALSE(QFileInfo::exists(Settings.Download + "/Filme"));
}

namespace {

// The names in the folder as the file system holds them: bytes, not text.
std::vector<std::string> NamesOnDisk(const QString& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // QFile::encodeName and std::filesystem give the names as raw bytes. The error_code overload
    // turns a missing folder into an empty list instead of an exception.
    for (const auto& entry :
         std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString(), ec))
        names.push_back(entry.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

// One article of the data under the name (raw header bytes) in the encoding.
std::string ArticleNamed(int kind, const std::string& data, const std::string& name)
{
    if (kind == EncodingYEnc)
        return yenctest::SinglePart(data, name);
    TUUConverter c;
    // UU and Base64 go through the same converter; only the algorithm differs.
    c.Algorithm = kind == EncodingUU ? TAlgorithm::uuencode : TAlgorithm::base64encode;
    std::string text = c.Encode(data, name);
    if (kind == EncodingUU)
        text.replace(0, 10, "begin 644");
    return text;
}

} // namespace

TEST_F(DecodeStep, EightBitNamesBecomeUtf8FileNames)
{
    const struct {
        const char* what;
        std::string header;
        std::string onDisk;
    } names[] = {
        {"windows-1252", "M\xFCller.bin", "M\xC3\xBCller.bin"},
        {"utf-8",
         "Gr\xC3\xB6\xC3\x9F"
         "e.bin",
         "Gr\xC3\xB6\xC3\x9F"
         "e.bin"},
        {"ascii", "plain.bin", "plain.bin"},
        {"mixed invalid",
         "Gr\xC3\xB6\xDF"
         "e.bin",
         "Gr\xC3\x83\xC2\xB6\xC3\x9F"
         "e.bin"},
        {"windows-1252 row 0x80", "\x80 \x84x\x93.bin",
         "\xE2\x82\xAC \xE2\x80\x9Ex\xE2\x80\x9C.bin"},
    };
    const struct {
        int kind;
        const char* what;
    } kinds[] = {{EncodingYEnc, "yEnc"}, {EncodingUU, "UU"}, {EncodingBase64, "Base64"}};
    const std::string data = yenctest::RandomBytes(3000, 9);
    const QString folder = Settings.Download + "/Sammlung";
    for (const auto& k : kinds) {
        for (const auto& n : names) {
            SCOPED_TRACE(std::string(k.what) + " " + n.what);
            // The folder is cleared for each case, so exactly one name is expected in it.
            QDir(folder).removeRecursively();
            Item.Segments.clear();
            const std::string article = ArticleNamed(k.kind, data, n.header);
            AddSegment(&article);
            Decode();
            EXPECT_EQ(Item.Status, StatusSucceeded);
            // Compared as bytes: the header's bytes go in as written, and the expected bytes are
            // those on disk.
            EXPECT_EQ(NamesOnDisk(folder), std::vector<std::string>{n.onDisk});
            EXPECT_TRUE(ReadBytes(folder + "/" + QString::fromStdString(n.onDisk)) == Bytes(data));
        }
    }

    // Folder names from the item are text already; on disk they are UTF-8 as well.
    const struct {
        QString directory;
        QString group;
        std::string onDisk;
    } folders[] = {
        {QStringLiteral("Größe €"), QStringLiteral("g"),
         "Gr\xC3\xB6\xC3\x9F"
         "e \xE2\x82\xAC"},
        {QString(), QStringLiteral("alt.binaries.müll"), "alt.binaries.m\xC3\xBCll"},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.onDisk);
        QDir(Settings.Download).removeRecursively();
        QDir().mkpath(Settings.Download);
        Item.Segments.clear();
        Item.Directory = f.directory;
        Item.Group1 = f.group;
        const std::string article = ArticleNamed(EncodingYEnc, data, "M\xFCller.bin");
        AddSegment(&article);
        Decode();
        EXPECT_EQ(NamesOnDisk(Settings.Download), std::vector<std::string>{f.onDisk});
        // Inside the folder the file name is converted as well.
        EXPECT_EQ(NamesOnDisk(Settings.Download + "/" + QString::fromUtf8(f.onDisk.c_str())),
                  std::vector<std::string>{"M\xC3\xBCller.bin"});
    }
}

TEST_F(DecodeStep, FailureTextsShowTheDecodedName)
{
    const struct {
        int kind;
        const char* text;
    } kinds[] = {
        {EncodingYEnc, "Decodieren fehlgeschlagen (YEnc)."},
        {EncodingUU, "Decodieren fehlgeschlagen (UUCode)."},
        {EncodingBase64, "Decodieren fehlgeschlagen (Base64)."},
    };
    // A folder where the file should go: the output cannot be created.
    QDir().mkpath(OutputOf(QStringLiteral("Müller.bin")));
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.text);
        // Cleared per kind, so each encoding's failure text is checked on its own.
        Log.Memos[MainLogChannel].clear();
        Item.Segments.clear();
        const std::string article = ArticleNamed(k.kind, "abc", "M\xFCller.bin");
        AddSegment(&article);
        Decode();
        EXPECT_EQ(Item.Status, StatusDecodeFailed);
        const QString log = Log.Memos[MainLogChannel].join("\n");
        EXPECT_TRUE(log.contains(QString::fromLatin1(k.text))) << log.toStdString();
        // The log shows the full output path with the decoded name.
        EXPECT_TRUE(log.contains(OutputOf(QStringLiteral("Müller.bin")))) << log.toStdString();
    }
}

TEST_F(DecodeStep, NoFolderIsMadeOutsideTheDownloadFolder)
{
    // Anything made relative to the working folder lands here, not in the build tree.
    const QString cwd = Temp.filePath("cwd");
    QDir().mkpath(cwd);
    const QString savedCwd = QDir::currentPath();
    // Relative paths made during the test now land in the temporary cwd folder. The process id
    // makes the names unique when checking the root folder.
    QDir::setCurrent(cwd);
    const QString unique = QStringLiteral("mv-decode-%1").arg(QCoreApplication::applicationPid());
    const QString directory = unique + QStringLiteral("-dir");
    const QString group = unique + QStringLiteral("-grp");
    // Collects whatever was made at "/name" or in cwd and removes it, then recreates an empty cwd
    // so the next check starts clean.
    const auto madeOutside = [&] {
        QStringList made;
        for (const QString& name : {directory, group}) {
            if (QFileInfo::exists(QStringLiteral("/") + name)) {
                made << QStringLiteral("/") + name;
                QDir(QStringLiteral("/") + name).removeRecursively();
            }
        }
        made << QDir(cwd).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QDir(cwd).removeRecursively();
        QDir().mkpath(cwd);
        return made;
    };
    const std::string article = yenctest::SinglePart("inhalt", "datei.bin");
    // Both an empty and an all-blank download setting count as no download folder.
    for (const QString& download : {QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE("\"" + download.toStdString() + "\"");
        Settings.Download = download;
        Run.RenewSettings(RenewedSettingsFromProgram());
        // Without a download folder no group folder is chosen, and nothing is made.
        EXPECT_EQ(BuildGroupFolder(Settings.Download, directory, group), QString());
        EXPECT_EQ(madeOutside(), QStringList());

        Item.Segments.clear();
        Item.Status = StatusStarting;
        Item.Directory = directory;
        Item.Group1 = group;
        AddSegment(&article);
        try {
            // Decode throws instead of returning, with the message asking the user to choose a
            // folder in the settings.
            Decode();
            ADD_FAILURE() << "decoded without a download folder";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Kein Download Verzeichnis gewählt. Bitte unter "
                                     "Einstellungen ein Verzeichnis wählen !"));
        }
        // The article's cache file stays for a later run; the cache is then emptied for the next
        // pass.
        EXPECT_EQ(CacheFiles().size(), 1) << "kept for a later run";
        EXPECT_EQ(madeOutside(), QStringList());
        QDir(Settings.Cache).removeRecursively();
        QDir().mkpath(Settings.Cache);
    }
    // Restores the working folder for the tests that follow.
    QDir::setCurrent(savedCwd);
}

// What the decode tells the user about each file, and what it leaves in the cache: a part the
// decoder found damaged, an article that never came (no cache file: a 430, an article given
// up, a cache write that failed), and whole files as before.
TEST_F(DecodeStep, DamagedAndMissingPartsAreNamedAndTheItemIsIncomplete)
{
    using namespace yencdamage;
    // 100000 bytes at 20000 per part give five parts.
    const std::string data = yenctest::RandomBytes(100000, 31);
    const std::vector<std::string> parts = YencParts(data, 20000);
    ASSERT_EQ(parts.size(), 5u);
    const std::string lone = yenctest::RandomBytes(5000, 32);
    const std::string single = yenctest::SinglePart(lone, "bild.jpg");
    const std::string zip = yenctest::RandomBytes(20000, 33);
    const std::vector<std::string> uu = TextBodies(TAlgorithm::uuencode, zip, 100);
    ASSERT_GE(uu.size(), 3u);
    // The NZB lists the articles as posted: what the item's size says whatever arrived.
    const auto bytes = [](const std::vector<std::string>& articles) {
        std::size_t n = 0;
        for (const std::string& article : articles)
            n += article.size();
        return QString::number(n);
    };
    const QString unvollstaendig =
        "Datei unvollständig Decodiert... Fehlende und beschädigte Teile lassen sich mit "
        "Par-Dateien reparieren.";
    // Articles in segment order; an empty optional is a segment without a cache file.
    using TArticles = std::vector<std::optional<std::string>>;
    const auto withPart = [&](std::size_t index, const std::optional<std::string>& article) {
        // A copy of all five parts with the one at index replaced, either damaged or left without
        // a cache file.
        TArticles v(parts.begin(), parts.end());
        v[index] = article;
        return v;
    };
    const struct {
        const char* what;
        TArticles articles;
        QString status;
        QStringList log;
        // The segments whose cache files are left.
        std::vector<std::size_t> cached;
    } cases[] = {
        {"whole multi-part file",
         TArticles(parts.begin(), parts.end()),
         StatusSucceeded,
         {"Datei erfolgreich Decodiert..."},
         {}},
        {"part CRC wrong (a data byte changed)",
         withPart(2, ChangeOneByte(parts[2])),
         StatusIncomplete,
         {"Datei film.mkv unvollständig: 1 von 5 Teilen beschädigt (Teil 3)", unvollstaendig},
         {0, 1, 3, 4}},
        {"cut part: middle lines missing, =yend kept",
         withPart(2, CutMiddle(parts[2])),
         StatusIncomplete,
         {"Datei film.mkv unvollständig: 1 von 5 Teilen beschädigt (Teil 3)", unvollstaendig},
         {0, 1, 3, 4}},
        {"wrong =ybegin size=",
         withPart(2, WrongBeginSize(parts[2], 40000)),
         StatusIncomplete,
         {"Datei film.mkv unvollständig: 1 von 5 Teilen beschädigt (Teil 3)", unvollstaendig},
         {0, 1, 3, 4}},
        {"no cache file (430, given up, write failed)",
         withPart(2, std::nullopt),
         StatusIncomplete,
         {"Datei film.mkv unvollständig: 1 von 5 Teilen fehlt (Teil 3)", unvollstaendig},
         {0, 1, 3, 4}},
        {"two missing and one damaged",
         {parts[0], std::nullopt, parts[2], ChangeOneByte(parts[3]), std::nullopt},
         StatusIncomplete,
         {"Datei film.mkv unvollständig: 2 von 5 Teilen fehlen (Teile 2, 5), 1 von 5 Teilen "
          "beschädigt (Teil 4)",
          unvollstaendig},
         {0, 2}},
        {"whole single-part file",
         {single},
         StatusSucceeded,
         {"Datei erfolgreich Decodiert..."},
         {}},
        {"single part with a wrong =ybegin size=",
         {WrongBeginSize(single, 700)},
         StatusIncomplete,
         {"Datei bild.jpg unvollständig: 1 von 1 Teilen beschädigt (Teil 1)", unvollstaendig},
         {}},
        {"whole UU file",
         TArticles(uu.begin(), uu.end()),
         StatusSucceeded,
         {"Datei erfolgreich Decodiert..."},
         {}},
        {"UU: a middle article missing",
         [&] {
             TArticles v(uu.begin(), uu.end());
             v[1] = std::nullopt;
             return v;
         }(),
         StatusIncomplete,
         {QString("Datei archiv.zip unvollständig: 1 von %1 Artikeln fehlt").arg(uu.size()),
          unvollstaendig},
         [&] {
             std::vector<std::size_t> v;
             for (std::size_t k = 0; k < uu.size(); ++k)
                 if (k != 1)
                     v.push_back(k);
             return v;
         }()},
        {"UU: the last article missing",
         [&] {
             TArticles v(uu.begin(), uu.end());
             v.back() = std::nullopt;
             return v;
         }(),
         StatusIncomplete,
         {QString("Datei archiv.zip unvollständig: 1 von %1 Artikeln fehlt, das Ende der Daten "
                  "fehlt")
              .arg(uu.size()),
          unvollstaendig},
         [&] {
             std::vector<std::size_t> v;
             for (std::size_t k = 0; k + 1 < uu.size(); ++k)
                 v.push_back(k);
             return v;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Item.Segments.clear();
        Events = TFakeDecodeEvents();
        // Damaged cases leave cache files behind, so the cache is emptied before each case.
        for (const QString& f : CacheFiles())
            QFile::remove(Settings.Cache + "/" + f);
        for (const char* name : {"film.mkv", "bild.jpg", "archiv.zip"})
            QFile::remove(OutputOf(name));
        Log.ClearMemo(MainLogChannel);
        // A UU case is told apart by its first article. Otherwise a single article means the
        // single-part file, and anything else the five-part file.
        const bool isUU = c.articles.front() == uu.front();
        Item.Size = isUU ? bytes(uu) : (c.articles.size() == 1 ? bytes({single}) : bytes(parts));
        for (const std::optional<std::string>& a : c.articles)
            AddSegment(a ? &*a : nullptr);
        Decode();
        EXPECT_EQ(Item.Status, c.status);
        EXPECT_EQ(Events.Statuses, QStringList({StatusDecoding, c.status}));
        EXPECT_EQ(Log.Texts(MainLogChannel), c.log)
            << Log.Texts(MainLogChannel).join("\n").toStdString();
        QStringList cached;
        for (const std::size_t k : c.cached)
            cached << StripInvalidFileChars(Item.Segments[qsizetype(k)]);
        QStringList left = CacheFiles();
        cached.sort();
        left.sort();
        // Sorted on both sides, since the directory's order is not the segment order.
        EXPECT_EQ(left, cached);
    }
}

// The cache files an incomplete item keeps are what a new start of it builds on: only the
// article that was missing is fetched again, and the second decode fills the hole.
TEST_F(DecodeStep, ANewStartOfAnIncompleteItemFillsItsHoles)
{
    // 300000 bytes give three parts; the third has no cache file on the first decode.
    const std::string data = yenctest::RandomBytes(300000, 5);
    const std::vector<std::string> parts = YencParts(data, 100000);
    AddSegment(&parts[0]);
    AddSegment(&parts[1]);
    AddSegment(nullptr);
    Decode();
    ASSERT_EQ(Item.Status, StatusIncomplete);
    ASSERT_EQ(CacheFiles().size(), 2);

    // Writing the missing article under its segment's cache name stands for fetching it again; the
    // status goes back to starting before the second decode.
    WriteBytes(CacheFileOf(Run.RunSettings.Cache, Item.Segments[2]), Bytes(parts[2]));
    Item.Status = StatusStarting;
    Decode();
    EXPECT_EQ(Item.Status, StatusSucceeded);
    EXPECT_TRUE(ReadBytes(OutputOf("film.mkv")) == Bytes(data));
    EXPECT_TRUE(CacheFiles().isEmpty());
}
