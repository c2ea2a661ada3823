#pragma once
// The web tabs as one feature: the browsers of the four tabs in one profile, the NZB downloads,
// and the connection of all pages behind the wait form (simple mode's first show). Created by the
// main window's wiring after the window, destroyed before it.
#include <QString>

#include <functional>

class IWebTabHost;
class TCommunityTab;
class TLinkListTab;
class TSearchTab;
class TSupportTab;

struct TWebTabPages {
    TCommunityTab* Community = nullptr;
    TSupportTab* Support = nullptr;
    TSearchTab* Search = nullptr;
    TLinkListTab* LinkList = nullptr;
};

class TWebTabs
{
public:
    // importNzb receives each downloaded NZB file; the file is deleted after the call.
    TWebTabs(IWebTabHost& host, TWebTabPages pages,
             std::function<void(const QString& path)> importNzb);
    ~TWebTabs();
    TWebTabs(const TWebTabs&) = delete;
    TWebTabs& operator=(const TWebTabs&) = delete;

    // All four tabs behind the wait form "Verbinde zum System...", then the link list.
    void ConnectWebPages();
    // Start-up's two pages; true when the page could be opened.
    bool ConnectCommunityPage();
    bool ConnectWebSearchPage();

    TWebTabPages Pages;

private:
    IWebTabHost& Host;
};
