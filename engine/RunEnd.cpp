/*
 * Brings a run to its end on the main thread: FinishDownloadRun and FinishCheckRun after a full
 * pass, StopDownload for an early end whose text depends on the reason, and SuspendForStandby
 * before standby. Each of the four sets the run's three stop flags through StopEngineThreads,
 * stops the tray animation and resets the panels through TRunDisplay, and gives the transfer
 * controls back. Run() follows the controller's current run pointer, held by reference, and
 * CurrentTransferItem is read through it.
 */
#include "engine/RunEnd.h"

#include "engine/EngineRun.h"
#include "engine/EngineWake.h"
#include "engine/IRunHost.h"
#include "engine/RunDisplay.h"

#include "core/LogService.h"
#include "core/TTransferListe.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"

TRunEnd::TRunEnd(TTransferListe& list, IRunHost& host, TRunDisplay& display,
                 const TEngineRunPtr& run)
    : List(list), Host(host), Display(display), CurrentRun(run)
{
}

// The flags are set before the wake, so a thread woken from an engine wait already finds its flag.
void TRunEnd::StopEngineThreads(TEngineRun& run)
{
    run.StopLineWatchdog = true;
    run.StopConnectionCheck = true;
    run.StopTimeCalculation = true;
    run.Services->Wake.WakeEngineWaits();
}

void TRunEnd::FinishDownloadRun(int incompleteItems)
{
    Host.SaveAutomaticTransferList();
    Host.SetForcedDisconnectTimerActive(false);
    Host.SetLoginFieldsEnabled(true);
    Host.SetAbortButtonEnabled(false);
    StopEngineThreads(Run());
    Host.SetGaugePosition(0);
    // Touched only while it is still listed, as RemoveDownloadedItems may already have taken and
    // freed it.
    TTransferListeItem* current = Run().CurrentTransferItem.load();
    if (current != nullptr && List.IndexOf(current) >= 0) {
        current->SetProgress(0);
        Display.RepaintRow(current);
    }
    Display.StopTrayAnimation();
    Display.ResetLineMissingCounters();
    Display.ResetDownloadDisplay();
    Host.EnableTransferControls();
    if (List.Count() == 0) {
        Host.BeginTransferViewUpdate();
        List.Clear();
        Host.SetTransferViewRowCount(0);
        Host.EndTransferViewUpdate();
    }
    // Without the shutdown option the text is picked by incompleteItems: 0 gives the plain text, 1
    // the singular one, and 3 gives "aber 3 Dateien".
    if (!Run().ShutdownAfterDownload.load()) {
        QString question;
        if (incompleteItems == 0)
            question = tr("Fertig mit dem Download der Dateien. Möchten Sie nun das "
                          "Downloadverzeichnis direkt öffnen ?");
        else if (incompleteItems == 1)
            question = tr("Fertig mit dem Download der Dateien, aber eine Datei ist unvollständig "
                          "(siehe Log). Möchten Sie nun das Downloadverzeichnis direkt öffnen ?");
        else
            question = tr("Fertig mit dem Download der Dateien, aber %1 Dateien sind "
                          "unvollständig (siehe Log). Möchten Sie nun das Downloadverzeichnis "
                          "direkt öffnen ?")
                           .arg(incompleteItems);
        // The question reaches the log through Report before the dialog asks it.
        TRunDisplay::Report(question);
        if (Host.AskOpenDownloadFolder(tr("Download beendet..."), question))
            Host.OpenFolderInFileManager(
                TRunDisplay::FolderSetting(Run().RenewedSettings().Download));
    } else {
        Host.ShutdownComputer();
        ShowStatus(QString());
    }
    // Cleared last, after every use of the current item above.
    Run().CurrentTransferItem = nullptr;
}

void TRunEnd::FinishCheckRun()
{
    Host.SetForcedDisconnectTimerActive(false);
    Host.SetLoginFieldsEnabled(true);
    Host.SetAbortButtonEnabled(false);
    StopEngineThreads(Run());
    Host.SetGaugePosition(0);
    if (TTransferListeItem* current = Run().CurrentTransferItem.load())
        current->SetProgress(0);
    Display.StopTrayAnimation();
    Display.ResetLineMissingCounters();
    // Read before ResetDownloadDisplay, which sets CheckMissingTotal to 0; read after it, the text
    // would always give 0 errors.
    const int missingTotal = Run().CheckMissingTotal.load();
    Display.ResetDownloadDisplay();
    ShowStatus(tr("Fertig mit dem Prüfen der Dateien..."));
    Run().CheckStatisticsText = tr("Prüfen: ") + Display.PendingPartsText() + tr(" / Fehler: ") +
                                QString::number(missingTotal) + tr(" / Gesamt: ") +
                                Run().CheckTotalPartsText;
    TRunDisplay::Report(Run().CheckStatisticsText);
    Host.ShowInformation(Run().CheckStatisticsText);
    Host.BeginTransferViewUpdate();
    // ResetChecked changes the list, so the row count is set again inside the update; then the
    // refreshed snapshot replaces the 0 MB that ResetDownloadDisplay put into panel 2.
    List.ResetChecked();
    Host.SetTransferViewRowCount(List.Count());
    Host.EndTransferViewUpdate();
    List.UpdatePendingSizeSnapshot();
    Host.SetStatusPanelText(2, Display.FormatMegabytes(List.PendingSize()));
    Run().CurrentTransferItem = nullptr;
    Host.EnableTransferControls();
}

void TRunEnd::StopDownload(int reason)
{
    Run().DownloadState = DownloadStopRequested;
    StopEngineThreads(Run());
    Run().SegmentsDoneFlag = true;
    Host.SetForcedDisconnectTimerActive(false);
    Display.StopTrayAnimation();
    Display.ResetDownloadDisplay();
    Host.SetAbortButtonEnabled(false);
    Host.SetLoginFieldsEnabled(true);
    // For a download stop, a current item that is still listed goes back to StatusWaiting with no
    // progress, and the pending size snapshot is refreshed after the status change.
    if (reason == StopReasonDownload) {
        TTransferListeItem* current = Run().CurrentTransferItem.load();
        if (current != nullptr && List.IndexOf(current) >= 0) {
            current->Status = StatusWaiting;
            current->SetProgress(0);
            List.UpdatePendingSizeSnapshot();
            Display.RepaintRow(current);
        }
        // The texts take precedence in this order: a full disk, then a failed cache write with its
        // system error text, else the plain interruption with OutputStopReason appended when set.
        // A full disk that also has a cache error shows only the disk text.
        if (Run().DiskFullFlag.load()) {
            const QString text =
                tr("Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !");
            ShowStatus(text);
            Host.ShowWarning(text);
        } else if (const int error = Run().CacheWriteError.load(); error != 0) {
            const QString text = tr("Der Download wurde abgebrochen da ein Artikel nicht im Cache "
                                    "Verzeichnis gespeichert werden konnte ! Ursache: ") +
                                 qt_error_string(error);
            ShowStatus(text);
            Host.ShowWarning(text);
        } else {
            QString text = tr("Der Dateitransfer wurde unterbrochen. Er kann aber jederzeit "
                              "fortgesetzt werden. Einfach den Download erneut starten...");
            if (!Run().OutputStopReason.isEmpty())
                text += QLatin1Char(' ') + Run().OutputStopReason;
            ShowStatus(text);
            Host.ShowInformation(text);
        }
    } else if (reason == StopReasonCheck) {
        // CheckRunFlag is cleared first, so UpdateDownloadStatusText only refreshes panel 2 and
        // leaves the check statistics as they were.
        Run().CheckRunFlag = false;
        Display.UpdateDownloadStatusText();
        const QString text =
            tr("Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.");
        ShowStatus(text);
        Host.ShowInformation(text);
    } else if (reason == StopReasonNoArticles) {
        const QString text = tr("Die Anmeldung am Usenetserver gelingt, aber er liefert keinen "
                                "Artikel aus. Der Download wurde abgebrochen !");
        ShowStatus(text);
        Host.ShowInformation(text);
    } else if (reason == StopReasonNoConnection) {
        QString text = tr("Es konnte keine Verbindung zu den Usenetservern hergestellt werden. "
                          "Der Download wurde abgebrochen !");
        // A refused account is no network fault: the server's own answer says what to change.
        const QString refusal = Run().LoginRefusalOfAllFailedLines();
        // The refusal is added in parentheses only when LoginRefusalOfAllFailedLines returns text.
        if (!refusal.isEmpty())
            text += tr(" Der Usenetserver hat die Anmeldung abgelehnt (%1). Bitte Username, "
                       "Passwort und Host in den Einstellungen prüfen.")
                        .arg(refusal);
        ShowStatus(text);
        Host.ShowInformation(text);
    }
    // Runs for every reason, including one outside the four, which shows no text of its own.
    Host.EnableTransferControls();
    ShowStatus(QString());
}

// Unlike StopDownload, this sets no DownloadState and shows no dialog; the note goes out only
// through Report.
void TRunEnd::SuspendForStandby()
{
    Display.StopTrayAnimation();
    Host.SetAbortButtonEnabled(false);
    StopEngineThreads(Run());
    Run().SegmentsDoneFlag = true;
    Host.SetGaugePosition(0);
    TTransferListeItem* current = Run().CurrentTransferItem.load();
    if (current != nullptr && List.IndexOf(current) >= 0)
        current->SetProgress(0);
    Display.ResetDownloadDisplay();
    Display.ResetLineMissingCounters();
    Host.EnableTransferControls();
    TRunDisplay::Report(
        tr("Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !"));
}
