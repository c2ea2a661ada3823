/*
 * Relays each accepted loopback connection to the target port with two pump threads, one per
 * direction, and logs lines as they pass. The acceptor polls its listener so that it notices Stop,
 * connects a new socket to the target for each client, and registers a link numbered by its place
 * in Links. Each pump forwards bytes unchanged while cutting them into CR LF lines for Note, which
 * tracks per link the last client command and whether a multi-line reply is open, so only reply
 * status lines are logged. Stop shuts down every socket to wake blocked pumps, joins all threads,
 * and only then closes the descriptors.
 */
#include "tests/support/NntpWireRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

// State of one relayed connection, shared by its two pumps; InBlock and LastCommand are read and
// written only in Note, under Mutex.
struct TNntpWireRelay::TLink {
    int Id = 0;
    int ClientFd = -1;
    int ServerFd = -1;
    // A multi-line reply follows the server's status line; its lines are not status lines.
    bool InBlock = false;
    std::string LastCommand;
};

namespace {

int ConnectLoopback(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Loops because send may take fewer bytes than asked; MSG_NOSIGNAL makes a vanished peer a false
// return instead of a SIGPIPE.
bool SendAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Replies whose status line is followed by a dot-terminated block.
bool OpensBlock(const std::string& status, const std::string& command)
{
    if (status.size() < 3)
        return false;
    const std::string code = status.substr(0, 3);
    if (code == "100" || code == "101" || code == "215" || code == "220" || code == "221" ||
        code == "222" || code == "224" || code == "225" || code == "230" || code == "231")
        return true;
    // 202 and 211 open a block only as answers to LIST EXTENSIONS / LISTGROUP.
    std::string upper = command;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // rfind with position 0 is a prefix test: "list extensions" upper-cased matches, so its 202
    // opens a block, while a 202 to any other command does not.
    return (code == "202" && upper.rfind("LIST EXTENSIONS", 0) == 0) ||
           (code == "211" && upper.rfind("LISTGROUP", 0) == 0);
}

} // namespace

TNntpWireRelay::~TNntpWireRelay()
{
    Stop();
}

void TNntpWireRelay::Start(uint16_t targetPort)
{
    Target = targetPort;
    ListenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    setsockopt(ListenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(ListenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(ListenFd, 64) != 0)
        throw std::runtime_error("wire relay cannot listen");
    socklen_t len = sizeof addr;
    getsockname(ListenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    // Port 0 in the bind lets the kernel pick one; getsockname reads it back.
    ListenPort = ntohs(addr.sin_port);
    Acceptor = std::thread([this] { AcceptLoop(); });
}

void TNntpWireRelay::Stop()
{
    {
        std::lock_guard<std::mutex> guard(Mutex);
        // A second Stop (the destructor after an explicit one) or a Stop without Start returns
        // here, so nothing is joined or closed twice.
        if (Stopping || ListenFd < 0)
            return;
        Stopping = true;
        for (const auto& link : Links) {
            ::shutdown(link->ClientFd, SHUT_RDWR);
            ::shutdown(link->ServerFd, SHUT_RDWR);
        }
    }
    if (Acceptor.joinable())
        Acceptor.join();
    for (std::thread& t : Threads)
        t.join();
    // The acceptor has been joined, so no link is added from here on.
    for (const auto& link : Links) {
        ::close(link->ClientFd);
        ::close(link->ServerFd);
    }
    ::close(ListenFd);
}

void TNntpWireRelay::AcceptLoop()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(Mutex);
            if (Stopping)
                return;
        }
        pollfd p{ListenFd, POLLIN, 0};
        // The 50 ms timeout bounds how long Stop waits for the acceptor to see Stopping.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int client = ::accept4(ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        const int server = ConnectLoopback(Target);
        if (server < 0) {
            ::close(client);
            continue;
        }
        auto link = std::make_shared<TLink>();
        link->ClientFd = client;
        link->ServerFd = server;
        std::lock_guard<std::mutex> guard(Mutex);
        // Id is the position in Links plus one; Note and ClientLines index Links with it.
        link->Id = static_cast<int>(Links.size()) + 1;
        Links.push_back(link);
        // Stop may have run since the check at the loop top; this link is shut down too so its
        // pumps end at once.
        if (Stopping) {
            ::shutdown(client, SHUT_RDWR);
            ::shutdown(server, SHUT_RDWR);
        }
        Threads.emplace_back([this, link] { Pump(link, true); });
        Threads.emplace_back([this, link] { Pump(link, false); });
    }
}

void TNntpWireRelay::Pump(const std::shared_ptr<TLink>& link, bool fromClient)
{
    const int from = fromClient ? link->ClientFd : link->ServerFd;
    const int to = fromClient ? link->ServerFd : link->ClientFd;
    std::string pending;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::recv(from, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        // Noted before it is passed on, so a command is in the log before its reply.
        pending.append(buf, static_cast<size_t>(n));
        size_t start = 0;
        // Only CR LF ends a line; a partial one waits in pending: "GROUP a\r\nBO" logs "GROUP a"
        // and keeps "BO".
        for (size_t nl; (nl = pending.find("\r\n", start)) != std::string::npos; start = nl + 2)
            Note(link->Id, fromClient, pending.substr(start, nl - start));
        pending.erase(0, start);
        // The raw buffer goes on, not the lines, so a split line still reaches the peer at once.
        if (!SendAll(to, buf, static_cast<size_t>(n)))
            break;
    }
    ::shutdown(to, SHUT_WR);
}

void TNntpWireRelay::Note(int connection, bool fromClient, const std::string& line)
{
    std::lock_guard<std::mutex> guard(Mutex);
    TLink& link = *Links[size_t(connection - 1)];
    if (fromClient) {
        // An article sent after POST is not a command line.
        if (link.LastCommand == "POST" && line != ".")
            return;
        // The "." ending a posted article is logged and replaces POST, so later lines count as
        // commands again.
        link.LastCommand = line;
        Log.push_back(std::to_string(connection) + ":C " + line);
        return;
    }
    if (link.InBlock) {
        // Only a line of a single "." ends the block; a stuffed ".." keeps it open.
        link.InBlock = line != ".";
        return;
    }
    link.InBlock = OpensBlock(line, link.LastCommand);
    Log.push_back(std::to_string(connection) + ":S " + line);
}

std::vector<std::string> TNntpWireRelay::WireLog() const
{
    std::lock_guard<std::mutex> guard(Mutex);
    return Log;
}

std::vector<std::vector<std::string>> TNntpWireRelay::ClientLines() const
{
    std::lock_guard<std::mutex> guard(Mutex);
    std::vector<std::vector<std::string>> out(Links.size());
    for (const std::string& l : Log) {
        const size_t colon = l.find(':');
        // Entries read "N:C line" or "N:S line"; colon + 3 drops the "C ".
        if (l.compare(colon + 1, 2, "C ") == 0)
            out[size_t(std::stoi(l.substr(0, colon)) - 1)].push_back(l.substr(colon + 3));
    }
    return out;
}
