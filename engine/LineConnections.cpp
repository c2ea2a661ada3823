#include "engine/LineConnections.h"

#include "engine/EngineState.h"
#include "engine/Timing.h"

#include "core/MainThread.h"

#include <QCoreApplication>

namespace {

bool ValidLine(int line)
{
    return line >= 1 && line <= MaxLines;
}

void CloseQuietly(const TNntpClientPtr& client, bool notify)
{
    if (!client)
        return;
    try {
        client->DisconnectOrAbort(notify);
    } catch (...) {
        // A failing disconnect still clears the line.
    }
}

// The client's work events keep the line's running byte count; a client of an earlier run
// leaves the count of the current one alone.
void BindWorkEvents(TNntpClient& client, int line, uint64_t generation)
{
    auto store = [line, generation](int value) {
        if (IsCurrentRun(generation))
            LineWorkCounts[line] = value;
    };
    client.OnWorkBegin = [store](int64_t) { store(0); };
    client.OnWork = [store](int64_t bytes) {
        store(static_cast<int>(static_cast<uint32_t>(bytes)));
    };
    client.OnWorkEnd = [store](int64_t) { store(0); };
}

} // namespace

void FreeAllLineConnections()
{
    for (int n = 1; n <= MaxLines; ++n)
        CloseQuietly(ReplaceLineConnection(n, nullptr, LineMessage(n)), false);
}

TNntpClientPtr CreateLineConnection(int line)
{
    if (!ValidLine(line))
        return {};
    CloseQuietly(ReplaceLineConnection(line, nullptr, nullptr), true);
    if (IsMainThread() && QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();

    const TEngineTiming timing = CurrentEngineTiming();
    auto client = std::make_shared<TNntpClient>();
    client->ForceAuth = true;
    client->Port = static_cast<uint16_t>(EnginePort.load());
    BindWorkEvents(*client, line, CurrentRunGeneration());
    client->ConnectTimeout = timing.ConnectTimeoutMs;
    client->ReadTimeout = timing.ReadTimeoutMs;
    client->CAFile = RunSettings()->CAFile;
    if (client->Port == 563 || client->Port == 443)
        client->SetUseTLS(TUseTLS::utUseImplicitTLS);
    ReplaceLineConnection(line, client, std::make_shared<TNntpMessage>());
    LineSpeeds[line] = 0.0;
    return client;
}

void DisconnectAllLines()
{
    for (int n = 1; n <= MaxLines; ++n) {
        if (TNntpClientPtr client = LineConnection(n)) {
            CloseQuietly(client, true);
            LineReconnectFlags[n] = 1;
        }
    }
}
