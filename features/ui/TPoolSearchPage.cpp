/*
 * Builds a Qt page for searching NZB pools and runs its handlers. The left side holds a pool list,
 * a hidden form for entering a new pool and a read-only rating box. The right side holds search
 * words, a date and a day range, a five-column result list with a context menu, a hidden find row
 * and a progress bar. Toolbar, key and menu handlers mostly call into the Pool member, and some
 * switch the web search page off and on again around those calls through optional Hooks callbacks.
 * The second half gives the pool code its access to the widgets: the pool box, result rows and
 * check marks, progress, date, day box, message boxes and enable states.
 */
#include "features/ui/TPoolSearchPage.h"

#include "core/ApplicationTitle.h"
#include "core/DateTimeFormat.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "features/PoolIndex.h"
#include "features/ui/ControlList.h"
#include "features/ui/TfrmDatenSenden.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

// Sets the Qt object name and returns the same pointer with its own type, so a widget can be
// created, named and stored in one expression; the name makes it findable through
// QObject::findChild.
template <typename W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Creates an auto-raised icon button parented to the bar and appends it, so the order of calls
// gives the left-to-right order on the toolbar; the caller connects the click.
QToolButton* ToolButton(QToolBar* bar, const char* name, const QIcon& icon)
{
    auto* button = Named(new QToolButton(bar), name);
    button->setIcon(icon);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

// Entries of the day-range box from the longest span to the shortest; their order fixes the box
// indexes, so FourteenDaysEntry must follow the position of "14 Tage" (0 is "300 Tage", 17 is "14
// Tage").
const char* const DayEntries[] = {
    "300 Tage", "280 Tage", "240 Tage", "200 Tage", "180 Tage", "160 Tage", "140 Tage",
    "110 Tage", "100 Tage", "90 Tage",  "80 Tage",  "70 Tage",  "60 Tage",  "50 Tage",
    "40 Tage",  "30 Tage",  "20 Tage",  "14 Tage",  "10 Tage",  "9 Tage",   "8 Tage",
    "7 Tage",   "6 Tage",   "5 Tage",   "4 Tage",   "3 Tage",   "2 Tage",   "1 Tag"};

// "14 Tage" in the day box.
constexpr int FourteenDaysEntry = 17;

// Blank line between paragraphs of the message boxes, written as two CR LF pairs.
const QString ParagraphBreak = QStringLiteral("\r\n\r\n");

// Narrows a 64-bit count to an int for QProgressBar: negative values become 0 and values above
// INT_MAX become INT_MAX, e.g. 5,000,000,000 gives 2,147,483,647.
int Clamp(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, INT_MAX));
}

} // namespace

// Builds the toolbar first, then the splitter with both sides, and only then calls RetranslateUi,
// which dereferences every labelled widget and menu action, so it cannot run earlier.
TPoolSearchPage::TPoolSearchPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sTabSheet7"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    BuildToolBar(layout);
    splNZBSuchmaschine = Named(new QSplitter(Qt::Horizontal, this), "splNZBSuchmaschine");
    splNZBSuchmaschine->addWidget(BuildLeftSide());
    splNZBSuchmaschine->addWidget(BuildRightSide());
    // With stretch 1 and 3, extra width on resize goes three parts to the result side for every
    // part given to the pool side; setSizes gives the starting split of 300 and 900.
    splNZBSuchmaschine->setStretchFactor(0, 1);
    splNZBSuchmaschine->setStretchFactor(1, 3);
    splNZBSuchmaschine->setSizes({300, 900});
    layout->addWidget(splNZBSuchmaschine, 1);
    // Moving the splitter only repaints the result list.
    connect(splNZBSuchmaschine, &QSplitter::splitterMoved, this,
            [this] { splNZBSuchmaschineMoved(); });
    RetranslateUi();
    // The date edit starts at the current date (see BuildDateRow), so LastDate starts there too.
    LastDate = txtNZBDatum->date();
}

TPoolSearchPage::~TPoolSearchPage() = default;

void TPoolSearchPage::BuildToolBar(QVBoxLayout* layout)
{
    // The toolbar's buttons are created in display order; each field is assigned before its
    // connect below, which needs the pointer.
    auto* bar = Named(new QToolBar(this), "tbrNZBPool");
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
    // A sunken vertical line rather than addSeparator, kept in ToolButton14 so
    // SetModeControlsVisible can hide it together with the mode buttons.
    auto* divider = Named(new QFrame(bar), "ToolButton14");
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    bar->addWidget(divider);
    ToolButton14 = divider;
    cmdBewertungLesenNZB = ToolButton(bar, "cmdBewertungLesenNZB",
                                      style()->standardIcon(QStyle::SP_FileDialogInfoView));
    cmdBewertungSchreibenNZB = ToolButton(bar, "cmdBewertungSchreibenNZB",
                                          style()->standardIcon(QStyle::SP_DialogApplyButton));
    bar->addSeparator();
    cmdNZBPoolAbbruch =
        ToolButton(bar, "cmdNZBPoolAbbruch", style()->standardIcon(QStyle::SP_BrowserStop));
    // The abort button starts disabled; SetPoolAbortEnabled and cmdNZBPoolAbbruchClick change it,
    // and pmNZBPopupPopup enables its menu entries only while this button is disabled.
    cmdNZBPoolAbbruch->setEnabled(false);
    layout->addWidget(bar);

    connect(cmdPoolSuchenNZB, &QToolButton::clicked, this, [this] { cmdPoolSuchenNZBClick(); });
    connect(cmdClearNZB, &QToolButton::clicked, this, [this] { cmdClearNZBClick(); });
    connect(cmdZumDownloadNZB, &QToolButton::clicked, this, [this] { cmdZumDownloadNZBClick(); });
    connect(cmdNZBUpload, &QToolButton::clicked, this, [this] { cmdNZBUploadClick(); });
    connect(cmdPoolhinzufuegenNZB, &QToolButton::clicked, this,
            [this] { cmdPoolhinzufuegenNZBClick(); });
    connect(cmdBewertungLesenNZB, &QToolButton::clicked, this,
            [this] { cmdBewertungLesenNZBClick(); });
    connect(cmdBewertungSchreibenNZB, &QToolButton::clicked, this,
            [this] { cmdBewertungSchreibenNZBClick(); });
    connect(cmdNZBPoolAbbruch, &QToolButton::clicked, this, [this] { cmdNZBPoolAbbruchClick(); });
}

// Builds the pool column: list, add-pool form and rating box, stacked top to bottom in the order
// added.
QWidget* TPoolSearchPage::BuildLeftSide()
{
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    lblPoolServer = new QLabel(side);
    lstPoolServerAuswahl = Named(new QListWidget(side), "lstPoolServerAuswahl");
    layout->addWidget(lblPoolServer);
    layout->addWidget(lstPoolServerAuswahl, 1);
    // A click applies the pool: lstPoolServerAuswahlClick clears the results and calls
    // ApplyPoolRow.
    connect(lstPoolServerAuswahl, &QListWidget::itemClicked, this,
            [this] { lstPoolServerAuswahlClick(); });
    // currentRowChanged also fires on keyboard moves and on setCurrentRow calls, so
    // SelectPoolBoxItem reaches FollowPoolBox too; only ShowChosenPool blocks it.
    connect(lstPoolServerAuswahl, &QListWidget::currentRowChanged, this,
            [this](int row) { FollowPoolBox(row); });

    pnlNZBPoolIndex = Named(new QWidget(side), "pnlNZBPoolIndex");
    auto* form = new QFormLayout(pnlNZBPoolIndex);
    form->setContentsMargins(0, 4, 0, 4);
    // Each call adds one label to IndexLabels, so the order of these calls must match the labels
    // array in RetranslateUi, which sets IndexLabels[i] from labels[i].
    auto field = [&](const char* name) {
        auto* label = new QLabel(pnlNZBPoolIndex);
        auto* edit = Named(new QLineEdit(pnlNZBPoolIndex), name);
        IndexLabels << label;
        form->addRow(label, edit);
        return edit;
    };
    txtNZBPoolIndexName = field("txtNZBPoolIndexName");
    txtNZBPoolIndexHost = field("txtNZBPoolIndexHost");
    txtNZBPoolIndexPort = field("txtNZBPoolIndexPort");
    txtNZBPoolIndexVerz = field("txtNZBPoolIndexVerz");
    txtNZBPoolIndexUsername = field("txtNZBPoolIndexUsername");
    txtNZBPoolIndexPasswort = field("txtNZBPoolIndexPasswort");
    // Only the password field masks its input.
    txtNZBPoolIndexPasswort->setEchoMode(QLineEdit::Password);
    txtNZBPoolIndexBeschreibung = field("txtNZBPoolIndexBeschreibung");
    auto* buttons = new QHBoxLayout;
    cmdNZBPoolIndexSpeichern = Named(new QPushButton(pnlNZBPoolIndex), "cmdNZBPoolIndexSpeichern");
    cmdNZBPoolIndexAbbruch = Named(new QPushButton(pnlNZBPoolIndex), "cmdNZBPoolIndexAbbruch");
    buttons->addWidget(cmdNZBPoolIndexSpeichern);
    buttons->addWidget(cmdNZBPoolIndexAbbruch);
    form->addRow(buttons);
    // The form stays hidden until cmdPoolhinzufuegenNZBClick shows it.
    pnlNZBPoolIndex->hide();
    layout->addWidget(pnlNZBPoolIndex);
    connect(cmdNZBPoolIndexSpeichern, &QPushButton::clicked, this,
            [this] { cmdNZBPoolIndexSpeichernClick(); });
    connect(cmdNZBPoolIndexAbbruch, &QPushButton::clicked, this,
            [this] { cmdNZBPoolIndexAbbruchClick(); });

    lblBewertung = new QLabel(side);
    txtBewertungNZB = Named(new QPlainTextEdit(side), "txtBewertungNZB");
    txtBewertungNZB->setReadOnly(true);
    txtBewertungNZB->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(lblBewertung);
    // Stretch 2 against the pool list's 1 gives the rating box twice the spare height.
    layout->addWidget(txtBewertungNZB, 2);
    return side;
}

// Builds the search column top to bottom; BuildResultMenu must run after BuildResultList because
// it connects to txtNZBAusgabe, and the connects at the end come after all rows because they use
// widgets from several of them.
QWidget* TPoolSearchPage::BuildRightSide()
{
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildSearchRow(side, layout);
    BuildDateRow(side, layout);
    BuildResultList(side, layout);
    BuildResultMenu();
    BuildPoolFindRow(side, layout);
    // The progress bar starts as 0 of 100 with no text; SetPoolProgressRange and
    // SetPoolProgressPosition drive it afterwards.
    prbDownloadNZB = Named(new QProgressBar(side), "prbDownloadNZB");
    prbDownloadNZB->setRange(0, 100);
    prbDownloadNZB->setValue(0);
    prbDownloadNZB->setTextVisible(false);
    prbDownloadNZB->setMaximumHeight(12);
    layout->addWidget(prbDownloadNZB);

    connect(cmdEinsTagNZB, &QPushButton::clicked, this, [this] { cmdEinsTagNZBClick(); });
    connect(cmdEinsGesamtNZB, &QPushButton::clicked, this, [this] { cmdEinsGesamtNZBClick(); });
    connect(txtSuchmaschineNZB, &QLineEdit::textChanged, this,
            [this] { txtSuchmaschineNZBChange(); });
    // dateChanged fires on every change, including SetPoolDate from the pool code, so such a
    // change can also raise the 180-day warning.
    connect(txtNZBDatum, &QDateEdit::dateChanged, this, [this] { txtNZBDatumChange(); });
    connect(cmdNZBPoolSuche, &QPushButton::clicked, this, [this] { cmdNZBPoolSucheClick(); });
    connect(txtNZBPoolSuche, &QLineEdit::textChanged, this, [this] { txtNZBPoolSucheChange(); });
    return side;
}

void TPoolSearchPage::BuildSearchRow(QWidget* side, QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    lblSuchmaschineNZB = new QLabel(side);
    txtSuchmaschineNZB = Named(new QLineEdit(side), "txtSuchmaschineNZB");
    // The event filter turns Return or Enter in this field into a one-day search
    // (txtSuchmaschineNZBKeyPress).
    txtSuchmaschineNZB->installEventFilter(this);
    row->addWidget(lblSuchmaschineNZB);
    row->addWidget(txtSuchmaschineNZB, 1);
    layout->addLayout(row);
}

void TPoolSearchPage::BuildDateRow(QWidget* side, QVBoxLayout* layout)
{
    auto* row2 = new QHBoxLayout;
    lblNZBDatum = new QLabel(side);
    // Starts at today's date and shows it in ShortDateFormat; the popup calendar lets the user
    // pick instead of typing.
    txtNZBDatum = Named(new QDateEdit(QDate::currentDate(), side), "txtNZBDatum");
    txtNZBDatum->setCalendarPopup(true);
    txtNZBDatum->setDisplayFormat(ShortDateFormat());
    cmdEinsTagNZB = Named(new QPushButton(side), "cmdEinsTagNZB");
    lblTageauswahl = new QLabel(side);
    cboTageauswahl = Named(new QComboBox(side), "cboTageauswahl");
    for (const char* entry : DayEntries)
        cboTageauswahl->addItem(QString::fromLatin1(entry));
    // No entry is chosen at first; SelectDefaultDays reads the resulting empty current text as
    // "nothing chosen" and then picks 14 days.
    cboTageauswahl->setCurrentIndex(-1);
    cmdEinsGesamtNZB = Named(new QPushButton(side), "cmdEinsGesamtNZB");
    row2->addWidget(lblNZBDatum);
    row2->addWidget(txtNZBDatum);
    row2->addWidget(cmdEinsTagNZB);
    row2->addSpacing(16);
    row2->addWidget(lblTageauswahl);
    row2->addWidget(cboTageauswahl);
    row2->addWidget(cmdEinsGesamtNZB);
    row2->addStretch(1);
    layout->addLayout(row2);
}

void TPoolSearchPage::BuildResultList(QWidget* side, QVBoxLayout* layout)
{
    // The tree works as a flat list: no root decoration, whole-row single selection, and built-in
    // sorting off because header clicks go to txtNZBAusgabeColumnClick, which sorts by hand.
    txtNZBAusgabe = Named(new QTreeWidget(side), "txtNZBAusgabe");
    txtNZBAusgabe->setRootIsDecorated(false);
    txtNZBAusgabe->setAlternatingRowColors(true);
    txtNZBAusgabe->setSelectionMode(QAbstractItemView::SingleSelection);
    txtNZBAusgabe->setSelectionBehavior(QAbstractItemView::SelectRows);
    txtNZBAusgabe->setUniformRowHeights(true);
    txtNZBAusgabe->setSortingEnabled(false);
    txtNZBAusgabe->header()->setSectionsClickable(true);
    txtNZBAusgabe->setContextMenuPolicy(Qt::CustomContextMenu);
    txtNZBAusgabe->setColumnCount(5);
    // Only the first four of the five columns get fixed widths; the Server column keeps the
    // header's default width handling.
    const int widths[] = {330, 120, 130, 80};
    for (int c = 0; c < 4; ++c)
        txtNZBAusgabe->setColumnWidth(c, widths[c]);
    // The filter turns F3 in the list into "find next" through FindInList.
    txtNZBAusgabe->installEventFilter(this);
    layout->addWidget(txtNZBAusgabe, 1);
    connect(txtNZBAusgabe->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { txtNZBAusgabeColumnClick(column); });
    connect(txtNZBAusgabe, &QTreeWidget::itemDoubleClicked, this,
            [this] { txtNZBAusgabeDblClick(); });
}

void TPoolSearchPage::BuildResultMenu()
{
    // The menu entries are created with empty text; RetranslateUi fills it in.
    pmNZBPopup = Named(new QMenu(this), "pmNZBPopup");
    AuswahlindasDownloadCenterbertragen1 = pmNZBPopup->addAction(QString());
    AuswahlindasDownloadCenterbertragen1->setObjectName(
        QStringLiteral("AuswahlindasDownloadCenterbertragen1"));
    BeschriftunginGooglesuchen1 = pmNZBPopup->addAction(QString());
    BeschriftunginGooglesuchen1->setObjectName(QStringLiteral("BeschriftunginGooglesuchen1"));
    connect(AuswahlindasDownloadCenterbertragen1, &QAction::triggered, this,
            [this] { AuswahlindasDownloadCenterbertragen1Click(); });
    connect(BeschriftunginGooglesuchen1, &QAction::triggered, this,
            [this] { BeschriftunginGooglesuchen1Click(); });
    // pmNZBPopupPopup runs before each popup so the entries' enabled state matches the current
    // selection; the point arrives in viewport coordinates, hence mapping from the viewport.
    connect(txtNZBAusgabe, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        pmNZBPopupPopup();
        pmNZBPopup->popup(txtNZBAusgabe->viewport()->mapToGlobal(at));
    });
}

void TPoolSearchPage::BuildPoolFindRow(QWidget* side, QVBoxLayout* layout)
{
    // The find row is hidden until a search has filled the list, and hidden again when the search
    // words change.
    pnlNZBPoolSuche = Named(new QWidget(side), "pnlNZBPoolSuche");
    auto* find = new QHBoxLayout(pnlNZBPoolSuche);
    find->setContentsMargins(0, 0, 0, 0);
    lblNZBPoolSuche = new QLabel(pnlNZBPoolSuche);
    txtNZBPoolSuche = Named(new QLineEdit(pnlNZBPoolSuche), "txtNZBPoolSuche");
    txtNZBPoolSuche->installEventFilter(this);
    cmdNZBPoolSuche = Named(new QPushButton(pnlNZBPoolSuche), "cmdNZBPoolSuche");
    find->addWidget(lblNZBPoolSuche);
    find->addWidget(txtNZBPoolSuche, 1);
    find->addWidget(cmdNZBPoolSuche);
    pnlNZBPoolSuche->hide();
    layout->addWidget(pnlNZBPoolSuche);
}

// Sets every visible text and tooltip through tr; it runs once from the constructor and again on
// each language change.
void TPoolSearchPage::RetranslateUi()
{
    cmdPoolSuchenNZB->setToolTip(tr("Alle verfügbaren NZB-Pools auflisten"));
    cmdClearNZB->setToolTip(tr("Löschen der NZB-Pool Suche Ergebnisse"));
    cmdZumDownloadNZB->setToolTip(tr("Ausgewählte NZB Dateien zur Transferliste hinzufügen"));
    cmdNZBUpload->setToolTip(tr("NZB-Dateien in die NZB-Pool Suche hochladen"));
    cmdPoolhinzufuegenNZB->setToolTip(
        tr("Neue NZB-Pools zu der Liste der auswählbaren NZB-Pools hinzufügen"));
    cmdBewertungLesenNZB->setToolTip(
        tr("Bewertung zu einer NZB-Datei, die in dem NZB-Pool vorhanden ist, lesen"));
    cmdBewertungSchreibenNZB->setToolTip(
        tr("Bewertung zu einer NZB-Datei, die in dem NZB-Pool vorhanden ist, schreiben"));
    cmdNZBPoolAbbruch->setToolTip(tr("Herunterladen der NZB-Dateien abbrechen"));
    lblPoolServer->setText(tr("NZB-Pools :"));
    lblBewertung->setText(tr("Bewertung / Beschreibung :"));
    // QT_TR_NOOP only marks the strings for extraction; tr translates them in the loop below. The
    // order matches the seven field calls in BuildLeftSide.
    const char* const labels[] = {
        QT_TR_NOOP("NZB Pool Name :"),        QT_TR_NOOP("NZB Pool IP :"),
        QT_TR_NOOP("NZB Pool Port :"),        QT_TR_NOOP("NZB Pool Verz. :"),
        QT_TR_NOOP("NZB Pool Username :"),    QT_TR_NOOP("NZB Pool Passwort :"),
        QT_TR_NOOP("NZB Pool Beschreibung :")};
    for (int i = 0; i < IndexLabels.size(); ++i)
        IndexLabels[i]->setText(tr(labels[i]));
    cmdNZBPoolIndexSpeichern->setText(tr("Pool Speichern"));
    cmdNZBPoolIndexAbbruch->setText(tr("Abbruch"));
    lblSuchmaschineNZB->setText(tr("Suchbegriffe :"));
    lblNZBDatum->setText(tr("Datum :"));
    cmdEinsTagNZB->setText(tr("Anzeigen"));
    lblTageauswahl->setText(tr("Zeitraum :"));
    cmdEinsGesamtNZB->setText(tr("Anzeigen"));
    lblNZBPoolSuche->setText(tr("Suche in der Liste :"));
    // The find button's text depends on FindContinues, so retranslating keeps an ongoing "Weiter"
    // state.
    cmdNZBPoolSuche->setText(FindContinues ? tr("Weiter") : tr("Suchen"));
    txtNZBAusgabe->setHeaderLabels(
        {tr("Dateiname"), tr("Anlagedatum"), tr("Größe der Datei"), tr("Bewertung"), tr("Server")});
    AuswahlindasDownloadCenterbertragen1->setText(tr("Auswahl in die Transferliste übertragen"));
    BeschriftunginGooglesuchen1->setText(tr("Google Suche nach Name"));
}

// Retranslates before passing the event on to the base class.
void TPoolSearchPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// Consumes only Return or Enter in the two line edits and F3 in the result list; returning true
// keeps those keys from the widgets, and all other events go to the base class.
bool TPoolSearchPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtSuchmaschineNZB && enter) {
            txtSuchmaschineNZBKeyPress();
            return true;
        }
        if (watched == txtNZBPoolSuche && enter) {
            FindInList();
            return true;
        }
        if (watched == txtNZBAusgabe && key == Qt::Key_F3) {
            FindInList();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- handlers ----

void TPoolSearchPage::cmdPoolSuchenNZBClick()
{
    // Disclaimer shown before listing pools; any answer but Yes leaves without loading.
    const QStringList paragraphs = {
        tr("Wichtiger Hinweis:"),
        tr("Sie verlassen mit der Suche und Anzeige von NZB-Pools den Einflußbereich des "
           "Morvantigrades."),
        tr("Sämtliche in der nachfolgendes Liste dargestellten Pools sind von Dritter Hand und "
           "ohne jegliche Beeinflussung durch uns als Usenet-Anbieter erstellt worden."),
        tr("Wir als Usenet-Anbieter übernnehmen weder die Verantwortung für Vollständigkeit, noch "
           "für Richtigkeit der beinhalteten Daten."),
        tr("Bitte tragen Sie auch beim anmelden von neuen Pools Sorge dafür, daß sich keine "
           "illegalen, rassistischen oder sonstige fragwürdige Inhalte in dem jeweiligen Pool "
           "befinden."),
        tr("Sollte uns bekanntwerden, daß sich darin derartige Daten befinden, werden wir den "
           "betreffenden Pool ohne weitere Ankündigung entfernen."),
        tr("Bitte bestätigen Sie diesen Hinweis nur, wenn Sie damit vollinhaltlich "
           "einverstanden sind.")};
    if (QMessageBox::question(this, ApplicationTitle, paragraphs.join(ParagraphBreak),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // LoadPoolIndex runs on the main thread, so the web search page is switched off for its whole
    // duration and on again afterwards.
    SetWebSearchPageEnabled(false);
    Pool.LoadPoolIndex();
    SetWebSearchPageEnabled(true);
}

// With no row there is nothing to apply. While Pool.Busy() is true the list snaps back to
// Pool.SelectedPoolRow instead of changing pools mid-operation.
void TPoolSearchPage::lstPoolServerAuswahlClick()
{
    const int row = lstPoolServerAuswahl->currentRow();
    if (row < 0)
        return;
    if (Pool.Busy()) {
        ShowChosenPool();
        return;
    }
    // Old results and rating text belong to the previous pool, so they are cleared before the new
    // one is applied.
    txtNZBAusgabe->clear();
    txtBewertungNZB->clear();
    Pool.ApplyPoolRow(row);
}

// Row -1 arrives when the list is cleared and is ignored; if ChoosePool refuses the row, the list
// is reset to the pool still in use.
void TPoolSearchPage::FollowPoolBox(int row)
{
    if (row >= 0 && !Pool.ChoosePool(row))
        ShowChosenPool();
}

// The blocker stops setCurrentRow from emitting currentRowChanged, which would call FollowPoolBox
// again.
void TPoolSearchPage::ShowChosenPool()
{
    const QSignalBlocker blocker(lstPoolServerAuswahl);
    lstPoolServerAuswahl->setCurrentRow(Pool.SelectedPoolRow);
}

// Opens an empty add-pool form with focus on the name; the list is repainted because the form
// takes room from the left side.
void TPoolSearchPage::cmdPoolhinzufuegenNZBClick()
{
    for (QLineEdit* edit :
         {txtNZBPoolIndexName, txtNZBPoolIndexHost, txtNZBPoolIndexPort, txtNZBPoolIndexVerz,
          txtNZBPoolIndexUsername, txtNZBPoolIndexPasswort, txtNZBPoolIndexBeschreibung})
        edit->clear();
    pnlNZBPoolIndex->show();
    txtNZBPoolIndexName->setFocus();
    txtNZBAusgabe->update();
}

void TPoolSearchPage::cmdNZBPoolIndexAbbruchClick()
{
    pnlNZBPoolIndex->hide();
    txtNZBAusgabe->update();
}

// Saves a new pool entry only when all checks pass and the user confirms twice over.
void TPoolSearchPage::cmdNZBPoolIndexSpeichernClick()
{
    const QList<QLineEdit*> edits = {txtNZBPoolIndexName,        txtNZBPoolIndexHost,
                                     txtNZBPoolIndexPort,        txtNZBPoolIndexVerz,
                                     txtNZBPoolIndexUsername,    txtNZBPoolIndexPasswort,
                                     txtNZBPoolIndexBeschreibung};
    const QString messages[] = {
        tr("Bitte den Namen des neuen NZB-Pools eingeben."),
        tr("Bitte die IP des neuen NZB-Pools eingeben."),
        tr("Bitte den Port des neuen NZB-Pools eingeben."),
        tr("Bitte das Verzeichnis in dem die Dateien im NZB-Pool liegen eingeben."),
        tr("Bitte den Usernamen für die Verbindung zum neuen NZB-Pool eingeben."),
        tr("Bitte das Passwort für die Verbindung zum neuen NZB-Pool eingeben.")};
    // Only the first six fields are required; the description (index 6) may stay empty. The first
    // empty one gets its message and the focus, e.g. filled name and host with an empty port stop
    // at i = 2.
    for (int i = 0; i < 6; ++i)
        if (edits[i]->text().isEmpty()) {
            ShowInformation(messages[i]);
            edits[i]->setFocus();
            return;
        }
    QStringList fields;
    for (QLineEdit* edit : edits)
        fields << edit->text();
    // The index has no quoting: a ";" or a line break would shift or split the row.
    const int bad = PoolInputProblem(fields);
    // PoolInputProblem gives the index of the field to focus, and a negative value lets the entry
    // through.
    if (bad >= 0) {
        ShowInformation(tr("Die Angaben des neuen NZB-Pools dürfen weder ein Semikolon noch einen "
                           "Zeilenumbruch enthalten."));
        edits[bad]->setFocus();
        return;
    }
    const QString question =
        QStringList{tr("Wollen Sie den NZB-Pool wirklich speichern ?"),
                    tr("Bitte beachten Sie, daß Sie einen von Ihnen erzeugten Pool NICHT selber "
                       "aus der Server Pool-Liste entfernen können."),
                    tr("Sollten Sie falsche Nutzerdaten für den NZB-Pool speichern, kann dieser "
                       "NUR durch die Administration gelöscht werden !")}
            .join(ParagraphBreak);
    if (QMessageBox::question(this, ApplicationTitle, question,
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        Pool.AddPoolToIndex(fields);
    // The form is hidden whether the user answered Yes or No, so No discards the entry; the fields
    // keep their text until the form is opened again, which clears them.
    pnlNZBPoolIndex->hide();
    txtBewertungNZB->show();
    txtNZBAusgabe->update();
}

// Sets Pool.PoolAbortFlag for the pool code to act on and disables the button so it cannot be
// pressed twice; ProcessEvents lets the change show at once.
void TPoolSearchPage::cmdNZBPoolAbbruchClick()
{
    Pool.PoolAbortFlag = 1;
    cmdNZBPoolAbbruch->setEnabled(false);
    ProcessEvents();
}

void TPoolSearchPage::splNZBSuchmaschineMoved()
{
    txtNZBAusgabe->update();
}

// Needs a chosen pool. The find row is hidden while the results are rebuilt and shown afterwards,
// and the web search page is off during the search.
void TPoolSearchPage::cmdEinsTagNZBClick()
{
    if (lstPoolServerAuswahl->currentRow() < 0)
        return;
    SetWebSearchPageEnabled(false);
    pnlNZBPoolSuche->hide();
    Pool.SearchPoolDate(PoolDayFolder(txtNZBDatum->date()));
    SetWebSearchPageEnabled(true);
    pnlNZBPoolSuche->show();
}

// Same frame as the one-day search, but Pool.SearchPoolDays picks its own range.
void TPoolSearchPage::cmdEinsGesamtNZBClick()
{
    if (lstPoolServerAuswahl->currentRow() < 0)
        return;
    SetWebSearchPageEnabled(false);
    pnlNZBPoolSuche->hide();
    Pool.SearchPoolDays();
    SetWebSearchPageEnabled(true);
    pnlNZBPoolSuche->show();
}

// Enter in the search words runs the one-day search for the date box, without switching the web
// search page off.
void TPoolSearchPage::txtSuchmaschineNZBKeyPress()
{
    txtSuchmaschineNZB->setFocus();
    if (lstPoolServerAuswahl->currentRow() < 0)
        return;
    Pool.SearchPoolDate(PoolDayFolder(txtNZBDatum->date()));
    pnlNZBPoolSuche->show();
}

// Changing the words hides the find row, since the listed results no longer match them.
void TPoolSearchPage::txtSuchmaschineNZBChange()
{
    pnlNZBPoolSuche->hide();
}

// daysTo is positive for past dates and negative for future ones, so only a date more than 180
// days back warns: 180 days back passes, 181 warns. The warning appears both as a message box and
// on the status line.
void TPoolSearchPage::txtNZBDatumChange()
{
    if (txtNZBDatum->date().daysTo(QDate::currentDate()) <= 180)
        return;
    const QString text =
        tr("Sie haben ein Datum ausgewählt das mehr als 180 Tage zurückliegt. Es kann keine "
           "Gewähr dafür übernommen werden, das diese NZB-Files noch geladen werden können !");
    ShowInformation(text);
    ShowStatus(text);
}

// Clears results and search words; the find row is left as it is.
void TPoolSearchPage::cmdClearNZBClick()
{
    txtNZBAusgabe->clear();
    txtSuchmaschineNZB->clear();
}

// PoolProgressFlag is true only for the duration of the transfer of all checked rows.
void TPoolSearchPage::cmdZumDownloadNZBClick()
{
    Pool.PoolProgressFlag = true;
    Pool.TransferCheckedPoolNZBs();
    Pool.PoolProgressFlag = false;
}

// Same flag handling as above, but only the selected row is transferred; the context menu entry
// reuses this handler.
void TPoolSearchPage::txtNZBAusgabeDblClick()
{
    Pool.PoolProgressFlag = true;
    Pool.TransferSelectedPoolNZBs();
    Pool.PoolProgressFlag = false;
}

void TPoolSearchPage::AuswahlindasDownloadCenterbertragen1Click()
{
    txtNZBAusgabeDblClick();
}

void TPoolSearchPage::BeschriftunginGooglesuchen1Click()
{
    Pool.WebSearchPoolEntry();
}

// Menu entries are usable only with a selected row and while the abort button is disabled.
void TPoolSearchPage::pmNZBPopupPopup()
{
    const bool enabled = PoolListSelected() >= 0 && !cmdNZBPoolAbbruch->isEnabled();
    AuswahlindasDownloadCenterbertragen1->setEnabled(enabled);
    BeschriftunginGooglesuchen1->setEnabled(enabled);
}

// Sorts the result list by the clicked column; each click flips that column's direction in
// Pool.PoolSortDescending, so clicking twice alternates order.
void TPoolSearchPage::txtNZBAusgabeColumnClick(int column)
{
    if (column < 0 || column > 4)
        return;
    Pool.PoolSortKind = PoolSortKindOf(column);
    const bool descending = Pool.PoolSortDescending[column];
    std::vector<std::pair<QStringList, QTreeWidgetItem*>> rows;
    rows.reserve(txtNZBAusgabe->topLevelItemCount());
    // Items are taken from the end so the remaining indexes do not shift; the same item objects
    // are re-added later, so check states survive the sort.
    while (txtNZBAusgabe->topLevelItemCount() > 0) {
        QTreeWidgetItem* item =
            txtNZBAusgabe->takeTopLevelItem(txtNZBAusgabe->topLevelItemCount() - 1);
        QStringList texts;
        for (int c = 0; c < 5; ++c)
            texts << item->text(c);
        rows.emplace_back(texts, item);
    }
    // Reversing restores the shown order, so stable_sort keeps rows that compare equal in their
    // previous order.
    std::reverse(rows.begin(), rows.end());
    const int kind = Pool.PoolSortKind;
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        // Compares the five cell texts with column - 1 as passed, together with the sort kind and
        // direction; rows are ordered where the result is below zero.
        return PoolListCompare(a.first, b.first, column - 1, kind, descending) < 0;
    });
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(rows.size()));
    for (const auto& row : rows)
        items << row.second;
    txtNZBAusgabe->addTopLevelItems(items);
    Pool.PoolSortDescending[column] = !descending;
}

// Needs search text and the FindListViewItem hook; the search resumes at Pool.PoolFindPosition. A
// result of -1 means no further match, so the position returns to 0 and the button falls back to
// "Suchen".
void TPoolSearchPage::FindInList()
{
    if (txtNZBPoolSuche->text().isEmpty() || !Hooks.FindListViewItem)
        return;
    Pool.PoolFindPosition =
        Hooks.FindListViewItem(txtNZBAusgabe, txtNZBPoolSuche->text(), 0, Pool.PoolFindPosition);
    FindContinues = Pool.PoolFindPosition != -1;
    if (!FindContinues)
        Pool.PoolFindPosition = 0;
    cmdNZBPoolSuche->setText(FindContinues ? tr("Weiter") : tr("Suchen"));
}

void TPoolSearchPage::cmdNZBPoolSucheClick()
{
    FindInList();
}

// New find text starts the next search from the top of the list.
void TPoolSearchPage::txtNZBPoolSucheChange()
{
    Pool.PoolFindPosition = 0;
}

void TPoolSearchPage::cmdBewertungLesenNZBClick()
{
    Pool.ReadPoolRatings();
}

// The rating target is chosen before the dialog opens; exec blocks until the dialog closes.
void TPoolSearchPage::cmdBewertungSchreibenNZBClick()
{
    Pool.SelectRatingTarget();
    TfrmDatenSenden dialog(Pool, window());
    dialog.exec();
}

// Upload needs a chosen pool and tells the user otherwise.
void TPoolSearchPage::cmdNZBUploadClick()
{
    if (lstPoolServerAuswahl->currentRow() < 0) {
        ShowInformation(tr("Bitte einen NZB-Pool zum hochladen auswählen !"));
        return;
    }
    Pool.UploadNZBFilesToPool();
}

// ---- IPoolWindowHost ----

void TPoolSearchPage::ShowInformation(const QString& text)
{
    QMessageBox::information(this, ApplicationTitle, text);
}

void TPoolSearchPage::ShowError(const QString& text)
{
    QMessageBox::critical(this, ApplicationTitle, text);
}

void TPoolSearchPage::ProcessEvents()
{
    // The pool's FTP steps still block the main thread: its progress calls keep the window up.
    QCoreApplication::processEvents();
}

// Only the pool-listing button follows this call.
void TPoolSearchPage::SetPoolListButtonEnabled(bool enabled)
{
    cmdPoolSuchenNZB->setEnabled(enabled);
}

// The widgets the pool code switches together during searches and transfers, including the find
// field and its button.
void TPoolSearchPage::SetPoolSearchControlsEnabled(bool enabled)
{
    SetControlsEnabled({cmdClearNZB, cmdNZBUpload, cmdPoolhinzufuegenNZB, cmdZumDownloadNZB,
                        txtSuchmaschineNZB, cmdEinsTagNZB, cmdEinsGesamtNZB, cboTageauswahl,
                        cmdBewertungLesenNZB, cmdBewertungSchreibenNZB, txtBewertungNZB,
                        txtNZBAusgabe, txtNZBDatum, lstPoolServerAuswahl, txtNZBPoolSuche,
                        cmdNZBPoolSuche},
                       enabled);
}

void TPoolSearchPage::SetPoolIndexInputsEnabled(bool enabled)
{
    SetControlsEnabled({txtNZBPoolIndexName, txtNZBPoolIndexBeschreibung, txtNZBPoolIndexHost,
                        txtNZBPoolIndexPort, txtNZBPoolIndexVerz, txtNZBPoolIndexUsername,
                        txtNZBPoolIndexPasswort},
                       enabled);
}

// The same set as SetPoolSearchControlsEnabled without txtNZBPoolSuche and cmdNZBPoolSuche, plus
// the pool-listing button.
void TPoolSearchPage::DisableAllControls()
{
    // The pool's own search field and its button stay usable.
    cmdPoolSuchenNZB->setEnabled(false);
    SetControlsEnabled({cmdClearNZB, cmdNZBUpload, cmdPoolhinzufuegenNZB, cmdZumDownloadNZB,
                        txtSuchmaschineNZB, cmdEinsTagNZB, cmdEinsGesamtNZB, cboTageauswahl,
                        cmdBewertungLesenNZB, cmdBewertungSchreibenNZB, txtBewertungNZB,
                        txtNZBAusgabe, txtNZBDatum, lstPoolServerAuswahl},
                       false);
}

// Shows or hides the add, upload and rating buttons and the divider between them as one group.
void TPoolSearchPage::SetModeControlsVisible(bool visible)
{
    SetControlsShown({cmdPoolhinzufuegenNZB, cmdNZBUpload, ToolButton14, cmdBewertungSchreibenNZB,
                      cmdBewertungLesenNZB},
                     visible);
}

void TPoolSearchPage::SetPoolDate(const QDate& date)
{
    txtNZBDatum->setDate(date);
}

// Picks 14 days only when nothing is chosen yet and the box holds that entry, so an earlier choice
// by the user is kept.
void TPoolSearchPage::SelectDefaultDays()
{
    if (cboTageauswahl->currentText().isEmpty() && cboTageauswahl->count() > FourteenDaysEntry)
        cboTageauswahl->setCurrentIndex(FourteenDaysEntry);
}

// Each Hooks callback is optional; with none set, this and the wrappers below do nothing.
void TPoolSearchPage::SetWebSearchPageEnabled(bool enabled)
{
    if (Hooks.WebSearchPage)
        Hooks.WebSearchPage(enabled);
}

void TPoolSearchPage::ShowWaitForm(const QString& text)
{
    if (Hooks.ShowWaitForm)
        Hooks.ShowWaitForm(text);
}

void TPoolSearchPage::HideWaitForm()
{
    if (Hooks.HideWaitForm)
        Hooks.HideWaitForm();
}

// Without an OpenDialog hook the standard file dialog is used, with the filters joined by ";;" as
// Qt expects; cancelling gives an empty list.
QStringList TPoolSearchPage::ExecuteOpenDialog(const TFileDialogRequest& request)
{
    if (Hooks.OpenDialog)
        return Hooks.OpenDialog(request);
    return QFileDialog::getOpenFileNames(this, request.Title, request.InitialFolder,
                                         request.Filters.join(QStringLiteral(";;")));
}

void TPoolSearchPage::SaveSettings()
{
    if (Hooks.SaveSettings)
        Hooks.SaveSettings();
}

void TPoolSearchPage::ImportNZBFiles(const QString& path)
{
    if (Hooks.ImportNZBFiles)
        Hooks.ImportNZBFiles(path);
}

void TPoolSearchPage::ShowInLinkList(const QString& url)
{
    if (Hooks.ShowInLinkList)
        Hooks.ShowInLinkList(url);
}

void TPoolSearchPage::ClearPoolBox()
{
    lstPoolServerAuswahl->clear();
}

void TPoolSearchPage::AddPoolBoxItem(const QString& name)
{
    lstPoolServerAuswahl->addItem(name);
}

// Not signal-blocked, so the row change also reaches FollowPoolBox.
void TPoolSearchPage::SelectPoolBoxItem(int index)
{
    lstPoolServerAuswahl->setCurrentRow(index);
}

int TPoolSearchPage::PoolBoxIndex() const
{
    return lstPoolServerAuswahl->currentRow();
}

void TPoolSearchPage::SetRatingText(const QString& text)
{
    txtBewertungNZB->setPlainText(text);
}

void TPoolSearchPage::ClearPoolList()
{
    txtNZBAusgabe->clear();
}

// Adds one row per entry in a single batch; each row is checkable in column 0 and starts
// unchecked, which PoolListChecked and SetPoolListChecked read and write.
void TPoolSearchPage::AddPoolListRows(const std::vector<TPoolListRow>& rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(rows.size()));
    for (const TPoolListRow& row : rows) {
        auto* item = new QTreeWidgetItem(
            QStringList{row.Caption, row.Stamp, row.SizeText, row.Rating, row.Server});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        items << item;
    }
    txtNZBAusgabe->addTopLevelItems(items);
}

int TPoolSearchPage::PoolListCount() const
{
    return txtNZBAusgabe->topLevelItemCount();
}

// An out-of-range row gives a null item and so an empty list rather than five texts.
QStringList TPoolSearchPage::PoolListRow(int row) const
{
    QStringList texts;
    const QTreeWidgetItem* item = txtNZBAusgabe->topLevelItem(row);
    for (int c = 0; item && c < 5; ++c)
        texts << item->text(c);
    return texts;
}

// False for a missing row as well as an unchecked one.
bool TPoolSearchPage::PoolListChecked(int row) const
{
    const QTreeWidgetItem* item = txtNZBAusgabe->topLevelItem(row);
    return item && item->checkState(0) == Qt::Checked;
}

void TPoolSearchPage::SetPoolListChecked(int row, bool checked)
{
    if (QTreeWidgetItem* item = txtNZBAusgabe->topLevelItem(row))
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// -1 when nothing is selected, otherwise the top-level index of the single selected row.
int TPoolSearchPage::PoolListSelected() const
{
    const QList<QTreeWidgetItem*> selected = txtNZBAusgabe->selectedItems();
    return selected.isEmpty() ? -1 : txtNZBAusgabe->indexOfTopLevelItem(selected.first());
}

void TPoolSearchPage::SetPoolAbortEnabled(bool enabled)
{
    cmdNZBPoolAbbruch->setEnabled(enabled);
}

// The maximum is at least 1, since a range of 0 to 0 would put QProgressBar into its busy
// animation; a maximum of 0 gives 0 to 1.
void TPoolSearchPage::SetPoolProgressRange(qint64 maximum)
{
    prbDownloadNZB->setRange(0, std::max(1, Clamp(maximum)));
}

void TPoolSearchPage::SetPoolProgressPosition(qint64 position)
{
    // The position is clamped into the range, e.g. 250 on a 0 to 100 bar shows 100.
    prbDownloadNZB->setValue(std::min(Clamp(position), prbDownloadNZB->maximum()));
}

QDate TPoolSearchPage::PoolDate() const
{
    return txtNZBDatum->date();
}

// -1 while nothing is chosen in the day box.
int TPoolSearchPage::DaysBoxIndex() const
{
    return cboTageauswahl->currentIndex();
}

QString TPoolSearchPage::DaysBoxText() const
{
    return cboTageauswahl->currentText();
}

void TPoolSearchPage::SelectDaysBoxEntry(int index)
{
    cboTageauswahl->setCurrentIndex(index);
}

QString TPoolSearchPage::PoolWords() const
{
    return txtSuchmaschineNZB->text();
}
