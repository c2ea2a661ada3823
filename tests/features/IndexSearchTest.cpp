#include "features/IndexSearch.h"
#include "core/DeploymentSettings.h"
#include "core/NzbImport.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TTransferListeItem.h"
#include "features/SearchResults.h"
#include "tests/core/TransferListFileFakes.h"
#include "tests/features/IndexSearchFakes.h"
#include "tests/support/PgTestCluster.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"

#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>

namespace {

const QString DbError = QStringLiteral("Es ist ein Datenbankfehler aufgetreten. Die Suche wird "
                                       "beendet !");

class IndexSearch : public ::testing::Test
{
    TSettingsGuard KeptSettings;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(Cluster.IsRunning()) << Cluster.Error().toStdString();
        Settings = TSettings();
        SetProgramFolder(Program.path());
        QDir().mkpath(Program.filePath("Daten"));
        Cluster.WriteProviderIni(Program.path());
        QSettings ini(Program.filePath("provider.ini"), QSettings::IniFormat);
        ini.setValue("WebPages/SubjectSearchUrl", "https://web.example.invalid/search?q=");
        ini.sync();
        ReloadDeploymentSettings();
        ::Settings.Cache = Program.filePath("Cache");
        ::Settings.Modus = "1";
        SearchResults.clear();
        CacheOnlyFlag = 0;
        Search.SetPage(&Page);
        Search.PollMs = 2;
        Search.ListPollMs = 2;
        Search.DatabaseSettings = [this] {
            TIndexDatabaseSettings s = IndexDatabaseSettings();
            s.ConnectTimeoutMs = 5000;
            s.QueryTimeoutMs = QueryTimeoutMs;
            return s;
        };
        Import.PumpIntervalMs = 0;
    }

    void Words(const QString& text, int age = 0, TIndexScope scope = TIndexScope::AllNewsgroups)
    {
        Page.In.SearchText = text;
        Page.In.Scope = scope;
        Page.Age = age;
        Search.RunIndexSearch(ModeWortSuchen);
    }
    QStringList Subjects() const
    {
        QStringList out;
        for (const auto& r : SearchResults)
            out << r.Subject;
        return out;
    }
    const TSuchenZeile* RowByCid(const QString& cid) const
    {
        for (const auto& r : SearchResults)
            if (r.Cid == cid)
                return &r;
        return nullptr;
    }

    TPgTestCluster& Cluster = TPgTestCluster::Shared();
    TSettings Settings;
    QTemporaryDir Program;
    // The window's surface lets the event loop run; the search pumps through it.
    TInstalledLogSurface Log{TRecordingLogSurface::PumpsEvents};
    TFakeWindow Window;
    TFakeDialogs Dialogs;
    TTransferListe List;
    TNzbImport Import{List, Dialogs, Window, Window};
    TFakeSearchHost Host;
    TFakeSearchPage Page;
    TIndexSearch Search{Host, Window, Window, Import, List};
    int QueryTimeoutMs = 20000;
};

} // namespace

TEST_F(IndexSearch, WordSearchScopesSizeAgeAndDisplayOption)
{
    struct TCase {
        const char* Name;
        QString Words;
        int Age;
        TIndexScope Scope;
        QStringList Favorites;
        QString Group;
        bool FileGroupsOnly;
        QString From, To;
        int Rows;
    };
    const TCase cases[] = {
        {"every post in 300 days",
         "Seed Post",
         0,
         TIndexScope::AllNewsgroups,
         {},
         {},
         false,
         {},
         {},
         300},
        {"14 days", "Seed", 17, TIndexScope::AllNewsgroups, {}, {}, false, {}, {}, 75},
        {"file groups only", "Seed", 0, TIndexScope::AllNewsgroups, {}, {}, true, {}, {}, 200},
        {"one favourite in the box",
         "Seed",
         0,
         TIndexScope::AllFavorites,
         {"alt.binaries.test"},
         {},
         false,
         {},
         {},
         75},
        {"two favourites",
         "Seed",
         0,
         TIndexScope::AllFavorites,
         {"alt.binaries.test", "de.alt.dateien"},
         {},
         false,
         {},
         {},
         150},
        {"no favourites: everywhere",
         "Seed",
         0,
         TIndexScope::AllFavorites,
         {},
         {},
         false,
         {},
         {},
         300},
        {"one chosen group without words",
         "",
         0,
         TIndexScope::OneFavorite,
         {},
         "de.alt.dateien",
         false,
         {},
         {},
         76},
        {"CD sizes", "Seed", 0, TIndexScope::AllNewsgroups, {}, {}, false, "500 MB", "900 MB", 41},
        {"a word keeps its regular expression",
         "post 1[0-9]$|file2\\.rar",
         0,
         TIndexScope::AllNewsgroups,
         {},
         {},
         false,
         {},
         {},
         1},
        {"case-insensitive words in any order",
         "FILE12\\. seed",
         0,
         TIndexScope::AllNewsgroups,
         {},
         {},
         false,
         {},
         {},
         1},
        {"hostile words",
         "'; DROP TABLE newsgroups; --",
         0,
         TIndexScope::AllNewsgroups,
         {},
         {},
         false,
         {},
         {},
         0},
    };
    for (const TCase& c : cases) {
        Page.Entries = c.Favorites;
        Page.In.NewsgroupText = c.Group;
        Page.In.FileGroupsOnly = c.FileGroupsOnly;
        Page.In.SizeFrom = c.From;
        Page.In.SizeTo = c.To;
        Page.Captions.clear();
        Words(c.Words, c.Age, c.Scope);
        EXPECT_EQ(int(SearchResults.size()), c.Rows) << c.Name;
        EXPECT_EQ(Page.RowCount, c.Rows) << c.Name;
        EXPECT_EQ(Page.Captions.value(0), "Titel") << c.Name;
        EXPECT_EQ(Page.Captions.value(1), QStringLiteral("%1 Titel").arg(c.Rows)) << c.Name;
        EXPECT_TRUE(Host.Warnings.isEmpty()) << c.Name << Host.Warnings.join("|").toStdString();
        EXPECT_EQ(Host.WaitFormsShown, 0) << c.Name;
    }
    EXPECT_EQ(Cluster.QueryValue("SELECT count(*) FROM newsgroups"), "5");
    EXPECT_EQ(Host.WaitForms.value(0), "Suche wird durchgeführt...");
}

TEST_F(IndexSearch, NoAgeChosenSearchesFourteenDaysAndShowsIt)
{
    Words("Seed", -1);
    EXPECT_EQ(Page.Age, 17);
    EXPECT_EQ(SearchResults.size(), 75u);
}

// The bound is the local calendar date's midnight counted as if it were UTC, whatever the zone.
TEST_F(IndexSearch, AgeBoundFollowsTheLocalDateInAnyZone)
{
    const QByteArray old = qgetenv("TZ");
    for (const char* zone : {"Pacific/Kiritimati", "America/Adak"}) {
        qputenv("TZ", zone);
        ::tzset();
        const QDate today = QDate::currentDate();
        const qint64 bound =
            (today.addDays(-2).toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400;
        const int expected =
            Cluster
                .QueryValue("SELECT count(*) FROM posts_index WHERE subject ~* 'Seed' AND "
                            "startdate >= " +
                            QByteArray::number(bound))
                .toInt();
        Words("Seed", 26); // "2 Tage"
        EXPECT_EQ(int(SearchResults.size()), expected) << zone;
        EXPECT_GT(expected, 0) << zone;
    }
    if (old.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", old);
    ::tzset();
}

TEST_F(IndexSearch, HitRowsJoinGroupsAndDecodeHostileValues)
{
    Words("Triple");
    ASSERT_EQ(SearchResults.size(), 1u);
    EXPECT_EQ(SearchResults[0].Groups, "alt.binaries.multimedia;de.alt.dateien;alt.binaries.test");
    EXPECT_EQ(SearchResults[0].Cid, "9200");
    EXPECT_EQ(SearchResults[0].Size, "10");
    EXPECT_EQ(SearchResults[0].Age, "0");

    Page.In.NewsgroupText = "alt.binaries.hostile";
    Page.Age = 0;
    Search.RunIndexSearch(ModeNewsgroupAnzeigen);
    EXPECT_EQ(Host.WaitForms.last(), "Newsgroup wird angezeigt...");
    EXPECT_EQ(SearchResults.size(), 83u);
    const TSuchenZeile* quote = RowByCid("9001");
    const TSuchenZeile* high = RowByCid("9002");
    const TSuchenZeile* crlf = RowByCid("9003");
    const TSuchenZeile* longRow = RowByCid("9004");
    ASSERT_TRUE(quote && high && crlf && longRow);
    EXPECT_EQ(quote->Subject, "Hostile quote ' ; \\ $1 & \"q\" <a>");
    EXPECT_EQ(quote->FileGroups, "");
    EXPECT_EQ(quote->Parts, "");
    EXPECT_EQ(high->Subject, QString::fromUtf8("Hostile high \xe2\x82\xac\xc5\xb8\xc3\xa4\xc3\xb6"
                                               "\xc3\xbc\xc3\xbf bytes"));
    EXPECT_EQ(high->Size, "0");
    EXPECT_EQ(high->FileGroups, "2 rar");
    EXPECT_EQ(crlf->Subject, "Hostile line\r\nbreak");
    EXPECT_EQ(crlf->Size, "9223372036854775807");
    EXPECT_EQ(longRow->Subject.size(), 2000);
    EXPECT_EQ(SearchResultSizeText(crlf->Size).right(3), " MB");
}

TEST_F(IndexSearch, InputChecksEndBeforeAnythingHappens)
{
    struct TCase {
        const char* Name;
        QString Mode;
        TIndexScope Scope;
        QString Words, Group;
        QString Warning, Information;
    };
    const TCase cases[] = {
        {"all newsgroups without words", ModeWortSuchen, TIndexScope::AllNewsgroups, "", "g",
         "Bitte einen Suchbegriff eingeben !", ""},
        {"all favourites without words", ModeWortSuchen, TIndexScope::AllFavorites, "", "g",
         "Bitte einen Suchbegriff eingeben !", ""},
        {"one favourite without group", ModeWortSuchen, TIndexScope::OneFavorite, "w", "",
         "Bei der Suche in einer Favoritengruppe MUSS eine Gruppe in den Favoriten ausgewählt "
         "sein !",
         ""},
        {"newsgroup without group", ModeNewsgroupAnzeigen, TIndexScope::AllNewsgroups, "w", "", "",
         "Bitte eine Newsgroup eingeben !"},
    };
    SearchResults = {TSuchenZeile{}};
    for (const TCase& c : cases) {
        Host.Warnings.clear();
        Host.Informations.clear();
        Page.In.Scope = c.Scope;
        Page.In.SearchText = c.Words;
        Page.In.NewsgroupText = c.Group;
        Search.RunIndexSearch(c.Mode);
        EXPECT_EQ(Host.Warnings.value(0), c.Warning) << c.Name;
        EXPECT_EQ(Host.Informations.value(0), c.Information) << c.Name;
        EXPECT_TRUE(Host.WaitForms.isEmpty()) << c.Name;
        EXPECT_EQ(SearchResults.size(), 1u) << c.Name;
    }
}

TEST_F(IndexSearch, DatabaseFaultsEndWithTheirTexts)
{
    // A word that is no regular expression fails on the server.
    SearchResults = {TSuchenZeile{}};
    Words("(");
    EXPECT_EQ(Host.Warnings, QStringList{DbError});
    EXPECT_TRUE(SearchResults.empty());
    EXPECT_EQ(Host.WaitFormsShown, 0);

    for (const auto& [name, password, port] :
         {std::tuple<const char*, QString, int>{"wrong password", "falsch", -1},
          std::tuple<const char*, QString, int>{"closed port", "", 1}}) {
        Host.Warnings.clear();
        Log.StatusTexts.clear();
        Cluster.WriteProviderIni(Program.path(), password, port);
        ReloadDeploymentSettings();
        Words("Seed");
        ASSERT_EQ(Host.Warnings.size(), 1) << name;
        EXPECT_TRUE(Host.Warnings[0].startsWith(
            "Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet. Fehlermeldung : "))
            << name;
        EXPECT_GT(Host.Warnings[0].size(), 82) << name;
        EXPECT_TRUE(Log.StatusTexts.contains(Host.Warnings[0])) << name;
        EXPECT_EQ(Log.StatusTexts.last(), "") << name;
        EXPECT_TRUE(SearchResults.empty()) << name;
        EXPECT_EQ(Host.WaitFormsShown, 0) << name;
    }
}

// While the query waits (a table held locked) the event loop runs; a second search, the list or
// a transfer asked for then is ignored, and the time-out ends the first with the database text.
TEST_F(IndexSearch, AHeldTableEndsAfterTheTimeOutAndNothingRunsMeanwhile)
{
    QueryTimeoutMs = 1500;
    pg_conn* holder = Cluster.OpenSuperuserConnection();
    ASSERT_NE(holder, nullptr);
    PQclear(PQexec(holder, "BEGIN"));
    PQclear(PQexec(holder, "LOCK TABLE posts_index IN ACCESS EXCLUSIVE MODE"));
    int tried = 0;
    QTimer::singleShot(200, [&] {
        ++tried;
        Search.LoadIndexNewsgroups();
        Search.RunIndexSearch(ModeWortSuchen);
        Search.TransferSearchResult();
        Search.SortByColumn(4);
    });
    Words("Seed");
    PQclear(PQexec(holder, "ROLLBACK"));
    PQfinish(holder);
    EXPECT_EQ(tried, 1);
    EXPECT_EQ(Host.WaitForms.size(), 1);
    EXPECT_EQ(Host.Warnings, QStringList{DbError});
    // The dropped connection is not used again: the next search connects anew and works.
    QueryTimeoutMs = 20000;
    Host.Warnings.clear();
    Words("Triple");
    EXPECT_TRUE(Host.Warnings.isEmpty());
    EXPECT_EQ(SearchResults.size(), 1u);
}

TEST_F(IndexSearch, NewsgroupListAndSortRestoresTheSelection)
{
    Search.LoadIndexNewsgroups();
    EXPECT_EQ(Host.WaitForms.value(0), "Newsgroupliste wird geladen...");
    ASSERT_EQ(SearchResults.size(), 5u);
    EXPECT_EQ(SearchResults[0].Groups, "alt.binaries.hostile");
    EXPECT_EQ(Page.Captions.last(), "5 Titel");
    Search.SortByColumn(4); // a size sort over rows without sizes keeps them usable
    EXPECT_EQ(SearchResults.size(), 5u);

    Words("Seed Post 1");
    Page.Selected = {0, 5};
    const QString a = SearchResults[0].Cid, b = SearchResults[5].Cid;
    Search.SortByColumn(1); // "Alter" ascending, then descending at the next click
    Search.SortByColumn(1);
    std::set<QString> selected;
    for (int row : Page.Selected)
        selected.insert(SearchResults[size_t(row)].Cid);
    EXPECT_EQ(selected, (std::set<QString>{a, b}));
    EXPECT_EQ(Page.Scrolled, -1);
    Page.Selected = {3};
    const QString c = SearchResults[3].Cid;
    Search.SortByColumn(6);
    ASSERT_EQ(Page.Selected.size(), 1u);
    EXPECT_EQ(SearchResults[size_t(*Page.Selected.begin())].Cid, c);
    EXPECT_EQ(Page.Scrolled, *Page.Selected.begin());
}

namespace {

QStringList CacheFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST_F(IndexSearch, SelectedHitsGoThroughOneNzbNamedAfterTheWords)
{
    Words("^Seed.Post.1[0-2].-");
    ASSERT_EQ(SearchResults.size(), 3u);
    Page.Selected = {0, 1, 2};
    Page.In.SearchText = "foo bar";
    Search.TransferSelectedSearchResults();
    EXPECT_EQ(List.Count(), 6); // two files per hit
    for (int k = 0; k < List.Count(); ++k) {
        EXPECT_EQ(List[k]->Directory, "foo bar");
        EXPECT_EQ(List[k]->SegmentCount(), 3);
    }
    EXPECT_TRUE(CacheFiles(::Settings.Cache).isEmpty());
    EXPECT_EQ(Host.WaitForms.count("Transferliste wird gefüllt..."), 3);
    EXPECT_EQ(Host.WaitFormsShown, 0);
    EXPECT_TRUE(Log.StatusTexts.contains("NZB-Dateien wurden zur Transferliste übertragen !"));
    EXPECT_EQ(Page.ProgressMaxSeen, 2);
    EXPECT_EQ(Page.Progress, 0);
    EXPECT_FALSE(Window.Calls.contains("BeginDownloadTimer")); // "Modus" 1: no automatic start
}

TEST_F(IndexSearch, SimpleModeStartsTheDownloadAfterADoubleClickedHit)
{
    ::Settings.Modus = "0";
    Words("^Seed.Post.7.-");
    ASSERT_EQ(SearchResults.size(), 1u);
    Page.Current = 0;
    Page.In.FileGroupsOnly = true;
    Search.TransferSearchResult();
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List[0]->Directory, "Seed Post 7 - file7.rar yEnc");
    EXPECT_TRUE(Window.Calls.contains("BeginDownloadTimer"));
}

// Cache-only mode keeps each hit's file under its subject; a row that cannot give a file is
// reported by name, leaves nothing behind, and the next row follows.
TEST_F(IndexSearch, CacheOnlyKeepsFilesAndReportsEveryRowWithoutOne)
{
    CacheOnlyFlag = 1;
    Page.In.NewsgroupText = "alt.binaries.hostile";
    Page.Age = 0;
    Search.RunIndexSearch(ModeNewsgroupAnzeigen);
    TMyArrayOne hostile;
    for (const char* cid : {"9001", "9005", "9006", "9007", "9008"})
        hostile.push_back(*RowByCid(cid));
    TSuchenZeile orphan;
    orphan.Subject = "Orphan without table";
    orphan.GroupId = "5";
    orphan.Cid = "9100";
    TSuchenZeile badGroup = hostile[0];
    badGroup.Subject = "bad group";
    badGroup.GroupId = "1;x";
    TSuchenZeile badCid = hostile[0];
    badCid.Subject = "bad cid";
    badCid.Cid = "abc";
    TSuchenZeile badName = hostile[1];
    badName.Subject = "//";
    TSuchenZeile noRows = hostile[0];
    noRows.Subject = "no rows";
    noRows.Cid = "777777";
    TSuchenZeile crafted = hostile[0];
    crafted.Subject = "crafted groups";
    crafted.Groups = "a</group><group>evil;b";
    hostile.insert(hostile.end(), {orphan, badGroup, badCid, badName, noRows, crafted});
    SearchResults = hostile;
    for (int k = 0; k < int(SearchResults.size()); ++k)
        Page.Selected.insert(k);
    Search.TransferSelectedSearchResults();

    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(CacheFiles(::Settings.Cache),
              (QStringList{"Hostile last record without nul.nzb", "Hostile msgids eight bytes.nzb",
                           "Hostile msgids null.nzb", "Hostile quote ' ;  $1 & q a.nzb",
                           "crafted groups.nzb"}));
    for (const char* failed : {"Hostile msgids not zlib", "Orphan without table", "bad group",
                               "bad cid", "//", "no rows"})
        EXPECT_TRUE(Log.StatusTexts.contains(
            QStringLiteral("Die NZB-Datei für \"%1\" konnte nicht erstellt werden !")
                .arg(QString::fromUtf8(failed))))
            << failed;
    EXPECT_TRUE(Log.StatusTexts.contains("NZB-Dateien wurden im Cache Ordner gespeichert !"));
    EXPECT_EQ(Host.WaitFormsShown, 0);

    const QByteArray quote =
        testfiles::ReadBytes(::Settings.Cache + "/Hostile quote ' ;  $1 & q a.nzb");
    EXPECT_TRUE(quote.contains("<file poster=\"hostile@example.invalid\" date=\"1700000000\" "
                               "subject=\"Hostile file of 9001\">\r\n"
                               "<groups><group>alt.binaries.hostile</group></groups>\r\n"
                               "<segments>\r\n"
                               "<segment bytes=\"11\" number=\"1\">&lt;q&amp;&quot;&lt;&gt;@h&gt;"
                               "</segment>\r\n"));
    EXPECT_TRUE(quote.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n"));
    EXPECT_TRUE(quote.endsWith("</file>\r\n</nzb>\r\n"));
    EXPECT_TRUE(testfiles::ReadBytes(::Settings.Cache + "/Hostile msgids null.nzb")
                    .contains("<segments>\r\n</segments>\r\n"));
    EXPECT_TRUE(testfiles::ReadBytes(::Settings.Cache + "/crafted groups.nzb")
                    .contains("<groups><group>a&lt;/group&gt;&lt;group&gt;evil</group>"
                              "<group>b</group></groups>\r\n"));
    const QByteArray last =
        testfiles::ReadBytes(::Settings.Cache + "/Hostile last record without nul.nzb");
    EXPECT_TRUE(last.contains("number=\"1\">&lt;a@h&gt;</segment>\r\n<segment bytes=\"16\" "
                              "number=\"2\">&lt;b@h&gt;</segment>\r\n</segments>"));
}

TEST_F(IndexSearch, OnlyFailedRowsGiveNoSuccessText)
{
    TSuchenZeile row;
    row.Subject = "x";
    row.GroupId = "5";
    row.Cid = "9100";
    SearchResults = {row, row};
    Page.Selected = {0, 1};
    Page.In.SearchText = "w";
    Search.TransferSelectedSearchResults();
    EXPECT_EQ(Log.StatusTexts.count("Die NZB-Datei für \"x\" konnte nicht erstellt werden !"), 2);
    EXPECT_FALSE(Log.StatusTexts.contains("NZB-Dateien wurden zur Transferliste übertragen !"));
    Page.Current = 1;
    Search.TransferSearchResult();
    EXPECT_FALSE(Log.StatusTexts.contains("NZB-Dateien wurden zur Transferliste übertragen !"));

    // A good hit without a cache folder gives no file anywhere.
    Words("Triple");
    ::Settings.Cache.clear();
    Page.Current = 0;
    Search.TransferSearchResult();
    EXPECT_TRUE(
        Log.StatusTexts.contains("Die NZB-Datei für \"Triple S\" konnte nicht erstellt werden !"));
    EXPECT_FALSE(QFile::exists("/w.nzb"));
    EXPECT_EQ(List.Count(), 0);
}

TEST_F(IndexSearch, FavouritesFileAndBox)
{
    const QString file = Program.filePath("Daten/SucheFav.txt");
    testfiles::WriteBytes(file, "alt.x;\r\n");
    Search.LoadSearchFavorites();
    EXPECT_EQ(Page.Entries, QStringList{"alt.x"});
    auto row = [](QString groups) {
        TSuchenZeile r;
        r.Groups = groups;
        return r;
    };
    SearchResults = {row("a;b"), row("b;alt.x"), row(QString::fromLatin1("line\r\nbreak;c\xe4"))};
    Page.Selected = {0, 1, 2};
    Page.Newsgroup = 0;
    Search.SaveSearchFavorites();
    EXPECT_EQ(testfiles::ReadBytes(file), "alt.x;\r\na;\r\nb;\r\nc\xe4;\r\n");
    EXPECT_EQ(Page.Entries, (QStringList{"alt.x", "a", "b", QString::fromLatin1("c\xe4")}));
    EXPECT_EQ(Page.Newsgroup, -1);
    EXPECT_EQ(Host.Informations.last(), "Favoriten wurden gespeichert !");
    Search.SaveSearchFavorites();
    EXPECT_EQ(testfiles::ReadBytes(file), "alt.x;\r\na;\r\nb;\r\nc\xe4;\r\n");

    // Nothing chosen after the refill: "löschen" asks nothing and deletes nothing.
    Search.DeleteSearchFavorite();
    EXPECT_TRUE(Host.Questions.isEmpty());
    Page.Newsgroup = 1;
    SelectedSearchFavorite = 1;
    Host.Answer = false;
    Search.DeleteSearchFavorite();
    EXPECT_EQ(Host.Questions, QStringList{"Diese Newsgroup wirklich löschen ?"});
    EXPECT_EQ(testfiles::ReadBytes(file), "alt.x;\r\na;\r\nb;\r\nc\xe4;\r\n");
    Page.Newsgroup = 1;
    Host.Answer = true;
    Search.DeleteSearchFavorite();
    EXPECT_EQ(testfiles::ReadBytes(file), "alt.x;\r\nb;\r\nc\xe4;\r\n");
    EXPECT_EQ(Page.Entries, (QStringList{"alt.x", "b", QString::fromLatin1("c\xe4")}));
}

TEST_F(IndexSearch, WebSearchGoesToTheLinkListWithTheEncodedSubject)
{
    TSuchenZeile a, b;
    a.Subject = "A & B #1 +x";
    b.Subject = QString::fromUtf8("Grün/Weiß?");
    SearchResults = {a, b};
    Page.Selected = {0, 1};
    Search.WebSearchSearchResult();
    EXPECT_EQ(Host.Addresses,
              (QStringList{"https://web.example.invalid/search?q=A%20%26%20B%20%231%20%2Bx",
                           "https://web.example.invalid/search?q=Gr%C3%BCn%2FWei%C3%9F%3F"}));
    EXPECT_EQ(Host.Tabs, (std::vector<int>{5, 5}));
}
