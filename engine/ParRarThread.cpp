/*
 * Each TParRarThread is handed by unique_ptr to a detached std::thread whose lambda owns it, so
 * the object lives as long as its thread and is freed with the lambda. TBeginParRar holds the
 * settings copied when it is made and drives the shared TParRarRunner from that thread.
 */
#include "engine/ParRarThread.h"

#include "platform/ProcessTable.h"

#include "core/Settings.h"
#include "engine/ParRarSettingsFile.h"

#include <QFileInfo>
#include <QStringList>

#include <system_error>
#include <thread>

namespace {
// The tool's switches: start minimised and begin watching at once.
const QStringList ToolArguments{QStringLiteral("/min"), QStringLiteral("/go")};
} // namespace

bool TParRarThread::Create(std::unique_ptr<TParRarThread> thread)
{
    if (!thread)
        return false;
    try {
        // When the thread cannot start, std::thread throws std::system_error, and the object
        // already moved into the lambda is freed with it.
        std::thread([work = std::move(thread)] { work->Execute(); }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void TParRarThread::Execute() noexcept
{
    try {
        Worker();
    } catch (...) {
    }
}

TBeginParRar::TBeginParRar(std::shared_ptr<TParRarRunner> runner, QString parNRarPause,
                           QString toolPath)
    : Runner(std::move(runner)), ParNRarPause(std::move(parNRarPause)),
      ToolPath(std::move(toolPath))
{
}

void TBeginParRar::Worker()
{
    if (!Runner)
        return;
    if (ParNRarPause == QLatin1String("0")) {
        // Running means another start is under way, so this one gives up; Waiting forgets the
        // earlier process, which keeps running, before the new start.
        switch (Runner->State()) {
        case TParRarRunnerState::Running:
            return;
        case TParRarRunnerState::Waiting:
            Runner->StopWaiting();
            break;
        case TParRarRunnerState::Ready:
            break;
        }
        // The tool runs in its own folder; whether Run succeeded is not looked at.
        Runner->Run(ToolPath, ToolArguments, QFileInfo(ToolPath).absolutePath());
    } else if (ParNRarPause == QLatin1String("1")) {
        Runner->PostQuit();
    }
}

bool BeginParRar(const std::shared_ptr<TParRarRunner>& runner)
{
    return TParRarThread::Create(
        std::make_unique<TBeginParRar>(runner, Settings.ParNRarPause, ParRarToolPath()));
}
