#pragma once
// The command line of the ctest fixtures that keep one throwaway server for a whole ctest run:
// "start FILE" starts the server and describes it in FILE, "stop FILE" ends the server FILE
// describes and removes its folder. Whatever a file still describes is ended before a new
// server starts, so a server left behind by an interrupted run does not pile up.
#include <QString>

#include <functional>

struct TFixtureServer {
    // Ends what the file describes and removes the file; false when the file named nothing.
    std::function<bool(const QString& stateFile)> StopDescribed;
    // The line printed when the file named nothing that could be ended.
    QString NothingToStop;
    // Starts the server and describes it in the file; gives the program's exit code.
    std::function<int(const QString& stateFile)> Start;
};

int RunFixtureCommand(int argc, char** argv, const TFixtureServer& server);
