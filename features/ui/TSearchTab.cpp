/*
 * Builds the "Suche" tab: a tab widget holding the web-search page, the pool page and the
 * index-search page, in that order, which RetranslateUi's tab indexes rely on. The index page is
 * given the tab's search session and the pool page, while the web page's browser arrives later
 * through AttachBrowser. Every change of inner page is passed on as InnerPageChanged, and the
 * state setters forward to the pages or to the web page's own controls.
 */
#include "features/ui/TSearchTab.h"

#include "core/LogService.h"
#include "features/ui/TBrowserHost.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TWebToolbar.h"

#include <QEvent>
#include <QProgressBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <typename W> W* Named(W* widget, const char* name)
{
    // Returns the same pointer, so a widget can be made and named in one expression.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TSearchTab::TSearchTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet6"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    sPageControl2 = Named(new QTabWidget(this), "sPageControl2");
    sTabSheet4 = BuildWebPage();
    sTabSheet7 = new TPoolSearchPage;
    sTabSheet6 = new TIndexSearchPage(SearchSession, sTabSheet7);
    sPageControl2->addTab(sTabSheet4, QString());
    sPageControl2->addTab(sTabSheet7, QString());
    sPageControl2->addTab(sTabSheet6, QString());
    layout->addWidget(sPageControl2);
    // Signal to signal: users of the tab learn of page changes without reaching into the inner tab
    // widget.
    connect(sPageControl2, &QTabWidget::currentChanged, this, &TSearchTab::InnerPageChanged);
    // Comes last because it sets texts on the tabs and on the connect button made above.
    RetranslateUi();
}

// The pages read the session to the end: they go before it, and their going changes no page.
TSearchTab::~TSearchTab()
{
    // Deleting the pages would move the current tab and emit currentChanged into the handlers of a
    // half-destroyed tab. The explicit delete also runs before the members, SearchSession among
    // them, are destroyed, whereas QWidget's own child cleanup would run after.
    sPageControl2->blockSignals(true);
    delete sPageControl2;
}

QWidget* TSearchTab::BuildWebPage()
{
    auto* page = Named(new QWidget, "sTabSheet4");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    tbrSuch = new TWebToolbar(QStringLiteral("cmdSuch"), page);
    cmdConnectbinsearch = tbrSuch->AddButton(QStringLiteral("cmdConnectbinsearch"),
                                             style()->standardIcon(QStyle::SP_DriveNetIcon));
    layout->addWidget(tbrSuch);
    prgSuchmaschineProgress = Named(new QProgressBar(page), "prgSuchmaschineProgress");
    // A range of 0 to 0 turns the bar into a busy indicator. It starts hidden, and AttachBrowser
    // hands it to the browser.
    prgSuchmaschineProgress->setRange(0, 0);
    prgSuchmaschineProgress->setMaximumHeight(4);
    prgSuchmaschineProgress->setTextVisible(false);
    prgSuchmaschineProgress->hide();
    layout->addWidget(prgSuchmaschineProgress);
    txtSuchmaschineChromeAusgabe =
        new TBrowserHost(QStringLiteral("txtSuchmaschineChromeAusgabe"), page);
    layout->addWidget(txtSuchmaschineChromeAusgabe, 1);
    return page;
}

void TSearchTab::RetranslateUi()
{
    sPageControl2->setTabText(0, tr("Suchmaschine"));
    sPageControl2->setTabText(1, tr("NZB-Pool Suchmaschine"));
    sPageControl2->setTabText(2, tr("Morvantigrade Suchmaschine"));
    cmdConnectbinsearch->setToolTip(tr("Suchmaschine neu verbinden"));
}

void TSearchTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TSearchTab::SetWebSearchControlsEnabled(bool enabled)
{
    cmdConnectbinsearch->setEnabled(enabled);
    tbrSuch->SetNavigationEnabled(enabled);
    txtSuchmaschineChromeAusgabe->setEnabled(enabled);
}

void TSearchTab::SetWebSearchPageEnabled(bool enabled)
{
    sTabSheet4->setEnabled(enabled);
}

void TSearchTab::DisableAllControls()
{
    // Unlike SetWebSearchControlsEnabled, this leaves the browser enabled.
    cmdConnectbinsearch->setEnabled(false);
    tbrSuch->SetNavigationEnabled(false);
    sTabSheet7->DisableAllControls();
    sTabSheet6->DisableAllControls();
}

bool TSearchTab::IsWebSearchPageCurrent() const
{
    return sPageControl2->currentWidget() == sTabSheet4;
}

bool TSearchTab::IsPoolPageCurrent() const
{
    return sPageControl2->currentWidget() == sTabSheet7;
}

void TSearchTab::HideIndexSearchPage()
{
    const int index = sPageControl2->indexOf(sTabSheet6);
    // indexOf gives -1 when the page is not a tab. Hiding keeps the page at its index, so the tab
    // texts set by position still line up.
    if (index >= 0)
        sPageControl2->setTabVisible(index, false);
}

void TSearchTab::SelectDefaultPoolDays()
{
    if (IsPoolPageCurrent())
        sTabSheet7->SelectDefaultDays();
}
