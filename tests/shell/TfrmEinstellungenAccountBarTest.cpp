// The top bar's account fields: what leaving a field, Enter and picking a host do.
#include "tests/shell/TfrmEinstellungenTestFixture.h"

#include "features/ui/MessageBoxes.h"
#include "shell/AccountBar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>

#include <functional>

namespace {

class CountingView : public IProviderProfileView
{
public:
    void SetProfileGroupVisible(TProfileGroup group, bool visible) override
    {
        Visible[group] = visible;
    }
    void HideSupportTab() override { ++TabHidden; }
    QMap<TProfileGroup, bool> Visible;
    int TabHidden = 0;
};

class AccountBarTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        Host.setEditable(true);
        Bar = std::make_unique<TAccountBar>(&User, &Password, &Host, View, Account, &CountingSave);
        Bar->Attach();
        Bar->FillFromSettings();
    }

    void LeaveField(QWidget& field)
    {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(&field, &out);
    }

    void Press(QWidget* widget, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    }

    QLineEdit User;
    QLineEdit Password;
    QComboBox Host;
    CountingView View;
    std::unique_ptr<TAccountBar> Bar;
};

TEST_F(AccountBarTest, UserNameChangeRefreshesTheAccountAndSaves)
{
    Settings.HostName = OwnTariffHost;
    Settings.TarifLeitungen = 2;
    User.setText(QStringLiteral("KUNDE")); // only the letter case differs: no account request
    LeaveField(User);
    EXPECT_EQ(Settings.Username, QStringLiteral("KUNDE"));
    EXPECT_TRUE(Server.Requests().isEmpty());
    EXPECT_EQ(SaveCount, 1);

    Answer("16 Mbit Flat");
    Answer("10");
    User.setText(QStringLiteral(" neu "));
    LeaveField(User);
    EXPECT_EQ(Settings.Username, QStringLiteral(" neu "));
    EXPECT_EQ(Account.StatusText, QStringLiteral("16 Mbit Flat"));
    EXPECT_EQ(Settings.TarifLeitungen, 10); // follows the provider whatever the tariff choice
    EXPECT_EQ(Queries(),
              (QList<QByteArray>{"/tarif/qolvextarif.php?funktion=Tarif&username=neu",
                                 "/tarif/qolvextarif.php?funktion=Leitungen&username=neu"}));
    EXPECT_EQ(SaveCount, 2);
}

TEST_F(AccountBarTest, PasswordIsTakenWhenTheFieldIsLeft)
{
    Password.setText(QStringLiteral("anders"));
    LeaveField(Password);
    EXPECT_EQ(Settings.Password, QStringLiteral("anders"));
    EXPECT_EQ(SaveCount, 1);
    EXPECT_TRUE(Server.Requests().isEmpty());
}

// Enter takes the host, and so does leaving the field (Tab, a click elsewhere): the box never
// shows a host other than the one the next download connects to. Opening the box's list is no
// leaving, and leaving an unchanged field asks nothing.
TEST_F(AccountBarTest, HostIsTakenWithEnterAndWhenTheFieldIsLeft)
{
    const struct {
        const char* Name;
        QString Typed;
        std::function<void()> Take;
        int Entries; // the provider's six hosts, or the other host alone
    } ways[] = {
        {"Enter", QStringLiteral("news2.EXAMPLE.invalid"),
         [this] { Press(Host.lineEdit(), Qt::Key_Return); }, 6},
        {"Tab", QStringLiteral("eigener.example.invalid"),
         [this] {
             Press(Host.lineEdit(), Qt::Key_Tab);
             QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
             QCoreApplication::sendEvent(&Host, &out);
         },
         1},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        Settings.HostName = QStringLiteral("other.example.invalid");
        Bar->FillFromSettings();
        SaveCount = 0;
        Server.ClearRequests();
        Host.setEditText(way.Typed);
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(&Host, &popup);
        EXPECT_EQ(Settings.HostName, QStringLiteral("other.example.invalid"));
        EXPECT_EQ(SaveCount, 0);

        Answer("Tarif: N/A"); // the tariff of the new host; no line request follows it
        way.Take();
        EXPECT_EQ(Settings.HostName, way.Typed);
        EXPECT_EQ(Account.StatusText, QStringLiteral("Tarif: N/A"));
        EXPECT_EQ(Server.Requests().size(), 1);
        EXPECT_EQ(Host.count(), way.Entries);
        EXPECT_EQ(Host.currentText(), way.Typed);
        EXPECT_EQ(SaveCount, 1);

        // Left again unchanged: the account is not asked again.
        LeaveField(Host);
        EXPECT_EQ(Server.Requests().size(), 1);
    }
    EXPECT_EQ(View.Visible.value(pgSupportButton), false) << "the other host's profile";
}

// A port after a colon is refused with its reason; the box shows the host in use again. A bare
// IPv6 address is a host.
TEST_F(AccountBarTest, HostWithAPortIsRefusedWithItsReason)
{
    QStringList warnings;
    auto saved = WarningBoxHandler();
    WarningBoxHandler() = [&](QWidget*, const QString& text) { warnings << text; };
    const struct {
        QString Typed;
        bool Refused;
    } cases[] = {
        {QStringLiteral("news.example.invalid:563"), true},
        {QStringLiteral("[2001:db8::1]:119"), true},
        {QStringLiteral("news.example.invalid:"), true},
        {QStringLiteral("2001:db8::1"), false},
        {QStringLiteral("news3.example.invalid"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Settings.HostName = QStringLiteral("other.example.invalid");
        Bar->FillFromSettings();
        warnings.clear();
        SaveCount = 0;
        Answer("Tarif: N/A");
        Host.setEditText(c.Typed);
        Press(Host.lineEdit(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(Settings.HostName, c.Refused ? QStringLiteral("other.example.invalid") : c.Typed);
        EXPECT_EQ(Host.currentText(), Settings.HostName);
        EXPECT_EQ(SaveCount, c.Refused ? 0 : 1);
        if (c.Refused) {
            ASSERT_EQ(warnings.size(), 1);
            EXPECT_TRUE(warnings.first().startsWith(QStringLiteral("Der Host „") +
                                                    c.Typed.trimmed() +
                                                    QStringLiteral("“ enthält einen Doppelpunkt")))
                << warnings.first().toStdString();
        } else {
            EXPECT_TRUE(warnings.isEmpty());
        }
    }
    WarningBoxHandler() = saved;
}

TEST_F(AccountBarTest, PickedHostRefillsTheBoxByFamily)
{
    Settings.HostName = OwnTariffHost;
    Bar->FillFromSettings();
    ASSERT_EQ(Host.count(), 6);
    EXPECT_EQ(Host.currentText(), OwnTariffHost);

    Host.setEditText(QStringLiteral("eigener.example.invalid"));
    Bar->txtHauptLeisteUserdatenHostSelect();
    EXPECT_EQ(Host.count(), 1);
    EXPECT_EQ(Host.itemText(0), QStringLiteral("eigener.example.invalid"));
    EXPECT_EQ(Host.currentIndex(), 0);

    Host.setEditText(ResellerCHost);
    Bar->txtHauptLeisteUserdatenHostSelect();
    EXPECT_EQ(Host.count(), 1);
    EXPECT_EQ(View.Visible.value(pgMainFeatures), false);
    EXPECT_EQ(View.TabHidden, 1);
}

} // namespace
