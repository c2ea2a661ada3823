#pragma once
// The "Suche" tab with its three inner pages: the outside search web site, the NZB-pool search and
// the provider's index search. The pages hold the controls that their features fill and drive.
#include "features/IndexSearchHost.h"
#include "features/SearchResults.h"

#include <QWidget>

#include <functional>

class QProgressBar;
class QTabWidget;
class QToolButton;
class IWebTabHost;
class TBrowserHost;
class TIndexSearchPage;
class TPoolSearchPage;
class TWebBrowser;
class TWebToolbar;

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
    ~TSearchTab() override;
    void RetranslateUi();

    // The index search's session, made with the tab; its pages and the search work on it.
    TIndexSearchSession& Session() { return SearchSession; }
    // NZB-pool search ("NZB-Pool Suchmaschine") and index search ("Morvantigrade Suchmaschine"):
    // pages of their own.
    TPoolSearchPage& PoolPage() { return *sTabSheet7; }
    TIndexSearchPage& IndexPage() { return *sTabSheet6; }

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
    // The web-search page as a whole ("Suchmaschine"), switched around pool operations.
    void SetWebSearchPageEnabled(bool enabled);
    // The start-up state of the three pages: everything off but the web-search browser, the
    // pool's own search and the index search's age box.
    void DisableAllControls();
    // Which inner page shows.
    bool IsWebSearchPageCurrent() const;
    bool IsPoolPageCurrent() const;
    // The provider's index search leaves the row of inner pages.
    void HideIndexSearchPage();
    // "14 Tage" in the pool page's day box while that page shows and the box shows nothing.
    void SelectDefaultPoolDays();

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

signals:
    // The user or the program chose another inner page.
    void InnerPageChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    IWebTabHost* WebHost = nullptr;
    QWidget* BuildWebPage();

    TIndexSearchSession SearchSession;
    QTabWidget* sPageControl2;
    QWidget* sTabSheet4;          // "Suchmaschine"
    TPoolSearchPage* sTabSheet7;  // "NZB-Pool Suchmaschine"
    TIndexSearchPage* sTabSheet6; // "Morvantigrade Suchmaschine"
    // Outside search web site.
    TWebToolbar* tbrSuch;
    QToolButton* cmdConnectbinsearch;
    TBrowserHost* txtSuchmaschineChromeAusgabe;
    QProgressBar* prgSuchmaschineProgress;
    TWebBrowser* Browser = nullptr;
};
