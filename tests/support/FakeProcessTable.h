#pragma once
// A process table for tests: a list of processes that Terminate takes out.
#include "platform/ProcessTable.h"

class TFakeProcessTable : public IProcessTable
{
public:
    QList<TProcessEntry> Processes;
    bool TerminateSucceeds = true;
    QList<qint64> Terminated;

    QList<TProcessEntry> OwnProcesses() override { return Processes; }
    bool Terminate(qint64 pid) override
    {
        Terminated.append(pid);
        if (!TerminateSucceeds)
            return false;
        for (qsizetype i = 0; i < Processes.size(); ++i) {
            if (Processes[i].Pid == pid) {
                Processes.removeAt(i);
                break;
            }
        }
        return true;
    }
};
