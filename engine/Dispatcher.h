#pragma once
// The segment dispatcher: hands the segments of one transfer item to the free, connected lines
// and starts their article workers, counts segments found in the cache as done, and publishes
// the item's progress after each pass. One thread per item of a run; it ends and frees itself.
//
// The thread belongs to the run and the item it was started for and keeps the run's state alive;
// once a newer run has begun it leaves that state alone and ends.
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/EngineRun.h"

class IRunHost;
class TTransferListe;
class TTransferListeItem;

class TDispatcherThread
{
public:
    virtual ~TDispatcherThread();
    TDispatcherThread(const TDispatcherThread&) = delete;
    TDispatcherThread& operator=(const TDispatcherThread&) = delete;

    // 0 download run, 1 check run; handed unchanged to every article worker.
    int Mode = 0;
    // The error-log message, with its channel prefix "00".
    QString Message;

protected:
    TDispatcherThread(TEngineRunPtr run, int mode, TTransferListe& list, IRunHost& host);
    void Execute();
    virtual void DispatchSegments(int mode) = 0;

    // Main-thread steps, queued in order: the progress, the reset of a stopped item and the
    // error line; the dispatcher waits for none of them.
    static void UpdateItemProgress(const TEngineRun& run, TTransferListe& list, IRunHost& host,
                                   TTransferListeItem* item);
    static void ResetItemState(const TEngineRun& run, TTransferListe& list, IRunHost& host,
                               TTransferListeItem* item);
    static void SyncErrorLog(IRunHost& host, const QString& message);
    // SyncErrorLog of the message, queued to the main thread.
    static void QueueErrorLog(IRunHost& host, const QString& message);

    // True while this thread's run is the current one.
    bool Current() const;
    static void Start(std::unique_ptr<TDispatcherThread> self);
    // A dispatcher whose thread could not be created: the dispatch counts as aborted.
    static void AbortNotStarted(TEngineRun& run, IRunHost& host, const QString& message);

    const TEngineRunPtr Run;
    TTransferListeItem* Item = nullptr;
    TTransferListe& List;
    IRunHost& Host;

private:
    static void RepaintRow(TTransferListe& list, IRunHost& host, TTransferListeItem* item);
};

class TDispatcherDownload : public TDispatcherThread
{
public:
    // Starts the dispatcher of the run's CurrentTransferItem at once; the caller keeps no
    // reference. The run has cleared DispatcherFinished and DispatchAborted before.
    static void Create(TEngineRunPtr run, int mode, TTransferListe& list, IRunHost& host);

protected:
    void DispatchSegments(int mode) override;

private:
    using TDispatcherThread::TDispatcherThread;
    // One scan of the lines 1..20.
    void ScanLines(int mode);
    // Waits for the running workers of a stopped item.
    void WaitForWorkers();
    // A line with a client, connected and without work.
    bool LineFree(int line) const;
    // The lines at the end of a pass: with a segment in work, and free.
    struct TLinesAtPassEnd {
        std::array<bool, 21> Busy{};
        std::array<bool, 21> Free{};
        std::uint64_t WorkChanges = 0;
    };
    // The pause of a pass; false when a newer run has begun.
    bool PassPause(int ms, const TLinesAtPassEnd& atEnd) const;
};
