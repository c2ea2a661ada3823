#pragma once
// The common ground of the engine tests: the NNTP test server behind the program's logical
// ports, shrunk timing, a fresh run state, a log surface that keeps every line, and
// bounded waits that let the event loop run (the engine's threads log through the main thread).
#include "engine/EngineRun.h"
#include "engine/EngineServices.h"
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
#include <vector>

inline const QString TestHost = QStringLiteral("news.test.invalid");

class EngineTest : public ::testing::Test
{
public:
    // Connects and logs in the line's client of the current run as the watchdog would, and
    // marks it usable.
    void ConnectLine(int line)
    {
        TNntpClientPtr c = CreateLineConnection(*Run, line);
        c->Host = TestHost;
        c->Username = QStringLiteral("testuser");
        c->Password = QStringLiteral("testpass");
        c->Connect();
        Run->LineReconnectFlags[line] = false;
    }

protected:
    void SetUp() override
    {
        Services->SetEngineTiming(FastEngineTiming());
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
        StartRun(119);
    }

    void TearDown() override
    {
        Run->StopLineWatchdog = true;
        Run->DownloadState = DownloadStopRequested;
        WaitFor(
            [this] {
                for (const TEngineRunPtr& run : AllRuns) {
                    if (run->RunningLineJobs.load() != 0 || run->RunningArticleWorkers.load() != 0)
                        return false;
                }
                return true;
            },
            20000);
        FreeAllLineConnections(*Run);
        // Whatever of the test's runs still runs ends at its next look.
        Run =
            TEngineRun::Next(Run.get(), Services, TEngineRunSettings{}, TRunRenewedSettings{}, 119);
        AllRuns.clear();
        SetLogSurface(nullptr);
        Services->SetEngineTiming(TEngineTiming{});
        Server.Stop();
    }

    // A new run state (the settings copies, all lines flagged, counters cleared); the one before
    // is superseded.
    void StartRun(int port)
    {
        Settings.Port = port;
        TEngineRunSettings s = RunSettingsFromProgram();
        s.CAFile = QString::fromStdString(TestPki().CaFilePath);
        s.Cache = CacheFolder;
        s.LimitHosts = LimitHosts;
        Run = TEngineRun::Next(Run.get(), Services, s, RenewedSettingsFromProgram(), port);
        AllRuns.push_back(Run);
    }

    // Lets the event loop run until the condition holds or the time is up; true when it holds.
    static bool WaitFor(const std::function<bool()>& done, int maxMs = 10000)
    {
        return PumpUntil(done, maxMs);
    }

    // The engine's services of the test's runs; first, so that it outlives what uses it.
    TEngineServicesPtr Services = std::make_shared<TEngineServices>();
    // The state of the test's current run, and every run the test has made.
    TEngineRunPtr Run;
    std::vector<TEngineRunPtr> AllRuns;
    TNntpTestServer Server;
    TLoopbackPorts Ports{*Services};
    TRecordingLogSurface Surface{TRecordingLogSurface::PumpsEvents};
    TSettingsGuard KeptSettings;
    QString CacheFolder;
    QStringList LimitHosts;
};
