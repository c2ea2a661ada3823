#pragma once
// The web tabs as one feature: the browsers of the four tabs in one profile, the NZB downloads,
// and the connection of all pages behind the wait form (simple mode's first show). Created by the
// main window's wiring after the window, destroyed before it. The tabs' host is this feature
// itself: what lies beyond the tabs (the wait form, the quick-help balloon, the settings reload)
// comes through its hooks.
#include "features/ui/IWebTabHost.h"

#include <QString>

#include <functional>

class TCommunityTab;
class TLinkListTab;
class TSearchTab;
class TSupportTab;

struct TWebTabPages {
    TCommunityTab& Community;
    TSupportTab& Support;
    TSearchTab& Search;
    TLinkListTab& LinkList;
};

struct TWebTabHooks {
    // The wait form protocol: LastStatusText takes the text, the form shows and the call returns
    // once it is on screen; hiding frees it.
    std::function<void(const QString& text)> ShowWaitForm;
    std::function<void()> HideWaitForm;
    std::function<void()> ShowSearchQuickHelp;
    std::function<void()> ReloadSettings;
};

class TWebTabs : public IWebTabHost
{
public:
    // importNzb receives each downloaded NZB file; the file is deleted after the call.
    TWebTabs(TWebTabPages pages, TWebTabHooks hooks,
             std::function<void(const QString& path)> importNzb);
    ~TWebTabs() override;
    TWebTabs(const TWebTabs&) = delete;
    TWebTabs& operator=(const TWebTabs&) = delete;

    // All four tabs behind the wait form "Verbinde zum System...", then the link list.
    void ConnectWebPages();
    // Start-up's two pages; true when the page could be opened.
    bool ConnectCommunityPage();
    bool ConnectWebSearchPage();

    // IWebTabHost
    void ShowWebWaitForm(const QString& text) override;
    void HideWebWaitForm() override;
    void ShowSearchQuickHelp() override;
    void ShowWebInformation(const QString& text) override;
    void ReloadSettings() override;
    void SetLinkListControlsEnabled(bool enabled) override;
    void SetPartnerAnswer(const QString& answer) override;
    bool IsWebSearchPageLoaded() const override { return WebSearchPageLoaded; }
    void SetWebSearchPageLoaded() override { WebSearchPageLoaded = true; }

private:
    TWebTabPages Pages;
    TWebTabHooks Hooks;
    bool WebSearchPageLoaded = false;
};
