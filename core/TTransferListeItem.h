#pragma once
// One file of the download order: its display texts, its article message-ids and, during a run,
// the per-segment work list that the dispatcher and the article workers share.
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

class TTransferListeItem
{
public:
    TTransferListeItem() = default;
    virtual ~TTransferListeItem() = default;
    TTransferListeItem(const TTransferListeItem&) = delete;
    TTransferListeItem& operator=(const TTransferListeItem&) = delete;

    // Status and the display texts are written on the main thread only.
    QString Status;
    // Progress and its maximum are also written by the dispatcher and the decoder, so they are
    // atomic; the list view reads them while a run goes on.
    std::atomic<int> Progress{0};
    std::atomic<int> ProgressMax{0};
    QString Name;
    QString Group1;
    QString Group2;
    QString Group3;
    QString Directory;
    QString Parts;
    QString Size;
    QString NZBDate;
    QStringList Segments;

    void AddSegment(const QString& messageId);
    // ProgressMax := Parts read as a decimal integer; throws std::invalid_argument when it is not.
    void InitProgressMax();
    void SetProgressMax(int value);
    TTransferListeItem& SetProgress(int value);
    int GetProgress() const;
    QString GetSegment(int index) const;
    int SegmentCount() const;

    // The work list of a run: built before any worker of the item starts; its length does not
    // change while the item runs. Every read and replacement of an entry holds Lock.
    void BuildSegmentWork();
    void ReplaceSegmentWork(const QString& oldText, const QString& newText);
    QString NextPendingSegment() const;
    int FinishedSegmentCount() const;
    bool AllSegmentsFinished() const;
    // How many entries have been replaced so far: a wait that saw one value knows, without a
    // walk of the list, that an entry has changed since.
    std::uint64_t SegmentWorkChanges() const { return WorkChanges.load(); }
    // A copy of the whole work list, taken under Lock.
    QStringList SegmentWorkSnapshot() const;

private:
    QStringList SegmentWork;
    // Where the searches of the work list may begin: no entry before PendingFrom is pending,
    // none before ActiveFrom is "Aktiv". Without them each hand-out would walk every entry
    // already done, and an item of tens of thousands of segments would take quadratic time.
    mutable qsizetype PendingFrom = 0;
    qsizetype ActiveFrom = 0;
    std::atomic<std::uint64_t> WorkChanges{0};
    mutable std::mutex Lock;
};
