// RefreshAccountInfo and RefreshLineLimit: which requests go out, what lands in TarifLeitungen,
// and when the settings are saved.
#include "tests/features/AccountTestFixture.h"

namespace {

// The suite adds nothing to AccountFixture; it only gives these tests their own name.
class AccountRefreshTest : public AccountFixture
{
};

TEST_F(AccountRefreshTest, VolumeHostUnderAutomaticAsksTwiceAndFollowsTheSecondAnswer)
{
    Settings.HostName = OwnVolumeHost;
    // Answers are served in request order, as the panel texts below show: the first answer is
    // shown, then the second replaces it as the account's status.
    Answer("12,5 GB");
    Answer("75 MB");
    RefreshAccountInfo(Account, &CountingSave);
    EXPECT_TRUE(Account.VolumeAccount);
    EXPECT_EQ(Account.StatusText, QStringLiteral("75 MB"));
    // With a volume account the line limit ends at 1, and the save callback runs exactly once for
    // the whole refresh.
    EXPECT_EQ(Settings.TarifLeitungen, 1);
    EXPECT_EQ(SaveCount, 1);
    ASSERT_EQ(Server.Requests().size(), 2);
    // Both requests go to the same volume script path, so the second is a repeat of the first
    // rather than a different query.
    for (const THttpTestRequest& r : Server.Requests())
        EXPECT_EQ(r.Path, "/konto/volumenanzeige.php");
    EXPECT_EQ(Panel.Texts,
              (QStringList{QStringLiteral("Restvolumen :"), QStringLiteral("Restvolumen : 12,5 GB"),
                           QStringLiteral("Restvolumen : 75 MB")}));
}

TEST_F(AccountRefreshTest, TariffHostUnderAutomaticTakesTheLineCount)
{
    Settings.HostName = OwnTariffHost;
    // The first answer is the tariff and the second the line count, matching the two queries
    // below, which differ only in their funktion parameter.
    Answer("16 Mbit Flat");
    Answer("10");
    RefreshAccountInfo(Account, &CountingSave);
    EXPECT_FALSE(Account.VolumeAccount);
    EXPECT_EQ(Account.StatusText, QStringLiteral("16 Mbit Flat"));
    EXPECT_EQ(Settings.TarifLeitungen, 10);
    EXPECT_EQ(SaveCount, 1);
    EXPECT_EQ(Queries(),
              (QList<QByteArray>{"/tarif/qolvextarif.php?funktion=Tarif&username=kunde",
                                 "/tarif/qolvextarif.php?funktion=Leitungen&username=kunde"}));
    EXPECT_EQ(Panel.Texts.first(), QStringLiteral("Tarif:"));
}

TEST_F(AccountRefreshTest, BadLineAnswerLeavesTarifLeitungenUntouched)
{
    const struct {
        int status;
        // Each body must be refused: 0 and 25 like text that is no number, an empty body, and a
        // usable count that comes with status 500.
        QByteArray body;
    } cases[] = {{200, "0"}, {200, "25"}, {200, "abc"}, {200, ""}, {500, "10"}};
    Settings.HostName = OwnTariffHost;
    for (const auto& c : cases) {
        // Reset before each case so that a change by either call would show.
        Settings.TarifLeitungen = 7;
        Answer("16 Mbit Flat");
        Answer(c.body, c.status);
        RefreshAccountInfo(Account, &CountingSave);
        EXPECT_EQ(Settings.TarifLeitungen, 7) << c.body.toStdString();
        // RefreshLineLimit sends its own line request, so one more answer is queued for it.
        Answer(c.body, c.status);
        RefreshLineLimit(Account);
        EXPECT_EQ(Settings.TarifLeitungen, 7) << c.body.toStdString();
    }
}

TEST_F(AccountRefreshTest, OtherTariffChoiceOnlyRefreshesTheStatus)
{
    Settings.HostName = OwnTariffHost;
    // With a tariff choice other than automatic, the refresh sends one request, keeps the line
    // limit and does not save.
    Settings.TarifAuswahl = QStringLiteral("Benutzerdefiniert");
    Settings.TarifLeitungen = 3;
    Answer("16 Mbit Flat");
    RefreshAccountInfo(Account, &CountingSave);
    EXPECT_EQ(Account.StatusText, QStringLiteral("16 Mbit Flat"));
    EXPECT_EQ(Settings.TarifLeitungen, 3);
    EXPECT_EQ(SaveCount, 0);
    EXPECT_EQ(Server.Requests().size(), 1);

    // The top bar's follow-up ignores the tariff choice.
    Answer("6");
    // RefreshLineLimit applies the answer anyway, still without a save.
    RefreshLineLimit(Account);
    EXPECT_EQ(Settings.TarifLeitungen, 6);
    EXPECT_EQ(SaveCount, 0);
}

TEST_F(AccountRefreshTest, BlockTariffWithFailingSecondRequestStopsTheLineLimit)
{
    Settings.HostName = OwnTariffHost;
    Settings.TarifAuswahl = QStringLiteral("Blockaccount");
    Settings.TarifLeitungen = 5;
    Answer("Tarif: 16 Mbit Block");
    // A failed second request leaves the block account showing an empty volume of 0,00 MB.
    Answer("", 500);
    RefreshAccountInfo(Account, &CountingSave);
    EXPECT_EQ(Account.StatusText, QStringLiteral("Restvolumen : 0,00 MB"));
    EXPECT_EQ(Panel.Last(), QStringLiteral("Restvolumen : 0,00 MB"));
    // Cleared so that the check below sees only what RefreshLineLimit sends, which after this
    // failure is nothing.
    Server.ClearRequests();
    RefreshLineLimit(Account);
    EXPECT_TRUE(Server.Requests().isEmpty());
    EXPECT_EQ(Settings.TarifLeitungen, 5);
}

TEST_F(AccountRefreshTest, VolumeHostLineLimitSkipsUnknownStatus)
{
    Settings.HostName = ForeignVolumeHost;
    Settings.TarifLeitungen = 9;
    // With an "N/A" status RefreshLineLimit sends nothing and leaves the limit as it was.
    Account.StatusText = QStringLiteral("N/A");
    RefreshLineLimit(Account);
    EXPECT_TRUE(Server.Requests().isEmpty());
    EXPECT_EQ(Settings.TarifLeitungen, 9);

    Account.StatusText = QStringLiteral("12,5 GB");
    // With a known status it asks again; the answer becomes the new status and the limit drops to
    // 1.
    Answer("5 MB");
    RefreshLineLimit(Account);
    EXPECT_EQ(Settings.TarifLeitungen, 1);
    EXPECT_EQ(Account.StatusText, QStringLiteral("5 MB"));
}

} // namespace
