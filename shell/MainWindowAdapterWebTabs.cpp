// The main window's services for the web tabs: the wait form, the quick-help balloon of the
// search tab, information boxes, the settings reload and the link list's control set.
#include "core/LogService.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TSearchTab.h"
#include "shell/MainWindowAdapter.h"
#include "shell/MessageBoxes.h"
#include "shell/TMainHelp.h"
#include "shell/TMainTray.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmWarteForm.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QTabWidget>

void TMainWindowAdapter::ShowWebWaitForm(const QString& text)
{
    LastStatusText = text;
    QCoreApplication::processEvents();
    ShowWaitForm(&Window);
}

void TMainWindowAdapter::HideWebWaitForm()
{
    HideWaitForm();
}

void TMainWindowAdapter::ShowSearchQuickHelp()
{
    if (!Window.Tray->CoolTrayIcon2->isVisible() ||
        Window.PageControl1->currentWidget() != Window.TabSheet6)
        return;
    // Only the two search pages with a tip of their own show one.
    const QString tip = Window.Help->QuickHelpText();
    if (!tip.isEmpty())
        Window.Tray->CoolTrayIcon2->showMessage(
            QCoreApplication::translate("TfrmMain", "Kurz-Tip:"), tip, QSystemTrayIcon::Information,
            10000);
}

void TMainWindowAdapter::ShowWebInformation(const QString& text)
{
    ShowInformationBox(&Window, text);
}

void TMainWindowAdapter::ReloadSettings()
{
    CallHook(Window.Hooks.LoadSettings);
}

void TMainWindowAdapter::SetLinkListControlsEnabled(bool enabled)
{
    Window.TabSheet7->SetLinkListControlsEnabled(enabled);
}
