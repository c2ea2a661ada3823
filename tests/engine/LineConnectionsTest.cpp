// The objects of a download line: TLS by port, the line range, disconnecting and freeing, and
// that a client in use by another thread is aborted rather than talked over.
#include "tests/engine/EngineTestFixture.h"

namespace {

class LineConnectionsTest : public EngineTest
{
};

// The tests that talk to the server, also against one that reads only behind a login.
class LineSessionTest : public LineConnectionsTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        LineConnectionsTest::SetUp();
        // With the parameter true, the server reads only behind a login, so each session test also
        // runs against a server that needs the login before it answers.
        if (GetParam())
            Server.SetSession(TNntpTestServer::RealServerSession());
    }
};

TEST_F(LineConnectionsTest, PortDecidesAboutTls)
{
    const std::pair<int, TUseTLS> cases[] = {{443, TUseTLS::utUseImplicitTLS},
                                             {563, TUseTLS::utUseImplicitTLS},
                                             {119, TUseTLS::utNoTLSSupport},
                                             {80, TUseTLS::utNoTLSSupport}};
    for (const auto& [port, tls] : cases) {
        Run->EnginePort = port;
        TNntpClientPtr c = CreateLineConnection(*Run, 3);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->Port, port);
        EXPECT_EQ(c->UseTLS(), tls) << port;
        EXPECT_TRUE(c->ForceAuth);
        EXPECT_EQ(Run->LineConnection(3), c);
        EXPECT_TRUE(Run->LineMessage(3));
    }
}

TEST_F(LineConnectionsTest, LinesOutsideTheRangeChangeNothing)
{
    // Both numbers fall outside the line range: creation gives a null client and stores nothing
    // for that number.
    for (int n : {0, 21}) {
        EXPECT_FALSE(CreateLineConnection(*Run, n));
        EXPECT_FALSE(Run->LineConnection(n));
    }
}

TEST_F(LineConnectionsTest, DisconnectAllFlagsOnlyLinesWithAClient)
{
    for (int n = 1; n <= MaxLines; ++n)
        Run->LineReconnectFlags[n] = false;
    for (int n = 1; n <= 4; ++n)
        CreateLineConnection(*Run, n);
    DisconnectAllLines(*Run);
    for (int n = 1; n <= MaxLines; ++n)
        EXPECT_EQ(Run->LineReconnectFlags[n].load(), n <= 4 ? 1 : 0) << n;
}

TEST_P(LineSessionTest, DisconnectSendsQuitAndFreeingTwiceIsHarmless)
{
    TNntpClientPtr c = CreateLineConnection(*Run, 1);
    c->Host = TestHost;
    c->Username = QStringLiteral("testuser");
    c->Password = QStringLiteral("testpass");
    c->Connect();
    DisconnectAllLines(*Run);
    const std::vector<std::string> cmds = Server.CommandLines();
    EXPECT_EQ(cmds.back(), "QUIT");
    // Exactly one USER command shows that connecting logged in once, also on the server where the
    // 480 reply brings the login.
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "AUTHINFO USER testuser"), 1);
    FreeAllLineConnections(*Run);
    // The second call finds every line already freed and must leave the run as it is.
    FreeAllLineConnections(*Run);
    for (int n = 1; n <= MaxLines; ++n)
        EXPECT_FALSE(Run->LineConnection(n));
}

TEST_P(LineSessionTest, ClientInUseIsAbortedNotTalkedOver)
{
    Server.AddArticle("<busy@test>", "x\r\n");
    Server.AddFault("<busy@test>", "BODY", 0, {TNntpFault::Kind::NoReply, "", 0, 0, 60000});
    TEngineTiming t = Services->CurrentEngineTiming();
    // The server never answers this BODY, and the long read timeout keeps the fetch from ending by
    // itself, so only an abort can end it soon.
    t.ReadTimeoutMs = 60000;
    Services->SetEngineTiming(t);
    TNntpClientPtr c = CreateLineConnection(*Run, 1);
    c->Host = TestHost;
    c->Username = QStringLiteral("testuser");
    c->Password = QStringLiteral("testpass");
    c->Connect();
    std::atomic<bool> failed{false};
    std::thread worker([&] {
        // Holding the session lock for the whole fetch is what marks this client as in use by
        // another thread.
        std::lock_guard<std::mutex> session(c->SessionLock());
        TNntpMessage m;
        try {
            c->FetchBodyById(QStringLiteral("<busy@test>"), m);
        } catch (const ETransportError&) {
            failed = true;
        }
    });
    ASSERT_TRUE(WaitFor([&] { return Server.Attempts("<busy@test>", "BODY") == 1; }));
    CreateLineConnection(*Run, 1); // the old client is in use: it must be aborted, not sent QUIT
    worker.join();
    EXPECT_TRUE(failed.load());
    // The last command is still BODY, so no QUIT was sent over the busy session.
    EXPECT_EQ(Server.CommandLines().back(), "BODY <busy@test>");
    EXPECT_NE(Run->LineConnection(1), c);
}

TEST_P(LineSessionTest, WorkEventsKeepTheLineByteCount)
{
    std::string body;
    for (int i = 0; i < 2000; ++i)
        body += "some line of the article body " + std::to_string(i) + "\r\n";
    Server.AddArticle("<count@test>", body);
    TNntpClientPtr c = CreateLineConnection(*Run, 2);
    c->Host = TestHost;
    c->Username = QStringLiteral("testuser");
    c->Password = QStringLiteral("testpass");
    std::vector<int> seen;
    auto inner = c->OnWork;
    // The existing work handler runs first, so each recorded value is the line's count after that
    // event has updated it.
    c->OnWork = [&](int64_t bytes) {
        inner(bytes);
        seen.push_back(Run->LineWorkCounts[2].load());
    };
    c->Connect();
    TNntpMessage m;
    ASSERT_TRUE(c->FetchBodyById(QStringLiteral("<count@test>"), m));
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(seen.back(), 0);
    EXPECT_EQ(Run->LineWorkCounts[2].load(), 0) << "the end of the transfer sets it back";
}

INSTANTIATE_TEST_SUITE_P(Servers, LineSessionTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "LoginFirst" : "Open"; });

} // namespace
