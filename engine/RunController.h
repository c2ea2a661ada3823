#pragma once
// The download run and the check run over the transfer list: one item at a time, a dispatcher
// per item, then the decode step (download run) or the judgement by the missing count (check
// run). Around it the run sets up and tears down the engine (monitors, reconnect watchdog, line
// clients), drives the main window's display through IRunHost, handles the forced reconnect
// between items, and ends the run (automatic save, open-folder question or shutdown). Main
// thread only; the run lets the event loop run while it polls, so handlers run inside it.
#include <QCoreApplication>
#include <QString>

class IRunHost;
class TTransferListe;
class TTransferListeItem;

// StopDownload reasons.
constexpr int StopReasonDownload = 0;
constexpr int StopReasonCheck = 1;
constexpr int StopReasonNoConnection = 2;

class TRunController
{
    Q_DECLARE_TR_FUNCTIONS(TRunController)

public:
    TRunController(TTransferListe& list, IRunHost& host);
    ~TRunController();
    TRunController(const TRunController&) = delete;
    TRunController& operator=(const TRunController&) = delete;

    // The download run (the download-start timer passes 0) and the check run (the check button
    // and menu command pass 1). Each returns when its run has ended or stopped. A call while a
    // run is in progress returns at once; a run waits (the event loop running) until every
    // thread of the previous run has ended before it begins.
    void StartDownload(int mode = 0);
    void StartDownloadCheck(int mode = 1);
    // Ends a run early: 0 stop of a download run (abort or full disk), 1 stop of a check run,
    // 2 no connection.
    void StopDownload(int reason);
    // Ends a run before the computer goes to standby (DownloadState 3).
    void SuspendForStandby();
    // Folder and free-space test; status-bar panels 4 and 6.
    void CheckDiskSpace();
    void UpdateDownloadStatusText();
    void ResetDownloadDisplay();
    void ResetLineCounters();
    void ResetLineMissingCounters();
    void StartTrayAnimation();
    void StopTrayAnimation();

    bool IsRunning() const { return Running; }
    // True while a dispatcher, monitor, line job or article worker of any run still runs.
    static bool EngineThreadsAlive();

private:
    enum class TItemEnd { Done, Restart, Ended };

    void Run(int mode, bool check);
    bool CheckPreconditions(bool check);
    void StartEngineThreads();
    void SetUpLines(bool check);
    void AbortLinesAndWaitForWorkers();
    TItemEnd DispatchItem(TTransferListeItem& item, int mode, bool check);
    TItemEnd WaitForWatchdog(bool check);
    void EndEarly(int state, bool check);
    void DecodeItem(TTransferListeItem& item);
    void JudgeItem(TTransferListeItem& item);
    void ForcedReconnect();
    void FinishDownloadRun();
    void FinishCheckRun();
    void StopEngineThreads();
    // Gauge position after an item or at the line setup; items downloaded successfully leave
    // the list when "DownloadCenter" is "1".
    void UpdateGaugeAfterItems();
    void RemoveDownloadedItems();
    void RepaintRow(const TTransferListeItem* item);
    void Report(const QString& text);
    QString PendingPartsText() const;
    QString FormatMegabytes(double bytes) const;
    // A folder setting without trailing separators.
    static QString FolderSetting(QString folder);

    TTransferListe& List;
    IRunHost& Host;
    bool Running = false;
};
