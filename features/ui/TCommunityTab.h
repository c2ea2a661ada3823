#pragma once
// The "Community" tab: a browser toolbar and the page's browser, the hidden memo of the account
// scripts' answers and a busy bar.
#include <QWidget>

class QPlainTextEdit;
class QProgressBar;
class QToolButton;
class TBrowserHost;
class TWebBrowser;
class TWebToolbar;

class TCommunityTab : public QWidget
{
    Q_OBJECT
public:
    explicit TCommunityTab(QWidget* parent = nullptr);
    void RetranslateUi();

    // Puts the browser into the tab and connects the tab's buttons.
    void AttachBrowser();
    // Opens the community page of the configured host's family; false when no address could be
    // formed. The status line says "connected" or "failed" once the page has loaded or failed;
    // a false return is the caller's to report.
    bool OpenCommunityAddress();
    // The same, with the failure text when no address could be formed.
    void OpenCommunityPage();
    void cmdConnectCommunityClick();
    // The tab's control set: the connect button, the browser's buttons and the browser.
    void SetCommunityControlsEnabled(bool enabled);
    // The start-up state: the buttons off, the browser kept.
    void DisableAllControls();
    // The partner request's answer (empty: none) is kept in the tab's hidden memo.
    void SetPartnerAnswer(const QString& answer);

protected:
    void changeEvent(QEvent* event) override;

private:
    TWebToolbar* tbrCommunity;
    QToolButton* cmdConnectCommunity;
    QPlainTextEdit* mEmpfang;
    QProgressBar* prbCommunity;
    TBrowserHost* txtCommunityChromeAusgabe;
    TWebBrowser* Browser = nullptr;
};
