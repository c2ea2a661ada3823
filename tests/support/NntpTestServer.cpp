/*
 * Runs a scripted NNTP server on loopback for tests, with optional TLS, so a client can meet
 * chosen replies and faults. Start opens one listener per protocol, each served by an accept
 * thread; every accepted socket gets a TConnection and a worker thread running Serve. Serve copies
 * the current TSession and answers each command line from it, trying HandleNewsreaderCommand first
 * and sending HEAD/BODY/ARTICLE through HandleArticleCommand, where faults from AddFault take
 * effect. Articles, groups, faults, queues and logs are shared between the test thread and the
 * workers under Mutex. Stop must end the threads before TlsContext is freed, which is why the
 * destructor calls it first.
 */
#include "tests/support/NntpTestServer.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>

// State of one client session, held by shared_ptr in Connections and in its worker thread; In
// keeps bytes read past the current line for the next ReadLine.
struct TNntpTestServer::TConnection {
    int Id = 0;
    int Fd = -1;
    SSL* Ssl = nullptr;
    std::string In;
    bool Authed = false;
    std::string UserGiven;
    std::string Group;

    bool Write(const char* data, size_t size)
    {
        // send and SSL_write may take only part of the data, so this loops until all of it is out;
        // SSL_write takes an int, hence the 2^30 cap per call, and MSG_NOSIGNAL keeps a closed
        // peer from raising SIGPIPE. Any zero or negative result reports failure.
        while (size > 0) {
            const ssize_t n =
                Ssl != nullptr
                    ? SSL_write(Ssl, data, static_cast<int>(std::min<size_t>(size, 1 << 30)))
                    : ::send(Fd, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }
    bool Write(const std::string& s) { return Write(s.data(), s.size()); }
    bool WriteLine(const std::string& s) { return Write(s + "\r\n"); }
    // A reply of more than one line: as INN writes it when the session splits its replies, the
    // status line first and the rest in a write of its own.
    bool WriteReply(const std::string& s)
    {
        const size_t nl = s.find('\n');
        // Only a reply whose first newline comes before its end is split: "215 x\r\n.\r\n" goes
        // out as "215 x\r\n" and then ".\r\n", while a one-line reply stays a single write.
        if (!SplitReplies || nl == std::string::npos || nl + 1 == s.size())
            return Write(s);
        return Write(s.data(), nl + 1) && Write(s.data() + nl + 1, s.size() - nl - 1);
    }
    bool SplitReplies = false;
    // Returns the next line without its LF or a trailing CR, reading 4096-byte chunks until a
    // newline arrives; false on end of stream, error or idle time-out, and any partial line then
    // stays unused in In.
    bool ReadLine(std::string& line)
    {
        for (;;) {
            const size_t nl = In.find('\n');
            if (nl != std::string::npos) {
                line = In.substr(0, nl);
                In.erase(0, nl + 1);
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                return true;
            }
            // Bytes OpenSSL has already decrypted do not show up on the socket, so poll is skipped
            // when SSL_pending reports some; otherwise a waiting command could be mistaken for
            // idleness.
            if (IdleCloseMs > 0 && (Ssl == nullptr || SSL_pending(Ssl) == 0)) {
                pollfd p{Fd, POLLIN, 0};
                if (::poll(&p, 1, IdleCloseMs) == 0) {
                    IdledOut = true;
                    return false;
                }
            }
            char buf[4096];
            const ssize_t n =
                Ssl != nullptr ? SSL_read(Ssl, buf, sizeof buf) : ::recv(Fd, buf, sizeof buf, 0);
            if (n <= 0)
                return false;
            In.append(buf, static_cast<size_t>(n));
        }
    }
    // The wait for a command before the session counts as idle (0: no limit), and whether the
    // last ReadLine ended for that.
    int IdleCloseMs = 0;
    bool IdledOut = false;
};

namespace {

int Listen(uint16_t& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 128) != 0)
        throw std::runtime_error("test server cannot listen");
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// ASCII upper-casing; the cast to unsigned char keeps toupper away from negative char values.
std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Turns text into wire form: a line starting with "." gets a second dot, and the last line, if it
// lacks a newline, is ended with CR LF. Example: "a\r\n.b" becomes "a\r\n..b\r\n"; an empty string
// stays empty. Lines that already end in LF are copied as they are.
std::string Stuff(const std::string& body)
{
    std::string out;
    out.reserve(body.size() + body.size() / 64 + 4);
    size_t pos = 0;
    while (pos < body.size()) {
        size_t nl = body.find('\n', pos);
        const bool last = nl == std::string::npos;
        if (last)
            nl = body.size();
        if (body[pos] == '.')
            out += '.';
        out.append(body, pos, nl - pos);
        if (last) {
            if (out.empty() || out.back() != '\r')
                out += '\r';
            out += '\n';
        } else {
            out += '\n';
        }
        pos = nl + 1;
    }
    return out;
}

} // namespace

TNntpTestServer::TNntpTestServer() = default;

// Stop runs first so that no worker still uses TlsContext when it is freed.
TNntpTestServer::~TNntpTestServer()
{
    Stop();
    if (TlsContext != nullptr)
        SSL_CTX_free(TlsContext);
}

void TNntpTestServer::Start(bool withTls, TTestCertKind certKind)
{
    // SIGPIPE is ignored for the whole process because SSL_write, unlike send, cannot be given
    // MSG_NOSIGNAL.
    std::signal(SIGPIPE, SIG_IGN);
    PlainFd = Listen(PlainListenPort);
    Listeners.emplace_back([this] { AcceptLoop(PlainFd, false); });
    if (withTls) {
        const TTestPki& pki = TestPki();
        // Trusted picks the server certificate, Untrusted the untrusted one, and any other kind
        // the one with the wrong name.
        const TTestCertificate& cert = certKind == TTestCertKind::Trusted     ? pki.Server
                                       : certKind == TTestCertKind::Untrusted ? pki.Untrusted
                                                                              : pki.WrongName;
        TlsContext = SSL_CTX_new(TLS_server_method());
        SSL_CTX_set_min_proto_version(TlsContext, TLS1_2_VERSION);
        // Certificate and key are parsed from in-memory PEM; a failure to install either throws.
        BIO* cb = BIO_new_mem_buf(cert.CertPem.data(), static_cast<int>(cert.CertPem.size()));
        X509* x = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
        BIO* kb = BIO_new_mem_buf(cert.KeyPem.data(), static_cast<int>(cert.KeyPem.size()));
        EVP_PKEY* k = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
        if (SSL_CTX_use_certificate(TlsContext, x) != 1 ||
            SSL_CTX_use_PrivateKey(TlsContext, k) != 1)
            throw std::runtime_error("test server certificate");
        X509_free(x);
        EVP_PKEY_free(k);
        BIO_free(cb);
        BIO_free(kb);
        TlsFd = Listen(TlsListenPort);
        Listeners.emplace_back([this] { AcceptLoop(TlsFd, true); });
    }
}

void TNntpTestServer::Stop()
{
    // exchange makes Stop run only once, so an explicit Stop followed by the destructor is
    // harmless.
    if (Stopping.exchange(true))
        return;
    // Shutting down the listening sockets plus the Stopping flag ends the accept loops, which are
    // joined before Connections is read so that no worker is added while the workers are joined.
    for (int fd : {PlainFd, TlsFd}) {
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& t : Listeners)
        t.join();
    {
        std::lock_guard<std::mutex> guard(ConnMutex);
        // Shutting down each client socket wakes a worker blocked in recv or SSL_read; sockets and
        // SSL objects are freed only after every worker has been joined.
        for (const auto& c : Connections)
            ::shutdown(c->Fd, SHUT_RDWR);
    }
    for (std::thread& t : Workers)
        t.join();
    for (const auto& c : Connections) {
        if (c->Ssl != nullptr)
            SSL_free(c->Ssl);
        ::close(c->Fd);
    }
    Connections.clear();
    for (int fd : {PlainFd, TlsFd}) {
        if (fd >= 0)
            ::close(fd);
    }
}

void TNntpTestServer::AcceptLoop(int listenFd, bool tls)
{
    // The 50 ms poll time-out bounds how long the loop takes to notice Stopping.
    while (!Stopping) {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        auto conn = std::make_shared<TConnection>();
        conn->Fd = fd;
        // Accepted is shared by both listeners, so session ids count from 1 across plain and TLS
        // connections.
        conn->Id = ++Accepted;
        if (tls) {
            conn->Ssl = SSL_new(TlsContext);
            SSL_set_fd(conn->Ssl, fd);
        }
        // Connections and Workers are changed under ConnMutex because Stop reads Connections under
        // it; a socket accepted while stopping is shut down at once but still recorded so Stop
        // closes it.
        std::lock_guard<std::mutex> guard(ConnMutex);
        if (Stopping) {
            ::shutdown(fd, SHUT_RDWR);
        }
        Connections.push_back(conn);
        Workers.emplace_back([this, conn] { Serve(conn); });
    }
}

void TNntpTestServer::SetSession(const TSession& session)
{
    // Serve copies the session when a connection starts, so a change reaches later connections,
    // while HandleArticleCommand copies it again for every article command.
    std::lock_guard<std::mutex> guard(Mutex);
    Session = session;
}

TNntpTestServer::TSession TNntpTestServer::RealServerSession()
{
    // A preset close to a real server: commands need login first, LIST EXTENSIONS is answered 501
    // and a second AUTHINFO 502.
    TSession s;
    s.Greeting = "200 news.test.invalid InterNetNews NNRP server ready (no posting)";
    s.ModeReaderReply = "200 news.test.invalid ready (no posting)";
    s.ExtensionsReply = "501 Unknown LIST keyword";
    s.Capabilities = {"VERSION 2", "IMPLEMENTATION test server", "AUTHINFO USER", "READER"};
    s.PassReply = "281 Authentication succeeded";
    s.LoginFirst = true;
    s.SecondLoginReply = "502 Already authenticated";
    return s;
}

void TNntpTestServer::QueueGreeting(const std::string& line)
{
    // Queued greetings are taken one per connection, in the order workers reach Serve, before
    // Session.Greeting is used again.
    std::lock_guard<std::mutex> guard(Mutex);
    Greetings.push_back(line);
}

void TNntpTestServer::QueuePassReply(const std::string& line)
{
    // Each queued line answers one AUTHINFO PASS, whatever the credentials.
    std::lock_guard<std::mutex> guard(Mutex);
    PassReplies.push_back(line);
}

void TNntpTestServer::AddArticle(const std::string& messageId, const std::string& body,
                                 const std::vector<std::string>& headers)
{
    TArticle a;
    a.Headers = headers;
    // Without headers the article gets only a Message-ID and a Subject; an id given again replaces
    // the earlier article.
    if (a.Headers.empty())
        a.Headers = {"Message-ID: " + messageId, "Subject: test article"};
    // The body is dot-stuffed once here and shared as const, so copying a TArticle under the lock
    // does not copy the body.
    a.WireBody = std::make_shared<const std::string>(Stuff(body));
    std::lock_guard<std::mutex> guard(Mutex);
    Store[messageId] = std::move(a);
}

void TNntpTestServer::AddFault(const std::string& messageId, const std::string& command,
                               int attempt, const TNntpFault& fault)
{
    std::lock_guard<std::mutex> guard(Mutex);
    // Attempt 0 matches any attempt and an empty command any verb, as TakeFault looks them up.
    Faults[{messageId, Upper(command)}][attempt] = fault;
}

void TNntpTestServer::AddGroup(const std::string& name, int first, int last,
                               const std::vector<std::string>& overview)
{
    std::lock_guard<std::mutex> guard(Mutex);
    Groups[name] = TGroup{first, last, overview};
}

std::vector<std::string> TNntpTestServer::Commands() const
{
    std::lock_guard<std::mutex> guard(Mutex);
    // Entries read "id:line", with the session id before the colon.
    return CommandLog;
}

std::vector<std::string> TNntpTestServer::CommandLines() const
{
    std::vector<std::string> out;
    // The first colon ends the numeric session id, so what follows is the command line as sent.
    for (const std::string& l : Commands())
        out.push_back(l.substr(l.find(':') + 1));
    return out;
}

int TNntpTestServer::Attempts(const std::string& messageId, const std::string& command) const
{
    // Counts every HEAD, BODY or ARTICLE for the id, including those answered 480 or not found,
    // since TakeFault runs before those checks.
    std::lock_guard<std::mutex> guard(Mutex);
    auto it = AttemptCounts.find({messageId, Upper(command)});
    return it == AttemptCounts.end() ? 0 : it->second;
}

void TNntpTestServer::Log(int id, const std::string& line)
{
    std::lock_guard<std::mutex> guard(Mutex);
    CommandLog.push_back(std::to_string(id) + ":" + line);
}

void TNntpTestServer::Sleep(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Sleeps in 5 ms steps so that Stop cuts the wait short.
    while (!Stopping && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

bool TNntpTestServer::WriteEndless(TConnection& c, size_t bytes)
{
    // Sends bytes bytes of 'x' in 64 KiB blocks, the last one trimmed, without any line end; false
    // once the peer stops taking data.
    const std::string block(64 * 1024, 'x');
    for (size_t sent = 0; sent < bytes && !Stopping; sent += block.size()) {
        if (!c.Write(block.data(), std::min(block.size(), bytes - sent)))
            return false;
    }
    return true;
}

bool TNntpTestServer::WriteEndlessLines(TConnection& c, const std::string& line, size_t bytes)
{
    std::string block;
    // The line is repeated until the block reaches 64 KiB: "\r\n" gives 32768 copies, 65536 bytes.
    // An empty line sends nothing, and the last write may end inside a line.
    while (!line.empty() && block.size() < 64 * 1024)
        block += line;
    for (size_t sent = 0; sent < bytes && !Stopping && !block.empty(); sent += block.size()) {
        if (!c.Write(block.data(), std::min(block.size(), bytes - sent)))
            return false;
    }
    return true;
}

bool TNntpTestServer::TakeFault(const std::string& id, const std::string& verb, TNntpFault& fault)
{
    std::lock_guard<std::mutex> guard(Mutex);
    // The count rises before the lookup, so the first request for an id is attempt 1; a fault set
    // for attempt 2 lets the first request through and hits the second.
    const int attempt = ++AttemptCounts[{id, verb}];
    // The exact verb is tried before the any-verb entry, and within each the exact attempt before
    // 0; faults stay in place after use.
    for (const std::string& cmd : {verb, std::string()}) {
        auto it = Faults.find({id, cmd});
        if (it == Faults.end())
            continue;
        for (int key : {attempt, 0}) {
            auto f = it->second.find(key);
            if (f != it->second.end()) {
                fault = f->second;
                return true;
            }
        }
    }
    return false;
}

void TNntpTestServer::Serve(std::shared_ptr<TConnection> conn)
{
    TConnection& c = *conn;
    // Active counts this session too; the compare-exchange loop raises MaxConcurrent only when
    // another thread has not already set a higher value.
    const int now = ++Active;
    int seen = MaxConcurrent.load();
    while (now > seen && !MaxConcurrent.compare_exchange_weak(seen, now)) {
    }
    // Lowers Active on every way out of Serve.
    struct TLeave {
        std::atomic<int>& A;
        ~TLeave() { --A; }
    } leave{Active};
    // A failed TLS handshake ends the session without a greeting.
    if (c.Ssl != nullptr && SSL_accept(c.Ssl) != 1) {
        ::shutdown(c.Fd, SHUT_RDWR);
        return;
    }
    TSession s;
    std::string greeting;
    {
        std::lock_guard<std::mutex> guard(Mutex);
        s = Session;
        if (!Greetings.empty()) {
            greeting = Greetings.front();
            Greetings.pop_front();
        } else {
            greeting = s.Greeting;
        }
    }
    // InnWrites splits multi-line replies and leaves Nagle on; otherwise TCP_NODELAY sends each
    // write at once.
    c.SplitReplies = s.InnWrites;
    c.IdleCloseMs = s.IdleCloseMs;
    if (!s.InnWrites) {
        const int one = 1;
        setsockopt(c.Fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    // With MaxConnections 2, a third simultaneous session gets LimitReply instead of the greeting
    // and counts in Refused; it goes on unless finish ends it.
    if (s.MaxConnections > 0 && now > s.MaxConnections) {
        greeting = s.LimitReply;
        ++Refused;
    }
    // Writes one reply line and ends the session when the write fails or the reply is a 502 while
    // CloseAfter502 is set.
    auto finish = [&](const std::string& reply) {
        // Replies of 502 end the session when the server is set so.
        const bool close = reply.rfind("502", 0) == 0 && s.CloseAfter502;
        if (!c.WriteLine(reply) || close) {
            ::shutdown(c.Fd, SHUT_RDWR);
            return false;
        }
        return true;
    };
    // The greeting is written without its line end and followed by 'x' bytes, so its line never
    // ends.
    if (s.EndlessGreetingBytes > 0) {
        c.Write(greeting);
        WriteEndless(c, s.EndlessGreetingBytes);
        ::shutdown(c.Fd, SHUT_RDWR);
        return;
    }
    if (!finish(greeting))
        return;
    std::string line;
    while (!Stopping && c.ReadLine(line)) {
        // Every line is logged before handling, so a Mute session still records commands it never
        // answers.
        Log(c.Id, line);
        if (s.Mute)
            continue;
        const size_t sp = line.find(' ');
        // The verb and uarg are upper-cased for matching, while arg keeps its case for user names,
        // passwords and group names.
        const std::string verb = Upper(line.substr(0, sp));
        const std::string arg = sp == std::string::npos ? std::string() : line.substr(sp + 1);
        const std::string uarg = Upper(arg);
        bool go = true;
        // Under LoginFirst only AUTHINFO, MODE READER, CAPABILITIES and QUIT pass before login;
        // gated commands bypass the newsreader script and get 480.
        const bool gated = s.LoginFirst && !c.Authed && verb != "AUTHINFO" &&
                           !(verb == "MODE" && uarg == "READER") && verb != "CAPABILITIES" &&
                           verb != "QUIT";
        // The script handler answers first when it knows the command; go false from it ends the
        // session.
        if (!gated && HandleNewsreaderCommand(c, verb, arg, go)) {
            if (!go)
                break;
            continue;
        }
        if (gated) {
            go = c.WriteLine("480 Authentication required for command");
        } else if (verb == "AUTHINFO" && c.Authed && !s.SecondLoginReply.empty()) {
            go = c.WriteLine(s.SecondLoginReply);
        } else if (verb == "CAPABILITIES" && !s.Capabilities.empty()) {
            std::string out = "101 Capability list:\r\n";
            for (const std::string& e : s.Capabilities)
                out += e + "\r\n";
            go = c.WriteReply(out + ".\r\n");
        } else if (verb == "MODE" && uarg == "READER") {
            // AuthRequired, unlike LoginFirst, refuses MODE READER itself before login.
            go = finish(s.AuthRequired && !c.Authed ? "480 Authentication required"
                                                    : s.ModeReaderReply);
        } else if (verb == "LIST" && uarg == "EXTENSIONS" && s.EndlessExtensionsBytes > 0) {
            // The head is followed by empty lines and no terminating dot, after which the session
            // ends.
            c.WriteLine(s.ExtensionsHead);
            WriteEndlessLines(c, "\r\n", s.EndlessExtensionsBytes);
            go = false;
        } else if (verb == "LIST" && uarg == "EXTENSIONS") {
            // An empty ExtensionsReply means the multi-line list under ExtensionsHead; otherwise
            // that single line is the answer.
            if (s.ExtensionsReply.empty()) {
                std::string out = s.ExtensionsHead + "\r\n";
                for (const std::string& e : s.Extensions)
                    out += e + "\r\n";
                go = c.WriteReply(out + ".\r\n");
            } else {
                go = finish(s.ExtensionsReply);
            }
        } else if (verb == "LIST" && (arg.empty() || uarg == "ACTIVE")) {
            std::string out = "215 list of newsgroups follows\r\n";
            std::lock_guard<std::mutex> guard(Mutex);
            for (const auto& [name, g] : Groups)
                out +=
                    name + " " + std::to_string(g.Last) + " " + std::to_string(g.First) + " y\r\n";
            go = c.WriteReply(out + ".\r\n");
        } else if (verb == "LIST" && !arg.empty() && uarg != "ACTIVE") {
            go = finish(s.UnknownListReply);
        } else if (verb == "AUTHINFO" && uarg.rfind("USER ", 0) == 0) {
            // The text after "USER " is kept as sent; a UserReply starting with 281 logs in
            // without a password.
            c.UserGiven = arg.substr(5);
            const std::string reply =
                c.UserGiven == s.User ? s.UserReply : "481 Authentication failed";
            if (reply.rfind("281", 0) == 0)
                c.Authed = true;
            go = finish(reply);
        } else if (verb == "AUTHINFO" && uarg.rfind("PASS ", 0) == 0) {
            std::string reply;
            {
                std::lock_guard<std::mutex> guard(Mutex);
                if (!PassReplies.empty()) {
                    reply = PassReplies.front();
                    PassReplies.pop_front();
                }
            }
            // Without a queued reply the user from the earlier AUTHINFO USER and the password both
            // have to match.
            if (reply.empty())
                reply = c.UserGiven == s.User && arg.substr(5) == s.Password
                            ? s.PassReply
                            : "481 Authentication failed";
            if (reply.rfind("281", 0) == 0)
                c.Authed = true;
            go = finish(reply);
        } else if (verb == "GROUP") {
            std::lock_guard<std::mutex> guard(Mutex);
            auto it = Groups.find(arg);
            if (it == Groups.end()) {
                go = c.WriteLine("411 No such group");
            } else {
                c.Group = arg;
                // The count is last - first + 1: a group of 1 to 10 answers "211 10 1 10 name". An
                // unknown group leaves the selected group unchanged.
                go = c.WriteLine("211 " + std::to_string(it->second.Last - it->second.First + 1) +
                                 " " + std::to_string(it->second.First) + " " +
                                 std::to_string(it->second.Last) + " " + arg);
            }
        } else if (verb == "OVER" || verb == "XOVER") {
            std::string out = "224 Overview information follows\r\n";
            std::lock_guard<std::mutex> guard(Mutex);
            auto it = Groups.find(c.Group);
            if (it != Groups.end()) {
                for (const std::string& o : it->second.Overview)
                    out += Stuff(o);
            }
            go = c.WriteReply(out + ".\r\n");
        } else if (verb == "HEAD" || verb == "BODY" || verb == "ARTICLE") {
            go = HandleArticleCommand(c, verb, arg);
        } else if (verb == "POST") {
            go = c.WriteLine("340 Send article to be posted");
            std::string l;
            while (go && c.ReadLine(l) && l != ".")
                Log(c.Id, "POST> " + l);
            go = go && c.WriteLine("240 Article posted");
        } else if (verb == "QUIT") {
            // OnQuit runs on the worker thread before the 205 reply.
            if (s.OnQuit)
                s.OnQuit();
            c.WriteLine("205 closing connection");
            go = false;
        } else {
            go = finish(s.UnknownCommandReply);
        }
        if (!go)
            break;
    }
    // Only a ReadLine time-out counts as idle; a peer that closes does not.
    if (c.IdledOut) {
        ++IdleClosed;
        if (!s.IdleCloseLine.empty())
            c.WriteLine(s.IdleCloseLine);
    }
    ::shutdown(c.Fd, SHUT_RDWR);
}

bool TNntpTestServer::HandleArticleCommand(TConnection& c, const std::string& verb,
                                           const std::string& argIn)
{
    // A fresh copy, so session changes made during a connection reach its article commands.
    TSession s;
    {
        std::lock_guard<std::mutex> guard(Mutex);
        s = Session;
    }
    std::string id = argIn;
    // A numeric argument is turned into a message-id through the selected group's overview; no
    // group or no matching line leaves the id empty, which answers 423.
    const bool byNumber = !id.empty() && std::all_of(id.begin(), id.end(), ::isdigit);
    if (byNumber) {
        std::lock_guard<std::mutex> guard(Mutex);
        auto g = Groups.find(c.Group);
        id.clear();
        if (g != Groups.end()) {
            for (const std::string& o : g->second.Overview) {
                if (o.rfind(argIn + "\t", 0) == 0) {
                    size_t pos = 0;
                    // Four tab searches reach the fourth tab, and the id is the field after it:
                    // "5\tSubj\tFrom\tDate\t<a@b>\tRefs" gives "<a@b>". If several lines start
                    // with the number, the last one wins.
                    for (int i = 0; i < 4 && pos != std::string::npos; ++i)
                        pos = o.find('\t', pos + 1);
                    if (pos != std::string::npos)
                        id = o.substr(pos + 1, o.find('\t', pos + 1) - pos - 1);
                }
            }
        }
    }
    TNntpFault fault;
    // Taken before the login check, so the attempt counts even when the answer is 480; a fault
    // keyed by message-id also applies when the article was asked for by number.
    const bool faulty = TakeFault(id, verb, fault);
    if (s.AuthRequired && !c.Authed)
        return c.WriteLine("480 Authentication required");
    TArticle article;
    bool found = false;
    {
        std::lock_guard<std::mutex> guard(Mutex);
        auto it = Store.find(id);
        if (it != Store.end()) {
            article = it->second;
            found = true;
        }
    }
    std::string head;
    if (!found) {
        head = byNumber ? "423 No article with that number\r\n" : "430 No such article\r\n";
    } else {
        const std::string code = verb == "HEAD" ? "221" : verb == "BODY" ? "222" : "220";
        // The article number in the status line is always 0, and ARTICLE puts an empty line
        // between headers and body.
        head = code + " 0 " + id + "\r\n";
        if (verb != "BODY") {
            for (const std::string& h : article.Headers)
                head += h + "\r\n";
        }
        if (verb == "ARTICLE")
            head += "\r\n";
    }
    const std::string* body = found && verb != "HEAD" ? article.WireBody.get() : nullptr;
    // A not-found answer is only its status line, without a terminating dot.
    const char* tail = found ? ".\r\n" : "";
    if (!faulty)
        return c.WriteReply(head) && (body == nullptr || c.Write(*body)) && c.Write(tail);
    const std::string answer = head + (body != nullptr ? *body : std::string()) + tail;
    // Any fault that returns false ends the session in Serve.
    switch (fault.Type) {
    case TNntpFault::Kind::Reply:
        // A 480 fault also logs the session out, so later commands must log in again.
        if (fault.ReplyLine.rfind("480", 0) == 0)
            c.Authed = false;
        if (fault.ReplyLine.rfind("502", 0) == 0 && s.CloseAfter502) {
            c.WriteLine(fault.ReplyLine);
            return false;
        }
        return c.WriteLine(fault.ReplyLine);
    case TNntpFault::Kind::ReplyClose:
        c.WriteLine(fault.ReplyLine);
        return false;
    case TNntpFault::Kind::PartialClose:
        // Sends the status line and the first Bytes bytes after it, then closes; with Bytes 10
        // that is the status line plus 10 bytes, and substr stops at the end of the answer.
        c.Write(answer.substr(0, answer.find('\n') + 1 + fault.Bytes));
        return false;
    case TNntpFault::Kind::PartialStall:
        c.Write(answer.substr(0, answer.find('\n') + 1 + fault.Bytes));
        Sleep(fault.StallMs);
        return false;
    case TNntpFault::Kind::Trickle:
        // The whole answer goes out in chunks of Bytes (at least 1) with DelayMs between them.
        for (size_t pos = 0; pos < answer.size() && !Stopping;
             pos += std::max<size_t>(fault.Bytes, 1)) {
            if (!c.Write(answer.substr(pos, std::max<size_t>(fault.Bytes, 1))))
                return false;
            Sleep(fault.DelayMs);
        }
        return true;
    case TNntpFault::Kind::NoReply:
        Sleep(fault.StallMs);
        return false;
    case TNntpFault::Kind::Close:
        return false;
    case TNntpFault::Kind::EndlessLine:
        // Only the status line, then 'x' bytes without a line end.
        c.Write(head.substr(0, head.find('\n') + 1));
        WriteEndless(c, fault.Bytes);
        return false;
    case TNntpFault::Kind::EndlessLines:
        c.Write(head.substr(0, head.find('\n') + 1));
        WriteEndlessLines(c, fault.Line, fault.Bytes);
        return false;
    // The answer waits until ReleaseWhen, polled every 2 ms on the worker thread, returns true;
    // after StallMs the session ends unanswered, and without ReleaseWhen it always does. Stop
    // breaks the wait and the answer is then written.
    case TNntpFault::Kind::Held: {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(fault.StallMs);
        while (!Stopping && !(fault.ReleaseWhen && fault.ReleaseWhen())) {
            if (std::chrono::steady_clock::now() >= until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return c.Write(answer);
    }
    }
    return false;
}

// ---- Newsreader scripts ----

void TNntpTestServer::SetNewsreaderScript(const TNewsreaderScript& script)
{
    std::lock_guard<std::mutex> guard(Mutex);
    NewsreaderScript = script;
}

std::vector<std::string> TNntpTestServer::PostedArticles() const
{
    std::lock_guard<std::mutex> guard(Mutex);
    return Posted;
}

// Returns true when it answered the command, with go telling whether the session goes on; false
// leaves the command to Serve's own handling.
bool TNntpTestServer::HandleNewsreaderCommand(TConnection& c, const std::string& verb,
                                              const std::string& arg, bool& go)
{
    TNewsreaderScript script;
    {
        std::lock_guard<std::mutex> guard(Mutex);
        script = NewsreaderScript;
    }
    const std::string uarg = Upper(arg);
    const bool plainList = verb == "LIST" && arg.empty();
    const bool over = verb == "OVER" || verb == "XOVER";
    // LoginBeforeReading refuses plain LIST, GROUP, OVER/XOVER and POST before login, while other
    // commands still pass.
    if (script.LoginBeforeReading && !c.Authed &&
        (plainList || verb == "GROUP" || over || verb == "POST")) {
        go = c.WriteLine("480 Authentication required");
        return true;
    }
    // Fault names: "close" drops the session unanswered; "stall" sends the status and ends after
    // StallMs; "endless" sends the status and 64 MiB of 'x'; "endlesslines" and "lines" repeat
    // EndlessLine for EndlessBytes, and only "lines" adds the dot and keeps the session. Any other
    // name, empty included, returns false for the normal answer.
    auto faulty = [&](const std::string& fault, const std::string& success) {
        if (fault == "close") {
            go = false;
            return true;
        }
        if (fault == "stall") {
            c.WriteLine(success);
            Sleep(script.StallMs);
            go = false;
            return true;
        }
        if (fault == "endless") {
            c.WriteLine(success);
            WriteEndless(c, 64 * 1024 * 1024);
            go = false;
            return true;
        }
        if (fault == "endlesslines" || fault == "lines") {
            c.WriteLine(success);
            go = WriteEndlessLines(c, script.EndlessLine, script.EndlessBytes) &&
                 fault == "lines" && c.Write(".\r\n");
            return true;
        }
        return false;
    };
    // The list comes from Session.Extensions under a 215 status line instead of ExtensionsHead.
    if (verb == "LIST" && uarg == "EXTENSIONS" && script.Extensions215) {
        std::string out = "215 Extensions supported:\r\n";
        std::lock_guard<std::mutex> guard(Mutex);
        for (const std::string& e : Session.Extensions)
            out += e + "\r\n";
        go = c.WriteReply(out + ".\r\n");
        return true;
    }
    if (plainList) {
        if (faulty(script.ListFault, "215 list of newsgroups follows"))
            return true;
        // Without RawList the plain LIST falls through to the active list Serve builds from
        // Groups; with it, ListLines go out dot-stuffed as given.
        if (!script.RawList)
            return false;
        std::string out = "215 list of newsgroups follows\r\n";
        for (const std::string& l : script.ListLines)
            out += Stuff(l);
        go = c.WriteReply(out + ".\r\n");
        return true;
    }
    if (over) {
        if (faulty(script.OverFault, "224 Overview information follows"))
            return true;
        // "a-b", "a-" or "a": only the lines of that range.
        long from = 0;
        long to = -1;
        const size_t dash = arg.find('-');
        try {
            from = arg.empty() ? 0 : std::stol(arg.substr(0, dash));
            to = dash == std::string::npos ? from
                 : dash + 1 < arg.size()   ? std::stol(arg.substr(dash + 1))
                                           : -1;
        } catch (...) {
            go = c.WriteLine("501 Bad range");
            return true;
        }
        std::string out = "224 Overview information follows\r\n";
        std::lock_guard<std::mutex> guard(Mutex);
        auto it = Groups.find(c.Group);
        if (it == Groups.end()) {
            go = c.WriteLine("412 No newsgroup selected");
            return true;
        }
        for (const std::string& o : it->second.Overview) {
            // The article number is read from the leading digits of the overview line.
            const long number = std::strtol(o.c_str(), nullptr, 10);
            if (number >= from && (to < 0 || number <= to))
                out += Stuff(o);
        }
        go = c.WriteReply(out + ".\r\n");
        return true;
    }
    // The article is answered as usual and the session then ends, whatever that answer was.
    if (verb == "ARTICLE" && script.CloseAfterArticle) {
        HandleArticleCommand(c, verb, arg);
        go = false;
        return true;
    }
    if (verb == "POST") {
        // A set PostReply replaces the 340 and no article is read.
        if (!script.PostReply.empty()) {
            go = c.WriteLine(script.PostReply);
            return true;
        }
        go = c.WriteLine("340 Send article to be posted");
        std::string article;
        std::string l;
        bool ended = false;
        // Lines are stored as received, still dot-stuffed, each ended by CR LF; a connection that
        // ends before "." stores nothing and ends the session.
        while (go && c.ReadLine(l)) {
            if (l == ".") {
                ended = true;
                break;
            }
            Log(c.Id, "POST> " + l);
            article += l + "\r\n";
        }
        if (!ended) {
            go = false;
            return true;
        }
        {
            std::lock_guard<std::mutex> guard(Mutex);
            Posted.push_back(article);
        }
        go = c.WriteLine(script.PostEndReply.empty() ? "240 Article posted" : script.PostEndReply);
        return true;
    }
    // Every other command is answered by Serve.
    return false;
}
