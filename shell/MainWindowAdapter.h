#pragma once
// The main window as the rest of the program sees it: the host interfaces of the download runs,
// the transfer-list files and the NZB import, the account panel and the provider profile's view,
// all over TfrmMain's public controls. Main thread only.
#include "core/ControlSetHost.h"
#include "core/FileDialogHost.h"
#include "core/TransferWindowHost.h"
#include "engine/IRunHost.h"
#include "features/AccountInfo.h"
#include "features/IndexSearchHost.h"
#include "features/ProviderVisibility.h"
#include "features/ui/IWebTabHost.h"

#include <functional>

class TfrmMain;
class QWidget;

// A question with Yes and No (true for Yes) and a warning with OK, as the window asks them.
// Tests put their own handlers in place to answer and to read the texts.
std::function<bool(QWidget* parent, const QString& caption, const QString& text)>&
QuestionBoxHandler();
std::function<void(QWidget* parent, const QString& text)>& WarningBoxHandler();
bool AskQuestion(QWidget* parent, const QString& caption, const QString& text);

class TMainWindowAdapter : public IRunHost,
                           public IFileDialogHost,
                           public IControlSetHost,
                           public ITransferWindowHost,
                           public IAccountPanel,
                           public IProviderProfileView,
                           public IWebTabHost,
                           public IIndexSearchHost
{
public:
    explicit TMainWindowAdapter(TfrmMain& window) : Window(window) {}

    // IRunHost
    void SetStatusPanelText(int panel, const QString& text) override;
    QString StatusPanelText(int panel) const override;
    void RepaintStatusBar() override;
    void SetGaugeMinimum(int value) override;
    void SetGaugeMaximum(int value) override;
    void SetGaugePosition(int value) override;
    int GaugeMinimum() const override;
    int GaugeMaximum() const override;
    int GaugePosition() const override;
    void RepaintTransferRow(int index) override;
    void BeginTransferViewUpdate() override;
    void EndTransferViewUpdate() override;
    void SetTransferViewRowCount(int count) override;
    void ShowInformation(const QString& text) override;
    void ShowWarning(const QString& text) override;
    bool AskOpenDownloadFolder(const QString& caption, const QString& text) override;
    void SetTrayHint(const QString& text) override;
    void HideTrayHint() override;
    void SetTrayIconCycling(bool on) override;
    void SetAppIconTimerActive(bool active) override;
    void SetApplicationIconImage(int index) override;
    void SetForcedDisconnectTimerActive(bool active) override;
    void SetAbortButtonEnabled(bool enabled) override;
    void SetParRarButtonEnabled(bool enabled) override;
    void SetLoginFieldsEnabled(bool enabled) override;
    void DisableTransferControls() override;
    void EnableTransferControls() override;
    void QueryAccountStatus() override;
    QStringList ProviderLimitHosts() const override;
    void AutoSaveTransferList() override;
    void SaveAutomaticTransferList() override;
    void ShutdownComputer() override;
    void OpenFolderInFileManager(const QString& folder) override;
    void ProcessEventsOnce() override;

    // IFileDialogHost
    QStringList ExecuteOpenDialog(const TFileDialogRequest& request) override;
    QString ExecuteSaveDialog(const TFileDialogRequest& request) override;

    // IControlSetHost
    void DisableIndexSearchControls() override;
    void EnableIndexSearchControls() override;
    bool IsDownloadStartEnabled() const override;

    // ITransferWindowHost (the view calls are shared with IRunHost)
    void SetBusyCursor(bool busy) override;
    void SetDiskSpaceTimerActive(bool active) override;
    void StartBeginDownloadTimer() override;
    void UpdateDownloadStatusText() override;
    void CheckDiskSpace() override;
    void SaveSettings() override;

    // IAccountPanel: status panel 0.
    void SetAccountPanelText(const QString& text) override;

    // IProviderProfileView
    void SetProfileGroupVisible(TProfileGroup group, bool visible) override;
    void HideSupportTab() override;

    // IWebTabHost (MainWindowAdapterWebTabs.cpp)
    void ShowWebWaitForm(const QString& text) override;
    void HideWebWaitForm() override;
    void ShowSearchQuickHelp() override;
    void ShowWebInformation(const QString& text) override;
    void ReloadSettings() override;
    void SetLinkListControlsEnabled(bool enabled) override;

    // IIndexSearchHost (the message boxes are shared with IRunHost)
    void ShowSearchWaitForm(const QString& text) override;
    void HideSearchWaitForm() override;
    bool AskYesNo(const QString& text) override;
    QString MainWindowCaption() const override;
    void ShowMainTab(int fixedIndex) override;
    void NavigateLinkList(const QString& address) override;

private:
    TfrmMain& Window;
    bool BusyCursor = false;
};
