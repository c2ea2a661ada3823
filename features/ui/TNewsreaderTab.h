#pragma once
// The "Newsreader" tab: server box, group tree with its filter and count, the article tab with
// the article tree and text, progress and the post and reply buttons. The work is TNewsreader's;
// the tab is its host.
#include "features/Newsreader.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTreeView;
class TNewsServerGroupProxy;

class TNewsreaderTab : public QWidget, public INewsreaderHost
{
    Q_OBJECT
public:
    explicit TNewsreaderTab(QWidget* parent = nullptr);
    ~TNewsreaderTab() override;
    void RetranslateUi();

    // The server list the box shows and the newsreader reads.
    void SetNewsServers(INewsServerList* servers);
    // The box again from the list (after the settings dialog, OK or "Abbruch").
    void RefillNewsServerBox();

    // Handlers.
    void cboNewsServerAuswahlChange(int index);
    void cmdNewsServerAuswahlFilterClick();
    void lstNewsServerGroupDblClick();
    void lstNewsServerGroupHeaderClick(int column);
    void txtNewsPostClick();
    void cmdNewsreaderNeuesPostClick();
    void cmdNewsreaderPostAntwortenClick();
    // The start-up state: the control set off (the keyboard focus is not kept for it).
    void DisableAllControls();

    // The window closes: a running server call ends at once.
    void AbortNewsreader();

    // What the tab needs of the main window; tests put their own in place.
    std::function<void(const QString&)> WarningBoxHook;
    std::function<void(const QString&)> InformationBoxHook;
    std::function<bool(const QString&)> QuestionHook;
    std::function<void(const std::exception&)> ExceptionHook;
    std::function<QString()> MessageIdHostHook;
    // Opens the compose window (tests answer it themselves); the default shows it modally: the
    // compose window's own wait is the feature, its post runs from the event loop meanwhile.
    std::function<void(class TfrmNewsGroupPost&)> ComposeHook;

    TNewsreader Reader;

    // INewsreaderHost
    void SetNewsreaderControlsEnabled(bool enabled) override;
    void ShowWarningBox(const QString& text) override;
    void ShowInformationBox(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    void ReportException(const std::exception& e) override;
    QString FilterText() const override;
    void ClearFilterText() override;
    QString GroupCaption() const override;
    void SetGroupCaption(const QString& text) override;
    int FocusedGroupRow() const override;
    const TTreeData* FocusedArticle() const override;
    void SetGroupCountText(const QString& text) override;
    void SetProgress(int maximum, int value) override;
    void ClearArticleView() override;
    void ShowArticleText(const QString& text) override;
    bool ShowArticlePicture(const QString& fileName) override;
    QString MessageIdHost() const override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of the constructor, top to bottom.
    QHBoxLayout* BuildServerRow();
    QWidget* BuildGroupList(QSplitter* split);
    QTabWidget* BuildArticleTabs(QSplitter* split);
    QProgressBar* BuildProgress();
    void ConnectControls();
    void OpenCompose(const QString& subject, const QString& text, bool reply);

    TNewsServerGroupProxy* GroupProxy;
    QComboBox* cboNewsServerAuswahl;
    QComboBox* cboNewsServerAuswahlFilter;
    QPushButton* cmdNewsServerAuswahlFilter;
    QLabel* lblNewsReaderGruppen;
    QTreeView* lstNewsServerGroup;
    QTabWidget* pgcNewsPost;
    QTreeView* txtNewsPost;
    QTextBrowser* txtNewsPostText;
    QProgressBar* prbNewsReader;
    QPushButton* cmdNewsreaderNeuesPost;
    QPushButton* cmdNewsreaderPostAntworten;

    INewsServerList* Servers = nullptr;
    QLabel* lblServer;
    QLabel* lblFilter;
    QWidget* tabArticles;
    int SortColumn = 0;
    Qt::SortOrder SortOrder = Qt::DescendingOrder;
    // The current group as the server sent it (one character to one byte).
    QString CurrentGroup;
    // The control that had the keyboard focus when a server operation disabled the controls.
    QPointer<QWidget> FocusBeforeOperation;
    int PictureCount = 0;
    QWidget* WatchedWindow = nullptr;
    // The word after the group count in the language it was last shown in.
    QString GroupsWord;
};

// The picture of a decoded file (PNG, JPEG, BMP through Qt, PCX through our reader); a null
// image for anything else, a file over 128 MiB or a picture that would take more memory.
class QImage;
QImage LoadArticlePicture(const QString& fileName);
