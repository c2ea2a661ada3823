#pragma once
// Writes all of data to fd, going on after a signal and after a write the file system took in
// part. Returns 0, or the system's error number: ENOSPC for a write that took nothing more, EIO
// where the system gave none. The descriptor stays open; some file systems report a write they
// could not place only at its close, which the caller checks.
#include <cerrno>
#include <cstddef>
#include <unistd.h>

inline int WriteWhole(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno != 0 ? errno : EIO;
        if (n == 0)
            return ENOSPC; // the file system took nothing more
        data += n;
        size -= std::size_t(n);
    }
    return 0;
}
