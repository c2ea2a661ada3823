#include "engine/DownloadCache.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString CacheFilePath(const QString& cacheFolder, const QString& cacheFileName)
{
    if (cacheFolder.isEmpty() || cacheFileName.isEmpty() || cacheFileName == QLatin1String(".") ||
        cacheFileName == QLatin1String("..") || cacheFileName.contains(QLatin1Char('/')) ||
        cacheFileName.contains(QChar(u'\0')))
        return {};
    return cacheFolder + QLatin1Char('/') + cacheFileName;
}

bool CacheFileExists(const QString& cacheFolder, const QString& cacheFileName)
{
    const QString path = CacheFilePath(cacheFolder, cacheFileName);
    struct stat st;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

bool WriteCacheFile(const QString& cacheFolder, const QString& cacheFileName,
                    const QByteArray& bytes, int* error)
{
    int failure = 0;
    const QString path = CacheFilePath(cacheFolder, cacheFileName);
    if (path.isEmpty()) {
        if (error != nullptr)
            *error = 0;
        return false;
    }
    QByteArray temp = QFile::encodeName(cacheFolder) + "/.mv-part-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error != nullptr)
            *error = errno;
        return false;
    }
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0 && failure == 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failure = errno;
        else if (n == 0)
            failure = ENOSPC; // the file system took nothing more
        data += n > 0 ? n : 0;
        left -= n > 0 ? n : 0;
    }
    // Some file systems report a write they could not place only when the file is closed.
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure == 0 && std::rename(temp.constData(), QFile::encodeName(path).constData()) != 0)
        failure = errno;
    if (failure != 0)
        ::unlink(temp.constData());
    if (error != nullptr)
        *error = failure;
    return failure == 0;
}

bool IsOutOfSpaceError(int error)
{
    return error == ENOSPC || error == EDQUOT;
}
