// Without a D-Bus session bus the program starts none: a run on an X display of its own, closed
// through its menu, leaves no process behind (no dbus-launch, dbus-daemon, keyring or
// accessibility bus living on after it).
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <unistd.h>

namespace {

// The program is the binary in the build tree; the test asserts it exists before it starts Xvfb or
// anything else.
const QString Program = QStringLiteral(MV_BUILD_DIR "/bin/morvantigrade");

// Stops a process that is still running: a terminate request first, then a kill if it has not
// ended within five seconds. It returns at once for a process that already ended, so it can follow
// any wait.
void End(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

// The processes of this user whose environment holds the mark, as "pid command".
QStringList MarkedProcesses(const QByteArray& mark)
{
    QStringList found;
    // Entries such as "self" or "sys" do not parse as a positive number and are skipped, so only
    // process folders are read.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : pids) {
        if (pid.toInt() <= 0)
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        // environ is a list of NAME=value entries separated by NUL bytes, and the whole mark must
        // match one entry. A process that is gone or unreadable fails to open and is skipped.
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(mark))
            continue;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        command.open(QIODevice::ReadOnly);
        // The NUL bytes between arguments become spaces, and the pid stays the first
        // space-separated field, which the kill at the end reads back.
        found << pid + QLatin1Char(' ') + QString::fromUtf8(command.readAll().replace('\0', ' '));
    }
    return found;
}

// Runs xdotool on the display; its output.
QString XDoTool(const QProcessEnvironment& env, const QStringList& arguments, int waitMs = 10000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), arguments);
    // If xdotool runs past its time it is stopped, and whatever it printed so far, possibly
    // nothing, is returned.
    if (!p.waitForFinished(waitMs))
        End(p);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

TEST(SessionBus, NoProcessOfTheProgramOutlivesItWithoutASessionBus)
{
    ASSERT_TRUE(QFile::exists(Program));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Home, config, data and runtime folders of its own give the program only the settings file
    // written below and keep the user's folders untouched.
    for (const char* sub : {"home", "config/Kilwo Usenet LTD", "data", "run"})
        QDir().mkpath(dir.filePath(QString::fromLatin1(sub)));
    // Owner-only access, as the XDG base directory spec asks of XDG_RUNTIME_DIR.
    QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Neither yes nor no: no disclaimer at the start and no question at the close.
    testfiles::WriteBytes(
        dir.filePath(QStringLiteral("config/Kilwo Usenet LTD/Kilwo Morvantigrad.conf")),
        "[Settings]\nDisclaimer=vielleicht\nParNRar=0\nHostName=news.example.invalid\n"
        "FormLeft=0\nFormTop=0\nFormWidth=1000\nFormHeight=700\n[Update]\nVersion=0\n"
        "[Verzeichnis]\nDownload=" +
            dir.filePath(QStringLiteral("Download")).toUtf8() +
            "\nCache=" + dir.filePath(QStringLiteral("Cache")).toUtf8() + "\n");

    QProcess display;
    // With -displayfd 1, Xvfb picks a free display number and writes it to its standard output
    // once it is ready.
    display.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    ASSERT_TRUE(display.waitForStarted(5000)) << "Xvfb is not installed";
    QElapsedTimer clock;
    clock.start();
    // Waits up to ten seconds for that line, in steps of 200 ms.
    while (!display.canReadLine() && clock.elapsed() < 10000)
        display.waitForReadyRead(200);
    const QString number = QString::fromLatin1(display.readLine()).trimmed();
    ASSERT_FALSE(number.isEmpty()) << "Xvfb gave no display";

    // A fresh UUID makes the mark belong to this run alone. Processes the program starts inherit
    // it, so the scan below finds them and nothing else.
    const QByteArray mark = "MV_SESSION_BUS_TEST=" + QUuid::createUuid().toByteArray();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without DBUS_SESSION_BUS_ADDRESS there is no session bus. Without the Wayland and authority
    // entries, and with xcb below, the program goes to the Xvfb display.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "XAUTHORITY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    // The mark is split at its first '=' into a variable name and its value.
    env.insert(QString::fromLatin1(mark.left(mark.indexOf('='))),
               QString::fromLatin1(mark.mid(mark.indexOf('=') + 1)));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(Program, {});
    ASSERT_TRUE(program.waitForStarted(5000));
    // --sync waits until a visible window whose name matches appears, up to 60 s. If several
    // match, the first id is taken.
    const QString window = XDoTool(env,
                                   {QStringLiteral("search"), QStringLiteral("--sync"),
                                    QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                    QStringLiteral("^Morvantigrade Version")},
                                   60000)
                               .section(QLatin1Char('\n'), 0, 0);
    EXPECT_FALSE(window.isEmpty()) << "the main window did not show";
    if (!window.isEmpty()) {
        // The splash's seconds pass, then "Datei" / "Beenden" as a user clicks them.
        QThread::msleep(4000);
        // The click points are pixels relative to the window found above.
        XDoTool(env, {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                      QStringLiteral("25"), QStringLiteral("10"), QStringLiteral("click"),
                      QStringLiteral("1")});
        QThread::msleep(1000);
        XDoTool(env, {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                      QStringLiteral("40"), QStringLiteral("35"), QStringLiteral("click"),
                      QStringLiteral("1")});
    }
    // A timeout only records a failure with the tail of the merged output; End then stops the
    // program either way.
    const bool ended = program.waitForFinished(60000);
    EXPECT_TRUE(ended) << "the program did not end: "
                       << program.readAll().right(2000).toStdString();
    End(program);

    // What the program started ends with it (a web engine helper may take a moment).
    QStringList left = MarkedProcesses(mark);
    // Scans again every 100 ms and stops as soon as none is left or 15 s have passed.
    for (clock.restart(); !left.isEmpty() && clock.elapsed() < 15000; left = MarkedProcesses(mark))
        QThread::msleep(100);
    EXPECT_EQ(left, QStringList()) << left.join(QLatin1String(" | ")).toStdString();
    // Leftovers get a terminate signal so they do not outlive the test, whose failure is already
    // recorded.
    for (const QString& process : left)
        ::kill(process.section(QLatin1Char(' '), 0, 0).toInt(), SIGTERM);
    // Xvfb ends last, after the processes that used its display.
    End(display);
}

} // namespace
