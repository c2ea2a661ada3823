#pragma once
// Maps the program's logical news hosts and ports (119, 80, 443, 563) onto loopback listeners
// of the test server, so that the engine sees the real numbers. Header-only: only the engine
// tests, which link the transport, include it.
#include "engine/Transport.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class TLoopbackPorts
{
public:
    explicit TLoopbackPorts(TTransportServices& services) : Services(services)
    {
        Services.SetTransportAddressHook(
            [this](const std::string& host, uint16_t port) -> std::optional<TTransportAddress> {
                std::lock_guard<std::mutex> guard(Mutex);
                Requests.push_back(port);
                auto it = Map.find({host, port});
                if (it == Map.end())
                    it = Map.find({std::string(), port});
                if (it == Map.end())
                    return std::nullopt;
                return TTransportAddress{"127.0.0.1", it->second};
            });
    }
    ~TLoopbackPorts() { Services.SetTransportAddressHook({}); }
    TLoopbackPorts(const TLoopbackPorts&) = delete;
    TLoopbackPorts& operator=(const TLoopbackPorts&) = delete;

    // host "" maps the port for every host name. A real port of 1 refuses (nothing listens).
    void MapHost(const std::string& host, uint16_t logicalPort, uint16_t realPort)
    {
        std::lock_guard<std::mutex> guard(Mutex);
        Map[{host, logicalPort}] = realPort;
    }
    void Set(uint16_t logicalPort, uint16_t realPort)
    {
        MapHost(std::string(), logicalPort, realPort);
    }
    // The logical ports asked for, in order.
    std::vector<uint16_t> Requested()
    {
        std::lock_guard<std::mutex> guard(Mutex);
        return Requests;
    }
    void ClearRequested()
    {
        std::lock_guard<std::mutex> guard(Mutex);
        Requests.clear();
    }

private:
    TTransportServices& Services;
    std::mutex Mutex;
    std::map<std::pair<std::string, uint16_t>, uint16_t> Map;
    std::vector<uint16_t> Requests;
};
