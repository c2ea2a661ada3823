// Each control set switches exactly its own controls: every control of its list changes, and no
// other named control of the window does.
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TPoolSearchPage.h"
#include "tests/shell/ShellFixture.h"

#include <QAction>
#include <QSet>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Two buttons, twenty numbered output lines and two more boxes make 24 names.
QStringList LogControls()
{
    QStringList names{"cmdLogSpeichern", "cmdLogTracert"};
    for (int line = 1; line <= 20; ++line)
        names << QStringLiteral("txtAusgabeLeitung%1").arg(line);
    return names << "txtLog"
                 << "txtAusgabeFehler";
}

// The names the enabling transfer set switches on when ParNRar is "1". With "0" the case list
// drops cmdRarandRar.
const QStringList TransferEnabled = {"cmdNZBImport",
                                     "cmdNZBClear",
                                     "cmdQeueLaden",
                                     "cmdQeueSpeichern",
                                     "cmdQeuePruefen",
                                     "cmdXMLDownload",
                                     "txtXMLAusgabe",
                                     "cmdXMLDownloadShut",
                                     "VirtualExplorerTreeview1",
                                     "VirtualExplorerListview1",
                                     "cmdRarandRar",
                                     "cmdHauptLeisteEinstellungen"};
// Used only by its own cases; StartUpDisabled does not include these inputs.
const QStringList PoolIndexInputs = {"txtNZBPoolIndexName",    "txtNZBPoolIndexBeschreibung",
                                     "txtNZBPoolIndexHost",    "txtNZBPoolIndexPort",
                                     "txtNZBPoolIndexVerz",    "txtNZBPoolIndexUsername",
                                     "txtNZBPoolIndexPasswort"};
// Kept apart from PoolSearchControls because its own setter switches only this button.
const QStringList PoolListButton = {"cmdPoolSuchenNZB"};
const QStringList PoolSearchControls = {"cmdClearNZB",           "cmdNZBUpload",
                                        "cmdPoolhinzufuegenNZB", "cmdZumDownloadNZB",
                                        "txtSuchmaschineNZB",    "cmdEinsTagNZB",
                                        "cmdEinsGesamtNZB",      "cboTageauswahl",
                                        "cmdBewertungLesenNZB",  "cmdBewertungSchreibenNZB",
                                        "txtBewertungNZB",       "txtNZBAusgabe",
                                        "txtNZBDatum",           "lstPoolServerAuswahl",
                                        "txtNZBPoolSuche",       "cmdNZBPoolSuche"};
const QStringList WebSearchControls = {"cmdConnectbinsearch", "cmdSuchZurueck",
                                       "cmdSuchVor",          "cmdSuchAbb",
                                       "cmdSuchAkt",          "txtSuchmaschineChromeAusgabe"};
const QStringList IndexSearchControls = {"txtIntSuchmaschineSuchbegriff",
                                         "txtIntSuchmaschineNewsgroup",
                                         "cmdSucheStart",
                                         "cmdSucheNewsgroup",
                                         "rdbPostgreDateien",
                                         "rdbPostgreDateigruppen",
                                         "rdbPostgreDateienAlle",
                                         "rdbPostgreDateienFavoriten",
                                         "rdbPostgreDateienFavorit",
                                         "cmdSucheGoogle",
                                         "lstPostgreDatenausgabe",
                                         "txtIntSuchmaschineGroesse",
                                         "txtIntSuchmaschineGroesseVon",
                                         "txtIntSuchmaschineGroesseBis",
                                         "cmdSucheFavoritLoeschen",
                                         "cmdErweiterteEinstellungen",
                                         "txtIntSuchmaschineAlter"};
const QStringList LinkListControls = {"cmdLinkFavEinAus",     "cmdLinkZurueck", "cmdLinkVor",
                                      "cmdLinkAbb",           "cmdLinkAkt",     "sbxWinXPBar",
                                      "txtLinkListeIEAusgabe"};
const QStringList SupportControls = {"cmdConnectTicketSystem", "cmdTicketZurueck",
                                     "cmdTicketVor",           "cmdTicketAbb",
                                     "cmdTicketAkt",           "txtTicketAusgabe"};
const QStringList CommunityControls = {"cmdConnectCommunity", "cmdComZurueck",
                                       "cmdComVor",           "cmdComAbb",
                                       "cmdComAkt",           "txtCommunityChromeAusgabe"};
const QStringList NewsreaderControls = {
    "cboNewsServerAuswahl",   "lstNewsServerGroup",         "txtNewsPost",
    "txtNewsPostText",        "cboNewsServerAuswahlFilter", "cmdNewsServerAuswahlFilter",
    "cmdNewsreaderNeuesPost", "cmdNewsreaderPostAntworten"};

// Start-up: all that the ten enabling sets switch on, and the abort button, but the settings
// button, the four browsers, the pool's own search and the index search's age box.
QStringList StartUpDisabled()
{
    // Count: the ten sets hold 6+6+6+1+16+12+7+24+8+17 = 103 names. The eight kept names remove 8
    // and none repeats, so adding cmdXMLAbort gives the 96 the test checks.
    const QStringList kept = {"cmdHauptLeisteEinstellungen",
                              "txtCommunityChromeAusgabe",
                              "txtSuchmaschineChromeAusgabe",
                              "txtTicketAusgabe",
                              "txtLinkListeIEAusgabe",
                              "txtNZBPoolSuche",
                              "cmdNZBPoolSuche",
                              "txtIntSuchmaschineAlter"};
    QStringList all;
    for (const QStringList& set :
         {CommunityControls, WebSearchControls, SupportControls, PoolListButton, PoolSearchControls,
          TransferEnabled, LinkListControls, LogControls(), NewsreaderControls,
          IndexSearchControls}) {
        for (const QString& name : set) {
            // The contains check keeps the order of first appearance and would drop a name listed
            // in two sets.
            if (!kept.contains(name) && !all.contains(name))
                all << name;
        }
    }
    return all << "cmdXMLAbort";
}

// Sorted names, readable in a failure.
std::vector<std::string> Sorted(const QSet<QString>& names)
{
    std::vector<std::string> sorted;
    for (const QString& name : names)
        sorted.push_back(name.toStdString());
    // Sorting makes both sides comparable, whatever order QSet yields.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The window's named widgets (Qt's own inner parts left out).
QList<QWidget*> NamedWidgets(QWidget& window)
{
    QList<QWidget*> widgets;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Unnamed widgets and Qt's "qt_" parts are skipped, since no set lists them.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            widgets << w;
    }
    return widgets;
}

// A control on a toolbar is hidden through its action, any other by itself.
bool Hidden(QWidget* w)
{
    // A widget on a toolbar is shown through its QAction, so the action's visibility is the state
    // to read there.
    if (auto* bar = qobject_cast<QToolBar*>(w->parentWidget())) {
        for (QAction* a : bar->actions()) {
            if (bar->widgetForAction(a) == w)
                return !a->isVisible();
        }
    }
    return w->isHidden();
}

// Set names the case in messages and Enabled is the target state. ParNRar goes into Settings
// before the switch, Switch calls the setter, and Controls is the exact list expected to change.
struct TEnableCase {
    const char* Set;
    bool Enabled;
    QString ParNRar;
    std::function<void(TfrmMain&, bool)> Switch;
    QStringList Controls;
};

// Every named widget starts in the state opposite to the set's, so that a control the set
// switches shows as changed.
QSet<QString> ChangedBy(TfrmMain& window, const TEnableCase& c)
{
    const QList<QWidget*> widgets = NamedWidgets(window);
    // Starting every widget in the opposite state means only widgets the setter touches can end up
    // in the target state.
    for (QWidget* w : widgets)
        w->setEnabled(!c.Enabled);
    c.Switch(window, c.Enabled);
    QSet<QString> changed;
    for (QWidget* w : widgets) {
        // WA_ForceDisabled is the widget's own disabled flag, not one inherited from a parent, so
        // a disabled container does not count its children. With Enabled true, all widgets start
        // force-disabled and one counts once the flag clears; with false, all start enabled and
        // one counts once the flag is set.
        if (w->testAttribute(Qt::WA_ForceDisabled) != c.Enabled)
            changed << w->objectName();
    }
    return changed;
}

} // namespace

TEST(ControlSets, EverySetSwitchesExactlyTheControlsOfItsList)
{
    // Without ParNRar the enabling transfer set leaves cmdRarandRar alone.
    QStringList transferWithoutParRar = TransferEnabled;
    transferWithoutParRar.removeAll(QStringLiteral("cmdRarandRar"));
    const auto pool = [](TfrmMain& w) { return w.findChild<TPoolSearchPage*>(); };
    const auto index = [](TfrmMain& w) { return w.findChild<TIndexSearchPage*>(); };
    // The disabling transfer case expects seven names, fewer than the twelve the enabling case
    // turns on. DisableAllControls is compared against the start-up list.
    const TEnableCase cases[] = {
        {"DisableAllControls", false, "1", [](TfrmMain& w, bool) { w.DisableAllControls(); },
         StartUpDisabled()},
        {"DisableTransferControls",
         false,
         "1",
         [](TfrmMain& w, bool on) { w.findChild<TTransferTab*>()->SetTransferControlsEnabled(on); },
         {"cmdNZBClear", "cmdQeueLaden", "cmdQeueSpeichern", "cmdQeuePruefen", "cmdXMLDownload",
          "cmdRarandRar", "cmdHauptLeisteEinstellungen"}},
        {"EnableTransferControls", true, "1",
         [](TfrmMain& w, bool on) { w.findChild<TTransferTab*>()->SetTransferControlsEnabled(on); },
         TransferEnabled},
        {"EnableTransferControls", true, "0",
         [](TfrmMain& w, bool on) { w.findChild<TTransferTab*>()->SetTransferControlsEnabled(on); },
         transferWithoutParRar},
        {"PoolIndexInputs", false, "1",
         [pool](TfrmMain& w, bool on) { pool(w)->SetPoolIndexInputsEnabled(on); }, PoolIndexInputs},
        {"PoolIndexInputs", true, "1",
         [pool](TfrmMain& w, bool on) { pool(w)->SetPoolIndexInputsEnabled(on); }, PoolIndexInputs},
        {"PoolListButton", false, "1",
         [pool](TfrmMain& w, bool on) { pool(w)->SetPoolListButtonEnabled(on); }, PoolListButton},
        {"PoolListButton", true, "1",
         [pool](TfrmMain& w, bool on) { pool(w)->SetPoolListButtonEnabled(on); }, PoolListButton},
        {"PoolSearchControls", false, "1",
         [pool](TfrmMain& w, bool on) { pool(w)->SetPoolSearchControlsEnabled(on); },
         PoolSearchControls},
        {"PoolSearchControls", true, "1",
         [pool](TfrmMain& w, bool on) { pool(w)->SetPoolSearchControlsEnabled(on); },
         PoolSearchControls},
        {"EnableWebSearchControls", true, "1",
         [](TfrmMain& w, bool on) { w.findChild<TSearchTab*>()->SetWebSearchControlsEnabled(on); },
         WebSearchControls},
        {"DisableIndexSearchControls", false, "1",
         [index](TfrmMain& w, bool on) { index(w)->SetIndexSearchControlsEnabled(on); },
         IndexSearchControls},
        {"EnableIndexSearchControls", true, "1",
         [index](TfrmMain& w, bool on) { index(w)->SetIndexSearchControlsEnabled(on); },
         IndexSearchControls},
        {"DisableLinkListControls", false, "1",
         [](TfrmMain& w, bool on) { w.findChild<TLinkListTab*>()->SetLinkListControlsEnabled(on); },
         LinkListControls},
        {"EnableLinkListControls", true, "1",
         [](TfrmMain& w, bool on) { w.findChild<TLinkListTab*>()->SetLinkListControlsEnabled(on); },
         LinkListControls},
        {"EnableSupportControls", true, "1",
         [](TfrmMain& w, bool on) { w.findChild<TSupportTab*>()->SetSupportControlsEnabled(on); },
         SupportControls},
        {"EnableCommunityControls", true, "1",
         [](TfrmMain& w, bool on) {
             w.findChild<TCommunityTab*>()->SetCommunityControlsEnabled(on);
         },
         CommunityControls},
        {"DisableNewsreaderControls", false, "1",
         [](TfrmMain& w, bool on) {
             w.findChild<TNewsreaderTab*>()->SetNewsreaderControlsEnabled(on);
         },
         NewsreaderControls},
        {"EnableNewsreaderControls", true, "1",
         [](TfrmMain& w, bool on) {
             w.findChild<TNewsreaderTab*>()->SetNewsreaderControlsEnabled(on);
         },
         NewsreaderControls},
        {"EnableLogControls", true, "1",
         [](TfrmMain& w, bool on) { w.findChild<TLogTab*>()->SetLogControlsEnabled(on); },
         LogControls()},
    };
    // Pins the start-up list at 96 names, so a change to any set or to the kept list fails here
    // first.
    EXPECT_EQ(StartUpDisabled().size(), 96);
    // One window serves every case; this works because ChangedBy resets every named widget before
    // each switch.
    TShellFixture f;
    for (const TEnableCase& c : cases) {
        // Settings is global, so each case sets ParNRar before its setter runs.
        Settings.ParNRar = c.ParNRar;
        const QSet<QString> expected(c.Controls.begin(), c.Controls.end());
        // Equal sizes show the list holds no duplicate name that the set would hide.
        ASSERT_EQ(expected.size(), c.Controls.size()) << c.Set;
        // A name missing from the window fails here with its own message rather than only as a set
        // difference.
        for (const QString& name : c.Controls)
            ASSERT_NE(f.Window->findChild<QWidget*>(name), nullptr)
                << c.Set << " " << name.toStdString();
        EXPECT_EQ(Sorted(ChangedBy(*f.Window, c)), Sorted(expected))
            << c.Set << " ParNRar " << c.ParNRar.toStdString();
    }
}

TEST(ControlSets, OptionAndModeSetsShowAndHideExactlyTheirControls)
{
    struct TShowCase {
        const char* Set;
        std::function<void(TfrmMain&, bool)> Switch;
        QStringList Controls;
    };
    const TShowCase cases[] = {
        {"IndexSearchOptions",
         [](TfrmMain& w, bool on) {
             w.findChild<TIndexSearchPage*>()->SetIndexSearchOptionsVisible(on);
         },
         {"rdbPostgreDateienAlle", "rdbPostgreDateienFavoriten", "rdbPostgreDateienFavorit",
          "grpIntSuchmaschineFavoritenSuche", "grpIntSuchmaschineDateiAnzeige",
          "grpIntSuchmaschineDateiGroesse", "grpIntSuchmaschineDateiAlter"}},
        {"ModeControls",
         [](TfrmMain& w, bool on) { w.SetModeControlsVisible(on); },
         {"cmdPoolhinzufuegenNZB", "cmdNZBUpload", "ToolButton14", "cmdBewertungSchreibenNZB",
          "cmdBewertungLesenNZB", "cmdQeuePruefen", "ToolButton8"}},
    };
    TShellFixture f;
    // The window is shown, and events are processed after each switch, so the recorded states are
    // the ones after Qt has handled the switch.
    f.Window->show();
    for (const TShowCase& c : cases) {
        const QSet<QString> expected(c.Controls.begin(), c.Controls.end());
        for (bool visible : {false, true}) {
            // For each target state the set is first switched the other way and the states
            // recorded. It is then switched to the target, and only widgets whose hidden state
            // flips count.
            c.Switch(*f.Window, !visible);
            QCoreApplication::processEvents();
            const QList<QWidget*> widgets = NamedWidgets(*f.Window);
            QList<bool> hidden;
            for (QWidget* w : widgets)
                hidden << Hidden(w);
            c.Switch(*f.Window, visible);
            QCoreApplication::processEvents();
            QSet<QString> changed;
            for (int i = 0; i < widgets.size(); ++i) {
                if (Hidden(widgets[i]) != hidden[i])
                    changed << widgets[i]->objectName();
            }
            EXPECT_EQ(Sorted(changed), Sorted(expected)) << c.Set << " visible " << visible;
        }
    }
}
