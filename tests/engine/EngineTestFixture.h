#pragma once
// The common ground of the engine tests: the NNTP test server behind the program's logical
// ports, shrunk timing, a fresh run generation, a log surface that keeps every line, and
// bounded waits that let the event loop run (the engine's threads log through the main thread).
#include "engine/EngineState.h"
#include "engine/LineConnections.h"
#include "engine/Timing.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/NntpTestServer.h"

#include "core/LogService.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QMap>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

class TCapturingLogSurface : public ILogSurface
{
public:
    void SetStatusPanelText(const QString& text) override { Status = text; }
    int MemoLineCount(int channel) const override
    {
        return static_cast<int>(Memos.value(channel).size());
    }
    void ClearMemo(int channel) override { Memos[channel].clear(); }
    void AppendMemoLine(int channel, const QString& line) override { Memos[channel].append(line); }
    QStringList MemoLines(int channel) const override { return Memos.value(channel); }
    void ProcessEventsOnce() override { QCoreApplication::processEvents(); }
    // The lines of a channel without their date and time stamp.
    QStringList Texts(int channel) const
    {
        QStringList out;
        for (const QString& l : Memos.value(channel))
            out.append(l.section(QLatin1Char(' '), 2));
        return out;
    }
    QMap<int, QStringList> Memos;
    QString Status;
};

inline const QString TestHost = QStringLiteral("news.test.invalid");

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEngineTiming t;
        t.ConnectTimeoutMs = 3000;
        t.ReadTimeoutMs = 3000;
        t.WatchdogRoundDelayMs = 5;
        t.WatchdogPassDelayMs = 10;
        t.RestartPollMs = 5;
        t.BusyWaitStepMs = 2;
        t.BusyWaitSteps = 20;
        t.StopPollMs = 5;
        SetEngineTiming(t);
        Server.Start(true);
        Ports.Set(119, Server.PlainPort());
        Ports.Set(80, Server.PlainPort());
        Ports.Set(443, Server.TlsPort());
        Ports.Set(563, Server.TlsPort());
        SavedSettings = Settings;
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
        Settings = SavedSettings;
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
    // that is allowed to run and no search query.
    static void ResetEngine()
    {
        ResetEngineState();
        StopLineWatchdog = false;
        SearchQueryState = 0;
    }

    // Lets the event loop run until the condition holds or the time is up; true when it holds.
    static bool WaitFor(const std::function<bool()>& done, int maxMs = 10000)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        QCoreApplication::processEvents();
        return true;
    }

    TNntpTestServer Server;
    TLoopbackPorts Ports;
    TCapturingLogSurface Surface;
    TSettings SavedSettings;
    QString CacheFolder;
    QStringList LimitHosts;
};
