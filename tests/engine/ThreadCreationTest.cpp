// Engine threads that the system refuses to create: each kind takes the path its job takes when
// it fails, no "still running" count stays raised, the run ends its item, and the next run
// starts.
#include "engine/EngineThreads.h"
#include "engine/Leitungen.h"
#include "tests/engine/RunTestHost.h"

#include "core/TransferStatus.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Refuses the first Failures creations of one kind the way std::thread does; starts every other
// thread.
class TRefusingFactory
{
public:
    TRefusingFactory(TEngineServices& services, QString refusedKind, int failures)
        : Services(services), Kind(std::move(refusedKind)), Failures(failures)
    {
        Services.SetEngineThreadFactory([this](const QString& kind, std::function<void()> body) {
            if (Refuse(kind))
                throw std::system_error(EAGAIN, std::generic_category(), "thread");
            std::thread(std::move(body)).detach();
        });
    }
    ~TRefusingFactory() { Services.SetEngineThreadFactory({}); }
    TRefusingFactory(const TRefusingFactory&) = delete;
    TRefusingFactory& operator=(const TRefusingFactory&) = delete;

    int Refused() const
    {
        std::lock_guard<std::mutex> guard(Mutex);
        return RefusedCount;
    }
    static QString What()
    {
        return std::system_error(EAGAIN, std::generic_category(), "thread").what();
    }

private:
    bool Refuse(const QString& kind)
    {
        std::lock_guard<std::mutex> guard(Mutex);
        if (kind != Kind || RefusedCount >= Failures)
            return false;
        ++RefusedCount;
        return true;
    }
    mutable std::mutex Mutex;
    TEngineServices& Services;
    QString Kind;
    int Failures;
    int RefusedCount = 0;
};

struct TRefusalCase {
    const char* Name;
    const char* Kind;
    // The run only ends when the user stops it (no watchdog: no line ever connects).
    bool NeedsStop;
    // The item is dispatched again after the refusal.
    bool ItemRestarted;
};

void PrintTo(const TRefusalCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ThreadCreationTest : public RunTest, public ::testing::WithParamInterface<TRefusalCase>
{
};

TEST_P(ThreadCreationTest, RefusedThreadEndsTheItemAsItsJobFailingWouldAndTheNextRunStarts)
{
    const TRefusalCase& c = GetParam();
    const TTestFile a = AddFile("refusal.bin", 24000, 6000, "t");
    ImportNzb(QStringLiteral("Refusal.nzb"), {a});
    {
        TRefusingFactory factory(*Services, QString::fromLatin1(c.Kind), 1);
        if (c.NeedsStop)
            WhenDuringRun([&] { return factory.Refused() == 1; },
                          [this] { Runs.RunState().DownloadState = DownloadStopRequested; });

        EXPECT_TRUE(RunToEnd(Runs));

        EXPECT_EQ(factory.Refused(), 1);
        ASSERT_TRUE(WaitFor([this] { return !Runs.EngineThreadsAlive(); }, 20000))
            << "dispatchers " << Runs.RunState().RunningDispatchers.load() << ", workers "
            << Runs.RunState().RunningArticleWorkers.load() << ", line jobs "
            << Runs.RunState().RunningLineJobs.load() << ", monitors "
            << Runs.RunState().RunningMonitors.load();
    }
    const QString startText =
        QStringLiteral("Beginne mit dem Download der Datei \"refusal.bin\" yEnc (1/4)...");
    if (c.NeedsStop) {
        EXPECT_EQ(Statuses(), QStringList{StatusWaiting});
        EXPECT_EQ(CommandCount("BODY"), 0);
    } else {
        EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
        ExpectDecoded(QStringLiteral("Refusal"), a);
        EXPECT_EQ(MainLog().count(startText), c.ItemRestarted ? 2 : 1)
            << MainLog().join(QLatin1Char('\n')).toStdString();
    }
    // The lines' own reports of the restart (workers cut off by it) may stand beside it.
    const QString abortText =
        QStringLiteral("DownloadDispatcherInstanz wurde abgebrochen wegen folgendem Fehler : ") +
        TRefusingFactory::What();
    EXPECT_EQ(Surface.Texts(ErrorLogChannel).count(abortText), c.ItemRestarted ? 1 : 0)
        << Surface.Texts(ErrorLogChannel).join(QLatin1Char('\n')).toStdString();

    // The next run neither waits for a thread that never ran nor finds a stale count.
    const TTestFile b = AddFile("after.bin", 12000, 6000, "u");
    ImportNzb(QStringLiteral("After.nzb"), {b});
    EXPECT_TRUE(RunToEnd(Runs));
    EXPECT_EQ(Statuses(), QStringList(2, StatusSucceeded));
    ExpectDecoded(QStringLiteral("After"), b);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ThreadCreationTest,
    ::testing::Values(TRefusalCase{"Dispatcher", "TDispatcherDownload", false, true},
                      TRefusalCase{"ArticleWorker", "TDownloadThread", false, true},
                      TRefusalCase{"LineReconnect", "RestartLeitungen", false, false},
                      TRefusalCase{"Watchdog", "StartLeitungen", true, false},
                      TRefusalCase{"ConnectionMonitor", "TDownloadPruef", false, false},
                      TRefusalCase{"TimeMonitor", "TBeginZeitRechnung", false, false}),
    [](const auto& p) { return std::string(p.param.Name); });

} // namespace

namespace {

// The line watchdog gets through a whole round before the run has made its lines (the main
// thread is held back right after starting it, as a loaded machine may do): with no item being
// dispatched yet it must not judge the lines, which are all still flagged or not made at all.
TEST_F(RunTest, WatchdogAheadOfTheLineSetupDoesNotEndTheRun)
{
    Services->SetEngineThreadFactory([this](const QString& kind, std::function<void()> body) {
        const bool watchdog = kind == ModeStartLeitungen;
        if (watchdog)
            Runs.RunState().WatchdogRoundDone = false;
        std::thread(std::move(body)).detach();
        if (watchdog)
            WaitFor([this] {
                return Runs.RunState().WatchdogRoundDone.load() == 1 ||
                       IsStopState(Runs.RunState().DownloadState.load());
            });
    });
    const TTestFile a = AddFile("early.bin", 12000, 6000, "w");
    ImportNzb(QStringLiteral("Early.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));
    Services->SetEngineThreadFactory({});

    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    EXPECT_TRUE(Host.Informations.isEmpty())
        << Host.Informations.join(QLatin1Char('|')).toStdString();
    ExpectDecoded(QStringLiteral("Early"), a);
}

} // namespace
