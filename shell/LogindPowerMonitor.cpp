/*
 * Watches logind's PrepareForSleep signal and holds a sleep delay inhibitor as a file descriptor,
 * which is released when the descriptor is dropped. A sleep start runs Suspending and then
 * releases the inhibitor; a wake runs Resumed and takes a new one. Without a connected bus Start
 * stores the callbacks but subscribes to nothing, so neither is ever called.
 */
#include "shell/LogindPowerMonitor.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace {
const QString Service = QStringLiteral("org.freedesktop.login1");
const QString Path = QStringLiteral("/org/freedesktop/login1");
const QString Interface = QStringLiteral("org.freedesktop.login1.Manager");
} // namespace

TLogindPowerMonitor::TLogindPowerMonitor(QString busConnectionName, int timeoutMs)
    : BusName(std::move(busConnectionName)), TimeoutMs(timeoutMs)
{
}

void TLogindPowerMonitor::Start(std::function<void()> suspending, std::function<void()> resumed)
{
    Suspending = std::move(suspending);
    Resumed = std::move(resumed);
    QDBusConnection bus =
        BusName.isEmpty() ? QDBusConnection::systemBus() : QDBusConnection(BusName);
    if (!bus.isConnected())
        return;
    bus.connect(Service, Path, Interface, QStringLiteral("PrepareForSleep"), this,
                SLOT(PrepareForSleep(bool)));
    TakeInhibitor();
}

void TLogindPowerMonitor::TakeInhibitor()
{
    QDBusConnection bus =
        BusName.isEmpty() ? QDBusConnection::systemBus() : QDBusConnection(BusName);
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Morvantigrade")
         << QStringLiteral("Laufende Downloads werden vor dem Standby angehalten")
         << QStringLiteral("delay");
    // Blocks up to TimeoutMs; a failed or empty reply leaves Inhibitor unchanged, and without an
    // inhibitor sleep is not delayed.
    const QDBusMessage reply = bus.call(call, QDBus::Block, TimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        Inhibitor = reply.arguments().constFirst().value<QDBusUnixFileDescriptor>();
}

void TLogindPowerMonitor::PrepareForSleep(bool start)
{
    if (start) {
        // The downloads are stopped and awaited inside; only then may the system sleep.
        if (Suspending)
            Suspending();
        // Dropping the descriptor releases the delay so that logind can go on to sleep.
        Inhibitor = QDBusUnixFileDescriptor();
    } else {
        if (Resumed)
            Resumed();
        TakeInhibitor();
    }
}
