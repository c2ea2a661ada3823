/*
 * Passes the calls of the runs, the file dialogs, the transfer window and the control sets on to
 * the main window. Calls that change a widget go through the Parts references (timers, account
 * bar, status bar, transfer tab, the search tab's index page). Calls that belong to other parts of
 * the program go through CallHook, so an unconnected hook makes them do nothing. Message boxes and
 * file dialogs take Window as their parent. The only state kept here is BusyCursor, which pairs
 * the pushes and pops of the override cursor.
 */
#include "shell/TMainWindowHosts.h"

#include "features/AccountInfo.h"
#include "features/ProviderProfile.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "platform/SessionControl.h"
#include "shell/AccountBar.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainWindowHooks.h"
#include "shell/TTransferTab.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

TMainWindowHosts::TMainWindowHosts(QWidget& window, TMainWindowHooks& hooks,
                                   const TMainWindowParts& parts, TAccountState& account)
    : Window(window), Hooks(hooks), Parts(parts), Account(account)
{
}

void TMainWindowHosts::ShowInformation(const QString& text)
{
    ShowInformationBox(&Window, text);
}

void TMainWindowHosts::ShowWarning(const QString& text)
{
    ShowWarningMessageBox(&Window, text);
}

// The window is raised and activated before the question, so the box comes up in front at a run's
// end; the answer is AskQuestion's.
bool TMainWindowHosts::AskOpenDownloadFolder(const QString& caption, const QString& text)
{
    Window.raise();
    Window.activateWindow();
    return AskQuestion(&Window, caption, text);
}

void TMainWindowHosts::SetForcedDisconnectTimerActive(bool active)
{
    Parts.Timers.SetForcedDisconnectActive(active);
}

void TMainWindowHosts::SetLoginFieldsEnabled(bool enabled)
{
    Parts.Account.SetFieldsEnabled(enabled);
}

void TMainWindowHosts::QueryAccountStatus()
{
    // A volume account gets its remaining volume, any other account its tariff; either text lands
    // in the status bar's account panel.
    const QString text =
        Account.VolumeAccount ? QueryRemainingVolume(Account) : QueryTariff(Account);
    Parts.StatusBar.SetAccountPanelText(text);
}

QStringList TMainWindowHosts::ProviderLimitHosts() const
{
    // The hosts of the three profiles are joined in the order pfOwn, pfResellerA, pfResellerB;
    // duplicates are not removed.
    return ProviderHostsOf(pfOwn) + ProviderHostsOf(pfResellerA) + ProviderHostsOf(pfResellerB);
}

void TMainWindowHosts::AutoSaveTransferList()
{
    CallHook(Hooks.AutoSaveTransferList);
}

void TMainWindowHosts::SaveAutomaticTransferList()
{
    CallHook(Hooks.SaveAutomaticTransferList);
}

void TMainWindowHosts::SaveTransferListAfterItem()
{
    // The save of a run's end: an empty list (the last item left it) is written as well.
    CallHook(Hooks.SaveAutomaticTransferList);
}

void TMainWindowHosts::ShutdownComputer()
{
    ExitWindowsAs(3, true);
}

void TMainWindowHosts::OpenFolderInFileManager(const QString& folder)
{
    CallHook(Hooks.OpenPath, folder);
}

namespace {

// Shared by the open and save dialogs. The first filter is preselected. A FileName with '*' counts
// as a pattern and is not preselected, so "*.nzb" leaves the name field empty while "list.txt"
// fills it.
void PrepareDialog(QFileDialog& dialog, const TFileDialogRequest& request)
{
    dialog.setWindowTitle(request.Title);
    dialog.setNameFilters(request.Filters);
    if (!request.Filters.isEmpty())
        dialog.selectNameFilter(request.Filters.first());
    dialog.setDirectory(request.InitialFolder);
    if (!request.FileName.isEmpty() && !request.FileName.contains(QLatin1Char('*')))
        dialog.selectFile(request.FileName);
    dialog.setDefaultSuffix(request.DefaultSuffix);
}

} // namespace

// A cancel gives an empty list; MultiSelect decides between ExistingFiles and ExistingFile, so
// only existing files can be picked.
QStringList TMainWindowHosts::ExecuteOpenDialog(const TFileDialogRequest& request)
{
    QFileDialog dialog(&Window);
    PrepareDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.MultiSelect ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString TMainWindowHosts::ExecuteSaveDialog(const TFileDialogRequest& request)
{
    QFileDialog dialog(&Window);
    PrepareDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The option is the inverse of ConfirmOverwrite, so Qt asks about overwriting only when the
    // request wants it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    // A cancel or an empty selection gives an empty string; otherwise the first selected file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void TMainWindowHosts::BeginTransferViewUpdate()
{
    Parts.Transfer.BeginTransferViewUpdate();
}

void TMainWindowHosts::EndTransferViewUpdate()
{
    Parts.Transfer.EndTransferViewUpdate();
}

void TMainWindowHosts::SetTransferViewRowCount(int count)
{
    Parts.Transfer.SetTransferViewRowCount(count);
}

void TMainWindowHosts::SetBusyCursor(bool busy)
{
    // Qt stacks override cursors, so the flag keeps each set paired with one restore. For true,
    // true, false there is one push and one pop, and the wait cursor is gone; without the guard
    // one would stay.
    if (busy == BusyCursor)
        return;
    BusyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TMainWindowHosts::SetDiskSpaceTimerActive(bool active)
{
    Parts.Timers.SetDiskSpaceWatchActive(active);
}

void TMainWindowHosts::StartBeginDownloadTimer()
{
    Parts.Timers.ArmBeginDownload();
}

void TMainWindowHosts::UpdateDownloadStatusText()
{
    CallHook(Hooks.UpdateDownloadStatusText);
}

void TMainWindowHosts::CheckDiskSpace()
{
    CallHook(Hooks.CheckDiskSpace);
}

void TMainWindowHosts::SaveSettings()
{
    CallHook(Hooks.SaveSettings);
}

void TMainWindowHosts::DisableTransferControls()
{
    Parts.Transfer.SetTransferControlsEnabled(false);
}

void TMainWindowHosts::EnableTransferControls()
{
    Parts.Transfer.SetTransferControlsEnabled(true);
}

void TMainWindowHosts::DisableIndexSearchControls()
{
    Parts.Search.IndexPage().SetIndexSearchControlsEnabled(false);
}

void TMainWindowHosts::EnableIndexSearchControls()
{
    Parts.Search.IndexPage().SetIndexSearchControlsEnabled(true);
}

bool TMainWindowHosts::IsDownloadStartEnabled() const
{
    return Parts.Transfer.IsDownloadStartEnabled();
}
