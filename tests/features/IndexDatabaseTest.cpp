/*
 * Tests the index database client against a shared PostgreSQL test cluster. Each test writes the
 * cluster's provider.ini into a temporary program folder, so IndexDatabaseSettings yields the
 * libpq keywords, and then drives TPgConnection and TIndexQuery through a read-only session,
 * refused and silent servers, a silent name server, queries that get no answer, host-name lookup
 * through a replaceable IHostLookup, and a cancel from another thread. Tests that install a lookup
 * put back the default with SetHostLookup(nullptr), so later tests resolve names normally. Time
 * limits are measured with QElapsedTimer and checked against upper and lower bounds.
 */
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "features/IndexQueryBuilder.h"
#include "features/TIndexQuery.h"
#include "tests/features/SilentNameServer.h"
#include "tests/support/PgTestCluster.h"

#include <libpq-fe.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class IndexDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test needs the shared cluster, and the message tells why it is not running.
        ASSERT_TRUE(Cluster.IsRunning()) << Cluster.Error().toStdString();
        SetProgramFolder(Program.path());
        Cluster.WriteProviderIni(Program.path());
        ReloadDeploymentSettings();
    }
    // Rewrites provider.ini with the given password and port and reloads, so each call yields its
    // own keywords; the limits are then set short so that failures end fast: 5 s to connect and
    // 1.5 s per query.
    TIndexDatabaseSettings Settings(const QString& password = {}, int port = -1)
    {
        Cluster.WriteProviderIni(Program.path(), password, port);
        ReloadDeploymentSettings();
        TIndexDatabaseSettings s = IndexDatabaseSettings();
        s.ConnectTimeoutMs = 5000;
        s.QueryTimeoutMs = 1500;
        return s;
    }

    TPgTestCluster& Cluster = TPgTestCluster::Shared();
    QTemporaryDir Program;
};

// Overwrites the value of every entry with this key; a key that is not in the list is not added.
void SetKeyword(TPgKeywords& keywords, const char* name, const std::string& value)
{
    for (auto& [key, current] : keywords)
        if (key == name)
            current = value;
}

// Names the test decides, answered at once.
class TNamedHosts : public IHostLookup
{
public:
    // Maps each host name to its addresses, in the order they are to be tried.
    std::map<std::string, std::vector<std::string>> Known;

    // Returns false for every name, so only LookupAddresses gives answers here.
    bool LookupIPv4(const std::string&, std::uint32_t&) override { return false; }
    bool LookupAddresses(const std::string& host, std::vector<std::string>& addresses,
                         std::string& error) override
    {
        const auto known = Known.find(host);
        if (known == Known.end()) {
            // This text appears verbatim at the end of the connect error, as the unknown-name case
            // below checks.
            error = "Name or service not known";
            return false;
        }
        addresses = known->second;
        return true;
    }
};

} // namespace

TEST_F(IndexDatabase, ReaderSessionIsReadOnlyAndSpeaksTheIndexBytes)
{
    const TIndexDatabaseSettings s = Settings();
    TPgConnection db;
    int waits = 0;
    ASSERT_TRUE(db.Connect(s.Keywords, s.ConnectTimeoutMs, [&] { ++waits; }))
        << db.ErrorMessage().toStdString();
    const TPgResult hit =
        db.Execute({"SELECT subject, data FROM posts_index WHERE cid = $1", {{"9002", 0}}}, 5000);
    ASSERT_TRUE(hit.IsOk()) << db.ErrorMessage().toStdString();
    ASSERT_EQ(hit.Rows(), 1);
    // Compared as raw bytes, so any text conversion of the value on its way back would make this
    // fail.
    EXPECT_EQ(hit.Value(0, 0), QByteArray("Hostile high \x80\x9f\xe4\xf6\xfc\xff bytes"));
    // The length 5 is given explicitly because the literal holds a zero byte, which Bytes must
    // keep.
    EXPECT_EQ(hit.Bytes(0, 1), QByteArray("\x02rar\x00", 5));
    // Each write must be refused, and the connection must stay usable after it.
    for (const char* write : {"INSERT INTO newsgroups VALUES (99, 'x')",
                              "CREATE TABLE intruder (x int)", "DROP TABLE newsgroups"}) {
        EXPECT_FALSE(db.Execute({write, {}}, 5000).IsOk()) << write;
        EXPECT_TRUE(db.IsConnected()) << write;
    }
    // The table still counts 5 rows, so none of the writes took effect.
    EXPECT_EQ(Cluster.QueryValue("SELECT count(*) FROM newsgroups"), "5");
}

TEST_F(IndexDatabase, RefusedOrUnreachableServersEndTheConnectWithTheirMessage)
{
    // Port 1 on loopback: nothing listens there.
    const int closedPort = 1;
    struct TCase {
        const char* Name;
        TIndexDatabaseSettings S;
        const char* Message;
    };
    const TCase cases[] = {
        {"wrong password", Settings("falsch"), "password authentication failed"},
        {"closed port", Settings({}, closedPort), "Connection refused"},
    };
    for (const TCase& c : cases) {
        TPgConnection db;
        QElapsedTimer clock;
        clock.start();
        // An empty wait callback is passed, since nothing here needs the event loop.
        EXPECT_FALSE(db.Connect(c.S.Keywords, c.S.ConnectTimeoutMs, {})) << c.Name;
        EXPECT_TRUE(db.ErrorMessage().contains(QLatin1String(c.Message)))
            << c.Name << ": " << db.ErrorMessage().toStdString();
        EXPECT_FALSE(db.IsConnected()) << c.Name;
    }
}

// A server that takes the connection but never answers (its backlog holds it) ends the connect
// after the limit, with the event loop let run meanwhile.
TEST_F(IndexDatabase, ASilentServerEndsTheConnectAtTheLimit)
{
    // The socket listens but never accepts: the kernel completes the handshake into the backlog,
    // so the TCP connect succeeds but no reply ever comes.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The zeroed port lets the kernel pick a free one, which getsockname then reads back into a.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len), 0);
    TIndexDatabaseSettings s = Settings({}, ntohs(a.sin_port));
    s.Keywords.emplace_back("sslmode", "disable");
    TPgConnection db;
    int waits = 0;
    QElapsedTimer clock;
    clock.start();
    // The wait callback must run more than 5 times within the 600 ms limit, so the connect polls
    // instead of blocking the caller.
    EXPECT_FALSE(db.Connect(s.Keywords, 600, [&] { ++waits; }));
    EXPECT_GE(clock.elapsed(), 600);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_GT(waits, 5);
    EXPECT_EQ(db.ErrorMessage(), "timeout expired");
    ::close(listener);
}

// A query that the server does not answer (a table held locked, a stopped backend) ends after
// the query time-out, and the connection is given up rather than used again.
TEST_F(IndexDatabase, AnUnansweredQueryEndsAfterTheTimeOutAndDropsTheConnection)
{
    const TIndexDatabaseSettings s = Settings();
    // The holder's open transaction keeps posts_index locked until the ROLLBACK below, so the word
    // search blocks.
    pg_conn* holder = Cluster.HoldTableLocked("posts_index");
    ASSERT_NE(holder, nullptr);
    {
        auto db = std::make_shared<TPgConnection>();
        ASSERT_TRUE(db->Connect(s.Keywords, s.ConnectTimeoutMs, {}));
        TIndexSearchInputs words;
        words.SearchText = QStringLiteral("Seed");
        TIndexQuery query(db, BuildWordSearchQuery(words), s.QueryTimeoutMs);
        // The query gives up after 1.5 s and throws, and the connection is closed rather than kept
        // for reuse.
        EXPECT_ANY_THROW(query.Open());
        EXPECT_FALSE(db->IsConnected());
    }
    // Releases the lock so that the second half meets a free table and stalls only because of the
    // stopped backend.
    PQclear(PQexec(holder, "ROLLBACK"));

    auto db = std::make_shared<TPgConnection>();
    ASSERT_TRUE(db->Connect(s.Keywords, s.ConnectTimeoutMs, {}));
    const TPgResult pid = db->Execute({"SELECT pg_backend_pid()", {}}, 5000);
    ASSERT_TRUE(pid.IsOk());
    // The cluster runs on this machine, so the backend's process id can be signalled directly.
    const pid_t backend = pid_t(pid.Value(0, 0).toLongLong());
    ASSERT_GT(backend, 0);
    // SIGSTOP freezes the backend, so the query is never answered even though nothing holds a
    // lock.
    ASSERT_EQ(::kill(backend, SIGSTOP), 0);
    TIndexQuery query(db, NewsgroupListQuery(), s.QueryTimeoutMs);
    QElapsedTimer clock;
    clock.start();
    EXPECT_ANY_THROW(query.Open());
    EXPECT_LT(clock.elapsed(), 10000);
    ::kill(backend, SIGCONT);
    EXPECT_FALSE(db->IsConnected());
    db->Close();
    PQfinish(holder);
}

// A host name reaches libpq as its addresses, tried in the resolver's order, with the name kept
// for the messages (and TLS); a name without an address fails with the resolver's reason.
TEST_F(IndexDatabase, HostNamesAreLookedUpAndKeptForTheMessages)
{
    TNamedHosts names;
    // Keys are the names the test uses, each mapped to the addresses handed to libpq in this
    // order.
    names.Known = {{"index.db.test", {"127.0.0.1"}},
                   // Nothing listens on 127.0.0.2: the first address refuses, the second answers.
                   {"second.db.test", {"127.0.0.2", "127.0.0.1"}}};
    struct TCase {
        const char* Name;
        bool System; // the machine's own resolver instead of the names above
        std::string Host;
        QString Password;
        bool Connects;
        QStringList Message;
    };
    const TCase cases[] = {
        {"one address", false, "index.db.test", {}, true, {}},
        {"the second address", false, "second.db.test", {}, true, {}},
        {"the machine's resolver", true, "localhost", {}, true, {}},
        {"an address needs no look-up", false, "127.0.0.1", {}, true, {}},
        {"the name in the server's refusal",
         false,
         "index.db.test",
         "falsch",
         false,
         {"\"index.db.test\" (127.0.0.1)", "password authentication failed"}},
        {"an unknown name",
         false,
         "nowhere.db.test",
         {},
         false,
         {"could not translate host name \"nowhere.db.test\" to address: Name or service not "
          "known"}},
    };
    for (const TCase& c : cases) {
        // nullptr selects the machine's own resolver, as the System field asks.
        SetHostLookup(c.System ? nullptr : &names);
        TIndexDatabaseSettings s = Settings(c.Password);
        // Only the host keyword changes; everything else comes from provider.ini.
        SetKeyword(s.Keywords, "host", c.Host);
        TPgConnection db;
        const bool connected = db.Connect(s.Keywords, s.ConnectTimeoutMs, {});
        EXPECT_EQ(connected, c.Connects) << c.Name << ": " << db.ErrorMessage().toStdString();
        if (connected) {
            // A query has to run as well, which shows that the right server was reached.
            EXPECT_TRUE(db.Execute({"SELECT 1", {}}, 5000).IsOk()) << c.Name;
        }
        // Cases with an empty Message list check no text at all.
        for (const QString& part : c.Message)
            EXPECT_TRUE(db.ErrorMessage().contains(part))
                << c.Name << ": " << db.ErrorMessage().toStdString();
    }
    // Puts back the default lookup so that later tests use the machine's resolver.
    SetHostLookup(nullptr);
}

// A name server that never answers: the connect limit covers the look-up, which runs off the
// calling thread, so the caller's waits (its event loop) go on meanwhile.
TEST_F(IndexDatabase, ASilentNameServerEndsTheConnectAtTheLimit)
{
    TSilentNameServer silent;
    ASSERT_TRUE(silent.IsListening());
    // The silent name server is installed as the lookup, so the look-up for the name set below
    // never gets an answer.
    SetHostLookup(&silent);
    TIndexDatabaseSettings s = Settings();
    SetKeyword(s.Keywords, "host", "index.example.invalid");
    TPgConnection db;
    int waits = 0;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(db.Connect(s.Keywords, 700, [&] { ++waits; }));
    EXPECT_GE(clock.elapsed(), 700);
    EXPECT_LT(clock.elapsed(), 1900); // before the name server's one try would have given up
    // More than 20 waits within 700 ms show that the look-up did not block the calling thread.
    EXPECT_GT(waits, 20);
    EXPECT_EQ(db.ErrorMessage(), "could not translate host name \"index.example.invalid\" to "
                                 "address: timeout expired");
    EXPECT_TRUE(silent.WaitAnswered(1));
    EXPECT_GE(silent.QuestionsRead(), 1);
    SetHostLookup(nullptr);
}

// Cancel from another thread ends a query that waits for a held table at once, and asks the
// server to stop the statement (the backend does not wait on the lock any more).
TEST_F(IndexDatabase, CancelEndsAWaitingQueryAndTheStatementOnTheServer)
{
    const TIndexDatabaseSettings s = Settings();
    pg_conn* holder = Cluster.HoldTableLocked("posts_index");
    ASSERT_NE(holder, nullptr);
    // Counts the searchreader sessions in this database that wait on a lock; "1" means the query
    // is blocked on the held table.
    const QByteArray waiting =
        "SELECT count(*) FROM pg_stat_activity WHERE usename = "
        "'searchreader' AND wait_event_type = 'Lock' AND datname = current_database()";
    auto db = std::make_shared<TPgConnection>();
    ASSERT_TRUE(db->Connect(s.Keywords, s.ConnectTimeoutMs, {}));
    TIndexSearchInputs words;
    words.SearchText = QStringLiteral("Seed");
    // The 20 s limit is far beyond the checks below, so only the cancel can end this query in
    // time.
    TIndexQuery query(db, BuildWordSearchQuery(words), 20000);
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> cancelledAt{0};
    // Polls every 20 ms, up to 100 times, until the query waits on the lock, then notes the time
    // and cancels.
    std::thread canceller([&] {
        for (int k = 0; k < 100 && Cluster.QueryValue(waiting) != "1"; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cancelledAt = clock.elapsed();
        db->Cancel();
    });
    // Open blocks on this thread until the cancel ends it.
    EXPECT_ANY_THROW(query.Open());
    const qint64 ended = clock.elapsed();
    canceller.join();
    // Open must end within 500 ms of the cancel.
    EXPECT_LT(ended - cancelledAt.load(), 500);
    EXPECT_EQ(db->ErrorMessage(), "canceled");
    EXPECT_FALSE(db->IsConnected());
    db->Close();
    QByteArray left = "1";
    // Polls for up to about 2 s until no session waits on the lock, which shows the server stopped
    // the statement and did not just lose its client.
    for (int k = 0; k < 100 && left != "0"; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        left = Cluster.QueryValue(waiting);
    }
    EXPECT_EQ(left, "0");
    // The lock is released only after that check, since releasing it earlier would also end the
    // wait and hide whether the cancel reached the server.
    PQclear(PQexec(holder, "ROLLBACK"));
    PQfinish(holder);

    // The next connect starts afresh.
    ASSERT_TRUE(db->Connect(s.Keywords, s.ConnectTimeoutMs, {}));
    EXPECT_TRUE(db->Execute({"SELECT 1", {}}, 5000).IsOk());
}
