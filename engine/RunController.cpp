#include "engine/RunController.h"

#include "engine/DecodeStep.h"
#include "engine/DiskSpace.h"
#include "engine/Dispatcher.h"
#include "engine/DownloadCache.h"
#include "engine/EngineRun.h"
#include "engine/EngineWake.h"
#include "engine/IRunHost.h"
#include "engine/Leitungen.h"
#include "engine/LineConnections.h"
#include "engine/RunControllerDecodeEvents.h"
#include "engine/RunMonitors.h"
#include "engine/Timing.h"

#include "core/FolderWriteCheck.h"
#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/MainThread.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

// The run's flag while it is in progress, also through an exception.
struct TRunningGuard {
    bool& Flag;
    explicit TRunningGuard(bool& flag) : Flag(flag) { Flag = true; }
    ~TRunningGuard() { Flag = false; }
};

// The watchdog reconnects lines only while an item is dispatched; it is woken, so that it
// starts the lines at once or leaves its pass at once.
void SetItemDispatchEnded(TEngineRun& run, bool ended)
{
    run.ItemDispatchEnded = ended;
    run.Services->Wake.WakeEngineWaits();
}

// No line is usable: every one is flagged, and none of them merely waits for its reconnect
// after a login that worked.
bool AllLinesFlagged(const TEngineRun& run)
{
    for (int n = 1; n <= MaxLines; ++n) {
        if (!run.LineReconnectFlags[n].load() || run.LineLoggedIn[n].load())
            return false;
    }
    return true;
}

} // namespace

TRunController::TRunController(TTransferListe& list, IRunHost& host, TEngineServicesPtr services)
    : List(list), Host(host), Services(std::move(services)),
      CurrentRun(std::make_shared<TEngineRun>(Services)), Display(list, host, CurrentRun),
      Ending(list, host, Display, CurrentRun),
      SettingsChangeHandler(AddSettingsChangeHandler([this] { RenewRunSettings(); }))
{
}

TRunController::~TRunController()
{
    RemoveSettingsChangeHandler(SettingsChangeHandler);
    // What the run's threads queued for the window refers to the list and the window: it runs
    // while both are still there.
    DrainMainThreadQueue();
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

void TRunController::RenewRunSettings()
{
    CurrentRun->RenewSettings(RenewedSettingsFromProgram());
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
    TPDownThread::Create<TDownloadPruef>(CurrentRun, Host);
    TZeitThread::Create<TBeginZeitRechnung>(CurrentRun, List, Host);
    TLeitungen::Create(CurrentRun, ModeStartLeitungen);
}

void TRunController::AbortLinesAndWaitForWorkers()
{
    // No worker of the aborted dispatch may still use a client when it is freed, nor take 1
    // off a count that the line setup has reset.
    TEngineRun& run = *CurrentRun;
    for (int n = 1; n <= MaxLines; ++n) {
        if (TNntpClientPtr client = run.LineConnection(n))
            client->Abort();
    }
    const int poll = Services->CurrentEngineTiming().RunPollMs;
    const auto ended = [&run] {
        return run.RunningArticleWorkers.load() == 0 && run.RunningDispatchers.load() == 0 &&
               run.RunningLineDrops.load() == 0;
    };
    while (!Services->Wake.WaitWithEngineEvents(poll, ended)) {
    }
    // Segments that the run's own drop took from the lines were not the articles' fault: they
    // must not count towards giving an article up as missing.
    run.ResetSegmentGiveBacks();
}

void TRunController::SetUpLines(bool check)
{
    TEngineRun& run = *CurrentRun;
    if (PreviousRun) {
        FreeAllLineConnections(*PreviousRun);
        PreviousRun.reset();
    }
    FreeAllLineConnections(run);
    // A transfer cut off with its client leaves its byte count behind; standing still, it
    // would look like a new connection loss to the monitor.
    for (int n = 1; n <= MaxLines; ++n)
        run.LineWorkCounts[n] = 0;
    const int lines = qBound(1, run.RunSettings.TarifLeitungen, MaxLines);
    for (int n = 1; n <= lines; ++n) {
        try {
            CreateLineConnection(run, n);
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
        if (run.RenewedSettings().ParNRarOn)
            Host.SetParRarButtonEnabled(true);
        run.CheckRunFlag = false;
    } else {
        run.CheckTotalPartsText = Display.PendingPartsText();
        run.CheckRunFlag = true;
        run.CheckStatisticsText.clear();
    }
}

void TRunController::Run(int mode, bool check)
{
    // The start timer may fire inside a run's event processing.
    if (Running)
        return;
    TRunningGuard guard(Running);
    // Whichever way the run ends, what its decoded items leave in the cache goes with it.
    struct TRemoveSpent {
        TRunController& Runs;
        ~TRemoveSpent() { Runs.RemoveSpentCacheFiles(nullptr); }
    } removeSpent{*this};
    RunSettingsTaken = false;

    // Threads of a stopped run finish their current step first; none of them may meet the new
    // run's clients and counters.
    const int poll = Services->CurrentEngineTiming().RunPollMs;
    while (EngineThreadsAlive()) {
        // No run is on: whatever still runs belongs to an ended run and is told again to end
        // (a watchdog that started only after the stop cleared its flag itself).
        TRunEnd::StopEngineThreads(*CurrentRun);
        Services->Wake.WaitWithEngineEvents(poll, [this] { return !EngineThreadsAlive(); });
    }

    if (!CheckPreconditions(check))
        return;

    Host.SetAbortButtonEnabled(true);
    List.DoneCount = 0;
    IncompleteItems = 0;

    TEngineRunSettings runSettings = RunSettingsFromProgram();
    runSettings.LimitHosts = Host.ProviderLimitHosts();
    PreviousRun = CurrentRun;
    CurrentRun = TEngineRun::Next(PreviousRun.get(), Services, runSettings,
                                  RenewedSettingsFromProgram(), Settings.Port);
    RunSettingsTaken = true;
    // No item is being dispatched until the lines are set up: a watchdog pass before that
    // would find every line flagged or none made yet and end the run for want of a line.
    CurrentRun->ItemDispatchEnded = true;
    StartEngineThreads();
    SetUpLines(check);

    for (;;) {
        Display.UpdateDownloadStatusText();
        const int index = List.NextToDownload();
        TTransferListeItem* item = List.Count() > 0 ? List.Item(index) : nullptr;
        CurrentRun->CurrentTransferItem = item;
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
            if (AllLinesFlagged(*CurrentRun)) {
                Ending.StopDownload(StopReasonNoConnection);
                return;
            }
            ++List.DoneCount;
            if (check)
                JudgeItem(*item);
            else if (!DecodeItem(*item))
                return;
            WaitForWatchdogRound();
        }
        ForcedReconnect();
        if (!List.HasWaiting())
            break;
    }
    RemoveSpentCacheFiles(nullptr);
    if (check) {
        Ending.FinishCheckRun();
        // The verdicts saved item by item are reset now; the list on disk follows.
        Host.SaveTransferListAfterItem();
    } else {
        Ending.FinishDownloadRun(IncompleteItems);
    }
}

// ---- one item ---------------------------------------------------------------------------------

TRunController::TItemEnd TRunController::DispatchItem(TTransferListeItem& item, int mode,
                                                      bool check)
{
    TEngineRun& run = *CurrentRun;
    item.Status = StatusStarting;
    Display.RepaintRow(&item);
    run.ItemInProgress = true;
    try {
        item.InitProgressMax();
    } catch (const std::exception&) {
        item.SetProgressMax(item.SegmentCount());
    }
    Display.ResetLineMissingCounters();
    run.DispatchAborted = false;
    Host.ProcessEventsOnce();
    SetItemDispatchEnded(run, false);
    run.DispatcherFinished = false;

    TDispatcherDownload::Create(CurrentRun, mode, List, Host);
    TRunDisplay::Report((check ? tr("Beginne mit dem Prüfen der Datei ")
                               : tr("Beginne mit dem Download der Datei ")) +
                        item.Name + QStringLiteral("..."));
    RemoveSpentCacheFiles(&item);

    const int poll = Services->CurrentEngineTiming().RunPollMs;
    while (!run.DispatcherFinished.load()) {
        Services->Wake.WaitWithEngineEvents(poll, [&run] {
            return run.DispatcherFinished.load() || run.DispatchAborted.load() ||
                   IsStopState(run.DownloadState.load()) || run.CacheOutOfSpace.load();
        });
        StopWhenCacheIsFull();
        const int state = run.DownloadState.load();
        if (IsStopState(state)) {
            SetItemDispatchEnded(run, true);
            EndEarly(state, check);
            return TItemEnd::Ended;
        }
        if (run.DispatchAborted.load()) {
            SetItemDispatchEnded(run, true);
            return TItemEnd::Restart;
        }
    }
    SetItemDispatchEnded(run, true);
    StopWhenCacheIsFull();
    // A stop wins over an abort, as in the wait: a dispatch that keeps failing at once must not
    // keep the run restarting the item past the user's stop.
    const int state = run.DownloadState.load();
    if (IsStopState(state)) {
        EndEarly(state, check);
        return TItemEnd::Ended;
    }
    if (run.DispatchAborted.load())
        return TItemEnd::Restart;
    return TItemEnd::Done;
}

void TRunController::StopWhenCacheIsFull()
{
    TEngineRun& run = *CurrentRun;
    if (!run.CacheOutOfSpace.exchange(false))
        return;
    // A write that failed for want of room outweighs what the volume reports (a quota, or room
    // freed since): the check counts the cache folder as full.
    Display.CheckDiskSpace(Running, RunFolders());
}

TRunController::TItemEnd TRunController::WaitForWatchdog(bool check)
{
    // The watchdog leaves its pass once the dispatch has ended; the wait is over as soon as it is
    // outside it, also when its round report came just before the clear below. When it has
    // ended instead (a failure of its own, or no line left), nobody would answer: the wait also
    // ends on a stop state or when the watchdog is gone.
    // The item needs the watchdog only to learn whether some line is usable: while one is, the
    // line login the watchdog may still be finishing (a real server takes a good part of a
    // second for it) does not hold up the decode; the rest of the wait follows the item.
    TEngineRun& run = *CurrentRun;
    const int poll = Services->CurrentEngineTiming().RunWatchdogPollMs;
    run.WatchdogRoundDone = false;
    while (!Services->Wake.WaitWithEngineEvents(
        poll, [&run] { return WatchdogRoundEnded(run) || !AllLinesFlagged(run); })) {
    }
    const int state = run.DownloadState.load();
    if (IsStopState(state)) {
        EndEarly(state, check);
        return TItemEnd::Ended;
    }
    return TItemEnd::Done;
}

void TRunController::WaitForWatchdogRound()
{
    // Nothing between two items (the forced reconnect, the next dispatch) may meet a line login
    // still in work.
    TEngineRun& run = *CurrentRun;
    const int poll = Services->CurrentEngineTiming().RunWatchdogPollMs;
    while (!Services->Wake.WaitWithEngineEvents(poll, [&run] { return WatchdogRoundEnded(run); })) {
    }
}

void TRunController::EndEarly(int state, bool check)
{
    // A worker that found the cache full stopped the run itself: its text comes before the stop's.
    StopWhenCacheIsFull();
    if (state == DownloadStandbyRequested)
        Ending.SuspendForStandby();
    else if (state == DownloadNoLineConnected)
        Ending.StopDownload(CurrentRun->ServerServesNoArticles.load() ? StopReasonNoArticles
                                                                      : StopReasonNoConnection);
    else
        Ending.StopDownload(check ? StopReasonCheck : StopReasonDownload);
}

void TRunController::RemoveSpentCacheFiles(const TTransferListeItem* next)
{
    if (SpentCacheFiles.isEmpty())
        return;
    QSet<QString> named;
    if (next != nullptr && CurrentRun) {
        for (const QString& id : next->Segments)
            named.insert(CacheFileOf(CurrentRun->RunSettings.Cache, id));
    }
    // A failed removal is of no consequence: the cache folder is emptied at program exit.
    for (const QString& file : std::as_const(SpentCacheFiles)) {
        if (!named.contains(file))
            QFile::remove(file);
    }
    SpentCacheFiles.clear();
}

QString TRunController::OutputFailureText(bool inCacheFolder, int systemError) const
{
    // Every later start would stop the same way: the box says which folder and why, so the
    // user can choose another one instead of starting again.
    const QString folder = inCacheFolder
                               ? CurrentRun->RunSettings.Cache
                               : TRunDisplay::FolderSetting(CurrentRun->RenewedSettings().Download);
    const int error = systemError != 0 ? systemError : FolderWriteError(folder);
    QString text = tr("In den Ordner „%1“ konnte nicht geschrieben werden").arg(folder);
    if (error != 0)
        text += QStringLiteral(": ") + SystemErrorText(error);
    return text + QStringLiteral(".");
}

bool TRunController::DecodeItem(TTransferListeItem& item)
{
    TRunDisplay::Report(tr("Beginne mit Decodieren der Datei ") + item.Name +
                        QStringLiteral("..."));
    TRunControllerDecodeEvents events(List, Host);
    TDecodeOutcome outcome;
    // The folder that could not take the output: the download folder, or the cache folder for
    // the join file.
    bool inCacheFolder = false;
    try {
        outcome = DecodeDownloadedItem(*CurrentRun, item, events, TSpentCacheFiles::Hand);
        SpentCacheFiles += outcome.SpentCacheFiles;
    } catch (const std::exception& e) {
        TRunDisplay::Report(
            tr("Ein Fehler ist aufgetreten. Datei konnte nicht decodiert werden ! Fehlermeldung "
               ": ") +
            QString::fromLocal8Bit(e.what()));
        if (const auto* join = dynamic_cast<const TOutputNotWritten*>(&e)) {
            // The cache files are all there: a later start decodes them again.
            outcome.OutputNotWritten = true;
            outcome.SystemError = join->SystemError();
            inCacheFolder = true;
            item.Status = StatusWaiting;
        } else {
            item.Status = StatusDecodeFailed;
        }
        Display.RepaintRow(&item);
        Host.ProcessEventsOnce();
    }
    if (outcome.Incomplete)
        ++IncompleteItems;
    CurrentRun->ItemInProgress = false;
    const int listed = List.Count();
    Display.UpdateGaugeAfterItems();
    // A decoded item was written down before its cache files went (ItemDecoded); any other end,
    // and finished items leaving the list, reach the list on disk here.
    if (!events.SavedItemEnd() || List.Count() != listed)
        Host.SaveTransferListAfterItem();
    Host.ProcessEventsOnce();
    if (!outcome.OutputNotWritten)
        return true;
    // An output that cannot be written now will not be written for the next item either: the
    // run stops, for want of room with the disk-full text, and the item waits for a later start.
    TEngineRun& run = *CurrentRun;
    if (IsOutOfSpaceError(outcome.SystemError)) {
        (inCacheFolder ? run.CacheHadNoRoom : run.DownloadHadNoRoom) = true;
        Display.CheckDiskSpace(Running, RunFolders());
    } else
        run.OutputStopReason = OutputFailureText(inCacheFolder, outcome.SystemError);
    run.DownloadState = DownloadStopRequested;
    EndEarly(DownloadStopRequested, false);
    return false;
}

void TRunController::JudgeItem(TTransferListeItem& item)
{
    TEngineRun& run = *CurrentRun;
    int missing = 0;
    for (int n = 1; n <= MaxLines; ++n)
        missing += run.LineMissingCounts[n].load();
    if (missing > 0) {
        TRunDisplay::Report(tr("Datei ") + item.Name + tr(" ist nicht vollständig vorhanden..."));
        item.Status = StatusCheckFailed;
    } else {
        TRunDisplay::Report(tr("Datei ") + item.Name + tr(" ist vollständig vorhanden..."));
        item.Status = StatusCheckSucceeded;
    }
    Display.RepaintRow(&item);
    run.ItemInProgress = false;
    Host.SetGaugePosition(List.FinishedCount());
    run.CheckMissingTotal += missing;
    // A kill keeps the verdicts given so far, as a stopped check run does.
    Host.SaveTransferListAfterItem();
}

void TRunController::ForcedReconnect()
{
    TEngineRun& run = *CurrentRun;
    if (!run.ForcedDisconnectRequest.load())
        return;
    run.ForcedDisconnectRequest = false;
    DisconnectAllLines(run);
    Host.QueryAccountStatus();
    Host.ProcessEventsOnce();
    Host.SetForcedDisconnectTimerActive(true);
}
