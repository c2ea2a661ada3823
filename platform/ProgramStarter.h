#pragma once
// Starting another program of the installation (the Updater, the main program again) with an
// argument list, never through a shell, without waiting for it. Tests put a recording fake in
// place.
#include <QString>
#include <QStringList>

class IProgramStarter
{
public:
    virtual ~IProgramStarter() = default;
    // true when the program was started.
    virtual bool Start(const QString& program, const QStringList& arguments) = 0;
};

class TDetachedProgramStarter : public IProgramStarter
{
public:
    bool Start(const QString& program, const QStringList& arguments) override;
};

// Records every start and answers with Result.
class TFakeProgramStarter : public IProgramStarter
{
public:
    struct TStart {
        QString Program;
        QStringList Arguments;
    };
    bool Start(const QString& program, const QStringList& arguments) override
    {
        Starts.append({program, arguments});
        return Result;
    }
    QList<TStart> Starts;
    bool Result = true;
};

IProgramStarter& ProgramStarter();
// Puts a starter in place (nullptr: real processes again); the caller keeps ownership.
void SetProgramStarter(IProgramStarter* starter);

// True when a process of the current user runs the executable at that path (its canonical
// path), as the process table sees it.
bool IsExecutableInUse(const QString& path);
