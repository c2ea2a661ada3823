#pragma once
// The cache files of the article workers: one file per article in the cache folder, named by
// StripInvalidFileChars of its message-id.
#include <QByteArray>
#include <QString>

// The file's path in the folder, or "" when the name is not one plain path component.
QString CacheFilePath(const QString& cacheFolder, const QString& cacheFileName);
// An article counts as downloaded when a regular file of its name exists.
bool CacheFileExists(const QString& cacheFolder, const QString& cacheFileName);
// Writes the bytes under a temporary name in the cache folder and renames it into place, so a
// partial file never carries an article's name. Returns false when anything fails; error then
// holds the system's error number (ENOSPC also for a write the file system took only in part,
// 0 for a name that is not one path component).
bool WriteCacheFile(const QString& cacheFolder, const QString& cacheFileName,
                    const QByteArray& bytes, int* error = nullptr);
// The error numbers that say the folder's volume has no room left (full, or the user's quota
// used up), as opposed to a name or a folder it refuses.
bool IsOutOfSpaceError(int error);
// The error numbers of a write that failed for the name itself (one the file system refuses, or
// none that is one path component): writing again under the same name cannot succeed.
bool IsCacheNameError(int error);
// The error numbers that belong to the name of one file (too long, not allowed by the file
// system, a folder or another entry in its place): another file in the same folder may well be
// written. Every other failure is taken to be the volume's or the folder's.
bool IsNameError(int error);
