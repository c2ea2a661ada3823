// The transfer tab with 10,000 items: sorting by each column (the sort and the view's redraw),
// filling the view after an import, deleting a selection of 4,000 rows, and the start-up to a
// shown main window. Goals: each sort, the fill and the deletion under 100 ms (the window never
// freezes longer), start-up under 1 s.
#include "bench/WidgetBenchMain.h"
#include "core/DateTimeFormat.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "shell/ControlStates.h"
#include "shell/TLocalRunState.h"
#include "shell/TTransferListModel.h"
#include "shell/TTransferListView.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmMain.h"
#include "tests/shell/MainWindowControls.h"

#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Fills count items with deterministic but varied values, so each column has many distinct keys to
// sort on; the name's first number (i * 7919) % count + 1 scatters the order, e.g. with count
// 10,000, i=2 gives 15838 % 10000 + 1 = 5839.
void FillList(TTransferListe& list, int count)
{
    const QDate today = QDate::currentDate();
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<TTransferListeItem>();
        // Every 13th item (0, 13, 26, …) gets the other status, so the status column holds two
        // values.
        item->Status = i % 13 == 0 ? QStringLiteral("Download deaktiviert")
                                   : QStringLiteral("Warte auf Download");
        item->Name = QStringLiteral("[%1/%2] - \"Archiv.%3.part%4.rar\" yEnc (1/%5)")
                         .arg((i * 7919) % count + 1)
                         .arg(count)
                         .arg(i % 97)
                         .arg(i % 50, 3, 10, QLatin1Char('0'))
                         .arg(20 + i % 80);
        item->Group1 = QStringLiteral("alt.binaries.group%1").arg(i % 41);
        item->Directory = QStringLiteral("Archiv.%1").arg(i % 97);
        item->Parts = QString::number(20 + (i * 31) % 400);
        // Formatted with the German locale, so sizes carry dot separators, e.g. i=1 gives 104.729.
        item->Size = QLocale(QLocale::German).toString(qint64((i * 104729) % 900000000));
        // Dates step back 13 days per item, modulo 900, e.g. i=70 gives 910 % 900 = 10 days ago.
        item->NZBDate = FormatShortDate(today.addDays(-((i * 13) % 900)));
        list.Add(std::move(item));
    }
}

// List and RunState are declared before Window, so they are built before the window that receives
// them and destroyed after it.
struct TBenchWindow {
    TTransferListe List;
    TLocalRunState RunState;
    std::unique_ptr<TfrmMain> Window;
    explicit TBenchWindow(int items)
    {
        Window = std::make_unique<TfrmMain>(List, RunState);
        ApplySkin(*Window);
        Window->resize(1157, 770);
        Ui(*Window).PageControl1()->setTabVisible(
            Ui(*Window).PageControl1()->indexOf(Ui(*Window).TabSheet5()), true);
        Ui(*Window).PageControl1()->setCurrentWidget(Ui(*Window).TabSheet5());
        Window->show();
        // The items are added after the window is shown, and ListCountChanged is called
        // afterwards, as after an import; processEvents lets the first layout and paint finish
        // before any timing.
        FillList(List, items);
        Ui(*Window).TabSheet5()->ListCountChanged();
        QCoreApplication::processEvents();
    }
};

// Built once on first use and shared by all eight sort runs, so each run starts from the order
// that the previous column left.
TBenchWindow& SharedWindow()
{
    static TBenchWindow window(10000);
    return window;
}

void BM_SortByColumn(benchmark::State& state)
{
    TBenchWindow& w = SharedWindow();
    // Columns 0 to 7 come from DenseRange; with six iterations, the same column header is clicked
    // six times in a row.
    const int column = int(state.range(0));
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Ui(*w.Window).TabSheet5()->txtXMLAusgabeColumnClick(column);
        // repaint draws the viewport at once instead of scheduling an update, so the redraw falls
        // inside the measured time.
        Ui(*w.Window).txtXMLAusgabe()->viewport()->repaint();
        QCoreApplication::processEvents();
        // The slowest single click is kept, because the goal is that no freeze exceeds 100 ms, not
        // an average.
        longest = std::max(longest, t.nsecsElapsed() / 1e6);
    }
    state.counters["longest_ms"] = longest;
    // The label is the column's header text, so the eight results can be told apart.
    state.SetLabel(Ui(*w.Window)
                       .txtXMLAusgabe()
                       ->model()
                       ->headerData(column, Qt::Horizontal, Qt::DisplayRole)
                       .toString()
                       .toStdString());
}
BENCHMARK(BM_SortByColumn)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_FillViewAfterImport(benchmark::State& state)
{
    TTransferListe list;
    TLocalRunState runState;
    TfrmMain window(list, runState);
    window.resize(1157, 770);
    Ui(window).PageControl1()->setTabVisible(
        Ui(window).PageControl1()->indexOf(Ui(window).TabSheet5()), true);
    Ui(window).PageControl1()->setCurrentWidget(Ui(window).TabSheet5());
    window.show();
    // The list is filled before the loop; each iteration only repeats ListCountChanged and the
    // redraw, the view's part of a fill after an import.
    FillList(list, 10000);
    for (auto _ : state) {
        Ui(window).TabSheet5()->ListCountChanged();
        Ui(window).txtXMLAusgabe()->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FillViewAfterImport)->Unit(benchmark::kMillisecond)->Iterations(10);

// "Auswahl löschen" of 4,000 selected rows out of 5,000, from the answered question to the view
// redrawn: the window is frozen for that long.
void BM_DeleteSelection(benchmark::State& state)
{
    TTransferListe list;
    TLocalRunState runState;
    TfrmMain window(list, runState);
    window.resize(1157, 770);
    Ui(window).PageControl1()->setTabVisible(
        Ui(window).PageControl1()->indexOf(Ui(window).TabSheet5()), true);
    Ui(window).PageControl1()->setCurrentWidget(Ui(window).TabSheet5());
    window.show();
    TTransferTab& tab = *Ui(window).TabSheet5();
    // Confirm always answers yes, so the deletion runs without a dialog waiting for input.
    tab.Confirm = [](const QString&) { return true; };
    TTransferListView& view = *Ui(window).txtXMLAusgabe();
    for (auto _ : state) {
        // Refilling 5,000 items and setting the selection is setup, run with the timer paused.
        state.PauseTiming();
        list.Clear();
        FillList(list, 5000);
        tab.ListCountChanged();
        // Rows 500 to 4499 across every column: 4,000 rows, with 500 unselected before and 500
        // after.
        view.selectionModel()->select(
            QItemSelection(view.model()->index(500, 0),
                           view.model()->index(4499, TransferColumnCount - 1)),
            QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        tab.DeleteSelectedTransfers();
        view.viewport()->repaint();
        QCoreApplication::processEvents();
    }
    // 1,000 rows remain when exactly the selected 4,000 were deleted.
    state.counters["left"] = list.Count();
}
BENCHMARK(BM_DeleteSelection)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartupToShownWindow(benchmark::State& state)
{
    for (auto _ : state) {
        TTransferListe list;
        TLocalRunState runState;
        auto window = std::make_unique<TfrmMain>(list, runState);
        ApplySkin(*window);
        ApplyLanguage(*window);
        ApplyPageTabs(*window);
        Ui(*window).TabSheet5()->SetTransferControlsEnabled(true);
        window->resize(1157, 770);
        window->show();
        QCoreApplication::processEvents();
        window->repaint();
        // Destroying the window and handling its deferred deletions is kept out of the timing, so
        // each iteration measures only construction up to the first paint.
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Set before any widget is built, so the formatting in the windows follows German conventions.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return RunWidgetBenchmarks(argc, argv);
}
