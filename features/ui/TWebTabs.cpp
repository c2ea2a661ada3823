#include "features/ui/TWebTabs.h"

#include "core/LogService.h"
#include "features/FeatureFlags.h"
#include "features/ui/IWebTabHost.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/WebProfile.h"

namespace {

const QString ConnectingSystem = QStringLiteral("Verbinde zum System...");
const QString CommunityConnecting =
    QStringLiteral("Versuche die Verbindung zu der Community herzustellen...");
const QString LinkListConnecting =
    QStringLiteral("Versuche die Verbindung zu der Link Liste herzustellen...");
const QString LinkListConnected = QStringLiteral("Verbunden zur Link Liste...");
const QString LinkListFailed = QStringLiteral("Verbindung zur Link Liste fehlgeschlagen !");
const QString SupportConnecting =
    QStringLiteral("Versuche die Verbindung zu Support herzustellen...");

} // namespace

TWebTabs::TWebTabs(IWebTabHost& host, TWebTabPages pages,
                   std::function<void(const QString& path)> importNzb)
    : Pages(pages), Host(host)
{
    TWebDownloadHandlers downloads;
    downloads.ImportNZBFile = std::move(importNzb);
    SetWebDownloadHandlers(std::move(downloads));
    Pages.Community->AttachBrowser();
    Pages.Support->AttachBrowser(Host);
    Pages.Search->AttachBrowser(Host);
    Pages.LinkList->AttachBrowser(Host, Pages.Community->mEmpfang);
}

TWebTabs::~TWebTabs()
{
    SetWebDownloadHandlers({});
}

void TWebTabs::ConnectWebPages()
{
    Host.ShowWebWaitForm(ConnectingSystem);
    Host.ReloadSettings();
    ShowStatus(CommunityConnecting);
    Pages.Community->OpenCommunityPage();
    Pages.Search->OpenWebSearchStartPage();
    WebSearchPageLoaded = 1;
    ShowStatus(LinkListConnecting);
    ShowStatus(Pages.LinkList->OpenLinkListStartPage() ? LinkListConnected : LinkListFailed);
    Pages.LinkList->LoadLinkList();
    LinkListLoaded = 1;
    ShowStatus(SupportConnecting);
    Pages.Support->OpenSupportPage();
    ShowStatus(QString());
    Host.HideWebWaitForm();
}

bool TWebTabs::ConnectCommunityPage()
{
    return Pages.Community->OpenCommunityAddress();
}

bool TWebTabs::ConnectWebSearchPage()
{
    return Pages.Search->OpenWebSearchAddress();
}
