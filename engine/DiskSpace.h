#pragma once
// Free space of the volume that holds a folder, measured for the folder itself (so a mounted
// network share or a second disk is measured where the data really goes).
#include <QString>

#include <functional>

// Free bytes available to the user on the folder's volume; 0 when the folder cannot be measured.
// The engine asks through its services (TEngineServices::FreeDiskBytes), which tests give
// another source.
qint64 MeasureFreeDiskBytes(const QString& folder);

using TFreeSpaceSource = std::function<qint64(const QString& folder)>;
