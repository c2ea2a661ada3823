// The article tree: threading by References, the first node of a message-id in tree order,
// deep chains, the overview range, and the controls after every kind of failure.
#include "NewsreaderTestFixture.h"
#include "tests/support/ProcessMemory.h"

#include "features/ui/TfrmNewsGroupPost.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <QToolButton>
#include <random>

namespace {

// Builds an overview record whose Subject and MessageId are both the given id, so the id is both
// the text FindNodeByText matches and the key that replies point to. An empty references string
// leaves the article with nothing to thread under.
TTreeData Record(const QString& id, const QString& references = QString())
{
    TTreeData r;
    r.Subject = id;
    r.MessageId = id;
    r.References = references;
    return r;
}

} // namespace

// The cases are added in the listed order, and a reply is linked only to an id that was added
// before it. <d> names <later>, which comes one entry after it, so <d> stays at the top level. <f>
// lists "<b> <a>" and lands under <a> because only the last reference counts. <g>'s last key is
// "<c>trailing", so it stays at the top level although <c> exists.
TEST(ArticleTree, ThreadsUnderTheLastReferenceAddedBefore)
{
    struct TCase {
        QString Id;
        QString References;
        QString Parent; // "" top level
    };
    // The order of this list is part of the test, since threading only looks back at articles
    // already added.
    const std::vector<TCase> cases = {
        {"<a>", "", ""},
        {"<b>", "<a>", "<a>"},
        {"<c>", "<x> <b>", "<b>"},
        {"<d>", "<later>", ""}, // its parent comes after it
        {"<later>", "", ""},
        {"<e>", "<nothere>", ""},
        {"<f>", "<b> <a>", "<a>"},       // the last reference counts
        {"<g>", "junk <c>trailing", ""}, // key "<c>trailing" matches no id
        {"<h>", "no brackets", ""},
    };
    TArticleTree tree;
    for (const TCase& c : cases)
        tree.AddThreaded(Record(c.Id, c.References));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Id.toStdString());
        // Every case must be findable before its node index is used to read Nodes.
        const int node = tree.FindNodeByText(c.Id);
        ASSERT_GE(node, 0);
        // Parent is an index into Nodes and is negative for a top-level node. It is turned back
        // into a MessageId so that the check compares ids, with an empty QString standing for the
        // "" of top-level cases.
        const int parent = tree.Nodes[static_cast<size_t>(node)].Parent;
        EXPECT_EQ(parent < 0 ? QString() : tree.Nodes[static_cast<size_t>(parent)].Data.MessageId,
                  c.Parent);
    }
    // An id that was never added yields -1, not a node.
    EXPECT_EQ(tree.FindNodeByText(QStringLiteral("<none>")), -1);
    EXPECT_EQ(tree.FindNodeByText(QStringLiteral("<A>")), -1); // exact text only
}

// Tree order is depth-first, so <a>'s subtree comes before the top-level nodes added after <a>.
// The reply <x> under <a> was added third, but it precedes the top-level <x> that was added
// second. An answer based on insertion order would pick the wrong node.
TEST(ArticleTree, SameMessageIdFindsTheFirstNodeInTreeOrder)
{
    TArticleTree tree;
    // The index of <a> is kept to check that the reply really hangs under it.
    const int a = tree.AddThreaded(Record("<a>"));
    tree.AddThreaded(Record("<x>"));                       // top level, after <a>
    const int x2 = tree.AddThreaded(Record("<x>", "<a>")); // under <a>: earlier in tree order
    EXPECT_EQ(tree.Nodes[static_cast<size_t>(x2)].Parent, a);
    EXPECT_EQ(tree.FindNodeByText(QStringLiteral("<x>")), x2);
    // CheckNodeForText confirms that the node found carries the text itself and is not merely a
    // neighbour of it.
    EXPECT_TRUE(tree.CheckNodeForText(x2, QStringLiteral("<x>")));
    // A later duplicate further down keeps the first one.
    tree.AddThreaded(Record("<x>"));
    EXPECT_EQ(tree.FindNodeByText(QStringLiteral("<x>")), x2);
}

TEST(ArticleTree, FirstNodeOfAnIdIsTheFirstInTreeOrderWithDuplicatesEverywhere)
{
    // A chain past the depth bound and replies to random earlier ids from a small pool, so
    // that most ids come many times; the tree's answer is checked against a walk in order.
    std::mt19937 random(7);
    TArticleTree tree;
    QStringList ids;
    // Each <ci> replies to <c(i-1)>. The last 40 links of the chain lie beyond MaxThreadDepth, so
    // the depth bound is exercised.
    for (int i = 0; i < MaxThreadDepth + 40; ++i) {
        ids.append(QStringLiteral("<c%1>").arg(i));
        tree.AddThreaded(Record(ids.last(), i == 0 ? QString() : ids[i - 1]));
    }
    // 4000 articles take ids from a pool of 300, so each pool id occurs about 13 times. One in
    // five (random() % 5 == 0) goes to the top level. The rest reply to any id added so far, and
    // that id may itself be a duplicate.
    for (int i = 0; i < 4000; ++i) {
        const QString id = QStringLiteral("<p%1>").arg(random() % 300);
        const QString parent =
            random() % 5 == 0 ? QString() : ids[static_cast<int>(random() % ids.size())];
        tree.AddThreaded(Record(id, parent));
        ids.append(id);
    }
    QHash<QString, int> firstInOrder;
    // This is a reference walk in preorder with an explicit stack, so the deep chain causes no
    // recursion. Children are pushed in reverse so that the first child is popped first. The
    // top-level nodes are seeded the same way.
    std::vector<int> stack(tree.TopLevel.rbegin(), tree.TopLevel.rend());
    int maxDepth = 0;
    while (!stack.empty()) {
        const int n = stack.back();
        stack.pop_back();
        const TArticleTree::TNode& node = tree.Nodes[static_cast<size_t>(n)];
        // value(key, n) returns the stored entry when one exists, so re-inserting it leaves the
        // first node visited in place.
        firstInOrder.insert(node.Data.MessageId, firstInOrder.value(node.Data.MessageId, n));
        maxDepth = std::max(maxDepth, node.Depth);
        stack.insert(stack.end(), node.Children.rbegin(), node.Children.rend());
    }
    // The chain is long enough to reach the bound, and no node is deeper than MaxThreadDepth.
    EXPECT_EQ(maxDepth, MaxThreadDepth);
    for (auto it = firstInOrder.cbegin(); it != firstInOrder.cend(); ++it)
        EXPECT_EQ(tree.FindNodeByText(it.key()), it.value()) << it.key().toStdString();
}

// A chain of 100000 articles, each replying to the one before. Everything past chain entry
// MaxThreadDepth - 1 must become a direct child of that entry rather than nesting further. The
// model must also stay walkable over this structure.
TEST(ArticleTree, ChainsDeeperThanTheBoundHangUnderTheArticleAtTheBound)
{
    constexpr int depth = 100000;
    TArticleTree tree;
    QString previous;
    for (int i = 0; i < depth; ++i) {
        const QString id = QStringLiteral("<%1@chain>").arg(i);
        tree.AddThreaded(Record(id, previous));
        previous = id;
    }
    // A duplicate at the top against the deepest node.
    tree.AddThreaded(Record(previous));
    // The result is depth - 1, the position at which the last chain article was added. The
    // top-level duplicate added afterwards comes later in tree order.
    EXPECT_EQ(tree.FindNodeByText(previous), depth - 1);
    struct TCase {
        int Chain;
        int Parent; // -1 top level
    };
    const int bound = MaxThreadDepth - 1; // the article at level MaxThreadDepth
    // The cases are: the chain start at the top level, ordinary links up to the bound, and then
    // bound + 1, bound + 2 and the very last article, all of which have the bound article as their
    // parent.
    for (const TCase c :
         {TCase{0, -1}, TCase{1, 0}, TCase{bound, bound - 1}, TCase{bound + 1, bound},
          TCase{bound + 2, bound}, TCase{depth - 1, bound}}) {
        SCOPED_TRACE(c.Chain);
        const int node = tree.FindNodeByText(QStringLiteral("<%1@chain>").arg(c.Chain));
        const int parent = tree.Nodes[static_cast<size_t>(node)].Parent;
        // The parent's id "<N@chain>" is parsed back to N. For example, "<42@chain>" becomes
        // "42@chain>" after mid(1), then "42" after split('@')[0].
        EXPECT_EQ(parent < 0 ? -1
                             : tree.Nodes[static_cast<size_t>(parent)]
                                   .Data.MessageId.mid(1)
                                   .split('@')[0]
                                   .toInt(),
                  c.Parent);
    }
    TArticleTreeModel model;
    // The tree is handed to the model by move, so the model's answer is checked against the same
    // structure.
    model.SetTree(std::move(tree));
    QModelIndex deepest = model.FindNodeByText(previous);
    int steps = 0;
    // The loop climbs parent() until it reaches the invalid root index, and it stops after depth +
    // 1 steps in case the parent links loop. The deepest article sits one level below the bound
    // article at level MaxThreadDepth, so the climb takes MaxThreadDepth + 1 steps.
    while (deepest.isValid() && steps <= depth) {
        deepest = model.parent(deepest);
        ++steps;
    }
    EXPECT_EQ(steps, MaxThreadDepth + 1);
    // The two top-level rows are the chain start and the duplicate of the last id.
    EXPECT_EQ(model.rowCount(), 2);
    // The bound article holds chain entries bound + 1 through depth - 1. That is depth - 1 - bound
    // articles, which equals depth - MaxThreadDepth.
    EXPECT_EQ(model.rowCount(model.FindNodeByText(QStringLiteral("<%1@chain>").arg(bound))),
              depth - MaxThreadDepth);
}

// 200000 overview lines go through FillArticleTree: the first loop builds the chain, and the
// second loop adds every id again. Expanding everything from the first row must then finish, and
// the deepest row must still be reachable in the view.
TEST_F(NewsreaderTest, ExpandAllOnAHundredThousandDeepThreadWithDuplicates)
{
    constexpr int depth = 100000;
    TReplyLines lines;
    // The chain uses article numbers 1 to depth. The duplicates use depth + 1 to 2 * depth: even i
    // goes to the top level, and odd i replies to chain entry depth - 1 - i.
    for (int i = 0; i < depth; ++i)
        lines.Append(QByteArray::fromStdString(
            Overview(i + 1, "Kette", "<" + std::to_string(i) + "@chain>",
                     i == 0 ? std::string() : "<" + std::to_string(i - 1) + "@chain>")));
    // Every id once more, half at the top level and half as a reply from far away in the chain.
    for (int i = 0; i < depth; ++i)
        lines.Append(QByteArray::fromStdString(
            Overview(depth + i + 1, "Doppelt", "<" + std::to_string(i) + "@chain>",
                     i % 2 ? "<" + std::to_string(depth - 1 - i) + "@chain>" : std::string())));
    Tab->show();
    Tab->Reader.FillArticleTree(lines);
    // Count includes duplicates, so both loops' articles are in the model.
    ASSERT_EQ(Tab->Reader.Articles.Count(), 2 * depth);
    const QModelIndex top = Tab->Reader.Articles.index(0, 0);
    ArticleTree()->setFocus();
    ArticleTree()->setCurrentIndex(top);
    // In a QTreeView, the asterisk key expands every descendant of the current index, and here
    // that index is the chain start.
    QTest::keyClick(ArticleTree(), Qt::Key_Asterisk);
    QCoreApplication::processEvents();
    // The article at the bound is open, and the view has laid out the deepest row.
    const QModelIndex atBound =
        Tab->Reader.Articles.FindNodeByText(QStringLiteral("<%1@chain>").arg(MaxThreadDepth - 1));
    EXPECT_TRUE(ArticleTree()->isExpanded(atBound));
    const QModelIndex deepest =
        Tab->Reader.Articles.FindNodeByText(QStringLiteral("<%1@chain>").arg(depth - 1));
    // scrollTo forces the view to lay out the deepest row. A row height above zero, with its
    // centre inside the viewport, shows that the row was both laid out and scrolled into view.
    ArticleTree()->scrollTo(deepest);
    const QRect row = ArticleTree()->visualRect(deepest);
    EXPECT_GT(row.height(), 0);
    EXPECT_TRUE(ArticleTree()->viewport()->rect().contains(0, row.center().y()));
}

// A fetch disables the controls while it runs. Afterwards the keyboard focus must be back on the
// article tree.
TEST_F(NewsreaderTest, ArticleTreeKeepsTheKeyboardThroughAFetch)
{
    Server.AddGroup("alt.test", 1, 2,
                    {Overview(1, "Start", "<a@t>"), Overview(2, "Re: Start", "<b@t>", "<a@t>")});
    Server.AddArticle("<a@t>", "Text\r\n", {"Subject: Start", "Message-ID: <a@t>"});
    ChooseServer();
    OpenGroup(QStringLiteral("alt.test"));
    Tab->show();
    // hasFocus is only true in the active window, so the test waits for activation before moving
    // focus.
    QApplication::setActiveWindow(Tab.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Tab.get()));
    ArticleTree()->setFocus();
    FocusArticle(QStringLiteral("<a@t>"));
    Tab->txtNewsPostClick(); // the controls are disabled during the fetch
    WaitForReader();
    EXPECT_EQ(ArticleText()->toPlainText(), QStringLiteral("Text\n"));
    // Focus has returned to the tree, so the next key press goes there.
    EXPECT_TRUE(ArticleTree()->hasFocus());
    // "*" typed at the window reaches the tree.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Asterisk);
    // The asterisk reached the tree and expanded <a@t>, which has the reply <b@t>.
    EXPECT_TRUE(ArticleTree()->isExpanded(Tab->Reader.Articles.FindNodeByText("<a@t>")));
}

// The overview is requested for exactly the group's own range, 1-3. <c@t> refers to an article
// that is not in the group, so it stays at the top level beside "Start".
TEST_F(NewsreaderTest, GroupOverviewIsThreadedAndTheRangeIsTheGroupsOwn)
{
    Server.AddGroup("alt.test", 1, 3,
                    {Overview(1, "Start", "<a@t>"), Overview(2, "Re: Start", "<b@t>", "<a@t>"),
                     Overview(3, "Frage", "<c@t>", "<elsewhere@t>")});
    ChooseServer();
    OpenGroup(QStringLiteral("alt.test"));
    // On failure, the collected exception texts are printed joined with '|'.
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(QLatin1Char('|')).toStdString();
    // The article tab takes the group's name.
    EXPECT_EQ(Control<QTabWidget>(*Tab, "pgcNewsPost")->tabText(0), QStringLiteral("alt.test"));
    const TArticleTreeModel& m = Tab->Reader.Articles;
    // The top-level rows are "Start", which holds its reply, and "Frage", whose reference matched
    // nothing.
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("Start"));
    EXPECT_EQ(m.rowCount(m.index(0, 0)), 1);
    EXPECT_EQ(m.index(0, 0, m.index(0, 0)).data().toString(), QStringLiteral("Re: Start"));
    // Column 1 shows the sender that the Overview helper writes when the call gives none.
    EXPECT_EQ(m.index(0, 1).data().toString(), QStringLiteral("Leser <l@example.invalid>"));
    // German short date with four digits, long time without zone, in local time.
    EXPECT_EQ(
        m.index(0, 2).data().toString(),
        FormatShortDate(
            QDateTime(QDate(2026, 12, 15), QTime(9, 0), QTimeZone::utc()).toLocalTime().date()) +
            QLatin1Char(' ') +
            QDateTime(QDate(2026, 12, 15), QTime(9, 0), QTimeZone::utc())
                .toLocalTime()
                .time()
                .toString(QStringLiteral("HH:mm:ss")));
    EXPECT_EQ(m.index(0, 3).data().toString(), QStringLiteral("1000"));
    // Column 4, holding the Message-ID, is shown and not hidden.
    EXPECT_FALSE(ArticleTree()->isColumnHidden(4));
    EXPECT_EQ(m.index(0, 4).data().toString(), QStringLiteral("<a@t>"));
    bool over = false;
    // Every command the server received is scanned for the exact line "OVER 1-3".
    for (const std::string& l : Server.CommandLines())
        over = over || l == "OVER 1-3";
    EXPECT_TRUE(over);
    EXPECT_TRUE(ControlsEnabled());
}

// The group spans 7 to 300006. Only the newest 200000 numbers are requested: 300006 - 200000 + 1 =
// 100007, which gives "OVER 100007-300006".
TEST_F(NewsreaderTest, LargeGroupGetsTheOverviewOfItsNewest200000)
{
    Server.AddGroup("alt.big", 7, 300006, {Overview(300006, "Neu", "<n@t>")});
    ChooseServer();
    OpenGroup(QStringLiteral("alt.big"));
    bool over = false;
    for (const std::string& l : Server.CommandLines())
        over = over || l == "OVER 100007-300006";
    EXPECT_TRUE(over);
    // The server holds only article 300006, so the tree gets one row.
    EXPECT_EQ(Tab->Reader.Articles.rowCount(), 1);
}

// Several failures are run one after another on the same tab. Exceptions accumulates across them,
// so the expected count grows from 1 to 2.
TEST_F(NewsreaderTest, ControlsComeBackAfterEveryFailure)
{
    Server.AddGroup("alt.test", 1, 2, {Overview(1, "Eins", "<1@t>"), Overview(2, "Zwei", "<2@t>")});
    Server.AddArticle("<1@t>", "erster Text\r\n", {"Subject: Eins", "Message-ID: <1@t>"});
    Server.AddArticle("<2@t>", "zweiter Text\r\n", {"Subject: Zwei", "Message-ID: <2@t>"});
    TNntpTestServer::TNewsreaderScript script;
    // The LIST reply is given verbatim. It includes gone.group, which was never added to the
    // server, so selecting it later fails on GROUP.
    script.RawList = true;
    script.ListLines = {"alt.test 2 1 y", "gone.group 5 1 y"};
    Server.SetNewsreaderScript(script);
    ChooseServer();
    OpenGroup(QStringLiteral("alt.test"));
    ASSERT_EQ(Tab->Reader.Articles.rowCount(), 2);

    // A kept client whose server has hung up is replaced without an error.
    script.CloseAfterArticle = true;
    Server.SetNewsreaderScript(script);
    FocusArticle(QStringLiteral("<1@t>"));
    Tab->txtNewsPostClick();
    WaitForReader();
    EXPECT_EQ(ArticleText()->toPlainText(), QStringLiteral("erster Text\n"));
    // After the first fetch the server hangs up. Fetching the second article must therefore open
    // exactly one new connection, and it must do so without reporting anything.
    const int connections = Server.ConnectionsAccepted();
    FocusArticle(QStringLiteral("<2@t>"));
    Tab->txtNewsPostClick();
    WaitForReader();
    EXPECT_EQ(ArticleText()->toPlainText(), QStringLiteral("zweiter Text\n"));
    EXPECT_EQ(Server.ConnectionsAccepted(), connections + 1);
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ControlsEnabled());

    // A connection dropped inside the call: reported, client freed, controls back.
    script.CloseAfterArticle = false;
    Server.SetNewsreaderScript(script);
    TNntpFault drop;
    drop.Type = TNntpFault::Kind::Close;
    Server.AddFault("<1@t>", "ARTICLE", 0, drop);
    FocusArticle(QStringLiteral("<1@t>"));
    Tab->txtNewsPostClick();
    WaitForReader();
    EXPECT_EQ(Exceptions.size(), 1);
    // The failed client is released, so the next call has to connect again.
    EXPECT_EQ(Tab->Reader.NewsreaderClient, nullptr);
    EXPECT_TRUE(ControlsEnabled());

    // GROUP 411 is passed over; the overview then fails and is reported.
    OpenGroup(QStringLiteral("gone.group"));
    // The failed overview adds the second exception.
    EXPECT_EQ(Exceptions.size(), 2);
    EXPECT_TRUE(ControlsEnabled());

    // A refused connect: the warning, and the trees keep what they had.
    Ports.Set(119, 1);
    OpenGroup(QStringLiteral("alt.test"));
    // A refused connect shows a warning and a status text, not an exception.
    EXPECT_EQ(Warnings, QStringList{NewsreaderText::NoConnection});
    EXPECT_EQ(Status.StatusTexts.last(), NewsreaderText::NoConnection);
    // The group list still holds the two rows from the earlier LIST.
    EXPECT_EQ(GroupRows()->rowCount(), 2);
    EXPECT_TRUE(ControlsEnabled());
}

// The read timeout is 500 ms against a stall of 10000 ms. ChooseServer must return after the
// timeout with one exception, the controls back and the client released.
TEST_F(NewsreaderTest, StalledListTimesOutWithTheControlsBack)
{
    TEngineTiming timing = Services->CurrentEngineTiming();
    timing.NewsreaderReadTimeoutMs = 500;
    Services->SetEngineTiming(timing);
    TNntpTestServer::TNewsreaderScript script;
    script.ListFault = "stall";
    script.StallMs = 10000;
    Server.SetNewsreaderScript(script);
    ChooseServer();
    EXPECT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(ControlsEnabled());
    EXPECT_EQ(Tab->Reader.NewsreaderClient, nullptr);
}

TEST_F(NewsreaderTest, TimersRunThroughAStalledCallAndClosingEndsIt)
{
    // Each round uses a fresh tab whose hooks collect exceptions and warnings in the fixture's
    // lists. In one round the LIST stalls, and in the other the OVER stalls.
    for (const char* where : {"list", "over"}) {
        SCOPED_TRACE(where);
        auto tab = std::make_unique<TNewsreaderTab>();
        tab->Reader.Services = Services;
        tab->SetNewsServers(&Servers);
        tab->Reader.CacheFolder = [this] { return Cache.path(); };
        tab->ExceptionHook = [this](const std::exception& e) {
            Exceptions.append(QString::fromUtf8(e.what()));
        };
        tab->WarningBoxHook = [this](const QString& t) { Warnings.append(t); };
        tab->show();
        TNntpTestServer::TNewsreaderScript script;
        script.StallMs = 20000;
        Server.AddGroup("alt.test", 1, 1, {Overview(1, "Eins", "<1@t>")});
        if (std::string(where) == "list") {
            script.ListFault = "stall";
        } else {
            script.OverFault = "stall";
        }
        Server.SetNewsreaderScript(script);
        // The window closes at the tenth tick of a 20 ms timer: only a call that lets the
        // timers run while it waits gets there, whatever the machine's load.
        int ticks = 0;
        QElapsedTimer sinceClose;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, tab.get(), [&] {
            if (++ticks == 10) {
                sinceClose.start();
                tab->close();
            }
        });
        ticker.start(20);
        QElapsedTimer whole;
        whole.start();
        // The first server is selected before the change handler runs, so the handler has a server
        // to list.
        Control<QComboBox>(*tab, "cboNewsServerAuswahl")->setCurrentIndex(0);
        if (std::string(where) == "list") {
            tab->cboNewsServerAuswahlChange(0);
        } else {
            // On the OVER path, the group list and server are filled directly, so the double-click
            // goes straight to the overview without a LIST.
            std::vector<TServerData> rows{{QStringLiteral("alt.test"), "1", "R/W"}};
            tab->Reader.Groups.SetRows(rows);
            tab->Reader.NewsreaderServer = Servers.Rows[0].Server;
            QTreeView* groups = Control<QTreeView>(*tab, "lstNewsServerGroup");
            groups->setCurrentIndex(groups->model()->index(0, 0));
            tab->lstNewsServerGroupDblClick();
        }
        // The reader must become idle within 15000 ms, which is less than the 20000 ms stall.
        ASSERT_TRUE(ReaderIdle(*tab, 15000));
        ASSERT_TRUE(sinceClose.isValid()) << "the timers stood still during the call";
        // The close ends the call, not the end of the server's 20 s stall.
        EXPECT_LT(sinceClose.elapsed(), 10000);
        EXPECT_LT(whole.elapsed(), 15000);
        EXPECT_TRUE(Exceptions.isEmpty()); // an aborted call is no error to report
        EXPECT_TRUE(Warnings.isEmpty());
        // Closing the window during the call still re-enables the controls.
        EXPECT_TRUE(Control<QComboBox>(*tab, "cboNewsServerAuswahl")->isEnabled());
    }
}

// Group names arrive from the server as 8-bit bytes. The list shows them as text, and posting and
// GROUP must send back exactly the original bytes.
TEST_F(NewsreaderTest, EightBitGroupNamesShowAsTextAndGoBackByteForByte)
{
    struct TCase {
        std::string Bytes;
        QString Shown;
    };
    // Each case pairs the bytes the server lists with the text the group list must show.
    const std::vector<TCase> cases = {
        {"de.t\xc3\xbcr", "de.tür"},
        {"de.gr\xfc\xdf"
         "e",
         "de.grüße"},
    };
    for (const TCase& c : cases)
        Server.AddGroup(c.Bytes, 1, 1, {Overview(1, "Hallo", "<h@t>")});
    ChooseServer();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bytes);
        ASSERT_TRUE(GroupColumn(0).contains(c.Shown));
        OpenGroup(c.Shown);
        EXPECT_EQ(Control<QTabWidget>(*Tab, "pgcNewsPost")->tabText(0), c.Shown);
        EXPECT_EQ(Tab->Reader.Articles.Count(), 1);
        // The compose hook fills the subject and sends, so the dialog finishes without user input.
        Tab->ComposeHook = [](TfrmNewsGroupPost& dialog) {
            Control<QLineEdit>(dialog, "txtSubjekt")->setText(QStringLiteral("Test"));
            SendPost(dialog);
        };
        Tab->cmdNewsreaderNeuesPostClick();
        ASSERT_FALSE(Server.PostedArticles().empty());
        // The posted article carries a Newsgroups header, delimited by CRLF, that contains the
        // original bytes.
        EXPECT_NE(Server.PostedArticles().back().find("\r\nNewsgroups: " + c.Bytes + "\r\n"),
                  std::string::npos);
        bool sent = false;
        for (const std::string& l : Server.CommandLines())
            sent = sent || l == "Group " + c.Bytes;
        EXPECT_TRUE(sent);
    }
    // The filter matches the name as it is shown.
    Control<QComboBox>(*Tab, "cboNewsServerAuswahlFilter")->setEditText(QStringLiteral("tür"));
    Tab->cmdNewsServerAuswahlFilterClick();
    WaitForReader();
    // Only the name that contains the filter text remains.
    EXPECT_EQ(GroupColumn(0), QStringList{QStringLiteral("de.tür")});
}

// The first subject is valid UTF-8. The second is not, so it is read as Windows-1252 and still
// yields the expected text.
TEST_F(NewsreaderTest, OverviewSubjectsAndNamesReadAsUtf8OrWindows1252)
{
    TReplyLines lines;
    lines.Append(QByteArray::fromStdString(Overview(1, "D\xc3\xbcnen", "<u@t>")));
    lines.Append(QByteArray::fromStdString(Overview(2, "D\xfcnen \x80", "<w@t>")));
    Tab->Reader.FillArticleTree(lines);
    const TArticleTreeModel& m = Tab->Reader.Articles;
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("Dünen"));
    EXPECT_EQ(m.index(1, 0).data().toString(), QStringLiteral("Dünen €"));
    EXPECT_EQ(m.index(1, 4).data().toString(), QStringLiteral("<w@t>"));
    // The progress bar is back at 0 once the tree is filled.
    EXPECT_EQ(Control<QProgressBar>(*Tab, "prbNewsReader")->value(), 0);
}

// The server sends a LIST line with no end. The reader drops it after 1 MiB, reports it and
// releases the client. With a clean script, the next ChooseServer connects again and adds no
// second exception.
TEST_F(NewsreaderTest, ListLineWithoutEndIsReportedAndTheNextLoadConnectsAgain)
{
    Server.AddGroup("alt.test", 1, 1);
    TNntpTestServer::TNewsreaderScript script;
    script.ListFault = "endless";
    Server.SetNewsreaderScript(script);
    ChooseServer();
    EXPECT_EQ(Exceptions, QStringList{QStringLiteral("Der Server hat eine Zeile von mehr als 1 MiB "
                                                     "gesendet, sie wurde verworfen.")});
    EXPECT_EQ(Tab->Reader.NewsreaderClient, nullptr);
    EXPECT_TRUE(ControlsEnabled());
    Server.SetNewsreaderScript({});
    ChooseServer();
    EXPECT_EQ(GroupColumn(0), QStringList{QStringLiteral("alt.test")});
    EXPECT_EQ(Exceptions.size(), 1);
}

TEST_F(NewsreaderTest, EndlessListOrOverviewIsReportedInBoundedMemoryAndTheNextLoadWorks)
{
    // The group list bound is lowered to 16 MiB, while the server streams 256 MiB, so only the
    // bound can end the reply.
    TReplyBounds bounds = Services->CurrentReplyBounds();
    bounds.GroupList.Bytes = 16 * ReplyMiB;
    Services->SetReplyBounds(bounds);
    Server.AddGroup("alt.test", 1, 500, {Overview(1, "Eins", "<1@t>")});
    for (const bool list : {true, false}) {
        SCOPED_TRACE(list ? "LIST" : "OVER");
        TNntpTestServer::TNewsreaderScript script;
        (list ? script.ListFault : script.OverFault) = "endlesslines";
        script.EndlessLine = list ? "alt.binaries.endlos 9 1 y\r\n" : "1\tEins\n";
        script.EndlessBytes = 256 * 1024 * 1024;
        Server.SetNewsreaderScript(script);
        Exceptions.clear();
        ASSERT_TRUE(ResetProcessMemoryPeak());
        // The resident size before the call is the baseline for the peak reading.
        const long before = ProcessMemoryKb("VmRSS");
        if (list) {
            ChooseServer();
        } else {
            OpenGroup(QStringLiteral("alt.test"));
        }
        // The check runs only when the reading reflects this program alone. It allows at most 100
        // * 1024 KiB, 100 MiB, above the start, against the 256 MiB sent.
        if (ProcessMemoryIsTheProgramsOwn) {
            EXPECT_LT(ProcessMemoryKb() - before, 100 * 1024) << "peak memory above the start, KiB";
        }
        // The OVER limit shown is 500 lines, which matches the group's range of 1 to 500.
        EXPECT_EQ(Exceptions,
                  QStringList{list ? QStringLiteral("Der Server hat eine Antwort von mehr als "
                                                    "16 MiB gesendet, sie wurde verworfen.")
                                   : QStringLiteral("Der Server hat eine Antwort von mehr als "
                                                    "500 Zeilen gesendet, sie wurde verworfen.")});
        EXPECT_EQ(Tab->Reader.NewsreaderClient, nullptr);
        EXPECT_TRUE(ControlsEnabled());
        // The reader goes on: the next load from a sound server fills the tree.
        Server.SetNewsreaderScript({});
        if (list) {
            ChooseServer();
            EXPECT_EQ(GroupColumn(0), QStringList{QStringLiteral("alt.test")});
        } else {
            OpenGroup(QStringLiteral("alt.test"));
            EXPECT_EQ(Tab->Reader.Articles.rowCount(), 1);
        }
        // Exceptions is cleared at the start of each round, so the recovery load must add nothing
        // to it.
        EXPECT_EQ(Exceptions.size(), 1);
    }
}

// The server closes the connection where the LIST or OVER reply should be. Each round expects one
// report, a released client, enabled controls and a reset progress bar.
TEST_F(NewsreaderTest, ConnectionClosedInsteadOfListOrOverviewIsReported)
{
    Server.AddGroup("alt.test", 1, 1, {Overview(1, "Eins", "<1@t>")});
    for (const bool list : {true, false}) {
        SCOPED_TRACE(list ? "LIST" : "OVER");
        TNntpTestServer::TNewsreaderScript script;
        (list ? script.ListFault : script.OverFault) = "close";
        Server.SetNewsreaderScript(script);
        Exceptions.clear();
        if (list) {
            ChooseServer();
        } else {
            // The LIST round failed and left no server or groups, so both are set directly before
            // the group is opened.
            Tab->Reader.NewsreaderServer = Servers.Rows[0].Server;
            Tab->Reader.Groups.SetRows({{QStringLiteral("alt.test"), "1", "R/W"}});
            OpenGroup(QStringLiteral("alt.test"));
        }
        EXPECT_EQ(Exceptions.size(), 1);
        EXPECT_EQ(Tab->Reader.NewsreaderClient, nullptr);
        EXPECT_TRUE(ControlsEnabled());
        EXPECT_EQ(Control<QProgressBar>(*Tab, "prbNewsReader")->value(), 0);
    }
}
