// The NNTP client against the test server: session sequences and their variants, automatic
// authentication, not-found replies, raw bodies, TLS checks, time-outs and abort.
#include "engine/NntpClient.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/ProcessMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

namespace {

using Lines = std::vector<std::string>;

// Fixture for most tests. gtest builds it anew for each test, so each test gets its own server,
// and CommandLines starts empty.
class NntpClientTest : public ::testing::Test
{
protected:
    // The session has to be set before Start so that the first connection already follows it. The
    // default argument is a default-constructed session.
    void StartServer(const TNntpTestServer::TSession& session = {})
    {
        Server.SetSession(session);
        Server.Start(true);
    }
    // Builds a fresh client for the server's plain port with the test credentials. The default
    // forceAuth=true makes Connect log in during the session start. Both time-outs are in
    // milliseconds (60000 is called a 60 s time-out below), so a hung server fails a test within
    // seconds.
    std::unique_ptr<TNntpClient> Client(bool forceAuth = true)
    {
        auto c = std::make_unique<TNntpClient>();
        c->Host = QStringLiteral("127.0.0.1");
        c->Port = Server.PlainPort();
        c->Username = QStringLiteral("testuser");
        c->Password = QStringLiteral("testpass");
        c->ForceAuth = forceAuth;
        c->ConnectTimeout = 5000;
        c->ReadTimeout = 5000;
        return c;
    }
    // The test server. It records each command line the client sends, which the tests compare
    // against exact expected sequences.
    TNntpTestServer Server;
};

// Default session: the client sends MODE READER, reads the extension list, then logs in because
// ForceAuth is set. Disconnect adds QUIT. LastReplyCode still holds 281, the answer to AUTHINFO
// PASS, because nothing follows the login inside Connect.
TEST_F(NntpClientTest, SessionStartSendsReaderModeExtensionsAndLogin)
{
    StartServer();
    auto c = Client();
    c->Connect();
    EXPECT_EQ(c->GreetingCode, 200);
    EXPECT_EQ(c->LastReplyCode(), QStringLiteral("281"));
    EXPECT_TRUE(c->OverSupported);
    // The lookup passes with surrounding blanks and lower case here and with "HDR" in a later
    // test, so matching does not depend on either.
    EXPECT_TRUE(c->HasExtension(QStringLiteral(" hdr ")));
    c->Disconnect();
    EXPECT_EQ(Server.CommandLines(),
              (Lines{"MODE READER", "LIST EXTENSIONS", "AUTHINFO USER testuser",
                     "AUTHINFO PASS testpass", "QUIT"}));
}

// One row of the session table: the server's session script, whether the client forces a login,
// the exact commands expected up to the end of Connect, and the reply code the client holds
// afterwards.
struct TSessionVariant {
    const char* Name;
    TNntpTestServer::TSession Session;
    bool ForceAuth;
    Lines Expected;
    const char* LastCode;
};

class NntpSessionVariantTest : public NntpClientTest,
                               public ::testing::WithParamInterface<TSessionVariant>
{
};

// Checks only what Connect sends. There is no Disconnect, so no row expects QUIT.
TEST_P(NntpSessionVariantTest, SendsTheExpectedCommands)
{
    StartServer(GetParam().Session);
    auto c = Client(GetParam().ForceAuth);
    c->Connect();
    EXPECT_EQ(c->LastReplyCode(), QString::fromLatin1(GetParam().LastCode));
    EXPECT_EQ(Server.CommandLines(), GetParam().Expected);
}

// Starts from a default session and applies one change, so each row states only how it differs.
TNntpTestServer::TSession With(const std::function<void(TNntpTestServer::TSession&)>& change)
{
    TNntpTestServer::TSession s;
    change(s);
    return s;
}

// Rows: a 480 to MODE READER logs in even without ForceAuth and repeats MODE READER, ending on
// 202. A 281 to AUTHINFO USER ends the login with no PASS. Without ForceAuth and without a 480
// there is no login. In the two RealServerSession rows the 480 to LIST EXTENSIONS triggers one
// login and a second LIST EXTENSIONS. They differ only in the final code (281 with ForceAuth, 501
// without). The last lambda names each test after its row, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Variants, NntpSessionVariantTest,
    ::testing::Values(
        TSessionVariant{"ModeReader480AuthenticatesAndRepeats",
                        With([](auto& s) { s.AuthRequired = true; }), false,
                        Lines{"MODE READER", "AUTHINFO USER testuser", "AUTHINFO PASS testpass",
                              "MODE READER", "LIST EXTENSIONS"},
                        "202"},
        TSessionVariant{"UserAnswered281SendsNoPassword",
                        With([](auto& s) { s.UserReply = "281 Welcome"; }), true,
                        Lines{"MODE READER", "LIST EXTENSIONS", "AUTHINFO USER testuser"}, "281"},
        TSessionVariant{"NoForceAuthSendsNoLogin", TNntpTestServer::TSession{}, false,
                        Lines{"MODE READER", "LIST EXTENSIONS"}, "202"},
        // Reading behind a login: the 480 to LIST EXTENSIONS logs in, and that login is the
        // session's only one (a second AUTHINFO would get "502 Already authenticated").
        TSessionVariant{"LoginFirstLogsInOnceAndEndsWithTheLogin",
                        TNntpTestServer::RealServerSession(), true,
                        Lines{"MODE READER", "LIST EXTENSIONS", "AUTHINFO USER testuser",
                              "AUTHINFO PASS testpass", "LIST EXTENSIONS"},
                        "281"},
        TSessionVariant{"LoginFirstWithoutForceAuth", TNntpTestServer::RealServerSession(), false,
                        Lines{"MODE READER", "LIST EXTENSIONS", "AUTHINFO USER testuser",
                              "AUTHINFO PASS testpass", "LIST EXTENSIONS"},
                        "501"}),
    [](const auto& p) { return std::string(p.param.Name); });

// A 500 to LIST EXTENSIONS is not fatal. The extension list stays empty, OverSupported stays
// false, and the overview request falls back to XOVER. No STARTTLS is sent.
TEST_F(NntpClientTest, ExtensionsAnswered500LeaveTheListEmptyAndUseXover)
{
    StartServer(With([](auto& s) { s.ExtensionsReply = "500 What?"; }));
    // The group spans articles 1000 to 1499. GroupFirstArticle and GroupLastArticle must come back
    // as exactly those bounds from the group reply.
    Server.AddGroup("alt.test", 1000, 1499, {"1000\tSubject\tme\t\t<a@b>\t\t10\t1"});
    auto c = Client();
    c->Connect();
    EXPECT_TRUE(c->Extensions.isEmpty());
    EXPECT_FALSE(c->OverSupported);
    c->EnterGroup(QStringLiteral("alt.test"));
    EXPECT_EQ(c->GroupFirstArticle, 1000);
    EXPECT_EQ(c->GroupLastArticle, 1499);
    TReplyLines overview;
    c->FetchOverview(QStringLiteral("1000-1499"), overview);
    EXPECT_EQ(overview.Count(), 1);
    const Lines cmds = Server.CommandLines();
    EXPECT_EQ(cmds.back(), "XOVER 1000-1499");
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "STARTTLS"), 0);
}

// A 502 greeting makes Connect throw ENntpConnectionRefused carrying the code and the fixed text.
// The client sends nothing and stays disconnected.
TEST_F(NntpClientTest, Greeting502IsRefusedWithoutAnyCommand)
{
    StartServer(With([](auto& s) { s.Greeting = "502 Service unavailable"; }));
    auto c = Client();
    try {
        c->Connect();
        // Reached only if Connect returns normally. A thrown exception skips it into the catch.
        FAIL() << "connect must fail";
    } catch (const ENntpConnectionRefused& e) {
        EXPECT_EQ(e.Code, 502);
        EXPECT_STREQ(e.what(), ConnectionRefusedText);
    }
    EXPECT_FALSE(c->Connected());
    EXPECT_TRUE(Server.CommandLines().empty());
}

// The queued reply answers AUTHINFO PASS. Connect throws ENntpReplyError, and the client keeps
// that reply's code and its text after the code.
TEST_F(NntpClientTest, RejectedPasswordEndsConnectWithItsReply)
{
    StartServer();
    Server.QueuePassReply("502 Too many connections");
    auto c = Client();
    EXPECT_THROW(c->Connect(), ENntpReplyError);
    EXPECT_EQ(c->LastReplyCode(), QStringLiteral("502"));
    EXPECT_TRUE(c->LastReplyTextBlock().startsWith(QStringLiteral("Too many connections")));
}

// A 480 to the password must not start another login. The USER command appears exactly once, so
// the client cannot loop between 480 and login.
TEST_F(NntpClientTest, PasswordAnswered480IsAnErrorNotAnotherLogin)
{
    StartServer();
    Server.QueuePassReply("480 Authentication required");
    auto c = Client();
    EXPECT_THROW(c->Connect(), ENntpReplyError);
    const Lines cmds = Server.CommandLines();
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "AUTHINFO USER testuser"), 1);
}

// Without ForceAuth the session starts unauthenticated. A 480 to HEAD triggers a login and one
// repeat of HEAD, which then gets 221. The id is passed without brackets and sent with them.
TEST_F(NntpClientTest, HeadAnswered480AuthenticatesAndAsksAgain)
{
    StartServer();
    Server.AddArticle("<a1@test>", "line\r\n");
    Server.AddFault("<a1@test>", "HEAD", 1,
                    {TNntpFault::Kind::Reply, "480 Authentication required"});
    auto c = Client(false);
    c->Connect();
    EXPECT_FALSE(c->Authenticated());
    TNntpMessage m;
    EXPECT_TRUE(c->FetchHeadById(QStringLiteral("a1@test"), m));
    EXPECT_EQ(c->LastReplyCode(), QStringLiteral("221"));
    EXPECT_FALSE(m.Headers.isEmpty());
    const Lines cmds = Server.CommandLines();
    // Only the last four commands are compared, so the session-start commands before them do not
    // matter.
    EXPECT_EQ(Lines(cmds.end() - 4, cmds.end()),
              (Lines{"HEAD <a1@test>", "AUTHINFO USER testuser", "AUTHINFO PASS testpass",
                     "HEAD <a1@test>"}));
}

// After a login a 480 is no longer a cue to log in. It raises ENntpReplyError with code 480, and
// HEAD is not retried, so it stays the last command.
TEST_F(NntpClientTest, A480AfterTheLoginIsAnErrorNotASecondLogin)
{
    StartServer(TNntpTestServer::RealServerSession());
    Server.AddArticle("<a2@test>", "line\r\n");
    Server.AddFault("<a2@test>", "HEAD", 1,
                    {TNntpFault::Kind::Reply, "480 Authentication required"});
    auto c = Client();
    c->Connect();
    EXPECT_TRUE(c->Authenticated());
    TNntpMessage m;
    try {
        c->FetchHeadById(QStringLiteral("a2@test"), m);
        FAIL() << "a 480 after the login must raise";
    } catch (const ENntpReplyError& e) {
        EXPECT_EQ(e.Code, 480);
    }
    const Lines cmds = Server.CommandLines();
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "AUTHINFO USER testuser"), 1);
    EXPECT_EQ(cmds.back(), "HEAD <a2@test>");
}

// Both 202 and 215 are accepted as the head of the extension list. Each head gets its own server,
// and the client is set up by hand without credentials.
TEST(NntpClientExtensions, ListsUnder202Or215AreRead)
{
    for (const char* head : {"202 Extensions supported:", "215 Extensions supported:"}) {
        TNntpTestServer server;
        // Capturing head by reference holds because With runs the lambda before returning, while
        // the loop variable still lives.
        server.SetSession(With([&](auto& s) { s.ExtensionsHead = head; }));
        server.Start();
        TNntpClient c;
        c.Host = QStringLiteral("127.0.0.1");
        c.Port = server.PlainPort();
        c.ReadTimeout = 5000;
        c.Connect();
        EXPECT_TRUE(c.OverSupported) << head;
        EXPECT_TRUE(c.HasExtension(QStringLiteral("HDR"))) << head;
    }
}

// Names and ids read from the server are Latin-1 characters, one per byte: they go back as the
// very bytes they came as. What the user typed (the password) goes out as UTF-8.
TEST_F(NntpClientTest, BytesReadFromTheServerGoBackUnchanged)
{
    // Group name and message id each carry a byte outside ASCII. They must leave the client as the
    // same bytes the server sent.
    const std::string group = "de.alt.b\xe4r";
    const std::string id = "<caf\xe9@test>";
    // The login only ends on 281 if the client's QString password reaches the server as exactly
    // the bytes this session expects.
    StartServer(With([](auto& s) { s.Password = "p\xc3\xa4ss"; }));
    Server.AddGroup(group, 1, 1, {"1\tSubj\tme\tdate\t" + id + "\t\t3\t1"});
    Server.AddArticle(id, "body\r\n");
    auto c = Client();
    c->Password = QStringLiteral("p\u00e4ss");
    c->Connect();
    EXPECT_EQ(c->LastReplyCode(), QStringLiteral("281"));
    TReplyLines groups;
    c->ListGroups(groups);
    ASSERT_EQ(groups.Count(), 1);
    // The group name goes through fromLatin1 and the parser and back into the group command. With
    // one character per byte, the command must carry the original bytes.
    c->EnterGroup(TNntpClient::ParseGroupListLine(QString::fromLatin1(*groups.begin())).Group);
    EXPECT_EQ(c->GroupLastArticle, 1);
    TReplyLines overview;
    c->FetchOverview(QStringLiteral("1-1"), overview);
    ASSERT_EQ(overview.Count(), 1);
    TNntpMessage m;
    // The id is taken from the parsed overview line rather than the literal, so the round trip
    // covers the OVER reply as well.
    EXPECT_TRUE(c->FetchHeadById(
        TNntpClient::ParseOverviewLine(QString::fromLatin1(*overview.begin())).MessageId, m));
    const Lines cmds = Server.CommandLines();
    // Searches the whole recorded sequence for the group command with the unchanged name bytes.
    EXPECT_NE(std::find(cmds.begin(), cmds.end(), "Group " + group), cmds.end());
    EXPECT_EQ(cmds.back(), "HEAD " + id);
}

// Not-found replies (430 for an unknown id, 423 for a number outside the group's 1 to 2) make the
// fetches return false. The client keeps the code. Other codes raise: 451 throws with Code 451 and
// Text holding only the words after the code.
TEST_F(NntpClientTest, NotFoundRepliesAreResultsOtherCodesRaise)
{
    StartServer();
    Server.AddGroup("alt.test", 1, 2);
    Server.AddArticle("<gone@test>", "x\r\n");
    Server.AddFault("<gone@test>", "BODY", 1, {TNntpFault::Kind::Reply, "451 Try later"});
    auto c = Client();
    c->Connect();
    TNntpMessage m;
    // This id was never added to the server, so HEAD gets 430.
    EXPECT_FALSE(c->FetchHeadById(QStringLiteral("<missing@test>"), m));
    EXPECT_EQ(c->LastReplyCode(), QStringLiteral("430"));
    EXPECT_FALSE(c->FetchBodyById(QStringLiteral("<missing@test>"), m));
    c->EnterGroup(QStringLiteral("alt.test"));
    EXPECT_FALSE(c->FetchArticleByNumber(7, m));
    EXPECT_EQ(c->LastReplyCode(), QStringLiteral("423"));
    try {
        c->FetchBodyById(QStringLiteral("<gone@test>"), m);
        FAIL() << "451 must raise";
    } catch (const ENntpReplyError& e) {
        EXPECT_EQ(e.Code, 451);
        EXPECT_EQ(e.Text, QStringLiteral("Try later"));
    }
}

// The body is kept as raw bytes. High bytes, the NUL and the leading doubled dot pass through
// unchanged. The bare LF line gains a CR, and the unterminated last line gains CR LF. Worked
// difference: "bare lf line\n" becomes "bare lf line\r\n" and "last" becomes "last\r\n".
TEST_F(NntpClientTest, BodyIsRawUnstuffedAndEveryLineEndsWithCrLf)
{
    StartServer();
    // The NUL is added as std::string(1, '\0') because inside a literal it would end the char
    // pointer that operator+ reads.
    const std::string body = std::string("..starts with a dot\r\n") + "\xe4\xf6\xfc\x80\xff" +
                             std::string(1, '\0') + "=y\r\nbare lf line\n.\r\n\r\nlast";
    Server.AddArticle("<raw@test>", body);
    auto c = Client();
    c->Connect();
    TNntpMessage m;
    ASSERT_TRUE(c->FetchBodyById(QStringLiteral("<raw@test>"), m));
    const std::string expected = std::string("..starts with a dot\r\n") + "\xe4\xf6\xfc\x80\xff" +
                                 std::string(1, '\0') + "=y\r\nbare lf line\r\n.\r\n\r\nlast\r\n";
    EXPECT_EQ(m.Body.toStdString(), expected);
}

// ARTICLE by number splits the reply. Header lines arrive without their CR LF as separate entries,
// and the body keeps its line ends.
TEST_F(NntpClientTest, ArticleByNumberReadsHeaderAndBody)
{
    StartServer();
    Server.AddGroup("alt.test", 5, 5, {"5\tSubj\tme\tdate\t<n5@test>\t\t3\t1"});
    Server.AddArticle("<n5@test>", "body line\r\n", {"Subject: Subj", "From: me"});
    auto c = Client();
    c->Connect();
    c->EnterGroup(QStringLiteral("alt.test"));
    TNntpMessage m;
    ASSERT_TRUE(c->FetchArticleByNumber(5, m));
    EXPECT_EQ(m.Headers, (QList<QByteArray>{"Subject: Subj", "From: me"}));
    EXPECT_EQ(m.Body, QByteArray("body line\r\n"));
}

// A LIST line reads name, high, then low, so 1234 is the high mark and 1000 the low one. After a
// post with reply 240, the server records each body line it received with the "POST> " prefix.
TEST_F(NntpClientTest, ListAndPost)
{
    StartServer();
    Server.AddGroup("alt.test", 1000, 1234);
    auto c = Client();
    c->Connect();
    TReplyLines groups;
    c->ListGroups(groups);
    ASSERT_EQ(groups.Count(), 1);
    const TGroupListLine g = TNntpClient::ParseGroupListLine(QString::fromLatin1(*groups.begin()));
    EXPECT_EQ(g.Group, QStringLiteral("alt.test"));
    EXPECT_EQ(g.High, 1234);
    EXPECT_EQ(g.Low, 1000);
    c->PostArticleStream("Subject: hi\r\n\r\ntext\r\n");
    EXPECT_EQ(c->LastReplyCode(), QStringLiteral("240"));
    const Lines cmds = Server.CommandLines();
    EXPECT_NE(std::find(cmds.begin(), cmds.end(), "POST> text"), cmds.end());
}

// A missing bracket at either end is added, complete ids stay as they are, and an empty id stays
// empty rather than becoming "<>".
TEST(NntpClientIds, MessageIdsGetTheirBrackets)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a@b", "<a@b>"}, {"<a@b>", "<a@b>"}, {"<a@b", "<a@b>"}, {"a@b>", "<a@b>"}, {"", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TNntpClient::BracketedMessageId(QString::fromLatin1(in)),
                  QString::fromLatin1(out))
            << in;
}

// With only four fields, the id and references are empty and the counts 0. With eleven fields,
// everything after the eighth field is rejoined with its tabs into ExtraData. The +0100 offset is
// applied, so 10:00 local compares equal to 09:00 UTC.
TEST(NntpClientParsers, OverviewLines)
{
    const TOverviewLine four =
        TNntpClient::ParseOverviewLine(QStringLiteral("12\tSubject\tFrom\tDate"));
    EXPECT_EQ(four.ArticleNumber, 12);
    EXPECT_EQ(four.Subject, QStringLiteral("Subject"));
    EXPECT_EQ(four.From, QStringLiteral("From"));
    EXPECT_TRUE(four.MessageId.isEmpty());
    EXPECT_TRUE(four.References.isEmpty());
    EXPECT_EQ(four.ByteCount, 0);
    EXPECT_EQ(four.LineCount, 0);

    const TOverviewLine eleven = TNntpClient::ParseOverviewLine(QStringLiteral(
        "7\tS\tF\tMon, 15 Dec 2026 10:00:00 +0100\t<m@x>\t<r@x>\t1234\t20\tXref: a\tx9\tx10"));
    EXPECT_EQ(eleven.MessageId, QStringLiteral("<m@x>"));
    EXPECT_EQ(eleven.References, QStringLiteral("<r@x>"));
    EXPECT_EQ(eleven.ByteCount, 1234);
    EXPECT_EQ(eleven.LineCount, 20);
    EXPECT_EQ(eleven.ExtraData, QStringLiteral("Xref: a\tx9\tx10"));
    EXPECT_EQ(eleven.Date.toUTC(), QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC));

    // A field holding only a backspace is not taken as From. The test expects the field after it,
    // "B".
    const TOverviewLine bs = TNntpClient::ParseOverviewLine(QStringLiteral("1\tA\t\b\tB"));
    EXPECT_EQ(bs.From, QStringLiteral("B"));
}

// "name high low status" fills all four fields. A line with only a name leaves High and Low at 0
// and Status empty, instead of failing.
TEST(NntpClientParsers, GroupListLines)
{
    const TGroupListLine a =
        TNntpClient::ParseGroupListLine(QStringLiteral("alt.test 1234 1000 y"));
    EXPECT_EQ(a.Group, QStringLiteral("alt.test"));
    EXPECT_EQ(a.High, 1234);
    EXPECT_EQ(a.Low, 1000);
    EXPECT_EQ(a.Status, QStringLiteral("y"));
    const TGroupListLine b = TNntpClient::ParseGroupListLine(QStringLiteral("alt.test"));
    EXPECT_EQ(b.High, 0);
    EXPECT_EQ(b.Low, 0);
    EXPECT_TRUE(b.Status.isEmpty());
}

// Switching to implicit TLS moves the port to 563, and switching back restores 119. A port set by
// hand (443) survives the switch.
TEST(NntpClientTls, ImplicitTlsMovesThePlainPort)
{
    TNntpClient c;
    c.SetUseTLS(TUseTLS::utUseImplicitTLS);
    EXPECT_EQ(c.Port, 563);
    c.SetUseTLS(TUseTLS::utNoTLSSupport);
    EXPECT_EQ(c.Port, 119);
    c.Port = 443;
    c.SetUseTLS(TUseTLS::utUseImplicitTLS);
    EXPECT_EQ(c.Port, 443);
}

// One certificate case: the certificate kind the server presents, the host name the client checks
// against, whether the client gets the test CA file, and whether the connection must succeed.
struct TTlsCase {
    const char* Name;
    TTestCertKind Cert;
    const char* Host;
    bool WithCaFile;
    bool Accepted;
};

class NntpTlsTest : public ::testing::TestWithParam<TTlsCase>
{
};

// Connections to port 563 are sent to the server's TLS port, so the client keeps the default
// implicit-TLS port and checks the row's host name. Refused cases must throw ETransportError
// before any command, which shows the certificate is checked before the login is sent.
TEST_P(NntpTlsTest, OnlyAVerifiedServerGetsTheLogin)
{
    TNntpTestServer server;
    server.Start(true, GetParam().Cert);
    const auto services = std::make_shared<TTransportServices>();
    TLoopbackPorts ports(*services);
    ports.Set(563, server.TlsPort());
    TNntpClient c(services);
    c.Host = QString::fromLatin1(GetParam().Host);
    c.SetUseTLS(TUseTLS::utUseImplicitTLS);
    c.Username = QStringLiteral("testuser");
    c.Password = QStringLiteral("testpass");
    c.ForceAuth = true;
    c.ReadTimeout = 5000;
    if (GetParam().WithCaFile)
        c.CAFile = QString::fromStdString(TestPki().CaFilePath);
    if (GetParam().Accepted) {
        c.Connect();
        EXPECT_EQ(c.LastReplyCode(), QStringLiteral("281"));
    } else {
        EXPECT_THROW(c.Connect(), ETransportError);
        EXPECT_FALSE(c.Connected());
        EXPECT_TRUE(server.CommandLines().empty()) << "nothing may be sent before the check";
    }
}

// Only the first row is accepted. It needs a trusted certificate, the CA file, and a host that
// matches the certificate. A missing CA file, a self-signed certificate, a certificate for another
// name, or a host the certificate does not cover are each refused.
INSTANTIATE_TEST_SUITE_P(
    Certificates, NntpTlsTest,
    ::testing::Values(
        TTlsCase{"TrustedByCaFile", TTestCertKind::Trusted, "news.test.invalid", true, true},
        TTlsCase{"UnknownCa", TTestCertKind::Trusted, "news.test.invalid", false, false},
        TTlsCase{"SelfSigned", TTestCertKind::Untrusted, "news.test.invalid", true, false},
        TTlsCase{"WrongHostName", TTestCertKind::WrongName, "news.test.invalid", true, false},
        TTlsCase{"HostNotInCertificate", TTestCertKind::Trusted, "other.test.invalid", true,
                 false}),
    [](const auto& p) { return std::string(p.param.Name); });

// The server starts the BODY reply and then stops sending. With a 200 ms read time-out the fetch
// throws a time-out error, and LastReplyCode still shows 222, the reply that had begun.
TEST_F(NntpClientTest, StalledBodyTimesOut)
{
    StartServer();
    Server.AddArticle("<slow@test>", std::string(5000, 'x') + "\r\n");
    Server.AddFault("<slow@test>", "BODY", 1, {TNntpFault::Kind::PartialStall, "", 100, 0, 10000});
    auto c = Client();
    c->ReadTimeout = 200;
    c->Connect();
    TNntpMessage m;
    try {
        c->FetchBodyById(QStringLiteral("<slow@test>"), m);
        FAIL() << "a stalled body must time out";
    } catch (const ETransportError& e) {
        EXPECT_STREQ(e.what(), "Read timed out.");
    }
    EXPECT_EQ(c->LastReplyCode(), QStringLiteral("222"));
}

TEST_F(NntpClientTest, AbortFromAnotherThreadEndsABlockedRead)
{
    StartServer();
    Server.AddArticle("<hang@test>", "x\r\n");
    // The server never answers this BODY, and ReadTimeout is 60000, so only Abort can end the read
    // within the test's waits.
    Server.AddFault("<hang@test>", "BODY", 1, {TNntpFault::Kind::NoReply, "", 0, 0, 60000});
    auto c = Client();
    c->ReadTimeout = 60000;
    c->Connect();
    // The read runs on a thread of its own, so that a client the abort does not reach fails
    // here instead of sitting out the 60 s time-out.
    std::atomic<bool> ended{false};
    // Written by the reader thread and read only after join, which orders the write before the
    // read.
    std::string error;
    std::thread reader([&] {
        TNntpMessage m;
        try {
            c->FetchBodyById(QStringLiteral("<hang@test>"), m);
        } catch (const ETransportError& e) {
            error = e.what();
        }
        ended = true;
    });
    // Waits up to 500 × 5 ms = 2.5 s until the server has seen BODY, so Abort hits a read that is
    // already blocked rather than the time before the command.
    for (int i = 0; i < 500 && Server.Attempts("<hang@test>", "BODY") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    c->Abort();
    // Gives the read up to 1000 × 5 ms = 5 s to end, far below its 60 s time-out.
    for (int i = 0; i < 1000 && !ended.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Captured before Stop, because stopping the server would also end the read. Only an end
    // before Stop proves the abort did it.
    const bool endedByAbort = ended.load();
    Server.Stop(); // ends a read the abort did not end
    // Joined before the checks so the thread's writes to error are visible and the lambda's
    // references do not outlive this scope.
    reader.join();
    EXPECT_TRUE(endedByAbort) << "the read must end at once, far inside its time-out";
    EXPECT_EQ(error, "Connection aborted.");
    EXPECT_FALSE(c->Connected());
    EXPECT_TRUE(c->WasAborted());
}

// Whose failure it was: without one byte of the reply to the command, the connection's (a
// server that closed an idle reader, a reset, a time-out before the reply); once the reply has
// begun, the command's. A line the server wrote before it closed answers no command. Whether
// the command reached a peer that still had the connection open tells a server that closed an
// idle reader from one that took the command and then failed it.
struct TReplyBeganCase {
    // Row name. The fields below describe the fault, the idle time and the two flags the client
    // must report after BODY fails.
    const char* Name;
    TNntpTestServer::TSession Session;
    TNntpFault Fault; // on the BODY of <a@test>
    int IdleMs;       // the client idles this long before BODY
    bool ReplyBegan;
    // Defaults to true, so rows that leave it out expect a peer that still had the connection
    // open.
    bool MetLivePeer = true;
};

class NntpReplyBeganTest : public NntpClientTest,
                           public ::testing::WithParamInterface<TReplyBeganCase>
{
};

// HEAD is answered first, so ReplyBegan starts true. Each BODY failure must then set it to the
// row's value. WasAborted stays false because none of these failures is an abort.
TEST_P(NntpReplyBeganTest, FailureOfTheCommandKnowsWhetherItsReplyBegan)
{
    const TReplyBeganCase& p = GetParam();
    StartServer(p.Session);
    Server.AddArticle("<a@test>", std::string(4000, 'a') + "\r\n");
    Server.AddFault("<a@test>", "BODY", 1, p.Fault);
    auto c = Client();
    c->ReadTimeout = 300;
    c->Connect();
    TNntpMessage m;
    ASSERT_TRUE(c->FetchHeadById(QStringLiteral("<a@test>"), m));
    EXPECT_TRUE(c->ReplyBegan()) << "HEAD was answered";
    if (p.IdleMs > 0) {
        // Waits up to 400 × 10 ms = 4 s for the server's idle close. It then idles IdleMs more, so
        // the close has reached the client before BODY is sent.
        for (int i = 0; i < 400 && Server.IdleCloses() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(Server.IdleCloses(), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(p.IdleMs));
    }
    EXPECT_ANY_THROW(c->FetchBodyById(QStringLiteral("<a@test>"), m));
    EXPECT_EQ(c->ReplyBegan(), p.ReplyBegan);
    EXPECT_EQ(c->CommandMetLivePeer(), p.MetLivePeer);
    EXPECT_FALSE(c->WasAborted());
}

// A session that closes idle connections after IdleCloseMs 400, writing partingLine first unless
// it is empty.
TNntpTestServer::TSession IdleClosing(const std::string& partingLine)
{
    TNntpTestServer::TSession s;
    s.IdleCloseMs = 400;
    s.IdleCloseLine = partingLine;
    return s;
}

// Idle closes count as not begun and no live peer, even with a parting line, since that line
// answers no command. A close instead of the reply, or no reply within the time-out, is not begun
// but the peer was live. A 400 followed by a close, a cut-off or stalled body, and a 503 all count
// as begun.
INSTANTIATE_TEST_SUITE_P(
    Failures, NntpReplyBeganTest,
    ::testing::Values(
        TReplyBeganCase{"IdleClosedSilently", IdleClosing(""), {}, 50, false, false},
        TReplyBeganCase{
            "IdleClosedWithAPartingLine", IdleClosing("400 Idle timeout"), {}, 50, false, false},
        TReplyBeganCase{"ClosedInsteadOfTheReply", {}, {TNntpFault::Kind::Close, ""}, 0, false},
        TReplyBeganCase{"ServiceUnavailableAndClosed",
                        {},
                        {TNntpFault::Kind::ReplyClose, "400 Service temporarily unavailable"},
                        0,
                        true},
        TReplyBeganCase{
            "NoReplyWithinTheTimeOut", {}, {TNntpFault::Kind::NoReply, "", 0, 0, 2000}, 0, false},
        TReplyBeganCase{"BodyCutOff", {}, {TNntpFault::Kind::PartialClose, "", 1000}, 0, true},
        TReplyBeganCase{
            "BodyStalls", {}, {TNntpFault::Kind::PartialStall, "", 1000, 0, 2000}, 0, true},
        TReplyBeganCase{
            "RefusedWithAReply", {}, {TNntpFault::Kind::Reply, "503 program fault"}, 0, true}),
    [](const auto& p) { return std::string(p.param.Name); });

// The fault delivers the body in small pieces with pauses. The five-second read time-out spans
// each pause, and the pieces must join into exactly the fifty lines sent.
TEST_F(NntpClientTest, SlowTrickleStillArrivesWhole)
{
    StartServer();
    std::string body;
    for (int i = 0; i < 50; ++i)
        body += "line " + std::to_string(i) + "\r\n";
    Server.AddArticle("<trickle@test>", body);
    Server.AddFault("<trickle@test>", "BODY", 1, {TNntpFault::Kind::Trickle, "", 64, 2});
    auto c = Client();
    c->Connect();
    TNntpMessage m;
    ASSERT_TRUE(c->FetchBodyById(QStringLiteral("<trickle@test>"), m));
    EXPECT_EQ(m.Body.toStdString(), body);
}

// One endless-line case: Arrange prepares the server before the client exists, and Step runs the
// part that meets the line.
struct TEndlessLineCase {
    const char* Name;
    std::function<void(TNntpTestServer&)> Arrange;
    std::function<void(TNntpClient&)> Step; // after the session start, or the start itself
};

class NntpEndlessLineTest : public NntpClientTest,
                            public ::testing::WithParamInterface<TEndlessLineCase>
{
};

// A 64 MiB line with no end must raise ETransportLineFault. The peak resident growth must stay
// below 100 × 1024 KiB, and the client must be disconnected afterwards. The peak is reset just
// before, so it covers only this step.
TEST_P(NntpEndlessLineTest, LineWithoutEndIsALineFaultInBoundedMemory)
{
    StartServer();
    GetParam().Arrange(Server);
    auto c = Client();
    ASSERT_TRUE(ResetProcessMemoryPeak());
    const long before = ProcessMemoryKb();
    try {
        GetParam().Step(*c);
        FAIL() << "a line of 64 MiB must be refused";
    } catch (const ETransportLineFault& e) {
        // The message states the 1 MiB line bound.
        EXPECT_STREQ(e.what(),
                     "Der Server hat eine Zeile von mehr als 1 MiB gesendet, sie wurde verworfen.");
    }
    EXPECT_LT(ProcessMemoryKb() - before, 100 * 1024) << "peak memory above the start, KiB";
    EXPECT_FALSE(c->Connected());
}

// 64 MiB: 64 times the 1 MiB line bound named in the fault text.
constexpr size_t EndlessBytes = 64 * 1024 * 1024;

// One row for each kind of read that can meet the line: the greeting at Connect, a HEAD reply, a
// BODY reply, and the group listing.
INSTANTIATE_TEST_SUITE_P(
    Replies, NntpEndlessLineTest,
    ::testing::Values(TEndlessLineCase{"Greeting",
                                       [](TNntpTestServer& server) {
                                           TNntpTestServer::TSession s;
                                           s.EndlessGreetingBytes = EndlessBytes;
                                           server.SetSession(s);
                                       },
                                       [](TNntpClient& c) { c.Connect(); }},
                      TEndlessLineCase{"Head",
                                       [](TNntpTestServer& server) {
                                           server.AddArticle("<e@test>", "x\r\n");
                                           server.AddFault(
                                               "<e@test>", "HEAD", 1,
                                               {TNntpFault::Kind::EndlessLine, "", EndlessBytes});
                                       },
                                       [](TNntpClient& c) {
                                           c.Connect();
                                           TNntpMessage m;
                                           c.FetchHeadById(QStringLiteral("<e@test>"), m);
                                       }},
                      TEndlessLineCase{"Body",
                                       [](TNntpTestServer& server) {
                                           server.AddArticle("<e@test>", "x\r\n");
                                           server.AddFault(
                                               "<e@test>", "BODY", 1,
                                               {TNntpFault::Kind::EndlessLine, "", EndlessBytes});
                                       },
                                       [](TNntpClient& c) {
                                           c.Connect();
                                           TNntpMessage m;
                                           c.FetchBodyById(QStringLiteral("<e@test>"), m);
                                       }},
                      TEndlessLineCase{"GroupList",
                                       [](TNntpTestServer& server) {
                                           TNntpTestServer::TNewsreaderScript script;
                                           script.ListFault = "endless";
                                           server.SetNewsreaderScript(script);
                                       },
                                       [](TNntpClient& c) {
                                           c.Connect();
                                           TReplyLines lines;
                                           c.ListGroups(lines);
                                       }}),
    [](const auto& p) { return std::string(p.param.Name); });

// MaxTransportLine counts the bytes before CR LF. A line of exactly that length passes whole, and
// one byte more raises ETransportLineFault and drops the connection.
TEST_F(NntpClientTest, LineOfTheLongestLengthArrivesWholeOneByteMoreIsALineFault)
{
    StartServer();
    const std::string longest(MaxTransportLine, 'y');
    Server.AddArticle("<longest@test>", "a\r\n" + longest + "\r\nb\r\n");
    Server.AddArticle("<over@test>", longest + "z\r\n");
    Server.AddArticle("<after@test>", "c\r\n");
    auto c = Client();
    c->Connect();
    TNntpMessage m;
    ASSERT_TRUE(c->FetchBodyById(QStringLiteral("<longest@test>"), m));
    EXPECT_EQ(m.Body.toStdString(), "a\r\n" + longest + "\r\nb\r\n");
    EXPECT_THROW(c->FetchBodyById(QStringLiteral("<over@test>"), m), ETransportLineFault);
    EXPECT_FALSE(c->Connected());
    // A new connection reads on as before.
    c = Client();
    c->Connect();
    ASSERT_TRUE(c->FetchBodyById(QStringLiteral("<after@test>"), m));
    EXPECT_EQ(m.Body.toStdString(), "c\r\n");
}

// Starting and stopping a server yields a loopback port with no listener. Connect fails with
// ETransportError, and LastReplyCode is empty because no reply was ever read.
TEST(NntpClientConnect, RefusedPortRaisesTransportError)
{
    TNntpTestServer server;
    server.Start();
    const uint16_t port = server.PlainPort();
    server.Stop();
    TNntpClient c;
    c.Host = QStringLiteral("127.0.0.1");
    c.Port = port;
    EXPECT_THROW(c.Connect(), ETransportError);
    EXPECT_TRUE(c.LastReplyCode().isEmpty());
}

} // namespace

namespace {

// A 700000-byte line stays under the 1 MiB line bound. It must arrive whole, followed unchanged by
// the short line after it.
TEST_F(NntpClientTest, LineLongerThanTheReadBufferArrivesWhole)
{
    StartServer();
    const std::string body = std::string(700000, 'L') + "\r\nshort\r\n";
    Server.AddArticle("<long@test>", body);
    auto c = Client();
    c->Connect();
    TNntpMessage m;
    ASSERT_TRUE(c->FetchBodyById(QStringLiteral("<long@test>"), m));
    EXPECT_EQ(m.Body.toStdString(), body);
}

} // namespace

namespace {

// Replies of short lines that never end, each against its use's bound (shrunk, so that the
// bound is far below what the server sends: twice the bound or more).
struct TEndlessReplyCase {
    // Row name. Shrink lowers one of the client's reply bounds, Arrange sets up the server, Step
    // runs the request, and Text is the exact fault message expected.
    const char* Name;
    std::function<void(TReplyBounds&)> Shrink;
    std::function<void(TNntpTestServer&)> Arrange;
    std::function<void(TNntpClient&)> Step; // after the session start, or the start itself
    const char* Text;
};

class NntpEndlessReplyTest : public NntpClientTest,
                             public ::testing::WithParamInterface<TEndlessReplyCase>
{
};

// The reply must be dropped with ETransportReplyFault and the row's text. The memory checks run
// only when the measured memory is this program's. The peak growth must stay below 100 MiB, and
// below 20 MiB is still held afterwards. The final wait proves the client cut the connection
// instead of reading it to the end.
TEST_P(NntpEndlessReplyTest, ReplyPastItsBoundIsDroppedInBoundedMemory)
{
    StartServer();
    GetParam().Arrange(Server);
    auto c = Client();
    GetParam().Shrink(c->Bounds);
    ASSERT_TRUE(ResetProcessMemoryPeak());
    const long before = ProcessMemoryKb("VmRSS");
    try {
        GetParam().Step(*c);
        FAIL() << "an endless reply must be refused";
    } catch (const ETransportReplyFault& e) {
        EXPECT_STREQ(e.what(), GetParam().Text);
    }
    if (ProcessMemoryIsTheProgramsOwn) {
        EXPECT_LT(ProcessMemoryKb() - before, 100 * 1024) << "peak memory above the start, KiB";
        EXPECT_LT(ProcessMemoryKb("VmRSS") - before, 20 * 1024)
            << "memory held after the fault, KiB";
    }
    EXPECT_FALSE(c->Connected());
    // The peer was cut off: it stops sending long before its 256 MiB.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls up to 10 s for the server's sessions to end.
    while (Server.ActiveSessions() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Server.ActiveSessions(), 0);
}

// 256 MiB is at least eight times each byte bound shrunk in the table below (32 MiB at most).
constexpr size_t EndlessReplyBytes = 256 * 1024 * 1024;

// An EndlessLines fault that repeats line until EndlessReplyBytes have been sent.
TNntpFault EndlessLines(const std::string& line)
{
    TNntpFault f{TNntpFault::Kind::EndlessLines, "", EndlessReplyBytes};
    f.Line = line;
    return f;
}

TNntpTestServer::TNewsreaderScript EndlessListing(bool list, const std::string& line)
{
    // The conditional expression yields a reference to either the LIST or the OVER fault field, so
    // one assignment marks just that one.
    TNntpTestServer::TNewsreaderScript script;
    (list ? script.ListFault : script.OverFault) = "endlesslines";
    script.EndlessLine = line;
    script.EndlessBytes = EndlessReplyBytes;
    return script;
}

// Each row's message names the bound that fired. Byte bounds apply to bodies, group lists and open
// overviews. Line counts apply to the header (65536), the extension list (1000), empty group-list
// lines (2000000), and an overview limited by its range.
INSTANTIATE_TEST_SUITE_P(
    Replies, NntpEndlessReplyTest,
    ::testing::Values(
        TEndlessReplyCase{
            "BodyOf80ByteLines", [](TReplyBounds& b) { b.ArticleBody.Bytes = 32 * ReplyMiB; },
            [](TNntpTestServer& server) {
                server.AddArticle("<e@test>", "x\r\n");
                // 80 bytes plus CR LF per line, repeated until the shrunk 32 MiB body bound is
                // passed.
                server.AddFault("<e@test>", "BODY", 1, EndlessLines(std::string(80, 'y') + "\r\n"));
            },
            [](TNntpClient& c) {
                c.Connect();
                TNntpMessage m;
                c.FetchBodyById(QStringLiteral("<e@test>"), m);
            },
            "Der Server hat eine Antwort von mehr als 32 MiB gesendet, sie wurde verworfen."},
        TEndlessReplyCase{
            "BodyOfBareLfLines", [](TReplyBounds& b) { b.ArticleBody.Bytes = 16 * ReplyMiB; },
            [](TNntpTestServer& server) {
                server.AddArticle("<e@test>", "x\r\n");
                // Each line is a bare LF, so the byte bound is reached through the smallest
                // possible lines.
                server.AddFault("<e@test>", "BODY", 1, EndlessLines("\n"));
            },
            [](TNntpClient& c) {
                c.Connect();
                TNntpMessage m;
                c.FetchBodyById(QStringLiteral("<e@test>"), m);
            },
            "Der Server hat eine Antwort von mehr als 16 MiB gesendet, sie wurde verworfen."},
        // The production bound of a header: far less memory than the 100 MB.
        TEndlessReplyCase{
            "Head", [](TReplyBounds&) {},
            [](TNntpTestServer& server) {
                server.AddArticle("<e@test>", "x\r\n");
                // The header is bounded by its line count at the production settings. The shrink
                // is a no-op, and 65536 short lines fail first.
                server.AddFault("<e@test>", "HEAD", 1, EndlessLines("X-A: b\r\n"));
            },
            [](TNntpClient& c) {
                c.Connect();
                TNntpMessage m;
                c.FetchHeadById(QStringLiteral("<e@test>"), m);
            },
            "Der Server hat eine Antwort von mehr als 65536 Zeilen gesendet, sie wurde "
            "verworfen."},
        TEndlessReplyCase{
            "ArticleBody", [](TReplyBounds& b) { b.ArticleBody.Bytes = 16 * ReplyMiB; },
            [](TNntpTestServer& server) {
                server.AddGroup("alt.test", 1, 1, {"1\tS\tme\tdate\t<e@test>\t\t3\t1"});
                // The ARTICLE fault repeats a blank line and "z", so the reply's first empty line
                // ends the header and the body grows until the 16 MiB bound.
                server.AddArticle("<e@test>", "x\r\n");
                // The first empty line ends the header, the rest is body.
                server.AddFault("<e@test>", "ARTICLE", 1, EndlessLines("\r\nz\r\n"));
            },
            [](TNntpClient& c) {
                c.Connect();
                c.EnterGroup(QStringLiteral("alt.test"));
                TNntpMessage m;
                c.FetchArticleByNumber(1, m);
            },
            "Der Server hat eine Antwort von mehr als 16 MiB gesendet, sie wurde verworfen."},
        TEndlessReplyCase{
            "ExtensionsAtTheSessionStart", [](TReplyBounds&) {},
            [](TNntpTestServer& server) {
                TNntpTestServer::TSession s;
                // The endless extension list arrives during Connect and stops at its 1000-line
                // bound.
                s.EndlessExtensionsBytes = EndlessReplyBytes;
                server.SetSession(s);
            },
            [](TNntpClient& c) { c.Connect(); },
            "Der Server hat eine Antwort von mehr als 1000 Zeilen gesendet, sie wurde "
            "verworfen."},
        TEndlessReplyCase{
            "GroupListOfLongLines", [](TReplyBounds& b) { b.GroupList.Bytes = 32 * ReplyMiB; },
            [](TNntpTestServer& server) {
                // Each listing line is a long group name with marks and status, so the 32 MiB byte
                // bound fires.
                server.SetNewsreaderScript(
                    EndlessListing(true, "alt.binaries." + std::string(60, 'g') + " 9 1 y\r\n"));
            },
            [](TNntpClient& c) {
                c.Connect();
                TReplyLines lines;
                c.ListGroups(lines);
            },
            "Der Server hat eine Antwort von mehr als 32 MiB gesendet, sie wurde verworfen."},
        // Empty lines pass the production line count long before any byte bound.
        TEndlessReplyCase{
            "GroupListOfEmptyLines", [](TReplyBounds&) {},
            [](TNntpTestServer& server) { server.SetNewsreaderScript(EndlessListing(true, "\n")); },
            [](TNntpClient& c) {
                // Empty lines in the group list hit its 2000000-line count before any byte bound.
                c.Connect();
                TReplyLines lines;
                c.ListGroups(lines);
            },
            "Der Server hat eine Antwort von mehr als 2000000 Zeilen gesendet, sie wurde "
            "verworfen."},
        TEndlessReplyCase{
            "OverviewLongerThanItsRange", [](TReplyBounds&) {},
            [](TNntpTestServer& server) {
                // The range 1-1000 allows at most 1000 lines, so the line count fires without any
                // shrink.
                server.AddGroup("alt.test", 1, 1000);
                server.SetNewsreaderScript(
                    EndlessListing(false, "1\tS\tme\tdate\t<e@test>\t\t3\t1\r\n"));
            },
            [](TNntpClient& c) {
                c.Connect();
                c.EnterGroup(QStringLiteral("alt.test"));
                TReplyLines lines;
                c.FetchOverview(QStringLiteral("1-1000"), lines);
            },
            "Der Server hat eine Antwort von mehr als 1000 Zeilen gesendet, sie wurde "
            "verworfen."},
        TEndlessReplyCase{
            "OverviewPastItsBytes", [](TReplyBounds& b) { b.Overview.Bytes = 8 * ReplyMiB; },
            [](TNntpTestServer& server) {
                server.AddGroup("alt.test", 1, 1000);
                // Lines of 300 bytes plus CR LF. Since "1-" gives no upper end, no line count
                // follows from the range, and the 8 MiB byte bound fires instead.
                server.SetNewsreaderScript(EndlessListing(false, std::string(300, 'o') + "\r\n"));
            },
            [](TNntpClient& c) {
                c.Connect();
                c.EnterGroup(QStringLiteral("alt.test"));
                TReplyLines lines;
                c.FetchOverview(QStringLiteral("1-"), lines);
            },
            "Der Server hat eine Antwort von mehr als 8 MiB gesendet, sie wurde verworfen."}),
    [](const auto& p) { return std::string(p.param.Name); });

// A whole listing of empty lines costs about its bytes, not a structure per line.
TEST_F(NntpClientTest, ListingOfEmptyLinesCostsItsBytes)
{
    // 16 MiB of listing, once with CR LF lines and once with bare LF lines.
    constexpr size_t bytes = 16 * 1024 * 1024;
    for (const char* line : {"\r\n", "\n"}) {
        // Labels any failure with the line ending in use.
        SCOPED_TRACE(line[0] == '\r' ? "CR LF" : "LF");
        TNntpTestServer server;
        TNntpTestServer::TNewsreaderScript script;
        script.ListFault = "lines";
        script.EndlessLine = line;
        script.EndlessBytes = bytes;
        server.SetNewsreaderScript(script);
        server.Start();
        TNntpClient c;
        c.Host = QStringLiteral("127.0.0.1");
        c.Port = server.PlainPort();
        c.ReadTimeout = 5000;
        // The line bound equals the byte count. Every line has at least one byte, so the line
        // bound cannot fire and the whole listing is read.
        c.Bounds.GroupList.Lines = int64_t(bytes);
        c.Connect();
        ASSERT_TRUE(ResetProcessMemoryPeak());
        const long before = ProcessMemoryKb("VmRSS");
        TReplyLines lines;
        c.ListGroups(lines);
        // Lines = bytes / line length: 16777216 / 2 = 8388608 for CR LF, and 16777216 for LF.
        EXPECT_EQ(lines.Count(), int64_t(bytes / std::strlen(line)));
        if (ProcessMemoryIsTheProgramsOwn) {
            // The bound 3 × 16777216 / 1024 = 49152 KiB allows about three times the listing's
            // bytes, not a structure per line.
            EXPECT_LT(ProcessMemoryKb() - before, long(3 * bytes / 1024))
                << "peak memory above the start, KiB";
        }
        // A complete listing within its bounds is no fault, so the connection stays open.
        EXPECT_TRUE(c.Connected());
    }
}

} // namespace
