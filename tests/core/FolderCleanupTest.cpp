#include "core/FolderCleanup.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FolderCleanup : public ::testing::Test
{
protected:
    QTemporaryDir root;
    QString download, cache;
    QByteArray oldHome;

    void SetUp() override
    {
        download = root.filePath("Morvantigrade/Download");
        cache = root.filePath("Morvantigrade/Cache");
        testfiles::WriteBytes(download + "/Film/teil1.rar", "wertvoll");
        testfiles::WriteBytes(download + "/liegt.txt", "wertvoll");
        testfiles::WriteBytes(cache + "/abc@news", "artikel");
        testfiles::WriteBytes(cache + "/.versteckt", "artikel");
        testfiles::WriteBytes(cache + "/unter/bleibt", "x");
        testfiles::WriteBytes(root.filePath("draussen.txt"), "x");
        ASSERT_TRUE(QFile::link(root.filePath("draussen.txt"), cache + "/link"));
        // The home folder of these tests is a folder of their own.
        oldHome = qgetenv("HOME");
        testfiles::WriteBytes(root.filePath("home/datei"), "x");
        qputenv("HOME", QFile::encodeName(root.filePath("home")));
    }
    void TearDown() override { qputenv("HOME", oldHome); }

    void ExpectDownloadsKept()
    {
        EXPECT_TRUE(QFile::exists(download + "/Film/teil1.rar"));
        EXPECT_TRUE(QFile::exists(download + "/liegt.txt"));
        EXPECT_TRUE(QFile::exists(root.filePath("home/datei")));
    }
};

} // namespace

TEST_F(FolderCleanup, DeletesOnlyRegularFilesDirectlyInTheFolder)
{
    EXPECT_TRUE(DeleteFilesOfFolder(cache, download));
    EXPECT_FALSE(QFile::exists(cache + "/abc@news"));
    EXPECT_FALSE(QFile::exists(cache + "/.versteckt"));
    EXPECT_TRUE(QFile::exists(cache + "/unter/bleibt"));
    EXPECT_TRUE(QFileInfo(cache + "/link").isSymLink());
    EXPECT_TRUE(QFile::exists(root.filePath("draussen.txt")));
    ExpectDownloadsKept();
    // Trailing separators as stored folder values may have them.
    testfiles::WriteBytes(cache + "/neu", "x");
    EXPECT_TRUE(DeleteFilesOfFolder(cache + "/", download + "/"));
    EXPECT_FALSE(QFile::exists(cache + "/neu"));
}

TEST_F(FolderCleanup, RefusesFoldersThatCouldHoldTheDownloadsOrTheHome)
{
    ASSERT_TRUE(QFile::link(download, root.filePath("verkleidet")));
    const QString refused[] = {
        "",
        "   ",
        download,                       // the download folder itself
        download + "/Film",             // inside it
        root.filePath("Morvantigrade"), // containing it
        root.filePath("Morvantigrade/Cache/../Download"),
        root.filePath("verkleidet"),   // a link to it
        root.filePath("home"),         // the home folder
        root.filePath("fehlt"),        // no folder at all
        root.filePath("draussen.txt"), // a file
        "/",                           // the root (it also contains the downloads)
    };
    for (const QString& folder : refused)
        EXPECT_FALSE(DeleteFilesOfFolder(folder, download)) << folder.toStdString();
    ExpectDownloadsKept();
    EXPECT_TRUE(QFile::exists(cache + "/abc@news"));
    // A download folder that does not exist yet still guards its place.
    EXPECT_FALSE(DeleteFilesOfFolder(cache, cache + "/spaeter"));
    EXPECT_TRUE(QFile::exists(cache + "/abc@news"));
}
