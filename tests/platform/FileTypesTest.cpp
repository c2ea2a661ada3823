/*
 * Tests file-type registration on a freedesktop-style desktop. RegisterFileType writes a
 * shared-MIME-info package and a .desktop file into the test profile's data folder, then runs the
 * database and default-opener tools. A fake command runner records the program and argument list
 * of each tool call, so the calls can be compared exactly. SetUp deletes the mime and applications
 * folders so that each test starts with nothing registered. TearDown clears the runner a test
 * installed.
 */
#include "platform/FileTypes.h"
#include "core/ProgramPaths.h"
#include "platform/CommandRunner.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class FileTypes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(testprofile::DataHome() + "/mime").removeRecursively();
        QDir(testprofile::DataHome() + "/applications").removeRecursively();
    }
    void TearDown() override { SetCommandRunner(nullptr); }
};

} // namespace

TEST_F(FileTypes, WritesMimePackageAndDesktopFileAndRunsTheToolsWithArgumentLists)
{
    // The registration must write into the test profile and never into a real data folder.
    ASSERT_EQ(AppDataFolder(), testprofile::DataHome());
    TFakeCommandRunner fake;
    SetCommandRunner(&fake);
    // A space, %, $, backtick, double quote and backslash in the program path exercise every
    // escaping rule of the Exec line.
    const QString program = QStringLiteral("/opt/Mein Programm/100%$`\"x\\/morvantigrade");
    ASSERT_TRUE(RegisterFileType(".nzb", "NZB-Datei", "Morvantigrade NZB & Co", program, "%1", 0));

    const QString data = testprofile::DataHome();
    const QByteArray package = testfiles::ReadBytes(data + "/mime/packages/morvantigrade-nzb.xml");
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-nzb\">"));
    EXPECT_TRUE(package.contains("<comment>Morvantigrade NZB &amp; Co</comment>"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.nzb\"/>"));

    const QByteArray desktop =
        testfiles::ReadBytes(data + "/applications/morvantigrade-nzb.desktop");
    EXPECT_TRUE(desktop.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-nzb;\n"));
    // Quoted with ", `, $ and \ escaped, % doubled, then the backslashes of the string escaped.
    EXPECT_TRUE(desktop.contains(R"(Exec="/opt/Mein Programm/100%%\\$\\`\\"x\\\\/morvantigrade" %f)"
                                 "\n"))
        << desktop.constData();

    // On the first registration there are three calls in this order: build the MIME database,
    // update the desktop database, set the default opener.
    ASSERT_EQ(fake.Calls.size(), 3u);
    EXPECT_EQ(fake.Calls[0].Program, "update-mime-database");
    // The folder is passed as one list element, not through a shell command line.
    EXPECT_EQ(fake.Calls[0].Arguments, QStringList({data + "/mime"}));
    EXPECT_EQ(fake.Calls[1].Program, "update-desktop-database");
    EXPECT_EQ(fake.Calls[2].Program, "xdg-mime");
    EXPECT_EQ(fake.Calls[2].Arguments,
              QStringList({"default", "morvantigrade-nzb.desktop", "application/x-nzb"}));

    // The next start finds the same files and only sets the default opener again (the
    // database counts as built once its file is there).
    testfiles::WriteBytes(data + "/mime/application/x-nzb.xml", "gebaut");
    fake.Calls.clear();
    // Because the SetUp cleanup is not repeated here, this second call finds the files and the
    // database file already present.
    ASSERT_TRUE(RegisterFileType(".nzb", "NZB-Datei", "Morvantigrade NZB & Co", program, "%1", 0));
    ASSERT_EQ(fake.Calls.size(), 1u);
    EXPECT_EQ(fake.Calls[0].Program, "xdg-mime");
}

TEST_F(FileTypes, RefusesBadExtensionsAndReportsFailedTools)
{
    TFakeCommandRunner fake;
    SetCommandRunner(&fake);
    // Refused extensions: an empty one, one without a leading dot, a dot alone, ones holding a
    // path separator, and ones with a blank or a line break. None of them runs a tool.
    for (const char* bad : {"", "nzb", ".", "./x", ".n z", ".a/b", ".a\nb"})
        EXPECT_FALSE(RegisterFileType(bad, "X", "X", "/bin/true", "%1", 0)) << bad;
    EXPECT_TRUE(fake.Calls.empty());
    // An empty program path is refused as well.
    EXPECT_FALSE(RegisterFileType(".mrv", "MRV-Datei", "Morvantigrade MRV", "", "%1", 0));

    // A tool that reports failure makes the whole registration return false.
    fake.Succeed = false;
    EXPECT_FALSE(RegisterFileType(".mrv", "MRV-Datei", "Morvantigrade MRV", "/bin/true", "%1", 0));
    // The lookup ignores case: ".MRV" maps to the lowercase MIME type.
    EXPECT_EQ(MimeTypeForExtension(".MRV"), "application/x-mrv");
}

TEST_F(FileTypes, TheDesktopToolsAcceptWhatIsWritten)
{
    // GTEST_SKIP inside the loop ends the whole test when either tool is missing.
    for (const char* tool : {"update-mime-database", "xdg-mime"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " missing";
    }
    // No fake runner is set here, so the desktop's real tools run against what was written.
    ASSERT_TRUE(RegisterFileType(".mrv", "MRV-Datei", "Morvantigrade MRV", "/opt/mv/morvantigrade",
                                 "%1", 0));
    EXPECT_TRUE(QFile::exists(testprofile::DataHome() + "/mime/application/x-mrv.xml"));
    QProcess query;
    query.start("xdg-mime", {"query", "default", "application/x-mrv"});
    ASSERT_TRUE(query.waitForFinished(15000));
    // The real xdg-mime must name the desktop file that was written as the default for the type.
    EXPECT_EQ(query.readAllStandardOutput().trimmed(), "morvantigrade-mrv.desktop");
}
