#pragma once
// The "Support" tab: a browser toolbar with the ticket-system and homepage buttons, and the
// page's browser.
#include <QWidget>

class IWebTabHost;
class QToolButton;
class TBrowserHost;
class TWebBrowser;
class TWebToolbar;

class TSupportTab : public QWidget
{
    Q_OBJECT
public:
    explicit TSupportTab(QWidget* parent = nullptr);
    void RetranslateUi();

    void AttachBrowser(IWebTabHost& host);
    // The support page of the configured host's family (the ticket page for the provider's own
    // hosts, nothing for most others), with its status texts.
    void OpenSupportPage();
    // Behind the wait form "Support wird geladen..." (tab-bar press, the toolbar's button).
    void LoadSupportPage();
    void cmdConnectTicketSystemClick();
    void cmdConnectHomepageClick();
    // The tab's control set: the ticket-system button, the browser's buttons and the browser.
    void SetSupportControlsEnabled(bool enabled);
    // The start-up state: the buttons off, the browser kept.
    void DisableAllControls();
    // The homepage button follows the provider profile.
    void SetHomepageButtonShown(bool visible);

protected:
    void changeEvent(QEvent* event) override;

private:
    TWebToolbar* tbrTicket;
    QToolButton* cmdConnectTicketSystem;
    QToolButton* cmdConnectHomepage;
    TBrowserHost* txtTicketAusgabe;
    TWebBrowser* Browser = nullptr;
    IWebTabHost* Host = nullptr;
};
