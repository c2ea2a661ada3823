// The connection-count rule: its table over case, family and list position, and the rule at work
// against the account scripts.
#include "tests/features/AccountTestFixture.h"

#include "features/ConnectionCount.h"

#include <map>
#include <tuple>

namespace {

constexpr TCountAction K{caKeep, 0};
constexpr TCountAction A{caSetAllowed, 0};
constexpr TCountAction O{caOwn, 0};
constexpr TCountAction S(int k)
{
    return {caSet, k};
}
constexpr TCountAction F(int k)
{
    return {caFix, k};
}

TEST(ConnectionCountTableTest, ActionForEveryCaseFamilyAndPosition)
{
    using Row = std::array<TCountAction, 8>;
    const Row v{A, F(6), F(6), F(6), F(10), F(20), F(8), O};
    const Row vn{S(1), S(6), S(6), S(6), S(10), S(20), S(8), {caResetOne, 1}};
    const Row tOwn{A, F(4), F(6), F(6), F(10), F(20), F(8), O};
    const Row tnOwn{S(1), S(4), S(6), S(6), S(10), S(20), S(8), K};
    const Row tRes{A, F(8), O, K, K, K, K, K};
    const Row tnRes{S(1), S(8), K, K, K, K, K, K};
    const Row none{K, K, K, K, K, K, K, K};
    const TProviderFamily families[] = {pfOwn, pfResellerA, pfResellerB, pfResellerC, pfOther};

    const auto expected = [&](TCountCase c, TProviderFamily f) -> const Row& {
        if (c == ccV)
            return v;
        if (c == ccVN)
            return vn;
        const bool known = c == ccT;
        if (f == pfOwn || f == pfResellerC)
            return known ? tOwn : tnOwn;
        if (f == pfResellerA || f == pfResellerB)
            return known ? tRes : tnRes;
        return none;
    };
    for (TCountCase c : {ccV, ccVN, ccT, ccTN}) {
        for (TProviderFamily f : families) {
            const Row& row = expected(c, f);
            for (int pos = 0; pos < 8; ++pos)
                EXPECT_EQ(ConnectionCountAction(c, f, pos), row[size_t(pos)])
                    << "case " << c << " family " << f << " position " << pos;
            EXPECT_EQ(ConnectionCountAction(c, f, -1), K) << "nothing selected";
            EXPECT_EQ(ConnectionCountAction(c, f, 8), K) << "past the list";
        }
    }
}

class FakeControls : public IConnectionCountControls
{
public:
    int SelectedTariffPosition() const override { return Position; }
    int LinesValue() const override { return Lines; }
    void SetLinesValue(int lines) override { Lines = std::clamp(lines, 1, 20); }
    void SetLinesEnabled(bool enabled) override { Enabled = enabled; }
    void ShowTooManyLinesWarning() override { ++Warnings; }
    int Position = -1;
    int Lines = 1;
    bool Enabled = true;
    int Warnings = 0;
};

class ConnectionCountTest : public AccountFixture
{
protected:
    // Runs the rule with the status already known, answering the line request with `allowed`.
    bool Run(FakeControls& controls, const QByteArray& allowed)
    {
        Server.ClearRequests();
        Answer(allowed);
        return CheckConnectionCount(controls);
    }
};

TEST_F(ConnectionCountTest, OwnTariffHostAllowingTenLines)
{
    Settings.HostName = OwnTariffHost;
    AccountStatusText = QStringLiteral("16 Mbit Flat");
    const struct {
        int position, linesBefore;
        bool result;
        int linesAfter, warnings;
        bool enabled;
    } cases[] = {
        {4, 3, true, 10, 0, false},  // "16 MBit Flat"
        {5, 3, false, 3, 1, false},  // "30 MBit Flat" needs 20
        {7, 12, false, 12, 1, true}, // "Benutzerdefiniert" with 12
        {7, 8, true, 8, 0, true},    // ... with 8
        {0, 3, true, 10, 0, false},  // "Automatisch"
        {1, 3, true, 4, 0, false},   // "1 Mbit Flat" on a tariff host
        {-1, 3, true, 3, 0, true},   // nothing selected
    };
    for (const auto& c : cases) {
        FakeControls controls;
        controls.Position = c.position;
        controls.Lines = c.linesBefore;
        EXPECT_EQ(Run(controls, "10"), c.result) << c.position;
        EXPECT_EQ(controls.Lines, c.linesAfter) << c.position;
        EXPECT_EQ(controls.Warnings, c.warnings) << c.position;
        EXPECT_EQ(controls.Enabled, c.enabled) << c.position;
        EXPECT_EQ(Queries(),
                  QList<QByteArray>{"/tarif/qolvextarif.php?funktion=Leitungen&username=kunde"});
    }
}

TEST_F(ConnectionCountTest, SamePositionMeansSixLinesOnAVolumeHost)
{
    Settings.HostName = OwnVolumeHost;
    AccountStatusText = QStringLiteral("12,5 GB");
    FakeControls controls;
    controls.Position = 1;
    EXPECT_TRUE(Run(controls, "12,5 GB")); // allows 8
    EXPECT_EQ(controls.Lines, 6);
    EXPECT_EQ(Server.Requests().size(), 1);
    EXPECT_EQ(Server.Requests().first().Path, "/konto/volumenanzeige.php");
}

TEST_F(ConnectionCountTest, UnknownTariffSendsNoRequest)
{
    Settings.HostName = OwnTariffHost;
    AccountStatusText = QStringLiteral("Tarif: N/A");
    const struct {
        int position, lines;
    } cases[] = {{0, 1}, {6, 8}, {7, 13}};
    for (const auto& c : cases) {
        FakeControls controls;
        controls.Position = c.position;
        controls.Lines = 13;
        Server.ClearRequests();
        EXPECT_TRUE(CheckConnectionCount(controls));
        EXPECT_EQ(controls.Lines, c.lines);
        EXPECT_TRUE(Server.Requests().isEmpty());
    }
}

TEST_F(ConnectionCountTest, FailedLineRequestMakesEveryFixWarn)
{
    Settings.HostName = OwnTariffHost;
    AccountStatusText = QStringLiteral("16 Mbit Flat");
    FakeControls controls;
    controls.Position = 1;
    Server.ClearRequests();
    Answer("", 500);
    EXPECT_FALSE(CheckConnectionCount(controls));
    EXPECT_EQ(controls.Warnings, 1);
    controls.Position = 0;
    Answer("", 500);
    EXPECT_TRUE(CheckConnectionCount(controls));
    EXPECT_EQ(controls.Lines, 1);
}

} // namespace
