#include "engine/DownloadThread.h"

#include "engine/DownloadCache.h"
#include "engine/EngineRun.h"
#include "engine/EngineThreads.h"
#include "engine/EngineWake.h"
#include "engine/ReplyClass.h"

#include "core/Helpers.h"
#include "core/LogService.h"
#include "core/MainThread.h"
#include "core/TTransferListeItem.h"
#include "core/TransferStatus.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace {

bool IsWhitespaceOnly(const QByteArray& body)
{
    for (char c : body) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

const QString ErrorChannel = LogChannelPrefix(0);

} // namespace

TDownloadThread::~TDownloadThread() = default;

void TDownloadThread::Create(const TEngineRunPtr& run, const QString& msgId, const QString& group1,
                             const QString& group2, const QString& group3,
                             const QString& cacheFileName, int line, int mode,
                             TTransferListeItem* item)
{
    std::unique_ptr<TDownloadThread> self(new TDownloadThread);
    self->MsgId = msgId;
    self->Group1 = group1;
    self->Group2 = group2;
    self->Group3 = group3;
    self->CacheFileName = cacheFileName;
    self->Line = line;
    self->Mode = mode;
    self->Item = item != nullptr ? item : run->CurrentTransferItem.load();
    self->Run = run;
    ++run->RunningArticleWorkers;
    try {
        run->Services->StartEngineThread(
            QStringLiteral("TDownloadThread"),
            [run, worker = std::shared_ptr<TDownloadThread>(std::move(self))]() mutable {
                worker->Execute();
                worker.reset();
                --run->RunningArticleWorkers;
                // Its line is free, and whoever waits for the workers looks again.
                run->Services->Wake.WakeEngineWaits();
            });
    } catch (...) {
        // No worker runs: the dispatcher gives the segment back and its dispatch is aborted.
        --run->RunningArticleWorkers;
        throw;
    }
}

bool TDownloadThread::Current() const
{
    return !Run->Superseded.load() && Line >= 1 && Line <= MaxLines;
}

QString TDownloadThread::LinePrefix() const
{
    return LogChannelPrefix(Line);
}

void TDownloadThread::SyncLineLog()
{
    // Queued: the worker goes on at once; the main thread writes the lines in their order.
    QueueToMainThread([message = Message] { RouteChannelMessage(message); });
}

void TDownloadThread::Log(const QString& text)
{
    Message = text;
    SyncLineLog();
}

void TDownloadThread::Done()
{
    if (Current() && Item != nullptr)
        Item->ReplaceSegmentWork(WorkActive, WorkDone);
}

void TDownloadThread::Back()
{
    if (!Current() || Item == nullptr)
        return;
    // An article whose reply breaks again and again, or that a working connection never
    // answers, must not hold its item for ever. A line that had died before the article's
    // command went out says nothing about the article (servers close idle readers): it goes
    // back uncounted, and the reconnect decides about the line.
    if (Fault != TFault::Line)
        ++Run->LineFailStreak[Line];
    int limit = 0;
    if (Fault == TFault::Article && Run->CountSegmentGiveBack(Item, MsgId) >= MaxSegmentGiveBacks)
        limit = MaxSegmentGiveBacks;
    else if (Fault == TFault::Unanswered &&
             Run->CountUnansweredAttempt(Item, MsgId) >= MaxUnansweredAttempts)
        limit = MaxUnansweredAttempts;
    if (limit > 0) {
        GiveUp(limit);
        return;
    }
    Item->ReplaceSegmentWork(WorkActive, MsgId);
}

void TDownloadThread::GiveUp(int limit)
{
    Log(ErrorChannel + QStringLiteral("Der Artikel ") + MsgId +
        QStringLiteral(" wurde auf Leitung ") + QString::number(Line) +
        QStringLiteral(" %1-mal zurückgegeben und gilt als fehlend.").arg(limit));
    // It is missing for the check run's count as well.
    if (Mode == DownloadModeCheck)
        ++Run->LineMissingCounts[Line];
    Item->ReplaceSegmentWork(WorkActive, WorkDone);
    if (!Run->ArticleGivenUp())
        return;
    // Nothing served for several articles in a row, each tried on line after line: the server
    // takes the logins but serves nothing. The run ends the way one without a connection does,
    // rather than going through every article of the list at that cost.
    Run->ServerServesNoArticles = true;
    TDownloadState running = DownloadRunning;
    Run->DownloadState.compare_exchange_strong(running, DownloadNoLineConnected);
    Run->Services->Wake.WakeEngineWaits();
}

void TDownloadThread::Served()
{
    if (Current())
        Run->ArticleServed(Line);
}

TDownloadThread::TFault TDownloadThread::FaultOfTheFailure() const
{
    if (!Client || Client->WasAborted())
        return TFault::Line;
    // A 400 is the server ending the session, whichever command it answers: as if it had
    // closed without a word.
    const bool sessionEnded = Client->LastReplyNumber() == 400;
    if (Client->ReplyBegan() && !sessionEnded)
        return TFault::Article;
    return Client->CommandMetLivePeer() ? TFault::Unanswered : TFault::Line;
}

void TDownloadThread::LineFault()
{
    Log(LinePrefix() + QStringLiteral("Eine Leitungsstörung ist aufgetreten. Verbinde die Leitung "
                                      "neu und starte Download wieder ..."));
    if (Current()) {
        Run->LineReconnectFlags[Line] = true;
        Run->LineBusyFlags[Line] = false;
    }
    Back();
}

void TDownloadThread::Execute()
{
    try {
        DownloadArticle();
    } catch (const std::exception& e) {
        Fault = FaultOfTheFailure();
        Log(ErrorChannel + QStringLiteral("Downloadinstanz wurde auf Leitung ") +
            QString::number(Line) + QStringLiteral(" abgebrochen wegen folgendem Fehler : ") +
            QString::fromLocal8Bit(e.what()));
        if (Current()) {
            Run->LineReconnectFlags[Line] = true;
            Run->LineBusyFlags[Line] = false;
        }
        Back();
    } catch (...) {
        Fault = FaultOfTheFailure();
        Log(ErrorChannel + QStringLiteral("Downloadinstanz wurde auf Leitung ") +
            QString::number(Line) + QStringLiteral(" abgebrochen wegen folgendem Fehler : "));
        if (Current()) {
            Run->LineReconnectFlags[Line] = true;
            Run->LineBusyFlags[Line] = false;
        }
        Back();
    }
    if (Current())
        Run->DecrementLineThreadCount(Line);
}

void TDownloadThread::DownloadArticle()
{
    Client = Run->LineConnection(Line);
    Article = Run->LineMessage(Line);
    if (!Client || !Article)
        throw std::runtime_error("Die Leitung hat keine Verbindung.");
    // Held for the whole article: anyone else who wants the line now aborts it instead.
    std::lock_guard<std::mutex> session(Client->SessionLock());
    const bool check = Mode == DownloadModeCheck;
    LogStart(check);
    if (!CheckHead(check))
        return;
    const auto start = std::chrono::steady_clock::now();
    TReply body;
    body.Fault = FetchFails(true);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (EndedByStop())
        return;
    body.Code = Client->LastReplyCode();
    int notStored = 0;
    if (!StoreBody(body.Code, seconds, notStored)) {
        NotStoredInCache(notStored);
        return;
    }
    if (EndsArticle(body, "221", QStringLiteral("Download von ")))
        return;
    if (Run->DownloadState.load() != DownloadStopRequested)
        SetBusyFree();
    Served();
    Done();
}

QString TDownloadThread::OnLine() const
{
    return QStringLiteral(" auf Leitung ") + QString::number(Line);
}

void TDownloadThread::LogStart(bool check)
{
    Log(LinePrefix() + (check ? QStringLiteral("Prüfung von ") + MsgId + OnLine() +
                                    QStringLiteral(" wird gestartet...")
                              : QStringLiteral("Download von ") + MsgId + OnLine() +
                                    QStringLiteral(" wird gestartet ...")));
}

bool TDownloadThread::CheckHead(bool check)
{
    TReply head;
    head.Fault = FetchFails(false);
    if (EndedByStop())
        return false;
    head.Code = Client->LastReplyCode();
    LogHeadOutcome(head, check);
    if (EndsArticle(head, "222", QStringLiteral("Prüfung von ")))
        return false;
    if (check) {
        SetBusyFree();
        Served();
        Done();
        return false;
    }
    if (Run->DownloadState.load() == DownloadStopRequested) {
        Done();
        return false;
    }
    return true;
}

void TDownloadThread::LogHeadOutcome(const TReply& head, bool check)
{
    const QString ch = LinePrefix();
    Log(ch + QStringLiteral("Folgender Status ist aufgetreten (Artikelprüfung) : ") + head.Code);
    if (head.Code == QLatin1String("220") || head.Code == QLatin1String("221")) {
        Log(ch + QStringLiteral("Artikelprüfung erfolgreich. Status : ") + head.Code +
            (check ? QStringLiteral(". Ihr Download könnte angefordert werden !")
                   : QStringLiteral(". Ihr Download wird angefordert !")));
    } else if (check && !head.Fault) {
        Log(ch + QStringLiteral("Artikelprüfung nicht erfolgreich. Status : ") + head.Code +
            QStringLiteral("."));
        if (Current())
            ++Run->LineMissingCounts[Line];
    }
}

bool TDownloadThread::FetchFails(bool body)
{
    // A failure is a line fault, also after BODY's 222 line, so that a body cut short is
    // never stored.
    Article->Clear();
    Client->ClearLastReply();
    Fault = TFault::Line;
    try {
        if (body)
            Client->FetchBodyById(MsgId, *Article);
        else
            Client->FetchHeadById(MsgId, *Article);
        return false;
    } catch (const std::exception& e) {
        Fault = FaultOfTheFailure();
        Log(ErrorChannel + QStringLiteral("Information: ") +
            (body ? QStringLiteral("Der Download") : QStringLiteral("Die Prüfung")) + OnLine() +
            QStringLiteral(" wurde abgebrochen wegen folgendem Status : ") +
            QString::fromLocal8Bit(e.what()) + QStringLiteral(" NNTP Status: ") +
            Client->LastReplyCode());
        Log(ErrorChannel + QStringLiteral("Die Leitung ") + QString::number(Line) +
            QStringLiteral(" wird getrennt und neu verbunden..."));
        Client->ClearLastReply();
        Article->Clear();
        return true;
    }
}

bool TDownloadThread::EndedByStop()
{
    if (!IsStopState(Run->DownloadState.load()))
        return false;
    Log(LinePrefix() + QStringLiteral("Der Download wurde abgebrochen auf Leitung ") +
        QString::number(Line) + QStringLiteral("..."));
    Done();
    return true;
}

bool TDownloadThread::StoreBody(const QString& code, double seconds, int& error)
{
    const QString ch = LinePrefix();
    Log(ch + QStringLiteral("Folgender Status ist aufgetreten (Artikeldownload) : ") + code);
    if (code != QLatin1String("220") && code != QLatin1String("222"))
        return true;
    Log(ch + QStringLiteral("Artikeldownload erfolgreich. Status : ") + code +
        QStringLiteral(". Ihr Download wurde abgeschlossen !"));
    Log(ch + QStringLiteral("Artikel ") + CacheFileName +
        QStringLiteral(" wird im Cache gespeichert !"));
    qint64 bytes = 0;
    error = 0;
    bool stored = true;
    if (!IsWhitespaceOnly(Article->Body)) {
        stored = WriteCacheFile(Run->RunSettings.Cache, CacheFileName, Article->Body, &error);
        if (stored) {
            try {
                bytes = FileSizeOf(CacheFilePath(Run->RunSettings.Cache, CacheFileName));
            } catch (...) {
                bytes = 0; // stored all the same; only the speed misses it
            }
        }
    }
    Article->Clear(); // the body is in the cache now; the line keeps no copy
    if (seconds > 0 && Current())
        Run->LineSpeeds[Line] = static_cast<double>(bytes) / 1024.0 / seconds;
    if (stored)
        return true;
    if (IsCacheNameError(error)) {
        // No attempt will ever store it under this name: the article is given up.
        Log(ch + QStringLiteral("Datei konnte aufgrund eines Fehlers im Dateinamen "
                                "(ungültiges Zeichen) nicht "
                                "gespeichert werden."));
        return true;
    }
    Log(ch + QStringLiteral("Artikel ") + CacheFileName +
        QStringLiteral(" konnte nicht im Cache gespeichert werden !"));
    Log(ch + QStringLiteral("Ursache: ") + qt_error_string(error));
    return false;
}

void TDownloadThread::NotStoredInCache(int error)
{
    // The article is not stored: the segment waits again, without counting towards giving it up
    // (the article is not at fault). The run stops here and now rather than at the main thread's
    // next look: every further article would be fetched only to be thrown away, and the main
    // thread may be busy for a while with what the lines have logged. The mark comes first, so
    // whoever sees the stop also sees why.
    SetBusyFree();
    if (!Current() || Item == nullptr)
        return;
    Item->ReplaceSegmentWork(WorkActive, MsgId);
    if (IsOutOfSpaceError(error)) {
        Run->CacheOutOfSpace = true;
        Run->CacheHadNoRoom = true;
    } else {
        int none = 0;
        Run->CacheWriteError.compare_exchange_strong(none, error);
    }
    TDownloadState running = DownloadRunning;
    Run->DownloadState.compare_exchange_strong(running, DownloadStopRequested);
    Run->Services->Wake.WakeEngineWaits();
}

bool TDownloadThread::EndsArticle(const TReply& reply, const char* wrongCode, const QString& what)
{
    // Judged by the host that gave the reply: the one this line logged in to, whatever the run's
    // login values have become since.
    int cls = ClassifyReply(reply.Code, Client->Host, Run->RunSettings.LimitHosts);
    if (reply.Code == QLatin1String(wrongCode) || reply.Fault)
        cls = ReplyClassLineFault;
    switch (cls) {
    case ReplyClassReceived:
        return false;
    case ReplyClassLineFault:
        LineFault();
        return true;
    case ReplyClassLineError:
        // A whole reply came on a working connection.
        Fault = FaultOfTheFailure();
        LogReplyFailed(what);
        ReconnectLater();
        return true;
    case ReplyClassMissing:
        LogReplyFailed(what);
        SetBusyFree();
        Served();
        Done();
        return true;
    default: // unrecognised reply or download limit
        EndRun(cls);
        return true;
    }
}

void TDownloadThread::LogReplyFailed(const QString& what)
{
    Log(LinePrefix() + what + MsgId + OnLine() + QStringLiteral(" fehlgeschlagen. Rückmeldung: ") +
        Client->LastReplyCode() + QLatin1Char(' ') + Client->LastReplyTextBlock());
}

void TDownloadThread::SetBusyFree()
{
    if (Current())
        Run->LineBusyFlags[Line] = false;
}

void TDownloadThread::EndRun(int cls)
{
    Log(LinePrefix() +
        (cls == ReplyClassLimit
             ? QStringLiteral("Ihr Downloadlimit ist erschöpft. Beende den Download !")
             : QStringLiteral("Dieser Status ist unbekannt. Bitte dringend der Administration den "
                              "Status mitteilen. Beende den Download !")));
    if (Current())
        Run->DownloadState = DownloadStopRequested;
    Done();
}

void TDownloadThread::ReconnectLater()
{
    Log(LinePrefix() + QStringLiteral("Leitung ") + QString::number(Line) +
        QStringLiteral(" wird getrennt und in 5 Sekunden wieder hergestellt, da ein "
                       "undefinierter Error aufgetreten ist ..."));
    if (Current())
        Run->LineReconnectFlags[Line] = true;
    SetBusyFree();
    Back();
}
