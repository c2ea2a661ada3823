/*
 * Keeps an item's message-ids and progress numbers, plus a mutex-guarded work copy of the ids. In
 * that copy, entries are replaced by the WorkActive or WorkDone markers as segments are taken and
 * finished. BuildSegmentWork fills the copy and resets the two search starts, PendingFrom and
 * ActiveFrom. Before these bounds lies no entry of their kind, so lookups can skip the front of
 * the list.
 */
#include "core/TTransferListeItem.h"

#include "core/TransferStatus.h"

#include <algorithm>
#include <stdexcept>

void TTransferListeItem::AddSegment(const QString& messageId)
{
    Segments.append(messageId);
}

void TTransferListeItem::InitProgressMax()
{
    bool ok = false;
    // Parts must be a whole decimal number. Otherwise std::invalid_argument is thrown and
    // ProgressMax keeps its old value.
    const int value = Parts.toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument("'" + Parts.toStdString() + "' ist kein gültiger Integerwert");
    ProgressMax = value;
}

void TTransferListeItem::SetProgressMax(int value)
{
    ProgressMax = value;
}

TTransferListeItem& TTransferListeItem::SetProgress(int value)
{
    Progress = value;
    return *this;
}

int TTransferListeItem::GetProgress() const
{
    return Progress;
}

QString TTransferListeItem::GetSegment(int index) const
{
    return Segments.at(index);
}

int TTransferListeItem::SegmentCount() const
{
    return int(Segments.size());
}

void TTransferListeItem::BuildSegmentWork()
{
    std::lock_guard<std::mutex> guard(Lock);
    SegmentWork = Segments;
    PendingFrom = 0;
    ActiveFrom = 0;
}

namespace {

bool IsPendingEntry(const QString& entry)
{
    return entry != WorkActive && entry != WorkDone;
}

} // namespace

void TTransferListeItem::ReplaceSegmentWork(const QString& oldText, const QString& newText)
{
    std::lock_guard<std::mutex> guard(Lock);
    // The first entry of that text lies at or after the bound of its kind.
    qsizetype from = 0;
    if (oldText == WorkActive)
        from = ActiveFrom;
    else if (IsPendingEntry(oldText))
        from = PendingFrom;
    const qsizetype at = SegmentWork.indexOf(oldText, from);
    // Searching for the active marker moves ActiveFrom to the hit, or past the end when none is
    // left, so later searches skip the entries already checked.
    if (oldText == WorkActive)
        ActiveFrom = at >= 0 ? at : SegmentWork.size();
    if (at < 0)
        return;
    SegmentWork[at] = newText;
    ++WorkChanges;
    // When the new entry is of a tracked kind and lies before that kind's bound, the bound moves
    // back so the entry is not skipped.
    if (newText == WorkActive)
        ActiveFrom = std::min(ActiveFrom, at);
    else if (IsPendingEntry(newText))
        PendingFrom = std::min(PendingFrom, at);
}

QString TTransferListeItem::NextPendingSegment() const
{
    std::lock_guard<std::mutex> guard(Lock);
    // PendingFrom is moved forward under the lock even in this const method, so the next call
    // starts at the entry found.
    for (qsizetype i = PendingFrom; i < SegmentWork.size(); ++i) {
        if (IsPendingEntry(SegmentWork[i])) {
            PendingFrom = i;
            return SegmentWork[i];
        }
    }
    PendingFrom = SegmentWork.size();
    return {};
}

int TTransferListeItem::FinishedSegmentCount() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return int(SegmentWork.count(WorkDone));
}

bool TTransferListeItem::AllSegmentsFinished() const
{
    std::lock_guard<std::mutex> guard(Lock);
    // An empty work list counts as finished.
    for (const QString& entry : SegmentWork) {
        if (entry != WorkDone)
            return false;
    }
    return true;
}

QStringList TTransferListeItem::SegmentWorkSnapshot() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return SegmentWork;
}
