/*
 * Keeps each article as one regular file in the cache folder, written under a mkstemp temporary
 * that is renamed into place only after the write and the close succeed; the classifiers then sort
 * the errno it reports into out-of-space, unusable-name and single-file failures.
 */
#include "engine/DownloadCache.h"

#include "codecs/WriteWhole.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString CacheFilePath(const QString& cacheFolder, const QString& cacheFileName)
{
    // A name of "." or "..", or one holding "/", would resolve outside a plain entry of the
    // folder; an embedded NUL would cut the encoded path short.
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
    const QString path = CacheFilePath(cacheFolder, cacheFileName);
    if (path.isEmpty()) {
        if (error != nullptr)
            *error = 0;
        return false;
    }
    // The temporary lies in the cache folder itself so the rename stays on one volume; mkstemp
    // rewrites the XXXXXX in place, hence the mutable copy.
    QByteArray temp = QFile::encodeName(cacheFolder) + "/.mv-part-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error != nullptr)
            *error = errno;
        return false;
    }
    int failure = WriteWhole(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    // Some file systems report a write they could not place only when the file is closed.
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure == 0 && std::rename(temp.constData(), QFile::encodeName(path).constData()) != 0)
        failure = errno;
    // Any failure removes the temporary, so no partial file remains under either name.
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

bool IsCacheNameError(int error)
{
    // Zero counts because a name refused by CacheFilePath is reported as 0.
    return error == 0 || error == EINVAL || error == ENAMETOOLONG || error == EILSEQ;
}

bool IsNameError(int error)
{
    switch (error) {
    case ENAMETOOLONG:
    case EILSEQ:
    case EINVAL:
    case EISDIR:
    case ENOTDIR:
    case EEXIST:
    case ELOOP:
    case EFBIG:
        return true;
    default:
        return false;
    }
}
