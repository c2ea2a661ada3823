#pragma once
// Replacing a file that other clients read (the link list, the pool index, the ratings) in the
// session's current folder. Between any two commands the file is there and whole, whatever the
// server refuses: the new content is stored complete beside it first, then swapped in by
// renames; the old file leaves its name only for the moment of the swap and comes back when the
// swap fails.
#include <QByteArray>
#include <QString>

class TFtpSession;

// Stores the content under the temporary name. false: it could not be stored, and what a cut
// transfer left of it is removed again; nothing else was touched.
bool FtpStoreBeside(TFtpSession& ftp, const QByteArray& content, const QString& temporary);

// Puts the copy stored under temporary (holding content) in the place of name; the temporary
// copy is removed once the name holds a whole file again (the new one or, after a failed swap,
// the old one), and stays where it is the one complete copy left:
// - a rename over the old file;
// - where the server refuses to rename onto an existing file, the old file is renamed to the
//   backup name, the copy renamed in and the backup deleted; when the copy cannot be renamed in,
//   the backup is renamed back and the call fails;
// - where the server renames nothing at all, the content is stored under the name itself
//   (deleting the old file first only where the server refuses to store over it, and storing
//   again when a store broke), the copy beside kept until that succeeded. The copy beside has
//   shown that the server takes the content.
bool FtpSwapIn(TFtpSession& ftp, const QString& temporary, const QString& name,
               const QByteArray& content, const QString& backup);

// Both steps.
bool FtpReplaceFile(TFtpSession& ftp, const QString& name, const QByteArray& content,
                    const QString& temporary, const QString& backup);
