#pragma once
// The rule between the tariff list and the line count of the settings dialog: for the chosen list
// position it sets the count the tariff gives, or checks the user's own count against what the
// account allows. It works on the list position alone, never on the entry's text.
#include "features/ProviderProfile.h"

struct TAccountState;

// V: volume-account host with a known status; VN: volume-account host, status "N/A";
// T: tariff host with a known tariff; TN: tariff "Tarif: N/A" or "Restvolumen : 0,00 MB".
enum TCountCase { ccV, ccVN, ccT, ccTN };

enum TCountActionKind {
    caKeep,       // nothing changes
    caSetAllowed, // the count := what the account allows, disabled
    caSet,        // the count := Lines, disabled
    caFix,      // warn when the account allows fewer than Lines, else the count := Lines; disabled
    caOwn,      // warn when the account allows fewer than the user's count; enabled
    caResetOne, // the count := 1, enabled
};

struct TCountAction {
    TCountActionKind Kind = caKeep;
    int Lines = 0;
    bool operator==(const TCountAction&) const = default;
};

// The action for a list position (-1: none selected).
TCountAction ConnectionCountAction(TCountCase countCase, TProviderFamily family, int position);

// The dialog's tariff list and line count as the rule sees them.
class IConnectionCountControls
{
public:
    virtual ~IConnectionCountControls() = default;
    virtual int SelectedTariffPosition() const = 0; // -1 when none is selected
    virtual int LinesValue() const = 0;
    virtual void SetLinesValue(int lines) = 0; // held to 1..20
    virtual void SetLinesEnabled(bool enabled) = 0;
    virtual void ShowTooManyLinesWarning() = 0;
};

// Carries out one action; false when the warning was shown.
bool ApplyConnectionCountAction(const TCountAction& action, int allowed,
                                IConnectionCountControls& controls);

// Chooses the case from the account's last status (asking the provider in cases V and T) and
// applies the action of the selected position; false when the warning was shown.
bool CheckConnectionCount(TAccountState& account, IConnectionCountControls& controls);
