// Twenty lines, thousands of articles and random faults (dropped and stalled bodies, silent
// servers, missing articles, refused logins): every article must end stored whole or reported
// missing, nothing may deadlock, and every worker and line job must end.
#include "engine/DownloadCache.h"
#include "engine/DownloadThread.h"
#include "engine/Leitungen.h"
#include "tests/engine/EngineTestFixture.h"

#include "core/Helpers.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace {

// Returns 3000 unless MV_STRESS_ARTICLES is set; a value toInt cannot read gives 0, which leaves
// the item with no segments at all.
int ArticleCount()
{
    // The ThreadSanitizer build runs fewer articles in the same time.
    const QByteArray env = qgetenv("MV_STRESS_ARTICLES");
    return env.isEmpty() ? 3000 : env.toInt();
}

// Builds 1 to 60 CRLF-ended lines of 0 to 128 random bytes each. CR and LF inside a line become
// 'x', so a line ends only at its own CRLF.
std::string RandomBody(std::mt19937& rng)
{
    std::uniform_int_distribution<int> lines(1, 60);
    std::uniform_int_distribution<int> length(0, 128);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string body;
    const int n = lines(rng);
    for (int i = 0; i < n; ++i) {
        const int len = length(rng);
        if (i % 7 == 0)
            body += '.';
        for (int k = 0; k < len; ++k) {
            char c = static_cast<char>(byte(rng));
            if (c == '\r' || c == '\n')
                c = 'x';
            body += c;
        }
        body += "\r\n";
    }
    return body;
}

class StressDownloadTest : public EngineTest
{
};

TEST_F(StressDownloadTest, TwentyLinesWithRandomFaultsLoseNothing)
{
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    CacheFolder = cache.path();
    TEngineTiming t = Services->CurrentEngineTiming();
    t.ReadTimeoutMs = 250;
    Services->SetEngineTiming(t);
    Settings.TarifLeitungen = 20;
    StartRun(119);

    // The fixed seed gives the same articles, bodies and faults on every run.
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> dice(0, 99);
    const int count = ArticleCount();
    TTransferListeItem item;
    std::map<QString, std::string> stored;
    std::set<QString> missing;
    for (int i = 0; i < count; ++i) {
        const std::string id = "<stress" + std::to_string(i) + "@test>";
        const QString qid = QString::fromStdString(id);
        item.AddSegment(qid);
        // Rolls 0 to 3 leave the article off the server, 4 to 7 drop its first BODY, 8 and 9 stall
        // it, 10 silences its first HEAD, 11 and 12 answer that HEAD with 480, and 13 to 99 pass
        // untouched.
        const int roll = dice(rng);
        if (roll < 4) {
            missing.insert(qid); // 430
            continue;
        }
        stored[qid] = RandomBody(rng);
        Server.AddArticle(id, stored[qid]);
        // Faults only on first attempts, so no article is given back three times.
        if (roll < 8)
            Server.AddFault(id, "BODY", 1, {TNntpFault::Kind::PartialClose, "", 40});
        else if (roll < 10)
            Server.AddFault(id, "BODY", 1, {TNntpFault::Kind::PartialStall, "", 40, 0, 2000});
        else if (roll < 11)
            Server.AddFault(id, "HEAD", 1, {TNntpFault::Kind::NoReply, "", 0, 0, 2000});
        else if (roll < 13)
            Server.AddFault(id, "HEAD", 1,
                            {TNntpFault::Kind::Reply, "480 Authentication required"});
    }
    // Ten login replies alternate by k: even k queues 502, odd k queues 481.
    for (int k = 0; k < 10; ++k)
        Server.QueuePassReply(k % 2 == 0 ? "502 Too many connections"
                                         : "481 Authentication failed");
    item.BuildSegmentWork();

    // Lines are numbered 1 to 20, the same indexes the dispatch loop and the final checks use for
    // the per-line flags.
    for (int n = 1; n <= 20; ++n)
        CreateLineConnection(*Run, n);
    TLeitungen::Create(Run, ModeStartLeitungen);

    // The dispatcher's part, kept small: free connected lines get the next pending segment.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    // The loop ends when every segment is finished and no line still counts a worker, when 40
    // seconds pass, or when the run leaves DownloadRunning; the check at the end tells the last
    // case apart.
    while (!(item.AllSegmentsFinished() && Run->SumLineThreadCounts() == 0) &&
           std::chrono::steady_clock::now() < deadline &&
           Run->DownloadState.load() == DownloadRunning) {
        for (int n = 1; n <= 20; ++n) {
            // A line gets a segment only when it is not reconnecting, not busy and has no worker
            // left.
            if (Run->LineReconnectFlags[n].load() != 0 || Run->LineBusyFlags[n].load() ||
                Run->LineThreadCounts[n].load() != 0)
                continue;
            const QString id = item.NextPendingSegment();
            // Nothing pending ends this pass over the lines, but the outer loop keeps going until
            // the workers still out have finished.
            if (id.isEmpty())
                break;
            const QString name = StripInvalidFileChars(id);
            // A segment whose cache file already exists is marked done without another request.
            if (CacheFileExists(CacheFolder, name)) {
                item.ReplaceSegmentWork(id, WorkDone);
                continue;
            }
            // Active, busy and the thread count are all set before the worker starts, so the next
            // pass cannot give this line a second segment.
            item.ReplaceSegmentWork(id, WorkActive);
            Run->LineBusyFlags[n] = true;
            ++Run->LineThreadCounts[n];
            TDownloadThread::Create(Run, id, QStringLiteral("alt.test"), {}, {}, name, n,
                                    DownloadModeDownload, &item);
        }
        // Events posted to the main thread are handled on each pass, and the 1 ms sleep keeps the
        // loop from spinning.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(item.AllSegmentsFinished())
        << "finished " << item.FinishedSegmentCount() << " of " << count;
    EXPECT_EQ(Run->DownloadState.load(), DownloadRunning);

    // The watchdog is told to stop before the wait, so that the line jobs can reach zero too.
    Run->StopLineWatchdog = true;
    ASSERT_TRUE(WaitFor(
        [this] {
            return Run->RunningArticleWorkers.load() == 0 && Run->RunningLineJobs.load() == 0;
        },
        20000))
        << "workers " << Run->RunningArticleWorkers.load() << ", line jobs "
        << Run->RunningLineJobs.load();
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(Run->LineThreadCounts[n].load(), 0) << n;

    // Every stored article must be in the cache byte for byte. A missing article must have no
    // file, and the file count must equal stored.size(), so any leftover temporary file fails the
    // check.
    int wrong = 0;
    for (const auto& [id, body] : stored) {
        QFile f(QDir(CacheFolder).filePath(StripInvalidFileChars(id)));
        if (!f.open(QIODevice::ReadOnly) || f.readAll().toStdString() != body)
            ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "articles lost or stored wrong";
    for (const QString& id : missing)
        EXPECT_FALSE(CacheFileExists(CacheFolder, StripInvalidFileChars(id))) << id.toStdString();
    EXPECT_EQ(QDir(CacheFolder).entryList(QDir::Files | QDir::Hidden).size(),
              static_cast<qsizetype>(stored.size()))
        << "no temporary or extra file";
}

} // namespace
