#pragma once
// Host-name resolution for the provider profile's address tests.
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <string>

// The blocking name look-up behind ResolveHostAddress; it runs on a thread of its own.
class IHostLookup
{
public:
    virtual ~IHostLookup() = default;
    // The first IPv4 address of the host, in network byte order as it lies in memory; false
    // when the name has none.
    virtual bool LookupIPv4(const std::string& host, std::uint32_t& address) = 0;
};

// The system's resolver (getaddrinfo).
class TSystemHostLookup : public IHostLookup
{
public:
    bool LookupIPv4(const std::string& host, std::uint32_t& address) override;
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
