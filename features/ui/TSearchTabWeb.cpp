// The web-search page of the "Suche" tab: the outside search site in its browser, and what
// happens when the inner page changes.
#include "core/ApplicationTitle.h"
#include "core/LogService.h"
#include "features/WebAddresses.h"
#include "features/ui/IWebTabHost.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TBrowserHost.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TWebBrowser.h"
#include "features/ui/TWebToolbar.h"

#include <QTabWidget>
#include <QToolButton>

namespace {

// Status lines, shown in the chosen language.
const char* const WebSearchConnecting =
    QT_TRANSLATE_NOOP("TSearchTab", "Versuche die Verbindung zu der Suchmaschine herzustellen...");
// Marked with QT_TRANSLATE_NOOP in the TSearchTab context and translated by tr() where used, so
// the constants hold the source text and the status follows the chosen language.
const char* const WebSearchConnected =
    QT_TRANSLATE_NOOP("TSearchTab", "Verbunden zur Suchmaschine...");
const char* const WebSearchFailed =
    QT_TRANSLATE_NOOP("TSearchTab", "Verbindung zur Suchmaschine fehlgeschlagen !");
} // namespace

void TSearchTab::AttachBrowser(IWebTabHost& host)
{
    // Only the first call takes effect; any later host is ignored.
    if (Browser != nullptr)
        return;
    WebHost = &host;
    Browser = new TWebBrowser(txtSuchmaschineChromeAusgabe->objectName());
    txtSuchmaschineChromeAusgabe->SetView(Browser);
    Browser->ConnectToolbar(tbrSuch);
    Browser->SetProgressBar(prgSuchmaschineProgress);
    connect(cmdConnectbinsearch, &QToolButton::clicked, this,
            &TSearchTab::cmdConnectbinsearchClick);
    // A second slot on the signal the constructor already forwards, so page-change handling starts
    // only once a browser is attached.
    connect(sPageControl2, &QTabWidget::currentChanged, this, &TSearchTab::sPageControl2Change);
}

bool TSearchTab::OpenWebSearchAddress()
{
    const TPageAddress page = WebSearchStartAddress();
    // Without a browser nothing can load, so this is reported as a failure, the same as a bad
    // address.
    if (page.Failed || Browser == nullptr)
        return false;
    // Set before navigating so that the load's outcome is shown with these texts.
    Browser->ReportLoad(tr(WebSearchConnected), tr(WebSearchFailed));
    return Browser->NavigateText(page.Url);
}

void TSearchTab::OpenWebSearchStartPage()
{
    ShowStatus(tr(WebSearchConnecting));
    if (!OpenWebSearchAddress())
        ShowStatus(tr(WebSearchFailed));
}

void TSearchTab::cmdConnectbinsearchClick()
{
    ShowStatus(tr(WebSearchConnecting));
    // The connect button opens the search page address, while the first page change opens the
    // start address.
    const TPageAddress page = WebSearchPageAddress();
    if (!page.Failed && Browser != nullptr)
        Browser->ReportLoad(tr(WebSearchConnected), tr(WebSearchFailed));
    if (page.Failed || Browser == nullptr || !Browser->NavigateText(page.Url)) {
        ShowStatus(tr(WebSearchFailed));
        if (WebHost != nullptr)
            WebHost->ShowWebInformation(tr(WebSearchFailed));
    }
    // The status line is cleared in every case, so a failure stays visible only through the host's
    // information box.
    ShowStatus(QString());
}

void TSearchTab::sPageControl2Change()
{
    if (WebHost != nullptr)
        WebHost->ShowSearchQuickHelp();
    SelectDefaultPoolDays();
    // The loaded flag lives in the host and is set before the open, so later page changes do not
    // retry a failed start page; the connect button opens the site again.
    if (IsWebSearchPageCurrent() && WebHost != nullptr && !WebHost->IsWebSearchPageLoaded()) {
        WebHost->SetWebSearchPageLoaded();
        OpenWebSearchStartPage();
        ShowStatus(QString());
    }
}

void TSearchTab::ShowSearchWaitForm(const QString& text)
{
    // With the hook unfilled, this does nothing.
    if (Hooks.ShowWaitForm)
        Hooks.ShowWaitForm(text);
}

void TSearchTab::HideSearchWaitForm()
{
    if (Hooks.HideWaitForm)
        Hooks.HideWaitForm();
}

void TSearchTab::ShowWarning(const QString& text)
{
    ShowWarningMessageBox(window(), text);
}

void TSearchTab::ShowInformation(const QString& text)
{
    ShowInformationBox(window(), text);
}

bool TSearchTab::AskYesNo(const QString& text)
{
    // The question box is titled with the application title.
    return AskQuestion(window(), ApplicationTitle, text);
}

QString TSearchTab::MainWindowCaption() const
{
    return window()->windowTitle();
}

void TSearchTab::ShowMainTab(int fixedIndex)
{
    if (Hooks.ShowMainTab)
        Hooks.ShowMainTab(fixedIndex);
}

void TSearchTab::NavigateLinkList(const QString& address)
{
    if (Hooks.NavigateLinkList)
        Hooks.NavigateLinkList(address);
}
