// The newsreader's screenshots of scripts/screenshots: the tab with a threaded group and a
// decoded picture, and the compose window of a reply. Run only when MV_SCREENSHOT_DIR is set.
#include "engine/EngineServices.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TfrmNewsGroupPost.h"
#include "shell/ControlStates.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Controls.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/YEncTestEncoder.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// A server list with one fixed server: Entry gives the same entry for any index, and Store and
// Remove change nothing, so the server combo box has exactly one choice.
class TShotServers : public INewsServerList
{
public:
    QStringList ServerNames() const override { return {QStringLiteral("news.example.invalid")}; }
    TNewsServerEntry Entry(int) const override
    {
        return {QStringLiteral("news.example.invalid"), QString(), QString(),
                QStringLiteral("lena@example.invalid"), QStringLiteral("Lena Leser")};
    }
    int Store(const TNewsServerEntry&) override { return 0; }
    void Remove(const QString&) override {}
};

// Pumps events in 10 ms steps for about ms milliseconds so layout and painting finish before a
// grab; a value below 10 pumps nothing.
void Settle(int ms = 300)
{
    for (int i = 0; i < ms / 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// Paints a 420 by 260 landscape and returns it as JPEG bytes at quality 90; these bytes are the
// picture that the reader later decodes from the yEnc post.
QByteArray Landscape()
{
    QImage image(420, 260, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(200, 225, 245));
    p.fillRect(0, 0, 420, 170, sky);
    p.setBrush(QColor(250, 220, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(330, 60), 28, 28);
    p.setBrush(QColor(90, 110, 90));
    p.drawPolygon(QPolygon({QPoint(0, 190), QPoint(120, 80), QPoint(240, 190)}));
    p.setBrush(QColor(120, 140, 110));
    p.drawPolygon(QPolygon({QPoint(150, 190), QPoint(290, 95), QPoint(420, 190)}));
    p.fillRect(0, 170, 420, 90, QColor(80, 150, 70));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// Builds one tab-separated overview line: number, subject, from, date, message-id, references,
// byte count and a line count of 20. The time follows n: for n = 3 the hour is "1" + "3" = 13 and
// the minute "0" + "3", giving 13:03:00. Hours stay within 10 to 19 and minutes within 00 to 05.
std::string Over(int n, const std::string& subject, const std::string& from, const std::string& id,
                 const std::string& refs, int bytes)
{
    return std::to_string(n) + "\t" + subject + "\t" + from + "\tTue, 15 Dec 2026 1" +
           std::to_string(n % 10) + ":0" + std::to_string(n % 6) + ":00 +0100\t" + id + "\t" +
           refs + "\t" + std::to_string(bytes) + "\t20";
}

} // namespace

// Skipped unless the folder is set; otherwise it serves a threaded picture group from a local NNTP
// server, shows the decoded picture in the tab, then opens a reply and saves both windows as PNG
// files.
TEST(Screenshots, NewsreaderWithPictureAndCompose)
{
    const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "MV_SCREENSHOT_DIR not set";
    TNntpTestServer server;
    const std::string jpg = Landscape().toStdString();
    // A part size one byte larger than the picture keeps it in a single yEnc part, whose body is
    // taken with at(0).
    const std::string body = YEncEncodeParts("Bergsee.JPG", jpg, jpg.size() + 1).at(0).Body;
    server.AddArticle("<p1@example.invalid>", body,
                      {"Subject: Bergsee am Morgen - Bergsee.JPG yEnc (1/1)",
                       "From: Lena Leser <lena@example.invalid>",
                       "Message-ID: <p1@example.invalid>"});
    server.AddArticle("<p2@example.invalid>",
                      "Ein wunderbares Bild!\r\nIst das der Eibsee oder der Königssee?\r\n",
                      {"Subject: Re: Bergsee am Morgen", "From: Tom <tom@example.invalid>",
                       "Message-ID: <p2@example.invalid>", "References: <p1@example.invalid>"});
    // Articles 1 to 6 form the group; 3 references both 1 and 2, and 6 answers 4. Only articles 1
    // and 2 have bodies on the server, and those are the two the test opens.
    server.AddGroup(
        "alt.binaries.pictures.landscapes", 1, 6,
        {Over(1, "Bergsee am Morgen - Bergsee.JPG yEnc (1/1)", "Lena Leser <lena@example.invalid>",
              "<p1@example.invalid>", "", static_cast<int>(body.size())),
         Over(2, "Re: Bergsee am Morgen", "Tom <tom@example.invalid>", "<p2@example.invalid>",
              "<p1@example.invalid>", 1200),
         Over(3, "Re: Bergsee am Morgen", "Lena Leser <lena@example.invalid>",
              "<p3@example.invalid>", "<p1@example.invalid> <p2@example.invalid>", 900),
         Over(4, "Dünen bei Sonnenuntergang", "Kai <kai@example.invalid>", "<p4@example.invalid>",
              "", 48211),
         Over(5, "Herbstwald - herbst.png (1/1)", "Ada <ada@example.invalid>",
              "<p5@example.invalid>", "", 95122),
         Over(6, "Re: Dünen bei Sonnenuntergang", "Tom <tom@example.invalid>",
              "<p6@example.invalid>", "<p4@example.invalid>", 1310)});
    // These groups are only listed, each with the range 100 to 4711, to fill the group list in the
    // picture.
    for (const char* g : {"alt.binaries.pictures.nature", "de.comp.os.unix.linux.misc",
                          "de.rec.fotografie", "de.test", "alt.binaries.ebooks"})
        server.AddGroup(g, 100, 4711);
    server.Start();
    const auto services = std::make_shared<TEngineServices>();
    TLoopbackPorts ports(*services);
    // The engine services map port 119 to the test server's port, so the reader's connections
    // reach the local server.
    ports.Set(119, server.PlainPort());

    TShellFixture f;
    Settings.Page = QStringLiteral("0-123-4-");
    ApplySkin(*f.Window);
    ApplyPageTabs(*f.Window);
    // A fixed window size gives every run screenshots of the same size.
    f.Window->resize(1157, 770);
    f.Window->show();
    f.Window->cmdHauptLeisteNewsreaderClick();
    TNewsreaderTab* tab = Ui(*f.Window).TabSheet8();
    TShotServers servers;
    QTemporaryDir cache;
    tab->Reader.CacheFolder = [&cache] { return cache.path(); };
    tab->Reader.Services = services;
    tab->MessageIdHostHook = [] { return QStringLiteral("news.example.invalid"); };
    tab->SetNewsServers(&servers);
    tab->SetNewsreaderControlsEnabled(true);
    Control<QComboBox>(tab, "cboNewsServerAuswahl")->setCurrentIndex(0);
    // The change handler is called directly, so loading the server's groups does not depend on
    // whether setting the index emitted a change.
    tab->cboNewsServerAuswahlChange(0);
    // Each reader step runs in the background; the test waits up to 20 seconds for Busy to clear
    // before the next step and fails if it does not.
    ASSERT_TRUE(PumpUntil([tab] { return !tab->Reader.Busy(); }, 20000));
    tab->lstNewsServerGroupHeaderClick(0);
    QTreeView* groups = Control<QTreeView>(tab, "lstNewsServerGroup");
    const QAbstractItemModel* rows = groups->model();
    // Selects the landscapes group by its first-column text; if no row matches, the selection
    // stays as it was.
    for (int r = 0; r < rows->rowCount(); ++r) {
        if (rows->index(r, 0).data().toString() ==
            QStringLiteral("alt.binaries.pictures.landscapes"))
            groups->setCurrentIndex(rows->index(r, 0));
    }
    tab->lstNewsServerGroupDblClick();
    ASSERT_TRUE(PumpUntil([tab] { return !tab->Reader.Busy(); }, 20000));
    QTreeView* articles = Control<QTreeView>(tab, "txtNewsPost");
    articles->expandAll();
    // Articles are found by message-id: p1 is the post with the picture, so clicking it decodes
    // and shows the picture.
    articles->setCurrentIndex(
        tab->Reader.Articles.FindNodeByText(QStringLiteral("<p1@example.invalid>")));
    tab->txtNewsPostClick();
    ASSERT_TRUE(PumpUntil([tab] { return !tab->Reader.Busy(); }, 20000));
    Settle();
    ASSERT_TRUE(f.Window->grab().save(QDir(dir).filePath(QStringLiteral("newsreader.png"))));

    articles->setCurrentIndex(
        tab->Reader.Articles.FindNodeByText(QStringLiteral("<p2@example.invalid>")));
    tab->txtNewsPostClick();
    ASSERT_TRUE(PumpUntil([tab] { return !tab->Reader.Busy(); }, 20000));
    // The reply dialog goes to this hook instead of being shown modally: the hook adds text, saves
    // the picture, then rejects the dialog.
    tab->ComposeHook = [&](TfrmNewsGroupPost& dialog) {
        dialog.show();
        auto* text = Control<QPlainTextEdit>(dialog, "txtCreateFile");
        text->setPlainText(text->toPlainText() +
                           QStringLiteral("\nDer Eibsee, an einem Morgen im Oktober.\n"));
        Settle();
        EXPECT_TRUE(
            dialog.grab().save(QDir(dir).filePath(QStringLiteral("newsreader_compose.png"))));
        // Closing a window with typed text asks first: the picture is taken, throw it away.
        const auto saved = QuestionBoxHandler();
        // Rejecting a dialog with typed text asks a question; answering yes closes it without
        // blocking, and the earlier handler is put back afterwards.
        QuestionBoxHandler() = [](QWidget*, const QString&, const QString&) { return true; };
        dialog.reject();
        QuestionBoxHandler() = saved;
    };
    // Replies to the selected article p2, which runs the compose hook above.
    tab->cmdNewsreaderPostAntwortenClick();
}
