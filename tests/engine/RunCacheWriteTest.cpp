// The cache folder stops taking files during a run for another reason than a full disk: the run
// stops at once with the system's reason in its box and log, no article is counted without its
// cache file, and once the folder takes files again a new start fetches only what is missing and
// the file comes out whole.
#include "tests/engine/RunTestHost.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/UnprivilegedWorkers.h"

#include "core/TransferStatus.h"

#include <QFile>

#include <cerrno>
#include <set>
#include <sys/fsuid.h>
#include <thread>

namespace {

// The three ways the cache folder can stop taking files in the middle of a run.
enum class TCacheBreak { RemountedReadOnly, MadeReadOnly, RenamedAway };

// Error is the errno whose system text, through qt_error_string, must appear in the stop message
// and in the line logs.
struct TRunCacheCase {
    const char* Name;
    TCacheBreak Break;
    int Error;
};

class RunCacheWriteTest : public RunTest, public ::testing::WithParamInterface<TRunCacheCase>
{
protected:
    // Each break needs its own preparation before the run. A remount needs the cache on a small
    // file system of its own, 4 MiB here, and the test is skipped where none can be mounted;
    // renaming needs nothing.
    void SetUp() override
    {
        RunTest::SetUp();
        QDir().mkpath(Settings.Cache);
        switch (GetParam().Break) {
        case TCacheBreak::RemountedReadOnly:
            Small = std::make_unique<TSmallFileSystem>(Settings.Cache, 4 * 1024 * 1024);
            if (!Small->Mounted())
                GTEST_SKIP() << "no file system of its own: " << Small->Error().toStdString();
            break;
        case TCacheBreak::MadeReadOnly:
            // The lines write as a user without rights of its own (root's rights would override
            // a folder's mode); the folder lets everybody write until it is made read-only.
            ASSERT_TRUE(QFile::setPermissions(Root.path(), Everybody(false)));
            ASSERT_TRUE(QFile::setPermissions(Settings.Cache, Everybody(true)));
            RunArticleWorkersAsNobody(*Services);
            break;
        case TCacheBreak::RenamedAway:
            break;
        }
    }
    // The base teardown runs first; then the thread factory set for the unprivileged workers is
    // cleared and the small file system is dropped.
    void TearDown() override
    {
        RunTest::TearDown();
        Services->SetEngineThreadFactory({});
        Small.reset();
    }

    // Gives read and execute to everybody plus owner write; write adds group and other write. For
    // example, Everybody(false) is 0755 and Everybody(true) is 0777.
    static QFileDevice::Permissions Everybody(bool write)
    {
        QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther;
        if (write)
            p |= QFileDevice::WriteGroup | QFileDevice::WriteOther;
        return p;
    }
    // The sibling path the cache folder is renamed to; MendCache renames it back.
    QString Away() const { return Settings.Cache + QStringLiteral(".away"); }
    // Broken records whether the break worked and is checked after the run. MadeReadOnly also
    // drops owner write, leaving 0555.
    void BreakCache()
    {
        switch (GetParam().Break) {
        case TCacheBreak::RemountedReadOnly:
            Broken = Small->SetReadOnly(true);
            break;
        case TCacheBreak::MadeReadOnly:
            Broken =
                QFile::setPermissions(Settings.Cache, Everybody(false) & ~QFileDevice::WriteOwner);
            break;
        case TCacheBreak::RenamedAway:
            Broken = QDir().rename(Settings.Cache, Away());
            break;
        }
    }
    // Undoes BreakCache for the same case and reports whether that worked.
    bool MendCache()
    {
        switch (GetParam().Break) {
        case TCacheBreak::RemountedReadOnly:
            return Small->SetReadOnly(false);
        case TCacheBreak::MadeReadOnly:
            return QFile::setPermissions(Settings.Cache, Everybody(true));
        case TCacheBreak::RenamedAway:
            return QDir().rename(Away(), Settings.Cache);
        }
        return false;
    }
    QStringList LineLogs() const
    {
        QStringList out;
        for (int n = 1; n <= MaxLines; ++n)
            out << Surface.Texts(n);
        return out;
    }
    // Names of the files in the folder, as a set; the test looks up each article id in it, so a
    // cache file is named by its article's id.
    std::set<QString> CacheFiles(const QString& folder) const
    {
        const QStringList names = QDir(folder).entryList(QDir::Files);
        return {names.begin(), names.end()};
    }

    std::unique_ptr<TSmallFileSystem> Small;
    bool Broken = false;
};

TEST_P(RunCacheWriteTest, StopsWithTheReasonAndResumesWhole)
{
    const TRunCacheCase& p = GetParam();
    // 180000 bytes in 6000-byte articles make 30 articles.
    const TTestFile a = AddFile("nurlesen.bin", 180000, 6000, "nl");
    ImportNzb(QStringLiteral("Nurlesen.nzb"), {a});
    int bodiesWhenBroken = -1;
    // The cache breaks once 10 bodies have been requested, while most articles are still to come;
    // the count at that moment bounds the bodies requested after it.
    WhenDuringRun([this] { return CommandCount("BODY") >= 10; },
                  [&] {
                      BreakCache();
                      bodiesWhenBroken = CommandCount("BODY");
                  });
    // A run that never stops on its own fails here instead of fetching for ever.
    const int bodiesAtMost = int(a.Ids.size()) * 3;
    WhenDuringRun([this, bodiesAtMost] { return CommandCount("BODY") > bodiesAtMost; },
                  [this] { Runs.RunState().DownloadState = DownloadStopRequested; });

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(PumpUntil([this] { return !Runs.EngineThreadsAlive(); }, 10000));

    ASSERT_TRUE(Broken) << "the cache folder was to stop taking files during the run";
    const QString stop = QStringLiteral("Der Download wurde abgebrochen da ein Artikel nicht im "
                                        "Cache Verzeichnis gespeichert werden konnte ! Ursache: ") +
                         qt_error_string(p.Error);
    EXPECT_EQ(Host.Warnings, QStringList{stop});
    EXPECT_TRUE(Host.Informations.isEmpty()) << Host.Informations.join('\n').toStdString();
    EXPECT_TRUE(MainLog().contains(stop)) << MainLog().join('\n').toStdString();
    EXPECT_FALSE(MainLog().contains(QStringLiteral("Datei erfolgreich Decodiert...")));
    EXPECT_EQ(Statuses(), QStringList{StatusWaiting});
    // After the break, at most one more body per line may be requested, for the articles the lines
    // already have in work.
    EXPECT_LE(CommandCount("BODY") - bodiesWhenBroken, Settings.TarifLeitungen)
        << "only the lines' articles in work";
    const QStringList lines = LineLogs();
    EXPECT_TRUE(lines.filter(QStringLiteral("Fehlers im Dateinamen")).isEmpty());
    const QStringList notStored = lines.filter(QStringLiteral(" konnte nicht im Cache gespeichert "
                                                              "werden !"));
    ASSERT_FALSE(notStored.isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("Ursache: ") + qt_error_string(p.Error)));
    EXPECT_TRUE(ErrorLog().filter(QStringLiteral("gilt als fehlend")).isEmpty());

    // Once the folder is mended, fewer files than articles may be in it, so the second run still
    // has work to do.
    ASSERT_TRUE(MendCache());
    const std::set<QString> stored = CacheFiles(Settings.Cache);
    ASSERT_LT(stored.size(), a.Ids.size());
    Host.Warnings.clear();
    EXPECT_TRUE(RunToEnd(Runs));

    EXPECT_TRUE(Host.Warnings.isEmpty()) << Host.Warnings.join('\n').toStdString();
    EXPECT_EQ(Statuses(), QStringList{StatusSucceeded});
    ExpectDecoded(QStringLiteral("Nurlesen"), a);
    // An article whose cache file survived is fetched exactly once, in the first run; every other
    // article is fetched at least once.
    for (const std::string& id : a.Ids) {
        const int bodies = Server.Attempts("<" + id + ">", "BODY");
        if (stored.count(QString::fromStdString(id)))
            EXPECT_EQ(bodies, 1) << id << " was in the cache";
        else
            EXPECT_GE(bodies, 1) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, RunCacheWriteTest,
    ::testing::Values(TRunCacheCase{"FileSystemRemountedReadOnly", TCacheBreak::RemountedReadOnly,
                                    EROFS},
                      TRunCacheCase{"FolderMadeReadOnly", TCacheBreak::MadeReadOnly, EACCES},
                      TRunCacheCase{"FolderRenamedAway", TCacheBreak::RenamedAway, ENOENT}),
    [](const auto& p) { return std::string(p.param.Name); });

} // namespace
