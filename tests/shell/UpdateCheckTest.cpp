/*
 * Runs the update check end to end: the offers computed from the published version file, the
 * download that replaces the Updater, and the menu path through the main window. Each case writes
 * Update/GUpdate.txt on the FTP server and resets the installed versions with Installed. It then
 * runs Check->RunUpdateCheck or triggers the menu action, and compares the recorded questions,
 * boxes, starts, stored versions and result text. The version file has four lines, read from the
 * cases as Updater, program, help and skins.
 */
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/UpdateCheckFixture.h"
#include "tests/support/PumpUntil.h"

namespace {

const QString ProgramQuestion = QStringLiteral(
    "Es liegt ein Update des Morvantigrades vor. Möchten Sie es jetzt herunterladen ?");
const QString SkinsQuestion =
    QStringLiteral("Es liegt ein Update des Skinsystems vor. Möchten Sie es jetzt herunterladen ?");
const QString HelpQuestion =
    QStringLiteral("Es liegt ein Update der Hilfe vor. Möchten Sie es jetzt herunterladen ?");

} // namespace

TEST_F(UpdateCheck, OffersAsPublished)
{
    // In Started the arguments come in pairs of installed and published value. Going by the two
    // starting cases, the order is installed program, installed help, published program, published
    // help, installed skins, published skins. Comparison is numeric: "1017" matches the installed
    // "01017" and "5" matches "0005".
    const struct {
        const char* Name;
        const char* File;
        bool Answer;
        QStringList Questions;
        QStringList Started; // arguments of the one start, empty: none
        bool CloseRequested;
        // An accepted offer leaves Result empty; a declined or failed check leaves a text for the
        // caller to show.
        QString Result;
    } cases[] = {
        {"program yes",
         "0\r\n1018\r\n0005\r\n0004\r\n",
         true,
         {ProgramQuestion},
         {"01017", "0005", "1018", "0005", "0004", "0004"},
         true,
         QString()},
        {"help only",
         "0\r\n01017\r\n0006\r\n0004\r\n",
         true,
         {HelpQuestion},
         {"01017", "0005", "01017", "0006", "0004", "0004"},
         false,
         QString()},
        {"all declined",
         "0\r\n1018\r\n0006\r\n0005\r\n",
         false,
         {ProgramQuestion, SkinsQuestion, HelpQuestion},
         {},
         false,
         QStringLiteral("Es ist kein Online Update vorhanden.")},
        {"equal with other zeros",
         "0\r\n1017\r\n5\r\n4\r\n",
         true,
         {},
         {},
         false,
         QStringLiteral("Es ist kein Online Update vorhanden.")},
        // A version file that cannot be read is a failed check, not a check that found nothing.
        {"too few lines",
         "0\r\n1018\r\n5\r\n",
         true,
         {},
         {},
         false,
         QStringLiteral("Prüfen ob ein Update vorliegt ist fehlgeschlagen !")},
        {"no number",
         "0\r\n10x8\r\n5\r\n4\r\n",
         true,
         {},
         {},
         false,
         QStringLiteral("Prüfen ob ein Update vorliegt ist fehlgeschlagen !")},
    };
    // Questions, starts and status texts are cleared per case, but the fixture's Boxes is not,
    // since this test does not look at it.
    for (const auto& c : cases) {
        // Reset each round, although no case here touches the Updater line, so earlier cases
        // cannot move the baseline.
        Installed("0000", "0005", "0004");
        Server.WriteFile(QStringLiteral("Update/GUpdate.txt"), c.File);
        Questions.clear();
        Starter.Starts.clear();
        Surface.StatusTexts.clear();
        Answer = c.Answer;
        // The placeholder shows that RunUpdateCheck always writes result, even an empty string on
        // an accepted offer.
        QString result = QStringLiteral("unset");
        Check->RunUpdateCheck(result, nullptr);
        EXPECT_EQ(Questions, c.Questions) << c.Name;
        if (c.Started.isEmpty()) {
            EXPECT_TRUE(Starter.Starts.isEmpty()) << c.Name;
        } else {
            // After a Yes no further question follows and the Updater starts once. In "program
            // yes" only the program question appears, while "all declined" sees program, skins and
            // help in that order.
            ASSERT_EQ(Starter.Starts.size(), 1) << c.Name;
            EXPECT_EQ(Starter.Starts.first().Program, Check->UpdaterPath) << c.Name;
            EXPECT_EQ(Starter.Starts.first().Arguments, c.Started) << c.Name;
        }
        EXPECT_EQ(Check->CloseRequested(), c.CloseRequested) << c.Name;
        EXPECT_EQ(result, c.Result) << c.Name;
        // The failure status goes to the log surface only for the two unreadable files; a declined
        // or current check does not report one.
        const bool broken =
            QByteArray(c.Name) == "too few lines" || QByteArray(c.Name) == "no number";
        EXPECT_EQ(Surface.StatusTexts.contains(UpdateCheckFailedText), broken) << c.Name;
    }
}

// The offers as the user sees them: the default boxes, answered No by the test.
TEST_F(UpdateCheck, OffersCarryTheInformationIconWithYesAndNo)
{
    // Restores the real question box, so each offer is shown as a QMessageBox that the timer below
    // answers.
    QuestionBoxHandler() = SavedQuestion;
    const struct {
        const char* File;
        QString Question;
    } offers[] = {{"0\r\n1018\r\n0005\r\n0004\r\n", ProgramQuestion},
                  {"0\r\n1017\r\n0005\r\n0009\r\n", SkinsQuestion},
                  {"0\r\n1017\r\n0010\r\n0004\r\n", HelpQuestion}};
    for (const auto& offer : offers) {
        Installed("0000", "0005", "0004");
        Server.WriteFile(QStringLiteral("Update/GUpdate.txt"), offer.File);
        QStringList seen;
        QTimer poll;
        poll.setInterval(20);
        int polls = 0;
        // Every 20 ms the timer looks for a modal message box, records its text, checks icon and
        // buttons, and clicks No. After 500 empty polls, about ten seconds, it stops so a missing
        // box cannot loop forever.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                if (++polls > 500)
                    poll.stop();
                return;
            }
            seen << box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Information) << box->text().toStdString();
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            box->button(QMessageBox::No)->click();
        });
        poll.start();
        QString result;
        Check->RunUpdateCheck(result, nullptr);
        poll.stop();
        EXPECT_EQ(seen, QStringList{offer.Question});
        EXPECT_EQ(result, QStringLiteral("Es ist kein Online Update vorhanden."));
        EXPECT_TRUE(Starter.Starts.isEmpty());
    }
}

// Many servers answer SIZE with 550: the new Updater still arrives whole.
TEST_F(UpdateCheck, AServerRefusingSizeStillDeliversTheUpdater)
{
    // The Updater line is 7 against the installed "0000", so the check fetches Updater.exe before
    // it looks at the other versions.
    Server.WriteFile(QStringLiteral("Update/GUpdate.txt"), "7\r\n1017\r\n0005\r\n0004\r\n");
    Server.WriteFile(QStringLiteral("Update/Updater.exe"), "#!/bin/sh\necho new updater\n");
    TFtpTestServer::TFaults faults;
    // Only SIZE is refused; the transfer itself still runs, and the file content below shows it
    // was not cut short.
    faults.SizeRefused = true;
    Server.SetFaults(faults);
    Installed("0000", "0005", "0004");
    QString result;
    Check->RunUpdateCheck(result, nullptr);
    EXPECT_EQ(Boxes.last(),
              QStringLiteral("Download des Morvantigrade Updateprogramms war erfolgreich !"));
    EXPECT_EQ(Stored("Update/Update"), QStringLiteral("7"));
    QFile updater(Check->UpdaterPath);
    ASSERT_TRUE(updater.open(QIODevice::ReadOnly));
    EXPECT_EQ(updater.readAll(), QByteArray("#!/bin/sh\necho new updater\n"));
}

TEST_F(UpdateCheck, NewerUpdaterReplacesTheLocalOneUnlessItRuns)
{
    Server.WriteFile(QStringLiteral("Update/GUpdate.txt"), "7\r\n1017\r\n0005\r\n0004\r\n");
    Server.WriteFile(QStringLiteral("Update/Updater.exe"), "#!/bin/sh\necho new updater\n");

    // A running copy of the Updater is not replaced: its old file and version stay.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), Check->UpdaterPath));
    // A running copy of sleep holds the Updater file busy for the whole check; it is killed only
    // afterwards.
    QProcess running;
    running.start(Check->UpdaterPath, {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted(5000));
    Installed("0000", "0005", "0004");
    QString result;
    Check->RunUpdateCheck(result, nullptr);
    running.kill();
    running.waitForFinished(5000);
    EXPECT_EQ(Boxes, QStringList({QStringLiteral("Es liegt ein Update des Morvantigrade "
                                                 "Updateprogramms vor. Dieses wird nun "
                                                 "heruntergeladen !"),
                                  QStringLiteral("E:Fehler beim Update des Morvantigrade "
                                                 "Updateprogramms (Die alte Updater.exe kann "
                                                 "nicht gelöscht werden) !")}));
    // A failed replacement keeps the old Updater version, so the next check offers the Updater
    // again.
    EXPECT_EQ(Stored("Update/Update"), QStringLiteral("0000"));
    QFile old(Check->UpdaterPath);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("\x7f"
                                         "ELF"));
    old.close();
    // The count includes hidden files, so a partial download or temporary copy left beside the
    // Updater and provider.ini would raise it above two.
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files | QDir::Hidden).size(), 2); // nothing left over

    // Not running, or not there at all: replaced, version stored, nothing more to show.
    for (bool present : {true, false}) {
        // The first pass replaces an existing file that no longer runs; the second starts with no
        // Updater file at all.
        if (!present)
            QFile::remove(Check->UpdaterPath);
        Boxes.clear();
        // Puts the Updater version back to "0000", since the previous pass stored 7 and would
        // otherwise find nothing newer.
        Installed("0000", "0005", "0004");
        Check->RunUpdateCheck(result, nullptr);
        EXPECT_EQ(Boxes.last(),
                  QStringLiteral("Download des Morvantigrade Updateprogramms war erfolgreich !"));
        EXPECT_EQ(result, QString());
        EXPECT_EQ(Stored("Update/Update"), QStringLiteral("7"));
        QFile updater(Check->UpdaterPath);
        ASSERT_TRUE(updater.open(QIODevice::ReadOnly));
        EXPECT_EQ(updater.readAll(), QByteArray("#!/bin/sh\necho new updater\n"));
        EXPECT_TRUE(updater.permissions() & QFileDevice::ExeOwner);
    }
}

// The end comes from the event loop once the pause after the Updater's start has passed, not
// inside the menu's handler.
TEST_F(UpdateCheck, MenuShowsTheResultOrEndsAfterKeepingTheTransferList)
{
    TShellFixture shell;
    int saved = 0;
    shell.Window->Hooks.SaveAutomaticTransferList = [&] { ++saved; };
    Server.WriteFile(QStringLiteral("Update/GUpdate.txt"), "0\r\n1018\r\n0005\r\n0004\r\n");
    // The 200 ms pause makes the delayed end visible: right after the trigger the close is
    // requested but the transfer list is not yet saved.
    UpdateCheckTiming().CloseWaitMs = 200;
    for (bool accept : {false, true}) {
        Installed("0000", "0005", "0004");
        Boxes.clear();
        Answer = accept;
        Ui(*shell.Window).Updateprfung1()->trigger();
        EXPECT_EQ(shell.Window->Updates.CloseRequested(), accept);
        // Checked straight after trigger() returns, which proves the save does not run inside the
        // menu handler.
        EXPECT_EQ(saved, 0);
        if (accept) {
            // Only after the event loop has run through the pause is the transfer list saved, and
            // exactly once, as the following check confirms.
            EXPECT_TRUE(PumpUntil([&] { return saved == 1; }, 5000));
        }
        PumpEvents();
        EXPECT_EQ(saved, accept ? 1 : 0);
        EXPECT_EQ(Boxes, accept
                             ? QStringList{QStringLiteral("Anwendung muss beendet werden um das "
                                                          "Update herunterzuladen !")}
                             : QStringList{QStringLiteral("Es ist kein Online Update vorhanden.")});
    }
}

// A check that could not read the version file says so; "no update" would tell the user that
// the installation is current when nothing was looked at.
TEST_F(UpdateCheck, MenuSaysThatAFailedCheckFailed)
{
    TShellFixture shell;
    const struct {
        const char* Name;
        bool RefuseLogin;
        bool VersionFile;
        bool UnreachableServer;
        QString Shown;
    } cases[] = {
        {"login refused", true, true, false, UpdateCheckFailedText},
        {"no version file", false, false, false, UpdateCheckFailedText},
        {"nothing listens", false, true, true, UpdateCheckFailedText},
        {"current", false, true, false, NoOnlineUpdateText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removed in every case so that a version file from an earlier case cannot turn "no
        // version file" into a successful check.
        QFile::remove(Server.Root() + QStringLiteral("/Update/GUpdate.txt"));
        if (c.VersionFile)
            Server.WriteFile(QStringLiteral("Update/GUpdate.txt"), "0\r\n1017\r\n0005\r\n0004\r\n");
        // A default TFaults clears the login refusal of the earlier case.
        TFtpTestServer::TFaults faults;
        faults.RefuseLogin = c.RefuseLogin;
        Server.SetFaults(faults);
        // Nothing listens on port 1 of the loopback.
        WriteProvider(c.UnreachableServer ? QMap<QString, QString>{{"UpdateFtp/Port", "1"}}
                                          : QMap<QString, QString>{});
        Installed("0000", "0005", "0004");
        Boxes.clear();
        // The menu shows the result itself; no failed case may request the close.
        Ui(*shell.Window).Updateprfung1()->trigger();
        EXPECT_FALSE(shell.Window->Updates.CloseRequested());
        EXPECT_EQ(Boxes, QStringList{c.Shown});
    }
}
