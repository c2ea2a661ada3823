#include "updater/TUpdateEngine.h"

#include "core/DeploymentSettings.h"
#include "core/Settings.h"
#include "platform/ProgramStarter.h"
#include "updater/UpdateTables.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString UpdateFolder = QStringLiteral("Update");
const QString VersionFileName = QStringLiteral("GUpdate.txt");
const QString DefaultPage = QStringLiteral("0-------");
// The progress maximum while the server gives no size.
constexpr qint64 UnknownSizeMaximum = 5000000;
// A version file or signed list larger than this is no such file.
constexpr qint64 SmallFileLimit = 1 << 20;

const QString CheckText = QStringLiteral("Prüfen ob ein Update vorliegt...");
const QString CheckFailedText =
    QStringLiteral("Prüfen ob ein Update vorliegt ist fehlgeschlagen !!");
const QString NoUpdateText =
    QStringLiteral("Es liegt kein Update vor. Sie könnnen den Morvantigrade Updater verlassen.");
const QString UpdateThereText =
    QStringLiteral("Update liegt vor. Drücken Sie den Startbutton um den Download zu beginnen.");
const QString LoadingText = QStringLiteral("Neue Software wird geladen...");
const QString LoadFailedText = QStringLiteral("Laden ist fehlgeschlagen !!");
const QString DoneText =
    QStringLiteral("Update wurde durchgeführt. Sie können den Morvantigrade Updater verlassen !!");
const QString ReloadText = QStringLiteral("Software wird nachgeladen...");
const QString ReloadFailedText = QStringLiteral("Nachladen ist fehlgeschlagen !!");
const QString ReloadFilesFailedText = QStringLiteral(
    "Fehler bei dem Nachladen der benötigten Dateien. Installieren Sie den Morvantigrade neu !!");
const QString ReloadDoneText = QStringLiteral(
    "Dateien  wurden nachgeladen. Sie können den Morvantigrade Updater verlassen !!");
const QString StartCaptionText = QStringLiteral("Start");

bool IsAllDigits(const QString& text)
{
    return VersionNumber(text).has_value();
}

// Programs, the installer and everything in Tools/ are executable.
bool IsExecutableTarget(const QString& programFolder, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name == LocalProgramName || name == LocalUpdaterName ||
           name.endsWith(QLatin1String(".exe")) ||
           path.startsWith(programFolder + QStringLiteral("Tools/"));
}

} // namespace

int StartModeOf(const QStringList& arguments)
{
    const auto numbers = [&] {
        for (const QString& argument : arguments)
            if (!IsAllDigits(argument))
                return false;
        return true;
    };
    switch (arguments.size()) {
    case 0:
        return 0;
    case 1:
        if (arguments.at(0) == QLatin1String("ParundRar"))
            return 4;
        if (arguments.at(0) == QLatin1String("TinyMorva"))
            return 5;
        return 99;
    case 4:
        return numbers() ? 1 : 99;
    case 6:
        return numbers() ? 6 : 99;
    default:
        return 99;
    }
}

TUpdateEngine::TUpdateEngine(IUpdaterView& view, const QString& programFolder,
                             const TUpdaterTiming& timing)
    : View(view), Folder(programFolder), Timing(timing), Session({}, timing.Ftp)
{
    if (!Folder.endsWith(u'/'))
        Folder += u'/';
    // IdFTP1Work: the position follows the bytes and the window repaints.
    Session.SetProgress([this](qint64 done, qint64) {
        View.SetProgressPosition(done);
        View.ProcessEvents();
    });
}

QString TUpdateEngine::MainProgramPath() const
{
    return Folder + LocalProgramName;
}

QString TUpdateEngine::LocalPath(const QString& relative) const
{
    return Folder + relative;
}

void TUpdateEngine::SetStatusText(const QString& text)
{
    View.SetStatusPanel(text);
    View.ProcessEvents();
}

void TUpdateEngine::DisableControls()
{
    View.SetControlsEnabled(false);
}

void TUpdateEngine::EnableControls()
{
    View.SetControlsEnabled(true);
}

void TUpdateEngine::LoadUpdateSettings()
{
    auto store = OpenSettingsStore();
    struct {
        const char* Key;
        const char* Default;
        QString* Value;
    } const values[] = {
        {"Update/Help", "0000", &LocalHelpVersion},
        {"Update/Programm", "00000", &LocalProgramVersion},
        {"Update/Skins", "0000", &LocalSkinsVersion},
        {"Settings/Page", "0-------", &Page},
        {"Settings/Username", "", &Username},
        {"Settings/Password", "", &Password},
        {"Settings/Email", "", &Email},
        {"Settings/HostName", "", &HostName},
        {"Update/Version", "0", &UpdateVersion},
    };
    bool wrote = false;
    for (const auto& v : values) {
        const QString key = QString::fromLatin1(v.Key);
        if (!store->contains(key)) {
            store->setValue(key, QString::fromLatin1(v.Default));
            wrote = true;
        }
        *v.Value = ReadText(*store, key);
    }
    if (wrote)
        SyncSettingsStore(*store);
}

void TUpdateEngine::SaveUpdateSettings()
{
    auto store = OpenSettingsStore();
    // The account values go back exactly as they were read (scrambled or plain).
    store->setValue(QStringLiteral("Update/Programm"), LocalProgramVersion);
    store->setValue(QStringLiteral("Update/Help"), LocalHelpVersion);
    store->setValue(QStringLiteral("Update/Skins"), LocalSkinsVersion);
    store->setValue(QStringLiteral("Settings/Page"), Page);
    store->setValue(QStringLiteral("Settings/Username"), Username);
    store->setValue(QStringLiteral("Settings/Password"), Password);
    store->setValue(QStringLiteral("Settings/Email"), Email);
    store->setValue(QStringLiteral("Settings/HostName"), HostName);
    SyncSettingsStore(*store);
}

void TUpdateEngine::SetUpdateAccount()
{
    Session.SetAccount(DeploymentFtpAccount(QStringLiteral("UpdateFtp")));
    Session.SetTiming(Timing.Ftp);
}

// A run that cannot reach its folder ends there: the line is closed and the window usable again.
bool TUpdateEngine::OpenUpdateFolderOrStop(const QString& failText)
{
    if (OpenUpdateFolder())
        return true;
    Session.Quit();
    SetStatusText(failText);
    EnableControls();
    return false;
}

bool TUpdateEngine::IntegrityRequired() const
{
    return !DeploymentValue(QStringLiteral("UpdateFtp/PublicKey")).trimmed().isEmpty();
}

bool TUpdateEngine::OpenUpdateFolder()
{
    Manifest = TUpdateManifest();
    if (!Session.Connect() || !Session.ChangeDir(UpdateFolder))
        return false;
    if (!IntegrityRequired())
        return true;
    // The signed list comes first; without a good pair nothing of the server is used.
    QByteArray list;
    QByteArray signature;
    if (!Session.Get(UpdateListName, list) || !Session.Get(UpdateSignatureName, signature))
        return false;
    return Manifest.Load(DeploymentValue(QStringLiteral("UpdateFtp/PublicKey")), list, signature);
}

bool TUpdateEngine::ReadVersionFile(TPublishedVersions& versions)
{
    QByteArray bytes;
    const qint64 size = Session.Size(VersionFileName);
    if (size > SmallFileLimit || !Session.Get(VersionFileName, bytes, size))
        return false;
    if (IntegrityRequired() &&
        !Manifest.Matches(Session.CurrentDir() + u'/' + VersionFileName, Sha256Hex(bytes)))
        return false;
    const auto parsed = ParseVersionFile(bytes);
    if (!parsed)
        return false;
    versions = *parsed;
    return true;
}

void TUpdateEngine::FailFile(const QString& remoteName)
{
    SetStatusText(QStringLiteral("Laden der Datei \"") + remoteName +
                  QStringLiteral("\" ist fehlgeschlagen !!"));
}

bool TUpdateEngine::Fetch(const QString& remoteName, const QString& localPath, TStaged& staged)
{
    staged.Remote = remoteName;
    staged.File = std::make_unique<TAtomicFile>(localPath, IsExecutableTarget(Folder, localPath));
    const qint64 size = Session.Size(remoteName);
    View.SetProgressMaximum(size >= 0 ? size : UnknownSizeMaximum);
    View.SetProgressPosition(0);
    View.SetTransferFile(remoteName);
    View.ProcessEvents();

    bool ok = staged.File->Open();
    ok = ok && Session.Get(remoteName, staged.File->Device(), size);
    ok = staged.File->Finish() && ok;
    if (ok && IntegrityRequired())
        ok = Manifest.Matches(Session.CurrentDir() + u'/' + remoteName,
                              Sha256HexOfFile(staged.File->TemporaryPath()));
    // IdFTP1WorkEnd.
    View.SetProgressPosition(View.ProgressMaximum());
    View.SetProgressPosition(0);
    View.ProcessEvents();
    if (!ok) {
        staged.File->Discard();
        FailFile(remoteName);
        return false;
    }
    return true;
}

bool TUpdateEngine::Place(TStaged& staged)
{
    const QString target = staged.File->TargetPath();
    for (;;) {
        if (!IsExecutableInUse(target) && staged.File->Commit())
            break;
        const QString name =
            staged.Remote == RemotePreviousProgramName ? MainProgramPath() : staged.Remote;
        const QString question =
            QStringLiteral(
                "Datei kann nicht kopiert werden. Beenden Sie jetzt bitte das Programm \"") +
            name + QStringLiteral("\". \r\nMöchten Sie es dann nocheinmal versuchen ?");
        if (!View.AskRetry(question)) {
            staged.File->Discard();
            FailFile(staged.Remote);
            return false;
        }
    }
    View.SetTransferFile(QString());
    View.ProcessEvents();
    return true;
}

bool TUpdateEngine::DownloadUpdateFile(const QString& remoteName, const QString& localPath)
{
    TStaged staged;
    return Fetch(remoteName, localPath, staged) && Place(staged);
}

bool TUpdateEngine::FetchInto(TStagedSet& set, const QString& remoteName,
                              const QString& localRelative)
{
    TStaged staged;
    if (!Fetch(remoteName, LocalPath(localRelative), staged))
        return false;
    set.push_back(std::move(staged));
    return true;
}

bool TUpdateEngine::PlaceAll(TStagedSet& set)
{
    bool ok = true;
    for (TStaged& staged : set)
        if (ok && !Place(staged))
            ok = false;
    for (TStaged& staged : set)
        staged.File->Discard();
    return ok;
}

// The first file of a set is placed on its own (the old files go between); the others follow.
bool TUpdateEngine::PlaceAllButFirst(TStagedSet& set)
{
    TStagedSet rest;
    for (size_t i = 1; i < set.size(); ++i)
        rest.push_back(std::move(set[i]));
    return PlaceAll(rest);
}

void TUpdateEngine::DeleteListed(const QStringList& relativePaths)
{
    for (const QString& relative : relativePaths) {
        const QString path = LocalPath(relative);
        if (QFileInfo(path).isFile())
            QFile::remove(path);
    }
}

void TUpdateEngine::DeleteLibraryFiles()
{
    DeleteListed(LibraryDeleteList());
}

void TUpdateEngine::DeleteHelpFiles()
{
    DeleteListed(HelpDeleteList());
}

void TUpdateEngine::DeleteToolFiles()
{
    DeleteListed(ToolDeleteList());
}

bool TUpdateEngine::FetchLibraries(TStagedSet& set, qint32 p)
{
    const QList<TLibraryFile> files = LibrarySelection(p);
    bool ok = true;
    for (const TLibraryFile& file : files)
        if (file.Folder == UpdateFolder)
            ok = FetchInto(set, file.Remote, file.Local) && ok;
    if (p < 919)
        return ok;
    const bool inDll = Session.ChangeDir(QStringLiteral("dll"));
    for (const TLibraryFile& file : files)
        if (file.Folder != UpdateFolder)
            ok = FetchInto(set, file.Remote, file.Local) && ok;
    if (inDll)
        Session.ChangeDirUp();
    ok = FetchInto(set, QStringLiteral("Histrorie.txt"), QStringLiteral("Daten/Histrorie.txt")) &&
         ok;
    ok = FetchInto(set, QStringLiteral("Lizenz.txt"), QStringLiteral("Daten/Lizenz.txt")) && ok;
    return ok;
}

bool TUpdateEngine::FetchSkinsStaged(TStagedSet& set, const QString& folder)
{
    const bool inFolder = Session.ChangeDir(folder);
    bool ok = true;
    for (const QString& name : UpdateSkinNames())
        ok = FetchInto(set, name, QStringLiteral("Skins/") + name) && ok;
    if (inFolder)
        Session.ChangeDirUp();
    return ok;
}

bool TUpdateEngine::FetchHelpSet()
{
    const bool inFolder = Session.ChangeDir(QStringLiteral("Hilfe"));
    bool ok = true;
    // Each file replaces its old copy on arrival; a failed one keeps the old copy.
    for (const QString& name : HelpFileNames())
        ok = DownloadUpdateFile(name, LocalPath(QStringLiteral("Help/") + name)) && ok;
    if (ok) {
        // Only the old files that no set brings again go, and only after a complete set.
        QStringList obsolete;
        for (const QString& relative : HelpDeleteList())
            if (!HelpFileNames().contains(relative.mid(5)))
                obsolete << relative;
        DeleteListed(obsolete);
    }
    if (inFolder)
        Session.ChangeDirUp();
    return ok;
}

bool TUpdateEngine::FetchSkinSet()
{
    const bool inFolder = Session.ChangeDir(QStringLiteral("Skins"));
    bool ok = true;
    for (const QString& name : UpdateSkinNames())
        ok = DownloadUpdateFile(name, LocalPath(QStringLiteral("Skins/") + name)) && ok;
    if (inFolder)
        Session.ChangeDirUp();
    return ok;
}

void TUpdateEngine::RefreshRow(int row)
{
    struct {
        TVersionLabel Lokal, VU, Internet;
        const QString* Local;
        const QString* Published;
    } const rows[] = {
        {TVersionLabel::ProgrammLokal, TVersionLabel::ProgrammVU, TVersionLabel::ProgrammInternet,
         &LocalProgramVersion, &PublishedProgramVersion},
        {TVersionLabel::HilfeLokal, TVersionLabel::HilfeVU, TVersionLabel::HilfeInternet,
         &LocalHelpVersion, &PublishedHelpVersion},
        {TVersionLabel::SkinsLokal, TVersionLabel::SkinsVU, TVersionLabel::SkinsInternet,
         &LocalSkinsVersion, &PublishedSkinsVersion},
    };
    const auto& r = rows[row];
    View.SetLabelText(r.Lokal, *r.Local);
    View.SetLabelText(r.Internet, *r.Published);
    View.SetLabelText(r.VU, VersionSign(*r.Local, *r.Published));
    View.ProcessEvents();
}

bool TUpdateEngine::RunVersionCheck()
{
    DisableControls();
    SetUpdateAccount();
    SetStatusText(CheckText);
    TPublishedVersions versions;
    const bool ok = OpenUpdateFolder() && ReadVersionFile(versions);
    Session.Quit();
    View.SetProgressPosition(0);
    if (!ok) {
        SetStatusText(CheckFailedText);
        EnableControls();
        return false;
    }
    PublishedProgramVersion = versions.Program;
    PublishedHelpVersion = versions.Help;
    PublishedSkinsVersion = versions.Skins;
    for (QString* local : {&LocalProgramVersion, &LocalHelpVersion, &LocalSkinsVersion})
        if (local->isEmpty())
            *local = QStringLiteral("0");
    bool result = false;
    const TUpdateChoice choices[] = {TUpdateChoice::Program, TUpdateChoice::Help,
                                     TUpdateChoice::Skins};
    const QString* locals[] = {&LocalProgramVersion, &LocalHelpVersion, &LocalSkinsVersion};
    const QString* published[] = {&PublishedProgramVersion, &PublishedHelpVersion,
                                  &PublishedSkinsVersion};
    for (int row = 0; row < 3; ++row) {
        RefreshRow(row);
        if (VersionOrZero(*locals[row]) < VersionOrZero(*published[row])) {
            result = true;
            View.SetStartCaption(StartCaptionText);
            View.SetChecked(choices[row], true);
        }
    }
    const bool allEqual = View.LabelText(TVersionLabel::ProgrammVU) == u'=' &&
                          View.LabelText(TVersionLabel::HilfeVU) == u'=' &&
                          View.LabelText(TVersionLabel::SkinsVU) == u'=';
    const bool accessory = View.IsChecked(TUpdateChoice::Installer) ||
                           View.IsChecked(TUpdateChoice::RarSlave) ||
                           View.IsChecked(TUpdateChoice::OldVersion);
    View.SetStartCaption(StartCaptionText);
    EnableControls();
    if (allEqual && !accessory) {
        SetStatusText(NoUpdateText);
        View.SetStartEnabled(false);
        View.SetEndeEnabled(true);
    } else {
        SetStatusText(UpdateThereText);
        View.SetStartEnabled(true);
        View.SetEndeEnabled(true);
    }
    return result;
}

bool TUpdateEngine::FetchVersionFile()
{
    SetUpdateAccount();
    TPublishedVersions versions;
    const bool ok = OpenUpdateFolder() && ReadVersionFile(versions);
    Session.Quit();
    View.SetProgressPosition(0);
    if (!ok)
        return false;
    PublishedProgramVersion = versions.Program;
    PublishedHelpVersion = versions.Help;
    PublishedSkinsVersion = versions.Skins;
    return true;
}

void TUpdateEngine::StartUpdate()
{
    DisableControls();
    RunUpdate();
}

void TUpdateEngine::RunUpdate()
{
    SetUpdateAccount();
    SetStatusText(LoadingText);
    if (!OpenUpdateFolderOrStop(LoadFailedText))
        return;
    RefreshPublishedVersions();
    View.SetProgressPosition(0);
    View.SetAnimationRunning(true);
    // Each chosen part is tried, also after another one failed.
    bool ok = true;
    if (View.IsChecked(TUpdateChoice::Program)) {
        ok = UpdateProgram() && ok;
        RefreshRow(0);
    }
    if (View.IsChecked(TUpdateChoice::Help)) {
        ok = UpdateHelp() && ok;
        RefreshRow(1);
    }
    if (View.IsChecked(TUpdateChoice::Skins)) {
        ok = UpdateSkins() && ok;
        RefreshRow(2);
    }
    ok = RunAccessorySteps() && ok;
    View.SetAnimationRunning(false);
    Session.Quit();
    View.SetEndeEnabled(true);
    if (!ok) {
        SetStatusText(LoadFailedText);
        return;
    }
    SetStatusText(DoneText);
    View.StartCloseCountdown();
}

void TUpdateEngine::RefreshPublishedVersions()
{
    // The published versions are refreshed on the run's own login; a version file that cannot
    // be read leaves them as they were.
    TPublishedVersions versions;
    if (ReadVersionFile(versions)) {
        PublishedProgramVersion = versions.Program;
        PublishedHelpVersion = versions.Help;
        PublishedSkinsVersion = versions.Skins;
    }
}

bool TUpdateEngine::UpdateProgram()
{
    if (View.LabelText(TVersionLabel::ProgrammVU) == u'=')
        return true;
    const qint32 v = VersionOrZero(PublishedProgramVersion);
    // The program, its libraries and its tool arrive whole before anything is replaced.
    TStagedSet set;
    bool fetched = FetchInto(set, RemoteProgramName, LocalProgramName);
    fetched = fetched && FetchLibraries(set, v);
    if (fetched && v >= 926)
        fetched =
            FetchInto(set, QStringLiteral("ParNRar.exe"), QStringLiteral("Tools/parnrar.exe"));
    if (!fetched || !Place(set.front()))
        return false;
    DeleteLibraryFiles();
    if (v >= 926)
        DeleteToolFiles();
    if (!PlaceAllButFirst(set))
        return false;
    LocalProgramVersion = PublishedProgramVersion;
    ProgramReplaced = 1;
    if (v >= 919)
        Page = DefaultPage;
    SaveUpdateSettings();
    return true;
}

bool TUpdateEngine::UpdateHelp()
{
    if (View.LabelText(TVersionLabel::HilfeVU) == u'=')
        return true;
    if (!FetchHelpSet())
        return false;
    LocalHelpVersion = PublishedHelpVersion;
    SaveUpdateSettings();
    return true;
}

bool TUpdateEngine::UpdateSkins()
{
    if (View.LabelText(TVersionLabel::SkinsVU) == u'=')
        return true;
    if (!FetchSkinSet())
        return false;
    LocalSkinsVersion = PublishedSkinsVersion;
    SaveUpdateSettings();
    return true;
}

bool TUpdateEngine::RunAccessorySteps()
{
    bool ok = true;
    const qint32 v = VersionOrZero(PublishedProgramVersion);
    if (View.IsChecked(TUpdateChoice::Installer))
        ok = DownloadUpdateFile(QStringLiteral("Kilwo_Morvantigrade.exe"),
                                LocalPath(QStringLiteral("Kilwo_Morvantigrade.exe"))) &&
             ok;
    if (View.IsChecked(TUpdateChoice::RarSlave)) {
        TStagedSet set;
        bool fetched = true;
        if (v < 926) {
            for (const char* name : {"par2.exe", "UnRAR.exe", "rarslave.exe"})
                fetched =
                    fetched && FetchInto(set, QString::fromLatin1(name),
                                         QStringLiteral("Tools/") + QString::fromLatin1(name));
        } else {
            fetched =
                FetchInto(set, QStringLiteral("ParNRar.exe"), QStringLiteral("Tools/parnrar.exe"));
        }
        if (fetched) {
            DeleteToolFiles();
            ok = PlaceAll(set) && ok;
        } else {
            ok = false;
        }
    }
    if (View.IsChecked(TUpdateChoice::OldVersion))
        ok = RunRestore() && ok;
    return ok;
}

bool TUpdateEngine::RunRestore()
{
    const qint32 v = VersionOrZero(PublishedProgramVersion);
    TStagedSet set;
    if (!FetchInto(set, RemotePreviousProgramName, LocalProgramName))
        return false;
    if (v == 913) {
        bool fetched =
            FetchInto(set, QStringLiteral("libeay32.918"), QStringLiteral("libeay32.dll"));
        fetched = fetched &&
                  FetchInto(set, QStringLiteral("ssleay32.918"), QStringLiteral("ssleay32.dll"));
        if (!fetched)
            return false;
        if (!Place(set.front()))
            return false;
        DeleteListed({QStringLiteral("libeay32.dll"), QStringLiteral("ssleay32.dll"),
                      QStringLiteral("libssl32.dll")});
        return PlaceAllButFirst(set);
    }
    if (v == 1008 || v == 1009) {
        bool fetched = FetchSkinsStaged(set, v == 1008 ? QStringLiteral("Skins1007")
                                                       : QStringLiteral("Skins1008"));
        for (const TLibraryFile& file : RestoreLibraries(v))
            fetched = fetched && FetchInto(set, file.Remote, file.Local);
        fetched = fetched && FetchInto(set, QStringLiteral("Histrorie.txt"),
                                       QStringLiteral("Daten/Histrorie.txt"));
        fetched = fetched &&
                  FetchInto(set, QStringLiteral("Lizenz.txt"), QStringLiteral("Daten/Lizenz.txt"));
        if (!fetched || !Place(set.front()))
            return false;
        DeleteLibraryFiles();
        if (!PlaceAllButFirst(set))
            return false;
        LocalSkinsVersion = v == 1008 ? QStringLiteral("0006") : QStringLiteral("0007");
        Page = DefaultPage;
        SaveUpdateSettings();
        return true;
    }
    if (!Place(set.front()))
        return false;
    if (v == 929 && UpdateVersion == QLatin1String("1")) {
        // The stored account values become plain text again, as the older program reads them.
        const char key = ScrambleKey();
        Username = ScrambleText(Username, key);
        Password = ScrambleText(Password, key);
        Email = ScrambleText(Email, key);
        UpdateVersion = QStringLiteral("0");
        WriteStoredValue(QStringLiteral("Update/Version"), UpdateVersion);
        SaveUpdateSettings();
    }
    return true;
}

void TUpdateEngine::RunAccessoryUpdate()
{
    RunVersionCheck();
    SetUpdateAccount();
    SetStatusText(LoadingText);
    if (!OpenUpdateFolderOrStop(LoadFailedText))
        return;
    View.SetAnimationRunning(true);
    View.ProcessEvents();
    const bool ok = RunAccessorySteps();
    View.SetAnimationRunning(false);
    Session.Quit();
    View.SetChecked(TUpdateChoice::Installer, false);
    View.SetChecked(TUpdateChoice::RarSlave, false);
    View.SetChecked(TUpdateChoice::OldVersion, false);
    SetStatusText(ok ? DoneText : LoadFailedText);
    View.SetEndeEnabled(true);
}

void TUpdateEngine::ReloadInstallFiles()
{
    DisableControls();
    LoadUpdateSettings();
    SetUpdateAccount();
    SetStatusText(ReloadText);
    if (!OpenUpdateFolderOrStop(ReloadFailedText))
        return;
    View.SetAnimationRunning(true);
    const qint32 p = VersionOrZero(LocalProgramVersion);
    bool ok = true;
    {
        TStagedSet set;
        if (FetchLibraries(set, p)) {
            DeleteLibraryFiles();
            ok = PlaceAll(set);
            if (ok && p >= 919)
                Page = DefaultPage;
        } else {
            ok = false;
        }
    }
    View.ProcessEvents();
    FetchHelpSet();
    ok = FetchSkinSet() && ok;
    View.ProcessEvents();
    SaveUpdateSettings();
    View.SetAnimationRunning(false);
    Session.Quit();
    View.SetEndeEnabled(true);
    if (!ok) {
        SetStatusText(ReloadFilesFailedText);
        return;
    }
    WriteStoredValue(QStringLiteral("Update/FInstMorva"), QStringLiteral("1"));
    SetStatusText(ReloadDoneText);
    View.StartCloseCountdown();
}
