/*
 * Forwards session actions to logind's Manager or Session object on a D-Bus connection, and
 * ExitWindowsAs turns numeric modes into these actions through the replaceable control. Each
 * request is a blocking call limited by TimeoutMs. Success means only that logind sent a normal
 * reply rather than an error or nothing in time.
 */
#include "platform/SessionControl.h"

#include "platform/Replaceable.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <unistd.h>

namespace {

const QString Service = QStringLiteral("org.freedesktop.login1");
const QString ManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString SessionInterface = QStringLiteral("org.freedesktop.login1.Session");

TReplaceable<ISessionControl, TLogindSessionControl> Instance;

bool Succeeded(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

TLogindSessionControl::TLogindSessionControl(QString busConnectionName, int timeoutMs)
    : BusName(std::move(busConnectionName)), TimeoutMs(timeoutMs)
{
}

bool TLogindSessionControl::Perform(SessionAction action, bool force)
{
    // A non-empty name refers to a connection opened earlier under that name. When none exists it
    // is not connected and the request fails at once.
    QDBusConnection bus =
        BusName.isEmpty() ? QDBusConnection::systemBus() : QDBusConnection(BusName);
    if (!bus.isConnected())
        return false;
    // Ask the bus first: a missing logind answers at once instead of being started or awaited.
    if (bus.interface() == nullptr || !bus.interface()->isServiceRegistered(Service).value())
        return false;

    // logind asks no application whether it may end, so there is nothing to force; a forced
    // request is simply not interactive, like every request of this program.
    Q_UNUSED(force);
    // Sent as the single boolean argument of Reboot, PowerOff, Hibernate and Suspend, so logind is
    // asked not to prompt for authorization.
    const QVariant interactive = false;
    QString method;
    switch (action) {
    case SessionAction::Reboot:
        method = QStringLiteral("Reboot");
        break;
    case SessionAction::PowerOff:
        method = QStringLiteral("PowerOff");
        break;
    case SessionAction::Hibernate:
        method = QStringLiteral("Hibernate");
        break;
    case SessionAction::Suspend:
        method = QStringLiteral("Suspend");
        break;
    case SessionAction::LogOff: {
        // The session of this process: XDG_SESSION_ID when the login set it, else logind's own
        // answer for our process.
        const QString id = qEnvironmentVariable("XDG_SESSION_ID");
        // With XDG_SESSION_ID set, the Manager ends the session by its id in one call. Otherwise
        // two calls follow, each with its own timeout, so log off can block for twice TimeoutMs.
        if (!id.isEmpty()) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                Service, ManagerPath, ManagerInterface, QStringLiteral("TerminateSession"));
            call << id;
            return Succeeded(bus.call(call, QDBus::Block, TimeoutMs));
        }
        QDBusMessage lookup = QDBusMessage::createMethodCall(Service, ManagerPath, ManagerInterface,
                                                             QStringLiteral("GetSessionByPID"));
        lookup << quint32(::getpid());
        const QDBusMessage found = bus.call(lookup, QDBus::Block, TimeoutMs);
        if (!Succeeded(found) || found.arguments().isEmpty())
            return false;
        // GetSessionByPID answers with the session's object path, and Terminate is then called on
        // that Session object itself.
        const QString path = found.arguments().at(0).value<QDBusObjectPath>().path();
        if (path.isEmpty())
            return false;
        const QDBusMessage call = QDBusMessage::createMethodCall(Service, path, SessionInterface,
                                                                 QStringLiteral("Terminate"));
        return Succeeded(bus.call(call, QDBus::Block, TimeoutMs));
    }
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, ManagerPath, ManagerInterface, method);
    call << interactive;
    return Succeeded(bus.call(call, QDBus::Block, TimeoutMs));
}

ISessionControl& SessionControl()
{
    return Instance.Get();
}

void SetSessionControl(ISessionControl* control)
{
    Instance.Set(control);
}

bool ExitWindowsAs(int mode, bool force)
{
    switch (mode) {
    // Mode 0 asks for nothing and reports success, so callers need no special case for it.
    case 0:
        return true;
    case 1:
        return SessionControl().Perform(SessionAction::Reboot, force);
    case 2:
        return SessionControl().Perform(SessionAction::LogOff, force);
    case 3:
        return SessionControl().Perform(SessionAction::PowerOff, force);
    case 4:
        return SessionControl().Perform(SessionAction::Hibernate, force);
    case 5:
        return SessionControl().Perform(SessionAction::Suspend, force);
    default:
        return false;
    }
}
