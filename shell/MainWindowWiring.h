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
#include "engine/RunController.h"
#include "features/IndexSearch.h"
#include "shell/AccountBar.h"
#include "shell/MainWindowAdapter.h"

class TfrmMain;

class TMainWindowWiring
{
public:
    explicit TMainWindowWiring(TfrmMain& window);
    ~TMainWindowWiring();
    TMainWindowWiring(const TMainWindowWiring&) = delete;
    TMainWindowWiring& operator=(const TMainWindowWiring&) = delete;

    // The settings dialog on the page SettingsStartPage; after OK the window takes over the
    // account fields, the provider profile and the timer intervals.
    void EinstellungenWaehlen();

    TfrmMain& Window;
    TMainWindowAdapter Adapter;
    TTransferListFile TransferFile;
    TTransferListFileCommands TransferFiles;
    TNzbImport Import;
    TSilentDownload Silent;
    TRunController Runs;
    TAccountBar AccountBar;
    TIndexSearch IndexSearch;
    TSearchResultFile SearchResultFiles;
};
