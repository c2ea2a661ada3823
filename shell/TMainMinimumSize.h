#pragma once
// The main window's minimum size: what its layouts need to show every tab's controls whole and
// the top bar with its account fields, never below the designed 850 x 550. The window keeps it
// against a window manager that grants a client's resize request without looking at the size
// hints (icewm does), which would otherwise squeeze the layouts until labels overlap and button
// texts are cut.
#include <QObject>
#include <QSize>
#include <functional>

class QMainWindow;
class QToolBar;

class TMainMinimumSize : public QObject
{
    Q_OBJECT
public:
    static constexpr QSize Designed{850, 550};

    // update: what runs where the window is shown or its style or font changed; Update() when
    // empty.
    TMainMinimumSize(QMainWindow& window, QToolBar& topBar, std::function<void()> update = {});

    // Takes the size the layouts need now; the window grows to it where it is smaller. Called
    // where texts, the style or the shown controls change.
    void Update();
    // What the layouts need: the window layout's minimum, as wide as the top bar wants to be.
    QSize Needed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GrowToMinimum();

    QMainWindow& Window;
    QToolBar& TopBar;
    std::function<void()> UpdateNow;
    // The last size below the minimum that the window was taken out of: a window manager that
    // insists on it (a tiling one, a screen too small) keeps it instead of a resize loop.
    QSize Refused;
    bool GrowQueued = false;
    bool UpdateQueued = false;
};
