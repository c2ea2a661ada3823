#pragma once
// The main program's side of updating: reads GUpdate.txt from the update account, replaces the
// Updater when a newer one is published, and offers program, skins and help updates by starting
// the Updater with the six version values. Main thread; the FTP calls pump events.
#include "platform/FtpSession.h"

#include <QString>
#include <QStringList>

class QWidget;
class TWaitFormHolder;

// The built-in program version (the text form is ProgramVersionText of core/Settings.h).
constexpr qint32 ProgramVersionNumber = 1017;

struct TUpdateCheckTiming {
    TFtpTiming Ftp;
    // The pause between starting the Updater for a program or skins update and the end: the
    // Updater takes over the files while the program ends, and the window keeps painting.
    int CloseWaitMs = 2000;
};
// The timing the check uses; tests shrink it.
TUpdateCheckTiming& UpdateCheckTiming();

inline const QString UpdateCheckText = QStringLiteral("Prüfen ob ein Update vorliegt...");
inline const QString UpdateCheckFailedText =
    QStringLiteral("Prüfen ob ein Update vorliegt ist fehlgeschlagen !");
inline const QString NoOnlineUpdateText = QStringLiteral("Es ist kein Online Update vorhanden.");
inline const QString UpdateOfferCaption = QStringLiteral("Update liegt vor...");

// The main program's updates while it runs: where the Updater lies, what the last version file
// published and whether the program must end for the Updater. The main window holds one.
class TUpdateCheck
{
public:
    // updaterPath: the Updater program in the program folder.
    explicit TUpdateCheck(QString updaterPath);

    // True when a published version is above the installed one. False also when the version
    // file could not be read; CheckFailed() then tells the two apart.
    bool CheckForUpdate();
    bool CheckFailed() const { return LastCheckFailed; }
    // Replaces the local Updater with the published one.
    void DownloadUpdaterProgram(QWidget* parent);
    // The whole check with its questions; resultText is what the menu shows afterwards (empty:
    // nothing; a check that could not read the version file says that it failed, never that
    // there is no update). Requests the close when the program must end for the Updater. The wait
    // form of the operation that runs it (if any) goes off the screen before the questions.
    void RunUpdateCheck(QString& resultText, QWidget* parent, TWaitFormHolder* waitForm = nullptr);
    // The six values the Updater is started with, plain (one argument each).
    QStringList UpdaterArguments() const;
    // The tray menu's start of the Updater without arguments; a failed start is let pass.
    void Updateprogrammstarten1Click() const;

    // True when the last check started the Updater and the program must end, which its caller
    // does UpdateCheckTiming().CloseWaitMs later, from the event loop.
    bool CloseRequested() const { return UpdateCloseRequest == 1; }

    const QString UpdaterPath;

private:
    void StartUpdater(const QStringList& arguments) const;

    // Lines 0..3 of the last version file read.
    QString PublishedUpdaterVersion;
    QString PublishedProgramVersion;
    QString PublishedHelpVersion;
    QString PublishedSkinsVersion;
    // 1 when the last check started the Updater for a program or skins update; each check
    // starts at 0.
    int UpdateCloseRequest = 0;
    bool LastCheckFailed = false;
};

// IdFTP1Work / IdFTP3Work: the progress of the two FTP clients lets the message loop run (the
// check's FTP runs on the main thread).
void IdFTP1Work(qint64 done, qint64 total);
void IdFTP3Work(qint64 done, qint64 total);
