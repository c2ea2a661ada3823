#pragma once
// The settings dialog "Einstellungen": account and news host, tariff and line count, port,
// language, skin, folders, behaviour switches, the par/rar tool's options, the newsreader's news
// servers and the silent download. Some changes act on the settings at once and are kept after
// "Abbruch" (skin, automatic-save interval, par/rar switch, news-server list); the rest is taken
// over by OK. The main window creates it, runs exec() and applies the settings when
// SettingsDialogCancelled is 0 afterwards.
#include "features/AccountInfo.h"
#include "features/ProviderProfile.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QPushButton;
class QTabWidget;
class QWidget;
class INewsServerList;
class TSettingsPage;
class TSettingsParNewsreaderPage;
class TSettingsProgrammPage;
class TSettingsSilentDownloadPage;

// 0 while the dialog is open and after a valid OK, 1 after "Abbruch".
extern int SettingsDialogCancelled;
// Set by the main window's settings button: 0 opens the page "Programm", 2 the page
// "Par und Rar / Newsreader".
extern int SettingsStartPage;

enum TDialogMessageKind { dmError, dmWarning, dmInformation };

// What the dialog needs from the rest of the program; tests give their own.
struct TSettingsDialogHooks {
    TSaveFunction Save = nullptr;
    // Stores the settings OK took over; false when the settings file could not be written.
    // Without it OK stores nothing.
    std::function<bool()> StoreSettings;
    // The names of every skin the skin manager knows (built-in first) and applying Settings.Style.
    std::function<QStringList()> SkinNames;
    std::function<void()> ApplySkin;
    // A message box with one OK button; the default shows a QMessageBox.
    std::function<void(TDialogMessageKind, const QString&)> ShowMessage;
    // Starts a program without a shell and without waiting; the default uses QProcess.
    std::function<bool(const QString& program, const QStringList& arguments)> StartProgram;
    // The news-server list the editor works on ("NewsServer.lst"); without one the editor is
    // empty and stores nothing.
    INewsServerList* NewsServers = nullptr;
};

// The hooks of the running program (the main window adds its skin manager and server list).
inline TSettingsDialogHooks DefaultSettingsDialogHooks()
{
    TSettingsDialogHooks hooks;
    hooks.Save = &SaveSettings;
    hooks.StoreSettings = &TrySaveSettings;
    return hooks;
}

class TfrmEinstellungen : public QDialog
{
    Q_OBJECT
public:
    // The parent has no default: a default-constructible dialog would make the meta-type
    // system call the default hooks (and link SaveSettings) wherever the class is used.
    explicit TfrmEinstellungen(QWidget* parent,
                               TSettingsDialogHooks hooks = DefaultSettingsDialogHooks());
    ~TfrmEinstellungen() override;

    // The pages' checks in tab order, the account, then every page takes its values over and
    // the settings file is written; any failure keeps the dialog open.
    void cmdOKClick();
    void cmdAbbruchClick();

    // "Abbruch" by the keyboard counts as "Abbruch".
    void reject() override;

private:
    void BuildControls();
    void FormCreate();
    void Message(TDialogMessageKind kind, const QString& text);

    TSettingsDialogHooks Hooks;
    QTabWidget* pgcEinstellungen = nullptr;
    TSettingsProgrammPage* ProgrammPage = nullptr;
    TSettingsParNewsreaderPage* ParNewsreaderPage = nullptr;
    TSettingsSilentDownloadPage* SilentDownloadPage = nullptr;
    // The three in tab order.
    QList<TSettingsPage*> Pages;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAbbruch = nullptr;
};

// The priority of the calling thread by the dialog's entry; lowering always works, raising what
// the system does not allow fails silently. Returns whether the system took it.
bool SetMainThreadPriority(const QString& entry);

// The folder as the file system sees it: symbolic links and "." / ".." resolved for the part
// that exists, the rest appended; empty for an empty text.
QString CanonicalFolderPath(const QString& folder);
