/*
 * Builds the "Programm" settings page and moves its values between the controls and the shared
 * Settings object. The constructor lays out the account, port, language, skin, folder,
 * automatic-save and switch groups, then wires the combo boxes and the scroll bar. Load fills the
 * host and tariff lists for the provider family of the stored host before it sets any field. OK
 * runs Validate, then TakeAccount, which stores user and host and applies the connection-count
 * rule through the IConnectionCountControls methods at the end of the file, then Store, which
 * writes the rest. Style, priority and the save interval are applied by their change handlers as
 * the user moves them.
 */
#include "shell/TSettingsProgrammPage.h"

#include "shell/SettingsChecks.h"
#include "shell/SettingsPageParts.h"
#include "shell/TFolderEdit.h"

#include "core/FolderWriteCheck.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/TextUtil.h"
#include "features/AccountInfo.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <utility>

using namespace settingspage;

namespace {
// Tariff choices; stored in TarifAuswahl as they stand, so they are data, not translations.
const QString TariffAutomatic = QStringLiteral("Automatisch");
const QString TariffBlock = QStringLiteral("Blockaccount");
const QString TariffOwn = QStringLiteral("Benutzerdefiniert");
// Offered for pfOwn and pfResellerC, while ResellerTariffList below serves pfResellerA and
// pfResellerB. Load matches the stored tariff by exact, case-sensitive text, so a changed spelling
// here would leave older stored values unmatched and the box empty.
const QStringList FullTariffList{TariffAutomatic,
                                 QStringLiteral("1 Mbit Flat"),
                                 QStringLiteral("3 Mbit Flat"),
                                 QStringLiteral("6 MBit Flat"),
                                 QStringLiteral("16 MBit Flat"),
                                 QStringLiteral("30 MBit Flat"),
                                 TariffBlock,
                                 TariffOwn};
const QStringList ResellerTariffList{TariffAutomatic, TariffBlock, TariffOwn};

// A file can be written in the folder: asked of the file system itself, since permission bits
// say nothing for root or for folders such as /proc.
bool CanWriteIn(const QString& folder)
{
    // The XXXXXX part is replaced by unique characters, so no existing file is touched, and
    // QTemporaryFile removes the probe again when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".morvantigrade-XXXXXX")));
    return probe.open();
}
} // namespace

TSettingsProgrammPage::TSettingsProgrammPage(const TSettingsDialogHooks& hooks, TMessage message)
    : TSettingsPage(hooks, std::move(message))
{
    setObjectName(QStringLiteral("tbsProgramm"));
    auto* grid = new QGridLayout(this);
    Compact(grid);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(BuildPorts());
    right->addWidget(BuildLanguages());
    right->addWidget(BuildStyle());
    // Account fields fill the left of row 0 and the port, language and skin boxes its right. The
    // folder, save and switch rows span both columns, row 4 takes the spare height so everything
    // sits at the top, and the left column gets three fifths of the width.
    grid->addLayout(BuildAccount(), 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(BuildFoldersAndPriority(), 1, 0, 1, 2);
    grid->addLayout(BuildAutomaticSave(), 2, 0, 1, 2);
    grid->addLayout(BuildSwitches(), 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    // Comes after every Build step because each connect needs its control to exist already.
    ConnectControls();
}

QGridLayout* TSettingsProgrammPage::BuildAccount()
{
    auto* account = new QGridLayout;
    account->setSpacing(3);
    txtUserName = Edit("txtUserName");
    txtUserPassword = Edit("txtUserPassword", true);
    txtUserEMail = Edit("txtUserEMail");
    txtHostName = Named(new QComboBox, "txtHostName");
    txtHostName->setEditable(true);
    // A typed host is taken by OK, not added to the list by Enter.
    txtHostName->setInsertPolicy(QComboBox::NoInsert);
    txtTarifAuswahl = Named(new QComboBox, "txtTarifAuswahl");
    txtLeitungen = Named(new QSpinBox, "txtLeitungen");
    // Line count held to 1 to 20. A stored TarifLeitungen outside that range is clamped by the
    // spin box when Load sets it.
    txtLeitungen->setRange(1, 20);
    const std::pair<QString, QWidget*> accountRows[] = {
        {tr("Username :"), txtUserName},         {tr("Passwort :"), txtUserPassword},
        {tr("E-Mail :"), txtUserEMail},          {tr("Host/Server :"), txtHostName},
        {tr("Tarifauswahl :"), txtTarifAuswahl}, {tr("Leitungen :"), txtLeitungen},
    };
    // r++ after the field puts each label and field pair on its own row, 0 to 5.
    int r = 0;
    for (const auto& [text, field] : accountRows) {
        account->addWidget(new QLabel(text), r, 0);
        account->addWidget(field, r++, 1);
    }
    return account;
}

QGroupBox* TSettingsProgrammPage::BuildPorts()
{
    // The group, owned by the page, makes the four port radios exclusive.
    auto* portGroup = new QButtonGroup(this);
    rdb119 = Radio("rdb119", QStringLiteral("119"), portGroup);
    rdb80 = Radio("rdb80", QStringLiteral("80"), portGroup);
    rdb443 = Radio("rdb443", QStringLiteral("443 SSL"), portGroup);
    rdb563 = Radio("rdb563", QStringLiteral("563 SSL"), portGroup);
    chkSSLPortErzwingen = Check("chkSSLPortErzwingen", tr("Port erzwingen :"));
    auto* portBox = new QGroupBox(tr("Port :"));
    auto* ports = new QGridLayout(portBox);
    Compact(ports);
    ports->addWidget(rdb119, 0, 0);
    ports->addWidget(rdb80, 0, 1);
    ports->addWidget(rdb443, 1, 0);
    ports->addWidget(rdb563, 1, 1);
    ports->addWidget(chkSSLPortErzwingen, 2, 0, 1, 2);
    return portBox;
}

QGroupBox* TSettingsProgrammPage::BuildLanguages()
{
    auto* languageGroup = new QButtonGroup(this);
    // The order of these five radios is also their order in LoadFlags and Store, where the
    // position is the stored Sprache value.
    rdbDeutsch = Radio("rdbDeutsch", tr("Deutsch"), languageGroup);
    rdbEnglisch = Radio("rdbEnglisch", tr("Englisch"), languageGroup);
    rdbLettisch = Radio("rdbLettisch", tr("Lettisch"), languageGroup);
    rdbItalienisch = Radio("rdbItalienisch", tr("Italienisch"), languageGroup);
    rdbPolnisch = Radio("rdbPolnisch", tr("Polnisch"), languageGroup);
    auto* languageBox = new QGroupBox(tr("Morvantigrade Sprache :"));
    auto* languages = new QGridLayout(languageBox);
    Compact(languages);
    languages->addWidget(rdbDeutsch, 0, 0);
    languages->addWidget(rdbEnglisch, 0, 1);
    languages->addWidget(rdbLettisch, 0, 2);
    languages->addWidget(rdbItalienisch, 1, 0);
    languages->addWidget(rdbPolnisch, 1, 1);
    return languageBox;
}

QGroupBox* TSettingsProgrammPage::BuildStyle()
{
    cboStyle = Named(new QComboBox, "cboStyle");
    auto* styleBox = new QGroupBox(tr("Morvantigrade Style :"));
    auto* styles = new QVBoxLayout(styleBox);
    Compact(styles);
    styles->addWidget(cboStyle);
    return styleBox;
}

QGridLayout* TSettingsProgrammPage::BuildFoldersAndPriority()
{
    auto* folders = new QGridLayout;
    folders->setSpacing(3);
    DownloadFolder = new TFolderEdit(QStringLiteral("txtDownVerz"));
    CacheFolder = new TFolderEdit(QStringLiteral("txtCacheVerz"));
    folders->addWidget(new QLabel(tr("Download :")), 0, 0);
    folders->addWidget(DownloadFolder, 0, 1);
    folders->addWidget(new QLabel(tr("Cache :")), 1, 0);
    folders->addWidget(CacheFolder, 1, 1);
    cboPrioritaet = Named(new QComboBox, "cboPrioritaet");
    // These texts are shown and stored alike: Load finds Settings.Prioritaet by exact text, and
    // cboPrioritaetChange hands the text itself to SetMainThreadPriority, so they are data like
    // the tariff names.
    cboPrioritaet->addItems({QStringLiteral("über Normal"), QStringLiteral("Normal"),
                             QStringLiteral("unter Normal"), QStringLiteral("niedrig"),
                             QStringLiteral("Leerlauf")});
    // The label spans both columns and the combo box sits right-aligned in column 1 of the same
    // row, sharing its right end.
    folders->addWidget(new QLabel(tr("In welcher Priorität soll das Programm laufen :")), 2, 0, 1,
                       2);
    folders->addWidget(cboPrioritaet, 2, 1, Qt::AlignRight);
    return folders;
}

QGridLayout* TSettingsProgrammPage::BuildAutomaticSave()
{
    scbAutomatic = Named(new QScrollBar(Qt::Horizontal), "scbAutomatic");
    // Seconds from 0 to 300. Settings.Automatic keeps milliseconds, so Load divides by 1000 and
    // scbAutomaticChange multiplies by 1000.
    scbAutomatic->setRange(0, 300);
    prbAutomatic = Named(new QProgressBar, "prbAutomatic");
    // Same range as the scroll bar, so the bar mirrors the slider position.
    prbAutomatic->setRange(0, 300);
    prbAutomatic->setTextVisible(false);
    prbAutomatic->setMaximumHeight(8);
    lblAutomatic = Named(new QLabel, "lblAutomatic");
    lblAutomatic->setMinimumWidth(80);
    auto* automatic = new QGridLayout;
    automatic->setSpacing(2);
    automatic->addWidget(new QLabel(tr("automatische Speicherung des Downloadauftrags :")), 0, 0);
    automatic->addWidget(scbAutomatic, 0, 1);
    automatic->addWidget(lblAutomatic, 0, 2);
    automatic->addWidget(prbAutomatic, 1, 1);
    automatic->setColumnStretch(1, 1);
    return automatic;
}

QLayout* TSettingsProgrammPage::BuildSwitches()
{
    chkBeginner = Check("chkBeginner", tr("Morvantigrade im Beginner Modus starten :"));
    chkLogsAn = Check("chkLogsAn", tr("Im Protokoll alle Leitungsvorgänge anzeigen :"));
    chkDebugModus = Check("chkDebugModus", tr("Debug Modus aktivieren :"));
    chkDownloadCenterLoeschen = Check("chkDownloadCenterLoeschen",
                                      tr("erledigte Downloads in der Transferliste löschen :"));
    chkTrayMinimieren = Check("chkTrayMinimieren", tr("Morvantigrade in die Tray minimieren :"));
    chkMaximieren = Check("chkMaximieren", tr("Morvantigrade immer maximiert starten :"));
    chkParDownloadPause = Check("chkParDownloadPause",
                                tr("Par2 Dateien in Transferliste automatisch deaktivieren :"));
    chkSchnellhilfeAn =
        Check("chkSchnellhilfeAn", tr("Die Kurzhilfe zum Morvantigrade anzeigen :"));
    auto* switches = new QVBoxLayout;
    switches->setSpacing(0);
    for (QCheckBox* box :
         {chkBeginner, chkLogsAn, chkDebugModus, chkDownloadCenterLoeschen, chkTrayMinimieren,
          chkMaximieren, chkParDownloadPause, chkSchnellhilfeAn})
        switches->addWidget(box);
    return switches;
}

void TSettingsProgrammPage::ConnectControls()
{
    // activated fires only for a user's pick, not for setCurrentIndex in Load, so loading the page
    // neither applies a skin nor changes the priority.
    connect(cboStyle, &QComboBox::activated, this, [this] { cboStyleChange(); });
    connect(cboPrioritaet, &QComboBox::activated, this, [this] { cboPrioritaetChange(); });
    // valueChanged fires for any change of value, including one made from code, and each one
    // rewrites Settings.Automatic.
    connect(scbAutomatic, &QScrollBar::valueChanged, this, [this] { scbAutomaticChange(); });
    connect(txtTarifAuswahl, &QComboBox::activated, this, [this] { txtTarifAuswahlChange(); });
}

void TSettingsProgrammPage::FillProviderLists(TProviderFamily family)
{
    // Both lists are emptied first so a repeated call does not add to earlier entries.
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
        break;
    // A host outside the provider table gets no host entries and only the own tariff, which is why
    // Load's pfOther branch can pick only index 0 or nothing.
    case pfOther:
        txtTarifAuswahl->addItem(TariffOwn);
        break;
    }
}

void TSettingsProgrammPage::Load()
{
    // The lists are refilled before any text is set, so clearing them cannot wipe a loaded value.
    const TProviderFamily family = ProviderFamilyOf(Settings.HostName);
    FillProviderLists(family);

    txtUserName->setText(Settings.Username);
    txtUserPassword->setText(Settings.Password);
    // setEditText keeps a stored host even when it is not among the listed ones.
    txtHostName->setEditText(Settings.HostName);
    txtUserEMail->setText(Settings.Email);
    DownloadFolder->SetText(Settings.Download);
    CacheFolder->SetText(Settings.Cache);
    DownloadFolder->Start = Settings.Download;
    CacheFolder->Start = Settings.Cache;

    // For pfOther the single entry is "Benutzerdefiniert": index 0 selects it and -1 leaves the
    // box empty for any other stored tariff. Elsewhere findText gives -1 for an unknown tariff,
    // which also empties the box and makes Store write an empty TarifAuswahl.
    if (family == pfOther)
        txtTarifAuswahl->setCurrentIndex(Settings.TarifAuswahl == TariffOwn ? 0 : -1);
    else
        txtTarifAuswahl->setCurrentIndex(txtTarifAuswahl->findText(
            Settings.TarifAuswahl, Qt::MatchExactly | Qt::MatchCaseSensitive));
    txtLeitungen->setValue(Settings.TarifLeitungen);
    // Only a stored "Benutzerdefiniert" lets the user type the count, the same rule
    // txtTarifAuswahlChange falls back to.
    txtLeitungen->setEnabled(Settings.TarifAuswahl == TariffOwn);

    LoadFlags();

    // A non-numeric Automatic leaves the slider as it is. A numeric one in milliseconds is shown
    // in whole seconds: "120000" becomes 120, and "1500" becomes 1 by integer division.
    bool numeric = false;
    const int automatic = Settings.Automatic.trimmed().toInt(&numeric);
    if (numeric)
        SetLabelledPosition(scbAutomatic, prbAutomatic, lblAutomatic, automatic / 1000);

    // Without a SkinNames hook the box offers only the stored style. A stored style missing from
    // the list falls back to the first entry.
    const QStringList skins = Hooks.SkinNames ? Hooks.SkinNames() : QStringList{Settings.Style};
    cboStyle->addItems(skins);
    const int style = cboStyle->findText(Settings.Style, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboStyle->setCurrentIndex(style >= 0 ? style : 0);
}

void TSettingsProgrammPage::LoadFlags()
{
    // notZero ticks a switch for any value but "0", while is needs the exact text. Modus, Logs and
    // Kurzhilfe are ticked by "0", the reverse of the others.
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

    // Each radio is set from the stored number; a port other than these four matches none of them.
    const std::pair<int, QRadioButton*> ports[] = {
        {119, rdb119}, {80, rdb80}, {443, rdb443}, {563, rdb563}};
    for (const auto& [port, radio] : ports)
        radio->setChecked(Settings.Port == port);
    QRadioButton* const languages[] = {rdbDeutsch, rdbEnglisch, rdbLettisch, rdbItalienisch,
                                       rdbPolnisch};
    // Sprache holds the position as text: "0" ticks Deutsch, "4" Polnisch.
    for (int i = 0; i < 5; ++i)
        languages[i]->setChecked(Settings.Sprache == QString::number(i));
    // A stored priority that is not among the five texts gives -1 and an empty box, and Store then
    // keeps the old Prioritaet.
    const int priority =
        cboPrioritaet->findText(Settings.Prioritaet, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboPrioritaet->setCurrentIndex(priority);
}

// Changes that act at once and stay after "Abbruch".

void TSettingsProgrammPage::cboStyleChange()
{
    // Settings.Style is set before the ApplySkin hook runs; without the hook only the setting
    // changes.
    Settings.Style = cboStyle->currentText();
    if (Hooks.ApplySkin)
        Hooks.ApplySkin();
}

void TSettingsProgrammPage::cboPrioritaetChange()
{
    // Acts on the running program at once, while Settings.Prioritaet is written only by Store on
    // OK.
    SetMainThreadPriority(cboPrioritaet->currentText());
}

void TSettingsProgrammPage::scbAutomaticChange()
{
    SetLabelledPosition(scbAutomatic, prbAutomatic, lblAutomatic, scbAutomatic->value());
    // Stored in milliseconds: a slider at 45 writes "45000".
    Settings.Automatic = QString::number(scbAutomatic->value() * 1000);
}

void TSettingsProgrammPage::txtTarifAuswahlChange()
{
    // Cleared first so that only a SetLinesEnabled call made during this check counts, not one
    // left over from an earlier check.
    LinesEnabledSet = false;
    CheckConnectionCount(Account(), *this);
    // Where the rule keeps the box as it is (no account status, a host outside the provider
    // table), it follows the picked entry as when the dialog opens: only "Benutzerdefiniert"
    // lets the user give the count.
    if (!LinesEnabledSet)
        txtLeitungen->setEnabled(txtTarifAuswahl->currentText() == TariffOwn);
}

TAccountState& TSettingsProgrammPage::Account()
{
    return Hooks.Account != nullptr ? *Hooks.Account : OwnAccount;
}

// OK's checks and take-over.

bool TSettingsProgrammPage::Validate()
{
    // The checks stop at the first failure with a single message, in this order: user, password,
    // host, HostNameProblem, then the folders.
    if (txtUserName->text().isEmpty()) {
        Message(dmError, tr("Bitte einen Usernamen eingeben !"));
        return false;
    }
    if (txtUserPassword->text().isEmpty()) {
        Message(dmError, tr("Bitte ein Passwort eingeben !"));
        return false;
    }
    if (txtHostName->currentText().isEmpty()) {
        Message(dmError, tr("Bitte einen NNTP Host auswählen oder eingeben !"));
        return false;
    }
    // An empty text from HostNameProblem means the host passed.
    if (const QString problem = HostNameProblem(txtHostName->currentText()); !problem.isEmpty()) {
        Message(dmError, problem);
        return false;
    }
    return ValidateFolders();
}

bool TSettingsProgrammPage::ValidateFolders()
{
    const QString download = DownloadFolder->Text();
    const QString cache = CacheFolder->Text();
    const QString sameFolder = tr("Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum "
                                  "Download Ordner. Einstellungen bitte überprüfen !");
    // The write test below runs only on a download folder that passed this check.
    if (FolderEditEmptyOrMissing(download)) {
        Message(dmError, tr("Bitte ein gültiges Downloadverzeichnis auswählen !"));
        return false;
    }
    // Every output of a run goes there: a folder that takes no file would stop each run.
    if (const int error = FolderWriteError(download); error != 0) {
        Message(dmError, tr("In das Downloadverzeichnis „%1“ kann nicht geschrieben werden (%2). "
                            "Bitte ein gültiges Downloadverzeichnis auswählen !")
                             .arg(download, SystemErrorText(error)));
        return false;
    }
    // A first comparison of the two fields as typed, made before either path is resolved.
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
    // The separator is added so that a sibling with a longer name is not taken as inside. With d
    // "/data/dl", the path "/data/dl2" does not start with "/data/dl/", but "/data/dl/cache" does.
    // An outer path that already ends in '/', such as "/", is used as it stands.
    const auto inside = [](const QString& inner, const QString& outer) {
        return inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer
                                                                 : outer + QLatin1Char('/'));
    };
    if (inside(c, d) || inside(d, c)) {
        Message(dmError, tr("Der Pfad zum Cache Ordner liegt im Download Ordner oder enthält ihn. "
                            "Einstellungen bitte überprüfen !"));
        return false;
    }
    // Measured on the text as typed, not on the resolved path.
    if (download.size() > 150) {
        Message(dmError, tr("Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit "
                            "könnte es Probleme geben mit der Speicherung von langen Dateinamen. "
                            "Bitte ein neues Downloadverzeichnis wählen."));
        return false;
    }
    // Reached only when every folder check above passed, so a cache folder is created only for
    // folder settings that are otherwise accepted.
    return ValidateCacheFolder(cache);
}

bool TSettingsProgrammPage::ValidateCacheFolder(const QString& cache)
{
    // Every article body of a run goes into the cache: a folder that cannot be made or written
    // would fail each download. A missing one is made now, as the next start would make it.
    if (!FolderExists(cache) && !QDir().mkpath(cache)) {
        Message(dmError, tr("Das Cache Verzeichnis „%1“ konnte nicht angelegt werden. Bitte ein "
                            "gültiges Cache Verzeichnis auswählen !")
                             .arg(cache));
        return false;
    }
    // Checked even for a folder just made, since creating it does not prove that files can be
    // written inside.
    if (!CanWriteIn(cache)) {
        Message(dmError, tr("In das Cache Verzeichnis „%1“ kann nicht geschrieben werden. Bitte "
                            "ein gültiges Cache Verzeichnis auswählen !")
                             .arg(cache));
        return false;
    }
    return true;
}

bool TSettingsProgrammPage::TakeAccount()
{
    const QString user = txtUserName->text();
    const QString host = txtHostName->currentText();
    // The account is refreshed only when user or host differ from the stored values by
    // SameTextAscii, and both are written before RefreshAccountInfo runs.
    if (!SameTextAscii(user, Settings.Username) || !SameTextAscii(host, Settings.HostName)) {
        Settings.Username = user;
        Settings.HostName = host;
        RefreshAccountInfo(Account(), Hooks.Save);
    }
    // Written again so the typed text is stored even when SameTextAscii judged it equal to the old
    // value.
    Settings.Username = user;
    Settings.HostName = host;
    // The count check runs on every OK, whether or not the account changed, on the refreshed
    // account state when there was a refresh.
    return CheckConnectionCount(Account(), *this);
}

void TSettingsProgrammPage::Store()
{
    // User and host are not written here because TakeAccount has already stored them.
    Settings.Download = DownloadFolder->Text();
    Settings.Cache = CacheFolder->Text();
    Settings.Email = txtUserEMail->text();
    Settings.Password = txtUserPassword->text();
    Settings.Style = cboStyle->currentText();
    // -1, meaning no tariff is picked, stores an empty text rather than the first entry.
    Settings.TarifAuswahl =
        txtTarifAuswahl->currentIndex() >= 0 ? txtTarifAuswahl->currentText() : QString();
    Settings.TarifLeitungen = txtLeitungen->value();

    // These pairs mirror LoadFlags: the three switches read as ticked from "0" there are written
    // back as "0" when ticked.
    Settings.Modus = Flag(chkBeginner->isChecked(), "0", "1");
    Settings.Logs = Flag(chkLogsAn->isChecked(), "0", "1");
    Settings.DebugModus = Flag(chkDebugModus->isChecked(), "1", "0");
    Settings.PortSSL = Flag(chkSSLPortErzwingen->isChecked(), "1", "0");
    Settings.Kurzhilfe = Flag(chkSchnellhilfeAn->isChecked(), "0", "1");
    Settings.DownloadCenter = Flag(chkDownloadCenterLoeschen->isChecked(), "1", "0");
    Settings.ParDownloadPause = Flag(chkParDownloadPause->isChecked(), "1", "0");
    Settings.Tray = Flag(chkTrayMinimieren->isChecked(), "1", "0");
    Settings.Maximiert = Flag(chkMaximieren->isChecked(), "1", "0");

    const std::pair<int, QRadioButton*> ports[] = {
        {119, rdb119}, {80, rdb80}, {443, rdb443}, {563, rdb563}};
    // With no port radio ticked, Settings.Port keeps its previous value, and the same holds for
    // Sprache below.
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
    // Only a picked entry is stored, so a priority that Load could not match is kept.
    if (cboPrioritaet->currentIndex() >= 0)
        Settings.Prioritaet = cboPrioritaet->currentText();
}

// The line count as the connection-count rule sees it.

int TSettingsProgrammPage::SelectedTariffPosition() const
{
    // -1 when no tariff is picked, as after loading an unknown tariff.
    return txtTarifAuswahl->currentIndex();
}

int TSettingsProgrammPage::LinesValue() const
{
    return txtLeitungen->value();
}

void TSettingsProgrammPage::SetLinesValue(int lines)
{
    txtLeitungen->setValue(lines);
}

void TSettingsProgrammPage::SetLinesEnabled(bool enabled)
{
    // Recorded for txtTarifAuswahlChange, which otherwise sets the enabled state itself.
    LinesEnabledSet = true;
    txtLeitungen->setEnabled(enabled);
}

void TSettingsProgrammPage::ShowTooManyLinesWarning()
{
    Message(dmWarning,
            tr("Es wurden mehr Leitungen ausgewählt als durch den Tarif erlaubt sind !"));
}
