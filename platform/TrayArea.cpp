#include "platform/TrayArea.h"

void RefreshTrayArea()
{
    // Nothing to do here: a tray icon on Linux belongs to its process's connection to the
    // desktop's status-notifier host (or the X11 system tray), and the desktop removes it as soon
    // as that process ends. No icon of an ended program is left behind to be swept away.
}
