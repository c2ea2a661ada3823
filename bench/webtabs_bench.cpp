// The start-up in normal mode to a shown window whose community and web-search pages have been
// requested from a server on loopback: window, wiring, start-up and the browser engine's first
// requests. Goal: under 1.5 s. The first run includes the start of the engine's processes.
#include "bench/WidgetBenchMain.h"
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/MainWindowWiring.h"
#include "shell/StartUp.h"
#include "shell/TfrmMain.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProfile.h"

#include <QDeadlineTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// Each iteration builds a new transfer list, window, wiring and start-up, and counts as done once
// both web pages have been requested from the loopback server.
void BM_StartupWithWebPages(benchmark::State& state)
{
    testprofile::DataHome();
    THttpTestServer http;
    QTemporaryDir root;
    const QByteArray base = http.BaseUrl().toUtf8();
    // The provider ini points the community and web-search URLs at the test server's /community
    // and /suche paths.
    testfiles::WriteBytes(root.filePath(QStringLiteral("program/provider.ini")),
                          "[ProviderHosts]\nOwnHost1=news.own.test\n[WebPages]\nCommunityPageUrl=" +
                              base + "/community\nWebSearchSiteUrl=" + base + "/suche\n");
    // Set before the reload, so the deployment settings read this ini.
    SetProgramFolder(root.filePath(QStringLiteral("program/")));
    ReloadDeploymentSettings();
    {
        // The store is cleared, filled and synced inside its own scope, before the start-up reads
        // it.
        auto store = OpenSettingsStore();
        store->clear();
        store->setValue(QStringLiteral("Settings/HostName"), QStringLiteral("news.own.test"));
        store->setValue(QStringLiteral("Settings/Modus"), QStringLiteral("1"));
        store->setValue(QStringLiteral("Settings/Disclaimer"), QStringLiteral("yes"));
        store->setValue(QStringLiteral("Settings/ParNRar"), QStringLiteral("0"));
        store->setValue(QStringLiteral("Verzeichnis/Download"), root.filePath("Download"));
        store->setValue(QStringLiteral("Verzeichnis/Cache"), root.filePath("Cache"));
        store->setValue(QStringLiteral("Verzeichnis/MRV-Pfad"), root.path() + "/");
        SyncSettingsStore(*store);
    }
    TStartUpHooks hooks;
    // Stubs for the disclaimer, the account refresh and the file-type registration, so the
    // start-up runs without them.
    hooks.ShowDisclaimer = [] { return false; };
    hooks.RefreshAccountInfo = [](TAccountState&) {};
    hooks.RegisterFileType = [](const QString&, const QString&, const QString&) { return true; };
    bool allRequested = true;
    for (auto _ : state) {
        http.ClearRequests();
        TTransferListe list;
        TEngineRunStateAdapter runState;
        TfrmMain window(list, runState);
        TMainWindowWiring wiring(window);
        // Copied each iteration because FillStartUpHooks adds this window's wiring to the hooks.
        TStartUpHooks startHooks = hooks;
        wiring.FillStartUpHooks(startHooks);
        TStartUp startUp(window, wiring, {}, startHooks);
        startUp.FormCreate();
        window.show();
        QDeadlineTimer deadline(10000);
        // Counts every request for either path, so two requests for /community alone also reach 2.
        auto requested = [&] {
            int pages = 0;
            for (const THttpTestRequest& r : http.Requests())
                pages += r.Path == "/community" || r.Path == "/suche";
            return pages >= 2;
        };
        // Polls in 5 ms event slices with 1 ms sleeps, for at most 10 s.
        while (!requested() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        // A single timed-out iteration makes the benchmark fail after the loop.
        allRequested = allRequested && requested();
        // The start-up's deferred deletion is handled outside the timing.
        state.PauseTiming();
        startUp.deleteLater();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!allRequested)
        state.SkipWithError("the pages were not requested within 10 s");
    // Leaves an empty settings store behind.
    auto store = OpenSettingsStore();
    store->clear();
    SyncSettingsStore(*store);
    SetProgramFolder(QString());
}
BENCHMARK(BM_StartupWithWebPages)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // When the process runs as root and the variable is not already set, QtWebEngine's sandbox is
    // turned off.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // QtWebEngine needs shared OpenGL contexts, and the attribute must be set before the
    // application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return RunWidgetBenchmarks(argc, argv);
}
