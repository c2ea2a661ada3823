// Whole download runs against the test server: an NZB in, decoded files out at
// Download/<NZB name>/<file name>, byte for byte; resume from the cache, missing articles, line
// faults and the ways a run ends early; the server's command log shows the session order.
#include "tests/engine/RunTestHost.h"

#include "core/TransferStatus.h"
#include "tests/support/YEncDamage.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <set>

namespace {

using Lines = std::vector<std::string>;

TEST_F(RunTest, ThreeItemsOnFourLinesAreDecodedByteForByte)
{
    const TTestFile a = AddFile("alpha.bin", 40000, 6000, "a");
    const TTestFile b = AddFile("beta.bin", 25000, 6000, "b");
    const TTestFile c = AddFile("gamma.bin", 9000, 6000, "c");
    ImportNzb(QStringLiteral("Drei Dateien.nzb"), {a, b, c});
    ASSERT_EQ(List.Count(), 3);

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList(3, StatusSucceeded));
    for (const TTestFile* f : {&a, &b, &c})
        ExpectDecoded(QStringLiteral("Drei Dateien"), *f);
    EXPECT_TRUE(QDir(Settings.Cache).entryList(QDir::Files).isEmpty()) << "cache files are gone";
    EXPECT_EQ(Host.Calls,
              (QStringList{QStringLiteral("AutoSave"), QStringLiteral("SaveAutomatic")}));
    EXPECT_EQ(Host.Questions, QStringList{QStringLiteral(
                                  "Download beendet...|Fertig mit dem Download der Dateien. "
                                  "Möchten Sie nun das Downloadverzeichnis direkt öffnen ?")});
    EXPECT_TRUE(Host.Informations.isEmpty())
        << Host.Informations.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Runs.RunState().CurrentTransferItem.load(), nullptr);
    EXPECT_EQ(Host.Panels.value(3), QStringLiteral("(0 L) 0.00 KB/s"));
    EXPECT_EQ(Host.Panels.value(5), QStringLiteral("0 Std. 0 min."));
    EXPECT_EQ(Host.TrayHint, QStringLiteral("Morvantigrade"));
    EXPECT_FALSE(Host.AbortEnabled);
    EXPECT_TRUE(Host.LoginEnabled);
    EXPECT_TRUE(Host.TransferControls);
    EXPECT_EQ(Host.AppIcon, 4);

    // Every article once, HEAD before BODY; never more sessions than lines, connected one at a
    // time (each session's login ends before the next session starts).
    for (const TTestFile* f : {&a, &b, &c}) {
        for (const std::string& id : f->Ids) {
            EXPECT_EQ(Server.Attempts("<" + id + ">", "HEAD"), 1) << id;
            EXPECT_EQ(Server.Attempts("<" + id + ">", "BODY"), 1) << id;
        }
    }
    EXPECT_LE(Server.MaxConcurrentSessions(), 4);
    EXPECT_LE(Server.ConnectionsAccepted(), 4) << "one session per line, none again";
    const QStringList log = MainLog();
    EXPECT_TRUE(
        log.contains(QStringLiteral("Beginne mit dem Download der ausgewählten Dateien...")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("Beginne mit dem Download der Datei \"alpha.bin\" yEnc (1/7)...")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("Beginne mit Decodieren der Datei \"gamma.bin\" yEnc (1/2)...")));
}

// Each session: MODE READER, the extension list, AUTHINFO USER then PASS, and only then article
// commands; a session starts only after the one before it has logged in.
void ExpectSessionsInOrder(const std::vector<std::string>& commands)
{
    std::map<int, std::vector<std::string>> sessions;
    std::set<int> loggedIn;
    for (const std::string& l : commands) {
        const int id = std::stoi(l.substr(0, l.find(':')));
        const std::string line = l.substr(l.find(':') + 1);
        if (!sessions.count(id)) {
            for (const auto& [other, lines] : sessions)
                EXPECT_TRUE(loggedIn.count(other) || lines.back() == "QUIT")
                    << "session " << id << " began before session " << other << " logged in";
        }
        sessions[id].push_back(line);
        if (line.rfind("AUTHINFO PASS", 0) == 0)
            loggedIn.insert(id);
    }
    for (const auto& [id, lines] : sessions) {
        ASSERT_GE(lines.size(), 4u) << id;
        EXPECT_EQ(lines[0], "MODE READER");
        EXPECT_EQ(lines[1], "LIST EXTENSIONS");
        EXPECT_EQ(lines[2].rfind("AUTHINFO USER", 0), 0u);
        EXPECT_EQ(lines[3].rfind("AUTHINFO PASS", 0), 0u);
    }
}

TEST_F(RunTest, CommandLogShowsOneLoginAfterAnother)
{
    const TTestFile a = AddFile("order.bin", 30000, 5000, "o");
    ImportNzb(QStringLiteral("Order.nzb"), {a});
    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectSessionsInOrder(Server.Commands());
    EXPECT_LE(Server.ConnectionsAccepted(), 4) << "one session per line, none again";
}

// A server that reads only behind a login, as common servers do: every session logs in once,
// on the 480 to its extension list, and the files arrive whole.
TEST_F(RunTest, LoginFirstServerGetsOneLoginPerSession)
{
    Server.SetSession(TNntpTestServer::RealServerSession());
    const TTestFile a = AddFile("first.bin", 40000, 6000, "l");
    const TTestFile b = AddFile("second.bin", 9000, 6000, "m");
    ImportNzb(QStringLiteral("Login.nzb"), {a, b});
    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_EQ(Statuses(), QStringList(2, StatusSucceeded));
    ExpectDecoded(QStringLiteral("Login"), a);
    ExpectDecoded(QStringLiteral("Login"), b);
    std::map<int, std::vector<std::string>> sessions;
    for (const std::string& l : Server.Commands())
        sessions[std::stoi(l.substr(0, l.find(':')))].push_back(l.substr(l.find(':') + 1));
    ASSERT_FALSE(sessions.empty());
    for (const auto& [id, lines] : sessions) {
        ASSERT_GE(lines.size(), 5u) << id;
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
                  (Lines{"MODE READER", "LIST EXTENSIONS", "AUTHINFO USER testuser",
                         "AUTHINFO PASS testpass", "LIST EXTENSIONS"}))
            << id;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& x) { return x.rfind("AUTHINFO", 0) == 0; }),
                  2)
            << id;
    }
}

TEST_F(RunTest, ResumeTakesHalfTheArticlesFromTheCache)
{
    const TTestFile a = AddFile("resume.bin", 60000, 6000, "r");
    ImportNzb(QStringLiteral("Resume.nzb"), {a});
    for (size_t k = 0; k < a.Ids.size(); k += 2)
        PutInCache(a.Ids[k]);

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Resume"), a);
    for (size_t k = 0; k < a.Ids.size(); ++k) {
        const int expected = k % 2 == 0 ? 0 : 1;
        EXPECT_EQ(Server.Attempts("<" + a.Ids[k] + ">", "HEAD"), expected) << a.Ids[k];
        EXPECT_EQ(Server.Attempts("<" + a.Ids[k] + ">", "BODY"), expected) << a.Ids[k];
    }
}

// The cache files of a decoded item go only after the next item's dispatch has begun: those
// the next item names too stay for its decode (its dispatch counted them as downloaded), the
// rest are gone by the run's end.
TEST_F(RunTest, AnItemNamingTheArticlesOfTheItemBeforeItDecodesFromTheirCacheFiles)
{
    const TTestFile a = AddFile("doppelt.bin", 30000, 6000, "d");
    const TTestFile b = AddFile("danach.bin", 12000, 6000, "n");
    // A second entry of the same articles under another subject (the list keeps one item per
    // subject).
    TTestFile again = a;
    again.Name = "nochmal.bin";
    ImportNzb(QStringLiteral("Doppelt.nzb"), {a, again, b});
    ASSERT_EQ(List.Count(), 3);

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList(3, StatusSucceeded));
    ExpectDecoded(QStringLiteral("Doppelt"), b);
    for (const std::string& id : a.Ids)
        EXPECT_EQ(Server.Attempts("<" + id + ">", "BODY"), 1) << id;
    EXPECT_TRUE(QDir(Settings.Cache).entryList(QDir::Files).isEmpty()) << "cache files are gone";
}

TEST_F(RunTest, MissingArticlesAreNotAskedAgainAndTheItemStillDecodes)
{
    const TTestFile a = AddFile("holes.bin", 30000, 5000, "h");
    TNntpTestServer::TSession session;
    Server.SetSession(session);
    Server.AddFault("<" + a.Ids[1] + ">", "HEAD", 0,
                    {TNntpFault::Kind::Reply, "430 No such article"});
    Server.AddFault("<" + a.Ids[3] + ">", "HEAD", 0,
                    {TNntpFault::Kind::Reply, "430 No such article"});
    ImportNzb(QStringLiteral("Holes.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList{StatusIncomplete}) << "decoded, with its holes";
    EXPECT_TRUE(QFileInfo::exists(OutputPath(QStringLiteral("Holes"), a.Name)));
    EXPECT_EQ(Server.Attempts("<" + a.Ids[1] + ">", "HEAD"), 1);
    EXPECT_EQ(Server.Attempts("<" + a.Ids[1] + ">", "BODY"), 0);
    EXPECT_EQ(Server.Attempts("<" + a.Ids[3] + ">", "BODY"), 0);
}

// One run over files with a fault each, as servers deliver them: every file is decoded (the
// holes stay for a repair), the log names each damaged or incomplete file and what is wrong with
// it, its item says so in the list, the whole ones are "Download erfolgreich" as ever, and the
// run's closing question does not sound like a full success.
TEST_F(RunTest, DamagedAndMissingArticlesEndIncompleteAndSaySo)
{
    using namespace yencdamage;
    TNntpTestServer::TSession session;
    Server.SetSession(session);
    const TTestFile whole = AddFile("ganz.bin", 30000, 6000, "w");
    const TTestFile crc = AddFile("crc.bin", 30000, 6000, "c");
    const TTestFile cut = AddFile("cut.bin", 30000, 6000, "k");
    const TTestFile size = AddFile("size.bin", 30000, 6000, "s");
    const TTestFile gone = AddFile("gone.bin", 30000, 6000, "g");
    // The fault is always in the third of five articles.
    const auto third = [](const TTestFile& f) { return "<" + f.Ids[2] + ">"; };
    Server.AddArticle(third(crc), ChangeOneByte(Bodies[crc.Ids[2]]));
    Server.AddArticle(third(cut), CutMiddle(Bodies[cut.Ids[2]]));
    Server.AddArticle(third(size), WrongBeginSize(Bodies[size.Ids[2]], 9000));
    Server.AddFault(third(gone), "", 0, {TNntpFault::Kind::Reply, "430 No Such Article"});
    ImportNzb(QStringLiteral("Fehler.nzb"), {whole, crc, cut, size, gone});
    ASSERT_EQ(List.Count(), 5);

    EXPECT_TRUE(RunToEnd(Runs));

    const struct {
        const TTestFile* file;
        QString status;
        QString line; // the file's line in the main log
    } cases[] = {
        {&whole, StatusSucceeded, QString()},
        {&crc, StatusIncomplete, "Datei crc.bin unvollständig: 1 von 5 Teilen beschädigt (Teil 3)"},
        {&cut, StatusIncomplete, "Datei cut.bin unvollständig: 1 von 5 Teilen beschädigt (Teil 3)"},
        {&size, StatusIncomplete,
         "Datei size.bin unvollständig: 1 von 5 Teilen beschädigt (Teil 3)"},
        {&gone, StatusIncomplete, "Datei gone.bin unvollständig: 1 von 5 Teilen fehlt (Teil 3)"},
    };
    const QStringList log = MainLog();
    ASSERT_EQ(Statuses().size(), 5);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.file->Name);
        EXPECT_EQ(List.Item(int(k))->Status, c.status);
        const QString out = OutputPath(QStringLiteral("Fehler"), c.file->Name);
        EXPECT_EQ(QFileInfo(out).size(), qint64(c.file->Data.size())) << "the holes stay";
        if (c.line.isEmpty())
            ExpectDecoded(QStringLiteral("Fehler"), *c.file);
        else
            EXPECT_TRUE(log.contains(c.line)) << log.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(log.count(QStringLiteral("Datei erfolgreich Decodiert...")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Datei unvollständig Decodiert... Fehlende und beschädigte "
                                       "Teile lassen sich mit Par-Dateien reparieren.")),
              4);
    EXPECT_EQ(Host.Questions,
              QStringList{QStringLiteral(
                  "Download beendet...|Fertig mit dem Download der Dateien, aber 4 Dateien sind "
                  "unvollständig (siehe Log). Möchten Sie nun das Downloadverzeichnis direkt "
                  "öffnen ?")});
    // The whole parts of the incomplete files wait in the cache for a new start, the damaged
    // ones do not; nothing is left of the whole file.
    QStringList expected;
    for (const TTestFile* f : {&crc, &cut, &size, &gone}) {
        for (std::size_t k = 0; k < f->Ids.size(); ++k) {
            if (k != 2)
                expected << QString::fromStdString(f->Ids[k]);
        }
    }
    QStringList cached = QDir(Settings.Cache).entryList(QDir::Files);
    expected.sort();
    cached.sort();
    EXPECT_EQ(cached, expected);
}

TEST_F(RunTest, AllArticlesMissingFailsTheDecode)
{
    TTestFile ghost;
    ghost.Name = "ghost.bin";
    ghost.Ids = {"g1@run.test", "g2@run.test", "g3@run.test"};
    for (const std::string& id : ghost.Ids)
        Bodies[id] = "x";
    ImportNzb(QStringLiteral("Ghost.nzb"), {ghost});

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList{StatusDecodeFailed});
    EXPECT_TRUE(
        MainLog().contains(QStringLiteral("Cryptalgorythmus konnte nicht ermittelt werden...")));
    for (const std::string& id : ghost.Ids)
        EXPECT_EQ(Server.Attempts("<" + id + ">", "BODY"), 0);
}

// Lines the server closed while they idled cost no article: each is found dead at its next
// article, reconnected, and the article goes to a line that works.
TEST_F(RunTest, LinesClosedWhileIdleBetweenItemsLoseNoArticle)
{
    const TTestFile a = AddFile("idle-a.bin", 30000, 6000, "ia");
    const TTestFile b = AddFile("idle-b.bin", 12000, 6000, "ib");
    const TTestFile c = AddFile("idle-c.bin", 12000, 6000, "ic");
    CloseIdleLinesBetweenItems({&a, &b}, "BODY");
    ImportNzb(QStringLiteral("Idle.nzb"), {a, b, c});

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList(3, StatusSucceeded));
    for (const TTestFile* f : {&a, &b, &c})
        ExpectDecoded(QStringLiteral("Idle"), *f);
    EXPECT_TRUE(ErrorLog().filter(QStringLiteral("gilt als fehlend")).isEmpty())
        << ErrorLog().join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(Server.IdleCloses(), 3);
    EXPECT_FALSE(ErrorLog().filter(QStringLiteral("Connection Closed Gracefully")).isEmpty())
        << "a line was found dead";
}

// An article whose body breaks on every line after it began still holds its item only as long
// as the limit: the run ends, the article is given up, the other items arrive whole.
TEST_F(RunTest, ArticleThatBreaksEveryLineIsGivenUpAfterTheLimit)
{
    const TTestFile a = AddFile("broken.bin", 30000, 6000, "bk");
    const TTestFile b = AddFile("whole.bin", 14000, 6000, "wh");
    const std::string broken = "<" + a.Ids[2] + ">";
    Server.AddFault(broken, "BODY", 0, {TNntpFault::Kind::PartialClose, "", 3000});
    ImportNzb(QStringLiteral("Broken.nzb"), {a, b});

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Server.Attempts(broken, "BODY"), MaxSegmentGiveBacks);
    const QStringList givenUp = ErrorLog().filter(QStringLiteral("gilt als fehlend"));
    ASSERT_EQ(givenUp.size(), 1) << ErrorLog().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(givenUp.first().startsWith(QStringLiteral("Der Artikel ") +
                                           QString::fromStdString(a.Ids[2]) +
                                           QStringLiteral(" wurde auf Leitung ")))
        << givenUp.first().toStdString();
    EXPECT_TRUE(
        givenUp.first().endsWith(QStringLiteral(" 3-mal zurückgegeben und gilt als fehlend.")));
    EXPECT_EQ(Statuses().value(1), StatusSucceeded);
    ExpectDecoded(QStringLiteral("Broken"), b);
    EXPECT_NE(FileSha256(OutputPath(QStringLiteral("Broken"), a.Name)),
              Sha256(QByteArray::fromStdString(a.Data)));
}

// Every line dead at once, and the server takes no login any more: the dead lines give their
// articles back uncounted and are flagged, the reconnects fail, and the run ends as for any
// run that cannot connect, with the item waiting again. No line is handed article after
// article while it is dead, and nothing is given up as missing.
TEST_F(RunTest, EveryLineDeadAndNoLoginLeftEndsTheRunWithoutGivingUpArticles)
{
    Settings.TarifLeitungen = 10;
    TNntpTestServer::TSession session;
    session.IdleCloseMs = 150;
    session.PassReply = "481 Authentication failed";
    Server.SetSession(session);
    for (int n = 0; n < 10; ++n)
        Server.QueuePassReply("281 Authentication accepted"); // the first login of each line
    const TTestFile a = AddFile("dead.bin", 30000, 6000, "dd");
    // The last article's line dies as well: no answer, then closed.
    TNntpFault silent;
    silent.Type = TNntpFault::Kind::Held;
    silent.StallMs = 600;
    Server.AddFault("<" + a.Ids.back() + ">", "BODY", 1, silent);
    ImportNzb(QStringLiteral("Dead.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(WaitFor([this] { return !Runs.EngineThreadsAlive(); }, 20000));

    // The end names the server's refusal: the account, not the network, is what to look at.
    EXPECT_EQ(Host.Informations,
              QStringList{QStringLiteral("Es konnte keine Verbindung zu den Usenetservern "
                                         "hergestellt werden. Der Download wurde abgebrochen ! "
                                         "Der Usenetserver hat die Anmeldung abgelehnt (481 "
                                         "Authentication failed). Bitte Username, Passwort und "
                                         "Host in den Einstellungen prüfen.")});
    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});
    EXPECT_TRUE(ErrorLog().filter(QStringLiteral("gilt als fehlend")).isEmpty())
        << ErrorLog().join(QLatin1Char('\n')).toStdString();
    // Each dead line failed at most one article before it was flagged for its reconnect.
    const qsizetype faults =
        ErrorLog().filter(QStringLiteral("Connection Closed Gracefully")).size();
    EXPECT_GE(faults, 1);
    EXPECT_LE(faults, 10);
    EXPECT_EQ(Server.Attempts("<" + a.Ids.back() + ">", "BODY"), 1);
}

TEST_F(RunTest, ConnectionLimitWaitsThenRingsThePorts)
{
    TNntpTestServer::TSession session;
    session.MaxConnections = 2;
    Server.SetSession(session);
    const TTestFile a = AddFile("limit.bin", 40000, 4000, "l");
    // The first article waits until the third line has been refused on all three ports, so the
    // run cannot end before the limit has been met, however the lines are scheduled.
    TNntpFault held;
    held.Type = TNntpFault::Kind::Held;
    held.StallMs = 20000;
    held.ReleaseWhen = [this] { return Server.ConnectionsRefused() >= 3; };
    Server.AddFault("<" + a.Ids.front() + ">", "BODY", 1, held);
    ImportNzb(QStringLiteral("Limit.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Limit"), a);
    EXPECT_TRUE(Surface.Texts(3).contains(
        QStringLiteral("Warte 60 Sekunden auf den Verbindungsabbau der Gegenstelle !")));
    const std::vector<uint16_t> ports = Ports.Requested();
    EXPECT_NE(std::find(ports.begin(), ports.end(), 80), ports.end()) << "retry 1 on port 80";
    EXPECT_NE(std::find(ports.begin(), ports.end(), 443), ports.end()) << "retry 2 on port 443";
}

TEST_F(RunTest, DeadStartPortMovesOnAlongTheRing)
{
    Ports.Set(119, 1);
    const TTestFile a = AddFile("dead.bin", 20000, 5000, "d");
    ImportNzb(QStringLiteral("Dead.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Dead"), a);
    EXPECT_EQ(Settings.Port, 80) << "the rotated port is kept for the next save";
}

TEST_F(RunTest, TlsOnlyServer)
{
    Ports.Set(119, 1);
    Ports.Set(80, 1);
    Settings.Port = 563;
    Settings.PortSSL = QStringLiteral("1");
    const TTestFile a = AddFile("tls.bin", 30000, 5000, "t");
    ImportNzb(QStringLiteral("Tls.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Tls"), a);
    const std::vector<uint16_t> ports = Ports.Requested();
    EXPECT_TRUE(std::all_of(ports.begin(), ports.end(), [](uint16_t p) { return p == 563; }));
}

TEST_F(RunTest, BodyDroppedHalfwayIsFetchedAgain)
{
    const TTestFile a = AddFile("drop.bin", 30000, 5000, "x");
    Server.AddFault("<" + a.Ids[2] + ">", "BODY", 1, {TNntpFault::Kind::PartialClose, "", 1000});
    ImportNzb(QStringLiteral("Drop.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Drop"), a);
    EXPECT_EQ(Server.Attempts("<" + a.Ids[2] + ">", "BODY"), 2);
}

// A stalled BODY: the monitor, not the read time-out, notices it, drops every line and starts
// the item again. The run caused the drops, so an article cut off by them again and again is
// still fetched in the end and never given up as missing.
struct TStallCase {
    const char* Name;
    int Stalls;       // how many BODY attempts of the article stall
    bool ExactlyOnce; // each stall costs one more attempt, no false drop in between
};

class RunStallTest : public RunTest, public ::testing::WithParamInterface<TStallCase>
{
};

TEST_P(RunStallTest, DropsAllLinesAndFetchesTheItemAgain)
{
    const TStallCase& c = GetParam();
    TEngineTiming t = Services->CurrentEngineTiming();
    t.ReadTimeoutMs = 15000;
    // Wide enough that a moving transfer always moves in it, also on a loaded machine (each
    // false drop gives the segments in work back, and a segment given back three times counts
    // as missing).
    t.ConnectionCheckWindowMs = 2000;
    Services->SetEngineTiming(t);
    // The stall comes after more of the body than one read takes, so the line's byte count has
    // moved before it stands still.
    const std::string name = std::string(c.Name) + ".bin";
    const TTestFile a = AddFile(name, 2400000, 1200000, c.Name);
    TNntpFault stall{TNntpFault::Kind::PartialStall, "", 900000};
    stall.StallMs = 6000;
    for (int attempt = 1; attempt <= c.Stalls; ++attempt)
        Server.AddFault("<" + a.Ids[1] + ">", "BODY", attempt, stall);
    const QString nzbName = QString::fromLatin1(c.Name);
    ImportNzb(nzbName + QStringLiteral(".nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(nzbName, a);
    const QStringList log = MainLog();
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch Zwangstrennung). "
        "Deshalb müssen alle Leitungen neu verbunden werden...")))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(log.count(QStringLiteral("Beginne mit dem Download der ausgewählten Dateien...")), 2);
    EXPECT_GE(log.count(QStringLiteral("Beginne mit dem Download der Datei \"") +
                        QString::fromStdString(name) + QStringLiteral("\" yEnc (1/2)...")),
              2)
        << "the same item again";
    const int attempts = Server.Attempts("<" + a.Ids[1] + ">", "BODY");
    if (c.ExactlyOnce)
        EXPECT_EQ(attempts, c.Stalls + 1);
    else
        EXPECT_GE(attempts, c.Stalls + 1);
}

INSTANTIATE_TEST_SUITE_P(Stalls, RunStallTest,
                         ::testing::Values(TStallCase{"Stall", 1, false},
                                           TStallCase{"Stall3", 3, true}),
                         [](const ::testing::TestParamInfo<TStallCase>& row) {
                             return std::string(row.param.Name);
                         });

TEST_F(RunTest, StopInTheMiddleThenImmediateRestartSucceeds)
{
    const TTestFile a = AddFile("stop.bin", 48000, 6000, "q");
    // Every first BODY trickles, so all four lines are inside a BODY when the stop comes.
    for (const std::string& id : a.Ids)
        Server.AddFault("<" + id + ">", "BODY", 1, {TNntpFault::Kind::Trickle, "", 600, 15});
    ImportNzb(QStringLiteral("Stop.nzb"), {a});
    int bodiesAtStop = -1;
    WhenDuringRun([this] { return CommandCount("BODY") >= 4; },
                  [&] {
                      bodiesAtStop = CommandCount("BODY");
                      Runs.RunState().DownloadState = DownloadStopRequested; // the abort command
                  });

    // Only the run's end: its threads may still be ending when the next run is started.
    Runs.StartDownload(0);
    ASSERT_TRUE(WaitFor([this] { return !Runs.IsRunning(); }, 60000));

    EXPECT_GE(bodiesAtStop, 4);
    EXPECT_EQ(Host.Informations,
              QStringList{QStringLiteral("Der Dateitransfer wurde unterbrochen. Er kann aber "
                                         "jederzeit fortgesetzt werden. Einfach den Download "
                                         "erneut starten...")});
    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});
    // A body that ends after the stop is not stored; only those finished before it are.
    const int cached = int(QDir(Settings.Cache).entryList(QDir::Files).size());

    EXPECT_TRUE(RunToEnd(Runs)); // at once: it waits for the stopped run's threads itself
    EXPECT_EQ(CommandCount("BODY") - bodiesAtStop, int(a.Ids.size()) - cached)
        << "no BODY after the stop; the second run fetches every article not in the cache";
    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Stop"), a);
}

TEST_F(RunTest, StopAtTheVeryStartThenRestartDoesNotWaitForEver)
{
    const TTestFile a = AddFile("early.bin", 12000, 6000, "y");
    ImportNzb(QStringLiteral("Early.nzb"), {a});
    // The first event the run lets through stops it, before its watchdog may have run at all.
    WhenDuringRun([this] { return true; },
                  [this] { Runs.RunState().DownloadState = DownloadStopRequested; });
    EXPECT_TRUE(RunToEnd(Runs));
    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});

    EXPECT_TRUE(RunToEnd(Runs));
    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Early"), a);
}

TEST_F(RunTest, AllLoginsRefusedStopsTheRunAndTheItemWaitsAgain)
{
    TNntpTestServer::TSession session;
    session.Password = "another";
    Server.SetSession(session);
    const TTestFile a = AddFile("refused.bin", 10000, 5000, "n");
    ImportNzb(QStringLiteral("Refused.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(WaitFor([this] { return !Runs.EngineThreadsAlive(); }, 20000));

    const QString refused = QStringLiteral(
        "Es konnte keine Verbindung zu den Usenetservern hergestellt werden. Der Download wurde "
        "abgebrochen ! Der Usenetserver hat die Anmeldung abgelehnt (481 Authentication failed). "
        "Bitte Username, Passwort und Host in den Einstellungen prüfen.");
    EXPECT_EQ(Host.Informations, QStringList{refused});
    // The main log's line of the end names the refusal as well.
    EXPECT_TRUE(Surface.Logged(refused));
    EXPECT_EQ(Runs.RunState().DownloadState.load(), DownloadStopRequested);
    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});
    EXPECT_EQ(CommandCount("HEAD"), 0);
    EXPECT_LE(Server.MaxConcurrentSessions(), 4);
}

TEST_F(RunTest, DownloadCenterRemovesFinishedItems)
{
    Settings.DownloadCenter = QStringLiteral("1");
    const TTestFile a = AddFile("dc1.bin", 12000, 6000, "e");
    const TTestFile b = AddFile("dc2.bin", 12000, 6000, "f");
    ImportNzb(QStringLiteral("Center.nzb"), {a, b});
    int gaugeAfterFirst = -1;
    WhenDuringRun([this] { return List.Count() == 1; }, [&] { gaugeAfterFirst = Host.GaugePos; });

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(Host.RowCount, 0);
    EXPECT_EQ(gaugeAfterFirst, 1) << "maximum 2 minus one pending item";
    ExpectDecoded(QStringLiteral("Center"), a);
    ExpectDecoded(QStringLiteral("Center"), b);
    EXPECT_EQ(Runs.RunState().CurrentTransferItem.load(), nullptr);
}

TEST_F(RunTest, FoldersChangedDuringTheRunDecodeFromItsCacheIntoTheNewDownloadFolder)
{
    // The bodies trickle, so that the change comes before the item's decode.
    const TTestFile a = AddFile("moved.bin", 30000, 5000, "m");
    for (const std::string& id : a.Ids)
        Server.AddFault("<" + id + ">", "BODY", 1, {TNntpFault::Kind::Trickle, "", 600, 10});
    ImportNzb(QStringLiteral("Moved.nzb"), {a});
    const QString runCache = Settings.Cache;
    const QString laterDownload = Root.filePath(QStringLiteral("Later/Download"));
    const QString laterCache = Root.filePath(QStringLiteral("Later/Cache"));
    QDir().mkpath(laterDownload);
    QDir().mkpath(laterCache);
    bool changed = false;
    WhenDuringRun([this] { return CommandCount("BODY") >= 1; },
                  [&] {
                      Settings.Download = laterDownload;
                      Settings.Cache = laterCache;
                      SettingsChanged(); // as the settings dialog's OK
                      changed = true;
                  });

    EXPECT_TRUE(RunToEnd(Runs));

    ASSERT_TRUE(changed);
    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Moved"), a); // under Settings.Download, the later folder
    EXPECT_TRUE(QDir(runCache).entryList(QDir::Files).isEmpty()) << "the run's cache is emptied";
    EXPECT_TRUE(QDir(laterCache).entryList(QDir::Files).isEmpty()) << "nothing went there";
}

TEST_F(RunTest, LowDiskSpaceStopsTheRun)
{
    auto cacheShort = std::make_shared<std::atomic<bool>>(false);
    const QString cache = Settings.Cache;
    Services->SetFreeSpaceSource([cacheShort, cache](const QString& folder) {
        return folder == cache && cacheShort->load() ? qint64(100) * 1024 * 1024
                                                     : qint64(50) * 1024 * 1024 * 1024;
    });
    const TTestFile a = AddFile("full.bin", 48000, 6000, "z");
    for (const std::string& id : a.Ids)
        Server.AddFault("<" + id + ">", "BODY", 1, {TNntpFault::Kind::Trickle, "", 600, 10});
    ImportNzb(QStringLiteral("Full.nzb"), {a});
    WhenDuringRun([this] { return CommandCount("BODY") >= 1; },
                  [&] {
                      cacheShort->store(true);
                      Runs.CheckDiskSpace(); // the disk-space timer
                      Runs.CheckDiskSpace(); // a later check while still short
                  });

    EXPECT_TRUE(RunToEnd(Runs));

    const QString full =
        QStringLiteral("Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !");
    EXPECT_EQ(Host.Warnings, QStringList{full});
    EXPECT_TRUE(Host.Informations.isEmpty());
    EXPECT_EQ(MainLog().count(QStringLiteral(
                  "Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !")),
              1);
    EXPECT_TRUE(MainLog().contains(full));
    EXPECT_EQ(Runs.RunState().DiskFullFlag.load(), 1);
    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});

    cacheShort->store(false);
    Runs.CheckDiskSpace();
    EXPECT_EQ(Runs.RunState().DiskFullFlag.load(), 0) << "both folders have room again";
    EXPECT_EQ(Host.Panels.value(6), QStringLiteral("Frei : 51.200 MB"));
}

TEST_F(RunTest, ForcedReconnectBetweenItems)
{
    const TTestFile a = AddFile("first.bin", 12000, 6000, "i");
    const TTestFile b = AddFile("second.bin", 12000, 6000, "j");
    ImportNzb(QStringLiteral("Forced.nzb"), {a, b});
    WhenDuringRun(
        [this] { return CommandCount("BODY") >= 1; },
        [this] { Runs.RunState().ForcedDisconnectRequest = true; }); // the forced-disconnect timer

    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_EQ(Statuses(), QStringList(2, StatusSucceeded));
    ExpectDecoded(QStringLiteral("Forced"), a);
    ExpectDecoded(QStringLiteral("Forced"), b);
    // The first item's sessions end with QUIT; the second item is fetched over new ones.
    const auto sessions = Sessions();
    int firstHeads = 0, secondHeads = 0;
    for (const auto& lines : sessions) {
        const auto heads = [&lines](const char* tag) {
            return int(std::count_if(lines.begin(), lines.end(), [tag](const std::string& l) {
                return l.rfind("HEAD <", 0) == 0 && l.find(tag) != std::string::npos;
            }));
        };
        const int first = heads(".i@"), second = heads(".j@");
        EXPECT_FALSE(first > 0 && second > 0) << "no session carries both items";
        if (first > 0) {
            EXPECT_EQ(lines.back(), "QUIT");
        }
        firstHeads += first;
        secondHeads += second;
    }
    EXPECT_EQ(firstHeads, int(a.Ids.size()));
    EXPECT_EQ(secondHeads, int(b.Ids.size()));
    EXPECT_EQ(Host.AccountQueries, 2) << "line setup and the forced reconnect";
}

TEST_F(RunTest, ShutdownToggleShutsDownInsteadOfAsking)
{
    Runs.RunState().ShutdownAfterDownload = true;
    const TTestFile a = AddFile("off.bin", 6000, 6000, "k");
    ImportNzb(QStringLiteral("Off.nzb"), {a});
    EXPECT_TRUE(RunToEnd(Runs));
    Runs.RunState().ShutdownAfterDownload = false;
    EXPECT_EQ(Host.Shutdowns, 1);
    EXPECT_TRUE(Host.Questions.isEmpty());
}

TEST_F(RunTest, YesOpensTheDownloadFolder)
{
    Host.AnswerYes = true;
    const TTestFile a = AddFile("open.bin", 6000, 6000, "m");
    ImportNzb(QStringLiteral("Open.nzb"), {a});
    EXPECT_TRUE(RunToEnd(Runs));
    EXPECT_EQ(Host.OpenedFolders, QStringList{Settings.Download});
}

} // namespace

// A download folder that takes no file (a pseudo file system here, which refuses even root) stops
// the run at the first output; the box says which folder and why, so that the user changes the
// folder instead of starting again.
TEST_F(RunTest, UnwritableDownloadFolderStopsTheRunWithItsReason)
{
    Settings.Download = QStringLiteral("/proc/self");
    const TTestFile a = AddFile("readonly.bin", 6000, 6000, "ro");
    ImportNzb(QStringLiteral("Readonly.nzb"), {a});

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(WaitFor([this] { return !Runs.EngineThreadsAlive(); }, 20000));

    ASSERT_EQ(Host.Informations.size(), 1);
    const QString box = Host.Informations.first();
    EXPECT_TRUE(box.startsWith(QStringLiteral("Der Dateitransfer wurde unterbrochen. Er kann aber "
                                              "jederzeit fortgesetzt werden. Einfach den Download "
                                              "erneut starten... In den Ordner „/proc/self“ "
                                              "konnte nicht geschrieben werden: ")))
        << box.toStdString();
    EXPECT_TRUE(box.endsWith(QLatin1Char('.')));
    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});
}
