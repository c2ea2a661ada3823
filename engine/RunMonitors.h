#pragma once
// The two monitor threads of a download or check run: the connection-loss check
// (TDownloadPruef), which drops all lines when a running transfer stops moving, and the speed
// and remaining-time display (TBeginZeitRechnung). The run starts one of each; they end when
// their stop flag is set or a newer run has begun, and free themselves. Both start through
// TRunMonitorThread::Create: TPDownThread::Create<TDownloadPruef>(run, host),
// TZeitThread::Create<TBeginZeitRechnung>(run, list, host).
#include "engine/EngineRun.h"
#include "engine/RunMonitorThread.h"

#include <QString>

class IRunHost;
class TTransferListe;

class TPDownThread : public TRunMonitorThread
{
public:
    QString Message;

protected:
    TPDownThread(TEngineRunPtr run, IRunHost& host);
    // Main thread: the message, with date and time, into the main log.
    static void SyncMainLog(IRunHost& host, const QString& message);
    // Ends the sessions of all lines and clears their thread counts.
    void DropAllLines();
};

class TDownloadPruef : public TPDownThread
{
public:
    TDownloadPruef(TEngineRunPtr run, IRunHost& host) : TPDownThread(std::move(run), host) {}

protected:
    void Work() override { CheckConnections(); }
    void CheckConnections();
};

class TZeitThread : public TRunMonitorThread
{
public:
    QString SpeedText;
    QString TimeText;

    // "ca." and the speed in KB/s with one decimal and the locale's decimal separator.
    static QString FormatSpeedText(double kbPerSecond);
    // "ca. H Std. M min." for the bytes at the speed (> 0).
    static QString FormatTimeText(double pendingBytes, double kbPerSecond);

protected:
    TZeitThread(TEngineRunPtr run, TTransferListe& list, IRunHost& host);
    // Main thread: the panels 3 and 5 and the tray hint.
    static void ShowTimes(const TEngineRun& run, IRunHost& host, const QString& speedText,
                          const QString& timeText);
    static void ClearTimes(const TEngineRun& run, IRunHost& host);
    // ShowTimes with this thread's texts, queued to the main thread.
    void QueueShowTimes();

    TTransferListe& List;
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
};

// The texts of the cleared panels 3 and 5.
QString ClearedSpeedPanelText();
QString ClearedTimePanelText();
