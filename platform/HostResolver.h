#pragma once
// Host-name resolution for the provider profile's address tests and for the connections that
// must not wait for a name server on the main thread.
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The blocking name look-up behind ResolveHostAddress; it runs on a thread of its own.
class IHostLookup
{
public:
    virtual ~IHostLookup() = default;
    // The first IPv4 address of the host, in network byte order as it lies in memory; false
    // when the name has none.
    virtual bool LookupIPv4(const std::string& host, std::uint32_t& address) = 0;
    // Every address of the host, of any family, as numeric text in the resolver's order; false
    // with the resolver's reason when it has none. By default the first IPv4 address.
    virtual bool LookupAddresses(const std::string& host, std::vector<std::string>& addresses,
                                 std::string& error);
};

// The system's resolver (getaddrinfo).
class TSystemHostLookup : public IHostLookup
{
public:
    bool LookupIPv4(const std::string& host, std::uint32_t& address) override;
    bool LookupAddresses(const std::string& host, std::vector<std::string>& addresses,
                         std::string& error) override;
};

// Puts a look-up in place (nullptr: the system's again); the caller keeps ownership and keeps it
// alive until every look-up it was asked for has returned.
void SetHostLookup(IHostLookup* lookup);

// Resolves the host (empty: this computer) to its first IPv4 address, in network byte order as
// it lies in memory. Without an answer within timeoutMs (no network, a dead name server) it gives
// up: false and the address -1. The lookup itself may finish later on its own thread.
bool ResolveHostAddress(const QString& hostName, qint32& address, int timeoutMs = 5000);

// The address of ResolveHostAddress as dotted text ("127.0.0.1").
QString DottedAddress(qint32 address);

// One look-up of every address of a host, run on a thread of its own, for a caller that keeps
// its event loop running meanwhile. A look-up that is given up on still ends on its thread.
class THostAddressLookup
{
public:
    // False when no thread could be started.
    bool Start(const std::string& host);
    // Waits up to ms for the answer; true once it has come.
    bool WaitFor(int ms);
    // The answer, once WaitFor was true.
    bool Found() const;
    std::vector<std::string> Addresses() const;
    std::string Error() const;

private:
    struct TState;
    std::shared_ptr<TState> State;
};
