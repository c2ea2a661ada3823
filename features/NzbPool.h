#pragma once
// The NZB pool: the index of pools on the provider's index server, the pool client IdFTP2
// configured from one index row, listing a pool's day folders, fetching its NZB files into the
// transfer list, uploading NZB files and reading and writing ratings. Main thread only; every
// FTP call lets the event loop run through its progress, so the page's handlers can be
// re-entered while one runs (the operations disable the pool controls for that).
#include "features/PoolListing.h"
#include "platform/FtpSession.h"

#include <QHash>
#include <QTemporaryDir>

#include <functional>

class IPoolWindowHost;

class TNzbPool
{
public:
    explicit TNzbPool(IPoolWindowHost& host);
    ~TNzbPool();

    // Tests shrink the time limits and point the index at their own server.
    void SetTiming(const TFtpTiming& timing);
    void SetIndexAccount(const TFtpAccount& account);
    TFtpAccount IndexAccount() const;

    void LoadPoolIndex();
    // The seven fields name, host, port, folder, user name, password, description; true when the
    // new row is in the index on the server.
    bool AddPoolToIndex(const QStringList& fields);
    // Makes the index row the chosen pool: IdFTP2, PoolName and PoolFolder from its cells, its
    // description into the rating memo. False, changing nothing, for a row outside the index and
    // while a pool operation runs (it goes on with the pool it started with).
    bool ApplyPoolRow(int row);
    // The row the pool box highlights, however it came there (click, keys, a refill): another
    // pool than the one in use empties the pool list and the rating memo and is applied; the
    // same row (position and cells) keeps them. False while a pool operation runs.
    bool ChoosePool(int row);
    // True while an operation works on IdFTP2 (listing, transfer, upload, ratings).
    bool Busy() const { return Running > 0; }
    void EnterPoolFolder();
    bool FtpForceDir(const QString& name);
    bool FtpFolderExists(const QString& name);

    void SearchPoolDate(const QString& d);
    void SearchPoolDays();
    void TransferCheckedPoolNZBs();
    void TransferSelectedPoolNZBs();
    void WebSearchPoolEntry();

    void ReadPoolRatings();
    void SelectRatingTarget();
    // The rating dialog's upload; true when the dialog is to close.
    bool WriteRating(const QString& text);
    void UploadNZBFilesToPool();

    // Replaces a shared file on the server so that it is never absent or partial: the content
    // goes complete to a temporary name beside it and is swapped in (FtpSwapIn). Just before the
    // swap the file is read again; when another client changed it meanwhile, the copy is built
    // anew from what is there (at most three rounds). current: the file as read, exists: whether
    // it was there. A failed STOR deletes its copy. limit: the largest file read again.
    static bool ReplaceSharedFile(TFtpSession& ftp, const QString& name, QByteArray current,
                                  bool exists,
                                  const std::function<QByteArray(const QByteArray&)>& build,
                                  QByteArray* written = nullptr, qint64 limit = -1);

    // The pool state.
    TFtpSession IdFTP2;
    std::vector<QStringList> PoolIndexTable;
    // The chosen pool: its position in PoolIndexTable and its whole row as applied, so that
    // every operation works on the pool the box shows, never on one found again by its name.
    int SelectedPoolRow = -1;
    QStringList SelectedPoolCells;
    QString PoolName;
    QString PoolFolder;
    int PoolAbortFlag = 0;
    // True while NZB files of the pool are being transferred: only then the progress bar moves.
    bool PoolProgressFlag = false;
    qint64 PoolTransferSize = 0;
    TNZBPoolGesamt PoolListing;
    int PoolSortKind = PoolSortText;
    bool PoolSortDescending[5] = {false, false, false, false, false};
    int PoolFindPosition = 0;
    QString RatingFileName;
    QString RatingPoolName;
    // The index row of the pool that listed the rating target.
    QStringList RatingPoolCells;

    // The private folder (0700) of the pool's temporary files and local copies.
    QString PrivateFolder() const { return Private.path(); }

private:
    // IdFTP2, PoolName and PoolFolder from an index row; an empty or unusable row configures no
    // server, so the next connect fails.
    void UsePool(const QStringList& cells);
    void DropPoolChoice();
    bool ConnectPool();
    void Transfer(bool checkedOnly);
    void WorkEnd();
    QString ReservedName() const;
    void RememberNames(const TNZBPoolGesamt& entries);
    bool UploadFileAs(const QString& localPath, const QString& name);
    QStringList AskNZBFilesToUpload();
    // Skips the files the listing already holds; stops early when the user aborts.
    void UploadNZBFiles(const QStringList& files, const QByteArray& listing, int& uploaded,
                        int& failedCount);
    void ShowNZBUploadResult(int uploaded, int failedCount);

    IPoolWindowHost& Host;
    TFtpTiming Timing;
    TFtpAccount IndexFtp;
    bool IndexAccountSet = false;
    QTemporaryDir Private;
    bool WorkBegun = false;
    int Running = 0;
    // The bytes of every name shown from a listing: it goes back to the server as received.
    QHash<QString, QByteArray> ListedNames;
};
