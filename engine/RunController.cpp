#include "engine/RunController.h"

#include "engine/DecodeStep.h"
#include "engine/DiskSpace.h"
#include "engine/Dispatcher.h"
#include "engine/EngineState.h"
#include "engine/EngineWake.h"
#include "engine/IRunHost.h"
#include "engine/Leitungen.h"
#include "engine/LineConnections.h"
#include "engine/RunControllerDecodeEvents.h"
#include "engine/RunMonitors.h"
#include "engine/Timing.h"

#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"

#include <QDir>

namespace {

// The run's flag while it is in progress, also through an exception.
struct TRunningGuard {
    bool& Flag;
    explicit TRunningGuard(bool& flag) : Flag(flag) { Flag = true; }
    ~TRunningGuard() { Flag = false; }
};

// The watchdog reconnects lines only while an item is dispatched; it is woken, so that it
// starts the lines at once or leaves its pass at once.
void SetItemDispatchEnded(bool ended)
{
    ItemDispatchEnded = ended;
    WakeEngineWaits();
}

bool AllLinesFlagged()
{
    for (int n = 1; n <= MaxLines; ++n) {
        if (LineReconnectFlags[n].load() != 1)
            return false;
    }
    return true;
}

} // namespace

TRunController::TRunController(TTransferListe& list, IRunHost& host)
    : List(list), Host(host), Display(list, host), Ending(list, host, Display)
{
}

TRunController::~TRunController() = default;

bool TRunController::EngineThreadsAlive()
{
    return RunningDispatchers.load() > 0 || RunningMonitors.load() > 0 ||
           RunningLineJobs.load() > 0 || RunningArticleWorkers.load() > 0;
}

// ---- run start --------------------------------------------------------------------------------

void TRunController::StartDownload(int mode)
{
    Run(mode, false);
}

void TRunController::StartDownloadCheck(int mode)
{
    Run(mode, true);
}

bool TRunController::CheckPreconditions(bool check)
{
    if (List.Count() == 0) {
        Host.ShowInformation(tr("Kein Downloadauftrag vorhanden."));
        return false;
    }
    if (!check)
        Host.AutoSaveTransferList();
    if (!List.HasWaiting()) {
        Host.ShowInformation(tr("Kein wartender Downloadauftrag vorhanden."));
        return false;
    }
    const QString download = TRunDisplay::FolderSetting(Settings.Download);
    // Blanks alone name no folder: the output would go to the working folder.
    if (download.trimmed().isEmpty()) {
        Host.ShowInformation(tr("Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein "
                                "Verzeichnis wählen !"));
        return false;
    }
    if (!FolderExists(download) && !QDir().mkpath(download)) {
        Host.ShowInformation(tr("Das Download Verzeichnis konnte nicht angelegt werden !"));
        return false;
    }
    const QString cache = TRunDisplay::FolderSetting(Settings.Cache);
    if (cache.isEmpty() || (!FolderExists(cache) && !QDir().mkpath(cache))) {
        Host.ShowInformation(tr("Das Cache Verzeichnis konnte nicht angelegt werden !"));
        return false;
    }
    return true;
}

void TRunController::StartEngineThreads()
{
    TPDownThread::Create<TDownloadPruef>(Host);
    TZeitThread::Create<TBeginZeitRechnung>(List, Host);
    TLeitungen::Create(ModeStartLeitungen);
}

void TRunController::AbortLinesAndWaitForWorkers()
{
    // No worker of the aborted dispatch may still use a client when it is freed, nor take 1
    // off a count that the line setup has reset.
    for (int n = 1; n <= MaxLines; ++n) {
        if (TNntpClientPtr client = LineConnection(n))
            client->Abort();
    }
    const int poll = CurrentEngineTiming().RunPollMs;
    const auto ended = [] {
        return RunningArticleWorkers.load() == 0 && RunningDispatchers.load() == 0 &&
               RunningLineDrops.load() == 0;
    };
    while (!WaitWithEngineEvents(poll, ended)) {
    }
    // Segments that the run's own drop took from the lines were not the articles' fault: they
    // must not count towards giving an article up as missing.
    ResetSegmentGiveBacks();
}

void TRunController::SetUpLines(bool check)
{
    FreeAllLineConnections();
    // A transfer cut off with its client leaves its byte count behind; standing still, it
    // would look like a new connection loss to the monitor.
    for (int n = 1; n <= MaxLines; ++n)
        LineWorkCounts[n] = 0;
    const int lines = qBound(1, RunSettings()->TarifLeitungen, MaxLines);
    for (int n = 1; n <= lines; ++n) {
        try {
            CreateLineConnection(n);
        } catch (...) {
            // The line stays flagged and is not used in this run.
        }
    }
    Host.DisableTransferControls();
    Host.SetLoginFieldsEnabled(false);
    Host.QueryAccountStatus();
    Host.SetForcedDisconnectTimerActive(false);
    Host.SetForcedDisconnectTimerActive(true);
    TRunDisplay::Report(check ? tr("Beginne mit dem Prüfen der ausgewählten Dateien...")
                              : tr("Beginne mit dem Download der ausgewählten Dateien..."));
    Display.ResetLineCounters();
    Display.StartTrayAnimation();
    Host.SetGaugeMinimum(0);
    Host.SetGaugeMaximum(List.EnabledCount() + List.DoneCount.load());
    Display.UpdateGaugeAfterItems();
    if (!check) {
        if (Settings.ParNRar == QLatin1String("1"))
            Host.SetParRarButtonEnabled(true);
        CheckRunFlag = 0;
    } else {
        CheckTotalPartsText = Display.PendingPartsText();
        CheckRunFlag = 1;
        CheckStatisticsText.clear();
    }
}

void TRunController::Run(int mode, bool check)
{
    // The start timer may fire inside a run's event processing.
    if (Running)
        return;
    TRunningGuard guard(Running);

    // Threads of a stopped run finish their current step first; none of them may meet the new
    // run's clients and counters.
    const int poll = CurrentEngineTiming().RunPollMs;
    while (EngineThreadsAlive()) {
        // No run is on: whatever still runs belongs to an ended run and is told again to end
        // (a watchdog that started only after the stop cleared its flag itself).
        TRunEnd::StopEngineThreads();
        WaitWithEngineEvents(poll, [] { return !EngineThreadsAlive(); });
    }

    if (!CheckPreconditions(check))
        return;

    Host.SetAbortButtonEnabled(true);
    ResetEngineState();
    // No item is being dispatched until the lines are set up: a watchdog pass before that
    // would find every line flagged or none made yet and end the run for want of a line.
    ItemDispatchEnded = true;
    List.DoneCount = 0;

    TEngineRunSettings runSettings = RunSettingsFromProgram();
    runSettings.LimitHosts = Host.ProviderLimitHosts();
    BeginEngineRun(runSettings, Settings.Port);
    StartEngineThreads();
    SetUpLines(check);

    for (;;) {
        Display.UpdateDownloadStatusText();
        const int index = List.NextToDownload();
        TTransferListeItem* item = List.Count() > 0 ? List.Item(index) : nullptr;
        CurrentTransferItem = item;
        if (item != nullptr && (item->Status == StatusWaiting || item->Status == StatusStarting)) {
            TItemEnd end = DispatchItem(*item, mode, check);
            if (end == TItemEnd::Done)
                end = WaitForWatchdog(check);
            if (end == TItemEnd::Ended)
                return;
            if (end == TItemEnd::Restart) {
                AbortLinesAndWaitForWorkers();
                SetUpLines(check);
                continue;
            }
            if (AllLinesFlagged()) {
                Ending.StopDownload(StopReasonNoConnection);
                return;
            }
            ++List.DoneCount;
            if (check)
                JudgeItem(*item);
            else
                DecodeItem(*item);
        }
        ForcedReconnect();
        if (!List.HasWaiting())
            break;
    }
    if (check)
        Ending.FinishCheckRun();
    else
        Ending.FinishDownloadRun();
}

// ---- one item ---------------------------------------------------------------------------------

TRunController::TItemEnd TRunController::DispatchItem(TTransferListeItem& item, int mode,
                                                      bool check)
{
    item.Status = StatusStarting;
    Display.RepaintRow(&item);
    ItemInProgress = true;
    try {
        item.InitProgressMax();
    } catch (const std::exception&) {
        item.SetProgressMax(item.SegmentCount());
    }
    Display.ResetLineMissingCounters();
    DispatchAborted = 0;
    Host.ProcessEventsOnce();
    SetItemDispatchEnded(false);
    DispatcherFinished = 0;

    TDispatcherDownload::Create(mode, List, Host);
    TRunDisplay::Report((check ? tr("Beginne mit dem Prüfen der Datei ")
                               : tr("Beginne mit dem Download der Datei ")) +
                        item.Name + QStringLiteral("..."));

    const int poll = CurrentEngineTiming().RunPollMs;
    while (DispatcherFinished.load() == 0) {
        WaitWithEngineEvents(poll, [] {
            return DispatcherFinished.load() != 0 || DispatchAborted.load() == 1 ||
                   IsStopState(DownloadState.load());
        });
        const int state = DownloadState.load();
        if (IsStopState(state)) {
            SetItemDispatchEnded(true);
            EndEarly(state, check);
            return TItemEnd::Ended;
        }
        if (DispatchAborted.load() == 1) {
            SetItemDispatchEnded(true);
            return TItemEnd::Restart;
        }
    }
    SetItemDispatchEnded(true);
    // A stop wins over an abort, as in the wait: a dispatch that keeps failing at once must not
    // keep the run restarting the item past the user's stop.
    const int state = DownloadState.load();
    if (IsStopState(state)) {
        EndEarly(state, check);
        return TItemEnd::Ended;
    }
    if (DispatchAborted.load() == 1)
        return TItemEnd::Restart;
    return TItemEnd::Done;
}

TRunController::TItemEnd TRunController::WaitForWatchdog(bool check)
{
    // The watchdog leaves its pass once the dispatch has ended; the wait is over as soon as it is
    // outside it, also when its round report came just before the clear below. When it has
    // ended instead (a failure of its own, or no line left), nobody would answer: the wait also
    // ends on a stop state or when the watchdog is gone.
    const int poll = CurrentEngineTiming().RunWatchdogPollMs;
    WatchdogRoundDone = 0;
    while (!WaitWithEngineEvents(poll, WatchdogRoundEnded)) {
    }
    const int state = DownloadState.load();
    if (IsStopState(state)) {
        EndEarly(state, check);
        return TItemEnd::Ended;
    }
    return TItemEnd::Done;
}

void TRunController::EndEarly(int state, bool check)
{
    if (state == DownloadStandbyRequested)
        Ending.SuspendForStandby();
    else if (state == DownloadNoLineConnected)
        Ending.StopDownload(StopReasonNoConnection);
    else
        Ending.StopDownload(check ? StopReasonCheck : StopReasonDownload);
}

void TRunController::DecodeItem(TTransferListeItem& item)
{
    TRunDisplay::Report(tr("Beginne mit Decodieren der Datei ") + item.Name +
                        QStringLiteral("..."));
    TRunControllerDecodeEvents events(List, Host);
    try {
        DecodeDownloadedItem(item, events);
    } catch (const std::exception& e) {
        TRunDisplay::Report(
            tr("Ein Fehler ist aufgetreten. Datei konnte nicht decodiert werden ! Fehlermeldung "
               ": ") +
            QString::fromLocal8Bit(e.what()));
        item.Status = StatusDecodeFailed;
        Display.RepaintRow(&item);
        Host.ProcessEventsOnce();
    }
    ItemInProgress = false;
    Display.UpdateGaugeAfterItems();
    Host.ProcessEventsOnce();
}

void TRunController::JudgeItem(TTransferListeItem& item)
{
    int missing = 0;
    for (int n = 1; n <= MaxLines; ++n)
        missing += LineMissingCounts[n].load();
    if (missing > 0) {
        TRunDisplay::Report(tr("Datei ") + item.Name + tr(" ist nicht vollständig vorhanden..."));
        item.Status = StatusCheckFailed;
    } else {
        TRunDisplay::Report(tr("Datei ") + item.Name + tr(" ist vollständig vorhanden..."));
        item.Status = StatusCheckSucceeded;
    }
    Display.RepaintRow(&item);
    ItemInProgress = false;
    Host.SetGaugePosition(List.FinishedCount());
    CheckMissingTotal += missing;
}

void TRunController::ForcedReconnect()
{
    if (ForcedDisconnectRequest.load() != 1)
        return;
    ForcedDisconnectRequest = 0;
    DisconnectAllLines();
    Host.QueryAccountStatus();
    Host.ProcessEventsOnce();
    Host.SetForcedDisconnectTimerActive(true);
}
