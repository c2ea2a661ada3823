// The link list with 5,000 shared rows from pyftpdlib on loopback: the whole LoadLinkList
// (connect, fetch, table, bars) and the part after the download (table and bars). Goals: the
// whole load under 1 s, the bars filled under 0.3 s.
#include "bench/WidgetBenchMain.h"
#include "core/DeploymentSettings.h"
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "features/ui/TLinkListTab.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/TestFiles.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Notes when the download has finished, so the time after it (table and bars) can be told apart.
class TMarkingStatus : public ILogSurface
{
public:
    void SetStatusPanelText(const QString& text) override
    {
        if (text == QLatin1String("Fertig mit Herunterladen der Link Liste..."))
            DownloadedAt = Clock.nsecsElapsed();
    }
    int MemoLineCount(int) const override { return 0; }
    void ClearMemo(int) override {}
    void AppendMemoLine(int, const QString&) override {}
    QStringList MemoLines(int) const override { return {}; }
    void ProcessEventsOnce() override {}
    QElapsedTimer Clock;
    qint64 DownloadedAt = 0;
};

void BM_LoadLinkList5000(benchmark::State& state)
{
    TFtpTestServer server;
    QByteArray rows;
    const char* categories[] = {"Indexing", "Infoseiten", "Foren", "Suchmaschine"};
    const char* countries[] = {"Deutschland", "England", "Italien",
                               "Lettland",    "Usa",     "Frankreich"};
    for (int i = 0; i < 5000; ++i)
        rows += QByteArray(categories[i % 4]) + ";www.link-" + QByteArray::number(i) +
                ".example;Beschreibung des Links Nummer " + QByteArray::number(i) + ";" +
                countries[i % 6] + ";\r\n";
    server.WriteFile(QStringLiteral("Linkliste/Linkliste"), rows);
    QTemporaryDir program;
    testfiles::WriteBytes(
        program.filePath(QStringLiteral("provider.ini")),
        "[PoolIndexFtp]\nHost=127.0.0.1\nPort=" + QByteArray::number(server.Port()) +
            "\nUser=reader\nPassword=readpw\n");
    SetProgramFolder(program.path());
    ReloadDeploymentSettings();
    Settings.HostName = QStringLiteral("other.example");
    TMarkingStatus status;
    SetLogSurface(&status);
    TLinkListTab tab;
    tab.resize(1100, 700);
    tab.show();
    double bars = 0;
    for (auto _ : state) {
        status.Clock.start();
        tab.LoadLinkList();
        const qint64 end = status.Clock.nsecsElapsed();
        bars += double(end - status.DownloadedAt) / 1e6;
    }
    state.counters["bars_ms"] = benchmark::Counter(bars / double(state.iterations()));
    SetLogSurface(nullptr);
    SetProgramFolder(QString());
}
BENCHMARK(BM_LoadLinkList5000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
