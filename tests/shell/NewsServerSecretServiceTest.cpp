// The news-server passwords against a real Secret Service: gnome-keyring, unlocked, on a D-Bus
// session bus of the test's own. With the daemon the list cell is a reference and the password
// lives in the keyring (read back by a later process, gone after Forget); on a bus where no
// Secret Service answers (and none can be started), the cell is the scrambled form. The store
// runs in secret_peer, since a process keeps the first session bus it meets.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <optional>
#include <string>

namespace {

const QString Peer = QStringLiteral(MV_BUILD_DIR "/tests/support/secret_peer");
const QString KeyringDaemon = QStringLiteral("/usr/bin/gnome-keyring-daemon");

void End(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

// A session bus without service activation, so that only what the test starts answers.
class TPrivateSession
{
public:
    ~TPrivateSession()
    {
        End(Keyring);
        End(Bus);
    }

    bool Start(bool withKeyring, std::string& error)
    {
        if (!Dir.isValid())
            return Fail(error, "no temporary folder");
        for (const char* sub : {"home", "config", "data", "run"})
            QDir().mkpath(Dir.filePath(QString::fromLatin1(sub)));
        QFile::setPermissions(Dir.filePath(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                                       QFileDevice::WriteOwner |
                                                                       QFileDevice::ExeOwner);
        QFile conf(Dir.filePath(QStringLiteral("bus.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return Fail(error, "cannot write the bus configuration");
        conf.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir=" +
                   Dir.path().toUtf8() +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>\n");
        conf.close();
        Bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + conf.fileName(), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
        if (!Bus.waitForStarted(5000))
            return Fail(error, "dbus-daemon did not start");
        QElapsedTimer clock;
        clock.start();
        while (!Bus.canReadLine() && clock.elapsed() < 10000)
            Bus.waitForReadyRead(200);
        Address = QString::fromUtf8(Bus.readLine()).trimmed();
        if (Address.isEmpty())
            return Fail(error, "dbus-daemon gave no address");
        Env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_KEYRING_CONTROL",
                                 "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION"})
            Env.remove(QString::fromLatin1(name));
        Env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), Address);
        Env.insert(QStringLiteral("HOME"), Dir.filePath(QStringLiteral("home")));
        Env.insert(QStringLiteral("XDG_CONFIG_HOME"), Dir.filePath(QStringLiteral("config")));
        Env.insert(QStringLiteral("XDG_DATA_HOME"), Dir.filePath(QStringLiteral("data")));
        Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Dir.filePath(QStringLiteral("run")));
        if (!withKeyring)
            return true;

        // --unlock reads the login keyring's password from standard input and creates that
        // keyring unlocked; it becomes the default collection.
        Keyring.setProcessEnvironment(Env);
        Keyring.setProcessChannelMode(QProcess::MergedChannels);
        Keyring.start(KeyringDaemon, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                      QStringLiteral("--components=secrets")});
        if (!Keyring.waitForStarted(5000))
            return Fail(error, "gnome-keyring-daemon did not start");
        // Written out before the channel closes: no event loop runs here to do it later.
        Keyring.write("keyring-pw");
        Keyring.waitForBytesWritten(5000);
        Keyring.closeWriteChannel();
        bool owned = false;
        clock.restart();
        while (!owned && clock.elapsed() < 15000 && Keyring.state() == QProcess::Running) {
            QProcess ask;
            ask.start(QStringLiteral("dbus-send"),
                      {QStringLiteral("--bus=") + Address, QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/"),
                       QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                       QStringLiteral("string:org.freedesktop.secrets")});
            owned = ask.waitForFinished(5000) && ask.readAll().contains("boolean true");
            if (!owned)
                QThread::msleep(50);
        }
        if (!owned)
            return Fail(error, "gnome-keyring took no Secret Service name: " +
                                   Keyring.readAll().toStdString());
        return true;
    }

    // Runs secret_peer on this session; its output, or nullopt when it failed.
    std::optional<QString> Run(const QString& command, const QString& argument)
    {
        QProcess p;
        p.setProcessEnvironment(Env);
        p.start(Peer, {command, argument});
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished(2000);
            return std::nullopt;
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private:
    static bool Fail(std::string& error, const std::string& what)
    {
        error = what;
        return false;
    }

    QTemporaryDir Dir{QDir::tempPath() + QStringLiteral("/mv-secrets-XXXXXX")};
    QProcess Bus;
    QProcess Keyring;
    QString Address;
    QProcessEnvironment Env;
};

TEST(NewsServerSecretService, KeyringHoldsThePasswordOtherwiseTheCellIsScrambled)
{
    ASSERT_TRUE(QFile::exists(KeyringDaemon)) << "gnome-keyring is not installed";
    ASSERT_TRUE(QFile::exists(Peer));
    struct TCase {
        const char* Name;
        bool Keyring;
        const char* Mark;
    };
    const TCase cases[] = {
        {"gnome-keyring answers", true, "mv-secret:"},
        {"no Secret Service on the bus", false, "mv-scrambled:"},
    };
    const QString password = QStringLiteral("Geheimnis äöü €;\"x");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPrivateSession session;
        std::string error;
        ASSERT_TRUE(session.Start(c.Keyring, error)) << error;

        const std::optional<QString> cell = session.Run(QStringLiteral("protect"), password);
        ASSERT_TRUE(cell.has_value());
        EXPECT_TRUE(cell->startsWith(QLatin1String(c.Mark))) << cell->toStdString();
        EXPECT_FALSE(cell->contains(QStringLiteral("Geheimnis")));
        // Read back by a later process: the keyring kept it, or the cell itself holds it.
        EXPECT_EQ(session.Run(QStringLiteral("unprotect"), *cell), password);

        ASSERT_TRUE(session.Run(QStringLiteral("forget"), *cell).has_value());
        // Forgotten, a reference leads nowhere; a scrambled cell has nothing outside to forget.
        EXPECT_EQ(session.Run(QStringLiteral("unprotect"), *cell),
                  c.Keyring ? QString() : password);
    }
}

} // namespace
