// The link list against real FTP servers (pyftpdlib): loading the side bars, adding links to the
// shared list and to the favourites, and what a failure leaves behind.
#include "core/LogService.h"
#include "core/TStruckturdaten.h"
#include "features/LinkListRules.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TLinkSideBar.h"
#include "features/ui/TWebBrowser.h"
#include "platform/FtpSession.h"
#include "tests/support/Controls.h"
#include "tests/support/FtpTestServer.h"
#include "tests/webtabs/WebTabsFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Relative to each test server's root; the client reaches it by changing into the folder Linkliste
// and fetching the file of the same name, as Independent does.
const QString ListPath = QStringLiteral("Linkliste/Linkliste");
const QByteArray IndexRows = "Indexing;www.index.de;Der Index;Deutschland;\r\n"
                             "Infoseiten;http://info.test/;Info <b>fett</b>;England;\n"
                             "Foren;www.f\xfcr.de;F\xfcr alle;Lettland;\r\n"
                             "Suchmaschine;https://such.test;Suche;Unbekannt;\r\n"
                             "Favoriten;www.shared-fav.de;nie gezeigt;Usa;\r\n"
                             "Sonstiges;www.other.de;nie gezeigt;Usa;\r\n"
                             "Foren;www.extra.de;mit;Semikolon;Italien;\r\n";
const QByteArray ResellerRows = "Indexing;www.reseller-b.de;Nur B;Frankreich;\r\n";

// Runs the tab against two loopback FTP servers: Index is the pool index server and ResellerB the
// link list server, as the ini written by Ini names them.
class LinkListTest : public WebTabsFixture
{
protected:
    // Both servers get a fresh list before the tab is used. The ini points the pool index at Index
    // with the writing account, and the own family's host name is set, so a test that loads
    // without changing anything reads IndexRows.
    void SetUp() override
    {
        WebTabsFixture::SetUp();
        // A fatal failure here keeps the test body from running against a server that is not
        // there.
        ASSERT_TRUE(Index.IsRunning());
        ASSERT_TRUE(ResellerB.IsRunning());
        Index.WriteFile(ListPath, IndexRows);
        ResellerB.WriteFile(ListPath, ResellerRows);
        WriteIni(Ini(Index.Port(), TFtpTestServer::WriterUser, TFtpTestServer::WriterPassword));
        Settings.HostName = QStringLiteral("news.own.test");
        Tab.AttachBrowser(Host);
    }

    // Builds the ini text from three parts: four family host names, the pool index server on
    // indexPort with the given account, and the link list server fixed to ResellerB with the
    // reader account. For example, indexPort 2121 with the writer account gives Port=2121 and that
    // account's user and password under [PoolIndexFtp]. Tests rewrite the ini with another port or
    // account to make the pool index unreachable or read-only.
    QByteArray Ini(quint16 indexPort, const char* user, const char* password) const
    {
        return "[ProviderHosts]\nOwnHost1=news.own.test\nResellerAHost=news.a.test\n"
               "ResellerBHost=news.b.test\nResellerCHost=news.c.test\n"
               "[PoolIndexFtp]\nHost=127.0.0.1\nPort=" +
               QByteArray::number(indexPort) + "\nUser=" + user + "\nPassword=" + password +
               "\n[LinkListFtp]\nHost=127.0.0.1\nPort=" + QByteArray::number(ResellerB.Port()) +
               "\nUser=reader\nPassword=readpw\n";
    }

    // The list as another client downloads it, in image mode from the login folder.
    QByteArray Independent(const TFtpTestServer& server) const
    {
        // A session of its own with the reader account, so the check sees what the server stores
        // and not what the tab holds.
        TFtpSession session({QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("reader"),
                             QStringLiteral("readpw")});
        QByteArray data;
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value;
        // on failure the data stays empty or partial, and the caller's row checks fail too.
        EXPECT_TRUE(session.Connect());
        EXPECT_TRUE(session.ChangeDir(QStringLiteral("Linkliste")));
        EXPECT_TRUE(session.Get(QStringLiteral("Linkliste"), data));
        session.Quit();
        return data;
    }

    // Reads the server's folder straight from disk. Tests expect only Linkliste there, so a
    // left-over upload or moved-aside copy shows as an extra name.
    QStringList ServerFolder(const TFtpTestServer& server) const
    {
        return QDir(server.Root() + QStringLiteral("/Linkliste"))
            .entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    // Sets the four add fields as a user would. findText gives -1 for text the box does not hold,
    // and index -1 leaves nothing chosen, which is how a case enters an empty category or country.
    void FillPanel(const QString& category, const QString& link, const QString& description,
                   const QString& country)
    {
        QComboBox* categories = Widget<QComboBox>("dxWinXPKategorie");
        categories->setCurrentIndex(categories->findText(category));
        Widget<QLineEdit>("dxWinXPLink")->setText(link);
        Widget<QLineEdit>("dxWinXPLinkBeschreibung")->setText(description);
        QComboBox* countries = Widget<QComboBox>("dxWinXPLinkSprache");
        countries->setCurrentIndex(countries->findText(country));
    }

    // Splits on LF, drops one trailing CR and skips empty lines, so CR LF and bare LF rows compare
    // equal; bytes are read as Latin-1. Example: a; CR LF b; LF splits into "a; CR", "b;" and an
    // empty piece, giving the two rows a; and b;.
    static QStringList Rows(const QByteArray& bytes)
    {
        QStringList rows;
        for (const QByteArray& line : bytes.split('\n')) {
            const QByteArray row = line.endsWith('\r') ? line.chopped(1) : line;
            if (!row.isEmpty())
                rows << QString::fromLatin1(row);
        }
        return rows;
    }

    // Side bars are looked up by object name, and each bar's item list by the bar's name with
    // Items appended.
    TLinkSideBar* Bar(const char* name) const { return Control<TLinkSideBar>(Tab, name); }
    QListWidget* Items(const char* bar) const
    {
        return Control<QListWidget>(Tab, QString::fromLatin1(bar) + QStringLiteral("Items"));
    }
    template <class T> T* Widget(const char* name) const { return Control<T>(Tab, name); }

    // Both servers are fixture members, so they stay up for the whole test; Tab is the tab under
    // test.
    TFtpTestServer Index;
    TFtpTestServer ResellerB;
    TLinkListTab Tab;
};

TEST_F(LinkListTest, LoadFillsTheBarsByCategoryWithFavouritesFirst)
{
    // Only the Favoriten row of this file may appear; its Foren row is expected in no bar.
    testfiles::WriteBytes(ProgramPath(QStringLiteral("Daten/Favoriten.txt")),
                          "Favoriten;www.mein.de;Meins;Italien;\r\n"
                          "Foren;www.nicht-hier.de;kein Favorit;Usa;\r\n");
    Tab.LoadLinkList();
    // Each category has its own bar: Bar5 favourites, Bar1 Indexing, Bar2 Infoseiten, Bar3 Foren
    // and Bar4 Suchmaschine. The shared Favoriten and Sonstiges rows appear nowhere.
    EXPECT_EQ(Bar("JvXPBar5")->Captions(), QStringList{"www.mein.de"});
    EXPECT_EQ(Bar("JvXPBar1")->Captions(), QStringList{"www.index.de"});
    EXPECT_EQ(Bar("JvXPBar2")->Captions(), QStringList{"http://info.test/"});
    EXPECT_EQ(Bar("JvXPBar3")->Captions(),
              (QStringList{QStringLiteral("www.für.de"), "www.extra.de"}));
    EXPECT_EQ(Bar("JvXPBar4")->Captions(), QStringList{"https://such.test"});
    // Markup in a shared description is shown as text.
    EXPECT_TRUE(Items("JvXPBar2")->item(0)->toolTip().contains("Info &lt;b&gt;fett&lt;/b&gt;"));
    // Every bar shows all its items without a scroll bar of its own.
    EXPECT_GE(Items("JvXPBar3")->height(), 2 * Items("JvXPBar3")->sizeHintForRow(0));
    EXPECT_TRUE(Status.StatusTexts.contains("Fertig mit Herunterladen der Link Liste..."));
    // The download asks for ASCII type and fetches the file by its bare name, from inside its
    // folder.
    EXPECT_TRUE(Index.Commands().contains("TYPE A"));
    EXPECT_TRUE(Index.Commands().contains("RETR Linkliste"));
    // The host's control switch is called twice during a load, with false first and true last.
    EXPECT_EQ(Host.ControlSets, (QList<bool>{false, true}));
    // Any temporary file left behind is named in the failure message.
    EXPECT_TRUE(TempFiles().isEmpty()) << TempFiles().join(' ').toStdString();
}

TEST_F(LinkListTest, EachFamilyLoadsFromItsServer)
{
    // Each host name paired with the caption expected first in the Indexing bar. Only reseller B's
    // family loads from ResellerB; the own family, A, C and an unknown host all load from Index.
    const struct {
        QString host;
        QString first;
    } cases[] = {
        {QStringLiteral("news.own.test"), QStringLiteral("www.index.de")},
        {QStringLiteral("NEWS.A.TEST"), QStringLiteral("www.index.de")},
        {QStringLiteral("news.b.test"), QStringLiteral("www.reseller-b.de")},
        {QStringLiteral("news.c.test"), QStringLiteral("www.index.de")},
        {QStringLiteral("other.test"), QStringLiteral("www.index.de")},
    };
    // Host names match without regard to case, as NEWS.A.TEST shows. value(0) gives an empty
    // string for an empty bar, so a failed load is reported as a mismatch and not as a crash.
    for (const auto& c : cases) {
        Settings.HostName = c.host;
        Tab.LoadLinkList();
        EXPECT_EQ(Bar("JvXPBar1")->Captions().value(0), c.first) << c.host.toStdString();
    }
}

TEST_F(LinkListTest, UnreachableOrMissingListLeavesTheFavourites)
{
    testfiles::WriteBytes(ProgramPath(QStringLiteral("Daten/Favoriten.txt")),
                          "Favoriten;www.mein.de;Meins;Italien;\r\n");
    // The server lives only in this block; the port it had is kept for an ini that points at
    // nothing.
    quint16 closed = 0;
    {
        TFtpTestServer gone;
        closed = gone.Port();
    }
    // First half: the pool index server cannot be reached.
    WriteIni(Ini(closed, TFtpTestServer::WriterUser, TFtpTestServer::WriterPassword));
    Tab.LoadLinkList();
    EXPECT_TRUE(Status.StatusTexts.contains("Die Verbindung zur Link Liste fehlgeschlagen !"));
    EXPECT_EQ(Bar("JvXPBar5")->Captions(), QStringList{"www.mein.de"});
    EXPECT_TRUE(Bar("JvXPBar1")->Captions().isEmpty());

    // Second half: the server answers, but the list file is missing.
    WriteIni(Ini(Index.Port(), TFtpTestServer::WriterUser, TFtpTestServer::WriterPassword));
    TFtpTestServer::TFaults faults;
    faults.Missing = QStringList{"Linkliste"};
    Index.SetFaults(faults);
    // Cleared so the second half's status texts are checked on their own.
    Status.StatusTexts.clear();
    Tab.LoadLinkList();
    EXPECT_TRUE(
        Status.StatusTexts.contains("Das Herunterladen der Link Liste ist fehlgeschlagen..."));
    EXPECT_EQ(Bar("JvXPBar5")->Captions(), QStringList{"www.mein.de"});
    EXPECT_TRUE(Bar("JvXPBar1")->Captions().isEmpty());
    // A failed load reports through the status bar only, with no box, and the host's last control
    // switch is true.
    EXPECT_TRUE(Host.Boxes.isEmpty());
    EXPECT_EQ(Host.ControlSets.last(), true);
    EXPECT_TRUE(TempFiles().isEmpty());
}

// A server may end a cut transfer with 226: the list is not taken from that, nor sent back.
TEST_F(LinkListTest, ACutDownloadOfTheListIsAFailureAndSendsNothing)
{
    // Short makes the server send only part of the list.
    TFtpTestServer::TFaults faults;
    faults.Short = QStringList{"Linkliste"};
    Index.SetFaults(faults);
    Tab.LoadLinkList();
    EXPECT_TRUE(
        Status.StatusTexts.contains("Das Herunterladen der Link Liste ist fehlgeschlagen..."));
    EXPECT_TRUE(Bar("JvXPBar1")->Captions().isEmpty());
    // Commands and boxes are cleared so that only the addition's effects are checked.
    Index.ClearCommands();
    Host.Boxes.clear();
    FillPanel("Foren", QStringLiteral("www.neu-ä.de"), QStringLiteral("Neues Forum"), "Usa");
    // The addition downloads the list again first. That download is cut too, so it stops with the
    // download failure box and never stores anything.
    Tab.AddLinkToList();
    EXPECT_EQ(Host.Boxes, QStringList{"Das Herunterladen der Link Liste ist fehlgeschlagen..."});
    // The server copy is byte for byte the old list, no STOR was sent and no extra file lies in
    // the folder.
    EXPECT_EQ(Index.ReadFile(ListPath), IndexRows);
    EXPECT_TRUE(Index.Commands().filter("STOR").isEmpty());
    EXPECT_EQ(ServerFolder(Index), QStringList{"Linkliste"});
    EXPECT_TRUE(TempFiles().isEmpty());
}

TEST_F(LinkListTest, AddedSharedLinkReachesTheServerWithTheOldRows)
{
    // Runs once with renames onto the list allowed and once with them refused. Each round rewrites
    // the list and sets fresh faults, so one round does not leak into the next.
    for (bool renameRefused : {false, true}) {
        SCOPED_TRACE(renameRefused);
        Index.WriteFile(ListPath, IndexRows);
        TFtpTestServer::TFaults faults;
        faults.RenameOntoExistingRefused = renameRefused;
        Index.SetFaults(faults);
        Host.Boxes.clear();
        FillPanel("Foren", QStringLiteral("www.neu-ä.de"), QStringLiteral("Neues Forum"), "Usa");
        Tab.AddLinkToList();
        EXPECT_EQ(Host.Boxes, QStringList{"Anlage des Links in der Link Liste war erfolgreich !"});
        // Read back through a separate session. All rows but the last must be the old ones,
        // compared after Rows evens out the line ends.
        const QStringList rows = Rows(Independent(Index));
        EXPECT_EQ(rows.mid(0, rows.size() - 1), Rows(IndexRows));
        // The new row goes last, with ä sent as the Latin-1 byte \xe4.
        EXPECT_EQ(rows.value(rows.size() - 1),
                  QStringLiteral("Foren;www.neu-\xe4.de;Neues Forum;Usa;"));
        EXPECT_EQ(ServerFolder(Index), QStringList{"Linkliste"});
        // The list itself is never deleted: where the rename onto it is refused, it is
        // renamed aside while the new one moves in.
        EXPECT_FALSE(Index.Commands().contains("DELE Linkliste"));
        // Cleared at the end of the round so the next round's DELE check sees only its own
        // commands.
        Index.ClearCommands();
        // The reload after the addition shows it.
        EXPECT_TRUE(Bar("JvXPBar3")->Captions().contains(QStringLiteral("www.neu-ä.de")));
        EXPECT_TRUE(TempFiles().isEmpty());
    }
}

TEST_F(LinkListTest, SharedListIsNeverAbsentOrShorterWhateverTheServerRefuses)
{
    const QStringList oldRows = Rows(IndexRows);
    // The exact bytes expected after a stored addition: every old row re-sent with CR LF,
    // including the Infoseiten row that came with a bare LF, then the new row.
    QByteArray added;
    for (const QString& row : oldRows)
        added += row.toLatin1() + "\r\n";
    added += "Foren;www.neu-\xe4.de;Neues Forum;Usa;\r\n";
    // stored tells whether the addition should reach the server. A refused rename of any kind
    // still ends with the new list stored, while a cut STOR always leaves the old list.
    const struct {
        const char* name;
        bool ontoRefused, allRefused, cut, noRenameRight, stored;
    } cases[] = {
        {"plain server", false, false, false, false, true},
        {"rename onto a file refused", true, false, false, false, true},
        {"every rename refused", false, true, false, false, true},
        {"account without the right to rename", false, false, false, true, true},
        {"cut STOR", false, false, true, false, false},
        {"cut STOR, rename onto a file refused", true, false, true, false, false},
        {"cut STOR, every rename refused", false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Index.WriteFile(ListPath, IndexRows);
        TFtpTestServer::TFaults faults;
        faults.RenameOntoExistingRefused = c.ontoRefused;
        faults.RenameRefused = c.allRefused;
        faults.StorCut = c.cut;
        // Type A stored as it arrives: every line end must come as one CR LF.
        faults.AsciiAsSent = true;
        // The server takes a copy of the watched path between commands, which WatchShots and
        // FirstBrokenShot read back.
        faults.Watch = ListPath;
        Index.SetFaults(faults);
        Index.ClearCommands();
        // The ini is rewritten each round because one case logs in with an account that may not
        // rename.
        WriteIni(
            c.noRenameRight
                ? Ini(Index.Port(), TFtpTestServer::NoRenameUser, TFtpTestServer::NoRenamePassword)
                : Ini(Index.Port(), TFtpTestServer::WriterUser, TFtpTestServer::WriterPassword));
        Host.Boxes.clear();
        FillPanel("Foren", QStringLiteral("www.neu-ä.de"), QStringLiteral("Neues Forum"), "Usa");
        Tab.AddLinkToList();

        // Between any two commands the list is there with at least its old rows.
        EXPECT_GT(Index.WatchShots().size(), 5);
        // The check passes a copy whose first rows equal the old rows; the test wants an empty
        // string back, naming no copy that failed.
        EXPECT_EQ(Index.FirstBrokenShot([&](const QByteArray& bytes) {
            return Rows(bytes).mid(0, oldRows.size()) == oldRows;
        }),
                  QString());
        // With AsciiAsSent the server keeps the bytes as they arrive, so this compares the
        // upload's exact line ends.
        EXPECT_EQ(Index.ReadFile(ListPath), c.stored ? added : IndexRows);
        EXPECT_EQ(Host.Boxes,
                  QStringList{c.stored ? "Anlage des Links in der Link Liste war erfolgreich !"
                                       : "Das Hochladen der Link Liste ist fehlgeschlagen..."});
        EXPECT_EQ(ServerFolder(Index), QStringList{"Linkliste"});
        EXPECT_FALSE(Index.Commands().contains("DELE Linkliste"));
        EXPECT_TRUE(TempFiles().isEmpty());
        // The save button is enabled again after every outcome.
        EXPECT_TRUE(Widget<QPushButton>("dxWinXPSpeichern")->isEnabled());
    }
}

TEST_F(LinkListTest, AListMovedAsideComesBackWhenTheNewOneCannotMoveIn)
{
    TFtpTestServer::TFaults faults;
    // With both faults set, the upload cannot be renamed onto the list, and no file named
    // Linkliste.neu- with any suffix may be renamed at all.
    faults.RenameOntoExistingRefused = true;
    faults.RenameRefusedFrom = QStringList{"Linkliste.neu-*"};
    Index.SetFaults(faults);
    Index.ClearCommands();
    FillPanel("Foren", "www.x.de", "X", "Usa");
    Tab.AddLinkToList();
    // The failure box, the old bytes and a folder holding only Linkliste show that the list was
    // put back and the upload removed.
    EXPECT_EQ(Host.Boxes, QStringList{"Das Hochladen der Link Liste ist fehlgeschlagen..."});
    EXPECT_EQ(Index.ReadFile(ListPath), IndexRows);
    EXPECT_EQ(ServerFolder(Index), QStringList{"Linkliste"});
    // Collects the rename commands, cutting each at its first '-' so the upload's suffix drops
    // out. RNFR Linkliste.neu-x becomes RNFR Linkliste.neu, while RNTO Linkliste.alt keeps its
    // whole name.
    QStringList renames;
    for (const QString& c : Index.Commands())
        if (c.startsWith(QLatin1String("RN")))
            renames << c.section(u'-', 0, 0);
    // First the upload is tried in place. Then the list is moved to Linkliste.alt and the upload
    // is tried again. When that is refused as well, Linkliste.alt is moved back. A refused RNFR is
    // followed by no RNTO.
    EXPECT_EQ(renames, (QStringList{"RNFR Linkliste.neu", "RNFR Linkliste", "RNTO Linkliste.alt",
                                    "RNFR Linkliste.neu", "RNFR Linkliste.alt", "RNTO Linkliste"}));
}

TEST_F(LinkListTest, AnAccountThatLogsInBesideTheListStaysThere)
{
    // With an empty LoginFolder the account starts in the folder that holds Linkliste; with
    // Linkliste it starts inside the list's own folder.
    for (const QString& login : {QString(), QStringLiteral("Linkliste")}) {
        SCOPED_TRACE(login.toStdString());
        Index.WriteFile(ListPath, IndexRows);
        TFtpTestServer::TFaults faults;
        faults.LoginFolder = login;
        Index.SetFaults(faults);
        Index.ClearCommands();
        Tab.LoadLinkList();
        EXPECT_EQ(Bar("JvXPBar1")->Captions(), QStringList{"www.index.de"});
        Host.Boxes.clear();
        FillPanel("Indexing", "www.zwei.de", "Zwei", "Usa");
        Tab.AddLinkToList();
        EXPECT_EQ(Host.Boxes, QStringList{"Anlage des Links in der Link Liste war erfolgreich !"});
        // The row right after the old rows must be the new one.
        EXPECT_EQ(Rows(Index.ReadFile(ListPath)).value(Rows(IndexRows).size()),
                  QStringLiteral("Indexing;www.zwei.de;Zwei;Usa;"));
        EXPECT_EQ(Bar("JvXPBar1")->Captions(), (QStringList{"www.index.de", "www.zwei.de"}));
        // PWD first; into the folder only from elsewhere.
        const QStringList commands = Index.Commands();
        EXPECT_TRUE(commands.contains("PWD"));
        // CWD Linkliste is sent only when the session does not already start in that folder.
        EXPECT_EQ(commands.contains("CWD Linkliste"), login.isEmpty());
    }
}

TEST_F(LinkListTest, FailedUploadLeavesTheServerListAsItWas)
{
    // Three ways a store can fail: the data connection drops, STOR gets a 552 reply, or the
    // account is the reader one. Each must leave the list untouched.
    const struct {
        const char* name;
        bool cut, full, readOnly;
    } cases[] = {
        {"data connection dropped", true, false, false},
        {"552 on STOR", false, true, false},
        {"read-only user", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Index.WriteFile(ListPath, IndexRows);
        TFtpTestServer::TFaults faults;
        faults.StorCut = c.cut;
        faults.Stor552 = c.full;
        Index.SetFaults(faults);
        WriteIni(c.readOnly ? Ini(Index.Port(), "reader", "readpw")
                            : Ini(Index.Port(), TFtpTestServer::WriterUser,
                                  TFtpTestServer::WriterPassword));
        Host.Boxes.clear();
        Status.StatusTexts.clear();
        FillPanel("Indexing", "www.x.de", "X", "Usa");
        Tab.AddLinkToList();
        EXPECT_EQ(Host.Boxes, QStringList{"Das Hochladen der Link Liste ist fehlgeschlagen..."});
        EXPECT_TRUE(
            Status.StatusTexts.contains("Das Hochladen der Link Liste ist fehlgeschlagen..."));
        EXPECT_EQ(Index.ReadFile(ListPath), IndexRows);
        EXPECT_EQ(ServerFolder(Index), QStringList{"Linkliste"});
        EXPECT_TRUE(TempFiles().isEmpty());
        // Whatever failed, the host's last control switch is true and the save button is enabled.
        EXPECT_EQ(Host.ControlSets.last(), true);
        EXPECT_TRUE(Widget<QPushButton>("dxWinXPSpeichern")->isEnabled());
    }
}

TEST_F(LinkListTest, FavouriteIsStoredLocallyWhileTheServerIsUnreachable)
{
    // The same trick as above gives a port where no server listens.
    quint16 closed = 0;
    {
        TFtpTestServer gone;
        closed = gone.Port();
    }
    WriteIni(Ini(closed, TFtpTestServer::WriterUser, TFtpTestServer::WriterPassword));
    // The favourite goes to Daten/Favoriten.txt, in Latin-1 with CR LF, and shows in Bar5 even
    // though the server cannot be reached.
    FillPanel("Favoriten", "www.lokal.de", QStringLiteral("Lokal ä"), "Frankreich");
    Tab.AddLinkToList();
    EXPECT_EQ(testfiles::ReadBytes(ProgramPath(QStringLiteral("Daten/Favoriten.txt"))),
              "Favoriten;www.lokal.de;Lokal \xe4;Frankreich;\r\n");
    EXPECT_EQ(Bar("JvXPBar5")->Captions(), QStringList{"www.lokal.de"});
    // The failed connection is still reported in the status bar, yet the box reports success for
    // the locally stored favourite.
    EXPECT_TRUE(Status.StatusTexts.contains("Die Verbindung zur Link Liste fehlgeschlagen !"));
    EXPECT_EQ(Host.Boxes, QStringList{"Anlage des Links in der Link Liste war erfolgreich !"});

    // A favourites file that cannot be written gets no success box.
    QFile::remove(ProgramPath(QStringLiteral("Daten/Favoriten.txt")));
    // mkpath creates Favoriten.txt as a folder, with x inside it, so writing the file must fail.
    QDir().mkpath(ProgramPath(QStringLiteral("Daten/Favoriten.txt/x")));
    Host.Boxes.clear();
    FillPanel("Favoriten", "www.zwei.de", "Zwei", "Usa");
    Tab.AddLinkToList();
    EXPECT_EQ(Host.Boxes, QStringList{"Das Speichern der Favoriten ist fehlgeschlagen !"});
}

TEST_F(LinkListTest, InputChecksSendNothing)
{
    // Each case leaves one field wrong and expects exactly that field's box. The last two refuse a
    // semicolon in the link or the description, which would split a row.
    const struct {
        QString category, link, description, country, box;
    } cases[] = {
        {"", "www.x.de", "X", "Usa", "Bitte eine Kategorie auswählen !"},
        {"Foren", "", "X", "Usa", "Bitte einen gültigen Link (URL) eingeben !"},
        {"Foren", "www.x.de", "", "Usa", "Bitte eine Beschreibung zum Link (URL) eingeben !"},
        {"Foren", "www.x.de", "X", "", "Bitte ein Land auswählen !"},
        {"Foren", "www.x.de;y", "X", "Usa", "Bitte einen gültigen Link (URL) eingeben !"},
        {"Foren", "www.x.de", "a;b", "Usa",
         "Die Beschreibung darf kein Semikolon und keinen Zeilenumbruch enthalten !"},
    };
    for (const auto& c : cases) {
        Host.Boxes.clear();
        FillPanel(c.category, c.link, c.description, c.country);
        Tab.AddLinkToList();
        EXPECT_EQ(Host.Boxes, QStringList{c.box});
    }
    // No case may even log in to the server, and the list stays as it was.
    EXPECT_EQ(Index.LoginCount(), 0);
    EXPECT_EQ(Index.ReadFile(ListPath), IndexRows);
}

TEST_F(LinkListTest, LoadAndAddNeverNest)
{
    // late counts the matching texts seen, so the hook below acts only on the first one.
    int late = 0;
    // The hook runs while the load is still under way. It checks that the toolbar and save button
    // are off, then starts a second load and an addition, which must both do nothing.
    Status.OnStatus = [&](const QString& text) {
        if (text != QLatin1String("Herunterladen der Link Liste...") || late > 0)
            return;
        ++late;
        EXPECT_FALSE(Widget<QToolBar>("sbxWinXPToolBar")->isEnabled());
        EXPECT_FALSE(Widget<QPushButton>("dxWinXPSpeichern")->isEnabled());
        Tab.LoadLinkList();
        FillPanel("Foren", "www.spaet.de", "Spaet", "Usa");
        Tab.AddLinkToList();
    };
    Tab.LoadLinkList();
    EXPECT_EQ(late, 1);
    // A single login means the nested load and addition never reached the server, and the list
    // holds no new row.
    EXPECT_EQ(Index.LoginCount(), 1);
    EXPECT_EQ(Index.ReadFile(ListPath), IndexRows);
    // Both are enabled again once the outer load ends.
    EXPECT_TRUE(Widget<QToolBar>("sbxWinXPToolBar")->isEnabled());
    EXPECT_TRUE(Widget<QPushButton>("dxWinXPSpeichern")->isEnabled());
}

TEST_F(LinkListTest, FavouritesBesideTheProgramReplaceTheUsersFile)
{
    // A favourites file beside the program wins over the one in Daten, and is removed once it has
    // been taken.
    testfiles::WriteBytes(ProgramPath(QStringLiteral("Daten/Favoriten.txt")),
                          "Favoriten;www.alt.de;Alt;Usa;\r\n");
    testfiles::WriteBytes(ProgramPath(QStringLiteral("Favoriten.txt")),
                          "Favoriten;www.neu.de;Neu;Usa;\r\n");
    Tab.LoadLinkList();
    EXPECT_EQ(Bar("JvXPBar5")->Captions(), QStringList{"www.neu.de"});
    EXPECT_FALSE(QFile::exists(ProgramPath(QStringLiteral("Favoriten.txt"))));

    // Where the user's file cannot be replaced, the file beside the program stays.
    QDir(ProgramPath(QStringLiteral("Daten"))).removeRecursively();
    testfiles::WriteBytes(ProgramPath(QStringLiteral("Daten")), "kein Ordner");
    testfiles::WriteBytes(ProgramPath(QStringLiteral("Favoriten.txt")),
                          "Favoriten;www.neu.de;Neu;Usa;\r\n");
    Tab.LoadLinkList();
    EXPECT_TRUE(QFile::exists(ProgramPath(QStringLiteral("Favoriten.txt"))));
}

// A folder whose entries nobody can remove, not even root (the immutable flag); cleared again
// when the guard goes.
class TImmutableFolder
{
public:
    // Stores the path in the local file name encoding and tries to set the flag at once; Set
    // records whether that worked.
    explicit TImmutableFolder(const QString& path) : Path(QFile::encodeName(path))
    {
        Set = Flag(true);
    }
    // Clears the flag only when this guard set it.
    ~TImmutableFolder()
    {
        if (Set)
            Flag(false);
    }
    // False where the flag could not be set; the test then skips.
    bool Set = false;

private:
    // Opens the folder, reads its flags, sets or clears FS_IMMUTABLE_FL and writes them back,
    // leaving the other flags as they were. Returns false when the open or either ioctl fails, and
    // closes the descriptor once it was opened. Changing this flag needs the CAP_LINUX_IMMUTABLE
    // capability and a file system that supports it.
    bool Flag(bool on) const
    {
        const int fd = ::open(Path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // The write is tried only when the read worked.
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
    QByteArray Path;
};

TEST_F(LinkListTest, AFavouriteAddedIsNeverOverwrittenByTheFileBesideTheProgram)
{
    testfiles::WriteBytes(ProgramPath(QStringLiteral("Favoriten.txt")),
                          "Favoriten;www.neu.de;Neu;Usa;\r\n");
    // Daten must exist before the lock, since an immutable folder takes no new entries either;
    // files inside Daten stay writable.
    QDir().mkpath(ProgramPath(QStringLiteral("Daten")));
    // The file beside the program cannot be removed.
    TImmutableFolder locked(Folder.path());
    // GTEST_SKIP ends the test here; the guard's destructor still runs, but clears nothing.
    if (!locked.Set)
        GTEST_SKIP() << "the immutable flag cannot be set here";
    // The favourites from the file beside the program are shown, though that file cannot be
    // removed.
    Tab.LoadLinkList();
    EXPECT_EQ(Bar("JvXPBar5")->Captions(), QStringList{"www.neu.de"});
    EXPECT_TRUE(QFile::exists(ProgramPath(QStringLiteral("Favoriten.txt"))));

    FillPanel("Favoriten", "www.mein.de", "Meins", "Italien");
    Tab.AddLinkToList();
    EXPECT_EQ(Host.Boxes, QStringList{"Anlage des Links in der Link Liste war erfolgreich !"});
    EXPECT_EQ(Bar("JvXPBar5")->Captions(), (QStringList{"www.neu.de", "www.mein.de"}));
    // Reloading must not take the file beside the program again and drop the added favourite.
    Tab.LoadLinkList();
    EXPECT_EQ(Bar("JvXPBar5")->Captions(), (QStringList{"www.neu.de", "www.mein.de"}));
    // The user's file holds the row taken from beside the program, then the added one.
    EXPECT_EQ(testfiles::ReadBytes(ProgramPath(QStringLiteral("Daten/Favoriten.txt"))),
              "Favoriten;www.neu.de;Neu;Usa;\r\nFavoriten;www.mein.de;Meins;Italien;\r\n");
}

TEST_F(LinkListTest, ClickedItemsOpenTheirWholeLinkAndStayTheOnlyHighlight)
{
    // Three times the caption limit, so the caption is cut while a click must still open the whole
    // link; nothing listens on port 1.
    const QString longLink =
        QStringLiteral("http://127.0.0.1:1/") + QString(3 * MaxLinkItemText, u'a');
    Index.WriteFile(ListPath, "Indexing;javascript:alert(1);Skript;Usa;\r\n"
                              "Indexing;" +
                                  longLink.toLatin1() +
                                  ";Lang;Usa;\r\n"
                                  "Foren;http://127.0.0.1:1/forum;Forum;Usa;\r\n");
    // Shown at a real size so that visualItemRect gives the on-screen places the mouse clicks use.
    Tab.resize(900, 700);
    Tab.show();
    // The toggle opens the side bars and loads the list.
    Widget<QToolButton>("cmdLinkFavEinAus")->click();
    ASSERT_EQ(Bar("JvXPBar1")->Captions().size(), 2);
    // The long link's caption is cut to exactly MaxLinkItemText characters.
    ASSERT_EQ(Bar("JvXPBar1")->Captions().value(1).size(), MaxLinkItemText);
    const auto click = [this](const char* bar, int row) {
        QListWidget* list = Items(bar);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };

    // The javascript: link is refused with a status text and is not opened.
    click("JvXPBar1", 0);
    EXPECT_EQ(LastStatusText,
              QStringLiteral("Nur http- und https-Links der Link Liste können geöffnet werden !"));
    click("JvXPBar1", 1);
    // The address box gets the whole link, not the cut caption.
    EXPECT_EQ(Widget<QComboBox>("txtLinkListeAdresse")->currentText(), longLink);
    // The refusal answered the earlier click only.
    EXPECT_EQ(LastStatusText, QString());
    click("JvXPBar3", 0);
    EXPECT_EQ(Widget<QComboBox>("txtLinkListeAdresse")->currentText(),
              QStringLiteral("http://127.0.0.1:1/forum"));
    // A click in Bar3 drops the earlier selection in Bar1.
    EXPECT_TRUE(Items("JvXPBar1")->selectedItems().isEmpty());
    EXPECT_EQ(Items("JvXPBar3")->selectedItems().size(), 1);
}

TEST_F(LinkListTest, SharedItemsOpenOnlyAsWebAddresses)
{
    // Everything but an http or https address is refused, including a bare path and ftp.
    const char* refused[] = {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,x",
                             "/etc", "ftp://a.test"};
    for (const char* caption : refused) {
        Status.StatusTexts.clear();
        // The click handler is called directly, with the caption as the link.
        Tab.JvXPBar1ItemClick(Bar("JvXPBar1"), QString::fromLatin1(caption));
        EXPECT_EQ(Status.StatusTexts,
                  QStringList{"Nur http- und https-Links der Link Liste können geöffnet werden !"})
            << caption;
    }
    // Nothing was opened, so no browser engine was even started.
    EXPECT_EQ(Widget<TWebBrowser>("txtLinkListeIEAusgabeBrowser")->ViewIfCreated(), nullptr);
}

} // namespace

namespace {

TEST_F(LinkListTest, HugeRowIsCutToOneShortItem)
{
    // 1 << 20 is 1048576 bytes, used for both the link and the description. The caption is cut to
    // MaxLinkItemText, and the row after it still loads.
    const QByteArray huge(1 << 20, 'x');
    Index.WriteFile(ListPath,
                    "Foren;www." + huge + ".de;" + huge + ";Usa;\nForen;www.klein.de;k;Usa;\n");
    Tab.LoadLinkList();
    const QStringList captions = Bar("JvXPBar3")->Captions();
    ASSERT_EQ(captions.size(), 2);
    EXPECT_EQ(captions[0].size(), MaxLinkItemText);
    EXPECT_EQ(captions[1], QStringLiteral("www.klein.de"));
}

} // namespace
