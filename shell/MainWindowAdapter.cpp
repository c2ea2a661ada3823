/*
 * Forwards the program's host-interface calls to the main window's status bar, transfer tab, tray,
 * timers and search pages, so that callers never touch TfrmMain's controls themselves. Questions
 * and warnings go through two replaceable static handlers, so a caller can answer or record them
 * without showing a dialog; an emptied handler makes questions answer No and warnings do nothing.
 * The open and save dialogs are built from a TFileDialogRequest by one shared set-up step. Saving,
 * status text, disk checks, folder opening and link-list navigation are handed to the window's
 * hooks through CallHook.
 */
#include "shell/MainWindowAdapter.h"

#include "core/Settings.h"
#include "features/ProviderProfile.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "platform/SessionControl.h"
#include "shell/ControlStates.h"
#include "shell/MainWindowState.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainTray.h"
#include "shell/TTransferListModel.h"
#include "shell/TTransferListView.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmWarteForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

std::function<bool(QWidget*, const QString&, const QString&)>& QuestionBoxHandler()
{
    // Built on the first call and kept for the rest of the program; the returned reference is what
    // lets another handler take its place.
    static std::function<bool(QWidget*, const QString&, const QString&)> handler =
        [](QWidget* parent, const QString& caption, const QString& text) {
            return QMessageBox::question(parent, caption, text,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        };
    return handler;
}

std::function<void(QWidget*, const QString&)>& WarningBoxHandler()
{
    static std::function<void(QWidget*, const QString&)> handler = [](QWidget* parent,
                                                                      const QString& text) {
        QMessageBox::warning(parent, ApplicationTitle, text);
    };
    return handler;
}

bool AskQuestion(QWidget* parent, const QString& caption, const QString& text)
{
    // An empty handler gives false, the same as No, instead of being called.
    return QuestionBoxHandler() && QuestionBoxHandler()(parent, caption, text);
}

void TMainWindowAdapter::SetStatusPanelText(int panel, const QString& text)
{
    Window.stbStatus->SetPanelText(panel, text);
}

QString TMainWindowAdapter::StatusPanelText(int panel) const
{
    return Window.stbStatus->PanelText(panel);
}

void TMainWindowAdapter::RepaintStatusBar()
{
    Window.stbStatus->repaint();
}

void TMainWindowAdapter::SetGaugeMinimum(int value)
{
    Window.stbStatus->SetGaugeMinimum(value);
}

void TMainWindowAdapter::SetGaugeMaximum(int value)
{
    Window.stbStatus->SetGaugeMaximum(value);
}

void TMainWindowAdapter::SetGaugePosition(int value)
{
    Window.stbStatus->SetGaugePosition(value);
}

int TMainWindowAdapter::GaugeMinimum() const
{
    return Window.stbStatus->GaugeMinimum();
}

int TMainWindowAdapter::GaugeMaximum() const
{
    return Window.stbStatus->GaugeMaximum();
}

int TMainWindowAdapter::GaugePosition() const
{
    return Window.stbStatus->GaugePosition();
}

void TMainWindowAdapter::RepaintTransferRow(int index)
{
    Window.TabSheet5->RepaintTransferRow(index);
}

void TMainWindowAdapter::BeginTransferViewUpdate()
{
    // Updates stay off until EndTransferViewUpdate turns them on again, so each call here needs
    // that matching call or the transfer view stays frozen.
    Window.TabSheet5->SetTransferViewUpdatesEnabled(false);
}

void TMainWindowAdapter::EndTransferViewUpdate()
{
    Window.TabSheet5->SetTransferViewUpdatesEnabled(true);
}

// Only a change notice goes to the transfer tab; the count passed in is not used.
void TMainWindowAdapter::SetTransferViewRowCount(int /*count: the model reads the list*/)
{
    Window.TabSheet5->TransferViewRowCountChanged();
}

void TMainWindowAdapter::ShowInformation(const QString& text)
{
    ShowInformationBox(&Window, text);
}

void TMainWindowAdapter::ShowWarning(const QString& text)
{
    // Same guard as AskQuestion: with the handler emptied, a warning is dropped without a box.
    if (WarningBoxHandler())
        WarningBoxHandler()(&Window, text);
}

bool TMainWindowAdapter::AskOpenDownloadFolder(const QString& caption, const QString& text)
{
    // The window is brought to the front first, so the question comes up over it.
    Window.raise();
    Window.activateWindow();
    return AskQuestion(&Window, caption, text);
}

void TMainWindowAdapter::SetTrayHint(const QString& text)
{
    Window.Tray->SetTrayHint(text);
}

void TMainWindowAdapter::HideTrayHint()
{
    // The desktop's tray hides a shown message by itself; nothing is kept open here.
}

void TMainWindowAdapter::SetTrayIconCycling(bool on)
{
    Window.Tray->SetTrayCycling(on);
}

void TMainWindowAdapter::SetAppIconTimerActive(bool active)
{
    Window.Tray->SetAppIconTimerActive(active);
}

void TMainWindowAdapter::SetApplicationIconImage(int index)
{
    Window.Tray->SetApplicationIcon(index);
}

void TMainWindowAdapter::SetForcedDisconnectTimerActive(bool active)
{
    // Stopping first means false always leaves the timer stopped and true always restarts it from
    // its full interval.
    Window.Timers->tmrZwangsdisconnect->stop();
    if (active)
        Window.Timers->tmrZwangsdisconnect->start();
}

void TMainWindowAdapter::SetAbortButtonEnabled(bool enabled)
{
    Window.TabSheet5->cmdXMLAbort->setEnabled(enabled);
}

void TMainWindowAdapter::SetParRarButtonEnabled(bool enabled)
{
    Window.TabSheet5->cmdRarandRar->setEnabled(enabled);
}

void TMainWindowAdapter::SetLoginFieldsEnabled(bool enabled)
{
    Window.txtHauptLeisteUserdatenUsername->setEnabled(enabled);
    Window.txtHauptLeisteUserdatenUserpasswort->setEnabled(enabled);
    Window.txtHauptLeisteUserdatenHost->setEnabled(enabled);
}

void TMainWindowAdapter::DisableTransferControls()
{
    Window.TabSheet5->SetTransferControlsEnabled(false);
}

void TMainWindowAdapter::EnableTransferControls()
{
    Window.TabSheet5->SetTransferControlsEnabled(true);
}

void TMainWindowAdapter::QueryAccountStatus()
{
    // A flag of 1 asks for the remaining volume, any other value for the tariff; either answer
    // lands in status panel 0.
    const QString text = VolumeAccountFlag == 1 ? QueryRemainingVolume() : QueryTariff();
    SetAccountPanelText(text);
}

QStringList TMainWindowAdapter::ProviderLimitHosts() const
{
    // The hosts of the three profiles in the order own, reseller A, reseller B; a host listed by
    // two profiles appears twice.
    return ProviderHostsOf(pfOwn) + ProviderHostsOf(pfResellerA) + ProviderHostsOf(pfResellerB);
}

void TMainWindowAdapter::AutoSaveTransferList()
{
    CallHook(Window.Hooks.AutoSaveTransferList);
}

void TMainWindowAdapter::SaveAutomaticTransferList()
{
    CallHook(Window.Hooks.SaveAutomaticTransferList);
}

void TMainWindowAdapter::ShutdownComputer()
{
    ExitWindowsAs(3, true);
}

void TMainWindowAdapter::OpenFolderInFileManager(const QString& folder)
{
    CallHook(Window.Hooks.OpenPath, folder);
}

void TMainWindowAdapter::ProcessEventsOnce()
{
    // Handles the events pending right now in one pass; window slots can run inside this call.
    QCoreApplication::processEvents();
}

namespace {

// The set-up shared by the open and save dialogs; when the request has filters, the first one is
// preselected.
void PrepareDialog(QFileDialog& dialog, const TFileDialogRequest& request)
{
    dialog.setWindowTitle(request.Title);
    dialog.setNameFilters(request.Filters);
    if (!request.Filters.isEmpty())
        dialog.selectNameFilter(request.Filters.first());
    dialog.setDirectory(request.InitialFolder);
    // A name containing '*' is a pattern, not a file: "*.nzb" is not preselected, while "list.xml"
    // is.
    if (!request.FileName.isEmpty() && !request.FileName.contains(QLatin1Char('*')))
        dialog.selectFile(request.FileName);
    dialog.setDefaultSuffix(request.DefaultSuffix);
}

} // namespace

QStringList TMainWindowAdapter::ExecuteOpenDialog(const TFileDialogRequest& request)
{
    QFileDialog dialog(&Window);
    PrepareDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // MultiSelect allows several existing files; otherwise exactly one existing file can be
    // picked.
    dialog.setFileMode(request.MultiSelect ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);
    // Cancel gives an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString TMainWindowAdapter::ExecuteSaveDialog(const TFileDialogRequest& request)
{
    QFileDialog dialog(&Window);
    PrepareDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The option is the negation of the request's flag: with ConfirmOverwrite true, the dialog
    // asks before replacing a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    // Cancel and an accepted dialog with no selection both give an empty string, so empty means
    // nothing was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void TMainWindowAdapter::DisableIndexSearchControls()
{
    Window.TabSheet6->IndexPage->SetIndexSearchControlsEnabled(false);
}

void TMainWindowAdapter::EnableIndexSearchControls()
{
    Window.TabSheet6->IndexPage->SetIndexSearchControlsEnabled(true);
}

bool TMainWindowAdapter::IsDownloadStartEnabled() const
{
    return Window.TabSheet5->cmdXMLDownload->isEnabled();
}

void TMainWindowAdapter::SetBusyCursor(bool busy)
{
    // BusyCursor records whether this adapter has pushed an override cursor; a repeated call with
    // the same value does nothing, so each setOverrideCursor here is matched by exactly one
    // restoreOverrideCursor.
    if (busy == BusyCursor)
        return;
    BusyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TMainWindowAdapter::SetDiskSpaceTimerActive(bool active)
{
    if (active)
        Window.Timers->tmrFestplatte->start();
    else
        Window.Timers->tmrFestplatte->stop();
}

void TMainWindowAdapter::StartBeginDownloadTimer()
{
    Window.Timers->ArmBeginDownload();
}

void TMainWindowAdapter::UpdateDownloadStatusText()
{
    CallHook(Window.Hooks.UpdateDownloadStatusText);
}

void TMainWindowAdapter::CheckDiskSpace()
{
    CallHook(Window.Hooks.CheckDiskSpace);
}

void TMainWindowAdapter::SaveSettings()
{
    CallHook(Window.Hooks.SaveSettings);
}

void TMainWindowAdapter::SetAccountPanelText(const QString& text)
{
    // The account panel is status panel 0, the same panel that SetStatusPanelText(0, ...) writes.
    Window.stbStatus->SetPanelText(0, text);
}

namespace {

// A widget that sits in a toolbar is shown and hidden through its toolbar action.
void SetShown(QWidget* widget, bool visible)
{
    // A missing control is skipped, so a profile group can list controls that may not exist.
    if (widget == nullptr)
        return;
    // Qt ignores show and hide on a widget placed in a QToolBar; only the visibility of its
    // toolbar action takes effect, so that action is looked up.
    if (auto* bar = qobject_cast<QToolBar*>(widget->parentWidget())) {
        for (QAction* a : bar->actions()) {
            if (bar->widgetForAction(a) == widget) {
                a->setVisible(visible);
                return;
            }
        }
    }
    // Reached when the widget is not in a toolbar or no toolbar action holds it.
    widget->setVisible(visible);
}

void SetShown(QAction* action, bool visible)
{
    if (action != nullptr)
        action->setVisible(visible);
}

} // namespace

void TMainWindowAdapter::SetProfileGroupVisible(TProfileGroup group, bool visible)
{
    TfrmMain& w = Window;
    switch (group) {
    case pgMainFeatures:
        // The casts give the initializer list a single element type, QWidget*.
        for (QWidget* c :
             {static_cast<QWidget*>(w.cmdHauptLeisteSuche),
              static_cast<QWidget*>(w.cmdHauptLeisteNewsreader),
              static_cast<QWidget*>(w.cmdHauptLeisteLinkListe),
              static_cast<QWidget*>(w.cmdHauptLeisteExplorer), w.pnlHauptLeisteUserdaten,
              static_cast<QWidget*>(w.TabSheet5->cmdRarandRar)})
            SetShown(c, visible);
        break;
    case pgSupportButton:
        SetShown(w.cmdHauptLeisteSupport, visible);
        break;
    case pgHelp:
        SetShown(w.cmdHauptLeisteHilfe, visible);
        for (QAction* a :
             {w.Hilfe1, w.HilfeKilwoCommunity1, w.HilfeDorvSuchmaschine1,
              w.HilfeDorvNZBPoolSuchmaschine1, w.HilfeDorvDownloadManager1, w.HilfeTicketsystem1})
            SetShown(a, visible);
        break;
    case pgCopyright:
        SetShown(w.Copyrightverletzungenanzeigen1, visible);
        break;
    case pgHomepage:
        // Looked up by object name at call time; when no such child exists, nothing changes.
        if (QWidget* home = w.findChild<QWidget*>(QStringLiteral("cmdConnectHomepage")))
            SetShown(home, visible);
        break;
    }
}

void TMainWindowAdapter::HideSupportTab()
{
    // The support tab is the second of the fixed order.
    const int index = Window.PageControl1->indexOf(Window.FixedTabOrder().value(1));
    // With fewer than two fixed tabs, value(1) is null and indexOf gives -1, so no tab is hidden.
    if (index >= 0)
        Window.PageControl1->setTabVisible(index, false);
}

void TMainWindowAdapter::ShowSearchWaitForm(const QString& text)
{
    LastStatusText = text;
    // Unlike ShowWebWaitForm, this processes no pending events before the form is shown.
    ShowWaitForm(&Window);
}

void TMainWindowAdapter::HideSearchWaitForm()
{
    HideWaitForm();
}

bool TMainWindowAdapter::AskYesNo(const QString& text)
{
    return AskQuestion(&Window, ApplicationTitle, text);
}

QString TMainWindowAdapter::MainWindowCaption() const
{
    return Window.windowTitle();
}

void TMainWindowAdapter::ShowMainTab(int fixedIndex)
{
    // An index outside the fixed order gives a null page, and then no tab is shown.
    if (QWidget* page = Window.FixedTabOrder().value(fixedIndex))
        Window.ShowMainTab(page);
}

void TMainWindowAdapter::NavigateLinkList(const QString& address)
{
    CallHook(Window.Hooks.NavigateLinkList, address);
}
