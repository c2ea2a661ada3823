/*
 * Wraps TTransferListFile for the user interface. The dialog commands set the busy cursor, switch
 * the transfer controls off and on around the file work and store the chosen folder in the
 * settings; every std::exception from the file layer is swallowed. Opening also pauses the
 * disk-space timer and checks the space afterwards, and the automatic saves write into the fixed
 * name in that folder.
 */
#include "core/TransferListFileCommands.h"

#include "core/ControlSetHost.h"
#include "core/FileDialogHost.h"
#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TextUtil.h"
#include "core/TransferListFile.h"
#include "core/TransferWindowHost.h"

#include <QFile>

#include <exception>

TTransferListFileCommands::TTransferListFileCommands(TTransferListe& list, TTransferListFile& file,
                                                     IFileDialogHost& dialogs,
                                                     IControlSetHost& controls,
                                                     ITransferWindowHost& window)
    : List(list), File(file), Dialogs(dialogs), Controls(controls), Window(window)
{
}

QString TTransferListFileCommands::AutomaticTransferListPath()
{
    return Settings.MRVPfad + AutomaticTransferListName;
}

void TTransferListFileCommands::OpenTransferListFile(const QString& path)
{
    // Paused for the whole load; both branches fall through to the restart and an immediate check
    // below.
    Window.SetDiskSpaceTimerActive(false);
    if (path.isEmpty()) {
        TFileDialogRequest request;
        request.Title = tr("MrV Files laden");
        request.Filters = {tr("Downloadaufträge (*.mrv)"), tr("Alle Dateien (*)")};
        request.FileName = QStringLiteral("*.mrv");
        request.InitialFolder = Settings.MRVPfad;
        const QStringList chosen = Dialogs.ExecuteOpenDialog(request);
        if (!chosen.isEmpty()) {
            // Whether a run is going is noted before the controls are switched off, which
            // disables the start button as well.
            const bool startEnabled = Controls.IsDownloadStartEnabled();
            Window.SetBusyCursor(true);
            Controls.DisableTransferControls();
            // The folder is saved before the load, so it is kept even when the file then proves
            // damaged.
            Settings.MRVPfad = ExtractFolderPart(chosen.first());
            Window.SaveSettings();
            try {
                File.LoadTransferList(chosen.first());
            } catch (const std::exception&) {
                // A damaged file keeps what was read before the damage.
            }
            // Starts only when the start button was enabled before the load and an item now waits.
            if (Settings.BeginnerMode() && startEnabled && List.HasWaiting()) {
                Window.StartBeginDownloadTimer();
                ShowStatusAndClear(tr("Der Download wird gestartet !"));
            }
            Controls.EnableTransferControls();
            Window.SetBusyCursor(false);
        }
    } else {
        Window.SetBusyCursor(true);
        try {
            // A named file loads without the controls switched off and never starts a download.
            File.LoadTransferList(path);
        } catch (const std::exception&) {
        }
        Window.SetBusyCursor(false);
    }
    Window.UpdateDownloadStatusText();
    Window.SetDiskSpaceTimerActive(true);
    Window.CheckDiskSpace();
}

void TTransferListFileCommands::SaveTransferListAs()
{
    // The controls are switched off only when the start button is enabled, and back on only then,
    // so their state during a run is left as it is.
    const bool noRun = Controls.IsDownloadStartEnabled();
    TFileDialogRequest request;
    request.Title = tr("MrV Files speichern");
    request.Filters = {tr("Downloadaufträge (*.mrv)"), tr("Alle Dateien (*)")};
    request.DefaultSuffix = QStringLiteral("mrv");
    request.InitialFolder = Settings.MRVPfad;
    request.ConfirmOverwrite = true;
    const QString chosen = Dialogs.ExecuteSaveDialog(request);
    // A cancelled dialog changes nothing, not even the cursor.
    if (chosen.isEmpty())
        return;
    Window.SetBusyCursor(true);
    if (noRun)
        Controls.DisableTransferControls();
    Settings.MRVPfad = ExtractFolderPart(chosen);
    Window.SaveSettings();
    try {
        File.SaveTransferList(chosen);
    } catch (const std::exception&) {
    }
    if (noRun)
        Controls.EnableTransferControls();
    Window.SetBusyCursor(false);
}

void TTransferListFileCommands::SaveAutomatic(bool evenWhenEmpty)
{
    // A setting that is not a number counts as 0, which means off; an empty folder also skips the
    // save.
    if (IntOrDefault(Settings.Automatic, 0) <= 0 || Settings.MRVPfad.isEmpty())
        return;
    if (!evenWhenEmpty && List.Count() == 0)
        return;
    try {
        // A failed save throws past the removal, so the old companion then stays.
        File.SaveTransferList(AutomaticTransferListPath());
        // An old companion beside the automatic file would belong to another list.
        const QString companion = Settings.MRVPfad + AutomaticCompanionName;
        if (QFile::exists(companion))
            QFile::remove(companion);
    } catch (const std::exception&) {
    }
}

void TTransferListFileCommands::AutoSaveTransferList()
{
    SaveAutomatic(false);
}

void TTransferListFileCommands::SaveAutomaticTransferList()
{
    SaveAutomatic(true);
}
