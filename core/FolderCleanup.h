#pragma once
#include <QString>

// Deletes the regular files lying directly in the folder (the cache folder at close); folders,
// links and everything below stay. Refuses, by canonical paths, an empty path, the root, the
// home folder and any folder equal to, inside or containing the download folder, so that a
// wrongly set cache folder can never take the user's downloads or home with it. True when the
// folder was accepted and every such file is gone.
bool DeleteFilesOfFolder(const QString& folder, const QString& downloadFolder);
