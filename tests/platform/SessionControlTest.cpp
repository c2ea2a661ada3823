/*
 * Tests how ExitWindowsAs maps its mode numbers onto session actions, using TFakeSessionControl,
 * and how TLogindSessionControl sends those actions to logind over D-Bus. For the bus tests,
 * PrivateBus starts a dbus-daemon of its own with its socket in a temporary folder and reads the
 * address the daemon prints. It then serves FakeLogind under the logind name and path from a
 * separate thread. Client connections named "mv-client" on the main thread make blocking calls
 * that this thread answers. FakeLogind writes each call down as text, so the test can compare the
 * whole sequence afterwards. The bus tests are skipped when no dbus-daemon can be found.
 */
#include "platform/SessionControl.h"
#include "tests/support/FakeSessionControl.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands in for logind on a private bus; records what it was asked.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // Calls is written on the service thread and read by the test on the main thread, so both
    // sides hold Guard.
    QMutex Guard;
    QStringList Calls;

public slots:
    // The bool reaches arg as a number, so the record reads "0" or "1".
    void PowerOff(bool interactive) { Record(QStringLiteral("PowerOff %1").arg(interactive)); }
    void Reboot(bool interactive) { Record(QStringLiteral("Reboot %1").arg(interactive)); }
    void Suspend(bool interactive) { Record(QStringLiteral("Suspend %1").arg(interactive)); }
    void Hibernate(bool interactive) { Record(QStringLiteral("Hibernate %1").arg(interactive)); }
    void TerminateSession(const QString& id) { Record(QStringLiteral("TerminateSession ") + id); }

private:
    void Record(const QString& call)
    {
        QMutexLocker lock(&Guard);
        Calls << call;
    }
};

// A private message bus with the fake logind served from a thread of its own, so that the
// blocking calls of the main thread get their answers.
class PrivateBus
{
public:
    QProcess Daemon;
    QString Address;
    QThread ServiceThread;
    QObject* Context = nullptr;
    FakeLogind* Service = nullptr;

    // Returns false when dbus-daemon is missing, will not start or prints no address; the tests
    // then skip.
    bool Start()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return false;
        // --nofork keeps the daemon as this child process, so the destructor can kill it.
        // --print-address=1 writes the bus address to standard output.
        Daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                              QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1"),
                              QStringLiteral("--address=unix:dir=") + Folder.path()});
        if (!Daemon.waitForStarted(5000))
            return false;
        // Polls up to 50 times for 100 ms, about five seconds in all, for the address line.
        for (int i = 0; i < 50 && !Daemon.canReadLine(); ++i)
            Daemon.waitForReadyRead(100);
        Address = QString::fromUtf8(Daemon.readLine()).trimmed();
        if (Address.isEmpty())
            return false;
        // The thread must already be running before the blocking invoke below; otherwise nothing
        // would run the queued call and the main thread would wait forever.
        ServiceThread.start();
        Context = new QObject;
        Context->moveToThread(&ServiceThread);
        bool ok = false;
        // The lambda runs on the service thread, so the "mv-logind" connection and FakeLogind
        // belong to that thread. The blocking invoke guarantees that ok and Service are set before
        // Start returns. ExportAllSlots publishes the public slots as bus methods.
        QMetaObject::invokeMethod(
            Context,
            [&] {
                QDBusConnection bus =
                    QDBusConnection::connectToBus(Address, QStringLiteral("mv-logind"));
                Service = new FakeLogind;
                ok = bus.isConnected() &&
                     bus.registerService(QStringLiteral("org.freedesktop.login1")) &&
                     bus.registerObject(QStringLiteral("/org/freedesktop/login1"), Service,
                                        QDBusConnection::ExportAllSlots);
            },
            Qt::BlockingQueuedConnection);
        return ok;
    }

    // Tears down in order: the service connection and the fake on their own thread, then the
    // thread itself, then the client connection, and last the daemon.
    ~PrivateBus()
    {
        if (Context != nullptr) {
            QMetaObject::invokeMethod(
                Context,
                [&] {
                    QDBusConnection::disconnectFromBus(QStringLiteral("mv-logind"));
                    delete Service;
                },
                Qt::BlockingQueuedConnection);
            // The blocking invoke has returned, so nothing is still queued for Context when it is
            // deleted here.
            delete Context; // its thread has no more work for it
        }
        ServiceThread.quit();
        ServiceThread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("mv-client"));
        Daemon.kill();
        Daemon.waitForFinished(5000);
    }

private:
    QTemporaryDir Folder;
};

} // namespace

TEST(ExitWindowsAs, ModesMapToSessionActions)
{
    TFakeSessionControl fake;
    SetSessionControl(&fake);
    // Mode 0 succeeds without asking for anything, while 6 and -1 are refused, also without a
    // request.
    EXPECT_TRUE(ExitWindowsAs(0, true));
    EXPECT_TRUE(fake.Requests.empty());
    EXPECT_FALSE(ExitWindowsAs(6, false));
    EXPECT_FALSE(ExitWindowsAs(-1, false));
    EXPECT_TRUE(fake.Requests.empty());

    // Modes 1 to 5 each give exactly one request with this action, and the interactive flag is
    // passed on unchanged.
    const std::pair<int, SessionAction> modes[] = {{1, SessionAction::Reboot},
                                                   {2, SessionAction::LogOff},
                                                   {3, SessionAction::PowerOff},
                                                   {4, SessionAction::Hibernate},
                                                   {5, SessionAction::Suspend}};
    for (const auto& [mode, action] : modes) {
        fake.Requests.clear();
        EXPECT_TRUE(ExitWindowsAs(mode, true));
        ASSERT_EQ(fake.Requests.size(), 1u);
        EXPECT_EQ(fake.Requests[0].first, action) << mode;
        EXPECT_TRUE(fake.Requests[0].second);
    }
    // A refusal from the session control becomes a false result.
    fake.Accept = false;
    EXPECT_FALSE(ExitWindowsAs(3, true));
    SetSessionControl(nullptr);
}

TEST(LogindSessionControl, FailsAtOnceWithoutABus)
{
    // No connection exists under this name, so Perform returns false for every action.
    TLogindSessionControl noBus(QStringLiteral("mv-no-such-connection"));
    EXPECT_FALSE(noBus.Perform(SessionAction::PowerOff, true));
    EXPECT_FALSE(noBus.Perform(SessionAction::LogOff, false));
}

TEST(LogindSessionControl, AsksLogindOverTheBus)
{
    PrivateBus bus;
    if (!bus.Start())
        GTEST_SKIP() << "no dbus-daemon for a private bus";
    QDBusConnection client =
        QDBusConnection::connectToBus(bus.Address, QStringLiteral("mv-client"));
    ASSERT_TRUE(client.isConnected());

    TLogindSessionControl logind(QStringLiteral("mv-client"));
    EXPECT_TRUE(logind.Perform(SessionAction::PowerOff, true));
    EXPECT_TRUE(logind.Perform(SessionAction::Reboot, false));
    EXPECT_TRUE(logind.Perform(SessionAction::Suspend, false));
    EXPECT_TRUE(logind.Perform(SessionAction::Hibernate, false));
    // LogOff is sent as TerminateSession with the id in XDG_SESSION_ID. The old value is restored
    // afterwards, and a null value means the variable was not set before.
    const QByteArray oldSession = qgetenv("XDG_SESSION_ID");
    qputenv("XDG_SESSION_ID", "c7");
    EXPECT_TRUE(logind.Perform(SessionAction::LogOff, true));
    if (oldSession.isNull())
        qunsetenv("XDG_SESSION_ID");
    else
        qputenv("XDG_SESSION_ID", oldSession);

    // The expected flags are all 0, even for PowerOff asked with true, so these calls reach logind
    // as non-interactive.
    QMutexLocker lock(&bus.Service->Guard);
    EXPECT_EQ(bus.Service->Calls, QStringList({"PowerOff 0", "Reboot 0", "Suspend 0", "Hibernate 0",
                                               "TerminateSession c7"}));
}

TEST(LogindSessionControl, ABusWithoutLogindRefuses)
{
    PrivateBus bus;
    if (!bus.Start())
        GTEST_SKIP() << "no dbus-daemon for a private bus";
    // The connection belongs to the service thread, so unregistering runs there. The object stays
    // exported, but without the logind name the call has no receiver and Perform returns false.
    QMetaObject::invokeMethod(
        bus.Context,
        [&] {
            QDBusConnection(QStringLiteral("mv-logind"))
                .unregisterService(QStringLiteral("org.freedesktop.login1"));
        },
        Qt::BlockingQueuedConnection);
    QDBusConnection client =
        QDBusConnection::connectToBus(bus.Address, QStringLiteral("mv-client"));
    ASSERT_TRUE(client.isConnected());
    TLogindSessionControl logind(QStringLiteral("mv-client"));
    EXPECT_FALSE(logind.Perform(SessionAction::PowerOff, true));
}

#include "SessionControlTest.moc"
