// The run monitors: the speed and remaining-time display with its texts, and the
// connection-loss check that drops all lines when a running transfer stands still.
#include "engine/RunMonitors.h"
#include "tests/engine/RunTestHost.h"

#include "core/TransferStatus.h"

namespace {

TEST(RunMonitorTexts, SpeedAndRemainingTime)
{
    struct TCase {
        double Speed;
        double Pending;
        const char* SpeedText;
        const char* TimeText;
    };
    const TCase cases[] = {
        {1234.56, 1073741824.0, "ca. 1234,6 KB/s", "ca. 0 Std. 14 min."},
        {0.04, 1024.0 * 1024.0 * 60.0, "ca. 0,0 KB/s", "ca. 426 Std. 40 min."},
        {25600.0, 0.0, "ca. 25600,0 KB/s", "ca. 0 Std. 0 min."},
        {1.0e-300, 1.0e300, "ca. 0,0 KB/s", "ca. 0 Std. 0 min."}, // cannot be converted
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TZeitThread::FormatSpeedText(c.Speed), QString::fromUtf8(c.SpeedText));
        EXPECT_EQ(TZeitThread::FormatTimeText(c.Pending, c.Speed), QString::fromUtf8(c.TimeText));
    }
}

class RunMonitorsTest : public RunTest
{
protected:
    void AddPending(const QString& size)
    {
        AddItem(StatusWaiting);
        List.Item(List.Count() - 1)->Size = size;
        List.UpdatePendingSizeSnapshot();
    }
};

TEST_F(RunMonitorsTest, DisplayShowsLinesSpeedAndRemainingTime)
{
    AddPending(QStringLiteral("1073741824"));
    Host.Panels[2] = QStringLiteral("1.024 MB");
    Host.GaugeMax = 4;
    Host.GaugePos = 1;
    Run->ActiveLineCount = 3;
    Run->LineSpeeds[1] = 1000.0;
    Run->LineSpeeds[7] = 234.56;
    Run->CheckRunFlag = false;
    TZeitThread::Create<TBeginZeitRechnung>(Run, List, Host);
    ASSERT_TRUE(WaitFor([this] { return !Host.Panels.value(3).isEmpty(); }));
    EXPECT_EQ(Host.Panels.value(3), QStringLiteral("(3 L) ca. 1234,6 KB/s"));
    EXPECT_EQ(Host.Panels.value(5), QStringLiteral("ca. 0 Std. 14 min."));
    EXPECT_EQ(Host.TrayHint, QStringLiteral("Status : 25 Prozent\r\nGesamtgröße : 1.024 MB\r\n"
                                            "Speed : (3 L) ca. 1234,6 KB/s\r\n"
                                            "Restzeit : ca. 0 Std. 14 min."));

    // Speed 0 in a download run: the panels keep their texts.
    Run->LineSpeeds[1] = 0.0;
    Run->LineSpeeds[7] = 0.0;
    Host.Panels[5] = QStringLiteral("kept");
    WaitFor([&] { return false; }, 80);
    EXPECT_EQ(Host.Panels.value(5), QStringLiteral("kept"));

    // A check run shows no remaining time.
    Run->CheckRunFlag = true;
    ASSERT_TRUE(
        WaitFor([this] { return Host.Panels.value(5) == QStringLiteral("0 Std. 0 min."); }));
    EXPECT_EQ(Host.Panels.value(3), QStringLiteral("(3 L) ca. 0,0 KB/s"));
    Run->CheckRunFlag = false;

    Run->StopTimeCalculation = true;
    ASSERT_TRUE(WaitFor([this] { return Run->RunningMonitors.load() == 0; }));
    EXPECT_EQ(Host.Panels.value(3), QStringLiteral("(0 L) 0.00 KB/s"));
    EXPECT_EQ(Host.Panels.value(5), QStringLiteral("0 Std. 0 min."));
}

TEST_F(RunMonitorsTest, StandingTransferDropsAllLines)
{
    // The dispatcher must know of the drop before the first line goes: each segment the drop
    // takes from a line it would hand to the next line, which the drop then takes too, until
    // the segment has been given back often enough to count as missing and the item finishes
    // with a hole.
    std::atomic<int> quitsBeforeTheFlag{0};
    TNntpTestServer::TSession session;
    session.OnQuit = [this, &quitsBeforeTheFlag] {
        if (Run->ConnectionLostFlag.load() != 1)
            ++quitsBeforeTheFlag;
    };
    Server.SetSession(session);
    for (int n : {1, 2}) {
        ConnectLine(n);
        Run->LineThreadCounts[n] = 1;
    }
    Run->ActiveLineCount = 2;
    Run->LineWorkCounts[2] = 4711; // a transfer that no longer moves
    Run->ConnectionLostFlag = false;
    TPDownThread::Create<TDownloadPruef>(Run, Host);
    ASSERT_TRUE(WaitFor([this] { return Run->ConnectionLostFlag.load() == 1; }));
    ASSERT_TRUE(WaitFor([this] { return CommandCount("QUIT") == 2; }))
        << "every line with a client";
    // The restart waits for this before it makes new lines.
    ASSERT_TRUE(WaitFor([this] { return Run->RunningLineDrops.load() == 0; }));
    EXPECT_EQ(quitsBeforeTheFlag.load(), 0);
    EXPECT_TRUE(MainLog().contains(QStringLiteral(
        "Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch Zwangstrennung). "
        "Deshalb müssen alle Leitungen neu verbunden werden...")));
    EXPECT_EQ(Run->LineThreadCounts[1].load(), 0);
    EXPECT_EQ(Run->LineThreadCounts[2].load(), 0);
    EXPECT_EQ(Run->ActiveLineCount.load(), 0);
    Run->LineWorkCounts[2] = 0;
    Run->StopConnectionCheck = true;
    ASSERT_TRUE(WaitFor([this] { return Run->RunningMonitors.load() == 0; }));
}

// The client's work events as a moving line reports them: a rising count, or (a fast line,
// article after article of one size) the same count each time the check looks.
TEST_F(RunMonitorsTest, MovingTransferIsFine)
{
    for (const bool sameCountAgain : {false, true}) {
        SCOPED_TRACE(sameCountAgain);
        CreateLineConnection(*Run, 3);
        Run->StoreLineWorkCount(3, 1);
        Run->ConnectionLostFlag = false;
        TPDownThread::Create<TDownloadPruef>(Run, Host);
        for (int i = 0; i < 40; ++i) {
            if (sameCountAgain) {
                Run->StoreLineWorkCount(3, 0);
                Run->StoreLineWorkCount(3, 16384);
            } else {
                Run->StoreLineWorkCount(3, Run->LineWorkCounts[3].load() + 1);
            }
            WaitFor([&] { return false; }, 20);
        }
        EXPECT_EQ(Run->ConnectionLostFlag.load(), 0);
        Run->StoreLineWorkCount(3, 0);
        Run->StopConnectionCheck = true;
        ASSERT_TRUE(WaitFor([this] { return Run->RunningMonitors.load() == 0; }));
    }
}

TEST_F(RunMonitorsTest, StopAskedBeforeTheThreadRunsStillEndsIt)
{
    TPDownThread::Create<TDownloadPruef>(Run, Host);
    Run->StopConnectionCheck = true;
    TZeitThread::Create<TBeginZeitRechnung>(Run, List, Host);
    Run->StopTimeCalculation = true;
    EXPECT_TRUE(WaitFor([this] { return Run->RunningMonitors.load() == 0; }, 5000));
}

} // namespace
