#include "platform/FtpReplace.h"

#include "platform/FtpSession.h"

namespace {

// A STOR the server refused before any byte moved (it will not store over the file), as
// opposed to a transfer that broke on the way.
bool StoreRefused(const TFtpSession& ftp)
{
    return ftp.LastReplyCode() >= 500 && ftp.LastReplyCode() < 600 && ftp.LastTransferBytes() == 0;
}

// A server that renames nothing: the file is written in place, while the complete copy beside it
// stays. Only where the server refuses to store over the file (or over what a broken store left
// of it) does it go first; a store that broke is made again from the same content.
bool StoreInPlace(TFtpSession& ftp, const QString& name, const QByteArray& content)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (ftp.Put(content, name))
            return true;
        if (StoreRefused(ftp))
            ftp.Delete(name);
    }
    return false;
}

} // namespace

bool FtpStoreBeside(TFtpSession& ftp, const QByteArray& content, const QString& temporary)
{
    if (ftp.Put(content, temporary))
        return true;
    // The session logs in again by itself after a broken transfer.
    ftp.Delete(temporary);
    return false;
}

bool FtpSwapIn(TFtpSession& ftp, const QString& temporary, const QString& name,
               const QByteArray& content, const QString& backup)
{
    if (ftp.Rename(temporary, name))
        return true;
    if (ftp.Rename(name, backup)) {
        if (ftp.Rename(temporary, name)) {
            // A backup that stays behind holds the old content only; the new file is in place.
            ftp.Delete(backup);
            return true;
        }
        // The name must not stay empty: the old file goes back (a second try on a fresh
        // login when the first broke the connection). Where it cannot, both copies stay.
        if (ftp.Rename(backup, name) || ftp.Rename(backup, name))
            ftp.Delete(temporary);
        return false;
    }
    // Not even the old file can be renamed: the server renames nothing. The copy beside is
    // the one complete copy while the name is rewritten, so it goes only once the content
    // stands under the name.
    if (!StoreInPlace(ftp, name, content))
        return false;
    ftp.Delete(temporary);
    return true;
}

bool FtpReplaceFile(TFtpSession& ftp, const QString& name, const QByteArray& content,
                    const QString& temporary, const QString& backup)
{
    return FtpStoreBeside(ftp, content, temporary) &&
           FtpSwapIn(ftp, temporary, name, content, backup);
}
