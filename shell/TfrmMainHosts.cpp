// The main window's own share of the host interfaces: its message boxes, dialogs, timers, login
// fields, the provider profile's buttons and menu items, and the program-wide services. What a
// tab owns goes to the tab.
#include "core/Settings.h"
#include "features/AccountInfo.h"
#include "features/ProviderProfile.h"
#include "features/ui/ControlList.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "platform/SessionControl.h"
#include "shell/AccountBar.h"
#include "shell/TMainHelp.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainTray.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

TMainWindowParts TfrmMain::Parts()
{
    return {*stbStatus, *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet5, *TabSheet6,
            *TabSheet7, *TabSheet8, *TabSheet9, *Tray,      *Timers,    *AccountBar};
}

void TfrmMain::ShowInformation(const QString& text)
{
    ShowInformationBox(this, text);
}

void TfrmMain::ShowWarning(const QString& text)
{
    ShowWarningMessageBox(this, text);
}

bool TfrmMain::AskOpenDownloadFolder(const QString& caption, const QString& text)
{
    raise();
    activateWindow();
    return AskQuestion(this, caption, text);
}

void TfrmMain::SetForcedDisconnectTimerActive(bool active)
{
    Timers->SetForcedDisconnectActive(active);
}

void TfrmMain::SetLoginFieldsEnabled(bool enabled)
{
    txtHauptLeisteUserdatenUsername->setEnabled(enabled);
    txtHauptLeisteUserdatenUserpasswort->setEnabled(enabled);
    txtHauptLeisteUserdatenHost->setEnabled(enabled);
}

void TfrmMain::QueryAccountStatus()
{
    const QString text =
        AccountState.VolumeAccount ? QueryRemainingVolume(AccountState) : QueryTariff(AccountState);
    stbStatus->SetAccountPanelText(text);
}

QStringList TfrmMain::ProviderLimitHosts() const
{
    return ProviderHostsOf(pfOwn) + ProviderHostsOf(pfResellerA) + ProviderHostsOf(pfResellerB);
}

void TfrmMain::AutoSaveTransferList()
{
    CallHook(Hooks.AutoSaveTransferList);
}

void TfrmMain::SaveAutomaticTransferList()
{
    CallHook(Hooks.SaveAutomaticTransferList);
}

void TfrmMain::ShutdownComputer()
{
    ExitWindowsAs(3, true);
}

void TfrmMain::OpenFolderInFileManager(const QString& folder)
{
    CallHook(Hooks.OpenPath, folder);
}

namespace {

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

QStringList TfrmMain::ExecuteOpenDialog(const TFileDialogRequest& request)
{
    QFileDialog dialog(this);
    PrepareDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.MultiSelect ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString TfrmMain::ExecuteSaveDialog(const TFileDialogRequest& request)
{
    QFileDialog dialog(this);
    PrepareDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void TfrmMain::BeginTransferViewUpdate()
{
    TabSheet5->BeginTransferViewUpdate();
}

void TfrmMain::EndTransferViewUpdate()
{
    TabSheet5->EndTransferViewUpdate();
}

void TfrmMain::SetTransferViewRowCount(int count)
{
    TabSheet5->SetTransferViewRowCount(count);
}

void TfrmMain::SetBusyCursor(bool busy)
{
    if (busy == BusyCursor)
        return;
    BusyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TfrmMain::SetDiskSpaceTimerActive(bool active)
{
    Timers->SetDiskSpaceWatchActive(active);
}

void TfrmMain::StartBeginDownloadTimer()
{
    Timers->ArmBeginDownload();
}

void TfrmMain::UpdateDownloadStatusText()
{
    CallHook(Hooks.UpdateDownloadStatusText);
}

void TfrmMain::CheckDiskSpace()
{
    CallHook(Hooks.CheckDiskSpace);
}

void TfrmMain::SaveSettings()
{
    CallHook(Hooks.SaveSettings);
}

void TfrmMain::LoadSettings()
{
    CallHook(Hooks.LoadSettings);
}

void TfrmMain::DisableTransferControls()
{
    TabSheet5->SetTransferControlsEnabled(false);
}

void TfrmMain::EnableTransferControls()
{
    TabSheet5->SetTransferControlsEnabled(true);
}

void TfrmMain::DisableIndexSearchControls()
{
    TabSheet6->IndexPage().SetIndexSearchControlsEnabled(false);
}

void TfrmMain::EnableIndexSearchControls()
{
    TabSheet6->IndexPage().SetIndexSearchControlsEnabled(true);
}

bool TfrmMain::IsDownloadStartEnabled() const
{
    return TabSheet5->IsDownloadStartEnabled();
}

namespace {

void SetShown(QAction* action, bool visible)
{
    if (action != nullptr)
        action->setVisible(visible);
}

} // namespace

void TfrmMain::SetProfileGroupVisible(TProfileGroup group, bool visible)
{
    switch (group) {
    case pgMainFeatures:
        for (QWidget* c : {static_cast<QWidget*>(cmdHauptLeisteSuche),
                           static_cast<QWidget*>(cmdHauptLeisteNewsreader),
                           static_cast<QWidget*>(cmdHauptLeisteLinkListe),
                           static_cast<QWidget*>(cmdHauptLeisteExplorer), pnlHauptLeisteUserdaten})
            SetControlShown(c, visible);
        TabSheet5->SetParRarButtonShown(visible);
        break;
    case pgSupportButton:
        SetControlShown(cmdHauptLeisteSupport, visible);
        break;
    case pgHelp:
        SetControlShown(cmdHauptLeisteHilfe, visible);
        for (QAction* a :
             {Hilfe1, HilfeKilwoCommunity1, HilfeDorvSuchmaschine1, HilfeDorvNZBPoolSuchmaschine1,
              HilfeDorvDownloadManager1, HilfeTicketsystem1})
            SetShown(a, visible);
        break;
    case pgCopyright:
        SetShown(Copyrightverletzungenanzeigen1, visible);
        break;
    case pgHomepage:
        TabSheet2->SetHomepageButtonShown(visible);
        break;
    }
}

void TfrmMain::HideSupportTab()
{
    // The support tab is the second of the fixed order.
    const int index = PageControl1->indexOf(FixedTabOrder().value(1));
    if (index >= 0)
        PageControl1->setTabVisible(index, false);
}

void TfrmMain::ShowSearchQuickHelp()
{
    if (!Tray->IsQuickHelpShown() || PageControl1->currentWidget() != TabSheet6)
        return;
    // Only the two search pages with a tip of their own show one.
    const QString tip = Help->QuickHelpText();
    if (!tip.isEmpty())
        Tray->ShowQuickHelpMessage(tr("Kurz-Tip:"), tip);
}

void TfrmMain::ShowFixedTab(int fixedIndex)
{
    if (QWidget* page = FixedTabOrder().value(fixedIndex))
        ShowMainTab(page);
}
