/*
 * Runs the updater's work against the Update folder of an FTP server: a version check that
 * compares local and published versions and ticks the newer parts, an update run over the ticked
 * parts, an accessory run, and a reload of the installation files. Each run logs in with the
 * UpdateFtp account and changes into Update. When a public key is configured, it first loads a
 * signed file list, and each downloaded file's SHA-256 must match that list. Files arrive as
 * temporaries in a TUpdateSet and are put in place together only after all of them arrived.
 * RunUpdate depends on the ticked boxes and the '=' signs that the version check left in the view.
 */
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
// The signed file list and its signature: a line per file of an installation, a few KB.
constexpr qint64 ManifestFileLimit = 4 << 20;
// A program file: what SIZE announced, else far above any file of an installation.
constexpr qint64 ProgramFileLimit = qint64(512) << 20;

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

// Used both when a file fails (FailFile) and when a run ends with a remembered failure
// (ShowFailedFile).
QString FileFailedText(const QString& remoteName)
{
    return QStringLiteral("Laden der Datei \"") + remoteName +
           QStringLiteral("\" ist fehlgeschlagen !!");
}

bool IsAllDigits(const QString& text)
{
    return VersionNumber(text).has_value();
}

// Programs, the installer and everything in Tools/ are executable.
bool IsExecutableTarget(const QString& programFolder, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Folder always ends in '/', so Folder + "Tools/" is the Tools subfolder. Any file below it
    // counts as executable, whatever its name.
    return name == LocalProgramName || name == LocalUpdaterName ||
           name.endsWith(QLatin1String(".exe")) ||
           path.startsWith(programFolder + QStringLiteral("Tools/"));
}

} // namespace

// Maps the argument list to a start mode. No arguments gives 0. The single word "ParundRar" gives
// 4 and "TinyMorva" gives 5. Four arguments that all pass IsAllDigits give 1, and six such
// arguments give 6. Everything else gives 99. For example, {"1","2","3","4"} gives 1, while
// {"1","x","3","4"} gives 99.
int StartModeOf(const QStringList& arguments)
{
    // Only the four- and six-argument cases call this. It is true when every argument parses as a
    // version number.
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

// The session starts with an empty account. SetUpdateAccount gives it the real one before each
// run.
TUpdateEngine::TUpdateEngine(IUpdaterView& view, const QString& programFolder,
                             const TUpdaterTiming& timing)
    : View(view), Folder(programFolder), Timing(timing), Session({}, timing.Ftp)
{
    // The trailing slash lets LocalPath and MainProgramPath simply append. For example,
    // "/opt/prog" and "Help/a.chm" give "/opt/prog/Help/a.chm".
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

// Repaints at once, so the text shows while the blocking FTP work that follows runs.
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

// Each key missing from the store is first written with its default, and then every value is read
// back through ReadText. On a fresh store, for example, LocalProgramVersion becomes "00000". The
// store is synced only when a default was written.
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

// Writes every loaded value except Update/Version, which RunRestore writes on its own through
// WriteStoredValue.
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
    // The account comes from the UpdateFtp deployment group. The timing is reset at every run.
    Session.SetAccount(DeploymentFtpAccount(QStringLiteral("UpdateFtp")));
    Session.SetTiming(Timing.Ftp);
}

// A run that cannot reach its folder ends there: the line is closed and the window usable again.
bool TUpdateEngine::OpenUpdateFolderOrStop(const QString& failText)
{
    // On success the session stays open for the caller, who must Quit it later.
    if (OpenUpdateFolder())
        return true;
    Session.Quit();
    SetStatusText(failText);
    EnableControls();
    return false;
}

bool TUpdateEngine::IntegrityRequired() const
{
    // A key made only of whitespace counts as no key, so no integrity checks are made.
    return !DeploymentValue(QStringLiteral("UpdateFtp/PublicKey")).trimmed().isEmpty();
}

bool TUpdateEngine::OpenUpdateFolder()
{
    // Cleared at every open, so a failed load never leaves the file list of an earlier session
    // behind.
    Manifest = TUpdateManifest();
    if (!Session.Connect() || !Session.ChangeDir(UpdateFolder))
        return false;
    if (!IntegrityRequired())
        return true;
    // The signed list comes first; without a good pair nothing of the server is used.
    QByteArray list;
    QByteArray signature;
    // Both files are read with their size unknown (-1) and a cap of 4 MiB. The open succeeds only
    // when Manifest.Load accepts the pair.
    if (!Session.Get(UpdateListName, list, -1, ManifestFileLimit) ||
        !Session.Get(UpdateSignatureName, signature, -1, ManifestFileLimit))
        return false;
    return Manifest.Load(DeploymentValue(QStringLiteral("UpdateFtp/PublicKey")), list, signature);
}

bool TUpdateEngine::ReadVersionFile(TPublishedVersions& versions)
{
    QByteArray bytes;
    // The size that SIZE reports is passed on, and the read is capped at 1 MiB. On any failure,
    // versions is left unchanged.
    const qint64 size = Session.Size(VersionFileName);
    if (!Session.Get(VersionFileName, bytes, size, SmallFileLimit))
        return false;
    // The manifest key is the current remote folder, '/' and the file name.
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
    // Only the latest failure is kept, so ShowFailedFile names the last file that failed.
    FailedFile = remoteName;
    SetStatusText(FileFailedText(remoteName));
}

// Removes temporaries left by an earlier run from the program folder and from its Help, Tools,
// dll, Daten and Skins folders.
void TUpdateEngine::BeginWritingRun()
{
    FailedFile.clear();
    TUpdateSet::RemoveTemporaries(Folder);
    for (const char* sub : {"Help", "Tools", "dll", "Daten", "Skins"})
        TUpdateSet::RemoveTemporaries(Folder + QLatin1String(sub));
}

void TUpdateEngine::ShowFailedFile()
{
    View.SetTransferFile(FailedFile);
    // When no file was remembered, the general failure text is shown instead of a file name.
    SetStatusText(FailedFile.isEmpty() ? LoadFailedText : FileFailedText(FailedFile));
}

bool TUpdateEngine::Fetch(const QString& remoteName, const QString& localPath, TUpdateSet& set)
{
    // The entry is added before the download. A failure takes it out again with DropLast, so the
    // set holds only files that arrived whole.
    TAtomicFile& file = set.Add(remoteName, localPath, IsExecutableTarget(Folder, localPath));
    const qint64 size = Session.Size(remoteName);
    // When the size is unknown (negative), the bar is given 5,000,000 as its maximum, and the
    // download is capped at 512 MiB instead of the announced size.
    View.SetProgressMaximum(size >= 0 ? size : UnknownSizeMaximum);
    View.SetProgressPosition(0);
    View.SetTransferFile(remoteName);
    View.ProcessEvents();

    bool ok = file.Open();
    ok = ok && Session.Get(remoteName, file.Device(), size, size >= 0 ? size : ProgramFileLimit);
    // Finish comes first in this expression, so the temporary file is always finished, even after
    // a failed Open or Get.
    ok = file.Finish() && ok;
    // The hash is taken from the temporary file, before anything replaces the target.
    if (ok && IntegrityRequired())
        ok = Manifest.Matches(Session.CurrentDir() + u'/' + remoteName,
                              Sha256HexOfFile(file.TemporaryPath()));
    // IdFTP1WorkEnd.
    View.SetProgressPosition(View.ProgressMaximum());
    // The bar is first filled and then reset, so each file shows a full bar before the next one
    // starts.
    View.SetProgressPosition(0);
    View.ProcessEvents();
    if (!ok) {
        set.DropLast();
        FailFile(remoteName);
        return false;
    }
    return true;
}

// Placement is tried only while the target is not running. Otherwise the user is asked, and Yes
// tries again while No gives up.
bool TUpdateEngine::PlaceFile(TUpdateSet& set, TUpdateSet::TEntry& entry)
{
    const QString target = entry.File->TargetPath();
    for (;;) {
        if (!IsExecutableInUse(target) && set.Place(entry))
            return true;
        // The previous program is placed under the main program's name, so the question names the
        // local program path.
        const QString name =
            entry.Remote == RemotePreviousProgramName ? MainProgramPath() : entry.Remote;
        const QString question =
            QStringLiteral(
                "Datei kann nicht kopiert werden. Beenden Sie jetzt bitte das Programm \"") +
            name + QStringLiteral("\". \r\nMöchten Sie es dann nocheinmal versuchen ?");
        // The label names the file the question is about, not the one fetched last.
        View.SetTransferFile(entry.Remote);
        View.ProcessEvents();
        if (!View.AskRetry(question))
            return false;
    }
}

bool TUpdateEngine::PlaceSet(TUpdateSet& set, const QStringList& retired)
{
    for (TUpdateSet::TEntry& entry : set.Entries()) {
        if (!PlaceFile(set, entry)) {
            set.RollBack();
            FailFile(entry.Remote);
            return false;
        }
    }
    set.Commit();
    // A file the set has just put in place is never among those it retires.
    const QStringList placed = set.TargetPaths();
    QStringList gone;
    for (const QString& relative : retired)
        if (!placed.contains(LocalPath(relative)))
            gone << relative;
    DeleteListed(gone);
    View.SetTransferFile(QString());
    View.ProcessEvents();
    return true;
}

bool TUpdateEngine::DownloadUpdateFile(const QString& remoteName, const QString& localPath)
{
    TUpdateSet set;
    // Puts a single file in place as a set of its own.
    return Fetch(remoteName, localPath, set) && PlaceSet(set);
}

bool TUpdateEngine::FetchInto(TUpdateSet& set, const QString& remoteName,
                              const QString& localRelative)
{
    return Fetch(remoteName, LocalPath(localRelative), set);
}

void TUpdateEngine::DeleteListed(const QStringList& relativePaths)
{
    for (const QString& relative : relativePaths) {
        const QString path = LocalPath(relative);
        // Only regular files are removed. Missing paths and folders are skipped, and a failed
        // remove is not reported.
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

// A set is of no use once one of its files failed: the fetching stops there.
bool TUpdateEngine::FetchLibraries(TUpdateSet& set, qint32 p)
{
    const QList<TLibraryFile> files = LibrarySelection(p);
    for (const TLibraryFile& file : files)
        if (file.Folder == UpdateFolder && !FetchInto(set, file.Remote, file.Local))
            return false;
    if (p < 919)
        return true;
    // If the change into dll fails, the files are still looked for in the current folder.
    // ChangeDirUp runs only after a change that succeeded.
    const bool inDll = Session.ChangeDir(QStringLiteral("dll"));
    bool ok = true;
    for (const TLibraryFile& file : files)
        if (ok && file.Folder != UpdateFolder)
            ok = FetchInto(set, file.Remote, file.Local);
    if (inDll)
        Session.ChangeDirUp();
    return ok &&
           FetchInto(set, QStringLiteral("Histrorie.txt"), QStringLiteral("Daten/Histrorie.txt")) &&
           FetchInto(set, QStringLiteral("Lizenz.txt"), QStringLiteral("Daten/Lizenz.txt"));
}

bool TUpdateEngine::FetchSkinsStaged(TUpdateSet& set, const QString& folder)
{
    // Stops at the first file that fails, and leaves the remote folder only if it was entered.
    const bool inFolder = Session.ChangeDir(folder);
    bool ok = true;
    for (const QString& name : UpdateSkinNames())
        if (ok)
            ok = FetchInto(set, name, QStringLiteral("Skins/") + name);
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
    // Each skin is placed on its own, so skins that arrived stay even when another one fails.
    for (const QString& name : UpdateSkinNames())
        ok = DownloadUpdateFile(name, LocalPath(QStringLiteral("Skins/") + name)) && ok;
    if (inFolder)
        Session.ChangeDirUp();
    return ok;
}

// row must be 0 (program), 1 (help) or 2 (skins). The sign label shows VersionSign of the local
// and the published version.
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
    // The session is closed whether the check succeeded or not. On failure no label or box
    // changes.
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
    // An empty local version is shown and compared as "0".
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
        // Compares by number, so "00925" against "00926" ticks Program. Boxes are only ever ticked
        // here, never cleared.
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
    // Start is disabled only when all three signs are '=' and no accessory box is ticked. So Start
    // can be enabled even though the return value is false.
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

// Works like the version check but changes no labels, boxes or status text.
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
    BeginWritingRun();
    SetUpdateAccount();
    SetStatusText(LoadingText);
    // OpenUpdateFolderOrStop closes the session and enables the controls again when the folder
    // cannot be opened.
    if (!OpenUpdateFolderOrStop(LoadFailedText))
        return;
    // Read on this session, so that UpdateProgram and RunRestore use the newest published program
    // version.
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
    // Always called, because the accessory boxes decide inside it what is done.
    ok = RunAccessorySteps() && ok;
    View.SetAnimationRunning(false);
    Session.Quit();
    // Only Ende is enabled again after the run. The other controls stay disabled.
    View.SetEndeEnabled(true);
    if (!ok) {
        ShowFailedFile();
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
    // A program that is already current ('=') counts as done.
    if (View.LabelText(TVersionLabel::ProgrammVU) == u'=')
        return true;
    const qint32 v = VersionOrZero(PublishedProgramVersion);
    // The program, its libraries and its tool are one set: the old libraries and tools go only
    // once the whole set stands.
    TUpdateSet set;
    // Each "fetched &&" stops at the first failed file, and a set that was not fetched whole is
    // never placed. With v 926, for example, the set holds the program, its libraries and
    // parnrar.exe, and both the library list and the tool list are retired.
    bool fetched = FetchInto(set, RemoteProgramName, LocalProgramName);
    fetched = fetched && FetchLibraries(set, v);
    if (fetched && v >= 926)
        fetched =
            FetchInto(set, QStringLiteral("ParNRar.exe"), QStringLiteral("Tools/parnrar.exe"));
    QStringList retired = LibraryDeleteList();
    if (v >= 926)
        retired += ToolDeleteList();
    if (!fetched || !PlaceSet(set, retired))
        return false;
    // The new version and the reset Page are saved only after the whole set is in place.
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
    // On failure the local help version stays as it was, so the next check offers help again.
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
    // A single failed skin keeps the old skins version, even though the other skins were already
    // replaced.
    LocalSkinsVersion = PublishedSkinsVersion;
    SaveUpdateSettings();
    return true;
}

bool TUpdateEngine::RunAccessorySteps()
{
    bool ok = true;
    const qint32 v = VersionOrZero(PublishedProgramVersion);
    // The installer is fetched into the program folder as a set of its own.
    if (View.IsChecked(TUpdateChoice::Installer))
        ok = DownloadUpdateFile(QStringLiteral("Kilwo_Morvantigrade.exe"),
                                LocalPath(QStringLiteral("Kilwo_Morvantigrade.exe"))) &&
             ok;
    if (View.IsChecked(TUpdateChoice::RarSlave)) {
        TUpdateSet set;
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
        // Before placing, the old tools are retired, except those the set has just placed.
        ok = fetched && PlaceSet(set, ToolDeleteList()) && ok;
    }
    if (View.IsChecked(TUpdateChoice::OldVersion))
        ok = RunRestore() && ok;
    return ok;
}

bool TUpdateEngine::RunRestore()
{
    const qint32 v = VersionOrZero(PublishedProgramVersion);
    TUpdateSet set;
    // The previous program always goes first, under the main program's local name.
    if (!FetchInto(set, RemotePreviousProgramName, LocalProgramName))
        return false;
    if (v == 913) {
        const bool fetched =
            FetchInto(set, QStringLiteral("libeay32.918"), QStringLiteral("libeay32.dll")) &&
            FetchInto(set, QStringLiteral("ssleay32.918"), QStringLiteral("ssleay32.dll"));
        return fetched &&
               PlaceSet(set, {QStringLiteral("libeay32.dll"), QStringLiteral("ssleay32.dll"),
                              QStringLiteral("libssl32.dll")});
    }
    if (v == 1008 || v == 1009) {
        // Version 1008 takes its skins from Skins1007 and version 1009 from Skins1008. Once the
        // set is placed, the local skins version becomes "0006" or "0007".
        bool fetched = FetchSkinsStaged(set, v == 1008 ? QStringLiteral("Skins1007")
                                                       : QStringLiteral("Skins1008"));
        for (const TLibraryFile& file : RestoreLibraries(v))
            fetched = fetched && FetchInto(set, file.Remote, file.Local);
        fetched = fetched && FetchInto(set, QStringLiteral("Histrorie.txt"),
                                       QStringLiteral("Daten/Histrorie.txt"));
        fetched = fetched &&
                  FetchInto(set, QStringLiteral("Lizenz.txt"), QStringLiteral("Daten/Lizenz.txt"));
        if (!fetched || !PlaceSet(set, LibraryDeleteList()))
            return false;
        LocalSkinsVersion = v == 1008 ? QStringLiteral("0006") : QStringLiteral("0007");
        Page = DefaultPage;
        SaveUpdateSettings();
        return true;
    }
    // For any other version, only the previous program is placed.
    if (!PlaceSet(set))
        return false;
    if (v == 929 && UpdateVersion == QLatin1String("1")) {
        // The stored account values become plain text again, as the older program reads them.
        const char key = ScrambleKey();
        Username = ScrambleText(Username, key);
        Password = ScrambleText(Password, key);
        Email = ScrambleText(Email, key);
        UpdateVersion = QStringLiteral("0");
        // Written on its own, because SaveUpdateSettings does not write Update/Version.
        WriteStoredValue(QStringLiteral("Update/Version"), UpdateVersion);
        SaveUpdateSettings();
    }
    return true;
}

void TUpdateEngine::RunAccessoryUpdate()
{
    // The version check opens and closes its own session before this run logs in again.
    RunVersionCheck();
    BeginWritingRun();
    SetUpdateAccount();
    SetStatusText(LoadingText);
    if (!OpenUpdateFolderOrStop(LoadFailedText))
        return;
    View.SetAnimationRunning(true);
    View.ProcessEvents();
    const bool ok = RunAccessorySteps();
    View.SetAnimationRunning(false);
    Session.Quit();
    // The accessory boxes are cleared whatever the outcome, and the program, help and skins boxes
    // are left as they are.
    View.SetChecked(TUpdateChoice::Installer, false);
    View.SetChecked(TUpdateChoice::RarSlave, false);
    View.SetChecked(TUpdateChoice::OldVersion, false);
    if (ok)
        SetStatusText(DoneText);
    else
        ShowFailedFile();
    View.SetEndeEnabled(true);
}

void TUpdateEngine::ReloadInstallFiles()
{
    DisableControls();
    BeginWritingRun();
    LoadUpdateSettings();
    SetUpdateAccount();
    SetStatusText(ReloadText);
    if (!OpenUpdateFolderOrStop(ReloadFailedText))
        return;
    View.SetAnimationRunning(true);
    // Uses the local program version, loaded again from the store just above, not a published one.
    const qint32 p = VersionOrZero(LocalProgramVersion);
    bool ok = true;
    {
        TUpdateSet set;
        // The libraries are placed as one set. Page is reset from 919 on, and only after the set
        // was placed.
        ok = FetchLibraries(set, p) && PlaceSet(set, LibraryDeleteList());
        if (ok && p >= 919)
            Page = DefaultPage;
    }
    View.ProcessEvents();
    FetchHelpSet();
    ok = FetchSkinSet() && ok;
    View.ProcessEvents();
    // Saved even after a failure, so a Page reset is kept.
    SaveUpdateSettings();
    View.SetAnimationRunning(false);
    Session.Quit();
    View.SetEndeEnabled(true);
    if (!ok) {
        View.SetTransferFile(FailedFile);
        SetStatusText(ReloadFilesFailedText);
        return;
    }
    // Written only when the libraries and skins all arrived.
    WriteStoredValue(QStringLiteral("Update/FInstMorva"), QStringLiteral("1"));
    SetStatusText(ReloadDoneText);
    View.StartCloseCountdown();
}
