/*
 * Probes a folder by creating and removing a file of its own with raw POSIX calls, so the errno of
 * the failing call is at hand. SystemErrorText maps the common errno values to fixed German texts.
 */
#include "core/FolderWriteCheck.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int FolderWriteError(const QString& folder)
{
    const QByteArray base =
        QFile::encodeName(QDir(folder).filePath(QStringLiteral(".morvantigrade-probe-")));
    // A name of our own that no earlier probe left behind; a few tries are plenty.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray path =
            base + QByteArray::number(::getpid()) + '-' + QByteArray::number(attempt);
        // O_EXCL makes creation fail with EEXIST instead of opening a file left by someone else,
        // and the process id in the name keeps concurrent probes apart.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(path.constData());
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    // All sixteen names were taken; reported as EEXIST.
    return EEXIST;
}

QString SystemErrorText(int error)
{
    switch (error) {
    case EACCES:
        return QStringLiteral("Keine Berechtigung");
    case EPERM:
        return QStringLiteral("Die Operation ist nicht erlaubt");
    case EROFS:
        return QStringLiteral("Das Dateisystem ist nur lesbar");
    case ENOSPC:
        return QStringLiteral("Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
    case EDQUOT:
        return QStringLiteral("Der zugewiesene Plattenplatz ist aufgebraucht");
    case ENOENT:
        return QStringLiteral("Datei oder Verzeichnis nicht gefunden");
    case ENOTDIR:
        return QStringLiteral("Kein Verzeichnis");
    case EIO:
        return QStringLiteral("Ein- oder Ausgabefehler");
    case EEXIST:
        return QStringLiteral("Die Datei existiert bereits");
    default:
        // strerror's text is read in the locale's 8-bit encoding.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}
