/*
 * Asks QStorageInfo for the folder's available bytes, giving 0 for an empty, invalid or unready
 * folder.
 */
#include "engine/DiskSpace.h"

#include <QStorageInfo>

qint64 MeasureFreeDiskBytes(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    const QStorageInfo info(folder);
    if (!info.isValid() || !info.isReady())
        return 0;
    return qMax<qint64>(info.bytesAvailable(), 0);
}
