#pragma once
// The short-lived threads that start or stop the par/rar tool, so that neither the button nor
// start-up waits for the process to come up. A thread frees itself when its work is done, and
// every exception of the work ends it silently.
#include "engine/ParRarRunner.h"

#include <QString>

#include <memory>

class TParRarThread
{
public:
    virtual ~TParRarThread() = default;
    // Runs thread's Execute on a thread of its own; false when the thread could not be created.
    static bool Create(std::unique_ptr<TParRarThread> thread);
    // The work inside a handler that swallows every exception.
    void Execute() noexcept;

protected:
    virtual void Worker() = 0;
};

// Starts the tool when pause is "0" (a further instance when the runner's earlier one still
// runs), asks the runner's own process to end when it is "1"; any other value does nothing.
// What it needs of the settings is copied when it is made, on the main thread.
class TBeginParRar : public TParRarThread
{
public:
    TBeginParRar(std::shared_ptr<TParRarRunner> runner, QString parNRarPause, QString toolPath);

protected:
    void Worker() override;

private:
    std::shared_ptr<TParRarRunner> Runner;
    QString ParNRarPause;
    QString ToolPath;
};

// Creates a TBeginParRar thread for Settings.ParNRarPause and the configured tool; main thread.
bool BeginParRar(const std::shared_ptr<TParRarRunner>& runner);
