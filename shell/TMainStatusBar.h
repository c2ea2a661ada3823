#pragma once
// The main window's status bar `stbStatus`: eight panels and the overall progress gauge in
// panel 1. Each panel's hint describes that panel.
#include "engine/IRunHost.h"
#include "features/AccountInfo.h"

#include <QStatusBar>
#include <QString>

class QLabel;
class QProgressBar;

class TMainStatusBar : public QStatusBar, public IRunStatusBar, public IAccountPanel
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

    // IRunStatusBar: the panels as a run writes them, and the overall progress gauge
    // prbGesamtDownload.
    void SetStatusPanelText(int panel, const QString& text) override { SetPanelText(panel, text); }
    QString StatusPanelText(int panel) const override { return PanelText(panel); }
    void RepaintStatusBar() override { repaint(); }
    void SetGaugeMinimum(int value) override;
    void SetGaugeMaximum(int value) override;
    void SetGaugePosition(int value) override;
    int GaugeMinimum() const override;
    int GaugeMaximum() const override;
    int GaugePosition() const override;

    // IAccountPanel: the account status lives in panel 0.
    void SetAccountPanelText(const QString& text) override { SetPanelText(0, text); }

protected:
    void changeEvent(QEvent* event) override;

private:
    QProgressBar* prbGesamtDownload;
    QLabel* Panels[PanelCount];
    // The idle remaining-time text in the language it was last shown in.
    QString IdleTimeText;
};
