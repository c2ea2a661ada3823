/*
 * Drives the real updater window TfrmMain against the FTP test server. Each test opens the window
 * with the start arguments under test, clicks or keys its controls found by object name, then
 * checks labels, status text, the close countdown and what the run wrote. UpdaterWindow builds on
 * UpdaterFolder and serves a shell script as the program, so a start shows up as a file. It routes
 * message boxes into Boxes unless a test restores the real ones. Shot saves pictures only when a
 * screenshot folder is set in the environment.
 */
#include "tests/support/Controls.h"
#include "tests/support/PumpUntil.h"
#include "tests/updater/UpdaterFixture.h"
#include "updater/TfrmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>

namespace {

using Updater::TfrmMain;

// The window's controls as the tests reach them: by their object names, looked up when asked for.
class TUpdaterControls
{
public:
    // Holds a reference, so it must not outlive the window it was made for.
    explicit TUpdaterControls(const QWidget& window) : Window(window) {}

// #Name turns the getter's name into the object-name string, so the getter and the looked-up name
// always agree.
#define MV_CONTROL(Type, Name)                                                                     \
    Type* Name() const                                                                             \
    {                                                                                              \
        return Control<Type>(Window, QStringLiteral(#Name));                                       \
    }
    MV_CONTROL(QLabel, lblProgrammLokal)
    MV_CONTROL(QLabel, lblProgrammVU)
    MV_CONTROL(QLabel, lblProgrammInternet)
    MV_CONTROL(QLabel, lblSkinsVU)
    MV_CONTROL(QLabel, lblHilfeVU)
    MV_CONTROL(QTabWidget, pclUpdate)
    MV_CONTROL(QWidget, sTabSheet2)
    MV_CONTROL(QCheckBox, chkMorvantigradeSkinDownload)
    MV_CONTROL(QCheckBox, chkMorvantigradeHilfeDownload)
    MV_CONTROL(QCheckBox, chkInstallerDownload)
    MV_CONTROL(QCheckBox, chkRarSlaveDownload)
    MV_CONTROL(QLabel, lblStatusUebertrageText)
    MV_CONTROL(QPushButton, cmdUpdateStart)
    MV_CONTROL(QPushButton, cmdUpdateEnde)
    MV_CONTROL(QLabel, stbStatusPanel)
    MV_CONTROL(QTimer, timEnde)
#undef MV_CONTROL

private:
    const QWidget& Window;
};

TUpdaterControls Ui(const QWidget& window)
{
    return TUpdaterControls(window);
}

// Saves a picture of the widget when the screenshot run asks for it (scripts/screenshot-updater).
void Shot(QWidget& widget, const char* name)
{
    // Without MV_SCREENSHOT_DIR nothing is saved, so normal runs write no pictures.
    const QByteArray folder = qgetenv("MV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    widget.grab().save(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(name) +
                       QStringLiteral(".png"));
}

class UpdaterWindow : public UpdaterFolder
{
protected:
    void SetUp() override
    {
        UpdaterFolder::SetUp();
        // The previous handler is kept for TearDown. The replacement records each box's text and
        // returns false.
        Saved = TfrmMain::BoxHandler();
        TfrmMain::BoxHandler() = [this](QWidget*, const QString& text, bool) {
            Boxes << text;
            return false;
        };
        updatetree::WriteFiles(Server.Root(), PublishedPaths(1017));
        // The served program is a script that notes each start and its argument count.
        Server.WriteFile(QStringLiteral("Update/Morvantigrade.exe"),
                         "#!/bin/sh\necho \"$#\" >> \"$(dirname \"$0\")/started.txt\"\n");
        // The same versions as UpdateRun: program 1017, help 0010 and skins 0009 are served
        // against stored 01000, 0005 and 0004.
        updatetree::WriteVersionFile(Server.Root(), QStringLiteral("5"), QStringLiteral("1017"),
                                     QStringLiteral("0010"), QStringLiteral("0009"));
        // Email and HostName join the account values; all of them must come back byte-equal after
        // a run.
        Store({{QStringLiteral("Update/Programm"), QStringLiteral("01000")},
               {QStringLiteral("Update/Help"), QStringLiteral("0005")},
               {QStringLiteral("Update/Skins"), QStringLiteral("0004")},
               {QStringLiteral("Update/Version"), QStringLiteral("1")},
               {QStringLiteral("Settings/Username"), QStringLiteral("bkdt")},
               {QStringLiteral("Settings/Password"), QStringLiteral("w`tt")},
               {QStringLiteral("Settings/Email"), QStringLiteral("bkdtGb)nkq")},
               {QStringLiteral("Settings/HostName"), QStringLiteral("news.example.invalid")}});
    }
    void TearDown() override
    {
        TfrmMain::BoxHandler() = Saved;
        UpdaterFolder::TearDown();
    }
    std::unique_ptr<TfrmMain> Open(const QStringList& arguments)
    {
        // EXPECT rather than ASSERT: a window that never reports Shown is still returned, so the
        // test goes on and fails in its own checks.
        auto window = std::make_unique<TfrmMain>(arguments, Folder, ShortTiming());
        window->show();
        EXPECT_TRUE(PumpUntil([&] { return window->Shown(); }, 5000));
        return window;
    }

    QStringList Boxes;
    TfrmMain::TBoxHandler Saved;
};

// Six start arguments in the order local program, local help, published program, published help,
// local skins, published skins. They match the stored values and the served version file, so all
// three parts are outdated.
QStringList Six()
{
    return {QStringLiteral("01000"), QStringLiteral("0005"), QStringLiteral("1017"),
            QStringLiteral("0010"),  QStringLiteral("0004"), QStringLiteral("0009")};
}

} // namespace

TEST_F(UpdaterWindow, ModeSixUpdatesEverythingAndStartsTheProgramOnTheEleventhTick)
{
    SetProgramStarter(nullptr); // the real start of the served script
    auto window = Open(Six());
    EXPECT_EQ(window->CurrentStartMode(), 6);
    EXPECT_EQ(Ui(*window).lblProgrammVU()->text(), QStringLiteral("<"));
    EXPECT_EQ(Ui(*window).lblSkinsVU()->text(), QStringLiteral("<"));
    EXPECT_TRUE(Ui(*window).cmdUpdateStart()->isEnabled());
    int ticks = 0;
    QStringList captions;
    // Connected after the window's own handler, so each tick records the caption that tick left on
    // the Ende button.
    QObject::connect(Ui(*window).timEnde(), &QTimer::timeout, [&] {
        ++ticks;
        captions << Ui(*window).cmdUpdateEnde()->text();
        if (captions.last() == QStringLiteral("Ende [5]"))
            Shot(*window, "updater-ende-5");
    });

    // The click runs the whole update before returning, so the status can be read at once.
    Ui(*window).cmdUpdateStart()->click();
    EXPECT_EQ(Ui(*window).stbStatusPanel()->text(),
              QStringLiteral("Update wurde durchgeführt. Sie können den Morvantigrade Updater "
                             "verlassen !!"));
    // The program has not started yet; that happens only when the countdown ends.
    EXPECT_FALSE(QFile::exists(Folder + QStringLiteral("started.txt")));
    ASSERT_TRUE(PumpUntil([&] { return !window->isVisible(); }, 10000));
    // Ten captions count from Ende [9] down to Ende [0]; the eleventh tick closes the window and
    // starts the program.
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(captions.mid(0, 10).first(), QStringLiteral("Ende [9]"));
    EXPECT_EQ(captions.at(9), QStringLiteral("Ende [0]"));
    ASSERT_TRUE(
        PumpUntil([&] { return QFile::exists(Folder + QStringLiteral("started.txt")); }, 5000));
    // The pause gives any further start time to append its line before the file is read.
    QThread::msleep(200);
    EXPECT_EQ(Local(QStringLiteral("started.txt")), QByteArray("0\n")); // once, no arguments

    // Every local file is byte-equal to its server file.
    QMap<QString, QString> expected = {
        {QStringLiteral("morvantigrade"), QStringLiteral("Update/Morvantigrade.exe")},
        {QStringLiteral("Tools/parnrar.exe"), QStringLiteral("Update/ParNRar.exe")},
        {QStringLiteral("Daten/Histrorie.txt"), QStringLiteral("Update/Histrorie.txt")},
        {QStringLiteral("Daten/Lizenz.txt"), QStringLiteral("Update/Lizenz.txt")}};
    for (const TLibraryFile& file : LibrarySelection(1017))
        expected[file.Local] = (file.Folder == QLatin1String("dll") ? QStringLiteral("Update/dll/")
                                                                    : QStringLiteral("Update/")) +
                               file.Remote;
    for (const QString& name : HelpFileNames())
        expected[QStringLiteral("Help/") + name] = QStringLiteral("Update/Hilfe/") + name;
    for (const QString& name : UpdateSkinNames())
        expected[QStringLiteral("Skins/") + name] = QStringLiteral("Update/Skins/") + name;
    // The terms follow insertion order: program, tool, two texts, the twelve libraries of 1017,
    // then the help and skin names. Since expected is a map, two entries with one local path would
    // shrink the count.
    EXPECT_EQ(expected.size(), 1 + 1 + 2 + 12 + 9 + 51);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(Local(it.key()), Served(it.value())) << it.key().toStdString();

    EXPECT_EQ(StoredValue(QStringLiteral("Update/Programm")), QStringLiteral("1017"));
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Help")), QStringLiteral("0010"));
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Skins")), QStringLiteral("0009"));
    EXPECT_EQ(StoredValue(QStringLiteral("Settings/Username")), QStringLiteral("bkdt"));
    EXPECT_EQ(StoredValue(QStringLiteral("Settings/Password")), QStringLiteral("w`tt"));
    EXPECT_EQ(StoredValue(QStringLiteral("Settings/Email")), QStringLiteral("bkdtGb)nkq"));
    EXPECT_EQ(StoredValue(QStringLiteral("Settings/HostName")),
              QStringLiteral("news.example.invalid"));
    // The stored Update/Version stays 1 after a normal update.
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Version")), QStringLiteral("1"));
    EXPECT_TRUE(Boxes.isEmpty());
}

TEST_F(UpdaterWindow, StartModesSetTheWindowUp)
{
    {
        // Without arguments the window opens in mode 0, whose first press is a check.
        auto window = Open({});
        EXPECT_EQ(window->CurrentStartMode(), 0);
        EXPECT_EQ(Ui(*window).cmdUpdateStart()->text(), QStringLiteral("Prüfen"));
        // Mode 0: the first press checks and ticks what is outdated.
        Ui(*window).cmdUpdateStart()->click();
        EXPECT_EQ(Ui(*window).lblProgrammLokal()->text(), QStringLiteral("01000"));
        EXPECT_EQ(Ui(*window).lblProgrammInternet()->text(), QStringLiteral("1017"));
        EXPECT_EQ(Ui(*window).lblHilfeVU()->text(), QStringLiteral("<"));
        EXPECT_TRUE(Ui(*window).chkMorvantigradeSkinDownload()->isChecked());
        EXPECT_EQ(Ui(*window).cmdUpdateStart()->text(), QStringLiteral("Start"));
        EXPECT_EQ(Ui(*window).stbStatusPanel()->text(),
                  QStringLiteral("Update liegt vor. Drücken Sie den Startbutton um den Download zu "
                                 "beginnen."));
        Shot(*window, "updater-mode0-checked");
        window->close();
        EXPECT_TRUE(Starter.Starts.isEmpty());
    }
    {
        // ParundRar opens on the second tab with the tool already ticked.
        auto window = Open({QStringLiteral("ParundRar")});
        EXPECT_EQ(window->CurrentStartMode(), 4);
        EXPECT_TRUE(Ui(*window).chkRarSlaveDownload()->isChecked());
        EXPECT_EQ(Ui(*window).pclUpdate()->currentWidget(), Ui(*window).sTabSheet2());
        EXPECT_EQ(Ui(*window).stbStatusPanel()->text(),
                  QStringLiteral("Bitte drücken Sie den Startbutton."));
        Shot(*window, "updater-mode4");
        window->close();
    }
    {
        // Equal versions: nothing to do until an accessory is ticked.
        auto window = Open({QStringLiteral("1017"), QStringLiteral("5"), QStringLiteral("01017"),
                            QStringLiteral("0005"), QStringLiteral("4"), QStringLiteral("04")});
        // Each pair is equal once leading zeros are dropped, for example 1017 and 01017, so
        // nothing is outdated. Ticking the installer alone enables Start, and unticking it
        // disables Start again.
        EXPECT_EQ(Ui(*window).stbStatusPanel()->text(),
                  QStringLiteral("Es liegt kein Update vor."));
        EXPECT_FALSE(Ui(*window).cmdUpdateStart()->isEnabled());
        Ui(*window).chkInstallerDownload()->click();
        EXPECT_TRUE(Ui(*window).cmdUpdateStart()->isEnabled());
        Ui(*window).chkInstallerDownload()->click();
        EXPECT_FALSE(Ui(*window).cmdUpdateStart()->isEnabled());
        EXPECT_EQ(Ui(*window).cmdUpdateStart()->text(), QStringLiteral("Prüfen"));
        window->close();
    }
    // Wrong case, a bad argument count and a quoted keyword each end in the single error box and a
    // hidden window.
    for (const QStringList& bad : {QStringList{QStringLiteral("tinymorva")},
                                   QStringList{QStringLiteral("1"), QStringLiteral("2")},
                                   QStringList{QStringLiteral("\"TinyMorva\"")}}) {
        Boxes.clear();
        auto window = Open(bad);
        EXPECT_EQ(window->CurrentStartMode(), 99);
        EXPECT_EQ(Boxes, QStringList{QStringLiteral("Fehler im Morvantigrade Updater. Beende das "
                                                    "Programm !!")});
        EXPECT_FALSE(window->isVisible());
    }
    // No window in this test started the program.
    EXPECT_TRUE(Starter.Starts.isEmpty());
}

TEST_F(UpdaterWindow, AFolderThatCannotBeMadeEndsTheProgram)
{
    // Tools is replaced by an empty file, so making that folder fails when the window opens.
    QDir(Folder + QStringLiteral("Tools")).removeRecursively();
    QFile blocker(Folder + QStringLiteral("Tools"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto window = Open({});
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Verzeichnis \"Tools\" kann nicht angelegt werden. "
                                                "Beende das Programm !!")});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(UpdaterWindow, ModeSixWithTheProgramNotReplacedDoesNotStartIt)
{
    // The lambda builds the faults in place; only libEGL.1008 is missing.
    Server.SetFaults([] {
        TFtpTestServer::TFaults faults;
        faults.Missing = {QStringLiteral("libEGL.1008")};
        return faults;
    }());
    auto window = Open(Six());
    Ui(*window).cmdUpdateStart()->click();
    EXPECT_EQ(Ui(*window).stbStatusPanel()->text(),
              QStringLiteral("Laden der Datei \"libEGL.1008\" ist fehlgeschlagen !!"));
    // The transfer label still names the file that failed.
    EXPECT_EQ(Ui(*window).lblStatusUebertrageText()->text(), QStringLiteral("libEGL.1008"));
    // A failed program set starts no countdown.
    EXPECT_FALSE(Ui(*window).timEnde()->isActive());
    // The program was never in this folder and is not written when its set fails.
    EXPECT_EQ(Local(QStringLiteral("morvantigrade")), QByteArray("(missing)"));
    // Closing with Ende must not start the program either.
    Ui(*window).cmdUpdateEnde()->click();
    EXPECT_TRUE(Starter.Starts.isEmpty());
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Programm")), QStringLiteral("01000"));
    // Help and skins arrived whole, so their versions are stored.
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Help")), QStringLiteral("0010"));
}

// As a user meets it: the program set with one library that cannot be replaced, the retry
// question in German answered "Nein".
TEST_F(UpdaterWindow, NoToTheRetryQuestionKeepsTheInstallationAndNamesTheFile)
{
    // German Qt translations make the message box buttons read &Ja and &Nein.
    const auto qtTexts = InstallGermanQtTexts();
    ASSERT_TRUE(qtTexts) << "Qt's German translation is missing";
    // Real message boxes for this test, so the German buttons can be seen and pressed.
    TfrmMain::BoxHandler() = Saved;
    for (const char* old : {"morvantigrade", "libcef.dll", "dll/libpq.dll", "Daten/Lizenz.txt"}) {
        QFile file(Folder + QLatin1String(old));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("old ") + old);
    }
    // A folder named sqlite3.dll blocks that library's target path.
    QDir().mkpath(Folder + QStringLiteral("sqlite3.dll"));
    QFile blocker(Folder + QStringLiteral("sqlite3.dll/keep"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto before = updatetree::FolderHashes(Folder);

    auto window = Open(Six());
    // Help and skins are unticked, so only the program set runs.
    Ui(*window).chkMorvantigradeHilfeDownload()->setChecked(false);
    Ui(*window).chkMorvantigradeSkinDownload()->setChecked(false);
    QStringList buttons;
    QString question;
    // The click blocks in the modal box's own event loop, where this timer still fires every 20
    // ms. On each firing it reads the box, saves a picture and presses No. It stops after 1000
    // empty polls, about 20 seconds.
    QTimer poll;
    poll.setInterval(20);
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (++polls > 1000)
                poll.stop();
            return;
        }
        question = box->text();
        buttons = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
        Shot(*box, "updater-retry-question");
        box->button(QMessageBox::No)->click();
    });
    poll.start();
    Ui(*window).cmdUpdateStart()->click();
    poll.stop();

    EXPECT_EQ(buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    EXPECT_TRUE(question.contains(QLatin1String("\"sqlite3.1008\""))) << question.toStdString();
    EXPECT_EQ(Ui(*window).lblStatusUebertrageText()->text(), QStringLiteral("sqlite3.1008"));
    EXPECT_EQ(Ui(*window).stbStatusPanel()->text(),
              QStringLiteral("Laden der Datei \"sqlite3.1008\" ist fehlgeschlagen !!"));
    EXPECT_FALSE(Ui(*window).timEnde()->isActive());
    Shot(*window, "updater-set-kept");
    // Nothing in the folder changed, the old program and libraries included.
    EXPECT_EQ(FolderDiff(before, updatetree::FolderHashes(Folder)), "");
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Programm")), QStringLiteral("01000"));
    Ui(*window).cmdUpdateEnde()->click();
    EXPECT_TRUE(Starter.Starts.isEmpty());
}

TEST_F(UpdaterWindow, EnterPressesTheFocusedButton)
{
    // Both the Return and the Enter key; each pass opens a fresh window.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto window = Open({});
        ASSERT_EQ(window->CurrentStartMode(), 0);
        // In mode 0, the key on Start runs the check just as a click does.
        QTest::keyClick(Ui(*window).cmdUpdateStart(), key);
        EXPECT_EQ(Ui(*window).lblProgrammInternet()->text(), QStringLiteral("1017")) << key;
        EXPECT_EQ(Ui(*window).cmdUpdateStart()->text(), QStringLiteral("Start")) << key;
        // Focus moves to Ende, whose key press closes the window.
        Ui(*window).cmdUpdateEnde()->setFocus();
        QTest::keyClick(Ui(*window).cmdUpdateEnde(), key);
        EXPECT_FALSE(window->isVisible()) << key;
    }
}
