/*
 * Builds the transfer tab: a toolbar, the list view with its model and delegate, two explorer
 * panes, a context menu and the drag scroll timer. Buttons and menu entries lead to handlers that
 * either change TTransferListe directly (delete, move, set status, set directory, sort) or hand
 * off to the window's hooks, timers and run state. Every reorder goes through Reorder and every
 * change of length through ListCountChanged; both take the view's selection back from the list's
 * names. AttachWindowParts must be called before any handler that uses StatusBar or Timers. The
 * Built flag keeps the explorer's column widths from being saved or restored while the tab is
 * still being built.
 */
#include "shell/TTransferTab.h"

#include "core/ApplicationTitle.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TransferStatus.h"
#include "features/ui/ControlList.h"
#include "shell/ControlStates.h"
#include "shell/IRunState.h"
#include "shell/TExplorerColumnDelegate.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainWindowHooks.h"
#include "shell/TMvApplication.h"
#include "shell/TTransferItemDelegate.h"
#include "shell/TTransferListModel.h"
#include "shell/TTransferListView.h"
#include "shell/TfrmSaveDlg.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <stdexcept>
#include <utility>

TTransferTab::TTransferTab(QWidget* parent, const TMainWindowHooks& hooks, IRunState& runState,
                           TTransferListe& transferListe, QToolButton& settingsButton)
    : QWidget(parent), Hooks(hooks), RunState(runState), SettingsButton(settingsButton),
      TransferListe(transferListe)
{
    setObjectName(QStringLiteral("TabSheet5"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    tbrDownloadCenter = new QToolBar(this);
    tbrDownloadCenter->setObjectName(QStringLiteral("tbrDownloadCenter"));
    tbrDownloadCenter->setIconSize(QSize(24, 24));
    cmdNZBImport = AddToolButton("cmdNZBImport", QStringLiteral("nzbimport"));
    cmdQeueLaden = AddToolButton("cmdQeueLaden", QStringLiteral("open"));
    cmdQeueSpeichern = AddToolButton("cmdQeueSpeichern", QStringLiteral("save"));
    cmdNZBClear = AddToolButton("cmdNZBClear", QStringLiteral("clear"));
    tbrDownloadCenter->addSeparator();
    // The par/rar and shutdown buttons are toggles; their handlers read the checked state.
    cmdRarandRar = AddToolButton("cmdRarandRar", QStringLiteral("parrar"), true);
    cmdQeuePruefen = AddToolButton("cmdQeuePruefen", QStringLiteral("check"));
    auto* divider = new QFrame(tbrDownloadCenter);
    divider->setObjectName(QStringLiteral("ToolButton8"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedWidth(8);
    tbrDownloadCenter->addWidget(divider);
    ToolButton8 = divider;
    cmdXMLDownload = AddToolButton("cmdXMLDownload", QStringLiteral("start"));
    cmdXMLDownloadShut = AddToolButton("cmdXMLDownloadShut", QStringLiteral("shutdown"), true);
    tbrDownloadCenter->addSeparator();
    cmdXMLAbort = AddToolButton("cmdXMLAbort", QStringLiteral("stop"));
    // The par/rar toggle starts from the setting.
    cmdRarandRar->setChecked(Settings.ParNRarPauseOff());
    layout->addWidget(tbrDownloadCenter);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("splTransfer"));
    txtXMLAusgabe = new TTransferListView(TransferListe, split);
    // The view is parented to the splitter, while the model and delegate are parented to the tab
    // and share its list and run state.
    Model = new TTransferListModel(TransferListe, this);
    Delegate = new TTransferItemDelegate(TransferListe, RunState, this);
    txtXMLAusgabe->setModel(Model);
    txtXMLAusgabe->setItemDelegate(Delegate);
    QHeaderView* header = txtXMLAusgabe->header();
    header->setMinimumSectionSize(50);
    // Each column gets the width from TransferColumns. The name column then stretches to fill the
    // remaining space, with no column narrower than 50.
    for (const TTransferColumnInfo& column : TransferColumns)
        header->resizeSection(column.Column, column.Width);
    header->setSectionResizeMode(ColName, QHeaderView::Stretch);
    BuildExplorer(split);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    // The split starts at 480 to 170 and keeps a ratio of 3 to 1 when resized.
    split->setSizes({480, 170});
    layout->addWidget(split, 1);

    tmrScrollen = new QTimer(this);
    tmrScrollen->setObjectName(QStringLiteral("tmrScrollen"));
    // While a drag is near an edge, the list scrolls one page every 600 ms.
    tmrScrollen->setInterval(600);

    // Handlers ask the user only through the Confirm and AskDirectoryName members, never through
    // the dialogs directly.
    Confirm = [this](const QString& question) {
        return QMessageBox::question(this, ApplicationTitle, question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    AskDirectoryName = [this](QString& name) {
        TfrmSaveDlg dialog(this);
        // Returns true only when the dialog is accepted; name carries the proposed text in and the
        // user's entry out.
        return dialog.Execute(name) == QDialog::Accepted;
    };
    BuildMenu();
    ConnectHandlers();
    RetranslateUi();
    // Built is set last, so the column width saves and restores triggered by BuildExplorer during
    // construction do nothing.
    Built = true;
}

QToolButton* TTransferTab::AddToolButton(const char* name, const QString& icon, bool checkable)
{
    auto* button = new QToolButton(tbrDownloadCenter);
    button->setObjectName(QString::fromLatin1(name));
    // Icons are resources named ":/icons/<icon>.svg".
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    tbrDownloadCenter->addWidget(button);
    return button;
}

void TTransferTab::BuildExplorer(QSplitter* split)
{
    auto* panes = new QSplitter(Qt::Horizontal, split);
    panes->setObjectName(QStringLiteral("splExplorer"));
    ExplorerTreeModel = new QFileSystemModel(this);
    // The tree shows folders only and the list shows all entries. Each has its own model so each
    // can have its own root.
    ExplorerTreeModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ExplorerListModel = new QFileSystemModel(this);
    ExplorerListModel->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    VirtualExplorerTreeview1 = new QTreeView(panes);
    VirtualExplorerTreeview1->setObjectName(QStringLiteral("VirtualExplorerTreeview1"));
    VirtualExplorerTreeview1->setModel(ExplorerTreeModel);
    // The tree keeps only the name column.
    for (int c = 1; c < ExplorerTreeModel->columnCount(); ++c)
        VirtualExplorerTreeview1->hideColumn(c);
    VirtualExplorerTreeview1->setHeaderHidden(true);
    VirtualExplorerListview1 = new QTreeView(panes);
    VirtualExplorerListview1->setObjectName(QStringLiteral("VirtualExplorerListview1"));
    VirtualExplorerListview1->setModel(ExplorerListModel);
    VirtualExplorerListview1->setRootIsDecorated(false);
    VirtualExplorerListview1->setItemsExpandable(false);
    VirtualExplorerListview1->setAlternatingRowColors(true);
    VirtualExplorerListview1->header()->resizeSection(0, 320);
    auto* columns = new TExplorerColumnDelegate(*ExplorerListModel, VirtualExplorerListview1);
    // In a QFileSystemModel, columns 1 and 3 are size and date modified; both are drawn by
    // TExplorerColumnDelegate.
    VirtualExplorerListview1->setItemDelegateForColumn(1, columns);
    VirtualExplorerListview1->setItemDelegateForColumn(3, columns);
    panes->setStretchFactor(0, 1);
    panes->setStretchFactor(1, 3);
    connect(VirtualExplorerTreeview1, &QTreeView::clicked, this,
            &TTransferTab::ExplorerFolderChosen);
    connect(VirtualExplorerListview1, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) {
                // Double-clicking a folder enters it; a file goes to the OpenPath hook.
                if (ExplorerListModel->isDir(index))
                    SetExplorerFolder(ExplorerListModel->filePath(index));
                else
                    CallHook(Hooks.OpenPath, ExplorerListModel->filePath(index));
            });
    // Widths are restored once the header has its columns for the new folder.
    connect(ExplorerListModel, &QFileSystemModel::directoryLoaded, this,
            [this](const QString&) { RestoreExplorerColumnWidths(); });
    // The explorer starts in the download folder from the settings.
    SetExplorerFolder(Settings.Download);
}

void TTransferTab::AttachWindowParts(TMainStatusBar& statusBar, TMainTimers& timers)
{
    // Stored as pointers. ClearTransferList, DeleteSelectedTransfers and cmdXMLDownloadClick
    // dereference them, so this must run first.
    StatusBar = &statusBar;
    Timers = &timers;
}

void TTransferTab::SetExplorerFolder(const QString& folder)
{
    // An empty or missing folder falls back to the home folder.
    const QString root = !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
    // The widths are saved before the root changes, because the list's header gets its columns
    // anew for the new folder. They are restored here and again when directoryLoaded fires.
    SaveExplorerColumnWidths();
    ExplorerTreeModel->setRootPath(root);
    VirtualExplorerTreeview1->setRootIndex(ExplorerTreeModel->index(root));
    // setRootPath returns the index of the root, which becomes the list's root.
    VirtualExplorerListview1->setRootIndex(ExplorerListModel->setRootPath(root));
    RestoreExplorerColumnWidths();
}

void TTransferTab::SaveExplorerColumnWidths()
{
    if (!Built)
        return;
    QHeaderView* header = VirtualExplorerListview1->header();
    ExplorerColumnWidths.clear();
    for (int c = 0; c < header->count(); ++c)
        ExplorerColumnWidths << std::uint16_t(header->sectionSize(c));
}

void TTransferTab::RestoreExplorerColumnWidths()
{
    if (!Built)
        return;
    QHeaderView* header = VirtualExplorerListview1->header();
    // Widths are restored only when the saved count matches the header's count; otherwise the
    // header keeps its own widths.
    if (ExplorerColumnWidths.isEmpty() || ExplorerColumnWidths.size() != header->count())
        return;
    for (int c = 0; c < header->count(); ++c)
        header->resizeSection(c, ExplorerColumnWidths[c]);
}

void TTransferTab::ExplorerFolderChosen(const QModelIndex& index)
{
    const QString path = ExplorerTreeModel->filePath(index);
    SaveExplorerColumnWidths();
    // Choosing a folder in the tree changes only the list pane's root; the tree keeps its own.
    VirtualExplorerListview1->setRootIndex(ExplorerListModel->setRootPath(path));
    RestoreExplorerColumnWidths();
}

void TTransferTab::BuildMenu()
{
    // Entry texts stay empty here; RetranslateUi sets them.
    pmDMKopfMenu = new QMenu(this);
    pmDMKopfMenu->setObjectName(QStringLiteral("pmDMKopfMenu"));
    mnuNZBLaden =
        pmDMKopfMenu->addAction(QIcon(QStringLiteral(":/icons/nzbimport.svg")), QString());
    mnuAuftragLaden = pmDMKopfMenu->addAction(QIcon(QStringLiteral(":/icons/open.svg")), QString());
    mnuAuftragSpeichern =
        pmDMKopfMenu->addAction(QIcon(QStringLiteral(":/icons/save.svg")), QString());
    pmDMKopfMenu->addSeparator();
    mnuAuftragLoeschen =
        pmDMKopfMenu->addMenu(QIcon(QStringLiteral(":/icons/clear.svg")), QString());
    mnuAllesLoeschen = mnuAuftragLoeschen->addAction(QString());
    mnuAuswahlLoeschen = mnuAuftragLoeschen->addAction(QString());
    mnuAuftragMarkieren = pmDMKopfMenu->addAction(QString());
    mnuAuftragVerschieben = pmDMKopfMenu->addMenu(QString());
    mnuNachOben = mnuAuftragVerschieben->addAction(QString());
    mnuNachUnten = mnuAuftragVerschieben->addAction(QString());
    pmDMKopfMenu->addSeparator();
    mnuDownloadStarten =
        pmDMKopfMenu->addAction(QIcon(QStringLiteral(":/icons/start.svg")), QString());
    mnuPruefungStarten =
        pmDMKopfMenu->addAction(QIcon(QStringLiteral(":/icons/check.svg")), QString());
    mnuDownloadAbbrechen =
        pmDMKopfMenu->addAction(QIcon(QStringLiteral(":/icons/stop.svg")), QString());
    pmDMKopfMenu->addSeparator();
    mnuSpeichernUnter = pmDMKopfMenu->addMenu(QString());
    mnuGruppenname = mnuSpeichernUnter->addAction(QString());
    mnuNeuesVerzeichnis = mnuSpeichernUnter->addAction(QString());
    mnuStatusAendern = pmDMKopfMenu->addMenu(QString());
    mnuAuswahlWarte = mnuStatusAendern->addAction(QString());
    mnuAuswahlDeaktiviert = mnuStatusAendern->addAction(QString());
    mnuStatusAendern->addSeparator();
    mnuAlleWarte = mnuStatusAendern->addAction(QString());
    mnuAlleDeaktiviert = mnuStatusAendern->addAction(QString());
    // Every entry carries its name, as every control of the tab does.
    const std::initializer_list<std::pair<QObject*, const char*>> entries{
        {mnuNZBLaden, "mnuNZBLaden"},
        {mnuAuftragLaden, "mnuAuftragLaden"},
        {mnuAuftragSpeichern, "mnuAuftragSpeichern"},
        {mnuAuftragLoeschen, "mnuAuftragLoeschen"},
        {mnuAllesLoeschen, "mnuAllesLoeschen"},
        {mnuAuswahlLoeschen, "mnuAuswahlLoeschen"},
        {mnuAuftragMarkieren, "mnuAuftragMarkieren"},
        {mnuAuftragVerschieben, "mnuAuftragVerschieben"},
        {mnuNachOben, "mnuNachOben"},
        {mnuNachUnten, "mnuNachUnten"},
        {mnuDownloadStarten, "mnuDownloadStarten"},
        {mnuPruefungStarten, "mnuPruefungStarten"},
        {mnuDownloadAbbrechen, "mnuDownloadAbbrechen"},
        {mnuSpeichernUnter, "mnuSpeichernUnter"},
        {mnuGruppenname, "mnuGruppenname"},
        {mnuNeuesVerzeichnis, "mnuNeuesVerzeichnis"},
        {mnuStatusAendern, "mnuStatusAendern"},
        {mnuAuswahlWarte, "mnuAuswahlWarte"},
        {mnuAuswahlDeaktiviert, "mnuAuswahlDeaktiviert"},
        {mnuAlleWarte, "mnuAlleWarte"},
        {mnuAlleDeaktiviert, "mnuAlleDeaktiviert"}};
    // The names are set in one loop over the entry pairs.
    for (const auto& [entry, name] : entries)
        entry->setObjectName(QString::fromLatin1(name));
}

// Called once in the constructor and again on each LanguageChange. The headers are refreshed
// through the model.
void TTransferTab::RetranslateUi()
{
    cmdNZBImport->setToolTip(tr("NZB-Listen laden"));
    cmdQeueLaden->setToolTip(tr("Downloadauftrag laden"));
    cmdQeueSpeichern->setToolTip(tr("Downloadauftrag speichern"));
    cmdNZBClear->setToolTip(tr("Downloadauftrag löschen"));
    cmdRarandRar->setToolTip(tr("Par und Rar starten und stoppen (Button gedrückt = starten, "
                                "Button normal = gestoppt)"));
    cmdQeuePruefen->setToolTip(tr("Downloadauftrag prüfen"));
    cmdXMLDownload->setToolTip(tr("Downloadauftrag starten"));
    cmdXMLDownloadShut->setToolTip(
        tr("Nach erfolgreichem Abschluss des Downloadauftrages wird der PC heruntergefahren  "
           "(Button gedrückt = herunterfahren, Button normal = nicht herunterfahren)"));
    cmdXMLAbort->setToolTip(tr("Download der Dateien anhalten"));
    mnuNZBLaden->setText(tr("NZB Datei laden"));
    mnuAuftragLaden->setText(tr("Downloadauftrag laden"));
    mnuAuftragSpeichern->setText(tr("Downloadauftrag speichern"));
    mnuAuftragLoeschen->setTitle(tr("Downloadauftrag löschen ..."));
    mnuAllesLoeschen->setText(tr("Alles löschen"));
    mnuAuswahlLoeschen->setText(tr("Auswahl löschen"));
    mnuAuftragMarkieren->setText(tr("Downloadauftrag markieren"));
    mnuAuftragVerschieben->setTitle(tr("Downloadauftrag verschieben ..."));
    mnuNachOben->setText(tr("nach oben"));
    mnuNachUnten->setText(tr("nach unten"));
    mnuDownloadStarten->setText(tr("Download starten"));
    mnuPruefungStarten->setText(tr("Downloadprüfung starten"));
    mnuDownloadAbbrechen->setText(tr("Download abbrechen"));
    mnuSpeichernUnter->setTitle(tr("Download speichern unter ..."));
    mnuGruppenname->setText(tr("Gruppenname"));
    mnuNeuesVerzeichnis->setText(tr("neuem Verzeichnis"));
    mnuStatusAendern->setTitle(tr("Status ändern ..."));
    mnuAuswahlWarte->setText(tr("Auswahl auf 'Warte auf Download'"));
    mnuAuswahlDeaktiviert->setText(tr("Auswahl auf 'Download deaktiviert'"));
    mnuAlleWarte->setText(tr("Alle auf 'Warte auf Download'"));
    mnuAlleDeaktiviert->setText(tr("Alle auf 'Download deaktiviert'"));
    Model->RetranslateHeaders();
}

void TTransferTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // The event is passed on after retranslating so the base class still handles it.
    QWidget::changeEvent(event);
}

void TTransferTab::ConnectHandlers()
{
    connect(cmdNZBImport, &QToolButton::clicked, this, &TTransferTab::cmdNZBImportClick);
    connect(cmdQeueLaden, &QToolButton::clicked, this, &TTransferTab::cmdQeueLadenClick);
    connect(cmdQeueSpeichern, &QToolButton::clicked, this, &TTransferTab::cmdQeueSpeichernClick);
    connect(cmdNZBClear, &QToolButton::clicked, this, &TTransferTab::cmdNZBClearClick);
    connect(cmdRarandRar, &QToolButton::clicked, this, &TTransferTab::cmdRarandRarClick);
    connect(cmdQeuePruefen, &QToolButton::clicked, this, &TTransferTab::cmdQeuePruefenClick);
    connect(cmdXMLDownload, &QToolButton::clicked, this, &TTransferTab::cmdXMLDownloadClick);
    connect(cmdXMLDownloadShut, &QToolButton::clicked, this,
            &TTransferTab::cmdXMLDownloadShutClick);
    connect(cmdXMLAbort, &QToolButton::clicked, this, &TTransferTab::cmdXMLAbortClick);

    // Menu entries share handlers with the toolbar buttons. "Download abbrechen" calls
    // AbortDownload directly, as cmdXMLAbortClick does.
    connect(mnuNZBLaden, &QAction::triggered, this, &TTransferTab::cmdNZBImportClick);
    connect(mnuAuftragLaden, &QAction::triggered, this, &TTransferTab::cmdQeueLadenClick);
    connect(mnuAuftragSpeichern, &QAction::triggered, this, &TTransferTab::cmdQeueSpeichernClick);
    connect(mnuAllesLoeschen, &QAction::triggered, this, &TTransferTab::ClearTransferList);
    connect(mnuAuswahlLoeschen, &QAction::triggered, this, &TTransferTab::DeleteSelectedTransfers);
    connect(mnuAuftragMarkieren, &QAction::triggered, this, &TTransferTab::SelectAllTransfers);
    connect(mnuNachOben, &QAction::triggered, this, &TTransferTab::MoveSelectedToTop);
    connect(mnuNachUnten, &QAction::triggered, this, &TTransferTab::MoveSelectedToBottom);
    connect(mnuDownloadStarten, &QAction::triggered, this, &TTransferTab::cmdXMLDownloadClick);
    connect(mnuPruefungStarten, &QAction::triggered, this, &TTransferTab::cmdQeuePruefenClick);
    connect(mnuDownloadAbbrechen, &QAction::triggered, this, &TTransferTab::AbortDownload);
    // Mode 0 sets each item's directory to its group name; mode 1 asks for a new directory.
    connect(mnuGruppenname, &QAction::triggered, this, [this] { RenameSelectedTargets(0); });
    connect(mnuNeuesVerzeichnis, &QAction::triggered, this, [this] { RenameSelectedTargets(1); });
    connect(mnuAuswahlWarte, &QAction::triggered, this,
            [this] { SetSelectedTransferStatus(StatusWaiting); });
    connect(mnuAuswahlDeaktiviert, &QAction::triggered, this,
            [this] { SetSelectedTransferStatus(StatusDisabled); });
    connect(mnuAlleWarte, &QAction::triggered, this,
            [this] { SetAllTransferStatus(StatusWaiting); });
    connect(mnuAlleDeaktiviert, &QAction::triggered, this,
            [this] { SetAllTransferStatus(StatusDisabled); });

    connect(txtXMLAusgabe, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The enabled state of the entries is worked out just before each popup.
        pmDMKopfMenuPopup();
        pmDMKopfMenu->popup(txtXMLAusgabe->viewport()->mapToGlobal(pos));
    });
    connect(txtXMLAusgabe->header(), &QHeaderView::sectionClicked, this,
            &TTransferTab::txtXMLAusgabeColumnClick);
    connect(txtXMLAusgabe, &TTransferListView::DeleteRequested, this,
            &TTransferTab::DeleteSelectedTransfers);
    connect(txtXMLAusgabe, &TTransferListView::DroppedOnRow, this,
            &TTransferTab::DropSelectionOnRow);
    // qOverload<> picks start() without an interval, so the 600 ms set above applies.
    connect(txtXMLAusgabe, &TTransferListView::DragStarted, tmrScrollen,
            qOverload<>(&QTimer::start));
    connect(txtXMLAusgabe, &TTransferListView::DragEnded, tmrScrollen, &QTimer::stop);
    connect(tmrScrollen, &QTimer::timeout, this, &TTransferTab::tmrScrollenTimer);
}

void TTransferTab::ListCountChanged()
{
    // SetRowCount resets the model, which clears the view's selection, so the selection is taken
    // back from the names.
    Model->SetRowCount();
    txtXMLAusgabe->ApplySelectionFromNames();
}

void TTransferTab::RepaintItemRow(const TTransferListeItem* item)
{
    // The item's row is looked up in the list; RefreshRow ignores a row that is out of range.
    Model->RefreshRow(TransferListe.IndexOf(item));
}

void TTransferTab::Reorder(const std::function<void()>& change)
{
    // Updates stay off during the change so intermediate orders are not painted. The catch path
    // does the same cleanup and then rethrows, so BeginReorder is always paired with EndReorder
    // and updates come back on.
    txtXMLAusgabe->setUpdatesEnabled(false);
    Model->BeginReorder();
    try {
        change();
    } catch (...) {
        Model->EndReorder();
        txtXMLAusgabe->ApplySelectionFromNames();
        txtXMLAusgabe->setUpdatesEnabled(true);
        throw;
    }
    Model->EndReorder();
    txtXMLAusgabe->ApplySelectionFromNames();
    txtXMLAusgabe->setUpdatesEnabled(true);
}

QList<TTransferListeItem*> TTransferTab::SelectedItemsInOrder() const
{
    QList<TTransferListeItem*> items;
    // Items are returned in list order, not in the order they were selected.
    for (int i = 0; i < TransferListe.Count(); ++i) {
        if (TransferListe.IsSelected(TransferListe.Item(i)->Name))
            items << TransferListe.Item(i);
    }
    return items;
}

void TTransferTab::ClearTransferList()
{
    // Controls are off while the list is cleared. Status bar panel 2 is reset to "0 MB", which
    // needs AttachWindowParts to have run.
    SetTransferControlsEnabled(false);
    TransferListe.Clear();
    ListCountChanged();
    StatusBar->SetPanelText(2, QStringLiteral("0 MB"));
    SetTransferControlsEnabled(true);
}

void TTransferTab::DeleteSelectedTransfers()
{
    if (txtXMLAusgabe->SelectedRows().isEmpty())
        return;
    if (!Confirm(tr("Möchten Sie die Auswahl wirklich löschen ?")))
        return;
    // The item being downloaded or decoded is never deleted, even when it is selected.
    TransferListe.DeleteSelected();
    ListCountChanged();
    // The gauge's maximum becomes the enabled count plus the done count.
    StatusBar->SetGaugeMaximum(TransferListe.EnabledCount() + TransferListe.DoneCount.load());
}

void TTransferTab::MoveSelectedToTop()
{
    if (txtXMLAusgabe->SelectedRows().isEmpty())
        return;
    Reorder([this] {
        // The loop walks from the bottom. Each selected item moved to 0 pushes the items above it
        // down by one, hence current = row + moved. With 5 items and rows 1 and 3 selected, the
        // order becomes 1, 3, 0, 2, 4, so the selected items keep their relative order at the top.
        int moved = 0;
        for (int row = TransferListe.Count() - 1; row >= 0; --row) {
            const int current = row + moved;
            if (TransferListe.IsSelected(TransferListe.Item(current)->Name)) {
                TransferListe.Move(current, 0);
                ++moved;
            }
        }
    });
}

void TTransferTab::MoveSelectedToBottom()
{
    if (txtXMLAusgabe->SelectedRows().isEmpty())
        return;
    Reorder([this] {
        // Walking from the bottom, the k-th selected item found goes to count - k. A move to a
        // later position shifts only rows above the current one, so rows not yet visited keep
        // their index. With 5 items and rows 1 and 3 selected, the order becomes 0, 2, 4, 1, 3.
        int k = 0;
        const int count = TransferListe.Count();
        for (int row = count - 1; row >= 0; --row) {
            if (TransferListe.IsSelected(TransferListe.Item(row)->Name)) {
                ++k;
                TransferListe.Move(row, count - k);
            }
        }
    });
}

void TTransferTab::DropSelectionOnRow(int targetRow)
{
    // A drop beside the rows (-1), on a row out of range, or on a selected item changes nothing.
    if (targetRow < 0 || targetRow >= TransferListe.Count())
        return;
    TTransferListeItem* target = TransferListe.Item(targetRow);
    if (TransferListe.IsSelected(target->Name))
        return;
    const QList<TTransferListeItem*> moving = SelectedItemsInOrder();
    if (moving.isEmpty())
        return;
    // Where the first selected item stands relative to the target decides whether the items go
    // before or after it.
    const int firstSelected = TransferListe.IndexOf(moving.first());
    Reorder([&] {
        // Target index minus one when the item lies above it, since taking the item out shifts the
        // target up. With items 0 to 5, rows 3 and 5 selected and a drop on row 1, the order
        // becomes 0, 3, 5, 1, 2, 4.
        if (targetRow < firstSelected) {
            // Each item goes immediately before the target, after the ones moved before it.
            for (TTransferListeItem* item : moving) {
                const int from = TransferListe.IndexOf(item);
                const int at = TransferListe.IndexOf(target);
                TransferListe.Move(from, from < at ? at - 1 : at);
            }
        } else {
            // Each item goes right after the previous one, and the first goes right after the
            // target. With items 0 to 5, rows 0 and 2 selected and a drop on row 4, the order
            // becomes 1, 3, 4, 0, 2, 5.
            const TTransferListeItem* anchor = target;
            for (TTransferListeItem* item : moving) {
                const int from = TransferListe.IndexOf(item);
                const int at = TransferListe.IndexOf(anchor);
                TransferListe.Move(from, (from < at ? at - 1 : at) + 1);
                anchor = item;
            }
        }
    });
}

void TTransferTab::SetSelectedTransferStatus(const QString& status)
{
    txtXMLAusgabe->setUpdatesEnabled(false);
    for (TTransferListeItem* item : SelectedItemsInOrder()) {
        // Every selected item loses its selection. Items in a run status keep their status but are
        // still unselected.
        TransferListe.RemoveSelection(item->Name);
        if (!IsInRunStatus(item->Status))
            item->Status = status;
    }
    // The pending size snapshot is renewed after the statuses change.
    TransferListe.UpdatePendingSizeSnapshot();
    Model->RefreshAll();
    txtXMLAusgabe->ApplySelectionFromNames();
    txtXMLAusgabe->setUpdatesEnabled(true);
}

void TTransferTab::SetAllTransferStatus(const QString& status)
{
    // The row count is unchanged, so a repaint of all rows is enough.
    TransferListe.SetAllStatus(status);
    Model->RefreshAll();
}

void TTransferTab::SelectAllTransfers()
{
    // selectAll goes through the view's selectionChanged, which writes the names into the list.
    txtXMLAusgabe->selectAll();
}

void TTransferTab::RenameSelectedTargets(int mode)
{
    const QList<TTransferListeItem*> items = SelectedItemsInOrder();
    if (items.isEmpty())
        return;
    QString name;
    // The question is asked once, prefilled with the first selected item's directory. Cancelling
    // leaves every item unchanged.
    if (mode == 1) {
        name = items.first()->Directory;
        if (!AskDirectoryName(name))
            return;
    }
    for (TTransferListeItem* item : items) {
        TransferListe.RemoveSelection(item->Name);
        // In mode 0 each item takes its own Group1; in mode 1 all items take the entered name
        // without surrounding blanks. Each changed item also loses its selection.
        item->Directory = mode == 0 ? item->Group1 : name.trimmed();
    }
    Model->RefreshAll();
    txtXMLAusgabe->ApplySelectionFromNames();
}

void TTransferTab::AbortDownload()
{
    // The run sees the request at its next step; the button repaints when this handler returns.
    RunState.SetDownloadState(DownloadStopRequested);
    // The button goes off at once so the stop cannot be asked for twice.
    cmdXMLAbort->setEnabled(false);
}

void TTransferTab::txtXMLAusgabeColumnClick(int column)
{
    // Every header click flips the direction, whatever the column.
    ClickDescending = !ClickDescending;
    try {
        Reorder([&] { TransferListe.SortByColumn(column, ClickDescending); });
    } catch (const std::exception& e) {
        // Errors from sorting are reported, not passed on. Reorder has already restored the view,
        // and the sort indicator is still set.
        ApplicationEvents1Exception(txtXMLAusgabe, e);
    }
    txtXMLAusgabe->header()->setSortIndicatorShown(true);
    txtXMLAusgabe->header()->setSortIndicator(column, ClickDescending ? Qt::DescendingOrder
                                                                      : Qt::AscendingOrder);
}

void TTransferTab::pmDMKopfMenuPopup()
{
    // These entries need a selection. With none selected they are all off, and the method returns
    // early, leaving the run entries as the last popup set them.
    QAction* selectionEntries[] = {mnuSpeichernUnter->menuAction(),
                                   mnuStatusAendern->menuAction(),
                                   mnuAuftragSpeichern,
                                   mnuAuftragLoeschen->menuAction(),
                                   mnuDownloadStarten,
                                   mnuPruefungStarten,
                                   mnuDownloadAbbrechen,
                                   mnuAuftragMarkieren,
                                   mnuAuftragVerschieben->menuAction()};
    const bool anySelected = !txtXMLAusgabe->SelectedRows().isEmpty();
    for (QAction* entry : selectionEntries)
        entry->setEnabled(anySelected);
    if (!anySelected)
        return;
    // "Download abbrechen" stays off unless an item has a run status. In that case the entries for
    // loading, clearing all, starting, checking and setting all statuses go off.
    mnuDownloadAbbrechen->setEnabled(false);
    QAction* runEntries[] = {mnuAuftragLaden,    mnuAllesLoeschen, mnuDownloadStarten,
                             mnuPruefungStarten, mnuAlleWarte,     mnuAlleDeaktiviert};
    for (QAction* entry : runEntries)
        entry->setEnabled(true);
    bool running = false;
    // The scan stops at the first item with a run status.
    for (int i = 0; i < TransferListe.Count() && !running; ++i)
        running = IsInRunStatus(TransferListe.Item(i)->Status);
    if (running) {
        mnuDownloadAbbrechen->setEnabled(true);
        for (QAction* entry : runEntries)
            entry->setEnabled(false);
    }
}

void TTransferTab::tmrScrollenTimer()
{
    QScrollBar* bar = txtXMLAusgabe->verticalScrollBar();
    const int direction = txtXMLAusgabe->DragScrollDirection();
    // Direction 0 does nothing; otherwise the list scrolls one page step per tick.
    if (direction == -1)
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    else if (direction == 1)
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void TTransferTab::cmdNZBImportClick()
{
    CallHook(Hooks.ImportNZBFiles, QString());
}

void TTransferTab::cmdQeueLadenClick()
{
    CallHook(Hooks.OpenTransferListFile, QString());
}

void TTransferTab::cmdQeueSpeichernClick()
{
    CallHook(Hooks.SaveTransferListAs);
}

void TTransferTab::cmdNZBClearClick()
{
    ClearTransferList();
    // The list is cleared first, so the automatic transfer list is saved empty.
    CallHook(Hooks.SaveAutomaticTransferList);
}

void TTransferTab::cmdRarandRarClick()
{
    // The hook gets the toggle's new checked state.
    CallHook(Hooks.RarAndRarClicked, cmdRarandRar->isChecked());
}

void TTransferTab::cmdQeuePruefenClick()
{
    CallHook(Hooks.StartDownloadCheck);
}

void TTransferTab::cmdXMLDownloadClick()
{
    // Needs AttachWindowParts to have run.
    Timers->StartBeginDownload();
}

void TTransferTab::cmdXMLDownloadShutClick()
{
    RunState.SetShutdownAfterDownload(cmdXMLDownloadShut->isChecked());
}

void TTransferTab::cmdXMLAbortClick()
{
    AbortDownload();
}

void TTransferTab::SetTransferControlsEnabled(bool enabled)
{
    if (enabled) {
        // Enabling also turns on import, the list view, shutdown and both explorer panes, which
        // disabling leaves untouched. Par/rar comes back only when ParNRarOn is set.
        SetControlsEnabled({cmdNZBImport, cmdNZBClear, cmdQeueLaden, cmdQeueSpeichern,
                            cmdQeuePruefen, cmdXMLDownload, txtXMLAusgabe, cmdXMLDownloadShut,
                            VirtualExplorerTreeview1, VirtualExplorerListview1},
                           true);
        if (Settings.ParNRarOn())
            cmdRarandRar->setEnabled(true);
    } else {
        SetControlsEnabled({cmdNZBClear, cmdQeueLaden, cmdQeueSpeichern, cmdQeuePruefen,
                            cmdXMLDownload, cmdRarandRar},
                           false);
    }
    // The settings button follows in both directions.
    SettingsButton.setEnabled(enabled);
}

void TTransferTab::DisableAllControls()
{
    // Unlike SetTransferControlsEnabled(false), this also turns off the import, abort, shutdown
    // and par/rar buttons, the list view and both explorer panes.
    SetControlsEnabled({cmdNZBImport, cmdNZBClear, cmdQeueLaden, cmdQeueSpeichern, cmdQeuePruefen,
                        cmdXMLDownload, txtXMLAusgabe, cmdXMLDownloadShut, VirtualExplorerTreeview1,
                        VirtualExplorerListview1, cmdRarandRar, cmdXMLAbort},
                       false);
}

void TTransferTab::SetModeControlsVisible(bool visible)
{
    // The check button and its divider are shown or hidden together.
    SetControlsShown({cmdQeuePruefen, ToolButton8}, visible);
}

void TTransferTab::RepaintTransferRow(int index)
{
    Model->RefreshRow(index);
}

void TTransferTab::BeginTransferViewUpdate()
{
    txtXMLAusgabe->setUpdatesEnabled(false);
}

void TTransferTab::EndTransferViewUpdate()
{
    txtXMLAusgabe->setUpdatesEnabled(true);
}

void TTransferTab::SetTransferViewRowCount(int /*count: the model reads the list*/)
{
    // The count argument is unused because the model reads the list. ListCountChanged then also
    // reapplies the selection from the names.
    Model->SetRowCount();
    ListCountChanged();
}

void TTransferTab::SetAbortButtonEnabled(bool enabled)
{
    cmdXMLAbort->setEnabled(enabled);
}

void TTransferTab::SetParRarButtonEnabled(bool enabled)
{
    cmdRarandRar->setEnabled(enabled);
}

void TTransferTab::SetParRarButtonChecked(bool checked)
{
    cmdRarandRar->setChecked(checked);
}

void TTransferTab::SetParRarButtonShown(bool shown)
{
    SetControlShown(cmdRarandRar, shown);
}

bool TTransferTab::IsDownloadStartEnabled() const
{
    // Reports the state of the start button.
    return cmdXMLDownload->isEnabled();
}

void TTransferTab::RepaintTransferView()
{
    // Repaints every visible cell without model signals, such as the progress bars.
    txtXMLAusgabe->viewport()->update();
}
