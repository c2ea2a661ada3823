// The group list: LIST lines to rows, the count label, the filter, the text sort, the cache
// file, and how the connection is taken up against the servers' different answers.
#include "NewsreaderTestFixture.h"

#include "features/NewsGroupCache.h"
#include "features/ui/TNewsServerGroupProxy.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

namespace {

// Keeps the server's recorded command lines that begin with the prefix; rfind(prefix, 0) == 0 only
// matches at position 0, so "LIST" also catches "LIST EXTENSIONS", which callers subtract where
// they need plain LIST.
std::vector<std::string> CommandsWith(const TNntpTestServer& server, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& l : server.CommandLines())
        if (l.rfind(prefix, 0) == 0)
            out.push_back(l);
    return out;
}

} // namespace

TEST_F(NewsreaderTest, ListLinesBecomeRowsInListOrderAndTheCacheFileKeepsThem)
{
    TNntpTestServer::TNewsreaderScript script;
    script.RawList = true;
    script.ListLines = {"zeta.five 5 3 y",     "alpha.equal 7 7 m",
                        "beta.upper 10 1 Y",   "gamma.padded 0000000009 0000000002 n",
                        "delta.inverse 5 6 x", "eps.nostatus 3 1",
                        "de.umlaut.\xe4 4 1 y"};
    Server.SetNewsreaderScript(script);
    ChooseServer();
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Warnings.isEmpty());
    const QStringList names{QStringLiteral("zeta.five"),     QStringLiteral("alpha.equal"),
                            QStringLiteral("beta.upper"),    QStringLiteral("gamma.padded"),
                            QStringLiteral("delta.inverse"), QStringLiteral("eps.nostatus"),
                            QStringLiteral("de.umlaut.ä")};
    EXPECT_EQ(GroupColumn(0), names);
    // Counts stay text in the model, so "None" sits in the same column as numbers.
    EXPECT_EQ(GroupColumn(1), (QStringList{"3", "None", "10", "8", "None", "3", "4"}));
    EXPECT_EQ(GroupColumn(2), (QStringList{"R/W", "MOD", "", "RO", "", "", "R/W"}));
    EXPECT_EQ(GroupCountText(), QStringLiteral("7 Gruppen"));
    EXPECT_TRUE(ControlsEnabled());
    // The progress bar is expected back at 0 once the list is in.
    EXPECT_EQ(Control<QProgressBar>(*Tab, "prbNewsReader")->value(), 0);
    // The client has said goodbye after the list.
    EXPECT_EQ(CommandsWith(Server, "QUIT").size(), 1u);

    std::vector<TServerData> cached;
    // The cache file is named after the server text inside the cache folder; LoadGroupCache
    // reports a failed read by returning false.
    ASSERT_TRUE(LoadGroupCache(Cache.path() + QStringLiteral("/news.test.invalid"), cached));
    ASSERT_EQ(cached.size(), 7u);
    EXPECT_EQ(cached[6].Group, QStringLiteral("de.umlaut.ä"));
    // The cache keeps the shown texts, "None" included, not the LIST numbers.
    EXPECT_EQ(cached[1].Count, QStringLiteral("None"));
    EXPECT_EQ(cached[0].Status, QStringLiteral("R/W"));
}

TEST_F(NewsreaderTest, FilterAsksTheServerAgainAndAnUnmatchedFilterShowsNoGroup)
{
    // Without a list the filter has nothing to work on.
    Tab->cmdNewsServerAuswahlFilterClick();
    WaitForReader();
    // Filtering before any list has arrived only informs; no connection is checked here.
    EXPECT_EQ(Informations, QStringList{NewsreaderText::NoGroupList});

    Server.AddGroup("alt.test", 1, 3);
    Server.AddGroup("alt.other", 1, 1);
    ChooseServer();
    ASSERT_EQ(GroupRows()->rowCount(), 2);
    const QByteArray cacheBefore = [&] {
        QFile f(Cache.path() + QStringLiteral("/news.test.invalid"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    Control<QComboBox>(*Tab, "cboNewsServerAuswahlFilter")->setEditText(QStringLiteral("test"));
    Tab->cmdNewsServerAuswahlFilterClick();
    WaitForReader();
    EXPECT_EQ(GroupColumn(0), QStringList{QStringLiteral("alt.test")});
    EXPECT_EQ(GroupCountText(), QStringLiteral("1 Gruppen"));

    Control<QComboBox>(*Tab, "cboNewsServerAuswahlFilter")
        ->setEditText(QStringLiteral("Test")); // case significant
    Tab->cmdNewsServerAuswahlFilterClick();
    WaitForReader();
    EXPECT_EQ(GroupRows()->rowCount(), 0);
    EXPECT_EQ(GroupCountText(), QStringLiteral("0 Gruppen"));
    // Three plain LISTs: the one of ChooseServer and one per filter run; LIST EXTENSIONS is taken
    // off because the prefix match counts it too.
    EXPECT_EQ(CommandsWith(Server, "LIST").size() - CommandsWith(Server, "LIST EXTENSIONS").size(),
              3u);
    // An empty tree has nothing to filter.
    Tab->cmdNewsServerAuswahlFilterClick();
    WaitForReader();
    EXPECT_EQ(Informations.size(), 2);
    // A filtered list is not saved over the cache file.
    QFile f(Cache.path() + QStringLiteral("/news.test.invalid"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cacheBefore);
}

TEST_F(NewsreaderTest, HeaderClicksSortByTextIgnoringCaseOfLettersOnly)
{
    TNntpTestServer::TNewsreaderScript script;
    script.RawList = true;
    script.ListLines = {"b.Two 10 1 y", "A.one 3 1 y", "c.three 100 1 y", "_under 2 1 y"};
    Server.SetNewsreaderScript(script);
    ChooseServer();
    // Rows arrive in LIST order, unsorted, before any header click.
    ASSERT_EQ(GroupColumn(0), (QStringList{"b.Two", "A.one", "c.three", "_under"}));
    auto colour = [this](int column) {
        return GroupRows()->index(0, column).data(Qt::BackgroundRole).value<QColor>();
    };
    // The initial sort column is drawn light grey before any click.
    EXPECT_EQ(colour(0), QColor(0xF7, 0xF7, 0xF7));
    EXPECT_FALSE(colour(1).isValid());
    // The initial sort column is 0, descending: its first click reverses it.
    Tab->lstNewsServerGroupHeaderClick(0);
    EXPECT_EQ(GroupColumn(0), (QStringList{"A.one", "b.Two", "c.three", "_under"}));
    EXPECT_EQ(GroupList()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    Tab->lstNewsServerGroupHeaderClick(0);
    // Descending puts "_under" first, because "_" compares after the case-folded letters (see the
    // GroupCompare test).
    EXPECT_EQ(GroupColumn(0), (QStringList{"_under", "c.three", "b.Two", "A.one"}));
    // Another column starts ascending; counts compare as text.
    Tab->lstNewsServerGroupHeaderClick(1);
    // Compared as text, "10" < "100" < "2" < "3", so numeric order is not kept.
    EXPECT_EQ(GroupColumn(1), (QStringList{"10", "100", "2", "3"}));
    EXPECT_EQ(colour(1), QColor(0xF7, 0xF7, 0xF7));
    EXPECT_FALSE(colour(0).isValid()); // the former sort column is back to the tree's colour
    // Double-click opens the focused row of the sorted view.
    GroupList()->setCurrentIndex(GroupRows()->index(0, 0));
    // FocusedGroupRow maps the view row back to the model row: view row 0 after the count sort
    // holds "10".
    EXPECT_EQ(Tab->FocusedGroupRow(), 0); // "b.Two" is the first LIST line
}

TEST_F(NewsreaderTest, CachedListOnYesAndFreshListOnNoAndABrokenCacheIsAText)
{
    Server.AddGroup("alt.cached", 1, 3);
    ChooseServer(); // writes the cache file
    // The number of accepted connections so far, so the yes answer can be shown to open none.
    const int connections = Server.ConnectionsAccepted();
    Server.AddGroup("alt.newer", 1, 3);

    // Yes to the cache question loads the file, so "alt.newer", added to the server after the file
    // was written, is not shown.
    Answer = true;
    ChooseServer();
    EXPECT_EQ(Questions.value(0), NewsreaderText::CacheQuestion);
    EXPECT_EQ(Server.ConnectionsAccepted(), connections);
    EXPECT_EQ(GroupColumn(0), QStringList{QStringLiteral("alt.cached")});
    EXPECT_EQ(GroupCountText(), QStringLiteral("1 Gruppen"));

    Answer = false;
    ChooseServer();
    // No to the question connects once more and rewrites the cache with both groups.
    EXPECT_EQ(Server.ConnectionsAccepted(), connections + 1);
    std::vector<TServerData> cached;
    ASSERT_TRUE(LoadGroupCache(Cache.path() + QStringLiteral("/news.test.invalid"), cached));
    EXPECT_EQ(cached.size(), 2u);

    // Cut files and files of another kind: a text, "0 Gruppen", no error report.
    QFile whole(Cache.path() + QStringLiteral("/news.test.invalid"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    // Three bad files: the real one cut by three bytes, a short block of other bytes, and plain
    // text; each must load as an empty list with one status text.
    for (const QByteArray& broken :
         {bytes.left(bytes.size() - 3), QByteArray("MVGL\x01\0\0\0\xff\xff\xff\x7f", 12),
          QByteArray("kein Cache")}) {
        QFile f(whole.fileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(broken);
        f.close();
        // Cleared each round so the comparison sees only this round's status text.
        Status.StatusTexts.clear();
        Answer = true;
        ChooseServer();
        EXPECT_EQ(GroupCountText(), QStringLiteral("0 Gruppen"));
        EXPECT_EQ(Status.StatusTexts, QStringList{NewsreaderText::NotLoaded});
    }
    EXPECT_TRUE(Exceptions.isEmpty());
    EXPECT_TRUE(ControlsEnabled());
}

TEST(NewsGroupCacheName, ServerTextIsOnePathComponent)
{
    // The server text becomes one file name: separators and line breaks are dropped, so
    // "../../etc/passwd" becomes "....etcpasswd", and a bare ".." gives an empty QString instead
    // of a path.
    EXPECT_EQ(GroupListCacheFileOf("/c", "news.example"), QStringLiteral("/c/news.example"));
    EXPECT_EQ(GroupListCacheFileOf("/c", "../../etc/passwd"), QStringLiteral("/c/....etcpasswd"));
    EXPECT_EQ(GroupListCacheFileOf("/c", ".."), QString());
    EXPECT_EQ(GroupListCacheFileOf("/c", "a\nb\\c"), QStringLiteral("/c/abc"));
}

struct TConnectCase {
    const char* Name;
    std::string Greeting;
    int Extensions; // 0: 202 block, 215: 215 block, other: that single reply
    QString User;
    QString Password;
    std::string UserReply;
    // The expected outcome: no warning and one group row when true, a warning and no rows when
    // false.
    bool Connected;
};

TEST_F(NewsreaderTest, ConnectIsWhatTheSessionStartSays)
{
    const std::vector<TConnectCase> cases = {
        {"greeting 200", "200 ok", 0, "", "", "", true},
        {"greeting 201", "201 no posting", 0, "", "", "", true},
        {"greeting 502", "502 go away", 0, "", "", "", false},
        {"extensions 215", "200 ok", 215, "", "", "", true},
        {"extensions 500", "200 ok", 500, "", "", "", true},
        {"extensions 501", "200 ok", 501, "", "", "", true},
        {"authinfo 381+281", "200 ok", 0, "testuser", "testpass", "381 PASS required", true},
        {"authinfo 281 at once", "200 ok", 0, "testuser", "", "281 ok", true},
        {"authinfo 481", "200 ok", 0, "testuser", "falsch", "381 PASS required", false},
    };
    for (const TConnectCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TNntpTestServer server;
        server.AddGroup("alt.test", 1, 2);
        TNntpTestServer::TSession s;
        s.Greeting = c.Greeting;
        if (c.Extensions != 0 && c.Extensions != 215)
            s.ExtensionsReply = std::to_string(c.Extensions) + " nope";
        // An empty UserReply keeps the session's default answer to the user name.
        s.UserReply = c.UserReply.empty() ? s.UserReply : c.UserReply;
        server.SetSession(s);
        TNntpTestServer::TNewsreaderScript script;
        script.Extensions215 = c.Extensions == 215;
        server.SetNewsreaderScript(script);
        server.Start();
        Ports.Set(119, server.PlainPort());
        Servers.Rows[0].User = c.User;
        Servers.Rows[0].Password = c.Password;
        Warnings.clear();
        // Rows of the previous case are cleared so a failed connect can be seen as zero rows.
        Tab->Reader.Groups.Clear();
        ChooseServer();
        EXPECT_EQ(Warnings.isEmpty(), c.Connected);
        EXPECT_EQ(GroupRows()->rowCount(), c.Connected ? 1 : 0);
        EXPECT_TRUE(ControlsEnabled());
        EXPECT_TRUE(Exceptions.isEmpty());
        bool authinfo = false;
        for (const std::string& l : server.CommandLines())
            authinfo = authinfo || l.rfind("AUTHINFO", 0) == 0;
        // A server without a user name is connected without authentication.
        EXPECT_EQ(authinfo, !c.User.isEmpty());
        server.Stop();
    }
}

TEST_F(NewsreaderTest, ServerThatWantsTheLoginFirstGetsItOnItsAnswer480)
{
    Server.AddGroup("alt.test", 1, 2);
    TNntpTestServer::TNewsreaderScript script;
    script.LoginBeforeReading = true;
    Server.SetNewsreaderScript(script);
    Servers.Rows[0].User = QStringLiteral("testuser");
    Servers.Rows[0].Password = QStringLiteral("testpass");
    // With a user the client logs in at once; LIST is answered.
    ChooseServer();
    EXPECT_EQ(GroupColumn(0), QStringList{QStringLiteral("alt.test")});

    // Without one the 480 to LIST is met with an empty login, which the server refuses: the
    // failure is reported and the controls come back.
    Servers.Rows[0].User.clear();
    Tab->Reader.Groups.Clear();
    ChooseServer();
    EXPECT_EQ(GroupRows()->rowCount(), 0);
    // The refused empty login reaches the exception hook once, not the warning box.
    EXPECT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(ControlsEnabled());
}

TEST(GroupCompare, LettersAToZWithoutCaseEverythingElseByCode)
{
    struct TCase {
        const char16_t* A;
        const char16_t* B;
        int Sign;
    };
    const TCase cases[] = {
        {u"alt.binaries.test", u"ALT.BINARIES.TEST", 0},
        {u"alt.binaries.tesT", u"alt.binaries.tesu", -1}, // folded in the last of a chunk
        {u"alt.binaries.tes", u"alt.binaries.test", -1},  // a prefix first
        {u"alt.binaries.testX", u"alt.binaries.test", 1},
        {u"_x", u"ax", 1}, // "_" lies after the folded letters
        {u"ä", u"Ä", 1},   // only a-z are folded
        {u"de.a", u"de.B", -1},
        {u"12345678b", u"12345678A", 1},
        {u"", u"", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.A).toStdString() + " / " +
                     QString::fromUtf16(c.B).toStdString());
        // Only the group name is filled; column 0 compares the names.
        const TServerData a{QString::fromUtf16(c.A), {}, {}};
        const TServerData b{QString::fromUtf16(c.B), {}, {}};
        const int r = lstNewsServerGroupCompareNodes(a, b, 0);
        // (r > 0) - (r < 0) reduces any comparer result to -1, 0 or 1, so only the sign is
        // checked; for example "12345678b" against "12345678A" folds to b against a and gives 1.
        EXPECT_EQ((r > 0) - (r < 0), c.Sign);
        // Swapping the arguments must flip the sign, so each pair also checks that the order is
        // antisymmetric.
        const int back = lstNewsServerGroupCompareNodes(b, a, 0);
        EXPECT_EQ((back > 0) - (back < 0), -c.Sign);
    }
}
