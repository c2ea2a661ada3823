#pragma once
// The "Community" and "Support" tabs: a browser toolbar and the page's browser; the community tab
// also holds the hidden memo of the account scripts' answers and a busy bar.
#include <QWidget>

class QPlainTextEdit;
class QProgressBar;
class QToolButton;
class TBrowserHost;
class TWebToolbar;

class TCommunityTab : public QWidget
{
    Q_OBJECT
public:
    explicit TCommunityTab(QWidget* parent = nullptr);
    void RetranslateUi();

    TWebToolbar* tbrCommunity;
    QToolButton* cmdConnectCommunity;
    QPlainTextEdit* mEmpfang;
    QProgressBar* prbCommunity;
    TBrowserHost* txtCommunityChromeAusgabe;

protected:
    void changeEvent(QEvent* event) override;
};

class TSupportTab : public QWidget
{
    Q_OBJECT
public:
    explicit TSupportTab(QWidget* parent = nullptr);
    void RetranslateUi();

    TWebToolbar* tbrTicket;
    QToolButton* cmdConnectTicketSystem;
    QToolButton* cmdConnectHomepage;
    TBrowserHost* txtTicketAusgabe;

protected:
    void changeEvent(QEvent* event) override;
};
