// The segment dispatcher on its own: cached segments, hand-out order, a stop while workers run,
// a lost connection, a failure, and a dispatcher of an earlier run.
#include "engine/Dispatcher.h"
#include "tests/engine/RunTestHost.h"

#include "core/Helpers.h"
#include "core/TransferStatus.h"

namespace {

class DispatcherTest : public RunTest
{
protected:
    void SetUp() override
    {
        // The three flags are cleared after the run starts, so a value left from an earlier test
        // cannot end or abort the dispatch before it runs.
        RunTest::SetUp();
        QDir().mkpath(Settings.Cache);
        StartRun(119);
        Run->DispatcherFinished = false;
        Run->DispatchAborted = false;
        Run->ConnectionLostFlag = false;
    }

    // Builds an item with one segment per id, gives ownership to List and makes it the run's
    // current item. The returned reference stays valid only while List keeps the item. With no
    // ids, Parts is "0".
    TTransferListeItem& MakeItem(const std::vector<std::string>& ids)
    {
        auto item = std::make_unique<TTransferListeItem>();
        item->Name = QStringLiteral("dispatch");
        item->Status = StatusStarting;
        item->Parts = QString::number(ids.size());
        item->Group1 = QStringLiteral("alt.test");
        for (const std::string& id : ids)
            item->AddSegment(QString::fromStdString(id));
        // The raw pointer is taken before the move, because the unique_ptr is empty once List owns
        // the item.
        TTransferListeItem* raw = item.get();
        List.Add(std::move(item));
        Run->CurrentTransferItem = raw;
        return *raw;
    }
    bool Finished()
    {
        // Returns false after 20000 ms without DispatcherFinished becoming 1, and ASSERT_TRUE
        // turns that into a failed test rather than a hang.
        return WaitFor([this] { return Run->DispatcherFinished.load() == 1; }, 20000);
    }
};

TEST_F(DispatcherTest, EmptyItemEndsAtOnce)
{
    // With no segments, the dispatcher must finish without aborting. It must leave the status as
    // it was and start no article worker.
    TTransferListeItem& item = MakeItem({});
    TDispatcherDownload::Create(Run, 0, List, Host);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(Run->DispatchAborted.load(), 0);
    EXPECT_EQ(item.Status, StatusStarting) << "the run decodes or judges it";
    EXPECT_EQ(Run->RunningArticleWorkers.load(), 0);
}

TEST_F(DispatcherTest, CachedSegmentsNeedNoServer)
{
    // All six ids have a body and a cache entry, so the dispatcher can count every segment as done
    // from the cache alone.
    std::vector<std::string> ids;
    for (int i = 0; i < 6; ++i) {
        ids.push_back("c" + std::to_string(i) + "@run.test");
        Bodies[ids.back()] = "cached\r\n";
        PutInCache(ids.back());
    }
    TTransferListeItem& item = MakeItem(ids);
    for (int n = 1; n <= 3; ++n) {
        CreateLineConnection(*Run, n); // created, never connected: a cache hit starts no worker
        Run->LineReconnectFlags[n] = false;
    }
    TDispatcherDownload::Create(Run, 0, List, Host);
    ASSERT_TRUE(Finished());
    EXPECT_TRUE(item.AllSegmentsFinished());
    EXPECT_EQ(item.GetProgress(), 6);
    EXPECT_EQ(Server.ConnectionsAccepted(), 0);
    EXPECT_EQ(Run->LineThreadCounts[1].load(), 0);
    EXPECT_FALSE(Run->LineBusyFlags[1].load());
}

TEST_F(DispatcherTest, CachedSegmentsAreCountedWithoutPassPauses)
{
    // A pass pause that outlasts the wait: the cached segments, among them one the line must
    // fetch, are all counted before the first pause, and the worker's end ends the only one.
    TEngineTiming timing = FastEngineTiming();
    // The 60000 ms pause is longer than the 20000 ms that Finished waits. The test can pass only
    // if all 2999 cached segments and the one fetched segment are handled without a single pass
    // pause.
    timing.DispatchPassMs = 60000;
    Services->SetEngineTiming(timing);
    std::vector<std::string> ids;
    for (int i = 0; i < 3000; ++i) {
        ids.push_back("k" + std::to_string(i) + "@run.test");
        if (i == 1500) {
            Server.AddArticle("<" + ids.back() + ">", "=ybegin x\r\n");
            continue;
        }
        Bodies[ids.back()] = "cached\r\n";
        PutInCache(ids.back());
    }
    TTransferListeItem& item = MakeItem(ids);
    ConnectLine(1);
    TDispatcherDownload::Create(Run, 0, List, Host);
    ASSERT_TRUE(Finished());
    EXPECT_TRUE(item.AllSegmentsFinished());
    EXPECT_EQ(Server.Attempts("<k1500@run.test>", "HEAD"), 1);
    EXPECT_EQ(Server.Attempts("<k0@run.test>", "HEAD"), 0);
    EXPECT_EQ(Run->LineThreadCounts[1].load(), 0);
    EXPECT_FALSE(Run->LineBusyFlags[1].load());
}

TEST_F(DispatcherTest, LowerFreeLineGetsTheOnlySegment)
{
    Server.AddArticle("<only@run.test>", "=ybegin x\r\n");
    TTransferListeItem& item = MakeItem({"only@run.test"});
    ConnectLine(5);
    ConnectLine(2);
    TDispatcherDownload::Create(Run, 0, List, Host);
    ASSERT_TRUE(Finished());
    EXPECT_TRUE(item.AllSegmentsFinished());
    EXPECT_EQ(Surface.Texts(2).value(0),
              QStringLiteral("Download von only@run.test auf Leitung 2 wird gestartet ..."));
    EXPECT_TRUE(Surface.Texts(5).isEmpty());
}

TEST_F(DispatcherTest, StopPutsTheItemBackOnlyAfterItsWorkersEnded)
{
    std::vector<std::string> ids;
    for (int i = 0; i < 6; ++i) {
        ids.push_back("s" + std::to_string(i) + "@run.test");
        Server.AddArticle("<" + ids.back() + ">", std::string(4000, 'y') + "\r\n");
        // A trickle fault on the first BODY of each article keeps the three workers inside their
        // transfers while the stop arrives.
        Server.AddFault("<" + ids.back() + ">", "BODY", 1,
                        {TNntpFault::Kind::Trickle, "", 400, 15});
    }
    TTransferListeItem& item = MakeItem(ids);
    for (int n = 1; n <= 3; ++n)
        ConnectLine(n);
    // -1 means the item has not yet been seen in StatusWaiting. Only the first such repaint
    // records the number of running workers.
    int workersAtReset = -1;
    Host.OnRepaint = [&] {
        if (item.Status == StatusWaiting && workersAtReset < 0)
            workersAtReset = Run->RunningArticleWorkers.load();
    };
    TDispatcherDownload::Create(Run, 0, List, Host);
    // Three BODY commands mean each of the three lines has a worker busy when the stop is
    // requested.
    ASSERT_TRUE(WaitFor([this] { return CommandCount("BODY") >= 3; }));
    Run->DownloadState = DownloadStopRequested;
    ASSERT_TRUE(Finished());
    EXPECT_EQ(item.Status, StatusWaiting);
    // After the stop the item is put back as waiting with progress 0, even though three transfers
    // had begun.
    EXPECT_EQ(item.GetProgress(), 0);
    EXPECT_EQ(workersAtReset, 0);
    // Three segments are still pending after the stop, so a count above 3 would mean the
    // dispatcher handed one out after seeing the stop.
    EXPECT_EQ(CommandCount("BODY"), 3) << "no BODY after the stop";
    EXPECT_EQ(Run->DispatchAborted.load(), 0);
}

TEST_F(DispatcherTest, LostConnectionAbortsTheDispatch)
{
    TTransferListeItem& item = MakeItem({"never@run.test"});
    // The flag is set before the dispatcher starts, so it must abort before handing out the single
    // segment.
    Run->ConnectionLostFlag = true;
    TDispatcherDownload::Create(Run, 0, List, Host);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(Run->DispatchAborted.load(), 1);
    // The dispatcher clears the flag as part of its abort, which the test expects to find at 0.
    EXPECT_EQ(Run->ConnectionLostFlag.load(), 0) << "taken over";
    EXPECT_EQ(item.Status, StatusStarting);
}

TEST_F(DispatcherTest, FailureIsLoggedAndAbortsTheDispatch)
{
    // Without a current item the dispatcher fails at once. The expected error log text is the one
    // for a missing download job.
    Run->CurrentTransferItem = nullptr;
    TDispatcherDownload::Create(Run, 0, List, Host);
    ASSERT_TRUE(Finished());
    // The error log is written after the flags, before the thread ends.
    ASSERT_TRUE(WaitFor([this] { return Run->RunningDispatchers.load() == 0; }));
    EXPECT_EQ(Run->DispatchAborted.load(), 1);
    EXPECT_EQ(Surface.Texts(ErrorLogChannel),
              QStringList{QStringLiteral(
                  "DownloadDispatcherInstanz wurde abgebrochen wegen folgendem Fehler : "
                  "Kein Downloadauftrag.")});
}

TEST_F(DispatcherTest, DispatcherOfAnEarlierRunTouchesNothing)
{
    // The earlier run has no usable line, and its pass pause outlasts the test: whatever the
    // scheduling, its dispatcher can only look again after the newer run has begun and a line
    // has become usable.
    TEngineTiming timing = FastEngineTiming();
    timing.DispatchPassMs = 60000;
    Services->SetEngineTiming(timing);
    Server.AddArticle("<late@run.test>", "x\r\n");
    TTransferListeItem& item = MakeItem({"late@run.test"});
    TDispatcherDownload::Create(Run, 0, List, Host);
    // Keeps the earlier run alive and readable after StartRun replaces Run.
    const TEngineRunPtr earlier = Run;
    StartRun(119);
    ConnectLine(1);
    ASSERT_TRUE(WaitFor([&] { return earlier->RunningDispatchers.load() == 0; }));
    // The newer run's dispatcher was never created, so its flag must stay 0. The earlier
    // dispatcher must not have set it or fetched the segment.
    EXPECT_EQ(Run->DispatcherFinished.load(), 0);
    EXPECT_EQ(item.GetProgress(), 0);
    EXPECT_EQ(Server.Attempts("<late@run.test>", "HEAD"), 0);
}

} // namespace
