#pragma once
// The two monitor threads of a download or check run: the connection-loss check
// (TDownloadPruef), which drops all lines when a running transfer stops moving, and the speed
// and remaining-time display (TBeginZeitRechnung). The run starts one of each; they end when
// their stop flag is set or a newer run has begun, and free themselves.
#include "engine/EngineRun.h"

#include <QString>

#include <cstdint>
#include <memory>

class IRunHost;
class TTransferListe;

class TPDownThread
{
public:
    virtual ~TPDownThread() = default;
    TPDownThread(const TPDownThread&) = delete;
    TPDownThread& operator=(const TPDownThread&) = delete;

    QString Message;

    // Starts the run's monitor of class T; StopConnectionCheck is cleared here, before the
    // thread runs, so a stop asked for before the thread has started still ends it.
    template <typename T> static void Create(TEngineRunPtr run, IRunHost& host)
    {
        Start(std::unique_ptr<TPDownThread>(new T(std::move(run), host)));
    }

protected:
    TPDownThread(TEngineRunPtr run, IRunHost& host);
    void Execute();
    virtual void Work() = 0;
    // Main thread: the message, with date and time, into the main log.
    void SyncMainLog();
    // Ends the sessions of all lines and clears their thread counts.
    void DropAllLines();
    bool Current() const;

    IRunHost& Host;
    const TEngineRunPtr Run;

private:
    static void Start(std::unique_ptr<TPDownThread> self);
};

class TDownloadPruef : public TPDownThread
{
public:
    TDownloadPruef(TEngineRunPtr run, IRunHost& host) : TPDownThread(std::move(run), host) {}

protected:
    void Work() override { CheckConnections(); }
    void CheckConnections();

private:
    // Waits ms in short slices; false when the check is to end.
    bool Wait(int ms) const;
    bool MustEnd() const;
};

class TZeitThread
{
public:
    virtual ~TZeitThread() = default;
    TZeitThread(const TZeitThread&) = delete;
    TZeitThread& operator=(const TZeitThread&) = delete;

    QString SpeedText;
    QString TimeText;

    // Starts the display of class T; StopTimeCalculation is cleared here (see TPDownThread).
    template <typename T>
    static void Create(TEngineRunPtr run, TTransferListe& list, IRunHost& host)
    {
        Start(std::unique_ptr<TZeitThread>(new T(std::move(run), list, host)));
    }

    // "ca." and the speed in KB/s with one decimal and the locale's decimal separator.
    static QString FormatSpeedText(double kbPerSecond);
    // "ca. H Std. M min." for the bytes at the speed (> 0).
    static QString FormatTimeText(double pendingBytes, double kbPerSecond);

protected:
    TZeitThread(TEngineRunPtr run, TTransferListe& list, IRunHost& host);
    void Execute();
    virtual void Work() = 0;
    // Main thread: the panels 3 and 5 and the tray hint.
    static void ShowTimes(const TEngineRun& run, IRunHost& host, const QString& speedText,
                          const QString& timeText);
    static void ClearTimes(const TEngineRun& run, IRunHost& host);
    // ShowTimes with this thread's texts, queued to the main thread.
    void QueueShowTimes();
    bool Current() const;

    TTransferListe& List;
    IRunHost& Host;
    const TEngineRunPtr Run;

private:
    static void Start(std::unique_ptr<TZeitThread> self);
};

class TBeginZeitRechnung : public TZeitThread
{
public:
    TBeginZeitRechnung(TEngineRunPtr run, TTransferListe& list, IRunHost& host)
        : TZeitThread(std::move(run), list, host)
    {
    }

protected:
    void Work() override { CalculateTimes(); }
    void CalculateTimes();

private:
    bool Wait(int ms) const;
};

// The texts of the cleared panels 3 and 5.
QString ClearedSpeedPanelText();
QString ClearedTimePanelText();
