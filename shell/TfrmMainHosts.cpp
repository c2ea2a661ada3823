// The main window's own share of the interfaces it implements for others: the settings store of
// the control-state routines, the provider profile's buttons and menu items, and the parts it
// hands to the wiring. What a tab owns goes to the tab; the services of the runs, the files and
// the searches are TMainWindowHosts'.
#include "core/Settings.h"
#include "features/ProviderProfile.h"
#include "features/ui/ControlList.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TSupportTab.h"
#include "shell/AccountBar.h"
#include "shell/TMainHelp.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainTray.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmMain.h"

#include <QAction>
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

void TfrmMain::SaveSettings()
{
    CallHook(Hooks.SaveSettings);
}

void TfrmMain::LoadSettings()
{
    CallHook(Hooks.LoadSettings);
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
