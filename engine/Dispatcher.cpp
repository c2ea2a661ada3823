#include "engine/Dispatcher.h"

#include "engine/DownloadCache.h"
#include "engine/DownloadThread.h"
#include "engine/EngineRun.h"
#include "engine/EngineThreads.h"
#include "engine/EngineWake.h"
#include "engine/IRunHost.h"
#include "engine/Timing.h"

#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/MainThread.h"
#include "core/TTransferListe.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

const QString DispatcherFailedText =
    QStringLiteral("00DownloadDispatcherInstanz wurde abgebrochen wegen folgendem Fehler : ");

} // namespace

TDispatcherThread::TDispatcherThread(TEngineRunPtr run, int mode, TTransferListe& list,
                                     IRunHost& host)
    : Mode(mode), Run(std::move(run)), Item(Run->CurrentTransferItem.load()), List(list), Host(host)
{
}

TDispatcherThread::~TDispatcherThread() = default;

bool TDispatcherThread::Current() const
{
    return !Run->Superseded.load();
}

void TDispatcherThread::Start(std::unique_ptr<TDispatcherThread> self)
{
    // The run outlives the thread object: the count goes down after the dispatcher is freed.
    const TEngineRunPtr run = self->Run;
    IRunHost& host = self->Host;
    ++run->RunningDispatchers;
    try {
        run->Services->StartEngineThread(
            QStringLiteral("TDispatcherDownload"),
            [run, thread = std::shared_ptr<TDispatcherThread>(std::move(self))]() mutable {
                thread->Execute();
                thread.reset();
                --run->RunningDispatchers;
                run->Services->Wake.WakeEngineWaits();
            });
    } catch (const std::exception& e) {
        --run->RunningDispatchers;
        AbortNotStarted(*run, host, DispatcherFailedText + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        --run->RunningDispatchers;
        AbortNotStarted(*run, host, DispatcherFailedText);
    }
}

void TDispatcherThread::AbortNotStarted(TEngineRun& run, IRunHost& host, const QString& message)
{
    // The refused thread took the dispatcher with it; its failure is recorded from here the way
    // Execute records one, so the run recreates the lines and starts the item again.
    if (run.Superseded.load())
        return;
    run.SegmentsDoneFlag = true;
    run.DispatchAborted = true;
    run.DispatcherFinished = true;
    QueueErrorLog(host, message);
}

void TDispatcherThread::Execute()
{
    try {
        DispatchSegments(Mode);
        if (Current())
            Run->ActiveLineCount = 0;
    } catch (const std::exception& e) {
        if (!Current())
            return;
        Run->SegmentsDoneFlag = true;
        Run->DispatchAborted = true;
        Run->DispatcherFinished = true;
        Message = DispatcherFailedText + QString::fromLocal8Bit(e.what());
        QueueErrorLog(Host, Message);
    } catch (...) {
        if (!Current())
            return;
        Run->SegmentsDoneFlag = true;
        Run->DispatchAborted = true;
        Run->DispatcherFinished = true;
        Message = DispatcherFailedText;
        QueueErrorLog(Host, Message);
    }
}

void TDispatcherThread::RepaintRow(TTransferListe& list, IRunHost& host, TTransferListeItem* item)
{
    const int index = list.IndexOf(item);
    if (index >= 0)
        host.RepaintTransferRow(index);
}

void TDispatcherThread::UpdateItemProgress(const TEngineRun& run, TTransferListe& list,
                                           IRunHost& host, TTransferListeItem* item)
{
    // The item may have left the list meanwhile; then it is not touched.
    if (run.Superseded.load() || item == nullptr || list.IndexOf(item) < 0)
        return;
    const int done = run.DoneSegmentCount.load();
    if (item->GetProgress() != done) {
        item->SetProgress(done);
        RepaintRow(list, host, item);
    }
}

void TDispatcherThread::ResetItemState(const TEngineRun& run, TTransferListe& list, IRunHost& host,
                                       TTransferListeItem* item)
{
    // As the progress: an item that has left the list, or a run that a newer one has
    // superseded, is left alone.
    if (run.Superseded.load() || item == nullptr || list.IndexOf(item) < 0)
        return;
    item->Status = StatusWaiting;
    item->SetProgress(0);
    list.UpdatePendingSizeSnapshot();
    RepaintRow(list, host, item);
}

void TDispatcherThread::SyncErrorLog(IRunHost&, const QString& message)
{
    const QString text = message.mid(2);
    if (!text.isEmpty())
        WriteErrorLog(text);
}

void TDispatcherThread::QueueErrorLog(IRunHost& host, const QString& message)
{
    // Behind the workers' lines, and without waiting for the window. The text goes along: the
    // thread may be gone when the line is written. The host outlives the queue (the run
    // controller runs what is left of it before it goes).
    QueueToMainThread([&host, message] { SyncErrorLog(host, message); });
}

void TDispatcherDownload::Create(TEngineRunPtr run, int mode, TTransferListe& list, IRunHost& host)
{
    Start(std::unique_ptr<TDispatcherThread>(
        new TDispatcherDownload(std::move(run), mode, list, host)));
}

bool TDispatcherDownload::PassPause(int ms, const TLinesAtPassEnd& atEnd) const
{
    // A line whose worker has ended, or that has become usable (the watchdog connected it), cuts
    // the pause short (both wake this wait), so that no line idles for the rest of it. The pause
    // comes only after a pass that left segments for lines to take or workers to end: cached
    // segments are all counted within the pass.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    const auto lineFreed = [&] {
        // A worker frees its line before it marks its segment: one that ended between the
        // pass's look at the lines and its look at the segments is seen by its segment.
        if (Item->SegmentWorkChanges() != atEnd.WorkChanges)
            return true;
        for (int n = 1; n <= MaxLines; ++n) {
            if (atEnd.Busy[size_t(n)] && !Run->LineBusyFlags[n].load())
                return true;
            if (!atEnd.Free[size_t(n)] && LineFree(n))
                return true;
        }
        return false;
    };
    for (;;) {
        if (!Current())
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= until)
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count() + 1;
        // A stop (a worker that found the cache full sets it) ends the pause as well.
        if (Run->Services->Wake.WaitForEngineChange(
                [&] { return lineFreed() || !Current() || IsStopState(Run->DownloadState.load()); },
                int(left)))
            return Current();
    }
}

bool TDispatcherDownload::LineFree(int n) const
{
    return !Run->LineBusyFlags[n].load() && !Run->LineReconnectFlags[n].load() &&
           Run->LineConnection(n) != nullptr;
}

void TDispatcherDownload::WaitForWorkers()
{
    const TEngineTiming timing = Run->Services->CurrentEngineTiming();
    // Each worker's end wakes the wait; the step is the longest time between two counts.
    while (Run->ActiveLineCount.load() != 0) {
        Run->Services->Wake.WaitForEngineChange([this] { return Run->SumLineThreadCounts() == 0; },
                                                timing.DispatchStopWaitMs);
        if (!Current())
            return;
        Run->ActiveLineCount = Run->SumLineThreadCounts();
    }
}

void TDispatcherDownload::ScanLines(int mode)
{
    TTransferListeItem& item = *Item;
    for (int n = 1; n <= MaxLines; ++n) {
        if (!LineFree(n))
            continue;
        // The line takes segments until one needs its worker: a segment already in the cache is
        // counted as done with a file test and leaves the line free again, so cached segments
        // cost no pass each (a restart with most of a large item cached would sit for minutes).
        for (;;) {
            // A stop during the scan (a worker found the cache full) hands out nothing more.
            if (IsStopState(Run->DownloadState.load()))
                return;
            Run->LineBusyFlags[n] = true;
            const QString messageId = item.NextPendingSegment();
            if (messageId.isEmpty()) {
                // The lines after this one wait for the next pass.
                Run->LineSpeeds[n] = 0.0;
                Run->LineBusyFlags[n] = false;
                return;
            }
            ++Run->LineThreadCounts[n];
            item.ReplaceSegmentWork(messageId, WorkActive);
            const QString cacheName = StripInvalidFileChars(messageId);
            if (CacheFileExists(Run->RunSettings.Cache, cacheName)) {
                // Already downloaded: no server is asked.
                item.ReplaceSegmentWork(WorkActive, WorkDone);
                Run->LineSpeeds[n] = 0.0;
                Run->DecrementLineThreadCount(n);
                Run->LineBusyFlags[n] = false;
                continue;
            }
            try {
                TDownloadThread::Create(Run, messageId, item.Group1, item.Group2, item.Group3,
                                        cacheName, n, mode, Item);
            } catch (...) {
                // No worker took the segment: it is pending again and the line free, then the
                // dispatch is aborted.
                item.ReplaceSegmentWork(WorkActive, messageId);
                Run->DecrementLineThreadCount(n);
                Run->LineBusyFlags[n] = false;
                throw;
            }
            // One segment per line and pass: the next line follows.
            break;
        }
    }
}

void TDispatcherDownload::DispatchSegments(int mode)
{
    if (!Current())
        return;
    if (Item == nullptr)
        throw std::runtime_error("Kein Downloadauftrag.");
    const TEngineTiming timing = Run->Services->CurrentEngineTiming();
    Run->SegmentsDoneFlag = false;
    Item->BuildSegmentWork();
    // The loop ends on the item's own state rather than on SegmentsDoneFlag alone, which a stop
    // also sets: a stop always takes the path that waits for the workers and resets the item.
    bool done = false;
    TLinesAtPassEnd atEnd{};
    // The first pass waits for nothing: what lies in the cache is counted at once.
    bool firstPass = true;
    while (!done) {
        if (!firstPass && !PassPause(timing.DispatchPassMs, atEnd))
            return;
        firstPass = false;
        if (IsStopState(Run->DownloadState.load())) {
            WaitForWorkers();
            if (!Current())
                return;
            // Queued behind the item's progress; the run's stop does not wait for it.
            QueueToMainThread([run = Run, &list = List, &host = Host, item = Item] {
                ResetItemState(*run, list, host, item);
            });
            break;
        }
        ScanLines(mode);
        atEnd.WorkChanges = Item->SegmentWorkChanges();
        for (int n = 1; n <= MaxLines; ++n) {
            atEnd.Busy[size_t(n)] = Run->LineBusyFlags[n].load();
            atEnd.Free[size_t(n)] = LineFree(n);
        }
        Run->ActiveLineCount = Run->SumLineThreadCounts();
        done = Item->AllSegmentsFinished();
        Run->SegmentsDoneFlag = done;
        Run->DoneSegmentCount = Item->FinishedSegmentCount();
        // Queued: the next pass does not wait for the window. The run controller runs what is
        // left of the queue before the list and the window go.
        QueueToMainThread([run = Run, &list = List, &host = Host, item = Item] {
            UpdateItemProgress(*run, list, host, item);
        });
        if (Run->ConnectionLostFlag.load()) {
            Run->ConnectionLostFlag = false;
            Run->DispatchAborted = true;
            break;
        }
    }
    if (!Current())
        return;
    Run->SegmentsDoneFlag = true;
    Run->DispatcherFinished = true;
}
