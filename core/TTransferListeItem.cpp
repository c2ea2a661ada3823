#include "core/TTransferListeItem.h"

#include "core/TransferStatus.h"

#include <stdexcept>

void TTransferListeItem::AddSegment(const QString& messageId)
{
    Segments.append(messageId);
}

void TTransferListeItem::InitProgressMax()
{
    bool ok = false;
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
}

void TTransferListeItem::ReplaceSegmentWork(const QString& oldText, const QString& newText)
{
    std::lock_guard<std::mutex> guard(Lock);
    const qsizetype at = SegmentWork.indexOf(oldText);
    if (at >= 0)
        SegmentWork[at] = newText;
}

QString TTransferListeItem::NextPendingSegment() const
{
    std::lock_guard<std::mutex> guard(Lock);
    for (const QString& entry : SegmentWork) {
        if (entry != WorkActive && entry != WorkDone)
            return entry;
    }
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
