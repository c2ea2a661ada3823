/*
 * Runs the main window's start-up in two phases. FormCreate runs after the window is built: it
 * loads the settings, asks the disclaimer, and then prepares folders, tables, account, profile,
 * language, the automatic transfer list, the par/rar tool, file types, mode and pages. FormShow is
 * queued from an event filter on each non-spontaneous show of the window; it handles the
 * command-line files once and starts the beginner connect. The steps reach the rest of the program
 * through the wiring's hooks and parts and through TStartUpHooks. Where a step tests its
 * TStartUpHooks entry first, an empty entry skips that step.
 */
#include "shell/StartUp.h"

#include "core/InstanceArguments.h"
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TextUtil.h"
#include "core/TransferListFileCommands.h"
#include "engine/ParRarSettingsFile.h"
#include "engine/ParRarThread.h"
#include "features/AccountInfo.h"
#include "features/ProviderProfile.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/WebTabTexts.h"
#include "platform/FileTypes.h"
#include "platform/ProcessTable.h"
#include "platform/TrayArea.h"
#include "shell/ControlStates.h"
#include "shell/IMainWindowFrame.h"
#include "shell/IRunState.h"
#include "shell/MainWindowWiring.h"
#include "shell/ProgramTextFile.h"
#include "shell/TLogTab.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainTray.h"
#include "shell/TTransferTab.h"
#include "shell/TVersionsinfoTab.h"
#include "shell/TfrmDisclaimer.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace {

// Compared with Settings.Disclaimer: only this exact value brings up the disclaimer dialog.
const QString No = QStringLiteral("no");
// ReplaceVolumeAccountAddress writes the host name back under this key on every start.
const QString HostNameKey = QStringLiteral("Settings/HostName");
// A companion file below this many 128-byte blocks belongs to an automatic list that was cut off.
constexpr qint64 MinimumCompanionBlocks = 30;
// Lower bound in milliseconds for a positive save interval. RestoreAutomaticTransferList raises
// any value from 1 to 19999 to it, so "5000" becomes "20000" and the settings are saved.
constexpr int AutomaticSaveMinimumMs = 20000;

} // namespace

// BeginParRar and both page connectors stay empty here. With the connectors empty,
// ApplyModeAndPages shows no connect status for either page.
TStartUpHooks DefaultStartUpHooks()
{
    TStartUpHooks hooks;
    hooks.ShowDisclaimer = [] {
        // Not owned by the main window: that is not shown yet, and the dialog belongs on the
        // screen, over the splash.
        TfrmLizenz dialog;
        // exec blocks in a local event loop until the dialog closes; QuitRequested then tells
        // whether the user declined.
        dialog.exec();
        return dialog.QuitRequested();
    };
    hooks.RefreshAccountInfo = [](TAccountState& account) {
        ::RefreshAccountInfo(account, &SaveSettings);
    };
    hooks.RegisterFileType = [](const QString& extension, const QString& typeName,
                                const QString& description) {
        // The running executable is registered as the opener of the type, with the other
        // registration arguments fixed here.
        return ::RegisterFileType(extension, typeName, description,
                                  QCoreApplication::applicationFilePath(), QStringLiteral("%1"), 0);
    };
    return hooks;
}

// Keeps references into the window and the wiring, so both must outlive this object.
TStartUp::TStartUp(IMainWindowFrame& window, TMainWindowWiring& wiring, QStringList params,
                   TStartUpHooks hooks)
    : Window(window), WindowWidget(window.Widget()), MainHooks(wiring.MainHooks),
      RunState(wiring.RunState), TransferListe(wiring.TransferListe), Wiring(wiring),
      Parts(wiring.Parts), Params(std::move(params)), Hooks(std::move(hooks))
{
    // This filter is what triggers FormShow; the destructor removes it again.
    WindowWidget.installEventFilter(this);
}

TStartUp::~TStartUp()
{
    WindowWidget.removeEventFilter(this);
}

// Spontaneous show events, which come from the window system, never start FormShow. The event
// always goes on to the base filter, so the show itself is not swallowed.
bool TStartUp::eventFilter(QObject* watched, QEvent* event)
{
    // Queued, so that an import's event pumping never runs inside the show event itself.
    if (watched == &WindowWidget && event->type() == QEvent::Show && !event->spontaneous())
        QMetaObject::invokeMethod(this, &TStartUp::FormShow, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

// Settings load first because every later step reads Settings. The news-server cache folder and
// LogDir are set before CreateFolders reads them. The disclaimer comes before any table, account
// or file work, so a decline leaves all of that untouched.
void TStartUp::FormCreate()
{
    CallHook(MainHooks.LoadSettings);
    SetRunTimeValues();
    // Start values for status panels 3 and 5 before any transfer runs.
    Parts.StatusBar.SetPanelText(3, QStringLiteral("(0 L) 0.00 KB/s"));
    Parts.StatusBar.SetPanelText(5, QStringLiteral("0 Std. 0 min."));
    Wiring.NewsServers.SetCacheFolder(AppDataFolder() +
                                      QStringLiteral("/Morvantigrade/CacheReader"));
    LogDir = AppDataFolder() + QStringLiteral("/Morvantigrade/LogDaten");
    ReplaceVolumeAccountAddress();
    DeleteLogFiles();
    ApplySkin(Window);

    ShowDisclaimerWhenDue();
    // After a decline nothing below runs, neither folders nor the par/rar tool; the caller must
    // check QuitRequested.
    if (QuitRequest)
        return;

    ApplyAccountPreset();
    // Only the community tab until the page setting shows the others.
    const QList<QWidget*> tabs = Window.FixedTabOrder();
    // Starts at 1, so the first tab of the fixed order stays visible; a list with one tab or none
    // hides nothing.
    for (int i = 1; i < tabs.size(); ++i)
        Window.HideMainTab(tabs[i]);
    HideIndexSearchPage();
    Wiring.AccountBar.FillFromSettings();
    ApplyProviderProfile(Window);
    CallHook(Hooks.RefreshAccountInfo, Window.Account());
    ShowStatus(QStringLiteral("Version : ") + WindowWidget.windowTitle());
    ShowStatus(QString());

    LoadTables();
    CreateFolders();
    LoadVersionHistory();
    ApplyLanguage(Window);
    // Without a system tray, the tray part's quick-help flag is left as it was.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        Parts.Tray.SetQuickHelpShown(Settings.QuickHelpShown());
    CallHook(MainHooks.CheckDiskSpace);
    // Runs after CheckDiskSpace and before the disk-space watch is switched on.
    RestoreAutomaticTransferList();
    Parts.Timers.SetDiskSpaceWatchActive(true);
    Parts.Transfer.SetExplorerFolder(Settings.Download);
    Parts.Search.IndexPage().SelectDefaultAge();
    Parts.Search.PoolPage().SetPoolDate(QDate::currentDate());
    StartParRarTool();
    RestoreWindowBounds();
    MarkDisabledLineLogs();
    RegisterFileTypes();
    ApplyModeAndPages();
}

void TStartUp::SetRunTimeValues()
{
    RunState.SetShutdownAfterDownload(false);
    RunState.SetDiskFull(false);
}

// The host is replaced only when HostNameForVolumeAddress returns a non-empty name; the stored
// value is written back either way.
void TStartUp::ReplaceVolumeAccountAddress()
{
    const QString host = HostNameForVolumeAddress(Settings.HostName);
    if (!host.isEmpty())
        Settings.HostName = host;
    WriteStoredValue(HostNameKey, Settings.HostName);
}

void TStartUp::ShowDisclaimerWhenDue()
{
    // Reset on each call. When the hook is empty the disclaimer is skipped even if it is due, and
    // the start goes on.
    QuitRequest = false;
    if (Settings.Disclaimer == No && Hooks.ShowDisclaimer)
        QuitRequest = Hooks.ShowDisclaimer();
}

void TStartUp::LoadTables()
{
    Wiring.NewsServers.Load();
    // No favourite is chosen at start.
    Wiring.IndexSearch.LoadSearchFavorites();
    CallHook(MainHooks.RefillNewsServerBox);
}

void TStartUp::HideIndexSearchPage()
{
    // The provider's own index search stays out of this program's search tab for good; nothing
    // shows the page again.
    Parts.Search.HideIndexSearchPage();
}

// Each folder is handled on its own. An existing directory is left as it is, and mkpath also
// creates missing parents. An empty path or a failed mkpath only puts that folder's message in the
// status, and the remaining folders are still tried.
void TStartUp::CreateFolders()
{
    const struct {
        QString Folder;
        const char* Message;
    } folders[] = {
        {Settings.Cache, "Das Cache Verzeichnis konnte nicht angelegt werden !"},
        {Settings.Download, "Das Download Verzeichnis konnte nicht angelegt werden !"},
        {Wiring.NewsServers.CacheFolder(),
         "Das Cache Verzeichnis für den Newsreader konnte nicht angelegt werden !"},
        {ProgramFolder() + QStringLiteral("Help"),
         "Das Help Verzeichnis konnte nicht angelegt werden !"},
        {ProgramFolder() + QStringLiteral("Daten"),
         "Das Daten Verzeichnis konnte nicht angelegt werden !"},
        {LogDir, "Das LogDaten Verzeichnis konnte nicht angelegt werden !"},
    };
    for (const auto& f : folders) {
        // An empty path skips this test and falls through to the error below, since there is
        // nothing to create.
        if (!f.Folder.isEmpty() && QFileInfo(f.Folder).isDir())
            continue;
        if (f.Folder.isEmpty() || !QDir().mkpath(f.Folder)) {
            ShowStatus(QString::fromUtf8(f.Message));
            ShowStatus(QString());
        }
    }
}

void TStartUp::LoadVersionHistory()
{
    QString history;
    // The notes are set only when the read succeeds; otherwise the tab keeps the text it had.
    if (ReadProgramTextFile(ProgramFolder() + QStringLiteral("Daten/Histrorie.txt"), history))
        Parts.Versionsinfo.SetVersionNotes(history);
}

// An interval of 0 or less stops the save timer and deletes the list and its companion. Otherwise
// the timer is applied, and the list is loaded only when its file exists and the transfer list in
// memory is empty.
void TStartUp::RestoreAutomaticTransferList()
{
    const int automatic = IntOrDefault(Settings.Automatic, 0);
    if (automatic >= 1 && automatic < AutomaticSaveMinimumMs) {
        Settings.Automatic = QString::number(AutomaticSaveMinimumMs);
        CallHook(MainHooks.SaveSettings);
    }
    const QString list = TTransferListFileCommands::AutomaticTransferListPath();
    const QString companion =
        QFileInfo(list).absolutePath() + QLatin1Char('/') + AutomaticCompanionName;
    // Read again because the lines above may have raised the value.
    if (IntOrDefault(Settings.Automatic, 0) <= 0) {
        Parts.Timers.StopAutomaticSave();
        QFile::remove(list);
        QFile::remove(companion);
        return;
    }
    Parts.Timers.ApplyAutomaticSaveTimer();
    // A transfer list already in memory is never replaced by the saved file.
    if (!QFileInfo::exists(list) || TransferListe.Count() > 0)
        return;
    const QFileInfo companionInfo(companion);
    // Integer division: a 3839-byte companion gives 29 blocks, so both files are deleted; 3840
    // bytes gives 30, so the list is loaded. When there is no companion file, the list is loaded
    // anyway.
    if (companionInfo.exists() && companionInfo.size() / 128 < MinimumCompanionBlocks) {
        QFile::remove(list);
        QFile::remove(companion);
        return;
    }
    // The loader swallows read errors itself; anything else it throws must not stop the start.
    try {
        // Only std::exception is caught here; other thrown types still leave the start.
        CallHook(MainHooks.OpenTransferListFile, list);
    } catch (const std::exception&) {
    }
}

// With the tool off, nothing happens. With pause on, the button is only unchecked. When neither
// pause setting is on, nothing happens either. Otherwise a running instance of the tool is killed
// first. If that kill fails, the button is still checked, but the thread is not begun.
void TStartUp::StartParRarTool()
{
    if (!Settings.ParNRarOn())
        return;
    if (Settings.ParNRarPauseOn()) {
        Parts.Transfer.SetParRarButtonChecked(false);
        return;
    }
    if (!Settings.ParNRarPauseOff())
        return;
    const QString tool = ParRarToolPath();
    bool startThread = true;
    if (IsProcessRunning(tool)) {
        startThread = KillProcess(tool);
        if (startThread)
            RefreshTrayArea();
    }
    Parts.Transfer.SetParRarButtonChecked(true);
    try {
        // Runs before BeginParRar, so the thread starts after the settings file was written.
        WriteParNRarSettingsWhenMissing();
    } catch (const std::exception&) {
        // Without its settings file the tool still starts; the button shows the choice.
    }
    if (startThread)
        CallHook(Hooks.BeginParRar);
}

void TStartUp::RestoreWindowBounds()
{
    Window.ApplyWindowBounds();
}

void TStartUp::MarkDisabledLineLogs()
{
    if (!Settings.LogsOn())
        return;
    // AppendMemoLine drops channels outside 1 to 20, so lines above 20 get no note.
    for (int line = 1; line <= MaxLines; ++line)
        Parts.Log.AppendMemoLine(
            line,
            tr("Das Protokoll für Leitung %1 ist über die Einstellungen deaktiviert !").arg(line));
}

// Only .nzb and .mrv are registered, and the hook's result is ignored. A std::exception thrown by
// the first call also skips the second.
void TStartUp::RegisterFileTypes()
{
    if (!Hooks.RegisterFileType)
        return;
    try {
        Hooks.RegisterFileType(QStringLiteral(".nzb"), QStringLiteral("NZB-Datei"),
                               QStringLiteral("Morvantigrade NZB"));
        Hooks.RegisterFileType(QStringLiteral(".mrv"), QStringLiteral("MRV-Datei"),
                               QStringLiteral("Morvantigrade MRV"));
    } catch (const std::exception&) {
    }
}

// Normal and beginner mode both apply Settings.Modus; only normal mode also connects the community
// page. The web-search page is tried in every mode, and the control states come last so they see
// the applied mode.
void TStartUp::ApplyModeAndPages()
{
    Parts.Transfer.SetParRarButtonEnabled(!Settings.ParNRarOff());
    if (Settings.NormalMode()) {
        ApplyMode(Window, Settings.Modus);
        if (Hooks.ConnectCommunityPage) {
            ShowStatus(CommunityConnecting);
            // "Connected" follows when the page has loaded.
            if (!Hooks.ConnectCommunityPage())
                ShowStatus(CommunityFailed);
        }
    } else if (Settings.BeginnerMode()) {
        ApplyMode(Window, Settings.Modus);
    }
    Parts.Timers.ApplySilentDownloadTimer();
    if (Hooks.ConnectWebSearchPage) {
        ShowStatus(WebSearchConnectingText);
        if (!Hooks.ConnectWebSearchPage())
            ShowStatus(QStringLiteral("Verbindung zur Suchmaschine fehlgeschlagen !"));
    }
    Window.SetStartUpControlStates();
}

// When TakeTrayRestore reports a restore from the tray, this show does nothing else. The
// command-line files are handled on the first other show only. The beginner connect starts again
// on every show that does not come from the tray.
void TStartUp::FormShow()
{
    if (Window.TakeTrayRestore())
        return;
    if (!CommandLineHandled) {
        CommandLineHandled = true;
        InstanceArguments.HandleCommandLineFiles(Params);
        InstanceArguments.SetMainWindowShown();
    }
    if (Settings.BeginnerMode())
        Parts.Timers.StartBeginnerConnect();
}
