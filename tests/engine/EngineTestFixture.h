#pragma once
// The common ground of the engine tests: the NNTP test server behind the program's logical
// ports, shrunk timing, a fresh run generation, a log surface that keeps every line, and
// bounded waits that let the event loop run (the engine's threads log through the main thread).
#include "engine/EngineState.h"
#include "engine/LineConnections.h"
#include "engine/Timing.h"
#include "tests/support/FastEngineTiming.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/RecordingLogSurface.h"
#include "tests/support/SettingsGuard.h"

#include "core/LogService.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QMap>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

inline const QString TestHost = QStringLiteral("news.test.invalid");

class EngineTest : public ::testing::Test
{
public:
    // Connects and logs in the line's client as the watchdog would, and marks it usable.
    static void ConnectLine(int line)
    {
        TNntpClientPtr c = CreateLineConnection(line);
        c->Host = TestHost;
        c->Username = QStringLiteral("testuser");
        c->Password = QStringLiteral("testpass");
        c->Connect();
        LineReconnectFlags[line] = 0;
    }

protected:
    void SetUp() override
    {
        SetEngineTiming(FastEngineTiming());
        Server.Start(true);
        Ports.Set(119, Server.PlainPort());
        Ports.Set(80, Server.PlainPort());
        Ports.Set(443, Server.TlsPort());
        Ports.Set(563, Server.TlsPort());
        Settings.DebugModus = QStringLiteral("1");
        Settings.Logs = QStringLiteral("0");
        Settings.HostName = TestHost;
        Settings.Username = QStringLiteral("testuser");
        Settings.Password = QStringLiteral("testpass");
        Settings.PortSSL = QStringLiteral("0");
        Settings.Port = 119;
        LogDir.clear();
        SetLogSurface(&Surface);
        ResetEngine();
        StartRun(119);
    }

    void TearDown() override
    {
        StopLineWatchdog = true;
        DownloadState = DownloadStopRequested;
        WaitFor([] { return RunningLineJobs.load() == 0 && RunningArticleWorkers.load() == 0; },
                20000);
        FreeAllLineConnections();
        BeginEngineRun(TEngineRunSettings{}, 119);
        SetLogSurface(nullptr);
        SetEngineTiming(TEngineTiming{});
        Server.Stop();
    }

    // A new run: generation, the settings copy, all lines flagged, counters cleared.
    uint64_t StartRun(int port)
    {
        Settings.Port = port;
        TEngineRunSettings s = RunSettingsFromProgram();
        s.CAFile = QString::fromStdString(TestPki().CaFilePath);
        s.Cache = CacheFolder;
        s.LimitHosts = LimitHosts;
        const uint64_t generation = BeginEngineRun(s, port);
        ResetEngine();
        return generation;
    }

    // What a run starts from, plus what the tests start jobs from without a run: a watchdog
    // that is allowed to run.
    static void ResetEngine()
    {
        ResetEngineState();
        StopLineWatchdog = false;
    }

    // Lets the event loop run until the condition holds or the time is up; true when it holds.
    static bool WaitFor(const std::function<bool()>& done, int maxMs = 10000)
    {
        return PumpUntil(done, maxMs);
    }

    TNntpTestServer Server;
    TLoopbackPorts Ports;
    TRecordingLogSurface Surface{TRecordingLogSurface::PumpsEvents};
    TSettingsGuard KeptSettings;
    QString CacheFolder;
    QStringList LimitHosts;
};
