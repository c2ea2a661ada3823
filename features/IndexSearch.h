#pragma once
// The index search of the "Morvantigrade Suchmaschine" page: searches and newsgroup lists into the
// result rows, the sort by column, the search favourites, the web search by subject, and NZB files
// built from chosen hits for the transfer list. Main thread; the query itself runs on a thread
// of the search's own, which tells the search through a queued call when it has ended. Only one
// of these operations runs at a time: while one waits for the database (the event loop running),
// a further one is ignored.
#include "core/TSuchenZeile.h"
#include "features/IndexSearchHost.h"
#include "features/NzbFromIndex.h"
#include "features/TIndexQuery.h"

#include <QCoreApplication>
#include <QThread>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class IControlSetHost;
class ITransferWindowHost;
class TNzbImport;
class TTransferListe;
struct TIndexSearchSession;

inline const QString ModeWortSuchen = QStringLiteral("WortSuchen");
inline const QString ModeNewsgroupAnzeigen = QStringLiteral("NewsgroupAnzeigen");

class TIndexSearch
{
    Q_DECLARE_TR_FUNCTIONS(TIndexSearch)

public:
    // The session's rows, favourites and cache-only switch are those the search works on.
    TIndexSearch(IIndexSearchHost& host, TIndexSearchSession& session, IControlSetHost& controls,
                 ITransferWindowHost& window, TNzbImport& import, TTransferListe& list);
    ~TIndexSearch();
    TIndexSearch(const TIndexSearch&) = delete;
    TIndexSearch& operator=(const TIndexSearch&) = delete;

    void SetPage(IIndexSearchPage* page) { Page = page; }
    IControlSetHost& Controls() { return ControlSet; }
    bool IsBusy() const { return Busy; }
    // The program is closing: the operation in work gives up its connect or query at once and
    // ends without its messages. Nothing happens while none runs.
    void CancelQuery();

    void RunIndexSearch(const QString& mode);
    void LoadIndexNewsgroups();
    void TransferSelectedSearchResults();
    void TransferSearchResult();
    void SaveSearchFavorites();
    // cmdSucheFavoritLoeschenClick: the chosen favourite after a confirmation.
    void DeleteSearchFavorite();
    void WebSearchSearchResult();
    // lstPostgreDatenausgabeColumnClick: each column alternates ascending and descending.
    void SortByColumn(int column);
    // Reloads the session's SearchFavoritesTable from the program folder and refills the
    // newsgroup box.
    void LoadSearchFavorites();

    // Connection values; tests put their own in place.
    std::function<TIndexDatabaseSettings()> DatabaseSettings = &IndexDatabaseSettings;
    // The pauses between two runs of the event loop while the query thread works; its end
    // ends a pause at once.
    int PollMs = 30;
    int ListPollMs = 10;
    // Starts the query thread; tests put one in place that refuses it, as the system may.
    std::function<void(QThread&)> StartQueryThread = [](QThread& thread) { thread.start(); };

private:
    // What became of a query on the query thread.
    enum : int { QueryRunning = 0, QueryOpened = 1, QueryFailed = 2 };

    bool Connect(QString& error);
    // Opens the query on the query thread and waits, the event loop running, until that thread
    // has said it ended: QueryOpened or QueryFailed.
    int RunQuery(const std::shared_ptr<TIndexQuery>& query, int pollMs);
    void ShowConnectFailure(const QString& error);
    bool ClearResultsAndConnect();
    void FillResults(const TPgResult& result);
    // One hit into an NZB file: imported (or kept); false when no file came of it. The double
    // click's path closes the connection before the import.
    bool TransferRow(const TSuchenZeile& row, const TIndexSearchInputs& inputs,
                     bool closeBeforeImport);
    // One hit into the transfer list under the wait form, a failed one reported: connected first
    // where no connection is open (a failure is shown, and nullopt ends the transfer), else
    // whether a file came of it. oneHit (the double click): always a connection of its own,
    // closed before the import.
    std::optional<bool> TransferHit(const TSuchenZeile& row, const TIndexSearchInputs& inputs,
                                    bool oneHit);
    void ReportFailedRow(const TSuchenZeile& row);
    void FinishTransfer(int handled);
    void RefillFavorites();
    QString FavoritesPath() const;

    IIndexSearchHost& Host;
    TIndexSearchSession& Session;
    IControlSetHost& ControlSet;
    ITransferWindowHost& Window;
    TNzbImport& Import;
    TTransferListe& List;
    IIndexSearchPage* Page = nullptr;
    std::shared_ptr<TPgConnection> Db;
    TIndexDatabaseSettings Current;
    std::array<int, 7> ColumnTags{};
    bool Busy = false;
    bool Cancelled = false;
    // The thread of the query in work; its queued end call sets QueryOutcome (main thread).
    std::unique_ptr<QThread> QueryThread;
    int QueryOutcome = QueryRunning;
};
