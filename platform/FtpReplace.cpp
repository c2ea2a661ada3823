#include "platform/FtpReplace.h"

#include "platform/FtpSession.h"

namespace {

// A STOR the server refused before any byte moved (it will not store over the file), as
// opposed to a transfer that broke on the way.
bool StoreRefused(const TFtpSession& ftp)
{
    return ftp.LastReplyCode() >= 500 && ftp.LastReplyCode() < 600 && ftp.LastTransferBytes() == 0;
}

// A server that renames nothing: the file is written in place. Only where the server refuses to
// store over it does the old file go first; a broken transfer is tried once more, so a dropped
// connection does not leave the file cut.
bool StoreInPlace(TFtpSession& ftp, const QString& name, const QByteArray& content)
{
    if (ftp.Put(content, name))
        return true;
    if (StoreRefused(ftp)) {
        ftp.Delete(name);
        if (ftp.Put(content, name))
            return true;
    }
    return ftp.Put(content, name);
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
        // login when the first broke the connection).
        if (!ftp.Rename(backup, name))
            ftp.Rename(backup, name);
        ftp.Delete(temporary);
        return false;
    }
    // Not even the old file can be renamed: the server renames nothing.
    ftp.Delete(temporary);
    return StoreInPlace(ftp, name, content);
}

bool FtpReplaceFile(TFtpSession& ftp, const QString& name, const QByteArray& content,
                    const QString& temporary, const QString& backup)
{
    return FtpStoreBeside(ftp, content, temporary) &&
           FtpSwapIn(ftp, temporary, name, content, backup);
}
