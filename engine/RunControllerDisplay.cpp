// The run controller's display routines, the disk-space check and the ways a run ends.
#include "engine/RunController.h"

#include "engine/DiskSpace.h"
#include "engine/EngineState.h"
#include "engine/IRunHost.h"
#include "engine/RunMonitors.h"

#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"

#include <QLocale>

namespace {

// Free space in megabytes at or below which a run in progress is stopped; both folders must be
// above it before the disk-full flag clears.
constexpr qint64 MinimumFreeMegabytes = 100;
constexpr int StoppedIconImage = 4;
const QString TrayHintIdle = QStringLiteral("Morvantigrade");

} // namespace

// ---- display ----------------------------------------------------------------------------------

void TRunController::UpdateDownloadStatusText()
{
    // A new pending-size snapshot is taken first, so panel 2 shows the size as of this call.
    List.UpdatePendingSizeSnapshot();
    Host.SetStatusPanelText(2, FormatMegabytes(List.PendingSize()));
    // Only while the check flag is 1 are the check statistics rebuilt and put into the tray hint;
    // a download run only updates panel 2.
    if (CheckRunFlag.load() == 1) {
        CheckStatisticsText = tr("Prüfen: ") + PendingPartsText() + tr(" / Fehler: ") +
                              QString::number(CheckMissingTotal.load()) + tr(" / Gesamt: ") +
                              CheckTotalPartsText;
        Host.SetTrayHint(tr("Anzahl Prüfung Gesamt :") + CheckStatisticsText);
    }
    Host.ProcessEventsOnce();
}

void TRunController::ResetDownloadDisplay()
{
    Host.SetGaugePosition(0);
    // This zeroes the check run's missing total, so FinishCheckRun reads that total before calling
    // here.
    CheckMissingTotal = 0;
    Host.SetStatusPanelText(2, QStringLiteral("0 MB"));
    Host.SetStatusPanelText(3, ClearedSpeedPanelText());
    Host.SetStatusPanelText(5, ClearedTimePanelText());
    Host.SetTrayHint(TrayHintIdle);
}

void TRunController::ResetLineCounters()
{
    ResetLineValues();
    Host.ProcessEventsOnce();
}

void TRunController::ResetLineMissingCounters()
{
    // Entries 1 through MaxLines are cleared; entry 0 is not touched.
    for (int n = 1; n <= MaxLines; ++n)
        LineMissingCounts[n] = 0;
}

void TRunController::StartTrayAnimation()
{
    Host.SetAppIconTimerActive(true);
    Host.SetTrayIconCycling(true);
}

void TRunController::StopTrayAnimation()
{
    Host.SetAppIconTimerActive(false);
    Host.SetTrayIconCycling(false);
    Host.SetApplicationIconImage(StoppedIconImage);
}

void TRunController::RemoveDownloadedItems()
{
    // The current item is freed when it leaves the list; nobody may reach it afterwards.
    TTransferListeItem* current = CurrentTransferItem.load();
    // This must be decided before RemoveDownloaded runs, because afterwards the item can no longer
    // be looked up in the list. It counts only if the item is still listed and has succeeded.
    const bool currentLeaves =
        current != nullptr && List.IndexOf(current) >= 0 && current->Status == StatusSucceeded;
    // The removal and the new row count sit inside one view update, so the view is not shown rows
    // that are gone.
    Host.BeginTransferViewUpdate();
    List.RemoveDownloaded();
    Host.SetTransferViewRowCount(List.Count());
    Host.EndTransferViewUpdate();
    if (currentLeaves)
        CurrentTransferItem = nullptr;
}

void TRunController::UpdateGaugeAfterItems()
{
    // With DownloadCenter "0", finished items stay in the list and the gauge counts them.
    // Otherwise downloaded items are removed and the gauge shows maximum minus pending; for
    // example, a maximum of 10 with 3 pending gives 7.
    if (Settings.DownloadCenter == QLatin1String("0")) {
        Host.SetGaugePosition(List.FinishedCount());
    } else {
        RemoveDownloadedItems();
        Host.SetGaugePosition(Host.GaugeMaximum() - List.PendingCount());
    }
}

// ---- disk space -------------------------------------------------------------------------------

void TRunController::CheckDiskSpace()
{
    const QString download = FolderSetting(Settings.Download);
    const QString cache = FolderSetting(Settings.Cache);
    struct TFolder {
        QString Path;
        QString MissingText;
        QString FullText;
    };
    const TFolder folders[] = {
        {download, tr("Achtung !!!! Das Download Verzeichnis existiert nicht !"),
         tr("Es steht kein Festplattenplatz im Downloadverzeichnis zur Verfügung !")},
        {cache, tr("Achtung !!!! Das Cache Verzeichnis existiert nicht !"),
         tr("Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !")},
    };
    for (const TFolder& folder : folders) {
        // Panel 7 holding a folder's missing text means that warning is already up. A missing
        // folder whose text is not shown gets it, and the check ends there, skipping the
        // free-space test and panels 4 and 6. A folder that exists again clears its text.
        const bool shown = Host.StatusPanelText(7) == folder.MissingText;
        if (!FolderExists(folder.Path)) {
            if (!shown) {
                ShowStatus(folder.MissingText);
                return;
            }
        } else if (shown) {
            ShowStatus(QString());
        }
    }

    // Integer division to whole megabytes: 104857599 free bytes give 99, which is at or below the
    // minimum.
    const qint64 downloadFree = FreeDiskBytes(download) / 1024 / 1024;
    const qint64 cacheFree = FreeDiskBytes(cache) / 1024 / 1024;
    // Low space stops something only while an item is current or a run is in progress; otherwise
    // the panels are still updated.
    const bool runOn = CurrentTransferItem.load() != nullptr || Running;
    const qint64 freeMegabytes[] = {downloadFree, cacheFree};
    for (int i = 0; i < 2; ++i) {
        // A folder stops the run at 100 MB free or less, but not at 101. DiskFullFlag keeps the
        // full text from being shown again on every check until both folders are above the minimum
        // again.
        if (freeMegabytes[i] > MinimumFreeMegabytes || !runOn)
            continue;
        DownloadState = DownloadStopRequested;
        Host.SetAbortButtonEnabled(false);
        if (DiskFullFlag.load() == 0) {
            ShowStatus(folders[i].FullText);
            DiskFullFlag = 1;
        }
    }
    if (downloadFree > MinimumFreeMegabytes && cacheFree > MinimumFreeMegabytes)
        DiskFullFlag = 0;

    Host.SetStatusPanelText(4, tr("Aufträge : ") + QString::number(List.PendingCount()));
    // The gauge maximum counts the enabled items plus those already done.
    Host.SetGaugeMaximum(List.EnabledCount() + List.DoneCount.load());
    Host.SetStatusPanelText(6, tr("Frei : ") + QLocale().toString(downloadFree) +
                                   QStringLiteral(" MB"));
    Host.RepaintStatusBar();
    UpdateDownloadStatusText();
    Host.ProcessEventsOnce();
}

// ---- run end ----------------------------------------------------------------------------------

void TRunController::StopEngineThreads()
{
    // These only set stop flags; the threads end on their own, so they may still run when this
    // returns.
    StopLineWatchdog = true;
    StopConnectionCheck = true;
    StopTimeCalculation = true;
}

void TRunController::FinishDownloadRun()
{
    Host.SaveAutomaticTransferList();
    Host.SetForcedDisconnectTimerActive(false);
    Host.SetLoginFieldsEnabled(true);
    Host.SetAbortButtonEnabled(false);
    StopEngineThreads();
    Host.SetGaugePosition(0);
    TTransferListeItem* current = CurrentTransferItem.load();
    // The item is touched only while it is still in the list, since removal frees it.
    if (current != nullptr && List.IndexOf(current) >= 0) {
        current->SetProgress(0);
        RepaintRow(current);
    }
    StopTrayAnimation();
    ResetLineMissingCounters();
    ResetDownloadDisplay();
    Host.EnableTransferControls();
    // When the list has no items left, it is also cleared and the view is set to zero rows.
    if (List.Count() == 0) {
        Host.BeginTransferViewUpdate();
        List.Clear();
        Host.SetTransferViewRowCount(0);
        Host.EndTransferViewUpdate();
    }
    // When shutdown after the download is set, the computer is shut down instead of asking whether
    // to open the download folder.
    if (ShutdownAfterDownload.load() == 0) {
        const QString question = tr("Fertig mit dem Download der Dateien. Möchten Sie nun das "
                                    "Downloadverzeichnis direkt öffnen ?");
        Report(question);
        if (Host.AskOpenDownloadFolder(tr("Download beendet..."), question))
            Host.OpenFolderInFileManager(FolderSetting(Settings.Download));
    } else {
        Host.ShutdownComputer();
        ShowStatus(QString());
    }
    // The current item is cleared only after the question or shutdown call has returned.
    CurrentTransferItem = nullptr;
}

void TRunController::FinishCheckRun()
{
    Host.SetForcedDisconnectTimerActive(false);
    Host.SetLoginFieldsEnabled(true);
    Host.SetAbortButtonEnabled(false);
    StopEngineThreads();
    Host.SetGaugePosition(0);
    if (TTransferListeItem* current = CurrentTransferItem.load())
        current->SetProgress(0);
    StopTrayAnimation();
    ResetLineMissingCounters();
    // This is read before ResetDownloadDisplay zeroes it, so the final statistics show this run's
    // missing count.
    const int missingTotal = CheckMissingTotal.load();
    ResetDownloadDisplay();
    ShowStatus(tr("Fertig mit dem Prüfen der Dateien..."));
    CheckStatisticsText = tr("Prüfen: ") + PendingPartsText() + tr(" / Fehler: ") +
                          QString::number(missingTotal) + tr(" / Gesamt: ") + CheckTotalPartsText;
    Report(CheckStatisticsText);
    Host.ShowInformation(CheckStatisticsText);
    Host.BeginTransferViewUpdate();
    // Checked marks are reset inside a view update, and the pending size is then taken afresh for
    // panel 2.
    List.ResetChecked();
    Host.SetTransferViewRowCount(List.Count());
    Host.EndTransferViewUpdate();
    List.UpdatePendingSizeSnapshot();
    Host.SetStatusPanelText(2, FormatMegabytes(List.PendingSize()));
    CurrentTransferItem = nullptr;
    Host.EnableTransferControls();
}

void TRunController::StopDownload(int reason)
{
    // The stop request and the stop flags are set before any box is shown, so the threads are
    // already told to stop while the user reads it.
    DownloadState = DownloadStopRequested;
    StopEngineThreads();
    SegmentsDoneFlag = true;
    Host.SetForcedDisconnectTimerActive(false);
    StopTrayAnimation();
    ResetDownloadDisplay();
    Host.SetAbortButtonEnabled(false);
    Host.SetLoginFieldsEnabled(true);
    if (reason == StopReasonDownload) {
        TTransferListeItem* current = CurrentTransferItem.load();
        if (current != nullptr && List.IndexOf(current) >= 0) {
            // The interrupted item goes back to waiting with zero progress, so a new download
            // start takes it up again.
            current->Status = StatusWaiting;
            current->SetProgress(0);
            List.UpdatePendingSizeSnapshot();
            RepaintRow(current);
        }
        // A full disk gets its own warning; any other download stop gets the text saying the
        // transfer can be continued.
        if (DiskFullFlag.load() == 1) {
            const QString text =
                tr("Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !");
            ShowStatus(text);
            Host.ShowWarning(text);
        } else {
            const QString text = tr("Der Dateitransfer wurde unterbrochen. Er kann aber jederzeit "
                                    "fortgesetzt werden. Einfach den Download erneut starten...");
            ShowStatus(text);
            Host.ShowInformation(text);
        }
    } else if (reason == StopReasonCheck) {
        // The check flag is cleared before the status text is updated, so the tray hint no longer
        // gets check statistics.
        CheckRunFlag = 0;
        UpdateDownloadStatusText();
        const QString text =
            tr("Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.");
        ShowStatus(text);
        Host.ShowInformation(text);
    } else if (reason == StopReasonNoConnection) {
        const QString text =
            tr("Es konnte keine Verbindung zu den Usenetservern hergestellt werden. "
               "Der Download wurde abgebrochen !");
        ShowStatus(text);
        Host.ShowInformation(text);
    }
    Host.EnableTransferControls();
    ShowStatus(QString());
}

void TRunController::SuspendForStandby()
{
    // Unlike StopDownload, this leaves DownloadState and the item's status as they are and shows
    // no box; it only reports the standby.
    StopTrayAnimation();
    Host.SetAbortButtonEnabled(false);
    StopEngineThreads();
    SegmentsDoneFlag = true;
    Host.SetGaugePosition(0);
    TTransferListeItem* current = CurrentTransferItem.load();
    if (current != nullptr && List.IndexOf(current) >= 0)
        current->SetProgress(0);
    ResetDownloadDisplay();
    ResetLineMissingCounters();
    Host.EnableTransferControls();
    Report(tr("Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !"));
}
