// Standby through logind: the monitor takes a delay inhibitor, runs the standby work when logind
// announces the sleep, lets go of the inhibitor only afterwards, and takes a new one after waking.
#include "shell/LogindPowerMonitor.h"
#include "tests/support/PumpUntil.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

namespace {

// Stands in for logind: every Inhibit hands out the read end of a fresh pipe and keeps the write
// end, so the test can see whether the client still holds the inhibitor.
class FakeLogindSleep : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    std::atomic<int> InhibitCalls{0};
    std::atomic<int> LastWriteEnd{-1};
    QString LastWhat;
    QString LastMode;

    ~FakeLogindSleep() override
    {
        if (LastWriteEnd >= 0)
            ::close(LastWriteEnd);
    }

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode)
    {
        Q_UNUSED(who);
        Q_UNUSED(why);
        LastWhat = what;
        LastMode = mode;
        int fds[2];
        if (::pipe(fds) != 0)
            return {};
        QDBusUnixFileDescriptor handed(fds[0]); // keeps a copy of its own
        ::close(fds[0]);
        if (LastWriteEnd >= 0)
            ::close(LastWriteEnd);
        LastWriteEnd = fds[1];
        ++InhibitCalls;
        return handed;
    }

Q_SIGNALS:
    void PrepareForSleep(bool start);
};

// True while some process still holds the read end of the pipe.
bool ReadEndHeld(int writeEnd)
{
    pollfd p{writeEnd, POLLOUT, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLERR) == 0;
}

} // namespace

TEST(LogindPowerMonitor, HoldsTheInhibitorUntilTheStandbyWorkIsDone)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        GTEST_SKIP() << "no dbus-daemon for a private bus";
    QTemporaryDir folder;
    QProcess bus;
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1"),
                       QStringLiteral("--address=unix:dir=") + folder.path()});
    ASSERT_TRUE(bus.waitForStarted(5000));
    for (int i = 0; i < 50 && !bus.canReadLine(); ++i)
        bus.waitForReadyRead(100);
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());

    // logind is served from a thread of its own, so the monitor's blocking Inhibit is answered.
    QThread serviceThread;
    serviceThread.start();
    QObject context;
    context.moveToThread(&serviceThread);
    FakeLogindSleep* logind = nullptr;
    bool served = false;
    QMetaObject::invokeMethod(
        &context,
        [&] {
            QDBusConnection c = QDBusConnection::connectToBus(address, QStringLiteral("mv-sleep"));
            logind = new FakeLogindSleep;
            served = c.isConnected() &&
                     c.registerService(QStringLiteral("org.freedesktop.login1")) &&
                     c.registerObject(QStringLiteral("/org/freedesktop/login1"), logind,
                                      QDBusConnection::ExportAllSlots |
                                          QDBusConnection::ExportAllSignals);
        },
        Qt::BlockingQueuedConnection);
    ASSERT_TRUE(served);

    ASSERT_TRUE(QDBusConnection::connectToBus(address, QStringLiteral("mv-client")).isConnected());
    int suspends = 0;
    int resumes = 0;
    bool heldDuringStandbyWork = false;
    {
        TLogindPowerMonitor monitor(QStringLiteral("mv-client"));
        monitor.Start(
            [&] {
                ++suspends;
                heldDuringStandbyWork = ReadEndHeld(logind->LastWriteEnd);
            },
            [&] { ++resumes; });
        EXPECT_EQ(logind->InhibitCalls.load(), 1);
        EXPECT_EQ(logind->LastWhat, "sleep");
        EXPECT_EQ(logind->LastMode, "delay");
        ASSERT_TRUE(monitor.HoldsInhibitor());
        EXPECT_TRUE(ReadEndHeld(logind->LastWriteEnd));

        QMetaObject::invokeMethod(logind, [&] { Q_EMIT logind->PrepareForSleep(true); });
        ASSERT_TRUE(PumpUntil([&] { return suspends == 1; }, 5000));
        EXPECT_TRUE(heldDuringStandbyWork);
        EXPECT_FALSE(monitor.HoldsInhibitor());
        EXPECT_FALSE(ReadEndHeld(logind->LastWriteEnd)); // the system may sleep now

        QMetaObject::invokeMethod(logind, [&] { Q_EMIT logind->PrepareForSleep(false); });
        ASSERT_TRUE(PumpUntil([&] { return resumes == 1; }, 5000));
        EXPECT_EQ(logind->InhibitCalls.load(), 2);
        EXPECT_TRUE(monitor.HoldsInhibitor());
    }

    QMetaObject::invokeMethod(
        &context,
        [&] {
            QDBusConnection::disconnectFromBus(QStringLiteral("mv-sleep"));
            delete logind;
        },
        Qt::BlockingQueuedConnection);
    serviceThread.quit();
    serviceThread.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("mv-client"));
    bus.kill();
    bus.waitForFinished(5000);
}

TEST(LogindPowerMonitor, WithoutABusNothingHappens)
{
    TLogindPowerMonitor monitor(QStringLiteral("mv-no-such-connection"));
    bool called = false;
    monitor.Start([&] { called = true; }, [&] { called = true; });
    EXPECT_FALSE(monitor.HoldsInhibitor());
    EXPECT_FALSE(called);
}

#include "LogindPowerMonitorTest.moc"
