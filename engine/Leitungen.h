#pragma once
// The line-connection threads: the reconnect watchdog of a run ("StartLeitungen") and the
// reconnection and login of one line ("RestartLeitungen"). Each job runs once in a thread of its
// own that ends by itself; its log lines reach the main thread through the two routers.
#include "engine/EngineRun.h"

#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// For the run's wait after an item: the dispatch has ended and the watchdog is outside its
// reconnect pass (so no line's reconnect runs), or it has reported its round, or the run stops,
// or the watchdog has ended (then nobody would report the round any more).
bool WatchdogRoundEnded(const TEngineRun& run);

inline const QString ModeStartLeitungen = QStringLiteral("StartLeitungen");
inline const QString ModeRestartLeitungen = QStringLiteral("RestartLeitungen");

class TNNTPThread
{
public:
    virtual ~TNNTPThread() = default;
    TNNTPThread(const TNNTPThread&) = delete;
    TNNTPThread& operator=(const TNNTPThread&) = delete;

    QString Line;
    QString Mode;
    QString Message;

protected:
    TNNTPThread(TEngineRunPtr run, const QString& mode, const QString& line);
    // Runs the job of the mode; every exception is caught and recorded as the mode says.
    void Execute();
    // Routers of a message; they run on the main thread. Only with DebugModus "1".
    static void SyncLineLog(const QString& message);
    static void SyncStatus(const QString& message);
    // Message := text, then both routers, queued to the main thread: the job goes on at once.
    void Log(const QString& text);

    virtual void RestartLeitungen(const QString& line) = 0;
    virtual void StartLeitungen() = 0;

public:
    // The run this thread belongs to; kept alive until the thread ends.
    const TEngineRunPtr Run;
    // True while no newer run has begun.
    bool Current() const;
};

class TLeitungen : public TNNTPThread
{
public:
    // Starts the job of the run in its own thread; the returned flag turns true when the
    // thread's job has ended (callers may drop it).
    static std::shared_ptr<const std::atomic<bool>>
    Create(const TEngineRunPtr& run, const QString& mode, const QString& line = {});

    // The port of the next attempt after a failed one (the port ring): retry 1 or 2 from the
    // starting port, the current port being current.
    static int RingPort(int startPort, int retry, int currentPort);

protected:
    void RestartLeitungen(const QString& line) override;
    void StartLeitungen() override;

private:
    TLeitungen(TEngineRunPtr run, const QString& mode, const QString& line);
    static void RunJob(const TEngineRunPtr& run, std::shared_ptr<TLeitungen> self,
                       std::shared_ptr<std::atomic<bool>> done);
    using TClock = std::chrono::steady_clock;
    // The watchdog's pause: up to ms, over as soon as work() holds; false when the run stops, the
    // watchdog is told to stop or a newer run began.
    bool WatchdogPause(int ms, const std::function<bool()>& work) const;
    bool WatchdogMustEnd() const;
    // The passes of one round, while an item is dispatched; false when the watchdog ends.
    bool MakePasses();
    // A line the watchdog is to reconnect now: it has a client, is flagged, and its last
    // reconnect ended at least its pause ago (LineDueAt).
    bool LineDue(int line, TClock::time_point now) const;
    // The end of the line's pause: a pass pause after its last reconnect, doubled for every
    // further article the line failed in a row on a working connection (LineFailStreak), up to
    // MaxReconnectBackOff pass pauses.
    TClock::time_point LineDueAt(int line) const;
    bool AnyLineDue() const;
    // When the next flagged line that still waits out its pass pause becomes due.
    TClock::time_point NextLineDue(TClock::time_point now, TClock::time_point until) const;
    void WaitForRestart(int line, const std::shared_ptr<const std::atomic<bool>>& done) const;
    bool TryConnect(int line);
    QString ConnectionText(int line) const;
    // The steps of one line's reconnect.
    void ReconnectLine(int line);
    bool RestartStopped() const;
    // After a 502: true when the peer was waited out and the attempts go on.
    bool WaitOutRefusal(int line);
    // Two more attempts, on the next ports of the ring unless the port is fixed.
    void RetryOnPortRing(int line, int startPort);
    void LogRetry(int line);
    void LineFailed(int line);
    void LineConnected(int line);

    // Watchdog: per line, when its last reconnect ended. A server that fails or drops a line is
    // asked for it no more than once a pass pause, however soon the line is flagged, and a
    // server that takes the login and then fails the line's articles ever less often.
    std::array<TClock::time_point, MaxLines + 1> LastReconnect{};
    int PassDelayMs = 0;
    QString LastCode;
    QString LastText;
    // The first refused login (481, 482, 502) of this reconnect: a later attempt on another
    // port that finds nothing listening must not hide that the account was refused.
    QString RefusedCode;
    QString RefusedText;
};
