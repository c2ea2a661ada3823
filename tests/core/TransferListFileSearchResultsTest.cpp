/*
 * Checks the search result file: saving rows into a TPF0 container, loading them back, and the
 * dialog commands that wrap both. Each test fills the fixture's Results and runs a
 * TSearchResultFile built over those rows, the fake window and the fake dialogs. It then compares
 * the written bytes, the loaded rows, the information texts and the words the window recorded in
 * Calls.
 */
#include "core/SearchResultFile.h"
#include "core/Settings.h"
#include "core/Tpf0Reader.h"
#include "tests/core/TransferListFileFakes.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tpf0bytes;

namespace {

// Every field except the date and the subject is fixed, so rows differ only where a test cares.
TSuchenZeile Row(const QString& date, const QString& subject)
{
    return {date,      "3",       "alt.binaries.a;alt.binaries.b",
            "1 / 2",   "1048576", "rar",
            subject,   "17",      "cid-1",
            "poster@x"};
}

// Lists the fields in the order the file stores them, so two rows compare as whole lists.
QStringList Fields(const TSuchenZeile& r)
{
    return {r.Date,       r.Age,     r.Groups,  r.Parts, r.Size,
            r.FileGroups, r.Subject, r.GroupId, r.Cid,   r.Poster};
}

class TransferListFileSearchResultsTest : public TFileTestBase
{
protected:
    TMyArrayOne Results;
    // Built over Results, so every save here writes the fixture's rows and every load refills
    // them.
    TSearchResultFile File{Results, Window, Dialogs, Window, Window};
};

TEST_F(TransferListFileSearchResultsTest, RowsWithADateLoadBackInFieldOrder)
{
    // The dateless middle row must be left out when saving; the 300-character subject needs a long
    // string and the non-ASCII subject needs UTF-8.
    Results = {Row("01.02.2026", "Größe.rar"), Row("", "ohne Datum"),
               Row("02.02.2026", QString(300, 'x'))};
    const QString path = Dir.filePath("s.mrk");
    File.SaveSearchResults(path);

    // The expected bytes hold only the first and third rows, and the subject is the only field
    // that changes kind.
    QByteArray expected = Head("Morvantigrade950");
    expected +=
        Texts({"01.02.2026", "3", "alt.binaries.a;alt.binaries.b", "1 / 2", "1048576", "rar"});
    expected += Utf8("Größe.rar") + Texts({"17", "cid-1", "poster@x"});
    expected +=
        Texts({"02.02.2026", "3", "alt.binaries.a;alt.binaries.b", "1 / 2", "1048576", "rar"});
    expected += Long(QByteArray(300, 'x')) + Texts({"17", "cid-1", "poster@x"}) + End;
    EXPECT_EQ(testfiles::ReadBytes(path).toHex(' '), expected.toHex(' '));

    // Starts with one row already in the list, so two loaded rows show that a load replaces the
    // old rows instead of appending to them.
    TMyArrayOne loaded{Row("alt", "alt")};
    TSearchResultFile(loaded, Window, Dialogs, Window, Window).LoadSearchResults(path);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(Fields(loaded[0]), Fields(Results[0]));
    EXPECT_EQ(Fields(loaded[1]), Fields(Results[2]));
    // The final caption puts the row count in front of "Titel".
    EXPECT_EQ(Window.Calls, QStringList({"ClearResults", "Caption 6 Titel", "ResultRows 2",
                                         "Caption 6 2 Titel"}));
}

TEST_F(TransferListFileSearchResultsTest, AnotherVersionShowsTheInformation)
{
    const QString path = Dir.filePath("alt.mrk");
    // A head with version 932 and no rows.
    testfiles::WriteBytes(path, Head("Morvantigrade932") + End);
    Results = {Row("1", "a")};
    File.LoadSearchResults(path);
    EXPECT_TRUE(Results.empty());
    EXPECT_EQ(Window.Informations,
              QStringList(path + " ist ein veraltetes Format der Morvantigrades Suche Datei und "
                                 "kann deshalb nicht mehr geladen werden."));
    // After the refusal the view shows zero rows and the caption stays "Titel".
    EXPECT_EQ(Window.SearchRowCount, 0);
    EXPECT_EQ(Window.ColumnCaption, "Titel");
}

TEST_F(TransferListFileSearchResultsTest, ADamagedFileKeepsTheRowsBeforeTheDamageShown)
{
    QByteArray bytes = Head("Morvantigrade950");
    bytes += Texts({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    // The second row gets three texts, then a UTF-8 tag announcing 1,000,000 bytes with only one
    // byte after it.
    bytes += Texts({"1", "2", "3"}) + char(0x14) + Le32(1000000) + "x";
    EXPECT_THROW(File.LoadSearchResultsData("x.mrk", bytes), TTpf0Error);
    // The complete first row survives; its tenth text "10" is the poster field.
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].Poster, "10");
    EXPECT_EQ(Window.SearchRowCount, 1);
}

TEST_F(TransferListFileSearchResultsTest, TheDialogCommandsRememberTheFolder)
{
    Results = {Row("01.02.2026", "a")};
    // The path the save dialog will return.
    Dialogs.SaveAnswers.push_back(Dir.filePath("s.mrk"));
    File.SaveSearchResultsAs();
    EXPECT_EQ(Dialogs.Requests[0].Title, "Suchaufträge speichern");
    EXPECT_EQ(Dialogs.Requests[0].Filters,
              QStringList({"Suchaufträge (*.mrk)", "Alle Dateien (*)"}));
    EXPECT_EQ(Dialogs.Requests[0].DefaultSuffix, "mrk");
    // The folder of the chosen file, with a trailing slash, is stored in the settings.
    EXPECT_EQ(Settings.MRVPfad, Dir.path() + "/");

    Results.clear();
    Window.Calls.clear();
    Dialogs.OpenAnswers.push_back({Dir.filePath("s.mrk")});
    File.OpenSearchResultsFile();
    // The open dialog reuses the folder remembered by the save.
    EXPECT_EQ(Dialogs.Requests[1].Title, "Suchaufträge laden");
    EXPECT_EQ(Dialogs.Requests[1].FileName, "*.mrk");
    EXPECT_EQ(Dialogs.Requests[1].InitialFolder, Dir.path() + "/");
    EXPECT_EQ(Results.size(), 1u);
    EXPECT_EQ(Window.Calls,
              QStringList({"Hourglass", "DisableSearch", "SaveSettings", "ClearResults",
                           "Caption 6 Titel", "ResultRows 1", "Caption 6 1 Titel", "EnableSearch",
                           "Cursor", "ResultPanel"}));
}

TEST_F(TransferListFileSearchResultsTest, AFailedSaveReachesTheCallerWithControlsBack)
{
    // The folder "fehlt" does not exist inside the temporary folder, so writing the file fails.
    Dialogs.SaveAnswers.push_back(Dir.filePath("fehlt/s.mrk"));
    EXPECT_THROW(File.SaveSearchResultsAs(), std::runtime_error);
    // The search controls and the cursor come back before the exception leaves the command, and
    // the result panel is never shown.
    EXPECT_EQ(Window.Calls, QStringList({"Hourglass", "DisableSearch", "SaveSettings",
                                         "EnableSearch", "Cursor"}));
}

} // namespace
