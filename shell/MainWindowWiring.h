#pragma once
// Connects the main window to the parts of the program that do its work: the settings store,
// the download engine's runs, the NZB import, the transfer-list files, the watch folder, the
// par/rar tool, the settings dialog, the account fields of the top bar and the hand-over of a
// second start. Created after the window and destroyed before it.
#include "core/NzbImport.h"
#include "core/SearchResultFile.h"
#include "core/SilentDownload.h"
#include "core/TransferListFile.h"
#include "core/TransferListFileCommands.h"
#include "engine/ParRarRunner.h"
#include "engine/RunController.h"
#include "features/IndexSearch.h"
#include "shell/AccountBar.h"
#include "shell/NewsServerList.h"
#include "shell/NewsServerPasswords.h"
#include "shell/RunHost.h"
#include "shell/THookScope.h"
#include "shell/TMainWindowHooks.h"
#include "shell/TMainWindowHosts.h"

#include <memory>

class IRunState;
class TTransferListe;
class TWebTabs;
class TfrmMain;
struct TStartUpHooks;

class TMainWindowWiring
{
public:
    explicit TMainWindowWiring(TfrmMain& window);
    ~TMainWindowWiring();
    TMainWindowWiring(const TMainWindowWiring&) = delete;
    TMainWindowWiring& operator=(const TMainWindowWiring&) = delete;

    // The settings dialog on the page startPage. After OK the settings are saved at once
    // and the window takes them over (account fields, provider profile, language, mode, quick
    // help, explorer panes, timers, par/rar button, bounds, skin); after OK and "Abbruch" alike
    // the newsreader's server box and the watch-folder timer follow.
    void EinstellungenWaehlen(TSettingsStartPage startPage);
    // The newsreader tab's server list, cache folder and window services.
    void AttachNewsreader();

    TfrmMain& Window;
    // The window's hooks, transfer list and run state, which the parts below share.
    TMainWindowHooks& MainHooks;
    TTransferListe& TransferListe;
    IRunState& RunState;
    // The window's parts, taken once.
    TMainWindowParts Parts;
    // The window's services for the runs, the transfer-list files, the import and the searches.
    TMainWindowHosts Hosts;
    TRunHost RunHost;
    TTransferListFile TransferFile;
    TTransferListFileCommands TransferFiles;
    TNzbImport Import;
    TSilentDownload Silent;
    // The engine's services for the runs and the newsreader.
    TEngineServicesPtr Services = std::make_shared<TEngineServices>();
    TRunController Runs;
    // The window's; attached while the wiring lives.
    TAccountBar& AccountBar;
    // The news servers of NewsServer.lst that the dialog edits, passwords in the Secret Service;
    // the file lies in the newsreader's cache folder, which start-up sets.
    TKeychainSecrets NewsServerSecrets;
    TNewsServerPasswords NewsServerPasswords{&NewsServerSecrets};
    TNewsServerList NewsServers;
    TIndexSearch IndexSearch;
    TSearchResultFile SearchResultFiles;
    // The par/rar tool's runner, shared by start-up and the toolbar button.
    const std::shared_ptr<TParRarRunner> ParRar = std::make_shared<TParRarRunner>();

    // The web tabs and the link list; start-up's community and web-search pages come from them.
    std::unique_ptr<TWebTabs> WebTabs;
    void FillStartUpHooks(TStartUpHooks& hooks);

private:
    void ApplySettingsAfterOk(const QString& previousMode);
    void ApplyAfterDialog();
    void WirePoolPage();

    // Last: it empties the slots the wiring filled before any member their routines use goes.
    THookScope HookScope;
};
