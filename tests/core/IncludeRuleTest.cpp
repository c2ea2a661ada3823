// The build step that refuses the include spellings the include roots let through
// (cmake/CheckIncludeRule.cmake), run on a tree of one file per case.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Passed is true only for a normal exit with code 0. Output holds stdout and stderr merged.
struct TRuleRun {
    bool Passed = false;
    QString Output;
};

TRuleRun RunIncludeRule(const QString& file, const QByteArray& line)
{
    QTemporaryDir root;
    EXPECT_TRUE(root.isValid());
    const QString path = root.filePath(file);
    // Creates intermediate folders such as features/ui, so nested case paths can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile source(path);
    EXPECT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("#pragma once\n" + line + "\n");
    source.close();

    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    EXPECT_FALSE(cmake.isEmpty());
    const QString stamp = root.filePath(QStringLiteral("include-rule.stamp"));
    QProcess rule;
    rule.setProcessChannelMode(QProcess::MergedChannels);
    rule.start(cmake, {QStringLiteral("-DROOT=") + root.path(), QStringLiteral("-DSTAMP=") + stamp,
                       QStringLiteral("-P"),
                       QStringLiteral(MV_SOURCE_DIR "/cmake/CheckIncludeRule.cmake")});
    EXPECT_TRUE(rule.waitForFinished(60000));
    TRuleRun run;
    run.Output = QString::fromUtf8(rule.readAll());
    run.Passed = rule.exitStatus() == QProcess::NormalExit && rule.exitCode() == 0;
    // The script must write the stamp exactly when it passes; a stamp after a failure, or a pass
    // without one, fails here.
    EXPECT_EQ(run.Passed, QFile::exists(stamp)) << run.Output.toStdString();
    return run;
}

} // namespace

TEST(IncludeRule, RefusesGuiModulesOutsideTheWidgetFoldersInEitherSpelling)
{
    struct Case {
        const char* file;
        const char* line;
        // Empty: the rule lets the include pass.
        const char* reason;
    };
    // The rows cover both the angle and the quote spelling, spaces before and after the hash, and
    // a path with "..". core/QtWidgetsHelper.h passes because only the module folder prefix
    // counts.
    const Case cases[] = {
        {"core/A.h", "#include <QtWidgets/QWidget>", "(QtWidgets nur in shell/, features/ui/"},
        {"core/A.h", "#include \"QtWidgets/QWidget\"", "(QtWidgets nur in shell/, features/ui/"},
        {"engine/A.cpp", "  #  include \"QtGui/QColor\"", "(QtGui nur in shell/, features/ui/"},
        {"features/A.h", "#include \"QtWebEngineCore/QWebEnginePage\"",
         "(QtWebEngineCore nur in shell/"},
        {"core/A.h", "#include \"core/../shell/TfrmMain.h\"", "(Pfad mit \"..\" oder absolut"},
        {"core/A.h", "#include <QtCore/QString>", ""},
        {"core/A.h", "#include \"core/QtWidgetsHelper.h\"", ""},
        {"shell/A.h", "#include \"QtWidgets/QWidget\"", ""},
        {"features/ui/A.h", "#include <QtWidgets/QWidget>", ""},
    };
    for (const Case& c : cases) {
        const TRuleRun run = RunIncludeRule(QString::fromLatin1(c.file), QByteArray(c.line));
        const QString reason = QString::fromUtf8(c.reason);
        const std::string where = std::string(c.file) + ": " + c.line;
        EXPECT_EQ(run.Passed, reason.isEmpty()) << where << "\n" << run.Output.toStdString();
        if (!reason.isEmpty()) {
            // A refusal must show the heading, the offending file and the reason.
            EXPECT_TRUE(run.Output.contains(QStringLiteral("Verbotene Includes:"))) << where;
            EXPECT_TRUE(run.Output.contains(QString::fromLatin1(c.file) + QStringLiteral(": ")))
                << where << "\n"
                << run.Output.toStdString();
            EXPECT_TRUE(run.Output.contains(reason)) << where << "\n" << run.Output.toStdString();
        }
    }
}
