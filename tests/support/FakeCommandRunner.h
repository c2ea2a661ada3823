#pragma once
// A command runner for tests: records every call and answers with Succeed.
#include "platform/CommandRunner.h"

#include <vector>

class TFakeCommandRunner : public ICommandRunner
{
public:
    struct Call {
        QString Program;
        QStringList Arguments;
    };
    bool Succeed = true;
    std::vector<Call> Calls;

    bool Run(const QString& program, const QStringList& arguments, int /*timeoutMs*/) override
    {
        Calls.push_back({program, arguments});
        return Succeed;
    }
};
