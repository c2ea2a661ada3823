/*
 * Keeps the main window's minimum size in step with its layouts and grows the window back when it
 * is shrunk below that minimum. An event filter on the window recomputes the minimum on show and,
 * one event-loop turn later, after style or font changes; resizes below the minimum queue
 * GrowToMinimum, which remembers the size it left.
 */
#include "shell/TMainMinimumSize.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <QTimer>
#include <QToolBar>

// Parented to the window, so it is deleted with it and the filter goes away at the same time.
TMainMinimumSize::TMainMinimumSize(QMainWindow& window, QToolBar& topBar,
                                   std::function<void()> update)
    : QObject(&window), Window(window), TopBar(topBar), UpdateNow(std::move(update))
{
    if (!UpdateNow)
        UpdateNow = [this] { Update(); };
    Window.installEventFilter(this);
}

QSize TMainMinimumSize::Needed() const
{
    Window.ensurePolished();
    // Without a layout the size is invalid and the expansion below yields 850 x 550; a layout
    // minimum of 700 x 600 with a top bar hint 900 wide gives 900 x 600.
    QSize needed = Window.layout() != nullptr ? Window.layout()->minimumSize() : QSize();
    // The top bar folds what does not fit behind its extension button; the account fields
    // belong in sight.
    needed.setWidth(qMax(needed.width(), TopBar.sizeHint().width()));
    return needed.expandedTo(Designed);
}

void TMainMinimumSize::Update()
{
    Window.setMinimumSize(Needed());
}

bool TMainMinimumSize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &Window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // The status bar's size grip comes with the show.
        UpdateNow();
        break;
    case QEvent::StyleChange:
    case QEvent::FontChange:
        // The children take a new style sheet or font after the window: measured once all have.
        if (!UpdateQueued) {
            UpdateQueued = true;
            QTimer::singleShot(0, this, [this] {
                UpdateQueued = false;
                UpdateNow();
            });
        }
        break;
    case QEvent::Resize: {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        const QSize minimum = Window.minimumSize();
        // Short in either direction counts: 900 x 500 against a minimum of 850 x 550 is below.
        const bool below = size.width() < minimum.width() || size.height() < minimum.height();
        if (!below)
            Refused = QSize();
        else if (event->spontaneous() && size != Refused && !GrowQueued) {
            GrowQueued = true;
            QTimer::singleShot(0, this, &TMainMinimumSize::GrowToMinimum);
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TMainMinimumSize::GrowToMinimum()
{
    GrowQueued = false;
    // A maximized, minimized or full-screen window has its size set by its state and is left
    // alone.
    if (!Window.isVisible() || (Window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized |
                                                        Qt::WindowFullScreen)) != 0)
        return;
    const QSize size = Window.size();
    const QSize grown = size.expandedTo(Window.minimumSize());
    if (grown == size)
        return;
    Refused = size;
    Window.resize(grown);
}
