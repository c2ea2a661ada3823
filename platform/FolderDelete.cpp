/*
 * Deletes a file, a folder tree, or the entries of a folder that match a wildcard, without asking.
 * DeleteFolderSilently picks the case from the last path component. IsProtected refuses the root,
 * the home folder and paths that resolve to nothing. DeleteEntry removes one entry, and it removes
 * a symlink itself rather than what the link points to.
 */
#include "platform/FolderDelete.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool IsProtected(const QString& folder)
{
    const QFileInfo info(folder);
    // An existing path is resolved through symlinks, so a link to the home folder is still
    // refused; a missing path is only cleaned.
    const QString canonical =
        info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    return canonical.isEmpty() || canonical == QLatin1String("/") ||
           canonical == QFileInfo(QDir::homePath()).canonicalFilePath();
}

bool DeleteEntry(const QFileInfo& entry)
{
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.absoluteFilePath()).removeRecursively();
    return QFile::remove(entry.absoluteFilePath());
}

} // namespace

bool DeleteFolderSilently(const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QFileInfo info(path);
    const QString last = info.fileName();
    if (last.contains(QLatin1Char('*')) || last.contains(QLatin1Char('?'))) {
        const QString folder = info.absolutePath();
        if (IsProtected(folder) || !QFileInfo(folder).isDir())
            return false;
        const QString pattern = last == QLatin1String("*.*") ? QStringLiteral("*") : last;
        bool all = true;
        const QFileInfoList entries = QDir(folder).entryInfoList(
            {pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries)
            all = DeleteEntry(entry) && all;
        return all;
    }
    if (!info.exists() && !info.isSymLink())
        return false;
    if (info.isDir() && !info.isSymLink() && IsProtected(path))
        return false;
    return DeleteEntry(info);
}
