#include "tests/updater/UpdaterFixture.h"

#include <QProcess>

namespace {

const QString LoadFailed = QStringLiteral("Laden ist fehlgeschlagen !!");

QString FileFailed(const QString& remote)
{
    return QStringLiteral("Laden der Datei \"") + remote +
           QStringLiteral("\" ist fehlgeschlagen !!");
}

QString FileFailed(const char* remote)
{
    return FileFailed(QString::fromLatin1(remote));
}

class UpdateRun : public UpdaterFolder
{
protected:
    void SetUp() override
    {
        UpdaterFolder::SetUp();
        updatetree::WriteFiles(Server.Root(), PublishedPaths(1017));
        updatetree::WriteVersionFile(Server.Root(), QStringLiteral("5"), QStringLiteral("1017"),
                                     QStringLiteral("0010"), QStringLiteral("0009"));
        // An installation of an earlier version with files of its own.
        for (const char* old : {"morvantigrade", "libeay32.dll", "libcef.dll", "Daten/Lizenz.txt",
                                "Tools/parnrar.exe", "Help/Hilfe Support.pdf", "Skins/Acryl.asz",
                                "Help/MorvantigradeHilfe.pdf"})
            Write(QLatin1String(old), QByteArray("old ") + old);
        Store({{QStringLiteral("Update/Programm"), QStringLiteral("01000")},
               {QStringLiteral("Update/Help"), QStringLiteral("0005")},
               {QStringLiteral("Update/Skins"), QStringLiteral("0004")},
               {QStringLiteral("Update/Version"), QStringLiteral("1")},
               {QStringLiteral("Settings/Username"), QStringLiteral("bkdt")},
               {QStringLiteral("Settings/Password"), QStringLiteral("w`tt")},
               {QStringLiteral("Settings/Page"), QStringLiteral("12345678")}});
    }
    void Write(const QString& relative, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(Folder + relative).absolutePath());
        QFile file(Folder + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void Tick(TUpdateChoice choice, TVersionLabel sign)
    {
        View.Checked[int(choice)] = true;
        View.Labels[int(sign)] = QStringLiteral("<");
    }
    QMap<QString, QString> UpdateValues() const
    {
        QMap<QString, QString> values;
        for (const char* key :
             {"Update/Programm", "Update/Help", "Update/Skins", "Update/Version",
              "Update/FInstMorva", "Settings/Username", "Settings/Password", "Settings/Page"})
            values[QLatin1String(key)] = StoredValue(QLatin1String(key));
        return values;
    }

    TFakeUpdaterView View;
};

struct FaultCase {
    const char* Name;
    void (*Arrange)(TFtpTestServer::TFaults&, QString& badFolderTarget, bool& tamper);
    const char* FailedFile; // nullptr: the run fails before any file
    const char* Question;   // the retry question names this, nullptr: none
};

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
    c.Arrange(faults, badTarget, tamper);
    if (!badTarget.isEmpty()) {
        QFile::remove(Folder + badTarget);
        Write(badTarget + QStringLiteral("/keep"), "a folder where the file belongs");
    }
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
        WriteProvider({{QStringLiteral("UpdateFtp/PublicKey"), publicKey}});
    }
    Server.SetFaults(faults);
    const auto before = updatetree::FolderHashes(Folder);
    const auto valuesBefore = UpdateValues();

    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    Tick(TUpdateChoice::Program, TVersionLabel::ProgrammVU);
    engine.PublishedProgramVersion = QStringLiteral("1017");
    engine.RunUpdate();

    // A run that failed on a file ends naming it, in the status and the file label.
    EXPECT_EQ(View.Statuses.last(), c.FailedFile ? FileFailed(c.FailedFile) : LoadFailed)
        << View.Statuses.join(u'|').toStdString();
    if (c.FailedFile) {
        EXPECT_EQ(View.TransferFile, QLatin1String(c.FailedFile));
    }
    EXPECT_EQ(View.Questions.size(), c.Question ? 1 : 0);
    if (c.Question && !View.Questions.isEmpty()) {
        EXPECT_TRUE(View.Questions.first().contains(QLatin1String(c.Question)));
    }
    EXPECT_EQ(View.Countdowns, 0);
    EXPECT_EQ(engine.ProgramReplaced, 0);
    EXPECT_EQ(FolderDiff(before, updatetree::FolderHashes(Folder)), "");
    EXPECT_EQ(UpdateValues(), valuesBefore);
}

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
    ASSERT_TRUE(
        QFile::copy(QStringLiteral("/bin/sleep"), Folder + QStringLiteral("morvantigrade")));
    const auto before = updatetree::FolderHashes(Folder);
    QProcess running;
    running.start(Folder + QStringLiteral("morvantigrade"), {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted(5000));

    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    Tick(TUpdateChoice::Program, TVersionLabel::ProgrammVU);
    View.RetryAnswers = {true, false}; // once more, then give up
    engine.RunUpdate();
    running.kill();
    running.waitForFinished(5000);

    ASSERT_EQ(View.Questions.size(), 2);
    EXPECT_EQ(
        View.Questions.first(),
        QStringLiteral("Datei kann nicht kopiert werden. Beenden Sie jetzt bitte das Programm "
                       "\"Morvantigrade.exe\". \r\nMöchten Sie es dann nocheinmal versuchen ?"));
    EXPECT_EQ(View.Statuses.last(), FileFailed("Morvantigrade.exe"));
    EXPECT_EQ(engine.ProgramReplaced, 0);
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Programm")), QStringLiteral("01000"));
    EXPECT_EQ(FolderDiff(before, updatetree::FolderHashes(Folder)), "");
}

TEST_F(UpdateRun, SignedTreePassesAndEveryFileLandsWhereItBelongs)
{
    QString publicKey;
    QTemporaryDir keys;
    const QString key = updatetree::MakeSigningKey(keys.path(), publicKey);
    // Signed by the publisher's own script.
    QProcess sign;
    sign.start(QStringLiteral(MV_SOURCE_DIR "/scripts/sign-update"), {key, Server.Root()});
    ASSERT_TRUE(sign.waitForFinished(20000));
    ASSERT_EQ(sign.exitCode(), 0) << sign.readAllStandardError().toStdString();
    WriteProvider({{QStringLiteral("UpdateFtp/PublicKey"), publicKey}});

    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    Tick(TUpdateChoice::Program, TVersionLabel::ProgrammVU);
    Tick(TUpdateChoice::Help, TVersionLabel::HilfeVU);
    Tick(TUpdateChoice::Skins, TVersionLabel::SkinsVU);
    engine.RunUpdate();
    EXPECT_EQ(engine.PublishedProgramVersion, QStringLiteral("1017"));
    EXPECT_EQ(Server.LoginCount(), 1); // the version file and every file on one login

    EXPECT_EQ(View.Statuses.last().toStdString(),
              QStringLiteral("Update wurde durchgeführt. Sie können den Morvantigrade Updater "
                             "verlassen !!")
                  .toStdString())
        << View.Statuses.join(u'|').toStdString();
    EXPECT_EQ(View.Countdowns, 1);
    EXPECT_EQ(Local(QStringLiteral("morvantigrade")),
              Served(QStringLiteral("Update/Morvantigrade.exe")));
    EXPECT_EQ(Local(QStringLiteral("libcef.dll")),
              Served(QStringLiteral("Update/dll/libcef.1008")));
    EXPECT_EQ(Local(QStringLiteral("Tools/parnrar.exe")),
              Served(QStringLiteral("Update/ParNRar.exe")));
    EXPECT_EQ(Local(QStringLiteral("Help/Hilfe Support.pdf")),
              Served(QStringLiteral("Update/Hilfe/Hilfe Support.pdf")));
    EXPECT_FALSE(QFile::exists(Folder + QStringLiteral("Help/MorvantigradeHilfe.pdf")));
    EXPECT_EQ(QFileInfo(Folder + QStringLiteral("morvantigrade")).permissions() &
                  QFileDevice::ExeOwner,
              QFileDevice::ExeOwner);
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Programm")), QStringLiteral("1017"));
    EXPECT_EQ(StoredValue(QStringLiteral("Settings/Page")), QStringLiteral("0-------"));
    EXPECT_EQ(StoredValue(QStringLiteral("Settings/Username")), QStringLiteral("bkdt"));
}

// The old help and tool files go; what the user put beside them, and every skin, stays.
TEST_F(UpdateRun, DeletingOldHelpAndToolsLeavesTheUsersOwnFiles)
{
    const QStringList gone = {
        QStringLiteral("Tools/par2.exe"),          QStringLiteral("Tools/UnRAR.exe"),
        QStringLiteral("Tools/rarslave.exe"),      QStringLiteral("Tools/parnrar.exe"),
        QStringLiteral("Tools/rarslave.ini"),      QStringLiteral("Help/MorvantigradeHilfe.pdf"),
        QStringLiteral("Help/Hilfe NZB-Pool.pdf"), QStringLiteral("Help/Hilfe Downloadcenter.pdf"),
        QStringLiteral("Help/Hilfe Support.pdf"),  QStringLiteral("Help/Hilfe Transferliste.pdf")};
    const QStringList kept = {
        QStringLiteral("Tools/Notizen zu Tools.txt"), QStringLiteral("Tools/par2.exe.bak"),
        QStringLiteral("Help/Meine Hilfe äöü.pdf"),   QStringLiteral("Skins/Acryl.asz"),
        QStringLiteral("Skins/XPSilver.asz"),         QStringLiteral("Daten/Lizenz.txt")};
    for (const QString& relative : gone + kept)
        Write(relative, relative.toUtf8());
    // A folder of a listed name is no file of the program's.
    QDir().mkpath(Folder + QStringLiteral("Help/Hilfe Protokoll.pdf"));

    TUpdateEngine engine(View, Folder, ShortTiming());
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
    faults.Missing = {QStringLiteral("Hilfe Support.pdf")};
    Server.SetFaults(faults);
    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    engine.PublishedHelpVersion = QStringLiteral("0010");
    Tick(TUpdateChoice::Help, TVersionLabel::HilfeVU);
    engine.RunUpdate();
    EXPECT_EQ(Local(QStringLiteral("Help/Hilfe Support.pdf")),
              QByteArray("old Help/Hilfe Support.pdf"));
    EXPECT_EQ(Local(QStringLiteral("Help/Hilfe Protokoll.pdf")),
              Served(QStringLiteral("Update/Hilfe/Hilfe Protokoll.pdf")));
    // Not fetched again, so kept until a complete set arrives.
    EXPECT_TRUE(QFile::exists(Folder + QStringLiteral("Help/MorvantigradeHilfe.pdf")));
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Help")), QStringLiteral("0005"));
    EXPECT_EQ(View.Statuses.last(), FileFailed("Hilfe Support.pdf"));
    EXPECT_EQ(View.TransferFile, QStringLiteral("Hilfe Support.pdf"));
    EXPECT_EQ(View.Countdowns, 0);
}

TEST_F(UpdateRun, AccessoryRunOfModeFourFetchesOnlyTheParRarTool)
{
    const auto before = updatetree::FolderHashes(Folder);
    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    View.Checked[int(TUpdateChoice::RarSlave)] = true;
    engine.RunAccessoryUpdate();
    auto after = updatetree::FolderHashes(Folder);
    EXPECT_EQ(Local(QStringLiteral("Tools/parnrar.exe")),
              Served(QStringLiteral("Update/ParNRar.exe")))
        << View.Statuses.join(u'|').toStdString() << FolderDiff(before, after);
    after.remove(QStringLiteral("Tools/parnrar.exe"));
    auto expected = before;
    expected.remove(QStringLiteral("Tools/parnrar.exe"));
    EXPECT_EQ(FolderDiff(expected, after), "");
    EXPECT_FALSE(View.Checked.value(int(TUpdateChoice::RarSlave)));
    EXPECT_EQ(View.Countdowns, 0);
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Programm")), QStringLiteral("01000"));
}

TEST_F(UpdateRun, ReloadRunMarksTheFirstInstallationDoneOnlyWithEverySkin)
{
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
        EXPECT_EQ(Local(QStringLiteral("libcef.dll")),
                  Served(QStringLiteral("Update/dll/libcef.1008")));
        // The reload changes no version.
        EXPECT_EQ(StoredValue(QStringLiteral("Update/Help")), QStringLiteral("0005"));
        EXPECT_EQ(StoredValue(QStringLiteral("Update/Skins")), QStringLiteral("0004"));
    }
}

TEST_F(UpdateRun, RestoreOf929GivesTheAccountValuesBackPlain)
{
    updatetree::WriteVersionFile(Server.Root(), QStringLiteral("5"), QStringLiteral("929"),
                                 QStringLiteral("0010"), QStringLiteral("0009"));
    const char key = ScrambleKey();
    Store({{QStringLiteral("Settings/Username"), ScrambleText(QStringLiteral("kunde"), key)},
           {QStringLiteral("Settings/Password"), ScrambleText(QStringLiteral("geheim"), key)},
           {QStringLiteral("Settings/Email"), ScrambleText(QStringLiteral("k@x.invalid"), key)},
           {QStringLiteral("Update/Version"), QStringLiteral("1")}});
    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    View.Checked[int(TUpdateChoice::OldVersion)] = true;
    engine.RunAccessoryUpdate();
    EXPECT_EQ(Local(QStringLiteral("morvantigrade")),
              Served(QStringLiteral("Update/Morvantigrade.alt")));
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Version")), QStringLiteral("0"));
    EXPECT_EQ(engine.ProgramReplaced, 0);
    LoadSettings();
    EXPECT_EQ(Settings.Username, QStringLiteral("kunde"));
    EXPECT_EQ(Settings.Password, QStringLiteral("geheim"));
    EXPECT_EQ(Settings.Email, QStringLiteral("k@x.invalid"));
}

namespace {

enum class TRunKind { Full, Accessory, Reload };

QStringList NoExtra()
{
    return {};
}

QStringList Tools925()
{
    return {QStringLiteral("Update/par2.exe"), QStringLiteral("Update/UnRAR.exe"),
            QStringLiteral("Update/rarslave.exe")};
}

QStringList Restore913()
{
    return {QStringLiteral("Update/libeay32.918"), QStringLiteral("Update/ssleay32.918")};
}

QStringList RestoreTree(qint32 v)
{
    QStringList paths;
    for (const QString& name : UpdateSkinNames())
        paths << (v == 1008 ? QStringLiteral("Update/Skins1007/")
                            : QStringLiteral("Update/Skins1008/")) +
                     name;
    for (const TLibraryFile& file : RestoreLibraries(v))
        paths << QStringLiteral("Update/") + file.Remote;
    return paths;
}

struct BlockedCase {
    const char* Name;
    const char* Version; // published program version; the reload: the installed one
    TRunKind Run;
    TUpdateChoice Choice;
    const char* Blocked; // the target that is a non-empty folder
    const char* Served;  // its file on the server
    const char* Retired; // a file the set retires
    QStringList (*Extra)();
};

void PrintTo(const BlockedCase& c, std::ostream* os)
{
    *os << c.Name;
}

class UpdateSetBlocked : public UpdateRun, public ::testing::WithParamInterface<BlockedCase>
{
protected:
    void Run(TFakeUpdaterView& view)
    {
        const BlockedCase& c = GetParam();
        TUpdateEngine engine(view, Folder, ShortTiming());
        switch (c.Run) {
        case TRunKind::Full:
            engine.LoadUpdateSettings();
            view.Checked[int(TUpdateChoice::Program)] = true;
            view.Labels[int(TVersionLabel::ProgrammVU)] = QStringLiteral("<");
            engine.RunUpdate();
            break;
        case TRunKind::Accessory:
            engine.LoadUpdateSettings();
            view.Checked[int(c.Choice)] = true;
            engine.RunAccessoryUpdate();
            break;
        case TRunKind::Reload:
            engine.ReloadInstallFiles();
            break;
        }
        ProgramReplaced = engine.ProgramReplaced;
    }
    int ProgramReplaced = 0;
};

} // namespace

// One file of a set cannot take its place and the user gives up: every file of the set is back
// as it was, the files it would retire are still there, no version moved.
TEST_P(UpdateSetBlocked, LeavesTheInstallationByteIdenticalAndNamesTheFile)
{
    const BlockedCase& c = GetParam();
    const qint32 v = VersionNumber(QLatin1String(c.Version)).value_or(0);
    updatetree::WriteFiles(Server.Root(), PublishedPaths(v) + c.Extra());
    updatetree::WriteVersionFile(Server.Root(), QStringLiteral("5"), QLatin1String(c.Version),
                                 QStringLiteral("0010"), QStringLiteral("0009"));
    for (const char* old : {"Tools/rarslave.ini", "Tools/par2.exe", "dll/libpq.dll", "libssl32.dll",
                            "ssleay32.dll", "Daten/Histrorie.txt"})
        Write(QLatin1String(old), QByteArray("old ") + old);
    if (c.Run == TRunKind::Reload) {
        // Help and skins replace their files one by one; here they already hold what is served.
        QFile::remove(Folder + QStringLiteral("Help/MorvantigradeHilfe.pdf"));
        for (const QString& name : HelpFileNames())
            Write(QStringLiteral("Help/") + name, Served(QStringLiteral("Update/Hilfe/") + name));
        for (const QString& name : UpdateSkinNames())
            Write(QStringLiteral("Skins/") + name, Served(QStringLiteral("Update/Skins/") + name));
        Store({{QStringLiteral("Update/Programm"), QLatin1String(c.Version)},
               {QStringLiteral("Update/FInstMorva"), QStringLiteral("0")}});
    }
    const QString blocked = QLatin1String(c.Blocked);
    const QString remote = QFileInfo(QLatin1String(c.Served)).fileName();
    QFile::remove(Folder + blocked);
    Write(blocked + QStringLiteral("/keep"), "a folder where the file belongs");
    ASSERT_TRUE(QFile::exists(Folder + QLatin1String(c.Retired)));
    const auto before = updatetree::FolderHashes(Folder);
    const auto valuesBefore = UpdateValues();

    Run(View);

    EXPECT_EQ(FolderDiff(before, updatetree::FolderHashes(Folder)), "");
    EXPECT_EQ(UpdateValues(), valuesBefore);
    EXPECT_EQ(ProgramReplaced, 0);
    EXPECT_EQ(View.Countdowns, 0);
    ASSERT_EQ(View.Questions.size(), 1) << View.Questions.join(u'|').toStdString();
    EXPECT_TRUE(View.Questions.first().contains(u'"' + remote + u'"'));
    EXPECT_TRUE(View.Statuses.contains(FileFailed(remote)));
    EXPECT_EQ(View.Statuses.last(),
              c.Run == TRunKind::Reload
                  ? QStringLiteral("Fehler bei dem Nachladen der benötigten Dateien. "
                                   "Installieren Sie den Morvantigrade neu !!")
                  : FileFailed(remote))
        << View.Statuses.join(u'|').toStdString();
    EXPECT_EQ(View.TransferFile, remote);

    // Unblocked, the same run places the whole set and only then retires the old files.
    ASSERT_TRUE(QDir(Folder + blocked).removeRecursively());
    TFakeUpdaterView again;
    Run(again);
    EXPECT_TRUE(again.Questions.isEmpty());
    EXPECT_EQ(Local(blocked), Served(QLatin1String(c.Served)))
        << again.Statuses.join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(Folder + QLatin1String(c.Retired)));
    for (const QString& path : updatetree::FolderHashes(Folder).keys())
        EXPECT_FALSE(path.contains(QLatin1String(".mvupdate-"))) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sets, UpdateSetBlocked,
    ::testing::Values(
        BlockedCase{"ProgramSet", "1017", TRunKind::Full, TUpdateChoice::Program, "sqlite3.dll",
                    "Update/dll/sqlite3.1008", "dll/libpq.dll", NoExtra},
        BlockedCase{"ToolsBefore926", "925", TRunKind::Accessory, TUpdateChoice::RarSlave,
                    "Tools/rarslave.exe", "Update/rarslave.exe", "Tools/rarslave.ini", Tools925},
        BlockedCase{"ToolsFrom926", "1017", TRunKind::Accessory, TUpdateChoice::RarSlave,
                    "Tools/parnrar.exe", "Update/ParNRar.exe", "Tools/par2.exe", NoExtra},
        BlockedCase{"Restore913", "913", TRunKind::Accessory, TUpdateChoice::OldVersion,
                    "ssleay32.dll", "Update/ssleay32.918", "libssl32.dll", Restore913},
        BlockedCase{"Restore1008", "1008", TRunKind::Accessory, TUpdateChoice::OldVersion,
                    "libpq.dll", "Update/libpq.952", "libcef.dll",
                    [] { return RestoreTree(1008); }},
        BlockedCase{"Restore1009", "1009", TRunKind::Accessory, TUpdateChoice::OldVersion,
                    "avcodec-53.dll", "Update/avcodec-53.1008", "dll/libpq.dll",
                    [] { return RestoreTree(1009); }},
        BlockedCase{"ReloadLibraries", "1017", TRunKind::Reload, TUpdateChoice::Program,
                    "Daten/Lizenz.txt", "Update/Lizenz.txt", "dll/libpq.dll", NoExtra}),
    [](const ::testing::TestParamInfo<BlockedCase>& param) {
        return std::string(param.param.Name);
    });

TEST_F(UpdateRun, AServerRefusingSizeStillUpdatesEverythingOnOneLogin)
{
    TFtpTestServer::TFaults faults;
    faults.SizeRefused = true;
    Server.SetFaults(faults);
    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    Tick(TUpdateChoice::Program, TVersionLabel::ProgrammVU);
    Tick(TUpdateChoice::Help, TVersionLabel::HilfeVU);
    Tick(TUpdateChoice::Skins, TVersionLabel::SkinsVU);
    engine.RunUpdate();
    EXPECT_EQ(View.Statuses.last(),
              QStringLiteral("Update wurde durchgeführt. Sie können den Morvantigrade Updater "
                             "verlassen !!"))
        << View.Statuses.join(u'|').toStdString();
    EXPECT_EQ(View.Maximum, 5000000); // no size: the fallback maximum
    EXPECT_EQ(Server.LoginCount(), 1);
    EXPECT_EQ(Local(QStringLiteral("morvantigrade")),
              Served(QStringLiteral("Update/Morvantigrade.exe")));
    EXPECT_EQ(Local(QStringLiteral("libcef.dll")),
              Served(QStringLiteral("Update/dll/libcef.1008")));
    EXPECT_EQ(Local(QStringLiteral("Skins/XPSilver.asz")),
              Served(QStringLiteral("Update/Skins/XPSilver.asz")));
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Programm")), QStringLiteral("1017"));
    EXPECT_EQ(StoredValue(QStringLiteral("Update/Skins")), QStringLiteral("0009"));
}

TEST_F(UpdateRun, ARunRemovesOnlyTheTemporariesAnEarlierRunLeft)
{
    // What a killed run leaves: its new files and the old ones it kept aside.
    const QStringList left = {QStringLiteral(".morvantigrade.mvupdate-a1B2c3"),
                              QStringLiteral("Skins/.Wood.asz.mvupdate-Zz9Yy8"),
                              QStringLiteral("Daten/.Lizenz.txt.mvupdate-000000"),
                              QStringLiteral("Tools/.parnrar.exe.mvupdate-Q1w2E3")};
    // Not the Updater's, or not where it writes.
    const QStringList foreign = {QStringLiteral(".morvantigrade.a1B2c3"),
                                 QStringLiteral("notes.mvupdate-a1B2c3"),
                                 QStringLiteral(".x.mvupdate-a1B2c"),
                                 QStringLiteral("Help/.Hilfe Support.pdf.mvupdate-a1B2c3.bak"),
                                 QStringLiteral("Tools/sub/.parnrar.exe.mvupdate-a1B2c3"),
                                 QStringLiteral("dll/.libpq.dll.mvupdate-R4t5Y6/inside")};
    for (const QString& path : left + foreign)
        Write(path, QByteArray(16, 'x'));
    TUpdateEngine engine(View, Folder, ShortTiming());
    engine.LoadUpdateSettings();
    View.Checked[int(TUpdateChoice::RarSlave)] = true;
    engine.RunAccessoryUpdate();
    EXPECT_EQ(Local(QStringLiteral("Tools/parnrar.exe")),
              Served(QStringLiteral("Update/ParNRar.exe")));
    for (const QString& path : left)
        EXPECT_FALSE(QFile::exists(Folder + path)) << path.toStdString();
    for (const QString& path : foreign)
        EXPECT_EQ(Local(path), QByteArray(16, 'x')) << path.toStdString();
}
