#pragma once
// What the settings dialog and its pages need from the rest of the program; tests give their own.
#include "features/AccountInfo.h"
#include "features/ProviderProfile.h"

#include <QString>
#include <QStringList>

#include <functional>

class INewsServerList;

enum TDialogMessageKind { dmError, dmWarning, dmInformation };

// The page the settings dialog opens with: the main window's settings button opens "Par und Rar /
// Newsreader" while the newsreader is the active tab, else "Programm".
enum class TSettingsStartPage : int { Programm, ParNewsreader };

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
    // The account state the account page asks into; without one the dialog keeps its own.
    TAccountState* Account = nullptr;
};

// The hooks of the running program (the main window adds its skin manager and server list).
inline TSettingsDialogHooks DefaultSettingsDialogHooks()
{
    TSettingsDialogHooks hooks;
    hooks.Save = &SaveSettings;
    hooks.StoreSettings = &TrySaveSettings;
    return hooks;
}
