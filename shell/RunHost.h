/*
 * Adapts four narrower interfaces into the one IRunHost the engine calls. Status panel and gauge
 * calls go to IRunStatusBar, transfer row and button calls to IRunTransferView, and tray hint and
 * icon calls to IRunTray. Messages, timers, saves, the account query and shutdown go to
 * IRunWindow. Every method is a one-line forward with the same arguments and return value, so any
 * rule a call follows is that of the part it reaches.
 */
#pragma once
// The run host as the engine takes it, made of the window's parts that own what a run drives:
// the status bar, the transfer tab, the tray and the window's services (TMainWindowHosts). It
// holds no state of its own; each call goes to the part that owns it.
#include "engine/IRunHost.h"

class TRunHost final : public IRunHost
{
public:
    // Only references are kept: the four parts must outlive this host, which neither builds nor
    // frees them.
    TRunHost(IRunStatusBar& statusBar, IRunTransferView& transferView, IRunTray& tray,
             IRunWindow& window)
        : StatusBar(statusBar), TransferView(transferView), Tray(tray), WindowPart(window)
    {
    }

    void SetStatusPanelText(int panel, const QString& text) override
    {
        StatusBar.SetStatusPanelText(panel, text);
    }
    // Getters read back from the part rather than from a cached copy, so they reflect what the
    // part holds now.
    QString StatusPanelText(int panel) const override { return StatusBar.StatusPanelText(panel); }
    void RepaintStatusBar() override { StatusBar.RepaintStatusBar(); }
    void SetGaugeMinimum(int value) override { StatusBar.SetGaugeMinimum(value); }
    void SetGaugeMaximum(int value) override { StatusBar.SetGaugeMaximum(value); }
    void SetGaugePosition(int value) override { StatusBar.SetGaugePosition(value); }
    // The gauge range and position are read back from the status bar, the part that sets them.
    int GaugeMinimum() const override { return StatusBar.GaugeMinimum(); }
    int GaugeMaximum() const override { return StatusBar.GaugeMaximum(); }
    int GaugePosition() const override { return StatusBar.GaugePosition(); }

    void RepaintTransferRow(int index) override { TransferView.RepaintTransferRow(index); }
    // Begin and End reach the view one-to-one; matching the pairs is left to the caller and the
    // view.
    void BeginTransferViewUpdate() override { TransferView.BeginTransferViewUpdate(); }
    void EndTransferViewUpdate() override { TransferView.EndTransferViewUpdate(); }
    void SetTransferViewRowCount(int count) override
    {
        TransferView.SetTransferViewRowCount(count);
    }
    void SetAbortButtonEnabled(bool enabled) override
    {
        TransferView.SetAbortButtonEnabled(enabled);
    }
    void SetParRarButtonEnabled(bool enabled) override
    {
        TransferView.SetParRarButtonEnabled(enabled);
    }
    void DisableTransferControls() override { TransferView.DisableTransferControls(); }
    void EnableTransferControls() override { TransferView.EnableTransferControls(); }

    void SetTrayHint(const QString& text) override { Tray.SetTrayHint(text); }
    void HideTrayHint() override { Tray.HideTrayHint(); }
    void SetTrayIconCycling(bool on) override { Tray.SetTrayIconCycling(on); }
    void SetAppIconTimerActive(bool active) override { Tray.SetAppIconTimerActive(active); }
    void SetApplicationIconImage(int index) override { Tray.SetApplicationIconImage(index); }

    void ShowInformation(const QString& text) override { WindowPart.ShowInformation(text); }
    void ShowWarning(const QString& text) override { WindowPart.ShowWarning(text); }
    // The window's answer is returned unchanged; true or false means whatever the window part
    // decides.
    bool AskOpenDownloadFolder(const QString& caption, const QString& text) override
    {
        return WindowPart.AskOpenDownloadFolder(caption, text);
    }
    void SetForcedDisconnectTimerActive(bool active) override
    {
        WindowPart.SetForcedDisconnectTimerActive(active);
    }
    void SetLoginFieldsEnabled(bool enabled) override { WindowPart.SetLoginFieldsEnabled(enabled); }
    void QueryAccountStatus() override { WindowPart.QueryAccountStatus(); }
    // The list comes straight from the window part on each call.
    QStringList ProviderLimitHosts() const override { return WindowPart.ProviderLimitHosts(); }
    void AutoSaveTransferList() override { WindowPart.AutoSaveTransferList(); }
    void SaveAutomaticTransferList() override { WindowPart.SaveAutomaticTransferList(); }
    void SaveTransferListAfterItem() override { WindowPart.SaveTransferListAfterItem(); }
    void ShutdownComputer() override { WindowPart.ShutdownComputer(); }
    void OpenFolderInFileManager(const QString& folder) override
    {
        WindowPart.OpenFolderInFileManager(folder);
    }

private:
    // The reference members delete the implicit copy assignment, so a host cannot be reassigned to
    // other parts.
    IRunStatusBar& StatusBar;
    IRunTransferView& TransferView;
    IRunTray& Tray;
    IRunWindow& WindowPart;
};
