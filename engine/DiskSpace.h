#pragma once
// Free space of the volume that holds a folder, measured for the folder itself (so a mounted
// network share or a second disk is measured where the data really goes).
#include <QString>

#include <functional>

// Free bytes available to the user on the folder's volume; 0 when the folder cannot be measured.
qint64 FreeDiskBytes(const QString& folder);

// Replaces the measurement (tests); an empty function restores the real one.
using TFreeSpaceSource = std::function<qint64(const QString& folder)>;
void SetFreeSpaceSource(TFreeSpaceSource source);
