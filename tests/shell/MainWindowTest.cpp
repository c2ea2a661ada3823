// The main window's tabs, Page setting, mode, language, help files, window bounds and the
// log surface.
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "engine/ParRarButton.h"
#include "engine/RunMonitors.h"
#include "features/LinkListRules.h"
#include "features/Newsreader.h"
#include "features/ui/FindListViewItem.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "shell/ControlStates.h"
#include "shell/TLogTab.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTray.h"
#include "shell/TMainWindowHosts.h"
#include "shell/TTransferTab.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SearchPageControls.h"
#include "tests/support/TestFiles.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Collects the object names of the visible tabs in tab-bar order, so hidden tabs drop out and the
// order checks the layout the user sees.
QStringList VisibleCaptions(TfrmMain& w)
{
    QStringList captions;
    for (int i = 0; i < Ui(w).PageControl1()->count(); ++i) {
        if (Ui(w).PageControl1()->isTabVisible(i))
            captions << Ui(w).PageControl1()->widget(i)->objectName();
    }
    return captions;
}

// Whether the control is meant to show: through its toolbar action when it sits on a toolbar.
bool Shown(QWidget* w)
{
    // A widget placed on a QToolBar is shown and hidden through the action the bar made for it, so
    // its own hidden flag is not what counts; the loop finds that action.
    if (auto* bar = qobject_cast<QToolBar*>(w->parentWidget())) {
        for (QAction* a : bar->actions()) {
            if (bar->widgetForAction(a) == w)
                return a->isVisible();
        }
    }
    // Off a toolbar, or when no action maps to the widget, its own hidden flag decides.
    return !w->isHidden();
}

} // namespace

TEST(PageTabs, ApplyAndStoreFollowThePageSetting)
{
    // Positions count the hidden tabs too, so a stored text can differ from the applied one
    // where hidden tabs lie between visible ones; it gives the same layout when applied again.
    struct Case {
        const char* page;
        QStringList visibleInOrder;
        const char* active;
        const char* stored;
    };
    // Each character stands for one tab by position, in the order TabSheet1, 2, 3, 5, 6, 7, 8, 9
    // as these cases show: '-' hides that tab and a digit gives its place, and the tab holding 0
    // ends up active. In "1-0-----" Community is stored as 2, not 1, because after applying, a
    // hidden tab sits at index 1 between Protokoll at 0 and Community.
    const Case cases[] = {
        {"0-------", {"TabSheet1"}, "TabSheet1", "0-------"},
        // Community 1, Protokoll 0: Protokoll first and active, Community next.
        {"1-0-----", {"TabSheet3", "TabSheet1"}, "TabSheet3", "2-0-----"},
        {"0-1-2--3", {"TabSheet1", "TabSheet3", "TabSheet6", "TabSheet9"}, "TabSheet1", "0-1-3--4"},
        {"0--1--2-", {"TabSheet1", "TabSheet5", "TabSheet8"}, "TabSheet1", "0--1--3-"},
    };
    // Each case builds a new fixture, so every case starts from a freshly built window and tab
    // order.
    for (const Case& c : cases) {
        TShellFixture f;
        Settings.Page = QString::fromLatin1(c.page);
        ApplyPageTabs(*f.Window);
        EXPECT_EQ(VisibleCaptions(*f.Window), c.visibleInOrder) << c.page;
        EXPECT_EQ(Ui(*f.Window).PageControl1()->currentWidget()->objectName(),
                  QLatin1String(c.active))
            << c.page;
        // Storing writes the Page text from the current tab order and saves the settings exactly
        // once.
        StorePageTabs(*f.Window);
        EXPECT_EQ(Settings.Page, QString::fromLatin1(c.stored));
        EXPECT_EQ(f.SaveCount, 1);
        // Round trip: the stored text, applied to another fresh window, must give the same visible
        // tabs in the same order.
        const QString stored = Settings.Page;
        TShellFixture again;
        Settings.Page = stored;
        ApplyPageTabs(*again.Window);
        EXPECT_EQ(VisibleCaptions(*again.Window), c.visibleInOrder) << c.stored;
    }
}

// "0-" covers only the first two positions, so a tab further along that was shown before is
// neither hidden nor moved.
TEST(PageTabs, AShortPageTextLeavesTheOtherTabsAsTheyAre)
{
    TShellFixture f;
    // Opening the newsreader makes TabSheet8 visible before the short Page text is applied.
    f.Window->cmdHauptLeisteNewsreaderClick();
    Settings.Page = QStringLiteral("0-");
    ApplyPageTabs(*f.Window);
    EXPECT_TRUE(f.Window->IsTabVisible(Ui(*f.Window).TabSheet8()));
}

TEST(PageTabs, ShowingAClosedTabPutsItLastAndStoresTheLayout)
{
    TShellFixture f;
    // Showing a closed tab moves it to the end and stores at once: TabSheet5 lands at index 7, so
    // position 3 of the text becomes 7.
    f.Window->cmdHauptLeisteDownloadClick();
    EXPECT_EQ(Ui(*f.Window).PageControl1()->currentWidget(), Ui(*f.Window).TabSheet5());
    EXPECT_EQ(Ui(*f.Window).PageControl1()->indexOf(Ui(*f.Window).TabSheet5()), 7);
    EXPECT_EQ(Settings.Page, QStringLiteral("0--7----"));
    // The newsreader tab now goes last (7) and TabSheet5 shifts down to 6, giving "0--6--7-".
    f.Window->cmdHauptLeisteNewsreaderClick();
    EXPECT_EQ(Settings.Page, QStringLiteral("0--6--7-"));

    // Closing hides it and activates Community; the Page text follows at the next store.
    f.Window->PageControl1CloseBtnClick(
        Ui(*f.Window).PageControl1()->indexOf(Ui(*f.Window).TabSheet5()));
    // Closing does not write Settings.Page, so the text still names TabSheet5 until StorePageTabs
    // runs.
    EXPECT_FALSE(f.Window->IsTabVisible(Ui(*f.Window).TabSheet5()));
    EXPECT_EQ(Ui(*f.Window).PageControl1()->currentWidget(), Ui(*f.Window).TabSheet1());
    EXPECT_EQ(Settings.Page, QStringLiteral("0--6--7-"));
    StorePageTabs(*f.Window);
    // After storing, the hidden TabSheet5 becomes '-', while TabSheet8 keeps 7 because indexes
    // count the hidden tab still in front of it.
    EXPECT_EQ(Settings.Page, QStringLiteral("0-----7-"));

    // A visible tab is only activated, not moved.
    f.Window->Protokolleinblenden1Click();
    const int at = Ui(*f.Window).PageControl1()->indexOf(Ui(*f.Window).TabSheet3());
    f.Window->cmdHauptLeisteCommunityClick();
    f.Window->Protokolleinblenden1Click();
    EXPECT_EQ(Ui(*f.Window).PageControl1()->indexOf(Ui(*f.Window).TabSheet3()), at);
}

// Community sits at index 0 without a close button, while the next tab has one; a close request
// for index 0 is ignored.
TEST(PageTabs, CommunityHasNoCloseButtonAndCannotBeClosed)
{
    TShellFixture f;
    QTabBar* bar = Ui(*f.Window).PageControl1()->tabBar();
    EXPECT_EQ(bar->tabButton(0, QTabBar::RightSide), nullptr);
    EXPECT_NE(bar->tabButton(1, QTabBar::RightSide), nullptr);
    f.Window->PageControl1CloseBtnClick(0);
    EXPECT_TRUE(f.Window->IsTabVisible(Ui(*f.Window).TabSheet1()));
}

// Mode "0" hides the check and pool administration buttons, "1" shows them all, and "2" keeps at
// least the queue check shown. Over the three changes the load hook must run exactly twice.
TEST(Mode, SimpleModeHidesTheCheckAndPoolAdministrationButtons)
{
    TShellFixture f;
    f.Window->show();
    int loads = 0;
    f.Window->Hooks.LoadSettings = [&] { ++loads; };
    const char* names[] = {
        "cmdPoolhinzufuegenNZB", "cmdNZBUpload",   "ToolButton14", "cmdBewertungSchreibenNZB",
        "cmdBewertungLesenNZB",  "cmdQeuePruefen", "ToolButton8"};
    // Opens the transfer tab and the search tab with its second inner page current, so every
    // listed button belongs to a page that is present and laid out.
    f.Window->cmdHauptLeisteDownloadClick();
    f.Window->cmdHauptLeisteSucheClick();
    SearchUi(*Ui(*f.Window).TabSheet6()).sPageControl2()->setCurrentIndex(1);
    ApplyMode(*f.Window, QStringLiteral("0"));
    for (const char* name : names) {
        QWidget* w = f.Window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(Shown(w)) << name;
    }
    ApplyMode(*f.Window, QStringLiteral("1"));
    for (const char* name : names) {
        QWidget* w = f.Window->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_TRUE(Shown(w)) << name;
    }
    ApplyMode(*f.Window, QStringLiteral("2"));
    EXPECT_TRUE(Shown(Ui(*f.Window).cmdQeuePruefen()));
    EXPECT_EQ(loads, 2);
}

TEST(ControlSets, StartUpOrderLeavesAbortOffAndPoolListOn)
{
    TShellFixture f;
    // Disabling everything still leaves the settings button and the pool search field usable.
    f.Window->DisableAllControls();
    EXPECT_FALSE(Ui(*f.Window).cmdXMLDownload()->isEnabled());
    EXPECT_FALSE(Ui(*f.Window).txtLog()->isEnabled());
    EXPECT_TRUE(Ui(*f.Window).cmdHauptLeisteEinstellungen()->isEnabled());
    EXPECT_TRUE(PoolUi(Ui(*f.Window).TabSheet6()->PoolPage()).txtNZBPoolSuche()->isEnabled());
    // Enabling the transfer, log and pool-list sets in start-up order must not turn on Abort or
    // Clear. It does turn on download, the pool search button and the line-20 output memo.
    Ui(*f.Window).TabSheet5()->SetTransferControlsEnabled(true);
    Ui(*f.Window).TabSheet3()->SetLogControlsEnabled(true);
    Ui(*f.Window).TabSheet6()->PoolPage().SetPoolListButtonEnabled(true);
    EXPECT_FALSE(Ui(*f.Window).cmdXMLAbort()->isEnabled());
    EXPECT_TRUE(PoolUi(Ui(*f.Window).TabSheet6()->PoolPage()).cmdPoolSuchenNZB()->isEnabled());
    EXPECT_FALSE(PoolUi(Ui(*f.Window).TabSheet6()->PoolPage()).cmdClearNZB()->isEnabled());
    EXPECT_TRUE(Ui(*f.Window).cmdXMLDownload()->isEnabled());
    EXPECT_TRUE(Control<QPlainTextEdit>(*f.Window, "txtAusgabeLeitung20")->isEnabled());
}

TEST(ControlSets, ParRarButtonFollowsTheSetting)
{
    TShellFixture f;
    // With the transfer set off, both the par/rar button and the settings button are disabled.
    Ui(*f.Window).TabSheet5()->SetTransferControlsEnabled(false);
    EXPECT_FALSE(Ui(*f.Window).cmdRarandRar()->isEnabled());
    EXPECT_FALSE(Ui(*f.Window).cmdHauptLeisteEinstellungen()->isEnabled());
    // ParNRar "0" keeps the par/rar button off even when the transfer set is enabled; only "1"
    // lets it follow the set.
    Settings.ParNRar = QStringLiteral("0");
    Ui(*f.Window).TabSheet5()->SetTransferControlsEnabled(true);
    EXPECT_FALSE(Ui(*f.Window).cmdRarandRar()->isEnabled());
    EXPECT_TRUE(Ui(*f.Window).cmdHauptLeisteEinstellungen()->isEnabled());
    Settings.ParNRar = QStringLiteral("1");
    Ui(*f.Window).TabSheet5()->SetTransferControlsEnabled(true);
    EXPECT_TRUE(Ui(*f.Window).cmdRarandRar()->isEnabled());
}

TEST(Language, ItemStoresTheNumberAtOnceAndUnknownValuesChangeNothing)
{
    TShellFixture f;
    // A language click stores the number in Settings.Sprache, saves once, checks the matching menu
    // item and retranslates captions right away.
    f.Window->LanguageItemClick(1);
    EXPECT_EQ(Settings.Sprache, QStringLiteral("1"));
    EXPECT_EQ(f.SaveCount, 1);
    EXPECT_TRUE(Ui(*f.Window).LanguageItems()[1]->isChecked());
    EXPECT_EQ(Ui(*f.Window).cmdHauptLeisteDownload()->text(), QStringLiteral("Transfer list"));
    // An unknown number such as "7" leaves the checked item and the captions as they were.
    Settings.Sprache = QStringLiteral("7");
    ApplyLanguage(*f.Window);
    EXPECT_TRUE(Ui(*f.Window).LanguageItems()[1]->isChecked());
    EXPECT_EQ(Ui(*f.Window).cmdHauptLeisteDownload()->text(), QStringLiteral("Transfer list"));
    f.Window->LanguageItemClick(0);
    EXPECT_EQ(Ui(*f.Window).cmdHauptLeisteDownload()->text(), QStringLiteral("Transferliste"));
    // LanguageCode maps a known number to its code and an unknown one to an empty string.
    EXPECT_EQ(LanguageCode(QStringLiteral("4")), QStringLiteral("PLK"));
    EXPECT_EQ(LanguageCode(QStringLiteral("7")), QString());
}

// The engine's texts reach the user through small wrappers; they follow the language switch too.
TEST(Language, EngineTextsFollowTheChosenLanguage)
{
    TShellFixture f;
    // The cleared time-panel text and the par/rar hint are looked up in the chosen language each
    // time they are asked for, so each click changes them at once.
    f.Window->LanguageItemClick(1);
    EXPECT_EQ(ClearedTimePanelText(), QStringLiteral("0 hrs. 0 min."));
    EXPECT_EQ(ParRarButtonHint(), QStringLiteral("Start and stop par and rar (button pressed = "
                                                 "start, button normal = stopped)"));
    f.Window->LanguageItemClick(3);
    EXPECT_EQ(ClearedTimePanelText(), QStringLiteral("0 ore 0 min."));
    f.Window->LanguageItemClick(0);
    EXPECT_EQ(ClearedTimePanelText(), QStringLiteral("0 Std. 0 min."));
}

// Texts put on the window at run time (idle time, group count, plain title caption) follow the
// switch; a running estimate and a title with a hit count are left for their next update.
TEST(Language, TextsSetAtRunTimeFollowTheSwitch)
{
    TShellFixture f;
    TIndexSearchPage& results = Ui(*f.Window).TabSheet6()->IndexPage();
    QLabel* groups = Control<QLabel>(*Ui(*f.Window).TabSheet8(), "lblNewsReaderGruppen");
    // Reads the caption of result column 6, whose text can either be a plain title or carry a hit
    // count.
    const auto title = [&results] {
        return IndexUi(results).Results()->headerData(6, Qt::Horizontal).toString();
    };
    // The groups label starts in German with zero groups.
    ASSERT_EQ(groups->text(), QStringLiteral("0 Gruppen"));
    f.Window->LanguageItemClick(1);
    EXPECT_EQ(Ui(*f.Window).stbStatus()->PanelText(5), QStringLiteral("0 hrs. 0 min."));
    EXPECT_EQ(groups->text(), QStringLiteral("0 groups"));
    EXPECT_EQ(title(), QStringLiteral("Title"));
    // The label is built as a number followed by the translated suffix, so a switch swaps only the
    // suffix: "4711 groups" becomes "4711 grup" and then "4711 Gruppen".
    groups->setText(QStringLiteral("4711") + NewsreaderTr(NewsreaderText::Groups));
    f.Window->LanguageItemClick(4);
    EXPECT_EQ(groups->text(), QStringLiteral("4711 grup"));
    EXPECT_EQ(title(), QStringLiteral("Tytuł"));
    EXPECT_EQ(CheckLinkInput(QString(), QString(), QString(), QString()),
              QStringLiteral("Wybierz kategorię!"));
    // A running estimate and a column title with a hit count are written directly, so switching
    // back to 0 must leave both untouched.
    Ui(*f.Window).stbStatus()->SetPanelText(5, QStringLiteral("ca. 1 Std. 27 min."));
    results.SetSearchResultColumnCaption(6, QStringLiteral("12 Titel"));
    f.Window->LanguageItemClick(0);
    EXPECT_EQ(Ui(*f.Window).stbStatus()->PanelText(5), QStringLiteral("ca. 1 Std. 27 min."));
    EXPECT_EQ(title(), QStringLiteral("12 Titel"));
    EXPECT_EQ(groups->text(), QStringLiteral("4711 Gruppen"));
}

// The pool page's find button keeps its state apart from its text, and the pool's status lines
// are looked up when they are shown.
TEST(Language, PoolTextsFollowTheSwitch)
{
    TShellFixture f;
    TPoolSearchPage* page = &Ui(*f.Window).TabSheet6()->PoolPage();
    const TPoolSearchPageControls pool(*page);
    // Wires the real lookup in, so the pool search can walk the rows.
    page->Hooks.FindListViewItem = &FindListViewItem;
    // Column 0 holds "Film", so searching for "Film" matches this row and turns the find button
    // into its "continue" state.
    auto* item = new QTreeWidgetItem(
        QStringList{"01.02.2026/Film_1.nzb", "01.02.2026 10:00", "100 Bytes", "Ja", "Pool9"});
    pool.txtNZBAusgabe()->addTopLevelItem(item);
    pool.txtNZBPoolSuche()->setText(QStringLiteral("Film"));
    page->cmdNZBPoolSucheClick();
    ASSERT_EQ(pool.cmdNZBPoolSuche()->text(), QStringLiteral("Weiter"));
    // The button keeps its continue state across the switch; only its text is translated, and the
    // header captions follow too.
    f.Window->LanguageItemClick(1);
    EXPECT_EQ(pool.cmdNZBPoolSuche()->text(), QStringLiteral("Next"));
    EXPECT_EQ(pool.txtNZBAusgabe()->headerItem()->text(2), QStringLiteral("File size"));
    // A rated row of a pool whose index row cannot be used (its port is no number).
    page->Pool.PoolIndexTable = {{"Pool9", "127.0.0.1", "abc", "nzbpool", "u", "p", ""}};
    // Applying row 0 selects the matching list item, which makes it a rated row for the ratings
    // read.
    ASSERT_TRUE(page->Pool.ApplyPoolRow(0));
    ASSERT_TRUE(item->isSelected());
    // The failure line goes to the main log in the language active at that moment, English here.
    page->Pool.ReadPoolRatings();
    EXPECT_TRUE(
        f.Window->MemoLines(MainLogChannel)
            .last()
            .endsWith(QStringLiteral(" The connection to the NZB pool search failed (Pool9)!!")));
    f.Window->LanguageItemClick(4);
    EXPECT_EQ(pool.cmdNZBPoolSuche()->text(), QStringLiteral("Dalej"));
    // Switching back to 0 restores the German continue text and header, so the state survived
    // three switches.
    f.Window->LanguageItemClick(0);
    EXPECT_EQ(pool.cmdNZBPoolSuche()->text(), QStringLiteral("Weiter"));
    EXPECT_EQ(pool.txtNZBAusgabe()->headerItem()->text(2), QStringLiteral("Größe der Datei"));
}

TEST(Help, TheActiveTabChoosesItsHelpFile)
{
    TShellFixture f;
    struct Case {
        QWidget* tab;
        int inner;
        QString file;
    };
    TfrmMain& w = *f.Window;
    // inner picks the search tab's inner page (0, 1 or 2); -1 leaves it alone. An empty file means
    // the help button must open nothing.
    const Case cases[] = {
        {Ui(w).TabSheet1(), -1, "Help/Hilfe Community.pdf"},
        {Ui(w).TabSheet2(), -1, "Help/Hilfe Ticketsystem.pdf"},
        {Ui(w).TabSheet3(), -1, ""},
        {Ui(w).TabSheet5(), -1, "Help/Hilfe Downloadcenter.pdf"},
        {Ui(w).TabSheet6(), 0, "Help/Hilfe Suchmaschine.pdf"},
        {Ui(w).TabSheet6(), 1, "Help/Hilfe NZB-Pool.pdf"},
        {Ui(w).TabSheet6(), 2, ""},
        {Ui(w).TabSheet7(), -1, "Help/Hilfe Suchmaschine.pdf"},
        {Ui(w).TabSheet8(), -1, ""},
        {Ui(w).TabSheet9(), -1, ""},
    };
    for (const Case& c : cases) {
        w.ShowMainTab(c.tab);
        if (c.inner >= 0)
            SearchUi(*Ui(w).TabSheet6()).sPageControl2()->setCurrentIndex(c.inner);
        // Cleared per case, so only what this click opened is compared.
        f.Opened.clear();
        w.cmdHauptLeisteHilfeClick();
        if (c.file.isEmpty())
            EXPECT_TRUE(f.Opened.isEmpty()) << c.tab->objectName().toStdString();
        else
            EXPECT_EQ(f.Opened, QStringList{ProgramFolder() + c.file});
    }
}

// "Dateien", the folder offered after a run and the help files go to the desktop's opener; when
// nothing opens them the user is told what could not be opened, not only the terminal.
TEST(DesktopOpen, WhatCouldNotBeOpenedIsShownInABox)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The trailing slash lets paths be formed by plain concatenation, as in program + "Help".
    const QString program = dir.filePath(QStringLiteral("Programm")) + QLatin1Char('/');
    // The folder name holds a space and a non-ASCII letter, so the bytes compared later show the
    // path reaches the opener unchanged.
    const QString download = dir.filePath(QStringLiteral("Download ä"));
    QDir().mkpath(program + QStringLiteral("Help"));
    QDir().mkpath(download);
    // Only the Community help file exists, which lets one case hit a missing help file and another
    // an existing one.
    testfiles::WriteBytes(program + QStringLiteral("Help/Hilfe Community.pdf"), "%PDF");
    // Stand-ins for xdg-open: one that opens (and notes its argument), one that finds no program.
    const QString opens = dir.filePath(QStringLiteral("oeffnet"));
    const QString fails = dir.filePath(QStringLiteral("scheitert"));
    // Left empty: on this PATH no xdg-open can be found at all.
    const QString none = dir.filePath(QStringLiteral("keiner"));
    const QString argumentFile = dir.filePath(QStringLiteral("argument"));
    QDir().mkpath(opens);
    QDir().mkpath(fails);
    QDir().mkpath(none);
    // Writes a shell script with a shebang and gives the owner read, write and execute rights so
    // it can run as xdg-open.
    const auto script = [](const QString& path, const QByteArray& body) {
        testfiles::WriteBytes(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // Written beside and renamed: the test takes the file as soon as it appears.
    script(opens + QStringLiteral("/xdg-open"), "printf '%s' \"$1\" > '" + argumentFile.toUtf8() +
                                                    ".neu' && /bin/mv '" + argumentFile.toUtf8() +
                                                    ".neu' '" + argumentFile.toUtf8() + "'\n");
    // Mimics an opener that finds no program: it prints a message to standard error and exits with
    // 3.
    script(fails + QStringLiteral("/xdg-open"),
           "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");

    // PATH is changed per case and restored after the loop.
    const QByteArray oldPath = qgetenv("PATH");
    // Points help lookups at the temporary program folder; cleared again at the end.
    SetProgramFolder(program);
    TSettingsGuard keptSettings;
    Settings.Download = download;
    TTransferListe list;
    TLocalRunState runState;
    // A window built directly on its own transfer list and run state, with its hosts beside it,
    // rather than through the shell fixture.
    TfrmMain window(list, runState);
    // The run's host offers the folder after a run.
    TMainWindowHosts hosts(window, window.Hooks, window.Parts(), window.Account());
    QStringList boxes;
    // Every error box is caught as text instead of being shown; the old handler is put back at the
    // end.
    const auto savedError = ErrorBoxHandler();
    ErrorBoxHandler() = [&](QWidget*, const QString& text) { boxes << text; };

    // Messages name the folder with the platform's separators, so the expected texts use the same
    // form.
    const QString shownDownload = QDir::toNativeSeparators(download);
    const QString noProgram = QStringLiteral("Der Ordner „%1“ konnte nicht geöffnet werden. Es ist "
                                             "kein passendes Programm dafür eingerichtet, oder es "
                                             "konnte nicht gestartet werden.")
                                  .arg(shownDownload);
    // Box, when set, is the one message expected; otherwise the opener must have received exactly
    // Opened.
    const struct {
        const char* Name;
        QString Path; // the PATH xdg-open is looked up in
        std::function<void()> Act;
        QString Box; // empty: none, and the opener got Opened
        QString Opened = {};
    } cases[] = {
        {"Dateien, opened",
         opens,
         [&] { Ui(window).cmdHauptLeisteExplorer()->click(); },
         {},
         download},
        {"Dateien, no program for folders", fails,
         [&] { Ui(window).cmdHauptLeisteExplorer()->click(); }, noProgram},
        {"the folder after a run, no program", fails,
         [&] { hosts.OpenFolderInFileManager(download); }, noProgram},
        {"Dateien, no xdg-open", none, [&] { Ui(window).cmdHauptLeisteExplorer()->click(); },
         QStringLiteral("Der Ordner „%1“ konnte nicht geöffnet werden. Auf diesem Rechner ist "
                        "kein Programm zum Öffnen eingerichtet (xdg-open fehlt).")
             .arg(shownDownload)},
        {"a help file that is missing", opens, [&] { Ui(window).Hilfe1()->trigger(); },
         QStringLiteral("„%1“ ist nicht vorhanden und kann nicht geöffnet werden.")
             .arg(QDir::toNativeSeparators(program +
                                           QStringLiteral("Help/MorvantigradeHilfe.pdf")))},
        {"a help file that is there",
         opens,
         [&] { Ui(window).HilfeKilwoCommunity1()->trigger(); },
         {},
         program + QStringLiteral("Help/Hilfe Community.pdf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        boxes.clear();
        // Removing the file first means its appearance can only come from this case's open.
        QFile::remove(argumentFile);
        qputenv("PATH", c.Path.toUtf8());
        c.Act();
        if (c.Box.isEmpty()) {
            // The opener runs as a separate process, so events are pumped for up to 10000 ms until
            // the renamed file appears.
            EXPECT_TRUE(PumpUntil([&] { return QFile::exists(argumentFile); }, 10000));
            // One more pump gives a late error box the chance to arrive before checking that none
            // came.
            PumpEvents();
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(testfiles::ReadBytes(argumentFile), c.Opened.toUtf8());
        } else {
            // The failure is reported asynchronously; after waiting, exactly one box with the
            // expected text must have been shown.
            EXPECT_TRUE(PumpUntil([&] { return !boxes.isEmpty(); }, 10000));
            EXPECT_EQ(boxes, QStringList{c.Box});
        }
    }
    qputenv("PATH", oldPath);
    ErrorBoxHandler() = savedError;
    SetProgramFolder(QString());
}

TEST(Window, BoundsBelowTheMinimumAreStoredAsTheMinimum)
{
    TShellFixture f;
    f.Window->show();
    // Below the layouts' minimum, so that the designed floor is what keeps the stored values.
    f.Window->setMinimumSize(100, 100);
    // A rectangle is kept once it has held for a moment.
    f.Window->resize(700, 400);
    // 700 by 400 lies below the floor and is stored as 850 by 550 once the size has held;
    // PumpUntil waits up to 2000 ms.
    EXPECT_TRUE(PumpUntil([] { return Settings.FormWidth == 850; }, 2000));
    EXPECT_EQ(Settings.FormHeight, 550);
    // A size above the floor is stored as it is.
    f.Window->resize(1000, 700);
    EXPECT_TRUE(PumpUntil([] { return Settings.FormWidth == 1000; }, 2000));
    EXPECT_EQ(Settings.FormHeight, 700);
}

TEST(StatusBar, ServerAnswersInThePanelsShowAsTheirText)
{
    TMainStatusBar bar;
    // The tariff script's answer goes to panel 0, status texts naming servers' data to 7.
    const QString answer = QStringLiteral("<b>Tarif:</b> <img src='x'>Flat 20 Leitungen");
    // The same markup-laden answer is tried on panel 0 and panel 7.
    for (int panel : {0, 7}) {
        bar.SetPanelText(panel, answer);
        auto* label = bar.findChild<QLabel*>(QStringLiteral("stbStatusPanel%1").arg(panel));
        ASSERT_NE(label, nullptr);
        // What the label shows, as the accessibility layer reads it from the widget.
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(shown, nullptr);
        // The accessible name must equal the raw string with its tags, which shows the label gives
        // the answer as literal text rather than interpreting the markup.
        EXPECT_EQ(shown->text(QAccessible::Name), answer) << panel;
    }
}

// The status line takes what the other panels leave of the bar, and its hint holds the whole
// text, however little of it fits.
TEST(StatusBar, TheStatusLineTakesTheRestAndShowsItsWholeTextAsItsHint)
{
    TShellFixture f;
    f.Window->resize(1043, 842);
    f.Window->show();
    PumpEvents();
    TMainStatusBar* bar = Ui(*f.Window).stbStatus();
    // Panels 0 to 6 have fixed widths; only panel 7 absorbs changes in the window's width.
    const int widths[] = {190, 100, 100, 120, 120, 120, 120};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(bar->Panel(i)->width(), widths[i]) << i;
    const int before = bar->Panel(7)->width();
    // 1043 or the minimum, where the test platform's fonts need a wider one.
    const int widthBefore = f.Window->width();
    f.Window->resize(1300, 842);
    PumpEvents();
    // Panel 7 grows by exactly the window's growth: from 1043 to 1300 it gains 257 pixels.
    EXPECT_EQ(bar->Panel(7)->width(), before + 1300 - widthBefore);
    const QString failure = QStringLiteral(
        "(Newsreader) Fehler beim Laden der Gruppenliste: Zugriff verweigert (€, ä)");
    // The tooltip holds the full status text, including non-ASCII characters, however little of it
    // fits; an empty status clears it.
    ShowStatus(failure);
    EXPECT_EQ(bar->Panel(7)->toolTip(), failure);
    ShowStatus(QString());
    EXPECT_EQ(bar->Panel(7)->toolTip(), QString());
}

TEST(LogSurface, StatusAndLogsReachThePanelAndTheMemos)
{
    TShellFixture f;
    // One status call both fills panel 7 and appends a line to the main log memo; the memo line
    // carries a prefix before the text, so only its end is compared.
    ShowStatus(QStringLiteral("Verbinde zum System..."));
    EXPECT_EQ(Ui(*f.Window).stbStatus()->PanelText(7), QStringLiteral("Verbinde zum System..."));
    EXPECT_EQ(f.Window->MemoLineCount(MainLogChannel), 1);
    EXPECT_TRUE(f.Window->MemoLines(MainLogChannel)
                    .first()
                    .endsWith(QStringLiteral(" Verbinde zum System...")));
    // An empty status empties the panel.
    ShowStatus(QString());
    EXPECT_EQ(Ui(*f.Window).stbStatus()->PanelText(7), QString());
    // Even with Settings.Logs at "0", AppendLineLog still writes the bare line to memo 7 and
    // leaves memo 8 untouched.
    Settings.Logs = QStringLiteral("0");
    AppendLineLog(7, QStringLiteral("Zeile sieben"));
    EXPECT_EQ(f.Window->MemoLines(7), QStringList{QStringLiteral("Zeile sieben")});
    EXPECT_EQ(f.Window->MemoLineCount(8), 0);
    f.Window->ClearMemo(7);
    EXPECT_EQ(f.Window->MemoLineCount(7), 0);
}

TEST(ExplorerColumns, RestoreNeedsTheSameNumberOfColumns)
{
    TShellFixture f;
    TTransferTab& tab = *Ui(*f.Window).TabSheet5();
    QHeaderView* header = Ui(*f.Window).VirtualExplorerListview1()->header();
    // With the last section not stretching, the width set on section 0 stays exactly as given.
    header->setStretchLastSection(false);
    header->resizeSection(0, 333);
    tab.SaveExplorerColumnWidths();
    // The saved list holds one width per header section.
    ASSERT_EQ(tab.KeptExplorerColumnWidths().size(), header->count());
    header->resizeSection(0, 120);
    tab.RestoreExplorerColumnWidths();
    EXPECT_EQ(header->sectionSize(0), 333);
    // One extra entry makes the counts differ, and then restoring must leave the current 120
    // alone.
    tab.KeptExplorerColumnWidths().append(50);
    header->resizeSection(0, 120);
    tab.RestoreExplorerColumnWidths();
    EXPECT_EQ(header->sectionSize(0), 120);
}

TEST(Tray, WithoutATrayMinimisingNeverHidesTheWindow)
{
    TShellFixture f;
    // Asks for tray behaviour on minimise, then lets five rounds of events settle the minimise.
    Settings.Tray = QStringLiteral("1");
    f.Window->show();
    f.Window->showMinimized();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // The expectations below hold only where no system tray exists.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this desktop offers a tray";
    // With no tray, minimising must neither hide the window nor show the tray icon.
    EXPECT_FALSE(f.Window->isHidden());
    EXPECT_FALSE(Ui(*f.Window).CoolTrayIcon1()->isVisible());
    // The tray menu's restore brings it back and marks the restore for the next show.
    EXPECT_FALSE(f.Window->TrayRestorePending());
    // The restore command unminimises the window and marks a pending tray restore for the next
    // show.
    f.Window->ShowWindow1Click();
    EXPECT_TRUE(f.Window->TrayRestorePending());
    EXPECT_FALSE(f.Window->isMinimized());
}
