// Posting: the article's exact bytes (new and reply), the Message-ID, the refusals of the
// server with their texts, and header values that would break the header.
#include "NewsreaderTestFixture.h"

#include "features/NewsArticleBuilder.h"
#include "features/NewsHeaderText.h"
#include "features/Newsreader.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TfrmNewsGroupPost.h"
#include "tests/support/PumpUntil.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace {

TNewsArticle Sample()
{
    TNewsArticle a;
    // The name and subject hold non-ASCII letters, so the header must use encoded-words.
    a.PostName = QStringLiteral("Leser Ä");
    a.Email = QStringLiteral("leser@example.invalid");
    a.Group = QStringLiteral("de.test");
    a.Subject = QStringLiteral("Grüße");
    // A fixed Message-ID and date make the built bytes repeatable, so they can be compared with a
    // golden value.
    a.MessageId = QStringLiteral("<0001$0002$0003$20261215090307@news.example>");
    a.Date = QDateTime(QDate(2026, 12, 15), QTime(9, 3, 7), QTimeZone("Europe/Berlin"));
    // The text mixes CRLF, a lone CR and a lone LF, and has lines that begin with a dot. In the
    // golden bytes each break becomes CRLF and each leading dot is doubled, so "." turns into ".."
    // and ".punkt" into "..punkt".
    a.Text = QStringLiteral("Zeile 1\r\n.\r.punkt\nZeile 4");
    return a;
}

// Holds the four header fields of the reader so that each breaker below can be undone before the
// next one runs.
struct TPostState {
    QString Subject;
    QString PostName;
    QString Email;
    QString Group;
};

} // namespace

TEST(NewsArticle, GoldenBytesOfANewArticleAndAReply)
{
    TNewsArticle a = Sample();
    // Header text as encoded-words; an ASCII text needs no MIME headers.
    EXPECT_EQ(BuildArticle(a),
              QByteArray("From: Leser =?UTF-8?Q?=C3=84?= <leser@example.invalid>\r\n"
                         "Path: Morvantigrade\r\n"
                         "Newsgroups: de.test\r\n"
                         "Subject: =?UTF-8?Q?Gr=C3=BC=C3=9Fe?=\r\n"
                         "Message-ID: <0001$0002$0003$20261215090307@news.example>\r\n"
                         "Date: Tue, 15 Dec 2026 09:03:07 +0100\r\n"
                         "X-Newsreader:  Morvantigrade\r\n"
                         "X-NoArchive: yes\r\n"
                         "Organization: Kilwo Ltd.\r\n"
                         "\r\n"
                         "Zeile 1\r\n"
                         "..\r\n"
                         "..punkt\r\n"
                         "Zeile 4\r\n"
                         "\r\n"));
    // As a reply with non-ASCII text, the article gains References and the three MIME headers and
    // loses X-NoArchive. The "Re: " prefix stays plain, and only the rest of the subject is
    // encoded.
    a.Reply = true;
    a.PostName = QStringLiteral("Jürgen Müller");
    a.Subject = QStringLiteral("Re: Grüße łódź €");
    // Group and References are the server's bytes, whatever they are.
    a.Group = QString::fromLatin1("de.t\xc3\xbcr");
    // The tab between the two ids must come out unchanged in the References line.
    a.References = QString::fromLatin1("<r1@t>\t<q\xfc@t>");
    // The winter date above gives +0100 and this summer date gives +0200, both from the same named
    // zone.
    a.Date = QDateTime(QDate(2026, 7, 5), QTime(23, 0, 0), QTimeZone("Europe/Berlin"));
    // The leading LF becomes an empty first body line, which is why the golden body begins with
    // two CRLFs.
    a.Text = QStringLiteral("\n> zitiert\nMaß €");
    EXPECT_EQ(
        BuildArticle(a),
        QByteArray("From: =?UTF-8?Q?J=C3=BCrgen_M=C3=BCller?= <leser@example.invalid>\r\n"
                   "Path: Morvantigrade\r\n"
                   "Newsgroups: de.t\xc3\xbcr\r\n"
                   "Subject: Re: =?UTF-8?Q?Gr=C3=BC=C3=9Fe_=C5=82=C3=B3d=C5=BA_=E2=82=AC?=\r\n"
                   "Message-ID: <0001$0002$0003$20261215090307@news.example>\r\n"
                   "Date: Sun, 5 Jul 2026 23:00:00 +0200\r\n"
                   "References: <r1@t>\t<q\xfc@t>\r\n"
                   "X-Newsreader:  Morvantigrade\r\n"
                   "Organization: Kilwo Ltd.\r\n"
                   "MIME-Version: 1.0\r\n"
                   "Content-Type: text/plain; charset=UTF-8\r\n"
                   "Content-Transfer-Encoding: 8bit\r\n"
                   "\r\n"
                   "\r\n"
                   "> zitiert\r\n"
                   "Ma\xc3\x9f \xe2\x82\xac\r\n"
                   "\r\n"));
    // An offset of -(3*3600+1800) = -12600 seconds is written as "-0330", and a one-digit day has
    // no leading zero.
    EXPECT_EQ(
        InternetDate(QDateTime(QDate(2026, 3, 1), QTime(0, 5, 9), QTimeZone(-(3 * 3600 + 1800)))),
        QStringLiteral("Sun, 1 Mar 2026 00:05:09 -0330"));
}

// Whatever the name, subject and text, every line of the article stays within 998 octets, the
// header is ASCII, and a reader gets name, subject and text back from it.
TEST(NewsArticle, EveryLineStaysWithinTheLimitAndReadsBack)
{
    // The subject case puts 500 blanks before its word and 600 after it, and they must survive
    // folding and decoding.
    const QString blanks500(500, QLatin1Char(' '));
    const QString longLine = QStringLiteral("Maß € ").repeated(200); // 1,800 octets
    // The trailing " =  \t" adds an '=' and blanks at the line end, which quoted-printable has to
    // encode.
    const QString asciiLong =
        QString(1200, QLatin1Char('x')) + QStringLiteral(" =  \t"); // blanks end it
    // Encoding says which transfer encoding each body needs. A 998-octet line fits as it is, but a
    // leading dot grows it to 999 after dot-stuffing, which forces quoted-printable. Short
    // non-ASCII text needs only 8bit.
    struct TCase {
        const char* Name;
        QString PostName;
        QString Subject;
        QString Text;
        QByteArray Encoding; // Content-Transfer-Encoding, "" for none
    } cases[] = {
        {"plain", "Hans Meier", "Hallo", "Zeile", ""},
        {"comma in the name", "Meier, Hans", "Frage", "Text", ""},
        {"parentheses in the name", "Hans (Admin)", "Frage", "Text", ""},
        {"blanks around a subject word", "Leser", blanks500 + "Wort" + QString(600, ' '), "Text",
         ""},
        {"a long German line", "Jürgen Müller", "Grüße", longLine + "\n.kurz", "quoted-printable"},
        {"a long ASCII line", "Leser", "Text", "Anfang\n" + asciiLong + "\n.\nEnde",
         "quoted-printable"},
        {"998 octets fit", "Leser", "Text", QString(998, 'y'), ""},
        {"a dot makes 999", "Leser", "Text", "." + QString(998, 'y'), "quoted-printable"},
        {"German text", "Leser", "Text", "Maß €", "8bit"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TNewsArticle a = Sample();
        a.PostName = c.PostName;
        a.Subject = c.Subject;
        a.Text = c.Text;
        const QByteArray article = BuildArticle(a);
        // The first empty line separates header from body, and the ASSERT makes sure a header
        // exists before it is sliced.
        const qsizetype split = article.indexOf("\r\n\r\n");
        ASSERT_GT(split, 0);
        const QByteArray head = article.left(split);
        // Splitting on LF leaves the CR on each line, so the limit checked here is 998 plus one.
        for (const QByteArray& line : article.split('\n'))
            EXPECT_LE(line.size(), 998 + 1); // with its CR
        // The test `ch > 0` rules out NUL and, where char is signed, the high bytes. The second
        // test also rules out the high bytes where char is unsigned.
        for (const char ch : head)
            EXPECT_TRUE(ch > 0 && static_cast<unsigned char>(ch) < 0x80);
        // Read back as a reader reads it: unfolded header, decoded values and body.
        TNntpMessage message;
        // The header lines are handed over with their CR removed and with folded continuation
        // lines as separate entries.
        for (const QByteArray& line : head.split('\n'))
            message.Headers.append(line.endsWith('\r') ? line.chopped(1) : line);
        // The offset 4 skips the CRLF CRLF pair found by `indexOf`.
        QByteArray body = article.mid(split + 4);
        body.chop(2); // the empty line that ends the article
        QByteArrayList bodyLines = body.split('\n');
        // Undo the dot-stuffing, as a receiving client would.
        for (QByteArray& line : bodyLines) {
            if (line.startsWith(".."))
                line.remove(0, 1);
        }
        // The lines keep their CRs, so the rejoined body still has CRLF line ends.
        message.Body = bodyLines.join('\n');
        EXPECT_EQ(
            ArticleHeaderBytes(message, QStringLiteral("Content-Transfer-Encoding")).trimmed(),
            c.Encoding);
        // `mid(1)` drops the first byte of the value, the blank after the colon. The decoded
        // address must give back the exact name, including a comma or parentheses.
        EXPECT_EQ(AddressText(QString::fromLatin1(ArticleHeaderBytes(message, "From").mid(1))),
                  c.PostName + QStringLiteral(" <leser@example.invalid>"));
        EXPECT_EQ(
            DecodeHeaderText(QString::fromLatin1(ArticleHeaderBytes(message, "Subject").mid(1))),
            c.Subject);
        QString text = ArticleBytesToText(ArticleBody(message));
        // Remove the CRLF that the builder appends after the last text line.
        text.chop(2);
        EXPECT_EQ(text, QString(c.Text).replace('\n', QStringLiteral("\r\n")));
    }
}

TEST(NewsArticle, MessageIdsDifferOnlyInTheirDrawnNumbers)
{
    // A fixed seed makes the 3000 draws the same on every run.
    std::mt19937 random(42);
    const QDateTime when(QDate(2026, 12, 15), QTime(9, 3, 7));
    // Only the three four-digit groups may vary. The timestamp digits come from `when`, and the
    // domain comes from the host argument.
    const QRegularExpression form(
        QStringLiteral("^<(\\d{4})\\$(\\d{4})\\$(\\d{4})\\$20261215090307@host\\.example>$"));
    QSet<QString> seen;
    int highest = 0;
    for (int i = 0; i < 3000; ++i) {
        const QString id = GenerateMessageId(when, QStringLiteral("host.example"), random);
        const auto m = form.match(id);
        ASSERT_TRUE(m.hasMatch()) << id.toStdString();
        for (int g = 1; g <= 3; ++g)
            highest = std::max(highest, m.captured(g).toInt());
        seen.insert(id);
    }
    // Across 3000 ids the largest drawn number must not exceed 9998 but must come within 98 of it,
    // which shows the draws span their full range.
    EXPECT_LE(highest, 9998);
    EXPECT_GT(highest, 9900);
    // The set would shrink on any duplicate, so all 3000 ids must differ.
    EXPECT_EQ(seen.size(), 3000);
    // With an empty host the id still closes with "@>".
    EXPECT_TRUE(GenerateMessageId(when, QString(), random).endsWith(QStringLiteral("@>")));
}

// What the user typed is not thrown away by a stray Escape or the window's close: both ask when
// the subject or the text changed; "Verlassen" is the decision itself and asks nothing.
TEST(NewsPostWindow, EscapeAndCloseAskBeforeTypedTextIsLost)
{
    enum TWay { Escape, Close, Leave };
    // Reply pre-fills a subject and a quote, and Type types text into the focused field. Answer is
    // what the stubbed question returns. Asked and Closes are the expected outcomes.
    const struct {
        const char* Name;
        bool Reply;
        bool Type;
        TWay Way;
        bool Answer;
        bool Asked;
        bool Closes;
    } cases[] = {
        {"nothing typed, Escape", false, false, Escape, false, false, true},
        {"reply as quoted, Escape", true, false, Escape, false, false, true},
        {"typed, Escape, no", false, true, Escape, false, true, false},
        {"typed, Escape, yes", false, true, Escape, true, true, true},
        {"typed reply, close, no", true, true, Close, false, true, false},
        {"typed, close, yes", false, true, Close, true, true, true},
        {"typed, Verlassen", false, true, Leave, false, false, true},
    };
    // The global handler is saved here and restored after the loop so later tests see the
    // original.
    const auto saved = QuestionBoxHandler();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QStringList questions;
        // Instead of showing a box, the stub records the question text and returns the case's
        // answer.
        QuestionBoxHandler() = [&](QWidget*, const QString&, const QString& text) {
            questions << text;
            return c.Answer;
        };
        // The send callback reports failure at once; these cases never send.
        TfrmNewsGroupPost dialog(
            nullptr, c.Reply ? QStringLiteral("Re: Frage") : QString(),
            c.Reply ? QStringLiteral("\n> Zitat") : QString(), c.Reply,
            [](const QString&, const QString&, TfrmNewsGroupPost::TSendDone done) { done(false); });
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The keys go to whichever field holds focus, which is why the check below looks in
        // subject and text together.
        if (c.Type)
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hallo Welt"));
        switch (c.Way) {
        case Escape:
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
            break;
        case Close:
            dialog.close();
            break;
        case Leave:
            Control<QToolButton>(dialog, "cmdVerlassen")->click();
            break;
        }
        // Lets the queued Escape and close handling, and any question, run before the checks.
        PumpEvents();
        EXPECT_EQ(questions.size(), c.Asked ? 1 : 0);
        if (c.Asked) {
            EXPECT_TRUE(questions.value(0).contains(QStringLiteral("geht verloren")));
        }
        EXPECT_EQ(dialog.isVisible(), !c.Closes);
        if (!c.Closes) {
            EXPECT_TRUE((Control<QLineEdit>(dialog, "txtSubjekt")->text() +
                         Control<QPlainTextEdit>(dialog, "txtCreateFile")->toPlainText())
                            .contains(QStringLiteral("Hallo Welt")));
        }
    }
    QuestionBoxHandler() = saved;
}

TEST_F(NewsreaderTest, ComposedArticleGoesOutByteForByteAndTheWindowCloses)
{
    // Sets TZ for this test only, and the destructor restores the old value or unsets it. This
    // pins the Date offset to +0100 or +0200, which the regex further down accepts.
    struct TZone {
        QByteArray Old = qgetenv("TZ");
        TZone() { qputenv("TZ", "Europe/Berlin"); }
        ~TZone() { Old.isNull() ? qunsetenv("TZ") : qputenv("TZ", Old); }
    } zone;
    Server.AddGroup("alt.test", 1, 1);
    ChooseServer();
    // No group yet: a text and no window.
    Tab->cmdNewsreaderNeuesPostClick();
    EXPECT_EQ(Informations, QStringList{NewsreaderText::NoGroupChosen});
    Tab->cmdNewsreaderPostAntwortenClick();
    EXPECT_EQ(Informations.last(), NewsreaderText::NoArticleChosen);

    Tab->SetGroupCaption(QStringLiteral("alt.test"));
    bool accepted = false;
    // The hook receives the dialog the tab built. It fills subject and text, sends, and records
    // whether the dialog ended accepted and hidden.
    Tab->ComposeHook = [&](TfrmNewsGroupPost& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nachrichten verfassen "));
        dialog.show();
        Control<QLineEdit>(dialog, "txtSubjekt")->setText(QStringLiteral("Prüfung"));
        Control<QPlainTextEdit>(dialog, "txtCreateFile")
            ->setPlainText(QStringLiteral("Hallo\n.\nEnde"));
        SendPost(dialog);
        accepted = dialog.result() == QDialog::Accepted && !dialog.isVisible();
    };
    Tab->cmdNewsreaderNeuesPostClick();
    EXPECT_TRUE(accepted);
    ASSERT_EQ(Server.PostedArticles().size(), 1u);
    const QByteArray posted = QByteArray::fromStdString(Server.PostedArticles()[0]);
    const QList<QByteArray> lines = posted.split('\n');
    // At least 14 lines are needed for the indexed checks and the tail check below.
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[0], "From: Leser <leser@example.invalid>\r");
    EXPECT_EQ(lines[2], "Newsgroups: alt.test\r");
    EXPECT_EQ(lines[3], "Subject: =?UTF-8?Q?Pr=C3=BCfung?=\r");
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral(
                "^Message-ID: <\\d{4}\\$\\d{4}\\$\\d{4}\\$\\d{14}@news\\.test\\.invalid>\r$"))
            .match(QString::fromLatin1(lines[4]))
            .hasMatch())
        << lines[4].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Date: [A-Z][a-z]{2}, \\d{1,2} [A-Z][a-z]{2} "
                                                  "\\d{4} \\d\\d:\\d\\d:\\d\\d \\+0[12]00\r$"))
                    .match(QString::fromLatin1(lines[5]))
                    .hasMatch())
        << lines[5].toStdString();
    // The tail shows the empty separator line, the doubled dot, and the closing empty line.
    EXPECT_TRUE(posted.endsWith("\r\n\r\nHallo\r\n..\r\nEnde\r\n\r\n"));
    // After a successful post the tab's controls are usable again.
    EXPECT_TRUE(ControlsEnabled());
}

TEST_F(NewsreaderTest, RefusedPostShowsTheServersTextAndKeepsTheWindow)
{
    struct TCase {
        std::string PostReply;
        std::string EndReply;
        QString Status;
    };
    // Each case scripts a refusal at a different step: the reply to the posting command (440) or
    // the reply after the article is sent (441). The status text carries the server's text and its
    // code.
    const std::vector<TCase> cases = {
        {"440 Posting not permitted", "",
         "(Newsreader) Fehler : Posting not permitted NNTP Status: 440"},
        {"", "441 Posting failed", "(Newsreader) Fehler : Posting failed NNTP Status: 441"},
    };
    ChooseServer();
    Tab->SetGroupCaption(QStringLiteral("alt.test"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Status.toStdString());
        TNntpTestServer::TNewsreaderScript script;
        script.PostReply = c.PostReply;
        script.PostEndReply = c.EndReply;
        Server.SetNewsreaderScript(script);
        // Cleared for each case so that exactly one status text is expected.
        Status.StatusTexts.clear();
        bool stillOpen = false;
        Tab->ComposeHook = [&](TfrmNewsGroupPost& dialog) {
            dialog.show();
            auto* text = Control<QPlainTextEdit>(dialog, "txtCreateFile");
            auto* send = Control<QToolButton>(dialog, "cmdPosten");
            text->setPlainText(QStringLiteral("mein Text"));
            SendPost(dialog);
            // After a refusal the window stays open, keeps the typed text and enables its send
            // button again.
            stillOpen = dialog.isVisible() && text->toPlainText() == QStringLiteral("mein Text") &&
                        send->isEnabled();
        };
        Tab->cmdNewsreaderNeuesPostClick();
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(Status.StatusTexts, QStringList{c.Status});
        // A refusal is reported as a status text, not as an exception.
        EXPECT_TRUE(Exceptions.isEmpty());
        EXPECT_TRUE(ControlsEnabled());
    }
}

TEST_F(NewsreaderTest, LineBreakInAHeaderValueSendsNothing)
{
    ChooseServer();
    // Comparing with this count at the end proves that no bad case opened a connection.
    const int connections = Server.ConnectionsAccepted();
    TNewsreader& r = Tab->Reader;
    r.NewsreaderGroup = QStringLiteral("alt.test");
    // Each breaker puts a CR, an LF or a NUL into one header field. The subject case would
    // otherwise inject a Newsgroups line.
    const std::vector<std::function<void()>> breakers = {
        [&r] { r.NewsreaderSubject = QStringLiteral("Hallo\r\nNewsgroups: alt.evil"); },
        [&r] { r.NewsreaderPostName = QStringLiteral("Leser\rX"); },
        [&r] { r.NewsreaderEmail = QStringLiteral("a@b\nc"); },
        [&r] { r.NewsreaderGroup = QStringLiteral("alt.test") + QChar(0); },
    };
    for (const auto& makeBad : breakers) {
        // Restoring the saved fields after each breaker means every case tests just one bad value.
        const TPostState keep{r.NewsreaderSubject, r.NewsreaderPostName, r.NewsreaderEmail,
                              r.NewsreaderGroup};
        makeBad();
        Status.StatusTexts.clear();
        // Starts true so the test fails unless the callback reports false.
        bool sent = true;
        r.PostNewArticle(QStringLiteral("Text"), [&sent](bool s) { sent = s; });
        EXPECT_FALSE(sent);
        EXPECT_EQ(Status.StatusTexts, QStringList{NewsreaderText::HeaderLineBreak});
        r.NewsreaderSubject = keep.Subject;
        r.NewsreaderPostName = keep.PostName;
        r.NewsreaderEmail = keep.Email;
        r.NewsreaderGroup = keep.Group;
    }
    // A reply whose answered article carries a broken References value.
    r.NewsreaderMessage = std::make_unique<TNntpMessage>();
    r.NewsreaderMessage->Headers = {"Message-ID: <q@t>", "References: <a@t>\r<b@t>"};
    bool sent = true;
    r.PostReply(QStringLiteral("Text"), [&sent](bool s) { sent = s; });
    EXPECT_FALSE(sent);
    EXPECT_EQ(Server.ConnectionsAccepted(), connections);
    EXPECT_TRUE(Server.PostedArticles().empty());
}

TEST_F(NewsreaderTest, ReplyQuotesTheShownArticleAndExtendsItsReferences)
{
    Server.AddGroup(
        "alt.test", 1, 2,
        {Overview(1, "Frage", "<q@t>", "<r1@t> <r2@t>"), Overview(2, "Re: x", "<x@t>")});
    Server.AddArticle("<q@t>", "erste Zeile\r\nzweite\r\n",
                      {"Subject: Frage", "References: <r1@t>", "\t<r2@t>", "Message-ID: <q@t>"});
    Server.AddArticle("<x@t>", "x\r\n", {"Subject: Re: x", "Message-ID: <x@t>"});
    ChooseServer();
    OpenGroup(QStringLiteral("alt.test"));
    struct TCase {
        QString Id;
        QString Subject;
        QString Quote;
        QByteArray References;
    };
    // The subject always gets "Re: " added, even to "Re: x". The quote starts with an empty line
    // and prefixes each line with "> ", dropping the final break. An article without References
    // yields just its own Message-ID.
    const std::vector<TCase> cases = {
        {"<q@t>", "Re: Frage", "\n> erste Zeile\n> zweite", "References: <r1@t>\t<r2@t> <q@t>\r"},
        {"<x@t>", "Re: Re: x", "\n> x", "References: <x@t>\r"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Id.toStdString());
        FocusArticle(c.Id);
        Tab->txtNewsPostClick();
        // Waits until the focused article has been loaded, so the reply can quote it.
        WaitForReader();
        Tab->ComposeHook = [&](TfrmNewsGroupPost& dialog) {
            EXPECT_EQ(Control<QLineEdit>(dialog, "txtSubjekt")->text(), c.Subject);
            EXPECT_EQ(Control<QPlainTextEdit>(dialog, "txtCreateFile")->toPlainText(), c.Quote);
            SendPost(dialog);
        };
        const size_t before = Server.PostedArticles().size();
        Tab->cmdNewsreaderPostAntwortenClick();
        ASSERT_EQ(Server.PostedArticles().size(), before + 1);
        const QList<QByteArray> lines =
            QByteArray::fromStdString(Server.PostedArticles().back()).split('\n');
        // Index 5 is Date, so References must follow directly at index 6.
        EXPECT_TRUE(lines[5].startsWith("Date: "));
        EXPECT_EQ(lines[6], c.References);
        // Unlike a new article, a reply carries no X-NoArchive line.
        EXPECT_FALSE(lines.contains("X-NoArchive: yes\r"));
        EXPECT_EQ(Tab->Reader.NewsreaderPostMode, QStringLiteral("1"));
    }
}
