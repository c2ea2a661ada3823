#pragma once
// The page "Morvantigrade Suchmaschine" (sTabSheet6): the search field and newsgroup box with
// their buttons, the extended options, the owner-data result list with its find panel and the
// progress bar, and the pop-up menu pmNZB. The handlers keep their names; the work is done by
// TIndexSearch and TSearchResultFile.
#include "features/IndexSearchHost.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;
class TIndexSearch;
class TSearchResultFile;
class TSearchResultModel;
struct TIndexSearchSession;

class TIndexSearchPage : public QWidget, public IIndexSearchPage
{
    Q_OBJECT
public:
    // The page shows and works on the session's rows; poolPage is disabled while a
    // button-started search runs.
    explicit TIndexSearchPage(TIndexSearchSession& session, QWidget* poolPage = nullptr,
                              QWidget* parent = nullptr);
    ~TIndexSearchPage() override;

    void Attach(TIndexSearch* search, TSearchResultFile* files);
    void RetranslateUi();

    // Handlers.
    void cmdSucheStartClick();
    void cmdSucheNewsgroupClick();
    void cmdSucheGoogleClick();
    void KompletteNewsgrouplisteanzeigen1Click();
    void AuswahlindasDownloadCenterbertragen1Click();
    void lstPostgreDatenausgabeDblClick();
    void BeschriftunginGooglesuchen1Click();
    void Favoritenspeichern1Click();
    void Suchergebnisspeichern1Click();
    void Suchergebnisladen1Click();
    void cmdSucheFavoritLoeschenClick();
    void txtIntSuchmaschineNewsgroupChange(int index);
    void txtIntSuchmaschineGroesseSelect(int index);
    void cmdErweiterteEinstellungenClick();
    void rdbPostgreDateienDblClick();
    void lstPostgreDatenausgabeColumnClick(int column);
    void cmdInterneSuchmaschineSuchenClick();
    void txtInterneSuchmaschineSuchenChange();
    // Sets the menu's items for this page (before it opens).
    void pmNZBPopup();

    // The page's control set, switched around a search and its result files.
    void SetIndexSearchControlsEnabled(bool enabled);
    // The options of "Erweiterte Suche".
    void SetIndexSearchOptionsVisible(bool visible);
    // The start-up state: the control set off but the age box.
    void DisableAllControls();
    // "14 Tage" in the age box, as the program starts.
    void SelectDefaultAge();

    // IIndexSearchPage
    TIndexSearchInputs IndexSearchInputs() const override;
    int AgeIndex() const override;
    void SelectAgeIndex(int index) override;
    int NewsgroupIndex() const override;
    void SetNewsgroupEntries(const QStringList& entries) override;
    void ClearNewsgroupText() override;
    void SetProgressRange(int maximum) override;
    void SetProgressPosition(int position) override;
    int ProgressPosition() const override;
    void ClearSearchResultView() override;
    void SetSearchResultColumnCaption(int column, const QString& caption) override;
    void SetSearchResultRowCount(int count) override;
    void ShowSearchResultPanel() override;
    void BeginSearchResultUpdate() override;
    void EndSearchResultUpdate() override;
    std::vector<int> SelectedSearchResultRows() const override;
    void ClearSearchResultSelection() override;
    void SelectSearchResultRow(int row) override;
    void SelectSearchResultRows(const std::vector<int>& rows) override;
    int CurrentSearchResultRow() const override;
    void ScrollToSearchResultRow(int row) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    // The steps of BuildControls, top to bottom.
    QHBoxLayout* BuildQueryRow();
    QGroupBox* BuildFavouriteGroup();
    QGroupBox* BuildDisplayGroup();
    QGroupBox* BuildSizeGroup();
    QGroupBox* BuildAgeGroup();
    QTreeView* BuildResultView();
    QHBoxLayout* BuildFindRow();
    void BuildContextMenu();
    void Connect();
    // The key handlers of the search field and the newsgroup box.
    bool SearchKeyPress(const QString& mode, QWidget* focus, int key);
    void FindInList();
    // Disables the search controls (and the pool page), runs the work, enables them again.
    void Guarded(bool poolPage, const std::function<void()>& work);
    void SetOptionsVisible(bool visible);

    TIndexSearchSession& Session;
    QWidget* PoolPage;
    TIndexSearch* Search = nullptr;
    TSearchResultFile* Files = nullptr;
    QLineEdit* txtIntSuchmaschineSuchbegriff;
    QComboBox* txtIntSuchmaschineNewsgroup;
    QPushButton* cmdSucheStart;
    QPushButton* cmdSucheNewsgroup;
    QPushButton* cmdSucheGoogle;
    QPushButton* cmdSucheFavoritLoeschen;
    QCheckBox* cmdErweiterteEinstellungen;
    QGroupBox* grpIntSuchmaschineFavoritenSuche;
    QRadioButton* rdbPostgreDateienAlle;
    QRadioButton* rdbPostgreDateienFavoriten;
    QRadioButton* rdbPostgreDateienFavorit;
    QGroupBox* grpIntSuchmaschineDateiAnzeige;
    QRadioButton* rdbPostgreDateien;
    QRadioButton* rdbPostgreDateigruppen;
    QGroupBox* grpIntSuchmaschineDateiGroesse;
    QComboBox* txtIntSuchmaschineGroesse;
    QLineEdit* txtIntSuchmaschineGroesseVon;
    QLineEdit* txtIntSuchmaschineGroesseBis;
    QGroupBox* grpIntSuchmaschineDateiAlter;
    QComboBox* txtIntSuchmaschineAlter;
    QTreeView* lstPostgreDatenausgabe;
    TSearchResultModel* Model;
    QWidget* pnlInterneSuchmaschine;
    QLineEdit* txtInterneSuchmaschineSuchen;
    QPushButton* cmdInterneSuchmaschineSuchen;
    QProgressBar* prbPostgreFortschritt;
    QMenu* pmNZB;
    QAction* AuswahlindasDownloadCenterbertragen1;
    QAction* BeschriftunginGooglesuchen1;
    QAction* N5;
    QAction* KompletteNewsgrouplisteanzeigen1;
    QAction* N6;
    QAction* Favoritenspeichern1;
    QAction* N7;
    QAction* Suchergebnisladen1;
    QAction* Suchergebnisspeichern1;
    QLabel* lblSuchbegriff;
    QLabel* lblNewsgroup;
    QLabel* lblGroesseVon;
    QLabel* lblGroesseBis;
    QLabel* lblFinden;
    bool FindMatched = false;
};
