/*
 * Checks the external par/rar tool's settings file, the tool's name and path, and how a runner
 * starts and stops copies of the tool. Each test works in a temporary program folder with its own
 * Tools folder. There a stub program, copied in under the tool's name, leaves a record file with
 * one line per start, so the tests can read back what was launched. The fixture saves the global
 * settings before each test. Afterwards it kills only recorded processes that still run the tool's
 * program, then restores the settings and the program folder. The settings file is compared byte
 * for byte with a reference built line by line, while TBeginParRar and ParRarButtonClicked drive
 * the runner.
 */
#include "core/DeploymentSettings.h"
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "engine/ParRarButton.h"
#include "engine/ParRarRunner.h"
#include "engine/ParRarSettingsFile.h"
#include "engine/ParRarThread.h"
#include "platform/ProcessTable.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <stdexcept>

namespace {

// The stub is built next to the tests; InstallTool copies it under the tool's name, so starting
// the tool runs the stub.
const QString StubProgram = QStringLiteral(MV_BUILD_DIR "/tests/support/partool_stub");

// The file as the tool expects it, line by line, for the download folder d.
QByteArray ExpectedFile(const QByteArray& d)
{
    // Every fixed line keeps a fixed index, counting from 0: ExtractDir is 13, NonRarDir 14,
    // DeleteWhenDone 15, MoveNonRar 17 and DeleteDirsWhenDone 19, the indexes the dialog test
    // overwrites. d comes in as bytes, so the caller decides how the folder is encoded.
    QByteArrayList lines{"<ParNRar>",
                         "<lstVerChkM>8</lstVerChkM>",
                         "<lstVerChkD>21</lstVerChkD>",
                         "<lstVerChkY>2008</lstVerChkY>",
                         "<MainMax>0</MainMax>",
                         "<MainWidth>625</MainWidth>",
                         "<MainHeight>350</MainHeight>",
                         "<MainLeft>24</MainLeft>",
                         "<MainTop>397</MainTop>",
                         "<MainColWidth0>295</MainColWidth0>",
                         "<MainColWidth1>176</MainColWidth1>",
                         "<MainColWidth2>114</MainColWidth2>",
                         "<CheckForNewVersion>Never</CheckForNewVersion>",
                         "<ExtractDir>" + d + "</ExtractDir>",
                         "<NonRarDir>" + d + "</NonRarDir>",
                         "<DeleteWhenDone>true</DeleteWhenDone>",
                         "<RecurseMonitorDir>true</RecurseMonitorDir>",
                         "<MoveNonRar>true</MoveNonRar>",
                         "<UseRecycleBin>true</UseRecycleBin>",
                         "<DeleteDirsWhenDone>true</DeleteDirsWhenDone>",
                         "<EmptyDirsUseRecycleBin>true</EmptyDirsUseRecycleBin>",
                         "<RestartDelay>900</RestartDelay>",
                         "<Priority>Normal</Priority>",
                         "<DoneScan>Restart</DoneScan>",
                         "<MinSysTray>true</MinSysTray>",
                         "<CloseToTray>false</CloseToTray>",
                         "<KeepWorkItemInFocus>true</KeepWorkItemInFocus>"};
    // Twenty-five empty LastMonitorDir lines, numbered 0 to 24, follow the 27 fixed lines.
    for (int i = 0; i <= 24; ++i) {
        const QByteArray n = QByteArray::number(i);
        lines << "<LastMonitorDir" + n + "></LastMonitorDir" + n + ">";
    }
    lines << "<AskVerifyOnly>false</AskVerifyOnly>"
          << "<MonitorDir>" + d + "</MonitorDir>"
          << "<ExtractFile></ExtractFile>"
          << "</ParNRar>";
    // 27 fixed lines, 25 LastMonitorDir lines and 4 closing lines make 56, which puts MonitorDir
    // at index 53 and ExtractFile at 54.
    EXPECT_EQ(lines.size(), 56);
    // Every line ends in CR LF, the last one included.
    return lines.join("\r\n") + "\r\n";
}

// Polls every 10 ms until done holds or ms milliseconds pass, then asks done once more, so a
// condition that turns true right at the deadline still counts.
bool WaitFor(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QThread::msleep(10);
    return done();
}

class ParRarTest : public ::testing::Test
{
protected:
    // Settings is global, so a copy is kept for TearDown. Moving the program folder and reloading
    // the deployment settings puts the tool and its settings file under Dir/Tools. The Tools
    // folder must exist, because writing the settings file into a missing Tools folder throws. The
    // download folder holds a non-ASCII letter to show how the file encodes it.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Saved = Settings;
        SetProgramFolder(Dir.path());
        ReloadDeploymentSettings();
        ASSERT_TRUE(QDir().mkpath(Dir.path() + "/Tools"));
        Settings.Download = Dir.path() + QStringLiteral("/Dównload");
    }
    void TearDown() override
    {
        // Only recorded ids that still run the tool's program are killed, so an id the system has
        // since given to another process is left alone.
        for (const qint64 pid : StartedPids()) {
            if (IsOwnToolProcess(pid, ToolPath()))
                kill(pid_t(pid), SIGKILL);
        }
        Settings = Saved;
        SetProgramFolder(QString());
        ReloadDeploymentSettings();
    }

    QString ToolPath() const { return Dir.path() + "/Tools/parnrar.exe"; }
    QString RecordPath() const { return Dir.path() + "/Tools/partool_stub.args"; }

    // Owner-only read, write and execute is enough for the test's own user to start the copy.
    void InstallTool()
    {
        ASSERT_TRUE(QFile::copy(StubProgram, ToolPath())) << StubProgram.toStdString();
        QFile::setPermissions(ToolPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // One entry per start of the tool: its process id and arguments.
    QList<QByteArrayList> Starts() const
    {
        QList<QByteArrayList> starts;
        // Each non-empty line holds tab-separated fields: the process id first, then the
        // arguments, as the start test compares them.
        for (const QByteArray& line : testfiles::ReadBytes(RecordPath()).split('\n')) {
            if (!line.isEmpty())
                starts << line.split('\t');
        }
        return starts;
    }
    QList<qint64> StartedPids() const
    {
        QList<qint64> pids;
        for (const QByteArrayList& start : Starts())
            pids << start.value(0).toLongLong();
        return pids;
    }
    // Waits up to WaitFor's default 10 seconds for pid to stop being a process of the tool's
    // program.
    bool Ends(qint64 pid) const
    {
        return WaitFor([&] { return !IsOwnToolProcess(pid, ToolPath()); });
    }

    QTemporaryDir Dir;
    TSettings Saved;
};

TEST_F(ParRarTest, SettingsFileIsWrittenByteExactForTheDownloadFolder)
{
    // With no values given, the file is built from Settings.Download. The folder appears in
    // ExtractDir, NonRarDir and MonitorDir, with ó as the single byte \xF3 rather than UTF-8.
    // Reading a tag back turns those bytes into the original QString again.
    WriteParNRarSettings();
    EXPECT_EQ(testfiles::ReadBytes(ParNRarSettingsPath()),
              ExpectedFile(Dir.path().toUtf8() + "/D\xF3wnload"));
    EXPECT_EQ(ReadParNRarSetting("<ExtractDir>", 0), Settings.Download);
    EXPECT_EQ(ReadParNRarSetting("<MonitorDir>", 0), Settings.Download);
    EXPECT_EQ(ReadParNRarSetting("<DeleteWhenDone>", 0), "true");
}

TEST_F(ParRarTest, DialogChoicesChangeOnlyTheirLines)
{
    // An empty ExtractDir also empties NonRarDir, and DeleteWhenDone false also turns
    // DeleteDirsWhenDone false. UseRecycleBin true and EmptyDirsUseRecycleBin keep the reference's
    // values.
    TParNRarFileValues values;
    values.ExtractDir = QString();
    values.DeleteWhenDone = false;
    values.MoveNonRar = false;
    values.UseRecycleBin = true;
    values.MonitorDir = QStringLiteral("/watch/€/");
    WriteParNRarSettings(values);

    // Splitting on LF leaves the CR at the end of each element and an empty last element. So the
    // replacements carry their own CR, and joining with LF rebuilds the exact bytes. The € of the
    // monitor folder is the single byte \x80 in the file.
    QByteArrayList expected = ExpectedFile("/watch/\x80/").split('\n');
    expected[13] = "<ExtractDir></ExtractDir>\r";
    expected[14] = "<NonRarDir></NonRarDir>\r";
    expected[15] = "<DeleteWhenDone>false</DeleteWhenDone>\r";
    expected[17] = "<MoveNonRar>false</MoveNonRar>\r";
    expected[19] = "<DeleteDirsWhenDone>false</DeleteDirsWhenDone>\r";
    EXPECT_EQ(testfiles::ReadBytes(ParNRarSettingsPath()), expected.join('\n'));

    struct {
        const char* Tag;
        int StartLine;
        QString Value;
    } const reads[] = {
        {"<ExtractDir>", 0, ""},          {"<MonitorDir>", 0, "/watch/€/"},
        {"<DeleteWhenDone>", 0, "false"}, {"<MoveNonRar>", 0, "false"},
        {"<UseRecycleBin>", 0, "true"},   {"<NoSuchTag>", 0, ""},
        {"<MonitorDir>", 54, ""},         {"<LastMonitorDir1>", 0, ""},
    };
    // The second number is the line the search starts from. MonitorDir sits at index 53, so a
    // search from 54 yields an empty string, just as a missing tag or an empty element does.
    for (const auto& r : reads)
        EXPECT_EQ(ReadParNRarSetting(r.Tag, r.StartLine), r.Value) << r.Tag;
}

TEST_F(ParRarTest, ExistingSettingsFileIsNotRewritten)
{
    // A file that is already there, even one with only two lines, is left as it is; only a missing
    // file gets written with the download folder.
    testfiles::WriteBytes(ParNRarSettingsPath(), "<ParNRar>\r\n<MonitorDir>/else</MonitorDir>\r\n");
    WriteParNRarSettingsWhenMissing();
    EXPECT_EQ(ReadParNRarSetting("<MonitorDir>", 0), "/else");
    QFile::remove(ParNRarSettingsPath());
    WriteParNRarSettingsWhenMissing();
    EXPECT_EQ(ReadParNRarSetting("<MonitorDir>", 0), Settings.Download);
}

TEST_F(ParRarTest, MissingFileOrToolsFolderRaises)
{
    // The fresh folder has no settings file yet, so reading throws; once Tools is removed, writing
    // throws too.
    EXPECT_THROW(ReadParNRarSetting("<ExtractDir>", 0), std::runtime_error);
    ASSERT_TRUE(QDir(Dir.path() + "/Tools").removeRecursively());
    EXPECT_THROW(WriteParNRarSettings(), std::runtime_error);
}

TEST_F(ParRarTest, ToolNameComesFromTheDeploymentSettings)
{
    // With no provider entry the tool is parnrar.exe. A configured name is used only as a plain
    // name: one with a path part, the bare "..", or an empty one falls back to the default.
    EXPECT_EQ(ParRarToolPath(), Dir.path() + "/Tools/parnrar.exe");
    const struct {
        QByteArray Value;
        QString Name;
    } cases[] = {{"partool", "partool"},
                 {"../bin/sh", "parnrar.exe"},
                 {"..", "parnrar.exe"},
                 {"", "parnrar.exe"}};
    for (const auto& c : cases) {
        // Each case writes the provider file anew and reloads it before asking for the path.
        testprovider::WriteProviderIni(Dir.path(),
                                       {{"Tools/ParRarProgram", QString::fromUtf8(c.Value)}});
        ReloadDeploymentSettings();
        EXPECT_EQ(ParRarToolPath(), Dir.path() + "/Tools/" + c.Name) << c.Value.toStdString();
    }
}

TEST_F(ParRarTest, StartsFurtherInstancesAndStopsOnlyItsOwn)
{
    InstallTool();
    // The runner is shared with whatever TBeginParRar starts; the test only reads it, through a
    // const reference.
    const auto shared = std::make_shared<TParRarRunner>();
    const TParRarRunner& runner = *shared;
    // "0" starts the tool. The stub records its id with the arguments "/min" and "/go", and the
    // runner then waits holding that id.
    TBeginParRar(shared, "0", ToolPath()).Execute();
    ASSERT_TRUE(WaitFor([&] { return Starts().size() == 1; }));
    const qint64 first = StartedPids()[0];
    EXPECT_EQ(Starts()[0], (QByteArrayList{QByteArray::number(first), "/min", "/go"}));
    EXPECT_EQ(runner.State(), TParRarRunnerState::Waiting);
    EXPECT_EQ(runner.ProcessId(), first);

    // While the runner still waits on its tool, pressing again starts another one.
    TBeginParRar(shared, "0", ToolPath()).Execute();
    ASSERT_TRUE(WaitFor([&] { return Starts().size() == 2; }));
    const qint64 second = StartedPids()[1];
    EXPECT_NE(second, first);
    EXPECT_EQ(runner.ProcessId(), second);

    TBeginParRar(shared, "2", ToolPath()).Execute(); // neither value: nothing
    EXPECT_EQ(runner.ProcessId(), second);

    // "1" stops only the process the runner currently holds, the second one. The first, replaced
    // by the second, keeps running, and the runner returns to Ready.
    TBeginParRar(shared, "1", ToolPath()).Execute();
    EXPECT_TRUE(Ends(second));
    EXPECT_TRUE(IsOwnToolProcess(first, ToolPath())); // no longer the runner's: keeps running
    EXPECT_EQ(runner.State(), TParRarRunnerState::Ready);

    TBeginParRar(shared, "1", ToolPath()).Execute(); // nothing of its own: nothing is sent
    EXPECT_TRUE(IsOwnToolProcess(first, ToolPath()));
    EXPECT_EQ(Starts().size(), 2);
}

TEST_F(ParRarTest, MissingToolEndsTheWorkerSilently)
{
    // With no tool copied in, starting fails: the runner is back at Ready at once and PostQuit
    // reports false.
    const auto runner = std::make_shared<TParRarRunner>();
    TBeginParRar(runner, "0", ToolPath()).Execute();
    EXPECT_EQ(runner->State(), TParRarRunnerState::Ready);
    EXPECT_FALSE(runner->PostQuit());
}

TEST_F(ParRarTest, OnlyProcessesOfTheToolProgramCount)
{
    InstallTool();
    qint64 other = 0;
    // A foreign process running /bin/sleep matches its own program path but not the tool's; the
    // test's own process and id 0 never count as the tool.
    ASSERT_TRUE(QProcess::startDetached("/bin/sleep", {"20"}, QString(), &other));
    EXPECT_TRUE(WaitFor([&] { return IsOwnToolProcess(other, "/bin/sleep"); }));
    EXPECT_FALSE(IsOwnToolProcess(other, ToolPath()));
    EXPECT_FALSE(IsOwnToolProcess(QCoreApplication::applicationPid(), ToolPath()));
    EXPECT_FALSE(IsOwnToolProcess(0, ToolPath()));
    kill(pid_t(other), SIGKILL);
}

TEST_F(ParRarTest, ButtonWritesTheMissingFileStartsAndStopsTheTool)
{
    InstallTool();
    auto runner = std::make_shared<TParRarRunner>();
    int saves = 0;
    const auto save = [&] { ++saves; };

    // A press sets the pause setting to "0", saves once through the callback, writes the missing
    // settings file and starts the tool under the id the stub records.
    ParRarButtonClicked(true, save, runner);
    EXPECT_EQ(Settings.ParNRarPause, "0");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(testfiles::ReadBytes(ParNRarSettingsPath()),
              ExpectedFile(Dir.path().toUtf8() + "/D\xF3wnload"));
    ASSERT_TRUE(WaitFor([&] { return runner->State() == TParRarRunnerState::Waiting; }));
    const qint64 pid = runner->ProcessId();
    ASSERT_TRUE(WaitFor([&] { return !Starts().isEmpty(); }));
    EXPECT_EQ(StartedPids(), QList<qint64>{pid});
    EXPECT_TRUE(ParRarButtonState().Down);

    // A marker overwrites the file, so the release can be shown to leave an existing file alone.
    testfiles::WriteBytes(ParNRarSettingsPath(), "kept");
    // A release sets the pause setting to "1", saves again and ends the tool the runner started.
    ParRarButtonClicked(false, save, runner);
    EXPECT_EQ(Settings.ParNRarPause, "1");
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(Ends(pid));
    EXPECT_EQ(testfiles::ReadBytes(ParNRarSettingsPath()), "kept");
    EXPECT_FALSE(ParRarButtonState().Down);
}

// Parameter of the unwritable-file test; Name labels the case in output and in the test's name.
struct TUnwritableCase {
    const char* Name;
    bool ToolRunsBefore; // pressed once with a writable folder, so the click is a release
};

// Lets googletest print the parameter by its name instead of its raw bytes.
void PrintTo(const TUnwritableCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ParRarUnwritableTest : public ParRarTest,
                             public ::testing::WithParamInterface<TUnwritableCase>
{
};

TEST_P(ParRarUnwritableTest, UnwritableSettingsFileEndsTheClickAfterItsError)
{
    InstallTool();
    auto runner = std::make_shared<TParRarRunner>();
    int saves = 0;
    const auto save = [&] { ++saves; };
    qint64 pid = 0;
    if (GetParam().ToolRunsBefore) {
        ParRarButtonClicked(true, save, runner);
        ASSERT_TRUE(WaitFor([&] { return runner->State() == TParRarRunnerState::Waiting; }));
        pid = runner->ProcessId();
        saves = 0;
    }
    // The tool stays; only its settings file can no longer be written (it is missing, and its
    // name leads into a folder that does not exist).
    QFile::remove(ParNRarSettingsPath());
    // The link's target lies in a folder that is never made, so opening the settings file for
    // writing fails.
    ASSERT_TRUE(QFile::link(Dir.path() + "/no such folder/settings.dat", ParNRarSettingsPath()));
    // The state before the click is kept, to show the click neither started nor stopped the tool.
    const TParRarRunnerState before = runner->State();

    // In the Press case nothing runs, so true makes a press; in the Release case the tool runs, so
    // false makes a release.
    ParRarButtonClicked(!GetParam().ToolRunsBefore, save, runner);
    QThread::msleep(200); // a started worker would have acted by now

    // The status line names the settings file, and nothing follows the error: no save, no state
    // change and no further start.
    EXPECT_EQ(
        LastStatusText,
        QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(ParNRarSettingsPath()));
    EXPECT_EQ(saves, 0) << "nothing saved";
    EXPECT_EQ(runner->State(), before) << "no tool started or stopped";
    EXPECT_EQ(Starts().size(), GetParam().ToolRunsBefore ? 1 : 0);
    if (pid != 0) {
        // Signal 0 sends nothing and succeeds only while the process exists.
        EXPECT_EQ(kill(pid_t(pid), 0), 0) << "the running tool was not stopped";
        kill(pid_t(pid), SIGKILL);
    }
}

// The name function turns the two instances into
// Clicks/ParRarUnwritableTest.UnwritableSettingsFileEndsTheClickAfterItsError/Press and
// .../Release.
INSTANTIATE_TEST_SUITE_P(Clicks, ParRarUnwritableTest,
                         ::testing::Values(TUnwritableCase{"Press", false},
                                           TUnwritableCase{"Release", true}),
                         [](const auto& p) { return std::string(p.param.Name); });

} // namespace
