/*
 * Builds a toolbar of four icon-only navigation buttons and re-emits their clicks as its own
 * signals, so a browser connects to the toolbar rather than to its buttons. Tabs can append their
 * own buttons with AddButton. Tooltips are set in RetranslateUi and set again on each language
 * change.
 */
#include "features/ui/TWebToolbar.h"

#include "features/ui/ControlList.h"

#include <QEvent>
#include <QStyle>
#include <QToolButton>

TWebToolbar::TWebToolbar(const QString& prefix, QWidget* parent) : QToolBar(parent)
{
    setObjectName(prefix + QStringLiteral("ToolBar"));
    setIconSize(QSize(20, 20));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The navigation buttons are created first, so buttons a tab adds later with AddButton come
    // after them.
    cmdZurueck =
        AddButton(prefix + QStringLiteral("Zurueck"), style()->standardIcon(QStyle::SP_ArrowBack));
    cmdVor =
        AddButton(prefix + QStringLiteral("Vor"), style()->standardIcon(QStyle::SP_ArrowForward));
    cmdAbb =
        AddButton(prefix + QStringLiteral("Abb"), style()->standardIcon(QStyle::SP_BrowserStop));
    cmdAkt =
        AddButton(prefix + QStringLiteral("Akt"), style()->standardIcon(QStyle::SP_BrowserReload));
    connect(cmdZurueck, &QToolButton::clicked, this, &TWebToolbar::BackClicked);
    connect(cmdVor, &QToolButton::clicked, this, &TWebToolbar::ForwardClicked);
    connect(cmdAbb, &QToolButton::clicked, this, &TWebToolbar::StopClicked);
    connect(cmdAkt, &QToolButton::clicked, this, &TWebToolbar::RefreshClicked);
    RetranslateUi();
}

QToolButton* TWebToolbar::AddButton(const QString& name, const QIcon& icon)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setAutoRaise(true);
    // The toolbar parents the button and frees it with itself.
    addWidget(button);
    return button;
}

void TWebToolbar::RetranslateUi()
{
    cmdZurueck->setToolTip(tr("Eine Seite zurückblätern"));
    cmdVor->setToolTip(tr("Eine Seite vorblätern"));
    cmdAbb->setToolTip(tr("Aktuellen Vorgang abbrechen"));
    cmdAkt->setToolTip(tr("Seite aktualisieren"));
}

void TWebToolbar::changeEvent(QEvent* event)
{
    // Tooltips follow a language change; the base handler still runs afterwards.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QToolBar::changeEvent(event);
}

void TWebToolbar::SetNavigationEnabled(bool enabled)
{
    // Only the four navigation buttons change; buttons added by tabs keep their state.
    SetControlsEnabled({cmdZurueck, cmdVor, cmdAbb, cmdAkt}, enabled);
}
