#pragma once
// Where a window is shown when its kept bounds do not fit the screen it would appear on: the
// kept values stay as they are, the window is moved and shrunk into the screen's available area
// (without the panels) for showing.
#include <QMargins>
#include <QRect>
#include <QSize>

// bounds: the frame's top left and the client area's size. frame: the window manager's frame
// around the client area (empty while it is not known). The result keeps the size where it fits
// and the position where the whole frame lies in the area; a size that the area cannot hold
// shrinks to the area, but never below minimum; what still does not fit sticks out to the
// right and the bottom, so the title bar stays reachable.
QRect FitIntoArea(const QRect& bounds, const QMargins& frame, const QSize& minimum,
                  const QRect& area);

// The available area of the screen that holds the most of the frame around bounds; the primary
// screen's when it lies on none. Empty without a screen.
QRect AvailableAreaFor(const QRect& bounds, const QMargins& frame);
