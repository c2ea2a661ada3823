#pragma once
// The start of the main program after the main window's creation (FormCreate: settings, the
// disclaimer, folders, tables, account, profile, language, disk space, the automatic transfer
// list, the par/rar tool, file types, mode, timers and control sets) and its first show
// (FormShow: the command-line files and the hand-overs that waited for the window). Main thread.
#include "shell/TMainWindowParts.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class IMainWindowFrame;
class IRunState;
class QWidget;
class TMainWindowWiring;
class TTransferListe;
struct TAccountState;
struct TMainWindowHooks;

inline const QString WebSearchConnectingText =
    QStringLiteral("Versuche die Verbindung zu der Suchmaschine herzustellen...");

// The steps that other parts of the program do for the start-up; tests give their own.
struct TStartUpHooks {
    // Shows the disclaimer dialog modally (default: TfrmLizenz); true when the user declined it
    // and the start ends.
    std::function<bool()> ShowDisclaimer;
    // The account query while the splash shows, into the window's account state (default:
    // RefreshAccountInfo).
    std::function<void(TAccountState& account)> RefreshAccountInfo;
    // The two file types (default: the platform's RegisterFileType).
    std::function<bool(const QString& extension, const QString& typeName,
                       const QString& description)>
        RegisterFileType;
    // Starts the par/rar tool's thread (the wiring fills it: BeginParRar with its runner).
    std::function<bool()> BeginParRar;
    // The community page (normal mode) and the web-search page; the web tabs connect them. Each
    // returns true when the page opened. Unset, start-up says nothing about them.
    std::function<bool()> ConnectCommunityPage;
    std::function<bool()> ConnectWebSearchPage;
};
TStartUpHooks DefaultStartUpHooks();

class TStartUp : public QObject
{
    Q_OBJECT
public:
    // params are the program's parameters without the program path.
    TStartUp(IMainWindowFrame& window, TMainWindowWiring& wiring, QStringList params,
             TStartUpHooks hooks = DefaultStartUpHooks());
    ~TStartUp() override;

    // Everything up to the window's first show; ends after the disclaimer step when the user
    // declined (QuitRequested).
    void FormCreate();
    // True when the user declined the disclaimer: the program ends without showing the window.
    bool QuitRequested() const { return QuitRequest; }
    // The window was shown: the command-line files once, then the hand-overs that waited.
    void FormShow();

    // Steps of FormCreate that tests call on their own.
    void CreateFolders();
    void RestoreAutomaticTransferList();
    void StartParRarTool();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetRunTimeValues();
    void ReplaceVolumeAccountAddress();
    void ShowDisclaimerWhenDue();
    void LoadTables();
    void HideIndexSearchPage();
    void LoadVersionHistory();
    void MarkDisabledLineLogs();
    void RegisterFileTypes();
    void RestoreWindowBounds();
    void ApplyModeAndPages();

    IMainWindowFrame& Window;
    // The window itself: watched for its show; its title is the version.
    QWidget& WindowWidget;
    // The window's hooks, run state and transfer list as the wiring took them.
    TMainWindowHooks& MainHooks;
    IRunState& RunState;
    TTransferListe& TransferListe;
    TMainWindowWiring& Wiring;
    // The window's parts as the wiring took them.
    TMainWindowParts Parts;
    QStringList Params;
    TStartUpHooks Hooks;
    bool CommandLineHandled = false;
    bool QuitRequest = false;
};
