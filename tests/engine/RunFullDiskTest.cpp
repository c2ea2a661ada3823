// A cache or download folder on a file system of its own that fills up during a run: the run
// stops with the disk-full text and nothing is reported decoded; with room again, a new start
// fetches only what is missing and the file comes out whole.
#include "tests/engine/RunTestHost.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SmallFileSystem.h"

#include "core/TransferStatus.h"

#include <set>

namespace {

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

    Runs.StartDownload(0);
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
    const qsizetype at = lines.indexOf(
        QStringLiteral("Datei konnte aufgrund eines Fehlers im Dateinamen (ungültiges Zeichen) "
                       "nicht gespeichert werden."));
    ASSERT_GE(at, 0);
    EXPECT_TRUE(lines.value(at + 1).startsWith(QStringLiteral("Ursache: ")));
    EXPECT_FALSE(Surface.Texts(ErrorLogChannel).join('\n').contains(QStringLiteral("fehlend")));

    const std::set<QString> stored = CacheFiles();
    ASSERT_FALSE(stored.empty());
    ASSERT_LT(stored.size(), a.Ids.size()) << "the file system was to fill up";

    ASSERT_TRUE(Small->Resize(4 * 1024 * 1024));
    Host.Warnings.clear();
    Runs.StartDownload(0);

    EXPECT_TRUE(Host.Warnings.isEmpty()) << Host.Warnings.join('\n').toStdString();
    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Voll"), a);
    for (const std::string& id : a.Ids) {
        if (stored.count(QString::fromStdString(id))) {
            EXPECT_EQ(Server.Attempts("<" + id + ">", "BODY"), 1) << id << " was in the cache";
        }
    }
}

std::string SpaceName(const ::testing::TestParamInfo<TReportedSpace>& space)
{
    return space.param == TReportedSpace::Real ? "AsTheVolumeReports" : "VolumeReportsPlenty";
}

INSTANTIATE_TEST_SUITE_P(Space, RunFullCacheTest,
                         ::testing::Values(TReportedSpace::Real, TReportedSpace::Plenty),
                         SpaceName);

} // namespace
