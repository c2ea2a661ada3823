#pragma once
// The newsreader: a news server chosen from its own list, its groups (LIST, or the cached
// copy), a group's overview threaded by References, one article shown with its yEnc, UU or
// Base64 picture decoded, and postings to the current group. Main thread; an operation is a
// chain of steps: each NNTP call and each tree fill runs on a worker thread
// (TNewsreaderWorker), and the next step is the main thread's reaction to its end.
#include "engine/EngineServices.h"
#include "engine/NntpClient.h"
#include "features/INewsServerList.h"
#include "features/NewsArticleBuilder.h"
#include "features/NewsHeaderText.h"
#include "features/NewsreaderModels.h"
#include "features/NewsreaderWorker.h"

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <random>

// What the newsreader needs of its tab and of the main window.
class INewsreaderHost
{
public:
    virtual ~INewsreaderHost() = default;
    // EnableNewsreaderControls / DisableNewsreaderControls.
    virtual void SetNewsreaderControlsEnabled(bool enabled) = 0;
    virtual void ShowWarningBox(const QString& text) = 0;
    virtual void ShowInformationBox(const QString& text) = 0;
    virtual bool AskYesNo(const QString& text) = 0;
    // The report of an exception no handler caught (ApplicationEvents1Exception).
    virtual void ReportException(const std::exception& e) = 0;
    virtual QString FilterText() const = 0;
    virtual void ClearFilterText() = 0;
    // The caption of the first article tab: the current group.
    virtual QString GroupCaption() const = 0;
    virtual void SetGroupCaption(const QString& text) = 0;
    // The focused group (a row of Groups), -1 for none.
    virtual int FocusedGroupRow() const = 0;
    // The focused article, null for none.
    virtual const TTreeData* FocusedArticle() const = 0;
    virtual void SetGroupCountText(const QString& text) = 0;
    virtual void SetProgress(int maximum, int value) = 0;
    virtual void ClearArticleView() = 0;
    virtual void ShowArticleText(const QString& text) = 0;
    // Adds an empty line and the picture of the file; false when it cannot be loaded.
    virtual bool ShowArticlePicture(const QString& fileName) = 0;
    // The text of the main window's host box (the host part of Message-IDs).
    virtual QString MessageIdHost() const = 0;
};

// Texts of the newsreader, byte for byte; shown through NewsreaderTr().
namespace NewsreaderText {
inline constexpr const char* NoConnection = QT_TRANSLATE_NOOP(
    "Newsreader",
    "(Newsreader) Verbindung zum Server nicht möglich. Werden eventuell alle Leitungen für einen "
    "Download genutzt ?");
inline constexpr const char* CacheQuestion = QT_TRANSLATE_NOOP(
    "Newsreader",
    "Es ist eine Gruppeliste im Cache Verzeichnis vorhanden. Möchten Sie diese Gruppenliste "
    "laden ?");
inline constexpr const char* NoGroupList = QT_TRANSLATE_NOOP(
    "Newsreader",
    "Es ist keine Gruppenliste von einem Server ausgelesen worden. Bitte erst Gruppenliste "
    "laden.");
inline constexpr const char* SaveFailed = QT_TRANSLATE_NOOP(
    "Newsreader",
    "(Newsreader) Datei konnte aufgrund eines Fehlers im Dateinamen (ungültiges Zeichen) nicht "
    "gespeichert werden.");
inline constexpr const char* YEncFailed = QT_TRANSLATE_NOOP(
    "Newsreader",
    "(Newsreader) Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden !");
inline constexpr const char* UUFailed = QT_TRANSLATE_NOOP(
    "Newsreader",
    "(Newsreader) Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden "
    "!");
inline constexpr const char* Base64Failed = QT_TRANSLATE_NOOP(
    "Newsreader",
    "(Newsreader) Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden "
    "!");
inline constexpr const char* NotLoaded =
    QT_TRANSLATE_NOOP("Newsreader", "(Newsreader) Datei konnte nicht geladen werden.");
inline constexpr const char* Groups = QT_TRANSLATE_NOOP("Newsreader", " Gruppen");
inline constexpr const char* NoGroupChosen = QT_TRANSLATE_NOOP(
    "Newsreader", "Sie müssen erst eine Gruppe auswählen in der Sie schreiben möchten.");
inline constexpr const char* NoArticleChosen = QT_TRANSLATE_NOOP(
    "Newsreader", "Sie müssen erst einen Artikel auswählen auf den Sie antworten möchten.");
inline constexpr const char* HeaderLineBreak = QT_TRANSLATE_NOOP(
    "Newsreader", "(Newsreader) Fehler : Ein Kopffeld enthält einen Zeilenumbruch. Die "
                  "Nachricht wurde nicht gesendet.");
} // namespace NewsreaderText

inline QString NewsreaderTr(const char* text)
{
    return QCoreApplication::translate("Newsreader", text);
}

// The overview of a larger group is taken for its newest articles only.
constexpr int MaxOverviewArticles = 200000;

// The header value of a fetched article (folded lines unfolded) as the server sent it, ""
// when it has none.
QByteArray ArticleHeaderBytes(const TNntpMessage& message, const QString& name);
// The same as text (ArticleBytesToText), blanks around it removed; encoded-words stay.
QString ArticleHeader(const TNntpMessage& message, const QString& name);

// The body as its writer meant it: a quoted-printable one decoded, any other as it came.
QByteArray ArticleBody(const TNntpMessage& message);

class TNewsreader
{
public:
    explicit TNewsreader(INewsreaderHost& host);
    ~TNewsreader();
    TNewsreader(const TNewsreader&) = delete;
    TNewsreader& operator=(const TNewsreader&) = delete;

    // Set by the window.
    INewsServerList* Servers = nullptr;
    // The newsreader's cache folder (known only after the start-up has set it).
    std::function<QString()> CacheFolder;
    // The program's engine services (timing, addresses, TLS), set by the window; a reader on
    // its own has services of its own.
    TEngineServicesPtr Services = std::make_shared<TEngineServices>();

    QString NewsreaderServer;
    QString NewsreaderUser;
    QString NewsreaderPassword;
    QString NewsreaderEmail;
    QString NewsreaderPostName;
    std::unique_ptr<TNntpClient> NewsreaderClient;
    // The article fetched last; null before the first.
    std::unique_ptr<TNntpMessage> NewsreaderMessage;

    QString NewsreaderGroup;
    QString NewsreaderSubject;
    QString NewsreaderReferences;
    QString NewsreaderReplyId;
    QString NewsreaderPostMode = QStringLiteral("0");

    TGroupListModel Groups;
    TArticleTreeModel Articles;

    // The handlers start an operation and return; it ends later, from the event loop, with
    // the controls enabled again. While one runs, a further one is ignored.
    void ServerChosen(int index); // cboNewsServerAuswahlChange
    void LoadGroupList(int mode);
    void LoadServerGroups();
    void FilterClicked(); // cmdNewsServerAuswahlFilterClick
    void GroupOpened();   // lstNewsServerGroupDblClick
    void LoadArticleList();
    void OpenSelectedArticle();
    // The article tree at once from overview lines, on the main thread (an operation fills it
    // on the worker thread).
    void FillArticleTree(const TReplyLines& lines);
    void SaveGroupTree();
    void DisplayArticle();
    QString GroupListCacheFile() const;

    // Posting. done says whether the article was sent (false leaves the compose window open);
    // it runs at once when nothing goes to the server, else from the event loop.
    using TPostDone = std::function<void(bool sent)>;
    void PostNewArticle(const QString& text, TPostDone done);
    void PostReply(const QString& text, TPostDone done);
    QString GenerateMessageId();
    // The reply's subject and quoted text of the article fetched last.
    QString ReplySubject() const;
    QString ReplyQuote() const;

    // The window closes: a running call is aborted and nothing more is sent.
    void Abort();
    bool Busy() const { return InOperation; }

private:
    using TStepDone = std::function<void(std::exception_ptr)>;
    using TNext = std::function<void()>;

    // The steps of an operation. Begin disables the controls, End brings them back (and
    // tells a waiting post what became of it); every path of an operation ends in End.
    void Begin();
    void End();
    // Runs a reaction of an operation; what it raises fails the operation.
    void Guard(const TNext& reaction);
    // Runs a client call on the worker thread; done follows from the event loop (guarded).
    void Call(std::function<void(TNntpClient&)> step, TStepDone done);
    // As Call; a failure fails the operation, else next follows.
    void CallThen(std::function<void(TNntpClient&)> step, TNext next);
    void ConnectNewsreader(std::function<void(bool connected)> next);
    void FreeClient(bool notify, TNext next);
    void GroupListFetched(const std::shared_ptr<TReplyLines>& lines, int mode);
    void StartGroupFill(std::shared_ptr<TReplyLines> lines, TNext next);
    void ArticleListConnected();
    void StartArticleFill(std::shared_ptr<TReplyLines> lines, TNext next);
    void FetchSelectedArticle();
    void FailOperation(const std::exception& e);
    void ShowNoConnection();
    void Post(bool reply, const QString& text, TPostDone done);
    void ShowGroupCount(int count);
    // The steps of DisplayArticle: the decoded file in the private folder (empty when none),
    // and showing it when it is a picture.
    QString DecodeYEncArticle(const QString& bodyFile, const QString& dir);
    QString DecodeUUOrBase64Article(const QByteArray& stream, int kind, const QString& dir);
    void ShowDecodedFile(const QString& output, const QString& dir);

    INewsreaderHost& Host;
    bool InOperation = false;
    // The compose window's answer while its post runs.
    TPostDone PostDone;
    bool PostSent = false;
    std::mt19937 Random;
    // Last: its thread ends before anything it uses goes.
    TNewsreaderWorker Worker;
};
