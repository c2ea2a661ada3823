// The newsreader against a real INN 2.7 with reading behind AUTHINFO: LIST, GROUP, OVER and
// ARTICLE as users meet them, and a reply posted through the compose window read back.
#include "NewsreaderTestFixture.h"

#include "features/ui/TfrmNewsGroupPost.h"
#include "tests/support/InnServer.h"

#include <QPlainTextEdit>
#include <QThread>
#include <QToolButton>

TEST_F(NewsreaderTest, RealInnServerListsThreadsShowsAndTakesAReply)
{
    if (!TInnServer::Available())
        GTEST_SKIP() << "innd is not installed";
    TInnServer inn;
    const std::string group = "alt.test.newsreader";
    // INN runs as its own user: its folder goes into the system's temporary folder, not into
    // the private one of this fixture.
    OldTmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", OldTmp);
    const bool started = inn.Start("testuser", "testpass", {group});
    qputenv("TMPDIR", QFile::encodeName(Tmp.path()));
    ASSERT_TRUE(started) << inn.Error();
    std::string reply =
        TInnServer::Article(group, "<antwort@inn.test>", "Re: Anfang", "Eine Antwort.\r\n");
    reply.insert(0, "References: <anfang@inn.test>\r\n");
    ASSERT_TRUE(inn.Post({TInnServer::Article(group, "<anfang@inn.test>", "Anfang",
                                              "Der erste Text.\r\n.punkt am Anfang\r\n"),
                          reply}))
        << inn.Error();
    Ports.Set(119, inn.Port());
    Servers.Rows[0].User = QStringLiteral("testuser");
    Servers.Rows[0].Password = QStringLiteral("testpass");

    ChooseServer();
    ASSERT_TRUE(Exceptions.isEmpty()) << Exceptions.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(Warnings.isEmpty());
    ASSERT_TRUE(GroupColumn(0).contains(QString::fromStdString(group)));

    auto openGroup = [&](int expected) {
        // The overview of a fresh article may lag a moment behind its acceptance.
        for (int attempt = 0; attempt < 20; ++attempt) {
            OpenGroup(QString::fromStdString(group));
            if (Tab->Reader.Articles.Count() >= expected)
                return;
            QThread::msleep(100);
        }
    };
    openGroup(2);
    const TArticleTreeModel& m = Tab->Reader.Articles;
    ASSERT_EQ(m.Count(), 2);
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("Anfang"));
    EXPECT_EQ(m.index(0, 0, m.index(0, 0)).data().toString(), QStringLiteral("Re: Anfang"));

    FocusArticle(QStringLiteral("<anfang@inn.test>"));
    Tab->txtNewsPostClick();
    EXPECT_EQ(Tab->txtNewsPostText->toPlainText(),
              QStringLiteral("Der erste Text.\n.punkt am Anfang\n"));

    Tab->ComposeHook = [](TfrmNewsGroupPost& dialog) {
        dialog.txtCreateFile->setPlainText(dialog.txtCreateFile->toPlainText() +
                                           QStringLiteral("\n.\nDanke!"));
        dialog.cmdPosten->click();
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
    Tab->txtNewsPost->setCurrentIndex(ours);
    Tab->txtNewsPostClick();
    EXPECT_EQ(Tab->txtNewsPostText->toPlainText(),
              QStringLiteral("\n> Der erste Text.\n> .punkt am Anfang\n.\nDanke!\n\n"));
    EXPECT_TRUE(ArticleHeader(*Tab->Reader.NewsreaderMessage, QStringLiteral("References"))
                    .endsWith(QStringLiteral("<anfang@inn.test>")));
    EXPECT_TRUE(ControlsEnabled());
}
