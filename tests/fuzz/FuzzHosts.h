/*
 * Gathers four host interfaces in one class, so a single object can be passed wherever the import,
 * transfer-list and search-result code asks for any of them. Both file dialogs return empty
 * results. Every notification, view update and timer call returns at once without doing anything.
 * IsDownloadStartEnabled always answers true. No member keeps state, so one instance can serve
 * every role in a fuzz run.
 */
#pragma once
// Hosts that do nothing, for the fuzz targets: the code under test only needs something to call.
#include "core/ControlSetHost.h"
#include "core/FileDialogHost.h"
#include "core/SearchResultViewHost.h"
#include "core/TransferWindowHost.h"

class TNullHosts : public IFileDialogHost,
                   public IControlSetHost,
                   public ITransferWindowHost,
                   public ISearchResultViewHost
{
public:
    QStringList ExecuteOpenDialog(const TFileDialogRequest&) override { return {}; }
    QString ExecuteSaveDialog(const TFileDialogRequest&) override { return {}; }
    void DisableTransferControls() override {}
    void EnableTransferControls() override {}
    void DisableIndexSearchControls() override {}
    void EnableIndexSearchControls() override {}
    bool IsDownloadStartEnabled() const override { return true; }
    void BeginTransferViewUpdate() override {}
    void EndTransferViewUpdate() override {}
    void SetTransferViewRowCount(int) override {}
    void SetBusyCursor(bool) override {}
    void SetDiskSpaceTimerActive(bool) override {}
    void StartBeginDownloadTimer() override {}
    void UpdateDownloadStatusText() override {}
    void CheckDiskSpace() override {}
    void ShowInformation(const QString&) override {}
    void SaveSettings() override {}
    void ClearSearchResultView() override {}
    void SetSearchResultColumnCaption(int, const QString&) override {}
    void SetSearchResultRowCount(int) override {}
    void ShowSearchResultPanel() override {}
};
