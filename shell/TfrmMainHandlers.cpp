// The main window's handlers that belong to no single tab: tab navigation, help files, language,
// tray, quick-help balloons, the timers, standby and resume, and the engine's progress events.
#include "shell/TfrmMain.h"

#include "core/DeploymentSettings.h"
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TextUtil.h"
#include "engine/EngineState.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TSearchTab.h"
#include "shell/ControlStates.h"
#include "shell/IPowerMonitor.h"
#include "shell/IRunState.h"
#include "shell/MainWindowState.h"
#include "shell/TLogTab.h"
#include "shell/TTransferTab.h"
#include "shell/TVersionsinfoTab.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QToolButton>

namespace {

// Handlers that switch the main tabs from the toolbar and menus, pick a help file and a quick-help
// text from the active tab and search page, step the tray and window icons, set and answer the
// timers, handle standby and resume, and pass the engine's line and decoder progress to RunState
// and the transfer tab. Several paths end in ArmBeginDownload or a direct start of
// tmrBeginDownload: the beginner connect, the silent-download scan and resume. The download itself
// starts only later, in tmrBeginDownloadTimer, through Hooks.StartDownload.
const QString StartingDownloadText = QStringLiteral("Der Download wird gestartet !");
const QString ResumeText =
    QStringLiteral("Der PC wird aus dem Standby Betrieb gebootet. Der Download wird fortgesetzt !");

} // namespace

void TfrmMain::ShowMainTab(QWidget* page)
{
    const int index = PageControl1->indexOf(page);
    // A hidden tab goes to the end of the bar before it is shown. moveTab changes the page's
    // index, so it is looked up again rather than reusing index: a hidden page at 2 of 8 tabs ends
    // at 7.
    if (!PageControl1->isTabVisible(index)) {
        PageControl1->tabBar()->moveTab(index, PageControl1->count() - 1);
        PageControl1->setTabVisible(PageControl1->indexOf(page), true);
    }
    PageControl1->setCurrentWidget(page);
    StorePageTabs();
}

void TfrmMain::cmdHauptLeisteSucheClick()
{
    ShowMainTab(TabSheet6);
}
void TfrmMain::cmdHauptLeisteDownloadClick()
{
    ShowMainTab(TabSheet5);
}
void TfrmMain::cmdHauptLeisteNewsreaderClick()
{
    ShowMainTab(TabSheet8);
}
void TfrmMain::cmdHauptLeisteLinkListeClick()
{
    ShowMainTab(TabSheet7);
}
void TfrmMain::Protokolleinblenden1Click()
{
    ShowMainTab(TabSheet3);
}
void TfrmMain::Copyrightverletzungenanzeigen1Click()
{
    ShowMainTab(TabSheet2);
}
void TfrmMain::ber1Click()
{
    ShowMainTab(TabSheet9);
}

void TfrmMain::cmdHauptLeisteCommunityClick()
{
    // Unlike the other buttons, this one only activates the tab. The community tab is never hidden
    // by the close button, so it needs no move or show.
    PageControl1->setCurrentWidget(TabSheet1);
    StorePageTabs();
}

void TfrmMain::PageControl1CloseBtnClick(int index)
{
    QWidget* page = PageControl1->widget(index);
    // An index with no page gives nullptr. Community can never be closed.
    if (page == nullptr || page == TabSheet1)
        return;
    PageControl1->setTabVisible(index, false);
    // Community becomes the active tab after any close.
    PageControl1->setCurrentWidget(TabSheet1);
}

void TfrmMain::cmdHauptLeisteExplorerClick()
{
    CallHook(Hooks.OpenPath, Settings.Download);
}

void TfrmMain::cmdHauptLeisteEinstellungenClick()
{
    // 2 when the Newsreader tab is active, otherwise 0.
    SettingsStartPage = PageControl1->currentWidget() == TabSheet8 ? 2 : 0;
    CallHook(Hooks.EinstellungenWaehlen);
}

// An empty string means no help file for this page. It is returned for the Protokoll, Newsreader
// and Versionsinfo tabs and for any other search page.
QString TfrmMain::ActiveTabHelpFile() const
{
    QWidget* page = PageControl1->currentWidget();
    if (page == TabSheet1)
        return QStringLiteral("Help/Hilfe Community.pdf");
    if (page == TabSheet2)
        return QStringLiteral("Help/Hilfe Ticketsystem.pdf");
    if (page == TabSheet5)
        return QStringLiteral("Help/Hilfe Downloadcenter.pdf");
    if (page == TabSheet7)
        return QStringLiteral("Help/Hilfe Suchmaschine.pdf");
    // On the search tab the inner page decides.
    if (page == TabSheet6) {
        QWidget* inner = TabSheet6->sPageControl2->currentWidget();
        if (inner == TabSheet6->sTabSheet4)
            return QStringLiteral("Help/Hilfe Suchmaschine.pdf");
        if (inner == TabSheet6->sTabSheet7)
            return QStringLiteral("Help/Hilfe NZB-Pool.pdf");
    }
    return {};
}

void TfrmMain::OpenHelpFile(const QString& relativePath)
{
    // The relative path is joined to ProgramFolder(). An empty one opens nothing.
    if (!relativePath.isEmpty())
        CallHook(Hooks.OpenPath, ProgramFolder() + relativePath);
}

void TfrmMain::cmdHauptLeisteHilfeClick()
{
    OpenHelpFile(ActiveTabHelpFile());
}

void TfrmMain::CoolTrayIcon2BalloonHintClick()
{
    OpenHelpFile(ActiveTabHelpFile());
}

// A text per main tab, and on the search tab per inner page. The Protokoll text gets the support
// address from the deployment value Support/EmailAddress.
QString TfrmMain::QuickHelpText() const
{
    QWidget* page = PageControl1->currentWidget();
    if (page == TabSheet1)
        return tr("Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle "
                  "Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie "
                  "jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von "
                  "Nöten. Hinweis: ...");
    if (page == TabSheet2)
        return tr("Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand "
                  "abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem "
                  "können Sie uns hier über Störungen im System oder Copyrightverstöße "
                  "informieren ...");
    if (page == TabSheet3)
        return tr("Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. "
                  "Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und "
                  "senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir "
                  "die Ursache untersuchen können ...")
            .arg(DeploymentValue(QStringLiteral("Support/EmailAddress")));
    if (page == TabSheet5)
        return tr("Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier "
                  "aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton "
                  "klicken, um den Download zu starten. Sollte die Verbindung einmal "
                  "fehlschlagen, kann dies ...");
    if (page == TabSheet6) {
        QWidget* inner = TabSheet6->sPageControl2->currentWidget();
        if (inner == TabSheet6->sTabSheet7)
            return tr("Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button "
                      "mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der "
                      "beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste "
                      "einfach mit Maus ...");
        if (inner == TabSheet6->sTabSheet4)
            return tr("Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach "
                      "einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind "
                      "ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum "
                      "übertragen in die Transferliste, ...");
        // Any other search page gets no text and does not fall through to the later tabs.
        return {};
    }
    if (page == TabSheet7)
        return tr("Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button "
                  "klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser "
                  "anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste "
                  "klicken ...");
    if (page == TabSheet8)
        return tr("Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über "
                  "Textgruppen surfen ...");
    if (page == TabSheet9)
        return tr("Hier wird die Versionsinfo angezeigt ...");
    return {};
}

void TfrmMain::PageControl1Change()
{
    // The balloon shows only while that tray icon is visible, for 10000 ms, with whatever text
    // QuickHelpText gives, even an empty one.
    if (CoolTrayIcon2->isVisible())
        CoolTrayIcon2->showMessage(tr("Kurz-Tip:"), QuickHelpText(), QSystemTrayIcon::Information,
                                   10000);
    // On the pool page with no day text, entry 17 is chosen, only when it exists. With 18 entries
    // the last one is chosen; with 17 or fewer nothing changes.
    if (PageControl1->currentWidget() == TabSheet6 &&
        TabSheet6->sPageControl2->currentWidget() == TabSheet6->sTabSheet7 &&
        TabSheet6->cboTageauswahl->currentText().isEmpty() &&
        TabSheet6->cboTageauswahl->count() > 17)
        TabSheet6->cboTageauswahl->setCurrentIndex(17);
}

void TfrmMain::LanguageItemClick(int number)
{
    // Exactly one of the five items is checked. A number outside 0..4 unchecks all, but is still
    // stored.
    for (int i = 0; i < 5; ++i)
        LanguageItems[i]->setChecked(i == number);
    // The setting is stored before ApplyLanguage and the save hook run, so both see the new
    // number.
    Settings.Sprache = QString::number(number);
    ApplyLanguage();
    CallHook(Hooks.SaveSettings);
    update();
}

void TfrmMain::ShowWindow1Click()
{
    // Set before show() so the mark is already in place when the show event runs.
    TrayRestoreFlag = 1;
    CoolTrayIcon1->hide();
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TfrmMain::SetTrayCycling(bool on)
{
    if (on) {
        TrayCycleTimer->start();
    } else {
        TrayCycleTimer->stop();
        // Stopping resets to frame 0, so the tray icon rests on the first image.
        TrayCycleFrame = 0;
        CoolTrayIcon1->setIcon(ImageIcon[0]);
    }
}

void TfrmMain::TrayCycleStep()
{
    // Wraps round the image list. With 4 images the frames go 0, 1, 2, 3, 0.
    TrayCycleFrame = (TrayCycleFrame + 1) % int(ImageIcon.size());
    CoolTrayIcon1->setIcon(ImageIcon[TrayCycleFrame]);
}

void TfrmMain::SetApplicationIcon(int index)
{
    // An index outside ImageIcon64 leaves both icons unchanged.
    if (index >= 0 && index < ImageIcon64.size()) {
        setWindowIcon(ImageIcon64[index]);
        QApplication::setWindowIcon(ImageIcon64[index]);
    }
}

void TfrmMain::tmrAppIconTimer()
{
    // Stopped and started again by hand on each step. Steps 0, 1 and 2 show icons 1, 2 and 3. Step
    // 3 shows icon 0 and starts over at 0. Any other step value leaves the timer stopped.
    tmrAppIcon->stop();
    if (AppIconStep >= 0 && AppIconStep <= 2) {
        SetApplicationIcon(AppIconStep + 1);
        ++AppIconStep;
        tmrAppIcon->start();
    } else if (AppIconStep == 3) {
        SetApplicationIcon(0);
        AppIconStep = 0;
        tmrAppIcon->start();
    }
}

void TfrmMain::ArmBeginDownload()
{
    // This only arms the trigger; the run starts when tmrBeginDownloadTimer fires.
    tmrBeginDownload->start();
    ShowStatus(StartingDownloadText);
    ShowStatus(QString());
}

void TfrmMain::ApplyTimerSettings()
{
    ApplyAutomaticSaveTimer();
    ApplySilentDownloadTimer();
}

void TfrmMain::ApplyAutomaticSaveTimer()
{
    bool numeric = false;
    // The text is trimmed before parsing, so " 60000 " gives 60000 ms. A non-numeric setting
    // returns at once and leaves the timer as it was.
    const int save = Settings.Automatic.trimmed().toInt(&numeric);
    if (!numeric)
        return;
    timAutomaticSpeichern->stop();
    // 0 or a negative value leaves the timer stopped.
    if (save > 0) {
        timAutomaticSpeichern->setInterval(save);
        timAutomaticSpeichern->start();
    }
}

void TfrmMain::ApplySilentDownloadTimer()
{
    // Always stopped first, so "0" in Aktiviert, or an AutomaticZeit that is 0, missing or
    // unparsable (IntOrDefault's default is 0), leaves it off.
    tmrSilentDownload->stop();
    if (Settings.Aktiviert == QLatin1String("0"))
        return;
    const int watch = IntOrDefault(Settings.AutomaticZeit, 0);
    if (watch > 0) {
        tmrSilentDownload->setInterval(watch);
        tmrSilentDownload->start();
    }
}

void TfrmMain::SetPowerMonitor(IPowerMonitor& monitor)
{
    // The first callback answers a suspend request, the second a resume.
    monitor.Start([this] { PowerSuspendRequested(); }, [this] { PowerResumed(); });
}

void TfrmMain::tmrBeginDownloadTimer()
{
    // A one-shot trigger: off before the run starts, so the run begins outside its asker.
    tmrBeginDownload->stop();
    CallHook(Hooks.StartDownload);
}

void TfrmMain::tmrBeginnerConnectTimer()
{
    // A one-shot trigger. After the web pages are connected, a download is armed only when the
    // list holds waiting items.
    tmrBeginnerConnect->stop();
    CallHook(Hooks.ConnectWebPages);
    if (TransferListe.Count() > 0 && TransferListe.HasWaiting())
        ArmBeginDownload();
}

void TfrmMain::tmrZwangsdisconnectTimer()
{
    tmrZwangsdisconnect->stop();
    // A one-shot trigger that only marks the request in RunState.
    RunState.SetForcedDisconnectRequest(1);
}

void TfrmMain::timAutomaticSpeichernTimer()
{
    CallHook(Hooks.AutoSaveTransferList);
}

void TfrmMain::tmrFestplatteTimer()
{
    CallHook(Hooks.CheckDiskSpace);
}

bool TfrmMain::InSilentDownloadWindow(const QTime& now, const QTime& from, const QTime& to)
{
    // Both ends count: from 01:00 to 05:00 takes 05:00 itself.
    return from <= now && now <= to;
}

void TfrmMain::tmrSilentDownloadTimer()
{
    // Stopped while it works, so it cannot fire again during the scan. Restart's destructor starts
    // it again however the body is left.
    tmrSilentDownload->stop();
    struct Restart {
        QTimer* timer;
        ~Restart() { timer->start(); }
    } restart{tmrSilentDownload};
    CallHook(Hooks.ScanSilentDownloadFolder);
    // A download is armed only inside the time window, with the download button enabled and a
    // waiting item in the list.
    if (InSilentDownloadWindow(QTime::currentTime(), Settings.Von, Settings.Bis) &&
        TabSheet5->cmdXMLDownload->isEnabled() && TransferListe.HasWaiting())
        ArmBeginDownload();
}

void TfrmMain::PowerSuspendRequested()
{
    RunState.SetDownloadState(DownloadStandbyRequested);
    // Bounded: a line that never ends its worker must not keep the computer awake for good.
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms and keeps the message loop running, so the lines can finish while the
    // window still answers.
    while (RunState.RecountActiveLines() != 0 && waited.elapsed() < 60000) {
        QThread::msleep(50);
        QCoreApplication::processEvents();
    }
    RunState.StopMonitors();
    // After the monitors stop, the loop runs StandbyWaitSteps more times, 10 ms apart.
    for (int i = 0; i < StandbyWaitSteps; ++i) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
}

void TfrmMain::PowerResumed()
{
    // After resume the run restarts only when the download button is enabled and items are
    // waiting.
    if (TabSheet5->cmdXMLDownload->isEnabled() && TransferListe.HasWaiting()) {
        tmrBeginDownload->start();
        ShowStatus(ResumeText);
        ShowStatus(QString());
    }
}

void TfrmMain::DownloadWorkEvent(int line, TLineWorkEvent kind, qint64 count)
{
    // Only Work stores a count, cut to 32 bits. Begin and End store 0.
    RunState.SetLineWorkCount(line, kind == TLineWorkEvent::Work ? std::uint32_t(count) : 0u);
}

void TfrmMain::yDecoderDLStartPart()
{
    TTransferListeItem* item = RunState.CurrentTransferItem();
    if (item != nullptr) {
        // The part count is raised with fetch_add. The message loop runs even when no item is
        // current.
        item->Progress.fetch_add(1);
        TabSheet5->RepaintItemRow(item);
    }
    QCoreApplication::processEvents();
}

void TfrmMain::yDecoderDLDoneDecode()
{
    if (TTransferListeItem* item = RunState.CurrentTransferItem())
        item->Progress = 0;
    QCoreApplication::processEvents();
}

void TfrmMain::QuvelUUEProgress(int percent)
{
    if (TTransferListeItem* item = RunState.CurrentTransferItem()) {
        // The percent replaces the progress and the row is repainted. Unlike the two decoder
        // events, no message loop runs here.
        item->Progress = percent;
        TabSheet5->RepaintItemRow(item);
    }
}
