#pragma once
// The state of one download or check run, shared by the main thread and every engine thread the
// run starts (dispatcher, article workers, line jobs, watchdog, monitors). TRunController makes
// one per run; each thread keeps its run's object alive through a shared pointer, so a late
// thread of an ended run only ever touches its own run's values. Every value is atomic, or
// guarded by its owner (the per-line client slots by their mutex); texts marked "main thread"
// are touched by nobody else.
#include "engine/DownloadStates.h"
#include "engine/EngineServices.h"
#include "engine/NntpClient.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class TTransferListeItem;
class TyDecoder;

constexpr int MaxLines = 20;

// An article whose reply broke this often counts as missing. Only failures of the article
// itself count: its reply had begun on a working connection and then broke (a body cut off in
// the middle, a reply refused). A connection that failed before the reply began (closed or
// reset by the server, idle too long, a send refused, a time-out before the first byte, a
// connection the run cut itself) is the line's: the article goes back uncounted and the line is
// reconnected.
constexpr int MaxSegmentGiveBacks = 3;

// An article whose command went out on a working connection (one that had answered its login or
// its previous command and was still open when the command was sent) and got no usable answer
// (closed before the first byte of the reply, "400" and closed, no reply within the read
// time-out), on this many connections, counts as missing. Such a failure says less about the
// article than a reply that broke, so it takes more attempts; a line the server had closed
// before the command went out (an idle reader) is the line's and counts nothing.
constexpr int MaxUnansweredAttempts = 5;

// This many articles given up one after another, with no article served in between (stored, or
// answered as missing), and the run ends: the server takes the logins but serves no article (an
// account blocked for downloads, a server that drops every request).
constexpr int MaxArticlesGivenUpInARow = 3;

// Per-line values, index 1..20 (entry 0 unused).
template <typename T> using TLineArray = std::array<std::atomic<T>, MaxLines + 1>;

// What the threads of a run need of the settings that stays as it was at run start, copied on
// the main thread then.
struct TEngineRunSettings {
    QString Cache; // the cache folder, without a trailing separator; the workers write there
    int TarifLeitungen = 1;
    // The provider's own hosts and those of resellers A and B (exact names): a 502 from one of
    // them is a line error, from any other host the download limit. Filled from the provider
    // profile by the run.
    QStringList LimitHosts;
    // An extra trusted CA file for TLS (deployment setting NewsServer/CaFile).
    QString CAFile;
};

// What a run follows of the settings while it is on: the login values, taken at every connection
// attempt, and what each item reads (the download folder at its decode, the par/rar and
// download-center flags). They belong to the main thread and may change during the run (the
// settings dialog, the account bar, a settings load); the main thread renews the run's copy
// then, so no thread of the run has to ask the window for them.
struct TRunRenewedSettings {
    QString HostName;
    QString Username;
    QString Password;
    QString PortSSL = QStringLiteral("0");
    QString Download; // the download folder as the settings hold it
    // Par/rar handling is on: Settings.ParNRar "1".
    bool ParNRarOn = false;
    // Items downloaded successfully leave the list: Settings.DownloadCenter not "0".
    bool RemoveDownloaded = false;
};

// Main thread: the values of Settings and the deployment settings that stay for the run.
TEngineRunSettings RunSettingsFromProgram();
// Main thread: what a run follows of Settings, as it is now.
TRunRenewedSettings RenewedSettingsFromProgram();

class TEngineRun : public std::enable_shared_from_this<TEngineRun>
{
public:
    // A run's start: no stop state, every line flagged for a connect and idle, no dispatch, no
    // watchdog round, no connection loss or forced disconnect, no missing articles counted. A
    // run made without services (one that starts no thread) gets services of its own.
    explicit TEngineRun(TEngineServicesPtr services = nullptr, TEngineRunSettings settings = {},
                        int port = 443, TRunRenewedSettings renewed = {});
    TEngineRun(const TEngineRun&) = delete;
    TEngineRun& operator=(const TEngineRun&) = delete;

    // Main thread: the run after previous (may be null). The values that outlive a run (the
    // byte total, the shut-down choice, the disk-full mark, what the window shows of the last
    // item and check) are taken over; previous is superseded and its waits woken, so its
    // threads end at their next look.
    static std::shared_ptr<TEngineRun> Next(TEngineRun* previous, TEngineServicesPtr services,
                                            const TEngineRunSettings& settings,
                                            const TRunRenewedSettings& renewed, int port);

    // The services of the controller that made the run; never null.
    const TEngineServicesPtr Services;
    // The settings of the run that stay as they were at its start.
    const TEngineRunSettings RunSettings;
    // What the run follows of the settings, as the main thread last renewed it; any thread.
    TRunRenewedSettings RenewedSettings() const;
    // Main thread: the settings have changed; the run's threads see the new values from their
    // next look on (a connection attempt that has begun keeps those it took).
    void RenewSettings(TRunRenewedSettings renewed);

    // ---- per line ----
    TLineArray<double> LineSpeeds{};     // KB/s of the line's last article
    TLineArray<int> LineWorkCounts{};    // bytes of the running transfer, 0 between
    TLineArray<bool> LineReconnectFlags; // (re)connect before work; false: usable
    TLineArray<bool> LineBusyFlags{};    // a segment is in work on the line
    TLineArray<int> LineThreadCounts{};  // running article workers of the line (0 or 1)
    TLineArray<int> LineMissingCounts{}; // missing articles of the current item (check run)
    // Work events of the line's transfers so far; only rises. A fast line passes the same byte
    // count article after article, so "the count is unchanged" alone is no sign of a stall.
    TLineArray<std::uint32_t> LineWorkEvents{};
    // Articles the line failed one after another on a working connection (their reply broke or
    // never came); the watchdog waits longer before each reconnect of such a line. An article
    // served on the line sets it back to 0.
    TLineArray<int> LineFailStreak{};
    // The line's last login succeeded: a flagged line with it is waiting for its reconnect, not
    // a line that could not be connected.
    TLineArray<bool> LineLoggedIn{};

    // ---- the run ----
    std::atomic<TDownloadState> DownloadState{DownloadRunning}; // running, or how it is to end
    std::atomic<int> ActiveLineCount{0}; // lines with a running article worker
    std::atomic<TTransferListeItem*> CurrentTransferItem{nullptr}; // the item worked on
    std::atomic<bool> CheckRunFlag{false};   // a check run, not a download run
    std::atomic<bool> ItemInProgress{false}; // from dispatch until decoded or judged
    std::atomic<int> CheckMissingTotal{0};   // missing articles of the check run so far
    QString CheckTotalPartsText;             // main thread: parts at check start
    QString CheckStatisticsText;             // main thread: the check's statistics line
    // Main thread: the yEnc decoder of the running decode step, for the decoder's handlers;
    // null outside the step.
    TyDecoder* yDecoderDL = nullptr;
    // The news port during the run: Settings.Port at run start, rotated by the reconnect job;
    // every rotation is also handed to the main thread's Settings.Port.
    std::atomic<int> EnginePort;

    // ---- hand-shake of the run, its dispatcher and its watchdog ----
    std::atomic<bool> ItemDispatchEnded{false};  // no item is dispatched (the watchdog idles)
    std::atomic<bool> DispatcherFinished{false}; // the item's dispatcher has ended
    std::atomic<bool> SegmentsDoneFlag{false};   // every segment of the item is finished
    std::atomic<int> DoneSegmentCount{0};        // finished segments of the item
    std::atomic<bool> ConnectionLostFlag{false}; // the connection check dropped every line
    std::atomic<bool> DispatchAborted{false};    // the dispatch failed: lines anew, item again
    std::atomic<bool> WatchdogRoundDone{false};  // the watchdog reported its round
    std::atomic<bool> RestartFinished{false};    // the line's reconnect job has ended
    // An article worker found no room for its article in the cache folder and has stopped the
    // run: the main thread shows the disk-full text at once rather than at the timer's next
    // tick (it takes the mark back when it has).
    std::atomic<bool> CacheOutOfSpace{false};
    // A write into the cache folder / the download folder failed for want of room during the
    // run. That folder counts as full for the rest of the run, whatever its volume reports (a
    // quota, or room freed since), so no later check clears the disk-full mark before the
    // run's stop has shown it.
    std::atomic<bool> CacheHadNoRoom{false};
    std::atomic<bool> DownloadHadNoRoom{false};
    // The system's error number of the first cache write that failed for another reason than
    // want of room (a read-only or vanished folder, no permission, an I/O error): that worker
    // has stopped the run, whose stop names the reason. 0: none.
    std::atomic<int> CacheWriteError{0};
    // The run was ended because the server served no article any more (MaxArticlesGivenUpInARow).
    std::atomic<bool> ServerServesNoArticles{false};
    // Articles given up one after another since the last article served.
    std::atomic<int> ArticlesGivenUpInARow{0};
    // Main thread: why the run stopped because an output could not be written (the folder and
    // the system's reason), for the stop's box; empty otherwise.
    QString OutputStopReason;
    // True while the watchdog runs.
    std::atomic<bool> WatchdogRunning{false};
    // True while the watchdog is inside a reconnect pass (its pause included): only then may it
    // start a line's reconnect. It is set before the watchdog looks at ItemDispatchEnded, so a
    // run that has set ItemDispatchEnded and then finds it false knows that no reconnect runs
    // and none will start before the next dispatch.
    std::atomic<bool> WatchdogInPass{false};

    // ---- stop requests ----
    std::atomic<bool> StopConnectionCheck{false};     // the connection-loss monitor is to end
    std::atomic<bool> StopTimeCalculation{false};     // the speed and time monitor is to end
    std::atomic<bool> StopLineWatchdog{false};        // the reconnect watchdog is to end
    std::atomic<bool> ForcedDisconnectRequest{false}; // reconnect every line after the item
    // A newer run has begun: this run's threads leave their waits and end.
    std::atomic<bool> Superseded{false};

    // ---- taken over from run to run ----
    std::atomic<bool> DiskFullFlag{false};          // a folder's free space ran out
    std::atomic<bool> ShutdownAfterDownload{false}; // power off after the download run
    // Bytes fetched since the program started; the close sets it back to 0.
    std::atomic<std::int64_t> TotalDownloadedBytes{0};

    // ---- the run's threads that still run; only they change these ----
    std::atomic<int> RunningArticleWorkers{0};
    std::atomic<int> RunningLineJobs{0};
    std::atomic<int> RunningDispatchers{0};
    std::atomic<int> RunningMonitors{0};
    // The connection check is dropping every line: the restart that follows waits for it, so
    // that the drop never reaches the clients the restart has made.
    std::atomic<int> RunningLineDrops{0};

    // True while a dispatcher, monitor, line job or article worker of the run still runs.
    bool ThreadsAlive() const;

    // A work event of the line's client: the running transfer's byte count (0 at its begin and
    // end).
    void StoreLineWorkCount(int line, int bytes);
    // LineThreadCounts[line] - 1, never below 0.
    void DecrementLineThreadCount(int line);
    int SumLineThreadCounts() const;
    // The per-line values of lines about to be (re)connected: no speed, flagged, idle, no
    // worker; ActiveLineCount 0.
    void ResetLineValues();

    // The line's NNTP client and the message object its worker reads into. A slot's mutex is
    // held only to swap or copy the pointers; a thread that talks over the client keeps its copy
    // (so the client is never freed under it) and holds the client's session lock.
    TNntpClientPtr LineConnection(int line) const;
    std::shared_ptr<TNntpMessage> LineMessage(int line) const;
    // Puts new objects into the slot and returns the old client (empty pointers clear the slot).
    TNntpClientPtr ReplaceLineConnection(int line, TNntpClientPtr client,
                                         std::shared_ptr<TNntpMessage> message);

    // The outcome of each line's last connection attempt: the reply code and text of a failure
    // (code "" when no reply came), nothing once the line connected. Any thread.
    void SetLineFailure(int line, const QString& code, const QString& text);
    void ClearLineFailure(int line);
    // When every failed line that got a reply at all was refused its login (481, 482 or 502),
    // the last such reply as "code text"; empty when a failed line got another reply or no
    // line got one. A user can thus tell a wrong password from a dead network.
    QString LoginRefusalOfAllFailedLines() const;

    // Counts how often an article's reply broke (see MaxSegmentGiveBacks) / how often it went
    // unanswered on a working connection (see MaxUnansweredAttempts); the counts start again for
    // a new item and after ResetSegmentGiveBacks.
    int CountSegmentGiveBack(const TTransferListeItem* item, const QString& messageId);
    int CountUnansweredAttempt(const TTransferListeItem* item, const QString& messageId);
    void ResetSegmentGiveBacks();
    // The server served an article on the line (stored, or answered as missing).
    void ArticleServed(int line);
    // An article was given up; true when this was the MaxArticlesGivenUpInARow-th one in a row.
    bool ArticleGivenUp();

private:
    struct TLineSlot {
        mutable std::mutex Mutex;
        TNntpClientPtr Client;
        std::shared_ptr<TNntpMessage> Message;
    };
    std::array<TLineSlot, MaxLines + 1> Slots;

    mutable std::mutex RenewedMutex;
    TRunRenewedSettings Renewed; // guarded by RenewedMutex

    struct TLineFailure {
        bool Failed = false;
        QString Code;
        QString Text;
    };
    mutable std::mutex FailureMutex;
    std::array<TLineFailure, MaxLines + 1> LineFailures; // guarded by FailureMutex

    std::mutex GiveBackMutex;
    const TTransferListeItem* GiveBackItem = nullptr; // guarded by GiveBackMutex
    QHash<QString, int> GiveBacks;                    // guarded by GiveBackMutex
    QHash<QString, int> Unanswered;                   // guarded by GiveBackMutex
    int CountFor(QHash<QString, int>& counts, const TTransferListeItem* item,
                 const QString& messageId);
};

using TEngineRunPtr = std::shared_ptr<TEngineRun>;
