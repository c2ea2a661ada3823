#pragma once
// The work that other parts of the program do on behalf of the main window. The window calls a
// slot where its handler hands over (a toolbar button, a timer tick, a changed field); each part
// plugs its own routine in when it is wired up in main.cpp. A slot that is not connected does
// nothing.
#include <QString>

#include <functional>

// The page the settings dialog opens with (shell/TSettingsDialogHooks.h).
enum class TSettingsStartPage : int;

struct TMainWindowHooks {
    // Settings store.
    std::function<void()> LoadSettings;
    std::function<void()> SaveSettings;

    // Runs of the download engine.
    std::function<void()> StartDownload;
    std::function<void()> StartDownloadCheck;
    std::function<void()> CheckDiskSpace;
    std::function<void()> UpdateDownloadStatusText;
    // The window closes: the run in progress ends where it stands.
    std::function<void()> EndRunForClose;
    // The close asks whether to quit: the run takes no step meanwhile (true), or goes on.
    std::function<void(bool held)> HoldRunForCloseQuestion;

    // NZB import and transfer-list files; an empty path asks with the open dialog.
    std::function<void(const QString& path)> ImportNZBFiles;
    std::function<void(const QString& path)> OpenTransferListFile;
    std::function<void()> SaveTransferListAs;
    std::function<void()> AutoSaveTransferList;
    std::function<void()> SaveAutomaticTransferList;
    std::function<void()> ScanSilentDownloadFolder;

    // The par/rar toolbar toggle; pressed means the tool shall run.
    std::function<void(bool pressed)> RarAndRarClicked;

    // Settings dialog, account status and the user fields of the top bar.
    std::function<void(TSettingsStartPage page)> EinstellungenWaehlen;
    std::function<void(const QString& text)> UsernameChanged;
    std::function<void(const QString& text)> PasswordChanged;
    std::function<void(const QString& text)> HostChanged;

    // Web pages, update check and the Updater.
    std::function<void()> ConnectWebPages;
    std::function<void()> UpdateCheck;
    std::function<void()> StartUpdater;
    // The support page behind the wait form (a press on the tab bar while Support is active,
    // the toolbar's Support button).
    std::function<void()> LoadSupportPage;

    // The newsreader's server box cboNewsServerAuswahl from the news-server list (start-up and
    // after every settings dialog, also after "Abbruch").
    std::function<void()> RefillNewsServerBox;

    // Opens a file or folder with the desktop's program for it (help files, the download folder).
    std::function<void(const QString& path)> OpenPath;

    // Writes the address into the link-list tab's address box and lets its browser go there.
    std::function<void(const QString& address)> NavigateLinkList;

    // The close: an index search that waits for its database gives up at once.
    std::function<void()> CancelIndexSearch;
};

// Calls the slot when it is connected.
template <typename F, typename... Args> void CallHook(const F& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}
