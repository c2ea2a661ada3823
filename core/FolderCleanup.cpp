/*
 * Checks and empties the cache folder. Both paths are compared in canonical form, so links and dot
 * segments are resolved before any comparison. IsSameOrInside counts a path as inside another only
 * across a whole path segment, not a mere shared name prefix.
 */
#include "core/FolderCleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The canonical form of a folder; a folder that does not exist (yet) is taken by its cleaned
// absolute path, so it still guards what would be created there.
QString CanonicalFolder(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool IsSameOrInside(const QString& inner, const QString& outer)
{
    if (inner == outer)
        return true;
    // The trailing slash keeps "/data/dl2" from counting as inside "/data/dl"; an outer "/"
    // already ends in one.
    const QString prefix = outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/');
    return inner.startsWith(prefix);
}

} // namespace

bool DeleteFilesOfFolder(const QString& folder, const QString& downloadFolder)
{
    if (folder.trimmed().isEmpty())
        return false;
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    const QString target = info.canonicalFilePath();
    if (target.isEmpty() || target == QLatin1String("/"))
        return false;
    if (target == CanonicalFolder(QDir::homePath()))
        return false;
    if (!downloadFolder.trimmed().isEmpty()) {
        const QString download = CanonicalFolder(downloadFolder);
        // Checked both ways: the target may neither lie in the download folder nor contain it.
        if (IsSameOrInside(target, download) || IsSameOrInside(download, target))
            return false;
    }
    bool all = true;
    const QFileInfoList entries = QDir(target).entryInfoList(QDir::Files | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile())
            continue;
        // remove runs for every file even after a failure; all only records whether any removal
        // failed.
        all = QFile::remove(entry.absoluteFilePath()) && all;
    }
    return all;
}
