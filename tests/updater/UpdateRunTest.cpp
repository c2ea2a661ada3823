/*
 * Drives TUpdateEngine directly against the FTP test server with a fake view, and checks what each
 * kind of run leaves in the program folder and in the settings store. UpdateRun's SetUp publishes
 * a complete tree for program 1017, fills the folder with files of an older installation, and
 * stores that installation's versions and account values. Each test then ticks choices on the
 * view, calls LoadUpdateSettings and one run method, and compares statuses, questions, countdowns,
 * files and stored values afterwards. UpdateRunFaults repeats one failing program run over a table
 * of FaultCase rows. Each row arranges a different fault, and every row demands that the folder
 * and the stored values come out unchanged.
 */
#include "tests/updater/UpdaterFixture.h"

#include <QProcess>

namespace {

// The closing status every failing run below is expected to end on.
const QString LoadFailed = QStringLiteral("Laden ist fehlgeschlagen !!");

// Builds the status that names the one remote file that failed. For example,
// FileFailed("libcef.1008") yields the same text the window tests read off the status panel for a
// named file.
QString FileFailed(const char* remote)
{
    return QStringLiteral("Laden der Datei \"") + QLatin1String(remote) +
           QStringLiteral("\" ist fehlgeschlagen !!");
}

class UpdateRun : public UpdaterFolder
{
protected:
    void SetUp() override
    {
        UpdaterFolder::SetUp();
        // Every path of a complete publication for version 1017, libraries included, so a run that
        // ticks the program finds its whole set on the server.
        updatetree::WriteFiles(Server.Root(), PublishedPaths(1017));
        // The version file announces program 1017, help 0010 and skins 0009. The stored 01000,
        // 0005 and 0004 below are all smaller, so each part counts as outdated.
        updatetree::WriteVersionFile(Server.Root(), QStringLiteral("5"), QStringLiteral("1017"),
                                     QStringLiteral("0010"), QStringLiteral("0009"));
        // An installation of an earlier version with files of its own.
        for (const char* old : {"morvantigrade", "libeay32.dll", "libcef.dll", "Daten/Lizenz.txt",
                                "Tools/parnrar.exe", "Help/Hilfe Support.pdf", "Skins/Acryl.asz",
                                "Help/MorvantigradeHilfe.pdf"})
            Write(QLatin1String(old), QByteArray("old ") + old);
        // The account values must come back unchanged after every run. Update/Version 1 is the
        // value the restore test later expects to drop to 0.
        Store({{QStringLiteral("Update/Programm"), QStringLiteral("01000")},
               {QStringLiteral("Update/Help"), QStringLiteral("0005")},
               {QStringLiteral("Update/Skins"), QStringLiteral("0004")},
               {QStringLiteral("Update/Version"), QStringLiteral("1")},
               {QStringLiteral("Settings/Username"), QStringLiteral("bkdt")},
               {QStringLiteral("Settings/Password"), QStringLiteral("w`tt")},
               {QStringLiteral("Settings/Page"), QStringLiteral("12345678")}});
    }
    // Writes bytes to a path relative to the program folder, making missing parent folders first.
    // Old files written through it hold "old " plus their path, so any overwrite shows in a
    // content or hash comparison. ASSERT_TRUE in a void helper ends only this helper, so a failed
    // open records the failure and the caller goes on.
    void Write(const QString& relative, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(Folder + relative).absolutePath());
        QFile file(Folder + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Ticks a choice and puts "<" on its label, the sign VersionSign gives when the local version
    // is the smaller. The view then looks as it would after a check that found this part outdated.
    void Tick(TUpdateChoice choice, TVersionLabel sign)
    {
        View.Checked[int(choice)] = true;
        View.Labels[int(sign)] = QStringLiteral("<");
    }
    // Snapshot of update and account keys read back through StoredValue. A key never stored reads
    // as an empty string, so a run that writes Update/FInstMorva for the first time also shows up
    // as a difference.
    QMap<QString, QString> UpdateValues() const
    {
        QMap<QString, QString> values;
        for (const char* key :
             {"Update/Programm", "Update/Help", "Update/Skins", "Update/Version",
              "Update/FInstMorva", "Settings/Username", "Settings/Password", "Settings/Page"})
            values[QLatin1String(key)] = StoredValue(QLatin1String(key));
        return values;
    }

    // The fake view each UpdateRun test hands to its engine; its statuses and questions accumulate
    // over the whole test.
    TFakeUpdaterView View;
};

// One row of the fault table. Arrange prepares the fault; FailedFile and Question say what the
// status and the retry question must name.
struct FaultCase {
    const char* Name;
    // Arrange may fill server faults, name a local file to be replaced by a folder, or set tamper
    // to ask for a signed tree whose check then fails.
    void (*Arrange)(TFtpTestServer::TFaults&, QString& badFolderTarget, bool& tamper);
    const char* FailedFile; // nullptr: the run fails before any file
    const char* Question;   // the retry question names this, nullptr: none
};

// Lets gtest print a case by its name in failure output instead of its raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.Name;
}

class UpdateRunFaults : public UpdateRun, public ::testing::WithParamInterface<FaultCase>
{
};

} // namespace

TEST_P(UpdateRunFaults, LeaveTheInstallationAsItWas)
{
    const FaultCase& c = GetParam();
    TFtpTestServer::TFaults faults;
    QString badTarget;
    bool tamper = false;
    // Each Arrange fills only what its case needs. The rest keeps its default: no faults, an empty
    // target and no tampering.
    c.Arrange(faults, badTarget, tamper);
    // The local file is removed and a folder holding one file takes its place, so the new file
    // cannot be put at that path.
    if (!badTarget.isEmpty()) {
        QFile::remove(Folder + badTarget);
        Write(badTarget + QStringLiteral("/keep"), "a folder where the file belongs");
    }
    // Signs the served tree with a fresh key, then breaks the check in one of two ways.
    // BadSignature hands the engine the public key of a second, unrelated pair. FileNotAsSigned
    // keeps the right key but rewrites libEGL.1008 after signing, so only that file no longer
    // matches.
    if (tamper) {
        QString publicKey;
        QTemporaryDir keys;
        const QString key = updatetree::MakeSigningKey(keys.path(), publicKey);
        ASSERT_FALSE(key.isEmpty());
        ASSERT_TRUE(updatetree::SignTree(Server.Root(), key));
        if (QLatin1String(c.Name) == QLatin1String("BadSignature")) {
            QString otherKey;
            QTemporaryDir other;
            ASSERT_FALSE(updatetree::MakeSigningKey(other.path(), otherKey).isEmpty());
            publicKey = otherKey;
        } else {
            Server.WriteFile(QStringLiteral("Update/dll/libEGL.1008"), "changed after signing");
        }
        // Only the tampered cases configure a public key; the other cases run with none.
        WriteProvider({{QStringLiteral("UpdateFtp/PublicKey"), publicKey}});
    }
    Server.SetFaults(faults);
    // Snapshots are taken after all arranging, so the expected unchanged state already includes
    // any planted folder.
    const auto before = updatetree::FolderHashes(Folder);
    const auto valuesBefore = UpdateValues();

    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    // Only the program part is chosen. The published version is given by hand, as a check would
    // have set it, matching the served version file.
    Tick(TUpdateChoice::Program, TVersionLabel::ProgrammVU);
    engine.PublishedProgramVersion = QStringLiteral("1017");
    engine.RunUpdate();

    // On failure, all statuses are printed joined by bars to show where the run stopped.
    EXPECT_EQ(View.Statuses.last(), LoadFailed) << View.Statuses.join(u'|').toStdString();
    if (c.FailedFile) {
        EXPECT_TRUE(View.Statuses.contains(FileFailed(c.FailedFile)))
            << View.Statuses.join(u'|').toStdString();
    }
    // The fake answers no once its answers run out. A case with a question therefore expects
    // exactly one, and every other case expects none.
    EXPECT_EQ(View.Questions.size(), c.Question ? 1 : 0);
    if (c.Question && !View.Questions.isEmpty()) {
        EXPECT_TRUE(View.Questions.first().contains(QLatin1String(c.Question)));
    }
    // No countdown, no replaced program, no changed file and no changed stored value: a failed run
    // must leave everything as it found it.
    EXPECT_EQ(View.Countdowns, 0);
    EXPECT_EQ(engine.ProgramReplaced, 0);
    EXPECT_EQ(FolderDiff(before, updatetree::FolderHashes(Folder)), "");
    EXPECT_EQ(UpdateValues(), valuesBefore);
}

// RefusedLogin fails before any file is named. MissingLibrary, ProgramCut, ShortWith226 and Stall
// each break one named file with a different server fault. UnwritableTarget blocks the program's
// local name with a folder, so the retry question follows. The last two use signing. Each lambda
// is captureless and generic, so it converts to the Arrange pointer with TFaults deduced. Each
// test is named after its row.
INSTANTIATE_TEST_SUITE_P(
    Faults, UpdateRunFaults,
    ::testing::Values(
        FaultCase{"RefusedLogin", [](auto& f, QString&, bool&) { f.RefuseLogin = true; }, nullptr,
                  nullptr},
        FaultCase{"MissingLibrary",
                  [](auto& f, QString&, bool&) { f.Missing = {QStringLiteral("libcef.1008")}; },
                  "libcef.1008", nullptr},
        FaultCase{"ProgramCut",
                  [](auto& f, QString&, bool&) { f.Cut = {QStringLiteral("Morvantigrade.exe")}; },
                  "Morvantigrade.exe", nullptr},
        FaultCase{"ShortWith226",
                  [](auto& f, QString&, bool&) { f.Short = {QStringLiteral("ssleay32.951")}; },
                  "ssleay32.951", nullptr},
        FaultCase{"Stall",
                  [](auto& f, QString&, bool&) {
                      // A 10 second stall far outlasts the 2000 ms idle timeout of ShortTiming, so
                      // the run gives up on Lizenz.txt long before the stall ends.
                      f.Stall = {QStringLiteral("Lizenz.txt")};
                      f.StallSeconds = 10;
                  },
                  "Lizenz.txt", nullptr},
        FaultCase{"UnwritableTarget",
                  [](auto&, QString& target, bool&) { target = QStringLiteral("morvantigrade"); },
                  "Morvantigrade.exe", "\"Morvantigrade.exe\""},
        FaultCase{"BadSignature", [](auto&, QString&, bool& tamper) { tamper = true; }, nullptr,
                  nullptr},
        FaultCase{"FileNotAsSigned", [](auto&, QString&, bool& tamper) { tamper = true; },
                  "libEGL.1008", nullptr}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.Name); });

TEST_F(UpdateRun, ARunningProgramIsNotReplacedWhenTheUserSaysNo)
{
    // A running copy of the program in the folder: the process table names its executable.
    QFile::remove(Folder + QStringLiteral("morvantigrade"));
    // A copy of /bin/sleep under the program's local name gives a real executable. The process
    // table names it, and it stays alive for the 30 seconds it is asked to sleep.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral("/bin/sleep"), Folder + QStringLiteral("morvantigrade")));
    // The snapshot includes the copied executable, which must still be there unchanged when the
    // user gives up.
    const auto before = updatetree::FolderHashes(Folder);
    QProcess running;
    running.start(Folder + QStringLiteral("morvantigrade"), {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted(5000));

    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    Tick(TUpdateChoice::Program, TVersionLabel::ProgrammVU);
    View.RetryAnswers = {true, false}; // once more, then give up
    engine.RunUpdate();
    // The process is stopped only after the run, so that it is alive for both attempts.
    running.kill();
    running.waitForFinished(5000);

    // Two questions show that the yes made the engine try again instead of failing at once.
    ASSERT_EQ(View.Questions.size(), 2);
    EXPECT_EQ(
        View.Questions.first(),
        QStringLiteral("Datei kann nicht kopiert werden. Beenden Sie jetzt bitte das Programm "
                       "\"Morvantigrade.exe\". \r\nMöchten Sie es dann nocheinmal versuchen ?"));
    EXPECT_EQ(View.Statuses.last(), LoadFailed);
    EXPECT_EQ(engine.ProgramReplaced, 0);
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Programm")), QStringLiteral("01000"));
    EXPECT_EQ(FolderDiff(before, updatetree::FolderHashes(Folder)), "");
}

TEST_F(UpdateRun, SignedTreePassesAndEveryFileLandsWhereItBelongs)
{
    QString publicKey;
    QTemporaryDir keys;
    // The keys live in a throwaway folder; only the public half goes into the provider setting.
    const QString key = updatetree::MakeSigningKey(keys.path(), publicKey);
    // Signed by the publisher's own script.
    QProcess sign;
    // Cleaned as text: the data folder itself need not exist.
    sign.start(QDir::cleanPath(QStringLiteral(MV_TEST_DATA_DIR "/../../scripts/sign-update")),
               {key, Server.Root()});
    // Allows the script up to 20 seconds. If it fails, its error output is printed.
    ASSERT_TRUE(sign.waitForFinished(20000));
    ASSERT_EQ(sign.exitCode(), 0) << sign.readAllStandardError().toStdString();
    WriteProvider({{QStringLiteral("UpdateFtp/PublicKey"), publicKey}});

    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    Tick(TUpdateChoice::Program, TVersionLabel::ProgrammVU);
    Tick(TUpdateChoice::Help, TVersionLabel::HilfeVU);
    Tick(TUpdateChoice::Skins, TVersionLabel::SkinsVU);
    // No published version was set beforehand, so the 1017 checked next must come from the version
    // file the run fetched itself.
    engine.RunUpdate();
    EXPECT_EQ(engine.PublishedProgramVersion, QStringLiteral("1017"));
    EXPECT_EQ(Server.LoginCount(), 1); // the version file and every file on one login

    EXPECT_EQ(View.Statuses.last().toStdString(),
              QStringLiteral("Update wurde durchgeführt. Sie können den Morvantigrade Updater "
                             "verlassen !!")
                  .toStdString())
        << View.Statuses.join(u'|').toStdString();
    EXPECT_EQ(View.Countdowns, 1);
    // Each check pairs a local path with its server file. The program takes the name LocalNameOf
    // gives, libcef.1008 becomes libcef.dll, and the tool lands in Tools under a lower-case name.
    EXPECT_EQ(Local(QStringLiteral("morvantigrade")),
              Served(QStringLiteral("Update/Morvantigrade.exe")));
    EXPECT_EQ(Local(QStringLiteral("libcef.dll")),
              Served(QStringLiteral("Update/dll/libcef.1008")));
    EXPECT_EQ(Local(QStringLiteral("Tools/parnrar.exe")),
              Served(QStringLiteral("Update/ParNRar.exe")));
    EXPECT_EQ(Local(QStringLiteral("Help/Hilfe Support.pdf")),
              Served(QStringLiteral("Update/Hilfe/Hilfe Support.pdf")));
    // The old help file has no counterpart on the server and is gone after a complete help run.
    EXPECT_FALSE(QFile::exists(Folder + QStringLiteral("Help/MorvantigradeHilfe.pdf")));
    // The fetched program must carry the owner execute bit.
    EXPECT_EQ(QFileInfo(Folder + QStringLiteral("morvantigrade")).permissions() &
                  QFileDevice::ExeOwner,
              QFileDevice::ExeOwner);
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Programm")), QStringLiteral("1017"));
    // Settings/Page is rewritten by the run, while the account values keep what SetUp stored.
    EXPECT_EQ(StoredValue(QStringLiteral("Settings/Page")), QStringLiteral("0-------"));
    EXPECT_EQ(StoredValue(QStringLiteral("Settings/Username")), QStringLiteral("bkdt"));
}

// The old help and tool files go; what the user put beside them, and every skin, stays.
TEST_F(UpdateRun, DeletingOldHelpAndToolsLeavesTheUsersOwnFiles)
{
    // Program files in Tools and Help that the deletions must remove.
    const QStringList gone = {
        QStringLiteral("Tools/par2.exe"),          QStringLiteral("Tools/UnRAR.exe"),
        QStringLiteral("Tools/rarslave.exe"),      QStringLiteral("Tools/parnrar.exe"),
        QStringLiteral("Tools/rarslave.ini"),      QStringLiteral("Help/MorvantigradeHilfe.pdf"),
        QStringLiteral("Help/Hilfe NZB-Pool.pdf"), QStringLiteral("Help/Hilfe Downloadcenter.pdf"),
        QStringLiteral("Help/Hilfe Support.pdf"),  QStringLiteral("Help/Hilfe Transferliste.pdf")};
    // Files that only share a folder or a name prefix with them, plus skins and data, which must
    // survive byte for byte.
    const QStringList kept = {
        QStringLiteral("Tools/Notizen zu Tools.txt"), QStringLiteral("Tools/par2.exe.bak"),
        QStringLiteral("Help/Meine Hilfe äöü.pdf"),   QStringLiteral("Skins/Acryl.asz"),
        QStringLiteral("Skins/XPSilver.asz"),         QStringLiteral("Daten/Lizenz.txt")};
    // Each file holds its own path as content, so a kept file that was rewritten fails too.
    for (const QString& relative : gone + kept)
        Write(relative, relative.toUtf8());
    // A folder of a listed name is no file of the program's.
    QDir().mkpath(Folder + QStringLiteral("Help/Hilfe Protokoll.pdf"));

    TUpdateEngine engine(View, Folder, ShortTiming());
    // Both deletions are called on their own, without a run or loaded settings.
    engine.DeleteToolFiles();
    engine.DeleteHelpFiles();

    for (const QString& relative : gone)
        EXPECT_FALSE(QFile::exists(Folder + relative)) << relative.toStdString();
    for (const QString& relative : kept)
        EXPECT_EQ(Local(relative), relative.toUtf8()) << relative.toStdString();
    EXPECT_TRUE(QFileInfo(Folder + QStringLiteral("Help/Hilfe Protokoll.pdf")).isDir());
}

TEST_F(UpdateRun, HelpWithOneFileMissingKeepsItsVersionAndTheOldCopy)
{
    TFtpTestServer::TFaults faults;
    // Only one help file is absent on the server; the other help files still arrive.
    faults.Missing = {QStringLiteral("Hilfe Support.pdf")};
    Server.SetFaults(faults);
    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    // No check ran, so the published help version is given as a check would have set it.
    engine.PublishedHelpVersion = QStringLiteral("0010");
    Tick(TUpdateChoice::Help, TVersionLabel::HilfeVU);
    engine.RunUpdate();
    EXPECT_EQ(Local(QStringLiteral("Help/Hilfe Support.pdf")),
              QByteArray("old Help/Hilfe Support.pdf"));
    EXPECT_EQ(Local(QStringLiteral("Help/Hilfe Protokoll.pdf")),
              Served(QStringLiteral("Update/Hilfe/Hilfe Protokoll.pdf")));
    // Not fetched again, so kept until a complete set arrives.
    EXPECT_TRUE(QFile::exists(Folder + QStringLiteral("Help/MorvantigradeHilfe.pdf")));
    // The stored help version stays at 0005, so the next run still sees help as outdated.
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Help")), QStringLiteral("0005"));
    EXPECT_EQ(View.Statuses.last(), LoadFailed);
    EXPECT_EQ(View.Countdowns, 0);
}

TEST_F(UpdateRun, AccessoryRunOfModeFourFetchesOnlyTheParRarTool)
{
    const auto before = updatetree::FolderHashes(Folder);
    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    // Only the tool's checkbox is ticked, with no label sign set.
    View.Checked[int(TUpdateChoice::RarSlave)] = true;
    engine.RunAccessoryUpdate();
    auto after = updatetree::FolderHashes(Folder);
    EXPECT_EQ(Local(QStringLiteral("Tools/parnrar.exe")),
              Served(QStringLiteral("Update/ParNRar.exe")))
        << View.Statuses.join(u'|').toStdString() << FolderDiff(before, after);
    // parnrar.exe is taken out of both states, since the old copy SetUp wrote is meant to change.
    // Every other path must match.
    after.remove(QStringLiteral("Tools/parnrar.exe"));
    auto expected = before;
    expected.remove(QStringLiteral("Tools/parnrar.exe"));
    EXPECT_EQ(FolderDiff(expected, after), "");
    // The run unticks the tool's checkbox when it is done.
    EXPECT_FALSE(View.Checked.value(int(TUpdateChoice::RarSlave)));
    EXPECT_EQ(View.Countdowns, 0);
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Programm")), QStringLiteral("01000"));
}

TEST_F(UpdateRun, ReloadRunMarksTheFirstInstallationDoneOnlyWithEverySkin)
{
    // The same folder runs twice: first without Wood.asz on the server, then complete. Store
    // resets the flag and the program version before each pass. Each pass gets a fresh view, so
    // its statuses start empty.
    for (bool skinMissing : {true, false}) {
        Store({{QStringLiteral("Update/FInstMorva"), QStringLiteral("0")},
               {QStringLiteral("Update/Programm"), QStringLiteral("1017")}});
        TFtpTestServer::TFaults faults;
        if (skinMissing)
            faults.Missing = {QStringLiteral("Wood.asz")};
        Server.SetFaults(faults);
        TFakeUpdaterView view;
        TUpdateEngine engine(view, Folder, ShortTiming());
        engine.ReloadInstallFiles();
        EXPECT_EQ(StoredValue(QStringLiteral("Update/FInstMorva")),
                  skinMissing ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(view.Statuses.last(),
                  skinMissing ? QStringLiteral("Fehler bei dem Nachladen der benötigten Dateien. "
                                               "Installieren Sie den Morvantigrade neu !!")
                              : QStringLiteral("Dateien  wurden nachgeladen. Sie können den "
                                               "Morvantigrade Updater verlassen !!"));
        EXPECT_EQ(view.Countdowns, skinMissing ? 0 : 1);
        // The libraries arrive in both passes, including the one that ends in the error status.
        EXPECT_EQ(Local(QStringLiteral("libcef.dll")),
                  Served(QStringLiteral("Update/dll/libcef.1008")));
        // The reload changes no version.
        EXPECT_EQ(StoredValue(QStringLiteral("Update/Help")), QStringLiteral("0005"));
        EXPECT_EQ(StoredValue(QStringLiteral("Update/Skins")), QStringLiteral("0004"));
    }
}

TEST_F(UpdateRun, RestoreOf929GivesTheAccountValuesBackPlain)
{
    // For this test the served version file announces program 929 instead of 1017.
    updatetree::WriteVersionFile(Server.Root(), QStringLiteral("5"), QStringLiteral("929"),
                                 QStringLiteral("0010"), QStringLiteral("0009"));
    // The account values are stored scrambled with the profile's key. After the restore they must
    // read back as plain text.
    const char key = ScrambleKey();
    Store({{QStringLiteral("Settings/Username"), ScrambleText(QStringLiteral("kunde"), key)},
           {QStringLiteral("Settings/Password"), ScrambleText(QStringLiteral("geheim"), key)},
           {QStringLiteral("Settings/Email"), ScrambleText(QStringLiteral("k@x.invalid"), key)},
           {QStringLiteral("Update/Version"), QStringLiteral("1")}});
    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    View.Checked[int(TUpdateChoice::OldVersion)] = true;
    engine.RunAccessoryUpdate();
    // The served old-version file lands at the program's local name, and the restore is not
    // counted as a replaced program.
    EXPECT_EQ(Local(QStringLiteral("morvantigrade")),
              Served(QStringLiteral("Update/Morvantigrade.alt")));
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Version")), QStringLiteral("0"));
    EXPECT_EQ(engine.ProgramReplaced, 0);
    // Reloads the settings through the program's own loader, so the account values are read as the
    // program reads them.
    LoadSettings();
    EXPECT_EQ(Settings.Username, QStringLiteral("kunde"));
    EXPECT_EQ(Settings.Password, QStringLiteral("geheim"));
    EXPECT_EQ(Settings.Email, QStringLiteral("k@x.invalid"));
}
