#pragma once
// The article worker: fetches one segment of the current item over one line (HEAD, then BODY
// in a download run), stores the raw body as the article's cache file and reports back through
// the item's work list, the line's values, DownloadState and log messages. One thread per
// article; at most one per line; it ends and frees itself.
#include "engine/EngineRun.h"

#include <QString>

#include <cstdint>
#include <memory>

class TNntpClient;
struct TNntpMessage;
class TTransferListeItem;

// Mode of a worker.
constexpr int DownloadModeDownload = 0;
constexpr int DownloadModeCheck = 1;

class TDownloadThread
{
public:
    // Starts the worker of the run. The dispatcher has set LineBusyFlags[line], added 1 to
    // LineThreadCounts[line], made the segment's work entry "Aktiv" and found no cache file.
    // item is the item being worked on (the run's CurrentTransferItem when null); it must
    // outlive the worker.
    static void Create(const TEngineRunPtr& run, const QString& msgId, const QString& group1,
                       const QString& group2, const QString& group3, const QString& cacheFileName,
                       int line, int mode, TTransferListeItem* item = nullptr);

    ~TDownloadThread();
    TDownloadThread(const TDownloadThread&) = delete;
    TDownloadThread& operator=(const TDownloadThread&) = delete;

    QString MsgId;
    QString Group1;
    QString Group2;
    QString Group3;
    QString CacheFileName;
    int Line = 0;
    int Mode = DownloadModeDownload;
    QString Message;

private:
    TDownloadThread() = default;
    // What HEAD or BODY left on the line, and whether the fetch itself failed.
    struct TReply {
        QString Code;
        bool Fault = false;
    };

    void Execute();
    void DownloadArticle();
    // The steps of one article. The ones returning bool say whether the article ended there.
    void LogStart(bool check);
    // HEAD and its outcome; true when the article goes on to BODY.
    bool CheckHead(bool check);
    void LogHeadOutcome(const TReply& head, bool check);
    // HEAD or BODY; a failure is logged on the error channel and counts as a line fault.
    bool FetchFails(bool body);
    // Whose the failure just met was (see TFault).
    enum class TFault {
        Line,       // the connection had died before the command went out, or the run cut it
        Article,    // the reply began on a working connection and broke, or refused the article
        Unanswered, // the command reached a working connection and got no usable answer
    };
    TFault FaultOfTheFailure() const;
    bool EndedByStop();
    // Stores a received body in the cache; false when the cache folder could not take it (no
    // room, read-only, vanished, no permission, an I/O error).
    bool StoreBody(const QString& code, double seconds, int& error);
    // error: the system's error number of the failed write.
    void NotStoredInCache(int error);
    // The server served the article (stored, or answered as missing).
    void Served();
    // The article counts as missing after limit attempts; the run ends when the server serves
    // no article any more.
    void GiveUp(int limit);
    // Every reply class but "received" ends the article.
    bool EndsArticle(const TReply& reply, const char* wrongCode, const QString& what);
    void LogReplyFailed(const QString& what);
    void SetBusyFree();
    // Download limit or unknown reply: the whole run stops.
    void EndRun(int cls);
    void ReconnectLater();
    QString OnLine() const;
    // Queues Message for the main thread, which routes it.
    void SyncLineLog();
    void Log(const QString& text);
    bool Current() const;
    // The segment counts as done / goes back to pending. Back counts towards giving the article
    // up only when the failure was not the line's (MaxSegmentGiveBacks, MaxUnansweredAttempts).
    void Done();
    void Back();
    void LineFault();
    QString LinePrefix() const;

    TEngineRunPtr Run;
    TTransferListeItem* Item = nullptr;
    // The line's client and message buffer while the article runs.
    std::shared_ptr<TNntpClient> Client;
    std::shared_ptr<TNntpMessage> Article;
    // Whose the last failure was.
    TFault Fault = TFault::Line;
};
