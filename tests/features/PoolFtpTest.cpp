/*
 * Drives TNzbPool against a local FTP test server: the pool uses real FTP sessions, while
 * FakePoolHost and FakeSurface stand in for the window and the log panel and record what the pool
 * shows. The fixture checks that the server runs, sets a German locale for number formats, routes
 * status texts into FakeSurface and points the pool at the index account. Tests then place index
 * files, day folders and canned listings on the server, inject faults through TFaults, and check
 * both the server's files and command log and what the host recorded. Many checks guard that the
 * shared index and rating files are never lost, shortened or left beside mrv- temporaries, and
 * that bad names from listings never reach a command.
 */
#include "core/DeploymentSettings.h"
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "features/NzbPool.h"
#include "features/PoolIndex.h"
#include "features/PoolWindowHost.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/ProviderIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// Keeps only the status panel texts; the memo calls do nothing, so tests read the pool's messages
// from Statuses.
class FakeSurface : public ILogSurface
{
public:
    void SetStatusPanelText(const QString& text) override { Statuses << text; }
    int MemoLineCount(int) const override { return 0; }
    void ClearMemo(int) override {}
    void AppendMemoLine(int, const QString&) override {}
    QStringList MemoLines(int) const override { return {}; }
    void ProcessEventsOnce() override {}
    QStringList Statuses;
};

// Stands in for the pool window. Message boxes, the pool box, list rows with their ticks, progress
// and the day choice live in public fields that tests read and set directly.
class FakePoolHost : public IPoolWindowHost
{
public:
    void ShowInformation(const QString& text) override { Boxes << text; }
    void ShowError(const QString& text) override { Boxes << text; }
    void ProcessEvents() override { QCoreApplication::processEvents(); }
    void SetPoolListButtonEnabled(bool e) override { ListButton = e; }
    void SetPoolSearchControlsEnabled(bool e) override { SearchControls = e; }
    void SetPoolIndexInputsEnabled(bool e) override { IndexInputs = e; }
    void SetWebSearchPageEnabled(bool) override {}
    void ShowWaitForm(const QString&) override {}
    void HideWaitForm() override {}
    // Returns the preset OpenFiles as the user's choice, so upload tests pick local files without
    // a dialog.
    QStringList ExecuteOpenDialog(const TFileDialogRequest&) override { return OpenFiles; }
    void SaveSettings() override {}
    // The file is read at import time, because the pool's downloaded copy is expected to be gone
    // afterwards. OnImport lets a test act between imports, for instance to raise the abort flag.
    void ImportNZBFiles(const QString& path) override
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        Imported << path;
        ImportedBytes << file.readAll();
        if (OnImport)
            OnImport();
    }
    void ShowInLinkList(const QString& url) override { LinkUrl = url; }
    void ClearPoolBox() override { Box.clear(); }
    void AddPoolBoxItem(const QString& name) override { Box << name; }
    void SelectPoolBoxItem(int index) override { BoxIndex = index; }
    int PoolBoxIndex() const override { return BoxIndex; }
    void SetRatingText(const QString& text) override { Rating = text; }
    void ClearPoolList() override { Rows.clear(); }
    // Rows arrive unticked; tests tick them by setting Checked.
    void AddPoolListRows(const std::vector<TPoolListRow>& rows) override
    {
        for (const TPoolListRow& r : rows)
            Rows.push_back({{r.Caption, r.Stamp, r.SizeText, r.Rating, r.Server}, false});
    }
    int PoolListCount() const override { return static_cast<int>(Rows.size()); }
    QStringList PoolListRow(int row) const override { return Rows[row].Texts; }
    bool PoolListChecked(int row) const override { return Rows[row].Checked; }
    void SetPoolListChecked(int row, bool c) override { Rows[row].Checked = c; }
    int PoolListSelected() const override { return Selected; }
    void SetPoolAbortEnabled(bool) override {}
    void SetPoolProgressRange(qint64 m) override { ProgressMax = m; }
    void SetPoolProgressPosition(qint64 p) override { Positions << p; }
    QDate PoolDate() const override { return QDate::currentDate(); }
    int DaysBoxIndex() const override { return DaysIndex; }
    QString DaysBoxText() const override { return DaysText; }
    void SelectDaysBoxEntry(int index) override { DaysIndex = index; }
    QString PoolWords() const override { return Words; }

    // Texts holds caption, stamp, size text, rating mark and server, in the order PoolListRow
    // returns them.
    struct TRow {
        QStringList Texts;
        bool Checked;
    };
    QStringList Boxes, Box, Imported, OpenFiles;
    QList<QByteArray> ImportedBytes;
    std::vector<TRow> Rows;
    // DaysText starts at one day, the choice SearchPoolDays reads unless a test sets another.
    QString Rating, LinkUrl, Words, DaysText = QStringLiteral("1 Tag");
    // -1 stands for no selected pool box entry or list row.
    int BoxIndex = -1, Selected = -1, DaysIndex = 0;
    bool ListButton = true, SearchControls = true, IndexInputs = true;
    qint64 ProgressMax = 0;
    QList<qint64> Positions;
    std::function<void()> OnImport;
};

// Short connect and idle timeouts keep a test that meets a refused or cut transfer from waiting
// long.
TFtpTiming ShortTiming()
{
    TFtpTiming timing;
    timing.ConnectTimeoutMs = 3000;
    timing.IdleTimeoutMs = 2000;
    return timing;
}

class PoolFtp : public ::testing::Test
{
protected:
    // The German locale groups thousands with a dot, as in "2.000 Bytes". Today is the name
    // PoolDayFolder gives the current date's folder.
    void SetUp() override
    {
        // Without a running server every FTP check below would fail for an unrelated reason, so
        // the test stops here.
        ASSERT_TRUE(Server.IsRunning()) << "pyftpdlib did not start";
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        SetLogSurface(&Surface);
        Pool.SetTiming(ShortTiming());
        UseIndexAccount(TFtpTestServer::WriterUser, TFtpTestServer::WriterPassword);
        Today = PoolDayFolder(QDate::currentDate());
    }
    // Surface is a fixture member that dies after this, so the global log surface is cleared
    // first.
    void TearDown() override { SetLogSurface(nullptr); }

    // The index account is the login used to read and rewrite the pool index file.
    void UseIndexAccount(const char* user, const char* password)
    {
        Pool.SetIndexAccount({QStringLiteral("127.0.0.1"), Server.Port(), QLatin1String(user),
                              QLatin1String(password)});
    }
    // Builds one index row: name, host, port, pool folder, user, password and description, each
    // closed by ';', with CR LF at the end.
    QByteArray IndexRow(const char* name, const char* user, const char* password) const
    {
        return QByteArray(name) + ";127.0.0.1;" + QByteArray::number(Server.Port()) + ";nzbpool;" +
               user + ';' + password + ";Beschreibung " + name + ";\r\n";
    }
    void WriteIndex(const QByteArray& bytes)
    {
        Server.WriteFile("NZBPoolIndex/NZBPoolIndex", bytes);
    }
    QByteArray Index() const { return Server.ReadFile("NZBPoolIndex/NZBPoolIndex"); }
    // Temporary upload names start with mrv-, and any such file left in a folder after an
    // operation counts as a leftover.
    QStringList Leftovers(const QString& folder) const
    {
        return QDir(Server.Root() + u'/' + folder)
            .entryList({QStringLiteral("mrv-*")}, QDir::Files);
    }
    // Writes an index of two pools on this server, the first with the writer account, and requires
    // the load to list both.
    void LoadWriterPool()
    {
        WriteIndex(IndexRow("Pool1", "writer", "writepw") + IndexRow("Leser", "reader", "readpw"));
        Pool.LoadPoolIndex();
        ASSERT_EQ(Host.Box.size(), 2);
    }
    // A logged command holding CR or NUL would mean raw control bytes from some name reached the
    // server.
    bool CommandLogClean() const
    {
        for (const QString& c : Server.Commands())
            if (c.contains(u'\r') || c.contains(QChar(0)))
                return false;
        return true;
    }

    // Host is declared before Pool because Pool is constructed from it. Server comes first so it
    // is running before either is used.
    TFtpTestServer Server;
    FakeSurface Surface;
    FakePoolHost Host;
    TNzbPool Pool{Host};
    QString Today;
};

} // namespace

TEST_F(PoolFtp, IndexListsPoolsAndAddsARowByteExactWithoutDeletingIt)
{
    // The old index mixes a malformed row ending in LF only, a second Pool1 with the reader
    // account, and a last row with no line end and a byte above 0x7F.
    const QByteArray old = IndexRow("Pool1", "writer", "writepw") + "Kaputt;a/../b;abc;x;u;p;;\n" +
                           IndexRow("Pool1", "reader", "readpw") + "Ohne;h;21;f;u;p;\xe4;";
    WriteIndex(old);
    Pool.LoadPoolIndex();
    // Every row is listed by name, duplicates and the malformed row included. The first row is
    // chosen and its description is shown as the rating text.
    EXPECT_EQ(Host.Box, (QStringList{"Pool1", "Kaputt", "Pool1", "Ohne"}));
    EXPECT_EQ(Host.BoxIndex, 0);
    EXPECT_EQ(Host.Rating, QStringLiteral("Beschreibung Pool1"));
    EXPECT_EQ(Pool.PoolName, QStringLiteral("Pool1"));
    EXPECT_EQ(Pool.PoolFolder, QStringLiteral("nzbpool"));
    EXPECT_TRUE(Host.ListButton);

    Server.ClearCommands();
    const QString port = QString::number(Server.Port());
    // AddPoolToIndex takes the seven fields in index order and writes them as one new row.
    ASSERT_TRUE(Pool.AddPoolToIndex({"Neu", "127.0.0.1", port, "nzbpool", "u", "p", ""}));
    // The old last row has no line end, so a CR LF is added before the new row, and every byte
    // before it stays as it was.
    EXPECT_EQ(Index(), old + "\r\nNeu;127.0.0.1;" + port.toLatin1() + ";nzbpool;u;p;;\r\n");
    // The index is loaded again after the write, so the box now lists five pools.
    EXPECT_EQ(Host.Box.size(), 5);
    EXPECT_TRUE(
        Host.Boxes.contains(QStringLiteral("Anlage des NZB-Pool im Index war erfolgreich !")));
    EXPECT_TRUE(Leftovers("NZBPoolIndex").isEmpty());
    // The new content must reach the index name through a rename onto it, never by deleting the
    // old file first.
    bool renamed = false;
    for (const QString& c : Server.Commands()) {
        EXPECT_NE(c, QStringLiteral("DELE NZBPoolIndex"));
        renamed = renamed || c == QStringLiteral("RNTO NZBPoolIndex");
    }
    EXPECT_TRUE(renamed);
    EXPECT_TRUE(Host.ListButton && Host.SearchControls && Host.IndexInputs);

    // The new pool is not chosen: the first "Pool1" stays in use. A row is taken by its
    // position: the second "Pool1" brings its own account.
    EXPECT_EQ(Pool.SelectedPoolRow, 0);
    // ApplyPoolRow uses the index row at that position, so row 2 brings the reader account of the
    // second Pool1.
    ASSERT_TRUE(Pool.ApplyPoolRow(2));
    EXPECT_EQ(Pool.SelectedPoolCells, Pool.PoolIndexTable[2]);
    EXPECT_EQ(Pool.SelectedPoolCells.value(4), QStringLiteral("reader"));
    // Row 5 is past the end: the call fails and row 2 stays chosen.
    EXPECT_FALSE(Pool.ApplyPoolRow(5));
    EXPECT_EQ(Pool.SelectedPoolRow, 2);
}

// Each refused write must leave the old index byte for byte, no temporary file, exactly one
// failure message, the old pool box and all controls enabled again.
TEST_F(PoolFtp, FailedIndexWritesLeaveTheIndexAsItWas)
{
    const QByteArray old = IndexRow("Pool1", "writer", "writepw");
    const QString port = QString::number(Server.Port());
    const QStringList fields = {"Neu", "127.0.0.1", port, "nzbpool", "u", "p", ""};
    struct Case {
        const char* name;
        const char* user;
        const char* password;
        qint64 quota;
        bool stor552;
    };
    // A 10-byte quota, a 552 reply to STOR and an account without write rights each stop the write
    // at a different step.
    const Case cases[] = {
        {"full quota", TFtpTestServer::WriterUser, TFtpTestServer::WriterPassword, 10, false},
        {"552", TFtpTestServer::WriterUser, TFtpTestServer::WriterPassword, -1, true},
        {"read-only", TFtpTestServer::ReaderUser, TFtpTestServer::ReaderPassword, -1, false},
    };
    TFtpTestServer::TFaults faults;
    for (const Case& c : cases) {
        WriteIndex(old);
        Host.Boxes.clear();
        Host.Box = QStringList{"vorher"};
        // faults is reset each round so that the fault of an earlier case does not carry over.
        faults = {};
        faults.QuotaBytes = c.quota;
        faults.Stor552 = c.stor552;
        Server.SetFaults(faults);
        UseIndexAccount(c.user, c.password);
        EXPECT_FALSE(Pool.AddPoolToIndex(fields)) << c.name;
        EXPECT_EQ(Index(), old) << c.name;
        EXPECT_TRUE(Leftovers("NZBPoolIndex").isEmpty()) << c.name;
        EXPECT_EQ(Host.Boxes, QStringList{"Anlage des NZB-Pool im Index ist fehlgeschlagen !"})
            << c.name;
        // The pool box is not reloaded after a failure, so the preset entry stays.
        EXPECT_EQ(Host.Box, QStringList{"vorher"}) << c.name;
        EXPECT_TRUE(Host.ListButton && Host.SearchControls && Host.IndexInputs) << c.name;
    }
    Server.SetFaults({});

    // A server that renames only to new names: the old index moves aside only once the
    // complete new copy lies beside it, and is never deleted under its name.
    WriteIndex(old);
    faults = {};
    faults.RenameOntoExistingRefused = true;
    Server.SetFaults(faults);
    Server.ClearCommands();
    UseIndexAccount(TFtpTestServer::WriterUser, TFtpTestServer::WriterPassword);
    ASSERT_TRUE(Pool.AddPoolToIndex(fields));
    // The old file ends with CR LF, so the new row follows it directly.
    EXPECT_EQ(Index(), old + "Neu;127.0.0.1;" + port.toLatin1() + ";nzbpool;u;p;;\r\n");
    EXPECT_TRUE(Leftovers("NZBPoolIndex").isEmpty());
    const QStringList log = Server.Commands();
    EXPECT_FALSE(log.contains(QStringLiteral("DELE NZBPoolIndex")));
    // The index may move aside only after a complete temporary copy is stored, so some STOR of an
    // mrv- name must come before the RNFR of the index.
    const int aside = static_cast<int>(log.indexOf(QStringLiteral("RNFR NZBPoolIndex")));
    ASSERT_GE(aside, 0);
    int stored = -1;
    for (int i = 0; i < aside; ++i)
        if (log[i].startsWith(QLatin1String("STOR mrv-")))
            stored = i;
    EXPECT_GE(stored, 0);
    Server.SetFaults({});

    // A server account that may not rename still gets the new content, by a plain STOR.
    WriteIndex(old);
    // This account may not rename, so the content must reach the index name by STOR alone.
    UseIndexAccount(TFtpTestServer::NoRenameUser, TFtpTestServer::NoRenamePassword);
    ASSERT_TRUE(Pool.AddPoolToIndex(fields));
    EXPECT_EQ(Index(), old + "Neu;127.0.0.1;" + port.toLatin1() + ";nzbpool;u;p;;\r\n");
    EXPECT_TRUE(Leftovers("NZBPoolIndex").isEmpty());
    EXPECT_TRUE(CommandLogClean());
}

// Each case rewrites the index and then a rating file under one mix of refused renames and a cut
// STOR, while the server snapshots the watched file between commands.
TEST_F(PoolFtp, IndexAndRatingsAreNeverAbsentOrShorterWhateverTheServerRefuses)
{
    const QString port = QString::number(Server.Port());
    const QStringList fields = {"Neu", "127.0.0.1", port, "nzbpool", "u", "p", ""};
    const QByteArray newRow = "Neu;127.0.0.1;" + port.toLatin1() + ";nzbpool;u;p;;\r\n";
    const QString day = QStringLiteral("nzbpool/") + Today + u'/';
    // The old rating block is a line of 38 asterisks, the day path of the nzb and one text line.
    const QByteArray oldRating = QByteArray(38, '*') + "\r\n" + Today.toLatin1() + "/a\r\nalt\r\n";
    // stored says whether the new content is expected to arrive: a refused rename alone does not
    // lose it, but a cut STOR does.
    const struct {
        const char* name;
        bool ontoRefused, allRefused, cut, noRenameRight, stored;
    } cases[] = {
        {"rename onto a file refused", true, false, false, false, true},
        {"every rename refused", false, true, false, false, true},
        {"account without the right to rename", false, false, false, true, true},
        {"cut STOR", false, false, true, false, false},
        {"cut STOR, rename onto a file refused", true, false, true, false, false},
        {"cut STOR, every rename refused", false, true, true, false, false},
    };
    // Between any two commands the file is there and begins with all it held before.
    const auto checkShots = [&](const QByteArray& before) {
        // More than five snapshots shows the watch really followed the command sequence.
        // FirstBrokenShot returns empty text when every snapshot passes.
        EXPECT_GT(Server.WatchShots().size(), 5);
        EXPECT_EQ(
            Server
                .FirstBrokenShot([&](const QByteArray& bytes) { return bytes.startsWith(before); })
                .toStdString(),
            "");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the no-rename case logs in with an account that may not rename, and its index row
        // carries that account.
        const char* user =
            c.noRenameRight ? TFtpTestServer::NoRenameUser : TFtpTestServer::WriterUser;
        const char* password =
            c.noRenameRight ? TFtpTestServer::NoRenamePassword : TFtpTestServer::WriterPassword;
        const QByteArray index = IndexRow("Pool1", user, password);
        Server.SetFaults({});
        WriteIndex(index);
        UseIndexAccount(user, password);
        Server.WriteFile(day + QStringLiteral("a.nzb"), "nzb");
        Server.WriteFile(day + QStringLiteral("a.txt"), oldRating);
        TFtpTestServer::TFaults faults;
        faults.RenameOntoExistingRefused = c.ontoRefused;
        faults.RenameRefused = c.allRefused;
        faults.StorCut = c.cut;
        faults.Watch = QStringLiteral("NZBPoolIndex/NZBPoolIndex");
        Server.SetFaults(faults);
        Server.ClearCommands();
        // On a cut STOR the call reports failure and the index keeps its old bytes.
        EXPECT_EQ(Pool.AddPoolToIndex(fields), c.stored);
        checkShots(index);
        EXPECT_EQ(Index(), c.stored ? index + newRow : index);
        EXPECT_TRUE(Leftovers("NZBPoolIndex").isEmpty());
        EXPECT_FALSE(Server.Commands().contains(QStringLiteral("DELE NZBPoolIndex")));

        // The same faults now watch the rating file of today's a.nzb.
        faults.Watch = day + QStringLiteral("a.txt");
        Server.SetFaults(faults);
        Pool.LoadPoolIndex();
        // The rating file is named relative to the pool folder, the form SelectRatingTarget gives
        // it for a.nzb.
        Pool.RatingFileName = Today + QStringLiteral("/a.txt");
        Pool.RatingPoolName = QStringLiteral("Pool1");
        // As a listing of the chosen pool would have set it: the rating goes to that pool.
        Pool.RatingPoolCells = Pool.SelectedPoolCells;
        Server.ClearCommands();
        Surface.Statuses.clear();
        // The call returns true in every case. The new block, ending in a line of asterisks, is
        // appended only when stored holds; otherwise a failure status appears.
        EXPECT_TRUE(Pool.WriteRating(QStringLiteral("neu")));
        checkShots(oldRating);
        const QByteArray rating = Server.ReadFile(day + QStringLiteral("a.txt"));
        EXPECT_TRUE(rating.startsWith(oldRating));
        EXPECT_EQ(rating.endsWith("neu\r\n" + QByteArray(38, '*') + "\r\n"), c.stored);
        EXPECT_EQ(Surface.Statuses.contains(QStringLiteral(
                      "Hochladen des NZB-Bewertung-Files auf Pool1 ist fehlgeschlagen !")),
                  !c.stored);
        EXPECT_TRUE(Leftovers(day).isEmpty());
        EXPECT_FALSE(Server.Commands().contains(QStringLiteral("DELE a.txt")));
    }
    Server.SetFaults({});
}

// A download that ends early must count as failed, so nothing is uploaded on the basis of partial
// content.
TEST_F(PoolFtp, ACutDownloadOfTheIndexOrARatingIsAFailureAndSendsNothing)
{
    LoadWriterPool();
    const QByteArray index = Index();
    const QString day = QStringLiteral("nzbpool/") + Today + u'/';
    const QByteArray rating = QByteArray(38, '*') + "\r\n" + Today.toLatin1() +
                              "/a\r\nerste Bewertung, f\xfcr alle\r\n" + QByteArray(38, '*') +
                              "\r\n";
    Server.WriteFile(day + QStringLiteral("a.nzb"), "nzb");
    Server.WriteFile(day + QStringLiteral("a.txt"), rating);
    const QString port = QString::number(Server.Port());
    const auto stores = [&] { return Server.Commands().filter(QStringLiteral("STOR")); };
    TFtpTestServer::TFaults faults;
    // The server ends transfers of the index file early.
    faults.Short = QStringList{"NZBPoolIndex"};
    Server.SetFaults(faults);

    Pool.LoadPoolIndex();
    EXPECT_TRUE(Host.Box.isEmpty());
    EXPECT_TRUE(Surface.Statuses.contains(
        QStringLiteral("Herunterladen des NZB-Pool-Index ist fehlgeschlagen...")));
    Host.Boxes.clear();
    Server.ClearCommands();
    // AddPoolToIndex reads the current index first, and with that download cut no STOR is sent.
    EXPECT_FALSE(Pool.AddPoolToIndex({"Neu", "127.0.0.1", port, "nzbpool", "u", "p", ""}));
    EXPECT_EQ(Host.Boxes, QStringList{"Herunterladen des NZB-Pool-Index ist fehlgeschlagen..."});
    EXPECT_EQ(Index(), index);
    EXPECT_TRUE(stores().isEmpty()) << stores().join(u',').toStdString();

    Server.SetFaults({});
    LoadWriterPool();
    // With the faults cleared, today is listed and its single row becomes the rating target.
    Pool.SearchPoolDate(Today);
    ASSERT_EQ(Host.Rows.size(), 1u);
    Host.Selected = 0;
    Pool.SelectRatingTarget();
    // Now only the rating file's download is cut.
    faults.Short = QStringList{"a.txt"};
    Server.SetFaults(faults);
    Surface.Statuses.clear();
    Pool.ReadPoolRatings();
    // A cut rating is not shown in part, so the rating text stays empty.
    EXPECT_EQ(Host.Rating, QString());
    EXPECT_TRUE(Surface.Statuses.contains(
        QStringLiteral("Herunterladen des NZB-Bewertung-Files von Pool1 ist fehlgeschlagen...")));
    Server.ClearCommands();
    Surface.Statuses.clear();
    // Writing a rating reads the file first, so the same cut makes the write fail and leaves the
    // server's file unchanged.
    EXPECT_FALSE(Pool.WriteRating(QStringLiteral("zweite Bewertung")));
    EXPECT_TRUE(Surface.Statuses.contains(
        QStringLiteral("Herunterladen des NZB-Bewertung-Files von Pool1 ist fehlgeschlagen...")));
    EXPECT_EQ(Server.ReadFile(day + QStringLiteral("a.txt")), rating);
    EXPECT_TRUE(stores().isEmpty()) << stores().join(u',').toStdString();
}

// A server that renames nothing and stores over no file: the shared name must be deleted before
// it can be written, and the complete copy beside it stays until the name holds the content.
TEST_F(PoolFtp, AServerRefusingRenamesAndOverwritesAlwaysHoldsAWholeIndex)
{
    const QString port = QString::number(Server.Port());
    const QStringList fields = {"Neu", "127.0.0.1", port, "nzbpool", "u", "p", ""};
    const QByteArray index = IndexRow("Pool1", "writer", "writepw");
    const QByteArray added = index + "Neu;127.0.0.1;" + port.toLatin1() + ";nzbpool;u;p;;\r\n";
    // One round writes completely; in the other the STOR under the index name is cut.
    for (const bool storeBreaks : {false, true}) {
        SCOPED_TRACE(storeBreaks ? "the store under the name breaks" : "stored");
        Server.SetFaults({});
        // Removes mrv- files the earlier round left, so each round counts only its own leftovers.
        for (const QString& left : Leftovers("NZBPoolIndex"))
            QFile::remove(Server.Root() + QStringLiteral("/NZBPoolIndex/") + left);
        WriteIndex(index);
        TFtpTestServer::TFaults faults;
        faults.RenameRefused = true;
        // With renames and overwrites both refused, the only way is to delete the index name and
        // store it again.
        faults.StorOntoExistingRefused = true;
        if (storeBreaks)
            faults.StorCutNames = QStringList{"NZBPoolIndex"};
        faults.Watch = QStringLiteral("NZBPoolIndex/NZBPoolIndex");
        Server.SetFaults(faults);
        Server.ClearCommands();
        EXPECT_EQ(Pool.AddPoolToIndex(fields), !storeBreaks);
        EXPECT_GT(Server.WatchShots().size(), 5);
        // In every snapshot a whole copy must exist, either under the index name or in the
        // temporary file beside it.
        EXPECT_EQ(Server.FirstShotWithoutWholeCopy(
                      [&](const QByteArray& bytes) { return bytes.startsWith(index); }),
                  QString());
        const QStringList log = Server.Commands();
        const auto at = [&](const QString& prefix) {
            for (int i = 0; i < log.size(); ++i)
                if (log[i].startsWith(prefix))
                    return i;
            return -1;
        };
        // The temporary copy is stored before the index name is deleted.
        EXPECT_LT(at(QStringLiteral("STOR mrv-")), at(QStringLiteral("DELE NZBPoolIndex")));
        if (storeBreaks) {
            // The one complete copy left is the one beside the name.
            EXPECT_EQ(at(QStringLiteral("DELE mrv-")), -1);
            const QStringList left = Leftovers("NZBPoolIndex");
            ASSERT_EQ(left.size(), 1);
            EXPECT_EQ(Server.ReadFile(QStringLiteral("NZBPoolIndex/") + left[0]), added);
        } else {
            // The temporary copy is deleted only after the index name has been deleted.
            EXPECT_LT(at(QStringLiteral("DELE NZBPoolIndex")), at(QStringLiteral("DELE mrv-")));
            EXPECT_EQ(Index(), added);
            EXPECT_TRUE(Leftovers("NZBPoolIndex").isEmpty());
        }
    }
}

// Whether the login lands at the root or already inside the index folder, the pool finds the index
// and adds to it.
TEST_F(PoolFtp, AnIndexAccountThatLogsInToTheIndexFolderStaysThere)
{
    const QByteArray index = IndexRow("Pool1", "writer", "writepw") +
                             IndexRow("Z\xfcrich", "reader", "readpw") +
                             IndexRow("Dritter", "reader", "readpw");
    const QString port = QString::number(Server.Port());
    // An empty LoginFolder is a plain root login; the second round starts inside NZBPoolIndex.
    for (const QString& login : {QString(), QStringLiteral("NZBPoolIndex")}) {
        SCOPED_TRACE(login.toStdString());
        WriteIndex(index);
        TFtpTestServer::TFaults faults;
        faults.LoginFolder = login;
        Server.SetFaults(faults);
        Server.ClearCommands();
        Pool.LoadPoolIndex();
        EXPECT_EQ(Host.Box, (QStringList{"Pool1", QStringLiteral("Zürich"), "Dritter"}));
        // Name and description hold characters above ASCII, and the expected row shows each
        // written as a single byte.
        ASSERT_TRUE(Pool.AddPoolToIndex(
            {QStringLiteral("Gäste"), "127.0.0.1", port, "nzbpool", "u", "p", "für €"}));
        EXPECT_EQ(Index(), index + "G\xe4ste;127.0.0.1;" + port.toLatin1() +
                               ";nzbpool;u;p;f\xfcr \x80;\r\n");
        EXPECT_EQ(Host.Box.size(), 4);
        const QStringList commands = Server.Commands();
        EXPECT_TRUE(commands.contains("PWD"));
        // PWD is sent in both rounds, but CWD into the index folder only when the login did not
        // start there.
        EXPECT_EQ(commands.contains("CWD NZBPoolIndex"), login.isEmpty());
    }
}

// A server that keeps sending past the pool's limits holds neither the memory nor the window.
TEST_F(PoolFtp, AnIndexOrListingOf64MiBEndsAtTheLimit)
{
    // The test expects 64 MiB to be past the pool's limit for the index as well as for a listing.
    LoadWriterPool();
    const QByteArray huge(64 << 20, ';');
    WriteIndex(huge);
    TFtpTestServer::TFaults faults;
    faults.SizeRefused = true; // the size is learnt only by receiving it
    Server.SetFaults(faults);
    Server.ClearCommands();
    Pool.LoadPoolIndex();
    EXPECT_TRUE(Host.Box.isEmpty());
    EXPECT_TRUE(Surface.Statuses.contains(
        QStringLiteral("Herunterladen des NZB-Pool-Index ist fehlgeschlagen...")));
    // RETR was sent, so the limit is applied while receiving, not by refusing in advance.
    EXPECT_TRUE(Server.Commands().contains(QStringLiteral("RETR NZBPoolIndex")));
    Host.Boxes.clear();
    EXPECT_FALSE(Pool.AddPoolToIndex(
        {"Neu", "127.0.0.1", QString::number(Server.Port()), "nzbpool", "u", "p", ""}));
    EXPECT_EQ(Host.Boxes, QStringList{"Herunterladen des NZB-Pool-Index ist fehlgeschlagen..."});
    // A failed read sends no STOR, and the huge index keeps its size.
    EXPECT_EQ(Index().size(), huge.size());
    EXPECT_TRUE(Server.Commands().filter(QStringLiteral("STOR")).isEmpty());

    Server.SetFaults({});
    LoadWriterPool();
    Server.WriteFile(QStringLiteral("nzbpool/") + Today + QStringLiteral("/a.nzb"), "nzb");
    QTemporaryDir canned;
    QFile list(canned.filePath(QStringLiteral("list")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Each line is a valid listing entry; repeating it to about 64 MiB builds a listing far past
    // PoolListingLimit.
    const QByteArray line = "-rw-r--r-- 1 o g 3 Sep 15 14:03 " + QByteArray(50, 'n') + ".nzb\r\n";
    list.write(line.repeated(static_cast<int>(huge.size() / line.size())));
    list.close();
    faults = {};
    faults.CannedList = list.fileName();
    Server.SetFaults(faults);
    Host.Boxes.clear();
    Pool.SearchPoolDate(Today);
    EXPECT_TRUE(Host.Rows.empty());
    EXPECT_EQ(Host.Boxes,
              QStringList{"NZB Daten konnten nicht aus der NZB-Pool Suche gelesen werden !"});
    // LastTransferBytes shows the listing transfer stopped at the limit instead of receiving
    // everything.
    EXPECT_LE(Pool.IdFTP2.LastTransferBytes(), PoolListingLimit);
}

// ReplaceSharedFile gets the content as read earlier plus a builder, and must rebuild from what
// the server holds when it writes.
TEST_F(PoolFtp, AReplaceRebuildsFromWhatAnotherClientWroteMeanwhile)
{
    Server.WriteFile("shared/file", "A;\r\nB;\r\n");
    // A bare session with the writer account, used without TNzbPool.
    TFtpSession ftp({QStringLiteral("127.0.0.1"), Server.Port(),
                     QLatin1String(TFtpTestServer::WriterUser),
                     QLatin1String(TFtpTestServer::WriterPassword)},
                    ShortTiming());
    ASSERT_TRUE(ftp.Connect());
    ASSERT_TRUE(ftp.ChangeDir(QStringLiteral("shared")));
    QByteArray written;
    // Read as "A;" only: B was added by someone else after our read.
    ASSERT_TRUE(TNzbPool::ReplaceSharedFile(
        ftp, QStringLiteral("file"), "A;\r\n", true,
        [](const QByteArray& current) { return current + "C;\r\n"; }, &written));
    // B, written by another client, survives because the builder is applied to the server's
    // current content.
    EXPECT_EQ(Server.ReadFile("shared/file"), QByteArray("A;\r\nB;\r\nC;\r\n"));
    EXPECT_EQ(written, QByteArray("A;\r\nB;\r\nC;\r\n"));
    EXPECT_TRUE(Leftovers("shared").isEmpty());
}

TEST_F(PoolFtp, DayListingShowsRatingsAndTransfersTickedRowsUntilAborted)
{
    LoadWriterPool();
    const QString day = QStringLiteral("nzbpool/") + Today + u'/';
    // Five NZB files of 1000 up to 5000 bytes, each filled with its own digit.
    for (int i = 1; i <= 5; ++i)
        Server.WriteFile(day + QStringLiteral("f%1.nzb").arg(i),
                         QByteArray(1000 * i, char('0' + i)));
    // f2.txt is the rating of f2.nzb; notes.doc is neither and must not be listed.
    Server.WriteFile(day + QStringLiteral("f2.txt"), "Bewertung");
    Server.WriteFile(day + QStringLiteral("notes.doc"), "x");

    Pool.SearchPoolDate(Today);
    ASSERT_EQ(Host.Rows.size(), 5u);
    EXPECT_EQ(Host.Rows[1].Texts[0], Today + QStringLiteral("/f2.nzb"));
    // The size uses the German grouping set in SetUp.
    EXPECT_EQ(Host.Rows[1].Texts[2], QStringLiteral("2.000 Bytes"));
    // Column 3 tells whether a rating file exists beside the row's nzb.
    EXPECT_EQ(Host.Rows[1].Texts[3], QStringLiteral("Ja"));
    EXPECT_EQ(Host.Rows[0].Texts[3], QStringLiteral("Nein"));
    EXPECT_EQ(Host.Rows[4].Texts[4], QStringLiteral("Pool1"));

    // Read the ratings of the selected "Ja" row.
    Host.Selected = 1;
    Pool.ReadPoolRatings();
    EXPECT_EQ(Host.Rating, QStringLiteral("Bewertung"));

    // Abort while the second row is imported: rows three to five stay ticked.
    for (auto& row : Host.Rows)
        row.Checked = true;
    // The abort is raised inside the second import, so the transfer loop must check the flag
    // between files.
    Host.OnImport = [&] {
        if (Host.Imported.size() == 2)
            Pool.PoolAbortFlag = 1;
    };
    Pool.PoolProgressFlag = true;
    Pool.TransferCheckedPoolNZBs();
    Pool.PoolProgressFlag = false;
    ASSERT_EQ(Host.Imported.size(), 2);
    EXPECT_EQ(QFileInfo(Host.Imported[0]).fileName(), QStringLiteral("f1.nzb"));
    EXPECT_TRUE(Host.Imported[0].startsWith(Pool.PrivateFolder() + u'/'));
    EXPECT_EQ(Host.ImportedBytes[1], QByteArray(2000, '2'));
    // Rows already handled are unticked, and the three not reached stay ticked.
    const bool ticked[] = {false, false, true, true, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Host.Rows[i].Checked, ticked[i]) << i;
    // Downloaded copies in the private folder are removed after import, even on abort.
    EXPECT_TRUE(QDir(Pool.PrivateFolder()).isEmpty());

    // A failed download unticks only its own row; the others are still fetched.
    Host.OnImport = nullptr;
    Host.Imported.clear();
    // f4.nzb's transfer is cut; f3 and f5 still arrive, and all three rows end unticked.
    TFtpTestServer::TFaults faults;
    faults.Cut = QStringList{"f4.nzb"};
    Server.SetFaults(faults);
    Pool.TransferCheckedPoolNZBs();
    EXPECT_EQ(Host.Imported.size(), 2);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Host.Rows[i].Checked) << i;
    EXPECT_TRUE(
        Surface.Statuses.contains(QStringLiteral("Herunterladen des NZB-Files ") + Today +
                                  QStringLiteral("/f4.nzb auf Pool1 ist fehlgeschlagen...")));
    EXPECT_TRUE(QDir(Pool.PrivateFolder()).isEmpty());
    EXPECT_TRUE(CommandLogClean());
}

TEST_F(PoolFtp, NDaysListYesterdayFirstAndMissingDaysAreReported)
{
    LoadWriterPool();
    // Day folders get the names PoolDayFolder gives each date.
    const QString yesterday = PoolDayFolder(QDate::currentDate().addDays(-1));
    Server.WriteFile(QStringLiteral("nzbpool/") + yesterday + QStringLiteral("/alt.nzb"), "a");
    Server.WriteFile(QStringLiteral("nzbpool/") + Today + QStringLiteral("/neu.nzb"), "n");
    // One day reaches back to yesterday, so yesterday and today are listed, the older day first.
    Host.DaysText = QStringLiteral("1 Tag");
    Pool.SearchPoolDays();
    ASSERT_EQ(Host.Rows.size(), 2u);
    EXPECT_EQ(Host.Rows[0].Texts[0], yesterday + QStringLiteral("/alt.nzb"));
    EXPECT_EQ(Host.Rows[1].Texts[0], Today + QStringLiteral("/neu.nzb"));

    Host.DaysText = QStringLiteral("2 Tage");
    Surface.Statuses.clear();
    Pool.SearchPoolDays();
    EXPECT_EQ(Host.Rows.size(), 2u);
    // The day before yesterday has no folder. This is reported as a status, and the two found days
    // are still listed.
    const QString missing = PoolDayFolder(QDate::currentDate().addDays(-2));
    EXPECT_TRUE(Surface.Statuses.contains(
        QStringLiteral("Für das Datum ") + missing +
        QStringLiteral(" sind keine Daten in der NZB-Pool Suche vorhanden.")));
}

TEST_F(PoolFtp, RatingsAppendBlocksAndAFailedReadSendsNothing)
{
    LoadWriterPool();
    const QString day = QStringLiteral("nzbpool/") + Today + u'/';
    Server.WriteFile(day + QStringLiteral("a.nzb"), "nzb");
    Pool.SearchPoolDate(Today);
    ASSERT_EQ(Host.Rows.size(), 1u);
    Host.Selected = 0;
    // SelectRatingTarget derives the rating file from the selected row, with .nzb replaced by
    // .txt, and keeps the row's server as the rating pool.
    Pool.SelectRatingTarget();
    EXPECT_EQ(Pool.RatingFileName, Today + QStringLiteral("/a.txt"));
    EXPECT_EQ(Pool.RatingPoolName, QStringLiteral("Pool1"));
    // The first write finds no rating file and creates one, as the status shows.
    ASSERT_TRUE(Pool.WriteRating(QStringLiteral("eins\nzwei\ndrei")));
    EXPECT_TRUE(Surface.Statuses.contains(
        QStringLiteral("Noch kein NZB-Bewertung-File vorhanden auf Pool1. Lege ein neues "
                       "NZB-Bewertung-File an...")));
    ASSERT_TRUE(Pool.WriteRating(QStringLiteral("vier\nf\u00fcnf\nsechs")));
    const QList<QByteArray> lines = Server.ReadFile(day + QStringLiteral("a.txt")).split('\n');
    ASSERT_EQ(lines.size(), 17); // two blocks of eight lines and the piece after the last CR LF
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_EQ(lines[0], QByteArray(38, '*') + '\r');
    EXPECT_EQ(lines[1], (Today + QStringLiteral("/a")).toLatin1() + '\r');
    // The date line holds the day and a time, 34 bytes in all.
    EXPECT_TRUE(lines[2].startsWith("Datum : " + Today.toLatin1() + " Zeit: "));
    EXPECT_EQ(lines[2].size(), 34);
    EXPECT_EQ(lines[4], "eins\r");
    EXPECT_EQ(lines[7], QByteArray(38, '*') + '\r');
    EXPECT_EQ(lines[13], "f\xfcnf\r");
    EXPECT_TRUE(Leftovers(day).isEmpty());

    // A rating file that cannot be read is not replaced by one holding only the new block.
    const QByteArray before = Server.ReadFile(day + QStringLiteral("a.txt"));
    TFtpTestServer::TFaults faults;
    faults.Cut = QStringList{"a.txt"};
    Server.SetFaults(faults);
    Server.ClearCommands();
    Surface.Statuses.clear();
    EXPECT_FALSE(Pool.WriteRating(QStringLiteral("neu")));
    EXPECT_TRUE(Surface.Statuses.contains(
        QStringLiteral("Herunterladen des NZB-Bewertung-Files von Pool1 ist fehlgeschlagen...")));
    EXPECT_EQ(Server.ReadFile(day + QStringLiteral("a.txt")), before);
    for (const QString& c : Server.Commands())
        EXPECT_FALSE(c.startsWith(QLatin1String("STOR"))) << c.toStdString();

    Host.Boxes.clear();
    Pool.RatingFileName.clear();
    // With no rating target the write stops at once with a message box.
    EXPECT_FALSE(Pool.WriteRating(QStringLiteral("text")));
    EXPECT_EQ(Host.Boxes, QStringList{"Keine NZB-Datei zum Bewerten ausgewählt !"});
}

TEST_F(PoolFtp, UploadsSkipListedNamesAndUseATemporaryName)
{
    LoadWriterPool();
    QTemporaryDir local;
    auto make = [&](const char* name) {
        QFile file(local.filePath(QLatin1String(name)));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("<nzb>") + name);
        return file.fileName();
    };
    // make writes local files whose content is '<nzb>' followed by their name.
    Host.OpenFiles = {make("a.nzb"), make("b.nzb")};
    // With xa.nzb already in the day folder, a.nzb is not uploaded while b.nzb is.
    Server.WriteFile(QStringLiteral("nzbpool/") + Today + QStringLiteral("/xa.nzb"), "x");
    Server.ClearCommands();
    Pool.UploadNZBFilesToPool();
    const QString day = QStringLiteral("nzbpool/") + Today + u'/';
    EXPECT_TRUE(Server.ReadFile(day + QStringLiteral("a.nzb")).isEmpty());
    EXPECT_EQ(Server.ReadFile(day + QStringLiteral("b.nzb")), QByteArray("<nzb>b.nzb"));
    EXPECT_EQ(Host.Boxes.last(), QStringLiteral("Dateien hochgeladen !"));
    // b.nzb is stored under a temporary name and renamed, never stored under its own name.
    EXPECT_TRUE(Server.Commands().contains(QStringLiteral("RNTO b.nzb")));
    EXPECT_FALSE(Server.Commands().contains(QStringLiteral("STOR b.nzb")));
    EXPECT_TRUE(Leftovers(day).isEmpty());

    // The first upload of a new day creates its folder; the same files again upload nothing.
    Pool.UploadNZBFilesToPool();
    // The second run finds both names already listed and processes nothing.
    EXPECT_EQ(Host.Boxes.last(),
              QStringLiteral("Dateien sind schon in der NZB-Pool Suche "
                             "vorhanden. Es wurden keine Dateien verarbeitet !"));
    // A full disk leaves no part under the file's name.
    QDir(Server.Root() + u'/' + day).removeRecursively();
    // After the day folder is removed, a 3-byte quota breaks the upload.
    TFtpTestServer::TFaults faults;
    faults.QuotaBytes = 3;
    Server.SetFaults(faults);
    Pool.UploadNZBFilesToPool();
    EXPECT_EQ(Host.Boxes.last(), QStringLiteral("Hochladen eines NZB-Files fehlgeschlagen !"));
    // Neither the file nor a temporary part remains in the day folder.
    EXPECT_TRUE(QDir(Server.Root() + u'/' + day).entryList(QDir::Files).isEmpty());
}

TEST_F(PoolFtp, ListedNamesGoBackAsTheBytesTheServerSent)
{
    LoadWriterPool();
    const QString day = Server.Root() + QStringLiteral("/nzbpool/") + Today;
    QDir().mkpath(day);
    // A Latin-1 name as older clients stored it, and a UTF-8 one.
    const QByteArray latin = QFile::encodeName(day) + "/\xe4rger.nzb";
    // Both names are created from raw bytes through fopen, bypassing Qt's file name encoding.
    const QByteArray utf8 = QFile::encodeName(day) + "/\xc3\xbc"
                                                     "ber.nzb";
    // Each file holds the last eight bytes of its own path, so a file's content tells which one
    // arrived.
    for (const QByteArray& path : {latin, utf8}) {
        FILE* file = std::fopen(path.constData(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(path.right(8).constData(), file);
        std::fclose(file);
    }
    // Both names are listed with their characters decoded, one from Latin-1 bytes and one from
    // UTF-8.
    Pool.SearchPoolDate(Today);
    ASSERT_EQ(Host.Rows.size(), 2u);
    QStringList captions;
    for (auto& row : Host.Rows) {
        captions << row.Texts[0];
        row.Checked = true;
    }
    captions.sort();
    EXPECT_EQ(captions, (QStringList{Today + QStringLiteral("/\u00e4rger.nzb"),
                                     Today + QStringLiteral("/\u00fcber.nzb")}));
    // Each RETR must send the name's bytes exactly as listed, or the server would not find the
    // file; the contents show that both arrived.
    Pool.TransferCheckedPoolNZBs();
    ASSERT_EQ(Host.Imported.size(), 2);
    QList<QByteArray> contents = Host.ImportedBytes;
    std::sort(contents.begin(), contents.end());
    QList<QByteArray> expected = {latin.right(8), utf8.right(8)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contents, expected);
    // Qt cannot name this file to remove it with the server's folder.
    std::remove(latin.constData());
}

TEST_F(PoolFtp, AnUnusableOrUnknownRowReachesNoServer)
{
    // Row 1 has a port that is not a number, and row 2 a folder holding a CR.
    WriteIndex(IndexRow("Pool1", "writer", "writepw") + "Kaputt;127.0.0.1;abc;nzbpool;u;p;;\r\n" +
               "Zeilen;127.0.0.1;" + QByteArray::number(Server.Port()) + ";nzb\rpool;u;p;;\r\n");
    Pool.LoadPoolIndex();
    ASSERT_EQ(Host.Box.size(), 3);
    Server.WriteFile(QStringLiteral("nzbpool/") + Today + QStringLiteral("/a.nzb"), "a");
    Pool.SearchPoolDate(Today);
    ASSERT_EQ(Host.Rows.size(), 1u);
    // Choosing either bad row makes the listing fail with a message and without any new login at
    // the server.
    for (int row : {1, 2}) {
        Pool.ApplyPoolRow(row);
        const int logins = Server.LoginCount();
        Host.Boxes.clear();
        Pool.SearchPoolDate(Today);
        EXPECT_EQ(Host.Boxes, QStringList{"Verbindung zum NZB-Pool Suche fehlgeschlagen !"}) << row;
        EXPECT_EQ(Server.LoginCount(), logins) << row;
    }
    // An index that can no longer be read leaves no pool chosen: nothing reaches a pool
    // server, whatever the rows of an earlier listing say.
    Pool.ApplyPoolRow(0);
    // Row 0 is usable and lists today's file.
    Pool.SearchPoolDate(Today);
    ASSERT_EQ(Host.Rows.size(), 1u);
    // Deleting the index makes the next load fail.
    QFile::remove(Server.Root() + QStringLiteral("/NZBPoolIndex/NZBPoolIndex"));
    Pool.LoadPoolIndex();
    EXPECT_TRUE(Host.Box.isEmpty());
    EXPECT_EQ(Pool.SelectedPoolRow, -1);
    // A row from the earlier listing is put back ticked, yet neither the transfer nor the search
    // may log in.
    Host.Rows = {{{Today + QStringLiteral("/a.nzb"), "", "1 Bytes", "Nein", "Pool1"}, true}};
    const int logins = Server.LoginCount();
    Pool.TransferCheckedPoolNZBs();
    Pool.SearchPoolDate(Today);
    EXPECT_TRUE(Host.Imported.isEmpty());
    EXPECT_EQ(Server.LoginCount(), logins);
}

TEST_F(PoolFtp, HostileListingsNeverReachOutsideThePrivateFolder)
{
    LoadWriterPool();
    const QString day = QStringLiteral("nzbpool/") + Today + u'/';
    Server.WriteFile(day + QStringLiteral("gut.nzb"), "gut");
    QTemporaryDir canned;
    const QString listing = canned.filePath(QStringLiteral("list"));
    // cannedList makes the server answer LIST with the given bytes instead of the folder's real
    // contents.
    auto cannedList = [&](const QByteArray& bytes) {
        QFile file(listing);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.close();
        TFtpTestServer::TFaults faults;
        faults.CannedList = listing;
        Server.SetFaults(faults);
    };
    const QByteArray line = "-rw-r--r-- 1 o g 3 Sep 15 14:03 ";
    // The listing mixes junk, names with / and \, '.', '..', a name holding CR, a 304-byte name
    // and a size too large for a 64-bit integer.
    cannedList("junk\r\n" + line + "../../x.nzb\r\n" + line + "..\\..\\y.nzb\r\n" + line + ".\r\n" +
               line + "..\r\n" + line + "c\rr.nzb\r\n" + line + QByteArray(300, 'l') + ".nzb\r\n" +
               line + "gut.nzb\r\n" +
               "-rw-r--r-- 1 o g 99999999999999999999999 Sep 15 14:03 z.nzb");
    Pool.SearchPoolDate(Today);
    QStringList captions;
    for (const auto& row : Host.Rows)
        captions << row.Texts[0].mid(Today.size() + 1);
    // Names with /, '.', '..' or CR are dropped. The backslash name and the long name stay as
    // captions.
    EXPECT_EQ(captions,
              (QStringList{"..\\..\\y.nzb", QString(300, u'l') + ".nzb", "gut.nzb", "z.nzb"}));
    // The size that overflows is shown as 0 bytes.
    EXPECT_EQ(Host.Rows.back().Texts[2], QStringLiteral("0 Bytes"));

    // Every row is fetched under a name of one component inside the private folder (a name over
    // 255 bytes is shortened); only the one the server really has arrives.
    Server.SetFaults({});
    // A snapshot of the server root shows afterwards that no download wrote there.
    const QStringList before =
        QDir(Server.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (auto& row : Host.Rows)
        row.Checked = true;
    Pool.TransferCheckedPoolNZBs();
    // Only gut.nzb exists on the server; the other rows fail, but they are unticked too.
    ASSERT_EQ(Host.Imported.size(), 1);
    for (const QString& path : Host.Imported)
        EXPECT_EQ(QFileInfo(path).absolutePath(), Pool.PrivateFolder());
    EXPECT_EQ(Host.ImportedBytes, QList<QByteArray>{"gut"});
    for (const auto& row : Host.Rows)
        EXPECT_FALSE(row.Checked);
    EXPECT_EQ(QDir(Server.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_TRUE(QDir(Pool.PrivateFolder()).isEmpty());
    EXPECT_TRUE(CommandLogClean());

    // A listing beyond 16 MiB is refused as a whole (counted as it arrives, with its line ends
    // as LF: libcurl converts those of listings).
    QByteArray huge;
    // The limit plus an eighth: each line of about 45 bytes loses one byte when CR LF is counted
    // as LF, so the margin keeps the counted size above the limit.
    while (huge.size() <= PoolListingLimit + PoolListingLimit / 8)
        huge += line + "f" + QByteArray::number(huge.size()) + ".nzb\r\n";
    cannedList(huge);
    Host.Boxes.clear();
    Pool.SearchPoolDate(Today);
    EXPECT_TRUE(Host.Rows.empty());
    EXPECT_EQ(Host.Boxes,
              QStringList{"NZB Daten konnten nicht aus der NZB-Pool Suche gelesen werden !"});

    // So is a rating file beyond 4 MiB.
    Server.SetFaults({});
    // A fresh listing replaces the refused one before the rating file is added.
    Pool.SearchPoolDate(Today);
    // One byte over RatingFileLimit, and the next listing marks the row as rated.
    Server.WriteFile(day + QStringLiteral("gut.txt"), QByteArray(RatingFileLimit + 1, 'r'));
    Pool.SearchPoolDate(Today);
    ASSERT_FALSE(Host.Rows.empty());
    Host.Selected = static_cast<int>(Host.Rows.size()) - 1;
    ASSERT_EQ(Host.Rows[Host.Selected].Texts[3], QStringLiteral("Ja"));
    Pool.ReadPoolRatings();
    // No part of the oversized rating is shown.
    EXPECT_FALSE(Host.Rating.contains(QLatin1String("rrrr")));
    EXPECT_TRUE(Surface.Statuses.contains(
        QStringLiteral("Herunterladen des NZB-Bewertung-Files von Pool1 ist fehlgeschlagen...")));
}

TEST(PoolWebSearch, TheNameAfterTheFirstUnderscoreGoesEncoded)
{
    // A temporary program folder with a provider ini supplies the subject search URL.
    QTemporaryDir program;
    SetProgramFolder(program.path());
    testprovider::WriteProviderIni(
        program.path(), {{"WebPages/SubjectSearchUrl", "https://web.example.invalid/search?q="}});
    ReloadDeploymentSettings();
    FakePoolHost host;
    TNzbPool pool(host);
    // The part after the first underscore, without .nzb, is percent-encoded, and further
    // underscores stay. With no underscore the whole caption is encoded, slash included.
    const char* const cases[][2] = {
        {"15.09.2005/Film_A&B #1.nzb", "A%26B%20%231"},
        {"15.09.2005/ohne.nzb", "15.09.2005%2Fohne"},
        {"d/a_b_c.nzb", "b_c"},
    };
    for (const auto& c : cases) {
        host.Rows = {{{QString::fromUtf8(c[0]), "", "", "Nein", "P"}, false}};
        host.Selected = 0;
        pool.WebSearchPoolEntry();
        EXPECT_EQ(host.LinkUrl,
                  QStringLiteral("https://web.example.invalid/search?q=") + QLatin1String(c[1]))
            << c[0];
    }
    // Resets the program folder and settings so later tests do not see this provider ini.
    SetProgramFolder(QString());
    ReloadDeploymentSettings();
}

TEST_F(PoolFtp, SimpleModeListsTheChosenDayOnceThePoolsAreLoaded)
{
    Server.WriteFile(QStringLiteral("nzbpool/") + Today + QStringLiteral("/heute.nzb"), "h");
    WriteIndex(IndexRow("Pool1", "writer", "writepw"));
    // Modus is global, so it is saved and restored around each load.
    const QString mode = Settings.Modus;
    // In mode 0, loading the pools also lists today for the chosen pool.
    Settings.Modus = QStringLiteral("0");
    Pool.LoadPoolIndex();
    Settings.Modus = mode;
    ASSERT_EQ(Host.Rows.size(), 1u);
    EXPECT_EQ(Host.Rows[0].Texts[0], Today + QStringLiteral("/heute.nzb"));

    // An empty index chooses nothing and lists nothing.
    WriteIndex("");
    // An empty index chooses no pool, so nothing is listed either.
    Settings.Modus = QStringLiteral("0");
    Pool.LoadPoolIndex();
    Settings.Modus = mode;
    EXPECT_TRUE(Host.Box.isEmpty());
    EXPECT_TRUE(Host.Rows.empty());
}

TEST_F(PoolFtp, AnAccountOfTheIndexLogsInWithItsStoredBytes)
{
    // User and password are taken from the index as stored bytes that are not ASCII.
    WriteIndex("Alt;127.0.0.1;" + QByteArray::number(Server.Port()) + ";nzbpool;" +
               TFtpTestServer::Latin1User + ';' + TFtpTestServer::Latin1Password + ";;\r\n");
    Server.WriteFile(QStringLiteral("nzbpool/") + Today + QStringLiteral("/alt.nzb"), "a");
    Pool.LoadPoolIndex();
    Pool.SearchPoolDate(Today);
    ASSERT_EQ(Host.Rows.size(), 1u);
    // The USER command as the server logged it shows that the stored name was sent.
    EXPECT_TRUE(Server.Commands().contains(QStringLiteral("USER b?r")));
}

TEST_F(PoolFtp, ANameHoldingALineBreakOrNulIsDroppedNotCut)
{
    LoadWriterPool();
    const QString day = QStringLiteral("nzbpool/") + Today + u'/';
    // The files a cut name would fetch or a smuggled command would hit.
    for (const char* name : {"evil.nzb", "lf.nzb", "crlf.nzb", "tail.nzb", "nul.nzb", "a.nzb"})
        Server.WriteFile(day + QLatin1String(name), name);
    // gut.nzb is the one valid entry that every listing carries.
    Server.WriteFile(day + QStringLiteral("gut.nzb"), "gut");
    QTemporaryDir canned;
    const QString listing = canned.filePath(QStringLiteral("list"));
    const QByteArray line = "-rw-r--r--   1 owner group        3 Sep 15 14:03 ";
    // Each name hides a second command or a NUL, and cutting it at the break would leave the name
    // of a real file.
    const QByteArray names[] = {
        "evil.nzb\rDELE a.nzb",          "lf.nzb\nDELE a.nzb",
        "crlf.nzb\r\nDELE a.nzb",        "tail.nzb\r",
        QByteArray("nul.nzb\0.nzb", 12),
    };
    for (const QByteArray& name : names) {
        // Each name is tried in a Unix-style listing line and in a DOS-style one.
        for (const bool dos : {false, true}) {
            const QByteArray head = dos ? "09-15-05  02:03PM            3 " : line;
            QFile file(listing);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write("total 2\r\n" + head + name + "\r\n" + head + "gut.nzb\r\n");
            file.close();
            TFtpTestServer::TFaults faults;
            faults.CannedList = listing;
            Server.SetFaults(faults);
            Server.ClearCommands();
            Host.Imported.clear();
            Host.ImportedBytes.clear();
            Pool.SearchPoolDate(Today);
            // The broken entry is dropped whole, leaving only gut.nzb.
            ASSERT_EQ(Host.Rows.size(), 1u) << name.toStdString() << dos;
            EXPECT_EQ(Host.Rows[0].Texts[0], Today + QStringLiteral("/gut.nzb"));
            Host.Rows[0].Checked = true;
            Server.SetFaults({});
            Pool.TransferCheckedPoolNZBs();
            EXPECT_EQ(Host.ImportedBytes, QList<QByteArray>{"gut"}) << name.toStdString();
            // No DELE may appear, and no RETR of any file but gut.nzb.
            for (const QString& c : Server.Commands())
                EXPECT_FALSE(
                    c.startsWith(QLatin1String("DELE")) ||
                    (c.startsWith(QLatin1String("RETR ")) && c != QLatin1String("RETR gut.nzb")))
                    << c.toStdString();
        }
    }
    // a.nzb, the target of the smuggled DELE, still holds its content.
    EXPECT_EQ(Server.ReadFile(day + QStringLiteral("a.nzb")), QByteArray("a.nzb"));
    EXPECT_TRUE(CommandLogClean());
}
