#include "engine/DiskSpace.h"

#include <QStorageInfo>

#include <mutex>

namespace {
std::mutex SourceMutex;
TFreeSpaceSource Source;
} // namespace

qint64 FreeDiskBytes(const QString& folder)
{
    TFreeSpaceSource source;
    {
        std::lock_guard<std::mutex> guard(SourceMutex);
        source = Source;
    }
    if (source)
        return source(folder);
    if (folder.isEmpty())
        return 0;
    const QStorageInfo info(folder);
    if (!info.isValid() || !info.isReady())
        return 0;
    return qMax<qint64>(info.bytesAvailable(), 0);
}

void SetFreeSpaceSource(TFreeSpaceSource source)
{
    std::lock_guard<std::mutex> guard(SourceMutex);
    Source = std::move(source);
}
