/*
 * Builds the run-wide and renewable settings snapshots from the program settings, and creates each
 * run, carrying the values that outlive a run over to its successor. The rest is per-line and
 * per-article bookkeeping that the run's threads share: failure records and renewed settings, each
 * behind its own mutex; atomic per-line counters; client slots swapped under their slot mutex; and
 * give-back counts kept for one item at a time. Out-of-range line numbers are ignored everywhere,
 * so slot 0 and any line above MaxLines are never touched.
 */
#include "engine/EngineRun.h"

#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"

#include <QDir>

namespace {

bool ValidLine(int line)
{
    // Line numbers run from 1 to MaxLines; entry 0 of every per-line array stays unused.
    return line >= 1 && line <= MaxLines;
}

} // namespace

TEngineRunSettings RunSettingsFromProgram()
{
    TEngineRunSettings s;
    s.Cache = Settings.Cache;
    // Trailing slashes or backslashes are stripped but at least one character is kept, so
    // "C:/cache//" becomes "C:/cache" and a bare "/" stays "/".
    while (s.Cache.size() > 1 &&
           (s.Cache.endsWith(QLatin1Char('/')) || s.Cache.endsWith(QLatin1Char('\\'))))
        s.Cache.chop(1);
    s.TarifLeitungen = Settings.TarifLeitungen;
    const QString ca = DeploymentValue(QStringLiteral("NewsServer/CaFile"));
    // A relative CA path is taken against the program folder, so "certs/ca.pem" becomes
    // ProgramFolder()/certs/ca.pem; an empty value stays empty.
    s.CAFile = ca.isEmpty() || QDir::isAbsolutePath(ca) ? ca : QDir(ProgramFolder()).filePath(ca);
    return s;
}

TRunRenewedSettings RenewedSettingsFromProgram()
{
    TRunRenewedSettings s;
    s.HostName = Settings.HostName;
    s.Username = Settings.Username;
    s.Password = Settings.Password;
    s.PortSSL = Settings.PortSSL;
    s.Download = Settings.Download;
    s.ParNRarOn = Settings.ParNRarOn();
    s.RemoveDownloaded = !Settings.DownloadCenterOff();
    return s;
}

TEngineRun::TEngineRun(TEngineServicesPtr services, TEngineRunSettings settings, int port,
                       TRunRenewedSettings renewed)
    : Services(services ? std::move(services) : std::make_shared<TEngineServices>()),
      RunSettings(std::move(settings)), EnginePort(port), Renewed(std::move(renewed))
{
    // LineReconnectFlags has no initializer in the class, unlike the other per-line arrays, so
    // every line is flagged for a connect here.
    for (auto& flag : LineReconnectFlags)
        flag = true;
}

std::shared_ptr<TEngineRun> TEngineRun::Next(TEngineRun* previous, TEngineServicesPtr services,
                                             const TEngineRunSettings& settings,
                                             const TRunRenewedSettings& renewed, int port)
{
    auto next = std::make_shared<TEngineRun>(std::move(services), settings, port, renewed);
    if (previous != nullptr) {
        next->DiskFullFlag = previous->DiskFullFlag.load();
        next->ShutdownAfterDownload = previous->ShutdownAfterDownload.load();
        next->TotalDownloadedBytes = previous->TotalDownloadedBytes.load();
        next->CurrentTransferItem = previous->CurrentTransferItem.load();
        next->ItemInProgress = previous->ItemInProgress.load();
        next->CheckRunFlag = previous->CheckRunFlag.load();
        next->CheckTotalPartsText = previous->CheckTotalPartsText;
        next->CheckStatisticsText = previous->CheckStatisticsText;
        // Superseded is set only after every value has been copied, so the previous run's threads
        // end at their next look while the new run already holds the carried-over state.
        previous->Superseded = true;
    }
    // A wait of the earlier run's threads ends now rather than at its step.
    if (previous != nullptr && previous->Services != next->Services)
        previous->Services->Wake.WakeEngineWaits();
    // When both runs share their services, this single wake also covers the previous run.
    next->Services->Wake.WakeEngineWaits();
    return next;
}

TRunRenewedSettings TEngineRun::RenewedSettings() const
{
    std::lock_guard<std::mutex> guard(RenewedMutex);
    return Renewed;
}

void TEngineRun::RenewSettings(TRunRenewedSettings renewed)
{
    std::lock_guard<std::mutex> guard(RenewedMutex);
    Renewed = std::move(renewed);
}

void TEngineRun::SetLineFailure(int line, const QString& code, const QString& text)
{
    if (line < 1 || line > MaxLines)
        return;
    std::lock_guard<std::mutex> guard(FailureMutex);
    LineFailures[size_t(line)] = {true, code, text.trimmed()};
}

void TEngineRun::ClearLineFailure(int line)
{
    if (line < 1 || line > MaxLines)
        return;
    std::lock_guard<std::mutex> guard(FailureMutex);
    LineFailures[size_t(line)] = {};
}

QString TEngineRun::LoginRefusalOfAllFailedLines() const
{
    std::lock_guard<std::mutex> guard(FailureMutex);
    QString reply;
    // Entry 0 keeps its default Failed false and is skipped.
    for (const TLineFailure& failure : LineFailures) {
        // A line that got no reply at all (nothing listens on its port) says nothing about the
        // account.
        if (!failure.Failed || failure.Code.isEmpty())
            continue;
        // Any failed line with a non-login reply makes the whole answer empty. With lines failing
        // 481 and then 502 the result is the 502 one, because the last refusal in line order wins.
        if (failure.Code != QLatin1String("481") && failure.Code != QLatin1String("482") &&
            failure.Code != QLatin1String("502"))
            return QString();
        reply = failure.Code + u' ' + failure.Text;
    }
    // Trimming turns a refusal with an empty text into "481" rather than "481 ".
    return reply.trimmed();
}

bool TEngineRun::ThreadsAlive() const
{
    // RunningLineDrops is not counted here.
    return RunningDispatchers.load() > 0 || RunningMonitors.load() > 0 ||
           RunningLineJobs.load() > 0 || RunningArticleWorkers.load() > 0;
}

void TEngineRun::StoreLineWorkCount(int line, int bytes)
{
    if (!ValidLine(line))
        return;
    LineWorkCounts[line] = bytes;
    // Each event raises the counter even when the byte count repeats; as an unsigned 32-bit value
    // it wraps around rather than overflowing.
    ++LineWorkEvents[line];
}

void TEngineRun::DecrementLineThreadCount(int line)
{
    if (!ValidLine(line))
        return;
    int v = LineThreadCounts[line].load();
    // On a failed exchange compare_exchange_weak reloads v, so a concurrent change is retried.
    // Once v is 0 the loop ends without a store.
    while (v > 0 && !LineThreadCounts[line].compare_exchange_weak(v, v - 1)) {
    }
}

int TEngineRun::SumLineThreadCounts() const
{
    int sum = 0;
    for (int n = 1; n <= MaxLines; ++n)
        sum += LineThreadCounts[n].load();
    return sum;
}

void TEngineRun::ResetLineValues()
{
    // LineWorkCounts, LineWorkEvents and LineMissingCounts keep their values.
    for (int n = 1; n <= MaxLines; ++n) {
        LineSpeeds[n] = 0.0;
        LineReconnectFlags[n] = true;
        LineBusyFlags[n] = false;
        LineThreadCounts[n] = 0;
        LineFailStreak[n] = 0;
        LineLoggedIn[n] = false;
    }
    ActiveLineCount = 0;
}

TNntpClientPtr TEngineRun::LineConnection(int line) const
{
    if (!ValidLine(line))
        return {};
    // The pointer is copied under the slot mutex; the caller's copy keeps the client alive after
    // the lock is released.
    std::lock_guard<std::mutex> guard(Slots[line].Mutex);
    return Slots[line].Client;
}

std::shared_ptr<TNntpMessage> TEngineRun::LineMessage(int line) const
{
    if (!ValidLine(line))
        return {};
    std::lock_guard<std::mutex> guard(Slots[line].Mutex);
    return Slots[line].Message;
}

TNntpClientPtr TEngineRun::ReplaceLineConnection(int line, TNntpClientPtr client,
                                                 std::shared_ptr<TNntpMessage> message)
{
    if (!ValidLine(line))
        return {};
    std::lock_guard<std::mutex> guard(Slots[line].Mutex);
    // The swap hands the previous client back to the caller, which can deal with it outside the
    // slot lock; the old message is simply dropped.
    std::swap(Slots[line].Client, client);
    Slots[line].Message = std::move(message);
    return client;
}

int TEngineRun::CountFor(QHash<QString, int>& counts, const TTransferListeItem* item,
                         const QString& messageId)
{
    std::lock_guard<std::mutex> guard(GiveBackMutex);
    // Counts are kept for one item at a time. If item A's message reached 2 and then item B is
    // counted, both maps are cleared, and A's message starts again at 1 later.
    if (item != GiveBackItem) {
        GiveBacks.clear();
        Unanswered.clear();
        GiveBackItem = item;
    }
    // operator[] inserts 0 for an unseen id, so the first call returns 1.
    return ++counts[messageId];
}

int TEngineRun::CountSegmentGiveBack(const TTransferListeItem* item, const QString& messageId)
{
    return CountFor(GiveBacks, item, messageId);
}

int TEngineRun::CountUnansweredAttempt(const TTransferListeItem* item, const QString& messageId)
{
    return CountFor(Unanswered, item, messageId);
}

void TEngineRun::ResetSegmentGiveBacks()
{
    std::lock_guard<std::mutex> guard(GiveBackMutex);
    GiveBacks.clear();
    Unanswered.clear();
    GiveBackItem = nullptr;
}

void TEngineRun::ArticleServed(int line)
{
    if (ValidLine(line))
        LineFailStreak[line] = 0;
    // An article served on any line resets the run-wide in-a-row count.
    ArticlesGivenUpInARow = 0;
}

bool TEngineRun::ArticleGivenUp()
{
    // The comparison is ==, so with a limit of 3 only the third give-up in a row returns true.
    return ++ArticlesGivenUpInARow == MaxArticlesGivenUpInARow;
}
