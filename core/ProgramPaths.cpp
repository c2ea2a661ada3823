/*
 * Finds the program folder (the override, then the executable's folder, then the working
 * directory, in that order) and the user's writable data folder.
 */
#include "core/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString ProgramFolderOverride;

QString WithSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
} // namespace

QString ProgramFolder()
{
    if (!ProgramFolderOverride.isEmpty())
        return ProgramFolderOverride;
    if (QCoreApplication::instance() != nullptr)
        return WithSlash(QCoreApplication::applicationDirPath());
    return WithSlash(QDir::currentPath());
}

void SetProgramFolder(const QString& folder)
{
    // An empty folder clears the override, so ProgramFolder falls back again.
    ProgramFolderOverride = folder.isEmpty() ? QString() : WithSlash(folder);
}

QString AppDataFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Trailing slashes are cut, but a lone "/" stays, so the root remains a path.
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}
