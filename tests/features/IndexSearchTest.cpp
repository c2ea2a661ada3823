/*
 * Runs the index search against a real PostgreSQL test cluster, with the host, page and window
 * faked. It covers word and newsgroup searches, the newsgroup list, sorting, NZB transfer and
 * cache export, favourites and web search. It also covers how database faults, time-outs, refused
 * threads and cancels end an operation. The fixture writes the cluster's provider file into a
 * temporary program folder, reloads deployment settings and gives the search a settings callback
 * whose timeouts and host each test may change. Operations finish from the event loop, so each run
 * is followed by WaitIdle, and results land in SearchResults, which tests also overwrite to stage
 * rows.
 */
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
#include "tests/features/SilentNameServer.h"
#include "tests/support/PgTestCluster.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsGuard.h"
#include "tests/support/TestFiles.h"

#include <libpq-fe.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <thread>

namespace {

// Short failure text for a query that fails while running, as with a bad pattern or a time-out;
// connection failures use a longer text, checked by its prefix below.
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
        // Daten later holds SucheFav.txt. The provider file is written from the cluster first, the
        // web search address is laid on top, and the reload follows both writes.
        SetProgramFolder(Program.path());
        QDir().mkpath(Program.filePath("Daten"));
        Cluster.WriteProviderIni(Program.path());
        testprovider::WriteProviderIni(
            Program.path(),
            {{"WebPages/SubjectSearchUrl", "https://web.example.invalid/search?q="}},
            testprovider::EWrite::OnTop);
        ReloadDeploymentSettings();
        ::Settings.Cache = Program.filePath("Cache");
        ::Settings.Modus = "1";
        Search.SetPage(&Page);
        // Short poll steps keep the tests fast; one test raises them to show that the thread's end
        // call does not wait for a step.
        Search.PollMs = 2;
        Search.ListPollMs = 2;
        // The lambda reads the fixture members when it is called, so a test may change the
        // timeouts or HostName after SetUp; HostName replaces only the host keyword and only when
        // set.
        Search.DatabaseSettings = [this] {
            TIndexDatabaseSettings s = IndexDatabaseSettings();
            s.ConnectTimeoutMs = ConnectTimeoutMs;
            s.QueryTimeoutMs = QueryTimeoutMs;
            for (auto& [name, value] : s.Keywords)
                if (name == "host" && !HostName.empty())
                    value = HostName;
            return s;
        };
        Import.PumpIntervalMs = 0;
    }

    // Age indexes AgeEntries, so the default 0 means "300 Tage"; the wait makes each call finish
    // before the test goes on.
    void Words(const QString& text, int age = 0, TIndexScope scope = TIndexScope::AllNewsgroups)
    {
        Page.In.SearchText = text;
        Page.In.Scope = scope;
        Page.Age = age;
        Search.RunIndexSearch(ModeWortSuchen);
        WaitIdle();
    }
    // The operations end from the event loop: the test waits for the end, bounded.
    void WaitIdle()
    {
        // The search is given at most 60 s; one that never ends fails the test instead of hanging
        // it.
        ASSERT_TRUE(PumpUntil([this] { return !Search.IsBusy(); }, 60000))
            << "the search did not end";
    }
    QStringList Subjects() const
    {
        QStringList out;
        for (const auto& r : SearchResults)
            out << r.Subject;
        return out;
    }
    // Null when no row has that cid.
    const TSuchenZeile* RowByCid(const QString& cid) const
    {
        for (const auto& r : SearchResults)
            if (r.Cid == cid)
                return &r;
        return nullptr;
    }

    // One cluster object serves every test, so a table a test creates is dropped by that same
    // test.
    TPgTestCluster& Cluster = TPgTestCluster::Shared();
    TSettings Settings;
    QTemporaryDir Program;
    // The window's surface lets the event loop run; the search pumps through it.
    TInstalledLogSurface Log{TRecordingLogSurface::PumpsEvents};
    TFakeWindow Window;
    TFakeDialogs Dialogs;
    // Members are built in declaration order, and Import, SearchResults and Search take references
    // to members declared above them, so this order must be kept.
    TTransferListe List;
    TNzbImport Import{List, Dialogs, Window, Window};
    TFakeSearchHost Host;
    TFakeSearchPage Page;
    TIndexSearchSession Session;
    TMyArrayOne& SearchResults = Session.SearchResults;
    TIndexSearch Search{Host, Session, Window, Window, Import, List};
    // The fresh fixture gives each test these defaults; tests lower them to reach time-outs
    // quickly.
    int QueryTimeoutMs = 20000;
    int ConnectTimeoutMs = 5000;
    // In place of the cluster's address when set.
    std::string HostName;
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
    // Row counts come from the cluster's seeded posts. Words are case-insensitive regular
    // expressions matched in any order, and the hostile text matches nothing but must not break
    // the query.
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
    // Page keeps its fields between cases, so every field a case may use is set anew. The captions
    // are cleared so that value(0) and value(1) belong to this search.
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
        // The second caption carries the row count, for example "75 Titel" for the 14-day case.
        EXPECT_EQ(Page.Captions.value(1), QStringLiteral("%1 Titel").arg(c.Rows)) << c.Name;
        EXPECT_TRUE(Host.Warnings.isEmpty()) << c.Name << Host.Warnings.join("|").toStdString();
        EXPECT_EQ(Host.WaitFormsShown, 0) << c.Name;
    }
    // The hostile words ran as values: all five newsgroups rows are still there.
    EXPECT_EQ(Cluster.QueryValue("SELECT count(*) FROM newsgroups"), "5");
    EXPECT_EQ(Host.WaitForms.value(0), "Suche wird durchgeführt...");
}

TEST_F(IndexSearch, NoAgeChosenSearchesFourteenDaysAndShowsIt)
{
    // -1 means no age chosen. The search falls back to index 17, "14 Tage", writes it back to the
    // page and finds the same 75 rows as the 14-day case.
    Words("Seed", -1);
    EXPECT_EQ(Page.Age, 17);
    EXPECT_EQ(SearchResults.size(), 75u);
}

// The bound is the local calendar date's midnight counted as if it were UTC, whatever the zone.
TEST_F(IndexSearch, AgeBoundFollowsTheLocalDateInAnyZone)
{
    const QByteArray old = qgetenv("TZ");
    // Zones on either side of the date line, where the local date differs from the UTC date for
    // many hours of each day.
    for (const char* zone : {"Pacific/Kiritimati", "America/Adak"}) {
        // tzset makes the C library read the new TZ before the local date is taken.
        qputenv("TZ", zone);
        ::tzset();
        const QDate today = QDate::currentDate();
        // The bound the search is expected to use: the local date two days back, in days since
        // 1970-01-01, times 86400.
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
        // A nonzero count keeps the comparison from passing on two empty results.
        EXPECT_GT(expected, 0) << zone;
    }
    // TZ is put back, or removed if it was unset, so later tests see the old zone.
    if (old.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", old);
    ::tzset();
}

TEST_F(IndexSearch, HitRowsJoinGroupsAndDecodeHostileValues)
{
    // A post in three groups gives one row, with the group names joined by ';'.
    Words("Triple");
    ASSERT_EQ(SearchResults.size(), 1u);
    EXPECT_EQ(SearchResults[0].Groups, "alt.binaries.multimedia;de.alt.dateien;alt.binaries.test");
    EXPECT_EQ(SearchResults[0].Cid, "9200");
    EXPECT_EQ(SearchResults[0].Size, "10");
    EXPECT_EQ(SearchResults[0].Age, "0");

    Page.In.NewsgroupText = "alt.binaries.hostile";
    Page.Age = 0;
    // Newsgroup mode lists every post of alt.binaries.hostile, the group seeded with awkward
    // values.
    Search.RunIndexSearch(ModeNewsgroupAnzeigen);
    WaitIdle();
    EXPECT_EQ(Host.WaitForms.last(), "Newsgroup wird angezeigt...");
    EXPECT_EQ(SearchResults.size(), 83u);
    const TSuchenZeile* quote = RowByCid("9001");
    const TSuchenZeile* high = RowByCid("9002");
    const TSuchenZeile* crlf = RowByCid("9003");
    const TSuchenZeile* longRow = RowByCid("9004");
    ASSERT_TRUE(quote && high && crlf && longRow);
    EXPECT_EQ(quote->Subject, "Hostile quote ' ; \\ $1 & \"q\" <a>");
    // Missing values come back as empty texts.
    EXPECT_EQ(quote->FileGroups, "");
    EXPECT_EQ(quote->Parts, "");
    EXPECT_EQ(high->Subject, QString::fromUtf8("Hostile high \xe2\x82\xac\xc5\xb8\xc3\xa4\xc3\xb6"
                                               "\xc3\xbc\xc3\xbf bytes"));
    EXPECT_EQ(high->Size, "0");
    EXPECT_EQ(high->FileGroups, "2 rar");
    EXPECT_EQ(crlf->Subject, "Hostile line\r\nbreak");
    // The largest qint64 size is kept as text and still formats with the MB unit.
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
    // One staged row that must survive: a failed check leaves the results untouched.
    SearchResults = {TSuchenZeile{}};
    for (const TCase& c : cases) {
        Host.Warnings.clear();
        Host.Informations.clear();
        Page.In.Scope = c.Scope;
        Page.In.SearchText = c.Words;
        Page.In.NewsgroupText = c.Group;
        Search.RunIndexSearch(c.Mode);
        WaitIdle();
        EXPECT_EQ(Host.Warnings.value(0), c.Warning) << c.Name;
        EXPECT_EQ(Host.Informations.value(0), c.Information) << c.Name;
        // No wait form at all: the checks end before the wait form would be shown.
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

    // Each entry breaks the connection a different way: a wrong password, or port 1, where the
    // server cannot be reached.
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
        // Longer than the prefix, so the server's own message follows it.
        EXPECT_GT(Host.Warnings[0].size(), 82) << name;
        EXPECT_TRUE(Log.StatusTexts.contains(Host.Warnings[0])) << name;
        // The warning also goes to the status line, which is emptied again at the end.
        EXPECT_EQ(Log.StatusTexts.last(), "") << name;
        EXPECT_TRUE(SearchResults.empty()) << name;
        EXPECT_EQ(Host.WaitFormsShown, 0) << name;
    }
}

// While the query waits (a table held locked) the event loop runs; a second search, the list or
// a transfer asked for then is ignored, and the time-out ends the first with the database text.
TEST_F(IndexSearch, AHeldTableEndsAfterTheTimeOutAndNothingRunsMeanwhile)
{
    // A short time-out, so the held lock ends the search in about 1.5 s instead of 20.
    QueryTimeoutMs = 1500;
    pg_conn* holder = Cluster.HoldTableLocked("posts_index");
    ASSERT_NE(holder, nullptr);
    int tried = 0;
    // Fires while the first query waits on the lock. Every call here must be ignored, which the
    // single wait form and the single warning show.
    QTimer::singleShot(200, [&] {
        ++tried;
        Search.LoadIndexNewsgroups();
        Search.RunIndexSearch(ModeWortSuchen);
        Search.TransferSearchResult();
        Search.SortByColumn(4);
    });
    Words("Seed");
    // Ending the holder's transaction releases the lock before the next search.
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

// The system refuses the query thread: each operation ends the way a failed query ends it, with
// its text and without its wait form, nothing waits for a thread that never ran, and the next
// operation runs.
TEST_F(IndexSearch, ARefusedQueryThreadFailsTheOperationAndTheNextOneRuns)
{
    // A pattern that matches exactly one seeded post, kept as the hit for the transfer case.
    Words("^Seed.Post.7.-");
    ASSERT_EQ(SearchResults.size(), 1u);
    const TSuchenZeile hit = SearchResults[0];
    const QString hitFailed =
        QStringLiteral("Die NZB-Datei für \"%1\" konnte nicht erstellt werden !").arg(hit.Subject);
    struct TCase {
        const char* Name;
        std::function<void()> Run;
        QStringList Warnings;
        QString Status; // among the status texts
    };
    const TCase cases[] = {
        {"word search", [&] { Words("Seed"); }, {DbError}, {}},
        {"newsgroup",
         [&] {
             Page.In.NewsgroupText = "alt.binaries.test";
             Search.RunIndexSearch(ModeNewsgroupAnzeigen);
             WaitIdle();
         },
         {DbError},
         {}},
        {"newsgroup list", [&] { Search.LoadIndexNewsgroups(); }, {DbError}, {}},
        {"double-clicked hit",
         [&] {
             SearchResults = {hit};
             Page.Current = 0;
             Search.TransferSearchResult();
             WaitIdle();
         },
         {},
         hitFailed},
    };
    for (const TCase& c : cases) {
        Host.Warnings.clear();
        Log.StatusTexts.clear();
        int refused = 0;
        // The replacement never starts the thread and only counts the call, so the operation must
        // notice this and end by itself.
        Search.StartQueryThread = [&refused](QThread&) { ++refused; };
        QElapsedTimer clock;
        clock.start();
        c.Run();
        WaitIdle();
        // Under 5 s: nothing waited for a thread that never ran.
        EXPECT_LT(clock.elapsed(), 5000) << c.Name;
        EXPECT_EQ(refused, 1) << c.Name;
        EXPECT_EQ(Host.Warnings, c.Warnings) << c.Name;
        if (!c.Status.isEmpty()) {
            EXPECT_TRUE(Log.StatusTexts.contains(c.Status)) << c.Name;
        }
        EXPECT_EQ(Host.WaitFormsShown, 0) << c.Name;
        EXPECT_EQ(List.Count(), 0) << c.Name;
        EXPECT_FALSE(Search.IsBusy()) << c.Name;

        // Threads start again, and a search proves that the failure left nothing stuck.
        Search.StartQueryThread = [](QThread& thread) { thread.start(); };
        Host.Warnings.clear();
        Words("Triple");
        EXPECT_TRUE(Host.Warnings.isEmpty()) << c.Name;
        EXPECT_EQ(SearchResults.size(), 1u) << c.Name;
    }
}

// The query thread's end call ends the wait at once: a poll step far longer than the query
// costs the search nothing.
TEST_F(IndexSearch, TheQueryThreadsEndEndsTheWaitBeforeThePollStep)
{
    // Poll steps of 20 s against a 10 s bound: the end can only be seen in time through the
    // thread's own end call.
    Search.PollMs = 20000;
    Search.ListPollMs = 20000;
    QElapsedTimer clock;
    clock.start();
    Words("Triple");
    Search.LoadIndexNewsgroups();
    WaitIdle();
    EXPECT_LT(clock.elapsed(), 10000);
    // Five rows: the newsgroup list replaced the single word hit.
    EXPECT_EQ(SearchResults.size(), 5u);
    EXPECT_TRUE(Host.Warnings.isEmpty());
}

TEST_F(IndexSearch, NewsgroupListAndSortRestoresTheSelection)
{
    Search.LoadIndexNewsgroups();
    WaitIdle();
    EXPECT_EQ(Host.WaitForms.value(0), "Newsgroupliste wird geladen...");
    ASSERT_EQ(SearchResults.size(), 5u);
    EXPECT_EQ(SearchResults[0].Groups, "alt.binaries.hostile");
    EXPECT_EQ(Page.Captions.last(), "5 Titel");
    Search.SortByColumn(4); // a size sort over rows without sizes keeps them usable
    EXPECT_EQ(SearchResults.size(), 5u);

    Words("Seed Post 1");
    // Rows 0 and 5 are picked and tracked by cid. After two sorts on the same column, the
    // selection must point at the same cids in their new places.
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
    // With two rows chosen nothing was scrolled; a single restored row is scrolled to.
    EXPECT_EQ(Page.Scrolled, *Page.Selected.begin());
}

namespace {

// File names in the folder, hidden ones included, sorted by name so that expected lists compare
// directly.
QStringList CacheFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST_F(IndexSearch, SelectedHitsGoThroughOneNzbNamedAfterTheWords)
{
    // Matches posts 10, 11 and 12; each hit holds two files of three segments.
    Words("^Seed.Post.1[0-2].-");
    ASSERT_EQ(SearchResults.size(), 3u);
    Page.Selected = {0, 1, 2};
    // Changed after the search: the download folder takes the words as they stand at the time of
    // the transfer.
    Page.In.SearchText = "foo bar";
    Search.TransferSelectedSearchResults();
    WaitIdle();
    EXPECT_EQ(List.Count(), 6); // two files per hit
    for (int k = 0; k < List.Count(); ++k) {
        EXPECT_EQ(List[k]->Directory, "foo bar");
        EXPECT_EQ(List[k]->SegmentCount(), 3);
    }
    // When hits go to the transfer list, the cache folder is left empty.
    EXPECT_TRUE(CacheFiles(::Settings.Cache).isEmpty());
    // One wait form per hit.
    EXPECT_EQ(Host.WaitForms.count("Transferliste wird gefüllt..."), 3);
    EXPECT_EQ(Host.WaitFormsShown, 0);
    EXPECT_TRUE(Log.StatusTexts.contains("NZB-Dateien wurden zur Transferliste übertragen !"));
    // Per hit the range of its two files, then back to the usual range (not 0 to 0, the busy
    // bar) at position 0.
    EXPECT_EQ(Page.ProgressRanges,
              (std::vector<int>{2, ProgressNormalMaximum, 2, ProgressNormalMaximum, 2,
                                ProgressNormalMaximum}));
    EXPECT_EQ(Page.Progress, 0);
    EXPECT_FALSE(Window.Calls.contains("BeginDownloadTimer")); // "Modus" 1: no automatic start
}

TEST_F(IndexSearch, SimpleModeStartsTheDownloadAfterADoubleClickedHit)
{
    ::Settings.Modus = "0";
    // With Modus "0" a transferred hit starts the download timer, and its folder takes the hit's
    // subject.
    Words("^Seed.Post.7.-");
    ASSERT_EQ(SearchResults.size(), 1u);
    Page.Current = 0;
    Page.In.FileGroupsOnly = true;
    Search.TransferSearchResult();
    WaitIdle();
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List[0]->Directory, "Seed Post 7 - file7.rar yEnc");
    EXPECT_TRUE(Window.Calls.contains("BeginDownloadTimer"));
}

// Cache-only mode keeps each hit's file under its subject; a row that cannot give a file is
// reported by name, leaves nothing behind, and the next row follows.
TEST_F(IndexSearch, CacheOnlyKeepsFilesAndReportsEveryRowWithoutOne)
{
    Session.CacheOnlyFlag = true;
    Page.In.NewsgroupText = "alt.binaries.hostile";
    Page.Age = 0;
    Search.RunIndexSearch(ModeNewsgroupAnzeigen);
    WaitIdle();
    TMyArrayOne hostile;
    // Good hostile rows, fetched by cid from the newsgroup listing.
    for (const char* cid : {"9001", "9005", "9006", "9007", "9008"})
        hostile.push_back(*RowByCid(cid));
    // Rows built to fail: no post table for group 5, a group id that is not decimal, a cid that is
    // no number, a subject with no usable file name, and a cid with no rows. The crafted group
    // list must still give a file.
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
    WaitIdle();

    EXPECT_EQ(List.Count(), 0);
    // Subjects become file names with the backslash, quotes and angle brackets dropped, as in
    // "Hostile quote ' ;  $1 & q a.nzb"; the failed rows leave no file.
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
    // Poster, subject and message ids are XML-escaped inside the file.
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
    // The crafted groups stay text: they are split at ';' and escaped, so they cannot add XML
    // elements.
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
    // Group 5 has no post table, so both rows fail and no success text may appear.
    TSuchenZeile row;
    row.Subject = "x";
    row.GroupId = "5";
    row.Cid = "9100";
    SearchResults = {row, row};
    Page.Selected = {0, 1};
    Page.In.SearchText = "w";
    Search.TransferSelectedSearchResults();
    WaitIdle();
    EXPECT_EQ(Log.StatusTexts.count("Die NZB-Datei für \"x\" konnte nicht erstellt werden !"), 2);
    EXPECT_FALSE(Log.StatusTexts.contains("NZB-Dateien wurden zur Transferliste übertragen !"));
    Page.Current = 1;
    Search.TransferSearchResult();
    WaitIdle();
    EXPECT_FALSE(Log.StatusTexts.contains("NZB-Dateien wurden zur Transferliste übertragen !"));

    // A good hit without a cache folder gives no file anywhere.
    Words("Triple");
    ::Settings.Cache.clear();
    Page.Current = 0;
    Search.TransferSearchResult();
    WaitIdle();
    EXPECT_TRUE(
        Log.StatusTexts.contains("Die NZB-Datei für \"Triple S\" konnte nicht erstellt werden !"));
    // With an empty cache folder the file path would start at the root; nothing may be written
    // there.
    EXPECT_FALSE(QFile::exists("/w.nzb"));
    EXPECT_EQ(List.Count(), 0);
}

TEST_F(IndexSearch, FavouritesFileAndBox)
{
    const QString file = Program.filePath("Daten/SucheFav.txt");
    // Entries end with ";" and CRLF; loading strips both.
    testfiles::WriteBytes(file, "alt.x;\r\n");
    Search.LoadSearchFavorites();
    EXPECT_EQ(Page.Entries, QStringList{"alt.x"});
    auto row = [](QString groups) {
        TSuchenZeile r;
        r.Groups = groups;
        return r;
    };
    // Saving adds each group of the chosen rows once. The name holding a line break is left out,
    // and the Latin-1 name is written as single bytes.
    SearchResults = {row("a;b"), row("b;alt.x"), row(QString::fromLatin1("line\r\nbreak;c\xe4"))};
    Page.Selected = {0, 1, 2};
    Page.Newsgroup = 0;
    Search.SaveSearchFavorites();
    EXPECT_EQ(testfiles::ReadBytes(file), "alt.x;\r\na;\r\nb;\r\nc\xe4;\r\n");
    EXPECT_EQ(Page.Entries, (QStringList{"alt.x", "a", "b", QString::fromLatin1("c\xe4")}));
    EXPECT_EQ(Page.Newsgroup, -1);
    EXPECT_EQ(Host.Informations.last(), "Favoriten wurden gespeichert !");
    // A second save with the same rows adds nothing.
    Search.SaveSearchFavorites();
    EXPECT_EQ(testfiles::ReadBytes(file), "alt.x;\r\na;\r\nb;\r\nc\xe4;\r\n");

    // Nothing chosen after the refill: "löschen" asks nothing and deletes nothing.
    Search.DeleteSearchFavorite();
    EXPECT_TRUE(Host.Questions.isEmpty());
    Page.Newsgroup = 1;
    Page.In.NewsgroupText = "a";
    Session.SelectedSearchFavorite = 1;
    // A "no" answer leaves the file, the box and the text as they were.
    Host.Answer = false;
    Search.DeleteSearchFavorite();
    EXPECT_EQ(Host.Questions, QStringList{"Diese Newsgroup wirklich löschen ?"});
    EXPECT_EQ(testfiles::ReadBytes(file), "alt.x;\r\na;\r\nb;\r\nc\xe4;\r\n");
    EXPECT_EQ(Page.In.NewsgroupText, "a");
    Page.Newsgroup = 1;
    Host.Answer = true;
    Search.DeleteSearchFavorite();
    EXPECT_EQ(testfiles::ReadBytes(file), "alt.x;\r\nb;\r\nc\xe4;\r\n");
    EXPECT_EQ(Page.Entries, (QStringList{"alt.x", "b", QString::fromLatin1("c\xe4")}));
    // The deleted name does not stay in the box's field, where the next search would take it.
    EXPECT_EQ(Page.In.NewsgroupText, "");
}

TEST_F(IndexSearch, WebSearchGoesToTheLinkListWithTheEncodedSubject)
{
    TSuchenZeile a, b;
    a.Subject = "A & B #1 +x";
    b.Subject = QString::fromUtf8("Grün/Weiß?");
    SearchResults = {a, b};
    Page.Selected = {0, 1};
    Search.WebSearchSearchResult();
    // Each chosen subject is percent-encoded as UTF-8 and appended to the configured address, and
    // tab 5 is shown once per row.
    EXPECT_EQ(Host.Addresses,
              (QStringList{"https://web.example.invalid/search?q=A%20%26%20B%20%231%20%2Bx",
                           "https://web.example.invalid/search?q=Gr%C3%BCn%2FWei%C3%9F%3F"}));
    EXPECT_EQ(Host.Tabs, (std::vector<int>{5, 5}));
}

// A name server that never answers: the window's events go on (a timer ticks) while the name is
// looked up, and the search ends at the connect limit with the connection failure.
TEST_F(IndexSearch, ANameLookupThatNeverEndsKeepsTheWindowRunning)
{
    TSilentNameServer silent;
    ASSERT_TRUE(silent.IsListening());
    // Names are looked up through the silent server, and HostName replaces the host so the
    // connection must resolve a name.
    SetHostLookup(&silent);
    HostName = "index.example.invalid";
    ConnectTimeoutMs = 800;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    // Ticks every 20 ms show that the event loop kept running during the look-up.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    QElapsedTimer clock;
    clock.start();
    Words("Seed");
    const qint64 took = clock.elapsed();
    timer.stop();
    EXPECT_GE(took, 800);
    EXPECT_LT(took, 1900); // before the name server's one try would have given up
    EXPECT_GT(ticks, 15);
    EXPECT_EQ(Host.Warnings,
              QStringList{"Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet. "
                          "Fehlermeldung : could not translate host name "
                          "\"index.example.invalid\" to address: timeout expired"});
    EXPECT_EQ(Host.WaitFormsShown, 0);
    EXPECT_TRUE(silent.WaitAnswered(1));
    EXPECT_GE(silent.QuestionsRead(), 1);
    // Look-ups go back to the system, so later tests resolve normally.
    SetHostLookup(nullptr);
}

// The program closes while an operation waits for the database (a held table, a name server that
// never answers): the operation ends at once without its failure texts, and the server is left
// with no statement waiting on the lock.
TEST_F(IndexSearch, ACancelEndsAWaitingOperationAtOnceWithoutItsMessages)
{
    QueryTimeoutMs = 20000;
    ConnectTimeoutMs = 20000;
    Words("^Seed.Post.7.-");
    ASSERT_EQ(SearchResults.size(), 1u);
    const TSuchenZeile hit = SearchResults[0];
    // The hit's post table is "p" plus its group id; holding it locks out both transfer cases.
    const QByteArray hitTable = "p" + hit.GroupId.toLatin1();
    TSilentNameServer silent;
    ASSERT_TRUE(silent.IsListening());
    struct TCase {
        const char* Name;
        QByteArray Table; // held while the operation runs; empty: the name is looked up
        std::function<void()> Run;
    };
    const TCase cases[] = {
        {"word search", "posts_index", [&] { Words("Seed"); }},
        {"newsgroup list", "newsgroups", [&] { Search.LoadIndexNewsgroups(); }},
        {"selected hits", hitTable,
         [&] {
             SearchResults = {hit, hit};
             Page.Selected = {0, 1};
             Search.TransferSelectedSearchResults();
             WaitIdle();
         }},
        {"double-clicked hit", hitTable,
         [&] {
             SearchResults = {hit};
             Page.Current = 0;
             Search.TransferSearchResult();
             WaitIdle();
         }},
        {"name look-up", "", [&] { Words("Seed"); }},
    };
    // Counts the search user's statements waiting on a lock; a cancelled operation must leave none
    // behind.
    const QByteArray waiting =
        "SELECT count(*) FROM pg_stat_activity WHERE usename = "
        "'searchreader' AND wait_event_type = 'Lock' AND datname = current_database()";
    std::size_t lookups = 0;
    for (const TCase& c : cases) {
        Host.Warnings.clear();
        Log.StatusTexts.clear();
        pg_conn* holder = nullptr;
        if (c.Table.isEmpty()) {
            SetHostLookup(&silent);
            HostName = "index.example.invalid";
            ++lookups;
        } else {
            holder = Cluster.HoldTableLocked(c.Table);
            ASSERT_NE(holder, nullptr) << c.Name;
        }
        QElapsedTimer clock;
        clock.start();
        qint64 cancelledAt = -1;
        // Cancels 400 ms in, while the operation waits on the lock or the look-up; the end must
        // follow within 1 s.
        QTimer::singleShot(400, [&] {
            cancelledAt = clock.elapsed();
            Search.CancelQuery();
        });
        c.Run();
        WaitIdle();
        const qint64 ended = clock.elapsed();
        ASSERT_GE(cancelledAt, 0) << c.Name;
        EXPECT_LT(ended - cancelledAt, 1000) << c.Name;
        EXPECT_TRUE(Host.Warnings.isEmpty()) << c.Name << Host.Warnings.join("|").toStdString();
        EXPECT_EQ(Host.WaitFormsShown, 0) << c.Name;
        for (const QString& text : Log.StatusTexts)
            EXPECT_TRUE(text.isEmpty()) << c.Name << ": " << text.toStdString();
        EXPECT_EQ(List.Count(), 0) << c.Name;
        EXPECT_FALSE(Search.IsBusy()) << c.Name;
        if (holder != nullptr) {
            QByteArray left = Cluster.QueryValue(waiting);
            // The server may take a moment to drop a cancelled statement, so up to 100 checks run
            // 20 ms apart, about 2 s in all.
            for (int k = 0; k < 100 && left != "0"; ++k) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                left = Cluster.QueryValue(waiting);
            }
            EXPECT_EQ(left, "0") << c.Name;
            PQclear(PQexec(holder, "ROLLBACK"));
            PQfinish(holder);
        }
        // Reset each round, so only the look-up case uses the silent server.
        HostName.clear();
        SetHostLookup(nullptr);
    }
    // The server must have answered one question per look-up case.
    EXPECT_TRUE(silent.WaitAnswered(lookups));

    // A cancel while nothing runs changes nothing; the next search connects anew and works.
    Search.CancelQuery();
    Words("Triple");
    EXPECT_TRUE(Host.Warnings.isEmpty());
    EXPECT_EQ(SearchResults.size(), 1u);
}

// The program closes while the wait form comes up, before the database is reached: the
// connection that follows starts uncancelled, yet the search ends there, without its messages
// and without a statement left waiting on the held table.
TEST_F(IndexSearch, ACancelBeforeTheConnectionEndsTheSearchThere)
{
    QueryTimeoutMs = 20000;
    pg_conn* holder = Cluster.HoldTableLocked("posts_index");
    ASSERT_NE(holder, nullptr);
    // Cancels while the wait form comes up, before any connection exists.
    Host.OnWaitForm = [this] { Search.CancelQuery(); };
    QElapsedTimer clock;
    clock.start();
    Words("Seed");
    EXPECT_LT(clock.elapsed(), 10000) << "the search waited for the held table";
    Host.OnWaitForm = nullptr;
    EXPECT_TRUE(Host.Warnings.isEmpty()) << Host.Warnings.join("|").toStdString();
    EXPECT_EQ(Host.WaitFormsShown, 0);
    EXPECT_FALSE(Search.IsBusy());
    EXPECT_EQ(Cluster.QueryValue(
                  "SELECT count(*) FROM pg_stat_activity WHERE usename = "
                  "'searchreader' AND wait_event_type = 'Lock' AND datname = current_database()"),
              "0");
    PQclear(PQexec(holder, "ROLLBACK"));
    PQfinish(holder);
    Words("Triple");
    EXPECT_EQ(SearchResults.size(), 1u);
}

// msgids values made to take the memory: one that inflates beyond the bound and a hit whose
// files give more segments than the bound fail the hit with its text; a value that inflates to
// millions of empty ids gives a file without segments; the next hit follows.
TEST_F(IndexSearch, MsgidsBeyondTheBoundsFailTheHitAndEmptyIdsAreLeftOut)
{
    // Repeated 600000 times; two files of this value together go past the segment bound.
    const QByteArray oneByteIds =
        QByteArray("\0\0", 2) + QByteArray("\0\1\0\0\0\5m\0\0", 9).repeated(600000);
    ASSERT_TRUE(Cluster.Exec("DROP TABLE IF EXISTS p2929") &&
                Cluster.Exec("CREATE TABLE p2929 (cid bigint, postdate text, subject text, "
                             "msgids bytea)"))
        << Cluster.Error().toStdString();
    // Per cid: 1 inflates one byte past MaxInflatedMsgids, so its good second file does not save
    // the hit. 2 is 32 MiB of zeros beside a good file. 3 is two files past the segment bound. 4
    // inflates to exactly the bound.
    const std::vector<std::pair<QByteArray, QByteArray>> files = {
        {"1", Deflate(QByteArray(MaxInflatedMsgids + 1, '\0'))},
        {"1", Deflate(PackSegmentsRaw({{1, 100, "<fine1@h>"}}))},
        {"2", Deflate(QByteArray(32 * 1024 * 1024, '\0'))},
        {"2", Deflate(PackSegmentsRaw({{1, 200, "<fine2@h>"}}))},
        {"3", Deflate(oneByteIds)},
        {"3", Deflate(oneByteIds)},
        {"4", Deflate(QByteArray(MaxInflatedMsgids, '\0'))},
    };
    for (const auto& [cid, msgids] : files)
        ASSERT_TRUE(Cluster.ExecParams("INSERT INTO p2929 VALUES ($1, '1700000000', 'f', $2)",
                                       {cid, msgids}, {1}))
            << Cluster.Error().toStdString();
    auto hit = [](const char* subject, const char* cid) {
        TSuchenZeile row;
        row.Subject = subject;
        row.GroupId = "2929";
        row.Cid = cid;
        row.Groups = "alt.binaries.bomb";
        return row;
    };
    // Rows staged by hand for the hits on table p2929.
    SearchResults = {hit("Inflates beyond the bound", "1"), hit("Empty ids", "2"),
                     hit("Too many segments", "3"), hit("Exactly the bound", "4")};
    Page.Selected = {0, 1, 2, 3};
    Session.CacheOnlyFlag = true;
    Search.TransferSelectedSearchResults();
    WaitIdle();
    // Dropped here because the cluster is shared between tests.
    Cluster.Exec("DROP TABLE p2929");

    EXPECT_EQ(CacheFiles(::Settings.Cache),
              (QStringList{"Empty ids.nzb", "Exactly the bound.nzb"}));
    for (const char* failed : {"Inflates beyond the bound", "Too many segments"})
        EXPECT_TRUE(Log.StatusTexts.contains(
            QStringLiteral("Die NZB-Datei für \"%1\" konnte nicht erstellt werden !").arg(failed)))
            << failed;
    const QByteArray empty = testfiles::ReadBytes(::Settings.Cache + "/Empty ids.nzb");
    // Only one real segment, the good file's fine2; the zero-filled file gives an empty segments
    // block.
    EXPECT_EQ(empty.count("<segment "), 1);
    EXPECT_TRUE(empty.contains("<segments>\r\n</segments>\r\n"));
    EXPECT_TRUE(empty.contains(">&lt;fine2@h&gt;</segment>"));
    // Exactly the bound still inflates, giving a file without segments.
    EXPECT_EQ(testfiles::ReadBytes(::Settings.Cache + "/Exactly the bound.nzb").count("<segment "),
              0);
    // After the failures, the progress bar is back at 0 with the usual maximum.
    EXPECT_EQ(Page.Progress, 0);
    EXPECT_EQ(Page.ProgressMax, ProgressNormalMaximum);
    EXPECT_EQ(Host.WaitFormsShown, 0);
}
