/*
 * These tests drive the NZB pool search page against a local FTP test server. The fixture writes a
 * pool index and a day folder of five NZB files plus one rating text, then loads the index, and
 * the page's import hook records every file instead of importing it. The tests click the page's
 * controls and check several results: the rows and their sort order, the rating text, which rows
 * stay ticked after an abort or a failed download, the checks made on a new pool's input, and the
 * warning for an old date. The last test checks that every command reaches the pool the list box
 * highlights, even when two pool names differ only in case. Message boxes are answered by a timer
 * that polls for the active modal widget.
 */
#include "core/LogService.h"
#include "features/PoolIndex.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TfrmDatenSenden.h"
#include "tests/support/Controls.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/SearchPageControls.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <utility>

namespace {

class PoolPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test here, so no test body runs without a server.
        ASSERT_TRUE(Server.IsRunning()) << "pyftpdlib did not start";
        // Pins the default locale, so the page's shown texts do not follow the machine that runs
        // the tests.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Short timeouts let a fault injected into a transfer fail quickly instead of stalling the
        // test.
        TFtpTiming timing;
        timing.ConnectTimeoutMs = 3000;
        timing.IdleTimeoutMs = 2000;
        Page.Pool.SetTiming(timing);
        // The index is read with the reader account; the pool rows in it carry their own writer
        // login.
        Page.Pool.SetIndexAccount({QStringLiteral("127.0.0.1"), Server.Port(),
                                   QLatin1String(TFtpTestServer::ReaderUser),
                                   QLatin1String(TFtpTestServer::ReaderPassword)});
        // Replaces the real import. It keeps the file's name and bytes in the order they arrive,
        // then runs OnImport so that a test can act in the middle of a transfer.
        Page.Hooks.ImportNZBFiles = [this](const QString& path) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            Imported << QFileInfo(path).fileName();
            Contents << file.readAll();
            if (OnImport)
                OnImport();
        };
        Today = PoolDayFolder(QDate::currentDate());
        // One semicolon-separated pool row; its last field, "Der erste Pool", is the description
        // the rating box shows while the pool is selected.
        const QByteArray index = "Pool1;127.0.0.1;" + QByteArray::number(Server.Port()) +
                                 ";nzbpool;writer;writepw;Der erste Pool;\r\n";
        Server.WriteFile(QStringLiteral("NZBPoolIndex/NZBPoolIndex"), index);
        const QString day = QStringLiteral("nzbpool/") + Today + u'/';
        // Film_i gets 100*(6-i) bytes of the letter 'a'+i. Film_1 is 500 bytes of 'b' and Film_5
        // is 100 bytes of 'f', so sorting by size puts Film_1 or Film_5 first.
        for (int i = 1; i <= 5; ++i)
            Server.WriteFile(day + QStringLiteral("Film_%1.nzb").arg(i),
                             QByteArray(100 * (6 - i), char('a' + i)));
        // Only Film_2 has a rating file, which is why its row shows "Ja" in column 3.
        Server.WriteFile(day + QStringLiteral("Film_2.txt"), "**\r\nsehr gut\r\n**\r\n");
        Page.resize(1000, 600);
        Page.show();
        Page.Pool.LoadPoolIndex();
    }

    // Rows are top-level items of the result tree, in the order currently shown.
    QTreeWidgetItem* Row(int i) const { return Ui.txtNZBAusgabe()->topLevelItem(i); }

    TFtpTestServer Server;
    TPoolSearchPage Page;
    TPoolSearchPageControls Ui{Page};
    QStringList Imported;
    QList<QByteArray> Contents;
    // Called from inside the import hook after each recorded file; it stays empty unless a test
    // sets it.
    std::function<void()> OnImport;
    QString Today;
};

} // namespace

TEST_F(PoolPage, ADayListedOnTheServerIsSortedReadAndTransferred)
{
    ASSERT_EQ(Ui.lstPoolServerAuswahl()->count(), 1);
    EXPECT_EQ(Ui.lstPoolServerAuswahl()->currentRow(), 0);
    EXPECT_EQ(Ui.txtBewertungNZB()->toPlainText(), QStringLiteral("Der erste Pool"));
    EXPECT_FALSE(Ui.pnlNZBPoolSuche()->isVisible());

    // Lists the day of the date box, which is today by default, so the five files written in SetUp
    // appear.
    QTest::mouseClick(Ui.cmdEinsTagNZB(), Qt::LeftButton);
    ASSERT_EQ(Ui.txtNZBAusgabe()->topLevelItemCount(), 5);
    EXPECT_TRUE(Ui.pnlNZBPoolSuche()->isVisible());
    EXPECT_FALSE(Ui.cmdNZBPoolAbbruch()->isEnabled());
    EXPECT_EQ(Row(1)->text(0), Today + QStringLiteral("/Film_2.nzb"));
    EXPECT_EQ(Row(1)->text(3), QStringLiteral("Ja"));

    // "Größe der Datei": the largest first, the second click the smallest first.
    Ui.txtNZBAusgabe()->header()->sectionClicked(2);
    EXPECT_EQ(Row(0)->text(0), Today + QStringLiteral("/Film_1.nzb"));
    Ui.txtNZBAusgabe()->header()->sectionClicked(2);
    EXPECT_EQ(Row(0)->text(0), Today + QStringLiteral("/Film_5.nzb"));
    // Sorting by name puts Film_1 first again after the size sorts.
    Ui.txtNZBAusgabe()->header()->sectionClicked(0);
    EXPECT_EQ(Row(0)->text(0), Today + QStringLiteral("/Film_1.nzb"));

    Row(1)->setSelected(true);
    QTest::mouseClick(Ui.cmdBewertungLesenNZB(), Qt::LeftButton);
    // The file's CRLF line ends come back as plain LF in the text box.
    EXPECT_EQ(Ui.txtBewertungNZB()->toPlainText(), QStringLiteral("**\nsehr gut\n**\n"));

    // Abort pressed while the second ticked row is imported: rows three to five stay ticked.
    for (int i = 0; i < 5; ++i)
        Row(i)->setCheckState(0, Qt::Checked);
    // The abort is clicked inside the second import, so the transfer stops before the third ticked
    // row and leaves rows three to five ticked.
    OnImport = [this] {
        if (Imported.size() == 2)
            QTest::mouseClick(Ui.cmdNZBPoolAbbruch(), Qt::LeftButton);
    };
    QTest::mouseClick(Ui.cmdZumDownloadNZB(), Qt::LeftButton);
    EXPECT_EQ(Imported, (QStringList{"Film_1.nzb", "Film_2.nzb"}));
    EXPECT_EQ(Contents[0], QByteArray(500, 'b'));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Row(i)->checkState(0) == Qt::Checked, i >= 2) << i;
    // After the abort the progress bar is back at zero.
    EXPECT_EQ(Ui.prbDownloadNZB()->value(), 0);

    // A failed download unticks only its own row.
    OnImport = nullptr;
    // The Cut fault breaks only Film_4's transfer. Film_3 and Film_5 still import, and all three
    // rows end unticked.
    TFtpTestServer::TFaults faults;
    faults.Cut = QStringList{"Film_4.nzb"};
    Server.SetFaults(faults);
    Imported.clear();
    QTest::mouseClick(Ui.cmdZumDownloadNZB(), Qt::LeftButton);
    EXPECT_EQ(Imported, (QStringList{"Film_3.nzb", "Film_5.nzb"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(Row(i)->checkState(0), Qt::Checked) << i;
    // No downloaded file is left in the page's private folder after the transfers.
    EXPECT_TRUE(QDir(Page.Pool.PrivateFolder()).isEmpty());
    EXPECT_TRUE(Ui.cmdPoolSuchenNZB()->isEnabled() && Ui.txtNZBAusgabe()->isEnabled());
}

TEST_F(PoolPage, TheRatingDialogAppendsTheTypedTextAndCloses)
{
    QTest::mouseClick(Ui.cmdEinsTagNZB(), Qt::LeftButton);
    ASSERT_EQ(Ui.txtNZBAusgabe()->topLevelItemCount(), 5);
    Row(0)->setSelected(true);
    // Takes the selected row as the rating target, so the dialog offers that file's .txt name.
    Page.Pool.SelectRatingTarget();
    TfrmDatenSenden dialog(Page.Pool, &Page);
    dialog.show();
    EXPECT_EQ(Control<QLineEdit>(dialog, "txtDateiname")->text(),
              Today + QStringLiteral("/Film_1.txt"));
    Control<QPlainTextEdit>(dialog, "txtCreateFile")
        ->setPlainText(QStringLiteral("eins\nzwei\ndrei"));
    QTest::mouseClick(Control<QToolButton>(dialog, "tbtUpload"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QByteArray file =
        Server.ReadFile(QStringLiteral("nzbpool/") + Today + QStringLiteral("/Film_1.txt"));
    // The typed lines are stored with CRLF ends; the file holds eight line ends in all, more than
    // the three that were typed.
    EXPECT_EQ(file.count("\r\n"), 8);
    EXPECT_TRUE(file.contains("\r\neins\r\nzwei\r\ndrei\r\n"));
    const QString dir = QDir::tempPath();
    EXPECT_TRUE(QDir(Page.Pool.PrivateFolder()).isEmpty());
    EXPECT_TRUE(Page.Pool.PrivateFolder().startsWith(dir));
    // The mask 0x0077 holds the group and other permission bits, so the private folder must be
    // open to its owner only.
    EXPECT_EQ(QFileInfo(Page.Pool.PrivateFolder()).permissions() & 0x0077, 0);
}

namespace {

// Answers the message boxes that the handler opens, one after the other, and keeps their texts.
struct TBoxAnswerer {
    // A modal box blocks the click that opens it until the box closes. The timer fires inside that
    // box's event loop every 20 ms and answers whichever message box is modal at the time.
    explicit TBoxAnswerer(QMessageBox::StandardButton answer) : Answer(answer)
    {
        Timer.setInterval(20);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Texts << box->text();
                // done() closes the box with the chosen button as its result, as if the user had
                // pressed it.
                box->done(Answer);
            }
        });
        Timer.start();
    }
    QMessageBox::StandardButton Answer;
    QTimer Timer;
    QStringList Texts;
};

} // namespace

TEST_F(PoolPage, NewPoolInputIsCheckedBeforeAnythingIsSent)
{
    QTest::mouseClick(Ui.cmdPoolhinzufuegenNZB(), Qt::LeftButton);
    EXPECT_TRUE(Ui.pnlNZBPoolIndex()->isVisible());
    // Snapshot of the index, used to prove that rejected input writes nothing.
    const QByteArray before = Server.ReadFile(QStringLiteral("NZBPoolIndex/NZBPoolIndex"));
    QList<QLineEdit*> edits = {Ui.txtNZBPoolIndexName(),     Ui.txtNZBPoolIndexHost(),
                               Ui.txtNZBPoolIndexPort(),     Ui.txtNZBPoolIndexVerz(),
                               Ui.txtNZBPoolIndexUsername(), Ui.txtNZBPoolIndexPasswort()};
    {
        // With only a name typed, the host is the first missing field: its message appears and
        // focus moves to the host edit.
        TBoxAnswerer boxes(QMessageBox::Ok);
        Ui.txtNZBPoolIndexName()->setText(QStringLiteral("Neu"));
        QTest::mouseClick(Ui.cmdNZBPoolIndexSpeichern(), Qt::LeftButton);
        EXPECT_EQ(boxes.Texts, QStringList{"Bitte die IP des neuen NZB-Pools eingeben."});
        EXPECT_EQ(Page.focusWidget(), Ui.txtNZBPoolIndexHost());
        for (QLineEdit* edit : edits)
            edit->setText(QStringLiteral("x"));
        // A semicolon would split the semicolon-separated index row, so the save is refused and
        // focus moves to the field that holds it.
        Ui.txtNZBPoolIndexVerz()->setText(QStringLiteral("a;b"));
        QTest::mouseClick(Ui.cmdNZBPoolIndexSpeichern(), Qt::LeftButton);
        EXPECT_EQ(boxes.Texts.last(),
                  QStringLiteral("Die Angaben des neuen NZB-Pools dürfen weder ein Semikolon noch "
                                 "einen Zeilenumbruch enthalten."));
        EXPECT_EQ(Page.focusWidget(), Ui.txtNZBPoolIndexVerz());
    }
    EXPECT_EQ(Server.ReadFile(QStringLiteral("NZBPoolIndex/NZBPoolIndex")), before);
    {
        // "Nein" in the confirmation sends nothing and hides the panel.
        TBoxAnswerer boxes(QMessageBox::No);
        Ui.txtNZBPoolIndexVerz()->setText(QStringLiteral("nzbpool"));
        QTest::mouseClick(Ui.cmdNZBPoolIndexSpeichern(), Qt::LeftButton);
        // Valid input brings only the confirmation box; answering No leaves the index unchanged.
        ASSERT_EQ(boxes.Texts.size(), 1);
        EXPECT_TRUE(boxes.Texts[0].startsWith(QStringLiteral("Wollen Sie den NZB-Pool wirklich "
                                                             "speichern ?\r\n\r\nBitte beachten")));
    }
    EXPECT_FALSE(Ui.pnlNZBPoolIndex()->isVisible());
    EXPECT_EQ(Server.ReadFile(QStringLiteral("NZBPoolIndex/NZBPoolIndex")), before);
}

TEST_F(PoolPage, ADayMoreThan180DaysBackIsWarnedAbout)
{
    TBoxAnswerer boxes(QMessageBox::Ok);
    // Exactly 180 days back gives no warning; 181 days is the first date that warns.
    Ui.txtNZBDatum()->setDate(QDate::currentDate().addDays(-180));
    EXPECT_TRUE(boxes.Texts.isEmpty());
    Ui.txtNZBDatum()->setDate(QDate::currentDate().addDays(-181));
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_TRUE(boxes.Texts[0].startsWith(
        QStringLiteral("Sie haben ein Datum ausgewählt das mehr als 180 Tage zurückliegt.")));
}

TEST_F(PoolPage, EveryCommandGoesToThePoolTheBoxHighlights)
{
    // Two pools whose names differ only in case, each on a server of its own; the index stays
    // on the fixture's server.
    TFtpTestServer a, b;
    ASSERT_TRUE(a.IsRunning() && b.IsRunning());
    auto row = [](const char* name, const TFtpTestServer& server, const char* description) {
        return QByteArray(name) + ";127.0.0.1;" + QByteArray::number(server.Port()) +
               ";nzbpool;writer;writepw;" + description + ";\r\n";
    };
    // The two pool names differ only in case and sit on different servers, so a lookup that
    // ignores case would send commands to the wrong one.
    Server.WriteFile(QStringLiteral("NZBPoolIndex/NZBPoolIndex"),
                     row("PoolX", a, "Pool auf A") + row("poolx", b, "Pool auf B"));
    const QString day = QStringLiteral("nzbpool/") + Today + u'/';
    for (auto [server, tag] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
        server->WriteFile(day + QStringLiteral("film.nzb"), QByteArray(tag) + "-film");
        server->WriteFile(day + QStringLiteral("film.txt"), QByteArray(tag) + "-Bewertung");
    }
    // The writer account is needed because a pool is added to the index later in this test.
    Page.Pool.SetIndexAccount({QStringLiteral("127.0.0.1"), Server.Port(),
                               QLatin1String(TFtpTestServer::WriterUser),
                               QLatin1String(TFtpTestServer::WriterPassword)});
    Page.Pool.LoadPoolIndex();
    QListWidget* box = Ui.lstPoolServerAuswahl();
    ASSERT_EQ(box->count(), 2);
    ASSERT_EQ(box->currentRow(), 0);

    auto clear = [&] {
        a.ClearCommands();
        b.ClearCommands();
    };
    // used got commands, the other server none.
    auto only = [&](const TFtpTestServer& used, const char* step) {
        // Picks whichever of the two servers was not passed in.
        const TFtpTestServer& other = &used == &a ? b : a;
        EXPECT_FALSE(used.Commands().isEmpty()) << step;
        EXPECT_EQ(other.Commands(), QStringList()) << step;
    };
    auto listDay = [&](const char* pool) {
        QTest::mouseClick(Ui.cmdEinsTagNZB(), Qt::LeftButton);
        ASSERT_EQ(Ui.txtNZBAusgabe()->topLevelItemCount(), 1) << pool;
        // Column 4 names the pool each row came from.
        EXPECT_EQ(Row(0)->text(4), QLatin1String(pool));
    };
    // Through the window, as the platform delivers a user's clicks.
    auto at = [&](QWidget* view, const QRect& rect) {
        // Converts a point to window coordinates. The events then go through the window handle and
        // reach whatever widget lies under that point, as real input would.
        return view->mapTo(Page.window(), rect.center());
    };
    auto fetchRow = [&] {
        QWidget* view = Ui.txtNZBAusgabe()->viewport();
        // A double click on a row fetches that NZB, which arrives through the import hook.
        QTest::mouseDClick(Page.window()->windowHandle(), Qt::LeftButton, {},
                           at(view, Ui.txtNZBAusgabe()->visualItemRect(Row(0))));
    };
    auto clickBoxRow = [&](int index) {
        QTest::mouseClick(Page.window()->windowHandle(), Qt::LeftButton, {},
                          at(box->viewport(), box->visualItemRect(box->item(index))));
    };

    // Down: "poolx" on B, for the listing, the fetch, both ratings and an upload.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentRow(), 1);
    EXPECT_EQ(Ui.txtBewertungNZB()->toPlainText(), QStringLiteral("Pool auf B"));
    clear();
    listDay("poolx");
    fetchRow();
    ASSERT_FALSE(Contents.isEmpty());
    EXPECT_EQ(Contents.last(), QByteArray("B-film"));
    Row(0)->setSelected(true);
    QTest::mouseClick(Ui.cmdBewertungLesenNZB(), Qt::LeftButton);
    EXPECT_EQ(Ui.txtBewertungNZB()->toPlainText(), QStringLiteral("B-Bewertung"));
    Page.Pool.SelectRatingTarget();
    // The server file holds the rating in Windows-1252, where the euro sign is byte 0x80.
    ASSERT_TRUE(Page.Pool.WriteRating(QStringLiteral("Sehr gut, 5 €")));
    EXPECT_TRUE(b.ReadFile(day + QStringLiteral("film.txt")).contains("Sehr gut, 5 \x80"));
    EXPECT_EQ(a.ReadFile(day + QStringLiteral("film.txt")), QByteArray("A-Bewertung"));
    QTemporaryDir local;
    const QString upload = local.filePath(QStringLiteral("neu.nzb"));
    {
        QFile file(upload);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<nzb/>");
    }
    // The hook answers the file dialog with the prepared file instead of opening a dialog.
    Page.Hooks.OpenDialog = [&](const TFileDialogRequest&) { return QStringList{upload}; };
    {
        TBoxAnswerer boxes(QMessageBox::Ok);
        QTest::mouseClick(Ui.cmdNZBUpload(), Qt::LeftButton);
        EXPECT_EQ(boxes.Texts, QStringList{"Dateien hochgeladen !"});
    }
    EXPECT_EQ(b.ReadFile(day + QStringLiteral("neu.nzb")), QByteArray("<nzb/>"));
    // Removing the upload keeps B's day at one NZB, which listDay expects later.
    QFile::remove(b.Root() + u'/' + day + QStringLiteral("neu.nzb"));
    only(b, "Down");

    // Up again: "PoolX" on A.
    QTest::keyClick(box, Qt::Key_Up);
    ASSERT_EQ(box->currentRow(), 0);
    clear();
    listDay("PoolX");
    fetchRow();
    EXPECT_EQ(Contents.last(), QByteArray("A-film"));
    only(a, "Up");

    // A click on "poolx".
    clickBoxRow(1);
    ASSERT_EQ(box->currentRow(), 1);
    clear();
    listDay("poolx");
    fetchRow();
    EXPECT_EQ(Contents.last(), QByteArray("B-film"));
    only(b, "click");

    // A new pool added with "poolx" highlighted: the list stays, and so does its pool.
    {
        TBoxAnswerer boxes(QMessageBox::Ok);
        // A third case variant on server A, added while "poolx" is highlighted. The list grows to
        // three rows, but the highlight and the shown rows stay on B.
        ASSERT_TRUE(Page.Pool.AddPoolToIndex(
            {"POOLX", "127.0.0.1", QString::number(a.Port()), "nzbpool", "writer", "writepw", ""}));
    }
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentRow(), 1);
    ASSERT_EQ(Ui.txtNZBAusgabe()->topLevelItemCount(), 1);
    clear();
    fetchRow();
    EXPECT_EQ(Contents.last(), QByteArray("B-film"));
    listDay("poolx");
    only(b, "after the add");

    // The highlight moved while a transfer runs goes back: the transfer ends on its own pool.
    Row(0)->setCheckState(0, Qt::Checked);
    // Moves the highlight to row 0 during the import. The transfer must still finish on B, and the
    // highlight returns to row 1.
    OnImport = [&] { box->setCurrentRow(0); };
    clear();
    QTest::mouseClick(Ui.cmdZumDownloadNZB(), Qt::LeftButton);
    OnImport = nullptr;
    EXPECT_EQ(Contents.last(), QByteArray("B-film"));
    EXPECT_EQ(box->currentRow(), 1);
    EXPECT_EQ(Page.Pool.SelectedPoolRow, 1);
    listDay("poolx");
    only(b, "moved during a transfer");
}
