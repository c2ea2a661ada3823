#pragma once
// A throwaway INN (Debian inn2) for the tests that must meet a real news server: innd and a
// standalone nnrpd on 127.0.0.1 with ephemeral ports, every path of its own INNCONF inside one
// temporary folder, reading and posting only behind AUTHINFO (ckpasswd with a password file of
// SHA-512 crypt hashes). Articles go in by POST, as a poster would send them. Stop (or the
// destructor) ends both daemons and removes the folder.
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

    // innd, nnrpd and ckpasswd of the inn2 package (and openssl) are installed.
    static bool Available();

    // Starts the server with one account and the given groups; false (with Error) when it
    // does not come up within a few seconds.
    bool Start(const std::string& user = "testuser", const std::string& password = "testpass",
               const std::vector<std::string>& groups = {"alt.binaries.test"});
    void Stop();
    const std::string& Error() const { return Failure; }
    // The reader port (nnrpd).
    uint16_t Port() const { return ReaderPort; }

    // Posts articles over one logged-in session. Each is headers, an empty line and the body,
    // lines ended by CR LF, not dot-stuffed; true when every one was answered 240.
    bool Post(const std::vector<std::string>& articles);
    // A plain article of the given group, id (with brackets) and body.
    static std::string Article(const std::string& group, const std::string& messageId,
                               const std::string& subject, const std::string& body);

private:
    bool StartOnce(const std::string& user, const std::string& password,
                   const std::vector<std::string>& groups);
    bool WriteConfiguration(const std::vector<std::string>& groups, const std::string& user,
                            const std::string& password);
    bool Fail(const std::string& what);
    bool FailWait(const std::string& daemon, const TGreetingWait& wait, const QString& errorLog);

    std::unique_ptr<QTemporaryDir> Root;
    QProcess Innd;
    QProcess Nnrpd;
    uint16_t FeedPort = 0;
    uint16_t ReaderPort = 0;
    std::string User;
    std::string Password;
    std::string Failure;
    bool NotStarted = false;
};
