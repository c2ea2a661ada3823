#pragma once
// What the transfer-list files and the NZB import need of the main window besides dialogs and
// control sets: the transfer tab's owner-data view, the cursor, two timers, the status-bar
// refresh and disk check, an information box, and saving the settings after a folder is
// remembered. The main window's hosts implement this; tests use a fake.
#include <QString>

class ITransferWindowHost
{
public:
    virtual ~ITransferWindowHost() = default;
    // The transfer tab's list view: updates suspended, the row count set, updates resumed.
    virtual void BeginTransferViewUpdate() = 0;
    virtual void EndTransferViewUpdate() = 0;
    virtual void SetTransferViewRowCount(int count) = 0;
    // The hourglass while busy, the normal cursor after.
    virtual void SetBusyCursor(bool busy) = 0;
    // tmrFestplatte, the disk-space timer.
    virtual void SetDiskSpaceTimerActive(bool active) = 0;
    // Arms the one-shot tmrBeginDownload that starts the download run.
    virtual void StartBeginDownloadTimer() = 0;
    virtual void UpdateDownloadStatusText() = 0;
    virtual void CheckDiskSpace() = 0;
    // A message box: information icon, OK button.
    virtual void ShowInformation(const QString& text) = 0;
    // Writes the program-wide settings to the store (SaveSettings).
    virtual void SaveSettings() = 0;
};
