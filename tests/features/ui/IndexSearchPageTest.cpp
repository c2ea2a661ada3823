/*
 * Drives the index search page through its widgets against a shared database test cluster. It
 * covers searching, the newsgroup views, sorting by header clicks, the context menu, finding in
 * the list, favourites, the layout and the search-result file. The fixture attaches the page to a
 * TIndexSearch and a TSearchResultFile built over recording window, dialog and host objects, so
 * the test can read back calls, questions and messages. The search finishes its work from the
 * event loop, so each action that starts it is followed by WaitIdle, which pumps events until
 * IsBusy turns false.
 */
#include "core/DeploymentSettings.h"
#include "core/NzbImport.h"
#include "core/ProgramPaths.h"
#include "core/SearchResultFile.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "features/IndexSearch.h"
#include "features/SearchResults.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TSearchResultModel.h"
#include "features/ui/TSearchTab.h"
#include "tests/core/TransferListFileFakes.h"
#include "tests/features/IndexSearchFakes.h"
#include "tests/support/PgTestCluster.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SearchPageControls.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class IndexSearchPage : public ::testing::Test
{
    // Declared first, so it is built before every other member and destroyed after all of them.
    TSettingsGuard KeptSettings;

protected:
    void SetUp() override
    {
        // Without the cluster no search can run, so the test stops here and shows the cluster's
        // error.
        ASSERT_TRUE(Cluster.IsRunning()) << Cluster.Error().toStdString();
        ::Settings = TSettings();
        // The program folder gets a Daten subfolder and the cluster's provider.ini. The reload
        // makes the search read the new addresses.
        SetProgramFolder(Program.path());
        QDir().mkpath(Program.filePath("Daten"));
        Cluster.WriteProviderIni(Program.path());
        ReloadDeploymentSettings();
        ::Settings.Cache = Program.filePath("Cache");
        // The short poll intervals and a pump interval of 0 keep the waits in these tests short.
        Search.PollMs = 2;
        Search.ListPollMs = 2;
        Import.PumpIntervalMs = 0;
        // The page is attached here and detached in TearDown, before the search and files members
        // it points to are destroyed.
        Page->Attach(&Search, &Files);
        // Information boxes are collected into Infos instead of opening modal dialogs that would
        // block the test.
        InformationBoxHandler() = [this](QWidget*, const QString& text) { Infos << text; };
        Tab.resize(1200, 700);
        // The tab is shown and the index page made current, because the visibility checks below
        // read real widget visibility.
        Tab.show();
        SearchUi(Tab).sPageControl2()->setCurrentWidget(Page);
    }
    void TearDown() override { Page->Attach(nullptr, nullptr); }
    // The search's operations end from the event loop: the test waits for the end, bounded.
    void WaitIdle()
    {
        // Sixty seconds bounds the wait, so a search that never ends fails the test instead of
        // hanging it.
        ASSERT_TRUE(PumpUntil([this] { return !Search.IsBusy(); }, 60000))
            << "the search did not end";
    }

    int Rows() const { return Ui.Results()->rowCount(); }
    QString Cell(int row, int column) const
    {
        return Ui.Results()->index(row, column).data().toString();
    }
    void SelectRows(std::initializer_list<int> rows)
    {
        // Any previous selection is dropped, so only the listed rows end up selected.
        Page->ClearSearchResultSelection();
        for (int r : rows)
            Page->SelectSearchResultRow(r);
    }
    void Search300()
    {
        // "Seed" with the first age entry gives the 300 rows that later tests expect.
        Ui.txtIntSuchmaschineSuchbegriff()->setText("Seed");
        Ui.txtIntSuchmaschineAlter()->setCurrentIndex(0);
        Ui.cmdSucheStart()->click();
        WaitIdle();
    }

    TPgTestCluster& Cluster = TPgTestCluster::Shared();
    QTemporaryDir Program;
    // The window's surface lets the event loop run; the search pumps through it.
    TInstalledLogSurface Log{TRecordingLogSurface::PumpsEvents};
    TFakeWindow Window;
    TFakeDialogs Dialogs;
    TTransferListe List;
    TNzbImport Import{List, Dialogs, Window, Window};
    TFakeSearchHost Host;
    TSearchTab Tab;
    // Page, Ui, Session, SearchResults, Search and Files refer to members declared above them.
    // Members are built in declaration order, so these lines must stay below what they use.
    TIndexSearchPage* Page = &Tab.IndexPage();
    TIndexSearchPageControls Ui{*Page};
    TIndexSearchSession& Session = Tab.Session();
    TMyArrayOne& SearchResults = Session.SearchResults;
    TIndexSearch Search{Host, Session, Window, Window, Import, List};
    TSearchResultFile Files{SearchResults, *Page, Dialogs, Window, Window};
    QStringList Infos;
};

} // namespace

TEST_F(IndexSearchPage, ControlsAndCaptions)
{
    EXPECT_EQ(Page->objectName(), "sTabSheet6");
    EXPECT_EQ(Ui.txtIntSuchmaschineAlter()->count(), 28);
    EXPECT_EQ(Ui.txtIntSuchmaschineAlter()->itemText(17), "14 Tage");
    EXPECT_EQ(Ui.txtIntSuchmaschineAlter()->itemText(27), "1 Tag");
    // At the start no age entry is chosen.
    EXPECT_EQ(Ui.txtIntSuchmaschineAlter()->currentIndex(), -1);
    EXPECT_EQ(Ui.txtIntSuchmaschineGroesse()->count(), 5);
    QStringList headers;
    for (int c = 0; c < 7; ++c)
        headers << Ui.Results()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headers, (QStringList{"Datum", "Alter", "Newsgroup", "Anzahl", "Größe",
                                    "Dateigruppen", "Titel"}));
    EXPECT_EQ(Ui.cmdSucheStart()->text(), "Suche");
    EXPECT_EQ(Ui.cmdSucheNewsgroup()->text(), "Anzeigen");
    EXPECT_EQ(Ui.cmdSucheGoogle()->text(), "Newsgroupliste anzeigen");
    EXPECT_EQ(Ui.cmdSucheFavoritLoeschen()->text(), "löschen");
    EXPECT_EQ(Ui.rdbPostgreDateien()->text(), "alle Dateien");
    EXPECT_TRUE(Ui.rdbPostgreDateien()->isChecked());
    EXPECT_TRUE(Ui.rdbPostgreDateienAlle()->isChecked());
    EXPECT_FALSE(Ui.grpIntSuchmaschineDateiGroesse()->isVisible());
    // The button toggles the advanced options, and the second click hides them again.
    Ui.cmdErweiterteEinstellungen()->click();
    WaitIdle();
    EXPECT_TRUE(Ui.grpIntSuchmaschineDateiGroesse()->isVisible());
    EXPECT_TRUE(Ui.rdbPostgreDateienFavorit()->isVisible());
    Ui.cmdErweiterteEinstellungen()->click();
    WaitIdle();
    EXPECT_FALSE(Ui.grpIntSuchmaschineDateiAlter()->isVisible());

    const QStringList presets[] = {{"", ""},
                                   {"500 MB", "900 MB"},
                                   {"3000 MB", "6000 MB"},
                                   {"4000 MB", "9000 MB"},
                                   {"8000 MB", "20000 MB"}};
    // Going from 4 down to 0 shows that preset 0 empties both fields rather than keeping the
    // previous values.
    for (int k = 4; k >= 0; --k) {
        emit Ui.txtIntSuchmaschineGroesse()->activated(k);
        EXPECT_EQ(Ui.txtIntSuchmaschineGroesseVon()->text(), presets[k][0]) << k;
        EXPECT_EQ(Ui.txtIntSuchmaschineGroesseBis()->text(), presets[k][1]) << k;
    }
}

TEST_F(IndexSearchPage, ButtonsAndKeysRunTheSearchesIntoTheList)
{
    Search300();
    EXPECT_EQ(Rows(), 300);
    EXPECT_EQ(Ui.Results()->headerData(6, Qt::Horizontal).toString(), "300 Titel");
    // The window's search is disabled while the search runs and enabled again as the last call.
    EXPECT_TRUE(Window.Calls.contains("DisableSearch"));
    EXPECT_EQ(Window.Calls.last(), "EnableSearch");
    EXPECT_TRUE(Ui.pnlInterneSuchmaschine()->isVisible());
    EXPECT_TRUE(Tab.PoolPage().isEnabled());
    int first = -1, second = -1;
    // The rows are located by Cid, so the checks do not depend on the order in which the results
    // arrive.
    for (int k = 0; k < Rows(); ++k) {
        if (SearchResults[size_t(k)].Cid == "1000")
            first = k;
        if (SearchResults[size_t(k)].Cid == "1001")
            second = k;
    }
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_EQ(Cell(first, 6), "Seed Post 0 - \"file0.rar\" yEnc");
    EXPECT_EQ(Cell(first, 1), "0");
    // 10 MiB is shown with two decimals, padded to 11 characters.
    EXPECT_EQ(Cell(first, 4), "   10,00 MB");
    EXPECT_EQ(Cell(first, 3), "1 / 10");
    // Hit 1000 has no file groups, while hit 1001 has them, so column 5 shows both an empty and a
    // filled case.
    EXPECT_EQ(Cell(first, 5), "");
    EXPECT_EQ(Cell(second, 5), "3 rar;1 par2");

    // Any key in the search field hides the find panel; Enter runs the search and swallows it.
    QTest::keyClick(Ui.txtIntSuchmaschineSuchbegriff(), Qt::Key_X);
    EXPECT_FALSE(Ui.pnlInterneSuchmaschine()->isVisible());
    Ui.txtIntSuchmaschineSuchbegriff()->setText("Triple");
    QTest::keyClick(Ui.txtIntSuchmaschineSuchbegriff(), Qt::Key_Return);
    WaitIdle();
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Ui.txtIntSuchmaschineSuchbegriff()->text(), "Triple");
    EXPECT_TRUE(Ui.pnlInterneSuchmaschine()->isVisible());

    // Enter in the newsgroup box shows the group and adds nothing to the box.
    Ui.txtIntSuchmaschineNewsgroup()->setEditText("alt.binaries.hostile");
    QTest::keyClick(Ui.txtIntSuchmaschineNewsgroup()->lineEdit(), Qt::Key_Return);
    WaitIdle();
    // The group shows 83 rows, and a count of 0 proves the Enter did not add the typed name to the
    // box.
    EXPECT_EQ(Rows(), 83);
    EXPECT_EQ(Ui.txtIntSuchmaschineNewsgroup()->count(), 0);
    EXPECT_EQ(Host.WaitForms.last(), "Newsgroup wird angezeigt...");

    Ui.cmdSucheGoogle()->click();

    WaitIdle();
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(Cell(0, 2), "alt.binaries.hostile");
    // Newsgroup-list rows carry only a name, so the size column is empty.
    EXPECT_EQ(Cell(0, 4), "");
    // A double click on a newsgroup row (no subject) does nothing.
    Ui.lstPostgreDatenausgabe()->setCurrentIndex(Ui.Results()->index(0, 0));
    Page->lstPostgreDatenausgabeDblClick();
    WaitIdle();
    // The last wait text is still the one from loading the list, so the double click started
    // nothing.
    EXPECT_EQ(Host.WaitForms.last(), "Newsgroupliste wird geladen...");
}

TEST_F(IndexSearchPage, HeaderClicksSortAndKeepTheSelection)
{
    Search300();
    SelectRows({2, 299});
    // The Cids are kept because sorting moves rows, and the selection must follow the rows
    // themselves.
    const QString a = SearchResults[2].Cid, b = SearchResults[299].Cid;
    QHeaderView* header = Ui.lstPostgreDatenausgabe()->header();
    // The first click sorts ascending by size and the second descending.
    emit header->sectionClicked(4);
    EXPECT_EQ(Cell(0, 4), "   10,00 MB");
    EXPECT_EQ(Cell(299, 4), "3.000,00 MB");
    emit header->sectionClicked(4);
    EXPECT_EQ(Cell(0, 4), "3.000,00 MB");
    std::set<QString> selected;
    for (int row : Page->SelectedSearchResultRows())
        selected.insert(SearchResults[size_t(row)].Cid);
    EXPECT_EQ(selected, (std::set<QString>{a, b}));
    // "Anzahl" keeps the order.
    const QString first = Cell(0, 6);
    // Column 3 is empty in these rows, so sorting by it keeps the current order.
    emit header->sectionClicked(3);
    EXPECT_EQ(Cell(0, 6), first);
}

TEST_F(IndexSearchPage, PopupRulesAndTheCacheOnlyOption)
{
    Search300();
    Page->ClearSearchResultSelection();
    Page->pmNZBPopup();
    // With nothing selected, the actions that need a row are disabled, while showing the list and
    // loading a result stay available.
    for (QAction* a : {Ui.AuswahlindasDownloadCenterbertragen1(), Ui.BeschriftunginGooglesuchen1(),
                       Ui.Favoritenspeichern1(), Ui.Suchergebnisspeichern1()})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    for (QAction* a : {Ui.KompletteNewsgrouplisteanzeigen1(), Ui.Suchergebnisladen1()})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    SelectRows({0});
    Page->pmNZBPopup();
    for (QAction* a : Ui.pmNZB()->actions()) {
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
    EXPECT_EQ(Ui.AuswahlindasDownloadCenterbertragen1()->text(),
              "Auswahl in die Transferliste übertragen");

    // A double click on the radio button toggles the cache-only mode, and its caption gains "(E)".
    QTest::mouseDClick(Ui.rdbPostgreDateien(), Qt::LeftButton);
    EXPECT_TRUE(Session.CacheOnlyFlag);
    const QString subject = SearchResults[0].Subject;
    EXPECT_EQ(Ui.rdbPostgreDateien()->text(), "alle Dateien (E)");
    // The hit's NZB file stays in the cache folder under its subject.
    Ui.AuswahlindasDownloadCenterbertragen1()->trigger();
    WaitIdle();
    EXPECT_EQ(QDir(::Settings.Cache).entryList(QDir::Files),
              QStringList{QString(subject).remove('"') + ".nzb"});
    EXPECT_EQ(List.Count(), 0);
    // The bar is back at 0 of its usual range, not left busy (a range of 0 to 0).
    EXPECT_EQ(Ui.prbPostgreFortschritt()->minimum(), 0);
    EXPECT_EQ(Ui.prbPostgreFortschritt()->maximum(), ProgressNormalMaximum);
    EXPECT_EQ(Ui.prbPostgreFortschritt()->value(), 0);
    QTest::mouseDClick(Ui.rdbPostgreDateien(), Qt::LeftButton);
    EXPECT_FALSE(Session.CacheOnlyFlag);
    EXPECT_EQ(Ui.rdbPostgreDateien()->text(), "alle Dateien");
    // A double-clicked hit goes into the transfer list.
    Ui.lstPostgreDatenausgabe()->setCurrentIndex(Ui.Results()->index(1, 0));
    Page->lstPostgreDatenausgabeDblClick();
    WaitIdle();
    // With cache-only off again, the double-clicked hit leaves two entries in the transfer list.
    EXPECT_EQ(List.Count(), 2);
}

TEST_F(IndexSearchPage, FindInTheTitleColumn)
{
    Search300();
    std::vector<int> matches;
    for (int k = 0; k < Rows(); ++k)
        if (SearchResults[size_t(k)].Subject.contains("file29", Qt::CaseInsensitive))
            matches.push_back(k);
    // The find ignores case, so the expected rows are gathered case-insensitively and all 11 must
    // be reached.
    ASSERT_EQ(matches.size(), 11u);
    Ui.txtInterneSuchmaschineSuchen()->setText("FILE29");
    Ui.cmdInterneSuchmaschineSuchen()->click();
    // After the first hit the button reads "Weiter". F3 in the list and Enter in the field both
    // move to the next match.
    EXPECT_EQ(Ui.cmdInterneSuchmaschineSuchen()->text(), "Weiter");
    EXPECT_EQ(Page->CurrentSearchResultRow(), matches[0]);
    QTest::keyClick(Ui.lstPostgreDatenausgabe(), Qt::Key_F3);
    EXPECT_EQ(Page->CurrentSearchResultRow(), matches[1]);
    for (size_t k = 2; k < matches.size(); ++k)
        QTest::keyClick(Ui.txtInterneSuchmaschineSuchen(), Qt::Key_Return);
    EXPECT_EQ(Page->CurrentSearchResultRow(), matches.back());
    EXPECT_TRUE(Infos.isEmpty());
    // One step past the last match shows one information box, resets the position to 0 and turns
    // the caption back to "Suchen". The next click then starts again at the first match.
    QTest::keyClick(Ui.txtInterneSuchmaschineSuchen(), Qt::Key_Return);
    EXPECT_EQ(Ui.cmdInterneSuchmaschineSuchen()->text(), "Suchen");
    EXPECT_EQ(Infos.size(), 1);
    EXPECT_EQ(Session.ResultFindPosition, 0);
    Ui.cmdInterneSuchmaschineSuchen()->click();
    EXPECT_EQ(Page->CurrentSearchResultRow(), matches[0]);
    // Editing the find text also resets the position and the caption.
    Ui.txtInterneSuchmaschineSuchen()->setText("FILE2");
    EXPECT_EQ(Ui.cmdInterneSuchmaschineSuchen()->text(), "Suchen");
    EXPECT_EQ(Session.ResultFindPosition, 0);
}

TEST_F(IndexSearchPage, FavouritesFromRowsAndTheirDeletion)
{
    const QString file = Program.filePath("Daten/SucheFav.txt");
    // The box starts with "x.y". After saving, it holds the three groups read back from the file,
    // so "x.y" is gone.
    Ui.txtIntSuchmaschineNewsgroup()->addItems({"x.y"});
    Ui.txtIntSuchmaschineNewsgroup()->setCurrentIndex(-1);
    Ui.txtIntSuchmaschineSuchbegriff()->setText("Triple");
    Ui.cmdSucheStart()->click();
    WaitIdle();
    SelectRows({0});
    Ui.Favoritenspeichern1()->trigger();
    WaitIdle();
    // The favourites file takes the selected row's groups, one per line, each followed by ";" and
    // CRLF.
    EXPECT_EQ(testfiles::ReadBytes(file),
              "alt.binaries.multimedia;\r\nde.alt.dateien;\r\nalt.binaries.test;\r\n");
    EXPECT_EQ(Ui.txtIntSuchmaschineNewsgroup()->count(), 3);
    EXPECT_EQ(Ui.txtIntSuchmaschineNewsgroup()->currentIndex(), -1);
    EXPECT_EQ(Host.Informations.last(), "Favoriten wurden gespeichert !");

    Ui.cmdSucheFavoritLoeschen()->click();

    WaitIdle();
    // With no favourite chosen, delete asks nothing.
    EXPECT_TRUE(Host.Questions.isEmpty());
    Ui.txtIntSuchmaschineNewsgroup()->setCurrentIndex(1);
    EXPECT_EQ(Session.SelectedSearchFavorite, 1);
    Ui.cmdSucheFavoritLoeschen()->click();
    WaitIdle();
    EXPECT_EQ(Host.Questions.size(), 1);
    // After the one question, the chosen entry at index 1 is removed from the file and the box,
    // and the box is left with no current entry.
    EXPECT_EQ(testfiles::ReadBytes(file), "alt.binaries.multimedia;\r\nalt.binaries.test;\r\n");
    EXPECT_EQ(Ui.txtIntSuchmaschineNewsgroup()->count(), 2);
    EXPECT_EQ(Ui.txtIntSuchmaschineNewsgroup()->currentIndex(), -1);
    EXPECT_EQ(Ui.txtIntSuchmaschineNewsgroup()->currentText(), "");
}

// Long favourite names in the box from the start leave the search field its width: the box
// does not grow to its longest entry, and the field takes what the row leaves.
TEST_F(IndexSearchPage, TheSearchFieldKeepsTheWidthTheRowLeaves)
{
    const QString text = QStringLiteral("Urlaub 2026 Doku part01");
    // Each call fills a fresh tab and gives it the same size. processEvents lets the layout run
    // before the field's width is read.
    auto fieldWidth = [&](TSearchTab& tab, const QStringList& favourites) {
        tab.IndexPage().SetNewsgroupEntries(favourites);
        IndexUi(tab.IndexPage()).txtIntSuchmaschineSuchbegriff()->setText(text);
        tab.resize(1043, 700);
        tab.show();
        SearchUi(tab).sPageControl2()->setCurrentWidget(&tab.IndexPage());
        QCoreApplication::processEvents();
        return IndexUi(tab.IndexPage()).txtIntSuchmaschineSuchbegriff()->width();
    };
    Tab.hide();
    TSearchTab plain, named;
    const int alone = fieldWidth(plain, {});
    const int withNames =
        fieldWidth(named, {QStringLiteral("alt.binaries.eine.sehr.lange.gruppe.mit.vielen.teilen."
                                          "im.namen.und.noch.mehr.teilen.dazu"),
                           QStringLiteral("de.alt.dateien")});
    // Two tabs built the same way except for their entries must give the search field the same
    // width.
    EXPECT_EQ(withNames, alone);
    const QLineEdit* field = IndexUi(named.IndexPage()).txtIntSuchmaschineSuchbegriff();
    EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(text))
        << field->width() << " px beside a box of "
        << IndexUi(named.IndexPage()).txtIntSuchmaschineNewsgroup()->width() << " px";
    // The box stays at 220 px or less, however long its entries are.
    EXPECT_LE(IndexUi(named.IndexPage()).txtIntSuchmaschineNewsgroup()->width(), 220);
}

// "Suchergebnis speichern" and "Suchergebnis laden" on the page's menu: the rows go through the
// search-result file and come back into the list with their count in the title.
TEST_F(IndexSearchPage, SearchResultFileThroughTheMenu)
{
    // This term yields exactly two rows, so the saved and reloaded lists can be compared row by
    // row.
    Ui.txtIntSuchmaschineSuchbegriff()->setText("Triple|file1\\.rar");
    Ui.txtIntSuchmaschineAlter()->setCurrentIndex(0);
    Ui.cmdSucheStart()->click();
    WaitIdle();
    ASSERT_EQ(Rows(), 2);
    const QString path = Program.filePath("treffer.mrk");
    // The recording save dialog answers with this path, so no real dialog opens.
    Dialogs.SaveAnswers.push_back(path);
    SelectRows({0});
    Page->pmNZBPopup();
    ASSERT_TRUE(Ui.Suchergebnisspeichern1()->isEnabled());
    Ui.Suchergebnisspeichern1()->trigger();
    WaitIdle();
    ASSERT_TRUE(QFile::exists(path));
    // A copy is kept because showing the newsgroup list replaces the rows in SearchResults.
    const TMyArrayOne saved = SearchResults;
    Ui.cmdSucheGoogle()->click();
    WaitIdle();
    EXPECT_EQ(Rows(), 5);
    Dialogs.OpenAnswers.push_back({path});
    Ui.Suchergebnisladen1()->trigger();
    WaitIdle();
    ASSERT_EQ(Rows(), 2);
    // Loading the file restores the rows and sets the title header to their count.
    EXPECT_EQ(Ui.Results()->headerData(6, Qt::Horizontal).toString(), "2 Titel");
    EXPECT_EQ(SearchResults[1].Subject, saved[1].Subject);
    EXPECT_EQ(SearchResults[1].Cid, saved[1].Cid);
    EXPECT_EQ(Cell(1, 6), saved[1].Subject);
}
