// Names from posts and NZB files as the decode step makes them into local names: every file is
// written whole under a name the file system takes, with its extension, never hidden and never
// shown in another order than it is; a name the folder still refuses fails that file alone. And
// the item's byte total read back in whatever form an older list stored it.
#include "codecs/TUUConverter.h"
#include "codecs/TyDecoder.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"
#include "engine/DecodeStep.h"
#include "engine/EngineRun.h"
#include "engine/IDecodeEvents.h"
#include "tests/support/QuietDecodeEvents.h"
#include "tests/support/RecordingLogSurface.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"
#include "tests/support/YEncTestEncoder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

using testfiles::FilesUnder;
using testfiles::ReadBytes;
using testfiles::WriteBytes;

namespace {

std::string Repeat(const std::string& piece, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

QString Repeat(const QString& piece, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

const std::string Cjk = "\xE6\xBC\xA2";       // U+6F22
const std::string Emoji = "\xF0\x9F\x98\x80"; // U+1F600
const std::string Override = "\xE2\x80\xAE";  // U+202E

QByteArray Bytes(const std::string& s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

// One article of the data under the header name, in the encoding.
std::string ArticleNamed(int kind, const std::string& data, const std::string& name)
{
    if (kind == EncodingYEnc)
        return yenctest::SinglePart(data, name);
    TUUConverter c;
    c.Algorithm = kind == EncodingUU ? TAlgorithm::uuencode : TAlgorithm::base64encode;
    std::string text = c.Encode(data, name);
    // Posting programs write the mode with three digits, as the encoding detection expects.
    if (kind == EncodingUU)
        text.replace(0, 10, "begin 644");
    return text;
}

bool HasReorderingMark(const QString& name)
{
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}

TEngineRunSettings WithCache(const QString& cacheFolder)
{
    TEngineRunSettings s;
    s.Cache = cacheFolder;
    return s;
}

class DecodeStepNames : public ::testing::Test
{
protected:
    QTemporaryDir Temp;
    TTransferListeItem Item;
    TEngineRun Run{nullptr, WithCache(Temp.filePath("cache"))};
    TQuietDecodeEvents Events;
    TRecordingLogSurface Log;
    TSettingsGuard KeptSettings;
    int Ids = 0;

    void SetUp() override
    {
        Settings.Cache = Temp.filePath("cache");
        Settings.Download = Temp.filePath("download");
        QDir().mkpath(Settings.Cache);
        QDir().mkpath(Settings.Download);
        Run.RenewSettings(RenewedSettingsFromProgram());
        Item.Name = "item";
        Item.Directory = "Sammlung";
        Item.Group1 = "alt.binaries.test";
        SetLogSurface(&Log);
    }
    void TearDown() override { SetLogSurface(nullptr); }
    void UseDownloadFolder(const QString& folder)
    {
        Settings.Download = folder;
        QDir().mkpath(folder);
        Run.RenewSettings(RenewedSettingsFromProgram());
    }
    // A fresh item of one article; a null body leaves the segment without a cache file.
    void OneMore(const std::string* body)
    {
        const QString id = QString("<n%1@names.test>").arg(++Ids);
        Item.Segments.append(id);
        if (body != nullptr)
            WriteBytes(CacheFileOf(Run.RunSettings.Cache, id), Bytes(*body));
    }
    TDecodeOutcome DecodeArticles(const std::vector<const std::string*>& bodies)
    {
        Item.Segments.clear();
        Item.Status = StatusStarting;
        Log.Memos.clear();
        for (const std::string* body : bodies)
            OneMore(body);
        return DecodeDownloadedItem(Run, Item, Events);
    }
    QString MainLog() const { return Log.Memos.value(MainLogChannel).join("\n"); }
};

} // namespace

TEST_F(DecodeStepNames, EveryEncodingWritesTheFileWholeUnderANameThatFits)
{
    const struct {
        const char* what;
        std::string header;
        std::string yenc; // the yEnc name keeps the last 100 characters
        std::string text; // UU and Base64 keep the start and the extension
    } cases[] = {
        {"86 CJK", Repeat(Cjk, 86) + ".mkv", Repeat(Cjk, 83) + ".mkv", Repeat(Cjk, 83) + ".mkv"},
        {"300 ASCII", std::string(300, 'L') + ".txt", std::string(96, 'L') + ".txt",
         std::string(251, 'L') + ".txt"},
        {"70 emoji", Repeat(Emoji, 70) + ".bin", Repeat(Emoji, 62) + ".bin",
         Repeat(Emoji, 62) + ".bin"},
        {"traversal", "../../x", "x", "x"},
        {"dots only", "...", "_", "_"},
        {"hidden", ".profile", "profile", "profile"},
        {"right-to-left override", "evil" + Override + "gnp.exe", "evilgnp.exe", "evilgnp.exe"},
    };
    const std::string data = yenctest::RandomBytes(20000, 60);
    const QString folder = Settings.Download + "/Sammlung";
    for (const auto& c : cases) {
        for (const int kind : {EncodingYEnc, EncodingUU, EncodingBase64}) {
            SCOPED_TRACE(std::string(c.what) + " in encoding " + std::to_string(kind));
            const std::string article = ArticleNamed(kind, data, c.header);
            const TDecodeOutcome outcome = DecodeArticles({&article});
            EXPECT_FALSE(outcome.OutputNotWritten);
            EXPECT_EQ(Item.Status, StatusSucceeded) << MainLog().toStdString();
            const QStringList files = FilesUnder(Settings.Download);
            ASSERT_EQ(files.size(), 1) << files.join(",").toStdString();
            const QString expected = QString::fromStdString(kind == EncodingYEnc ? c.yenc : c.text);
            EXPECT_EQ(files[0], folder + "/" + expected);
            const QString name = QFileInfo(files[0]).fileName();
            EXPECT_LE(QFile::encodeName(name).size(), 255);
            EXPECT_FALSE(name.startsWith('.'));
            EXPECT_FALSE(HasReorderingMark(name));
            EXPECT_TRUE(ReadBytes(files[0]) == Bytes(data));
            QDir(folder).removeRecursively();
        }
    }
}

// The item's folder from the NZB name: at most 150 characters with the download folder, as
// before, counted in UTF-16 units without halving a character, and at most 255 bytes.
TEST_F(DecodeStepNames, ItemFolderFitsAndNeverHalvesACharacter)
{
    const QString emoji = QString::fromStdString(Emoji);
    const QString cjk = QString::fromStdString(Cjk);
    // Download folders of an even and an odd length, long enough that the room for the name,
    // once even and once odd in UTF-16 units, binds before the 255 bytes do.
    const qsizetype base = Temp.path().size() + 1;
    const QString even = Temp.filePath(QString(40 + base % 2, QLatin1Char('d')));
    const QString odd = Temp.filePath(QString(41 - base % 2, QLatin1Char('d')));
    ASSERT_EQ(even.size() % 2, 0);
    ASSERT_EQ(odd.size() % 2, 1);
    const QString shortFolder = Temp.filePath("d");
    const qsizetype evenRoom = 150 - even.size();
    const qsizetype oddRoom = 150 - odd.size();
    ASSERT_LT(evenRoom * 2, 255);
    ASSERT_GT(150 - shortFolder.size(), 255 / 3);
    const struct {
        const char* what;
        QString download;
        QString directory;
        QString folder;
    } cases[] = {
        {"emoji, even room", even, Repeat(emoji, 200), Repeat(emoji, int(evenRoom / 2))},
        {"emoji, odd room", odd, Repeat(emoji, 200), Repeat(emoji, int(oddRoom / 2))},
        // The characters the room takes would be more than 255 bytes.
        {"cjk", shortFolder, Repeat(cjk, 200), Repeat(cjk, 85)},
        {"leading dots", even, "...Urlaub", "Urlaub"},
        {"dots only", even, "...", "_"},
        {"traversal", even, "../../x", "x"},
        {"right-to-left override", even, "Film" + QString::fromStdString(Override) + "vkm.exe",
         "Filmvkm.exe"},
    };
    const std::string data = yenctest::RandomBytes(5000, 61);
    const std::string article = ArticleNamed(EncodingYEnc, data, "film.mkv");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseDownloadFolder(c.download);
        Item.Directory = c.directory;
        DecodeArticles({&article});
        EXPECT_EQ(Item.Status, StatusSucceeded) << MainLog().toStdString();
        EXPECT_TRUE(ReadBytes(c.download + "/" + c.folder + "/film.mkv") == Bytes(data))
            << FilesUnder(c.download).join(",").toStdString();
        QDir(c.download).removeRecursively();
    }
}

// A path longer than the system takes (a deep download folder): the file fails with the
// system's reason, and the decode says nothing of a full disk, so the run goes on.
TEST_F(DecodeStepNames, NameTheFolderRefusesFailsThatFileAlone)
{
    QString deep = Temp.path();
    while (deep.size() < 3900)
        deep += "/" + QString(200, QLatin1Char('t'));
    ASSERT_TRUE(QDir().mkpath(deep));
    UseDownloadFolder(deep);
    const std::string data = yenctest::RandomBytes(3000, 62);
    const std::string name = std::string(240, 'n') + ".zip";
    for (const int kind : {EncodingYEnc, EncodingUU, EncodingBase64}) {
        SCOPED_TRACE(kind);
        const std::string article = ArticleNamed(kind, data, name);
        const TDecodeOutcome outcome = DecodeArticles({&article});
        EXPECT_FALSE(outcome.OutputNotWritten);
        EXPECT_EQ(Item.Status, StatusDecodeFailed);
        const QString log = MainLog();
        EXPECT_TRUE(log.contains("Ausgabedatei konnte nicht erzeugt werden")) << log.toStdString();
        if (kind != EncodingYEnc) {
            EXPECT_TRUE(log.contains("Ursache: " + qt_error_string(ENAMETOOLONG)))
                << log.toStdString();
        }
        EXPECT_TRUE(FilesUnder(deep).isEmpty()) << FilesUnder(deep).join(",").toStdString();
        // A file that fits goes on to be written in the same folder.
        const std::string fits = ArticleNamed(kind, data, "kurz.zip");
        DecodeArticles({&fits});
        EXPECT_EQ(Item.Status, StatusSucceeded);
        EXPECT_TRUE(ReadBytes(deep + "/kurz.zip") == Bytes(data));
        QFile::remove(deep + "/kurz.zip");
    }
}

// Two articles of 640,000 and 5,120 bytes of which only the short last one arrived: the part
// lands at its offset only when the item's byte total is read right, in whatever form the list
// stored it.
TEST_F(DecodeStepNames, ByteTotalIsReadInTheFormItWasStoredIn)
{
    const std::string data = yenctest::RandomBytes(645120, 63);
    std::vector<std::string> parts;
    for (int p = 1; p <= 2; ++p)
        parts.push_back(yenctest::Part(data, "film.mkv", p, 640000));
    const qint64 total = qint64(parts[0].size() + parts[1].size());
    const QString digits = QString::number(total);
    QString arabic;
    for (const QChar c : digits)
        arabic += QChar(0x0660 + (c.unicode() - '0'));
    // The positions of the group separators, counted from the end.
    const auto grouped = [](QString text, const QString& separator) {
        for (qsizetype at = text.size() - 3; at > 0; at -= 3)
            text.insert(at, separator);
        return text;
    };
    const QString stored[] = {
        grouped(digits, "."),                    // German
        grouped(digits, ","),                    // C and English
        grouped(digits, QString(QChar(0xA0))),   // French and others: a no-break space
        grouped(digits, "\u202F"),               // a narrow no-break space
        grouped(arabic, QString(QChar(0x066C))), // Arabic digits and separator
        digits,
    };
    for (const QString& size : stored) {
        SCOPED_TRACE(size.toStdString());
        Item.Size = size;
        DecodeArticles({nullptr, &parts[1]});
        // The first article never came: the file keeps its hole and says so.
        EXPECT_EQ(Item.Status, StatusIncomplete);
        const QString out = Settings.Download + "/Sammlung/film.mkv";
        ASSERT_EQ(QFileInfo(out).size(), qint64(data.size()));
        EXPECT_TRUE(ReadBytes(out).mid(640000) == Bytes(data.substr(640000)));
        QFile::remove(out);
    }
}
