// The controls of the settings dialog and their places on its three pages.
#include "shell/TfrmEinstellungen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Folder edits hold at most this many characters, as the folder fields always did.
constexpr int FolderTextLimit = 255;

// Sets the object name and returns the same pointer with its own type, so creating, naming and
// storing a control fit in one expression; the names are how the controls can be found.
template <typename T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QCheckBox* Check(const char* name, const QString& text)
{
    return Named(new QCheckBox(text), name);
}

// With secret true the field shows only placeholder characters; text() still returns what was
// typed.
QLineEdit* Edit(const char* name, bool secret = false)
{
    auto* edit = Named(new QLineEdit, name);
    if (secret)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// A QButtonGroup is exclusive by default, so at most one button of each group is checked.
QRadioButton* Radio(const char* name, const QString& text, QButtonGroup* group)
{
    auto* radio = Named(new QRadioButton(text), name);
    group->addButton(radio);
    return radio;
}

// Tighter than the default margins, so the pages fit into the fixed 631 by 543 dialog.
void Compact(QLayout* layout)
{
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
}
} // namespace

// The pages are built before the connects below, which use the member pointers the page builders
// set. The order of the three Build calls also numbers the folder fields in FolderStarts: download
// 0, cache 1, par monitor 2, par extract 3, silent download 4; the par/rar reader relies on 2 and
// 3.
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

    pgcEinstellungen = Named(new QTabWidget, "pgcEinstellungen");
    tbsProgramm = BuildProgrammPage();
    tbsParNewsreader = BuildParNewsreaderPage();
    tbsSilentDownload = BuildSilentDownloadPage();
    pgcEinstellungen->addTab(tbsProgramm, tr("Programm"));
    pgcEinstellungen->addTab(tbsParNewsreader, tr("Par und Rar / Newsreader"));
    pgcEinstellungen->addTab(tbsSilentDownload, tr("Silent Download"));

    cmdOK = Named(new QPushButton(tr("&OK")), "cmdOK");
    cmdAbbruch = Named(new QPushButton(tr("&Abbruch")), "cmdAbbruch");
    cmdOK->setDefault(true);
    auto* footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(cmdOK);
    footer->addWidget(cmdAbbruch);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->addWidget(pgcEinstellungen);
    root->addLayout(footer);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdAbbruch, &QPushButton::clicked, this, [this] { cmdAbbruchClick(); });
    // activated fires only on a user's choice, so filling or setting these boxes from code does
    // not run their handlers.
    connect(cboStyle, &QComboBox::activated, this, [this] { cboStyleChange(); });
    connect(cboPrioritaet, &QComboBox::activated, this, [this] { cboPrioritaetChange(); });
    // valueChanged and toggled (also below) fire when code sets the value too, so loading the
    // settings into the dialog runs these handlers.
    connect(scbAutomatic, &QScrollBar::valueChanged, this, [this] { scbAutomaticChange(); });
    connect(scbSilentDownloadZeit, &QScrollBar::valueChanged, this,
            [this] { scbSilentDownloadZeitChange(); });
    connect(txtParAktivieren, &QCheckBox::toggled, this, [this] { txtParAktivierenClick(); });
    connect(chkSilentDownloadAktivieren, &QCheckBox::toggled, this,
            [this] { chkSilentDownloadAktivierenClick(); });
    connect(txtTarifAuswahl, &QComboBox::activated, this, [this] { txtTarifAuswahlChange(); });
    connect(cmdParUpdate, &QPushButton::clicked, this, [this] { cmdParUpdateClick(); });
    connect(cmdNewsServerNeu, &QToolButton::clicked, this, [this] { cmdNewsServerNeuClick(); });
    connect(cmdNewsServerSpeichern, &QToolButton::clicked, this,
            [this] { cmdNewsServerSpeichernClick(); });
    connect(cmdNewsServerLoeschen, &QToolButton::clicked, this,
            [this] { cmdNewsServerLoeschenClick(); });
    // itemClicked reacts to the mouse only; moving the selection by keyboard does not fill the
    // fields.
    connect(lsbNewsServer, &QListWidget::itemClicked, this, [this] { lsbNewsServerClick(); });
}

// Builds a folder field with a "..." button and gives it the next index in FolderStarts, the
// folder the button's dialog starts in.
QWidget* TfrmEinstellungen::FolderEdit(QLineEdit*& edit, const QString& objectName)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setMaxLength(FolderTextLimit);
    auto* browse = new QToolButton;
    browse->setObjectName(objectName + QStringLiteral("Auswahl"));
    browse->setText(QStringLiteral("..."));
    row->addWidget(edit);
    row->addWidget(browse);
    // The lambda keeps the index, not a pointer into FolderStarts, since the list may move its
    // storage as later fields append to it.
    const int index = int(FolderStarts.size());
    FolderStarts.append(QString());
    QLineEdit* target = edit;
    connect(browse, &QToolButton::clicked, this, [this, target, index] {
        // Starts in the last chosen folder, or while none was chosen in the field's text: after
        // choosing "/data/a", the next browse starts there even if the field was edited since.
        const QString start =
            FolderStarts.value(index).isEmpty() ? target->text() : FolderStarts.value(index);
        const QString chosen =
            QFileDialog::getExistingDirectory(this, tr("Verzeichnis auswählen"), start);
        // A cancelled dialog returns an empty string and changes neither the field nor the start
        // folder.
        if (!chosen.isEmpty()) {
            target->setText(chosen);
            FolderStarts[index] = chosen;
        }
    });
    return box;
}

QWidget* TfrmEinstellungen::BuildProgrammPage()
{
    auto* page = Named(new QWidget, "tbsProgramm");
    auto* grid = new QGridLayout(page);
    Compact(grid);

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
    // The line count stays between 1 and 20; the spin box clamps values outside.
    txtLeitungen->setRange(1, 20);
    // Each pair is a label and its field, put in one grid row each, from row 0 to row 5.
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

    // The group belongs to the page, so it is destroyed with it.
    auto* portGroup = new QButtonGroup(page);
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

    auto* languageGroup = new QButtonGroup(page);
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

    cboStyle = Named(new QComboBox, "cboStyle");
    auto* styleBox = new QGroupBox(tr("Morvantigrade Style :"));
    auto* styles = new QVBoxLayout(styleBox);
    Compact(styles);
    styles->addWidget(cboStyle);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(portBox);
    right->addWidget(languageBox);
    right->addWidget(styleBox);

    auto* folders = new QGridLayout;
    folders->setSpacing(3);
    folders->addWidget(new QLabel(tr("Download :")), 0, 0);
    folders->addWidget(FolderEdit(txtDownVerz, QStringLiteral("txtDownVerz")), 0, 1);
    folders->addWidget(new QLabel(tr("Cache :")), 1, 0);
    folders->addWidget(FolderEdit(txtCacheVerz, QStringLiteral("txtCacheVerz")), 1, 1);
    cboPrioritaet = Named(new QComboBox, "cboPrioritaet");
    // Their indexes run from 0 for "über Normal" to 4 for "Leerlauf", in this order.
    cboPrioritaet->addItems({QStringLiteral("über Normal"), QStringLiteral("Normal"),
                             QStringLiteral("unter Normal"), QStringLiteral("niedrig"),
                             QStringLiteral("Leerlauf")});
    // The question spans both columns of row 2 and the box sits over the right column aligned
    // right, so both share one row.
    folders->addWidget(new QLabel(tr("In welcher Priorität soll das Programm laufen :")), 2, 0, 1,
                       2);
    folders->addWidget(cboPrioritaet, 2, 1, Qt::AlignRight);

    scbAutomatic = Named(new QScrollBar(Qt::Horizontal), "scbAutomatic");
    // The progress bar gets the same range 0 to 300, so it can show the scroll bar's value as a
    // bar.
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
    // The list's order is the order of the switches from top to bottom.
    for (QCheckBox* box :
         {chkBeginner, chkLogsAn, chkDebugModus, chkDownloadCenterLoeschen, chkTrayMinimieren,
          chkMaximieren, chkParDownloadPause, chkSchnellhilfeAn})
        switches->addWidget(box);

    // Account fields left and port, language and style right in row 0; folders, saving interval
    // and switches span both columns below.
    grid->addLayout(account, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(folders, 1, 0, 1, 2);
    grid->addLayout(automatic, 2, 0, 1, 2);
    grid->addLayout(switches, 3, 0, 1, 2);
    // Row 4 takes spare height so the rows stay at the top; the columns share width 3 to 2.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    return page;
}

QWidget* TfrmEinstellungen::BuildParNewsreaderPage()
{
    auto* page = Named(new QWidget, "tbsParNewsreader");
    auto* column = new QVBoxLayout(page);
    Compact(column);

    auto* parBox = new QGroupBox(tr("Par und Rar Einstellungen"));
    auto* par = new QGridLayout(parBox);
    Compact(par);
    txtParAktivieren = Check("txtParAktivieren", tr("Par und Rar aktivieren"));
    cmdParUpdate = Named(new QPushButton(tr("Update")), "cmdParUpdate");
    // The update button is hidden when built.
    cmdParUpdate->setVisible(false);
    par->addWidget(txtParAktivieren, 0, 0);
    par->addWidget(cmdParUpdate, 0, 1, Qt::AlignRight);
    par->addWidget(new QLabel(tr("Überprüfungsverzeichnis :")), 1, 0);
    // The monitor folder is built before the extract folder, which gives them FolderStarts indexes
    // 2 and 3.
    par->addWidget(
        FolderEdit(txtParDownloadVerzeichnis, QStringLiteral("txtParDownloadVerzeichnis")), 1, 1);
    par->addWidget(new QLabel(tr("Entpackungsverzeichnis :")), 2, 0);
    par->addWidget(FolderEdit(txtParEntpackVerzeichnis, QStringLiteral("txtParEntpackVerzeichnis")),
                   2, 1);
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
    // Starts at 1 because row 0 holds the tool bar; after five rows r is 6, the row that takes the
    // spare height.
    int r = 1;
    for (const auto& [text, edit] : rows) {
        fields->addWidget(new QLabel(text), r, 0);
        fields->addWidget(edit, r++, 1);
    }
    fields->setRowStretch(r, 1);
    news->addLayout(list, 0, 0);
    news->addLayout(fields, 0, 1);
    news->setColumnStretch(0, 2);
    news->setColumnStretch(1, 3);

    column->addWidget(parBox);
    // The news box takes the height the par box leaves.
    column->addWidget(newsBox, 1);
    return page;
}

QWidget* TfrmEinstellungen::BuildSilentDownloadPage()
{
    auto* page = Named(new QWidget, "tbsSilentDownload");
    auto* grid = new QGridLayout(page);
    Compact(grid);
    chkSilentDownloadAktivieren =
        Check("chkSilentDownloadAktivieren", tr("Silent Download aktivieren"));
    scbSilentDownloadZeit = Named(new QScrollBar(Qt::Horizontal), "scbSilentDownloadZeit");
    // Range 30 to 600, which the progress bar below repeats.
    scbSilentDownloadZeit->setRange(30, 600);
    prbSilentDownloadAnzeige = Named(new QProgressBar, "prbSilentDownloadAnzeige");
    prbSilentDownloadAnzeige->setRange(30, 600);
    prbSilentDownloadAnzeige->setTextVisible(false);
    prbSilentDownloadAnzeige->setMaximumHeight(8);
    lblSilentDownloadZeit = Named(new QLabel, "lblSilentDownloadZeit");
    tmpSilentDownloadZeitAngabeVon = Named(new QTimeEdit, "tmpSilentDownloadZeitAngabeVon");
    tmpSilentDownloadZeitAngabeBis = Named(new QTimeEdit, "tmpSilentDownloadZeitAngabeBis");
    // Both times are shown as 24-hour times with seconds.
    for (QTimeEdit* picker : {tmpSilentDownloadZeitAngabeVon, tmpSilentDownloadZeitAngabeBis})
        picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));

    grid->addWidget(chkSilentDownloadAktivieren, 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Verzeichnis :")), 1, 0);
    // The last folder field built, index 4 in FolderStarts.
    grid->addWidget(
        FolderEdit(txtSilentDownloadVerzeichnis, QStringLiteral("txtSilentDownloadVerzeichnis")), 1,
        1, 1, 2);
    grid->addWidget(new QLabel(tr("Überprüfungsintervall :")), 2, 0);
    grid->addWidget(scbSilentDownloadZeit, 2, 1);
    grid->addWidget(lblSilentDownloadZeit, 2, 2);
    grid->addWidget(prbSilentDownloadAnzeige, 3, 1);
    grid->addWidget(new QLabel(tr("Download soll gestartet werden zwischen :")), 4, 0);
    auto* times = new QHBoxLayout;
    times->addWidget(tmpSilentDownloadZeitAngabeVon);
    times->addWidget(new QLabel(tr("und")));
    times->addWidget(tmpSilentDownloadZeitAngabeBis);
    times->addStretch();
    grid->addLayout(times, 4, 1, 1, 2);
    // Row 5 takes spare height so the rows above keep their size.
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    return page;
}
