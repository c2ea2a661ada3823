/*
 * Builds the Updater's fixed-size window and serves as the engine's IUpdaterView. The engine reads
 * and sets the checkboxes, version labels, captions, progress and status through the small
 * accessors at the end, while the window's slots decide which engine run a click starts. The start
 * mode is taken from the command line when the window is first shown. It chooses which boxes are
 * pre-checked, whether passed-in versions are shown and what Start does. Message boxes go through
 * the replaceable BoxHandler, and timEnde counts the Ende caption down before closing the window.
 */
#include "updater/TfrmMain.h"

#include "core/Helpers.h"
#include "platform/ProgramStarter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <limits>

namespace {

// The Start button's caption also stores state: cmdUpdateStartClick compares it with these two
// texts to pick between the version check and the update.
const QString CaptionStart = QStringLiteral("Start");
const QString CaptionCheck = QStringLiteral("Prüfen");

// anmStatus: sheets flying from one folder to the other while a run works.
class TCopyAnimation : public QWidget
{
public:
    // 34 frames at 60 ms make one flight of the sheet take about two seconds before it starts
    // again.
    explicit TCopyAnimation(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(272, 60);
        Tick.setInterval(60);
        QObject::connect(&Tick, &QTimer::timeout, this, [this] {
            Frame = (Frame + 1) % 34;
            update();
        });
    }
    void SetRunning(bool running)
    {
        if (running)
            Tick.start();
        else
            Tick.stop();
        // The animation is only visible while it runs, so its stopped frame is never shown.
        setVisible(running);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor folder(0xe8, 0xb8, 0x4a);
        const auto drawFolder = [&](int x) {
            p.setBrush(folder.darker(115));
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(x, 22, 44, 30), 3, 3);
            p.setBrush(folder);
            p.drawRoundedRect(QRectF(x, 28, 44, 24), 3, 3);
        };
        // The folders sit at x 8 and x width-52, which is 220 at the fixed width of 272; each is
        // 44 wide.
        drawFolder(8);
        drawFolder(width() - 52);
        // Frame 0 to 33 maps to t 0 to 1. x moves from 30 to width-60, that is 30 to 212. y
        // follows a parabola from 26 up to 8 at t = 0.5 and back to 26.
        const double t = Frame / 33.0;
        const double x = 30 + t * (width() - 90);
        const double y = 26 - 18 * 4 * t * (1 - t);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x55, 0x66, 0x77), 1));
        p.drawRect(QRectF(x, y, 16, 20));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(x + 3, y + 5 + i * 4), QPointF(x + 13, y + 5 + i * 4));
    }

private:
    QTimer Tick;
    int Frame = 0;
};

QLabel* CentredLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(90);
    return label;
}

} // namespace

// Returns null when Qt's German texts are not found. The caller must keep the returned translator
// alive for as long as it stays installed, because the application only holds a pointer to it.
std::unique_ptr<QTranslator> InstallGermanQtTexts()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

namespace Updater {

TfrmMain::TBoxHandler& TfrmMain::BoxHandler()
{
    // A single function object returned by reference, so assigning to it changes every later box.
    // A question counts as true only on Yes; an information box always returns true.
    static TBoxHandler handler = [](QWidget* parent, const QString& text, bool question) {
        if (question)
            return QMessageBox::question(parent, QStringLiteral("Morvantigrade Updater"), text,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        QMessageBox::information(parent, QStringLiteral("Morvantigrade Updater"), text);
        return true;
    };
    return handler;
}

// Engine holds the window as its view before BuildControls has created any widget, so the engine
// must not use the view while it is being built.
TfrmMain::TfrmMain(const QStringList& arguments, const QString& programFolder,
                   const TUpdaterTiming& timing)
    : Engine(*this, programFolder, timing), Arguments(arguments)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Morvantigrade Updater Version 0.0.6.0"));
    BuildControls();
    // FormCreate: the built-in skin.
    QFile skin(QStringLiteral(":/updater/calcium.qss"));
    if (skin.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(skin.readAll()));
    timEnde = new QTimer(this);
    timEnde->setObjectName(QStringLiteral("timEnde"));
    timEnde->setInterval(timing.CloseTickMs);
    connect(timEnde, &QTimer::timeout, this, &TfrmMain::timEndeTimer);
    // The size is fixed before centring, so rect() already has the final size when the window is
    // moved to the middle of the screen.
    setFixedSize(513, 461);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addWidget(BuildVersionsGroup());
    layout->addWidget(BuildChoicesGroup());
    layout->addWidget(BuildTransferGroup());
    layout->addLayout(BuildButtons());
    layout->addWidget(BuildStatusBar());
}

QGroupBox* TfrmMain::BuildVersionsGroup()
{
    grpStandard = new QGroupBox(this);
    grpStandard->setObjectName(QStringLiteral("grpStandard"));
    // Grid columns: 0 caption, 1 local version, 2 sign, 3 published version, 4 the logo spanning
    // all four rows. Row 0 holds the headings.
    auto* versions = new QGridLayout(grpStandard);
    lblLokaleVersion = CentredLabel(grpStandard, "lblLokaleVersion");
    lblLokaleVersion->setText(tr("lokale Version"));
    lblInternetVersion = CentredLabel(grpStandard, "lblInternetVersion");
    lblInternetVersion->setText(tr("Internet Version"));
    versions->addWidget(lblLokaleVersion, 0, 1);
    versions->addWidget(lblInternetVersion, 0, 3);
    const auto row = [&](int r, QLabel*& caption, const char* captionName, const QString& text,
                         QLabel*& local, const char* localName, QLabel*& sign, const char* signName,
                         QLabel*& published, const char* publishedName) {
        caption = new QLabel(text, grpStandard);
        caption->setObjectName(QLatin1String(captionName));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        local = CentredLabel(grpStandard, localName);
        sign = CentredLabel(grpStandard, signName);
        sign->setMinimumWidth(30);
        published = CentredLabel(grpStandard, publishedName);
        versions->addWidget(caption, r, 0);
        versions->addWidget(local, r, 1);
        versions->addWidget(sign, r, 2);
        versions->addWidget(published, r, 3);
    };
    row(1, lblProgramm, "lblProgramm", tr("Programm :"), lblProgrammLokal, "lblProgrammLokal",
        lblProgrammVU, "lblProgrammVU", lblProgrammInternet, "lblProgrammInternet");
    row(2, lblSkins, "lblSkins", tr("Skins :"), lblSkinsLokal, "lblSkinsLokal", lblSkinsVU,
        "lblSkinsVU", lblSkinsInternet, "lblSkinsInternet");
    row(3, lblHilfe, "lblHilfe", tr("Hilfedateien :"), lblHilfeLokal, "lblHilfeLokal", lblHilfeVU,
        "lblHilfeVU", lblHilfeInternet, "lblHilfeInternet");
    auto* logo = new QLabel(grpStandard);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setText(QStringLiteral("<b style='font-size:15pt;color:#2f4a68'>M</b>"));
    logo->setAlignment(Qt::AlignCenter);
    versions->addWidget(logo, 0, 4, 4, 1);
    return grpStandard;
}

QGroupBox* TfrmMain::BuildChoicesGroup()
{
    grpAuswahl = new QGroupBox(this);
    grpAuswahl->setObjectName(QStringLiteral("grpAuswahl"));
    auto* choices = new QVBoxLayout(grpAuswahl);
    choices->setContentsMargins(4, 4, 4, 4);
    pclUpdate = new QTabWidget(grpAuswahl);
    pclUpdate->setObjectName(QStringLiteral("pclUpdate"));
    sTabSheet1 = new QWidget;
    sTabSheet1->setObjectName(QStringLiteral("sTabSheet1"));
    sTabSheet2 = new QWidget;
    sTabSheet2->setObjectName(QStringLiteral("sTabSheet2"));
    const auto box = [](QWidget* page, const char* name, const QString& text) {
        auto* check = new QCheckBox(text, page);
        check->setObjectName(QLatin1String(name));
        page->layout()->addWidget(check);
        return check;
    };
    // Each page gets its layout before box() is called, because box() adds to page->layout().
    for (QWidget* page : {sTabSheet1, sTabSheet2})
        (new QVBoxLayout(page))->setContentsMargins(4, 6, 2, 6);
    chkMorvantigradeDownload = box(sTabSheet1, "chkMorvantigradeDownload",
                                   tr("Update des Morvantigrades incl. aller benötigten Dateien "
                                      "herunterladen (ca. 40.0 MB)"));
    chkMorvantigradeSkinDownload =
        box(sTabSheet1, "chkMorvantigradeSkinDownload",
            tr("Update der Morvantigrade Skin Dateien herunterladen (ca. 3.6 MB)"));
    chkMorvantigradeHilfeDownload =
        box(sTabSheet1, "chkMorvantigradeHilfeDownload",
            tr("Update der Morvantigrade Hilfedateien herunterladen (ca. 5.0 MB)"));
    chkInstallerDownload =
        box(sTabSheet2, "chkInstallerDownload",
            tr("Morvantigrade Installationsprogramm herunterladen (ca. 44.7 MB)"));
    chkRarSlaveDownload = box(sTabSheet2, "chkRarSlaveDownload",
                              tr("Par and Rar Komponenten herunterladen (ca. 1.2 MB)"));
    chkAlteVersionDownload = box(sTabSheet2, "chkAlteVersionDownload",
                                 tr("Wiederherstellen der letzten veröffentlichten Version des "
                                    "Morvantigrades (ca. 11.0 MB)"));
    for (QCheckBox* check :
         {chkMorvantigradeDownload, chkMorvantigradeSkinDownload, chkMorvantigradeHilfeDownload,
          chkInstallerDownload, chkRarSlaveDownload, chkAlteVersionDownload})
        check->setStyleSheet(QStringLiteral("QCheckBox { padding: 2px; }"));
    pclUpdate->addTab(sTabSheet1, tr("Update Morvantigrade "));
    pclUpdate->addTab(sTabSheet2, tr("Update Morvantigrade Zubehör"));
    choices->addWidget(pclUpdate);
    // Only the accessory boxes react to clicks. QCheckBox::clicked fires for the user only, not
    // for setChecked, so PrepareForStartMode and the engine can check boxes without running
    // AccessoryClick.
    connect(chkInstallerDownload, &QCheckBox::clicked, this, &TfrmMain::chkInstallerDownloadClick);
    connect(chkRarSlaveDownload, &QCheckBox::clicked, this, &TfrmMain::chkRarSlaveDownloadClick);
    connect(chkAlteVersionDownload, &QCheckBox::clicked, this,
            &TfrmMain::chkAlteVersionDownloadClick);
    return grpAuswahl;
}

QGroupBox* TfrmMain::BuildTransferGroup()
{
    grpStatistik = new QGroupBox(this);
    grpStatistik->setObjectName(QStringLiteral("grpStatistik"));
    auto* transfer = new QGridLayout(grpStatistik);
    lblStatusUebertrage = new QLabel(tr("Übertrage gerade :"), grpStatistik);
    lblStatusUebertrage->setObjectName(QStringLiteral("lblStatusUebertrage"));
    // Room for the dots of the capital umlaut.
    lblStatusUebertrage->setMinimumHeight(lblStatusUebertrage->fontMetrics().height() + 6);
    lblStatusUebertrageText = new QLabel(grpStatistik);
    lblStatusUebertrageText->setObjectName(QStringLiteral("lblStatusUebertrageText"));
    auto* animation = new TCopyAnimation(grpStatistik);
    animation->setObjectName(QStringLiteral("anmStatus"));
    animation->setVisible(false);
    anmStatus = animation;
    prgStatus = new QProgressBar(grpStatistik);
    prgStatus->setObjectName(QStringLiteral("prgStatus"));
    prgStatus->setTextVisible(false);
    // 0 to 100 until the engine sets a real maximum through SetProgressMaximum.
    prgStatus->setRange(0, 100);
    prgStatus->setValue(0);
    transfer->addWidget(lblStatusUebertrage, 0, 0);
    transfer->addWidget(lblStatusUebertrageText, 0, 1);
    transfer->addWidget(anmStatus, 1, 0, 1, 2, Qt::AlignCenter);
    transfer->addWidget(prgStatus, 2, 0, 1, 2);
    transfer->setRowMinimumHeight(1, 60);
    transfer->setColumnStretch(1, 1);
    return grpStatistik;
}

QHBoxLayout* TfrmMain::BuildButtons()
{
    auto* buttons = new QHBoxLayout;
    cmdUpdateStart = new QPushButton(CaptionStart, this);
    cmdUpdateStart->setObjectName(QStringLiteral("cmdUpdateStart"));
    cmdUpdateEnde = new QPushButton(QStringLiteral("Ende"), this);
    cmdUpdateEnde->setObjectName(QStringLiteral("cmdUpdateEnde"));
    // Enter presses the focused button, as in the program's dialogs (the window is none).
    cmdUpdateStart->setAutoDefault(true);
    cmdUpdateEnde->setAutoDefault(true);
    buttons->addStretch();
    buttons->addWidget(cmdUpdateStart);
    buttons->addWidget(cmdUpdateEnde);
    connect(cmdUpdateStart, &QPushButton::clicked, this, &TfrmMain::cmdUpdateStartClick);
    connect(cmdUpdateEnde, &QPushButton::clicked, this, &TfrmMain::cmdUpdateEndeClick);
    return buttons;
}

QStatusBar* TfrmMain::BuildStatusBar()
{
    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    stbStatus->setSizeGripEnabled(false);
    stbStatusPanel = new QLabel(stbStatus);
    stbStatusPanel->setObjectName(QStringLiteral("stbStatusPanel"));
    stbStatus->addWidget(stbStatusPanel, 1);
    return stbStatus;
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // showEvent fires again whenever the window is shown anew; the flag makes the start-up run
    // only once.
    if (ShowStarted)
        return;
    ShowStarted = true;
    // After the window is on the screen, as the form's OnShow would run.
    QTimer::singleShot(0, this, &TfrmMain::FormShow);
}

void TfrmMain::FormShow()
{
    // Settings come first, because SetUpdateAccount below uses them.
    Engine.LoadUpdateSettings();
    cmdUpdateStart->setFocus();
    Engine.ProgramReplaced = 0;
    // Eleven ticks of timEnde, shown as 10 down to 0, pass before the window closes by itself.
    CloseCountdown = 10;
    if (!MakeProgramFolders()) {
        ShowDone = true;
        close();
        return;
    }
    Engine.SetUpdateAccount();

    // Parsed only after the folders exist. Mode 99, a command line StartModeOf cannot read, ends
    // the Updater after an error box.
    StartMode = StartModeOf(Arguments);
    PrepareForStartMode();
    if (StartMode == 99) {
        BoxHandler()(
            this, QStringLiteral("Fehler im Morvantigrade Updater. Beende das Programm !!"), false);
        ShowDone = true;
        close();
        return;
    }
    if (StartMode == 1 || StartMode == 6)
        ShowPassedVersions();
    ShowDone = true;
}

// The folder text is joined directly with each name, so ProgramFolder must end in a separator. The
// first folder that is missing and cannot be made stops the loop with an error box.
bool TfrmMain::MakeProgramFolders()
{
    const QString folder = Engine.ProgramFolder();
    for (const char* name : {"Help", "Tools", "dll", "Daten", "Skins"}) {
        const QString path = folder + QLatin1String(name);
        if (!FolderExists(path) && !QDir().mkpath(path)) {
            BoxHandler()(
                this,
                QStringLiteral("Verzeichnis \"") + QLatin1String(name) +
                    QStringLiteral("\" kann nicht angelegt werden. Beende das Programm !!"),
                false);
            return false;
        }
    }
    return true;
}

void TfrmMain::PrepareForStartMode()
{
    // Mode 0 asks for a check first. Modes 1, 6 and 5 pre-check the program, skins and help boxes.
    // Mode 4 pre-checks the Par and Rar box on the accessory tab. Mode 99 changes nothing.
    switch (StartMode) {
    case 0:
        cmdUpdateStart->setText(CaptionCheck);
        Engine.SetStatusText(QStringLiteral(
            "Um zu Prüfen ob ein Update vorliegt, drücken Sie bitte den Prüfbutton."));
        break;
    case 1:
    case 6:
    case 5:
        chkMorvantigradeDownload->setChecked(true);
        chkMorvantigradeSkinDownload->setChecked(true);
        chkMorvantigradeHilfeDownload->setChecked(true);
        cmdUpdateStart->setText(CaptionStart);
        if (StartMode == 5)
            Engine.SetStatusText(
                QStringLiteral("Benötigte Daten des Morvantigrades müssen nachgeladen werden !!"));
        break;
    case 4:
        chkRarSlaveDownload->setChecked(true);
        cmdUpdateStart->setText(CaptionStart);
        pclUpdate->setCurrentWidget(sTabSheet2);
        Engine.SetStatusText(QStringLiteral("Bitte drücken Sie den Startbutton."));
        break;
    default:
        break;
    }
}

// StartModeOf returns 1 for four arguments and 6 for six, so the indexes read here exist. The
// order is: local program, local help, published program, published help, then local skins and
// published skins in mode 6.
void TfrmMain::ShowPassedVersions()
{
    Engine.LoadUpdateSettings();
    const QStringList& a = Arguments;
    lblProgrammLokal->setText(a.at(0));
    lblHilfeLokal->setText(a.at(1));
    lblProgrammInternet->setText(a.at(2));
    lblHilfeInternet->setText(a.at(3));
    Engine.PublishedProgramVersion = a.at(2);
    Engine.PublishedHelpVersion = a.at(3);
    lblProgrammVU->setText(VersionSign(a.at(0), a.at(2)));
    lblHilfeVU->setText(VersionSign(a.at(1), a.at(3)));
    if (StartMode == 6) {
        lblSkinsLokal->setText(a.at(4));
        lblSkinsInternet->setText(a.at(5));
        Engine.PublishedSkinsVersion = a.at(5);
        lblSkinsVU->setText(VersionSign(a.at(4), a.at(5)));
    }
    // In mode 1 no skins versions are passed, so only the program and help signs decide whether
    // there is an update.
    const bool equal = lblProgrammVU->text() == u'=' && lblHilfeVU->text() == u'=' &&
                       (StartMode == 1 || lblSkinsVU->text() == u'=');
    if (equal) {
        Engine.SetStatusText(QStringLiteral("Es liegt kein Update vor."));
        cmdUpdateStart->setEnabled(false);
    } else {
        Engine.SetStatusText(QStringLiteral(
            "Update liegt vor. Drücken Sie den Startbutton um den Download zu beginnen."));
        cmdUpdateStart->setEnabled(true);
    }
}

void TfrmMain::cmdUpdateStartClick()
{
    // In mode 0, a checked accessory box turns the check into a Start, which goes straight to
    // RunUpdate.
    const bool accessory = chkInstallerDownload->isChecked() || chkRarSlaveDownload->isChecked() ||
                           chkAlteVersionDownload->isChecked();
    if (StartMode == 0) {
        if (accessory)
            cmdUpdateStart->setText(CaptionStart);
        if (cmdUpdateStart->text() == CaptionCheck) {
            Engine.RunVersionCheck();
            return;
        }
        if (cmdUpdateStart->text() == CaptionStart) {
            Engine.DisableControls();
            Engine.RunUpdate();
            return;
        }
    }
    // In modes 1 and 6, any checked box starts the engine's StartUpdate. With nothing checked, the
    // click only re-enables the controls below.
    if (StartMode == 1 || StartMode == 6) {
        if (accessory || chkMorvantigradeDownload->isChecked() ||
            chkMorvantigradeSkinDownload->isChecked() ||
            chkMorvantigradeHilfeDownload->isChecked()) {
            Engine.StartUpdate();
            return;
        }
    }
    // Modes 4 and 5 run their engine step. Every path that reaches here, including a mode 0
    // caption that is neither text, ends by re-enabling the controls.
    if (StartMode == 4)
        Engine.RunAccessoryUpdate();
    else if (StartMode == 5)
        Engine.ReloadInstallFiles();
    Engine.EnableControls();
}

void TfrmMain::cmdUpdateEndeClick()
{
    timEnde->stop();
    close();
}

bool TfrmMain::AllSignsEqual() const
{
    // True only when all three rows, skins included, show the equal sign.
    return lblProgrammVU->text() == u'=' && lblSkinsVU->text() == u'=' &&
           lblHilfeVU->text() == u'=';
}

void TfrmMain::AccessoryClick(QCheckBox* clicked)
{
    // Checking an accessory box enables Start even when every version is current, since the
    // accessory run is still work to do.
    if (clicked->isChecked()) {
        if (AllSignsEqual())
            cmdUpdateStart->setEnabled(true);
        cmdUpdateStart->setFocus();
        cmdUpdateStart->setText(CaptionStart);
    }
    // With no accessory box left, the button goes back to Prüfen. It is disabled and focus moves
    // to Ende when every sign is equal.
    if (!chkInstallerDownload->isChecked() && !chkRarSlaveDownload->isChecked() &&
        !chkAlteVersionDownload->isChecked()) {
        if (AllSignsEqual()) {
            cmdUpdateStart->setEnabled(false);
            cmdUpdateEnde->setFocus();
        } else {
            cmdUpdateStart->setFocus();
        }
        cmdUpdateStart->setText(CaptionCheck);
    }
}

void TfrmMain::chkInstallerDownloadClick()
{
    AccessoryClick(chkInstallerDownload);
}

void TfrmMain::chkRarSlaveDownloadClick()
{
    AccessoryClick(chkRarSlaveDownload);
}

void TfrmMain::chkAlteVersionDownloadClick()
{
    AccessoryClick(chkAlteVersionDownload);
}

void TfrmMain::timEndeTimer()
{
    // Started through StartCloseCountdown. From 10 the caption shows 9 down to 0, and the next
    // tick closes the window.
    --CloseCountdown;
    if (CloseCountdown < 0) {
        timEnde->stop();
        close();
        return;
    }
    cmdUpdateEnde->setText(QStringLiteral("Ende [%1]").arg(CloseCountdown));
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // FormCloseQuery: the hand-back, once, whichever way the window closes.
    if (!HandedBack && (StartMode == 1 || StartMode == 6) && Engine.ProgramReplaced == 1) {
        HandedBack = true;
        ProgramStarter().Start(Engine.MainProgramPath(), {});
    }
    timEnde->stop();
    event->accept();
}

QCheckBox* TfrmMain::Box(TUpdateChoice choice) const
{
    // OldVersion, and any value not listed, maps to the restore box.
    switch (choice) {
    case TUpdateChoice::Program:
        return chkMorvantigradeDownload;
    case TUpdateChoice::Help:
        return chkMorvantigradeHilfeDownload;
    case TUpdateChoice::Skins:
        return chkMorvantigradeSkinDownload;
    case TUpdateChoice::Installer:
        return chkInstallerDownload;
    case TUpdateChoice::RarSlave:
        return chkRarSlaveDownload;
    case TUpdateChoice::OldVersion:
        break;
    }
    return chkAlteVersionDownload;
}

QLabel* TfrmMain::Label(TVersionLabel label) const
{
    // Indexed by the enum's integer value, so this order, each part's local, sign and published
    // label, has to match TVersionLabel.
    QLabel* const labels[] = {lblProgrammLokal, lblProgrammVU, lblProgrammInternet,
                              lblHilfeLokal,    lblHilfeVU,    lblHilfeInternet,
                              lblSkinsLokal,    lblSkinsVU,    lblSkinsInternet};
    return labels[static_cast<int>(label)];
}

void TfrmMain::SetStatusPanel(const QString& text)
{
    stbStatusPanel->setText(text);
}

void TfrmMain::SetControlsEnabled(bool enabled)
{
    // Covers both buttons and all six checkboxes, so nothing can be clicked while a run disables
    // them.
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmdUpdateStart, cmdUpdateEnde, chkMorvantigradeDownload, chkMorvantigradeSkinDownload,
             chkMorvantigradeHilfeDownload, chkInstallerDownload, chkRarSlaveDownload,
             chkAlteVersionDownload})
        w->setEnabled(enabled);
}

bool TfrmMain::IsChecked(TUpdateChoice choice) const
{
    return Box(choice)->isChecked();
}

void TfrmMain::SetChecked(TUpdateChoice choice, bool checked)
{
    Box(choice)->setChecked(checked);
}

QString TfrmMain::LabelText(TVersionLabel label) const
{
    return Label(label)->text();
}

void TfrmMain::SetLabelText(TVersionLabel label, const QString& text)
{
    Label(label)->setText(text);
}

QString TfrmMain::StartCaption() const
{
    return cmdUpdateStart->text();
}

void TfrmMain::SetStartCaption(const QString& caption)
{
    cmdUpdateStart->setText(caption);
}

void TfrmMain::SetStartEnabled(bool enabled)
{
    cmdUpdateStart->setEnabled(enabled);
}

void TfrmMain::SetEndeEnabled(bool enabled)
{
    cmdUpdateEnde->setEnabled(enabled);
}

void TfrmMain::SetTransferFile(const QString& name)
{
    lblStatusUebertrageText->setText(name);
}

void TfrmMain::SetProgressMaximum(qint64 maximum)
{
    // The bar holds only an int, so larger sizes are capped. A 5 GB file gives a maximum of
    // 2147483647.
    prgStatus->setRange(
        0, static_cast<int>(std::min<qint64>(maximum, std::numeric_limits<int>::max())));
}

void TfrmMain::SetProgressPosition(qint64 position)
{
    // Capped at the bar's maximum, so a position beyond the clamped range shows as full.
    prgStatus->setValue(static_cast<int>(std::min<qint64>(position, prgStatus->maximum())));
}

qint64 TfrmMain::ProgressMaximum() const
{
    return prgStatus->maximum();
}

void TfrmMain::SetAnimationRunning(bool running)
{
    // anmStatus is only ever the TCopyAnimation built in BuildTransferGroup, which makes this cast
    // hold.
    static_cast<TCopyAnimation*>(anmStatus)->SetRunning(running);
}

bool TfrmMain::AskRetry(const QString& text)
{
    return BoxHandler()(this, text, true);
}

void TfrmMain::StartCloseCountdown()
{
    timEnde->start();
}

void TfrmMain::ProcessEvents()
{
    // Modal wait: the update's FTP steps run on the main thread; this window shows only their
    // progress and repaints its gauge and texts between them.
    QCoreApplication::processEvents();
}

} // namespace Updater
