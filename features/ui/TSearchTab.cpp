#include "features/ui/TSearchTab.h"

#include "features/ui/TBrowserHost.h"
#include "features/ui/TIndexSearchPage.h"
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

QToolButton* ToolButton(QToolBar* bar, const char* name, const QIcon& icon)
{
    auto* button = Named(new QToolButton(bar), name);
    button->setIcon(icon);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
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
    auto* page = Named(new QWidget, "sTabSheet7");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = Named(new QToolBar(page), "tbrNZBPool");
    bar->setIconSize(QSize(20, 20));
    cmdPoolSuchenNZB = ToolButton(bar, "cmdPoolSuchenNZB",
                                  style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdClearNZB =
        ToolButton(bar, "cmdClearNZB", style()->standardIcon(QStyle::SP_DialogResetButton));
    cmdZumDownloadNZB =
        ToolButton(bar, "cmdZumDownloadNZB", style()->standardIcon(QStyle::SP_ArrowDown));
    bar->addSeparator();
    cmdNZBUpload = ToolButton(bar, "cmdNZBUpload", style()->standardIcon(QStyle::SP_ArrowUp));
    cmdPoolhinzufuegenNZB = ToolButton(bar, "cmdPoolhinzufuegenNZB",
                                       style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    auto* divider = Named(new QFrame(bar), "ToolButton14");
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    bar->addWidget(divider);
    ToolButton14 = divider;
    cmdBewertungLesenNZB = ToolButton(bar, "cmdBewertungLesenNZB",
                                      style()->standardIcon(QStyle::SP_FileDialogInfoView));
    cmdBewertungSchreibenNZB = ToolButton(bar, "cmdBewertungSchreibenNZB",
                                          style()->standardIcon(QStyle::SP_DialogApplyButton));
    layout->addWidget(bar);

    auto* row = new QHBoxLayout;
    lblPoolServer = new QLabel(page);
    lstPoolServerAuswahl = Named(new QComboBox(page), "lstPoolServerAuswahl");
    lstPoolServerAuswahl->setMinimumWidth(180);
    lblPoolDatum = new QLabel(page);
    txtNZBDatum = Named(new QDateEdit(page), "txtNZBDatum");
    txtNZBDatum->setCalendarPopup(true);
    cmdEinsTagNZB = Named(new QPushButton(page), "cmdEinsTagNZB");
    cmdEinsGesamtNZB = Named(new QPushButton(page), "cmdEinsGesamtNZB");
    cboTageauswahl = Named(new QComboBox(page), "cboTageauswahl");
    cboTageauswahl->setMinimumWidth(90);
    row->addWidget(lblPoolServer);
    row->addWidget(lstPoolServerAuswahl);
    row->addSpacing(12);
    row->addWidget(lblPoolDatum);
    row->addWidget(txtNZBDatum);
    row->addWidget(cmdEinsTagNZB);
    row->addWidget(cmdEinsGesamtNZB);
    row->addWidget(cboTageauswahl);
    row->addStretch(1);
    layout->addLayout(row);

    auto* row2 = new QHBoxLayout;
    lblPoolSuche = new QLabel(page);
    txtSuchmaschineNZB = Named(new QLineEdit(page), "txtSuchmaschineNZB");
    txtNZBPoolSuche = Named(new QLineEdit(page), "txtNZBPoolSuche");
    cmdNZBPoolSuche = Named(new QPushButton(page), "cmdNZBPoolSuche");
    lblPoolBewertung = new QLabel(page);
    txtBewertungNZB = Named(new QLineEdit(page), "txtBewertungNZB");
    txtBewertungNZB->setMaximumWidth(60);
    row2->addWidget(lblPoolSuche);
    row2->addWidget(txtSuchmaschineNZB, 1);
    row2->addWidget(txtNZBPoolSuche, 1);
    row2->addWidget(cmdNZBPoolSuche);
    row2->addSpacing(12);
    row2->addWidget(lblPoolBewertung);
    row2->addWidget(txtBewertungNZB);
    layout->addLayout(row2);

    auto* split = new QSplitter(Qt::Horizontal, page);
    txtNZBAusgabe = Named(new QTreeWidget(split), "txtNZBAusgabe");
    txtNZBAusgabe->setRootIsDecorated(false);
    txtNZBAusgabe->setAlternatingRowColors(true);
    grpNZBPoolIndex = Named(new QGroupBox(split), "grpNZBPoolIndex");
    auto* form = new QFormLayout(grpNZBPoolIndex);
    auto addField = [&](QLabel*& label, QLineEdit*& edit, const char* name) {
        label = new QLabel(grpNZBPoolIndex);
        edit = Named(new QLineEdit(grpNZBPoolIndex), name);
        form->addRow(label, edit);
    };
    addField(lblPoolName, txtNZBPoolIndexName, "txtNZBPoolIndexName");
    addField(lblPoolBeschreibung, txtNZBPoolIndexBeschreibung, "txtNZBPoolIndexBeschreibung");
    addField(lblPoolHost, txtNZBPoolIndexHost, "txtNZBPoolIndexHost");
    addField(lblPoolPort, txtNZBPoolIndexPort, "txtNZBPoolIndexPort");
    addField(lblPoolVerz, txtNZBPoolIndexVerz, "txtNZBPoolIndexVerz");
    addField(lblPoolUser, txtNZBPoolIndexUsername, "txtNZBPoolIndexUsername");
    addField(lblPoolPass, txtNZBPoolIndexPasswort, "txtNZBPoolIndexPasswort");
    txtNZBPoolIndexPasswort->setEchoMode(QLineEdit::Password);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    return page;
}

void TSearchTab::RetranslateUi()
{
    sPageControl2->setTabText(0, tr("Suchmaschine"));
    sPageControl2->setTabText(1, tr("NZB-Pool Suchmaschine"));
    sPageControl2->setTabText(2, tr("Morvantigrade Suchmaschine"));
    cmdConnectbinsearch->setToolTip(tr("Suchmaschine neu verbinden"));
    cmdPoolSuchenNZB->setToolTip(tr("NZB-Pools anzeigen"));
    cmdClearNZB->setToolTip(tr("Liste leeren"));
    cmdZumDownloadNZB->setToolTip(tr("Auswahl in die Transferliste übernehmen"));
    cmdNZBUpload->setToolTip(tr("NZB-Datei in den Pool hochladen"));
    cmdPoolhinzufuegenNZB->setToolTip(tr("Neuen Pool hinzufügen"));
    cmdBewertungLesenNZB->setToolTip(tr("Bewertungen lesen"));
    cmdBewertungSchreibenNZB->setToolTip(tr("Bewertung schreiben"));
    lblPoolServer->setText(tr("Pool :"));
    lblPoolDatum->setText(tr("Datum :"));
    cmdEinsTagNZB->setText(tr("Tag"));
    cmdEinsGesamtNZB->setText(tr("Zeitraum"));
    lblPoolSuche->setText(tr("Suche :"));
    cmdNZBPoolSuche->setText(tr("Suchen"));
    lblPoolBewertung->setText(tr("Bewertung :"));
    txtNZBAusgabe->setHeaderLabels({tr("Datum"), tr("Name"), tr("Größe"), tr("Bewertung")});
    grpNZBPoolIndex->setTitle(tr("Neuer Pool"));
    lblPoolName->setText(tr("Name :"));
    lblPoolBeschreibung->setText(tr("Beschreibung :"));
    lblPoolHost->setText(tr("Host :"));
    lblPoolPort->setText(tr("Port :"));
    lblPoolVerz->setText(tr("Verzeichnis :"));
    lblPoolUser->setText(tr("User :"));
    lblPoolPass->setText(tr("Pass :"));
}

void TSearchTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}
