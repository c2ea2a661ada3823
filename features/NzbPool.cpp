/*
 * Drives the NZB pool page: it loads the index of pools from the index server, configures the pool
 * client IdFTP2 from the chosen index row, lists day folders, downloads NZB files into the
 * transfer list, uploads NZB files, and reads and appends ratings. Each operation that works on
 * IdFTP2 holds a TRunning guard over Running, so Busy() refuses pool changes until it ends, and
 * first calls UsePool(SelectedPoolCells) so it reaches the row the box shows. The index and rating
 * files on the server are rewritten only through ReplaceSharedFile, which stores a complete copy
 * beside the file and swaps it in after checking for changes by other clients. Names read from
 * listings are kept as raw bytes in ListedNames, so the name encoder sends them back unchanged.
 */
#include "features/NzbPool.h"

#include "core/DeploymentSettings.h"
#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "core/Windows1252.h"
#include "features/PoolIndex.h"
#include "features/PoolWindowHost.h"
#include "platform/FtpReplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QUrl>

namespace {

// The program's own texts (status line and boxes); what goes into the pool's files stays German.
QString Tr(const char* text)
{
    // Uses the "NzbPool" context, the same one the QT_TRANSLATE_NOOP markers below use, so the
    // marked texts are found in the translation.
    return QCoreApplication::translate("NzbPool", text);
}

// QT_TRANSLATE_NOOP only marks a text for extraction; each constant holds the German source text
// and is translated when it is passed to Tr.
const char* const IndexConnecting =
    QT_TRANSLATE_NOOP("NzbPool", "Verbindung zum NZB-Pool-Index wird aufgebaut...");
const char* const IndexConnectFailed =
    QT_TRANSLATE_NOOP("NzbPool", "Verbindung zum NZB-Pool-Index fehlgeschlagen !");
const char* const IndexLoading =
    QT_TRANSLATE_NOOP("NzbPool", "Herunterladen des NZB-Pool-Index...");
const char* const IndexLoaded =
    QT_TRANSLATE_NOOP("NzbPool", "Fertig mit Herunterladen des NZB-Pool-Index...");
const char* const IndexLoadFailed =
    QT_TRANSLATE_NOOP("NzbPool", "Herunterladen des NZB-Pool-Index ist fehlgeschlagen...");
const char* const IndexAdded =
    QT_TRANSLATE_NOOP("NzbPool", "Anlage des NZB-Pool im Index war erfolgreich !");
const char* const IndexAddFailed =
    QT_TRANSLATE_NOOP("NzbPool", "Anlage des NZB-Pool im Index ist fehlgeschlagen !");
const char* const SearchConnecting = QT_TRANSLATE_NOOP(
    "NzbPool", "Verbindung zu der NZB-Pool Suche wird aufgebaut (Suche starten)...");
const char* const SearchConnectFailed =
    QT_TRANSLATE_NOOP("NzbPool", "Verbindung zum NZB-Pool Suche fehlgeschlagen !");
const char* const NoDayFolder =
    QT_TRANSLATE_NOOP("NzbPool", "Für dieses Datum gibt es keine NZB-Files zum Anzeigen.");
const char* const ListFailed =
    QT_TRANSLATE_NOOP("NzbPool", "NZB Daten konnten nicht aus der NZB-Pool Suche gelesen werden !");
const char* const WaitText = QT_TRANSLATE_NOOP("NzbPool", "Transferliste wird gefüllt...");
const char* const Importing =
    QT_TRANSLATE_NOOP("NzbPool", "Übertragen des NZB Files in die Transferliste...");
const char* const Imported =
    QT_TRANSLATE_NOOP("NzbPool", "Fertig mit Übertragen des NZB Files in die Transferliste...");
const char* const NoRatingText = QT_TRANSLATE_NOOP("NzbPool", "Keine Bewertung eingegeben !");
const char* const NoRatingTarget =
    QT_TRANSLATE_NOOP("NzbPool", "Keine NZB-Datei zum Bewerten ausgewählt !");

// Built on each call because %1 is filled after translation, so the placeholder stays wherever the
// translated text puts it.
QString PoolConnectFailed(const QString& pool)
{
    return Tr(QT_TRANSLATE_NOOP("NzbPool", "Verbindung zum NZB-Pool Suche fehlgeschlagen (%1)!!"))
        .arg(pool);
}

QString RatingLoading(const QString& pool)
{
    return Tr(QT_TRANSLATE_NOOP("NzbPool", "Herunterladen des NZB-Bewertung-Files von %1..."))
        .arg(pool);
}

QString RatingLoaded(const QString& pool)
{
    return Tr(QT_TRANSLATE_NOOP("NzbPool",
                                "Fertig mit Herunterladen des NZB-Bewertung-Files von %1..."))
        .arg(pool);
}

QString RatingLoadFailed(const QString& pool)
{
    return Tr(QT_TRANSLATE_NOOP(
                  "NzbPool", "Herunterladen des NZB-Bewertung-Files von %1 ist fehlgeschlagen..."))
        .arg(pool);
}

// The day folder and the file name of a caption "d/<name>" (the name may hold no "/": listed
// names with one are dropped).
void SplitCaption(const QString& caption, QString& d, QString& name)
{
    // Example: "day/file.nzb" has its slash at 3, giving d "day" and name "file.nzb"; "file.nzb"
    // has no slash, giving an empty d and the whole caption as name, which callers take as "no
    // folder change".
    const int slash = static_cast<int>(caption.indexOf(u'/'));
    d = slash < 0 ? QString() : caption.left(slash);
    name = slash < 0 ? caption : caption.mid(slash + 1);
}

// The status line names a connection while it is made and is emptied after it.
bool ConnectShowing(const QString& connecting, const std::function<bool()>& connect)
{
    ShowStatus(connecting);
    const bool connected = connect();
    // The status line is emptied whether or not the connect succeeded, so the caller's own failure
    // or progress text comes next.
    ShowStatus(QString());
    return connected;
}

// Counts an operation on the pool client for as long as it runs.
class TRunning
{
public:
    // Increments on construction and decrements on destruction, so every return path of an
    // operation ends its count; nested operations stack, and Busy() is true while any of them
    // runs.
    explicit TRunning(int& count) : Count(count) { ++Count; }
    ~TRunning() { --Count; }
    // Copying is deleted because a copy would decrement the shared count a second time.
    TRunning(const TRunning&) = delete;
    TRunning& operator=(const TRunning&) = delete;

private:
    int& Count;
};

// True only when a listing succeeds and holds no entry with this name; a failed listing gives
// false, so a 550 on a read is taken as "absent" only when the listing confirms it.
bool ListedAbsent(TFtpSession& ftp, const QString& name)
{
    QByteArray listing;
    if (!ftp.List(listing, PoolListingLimit))
        return false;
    // Compares decoded file names, the same form entry.FileName has in the pool list.
    for (const TNZBPool& entry : ParsePoolListing(listing, QDate::currentDate()))
        if (entry.FileName == name)
            return false;
    return true;
}

// An index account may log in right in the index folder: PWD tells.
bool EnterIndexFolder(TFtpSession& index)
{
    // The working directory is compared with "/" plus the folder first; CWD is sent only when that
    // comparison fails, so an account that logs in inside the folder needs no change of directory.
    return index.WorkingDir() == u'/' + QLatin1String(PoolIndexFolder) ||
           index.ChangeDir(QLatin1String(PoolIndexFolder));
}

} // namespace

TNzbPool::TNzbPool(IPoolWindowHost& host)
    : Host(host), Private(QDir::tempPath() + QStringLiteral("/mrv-pool-XXXXXX"))
{
    // Restricts the folder to its owner (0700): it holds downloaded NZB copies and temporary
    // files.
    QFile::setPermissions(Private.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // 30 s to connect and 300 s idle are the defaults; SetTiming replaces both.
    Timing.ConnectTimeoutMs = 30000;
    // The pool client's transfer time-out. Transfers are byte-exact (image type): the index and
    // rating files are compared and rebuilt byte for byte, and ASCII mode would let the server
    // change their line ends.
    Timing.IdleTimeoutMs = 300000;
    // Timing is copied into IdFTP2 here; the index sessions are built from Timing on each call, so
    // SetTiming has to update both places.
    IdFTP2.SetTiming(Timing);
    // Called by IdFTP2 during transfers; the total argument is ignored. PoolTransferSize, taken
    // from the list's size column, sets the bar's range once per file (WorkBegun), and done then
    // moves it. Events are pumped on every call, even when the bar is off, which keeps the window
    // responsive and lets the page's handlers run.
    IdFTP2.SetProgress([this](qint64 done, qint64) {
        if (PoolProgressFlag) {
            if (!WorkBegun) {
                WorkBegun = true;
                Host.SetPoolProgressRange(PoolTransferSize);
            }
            Host.SetPoolProgressPosition(done);
        }
        Host.ProcessEvents();
    });
    // A name seen in a listing goes back as the exact bytes the server sent; any other name, such
    // as an upload or a temporary name, is encoded by PoolOwnNameBytes.
    IdFTP2.SetNameEncoder([this](const QString& name) {
        const auto it = ListedNames.constFind(name);
        return it != ListedNames.constEnd() ? it.value() : PoolOwnNameBytes(name);
    });
}

TNzbPool::~TNzbPool() = default;

void TNzbPool::SetTiming(const TFtpTiming& timing)
{
    Timing = timing;
    IdFTP2.SetTiming(timing);
}

void TNzbPool::SetIndexAccount(const TFtpAccount& account)
{
    IndexFtp = account;
    // The flag decides, not the account's contents: once the flag is set, IndexAccount returns
    // this account even when it is empty.
    IndexAccountSet = true;
}

TFtpAccount TNzbPool::IndexAccount() const
{
    if (IndexAccountSet)
        return IndexFtp;
    // Without an account set here, the deployment settings' PoolIndexFtp entry is read on every
    // call.
    return DeploymentFtpAccount(QStringLiteral("PoolIndexFtp"));
}

QString TNzbPool::ReservedName() const
{
    // 32 random bits as eight zero-padded hex digits, e.g. 255 gives "NZB000000ff.tmp"; Transfer
    // takes it once per run, passes it to PoolLocalCopyName and removes that name from the private
    // folder.
    return QStringLiteral("NZB%1.tmp")
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

void TNzbPool::RememberNames(const TNZBPoolGesamt& entries)
{
    // Keyed by the decoded name only, so a later entry with the same name replaces the bytes of an
    // earlier one; SearchPoolDays adds across day folders, and the last day listed wins.
    for (const TNZBPool& entry : entries)
        ListedNames.insert(entry.FileName, entry.RawName);
}

// ---- index ----

void TNzbPool::LoadPoolIndex()
{
    // Box, choice, list and memo are cleared first, so a failed load leaves no pool of the old
    // index chosen.
    Host.ClearPoolBox();
    DropPoolChoice();
    Host.ClearPoolList();
    Host.SetRatingText(QString());
    // A session separate from IdFTP2, built on each call from IndexAccount and Timing, and ended
    // when this function returns.
    TFtpSession index(IndexAccount(), Timing);
    const bool connected = ConnectShowing(Tr(IndexConnecting), [&] { return index.Connect(); });
    // Disabled only after the connect attempt and enabled again on every exit path below.
    Host.SetPoolListButtonEnabled(false);
    if (!connected) {
        ShowStatusAndClear(Tr(IndexConnectFailed));
        Host.SetPoolListButtonEnabled(true);
        return;
    }
    ShowStatus(Tr(IndexLoading));
    QByteArray bytes;
    // The && skips the download when the index folder cannot be entered.
    const bool got = EnterIndexFolder(index) &&
                     index.GetWhole(QLatin1String(PoolIndexFile), bytes, PoolIndexLimit);
    if (!got) {
        ShowStatusAndClear(Tr(IndexLoadFailed));
        index.Quit();
        Host.SetPoolListButtonEnabled(true);
        return;
    }
    ShowStatusAndClear(Tr(IndexLoaded));
    // Each row is a list of cells; cell 0 is the name shown in the box and cell 6 goes to the
    // rating memo in ApplyPoolRow.
    PoolIndexTable = ParsePoolIndex(bytes);
    for (const QStringList& row : PoolIndexTable)
        Host.AddPoolBoxItem(row.value(0));
    Host.SetPoolSearchControlsEnabled(true);
    Host.SetPoolListButtonEnabled(true);
    index.Quit();
    // With a non-empty index the first row is applied through ApplyPoolRow, which has no same-row
    // check, since the choice was dropped above.
    if (!PoolIndexTable.empty()) {
        Host.SelectPoolBoxItem(0);
        Host.ClearPoolList();
        Host.SetRatingText(QString());
        ApplyPoolRow(0);
        // In beginner mode the listing for the date the host shows follows at once.
        if (Settings.BeginnerMode())
            SearchPoolDate(PoolDayFolder(Host.PoolDate()));
    }
}

bool TNzbPool::AddPoolToIndex(const QStringList& fields)
{
    // The index is read fresh from the server, so the row is appended to what the server holds and
    // not to PoolIndexTable.
    TFtpSession index(IndexAccount(), Timing);
    const bool connected = ConnectShowing(Tr(IndexConnecting), [&] { return index.Connect(); });
    Host.SetPoolListButtonEnabled(false);
    Host.SetPoolSearchControlsEnabled(false);
    Host.SetPoolIndexInputsEnabled(false);
    // Shared by every exit path below, including the successful one.
    auto enableAll = [&] {
        Host.SetPoolListButtonEnabled(true);
        Host.SetPoolSearchControlsEnabled(true);
        Host.SetPoolIndexInputsEnabled(true);
    };
    if (!connected) {
        Host.ShowInformation(Tr(IndexConnectFailed));
        ShowStatusAndClear(Tr(IndexConnectFailed));
        enableAll();
        return false;
    }
    ShowStatus(Tr(IndexLoading));
    QByteArray bytes;
    const QString file = QLatin1String(PoolIndexFile);
    if (!EnterIndexFolder(index) || !index.GetWhole(file, bytes, PoolIndexLimit)) {
        Host.ShowInformation(Tr(IndexLoadFailed));
        ShowStatusAndClear(Tr(IndexLoadFailed));
        index.Quit();
        enableAll();
        return false;
    }
    ShowStatusAndClear(Tr(IndexLoaded));
    QByteArray written;
    // exists is true because the index was just read. The lambda appends the fields to whatever
    // content ReplaceSharedFile passes it, which may be a newer index if another client changed it
    // meanwhile.
    const bool ok = ReplaceSharedFile(
        index, file, bytes, true,
        [&](const QByteArray& current) { return AppendPoolIndexRow(current, fields); }, &written,
        PoolIndexLimit);
    index.Quit();
    if (!ok) {
        Host.ShowInformation(Tr(IndexAddFailed));
        ShowStatusAndClear(Tr(IndexAddFailed));
        enableAll();
        return false;
    }
    // The table is rebuilt from the bytes actually placed, so it also holds rows that other
    // clients added.
    PoolIndexTable = ParsePoolIndex(written);
    // The new pool shows at once but is not chosen: the highlighted position stays the pool in
    // use, with the row the new table holds there.
    const int chosen = Host.PoolBoxIndex();
    Host.ClearPoolBox();
    for (const QStringList& row : PoolIndexTable)
        Host.AddPoolBoxItem(row.value(0));
    // Example: the box showed position 2 and the new table has five rows, so 2 is selected again,
    // and ChoosePool keeps the list when that row's cells are unchanged or applies it when they
    // changed. A position outside the new table, such as -1, drops the choice and empties the list
    // only when a pool was chosen.
    if (chosen >= 0 && chosen < static_cast<int>(PoolIndexTable.size())) {
        Host.SelectPoolBoxItem(chosen);
        ChoosePool(chosen);
    } else if (SelectedPoolRow >= 0) {
        Host.ClearPoolList();
        DropPoolChoice();
    }
    // The memo is emptied in every case, even when the same pool stays chosen.
    Host.SetRatingText(QString());
    enableAll();
    Host.ShowInformation(Tr(IndexAdded));
    ShowStatusAndClear(Tr(IndexAdded));
    return true;
}

bool TNzbPool::ReplaceSharedFile(TFtpSession& ftp, const QString& name, QByteArray current,
                                 bool exists,
                                 const std::function<QByteArray(const QByteArray&)>& build,
                                 QByteArray* written, qint64 limit)
{
    // The temporary name is taken once, so every round overwrites the same copy beside the file.
    const QString temporary = PoolTemporaryName();
    QByteArray content = build(current);
    bool stored = false;
    // At most three rounds; each stores the copy and then reads the original again to see whether
    // it still matches what the copy was built from.
    for (int round = 0; round < 3; ++round) {
        if (!FtpStoreBeside(ftp, content, temporary))
            return false;
        stored = true;
        // Another client may have written the file since it was read.
        QByteArray now;
        const bool readNow = ftp.GetWhole(name, now, limit);
        // 550 is the FTP reply for an unavailable file and is taken as "absent"; any other failed
        // read leaves the state unknown.
        const bool missingNow = !readNow && ftp.LastReplyCode() == 550;
        if (!readNow && !missingNow)
            break; // cannot tell; the copy holds what was read
        // Unchanged means the same bytes when the file existed, or still absent when it did not;
        // in both cases the stored copy is up to date.
        if ((readNow && exists && now == current) || (missingNow && !exists))
            break;
        // Otherwise the newer state becomes the base, the copy is built again, and stored=false
        // marks that it is not yet on the server.
        current = readNow ? now : QByteArray();
        exists = readNow;
        content = build(current);
        stored = false;
    }
    // After three rounds that all found a change, the last content built is stored here and
    // swapped in without another check.
    if (!stored && !FtpStoreBeside(ftp, content, temporary))
        return false;
    // FtpSwapIn gets a second temporary name of its own; written receives the content only when
    // the swap placed it.
    const bool placed = FtpSwapIn(ftp, temporary, name, content, PoolTemporaryName());
    if (placed && written)
        *written = content;
    return placed;
}

// ---- pool rows ----

bool TNzbPool::ApplyPoolRow(int row)
{
    // While Busy, the chosen row and its cells stay as they are, so the running operation keeps
    // the pool it started with.
    if (Busy() || row < 0 || row >= static_cast<int>(PoolIndexTable.size()))
        return false;
    SelectedPoolRow = row;
    // The cells are copied, so a later refill of PoolIndexTable does not change the pool in use.
    SelectedPoolCells = PoolIndexTable[row];
    UsePool(SelectedPoolCells);
    Host.SetRatingText(SelectedPoolCells.value(6));
    Host.ProcessEvents();
    return true;
}

bool TNzbPool::ChoosePool(int row)
{
    if (Busy())
        return false;
    // A position outside the index returns true: there is nothing to apply, but it is not a
    // refusal; only Busy gives false.
    if (row < 0 || row >= static_cast<int>(PoolIndexTable.size()))
        return true;
    // Same position with identical cells keeps the current list and memo; same position with
    // changed cells, as after a refreshed index, is applied anew.
    if (row == SelectedPoolRow && PoolIndexTable[row] == SelectedPoolCells)
        return true;
    Host.ClearPoolList();
    Host.SetRatingText(QString());
    return ApplyPoolRow(row);
}

void TNzbPool::DropPoolChoice()
{
    // UsePool with no cells also clears the client's account, so a later connect reaches no
    // server.
    SelectedPoolRow = -1;
    SelectedPoolCells.clear();
    UsePool({});
}

void TNzbPool::UsePool(const QStringList& cells)
{
    // value() gives an empty string for a missing cell, so an empty row yields an empty PoolName.
    PoolName = cells.value(0);
    TPoolAccount account;
    if (PoolRowAccount(cells, account)) {
        // The index is a Windows-1252 file: its account cells go as the bytes stored there.
        IdFTP2.SetAccount({account.Host, account.Port, account.User, account.Password});
        IdFTP2.SetAccountBytes(PoolOwnNameBytes(account.User), PoolOwnNameBytes(account.Password));
        PoolFolder = account.Folder;
    } else {
        // A row that cannot be used configures nothing: the next connect fails with the
        // operation's own text and reaches no server an earlier row named.
        IdFTP2.SetAccount({});
        PoolFolder.clear();
    }
}

void TNzbPool::EnterPoolFolder()
{
    // An empty folder or "/" means the login directory is used and no CWD is sent.
    if (PoolFolder.isEmpty() || PoolFolder == QLatin1String("/"))
        return;
    // The CWD is skipped when the client already reports the folder; ChangeDirPath takes the whole
    // path, which may have several levels.
    if (IdFTP2.CurrentDir() != PoolFolder)
        IdFTP2.ChangeDirPath(PoolFolder);
}

bool TNzbPool::FtpFolderExists(const QString& name)
{
    // Probes by entering the folder and going back up; true only when both steps succeed, and then
    // the working directory is where it was.
    if (!IdFTP2.ChangeDir(name))
        return false;
    return IdFTP2.ChangeDirUp();
}

bool TNzbPool::FtpForceDir(const QString& name)
{
    if (FtpFolderExists(name))
        return true;
    // MKD's success alone is not taken as enough: the new folder must also be enterable.
    return IdFTP2.MakeDir(name) && FtpFolderExists(name);
}

bool TNzbPool::ConnectPool()
{
    // Connects with the account UsePool set last; after an empty or unusable row this fails.
    return IdFTP2.Connect();
}

// ---- listings ----

void TNzbPool::SearchPoolDate(const QString& d)
{
    // The guard comes before UsePool, so Busy is true for the whole call.
    const TRunning running(Running);
    UsePool(SelectedPoolCells);
    const bool connected = ConnectShowing(Tr(SearchConnecting), [this] { return ConnectPool(); });
    if (!connected) {
        ShowStatusAndClear(Tr(SearchConnectFailed));
        Host.ShowInformation(Tr(SearchConnectFailed));
        return;
    }
    // Controls are disabled only after a successful connect, so the failure path above has nothing
    // to enable again.
    Host.SetPoolSearchControlsEnabled(false);
    Host.SetPoolListButtonEnabled(false);
    Host.SetPoolAbortEnabled(true);
    Host.SetRatingText(QString());
    Host.ClearPoolList();
    PoolListing.clear();
    // Names from an earlier listing are forgotten, so only this listing's bytes are sent back.
    ListedNames.clear();
    auto finish = [&] {
        Host.SetPoolSearchControlsEnabled(true);
        Host.SetPoolListButtonEnabled(true);
        Host.SetPoolAbortEnabled(false);
    };
    EnterPoolFolder();
    // An empty d lists the pool folder itself; otherwise the day folder is probed first, so a
    // missing day gets its own message.
    if (!d.isEmpty()) {
        if (!FtpFolderExists(d)) {
            IdFTP2.Quit();
            ShowStatusAndClear(Tr(NoDayFolder));
            Host.ShowInformation(Tr(NoDayFolder));
            finish();
            return;
        }
        // FtpFolderExists left the working directory unchanged, so the day folder is entered now.
        IdFTP2.ChangeDir(d);
    }
    QByteArray raw;
    if (!IdFTP2.List(raw, PoolListingLimit)) {
        ShowStatusAndClear(Tr(ListFailed));
        Host.ShowInformation(Tr(ListFailed));
        finish();
        IdFTP2.Quit();
        return;
    }
    Host.ClearPoolList();
    // Parsed against today's date; the raw bytes are freed once they are parsed.
    PoolListing = ParsePoolListing(raw, QDate::currentDate());
    raw.clear();
    RememberNames(PoolListing);
    // The session ends before the rows are built, which needs no server.
    IdFTP2.Quit();
    QElapsedTimer pump;
    pump.start();
    // The callback runs while rows are built: at most every 50 ms it pumps events, so the abort
    // button can set PoolAbortFlag, and it returns whether that flag is 1.
    const auto rows =
        BuildPoolRows(d, PoolListing, PoolFilterWords(Host.PoolWords()), PoolName, [&] {
            if (pump.elapsed() >= 50) {
                Host.ProcessEvents();
                pump.restart();
            }
            return PoolAbortFlag == 1;
        });
    Host.AddPoolListRows(rows);
    PoolListing.clear();
    // Reset, so an abort during this search does not cut the next one short.
    PoolAbortFlag = 0;
    finish();
}

void TNzbPool::SearchPoolDays()
{
    const TRunning running(Running);
    UsePool(SelectedPoolCells);
    const bool connected = ConnectShowing(Tr(SearchConnecting), [this] { return ConnectPool(); });
    if (!connected) {
        Host.ShowInformation(Tr(SearchConnectFailed));
        ShowStatusAndClear(Tr(SearchConnectFailed));
        return;
    }
    Host.SetPoolSearchControlsEnabled(false);
    Host.SetPoolListButtonEnabled(false);
    Host.SetPoolAbortEnabled(true);
    Host.ClearPoolList();
    Host.SetRatingText(QString());
    PoolListing.clear();
    ListedNames.clear();
    EnterPoolFolder();
    // With no entry chosen in the days box, entry 17 is selected and events are processed so that
    // the box text is current before it is read.
    if (Host.DaysBoxIndex() < 0) {
        Host.SelectDaysBoxEntry(17);
        Host.ProcessEvents();
    }
    // n days back: the loop runs n+1 times from today-n to today; e.g. n=2 gives k=0 as today-2,
    // k=1 as today-1 and k=2 as today.
    const int n = DaysFromSelection(Host.DaysBoxText());
    const QStringList words = PoolFilterWords(Host.PoolWords());
    const QDate today = QDate::currentDate();
    QElapsedTimer pump;
    pump.start();
    for (int k = 0; k <= n; ++k) {
        const QString d = PoolDayFolder(today.addDays(k - n));
        // Relative to the pool folder; the ChangeDirUp after each day returns there for the next
        // one.
        const bool entered = IdFTP2.ChangeDir(d);
        QByteArray raw;
        const bool listed = entered && IdFTP2.List(raw, PoolListingLimit);
        if (listed) {
            PoolListing = ParsePoolListing(raw, today);
            RememberNames(PoolListing);
            // Rows are added per day, so the list grows while the loop goes on; this callback
            // never asks to abort, and the abort is checked between days.
            Host.AddPoolListRows(BuildPoolRows(d, PoolListing, words, PoolName, [&] {
                if (pump.elapsed() >= 50) {
                    Host.ProcessEvents();
                    pump.restart();
                }
                return false;
            }));
        }
        if (entered)
            IdFTP2.ChangeDirUp();
        // A day without a folder or listing gets a status line only; the next day's text replaces
        // it.
        if (!listed)
            ShowStatus(Tr(QT_TRANSLATE_NOOP(
                              "NzbPool",
                              "Für das Datum %1 sind keine Daten in der NZB-Pool Suche vorhanden."))
                           .arg(d));
        Host.ProcessEvents();
        // Checked after each day, so the day in progress is finished before the loop stops.
        if (PoolAbortFlag == 1) {
            PoolAbortFlag = 0;
            break;
        }
        PoolListing.clear();
    }
    ShowStatus(QString());
    IdFTP2.Quit();
    PoolListing.clear();
    Host.SetPoolAbortEnabled(false);
    Host.SetPoolSearchControlsEnabled(true);
    Host.SetPoolListButtonEnabled(true);
}

// ---- transfers ----

void TNzbPool::WorkEnd()
{
    // The bar is run to its end and then set back to zero, and only when progress was shown for
    // this file.
    if (PoolProgressFlag && WorkBegun) {
        Host.SetPoolProgressPosition(PoolTransferSize);
        Host.SetPoolProgressPosition(0);
    }
    WorkBegun = false;
    PoolTransferSize = 0;
}

void TNzbPool::TransferCheckedPoolNZBs()
{
    Transfer(true);
}

void TNzbPool::TransferSelectedPoolNZBs()
{
    Transfer(false);
}

void TNzbPool::Transfer(bool checkedOnly)
{
    // The list's rows come from the chosen pool: a change of pool empties the list.
    const TRunning running(Running);
    UsePool(SelectedPoolCells);
    Host.SetPoolAbortEnabled(true);
    Host.SetPoolListButtonEnabled(false);
    Host.SetPoolSearchControlsEnabled(false);
    // The flag is cleared before the loop; the loop condition reads it on each row, so an abort
    // stops before the next NZB.
    PoolAbortFlag = 0;
    const QString reserved = ReservedName();
    // Downloaded NZB copies go to the private folder.
    const QString folder = Private.path() + u'/';
    Host.ShowWaitForm(Tr(WaitText));
    // The selected row is read once before the loop; without checkedOnly only that row is
    // transferred, and with -1 none is.
    const int selected = Host.PoolListSelected();
    for (int row = 0; row < Host.PoolListCount() && PoolAbortFlag != 1; ++row) {
        if (checkedOnly ? !Host.PoolListChecked(row) : row != selected)
            continue;
        const QStringList texts = Host.PoolListRow(row);
        const QString caption = texts.value(0);
        // Connects anew for each NZB; a failed connect skips the row and leaves it checked.
        const bool connected = ConnectShowing(
            Tr(QT_TRANSLATE_NOOP("NzbPool", "Verbindung zu der NZB-Pool Suche wird "
                                            "aufgebaut (Download starten auf %1)..."))
                .arg(PoolName),
            [this] { return ConnectPool(); });
        if (!connected) {
            ShowStatusAndClear(PoolConnectFailed(PoolName));
            continue;
        }
        EnterPoolFolder();
        ShowStatus(Tr(QT_TRANSLATE_NOOP("NzbPool", "Herunterladen des NZB-Files %1 auf %2..."))
                       .arg(caption, PoolName));
        // The size column's text sets the progress range used by the constructor's progress
        // callback.
        PoolTransferSize = PoolSizeFromText(texts.value(2));
        const QString local = folder + PoolLocalCopyName(caption, reserved);
        QString d, name;
        SplitCaption(caption, d, name);
        // Cleared, so the first progress call sets the range for this file.
        WorkBegun = false;
        const bool got =
            (d.isEmpty() || IdFTP2.ChangeDir(d)) && IdFTP2.GetWhole(name, local, PoolNzbLimit);
        WorkEnd();
        if (got) {
            ShowStatusAndClear(
                Tr(QT_TRANSLATE_NOOP("NzbPool",
                                     "Fertig mit Herunterladen des NZB-Files %1 auf %2..."))
                    .arg(caption, PoolName));
            ShowStatus(Tr(Importing));
            // The host imports the downloaded copy into the transfer list before the copy is
            // removed.
            Host.ImportNZBFiles(local);
            ShowStatusAndClear(Tr(Imported));
            // Unchecked after success and after a failed download, so a repeated transfer of the
            // checked rows does not try them again.
            Host.SetPoolListChecked(row, false);
            QFile::remove(folder + reserved);
            QFile::remove(local);
            // Checked transfers end the session after each NZB, and the next row connects anew; a
            // selected-row transfer has one row, and its session ends after the loop.
            if (checkedOnly)
                IdFTP2.Quit();
        } else {
            IdFTP2.Quit();
            ShowStatusAndClear(
                Tr(QT_TRANSLATE_NOOP("NzbPool",
                                     "Herunterladen des NZB-Files %1 auf %2 ist fehlgeschlagen..."))
                    .arg(caption, PoolName));
            Host.SetPoolListChecked(row, false);
        }
        QFile::remove(folder + reserved);
        QFile::remove(local);
    }
    Host.HideWaitForm();
    Host.ProcessEvents();
    // Also ends a session that the selected-row path left open.
    IdFTP2.Quit();
    QFile::remove(folder + reserved);
    ShowStatus(QString());
    Host.SetPoolAbortEnabled(false);
    Host.SetPoolListButtonEnabled(true);
    Host.SetPoolSearchControlsEnabled(true);
}

void TNzbPool::WebSearchPoolEntry()
{
    const int row = Host.PoolListSelected();
    if (row < 0)
        return;
    const QString caption = Host.PoolListRow(row).value(0);
    // The search text is the caption after the first "_", without its last four characters:
    // "ab_Title.nzb" has 12 characters, "_" at 2, from 3 and length 12-4-3=5, giving "Title".
    // Without "_" it starts at 0, and std::max keeps the length at zero or more for short
    // captions.
    const int underscore = static_cast<int>(caption.indexOf(u'_'));
    const int from = underscore < 0 ? 0 : underscore + 1;
    const QString text =
        caption.mid(from, std::max(0, static_cast<int>(caption.size()) - 4 - from));
    // A listed name is outside input: "#", "&" and "+" would end or change the query.
    Host.ShowInLinkList(DeploymentValue(QStringLiteral("WebPages/SubjectSearchUrl")) +
                        QString::fromLatin1(QUrl::toPercentEncoding(text)));
}

// ---- ratings and uploads ----

void TNzbPool::ReadPoolRatings()
{
    const TRunning running(Running);
    UsePool(SelectedPoolCells);
    Host.SetPoolSearchControlsEnabled(false);
    Host.SetRatingText(QString());
    const int row = Host.PoolListSelected();
    const QStringList texts = row >= 0 ? Host.PoolListRow(row) : QStringList();
    // Only a row whose column 3 reads "JA", in any case, is looked up; any other row, or no
    // selection, leaves the memo empty.
    if (row >= 0 && texts.value(3).toUpper() == QLatin1String("JA")) {
        QString d, name;
        // The rating file's caption, derived from the NZB caption, is split into day folder and
        // name like a listed NZB.
        SplitCaption(RatingFileNameOf(texts.value(0)), d, name);
        const bool connected = ConnectShowing(
            Tr(QT_TRANSLATE_NOOP("NzbPool", "Verbindung zu der NZB-Pool Suche wird "
                                            "aufgebaut (Bewertung ansehen auf %1)..."))
                .arg(PoolName),
            [this] { return ConnectPool(); });
        if (!connected) {
            ShowStatusAndClear(PoolConnectFailed(PoolName));
        } else {
            EnterPoolFolder();
            ShowStatus(RatingLoading(PoolName));
            QByteArray bytes;
            const bool got = (d.isEmpty() || IdFTP2.ChangeDir(d)) &&
                             IdFTP2.GetWhole(name, bytes, RatingFileLimit);
            IdFTP2.Quit();
            if (got) {
                ShowStatusAndClear(RatingLoaded(PoolName));
                // The rating file's bytes are decoded as Windows-1252 for the memo.
                Host.SetRatingText(FromWindows1252(bytes));
            } else {
                ShowStatusAndClear(RatingLoadFailed(PoolName));
            }
        }
    }
    // Enabled again on every path, including when no row is selected.
    Host.SetPoolSearchControlsEnabled(true);
}

void TNzbPool::SelectRatingTarget()
{
    const int row = Host.PoolListSelected();
    if (row < 0)
        return;
    const QStringList texts = Host.PoolListRow(row);
    // The target and the index row of its pool are kept, so WriteRating writes to that pool even
    // after another pool is chosen.
    RatingFileName = RatingFileNameOf(texts.value(0));
    RatingPoolName = texts.value(4);
    RatingPoolCells = SelectedPoolCells;
}

bool TNzbPool::WriteRating(const QString& text)
{
    // Both checks come before the guard and the connect, so missing input keeps the dialog open
    // without touching the server.
    if (text.isEmpty()) {
        Host.ShowError(Tr(NoRatingText));
        return false;
    }
    if (RatingFileName.isEmpty()) {
        Host.ShowError(Tr(NoRatingTarget));
        return false;
    }
    const auto failed = [](const QString& pool) {
        return Tr(QT_TRANSLATE_NOOP("NzbPool",
                                    "Verbindung zur NZB-Pool Suche fehlgeschlagen (%1)!!"))
            .arg(pool);
    };
    const TRunning running(Running);
    // The target's own pool, which need not be the one chosen now; that one is back afterwards.
    UsePool(RatingPoolCells);
    // The scope guard applies the chosen pool again on every return below.
    const auto chosenAgain = qScopeGuard([this] { UsePool(SelectedPoolCells); });
    const bool connected = ConnectShowing(
        Tr(QT_TRANSLATE_NOOP("NzbPool", "Verbindung zu der NZB-Pool Suche wird aufgebaut "
                                        "(Bewertung schreiben auf %1)..."))
            .arg(PoolName),
        [this] { return ConnectPool(); });
    if (!connected) {
        ShowStatusAndClear(failed(PoolName));
        return false;
    }
    EnterPoolFolder();
    Host.ProcessEvents();
    QString d, name;
    SplitCaption(RatingFileName, d, name);
    // A day folder that cannot be entered returns true, so the dialog closes with only a status
    // text, while a failed read below returns false and keeps it open.
    if (!d.isEmpty() && !IdFTP2.ChangeDir(d)) {
        ShowStatus(Tr(QT_TRANSLATE_NOOP("NzbPool",
                                        "Wechseln in das Verzeichnis %1 auf %2 fehlgeschlagen !"))
                       .arg(d, PoolName));
        IdFTP2.Quit();
        return true;
    }
    ShowStatus(RatingLoading(PoolName));
    QByteArray current;
    bool exists = false;
    // Three outcomes: the file was read and exists; a 550 whose listing lacks the name starts a
    // new file; anything else stops. The listing check keeps a 550 with another cause from
    // replacing an existing rating file with a new one.
    if (IdFTP2.GetWhole(name, current, RatingFileLimit)) {
        ShowStatus(RatingLoaded(PoolName));
        exists = true;
    } else if (IdFTP2.LastReplyCode() == 550 && ListedAbsent(IdFTP2, name)) {
        current.clear();
        ShowStatus(Tr(QT_TRANSLATE_NOOP("NzbPool", "Noch kein NZB-Bewertung-File vorhanden auf "
                                                   "%1. Lege ein neues NZB-Bewertung-File an..."))
                       .arg(PoolName));
    } else {
        ShowStatusAndClear(RatingLoadFailed(PoolName));
        IdFTP2.Quit();
        return false;
    }
    // The block is built once; the lambda appends it to whatever content ReplaceSharedFile reads
    // again, so a rating written meanwhile by another client is kept.
    const QByteArray block = PoolRatingBlock(RatingFileName, QDateTime::currentDateTime(), text);
    Host.ProcessEvents();
    const bool ok = ReplaceSharedFile(
        IdFTP2, name, current, exists,
        [&](const QByteArray& now) { return AppendPoolRating(now, block); }, nullptr,
        RatingFileLimit);
    // From here the function returns true whether or not the upload worked, closing the dialog;
    // the outcome shows only in the status line.
    if (ok)
        ShowStatus(Tr(QT_TRANSLATE_NOOP(
                          "NzbPool", "Fertig mit dem Hochladen des NZB-Bewertung-Files auf %1..."))
                       .arg(PoolName));
    else
        ShowStatus(
            Tr(QT_TRANSLATE_NOOP("NzbPool",
                                 "Hochladen des NZB-Bewertung-Files auf %1 ist fehlgeschlagen !"))
                .arg(PoolName));
    Host.ProcessEvents();
    IdFTP2.Quit();
    ShowStatus(QString());
    return true;
}

bool TNzbPool::UploadFileAs(const QString& localPath, const QString& name)
{
    const QString temporary = PoolTemporaryName();
    // The file goes to a temporary name first and is renamed afterwards, so a partial NZB never
    // appears under its real name; a failed STOR deletes the partial temporary.
    if (!IdFTP2.Put(localPath, temporary)) {
        IdFTP2.Delete(temporary);
        return false;
    }
    if (IdFTP2.Rename(temporary, name))
        return true;
    // A server that renames nothing gets the file under its name; the name was not listed, so
    // what a broken transfer leaves there is ours and goes again, never a cut NZB for others.
    IdFTP2.Delete(temporary);
    // Second attempt: the file is stored straight under its name.
    if (IdFTP2.Put(localPath, name))
        return true;
    // A 5xx reply with zero bytes transferred means the server refused before any data was sent,
    // so no partial file of this upload can be there and the name is left alone.
    const bool refusedBeforeData = IdFTP2.LastReplyCode() >= 500 && IdFTP2.LastReplyCode() < 600 &&
                                   IdFTP2.LastTransferBytes() == 0;
    if (!refusedBeforeData)
        IdFTP2.Delete(name);
    return false;
}

void TNzbPool::UploadNZBFilesToPool()
{
    const TRunning running(Running);
    UsePool(SelectedPoolCells);
    PoolAbortFlag = 0;
    ShowStatus(Tr(QT_TRANSLATE_NOOP(
        "NzbPool", "Verbindung zu der NZB-Pool Suche wird aufgebaut (NZB-Files Hochladen)...")));
    // Nothing has been disabled yet, so a failed connect needs nothing enabled again.
    if (!ConnectPool()) {
        ShowStatus(Tr(SearchConnectFailed));
        return;
    }
    EnterPoolFolder();
    // The file dialog opens while the session is connected; an empty choice ends the session.
    const QStringList files = AskNZBFilesToUpload();
    if (files.isEmpty()) {
        IdFTP2.Quit();
        return;
    }
    // A line of the log file only, as the other log lines the program writes itself.
    WriteMainLog(QStringLiteral("Hochladen des NZB-Files wird gestartet..."));
    // Uploads go to today's day folder, which is created when missing.
    const QString t = PoolDayFolder(QDate::currentDate());
    if (!FtpForceDir(t)) {
        ShowStatusAndClear(Tr(
            QT_TRANSLATE_NOOP("NzbPool", "Aktuelles Verzeichnis konnte nicht angelegt werden !")));
        IdFTP2.Quit();
        return;
    }
    IdFTP2.ChangeDir(t);
    Host.SetPoolAbortEnabled(true);
    Host.SetPoolListButtonEnabled(false);
    Host.SetPoolSearchControlsEnabled(false);
    // The folder of the first chosen file becomes the dialog's next starting folder and is saved
    // at once.
    Settings.NZBPfad = QFileInfo(files.first()).absolutePath() + u'/';
    Host.SaveSettings();
    QByteArray listing;
    // A failed listing is treated as empty, so no chosen file is skipped as already present.
    if (!IdFTP2.List(listing, PoolListingLimit))
        listing.clear();
    int uploaded = 0;
    int failedCount = 0;
    UploadNZBFiles(files, listing, uploaded, failedCount);
    Host.SetPoolAbortEnabled(false);
    ShowNZBUploadResult(uploaded, failedCount);
    IdFTP2.Quit();
    // Cleared here as well, since UploadNZBFiles resets the flag only when it sees it set.
    PoolAbortFlag = 0;
    Host.SetPoolListButtonEnabled(true);
    Host.SetPoolSearchControlsEnabled(true);
    ShowStatus(QString());
}

QStringList TNzbPool::AskNZBFilesToUpload()
{
    TFileDialogRequest request;
    request.Title = Tr(QT_TRANSLATE_NOOP("NzbPool", "NZB Files hochladen"));
    request.Filters = {Tr(QT_TRANSLATE_NOOP("NzbPool", "NZB Files (*.NZB *.nzb)")),
                       Tr(QT_TRANSLATE_NOOP("NzbPool", "Alle Dateien (*)"))};
    request.FileName = QStringLiteral("*.NZB");
    request.InitialFolder = Settings.NZBPfad;
    // Several files can be chosen in one dialog, starting in the saved NZB folder.
    request.MultiSelect = true;
    return Host.ExecuteOpenDialog(request);
}

void TNzbPool::UploadNZBFiles(const QStringList& files, const QByteArray& listing, int& uploaded,
                              int& failedCount)
{
    for (const QString& file : files) {
        // Checked before each file, so the file in progress finishes before the loop stops.
        if (PoolAbortFlag == 1) {
            PoolAbortFlag = 0;
            break;
        }
        const QString n = QFileInfo(file).fileName();
        // Matched against the raw listing bytes, in the same encoding the upload would use for the
        // name.
        if (StreamContainsText(listing, PoolOwnNameBytes(n)))
            continue;
        ShowStatus(Tr(QT_TRANSLATE_NOOP("NzbPool", "Hochladen des NZB-Files %1...")).arg(n));
        const bool ok = UploadFileAs(file, n);
        if (ok) {
            ++uploaded;
            ShowStatus(
                Tr(QT_TRANSLATE_NOOP("NzbPool", "Fertig mit dem Hochladen des NZB-Files %1..."))
                    .arg(n));
        } else {
            ++failedCount;
            ShowStatus(
                Tr(QT_TRANSLATE_NOOP("NzbPool", "Hochladen des NZB-Files %1 fehlgeschlagen !"))
                    .arg(n));
        }
        ShowStatus(QString());
        Host.ProcessEvents();
    }
}

void TNzbPool::ShowNZBUploadResult(int uploaded, int failedCount)
{
    // A single failure outranks any successes; no uploads and no failures means each file was
    // skipped as already listed, or the abort came before the first file.
    if (failedCount > 0) {
        const QString text =
            Tr(QT_TRANSLATE_NOOP("NzbPool", "Hochladen eines NZB-Files fehlgeschlagen !"));
        Host.ShowInformation(text);
        ShowStatus(text);
    } else if (uploaded == 0) {
        const QString text =
            Tr(QT_TRANSLATE_NOOP("NzbPool", "Dateien sind schon in der NZB-Pool Suche "
                                            "vorhanden. Es wurden keine Dateien verarbeitet !"));
        Host.ShowInformation(text);
        ShowStatus(text);
    } else {
        Host.ShowInformation(Tr(QT_TRANSLATE_NOOP("NzbPool", "Dateien hochgeladen !")));
        ShowStatus(Tr(QT_TRANSLATE_NOOP("NzbPool", "Hochladen des NZB-Files ist beendet...")));
    }
}
