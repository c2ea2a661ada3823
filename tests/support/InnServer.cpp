/*
 * Runs a private INN news server for tests, or joins one that is already running for the whole
 * test run. Start picks free loopback ports and writes a full configuration under a new temporary
 * folder. It builds the history database with makedbz, then starts innd for feeding and nnrpd for
 * reading (and a TLS nnrpd when asked), waiting for each one's NNTP greeting. Any failure stores
 * its reason in Failure and stops whatever was started. A state file named by the environment lets
 * Start attach to a running server and only create groups, which Stop removes again; Describe,
 * Detach and StopDescribed pass a lasting server on and end it.
 */
#include "tests/support/InnServer.h"
#include "tests/support/TestCertificates.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QThread>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// Every daemon and tool is taken from this installed location; Available checks that they are
// there.
const QString InnBin = QStringLiteral("/usr/lib/news/bin");
const QString Ckpasswd = QStringLiteral("/usr/lib/news/bin/auth/passwd/ckpasswd");
// Holds the path of a state file in the form Describe writes; Start attaches to the server it
// describes.
const char* const StateVariable = "MV_INN_TEST_SERVER";
// Generous: on a machine busy with builds the daemons take their time over their first answer.
constexpr int StartMs = 30000;
// Deadline for each single reply line in TSession::Reply, however many reads that line takes.
constexpr int ReplyMs = 20000;

// Binding to port 0 makes the system pick an unused loopback port, which is read back and
// released; 0 means none could be had. The port is free only at that moment, which is why Start
// tries more than once.
uint16_t FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    uint16_t port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ::close(fd);
    return port;
}

// One blocking NNTP conversation with bounded waits.
class TSession
{
public:
    ~TSession()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    bool Open(uint16_t port)
    {
        Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        return ::connect(Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    bool Send(const std::string& data)
    {
        size_t done = 0;
        while (done < data.size()) {
            // MSG_NOSIGNAL turns writing to a closed connection into an error return instead of
            // SIGPIPE, which would end the test process.
            const ssize_t n = ::send(Fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    // The next reply line without CR LF; "" when none came in time.
    std::string Reply()
    {
        // Lines already buffered are served first, so lines that came in one read are returned one
        // per call. Example: In holding "200 a\r\n201 b\r\n" gives "200 a" now and "201 b" next
        // time, with no read.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReplyMs);
        for (;;) {
            const size_t nl = In.find("\r\n");
            if (nl != std::string::npos) {
                std::string line = In.substr(0, nl);
                In.erase(0, nl + 2);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  until - std::chrono::steady_clock::now())
                                  .count();
            pollfd p{Fd, POLLIN, 0};
            // A timeout, poll error, end of stream or read error all give the empty string, which
            // every caller takes as no answer.
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
                return {};
            char buf[4096];
            const ssize_t n = ::recv(Fd, buf, sizeof buf, 0);
            if (n <= 0)
                return {};
            In.append(buf, static_cast<size_t>(n));
        }
    }
    std::string Command(const std::string& line)
    {
        // When the send fails, no reply is waited for.
        return Send(line + "\r\n") ? Reply() : std::string();
    }

private:
    int Fd = -1;
    std::string In;
};

// What the last tool without a captured output said, for the failure text.
std::string& ToolOutput()
{
    // Each RunTool call without a captured output overwrites this, so it must be read before the
    // next such call.
    static std::string text;
    return text;
}

bool StartsWith(const std::string& s, const char* prefix)
{
    // rfind starting at position 0 can only match at the very start.
    return s.rfind(prefix, 0) == 0;
}

// Dot-stuffed, every line ended by CR LF, with the terminating line.
std::string WireForm(const std::string& article)
{
    // Example: "a\n.b" becomes "a\r\n..b\r\n.\r\n". The leading dot is doubled so it is not read
    // as the end mark. A text ending in LF adds no empty line, and an empty article gives only
    // ".\r\n".
    std::string out;
    size_t pos = 0;
    while (pos < article.size()) {
        size_t nl = article.find('\n', pos);
        if (nl == std::string::npos)
            nl = article.size();
        std::string line = article.substr(pos, nl - pos);
        // A CR before the LF is dropped, so CR LF input does not turn into CR CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '.')
            out += '.';
        out += line + "\r\n";
        pos = nl + 1;
    }
    return out + ".\r\n";
}

bool WriteFile(const QString& path, const std::string& text)
{
    QFile f(path);
    // True only when the whole text was written; an existing file is truncated first.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// Runs a tool of the test to its end; its standard output, or nothing on failure.
bool RunTool(const QString& program, const QStringList& args, const QProcessEnvironment& env,
             QByteArray* out = nullptr, const QByteArray& input = {})
{
    // Without an out buffer, standard output and error are merged and kept in ToolOutput() for
    // failure texts; with one, only standard output is copied out. A tool still running after 20 s
    // is killed and counts as failed.
    QProcess p;
    p.setProcessEnvironment(env);
    if (out == nullptr)
        p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return false;
    // Closing the write side after the input gives tools that read standard input, such as openssl
    // passwd -stdin, their end of file.
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(2000);
        return false;
    }
    if (out != nullptr)
        *out = p.readAllStandardOutput();
    else
        ToolOutput() = p.readAll().toStdString();
    // Output is stored even when the tool fails; only a normal exit with code 0 counts as success.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The daemon runs under a small shell that holds the read end of a pipe from this process:
// when the test closes it (Stop) or dies without a word, the shell kills the daemon, so no INN
// outlives its test. (innd changes its user, which would clear a parent-death signal.)
void StartDaemon(QProcess& p, const QString& program, const QStringList& args)
{
    // "sh" becomes $0, so the program and its arguments arrive as "$@" with no shell quoting. The
    // daemon runs in the background while cat blocks on the pipe; once the pipe closes, the shell
    // kills the daemon and waits for it.
    p.start(QStringLiteral("/bin/sh"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("\"$@\" </dev/null & d=$!; cat >/dev/null; kill -9 $d; "
                                       "wait $d"),
                        QStringLiteral("sh"), program} +
                args);
}

// Milliseconds and process id side by side: two objects of one process are made at least a
// millisecond apart or counted apart, and no two live processes share an id.
std::string MakeToken()
{
    // Adding the running count keeps two calls within one millisecond apart. Both numbers are cut
    // to their last seven digits and zero-padded: milliseconds ending 1234567 and pid 4321 give
    // "12345670004321".
    static std::atomic<long long> made{0};
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count() +
                         made++;
    char text[32];
    std::snprintf(text, sizeof text, "%07lld%07d", ms % 10000000, int(::getpid() % 10000000));
    return text;
}

// Ends a daemon that outlived its starter, but only while the id still belongs to that program:
// the id of a server ended long ago may name another process by now. (nnrpd's children serve
// one connection each and end with it.)
void KillDaemon(qint64 pid, const QString& program)
{
    // /proc/<pid>/exe links to the running program's file. A mismatch or a vanished process means
    // no signal is sent, and a pid of 0 or less is never signalled.
    if (pid > 0 && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == program)
        ::kill(pid_t(pid), SIGKILL);
}

// True once something takes a connection on 127.0.0.1:port, within maxMs.
bool AwaitListening(uint16_t port, int maxMs)
{
    // Tries a new connection every 20 ms. It proves only that the port accepts connections, not
    // that a daemon answers on it.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < maxMs) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool taken = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        if (fd >= 0)
            ::close(fd);
        if (taken)
            return true;
        QThread::msleep(20);
    }
    return false;
}

void EndDaemon(QProcess& p)
{
    // A daemon started detached leaves its QProcess not running, so only KillDaemon ends it.
    if (p.state() == QProcess::NotRunning)
        return;
    // Closing the pipe ends the wrapper's cat, which makes the shell kill the daemon and exit; a
    // shell still there after 5 s is killed itself.
    p.closeWriteChannel();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

} // namespace

std::string TGreetingWait::Describe() const
{
    // Whole seconds, truncated: a WaitedMs of 30000 reads " within 30 s".
    const std::string within = " within " + std::to_string(WaitedMs / 1000) + " s";
    switch (Outcome) {
    case EOutcome::Greeted:
        return "greeted: \"" + Greeting + "\"";
    case EOutcome::Refused:
        return "refused: it answered \"" + Greeting + "\" where a 200 or 201 greeting belongs";
    case EOutcome::Silent:
        return "did not start: connections were taken but no greeting came" + within;
    case EOutcome::NoConnection:
        break;
    }
    return "did not start: nothing took a connection on 127.0.0.1:" + std::to_string(Port) + within;
}

TGreetingWait AwaitNntpGreeting(uint16_t port, int maxMs)
{
    // WaitedMs reports the whole budget, not the time actually spent. Each round opens a new
    // session, and a single Reply may itself wait up to ReplyMs, so the loop can run past maxMs by
    // that much.
    TGreetingWait w;
    w.Port = port;
    w.WaitedMs = maxMs;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    // A refusal is tried again as well: the answer of a loaded machine may change.
    while (std::chrono::steady_clock::now() < until) {
        TSession s;
        if (s.Open(port)) {
            const std::string greeting = s.Reply();
            // A 200 or 201 first line means success, and the session is closed with QUIT.
            if (StartsWith(greeting, "200") || StartsWith(greeting, "201")) {
                s.Command("QUIT");
                w.Outcome = TGreetingWait::EOutcome::Greeted;
                w.Greeting = greeting;
                return w;
            }
            // The outcome only grows: NoConnection becomes Silent once a connection gave no line.
            // Any other non-empty line makes it Refused, and later silent rounds do not undo that.
            if (!greeting.empty()) {
                w.Outcome = TGreetingWait::EOutcome::Refused;
                w.Greeting = greeting;
            } else if (w.Outcome == TGreetingWait::EOutcome::NoConnection) {
                w.Outcome = TGreetingWait::EOutcome::Silent;
            }
        }
        // A refusing daemon is polled more slowly than one that is not yet listening.
        QThread::msleep(w.Outcome == TGreetingWait::EOutcome::Refused ? 200 : 20);
    }
    return w;
}

TInnServer::TInnServer() : OwnToken(MakeToken()) {}

TInnServer::~TInnServer()
{
    // Ends this object's daemons, or removes its groups when attached; the temporary folder goes
    // with Root.
    Stop();
}

bool TInnServer::Available()
{
    for (const QString& p :
         {InnBin + QStringLiteral("/innd"), InnBin + QStringLiteral("/nnrpd"),
          InnBin + QStringLiteral("/makedbz"), InnBin + QStringLiteral("/ctlinnd"), Ckpasswd,
          QStringLiteral("/usr/bin/openssl")}) {
        // Any single missing or non-executable program makes the answer false.
        if (!QFileInfo(p).isExecutable())
            return false;
    }
    return true;
}

bool TInnServer::Fail(const std::string& what)
{
    // Stop runs after Failure is set and never clears it, so the message outlasts the cleanup.
    Failure = what;
    Stop();
    return false;
}

// Creates every folder the paths below point to, then writes the files the daemons read at start.
// These are inn.conf, storage, feed and reader access files, the password file with a SHA-512
// crypt hash from openssl, and active and newsgroups listing three system groups plus the given
// ones.
bool TInnServer::WriteConfiguration(const std::vector<std::string>& groups, const std::string& user,
                                    const std::string& password)
{
    const std::string r = Root->path().toStdString();
    for (const char* sub : {"etc", "db", "run", "log", "http", "spool/articles", "spool/overview",
                            "spool/incoming/tmp", "spool/outgoing", "spool/archive"})
        QDir().mkpath(QString::fromStdString(r + "/" + sub));
    // The daemons drop to this account; as root that is "news", otherwise whoever runs the test.
    std::string runAs = "news";
    std::string runAsGroup = "news";
    // Without root, the daemons keep the current user and group; an unknown id gives an empty
    // name.
    if (::geteuid() != 0) {
        const passwd* pw = ::getpwuid(::geteuid());
        const group* gr = ::getgrgid(::getegid());
        runAs = pw != nullptr ? pw->pw_name : "";
        runAsGroup = gr != nullptr ? gr->gr_name : "";
    }
    // FeedPort serves both as innd's port and as nnrpd's posting port, so posts made through nnrpd
    // reach this innd. mta and mailcmd run /bin/true, so no mail is sent.
    std::string conf = "domain: localdomain\n"
                       "pathhost: inn.test.invalid\n"
                       "organization: \"Morvantigrade tests\"\n"
                       "runasuser: " +
                       runAs + "\nrunasgroup: " + runAsGroup +
                       "\n"
                       "ovmethod: tradindexed\nhismethod: hisv6\nenableoverview: true\n"
                       "wireformat: true\nbindaddress: 127.0.0.1\n"
                       "port: " +
                       std::to_string(FeedPort) + "\nnnrpdpostport: " + std::to_string(FeedPort) +
                       "\n"
                       "mta: \"/bin/true %s\"\nmailcmd: /bin/true\npgpverify: false\n"
                       "maxartsize: 4000000\nlocalmaxartsize: 4000000\n"
                       "doinnwatch: false\ndocnfsstat: false\nreadertrack: false\n"
                       // nnrpd turns every reader away with 400 above a load average of 16
                       // by default; a test run beside a build meets that. innd's helpers
                       // would run niced to 4, behind that build.
                       "nnrpdloadlimit: 0\nnicekids: 0\n"
                       "pathnews: /usr/lib/news\npathbin: /usr/lib/news/bin\n"
                       "pathcontrol: /usr/lib/news/bin/control\npathfilter: /etc/news/filter\n";
    const std::pair<const char*, const char*> paths[] = {{"patharchive", "spool/archive"},
                                                         {"patharticles", "spool/articles"},
                                                         {"pathdb", "db"},
                                                         {"pathetc", "etc"},
                                                         {"pathhttp", "http"},
                                                         {"pathincoming", "spool/incoming"},
                                                         {"pathlog", "log"},
                                                         {"pathoutgoing", "spool/outgoing"},
                                                         {"pathoverview", "spool/overview"},
                                                         {"pathrun", "run"},
                                                         {"pathspool", "spool"},
                                                         {"pathtmp", "spool/incoming/tmp"}};
    // Each path key is made absolute below the root, so pathdb becomes "<root>/db".
    for (const auto& [key, sub] : paths)
        conf += std::string(key) + ": " + r + "/" + sub + "\n";
    // Only a positive timeout is written; otherwise the configuration's default stays.
    if (ClientTimeoutSeconds > 0)
        conf += "clienttimeout: " + std::to_string(ClientTimeoutSeconds) + "\n";
    if (WithTls) {
        // nnrpd refuses a key that others may read.
        const TTestPki& pki = TestPki();
        const QString etcDir = QString::fromStdString(r + "/etc/");
        // The key file is narrowed to owner read and write after it is written; any failed step
        // fails the whole configuration.
        if (!WriteFile(etcDir + QStringLiteral("tls-cert.pem"), pki.Server.CertPem) ||
            !WriteFile(etcDir + QStringLiteral("tls-key.pem"), pki.Server.KeyPem) ||
            !WriteFile(etcDir + QStringLiteral("tls-ca.pem"), pki.CaCertPem) ||
            !QFile::setPermissions(etcDir + QStringLiteral("tls-key.pem"),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        conf += "tlscertfile: " + r + "/etc/tls-cert.pem\ntlskeyfile: " + r +
                "/etc/tls-key.pem\ntlscafile: " + r + "/etc/tls-ca.pem\n";
    }

    QByteArray hash;
    // The password goes in on standard input, never on the command line. The trimmed output is the
    // hash stored as "user:hash".
    if (!RunTool(QStringLiteral("/usr/bin/openssl"),
                 {QStringLiteral("passwd"), QStringLiteral("-6"), QStringLiteral("-stdin")},
                 QProcessEnvironment::systemEnvironment(), &hash,
                 QByteArray::fromStdString(password + "\n")))
        return false;
    // Each active line holds the name, the high and low article numbers, and a flag: n forbids
    // posting to the group, y allows it.
    std::string active = "control 0000000000 0000000001 n\n"
                         "control.cancel 0000000000 0000000001 n\n"
                         "junk 0000000000 0000000001 n\n";
    std::string newsgroups;
    for (const std::string& g : groups) {
        active += g + " 0000000000 0000000001 y\n";
        newsgroups += g + "\tTest group.\n";
    }
    const QString etc = QString::fromStdString(r + "/etc/");
    const QString db = QString::fromStdString(r + "/db/");
    // The chain stops at the first failed write and returns false. incoming.conf lets only local
    // addresses feed innd.
    return WriteFile(etc + QStringLiteral("inn.conf"), conf) &&
           WriteFile(etc + QStringLiteral("storage.conf"),
                     "method tradspool {\n    newsgroups: *\n    class: 0\n}\n") &&
           WriteFile(etc + QStringLiteral("newsfeeds"), "ME:*::\n") &&
           WriteFile(etc + QStringLiteral("incoming.conf"),
                     "peer ME {\n  hostname: \"localhost, 127.0.0.1, ::1\"\n}\n") &&
           WriteFile(etc + QStringLiteral("passwd"),
                     user + ":" + hash.trimmed().toStdString() + "\n") &&
           // Nothing without a login: no default identity, so every reading command is answered
           // 480 until AUTHINFO succeeded.
           WriteFile(etc + QStringLiteral("readers.conf"),
                     "auth \"users\" {\n    auth: \"ckpasswd -f " + r +
                         "/etc/passwd\"\n}\n"
                         "access \"users\" {\n    users: \"*\"\n    newsgroups: \"*\"\n"
                         "    access: RPA\n}\n") &&
           WriteFile(db + QStringLiteral("active"), active) &&
           WriteFile(db + QStringLiteral("active.times"), "") &&
           WriteFile(db + QStringLiteral("newsgroups"), newsgroups) &&
           WriteFile(db + QStringLiteral("history"), "");
}

bool TInnServer::Start(const std::string& user, const std::string& password,
                       const std::vector<std::string>& groups)
{
    // Only a plain server may attach; a lasting one, one with a client timeout or one with TLS
    // always gets its own daemons. Attach returns 0 when the state file's credentials differ, and
    // a private server is started instead; -1 fails Start at once.
    if (!Lasting && ClientTimeoutSeconds == 0 && !WithTls) {
        const QString state = qEnvironmentVariable(StateVariable);
        if (!state.isEmpty() && QFile::exists(state)) {
            const int attached = Attach(state, user, password, groups);
            if (attached != 0)
                return attached > 0;
        }
    }
    // The ports are free when chosen but may be taken before the daemons bind them: a few tries.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Only a failure that may come from a port taken after FreePort chose it sets NotStarted.
        // Any other failure ends the tries, and there are at most three.
        NotStarted = false;
        if (StartOnce(user, password, groups))
            return true;
        if (!NotStarted)
            break;
    }
    return false;
}

bool TInnServer::StartOnce(const std::string& user, const std::string& password,
                           const std::vector<std::string>& groups)
{
    // Clears anything left by an earlier attempt, its folder included, before the new one starts.
    Stop();
    Failure.clear();
    User = user;
    Password = password;
    // StopDescribed checks for the mv-inn- prefix before it deletes a folder.
    Root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/mv-inn-XXXXXX"));
    if (!Root->isValid())
        return Fail("no temporary folder");
    RootPath = Root->path();
    // The daemons run as news and must reach their folder.
    QFile::setPermissions(Root->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
    // The two ports must differ: each probe socket is closed before the next is bound, so two
    // calls may return the same port.
    FeedPort = FreePort();
    ReaderPort = FreePort();
    if (FeedPort == 0 || ReaderPort == 0 || FeedPort == ReaderPort)
        return Fail("no free port");
    TlsReaderPort = WithTls ? FreePort() : 0;
    if (WithTls && (TlsReaderPort == 0 || TlsReaderPort == FeedPort || TlsReaderPort == ReaderPort))
        return Fail("no free port");
    if (!WriteConfiguration(groups, user, password))
        return Fail("cannot write the configuration");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // INNCONF points every tool and daemon at this run's inn.conf.
    env.insert(QStringLiteral("INNCONF"), Root->path() + QStringLiteral("/etc/inn.conf"));
    // As root the tools drop to news, which must own the folder first.
    if (::geteuid() == 0 &&
        !RunTool(QStringLiteral("/bin/chown"),
                 {QStringLiteral("-R"), QStringLiteral("news:news"), Root->path()}, env))
        return Fail("chown failed: " + ToolOutput());
    // Sized for a test's few thousand articles: the default size makes a history index of
    // tens of megabytes, whose writing alone can outlast the tool's wait on a busy machine.
    if (!RunTool(InnBin + QStringLiteral("/makedbz"),
                 {QStringLiteral("-i"), QStringLiteral("-o"), QStringLiteral("-s"),
                  QStringLiteral("20000")},
                 env))
        return Fail("makedbz failed: " + ToolOutput());

    // Each daemon's output goes to files in the run's log folder, and FailWait quotes the end of
    // the error file.
    const QString log = Root->path() + QStringLiteral("/log/");
    Innd.setProcessEnvironment(env);
    Innd.setStandardOutputFile(log + QStringLiteral("innd.out"));
    Innd.setStandardErrorFile(log + QStringLiteral("innd.err"));
    if (!StartDaemonProcess(
            Innd, InndPid, InnBin + QStringLiteral("/innd"),
            {QStringLiteral("-d"), QStringLiteral("-P"), QString::number(FeedPort)}))
        return Fail("innd did not start: the process could not be started");
    // innd must greet before nnrpd is started.
    if (const TGreetingWait w = AwaitNntpGreeting(FeedPort, StartMs); !w.Ready())
        return FailWait("innd", w, log + QStringLiteral("innd.err"));

    Nnrpd.setProcessEnvironment(env);
    Nnrpd.setStandardOutputFile(log + QStringLiteral("nnrpd.out"));
    Nnrpd.setStandardErrorFile(log + QStringLiteral("nnrpd.err"));
    if (!StartDaemonProcess(Nnrpd, NnrpdPid, InnBin + QStringLiteral("/nnrpd"),
                            {QStringLiteral("-D"), QStringLiteral("-f"), QStringLiteral("-n"),
                             QStringLiteral("-p"), QString::number(ReaderPort),
                             QStringLiteral("-b"), QStringLiteral("127.0.0.1")}))
        return Fail("nnrpd did not start: the process could not be started");
    if (const TGreetingWait w = AwaitNntpGreeting(ReaderPort, StartMs); !w.Ready())
        return FailWait("nnrpd", w, log + QStringLiteral("nnrpd.err"));
    // Without TLS, innd and one nnrpd are the whole server.
    if (!WithTls)
        return true;
    NnrpdTls.setProcessEnvironment(env);
    NnrpdTls.setStandardOutputFile(log + QStringLiteral("nnrpd-tls.out"));
    NnrpdTls.setStandardErrorFile(log + QStringLiteral("nnrpd-tls.err"));
    if (!StartDaemonProcess(NnrpdTls, NnrpdTlsPid, InnBin + QStringLiteral("/nnrpd"),
                            {QStringLiteral("-D"), QStringLiteral("-f"), QStringLiteral("-n"),
                             QStringLiteral("-S"), QStringLiteral("-p"),
                             QString::number(TlsReaderPort), QStringLiteral("-b"),
                             QStringLiteral("127.0.0.1")}))
        return Fail("nnrpd (TLS) did not start: the process could not be started");
    // Its greeting comes only after a handshake: a connection it takes is enough here.
    if (!AwaitListening(TlsReaderPort, StartMs)) {
        // A port that takes no connection may have been lost to another program, so Start may try
        // again.
        NotStarted = true;
        return Fail("nnrpd (TLS) took no connection on 127.0.0.1:" + std::to_string(TlsReaderPort));
    }
    return true;
}

bool TInnServer::FailWait(const std::string& daemon, const TGreetingWait& wait,
                          const QString& errorLog)
{
    // Only a daemon that never answered may have lost its port to another program; one that
    // answered and refused would refuse again.
    NotStarted = !wait.Refused();
    // The last 600 bytes of the error log, trimmed, are added to the failure text.
    QFile f(errorLog);
    std::string said;
    if (f.open(QIODevice::ReadOnly))
        said = f.readAll().right(600).trimmed().toStdString();
    return Fail(daemon + " " + wait.Describe() +
                (said.empty() ? "" : "; its error output: " + said));
}

bool TInnServer::StartDaemonProcess(QProcess& p, qint64& pid, const QString& program,
                                    const QStringList& args)
{
    // A lasting daemon starts detached with no wrapper shell and outlives this process; its pid is
    // kept for Describe and KillDaemon. Otherwise the wrapper shell ties the daemon to the pipe,
    // and pid is left unchanged.
    if (Lasting) {
        // Nothing of the starter's may stay open in a daemon: ctest waits for its pipes.
        p.setStandardInputFile(QProcess::nullDevice());
        p.setProgram(program);
        p.setArguments(args);
        return p.startDetached(&pid);
    }
    StartDaemon(p, program, args);
    return p.waitForStarted(5000);
}

void TInnServer::Stop()
{
    // An attached object touches nothing of the shared server but the groups it made: no process
    // is ended and no folder removed.
    if (Attached) {
        // The groups go; their articles stay in the run's spool under ids of this object alone.
        for (const std::string& g : MadeGroups)
            ControlCommand({QStringLiteral("rmgroup"), QString::fromStdString(g)});
        MadeGroups.clear();
        Attached = false;
        RootPath.clear();
        return;
    }
    // Both are killed: innd takes its time over a polite end, and the folder goes away anyway.
    EndDaemon(NnrpdTls);
    EndDaemon(Nnrpd);
    EndDaemon(Innd);
    // Daemons started detached have no wrapper, so they are killed by pid once the wrappers have
    // ended.
    KillDaemon(NnrpdTlsPid, InnBin + QStringLiteral("/nnrpd"));
    KillDaemon(NnrpdPid, InnBin + QStringLiteral("/nnrpd"));
    KillDaemon(InndPid, InnBin + QStringLiteral("/innd"));
    NnrpdTlsPid = NnrpdPid = InndPid = 0;
    TlsReaderPort = 0;
    // Resetting Root removes the temporary folder with all its contents.
    Root.reset();
    RootPath.clear();
}

bool TInnServer::ControlCommand(const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // ctlinnd finds innd's control channel through the run's inn.conf; -t 20 bounds its wait.
    env.insert(QStringLiteral("INNCONF"), RootPath + QStringLiteral("/etc/inn.conf"));
    return RunTool(
        InnBin + QStringLiteral("/ctlinnd"),
        QStringList{QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("20")} + args, env);
}

// Returns 1 when attached and 0 when the state file is for another user or password, so the caller
// starts its own server. Any other failure returns -1 with Failure set.
int TInnServer::Attach(const QString& stateFile, const std::string& user,
                       const std::string& password, const std::vector<std::string>& groups)
{
    Stop();
    Failure.clear();
    QSettings state(stateFile, QSettings::IniFormat);
    if (state.value(QStringLiteral("User")).toString().toStdString() != user ||
        state.value(QStringLiteral("Password")).toString().toStdString() != password)
        return 0;
    RootPath = state.value(QStringLiteral("Root")).toString();
    FeedPort = uint16_t(state.value(QStringLiteral("FeedPort")).toUInt());
    ReaderPort = uint16_t(state.value(QStringLiteral("ReaderPort")).toUInt());
    User = user;
    Password = password;
    const std::string where = "the run's INN (" + stateFile.toStdString() + ")";
    // A state file without a root or either port describes no usable server.
    if (RootPath.isEmpty() || FeedPort == 0 || ReaderPort == 0) {
        Failure = "no INN described in " + stateFile.toStdString();
        return -1;
    }
    // Only nnrpd's greeting is checked; innd's port is taken from the file as it is.
    if (const TGreetingWait w = AwaitNntpGreeting(ReaderPort, StartMs); !w.Ready()) {
        Failure = where + ": nnrpd " + w.Describe();
        return -1;
    }
    // Attached is set before the groups are made, so when a newgroup fails, Fail's call to Stop
    // removes the groups already created.
    Attached = true;
    for (const std::string& g : groups) {
        if (!ControlCommand({QStringLiteral("newgroup"), QString::fromStdString(g),
                             QStringLiteral("y"), QStringLiteral("tests")})) {
            Fail(where + ": ctlinnd newgroup " + g + " failed: " + ToolOutput());
            return -1;
        }
        MadeGroups.push_back(g);
    }
    return 1;
}

bool TInnServer::Describe(const QString& stateFile) const
{
    // The old file is removed first so no stale keys stay in it. Attach and StopDescribed read
    // these keys back; true when they were written without error.
    QFile::remove(stateFile);
    QSettings state(stateFile, QSettings::IniFormat);
    state.setValue(QStringLiteral("Root"), RootPath);
    state.setValue(QStringLiteral("FeedPort"), int(FeedPort));
    state.setValue(QStringLiteral("ReaderPort"), int(ReaderPort));
    state.setValue(QStringLiteral("User"), QString::fromStdString(User));
    state.setValue(QStringLiteral("Password"), QString::fromStdString(Password));
    state.setValue(QStringLiteral("InndPid"), InndPid);
    state.setValue(QStringLiteral("NnrpdPid"), NnrpdPid);
    state.sync();
    return state.status() == QSettings::NoError;
}

void TInnServer::Detach()
{
    // Forgets the pids and keeps the folder, so a later Stop neither kills those daemons nor
    // deletes their files; StopDescribed ends them from the state file instead.
    InndPid = NnrpdPid = 0;
    if (Root)
        Root->setAutoRemove(false);
    Root.reset();
    RootPath.clear();
}

bool TInnServer::StopDescribed(const QString& stateFile)
{
    // A missing state file counts as nothing left to stop.
    if (!QFile::exists(stateFile))
        return true;
    QString root;
    qint64 innd = 0;
    qint64 nnrpd = 0;
    {
        // The scope closes the QSettings before its file is removed.
        QSettings state(stateFile, QSettings::IniFormat);
        root = state.value(QStringLiteral("Root")).toString();
        innd = state.value(QStringLiteral("InndPid")).toLongLong();
        nnrpd = state.value(QStringLiteral("NnrpdPid")).toLongLong();
    }
    // The file goes before the kills, so it is not read again even if a later step fails.
    QFile::remove(stateFile);
    KillDaemon(nnrpd, InnBin + QStringLiteral("/nnrpd"));
    KillDaemon(innd, InnBin + QStringLiteral("/innd"));
    // Only a folder of the form this class makes is removed, whatever the file says.
    if (root.isEmpty() || !QFileInfo(root).fileName().startsWith(QLatin1String("mv-inn-")))
        return false;
    QDir(root).removeRecursively();
    return true;
}

std::string TInnServer::Article(const std::string& group, const std::string& messageId,
                                const std::string& subject, const std::string& body)
{
    // Header lines end in CR LF, and the body is added as given; WireForm later evens out its line
    // ends.
    return "From: Tester <tester@test.invalid>\r\nNewsgroups: " + group +
           "\r\nSubject: " + subject + "\r\nMessage-ID: " + messageId + "\r\n\r\n" + body;
}

bool TInnServer::Post(const std::vector<std::string>& articles)
{
    TSession s;
    // Readers get nothing without a login, so each posting session first authenticates. The "20"
    // prefix accepts both a 200 and a 201 greeting.
    if (!s.Open(ReaderPort) || !StartsWith(s.Reply(), "20") ||
        !StartsWith(s.Command("AUTHINFO USER " + User), "381") ||
        !StartsWith(s.Command("AUTHINFO PASS " + Password), "281"))
        return false;
    // 340 invites the article and 240 accepts it. An unexpected reply stops at that article and
    // returns false without QUIT, while earlier articles stay posted.
    for (const std::string& a : articles) {
        if (!StartsWith(s.Command("POST"), "340") || !s.Send(WireForm(a)) ||
            !StartsWith(s.Reply(), "240"))
            return false;
    }
    s.Command("QUIT");
    return true;
}
