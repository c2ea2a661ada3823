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
    // The window closes while a query waits: it is given up, and its thread ends before the
    // search goes.
    if (QueryThread) {
        if (Db)
            Db->Cancel();
        QueryThread->wait();
    }
}

bool TIndexSearch::Connect(QString& error)
{
    Current = DatabaseSettings();
    if (!Db)
        Db = std::make_shared<TPgConnection>();
    if (!Db->Connect(Current.Keywords, Current.ConnectTimeoutMs, &PumpEventsOnce)) {
        error = Db->ErrorMessage();
        return false;
    }
    // A cancel that came before the connection was begun (while the wait form came up) is not
    // the connection's own, which starts uncancelled: it ends the operation here.
    if (Cancelled) {
        Db->Close();
        error.clear();
        return false;
    }
    return true;
}

// A new result list starts empty; where the database cannot be reached the wait form goes and the
// failure is shown.
bool TIndexSearch::ClearResultsAndConnect()
{
    Page->ClearSearchResultView();
    Page->SetSearchResultColumnCaption(TitleColumn, tr("Titel"));
    Session.SearchResults.clear();
    Page->SetSearchResultRowCount(0);
    QString error;
    if (Connect(error))
        return true;
    Host.HideSearchWaitForm();
    if (!Cancelled)
        ShowConnectFailure(error);
    return false;
}

void TIndexSearch::ShowConnectFailure(const QString& error)
{
    const QString text = tr(ConnectFailedText) + error;
    Host.ShowWarning(text);
    ShowStatusAndClear(text);
}

int TIndexSearch::RunQuery(const std::shared_ptr<TIndexQuery>& query, int pollMs)
{
    PumpEventsOnce();
    // Written by the query thread after the query, read here only after its end call: this
    // hands the result and the connection over to the main thread.
    auto outcome = std::make_shared<std::atomic<int>>(QueryFailed);
    QueryOutcome = QueryRunning;
    QueryThread.reset(QThread::create([query, outcome] {
        try {
            query->Open();
            outcome->store(QueryOpened, std::memory_order_release);
        } catch (...) {
            outcome->store(QueryFailed, std::memory_order_release);
        }
    }));
    QThread* thread = QueryThread.get();
    QObject::connect(
        thread, &QThread::finished, thread,
        [this, outcome] { QueryOutcome = outcome->load(std::memory_order_acquire); },
        Qt::QueuedConnection);
    StartQueryThread(*thread);
    // A thread the system refused never ran and never calls: the query failed.
    if (!thread->isRunning() && !thread->isFinished())
        QueryOutcome = QueryFailed;
    // The query thread ends within the query time-out, so this wait ends too.
    while (QueryOutcome == QueryRunning) {
        thread->wait(QDeadlineTimer(pollMs));
        PumpEventsOnce();
    }
    thread->wait();
    QueryThread.reset();
    const int state = QueryOutcome;
    // A connection that timed out or broke is given up, never used for the next query.
    if (state != QueryOpened && Db && !Db->IsConnected())
        Db->Close();
    return state;
}

void TIndexSearch::CancelQuery()
{
    if (!Busy)
        return;
    Cancelled = true;
    if (Db)
        Db->Cancel();
}

void TIndexSearch::RunIndexSearch(const QString& mode)
{
    if (Busy || Page == nullptr)
        return;
    const bool words = mode == ModeWortSuchen;
    TIndexSearchInputs in = Page->IndexSearchInputs();
    if (words) {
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
    const auto done = qScopeGuard([this] { Busy = false; });
    Host.ShowSearchWaitForm(tr(words ? SearchingText : ShowingGroupText));
    if (Page->AgeIndex() < 0) {
        Page->SelectAgeIndex(DefaultAgeIndex);
        PumpEventsOnce();
        in = Page->IndexSearchInputs();
    }
    TPgQuery text = words ? BuildWordSearchQuery(in) : BuildNewsgroupQuery(in);
    if (!ClearResultsAndConnect())
        return;
    auto query = std::make_shared<TIndexQuery>(Db, std::move(text), Current.QueryTimeoutMs);
    if (RunQuery(query, PollMs) != QueryOpened) {
        Host.HideSearchWaitForm();
        if (!Cancelled)
            Host.ShowWarning(
                tr("Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet !"));
        return;
    }
    FillResults(query->Result);
    query.reset();
    Db->Close();
    Host.HideSearchWaitForm();
}

void TIndexSearch::FillResults(const TPgResult& r)
{
    Page->BeginSearchResultUpdate();
    const int cSubject = r.Column("subject"), cPoster = r.Column("poster"),
              cGroup = r.Column("groupname"), cGroupId = r.Column("groupid"),
              cParts = r.Column("parts"), cTotal = r.Column("totalparts"), cCid = r.Column("cid"),
              cSize = r.Column("size"), cData = r.Column("data"), cStart = r.Column("startdate");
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
        hit.Row.Size = r.IsNull(k, cSize) ? QStringLiteral("0") : Text(r, k, cSize);
        hit.Row.FileGroups = r.IsNull(k, cData) ? QString() : DecodeFileGroups(r.Bytes(k, cData));
        SetHitDate(hit.Row, r.Value(k, cStart), today);
        hits.push_back(std::move(hit));
    }
    AppendHitRows(Session.SearchResults, hits, &PumpEventsOnce);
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
    const auto done = qScopeGuard([this] { Busy = false; });
    Host.ShowSearchWaitForm(tr(LoadingGroupsText));
    if (!ClearResultsAndConnect())
        return;
    auto query = std::make_shared<TIndexQuery>(Db, NewsgroupListQuery(), Current.QueryTimeoutMs);
    if (RunQuery(query, ListPollMs) != QueryOpened) {
        if (!Cancelled)
            Host.ShowWarning(
                tr("Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet !"));
        Host.HideSearchWaitForm();
        return;
    }
    const TPgResult& r = query->Result;
    Page->BeginSearchResultUpdate();
    Session.SearchResults.reserve(size_t(r.Rows()));
    for (int k = 0; k < r.Rows(); ++k) {
        TSuchenZeile row;
        row.Groups = Text(r, k, 0);
        Session.SearchResults.push_back(std::move(row));
        PumpEventsOnce();
    }
    Page->SetSearchResultRowCount(int(Session.SearchResults.size()));
    Page->SetSearchResultColumnCaption(TitleColumn, tr("%1 Titel").arg(r.Rows()));
    Page->EndSearchResultUpdate();
    query.reset();
    Db->Close();
    Host.HideSearchWaitForm();
}

void TIndexSearch::SortByColumn(int column)
{
    if (Busy || Page == nullptr || Session.SearchResults.empty() || column < 0 ||
        column >= int(ColumnTags.size()))
        return;
    Page->BeginSearchResultUpdate();
    QStringList cids;
    for (int row : Page->SelectedSearchResultRows())
        if (row >= 0 && row < int(Session.SearchResults.size()))
            cids.append(Session.SearchResults[size_t(row)].Cid);
    Page->ClearSearchResultSelection();
    const bool ascending = ColumnTags[size_t(column)] == 0;
    ColumnTags[size_t(column)] = ascending ? 1 : 0;
    SortSearchResults(Session.SearchResults, ascending, column);
    Page->SetSearchResultRowCount(int(Session.SearchResults.size()));
    QHash<QString, int> firstRow;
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
    if (cids.size() == 1 && rows.size() == 1)
        Page->ScrollToSearchResultRow(rows.front());
    Page->EndSearchResultUpdate();
}

// ---- NZB files from hits

void TIndexSearch::ReportFailedRow(const TSuchenZeile& row)
{
    const QString text =
        QStringLiteral("Die NZB-Datei für \"%1\" konnte nicht erstellt werden !").arg(row.Subject);
    ShowStatus(text);
    WriteErrorLog(text);
}

bool TIndexSearch::TransferRow(const TSuchenZeile& row, const TIndexSearchInputs& inputs,
                               bool closeBeforeImport)
{
    const std::optional<TPgQuery> text = BuildPostTableQuery(row.GroupId, row.Cid);
    TNzbNameInputs name;
    name.CacheOnly = Session.CacheOnlyFlag;
    name.FileGroupsOnly = inputs.FileGroupsOnly;
    name.Subject = row.Subject;
    name.Groups = row.Groups;
    name.SearchText = inputs.SearchText;
    name.NewsgroupText = inputs.NewsgroupText;
    name.CacheFolder = Settings.Cache;
    const QString fileName = BuildNzbFileName(name);
    // Without a cache folder the file would land in the root folder.
    if (!text || fileName.isEmpty() || Settings.Cache.isEmpty())
        return false;
    auto query = std::make_shared<TIndexQuery>(Db, *text, Current.QueryTimeoutMs);
    if (RunQuery(query, PollMs) != QueryOpened || query->Result.Rows() == 0)
        return false;
    const TPgResult& r = query->Result;
    const int rows = r.Rows();
    Page->SetProgressRange(rows);
    Page->SetProgressPosition(0);
    const auto progress = qScopeGuard([this] {
        Page->SetProgressRange(ProgressNormalMaximum);
        Page->SetProgressPosition(0);
    });
    std::vector<TIndexFile> files;
    files.reserve(size_t(rows));
    std::size_t segments = 0;
    for (int k = 0; k < rows; ++k) {
        Page->SetProgressPosition(Page->ProgressPosition() + 1);
        TIndexFile file;
        file.PostDate = r.Value(k, 0);
        file.Subject = r.Value(k, 1);
        if (!r.IsNull(k, 2)) {
            try {
                file.Segments = ParseSegmentList(
                    DecompressString(r.Bytes(k, 2), MaxInflatedMsgids, &PumpEventsOnce),
                    MaxHitSegments - segments, &PumpEventsOnce);
            } catch (const std::exception&) {
                return false;
            }
            segments += file.Segments.size();
        }
        // The program closes: the rest of the hit is not worth the wait.
        if (Cancelled)
            return false;
        files.push_back(std::move(file));
    }
    QDir().mkpath(Settings.Cache);
    const QString path = Settings.Cache + QLatin1Char('/') + fileName + QStringLiteral(".nzb");
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(BuildIndexNzb(Host.MainWindowCaption(), row.Poster, row.Groups, files)) < 0 ||
        !out.commit())
        return false;
    Page->SetProgressPosition(rows);
    query.reset();
    if (closeBeforeImport)
        Db->Close();
    if (!Session.CacheOnlyFlag) {
        Import.ImportNZBFiles(path);
        QFile::remove(path);
    }
    return true;
}

std::optional<bool> TIndexSearch::TransferHit(const TSuchenZeile& row,
                                              const TIndexSearchInputs& inputs, bool oneHit)
{
    if (oneHit || !Db || !Db->IsConnected()) {
        QString error;
        if (!Connect(error)) {
            if (!Cancelled)
                ShowConnectFailure(error);
            return std::nullopt;
        }
    }
    Host.ShowSearchWaitForm(tr(FillingListText));
    const bool ok = TransferRow(row, inputs, oneHit);
    if (oneHit)
        Db->Close();
    if (!ok && !Cancelled)
        ReportFailedRow(row);
    Host.HideSearchWaitForm();
    return ok;
}

void TIndexSearch::FinishTransfer(int handled)
{
    if (handled > 0) {
        ShowStatusAndClear(tr(Session.CacheOnlyFlag ? KeptInCacheText : TransferredText));
    }
    PumpEventsOnce();
    if (Settings.BeginnerMode() && ControlSet.IsDownloadStartEnabled() && List.HasWaiting())
        Window.StartBeginDownloadTimer();
}

void TIndexSearch::TransferSelectedSearchResults()
{
    if (Busy || Page == nullptr)
        return;
    Busy = true;
    Cancelled = false;
    const auto done = qScopeGuard([this] { Busy = false; });
    const TIndexSearchInputs inputs = Page->IndexSearchInputs();
    int handled = 0;
    for (int index : Page->SelectedSearchResultRows()) {
        if (Cancelled)
            break;
        if (index < 0 || index >= int(Session.SearchResults.size()))
            continue;
        const TSuchenZeile row = Session.SearchResults[size_t(index)];
        const std::optional<bool> ok = TransferHit(row, inputs, false);
        if (!ok)
            return;
        PumpEventsOnce();
        if (*ok)
            ++handled;
    }
    if (Db)
        Db->Close();
    if (!Cancelled)
        FinishTransfer(handled);
}

void TIndexSearch::TransferSearchResult()
{
    if (Busy || Page == nullptr)
        return;
    const int index = Page->CurrentSearchResultRow();
    if (index < 0 || index >= int(Session.SearchResults.size()))
        return;
    Busy = true;
    Cancelled = false;
    const auto done = qScopeGuard([this] { Busy = false; });
    const TIndexSearchInputs inputs = Page->IndexSearchInputs();
    const TSuchenZeile row = Session.SearchResults[size_t(index)];
    const std::optional<bool> ok = TransferHit(row, inputs, true);
    if (ok && !Cancelled)
        FinishTransfer(*ok ? 1 : 0);
}

// ---- favourites and web search

QString TIndexSearch::FavoritesPath() const
{
    return ProgramFolder() + QStringLiteral("Daten/SucheFav.txt");
}

void TIndexSearch::RefillFavorites()
{
    QStringList names;
    for (int k = 0; k < Session.SearchFavoritesTable.RowCount(); ++k)
        names.append(Session.SearchFavoritesTable.GetCell(k, 0));
    if (Page != nullptr)
        Page->SetNewsgroupEntries(names);
}

void TIndexSearch::LoadSearchFavorites()
{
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
        for (const QString& name :
             Session.SearchResults[size_t(index)].Groups.split(QLatin1Char(';'))) {
            // A line break would end the table row in the middle of the name.
            if (name.isEmpty() || name.contains(QLatin1Char('\r')) ||
                name.contains(QLatin1Char('\n')))
                continue;
            Session.SearchFavoritesTable.Separator = ';';
            Session.SearchFavoritesTable.LoadFromFile(FavoritesPath());
            if (Session.SearchFavoritesTable.FindInColumn(name, 0))
                continue;
            Session.SearchFavoritesTable.AddRow();
            Session.SearchFavoritesTable.SetCell(Session.SearchFavoritesTable.RowCount() - 1, 0,
                                                 name);
            Session.SelectedSearchFavorite = Session.SearchFavoritesTable.RowCount() - 1;
            Session.SearchFavoritesTable.SaveToFile();
        }
    }
    RefillFavorites();
    Host.ShowInformation(tr("Favoriten wurden gespeichert !"));
}

void TIndexSearch::DeleteSearchFavorite()
{
    if (Busy || Page == nullptr || Page->NewsgroupIndex() == -1)
        return;
    if (!Host.AskYesNo(tr("Diese Newsgroup wirklich löschen ?")))
        return;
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
    const QString base = DeploymentValue(QStringLiteral("WebPages/SubjectSearchUrl"));
    for (int index : Page->SelectedSearchResultRows()) {
        if (index < 0 || index >= int(Session.SearchResults.size()))
            continue;
        // "#", "&" and "+" are common in subjects and would end or change the query.
        const QString address = base + QString::fromLatin1(QUrl::toPercentEncoding(
                                           Session.SearchResults[size_t(index)].Subject));
        Host.NavigateLinkList(address);
        Host.ShowMainTab(LinkListTabIndex);
    }
}
