// The newsreader's steps against a server that takes its time: the handler returns at once, the
// window's event loop goes on while the server pauses, the answer is shown once it comes, and a
// tab that goes in the middle of a step goes cleanly.
#include "NewsreaderTestFixture.h"

#include <QTimer>

#include <atomic>

namespace {

// What the tab does and where the server holds its answer.
enum class TStep { Connect, List, Over, Article };

struct TSlowCase {
    const char* Name;
    TStep Step;
};

const TSlowCase SlowCases[] = {
    {"connect", TStep::Connect},
    {"group list", TStep::List},
    {"overview", TStep::Over},
    {"article", TStep::Article},
};

} // namespace

TEST_F(NewsreaderTest, WindowRunsWhileTheServerPausesAndTheArticleShowsAfterIt)
{
    Server.AddGroup("alt.test", 1, 1, {Overview(1, "Eins", "<1@t>")});
    Server.AddArticle("<1@t>", "spät, aber da\r\n", {"Subject: Eins", "Message-ID: <1@t>"});
    ChooseServer();
    OpenGroup(QStringLiteral("alt.test"));
    ASSERT_EQ(Tab->Reader.Articles.Count(), 1);
    std::atomic<bool> release{false};
    TNntpFault held;
    held.Type = TNntpFault::Kind::Held;
    held.StallMs = 15000;
    held.ReleaseWhen = [&release] { return release.load(); };
    Server.AddFault("<1@t>", "ARTICLE", 0, held);

    FocusArticle(QStringLiteral("<1@t>"));
    Tab->txtNewsPostClick();
    // The click has started the fetch and returned; the server still holds the answer.
    EXPECT_TRUE(Tab->Reader.Busy());
    EXPECT_FALSE(ControlsEnabled());
    // A timer of the window goes on ticking while the server holds the answer.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    EXPECT_TRUE(PumpUntil([&ticks] { return ticks >= 5; }, 10000));
    EXPECT_TRUE(Tab->Reader.Busy());
    EXPECT_TRUE(ArticleText()->toPlainText().isEmpty());
    release = true;
    WaitForReader();
    EXPECT_EQ(ArticleText()->toPlainText(), QStringLiteral("spät, aber da\n"));
    EXPECT_TRUE(ControlsEnabled());
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(QLatin1Char('|')).toStdString();
}

TEST_F(NewsreaderTest, TabDestroyedInTheMiddleOfAStepGoesAtOnceAndReportsNothing)
{
    for (const TSlowCase& c : SlowCases) {
        SCOPED_TRACE(c.Name);
        TNntpTestServer server;
        server.AddGroup("alt.test", 1, 1, {Overview(1, "Eins", "<1@t>")});
        server.AddArticle("<1@t>", "Text\r\n", {"Subject: Eins", "Message-ID: <1@t>"});
        TNntpTestServer::TSession session;
        session.Mute = c.Step == TStep::Connect;
        server.SetSession(session);
        TNntpTestServer::TNewsreaderScript script;
        script.StallMs = 20000;
        if (c.Step == TStep::List)
            script.ListFault = "stall";
        if (c.Step == TStep::Over)
            script.OverFault = "stall";
        server.SetNewsreaderScript(script);
        TNntpFault silent;
        silent.Type = TNntpFault::Kind::NoReply;
        silent.StallMs = 20000;
        server.AddFault("<1@t>", "ARTICLE", 0, silent);
        server.Start();
        Ports.Set(119, server.PlainPort());
        TEngineTiming timing = Services->CurrentEngineTiming();
        timing.NewsreaderConnectTimeoutMs = timing.NewsreaderReadTimeoutMs = 20000;
        Services->SetEngineTiming(timing);

        bool reported = false;
        auto tab = std::make_unique<TNewsreaderTab>();
        tab->Reader.Services = Services;
        tab->Reader.CacheFolder = [this] { return Cache.path(); };
        tab->SetNewsServers(&Servers);
        tab->ExceptionHook = [&reported](const std::exception&) { reported = true; };
        tab->WarningBoxHook = [&reported](const QString&) { reported = true; };
        tab->QuestionHook = [](const QString&) { return false; };
        tab->Reader.NewsreaderServer = Servers.Rows[0].Server;
        tab->Reader.Groups.SetRows({{QStringLiteral("alt.test"), "1", "R/W"}});
        QTreeView* groups = Control<QTreeView>(*tab, "lstNewsServerGroup");
        groups->setCurrentIndex(groups->model()->index(0, 0));
        tab->SetGroupCaption(QStringLiteral("alt.test"));
        std::string waitFor;
        switch (c.Step) {
        case TStep::Connect:
        case TStep::List:
            // Any command of the session start; the list's own.
            waitFor = c.Step == TStep::List ? "LIST" : "";
            tab->cboNewsServerAuswahlChange(0);
            break;
        case TStep::Over:
            waitFor = "OVER";
            tab->lstNewsServerGroupDblClick();
            break;
        case TStep::Article: {
            TReplyLines lines;
            lines.Append(QByteArray::fromStdString(Overview(1, "Eins", "<1@t>")));
            tab->Reader.FillArticleTree(lines);
            Control<QTreeView>(*tab, "txtNewsPost")
                ->setCurrentIndex(tab->Reader.Articles.FindNodeByText(QStringLiteral("<1@t>")));
            waitFor = "ARTICLE";
            tab->txtNewsPostClick();
            break;
        }
        }
        ASSERT_TRUE(tab->Reader.Busy());
        // The server has the command and sits on it.
        ASSERT_TRUE(PumpUntil(
            [&] {
                for (const std::string& l : server.CommandLines())
                    if (waitFor.empty() || l == waitFor || l.rfind(waitFor + " ", 0) == 0)
                        return true;
                return false;
            },
            10000));
        QElapsedTimer gone;
        gone.start();
        tab.reset();
        EXPECT_LT(gone.elapsed(), 5000) << "the step ran on to the server's time-out";
        // What the step's thread had queued for the tab is not delivered to it.
        PumpEvents();
        EXPECT_FALSE(reported);
        server.Stop();
    }
}
