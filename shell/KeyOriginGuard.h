#pragma once
// A key is used once, in the window it was pressed in. A key held down repeats: the X server
// sends release and press pairs for as long as it thinks the key is down, and a sender that
// pressed a key in a box and lost its release when the box closed (a tool that sends keys to a
// window by its id) leaves the key "held" for good. Without this guard the repeats go to whatever
// has the focus next: the main window, a menu opened afterwards (whose first item the second
// Return runs), or the next box, which is then answered without any input. The guard drops the
// repeats of a key in every window but the one that took its first press, and a release that
// comes to another window than its press.
#include <QHash>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

class TKeyOriginGuard : public QObject
{
public:
    explicit TKeyOriginGuard(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the event repeats a key held down: Qt's flag, or (when Qt could not tell) a press
    // that carries the timestamp of the same key's release just before it, as the X server's
    // repeats do.
    bool IsRepeat(const QKeyEvent& event) const;

    struct TKeyState {
        QPointer<QWidget> Origin; // the window that took the key's first press
        bool OriginSet = false;
        quint64 ReleaseTime = 0;
        bool Released = false;
    };
    QHash<int, TKeyState> Keys;
};
