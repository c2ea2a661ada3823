#include "features/ui/TSearchTab.h"

#include "features/ui/TBrowserHost.h"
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
    sTabSheet6 = BuildIndexPage();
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

QWidget* TSearchTab::BuildIndexPage()
{
    auto* page = Named(new QWidget, "sTabSheet6");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* row = new QHBoxLayout;
    lblSuchbegriff = new QLabel(page);
    txtIntSuchmaschineSuchbegriff = Named(new QLineEdit(page), "txtIntSuchmaschineSuchbegriff");
    lblNewsgroup = new QLabel(page);
    txtIntSuchmaschineNewsgroup = Named(new QComboBox(page), "txtIntSuchmaschineNewsgroup");
    txtIntSuchmaschineNewsgroup->setEditable(true);
    txtIntSuchmaschineNewsgroup->setMinimumWidth(200);
    cmdSucheStart = Named(new QPushButton(page), "cmdSucheStart");
    cmdSucheNewsgroup = Named(new QPushButton(page), "cmdSucheNewsgroup");
    cmdSucheGoogle = Named(new QPushButton(page), "cmdSucheGoogle");
    row->addWidget(lblSuchbegriff);
    row->addWidget(txtIntSuchmaschineSuchbegriff, 1);
    row->addWidget(lblNewsgroup);
    row->addWidget(txtIntSuchmaschineNewsgroup);
    row->addWidget(cmdSucheStart);
    row->addWidget(cmdSucheNewsgroup);
    row->addWidget(cmdSucheGoogle);
    layout->addLayout(row);

    auto* row2 = new QHBoxLayout;
    rdbPostgreDateien = Named(new QRadioButton(page), "rdbPostgreDateien");
    rdbPostgreDateigruppen = Named(new QRadioButton(page), "rdbPostgreDateigruppen");
    rdbPostgreDateien->setChecked(true);
    cmdErweiterteEinstellungen = Named(new QCheckBox(page), "cmdErweiterteEinstellungen");
    cmdSucheFavoritLoeschen = Named(new QPushButton(page), "cmdSucheFavoritLoeschen");
    row2->addWidget(rdbPostgreDateien);
    row2->addWidget(rdbPostgreDateigruppen);
    row2->addSpacing(16);
    row2->addWidget(cmdErweiterteEinstellungen);
    row2->addStretch(1);
    row2->addWidget(cmdSucheFavoritLoeschen);
    layout->addLayout(row2);

    auto* options = new QHBoxLayout;
    grpIntSuchmaschineFavoritenSuche =
        Named(new QGroupBox(page), "grpIntSuchmaschineFavoritenSuche");
    auto* fav = new QVBoxLayout(grpIntSuchmaschineFavoritenSuche);
    rdbPostgreDateienAlle =
        Named(new QRadioButton(grpIntSuchmaschineFavoritenSuche), "rdbPostgreDateienAlle");
    rdbPostgreDateienFavoriten =
        Named(new QRadioButton(grpIntSuchmaschineFavoritenSuche), "rdbPostgreDateienFavoriten");
    rdbPostgreDateienFavorit =
        Named(new QRadioButton(grpIntSuchmaschineFavoritenSuche), "rdbPostgreDateienFavorit");
    rdbPostgreDateienAlle->setChecked(true);
    fav->addWidget(rdbPostgreDateienAlle);
    fav->addWidget(rdbPostgreDateienFavoriten);
    fav->addWidget(rdbPostgreDateienFavorit);
    grpIntSuchmaschineDateiAnzeige = Named(new QGroupBox(page), "grpIntSuchmaschineDateiAnzeige");
    new QVBoxLayout(grpIntSuchmaschineDateiAnzeige);
    grpIntSuchmaschineDateiGroesse = Named(new QGroupBox(page), "grpIntSuchmaschineDateiGroesse");
    auto* size = new QGridLayout(grpIntSuchmaschineDateiGroesse);
    txtIntSuchmaschineGroesse =
        Named(new QCheckBox(grpIntSuchmaschineDateiGroesse), "txtIntSuchmaschineGroesse");
    lblGroesseVon = new QLabel(grpIntSuchmaschineDateiGroesse);
    lblGroesseBis = new QLabel(grpIntSuchmaschineDateiGroesse);
    txtIntSuchmaschineGroesseVon =
        Named(new QSpinBox(grpIntSuchmaschineDateiGroesse), "txtIntSuchmaschineGroesseVon");
    txtIntSuchmaschineGroesseBis =
        Named(new QSpinBox(grpIntSuchmaschineDateiGroesse), "txtIntSuchmaschineGroesseBis");
    txtIntSuchmaschineGroesseVon->setRange(0, 999999);
    txtIntSuchmaschineGroesseBis->setRange(0, 999999);
    size->addWidget(txtIntSuchmaschineGroesse, 0, 0, 1, 2);
    size->addWidget(lblGroesseVon, 1, 0);
    size->addWidget(txtIntSuchmaschineGroesseVon, 1, 1);
    size->addWidget(lblGroesseBis, 2, 0);
    size->addWidget(txtIntSuchmaschineGroesseBis, 2, 1);
    grpIntSuchmaschineDateiAlter = Named(new QGroupBox(page), "grpIntSuchmaschineDateiAlter");
    auto* age = new QVBoxLayout(grpIntSuchmaschineDateiAlter);
    txtIntSuchmaschineAlter =
        Named(new QComboBox(grpIntSuchmaschineDateiAlter), "txtIntSuchmaschineAlter");
    age->addWidget(txtIntSuchmaschineAlter);
    options->addWidget(grpIntSuchmaschineFavoritenSuche);
    options->addWidget(grpIntSuchmaschineDateiAnzeige);
    options->addWidget(grpIntSuchmaschineDateiGroesse);
    options->addWidget(grpIntSuchmaschineDateiAlter);
    options->addStretch(1);
    layout->addLayout(options);

    pnlInterneSuchmaschine = Named(new QWidget(page), "pnlInterneSuchmaschine");
    auto* results = new QVBoxLayout(pnlInterneSuchmaschine);
    results->setContentsMargins(0, 0, 0, 0);
    lstPostgreDatenausgabe =
        Named(new QTreeWidget(pnlInterneSuchmaschine), "lstPostgreDatenausgabe");
    lstPostgreDatenausgabe->setRootIsDecorated(false);
    lstPostgreDatenausgabe->setAlternatingRowColors(true);
    lstPostgreDatenausgabe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    results->addWidget(lstPostgreDatenausgabe);
    layout->addWidget(pnlInterneSuchmaschine, 1);
    return page;
}

void TSearchTab::RetranslateUi()
{
    sPageControl2->setTabText(0, tr("Suchmaschine"));
    sPageControl2->setTabText(1, tr("NZB-Pool Suchmaschine"));
    sPageControl2->setTabText(2, tr("Morvantigrade Suchmaschine"));
    cmdConnectbinsearch->setToolTip(tr("Suchmaschine neu verbinden"));
    lblSuchbegriff->setText(tr("Suchbegriff :"));
    lblNewsgroup->setText(tr("Newsgroup :"));
    cmdSucheStart->setText(tr("Suchen"));
    cmdSucheNewsgroup->setText(tr("Newsgroups"));
    cmdSucheGoogle->setText(tr("Websuche"));
    rdbPostgreDateien->setText(tr("Dateien"));
    rdbPostgreDateigruppen->setText(tr("Dateigruppen"));
    cmdErweiterteEinstellungen->setText(tr("Erweiterte Suche"));
    cmdSucheFavoritLoeschen->setText(tr("Favorit löschen"));
    grpIntSuchmaschineFavoritenSuche->setTitle(tr("Favoriten"));
    rdbPostgreDateienAlle->setText(tr("Alle Newsgroups"));
    rdbPostgreDateienFavoriten->setText(tr("Alle Favoriten"));
    rdbPostgreDateienFavorit->setText(tr("Gewählter Favorit"));
    grpIntSuchmaschineDateiAnzeige->setTitle(tr("Anzeige"));
    grpIntSuchmaschineDateiGroesse->setTitle(tr("Dateigröße"));
    txtIntSuchmaschineGroesse->setText(tr("Größe begrenzen (MB)"));
    lblGroesseVon->setText(tr("von"));
    lblGroesseBis->setText(tr("bis"));
    grpIntSuchmaschineDateiAlter->setTitle(tr("Dateialter"));
}

void TSearchTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}
