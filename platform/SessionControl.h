#pragma once
// Shutting the computer down, restarting it, sleeping it and ending the user's session. On Linux
// this is logind's job (org.freedesktop.login1 on the system bus); tests put a fake in its place
// so that they never touch the machine.
#include <QString>

#include <memory>

enum class SessionAction { Reboot, LogOff, PowerOff, Hibernate, Suspend };

class ISessionControl
{
public:
    virtual ~ISessionControl() = default;
    // Asks for the action; true when it was accepted.
    virtual bool Perform(SessionAction action, bool force) = 0;
};

// The system's logind over D-Bus. Without a system bus, or without logind on it, every request
// fails at once instead of waiting.
class TLogindSessionControl : public ISessionControl
{
public:
    // The bus name of the connection to use; empty: the system bus.
    explicit TLogindSessionControl(QString busConnectionName = QString(), int timeoutMs = 5000);
    bool Perform(SessionAction action, bool force) override;

private:
    QString BusName;
    int TimeoutMs;
};

// The control that ExitWindowsAs uses: logind unless a test (or the demo) set another one.
ISessionControl& SessionControl();
// Puts a control in place (nullptr: logind again); the caller keeps ownership.
void SetSessionControl(ISessionControl* control);

// Mode 0 nothing (true), 1 reboot, 2 log off, 3 shut down, 4 hibernate, 5 standby; any other mode
// does nothing and gives false. The download run asks for 3 with force when the user wanted the
// computer off after the download.
bool ExitWindowsAs(int mode, bool force);
