#include "features/ui/TLinkListTab.h"

#include "features/ui/TBrowserHost.h"
#include "features/ui/TLinkSideBar.h"
#include "features/ui/TWebToolbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TLinkListTab::TLinkListTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet7"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* split = new QSplitter(Qt::Horizontal, this);

    JvXPContainer1 = new QWidget(split);
    JvXPContainer1->setObjectName(QStringLiteral("JvXPContainer1"));
    JvXPContainer1->setAutoFillBackground(true);
    auto* side = new QVBoxLayout(JvXPContainer1);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    sbxWinXPToolBar = new QToolBar(JvXPContainer1);
    sbxWinXPToolBar->setObjectName(QStringLiteral("sbxWinXPToolBar"));
    sbxWinXPToolBar->setAutoFillBackground(true);
    cmdLinkFavEinAus = new QToolButton(sbxWinXPToolBar);
    cmdLinkFavEinAus->setObjectName(QStringLiteral("cmdLinkFavEinAus"));
    cmdLinkFavEinAus->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    cmdLinkFavEinAus->setAutoRaise(true);
    sbxWinXPToolBar->addWidget(cmdLinkFavEinAus);
    side->addWidget(sbxWinXPToolBar);
    sbxWinXPBar = new QScrollArea(JvXPContainer1);
    sbxWinXPBar->setObjectName(QStringLiteral("sbxWinXPBar"));
    sbxWinXPBar->setWidgetResizable(true);
    JvXPContainer2 = new QWidget;
    JvXPContainer2->setObjectName(QStringLiteral("JvXPContainer2"));
    JvXPContainer2->setAutoFillBackground(true);
    auto* bars = new QVBoxLayout(JvXPContainer2);
    bars->setContentsMargins(4, 4, 4, 4);
    JvXPBar5 = new TLinkSideBar(QStringLiteral("JvXPBar5"), JvXPContainer2);
    JvXPBar1 = new TLinkSideBar(QStringLiteral("JvXPBar1"), JvXPContainer2);
    JvXPBar2 = new TLinkSideBar(QStringLiteral("JvXPBar2"), JvXPContainer2);
    JvXPBar3 = new TLinkSideBar(QStringLiteral("JvXPBar3"), JvXPContainer2);
    JvXPBar4 = new TLinkSideBar(QStringLiteral("JvXPBar4"), JvXPContainer2);
    for (TLinkSideBar* bar : {JvXPBar5, JvXPBar1, JvXPBar2, JvXPBar3, JvXPBar4})
        bars->addWidget(bar);
    bars->addStretch(1);
    sbxWinXPBar->setWidget(JvXPContainer2);
    side->addWidget(sbxWinXPBar, 1);

    auto* browser = new QWidget(split);
    auto* right = new QVBoxLayout(browser);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(2);
    auto* top = new QHBoxLayout;
    tbrLink = new TWebToolbar(QStringLiteral("cmdLink"), browser);
    txtLinkListeAdresse = new QLineEdit(browser);
    txtLinkListeAdresse->setObjectName(QStringLiteral("txtLinkListeAdresse"));
    top->addWidget(tbrLink);
    top->addWidget(txtLinkListeAdresse, 1);
    right->addLayout(top);
    txtLinkListeIEAusgabe = new TBrowserHost(QStringLiteral("txtLinkListeIEAusgabe"), browser);
    right->addWidget(txtLinkListeIEAusgabe, 1);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 900});
    layout->addWidget(split);
    RetranslateUi();
}

void TLinkListTab::RetranslateUi()
{
    cmdLinkFavEinAus->setToolTip(tr("Links anzeigen"));
    JvXPBar5->SetCaption(tr("Favoriten"));
    JvXPBar1->SetCaption(tr("Indexing"));
    JvXPBar2->SetCaption(tr("Infoseiten"));
    JvXPBar3->SetCaption(tr("Foren"));
    JvXPBar4->SetCaption(tr("Suchmaschine"));
}

void TLinkListTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}
