// The reconnect watchdog and the reconnection of one line: login, port ring, the wait when the
// server reports too many connections, stop handling and run generations.
#include "engine/Leitungen.h"
#include "tests/engine/EngineTestFixture.h"

#include "engine/EngineWake.h"

#include <algorithm>
#include <atomic>

namespace {

uint16_t ClosedPort()
{
    TNntpTestServer probe;
    probe.Start();
    const uint16_t port = probe.PlainPort();
    probe.Stop();
    return port;
}

class LeitungenTest : public EngineTest
{
protected:
    // Runs one line's reconnect job to its end.
    void Restart(int line)
    {
        auto done = TLeitungen::Create(Run, ModeRestartLeitungen, QString::number(line));
        ASSERT_TRUE(WaitFor([&] { return done->load(); }));
    }
    void RefuseAllPorts()
    {
        const uint16_t closed = ClosedPort();
        for (uint16_t p : {119, 80, 443, 563})
            Ports.Set(p, closed);
    }
};

TEST(LeitungenPortRing, RetriesFollowTheRingAndTlsStaysTls)
{
    struct TCase {
        int Start, First, Second;
    };
    const TCase cases[] = {
        {119, 80, 443}, {80, 443, 563}, {443, 563, 443}, {563, 443, 563}, {8119, 8119, 8119}};
    for (const TCase& c : cases) {
        const int first = TLeitungen::RingPort(c.Start, 1, c.Start);
        EXPECT_EQ(first, c.First) << c.Start;
        EXPECT_EQ(TLeitungen::RingPort(c.Start, 2, first), c.Second) << c.Start;
    }
    // Retry 2 moves on only from the port retry 1 set.
    EXPECT_EQ(TLeitungen::RingPort(119, 2, 119), 119);
}

TEST_F(LeitungenTest, SuccessfulLoginClearsTheFlagAndLogs)
{
    CreateLineConnection(*Run, 1);
    Restart(1);
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0);
    ASSERT_TRUE(Run->LineConnection(1));
    EXPECT_TRUE(Run->LineConnection(1)->Connected());
    EXPECT_EQ(
        Surface.Texts(1),
        (QStringList{QStringLiteral("Verbinden zum Usenet Server 1..."),
                     QStringLiteral("Verbindung 1 zum Usenet System hergestellt. Port: 119, (281) "
                                    "Authentication accepted\r\n")}));
    EXPECT_TRUE(Surface.Status.isEmpty()) << "the final step empties the status panel";
}

// Reading behind a login: the 480 to the extension list brings the login, which is the line's
// only one and the outcome it reports.
TEST_F(LeitungenTest, LoginFirstServerConnectsWithOneLogin)
{
    Server.SetSession(TNntpTestServer::RealServerSession());
    CreateLineConnection(*Run, 1);
    Restart(1);
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0);
    ASSERT_FALSE(Surface.Texts(1).isEmpty());
    EXPECT_EQ(Surface.Texts(1).last(),
              QStringLiteral("Verbindung 1 zum Usenet System hergestellt. Port: 119, (281) "
                             "Authentication succeeded\r\n"));
    EXPECT_EQ(Server.CommandLines(),
              (std::vector<std::string>{"MODE READER", "LIST EXTENSIONS", "AUTHINFO USER testuser",
                                        "AUTHINFO PASS testpass", "LIST EXTENSIONS"}));
}

TEST_F(LeitungenTest, LineTwelveUsesItsOwnChannelAndNumber)
{
    Restart(12);
    EXPECT_EQ(Run->LineReconnectFlags[12].load(), 0);
    ASSERT_FALSE(Surface.Texts(12).isEmpty());
    EXPECT_EQ(Surface.Texts(12).first(), QStringLiteral("Verbinden zum Usenet Server 12..."));
    EXPECT_TRUE(Surface.Texts(1).isEmpty());
}

struct TRingCase {
    const char* Name;
    int Start;
    const char* PortSSL;
    std::vector<uint16_t> Attempts;
};

class LeitungenRingTest : public LeitungenTest, public ::testing::WithParamInterface<TRingCase>
{
};

TEST_P(LeitungenRingTest, EveryAttemptFailsOnTheNextPortOfTheRing)
{
    Settings.PortSSL = QString::fromLatin1(GetParam().PortSSL);
    StartRun(GetParam().Start);
    RefuseAllPorts();
    Ports.ClearRequested();
    Restart(1);
    EXPECT_EQ(Ports.Requested(), GetParam().Attempts);
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 1);
    const QStringList texts = Surface.Texts(1);
    EXPECT_EQ(texts.filter(QStringLiteral("Versuche erneute Verbindung ! ()")).size(), 3);
    ASSERT_EQ(texts.filter(QStringLiteral("Verbindung kann nicht hergestellt werden ! ()")).size(),
              1);
    EXPECT_EQ(Run->EnginePort.load(), GetParam().Attempts.back());
    // The rotation reaches the settings, so the next save stores it.
    WaitFor([&] { return Settings.Port == GetParam().Attempts.back(); }, 2000);
    EXPECT_EQ(Settings.Port, GetParam().Attempts.back());
}

INSTANTIATE_TEST_SUITE_P(
    Ring, LeitungenRingTest,
    ::testing::Values(TRingCase{"From119", 119, "0", {119, 80, 443}},
                      TRingCase{"From80", 80, "0", {80, 443, 563}},
                      TRingCase{"From443StaysOnTls", 443, "0", {443, 563, 443}},
                      TRingCase{"From563StaysOnTls", 563, "0", {563, 443, 563}},
                      TRingCase{"FixedPort", 443, "1", {443, 443, 443}}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(LeitungenTest, RetryOnTheNextPortSucceeds)
{
    Ports.Set(119, ClosedPort());
    Restart(1);
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0);
    EXPECT_EQ(Run->EnginePort.load(), 80);
    const QStringList texts = Surface.Texts(1);
    EXPECT_TRUE(texts.last().startsWith(
        QStringLiteral("Verbindung 1 zum Usenet System hergestellt. Port: 80, (281)")));
}

TEST_F(LeitungenTest, GreetingWithoutLineEndIsLoggedWithItsCauseAndRetriedOnTheRing)
{
    TNntpTestServer::TSession session;
    session.EndlessGreetingBytes = 64 * 1024 * 1024;
    Server.SetSession(session);
    Restart(1);
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 1);
    EXPECT_EQ(Server.ConnectionsAccepted(), 3);
    const QStringList texts = Surface.Texts(1);
    EXPECT_EQ(texts.count(QStringLiteral(
                  "Der Server hat eine Zeile von mehr als 1 MiB gesendet, sie wurde verworfen.")),
              3);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(
        texts.last().contains(QStringLiteral("Verbindung kann nicht hergestellt werden !")));
}

class LeitungenBusyTest : public LeitungenTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(LeitungenBusyTest, BusyServerIsWaitedForThenRetriedOnTheRing)
{
    Server.QueuePassReply(GetParam());
    Restart(1);
    const QStringList texts = Surface.Texts(1);
    ASSERT_GE(texts.size(), 4);
    EXPECT_TRUE(texts[1].startsWith(
        QStringLiteral("Verbindung 1 zum Usenet System fehlgeschlagen. Port: 119, "
                       "Versuche erneute Verbindung ! (502) ")));
    EXPECT_EQ(texts[2],
              QStringLiteral("Warte 60 Sekunden auf den Verbindungsabbau der Gegenstelle !"));
    EXPECT_TRUE(texts[3].startsWith(
        QStringLiteral("Verbindung 1 zum Usenet System hergestellt. Port: 80")));
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeitungenBusyTest,
                         ::testing::Values("502 Too many connections",
                                           "502 No accountsharing allowed"));

TEST_F(LeitungenTest, Other502GivesUpAtOnce)
{
    Server.QueuePassReply("502 Access denied");
    Restart(1);
    EXPECT_EQ(Server.ConnectionsAccepted(), 1);
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 1);
    const QStringList texts = Surface.Texts(1);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[2].contains(
        QStringLiteral("Verbindung kann nicht hergestellt werden ! (502) Access denied")));
}

// A refused login is logged with the server's own answer on every attempt, not with the reply
// to the QUIT that ends the session, and the run can tell it from a dead network.
TEST_F(LeitungenTest, RefusedLoginIsLoggedWithTheServersAnswer)
{
    const struct {
        const char* Name;
        std::string Password;
        std::string UserReply;
        QString Answer;
        QString Refusal; // what the run's end names; empty: not a refused account
    } cases[] = {
        {"wrong password", "other", "381 PASS required", "(481) Authentication failed\r\n",
         "481 Authentication failed"},
        {"encryption demanded", "testpass", "483 Encryption required",
         "(483) Encryption required\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TNntpTestServer::TSession session;
        session.Password = c.Password;
        session.UserReply = c.UserReply;
        Server.SetSession(session);
        Surface.ClearMemo(1);
        StartRun(119);
        CreateLineConnection(*Run, 1);
        Restart(1);
        EXPECT_EQ(Run->LineReconnectFlags[1].load(), 1);
        const QStringList texts = Surface.Texts(1);
        ASSERT_EQ(texts.size(), 5);
        const char* const ports[] = {"119", "80", "443"};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(texts[1 + k], QStringLiteral("Verbindung 1 zum Usenet System "
                                                   "fehlgeschlagen. Port: ") +
                                        QLatin1String(ports[k]) +
                                        QStringLiteral(", Versuche erneute Verbindung ! ") +
                                        c.Answer);
        }
        EXPECT_EQ(texts[4], QStringLiteral("Verbindung 1 zum Usenet System fehlgeschlagen. Port: "
                                           "443, Verbindung kann nicht hergestellt werden ! ") +
                                c.Answer);
        EXPECT_EQ(Run->LoginRefusalOfAllFailedLines(), c.Refusal);
    }
}

// Refusals count as a refused account unless a failed line got another answer; a line that got
// no answer at all (nothing listens on its port) says nothing either way, and a line that
// connects afterwards no longer counts as failed.
TEST_F(LeitungenTest, OnlyRefusalsOnEveryAnsweredLineCountAsARefusedLogin)
{
    Run->SetLineFailure(1, QStringLiteral("481"), QStringLiteral("Authentication failed\r\n"));
    Run->SetLineFailure(2, QStringLiteral("502"), QStringLiteral("Access denied"));
    EXPECT_EQ(Run->LoginRefusalOfAllFailedLines(), QStringLiteral("502 Access denied"));
    Run->SetLineFailure(3, QString(), QString());
    EXPECT_EQ(Run->LoginRefusalOfAllFailedLines(), QStringLiteral("502 Access denied"));
    Run->SetLineFailure(4, QStringLiteral("400"), QStringLiteral("Service unavailable"));
    EXPECT_EQ(Run->LoginRefusalOfAllFailedLines(), QString());
    Run->ClearLineFailure(4);
    Run->ClearLineFailure(1);
    Run->ClearLineFailure(2);
    EXPECT_EQ(Run->LoginRefusalOfAllFailedLines(), QString()) << "no line got an answer";
}

TEST_F(LeitungenTest, StopDuringTheBusyWaitEndsTheJobWithoutAnotherAttempt)
{
    TEngineTiming t = Services->CurrentEngineTiming();
    t.BusyWaitStepMs = 5;
    t.BusyWaitSteps = 100000; // far longer than the test may take
    Services->SetEngineTiming(t);
    Server.QueuePassReply("502 Too many connections");
    auto done = TLeitungen::Create(Run, ModeRestartLeitungen, QStringLiteral("1"));
    ASSERT_TRUE(WaitFor([&] { return Surface.Texts(1).size() >= 3; }));
    Run->DownloadState = DownloadStopRequested;
    ASSERT_TRUE(WaitFor([&] { return done->load(); }, 5000));
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 1);
    EXPECT_EQ(Server.ConnectionsAccepted(), 1);
}

TEST_F(LeitungenTest, WatchdogConnectsTheUsedLinesOneAtATime)
{
    for (int n = 1; n <= 3; ++n)
        CreateLineConnection(*Run, n);
    TLeitungen::Create(Run, ModeStartLeitungen);
    ASSERT_TRUE(WaitFor([&] {
        return Run->LineReconnectFlags[1] == 0 && Run->LineReconnectFlags[2] == 0 &&
               Run->LineReconnectFlags[3] == 0;
    }));
    for (int n = 4; n <= MaxLines; ++n)
        EXPECT_EQ(Run->LineReconnectFlags[n].load(), 1) << n;
    // Each session's login is over before the next connection begins.
    const std::vector<std::string> log = Server.Commands();
    std::vector<std::string> order;
    for (const std::string& l : log) {
        const std::string id = l.substr(0, l.find(':'));
        if (order.empty() || order.back() != id)
            order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Run->WatchdogRoundDone.load(), 0);
    EXPECT_FALSE(WatchdogRoundEnded(*Run));
    Run->ItemDispatchEnded = true;
    EXPECT_TRUE(WaitFor([this] { return Run->WatchdogRoundDone.load() == 1; }));
    EXPECT_TRUE(WatchdogRoundEnded(*Run));
    Run->StopLineWatchdog = true;
    EXPECT_TRUE(WaitFor(
        [this] { return !Run->WatchdogRunning.load() && Run->RunningLineJobs.load() == 0; }));
}

TEST_F(LeitungenTest, WatchdogGivesUpWhenNoUsedLineConnects)
{
    RefuseAllPorts();
    for (int n = 1; n <= 3; ++n)
        CreateLineConnection(*Run, n);
    TLeitungen::Create(Run, ModeStartLeitungen);
    ASSERT_TRUE(WaitFor([this] { return Run->DownloadState.load() == DownloadNoLineConnected; }));
    EXPECT_TRUE(WaitFor(
        [this] { return !Run->WatchdogRunning.load() && Run->RunningLineJobs.load() == 0; }));
    EXPECT_EQ(Run->WatchdogRoundDone.load(), 0);
    EXPECT_TRUE(WatchdogRoundEnded(*Run)) << "a run waiting for the round must not wait for ever";
}

// Pauses far longer than any wait below: only the wake of what the watchdog waits for can end
// them in time.
void UseLongWatchdogPauses(TEngineServices& services)
{
    TEngineTiming t = services.CurrentEngineTiming();
    t.WatchdogRoundDelayMs = t.WatchdogPassDelayMs = t.StopPollMs = t.RestartPollMs = 600000;
    services.SetEngineTiming(t);
}

void StopWatchdog(TEngineRun& run)
{
    run.StopLineWatchdog = true;
    run.Services->Wake.WakeEngineWaits();
}

TEST_F(LeitungenTest, WatchdogPausesEndWhenTheirWorkIsThere)
{
    UseLongWatchdogPauses(*Services);
    for (int n = 1; n <= 2; ++n)
        CreateLineConnection(*Run, n);
    // No item is dispatched yet: the watchdog reports its round and connects nothing.
    Run->ItemDispatchEnded = true;
    TLeitungen::Create(Run, ModeStartLeitungen);
    ASSERT_TRUE(WaitFor([this] { return Run->WatchdogRoundDone.load() == 1; }));
    EXPECT_EQ(Server.ConnectionsAccepted(), 0);

    // A dispatch starts: the lines are connected one after the other.
    Run->WatchdogRoundDone = false;
    Run->ItemDispatchEnded = false;
    Services->Wake.WakeEngineWaits();
    ASSERT_TRUE(WaitFor(
        [this] { return Run->LineReconnectFlags[1] == 0 && Run->LineReconnectFlags[2] == 0; }));
    EXPECT_FALSE(WatchdogRoundEnded(*Run));

    // The dispatch ends and the run clears the round report, maybe just after the watchdog set
    // it: the run's wait is over all the same, as no reconnect runs any more.
    Run->ItemDispatchEnded = true;
    Run->WatchdogRoundDone = false;
    Services->Wake.WakeEngineWaits();
    EXPECT_TRUE(WaitFor([this] { return WatchdogRoundEnded(*Run); }));
    EXPECT_TRUE(WaitFor([this] { return Run->WatchdogRoundDone.load() == 1; }));
    Run->WatchdogRoundDone = false;
    EXPECT_TRUE(WatchdogRoundEnded(*Run)) << "a report cleared after it came loses no wake";

    // Between two items a flagged line is left alone, however often the watchdog is woken.
    Run->LineReconnectFlags[2] = true;
    const int accepted = Server.ConnectionsAccepted();
    for (int i = 0; i < 20; ++i) {
        Services->Wake.WakeEngineWaits();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Server.ConnectionsAccepted(), accepted);
    EXPECT_TRUE(WatchdogRoundEnded(*Run));

    StopWatchdog(*Run);
    EXPECT_TRUE(WaitFor(
        [this] { return !Run->WatchdogRunning.load() && Run->RunningLineJobs.load() == 0; }));
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0);
}

// However often the watchdog is woken and the line flagged, a line is reconnected no more
// than once a pass pause: a server that refuses it, or drops it at once, is not hammered. A line
// that has failed several articles in a row waits longer each time.
TEST_F(LeitungenTest, FailingLineIsReconnectedAtMostOncePerPassPause)
{
    constexpr int PassMs = 100;
    constexpr int WindowMs = 1500;
    struct TCase {
        const char* Name;
        bool Refused; // the server refuses line 2; else the line is dropped after each connect
        int Streak;   // articles line 2 failed in a row
        int Pauses;   // pass pauses between two reconnects of line 2
    };
    const TCase cases[] = {{"refused by the server", true, 0, 1},
                           {"dropped after each connect", false, 0, 1},
                           {"dropped after failing four articles in a row", false, 4, 8}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TNntpTestServer server;
        TNntpTestServer::TSession s;
        if (c.Refused) {
            s.MaxConnections = 1;
            s.LimitReply = "502 Access denied";
        }
        server.SetSession(s);
        server.Start();
        Ports.Set(119, server.PlainPort());
        StartRun(119);
        TEngineTiming t = Services->CurrentEngineTiming();
        t.WatchdogPassDelayMs = PassMs;
        Services->SetEngineTiming(t);
        Run->LineFailStreak[2] = c.Streak;
        for (int n = 1; n <= 2; ++n)
            CreateLineConnection(*Run, n);
        TLeitungen::Create(Run, ModeStartLeitungen);
        ASSERT_TRUE(WaitFor([this] { return Run->LineReconnectFlags[1] == 0; }));

        const int before = server.ConnectionsAccepted();
        const auto start = std::chrono::steady_clock::now();
        const auto until = start + std::chrono::milliseconds(WindowMs);
        for (int i = 0; i < 100000 && std::chrono::steady_clock::now() < until; ++i) {
            if (!c.Refused && Run->LineReconnectFlags[2].load() == 0)
                Run->LineReconnectFlags[2] = true; // as a worker's line fault does
            Services->Wake.WakeEngineWaits();
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const int attempts = server.ConnectionsAccepted() - before;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
        EXPECT_LE(attempts, elapsed / (PassMs * c.Pauses) + 1)
            << attempts << " in " << elapsed << " ms";
        EXPECT_GE(attempts, c.Pauses == 1 ? 2 : 1) << "the line is still tried again";
        EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0) << "line 1 is left alone";
        EXPECT_EQ(Run->DownloadState.load(), DownloadRunning);

        StopWatchdog(*Run);
        ASSERT_TRUE(WaitFor(
            [this] { return !Run->WatchdogRunning.load() && Run->RunningLineJobs.load() == 0; }));
        FreeAllLineConnections(*Run);
    }
}

TEST_F(LeitungenTest, UntrustedTlsServerNeverSeesTheLoginAndTheRingStaysOnTls)
{
    TNntpTestServer untrusted;
    untrusted.Start(true, TTestCertKind::Untrusted);
    Ports.Set(443, untrusted.TlsPort());
    Ports.Set(563, untrusted.TlsPort());
    StartRun(443);
    Ports.ClearRequested();
    Restart(1);
    EXPECT_EQ(Ports.Requested(), (std::vector<uint16_t>{443, 563, 443}));
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 1);
    EXPECT_EQ(untrusted.ConnectionsAccepted(), 3);
    EXPECT_TRUE(untrusted.CommandLines().empty())
        << "no command before the certificate check passed";
    EXPECT_TRUE(Server.CommandLines().empty()) << "the plain ports are never tried";
}

TEST_F(LeitungenTest, ConnectionLimitMakesTheExtraLineWait)
{
    TNntpTestServer::TSession s;
    s.MaxConnections = 2;
    Server.SetSession(s);
    for (int n = 1; n <= 3; ++n)
        CreateLineConnection(*Run, n);
    TLeitungen::Create(Run, ModeStartLeitungen);
    ASSERT_TRUE(WaitFor(
        [this] { return Run->LineReconnectFlags[1] == 0 && Run->LineReconnectFlags[2] == 0; }));
    ASSERT_TRUE(WaitFor([&] {
        return Surface.Texts(3).contains(
            QStringLiteral("Warte 60 Sekunden auf den Verbindungsabbau der Gegenstelle !"));
    }));
    Run->StopLineWatchdog = true;
    ASSERT_TRUE(WaitFor(
        [this] { return !Run->WatchdogRunning.load() && Run->RunningLineJobs.load() == 0; }));
    EXPECT_EQ(Run->LineReconnectFlags[3].load(), 1);
    EXPECT_TRUE(Surface.Texts(3)[1].contains(QStringLiteral("(502) Too many connections")));
}

TEST_F(LeitungenTest, StopWhileALineConnectsAbortsTheAttempt)
{
    // The server greets but never answers MODE READER: only the abort can end the attempt soon.
    TEngineTiming t = Services->CurrentEngineTiming();
    t.ReadTimeoutMs = 60000;
    Services->SetEngineTiming(t);
    TNntpTestServer mute;
    TNntpTestServer::TSession s;
    s.Mute = true;
    mute.SetSession(s);
    mute.Start();
    Ports.Set(119, mute.PlainPort());
    CreateLineConnection(*Run, 1);
    TLeitungen::Create(Run, ModeStartLeitungen);
    ASSERT_TRUE(WaitFor([&] { return mute.CommandLines().size() >= 1; }));
    Run->DownloadState = DownloadStopRequested;
    EXPECT_TRUE(WaitFor(
        [this] { return !Run->WatchdogRunning.load() && Run->RunningLineJobs.load() == 0; }, 5000));
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 1);
}

TEST_F(LeitungenTest, WatchdogOfAnEarlierRunTouchesNothing)
{
    CreateLineConnection(*Run, 1);
    TLeitungen::Create(Run, ModeStartLeitungen);
    ASSERT_TRUE(WaitFor([this] { return Run->WatchdogRunning.load(); }));
    const TEngineRunPtr earlier = Run;
    StartRun(119); // a new run begins; the old watchdog must end on its own
    Run->ItemDispatchEnded = true;
    EXPECT_TRUE(WaitFor([&] { return earlier->RunningLineJobs.load() == 0; }));
    EXPECT_EQ(Run->WatchdogRoundDone.load(), 0);
    EXPECT_EQ(Run->DownloadState.load(), DownloadRunning);
}

TEST_F(LeitungenTest, WithoutDebugModeNothingIsLogged)
{
    Settings.DebugModus = QStringLiteral("0");
    Restart(1);
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0);
    EXPECT_TRUE(Surface.Memos.isEmpty());
}

} // namespace

namespace {

struct TLoginChangeCase {
    const char* Name;
    // Changes Settings before the run starts (the run's copy) and after it (what the job must
    // use).
    std::function<void(TSettings&)> AtRunStart;
    std::function<void(TSettings&)> Now;
    // Port 119 refuses, so that the attempt is followed by retries.
    bool RefuseFirstPort;
};

void PrintTo(const TLoginChangeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class LeitungenLoginChangeTest : public LeitungenTest,
                                 public ::testing::WithParamInterface<TLoginChangeCase>
{
};

TEST_P(LeitungenLoginChangeTest, EachAttemptUsesTheSettingsOfThatMoment)
{
    const TLoginChangeCase& c = GetParam();
    const uint16_t closed = ClosedPort();
    // The host of the run's copy leads nowhere.
    for (uint16_t p : {119, 80, 443, 563})
        Ports.MapHost("old.test.invalid", p, closed);
    if (c.RefuseFirstPort)
        Ports.Set(119, closed);
    c.AtRunStart(Settings);
    StartRun(119);
    c.Now(Settings);
    // What the main thread does when the settings change.
    Run->RenewSettings(RenewedSettingsFromProgram());
    Restart(1);
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0) << Surface.Texts(1).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Values, LeitungenLoginChangeTest,
    ::testing::Values(TLoginChangeCase{"Username", [](TSettings& s) { s.Username = "someone"; },
                                       [](TSettings& s) { s.Username = "testuser"; }, false},
                      TLoginChangeCase{"Password", [](TSettings& s) { s.Password = "old"; },
                                       [](TSettings& s) { s.Password = "testpass"; }, false},
                      TLoginChangeCase{"HostName",
                                       [](TSettings& s) { s.HostName = "old.test.invalid"; },
                                       [](TSettings& s) { s.HostName = TestHost; }, false},
                      // Fixed port at the run's start, the ring now: the retry moves on to port 80.
                      TLoginChangeCase{"PortSSL", [](TSettings& s) { s.PortSSL = "1"; },
                                       [](TSettings& s) { s.PortSSL = "0"; }, true}),
    [](const auto& p) { return std::string(p.param.Name); });

} // namespace

namespace {

TEST_F(LeitungenTest, AnAttemptTakesItsLoginValuesWithoutTheMainThread)
{
    // The main thread does not let its event loop run while the job works: the job reads the
    // run's copy of the login values instead of asking the window.
    auto done = TLeitungen::Create(Run, ModeRestartLeitungen, QStringLiteral("1"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done->load() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(done->load()) << "the job waited for the main thread";
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0);
}

TEST_F(LeitungenTest, RenewedLoginValuesReachTheNextAttemptOfARunningWatchdog)
{
    // Line 2 is usable, so the watchdog keeps trying line 1 pass after pass.
    Settings.Password = QStringLiteral("old");
    StartRun(119);
    ConnectLine(2);
    CreateLineConnection(*Run, 1);
    TLeitungen::Create(Run, ModeStartLeitungen);
    const auto sent = [this](const std::string& line) {
        const std::vector<std::string> lines = Server.CommandLines();
        return std::count(lines.begin(), lines.end(), line) > 0;
    };
    ASSERT_TRUE(WaitFor([&] { return sent("AUTHINFO PASS old"); }));
    EXPECT_EQ(Run->LineReconnectFlags[1].load(), 1);

    Settings.Password = QStringLiteral("testpass");
    Run->RenewSettings(RenewedSettingsFromProgram()); // what the main thread does on a change

    EXPECT_TRUE(WaitFor([this] { return Run->LineReconnectFlags[1].load() == 0; }))
        << Surface.Texts(1).join('\n').toStdString();
    EXPECT_TRUE(Run->LineConnection(1)->Connected());
    EXPECT_EQ(Run->LineConnection(1)->Password, QStringLiteral("testpass"));
}

TEST_F(LeitungenTest, RenewalWhileJobsConnectIsSeenWholeByEveryAttempt)
{
    // The main thread renews the run's copy without pause while reconnect jobs take it; every
    // attempt sees one whole renewal (the sanitizer build sees the lock), so each connects.
    TRunRenewedSettings a = RenewedSettingsFromProgram();
    TRunRenewedSettings b = a;
    a.Download = QStringLiteral("/a");
    b.Download = QStringLiteral("/b");
    for (int job = 0; job < 8; ++job) {
        auto done = TLeitungen::Create(Run, ModeRestartLeitungen, QStringLiteral("1"));
        int renewals = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done->load() && std::chrono::steady_clock::now() < until && renewals < 100000) {
            Run->RenewSettings(++renewals % 2 == 0 ? a : b);
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(WaitFor([&] { return done->load(); }));
        EXPECT_EQ(Run->LineReconnectFlags[1].load(), 0) << job;
    }

    // A reader on another thread gets either renewal, never parts of both.
    TRunRenewedSettings one;
    one.HostName = QStringLiteral("one.test.invalid");
    one.Username = QStringLiteral("one");
    TRunRenewedSettings two;
    two.HostName = QStringLiteral("two.test.invalid");
    two.Username = QStringLiteral("two");
    Run->RenewSettings(one);
    std::atomic<int> mixed{0};
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        for (int i = 0; i < 20000 && !stop.load(); ++i) {
            const TRunRenewedSettings s = Run->RenewedSettings();
            if (!s.HostName.startsWith(s.Username + QLatin1Char('.')))
                ++mixed;
        }
    });
    for (int i = 0; i < 20000; ++i)
        Run->RenewSettings(i % 2 == 0 ? two : one);
    stop = true;
    reader.join();
    EXPECT_EQ(mixed.load(), 0);
}

} // namespace
