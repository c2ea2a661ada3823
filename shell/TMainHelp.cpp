#include "shell/TMainHelp.h"

#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TSearchTab.h"
#include "shell/TLogTab.h"
#include "shell/TTransferTab.h"
#include "shell/TVersionsinfoTab.h"
#include "shell/TfrmMain.h"

#include <QCoreApplication>
#include <QTabWidget>

TMainHelp::TMainHelp(TfrmMain& window) : QObject(&window), Window(window) {}

QString TMainHelp::ActiveTabHelpFile() const
{
    QWidget* page = Window.PageControl1->currentWidget();
    if (page == Window.TabSheet1)
        return QStringLiteral("Help/Hilfe Community.pdf");
    if (page == Window.TabSheet2)
        return QStringLiteral("Help/Hilfe Ticketsystem.pdf");
    if (page == Window.TabSheet5)
        return QStringLiteral("Help/Hilfe Downloadcenter.pdf");
    if (page == Window.TabSheet7)
        return QStringLiteral("Help/Hilfe Suchmaschine.pdf");
    if (page == Window.TabSheet6) {
        QWidget* inner = Window.TabSheet6->sPageControl2->currentWidget();
        if (inner == Window.TabSheet6->sTabSheet4)
            return QStringLiteral("Help/Hilfe Suchmaschine.pdf");
        if (inner == Window.TabSheet6->sTabSheet7)
            return QStringLiteral("Help/Hilfe NZB-Pool.pdf");
    }
    return {};
}

void TMainHelp::OpenHelpFile(const QString& relativePath)
{
    if (!relativePath.isEmpty())
        CallHook(Window.Hooks.OpenPath, ProgramFolder() + relativePath);
}

// The texts stay in the window's translation context, where the translations keep them.
QString TMainHelp::QuickHelpText() const
{
    QWidget* page = Window.PageControl1->currentWidget();
    if (page == Window.TabSheet1)
        return QCoreApplication::translate(
            "TfrmMain",
            "Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle "
            "Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie "
            "jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von "
            "Nöten. Hinweis: ...");
    if (page == Window.TabSheet2)
        return QCoreApplication::translate(
            "TfrmMain",
            "Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand "
            "abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem "
            "können Sie uns hier über Störungen im System oder Copyrightverstöße "
            "informieren ...");
    if (page == Window.TabSheet3)
        return QCoreApplication::translate(
                   "TfrmMain",
                   "Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. "
                   "Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und "
                   "senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir "
                   "die Ursache untersuchen können ...")
            .arg(DeploymentValue(QStringLiteral("Support/EmailAddress")));
    if (page == Window.TabSheet5)
        return QCoreApplication::translate(
            "TfrmMain",
            "Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier "
            "aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton "
            "klicken, um den Download zu starten. Sollte die Verbindung einmal "
            "fehlschlagen, kann dies ...");
    if (page == Window.TabSheet6) {
        QWidget* inner = Window.TabSheet6->sPageControl2->currentWidget();
        if (inner == Window.TabSheet6->sTabSheet7)
            return QCoreApplication::translate(
                "TfrmMain",
                "Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button "
                "mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der "
                "beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste "
                "einfach mit Maus ...");
        if (inner == Window.TabSheet6->sTabSheet4)
            return QCoreApplication::translate(
                "TfrmMain",
                "Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach "
                "einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind "
                "ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum "
                "übertragen in die Transferliste, ...");
        return {};
    }
    if (page == Window.TabSheet7)
        return QCoreApplication::translate(
            "TfrmMain", "Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button "
                        "klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser "
                        "anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste "
                        "klicken ...");
    if (page == Window.TabSheet8)
        return QCoreApplication::translate(
            "TfrmMain", "Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über "
                        "Textgruppen surfen ...");
    if (page == Window.TabSheet9)
        return QCoreApplication::translate("TfrmMain", "Hier wird die Versionsinfo angezeigt ...");
    return {};
}
