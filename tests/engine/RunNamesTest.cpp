// A file whose name the download folder refuses fails alone: the run goes on to the next item
// and says nothing of a full disk.
#include "tests/engine/RunTestHost.h"
#include "tests/support/PumpUntil.h"

#include "codecs/TUUConverter.h"
#include "core/TransferStatus.h"

#include <cerrno>

TEST_F(RunTest, NameTheFolderRefusesFailsThatItemAndTheRunGoesOn)
{
    // A path the system refuses, whatever the name's own length: a download folder near the
    // longest path there is.
    QString deep = Settings.Download;
    while (deep.size() < 3900)
        deep += QLatin1Char('/') + QString(200, QLatin1Char('t'));
    ASSERT_TRUE(QDir().mkpath(deep));
    Settings.Download = deep;

    TTestFile refused;
    refused.Name = std::string(240, 'n') + ".zip";
    refused.Data = yenctest::RandomBytes(4000, 70);
    refused.Ids = {"u1.u@run.test"};
    TUUConverter encoder;
    encoder.Algorithm = TAlgorithm::uuencode;
    std::string body = encoder.Encode(refused.Data, refused.Name);
    body.replace(0, 10, "begin 644");
    Server.AddArticle("<u1.u@run.test>", body);
    Bodies["u1.u@run.test"] = body;
    const TTestFile fits = AddFile("kurz.bin", 9000, 6000, "k");
    ImportNzb(QStringLiteral("Lang.nzb"), {refused, fits});
    ASSERT_EQ(List.Count(), 2);

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(PumpUntil([this] { return !Runs.EngineThreadsAlive(); }, 10000));

    EXPECT_EQ(Statuses(), (QStringList{StatusDecodeFailed, StatusSucceeded}));
    EXPECT_TRUE(MainLog()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Ursache: ") + qt_error_string(ENAMETOOLONG)))
        << MainLog().join('\n').toStdString();
    EXPECT_TRUE(Host.Warnings.isEmpty()) << Host.Warnings.join('\n').toStdString();
    EXPECT_EQ(Runs.RunState().DiskFullFlag.load(), 0);
    // The download folder is longer than 140 characters: it takes the output itself.
    EXPECT_EQ(FileSha256(deep + QStringLiteral("/kurz.bin")),
              Sha256(QByteArray::fromStdString(fits.Data)));
}
