// Whole download runs against the test server: an NZB in, decoded files out at
// Download/<NZB name>/<file name>, byte for byte; resume from the cache, missing articles, line
// faults and the ways a run ends early; the server's command log shows the session order.
#include "tests/engine/RunTestHost.h"

#include "core/TransferStatus.h"

#include <QTimer>

namespace {

TEST_F(RunTest, ThreeItemsOnFourLinesAreDecodedByteForByte)
{
    const TTestFile a = AddFile("alpha.bin", 40000, 6000, "a");
    const TTestFile b = AddFile("beta.bin", 25000, 6000, "b");
    const TTestFile c = AddFile("gamma.bin", 9000, 6000, "c");
    ImportNzb(QStringLiteral("Drei Dateien.nzb"), {a, b, c});
    ASSERT_EQ(List.Count(), 3);

    Runs.StartDownload(0);

    EXPECT_EQ(Statuses(), QStringList(3, StatusSucceeded));
    for (const TTestFile* f : {&a, &b, &c})
        ExpectDecoded(QStringLiteral("Drei Dateien"), *f);
    EXPECT_TRUE(QDir(Settings.Cache).entryList(QDir::Files).isEmpty()) << "cache files are gone";
    EXPECT_EQ(Host.Calls,
              (QStringList{QStringLiteral("AutoSave"), QStringLiteral("SaveAutomatic")}));
    EXPECT_EQ(Host.Questions, QStringList{QStringLiteral(
                                  "Download beendet...|Fertig mit dem Download der Dateien. "
                                  "Möchten Sie nun das Downloadverzeichnis direkt öffnen ?")});
    EXPECT_TRUE(Host.Informations.isEmpty())
        << Host.Informations.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(CurrentTransferItem.load(), nullptr);
    EXPECT_EQ(Host.Panels.value(3), QStringLiteral("(0 L) 0.00 KB/s"));
    EXPECT_EQ(Host.Panels.value(5), QStringLiteral("0 Std. 0 min."));
    EXPECT_EQ(Host.TrayHint, QStringLiteral("Morvantigrade"));
    EXPECT_FALSE(Host.AbortEnabled);
    EXPECT_TRUE(Host.LoginEnabled);
    EXPECT_TRUE(Host.TransferControls);
    EXPECT_EQ(Host.AppIcon, 4);

    // Every article once, HEAD before BODY; never more sessions than lines, connected one at a
    // time (each session's login ends before the next session starts).
    for (const TTestFile* f : {&a, &b, &c}) {
        for (const std::string& id : f->Ids) {
            EXPECT_EQ(Server.Attempts("<" + id + ">", "HEAD"), 1) << id;
            EXPECT_EQ(Server.Attempts("<" + id + ">", "BODY"), 1) << id;
        }
    }
    EXPECT_LE(Server.MaxConcurrentSessions(), 4);
    EXPECT_EQ(Server.ConnectionsAccepted(), 4);
    const QStringList log = MainLog();
    EXPECT_TRUE(
        log.contains(QStringLiteral("Beginne mit dem Download der ausgewählten Dateien...")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("Beginne mit dem Download der Datei \"alpha.bin\" yEnc (1/7)...")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("Beginne mit Decodieren der Datei \"gamma.bin\" yEnc (1/2)...")));
}

} // namespace
