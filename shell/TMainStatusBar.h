#pragma once
// The main window's status bar `stbStatus`: eight panels and the overall progress gauge in
// panel 1. Each panel's hint describes that panel.
#include <QStatusBar>
#include <QString>

class QLabel;
class QProgressBar;

class TMainStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit TMainStatusBar(QWidget* parent = nullptr);
    static constexpr int PanelCount = 8;
    // The last panel, the status line: it takes what the other panels leave of the bar.
    static constexpr int StatusLinePanel = PanelCount - 1;
    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;
    QLabel* Panel(int panel) const { return Panels[panel]; }
    void RetranslateUi();

    // The overall progress gauge prbGesamtDownload.
    void SetGaugeMinimum(int value);
    void SetGaugeMaximum(int value);
    void SetGaugePosition(int value);
    int GaugeMinimum() const;
    int GaugeMaximum() const;
    int GaugePosition() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QProgressBar* prbGesamtDownload;
    QLabel* Panels[PanelCount];
    // The idle remaining-time text in the language it was last shown in.
    QString IdleTimeText;
};
