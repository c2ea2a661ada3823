// A whole download run over loopback: a 1 GiB NZB (about 1,400 articles of 750 KB, in eight
// files or in one) from the NNTP test server, run as a process of its own so that its article store
// is not counted, with 20 lines, plain and TLS. Reports the whole run's wall time, MB/s from the
// first HEAD to the last "Download erfolgreich" and over the whole run, the same without the
// run's waits between an item's last article and its decode (the dispatcher's last pass and the
// wait for the reconnect watchdog), CPU seconds per GB of the downloading process and its peak
// memory. Per case it prints the times from the run's start to the first line up, the first
// article and the last decoded byte, and the idle time between two files: from a file's last
// article to its decode, plus from the end of its decode to the next file's first article (the
// decode itself is work). MV_BENCH_PHASES=1 prints the run's main-log lines with their times.
// Every case runs against the server writing as INN does (a reply's status line and its rest in
// two writes, Nagle's algorithm on: a client that delays its acknowledgements stalls on every
// HEAD) and, as "_one_write", against the same server writing each reply at once; one plain
// case also against a throwaway INN 2.7 (inn2, reading behind a login; skipped without it). It
// also prints how long the workers waited for the main thread in all.
// Goals on the development machine: at least 700 MB/s over the whole run for one plain file,
// the INN-like cases within 10 % of their one-write twins, workers waiting for the main thread
// under 1 % of the run, the first line up within 0.1 s, at most 20 ms idle between two files,
// peak memory under 300 MB.
#include "bench/RunFileWatch.h"
#include "engine/DiskSpace.h"
#include "engine/EngineRun.h"
#include "engine/EngineServices.h"
#include "engine/IRunHost.h"
#include "engine/RunController.h"
#include "engine/Transport.h"
#include "tests/engine/RunFakeHost.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/YEncTestEncoder.h"

#include "core/DeploymentSettings.h"
#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/MainThread.h"
#include "core/NzbImport.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <random>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 TotalBytes = qint64(1) << 30;
constexpr int SegmentBytes = 768000;

// Notes when the first article worker starts (its first line log), and keeps no lines.
class TFirstHeadSurface : public ILogSurface
{
public:
    void SetStatusPanelText(const QString&) override {}
    int MemoLineCount(int) const override { return 0; }
    void ClearMemo(int) override {}
    void AppendMemoLine(int channel, const QString& line) override
    {
        // MV_BENCH_PHASES=1 prints the run's main-log lines with their times.
        if (channel == MainLogChannel && PrintPhases)
            std::fprintf(stderr, "%8.3f %s\n", double(Clock.nsecsElapsed()) / 1e9,
                         line.section(QLatin1Char(' '), 2).toUtf8().constData());
        // From an item's last article to the start of its decode the run waits for the
        // dispatcher's last pass and for the watchdog's round, whose pauses are fixed.
        if (channel == MainLogChannel && line.contains(DecodeText))
            DecodeStarts.push_back({line, Clock.nsecsElapsed()});
        if (channel == MainLogChannel && line.contains(DecodeText) && LastArticleNs >= 0) {
            GapNs = Clock.nsecsElapsed() - LastArticleNs;
            WaitBeforeDecodeNs += GapNs;
        }
        if (channel == MainLogChannel && line.contains(DecodedText)) {
            LastDecodedNs = Clock.nsecsElapsed();
            GapOpen = true;
        }
        if (channel >= 1 && channel <= MaxLines) {
            if (FirstHeadNs < 0 && line.contains(StartedText))
                FirstHeadNs = Clock.nsecsElapsed();
            if (GapOpen && line.contains(StartedText)) {
                IdleBetweenFilesNs.push_back(GapNs + Clock.nsecsElapsed() - LastDecodedNs);
                GapOpen = false;
            }
            if (line.contains(StoredText))
                LastArticleNs = Clock.nsecsElapsed();
        }
    }
    QStringList MemoLines(int) const override { return {}; }
    void ProcessEventsOnce() override { QCoreApplication::processEvents(); }

    QElapsedTimer Clock;
    qint64 FirstHeadNs = -1;
    qint64 LastArticleNs = -1;
    // The decode starts' log lines with their times.
    std::vector<std::pair<QString, qint64>> DecodeStarts;
    qint64 WaitBeforeDecodeNs = 0;
    qint64 LastDecodedNs = -1;
    // Per pair of files following each other: the time without transfer and without decode.
    std::vector<qint64> IdleBetweenFilesNs;
    qint64 GapNs = 0;
    bool GapOpen = false;
    const QString DecodeText = QStringLiteral("Beginne mit Decodieren der Datei");
    const QString DecodedText = QStringLiteral("Datei erfolgreich Decodiert...");
    const bool PrintPhases = qEnvironmentVariableIsSet("MV_BENCH_PHASES");
    const QString StartedText = QStringLiteral(" wird gestartet ...");
    const QString StoredText = QStringLiteral("Ihr Download wurde abgeschlossen !");
};

// Per item of a run: its first and last article in the cache, the start of its decode, its
// output's first and last byte (ns from the run's start, -1 unknown).
struct TItemPhases {
    qint64 FirstArticleNs = -1;
    qint64 LastArticleNs = -1;
    qint64 DecodeStartNs = -1;
    qint64 FirstByteNs = -1;
    qint64 LastByteNs = -1;
};

// Prints the phases of every item and gives the largest gaps (ms) from the last article to the
// decode start and from there to the first output byte.
std::pair<double, double> PrintItemPhases(const std::vector<TItemPhases>& items)
{
    double toDecode = 0.0, toFirstByte = 0.0;
    const auto s = [](qint64 ns) { return double(ns) / 1e9; };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TItemPhases& p = items[i];
        const double a = p.LastArticleNs >= 0 && p.DecodeStartNs >= 0
                             ? double(p.DecodeStartNs - p.LastArticleNs) / 1e6
                             : -1.0;
        const double b = p.DecodeStartNs >= 0 && p.FirstByteNs >= 0
                             ? double(p.FirstByteNs - p.DecodeStartNs) / 1e6
                             : -1.0;
        toDecode = std::max(toDecode, a);
        toFirstByte = std::max(toFirstByte, b);
        std::fprintf(stderr,
                     "file %zu (s from the run's start): first article %.3f, last article %.3f, "
                     "decode start %.3f, first output byte %.3f, last byte %.3f; last article -> "
                     "decode start %.1f ms, decode start -> first byte %.1f ms\n",
                     i + 1, s(p.FirstArticleNs), s(p.LastArticleNs), s(p.DecodeStartNs),
                     s(p.FirstByteNs), s(p.LastByteNs), a, b);
    }
    return {toDecode, toFirstByte};
}

// Watches the lines' reconnect flags of the run handed to Watch from a thread of its own: when
// the first line and when all lines of the run were first usable.
class TLineWatch
{
public:
    TLineWatch(const QElapsedTimer& clock, int lines)
        : Thread([this, &clock, lines] {
              while (!Done.load()) {
                  TEngineRunPtr run;
                  {
                      std::lock_guard<std::mutex> guard(RunMutex);
                      run = Run;
                  }
                  int up = 0;
                  for (int n = 1; run && n <= lines; ++n)
                      up += run->LineReconnectFlags[n].load() ? 0 : 1;
                  if (up > 0 && FirstUpNs < 0)
                      FirstUpNs = clock.nsecsElapsed();
                  if (up == lines && AllUpNs < 0)
                      AllUpNs = clock.nsecsElapsed();
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          })
    {
    }
    ~TLineWatch() { Stop(); }
    void Watch(TEngineRunPtr run)
    {
        std::lock_guard<std::mutex> guard(RunMutex);
        Run = std::move(run);
    }
    void Stop()
    {
        Done = true;
        if (Thread.joinable())
            Thread.join();
    }
    std::atomic<qint64> FirstUpNs{-1};
    std::atomic<qint64> AllUpNs{-1};

private:
    std::atomic<bool> Done{false};
    std::mutex RunMutex;
    TEngineRunPtr Run; // guarded by RunMutex
    std::thread Thread;
};

// The fake main window, telling the bench when the run has set up its lines.
class TBenchRunHost : public TFakeRunHost
{
public:
    void DisableTransferControls() override
    {
        TFakeRunHost::DisableTransferControls();
        if (LinesSetUp)
            LinesSetUp();
    }
    std::function<void()> LinesSetUp;
};

enum class TServerKind { InnWrites, OneWrite, RealInn };

// The test server as a process of its own, serving a folder of random files (or a throwaway INN
// it has posted them to).
struct TWorld {
    QTemporaryDir Root;
    QProcess Server;
    uint16_t PlainPort = 0;
    uint16_t TlsPort = 0;
    QString Nzb;
    QString Error;
    // The engine's services of the world's runs: its address hook leads to the world's server.
    const TEngineServicesPtr Services = std::make_shared<TEngineServices>();

    const int FileCount;
    const TServerKind Kind;

    TWorld(int fileCount, TServerKind kind) : FileCount(fileCount), Kind(kind)
    {
        const QString files = Root.filePath(QStringLiteral("files"));
        QDir().mkpath(files);
        std::mt19937_64 rng(7);
        std::vector<uint64_t> chunk(1 << 17);
        for (int f = 0; f < FileCount; ++f) {
            QFile out(files + QStringLiteral("/bench%1.bin").arg(f + 1));
            out.open(QIODevice::WriteOnly);
            for (qint64 left = TotalBytes / FileCount; left > 0;) {
                for (uint64_t& v : chunk)
                    v = rng();
                const qint64 n = std::min<qint64>(left, qint64(chunk.size() * 8));
                out.write(reinterpret_cast<const char*>(chunk.data()), n);
                left -= n;
            }
        }
        Nzb = Root.filePath(QStringLiteral("Bench.nzb"));
        const QString program = QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../tests/support/mv_nntp_testserver");
        const QString ca = Root.filePath(QStringLiteral("ca.pem"));
        QStringList arguments{QStringLiteral("--folder"),
                              files,
                              QStringLiteral("--nzb"),
                              Nzb,
                              QStringLiteral("--segment-size"),
                              QString::number(SegmentBytes),
                              QStringLiteral("--tls"),
                              QStringLiteral("--ca-out"),
                              ca};
        if (Kind == TServerKind::OneWrite)
            arguments << QStringLiteral("--one-write");
        if (Kind == TServerKind::RealInn)
            arguments << QStringLiteral("--inn");
        Server.start(program, arguments);
        if (!Server.waitForStarted(10000) || !Server.waitForReadyRead(600000)) {
            Error = QStringLiteral("test server did not start: ") + program;
            return;
        }
        const QString line = QString::fromLatin1(Server.readLine()).trimmed();
        PlainPort =
            uint16_t(line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('='), 1).toUInt());
        TlsPort =
            uint16_t(line.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('='), 1).toUInt());
        QDir().mkpath(Root.filePath(QStringLiteral("Program")));
        QFile ini(Root.filePath(QStringLiteral("Program/provider.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[NewsServer]\nCaFile=\"" + ca.toUtf8() + "\"\n");
        ini.close();
        SetProgramFolder(Root.filePath(QStringLiteral("Program")) + QLatin1Char('/'));
        ReloadDeploymentSettings();
        const uint16_t plain = PlainPort, tls = TlsPort;
        Services->SetTransportAddressHook(
            [plain, tls](const std::string&, uint16_t port) -> std::optional<TTransportAddress> {
                return TTransportAddress{"127.0.0.1", port == 563 || port == 443 ? tls : plain};
            });
    }
    ~TWorld()
    {
        Server.closeWriteChannel();
        if (!Server.waitForFinished(10000))
            Server.kill();
    }
};

// One server and one set of files at a time; released before the application object goes.
std::unique_ptr<TWorld> CurrentWorld;

TWorld& World(int fileCount, TServerKind kind)
{
    if (!CurrentWorld || CurrentWorld->FileCount != fileCount || CurrentWorld->Kind != kind) {
        CurrentWorld.reset();
        CurrentWorld = std::make_unique<TWorld>(fileCount, kind);
    }
    return *CurrentWorld;
}

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The phases of the list's items, from the cache files' arrivals, the decode starts' log lines
// and the output files' writes.
std::vector<TItemPhases> ItemPhases(const TTransferListe& list, const TFirstHeadSurface& surface,
                                    const TFileWatch& files)
{
    std::vector<TItemPhases> out;
    for (int i = 0; i < list.Count(); ++i) {
        const TTransferListeItem& item = *list.Item(i);
        TItemPhases p;
        for (const QString& id : item.Segments) {
            const auto at = files.CacheArrivals.find(StripInvalidFileChars(id));
            if (at == files.CacheArrivals.end())
                continue;
            if (p.FirstArticleNs < 0 || at->second < p.FirstArticleNs)
                p.FirstArticleNs = at->second;
            p.LastArticleNs = std::max(p.LastArticleNs, at->second);
        }
        for (const auto& [line, ns] : surface.DecodeStarts) {
            if (line.contains(item.Name)) {
                p.DecodeStartNs = ns;
                break;
            }
        }
        // The output takes the name between the quotes of the NZB's subject.
        const QString name = item.Name.section(QLatin1Char('"'), 1, 1);
        const auto written = files.Outputs.find(name);
        if (written != files.Outputs.end()) {
            p.FirstByteNs = written->second.FirstNs;
            p.LastByteNs = written->second.LastNs;
        }
        out.push_back(p);
    }
    return out;
}

void WholeDownloadRun(benchmark::State& state, bool tls, int fileCount, TServerKind kind)
{
    TWorld& world = World(fileCount, kind);
    if (!world.Error.isEmpty()) {
        state.SkipWithError(world.Error.toStdString().c_str());
        return;
    }
    Settings.HostName = QStringLiteral("news.test.invalid");
    Settings.Username = QStringLiteral("testuser");
    Settings.Password = QStringLiteral("testpass");
    Settings.Port = tls ? 563 : 119;
    Settings.PortSSL = tls ? QStringLiteral("1") : QStringLiteral("0");
    Settings.TarifLeitungen = 20;
    Settings.DownloadCenter = QStringLiteral("0");
    Settings.DebugModus = QStringLiteral("0");
    Settings.Logs = QStringLiteral("0");
    const QString run = world.Root.filePath(tls ? QStringLiteral("tls") : QStringLiteral("plain"));
    Settings.Download = run + QStringLiteral("/Download");
    Settings.Cache = run + QStringLiteral("/Cache");
    // MV_BENCH_WATCHDOG_MS=N shortens the reconnect watchdog's pauses and polls to N ms, to show
    // how much of a run they take.
    if (qEnvironmentVariableIsSet("MV_BENCH_WATCHDOG_MS")) {
        TEngineTiming t = world.Services->CurrentEngineTiming();
        const int ms = qEnvironmentVariableIntValue("MV_BENCH_WATCHDOG_MS");
        t.WatchdogRoundDelayMs = t.WatchdogPassDelayMs = t.RestartPollMs = t.StopPollMs = ms;
        world.Services->SetEngineTiming(t);
    }
    for (auto _ : state) {
        TBenchRunHost host;
        TFirstHeadSurface surface;
        SetLogSurface(&surface);
        TTransferListe list;
        TNzbImport import(list, host, host, host);
        import.ImportNZBFiles(world.Nzb);
        TRunController runs(list, host, world.Services);
        const double cpuBefore = CpuSeconds();
        const int64_t waitedBefore = MainThreadWaitNanos();
        // The files of the world and of an earlier run go to disk first: their write-back would
        // otherwise land in this run and stall its removal of cache files.
        ::sync();
        surface.Clock.start();
        TFileWatch files(surface.Clock, Settings.Cache, Settings.Download);
        TLineWatch lines(surface.Clock, Settings.TarifLeitungen);
        // The run's state exists from the line setup on, before any line is connected.
        host.LinesSetUp = [&] { lines.Watch(runs.RunState().shared_from_this()); };
        runs.StartDownload(0);
        // The run goes on from the event loop until its end.
        while (runs.IsRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const qint64 endNs = surface.Clock.nsecsElapsed();
        const double waitedS = double(MainThreadWaitNanos() - waitedBefore) / 1e9;
        lines.Stop();
        files.Stop();
        SetLogSurface(nullptr);
        const std::vector<TItemPhases> phases = ItemPhases(list, surface, files);
        const auto [toDecodeMs, toFirstByteMs] = PrintItemPhases(phases);
        std::vector<qint64> idle = surface.IdleBetweenFilesNs;
        std::sort(idle.begin(), idle.end());
        const double idleMedianMs = idle.empty() ? 0.0 : double(idle[idle.size() / 2]) / 1e6;
        const double idleMaxMs = idle.empty() ? 0.0 : double(idle.back()) / 1e6;
        std::fprintf(stderr,
                     "phases (s from the run's start): first line up %.3f, all lines up %.3f, "
                     "first article %.3f, last article %.3f, last decoded byte %.3f, run "
                     "ended %.3f; waits before the decodes %.3f; idle between two files "
                     "(%zu pairs) median %.1f ms, max %.1f ms; workers waited for the main "
                     "thread %.4f s in all (%.2f %% of the run)\n",
                     double(lines.FirstUpNs.load()) / 1e9, double(lines.AllUpNs.load()) / 1e9,
                     double(surface.FirstHeadNs) / 1e9, double(surface.LastArticleNs) / 1e9,
                     double(surface.LastDecodedNs) / 1e9, double(endNs) / 1e9,
                     double(surface.WaitBeforeDecodeNs) / 1e9, idle.size(), idleMedianMs, idleMaxMs,
                     waitedS, 100.0 * waitedS / (double(endNs) / 1e9));
        const double seconds = double(endNs) / 1e9;
        const double fromFirstHead = double(endNs - surface.FirstHeadNs) / 1e9;
        const double cpu = CpuSeconds() - cpuBefore;
        int succeeded = 0;
        for (int i = 0; i < list.Count(); ++i)
            succeeded += list.Item(i)->Status == StatusSucceeded ? 1 : 0;
        if (succeeded != fileCount || !host.Informations.isEmpty() || !host.Warnings.isEmpty()) {
            state.SkipWithError("the run did not decode every file");
            return;
        }
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        const double gb = double(TotalBytes) / 1e9;
        state.counters["wall_s"] = seconds;
        state.counters["first_line_up_s"] = double(lines.FirstUpNs.load()) / 1e9;
        state.counters["first_article_s"] = double(surface.FirstHeadNs) / 1e9;
        state.counters["last_decoded_s"] = double(surface.LastDecodedNs) / 1e9;
        state.counters["idle_between_files_max_ms"] = idleMaxMs;
        state.counters["last_article_to_decode_max_ms"] = toDecodeMs;
        state.counters["decode_to_first_byte_max_ms"] = toFirstByteMs;
        state.counters["lines_up_spread_s"] =
            double(lines.AllUpNs.load() - lines.FirstUpNs.load()) / 1e9;
        state.counters["MB_per_s"] = double(TotalBytes) / 1e6 / fromFirstHead;
        state.counters["MB_per_s_whole"] = double(TotalBytes) / 1e6 / seconds;
        // The same without the waits before the decodes: what transfer and decode reach.
        state.counters["MB_per_s_busy"] =
            double(TotalBytes) / 1e6 / (fromFirstHead - double(surface.WaitBeforeDecodeNs) / 1e9);
        state.counters["cpu_s_per_GB"] = cpu / gb;
        state.counters["main_thread_wait_s"] = waitedS;
        state.counters["peak_rss_MB"] = double(u.ru_maxrss) / 1024.0;
        while (runs.EngineThreadsAlive())
            QCoreApplication::processEvents();
        QDir(run).removeRecursively();
    }
}

// A restart after a crash with 27,000 articles in the cache (one item of 27,000 parts of 2,000
// bytes, all cached, against the NNTP test server in this process): from the run's start to the
// start of the decode (goal: under 1 s), decode start to first and last output byte, and that
// no line asked the server for any article.
void CachedRestart(benchmark::State& state)
{
    constexpr int Parts = 27000;
    constexpr std::size_t PartBytes = 2000;
    CurrentWorld.reset();
    QTemporaryDir root;
    TNntpTestServer server;
    server.Start(false);
    const auto services = std::make_shared<TEngineServices>();
    const uint16_t port = server.PlainPort();
    services->SetTransportAddressHook(
        [port](const std::string&, uint16_t) -> std::optional<TTransportAddress> {
            return TTransportAddress{"127.0.0.1", port};
        });
    QDir().mkpath(root.filePath(QStringLiteral("Program")));
    SetProgramFolder(root.filePath(QStringLiteral("Program")) + QLatin1Char('/'));
    ReloadDeploymentSettings();
    Settings.HostName = QStringLiteral("news.test.invalid");
    Settings.Username = QStringLiteral("testuser");
    Settings.Password = QStringLiteral("testpass");
    Settings.Port = 119;
    Settings.PortSSL = QStringLiteral("0");
    Settings.TarifLeitungen = 20;
    Settings.DownloadCenter = QStringLiteral("0");
    Settings.DebugModus = QStringLiteral("0");
    Settings.Logs = QStringLiteral("0");
    Settings.Download = root.filePath(QStringLiteral("Download"));
    Settings.Cache = root.filePath(QStringLiteral("Cache"));
    std::mt19937_64 rng(11);
    std::string data(std::size_t(Parts) * PartBytes, '\0');
    for (char& c : data)
        c = char(rng());
    const std::vector<TYEncTestPart> parts = YEncEncodeParts("cached.bin", data, PartBytes);
    for (auto _ : state) {
        QDir().mkpath(Settings.Cache);
        std::string nzb = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n<nzb "
                          "xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">\n <file "
                          "poster=\"b@example.invalid\" date=\"1700000000\" subject=\"&quot;"
                          "cached.bin&quot; yEnc (1/" +
                          std::to_string(parts.size()) +
                          ")\">\n  <groups><group>alt.binaries.test</group></groups>\n  "
                          "<segments>\n";
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const std::string id = "c" + std::to_string(k + 1) + "@bench.test";
            QFile cacheFile(Settings.Cache + QLatin1Char('/') +
                            StripInvalidFileChars(QString::fromStdString(id)));
            cacheFile.open(QIODevice::WriteOnly);
            cacheFile.write(parts[k].Body.data(), qint64(parts[k].Body.size()));
            nzb += "   <segment bytes=\"" + std::to_string(parts[k].Body.size()) + "\" number=\"" +
                   std::to_string(k + 1) + "\">" + id + "</segment>\n";
        }
        nzb += "  </segments>\n </file>\n</nzb>\n";
        QFile nzbFile(root.filePath(QStringLiteral("Cached.nzb")));
        nzbFile.open(QIODevice::WriteOnly);
        nzbFile.write(nzb.data(), qint64(nzb.size()));
        nzbFile.close();

        TBenchRunHost host;
        TFirstHeadSurface surface;
        SetLogSurface(&surface);
        TTransferListe list;
        TNzbImport import(list, host, host, host);
        import.ImportNZBFiles(nzbFile.fileName());
        TRunController runs(list, host, services);
        ::sync();
        surface.Clock.start();
        TFileWatch files(surface.Clock, Settings.Cache, Settings.Download);
        runs.StartDownload(0);
        // The run goes on from the event loop until its end.
        while (runs.IsRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const qint64 endNs = surface.Clock.nsecsElapsed();
        files.Stop();
        SetLogSurface(nullptr);
        const std::vector<TItemPhases> phases = ItemPhases(list, surface, files);
        PrintItemPhases(phases);
        int requests = 0;
        for (const std::string& line : server.CommandLines()) {
            const std::string verb = line.substr(0, line.find(' '));
            requests += verb == "HEAD" || verb == "BODY" || verb == "ARTICLE" || verb == "STAT";
        }
        const double toDecode = phases.empty() ? -1.0 : double(phases[0].DecodeStartNs) / 1e9;
        std::fprintf(stderr,
                     "cached restart: %d segments, run start -> decode start %.3f s, run ended "
                     "%.3f s, article requests to the server %d\n",
                     Parts, toDecode, double(endNs) / 1e9, requests);
        QDirIterator found(Settings.Download, {QStringLiteral("cached.bin")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QFile out(found.hasNext() ? found.next() : QString());
        const bool same =
            out.open(QIODevice::ReadOnly) && out.readAll() == QByteArray::fromStdString(data);
        if (list.Count() != 1 || list.Item(0)->Status != StatusSucceeded || !same ||
            requests != 0) {
            state.SkipWithError("the cached item was not decoded whole without the server");
            return;
        }
        state.counters["to_decode_s"] = toDecode;
        state.counters["wall_s"] = double(endNs) / 1e9;
        state.counters["article_requests"] = requests;
        while (runs.EngineThreadsAlive())
            QCoreApplication::processEvents();
        QDir(Settings.Download).removeRecursively();
        QDir(Settings.Cache).removeRecursively();
    }
    server.Stop();
}

} // namespace

// Eight items of 128 MiB (every item pays its dispatch start, the wait for the watchdog and its
// decode), and the same gigabyte as one item; each against the INN-like server and the
// one-write one.
#define MV_DOWNLOAD_CASE(name, tls, files, kind)                                                   \
    BENCHMARK_CAPTURE(WholeDownloadRun, name, tls, files, TServerKind::kind)                       \
        ->Iterations(1)                                                                            \
        ->Unit(benchmark::kSecond)                                                                 \
        ->UseRealTime()
MV_DOWNLOAD_CASE(plain_8_files, false, 8, InnWrites);
MV_DOWNLOAD_CASE(plain_8_files_one_write, false, 8, OneWrite);
MV_DOWNLOAD_CASE(tls_8_files, true, 8, InnWrites);
MV_DOWNLOAD_CASE(tls_8_files_one_write, true, 8, OneWrite);
MV_DOWNLOAD_CASE(plain_1_file, false, 1, InnWrites);
MV_DOWNLOAD_CASE(plain_1_file_one_write, false, 1, OneWrite);
MV_DOWNLOAD_CASE(tls_1_file, true, 1, InnWrites);
MV_DOWNLOAD_CASE(tls_1_file_one_write, true, 1, OneWrite);
MV_DOWNLOAD_CASE(real_inn_plain_1_file, false, 1, RealInn);
MV_DOWNLOAD_CASE(real_inn_plain_8_files, false, 8, RealInn);
BENCHMARK(CachedRestart)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CurrentWorld.reset();
    return 0;
}
