// The NZB-pool list: a day folder of 20,000 entries (half of them rating files) parsed, filtered
// and shown with its "Bewertung" column, and every column of 20,000 rows sorted; the local name
// of a listed name of 1,000,000 characters. Goals: the listing under 1 s, each sort under 0.2 s,
// the name well under 10 ms.
#include "bench/WidgetBenchMain.h"
#include "features/PoolIndex.h"
#include "features/PoolListing.h"
#include "features/ui/TPoolSearchPage.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

QByteArray Listing(int count)
{
    QByteArray listing;
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "Datei_" + QByteArray::number(i * 7919 % count) + "_Teil";
        const QByteArray size = QByteArray::number(1000 + (i * 104729) % 900000);
        const QByteArray time =
            QByteArray::number(10 + i % 12) + ":" + QByteArray::number(10 + i % 50);
        listing += "-rw-r--r--   1 pool pool " + size + " Sep 15 " + time + " " + name +
                   (i % 2 ? ".txt" : ".nzb") + "\r\n";
    }
    return listing;
}

void BM_ListParseFilterShow(benchmark::State& state)
{
    const QByteArray listing = Listing(20000);
    TPoolSearchPage page;
    const QStringList words = PoolFilterWords(QStringLiteral("datei teil"));
    for (auto _ : state) {
        page.ClearPoolList();
        const TNZBPoolGesamt entries = ParsePoolListing(listing, QDate(2005, 9, 15));
        page.AddPoolListRows(
            BuildPoolRows(QStringLiteral("15.09.2005"), entries, words, QStringLiteral("Pool")));
        benchmark::DoNotOptimize(page.PoolListCount());
    }
}
BENCHMARK(BM_ListParseFilterShow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SortColumn(benchmark::State& state)
{
    const QByteArray listing = Listing(40000); // 20,000 NZB rows
    TPoolSearchPage page;
    page.AddPoolListRows(BuildPoolRows(QStringLiteral("15.09.2005"),
                                       ParsePoolListing(listing, QDate(2005, 9, 15)), {},
                                       QStringLiteral("Pool")));
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state)
        page.txtNZBAusgabeColumnClick(column);
    state.counters["rows"] = page.PoolListCount();
}
BENCHMARK(BM_SortColumn)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(4);

// A listing may hold a name of any length; the user takes its row on the main thread.
void BM_LocalCopyNameOfAHugeName(benchmark::State& state)
{
    const QString caption = QStringLiteral("15.09.2005/") +
                            QString(static_cast<qsizetype>(state.range(0)), u'\u00fc') +
                            QStringLiteral(".nzb");
    for (auto _ : state)
        benchmark::DoNotOptimize(PoolLocalCopyName(caption, QStringLiteral("NZB.tmp")));
}
BENCHMARK(BM_LocalCopyNameOfAHugeName)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
