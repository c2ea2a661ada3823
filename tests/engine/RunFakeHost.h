/*
 * Stands in for the main window during runs and NZB imports by implementing the run host,
 * file-dialog host, control-set host and transfer-window host in one object, so a single instance
 * can be handed to both. Each call the run makes is recorded in a public field, as a counter, a
 * flag, a last value or an appended text. The Information, Warning, Repaint and ItemSave hooks let
 * a test react at the moment the call happens. Questions get the preset AnswerYes, and file
 * dialogs return nothing.
 */
#pragma once
// A fake main window for the runs: IRunHost and the hosts of the NZB import. It records what
// the run shows and answers every box at once. Free of the test framework, so the benchmarks
// use it too.
#include "engine/IRunHost.h"

#include "core/ControlSetHost.h"
#include "core/FileDialogHost.h"
#include "core/TransferWindowHost.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include <functional>

class TFakeRunHost : public IRunHost,
                     public IFileDialogHost,
                     public IControlSetHost,
                     public ITransferWindowHost
{
public:
    // statusLine: where the status line (panel 7) lives, the log surface's text; null keeps it
    // here.
    explicit TFakeRunHost(QString* statusLine = nullptr)
        : StatusLine(statusLine != nullptr ? statusLine : &OwnStatusLine)
    {
    }

    // IRunHost
    void SetStatusPanelText(int panel, const QString& text) override
    {
        if (panel == 7)
            *StatusLine = text;
        Panels[panel] = text;
    }
    QString StatusPanelText(int panel) const override
    {
        // Panel 7 is read through StatusLine, so text put into an outside log surface's string
        // shows here even though Panels also holds a copy. Any panel never set reads as an empty
        // string.
        return panel == 7 ? *StatusLine : Panels.value(panel);
    }
    void RepaintStatusBar() override {}
    void SetGaugeMinimum(int v) override { GaugeMin = v; }
    void SetGaugeMaximum(int v) override { GaugeMax = v; }
    void SetGaugePosition(int v) override { GaugePos = v; }
    int GaugeMinimum() const override { return GaugeMin; }
    int GaugeMaximum() const override { return GaugeMax; }
    int GaugePosition() const override { return GaugePos; }
    void RepaintTransferRow(int) override
    {
        // The count goes up before the hook runs, so a hook that reads RowRepaints already sees
        // this repaint.
        ++RowRepaints;
        if (OnRepaint)
            OnRepaint();
    }
    void BeginTransferViewUpdate() override {}
    void EndTransferViewUpdate() override {}
    void SetTransferViewRowCount(int count) override { RowCount = count; }
    void ShowInformation(const QString& text) override
    {
        // The text is appended before the hook runs, so the hook finds it in Informations as well.
        Informations << text;
        if (OnInformation)
            OnInformation(text);
    }
    void ShowWarning(const QString& text) override
    {
        Warnings << text;
        if (OnWarning)
            OnWarning(text);
    }
    bool AskOpenDownloadFolder(const QString& caption, const QString& text) override
    {
        // Caption and text are stored joined, so "Title" and "Body" become "Title|Body". The
        // answer is whatever AnswerYes holds, which is no unless a test sets it.
        Questions << caption + QLatin1Char('|') + text;
        return AnswerYes;
    }
    void SetTrayHint(const QString& text) override { TrayHint = text; }
    void HideTrayHint() override {}
    void SetTrayIconCycling(bool on) override { TrayCycling = on; }
    void SetAppIconTimerActive(bool on) override { AppIconTimer = on; }
    void SetApplicationIconImage(int index) override { AppIcon = index; }
    void SetForcedDisconnectTimerActive(bool on) override
    {
        ForcedTimer = on;
        // Counts each switch-on, including one while the timer is already on; switching off only
        // clears the flag.
        if (on)
            ++ForcedTimerStarts;
    }
    void SetAbortButtonEnabled(bool on) override { AbortEnabled = on; }
    void SetParRarButtonEnabled(bool on) override { ParRarEnabled = on; }
    void SetLoginFieldsEnabled(bool on) override { LoginEnabled = on; }
    void DisableTransferControls() override { TransferControls = false; }
    void EnableTransferControls() override { TransferControls = true; }
    void QueryAccountStatus() override { ++AccountQueries; }
    // An empty list, so no provider limit hosts are ever reported to the run.
    QStringList ProviderLimitHosts() const override { return {}; }
    void AutoSaveTransferList() override { Calls << QStringLiteral("AutoSave"); }
    void SaveAutomaticTransferList() override { Calls << QStringLiteral("SaveAutomatic"); }
    // Kept apart from Calls: the tests of the run's saves name only the run start's and end's.
    void SaveTransferListAfterItem() override
    {
        ++ItemSaves;
        if (OnItemSave)
            OnItemSave();
    }
    void ShutdownComputer() override { ++Shutdowns; }
    void OpenFolderInFileManager(const QString& folder) override { OpenedFolders << folder; }

    // Hosts of the NZB import.
    QStringList ExecuteOpenDialog(const TFileDialogRequest&) override { return {}; }
    QString ExecuteSaveDialog(const TFileDialogRequest&) override { return {}; }
    void DisableIndexSearchControls() override {}
    void EnableIndexSearchControls() override {}
    // The download start always reads as enabled, so an import is never held back by it.
    bool IsDownloadStartEnabled() const override { return true; }
    void SetBusyCursor(bool) override {}
    void SetDiskSpaceTimerActive(bool) override {}
    void StartBeginDownloadTimer() override {}
    void UpdateDownloadStatusText() override {}
    void CheckDiskSpace() override {}
    void SaveSettings() override {}

    // Target of StatusLine when the constructor gets no outside string.
    QString OwnStatusLine;
    QString* StatusLine;
    QMap<int, QString> Panels;
    int GaugeMin = 0, GaugeMax = 0, GaugePos = 0;
    int RowRepaints = 0;
    // Stays -1 until the run sets a row count, which tells "never set" apart from a count of zero.
    int RowCount = -1;
    QStringList Informations, Warnings, Questions, Calls, OpenedFolders;
    std::function<void(const QString&)> OnInformation;
    std::function<void(const QString&)> OnWarning;
    std::function<void()> OnRepaint;
    std::function<void()> OnItemSave;
    bool AnswerYes = false;
    QString TrayHint;
    bool TrayCycling = false, AppIconTimer = false, ForcedTimer = false, AbortEnabled = false;
    // Login fields and transfer controls start enabled, unlike the other flags, which start off.
    bool ParRarEnabled = false, LoginEnabled = true, TransferControls = true;
    // AppIcon stays -1 until the run sets an icon index; the others count calls.
    int AppIcon = -1, ForcedTimerStarts = 0, AccountQueries = 0, Shutdowns = 0;
    int ItemSaves = 0;
};
