// The index search on a throwaway cluster, as the user meets it on the page: 10,000 hits read into
// the owner-data list (goal: under 300 ms), sorting them by a column with every row selected, both
// directions, over ordered, reversed and all-equal keys (goal: under 50 ms each), and one hit of
// 500 files with 200 segments each written as an NZB file and imported (goal: under 1 s).
#include "bench/WidgetBenchMain.h"
#include "core/DeploymentSettings.h"
#include "core/NzbImport.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "features/IndexSearch.h"
#include "features/SearchResults.h"
#include "features/ui/TIndexSearchPage.h"
#include "tests/core/TransferListFileFakes.h"
#include "tests/features/IndexSearchFakes.h"
#include "tests/support/PgTestCluster.h"
#include "tests/support/SearchPageControls.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// One fixture for every benchmark here, built on first use and kept until main() ends. Members are
// built in declaration order and later ones take references to earlier ones: Import uses List,
// Dialogs and Window, Search uses Import and List, Page uses Session, Controls uses Page.
// Reordering them would hand out references to unbuilt objects.
struct TBench {
    TBench()
    {
        // Without a started and seeded cluster no benchmark can run, so the whole process exits.
        if (!Cluster.Start() || !Cluster.Seed()) {
            std::fprintf(stderr, "cluster: %s\n", qPrintable(Cluster.Error()));
            std::exit(1);
        }
        const QByteArray today = QByteArray::number(qlonglong(IndexDaySeconds(0)));
        Cluster.Exec("INSERT INTO newsgroups VALUES (8, 'alt.binaries.bench')");
        // Inserts 10,000 posts, k from 0 to 9999, with ids 100000 + k in group 8. Dates fall back
        // k % 200 days from today, so they cover 200 days. Sizes are (k + 1) MiB, so k = 0 gives
        // 1,048,576 and k = 9999 gives 10,485,760,000.
        Cluster.Exec("INSERT INTO posts_index SELECT 100000 + k, 8, 'bench@example.invalid', " +
                     today +
                     " - (k % 200) * 86400, 'Bench Post ' || k || ' - \"bench' || k || "
                     "'.rar\" yEnc', (k + 1)::bigint * 1048576, k % 50 + 1, 50, "
                     "'\\x0372617200017061723200'::bytea FROM generate_series(0, 9999) k");
        Cluster.Exec("CREATE TABLE p8 (cid bigint, postdate text, subject text, msgids bytea)");
        Cluster.Exec("BEGIN");
        // 500 files times 200 segments gives 100,000 segments. Each message id is made unique by
        // its segment number s and its file number f.
        for (int f = 0; f < 500; ++f) {
            std::vector<TPackedSegment> segments;
            for (int s = 1; s <= 200; ++s)
                segments.push_back({uint16_t(s), 396587,
                                    "part" + QByteArray::number(s) + ".f" + QByteArray::number(f) +
                                        "XkQ3m@news.example.invalid"});
            // Cid 108999 matches the hit that BM_NzbOfFiveHundredFilesImported builds, and the
            // subject numbers each file. The packed and deflated segment list is passed as
            // parameter $2.
            Cluster.ExecParams("INSERT INTO p8 VALUES (108999, '1700000000', $1, $2)",
                               {"Gross \"gross.part" + QByteArray::number(f) + ".rar\" yEnc",
                                Deflate(PackSegmentsRaw(segments))},
                               {1});
        }
        // All 500 inserts are committed as one transaction.
        Cluster.Exec("COMMIT");
        // The program folder is set before the provider ini is written and the deployment settings
        // reloaded, so the reload reads this cluster's ini.
        SetProgramFolder(Program.path());
        QDir().mkpath(Program.filePath("Daten"));
        Cluster.WriteProviderIni(Program.path());
        ReloadDeploymentSettings();
        Settings.Cache = Program.filePath("Cache");
        Settings.Modus = "1";
        Search.PollMs = 1;
        Search.ListPollMs = 1;
        Import.PumpIntervalMs = 40;
        Page.Attach(&Search, nullptr);
        Page.resize(1200, 800);
        Page.show();
        Controls.txtIntSuchmaschineAlter()->setCurrentIndex(0);
    }
    // Sets the newsgroup, runs the search in newsgroup-list mode and waits for it to finish, so
    // each call reloads all 10,000 hits.
    void Fill()
    {
        Controls.txtIntSuchmaschineNewsgroup()->setEditText("alt.binaries.bench");
        Search.RunIndexSearch(ModeNewsgroupAnzeigen);
        Wait();
    }
    // The search's operations end from the event loop.
    void Wait()
    {
        QElapsedTimer waited;
        waited.start();
        // Runs the event loop in slices of at most 50 ms while the search is busy, giving up after
        // 120 s. The last processEvents also handles events posted by the final step.
        while (Search.IsBusy() && waited.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
    }
    void SelectAll() { Controls.lstPostgreDatenausgabe()->selectAll(); }

    TPgTestCluster Cluster;
    QTemporaryDir Program;
    TFakeWindow Window;
    TFakeDialogs Dialogs;
    TTransferListe List;
    TNzbImport Import{List, Dialogs, Window, Window};
    TFakeSearchHost Host;
    TIndexSearchSession Session;
    TIndexSearch Search{Host, Session, Window, Window, Import, List};
    TIndexSearchPage Page{Session};
    TIndexSearchPageControls Controls{Page};
};

// Made at first use, ended in main() while the application still exists.
std::unique_ptr<TBench> TheBench;

TBench& Bench()
{
    // Only the benchmarks that actually run start the cluster.
    if (!TheBench)
        TheBench = std::make_unique<TBench>();
    return *TheBench;
}

void BM_FillTenThousandHits(benchmark::State& state)
{
    TBench& b = Bench();
    for (auto _ : state)
        b.Fill();
    // Counted after the last Fill, as the rows the results model shows.
    state.counters["rows"] = double(b.Controls.Results()->rowCount());
}
BENCHMARK(BM_FillTenThousandHits)->Unit(benchmark::kMillisecond)->Iterations(5);

// keys: 0 ordered, 1 reversed, 2 all equal; the size column clicked once per iteration, so the
// directions alternate.
void BM_SortAllSelected(benchmark::State& state)
{
    TBench& b = Bench();
    // Filled once before timing, so the results exist when the first iteration rewrites them.
    b.Fill();
    const int keys = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TMyArrayOne& results = b.Session.SearchResults;
        // Untimed preparation: Size is rewritten as decimal text. With 10,000 rows, ordered keys
        // give 0..9999, reversed keys give 10000..1, and equal keys give 1000 for every row. Every
        // row is then selected again.
        for (size_t k = 0; k < results.size(); ++k) {
            const qint64 size = keys == 0   ? qint64(k)
                                : keys == 1 ? qint64(results.size() - k)
                                            : 1000;
            results[k].Size = QString::number(size);
        }
        b.SelectAll();
        state.ResumeTiming();
        b.Search.SortByColumn(4);
        // Handles the queued view updates inside the timed part, so the sort is measured as the
        // user sees it.
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = double(b.Session.SearchResults.size());
    // Shows whether the selection survived the sorts.
    state.counters["selected"] = double(b.Page.SelectedSearchResultRows().size());
}
BENCHMARK(BM_SortAllSelected)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_SortTitleAllSelected(benchmark::State& state)
{
    TBench& b = Bench();
    b.Fill();
    for (auto _ : state) {
        state.PauseTiming();
        b.SelectAll();
        state.ResumeTiming();
        b.Search.SortByColumn(6);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SortTitleAllSelected)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_NzbOfFiveHundredFilesImported(benchmark::State& state)
{
    TBench& b = Bench();
    TSuchenZeile hit;
    hit.Subject = "Gross";
    hit.GroupId = "8";
    hit.Cid = "108999";
    hit.Poster = "bench@example.invalid";
    hit.Groups = "alt.binaries.bench";
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts from an empty transfer list and a single selected hit, so every
        // import adds the same 500 files.
        b.List.Clear();
        b.Session.SearchResults = {hit};
        b.Page.SetSearchResultRowCount(1);
        b.Page.SelectSearchResultRow(0);
        state.ResumeTiming();
        // The import ends from the event loop, so Wait belongs to the timed part.
        b.Search.TransferSearchResult();
        b.Wait();
    }
    state.counters["items"] = double(b.List.Count());
}
BENCHMARK(BM_NzbOfFiveHundredFilesImported)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The callback destroys the fixture while the application object still exists.
    return RunWidgetBenchmarks(argc, argv, [] { TheBench.reset(); });
}
