#pragma once
// Standby and resume through logind: a "delay" sleep inhibitor gives the program time to stop its
// downloads before the computer sleeps; PrepareForSleep(true) announces the sleep, (false) the
// wake-up. Without a system bus or logind nothing happens (no standby handling, no waiting).
#include "shell/IPowerMonitor.h"

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

class TLogindPowerMonitor : public QObject, public IPowerMonitor
{
    Q_OBJECT
public:
    // The D-Bus connection to use by name; empty: the system bus.
    explicit TLogindPowerMonitor(QString busConnectionName = QString(), int timeoutMs = 1000);
    void Start(std::function<void()> suspending, std::function<void()> resumed) override;
    bool HoldsInhibitor() const { return Inhibitor.isValid(); }

private Q_SLOTS:
    void PrepareForSleep(bool start);

private:
    void TakeInhibitor();

    QString BusName;
    int TimeoutMs;
    std::function<void()> Suspending;
    std::function<void()> Resumed;
    QDBusUnixFileDescriptor Inhibitor;
};
