#include "shell/MainWindowWiring.h"
#include "shell/UpdateCheck.h"

#include "core/InstanceArguments.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "engine/ParRarButton.h"
#include "engine/ParRarThread.h"
#include "features/IndexSearchHost.h"
#include "features/ui/FindListViewItem.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TSupportTab.h"
#include "features/ui/TWebTabs.h"
#include "shell/ControlStates.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/StartUp.h"
#include "shell/TMainPowerHandling.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainTray.h"
#include "shell/TMvApplication.h"
#include "shell/TSkin.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmEinstellungen.h"
#include "shell/TfrmMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSystemTrayIcon>
#include <QToolButton>

namespace {

// An automatic save more often than this would keep the disk busy.
constexpr int AutomaticSaveMinimumMs = 20000;

} // namespace

TMainWindowWiring::TMainWindowWiring(TfrmMain& window)
    : Window(window), MainHooks(window.Hooks), TransferListe(window.TransferListe),
      RunState(window.RunState), Parts(window.Parts()),
      Hosts(window, MainHooks, Parts, window.Account()),
      RunHost(Parts.StatusBar, Parts.Transfer, Parts.Tray, Hosts),
      TransferFile(TransferListe, Hosts),
      TransferFiles(TransferListe, TransferFile, Hosts, Hosts, Hosts),
      Import(TransferListe, Hosts, Hosts, Hosts), Silent(Import, TransferFiles),
      Runs(TransferListe, RunHost, Services), AccountBar(Parts.Account),
      NewsServers(NewsServerPasswords),
      IndexSearch(Parts.Search, Parts.Search.Session(), Hosts, Hosts, Import, TransferListe),
      SearchResultFiles(Parts.Search.Session().SearchResults, Parts.Search.IndexPage(), Hosts,
                        Hosts, Hosts)
{
    // What the wiring plugs into the window goes with it: the window's slots (but OpenPath, the
    // window's own), those of the search tab and the pool page, the hand-over handlers, the
    // attachments below.
    HookScope.Own<TMainWindowHooks>(
        MainHooks,
        [](const TMainWindowHooks& from, TMainWindowHooks& to) { to.OpenPath = from.OpenPath; });
    HookScope.Own(Parts.Search.Hooks);
    HookScope.Own(Parts.Search.PoolPage().Hooks);
    HookScope.OnExit([] { InstanceArguments.SetHandlers({}); });
    HookScope.OnExit([this] {
        AccountBar.Detach();
        Window.Account().Panel = nullptr;
        Parts.Search.IndexPage().Attach(nullptr, nullptr);
    });
    // The window's run state is that of these runs from now on.
    if (auto* runState = dynamic_cast<TEngineRunStateAdapter*>(&Window.RunState)) {
        runState->Attach(&Runs);
        HookScope.OnExit([runState] { runState->Attach(nullptr); });
    }
    TMainWindowHooks& h = MainHooks;
    h.LoadSettings = [] { ::LoadSettings(); };
    h.SaveSettings = [] { ::SaveSettings(); };
    h.StartDownload = [this] { Runs.StartDownload(0); };
    h.StartDownloadCheck = [this] { Runs.StartDownloadCheck(1); };
    h.CheckDiskSpace = [this] { Runs.CheckDiskSpace(); };
    h.UpdateDownloadStatusText = [this] { Runs.UpdateDownloadStatusText(); };
    h.EndRunForClose = [this] { Runs.EndForClose(); };
    h.HoldRunForCloseQuestion = [this](bool held) { Runs.HoldForCloseQuestion(held); };
    if (auto* power =
            dynamic_cast<TMainPowerHandling*>(Window.findChild<QObject*>(QStringLiteral("Power"))))
        power->TakeRunSteps = [this] { Runs.TakeDueSteps(); };
    h.ImportNZBFiles = [this](const QString& path) { Import.ImportNZBFiles(path); };
    h.OpenTransferListFile = [this](const QString& path) {
        TransferFiles.OpenTransferListFile(path);
    };
    h.SaveTransferListAs = [this] { TransferFiles.SaveTransferListAs(); };
    h.AutoSaveTransferList = [this] { TransferFiles.AutoSaveTransferList(); };
    h.SaveAutomaticTransferList = [this] { TransferFiles.SaveAutomaticTransferList(); };
    h.ScanSilentDownloadFolder = [this] { Silent.ScanSilentDownloadFolder(); };
    h.RarAndRarClicked = [runner = ParRar](bool pressed) {
        ParRarButtonClicked(pressed, &::SaveSettings, runner);
    };
    h.EinstellungenWaehlen = [this](TSettingsStartPage page) { EinstellungenWaehlen(page); };
    h.RefillNewsServerBox = [this] { Parts.Newsreader.RefillNewsServerBox(); };
    // The top bar's fields are taken over by TAccountBar when a field is left or a host is
    // picked, not at every keystroke; the change slots stay unconnected.
    // The start-up's update check shows no result text.
    h.UpdateCheck = [this] {
        QString resultText;
        Window.Updates.RunUpdateCheck(resultText, &Window, &Window.WaitForm());
    };
    h.StartUpdater = [this] { Window.Updates.Updateprogrammstarten1Click(); };
    h.CancelIndexSearch = [this] { IndexSearch.CancelQuery(); };

    AttachNewsreader();
    Parts.Search.Hooks = {
        [this](const QString& text) {
            LastStatusText = text;
            Window.WaitForm().ShowWaitForm();
        },
        [this] { Window.WaitForm().HideWaitForm(); },
        [this](int fixedIndex) { Window.ShowFixedTab(fixedIndex); },
        [this](const QString& address) { CallHook(MainHooks.NavigateLinkList, address); }};
    Parts.Search.IndexPage().Attach(&IndexSearch, &SearchResultFiles);
    AccountBar.Attach();
    Window.Account().Panel = &Parts.StatusBar;

    TWebTabHooks webHooks;
    webHooks.ShowWaitForm = [this](const QString& text) {
        LastStatusText = text;
        Window.WaitForm().ShowWaitForm();
    };
    webHooks.HideWaitForm = [this] { Window.WaitForm().HideWaitForm(); };
    webHooks.ShowSearchQuickHelp = [this] { Window.ShowSearchQuickHelp(); };
    webHooks.ReloadSettings = [this] { CallHook(MainHooks.LoadSettings); };
    WebTabs = std::make_unique<TWebTabs>(
        TWebTabPages{Parts.Community, Parts.Support, Parts.Search, Parts.LinkList},
        std::move(webHooks),
        [this](const QString& path) { CallHook(MainHooks.ImportNZBFiles, path); });
    h.ConnectWebPages = [this] { WebTabs->ConnectWebPages(); };
    h.LoadSupportPage = [this] { Parts.Support.LoadSupportPage(); };
    h.NavigateLinkList = [this](const QString& address) {
        Parts.LinkList.NavigateLinkList(address);
    };
    // Through the window's slots, so that whatever fills them later also takes the hand-overs.
    InstanceArguments.SetHandlers(
        {[this](const QString& path) { CallHook(MainHooks.ImportNZBFiles, path); },
         [this](const QString& path) { CallHook(MainHooks.OpenTransferListFile, path); }});
    WirePoolPage();
}

void TMainWindowWiring::WirePoolPage()
{
    TPoolPageHooks& p = Parts.Search.PoolPage().Hooks;
    p.WebSearchPage = [this](bool enabled) { Parts.Search.SetWebSearchPageEnabled(enabled); };
    p.ShowWaitForm = [this](const QString& text) {
        LastStatusText = text;
        Window.WaitForm().ShowWaitForm();
    };
    p.HideWaitForm = [this] { Window.WaitForm().HideWaitForm(); };
    p.OpenDialog = [this](const TFileDialogRequest& r) { return Hosts.ExecuteOpenDialog(r); };
    p.SaveSettings = [] { ::SaveSettings(); };
    // The transfers give no start signal of their own: a fetched file waits in the list.
    p.ImportNZBFiles = [this](const QString& path) { Import.ImportNZBFiles(path); };
    p.ShowInLinkList = [this](const QString& url) {
        Parts.Search.NavigateLinkList(url);
        Parts.Search.ShowMainTab(LinkListTabIndex);
    };
    p.FindListViewItem = &::FindListViewItem;
}

void TMainWindowWiring::FillStartUpHooks(TStartUpHooks& hooks)
{
    // The start-up's hooks may outlive the wiring.
    hooks.ConnectCommunityPage =
        HookScope.Guarded<bool>([this] { return WebTabs->ConnectCommunityPage(); });
    hooks.ConnectWebSearchPage =
        HookScope.Guarded<bool>([this] { return WebTabs->ConnectWebSearchPage(); });
    hooks.BeginParRar = [runner = ParRar] { return ::BeginParRar(runner); };
}

// HookScope, the last member, empties what the wiring plugged in before any other member goes.
TMainWindowWiring::~TMainWindowWiring() = default;

void TMainWindowWiring::AttachNewsreader()
{
    TNewsreaderTab* tab = &Parts.Newsreader;
    tab->SetNewsServers(&NewsServers);
    HookScope.OnExit([tab] { tab->SetNewsServers(nullptr); });
    HookScope.Set(tab->Reader.CacheFolder, [this] { return NewsServers.CacheFolder(); });
    tab->Reader.Services = Services;
    HookScope.Set(tab->ExceptionHook,
                  [tab](const std::exception& e) { ApplicationEvents1Exception(tab, e); });
    HookScope.Set(tab->InformationBoxHook,
                  [tab](const QString& text) { ::ShowInformationBox(tab, text); });
    HookScope.Set(tab->MessageIdHostHook, [this] { return AccountBar.HostText(); });
}

void TMainWindowWiring::EinstellungenWaehlen(TSettingsStartPage startPage)
{
    const QString previousMode = Settings.Modus;
    int result = QDialog::Rejected;
    {
        TSettingsDialogHooks hooks = DefaultSettingsDialogHooks();
        hooks.SkinNames = &AvailableSkins;
        hooks.ApplySkin = [this] { ApplySkin(Window); };
        hooks.NewsServers = &NewsServers;
        hooks.Account = &Window.Account();
        TfrmEinstellungen dialog(&Window, hooks, startPage);
        result = dialog.exec();
    }
    if (result == QDialog::Accepted)
        ApplySettingsAfterOk(previousMode);
    // "Abbruch" keeps what the dialog changed at once (the news servers among it).
    ApplyAfterDialog();
}

void TMainWindowWiring::ApplySettingsAfterOk(const QString& previousMode)
{
    // The dialog's OK has stored the settings (it stays open when the file cannot be written):
    // a program that ends from here on keeps them.
    AccountBar.FillFromSettings();
    ApplyProviderProfile(Window);
    ApplyLanguage(Window);
    if (Settings.Modus != previousMode)
        ApplyMode(Window, Settings.Modus);
    if (Settings.QuickHelpHidden())
        Parts.Tray.SetQuickHelpShown(false);
    else if (Settings.QuickHelpShown() && QSystemTrayIcon::isSystemTrayAvailable())
        Parts.Tray.SetQuickHelpShown(true);
    // Minimising to the tray reads Settings.Tray when it happens; nothing to switch here.
    Parts.Transfer.SetExplorerFolder(Settings.Download);
    // Raised after the save: the stored value is the one the user chose.
    bool numeric = false;
    const int automatic = Settings.Automatic.trimmed().toInt(&numeric);
    if (numeric && automatic >= 1 && automatic < AutomaticSaveMinimumMs)
        Settings.Automatic = QString::number(AutomaticSaveMinimumMs);
    Parts.Timers.ApplyAutomaticSaveTimer();
    Parts.Transfer.SetParRarButtonEnabled(!Settings.ParNRarOff());
    Window.ApplyWindowBounds();
    ApplySkin(Window);
}

void TMainWindowWiring::ApplyAfterDialog()
{
    CallHook(MainHooks.RefillNewsServerBox);
    Parts.Timers.ApplySilentDownloadTimer();
}
