// A cache or download folder on a file system of its own that fills up during a run: the run
// stops with the disk-full text and nothing is reported decoded; with room again, a new start
// fetches only what is missing and the file comes out whole.
#include "tests/engine/RunTestHost.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TestFiles.h"

#include "engine/DownloadCache.h"

#include "core/TransferStatus.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;
using testfiles::FilesUnder;

const QString DiskFullStop =
    QStringLiteral("Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !");

// Takes whatever room the volume of the folder has left.
void FillUp(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    static const std::string block(64 * 1024, 'f');
    // A small volume is full after a few hundred blocks; the count bounds the loop all the same.
    for (int n = 0; n < 100000; ++n) {
        if (::write(fd, block.data(), block.size()) <= 0)
            break;
    }
    ::close(fd);
}

// What the cache folder's volume reports while its writes fail: its own free space, or plenty
// (a quota used up, or room freed just after the failed write).
enum class TReportedSpace { Real, Plenty };

class RunFullCacheTest : public RunTest, public ::testing::WithParamInterface<TReportedSpace>
{
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        Small = std::make_unique<TSmallFileSystem>(Settings.Cache, 64 * 1024);
        if (!Small->Mounted())
            GTEST_SKIP() << "no file system of its own: " << Small->Error().toStdString();
        if (GetParam() == TReportedSpace::Real)
            Services->SetFreeSpaceSource({});
    }
    void TearDown() override
    {
        RunTest::TearDown();
        Small.reset();
    }

    QStringList LineLogs() const
    {
        QStringList out;
        for (int n = 1; n <= MaxLines; ++n)
            out << Surface.Texts(n);
        return out;
    }
    std::set<QString> CacheFiles() const
    {
        const QStringList names = QDir(Settings.Cache).entryList(QDir::Files);
        return {names.begin(), names.end()};
    }

    std::unique_ptr<TSmallFileSystem> Small;
};

TEST_P(RunFullCacheTest, StopsWithTheDiskFullTextAndResumesWhole)
{
    const TTestFile a = AddFile("voll.bin", 180000, 6000, "v");
    ImportNzb(QStringLiteral("Voll.nzb"), {a});
    // A run that never stops on its own fails here instead of fetching for ever.
    const int bodiesAtMost = int(a.Ids.size()) * 10;
    WhenDuringRun([this, bodiesAtMost] { return CommandCount("BODY") > bodiesAtMost; },
                  [this] { Runs.RunState().DownloadState = DownloadStopRequested; });

    EXPECT_TRUE(RunToEnd(Runs));
    // A stopped run returns before its workers have ended: the lines they log on their way out
    // are read once they have.
    ASSERT_TRUE(PumpUntil([this] { return !Runs.EngineThreadsAlive(); }, 10000));

    const QString full =
        QStringLiteral("Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !");
    EXPECT_EQ(Host.Warnings, QStringList{full});
    EXPECT_TRUE(Host.Informations.isEmpty()) << Host.Informations.join('\n').toStdString();
    EXPECT_TRUE(MainLog().contains(
        QStringLiteral("Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !")));
    EXPECT_FALSE(MainLog().contains(QStringLiteral("Datei erfolgreich Decodiert...")));
    EXPECT_EQ(Runs.RunState().DiskFullFlag.load(), 1);
    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});
    EXPECT_FALSE(QFileInfo::exists(OutputPath(QStringLiteral("Voll"), a.Name)));
    const QStringList lines = LineLogs();
    const QStringList notStored =
        lines.filter(QStringLiteral(" konnte nicht im Cache gespeichert werden !"));
    ASSERT_FALSE(notStored.isEmpty());
    const qsizetype at = lines.indexOf(notStored.first());
    EXPECT_TRUE(lines.value(at + 1).startsWith(QStringLiteral("Ursache: ")));
    EXPECT_TRUE(lines.filter(QStringLiteral("Fehlers im Dateinamen")).isEmpty())
        << "a full disk is no bad file name";
    EXPECT_FALSE(Surface.Texts(ErrorLogChannel).join('\n').contains(QStringLiteral("fehlend")));

    const std::set<QString> stored = CacheFiles();
    ASSERT_FALSE(stored.empty());
    ASSERT_LT(stored.size(), a.Ids.size()) << "the file system was to fill up";

    ASSERT_TRUE(Small->Resize(4 * 1024 * 1024));
    Host.Warnings.clear();
    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_TRUE(Host.Warnings.isEmpty()) << Host.Warnings.join('\n').toStdString();
    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Voll"), a);
    for (const std::string& id : a.Ids) {
        if (stored.count(QString::fromStdString(id))) {
            EXPECT_EQ(Server.Attempts("<" + id + ">", "BODY"), 1) << id << " was in the cache";
        }
    }
}

// The volume fills up while the lines are fetching. The failed write comes at the earliest when
// the volume is full, so the times are taken from then: the run has stopped with the disk-full
// box within a second, and no line has asked for an article it did not have in work already.
TEST_P(RunFullCacheTest, StopsWithinASecondAndFetchesNothingMore)
{
    ASSERT_TRUE(Small->Resize(8 * 1024 * 1024));
    Settings.TarifLeitungen = 8;
    const TTestFile a = AddFile("schnell.bin", 2400000, 6000, "s");
    ImportNzb(QStringLiteral("Schnell.nzb"), {a});
    const QString filler = Settings.Cache + QStringLiteral("/filler");
    TClock::time_point full{};
    TClock::time_point warned{};
    int bodiesWhenFull = -1;
    WhenDuringRun([this] { return CommandCount("BODY") >= 40; },
                  [&] {
                      FillUp(filler);
                      full = TClock::now();
                      bodiesWhenFull = CommandCount("BODY");
                      // The window is busy for a while, as with what twenty lines have logged:
                      // the lines must stop without waiting for it.
                      std::this_thread::sleep_for(std::chrono::milliseconds(300));
                  });
    Host.OnWarning = [&warned](const QString&) {
        if (warned == TClock::time_point{})
            warned = TClock::now();
    };
    const int bodiesAtMost = int(a.Ids.size()) * 3;
    WhenDuringRun([this, bodiesAtMost] { return CommandCount("BODY") > bodiesAtMost; },
                  [this] { Runs.RunState().DownloadState = DownloadStopRequested; });

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(PumpUntil([this] { return !Runs.EngineThreadsAlive(); }, 10000));

    ASSERT_GE(bodiesWhenFull, 0) << "the volume was to fill up during the run";
    EXPECT_EQ(Host.Warnings, QStringList{DiskFullStop});
    EXPECT_TRUE(MainLog().contains(
        QStringLiteral("Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !")));
    ASSERT_NE(warned, TClock::time_point{});
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(warned - full).count(), 1000);
    EXPECT_LE(CommandCount("BODY") - bodiesWhenFull, Settings.TarifLeitungen)
        << "only the lines' articles in work";
    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});

    QFile::remove(filler);
    EXPECT_TRUE(RunToEnd(Runs));
    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Schnell"), a);
}

std::string SpaceName(const ::testing::TestParamInfo<TReportedSpace>& space)
{
    return space.param == TReportedSpace::Real ? "AsTheVolumeReports" : "VolumeReportsPlenty";
}

INSTANTIATE_TEST_SUITE_P(Space, RunFullCacheTest,
                         ::testing::Values(TReportedSpace::Real, TReportedSpace::Plenty),
                         SpaceName);

} // namespace

namespace {

// The download folder on a small volume of its own, the cache folder with room.
class RunFullDownloadTest : public RunTest
{
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        Small = std::make_unique<TSmallFileSystem>(Settings.Download, 256 * 1024);
        if (!Small->Mounted())
            GTEST_SKIP() << "no file system of its own: " << Small->Error().toStdString();
    }
    void TearDown() override
    {
        RunTest::TearDown();
        Small.reset();
    }

    std::unique_ptr<TSmallFileSystem> Small;
};

// All articles arrive, but the output does not fit: nothing of it is left, every article stays
// in the cache, the run stops with the disk-full box before the next item and asks nothing.
// With room again, a new start decodes the same file whole without asking the server again.
TEST_F(RunFullDownloadTest, OutputThatDoesNotFitKeepsTheArticlesForALaterStart)
{
    const TTestFile big = AddFile("gross.bin", 600000, 6000, "g");
    const TTestFile next = AddFile("danach.bin", 5000, 6000, "d");
    ImportNzb(QStringLiteral("Gross.nzb"), {big, next});

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(PumpUntil([this] { return !Runs.EngineThreadsAlive(); }, 10000));

    EXPECT_EQ(Host.Warnings, QStringList{DiskFullStop});
    EXPECT_TRUE(Host.Informations.isEmpty()) << Host.Informations.join('\n').toStdString();
    EXPECT_TRUE(Host.Questions.isEmpty()) << Host.Questions.join('\n').toStdString();
    const QString log = MainLog().join('\n');
    EXPECT_TRUE(log.contains(
        QStringLiteral("Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt "
                       "werden ! Fehlermeldung : Could not write output file: ")))
        << log.toStdString();
    EXPECT_TRUE(
        log.contains("Es steht kein Festplattenplatz im Downloadverzeichnis zur Verfügung !"));
    EXPECT_FALSE(log.contains("Datei erfolgreich Decodiert..."));
    EXPECT_EQ(Statuses(), QStringList({StatusWaiting, StatusWaiting}));
    EXPECT_TRUE(FilesUnder(Settings.Download).isEmpty())
        << FilesUnder(Settings.Download).join(',').toStdString();
    for (const std::string& id : big.Ids)
        EXPECT_TRUE(CacheFileExists(Settings.Cache, QString::fromStdString(id))) << id;
    for (const std::string& id : next.Ids)
        EXPECT_EQ(Server.Attempts("<" + id + ">", "BODY"), 0) << "the run went on: " << id;

    ASSERT_TRUE(Small->Resize(4 * 1024 * 1024));
    Host.Warnings.clear();
    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_TRUE(Host.Warnings.isEmpty()) << Host.Warnings.join('\n').toStdString();
    EXPECT_EQ(Statuses(), QStringList({StatusSucceeded, StatusSucceeded}));
    ExpectDecoded(QStringLiteral("Gross"), big);
    ExpectDecoded(QStringLiteral("Gross"), next);
    for (const std::string& id : big.Ids)
        EXPECT_EQ(Server.Attempts("<" + id + ">", "BODY"), 1) << id << " was in the cache";
    EXPECT_EQ(Host.Questions.size(), 1);
}

} // namespace
