// Simple mode's first show: one second after the window shows, the four web pages are requested
// behind the wait form and the link list is fetched, without a click. And the two ways into the
// support page that the window itself handles.
#include "core/LogService.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TLinkSideBar.h"
#include "features/ui/TSupportTab.h"
#include "features/ui/TWebBrowser.h"
#include "features/ui/WebProfile.h"
#include "shell/ControlStates.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/MainWindowWiring.h"
#include "shell/StartUp.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmWarteForm.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/StoredProfile.h"
#include "tests/support/Controls.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProfile.h"

#include <QDeadlineTimer>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

class TLoopbackOnly : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        // Testing the scheme prefix catches both http and https; other schemes pass through
        // unchecked.
        if (url.scheme().startsWith(QLatin1String("http")) &&
            url.host() != QLatin1String("127.0.0.1")) {
            Foreign << url.toString();
            info.block(true);
        }
    }
    QStringList Foreign;
};

// Sorted so that the order in which the browser sends its requests does not matter, while
// duplicates stay and are counted. Favicon requests are dropped because the browser makes them on
// its own.
QStringList Paths(const THttpTestServer& server)
{
    QStringList paths;
    for (const THttpTestRequest& r : server.Requests()) {
        if (r.Path != "/favicon.ico")
            paths << QString::fromUtf8(r.Path);
    }
    paths.sort();
    return paths;
}

TEST(WebTabsStart, SimpleModeConnectsAllPagesBehindTheWaitForm)
{
    testprofile::DataHome();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    THttpTestServer http;
    THttpTestServer https(true);
    TFtpTestServer ftp;
    ASSERT_TRUE(ftp.IsRunning());
    ftp.WriteFile(QStringLiteral("Linkliste/Linkliste"),
                  "Indexing;www.index.de;Der Index;Deutschland;\r\n");
    const QString base = http.BaseUrl();
    testprovider::WriteProviderIni(root.filePath(QStringLiteral("program")),
                                   {{"ProviderHosts/OwnHost1", "news.own.test"},
                                    {"WebPages/CommunityPageUrl", base + "/community"},
                                    {"WebPages/TicketPageUrl", https.BaseUrl()},
                                    {"WebPages/WebSearchSiteUrl", base + "/suche"},
                                    {"WebPages/LinkListStartUrl", base + "/start"},
                                    {"PoolIndexFtp/Host", "127.0.0.1"},
                                    {"PoolIndexFtp/Port", ftp.Port()},
                                    {"PoolIndexFtp/User", "reader"},
                                    {"PoolIndexFtp/Password", "readpw"}});
    SetProgramFolder(root.filePath(QStringLiteral("program/")));
    QDir().mkpath(root.filePath(QStringLiteral("program/Daten")));
    // Set on the shared web profile, so every browser view the window creates goes through the
    // same filter.
    auto* interceptor = new TLoopbackOnly;
    WebProfile()->setUrlRequestInterceptor(interceptor);
    {
        WriteStoredProfile({
            {"Settings/HostName", QStringLiteral("news.own.test")},
            {"Settings/Username", QStringLiteral("kunde")},
            {"Settings/Modus", QStringLiteral("0")},
            {"Settings/Disclaimer", QStringLiteral("yes")},
            {"Settings/ParNRar", QStringLiteral("0")},
            {"Update/Version", QStringLiteral("0")},
            {"Verzeichnis/Download", root.filePath(QStringLiteral("Download"))},
            {"Verzeichnis/Cache", root.filePath(QStringLiteral("Cache"))},
            {"Verzeichnis/MRV-Pfad", root.path() + QStringLiteral("/")},
        });
    }
    // The hooks avoid the disclaimer dialog, the account query and file type registration, so
    // start-up runs without user input or system changes.
    TStartUpHooks hooks;
    hooks.ShowDisclaimer = [] { return false; };
    hooks.RefreshAccountInfo = [](TAccountState&) {};
    hooks.RegisterFileType = [](const QString&, const QString&, const QString&) { return true; };

    // What the wait form showed while the link list came from the server.
    QStringList behindWaitForm;
    // Set to the window only while it exists; the timer keeps firing after the block ends, so it
    // must be cleared before the window goes out of scope.
    TfrmMain* watched = nullptr;
    QTimer watch;
    // Every millisecond the timer samples the global status text while the wait form is visible,
    // collecting what was shown behind it.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        TfrmWarteForm* form = watched != nullptr ? watched->WaitForm().Form() : nullptr;
        if (form != nullptr && form->isVisible())
            behindWaitForm << LastStatusText;
    });
    watch.start(1);

    {
        TTransferListe list;
        TEngineRunStateAdapter runState;
        TfrmMain window(list, runState);
        watched = &window;
        TMainWindowWiring wiring(window);
        wiring.FillStartUpHooks(hooks);
        TStartUp startUp(window, wiring, {}, hooks);
        // When the ticket browser's view exists, its certificate errors are accepted, so a
        // certificate the browser would otherwise refuse cannot keep the ticket page request from
        // reaching the HTTPS test server.
        QObject::connect(Control<TWebBrowser>(Ui(window).TabSheet2(), "txtTicketAusgabeBrowser"),
                         &TWebBrowser::ViewCreated, [](QWebEngineView* view) {
                             QObject::connect(view->page(), &QWebEnginePage::certificateError,
                                              [](const QWebEngineCertificateError& error) {
                                                  QWebEngineCertificateError copy = error;
                                                  copy.acceptCertificate();
                                              });
                         });
        startUp.FormCreate();
        window.show();
        QDeadlineTimer deadline(20000);
        // The search site's start page opens at start-up in every mode, and again with the
        // other pages.
        const QStringList expected{"/community", "/start", "/suche", "/suche"};
        // Polls in 20 ms steps until all four HTTP paths and at least one HTTPS request have
        // arrived, or 20 seconds have passed.
        while (!deadline.hasExpired() && (Paths(http) != expected || Paths(https).isEmpty()))
            QTest::qWait(20);
        EXPECT_EQ(Paths(http), expected);
        // The ticket request goes to the fixed path under the configured TicketPageUrl base.
        EXPECT_EQ(Paths(https), QStringList{"/shop/ticket/index.php"});
        EXPECT_TRUE(ftp.Commands().contains("RETR Linkliste"));
        // The side bar caption is the second field of the single line in the FTP link list.
        EXPECT_EQ(Control<TLinkSideBar>(Ui(window).TabSheet7(), "JvXPBar1")->Captions(),
                  QStringList{"www.index.de"});
        EXPECT_TRUE(behindWaitForm.contains(QStringLiteral("Herunterladen der Link Liste...")))
            << behindWaitForm.join('|').toStdString();
        // After the load, the wait form is not only hidden but gone.
        EXPECT_EQ(window.WaitForm().Form(), nullptr);
        watched = nullptr;
    }
    watch.stop();
    EXPECT_TRUE(interceptor->Foreign.isEmpty()) << interceptor->Foreign.join(' ').toStdString();
    // Clears the stored profile, the global Settings and the program folder, so later tests in the
    // process do not inherit this test's state.
    auto store = OpenSettingsStore();
    store->clear();
    SyncSettingsStore(*store);
    Settings = TSettings();
    SetProgramFolder(QString());
}

} // namespace

namespace {

TEST(WebTabsStart, SupportPageLoadsFromTheTabBarAndTheToolbar)
{
    TShellFixture f;
    int loads = 0;
    f.Window->Hooks.LoadSupportPage = [&] { ++loads; };
    Settings.Page = QStringLiteral("01------");
    ApplyPageTabs(*f.Window);
    f.Window->show();
    QTabBar* bar = Ui(*f.Window).PageControl1()->tabBar();
    const int support = Ui(*f.Window).PageControl1()->indexOf(Ui(*f.Window).TabSheet2());
    const int community = Ui(*f.Window).PageControl1()->indexOf(Ui(*f.Window).TabSheet1());
    // The press that selects the support tab loads its page, once the tab has switched.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(support).center());
    QTest::qWait(50);
    EXPECT_EQ(Ui(*f.Window).PageControl1()->currentWidget(), Ui(*f.Window).TabSheet2());
    EXPECT_EQ(loads, 1);
    // A right click on the already selected support tab loads again, while selecting the community
    // tab does not.
    QTest::mouseClick(bar, Qt::RightButton, {}, bar->tabRect(support).center());
    QTest::qWait(50);
    EXPECT_EQ(loads, 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(community).center());
    QTest::qWait(50);
    EXPECT_EQ(loads, 2);
    // The toolbar's button shows a hidden support tab first.
    f.Window->PageControl1CloseBtnClick(support);
    EXPECT_FALSE(f.Window->IsTabVisible(Ui(*f.Window).TabSheet2()));
    Ui(*f.Window).cmdHauptLeisteSupport()->click();
    EXPECT_TRUE(f.Window->IsTabVisible(Ui(*f.Window).TabSheet2()));
    EXPECT_EQ(Ui(*f.Window).PageControl1()->currentWidget(), Ui(*f.Window).TabSheet2());
    EXPECT_EQ(loads, 3);
}

TEST(WebTabsStart, ProviderProfileShowsAndHidesTheHomepageButton)
{
    TShellFixture f;
    Settings.Page = QStringLiteral("01------");
    ApplyPageTabs(*f.Window);
    f.Window->show();
    Ui(*f.Window).PageControl1()->setCurrentWidget(Ui(*f.Window).TabSheet2());
    QToolButton* home = Control<QToolButton>(Ui(*f.Window).TabSheet2(), "cmdConnectHomepage");
    // The sequence runs false, true, false, so both showing and hiding after a show are checked.
    // processEvents lets the visibility change apply before it is read.
    for (bool visible : {false, true, false}) {
        f.Window->SetProfileGroupVisible(pgHomepage, visible);
        QCoreApplication::processEvents();
        EXPECT_EQ(home->isVisible(), visible);
    }
}

} // namespace
