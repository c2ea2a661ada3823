// The newsreader against a real INN 2.7 with reading behind AUTHINFO: LIST, GROUP, OVER and
// ARTICLE as users meet them, replies posted through the compose window read back, German
// text in headers and body, and a reply deep in a thread.
#include "NewsreaderTestFixture.h"

#include "features/ui/TfrmNewsGroupPost.h"
#include "tests/support/InnServer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QThread>
#include <QToolButton>

class NewsreaderInnTest : public NewsreaderTest
{
protected:
    // INN with the group and the given articles, the server row pointing at it.
    bool StartInn(const std::vector<std::string>& articles)
    {
        // INN runs as its own user: its folder goes into the system's temporary folder, not
        // into the private one of this fixture.
        OldTmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", OldTmp);
        const bool started = Inn.Start("testuser", "testpass", {Group});
        qputenv("TMPDIR", QFile::encodeName(Tmp.path()));
        if (!started || !Inn.Post(articles))
            return false;
        Ports.Set(119, Inn.Port());
        Servers.Rows[0].User = QStringLiteral("testuser");
        Servers.Rows[0].Password = QStringLiteral("testpass");
        return true;
    }
    // Opens the group until it shows at least that many articles: the overview of a fresh
    // article may lag a moment behind its acceptance.
    void OpenInnGroup(int expected)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            OpenGroup(QString::fromStdString(Group));
            if (Tab->Reader.Articles.Count() >= expected)
                return;
            QThread::msleep(100);
        }
    }
    void ExpectNoFailure() const
    {
        EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(Warnings.isEmpty());
        EXPECT_TRUE(Status.StatusTexts.filter(QStringLiteral("Fehler")).isEmpty())
            << Status.StatusTexts.join(QLatin1Char('|')).toStdString();
    }

    // The test's own group and message-ids: under ctest the server is the run's, shared with
    // every other INN test and with earlier runs of this one.
    std::string Id(const std::string& local) const
    {
        return "<" + local + "." + Inn.Token() + "@inn.test>";
    }

    TInnServer Inn;
    const std::string Group = "alt.test.newsreader.t" + Inn.Token();
};

TEST_F(NewsreaderInnTest, RealInnServerListsThreadsShowsAndTakesAReply)
{
    if (!TInnServer::Available())
        GTEST_SKIP() << "innd is not installed";
    const std::string group = Group;
    std::string reply =
        TInnServer::Article(group, Id("antwort"), "Re: Anfang", "Eine Antwort.\r\n");
    reply.insert(0, "References: " + Id("anfang") + "\r\n");
    ASSERT_TRUE(StartInn({TInnServer::Article(group, Id("anfang"), "Anfang",
                                              "Der erste Text.\r\n.punkt am Anfang\r\n"),
                          reply}))
        << Inn.Error();

    ChooseServer();
    ASSERT_TRUE(Exceptions.isEmpty()) << Exceptions.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(Warnings.isEmpty());
    ASSERT_TRUE(GroupColumn(0).contains(QString::fromStdString(group)));

    auto openGroup = [&](int expected) { OpenInnGroup(expected); };
    openGroup(2);
    const TArticleTreeModel& m = Tab->Reader.Articles;
    ASSERT_EQ(m.Count(), 2);
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("Anfang"));
    EXPECT_EQ(m.index(0, 0, m.index(0, 0)).data().toString(), QStringLiteral("Re: Anfang"));

    FocusArticle(QString::fromStdString(Id("anfang")));
    Tab->txtNewsPostClick();
    WaitForReader();
    EXPECT_EQ(ArticleText()->toPlainText(), QStringLiteral("Der erste Text.\n.punkt am Anfang\n"));

    Tab->ComposeHook = [](TfrmNewsGroupPost& dialog) {
        auto* text = Control<QPlainTextEdit>(dialog, "txtCreateFile");
        text->setPlainText(text->toPlainText() + QStringLiteral("\n.\nDanke!"));
        SendPost(dialog);
    };
    Tab->cmdNewsreaderPostAntwortenClick();
    ASSERT_TRUE(Exceptions.isEmpty()) << Exceptions.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(Status.StatusTexts.filter(QStringLiteral("Fehler")).isEmpty())
        << Status.StatusTexts.join(QLatin1Char('|')).toStdString();

    openGroup(3);
    ASSERT_EQ(m.Count(), 3);
    // Our reply sits under the article it answers.
    const QModelIndex first = m.index(0, 0);
    ASSERT_EQ(m.rowCount(first), 2);
    const QModelIndex ours = m.index(1, 0, first);
    EXPECT_EQ(ours.data().toString(), QStringLiteral("Re: Anfang"));
    ArticleTree()->setCurrentIndex(ours);
    Tab->txtNewsPostClick();
    WaitForReader();
    EXPECT_EQ(ArticleText()->toPlainText(),
              QStringLiteral("\n> Der erste Text.\n> .punkt am Anfang\n.\nDanke!\n\n"));
    EXPECT_TRUE(ArticleHeader(*Tab->Reader.NewsreaderMessage, QStringLiteral("References"))
                    .endsWith(QString::fromStdString(Id("anfang"))));
    EXPECT_TRUE(ControlsEnabled());
}

TEST_F(NewsreaderInnTest, GermanSubjectNameAndTextAreTakenAndReadBack)
{
    if (!TInnServer::Available())
        GTEST_SKIP() << "innd is not installed";
    ASSERT_TRUE(StartInn({})) << Inn.Error();
    Servers.Rows[0].PostName = QStringLiteral("Jürgen Müller");
    ChooseServer();
    OpenInnGroup(0);
    Tab->ComposeHook = [](TfrmNewsGroupPost& dialog) {
        Control<QLineEdit>(dialog, "txtSubjekt")->setText(QStringLiteral("Grüße"));
        Control<QPlainTextEdit>(dialog, "txtCreateFile")->setPlainText(QStringLiteral("Maß €"));
        SendPost(dialog);
    };
    Tab->cmdNewsreaderNeuesPostClick();
    ExpectNoFailure();

    OpenInnGroup(1);
    const TArticleTreeModel& m = Tab->Reader.Articles;
    ASSERT_EQ(m.Count(), 1);
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("Grüße"));
    EXPECT_EQ(m.index(0, 1).data().toString(),
              QStringLiteral("Jürgen Müller <leser@example.invalid>"));
    ArticleTree()->setCurrentIndex(m.index(0, 0));
    Tab->txtNewsPostClick();
    WaitForReader();
    EXPECT_EQ(ArticleText()->toPlainText(), QStringLiteral("Maß €\n\n"));
    // The reply starts from the decoded subject.
    QString replySubject;
    Tab->ComposeHook = [&](TfrmNewsGroupPost& dialog) {
        replySubject = Control<QLineEdit>(dialog, "txtSubjekt")->text();
    };
    Tab->cmdNewsreaderPostAntwortenClick();
    EXPECT_EQ(replySubject, QStringLiteral("Re: Grüße"));
    ExpectNoFailure();
}

// The blanks stand outside the encoded words, so the folded subject has lines of its own
// that start with them.
TEST_F(NewsreaderInnTest, SubjectWithARunOfBlanksIsTakenAndReadBack)
{
    if (!TInnServer::Available())
        GTEST_SKIP() << "innd is not installed";
    ASSERT_TRUE(StartInn({})) << Inn.Error();
    ChooseServer();
    OpenInnGroup(0);
    const QString subject =
        QStringLiteral("Grüße €") + QString(300, QLatin1Char(' ')) + QStringLiteral("Ende");
    Tab->ComposeHook = [&](TfrmNewsGroupPost& dialog) {
        Control<QLineEdit>(dialog, "txtSubjekt")->setText(subject);
        Control<QPlainTextEdit>(dialog, "txtCreateFile")->setPlainText(QStringLiteral("Text"));
        SendPost(dialog);
    };
    Tab->cmdNewsreaderNeuesPostClick();
    ExpectNoFailure();
    OpenInnGroup(1);
    ASSERT_EQ(Tab->Reader.Articles.Count(), 1);
    EXPECT_EQ(Tab->Reader.Articles.index(0, 0).data().toString(), subject);
}

TEST_F(NewsreaderInnTest, ReplyThirtyDeepInAThreadIsTaken)
{
    if (!TInnServer::Available())
        GTEST_SKIP() << "innd is not installed";
    // A thread of 30 articles with ids as long as the program's own (50 bytes), each with the
    // whole chain before it in References, folded as careful posters send it. Where the
    // program puts a time, the ids carry this test's token (as long).
    std::vector<std::string> thread;
    std::vector<std::string> ids;
    for (int i = 0; i < 30; ++i) {
        ids.push_back("<" + std::to_string(1000 + i) + "$0002$0003$" + Inn.Token() +
                      "@inn.test.localhost>");
        std::string article = TInnServer::Article(Group, ids.back(), "Kette", "Glied.\r\n");
        if (i > 0) {
            std::string references = "References: " + ids[0];
            for (int j = 1; j < i; ++j)
                references += "\r\n " + ids[static_cast<size_t>(j)];
            article.insert(0, references + "\r\n");
        }
        thread.push_back(article);
    }
    ASSERT_EQ(ids[0].size(), 50u);
    ASSERT_TRUE(StartInn(thread)) << Inn.Error();
    ChooseServer();
    OpenInnGroup(30);
    const QString parent = QString::fromStdString(ids.back());
    FocusArticle(parent);
    Tab->txtNewsPostClick();
    WaitForReader();
    ASSERT_NE(Tab->Reader.NewsreaderMessage, nullptr);
    Tab->ComposeHook = [](TfrmNewsGroupPost& dialog) {
        Control<QPlainTextEdit>(dialog, "txtCreateFile")
            ->setPlainText(QStringLiteral("Tief unten."));
        SendPost(dialog);
    };
    Tab->cmdNewsreaderPostAntwortenClick();
    ExpectNoFailure();

    OpenInnGroup(31);
    const TArticleTreeModel& m = Tab->Reader.Articles;
    ASSERT_EQ(m.Count(), 31);
    // Our reply hangs under the article it answers and carries its id last.
    const QModelIndex under = m.FindNodeByText(parent);
    ASSERT_EQ(m.rowCount(under), 1);
    ArticleTree()->setCurrentIndex(m.index(0, 0, under));
    Tab->txtNewsPostClick();
    WaitForReader();
    EXPECT_EQ(ArticleText()->toPlainText(), QStringLiteral("Tief unten.\n\n"));
    const QString references =
        ArticleHeader(*Tab->Reader.NewsreaderMessage, QStringLiteral("References"));
    EXPECT_TRUE(references.endsWith(parent)) << references.toStdString();
    EXPECT_TRUE(references.startsWith(QString::fromStdString(ids[0])));
    // Trimmed in the middle to what one line may hold, not only folded.
    EXPECT_LE(QStringLiteral("References: ").size() + references.size(), 998);
}

// Names with the characters RFC 5322 gives a meaning, subjects with blanks around their words
// and text lines longer than a server takes as they are: INN takes each article, and the reader
// shows name, subject and text as they were typed.
TEST_F(NewsreaderInnTest, SpecialNamesBlankSubjectsAndLongLinesAreTakenAndReadBack)
{
    if (!TInnServer::Available())
        GTEST_SKIP() << "innd is not installed";
    ASSERT_TRUE(StartInn({})) << Inn.Error();
    const QString longGerman = QStringLiteral("Maß € ").repeated(200); // 1,800 octets
    const QString longAscii = QString(1500, QLatin1Char('x')) + QStringLiteral(" =  \t");
    struct TCase {
        QString PostName;
        QString Subject;
        QString Text;
    };
    const std::vector<TCase> cases = {
        {"Meier, Hans", "Frage zu Kommas", "Text"},
        {"Hans (Admin)",
         QString(500, QLatin1Char(' ')) + QStringLiteral("Wort") + QString(600, QLatin1Char(' ')),
         "Text"},
        {"Jürgen Müller, Köln", "Grüße", longGerman + QStringLiteral("\n.kurz")},
        {"Dr. \"Hans\" Meier", QStringLiteral("Wort") + QString(950, QLatin1Char(' ')),
         QStringLiteral("Anfang\n") + longAscii + QStringLiteral("\nEnde")},
        {"Leser",
         QStringLiteral("a") + QString(450, QLatin1Char(' ')) + QStringLiteral("b") +
             QString(460, QLatin1Char(' ')),
         "Maß €"},
    };
    ChooseServer();
    OpenInnGroup(0);
    for (size_t k = 0; k < cases.size(); ++k) {
        const TCase& c = cases[k];
        SCOPED_TRACE(c.PostName.toStdString());
        // What choosing a server row with this name and address sets.
        Tab->Reader.NewsreaderPostName = c.PostName;
        Tab->Reader.NewsreaderEmail = QStringLiteral("leser%1@example.invalid").arg(k);
        Tab->ComposeHook = [&](TfrmNewsGroupPost& dialog) {
            Control<QLineEdit>(dialog, "txtSubjekt")->setText(c.Subject);
            Control<QPlainTextEdit>(dialog, "txtCreateFile")->setPlainText(c.Text);
            SendPost(dialog);
        };
        Tab->cmdNewsreaderNeuesPostClick();
        ExpectNoFailure();
    }
    OpenInnGroup(static_cast<int>(cases.size()));
    const TArticleTreeModel& m = Tab->Reader.Articles;
    ASSERT_EQ(m.Count(), static_cast<int>(cases.size()));
    for (size_t k = 0; k < cases.size(); ++k) {
        const TCase& c = cases[k];
        SCOPED_TRACE(c.PostName.toStdString());
        const QString from = c.PostName + QStringLiteral(" <leser%1@example.invalid>").arg(k);
        int row = -1;
        for (int r = 0; r < m.rowCount(); ++r) {
            if (m.index(r, 1).data().toString().endsWith(from.mid(c.PostName.size())))
                row = r;
        }
        ASSERT_GE(row, 0);
        EXPECT_EQ(m.index(row, 1).data().toString(), from);
        EXPECT_EQ(m.index(row, 0).data().toString(), c.Subject);
        ArticleTree()->setCurrentIndex(m.index(row, 0));
        Tab->txtNewsPostClick();
        WaitForReader();
        EXPECT_EQ(ArticleText()->toPlainText(), c.Text + QStringLiteral("\n\n"));
    }
    ExpectNoFailure();
}
