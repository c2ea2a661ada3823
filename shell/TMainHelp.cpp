/*
 * Maps the tab control's current page to its help material: ActiveTabHelpFile picks a PDF path
 * under the program folder, OpenHelpFile hands such a path to the window's OpenPath hook, and
 * QuickHelpText gives the translated balloon text. Both lookups compare Pages.currentWidget()
 * against the addresses of the tabs held in Tabs, so they read the live selection on every call
 * and keep no state of their own.
 */
#include "shell/TMainHelp.h"

#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TSupportTab.h"
#include "shell/TLogTab.h"
#include "shell/TMainWindowHooks.h"
#include "shell/TTransferTab.h"
#include "shell/TVersionsinfoTab.h"

#include <QCoreApplication>
#include <QTabWidget>

// hooks and pages are kept as references and must outlive this object; the page tests match by
// address, so each tab in tabs has to be the same widget that was added to pages.
TMainHelp::TMainHelp(QObject* parent, const TMainWindowHooks& hooks, QTabWidget& pages,
                     const TMainWindowParts& tabs)
    : QObject(parent), Hooks(hooks), Pages(pages), Tabs(tabs)
{
}

QString TMainHelp::ActiveTabHelpFile() const
{
    QWidget* page = Pages.currentWidget();
    if (page == &Tabs.Community)
        return QStringLiteral("Help/Hilfe Community.pdf");
    if (page == &Tabs.Support)
        return QStringLiteral("Help/Hilfe Ticketsystem.pdf");
    if (page == &Tabs.Transfer)
        return QStringLiteral("Help/Hilfe Downloadcenter.pdf");
    if (page == &Tabs.LinkList)
        return QStringLiteral("Help/Hilfe Suchmaschine.pdf");
    // On the search tab the inner page decides: the web search shares the link list's file, the
    // pool page has its own, and any other inner page falls through to the empty result.
    if (page == &Tabs.Search) {
        if (Tabs.Search.IsWebSearchPageCurrent())
            return QStringLiteral("Help/Hilfe Suchmaschine.pdf");
        if (Tabs.Search.IsPoolPageCurrent())
            return QStringLiteral("Help/Hilfe NZB-Pool.pdf");
    }
    // The log, newsreader and version-info tabs, and a tab control with no current page, land
    // here, and OpenHelpFile then opens nothing.
    return {};
}

void TMainHelp::OpenHelpFile(const QString& relativePath)
{
    // The relative path is appended to ProgramFolder() as it stands, so each file named above
    // resolves inside the program folder.
    if (!relativePath.isEmpty())
        CallHook(Hooks.OpenPath, ProgramFolder() + relativePath);
}

// The texts stay in the window's translation context, where the translations keep them.
QString TMainHelp::QuickHelpText() const
{
    QWidget* page = Pages.currentWidget();
    if (page == &Tabs.Community)
        return QCoreApplication::translate(
            "TfrmMain",
            "Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle "
            "Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie "
            "jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von "
            "Nöten. Hinweis: ...");
    if (page == &Tabs.Support)
        return QCoreApplication::translate(
            "TfrmMain",
            "Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand "
            "abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem "
            "können Sie uns hier über Störungen im System oder Copyrightverstöße "
            "informieren ...");
    // The address is filled in after translation, so every translation keeps the %1 placeholder
    // and the address itself stays out of the translated source text.
    if (page == &Tabs.Log)
        return QCoreApplication::translate(
                   "TfrmMain",
                   "Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. "
                   "Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und "
                   "senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir "
                   "die Ursache untersuchen können ...")
            .arg(DeploymentValue(QStringLiteral("Support/EmailAddress")));
    if (page == &Tabs.Transfer)
        return QCoreApplication::translate(
            "TfrmMain",
            "Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier "
            "aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton "
            "klicken, um den Download zu starten. Sollte die Verbindung einmal "
            "fehlschlagen, kann dies ...");
    // Unlike ActiveTabHelpFile, the pool page is tested before the web search page here; a search
    // tab on neither page gets an empty text instead of falling on to the later tabs.
    if (page == &Tabs.Search) {
        if (Tabs.Search.IsPoolPageCurrent())
            return QCoreApplication::translate(
                "TfrmMain",
                "Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button "
                "mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der "
                "beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste "
                "einfach mit Maus ...");
        if (Tabs.Search.IsWebSearchPageCurrent())
            return QCoreApplication::translate(
                "TfrmMain",
                "Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach "
                "einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind "
                "ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum "
                "übertragen in die Transferliste, ...");
        return {};
    }
    if (page == &Tabs.LinkList)
        return QCoreApplication::translate(
            "TfrmMain", "Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button "
                        "klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser "
                        "anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste "
                        "klicken ...");
    if (page == &Tabs.Newsreader)
        return QCoreApplication::translate(
            "TfrmMain", "Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über "
                        "Textgruppen surfen ...");
    if (page == &Tabs.Versionsinfo)
        return QCoreApplication::translate("TfrmMain", "Hier wird die Versionsinfo angezeigt ...");
    // A current page that matches none of the tabs gives an empty text.
    return {};
}
