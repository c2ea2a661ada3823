/*
 * The settings dialog's par/rar and newsreader page. Load fills the par/rar switch and folders
 * from Settings and from the par/rar tool's settings file when it exists, then the server list
 * from hooks.NewsServers. The par switch acts at once: it checks that the tool is present, offers
 * the Update button when it is not, and writes Settings.ParNRar right away. On OK, Validate writes
 * the tool's settings file, Store takes the flag again, and Stored deletes the slave file when the
 * switch is off. The server editor changes the list as its buttons are pressed, not at OK.
 */
#include "shell/TSettingsParNewsreaderPage.h"

#include "shell/NewsServerList.h"
#include "shell/SettingsPageParts.h"
#include "shell/TFolderEdit.h"

#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/UpdateVersions.h"
#include "engine/ParRarSettingsFile.h"
#include "platform/ProcessTable.h"
#include "platform/ProgramStarter.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

using namespace settingspage;

namespace {
const QString ToolsFolderName = QStringLiteral("Tools");
const QString ParToolSlaveFile = QStringLiteral("Tools/rarslave.ini");
const QString UpdaterProgram = LocalUpdaterName;
const QString UpdaterParModeArgument = QStringLiteral("ParundRar");

// True only when the Tools folder under the program folder and the tool at ParRarToolPath both
// exist.
bool CheckToolFolders()
{
    return QFileInfo(ProgramFolder() + ToolsFolderName).isDir() &&
           QFileInfo::exists(ParRarToolPath());
}

// Only the exact texts "true" and "false" change the box; any other text, "True" or an empty one
// for example, leaves its state as it is.
void TickFromText(QCheckBox* box, const QString& value)
{
    if (value == QLatin1String("true"))
        box->setChecked(true);
    else if (value == QLatin1String("false"))
        box->setChecked(false);
}
} // namespace

TSettingsParNewsreaderPage::TSettingsParNewsreaderPage(const TSettingsDialogHooks& hooks,
                                                       TMessage message)
    : TSettingsPage(hooks, std::move(message)), Servers(hooks.NewsServers)
{
    setObjectName(QStringLiteral("tbsParNewsreader"));
    auto* column = new QVBoxLayout(this);
    Compact(column);
    column->addWidget(BuildParBox());
    // Stretch 1 gives the news box the extra height.
    column->addWidget(BuildNewsBox(), 1);
    ConnectControls();
}

void TSettingsParNewsreaderPage::ConnectControls()
{
    // toggled also fires on a setChecked from code, which is why Load and the click handler block
    // signals around their own setChecked.
    connect(txtParAktivieren, &QCheckBox::toggled, this, [this] { txtParAktivierenClick(); });
    connect(cmdParUpdate, &QPushButton::clicked, this, [this] { cmdParUpdateClick(); });
    connect(cmdNewsServerNeu, &QToolButton::clicked, this, [this] { cmdNewsServerNeuClick(); });
    connect(cmdNewsServerSpeichern, &QToolButton::clicked, this,
            [this] { cmdNewsServerSpeichernClick(); });
    connect(cmdNewsServerLoeschen, &QToolButton::clicked, this,
            [this] { cmdNewsServerLoeschenClick(); });
    connect(lsbNewsServer, &QListWidget::itemClicked, this, [this] { lsbNewsServerClick(); });
}

QGroupBox* TSettingsParNewsreaderPage::BuildParBox()
{
    auto* parBox = new QGroupBox(tr("Par und Rar Einstellungen"));
    auto* par = new QGridLayout(parBox);
    Compact(par);
    txtParAktivieren = Check("txtParAktivieren", tr("Par und Rar aktivieren"));
    cmdParUpdate = Named(new QPushButton(tr("Update")), "cmdParUpdate");
    // Hidden until the switch finds the tools missing.
    cmdParUpdate->setVisible(false);
    ParDownloadFolder = new TFolderEdit(QStringLiteral("txtParDownloadVerzeichnis"));
    ParUnpackFolder = new TFolderEdit(QStringLiteral("txtParEntpackVerzeichnis"));
    par->addWidget(txtParAktivieren, 0, 0);
    par->addWidget(cmdParUpdate, 0, 1, Qt::AlignRight);
    par->addWidget(new QLabel(tr("Überprüfungsverzeichnis :")), 1, 0);
    par->addWidget(ParDownloadFolder, 1, 1);
    par->addWidget(new QLabel(tr("Entpackungsverzeichnis :")), 2, 0);
    par->addWidget(ParUnpackFolder, 2, 1);
    txtParLoeschenRAR =
        Check("txtParLoeschenRAR",
              tr("Löschen der Par/Rar Files nach erfolgtem Reparieren und Entpacken"));
    txtLoeschenPapierkorb =
        Check("txtLoeschenPapierkorb", tr("Die gelöschten Dateien in den Papierkorb legen"));
    txtParRestlicheDatenKopieren =
        Check("txtParRestlicheDatenKopieren",
              tr("Alle noch zusätzliche Daten in das Entpackungsverzeichnis kopieren"));
    par->addWidget(txtParLoeschenRAR, 3, 0, 1, 2);
    par->addWidget(txtLoeschenPapierkorb, 4, 0, 1, 2);
    par->addWidget(txtParRestlicheDatenKopieren, 5, 0, 1, 2);
    par->setColumnStretch(1, 1);
    return parBox;
}

QGroupBox* TSettingsParNewsreaderPage::BuildNewsBox()
{
    auto* newsBox = new QGroupBox(tr("Newsreader Einstellungen :"));
    auto* news = new QGridLayout(newsBox);
    Compact(news);
    lsbNewsServer = Named(new QListWidget, "lsbNewsServer");
    auto* tools = new QToolBar;
    cmdNewsServerNeu = Named(new QToolButton, "cmdNewsServerNeu");
    cmdNewsServerNeu->setText(tr("Neu"));
    cmdNewsServerSpeichern = Named(new QToolButton, "cmdNewsServerSpeichern");
    cmdNewsServerSpeichern->setText(tr("Speichern"));
    cmdNewsServerLoeschen = Named(new QToolButton, "cmdNewsServerLoeschen");
    cmdNewsServerLoeschen->setText(tr("Löschen"));
    tools->addWidget(cmdNewsServerNeu);
    tools->addWidget(cmdNewsServerSpeichern);
    tools->addWidget(cmdNewsServerLoeschen);
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel(tr("Verfügbare Server")));
    list->addWidget(lsbNewsServer);
    txtNewsServer = Edit("txtNewsServer");
    txtNewsUsername = Edit("txtNewsUsername");
    txtNewsUserPasswort = Edit("txtNewsUserPasswort", true);
    txtNewsUserEMail = Edit("txtNewsUserEMail");
    txtNewsUserPostName = Edit("txtNewsUserPostName");
    auto* fields = new QGridLayout;
    fields->addWidget(tools, 0, 0, 1, 2);
    const std::pair<QString, QLineEdit*> rows[] = {
        {tr("Server :"), txtNewsServer},         {tr("Username :"), txtNewsUsername},
        {tr("Passwort :"), txtNewsUserPasswort}, {tr("E-Mail :"), txtNewsUserEMail},
        {tr("Name :"), txtNewsUserPostName},
    };
    // Row 0 holds the toolbar, so the fields start at row 1; after the loop r is 6, one past the
    // last field, and that empty row takes the stretch that pushes the fields up.
    int r = 1;
    for (const auto& [text, edit] : rows) {
        fields->addWidget(new QLabel(text), r, 0);
        fields->addWidget(edit, r++, 1);
    }
    fields->setRowStretch(r, 1);
    news->addLayout(list, 0, 0);
    news->addLayout(fields, 0, 1);
    // The list and the fields share the width 2:3.
    news->setColumnStretch(0, 2);
    news->setColumnStretch(1, 3);
    return newsBox;
}

void TSettingsParNewsreaderPage::Load()
{
    // Setting the switch acts exactly as a click on it.
    {
        // Blocked so the handler runs only once, through the call below.
        const QSignalBlocker blockPar(txtParAktivieren);
        txtParAktivieren->setChecked(!Settings.ParNRarOff());
    }
    // Called on its own because toggled does not fire when the value is unchanged, and the fields'
    // enabled states must still be set. With the switch on and the tools missing, the error
    // already shows as the dialog opens.
    txtParAktivierenClick();

    ParDownloadFolder->SetText(Settings.Download);
    ParDownloadFolder->Start = Settings.Download;
    // The tool file's folders and boxes override Settings.Download when the file exists.
    if (QFileInfo::exists(ParNRarSettingsPath()))
        ReadParNRarSettings();

    RefillNewsServerList();
}

// ---- the par/rar switch, which acts at once ---------------------------------------------------

void TSettingsParNewsreaderPage::txtParAktivierenClick()
{
    const bool ticked = txtParAktivieren->isChecked();
    // Ticking with the tools missing shows the error, unticks with signals blocked, and then
    // re-enters to disable the fields and write "0". That pass hides cmdParUpdate, so the button
    // is shown only after it.
    if (ticked && !CheckToolFolders()) {
        Message(dmError, tr("Die benötigten Par und Rar Komponenten sind nicht vorhanden. Diese "
                            "bitte über das Update nachladen"));
        {
            const QSignalBlocker blocker(txtParAktivieren);
            txtParAktivieren->setChecked(false);
        }
        txtParAktivierenClick();
        cmdParUpdate->setVisible(true);
        return;
    }
    cmdParUpdate->setVisible(false);
    ParDownloadFolder->setEnabled(ticked);
    ParUnpackFolder->setEnabled(ticked);
    for (QCheckBox* box : {txtParLoeschenRAR, txtLoeschenPapierkorb, txtParRestlicheDatenKopieren})
        box->setEnabled(ticked);
    // Taken at once, not only at OK.
    const TSettingsEdit edit;
    // Written now as "1" or "0"; Store writes the same flag again at OK.
    Settings.ParNRar = Flag(ticked, "1", "0");
}

void TSettingsParNewsreaderPage::cmdParUpdateClick()
{
    // The updater in the program folder starts with the ParundRar argument, through the hook when
    // one is set, else through ProgramStarter.
    const QString updater = ProgramFolder() + UpdaterProgram;
    // A failed start is let pass: the user can run the update from the main window.
    if (Hooks.StartProgram)
        Hooks.StartProgram(updater, {UpdaterParModeArgument});
    else
        ProgramStarter().Start(updater, {UpdaterParModeArgument});
    // Hidden after the attempt, whatever its outcome.
    cmdParUpdate->setVisible(false);
}

// ---- OK --------------------------------------------------------------------------------------

bool TSettingsParNewsreaderPage::Validate()
{
    // With the switch off there is nothing to check and no tool file is written.
    if (!txtParAktivieren->isChecked())
        return true;
    // Only the monitored folder is checked here; the unpack folder goes to the file as typed.
    if (FolderEditEmptyOrMissing(ParDownloadFolder->Text())) {
        Message(dmError,
                tr("Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben."));
        return false;
    }
    // The write happens already at validation, before Store; a failed write has shown its message
    // and stops OK.
    return WriteParNRarSettings();
}

void TSettingsParNewsreaderPage::Store()
{
    Settings.ParNRar = Flag(txtParAktivieren->isChecked(), "1", "0");
}

void TSettingsParNewsreaderPage::Stored()
{
    // With the switch off, the slave file in Tools is deleted once the settings are stored; a
    // missing file just makes remove return false.
    if (!txtParAktivieren->isChecked())
        QFile::remove(ProgramFolder() + ParToolSlaveFile);
}

// ---- the par/rar tool's settings file ---------------------------------------------------------

void TSettingsParNewsreaderPage::ReadParNRarSettings()
{
    try {
        // Read in this order; an exception stops the rest, so fields read before it keep the
        // file's values and the later ones keep their own.
        ParUnpackFolder->SetText(ReadParNRarSetting(QStringLiteral("<ExtractDir>"), 0));
        ParUnpackFolder->Start = ParUnpackFolder->Text();
        ParDownloadFolder->SetText(ReadParNRarSetting(QStringLiteral("<MonitorDir>"), 0));
        ParDownloadFolder->Start = ParDownloadFolder->Text();
        TickFromText(txtParLoeschenRAR, ReadParNRarSetting(QStringLiteral("<DeleteWhenDone>"), 0));
        TickFromText(txtParRestlicheDatenKopieren,
                     ReadParNRarSetting(QStringLiteral("<MoveNonRar>"), 0));
        TickFromText(txtLoeschenPapierkorb,
                     ReadParNRarSetting(QStringLiteral("<UseRecycleBin>"), 0));
    } catch (const std::runtime_error&) {
        // A file that vanished or cannot be read leaves the dialog's own values.
    }
}

bool TSettingsParNewsreaderPage::WriteParNRarSettings()
{
    TParNRarFileValues values;
    values.ExtractDir = ParUnpackFolder->Text();
    values.DeleteWhenDone = txtParLoeschenRAR->isChecked();
    values.MoveNonRar = txtParRestlicheDatenKopieren->isChecked();
    values.UseRecycleBin = txtLoeschenPapierkorb->isChecked();
    values.MonitorDir = ParDownloadFolder->Text();
    // The monitored folder always gets a trailing slash, e.g. "/data/in" becomes "/data/in/";
    // ExtractDir gets none.
    if (!values.MonitorDir.endsWith(QLatin1Char('/')))
        values.MonitorDir += QLatin1Char('/');
    try {
        ::WriteParNRarSettings(values);
        return true;
    } catch (const std::runtime_error& e) {
        // The exception's what() becomes the error message, and OK is stopped.
        Message(dmError, QString::fromStdString(e.what()));
        return false;
    }
}

// ---- the news-server editor -------------------------------------------------------------------

void TSettingsParNewsreaderPage::RefillNewsServerList()
{
    // Rebuilt from ServerNames on each call; with no list it stays empty.
    lsbNewsServer->clear();
    if (Servers != nullptr)
        lsbNewsServer->addItems(Servers->ServerNames());
}

void TSettingsParNewsreaderPage::ClearNewsServerFields(bool keepName)
{
    // The password is cleared as well; keepName spares only the post name.
    for (QLineEdit* edit : {txtNewsServer, txtNewsUsername, txtNewsUserPasswort, txtNewsUserEMail})
        edit->clear();
    if (!keepName)
        txtNewsUserPostName->clear();
}

void TSettingsParNewsreaderPage::lsbNewsServerClick()
{
    // currentRow is -1 when no row is current.
    const int row = lsbNewsServer->currentRow();
    if (row < 0 || Servers == nullptr)
        return;
    // The fields are cleared, then the row is made the list's selection and its entry fills them.
    ClearNewsServerFields(false);
    Servers->SetSelectedRow(row);
    const TNewsServerEntry entry = Servers->Entry(row);
    txtNewsServer->setText(entry.Server);
    txtNewsUsername->setText(entry.User);
    txtNewsUserPasswort->setText(entry.Password);
    txtNewsUserEMail->setText(entry.Email);
    txtNewsUserPostName->setText(entry.PostName);
}

void TSettingsParNewsreaderPage::cmdNewsServerNeuClick()
{
    ClearNewsServerFields(false);
}

void TSettingsParNewsreaderPage::cmdNewsServerSpeichernClick()
{
    // The server and the e-mail address are required; the user name and password may be empty.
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
    // With no list every check has passed, yet nothing is stored and no message follows.
    if (Servers == nullptr)
        return;
    // Store's result is taken as the row to select. Then the fields are cleared, the list is
    // refilled and the focus returns to the server box for the next entry.
    Servers->SetSelectedRow(
        Servers->Store({txtNewsServer->text(), txtNewsUsername->text(), txtNewsUserPasswort->text(),
                        txtNewsUserEMail->text(), txtNewsUserPostName->text()}));
    ClearNewsServerFields(false);
    RefillNewsServerList();
    txtNewsServer->setFocus();
    Message(dmInformation, tr("News Server wurde hinzugefügt."));
}

void TSettingsParNewsreaderPage::cmdNewsServerLoeschenClick()
{
    // No confirmation question, and the message also when nothing matched.
    if (Servers != nullptr)
        Servers->Remove(txtNewsServer->text());
    RefillNewsServerList();
    // The post name is kept, so it stays for the next entry.
    ClearNewsServerFields(true);
    Message(dmInformation, tr("News Server wurde gelöscht."));
}
