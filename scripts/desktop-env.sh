# Sourced by scripts/run, scripts/demo and scripts/demo-search: the desktop surroundings the
# program expects when it is started from a terminal.

# The window is German. A locale the user chose stays; none, or only C / C.UTF-8 / POSIX (the
# default of a bare Debian system and of containers), means none was chosen: the program starts
# with de_DE.UTF-8, which scripts/install-deps generates. A C value of LC_ALL or of one category
# would override it for dates and numbers, so it goes.
mv_is_c_locale() {
    case "$1" in
    "" | C | POSIX | C.*) return 0 ;;
    *) return 1 ;;
    esac
}

mv_choose_locale() {
    local v
    for v in LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES LC_PAPER \
        LC_NAME LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION; do
        if [ -n "${!v+set}" ] && mv_is_c_locale "${!v}"; then
            unset "$v"
        fi
    done
    if mv_is_c_locale "${LANG:-}"; then
        export LANG=de_DE.UTF-8
    fi
}

# Without a session bus, the first D-Bus call of Qt (or of the web engine) lets libdbus start
# "dbus-launch --autolaunch" and a dbus-daemon that outlive the program. A bus of the desktop
# session is used when there is one; otherwise the program runs under a private bus that ends
# with it. mv_bus holds the command to put in front of the program (possibly nothing).
# Call it before XDG_RUNTIME_DIR is changed.
mv_session_bus() {
    mv_bus=()
    if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        return
    fi
    if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -S "$XDG_RUNTIME_DIR/bus" ]; then
        export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
        return
    fi
    mv_bus=(dbus-run-session --)
}
