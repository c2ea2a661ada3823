/*
 * Builds the newsreader page and serves as the host interface through which the Reader member
 * drives it. The constructor builds the server row, the group tree behind a sorting proxy, the
 * article tab and the progress bar, in that order. It then wires each control's signal to a
 * handler, and most handlers forward to Reader. Reader calls back through the overridden host
 * methods to enable controls, show messages, set progress, and show article text and pictures. The
 * hooks let tests replace the message boxes and the compose dialog; Reader.Abort runs on quit, on
 * a confirmed window close and in the destructor.
 */
#include "features/ui/TNewsreaderTab.h"

#include "features/ui/ControlList.h"
#include "features/ui/TNewsServerGroupProxy.h"
#include "features/ui/TPcxReader.h"
#include "features/ui/TfrmNewsGroupPost.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// This cap applies to both the file size and the decoded pixel memory of one picture: 128 MiB.
constexpr qint64 MaxPictureBytes = 128LL * 1024 * 1024;

} // namespace

QImage LoadArticlePicture(const QString& fileName)
{
    const QFileInfo info(fileName);
    // Directories, missing files and files over the cap give a null image before anything is read.
    if (!info.isFile() || info.size() > MaxPictureBytes)
        return {};
    // PCX files are recognised by their extension, case-insensitively, and decoded by ReadPcx; all
    // other files go to Qt's image readers.
    if (info.suffix().toUpper() == QLatin1String("PCX")) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return ReadPcx(file.readAll());
    }
    QImageReader reader(fileName);
    // The format is taken from the file's content, so a file with the wrong extension can still
    // decode.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // Example: 8000 x 5000 pixels at 4 bytes each is 160,000,000 bytes, above 134,217,728, so the
    // picture is refused without being decoded. When the size is unknown, this check is skipped.
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() * 4 > MaxPictureBytes)
        return {};
    return reader.read();
}

// Reader gets this tab as its host while the controls do not exist yet; the Build steps below
// create them.
TNewsreaderTab::TNewsreaderTab(QWidget* parent) : QWidget(parent), Reader(*this)
{
    setObjectName(QStringLiteral("TabSheet8"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(BuildServerRow());
    auto* split = new QSplitter(Qt::Horizontal, this);
    QWidget* left = BuildGroupList(split);
    split->addWidget(left);
    split->addWidget(BuildArticleTabs(split));
    split->setStretchFactor(1, 1);
    // The group side starts at 300 pixels and the articles at 860; only the article side grows
    // with the window.
    split->setSizes({300, 860});
    layout->addWidget(split, 1);
    layout->addWidget(BuildProgress());
    ConnectControls();
    // This is set before RetranslateUi, whose first run finds GroupsWord empty and only records
    // the word.
    SetGroupCountText(QStringLiteral("0") + NewsreaderTr(NewsreaderText::Groups));
    RetranslateUi();
}

QHBoxLayout* TNewsreaderTab::BuildServerRow()
{
    auto* top = new QHBoxLayout;
    lblServer = new QLabel(this);
    cboNewsServerAuswahl = new QComboBox(this);
    cboNewsServerAuswahl->setObjectName(QStringLiteral("cboNewsServerAuswahl"));
    cboNewsServerAuswahl->setMinimumWidth(220);
    lblFilter = new QLabel(this);
    cboNewsServerAuswahlFilter = new QComboBox(this);
    cboNewsServerAuswahlFilter->setObjectName(QStringLiteral("cboNewsServerAuswahlFilter"));
    cboNewsServerAuswahlFilter->setEditable(true);
    cboNewsServerAuswahlFilter->setMinimumWidth(180);
    cmdNewsServerAuswahlFilter = new QPushButton(this);
    cmdNewsServerAuswahlFilter->setObjectName(QStringLiteral("cmdNewsServerAuswahlFilter"));
    cmdNewsreaderNeuesPost = new QPushButton(this);
    cmdNewsreaderNeuesPost->setObjectName(QStringLiteral("cmdNewsreaderNeuesPost"));
    cmdNewsreaderPostAntworten = new QPushButton(this);
    cmdNewsreaderPostAntworten->setObjectName(QStringLiteral("cmdNewsreaderPostAntworten"));
    top->addWidget(lblServer);
    top->addWidget(cboNewsServerAuswahl);
    top->addSpacing(12);
    top->addWidget(lblFilter);
    top->addWidget(cboNewsServerAuswahlFilter);
    top->addWidget(cmdNewsServerAuswahlFilter);
    top->addStretch(1);
    top->addWidget(cmdNewsreaderNeuesPost);
    top->addWidget(cmdNewsreaderPostAntworten);
    return top;
}

QWidget* TNewsreaderTab::BuildGroupList(QSplitter* split)
{
    auto* left = new QWidget(split);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    lblNewsReaderGruppen = new QLabel(left);
    lblNewsReaderGruppen->setObjectName(QStringLiteral("lblNewsReaderGruppen"));
    lstNewsServerGroup = new QTreeView(left);
    lstNewsServerGroup->setObjectName(QStringLiteral("lstNewsServerGroup"));
    lstNewsServerGroup->setRootIsDecorated(false);
    lstNewsServerGroup->setUniformRowHeights(true);
    // The proxy sits between the tree and Reader.Groups, so view indexes must be mapped through it
    // to source rows, as FocusedGroupRow does.
    GroupProxy = new TNewsServerGroupProxy(Reader.Groups, this);
    lstNewsServerGroup->setModel(GroupProxy);
    // The view's own sorting stays off. Header clicks go to lstNewsServerGroupHeaderClick, which
    // sorts the proxy itself, so rows keep their server order until the first click.
    lstNewsServerGroup->setSortingEnabled(false);
    lstNewsServerGroup->header()->setSectionsClickable(true);
    lstNewsServerGroup->header()->setSortIndicatorShown(true);
    // The indicator shows column 0 descending even though nothing is sorted yet.
    lstNewsServerGroup->header()->setSortIndicator(SortColumn, SortOrder);
    lstNewsServerGroup->setColumnWidth(0, 190);
    lstNewsServerGroup->setColumnWidth(1, 60);
    leftLayout->addWidget(lblNewsReaderGruppen);
    leftLayout->addWidget(lstNewsServerGroup, 1);
    return left;
}

QTabWidget* TNewsreaderTab::BuildArticleTabs(QSplitter* split)
{
    pgcNewsPost = new QTabWidget(split);
    pgcNewsPost->setObjectName(QStringLiteral("pgcNewsPost"));
    tabArticles = new QWidget(pgcNewsPost);
    auto* articleLayout = new QVBoxLayout(tabArticles);
    articleLayout->setContentsMargins(2, 2, 2, 2);
    auto* right = new QSplitter(Qt::Vertical, tabArticles);
    txtNewsPost = new QTreeView(right);
    txtNewsPost->setObjectName(QStringLiteral("txtNewsPost"));
    txtNewsPost->setAlternatingRowColors(true);
    txtNewsPost->setUniformRowHeights(true);
    // The article tree shows Reader.Articles directly, without a proxy, so its indexes are the
    // model's own.
    txtNewsPost->setModel(&Reader.Articles);
    txtNewsPost->setColumnWidth(0, 380);
    txtNewsPost->setColumnWidth(1, 200);
    txtNewsPost->setColumnWidth(2, 150);
    txtNewsPostText = new QTextBrowser(right);
    txtNewsPostText->setObjectName(QStringLiteral("txtNewsPostText"));
    txtNewsPostText->setReadOnly(true);
    // Clicked links do not navigate, so the shown document is never replaced by a link target.
    txtNewsPostText->setOpenLinks(false);
    right->setSizes({300, 300});
    articleLayout->addWidget(right);
    pgcNewsPost->addTab(tabArticles, QString());
    return pgcNewsPost;
}

QProgressBar* TNewsreaderTab::BuildProgress()
{
    prbNewsReader = new QProgressBar(this);
    prbNewsReader->setObjectName(QStringLiteral("prbNewsReader"));
    prbNewsReader->setMaximumHeight(14);
    prbNewsReader->setTextVisible(false);
    // A range of 0..1 at value 0 shows an empty bar rather than Qt's busy display.
    prbNewsReader->setRange(0, 1);
    prbNewsReader->setValue(0);
    return prbNewsReader;
}

void TNewsreaderTab::ConnectControls()
{
    // activated fires only on a user's choice, so the clear and addItems in RefillNewsServerBox do
    // not call ServerChosen.
    connect(cboNewsServerAuswahl, &QComboBox::activated, this,
            [this](int index) { cboNewsServerAuswahlChange(index); });
    connect(cmdNewsServerAuswahlFilter, &QPushButton::clicked, this,
            [this] { cmdNewsServerAuswahlFilterClick(); });
    connect(lstNewsServerGroup, &QTreeView::doubleClicked, this,
            [this] { lstNewsServerGroupDblClick(); });
    connect(lstNewsServerGroup->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lstNewsServerGroupHeaderClick(column); });
    connect(txtNewsPost, &QTreeView::clicked, this, [this] { txtNewsPostClick(); });
    connect(cmdNewsreaderNeuesPost, &QPushButton::clicked, this,
            [this] { cmdNewsreaderNeuesPostClick(); });
    connect(cmdNewsreaderPostAntworten, &QPushButton::clicked, this,
            [this] { cmdNewsreaderPostAntwortenClick(); });
    // Any server call still running at application quit is aborted.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { AbortNewsreader(); });
}

TNewsreaderTab::~TNewsreaderTab()
{
    Reader.Abort();
}

void TNewsreaderTab::RetranslateUi()
{
    lblServer->setText(tr("Server :"));
    lblFilter->setText(tr("Filter :"));
    cmdNewsServerAuswahlFilter->setText(tr("Filtern"));
    cmdNewsreaderNeuesPost->setText(tr("Neuer Beitrag"));
    cmdNewsreaderNeuesPost->setToolTip(tr("Eine neue Nachricht posten"));
    cmdNewsreaderPostAntworten->setText(tr("Antworten"));
    cmdNewsreaderPostAntworten->setToolTip(tr("Auf eine vorhandene Nachricht antworten"));
    // The group count keeps its number and takes the new language's word.
    const QString groups = NewsreaderTr(NewsreaderText::Groups);
    const QString count = lblNewsReaderGruppen->text();
    // Example: a label of "12 " followed by the old word loses that word and gets the new one
    // appended. A label that does not end in the old word is left unchanged.
    if (!GroupsWord.isEmpty() && count.endsWith(GroupsWord))
        lblNewsReaderGruppen->setText(count.chopped(GroupsWord.size()) + groups);
    GroupsWord = groups;
}

void TNewsreaderTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TNewsreaderTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QWidget* top = window();
    // The top-level window changes when the tab is reparented; the filter moves to the new window
    // so that only one window is ever watched.
    if (top != WatchedWindow && top != nullptr) {
        if (WatchedWindow != nullptr)
            WatchedWindow->removeEventFilter(this);
        WatchedWindow = top;
        top->installEventFilter(this);
    }
}

bool TNewsreaderTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == WatchedWindow && event->type() == QEvent::Close) {
        // The close may still be refused (the close question): abort only once the window
        // is really gone.
        QTimer::singleShot(0, this, [this] {
            // This check runs after the event loop has handled the close: a window that is still
            // visible means the close was refused.
            if (WatchedWindow != nullptr && !WatchedWindow->isVisible())
                AbortNewsreader();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void TNewsreaderTab::AbortNewsreader()
{
    Reader.Abort();
}

void TNewsreaderTab::SetNewsServers(INewsServerList* servers)
{
    Servers = servers;
    // Both the box and Reader read this list; the tab keeps only the pointer.
    Reader.Servers = servers;
    RefillNewsServerBox();
}

void TNewsreaderTab::RefillNewsServerBox()
{
    cboNewsServerAuswahl->clear();
    // A null list leaves the box empty.
    if (Servers != nullptr)
        cboNewsServerAuswahl->addItems(Servers->ServerNames());
}

void TNewsreaderTab::cboNewsServerAuswahlChange(int index)
{
    Reader.ServerChosen(index);
}

void TNewsreaderTab::cmdNewsServerAuswahlFilterClick()
{
    Reader.FilterClicked();
}

void TNewsreaderTab::lstNewsServerGroupDblClick()
{
    Reader.GroupOpened();
}

void TNewsreaderTab::lstNewsServerGroupHeaderClick(int column)
{
    if (column == SortColumn) {
        // A second click on the sort column flips the order, and a new column starts ascending.
        // Example: the first click on column 0 turns the initial descending order into ascending.
        SortOrder = SortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        SortColumn = column;
        SortOrder = Qt::AscendingOrder;
    }
    // sort runs once per click because dynamic sorting is off; the grey column and the header
    // indicator are then updated to match.
    GroupProxy->sort(SortColumn, SortOrder);
    GroupProxy->SetColouredColumn(SortColumn);
    lstNewsServerGroup->header()->setSortIndicator(SortColumn, SortOrder);
}

void TNewsreaderTab::txtNewsPostClick()
{
    Reader.OpenSelectedArticle();
}

void TNewsreaderTab::OpenCompose(const QString& subject, const QString& text, bool reply)
{
    // The post mode is a string: "1" for a reply, "0" for a new article.
    Reader.NewsreaderPostMode = reply ? QStringLiteral("1") : QStringLiteral("0");
    // The dialog lives on the stack for this call. Its send callback stores the subject and passes
    // the body and done on to Reader's reply or new-article post.
    TfrmNewsGroupPost dialog(
        window(), subject, text, reply,
        [this, reply](const QString& s, const QString& body, TfrmNewsGroupPost::TSendDone done) {
            Reader.NewsreaderSubject = s;
            if (reply)
                Reader.PostReply(body, std::move(done));
            else
                Reader.PostNewArticle(body, std::move(done));
        });
    // A test hook receives the dialog in place of the modal exec; either way, the dialog is
    // destroyed when this method returns.
    if (ComposeHook)
        ComposeHook(dialog);
    else
        dialog.exec();
}

void TNewsreaderTab::cmdNewsreaderNeuesPostClick()
{
    // Without a chosen group there is nothing to post to, so only an information box is shown.
    if (GroupCaption().isEmpty()) {
        ShowInformationBox(NewsreaderTr(NewsreaderText::NoGroupChosen));
        return;
    }
    Reader.NewsreaderGroup = GroupCaption();
    // A new article carries no references and starts with an empty subject.
    Reader.NewsreaderReferences.clear();
    Reader.NewsreaderSubject.clear();
    OpenCompose(QString(), QString(), false);
}

void TNewsreaderTab::cmdNewsreaderPostAntwortenClick()
{
    // A reply needs both a focused row in the article tree and a message loaded in Reader.
    if (FocusedArticle() == nullptr || !Reader.NewsreaderMessage) {
        ShowInformationBox(NewsreaderTr(NewsreaderText::NoArticleChosen));
        return;
    }
    Reader.NewsreaderGroup = GroupCaption();
    // The reply subject and the quoted text come from Reader and prefill the dialog.
    Reader.NewsreaderSubject = Reader.ReplySubject();
    OpenCompose(Reader.NewsreaderSubject, Reader.ReplyQuote(), true);
}

void TNewsreaderTab::SetNewsreaderControlsEnabled(bool enabled)
{
    const std::initializer_list<QWidget*> controls{
        cboNewsServerAuswahl,   lstNewsServerGroup,         txtNewsPost,
        txtNewsPostText,        cboNewsServerAuswahlFilter, cmdNewsServerAuswahlFilter,
        cmdNewsreaderNeuesPost, cmdNewsreaderPostAntworten};
    // A disabled control loses the keyboard focus; it gets it back afterwards, so that keys
    // (the article tree's "*", the arrows) go on to where the user clicked.
    if (!enabled) {
        // The pointer is reset first, so a control left over from an earlier operation is not
        // restored.
        FocusBeforeOperation = nullptr;
        for (QWidget* w : controls) {
            // The ancestor test also catches focus inside a control, such as the line edit of the
            // editable filter box.
            if (w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()))
                FocusBeforeOperation = w;
        }
    }
    for (QWidget* w : controls)
        w->setEnabled(enabled);
    if (enabled && FocusBeforeOperation != nullptr) {
        QWidget* focus = QApplication::focusWidget();
        // Focus is taken back only if no widget has it or the focused widget is in this window, so
        // another window the user turned to keeps its focus. FocusBeforeOperation is a QPointer
        // and is null if its control was deleted.
        if (focus == nullptr || focus->window() == window())
            FocusBeforeOperation->setFocus(Qt::OtherFocusReason);
        FocusBeforeOperation = nullptr;
    }
}

void TNewsreaderTab::ShowWarningBox(const QString& text)
{
    // Without a hook, a warning box titled with the application name is shown.
    if (WarningBoxHook)
        WarningBoxHook(text);
    else
        QMessageBox::warning(this, QCoreApplication::applicationName(), text);
}

void TNewsreaderTab::ShowInformationBox(const QString& text)
{
    if (InformationBoxHook)
        InformationBoxHook(text);
    else
        QMessageBox::information(this, QCoreApplication::applicationName(), text);
}

bool TNewsreaderTab::AskYesNo(const QString& text)
{
    if (QuestionHook)
        return QuestionHook(text);
    return QMessageBox::question(this, QCoreApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TNewsreaderTab::ReportException(const std::exception& e)
{
    // With no hook set, the exception is dropped.
    if (ExceptionHook)
        ExceptionHook(e);
}

QString TNewsreaderTab::FilterText() const
{
    return cboNewsServerAuswahlFilter->currentText();
}

void TNewsreaderTab::ClearFilterText()
{
    cboNewsServerAuswahlFilter->setEditText(QString());
}

QString TNewsreaderTab::GroupCaption() const
{
    return CurrentGroup;
}

void TNewsreaderTab::SetGroupCaption(const QString& text)
{
    // GROUP and postings need the name as the server sent it; the tab shows it as text.
    CurrentGroup = text;
    // CurrentGroup keeps the raw name for GroupCaption; only the tab text passes through
    // ServerFieldText.
    pgcNewsPost->setTabText(0, ServerFieldText(text));
}

int TNewsreaderTab::FocusedGroupRow() const
{
    // Returns -1 when the tree has no current row.
    return GroupProxy->SourceRow(lstNewsServerGroup->currentIndex());
}

const TTreeData* TNewsreaderTab::FocusedArticle() const
{
    // The tree shows Articles without a proxy, so its index goes straight to Record.
    return Reader.Articles.Record(txtNewsPost->currentIndex());
}

void TNewsreaderTab::SetGroupCountText(const QString& text)
{
    lblNewsReaderGruppen->setText(text);
}

void TNewsreaderTab::SetProgress(int maximum, int value)
{
    // A maximum of 0 or less becomes 1, so the bar keeps a real range instead of Qt's busy display
    // for 0..0.
    prbNewsReader->setRange(0, std::max(maximum, 1));
    prbNewsReader->setValue(value);
}

void TNewsreaderTab::ClearArticleView()
{
    txtNewsPostText->clear();
}

void TNewsreaderTab::ShowArticleText(const QString& text)
{
    txtNewsPostText->setPlainText(text);
}

bool TNewsreaderTab::ShowArticlePicture(const QString& fileName)
{
    const QImage image = LoadArticlePicture(fileName);
    if (image.isNull())
        return false;
    // Each picture gets its own resource name from the counter, so a later picture does not
    // replace an earlier one in the document.
    const QUrl name(QStringLiteral("mv-picture://%1").arg(++PictureCount));
    txtNewsPostText->document()->addResource(QTextDocument::ImageResource, name, image);
    QTextCursor cursor(txtNewsPostText->document());
    cursor.movePosition(QTextCursor::End);
    // A new block after the existing text places the picture below it.
    cursor.insertBlock();
    cursor.insertImage(name.toString());
    return true;
}

QString TNewsreaderTab::MessageIdHost() const
{
    // Returns an empty string when no hook is set.
    return MessageIdHostHook ? MessageIdHostHook() : QString();
}

void TNewsreaderTab::DisableAllControls()
{
    // This calls SetControlsEnabled rather than SetNewsreaderControlsEnabled, so
    // FocusBeforeOperation is neither recorded nor restored.
    SetControlsEnabled({cboNewsServerAuswahl, lstNewsServerGroup, txtNewsPost, txtNewsPostText,
                        cboNewsServerAuswahlFilter, cmdNewsServerAuswahlFilter,
                        cmdNewsreaderNeuesPost, cmdNewsreaderPostAntworten},
                       false);
}
