// The NZB import of a large NZB file and the saving and loading of a large transfer list, as the
// user meets them: a 100,000-segment NZB into an empty list, and a list of 2,000 items holding
// 200,000 message-ids. Goal: each under 0.5 s wall time.
#include "core/NzbImport.h"
#include "core/TTransferListe.h"
#include "core/TransferListFile.h"
#include "core/TransferStatus.h"
#include "tests/fuzz/FuzzHosts.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One temporary folder shared by every benchmark in the run, made on first call; the files written
// into it stay until the static is destroyed at exit, when QTemporaryDir removes the folder.
QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// 100 file elements of 1,000 segments each.
QString LargeNzb()
{
    // The function-local static runs the lambda once per process, so the NZB is built and written
    // on the first call only, and later calls just return the path.
    static const QString path = [] {
        const QString p = Folder().filePath("gross.nzb");
        QByteArray nzb = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<nzb xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">\n";
        for (int f = 1; f <= 100; ++f) {
            nzb += "<file poster=\"poster@example.invalid\" date=\"1234567890\" subject=\"Film "
                   "&quot;film.part" +
                   QByteArray::number(f) +
                   ".rar&quot; yEnc (1/1000)\">\n<groups>"
                   "<group>alt.binaries.test</group><group>alt.binaries.film</group></groups>\n"
                   "<segments>\n";
            for (int s = 1; s <= 1000; ++s) {
                nzb += "<segment bytes=\"396587\" number=\"" + QByteArray::number(s) + "\">part" +
                       QByteArray::number(s) + "of1000." + QByteArray::number(f) +
                       "XkQ3m@news.example.invalid</segment>\n";
            }
            nzb += "</segments>\n</file>\n";
        }
        nzb += "</nzb>\n";
        QFile file(p);
        // If the file can't be opened, nothing is written and the path is still returned.
        if (file.open(QIODevice::WriteOnly))
            file.write(nzb);
        return p;
    }();
    return path;
}

// Builds 2,000 waiting items of 100 segments each, 200,000 message-ids in all; the id carries both
// the segment number and the item index, so all ids differ.
void FillLargeList(TTransferListe& list)
{
    for (int i = 0; i < 2000; ++i) {
        auto* item = new TTransferListeItem;
        item->Status = StatusWaiting;
        item->Name = QStringLiteral("Serie.S01E%1.German.1080p \"serie.part%1.rar\" yEnc").arg(i);
        item->Group1 = "alt.binaries.test";
        item->Directory = "Serie.S01";
        item->Parts = "100";
        item->Size = "39.658.700";
        item->NZBDate = "13.02.2009";
        for (int s = 1; s <= 100; ++s)
            item->AddSegment(
                QStringLiteral("part%1of100.%2XkQ3m@news.example.invalid").arg(s).arg(i));
        list.Add(item);
    }
}

void BM_ImportNzb100000Segments(benchmark::State& state)
{
    const QString path = LargeNzb();
    TNullHosts hosts;
    int segments = 0;
    // Each iteration imports into a fresh, empty list, so the timing covers parsing and building
    // every item, and also the list's destruction at the end of the body.
    for (auto _ : state) {
        TTransferListe list;
        TNzbImport import(list, hosts, hosts, hosts);
        import.ImportNZBFiles(path);
        // Reset on each pass, so the counter reports only the last import, 100,000 when the whole
        // file was read.
        segments = 0;
        for (int i = 0; i < list.Count(); ++i)
            segments += list[i]->SegmentCount();
    }
    state.counters["segments"] = segments;
}
// UseRealTime reports wall time, which the 0.5 s goal is set in, rather than the main thread's CPU
// time.
BENCHMARK(BM_ImportNzb100000Segments)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveTransferList2000Items(benchmark::State& state)
{
    TNullHosts hosts;
    TTransferListe list;
    // The list is filled once, outside the timing; every iteration overwrites the same file, so
    // only the saving is measured.
    FillLargeList(list);
    const QString path = Folder().filePath("gross.mrv");
    for (auto _ : state)
        TTransferListFile(list, hosts).SaveTransferList(path);
    // Size of the file from the last save, reported for comparing output sizes.
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_SaveTransferList2000Items)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadTransferList2000Items(benchmark::State& state)
{
    TNullHosts hosts;
    // Uses its own file name, so the file loaded here is written right here and does not depend on
    // whether the save benchmark ran.
    const QString path = Folder().filePath("gross-laden.mrv");
    {
        // The block destroys the filled list before timing starts, so only the loaded list is in
        // memory during the loop.
        TTransferListe list;
        FillLargeList(list);
        TTransferListFile(list, hosts).SaveTransferList(path);
    }
    int segments = 0;
    for (auto _ : state) {
        TTransferListe list;
        TTransferListFile(list, hosts).LoadTransferList(path);
        segments = 0;
        for (int i = 0; i < list.Count(); ++i)
            segments += list[i]->SegmentCount();
    }
    // 200,000 when every segment was loaded back.
    state.counters["segments"] = segments;
}
BENCHMARK(BM_LoadTransferList2000Items)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
