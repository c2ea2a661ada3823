#pragma once
// The NNTP test server: plain and TLS listeners on 127.0.0.1 (ephemeral ports), articles from a
// store, faults scripted per message-id and attempt, a connection limit, scripted session
// replies and a log of every command received. One thread per connection; Stop (or the
// destructor) ends them all.
#include "tests/support/TestCertificates.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

// What the server does with one HEAD, BODY or ARTICLE of a message-id.
struct TNntpFault {
    enum class Kind {
        Reply,        // answer ReplyLine instead (430, 423, 480, 502 ...)
        ReplyClose,   // answer ReplyLine instead, then close ("400 ..." of a server going away)
        PartialClose, // the success line and Bytes of the body, then close
        PartialStall, // the success line and Bytes of the body, then silence for StallMs
        Trickle,      // the whole answer in pieces of Bytes every DelayMs
        NoReply,      // read the command, answer nothing for StallMs
        Close,        // close the connection at once
        Held,         // the whole answer once ReleaseWhen holds (StallMs at most, then close)
        EndlessLine,  // the success line, then Bytes bytes without a line end, then close
        EndlessLines, // the success line, then Bytes bytes of Line over and over, then close
    };
    Kind Type = Kind::Reply;
    std::string ReplyLine;
    size_t Bytes = 0;
    int DelayMs = 0;
    int StallMs = 30000;
    std::function<bool()> ReleaseWhen = nullptr;
    // EndlessLines: one line with its line end ("\r\n" alone: empty lines).
    std::string Line = "\r\n";
};

enum class TTestCertKind { Trusted, Untrusted, WrongName };

class TNntpTestServer
{
public:
    TNntpTestServer();
    ~TNntpTestServer();
    TNntpTestServer(const TNntpTestServer&) = delete;
    TNntpTestServer& operator=(const TNntpTestServer&) = delete;

    // Opens the plain listener, and the TLS one with the given certificate when asked.
    void Start(bool withTls = false, TTestCertKind cert = TTestCertKind::Trusted);
    void Stop();
    uint16_t PlainPort() const { return PlainListenPort; }
    uint16_t TlsPort() const { return TlsListenPort; }

    // Session behaviour; set before clients connect (guarded, so changing it later is safe).
    struct TSession {
        std::string Greeting = "200 Morvantigrade test server ready - posting ok";
        std::string ModeReaderReply = "200 Reader mode, posting permitted";
        // "" answers LIST EXTENSIONS with ExtensionsHead and Extensions; any other line is
        // sent alone.
        std::string ExtensionsReply;
        std::string ExtensionsHead = "202 Extensions supported:";
        std::vector<std::string> Extensions{"OVER", "HDR"};
        // CAPABILITIES: 101 and these lines; empty: an unknown command.
        std::vector<std::string> Capabilities;
        // LIST with a keyword the server does not know.
        std::string UnknownListReply = "501 Unknown LIST keyword";
        std::string UnknownCommandReply = "500 What?";
        std::string User = "testuser";
        std::string Password = "testpass";
        // Replies to AUTHINFO USER / PASS when the name or password is right; wrong ones get 481.
        std::string UserReply = "381 PASS required";
        std::string PassReply = "281 Authentication accepted";
        // 480 to MODE READER, HEAD, BODY and ARTICLE until the session has authenticated.
        bool AuthRequired = false;
        // Reading behind a login, as real servers do it: 480 to every command but AUTHINFO,
        // MODE READER, CAPABILITIES and QUIT until the session has authenticated.
        bool LoginFirst = false;
        // Answer to AUTHINFO USER / PASS once the session has authenticated ("" accepts a new
        // login). Sent without closing the session.
        std::string SecondLoginReply;
        // At most this many sessions at once (0: no limit); more get LimitReply and are closed.
        int MaxConnections = 0;
        std::string LimitReply = "502 Too many connections";
        // A 502 ends the session (as real servers do).
        bool CloseAfter502 = true;
        // Greets, then logs commands and answers none.
        bool Mute = false;
        // Writes as INN does: a reply of several lines goes out as its status line and then the
        // rest, each in a write of its own, and Nagle's algorithm stays on, so a client that
        // delays its acknowledgements waits for the second write. Off: TCP_NODELAY, and each
        // reply in one write.
        bool InnWrites = true;
        // More than 0: the greeting goes on for this many bytes without a line end, then the
        // session closes.
        size_t EndlessGreetingBytes = 0;
        // More than 0: LIST EXTENSIONS is answered 202 and this many bytes of empty lines
        // without the final ".", then the session closes.
        size_t EndlessExtensionsBytes = 0;
        // More than 0: a session that waits this long for a command is closed, as real servers
        // close idle readers (INN after its clienttimeout, without a word); IdleCloseLine, when
        // not empty, is written before the close.
        int IdleCloseMs = 0;
        std::string IdleCloseLine;
        // Runs on the session's thread when QUIT has come in, before it is answered: the
        // client that sent it is still waiting for the reply.
        std::function<void()> OnQuit;
    };
    void SetSession(const TSession& session);
    // A session that answers the way common servers do: reading behind a login, 502 to a
    // second AUTHINFO, 501 to LIST EXTENSIONS (CAPABILITIES instead).
    static TSession RealServerSession();
    // Greetings and AUTHINFO PASS replies taken one per connection before the defaults above.
    void QueueGreeting(const std::string& line);
    void QueuePassReply(const std::string& line);

    // Body as lines ended by CR LF (or bare LF); dot-stuffed on the wire by the server.
    void AddArticle(const std::string& messageId, const std::string& body,
                    const std::vector<std::string>& headers = {});
    // attempt 1 is the first HEAD/BODY/ARTICLE of that id and command ("" = either); 0 every one.
    void AddFault(const std::string& messageId, const std::string& command, int attempt,
                  const TNntpFault& fault);
    // Groups for GROUP/LIST/OVER: name, first, last.
    void AddGroup(const std::string& name, int first, int last,
                  const std::vector<std::string>& overview = {});

    // Newsreader scripts: LIST lines as given, login before reading, replies to POST, a closed
    // or stalled LIST / OVER, extensions announced with 215.
    struct TNewsreaderScript {
        // LIST answers exactly these lines instead of the groups.
        bool RawList = false;
        std::vector<std::string> ListLines;
        // 480 to LIST, GROUP, OVER/XOVER and POST until the session has authenticated.
        bool LoginBeforeReading = false;
        // LIST EXTENSIONS answered "215 ..." with the extension block.
        bool Extensions215 = false;
        // The reply to POST ("" : 340), and after the article's "." ("" : 240).
        std::string PostReply;
        std::string PostEndReply;
        // "close": the connection closes instead of the answer; "stall": the success line,
        // then silence for StallMs; "endless": the success line, then 64 MiB without a line
        // end, then close; "endlesslines": the success line, then EndlessBytes of EndlessLine
        // over and over, then close; "lines": the same ended by "." (a whole, long answer).
        std::string ListFault;
        std::string OverFault;
        int StallMs = 30000;
        size_t EndlessBytes = 64 * 1024 * 1024;
        std::string EndlessLine = "\r\n";
        // The connection closes after each ARTICLE answer (a kept client finds it gone).
        bool CloseAfterArticle = false;
    };
    void SetNewsreaderScript(const TNewsreaderScript& script);
    // Every posted article as it arrived (still dot-stuffed, CR LF), in order.
    std::vector<std::string> PostedArticles() const;

    // Every command line received, as "<connection>:<line>", in arrival order.
    std::vector<std::string> Commands() const;
    // Only the command lines, without the connection number.
    std::vector<std::string> CommandLines() const;
    int ConnectionsAccepted() const { return Accepted.load(); }
    int MaxConcurrentSessions() const { return MaxConcurrent.load(); }
    int ActiveSessions() const { return Active.load(); }
    // Sessions greeted with the connection limit's reply.
    int ConnectionsRefused() const { return Refused.load(); }
    // Sessions the server closed because they idled longer than IdleCloseMs.
    int IdleCloses() const { return IdleClosed.load(); }
    // BODY/HEAD commands received per message-id and command.
    int Attempts(const std::string& messageId, const std::string& command) const;

private:
    struct TArticle {
        std::vector<std::string> Headers;
        std::shared_ptr<const std::string> WireBody; // stuffed, CR LF, without the terminator
    };
    struct TConnection;
    void AcceptLoop(int listenFd, bool tls);
    void Serve(std::shared_ptr<TConnection> conn);
    bool HandleArticleCommand(TConnection& c, const std::string& verb, const std::string& arg);
    // The newsreader script's commands; true when it answered (go false: end the session).
    bool HandleNewsreaderCommand(TConnection& c, const std::string& verb, const std::string& arg,
                                 bool& go);
    void Log(int id, const std::string& line);
    bool TakeFault(const std::string& id, const std::string& verb, TNntpFault& fault);
    void Sleep(int ms);
    // bytes of one line that never ends, sent from a small block so that the server itself
    // stays small.
    bool WriteEndless(TConnection& c, size_t bytes);
    // bytes of line (with its line end) over and over; stops early when the client has gone.
    bool WriteEndlessLines(TConnection& c, const std::string& line, size_t bytes);

    mutable std::mutex Mutex;
    TSession Session;
    std::deque<std::string> Greetings;
    std::deque<std::string> PassReplies;
    std::map<std::string, TArticle> Store;
    std::map<std::pair<std::string, std::string>, std::map<int, TNntpFault>> Faults;
    std::map<std::pair<std::string, std::string>, int> AttemptCounts;
    struct TGroup {
        int First, Last;
        std::vector<std::string> Overview;
    };
    std::map<std::string, TGroup> Groups;
    std::vector<std::string> CommandLog;
    TNewsreaderScript NewsreaderScript;
    std::vector<std::string> Posted;

    std::atomic<bool> Stopping{false};
    std::atomic<int> Accepted{0};
    std::atomic<int> Active{0};
    std::atomic<int> MaxConcurrent{0};
    std::atomic<int> Refused{0};
    std::atomic<int> IdleClosed{0};
    int PlainFd = -1;
    int TlsFd = -1;
    uint16_t PlainListenPort = 0;
    uint16_t TlsListenPort = 0;
    ssl_ctx_st* TlsContext = nullptr;
    std::vector<std::thread> Listeners;
    std::mutex ConnMutex;
    std::vector<std::shared_ptr<TConnection>> Connections;
    std::vector<std::thread> Workers;
};
