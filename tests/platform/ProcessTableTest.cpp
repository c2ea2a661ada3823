/*
 * Checks that the process-table functions find and end only a program that sits directly in the
 * Tools folder of a temporary program folder, matched by its canonical full path. SetUp creates
 * that Tools folder, points the program folder at it and copies the system sleep there as an
 * owner-executable "parnrar". TearDown clears both the process table and the program folder, so
 * later tests see neither. The last test swaps in TFakeProcessTable to script which pids exist and
 * whether ending them works.
 */
#include "platform/ProcessTable.h"
#include "core/ProgramPaths.h"
#include "tests/support/FakeProcessTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProcessTableTest : public ::testing::Test
{
protected:
    QTemporaryDir program;
    QString tool;

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(program.filePath("Tools")));
        SetProgramFolder(program.path());
        tool = QDir(program.filePath("Tools")).filePath("parnrar");
        // A copy of sleep runs the same code as /usr/bin/sleep, so the tests below can only tell
        // the two apart by path.
        ASSERT_TRUE(QFile::copy("/usr/bin/sleep", tool));
        ASSERT_TRUE(
            QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void TearDown() override
    {
        SetProcessTable(nullptr);
        SetProgramFolder(QString());
    }
};

} // namespace

TEST_F(ProcessTableTest, FindsAndEndsOnlyTheOwnToolsProgramByFullPath)
{
    QProcess running;
    running.start(tool, {"30"});
    ASSERT_TRUE(running.waitForStarted(5000));
    // A plain sleep of the same user runs too and must stay untouched.
    QProcess other;
    other.start("/usr/bin/sleep", {"30"});
    ASSERT_TRUE(other.waitForStarted(5000));

    EXPECT_TRUE(IsProcessRunning(tool));
    // A path through ".." still matches, so comparison goes by the resolved path and not by the
    // text.
    EXPECT_TRUE(IsProcessRunning(program.filePath("Tools/../Tools/parnrar")));
    // Neither a bare file name nor a name in another case matches the running tool.
    EXPECT_FALSE(IsProcessRunning("parnrar"));
    EXPECT_FALSE(IsProcessRunning("PARNRAR"));
    EXPECT_FALSE(IsProcessRunning("/usr/bin/sleep"));
    // The plain sleep runs but lies outside Tools, so it can be neither found nor ended by full
    // path or by name.
    EXPECT_FALSE(KillProcess("/usr/bin/sleep"));
    EXPECT_FALSE(KillProcess("sleep"));
    EXPECT_EQ(other.state(), QProcess::Running);

    EXPECT_TRUE(KillProcess(tool));
    EXPECT_TRUE(running.waitForFinished(5000));
    EXPECT_FALSE(IsProcessRunning(tool));
    // Once the tool has ended there is nothing to end, which gives false.
    EXPECT_FALSE(KillProcess(tool));
    EXPECT_EQ(other.state(), QProcess::Running);
    other.kill();
    other.waitForFinished(5000);
}

TEST_F(ProcessTableTest, ToolsPathsOnlyFromTheToolsFolder)
{
    // Only a file directly in Tools yields its canonical path; a bare name, a missing file, the
    // folder itself and a file in a subfolder all give an empty string.
    EXPECT_EQ(ToolsProgramPath(tool), QFileInfo(tool).canonicalFilePath());
    EXPECT_EQ(ToolsProgramPath("parnrar"), "");
    EXPECT_EQ(ToolsProgramPath(program.filePath("Tools/fehlt")), "");
    EXPECT_EQ(ToolsProgramPath(program.filePath("Tools")), "");
    ASSERT_TRUE(QDir().mkpath(program.filePath("Tools/sub")));
    ASSERT_TRUE(QFile::copy(tool, program.filePath("Tools/sub/parnrar")));
    EXPECT_EQ(ToolsProgramPath(program.filePath("Tools/sub/parnrar")), "");
    // A link in the Tools folder to a program elsewhere is that other program.
    ASSERT_TRUE(QFile::link("/usr/bin/sleep", program.filePath("Tools/link")));
    // The link resolves to /usr/bin/sleep, which lies outside Tools.
    EXPECT_EQ(ToolsProgramPath(program.filePath("Tools/link")), "");
}

TEST_F(ProcessTableTest, FakeTableStandsInForProc)
{
    TFakeProcessTable fake;
    const QString canonical = QFileInfo(tool).canonicalFilePath();
    // Pid 10 has the same file name in another folder; pids 11 and 12 are the tool itself.
    fake.Processes = {{10, "/usr/bin/parnrar"}, {11, canonical}, {12, canonical}};
    SetProcessTable(&fake);
    EXPECT_TRUE(IsProcessRunning(tool));
    fake.TerminateSucceeds = false;
    EXPECT_FALSE(KillProcess(tool));
    fake.TerminateSucceeds = true;
    EXPECT_TRUE(KillProcess(tool));
    // Both attempts went to pid 11, the first match. A refused end leaves it listed, a successful
    // one removes it, so the next call reaches 12 and the one after finds only pid 10.
    EXPECT_EQ(fake.Terminated, QList<qint64>({11, 11}));
    EXPECT_TRUE(KillProcess(tool));
    EXPECT_FALSE(KillProcess(tool));
    EXPECT_EQ(fake.Processes.size(), 1);
}
