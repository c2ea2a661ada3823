// The decode as a job of its own thread: the main thread's event loop goes on while it works,
// what it does to the item, the row and the logs arrives on the main thread in the order the
// decode on the main thread does it, the end comes last and once, and a job destroyed in the
// middle stops the decode, leaves no cut output and never reports.
#include "engine/DecodeJob.h"

#include "codecs/TOutputFileWriter.h"
#include "codecs/TUUConverter.h"
#include "core/LogService.h"
#include "core/MainThread.h"
#include "core/Settings.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"
#include "engine/DecodeStep.h"
#include "engine/EngineRun.h"
#include "engine/IDecodeEvents.h"
#include "tests/support/RecordingLogSurface.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"
#include "tests/support/YEncTestEncoder.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

using testfiles::FilesUnder;
using testfiles::ReadBytes;
using testfiles::WriteBytes;

namespace {

// Everything the decode does to the program, as the main thread sees it, in order.
struct TTrace {
    // Each event's text in arrival order; the tests compare these lists between the main-thread
    // decode and the job.
    QStringList Lines;
    // Sticky flag: once any Add runs off the main thread it stays true, so one stray call anywhere
    // in a run fails the check that expects false.
    bool OffMainThread = false;
    void Add(const QString& line)
    {
        OffMainThread = OffMainThread || !IsMainThread();
        Lines << line;
    }
};

// Records each decode callback as a trace line and changes the item's Progress itself, so the
// "row" lines carry the numbers the callbacks produced.
class TTracingDecodeEvents : public IDecodeEvents
{
public:
    explicit TTracingDecodeEvents(TTrace& trace) : Trace(trace) {}
    void RepaintItem(TTransferListeItem& item) override
    {
        Trace.Add(
            QString("row %1 %2/%3").arg(item.Status).arg(item.Progress).arg(item.ProgressMax));
    }
    // Each started part adds one to Progress and then repaints, so "part 2" is followed by a row
    // line whose progress counts that part. OnPart runs last, after the repaint.
    void yDecoderDLStartPart(TTransferListeItem& item, const std::string&,
                             std::int64_t partNo) override
    {
        Trace.Add(QString("part %1").arg(partNo));
        ++item.Progress;
        RepaintItem(item);
        // OnPart is empty unless a test sets it; the tests use it to note the timer ticks at the
        // first part or to destroy the job in the middle of the decode.
        if (OnPart)
            OnPart();
    }
    void yDecoderDLDoneDecode(TTransferListeItem& item, const std::string& filename,
                              std::int64_t filesize, bool corrupt, bool complete) override
    {
        Trace.Add(QString("file %1 %2 %3 %4")
                      .arg(QString::fromStdString(filename))
                      .arg(filesize)
                      .arg(corrupt)
                      .arg(complete));
        // Resets Progress once a file is done; the event-loop test expects 0 after the last file.
        item.Progress = 0;
    }
    void QuvelUUEProgress(TTransferListeItem& item, int percent) override
    {
        Trace.Add(QString("percent %1").arg(percent));
        item.Progress = percent;
        RepaintItem(item);
    }
    // Records the item's status as it stands when the decode reports the item done.
    void ItemDecoded(TTransferListeItem& item) override { Trace.Add("decoded " + item.Status); }
    std::function<void()> OnPart;

private:
    TTrace& Trace;
};

// The log surface, writing into the same trace.
class TTracingLogSurface : public TRecordingLogSurface
{
public:
    // Writes the status panel and log lines into the same trace as the decode events, so their
    // order relative to each other is checked too.
    explicit TTracingLogSurface(TTrace& trace) : Trace(trace) {}
    void SetStatusPanelText(const QString& text) override
    {
        Trace.Add("status " + text);
        TRecordingLogSurface::SetStatusPanelText(text);
    }
    void AppendMemoLine(int channel, const QString& line) override
    {
        // Keeps the line from its third space-separated word on, e.g. "a b Datei fehlt" is traced
        // as "Datei fehlt".
        Trace.Add(QString("log %1 %2").arg(channel).arg(line.section(QLatin1Char(' '), 2)));
        TRecordingLogSurface::AppendMemoLine(channel, line);
    }

private:
    TTrace& Trace;
};

QByteArray Bytes(const std::string& s)
{
    // The length is passed explicitly, so bytes after an embedded NUL are kept.
    return QByteArray(s.data(), qsizetype(s.size()));
}

TEngineRunSettings WithCache(const QString& cacheFolder)
{
    // Run settings that differ from the defaults only in the cache folder.
    TEngineRunSettings s;
    s.Cache = cacheFolder;
    return s;
}

// Runs the event loop until done() holds or maxMs have passed; wakes at once for posted work.
bool RunLoopUntil(const std::function<bool()>& done, int maxMs)
{
    QEventLoop loop;
    QTimer look;
    look.setInterval(1);
    // Polls done() every millisecond; the loop quits as soon as it holds.
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // Bounds the wait so a test whose condition never holds still ends. With a done() that is
    // always false, the call is just a wait of maxMs during which queued work is delivered.
    QTimer::singleShot(maxMs, &loop, &QEventLoop::quit);
    look.start();
    // A condition that already holds skips the loop entirely; the result re-checks done(), so it
    // reports the condition and not whether the time ran out.
    if (!done())
        loop.exec();
    return done();
}

// Members are built in declaration order: Temp must come before Run, whose cache path comes from
// Temp, and Trace before Events and Log, which keep references to it.
class DecodeJob : public ::testing::Test
{
protected:
    QTemporaryDir Temp;
    TTransferListeItem Item;
    TEngineRunPtr Run = std::make_shared<TEngineRun>(nullptr, WithCache(Temp.filePath("cache")));
    TTrace Trace;
    TTracingDecodeEvents Events{Trace};
    TTracingLogSurface Log{Trace};
    TSettingsGuard KeptSettings;
    int Ids = 0;

    void SetUp() override
    {
        // The global settings are changed first and then handed to the run, so the run sees the
        // temporary folders.
        Settings.Cache = Temp.filePath("cache");
        Settings.Download = Temp.filePath("download");
        QDir().mkpath(Settings.Cache);
        QDir().mkpath(Settings.Download);
        Run->RenewSettings(RenewedSettingsFromProgram());
        Item.Name = "item";
        Item.Directory = "Sammlung";
        Item.Group1 = "alt.binaries.test";
        // The log surface is global; TearDown clears it before Log is destroyed.
        SetLogSurface(&Log);
    }
    void TearDown() override { SetLogSurface(nullptr); }
    // A null body leaves the segment without a cache file (the server had no article).
    void AddSegment(const std::string* body)
    {
        // The counter keeps ids unique within a test, e.g. "<job1@test>", "<job2@test>".
        const QString id = QString("<job%1@test>").arg(++Ids);
        Item.Segments.append(id);
        if (body != nullptr)
            WriteBytes(CacheFileOf(Run->RunSettings.Cache, id), Bytes(*body));
    }
    QString OutputOf(const QString& name) const { return Settings.Download + "/Sammlung/" + name; }
    QStringList CacheFiles() const { return QDir(Settings.Cache).entryList(QDir::Files); }
};

// One yEnc article per part, numbered from 1; the first test cuts its 250000 bytes into the three
// parts its cases index.
std::vector<std::string> YencParts(const std::string& data, const std::string& name,
                                   std::size_t partSize)
{
    std::vector<std::string> parts;
    for (int p = 1; p <= yenctest::PartCount(data.size(), partSize); ++p)
        parts.push_back(yenctest::Part(data, name, p, partSize));
    return parts;
}

// What the test saw of one run of the decode: its trace, its outcome or failure.
struct TSeen {
    QStringList Trace;
    QString Status;
    TDecodeOutcome Outcome;
    QString Failure;
};

// For each case the decode first runs directly as the reference, then as a job twice, on its own
// thread and with thread creation refused. Each job run must produce the same trace, outcome and
// failure as the reference.
TEST_F(DecodeJob, TheJobDoesWhatTheStepDoesInTheSameOrderOnTheMainThreadAndEndsLast)
{
    const std::string data = yenctest::RandomBytes(250000, 21);
    const std::vector<std::string> parts = YencParts(data, "film.mkv", 100000);
    TUUConverter uu;
    uu.Algorithm = TAlgorithm::uuencode;
    std::string uuText = uu.Encode(yenctest::RandomBytes(30000, 22), "archiv.zip");
    // Overwrites the first ten characters of the encoded text with "begin 644", the header form
    // the UU case decodes from.
    uuText.replace(0, 10, "begin 644");
    const std::string text = "Nur Text.\r\n";
    const QString success = "Datei erfolgreich Decodiert...";
    // noDownloadFolder empties the download setting. It is the only case expected to fail, and it
    // leaves the status at StatusDecoding.
    const struct {
        const char* what;
        std::vector<const std::string*> bodies; // null: no cache file
        bool noDownloadFolder;
        QString status;
        QStringList log; // the main log's texts
    } cases[] = {
        {"multi-part yEnc", {&parts[0], &parts[1], &parts[2]}, false, StatusSucceeded, {success}},
        {"yEnc with a missing article",
         {&parts[0], nullptr, &parts[2]},
         false,
         StatusIncomplete,
         {"Datei film.mkv unvollständig: 1 von 3 Teilen fehlt (Teil 2)",
          "Datei unvollständig Decodiert... Fehlende und beschädigte Teile lassen sich mit "
          "Par-Dateien reparieren."}},
        {"UU", {&uuText}, false, StatusSucceeded, {success}},
        {"no encoding",
         {&text},
         false,
         StatusDecodeFailed,
         {"Cryptalgorythmus konnte nicht ermittelt werden..."}},
        {"no download folder", {&parts[0]}, true, StatusDecoding, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Item.Segments.clear();
        // Removes the previous case's cache files, so only this case's bodies are in the cache.
        for (const QString& f : CacheFiles())
            QFile::remove(Settings.Cache + "/" + f);
        for (const std::string* body : c.bodies)
            AddSegment(body);
        Settings.Download = c.noDownloadFolder ? QString() : Temp.filePath("download");
        Run->RenewSettings(RenewedSettingsFromProgram());

        // Restores everything the decode touches, so every run starts alike. Reassigning Trace
        // also clears OffMainThread.
        const auto begin = [&] {
            QDir(Temp.filePath("download")).removeRecursively();
            QDir().mkpath(Temp.filePath("download"));
            Item.Status = StatusStarting;
            Item.Progress = 0;
            Item.ProgressMax = 0;
            Trace = TTrace();
            Log.Memos.clear();
        };
        const auto seen = [&](TSeen s) {
            s.Trace = Trace.Lines;
            s.Status = Item.Status;
            return s;
        };

        // The decode on the main thread, as the step runs it at once.
        begin();
        TSeen step;
        try {
            step.Outcome = DecodeDownloadedItem(*Run, Item, Events, TSpentCacheFiles::Hand);
        } catch (const std::exception& e) {
            step.Failure = QString::fromUtf8(e.what());
        }
        // "end" is appended after the direct decode returns, just as the job's end callback
        // appends it, so equal traces also prove the job's end came last.
        Trace.Add("end");
        step = seen(step);
        const QStringList stepLog = Log.Texts(MainLogChannel);

        // The job, on a thread of its own and, where the system refuses one, on the main thread.
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(refused ? "no thread to be had" : "on its thread");
            if (refused)
                Run->Services->SetEngineThreadFactory([](const QString&, std::function<void()>) {
                    throw std::system_error(EAGAIN, std::generic_category(), "thread");
                });
            begin();
            TSeen job;
            int ends = 0;
            bool startReturned = false;
            std::unique_ptr<TDecodeJob> running =
                TDecodeJob::Start(Run, Item, Events, [&](const TDecodeJobEnd& end) {
                    ++ends;
                    // startReturned is set only after Start returns, so this proves the end is
                    // never delivered from inside Start, even without a thread.
                    EXPECT_TRUE(startReturned);
                    job.Outcome = end.Outcome;
                    if (end.Failure) {
                        try {
                            std::rethrow_exception(end.Failure);
                        } catch (const std::exception& e) {
                            job.Failure = QString::fromUtf8(e.what());
                        }
                    }
                    Trace.Add("end");
                });
            startReturned = true;
            Run->Services->SetEngineThreadFactory({});
            // Waits up to 20 s for the end, then keeps the loop running 20 ms more so that a
            // second end or a late event would still be recorded.
            ASSERT_TRUE(RunLoopUntil([&] { return ends > 0; }, 20000));
            // Nothing comes after the end, and it comes once.
            RunLoopUntil([] { return false; }, 20);
            EXPECT_EQ(ends, 1);
            job = seen(job);

            EXPECT_FALSE(Trace.OffMainThread);
            EXPECT_EQ(job.Trace, step.Trace) << job.Trace.join("\n").toStdString() << "\n----\n"
                                             << step.Trace.join("\n").toStdString();
            EXPECT_EQ(job.Status, c.status);
            EXPECT_EQ(Log.Texts(MainLogChannel), c.log);
            EXPECT_EQ(job.Failure, step.Failure);
            // A failure is expected exactly when there is no download folder.
            EXPECT_EQ(job.Failure.isEmpty(), !c.noDownloadFolder) << job.Failure.toStdString();
            EXPECT_EQ(job.Outcome.Incomplete, step.Outcome.Incomplete);
            EXPECT_EQ(job.Outcome.SpentCacheFiles, step.Outcome.SpentCacheFiles);
        }
        EXPECT_EQ(step.Status, c.status);
        EXPECT_EQ(stepLog, c.log);
        // One cache file remains per non-null body after all three runs, e.g. {&parts[0], nullptr,
        // &parts[2]} leaves 2.
        EXPECT_EQ(CacheFiles().size(),
                  qsizetype(c.bodies.size() -
                            std::size_t(std::count(c.bodies.begin(), c.bodies.end(), nullptr))))
            << "the spent cache files are the run's to remove";
    }
}

// Starts the job's thread only once the test lets it, so that what happens before the decode
// begins can be seen.
class TGatedThreads
{
public:
    // Installs a thread factory whose detached threads block on the gate before running their
    // body, letting a test act after Start but before the decode begins.
    explicit TGatedThreads(TEngineServices& services) : Services(services)
    {
        Services.SetEngineThreadFactory([this](const QString&, std::function<void()> body) {
            std::thread([this, body = std::move(body)] {
                {
                    std::unique_lock<std::mutex> lock(Mutex);
                    // Bounded: a test that never opens the gate still ends.
                    Changed.wait_for(lock, std::chrono::seconds(20), [this] { return Open; });
                }
                // The body runs after the lock is released, so Let is never blocked by a running
                // decode.
                body();
            }).detach();
        });
    }
    // Restores the default thread factory for whatever runs after this gate.
    ~TGatedThreads() { Services.SetEngineThreadFactory({}); }
    void Let()
    {
        {
            std::lock_guard<std::mutex> guard(Mutex);
            // Open is set under the mutex before notifying, and the wait checks it as its
            // predicate, so a Let that comes before the wait is not lost.
            Open = true;
        }
        Changed.notify_all();
    }

private:
    TEngineServices& Services;
    std::mutex Mutex;
    std::condition_variable Changed;
    bool Open = false;
};

// The gate opens on the first timer tick, so the decode can only begin once Start has returned and
// the event loop is turning. The timer must keep ticking between the first part and the end.
TEST_F(DecodeJob, TheEventLoopRunsWhileTheDecodeWorks)
{
    // About 25 MB in 64 parts: long enough for many turns of a 1 ms timer.
    const std::string data = yenctest::RandomBytes(64 * 400000, 23);
    const std::vector<std::string> parts = YencParts(data, "film.mkv", 400000);
    for (const std::string& p : parts)
        AddSegment(&p);
    Item.Status = StatusStarting;

    TGatedThreads gate(*Run->Services);
    int ticks = 0;
    // Stays empty until the first part; compared with ticksAtEnd, it shows that ticks came while
    // parts were decoded.
    std::optional<int> ticksAtFirstPart;
    std::optional<int> ticksAtEnd;
    QString statusAtFirstTick;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 1) {
            statusAtFirstTick = Item.Status;
            gate.Let();
        }
    });
    Events.OnPart = [&] {
        if (!ticksAtFirstPart)
            ticksAtFirstPart = ticks;
    };
    std::unique_ptr<TDecodeJob> job =
        TDecodeJob::Start(Run, Item, Events, [&](const TDecodeJobEnd& end) {
            ticksAtEnd = ticks;
            EXPECT_FALSE(end.Failure);
        });
    timer.start();
    ASSERT_TRUE(RunLoopUntil([&] { return ticksAtEnd.has_value(); }, 60000));

    EXPECT_EQ(statusAtFirstTick, StatusStarting) << "Start returned before the decode began";
    ASSERT_TRUE(ticksAtFirstPart.has_value());
    EXPECT_GT(*ticksAtEnd, *ticksAtFirstPart) << "the timer fired while the parts were decoded";
    EXPECT_EQ(Item.Status, StatusSucceeded);
    // One step of ProgressMax per part: 64 parts give 64. Progress is back at 0 through the reset
    // after the file is done.
    EXPECT_EQ(Item.ProgressMax, 64);
    EXPECT_EQ(Item.Progress, 0);
    EXPECT_EQ(Trace.Lines.count("part 1"), 1);
    EXPECT_EQ(Log.Texts(MainLogChannel), QStringList{"Datei erfolgreich Decodiert..."});
    EXPECT_TRUE(ReadBytes(OutputOf("film.mkv")) == Bytes(data));
}

// In one case the job is destroyed from inside the first part's event on the main thread. In the
// other it is destroyed while its thread still waits at the gate. Either way nothing may be
// reported afterwards, and no output may be left.
TEST_F(DecodeJob, AJobDestroyedInTheMiddleStopsTheDecodeAndNeverReports)
{
    const std::string data = yenctest::RandomBytes(64 * 400000, 24);
    const std::vector<std::string> parts = YencParts(data, "film.mkv", 400000);
    for (const std::string& p : parts)
        AddSegment(&p);
    const QStringList cached = CacheFiles();
    const struct {
        const char* what;
        bool beforeItBegins; // destroyed before its thread ran at all
    } cases[] = {{"in the middle of a part", false}, {"before its thread began", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Settings.Download).removeRecursively();
        QDir().mkpath(Settings.Download);
        Item.Status = StatusStarting;
        Trace = TTrace();
        // The gate is only used where the job must be destroyed before its thread runs.
        std::optional<TGatedThreads> gate;
        if (c.beforeItBegins)
            gate.emplace(*Run->Services);
        bool reported = false;
        std::unique_ptr<TDecodeJob> job;
        // -1 until the destruction is recorded by either path.
        qsizetype seenAtDestruction = -1;
        Events.OnPart = [&] {
            // Only the first part's event destroys the job; any later call finds it null and
            // records nothing.
            if (job) {
                job.reset();
                seenAtDestruction = Trace.Lines.size();
            }
        };
        job = TDecodeJob::Start(Run, Item, Events, [&](const TDecodeJobEnd&) { reported = true; });
        if (c.beforeItBegins) {
            // The thread waits at the gate, which opens while the job's destruction waits for
            // it: the decode begins only after the job is stopped.
            std::thread opener([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                gate->Let();
            });
            job.reset();
            opener.join();
            seenAtDestruction = Trace.Lines.size();
            EXPECT_EQ(Item.Status, StatusStarting);
        }
        // In the mid-part case the job becomes null from inside OnPart while this loop runs; the
        // limit keeps a decode that never starts from hanging the test.
        ASSERT_TRUE(RunLoopUntil([&] { return !job; }, 20000));
        // Whatever the thread still queued would arrive in this time.
        RunLoopUntil([] { return false; }, 200);
        // OnPart captures this iteration's locals by reference, so it is cleared before they go;
        // dropping the gate restores the default factory.
        Events.OnPart = nullptr;
        gate.reset();

        EXPECT_FALSE(reported);
        // The trace has not grown since the destruction, so nothing queued by the stopped thread
        // was delivered.
        EXPECT_EQ(Trace.Lines.size(), seenAtDestruction)
            << "nothing reached the item or the logs after the job went: "
            << Trace.Lines.join("\n").toStdString();
        EXPECT_NE(Item.Status, StatusSucceeded);
        EXPECT_FALSE(QFile::exists(OutputOf("film.mkv"))) << "the decode stopped before its end";
        EXPECT_TRUE(FilesUnder(Settings.Download).isEmpty())
            << "no cut output and no temporary: "
            << FilesUnder(Settings.Download).join(",").toStdString();
        // A stopped decode leaves the cache files exactly as they were.
        EXPECT_EQ(CacheFiles(), cached);
    }
}

} // namespace
