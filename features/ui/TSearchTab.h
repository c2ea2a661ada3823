#pragma once
// The "Suche" tab with its three inner pages: the outside search web site, the NZB-pool search and
// the provider's index search. The pages hold the controls that their features fill and drive.
#include "features/IndexSearchHost.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QPushButton;
class QDateEdit;
class TBrowserHost;
class TWebToolbar;
class IWebTabHost;
class QProgressBar;
class TWebBrowser;

// What the index search needs beyond this tab: the wait form and the main window's tabs and
// link-list browser. The wiring fills them once.
struct TSearchTabHooks {
    std::function<void(const QString& text)> ShowWaitForm;
    std::function<void()> HideWaitForm;
    std::function<void(int fixedIndex)> ShowMainTab;
    std::function<void(const QString& address)> NavigateLinkList;
};

class TSearchTab : public QWidget, public IIndexSearchHost
{
    Q_OBJECT
public:
    explicit TSearchTab(QWidget* parent = nullptr);
    void RetranslateUi();

    QTabWidget* sPageControl2;
    QWidget* sTabSheet4; // "Suchmaschine"
    QWidget* sTabSheet7; // "NZB-Pool Suchmaschine"
    QWidget* sTabSheet6; // "Morvantigrade Suchmaschine"

    // Outside search web site.
    TWebToolbar* tbrSuch;
    QToolButton* cmdConnectbinsearch;
    TBrowserHost* txtSuchmaschineChromeAusgabe;
    QProgressBar* prgSuchmaschineProgress;
    TWebBrowser* Browser = nullptr;
    // The web-search page's browser and buttons (TSearchTabWeb.cpp).
    void AttachBrowser(IWebTabHost& host);
    // Opens the search site's start page; false when no address could be formed.
    bool OpenWebSearchAddress();
    // The start page with its status texts.
    void OpenWebSearchStartPage();
    void cmdConnectbinsearchClick();
    // The inner page changed: the quick-help balloon, the pool page's day box, and the search
    // site's start page the first time its page shows.
    void sPageControl2Change();
    // The web-search page's control set: its connect button, the browser's buttons and the
    // browser.
    void SetWebSearchControlsEnabled(bool enabled);
    // The start-up state of the three pages: everything off but the web-search browser, the
    // pool's own search and the index search's age box.
    void DisableAllControls();

    // NZB-pool search: a page of its own; these point into it.
    class TPoolSearchPage* PoolPage;
    QToolButton* cmdPoolSuchenNZB;
    QComboBox* cboTageauswahl;
    QDateEdit* txtNZBDatum;

    // Index search: the page and the two boxes that start-up fills.
    class TIndexSearchPage* IndexPage;
    QComboBox* txtIntSuchmaschineNewsgroup;
    QComboBox* txtIntSuchmaschineAlter;

    // IIndexSearchHost: message boxes and caption of the window the tab sits in; the rest
    // through Hooks.
    TSearchTabHooks Hooks;
    void ShowSearchWaitForm(const QString& text) override;
    void HideSearchWaitForm() override;
    void ShowWarning(const QString& text) override;
    void ShowInformation(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    QString MainWindowCaption() const override;
    void ShowMainTab(int fixedIndex) override;
    void NavigateLinkList(const QString& address) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    IWebTabHost* WebHost = nullptr;
    QWidget* BuildWebPage();
    QWidget* BuildPoolPage();
};
