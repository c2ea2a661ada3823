/*
 * Runs a throwaway PostgreSQL cluster for the index tests. Start finds the server binaries, makes
 * a temporary folder, runs initdb and pg_ctl (through runuser as postgres when root), then creates
 * the database and the reader role, and Seed fills the index tables. Shared either attaches to the
 * cluster a state file names and works in a per-process copy of its database, or starts and seeds
 * a cluster of its own; Describe, Attach and StopDescribed pass the cluster's whereabouts between
 * processes through that INI file. All SQL goes through one cached superuser connection over the
 * socket folder, reopened when it breaks or after CREATE DATABASE.
 */
#include "PgTestCluster.h"

#include "tests/support/ProviderIni.h"

#include <libpq-fe.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <arpa/inet.h>
#include <cstdlib>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

namespace {

uint16_t FreeLoopbackPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    uint16_t port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

QString FindBinDir()
{
    QProcess p;
    p.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    // pg_config's answer wins when it finishes within 10 seconds and its folder holds initdb.
    if (p.waitForFinished(10000) && p.exitCode() == 0) {
        const QString dir = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        if (QFile::exists(dir + QStringLiteral("/initdb")))
            return dir;
    }
    QDir lib(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // entryList is sorted by name, and the walk runs backwards, so the last name in that order
    // that holds initdb is taken.
    for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
        const QString dir = lib.filePath(*it + QStringLiteral("/bin"));
        if (QFile::exists(dir + QStringLiteral("/initdb")))
            return dir;
    }
    // Empty means no initdb was found; Start turns that into its error.
    return {};
}

// Appends the low `bytes` bytes of value, most significant first. For example, value 100001
// (0x000186A1) with 4 bytes appends 00 01 86 A1, and value 2 with 2 bytes appends 00 02.
void PutBe(QByteArray& out, uint32_t value, int bytes)
{
    for (int k = bytes - 1; k >= 0; --k)
        out.append(char((value >> (8 * k)) & 0xff));
}

} // namespace

TPgTestCluster::~TPgTestCluster()
{
    // After Detach, Running is false and Root is empty, so this neither stops the server nor
    // removes its folder.
    Stop();
}

TPgTestCluster& TPgTestCluster::Shared()
{
    // Built once and never deleted, so static destruction order does not matter at exit; the
    // atexit handler does the stopping instead.
    static TPgTestCluster* cluster = [] {
        auto* c = new TPgTestCluster;
        const QString stateFile = qEnvironmentVariable("MV_PG_TEST_CLUSTER");
        if (!stateFile.isEmpty() && QFile::exists(stateFile)) {
            // The copy is named after the pid, so test programs running side by side on the shared
            // cluster each get their own database.
            if (c->Attach(stateFile))
                c->UseCopyOfDatabase(QStringLiteral("searchindex_%1").arg(::getpid()));
        } else if (c->Start()) {
            c->Seed();
        }
        // This is registered even when attaching or starting failed; Stop on an object that is not
        // running only clears its state.
        std::atexit([] { Shared().Stop(); });
        return c;
    }();
    return *cluster;
}

// initdb refuses to run as root, so a root process runs every server tool through runuser as
// postgres. stdout and stderr are merged, and the wait is capped at two minutes. arguments must
// not be empty, because first() names the program.
bool TPgTestCluster::RunAsServerUser(const QStringList& arguments, QString* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (::geteuid() == 0) {
        p.start(
            QStringLiteral("runuser"),
            QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} +
                arguments);
    } else {
        p.start(arguments.first(), arguments.mid(1));
    }
    const bool done = p.waitForFinished(120000);
    const QString text = QString::fromLocal8Bit(p.readAll());
    if (output != nullptr)
        *output = text;
    // A timeout, a crash or a non-zero exit all count as failure. LastError then carries the
    // program and everything it printed.
    if (!done || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (!done)
            p.kill();
        LastError = arguments.first() + QStringLiteral(": ") + text;
        return false;
    }
    return true;
}

bool TPgTestCluster::Start()
{
    if (Running)
        return true;
    BinDir = FindBinDir();
    if (BinDir.isEmpty()) {
        LastError = QStringLiteral("no PostgreSQL server installed (initdb not found)");
        return false;
    }
    // mkdtemp replaces the XXXXXX in place, so tmpl holds the created folder's path afterwards.
    QByteArray tmpl = QDir::tempPath().toLocal8Bit() + "/mv-pg-XXXXXX";
    if (::mkdtemp(tmpl.data()) == nullptr) {
        LastError = QStringLiteral("mkdtemp failed");
        return false;
    }
    Root = QString::fromLocal8Bit(tmpl);
    DataDir = Root + QStringLiteral("/data");
    SocketDir = Root + QStringLiteral("/sock");
    QDir().mkpath(SocketDir);
    // As root, Root and the socket folder are handed to postgres, so initdb can create data/
    // inside Root and the server can put its socket in sock/.
    if (::geteuid() == 0) {
        const passwd* pw = ::getpwnam("postgres");
        if (pw == nullptr) {
            LastError = QStringLiteral("no postgres user");
            return false;
        }
        for (const QString& path : {Root, SocketDir})
            if (::chown(path.toLocal8Bit().constData(), pw->pw_uid, pw->pw_gid) != 0) {
                LastError = QStringLiteral("chown failed");
                return false;
            }
    }
    // Socket connections are trusted, so Connect logs in as postgres without a password. TCP asks
    // for scram-sha-256, so the reader's password is really checked. SQL_ASCII with the C locale
    // stores bytes unchanged.
    if (!RunAsServerUser({BinDir + QStringLiteral("/initdb"), QStringLiteral("-D"), DataDir,
                          QStringLiteral("-U"), QStringLiteral("postgres"),
                          QStringLiteral("--auth-local=trust"),
                          QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("-E"),
                          QStringLiteral("SQL_ASCII"), QStringLiteral("--locale=C"),
                          QStringLiteral("--no-sync")}))
        return false;
    // Up to five tries, each on a new port, because the port can be taken between FreeLoopbackPort
    // and the server's bind. -w makes pg_ctl wait, for at most 60 seconds, until the server
    // accepts connections.
    for (int attempt = 0; attempt < 5 && !Running; ++attempt) {
        ServerPort = FreeLoopbackPort();
        // -k puts the Unix socket into SocketDir, which Connect uses as its host. fsync,
        // synchronous commit and full page writes are off because the data is thrown away.
        const QString options =
            QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off "
                           "-c synchronous_commit=off -c full_page_writes=off")
                .arg(ServerPort)
                .arg(SocketDir);
        Running =
            RunAsServerUser({BinDir + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), DataDir,
                             QStringLiteral("-l"), Root + QStringLiteral("/log"),
                             QStringLiteral("-o"), options, QStringLiteral("-w"),
                             QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")});
    }
    if (!Running)
        return false;
    // The database does not exist yet, so Superuser falls back to "postgres". ExecParams then
    // drops that connection, so the next statement reaches the new database.
    return Exec("CREATE DATABASE \"" + DatabaseName.toLatin1() +
                "\" TEMPLATE template0 ENCODING 'SQL_ASCII' LC_COLLATE 'C' LC_CTYPE 'C'") &&
           Exec("CREATE ROLE searchreader LOGIN PASSWORD '" + ReaderPassword().toLatin1() + "'");
}

bool TPgTestCluster::Attach(const QString& stateFile)
{
    // Clears any earlier state first. Root is never read here, so an attached object has no folder
    // of its own to remove.
    Stop();
    QSettings state(stateFile, QSettings::IniFormat);
    BinDir = state.value(QStringLiteral("BinDir")).toString();
    DataDir = state.value(QStringLiteral("DataDir")).toString();
    SocketDir = state.value(QStringLiteral("SocketDir")).toString();
    ServerPort = uint16_t(state.value(QStringLiteral("Port")).toUInt());
    DatabaseName = state.value(QStringLiteral("Database")).toString();
    if (SocketDir.isEmpty() || ServerPort == 0 || DatabaseName.isEmpty()) {
        LastError = QStringLiteral("no cluster described in ") + stateFile;
        return false;
    }
    // A test login to the maintenance database proves that the described server is up before the
    // object calls itself running.
    pg_conn* conn = Connect("postgres");
    if (conn == nullptr)
        return false;
    PQfinish(conn);
    Running = true;
    Attached = true;
    return true;
}

bool TPgTestCluster::UseCopyOfDatabase(const QString& name)
{
    // PostgreSQL will not copy a template that has other connections open, so the copy is made
    // from "postgres" rather than over Admin.
    pg_conn* conn = Connect("postgres");
    if (conn == nullptr)
        return false;
    // Names come from this program (a pid), never from outside; quoted all the same.
    const QByteArray sql =
        "CREATE DATABASE \"" + name.toLatin1() + "\" TEMPLATE \"" + DatabaseName.toLatin1() + "\"";
    PGresult* r = PQexec(conn, sql.constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok)
        LastError = QString::fromLocal8Bit(PQresultErrorMessage(r));
    PQclear(r);
    PQfinish(conn);
    // Admin still points at the old database; clearing it makes the next Superuser call connect to
    // the copy.
    if (ok) {
        if (Admin != nullptr)
            PQfinish(Admin);
        Admin = nullptr;
        DatabaseName = name;
        OwnCopy = true;
    } else {
        // IsRunning now reports the cluster as unusable. Attached stays set, so Stop still leaves
        // the fixture's cluster alone.
        Running = false;
    }
    return ok;
}

bool TPgTestCluster::Describe(const QString& stateFile) const
{
    // Removes the old file first, so keys from an earlier write cannot survive in it. Root is
    // written only for StopDescribed.
    QFile::remove(stateFile);
    QSettings state(stateFile, QSettings::IniFormat);
    state.setValue(QStringLiteral("BinDir"), BinDir);
    state.setValue(QStringLiteral("Root"), Root);
    state.setValue(QStringLiteral("DataDir"), DataDir);
    state.setValue(QStringLiteral("SocketDir"), SocketDir);
    state.setValue(QStringLiteral("Port"), int(ServerPort));
    state.setValue(QStringLiteral("Database"), DatabaseName);
    state.sync();
    return state.status() == QSettings::NoError;
}

void TPgTestCluster::Detach()
{
    if (Admin != nullptr) {
        PQfinish(Admin);
        Admin = nullptr;
    }
    Running = false;
    Root.clear();
}

bool TPgTestCluster::StopDescribed(const QString& stateFile)
{
    // A missing file means nothing to stop, which counts as success.
    if (!QFile::exists(stateFile))
        return true;
    // A fresh object is not Attached, so its Stop takes the pg_ctl stop and folder-removal path.
    TPgTestCluster c;
    {
        // The scope ends the QSettings object before the file is removed, so it cannot write the
        // file back afterwards.
        QSettings state(stateFile, QSettings::IniFormat);
        c.BinDir = state.value(QStringLiteral("BinDir")).toString();
        c.Root = state.value(QStringLiteral("Root")).toString();
        c.DataDir = state.value(QStringLiteral("DataDir")).toString();
    }
    QFile::remove(stateFile);
    if (c.BinDir.isEmpty() || c.DataDir.isEmpty())
        return false;
    // Running or not (a crashed run), the folder goes.
    c.Running = QFile::exists(c.DataDir + QStringLiteral("/postmaster.pid"));
    c.Stop();
    return true;
}

void TPgTestCluster::Stop()
{
    // Closing the cached connection first means no session of this object is open during a DROP or
    // a stop.
    if (Admin != nullptr) {
        PQfinish(Admin);
        Admin = nullptr;
    }
    if (Attached) {
        // The cluster belongs to the fixture; only this program's copy goes. FORCE ends the
        // connections a test may have left open.
        if (OwnCopy) {
            if (pg_conn* conn = Connect("postgres")) {
                const QByteArray sql =
                    "DROP DATABASE IF EXISTS \"" + DatabaseName.toLatin1() + "\" WITH (FORCE)";
                PQclear(PQexec(conn, sql.constData()));
                PQfinish(conn);
            }
        }
        Attached = false;
        OwnCopy = false;
        Running = false;
        return;
    }
    if (Running) {
        // Immediate mode skips the shutdown checkpoint, which a throwaway cluster does not need.
        // The result is ignored, and Running is cleared anyway.
        RunAsServerUser({BinDir + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), DataDir,
                         QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"),
                         QStringLiteral("stop")});
        Running = false;
    }
    if (!Root.isEmpty()) {
        QDir(Root).removeRecursively();
        Root.clear();
    }
}

pg_conn* TPgTestCluster::Connect(const char* database)
{
    // libpq takes a host that starts with "/" as a socket folder, and the port picks the socket
    // file inside it. With expand_dbname 0, the database name is taken literally.
    const std::string host = SocketDir.toStdString();
    const std::string port = std::to_string(ServerPort);
    const char* names[] = {"host", "port", "user", "dbname", "client_encoding", nullptr};
    const char* values[] = {host.c_str(), port.c_str(), "postgres", database, "SQL_ASCII", nullptr};
    pg_conn* conn = PQconnectdbParams(names, values, 0);
    // On failure the connection is finished here; callers only get nullptr and find the message in
    // LastError.
    if (PQstatus(conn) != CONNECTION_OK) {
        LastError = QString::fromLocal8Bit(PQerrorMessage(conn));
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

pg_conn* TPgTestCluster::OpenSuperuserConnection()
{
    // The caller owns the result. It is separate from Admin, so finishing it does not disturb
    // Exec.
    return Connect(DatabaseName.toLatin1().constData());
}

pg_conn* TPgTestCluster::HoldTableLocked(const QByteArray& table)
{
    pg_conn* holder = OpenSuperuserConnection();
    if (holder == nullptr)
        return nullptr;
    // BEGIN comes first because the lock lasts until the transaction ends. The connection comes
    // back still inside that transaction.
    for (const QByteArray& sql :
         {QByteArray("BEGIN"), "LOCK TABLE " + table + " IN ACCESS EXCLUSIVE MODE"}) {
        PGresult* r = PQexec(holder, sql.constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok) {
            PQfinish(holder);
            return nullptr;
        }
    }
    return holder;
}

pg_conn* TPgTestCluster::Superuser()
{
    // A connection that has broken is finished and replaced rather than reused.
    if (Admin != nullptr && PQstatus(Admin) == CONNECTION_OK)
        return Admin;
    if (Admin != nullptr)
        PQfinish(Admin);
    Admin = nullptr;
    // Before the database exists, the maintenance database takes the statements.
    const QByteArray own = DatabaseName.toLatin1();
    // The own database is tried first; "postgres" serves until the own database exists.
    for (const char* db : {own.constData(), "postgres"}) {
        Admin = Connect(db);
        if (Admin != nullptr)
            break;
    }
    return Admin;
}

bool TPgTestCluster::Exec(const QByteArray& sql)
{
    return ExecParams(sql, {});
}

bool TPgTestCluster::ExecParams(const QByteArray& sql, const std::vector<QByteArray>& params,
                                const std::vector<int>& binaryParams)
{
    pg_conn* conn = Superuser();
    if (conn == nullptr)
        return false;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (size_t k = 0; k < params.size(); ++k) {
        // A null QByteArray becomes nullptr and so SQL NULL, while an empty but non-null one is
        // sent as an empty value.
        values.push_back(params[k].isNull() ? nullptr : params[k].constData());
        lengths.push_back(int(params[k].size()));
        // Indexes listed in binaryParams are sent in binary format 1. For example, {3} sends only
        // the fourth parameter in binary.
        formats.push_back(
            std::find(binaryParams.begin(), binaryParams.end(), int(k)) != binaryParams.end() ? 1
                                                                                              : 0);
    }
    // With nullptr types, the server infers each parameter's type from the statement; results come
    // back as text.
    PGresult* r = PQexecParams(conn, sql.constData(), int(params.size()), nullptr, values.data(),
                               lengths.data(), formats.data(), 0);
    const ExecStatusType status = PQresultStatus(r);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok)
        LastError = QString::fromLocal8Bit(PQresultErrorMessage(r));
    PQclear(r);
    // CREATE DATABASE ran on the maintenance database: move over to the new one.
    if (ok && sql.startsWith("CREATE DATABASE")) {
        PQfinish(Admin);
        Admin = nullptr;
    }
    return ok;
}

QByteArray TPgTestCluster::QueryValue(const QByteArray& sql)
{
    pg_conn* conn = Superuser();
    if (conn == nullptr)
        return {};
    PGresult* r = PQexec(conn, sql.constData());
    QByteArray value;
    // An error, no rows and a NULL all give an empty result. Only a connection failure sets
    // LastError.
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        value = QByteArray(PQgetvalue(r, 0, 0));
    PQclear(r);
    return value;
}

void TPgTestCluster::WriteProviderIni(const QString& folder, const QString& password,
                                      int port) const
{
    testprovider::WriteProviderIni(
        folder,
        {{"SearchDatabase/Host", "127.0.0.1"},
         {"SearchDatabase/Port", port < 0 ? int(ServerPort) : port},
         {"SearchDatabase/Database", Database()},
         {"SearchDatabase/User", Reader()},
         {"SearchDatabase/Password", password.isEmpty() ? ReaderPassword() : password},
         {"SearchDatabase/SslMode", "prefer"}},
        testprovider::EWrite::OnTop);
}

int64_t IndexDaySeconds(int daysAgo)
{
    const QDate day = QDate::currentDate().addDays(-daysAgo);
    // The difference in Julian days times 86400 reads the local date as if it were UTC midnight.
    // For example, the day after the epoch date gives 86400.
    return (day.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400;
}

QByteArray PackSegmentsRaw(const std::vector<TPackedSegment>& segments, bool lastWithoutNul)
{
    // Each record is a 2-byte number, a 4-byte size, the message-id, a NUL and 0x7f. For example,
    // {1, 11, "<a@h>"} adds 00 01 00 00 00 0B, "<a@h>", 00 and 7F, so with the 2-byte header the
    // output is 15 bytes. With lastWithoutNul, only the last record loses its NUL and trailing
    // byte.
    QByteArray raw("\x00\x01", 2);
    for (size_t k = 0; k < segments.size(); ++k) {
        PutBe(raw, segments[k].Number, 2);
        PutBe(raw, segments[k].Size, 4);
        raw += segments[k].MessageId;
        if (lastWithoutNul && k + 1 == segments.size())
            break;
        raw.append('\0');
        raw.append('\x7f');
    }
    return raw;
}

QByteArray Deflate(const QByteArray& raw)
{
    // compressBound gives the largest output zlib can produce. compress writes a zlib stream and
    // sets size to the bytes it used, and the resize trims the buffer to that.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size()));
    out.resize(qsizetype(size));
    return out;
}

namespace {

// One posts_index row. A null Size or Data becomes SQL NULL through ExecParams.
struct THostileRow {
    int64_t Cid;
    int Group;
    QByteArray Subject;
    QByteArray Size; // null: NULL
    QByteArray Data; // null: NULL
};

} // namespace

// Groups 1-4 hold 300 ordinary posts (cid 1000-1299, two files each in p<group>), dated 0-59 days
// back. Group 4 also holds the hostile rows (cid 9001-9012), group 5 one post without a p5 table,
// and the subject "Triple S" appears in three consecutive rows of groups 1-3.
bool TPgTestCluster::Seed()
{
    const QByteArray today = QByteArray::number(qlonglong(IndexDaySeconds(0)));
    // The default privileges come before the tables, so searchreader can SELECT every table made
    // afterwards. In the generated rows, k gives group k % 4 + 1 and startdate today - (k % 60)
    // days + 3600 + k; for k = 61 that is group 2, one day back, plus 3661 seconds. data is NULL
    // when k % 3 is 0.
    bool ok = Exec("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT ON TABLES TO "
                   "searchreader") &&
              Exec("CREATE TABLE newsgroups (id integer PRIMARY KEY, name text)") &&
              Exec("CREATE TABLE posts_index (cid bigint, groupid integer, poster text, "
                   "startdate bigint, subject text, size bigint, parts integer, totalparts "
                   "integer, data bytea)") &&
              Exec("INSERT INTO newsgroups VALUES (1, 'alt.binaries.test'), (2, "
                   "'alt.binaries.multimedia'), (3, 'de.alt.dateien'), (4, "
                   "'alt.binaries.hostile'), (5, 'alt.binaries.nop')") &&
              Exec("INSERT INTO posts_index SELECT 1000 + k, k % 4 + 1, 'poster' || (k % 5) || "
                   "'@example.invalid', " +
                   today +
                   " - (k % 60) * 86400 + 3600 + k, 'Seed Post ' || k || ' - \"file' || k || "
                   "'.rar\" yEnc', (k + 1)::bigint * 10485760, k % 10 + 1, 10, CASE WHEN k % 3 = "
                   "0 THEN NULL ELSE '\\x0372617200017061723200'::bytea END FROM "
                   "generate_series(0, 299) k");
    // Only p1 to p4 are made, so the group-5 row has no table of files.
    for (int g = 1; ok && g <= 4; ++g)
        ok = Exec("CREATE TABLE p" + QByteArray::number(g) +
                  " (cid bigint, postdate text, subject text, msgids bytea)");
    // One transaction keeps the 600 inserts fast. It works because every Exec uses the same Admin
    // connection.
    ok = ok && Exec("BEGIN");
    for (int k = 0; ok && k < 300; ++k) {
        for (int f = 0; ok && f < 2; ++f) {
            const QByteArray name = "file" + QByteArray::number(k) + (f == 0 ? ".rar" : ".par2");
            std::vector<TPackedSegment> segs;
            // Three segments per file, numbered 1 to 3, with sizes 100001 to 100003.
            for (int s = 1; s <= 3; ++s)
                segs.push_back({uint16_t(s), uint32_t(100000 + s),
                                "<" + name + "." + QByteArray::number(s) + "@seed.invalid>"});
            // Each post's files go into the table of its group, k % 4 + 1, the same group its
            // posts_index row has. Only the packed message-ids go as binary bytea.
            ok = ExecParams("INSERT INTO p" + QByteArray::number(k % 4 + 1) +
                                " VALUES ($1, $2, $3, $4)",
                            {QByteArray::number(1000 + k), QByteArray::number(1700000000 + k),
                             "Seed Post " + QByteArray::number(k) + " - \"" + name + "\" yEnc",
                             Deflate(PackSegmentsRaw(segs))},
                            {3});
        }
    }
    ok = ok && Exec("COMMIT");
    // 13 bytes of prefix plus 1987 x's make a 2000-byte subject.
    const QByteArray longSubject = "Hostile long " + QByteArray(1987, 'x');
    // QByteArray("", 0) is empty but not null, so row 9001 stores an empty bytea rather than NULL.
    const std::vector<THostileRow> hostile = {
        {9001, 4, "Hostile quote ' ; \\ $1 & \"q\" <a>", "1048576", QByteArray("", 0)},
        {9002, 4, "Hostile high \x80\x9f\xe4\xf6\xfc\xff bytes", QByteArray(),
         QByteArray("\x02rar\x00", 5)},
        {9003, 4, "Hostile line\r\nbreak", "9223372036854775807", QByteArray()},
        {9004, 4, longSubject, "2048", QByteArray()},
        {9005, 4, "Hostile msgids null", "1", QByteArray()},
        {9006, 4, "Hostile msgids not zlib", "1", QByteArray()},
        {9007, 4, "Hostile msgids eight bytes", "1", QByteArray()},
        {9008, 4, "Hostile last record without nul", "1", QByteArray()},
        {9100, 5, "Orphan without table", "1", QByteArray()},
        {9200, 1, "Triple S", "10", QByteArray()},
        {9201, 2, "Triple S", "20", QByteArray()},
        {9202, 3, "Triple S", "30", QByteArray()},
    };
    for (size_t k = 0; ok && k < hostile.size(); ++k) {
        const THostileRow& h = hostile[k];
        // startdate is today plus 80000 - k seconds, so later rows sort slightly earlier: k = 0
        // gives +80000 and k = 11 gives +79989. parts and totalparts are left NULL.
        ok = ExecParams("INSERT INTO posts_index VALUES ($1, $2, 'hostile@example.invalid', $3, "
                        "$4, $5, NULL, NULL, $6)",
                        {QByteArray::number(qlonglong(h.Cid)), QByteArray::number(h.Group),
                         QByteArray::number(qlonglong(IndexDaySeconds(0) + 80000 - int(k))),
                         h.Subject, h.Size, h.Data},
                        {5});
    }
    // File rows exist only for 9001 to 9008: 9005 gets a NULL msgids, 9006 plain bytes, 9007 eight
    // raw bytes deflated, and 9008 a list whose last record lacks its NUL.
    const std::vector<std::pair<int64_t, QByteArray>> files = {
        {9001, Deflate(PackSegmentsRaw({{1, 11, "<q&\"<>@h>"}}))},
        {9002, Deflate(PackSegmentsRaw({{1, 12, "<hi\xe4@h>"}}))},
        {9003, Deflate(PackSegmentsRaw({{1, 13, "<crlf@h>"}}))},
        {9004, Deflate(PackSegmentsRaw({{1, 14, "<long@h>"}}))},
        {9005, QByteArray()},
        {9006, QByteArray("not zlib at all")},
        {9007, Deflate(QByteArray("\0\1\0\1\0\0\0\5", 8))},
        {9008, Deflate(PackSegmentsRaw({{1, 15, "<a@h>"}, {2, 16, "<b@h>"}}, true))},
    };
    for (const auto& [cid, msgids] : files) {
        if (!ok)
            break;
        ok = ExecParams("INSERT INTO p4 VALUES ($1, '1700000000', $2, $3)",
                        {QByteArray::number(qlonglong(cid)),
                         "Hostile file of " + QByteArray::number(qlonglong(cid)), msgids},
                        {2});
    }
    // False names the first failed statement through Error().
    return ok;
}
