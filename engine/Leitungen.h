#pragma once
// The line-connection threads: the reconnect watchdog of a run ("StartLeitungen"), the
// reconnection and login of one line ("RestartLeitungen") and the search engine's database
// query ("SQLSuche"). Each job runs once in a thread of its own that ends by itself; its log
// lines reach the main thread through the two routers.
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

// The search engine's query, opened in the "SQLSuche" thread; Open throws on failure.
class ISearchQuery
{
public:
    virtual ~ISearchQuery() = default;
    virtual void Open() = 0;
};

// For the run's wait after an item: the watchdog has reported its round, or the run stops, or
// the watchdog has ended (then nobody would report the round any more).
bool WatchdogRoundEnded();

inline const QString ModeStartLeitungen = QStringLiteral("StartLeitungen");
inline const QString ModeRestartLeitungen = QStringLiteral("RestartLeitungen");
inline const QString ModeSQLSuche = QStringLiteral("SQLSuche");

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
    TNNTPThread(const QString& mode, const QString& line);
    // Runs the job of the mode; every exception is caught and recorded as the mode says.
    void Execute();
    // Routers; run on the main thread while this thread waits. Only with DebugModus "1".
    void SyncLineLog();
    void SyncStatus();
    // Message := text, then both routers.
    void Log(const QString& text);

    virtual void SQLSuche() = 0;
    virtual void RestartLeitungen(const QString& line) = 0;
    virtual void StartLeitungen() = 0;

    // The run this thread belongs to.
    uint64_t Generation = 0;
};

class TLeitungen : public TNNTPThread
{
public:
    // Starts the job in its own thread; the returned flag turns true when the thread's job has
    // ended (callers may drop it). query is used by "SQLSuche" only.
    static std::shared_ptr<const std::atomic<bool>>
    Create(const QString& mode, const QString& line = {}, std::shared_ptr<ISearchQuery> query = {});

    // The port of the next attempt after a failed one (the port ring): retry 1 or 2 from the
    // starting port, the current port being current.
    static int RingPort(int startPort, int retry, int currentPort);

protected:
    void SQLSuche() override;
    void RestartLeitungen(const QString& line) override;
    void StartLeitungen() override;

private:
    TLeitungen(const QString& mode, const QString& line, std::shared_ptr<ISearchQuery> query);
    static void Run(std::shared_ptr<TLeitungen> self, std::shared_ptr<std::atomic<bool>> done);
    // Sleeps in short slices; false when the run stops, the watchdog is told to stop or a newer
    // run began.
    bool WatchdogSleep(int ms) const;
    bool WatchdogMustEnd() const;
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

    std::shared_ptr<ISearchQuery> Query;
    QString LastCode;
    QString LastText;
};
