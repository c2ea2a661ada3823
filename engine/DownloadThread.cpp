#include "engine/DownloadThread.h"

#include "engine/DownloadCache.h"
#include "engine/EngineState.h"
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

void PumpOnce()
{
    if (ILogSurface* surface = LogSurface())
        surface->ProcessEventsOnce();
    else if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
}

const QString ErrorChannel = QStringLiteral("00");

} // namespace

TDownloadThread::~TDownloadThread() = default;

void TDownloadThread::Create(const QString& msgId, const QString& group1, const QString& group2,
                             const QString& group3, const QString& cacheFileName, int line,
                             int mode, TTransferListeItem* item)
{
    std::unique_ptr<TDownloadThread> self(new TDownloadThread);
    self->MsgId = msgId;
    self->Group1 = group1;
    self->Group2 = group2;
    self->Group3 = group3;
    self->CacheFileName = cacheFileName;
    self->Line = line;
    self->Mode = mode;
    self->Item = item != nullptr ? item : CurrentTransferItem.load();
    self->Generation = CurrentRunGeneration();
    self->RunValues = RunSettings();
    ++RunningArticleWorkers;
    try {
        StartEngineThread(QStringLiteral("TDownloadThread"),
                          [worker = std::shared_ptr<TDownloadThread>(std::move(self))]() mutable {
                              worker->Execute();
                              worker.reset();
                              --RunningArticleWorkers;
                              // Its line is free, and whoever waits for the workers looks again.
                              WakeEngineWaits();
                          });
    } catch (...) {
        // No worker runs: the dispatcher gives the segment back and its dispatch is aborted.
        --RunningArticleWorkers;
        throw;
    }
}

bool TDownloadThread::Current() const
{
    return IsCurrentRun(Generation) && Line >= 1 && Line <= MaxLines;
}

QString TDownloadThread::LinePrefix() const
{
    return QStringLiteral("%1").arg(Line, 2, 10, QLatin1Char('0'));
}

void TDownloadThread::SyncLineLog()
{
    const QString message = Message;
    RunOnMainThread([message] {
        RouteChannelMessage(message);
        PumpOnce();
    });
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
    // A segment that keeps failing must not hold its item for ever.
    if (CountSegmentGiveBack(Generation, Item, MsgId) >= MaxSegmentGiveBacks) {
        Log(ErrorChannel + QStringLiteral("Der Artikel ") + MsgId +
            QStringLiteral(" wurde auf Leitung ") + QString::number(Line) +
            QStringLiteral(" %1-mal zurückgegeben und gilt als fehlend.").arg(MaxSegmentGiveBacks));
        Item->ReplaceSegmentWork(WorkActive, WorkDone);
        return;
    }
    Item->ReplaceSegmentWork(WorkActive, MsgId);
}

void TDownloadThread::LineFault()
{
    Log(LinePrefix() + QStringLiteral("Eine Leitungsstörung ist aufgetreten. Verbinde die Leitung "
                                      "neu und starte Download wieder ..."));
    if (Current()) {
        LineReconnectFlags[Line] = 1;
        LineBusyFlags[Line] = false;
    }
    Back();
}

void TDownloadThread::Execute()
{
    try {
        DownloadArticle();
    } catch (const std::exception& e) {
        Log(ErrorChannel + QStringLiteral("Downloadinstanz wurde auf Leitung ") +
            QString::number(Line) + QStringLiteral(" abgebrochen wegen folgendem Fehler : ") +
            QString::fromLocal8Bit(e.what()));
        if (Current()) {
            LineReconnectFlags[Line] = 1;
            LineBusyFlags[Line] = false;
        }
        Back();
    } catch (...) {
        Log(ErrorChannel + QStringLiteral("Downloadinstanz wurde auf Leitung ") +
            QString::number(Line) + QStringLiteral(" abgebrochen wegen folgendem Fehler : "));
        if (Current()) {
            LineReconnectFlags[Line] = 1;
            LineBusyFlags[Line] = false;
        }
        Back();
    }
    if (Current())
        DecrementLineThreadCount(Line);
}

void TDownloadThread::DownloadArticle()
{
    const QString ch = LinePrefix();
    const QString number = QString::number(Line);
    const QString onLine = QStringLiteral(" auf Leitung ") + number;
    TNntpClientPtr client = LineConnection(Line);
    std::shared_ptr<TNntpMessage> message = LineMessage(Line);
    if (!client || !message)
        throw std::runtime_error("Die Leitung hat keine Verbindung.");
    // Held for the whole article: anyone else who wants the line now aborts it instead.
    std::lock_guard<std::mutex> session(client->SessionLock());
    const bool check = Mode == DownloadModeCheck;
    auto stopped = [] { return IsStopState(DownloadState.load()); };
    auto stopLog = [&] {
        Log(ch + QStringLiteral("Der Download wurde abgebrochen auf Leitung ") + number +
            QStringLiteral("..."));
    };
    auto setBusyFree = [&] {
        if (Current())
            LineBusyFlags[Line] = false;
    };
    auto endRun = [&](int cls) {
        Log(ch + (cls == ReplyClassLimit
                      ? QStringLiteral("Ihr Downloadlimit ist erschöpft. Beende den Download !")
                      : QStringLiteral(
                            "Dieser Status ist unbekannt. Bitte dringend der Administration den "
                            "Status mitteilen. Beende den Download !")));
        if (Current())
            DownloadState = DownloadStopRequested;
        Done();
    };
    auto reconnectLater = [&] {
        Log(ch + QStringLiteral("Leitung ") + number +
            QStringLiteral(" wird getrennt und in 5 Sekunden wieder hergestellt, da ein "
                           "undefinierter Error aufgetreten ist ..."));
        if (Current())
            LineReconnectFlags[Line] = 1;
        setBusyFree();
        Back();
    };
    const QString host = RunValues->HostName;
    const QStringList& limitHosts = RunValues->LimitHosts;

    // 1. Start.
    Log(ch + (check ? QStringLiteral("Prüfung von ") + MsgId + onLine +
                          QStringLiteral(" wird gestartet...")
                    : QStringLiteral("Download von ") + MsgId + onLine +
                          QStringLiteral(" wird gestartet ...")));

    // 2. HEAD (and 6. BODY): a failure is logged on the error channel and is a line fault,
    // also after BODY's 222 line, so that a body cut short is never stored.
    const auto fetchFails = [&](bool body) {
        message->Clear();
        client->ClearLastReply();
        try {
            if (body)
                client->FetchBodyById(MsgId, *message);
            else
                client->FetchHeadById(MsgId, *message);
            return false;
        } catch (const std::exception& e) {
            Log(ErrorChannel + QStringLiteral("Information: ") +
                (body ? QStringLiteral("Der Download") : QStringLiteral("Die Prüfung")) + onLine +
                QStringLiteral(" wurde abgebrochen wegen folgendem Status : ") +
                QString::fromLocal8Bit(e.what()) + QStringLiteral(" NNTP Status: ") +
                client->LastReplyCode());
            Log(ErrorChannel + QStringLiteral("Die Leitung ") + number +
                QStringLiteral(" wird getrennt und neu verbunden..."));
            client->ClearLastReply();
            message->Clear();
            return true;
        }
    };
    bool fault = fetchFails(false);

    // 3. A stop seen after HEAD.
    if (stopped()) {
        stopLog();
        Done();
        return;
    }

    // 4. The check's outcome.
    QString code = client->LastReplyCode();
    const bool there = code == QLatin1String("220") || code == QLatin1String("221");
    Log(ch + QStringLiteral("Folgender Status ist aufgetreten (Artikelprüfung) : ") + code);
    if (there) {
        Log(ch + QStringLiteral("Artikelprüfung erfolgreich. Status : ") + code +
            (check ? QStringLiteral(". Ihr Download könnte angefordert werden !")
                   : QStringLiteral(". Ihr Download wird angefordert !")));
    } else if (check && !fault) {
        Log(ch + QStringLiteral("Artikelprüfung nicht erfolgreich. Status : ") + code +
            QStringLiteral("."));
        if (Current())
            ++LineMissingCounts[Line];
    }

    // 5. By class (the switch below serves step 9 too).
    // "Prüfung von ..." after HEAD, "Download von ..." after BODY.
    const auto replyFailed = [&](const QString& what) {
        Log(ch + what + MsgId + onLine + QStringLiteral(" fehlgeschlagen. Rückmeldung: ") +
            client->LastReplyCode() + QLatin1Char(' ') + client->LastReplyTextBlock());
    };
    // Every class but "received" ends the article; true when it did.
    const auto endsArticle = [&](const char* wrongCode, const QString& what) {
        int cls = ClassifyReply(code, host, limitHosts);
        if (code == QLatin1String(wrongCode) || fault)
            cls = ReplyClassLineFault;
        switch (cls) {
        case ReplyClassReceived:
            return false;
        case ReplyClassLineFault:
            LineFault();
            return true;
        case ReplyClassLineError:
            replyFailed(what);
            reconnectLater();
            return true;
        case ReplyClassMissing:
            replyFailed(what);
            setBusyFree();
            Done();
            return true;
        default: // unrecognised reply or download limit
            endRun(cls);
            return true;
        }
    };
    if (endsArticle("222", QStringLiteral("Prüfung von ")))
        return;
    if (check) {
        setBusyFree();
        Done();
        return;
    }
    if (DownloadState.load() == DownloadStopRequested) {
        Done();
        return;
    }

    // 6. BODY.
    qint64 bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    fault = fetchFails(true);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // 7. A stop seen after BODY.
    if (stopped()) {
        stopLog();
        Done();
        return;
    }

    // 8. Store the body.
    code = client->LastReplyCode();
    Log(ch + QStringLiteral("Folgender Status ist aufgetreten (Artikeldownload) : ") + code);
    if (code == QLatin1String("220") || code == QLatin1String("222")) {
        Log(ch + QStringLiteral("Artikeldownload erfolgreich. Status : ") + code +
            QStringLiteral(". Ihr Download wurde abgeschlossen !"));
        Log(ch + QStringLiteral("Artikel ") + CacheFileName +
            QStringLiteral(" wird im Cache gespeichert !"));
        if (!IsWhitespaceOnly(message->Body)) {
            try {
                if (!WriteCacheFile(RunValues->Cache, CacheFileName, message->Body))
                    throw std::runtime_error("write");
                bytes = FileSizeOf(CacheFilePath(RunValues->Cache, CacheFileName));
            } catch (...) {
                Log(ch + QStringLiteral("Datei konnte aufgrund eines Fehlers im Dateinamen "
                                        "(ungültiges Zeichen) nicht "
                                        "gespeichert werden."));
                bytes = 0;
            }
        }
        message->Clear(); // the body is in the cache now; the line keeps no copy
        if (seconds > 0 && Current())
            LineSpeeds[Line] = static_cast<double>(bytes) / 1024.0 / seconds;
    }

    // 9. By class.
    if (endsArticle("221", QStringLiteral("Download von ")))
        return;
    if (DownloadState.load() != DownloadStopRequested)
        setBusyFree();
    Done();
}
