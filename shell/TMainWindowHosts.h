#pragma once
// The main window's services as the runs, the transfer-list files, the NZB import and the
// searches take them: the window's message boxes and file dialogs, its timers, the login fields
// and the busy cursor, the account query, the transfer tab's view and control sets, the index
// search page's control set, and the program-wide services behind the window's hooks. The
// wiring makes it of the window's parts; each call goes to the part that owns what it changes,
// and the boxes and dialogs stay children of the window.
#include "core/ControlSetHost.h"
#include "core/FileDialogHost.h"
#include "core/TransferWindowHost.h"
#include "engine/IRunHost.h"
#include "shell/TMainWindowParts.h"

class QWidget;
struct TAccountState;
struct TMainWindowHooks;

class TMainWindowHosts final : public IRunWindow,
                               public IFileDialogHost,
                               public ITransferWindowHost,
                               public IControlSetHost
{
public:
    // window parents the boxes and dialogs and comes to the front for the end-of-run question;
    // account is what the last account query found.
    TMainWindowHosts(QWidget& window, TMainWindowHooks& hooks, const TMainWindowParts& parts,
                     TAccountState& account);

    // IRunWindow: the message boxes, the forced-disconnect timer, the login fields and the
    // program-wide services a run asks for. ShowInformation is also ITransferWindowHost's.
    void ShowInformation(const QString& text) override;
    void ShowWarning(const QString& text) override;
    bool AskOpenDownloadFolder(const QString& caption, const QString& text) override;
    void SetForcedDisconnectTimerActive(bool active) override;
    void SetLoginFieldsEnabled(bool enabled) override;
    void QueryAccountStatus() override;
    QStringList ProviderLimitHosts() const override;
    void AutoSaveTransferList() override;
    void SaveAutomaticTransferList() override;
    void SaveTransferListAfterItem() override;
    void ShutdownComputer() override;
    void OpenFolderInFileManager(const QString& folder) override;

    // IFileDialogHost: the open and save dialogs over the window.
    QStringList ExecuteOpenDialog(const TFileDialogRequest& request) override;
    QString ExecuteSaveDialog(const TFileDialogRequest& request) override;

    // ITransferWindowHost: the view calls go to the transfer tab.
    void BeginTransferViewUpdate() override;
    void EndTransferViewUpdate() override;
    void SetTransferViewRowCount(int count) override;
    void SetBusyCursor(bool busy) override;
    void SetDiskSpaceTimerActive(bool active) override;
    void StartBeginDownloadTimer() override;
    void UpdateDownloadStatusText() override;
    void CheckDiskSpace() override;
    void SaveSettings() override;

    // IControlSetHost: the transfer tab's and the index search page's control sets.
    void DisableTransferControls() override;
    void EnableTransferControls() override;
    void DisableIndexSearchControls() override;
    void EnableIndexSearchControls() override;
    bool IsDownloadStartEnabled() const override;

private:
    QWidget& Window;
    TMainWindowHooks& Hooks;
    TMainWindowParts Parts;
    TAccountState& Account;
    bool BusyCursor = false;
};
