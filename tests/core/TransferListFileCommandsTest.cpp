/*
 * Tests TTransferListFileCommands, which opens and saves .mrv transfer lists through
 * TTransferListFile and drives the main window through the Window fake. That fake records each
 * call by name in Window.Calls. Dialogs answers file dialogs from the queued OpenAnswers and
 * SaveAnswers and records every request, so tests can check titles, filters and the folder
 * offered. Many tests compare the exact call sequence, so adding or reordering window calls in the
 * commands changes these expectations.
 */
#include "core/TransferListFileCommands.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TransferListFile.h"
#include "core/TransferStatus.h"
#include "tests/core/TransferListFileFakes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TransferListFileCommandsTest : public TFileTestBase
{
protected:
    void SetUp() override
    {
        TFileTestBase::SetUp();
        // The path ends in "/", and the automatic list is then expected directly in Dir as
        // automatic.mrv.
        Settings.MRVPfad = Dir.path() + "/";
    }

    // Each item gets one segment whose id is name + "@x", which is enough for it to be saved.
    void AddItem(const QString& name, const QString& status = StatusWaiting)
    {
        auto* item = new TTransferListeItem;
        item->Name = name;
        item->Status = status;
        item->Parts = "1";
        item->AddSegment(name + "@x");
        List.Add(item);
    }

    // A saved file holding one waiting item.
    QString SavedFile(const QString& name)
    {
        TTransferListe other;
        auto* item = new TTransferListeItem;
        item->Name = "geladen";
        item->Status = StatusWaiting;
        item->Parts = "1";
        other.Add(item);
        const QString path = Dir.filePath(name);
        // The file is saved from a separate list, so the fixture's List stays empty until a test
        // loads it.
        TTransferListFile(other, Window).SaveTransferList(path);
        return path;
    }

    TTransferListFile File{List, Window};
    TTransferListFileCommands Commands{List, File, Dialogs, Window, Window};
};

TEST_F(TransferListFileCommandsTest, AutomaticSavesFollowTheSettingAndTheList)
{
    const QString automatic = Dir.filePath("automatic.mrv");
    const QString companion = Dir.filePath("automatic.mrx");

    // The periodic save skips an empty list. The explicit save below still writes one and removes
    // the companion .mrx.
    Commands.AutoSaveTransferList(); // empty list
    EXPECT_FALSE(QFile::exists(automatic));

    testfiles::WriteBytes(companion, "alt");
    Commands.SaveAutomaticTransferList(); // also an empty list
    ASSERT_TRUE(QFile::exists(automatic));
    EXPECT_FALSE(QFile::exists(companion));
    TTransferListe loaded;
    TTransferListFile(loaded, Window).LoadTransferList(automatic);
    EXPECT_EQ(loaded.Count(), 0);

    AddItem("eins");
    Commands.AutoSaveTransferList();
    TTransferListFile(loaded, Window).LoadTransferList(automatic);
    EXPECT_EQ(loaded.Count(), 1);

    QFile::remove(automatic);
    // "0" and a non-number both switch automatic saving off, for both calls.
    for (const char* off : {"0", "kein"}) {
        Settings.Automatic = off;
        Commands.AutoSaveTransferList();
        Commands.SaveAutomaticTransferList();
        EXPECT_FALSE(QFile::exists(automatic)) << off;
    }
    Settings.Automatic = "20000";
    Settings.MRVPfad.clear();
    Commands.SaveAutomaticTransferList();
    EXPECT_FALSE(QFile::exists(automatic));
    // With MRVPfad empty, nothing is written, not even in the working folder.
    EXPECT_FALSE(QFile::exists("automatic.mrv"));
}

TEST_F(TransferListFileCommandsTest, AnAutomaticSaveIntoAMissingFolderIsIgnored)
{
    AddItem("eins");
    Settings.MRVPfad = Dir.filePath("fehlt") + "/";
    Settings.Automatic = "20000";
    Commands.AutoSaveTransferList();
    Commands.SaveAutomaticTransferList();
    // Nothing is written, no folder is made for it, and the user is not asked or told.
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath("fehlt")));
    // The temporary folder stays completely empty, so no partial or companion file is left either.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    EXPECT_EQ(Window.Informations, QStringList{});
    EXPECT_EQ(Window.Calls, QStringList{});
    EXPECT_EQ(List.Count(), 1);
}

TEST_F(TransferListFileCommandsTest, OpeningByDialogStartsTheDownloadInSimpleMode)
{
    const QString path = SavedFile("auftrag.mrv");
    Settings.MRVPfad = "/vorher/";
    // Modus "0" is the simple mode, in which opening by dialog starts the download.
    Settings.Modus = "0";
    Dialogs.OpenAnswers.push_back({path});
    Commands.OpenTransferListFile(QString());

    ASSERT_EQ(Dialogs.Requests.size(), 1u);
    const TFileDialogRequest& r = Dialogs.Requests[0];
    EXPECT_EQ(r.Title, "MrV Files laden");
    EXPECT_EQ(r.Filters, QStringList({"Downloadaufträge (*.mrv)", "Alle Dateien (*)"}));
    EXPECT_EQ(r.FileName, "*.mrv");
    // The dialog offers the old MRVPfad, and afterwards MRVPfad is the chosen file's folder with a
    // trailing "/".
    EXPECT_EQ(r.InitialFolder, "/vorher/");
    EXPECT_FALSE(r.MultiSelect);
    EXPECT_EQ(Settings.MRVPfad, Dir.path() + "/");
    EXPECT_EQ(List.Count(), 1);
    // The disk timer is off for the whole load and is switched back on before the disk check.
    // BeginDownloadTimer appears only in this simple, dialog-driven case.
    EXPECT_EQ(Window.Calls,
              QStringList({"DiskTimerOff", "Hourglass", "DisableTransfer", "SaveSettings",
                           "BeginUpdate", "RowCount 1", "EndUpdate", "BeginDownloadTimer",
                           "EnableTransfer", "Cursor", "StatusText", "DiskTimerOn", "CheckDisk"}));
    EXPECT_EQ(Log.StatusTexts, QStringList({"Der Download wird gestartet !", ""}));
}

TEST_F(TransferListFileCommandsTest, NoDownloadStartsInNormalModeDuringARunOrByPath)
{
    struct {
        const char* Case;
        const char* Modus;
        bool StartEnabled;
        bool ByPath;
    } cases[] = {{"normal mode", "1", true, false},
                 {"a run is going", "0", false, false},
                 {"opened by path", "0", true, true}};
    for (const auto& c : cases) {
        List.Clear();
        Window.Calls.clear();
        Settings.Modus = c.Modus;
        Window.StartEnabled = c.StartEnabled;
        const QString path = SavedFile("a.mrv");
        if (c.ByPath) {
            Commands.OpenTransferListFile(path);
        } else {
            Dialogs.OpenAnswers.push_back({path});
            Commands.OpenTransferListFile(QString());
        }
        EXPECT_EQ(List.Count(), 1) << c.Case;
        EXPECT_FALSE(Window.Calls.contains("BeginDownloadTimer")) << c.Case;
    }
    // By path: no dialog, no control set, no folder remembered.
    EXPECT_EQ(Window.Calls,
              QStringList({"DiskTimerOff", "Hourglass", "BeginUpdate", "RowCount 1", "EndUpdate",
                           "Cursor", "StatusText", "DiskTimerOn", "CheckDisk"}));
}

TEST_F(TransferListFileCommandsTest, ADamagedFileIsSwallowedAndTheTimerComesBack)
{
    QByteArray bytes = testfiles::ReadBytes(SavedFile("d.mrv"));
    // Cutting off the last byte damages the file after its one item.
    bytes.chop(1);
    const QString damaged = Dir.filePath("damaged.mrv");
    testfiles::WriteBytes(damaged, bytes);
    EXPECT_NO_THROW(Commands.OpenTransferListFile(damaged));
    EXPECT_EQ(List.Count(), 1); // the item before the damage stays
    EXPECT_EQ(Window.Calls.mid(Window.Calls.size() - 3),
              QStringList({"StatusText", "DiskTimerOn", "CheckDisk"}));
    // A depth of 0 shows that BeginUpdate and EndUpdate stayed balanced despite the failed load.
    EXPECT_EQ(Window.UpdateDepth, 0);
}

TEST_F(TransferListFileCommandsTest, SavingByDialogRemembersTheFolder)
{
    AddItem("eins", StatusStarting);
    Dialogs.SaveAnswers.push_back(Dir.filePath("neu.mrv"));
    Commands.SaveTransferListAs();
    ASSERT_EQ(Dialogs.Requests.size(), 1u);
    EXPECT_EQ(Dialogs.Requests[0].Title, "MrV Files speichern");
    EXPECT_EQ(Dialogs.Requests[0].DefaultSuffix, "mrv");
    EXPECT_EQ(Dialogs.Requests[0].FileName, "");
    EXPECT_TRUE(Dialogs.Requests[0].ConfirmOverwrite);
    EXPECT_EQ(Window.Calls, QStringList({"Hourglass", "DisableTransfer", "SaveSettings",
                                         "EnableTransfer", "Cursor"}));
    TTransferListe loaded;
    TTransferListFile(loaded, Window).LoadTransferList(Dir.filePath("neu.mrv"));
    ASSERT_EQ(loaded.Count(), 1);
    // An item saved while starting is loaded back as waiting.
    EXPECT_EQ(loaded[0]->Status, StatusWaiting);

    // During a run the controls are left alone; a folder that cannot be written is swallowed.
    Window.Calls.clear();
    // With StartEnabled false, no DisableTransfer or EnableTransfer is expected.
    Window.StartEnabled = false;
    Dialogs.SaveAnswers.push_back(Dir.filePath("fehlt/neu.mrv"));
    EXPECT_NO_THROW(Commands.SaveTransferListAs());
    EXPECT_EQ(Window.Calls, QStringList({"Hourglass", "SaveSettings", "Cursor"}));

    // A cancelled dialog does nothing.
    Window.Calls.clear();
    // Both queued save answers are used up, so this third dialog gets no path.
    Commands.SaveTransferListAs();
    EXPECT_TRUE(Window.Calls.isEmpty());
}

} // namespace

TEST_F(TransferListFileCommandsTest, EveryStatusOfAFinishedRunLoadsBack)
{
    // Statuses of a finished run survive a save and a load unchanged and in order, unlike the
    // starting status above.
    const QStringList statuses{StatusWaiting,    StatusDisabled,     StatusSucceeded,
                               StatusIncomplete, StatusDecodeFailed, StatusCheckSucceeded,
                               StatusCheckFailed};
    for (const QString& status : statuses)
        AddItem(QStringLiteral("item %1").arg(List.Count()), status);
    const QString path = Dir.filePath("status.mrv");
    File.SaveTransferList(path);
    TTransferListe loaded;
    TTransferListFile(loaded, Window).LoadTransferList(path);
    QStringList back;
    for (int i = 0; i < loaded.Count(); ++i)
        back << loaded[i]->Status;
    EXPECT_EQ(back, statuses);
}
