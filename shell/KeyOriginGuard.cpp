/*
 * Filters spontaneous key events on widgets, keeping per key code the window of its last fresh
 * press and the time of its last release. A release is recorded and dropped when its press went to
 * another window; a repeated press or shortcut override is dropped when the key has no origin or a
 * foreign one; a fresh press makes the receiving window the origin.
 */
#include "shell/KeyOriginGuard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

TKeyOriginGuard::TKeyOriginGuard(QObject* parent) : QObject(parent) {}

bool TKeyOriginGuard::IsRepeat(const QKeyEvent& event) const
{
    if (event.isAutoRepeat())
        return true;
    const auto it = Keys.constFind(event.key());
    // A timestamp of 0 carries no time and cannot match; a release at 1000 followed by a press at
    // 1000 counts as a repeat.
    return it != Keys.constEnd() && it->Released && event.timestamp() != 0 &&
           it->ReleaseTime == event.timestamp();
}

bool TKeyOriginGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
         type != QEvent::KeyRelease) ||
        !event->spontaneous() || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == 0 || key->key() == Qt::Key_unknown)
        return QObject::eventFilter(watched, event);
    QWidget* window = static_cast<QWidget*>(watched)->window();
    TKeyState& state = Keys[key->key()];
    // Origin is a QPointer: once that window is destroyed it reads null, so every window is
    // foreign until a fresh press.
    const bool foreign = state.OriginSet && state.Origin != window;
    if (type == QEvent::KeyRelease) {
        state.Released = true;
        state.ReleaseTime = key->timestamp();
        // A release belongs to its press: another window never sees it.
        return foreign || QObject::eventFilter(watched, event);
    }
    if (IsRepeat(*key)) {
        if (!state.OriginSet || foreign) {
            // Accepted, so that no shortcut takes it either; then dropped.
            if (type == QEvent::ShortcutOverride)
                key->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    // Only KeyPress claims the origin; a ShortcutOverride of the same press leaves it as it was.
    if (type == QEvent::KeyPress) {
        state.Origin = window;
        state.OriginSet = true;
        state.Released = false;
    }
    return QObject::eventFilter(watched, event);
}
