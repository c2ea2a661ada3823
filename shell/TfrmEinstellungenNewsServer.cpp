// The settings dialog's news-server editor.
#include "shell/NewsServerList.h"
#include "shell/TfrmEinstellungen.h"

#include <QLineEdit>
#include <QListWidget>

// Rebuilds the list from the hook's names, so a list row is the entry index lsbNewsServerClick
// passes to Entry; without the hook the list stays empty.
void TfrmEinstellungen::RefillNewsServerList()
{
    lsbNewsServer->clear();
    if (Hooks.NewsServers != nullptr)
        lsbNewsServer->addItems(Hooks.NewsServers->ServerNames());
}

// keepName keeps the post name, so deleting a server leaves the name for the next entry.
void TfrmEinstellungen::ClearNewsServerFields(bool keepName)
{
    for (QLineEdit* edit : {txtNewsServer, txtNewsUsername, txtNewsUserPasswort, txtNewsUserEMail})
        edit->clear();
    if (!keepName)
        txtNewsUserPostName->clear();
}

void TfrmEinstellungen::lsbNewsServerClick()
{
    const int row = lsbNewsServer->currentRow();
    // currentRow is -1 while nothing is selected.
    if (row < 0 || Hooks.NewsServers == nullptr)
        return;
    ClearNewsServerFields(false);
    SelectedNewsServerRow = row;
    const TNewsServerEntry entry = Hooks.NewsServers->Entry(row);
    txtNewsServer->setText(entry.Server);
    txtNewsUsername->setText(entry.User);
    txtNewsUserPasswort->setText(entry.Password);
    txtNewsUserEMail->setText(entry.Email);
    txtNewsUserPostName->setText(entry.PostName);
}

void TfrmEinstellungen::cmdNewsServerNeuClick()
{
    ClearNewsServerFields(false);
}

void TfrmEinstellungen::cmdNewsServerSpeichernClick()
{
    // The checks run in this order and the first failure shows its message and stops; without the
    // hook nothing is stored and no message appears.
    if (txtNewsServer->text().isEmpty()) {
        Message(dmError, tr("Sie haben keinen News Server eingegeben !"));
        return;
    }
    if (txtNewsUserEMail->text().isEmpty()) {
        Message(dmError, tr("Sie haben keine E-Mail Adresse eingegeben !"));
        return;
    }
    // The list has no quoting: a separator in a cell would shift the row's columns.
    for (const QLineEdit* edit :
         {txtNewsServer, txtNewsUsername, txtNewsUserEMail, txtNewsUserPostName}) {
        if (edit->text().contains(QLatin1Char(';'))) {
            Message(dmError, tr("Die Angaben zum News Server dürfen kein Semikolon enthalten !"));
            return;
        }
    }
    if (Hooks.NewsServers == nullptr)
        return;
    // Store returns the row of the stored entry.
    SelectedNewsServerRow = Hooks.NewsServers->Store(
        {txtNewsServer->text(), txtNewsUsername->text(), txtNewsUserPasswort->text(),
         txtNewsUserEMail->text(), txtNewsUserPostName->text()});
    ClearNewsServerFields(false);
    RefillNewsServerList();
    txtNewsServer->setFocus();
    Message(dmInformation, tr("News Server wurde hinzugefügt."));
}

void TfrmEinstellungen::cmdNewsServerLoeschenClick()
{
    // No confirmation question, and the message also when nothing matched.
    if (Hooks.NewsServers != nullptr)
        Hooks.NewsServers->Remove(txtNewsServer->text());
    RefillNewsServerList();
    ClearNewsServerFields(true);
    Message(dmInformation, tr("News Server wurde gelöscht."));
}
