#pragma once
// The index search of the "Morvantigrade Suchmaschine" page: searches and newsgroup lists into the
// result rows, the sort by column, the search favourites, the web search by subject, and NZB files
// built from chosen hits for the transfer list. Main thread; the connect and the query run on a
// thread of the search's own, which tells the search through a queued call when it has ended,
// and the operation goes on from there. Only one of these operations runs at a time: while one
// waits for the database, a further one is ignored.
#include "core/TSuchenZeile.h"
#include "features/IndexSearchHost.h"
#include "features/NzbFromIndex.h"
#include "features/TIndexQuery.h"

#include <QCoreApplication>
#include <QThread>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
    // No longer used: the query thread's end is an event, nothing polls for it.
    int PollMs = 30;
    int ListPollMs = 10;
    // Starts the query thread; tests put one in place that refuses it, as the system may.
    std::function<void(QThread&)> StartQueryThread = [](QThread& thread) { thread.start(); };

private:
    using TConnected = std::function<void(bool connected, const QString& error)>;
    // The decoded files of a hit's post records; FailedAt: the record whose list was broken
    // (or at which the program closed), -1 for none.
    struct THitFiles {
        std::vector<TIndexFile> Files;
        int FailedAt = -1;
    };

    // Runs work on a thread of the search's own (the query thread through StartQueryThread);
    // done follows on the main thread from the event loop with what work returned, false when
    // it raised or the thread was refused.
    void RunOnThread(std::function<bool()> work, std::function<void(bool)> done, bool queryThread);
    // Connects on the search's thread; a cancel that came before it ends the operation there.
    void StartConnect(TConnected next);
    // Opens the query on the query thread; done(opened).
    void StartQuery(const std::shared_ptr<TIndexQuery>& query, std::function<void(bool)> done,
                    std::function<void()> alsoOnThread = {});
    void ShowConnectFailure(const QString& error);
    void ClearResults();
    void FillResults(const TPgResult& result);
    void FillNewsgroupList(const TPgResult& result);
    // One hit into an NZB file: imported (or kept); done(false) when no file came of it. The
    // double click's path closes the connection before the import.
    void TransferRow(const TSuchenZeile& row, const TIndexSearchInputs& inputs,
                     bool closeBeforeImport, std::function<void(bool)> done);
    bool WriteHitNzb(const TSuchenZeile& row, const QString& fileName, THitFiles& hit, int rows,
                     bool closeBeforeImport);
    // One hit into the transfer list under the wait form, a failed one reported: connected first
    // where no connection is open (a failure is shown, and nullopt ends the transfer), else
    // whether a file came of it. oneHit (the double click): always a connection of its own,
    // closed before the import.
    void TransferHit(const TSuchenZeile& row, const TIndexSearchInputs& inputs, bool oneHit,
                     std::function<void(std::optional<bool>)> done);
    void TransferNext(std::vector<int> rows, std::size_t next, int handled,
                      const TIndexSearchInputs& inputs);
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
    // Read by the query thread between two records of a hit.
    std::atomic<bool> Cancelled{false};
    // The thread of the connect or query in work; its queued end call goes on with the
    // operation.
    std::unique_ptr<QThread> QueryThread;
};
