#pragma once
// The download run and the check run over the transfer list: one item at a time, a dispatcher
// per item, then the decode step (download run) or the judgement by the missing count (check
// run). Around it the run sets up and tears down the engine (monitors, reconnect watchdog, line
// clients), drives the main window's display through IRunHost (TRunDisplay), handles the forced
// reconnect between items, and ends the run (TRunEnd). Main thread only; the run lets the event
// loop run while it polls, so handlers run inside it.
//
// Each run has a TEngineRun of its own that the controller hands to every thread it starts; the
// last run's object stays the controller's state (RunState) until the next run begins. The
// engine's services come from whoever makes the controller; every run of it shares them.
#include "engine/EngineRun.h"
#include "engine/RunDisplay.h"
#include "engine/RunEnd.h"

#include <QCoreApplication>
#include <QString>

class IRunHost;
class TTransferListe;
class TTransferListeItem;

class TRunController
{
    Q_DECLARE_TR_FUNCTIONS(TRunController)

public:
    TRunController(TTransferListe& list, IRunHost& host, TEngineServicesPtr services);
    ~TRunController();
    TRunController(const TRunController&) = delete;
    TRunController& operator=(const TRunController&) = delete;

    // The download run (the download-start timer passes 0) and the check run (the check button
    // and menu command pass 1). Each returns when its run has ended or stopped. A call while a
    // run is in progress returns at once; a run waits (the event loop running) until every
    // thread of the previous run has ended before it begins.
    void StartDownload(int mode = 0);
    void StartDownloadCheck(int mode = 1);
    // The run in progress (or the last one) follows what the settings hold now of what it
    // follows (TRunRenewedSettings). The controller has it called whenever the settings change
    // (SettingsChanged), for as long as it lives.
    void RenewRunSettings();
    // Folder and free-space test; status-bar panels 4 and 6.
    void CheckDiskSpace() { Display.CheckDiskSpace(Running, RunFolders()); }
    void UpdateDownloadStatusText() { Display.UpdateDownloadStatusText(); }

    bool IsRunning() const { return Running; }
    // True while a dispatcher, monitor, line job or article worker of the last run still runs
    // (a run begins only when every thread of the one before has ended).
    bool EngineThreadsAlive() const { return CurrentRun->ThreadsAlive(); }
    // The state of the run in progress, or of the last one; before the first run, the values a
    // run starts from. Main thread.
    TEngineRun& RunState() const { return *CurrentRun; }

private:
    enum class TItemEnd { Done, Restart, Ended };

    void Run(int mode, bool check);
    bool CheckPreconditions(bool check);
    void StartEngineThreads();
    void SetUpLines(bool check);
    void AbortLinesAndWaitForWorkers();
    TItemEnd DispatchItem(TTransferListeItem& item, int mode, bool check);
    TItemEnd WaitForWatchdog(bool check);
    // The rest of the wait for the watchdog, after the item's decode or judgement.
    void WaitForWatchdogRound();
    void EndEarly(int state, bool check);
    // An article found no room in the cache folder: the disk-space check runs now and stops the
    // run.
    void StopWhenCacheIsFull();
    // False when the run has stopped: the item's output could not be written.
    // Removes the spent cache files, except those the next item names (its dispatch counts
    // them as downloaded already).
    void RemoveSpentCacheFiles(const TTransferListeItem* next);
    bool DecodeItem(TTransferListeItem& item);
    // The stop box's reason when an output could not be written into its folder.
    QString OutputFailureText(bool inCacheFolder, int systemError) const;
    void JudgeItem(TTransferListeItem& item);
    void ForcedReconnect();
    // The disk-space test looks at the run's folders: a run is in progress and has its settings.
    bool RunFolders() const { return Running && RunSettingsTaken; }

    TTransferListe& List;
    IRunHost& Host;
    const TEngineServicesPtr Services;
    TEngineRunPtr CurrentRun;
    // The run before the current one, until the current one's lines are set up: its clients are
    // freed then.
    TEngineRunPtr PreviousRun;
    TRunDisplay Display;
    TRunEnd Ending;
    bool Running = false;
    // The current run was made by the run in progress (until then it is the last run's).
    bool RunSettingsTaken = false;
    // Items of the current download run that ended "Download unvollständig".
    int IncompleteItems = 0;
    // Cache files of decoded items whose removal waits until the next item's dispatch has begun
    // (or the run ends): a few hundred file removals would otherwise stand between an output's
    // last byte and the next item's first request.
    QStringList SpentCacheFiles;
    const int SettingsChangeHandler;
};
