#pragma once
// The "Transferliste" tab: its toolbar, the list view over the transfer list with its pop-up
// menu, keys, sorting and drag-and-drop, and the explorer panes of the download folder.
#include "engine/IRunHost.h"

#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAction;
class QFileSystemModel;
class QMenu;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeView;
class IRunState;
class TMainStatusBar;
class TMainTimers;
class TTransferItemDelegate;
class TTransferListe;
class TTransferListModel;
class TTransferListView;
struct TMainWindowHooks;

class TTransferTab : public QWidget, public IRunTransferView
{
    Q_OBJECT
public:
    // settingsButton is the top bar's, which goes with the transfer controls.
    TTransferTab(QWidget* parent, const TMainWindowHooks& hooks, IRunState& runState,
                 TTransferListe& transferListe, QToolButton& settingsButton);
    // The status bar and the timers are made after the tabs.
    void AttachWindowParts(TMainStatusBar& statusBar, TMainTimers& timers);
    void RetranslateUi();

    // Commands.
    void ClearTransferList();
    void DeleteSelectedTransfers();
    void MoveSelectedToTop();
    void MoveSelectedToBottom();
    void SetSelectedTransferStatus(const QString& status);
    void SetAllTransferStatus(const QString& status);
    void SelectAllTransfers();
    void RenameSelectedTargets(int mode);
    void AbortDownload();
    // The selected items as one block before (target above the first selected row) or after the
    // item of the target row; nothing for a selected target or -1.
    void DropSelectionOnRow(int targetRow);

    // View events. Every header click flips the sort direction, whichever column it sorts.
    void txtXMLAusgabeColumnClick(int column);
    // The direction of the last header click's sort.
    bool LastClickDescending() const { return ClickDescending; }
    void pmDMKopfMenuPopup();
    void tmrScrollenTimer();

    // Toolbar handlers.
    void cmdNZBImportClick();
    void cmdQeueLadenClick();
    void cmdQeueSpeichernClick();
    void cmdNZBClearClick();
    void cmdRarandRarClick();
    void cmdQeuePruefenClick();
    void cmdXMLDownloadClick();
    void cmdXMLDownloadShutClick();
    void cmdXMLAbortClick();

    // The list changed its length (import, load, removal): the view reads it anew.
    void ListCountChanged();
    // The row of an item is drawn again.
    void RepaintItemRow(const class TTransferListeItem* item);
    // IRunTransferView: one row drawn again, drawing held while rows change, the row count read
    // anew from the list (the model reads the list itself), and the buttons a run switches.
    void RepaintTransferRow(int index) override;
    void BeginTransferViewUpdate() override;
    void EndTransferViewUpdate() override;
    void SetTransferViewRowCount(int count) override;
    void SetAbortButtonEnabled(bool enabled) override;
    void SetParRarButtonEnabled(bool enabled) override;
    void DisableTransferControls() override { SetTransferControlsEnabled(false); }
    void EnableTransferControls() override { SetTransferControlsEnabled(true); }
    // cmdXMLDownload is enabled (no run is going).
    bool IsDownloadStartEnabled() const;
    // The list view drawn anew in the skin's colours.
    void RepaintTransferView();
    // Points the explorer panes at a folder (the download folder).
    void SetExplorerFolder(const QString& folder);
    // The explorer list's column widths are kept across folder changes; a restore needs as many
    // columns as were kept.
    void SaveExplorerColumnWidths();
    void RestoreExplorerColumnWidths();
    QList<std::uint16_t>& KeptExplorerColumnWidths() { return ExplorerColumnWidths; }
    // The transfer controls that file operations and runs switch off while they go on; the
    // window's settings button goes with them. Enabling turns the par/rar button on only when
    // Settings.ParNRar is "1".
    void SetTransferControlsEnabled(bool enabled);
    // The start-up state: every transfer control off, the abort button too.
    void DisableAllControls();
    // The check-run button and its divider, hidden in the simple mode.
    void SetModeControlsVisible(bool visible);
    // The par/rar button: pressed while the par/rar tool runs; hidden with the main features.
    void SetParRarButtonChecked(bool checked);
    void SetParRarButtonShown(bool shown);

    // Asks the question before deleting; a test sets its own answer.
    std::function<bool(const QString& question)> Confirm;
    // Asks for a directory name with the proposal; false when cancelled. A test sets its own.
    std::function<bool(QString& name)> AskDirectoryName;

protected:
    void changeEvent(QEvent* event) override;

private:
    QToolBar* tbrDownloadCenter;
    QToolButton* cmdNZBImport;
    QToolButton* cmdQeueLaden;
    QToolButton* cmdQeueSpeichern;
    QToolButton* cmdNZBClear;
    QToolButton* cmdRarandRar;
    QToolButton* cmdQeuePruefen;
    QWidget* ToolButton8;
    QToolButton* cmdXMLDownload;
    QToolButton* cmdXMLDownloadShut;
    QToolButton* cmdXMLAbort;
    TTransferListView* txtXMLAusgabe;
    TTransferListModel* Model;
    TTransferItemDelegate* Delegate;
    QTreeView* VirtualExplorerTreeview1;
    QTreeView* VirtualExplorerListview1;
    QFileSystemModel* ExplorerTreeModel;
    QFileSystemModel* ExplorerListModel;
    QTimer* tmrScrollen;

    QMenu* pmDMKopfMenu;
    QAction* mnuNZBLaden;
    QAction* mnuAuftragLaden;
    QAction* mnuAuftragSpeichern;
    QMenu* mnuAuftragLoeschen;
    QAction* mnuAllesLoeschen;
    QAction* mnuAuswahlLoeschen;
    QAction* mnuAuftragMarkieren;
    QMenu* mnuAuftragVerschieben;
    QAction* mnuNachOben;
    QAction* mnuNachUnten;
    QAction* mnuDownloadStarten;
    QAction* mnuPruefungStarten;
    QAction* mnuDownloadAbbrechen;
    QMenu* mnuSpeichernUnter;
    QAction* mnuGruppenname;
    QAction* mnuNeuesVerzeichnis;
    QMenu* mnuStatusAendern;
    QAction* mnuAuswahlWarte;
    QAction* mnuAuswahlDeaktiviert;
    QAction* mnuAlleWarte;
    QAction* mnuAlleDeaktiviert;

    QToolButton* AddToolButton(const char* name, const QString& icon, bool checkable = false);
    void BuildMenu();
    void BuildExplorer(QSplitter* split);
    void ConnectHandlers();
    void ExplorerFolderChosen(const QModelIndex& index);
    // Runs a change of the rows' order and gives the view its selection back afterwards.
    void Reorder(const std::function<void()>& change);
    QList<class TTransferListeItem*> SelectedItemsInOrder() const;

    const TMainWindowHooks& Hooks;
    IRunState& RunState;
    QToolButton& SettingsButton;
    TMainStatusBar* StatusBar = nullptr;
    TMainTimers* Timers = nullptr;
    TTransferListe& TransferListe;
    bool ClickDescending = false;
    QList<std::uint16_t> ExplorerColumnWidths;
    // The explorer keeps no widths while the tab is being made.
    bool Built = false;
};
