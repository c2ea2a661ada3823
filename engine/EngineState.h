#pragma once
// The program-wide state of the download engine that the main thread and every engine thread
// share during download and check runs. Every value is atomic, or guarded by its owner (the
// per-line client slots by their mutex); texts marked "main thread" are touched by nobody else.
//
// Every run has a generation number (BeginEngineRun). Threads remember the generation they were
// started in and leave the shared state alone once a newer run has begun.
#include "engine/DownloadStates.h"
#include "engine/NntpClient.h"

#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

class TTransferListeItem;

constexpr int MaxLines = 20;

// Per-line values, index 1..20 (entry 0 unused).
template <typename T> using TLineArray = std::array<std::atomic<T>, MaxLines + 1>;
extern TLineArray<double> LineSpeeds;      // KB/s of the line's last article
extern TLineArray<int> LineWorkCounts;     // bytes of the running transfer, 0 between
extern TLineArray<int> LineReconnectFlags; // 1: (re)connect before work; 0: usable
extern TLineArray<bool> LineBusyFlags;     // a segment is in work on the line
extern TLineArray<int> LineThreadCounts;   // running article workers of the line (0 or 1)
extern TLineArray<int> LineMissingCounts;  // missing articles of the current item (check run)

// LineThreadCounts[line] - 1, never below 0.
void DecrementLineThreadCount(int line);
int SumLineThreadCounts();

// The line's NNTP client and the message object its worker reads into. A slot's mutex is held
// only to swap or copy the pointers; a thread that talks over the client keeps its copy (so the
// client is never freed under it) and holds the client's session lock.
TNntpClientPtr LineConnection(int line);
std::shared_ptr<TNntpMessage> LineMessage(int line);
// Puts new objects into the slot and returns the old client (empty pointers clear the slot).
TNntpClientPtr ReplaceLineConnection(int line, TNntpClientPtr client,
                                     std::shared_ptr<TNntpMessage> message);

// Program-wide values.
extern std::atomic<int> DownloadState;
extern std::atomic<int> ActiveLineCount;
extern std::atomic<TTransferListeItem*> CurrentTransferItem;
extern std::atomic<int> CheckRunFlag;
extern std::atomic<bool> ItemInProgress;
extern std::atomic<bool> ItemDispatchEnded;
extern std::atomic<int> DispatcherFinished;
extern std::atomic<bool> SegmentsDoneFlag;
extern std::atomic<int> DoneSegmentCount;
extern std::atomic<int> ConnectionLostFlag;
extern std::atomic<int> DispatchAborted;
extern std::atomic<int> WatchdogRoundDone;
extern std::atomic<bool> RestartFinished;
extern std::atomic<bool> StopConnectionCheck;
extern std::atomic<bool> StopTimeCalculation;
extern std::atomic<bool> StopLineWatchdog;
extern std::atomic<int> DiskFullFlag;
extern std::atomic<int> ForcedDisconnectRequest;
extern std::atomic<int> ShutdownAfterDownload;
extern std::atomic<int> CheckMissingTotal;
extern QString CheckTotalPartsText; // main thread
extern QString CheckStatisticsText; // main thread
// Bytes fetched since the program started; the close sets it back to 0.
extern std::atomic<std::int64_t> TotalDownloadedBytes;

// The program-wide news port during a run: Settings.Port at run start, rotated by the reconnect
// job; every rotation is also handed to the main thread's Settings.Port.
extern std::atomic<int> EnginePort;

// Threads of the engine that are still running; only they change these, nobody resets them.
extern std::atomic<int> RunningArticleWorkers;
extern std::atomic<int> RunningLineJobs;
// True while the watchdog of the current run runs.
extern std::atomic<bool> WatchdogRunning;
// True while the watchdog of the current run is inside a reconnect pass (its pause included):
// only then may it start a line's reconnect. It is set before the watchdog looks at
// ItemDispatchEnded, so a run that has set ItemDispatchEnded and then finds it false knows that
// no reconnect runs and none will start before the next dispatch.
extern std::atomic<bool> WatchdogInPass;

// What the threads of a run need of the settings, copied on the main thread at run start.
struct TEngineRunSettings {
    QString HostName;
    QString Username;
    QString Password;
    QString PortSSL = QStringLiteral("0");
    QString Cache; // the cache folder, without a trailing separator
    int TarifLeitungen = 1;
    // The provider's own hosts and those of resellers A and B (exact names): a 502 from one of
    // them is a line error, from any other host the download limit. Filled from the provider
    // profile by the run.
    QStringList LimitHosts;
    // An extra trusted CA file for TLS (deployment setting NewsServer/CaFile).
    QString CAFile;
};

// Main thread: the values of Settings and the deployment settings.
TEngineRunSettings RunSettingsFromProgram();
// The settings of the current run (never null).
std::shared_ptr<const TEngineRunSettings> RunSettings();

// Main thread, with no thread of an earlier run left: the values every run starts from (no
// stop state, every line flagged for a connect and idle, no dispatch, no watchdog round, no
// connection loss or forced disconnect, no missing articles counted). Values that outlive a run
// (the byte total, the shut-down choice, the disk-full mark, the search query) stay.
void ResetEngineState();
// The per-line values of lines about to be (re)connected: no speed, flagged, idle, no worker;
// ActiveLineCount 0.
void ResetLineValues();

// Main thread, at the start of a run: a new generation, the settings copy, EnginePort from
// settings.Port. Returns the new generation.
uint64_t BeginEngineRun(const TEngineRunSettings& settings, int port);
uint64_t CurrentRunGeneration();
inline bool IsCurrentRun(uint64_t generation)
{
    return generation == CurrentRunGeneration();
}

// Counts how often a segment went back to pending during the current run of an item; the
// count starts again for a new item or run and after ResetSegmentGiveBacks.
int CountSegmentGiveBack(uint64_t generation, const TTransferListeItem* item,
                         const QString& messageId);
void ResetSegmentGiveBacks();
// A segment given back this often counts as missing.
constexpr int MaxSegmentGiveBacks = 3;

// Dispatcher and monitor threads that are still running, of any run; only they change these.
// A new run starts only when every thread of the previous one has ended.
inline std::atomic<int> RunningDispatchers{0};
inline std::atomic<int> RunningMonitors{0};
// The connection check is dropping every line: the restart that follows waits for it, so that
// the drop never reaches the clients the restart has made.
inline std::atomic<int> RunningLineDrops{0};
