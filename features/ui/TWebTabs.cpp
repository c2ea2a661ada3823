/*
 * Implements the web tabs' host: it installs the NZB import as the shared profile's download
 * handler for its own lifetime, attaches each tab's browser, and forwards host requests to the
 * tabs or to optional hooks. ConnectWebPages opens the pages in a fixed order behind the wait
 * form, updating the status line before each.
 */
#include "features/ui/TWebTabs.h"

#include "core/LogService.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TSupportTab.h"
#include "features/ui/WebProfile.h"
#include "features/ui/WebTabTexts.h"

namespace {

// These status texts are shown as they stand, not translated.
const QString ConnectingSystem = QStringLiteral("Verbinde zum System...");
const QString LinkListConnecting =
    QStringLiteral("Versuche die Verbindung zu der Link Liste herzustellen...");
const QString LinkListConnected = QStringLiteral("Verbunden zur Link Liste...");
const QString LinkListFailed = QStringLiteral("Verbindung zur Link Liste fehlgeschlagen !");

} // namespace

TWebTabs::TWebTabs(TWebTabPages pages, TWebTabHooks hooks,
                   std::function<void(const QString& path)> importNzb)
    : Pages(pages), Hooks(std::move(hooks))
{
    // The handler set is global, so a second instance would replace this one's; the destructor
    // clears it again.
    TWebDownloadHandlers downloads;
    downloads.ImportNZBFile = std::move(importNzb);
    SetWebDownloadHandlers(std::move(downloads));
    // The community tab attaches without the host, unlike the other three.
    Pages.Community.AttachBrowser();
    Pages.Support.AttachBrowser(*this);
    Pages.Search.AttachBrowser(*this);
    Pages.LinkList.AttachBrowser(*this);
}

TWebTabs::~TWebTabs()
{
    // With empty handlers, NZB downloads are still deleted but no longer imported, and other
    // downloads fall back to the save dialog.
    SetWebDownloadHandlers({});
}

void TWebTabs::ConnectWebPages()
{
    ShowWebWaitForm(ConnectingSystem);
    ReloadSettings();
    ShowStatus(CommunityConnecting);
    Pages.Community.OpenCommunityPage();
    Pages.Search.OpenWebSearchStartPage();
    // The search page counts as loaded as soon as its opening was requested, whatever the outcome.
    SetWebSearchPageLoaded();
    ShowStatus(LinkListConnecting);
    // Only the link list's result chooses between two status texts here.
    ShowStatus(Pages.LinkList.OpenLinkListStartPage() ? LinkListConnected : LinkListFailed);
    Pages.LinkList.LoadLinkListForSession();
    ShowStatus(SupportConnecting);
    Pages.Support.OpenSupportPage();
    // An empty text clears the status line before the wait form goes.
    ShowStatus(QString());
    HideWebWaitForm();
}

bool TWebTabs::ConnectCommunityPage()
{
    return Pages.Community.OpenCommunityAddress();
}

bool TWebTabs::ConnectWebSearchPage()
{
    return Pages.Search.OpenWebSearchAddress();
}

void TWebTabs::ShowWebWaitForm(const QString& text)
{
    // Each hook is optional; an unset one makes the call do nothing.
    if (Hooks.ShowWaitForm)
        Hooks.ShowWaitForm(text);
}

void TWebTabs::HideWebWaitForm()
{
    if (Hooks.HideWaitForm)
        Hooks.HideWaitForm();
}

void TWebTabs::ShowSearchQuickHelp()
{
    if (Hooks.ShowSearchQuickHelp)
        Hooks.ShowSearchQuickHelp();
}

void TWebTabs::ShowWebInformation(const QString& text)
{
    // The box is parented to the search tab's window.
    ShowInformationBox(Pages.Search.window(), text);
}

void TWebTabs::ReloadSettings()
{
    if (Hooks.ReloadSettings)
        Hooks.ReloadSettings();
}

void TWebTabs::SetLinkListControlsEnabled(bool enabled)
{
    Pages.LinkList.SetLinkListControlsEnabled(enabled);
}

void TWebTabs::SetPartnerAnswer(const QString& answer)
{
    Pages.Community.SetPartnerAnswer(answer);
}
