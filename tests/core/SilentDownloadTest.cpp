/*
 * Tests TSilentDownload, which scans the folder named by Settings.Verzeichnis, imports .nzb files
 * through TNzbImport and transfer list files through TTransferListFileCommands, and moves each
 * imported file into the erledigt subfolder. The fixture wires all four objects to the same List,
 * Dialogs and Window fakes from TFileTestBase, so each test reads its results back from List, the
 * two folders and Log. Extensions are matched regardless of case. The tests cover overwriting in
 * the done folder, remaking a missing done folder, files that cannot be moved away, and scans that
 * must do nothing.
 */
#include "core/SilentDownload.h"
#include "core/NzbImport.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TransferListFile.h"
#include "core/TransferListFileCommands.h"
#include "tests/core/TransferListFileFakes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>

namespace {

// Builds the smallest NZB this import reads: one file with one segment, whose subject becomes the
// imported item's Name. The subject is inserted without escaping, so it must hold no XML special
// characters.
QByteArray Nzb(const QString& subject)
{
    return QStringLiteral("<nzb><file subject=\"%1\"><segments><segment number=\"1\" "
                          "bytes=\"5\">%1@x</segment></segments></file></nzb>")
        .arg(subject)
        .toUtf8();
}

class SilentDownloadTest : public TFileTestBase
{
protected:
    void SetUp() override
    {
        TFileTestBase::SetUp();
        Watch = Dir.filePath("watch");
        // The done folder lies inside the watch folder, so the mkpath below creates both.
        Done = Watch + "/erledigt";
        ASSERT_TRUE(QDir().mkpath(Done));
        Settings.Verzeichnis = Watch;
    }
    QString InWatch(const QString& name) const { return Watch + "/" + name; }
    QString InDone(const QString& name) const { return Done + "/" + name; }

    QString Watch;
    QString Done;
    // Members are built in declaration order, so File exists before Commands takes it, and Import
    // and Commands exist before Silent.
    TTransferListFile File{List, Window};
    TTransferListFileCommands Commands{List, File, Dialogs, Window, Window};
    TNzbImport Import{List, Dialogs, Window, Window};
    TSilentDownload Silent{Import, Commands};
};

TEST_F(SilentDownloadTest, ImportsNzbAndTransferListFilesAndMovesThemAway)
{
    testfiles::WriteBytes(InWatch("serie.nzb"), Nzb("aus nzb"));
    testfiles::WriteBytes(InWatch("GROSS.NZB"), Nzb("aus grossem nzb"));
    testfiles::WriteBytes(InWatch("notiz.txt"), "bleibt");
    testfiles::WriteBytes(InWatch("nzb"), "ohne Endung");
    {
        TTransferListe other;
        auto* item = new TTransferListeItem;
        item->Name = "aus mrv";
        item->Status = "Warte auf Download";
        item->Parts = "1";
        other.Add(item);
        // The mixed-case ".Mrv" shows that transfer list files are also found regardless of case.
        TTransferListFile(other, Window).SaveTransferList(InWatch("auftrag.Mrv"));
    }
    // An older file of the same name already sits in the done folder. The last check expects it to
    // be replaced by the imported bytes.
    testfiles::WriteBytes(InDone("serie.nzb"), "eine ältere Datei");
    const QByteArray nzbBytes = testfiles::ReadBytes(InWatch("serie.nzb"));

    Silent.ScanSilentDownloadFolder();

    QStringList names;
    for (int i = 0; i < List.Count(); ++i)
        names << List[i]->Name;
    names.sort();
    EXPECT_EQ(names, QStringList({"aus grossem nzb", "aus mrv", "aus nzb"}));
    // "notiz.txt" has the wrong extension and "nzb" has none at all, so both stay in the watch
    // folder.
    EXPECT_EQ(QDir(Watch).entryList(QDir::Files, QDir::Name), QStringList({"notiz.txt", "nzb"}));
    EXPECT_EQ(QDir(Done).entryList(QDir::Files, QDir::Name),
              QStringList({"GROSS.NZB", "auftrag.Mrv", "serie.nzb"}));
    EXPECT_EQ(testfiles::ReadBytes(InDone("serie.nzb")), nzbBytes);
}

TEST_F(SilentDownloadTest, AMissingDoneFolderIsMadeAgain)
{
    ASSERT_TRUE(QDir(Done).removeRecursively());
    testfiles::WriteBytes(InWatch("a.nzb"), Nzb("a"));
    Silent.ScanSilentDownloadFolder();
    EXPECT_EQ(List.Count(), 1);
    EXPECT_FALSE(QFile::exists(InWatch("a.nzb")));
    EXPECT_TRUE(QFile::exists(InDone("a.nzb")));
    // Remaking the done folder counts as normal work and logs no error.
    EXPECT_TRUE(Log.Memos[ErrorLogChannel].isEmpty());
}

// A file that cannot leave the watch folder is imported once, also when the user removes its
// item, and again only once it changes; each import that leaves it behind writes one line.
TEST_F(SilentDownloadTest, AFileThatCannotBeMovedAwayIsImportedOncePerVersion)
{
    struct Case {
        const char* Name;
        std::function<void()> Break;
        QString MarkedImmutable; // empty: nothing to mark
    };
    const Case cases[] = {
        {"a file where the done folder belongs",
         [&] {
             QDir(Done).removeRecursively();
             // A plain file now stands where the done folder should be, so the move cannot
             // succeed.
             testfiles::WriteBytes(Done, "kein Ordner");
         },
         {}},
        {"a done folder that takes no files", [] {}, Done},
        {"a watch folder that lets no file go", [] {}, Watch},
    };
    Settings.DebugModus = "1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        List.Clear();
        Log.Memos[ErrorLogChannel].clear();
        // Undoes the previous case's damage first, including a plain file at the done folder's
        // path.
        QFile::remove(Done);
        QDir(Watch).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Done));
        testfiles::WriteBytes(InWatch("a.nzb"), Nzb("a"));
        c.Break();
        // The mark lives only for this loop pass. Cases the platform cannot mark are reported and
        // skipped.
        std::optional<testfiles::TImmutable> mark;
        if (!c.MarkedImmutable.isEmpty()) {
            mark.emplace(c.MarkedImmutable);
            if (!mark->Active()) {
                std::cout << "[ SKIPPED  ] " << c.Name << ": no immutable files here\n";
                continue;
            }
        }

        Silent.ScanSilentDownloadFolder();
        EXPECT_EQ(List.Count(), 1);
        EXPECT_TRUE(QFile::exists(InWatch("a.nzb")));
        // Exactly one error line, and it names the file that stayed behind.
        ASSERT_EQ(Log.Memos[ErrorLogChannel].size(), 1);
        EXPECT_TRUE(Log.Memos[ErrorLogChannel][0].contains(InWatch("a.nzb")));

        // Removed from the list, it does not come back with the next ticks.
        List.Clear();
        Silent.ScanSilentDownloadFolder();
        Silent.ScanSilentDownloadFolder();
        EXPECT_EQ(List.Count(), 0);
        // The repeated scans neither import the file again nor log it again.
        EXPECT_EQ(Log.Memos[ErrorLogChannel].size(), 1);

        // A new version of the file is imported.
        testfiles::WriteBytes(InWatch("a.nzb"), Nzb("a, neue Fassung"));
        Silent.ScanSilentDownloadFolder();
        EXPECT_EQ(List.Count(), 1);
        // Changed content counts as a new version, so it is imported and logged once more.
        EXPECT_EQ(Log.Memos[ErrorLogChannel].size(), 2);
    }
    QFile::remove(Done);
}

TEST_F(SilentDownloadTest, NothingHappensWithoutAFolderOrDuringAnImport)
{
    testfiles::WriteBytes(InWatch("a.nzb"), Nzb("a"));
    // With no folder set, a scan does nothing, even though a.nzb is waiting.
    Settings.Verzeichnis.clear();
    Silent.ScanSilentDownloadFolder();
    EXPECT_EQ(List.Count(), 0);

    // A tick that comes while an import pumps events leaves the folder to the next tick.
    Settings.Verzeichnis = Watch;
    testfiles::WriteBytes(InWatch("b.nzb"), Nzb("b"));
    const QString outside = Dir.filePath("hand.nzb");
    testfiles::WriteBytes(outside, Nzb("hand"));
    bool ticked = false;
    // The busy-cursor hook fires while the manual import runs. A scan started from inside it must
    // leave a.nzb where it is. The ticked flag keeps this to the first call.
    Window.OnSetBusyCursor = [&] {
        if (!ticked) {
            ticked = true;
            Silent.ScanSilentDownloadFolder();
            EXPECT_TRUE(QFile::exists(InWatch("a.nzb")));
        }
    };
    Import.ImportNZBFiles(outside);
    // Only hand.nzb has been imported so far. The next regular scan adds a and b, giving 3.
    EXPECT_EQ(List.Count(), 1);
    Window.OnSetBusyCursor = nullptr;
    Silent.ScanSilentDownloadFolder();
    EXPECT_EQ(List.Count(), 3);
}

} // namespace
