// The run as the window starts it: the real main window (offscreen), its wiring and start-up in
// simple mode with an NZB as the command-line file and the production timing, against a
// throwaway INN 2.7 (plain and TLS readers, 20 lines). Per item it prints, in ms from the
// window's start: the first article handed to a line, the last article in the cache, the
// "Beginne mit Decodieren der Datei" line, the output's first and last byte; then the gap from
// the last article to the decode start and from the last output byte to the next item's first
// article (the idle time between two items). Cases: one file of 512 MiB (700 articles), 16 files
// of 50 MiB (69 articles each), one file of 2,800 articles. Goals: last article -> decode start
// and decode end -> next item's first article under 5 ms each, whatever the article count.
// The INN spool and the run's folders lie under TMPDIR (a tmpfs keeps the disk out of it).
#include "bench/RunFileWatch.h"
#include "bench/WidgetBenchMain.h"
#include "core/DeploymentSettings.h"
#include "core/Helpers.h"
#include "core/InstanceArguments.h"
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"
#include "engine/EngineServices.h"
#include "engine/Transport.h"
#include "features/ui/MessageBoxes.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/MainWindowWiring.h"
#include "shell/ShutDown.h"
#include "shell/StartUp.h"
#include "shell/TfrmMain.h"
#include "tests/shell/StoredProfile.h"
#include "tests/support/InnServer.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProfile.h"
#include "tests/support/YEncTestEncoder.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

struct TDataSet {
    const char* Name;
    int Files;
    qint64 FileBytes;
    int SegmentBytes;
};

const TDataSet OneFile{"one", 1, qint64(512) << 20, 768000};
const TDataSet SixteenFiles{"sixteen", 16, qint64(50) << 20, 768000};
const TDataSet ManyArticles{"many", 1, qint64(2800) * 100000, 100000};

const QString DecodeText = QStringLiteral("Beginne mit Decodieren der Datei ");
const bool PrintPhases = qEnvironmentVariableIsSet("MV_BENCH_PHASES");
const QString EndQuestionStart = QStringLiteral("Fertig mit dem Download der Dateien.");

// One INN for the whole program, with a TLS reader; each data set posted once, at first use.
struct TInnWorld {
    TInnServer Inn;
    std::string Error;
    std::map<std::string, QByteArray> Nzbs;
    const std::string Group = "alt.binaries.bench";

    TInnWorld()
    {
        Inn.SetTls(true);
        if (!Inn.Start("testuser", "testpass", {Group}))
            Error = "INN: " + Inn.Error();
    }

    // The set's NZB; its articles are posted the first time.
    const QByteArray& Nzb(const TDataSet& set)
    {
        auto found = Nzbs.find(set.Name);
        if (found != Nzbs.end())
            return found->second;
        std::string nzb = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n"
                          "<nzb xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">\n";
        std::mt19937_64 rng(17);
        for (int f = 1; f <= set.Files && Error.empty(); ++f) {
            const std::string name = std::string(set.Name) + "_" + std::to_string(f) + ".bin";
            std::string data(std::size_t(set.FileBytes), '\0');
            for (std::size_t i = 0; i + 8 <= data.size(); i += 8) {
                const uint64_t v = rng();
                std::memcpy(&data[i], &v, 8);
            }
            const auto parts = YEncEncodeParts(name, data, std::size_t(set.SegmentBytes));
            data = std::string();
            nzb += " <file poster=\"b@example.invalid\" date=\"1700000000\" subject=\"&quot;" +
                   name + "&quot; yEnc (1/" + std::to_string(parts.size()) + ")\">\n" +
                   "  <groups><group>" + Group + "</group></groups>\n  <segments>\n";
            std::vector<std::string> posts;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                const std::string id = "p" + std::to_string(k + 1) + "." + set.Name +
                                       std::to_string(f) + "." + Inn.Token() + "@bench.test";
                posts.push_back(TInnServer::Article(Group, "<" + id + ">",
                                                    "\"" + name + "\" yEnc (" +
                                                        std::to_string(k + 1) + "/" +
                                                        std::to_string(parts.size()) + ")",
                                                    parts[k].Body));
                nzb += "   <segment bytes=\"" + std::to_string(parts[k].Body.size()) +
                       "\" number=\"" + std::to_string(k + 1) + "\">" + id + "</segment>\n";
                if (posts.size() == 64 || k + 1 == parts.size()) {
                    if (!Inn.Post(posts))
                        Error = "posting to INN failed";
                    posts.clear();
                }
            }
            nzb += "  </segments>\n </file>\n";
        }
        return Nzbs[set.Name] = QByteArray::fromStdString(nzb + "</nzb>\n");
    }
};

std::unique_ptr<TInnWorld> World;

// One start of the program as main() runs it: window, wiring, start-up, close.
struct TProgramRun {
    TProgramRun(const QStringList& params, const TStartUpHooks& hooks)
        : Window(List, RunState), Wiring(Window), StartUp(Window, Wiring, params, hooks),
          ShutDown(Window, Wiring.MainHooks, Wiring.RunState, Wiring.TransferListe,
                   Wiring.Parts.Timers, TShutDownTiming{5000, 10000})
    {
    }
    TTransferListe List;
    TEngineRunStateAdapter RunState;
    TfrmMain Window;
    TMainWindowWiring Wiring;
    TStartUp StartUp;
    TShutDown ShutDown;
};

// The main thread's time on a CPU and its time runnable but waiting for one, from the kernel's
// scheduler statistics (ns each).
struct TSchedSample {
    qint64 AtNs = 0;
    qint64 OnCpuNs = 0;
    qint64 WaitNs = 0;
};

bool ReadSchedStat(const std::string& path, TSchedSample& sample)
{
    FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr)
        return false;
    long long onCpu = 0, wait = 0;
    const bool ok = std::fscanf(f, "%lld %lld", &onCpu, &wait) == 2;
    std::fclose(f);
    sample.OnCpuNs = onCpu;
    sample.WaitNs = wait;
    return ok;
}

// When each item's first article was handed to a line, seen from a thread of its own through
// the items' article work lists (which the items guard themselves). Every half millisecond it
// also takes the main thread's scheduler figures, so that an idle gap between two items can be
// split into the main thread's own work and its wait for a CPU (a loaded machine).
class TDispatchWatch
{
public:
    TDispatchWatch(const QElapsedTimer& clock, std::vector<const TTransferListeItem*> items)
        : Items(std::move(items)), FirstNs(Items.size()),
          SchedPath("/proc/self/task/" + std::to_string(::gettid()) + "/schedstat")
    {
        for (auto& f : FirstNs)
            f = -1;
        Samples.reserve(1 << 16);
        Thread = std::thread([this, &clock] {
            int turn = 0;
            while (!Done.load()) {
                TSchedSample sample;
                if (turn++ % 5 == 0 && Samples.size() < (1u << 20) &&
                    ReadSchedStat(SchedPath, sample)) {
                    sample.AtNs = clock.nsecsElapsed();
                    Samples.push_back(sample);
                }
                for (std::size_t i = 0; i < Items.size(); ++i) {
                    if (FirstNs[i].load() >= 0)
                        continue;
                    const QStringList work = Items[i]->SegmentWorkSnapshot();
                    if (work.contains(WorkActive) || work.contains(WorkDone))
                        FirstNs[i] = clock.nsecsElapsed();
                    break; // items are started in their order
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        });
        WatchPromptly(Thread);
    }
    ~TDispatchWatch() { Stop(); }
    void Stop()
    {
        Done = true;
        if (Thread.joinable())
            Thread.join();
    }
    qint64 First(std::size_t i) const { return FirstNs[i].load(); }
    // After Stop: the main thread's time on a CPU and waiting for one between the samples
    // nearest to from (at or after it) and to (at or before it), in ms; false without samples.
    bool MainThreadBetween(qint64 from, qint64 to, double& onCpuMs, double& waitMs) const
    {
        const auto first =
            std::lower_bound(Samples.begin(), Samples.end(), from,
                             [](const TSchedSample& a, qint64 ns) { return a.AtNs < ns; });
        auto last = std::upper_bound(Samples.begin(), Samples.end(), to,
                                     [](qint64 ns, const TSchedSample& a) { return ns < a.AtNs; });
        if (first == Samples.end() || last == Samples.begin())
            return false;
        --last;
        if (last <= first)
            return false;
        onCpuMs = double(last->OnCpuNs - first->OnCpuNs) / 1e6;
        waitMs = double(last->WaitNs - first->WaitNs) / 1e6;
        return true;
    }

private:
    std::vector<const TTransferListeItem*> Items;
    std::vector<std::atomic<qint64>> FirstNs;
    const std::string SchedPath;
    std::vector<TSchedSample> Samples; // the watching thread's until Stop
    std::atomic<bool> Done{false};
    std::thread Thread;
};

void WindowRun(benchmark::State& state, const TDataSet& set, bool tls)
{
    if (!TInnServer::Available()) {
        state.SkipWithError("INN (inn2) is not installed");
        return;
    }
    if (!World)
        World = std::make_unique<TInnWorld>();
    const QByteArray nzbText = World->Nzb(set);
    if (!World->Error.empty()) {
        state.SkipWithError(World->Error.c_str());
        return;
    }
    double worstToDecodeMs = 0.0, worstIdleMs = 0.0;
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString root = dir.path();
        SetProgramFolder(root + QStringLiteral("/program/"));
        QDir().mkpath(root + QStringLiteral("/program/Daten"));
        testfiles::WriteBytes(root + QStringLiteral("/program/provider.ini"),
                              "[NewsServer]\nCaFile=\"" +
                                  QByteArray::fromStdString(TestPki().CaFilePath) + "\"\n");
        ReloadDeploymentSettings();
        const QString nzbPath = root + QStringLiteral("/Bench.nzb");
        testfiles::WriteBytes(nzbPath, nzbText);
        // The program speaks TLS on the TLS ports; the address hook leads them to INN's readers.
        TStoredValues profile = SimpleModeProfile(tls ? 563 : 119, root);
        profile.append({"Settings/PortSSL", tls ? QStringLiteral("1") : QStringLiteral("0")});
        profile.append({"Settings/TarifLeitungen", QStringLiteral("20")});
        WriteStoredProfile(profile);
        bool ended = false;
        QStringList boxes;
        const auto savedQuestion = QuestionBoxHandler();
        const auto savedInformation = InformationBoxHandler();
        const auto savedError = ErrorBoxHandler();
        const auto savedWarning = WarningBoxHandler();
        QuestionBoxHandler() = [&ended](QWidget*, const QString&, const QString& text) {
            ended = ended || text.startsWith(EndQuestionStart);
            return text == ReallyQuitQuestion;
        };
        // A box ends the run's wait: nobody would close it.
        const auto box = [&](QWidget*, const QString& text) {
            boxes << text;
            ended = true;
        };
        InformationBoxHandler() = box;
        ErrorBoxHandler() = box;
        WarningBoxHandler() = box;
        InstanceArguments = TInstanceArguments();
        TStartUpHooks hooks;
        hooks.ShowDisclaimer = [] { return false; };
        hooks.RefreshAccountInfo = [](TAccountState&) {};
        hooks.RegisterFileType = [](const QString&, const QString&, const QString&) {
            return true;
        };

        QElapsedTimer clock;
        clock.start();
        TFileWatch files(clock, root + QStringLiteral("/Cache"),
                         root + QStringLiteral("/Download"));
        std::unique_ptr<TDispatchWatch> dispatch;
        std::vector<std::pair<QString, qint64>> decodeStarts;
        {
            TProgramRun run({nzbPath}, hooks);
            const uint16_t plainPort = World->Inn.Port(), tlsPort = World->Inn.TlsPort();
            run.Wiring.Services->SetTransportAddressHook(
                [=](const std::string&, uint16_t port) -> std::optional<TTransportAddress> {
                    return TTransportAddress{"127.0.0.1",
                                             port == 563 || port == 443 ? tlsPort : plainPort};
                });
            // The main log's lines as the memo takes them.
            auto* log = run.Window.findChild<QPlainTextEdit*>(QStringLiteral("txtLog"));
            QObject::connect(log, &QPlainTextEdit::textChanged, log, [&, log] {
                const QString last = log->document()->lastBlock().text();
                // MV_BENCH_PHASES=1 prints the main log's lines with their times.
                if (PrintPhases)
                    std::fprintf(stderr, "%9.2f %s\n", double(clock.nsecsElapsed()) / 1e6,
                                 last.section(QLatin1Char(' '), 2).toUtf8().constData());
                if (last.contains(DecodeText) &&
                    (decodeStarts.empty() || decodeStarts.back().first != last))
                    decodeStarts.push_back({last, clock.nsecsElapsed()});
            });
            // With MV_BENCH_PHASES the error log and what the lines log besides their articles
            // (logins, reconnects, faults) are printed with their times as well.
            const auto printOther = [&](const QString& name, const QString& tag) {
                auto* memo = run.Window.findChild<QPlainTextEdit*>(name);
                if (memo == nullptr || !PrintPhases)
                    return;
                QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [&clock, memo, tag] {
                    const QString last = memo->document()->lastBlock().text();
                    if (last.contains(QLatin1String("Artikel")) ||
                        last.contains(QLatin1String("Download von")) ||
                        last.contains(QLatin1String("Folgender Status")))
                        return;
                    std::fprintf(stderr, "%9.2f [%s] %s\n", double(clock.nsecsElapsed()) / 1e6,
                                 tag.toUtf8().constData(),
                                 last.section(QLatin1Char(' '), 2).toUtf8().constData());
                });
            };
            printOther(QStringLiteral("txtAusgabeFehler"), QStringLiteral("error"));
            for (int line = 1; line <= 20; ++line)
                printOther(QStringLiteral("txtAusgabeLeitung%1").arg(line),
                           QStringLiteral("line %1").arg(line));
            run.StartUp.FormCreate();
            run.Window.show();
            QDeadlineTimer imported(10000);
            while (run.List.Count() == 0 && !imported.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            std::vector<const TTransferListeItem*> items;
            for (int i = 0; i < run.List.Count(); ++i)
                items.push_back(run.List.Item(i));
            dispatch = std::make_unique<TDispatchWatch>(clock, items);
            QDeadlineTimer deadline(180000);
            while (!ended && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            dispatch->Stop();
            files.Stop();

            std::fprintf(stderr, "%s, %s, %d item(s):\n", set.Name, tls ? "TLS" : "plain",
                         run.List.Count());
            qint64 previousLastByte = -1;
            bool whole = ended;
            for (int i = 0; i < run.List.Count(); ++i) {
                const TTransferListeItem& item = *run.List.Item(i);
                whole = whole && item.Status == StatusSucceeded;
                qint64 lastArticle = -1;
                for (const QString& id : item.Segments) {
                    const auto at = files.CacheArrivals.find(StripInvalidFileChars(id));
                    if (at != files.CacheArrivals.end())
                        lastArticle = std::max(lastArticle, at->second);
                }
                qint64 decodeStart = -1;
                for (const auto& [line, ns] : decodeStarts)
                    if (line.contains(item.Name)) {
                        decodeStart = ns;
                        break;
                    }
                const auto out = files.Outputs.find(item.Name.section(QLatin1Char('"'), 1, 1));
                const qint64 firstByte = out != files.Outputs.end() ? out->second.FirstNs : -1;
                const qint64 lastByte = out != files.Outputs.end() ? out->second.LastNs : -1;
                const qint64 firstRequest = dispatch->First(std::size_t(i));
                const double toDecode = lastArticle >= 0 && decodeStart >= 0
                                            ? double(decodeStart - lastArticle) / 1e6
                                            : -1.0;
                const double idle = previousLastByte >= 0 && firstRequest >= 0
                                        ? double(firstRequest - previousLastByte) / 1e6
                                        : -1.0;
                worstToDecodeMs = std::max(worstToDecodeMs, toDecode);
                worstIdleMs = std::max(worstIdleMs, idle);
                const auto ms = [](qint64 ns) { return ns < 0 ? -1.0 : double(ns) / 1e6; };
                std::fprintf(stderr,
                             "  item %2d (%4d articles): first article %8.1f, last article in "
                             "cache %8.1f, decode start %8.1f, first byte %8.1f, last byte "
                             "%8.1f ms | last article -> decode start %6.2f ms, idle since the "
                             "previous item's last byte %6.2f ms\n",
                             i + 1, int(item.Segments.size()), ms(firstRequest), ms(lastArticle),
                             ms(decodeStart), ms(firstByte), ms(lastByte), toDecode, idle);
                double onCpuMs = 0.0, waitMs = 0.0;
                if (idle >= 0.0 &&
                    dispatch->MainThreadBetween(previousLastByte, firstRequest, onCpuMs, waitMs))
                    std::fprintf(stderr,
                                 "           in the idle gap the main thread was on a CPU %6.2f "
                                 "ms, runnable and waiting for a CPU %6.2f ms\n",
                                 onCpuMs, waitMs);
                if (PrintPhases) {
                    qint64 lastRemoval = -1;
                    for (const QString& id : item.Segments) {
                        const auto gone = files.CacheRemovals.find(StripInvalidFileChars(id));
                        if (gone != files.CacheRemovals.end())
                            lastRemoval = std::max(lastRemoval, gone->second);
                    }
                    std::fprintf(
                        stderr,
                        "           output closed %8.1f, last cache file removed %8.1f ms\n",
                        ms(out != files.Outputs.end() ? out->second.ClosedNs : -1),
                        ms(lastRemoval));
                }
                previousLastByte = lastByte;
            }
            if (!whole) {
                std::fprintf(stderr, "boxes: %s\nmain log:\n%s\nerror log:\n%s\n",
                             boxes.join(QLatin1Char('\n')).toUtf8().constData(),
                             run.Window.MemoLines(MainLogChannel).join('\n').toUtf8().constData(),
                             run.Window.MemoLines(ErrorLogChannel).join('\n').toUtf8().constData());
                state.SkipWithError("the run did not decode every item");
            }
            run.Window.close();
            run.ShutDown.Finalize();
        }
        QuestionBoxHandler() = savedQuestion;
        InformationBoxHandler() = savedInformation;
        ErrorBoxHandler() = savedError;
        WarningBoxHandler() = savedWarning;
        auto store = OpenSettingsStore();
        store->clear();
        SyncSettingsStore(*store);
        SetProgramFolder(QString());
    }
    state.counters["last_article_to_decode_max_ms"] = worstToDecodeMs;
    state.counters["idle_between_items_max_ms"] = worstIdleMs;
}

BENCHMARK_CAPTURE(WindowRun, plain_1_file_700_articles, OneFile, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WindowRun, tls_1_file_700_articles, OneFile, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WindowRun, plain_16_files, SixteenFiles, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WindowRun, tls_16_files, SixteenFiles, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WindowRun, plain_1_file_2800_articles, ManyArticles, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WindowRun, tls_1_file_2800_articles, ManyArticles, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    testprofile::DataHome();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return RunWidgetBenchmarks(argc, argv, [] { World.reset(); });
}
