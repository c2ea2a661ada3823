#pragma once
// Opening a file or folder with the desktop's program for it, as the shell's "open" and
// "explore" did: through xdg-open, with the path as its one argument, never a shell string.
// The desktop's answer comes later, so a failure is reported through a callback: at once when
// the path is missing or no opener is installed, or when xdg-open ends with an error (no
// program for the type, a program that could not start).
#include <QString>

#include <functional>

class QObject;

enum class TOpenFailure {
    Missing,      // the file or folder is not there
    NoOpener,     // no xdg-open on this machine
    OpenerFailed, // xdg-open could not open it
};

// Returns at once; nothing happens without a context. failed runs on the caller's thread,
// through context's event loop, and not at all once context is gone. A program that xdg-open starts
// and waits for stays running when this program ends.
void OpenWithDesktop(const QString& path, QObject* context,
                     std::function<void(TOpenFailure)> failed);
