/*
 * Builds the Community tab's widgets and opens its page. The browser is made only by
 * AttachBrowser, which also connects the reconnect button. Until that call OpenCommunityAddress
 * returns false and the button is not connected. Opening takes the address for the configured
 * host's provider family from CommunityPageAddress. The browser then reports connected or failed
 * once the load ends.
 */
#include "features/ui/TCommunityTab.h"

#include "core/LogService.h"
#include "core/Settings.h"
#include "features/WebAddresses.h"
#include "features/ui/ControlList.h"
#include "features/ui/TBrowserHost.h"
#include "features/ui/TWebBrowser.h"
#include "features/ui/TWebToolbar.h"
#include "features/ui/WebTabTexts.h"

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
    tbrCommunity->setObjectName(QStringLiteral("tbrCommunity"));
    cmdConnectCommunity = tbrCommunity->AddButton(QStringLiteral("cmdConnectCommunity"),
                                                  style()->standardIcon(QStyle::SP_DriveNetIcon));
    layout->addWidget(tbrCommunity);
    mEmpfang = new QPlainTextEdit(this);
    mEmpfang->setObjectName(QStringLiteral("mEmpfang"));
    mEmpfang->hide();
    prbCommunity = new QProgressBar(this);
    prbCommunity->setObjectName(QStringLiteral("prbCommunity"));
    // A range of 0 to 0 makes the bar a busy animation instead of a percentage; the 4-pixel height
    // keeps it a thin strip.
    prbCommunity->setRange(0, 0);
    prbCommunity->setMaximumHeight(4);
    prbCommunity->setTextVisible(false);
    prbCommunity->hide();
    layout->addWidget(prbCommunity);
    txtCommunityChromeAusgabe = new TBrowserHost(QStringLiteral("txtCommunityChromeAusgabe"), this);
    // Stretch factor 1 gives the browser all the height the toolbar and bar leave.
    layout->addWidget(txtCommunityChromeAusgabe, 1);
    // This runs after the button exists; changeEvent calls it again on each language change.
    RetranslateUi();
}

void TCommunityTab::RetranslateUi()
{
    cmdConnectCommunity->setToolTip(tr("Verbindung zum Community System erneut aufbauen"));
}

void TCommunityTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TCommunityTab::AttachBrowser()
{
    // A second call does nothing, so no second browser or duplicate click connection is made.
    if (Browser != nullptr)
        return;
    Browser = new TWebBrowser(txtCommunityChromeAusgabe->objectName());
    txtCommunityChromeAusgabe->SetView(Browser);
    Browser->ConnectToolbar(tbrCommunity);
    Browser->SetProgressBar(prbCommunity);
    connect(cmdConnectCommunity, &QToolButton::clicked, this,
            &TCommunityTab::cmdConnectCommunityClick);
}

bool TCommunityTab::OpenCommunityAddress()
{
    const TPageAddress page = CommunityPageAddress(ProviderFamilyOf(Settings.HostName));
    // Without an attached browser this returns false, so OpenCommunityPage shows the failure text.
    if (page.Failed || Browser == nullptr)
        return false;
    // Connected is said when the page has loaded, not when it was asked for.
    Browser->ReportLoad(CommunityConnected, CommunityFailed);
    Browser->Navigate(QUrl(page.Url));
    return true;
}

void TCommunityTab::OpenCommunityPage()
{
    if (!OpenCommunityAddress())
        ShowStatus(CommunityFailed);
}

void TCommunityTab::cmdConnectCommunityClick()
{
    // The status line is cleared as soon as the navigation has been asked for. The connected or
    // failed text comes from the browser later, once the load ends.
    ShowStatus(CommunityConnecting);
    OpenCommunityPage();
    ShowStatus(QString());
}

void TCommunityTab::SetCommunityControlsEnabled(bool enabled)
{
    cmdConnectCommunity->setEnabled(enabled);
    tbrCommunity->SetNavigationEnabled(enabled);
    // Unlike DisableAllControls, this also switches the browser page itself.
    txtCommunityChromeAusgabe->setEnabled(enabled);
}

void TCommunityTab::DisableAllControls()
{
    // The browser host is left enabled here, so a loaded page stays usable while the buttons are
    // off.
    cmdConnectCommunity->setEnabled(false);
    tbrCommunity->SetNavigationEnabled(false);
}

void TCommunityTab::SetPartnerAnswer(const QString& answer)
{
    mEmpfang->setPlainText(answer);
}
