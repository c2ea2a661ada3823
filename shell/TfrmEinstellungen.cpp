#include "shell/TfrmEinstellungen.h"

#include "shell/TFolderEdit.h"
#include "shell/TSettingsParNewsreaderPage.h"
#include "shell/TSettingsProgrammPage.h"
#include "shell/TSettingsSilentDownloadPage.h"

#include "core/Helpers.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TextUtil.h"
#include "core/UpdateVersions.h"
#include "engine/ParRarSettingsFile.h"
#include "platform/ProcessTable.h"
#include "platform/ProgramStarter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <sys/resource.h>
#include <unistd.h>

int SettingsDialogCancelled = 0;

namespace {
// Tariff choices; stored in TarifAuswahl as they stand, so they are data, not translations.
const QString TariffAutomatic = QStringLiteral("Automatisch");
const QString TariffBlock = QStringLiteral("Blockaccount");
const QString TariffOwn = QStringLiteral("Benutzerdefiniert");
const QStringList FullTariffList{TariffAutomatic,
                                 QStringLiteral("1 Mbit Flat"),
                                 QStringLiteral("3 Mbit Flat"),
                                 QStringLiteral("6 MBit Flat"),
                                 QStringLiteral("16 MBit Flat"),
                                 QStringLiteral("30 MBit Flat"),
                                 TariffBlock,
                                 TariffOwn};
const QStringList ResellerTariffList{TariffAutomatic, TariffBlock, TariffOwn};

const QString ToolsFolderName = QStringLiteral("Tools");
const QString ParToolSlaveFile = QStringLiteral("Tools/rarslave.ini");
const QString UpdaterProgram = LocalUpdaterName;
const QString UpdaterParModeArgument = QStringLiteral("ParundRar");
const QString DoneSubfolder = QStringLiteral("erledigt");
const QString MidnightText = QStringLiteral("00:00:00");

QString Flag(bool ticked, const char* tickedValue, const char* clearedValue)
{
    return QLatin1String(ticked ? tickedValue : clearedValue);
}

bool FolderEditEmptyOrMissing(const QLineEdit* edit)
{
    return edit->text().isEmpty() || !FolderExists(edit->text());
}

void SetFolderEnabled(QLineEdit* edit, bool enabled)
{
    // The edit sits in a box with its browse button; both follow the switch.
    edit->parentWidget()->setEnabled(enabled);
}

void SetLabelledPosition(QScrollBar* bar, QProgressBar* gauge, QLabel* label, int position)
{
    const QSignalBlocker blocker(bar);
    bar->setValue(position);
    gauge->setValue(bar->value());
    label->setText(QString::number(bar->value()) +
                   QCoreApplication::translate("TfrmEinstellungen", " Sekunden"));
}
} // namespace

TfrmEinstellungen::TfrmEinstellungen(QWidget* parent, TSettingsDialogHooks hooks)
    : QDialog(parent), Hooks(std::move(hooks))
{
    BuildControls();
    FormCreate();
}

TfrmEinstellungen::~TfrmEinstellungen() = default;

void TfrmEinstellungen::BuildControls()
{
    setObjectName(QStringLiteral("frmEinstellungen"));
    setWindowTitle(tr("Einstellungen"));
    // Fixed single border without border icons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(631, 543);
    // The form's texts were laid out for an 8-point font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    pgcEinstellungen = new QTabWidget;
    pgcEinstellungen->setObjectName(QStringLiteral("pgcEinstellungen"));
    ProgrammPage = new TSettingsProgrammPage;
    ParNewsreaderPage = new TSettingsParNewsreaderPage(
        Hooks.NewsServers,
        [this](TDialogMessageKind kind, const QString& text) { Message(kind, text); });
    SilentDownloadPage = new TSettingsSilentDownloadPage;
    TakeControlsFromPages();
    pgcEinstellungen->addTab(tbsProgramm, tr("Programm"));
    pgcEinstellungen->addTab(tbsParNewsreader, tr("Par und Rar / Newsreader"));
    pgcEinstellungen->addTab(tbsSilentDownload, tr("Silent Download"));

    cmdOK = new QPushButton(tr("&OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAbbruch = new QPushButton(tr("&Abbruch"));
    cmdAbbruch->setObjectName(QStringLiteral("cmdAbbruch"));
    cmdOK->setDefault(true);
    auto* footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(cmdOK);
    footer->addWidget(cmdAbbruch);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->addWidget(pgcEinstellungen);
    root->addLayout(footer);
    ConnectControls();
}

void TfrmEinstellungen::ConnectControls()
{
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdAbbruch, &QPushButton::clicked, this, [this] { cmdAbbruchClick(); });
    connect(cboStyle, &QComboBox::activated, this, [this] { cboStyleChange(); });
    connect(cboPrioritaet, &QComboBox::activated, this, [this] { cboPrioritaetChange(); });
    connect(scbAutomatic, &QScrollBar::valueChanged, this, [this] { scbAutomaticChange(); });
    connect(scbSilentDownloadZeit, &QScrollBar::valueChanged, this,
            [this] { scbSilentDownloadZeitChange(); });
    connect(txtParAktivieren, &QCheckBox::toggled, this, [this] { txtParAktivierenClick(); });
    connect(chkSilentDownloadAktivieren, &QCheckBox::toggled, this,
            [this] { chkSilentDownloadAktivierenClick(); });
    connect(txtTarifAuswahl, &QComboBox::activated, this, [this] { txtTarifAuswahlChange(); });
    connect(cmdParUpdate, &QPushButton::clicked, this, [this] { cmdParUpdateClick(); });
    // The news-server editor's buttons are the page's own.
}

void TfrmEinstellungen::TakeControlsFromPages()
{
    tbsProgramm = ProgrammPage;
    tbsParNewsreader = ParNewsreaderPage;
    tbsSilentDownload = SilentDownloadPage;
    txtUserName = ProgrammPage->txtUserName;
    txtUserPassword = ProgrammPage->txtUserPassword;
    txtUserEMail = ProgrammPage->txtUserEMail;
    txtHostName = ProgrammPage->txtHostName;
    txtTarifAuswahl = ProgrammPage->txtTarifAuswahl;
    txtLeitungen = ProgrammPage->txtLeitungen;
    rdb119 = ProgrammPage->rdb119;
    rdb80 = ProgrammPage->rdb80;
    rdb443 = ProgrammPage->rdb443;
    rdb563 = ProgrammPage->rdb563;
    chkSSLPortErzwingen = ProgrammPage->chkSSLPortErzwingen;
    rdbDeutsch = ProgrammPage->rdbDeutsch;
    rdbEnglisch = ProgrammPage->rdbEnglisch;
    rdbLettisch = ProgrammPage->rdbLettisch;
    rdbItalienisch = ProgrammPage->rdbItalienisch;
    rdbPolnisch = ProgrammPage->rdbPolnisch;
    cboStyle = ProgrammPage->cboStyle;
    cboPrioritaet = ProgrammPage->cboPrioritaet;
    scbAutomatic = ProgrammPage->scbAutomatic;
    prbAutomatic = ProgrammPage->prbAutomatic;
    lblAutomatic = ProgrammPage->lblAutomatic;
    chkBeginner = ProgrammPage->chkBeginner;
    chkLogsAn = ProgrammPage->chkLogsAn;
    chkDebugModus = ProgrammPage->chkDebugModus;
    chkDownloadCenterLoeschen = ProgrammPage->chkDownloadCenterLoeschen;
    chkTrayMinimieren = ProgrammPage->chkTrayMinimieren;
    chkMaximieren = ProgrammPage->chkMaximieren;
    chkParDownloadPause = ProgrammPage->chkParDownloadPause;
    chkSchnellhilfeAn = ProgrammPage->chkSchnellhilfeAn;
    txtDownVerz = ProgrammPage->DownloadFolder->Edit;
    txtCacheVerz = ProgrammPage->CacheFolder->Edit;
    txtParAktivieren = ParNewsreaderPage->txtParAktivieren;
    cmdParUpdate = ParNewsreaderPage->cmdParUpdate;
    txtParLoeschenRAR = ParNewsreaderPage->txtParLoeschenRAR;
    txtLoeschenPapierkorb = ParNewsreaderPage->txtLoeschenPapierkorb;
    txtParRestlicheDatenKopieren = ParNewsreaderPage->txtParRestlicheDatenKopieren;
    lsbNewsServer = ParNewsreaderPage->lsbNewsServer;
    cmdNewsServerNeu = ParNewsreaderPage->cmdNewsServerNeu;
    cmdNewsServerSpeichern = ParNewsreaderPage->cmdNewsServerSpeichern;
    cmdNewsServerLoeschen = ParNewsreaderPage->cmdNewsServerLoeschen;
    txtNewsServer = ParNewsreaderPage->txtNewsServer;
    txtNewsUsername = ParNewsreaderPage->txtNewsUsername;
    txtNewsUserPasswort = ParNewsreaderPage->txtNewsUserPasswort;
    txtNewsUserEMail = ParNewsreaderPage->txtNewsUserEMail;
    txtNewsUserPostName = ParNewsreaderPage->txtNewsUserPostName;
    txtParDownloadVerzeichnis = ParNewsreaderPage->ParDownloadFolder->Edit;
    txtParEntpackVerzeichnis = ParNewsreaderPage->ParUnpackFolder->Edit;
    chkSilentDownloadAktivieren = SilentDownloadPage->chkSilentDownloadAktivieren;
    scbSilentDownloadZeit = SilentDownloadPage->scbSilentDownloadZeit;
    prbSilentDownloadAnzeige = SilentDownloadPage->prbSilentDownloadAnzeige;
    lblSilentDownloadZeit = SilentDownloadPage->lblSilentDownloadZeit;
    tmpSilentDownloadZeitAngabeVon = SilentDownloadPage->tmpSilentDownloadZeitAngabeVon;
    tmpSilentDownloadZeitAngabeBis = SilentDownloadPage->tmpSilentDownloadZeitAngabeBis;
    txtSilentDownloadVerzeichnis = SilentDownloadPage->SilentFolder->Edit;
}

void TfrmEinstellungen::lsbNewsServerClick()
{
    ParNewsreaderPage->lsbNewsServerClick();
}

void TfrmEinstellungen::cmdNewsServerNeuClick()
{
    ParNewsreaderPage->cmdNewsServerNeuClick();
}

void TfrmEinstellungen::cmdNewsServerSpeichernClick()
{
    ParNewsreaderPage->cmdNewsServerSpeichernClick();
}

void TfrmEinstellungen::cmdNewsServerLoeschenClick()
{
    ParNewsreaderPage->cmdNewsServerLoeschenClick();
}

void TfrmEinstellungen::Message(TDialogMessageKind kind, const QString& text)
{
    if (Hooks.ShowMessage) {
        Hooks.ShowMessage(kind, text);
        return;
    }
    const QMessageBox::Icon icon = kind == dmError     ? QMessageBox::Critical
                                   : kind == dmWarning ? QMessageBox::Warning
                                                       : QMessageBox::Information;
    QMessageBox box(icon, QStringLiteral("Morvantigrade"), text, QMessageBox::Ok, this);
    box.exec();
}

void TfrmEinstellungen::FillProviderLists(TProviderFamily family)
{
    txtHostName->clear();
    txtTarifAuswahl->clear();
    switch (family) {
    case pfOwn:
        txtHostName->addItems(ProviderHostsOf(pfOwn));
        txtTarifAuswahl->addItems(FullTariffList);
        break;
    case pfResellerA:
    case pfResellerB:
        txtHostName->addItems(ProviderHostsOf(family));
        txtTarifAuswahl->addItems(ResellerTariffList);
        break;
    case pfResellerC:
        txtHostName->addItems(ProviderHostsOf(family));
        txtTarifAuswahl->addItems(FullTariffList);
        // The reseller hands out the account; it is shown masked and cannot be edited.
        txtUserName->setEchoMode(QLineEdit::Password);
        txtUserEMail->setEchoMode(QLineEdit::Password);
        for (QWidget* w :
             {static_cast<QWidget*>(txtUserName), static_cast<QWidget*>(txtUserPassword),
              static_cast<QWidget*>(txtUserEMail), static_cast<QWidget*>(txtHostName)})
            w->setEnabled(false);
        pgcEinstellungen->setTabVisible(pgcEinstellungen->indexOf(tbsParNewsreader), false);
        pgcEinstellungen->setTabVisible(pgcEinstellungen->indexOf(tbsSilentDownload), false);
        break;
    case pfOther:
        txtTarifAuswahl->addItem(TariffOwn);
        break;
    }
}

void TfrmEinstellungen::FormCreate()
{
    const TProviderFamily family = ProviderFamilyOf(Settings.HostName);
    FillProviderLists(family);

    txtUserName->setText(Settings.Username);
    txtUserPassword->setText(Settings.Password);
    txtHostName->setEditText(Settings.HostName);
    txtUserEMail->setText(Settings.Email);
    txtDownVerz->setText(Settings.Download);
    txtCacheVerz->setText(Settings.Cache);
    ProgrammPage->DownloadFolder->Start = Settings.Download;
    ProgrammPage->CacheFolder->Start = Settings.Cache;

    if (family == pfOther)
        txtTarifAuswahl->setCurrentIndex(Settings.TarifAuswahl == TariffOwn ? 0 : -1);
    else
        txtTarifAuswahl->setCurrentIndex(txtTarifAuswahl->findText(
            Settings.TarifAuswahl, Qt::MatchExactly | Qt::MatchCaseSensitive));
    txtLeitungen->setValue(Settings.TarifLeitungen);
    txtLeitungen->setEnabled(Settings.TarifAuswahl == TariffOwn);

    FillFlagsFromSettings();

    bool numeric = false;
    const int automatic = Settings.Automatic.trimmed().toInt(&numeric);
    if (numeric)
        SetLabelledPosition(scbAutomatic, prbAutomatic, lblAutomatic, automatic / 1000);

    const QStringList skins = Hooks.SkinNames ? Hooks.SkinNames() : QStringList{Settings.Style};
    cboStyle->addItems(skins);
    const int style = cboStyle->findText(Settings.Style, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboStyle->setCurrentIndex(style >= 0 ? style : 0);

    // Setting the two switches acts exactly as a click on them.
    {
        const QSignalBlocker blockPar(txtParAktivieren);
        txtParAktivieren->setChecked(Settings.ParNRar != QLatin1String("0"));
    }
    txtParAktivierenClick();
    chkSilentDownloadAktivierenClick();

    txtParDownloadVerzeichnis->setText(Settings.Download);
    ParNewsreaderPage->ParDownloadFolder->Start = Settings.Download;
    if (QFileInfo::exists(ParNRarSettingsPath()))
        ParNewsreaderPage->ReadParNRarSettings();

    ParNewsreaderPage->RefillNewsServerList();
    pgcEinstellungen->setCurrentWidget(SettingsStartPage == 2 ? tbsParNewsreader : tbsProgramm);

    SetLabelledPosition(scbSilentDownloadZeit, prbSilentDownloadAnzeige, lblSilentDownloadZeit,
                        scbSilentDownloadZeit->minimum());
    if (Settings.Aktiviert == QLatin1String("1")) {
        chkSilentDownloadAktivieren->setChecked(true);
        txtSilentDownloadVerzeichnis->setText(Settings.Verzeichnis);
        const int zeit = Settings.AutomaticZeit.trimmed().toInt(&numeric);
        if (numeric)
            SetLabelledPosition(scbSilentDownloadZeit, prbSilentDownloadAnzeige,
                                lblSilentDownloadZeit, zeit / 1000);
        tmpSilentDownloadZeitAngabeVon->setTime(Settings.Von);
        tmpSilentDownloadZeitAngabeBis->setTime(Settings.Bis);
    }
}

void TfrmEinstellungen::FillFlagsFromSettings()
{
    const auto notZero = [](const QString& v) { return v != QLatin1String("0"); };
    const auto is = [](const QString& v, const char* text) { return v == QLatin1String(text); };
    chkBeginner->setChecked(is(Settings.Modus, "0"));
    chkLogsAn->setChecked(is(Settings.Logs, "0"));
    chkDebugModus->setChecked(notZero(Settings.DebugModus));
    chkDownloadCenterLoeschen->setChecked(is(Settings.DownloadCenter, "1"));
    chkTrayMinimieren->setChecked(is(Settings.Tray, "1"));
    chkMaximieren->setChecked(notZero(Settings.Maximiert));
    chkParDownloadPause->setChecked(notZero(Settings.ParDownloadPause));
    chkSchnellhilfeAn->setChecked(is(Settings.Kurzhilfe, "0"));
    chkSSLPortErzwingen->setChecked(notZero(Settings.PortSSL));

    const std::pair<int, QRadioButton*> ports[] = {
        {119, rdb119}, {80, rdb80}, {443, rdb443}, {563, rdb563}};
    for (const auto& [port, radio] : ports)
        radio->setChecked(Settings.Port == port);
    QRadioButton* const languages[] = {rdbDeutsch, rdbEnglisch, rdbLettisch, rdbItalienisch,
                                       rdbPolnisch};
    for (int i = 0; i < 5; ++i)
        languages[i]->setChecked(Settings.Sprache == QString::number(i));
    const int priority =
        cboPrioritaet->findText(Settings.Prioritaet, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboPrioritaet->setCurrentIndex(priority);
}

// Changes that act at once and stay after "Abbruch".

void TfrmEinstellungen::cboStyleChange()
{
    Settings.Style = cboStyle->currentText();
    if (Hooks.ApplySkin)
        Hooks.ApplySkin();
}

void TfrmEinstellungen::cboPrioritaetChange()
{
    SetMainThreadPriority(cboPrioritaet->currentText());
}

void TfrmEinstellungen::scbAutomaticChange()
{
    SetLabelledPosition(scbAutomatic, prbAutomatic, lblAutomatic, scbAutomatic->value());
    Settings.Automatic = QString::number(scbAutomatic->value() * 1000);
}

void TfrmEinstellungen::scbSilentDownloadZeitChange()
{
    SetLabelledPosition(scbSilentDownloadZeit, prbSilentDownloadAnzeige, lblSilentDownloadZeit,
                        scbSilentDownloadZeit->value());
}

bool TfrmEinstellungen::CheckToolFolders()
{
    return QFileInfo(ProgramFolder() + ToolsFolderName).isDir() &&
           QFileInfo::exists(ParRarToolPath());
}

void TfrmEinstellungen::txtParAktivierenClick()
{
    const bool ticked = txtParAktivieren->isChecked();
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
    SetFolderEnabled(txtParDownloadVerzeichnis, ticked);
    SetFolderEnabled(txtParEntpackVerzeichnis, ticked);
    for (QCheckBox* box : {txtParLoeschenRAR, txtLoeschenPapierkorb, txtParRestlicheDatenKopieren})
        box->setEnabled(ticked);
    Settings.ParNRar = Flag(ticked, "1", "0");
}

void TfrmEinstellungen::chkSilentDownloadAktivierenClick()
{
    const bool ticked = chkSilentDownloadAktivieren->isChecked();
    SetFolderEnabled(txtSilentDownloadVerzeichnis, ticked);
    scbSilentDownloadZeit->setEnabled(ticked);
    tmpSilentDownloadZeitAngabeVon->setEnabled(ticked);
    tmpSilentDownloadZeitAngabeBis->setEnabled(ticked);
}

void TfrmEinstellungen::txtTarifAuswahlChange()
{
    CheckConnectionCount(*this);
}

void TfrmEinstellungen::cmdParUpdateClick()
{
    const QString updater = ProgramFolder() + UpdaterProgram;
    // A failed start is let pass: the user can run the update from the main window.
    if (Hooks.StartProgram)
        Hooks.StartProgram(updater, {UpdaterParModeArgument});
    else
        ProgramStarter().Start(updater, {UpdaterParModeArgument});
    cmdParUpdate->setVisible(false);
}

// OK and its checks.

bool TfrmEinstellungen::CheckFolders()
{
    const QString download = txtDownVerz->text();
    const QString cache = txtCacheVerz->text();
    const QString sameFolder = tr("Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum "
                                  "Download Ordner. Einstellungen bitte überprüfen !");
    if (FolderEditEmptyOrMissing(txtDownVerz)) {
        Message(dmError, tr("Bitte ein gültiges Downloadverzeichnis auswählen !"));
        return false;
    }
    if (SameTextAscii(download, cache)) {
        Message(dmError, sameFolder);
        return false;
    }
    // Cache files are deleted after each item: a cache inside the downloads (or around them)
    // would take finished files with it. Compared as the file system resolves the paths.
    if (cache.trimmed().isEmpty()) {
        Message(dmError, tr("Bitte ein gültiges Cache Verzeichnis auswählen !"));
        return false;
    }
    const QString d = CanonicalFolderPath(download);
    const QString c = CanonicalFolderPath(cache);
    if (d == c) {
        Message(dmError, sameFolder);
        return false;
    }
    const auto inside = [](const QString& inner, const QString& outer) {
        return inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer
                                                                 : outer + QLatin1Char('/'));
    };
    if (inside(c, d) || inside(d, c)) {
        Message(dmError, tr("Der Pfad zum Cache Ordner liegt im Download Ordner oder enthält ihn. "
                            "Einstellungen bitte überprüfen !"));
        return false;
    }
    if (download.size() > 150) {
        Message(dmError, tr("Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit "
                            "könnte es Probleme geben mit der Speicherung von langen Dateinamen. "
                            "Bitte ein neues Downloadverzeichnis wählen."));
        return false;
    }
    if (txtParAktivieren->isChecked()) {
        if (FolderEditEmptyOrMissing(txtParDownloadVerzeichnis)) {
            Message(dmError,
                    tr("Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben."));
            return false;
        }
        if (!ParNewsreaderPage->WriteParNRarSettings())
            return false;
    }
    if (chkSilentDownloadAktivieren->isChecked()) {
        if (FolderEditEmptyOrMissing(txtSilentDownloadVerzeichnis)) {
            Message(dmError, tr("Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, "
                                "angeben."));
            return false;
        }
        if (!QDir().mkpath(QDir(txtSilentDownloadVerzeichnis->text()).filePath(DoneSubfolder))) {
            Message(dmError,
                    tr("Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !"));
            return false;
        }
    }
    return true;
}

void TfrmEinstellungen::cmdOKClick()
{
    if (txtUserName->text().isEmpty()) {
        Message(dmError, tr("Bitte einen Usernamen eingeben !"));
        return;
    }
    if (txtUserPassword->text().isEmpty()) {
        Message(dmError, tr("Bitte ein Passwort eingeben !"));
        return;
    }
    if (txtHostName->currentText().isEmpty()) {
        Message(dmError, tr("Bitte einen NNTP Host auswählen oder eingeben !"));
        return;
    }
    if (!CheckFolders())
        return;

    SettingsDialogCancelled = 0;
    const QString user = txtUserName->text();
    const QString host = txtHostName->currentText();
    if (!SameTextAscii(user, Settings.Username) || !SameTextAscii(host, Settings.HostName)) {
        Settings.Username = user;
        Settings.HostName = host;
        RefreshAccountInfo(Hooks.Save);
    }
    Settings.Username = user;
    Settings.HostName = host;
    if (!CheckConnectionCount(*this))
        return;
    // A settings file that cannot be written keeps the dialog open with nothing taken over, as
    // a failing check does: the window must not run on values the next start would not have.
    const TSettings before = Settings;
    TakeOverSettings();
    if (Hooks.StoreSettings && !Hooks.StoreSettings()) {
        Settings = before;
        Message(dmError, tr("Die Einstellungen konnten nicht gespeichert werden: Die Datei %1 "
                            "konnte nicht geschrieben werden. Bitte prüfen Sie, ob die Datei und "
                            "ihr Ordner beschreibbar sind.")
                             .arg(SettingsStoreFileName()));
        return;
    }
    if (!txtParAktivieren->isChecked())
        QFile::remove(ProgramFolder() + ParToolSlaveFile);
    accept();
}

void TfrmEinstellungen::TakeOverSettings()
{
    Settings.Download = txtDownVerz->text();
    Settings.Cache = txtCacheVerz->text();
    Settings.Email = txtUserEMail->text();
    Settings.Password = txtUserPassword->text();
    Settings.Style = cboStyle->currentText();
    Settings.TarifAuswahl =
        txtTarifAuswahl->currentIndex() >= 0 ? txtTarifAuswahl->currentText() : QString();
    Settings.TarifLeitungen = txtLeitungen->value();

    if (chkSilentDownloadAktivieren->isChecked()) {
        Settings.Verzeichnis = txtSilentDownloadVerzeichnis->text();
        Settings.AutomaticZeit = QString::number(scbSilentDownloadZeit->value() * 1000);
        Settings.Von = tmpSilentDownloadZeitAngabeVon->time();
        Settings.Bis = tmpSilentDownloadZeitAngabeBis->time();
        Settings.Aktiviert = QStringLiteral("1");
    } else {
        Settings.Verzeichnis.clear();
        Settings.AutomaticZeit = QStringLiteral("30000");
        Settings.Von = QTime::fromString(MidnightText, QStringLiteral("HH:mm:ss"));
        Settings.Bis = Settings.Von;
        Settings.Aktiviert = QStringLiteral("0");
    }

    Settings.Modus = Flag(chkBeginner->isChecked(), "0", "1");
    Settings.Logs = Flag(chkLogsAn->isChecked(), "0", "1");
    Settings.DebugModus = Flag(chkDebugModus->isChecked(), "1", "0");
    Settings.PortSSL = Flag(chkSSLPortErzwingen->isChecked(), "1", "0");
    Settings.Kurzhilfe = Flag(chkSchnellhilfeAn->isChecked(), "0", "1");
    Settings.DownloadCenter = Flag(chkDownloadCenterLoeschen->isChecked(), "1", "0");
    Settings.ParNRar = Flag(txtParAktivieren->isChecked(), "1", "0");
    Settings.ParDownloadPause = Flag(chkParDownloadPause->isChecked(), "1", "0");
    Settings.Tray = Flag(chkTrayMinimieren->isChecked(), "1", "0");
    Settings.Maximiert = Flag(chkMaximieren->isChecked(), "1", "0");

    const std::pair<int, QRadioButton*> ports[] = {
        {119, rdb119}, {80, rdb80}, {443, rdb443}, {563, rdb563}};
    for (const auto& [port, radio] : ports) {
        if (radio->isChecked())
            Settings.Port = port;
    }
    QRadioButton* const languages[] = {rdbDeutsch, rdbEnglisch, rdbLettisch, rdbItalienisch,
                                       rdbPolnisch};
    for (int i = 0; i < 5; ++i) {
        if (languages[i]->isChecked())
            Settings.Sprache = QString::number(i);
    }
    if (cboPrioritaet->currentIndex() >= 0)
        Settings.Prioritaet = cboPrioritaet->currentText();
}

void TfrmEinstellungen::cmdAbbruchClick()
{
    SettingsDialogCancelled = 1;
    QDialog::reject();
}

void TfrmEinstellungen::reject()
{
    cmdAbbruchClick();
}

// The line count as the connection-count rule sees it.

int TfrmEinstellungen::SelectedTariffPosition() const
{
    return txtTarifAuswahl->currentIndex();
}

int TfrmEinstellungen::LinesValue() const
{
    return txtLeitungen->value();
}

void TfrmEinstellungen::SetLinesValue(int lines)
{
    txtLeitungen->setValue(lines);
}

void TfrmEinstellungen::SetLinesEnabled(bool enabled)
{
    txtLeitungen->setEnabled(enabled);
}

void TfrmEinstellungen::ShowTooManyLinesWarning()
{
    Message(dmWarning,
            tr("Es wurden mehr Leitungen ausgewählt als durch den Tarif erlaubt sind !"));
}

bool SetMainThreadPriority(const QString& entry)
{
    // Nice values of the calling thread for the five entries; raising above normal needs a
    // privilege most users lack, and then the change simply does not happen.
    const std::pair<const char*, int> levels[] = {
        {"über Normal", -5}, {"Normal", 0}, {"unter Normal", 5}, {"niedrig", 10}, {"Leerlauf", 19}};
    for (const auto& [name, nice] : levels) {
        if (entry == QString::fromUtf8(name))
            return setpriority(PRIO_PROCESS, id_t(gettid()), nice) == 0;
    }
    return false;
}

QString CanonicalFolderPath(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return {};
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(path)) {
        const QFileInfo info(path);
        const QString parent = info.path();
        if (parent == path)
            break;
        missing.prepend(info.fileName());
        path = parent;
    }
    QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = path;
    for (const QString& part : missing)
        canonical = QDir::cleanPath(canonical + QLatin1Char('/') + part);
    return canonical;
}
