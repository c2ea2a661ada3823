#pragma once
// A throwaway PostgreSQL cluster for the index search: initdb and pg_ctl of the installed server
// (as the postgres user when the tests run as root), listening on 127.0.0.1 with a free port and
// a socket folder of its own, an SQL_ASCII database with C collation, a SELECT-only role with a
// password, and the index's tables. Stopped and removed when the object goes.
//
// Under ctest one cluster serves the whole run: the fixture program (pgfixture/) starts and
// seeds it once and names it in the file given by MV_PG_TEST_CLUSTER; each test program then
// works in a database of its own, copied from the seeded one, and drops it at its end.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

struct pg_conn;

class TPgTestCluster
{
public:
    TPgTestCluster() = default;
    ~TPgTestCluster();
    TPgTestCluster(const TPgTestCluster&) = delete;
    TPgTestCluster& operator=(const TPgTestCluster&) = delete;

    // The cluster of one test program, made at its first use: a copy of the seeded database on
    // the cluster MV_PG_TEST_CLUSTER names, or else a cluster of its own, started and seeded.
    // Dropped or stopped at program exit. Not running (see Error) when neither works.
    static TPgTestCluster& Shared();

    // The running cluster described in a file of Describe()'s form, without starting one.
    bool Attach(const QString& stateFile);
    // A fresh copy of the current database, made and used from now on (dropped again by Stop).
    bool UseCopyOfDatabase(const QString& name);
    // Writes where the running cluster is for Attach; Detach leaves it running when the object
    // goes (the fixture's start), StopDescribed ends the one a file describes.
    bool Describe(const QString& stateFile) const;
    void Detach();
    static bool StopDescribed(const QString& stateFile);

    bool Start();
    void Stop();
    bool IsRunning() const { return Running; }
    QString Error() const { return LastError; }

    uint16_t Port() const { return ServerPort; }
    QString Database() const { return DatabaseName; }
    static QString Reader() { return QStringLiteral("searchreader"); }
    static QString ReaderPassword() { return QStringLiteral("r3ader-pw"); }

    // Runs SQL as the superuser over the socket folder; false (and Error()) on failure.
    bool Exec(const QByteArray& sql);
    // One statement with text parameters (a null QByteArray is NULL); bytea values may be given
    // as binary through binaryParams (indexes into params).
    bool ExecParams(const QByteArray& sql, const std::vector<QByteArray>& params,
                    const std::vector<int>& binaryParams = {});
    // The first column of the first row, as text.
    QByteArray QueryValue(const QByteArray& sql);

    // The index tables and a few hundred rows dated relative to today (see the .cpp).
    bool Seed();
    // [SearchDatabase] pointing at this cluster, for provider.ini in the given folder.
    void WriteProviderIni(const QString& folder, const QString& password = {}, int port = -1) const;
    // A superuser connection the caller keeps (a test holding a lock); PQfinish it.
    pg_conn* OpenSuperuserConnection();
    // Such a connection inside a transaction that holds the table locked (ACCESS EXCLUSIVE), so
    // that every statement on it waits; nullptr when it cannot. ROLLBACK releases it.
    pg_conn* HoldTableLocked(const QByteArray& table);

private:
    bool RunAsServerUser(const QStringList& arguments, QString* output = nullptr);
    pg_conn* Superuser();
    pg_conn* Connect(const char* database);

    QString BinDir;
    QString Root;
    QString DataDir;
    QString SocketDir;
    uint16_t ServerPort = 0;
    bool Running = false;
    // Attached to a cluster some other process started: Stop drops only the own database.
    bool Attached = false;
    bool OwnCopy = false;
    QString DatabaseName = QStringLiteral("searchindex");
    QString LastError;
    pg_conn* Admin = nullptr;
};

// The segment list of one file as the index packs it: per segment a big-endian 16-bit number, a
// 32-bit size and the message-id with a NUL and one byte after it; all zlib-compressed.
struct TPackedSegment {
    uint16_t Number;
    uint32_t Size;
    QByteArray MessageId;
};
QByteArray PackSegmentsRaw(const std::vector<TPackedSegment>& segments,
                           bool lastWithoutNul = false);
QByteArray Deflate(const QByteArray& raw);

// Seconds since 1970 of local calendar date today-days at 00:00, read without a zone shift (the
// index's way of storing a post's start).
int64_t IndexDaySeconds(int daysAgo);
