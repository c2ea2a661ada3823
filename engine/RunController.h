#pragma once
// The download run and the check run over the transfer list: one item at a time, a dispatcher
// per item, then the decode step (download run) or the judgement by the missing count (check
// run). Around it the run sets up and tears down the engine (monitors, reconnect watchdog, line
// clients), drives the main window's display through IRunHost (TRunDisplay), handles the forced
// reconnect between items, and ends the run (TRunEnd). Main thread only.
//
// A run is a sequence of steps, each a reaction on the main thread to what its threads report
// (their wake, posted to the main thread), to the decode job's end, or to the controller's poll
// timer where nobody reports: the run returns to the event loop between any two steps, so a
// handler (the close, the settings dialog, a timer) runs between steps, never inside one,
// except inside the modal boxes a step shows.
//
// Each run has a TEngineRun of its own that the controller hands to every thread it starts; the
// last run's object stays the controller's state (RunState) until the next run begins. The
// engine's services come from whoever makes the controller; every run of it shares them.
#include "engine/EngineRun.h"
#include "engine/RunDisplay.h"
#include "engine/RunEnd.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <memory>

class IRunHost;
class TDecodeJob;
struct TDecodeJobEnd;
class TRunControllerDecodeEvents;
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
    // and menu command pass 1). Each starts its run and returns at its first wait; the run goes
    // on from the event loop until IsRunning() is false. A call while a run is in progress
    // returns at once; a run waits until every thread of the previous run has ended before it
    // begins.
    void StartDownload(int mode = 0);
    void StartDownloadCheck(int mode = 1);
    // The run in progress (or the last one) follows what the settings hold now of what it
    // follows (TRunRenewedSettings). The controller has it called whenever the settings change
    // (SettingsChanged), for as long as it lives.
    void RenewRunSettings();
    // The window closes: the run in progress stops where it stands, without its stop's texts and
    // box (nobody is left to read them); its threads are told to end. Called inside a step (a
    // box of the run, a decode's event), the run ends once that step is done. No run begins
    // after it.
    void EndForClose();
    // While the close asks whether to quit, the run takes no step (its threads go on): neither
    // its end question nor a stop box may come over that question. Released, it goes on.
    void HoldForCloseQuestion(bool held);
    // Takes the steps that are due now, for a caller that waits without the event loop (the
    // standby's wait); elsewhere the run's events do.
    void TakeDueSteps() { Advance(); }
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
    // What the run waits for between two steps.
    enum class TStep {
        Idle,
        PreviousThreads, // every thread of the run before has ended
        Dispatch,        // the item's dispatcher has ended (or a stop, an abort)
        Watchdog,        // the watchdog is outside its pass, or a line is usable
        LineRestart,     // the aborted dispatch's workers and line drops have ended
        Decode,          // the decode job has reported its end
        WatchdogRound,   // the watchdog's round has ended
    };

    void Start(int mode, bool check);
    // Takes the steps that are due, until the run waits (or has ended). A call from inside a
    // step (a modal box's event loop, a decoder's event) is taken up once that step is done.
    void Advance();
    // The end the close asked for while a step ran; false when none was asked for.
    bool EndAsRequested();
    // One step: false while the run waits for what Current names.
    bool Step();
    void Wait(TStep step);
    void EndRun();

    void BeginRun();
    void NextItem();
    void StartDispatch(TTransferListeItem& item);
    bool DispatchStep();
    bool WatchdogStep();
    void AfterDispatch();
    void StartDecode(TTransferListeItem& item);
    void DecodeDone(const TDecodeJobEnd& end);
    void AfterItem();
    void FinishRun();

    bool CheckPreconditions(bool check);
    void StartEngineThreads();
    void SetUpLines(bool check);
    void AbortLines();
    // The item the run works on, while it is still in the list.
    TTransferListeItem* RunItem() const;
    void EndEarly(int state, bool check);
    // An article found no room in the cache folder: the disk-space check runs now and stops the
    // run.
    void StopWhenCacheIsFull();
    // Removes the spent cache files, except those the next item names (its dispatch counts
    // them as downloaded already).
    void RemoveSpentCacheFiles(const TTransferListeItem* next);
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

    // The run in progress: its kind, what it waits for, and whether a step is being taken.
    int Mode = 0;
    bool Check = false;
    TStep Current = TStep::Idle;
    bool Stepping = false;
    bool AdvanceAgain = false;
    bool EndRequested = false;
    bool Held = false;
    // The window is closing: no run begins any more.
    bool Closing = false;
    // Looks again where no thread reports a change (its interval the poll of the wait).
    QTimer PollTimer;
    // The decode of the current item, and its events, for as long as the job runs.
    std::unique_ptr<TRunControllerDecodeEvents> DecodeEvents;
    std::unique_ptr<TDecodeJob> DecodeJob;
    // What the decode job reported, until the run's next step takes it up.
    std::unique_ptr<TDecodeJobEnd> DecodeEnd;
};
