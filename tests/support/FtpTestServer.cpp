/*
 * Runs a Python FTP server script as a child process over a temporary folder and deals with it
 * only through files there. The folder holds the served tree under root, faults.json with the
 * faults to play, and commands.log and watch.log with what the server recorded. The constructor
 * learns the port from the child's first output line, and the destructor kills the child. Tests
 * write files, set faults, run the program, then read Commands, LoginCount or WatchShots.
 * FirstBrokenShot and FirstShotWithoutWholeCopy judge whether a watched file was ever seen broken.
 */
#include "tests/support/FtpTestServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// An empty list gives an empty JSON array.
QJsonArray Names(const QStringList& names)
{
    QJsonArray array;
    for (const QString& name : names)
        array.append(name);
    return array;
}

} // namespace

TFtpTestServer::TFtpTestServer()
{
    // Without a temporary folder, no child starts and no port is read.
    if (!Folder.isValid())
        return;
    QDir().mkpath(Root());
    // The default faults are written first, so the control file exists before the server's first
    // command.
    SetFaults({});
    // The script path comes from a build-time macro, and four accounts each get their own
    // permission string. The fourth goes through --user-hex, so its Latin-1 name and password
    // reach the script as hex digits whatever the command line's encoding.
    const QStringList arguments{
        QStringLiteral(MV_FTP_TEST_SERVER_SCRIPT),
        QStringLiteral("--root"),
        Root(),
        QStringLiteral("--control"),
        Folder.filePath(QStringLiteral("faults.json")),
        QStringLiteral("--log"),
        Folder.filePath(QStringLiteral("commands.log")),
        QStringLiteral("--watch-log"),
        Folder.filePath(QStringLiteral("watch.log")),
        QStringLiteral("--user"),
        QStringLiteral("%1:%2:elr").arg(QLatin1String(ReaderUser), QLatin1String(ReaderPassword)),
        QStringLiteral("--user"),
        QStringLiteral("%1:%2:elradfmwMT")
            .arg(QLatin1String(WriterUser), QLatin1String(WriterPassword)),
        QStringLiteral("--user"),
        QStringLiteral("%1:%2:elradmwMT")
            .arg(QLatin1String(NoRenameUser), QLatin1String(NoRenamePassword)),
        QStringLiteral("--user-hex"),
        QString::fromLatin1(
            (QByteArray(Latin1User) + ':' + Latin1Password + ":elradfmwMT").toHex()),
    };
    // The child's stderr goes to the test's stderr, and stdout stays readable for the port line.
    Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!Process.waitForStarted(10000))
        return;
    QByteArray output;
    QDeadlineTimer deadline(15000);
    // Reads until a newline or until the one 15 s deadline runs out; remainingTime keeps every
    // wait inside it.
    while (!deadline.hasExpired() && !output.contains('\n')) {
        if (!Process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
        output += Process.readAllStandardOutput();
    }
    // Only the first line counts: "PORT 40123\n" becomes "PORT 40123", and mid(5) gives 40123. Any
    // other line leaves PortNumber untouched.
    const QByteArray line = output.left(output.indexOf('\n')).trimmed();
    if (line.startsWith("PORT "))
        PortNumber = static_cast<quint16>(line.mid(5).toUInt());
}

TFtpTestServer::~TFtpTestServer()
{
    // Kills the child and waits up to 5 s for it to go.
    if (Process.state() != QProcess::NotRunning) {
        Process.kill();
        Process.waitForFinished(5000);
    }
}

QString TFtpTestServer::Root() const
{
    return Folder.filePath(QStringLiteral("root"));
}

void TFtpTestServer::WriteFile(const QString& relativePath, const QByteArray& bytes) const
{
    // Missing folders are made first, and Truncate replaces an existing file. When the open fails,
    // nothing is written and no error is given.
    const QString path = Root() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray TFtpTestServer::ReadFile(const QString& relativePath) const
{
    QFile file(Root() + u'/' + relativePath);
    // A missing or unreadable file reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TFtpTestServer::SetFaults(const TFaults& faults)
{
    // The keys are the names the script reads, one per TFaults field.
    QJsonObject object;
    object[QStringLiteral("refuse_login")] = faults.RefuseLogin;
    object[QStringLiteral("missing")] = Names(faults.Missing);
    object[QStringLiteral("size_refused")] = faults.SizeRefused;
    object[QStringLiteral("cut")] = Names(faults.Cut);
    object[QStringLiteral("short")] = Names(faults.Short);
    object[QStringLiteral("stall")] = Names(faults.Stall);
    object[QStringLiteral("stall_seconds")] = faults.StallSeconds;
    object[QStringLiteral("announce_size")] = faults.AnnounceSize;
    object[QStringLiteral("stor552")] = faults.Stor552;
    object[QStringLiteral("stor_existing_refused")] = faults.StorOntoExistingRefused;
    object[QStringLiteral("stor_cut")] = faults.StorCut;
    object[QStringLiteral("stor_cut_names")] = Names(faults.StorCutNames);
    object[QStringLiteral("rnto_existing_refused")] = faults.RenameOntoExistingRefused;
    object[QStringLiteral("rename_refused")] = faults.RenameRefused;
    object[QStringLiteral("rename_refused_from")] = Names(faults.RenameRefusedFrom);
    object[QStringLiteral("ascii_as_sent")] = faults.AsciiAsSent;
    object[QStringLiteral("login_folder")] = faults.LoginFolder;
    object[QStringLiteral("watch")] = faults.Watch;
    object[QStringLiteral("quota_bytes")] = static_cast<double>(faults.QuotaBytes);
    object[QStringLiteral("canned_list")] = faults.CannedList;
    // The server reads the file before every command: it must never see half of it.
    QSaveFile file(Folder.filePath(QStringLiteral("faults.json")));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
        // commit replaces the old file only after every byte is written. A failed open leaves the
        // previous faults in force.
        file.commit();
    }
}

QStringList TFtpTestServer::Commands() const
{
    QFile file(Folder.filePath(QStringLiteral("commands.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One entry per logged line, with empty lines dropped.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TFtpTestServer::ClearCommands()
{
    // Removing both logs makes Commands, LoginCount and WatchShots empty until the server records
    // again.
    QFile::remove(Folder.filePath(QStringLiteral("commands.log")));
    QFile::remove(Folder.filePath(QStringLiteral("watch.log")));
}

QList<TFtpTestServer::TWatchShot> TFtpTestServer::WatchShots() const
{
    QFile file(Folder.filePath(QStringLiteral("watch.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TWatchShot> shots;
    // Each line holds one JSON object, and lines that do not parse to a non-empty object are
    // skipped, such as the piece after the last newline. The file's bytes and each Beside copy are
    // hex-decoded.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.isEmpty())
            continue;
        TWatchShot shot;
        shot.Command = object.value(QStringLiteral("cmd")).toString();
        shot.Exists = object.value(QStringLiteral("exists")).toBool();
        shot.Bytes = QByteArray::fromHex(object.value(QStringLiteral("hex")).toString().toLatin1());
        for (const QJsonValue& name : object.value(QStringLiteral("names")).toArray())
            shot.Names << name.toString();
        const QJsonObject beside = object.value(QStringLiteral("beside")).toObject();
        for (auto it = beside.begin(); it != beside.end(); ++it)
            shot.Beside.insert(it.key(), QByteArray::fromHex(it.value().toString().toLatin1()));
        shots << shot;
    }
    return shots;
}

int TFtpTestServer::LoginCount() const
{
    int count = 0;
    // Counts logged USER lines, one for each login attempt the server recorded.
    for (const QString& command : Commands())
        if (command.startsWith(QLatin1String("USER ")))
            ++count;
    return count;
}

// Walks the shots in order. A present file must satisfy whole, and an absent one passes only as a
// rename pair: an RNFR shot right after an RNTO shot with at least two names, then the RNTO right
// after that. For example, "RNTO a" present and whole, then "RNFR b" absent, then "RNTO b" absent
// all pass, but a fourth absent shot fails. It gives the first failing command with its reason,
// "no shots" when there are none, and empty when all pass.
QString TFtpTestServer::FirstBrokenShot(const std::function<bool(const QByteArray&)>& whole) const
{
    const QList<TWatchShot> shots = WatchShots();
    if (shots.isEmpty())
        return QStringLiteral("no shots");
    bool movedIn = false; // the absent shot before was the RNFR of the new copy
    for (qsizetype i = 0; i < shots.size(); ++i) {
        const TWatchShot& shot = shots[i];
        if (shot.Exists) {
            if (!whole(shot.Bytes))
                return shot.Command + QStringLiteral(": not whole");
            movedIn = false;
            continue;
        }
        // The first shot has no predecessor, so an absent first shot always fails.
        const QString& before = i > 0 ? shots[i - 1].Command : QString();
        const bool rnfr = before.startsWith(QLatin1String("RNTO ")) &&
                          shot.Command.startsWith(QLatin1String("RNFR ")) && shot.Names.size() >= 2;
        const bool rnto = movedIn && shot.Command.startsWith(QLatin1String("RNTO "));
        if (!rnfr && !rnto)
            return shot.Command + QStringLiteral(": absent");
        movedIn = rnfr;
    }
    return QString();
}

QString
TFtpTestServer::FirstShotWithoutWholeCopy(const std::function<bool(const QByteArray&)>& whole) const
{
    // A shot passes when the watched file itself is whole or any copy in Beside is whole. So an
    // absent file with a whole copy beside it still passes.
    const QList<TWatchShot> shots = WatchShots();
    if (shots.isEmpty())
        return QStringLiteral("no shots");
    for (const TWatchShot& shot : shots) {
        bool found = shot.Exists && whole(shot.Bytes);
        for (const QByteArray& bytes : shot.Beside)
            found = found || whole(bytes);
        if (!found)
            return shot.Command + QStringLiteral(": no whole copy");
    }
    return QString();
}
