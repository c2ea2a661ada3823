#pragma once
// Tells whether a routine lets the event loop run: work posted before it (as a timer's tick, a
// click or a worker's hand-over would be) runs inside it only if it does.
#include <QCoreApplication>
#include <QMetaObject>

#include <functional>

// True when work posted before the call ran while the call ran. The posted work runs before
// this returns either way.
inline bool TurnsTheEventLoop(const std::function<void()>& call)
{
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
    call();
    const bool during = ran;
    QCoreApplication::processEvents();
    return during;
}
