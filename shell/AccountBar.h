#pragma once
// The account fields of the main window's top bar (user, password, host): they edit the same
// account settings as the settings dialog, without it. The main window owns the widgets and
// hands them over; Attach() wires leaving a field, Enter in the host box and picking a host.
#include "features/AccountInfo.h"
#include "features/ProviderVisibility.h"

#include <QObject>

class QComboBox;
class QLineEdit;

// Refills a host box by the family of Settings.HostName: a reseller's host alone, the
// provider's six hosts in table order, and for any other host nothing (or, with
// typedOtherHost, the host itself); then selects the first entry equal to the host.
void RefillHostBox(QComboBox* box, bool typedOtherHost);

class TAccountBar : public QObject
{
public:
    // A changed account is asked into account.
    TAccountBar(QLineEdit* user, QLineEdit* password, QComboBox* host, IProviderProfileView& view,
                TAccountState& account, TSaveFunction save = &SaveSettings);

    // Connects the handlers to the widgets' events; Detach undoes it (the handlers end with
    // the wiring that attached them, before the window goes).
    void Attach();
    void Detach();
    // The host as the box shows it.
    QString HostText() const;
    // The fields := Username, Password and the refilled host box (after the settings dialog).
    void FillFromSettings();
    // The three fields on or off; a run keeps them off.
    void SetFieldsEnabled(bool enabled);

    void txtHauptLeisteUserdatenUsernameExit();
    void txtHauptLeisteUserdatenUserpasswortExit();
    // Only Enter counts, and it is swallowed; returns whether the key was taken.
    bool txtHauptLeisteUserdatenHostKeyPress(int key);
    void txtHauptLeisteUserdatenHostSelect();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* User;
    QLineEdit* Password;
    QComboBox* Host;
    IProviderProfileView& View;
    TAccountState& Account;
    TSaveFunction Save;
};
