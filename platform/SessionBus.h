#pragma once
// The desktop's D-Bus session bus, where the Secret Service, the tray's status notifier and the
// accessibility bus are found. Without one, D-Bus libraries start a bus of their own
// ("autolaunch": dbus-launch with a dbus-daemon tied to the X display) that outlives the
// program, and with it a keyring and an accessibility bus. The program does without instead:
// the news-server passwords take their scrambled form, the tray its X11 form.

// When the environment names no session bus and none listens at its usual place
// ($XDG_RUNTIME_DIR/bus), names that usual place as the session bus, so that every connection
// attempt (of this process and of the programs it starts) fails at once instead of
// autolaunching. Must run before anything touches D-Bus, i.e. before the application object.
// Returns whether a session bus is there.
bool KeepToExistingSessionBus();
