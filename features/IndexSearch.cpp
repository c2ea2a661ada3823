/*
 * Drives the index page's database work: a search, a newsgroup listing or a hit transfer sets
 * Busy, connects on a worker thread, opens its query on a worker thread and goes on in callbacks
 * that RunOnThread delivers back on the main thread through a queued end call. The shared Db
 * connection, the Current settings and the single QueryThread slot carry state from one step to
 * the next, so a step only begins from the callback of the step before. Results land in the
 * session's SearchResults rows, which sorting, favourites, the web search and the transfers read
 * by row index. Cancelled silences the messages of an operation that was given up, and its final
 * callbacks clear Busy again.
 */
#include "features/IndexSearch.h"

#include "core/ControlSetHost.h"
#include "core/DeploymentSettings.h"
#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/NzbImport.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TransferWindowHost.h"
#include "core/Windows1252.h"
#include "features/SearchResults.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <stdexcept>

namespace {

// Index of the result view column whose caption shows the hit count; ClearResults and both fill
// methods rewrite it.
constexpr int TitleColumn = 6;

const char* const SearchingText = QT_TRANSLATE_NOOP("TIndexSearch", "Suche wird durchgeführt...");
const char* const ShowingGroupText =
    QT_TRANSLATE_NOOP("TIndexSearch", "Newsgroup wird angezeigt...");
const char* const LoadingGroupsText =
    QT_TRANSLATE_NOOP("TIndexSearch", "Newsgroupliste wird geladen...");
const char* const FillingListText =
    QT_TRANSLATE_NOOP("TIndexSearch", "Transferliste wird gefüllt...");
const char* const ConnectFailedText = QT_TRANSLATE_NOOP(
    "TIndexSearch", "Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet. "
                    "Fehlermeldung : ");
const char* const TransferredText =
    QT_TRANSLATE_NOOP("TIndexSearch", "NZB-Dateien wurden zur Transferliste übertragen !");
const char* const KeptInCacheText =
    QT_TRANSLATE_NOOP("TIndexSearch", "NZB-Dateien wurden im Cache Ordner gespeichert !");

// Text cells of the result rows arrive as Windows-1252 bytes and are converted to QString here.
QString Text(const TPgResult& r, int row, int column)
{
    return FromWindows1252(r.Value(row, column));
}

} // namespace

TIndexSearch::TIndexSearch(IIndexSearchHost& host, TIndexSearchSession& session,
                           IControlSetHost& controls, ITransferWindowHost& window,
                           TNzbImport& import, TTransferListe& list)
    : Host(host), Session(session), ControlSet(controls), Window(window), Import(import), List(list)
{
}

TIndexSearch::~TIndexSearch()
{
    // The window closes while a connect or query waits: it is given up, and its thread ends
    // before the search goes (its end call goes with the thread object).
    if (QueryThread) {
        if (Db)
            Db->Cancel();
        QueryThread->wait();
    }
}

void TIndexSearch::RunOnThread(std::function<bool()> work, std::function<void(bool)> done,
                               bool queryThread)
{
    // Written by the thread before it ends, read here only after its end call: this hands the
    // result and the connection over to the main thread.
    auto result = std::make_shared<std::atomic<bool>>(false);
    // The worker only runs work and stores its result; anything work throws becomes false, so done
    // always gets a value.
    QueryThread.reset(QThread::create([work = std::move(work), result] {
        try {
            result->store(work(), std::memory_order_release);
        } catch (...) {
            result->store(false, std::memory_order_release);
        }
    }));
    QThread* thread = QueryThread.get();
    // The receiver is the thread object, which was made on the main thread, so the queued lambda
    // runs there from the event loop. QueryThread is released before done is called because done
    // may start the next step, whose RunOnThread stores a new thread in QueryThread; deleteLater
    // defers the deletion until the signal of the ended thread has returned.
    QObject::connect(
        thread, &QThread::finished, thread,
        [this, result, done] {
            QThread* ended = QueryThread.release();
            ended->wait();
            ended->deleteLater();
            done(result->load(std::memory_order_acquire));
        },
        Qt::QueuedConnection);
    if (queryThread)
        StartQueryThread(*thread);
    else
        thread->start();
    // A thread the system refused never ran and never calls: the work failed.
    if (!thread->isRunning() && !thread->isFinished()) {
        // After a refused start no finished signal comes, so the thread object is dropped here and
        // done is called directly, before RunOnThread returns.
        QueryThread.reset();
        done(false);
    }
}

void TIndexSearch::StartConnect(TConnected next)
{
    // The settings are read again on each connect, so a change applies to the next operation;
    // every query started after this connect uses Current's query timeout.
    Current = DatabaseSettings();
    // One connection object is made on first use and kept; later connects reuse it after it was
    // closed.
    if (!Db)
        Db = std::make_shared<TPgConnection>();
    // The worker gets its own copies of the pointer and values and touches no member of the search
    // while the main thread runs.
    const std::shared_ptr<TPgConnection> db = Db;
    const TPgKeywords keywords = Current.Keywords;
    const int timeoutMs = Current.ConnectTimeoutMs;
    RunOnThread([db, keywords, timeoutMs] { return db->Connect(keywords, timeoutMs, {}); },
                [this, next = std::move(next)](bool connected) {
                    if (!connected) {
                        // The error text is read from the connection on the main thread, after the
                        // worker has ended.
                        next(false, Db->ErrorMessage());
                        return;
                    }
                    // A cancel that came before the connection was begun (while the wait form
                    // came up) is not the connection's own, which starts uncancelled: it ends
                    // the operation here.
                    if (Cancelled) {
                        Db->Close();
                        next(false, QString());
                        return;
                    }
                    next(true, QString());
                },
                false);
}

void TIndexSearch::StartQuery(const std::shared_ptr<TIndexQuery>& query,
                              std::function<void(bool)> done, std::function<void()> alsoOnThread)
{
    RunOnThread(
        [query, alsoOnThread = std::move(alsoOnThread)] {
            // Runs on the query thread: Open fills query->Result or throws, which RunOnThread
            // turns into false; alsoOnThread follows on the same thread only after a successful
            // Open, as TransferRow's decoding of the records does.
            query->Open();
            if (alsoOnThread)
                alsoOnThread();
            return true;
        },
        [this, done = std::move(done)](bool opened) {
            // A connection that timed out or broke is given up, never used for the next query.
            if (!opened && Db && !Db->IsConnected())
                Db->Close();
            done(opened);
        },
        true);
}

// A new result list starts empty.
void TIndexSearch::ClearResults()
{
    Page->ClearSearchResultView();
    Page->SetSearchResultColumnCaption(TitleColumn, tr("Titel"));
    Session.SearchResults.clear();
    Page->SetSearchResultRowCount(0);
}

void TIndexSearch::ShowConnectFailure(const QString& error)
{
    // The database's error text follows the translated lead, so the warning box and the status
    // line show the same message.
    const QString text = tr(ConnectFailedText) + error;
    Host.ShowWarning(text);
    ShowStatusAndClear(text);
}

void TIndexSearch::CancelQuery()
{
    // Cancelled is only set while an operation runs, and each operation resets it when it begins.
    if (!Busy)
        return;
    Cancelled = true;
    // A connect that succeeds despite this is closed in StartConnect's callback, which checks
    // Cancelled.
    if (Db)
        Db->Cancel();
}

void TIndexSearch::RunIndexSearch(const QString& mode)
{
    if (Busy || Page == nullptr)
        return;
    // Any mode other than ModeWortSuchen shows one newsgroup and needs only the newsgroup text.
    const bool words = mode == ModeWortSuchen;
    TIndexSearchInputs in = Page->IndexSearchInputs();
    if (words) {
        // The word search needs a search text in every scope except OneFavorite, which needs the
        // newsgroup text instead.
        if (in.Scope != TIndexScope::OneFavorite && in.SearchText.isEmpty()) {
            Host.ShowWarning(tr("Bitte einen Suchbegriff eingeben !"));
            return;
        }
        if (in.Scope == TIndexScope::OneFavorite && in.NewsgroupText.isEmpty()) {
            Host.ShowWarning(tr("Bei der Suche in einer Favoritengruppe MUSS eine Gruppe in den "
                                "Favoriten ausgewählt sein !"));
            return;
        }
    } else if (in.NewsgroupText.isEmpty()) {
        Host.ShowInformation(tr("Bitte eine Newsgroup eingeben !"));
        return;
    }
    Busy = true;
    Cancelled = false;
    Host.ShowSearchWaitForm(tr(words ? SearchingText : ShowingGroupText));
    // With no age chosen, DefaultAgeIndex is selected and the inputs are read again, so the query
    // is built with its AgeText rather than an empty one.
    if (Page->AgeIndex() < 0) {
        Page->SelectAgeIndex(DefaultAgeIndex);
        in = Page->IndexSearchInputs();
    }
    // The query text is built before the old rows are cleared and captured by value, so later
    // changes on the page do not reach it.
    TPgQuery text = words ? BuildWordSearchQuery(in) : BuildNewsgroupQuery(in);
    ClearResults();
    StartConnect([this, text](bool connected, const QString& error) {
        if (!connected) {
            // Where the database cannot be reached the wait form goes and the failure is shown.
            Host.HideSearchWaitForm();
            if (!Cancelled)
                ShowConnectFailure(error);
            Busy = false;
            return;
        }
        // The query object is shared by the worker and the callback; it holds Db and the query
        // timeout of the connect just made.
        auto query = std::make_shared<TIndexQuery>(Db, text, Current.QueryTimeoutMs);
        StartQuery(query, [this, query](bool opened) {
            if (!opened) {
                Host.HideSearchWaitForm();
                if (!Cancelled)
                    Host.ShowWarning(
                        tr("Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet !"));
                Busy = false;
                return;
            }
            // On success the rows are shown, the result's memory is freed and the connection is
            // closed, so the next operation connects anew.
            FillResults(query->Result);
            query->Result = TPgResult();
            Db->Close();
            Host.HideSearchWaitForm();
            Busy = false;
        });
    });
}

void TIndexSearch::FillResults(const TPgResult& r)
{
    Page->BeginSearchResultUpdate();
    // Columns are looked up by name once, so the order of the query's select list does not matter.
    const int cSubject = r.Column("subject"), cPoster = r.Column("poster"),
              cGroup = r.Column("groupname"), cGroupId = r.Column("groupid"),
              cParts = r.Column("parts"), cTotal = r.Column("totalparts"), cCid = r.Column("cid"),
              cSize = r.Column("size"), cData = r.Column("data"), cStart = r.Column("startdate");
    // One date for all rows, so a fill that runs across midnight dates every hit against the same
    // day.
    const QDate today = QDate::currentDate();
    std::vector<THitRow> hits;
    hits.reserve(size_t(r.Rows()));
    for (int k = 0; k < r.Rows(); ++k) {
        THitRow hit;
        hit.Row.Subject = Text(r, k, cSubject);
        hit.Row.Poster = Text(r, k, cPoster);
        hit.GroupName = Text(r, k, cGroup);
        hit.Row.GroupId = Text(r, k, cGroupId);
        hit.PartsText = Text(r, k, cParts);
        hit.TotalParts = Text(r, k, cTotal);
        hit.Row.Cid = Text(r, k, cCid);
        // A null size is shown as 0 and a null data cell gives empty FileGroups.
        hit.Row.Size = r.IsNull(k, cSize) ? QStringLiteral("0") : Text(r, k, cSize);
        hit.Row.FileGroups = r.IsNull(k, cData) ? QString() : DecodeFileGroups(r.Bytes(k, cData));
        SetHitDate(hit.Row, r.Value(k, cStart), today);
        hits.push_back(std::move(hit));
    }
    // The hits are appended to the session rows, which ClearResults emptied before the connect.
    AppendHitRows(Session.SearchResults, hits);
    Page->SetSearchResultRowCount(int(Session.SearchResults.size()));
    // The count of the list's rows, which the item count equals.
    Page->SetSearchResultColumnCaption(TitleColumn,
                                       tr("%1 Titel").arg(Session.SearchResults.size()));
    Page->EndSearchResultUpdate();
}

void TIndexSearch::LoadIndexNewsgroups()
{
    if (Busy || Page == nullptr)
        return;
    Busy = true;
    Cancelled = false;
    Host.ShowSearchWaitForm(tr(LoadingGroupsText));
    ClearResults();
    StartConnect([this](bool connected, const QString& error) {
        if (!connected) {
            Host.HideSearchWaitForm();
            if (!Cancelled)
                ShowConnectFailure(error);
            Busy = false;
            return;
        }
        auto query =
            std::make_shared<TIndexQuery>(Db, NewsgroupListQuery(), Current.QueryTimeoutMs);
        StartQuery(query, [this, query](bool opened) {
            if (!opened) {
                if (!Cancelled)
                    Host.ShowWarning(
                        tr("Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet !"));
                Host.HideSearchWaitForm();
                Busy = false;
                return;
            }
            FillNewsgroupList(query->Result);
            query->Result = TPgResult();
            Db->Close();
            Host.HideSearchWaitForm();
            Busy = false;
        });
    });
}

void TIndexSearch::FillNewsgroupList(const TPgResult& r)
{
    Page->BeginSearchResultUpdate();
    // ClearResults ran before the connect, so the rows start empty and r.Rows() equals the count
    // given in the caption.
    Session.SearchResults.reserve(size_t(r.Rows()));
    for (int k = 0; k < r.Rows(); ++k) {
        TSuchenZeile row;
        // Only the first result column is read; each newsgroup becomes a row with just its Groups
        // set.
        row.Groups = Text(r, k, 0);
        Session.SearchResults.push_back(std::move(row));
    }
    Page->SetSearchResultRowCount(int(Session.SearchResults.size()));
    Page->SetSearchResultColumnCaption(TitleColumn, tr("%1 Titel").arg(r.Rows()));
    Page->EndSearchResultUpdate();
}

void TIndexSearch::SortByColumn(int column)
{
    // The column must have an entry in ColumnTags, which holds 7; a busy search or an empty list
    // leaves the view as it is.
    if (Busy || Page == nullptr || Session.SearchResults.empty() || column < 0 ||
        column >= int(ColumnTags.size()))
        return;
    Page->BeginSearchResultUpdate();
    QStringList cids;
    // The selection is remembered by Cid, since the sort moves rows and their numbers change.
    for (int row : Page->SelectedSearchResultRows())
        if (row >= 0 && row < int(Session.SearchResults.size()))
            cids.append(Session.SearchResults[size_t(row)].Cid);
    Page->ClearSearchResultSelection();
    // Each column keeps its own direction: tag 0 sorts ascending and sets 1, tag 1 sorts
    // descending and sets 0; three clicks on column 3 give ascending, descending, ascending, and
    // the other columns' tags stay as they were.
    const bool ascending = ColumnTags[size_t(column)] == 0;
    ColumnTags[size_t(column)] = ascending ? 1 : 0;
    SortSearchResults(Session.SearchResults, ascending, column);
    Page->SetSearchResultRowCount(int(Session.SearchResults.size()));
    QHash<QString, int> firstRow;
    // Walking from the end lets the lowest row win for a Cid that occurs more than once, so such a
    // Cid reselects only its first row.
    for (int k = int(Session.SearchResults.size()) - 1; k >= 0; --k)
        firstRow[Session.SearchResults[size_t(k)].Cid] = k;
    std::vector<int> rows;
    rows.reserve(size_t(cids.size()));
    for (const QString& cid : cids) {
        const int row = firstRow.value(cid, -1);
        if (row >= 0)
            rows.push_back(row);
    }
    Page->SelectSearchResultRows(rows);
    // The view scrolls only when exactly one row was selected and found again.
    if (cids.size() == 1 && rows.size() == 1)
        Page->ScrollToSearchResultRow(rows.front());
    Page->EndSearchResultUpdate();
}

// ---- NZB files from hits

void TIndexSearch::ReportFailedRow(const TSuchenZeile& row)
{
    // The same text goes to the status line and the error log.
    const QString text =
        QStringLiteral("Die NZB-Datei für \"%1\" konnte nicht erstellt werden !").arg(row.Subject);
    ShowStatus(text);
    WriteErrorLog(text);
}

void TIndexSearch::TransferRow(const TSuchenZeile& row, const TIndexSearchInputs& inputs,
                               bool closeBeforeImport, std::function<void(bool)> done)
{
    // Where BuildPostTableQuery gives no query, or the file name or cache folder is empty,
    // done(false) is called at once, before any query runs.
    const std::optional<TPgQuery> text = BuildPostTableQuery(row.GroupId, row.Cid);
    TNzbNameInputs name;
    name.CacheOnly = Session.CacheOnlyFlag;
    name.FileGroupsOnly = inputs.FileGroupsOnly;
    name.Subject = row.Subject;
    name.Groups = row.Groups;
    name.SearchText = inputs.SearchText;
    name.NewsgroupText = inputs.NewsgroupText;
    name.CacheFolder = Settings.Cache;
    // The name depends on the hit, the search inputs and the cache-only switch as they stand at
    // the transfer.
    const QString fileName = BuildNzbFileName(name);
    // Without a cache folder the file would land in the root folder.
    if (!text || fileName.isEmpty() || Settings.Cache.isEmpty()) {
        done(false);
        return;
    }
    auto query = std::make_shared<TIndexQuery>(Db, *text, Current.QueryTimeoutMs);
    auto hit = std::make_shared<THitFiles>();
    // The records' segment lists are inflated on the query thread, not in the window's.
    auto decode = [this, query, hit] {
        const TPgResult& r = query->Result;
        // Counts the segments of all earlier records, so each record may parse only the rest of
        // MaxHitSegments: with 1000 already used, the next record gets MaxHitSegments minus 1000.
        std::size_t segments = 0;
        for (int k = 0; k < r.Rows(); ++k) {
            TIndexFile file;
            // Columns by position: 0 post date, 1 subject, 2 the compressed segment list; a null
            // list adds the file without segments.
            file.PostDate = r.Value(k, 0);
            file.Subject = r.Value(k, 1);
            if (!r.IsNull(k, 2)) {
                try {
                    file.Segments =
                        ParseSegmentList(DecompressString(r.Bytes(k, 2), MaxInflatedMsgids),
                                         MaxHitSegments - segments);
                } catch (const std::exception&) {
                    // A record that cannot be inflated or parsed stops the decoding; FailedAt
                    // marks it and the files before it stay in hit.
                    hit->FailedAt = k;
                    return;
                }
                segments += file.Segments.size();
            }
            // The program closes: the rest of the hit is not worth the wait.
            if (Cancelled) {
                hit->FailedAt = k;
                return;
            }
            hit->Files.push_back(std::move(file));
        }
    };
    StartQuery(
        query,
        [this, query, hit, row, fileName, closeBeforeImport, done](bool opened) {
            // A failed open counts as zero rows, and zero rows give false without writing a file;
            // the result is dropped first so its memory goes as soon as the files are decoded.
            const int rows = opened ? query->Result.Rows() : 0;
            query->Result = TPgResult();
            done(rows > 0 && WriteHitNzb(row, fileName, *hit, rows, closeBeforeImport));
        },
        decode);
}

bool TIndexSearch::WriteHitNzb(const TSuchenZeile& row, const QString& fileName, THitFiles& hit,
                               int rows, bool closeBeforeImport)
{
    // The bar counts the query's records, one step each up to FailedAt; the scope guard sets it
    // back to 0 to ProgressNormalMaximum on every return.
    Page->SetProgressRange(rows);
    Page->SetProgressPosition(0);
    const auto progress = qScopeGuard([this] {
        Page->SetProgressRange(ProgressNormalMaximum);
        Page->SetProgressPosition(0);
    });
    // With rows 5 and FailedAt 2 the bar reaches 3 and no file is written; with FailedAt -1 all 5
    // steps pass.
    for (int k = 0; k < rows; ++k) {
        Page->SetProgressPosition(Page->ProgressPosition() + 1);
        if (k == hit.FailedAt)
            return false;
    }
    QDir().mkpath(Settings.Cache);
    const QString path = Settings.Cache + QLatin1Char('/') + fileName + QStringLiteral(".nzb");
    // QSaveFile writes to a temporary file and only commit puts it under path, so a failed write
    // leaves no partial .nzb behind.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(BuildIndexNzb(Host.MainWindowCaption(), row.Poster, row.Groups, hit.Files)) < 0 ||
        !out.commit())
        return false;
    Page->SetProgressPosition(rows);
    if (closeBeforeImport)
        Db->Close();
    // Outside cache-only mode the file only carries the hit into the import and is removed
    // afterwards; in cache-only mode it stays in the cache folder.
    if (!Session.CacheOnlyFlag) {
        Import.ImportNZBFiles(path);
        QFile::remove(path);
    }
    return true;
}

void TIndexSearch::TransferHit(const TSuchenZeile& row, const TIndexSearchInputs& inputs,
                               bool oneHit, std::function<void(std::optional<bool>)> done)
{
    // The wait form shows while TransferRow runs; for oneHit the connection is also closed in this
    // callback, which covers the paths where WriteHitNzb never ran.
    auto transfer = [this, row, inputs, oneHit, done] {
        Host.ShowSearchWaitForm(tr(FillingListText));
        TransferRow(row, inputs, oneHit, [this, row, oneHit, done](bool ok) {
            if (oneHit)
                Db->Close();
            if (!ok && !Cancelled)
                ReportFailedRow(row);
            Host.HideSearchWaitForm();
            done(ok);
        });
    };
    // A double click always connects anew; the list transfer connects for its first hit and reuses
    // the open connection for the rest.
    if (oneHit || !Db || !Db->IsConnected()) {
        StartConnect([this, transfer, done](bool connected, const QString& error) {
            if (!connected) {
                if (!Cancelled)
                    ShowConnectFailure(error);
                // nullopt rather than false tells the caller the connection failed, which ends the
                // whole transfer.
                done(std::nullopt);
                return;
            }
            transfer();
        });
        return;
    }
    transfer();
}

void TIndexSearch::FinishTransfer(int handled)
{
    // handled counts only hits that gave a file, so the status shows only when at least one did.
    if (handled > 0) {
        ShowStatusAndClear(tr(Session.CacheOnlyFlag ? KeptInCacheText : TransferredText));
    }
    // The beginner-mode timer check runs even when no hit succeeded.
    if (Settings.BeginnerMode() && ControlSet.IsDownloadStartEnabled() && List.HasWaiting())
        Window.StartBeginDownloadTimer();
}

void TIndexSearch::TransferSelectedSearchResults()
{
    if (Busy || Page == nullptr)
        return;
    Busy = true;
    Cancelled = false;
    const TIndexSearchInputs inputs = Page->IndexSearchInputs();
    // The selected rows and the inputs are taken once; the transfer works through this copy even
    // if the selection changes meanwhile.
    TransferNext(Page->SelectedSearchResultRows(), 0, 0, inputs);
}

void TIndexSearch::TransferNext(std::vector<int> rows, std::size_t next, int handled,
                                const TIndexSearchInputs& inputs)
{
    // Each call starts at most one hit and returns; the hit's callback calls TransferNext with
    // next + 1, so the hits run one after another through the event loop. Indexes outside the rows
    // are skipped: rows {4, -1, 9} transfer rows 4 and 9, and handled counts those that gave a
    // file.
    for (; next < rows.size() && !Cancelled; ++next) {
        const int index = rows[next];
        if (index < 0 || index >= int(Session.SearchResults.size()))
            continue;
        // The row is copied, so the callbacks keep its values whatever happens to SearchResults.
        const TSuchenZeile row = Session.SearchResults[size_t(index)];
        TransferHit(row, inputs, false,
                    [this, rows, next, handled, inputs](std::optional<bool> ok) {
                        // A connect failure ends the transfer at once; TransferHit has already
                        // reported it.
                        if (!ok) {
                            Busy = false;
                            return;
                        }
                        TransferNext(rows, next + 1, handled + (*ok ? 1 : 0), inputs);
                    });
        return;
    }
    // Reached when all rows are done or a cancel stopped the loop; the shared connection is closed
    // in both cases.
    if (Db)
        Db->Close();
    if (!Cancelled)
        FinishTransfer(handled);
    Busy = false;
}

void TIndexSearch::TransferSearchResult()
{
    if (Busy || Page == nullptr)
        return;
    // Only the current row, as a oneHit transfer with a connection of its own.
    const int index = Page->CurrentSearchResultRow();
    if (index < 0 || index >= int(Session.SearchResults.size()))
        return;
    Busy = true;
    Cancelled = false;
    const TIndexSearchInputs inputs = Page->IndexSearchInputs();
    const TSuchenZeile row = Session.SearchResults[size_t(index)];
    TransferHit(row, inputs, true, [this](std::optional<bool> ok) {
        // A failed connect or a cancel skips FinishTransfer; a failed hit calls it with 0, so only
        // the timer check runs.
        if (ok && !Cancelled)
            FinishTransfer(*ok ? 1 : 0);
        Busy = false;
    });
}

// ---- favourites and web search

QString TIndexSearch::FavoritesPath() const
{
    // LoadSearchFavorites and SaveSearchFavorites read this file with ';' as separator.
    return ProgramFolder() + QStringLiteral("Daten/SucheFav.txt");
}

void TIndexSearch::RefillFavorites()
{
    QStringList names;
    // Column 0 of each table row is a newsgroup name.
    for (int k = 0; k < Session.SearchFavoritesTable.RowCount(); ++k)
        names.append(Session.SearchFavoritesTable.GetCell(k, 0));
    if (Page != nullptr)
        Page->SetNewsgroupEntries(names);
}

void TIndexSearch::LoadSearchFavorites()
{
    // The separator is set before the load so each line is split on ';'.
    Session.SearchFavoritesTable.Separator = ';';
    Session.SearchFavoritesTable.LoadFromFile(FavoritesPath());
    RefillFavorites();
}

void TIndexSearch::SaveSearchFavorites()
{
    if (Busy || Page == nullptr)
        return;
    for (int index : Page->SelectedSearchResultRows()) {
        if (index < 0 || index >= int(Session.SearchResults.size()))
            continue;
        // Each selected row's Groups is split on ';', so a hit in several groups gives one
        // favourite per group: "a.x;b.y" with a.x already stored adds only b.y.
        for (const QString& name :
             Session.SearchResults[size_t(index)].Groups.split(QLatin1Char(';'))) {
            // A line break would end the table row in the middle of the name.
            if (name.isEmpty() || name.contains(QLatin1Char('\r')) ||
                name.contains(QLatin1Char('\n')))
                continue;
            Session.SearchFavoritesTable.Separator = ';';
            // The table is reloaded from the file before each name, so the duplicate check sees
            // what is saved, and each new name is saved at once.
            Session.SearchFavoritesTable.LoadFromFile(FavoritesPath());
            if (Session.SearchFavoritesTable.FindInColumn(name, 0))
                continue;
            Session.SearchFavoritesTable.AddRow();
            Session.SearchFavoritesTable.SetCell(Session.SearchFavoritesTable.RowCount() - 1, 0,
                                                 name);
            // The row just added becomes the selected favourite.
            Session.SelectedSearchFavorite = Session.SearchFavoritesTable.RowCount() - 1;
            Session.SearchFavoritesTable.SaveToFile();
        }
    }
    RefillFavorites();
    // The message shows even when every name was already stored or skipped.
    Host.ShowInformation(tr("Favoriten wurden gespeichert !"));
}

void TIndexSearch::DeleteSearchFavorite()
{
    if (Busy || Page == nullptr || Page->NewsgroupIndex() == -1)
        return;
    if (!Host.AskYesNo(tr("Diese Newsgroup wirklich löschen ?")))
        return;
    // The row deleted is the session's SelectedSearchFavorite, checked against the table's rows;
    // out of range nothing is deleted, but the box is still refilled and cleared.
    if (Session.SelectedSearchFavorite >= 0 &&
        Session.SelectedSearchFavorite < Session.SearchFavoritesTable.RowCount()) {
        Session.SearchFavoritesTable.DeleteRow(Session.SelectedSearchFavorite);
        Session.SearchFavoritesTable.SaveToFile();
    }
    RefillFavorites();
    // The deleted name would otherwise stay in the box's field and be searched next.
    Page->ClearNewsgroupText();
}

void TIndexSearch::WebSearchSearchResult()
{
    if (Busy || Page == nullptr)
        return;
    // The subject of each selected row is appended to this base address.
    const QString base = DeploymentValue(QStringLiteral("WebPages/SubjectSearchUrl"));
    for (int index : Page->SelectedSearchResultRows()) {
        if (index < 0 || index >= int(Session.SearchResults.size()))
            continue;
        // "#", "&" and "+" are common in subjects and would end or change the query.
        const QString address = base + QString::fromLatin1(QUrl::toPercentEncoding(
                                           Session.SearchResults[size_t(index)].Subject));
        // Each selected row is navigated to in turn, and the link-list tab is shown each time.
        Host.NavigateLinkList(address);
        Host.ShowMainTab(LinkListTabIndex);
    }
}
