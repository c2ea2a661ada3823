#include "shell/AccountBar.h"

#include "core/TextUtil.h"
#include "features/ui/MessageBoxes.h"
#include "shell/SettingsChecks.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// A user name or host that changed (beyond the letter case) is a different account: its status
// and line limit are asked before the value is kept.
void TakeAccountValue(QString& setting, const QString& field, TAccountState& account,
                      TSaveFunction save)
{
    if (!SameTextAscii(field, setting)) {
        setting = field;
        RefreshAccountInfo(account, save);
        RefreshLineLimit(account);
    }
    setting = field;
}
} // namespace

void RefillHostBox(QComboBox* box, bool typedOtherHost)
{
    const QString host = Settings.HostName;
    const TProviderFamily family = ProviderFamilyOf(host);
    box->clear();
    if (family != pfOther)
        box->addItems(ProviderHostsOf(family));
    else if (typedOtherHost)
        box->addItem(host);
    const int index = box->findText(host, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index);
    if (index < 0 && box->isEditable())
        box->setEditText(host);
}

TAccountBar::TAccountBar(QLineEdit* user, QLineEdit* password, QComboBox* host,
                         IProviderProfileView& view, TAccountState& account, TSaveFunction save)
    : User(user), Password(password), Host(host), View(view), Account(account), Save(save)
{
}

void TAccountBar::Attach()
{
    User->installEventFilter(this);
    Password->installEventFilter(this);
    Host->installEventFilter(this);
    if (Host->lineEdit() != nullptr)
        Host->lineEdit()->installEventFilter(this);
    Host->setInsertPolicy(QComboBox::NoInsert);
    connect(Host, &QComboBox::activated, this, [this] { txtHauptLeisteUserdatenHostSelect(); });
}

void TAccountBar::Detach()
{
    User->removeEventFilter(this);
    Password->removeEventFilter(this);
    Host->removeEventFilter(this);
    if (Host->lineEdit() != nullptr)
        Host->lineEdit()->removeEventFilter(this);
    disconnect(Host, nullptr, this, nullptr);
}

QString TAccountBar::HostText() const
{
    return Host->currentText();
}

void TAccountBar::FillFromSettings()
{
    User->setText(Settings.Username);
    Password->setText(Settings.Password);
    RefillHostBox(Host, false);
}

void TAccountBar::SetFieldsEnabled(bool enabled)
{
    User->setEnabled(enabled);
    Password->setEnabled(enabled);
    Host->setEnabled(enabled);
}

bool TAccountBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == User) {
            txtHauptLeisteUserdatenUsernameExit();
        } else if (watched == Password) {
            txtHauptLeisteUserdatenUserpasswortExit();
        } else if (watched == Host &&
                   static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
                   Host->currentText() != Settings.HostName) {
            // A host left with Tab or a click elsewhere is the one the next download uses, as
            // the other two fields are taken when left: the box never shows a host that is not
            // used. Opening the list is no leaving. The box passes its focus change on to its
            // line edit as well; the box's own is the one that counts.
            txtHauptLeisteUserdatenHostSelect();
        }
    } else if (event->type() == QEvent::KeyPress &&
               (watched == Host || watched == Host->lineEdit())) {
        if (txtHauptLeisteUserdatenHostKeyPress(static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void TAccountBar::txtHauptLeisteUserdatenUsernameExit()
{
    // A running download takes the account over once this is done.
    const TSettingsEdit edit;
    TakeAccountValue(Settings.Username, User->text(), Account, Save);
    if (Save != nullptr)
        Save();
}

void TAccountBar::txtHauptLeisteUserdatenUserpasswortExit()
{
    const TSettingsEdit edit;
    Settings.Password = Password->text();
    if (Save != nullptr)
        Save();
}

bool TAccountBar::txtHauptLeisteUserdatenHostKeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    txtHauptLeisteUserdatenHostSelect();
    return true;
}

void TAccountBar::txtHauptLeisteUserdatenHostSelect()
{
    const QString problem = HostNameProblem(Host->currentText());
    if (!problem.isEmpty()) {
        // The box shows the host that stays in use again; the reason follows once the event
        // that took the value (a focus change, a key) is over.
        RefillHostBox(Host, true);
        QMetaObject::invokeMethod(
            this, [this, problem] { ShowWarningMessageBox(Host->window(), problem); },
            Qt::QueuedConnection);
        return;
    }
    const TSettingsEdit edit;
    TakeAccountValue(Settings.HostName, Host->currentText(), Account, Save);
    RefillHostBox(Host, true);
    ApplyProviderProfile(View);
    if (Save != nullptr)
        Save();
}
