/*
 * Builds and drives the link list tab: a splitter with the side panel (toolbar, hidden add-link
 * panel, scroll area with five link bars) and the browser pane (toolbar with the bars' toggle,
 * editable address box, busy bar, browser host). The constructor only builds widgets.
 * AttachBrowser must run once to create the browser and connect every handler. Clicks on the bars,
 * Enter in the address box and picks from its history all end in the browser. The shared bars pass
 * through an address check, and partner-host links go through a posted request first. The busy
 * state set during loads and adds disables the side toolbar and the save button, and asks the host
 * to switch the tab's control set.
 */
#include "features/ui/TLinkListTab.h"

#include "core/LogService.h"
#include "core/Windows1252.h"
#include "features/HttpRequest.h"
#include "features/WebAddresses.h"
#include "features/ui/ControlList.h"
#include "features/ui/IWebTabHost.h"
#include "features/ui/TBrowserHost.h"
#include "features/ui/TLinkSideBar.h"
#include "features/ui/TWebBrowser.h"
#include "features/ui/TWebToolbar.h"

#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace {

const QString PartnerFailed = QStringLiteral("Verbindung zur Partnerseite fehlgeschlagen !");
// ClearRefusal recognises a showing refusal by this exact text, so it must differ from every other
// status text.
const QString SharedLinkRefused =
    QStringLiteral("Nur http- und https-Links der Link Liste können geöffnet werden !");
const QString LinkListLoading = QStringLiteral("Link Liste wird geladen...");
// The address box offers at most this many pages of the browser's history.
constexpr int AddressHistoryItems = 50;

// Returns the pointer with its own type, so a widget can be built, named and stored in a typed
// member in one expression.
template <typename W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TLinkListTab::TLinkListTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet7"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // The splitter must exist before BuildSidePanel, which parents its panel to splLinkSystem.
    splLinkSystem = Named(new QSplitter(Qt::Horizontal, this), "splLinkSystem");
    JvXPContainer1 = BuildSidePanel();
    splLinkSystem->addWidget(JvXPContainer1);

    auto* browser = new QWidget(splLinkSystem);
    auto* right = new QVBoxLayout(browser);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(2);
    auto* top = new QHBoxLayout;
    tbrLink = new TWebToolbar(QStringLiteral("cmdLink"), browser);
    tbrLink->setObjectName(QStringLiteral("tbrLink"));
    // The toggle sits with the browser's buttons, so it stays reachable while the bars hide.
    cmdLinkFavEinAus = tbrLink->AddButton(QStringLiteral("cmdLinkFavEinAus"),
                                          QIcon(QStringLiteral(":/linkimages/heart.svg")));
    cmdLinkFavEinAus->setCheckable(true);
    txtLinkListeAdresse = Named(new QComboBox(browser), "txtLinkListeAdresse");
    txtLinkListeAdresse->setEditable(true);
    // NoInsert keeps Enter from adding typed text as an entry; the list is filled only by
    // FillAddressHistory.
    txtLinkListeAdresse->setInsertPolicy(QComboBox::NoInsert);
    txtLinkListeAdresse->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A key typed into the box reaches the combo box, which hands it to its line edit
    // directly, past any filter there: Enter is caught on the box itself.
    txtLinkListeAdresse->installEventFilter(this);
    top->addWidget(tbrLink);
    top->addWidget(txtLinkListeAdresse, 1);
    right->addLayout(top);
    prbLinkSystemProgress = Named(new QProgressBar(browser), "prbLinkSystemProgress");
    // A range of 0 to 0 draws an indeterminate busy bar rather than a percentage.
    prbLinkSystemProgress->setRange(0, 0);
    prbLinkSystemProgress->setMaximumHeight(4);
    prbLinkSystemProgress->setTextVisible(false);
    prbLinkSystemProgress->hide();
    right->addWidget(prbLinkSystemProgress);
    txtLinkListeIEAusgabe = new TBrowserHost(QStringLiteral("txtLinkListeIEAusgabe"), browser);
    right->addWidget(txtLinkListeIEAusgabe, 1);
    splLinkSystem->addWidget(browser);
    splLinkSystem->setStretchFactor(1, 1);
    // The side panel starts at 240 and the browser at 900; the stretch factor hands any extra
    // width to the browser.
    splLinkSystem->setSizes({240, 900});
    layout->addWidget(splLinkSystem);
    // The bars show once the toggle is pressed.
    JvXPContainer1->hide();
    // Both tables read ';'-separated files, so the separator is set before any load.
    LinkListTable.Separator = ';';
    FavoritesTable.Separator = ';';
    // This runs last because it touches widgets made by both builders and by the toolbar above.
    RetranslateUi();
}

QWidget* TLinkListTab::BuildSidePanel()
{
    auto* panel = Named(new QWidget(splLinkSystem), "JvXPContainer1");
    panel->setAutoFillBackground(true);
    auto* side = new QVBoxLayout(panel);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    sbxWinXPToolBar = Named(new QToolBar(panel), "sbxWinXPToolBar");
    sbxWinXPToolBar->setAutoFillBackground(true);
    sbxWinXPToolBar->setIconSize(QSize(20, 20));
    auto tool = [this](const char* name, QStyle::StandardPixmap icon) {
        auto* button = Named(new QToolButton(sbxWinXPToolBar), name);
        button->setIcon(style()->standardIcon(icon));
        button->setAutoRaise(true);
        sbxWinXPToolBar->addWidget(button);
        return button;
    };
    dxWinXPLaden = tool("dxWinXPLaden", QStyle::SP_BrowserReload);
    dxWinXPHinzufuegen = tool("dxWinXPHinzufuegen", QStyle::SP_FileDialogNewFolder);
    // Its checked state drives the add-link panel's visibility through dxWinXPHinzufuegenClick.
    // LoadLinkList and the bars' toggle uncheck it.
    dxWinXPHinzufuegen->setCheckable(true);
    side->addWidget(sbxWinXPToolBar);
    JvXPContainer2 = BuildAddLinkPanel(panel);
    JvXPContainer2->hide();
    side->addWidget(JvXPContainer2);

    sbxWinXPBar = Named(new QScrollArea(panel), "sbxWinXPBar");
    sbxWinXPBar->setWidgetResizable(true);
    sbxWinXPBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent; setWidget below reparents it and gives it to the scroll area.
    sbxWinXPBarContent = Named(new QWidget, "sbxWinXPBarContent");
    sbxWinXPBarContent->setAutoFillBackground(true);
    auto* bars = new QVBoxLayout(sbxWinXPBarContent);
    bars->setContentsMargins(4, 4, 4, 4);
    JvXPBar5 = new TLinkSideBar(QStringLiteral("JvXPBar5"), sbxWinXPBarContent);
    JvXPBar1 = new TLinkSideBar(QStringLiteral("JvXPBar1"), sbxWinXPBarContent);
    JvXPBar2 = new TLinkSideBar(QStringLiteral("JvXPBar2"), sbxWinXPBarContent);
    JvXPBar3 = new TLinkSideBar(QStringLiteral("JvXPBar3"), sbxWinXPBarContent);
    JvXPBar4 = new TLinkSideBar(QStringLiteral("JvXPBar4"), sbxWinXPBarContent);
    for (TLinkSideBar* bar : {JvXPBar5, JvXPBar1, JvXPBar2, JvXPBar3, JvXPBar4})
        bars->addWidget(bar);
    // The stretch keeps the bars packed at the top when they are shorter than the scroll area.
    bars->addStretch(1);
    sbxWinXPBar->setWidget(sbxWinXPBarContent);
    side->addWidget(sbxWinXPBar, 1);
    return panel;
}

QWidget* TLinkListTab::BuildAddLinkPanel(QWidget* parent)
{
    auto* panel = Named(new QWidget(parent), "JvXPContainer2");
    panel->setAutoFillBackground(true);
    auto* form = new QVBoxLayout(panel);
    form->setContentsMargins(4, 4, 4, 4);
    form->setSpacing(3);
    dxWinXPKategorie = Named(new QComboBox(panel), "dxWinXPKategorie");
    for (const char* name : {"Indexing", "Foren", "Infoseiten", "Suchmaschine", "Favoriten"})
        dxWinXPKategorie->addItem(QString::fromLatin1(name));
    dxWinXPLink = Named(new QLineEdit(panel), "dxWinXPLink");
    dxWinXPLinkBeschreibung = Named(new QLineEdit(panel), "dxWinXPLinkBeschreibung");
    dxWinXPLinkSprache = Named(new QComboBox(panel), "dxWinXPLinkSprache");
    for (const char* name : {"Deutschland", "Frankreich", "England", "Italien", "Lettland", "Usa"})
        dxWinXPLinkSprache->addItem(QString::fromLatin1(name));
    dxWinXPSpeichern = Named(new QPushButton(panel), "dxWinXPSpeichern");
    dxWinXPSpeichern->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    for (QWidget* w :
         {static_cast<QWidget*>(dxWinXPKategorie), static_cast<QWidget*>(dxWinXPLink),
          static_cast<QWidget*>(dxWinXPLinkBeschreibung), static_cast<QWidget*>(dxWinXPLinkSprache),
          static_cast<QWidget*>(dxWinXPSpeichern)})
        form->addWidget(w);
    // All inputs reset here are created just above. With no selection, the combos show their
    // placeholders.
    ResetAddLinkInputs();
    return panel;
}

void TLinkListTab::RetranslateUi()
{
    cmdLinkFavEinAus->setToolTip(tr("Link Liste Ein-/Ausblenden"));
    dxWinXPLaden->setToolTip(tr("Linkliste vom Server herunterladen"));
    dxWinXPHinzufuegen->setToolTip(tr("Einen Link zur Linkliste hinzufügen"));
    dxWinXPSpeichern->setToolTip(tr("Speichern des Links und hochladen der Linkliste"));
    dxWinXPSpeichern->setText(tr("Speichern"));
    // A combo's placeholder shows only while its index is -1, which ResetAddLinkInputs sets.
    dxWinXPKategorie->setPlaceholderText(tr("Kategorie"));
    dxWinXPLinkSprache->setPlaceholderText(tr("Land"));
    dxWinXPLink->setPlaceholderText(tr("Link (URL)"));
    dxWinXPLinkBeschreibung->setPlaceholderText(tr("Beschreibung"));
    JvXPBar5->SetCaption(tr("Favoriten"));
    JvXPBar1->SetCaption(tr("Indexing"));
    JvXPBar2->SetCaption(tr("Infoseiten"));
    JvXPBar3->SetCaption(tr("Foren"));
    JvXPBar4->SetCaption(tr("Suchmaschine"));
}

void TLinkListTab::changeEvent(QEvent* event)
{
    // Captions and tooltips are set again when the application's language changes.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

bool TLinkListTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtLinkListeAdresse && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed so the combo box does not act on it as well; every other key passes
        // on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtLinkListeAdresseKeyDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TLinkListTab::AttachBrowser(IWebTabHost& host)
{
    // A second call returns at once, so the host and the connections are bound only once.
    if (Browser != nullptr)
        return;
    Host = &host;
    Browser = new TWebBrowser(txtLinkListeIEAusgabe->objectName());
    txtLinkListeIEAusgabe->SetView(Browser);
    Browser->ConnectToolbar(tbrLink);
    Browser->SetProgressBar(prbLinkSystemProgress);
    // Every page change clears a pending refusal, writes the address without navigating and
    // rebuilds the history list.
    connect(Browser, &TWebBrowser::UrlChanged, this, [this](const QUrl& url) {
        ClearRefusal();
        SetAddressText(url.toString());
        FillAddressHistory();
    });
    // textActivated fires for a picked entry; SetAddressText blocks signals, so code that sets the
    // box never reaches this.
    connect(txtLinkListeAdresse, &QComboBox::textActivated, this,
            &TLinkListTab::txtLinkListeAdresseChange);
    for (TLinkSideBar* bar : {JvXPBar5, JvXPBar1, JvXPBar2, JvXPBar3, JvXPBar4})
        connect(bar, &TLinkSideBar::ItemClicked, this, [this, bar](const QString& link) {
            // The bars act as one list: only the item clicked last stays highlighted.
            for (TLinkSideBar* other : {JvXPBar5, JvXPBar1, JvXPBar2, JvXPBar3, JvXPBar4})
                if (other != bar)
                    other->ClearHighlight();
            JvXPBar1ItemClick(bar, link);
        });
    connect(cmdLinkFavEinAus, &QToolButton::clicked, this, &TLinkListTab::cmdLinkFavEinAusClick);
    connect(dxWinXPLaden, &QToolButton::clicked, this, &TLinkListTab::dxWinXPLadenClick);
    connect(dxWinXPHinzufuegen, &QToolButton::clicked, this,
            &TLinkListTab::dxWinXPHinzufuegenClick);
    connect(dxWinXPSpeichern, &QPushButton::clicked, this, &TLinkListTab::dxWinXPSpeichernClick);
}

void TLinkListTab::SetAddressText(const QString& text)
{
    // Code that sets the box never navigates through its signals.
    const QSignalBlocker block(txtLinkListeAdresse);
    txtLinkListeAdresse->setEditText(text);
}

void TLinkListTab::FillAddressHistory()
{
    // Before the view exists there is no history to offer.
    if (Browser == nullptr || Browser->ViewIfCreated() == nullptr)
        return;
    // The typed text is kept, because clear() below wipes the edit text too.
    const QString text = txtLinkListeAdresse->currentText();
    QStringList urls;
    const QList<QWebEngineHistoryItem> items = Browser->ViewIfCreated()->history()->items();
    // Walks from the last history entry back, dropping empty and repeated addresses, up to 50. For
    // example, items A, B, A give A then B.
    for (auto it = items.crbegin(); it != items.crend() && urls.size() < AddressHistoryItems;
         ++it) {
        const QString url = it->url().toString();
        if (!url.isEmpty() && !urls.contains(url))
            urls << url;
    }
    const QSignalBlocker block(txtLinkListeAdresse);
    txtLinkListeAdresse->clear();
    txtLinkListeAdresse->addItems(urls);
    // Index -1 leaves no entry selected, so the restored text is not replaced by the first URL.
    txtLinkListeAdresse->setCurrentIndex(-1);
    txtLinkListeAdresse->setEditText(text);
}

void TLinkListTab::ClearRefusal()
{
    // The refusal of a shared link answers one click; it does not outlive the next page.
    if (LastStatusText == SharedLinkRefused)
        ShowStatus(QString());
}

void TLinkListTab::NavigateLinkList(const QString& address)
{
    ClearRefusal();
    SetAddressText(address);
    if (Browser != nullptr)
        Browser->NavigateText(address);
}

bool TLinkListTab::OpenLinkListStartPage()
{
    const QString start = LinkListStartAddress();
    if (start.isEmpty() || Browser == nullptr)
        return false;
    NavigateLinkList(start);
    return true;
}

void TLinkListTab::txtLinkListeAdresseChange(const QString& text)
{
    ClearRefusal();
    SetAddressText(text);
    if (Browser != nullptr)
        Browser->NavigateText(text);
}

void TLinkListTab::txtLinkListeAdresseKeyDown()
{
    ClearRefusal();
    const QString text = txtLinkListeAdresse->currentText();
    // A text naming the partner host goes through the partner request instead of plain navigation.
    if (ContainsPartnerHost(text))
        OpenPartnerSitePage();
    else if (Browser != nullptr)
        Browser->NavigateText(text);
}

void TLinkListTab::JvXPBar1ItemClick(TLinkSideBar* bar, const QString& link)
{
    // Partner links win over the bar they sit in. Favourites open as typed text, and shared rows
    // must pass SharedLinkAddress.
    if (ContainsPartnerHost(link)) {
        ClearRefusal();
        OpenPartnerSitePage();
        return;
    }
    if (bar == JvXPBar5) {
        NavigateLinkList(link);
        return;
    }
    // A row of the shared list comes from other users: it opens only as a web address.
    const QUrl url = SharedLinkAddress(link);
    // A refused link changes neither the address box nor the page; only the status shows the
    // refusal until the next navigation.
    if (!url.isValid()) {
        ShowStatus(SharedLinkRefused);
        return;
    }
    ClearRefusal();
    SetAddressText(link);
    if (Browser != nullptr)
        Browser->Navigate(url);
}

void TLinkListTab::OpenPartnerSitePage()
{
    // The host's answer is cleared first, so a failed request leaves no earlier answer behind.
    if (Host != nullptr)
        Host->SetPartnerAnswer(QString());
    const QUrl request = PartnerRequestUrl();
    QByteArray answer;
    // The post is sent only when the request URL is valid and PartnerPageAddress gives an address
    // even for an empty answer.
    if (!request.isValid() || PartnerPageAddress(QByteArray()).isEmpty() ||
        !HttpPostEmptyForm(request, answer)) {
        ShowStatus(PartnerFailed);
        return;
    }
    if (Host != nullptr)
        Host->SetPartnerAnswer(FromWindows1252(answer));
    if (Browser != nullptr)
        Browser->NavigateText(PartnerPageAddress(answer));
}

void TLinkListTab::FocusSideBars()
{
    sbxWinXPBar->setFocus();
}

void TLinkListTab::cmdLinkFavEinAusClick(bool pressed)
{
    if (!pressed) {
        JvXPContainer1->hide();
        return;
    }
    // The first press loads behind the host's wait form. LoadLinkListForSession marks the list
    // loaded whatever the outcome, so later presses only show the bars, and dxWinXPLaden fetches
    // again.
    if (!LinkListLoaded) {
        if (Host != nullptr)
            Host->ShowWebWaitForm(LinkListLoading);
        LoadLinkListForSession();
        ShowStatus(QString());
        if (Host != nullptr)
            Host->HideWebWaitForm();
    }
    // Checks the button so it matches the shown bars when this handler is called from code.
    cmdLinkFavEinAus->setChecked(true);
    JvXPContainer1->show();
    JvXPContainer2->hide();
    dxWinXPHinzufuegen->setChecked(false);
    // The bars are sized again once the panel is visible.
    for (TLinkSideBar* bar : {JvXPBar5, JvXPBar1, JvXPBar2, JvXPBar3, JvXPBar4})
        bar->FitToItems();
    FocusSideBars();
}

void TLinkListTab::dxWinXPHinzufuegenClick(bool pressed)
{
    JvXPContainer2->setVisible(pressed);
    FocusSideBars();
}

void TLinkListTab::LoadLinkListForSession()
{
    LoadLinkList();
    LinkListLoaded = true;
}

void TLinkListTab::dxWinXPLadenClick()
{
    LoadLinkList();
    FocusSideBars();
}

void TLinkListTab::dxWinXPSpeichernClick()
{
    AddLinkToList();
}

void TLinkListTab::ResetAddLinkInputs()
{
    dxWinXPKategorie->setCurrentIndex(-1);
    dxWinXPLinkSprache->setCurrentIndex(-1);
    dxWinXPLink->clear();
    dxWinXPLinkBeschreibung->clear();
}

void TLinkListTab::SetLinkListBusy(bool busy)
{
    LinkListBusy = busy;
    // Only the side toolbar and the save button are switched here; the rest of the tab's controls
    // follow the host.
    sbxWinXPToolBar->setEnabled(!busy);
    dxWinXPSpeichern->setEnabled(!busy);
    if (Host != nullptr)
        Host->SetLinkListControlsEnabled(!busy);
}

void TLinkListTab::SetLinkListControlsEnabled(bool enabled)
{
    cmdLinkFavEinAus->setEnabled(enabled);
    tbrLink->SetNavigationEnabled(enabled);
    // The scroll area holds all five bars, so one call switches them together.
    SetControlsEnabled({sbxWinXPBar, txtLinkListeIEAusgabe}, enabled);
}

// The browser host stays enabled; only the toggle, the browser's buttons and the bars are switched
// off.
void TLinkListTab::DisableAllControls()
{
    cmdLinkFavEinAus->setEnabled(false);
    tbrLink->SetNavigationEnabled(false);
    sbxWinXPBar->setEnabled(false);
}

void TLinkListTab::SetSkinColours(const QColor& background, const QColor& font)
{
    for (QWidget* w : {static_cast<QWidget*>(sbxWinXPToolBar), JvXPContainer1, JvXPContainer2}) {
        QPalette p = w->palette();
        // The builders set autoFillBackground on these widgets, so the Window colour is painted.
        p.setColor(QPalette::Window, background);
        w->setPalette(p);
    }
    for (TLinkSideBar* bar : {JvXPBar1, JvXPBar2, JvXPBar3, JvXPBar4, JvXPBar5})
        bar->SetColours(background, font);
}
