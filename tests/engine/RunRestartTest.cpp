// The program killed right after an item ended: what the next start finds is the automatic list
// as it was on disk at that moment and the files in the folders. Loaded as the start-up loads
// it, a new run asks the server for nothing of the items that were done, and leaves their
// outputs as they were.
#include "tests/engine/RunTestHost.h"
#include "tests/support/PumpUntil.h"

#include "engine/DownloadCache.h"

#include "core/TransferListFile.h"
#include "core/TransferListFileCommands.h"
#include "core/TransferStatus.h"

#include <QFileInfo>

namespace {

struct TRestartCase {
    const char* DownloadCenter;
};

class RunRestartTest : public RunTest, public ::testing::WithParamInterface<TRestartCase>
{
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        Settings.Automatic = QStringLiteral("20000");
        Settings.MRVPfad = Root.filePath(QStringLiteral("Listen")) + QLatin1Char('/');
        QDir().mkpath(Settings.MRVPfad);
        Host.OnItemSave = [this] { Commands.SaveAutomaticTransferList(); };
    }

    // What a kill at this moment leaves of the list: the automatic file as it is on disk.
    QByteArray ListOnDisk() const
    {
        QFile f(TTransferListFileCommands::AutomaticTransferListPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A new start on what the kill left: an empty list, the automatic file of that moment, the
    // list loaded from it as the start-up does.
    void StartAgainOn(const QByteArray& listFile)
    {
        List.Clear();
        QFile f(TTransferListFileCommands::AutomaticTransferListPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(listFile);
        f.close();
        Commands.OpenTransferListFile(TTransferListFileCommands::AutomaticTransferListPath());
    }

    int ArticleCommands(const TTestFile& file) const
    {
        int n = 0;
        for (const std::string& id : file.Ids)
            n += Server.Attempts("<" + id + ">", "HEAD") + Server.Attempts("<" + id + ">", "BODY");
        return n;
    }

    TTransferListFile File{List, Host};
    TTransferListFileCommands Commands{List, File, Host, Host, Host};
};

TEST_P(RunRestartTest, KillAfterAnItemsEndFetchesNothingOfItAgain)
{
    Settings.DownloadCenter = QString::fromLatin1(GetParam().DownloadCenter);
    const TTestFile a = AddFile("kill-a.bin", 30000, 6000, "ka");
    const TTestFile b = AddFile("kill-b.bin", 20000, 6000, "kb");
    const TTestFile c = AddFile("kill-c.bin", 20000, 6000, "kc");
    ImportNzb(QStringLiteral("Kill.nzb"), {a, b, c});
    ASSERT_EQ(List.Count(), 3);

    // The kill comes with the save of the second item's end, the first moment its output has
    // its name: the list on disk is taken then, and the run is stopped so that nothing after
    // that moment counts.
    QByteArray atKill;
    QMap<QString, QDateTime> outputsAtKill;
    Host.OnItemSave = [&] {
        Commands.SaveAutomaticTransferList();
        if (!atKill.isEmpty() || !QFileInfo::exists(OutputPath(QStringLiteral("Kill"), b.Name)))
            return;
        atKill = ListOnDisk();
        // Written down before the item's articles left the cache: no moment between loses them.
        for (const std::string& id : b.Ids)
            EXPECT_TRUE(CacheFileExists(Settings.Cache, QString::fromStdString(id))) << id;
        for (const TTestFile* f : {&a, &b})
            outputsAtKill[QString::fromStdString(f->Name)] =
                QFileInfo(OutputPath(QStringLiteral("Kill"), f->Name)).lastModified();
        Runs.RunState().DownloadState = DownloadStopRequested;
    };
    EXPECT_TRUE(RunToEnd(Runs));
    // A stopped run does not wait for its threads; what they still do counts as after the kill.
    ASSERT_TRUE(PumpUntil([this] { return !Runs.EngineThreadsAlive(); }, 10000));
    ASSERT_FALSE(atKill.isEmpty()) << "the second item's end was saved";

    const int before[] = {ArticleCommands(a), ArticleCommands(b), ArticleCommands(c)};
    Host.OnItemSave = [this] { Commands.SaveAutomaticTransferList(); };
    StartAgainOn(atKill);
    // With the download center on, the first item left the list before the kill; the second
    // was written down done before it could leave.
    ASSERT_EQ(List.Count(), GetParam().DownloadCenter[0] == '1' ? 2 : 3);
    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(ArticleCommands(a), before[0]) << "nothing of a finished item is asked again";
    EXPECT_EQ(ArticleCommands(b), before[1]) << "nothing of a finished item is asked again";
    EXPECT_GT(ArticleCommands(c), before[2]);
    for (const TTestFile* f : {&a, &b, &c})
        ExpectDecoded(QStringLiteral("Kill"), *f);
    for (const TTestFile* f : {&a, &b})
        EXPECT_EQ(QFileInfo(OutputPath(QStringLiteral("Kill"), f->Name)).lastModified(),
                  outputsAtKill.value(QString::fromStdString(f->Name)))
            << f->Name << " is not written again";
    for (int i = 0; i < List.Count(); ++i)
        EXPECT_EQ(List.Item(i)->Status, StatusSucceeded) << i;
}

std::string CenterName(const ::testing::TestParamInfo<TRestartCase>& c)
{
    return std::string("DownloadCenter") + c.param.DownloadCenter;
}

INSTANTIATE_TEST_SUITE_P(DownloadCenter, RunRestartTest,
                         ::testing::Values(TRestartCase{"0"}, TRestartCase{"1"}), CenterName);

// Automatic saving off: an item's end writes no list either, as the run's end writes none.
TEST_F(RunTest, ItemEndWritesNoListWithAutomaticSavingOff)
{
    Settings.Automatic = QStringLiteral("0");
    Settings.MRVPfad = Root.filePath(QStringLiteral("Listen")) + QLatin1Char('/');
    QDir().mkpath(Settings.MRVPfad);
    TTransferListFile file(List, Host);
    TTransferListFileCommands commands(List, file, Host, Host, Host);
    Host.OnItemSave = [&] { commands.SaveAutomaticTransferList(); };
    const TTestFile a = AddFile("off-a.bin", 9000, 6000, "oa");
    ImportNzb(QStringLiteral("Off.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Host.ItemSaves, 1);
    EXPECT_FALSE(QFileInfo::exists(TTransferListFileCommands::AutomaticTransferListPath()));
    ExpectDecoded(QStringLiteral("Off"), a);
}

// A check run killed after its first verdict: the next start keeps that verdict and checks
// only the other item; the run's normal end resets the verdicts on disk as well.
TEST_F(RunTest, KillDuringACheckRunKeepsTheVerdictsGivenSoFar)
{
    Settings.Automatic = QStringLiteral("20000");
    Settings.MRVPfad = Root.filePath(QStringLiteral("Listen")) + QLatin1Char('/');
    QDir().mkpath(Settings.MRVPfad);
    TTransferListFile file(List, Host);
    TTransferListFileCommands commands(List, file, Host, Host, Host);
    const TTestFile a = AddFile("check-a.bin", 18000, 6000, "cka");
    const TTestFile b = AddFile("check-b.bin", 18000, 6000, "ckb");
    ImportNzb(QStringLiteral("Check.nzb"), {a, b});
    const QString path = TTransferListFileCommands::AutomaticTransferListPath();

    QByteArray atKill;
    Host.OnItemSave = [&] {
        commands.SaveAutomaticTransferList();
        if (!atKill.isEmpty())
            return;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        atKill = f.readAll();
        Runs.RunState().DownloadState = DownloadStopRequested;
    };
    EXPECT_TRUE(RunToEnd(Runs, TRunKind::Check));
    ASSERT_TRUE(PumpUntil([this] { return !Runs.EngineThreadsAlive(); }, 10000));
    ASSERT_FALSE(atKill.isEmpty());

    List.Clear();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(atKill);
    }
    commands.OpenTransferListFile(path);
    EXPECT_EQ(Statuses(), (QStringList{StatusCheckSucceeded, StatusWaiting}));

    const int headsBefore = CommandCount("HEAD");
    Host.OnItemSave = [&] { commands.SaveAutomaticTransferList(); };
    EXPECT_TRUE(RunToEnd(Runs, TRunKind::Check));
    EXPECT_EQ(CommandCount("HEAD"), headsBefore + int(b.Ids.size()))
        << "only the item without a verdict is checked";

    List.Clear();
    commands.OpenTransferListFile(path);
    EXPECT_EQ(Statuses(), (QStringList{StatusWaiting, StatusWaiting}))
        << "the end's reset reaches the list on disk";
}

} // namespace
