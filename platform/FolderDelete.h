#pragma once
#include <QString>

// Deletes what the path names, without asking and not into a wastebasket: a file, a folder with
// everything in it, or the entries of a folder that match a wildcard pattern in the last path
// component ("/cache/*.*": every entry, as "*.*" means on Windows). An empty path, the root
// and the home folder are refused. True when everything named is gone.
bool DeleteFolderSilently(const QString& path);
