/*
 * Implements the NNTP client. Connect opens the transport, reads the greeting and runs
 * OpenSession, which sends the mode command, reads the extension list, may upgrade through
 * STARTTLS and logs in when ForceAuth is set. Every command goes through SendCommand, which
 * answers a 480 or 450 on a session not yet logged in with one Authenticate and then repeats the
 * command once through Exchange. The last reply (code, number, text) is shared state that each
 * ReadReply overwrites and that ClosingOnFailure restores after its goodbye. Multi-line transfers
 * are wrapped in WorkBegin and WorkEnd; two static parsers split overview and group-list lines.
 */
#include "engine/NntpClient.h"

#include <QTimeZone>

namespace {

QString Latin1(const std::string& bytes)
{
    // Header and list lines keep their bytes one to one.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The whole text must parse as a decimal int; "12abc", an empty text or a number out of range give
// 0, never a partial value.
int LeadingInt(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

// Returns the text before the next separator and removes it and the separator from rest; with no
// separator left it returns the whole remainder and sets exhausted, so every later call gives an
// empty field. With rest "a\tb": "a", then "b", then "".
QString CutField(QString& rest, QChar separator, bool& exhausted)
{
    if (exhausted)
        return {};
    const qsizetype at = rest.indexOf(separator);
    if (at < 0) {
        exhausted = true;
        QString all = rest;
        rest.clear();
        return all;
    }
    QString field = rest.left(at);
    rest.remove(0, at + 1);
    return field;
}

// "H:m:s" or "H:m", each field one or two digits; invalid otherwise. By hand: overviews of
// large groups parse hundreds of thousands of these.
QTime ParseClockTime(const QString& text)
{
    // fields holds hours, minutes and seconds; count is the number of colons seen and digits the
    // digits of the current field, so "9:05" ends with fields 9, 5, 0.
    int fields[3] = {0, 0, 0};
    int count = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(':')) {
            // A colon at the start, two colons in a row or a third colon rejects the text; a third
            // digit in one field fails the digits check and is rejected by the else branch.
            if (digits == 0 || ++count > 2)
                return {};
            digits = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits < 2) {
            fields[count] = fields[count] * 10 + (c.unicode() - '0');
            ++digits;
        } else {
            return {};
        }
    }
    // Rejects a trailing colon such as "12:" and a lone number without a colon such as "12".
    if (digits == 0 || count == 0)
        return {};
    // Values out of range such as "25:00" give an invalid QTime, which the caller treats as an
    // invalid date.
    return QTime(fields[0], fields[1], fields[2]);
}

// RFC 822 date text to local time; a trailing "+hhmm"/"-hhmm" is the zone, anything else 0.
QDateTime ParseRfc822Date(const QString& input)
{
    QString text = input.trimmed();
    if (text.isEmpty())
        return {};
    // Everything up to the first comma, a weekday name, is dropped, so the parts are day, month,
    // year, time and an optional zone.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0)
        text = text.mid(comma + 1).trimmed();
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 4)
        return {};
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    int month = 0;
    // The month is matched on its first three letters, case-insensitively; an unknown name leaves
    // month 0, which makes the QDate invalid.
    for (int i = 0; i < 12; ++i) {
        if (parts[1].left(3).toLower() == QLatin1String(months[i]))
            month = i + 1;
    }
    const int day = LeadingInt(parts[0]);
    int year = LeadingInt(parts[2]);
    // Two-digit years are windowed: 7 becomes 2007 and 98 becomes 1998.
    if (year < 100)
        year += year < 50 ? 2000 : 1900;
    const QTime time = ParseClockTime(parts[3]);
    const QDate date(year, month, day);
    if (!date.isValid() || !time.isValid())
        return {};
    int offsetSeconds = 0;
    // Only a numeric zone counts; a named zone or none leaves offset 0, that is UTC. "-0130" gives
    // hhmm 130, so (1*3600 + 30*60) * -1 = -5400 seconds.
    if (parts.size() > 4) {
        const QString zone = parts[4].left(5);
        if (zone.size() == 5 && (zone[0] == QLatin1Char('+') || zone[0] == QLatin1Char('-'))) {
            bool ok = false;
            const int hhmm = zone.mid(1).toInt(&ok, 10);
            if (ok)
                offsetSeconds =
                    (hhmm / 100 * 3600 + hhmm % 100 * 60) * (zone[0] == QLatin1Char('-') ? -1 : 1);
        }
    }
    // The clock time is read at that UTC offset and then converted to the machine's local time
    // zone.
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds).toLocalTime();
}

} // namespace

// Bounds is declared before Stream, so it is initialized first and reads the services before they
// are moved into Stream; null services give default bounds.
TNntpClient::TNntpClient(TTransportServicesPtr services)
    : Bounds(services ? services->CurrentReplyBounds() : TReplyBounds()),
      Stream(std::move(services))
{
    InitDefaults();
}

TNntpClient::~TNntpClient() = default;

void TNntpClient::InitDefaults()
{
    Mode = TModeType::mtReader;
    Port = 119;
    ForceAuth = false;
}

void TNntpClient::SetUseTLS(TUseTLS mode)
{
    // Only the default ports are swapped: implicit TLS on 443 stays on 443, and 563 returns to 119
    // only when the mode was implicit TLS before.
    if (mode == TUseTLS::utUseImplicitTLS && Port == 119)
        Port = 563;
    else if (mode != TUseTLS::utUseImplicitTLS && TlsMode == TUseTLS::utUseImplicitTLS &&
             Port == 563)
        Port = 119;
    TlsMode = mode;
}

QString TNntpClient::LastReplyTextBlock() const
{
    QString block;
    for (const QString& line : ReplyText)
        block += line + QStringLiteral("\r\n");
    return block;
}

void TNntpClient::ClearLastReply()
{
    ReplyCode.clear();
    ReplyNumber = 0;
    ReplyText.clear();
}

int TNntpClient::ReadReply()
{
    const std::string line = Stream.ReadLine();
    // The reply must begin with three digits. The text after the code and its separator byte
    // becomes the one text line: "211 5 10 14 alt.test" gives code "211" and text "5 10 14
    // alt.test". A malformed line raises ETransportError quoting at most 80 bytes of it.
    if (line.size() < 3 || !isdigit(static_cast<unsigned char>(line[0])) ||
        !isdigit(static_cast<unsigned char>(line[1])) ||
        !isdigit(static_cast<unsigned char>(line[2])))
        throw ETransportError("Invalid reply: " + line.substr(0, 80));
    ReplyCode = Latin1(line.substr(0, 3));
    ReplyNumber = ReplyCode.toInt();
    ReplyText = QStringList{line.size() > 4 ? Latin1(line.substr(4)) : QString()};
    return ReplyNumber;
}

void TNntpClient::CheckReply(const QList<int>& expected) const
{
    // An empty expected list accepts any code; otherwise a code outside the list raises
    // ENntpReplyError carrying the reply text.
    if (!expected.isEmpty() && !expected.contains(ReplyNumber))
        throw ENntpReplyError(ReplyNumber, ReplyText.join(QStringLiteral("\r\n")));
}

QByteArray TNntpClient::WireBytes(const QString& text)
{
    for (const QChar c : text) {
        // One character above U+00FF sends the whole line as UTF-8, not just that character.
        if (c.unicode() > 0xff)
            return text.toUtf8();
    }
    return text.toLatin1();
}

// Like SendCommand but never logs in, so a 480 or 450 here is checked like any other code; the
// AUTHINFO lines and the one repeat after a login use it.
int TNntpClient::Exchange(const QByteArray& command, const QList<int>& expected)
{
    Stream.BeginReply();
    Stream.WriteLine(command.toStdString());
    ReadReply();
    CheckReply(expected);
    return ReplyNumber;
}

int TNntpClient::SendCommand(const QString& command, const QList<int>& expected)
{
    return SendCommand(WireBytes(command), expected);
}

int TNntpClient::SendCommand(const QByteArray& command, const QList<int>& expected)
{
    Stream.BeginReply();
    Stream.WriteLine(command.toStdString());
    ReadReply();
    // A session logs in once: a 480 after a successful login is an answer like any other,
    // never a second AUTHINFO (real servers refuse that with 502).
    if ((ReplyNumber == 480 || ReplyNumber == 450) && !LoggedIn) {
        // The repeat goes through Exchange, so a second 480 to it is returned or raised against
        // expected, never answered with another login.
        Authenticate();
        return Exchange(command, expected);
    }
    CheckReply(expected);
    return ReplyNumber;
}

void TNntpClient::Authenticate()
{
    // Both AUTHINFO lines go straight through the exchange: a 480 or 450 to them is an error,
    // never the start of another authentication. The credentials are what the user typed and
    // go out as UTF-8.
    if (Exchange("AUTHINFO USER " + Username.toUtf8(), {281, 381}) == 381)
        Exchange("AUTHINFO PASS " + Password.toUtf8(), {281});
    LoggedIn = true;
    // The login reply is kept so that OpenSession can report it again when ForceAuth finds the
    // session already logged in.
    LoginReplyCode = ReplyCode;
    LoginReplyNumber = ReplyNumber;
    LoginReplyText = ReplyText;
}

void TNntpClient::Connect()
{
    TTransportOptions options;
    options.Host = Host.toStdString();
    options.Port = Port;
    options.Tls = TlsMode == TUseTLS::utUseImplicitTLS;
    options.ConnectTimeoutMs = ConnectTimeout;
    options.ReadTimeoutMs = ReadTimeout;
    options.CAFile = CAFile.toStdString();
    // Cleared before connecting, so a failing Stream.Connect leaves no TLS or login state of an
    // earlier session.
    TlsActive = false;
    LoggedIn = false;
    Stream.Connect(options);
    // With implicit TLS the stream is encrypted from the first byte, so NegotiateStartTls returns
    // without sending STARTTLS.
    TlsActive = options.Tls;
    // A failed session start closes without QUIT (the session start itself said goodbye).
    ClosingOnFailure(false, [this] {
        GreetingCode = ReadReply();
        OpenSession();
    });
}

void TNntpClient::OpenSession()
{
    ClosingOnFailure(true, [this] {
        // A 502 greeting is raised as ENntpConnectionRefused; ClosingOnFailure then closes with
        // QUIT while the peer is still up. mtIHAVE sends no mode command.
        if (GreetingCode == 502)
            throw ENntpConnectionRefused(502, QString::fromLatin1(ConnectionRefusedText));
        if (Mode == TModeType::mtReader)
            SendCommand(QStringLiteral("MODE READER"));
        else if (Mode == TModeType::mtStream)
            SendCommand(QStringLiteral("MODE STREAM"));
        ReadExtensions();
        // After a successful STARTTLS this runs OpenSession again, so mode, extensions and login
        // are repeated over the encrypted stream; that second pass finds TlsActive set and goes no
        // deeper.
        NegotiateStartTls();
        if (ForceAuth) {
            // Logged in already (a 480 on the way asked for it): the session's outcome is that
            // login, which a second AUTHINFO would only turn into "502 Already authenticated".
            if (LoggedIn) {
                ReplyCode = LoginReplyCode;
                ReplyNumber = LoginReplyNumber;
                ReplyText = LoginReplyText;
            } else {
                Authenticate();
            }
        }
    });
}

void TNntpClient::ClosingOnFailure(bool notify, const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        // The reply that ended the session start (a refused login, a demand for encryption) is
        // what the caller reports; the goodbye's "205" must not take its place.
        const QString code = ReplyCode;
        const int number = ReplyNumber;
        const QStringList text = ReplyText;
        // Disconnect may send QUIT, whose reply would overwrite the saved reply state.
        Disconnect(notify);
        ReplyCode = code;
        ReplyNumber = number;
        ReplyText = text;
        throw;
    }
}

void TNntpClient::NotifyQuit()
{
    try {
        SendCommand(QStringLiteral("QUIT"), {205});
    } catch (...) {
        // The peer may already be gone; the session ends all the same.
    }
}

void TNntpClient::Disconnect(bool notify)
{
    // QUIT only when asked and the peer has not closed its side; NotifyQuit swallows its failures.
    if (notify && Stream.PeerStillUp())
        NotifyQuit();
    Stream.Close();
    TlsActive = false;
    // Reset so that the next session logs in again.
    LoggedIn = false;
}

void TNntpClient::DisconnectOrAbort(bool notify)
{
    // try_to_lock never waits: while another thread holds the session lock, Abort makes that
    // thread's blocked read fail instead of closing the connection under it.
    std::unique_lock<std::mutex> lock(Session, std::try_to_lock);
    if (lock.owns_lock())
        Disconnect(notify);
    else
        Abort();
}

void TNntpClient::ReadExtensions()
{
    Extensions.clear();
    const int code = SendCommand(QStringLiteral("LIST EXTENSIONS"));
    // Any other code leaves the list empty, so OVER and STARTTLS count as unsupported.
    if (code == 202 || code == 215) {
        TReplyLines lines;
        Stream.ReadDotLines(lines, Bounds.Extensions);
        for (const QByteArrayView l : lines)
            Extensions.append(QString::fromLatin1(l).toUpper().trimmed());
    }
    OverSupported = HasExtension(QStringLiteral("OVER"));
}

bool TNntpClient::HasExtension(const QString& name) const
{
    // Entries and the name are both upper-cased and trimmed, so matching ignores case but compares
    // whole entries: an entry "OVER MSGID" does not match "OVER".
    return Extensions.contains(name.toUpper().trimmed());
}

bool TNntpClient::SupportsStartTls() const
{
    return HasExtension(QStringLiteral("STARTTLS"));
}

void TNntpClient::NegotiateStartTls()
{
    // Nothing to do with TLS switched off or already running, through implicit TLS or an earlier
    // STARTTLS.
    if (TlsMode == TUseTLS::utNoTLSSupport || TlsActive)
        return;
    if (!SupportsStartTls()) {
        // Without STARTTLS in the extension list only utUseRequireTLS fails; utUseExplicitTLS goes
        // on unencrypted.
        if (TlsMode == TUseTLS::utUseRequireTLS) {
            Disconnect(false);
            throw ETransportError("TLS is not available on this server.");
        }
        return;
    }
    if (SendCommand(QStringLiteral("STARTTLS")) != 382) {
        Disconnect(false);
        throw ETransportError("STARTTLS was refused.");
    }
    TTransportOptions options;
    options.Host = Host.toStdString();
    options.CAFile = CAFile.toStdString();
    Stream.StartTls(options);
    TlsActive = true;
    OpenSession();
}

void TNntpClient::WorkBegin()
{
    if (OnWorkBegin)
        OnWorkBegin(0);
}

void TNntpClient::WorkEnd(int64_t bytes)
{
    if (OnWorkEnd)
        OnWorkEnd(bytes);
}

void TNntpClient::EnterGroup(const QString& group)
{
    SendCommand(QStringLiteral("Group ") + group, {211});
    // The 211 text is "count first last group": "5 10 14 alt.test" gives first 10 and last 14; a
    // missing field gives 0.
    const QStringList parts = ReplyText.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    GroupFirstArticle = LeadingInt(parts.value(1));
    GroupLastArticle = LeadingInt(parts.value(2));
}

void TNntpClient::SendOverviewCommand(const QString& range)
{
    SendCommand((OverSupported ? QStringLiteral("OVER ") : QStringLiteral("XOVER ")) + range,
                {224});
}

void TNntpClient::FetchOverview(const QString& range, TReplyLines& lines)
{
    TReplyBound bound = Bounds.Overview;
    // An overview has one line per article of the range; "first-" is open and keeps the bound.
    const QStringList ends = range.split(QLatin1Char('-'));
    bool okFirst = false;
    bool okLast = ends.size() == 1;
    const qint64 first = ends.value(0).trimmed().toLongLong(&okFirst);
    const qint64 last = ends.size() == 1 ? first : ends.value(1).trimmed().toLongLong(&okLast);
    // A closed range narrows the line bound to its article count: "100-149" allows at most 50
    // lines, a reversed range 0 lines; "100-" fails the second parse and keeps the configured
    // bound.
    if (okFirst && okLast && ends.size() <= 2)
        bound.Lines = std::min<int64_t>(bound.Lines, std::max<qint64>(last - first + 1, 0));
    SendOverviewCommand(range);
    ReadTextBlock(lines, bound);
}

void TNntpClient::ListGroups(TReplyLines& lines)
{
    SendCommand(QStringLiteral("LIST"), {215});
    ReadTextBlock(lines, Bounds.GroupList);
}

void TNntpClient::ReadTextBlock(TReplyLines& lines, const TReplyBound& bound)
{
    WorkBegin();
    Stream.ReadDotLines(lines, bound);
    // WorkEnd reports 0 bytes here, unlike the body reads, which report the body size.
    WorkEnd(0);
}

bool TNntpClient::FetchArticleByNumber(int32_t number, TNntpMessage& message)
{
    // A 423 returns false and leaves the message untouched; only a 220 clears it and reads the
    // header, then the body.
    if (SendCommand(QStringLiteral("ARTICLE ") + QString::number(number), {220, 423}) != 220)
        return false;
    message.Clear();
    WorkBegin();
    TReplyLines header;
    const bool ended = Stream.ReadHeaderLines(header, Bounds.ArticleHeader);
    message.Headers.reserve(static_cast<qsizetype>(header.Count()));
    for (const QByteArrayView l : header)
        message.Headers.append(l.toByteArray());
    if (ended) {
        WorkEnd(0); // the article ended inside its header
        return true;
    }
    // OnWork goes to the transport, so progress is reported while the body arrives.
    Stream.ReadDotBlock(message.Body, Bounds.ArticleBody, OnWork);
    WorkEnd(message.Body.size());
    return true;
}

bool TNntpClient::FetchHeadById(const QString& messageId, TNntpMessage& message)
{
    if (SendCommand(QStringLiteral("HEAD ") + BracketedMessageId(messageId), {221, 430}) != 221)
        return false;
    message.Clear();
    TReplyLines lines;
    WorkBegin();
    Stream.ReadDotLines(lines, Bounds.ArticleHeader);
    WorkEnd(0);
    message.Headers.reserve(static_cast<qsizetype>(lines.Count()));
    for (const QByteArrayView l : lines)
        message.Headers.append(l.toByteArray());
    return true;
}

bool TNntpClient::FetchBodyById(const QString& messageId, TNntpMessage& message)
{
    if (SendCommand(QStringLiteral("BODY ") + BracketedMessageId(messageId), {222, 430}) != 222)
        return false;
    message.Clear();
    WorkBegin();
    Stream.ReadDotBlock(message.Body, Bounds.ArticleBody, OnWork);
    WorkEnd(message.Body.size());
    return true;
}

void TNntpClient::PostArticleStream(const QByteArray& article)
{
    SendCommand(QStringLiteral("POST"), {340});
    // The article bytes go out through Stream.Write between the 340 and the final ".", so no reply
    // is read for them; only the "." must be answered with 240.
    Stream.Write(article.constData(), static_cast<size_t>(article.size()));
    SendCommand(QStringLiteral("."), {240});
}

QString TNntpClient::BracketedMessageId(const QString& messageId)
{
    // Only missing brackets are added: "abc@x" and "<abc@x" both become "<abc@x>"; an empty id
    // stays empty.
    if (messageId.isEmpty())
        return messageId;
    QString id = messageId;
    if (!id.startsWith(QLatin1Char('<')))
        id.prepend(QLatin1Char('<'));
    if (!id.endsWith(QLatin1Char('>')))
        id.append(QLatin1Char('>'));
    return id;
}

TOverviewLine TNntpClient::ParseOverviewLine(const QString& input)
{
    QString rest = input;
    // Each tab, backspace, tab sequence is collapsed to one tab before the fields are cut.
    rest.replace(QStringLiteral("\t\b\t"), QStringLiteral("\t"));
    const QChar tab(u'\t');
    bool exhausted = false;
    TOverviewLine o;
    o.ArticleNumber = LeadingInt(CutField(rest, tab, exhausted));
    o.Subject = CutField(rest, tab, exhausted);
    o.From = CutField(rest, tab, exhausted);
    o.Date = ParseRfc822Date(CutField(rest, tab, exhausted));
    o.MessageId = CutField(rest, tab, exhausted);
    o.References = CutField(rest, tab, exhausted);
    o.ByteCount = LeadingInt(CutField(rest, tab, exhausted));
    o.LineCount = LeadingInt(CutField(rest, tab, exhausted));
    // Whatever follows the eighth field, tabs included, stays in ExtraData; a short line leaves
    // the later fields empty or 0, and an unparsable date leaves Date invalid.
    o.ExtraData = rest;
    return o;
}

TGroupListLine TNntpClient::ParseGroupListLine(const QString& input)
{
    QString rest = input;
    bool exhausted = false;
    const QChar blank(u' ');
    TGroupListLine g;
    // A LIST line is "group high low status", so the high number comes before the low one; the
    // rest of the line after low becomes Status.
    g.Group = CutField(rest, blank, exhausted);
    g.High = LeadingInt(CutField(rest, blank, exhausted));
    g.Low = LeadingInt(CutField(rest, blank, exhausted));
    g.Status = rest;
    return g;
}
