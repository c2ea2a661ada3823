/*
 * Builds the index-search tab and connects its controls to the attached TIndexSearch and
 * TSearchResultFile. The tab holds a query row, an options row that starts hidden, a result list
 * whose TSearchResultModel reads the session's SearchResults, a find row with a progress bar, and
 * the pop-up menu pmNZB. The constructor must build, connect, set captions and then hide the
 * options, in that order. Most handlers return at once when no search is attached or it is busy;
 * many run their work through Guarded. The IIndexSearchPage overrides run the other way:
 * TIndexSearch reads the inputs through them and drives the list, selection, newsgroup box and
 * progress bar. The session's CacheOnlyFlag, SelectedSearchFavorite and ResultFindPosition, and
 * the member FindMatched, keep state between calls.
 */
#include "features/ui/TIndexSearchPage.h"

#include "core/ControlSetHost.h"
#include "core/LogService.h"
#include "core/SearchResultFile.h"
#include "features/IndexSearch.h"
#include "features/SearchResults.h"
#include "features/ui/ControlList.h"
#include "features/ui/FindListViewItem.h"
#include "features/ui/TSearchResultModel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same widget, so a control can be created, named and stored
// in one expression; the name is read as Latin-1.
template <typename W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The column that FindInList passes to FindListViewItem as the column to search.
constexpr int TitleColumn = 6;

// The age box's items in this order, 28 in all, from 300 days down to 1; an item's index in the
// box is its position here, so 14 days is index 17.
const int AgeDays[] = {300, 280, 240, 200, 180, 160, 140, 110, 100, 90, 80, 70, 60, 50,
                       40,  30,  20,  14,  10,  9,   8,   7,   6,   5,  4,  3,  2,  1};

} // namespace

// Session is held by reference and must outlive the page. RetranslateUi needs Model, which
// BuildControls creates, and Connect needs every control, so the order of these calls matters.
TIndexSearchPage::TIndexSearchPage(TIndexSearchSession& session, QWidget* poolPage, QWidget* parent)
    : QWidget(parent), Session(session), PoolPage(poolPage)
{
    setObjectName(QStringLiteral("sTabSheet6"));
    BuildControls();
    Connect();
    RetranslateUi();
    SetOptionsVisible(false);
}

TIndexSearchPage::~TIndexSearchPage() = default;

// Either pointer may be null; handlers check Search before use, and the two result-file handlers
// check Files. The search learns of the page only when one is given.
void TIndexSearchPage::Attach(TIndexSearch* search, TSearchResultFile* files)
{
    Search = search;
    Files = files;
    if (Search != nullptr)
        Search->SetPage(this);
}

// Builds the page top to bottom: the query row, the four option groups side by side, the result
// list, the find row, then the menu, which is not in the layout.
void TIndexSearchPage::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(BuildQueryRow());
    auto* options = new QHBoxLayout;
    options->addWidget(BuildFavouriteGroup());
    options->addWidget(BuildDisplayGroup());
    options->addWidget(BuildSizeGroup());
    options->addWidget(BuildAgeGroup());
    options->addStretch(1);
    layout->addLayout(options);
    // Stretch 1 gives the result list all the height the other rows leave.
    layout->addWidget(BuildResultView(), 1);
    layout->addLayout(BuildFindRow());
    BuildContextMenu();
}

QHBoxLayout* TIndexSearchPage::BuildQueryRow()
{
    auto* row = new QHBoxLayout;
    lblSuchbegriff = new QLabel(this);
    txtIntSuchmaschineSuchbegriff = Named(new QLineEdit(this), "txtIntSuchmaschineSuchbegriff");
    cmdSucheStart = Named(new QPushButton(this), "cmdSucheStart");
    lblNewsgroup = new QLabel(this);
    txtIntSuchmaschineNewsgroup = Named(new QComboBox(this), "txtIntSuchmaschineNewsgroup");
    txtIntSuchmaschineNewsgroup->setEditable(true);
    // Enter runs the newsgroup display; it must not add the typed text to the favourites' list.
    txtIntSuchmaschineNewsgroup->setInsertPolicy(QComboBox::NoInsert);
    // The search field takes what the row leaves: the box never grows to its longest favourite,
    // and in a narrow window it gives up width before the field does (the row's buttons alone
    // fill a window of 1000 pixels, which left the field a few letters).
    txtIntSuchmaschineNewsgroup->setSizeAdjustPolicy(
        QComboBox::AdjustToMinimumContentsLengthWithIcon);
    txtIntSuchmaschineNewsgroup->setMinimumWidth(110);
    txtIntSuchmaschineNewsgroup->setMaximumWidth(220);
    cmdSucheNewsgroup = Named(new QPushButton(this), "cmdSucheNewsgroup");
    cmdSucheFavoritLoeschen = Named(new QPushButton(this), "cmdSucheFavoritLoeschen");
    cmdSucheGoogle = Named(new QPushButton(this), "cmdSucheGoogle");
    cmdErweiterteEinstellungen = Named(new QCheckBox(this), "cmdErweiterteEinstellungen");
    row->addWidget(lblSuchbegriff);
    // Stretch 3 against the newsgroup box's 1 splits spare width three to one, within the box's
    // 110 to 220 pixel bounds.
    row->addWidget(txtIntSuchmaschineSuchbegriff, 3);
    row->addWidget(cmdSucheStart);
    row->addSpacing(10);
    row->addWidget(lblNewsgroup);
    row->addWidget(txtIntSuchmaschineNewsgroup, 1);
    row->addWidget(cmdSucheNewsgroup);
    row->addWidget(cmdSucheFavoritLoeschen);
    row->addSpacing(10);
    row->addWidget(cmdSucheGoogle);
    row->addWidget(cmdErweiterteEinstellungen);
    return row;
}

QGroupBox* TIndexSearchPage::BuildFavouriteGroup()
{
    grpIntSuchmaschineFavoritenSuche =
        Named(new QGroupBox(this), "grpIntSuchmaschineFavoritenSuche");
    auto* fav = new QVBoxLayout(grpIntSuchmaschineFavoritenSuche);
    rdbPostgreDateienAlle =
        Named(new QRadioButton(grpIntSuchmaschineFavoritenSuche), "rdbPostgreDateienAlle");
    rdbPostgreDateienFavoriten =
        Named(new QRadioButton(grpIntSuchmaschineFavoritenSuche), "rdbPostgreDateienFavoriten");
    rdbPostgreDateienFavorit =
        Named(new QRadioButton(grpIntSuchmaschineFavoritenSuche), "rdbPostgreDateienFavorit");
    // With this default IndexSearchInputs reports AllNewsgroups until another scope is chosen.
    rdbPostgreDateienAlle->setChecked(true);
    fav->addWidget(rdbPostgreDateienAlle);
    fav->addWidget(rdbPostgreDateienFavoriten);
    fav->addWidget(rdbPostgreDateienFavorit);
    return grpIntSuchmaschineFavoritenSuche;
}

QGroupBox* TIndexSearchPage::BuildDisplayGroup()
{
    grpIntSuchmaschineDateiAnzeige = Named(new QGroupBox(this), "grpIntSuchmaschineDateiAnzeige");
    auto* show = new QVBoxLayout(grpIntSuchmaschineDateiAnzeige);
    rdbPostgreDateien =
        Named(new QRadioButton(grpIntSuchmaschineDateiAnzeige), "rdbPostgreDateien");
    rdbPostgreDateigruppen =
        Named(new QRadioButton(grpIntSuchmaschineDateiAnzeige), "rdbPostgreDateigruppen");
    // With this default FileGroupsOnly is false.
    rdbPostgreDateien->setChecked(true);
    show->addWidget(rdbPostgreDateien);
    show->addWidget(rdbPostgreDateigruppen);
    show->addStretch(1);
    return grpIntSuchmaschineDateiAnzeige;
}

QGroupBox* TIndexSearchPage::BuildSizeGroup()
{
    grpIntSuchmaschineDateiGroesse = Named(new QGroupBox(this), "grpIntSuchmaschineDateiGroesse");
    auto* size = new QGridLayout(grpIntSuchmaschineDateiGroesse);
    txtIntSuchmaschineGroesse =
        Named(new QComboBox(grpIntSuchmaschineDateiGroesse), "txtIntSuchmaschineGroesse");
    // Item order must match the bounds table in txtIntSuchmaschineGroesseSelect: index 0 is the
    // empty item and clears both fields, indexes 1 to 4 fill them.
    txtIntSuchmaschineGroesse->addItems({QString(), QStringLiteral("CD"), QStringLiteral("DVD"),
                                         QStringLiteral("DVD DL"), QStringLiteral("HDTV")});
    lblGroesseVon = new QLabel(grpIntSuchmaschineDateiGroesse);
    lblGroesseBis = new QLabel(grpIntSuchmaschineDateiGroesse);
    txtIntSuchmaschineGroesseVon =
        Named(new QLineEdit(grpIntSuchmaschineDateiGroesse), "txtIntSuchmaschineGroesseVon");
    txtIntSuchmaschineGroesseBis =
        Named(new QLineEdit(grpIntSuchmaschineDateiGroesse), "txtIntSuchmaschineGroesseBis");
    // The preset box spans both grid columns above the two label and field rows.
    size->addWidget(txtIntSuchmaschineGroesse, 0, 0, 1, 2);
    size->addWidget(lblGroesseVon, 1, 0);
    size->addWidget(txtIntSuchmaschineGroesseVon, 1, 1);
    size->addWidget(lblGroesseBis, 2, 0);
    size->addWidget(txtIntSuchmaschineGroesseBis, 2, 1);
    return grpIntSuchmaschineDateiGroesse;
}

QGroupBox* TIndexSearchPage::BuildAgeGroup()
{
    grpIntSuchmaschineDateiAlter = Named(new QGroupBox(this), "grpIntSuchmaschineDateiAlter");
    auto* age = new QVBoxLayout(grpIntSuchmaschineDateiAlter);
    txtIntSuchmaschineAlter =
        Named(new QComboBox(grpIntSuchmaschineDateiAlter), "txtIntSuchmaschineAlter");
    // Only 1 takes the singular caption: 1 gives "1 Tag", 14 gives "14 Tage".
    for (int days : AgeDays)
        txtIntSuchmaschineAlter->addItem(days == 1 ? QStringLiteral("1 Tag")
                                                   : QStringLiteral("%1 Tage").arg(days));
    // Nothing is chosen at first, so IndexSearchInputs reports an empty AgeText until an age is
    // picked or SelectDefaultAge runs.
    txtIntSuchmaschineAlter->setCurrentIndex(-1);
    age->addWidget(txtIntSuchmaschineAlter);
    age->addStretch(1);
    return grpIntSuchmaschineDateiAlter;
}

QTreeView* TIndexSearchPage::BuildResultView()
{
    lstPostgreDatenausgabe = Named(new QTreeView(this), "lstPostgreDatenausgabe");
    // The model is parented to the view, so the view's deletion frees it; the model reads the
    // session's rows.
    Model = new TSearchResultModel(Session.SearchResults, lstPostgreDatenausgabe);
    lstPostgreDatenausgabe->setModel(Model);
    lstPostgreDatenausgabe->setRootIsDecorated(false);
    lstPostgreDatenausgabe->setUniformRowHeights(true);
    lstPostgreDatenausgabe->setAlternatingRowColors(true);
    // Whole rows with multiple selection, so SelectedSearchResultRows can take one index per row
    // from selectedRows.
    lstPostgreDatenausgabe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPostgreDatenausgabe->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstPostgreDatenausgabe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Needed for customContextMenuRequested, which Connect uses to open pmNZB.
    lstPostgreDatenausgabe->setContextMenuPolicy(Qt::CustomContextMenu);
    // Header clicks reach lstPostgreDatenausgabeColumnClick, which hands sorting to the search; no
    // sort indicator is drawn.
    lstPostgreDatenausgabe->header()->setSectionsClickable(true);
    lstPostgreDatenausgabe->header()->setSortIndicatorShown(false);
    lstPostgreDatenausgabe->header()->setStretchLastSection(true);
    // Widths for columns 0 to 5 only; the last section stretches to the view's width.
    for (const auto& [column, width] :
         {std::pair{0, 90}, {1, 50}, {2, 200}, {3, 70}, {4, 110}, {5, 160}})
        lstPostgreDatenausgabe->setColumnWidth(column, width);
    return lstPostgreDatenausgabe;
}

QHBoxLayout* TIndexSearchPage::BuildFindRow()
{
    pnlInterneSuchmaschine = Named(new QWidget(this), "pnlInterneSuchmaschine");
    auto* find = new QHBoxLayout(pnlInterneSuchmaschine);
    find->setContentsMargins(0, 0, 0, 0);
    lblFinden = new QLabel(pnlInterneSuchmaschine);
    txtInterneSuchmaschineSuchen =
        Named(new QLineEdit(pnlInterneSuchmaschine), "txtInterneSuchmaschineSuchen");
    cmdInterneSuchmaschineSuchen =
        Named(new QPushButton(pnlInterneSuchmaschine), "cmdInterneSuchmaschineSuchen");
    // The bar's parent is the page, not pnlInterneSuchmaschine, so hiding the find panel during a
    // search leaves the bar visible.
    prbPostgreFortschritt = Named(new QProgressBar(this), "prbPostgreFortschritt");
    prbPostgreFortschritt->setRange(0, ProgressNormalMaximum);
    prbPostgreFortschritt->setValue(0);
    prbPostgreFortschritt->setTextVisible(false);
    prbPostgreFortschritt->setMaximumWidth(240);
    find->addWidget(lblFinden);
    find->addWidget(txtInterneSuchmaschineSuchen, 1);
    find->addWidget(cmdInterneSuchmaschineSuchen);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(pnlInterneSuchmaschine, 1);
    bottom->addSpacing(20);
    bottom->addWidget(prbPostgreFortschritt);
    return bottom;
}

void TIndexSearchPage::BuildContextMenu()
{
    pmNZB = Named(new QMenu(this), "pmNZB");
    AuswahlindasDownloadCenterbertragen1 = pmNZB->addAction(QString());
    AuswahlindasDownloadCenterbertragen1->setObjectName("AuswahlindasDownloadCenterbertragen1");
    BeschriftunginGooglesuchen1 = pmNZB->addAction(QString());
    BeschriftunginGooglesuchen1->setObjectName("BeschriftunginGooglesuchen1");
    // Separators are kept in members and named so pmNZBPopup can set their visibility with the
    // actions.
    N5 = pmNZB->addSeparator();
    N5->setObjectName("N5");
    KompletteNewsgrouplisteanzeigen1 = pmNZB->addAction(QString());
    KompletteNewsgrouplisteanzeigen1->setObjectName("KompletteNewsgrouplisteanzeigen1");
    N6 = pmNZB->addSeparator();
    N6->setObjectName("N6");
    Favoritenspeichern1 = pmNZB->addAction(QString());
    Favoritenspeichern1->setObjectName("Favoritenspeichern1");
    N7 = pmNZB->addSeparator();
    N7->setObjectName("N7");
    Suchergebnisladen1 = pmNZB->addAction(QString());
    Suchergebnisladen1->setObjectName("Suchergebnisladen1");
    Suchergebnisspeichern1 = pmNZB->addAction(QString());
    Suchergebnisspeichern1->setObjectName("Suchergebnisspeichern1");
}

void TIndexSearchPage::Connect()
{
    // The lambdas drop the signals' arguments, so each handler can also be called directly.
    connect(cmdSucheStart, &QPushButton::clicked, this, [this] { cmdSucheStartClick(); });
    connect(cmdSucheNewsgroup, &QPushButton::clicked, this, [this] { cmdSucheNewsgroupClick(); });
    connect(cmdSucheGoogle, &QPushButton::clicked, this, [this] { cmdSucheGoogleClick(); });
    connect(cmdSucheFavoritLoeschen, &QPushButton::clicked, this,
            [this] { cmdSucheFavoritLoeschenClick(); });
    connect(cmdErweiterteEinstellungen, &QCheckBox::clicked, this,
            [this] { cmdErweiterteEinstellungenClick(); });
    // This signal also fires on changes made in code; SetNewsgroupEntries blocks signals while it
    // refills the box.
    connect(txtIntSuchmaschineNewsgroup, &QComboBox::currentIndexChanged, this,
            [this](int index) { txtIntSuchmaschineNewsgroupChange(index); });
    // activated fires only on a user's choice, so setting the preset box in code does not
    // overwrite the size fields.
    connect(txtIntSuchmaschineGroesse, &QComboBox::activated, this,
            [this](int index) { txtIntSuchmaschineGroesseSelect(index); });
    // Either display option returns focus to the search field, so Enter can start a search right
    // away.
    for (QRadioButton* option : {rdbPostgreDateien, rdbPostgreDateigruppen})
        connect(option, &QRadioButton::clicked, this,
                [this] { txtIntSuchmaschineSuchbegriff->setFocus(); });
    connect(lstPostgreDatenausgabe, &QTreeView::doubleClicked, this,
            [this] { lstPostgreDatenausgabeDblClick(); });
    connect(lstPostgreDatenausgabe->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lstPostgreDatenausgabeColumnClick(column); });
    connect(lstPostgreDatenausgabe, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint& pos) {
                // Items are set before the menu opens; the signal gives the point in viewport
                // coordinates, hence the viewport's mapToGlobal.
                pmNZBPopup();
                pmNZB->popup(lstPostgreDatenausgabe->viewport()->mapToGlobal(pos));
            });
    connect(cmdInterneSuchmaschineSuchen, &QPushButton::clicked, this,
            [this] { cmdInterneSuchmaschineSuchenClick(); });
    connect(txtInterneSuchmaschineSuchen, &QLineEdit::textChanged, this,
            [this] { txtInterneSuchmaschineSuchenChange(); });
    connect(AuswahlindasDownloadCenterbertragen1, &QAction::triggered, this,
            [this] { AuswahlindasDownloadCenterbertragen1Click(); });
    connect(BeschriftunginGooglesuchen1, &QAction::triggered, this,
            [this] { BeschriftunginGooglesuchen1Click(); });
    connect(KompletteNewsgrouplisteanzeigen1, &QAction::triggered, this,
            [this] { KompletteNewsgrouplisteanzeigen1Click(); });
    connect(Favoritenspeichern1, &QAction::triggered, this, [this] { Favoritenspeichern1Click(); });
    connect(Suchergebnisladen1, &QAction::triggered, this, [this] { Suchergebnisladen1Click(); });
    connect(Suchergebnisspeichern1, &QAction::triggered, this,
            [this] { Suchergebnisspeichern1Click(); });
    // Key presses and the option's double click are seen before the controls handle them.
    txtIntSuchmaschineSuchbegriff->installEventFilter(this);
    txtIntSuchmaschineNewsgroup->installEventFilter(this);
    // The editable box's line edit receives the keys itself, so it is filtered too; the check
    // covers a box without one.
    if (txtIntSuchmaschineNewsgroup->lineEdit() != nullptr)
        txtIntSuchmaschineNewsgroup->lineEdit()->installEventFilter(this);
    rdbPostgreDateien->installEventFilter(this);
    lstPostgreDatenausgabe->installEventFilter(this);
    txtInterneSuchmaschineSuchen->installEventFilter(this);
}

// Two captions depend on state, CacheOnlyFlag and FindMatched, so a language change keeps what
// they show. The model's captions are retranslated last.
void TIndexSearchPage::RetranslateUi()
{
    lblSuchbegriff->setText(tr("Suchbegriff :"));
    lblNewsgroup->setText(tr("Newsgroup :"));
    cmdSucheStart->setText(tr("Suche"));
    cmdSucheNewsgroup->setText(tr("Anzeigen"));
    cmdSucheFavoritLoeschen->setText(tr("löschen"));
    cmdSucheGoogle->setText(tr("Newsgroupliste anzeigen"));
    cmdErweiterteEinstellungen->setText(tr("Erweiterte Suche"));
    grpIntSuchmaschineFavoritenSuche->setTitle(tr("Favoriten"));
    rdbPostgreDateienAlle->setText(tr("alle Newsgroups"));
    rdbPostgreDateienFavoriten->setText(tr("alle Favoriten"));
    rdbPostgreDateienFavorit->setText(tr("ein Favorit"));
    grpIntSuchmaschineDateiAnzeige->setTitle(tr("Anzeige"));
    rdbPostgreDateien->setText(Session.CacheOnlyFlag ? tr("alle Dateien (E)") : tr("alle Dateien"));
    rdbPostgreDateigruppen->setText(tr("nur Dateigruppen"));
    grpIntSuchmaschineDateiGroesse->setTitle(tr("Dateigröße"));
    lblGroesseVon->setText(tr("von"));
    lblGroesseBis->setText(tr("bis"));
    grpIntSuchmaschineDateiAlter->setTitle(tr("Dateialter"));
    lblFinden->setText(tr("In der Liste suchen :"));
    cmdInterneSuchmaschineSuchen->setText(FindMatched ? tr("Weiter") : tr("Suchen"));
    AuswahlindasDownloadCenterbertragen1->setText(tr("Auswahl in die Transferliste übertragen"));
    BeschriftunginGooglesuchen1->setText(tr("Google Suche nach Name"));
    KompletteNewsgrouplisteanzeigen1->setText(tr("Komplette Newsgroupliste anzeigen"));
    Favoritenspeichern1->setText(tr("Als Favoriten speichern"));
    Suchergebnisladen1->setText(tr("Suchergebnis laden"));
    Suchergebnisspeichern1->setText(tr("Suchergebnis speichern"));
    Model->RetranslateCaptions();
}

// The language change rewrites captions before the base class handles the event.
void TIndexSearchPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// Returning true swallows the event; false or the base result lets the control handle it normally.
bool TIndexSearchPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Every key goes to SearchKeyPress, which lets all keys but Return and Enter through.
        if (watched == txtIntSuchmaschineSuchbegriff)
            return SearchKeyPress(ModeWortSuchen, txtIntSuchmaschineSuchbegriff, key);
        if (watched == txtIntSuchmaschineNewsgroup ||
            watched == txtIntSuchmaschineNewsgroup->lineEdit())
            return SearchKeyPress(ModeNewsgroupAnzeigen, txtIntSuchmaschineNewsgroup, key);
        // F3 in the list finds the next match without moving focus to the find field.
        if (watched == lstPostgreDatenausgabe && key == Qt::Key_F3) {
            FindInList();
            return true;
        }
        if (watched == txtInterneSuchmaschineSuchen &&
            (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            FindInList();
            return true;
        }
    }
    // Toggles the cache flag but returns false, so the double click still reaches the radio
    // button.
    if (event->type() == QEvent::MouseButtonDblClick && watched == rdbPostgreDateien) {
        rdbPostgreDateienDblClick();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

// Any key hides the find panel, even letters, which are still typed. Return or Enter is consumed
// even when no search runs. It calls the search's disable and enable steps itself and leaves
// PoolPage enabled, unlike the buttons.
bool TIndexSearchPage::SearchKeyPress(const QString& mode, QWidget* focus, int key)
{
    pnlInterneSuchmaschine->hide();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (Search == nullptr || Search->IsBusy())
        return true;
    focus->setFocus();
    Search->Controls().DisableIndexSearchControls();
    Search->RunIndexSearch(mode);
    Search->Controls().EnableIndexSearchControls();
    pnlInterneSuchmaschine->show();
    return true;
}

// Returns without running work when no search is attached or it is busy. With poolPage set,
// PoolPage (if any) is off for the duration. Work runs synchronously between the disable and
// enable calls.
void TIndexSearchPage::Guarded(bool poolPage, const std::function<void()>& work)
{
    if (Search == nullptr || Search->IsBusy())
        return;
    Search->Controls().DisableIndexSearchControls();
    if (poolPage && PoolPage != nullptr)
        PoolPage->setEnabled(false);
    work();
    Search->Controls().EnableIndexSearchControls();
    if (poolPage && PoolPage != nullptr)
        PoolPage->setEnabled(true);
}

// The busy check comes first, so a click during a search changes neither focus nor panel; Guarded
// checks again. The find panel is hidden while the search runs and shown after it.
void TIndexSearchPage::cmdSucheStartClick()
{
    if (Search == nullptr || Search->IsBusy())
        return;
    txtIntSuchmaschineSuchbegriff->setFocus();
    pnlInterneSuchmaschine->hide();
    Guarded(true, [this] { Search->RunIndexSearch(ModeWortSuchen); });
    pnlInterneSuchmaschine->show();
}

void TIndexSearchPage::cmdSucheNewsgroupClick()
{
    if (Search == nullptr || Search->IsBusy())
        return;
    txtIntSuchmaschineNewsgroup->setFocus();
    pnlInterneSuchmaschine->hide();
    Guarded(true, [this] { Search->RunIndexSearch(ModeNewsgroupAnzeigen); });
    pnlInterneSuchmaschine->show();
}

// Does the same work as the menu's KompletteNewsgrouplisteanzeigen1Click but also disables
// PoolPage.
void TIndexSearchPage::cmdSucheGoogleClick()
{
    Guarded(true, [this] { Search->LoadIndexNewsgroups(); });
}

void TIndexSearchPage::KompletteNewsgrouplisteanzeigen1Click()
{
    Guarded(false, [this] { Search->LoadIndexNewsgroups(); });
}

void TIndexSearchPage::AuswahlindasDownloadCenterbertragen1Click()
{
    Guarded(false, [this] { Search->TransferSelectedSearchResults(); });
}

// Only a current row inside the session's rows with a non-empty Subject is transferred; -1 from an
// empty list or a blank row does nothing. No controls are disabled around the transfer.
void TIndexSearchPage::lstPostgreDatenausgabeDblClick()
{
    if (Search == nullptr || Search->IsBusy())
        return;
    const int row = CurrentSearchResultRow();
    if (row < 0 || row >= int(Session.SearchResults.size()) ||
        Session.SearchResults[size_t(row)].Subject.isEmpty())
        return;
    Search->TransferSearchResult();
}

void TIndexSearchPage::BeschriftunginGooglesuchen1Click()
{
    Guarded(false, [this] { Search->WebSearchSearchResult(); });
}

void TIndexSearchPage::Favoritenspeichern1Click()
{
    Guarded(false, [this] { Search->SaveSearchFavorites(); });
}

// Unlike the other handlers these two need only Files; with no search attached they still run, and
// they are blocked only while an attached search is busy.
void TIndexSearchPage::Suchergebnisspeichern1Click()
{
    if (Files != nullptr && (Search == nullptr || !Search->IsBusy()))
        Files->SaveSearchResultsAs();
}

void TIndexSearchPage::Suchergebnisladen1Click()
{
    if (Files != nullptr && (Search == nullptr || !Search->IsBusy()))
        Files->OpenSearchResultsFile();
}

// Deletion runs without a busy check.
void TIndexSearchPage::cmdSucheFavoritLoeschenClick()
{
    if (Search != nullptr)
        Search->DeleteSearchFavorite();
}

// Index -1, from a cleared box or text typed without a choice, keeps the last chosen favourite.
void TIndexSearchPage::txtIntSuchmaschineNewsgroupChange(int index)
{
    if (index != -1)
        Session.SelectedSearchFavorite = index;
}

// Fills both size fields from the chosen preset. For example index 2 writes "3000 MB" and "6000
// MB", and index 0 empties both fields.
void TIndexSearchPage::txtIntSuchmaschineGroesseSelect(int index)
{
    static const char* const bounds[][2] = {{"", ""},
                                            {"500 MB", "900 MB"},
                                            {"3000 MB", "6000 MB"},
                                            {"4000 MB", "9000 MB"},
                                            {"8000 MB", "20000 MB"}};
    // Guards against -1 and any index past the table.
    if (index < 0 || index >= int(std::size(bounds)))
        return;
    txtIntSuchmaschineGroesseVon->setText(QString::fromLatin1(bounds[index][0]));
    txtIntSuchmaschineGroesseBis->setText(QString::fromLatin1(bounds[index][1]));
}

// The radio buttons are set directly as well as through their group box.
void TIndexSearchPage::SetOptionsVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             rdbPostgreDateienAlle, rdbPostgreDateienFavoriten, rdbPostgreDateienFavorit,
             grpIntSuchmaschineFavoritenSuche, grpIntSuchmaschineDateiAnzeige,
             grpIntSuchmaschineDateiGroesse, grpIntSuchmaschineDateiAlter})
        w->setVisible(visible);
}

// The checkbox's checked state decides visibility; focus returns to the search field.
void TIndexSearchPage::cmdErweiterteEinstellungenClick()
{
    SetOptionsVisible(cmdErweiterteEinstellungen->isChecked());
    txtIntSuchmaschineSuchbegriff->setFocus();
}

// The "(E)" suffix marks the cache-only state, matching the caption RetranslateUi writes.
void TIndexSearchPage::rdbPostgreDateienDblClick()
{
    Session.CacheOnlyFlag = !Session.CacheOnlyFlag;
    rdbPostgreDateien->setText(Session.CacheOnlyFlag ? tr("alle Dateien (E)") : tr("alle Dateien"));
}

void TIndexSearchPage::lstPostgreDatenausgabeColumnClick(int column)
{
    if (Search != nullptr)
        Search->SortByColumn(column);
}

// Searches from the stored position and stores the returned one, so repeated calls step through
// matches. Empty text does nothing.
void TIndexSearchPage::FindInList()
{
    const QString text = txtInterneSuchmaschineSuchen->text();
    if (text.isEmpty())
        return;
    Session.ResultFindPosition =
        FindListViewItem(lstPostgreDatenausgabe, text, TitleColumn, Session.ResultFindPosition);
    // A result of -1 is taken as no match: the position goes back to 0, so the next search starts
    // from the top, and the button shows "Suchen" instead of "Weiter".
    FindMatched = Session.ResultFindPosition != -1;
    if (!FindMatched)
        Session.ResultFindPosition = 0;
    cmdInterneSuchmaschineSuchen->setText(FindMatched ? tr("Weiter") : tr("Suchen"));
}

void TIndexSearchPage::cmdInterneSuchmaschineSuchenClick()
{
    FindInList();
}

// Any edit to the text restarts the find from position 0.
void TIndexSearchPage::txtInterneSuchmaschineSuchenChange()
{
    FindMatched = false;
    Session.ResultFindPosition = 0;
    cmdInterneSuchmaschineSuchen->setText(tr("Suchen"));
}

// Every item is made visible on each opening. Transfer, name search, saving favourites and saving
// results need a selected row; showing the newsgroup list and loading results are always enabled.
void TIndexSearchPage::pmNZBPopup()
{
    for (QAction* a : {N5, KompletteNewsgrouplisteanzeigen1, N6, Favoritenspeichern1, N7,
                       Suchergebnisladen1, Suchergebnisspeichern1})
        a->setVisible(true);
    const bool selected = lstPostgreDatenausgabe->selectionModel()->hasSelection();
    for (QAction* a : {AuswahlindasDownloadCenterbertragen1, BeschriftunginGooglesuchen1,
                       Favoritenspeichern1, Suchergebnisspeichern1})
        a->setEnabled(selected);
    KompletteNewsgrouplisteanzeigen1->setEnabled(true);
    Suchergebnisladen1->setEnabled(true);
}

// ---- IIndexSearchPage

TIndexSearchInputs TIndexSearchPage::IndexSearchInputs() const
{
    // Copies the controls into a value the search can use without holding widgets.
    TIndexSearchInputs in;
    in.SearchText = txtIntSuchmaschineSuchbegriff->text();
    // An editable box reports its typed text here even when no item is chosen.
    in.NewsgroupText = txtIntSuchmaschineNewsgroup->currentText();
    for (int k = 0; k < txtIntSuchmaschineNewsgroup->count(); ++k)
        in.NewsgroupEntries << txtIntSuchmaschineNewsgroup->itemText(k);
    // Favorit outranks Favoriten; with neither checked the scope is AllNewsgroups.
    in.Scope = rdbPostgreDateienFavorit->isChecked()     ? TIndexScope::OneFavorite
               : rdbPostgreDateienFavoriten->isChecked() ? TIndexScope::AllFavorites
                                                         : TIndexScope::AllNewsgroups;
    in.FileGroupsOnly = rdbPostgreDateigruppen->isChecked();
    in.SizeFrom = txtIntSuchmaschineGroesseVon->text();
    in.SizeTo = txtIntSuchmaschineGroesseBis->text();
    // No chosen age gives an empty AgeText, not the first item.
    in.AgeText =
        txtIntSuchmaschineAlter->currentIndex() >= 0 ? txtIntSuchmaschineAlter->currentText() : "";
    // The date is read at each call, so it follows midnight during a session.
    in.Today = QDate::currentDate();
    return in;
}

// The index counts into AgeDays' order; -1 means no age is chosen.
int TIndexSearchPage::AgeIndex() const
{
    return txtIntSuchmaschineAlter->currentIndex();
}

void TIndexSearchPage::SelectAgeIndex(int index)
{
    txtIntSuchmaschineAlter->setCurrentIndex(index);
}

int TIndexSearchPage::NewsgroupIndex() const
{
    return txtIntSuchmaschineNewsgroup->currentIndex();
}

// Signals are blocked for the refill, so txtIntSuchmaschineNewsgroupChange keeps the stored
// favourite. The typed text is saved first and restored after, because clearing the box erases it.
void TIndexSearchPage::SetNewsgroupEntries(const QStringList& entries)
{
    const QString typed = txtIntSuchmaschineNewsgroup->currentText();
    const QSignalBlocker quiet(txtIntSuchmaschineNewsgroup);
    txtIntSuchmaschineNewsgroup->clear();
    txtIntSuchmaschineNewsgroup->addItems(entries);
    // Qt chooses the first entry of a refilled box; nothing is chosen until the user picks one,
    // or "löschen" would delete a favourite nobody chose.
    txtIntSuchmaschineNewsgroup->setCurrentIndex(-1);
    txtIntSuchmaschineNewsgroup->setEditText(typed);
}

void TIndexSearchPage::ClearNewsgroupText()
{
    txtIntSuchmaschineNewsgroup->setEditText(QString());
}

// A negative maximum becomes 0.
void TIndexSearchPage::SetProgressRange(int maximum)
{
    prbPostgreFortschritt->setRange(0, std::max(0, maximum));
}

void TIndexSearchPage::SetProgressPosition(int position)
{
    prbPostgreFortschritt->setValue(position);
}

// Clamps to 0, since a reset bar reports one below its minimum.
int TIndexSearchPage::ProgressPosition() const
{
    return std::max(0, prbPostgreFortschritt->value());
}

// Only the model's row count goes to zero; the session's rows are not touched here.
void TIndexSearchPage::ClearSearchResultView()
{
    Model->SetRowCount(0);
}

void TIndexSearchPage::SetSearchResultColumnCaption(int column, const QString& caption)
{
    Model->SetCaption(column, caption);
}

void TIndexSearchPage::SetSearchResultRowCount(int count)
{
    Model->SetRowCount(count);
}

void TIndexSearchPage::ShowSearchResultPanel()
{
    pnlInterneSuchmaschine->show();
}

// Must be paired with EndSearchResultUpdate, or the list stops repainting.
void TIndexSearchPage::BeginSearchResultUpdate()
{
    lstPostgreDatenausgabe->setUpdatesEnabled(false);
}

void TIndexSearchPage::EndSearchResultUpdate()
{
    lstPostgreDatenausgabe->setUpdatesEnabled(true);
}

// selectedRows yields one column-0 index per fully selected row, in no fixed order, hence the
// sort.
std::vector<int> TIndexSearchPage::SelectedSearchResultRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : lstPostgreDatenausgabe->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TIndexSearchPage::ClearSearchResultSelection()
{
    lstPostgreDatenausgabe->selectionModel()->clearSelection();
}

// Adds the row to the selection without clearing it; an out-of-range row is ignored.
void TIndexSearchPage::SelectSearchResultRow(int row)
{
    const QModelIndex index = Model->index(row, 0);
    if (!index.isValid())
        return;
    lstPostgreDatenausgabe->selectionModel()->select(index, QItemSelectionModel::Select |
                                                                QItemSelectionModel::Rows);
    // NoUpdate moves the current row without changing the selection just made.
    lstPostgreDatenausgabe->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void TIndexSearchPage::SelectSearchResultRows(const std::vector<int>& rows)
{
    // One selection of whole ranges: selecting row by row costs a merge per row.
    std::vector<int> sorted;
    // Rows outside the model are dropped before merging.
    for (int row : rows)
        if (row >= 0 && row < Model->rowCount())
            sorted.push_back(row);
    if (sorted.empty())
        return;
    std::sort(sorted.begin(), sorted.end());
    QItemSelection selection;
    size_t k = 0;
    while (k < sorted.size()) {
        size_t end = k;
        // Consecutive or repeated rows join one range: rows 7, 3, 4, 5, 9 sort to 3, 4, 5, 7, 9
        // and give three ranges, 3 to 5, 7 and 9; rows 4, 4, 5 give one range, 4 to 5.
        while (end + 1 < sorted.size() && sorted[end + 1] <= sorted[end] + 1)
            ++end;
        selection.select(Model->index(sorted[k], 0),
                         Model->index(sorted[end], TSearchResultModel::ColumnCount - 1));
        k = end + 1;
    }
    lstPostgreDatenausgabe->selectionModel()->select(selection, QItemSelectionModel::Select);
    // The current row is the last one in the caller's order, not the highest.
    lstPostgreDatenausgabe->selectionModel()->setCurrentIndex(Model->index(rows.back(), 0),
                                                              QItemSelectionModel::NoUpdate);
}

// -1 when there is no current row, as with an empty list.
int TIndexSearchPage::CurrentSearchResultRow() const
{
    const QModelIndex index = lstPostgreDatenausgabe->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void TIndexSearchPage::ScrollToSearchResultRow(int row)
{
    const QModelIndex index = Model->index(row, 0);
    if (index.isValid())
        lstPostgreDatenausgabe->scrollTo(index);
}

// The same list as DisableAllControls plus the age box. The find panel, menu and progress bar are
// not in this list.
void TIndexSearchPage::SetIndexSearchControlsEnabled(bool enabled)
{
    SetControlsEnabled({txtIntSuchmaschineSuchbegriff, txtIntSuchmaschineNewsgroup, cmdSucheStart,
                        cmdSucheNewsgroup, rdbPostgreDateien, rdbPostgreDateigruppen,
                        rdbPostgreDateienAlle, rdbPostgreDateienFavoriten, rdbPostgreDateienFavorit,
                        cmdSucheGoogle, lstPostgreDatenausgabe, txtIntSuchmaschineGroesse,
                        txtIntSuchmaschineGroesseVon, txtIntSuchmaschineGroesseBis,
                        cmdSucheFavoritLoeschen, cmdErweiterteEinstellungen,
                        txtIntSuchmaschineAlter},
                       enabled);
}

void TIndexSearchPage::SetIndexSearchOptionsVisible(bool visible)
{
    SetOptionsVisible(visible);
}

// Checks the count so an index past the box is not set.
void TIndexSearchPage::SelectDefaultAge()
{
    if (txtIntSuchmaschineAlter->count() > DefaultAgeIndex)
        txtIntSuchmaschineAlter->setCurrentIndex(DefaultAgeIndex);
}

// The age box is left out, so it stays enabled while the rest of the set is disabled.
void TIndexSearchPage::DisableAllControls()
{
    SetControlsEnabled({txtIntSuchmaschineSuchbegriff, txtIntSuchmaschineNewsgroup, cmdSucheStart,
                        cmdSucheNewsgroup, rdbPostgreDateien, rdbPostgreDateigruppen,
                        rdbPostgreDateienAlle, rdbPostgreDateienFavoriten, rdbPostgreDateienFavorit,
                        cmdSucheGoogle, lstPostgreDatenausgabe, txtIntSuchmaschineGroesse,
                        txtIntSuchmaschineGroesseVon, txtIntSuchmaschineGroesseBis,
                        cmdSucheFavoritLoeschen, cmdErweiterteEinstellungen},
                       false);
}
