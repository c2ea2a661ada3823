#include "engine/RunController.h"

#include "engine/DecodeJob.h"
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
    PollTimer.setSingleShot(true);
    QObject::connect(&PollTimer, &QTimer::timeout, [this] { Advance(); });
    Services->Wake.SetMainThreadReaction([this] { Advance(); });
}

TRunController::~TRunController()
{
    RemoveSettingsChangeHandler(SettingsChangeHandler);
    // A run that is still on goes no further: its threads end at their next look, and a wake
    // that is on its way finds no reaction.
    Services->Wake.SetMainThreadReaction({});
    PollTimer.stop();
    DecodeJob.reset();
    if (Current != TStep::Idle)
        TRunEnd::StopEngineThreads(*CurrentRun);
    // What the run's threads queued for the window refers to the list and the window: it runs
    // while both are still there.
    DrainMainThreadQueue();
}

// ---- run start --------------------------------------------------------------------------------

void TRunController::StartDownload(int mode)
{
    Start(mode, false);
}

void TRunController::StartDownloadCheck(int mode)
{
    Start(mode, true);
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

void TRunController::AbortLines()
{
    // No worker of the aborted dispatch may still use a client when it is freed, nor take 1
    // off a count that the line setup has reset: the line setup waits for them (LineRestart).
    TEngineRun& run = *CurrentRun;
    for (int n = 1; n <= MaxLines; ++n) {
        if (TNntpClientPtr client = run.LineConnection(n))
            client->Abort();
    }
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

// ---- the steps ---------------------------------------------------------------------------------

void TRunController::Start(int mode, bool check)
{
    // The start timer may fire while a run's step shows a box.
    if (Running || Closing)
        return;
    Running = true;
    RunSettingsTaken = false;
    Mode = mode;
    Check = check;
    // Threads of a stopped run finish their current step first; none of them may meet the new
    // run's clients and counters.
    Current = TStep::PreviousThreads;
    Advance();
}

void TRunController::EndForClose()
{
    // A timer that fires during the rest of the close (its save question) starts nothing.
    Closing = true;
    if (!Running)
        return;
    CurrentRun->DownloadState = DownloadStopRequested;
    TRunEnd::StopEngineThreads(*CurrentRun);
    if (Stepping) {
        EndRequested = true;
        return;
    }
    SetItemDispatchEnded(*CurrentRun, true);
    EndRun();
}

void TRunController::HoldForCloseQuestion(bool held)
{
    Held = held;
    if (!held)
        Advance();
}

bool TRunController::EndAsRequested()
{
    if (!EndRequested)
        return false;
    EndRequested = false;
    if (Current != TStep::Idle) {
        SetItemDispatchEnded(*CurrentRun, true);
        EndRun();
    }
    return true;
}

void TRunController::Advance()
{
    if (Held)
        return;
    if (Stepping) {
        AdvanceAgain = true;
        return;
    }
    if (EndAsRequested())
        return;
    if (Current == TStep::Idle)
        return;
    Stepping = true;
    struct TStepEnd {
        TRunController& Runs;
        ~TStepEnd() { Runs.Stepping = false; }
    } stepEnd{*this};
    try {
        do {
            AdvanceAgain = false;
            while (Current != TStep::Idle && !EndRequested && Step()) {
            }
            // What came during a step's box may have changed what the wait looks at.
        } while (AdvanceAgain && Current != TStep::Idle && !EndRequested);
    } catch (...) {
        // A step that failed ends the run where it stands: no later event may take it further
        // with half its state. The threads end at their next look.
        TRunEnd::StopEngineThreads(*CurrentRun);
        EndRun();
        throw;
    }
    if (EndAsRequested())
        return;
    if (Current == TStep::Idle)
        return;
    const TEngineTiming timing = Services->CurrentEngineTiming();
    const bool watchdog = Current == TStep::Watchdog || Current == TStep::WatchdogRound;
    // The decode reports its end itself.
    if (Current != TStep::Decode)
        PollTimer.start(watchdog ? timing.RunWatchdogPollMs : timing.RunPollMs);
}

void TRunController::Wait(TStep step)
{
    Current = step;
}

void TRunController::EndRun()
{
    PollTimer.stop();
    Current = TStep::Idle;
    if (DecodeJob && !DecodeEnd) {
        // The decode stops where it stands, without its output and with the cache files kept;
        // the item waits for a later start, as the item of a stopped dispatch does.
        DecodeJob.reset();
        TTransferListeItem* item = RunItem();
        if (item != nullptr && IsInRunStatus(item->Status)) {
            item->Status = StatusWaiting;
            item->SetProgress(0);
            Display.RepaintRow(item);
        }
    }
    DecodeJob.reset();
    DecodeEvents.reset();
    DecodeEnd.reset();
    // Whichever way the run ends, what its decoded items leave in the cache goes with it.
    RemoveSpentCacheFiles(nullptr);
    Running = false;
}

bool TRunController::Step()
{
    TEngineRun& run = *CurrentRun;
    switch (Current) {
    case TStep::Idle:
        return false;
    case TStep::PreviousThreads:
        if (EngineThreadsAlive()) {
            // No run is on: whatever still runs belongs to an ended run and is told again to
            // end (a watchdog that started only after the stop cleared its flag itself).
            TRunEnd::StopEngineThreads(run);
            if (EngineThreadsAlive())
                return false;
        }
        BeginRun();
        return true;
    case TStep::Dispatch:
        return DispatchStep();
    case TStep::Watchdog:
        return WatchdogStep();
    case TStep::LineRestart:
        if (run.RunningArticleWorkers.load() != 0 || run.RunningDispatchers.load() != 0 ||
            run.RunningLineDrops.load() != 0)
            return false;
        // Segments that the run's own drop took from the lines were not the articles' fault:
        // they must not count towards giving an article up as missing.
        run.ResetSegmentGiveBacks();
        SetUpLines(Check);
        NextItem();
        return true;
    case TStep::Decode: {
        if (!DecodeEnd)
            return false;
        const std::unique_ptr<TDecodeJobEnd> end = std::move(DecodeEnd);
        DecodeDone(*end);
        return true;
    }
    case TStep::WatchdogRound:
        // Nothing between two items (the forced reconnect, the next dispatch) may meet a line
        // login still in work.
        if (!WatchdogRoundEnded(run))
            return false;
        AfterItem();
        return true;
    }
    return false;
}

void TRunController::BeginRun()
{
    if (!CheckPreconditions(Check)) {
        EndRun();
        return;
    }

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
    SetUpLines(Check);
    NextItem();
}

void TRunController::NextItem()
{
    Display.UpdateDownloadStatusText();
    const int index = List.NextToDownload();
    TTransferListeItem* item = List.Count() > 0 ? List.Item(index) : nullptr;
    CurrentRun->CurrentTransferItem = item;
    if (item != nullptr && (item->Status == StatusWaiting || item->Status == StatusStarting))
        StartDispatch(*item);
    else
        AfterItem();
}

TTransferListeItem* TRunController::RunItem() const
{
    // Between two steps the list may have changed (an item deleted, finished items removed):
    // the run touches its item only while the list still holds it.
    TTransferListeItem* item = CurrentRun->CurrentTransferItem.load();
    return item != nullptr && List.IndexOf(item) >= 0 ? item : nullptr;
}

// ---- one item ---------------------------------------------------------------------------------

void TRunController::StartDispatch(TTransferListeItem& item)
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
    SetItemDispatchEnded(run, false);
    run.DispatcherFinished = false;

    TDispatcherDownload::Create(CurrentRun, Mode, List, Host);
    TRunDisplay::Report((Check ? tr("Beginne mit dem Prüfen der Datei ")
                               : tr("Beginne mit dem Download der Datei ")) +
                        item.Name + QStringLiteral("..."));
    RemoveSpentCacheFiles(&item);
    Wait(TStep::Dispatch);
}

bool TRunController::DispatchStep()
{
    TEngineRun& run = *CurrentRun;
    StopWhenCacheIsFull();
    const bool finished = run.DispatcherFinished.load();
    if (!finished) {
        const int state = run.DownloadState.load();
        if (IsStopState(state)) {
            SetItemDispatchEnded(run, true);
            EndEarly(state, Check);
            EndRun();
            return true;
        }
        if (run.DispatchAborted.load()) {
            SetItemDispatchEnded(run, true);
            AbortLines();
            Wait(TStep::LineRestart);
            return true;
        }
        return false;
    }
    SetItemDispatchEnded(run, true);
    StopWhenCacheIsFull();
    // A stop wins over an abort, as in the wait: a dispatch that keeps failing at once must not
    // keep the run restarting the item past the user's stop.
    const int state = run.DownloadState.load();
    if (IsStopState(state)) {
        EndEarly(state, Check);
        EndRun();
        return true;
    }
    if (run.DispatchAborted.load()) {
        AbortLines();
        Wait(TStep::LineRestart);
        return true;
    }
    // The watchdog leaves its pass once the dispatch has ended; the wait is over as soon as it
    // is outside it, also when its round report came just before the clear below.
    run.WatchdogRoundDone = false;
    Wait(TStep::Watchdog);
    return true;
}

bool TRunController::WatchdogStep()
{
    // When the watchdog has ended instead (a failure of its own, or no line left), nobody would
    // answer: the wait also ends on a stop state or when the watchdog is gone.
    // The item needs the watchdog only to learn whether some line is usable: while one is, the
    // line login the watchdog may still be finishing (a real server takes a good part of a
    // second for it) does not hold up the decode; the rest of the wait follows the item.
    TEngineRun& run = *CurrentRun;
    if (!WatchdogRoundEnded(run) && AllLinesFlagged(run))
        return false;
    const int state = run.DownloadState.load();
    if (IsStopState(state)) {
        EndEarly(state, Check);
        EndRun();
        return true;
    }
    AfterDispatch();
    return true;
}

void TRunController::AfterDispatch()
{
    if (AllLinesFlagged(*CurrentRun)) {
        Ending.StopDownload(StopReasonNoConnection);
        EndRun();
        return;
    }
    ++List.DoneCount;
    TTransferListeItem* item = RunItem();
    if (item == nullptr) {
        // The item left the list meanwhile: nothing of it is judged or decoded.
        CurrentRun->ItemInProgress = false;
        Wait(TStep::WatchdogRound);
        return;
    }
    if (Check) {
        JudgeItem(*item);
        Wait(TStep::WatchdogRound);
    } else {
        StartDecode(*item);
    }
}

void TRunController::AfterItem()
{
    ForcedReconnect();
    if (!List.HasWaiting()) {
        FinishRun();
        return;
    }
    NextItem();
}

void TRunController::FinishRun()
{
    RemoveSpentCacheFiles(nullptr);
    if (Check) {
        Ending.FinishCheckRun();
        // The verdicts saved item by item are reset now; the list on disk follows.
        Host.SaveTransferListAfterItem();
    } else {
        Ending.FinishDownloadRun(IncompleteItems);
    }
    EndRun();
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

void TRunController::StartDecode(TTransferListeItem& item)
{
    TRunDisplay::Report(tr("Beginne mit Decodieren der Datei ") + item.Name +
                        QStringLiteral("..."));
    DecodeEvents = std::make_unique<TRunControllerDecodeEvents>(List, Host);
    Wait(TStep::Decode);
    DecodeJob =
        TDecodeJob::Start(CurrentRun, item, *DecodeEvents, [this](const TDecodeJobEnd& end) {
            DecodeEnd = std::make_unique<TDecodeJobEnd>(end);
            Advance();
        });
}

void TRunController::DecodeDone(const TDecodeJobEnd& end)
{
    // The job and its events stay until this step is over: the events hold what the decode
    // saved.
    const std::unique_ptr<TDecodeJob> job = std::move(DecodeJob);
    const std::unique_ptr<TRunControllerDecodeEvents> events = std::move(DecodeEvents);
    TDecodeOutcome outcome = end.Outcome;
    // The folder that could not take the output: the download folder, or the cache folder for
    // the join file.
    bool inCacheFolder = false;
    TTransferListeItem* item = RunItem();
    if (end.Failure) {
        try {
            std::rethrow_exception(end.Failure);
        } catch (const std::exception& e) {
            TRunDisplay::Report(tr("Ein Fehler ist aufgetreten. Datei konnte nicht decodiert "
                                   "werden ! Fehlermeldung : ") +
                                QString::fromLocal8Bit(e.what()));
            const bool notWritten = dynamic_cast<const TOutputNotWritten*>(&e) != nullptr;
            if (const auto* join = dynamic_cast<const TOutputNotWritten*>(&e)) {
                // The cache files are all there: a later start decodes them again.
                outcome.OutputNotWritten = true;
                outcome.SystemError = join->SystemError();
                inCacheFolder = true;
            }
            if (item != nullptr) {
                item->Status = notWritten ? StatusWaiting : StatusDecodeFailed;
                Display.RepaintRow(item);
            }
        }
    } else {
        SpentCacheFiles += outcome.SpentCacheFiles;
    }
    if (outcome.Incomplete)
        ++IncompleteItems;
    CurrentRun->ItemInProgress = false;
    const int listed = List.Count();
    Display.UpdateGaugeAfterItems();
    // A decoded item was written down before its cache files went (ItemDecoded); any other end,
    // and finished items leaving the list, reach the list on disk here.
    if (!events->SavedItemEnd() || List.Count() != listed)
        Host.SaveTransferListAfterItem();
    if (!outcome.OutputNotWritten) {
        Wait(TStep::WatchdogRound);
        return;
    }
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
    EndRun();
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
    Host.SetForcedDisconnectTimerActive(true);
}
