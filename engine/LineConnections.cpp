/*
 * Creates, closes and replaces the NNTP clients of the run's download lines through the run's
 * ReplaceLineConnection, which hands back the client it displaces so that this code can close it.
 * CloseQuietly swallows any failure of DisconnectOrAbort, so a slot is emptied even when its old
 * client cannot be closed. New clients report transfer progress into the run's per-line work count
 * through callbacks that hold only a weak pointer to the run.
 */
#include "engine/LineConnections.h"

#include "engine/EngineRun.h"
#include "engine/Timing.h"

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

// The client's work events keep the line's running byte count in its run, as long as that run
// is the current one; the client never keeps its run alive.
void BindWorkEvents(TNntpClient& client, int line, std::weak_ptr<TEngineRun> owner)
{
    auto store = [line, owner = std::move(owner)](int value) {
        if (const TEngineRunPtr run = owner.lock(); run && !run->Superseded.load())
            run->StoreLineWorkCount(line, value);
    };
    client.OnWorkBegin = [store](int64_t) { store(0); };
    client.OnWork = [store](int64_t bytes) {
        // The count keeps its low 32 bits and is then read as int: 5,000,000,000 bytes is stored
        // as 705,032,704.
        store(static_cast<int>(static_cast<uint32_t>(bytes)));
    };
    client.OnWorkEnd = [store](int64_t) { store(0); };
}

} // namespace

void FreeAllLineConnections(TEngineRun& run)
{
    for (int n = 1; n <= MaxLines; ++n)
        CloseQuietly(run.ReplaceLineConnection(n, nullptr, run.LineMessage(n)), false);
}

TNntpClientPtr CreateLineConnection(TEngineRun& run, int line)
{
    if (!ValidLine(line))
        return {};
    // The old client is closed with QUIT and its slot emptied before the new client is built, so
    // the line has no client until the new one is stored below.
    CloseQuietly(run.ReplaceLineConnection(line, nullptr, nullptr), true);

    const TEngineTiming timing = run.Services->CurrentEngineTiming();
    auto client = std::make_shared<TNntpClient>(run.Services);
    client->ForceAuth = true;
    client->Port = static_cast<uint16_t>(run.EnginePort.load());
    BindWorkEvents(*client, line, run.weak_from_this());
    client->ConnectTimeout = timing.ConnectTimeoutMs;
    client->ReadTimeout = timing.ReadTimeoutMs;
    client->CAFile = run.RunSettings.CAFile;
    // Checked after Port is taken from EnginePort: SetUseTLS only rewrites port 119, so 563 and
    // 443 stay as they are.
    if (client->Port == 563 || client->Port == 443)
        client->SetUseTLS(TUseTLS::utUseImplicitTLS);
    run.ReplaceLineConnection(line, client, std::make_shared<TNntpMessage>());
    run.LineSpeeds[line] = 0.0;
    return client;
}

void DisconnectAllLines(TEngineRun& run)
{
    for (int n = 1; n <= MaxLines; ++n) {
        if (TNntpClientPtr client = run.LineConnection(n)) {
            CloseQuietly(client, true);
            run.LineReconnectFlags[n] = true;
        }
    }
}
