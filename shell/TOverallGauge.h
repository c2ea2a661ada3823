#pragma once
// The overall progress gauge of status panel 1. An empty order gives it the range 0..0, which a
// plain progress bar draws as a running busy animation; this gauge shows it as 0 % instead, so
// an idle window stays still.
#include <QProgressBar>

class TOverallGauge : public QProgressBar
{
    Q_OBJECT
public:
    explicit TOverallGauge(QWidget* parent = nullptr);

    // The text the gauge shows ("0%" for the empty range).
    QString text() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
