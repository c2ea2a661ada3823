/*
 * Fits a window's kept geometry into a screen's available area. AvailableAreaFor picks the screen,
 * and FitIntoArea runs FitAxis once per axis, first shrinking the client size and then moving the
 * frame into the area.
 */
#include "shell/WindowBounds.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The client extent along one axis, and the frame's start, fitted into [areaStart, areaEnd).
void FitAxis(int& start, int& extent, int frameBefore, int frameAfter, int minimum, int areaStart,
             int areaLength)
{
    // Example: width 2000, frames 5+5, area 0..1920 and minimum 200 give extent 1910 and start 0.
    // With minimum 2000 the start would become -90, and the last clamp sets it to 0, so the
    // overflow goes to the right.
    if (extent + frameBefore + frameAfter > areaLength)
        extent = qMax(minimum, areaLength - frameBefore - frameAfter);
    const int outer = extent + frameBefore + frameAfter;
    if (start + outer > areaStart + areaLength)
        start = areaStart + areaLength - outer;
    if (start < areaStart)
        start = areaStart;
}

QRect FrameAround(const QRect& bounds, const QMargins& frame)
{
    // The frame's top left stays where bounds puts it, and the size grows by all four margins.
    return QRect(bounds.topLeft(), bounds.size().grownBy(frame));
}

} // namespace

QRect FitIntoArea(const QRect& bounds, const QMargins& frame, const QSize& minimum,
                  const QRect& area)
{
    if (!area.isValid() || !bounds.isValid())
        return bounds;
    int x = bounds.x();
    int y = bounds.y();
    int width = bounds.width();
    int height = bounds.height();
    FitAxis(x, width, frame.left(), frame.right(), minimum.width(), area.x(), area.width());
    FitAxis(y, height, frame.top(), frame.bottom(), minimum.height(), area.y(), area.height());
    return QRect(x, y, width, height);
}

QRect AvailableAreaFor(const QRect& bounds, const QMargins& frame)
{
    const QRect outer = FrameAround(bounds, frame);
    const QScreen* best = nullptr;
    qint64 bestShare = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(outer);
        const qint64 share = qint64(common.width()) * common.height();
        // Screens with no overlap are skipped, and on equal shares the earlier screen is kept.
        if (!common.isEmpty() && share > bestShare) {
            best = screen;
            bestShare = share;
        }
    }
    if (best == nullptr)
        best = QGuiApplication::primaryScreen();
    return best != nullptr ? best->availableGeometry() : QRect();
}
