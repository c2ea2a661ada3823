#pragma once
// What a run shows while it goes and after it ends: the pending size and the check statistics,
// the gauge, the tray animation, the cleared panels, and the folder and free-space test of the
// status bar. Main thread only.
#include "engine/EngineRun.h"

#include <QCoreApplication>
#include <QString>

class IRunHost;
class TTransferListe;
class TTransferListeItem;

class TRunDisplay
{
    Q_DECLARE_TR_FUNCTIONS(TRunDisplay)

public:
    // run is the controller's current run, followed from run to run.
    TRunDisplay(TTransferListe& list, IRunHost& host, const TEngineRunPtr& run);

    void UpdateDownloadStatusText();
    void ResetDownloadDisplay();
    void ResetLineCounters();
    void ResetLineMissingCounters();
    void StartTrayAnimation();
    void StopTrayAnimation();
    // Gauge position after an item or at the line setup; items downloaded successfully leave
    // the list when "DownloadCenter" is "1".
    void UpdateGaugeAfterItems();
    // Folder and free-space test; status-bar panels 4 and 6. Too little space stops a run that
    // is in progress. While it is, a folder into which a write of the run has failed for want of
    // room (CacheHadNoRoom, DownloadHadNoRoom) counts as full whatever its volume reports, and a
    // missing folder does not end the check before it has stopped the run. With runFolders the
    // folders are the run's (the cache folder its workers write into, the download folder as
    // last renewed), else those the settings name.
    void CheckDiskSpace(bool runInProgress, bool runFolders);
    void RepaintRow(const TTransferListeItem* item);
    // The list's pending part count ("0" when a count is no number).
    QString PendingPartsText() const;
    QString FormatMegabytes(double bytes) const;

    // The text reaches the main log and the status panel is cleared again.
    static void Report(const QString& text);
    // A folder setting without trailing separators.
    static QString FolderSetting(QString folder);

private:
    void RemoveDownloadedItems();
    TEngineRun& Run() const { return *CurrentRun; }

    TTransferListe& List;
    IRunHost& Host;
    const TEngineRunPtr& CurrentRun;
};
