// The web tabs' screenshots of scripts/screenshots (run only when MV_SCREENSHOT_DIR names the
// folder): each tab with a local page, and the link list with all bars, flags and the add-link
// panel, loaded from a local FTP server.
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TSupportTab.h"
#include "features/ui/TWebBrowser.h"
#include "features/ui/TWebTabs.h"
#include "features/ui/WebProfile.h"
#include "shell/ControlStates.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Controls.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/SearchPageControls.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProfile.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

QString ShotDir()
{
    return qEnvironmentVariable("MV_SCREENSHOT_DIR");
}

// Each tab's page differs by title and banner colour, so the pictures can be told apart. Title and
// colour are spliced in unescaped.
QByteArray Page(const char* title, const char* colour)
{
    return QByteArray("<html><head><meta charset='utf-8'><title>") + title +
           "</title></head><body style='font-family:sans-serif;margin:0'>"
           "<div style='background:" +
           colour + ";color:white;padding:24px;font-size:28px'>" + title +
           "</div><div style='padding:24px;font-size:16px'>Eine lokale Testseite auf 127.0.0.1."
           "<ul><li>Erster Eintrag</li><li>Zweiter Eintrag</li><li>Dritter Eintrag</li></ul>"
           "</div></body></html>";
}

// Waits up to 15 s, in 20 ms steps, for the view to report loadFinished, then another 500 ms for
// painting. It gives false when the view was never created or the deadline passed.
bool Loaded(TWebBrowser* browser)
{
    QWebEngineView* view = browser->ViewIfCreated();
    if (view == nullptr)
        return false;
    bool done = false;
    QObject::connect(view, &QWebEngineView::loadFinished, view, [&] { done = true; });
    QDeadlineTimer deadline(15000);
    while (!done && !deadline.hasExpired())
        QTest::qWait(20);
    QTest::qWait(500);
    return done;
}

// The whole screen, so that the engine's own rendering is in the picture.
void SaveScreen(const QString& name)
{
    // The external import command captures the root window, so a display is needed. It gets 20 s,
    // and a nonzero exit is reported with the path.
    const QString path = QDir(ShotDir()).filePath(name);
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), path});
    ASSERT_TRUE(import.waitForFinished(20000));
    EXPECT_EQ(import.exitCode(), 0) << path.toStdString();
}

} // namespace

TEST(Screenshots, WebTabsAndLinkList)
{
    // Skips rather than fails when the folder is not set.
    if (ShotDir().isEmpty())
        GTEST_SKIP() << "MV_SCREENSHOT_DIR not set";
    testprofile::DataHome();
    QTemporaryDir program;
    THttpTestServer http;
    // Each route path must match a URL in the provider ini below: /community, /suche and /start
    // directly, and /b/support/upload through the /b base.
    http.SetRoute("/community", {{200, Page("Community", "#2b6cb0")}, "text/html", {}});
    http.SetRoute("/suche", {{200, Page("Suchmaschine", "#2f855a")}, "text/html", {}});
    http.SetRoute("/start", {{200, Page("Link Liste", "#b7791f")}, "text/html", {}});
    http.SetRoute("/b/support/upload", {{200, Page("Support", "#9b2c2c")}, "text/html", {}});
    TFtpTestServer ftp;
    // The list file is written only after the server is known to run.
    ASSERT_TRUE(ftp.IsRunning());
    // Seven semicolon-separated lines of category, host, description, country and an empty last
    // field. Three categories appear twice and one appears once.
    ftp.WriteFile(QStringLiteral("Linkliste/Linkliste"),
                  "Indexing;www.nzbindex.example;Ein Index;Deutschland;\r\n"
                  "Indexing;www.binsearch.example;Noch ein Index;England;\r\n"
                  "Infoseiten;www.usenet-info.example;Wissenswertes;Italien;\r\n"
                  "Infoseiten;www.faq.example;Fragen und Antworten;Usa;\r\n"
                  "Foren;www.forum.example;Ein Forum;Lettland;\r\n"
                  "Foren;www.board.example;Noch ein Forum;Frankreich;\r\n"
                  "Suchmaschine;www.suche.example;Eine Suche;Deutschland;\r\n");
    const QString base = http.BaseUrl();
    testprovider::WriteProviderIni(program.path(),
                                   {{"ProviderHosts/ResellerBHost", "news.b.test"},
                                    {"WebPages/CommunityPageUrl", base + "/community"},
                                    {"WebPages/ResellerBWebUrl", base + "/b"},
                                    {"WebPages/WebSearchSiteUrl", base + "/suche"},
                                    {"WebPages/LinkListStartUrl", base + "/start"},
                                    {"LinkListFtp/Host", "127.0.0.1"},
                                    {"LinkListFtp/Port", ftp.Port()},
                                    {"LinkListFtp/User", "reader"},
                                    {"LinkListFtp/Password", "readpw"}});
    testfiles::WriteBytes(program.filePath(QStringLiteral("Daten/Favoriten.txt")),
                          "Favoriten;www.mein-lieblingsforum.example;Mein Forum;Deutschland;\r\n");
    // Set before the fixture is built so that everything made afterwards sees the local URLs.
    // Undone with an empty folder at the end.
    SetProgramFolder(program.path());
    ReloadDeploymentSettings();

    TShellFixture f;
    Settings.Page = QStringLiteral("0123456-");
    Settings.HostName = QStringLiteral("news.b.test");
    ApplySkin(*f.Window);
    ApplyPageTabs(*f.Window);
    Ui(*f.Window).TabSheet7()->SetLinkListControlsEnabled(true);
    Ui(*f.Window).TabSheet1()->SetCommunityControlsEnabled(true);
    Ui(*f.Window).TabSheet2()->SetSupportControlsEnabled(true);
    Ui(*f.Window).TabSheet6()->SetWebSearchControlsEnabled(true);
    // Links the four tabs; only the quick-help hook is filled. The object lives on the stack for
    // the rest of the test.
    TWebTabHooks hooks;
    hooks.ShowSearchQuickHelp = [&f] { f.Window->ShowSearchQuickHelp(); };
    TWebTabs tabs({*Ui(*f.Window).TabSheet1(), *Ui(*f.Window).TabSheet2(),
                   *Ui(*f.Window).TabSheet6(), *Ui(*f.Window).TabSheet7()},
                  std::move(hooks), {});
    f.Window->resize(1157, 770);
    // Placed at the screen's corner because SaveScreen captures the whole screen, not the widget.
    f.Window->move(0, 0);
    f.Window->show();

    // Each tab follows the same order: make it current, open its page, wait for the load, then
    // shoot. A failed load ends the test.
    Ui(*f.Window).PageControl1()->setCurrentWidget(Ui(*f.Window).TabSheet1());
    Ui(*f.Window).TabSheet1()->OpenCommunityPage();
    ASSERT_TRUE(Loaded(
        Control<TWebBrowser>(Ui(*f.Window).TabSheet1(), "txtCommunityChromeAusgabeBrowser")));
    SaveScreen(QStringLiteral("webtab_community.png"));

    Ui(*f.Window).PageControl1()->setCurrentWidget(Ui(*f.Window).TabSheet2());
    Ui(*f.Window).TabSheet2()->OpenSupportPage();
    ASSERT_TRUE(Loaded(Control<TWebBrowser>(Ui(*f.Window).TabSheet2(), "txtTicketAusgabeBrowser")));
    SaveScreen(QStringLiteral("webtab_support.png"));

    Ui(*f.Window).PageControl1()->setCurrentWidget(Ui(*f.Window).TabSheet6());
    // The search tab's inner page sTabSheet4 is made current before its start page opens.
    SearchUi(*Ui(*f.Window).TabSheet6())
        .sPageControl2()
        ->setCurrentWidget(SearchUi(*Ui(*f.Window).TabSheet6()).sTabSheet4());
    Ui(*f.Window).TabSheet6()->OpenWebSearchStartPage();
    ASSERT_TRUE(Loaded(Control<TWebBrowser>(
        *Ui(*f.Window).TabSheet6(), QStringLiteral("txtSuchmaschineChromeAusgabeBrowser"))));
    SaveScreen(QStringLiteral("webtab_suchmaschine.png"));

    Ui(*f.Window).PageControl1()->setCurrentWidget(Ui(*f.Window).TabSheet7());
    Ui(*f.Window).TabSheet7()->OpenLinkListStartPage();
    ASSERT_TRUE(
        Loaded(Control<TWebBrowser>(Ui(*f.Window).TabSheet7(), "txtLinkListeIEAusgabeBrowser")));
    TLinkListTab* links = Ui(*f.Window).TabSheet7();
    // Shows the favourites bar. No load follows, so a fixed 300 ms wait lets the layout settle.
    Control<QToolButton>(links, "cmdLinkFavEinAus")->click();
    QTest::qWait(300);
    SaveScreen(QStringLiteral("linklist_bars.png"));
    // Opens the add-link panel and fills it, with category index 2 and language index 0.
    Control<QToolButton>(links, "dxWinXPHinzufuegen")->click();
    Control<QComboBox>(links, "dxWinXPKategorie")->setCurrentIndex(2);
    Control<QLineEdit>(links, "dxWinXPLink")->setText(QStringLiteral("www.neuer-link.example"));
    Control<QLineEdit>(links, "dxWinXPLinkBeschreibung")->setText(QStringLiteral("Ein neuer Link"));
    Control<QComboBox>(links, "dxWinXPLinkSprache")->setCurrentIndex(0);
    QTest::qWait(300);
    SaveScreen(QStringLiteral("linklist_addlink.png"));
    // Clears the program folder and reloads the settings so that later tests in the process do not
    // read this test's ini.
    SetProgramFolder(QString());
    ReloadDeploymentSettings();
}
