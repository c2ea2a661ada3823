#pragma once
// Host-name resolution for the provider profile's address tests.
#include <QString>
#include <QtGlobal>

// Resolves the host (empty: this computer) to its first IPv4 address, in network byte order as
// it lies in memory. Without an answer within timeoutMs (no network, a dead name server) it gives
// up: false and the address -1. The lookup itself may finish later on its own thread.
bool ResolveHostAddress(const QString& hostName, qint32& address, int timeoutMs = 5000);

// The address of ResolveHostAddress as dotted text ("127.0.0.1").
QString DottedAddress(qint32 address);
