#pragma once
// The browser of a web tab: a page of the shared profile, by-text navigation, new windows opened
// in the same view, and the tab's busy bar shown while a page loads. The engine's view is made at
// the first navigation, so a tab that never opens a page starts no browser engine.
#include <QUrl>
#include <QWidget>

class QProgressBar;
class QVBoxLayout;
class QWebEngineView;
class TWebToolbar;

class TWebBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit TWebBrowser(const QString& name, QWidget* parent = nullptr);

    // Opens the address as given.
    void Navigate(const QUrl& url);
    // By-text navigation: blank text is ignored, an existing folder opens as a file address,
    // anything else as typed into a browser's address line. False when nothing was opened.
    bool NavigateText(const QString& text);

    // The toolbar's back, forward, stop and refresh buttons drive this browser.
    void ConnectToolbar(TWebToolbar* toolbar);
    // The bar shows while a page loads (the engine's load start and end).
    void SetProgressBar(QProgressBar* bar);

    // A page that cannot be loaded shows this text instead of the engine's error page (which
    // would show the address, and some addresses carry an account's digest); LoadFailed
    // tells. Set before the first navigation.
    void SetFailurePage(const QString& text);

    // The status texts of the next page opened: connected once it has loaded (a server's own
    // error answer, 404 or 500, is its page and counts), failed when it could not be loaded
    // (an empty text: none). A newer navigation before the end replaces them; a load that
    // was stopped says nothing. Call before the navigation.
    void ReportLoad(const QString& connected, const QString& failed);

    // The engine's view, made when first needed.
    QWebEngineView* View();
    QWebEngineView* ViewIfCreated() const { return EngineView; }

signals:
    void UrlChanged(const QUrl& url);
    void ViewCreated(QWebEngineView* view);
    // Only with a failure page.
    void LoadFailed();

private:
    QVBoxLayout* Layout;
    QWebEngineView* EngineView = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QString FailureText;
    QString LoadConnectedText;
    QString LoadFailedText;
    bool LoadReportPending = false;
};
