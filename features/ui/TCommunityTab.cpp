#include "features/ui/TCommunityTab.h"

#include "features/ui/TBrowserHost.h"
#include "features/ui/TWebToolbar.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TCommunityTab::TCommunityTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    tbrCommunity = new TWebToolbar(QStringLiteral("cmdCom"), this);
    cmdConnectCommunity = tbrCommunity->AddButton(QStringLiteral("cmdConnectCommunity"),
                                                  style()->standardIcon(QStyle::SP_DriveNetIcon));
    layout->addWidget(tbrCommunity);
    mEmpfang = new QPlainTextEdit(this);
    mEmpfang->setObjectName(QStringLiteral("mEmpfang"));
    mEmpfang->hide();
    prbCommunity = new QProgressBar(this);
    prbCommunity->setObjectName(QStringLiteral("prbCommunity"));
    prbCommunity->setRange(0, 0);
    prbCommunity->setMaximumHeight(4);
    prbCommunity->setTextVisible(false);
    prbCommunity->hide();
    layout->addWidget(prbCommunity);
    txtCommunityChromeAusgabe = new TBrowserHost(QStringLiteral("txtCommunityChromeAusgabe"), this);
    layout->addWidget(txtCommunityChromeAusgabe, 1);
    RetranslateUi();
}

void TCommunityTab::RetranslateUi()
{
    cmdConnectCommunity->setToolTip(tr("Community neu verbinden"));
}

void TCommunityTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

TSupportTab::TSupportTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    tbrTicket = new TWebToolbar(QStringLiteral("cmdTicket"), this);
    cmdConnectTicketSystem = tbrTicket->AddButton(QStringLiteral("cmdConnectTicketSystem"),
                                                  style()->standardIcon(QStyle::SP_DriveNetIcon));
    cmdConnectHomepage = tbrTicket->AddButton(QStringLiteral("cmdConnectHomepage"),
                                              style()->standardIcon(QStyle::SP_DirHomeIcon));
    layout->addWidget(tbrTicket);
    txtTicketAusgabe = new TBrowserHost(QStringLiteral("txtTicketAusgabe"), this);
    layout->addWidget(txtTicketAusgabe, 1);
    RetranslateUi();
}

void TSupportTab::RetranslateUi()
{
    cmdConnectTicketSystem->setToolTip(tr("Support neu verbinden"));
    cmdConnectHomepage->setToolTip(tr("Startseite"));
}

void TSupportTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}
