#pragma once
// A throwaway INN (Debian inn2) for the tests that must meet a real news server: innd and a
// standalone nnrpd on 127.0.0.1 with ephemeral ports, every path of its own INNCONF inside one
// temporary folder, reading and posting only behind AUTHINFO (ckpasswd with a password file of
// SHA-512 crypt hashes). Articles go in by POST, as a poster would send them. Stop (or the
// destructor) ends both daemons and removes the folder.
//
// Under ctest one INN serves the whole run: the fixture program (innfixture/) starts it and
// describes it in the file MV_INN_TEST_SERVER names. Start then makes the test's groups on that
// server instead of starting daemons, and Stop removes them again; message-ids that carry
// Token() keep the articles of one test from meeting those of another, or of its own earlier
// run (INN refuses an id it has seen). Without the variable every Start has a server of its own.
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What waiting for a daemon's NNTP greeting came to: one that never took a connection has not
// started; one that answered with anything but 200/201 (a 400 "load at ...") refused.
struct TGreetingWait {
    enum class EOutcome { NoConnection, Silent, Refused, Greeted };
    EOutcome Outcome = EOutcome::NoConnection;
    std::string Greeting; // the last greeting line seen
    uint16_t Port = 0;
    int WaitedMs = 0;

    bool Ready() const { return Outcome == EOutcome::Greeted; }
    bool Refused() const { return Outcome == EOutcome::Refused; }
    std::string Describe() const;
};

// Connects to 127.0.0.1:port until a 200/201 greeting comes or maxMs have passed.
TGreetingWait AwaitNntpGreeting(uint16_t port, int maxMs);

class TInnServer
{
public:
    TInnServer();
    ~TInnServer();
    TInnServer(const TInnServer&) = delete;
    TInnServer& operator=(const TInnServer&) = delete;

    // innd, nnrpd, ctlinnd and ckpasswd of the inn2 package (and openssl) are installed.
    static bool Available();
    // Fourteen digits that no other server object of this or any other test process shares,
    // made with the object: for message-ids and group names of this test's own.
    const std::string& Token() const { return OwnToken; }

    // Before Start: nnrpd closes a reader that sent no command for this many seconds (its
    // clienttimeout; 0 keeps INN's default). The server is then this object's own, never the
    // run's shared one, whose other tests would meet the short time-out.
    void SetClientTimeout(int seconds) { ClientTimeoutSeconds = seconds; }
    // Before Start: a second reader on a port of its own speaks TLS from the first byte, with
    // the test CA's server certificate (TestPki()). The server is then this object's own.
    void SetTls(bool on) { WithTls = on; }

    // Starts the server with one account and the given groups; false (with Error) when it
    // does not come up within a few seconds.
    bool Start(const std::string& user = "testuser", const std::string& password = "testpass",
               const std::vector<std::string>& groups = {"alt.binaries.test"});
    void Stop();
    const std::string& Error() const { return Failure; }
    // The reader port (nnrpd).
    uint16_t Port() const { return ReaderPort; }
    // The TLS reader port (0 unless SetTls(true) before Start).
    uint16_t TlsPort() const { return TlsReaderPort; }
    // Works on the run's shared server (its groups only), not on daemons of its own.
    bool Shared() const { return Attached; }

    // The fixture's side. Before Start: the daemons run on when this process ends, until
    // StopDescribed ends them. Describe writes where they are for the test programs; Detach lets
    // the object go without ending them.
    void OutliveThisProcess() { Lasting = true; }
    bool Describe(const QString& stateFile) const;
    void Detach();
    // Ends the daemons a state file describes (running or left behind by an interrupted run)
    // and removes their folder and the file; false when the file names no server of ours.
    static bool StopDescribed(const QString& stateFile);

    // Posts articles over one logged-in session. Each is headers, an empty line and the body,
    // lines ended by CR LF, not dot-stuffed; true when every one was answered 240.
    bool Post(const std::vector<std::string>& articles);
    // A plain article of the given group, id (with brackets) and body.
    static std::string Article(const std::string& group, const std::string& messageId,
                               const std::string& subject, const std::string& body);

private:
    bool StartOnce(const std::string& user, const std::string& password,
                   const std::vector<std::string>& groups);
    // Makes the groups on the server the state file describes; 0 when it serves another
    // account (the caller starts its own), -1 on failure.
    int Attach(const QString& stateFile, const std::string& user, const std::string& password,
               const std::vector<std::string>& groups);
    bool ControlCommand(const QStringList& args);
    bool StartDaemonProcess(QProcess& p, qint64& pid, const QString& program,
                            const QStringList& args);
    bool WriteConfiguration(const std::vector<std::string>& groups, const std::string& user,
                            const std::string& password);
    bool Fail(const std::string& what);
    bool FailWait(const std::string& daemon, const TGreetingWait& wait, const QString& errorLog);

    std::unique_ptr<QTemporaryDir> Root;
    QString RootPath;
    QProcess Innd;
    QProcess Nnrpd;
    QProcess NnrpdTls;
    uint16_t FeedPort = 0;
    uint16_t ReaderPort = 0;
    uint16_t TlsReaderPort = 0;
    bool WithTls = false;
    std::string User;
    std::string Password;
    std::string Failure;
    bool NotStarted = false;
    std::string OwnToken;
    bool Lasting = false;
    int ClientTimeoutSeconds = 0;
    qint64 InndPid = 0;
    qint64 NnrpdPid = 0;
    qint64 NnrpdTlsPid = 0;
    bool Attached = false;
    std::vector<std::string> MadeGroups;
};
