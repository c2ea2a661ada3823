#include "engine/EngineState.h"

#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "engine/EngineWake.h"

#include <QDir>
#include <QHash>

#include <mutex>

TLineArray<double> LineSpeeds{};
TLineArray<int> LineWorkCounts{};
TLineArray<int> LineReconnectFlags{};
TLineArray<bool> LineBusyFlags{};
TLineArray<int> LineThreadCounts{};
TLineArray<int> LineMissingCounts{};

std::atomic<int> DownloadState{0};
std::atomic<int> ActiveLineCount{0};
std::atomic<TTransferListeItem*> CurrentTransferItem{nullptr};
std::atomic<int> CheckRunFlag{0};
std::atomic<bool> ItemInProgress{false};
std::atomic<bool> ItemDispatchEnded{false};
std::atomic<int> DispatcherFinished{0};
std::atomic<bool> SegmentsDoneFlag{false};
std::atomic<int> DoneSegmentCount{0};
std::atomic<int> ConnectionLostFlag{0};
std::atomic<int> DispatchAborted{0};
std::atomic<int> WatchdogRoundDone{0};
std::atomic<bool> RestartFinished{false};
std::atomic<bool> StopConnectionCheck{false};
std::atomic<bool> StopTimeCalculation{false};
std::atomic<bool> StopLineWatchdog{false};
std::atomic<int> DiskFullFlag{0};
std::atomic<int> ForcedDisconnectRequest{0};
std::atomic<int> ShutdownAfterDownload{0};
std::atomic<int> CheckMissingTotal{0};
QString CheckTotalPartsText;
QString CheckStatisticsText;
std::atomic<std::int64_t> TotalDownloadedBytes{0};
std::atomic<int> EnginePort{443};
std::atomic<int> RunningArticleWorkers{0};
std::atomic<int> RunningLineJobs{0};
std::atomic<bool> WatchdogRunning{false};
std::atomic<bool> WatchdogInPass{false};

namespace {

struct TLineSlot {
    std::mutex Mutex;
    TNntpClientPtr Client;
    std::shared_ptr<TNntpMessage> Message;
};
std::array<TLineSlot, MaxLines + 1> Slots;

bool ValidLine(int line)
{
    return line >= 1 && line <= MaxLines;
}

std::atomic<uint64_t> Generation{0};
std::mutex RunSettingsMutex;
std::shared_ptr<const TEngineRunSettings> CurrentSettings = std::make_shared<TEngineRunSettings>();

std::mutex GiveBackMutex;
uint64_t GiveBackGeneration = 0;
const TTransferListeItem* GiveBackItem = nullptr;
QHash<QString, int> GiveBacks;

} // namespace

void DecrementLineThreadCount(int line)
{
    if (!ValidLine(line))
        return;
    int v = LineThreadCounts[line].load();
    while (v > 0 && !LineThreadCounts[line].compare_exchange_weak(v, v - 1)) {
    }
}

int SumLineThreadCounts()
{
    int sum = 0;
    for (int n = 1; n <= MaxLines; ++n)
        sum += LineThreadCounts[n].load();
    return sum;
}

TNntpClientPtr LineConnection(int line)
{
    if (!ValidLine(line))
        return {};
    std::lock_guard<std::mutex> guard(Slots[line].Mutex);
    return Slots[line].Client;
}

std::shared_ptr<TNntpMessage> LineMessage(int line)
{
    if (!ValidLine(line))
        return {};
    std::lock_guard<std::mutex> guard(Slots[line].Mutex);
    return Slots[line].Message;
}

TNntpClientPtr ReplaceLineConnection(int line, TNntpClientPtr client,
                                     std::shared_ptr<TNntpMessage> message)
{
    if (!ValidLine(line))
        return {};
    std::lock_guard<std::mutex> guard(Slots[line].Mutex);
    std::swap(Slots[line].Client, client);
    Slots[line].Message = std::move(message);
    return client;
}

TEngineRunSettings RunSettingsFromProgram()
{
    TEngineRunSettings s;
    s.HostName = Settings.HostName;
    s.Username = Settings.Username;
    s.Password = Settings.Password;
    s.PortSSL = Settings.PortSSL;
    s.Cache = Settings.Cache;
    while (s.Cache.size() > 1 &&
           (s.Cache.endsWith(QLatin1Char('/')) || s.Cache.endsWith(QLatin1Char('\\'))))
        s.Cache.chop(1);
    s.TarifLeitungen = Settings.TarifLeitungen;
    const QString ca = DeploymentValue(QStringLiteral("NewsServer/CaFile"));
    s.CAFile = ca.isEmpty() || QDir::isAbsolutePath(ca) ? ca : QDir(ProgramFolder()).filePath(ca);
    return s;
}

std::shared_ptr<const TEngineRunSettings> RunSettings()
{
    std::lock_guard<std::mutex> guard(RunSettingsMutex);
    return CurrentSettings;
}

void ResetLineValues()
{
    for (int n = 1; n <= MaxLines; ++n) {
        LineSpeeds[n] = 0.0;
        LineReconnectFlags[n] = 1;
        LineBusyFlags[n] = false;
        LineThreadCounts[n] = 0;
    }
    ActiveLineCount = 0;
}

void ResetEngineState()
{
    ResetLineValues();
    for (int n = 1; n <= MaxLines; ++n)
        LineMissingCounts[n] = 0;
    DownloadState = DownloadRunning;
    ConnectionLostFlag = 0;
    CheckMissingTotal = 0;
    ForcedDisconnectRequest = 0;
    ItemDispatchEnded = false;
    DispatcherFinished = 0;
    DispatchAborted = 0;
    WatchdogRoundDone = 0;
    WatchdogInPass = false;
}

uint64_t BeginEngineRun(const TEngineRunSettings& settings, int port)
{
    {
        std::lock_guard<std::mutex> guard(RunSettingsMutex);
        CurrentSettings = std::make_shared<const TEngineRunSettings>(settings);
    }
    EnginePort = port;
    ResetSegmentGiveBacks();
    const uint64_t generation = ++Generation;
    // A wait of the earlier run's threads ends now rather than at its step.
    WakeEngineWaits();
    return generation;
}

uint64_t CurrentRunGeneration()
{
    return Generation.load();
}

int CountSegmentGiveBack(uint64_t generation, const TTransferListeItem* item,
                         const QString& messageId)
{
    std::lock_guard<std::mutex> guard(GiveBackMutex);
    if (generation != GiveBackGeneration || item != GiveBackItem) {
        GiveBacks.clear();
        GiveBackGeneration = generation;
        GiveBackItem = item;
    }
    return ++GiveBacks[messageId];
}

void ResetSegmentGiveBacks()
{
    std::lock_guard<std::mutex> guard(GiveBackMutex);
    GiveBacks.clear();
    GiveBackItem = nullptr;
}
