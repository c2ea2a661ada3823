// The news-server editor over a real "NewsServer.lst" and the protected forms of its passwords.
#include "tests/shell/TfrmEinstellungenTestFixture.h"

#include "core/TStruckturdaten.h"
#include "engine/EngineServices.h"
#include "features/ui/TNewsreaderTab.h"
#include "shell/NewsServerPasswords.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/PumpUntil.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Keeps secrets in a map in memory so the tests can see what the password layer stored, replaced
// and removed. Write always succeeds; Read returns false for an unknown key and leaves secret as
// it was.
class MemorySecrets : public INewsServerSecrets
{
public:
    bool Write(const QString& key, const QString& secret) override
    {
        Store.insert(key, secret);
        return true;
    }
    bool Read(const QString& key, QString& secret) override
    {
        if (!Store.contains(key))
            return false;
        secret = Store.value(key);
        return true;
    }
    void Remove(const QString& key) override { Store.remove(key); }
    // Public so the tests can compare its values with the passwords they typed. For example, after
    // a second save under the same name it must hold the new password alone.
    QMap<QString, QString> Store;
};

// Each test starts from a list file with one row whose password is in clear text. That file is
// loaded into Table, which the tests hand to TNewsServerList.
class NewsServerEditorTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // FileRows reads the list back from this path, so what the editor writes on save can be
        // checked on disk.
        ListPath = Root + QStringLiteral("/CacheReader/NewsServer.lst");
        // The fields are separated by semicolons and the row ends in CR LF: server, user, clear
        // password, mail address and post name, with nothing after the last semicolon.
        testfiles::WriteBytes(ListPath,
                              "alt.example;nutzer;klar;alt@example.invalid;Alter Name;\r\n");
        // Every test relies on this row being row 0, so a failed load ends the test here.
        ASSERT_TRUE(Table.LoadFromFile(ListPath));
    }

    // Sets the five editor fields by their object names. The user name is always "leser", so a
    // test that needs another one sets it after Fill.
    void Fill(TfrmEinstellungen& d, const QString& server, const QString& password)
    {
        Control<QLineEdit>(d, "txtNewsServer")->setText(server);
        Control<QLineEdit>(d, "txtNewsUsername")->setText(QStringLiteral("leser"));
        Control<QLineEdit>(d, "txtNewsUserPasswort")->setText(password);
        Control<QLineEdit>(d, "txtNewsUserEMail")->setText(QStringLiteral("leser@example.invalid"));
        Control<QLineEdit>(d, "txtNewsUserPostName")->setText(QStringLiteral("Lena Leser"));
    }

    // setCurrentRow does not emit itemClicked, so the signal is emitted by hand for the handler
    // that fills the fields from the picked row.
    void Pick(TfrmEinstellungen& d, int row)
    {
        Control<QListWidget>(d, "lsbNewsServer")->setCurrentRow(row);
        emit Control<QListWidget>(d, "lsbNewsServer")
            ->itemClicked(Control<QListWidget>(d, "lsbNewsServer")->item(row));
    }

    // Splits only at LF, so each row keeps its CR. The empty piece after the last LF is dropped,
    // so a file with one row gives one entry.
    QList<QByteArray> FileRows() const
    {
        QList<QByteArray> rows = testfiles::ReadBytes(ListPath).split('\n');
        rows.removeAll(QByteArray());
        return rows;
    }

    QString ListPath;
    TStruckturdaten Table;
};

// Follows one password from typing, through the file and the store, back into the field, and then
// out again when its row is deleted.
TEST_F(NewsServerEditorTest, RoundTripThroughTheSecretStore)
{
    MemorySecrets secrets;
    TNewsServerPasswords passwords(&secrets);
    TNewsServerList list(Table, passwords);
    auto dialog = Open(&list);
    ASSERT_EQ(Control<QListWidget>(*dialog, "lsbNewsServer")->count(), 1);

    // A row of an earlier version holds its password in clear.
    Pick(*dialog, 0);
    // A clear cell from the old format is shown as it stands.
    EXPECT_EQ(Control<QLineEdit>(*dialog, "txtNewsUserPasswort")->text(), QStringLiteral("klar"));
    EXPECT_EQ(Control<QLineEdit>(*dialog, "txtNewsUserPostName")->text(),
              QStringLiteral("Alter Name"));

    // The password holds the row separator ";" and a "<". It goes to the secret store, so the row
    // must stay intact.
    Fill(*dialog, QStringLiteral("news.example"), QStringLiteral("pw;<x"));
    Control<QToolButton>(*dialog, "cmdNewsServerSpeichern")->click();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("News Server wurde hinzugefügt.")});
    EXPECT_EQ(Messages.first().Kind, dmInformation);
    // The new row is appended as row 1 and becomes the selection, and the editor fields are
    // cleared after the save.
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_TRUE(Control<QLineEdit>(*dialog, "txtNewsServer")->text().isEmpty());
    EXPECT_TRUE(Control<QLineEdit>(*dialog, "txtNewsUserPostName")->text().isEmpty());
    ASSERT_EQ(Control<QListWidget>(*dialog, "lsbNewsServer")->count(), 2);
    const QList<QByteArray> rows = FileRows();
    ASSERT_EQ(rows.size(), 2);
    // The cell holds a "mv-secret:" reference into the store instead of the password.
    EXPECT_TRUE(rows[1].startsWith("news.example;leser;mv-secret:"));
    EXPECT_FALSE(rows[1].contains("pw"));
    // The "\r" at the end is left over because FileRows splits at LF alone.
    EXPECT_TRUE(rows[1].endsWith(";leser@example.invalid;Lena Leser;\r"));
    EXPECT_EQ(secrets.Store.values(), QStringList{QStringLiteral("pw;<x")});

    // Picking the row resolves the reference back to the password through secrets.
    Pick(*dialog, 1);
    EXPECT_EQ(Control<QLineEdit>(*dialog, "txtNewsUserPasswort")->text(), QStringLiteral("pw;<x"));
    EXPECT_EQ(list.SelectedRow(), 1);

    // A name listed twice ends as one row, and the replaced secret goes.
    Table.AddRow();
    // The table gets a third row under the same server name, so the next save meets the name
    // twice. Both must end as one row, and only the new secret "neu" may remain in the store.
    Table.SetCell(2, 0, QStringLiteral("news.example"));
    Fill(*dialog, QStringLiteral("news.example"), QStringLiteral("neu"));
    Control<QToolButton>(*dialog, "cmdNewsServerSpeichern")->click();
    // Two rows remain: the old clear row and the merged news.example.
    EXPECT_EQ(FileRows().size(), 2);
    EXPECT_EQ(secrets.Store.values(), QStringList{QStringLiteral("neu")});

    Messages.clear();
    // Deleting the referenced row also forgets its secret, so the store ends up empty. Only the
    // server field is cleared; the post name stays.
    Pick(*dialog, 1);
    Control<QToolButton>(*dialog, "cmdNewsServerLoeschen")->click();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("News Server wurde gelöscht.")});
    EXPECT_EQ(FileRows().size(), 1);
    EXPECT_TRUE(secrets.Store.isEmpty());
    EXPECT_TRUE(Control<QLineEdit>(*dialog, "txtNewsServer")->text().isEmpty());
    EXPECT_EQ(Control<QLineEdit>(*dialog, "txtNewsUserPostName")->text(),
              QStringLiteral("Lena Leser"));
    EXPECT_EQ(Control<QListWidget>(*dialog, "lsbNewsServer")->count(), 1);

    // Also a name that is not listed gets the message, without a question.
    Messages.clear();
    // The name is in no row, yet the same message comes and the file keeps its one row.
    Control<QLineEdit>(*dialog, "txtNewsServer")->setText(QStringLiteral("fehlt.example"));
    Control<QToolButton>(*dialog, "cmdNewsServerLoeschen")->click();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("News Server wurde gelöscht.")});
    EXPECT_EQ(FileRows().size(), 1);
}

// With no secret service (nullptr), the password is written scrambled under a "mv-scrambled:"
// prefix, and the list file gets only the owner and user read and write bits.
TEST_F(NewsServerEditorTest, WithoutSecretServiceThePasswordIsScrambledAndTheFilePrivate)
{
    TNewsServerPasswords passwords(nullptr);
    TNewsServerList list(Table, passwords);
    auto dialog = Open(&list);
    Fill(*dialog, QStringLiteral("news.example"), QStringLiteral("Geheimnis äöü;"));
    Control<QToolButton>(*dialog, "cmdNewsServerSpeichern")->click();
    const QList<QByteArray> rows = FileRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[1].startsWith("news.example;leser;mv-scrambled:"));
    EXPECT_FALSE(rows[1].contains("Geheimnis"));
    EXPECT_EQ(QFile::permissions(ListPath), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadUser | QFileDevice::WriteUser);

    // Read back from the file by a fresh table.
    TStruckturdaten reread;
    ASSERT_TRUE(reread.LoadFromFile(ListPath));
    TNewsServerList again(reread, passwords);
    EXPECT_EQ(again.Entry(1).Password, QStringLiteral("Geheimnis äöü;"));
    EXPECT_EQ(again.Entry(0).Password, QStringLiteral("klar"));
}

// Protect yields a reference when the desktop service answers and a scrambled cell when it does
// not, so either form is accepted. Both forms must turn back into the password.
TEST_F(NewsServerEditorTest, DesktopSecretServiceOrScrambledFallbackWithinItsWait)
{
    TKeychainSecrets keychain(1500);
    TNewsServerPasswords passwords(&keychain);
    const QString cell = passwords.Protect(QStringLiteral("s3cret"));
    EXPECT_TRUE(TNewsServerPasswords::IsReferenceCell(cell) ||
                TNewsServerPasswords::IsScrambledCell(cell))
        << cell.toStdString();
    EXPECT_EQ(passwords.Unprotect(cell), QStringLiteral("s3cret"));
    passwords.Forget(cell);
    // An empty cell gives an empty password. A scrambled prefix whose rest cannot be unscrambled
    // is returned as it stands.
    EXPECT_EQ(passwords.Unprotect(QString()), QString());
    EXPECT_EQ(passwords.Unprotect(QStringLiteral("mv-scrambled:%%%")),
              QStringLiteral("mv-scrambled:%%%"));
}

// Each case misses one save rule: no server, no mail, or a semicolon in the server name. Each ends
// in one error message and leaves the file at its single row.
TEST_F(NewsServerEditorTest, SaveNeedsServerAndMailAndNoSeparator)
{
    TNewsServerPasswords passwords(nullptr);
    TNewsServerList list(Table, passwords);
    auto dialog = Open(&list);
    const struct {
        QString server, mail, message;
    } cases[] = {
        {QString(), QStringLiteral("a@example.invalid"),
         QStringLiteral("Sie haben keinen News Server eingegeben !")},
        {QStringLiteral("news.example"), QString(),
         QStringLiteral("Sie haben keine E-Mail Adresse eingegeben !")},
        {QStringLiteral("news;example"), QStringLiteral("a@example.invalid"),
         QStringLiteral("Die Angaben zum News Server dürfen kein Semikolon enthalten !")},
    };
    for (const auto& c : cases) {
        Messages.clear();
        Fill(*dialog, c.server, QStringLiteral("pw"));
        // Fill always sets a mail address, so the case's mail, which may be empty, overwrites it
        // afterwards.
        Control<QLineEdit>(*dialog, "txtNewsUserEMail")->setText(c.mail);
        Control<QToolButton>(*dialog, "cmdNewsServerSpeichern")->click();
        EXPECT_EQ(MessageTexts(), QStringList{c.message});
        EXPECT_EQ(Messages.first().Kind, dmError);
        EXPECT_EQ(FileRows().size(), 1);
    }
}

// The save writes the file at once, so closing with "Abbruch" finishes Rejected and still leaves
// the added server in the file.
TEST_F(NewsServerEditorTest, AbbruchKeepsAnAddedServer)
{
    TNewsServerPasswords passwords(nullptr);
    TNewsServerList list(Table, passwords);
    auto dialog = Open(&list);
    Fill(*dialog, QStringLiteral("news.example"), QStringLiteral("pw"));
    Control<QToolButton>(*dialog, "cmdNewsServerSpeichern")->click();
    // The spy must exist before the click to catch the finished signal.
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    dialog->cmdAbbruchClick();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().first().toInt(), QDialog::Rejected);
    EXPECT_EQ(FileRows().size(), 2);
}

} // namespace

// A server stored with its password in the secret store reaches the newsreader tab, which logs in
// with that password.
TEST_F(NewsServerEditorTest, StoredServerReachesTheNewsreaderWithItsPassword)
{
    TNntpTestServer server;
    TNntpTestServer::TSession session;
    // The server demands a login, so the group list arrives only if the referenced password was
    // resolved and sent.
    session.AuthRequired = true;
    server.SetSession(session);
    server.AddGroup("alt.test", 1, 4);
    server.Start();
    const auto services = std::make_shared<TEngineServices>();
    TLoopbackPorts ports(*services);
    // Pairs port 119, the standard NNTP port the stored server is reached on, with the test
    // server's plain port.
    ports.Set(119, server.PlainPort());
    TEngineTiming timing = services->CurrentEngineTiming();
    // Both newsreader timeouts are set to 3000, so a failed connection ends well inside
    // PumpUntil's limit of 20000.
    timing.NewsreaderConnectTimeoutMs = timing.NewsreaderReadTimeoutMs = 3000;
    services->SetEngineTiming(timing);

    MemorySecrets secrets;
    TNewsServerPasswords passwords(&secrets);
    TNewsServerList list(Table, passwords);
    auto dialog = Open(&list);
    Fill(*dialog, QStringLiteral("news.test.invalid"), QStringLiteral("testpass"));
    Control<QLineEdit>(*dialog, "txtNewsUsername")->setText(QStringLiteral("testuser"));
    Control<QToolButton>(*dialog, "cmdNewsServerSpeichern")->click();
    // The dialog is closed before the tab reads list; the list and its table stay alive.
    dialog.reset();
    // The cell holds a reference, never the password.
    const QList<QByteArray> rows = FileRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[1].contains("testpass"));

    TNewsreaderTab tab;
    // Any warning or exception in the tab fails the test instead of showing a box.
    tab.WarningBoxHook = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
    tab.ExceptionHook = [](const std::exception& e) { ADD_FAILURE() << e.what(); };
    QTemporaryDir cache;
    tab.Reader.CacheFolder = [&cache] { return cache.path(); };
    tab.Reader.Services = services;
    tab.SetNewsServers(&list);
    auto* box = Control<QComboBox>(tab, "cboNewsServerAuswahl");
    // Entry 0 is the old alt.example row and entry 1 is the server just saved.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), QStringLiteral("news.test.invalid"));
    box->setCurrentIndex(1);
    // The change handler is called directly with the index; it starts the group fetch that
    // PumpUntil waits for.
    tab.cboNewsServerAuswahlChange(1);
    ASSERT_TRUE(PumpUntil([&tab] { return !tab.Reader.Busy(); }, 20000));
    // Choosing the server in the tab also moves the list's selected row.
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_EQ(tab.Reader.Groups.Count(), 1);
    const auto commands = server.CommandLines();
    // The server saw the password in clear in the login command, so the reference was resolved
    // before sending.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "AUTHINFO PASS testpass"),
              commands.end());
}
