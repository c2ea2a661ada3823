// Newsreader: a LIST of 150,000 groups from the NNTP test server over loopback to a shown group
// model (goal: under 1 s, RSS growing by under 100 MB), a sort of that list on each column
// (goal: under 0.3 s), and 100,000 and 200,000 overview lines threaded into the article tree
// (goal: under 1 s; 200,000 at most 2.2 times as long), and a 100,000-deep reply chain with
// every id a second time: threaded into the tree (goal: under 1 s), and the whole fill from
// its overview lines.
#include "bench/WidgetBenchMain.h"
#include "engine/EngineServices.h"
#include "features/ui/TNewsreaderTab.h"
#include "tests/support/Controls.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/NntpTestServer.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A server list with one entry, bench.invalid; Store reports index 0 and Remove does nothing, so
// the tab always sees the same single server.
class TOneServer : public INewsServerList
{
public:
    QStringList ServerNames() const override { return {QStringLiteral("bench.invalid")}; }
    TNewsServerEntry Entry(int) const override
    {
        return {QStringLiteral("bench.invalid"),
                {},
                {},
                QStringLiteral("b@example.invalid"),
                QStringLiteral("Bench")};
    }
    int Store(const TNewsServerEntry&) override { return 0; }
    void Remove(const QString&) override {}
};

// Resident set size in MB, from the VmRSS line of /proc/self/status, which is given in kB, e.g.
// "VmRSS: 204800 kB" gives 204800 / 1024 = 200; if the file can't be read or has no such line, 0
// is returned.
double RssMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Members are built in declaration order: Services before Ports, which takes it, and Cache before
// Tab, whose cache lambda reads it; Tab is destroyed first, before the Cache and Server it uses.
struct TListBench {
    TNntpTestServer Server;
    const TEngineServicesPtr Services = std::make_shared<TEngineServices>();
    TLoopbackPorts Ports{*Services};
    TOneServer Servers;
    QTemporaryDir Cache;
    std::unique_ptr<TNewsreaderTab> Tab;

    TListBench()
    {
        TNntpTestServer::TNewsreaderScript script;
        script.RawList = true;
        // Group numbers i * 7919 % 150000 come out of order but all differ, since 7919 shares no
        // factor with 150,000, e.g. i=19 gives 150461 % 150000 = 461; the last field is y unless i
        // is a multiple of 3.
        for (int i = 0; i < 150000; ++i)
            script.ListLines.push_back("alt.bench.group." + std::to_string(i * 7919 % 150000) +
                                       " " + std::to_string(1000 + i % 9000) + " " +
                                       std::to_string(i % 1000) + (i % 3 ? " y" : " m"));
        Server.SetNewsreaderScript(script);
        Server.Start();
        // Port 119, the one the tab connects to, is mapped to the test server's plain port.
        Ports.Set(119, Server.PlainPort());
        Tab = std::make_unique<TNewsreaderTab>();
        // Every question the tab asks is answered no, so no dialog blocks the load.
        Tab->QuestionHook = [](const QString&) { return false; };
        Tab->Reader.CacheFolder = [this] { return Cache.path(); };
        Tab->Reader.Services = Services;
        Tab->SetNewsServers(&Servers);
        Tab->resize(1100, 700);
        Tab->show();
    }
    void Load()
    {
        Control<QComboBox>(*Tab, "cboNewsServerAuswahl")->setCurrentIndex(0);
        Tab->cboNewsServerAuswahlChange(0);
        // The load ends from the event loop.
        QElapsedTimer waited;
        waited.start();
        // WaitForMoreEvents with a 50 ms cap sleeps until an event arrives, so polling doesn't
        // spin; after 60 s the wait gives up, and the caller's count check then reports an
        // incomplete list.
        while (Tab->Reader.Busy() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // One last pass runs the events posted as the load ended.
        QCoreApplication::processEvents();
    }
};

// Made on first use, gone before the application object.
std::unique_ptr<TListBench> TheListBench;
std::unique_ptr<TNewsreaderTab> TheTreeTab;

// Built on first call only, so the NNTP server and the tab start only when a list benchmark runs.
TListBench& ListBench()
{
    if (!TheListBench)
        TheListBench = std::make_unique<TListBench>();
    return *TheListBench;
}

void BM_List150000ToShownModel(benchmark::State& state)
{
    TListBench& b = ListBench();
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing the groups and flushing events is untimed, so each run loads the full list from
        // empty, and RSS is sampled after the clear.
        b.Tab->Reader.Groups.Clear();
        QCoreApplication::processEvents();
        const double before = RssMb();
        state.ResumeTiming();
        b.Load();
        state.PauseTiming();
        // Keeps the largest growth over the three runs.
        growth = std::max(growth, RssMb() - before);
        if (b.Tab->Reader.Groups.Count() != 150000)
            state.SkipWithError("list incomplete");
        state.ResumeTiming();
    }
    state.counters["rss_growth_MB"] = growth;
}
BENCHMARK(BM_List150000ToShownModel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortGroupColumn(benchmark::State& state)
{
    TListBench& b = ListBench();
    // If the sort runs without the list benchmark before it, the list is loaded first; otherwise
    // the 150,000 groups already shown are reused.
    if (b.Tab->Reader.Groups.Count() != 150000)
        b.Load();
    const int column = static_cast<int>(state.range(0));
    bool ascending = true;
    // The list's sorting model, as the header click sorts it.
    QAbstractItemModel* groups = Control<QTreeView>(*b.Tab, "lstNewsServerGroup")->model();
    for (auto _ : state) {
        // The order alternates on each iteration, so no sort is repeated in the same direction on
        // data that is already in that order.
        groups->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortGroupColumn)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(4);

// Odd articles start threads; even ones reference <root@b>, which is never an article's own id,
// and then article i - 1 - i % 10, e.g. i=14 answers 14 - 1 - 4 = 9.
void BM_ThreadOverview(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TReplyLines lines;
    for (int i = 1; i <= count; ++i) {
        // Every second article answers one of the ten before it.
        const QString refs =
            i % 2 == 0 ? QStringLiteral("<root@b> <%1@b>").arg(i - 1 - i % 10) : QString();
        lines.Append(QStringLiteral("%1\tBetreff Nummer %1\tPoster <p@example.invalid>\t"
                                    "Tue, 15 Dec 2026 10:00:00 +0100\t<%1@b>\t%2\t%3\t20")
                         .arg(i)
                         .arg(refs)
                         .arg(1000 + i % 5000)
                         .toLatin1());
    }
    // One tab is shared by both tree benchmarks and both Args; each iteration fills its tree anew.
    if (!TheTreeTab)
        TheTreeTab = std::make_unique<TNewsreaderTab>();
    TNewsreaderTab& tab = *TheTreeTab;
    tab.show();
    for (auto _ : state) {
        tab.Reader.FillArticleTree(lines);
        QCoreApplication::processEvents();
    }
    // Every overview line must become one article.
    if (tab.Reader.Articles.Count() != count)
        state.SkipWithError("tree incomplete");
}
BENCHMARK(BM_ThreadOverview)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ThreadDeepChainWithDuplicates(benchmark::State& state)
{
    constexpr int depth = 100000;
    TReplyLines lines;
    auto line = [](int number, int id, const QString& refs) {
        return QStringLiteral("%1\tKette\tPoster <p@example.invalid>\t"
                              "Tue, 15 Dec 2026 10:00:00 +0100\t<%2@chain>\t%3\t1000\t20")
            .arg(number)
            .arg(id)
            .arg(refs);
    };
    // First pass: article number i+1 carries id i and references id i-1, forming one chain 0 ← 1 ←
    // … ← 99999.
    for (int i = 0; i < depth; ++i)
        lines.Append(line(i + 1, i, i == 0 ? QString() : QStringLiteral("<%1@chain>").arg(i - 1))
                         .toLatin1());
    // Each id again: half at the top level, half as replies from the far end of the chain, so
    // the two copies of an id meet only high up in the tree.
    for (int i = 0; i < depth; ++i)
        lines.Append(line(depth + i + 1, i,
                          i % 2 ? QStringLiteral("<%1@chain>").arg(depth - 1 - i) : QString())
                         .toLatin1());
    if (!TheTreeTab)
        TheTreeTab = std::make_unique<TNewsreaderTab>();
    TNewsreaderTab& tab = *TheTreeTab;
    tab.show();
    for (auto _ : state) {
        tab.Reader.FillArticleTree(lines);
        QCoreApplication::processEvents();
    }
    // Both copies of every id must be kept, 200,000 articles in all.
    if (tab.Reader.Articles.Count() != 2 * depth)
        state.SkipWithError("tree incomplete");
}
BENCHMARK(BM_ThreadDeepChainWithDuplicates)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same 200,000 records fed straight into TArticleTree, without parsing overview lines and
// without the view.
void BM_BuildDeepChainTreeWithDuplicates(benchmark::State& state)
{
    constexpr int depth = 100000;
    std::vector<TTreeData> records;
    records.reserve(2 * depth);
    auto record = [](int id, int parent) {
        TTreeData r;
        r.Subject = QStringLiteral("Kette");
        r.MessageId = QStringLiteral("<%1@chain>").arg(id);
        if (parent >= 0)
            r.References = QStringLiteral("<%1@chain>").arg(parent);
        return r;
    };
    for (int i = 0; i < depth; ++i)
        records.push_back(record(i, i - 1));
    for (int i = 0; i < depth; ++i)
        records.push_back(record(i, i % 2 ? depth - 1 - i : -1));
    for (auto _ : state) {
        state.PauseTiming();
        // The copy is made untimed, because AddThreaded takes each record by move and leaves
        // records intact only through this copy.
        std::vector<TTreeData> copy = records;
        state.ResumeTiming();
        TArticleTree tree;
        // Reserving ahead keeps vector regrowth out of the measured threading.
        tree.Nodes.reserve(copy.size());
        tree.FirstById.reserve(depth);
        for (TTreeData& r : copy)
            tree.AddThreaded(std::move(r));
        // Keeps the built nodes observable, so the timed build can't be optimised away.
        benchmark::DoNotOptimize(tree.Nodes.data());
        state.PauseTiming();
        if (tree.Nodes.size() != copy.size())
            state.SkipWithError("tree incomplete");
        // Resetting the tree is untimed, so freeing the nodes doesn't count.
        tree = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildDeepChainTreeWithDuplicates)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The cleanup releases TheTreeTab first and then TheListBench, with its tab, server and
    // temporary folder.
    return RunWidgetBenchmarks(argc, argv, [] {
        TheTreeTab.reset();
        TheListBench.reset();
    });
}
