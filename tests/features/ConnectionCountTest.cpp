// The connection-count rule: what the user sees for each account state, family and list position,
// and the rule at work against the account scripts.
#include "tests/features/AccountTestFixture.h"

#include "features/ConnectionCount.h"

#include <array>
#include <ostream>
#include <vector>

namespace {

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

// What the user sees after picking a list position: the spin edit's value and state, and
// whether the warning came (the rule's result is false exactly then).
struct TSeen {
    int Lines;
    bool Warned;
    bool Enabled;
    bool operator==(const TSeen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TSeen& s)
{
    return os << s.Lines << (s.Warned ? " warned" : "") << (s.Enabled ? " enabled" : " disabled");
}

// The user had 13 lines in a spin edit that an earlier pick had disabled.
constexpr int Before = 13;
constexpr TSeen Shows(int lines)
{
    return {lines, false, false};
}
constexpr TSeen Warns{Before, true, false};
constexpr TSeen WarnsEditable{Before, true, true};
constexpr TSeen Unchanged{Before, false, false};
constexpr TSeen Editable(int lines)
{
    return {lines, false, true};
}

TSeen SeenAfter(TCountCase countCase, TProviderFamily family, int position, int allowed)
{
    FakeControls controls;
    controls.Position = position;
    controls.Lines = Before;
    controls.Enabled = false;
    const bool result = ApplyConnectionCountAction(
        ConnectionCountAction(countCase, family, position), allowed, controls);
    EXPECT_EQ(result, controls.Warnings == 0);
    EXPECT_LE(controls.Warnings, 1);
    return {controls.Lines, controls.Warnings > 0, controls.Enabled};
}

using TSeenByPosition = std::array<TSeen, 8>;

TEST(ConnectionCountOutcomeTest, EveryListPositionOfEveryFamilyAndAccountState)
{
    const std::vector<TProviderFamily> anyFamily{pfOwn, pfResellerA, pfResellerB, pfResellerC,
                                                 pfOther};
    const TSeenByPosition nothing{Unchanged, Unchanged, Unchanged, Unchanged,
                                  Unchanged, Unchanged, Unchanged, Unchanged};
    // An account allowing 7 lines and one allowing 20; a status without an answer ("N/A",
    // "Tarif: N/A", no volume left) asks for no allowance, so both columns are the same there.
    const struct {
        TCountCase countCase;
        std::vector<TProviderFamily> families;
        TSeenByPosition allows7, allows20;
    } rows[] = {
        // Volume-account host: "1 Mbit Flat" to "6 MBit Flat" need 6 lines, then 10, 20 and 8.
        {ccV,
         anyFamily,
         {Shows(7), Shows(6), Shows(6), Shows(6), Warns, Warns, Warns, WarnsEditable},
         {Shows(20), Shows(6), Shows(6), Shows(6), Shows(10), Shows(20), Shows(8),
          Editable(Before)}},
        {ccVN,
         anyFamily,
         {Shows(1), Shows(6), Shows(6), Shows(6), Shows(10), Shows(20), Shows(8), Editable(1)},
         {Shows(1), Shows(6), Shows(6), Shows(6), Shows(10), Shows(20), Shows(8), Editable(1)}},
        // Tariff host with the provider's list: "1 Mbit Flat" is 4 lines here.
        {ccT,
         {pfOwn, pfResellerC},
         {Shows(7), Shows(4), Shows(6), Shows(6), Warns, Warns, Warns, WarnsEditable},
         {Shows(20), Shows(4), Shows(6), Shows(6), Shows(10), Shows(20), Shows(8),
          Editable(Before)}},
        {ccTN,
         {pfOwn, pfResellerC},
         {Shows(1), Shows(4), Shows(6), Shows(6), Shows(10), Shows(20), Shows(8), Unchanged},
         {Shows(1), Shows(4), Shows(6), Shows(6), Shows(10), Shows(20), Shows(8), Unchanged}},
        // The three-entry list of resellers A and B: "Blockaccount" is 8 lines.
        {ccT,
         {pfResellerA, pfResellerB},
         {Shows(7), Warns, WarnsEditable, Unchanged, Unchanged, Unchanged, Unchanged, Unchanged},
         {Shows(20), Shows(8), Editable(Before), Unchanged, Unchanged, Unchanged, Unchanged,
          Unchanged}},
        {ccTN,
         {pfResellerA, pfResellerB},
         {Shows(1), Shows(8), Unchanged, Unchanged, Unchanged, Unchanged, Unchanged, Unchanged},
         {Shows(1), Shows(8), Unchanged, Unchanged, Unchanged, Unchanged, Unchanged, Unchanged}},
        // Any other host on a tariff server: its one entry changes nothing.
        {ccT, {pfOther}, nothing, nothing},
        {ccTN, {pfOther}, nothing, nothing},
    };
    for (const auto& row : rows) {
        for (TProviderFamily family : row.families) {
            for (const auto& [allowed, seen] :
                 {std::pair{7, &row.allows7}, std::pair{20, &row.allows20}}) {
                for (int position = 0; position < 8; ++position)
                    EXPECT_EQ(SeenAfter(row.countCase, family, position, allowed),
                              (*seen)[size_t(position)])
                        << "case " << row.countCase << " family " << family << " position "
                        << position << " allowed " << allowed;
                EXPECT_EQ(SeenAfter(row.countCase, family, -1, allowed), Unchanged)
                    << "nothing selected";
                EXPECT_EQ(SeenAfter(row.countCase, family, 8, allowed), Unchanged)
                    << "past the list";
            }
        }
    }
}

TEST(ConnectionCountOutcomeTest, AllowanceBoundaries)
{
    // Exactly the needed count passes; a failed request (0 allowed) shows the lowest count.
    EXPECT_EQ(SeenAfter(ccV, pfOwn, 4, 10), Shows(10));
    EXPECT_EQ(SeenAfter(ccT, pfOwn, 4, 9), Warns);
    EXPECT_EQ(SeenAfter(ccT, pfResellerA, 2, Before), Editable(Before));
    EXPECT_EQ(SeenAfter(ccT, pfResellerA, 2, Before - 1), WarnsEditable);
    EXPECT_EQ(SeenAfter(ccT, pfOwn, 0, 0), Shows(1));
}

class ConnectionCountTest : public AccountFixture
{
protected:
    // Runs the rule with the status already known, answering the line request with `allowed`.
    bool Run(FakeControls& controls, const QByteArray& allowed)
    {
        Server.ClearRequests();
        Answer(allowed);
        return CheckConnectionCount(Account, controls);
    }
};

TEST_F(ConnectionCountTest, OwnTariffHostAllowingTenLines)
{
    Settings.HostName = OwnTariffHost;
    Account.StatusText = QStringLiteral("16 Mbit Flat");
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
    Account.StatusText = QStringLiteral("12,5 GB");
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
    Account.StatusText = QStringLiteral("Tarif: N/A");
    const struct {
        int position, lines;
    } cases[] = {{0, 1}, {6, 8}, {7, 13}};
    for (const auto& c : cases) {
        FakeControls controls;
        controls.Position = c.position;
        controls.Lines = 13;
        Server.ClearRequests();
        EXPECT_TRUE(CheckConnectionCount(Account, controls));
        EXPECT_EQ(controls.Lines, c.lines);
        EXPECT_TRUE(Server.Requests().isEmpty());
    }
}

TEST_F(ConnectionCountTest, FailedLineRequestMakesEveryFixWarn)
{
    Settings.HostName = OwnTariffHost;
    Account.StatusText = QStringLiteral("16 Mbit Flat");
    FakeControls controls;
    controls.Position = 1;
    Server.ClearRequests();
    Answer("", 500);
    EXPECT_FALSE(CheckConnectionCount(Account, controls));
    EXPECT_EQ(controls.Warnings, 1);
    controls.Position = 0;
    Answer("", 500);
    EXPECT_TRUE(CheckConnectionCount(Account, controls));
    EXPECT_EQ(controls.Lines, 1);
}

} // namespace
