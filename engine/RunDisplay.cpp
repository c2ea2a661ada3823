/*
 * Turns the current run and the transfer list into what the window shows through IRunHost:
 * numbered status-bar panels, the gauge, the tray hint and the tray animation. Run() dereferences
 * the controller's run pointer, which is held by reference, so one display follows every later
 * run. CheckDiskSpace may request the run's stop and set DiskFullFlag before it refreshes the job
 * count, the gauge maximum, the free space and the pending size.
 */
#include "engine/RunDisplay.h"

#include "engine/DiskSpace.h"
#include "engine/EngineRun.h"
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

// Free megabytes at or below which a running transfer stops; exactly 100 already stops it.
constexpr qint64 MinimumFreeMegabytes = 100;
constexpr int StoppedIconImage = 4;
const QString TrayHintIdle = QStringLiteral("Morvantigrade");

} // namespace

TRunDisplay::TRunDisplay(TTransferListe& list, IRunHost& host, const TEngineRunPtr& run)
    : List(list), Host(host), CurrentRun(run)
{
}

// Strips a trailing run of '/' or '\' but never the last character, so a lone "/" stays as it is
// and an empty string stays empty.
QString TRunDisplay::FolderSetting(QString folder)
{
    while (folder.size() > 1 &&
           (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

void TRunDisplay::Report(const QString& text)
{
    ShowStatus(text);
    ShowStatus(QString());
}

void TRunDisplay::RepaintRow(const TTransferListeItem* item)
{
    const int index = item != nullptr ? List.IndexOf(item) : -1;
    if (index >= 0)
        Host.RepaintTransferRow(index);
}

QString TRunDisplay::PendingPartsText() const
{
    try {
        return List.PendingPartsText();
    } catch (const std::exception&) {
        // A part count that is not a number counts nothing rather than ending the run.
        return QStringLiteral("0");
    }
}

QString TRunDisplay::FormatMegabytes(double bytes) const
{
    // Divides the bytes by 1024 twice and shows no decimals, in the user's locale: 157286400 gives
    // "150 MB".
    return QLocale().toString(bytes / 1024.0 / 1024.0, 'f', 0) + QStringLiteral(" MB");
}

void TRunDisplay::UpdateDownloadStatusText()
{
    List.UpdatePendingSizeSnapshot();
    Host.SetStatusPanelText(2, FormatMegabytes(List.PendingSize()));
    if (Run().CheckRunFlag.load()) {
        Run().CheckStatisticsText = tr("Prüfen: ") + PendingPartsText() + tr(" / Fehler: ") +
                                    QString::number(Run().CheckMissingTotal.load()) +
                                    tr(" / Gesamt: ") + Run().CheckTotalPartsText;
        Host.SetTrayHint(tr("Anzahl Prüfung Gesamt :") + Run().CheckStatisticsText);
    }
}

void TRunDisplay::ResetDownloadDisplay()
{
    // FinishCheckRun must read CheckMissingTotal before this call, since the call sets it to 0.
    Host.SetGaugePosition(0);
    Run().CheckMissingTotal = 0;
    Host.SetStatusPanelText(2, QStringLiteral("0 MB"));
    Host.SetStatusPanelText(3, ClearedSpeedPanelText());
    Host.SetStatusPanelText(5, ClearedTimePanelText());
    Host.SetTrayHint(TrayHintIdle);
}

void TRunDisplay::ResetLineCounters()
{
    Run().ResetLineValues();
}

void TRunDisplay::ResetLineMissingCounters()
{
    for (int n = 1; n <= MaxLines; ++n)
        Run().LineMissingCounts[n] = 0;
}

void TRunDisplay::StartTrayAnimation()
{
    Host.SetAppIconTimerActive(true);
    Host.SetTrayIconCycling(true);
}

void TRunDisplay::StopTrayAnimation()
{
    Host.SetAppIconTimerActive(false);
    Host.SetTrayIconCycling(false);
    Host.SetApplicationIconImage(StoppedIconImage);
}

void TRunDisplay::RemoveDownloadedItems()
{
    // The current item is freed when it leaves the list; nobody may reach it afterwards.
    TTransferListeItem* current = Run().CurrentTransferItem.load();
    // Read before RemoveDownloaded, while the item's Status can still be reached.
    const bool currentLeaves =
        current != nullptr && List.IndexOf(current) >= 0 && current->Status == StatusSucceeded;
    Host.BeginTransferViewUpdate();
    List.RemoveDownloaded();
    Host.SetTransferViewRowCount(List.Count());
    Host.EndTransferViewUpdate();
    if (currentLeaves)
        Run().CurrentTransferItem = nullptr;
}

void TRunDisplay::UpdateGaugeAfterItems()
{
    // With removal on, finished items have left the list, so the position counts back from the
    // maximum: a maximum of 10 with 3 pending gives 7.
    if (!Run().RenewedSettings().RemoveDownloaded) {
        Host.SetGaugePosition(List.FinishedCount());
    } else {
        RemoveDownloadedItems();
        Host.SetGaugePosition(Host.GaugeMaximum() - List.PendingCount());
    }
}

void TRunDisplay::CheckDiskSpace(bool runInProgress, bool runFolders)
{
    // Only while the run is on: once it has stopped, the volumes say again whether there is room.
    const bool downloadHadNoRoom = runInProgress && Run().DownloadHadNoRoom.load();
    const bool cacheHadNoRoom = runInProgress && Run().CacheHadNoRoom.load();
    const QString download =
        FolderSetting(runFolders ? Run().RenewedSettings().Download : Settings.Download);
    const QString cache = runFolders ? Run().RunSettings.Cache : FolderSetting(Settings.Cache);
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
        // Panel 7 holds the last status text; comparing with it keeps a missing-folder warning
        // from repeating and lets a folder that has reappeared clear it.
        const bool shown = Host.StatusPanelText(7) == folder.MissingText;
        if (!FolderExists(folder.Path)) {
            if (!shown) {
                ShowStatus(folder.MissingText);
                // Without a failed write, the first newly reported missing folder ends the check
                // here, and panels 4 and 6 and the gauge keep their old values.
                if (!cacheHadNoRoom && !downloadHadNoRoom)
                    return;
            }
        } else if (shown) {
            ShowStatus(QString());
        }
    }

    // What the volume reports is still shown in panel 6.
    const qint64 downloadMeasured = Run().Services->FreeDiskBytes(download) / 1024 / 1024;
    // A failed write counts as 0 MB free, which is at or below the minimum, so that folder stops
    // the run.
    const qint64 downloadFree = downloadHadNoRoom ? 0 : downloadMeasured;
    const qint64 cacheFree =
        cacheHadNoRoom ? 0 : Run().Services->FreeDiskBytes(cache) / 1024 / 1024;
    // A set current item counts as a running transfer even when runInProgress is false.
    const bool runOn = Run().CurrentTransferItem.load() != nullptr || runInProgress;
    const qint64 freeMegabytes[] = {downloadFree, cacheFree};
    for (int i = 0; i < 2; ++i) {
        // With both folders low the stop is requested twice, but exchange lets only the first
        // full-disk text out.
        if (freeMegabytes[i] > MinimumFreeMegabytes || !runOn)
            continue;
        Run().DownloadState = DownloadStopRequested;
        Host.SetAbortButtonEnabled(false);
        // Marked before the text goes out: the run's stop, whenever it comes, names the full
        // disk.
        if (!Run().DiskFullFlag.exchange(true))
            ShowStatus(folders[i].FullText);
    }
    // Cleared only when both folders have more than the minimum.
    if (downloadFree > MinimumFreeMegabytes && cacheFree > MinimumFreeMegabytes)
        Run().DiskFullFlag = false;

    Host.SetStatusPanelText(4, tr("Aufträge : ") + QString::number(List.PendingCount()));
    Host.SetGaugeMaximum(List.EnabledCount() + List.DoneCount.load());
    // Shows the measured figure rather than downloadFree, so a folder counted as full after a
    // failed write may still show room here.
    Host.SetStatusPanelText(6, tr("Frei : ") + QLocale().toString(downloadMeasured) +
                                   QStringLiteral(" MB"));
    Host.RepaintStatusBar();
    UpdateDownloadStatusText();
}
