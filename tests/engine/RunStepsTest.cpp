// The run as steps that the event loop drives: the start returns while the run goes on, the
// window's own events (a timer, a second start) come between two steps, and a box that a step
// shows lets events through without the run taking a step inside it.
#include "tests/engine/RunTestHost.h"

#include "core/TransferStatus.h"

#include <QTimer>

namespace {

TEST_F(RunTest, TheStartReturnsAtOnceAndTheRunGoesOnFromTheEventLoop)
{
    const TTestFile a = AddFile("steps.bin", 18000, 6000, "s");
    // The last article is held: the run is still on its item when the start has returned.
    Server.AddFault("<" + a.Ids.back() + ">", "BODY", 1, HeldFor(300));
    ImportNzb(QStringLiteral("Steps.nzb"), {a});

    Runs.StartDownload(0);
    EXPECT_TRUE(Runs.IsRunning());
    EXPECT_EQ(Statuses(), QStringList{StatusStarting});

    // The window's timers run while the run is on; a start from one of them returns at once and
    // begins nothing.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        Runs.StartDownload(0);
    });
    timer.start(5);
    ASSERT_TRUE(WaitFor([this] { return !Runs.IsRunning(); }, 30000));
    timer.stop();
    EXPECT_GE(ticks, 10);
    EXPECT_EQ(
        MainLog().count(QStringLiteral("Beginne mit dem Download der ausgewählten Dateien...")), 1);
    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Steps"), a);
}

TEST_F(RunTest, ABoxOfAStepLetsEventsThroughWithoutTheRunGoingOnInsideIt)
{
    struct TBoxCase {
        const char* Name;
        bool Check;
    } const cases[] = {{"download run", false}, {"check run", true}};
    for (const TBoxCase& c : cases) {
        SCOPED_TRACE(c.Name);
        List.Clear();
        Host.Informations.clear();
        const TTestFile a = AddFile(std::string("box") + (c.Check ? "c" : "d") + ".bin", 24000,
                                    6000, c.Check ? "bc" : "bd");
        for (const std::string& id : a.Ids)
            Server.AddFault("<" + id + ">", "BODY", 1, HeldFor(400));
        for (const std::string& id : a.Ids)
            Server.AddFault("<" + id + ">", "HEAD", 1, HeldFor(400));
        ImportNzb(QStringLiteral("Box.nzb"), {a});
        WhenDuringRun([this] { return CommandCount("BODY") + CommandCount("HEAD") > 0; },
                      [this] { Runs.RunState().DownloadState = DownloadStopRequested; });
        // The stop's box is modal: its event loop runs the wakes and the poll timer of the run.
        int informationsInBox = -1;
        bool runningInBox = false;
        Host.OnInformation = [&](const QString&) {
            PumpUntil([] { return false; }, 150);
            informationsInBox = int(Host.Informations.size());
            runningInBox = Runs.IsRunning();
        };

        EXPECT_TRUE(RunToEnd(Runs, c.Check ? TRunKind::Check : TRunKind::Download));
        Host.OnInformation = {};

        EXPECT_EQ(informationsInBox, 1) << "no second stop inside the first one's box";
        EXPECT_TRUE(runningInBox) << "the run ends after its box, not inside it";
        EXPECT_EQ(Host.Informations.size(), 1);
        EXPECT_EQ(Statuses(), QStringList{StatusWaiting});
    }
}

} // namespace
