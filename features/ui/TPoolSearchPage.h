#pragma once
// The page "NZB-Pool Suchmaschine" of the search tab: the pool list box and the index input
// panel, the day and n-day listings with the words filter, the pool list with its sort and find,
// transfers into the transfer list, uploads and ratings. It owns the pool state (TNzbPool) and
// is its window; what belongs to the main window (control sets, wait form, NZB import, link list,
// settings) comes through Hooks, which the wiring fills.
#include "features/NzbPool.h"
#include "features/PoolWindowHost.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAbstractItemView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

struct TPoolPageHooks {
    // Page 0 of sPageControl2, "Suchmaschine".
    std::function<void(bool enabled)> WebSearchPage;
    std::function<void(const QString& text)> ShowWaitForm;
    std::function<void()> HideWaitForm;
    std::function<QStringList(const TFileDialogRequest& request)> OpenDialog;
    std::function<void()> SaveSettings;
    std::function<void(const QString& path)> ImportNZBFiles;
    std::function<void(const QString& url)> ShowInLinkList;
    std::function<int(QAbstractItemView* view, const QString& text, int column, int start)>
        FindListViewItem;
};

class TPoolSearchPage : public QWidget, public IPoolWindowHost
{
    Q_OBJECT
public:
    explicit TPoolSearchPage(QWidget* parent = nullptr);
    ~TPoolSearchPage() override;
    void RetranslateUi();

    TPoolPageHooks Hooks;
    TNzbPool Pool{*this};

    // Handlers.
    void cmdPoolSuchenNZBClick();
    void lstPoolServerAuswahlClick();
    void cmdPoolhinzufuegenNZBClick();
    void cmdNZBPoolIndexAbbruchClick();
    void cmdNZBPoolIndexSpeichernClick();
    void cmdNZBPoolAbbruchClick();
    void splNZBSuchmaschineMoved();
    void cmdEinsTagNZBClick();
    void cmdEinsGesamtNZBClick();
    void txtSuchmaschineNZBKeyPress();
    void txtSuchmaschineNZBChange();
    void txtNZBDatumChange();
    void cmdClearNZBClick();
    void cmdZumDownloadNZBClick();
    void txtNZBAusgabeDblClick();
    void AuswahlindasDownloadCenterbertragen1Click();
    void BeschriftunginGooglesuchen1Click();
    void txtNZBAusgabeColumnClick(int column);
    void cmdNZBPoolSucheClick();
    void txtNZBPoolSucheChange();
    void cmdBewertungLesenNZBClick();
    void cmdBewertungSchreibenNZBClick();
    void cmdNZBUploadClick();
    void pmNZBPopupPopup();

    // IPoolWindowHost
    void ShowInformation(const QString& text) override;
    void ShowError(const QString& text) override;
    void ProcessEvents() override;
    void SetPoolListButtonEnabled(bool enabled) override;
    void SetPoolSearchControlsEnabled(bool enabled) override;
    void SetPoolIndexInputsEnabled(bool enabled) override;
    void SetWebSearchPageEnabled(bool enabled) override;
    // The page's share of the start-up state: everything off but the pool's own search.
    void DisableAllControls();
    // The pool administration and rating buttons, hidden in the simple mode.
    void SetModeControlsVisible(bool visible);
    // The day of the one-day listing, as the program starts.
    void SetPoolDate(const QDate& date);
    // "14 Tage" in the day box while it shows nothing.
    void SelectDefaultDays();
    void ShowWaitForm(const QString& text) override;
    void HideWaitForm() override;
    QStringList ExecuteOpenDialog(const TFileDialogRequest& request) override;
    void SaveSettings() override;
    void ImportNZBFiles(const QString& path) override;
    void ShowInLinkList(const QString& url) override;
    void ClearPoolBox() override;
    void AddPoolBoxItem(const QString& name) override;
    void SelectPoolBoxItem(int index) override;
    int PoolBoxIndex() const override;
    void SetRatingText(const QString& text) override;
    void ClearPoolList() override;
    void AddPoolListRows(const std::vector<TPoolListRow>& rows) override;
    int PoolListCount() const override;
    QStringList PoolListRow(int row) const override;
    bool PoolListChecked(int row) const override;
    void SetPoolListChecked(int row, bool checked) override;
    int PoolListSelected() const override;
    void SetPoolAbortEnabled(bool enabled) override;
    void SetPoolProgressRange(qint64 maximum) override;
    void SetPoolProgressPosition(qint64 position) override;
    QDate PoolDate() const override;
    int DaysBoxIndex() const override;
    QString DaysBoxText() const override;
    void SelectDaysBoxEntry(int index) override;
    QString PoolWords() const override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBar(class QVBoxLayout* layout);
    QWidget* BuildLeftSide();
    QWidget* BuildRightSide();
    void BuildSearchRow(QWidget* side, QVBoxLayout* layout);
    void BuildDateRow(QWidget* side, QVBoxLayout* layout);
    void BuildResultList(QWidget* side, QVBoxLayout* layout);
    // The result list's context menu.
    void BuildResultMenu();
    void BuildPoolFindRow(QWidget* side, QVBoxLayout* layout);
    void FindInList();
    // Keys, like clicks, choose the highlighted pool; while a pool operation runs the highlight
    // goes back to the pool it works on.
    void FollowPoolBox(int row);
    void ShowChosenPool();
    QToolButton* cmdPoolSuchenNZB;
    QToolButton* cmdClearNZB;
    QToolButton* cmdZumDownloadNZB;
    QToolButton* cmdNZBUpload;
    QToolButton* cmdPoolhinzufuegenNZB;
    QWidget* ToolButton14;
    QToolButton* cmdBewertungLesenNZB;
    QToolButton* cmdBewertungSchreibenNZB;
    QToolButton* cmdNZBPoolAbbruch;
    QListWidget* lstPoolServerAuswahl;
    QPlainTextEdit* txtBewertungNZB;
    QSplitter* splNZBSuchmaschine;
    QLineEdit* txtSuchmaschineNZB;
    QDateEdit* txtNZBDatum;
    QPushButton* cmdEinsTagNZB;
    QComboBox* cboTageauswahl;
    QPushButton* cmdEinsGesamtNZB;
    QTreeWidget* txtNZBAusgabe;
    QWidget* pnlNZBPoolSuche;
    QLineEdit* txtNZBPoolSuche;
    QPushButton* cmdNZBPoolSuche;
    QProgressBar* prbDownloadNZB;
    QWidget* pnlNZBPoolIndex;
    QLineEdit* txtNZBPoolIndexName;
    QLineEdit* txtNZBPoolIndexHost;
    QLineEdit* txtNZBPoolIndexPort;
    QLineEdit* txtNZBPoolIndexVerz;
    QLineEdit* txtNZBPoolIndexUsername;
    QLineEdit* txtNZBPoolIndexPasswort;
    QLineEdit* txtNZBPoolIndexBeschreibung;
    QPushButton* cmdNZBPoolIndexSpeichern;
    QPushButton* cmdNZBPoolIndexAbbruch;
    QMenu* pmNZBPopup;
    QAction* AuswahlindasDownloadCenterbertragen1;
    QAction* BeschriftunginGooglesuchen1;
    QList<QLabel*> IndexLabels;
    QLabel* lblNZBDatum;
    QLabel* lblTageauswahl;
    QLabel* lblSuchmaschineNZB;
    QLabel* lblNZBPoolSuche;
    QLabel* lblPoolServer;
    QLabel* lblBewertung;
    QDate LastDate;
    // The find button reads "Weiter" after a hit; kept apart from its text, which changes with
    // the language.
    bool FindContinues = false;
};
