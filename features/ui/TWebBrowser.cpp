/*
 * Wraps a web engine view, made on first use, in a zero-margin layout and routes navigation,
 * toolbar buttons, status texts and load failures through it. The failure text and progress bar
 * are read only once, inside View(), so SetFailurePage and SetProgressBar take effect only when
 * called before View() first runs. Navigate, NavigateText and the page's new-window requests all
 * end in View()->load. ReportLoad arms a one-shot report that the next finished load consumes.
 */
#include "features/ui/TWebBrowser.h"

#include "core/LogService.h"
#include "features/WebAddresses.h"
#include "features/ui/TWebToolbar.h"
#include "features/ui/WebProfile.h"

#include <QProgressBar>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

// The view later appends "View" to this name, so the name "Search" gives "SearchBrowser" and
// "SearchBrowserView".
TWebBrowser::TWebBrowser(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name + QStringLiteral("Browser"));
    Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
}

QWebEngineView* TWebBrowser::View()
{
    // Every later call returns the same view, so the wiring below runs only once.
    if (EngineView != nullptr)
        return EngineView;
    EngineView = new QWebEngineView(this);
    EngineView->setObjectName(objectName() + QStringLiteral("View"));
    // The page is parented to the view and is freed with it; using the shared profile makes
    // cookies and downloads common to all tabs.
    auto* page = new QWebEnginePage(WebProfile(), EngineView);
    EngineView->setPage(page);
    // Pages that ask for a window of their own stay in the tab, as in the embedded browser.
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { Navigate(request.requestedUrl()); });
    connect(EngineView, &QWebEngineView::urlChanged, this, &TWebBrowser::UrlChanged);
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        // A load that a newer navigation stopped is not the one the texts are for.
        if (!LoadReportPending || info.status() == QWebEngineLoadingInfo::LoadStartedStatus ||
            info.status() == QWebEngineLoadingInfo::LoadStoppedStatus)
            return;
        // Clearing the flag before showing makes the report one-shot: later loads, such as links
        // the user follows, show nothing until ReportLoad arms it again.
        LoadReportPending = false;
        // A 404 arrives as LoadFailedStatus in HttpStatusCodeDomain and shows the connected text;
        // a network failure shows the failed text, or nothing when that text is empty.
        const bool loaded = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
                            (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                             info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain);
        if (loaded)
            ShowStatus(LoadConnectedText);
        else if (!LoadFailedText.isEmpty())
            ShowStatus(LoadFailedText);
    });
    // FailureText is read only here, so setting it after the view exists does not change this
    // view.
    if (!FailureText.isEmpty()) {
        // With the engine's own error page off, a failed load is left to the handler below, which
        // replaces the page with the escaped text.
        page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(page, &QWebEnginePage::loadingChanged, this,
                [this](const QWebEngineLoadingInfo& info) {
                    // A server's own answer to a request (404, 500) is its page, not an error.
                    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus ||
                        info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
                        return;
                    // Not from within the engine's own signal.
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            // Escaping makes characters such as < or & in the text show literally
                            // instead of acting as markup.
                            EngineView->setHtml(QStringLiteral("<html><body><p>") +
                                                FailureText.toHtmlEscaped() +
                                                QStringLiteral("</p></body></html>"));
                            emit LoadFailed();
                        },
                        Qt::QueuedConnection);
                });
    }
    // Like FailureText, the bar must be set before the view is made; a later SetProgressBar leaves
    // it unconnected.
    if (ProgressBar != nullptr) {
        connect(EngineView, &QWebEngineView::loadStarted, ProgressBar, &QWidget::show);
        connect(EngineView, &QWebEngineView::loadFinished, ProgressBar, &QWidget::hide);
    }
    Layout->addWidget(EngineView);
    // Emitted once, after the view is already in the layout.
    emit ViewCreated(EngineView);
    return EngineView;
}

// Must come before the Navigate it reports on; a second call before the load ends just replaces
// both texts.
void TWebBrowser::ReportLoad(const QString& connected, const QString& failed)
{
    LoadConnectedText = connected;
    LoadFailedText = failed;
    LoadReportPending = true;
}

void TWebBrowser::SetFailurePage(const QString& text)
{
    FailureText = text;
}

void TWebBrowser::Navigate(const QUrl& url)
{
    // An invalid URL is dropped and does not create the view.
    if (url.isValid())
        View()->load(url);
}

// True only says AddressFromText gave a valid URL and a load was started, not that the page
// loaded.
bool TWebBrowser::NavigateText(const QString& text)
{
    const QUrl url = AddressFromText(text);
    if (!url.isValid())
        return false;
    Navigate(url);
    return true;
}

void TWebBrowser::ConnectToolbar(TWebToolbar* toolbar)
{
    // The buttons never fail: without a page they do nothing.
    auto on = [this](void (QWebEngineView::*action)()) {
        return [this, action] {
            // A click before any navigation finds no view and does nothing, so the toolbar never
            // starts the engine.
            if (EngineView != nullptr)
                (EngineView->*action)();
        };
    };
    connect(toolbar, &TWebToolbar::BackClicked, this, on(&QWebEngineView::back));
    connect(toolbar, &TWebToolbar::ForwardClicked, this, on(&QWebEngineView::forward));
    connect(toolbar, &TWebToolbar::StopClicked, this, on(&QWebEngineView::stop));
    connect(toolbar, &TWebToolbar::RefreshClicked, this, on(&QWebEngineView::reload));
}

void TWebBrowser::SetProgressBar(QProgressBar* bar)
{
    // Only stored here; View() connects it to the load signals.
    ProgressBar = bar;
}
