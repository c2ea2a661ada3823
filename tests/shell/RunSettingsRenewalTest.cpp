// A running download follows the account the user enters: the window's writers of the settings
// renew the run's copy through the settings store, with no call of their own.
#include "tests/shell/StartUpTestFixture.h"

#include "tests/shell/MainWindowControls.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

using RunSettingsRenewal = StartUpFixture;

TEST_F(RunSettingsRenewal, ALeftPasswordFieldReachesTheRunsCopy)
{
    Settings.Password = QStringLiteral("alt");
    SettingsChanged();
    ASSERT_EQ(Wiring->Runs.RunState().RenewedSettings().Password, QStringLiteral("alt"));

    QLineEdit* field = Ui(*Window).txtHauptLeisteUserdatenUserpasswort();
    field->setText(QStringLiteral("neu"));
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(field, &out);
    EXPECT_EQ(Settings.Password, QStringLiteral("neu"));
    EXPECT_EQ(Wiring->Runs.RunState().RenewedSettings().Password, QStringLiteral("neu"));
}
