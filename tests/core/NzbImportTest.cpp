/*
 * Drives TNzbImport end to end against the fakes of TFileTestBase. Each test writes an NZB
 * document into the fixture's folder with Write and hands its path to ImportNZBFiles; an empty
 * path makes the import ask Dialogs for files instead. The test then inspects the items appended
 * to List, the status texts in Log and the call trace in Window. The builders at the top compose
 * documents: Nzb wraps file elements in the root with a head, and FileElement puts poster, date
 * and subject around groups and segments. All tests share one fixture, so a test that imports
 * twice sees its earlier items unless it clears List.
 */
#include "core/NzbImport.h"
#include "core/DateTimeFormat.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TransferStatus.h"
#include "tests/core/TransferListFileFakes.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The default attributes give the segment a number, so it counts as a part, and 100 bytes; tests
// pass other attribute strings to drop the number or to set a bad size.
QByteArray Segment(const QString& id, const QString& attributes = "number=\"1\" bytes=\"100\"")
{
    return QStringLiteral("  <segment %1>%2</segment>\n").arg(attributes, id).toUtf8();
}

// The date defaults to Unix seconds; tests pass a non-numeric date where the import must fall back
// to today.
QByteArray FileElement(const QString& subject, const QByteArray& inner,
                       const QString& date = "1234567890")
{
    // The subject goes in verbatim, so callers must write entities themselves, as the first test
    // does with &amp; and &quot;.
    return QStringLiteral("<file poster=\"p@x\" date=\"%1\" subject=\"%2\">\n")
               .arg(date, subject)
               .toUtf8() +
           inner + "</file>\n";
}

QByteArray Groups(const QStringList& groups)
{
    QByteArray b = "<groups>";
    for (const QString& g : groups)
        b += "<group>" + g.toUtf8() + "</group>";
    return b + "</groups>\n";
}

QByteArray Nzb(const QByteArray& files)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nzb "
           "xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">\n<head><meta "
           "type=\"title\">x</meta></head>\n" +
           files + "</nzb>\n";
}

class NzbImportTest : public TFileTestBase
{
protected:
    // The same window fake fills two constructor parameters, so the calls made through both land
    // in one Calls trace.
    TNzbImport Import{List, Dialogs, Window, Window};
};

TEST_F(NzbImportTest, FileElementsBecomeItems)
{
    const QString path = Write(
        "Film.2009.nzb",
        Nzb(FileElement(
                "Film &amp; Söhne &quot;a.rar&quot; yEnc (1/2)",
                Groups({"alt.binaries.a", "alt.binaries.b", "alt.binaries.c", "alt.binaries.d"}) +
                    "<segments>" + Segment("a1@x", "bytes=\"500000\" number=\"1\"") +
                    Segment("a2@x", "bytes=\"250000\" number=\"2\"") + "</segments>") +
            FileElement("zweite", Groups({"alt.binaries.z"}) + Segment("b1@x", "bytes=\"7\""),
                        "kein Datum")));
    Import.ImportNZBFiles(path);

    ASSERT_EQ(List.Count(), 2);
    const TTransferListeItem& a = *List[0];
    EXPECT_EQ(a.Status, StatusWaiting);
    // Entities in the subject are resolved and the non-ASCII letters are kept.
    EXPECT_EQ(a.Name, "Film & Söhne \"a.rar\" yEnc (1/2)");
    EXPECT_EQ(a.Group1, "alt.binaries.a");
    EXPECT_EQ(a.Group2, "alt.binaries.b");
    // Only three group fields exist, so the element's fourth group is dropped.
    EXPECT_EQ(a.Group3, "alt.binaries.c");
    // The folder is the NZB's file name without its .nzb ending.
    EXPECT_EQ(a.Directory, "Film.2009");
    EXPECT_EQ(a.Parts, "2");
    // Size sums the bytes of all segments, 500000 + 250000 = 750000, written with dots between
    // thousands; Parts counts the two numbered segments.
    EXPECT_EQ(a.Size, "750.000");
    // The date attribute is read as Unix seconds and formatted as a short date.
    EXPECT_EQ(a.NZBDate, "13.02.2009");
    EXPECT_EQ(a.Segments, QStringList({"a1@x", "a2@x"}));
    // A segment without a number still gives its message-id but does not count.
    const TTransferListeItem& b = *List[1];
    EXPECT_EQ(b.Group1, "alt.binaries.z");
    EXPECT_EQ(b.Group2, "");
    EXPECT_EQ(b.Parts, "0");
    EXPECT_EQ(b.Size, "7");
    EXPECT_EQ(b.Segments, QStringList({"b1@x"}));
    // A date that is no number falls back to today's date in the same format.
    EXPECT_EQ(b.NZBDate, FormatShortDate(QDate::currentDate()));

    // The disk timer is stopped before the import and restarted after it. The list rows change
    // inside one BeginUpdate/EndUpdate bracket, and a disk check closes the run.
    EXPECT_EQ(Window.Calls,
              QStringList({"DiskTimerOff", "Hourglass", "BeginUpdate", "RowCount 2", "EndUpdate",
                           "Cursor", "StatusText", "DiskTimerOn", "CheckDisk"}));
}

TEST_F(NzbImportTest, SizesAreSummedIn64Bits)
{
    const QString path =
        Write("gross.nzb", Nzb(FileElement("gross", Segment("1@x", "bytes=\"2147483647\"") +
                                                        Segment("2@x", "bytes=\"2147483647\"") +
                                                        Segment("3@x", "bytes=\"2\""))));
    Import.ImportNZBFiles(path);
    ASSERT_EQ(List.Count(), 1);
    // 2147483647 + 2147483647 + 2 = 4294967296, one past the largest unsigned 32-bit value, so a
    // 32-bit sum would wrap; the expected text is the full 64-bit total.
    EXPECT_EQ(List[0]->Size, "4.294.967.296");
}

TEST_F(NzbImportTest, ListedSubjectsAreSkippedIgnoringCaseOfAToZ)
{
    const QString path = Write(
        "a.nzb",
        Nzb(FileElement("Name.rar", Segment("1@x")) + FileElement("NAME.RAR", Segment("2@x")) +
            FileElement("Öl.rar", Segment("3@x")) + FileElement("öl.rar", Segment("4@x"))));
    Import.ImportNZBFiles(path);
    // Name.rar and NAME.RAR are one subject, so the second is skipped. Öl and öl differ only
    // outside A to Z, so both stay, giving three items.
    ASSERT_EQ(List.Count(), 3);
    // Of the colliding pair, the first one is kept.
    EXPECT_EQ(List[0]->Segments, QStringList({"1@x"}));
    EXPECT_EQ(List[2]->Name, "öl.rar");
    // A second import of the same file adds nothing, because every subject is already in the list.
    Import.ImportNZBFiles(path);
    EXPECT_EQ(List.Count(), 3);
}

TEST_F(NzbImportTest, AFileElementWithoutMessageIdsHidesNoLaterOne)
{
    // Three ways a file element can carry no message-id: no content at all, groups with an empty
    // segments list, and a numbered segment with no text.
    const QByteArray forms[] = {
        "",
        Groups({"alt.binaries.leer"}) + "<segments></segments>\n",
        // Counted by its number, yet without a message-id to fetch.
        "<segments><segment number=\"1\" bytes=\"100\"></segment></segments>\n",
    };
    for (const QByteArray& empty : forms) {
        SCOPED_TRACE(empty.toStdString());
        List.Clear();
        Import.ImportNZBFiles(
            Write("leer.nzb", Nzb(FileElement("Film.rar (1/2)", empty) +
                                  FileElement("film.RAR (1/2)", Segment("1@x") + Segment("2@x")))));
        // The empty element must not become an item, and it must not block the later subject that
        // matches it when case in A to Z is ignored.
        ASSERT_EQ(List.Count(), 1);
        EXPECT_EQ(List[0]->Name, "film.RAR (1/2)");
        EXPECT_EQ(List[0]->Segments, QStringList({"1@x", "2@x"}));
        EXPECT_EQ(List[0]->Parts, "2");
    }
}

TEST_F(NzbImportTest, ParVolumesAreSwitchedOffWhenAsked)
{
    // Twelve numbered segments, 1@x to 12@x, shared by the volume element and the archive element.
    const QByteArray twelve = [] {
        QByteArray b;
        for (int i = 1; i <= 12; ++i)
            b += Segment(QStringLiteral("%1@x").arg(i));
        return b;
    }();
    const QByteArray nzb =
        Nzb(FileElement("x.vol03+04.PAR2 (1/12)", twelve) +
            FileElement("x.par2 (1/1)", Segment("i@x")) + FileElement("x.rar (1/12)", twelve));
    // ParDownloadPause "1" disables only the item whose subject names a .vol03+04.PAR2 volume; the
    // plain x.par2 and the archive stay waiting. With "0" every item waits.
    struct {
        const char* Setting;
        QStringList Statuses;
    } cases[] = {{"1", {StatusDisabled, StatusWaiting, StatusWaiting}},
                 {"0", {StatusWaiting, StatusWaiting, StatusWaiting}}};
    for (const auto& c : cases) {
        Settings.ParDownloadPause = c.Setting;
        // Each case starts from an empty list, so the statuses line up with the three elements.
        List.Clear();
        Import.ImportNZBFiles(Write("p.nzb", nzb));
        QStringList statuses;
        for (int i = 0; i < List.Count(); ++i)
            statuses << List[i]->Status;
        EXPECT_EQ(statuses, c.Statuses) << c.Setting;
    }
}

TEST_F(NzbImportTest, FolderNameComesFromTheFileName)
{
    // Only the .nzb and .xml endings are cut. .nzb2 is kept whole, a name without an ending stays
    // as it is, and a bare .nzb leaves an empty folder name.
    const struct {
        const char* File;
        const char* Folder;
    } cases[] = {{"Film.2009.nzb", "Film.2009"},
                 {"Serie.xml", "Serie"},
                 {"liste.nzb2", "liste.nzb2"},
                 {"abc", "abc"},
                 {".nzb", ""},
                 {"x.nzb", "x"}};
    for (const auto& c : cases)
        EXPECT_EQ(TNzbImport::DirectoryNameFor(c.File), c.Folder) << c.File;
}

TEST_F(NzbImportTest, ACutOffFileElementIsNotAdded)
{
    QByteArray nzb = Nzb(FileElement("ganz", Segment("1@x")));
    // Chopping the closing root tag leaves room to append a file element that never closes.
    nzb.chop(7); // "</nzb>\n"
    nzb += "<file subject=\"halb\"><segments><segment number=\"1\">2@x</segment>";
    Import.ImportNZBFiles(Write("cut.nzb", nzb));
    // Only the complete element is added; the element cut off by the end of the document is
    // dropped even though it holds a segment.
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List[0]->Name, "ganz");

    // Broken markup in between: the broken tag is lost, what can be read is imported.
    Import.ImportNZBFiles(Write("kaputt.nzb",
                                "<nzb><file subject=\"k\"><segment number=\"1\" <<>3@x</segment>"
                                "<segment number=\"2\">4@x</segment></file>"));
    // The second document has no declaration and no closing root tag, but its file element is
    // closed, so it is added.
    ASSERT_EQ(List.Count(), 2);
    // The segment whose start tag is broken by '<' is lost together with its id, so only 4@x
    // remains and Parts counts one.
    EXPECT_EQ(List[1]->Segments, QStringList({"4@x"}));
    EXPECT_EQ(List[1]->Parts, "1");
}

TEST_F(NzbImportTest, ABytesValueThatIsNoNumberEndsThatFileInOrder)
{
    const QString bad =
        Write("bad.nzb", Nzb(FileElement("fertig", Segment("1@x")) +
                             FileElement("kaputt", Segment("2@x", "number=\"1\" bytes=\"12k\"")) +
                             FileElement("danach", Segment("3@x"))));
    const QString good = Write("good.nzb", Nzb(FileElement("gut", Segment("4@x"))));
    // With an empty path the import asks Dialogs, and this answer selects two files, imported in
    // the order given.
    Dialogs.OpenAnswers.push_back({bad, good});
    Import.ImportNZBFiles(QString());

    // The element with bytes="12k" stops the reading of bad.nzb. The element before it is kept,
    // while it and the element after it are not added, and good.nzb is still imported.
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List[0]->Name, "fertig");
    EXPECT_EQ(List[1]->Name, "gut");
    // A failed file adds an error line that names it, then the line about the transfer list, and
    // the run ends with an empty status text.
    EXPECT_EQ(Log.StatusTexts, QStringList({"Beim Laden der Datei bad.nzb ist ein Fehler "
                                            "aufgetreten !",
                                            "Transferliste kann nicht gefüllt werden !", ""}));
    // Unlike the direct-path run of the first test, this dialog run also shows DisableTransfer,
    // SaveSettings and EnableTransfer around the row update.
    EXPECT_EQ(Window.Calls,
              QStringList({"DiskTimerOff", "Hourglass", "DisableTransfer", "SaveSettings",
                           "BeginUpdate", "RowCount 2", "EndUpdate", "EnableTransfer", "Cursor",
                           "StatusText", "DiskTimerOn", "CheckDisk"}));
}

TEST_F(NzbImportTest, TheDialogRemembersTheFolderOfTheFirstFile)
{
    // The dialog opens in the stored NZB folder.
    Settings.NZBPfad = "/start/";
    const QString a = Write("a.nzb", Nzb(FileElement("a", Segment("1@x"))));
    // The second answer names a file that was never written, which gives one read error.
    Dialogs.OpenAnswers.push_back({a, Dir.filePath("fehlt.nzb")});
    Window.StartEnabled = false; // a run is going: the controls are left alone
    Import.ImportNZBFiles(QString());

    ASSERT_EQ(Dialogs.Requests.size(), 1u);
    const TFileDialogRequest& r = Dialogs.Requests[0];
    EXPECT_EQ(r.Title, "NZB Files laden");
    EXPECT_EQ(r.Filters,
              QStringList({"NZB Files (*.NZB)", "XML Files (*.XML)", "Alle Dateien (*)"}));
    EXPECT_EQ(r.FileName, "*.NZB");
    EXPECT_EQ(r.InitialFolder, "/start/");
    EXPECT_TRUE(r.MultiSelect);
    // After the dialog, the stored folder becomes the folder of the first chosen file, with a
    // trailing slash.
    EXPECT_EQ(Settings.NZBPfad, Dir.path() + "/");
    EXPECT_EQ(List.Count(), 1);
    // Files picked in the dialog are named in the error by file name only, unlike a path passed
    // directly.
    EXPECT_EQ(Log.StatusTexts, QStringList({"Beim Laden der Datei fehlt.nzb ist ein Fehler "
                                            "aufgetreten !",
                                            "Transferliste kann nicht gefüllt werden !", ""}));
    EXPECT_FALSE(Window.Calls.contains("DisableTransfer"));
    EXPECT_FALSE(Window.Calls.contains("EnableTransfer"));
}

TEST_F(NzbImportTest, ACancelledDialogStillRefreshesStatusAndDiskCheck)
{
    // No answer is queued in the dialog fake, which the import treats as a cancel.
    Import.ImportNZBFiles(QString());
    // No file is read, yet the status text is refreshed and the disk timer and disk check still
    // run.
    EXPECT_EQ(Window.Calls,
              QStringList({"DiskTimerOff", "StatusText", "DiskTimerOn", "CheckDisk"}));
    // A cancelled dialog leaves the stored folder unchanged.
    EXPECT_EQ(Settings.NZBPfad, "");
}

TEST_F(NzbImportTest, AFileThatCannotBeReadShowsItsWholePath)
{
    const QString path = Dir.filePath("fehlt.nzb");
    Import.ImportNZBFiles(path);
    EXPECT_EQ(List.Count(), 0);
    // A path passed directly appears in full in the error line.
    EXPECT_EQ(Log.StatusTexts,
              QStringList({"Beim Laden der Datei " + path + " ist ein Fehler aufgetreten !",
                           "Transferliste kann nicht gefüllt werden !", ""}));
}

TEST_F(NzbImportTest, AnImportAskedForDuringAnImportRunsAfterIt)
{
    const QString first = Write("erste.nzb", Nzb(FileElement("eins", Segment("1@x"))));
    const QString second = Write("zweite.nzb", Nzb(FileElement("zwei", Segment("2@x"))));
    int nested = 0;
    // The busy cursor is set while a file is read, so this hook runs in the middle of the first
    // import. The counter limits the hand-over to the first call, because the queued import sets
    // the cursor too.
    Window.OnSetBusyCursor = [&] {
        // A hand-over arrives while the first file is read; its file is gone right after.
        if (nested++ == 0) {
            Import.ImportNZBFiles(second);
            // The nested call returns at once: the import is still running and nothing has been
            // added yet.
            EXPECT_TRUE(Import.IsImporting());
            EXPECT_EQ(List.Count(), 0);
            // The file is deleted here, so the later item zwei shows that the hand-over's document
            // was taken in before this point.
            QFile::remove(second);
        }
    };
    Import.ImportNZBFiles(first);
    EXPECT_FALSE(Import.IsImporting());
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List[0]->Name, "eins");
    EXPECT_EQ(List[1]->Name, "zwei");
    // The queued import still takes its folder name from its own file name.
    EXPECT_EQ(List[1]->Directory, "zweite");
    // Each import runs its own disk check.
    EXPECT_EQ(Window.Calls.count("CheckDisk"), 2);
    // The second run's DiskTimerOff comes right after the first run's CheckDisk, so the two runs
    // do not overlap.
    EXPECT_EQ(Window.Calls.indexOf("DiskTimerOff", 1), Window.Calls.indexOf("CheckDisk") + 1);
}

TEST_F(NzbImportTest, ADocumentInAnotherEncodingKeepsItsCharacters)
{
    // The document declares ISO-8859-1, so its single high bytes must be decoded in that encoding
    // and not as UTF-8.
    const QByteArray nzb = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><nzb><file "
                           "subject=\"M\xFC"
                           "ller\"><groups><group>alt.\xE4</group></groups>"
                           "<segments><segment number=\"1\">1@x</segment></segments></file></nzb>";
    Import.ImportNZBFiles(Write("l.nzb", nzb));
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List[0]->Name, "Müller");
    EXPECT_EQ(List[0]->Group1, "alt.ä");
}

} // namespace

namespace {

TEST_F(NzbImportTest, TheEventLoopRunsDuringTheScanAndAHandOverWaits)
{
    const QString first =
        Write("erste.nzb", Nzb(FileElement("eins", Segment("1@x") + Segment("2@x"))));
    const QString second = Write("zweite.nzb", Nzb(FileElement("zwei", Segment("3@x"))));
    // With the interval at 0, the event pumping is not held back by time, so even this two-segment
    // scan delivers the queued call.
    Import.PumpIntervalMs = 0;
    bool ranDuringImport = false;
    // A hand-over queued before the import is delivered by the import's own event pumping.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            ranDuringImport = Import.IsImporting();
            Import.ImportNZBFiles(second);
        },
        Qt::QueuedConnection);
    // The lambda was posted with Qt::QueuedConnection and no event loop runs before this call, so
    // only the import's own pumping can deliver it.
    Import.ImportNZBFiles(first);
    // The lambda ran while the first import was active, and its import waited: the first file's
    // segments come first, and zwei follows.
    EXPECT_TRUE(ranDuringImport);
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List[0]->Segments, QStringList({"1@x", "2@x"}));
    EXPECT_EQ(List[1]->Name, "zwei");
}

} // namespace
