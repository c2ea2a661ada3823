#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "features/IndexQueryBuilder.h"
#include "features/TIndexQuery.h"
#include "tests/support/PgTestCluster.h"

#include <libpq-fe.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class IndexDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Cluster.IsRunning()) << Cluster.Error().toStdString();
        SetProgramFolder(Program.path());
        Cluster.WriteProviderIni(Program.path());
        ReloadDeploymentSettings();
    }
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
    EXPECT_EQ(hit.Value(0, 0), QByteArray("Hostile high \x80\x9f\xe4\xf6\xfc\xff bytes"));
    EXPECT_EQ(hit.Bytes(0, 1), QByteArray("\x02rar\x00", 5));
    for (const char* write : {"INSERT INTO newsgroups VALUES (99, 'x')",
                              "CREATE TABLE intruder (x int)", "DROP TABLE newsgroups"}) {
        EXPECT_FALSE(db.Execute({write, {}}, 5000).IsOk()) << write;
        EXPECT_TRUE(db.IsConnected()) << write;
    }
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
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len), 0);
    TIndexDatabaseSettings s = Settings({}, ntohs(a.sin_port));
    s.Keywords.emplace_back("sslmode", "disable");
    TPgConnection db;
    int waits = 0;
    QElapsedTimer clock;
    clock.start();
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
    pg_conn* holder = Cluster.OpenSuperuserConnection();
    ASSERT_NE(holder, nullptr);
    PQclear(PQexec(holder, "BEGIN"));
    PQclear(PQexec(holder, "LOCK TABLE posts_index IN ACCESS EXCLUSIVE MODE"));
    {
        auto db = std::make_shared<TPgConnection>();
        ASSERT_TRUE(db->Connect(s.Keywords, s.ConnectTimeoutMs, {}));
        TIndexSearchInputs words;
        words.SearchText = QStringLiteral("Seed");
        TIndexQuery query(db, BuildWordSearchQuery(words), s.QueryTimeoutMs);
        EXPECT_ANY_THROW(query.Open());
        EXPECT_FALSE(db->IsConnected());
    }
    PQclear(PQexec(holder, "ROLLBACK"));

    auto db = std::make_shared<TPgConnection>();
    ASSERT_TRUE(db->Connect(s.Keywords, s.ConnectTimeoutMs, {}));
    const TPgResult pid = db->Execute({"SELECT pg_backend_pid()", {}}, 5000);
    ASSERT_TRUE(pid.IsOk());
    const pid_t backend = pid_t(pid.Value(0, 0).toLongLong());
    ASSERT_GT(backend, 0);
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
