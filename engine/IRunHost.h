#pragma once
// What the download and check runs, their dispatcher and their monitors need of the main
// window: the status-bar panels, the overall gauge, the transfer-list view, message boxes, the
// tray icon, the timers and controls a run switches, the account query, the automatic saves,
// shutting the computer down and opening the download folder. Each part of the main window
// implements its own piece (status bar, transfer tab, tray, the window's hosts); tests use one
// fake for all. Every call comes on the main thread.
//
// The status line itself (panel 7) is written through ShowStatus of the log service.
#include <QString>
#include <QStringList>

class IRunStatusBar
{
public:
    virtual ~IRunStatusBar() = default;

    // Status bar stbStatus; panels counted from 0: 2 size to download, 3 lines and speed,
    // 4 pending items, 5 remaining time, 6 free space, 7 the status line.
    virtual void SetStatusPanelText(int panel, const QString& text) = 0;
    virtual QString StatusPanelText(int panel) const = 0;
    virtual void RepaintStatusBar() = 0;

    // The overall progress gauge prbGesamtDownload.
    virtual void SetGaugeMinimum(int value) = 0;
    virtual void SetGaugeMaximum(int value) = 0;
    virtual void SetGaugePosition(int value) = 0;
    virtual int GaugeMinimum() const = 0;
    virtual int GaugeMaximum() const = 0;
    virtual int GaugePosition() const = 0;
};

class IRunTransferView
{
public:
    virtual ~IRunTransferView() = default;

    // The transfer-list view txtXMLAusgabe (owner-data rows): one row repainted, and the row
    // count set inside a begin/end update of its items.
    virtual void RepaintTransferRow(int index) = 0;
    virtual void BeginTransferViewUpdate() = 0;
    virtual void EndTransferViewUpdate() = 0;
    virtual void SetTransferViewRowCount(int count) = 0;

    // The abort button cmdXMLAbort, the par/rar button cmdRarandRar and the transfer controls
    // of the control states.
    virtual void SetAbortButtonEnabled(bool enabled) = 0;
    virtual void SetParRarButtonEnabled(bool enabled) = 0;
    virtual void DisableTransferControls() = 0;
    virtual void EnableTransferControls() = 0;
};

class IRunTray
{
public:
    virtual ~IRunTray() = default;

    // Tray icon CoolTrayIcon1: its hint, hiding a hint that is showing, its icon cycling.
    virtual void SetTrayHint(const QString& text) = 0;
    virtual void HideTrayHint() = 0;
    virtual void SetTrayIconCycling(bool on) = 0;
    // tmrAppIcon (the application-icon animation) and the application icon from ImageIcon64.
    virtual void SetAppIconTimerActive(bool active) = 0;
    virtual void SetApplicationIconImage(int index) = 0;
};

// What belongs to no single part of the window: its message boxes, its timers, the login fields
// of its top bar and the program-wide services.
class IRunWindow
{
public:
    virtual ~IRunWindow() = default;

    // Message boxes with the button OK: information and warning icon.
    virtual void ShowInformation(const QString& text) = 0;
    virtual void ShowWarning(const QString& text) = 0;
    // The end-of-run question: caption "Download beendet...", Yes and No, information icon,
    // system-modal, brought to the foreground and kept topmost. True for Yes.
    virtual bool AskOpenDownloadFolder(const QString& caption, const QString& text) = 0;

    // tmrZwangsdisconnect; enabling it starts its interval anew.
    virtual void SetForcedDisconnectTimerActive(bool active) = 0;

    // The three login fields (user name, password, host).
    virtual void SetLoginFieldsEnabled(bool enabled) = 0;

    // The account query of a run: QueryRemainingVolume while the account's last query found a
    // volume-account host, else QueryTariff.
    virtual void QueryAccountStatus() = 0;
    // The exact host names whose 502 is a line error rather than the download limit: the
    // provider's own hosts and those of resellers A and B, from the provider profile.
    virtual QStringList ProviderLimitHosts() const = 0;

    // The automatic saves of the transfer list into "automatic.mrv": AutoSaveTransferList
    // (only with automatic saving on and items listed) and SaveAutomaticTransferList.
    virtual void AutoSaveTransferList() = 0;
    virtual void SaveAutomaticTransferList() = 0;
    // The end of an item (decoded and its cache files gone, or judged by a check) written into
    // "automatic.mrv" at once, under the conditions of SaveAutomaticTransferList: a kill right
    // after it must not make the next start fetch or check the item again.
    virtual void SaveTransferListAfterItem() = 0;

    // Ends the session and powers the computer off through the platform's session interface
    // (logind), forcing applications that do not answer.
    virtual void ShutdownComputer() = 0;
    // Opens the folder in the desktop's file manager; failures are the caller's to ignore.
    virtual void OpenFolderInFileManager(const QString& folder) = 0;
};

// The whole of what a run needs; the program puts it together from the parts (shell/RunHost.h).
class IRunHost : public IRunStatusBar, public IRunTransferView, public IRunTray, public IRunWindow
{
};
