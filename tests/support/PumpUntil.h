#pragma once
// The bounded wait of the tests: the engine's threads and the program's timers report through
// the event loop, so it runs while the test waits.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

// Runs the event loop until done() holds or maxMs have passed; true when it holds.
inline bool PumpUntil(const std::function<bool()>& done, int maxMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > maxMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    // What a thread posted just before the condition turned true is delivered, too.
    QCoreApplication::processEvents();
    return true;
}

// Lets the event loop run a few rounds, so that what the last step posted (and what that
// posted in turn) is delivered.
inline void PumpEvents(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}
