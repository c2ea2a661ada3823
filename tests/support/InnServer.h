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
    bool WaitForGreeting(uint16_t port, int maxMs);
    bool Fail(const std::string& what);

    std::unique_ptr<QTemporaryDir> Root;
    QProcess Innd;
    QProcess Nnrpd;
    uint16_t FeedPort = 0;
    uint16_t ReaderPort = 0;
    std::string User;
    std::string Password;
    std::string Failure;
};
