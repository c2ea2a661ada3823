/*
 * Builds the eight status panels as labels in a fixed order and places the overall gauge inside
 * panel 1; run code and account code write them by panel index, and the gauge setters pass
 * straight to the progress bar. RetranslateUi sets every hint except the status line's, which
 * SetPanelText sets together with its text, and swaps the idle remaining-time text only while the
 * panel still shows it.
 */
#include "shell/TMainStatusBar.h"

#include "engine/RunMonitors.h"
#include "shell/TOverallGauge.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>

namespace {

// Widths in pixels by panel index; every panel but the last gets its width fixed, the last uses
// its 70 as a minimum and stretches.
constexpr int PanelWidths[TMainStatusBar::PanelCount] = {190, 100, 100, 120, 120, 120, 120, 70};

} // namespace

TMainStatusBar::TMainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("stbStatus"));
    setSizeGripEnabled(true);
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("stbStatusPanel%1").arg(i));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        // The panels show server answers (the tariff script's, pool names): as text, never
        // as markup.
        label->setTextFormat(Qt::PlainText);
        // Panels 2 to 6 hold sizes, rates, counts and times and are centred; panels 0, 1 and the
        // status line are left-aligned.
        const bool centred = i >= 2 && i <= 6;
        label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        if (i == StatusLinePanel) {
            label->setMinimumWidth(PanelWidths[i]);
            addWidget(label, 1);
        } else {
            label->setFixedWidth(PanelWidths[i]);
            addWidget(label);
        }
        Panels[i] = label;
    }
    // The gauge is a child of panel 1, not a bar item: it sits 2 px inside the 100 px panel at 96
    // x 16 and moves with it.
    prbGesamtDownload = new TOverallGauge(Panels[1]);
    prbGesamtDownload->setObjectName(QStringLiteral("prbGesamtDownload"));
    prbGesamtDownload->setRange(0, 100);
    prbGesamtDownload->setValue(0);
    prbGesamtDownload->setFormat(QStringLiteral("%p%"));
    prbGesamtDownload->setAlignment(Qt::AlignCenter);
    prbGesamtDownload->setGeometry(2, 2, PanelWidths[1] - 4, 16);
    Panels[3]->setText(QStringLiteral("(0 L) 0.00 KB/s"));
    // Set before the first RetranslateUi, so that call sees panel 5 still idle and puts the
    // translated cleared text in its place.
    IdleTimeText = QStringLiteral("0 Std. 0 min.");
    Panels[5]->setText(IdleTimeText);
    RetranslateUi();
}

void TMainStatusBar::SetPanelText(int panel, const QString& text)
{
    // Out-of-range panels are ignored here and in PanelText, which answers an empty string;
    // Panel() has no such check.
    if (panel < 0 || panel >= PanelCount)
        return;
    Panels[panel]->setText(text);
    // The status line is cut where the bar ends; its hint shows all of it.
    if (panel == StatusLinePanel)
        Panels[panel]->setToolTip(text);
}

QString TMainStatusBar::PanelText(int panel) const
{
    return panel >= 0 && panel < PanelCount ? Panels[panel]->text() : QString();
}

void TMainStatusBar::RetranslateUi()
{
    // The idle time follows the language; a running estimate is rewritten on its next tick.
    const QString idle = ClearedTimePanelText();
    // Compared with the previous language's idle text, so a switch between two languages still
    // recognises the idle state.
    if (Panels[5]->text() == IdleTimeText)
        Panels[5]->setText(idle);
    IdleTimeText = idle;
    // Each hint sits on the panel it describes.
    Panels[0]->setToolTip(tr("Hier wird der aktuelle Tarif oder das verbleibende Restvolumen eines "
                             "Blockaccounts angezeigt"));
    prbGesamtDownload->setToolTip(
        tr("Hier wird der aktuelle Downloadstatus des gesamten Auftrags angezeigt"));
    // Panel 1 gets the gauge's hint too, so the frame around the gauge shows the same text.
    Panels[1]->setToolTip(prbGesamtDownload->toolTip());
    Panels[2]->setToolTip(
        tr("Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt"));
    Panels[3]->setToolTip(tr("Hier werden die benutzten Leitungen in Klammern und die "
                             "durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt"));
    Panels[4]->setToolTip(
        tr("Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt"));
    Panels[5]->setToolTip(
        tr("Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt"));
    Panels[6]->setToolTip(
        tr("Hier wird der restliche freie Festplattenspeicher des Downloadordners angezeigt"));
}

void TMainStatusBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QStatusBar::changeEvent(event);
}

void TMainStatusBar::SetGaugeMinimum(int value)
{
    prbGesamtDownload->setMinimum(value);
}

void TMainStatusBar::SetGaugeMaximum(int value)
{
    prbGesamtDownload->setMaximum(value);
}

void TMainStatusBar::SetGaugePosition(int value)
{
    prbGesamtDownload->setValue(value);
}

int TMainStatusBar::GaugeMinimum() const
{
    return prbGesamtDownload->minimum();
}

int TMainStatusBar::GaugeMaximum() const
{
    return prbGesamtDownload->maximum();
}

int TMainStatusBar::GaugePosition() const
{
    return prbGesamtDownload->value();
}
