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

// Progress and events while a tree fills: at most this often.
constexpr int FillPumpMs = 20;

bool OnlyBlanks(const QByteArray& body)
{
    for (const char c : body) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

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

bool LiesIn(const QString& file, const QString& folder)
{
    const QString f = QFileInfo(file).canonicalFilePath();
    const QString d = QFileInfo(folder).canonicalFilePath();
    return !f.isEmpty() && !d.isEmpty() && QFileInfo(f).absolutePath() == d;
}

} // namespace

QByteArray ArticleHeaderBytes(const TNntpMessage& message, const QString& name)
{
    const QByteArray key = name.toLatin1().toLower() + ':';
    QByteArray value;
    bool inside = false;
    for (const QByteArray& line : message.Headers) {
        if (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            if (inside)
                value += line; // a folded line goes on with its blank
            continue;
        }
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
    if (ArticleHeader(message, QStringLiteral("Content-Transfer-Encoding"))
            .compare(QLatin1String("quoted-printable"), Qt::CaseInsensitive) == 0)
        return DecodeQuotedPrintable(message.Body);
    return message.Body;
}

// Keeps the controls disabled for the operation and brings them back on every path.
class TNewsreader::TOperation
{
public:
    explicit TOperation(TNewsreader& reader) : Reader(reader)
    {
        Reader.Worker.Reset();
        Reader.InOperation = true;
        Reader.Host.SetNewsreaderControlsEnabled(false);
    }
    ~TOperation()
    {
        Reader.Host.SetNewsreaderControlsEnabled(true);
        Reader.InOperation = false;
    }
    TOperation(const TOperation&) = delete;
    TOperation& operator=(const TOperation&) = delete;

private:
    TNewsreader& Reader;
};

TNewsreader::TNewsreader(INewsreaderHost& host)
    : Host(host), Worker([this] {
          if (NewsreaderClient)
              NewsreaderClient->Abort();
      })
{
    std::random_device device;
    Random.seed(device() ^ static_cast<std::mt19937::result_type>(
                               std::chrono::system_clock::now().time_since_epoch().count()));
}

TNewsreader::~TNewsreader()
{
    Abort();
    NewsreaderClient.reset();
}

void TNewsreader::Abort()
{
    Worker.Cancel();
}

void TNewsreader::Call(const std::function<void(TNntpClient&)>& step)
{
    TNntpClient* client = NewsreaderClient.get();
    if (client == nullptr)
        throw ETransportError("Not connected.");
    Worker.Run([client, &step] {
        std::lock_guard<std::mutex> session(client->SessionLock());
        step(*client);
    });
}

void TNewsreader::FreeClient(bool notify)
{
    if (!NewsreaderClient)
        return;
    if (notify) {
        try {
            Call([](TNntpClient& c) { c.Disconnect(true); });
        } catch (...) {
            // Errors of the goodbye are of no interest; the client goes all the same.
        }
    }
    NewsreaderClient.reset();
}

void TNewsreader::FailOperation(const std::exception& e)
{
    // A client whose call raised is in an unknown state: freed without a goodbye.
    NewsreaderClient.reset();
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
    Host.SetGroupCountText(QString::number(count) + NewsreaderTr(NewsreaderText::Groups));
}

bool TNewsreader::ConnectNewsreader()
{
    FreeClient(true);
    const TEngineTiming timing = Services->CurrentEngineTiming();
    auto client = std::make_unique<TNntpClient>(Services);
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
    bool connected = true;
    try {
        Call([](TNntpClient& c) { c.Connect(); });
    } catch (...) {
        NewsreaderClient.reset();
        connected = false;
    }
    Host.ProcessEventsOnce();
    return connected;
}

QString TNewsreader::GroupListCacheFile() const
{
    return GroupListCacheFileOf(CacheFolder ? CacheFolder() : QString(), NewsreaderServer);
}

void TNewsreader::ServerChosen(int index)
{
    if (index < 0 || Servers == nullptr || InOperation)
        return;
    Host.ClearFilterText();
    Servers->SetSelectedRow(index);
    const TNewsServerEntry entry = Servers->Entry(index);
    NewsreaderServer = entry.Server;
    NewsreaderUser = entry.User;
    NewsreaderPassword = entry.Password;
    NewsreaderEmail = entry.Email;
    NewsreaderPostName = entry.PostName;
    Host.ProcessEventsOnce();
    const QString cache = GroupListCacheFile();
    if (!cache.isEmpty() && QFileInfo(cache).isFile()) {
        if (Host.AskYesNo(NewsreaderTr(NewsreaderText::CacheQuestion))) {
            TOperation op(*this);
            LoadServerGroups();
        } else {
            LoadGroupList(0);
        }
    } else {
        LoadGroupList(0);
    }
}

void TNewsreader::LoadGroupList(int mode)
{
    if (InOperation)
        return;
    TOperation op(*this);
    try {
        if (!ConnectNewsreader()) {
            ShowNoConnection();
            return;
        }
        TReplyLines lines;
        Call([&lines](TNntpClient& c) { c.ListGroups(lines); });
        FreeClient(true);
        FillGroupTree(lines);
        if (mode == 0)
            SaveGroupTree();
    } catch (const std::exception& e) {
        FailOperation(e);
    }
}

void TNewsreader::FillGroupTree(const TReplyLines& lines)
{
    Groups.Clear();
    Articles.Clear();
    const int total = static_cast<int>(lines.Count());
    Host.SetProgress(total, 0);
    ShowGroupCount(total);
    const QString filter = Host.FilterText();
    std::vector<TServerData> rows;
    rows.reserve(static_cast<size_t>(total));
    QElapsedTimer pump;
    pump.start();
    int i = 0;
    for (auto line = lines.begin(); line != lines.end() && !Worker.Cancelled(); ++line, ++i) {
        const TGroupListLine g = TNntpClient::ParseGroupListLine(QString::fromLatin1(*line));
        // The filter is matched against the name as the tree shows it.
        if (filter.isEmpty() || ServerFieldText(g.Group).contains(filter, Qt::CaseSensitive)) {
            TServerData r;
            r.Group = g.Group;
            r.Count = g.Low < g.High ? QString::number(static_cast<qint64>(g.High) - g.Low + 1)
                                     : QStringLiteral("None");
            r.Status = StatusOf(g.Status);
            rows.push_back(std::move(r));
        }
        if (pump.elapsed() >= FillPumpMs) {
            Host.SetProgress(total, i + 1);
            Host.ProcessEventsOnce();
            pump.restart();
        }
    }
    Groups.SetRows(std::move(rows));
    ShowGroupCount(Groups.Count());
    Host.SetProgress(0, 0);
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
    Groups.SetRows(std::move(rows));
    ShowGroupCount(Groups.Count());
}

void TNewsreader::FilterClicked()
{
    if (InOperation)
        return;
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
    if (row < 0 || row >= Groups.Count())
        return;
    Host.SetGroupCaption(Groups.Row(row).Group);
    LoadArticleList();
}

void TNewsreader::LoadArticleList()
{
    if (InOperation)
        return;
    TOperation op(*this);
    try {
        if (!ConnectNewsreader()) {
            ShowNoConnection();
            return;
        }
        if (Host.FocusedGroupRow() < 0) {
            FreeClient(true);
            return;
        }
        Host.ClearArticleView();
        const QString group = Host.GroupCaption();
        try {
            Call([&group](TNntpClient& c) { c.EnterGroup(group); });
        } catch (const std::exception&) {
            // A refused GROUP is passed over; the overview then fails on its own.
            if (Worker.Cancelled())
                throw;
        }
        int first = NewsreaderClient ? NewsreaderClient->GroupFirstArticle : 0;
        const int last = NewsreaderClient ? NewsreaderClient->GroupLastArticle : 0;
        if (static_cast<qint64>(last) - first + 1 > MaxOverviewArticles)
            first = last - MaxOverviewArticles + 1;
        const QString range = QString::number(first) + QLatin1Char('-') + QString::number(last);
        TReplyLines lines;
        Call([&](TNntpClient& c) { c.FetchOverview(range, lines); });
        FillArticleTree(lines);
        FreeClient(true);
    } catch (const std::exception& e) {
        FailOperation(e);
    }
}

void TNewsreader::FillArticleTree(const TReplyLines& lines)
{
    Articles.Clear();
    const int total = static_cast<int>(lines.Count());
    Host.SetProgress(total, 0);
    TArticleTree tree;
    tree.Nodes.reserve(static_cast<size_t>(total));
    tree.FirstById.reserve(total);
    QElapsedTimer pump;
    pump.start();
    struct TShow {
        TNewsreader& R;
        TArticleTree& T;
        ~TShow()
        {
            R.Articles.SetTree(std::move(T));
            R.Host.SetProgress(0, 0);
        }
    } show{*this, tree};
    // The locale's formats once per fill, not once per line.
    const QLocale locale;
    const QString dateFormat = ShortDateFormat();
    const QString timeFormat = LongTimeFormat();
    QDate lastDay;
    QString lastDayText;
    int i = 0;
    for (auto line = lines.begin(); line != lines.end() && !Worker.Cancelled(); ++line, ++i) {
        const TOverviewLine o = TNntpClient::ParseOverviewLine(QString::fromLatin1(*line));
        TTreeData r;
        r.Subject = OverviewText(o.Subject);
        r.From = OverviewAddressText(o.From);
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
        if (pump.elapsed() >= FillPumpMs) {
            Host.SetProgress(total, i + 1);
            Host.ProcessEventsOnce();
            pump.restart();
        }
    }
}

void TNewsreader::OpenSelectedArticle()
{
    if (InOperation)
        return;
    TOperation op(*this);
    try {
        // A kept client whose server has hung up since is replaced by a new one.
        if (NewsreaderClient && !NewsreaderClient->PeerStillUp())
            NewsreaderClient.reset();
        if (!NewsreaderClient && !ConnectNewsreader()) {
            ShowNoConnection();
            return;
        }
        const TTreeData* article = Host.FocusedArticle();
        if (article == nullptr)
            return;
        const int number = article->Number.toInt();
        const QString group = Host.GroupCaption();
        NewsreaderMessage = std::make_unique<TNntpMessage>();
        TNntpMessage message;
        Call([&](TNntpClient& c) {
            c.EnterGroup(group);
            c.FetchArticleByNumber(number, message);
        });
        *NewsreaderMessage = std::move(message);
        DisplayArticle();
    } catch (const std::exception& e) {
        FailOperation(e);
    }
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
    if (OnlyBlanks(body)) {
        Host.ClearArticleView();
        return;
    }
    try {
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
    ShowDecodedFile(output, dir);
}

QString TNewsreader::DecodeYEncArticle(const QString& bodyFile, const QString& dir)
{
    QString output;
    TyDecoder decoder;
    decoder.SetDecodeToInputFolder(false);
    decoder.InputFileList() = {QFile::encodeName(bodyFile).toStdString()};
    decoder.SetOutputPath(QFile::encodeName(dir + QLatin1Char('/')).toStdString());
    Host.ProcessEventsOnce();
    try {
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
        if (!clean.isEmpty()) {
            QFile out(dir + QLatin1Char('/') + clean);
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
    if (output.isEmpty() || !QFileInfo(output).isFile() || !LiesIn(output, dir))
        return;
    const QString ext = QFileInfo(output).suffix().toUpper();
    static const QStringList pictures{QStringLiteral("PNG"), QStringLiteral("JPG"),
                                      QStringLiteral("JPEG"), QStringLiteral("BMP"),
                                      QStringLiteral("PCX")};
    if (!pictures.contains(ext) || !Host.ShowArticlePicture(output)) {
        ShowStatusAndClear(NewsreaderTr(NewsreaderText::NotLoaded));
    }
    QFile::remove(output);
}

QString TNewsreader::GenerateMessageId()
{
    return ::GenerateMessageId(QDateTime::currentDateTime(), Host.MessageIdHost(), Random);
}

QString TNewsreader::ReplySubject() const
{
    return QStringLiteral("Re: ") +
           (NewsreaderMessage
                ? DecodeHeaderText(ArticleHeader(*NewsreaderMessage, QStringLiteral("Subject")))
                : QString());
}

QString TNewsreader::ReplyQuote() const
{
    QStringList quoted{QString()};
    if (NewsreaderMessage) {
        QString text = ArticleBytesToText(ArticleBody(*NewsreaderMessage));
        if (text.endsWith(QStringLiteral("\r\n")))
            text.chop(2);
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            quoted.append(QStringLiteral("> ") + line);
    }
    return quoted.join(QLatin1Char('\n'));
}

bool TNewsreader::PostNewArticle(const QString& text)
{
    return Post(false, text);
}

bool TNewsreader::PostReply(const QString& text)
{
    // Ids go back as the server's bytes, one character to one byte.
    auto raw = [this](const char* name) {
        return NewsreaderMessage
                   ? QString::fromLatin1(
                         ArticleHeaderBytes(*NewsreaderMessage, QLatin1String(name)).trimmed())
                   : QString();
    };
    NewsreaderReplyId = raw("Message-ID");
    const QString references = raw("References");
    NewsreaderReferences = (references + QLatin1Char(' ') + NewsreaderReplyId).trimmed();
    return Post(true, text);
}

bool TNewsreader::Post(bool reply, const QString& text)
{
    if (InOperation)
        return false;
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
        return false;
    }
    TOperation op(*this);
    try {
        if (!ConnectNewsreader()) {
            ShowNoConnection();
            return false;
        }
        const QByteArray bytes = BuildArticle(article);
        bool sent = true;
        try {
            Call([&bytes](TNntpClient& c) { c.PostArticleStream(bytes); });
        } catch (const std::exception& e) {
            sent = false;
            if (!Worker.Cancelled())
                ShowStatus(QStringLiteral("(Newsreader) Fehler : ") + QString::fromUtf8(e.what()) +
                           QStringLiteral(" NNTP Status: ") +
                           (NewsreaderClient ? NewsreaderClient->LastReplyCode() : QString()));
        }
        FreeClient(true);
        return sent;
    } catch (const std::exception& e) {
        FailOperation(e);
        return false;
    }
}
