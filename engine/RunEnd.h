#pragma once
// The ways a run ends: normally (automatic save, open-folder question or shutdown; the check
// run's statistics), stopped by the user, a full disk or the loss of every line, and before
// standby. Each tells the engine threads to end and gives the window back its idle state.
// Main thread only.
#include "engine/EngineRun.h"

#include <QCoreApplication>

class IRunHost;
class TRunDisplay;
class TTransferListe;

// StopDownload reasons.
constexpr int StopReasonDownload = 0;
constexpr int StopReasonCheck = 1;
constexpr int StopReasonNoConnection = 2;
// The lines log in, but the server serves no article.
constexpr int StopReasonNoArticles = 3;

class TRunEnd
{
    Q_DECLARE_TR_FUNCTIONS(TRunEnd)

public:
    // run is the controller's current run, followed from run to run.
    TRunEnd(TTransferListe& list, IRunHost& host, TRunDisplay& display, const TEngineRunPtr& run);

    // incompleteItems: items of the run that ended "Download unvollständig"; the closing text
    // says so rather than sounding like a full success.
    void FinishDownloadRun(int incompleteItems = 0);
    void FinishCheckRun();
    // Ends a run early: 0 stop of a download run (abort, full disk or a cache write that
    // failed), 1 stop of a check run, 2 no connection, 3 no article served.
    void StopDownload(int reason);
    // Ends a run before the computer goes to standby (DownloadState 3).
    void SuspendForStandby();
    // Sets the stop flags of the run's reconnect watchdog and two monitors.
    static void StopEngineThreads(TEngineRun& run);

private:
    TEngineRun& Run() const { return *CurrentRun; }

    TTransferListe& List;
    IRunHost& Host;
    TRunDisplay& Display;
    const TEngineRunPtr& CurrentRun;
};
