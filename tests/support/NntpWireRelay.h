#pragma once
// A relay between a client and a news server on loopback that keeps the wire log: every line
// the client sends, and the first line of every server reply, per connection. Lets a test read
// what went over the wire to a server that keeps no command log of its own (INN). Stop (or
// the destructor) closes every relayed connection.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TNntpWireRelay
{
public:
    TNntpWireRelay() = default;
    ~TNntpWireRelay();
    TNntpWireRelay(const TNntpWireRelay&) = delete;
    TNntpWireRelay& operator=(const TNntpWireRelay&) = delete;

    // Listens on 127.0.0.1 (ephemeral port) and relays to 127.0.0.1:targetPort.
    void Start(uint16_t targetPort);
    void Stop();
    uint16_t Port() const { return ListenPort; }

    // "<connection>:C <line>" for client lines, "<connection>:S <reply line>" for the server's
    // status lines (multi-line reply bodies left out), in arrival order.
    std::vector<std::string> WireLog() const;
    // The client lines of each connection, by connection number (1, 2, ...).
    std::vector<std::vector<std::string>> ClientLines() const;

private:
    struct TLink;
    void AcceptLoop();
    void Pump(const std::shared_ptr<TLink>& link, bool fromClient);
    void Note(int connection, bool fromClient, const std::string& line);

    uint16_t Target = 0;
    uint16_t ListenPort = 0;
    int ListenFd = -1;
    bool Stopping = false; // guarded by Mutex
    mutable std::mutex Mutex;
    std::vector<std::string> Log;
    std::vector<std::shared_ptr<TLink>> Links;
    std::vector<std::thread> Threads;
    std::thread Acceptor;
};
