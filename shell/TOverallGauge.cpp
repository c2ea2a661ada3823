#include "shell/TOverallGauge.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

TOverallGauge::TOverallGauge(QWidget* parent) : QProgressBar(parent) {}

namespace {

bool EmptyRange(const QProgressBar& bar)
{
    return bar.minimum() == 0 && bar.maximum() == 0;
}

} // namespace

QString TOverallGauge::text() const
{
    if (!EmptyRange(*this))
        return QProgressBar::text();
    QString shown = format();
    shown.replace(QLatin1String("%p"), QLatin1String("0"));
    shown.replace(QLatin1String("%v"), QLatin1String("0"));
    shown.replace(QLatin1String("%m"), QLatin1String("0"));
    return shown;
}

void TOverallGauge::paintEvent(QPaintEvent* event)
{
    if (!EmptyRange(*this)) {
        QProgressBar::paintEvent(event);
        return;
    }
    // Drawn as a determinate bar at its start: the style never sees the busy case and so never
    // starts its animation.
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.minimum = 0;
    option.maximum = 1;
    option.progress = 0;
    option.text = text();
    painter.drawControl(QStyle::CE_ProgressBar, option);
}
