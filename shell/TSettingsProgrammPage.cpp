#include "shell/TSettingsProgrammPage.h"

#include "shell/SettingsPageParts.h"
#include "shell/TFolderEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

using namespace settingspage;

TSettingsProgrammPage::TSettingsProgrammPage()
{
    setObjectName(QStringLiteral("tbsProgramm"));
    auto* grid = new QGridLayout(this);
    Compact(grid);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(BuildPorts());
    right->addWidget(BuildLanguages());
    right->addWidget(BuildStyle());
    grid->addLayout(BuildAccount(), 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(BuildFoldersAndPriority(), 1, 0, 1, 2);
    grid->addLayout(BuildAutomaticSave(), 2, 0, 1, 2);
    grid->addLayout(BuildSwitches(), 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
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
    txtLeitungen->setRange(1, 20);
    const std::pair<QString, QWidget*> accountRows[] = {
        {tr("Username :"), txtUserName},         {tr("Passwort :"), txtUserPassword},
        {tr("E-Mail :"), txtUserEMail},          {tr("Host/Server :"), txtHostName},
        {tr("Tarifauswahl :"), txtTarifAuswahl}, {tr("Leitungen :"), txtLeitungen},
    };
    int r = 0;
    for (const auto& [text, field] : accountRows) {
        account->addWidget(new QLabel(text), r, 0);
        account->addWidget(field, r++, 1);
    }
    return account;
}

QGroupBox* TSettingsProgrammPage::BuildPorts()
{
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
    cboPrioritaet->addItems({QStringLiteral("über Normal"), QStringLiteral("Normal"),
                             QStringLiteral("unter Normal"), QStringLiteral("niedrig"),
                             QStringLiteral("Leerlauf")});
    folders->addWidget(new QLabel(tr("In welcher Priorität soll das Programm laufen :")), 2, 0, 1,
                       2);
    folders->addWidget(cboPrioritaet, 2, 1, Qt::AlignRight);
    return folders;
}

QGridLayout* TSettingsProgrammPage::BuildAutomaticSave()
{
    scbAutomatic = Named(new QScrollBar(Qt::Horizontal), "scbAutomatic");
    scbAutomatic->setRange(0, 300);
    prbAutomatic = Named(new QProgressBar, "prbAutomatic");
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
