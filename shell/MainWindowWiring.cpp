#include "shell/MainWindowWiring.h"

#include "core/InstanceArguments.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "engine/ParRarButton.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "shell/ControlStates.h"
#include "shell/FindListViewItem.h"
#include "shell/StartUp.h"
#include "shell/TSkin.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmEinstellungen.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmWarteForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSystemTrayIcon>
#include <QToolButton>

namespace {

// An automatic save more often than this would keep the disk busy.
constexpr int AutomaticSaveMinimumMs = 20000;

} // namespace

TMainWindowWiring::TMainWindowWiring(TfrmMain& window)
    : Window(window), Adapter(window), TransferFile(window.TransferListe, Adapter),
      TransferFiles(window.TransferListe, TransferFile, Adapter, Adapter, Adapter),
      Import(window.TransferListe, Adapter, Adapter, Adapter), Silent(Import, TransferFiles),
      Runs(window.TransferListe, Adapter),
      AccountBar(window.txtHauptLeisteUserdatenUsername, window.txtHauptLeisteUserdatenUserpasswort,
                 window.txtHauptLeisteUserdatenHost, Adapter),
      NewsServers(NewsServerTable, NewsServerPasswords)
{
    TMainWindowHooks& h = Window.Hooks;
    h.LoadSettings = [] { ::LoadSettings(); };
    h.SaveSettings = [] { ::SaveSettings(); };
    h.StartDownload = [this] { Runs.StartDownload(0); };
    h.StartDownloadCheck = [this] { Runs.StartDownloadCheck(1); };
    h.CheckDiskSpace = [this] { Runs.CheckDiskSpace(); };
    h.UpdateDownloadStatusText = [this] { Runs.UpdateDownloadStatusText(); };
    h.ImportNZBFiles = [this](const QString& path) { Import.ImportNZBFiles(path); };
    h.OpenTransferListFile = [this](const QString& path) {
        TransferFiles.OpenTransferListFile(path);
    };
    h.SaveTransferListAs = [this] { TransferFiles.SaveTransferListAs(); };
    h.AutoSaveTransferList = [this] { TransferFiles.AutoSaveTransferList(); };
    h.SaveAutomaticTransferList = [this] { TransferFiles.SaveAutomaticTransferList(); };
    h.ScanSilentDownloadFolder = [this] { Silent.ScanSilentDownloadFolder(); };
    h.RarAndRarClicked = [](bool pressed) { ParRarButtonClicked(pressed, &::SaveSettings); };
    h.EinstellungenWaehlen = [this] { EinstellungenWaehlen(); };
    h.RefillNewsServerBox = [this] { RefillNewsServerBox(Window); };
    // The top bar's fields are taken over by TAccountBar when a field is left or a host is
    // picked, not at every keystroke; the change slots stay unconnected.
    // ConnectWebPages, UpdateCheck and StartUpdater belong to the web tabs and the update check,
    // which connect them when they are built.

    AccountBar.Attach();
    SetAccountPanel(&Adapter);
    // Through the window's slots, so that whatever fills them later also takes the hand-overs.
    InstanceArguments.SetHandlers(
        {[this](const QString& path) { CallHook(Window.Hooks.ImportNZBFiles, path); },
         [this](const QString& path) { CallHook(Window.Hooks.OpenTransferListFile, path); }});
    WirePoolPage();
}

void TMainWindowWiring::WirePoolPage()
{
    if (Window.TabSheet6 == nullptr || Window.TabSheet6->PoolPage == nullptr)
        return;
    TPoolPageHooks& p = Window.TabSheet6->PoolPage->Hooks;
    auto set = [](void (*on)(), void (*off)()) {
        return [on, off](bool enabled) { enabled ? on() : off(); };
    };
    p.PoolListButton = set(&EnablePoolListButton, &DisablePoolListButton);
    p.PoolSearchControls = set(&EnablePoolSearchControls, &DisablePoolSearchControls);
    p.PoolIndexInputs = set(&EnablePoolIndexInputs, &DisablePoolIndexInputs);
    p.WebSearchPage = [this](bool enabled) { Window.TabSheet6->sTabSheet4->setEnabled(enabled); };
    p.ShowWaitForm = [this](const QString& text) {
        LastStatusText = text;
        ::ShowWaitForm(&Window);
    };
    p.HideWaitForm = [] { ::HideWaitForm(); };
    p.OpenDialog = [this](const TFileDialogRequest& r) { return Adapter.ExecuteOpenDialog(r); };
    p.SaveSettings = [] { ::SaveSettings(); };
    // The transfers give no start signal of their own: a fetched file waits in the list.
    p.ImportNZBFiles = [this](const QString& path) { Import.ImportNZBFiles(path); };
    p.ShowInLinkList = [this](const QString& url) { CallHook(Window.Hooks.ShowInLinkList, url); };
    p.FindListViewItem = &::FindListViewItem;
}

TMainWindowWiring::~TMainWindowWiring()
{
    SetAccountPanel(nullptr);
    InstanceArguments.SetHandlers({});
    TMainWindowHooks& h = Window.Hooks;
    if (Window.TabSheet6 != nullptr && Window.TabSheet6->PoolPage != nullptr)
        Window.TabSheet6->PoolPage->Hooks = TPoolPageHooks{};
    const auto open = h.OpenPath;
    h = TMainWindowHooks{};
    h.OpenPath = open;
}

void TMainWindowWiring::EinstellungenWaehlen()
{
    SettingsDialogCancelled = 0;
    const QString previousMode = Settings.Modus;
    {
        TSettingsDialogHooks hooks = DefaultSettingsDialogHooks();
        hooks.SkinNames = &AvailableSkins;
        hooks.ApplySkin = &ApplySkin;
        hooks.NewsServers = &NewsServers;
        TfrmEinstellungen dialog(&Window, hooks);
        dialog.exec();
    }
    if (SettingsDialogCancelled != 1)
        ApplySettingsAfterOk(previousMode);
    // "Abbruch" keeps what the dialog changed at once (the news servers among it).
    ApplyAfterDialog();
}

void TMainWindowWiring::ApplySettingsAfterOk(const QString& previousMode)
{
    // Saved before anything else: a program that ends from here on keeps the new settings.
    CallHook(Window.Hooks.SaveSettings);
    AccountBar.FillFromSettings();
    ApplyProviderProfile(Adapter);
    ApplyLanguage();
    if (Settings.Modus != previousMode)
        ApplyMode(Settings.Modus);
    if (Settings.Kurzhilfe == QLatin1String("1"))
        Window.CoolTrayIcon2->hide();
    else if (Settings.Kurzhilfe == QLatin1String("0") && QSystemTrayIcon::isSystemTrayAvailable())
        Window.CoolTrayIcon2->show();
    // Minimising to the tray reads Settings.Tray when it happens; nothing to switch here.
    Window.TabSheet5->SetExplorerFolder(Settings.Download);
    // Raised after the save: the stored value is the one the user chose.
    bool numeric = false;
    const int automatic = Settings.Automatic.trimmed().toInt(&numeric);
    if (numeric && automatic >= 1 && automatic < AutomaticSaveMinimumMs)
        Settings.Automatic = QString::number(AutomaticSaveMinimumMs);
    Window.ApplyAutomaticSaveTimer();
    Window.TabSheet5->cmdRarandRar->setEnabled(Settings.ParNRar != QLatin1String("0"));
    Window.ApplyWindowBounds();
    ApplySkin();
}

void TMainWindowWiring::ApplyAfterDialog()
{
    CallHook(Window.Hooks.RefillNewsServerBox);
    Window.ApplySilentDownloadTimer();
}

void RefillNewsServerBox(TfrmMain& window)
{
    if (window.TabSheet8 == nullptr)
        return;
    QComboBox* box = window.TabSheet8->cboNewsServerAuswahl;
    box->clear();
    for (int row = 0; row < NewsServerTable.RowCount(); ++row)
        box->addItem(NewsServerTable.GetCell(row, 0));
}
