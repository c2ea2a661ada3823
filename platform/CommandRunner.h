#pragma once
// Running a desktop tool (update-mime-database, xdg-mime, ...) with an argument list, never a
// shell string, and a bounded wait. Tests put a fake in its place.
#include <QString>
#include <QStringList>

class ICommandRunner
{
public:
    virtual ~ICommandRunner() = default;
    // Runs the program and waits for it at most timeoutMs; true when it ran and exited with 0.
    virtual bool Run(const QString& program, const QStringList& arguments, int timeoutMs) = 0;
};

class TProcessCommandRunner : public ICommandRunner
{
public:
    bool Run(const QString& program, const QStringList& arguments, int timeoutMs) override;
};

// The runner the platform layer uses: real processes unless a test set another one.
ICommandRunner& CommandRunner();
// Puts a runner in place (nullptr: real processes again); the caller keeps ownership.
void SetCommandRunner(ICommandRunner* runner);
