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
                    const QByteArray& bytes)
{
    const QString path = CacheFilePath(cacheFolder, cacheFileName);
    if (path.isEmpty())
        return false;
    QByteArray temp = QFile::encodeName(cacheFolder) + "/.mv-part-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    bool ok = true;
    while (left > 0 && ok) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        data += n;
        left -= n;
    }
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}
