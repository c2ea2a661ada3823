// The settings dialog: OK's checks in their order, the folder rules, the changes that stay after
// "Abbruch", the provider families' pages and the par/rar switch.
#include "tests/shell/TfrmEinstellungenTestFixture.h"

#include "core/Settings.h"
#include "shell/SettingsChecks.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <QSettings>

#include <functional>
#include <iostream>
#include <optional>

namespace {

// Adds nothing; the tests use the fixture's Settings, Messages, Open, Answer and counters.
class TfrmEinstellungenTest : public DialogFixture
{
};

// Each case breaks the field under check and also a later field. The single expected message then
// shows which check runs first: case one clears both user and password, and only the user message
// may appear.
TEST_F(TfrmEinstellungenTest, OkChecksInOrderAndKeepsTheDialogOpen)
{
    using Setup = std::function<void(TfrmEinstellungen&, const QString& root)>;
    const struct {
        Setup setup;
        QString message;
    } cases[] = {
        {[](TfrmEinstellungen& d, const QString&) {
             Control<QLineEdit>(d, "txtUserName")->clear();
             Control<QLineEdit>(d, "txtUserPassword")->clear();
         },
         QStringLiteral("Bitte einen Usernamen eingeben !")},
        {[](TfrmEinstellungen& d, const QString&) {
             Control<QLineEdit>(d, "txtUserPassword")->clear();
             Control<QComboBox>(d, "txtHostName")->setEditText(QString());
         },
         QStringLiteral("Bitte ein Passwort eingeben !")},
        {[](TfrmEinstellungen& d, const QString&) {
             Control<QComboBox>(d, "txtHostName")->setEditText(QString());
             Control<QLineEdit>(d, "txtDownVerz")->clear();
         },
         QStringLiteral("Bitte einen NNTP Host auswählen oder eingeben !")},
        {[](TfrmEinstellungen& d, const QString&) {
             // A host with a port is refused before the download folder is checked, and the
             // message quotes the host as typed.
             Control<QComboBox>(d, "txtHostName")->setEditText(QStringLiteral("news.example:563"));
             Control<QLineEdit>(d, "txtDownVerz")->clear();
         },
         QStringLiteral("Der Host „news.example:563“ enthält einen Doppelpunkt mit einer "
                        "Portnummer. Bitte nur den Namen des Servers eingeben; der Port wird in "
                        "den Einstellungen unter „Port :“ gewählt.")},
        {[](TfrmEinstellungen& d, const QString&) {
             Control<QLineEdit>(d, "txtDownVerz")->clear();
         },
         QStringLiteral("Bitte ein gültiges Downloadverzeichnis auswählen !")},
        {[](TfrmEinstellungen& d, const QString& root) {
             // A folder that does not exist gets the same message as an empty field.
             Control<QLineEdit>(d, "txtDownVerz")->setText(root + QStringLiteral("/Fehlt"));
         },
         QStringLiteral("Bitte ein gültiges Downloadverzeichnis auswählen !")},
        {[](TfrmEinstellungen& d, const QString& root) {
             // The download folder is Root/Download, so "/DOWNLOAD" differs only in letter case
             // and is still refused as the identical folder.
             Control<QLineEdit>(d, "txtCacheVerz")->setText(root + QStringLiteral("/DOWNLOAD"));
         },
         QStringLiteral("Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum Download Ordner. "
                        "Einstellungen bitte überprüfen !")},
        {[](TfrmEinstellungen& d, const QString& root) {
             // This check is reached only because the par tool is installed before the loop.
             Control<QCheckBox>(d, "txtParAktivieren")->setChecked(true);
             Control<QLineEdit>(d, "txtParDownloadVerzeichnis")
                 ->setText(root + QStringLiteral("/Fehlt"));
         },
         QStringLiteral("Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben.")},
        {[](TfrmEinstellungen& d, const QString&) {
             Control<QCheckBox>(d, "chkSilentDownloadAktivieren")->setChecked(true);
             Control<QLineEdit>(d, "txtSilentDownloadVerzeichnis")->clear();
         },
         QStringLiteral("Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, "
                        "angeben.")},
        {[](TfrmEinstellungen& d, const QString& root) {
             // A file where the "erledigt" folder must go.
             testfiles::WriteBytes(root + QStringLiteral("/Watch/erledigt"), "x");
             Control<QCheckBox>(d, "chkSilentDownloadAktivieren")->setChecked(true);
             Control<QLineEdit>(d, "txtSilentDownloadVerzeichnis")
                 ->setText(root + QStringLiteral("/Watch"));
         },
         QStringLiteral("Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !")},
    };
    // Installed once for all cases; cases before the par one fail earlier, so the tool does not
    // matter to them.
    InstallParTool();
    for (const auto& c : cases) {
        Messages.clear();
        // The mail is reset for each case and then changed in the dialog. The check after OK shows
        // that a refused OK takes over nothing, not even fields checked earlier.
        Settings.Email = QStringLiteral("alt@example.invalid");
        auto dialog = Open();
        Control<QLineEdit>(*dialog, "txtUserEMail")->setText(QStringLiteral("neu@example.invalid"));
        c.setup(*dialog, Root);
        dialog->cmdOKClick();
        // Exactly one message means OK stops at the first check that fails.
        ASSERT_EQ(Messages.size(), 1) << c.message.toStdString();
        EXPECT_EQ(Messages.first().Kind, dmError);
        EXPECT_EQ(Messages.first().Text, c.message);
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(Settings.Email, QStringLiteral("alt@example.invalid"));
    }
}

// A download folder that exists but takes no file (a pseudo file system refuses even root) is
// refused with the system's reason; every run would otherwise stop at its first output.
TEST_F(TfrmEinstellungenTest, DownloadFolderMustTakeFiles)
{
    // /proc/self exists as a folder but refuses new files. The system's reason sits between the
    // parentheses, so only the start and the end of the text are compared.
    auto dialog = Open();
    Control<QLineEdit>(*dialog, "txtDownVerz")->setText(QStringLiteral("/proc/self"));
    dialog->cmdOKClick();
    ASSERT_EQ(MessageTexts().size(), 1);
    const QString text = MessageTexts().first();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("In das Downloadverzeichnis „/proc/self“ kann nicht geschrieben werden (")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("). Bitte ein gültiges Downloadverzeichnis "
                                             "auswählen !")));
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_NE(Settings.Download, QStringLiteral("/proc/self"));
}

// Pads Root with 'a' up to at least 140 characters and adds a slash. With a base of 141
// characters, at150 appends nine 'b' and at151 ten 'c', giving one path on each side of the limit.
TEST_F(TfrmEinstellungenTest, DownloadFolderOfAtMost150Characters)
{
    QString path = Root + QStringLiteral("/");
    while (path.size() < 140)
        path += QStringLiteral("a");
    path += QStringLiteral("/");
    const QString base = path;
    const QString at150 = base + QString(150 - base.size(), QLatin1Char('b'));
    const QString at151 = base + QString(151 - base.size(), QLatin1Char('c'));
    ASSERT_EQ(at150.size(), 150);
    // Both folders exist, so only their length decides.
    ASSERT_TRUE(QDir().mkpath(at150));
    ASSERT_TRUE(QDir().mkpath(at151));

    auto dialog = Open();
    Control<QLineEdit>(*dialog, "txtDownVerz")->setText(at151);
    dialog->cmdOKClick();
    EXPECT_EQ(MessageTexts(),
              QStringList{QStringLiteral(
                  "Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit könnte es "
                  "Probleme geben mit der Speicherung von langen Dateinamen. Bitte ein neues "
                  "Downloadverzeichnis wählen.")});
    EXPECT_NE(dialog->result(), QDialog::Accepted);

    Messages.clear();
    Control<QLineEdit>(*dialog, "txtDownVerz")->setText(at150);
    dialog->cmdOKClick();
    EXPECT_TRUE(Messages.isEmpty()) << MessageTexts().join(QLatin1Char('|')).toStdString();
    // Exactly 150 characters is accepted, so the limit includes 150.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Settings.Download, at150);
}

// Paths are compared as folders, not as text. A trailing slash, the link Verweis and a ".." route
// all count as the download folder itself. A folder under it, reached directly or through the
// link, or Root, which holds it, counts as nested. Download2 shares the prefix and is still
// accepted.
TEST_F(TfrmEinstellungenTest, CacheFolderMustLieApartFromTheDownloadFolder)
{
    const QString download = Root + QStringLiteral("/Download");
    // The link stands for the download folder under another name.
    ASSERT_TRUE(QFile::link(download, Root + QStringLiteral("/Verweis")));
    const QString same = QStringLiteral("Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum "
                                        "Download Ordner. Einstellungen bitte überprüfen !");
    const QString nested = QStringLiteral("Der Pfad zum Cache Ordner liegt im Download Ordner "
                                          "oder enthält ihn. Einstellungen bitte überprüfen !");
    const struct {
        QString cache;
        QString message; // empty: accepted
    } cases[] = {
        {QString(), QStringLiteral("Bitte ein gültiges Cache Verzeichnis auswählen !")},
        {QStringLiteral("   "), QStringLiteral("Bitte ein gültiges Cache Verzeichnis auswählen !")},
        {download + QStringLiteral("/"), same},
        {Root + QStringLiteral("/Verweis"), same},
        {Root + QStringLiteral("/Cache/../Download"), same},
        {download + QStringLiteral("/Cache"), nested},
        {Root + QStringLiteral("/Verweis/neu/Cache"), nested},
        {Root, nested},
        {Root + QStringLiteral("/Download2"), QString()},
        {Root + QStringLiteral("/Cache"), QString()},
    };
    for (const auto& c : cases) {
        Messages.clear();
        // A fresh dialog per case, so a refusal cannot carry over into the next case.
        auto dialog = Open();
        Control<QLineEdit>(*dialog, "txtCacheVerz")->setText(c.cache);
        dialog->cmdOKClick();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(Messages.isEmpty()) << c.cache.toStdString();
            EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.cache.toStdString();
        } else {
            EXPECT_EQ(MessageTexts(), QStringList{c.message}) << c.cache.toStdString();
            EXPECT_NE(dialog->result(), QDialog::Accepted) << c.cache.toStdString();
        }
    }
}

// A cache folder that every download would fail to write into is refused by name; a missing one
// that can be made is made.
TEST_F(TfrmEinstellungenTest, CacheFolderMustExistOrBeMadeAndTakeFiles)
{
    // A plain file: as the cache it cannot be made a folder, and no folder can be made below it.
    testfiles::WriteBytes(Root + QStringLiteral("/Datei"), "kein Ordner");
    const auto notMade = [](const QString& folder) {
        return QStringLiteral("Das Cache Verzeichnis „%1“ konnte nicht angelegt werden. Bitte ein "
                              "gültiges Cache Verzeichnis auswählen !")
            .arg(folder);
    };
    const struct {
        QString Cache;
        QString Message; // empty: accepted
    } cases[] = {
        {QStringLiteral("/proc/1/cache-unmoeglich"),
         notMade(QStringLiteral("/proc/1/cache-unmoeglich"))},
        {Root + QStringLiteral("/Datei"), notMade(Root + QStringLiteral("/Datei"))},
        {Root + QStringLiteral("/Datei/Cache"), notMade(Root + QStringLiteral("/Datei/Cache"))},
        // Exists, but no file can be made in it (not even by root).
        {QStringLiteral("/proc/self"),
         QStringLiteral("In das Cache Verzeichnis „/proc/self“ kann nicht geschrieben werden. "
                        "Bitte ein gültiges Cache Verzeichnis auswählen !")},
        {Root + QStringLiteral("/Neu/Zwischen Ablage ä"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cache.toStdString());
        // Reset each case, so the refused cases can show that their value was not taken over.
        Settings.Cache = Root + QStringLiteral("/Cache");
        Messages.clear();
        auto dialog = Open();
        Control<QLineEdit>(*dialog, "txtCacheVerz")->setText(c.Cache);
        dialog->cmdOKClick();
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(Messages.isEmpty()) << MessageTexts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(Settings.Cache, c.Cache);
            // The accepted path with a blank and an umlaut is created by OK.
            EXPECT_TRUE(QFileInfo(c.Cache).isDir());
            // After the write test the folder must be empty, hidden entries included.
            EXPECT_EQ(
                QDir(c.Cache).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList())
                << "the probe is not left behind";
        } else {
            EXPECT_EQ(MessageTexts(), QStringList{c.Message});
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(Settings.Cache, Root + QStringLiteral("/Cache")) << "nothing taken over";
        }
    }
}

// The style and the automatic interval act at once and stay after "Abbruch"; the typed mail is
// dropped and nothing is saved.
TEST_F(TfrmEinstellungenTest, AbbruchKeepsTheImmediateChanges)
{
    Settings.Automatic = QStringLiteral("20000");
    auto dialog = Open();
    // Settings hold the interval in milliseconds and the label shows seconds: 20000 is shown as
    // 20. The scroll bar works in seconds, so 60 is stored as "60000".
    EXPECT_EQ(Control<QLabel>(*dialog, "lblAutomatic")->text(), QStringLiteral("20 Sekunden"));
    Control<QComboBox>(*dialog, "cboStyle")->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which is what the dialog reacts to, so it is
    // emitted by hand. Index 1 is "Grau".
    emit Control<QComboBox>(*dialog, "cboStyle")->activated(1);
    Control<QScrollBar>(*dialog, "scbAutomatic")->setValue(60);
    Control<QLineEdit>(*dialog, "txtUserEMail")->setText(QStringLiteral("neu@example.invalid"));
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    dialog->cmdAbbruchClick();

    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().first().toInt(), QDialog::Rejected);
    EXPECT_EQ(Settings.Style, QStringLiteral("Grau"));
    EXPECT_EQ(SkinApplied, 1);
    EXPECT_EQ(Settings.Automatic, QStringLiteral("60000"));
    EXPECT_EQ(Control<QLabel>(*dialog, "lblAutomatic")->text(), QStringLiteral("60 Sekunden"));
    EXPECT_TRUE(Settings.Email.isEmpty());
    // No save on "Abbruch"; the immediate changes live only in Settings.
    EXPECT_EQ(SaveCount, 0);

    // Escape counts as "Abbruch", so the main window does not apply the dialog.
    auto second = Open();
    QSignalSpy secondFinished(second.get(), &QDialog::finished);
    // reject() is what Escape calls on a QDialog, so this shows Escape also finishes Rejected.
    second->reject();
    ASSERT_EQ(secondFinished.size(), 1);
    EXPECT_EQ(secondFinished.first().first().toInt(), QDialog::Rejected);
}

// For this reseller the account fields are masked and locked, and the par/newsreader and silent
// download pages are hidden while the program page stays. The tariff box has 8 entries with
// "Blockaccount" at 6, the host box one entry, and the line count is locked.
TEST_F(TfrmEinstellungenTest, ResellerCShowsTheAccountMaskedAndHidesTwoPages)
{
    Settings.HostName = ResellerCHost;
    Settings.TarifAuswahl = QStringLiteral("Blockaccount");
    auto dialog = Open();
    EXPECT_EQ(Control<QLineEdit>(*dialog, "txtUserName")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Control<QLineEdit>(*dialog, "txtUserEMail")->echoMode(), QLineEdit::Password);
    for (QWidget* w : {static_cast<QWidget*>(Control<QLineEdit>(*dialog, "txtUserName")),
                       static_cast<QWidget*>(Control<QLineEdit>(*dialog, "txtUserPassword")),
                       static_cast<QWidget*>(Control<QLineEdit>(*dialog, "txtUserEMail")),
                       static_cast<QWidget*>(Control<QComboBox>(*dialog, "txtHostName"))})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    QTabWidget* pages = Control<QTabWidget>(*dialog, "pgcEinstellungen");
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(Control<QWidget>(*dialog, "tbsProgramm"))));
    EXPECT_FALSE(
        pages->isTabVisible(pages->indexOf(Control<QWidget>(*dialog, "tbsParNewsreader"))));
    EXPECT_FALSE(
        pages->isTabVisible(pages->indexOf(Control<QWidget>(*dialog, "tbsSilentDownload"))));
    EXPECT_EQ(Control<QComboBox>(*dialog, "txtTarifAuswahl")->count(), 8);
    EXPECT_EQ(Control<QComboBox>(*dialog, "txtTarifAuswahl")->currentIndex(), 6);
    EXPECT_EQ(Control<QComboBox>(*dialog, "txtHostName")->count(), 1);
    EXPECT_FALSE(Control<QSpinBox>(*dialog, "txtLeitungen")->isEnabled());
}

// Host count, tariff count and selected tariff follow the host's family. A tariff missing from the
// family's list selects -1: the reseller B list lacks "16 MBit Flat", and the other host's one
// entry is "Benutzerdefiniert", so "Automatisch" is not found there.
TEST_F(TfrmEinstellungenTest, ListsFollowTheProviderFamily)
{
    const struct {
        QString host;
        QString tariff;
        int hosts, tariffs, selected;
    } cases[] = {
        {OwnTariffHost, QStringLiteral("16 MBit Flat"), 6, 8, 4},
        {ResellerAHost, QStringLiteral("Blockaccount"), 1, 3, 1},
        {ResellerBHost, QStringLiteral("16 MBit Flat"), 1, 3, -1},
        {QStringLiteral("other.example.invalid"), QStringLiteral("Benutzerdefiniert"), 0, 1, 0},
        {QStringLiteral("other.example.invalid"), QStringLiteral("Automatisch"), 0, 1, -1},
    };
    for (const auto& c : cases) {
        Settings.HostName = c.host;
        Settings.TarifAuswahl = c.tariff;
        auto dialog = Open();
        EXPECT_EQ(Control<QComboBox>(*dialog, "txtHostName")->count(), c.hosts)
            << c.host.toStdString();
        EXPECT_EQ(Control<QComboBox>(*dialog, "txtTarifAuswahl")->count(), c.tariffs)
            << c.host.toStdString();
        EXPECT_EQ(Control<QComboBox>(*dialog, "txtTarifAuswahl")->currentIndex(), c.selected)
            << c.host.toStdString();
        // The box shows the stored host even when its list is empty.
        EXPECT_EQ(Control<QComboBox>(*dialog, "txtHostName")->currentText(), c.host);
    }
}

TEST_F(TfrmEinstellungenTest, OtherHostUnderAutomaticStoresAnEmptyTariffChoice)
{
    // The list has no "Automatisch" entry, as the -1 in the table above shows for the other host,
    // so OK stores an empty tariff choice.
    Settings.TarifAuswahl = QStringLiteral("Automatisch");
    auto dialog = Open();
    dialog->cmdOKClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Settings.TarifAuswahl, QString());
}

TEST_F(TfrmEinstellungenTest, ParToolCheckOnOpenAndClick)
{
    // The switch is on in settings but no tool is installed yet.
    Settings.ParNRar = QStringLiteral("1");
    {
        // Opening finds the tool missing, warns, switches ParNRar to "0", unticks and disables the
        // par fields and shows the update button.
        auto dialog = Open();
        EXPECT_EQ(MessageTexts(),
                  QStringList{QStringLiteral("Die benötigten Par und Rar Komponenten sind nicht "
                                             "vorhanden. Diese bitte über das Update nachladen")});
        EXPECT_EQ(Settings.ParNRar, QStringLiteral("0"));
        EXPECT_FALSE(Control<QCheckBox>(*dialog, "txtParAktivieren")->isChecked());
        EXPECT_FALSE(Control<QPushButton>(*dialog, "cmdParUpdate")->isHidden());
        EXPECT_FALSE(Control<QLineEdit>(*dialog, "txtParDownloadVerzeichnis")->isEnabled());
        EXPECT_FALSE(Control<QCheckBox>(*dialog, "txtParLoeschenRAR")->isEnabled());

        // The click starts the updater from the program folder with the argument "ParundRar" and
        // hides the button.
        Control<QPushButton>(*dialog, "cmdParUpdate")->click();
        ASSERT_EQ(Started.size(), 1);
        EXPECT_EQ(Started.first().first, ProgramFolder() + QStringLiteral("morvantigrade-updater"));
        EXPECT_EQ(Started.first().second, QStringList{QStringLiteral("ParundRar")});
        EXPECT_TRUE(Control<QPushButton>(*dialog, "cmdParUpdate")->isHidden());
    }

    Messages.clear();
    // Once the tool is installed there is no warning. Ticking the box writes ParNRar at once and
    // fills the par folder with the download folder.
    InstallParTool();
    auto dialog = Open();
    EXPECT_TRUE(Messages.isEmpty());
    Control<QCheckBox>(*dialog, "txtParAktivieren")->click();
    EXPECT_TRUE(Control<QCheckBox>(*dialog, "txtParAktivieren")->isChecked());
    EXPECT_EQ(Settings.ParNRar, QStringLiteral("1"));
    EXPECT_TRUE(Control<QLineEdit>(*dialog, "txtParDownloadVerzeichnis")->isEnabled());
    EXPECT_TRUE(Control<QCheckBox>(*dialog, "txtParRestlicheDatenKopieren")->isEnabled());
    EXPECT_EQ(Control<QLineEdit>(*dialog, "txtParDownloadVerzeichnis")->text(), Settings.Download);
    Control<QCheckBox>(*dialog, "txtParAktivieren")->click();
    EXPECT_EQ(Settings.ParNRar, QStringLiteral("0"));
    EXPECT_FALSE(Control<QLineEdit>(*dialog, "txtParEntpackVerzeichnis")->isEnabled());
}

TEST_F(TfrmEinstellungenTest, ParSettingsFileRoundTrip)
{
    InstallParTool();
    Settings.ParNRar = QStringLiteral("1");
    auto dialog = Open();
    Control<QLineEdit>(*dialog, "txtParEntpackVerzeichnis")->clear();
    Control<QCheckBox>(*dialog, "txtParLoeschenRAR")->setChecked(false);
    Control<QCheckBox>(*dialog, "txtLoeschenPapierkorb")->setChecked(true);
    Control<QCheckBox>(*dialog, "txtParRestlicheDatenKopieren")->setChecked(true);
    dialog->cmdOKClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    const QByteArray file = testfiles::ReadBytes(Root + QStringLiteral("/Tools/settings.dat"));
    const QList<QByteArray> lines = file.split('\n');
    ASSERT_EQ(lines.size(), 57); // 56 lines, each ended by CR LF
    EXPECT_TRUE(file.endsWith("</ParNRar>\r\n"));
    EXPECT_EQ(lines[13], "<ExtractDir></ExtractDir>\r");
    EXPECT_EQ(lines[14], "<NonRarDir></NonRarDir>\r");
    EXPECT_EQ(lines[15], "<DeleteWhenDone>false</DeleteWhenDone>\r");
    EXPECT_EQ(lines[17], "<MoveNonRar>true</MoveNonRar>\r");
    EXPECT_EQ(lines[18], "<UseRecycleBin>true</UseRecycleBin>\r");
    EXPECT_EQ(lines[19], "<DeleteDirsWhenDone>false</DeleteDirsWhenDone>\r");
    EXPECT_EQ(lines[20], "<EmptyDirsUseRecycleBin>true</EmptyDirsUseRecycleBin>\r");
    EXPECT_EQ(lines[27], "<LastMonitorDir0></LastMonitorDir0>\r");
    EXPECT_EQ(lines[51], "<LastMonitorDir24></LastMonitorDir24>\r");
    // The monitored folder is the download folder with a trailing slash, and the reopened dialog
    // shows it with the slash.
    EXPECT_EQ(lines[53], "<MonitorDir>" + Settings.Download.toUtf8() + "/</MonitorDir>\r");

    auto reopened = Open();
    EXPECT_EQ(Control<QLineEdit>(*reopened, "txtParEntpackVerzeichnis")->text(), QString());
    EXPECT_EQ(Control<QLineEdit>(*reopened, "txtParDownloadVerzeichnis")->text(),
              Settings.Download + QStringLiteral("/"));
    EXPECT_FALSE(Control<QCheckBox>(*reopened, "txtParLoeschenRAR")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(*reopened, "txtLoeschenPapierkorb")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(*reopened, "txtParRestlicheDatenKopieren")->isChecked());

    // Switching the tool off removes its slave file on OK.
    testfiles::WriteBytes(Root + QStringLiteral("/Tools/rarslave.ini"), "x");
    // The box was ticked on reopen, so the click switches the tool off.
    Control<QCheckBox>(*reopened, "txtParAktivieren")->click();
    reopened->cmdOKClick();
    EXPECT_FALSE(QFile::exists(Root + QStringLiteral("/Tools/rarslave.ini")));
}

// Starts from port 443, language "0" and a non-numeric interval "abc". The label then stays empty,
// and "abc" is kept after OK because the interval box was not touched.
TEST_F(TfrmEinstellungenTest, OkTakesOverEverySetting)
{
    Settings.Port = 443;
    Settings.Sprache = QStringLiteral("0");
    Settings.Automatic = QStringLiteral("abc");
    auto dialog = Open();
    EXPECT_TRUE(Control<QRadioButton>(*dialog, "rdb443")->isChecked());
    EXPECT_TRUE(Control<QLabel>(*dialog, "lblAutomatic")->text().isEmpty());
    Control<QLineEdit>(*dialog, "txtUserEMail")->setText(QStringLiteral("neu@example.invalid"));
    Control<QLineEdit>(*dialog, "txtUserPassword")->setText(QStringLiteral("neu"));
    Control<QSpinBox>(*dialog, "txtLeitungen")->setValue(7);
    Control<QRadioButton>(*dialog, "rdb563")->setChecked(true);
    // The Polish button stores language "4".
    Control<QRadioButton>(*dialog, "rdbPolnisch")->setChecked(true);
    Control<QComboBox>(*dialog, "cboPrioritaet")
        ->setCurrentIndex(
            Control<QComboBox>(*dialog, "cboPrioritaet")->findText(QStringLiteral("niedrig")));
    // Some boxes store the opposite value: ticked chkBeginner gives Modus "0", ticked chkLogsAn
    // gives Logs "0", and unticked chkSchnellhilfeAn gives Kurzhilfe "1".
    Control<QCheckBox>(*dialog, "chkBeginner")->setChecked(true);
    Control<QCheckBox>(*dialog, "chkLogsAn")->setChecked(true);
    Control<QCheckBox>(*dialog, "chkDebugModus")->setChecked(true);
    Control<QCheckBox>(*dialog, "chkSchnellhilfeAn")->setChecked(false);
    Control<QCheckBox>(*dialog, "chkMaximieren")->setChecked(true);
    Control<QCheckBox>(*dialog, "chkSilentDownloadAktivieren")->setChecked(true);
    Control<QLineEdit>(*dialog, "txtSilentDownloadVerzeichnis")
        ->setText(Root + QStringLiteral("/Watch"));
    // The watch folder is made before OK, and OK then creates "erledigt" inside it.
    QDir(Root).mkpath(QStringLiteral("Watch"));
    // 120 seconds on the scroll bar are stored as "120000".
    Control<QScrollBar>(*dialog, "scbSilentDownloadZeit")->setValue(120);
    Control<QTimeEdit>(*dialog, "tmpSilentDownloadZeitAngabeVon")->setTime(QTime(8, 0, 0));
    Control<QTimeEdit>(*dialog, "tmpSilentDownloadZeitAngabeBis")->setTime(QTime(22, 30, 0));
    dialog->cmdOKClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    EXPECT_EQ(Settings.Email, QStringLiteral("neu@example.invalid"));
    EXPECT_EQ(Settings.Password, QStringLiteral("neu"));
    EXPECT_EQ(Settings.TarifLeitungen, 7);
    EXPECT_EQ(Settings.Port, 563);
    EXPECT_EQ(Settings.Sprache, QStringLiteral("4"));
    EXPECT_EQ(Settings.Prioritaet, QStringLiteral("niedrig"));
    EXPECT_EQ(Settings.Modus, QStringLiteral("0"));
    EXPECT_EQ(Settings.Logs, QStringLiteral("0"));
    EXPECT_EQ(Settings.DebugModus, QStringLiteral("1"));
    EXPECT_EQ(Settings.Kurzhilfe, QStringLiteral("1"));
    EXPECT_EQ(Settings.Maximiert, QStringLiteral("1"));
    EXPECT_EQ(Settings.Aktiviert, QStringLiteral("1"));
    EXPECT_EQ(Settings.AutomaticZeit, QStringLiteral("120000"));
    EXPECT_EQ(Settings.Von, QTime(8, 0, 0));
    EXPECT_EQ(Settings.Bis, QTime(22, 30, 0));
    EXPECT_TRUE(QFileInfo(Root + QStringLiteral("/Watch/erledigt")).isDir());
    EXPECT_EQ(Settings.Automatic, QStringLiteral("abc"));

    // Switched off again: the watch values return to their defaults.
    auto again = Open();
    EXPECT_TRUE(Control<QCheckBox>(*again, "chkSilentDownloadAktivieren")->isChecked());
    EXPECT_EQ(Control<QLabel>(*again, "lblSilentDownloadZeit")->text(),
              QStringLiteral("120 Sekunden"));
    // Switching silent download off disables its fields; on OK, the folder becomes empty, the time
    // "30000" and the start time 0:00.
    Control<QCheckBox>(*again, "chkSilentDownloadAktivieren")->setChecked(false);
    EXPECT_FALSE(Control<QLineEdit>(*again, "txtSilentDownloadVerzeichnis")->isEnabled());
    again->cmdOKClick();
    EXPECT_EQ(Settings.Aktiviert, QStringLiteral("0"));
    EXPECT_EQ(Settings.Verzeichnis, QString());
    EXPECT_EQ(Settings.AutomaticZeit, QStringLiteral("30000"));
    EXPECT_EQ(Settings.Von, QTime(0, 0, 0));
}

// OK stores the settings itself; a file that cannot be written keeps the dialog open with
// nothing taken over and the file as it was, and OK works once the file can be written again.
TEST_F(TfrmEinstellungenTest, ASettingsFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    const QString file = SettingsStoreFileName();
    const QString folder = QFileInfo(file).absolutePath();
    const QString refused =
        QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: Die Datei %1 konnte "
                       "nicht geschrieben werden. Bitte prüfen Sie, ob die Datei und ihr Ordner "
                       "beschreibbar sind.")
            .arg(file);
    const QString storedPort = QStringLiteral("Settings/Port");
    // Two ways to block the write: a folder in the file's place, or an immutable mark on the file,
    // which is skipped where the file system has none.
    enum class Fault { FolderInItsPlace, ImmutableFile };
    for (const Fault fault : {Fault::FolderInItsPlace, Fault::ImmutableFile}) {
        SCOPED_TRACE(int(fault));
        Settings.Port = 443;
        Settings.Email = QStringLiteral("alt@example.invalid");
        // A known state is saved first, so before holds the bytes the refused OK must leave
        // untouched.
        ASSERT_TRUE(TrySaveSettings());
        Messages.clear();
        const QByteArray before = testfiles::ReadBytes(file);
        const QString aside = file + QStringLiteral(".aside");
        std::optional<testfiles::TImmutable> mark;
        if (fault == Fault::FolderInItsPlace) {
            ASSERT_TRUE(QFile::rename(file, aside));
            ASSERT_TRUE(QDir().mkpath(file));
        } else {
            mark.emplace(file);
            if (!mark->Active()) {
                std::cout << "[ SKIPPED  ] no immutable files here\n";
                continue;
            }
        }
        // The folder is listed before OK, to show afterwards that no temporary or partial file is
        // left.
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);

        TSettingsDialogHooks hooks = Hooks();
        // OK goes through the real store here, so it meets the blocked file.
        hooks.StoreSettings = &TrySaveSettings;
        TfrmEinstellungen dialog(nullptr, hooks);
        Control<QRadioButton>(dialog, "rdb563")->setChecked(true);
        Control<QLineEdit>(dialog, "txtUserEMail")->setText(QStringLiteral("neu@example.invalid"));
        dialog.cmdOKClick();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(MessageTexts(), QStringList{refused});
        EXPECT_EQ(Messages.value(0).Kind, dmError);
        // The refused write leaves port and mail as they were before OK.
        EXPECT_EQ(Settings.Port, 443);
        EXPECT_EQ(Settings.Email, QStringLiteral("alt@example.invalid"));
        // No temporary or partial file is left beside it.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), entries);

        if (fault == Fault::FolderInItsPlace) {
            ASSERT_TRUE(QDir(file).removeRecursively());
            ASSERT_TRUE(QFile::rename(aside, file));
        } else {
            mark.reset();
        }
        // The file is back and unchanged, byte for byte.
        EXPECT_EQ(testfiles::ReadBytes(file), before);
        // The same dialog's OK now succeeds, and the file on disk holds the new port.
        dialog.cmdOKClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Settings.Port, 563);
        EXPECT_EQ(Settings.Email, QStringLiteral("neu@example.invalid"));
        QSettings disk(file, QSettings::IniFormat);
        EXPECT_EQ(disk.value(storedPort).toString(), QStringLiteral("563"));
    }
}

// Changing the user asks for the tariff and then for the line count. The user and account status
// are taken over even though OK ends in a warning, with no save.
TEST_F(TfrmEinstellungenTest, RefusedLineCountStillTakesTheNewUserAndRefreshesTheAccount)
{
    Settings.HostName = OwnTariffHost;
    Settings.TarifAuswahl = QStringLiteral("30 MBit Flat");
    auto dialog = Open();
    Control<QLineEdit>(*dialog, "txtUserName")->setText(QStringLiteral("Neukunde"));
    Answer("16 Mbit Flat"); // the tariff, asked because the user changed
    Answer("10");           // the line count the rule asks for
    dialog->cmdOKClick();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Settings.Username, QStringLiteral("Neukunde"));
    EXPECT_EQ(Account.StatusText, QStringLiteral("16 Mbit Flat"));
    EXPECT_EQ(MessageTexts(),
              QStringList{QStringLiteral("Es wurden mehr Leitungen ausgewählt als durch den Tarif "
                                         "erlaubt sind !")});
    EXPECT_EQ(Messages.first().Kind, dmWarning);
    ASSERT_EQ(Server.Requests().size(), 2);
    // The tariff request goes first, then the line request, both with the new user name.
    EXPECT_EQ(Server.Requests().first().Query, "funktion=Tarif&username=Neukunde");
    EXPECT_EQ(Server.Requests().last().Query, "funktion=Leitungen&username=Neukunde");
    EXPECT_EQ(SaveCount, 0);
}

// With the status known, picking entry 4 runs the line rule and locks the box at the answered 10;
// entry 7 unlocks it with no message.
TEST_F(TfrmEinstellungenTest, PickingATariffRunsTheConnectionCountRule)
{
    Settings.HostName = OwnTariffHost;
    Settings.TarifAuswahl = QStringLiteral("Automatisch");
    Account.StatusText = QStringLiteral("16 Mbit Flat");
    auto dialog = Open();
    Answer("10");
    Control<QComboBox>(*dialog, "txtTarifAuswahl")->setCurrentIndex(4);
    emit Control<QComboBox>(*dialog, "txtTarifAuswahl")->activated(4);
    EXPECT_EQ(Control<QSpinBox>(*dialog, "txtLeitungen")->value(), 10);
    EXPECT_FALSE(Control<QSpinBox>(*dialog, "txtLeitungen")->isEnabled());
    Answer("10");
    Control<QComboBox>(*dialog, "txtTarifAuswahl")->setCurrentIndex(7);
    emit Control<QComboBox>(*dialog, "txtTarifAuswahl")->activated(7);
    EXPECT_TRUE(Control<QSpinBox>(*dialog, "txtLeitungen")->isEnabled());
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(TfrmEinstellungenTest, PickingBenutzerdefiniertUnlocksTheLineCountAtOnce)
{
    // Hosts whose account status is unknown, and a host outside the provider table: the rule
    // keeps the count there, and the box follows the picked entry.
    const struct {
        QString Host;
        int Position; // of "Benutzerdefiniert", the list's last entry
    } cases[] = {
        {OwnTariffHost, 7},
        {ResellerBHost, 2},
        {QStringLiteral("other.example.invalid"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Host.toStdString());
        Settings.HostName = c.Host;
        Settings.TarifAuswahl = QStringLiteral("Automatisch");
        Settings.TarifLeitungen = 3;
        Account.StatusText = QStringLiteral("Tarif: N/A");
        auto dialog = Open();
        // Shown, so that focus and the simulated keys reach the boxes.
        dialog->show();
        auto* tariffs = Control<QComboBox>(*dialog, "txtTarifAuswahl");
        auto* lines = Control<QSpinBox>(*dialog, "txtLeitungen");
        ASSERT_FALSE(lines->isEnabled());
        tariffs->setFocus();
        // End moves to the last entry, "Benutzerdefiniert", through the keyboard as a user would.
        QTest::keyClick(tariffs, Qt::Key_End);
        ASSERT_EQ(tariffs->currentIndex(), c.Position);
        EXPECT_TRUE(lines->isEnabled()) << "before OK, while the dialog is open";
        EXPECT_EQ(lines->value(), 3);
        lines->setFocus();
        // Up raises 3 to 4, which shows the box is really unlocked.
        QTest::keyClick(lines, Qt::Key_Up);
        EXPECT_EQ(lines->value(), 4) << "the unlocked box takes the arrow keys";
        // For the other host "Benutzerdefiniert" is the only entry, so there is no tariff to move
        // up to.
        if (c.Position > 0) {
            QTest::keyClick(tariffs, Qt::Key_Up);
            EXPECT_FALSE(lines->isEnabled()) << "a tariff entry locks it again";
        }
        EXPECT_TRUE(Messages.isEmpty());
        EXPECT_TRUE(Server.Requests().isEmpty()) << "an unknown status sends no request";
    }
}

TEST_F(TfrmEinstellungenTest, StartPageAndPriority)
{
    // The start page argument opens the dialog on the par/newsreader page.
    auto dialog =
        std::make_unique<TfrmEinstellungen>(nullptr, Hooks(), TSettingsStartPage::ParNewsreader);
    EXPECT_EQ(Control<QTabWidget>(*dialog, "pgcEinstellungen")->currentWidget(),
              Control<QWidget>(*dialog, "tbsParNewsreader"));
    // Lowering the priority is always allowed.
    EXPECT_TRUE(SetMainThreadPriority(QStringLiteral("unter Normal")));
    // A name that is not a priority is refused.
    EXPECT_FALSE(SetMainThreadPriority(QStringLiteral("schneller")));
    SetMainThreadPriority(QStringLiteral("Normal"));
}

} // namespace
