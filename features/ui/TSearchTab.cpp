#include "features/ui/TSearchTab.h"

#include "core/LogService.h"
#include "features/ui/TBrowserHost.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TWebToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

template <typename W> W* Named(W* widget, const char* name)
{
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
    sTabSheet7 = BuildPoolPage();
    IndexPage = new TIndexSearchPage(sTabSheet7);
    sTabSheet6 = IndexPage;
    txtIntSuchmaschineNewsgroup = IndexPage->txtIntSuchmaschineNewsgroup;
    txtIntSuchmaschineAlter = IndexPage->txtIntSuchmaschineAlter;
    sPageControl2->addTab(sTabSheet4, QString());
    sPageControl2->addTab(sTabSheet7, QString());
    sPageControl2->addTab(sTabSheet6, QString());
    layout->addWidget(sPageControl2);
    RetranslateUi();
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

QWidget* TSearchTab::BuildPoolPage()
{
    PoolPage = new TPoolSearchPage;
    cmdPoolSuchenNZB = PoolPage->cmdPoolSuchenNZB;
    cboTageauswahl = PoolPage->cboTageauswahl;
    txtNZBDatum = PoolPage->txtNZBDatum;
    return PoolPage;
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
    PumpEventsOnce();
}

void TSearchTab::DisableAllControls()
{
    cmdConnectbinsearch->setEnabled(false);
    tbrSuch->SetNavigationEnabled(false);
    PoolPage->DisableAllControls();
    IndexPage->DisableAllControls();
}
