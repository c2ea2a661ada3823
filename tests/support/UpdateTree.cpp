/*
 * Fills a folder the way an update server's tree looks and signs it with the openssl command-line
 * tool run as a child process. MakeSigningKey must come first to get a key file, and SignTree
 * should run after every file below Update is written, since it hashes what is there at that
 * moment into GUpdate.lst and signs that list. FolderHashes snapshots a folder, files by content
 * and folders by name, so a test can compare it before and after a run.
 */
#include "tests/support/UpdateTree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace updatetree {

namespace {

bool Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as failure, as does a failed open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool RunOpenssl(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    // Waits at most 20 seconds; a process still running by then counts as failure.
    if (!process.waitForFinished(20000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    // A crash or a nonzero exit code both count as failure, even when output was captured.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

void WriteFiles(const QString& root, const QStringList& serverPaths)
{
    // Failed writes are not reported here; each file's content is its own relative path in UTF-8.
    for (const QString& path : serverPaths)
        Write(root + u'/' + path, path.toUtf8());
}

void WriteVersionFile(const QString& root, const QString& updater, const QString& program,
                      const QString& help, const QString& skins)
{
    // Every line ends in CR LF, the last one included: "1", "2", "3", "4" give
    // "1\r\n2\r\n3\r\n4\r\n".
    Write(root + QStringLiteral("/Update/GUpdate.txt"),
          (updater + QStringLiteral("\r\n") + program + QStringLiteral("\r\n") + help +
           QStringLiteral("\r\n") + skins + QStringLiteral("\r\n"))
              .toLatin1());
}

QString MakeSigningKey(const QString& folder, QString& publicKeyBase64)
{
    const QString key = folder + QStringLiteral("/update-key.pem");
    QByteArray der;
    // The private key is written to a file, then its public half is read back as DER from standard
    // output.
    if (!RunOpenssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                     QStringLiteral("ed25519"), QStringLiteral("-out"), key}) ||
        !RunOpenssl({QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout"),
                     QStringLiteral("-outform"), QStringLiteral("DER")},
                    &der))
        return {};
    // publicKeyBase64 is set only when both runs succeeded; on failure it keeps its old value.
    publicKeyBase64 = QString::fromLatin1(der.toBase64());
    return key;
}

bool SignTree(const QString& root, const QString& privateKeyPem)
{
    QStringList lines;
    QDirIterator it(root + QStringLiteral("/Update"), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // The list and the signature are skipped so a second signing does not hash the previous
        // pair.
        if (relative == QLatin1String("Update/GUpdate.lst") ||
            relative == QLatin1String("Update/GUpdate.sig"))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // Each line is the hex SHA-256, two spaces and the path relative to root, such as
        // "Update/GUpdate.txt".
        lines << QString::fromLatin1(
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()) +
                     QStringLiteral("  ") + relative;
    }
    // Lines start with the hash, so the sort orders them by hash, not by path; the list ends with
    // a newline.
    lines.sort();
    const QString list = root + QStringLiteral("/Update/GUpdate.lst");
    if (!Write(list, (lines.join(u'\n') + u'\n').toUtf8()))
        return false;
    // With -rawin the list file itself is signed as Ed25519 requires, not a digest of it.
    return RunOpenssl({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                       QStringLiteral("-inkey"), privateKeyPem, QStringLiteral("-in"), list,
                       QStringLiteral("-out"), root + QStringLiteral("/Update/GUpdate.sig")});
}

QHash<QString, QByteArray> FolderHashes(const QString& folder)
{
    QHash<QString, QByteArray> hashes;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be read is recorded as "unreadable" instead of being left out, so it
        // still shows in a comparison.
        hashes.insert(QDir(folder).relativeFilePath(path),
                      file.open(QIODevice::ReadOnly)
                          ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                          : QByteArray("unreadable"));
    }
    // Folders count too: a run must not leave new ones behind.
    QDirIterator dirs(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (dirs.hasNext())
        hashes.insert(QDir(folder).relativeFilePath(dirs.next()) + u'/', QByteArray("folder"));
    return hashes;
}

} // namespace updatetree
