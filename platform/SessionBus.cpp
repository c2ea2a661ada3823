#include "platform/SessionBus.h"

#include <QByteArray>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A value in a D-Bus address: bytes other than these are written as %XX.
QByteArray AddressValue(const QByteArray& value)
{
    QByteArray out;
    for (const char c : value) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || c == '-' || c == '_' || c == '/' || c == '.' ||
                           c == '\\' || c == '*';
        if (plain)
            out += c;
        else
            out += '%' + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
    }
    return out;
}

} // namespace

bool KeepToExistingSessionBus()
{
    // The process environment itself, before Qt exists: QtDBus, libdbus and GDBus all read it.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = "/run/user/" + QByteArray::number(uint(getuid()));
    const QByteArray socket = runtime + "/bus";
    struct stat info {
    };
    if (stat(socket.constData(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == getuid())
        return true;
    // The place the user's bus would listen at: connecting finds nothing there, and a set
    // address is never autolaunched.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + AddressValue(socket)).constData(), 1);
    return false;
}
