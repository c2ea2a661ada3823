// The check run, the run's preconditions, the disk-space check's folder texts, a stopped check
// run and the standby stop.
#include "tests/engine/RunTestHost.h"
#include "tests/support/SettingsGuard.h"

#include "core/TransferStatus.h"

namespace {

TEST_F(RunTest, CheckRunJudgesItemsAndShowsItsStatistics)
{
    // Three articles of full and five of partial make eight HEAD requests. The two missing ones
    // give "Fehler: 2", and a check run sends no BODY.
    const TTestFile full = AddFile("full.bin", 18000, 6000, "cf");
    TTestFile partial = AddFile("partial.bin", 30000, 6000, "cp");
    // Two articles of the second item are not on the server.
    partial.Ids[1] = "lost1@run.test";
    partial.Ids[3] = "lost2@run.test";
    Bodies["lost1@run.test"] = Bodies["lost2@run.test"] = "x";
    ImportNzb(QStringLiteral("Check.nzb"), {full, partial});
    QStringList statusesAtBox;
    // Statuses are reset after the box, so the handler captures them at the moment the box
    // appears.
    Host.OnInformation = [&](const QString&) { statusesAtBox = Statuses(); };

    EXPECT_TRUE(RunToEnd(Runs, TRunKind::Check));

    EXPECT_EQ(Host.Informations, QStringList{QStringLiteral("Prüfen: 0 / Fehler: 2 / Gesamt: 8")});
    EXPECT_EQ(statusesAtBox, (QStringList{StatusCheckSucceeded, StatusCheckFailed}));
    EXPECT_EQ(Statuses(), QStringList(2, StatusWaiting)) << "results reset after the box";
    EXPECT_EQ(CommandCount("BODY"), 0);
    EXPECT_EQ(CommandCount("HEAD"), 8);
    const QStringList log = MainLog();
    EXPECT_TRUE(log.contains(QStringLiteral("Beginne mit dem Prüfen der ausgewählten Dateien...")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("Datei \"full.bin\" yEnc (1/3) ist vollständig vorhanden...")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("Datei \"partial.bin\" yEnc (1/5) ist nicht vollständig vorhanden...")));
    EXPECT_TRUE(log.contains(QStringLiteral("Fertig mit dem Prüfen der Dateien...")));
    EXPECT_TRUE(Host.Calls.isEmpty()) << "no automatic save in a check run";
    EXPECT_TRUE(QDir(Settings.Cache).entryList(QDir::Files).isEmpty());
    // After the run no item is left as the current transfer item.
    EXPECT_EQ(Runs.RunState().CurrentTransferItem.load(), nullptr);
}

// The check run meets lines the server closed while they idled: a dead line counts no article
// as missing, and the check finds every article there.
TEST_F(RunTest, CheckRunOverLinesClosedWhileIdleFindsEveryArticle)
{
    // Five, two and two articles make the nine counted in the box.
    const TTestFile a = AddFile("idle-ca.bin", 30000, 6000, "ica");
    const TTestFile b = AddFile("idle-cb.bin", 12000, 6000, "icb");
    const TTestFile c = AddFile("idle-cc.bin", 12000, 6000, "icc");
    // The server closes idle lines around items a and b for HEAD. At least three such closes must
    // happen, and at least one line must be logged as dead.
    CloseIdleLinesBetweenItems({&a, &b}, "HEAD");
    ImportNzb(QStringLiteral("Idle Check.nzb"), {a, b, c});
    QStringList statusesAtBox;
    Host.OnInformation = [&](const QString&) { statusesAtBox = Statuses(); };

    EXPECT_TRUE(RunToEnd(Runs, TRunKind::Check));

    EXPECT_EQ(Host.Informations, QStringList{QStringLiteral("Prüfen: 0 / Fehler: 0 / Gesamt: 9")});
    EXPECT_EQ(statusesAtBox, QStringList(3, StatusCheckSucceeded));
    EXPECT_TRUE(ErrorLog().filter(QStringLiteral("gilt als fehlend")).isEmpty())
        << ErrorLog().join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(Server.IdleCloses(), 3);
    EXPECT_FALSE(ErrorLog().filter(QStringLiteral("Connection Closed Gracefully")).isEmpty())
        << "a line was found dead";
}

TEST_F(RunTest, StoppedCheckRunKeepsItsJudgements)
{
    const TTestFile a = AddFile("c1.bin", 6000, 6000, "s1");
    const TTestFile b = AddFile("c2.bin", 36000, 6000, "s2");
    // The first HEAD for each of b's six articles gets no reply, which holds the check on b while
    // the stop request arrives.
    for (const std::string& id : b.Ids)
        Server.AddFault("<" + id + ">", "HEAD", 1, {TNntpFault::Kind::NoReply, "", 0, 0, 300});
    ImportNzb(QStringLiteral("Stopped.nzb"), {a, b});
    // The stop is requested as soon as the first item's status turns to check succeeded.
    WhenDuringRun([this] { return List.Item(0)->Status == StatusCheckSucceeded; },
                  [this] { Runs.RunState().DownloadState = DownloadStopRequested; });

    EXPECT_TRUE(RunToEnd(Runs, TRunKind::Check));
    ASSERT_TRUE(WaitFor([this] { return !Runs.EngineThreadsAlive(); }, 20000));

    EXPECT_EQ(
        Host.Informations,
        QStringList{QStringLiteral(
            "Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.")});
    // The check-run flag is cleared; a keeps its judgement, and b, never judged, returns to
    // waiting.
    EXPECT_EQ(Runs.RunState().CheckRunFlag.load(), 0);
    EXPECT_EQ(Statuses(), (QStringList{StatusCheckSucceeded, StatusWaiting}));
}

// One failing precondition: Arrange puts the list and the settings into that state, and Text is
// the one box expected.
struct TPrecondition {
    const char* Name;
    std::function<void(RunTest&)> Arrange;
    QString Text;
};

class RunPreconditionTest : public RunTest
{
};

TEST_F(RunPreconditionTest, FailedPreconditionsShowTheirBoxAndStartNothing)
{
    const std::vector<TPrecondition> cases = {
        {"empty list", [](RunTest&) {}, QStringLiteral("Kein Downloadauftrag vorhanden.")},
        {"only disabled", [](RunTest& t) { t.AddItem(StatusDisabled); },
         QStringLiteral("Kein wartender Downloadauftrag vorhanden.")},
        {"no download folder",
         [](RunTest& t) {
             t.AddItem(StatusWaiting);
             Settings.Download.clear();
         },
         QStringLiteral("Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein "
                        "Verzeichnis wählen !")},
        {"download folder of blanks",
         [](RunTest& t) {
             t.AddItem(StatusWaiting);
             // A folder name made only of blanks counts as no folder at all.
             Settings.Download = QStringLiteral("   ");
         },
         QStringLiteral("Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein "
                        "Verzeichnis wählen !")},
        {"download folder cannot be made",
         [](RunTest& t) {
             t.AddItem(StatusWaiting);
             // Folders cannot be made under /proc, so creating this one fails.
             Settings.Download = QStringLiteral("/proc/nowhere/Download");
         },
         QStringLiteral("Das Download Verzeichnis konnte nicht angelegt werden !")},
        {"cache folder cannot be made",
         [](RunTest& t) {
             t.AddItem(StatusWaiting);
             Settings.Cache = QStringLiteral("/proc/nowhere/Cache");
         },
         QStringLiteral("Das Cache Verzeichnis konnte nicht angelegt werden !")},
    };
    // Each case starts from the saved settings and an empty list, so one case's changes never
    // reach the next.
    const TSettingsGuard kept;
    for (const TPrecondition& c : cases) {
        SCOPED_TRACE(c.Name);
        kept.Restore();
        List.Clear();
        Host.Informations.clear();
        // DownloadNoLineConnected is set beforehand and must still stand afterwards, with no
        // engine thread and no connection accepted by the server.
        Runs.RunState().DownloadState = DownloadNoLineConnected;
        c.Arrange(*this);
        EXPECT_TRUE(RunToEnd(Runs));
        EXPECT_EQ(Host.Informations, QStringList{c.Text});
        EXPECT_EQ(Runs.RunState().DownloadState.load(), DownloadNoLineConnected) << "unchanged";
        EXPECT_FALSE(Runs.EngineThreadsAlive());
        EXPECT_EQ(Server.ConnectionsAccepted(), 0);
    }
}

TEST_F(RunTest, DiskCheckShowsAMissingFolderOnceAndClearsItWhenItIsBack)
{
    QDir().mkpath(Settings.Cache);
    const QString missing =
        QStringLiteral("Achtung !!!! Das Download Verzeichnis existiert nicht !");
    // Only the cache folder exists, so the check reports the missing download folder in panel 7
    // and in the main log.
    Runs.CheckDiskSpace();
    EXPECT_EQ(Host.StatusPanelText(7), missing);
    EXPECT_EQ(MainLog().count(missing), 1);
    // A second check while the folder is still missing keeps the panel text but logs nothing new.
    Runs.CheckDiskSpace();
    EXPECT_EQ(MainLog().count(missing), 1) << "not shown again while it stands";
    EXPECT_EQ(Host.StatusPanelText(7), missing);

    QDir().mkpath(Settings.Download);
    // Once the folder exists the panel is cleared, and panels 4 and 2 show an empty list and 0 MB.
    Runs.CheckDiskSpace();
    EXPECT_EQ(Host.StatusPanelText(7), QString());
    EXPECT_EQ(Host.Panels.value(4), QStringLiteral("Aufträge : 0"));
    EXPECT_EQ(Host.Panels.value(2), QStringLiteral("0 MB"));
}

TEST_F(RunTest, LowSpaceWithoutARunChangesNothing)
{
    QDir().mkpath(Settings.Cache);
    QDir().mkpath(Settings.Download);
    // Every folder reports 10 MB free. With no run going, only panel 6 shows it, and neither the
    // download state nor the disk-full flag changes.
    Services->SetFreeSpaceSource([](const QString&) { return qint64(10) * 1024 * 1024; });
    Runs.CheckDiskSpace();
    EXPECT_EQ(Runs.RunState().DownloadState.load(), DownloadRunning);
    EXPECT_EQ(Runs.RunState().DiskFullFlag.load(), 0);
    EXPECT_EQ(Host.Panels.value(6), QStringLiteral("Frei : 10 MB"));
}

TEST_F(RunTest, StandbyEndsTheRunAndTheDispatcherPutsTheItemBack)
{
    const TTestFile a = AddFile("standby.bin", 36000, 6000, "sb");
    // The first BODY of each article trickles in slowly, so the standby request arrives while an
    // article is still being received.
    for (const std::string& id : a.Ids)
        Server.AddFault("<" + id + ">", "BODY", 1, {TNntpFault::Kind::Trickle, "", 600, 10});
    ImportNzb(QStringLiteral("Standby.nzb"), {a});
    WhenDuringRun([this] { return CommandCount("BODY") >= 1; },
                  [this] { Runs.RunState().DownloadState = DownloadStandbyRequested; });

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(WaitFor([this] { return !Runs.EngineThreadsAlive(); }, 20000));

    EXPECT_TRUE(MainLog().contains(
        QStringLiteral("Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !")));
    EXPECT_TRUE(Host.Informations.isEmpty());
    // The item goes back to waiting without a box.
    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});
    EXPECT_TRUE(Host.ForcedTimer) << "the forced-disconnect timer keeps running";
    EXPECT_FALSE(Host.LoginEnabled) << "the login fields stay disabled";
}

} // namespace
