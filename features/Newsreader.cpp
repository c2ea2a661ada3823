/*
 * Drives the newsreader's operations: choosing a server, reading its group list (from LIST or the
 * cache file), threading a group's overview into the article tree, fetching and showing one
 * article, and posting. Each operation starts with Begin, which disables the controls and sets
 * InOperation so that handlers ignore further clicks. It then runs as a chain: Call hands a client
 * step to Worker's thread, and the main thread's reaction, wrapped in Guard, starts the next step.
 * NewsreaderClient is the state the steps share; a step that raises drops it, and End enables the
 * controls again and answers a waiting post.
 */
#include "features/Newsreader.h"

#include "codecs/TUUConverter.h"
#include "codecs/TyDecoder.h"
#include "core/DateTimeFormat.h"
#include "core/LogService.h"
#include "engine/DecodeStep.h"
#include "features/NewsGroupCache.h"
#include "features/QuotedPrintable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <chrono>

namespace {

// Progress while a tree fills: at most this often.
constexpr int FillProgressMs = 20;

// True for an empty body as well; only space, tab, CR and LF count as blanks.
bool OnlyBlanks(const QByteArray& body)
{
    for (const char c : body) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

// Column text from the first letter of a LIST status field: "y" gives "R/W", "n" gives "RO", "m"
// gives "MOD"; an empty or any other status gives an empty text.
QString StatusOf(const QString& status)
{
    if (status.startsWith(QLatin1Char('m')))
        return QStringLiteral("MOD");
    if (status.startsWith(QLatin1Char('n')))
        return QStringLiteral("RO");
    if (status.startsWith(QLatin1Char('y')))
        return QStringLiteral("R/W");
    return {};
}

// True only when file sits directly in folder once links and dots are resolved: "dir/x.png"
// passes, "dir/sub/x.png" does not. A path that does not exist has an empty canonical path and so
// fails.
bool LiesIn(const QString& file, const QString& folder)
{
    const QString f = QFileInfo(file).canonicalFilePath();
    const QString d = QFileInfo(folder).canonicalFilePath();
    return !f.isEmpty() && !d.isEmpty() && QFileInfo(f).absolutePath() == d;
}

} // namespace

QByteArray ArticleHeaderBytes(const TNntpMessage& message, const QString& name)
{
    // The name is matched case-insensitively together with its colon: "Subject" becomes
    // "subject:", so "SUBJECT: x" matches but "Subject-X: y" does not.
    const QByteArray key = name.toLatin1().toLower() + ':';
    QByteArray value;
    bool inside = false;
    for (const QByteArray& line : message.Headers) {
        // Example: lines "Subject: a" and "\tb" give " a\tb"; the blank after the colon stays, and
        // ArticleHeader trims it. A continuation line before any match is skipped.
        if (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            if (inside)
                value += line; // a folded line goes on with its blank
            continue;
        }
        // The first non-continuation line after the match ends the value, so only the first header
        // of that name is taken.
        if (inside)
            break;
        if (line.left(key.size()).toLower() == key) {
            value = line.mid(key.size());
            inside = true;
        }
    }
    return value;
}

QString ArticleHeader(const TNntpMessage& message, const QString& name)
{
    return ArticleBytesToText(ArticleHeaderBytes(message, name)).trimmed();
}

QByteArray ArticleBody(const TNntpMessage& message)
{
    // Any other Content-Transfer-Encoding, or none, leaves the body exactly as the server sent it.
    if (ArticleHeader(message, QStringLiteral("Content-Transfer-Encoding"))
            .compare(QLatin1String("quoted-printable"), Qt::CaseInsensitive) == 0)
        return DecodeQuotedPrintable(message.Body);
    return message.Body;
}

namespace {

// The group rows of LIST lines whose shown name holds the filter; progress(i) now and then,
// cancelled ends the fill early with the rows so far.
std::vector<TServerData> GroupRowsOf(const TReplyLines& lines, const QString& filter,
                                     const std::function<bool()>& cancelled,
                                     const std::function<void(int)>& progress)
{
    std::vector<TServerData> rows;
    // At most one row per line, so the vector does not grow during the fill.
    rows.reserve(static_cast<size_t>(lines.Count()));
    QElapsedTimer pace;
    pace.start();
    int i = 0;
    // Cancellation is checked before each line; the rows made so far are returned.
    for (auto line = lines.begin(); line != lines.end() && !cancelled(); ++line, ++i) {
        // Each byte becomes one character, the form ServerFieldText expects; the stored Group
        // keeps that form.
        const TGroupListLine g = TNntpClient::ParseGroupListLine(QString::fromLatin1(*line));
        // The filter is matched against the name as the tree shows it.
        if (filter.isEmpty() || ServerFieldText(g.Group).contains(filter, Qt::CaseSensitive)) {
            TServerData r;
            r.Group = g.Group;
            // Example: Low 5, High 9 gives "5"; the subtraction runs in 64 bits so large article
            // numbers cannot overflow int. Otherwise the count reads "None".
            r.Count = g.Low < g.High ? QString::number(static_cast<qint64>(g.High) - g.Low + 1)
                                     : QStringLiteral("None");
            r.Status = StatusOf(g.Status);
            rows.push_back(std::move(r));
        }
        // Progress counts the lines read so far and is reported at most every FillProgressMs, not
        // after every line.
        if (pace.elapsed() >= FillProgressMs) {
            progress(i + 1);
            pace.restart();
        }
    }
    return rows;
}

// Threads the overview lines into tree; as GroupRowsOf. What was added stays in tree when the
// fill ends early or raises.
void ThreadOverview(const TReplyLines& lines, TArticleTree& tree,
                    const std::function<bool()>& cancelled,
                    const std::function<void(int)>& progress)
{
    const int total = static_cast<int>(lines.Count());
    tree.Nodes.reserve(static_cast<size_t>(total));
    tree.FirstById.reserve(total);
    QElapsedTimer pace;
    pace.start();
    // The locale's formats once per fill, not once per line.
    const QLocale locale;
    const QString dateFormat = ShortDateFormat();
    const QString timeFormat = LongTimeFormat();
    // An invalid QDate at first, so the first dated line always builds its day text.
    QDate lastDay;
    QString lastDayText;
    int i = 0;
    for (auto line = lines.begin(); line != lines.end() && !cancelled(); ++line, ++i) {
        const TOverviewLine o = TNntpClient::ParseOverviewLine(QString::fromLatin1(*line));
        TTreeData r;
        r.Subject = OverviewText(o.Subject);
        r.From = OverviewAddressText(o.From);
        // A line without a valid date leaves Date empty.
        if (o.Date.isValid()) {
            // Articles of one day share their date text.
            const QDate day = o.Date.date();
            if (day != lastDay) {
                lastDay = day;
                lastDayText = locale.toString(day, dateFormat) + QLatin1Char(' ');
            }
            r.Date = lastDayText + locale.toString(o.Date.time(), timeFormat);
        }
        r.Bytes = QString::number(o.ByteCount);
        r.Number = QString::number(o.ArticleNumber);
        r.MessageId = o.MessageId;
        r.References = o.References;
        tree.AddThreaded(std::move(r));
        if (pace.elapsed() >= FillProgressMs) {
            progress(i + 1);
            pace.restart();
        }
    }
}

} // namespace

// The callback given to Worker aborts the current client, if there is one.
TNewsreader::TNewsreader(INewsreaderHost& host)
    : Host(host), Worker([this] {
          if (NewsreaderClient)
              NewsreaderClient->Abort();
      })
{
    // The seed mixes random_device with the clock's tick count; Random feeds GenerateMessageId.
    std::random_device device;
    Random.seed(device() ^ static_cast<std::mt19937::result_type>(
                               std::chrono::system_clock::now().time_since_epoch().count()));
}

TNewsreader::~TNewsreader()
{
    // The step's thread uses the client: it ends first, and its end is not reported to a
    // host that is going.
    Worker.Stop();
    NewsreaderClient.reset();
}

void TNewsreader::Abort()
{
    // Cancel lets a running operation end without reports: FailOperation and ShowNoConnection
    // check Worker.Cancelled().
    Worker.Cancel();
}

void TNewsreader::Begin()
{
    Worker.Reset();
    // InOperation makes every handler that checks it return at once until End.
    InOperation = true;
    Host.SetNewsreaderControlsEnabled(false);
}

void TNewsreader::End()
{
    // Controls and InOperation are restored before done runs, so done may start a new operation or
    // post.
    Host.SetNewsreaderControlsEnabled(true);
    InOperation = false;
    if (PostDone) {
        // PostDone is moved out and cleared first, so a post started from done can set its own
        // PostDone without it being wiped here; an operation that is not a post finds PostDone
        // empty.
        const TPostDone done = std::move(PostDone);
        PostDone = nullptr;
        done(PostSent);
    }
}

void TNewsreader::Guard(const TNext& reaction)
{
    // A std::exception fails the operation through FailOperation (client dropped, reported unless
    // cancelled); anything else drops the client without a report. Either way End follows.
    try {
        reaction();
    } catch (const std::exception& e) {
        FailOperation(e);
        End();
    } catch (...) {
        NewsreaderClient.reset();
        End();
    }
}

void TNewsreader::Call(std::function<void(TNntpClient&)> step, TStepDone done)
{
    // done runs inside Guard, so an exception it raises, including a rethrown step error, ends the
    // operation.
    auto reaction = [this, done = std::move(done)](std::exception_ptr error) {
        Guard([&] { done(error); });
    };
    TNntpClient* client = NewsreaderClient.get();
    // Without a client the error still comes from the worker, so done runs later from the event
    // loop in both cases, never synchronously here.
    if (client == nullptr) {
        Worker.Start([] { throw ETransportError("Not connected."); }, std::move(reaction));
        return;
    }
    Worker.Start(
        [client, step = std::move(step)] {
            // The step holds the client's session lock for its whole run and uses the client
            // through the raw pointer, so NewsreaderClient must not be reset while the step runs.
            std::lock_guard<std::mutex> session(client->SessionLock());
            step(*client);
        },
        std::move(reaction));
}

void TNewsreader::CallThen(std::function<void(TNntpClient&)> step, TNext next)
{
    // Rethrowing inside Guard turns a step error into FailOperation and End; next runs only on
    // success.
    Call(std::move(step), [next = std::move(next)](std::exception_ptr error) {
        if (error)
            std::rethrow_exception(error);
        next();
    });
}

void TNewsreader::FreeClient(bool notify, TNext next)
{
    // Without a client or without notify, the reset and next happen at once, synchronously;
    // otherwise next waits until the goodbye step has ended on the worker.
    if (!NewsreaderClient || !notify) {
        NewsreaderClient.reset();
        next();
        return;
    }
    Call([](TNntpClient& c) { c.Disconnect(true); },
         [this, next = std::move(next)](std::exception_ptr) {
             // Errors of the goodbye are of no interest; the client goes all the same.
             NewsreaderClient.reset();
             next();
         });
}

void TNewsreader::FailOperation(const std::exception& e)
{
    // A client whose call raised is in an unknown state: freed without a goodbye.
    NewsreaderClient.reset();
    // After Abort the error is expected and stays silent.
    if (!Worker.Cancelled())
        Host.ReportException(e);
}

void TNewsreader::ShowNoConnection()
{
    if (Worker.Cancelled())
        return;
    ShowStatusAndClear(NewsreaderTr(NewsreaderText::NoConnection));
    Host.ShowWarningBox(NewsreaderTr(NewsreaderText::NoConnection));
}

void TNewsreader::ShowGroupCount(int count)
{
    // Example: 1234 shows "1234" followed by the translated Groups text.
    Host.SetGroupCountText(QString::number(count) + NewsreaderTr(NewsreaderText::Groups));
}

void TNewsreader::ConnectNewsreader(std::function<void(bool connected)> next)
{
    // Any old client gets its goodbye and is freed before the new one is built, so at most one
    // client exists.
    FreeClient(true, [this, next = std::move(next)] {
        const TEngineTiming timing = Services->CurrentEngineTiming();
        auto client = std::make_unique<TNntpClient>(Services);
        // Authentication is forced whenever a user name is set; the connection is plain on port
        // 119 without TLS, with the timeouts of the engine timing read at this moment.
        client->ForceAuth = !NewsreaderUser.isEmpty();
        client->Port = 119;
        client->Username = NewsreaderUser;
        client->Password = NewsreaderPassword;
        client->Host = NewsreaderServer;
        client->ConnectTimeout = timing.NewsreaderConnectTimeoutMs;
        client->ReadTimeout = timing.NewsreaderReadTimeoutMs;
        client->SetUseTLS(TUseTLS::utNoTLSSupport);
        NewsreaderClient = std::move(client);
        // Connected is what Connect says: a list of accepted reply codes would refuse servers
        // that answer LIST EXTENSIONS with 215 or 500, which the client itself accepts.
        Call([](TNntpClient& c) { c.Connect(); },
             [this, next](std::exception_ptr error) {
                 // A failed connect leaves no client, so later steps see a null NewsreaderClient.
                 if (error)
                     NewsreaderClient.reset();
                 next(!error);
             });
    });
}

QString TNewsreader::GroupListCacheFile() const
{
    // CacheFolder is optional; unset, an empty folder is passed to GroupListCacheFileOf.
    return GroupListCacheFileOf(CacheFolder ? CacheFolder() : QString(), NewsreaderServer);
}

void TNewsreader::ServerChosen(int index)
{
    // A negative index, a missing server list or a running operation changes nothing, not even the
    // filter text.
    if (index < 0 || Servers == nullptr || InOperation)
        return;
    Host.ClearFilterText();
    Servers->SetSelectedRow(index);
    const TNewsServerEntry entry = Servers->Entry(index);
    // The entry's server, login and posting identity replace the current ones before any
    // connection, so ConnectNewsreader and Post use them.
    NewsreaderServer = entry.Server;
    NewsreaderUser = entry.User;
    NewsreaderPassword = entry.Password;
    NewsreaderEmail = entry.Email;
    NewsreaderPostName = entry.PostName;
    const QString cache = GroupListCacheFile();
    // With a cache file the user chooses: yes loads it synchronously between Begin and End, no
    // fetches LIST from the server. Mode 0 also writes the fresh list back to the cache.
    if (!cache.isEmpty() && QFileInfo(cache).isFile()) {
        if (Host.AskYesNo(NewsreaderTr(NewsreaderText::CacheQuestion))) {
            Begin();
            // Guard turns a load exception into a failed operation, and End then runs from Guard
            // instead of here.
            Guard([this] {
                LoadServerGroups();
                End();
            });
        } else {
            LoadGroupList(0);
        }
    } else {
        LoadGroupList(0);
    }
}

// mode 0 saves the filled list to the cache file; FilterClicked passes 1, so a filtered list never
// replaces the cached one.
void TNewsreader::LoadGroupList(int mode)
{
    if (InOperation)
        return;
    Begin();
    ConnectNewsreader([this, mode](bool connected) {
        if (!connected) {
            ShowNoConnection();
            End();
            return;
        }
        // Shared so the worker's step fills it and the main-thread reaction reads it after the
        // step has ended.
        auto lines = std::make_shared<TReplyLines>();
        CallThen([lines](TNntpClient& c) { c.ListGroups(*lines); },
                 [this, lines, mode] { GroupListFetched(lines, mode); });
    });
}

void TNewsreader::GroupListFetched(const std::shared_ptr<TReplyLines>& lines, int mode)
{
    // The connection is closed before the fill, so no client is held while the rows are built.
    FreeClient(true, [this, lines, mode] {
        StartGroupFill(lines, [this, mode] {
            if (mode == 0)
                SaveGroupTree();
            End();
        });
    });
}

void TNewsreader::StartGroupFill(std::shared_ptr<TReplyLines> lines, TNext next)
{
    // Both models are emptied first, so an old article tree never stays beside a new group list.
    Groups.Clear();
    Articles.Clear();
    const int total = static_cast<int>(lines->Count());
    Host.SetProgress(total, 0);
    // Until the fill ends the count shows every LIST line; afterwards it shows the rows the filter
    // kept.
    ShowGroupCount(total);
    // The filter is read here on the main thread; the worker only gets the copy.
    const QString filter = Host.FilterText();
    auto rows = std::make_shared<std::vector<TServerData>>();
    Worker.Start(
        [this, lines = std::move(lines), filter, rows, total]() mutable {
            *rows = GroupRowsOf(
                *lines, filter, [this] { return Worker.Cancelled(); },
                [this, total](int done) {
                    // Progress goes through Worker.Post to reach the host from the worker thread.
                    Worker.Post([this, total, done] { Host.SetProgress(total, done); });
                });
            // The lines go here, on the worker thread, not on the main thread.
            lines.reset();
        },
        [this, rows, next = std::move(next)](std::exception_ptr error) {
            Guard([&] {
                // On error the rows are dropped unshown, unlike the article fill, and Guard fails
                // the operation.
                if (error)
                    std::rethrow_exception(error);
                Groups.SetRows(std::move(*rows));
                ShowGroupCount(Groups.Count());
                Host.SetProgress(0, 0);
                next();
            });
        });
}

void TNewsreader::SaveGroupTree()
{
    const QString file = GroupListCacheFile();
    if (!file.isEmpty())
        SaveGroupCache(file, Groups.AllRows());
}

void TNewsreader::LoadServerGroups()
{
    Groups.Clear();
    std::vector<TServerData> rows;
    const QString file = GroupListCacheFile();
    if (file.isEmpty() || !LoadGroupCache(file, rows)) {
        // A broken cache file is a text for the user, not an error report.
        ShowStatusAndClear(NewsreaderTr(NewsreaderText::NotLoaded));
    }
    // Groups is set from rows even after a failed load.
    Groups.SetRows(std::move(rows));
    ShowGroupCount(Groups.Count());
}

void TNewsreader::FilterClicked()
{
    if (InOperation)
        return;
    // A refetch with the filter needs a list already shown; mode 1 keeps the cache file as it is.
    if (Groups.Count() > 0)
        LoadGroupList(1);
    else
        Host.ShowInformationBox(NewsreaderTr(NewsreaderText::NoGroupList));
}

void TNewsreader::GroupOpened()
{
    if (InOperation)
        return;
    const int row = Host.FocusedGroupRow();
    // The row must lie within Groups; the caption then carries the group name to LoadArticleList
    // and later fetches.
    if (row < 0 || row >= Groups.Count())
        return;
    Host.SetGroupCaption(Groups.Row(row).Group);
    LoadArticleList();
}

void TNewsreader::LoadArticleList()
{
    if (InOperation)
        return;
    Begin();
    ConnectNewsreader([this](bool connected) {
        if (!connected) {
            ShowNoConnection();
            End();
            return;
        }
        ArticleListConnected();
    });
}

void TNewsreader::ArticleListConnected()
{
    // Without a focused group the new connection is closed and the operation ends without a fetch.
    if (Host.FocusedGroupRow() < 0) {
        FreeClient(true, [this] { End(); });
        return;
    }
    Host.ClearArticleView();
    const QString group = Host.GroupCaption();
    Call([group](TNntpClient& c) { c.EnterGroup(group); },
         [this](std::exception_ptr error) {
             // A refused GROUP is passed over; the overview then fails on its own.
             if (error && Worker.Cancelled())
                 std::rethrow_exception(error);
             // Without a client both bounds are 0 and the range reads "0-0".
             int first = NewsreaderClient ? NewsreaderClient->GroupFirstArticle : 0;
             const int last = NewsreaderClient ? NewsreaderClient->GroupLastArticle : 0;
             // Computed in 64 bits. Example: first 1, last 500000 spans 500000 articles, more than
             // MaxOverviewArticles, so first becomes 300001 and the range is "300001-500000".
             if (static_cast<qint64>(last) - first + 1 > MaxOverviewArticles)
                 first = last - MaxOverviewArticles + 1;
             const QString range =
                 QString::number(first) + QLatin1Char('-') + QString::number(last);
             auto lines = std::make_shared<TReplyLines>();
             CallThen([range, lines](TNntpClient& c) { c.FetchOverview(range, *lines); },
                      [this, lines] {
                          StartArticleFill(lines, [this] { FreeClient(true, [this] { End(); }); });
                      });
         });
}

void TNewsreader::FillArticleTree(const TReplyLines& lines)
{
    Articles.Clear();
    const int total = static_cast<int>(lines.Count());
    Host.SetProgress(total, 0);
    TArticleTree tree;
    // TShow's destructor hands the tree to Articles and clears the progress bar however
    // ThreadOverview leaves, by return or by exception.
    struct TShow {
        TNewsreader& R;
        TArticleTree& T;
        ~TShow()
        {
            R.Articles.SetTree(std::move(T));
            R.Host.SetProgress(0, 0);
        }
    } show{*this, tree};
    // Runs on the calling thread: progress goes to the host directly, and Worker.Cancelled() still
    // stops the fill.
    ThreadOverview(
        lines, tree, [this] { return Worker.Cancelled(); },
        [this, total](int done) { Host.SetProgress(total, done); });
}

void TNewsreader::StartArticleFill(std::shared_ptr<TReplyLines> lines, TNext next)
{
    Articles.Clear();
    const int total = static_cast<int>(lines->Count());
    Host.SetProgress(total, 0);
    // Shared between the worker's fill and the reaction that shows it.
    auto tree = std::make_shared<TArticleTree>();
    Worker.Start(
        [this, lines = std::move(lines), tree, total]() mutable {
            ThreadOverview(
                *lines, *tree, [this] { return Worker.Cancelled(); },
                [this, total](int done) {
                    Worker.Post([this, total, done] { Host.SetProgress(total, done); });
                });
            lines.reset();
        },
        [this, tree, next = std::move(next)](std::exception_ptr error) {
            Guard([&] {
                // What was threaded is shown, also after a failure.
                Articles.SetTree(std::move(*tree));
                Host.SetProgress(0, 0);
                if (error)
                    std::rethrow_exception(error);
                next();
            });
        });
}

void TNewsreader::OpenSelectedArticle()
{
    if (InOperation)
        return;
    Begin();
    Guard([this] {
        // A kept client whose server has hung up since is replaced by a new one.
        if (NewsreaderClient && !NewsreaderClient->PeerStillUp())
            NewsreaderClient.reset();
        // The kept client skips the connect; FetchSelectedArticle does not free it afterwards, so
        // consecutive articles share one connection.
        if (NewsreaderClient) {
            FetchSelectedArticle();
            return;
        }
        ConnectNewsreader([this](bool connected) {
            if (!connected) {
                ShowNoConnection();
                End();
                return;
            }
            FetchSelectedArticle();
        });
    });
}

void TNewsreader::FetchSelectedArticle()
{
    const TTreeData* article = Host.FocusedArticle();
    // No focused article ends the operation with nothing fetched.
    if (article == nullptr) {
        End();
        return;
    }
    // Number is the overview's text; a non-numeric text gives 0.
    const int number = article->Number.toInt();
    const QString group = Host.GroupCaption();
    // The old article is replaced by an empty one before the fetch, so after a failure
    // ReplySubject and ReplyQuote find no previous text.
    NewsreaderMessage = std::make_unique<TNntpMessage>();
    auto message = std::make_shared<TNntpMessage>();
    CallThen(
        [group, number, message](TNntpClient& c) {
            // The group is entered on every fetch, so a kept client and a new one both select the
            // current group first.
            c.EnterGroup(group);
            c.FetchArticleByNumber(number, *message);
        },
        [this, message] {
            *NewsreaderMessage = std::move(*message);
            DisplayArticle();
            End();
        });
}

void TNewsreader::DisplayArticle()
{
    // A private folder per display (0700), removed on every path; decoded files never go to
    // the download cache, where a same-named cache file would be overwritten.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/GRK-XXXXXX"));
    const QByteArray body = NewsreaderMessage ? ArticleBody(*NewsreaderMessage) : QByteArray();
    if (!folder.isValid()) {
        ShowStatusAndClear(NewsreaderTr(NewsreaderText::SaveFailed));
        Host.ClearArticleView();
        return;
    }
    const QString dir = folder.path();
    const QString bodyFile = dir + QStringLiteral("/GRK.tmp");
    // A blank or empty body only clears the view; nothing is written.
    if (OnlyBlanks(body)) {
        Host.ClearArticleView();
        return;
    }
    try {
        // The yEnc decoder reads its input from a file, so the body is written first; detection
        // then runs on the file's bytes.
        AppendBodyToFile(body, bodyFile);
    } catch (const std::exception&) {
        ShowStatusAndClear(NewsreaderTr(NewsreaderText::SaveFailed));
        Host.ClearArticleView();
        return;
    }
    Host.ClearArticleView();
    QByteArray stream;
    {
        QFile in(bodyFile);
        if (in.open(QIODevice::ReadOnly))
            stream = in.readAll();
    }
    const int kind = DetectEncoding(stream);
    if (kind == EncodingNone) {
        Host.ShowArticleText(ArticleBytesToText(body));
        return;
    }
    const QString output = kind == EncodingYEnc ? DecodeYEncArticle(bodyFile, dir)
                                                : DecodeUUOrBase64Article(stream, kind, dir);
    // An empty output, from a failed or nameless decode, shows nothing more.
    ShowDecodedFile(output, dir);
}

QString TNewsreader::DecodeYEncArticle(const QString& bodyFile, const QString& dir)
{
    QString output;
    TyDecoder decoder;
    decoder.SetDecodeToInputFolder(false);
    // The decoder reads only the body file and writes into the private folder, not beside its
    // input.
    decoder.InputFileList() = {QFile::encodeName(bodyFile).toStdString()};
    decoder.SetOutputPath(QFile::encodeName(dir + QLatin1Char('/')).toStdString());
    try {
        // SetActive(true) runs the decode; the output name is read only when it did not throw.
        decoder.SetActive(true);
        output = QFile::decodeName(QByteArray::fromStdString(decoder.OutputFileName()));
    } catch (const std::exception&) {
        ShowStatusAndClear(NewsreaderTr(NewsreaderText::YEncFailed));
    }
    return output;
}

QString TNewsreader::DecodeUUOrBase64Article(const QByteArray& stream, int kind, const QString& dir)
{
    QString output;
    TUUConverter converter;
    converter.Algorithm = kind == EncodingUU ? TAlgorithm::uudecode : TAlgorithm::base64decode;
    converter.Headers = true;
    converter.FileMode = 664;
    converter.UnixCRLF = TUnixCRLF::CRLF;
    try {
        std::string name;
        const std::string data = converter.Decode(stream.toStdString(), name);
        // The name comes from the article: one component inside the private folder.
        const QString clean = OnePathComponent(QFile::decodeName(QByteArray::fromStdString(name)));
        // No usable name means no file and an empty result, without a status text.
        if (!clean.isEmpty()) {
            QFile out(dir + QLatin1Char('/') + clean);
            // A failed open or a short write throws, so the same catch reports it.
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                out.write(data.data(), static_cast<qint64>(data.size())) !=
                    static_cast<qint64>(data.size()))
                throw EUUCode("output file cannot be written");
            output = out.fileName();
        }
    } catch (const std::exception&) {
        ShowStatusAndClear(kind == EncodingUU ? NewsreaderTr(NewsreaderText::UUFailed)
                                              : NewsreaderTr(NewsreaderText::Base64Failed));
        output.clear();
    }
    return output;
}

void TNewsreader::ShowDecodedFile(const QString& output, const QString& dir)
{
    // Only an existing file directly inside the private folder is shown; anything else is passed
    // over silently.
    if (output.isEmpty() || !QFileInfo(output).isFile() || !LiesIn(output, dir))
        return;
    const QString ext = QFileInfo(output).suffix().toUpper();
    static const QStringList pictures{QStringLiteral("PNG"), QStringLiteral("JPG"),
                                      QStringLiteral("JPEG"), QStringLiteral("BMP"),
                                      QStringLiteral("PCX")};
    // The extension is compared upper-case ("x.jpg" and "x.JPG" both count); a non-picture file or
    // a picture the host cannot load gives the NotLoaded status.
    if (!pictures.contains(ext) || !Host.ShowArticlePicture(output)) {
        ShowStatusAndClear(NewsreaderTr(NewsreaderText::NotLoaded));
    }
    QFile::remove(output);
}

QString TNewsreader::GenerateMessageId()
{
    // Random, seeded in the constructor, and the host box text go into the id.
    return ::GenerateMessageId(QDateTime::currentDateTime(), Host.MessageIdHost(), Random);
}

QString TNewsreader::ReplySubject() const
{
    // Decoded subject of the article fetched last; with none the subject is just "Re: ".
    return QStringLiteral("Re: ") +
           (NewsreaderMessage
                ? DecodeHeaderText(ArticleHeader(*NewsreaderMessage, QStringLiteral("Subject")))
                : QString());
}

QString TNewsreader::ReplyQuote() const
{
    // The list starts with an empty entry, so the quote opens with an empty line.
    QStringList quoted{QString()};
    if (NewsreaderMessage) {
        QString text = ArticleBytesToText(ArticleBody(*NewsreaderMessage));
        // One trailing CR LF is chopped so the quote ends without an empty "> " line. Example:
        // "a\r\nb\r\n" gives "\n> a\n> b".
        if (text.endsWith(QStringLiteral("\r\n")))
            text.chop(2);
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            quoted.append(QStringLiteral("> ") + line);
    }
    return quoted.join(QLatin1Char('\n'));
}

void TNewsreader::PostNewArticle(const QString& text, TPostDone done)
{
    Post(false, text, std::move(done));
}

void TNewsreader::PostReply(const QString& text, TPostDone done)
{
    // Ids go back as the server's bytes, one character to one byte.
    auto raw = [this](const char* name) {
        // Raw bytes, trimmed, taken one byte per character with no charset conversion.
        return NewsreaderMessage
                   ? QString::fromLatin1(
                         ArticleHeaderBytes(*NewsreaderMessage, QLatin1String(name)).trimmed())
                   : QString();
    };
    NewsreaderReplyId = raw("Message-ID");
    const QString references = raw("References");
    // Example: References "<a> <b>" and Message-ID "<c>" give "<a> <b> <c>"; with no References
    // the trim leaves "<c>".
    NewsreaderReferences = (references + QLatin1Char(' ') + NewsreaderReplyId).trimmed();
    Post(true, text, std::move(done));
}

void TNewsreader::Post(bool reply, const QString& text, TPostDone done)
{
    // A post during another operation is refused at once: done(false) runs synchronously.
    if (InOperation) {
        done(false);
        return;
    }
    TNewsArticle article;
    article.PostName = NewsreaderPostName;
    article.Email = NewsreaderEmail;
    article.Group = NewsreaderGroup;
    article.Subject = NewsreaderSubject;
    article.MessageId = GenerateMessageId();
    article.Date = QDateTime::currentDateTime();
    article.Reply = reply;
    article.References = NewsreaderReferences;
    article.Text = text;
    // A line break in a header value would let the text make headers of its own.
    if (!HeaderValuesAreSingleLines(article)) {
        ShowStatus(NewsreaderTr(NewsreaderText::HeaderLineBreak));
        done(false);
        return;
    }
    Begin();
    // End calls PostDone with PostSent, which stays false on every path that does not reach the
    // post's reaction.
    PostDone = std::move(done);
    PostSent = false;
    ConnectNewsreader([this, article](bool connected) {
        if (!connected) {
            ShowNoConnection();
            End();
            return;
        }
        const QByteArray bytes = BuildArticle(article);
        Call([bytes](TNntpClient& c) { c.PostArticleStream(bytes); },
             [this](std::exception_ptr error) {
                 // Sent means only that the stream call raised nothing.
                 PostSent = !error;
                 // After an abort the failure is not shown; otherwise the error text and the
                 // client's last reply code go to the status.
                 if (error && !Worker.Cancelled()) {
                     QString what;
                     try {
                         std::rethrow_exception(error);
                     } catch (const std::exception& e) {
                         what = QString::fromUtf8(e.what());
                     } catch (...) {
                     }
                     ShowStatus(QStringLiteral("(Newsreader) Fehler : ") + what +
                                QStringLiteral(" NNTP Status: ") +
                                (NewsreaderClient ? NewsreaderClient->LastReplyCode() : QString()));
                 }
                 // Sent or not, the connection is closed before End answers the compose window.
                 FreeClient(true, [this] { End(); });
             });
    });
}
