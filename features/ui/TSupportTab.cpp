/*
 * Builds the "Support" tab and drives its browser. The constructor lays out a toolbar with the
 * ticket-system and homepage buttons above the browser host, and AttachBrowser, which acts only
 * once, creates the browser, its failure handling and the button connections. The ticket button
 * and LoadSupportPage both go through OpenSupportPage. It reads the address from Settings and
 * tells apart a family with no support page, a failed address and a page to load. Status texts go
 * to the status line and are cleared after each action.
 */
#include "features/ui/TSupportTab.h"

#include "core/LogService.h"
#include "core/Settings.h"
#include "features/WebAddresses.h"
#include "features/ui/ControlList.h"
#include "features/ui/IWebTabHost.h"
#include "features/ui/TBrowserHost.h"
#include "features/ui/TWebBrowser.h"
#include "features/ui/TWebToolbar.h"
#include "features/ui/WebTabTexts.h"

#include <QEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Plain literals, not passed through tr(), unlike the tooltips and the failure-page text.
const QString SupportConnected = QStringLiteral("Verbunden zum Support...");
const QString SupportFailed = QStringLiteral("Verbindung zum Support fehlgeschlagen !");
const QString SupportLoading = QStringLiteral("Support wird geladen...");

} // namespace

TSupportTab::TSupportTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    tbrTicket = new TWebToolbar(QStringLiteral("cmdTicket"), this);
    tbrTicket->setObjectName(QStringLiteral("tbrTicket"));
    cmdConnectTicketSystem = tbrTicket->AddButton(QStringLiteral("cmdConnectTicketSystem"),
                                                  style()->standardIcon(QStyle::SP_DriveNetIcon));
    // Both buttons exist before RetranslateUi, which sets their tooltips.
    cmdConnectHomepage = tbrTicket->AddButton(QStringLiteral("cmdConnectHomepage"),
                                              style()->standardIcon(QStyle::SP_DirHomeIcon));
    layout->addWidget(tbrTicket);
    txtTicketAusgabe = new TBrowserHost(QStringLiteral("txtTicketAusgabe"), this);
    layout->addWidget(txtTicketAusgabe, 1);
    RetranslateUi();
}

void TSupportTab::RetranslateUi()
{
    cmdConnectTicketSystem->setToolTip(tr("Verbindung zum Support erneut aufbauen"));
    cmdConnectHomepage->setToolTip(
        tr("Verbindung zur Homepage aufbauen. Hier können neue Pakete gebucht werden."));
}

void TSupportTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TSupportTab::AttachBrowser(IWebTabHost& host)
{
    if (Browser != nullptr)
        return;
    Host = &host;
    Browser = new TWebBrowser(txtTicketAusgabe->objectName());
    // The ticket address carries the password's digest: a page that fails shows the failure
    // text, never the engine's error page with the address on it.
    Browser->SetFailurePage(tr("Verbindung zum Support fehlgeschlagen !"));
    // The lambda captures nothing; with the tab as context, the connection ends when the tab is
    // destroyed.
    connect(Browser, &TWebBrowser::LoadFailed, this, [] { ShowStatus(SupportFailed); });
    txtTicketAusgabe->SetView(Browser);
    Browser->ConnectToolbar(tbrTicket);
    connect(cmdConnectTicketSystem, &QToolButton::clicked, this,
            &TSupportTab::cmdConnectTicketSystemClick);
    connect(cmdConnectHomepage, &QToolButton::clicked, this, &TSupportTab::cmdConnectHomepageClick);
}

void TSupportTab::OpenSupportPage()
{
    const TPageAddress page = SupportPageAddress(
        ProviderFamilyOf(Settings.HostName), Settings.Username, Settings.Password, Settings.Email);
    // A family without a support page (reseller A, reseller C, other hosts) opens nothing and
    // counts as served; the failure text is for a page that should open and cannot.
    if (!page.Failed && page.Url.isEmpty()) {
        ShowStatus(SupportConnected);
        return;
    }
    if (page.Failed || Browser == nullptr) {
        ShowStatus(SupportFailed);
        return;
    }
    // The ticket address carries the account's query; it is opened, never shown or logged. A
    // failed load says so through the failure page.
    Browser->ReportLoad(SupportConnected, QString());
    // fromEncoded takes the address as already percent-encoded, so its query goes out exactly as
    // formed.
    Browser->Navigate(QUrl::fromEncoded(page.Url.toUtf8()));
}

void TSupportTab::LoadSupportPage()
{
    if (Host != nullptr)
        Host->ShowWebWaitForm(SupportLoading);
    // The order is: wait form, status, open, clear status, hide wait form. Both wait-form steps
    // are skipped when no host is attached.
    ShowStatus(SupportConnecting);
    OpenSupportPage();
    ShowStatus(QString());
    if (Host != nullptr)
        Host->HideWebWaitForm();
}

void TSupportTab::cmdConnectTicketSystemClick()
{
    ShowStatus(SupportConnecting);
    OpenSupportPage();
    ShowStatus(QString());
}

void TSupportTab::cmdConnectHomepageClick()
{
    ShowStatus(SupportConnecting);
    const TPageAddress page = HomepageAddress(ProviderFamilyOf(Settings.HostName));
    // Unlike the support page, an empty homepage address counts as a failure here and brings up
    // the information box.
    if (page.Failed || page.Url.isEmpty() || Browser == nullptr) {
        ShowStatus(SupportFailed);
        if (Host != nullptr)
            Host->ShowWebInformation(tr("Verbindung zum Support fehlgeschlagen !"));
    } else {
        Browser->ReportLoad(SupportConnected, QString());
        Browser->Navigate(QUrl(page.Url));
    }
    ShowStatus(QString());
}

void TSupportTab::SetSupportControlsEnabled(bool enabled)
{
    // The homepage button is left out; its visibility follows the provider profile through
    // SetHomepageButtonShown.
    cmdConnectTicketSystem->setEnabled(enabled);
    tbrTicket->SetNavigationEnabled(enabled);
    txtTicketAusgabe->setEnabled(enabled);
}

void TSupportTab::DisableAllControls()
{
    // The browser and the homepage button keep their current state.
    cmdConnectTicketSystem->setEnabled(false);
    tbrTicket->SetNavigationEnabled(false);
}

void TSupportTab::SetHomepageButtonShown(bool visible)
{
    SetControlShown(cmdConnectHomepage, visible);
}
