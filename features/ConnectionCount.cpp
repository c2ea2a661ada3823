/*
 * Decides what the settings dialog's line count does when a tariff position is chosen. A column of
 * eight actions is picked by volume or tariff host, known or unknown status and provider family,
 * and the action at the selected position is applied to the controls. CheckConnectionCount derives
 * the case from TAccountState's last status, asks the provider for the allowed count only when
 * that status is known, and passes it to ApplyConnectionCountAction.
 */
#include "features/ConnectionCount.h"

#include "core/Settings.h"
#include "features/AccountInfo.h"

#include <array>

namespace {
constexpr TCountAction Keep{caKeep, 0};
constexpr TCountAction SetAllowed{caSetAllowed, 0};
constexpr TCountAction Own{caOwn, 0};
constexpr TCountAction Set(int k)
{
    return {caSet, k};
}
constexpr TCountAction Fix(int k)
{
    return {caFix, k};
}

// Columns of the rule: volume host (any family), tariff host of the provider or reseller C,
// tariff host of reseller A or B; each with a known and an unknown status.
const std::array<TCountAction, 8> VolumeKnown{SetAllowed, Fix(6),  Fix(6), Fix(6),
                                              Fix(10),    Fix(20), Fix(8), Own};
// The unknown columns hold only Set, Keep and ResetOne, none of which reads the allowed count, so
// the 0 that CheckConnectionCount passes in those cases is never used.
const std::array<TCountAction, 8> VolumeUnknown{Set(1),  Set(6),  Set(6), Set(6),
                                                Set(10), Set(20), Set(8), {caResetOne, 1}};
const std::array<TCountAction, 8> OwnKnown{SetAllowed, Fix(4),  Fix(6), Fix(6),
                                           Fix(10),    Fix(20), Fix(8), Own};
const std::array<TCountAction, 8> OwnUnknown{Set(1),  Set(4),  Set(6), Set(6),
                                             Set(10), Set(20), Set(8), Keep};
const std::array<TCountAction, 8> ResellerKnown{SetAllowed, Fix(8), Own,  Keep,
                                                Keep,       Keep,   Keep, Keep};
const std::array<TCountAction, 8> ResellerUnknown{Set(1), Set(8), Keep, Keep,
                                                  Keep,   Keep,   Keep, Keep};

// Volume cases ignore the family. Tariff cases choose by family, and pfOther has no column, which
// the caller turns into Keep.
const std::array<TCountAction, 8>* ColumnFor(TCountCase countCase, TProviderFamily family)
{
    switch (countCase) {
    case ccV:
        return &VolumeKnown;
    case ccVN:
        return &VolumeUnknown;
    case ccT:
    case ccTN:
        break;
    }
    const bool known = countCase == ccT;
    switch (family) {
    case pfOwn:
    case pfResellerC:
        return known ? &OwnKnown : &OwnUnknown;
    case pfResellerA:
    case pfResellerB:
        return known ? &ResellerKnown : &ResellerUnknown;
    case pfOther:
        break;
    }
    return nullptr;
}
} // namespace

TCountAction ConnectionCountAction(TCountCase countCase, TProviderFamily family, int position)
{
    const auto* column = ColumnFor(countCase, family);
    // No column, no selection (-1) or a position past the eighth all leave the count untouched.
    if (column == nullptr || position < 0 || position >= int(column->size()))
        return Keep;
    return (*column)[size_t(position)];
}

bool ApplyConnectionCountAction(const TCountAction& action, int allowed,
                                IConnectionCountControls& controls)
{
    switch (action.Kind) {
    case caKeep:
        return true;
    case caSetAllowed:
        controls.SetLinesValue(allowed);
        controls.SetLinesEnabled(false);
        return true;
    case caSet:
        controls.SetLinesValue(action.Lines);
        controls.SetLinesEnabled(false);
        return true;
    case caFix: {
        // With allowed 6, Fix(10) warns and returns false, leaving the value as it was but still
        // disabled; with allowed 10 it sets 10.
        const bool tooMany = allowed < action.Lines;
        if (tooMany)
            controls.ShowTooManyLinesWarning();
        else
            controls.SetLinesValue(action.Lines);
        controls.SetLinesEnabled(false);
        return !tooMany;
    }
    case caOwn: {
        // This checks the user's own value rather than a table number. A failed count query gives
        // allowed 0, so any value warns here and in caFix.
        const bool tooMany = allowed < controls.LinesValue();
        if (tooMany)
            controls.ShowTooManyLinesWarning();
        controls.SetLinesEnabled(true);
        return !tooMany;
    }
    case caResetOne:
        controls.SetLinesValue(1);
        controls.SetLinesEnabled(true);
        return true;
    }
    // A kind outside the enum changes nothing.
    return true;
}

bool CheckConnectionCount(TAccountState& account, IConnectionCountControls& controls)
{
    TCountCase countCase;
    int allowed = 0;
    if (IsVolumeAccountHost()) {
        // Only this exact text makes the volume case unknown.
        countCase = account.StatusText == VolumeNotAvailableResult ? ccVN : ccV;
        if (countCase == ccV)
            allowed = LinesForTariff(account);
    } else {
        countCase = account.StatusText == TariffNotAvailableText ||
                            account.StatusText == NoRemainingVolumeText
                        ? ccTN
                        : ccT;
        if (countCase == ccT)
            allowed = QueryTariffLines();
    }
    const TCountAction action = ConnectionCountAction(
        countCase, ProviderFamilyOf(Settings.HostName), controls.SelectedTariffPosition());
    return ApplyConnectionCountAction(action, allowed, controls);
}
