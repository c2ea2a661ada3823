// Articles a server never serves on working connections: it closes the connection before the
// first byte of the reply, answers "400" and closes, or never answers. One such article holds
// its file only for a bounded number of connections and is given up; a server that serves no
// article at all ends the run with its reason. Each run ends by itself.
#include "tests/engine/RunTestHost.h"
#include "tests/support/PumpUntil.h"

#include "core/TransferStatus.h"

namespace {

const QString NoArticlesStop = QStringLiteral(
    "Die Anmeldung am Usenetserver gelingt, aber er liefert keinen Artikel aus. Der Download "
    "wurde abgebrochen !");

struct TUnservedCase {
    const char* Name;
    TNntpFault Fault; // on every BODY of the article
};

class RunUnservedArticleTest : public RunTest, public ::testing::WithParamInterface<TUnservedCase>
{
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        TEngineTiming t = Services->CurrentEngineTiming();
        t.ReadTimeoutMs = 300;
        Services->SetEngineTiming(t);
    }
    // The guard against a run that never ends: it stops the run once the server has been asked
    // for far more bodies than the run may ask for.
    void StopPast(int bodiesAtMost)
    {
        WhenDuringRun([this, bodiesAtMost] { return CommandCount("BODY") > bodiesAtMost; },
                      [this] { Runs.RunState().DownloadState = DownloadStopRequested; });
    }
    int GivenUp(int attempts) const
    {
        return int(
            ErrorLog()
                .filter(QStringLiteral(" %1-mal zurückgegeben und gilt als fehlend.").arg(attempts))
                .size());
    }
};

TEST_P(RunUnservedArticleTest, OneArticleIsGivenUpAfterBoundedConnections)
{
    const TTestFile a = AddFile("unserved.bin", 30000, 6000, "us");
    const TTestFile b = AddFile("served.bin", 14000, 6000, "sv");
    const std::string unserved = "<" + a.Ids[2] + ">";
    Server.AddFault(unserved, "BODY", 0, GetParam().Fault);
    ImportNzb(QStringLiteral("Unserved.nzb"), {a, b});
    StopPast(int(a.Ids.size() + b.Ids.size()) + 4 * MaxUnansweredAttempts);

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(PumpUntil([this] { return !Runs.EngineThreadsAlive(); }, 20000));

    EXPECT_EQ(Server.Attempts(unserved, "BODY"), MaxUnansweredAttempts);
    // The lines' first logins and one more for each failed attempt.
    EXPECT_LE(Server.ConnectionsAccepted(), Settings.TarifLeitungen + MaxUnansweredAttempts);
    EXPECT_EQ(GivenUp(MaxUnansweredAttempts), 1) << ErrorLog().join('\n').toStdString();
    EXPECT_EQ(ErrorLog()
                  .filter(QStringLiteral("Der Artikel ") + QString::fromStdString(a.Ids[2]) +
                          QStringLiteral(" wurde auf Leitung "))
                  .size(),
              1);
    EXPECT_TRUE(Host.Informations.isEmpty()) << Host.Informations.join('\n').toStdString();
    EXPECT_TRUE(Host.Warnings.isEmpty()) << Host.Warnings.join('\n').toStdString();
    EXPECT_EQ(Statuses().value(1), StatusSucceeded);
    ExpectDecoded(QStringLiteral("Unserved"), b);
    EXPECT_NE(FileSha256(OutputPath(QStringLiteral("Unserved"), a.Name)),
              Sha256(QByteArray::fromStdString(a.Data)))
        << "a part is missing";
}

// The server takes every login and fails every body the same way: the run ends with its reason
// after a few articles, each tried on a bounded number of connections, and the items wait.
TEST_P(RunUnservedArticleTest, ServerThatServesNoArticleEndsTheRun)
{
    const TTestFile a = AddFile("nichts-a.bin", 60000, 6000, "na");
    const TTestFile b = AddFile("nichts-b.bin", 12000, 6000, "nb");
    for (const TTestFile* f : {&a, &b}) {
        for (const std::string& id : f->Ids)
            Server.AddFault("<" + id + ">", "BODY", 0, GetParam().Fault);
    }
    ImportNzb(QStringLiteral("Nichts.nzb"), {a, b});
    // The articles given up in a row, and at most as many others in work on the lines.
    const int bodiesAtMost =
        (MaxArticlesGivenUpInARow + Settings.TarifLeitungen) * MaxUnansweredAttempts;
    StopPast(bodiesAtMost);

    EXPECT_TRUE(RunToEnd(Runs));
    ASSERT_TRUE(PumpUntil([this] { return !Runs.EngineThreadsAlive(); }, 20000));

    EXPECT_EQ(Host.Informations, QStringList{NoArticlesStop});
    EXPECT_TRUE(MainLog().contains(NoArticlesStop));
    EXPECT_TRUE(Host.Questions.isEmpty());
    EXPECT_EQ(Statuses(), QStringList({StatusWaiting, StatusWaiting}));
    // The articles of the other lines may reach their limit at the same moment, before those
    // lines see the run's end.
    EXPECT_GE(GivenUp(MaxUnansweredAttempts), MaxArticlesGivenUpInARow)
        << ErrorLog().join('\n').toStdString();
    EXPECT_LT(GivenUp(MaxUnansweredAttempts), MaxArticlesGivenUpInARow + Settings.TarifLeitungen);
    EXPECT_LE(CommandCount("BODY"), bodiesAtMost);
    EXPECT_LE(Server.ConnectionsAccepted(), Settings.TarifLeitungen + bodiesAtMost);
    EXPECT_FALSE(QFileInfo::exists(OutputPath(QStringLiteral("Nichts"), a.Name)));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RunUnservedArticleTest,
    ::testing::Values(TUnservedCase{"ClosedBeforeAnyByte", {TNntpFault::Kind::Close, ""}},
                      TUnservedCase{
                          "ServiceUnavailableAndClosed",
                          {TNntpFault::Kind::ReplyClose, "400 Service temporarily unavailable"}},
                      TUnservedCase{"NeverAnswered", {TNntpFault::Kind::NoReply, "", 0, 0, 2000}}),
    [](const auto& p) { return std::string(p.param.Name); });

} // namespace
