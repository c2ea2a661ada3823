/*
 * Tests DeleteFolderSilently on real temporary folders. A path ending in a wildcard removes the
 * matching entries but keeps the folder. A plain path removes that file or folder. A path that is
 * missing or empty gives false. HOME is pointed at a temporary folder to check that the home
 * folder is refused in every spelling, and that nothing in it is removed.
 */
#include "platform/FolderDelete.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DeleteFolderSilently, DeletesWhatThePathNames)
{
    QTemporaryDir dir;
    const QString cache = dir.filePath("cache");
    testfiles::WriteBytes(cache + "/a.tmp", "a");
    testfiles::WriteBytes(cache + "/b.dat", "b");
    testfiles::WriteBytes(cache + "/noext", "c");
    testfiles::WriteBytes(cache + "/sub/d", "d");

    // Only a.tmp matches, and b.dat is left in place.
    EXPECT_TRUE(DeleteFolderSilently(cache + "/*.tmp"));
    EXPECT_FALSE(QFile::exists(cache + "/a.tmp"));
    EXPECT_TRUE(QFile::exists(cache + "/b.dat"));
    EXPECT_TRUE(DeleteFolderSilently(cache + "/*.*")); // everything, as on Windows
    // *.* also removed noext, which has no dot, and the subfolder sub with its file.
    EXPECT_TRUE(QDir(cache).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QDir(cache).exists());

    testfiles::WriteBytes(dir.filePath("single"), "x");
    EXPECT_TRUE(DeleteFolderSilently(dir.filePath("single")));
    EXPECT_FALSE(QFile::exists(dir.filePath("single")));
    EXPECT_TRUE(DeleteFolderSilently(cache));
    EXPECT_FALSE(QDir(cache).exists());
    // The folder is already gone, so a second delete reports false.
    EXPECT_FALSE(DeleteFolderSilently(cache));
    EXPECT_FALSE(DeleteFolderSilently(""));
}

TEST(DeleteFolderSilently, RefusesTheHomeFolder)
{
    QTemporaryDir home;
    testfiles::WriteBytes(home.filePath("bleibt"), "x");
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    EXPECT_FALSE(DeleteFolderSilently(home.path() + "/*.*"));
    EXPECT_FALSE(DeleteFolderSilently(home.path()));
    EXPECT_FALSE(DeleteFolderSilently(home.path() + "/."));
    qputenv("HOME", oldHome);
    EXPECT_TRUE(QFile::exists(home.filePath("bleibt")));
}
