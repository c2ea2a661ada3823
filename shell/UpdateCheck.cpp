#include "shell/UpdateCheck.h"

#include "core/DeploymentSettings.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "core/UpdateVersions.h"
#include "features/ui/MessageBoxes.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramStarter.h"
#include "platform/UpdateSignature.h"
#include "shell/TfrmWarteForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

const QString UpdateFolder = QStringLiteral("Update");
const QString VersionFileName = QStringLiteral("GUpdate.txt");
constexpr qint64 VersionFileLimit = 1 << 20;
// The signed file list and its signature: a line per file of an installation, a few KB.
constexpr qint64 ManifestFileLimit = 4 << 20;
// The Updater itself: what SIZE announced, else far above any program file.
constexpr qint64 ProgramFileLimit = qint64(512) << 20;

QString UpdaterFailure(const char* reason)
{
    return QStringLiteral("Fehler beim Update des Morvantigrade Updateprogramms (") +
           QString::fromUtf8(reason) + QStringLiteral(") !");
}

TFtpAccount UpdateAccount()
{
    return DeploymentFtpAccount(QStringLiteral("UpdateFtp"));
}

QString PublicKey()
{
    return DeploymentValue(QStringLiteral("UpdateFtp/PublicKey")).trimmed();
}

// With a public key configured nothing of the server is used before the signed list matched.
bool LoadManifest(TFtpSession& session, TUpdateManifest& manifest)
{
    if (PublicKey().isEmpty())
        return true;
    QByteArray list;
    QByteArray signature;
    session.SetAscii(false);
    return session.Get(UpdateListName, list, -1, ManifestFileLimit) &&
           session.Get(UpdateSignatureName, signature, -1, ManifestFileLimit) &&
           manifest.Load(PublicKey(), list, signature);
}

// The boxes of the check stay above every window, the splash at start-up included: the next
// message box that opens is raised and kept on top. The offers are questions that carry the
// information icon, not the question mark.
void RaiseNextBox(QMessageBox::Icon icon = QMessageBox::NoIcon)
{
    QTimer::singleShot(0, [icon] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (icon != QMessageBox::NoIcon)
                box->setIcon(icon);
            // On the native window: changing the widget's flags would hide the box and end it.
            if (QWindow* window = box->windowHandle())
                window->setFlag(Qt::WindowStaysOnTopHint, true);
            box->raise();
            box->activateWindow();
        }
    });
}

bool AskOnTop(QWidget* parent, const QString& text)
{
    RaiseNextBox(QMessageBox::Information);
    return AskQuestion(parent, UpdateOfferCaption, text);
}

void InformOnTop(QWidget* parent, const QString& text)
{
    RaiseNextBox();
    ShowInformationBox(parent, text);
}

void ShowError(QWidget* parent, const QString& text)
{
    RaiseNextBox();
    if (ErrorBoxHandler())
        ErrorBoxHandler()(parent, text);
}

} // namespace

TUpdateCheckTiming& UpdateCheckTiming()
{
    static TUpdateCheckTiming timing;
    return timing;
}

// Modal wait: the check's FTP runs on the main thread, and its callers (the menu's result box,
// the start-up before the window shows) go on once it has ended; the window keeps painting.
void IdFTP1Work(qint64, qint64)
{
    QCoreApplication::processEvents();
}

// The same wait as IdFTP1Work, for the version file.
void IdFTP3Work(qint64, qint64)
{
    QCoreApplication::processEvents();
}

TUpdateCheck::TUpdateCheck(QString updaterPath) : UpdaterPath(std::move(updaterPath)) {}

void TUpdateCheck::StartUpdater(const QStringList& arguments) const
{
    ProgramStarter().Start(UpdaterPath, arguments);
}

bool TUpdateCheck::CheckForUpdate()
{
    TFtpSession session(UpdateAccount(), UpdateCheckTiming().Ftp);
    session.SetProgress(&IdFTP3Work);
    TUpdateManifest manifest;
    LastCheckFailed = false;
    const auto fail = [&] {
        LastCheckFailed = true;
        ShowStatusAndClear(UpdateCheckFailedText);
        session.Quit();
        return false;
    };
    ShowStatus(UpdateCheckText);
    if (!session.Connect())
        return fail();
    ShowStatus(QString());
    if (!session.ChangeDir(UpdateFolder) || !LoadManifest(session, manifest))
        return fail();
    // Type A as published; a signed file is compared byte for byte, so then type I.
    session.SetAscii(PublicKey().isEmpty());
    QByteArray bytes;
    const qint64 size = session.Size(VersionFileName);
    if (!session.Get(VersionFileName, bytes, size, VersionFileLimit))
        return fail();
    session.Quit();
    if (!PublicKey().isEmpty() &&
        !manifest.Matches(UpdateFolder + u'/' + VersionFileName, Sha256Hex(bytes)))
        return fail();
    const auto versions = ParseVersionFile(bytes);
    if (!versions)
        return fail();
    PublishedUpdaterVersion = versions->Updater;
    PublishedProgramVersion = versions->Program;
    PublishedHelpVersion = versions->Help;
    PublishedSkinsVersion = versions->Skins;
    const bool result = VersionOrZero(Settings.Update) < VersionOrZero(versions->Updater) ||
                        VersionOrZero(ProgramVersionText) < VersionOrZero(versions->Program) ||
                        VersionOrZero(Settings.Help) < VersionOrZero(versions->Help) ||
                        VersionOrZero(Settings.Skins) < VersionOrZero(versions->Skins);
    ShowStatus(QString());
    return result;
}

void TUpdateCheck::DownloadUpdaterProgram(QWidget* parent)
{
    ShowStatus(QStringLiteral("Update des Morvantigrade Updateprogramms wird heruntergeladen. "
                              "Bitte haben Sie ein wenig Geduld !"));
    TFtpSession session(UpdateAccount(), UpdateCheckTiming().Ftp);
    session.SetProgress(&IdFTP1Work);
    if (!session.Connect()) {
        ShowError(parent, UpdaterFailure("Verbindung zum Server fehlgeschlagen"));
        ShowStatus(QString());
        return;
    }
    TUpdateManifest manifest;
    if (!session.ChangeDir(UpdateFolder)) {
        ShowError(parent, UpdaterFailure(
                              "Wechseln in das Updateverzeichnis auf dem Server fehlgeschlagen"));
        session.Quit();
        ShowStatus(QString());
        return;
    }
    TAtomicFile file(UpdaterPath, true);
    const qint64 size = session.Size(RemoteUpdaterName);
    bool ok = LoadManifest(session, manifest) && file.Open();
    ok = ok &&
         session.Get(RemoteUpdaterName, file.Device(), size, size >= 0 ? size : ProgramFileLimit);
    ok = file.Finish() && ok;
    if (ok && !PublicKey().isEmpty())
        ok = manifest.Matches(UpdateFolder + u'/' + RemoteUpdaterName,
                              Sha256HexOfFile(file.TemporaryPath()));
    if (!ok) {
        file.Discard();
        ShowError(parent, UpdaterFailure("Herunterladen der Updater.exe fehlgeschlagen"));
        session.Quit();
        ShowStatus(QString());
        return;
    }
    session.Quit();
    // A running Updater is not replaced under its feet, and a failed rename keeps the old one.
    if (IsExecutableInUse(UpdaterPath) || !file.Commit()) {
        file.Discard();
        ShowError(parent, UpdaterFailure("Die alte Updater.exe kann nicht gelöscht werden"));
        ShowStatus(QString());
        return;
    }
    Settings.Update = PublishedUpdaterVersion;
    SaveSettings();
    ShowStatus(QString());
    InformOnTop(parent,
                QStringLiteral("Download des Morvantigrade Updateprogramms war erfolgreich !"));
}

QStringList TUpdateCheck::UpdaterArguments() const
{
    return {ProgramVersionText,   Settings.Help,  PublishedProgramVersion,
            PublishedHelpVersion, Settings.Skins, PublishedSkinsVersion};
}

void TUpdateCheck::RunUpdateCheck(QString& resultText, QWidget* parent, TWaitFormHolder* waitForm)
{
    LoadSettings();
    UpdateCloseRequest = 0;
    resultText = NoOnlineUpdateText;
    if (!CheckForUpdate()) {
        if (LastCheckFailed)
            resultText = UpdateCheckFailedText;
        return;
    }
    if (waitForm != nullptr && waitForm->Form() != nullptr)
        waitForm->Form()->hide();

    if (VersionOrZero(Settings.Update) < VersionOrZero(PublishedUpdaterVersion)) {
        InformOnTop(parent, QStringLiteral("Es liegt ein Update des Morvantigrade "
                                           "Updateprogramms vor. Dieses wird nun "
                                           "heruntergeladen !"));
        resultText.clear();
        DownloadUpdaterProgram(parent);
    }
    if (ProgramVersionNumber < VersionOrZero(PublishedProgramVersion) &&
        AskOnTop(parent,
                 QStringLiteral("Es liegt ein Update des Morvantigrades vor. Möchten Sie es "
                                "jetzt herunterladen ?"))) {
        InformOnTop(parent, QStringLiteral("Anwendung muss beendet werden um das Update "
                                           "herunterzuladen !"));
        StartUpdater(UpdaterArguments());
        UpdateCloseRequest = 1;
        resultText.clear();
        return;
    }
    if (VersionOrZero(Settings.Skins) < VersionOrZero(PublishedSkinsVersion) &&
        AskOnTop(parent,
                 QStringLiteral("Es liegt ein Update des Skinsystems vor. Möchten Sie es jetzt "
                                "herunterladen ?"))) {
        StartUpdater(UpdaterArguments());
        UpdateCloseRequest = 1;
        resultText.clear();
        return;
    }
    if (VersionOrZero(Settings.Help) < VersionOrZero(PublishedHelpVersion) &&
        AskOnTop(parent, QStringLiteral("Es liegt ein Update der Hilfe vor. Möchten Sie es jetzt "
                                        "herunterladen ?"))) {
        StartUpdater(UpdaterArguments());
        resultText.clear();
    }
}

void TUpdateCheck::Updateprogrammstarten1Click() const
{
    ProgramStarter().Start(UpdaterPath, {});
}
