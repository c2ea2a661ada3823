// The web tabs in a real browser engine against the local HTTP test server: which pages each
// provider family opens, the ticket page's query, the partner request, NZB downloads and new
// windows. Every request the engine makes must go to 127.0.0.1.
#include "features/HttpRequest.h"
#include "features/WebAddresses.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TSupportTab.h"
#include "features/ui/TWebBrowser.h"
#include "features/ui/WebProfile.h"
#include "tests/support/Controls.h"
#include "tests/support/HttpTestServer.h"
#include "tests/webtabs/WebTabsFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QWindow>

#include <memory>

namespace {

// Fails every request to another host; the test checks that none was made.
class TLoopbackOnly : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        const QString scheme = url.scheme();
        if ((scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
             scheme == QLatin1String("ws") || scheme == QLatin1String("wss") ||
             scheme == QLatin1String("ftp")) &&
            url.host() != QLatin1String("127.0.0.1")) {
            // The blocked address is recorded before blocking so that TearDown can name it in its
            // failure message. Blocking alone would only show up as a page that never loads.
            Foreign << url.toString();
            info.block(true);
        }
    }
    // Collects across one whole test: SetUp clears it and TearDown expects it empty.
    QStringList Foreign;
};

// The lambda runs once per process, on the first call. It installs the interceptor on the shared
// profile, so every later browser view is covered. The object is never deleted and stays installed
// for all later tests.
TLoopbackOnly& Interceptor()
{
    static auto* interceptor = [] {
        auto* i = new TLoopbackOnly;
        WebProfile()->setUrlRequestInterceptor(i);
        return i;
    }();
    return *interceptor;
}

// Bounded wait with the event loop running.
bool WaitFor(const std::function<bool()>& done, int ms = 15000)
{
    // QTest::qWait runs the event loop between the 20 ms polls, so signals, page loads and server
    // answers are processed while waiting. The default 15000 ms allows up to about 750 polls.
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(20);
    // The condition is checked once more after the deadline, so a condition that became true
    // during the last wait still counts as success.
    return done();
}

// With none set, the response sets NoAnswer. The partner case "none" uses this to test a request
// that gets no answer.
THttpTestResponse Answer(int status, const QByteArray& body, bool none = false)
{
    THttpTestResponse response;
    response.Status = status;
    response.Body = body;
    response.NoAnswer = none;
    return response;
}

// Lowercase hex of the digest, 32 characters, in the same form as the pass= and id= values that
// the tests expect in request targets.
QString Md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The test accepts the errors of its own server's certificate; the program never does.
void AcceptTestCertificates(TWebBrowser* browser)
{
    // The hook is attached on ViewCreated, so every view the browser creates later gets it,
    // including views it makes for new windows.
    QObject::connect(browser, &TWebBrowser::ViewCreated, browser, [](QWebEngineView* view) {
        QObject::connect(view->page(), &QWebEnginePage::certificateError, view->page(),
                         [](const QWebEngineCertificateError& error) {
                             // The signal hands over a const reference, and acceptCertificate
                             // cannot be called on a const object, so a copy is accepted instead.
                             QWebEngineCertificateError copy = error;
                             copy.acceptCertificate();
                         });
    });
}

// Control finds a child widget by its object name; the names are used exactly as the tabs set
// them.
QComboBox* AddressBox(const TLinkListTab& links)
{
    return Control<QComboBox>(links, "txtLinkListeAdresse");
}

TWebBrowser* LinkListBrowser(const TLinkListTab& links)
{
    return Control<TWebBrowser>(links, "txtLinkListeIEAusgabeBrowser");
}

TWebBrowser* SupportBrowser(const TSupportTab& support)
{
    return Control<TWebBrowser>(support, "txtTicketAusgabeBrowser");
}

// The tab in a window of its own with the address box focused, so that keys sent to the window
// arrive as a user's do: at the focused widget.
bool ShowWithTheBoxFocused(TLinkListTab& links)
{
    // Keys sent with QTest go to the active window. If the window manager never activates it, the
    // function returns false and the caller's ASSERT stops the test instead of typing into
    // nowhere.
    links.show();
    links.activateWindow();
    if (!QTest::qWaitForWindowActive(&links))
        return false;
    QComboBox* box = AddressBox(links);
    box->setFocus();
    // Setting focus takes effect through the event loop, so focus is awaited for up to 2000 ms
    // rather than assumed.
    return WaitFor([&] { return box->hasFocus(); }, 2000);
}

void TypeIntoWindow(QWindow* window, const QString& text)
{
    // Each character is sent as its Latin-1 key. This suits the ASCII URLs typed here; a character
    // outside Latin-1 would become 0.
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Two local servers per test. Http serves the plain pages and the partner site. Https serves the
// ticket page, whose certificate the support browser is made to accept.
class BrowserTest : public WebTabsFixture
{
protected:
    void SetUp() override
    {
        WebTabsFixture::SetUp();
        // Calling Interceptor() here also installs it before the first browser of the process
        // exists. Clearing the list keeps one test's blocked URLs out of the next test's check.
        Interceptor().Foreign.clear();
        // The engine asks for icons on its own; they must not take the scripted answers.
        Http.SetRoute("/favicon.ico", {Answer(404, ""), "text/html", {}});
        Https.SetRoute("/favicon.ico", {Answer(404, ""), "text/html", {}});
        const QByteArray http = Http.BaseUrl().toUtf8();
        // The ini points every web page at a path on the local servers, and the partner site at
        // Http's base. The four host keys give each provider family one news host. Their families
        // follow from the cases below: own, A, B and C.
        WriteIni("[ProviderHosts]\nOwnHost1=news.own.test\nResellerAHost=news.a.test\n"
                 "ResellerBHost=news.b.test\nResellerCHost=news.c.test\n"
                 "[WebPages]\nCommunityPageUrl=" +
                 http + "/community/\nResellerAHomeUrl=" + http + "/a\nResellerBWebUrl=" + http +
                 "/b\nTicketPageUrl=" + Https.BaseUrl().toUtf8() + "\nWebSearchSiteUrl=" + http +
                 "/suche\nLinkListStartUrl=" + http + "/start\n[Partner]\nPartnerNzbSiteUrl=" +
                 http + "\nPartnerRequestSuffix=SUFFIX-0123456789abcdefghijklmnop\n");
    }
    // The check runs before the base TearDown, while the test is still current, so a failure is
    // charged to the test that made the foreign request.
    void TearDown() override
    {
        EXPECT_TRUE(Interceptor().Foreign.isEmpty())
            << Interceptor().Foreign.join(' ').toStdString();
        WebTabsFixture::TearDown();
    }

    // Builds "METHOD target" strings, for example "GET /community/". The query is part of the
    // target, so the ticket and partner queries can be compared whole. Icon requests are dropped
    // because the engine makes them on its own.
    static QStringList Targets(const THttpTestServer& server)
    {
        QStringList targets;
        for (const THttpTestRequest& r : server.Requests()) {
            // Skipped by Path, not Target, so an icon request with a query would be dropped as
            // well.
            if (r.Path != "/favicon.ico")
                targets << QString::fromUtf8(r.Method + ' ' + r.Target);
        }
        return targets;
    }

    THttpTestServer Http;
    THttpTestServer Https{true};
};

// "NEWS.A.TEST" in capitals still opens family A's page, so host matching ignores case.
// "other.test" and family C both fall back to the community URL from the ini.
TEST_F(BrowserTest, EachFamilyOpensItsCommunityAndSupportPages)
{
    TCommunityTab community;
    TSupportTab support;
    community.AttachBrowser();
    support.AttachBrowser(Host);
    AcceptTestCertificates(SupportBrowser(support));
    community.resize(800, 600);
    support.resize(800, 600);
    Settings.Username = QStringLiteral("kunde");
    Settings.Password = QStringLiteral("geheim");
    Settings.Email = QStringLiteral("k@c.test");
    // The password travels only as its MD5 hex, and "@" in the email arrives percent-encoded as
    // %40.
    const QString ticket = QStringLiteral("GET /shop/ticket/index.php?username=kunde&pass=") +
                           Md5("geheim") + QStringLiteral("&email=k%40c.test&host=F");
    const struct {
        QString host, community, support;
    } cases[] = {
        {"news.own.test", "GET /community/", ticket},
        {"NEWS.A.TEST", "GET /a/home/index.php", ""},
        {"news.b.test", "GET /b/chat/index.htm", "GET /b/support/upload"},
        {"news.c.test", "GET /community/", ""},
        {"other.test", "GET /community/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        Settings.HostName = c.host;
        // Both servers' logs and the status list are reset so that each host's case is judged on
        // its own requests alone.
        Http.ClearRequests();
        Https.ClearRequests();
        Status.StatusTexts.clear();
        community.OpenCommunityPage();
        support.OpenSupportPage();
        // Families without a support page open nothing there, which is no failure. A page
        // that opens is "connected" once it has loaded, so the order is the loads'.
        EXPECT_TRUE(WaitFor([&] { return Status.StatusTexts.size() >= 2; }));
        // Sorted, because the two tabs load independently and either may report first.
        QStringList texts = Status.StatusTexts;
        texts.sort();
        EXPECT_EQ(texts, (QStringList{"Verbunden zum Support...", "Verbunden zur Community..."}));
        // The ticket page is on Https, so for the own family Http sees only the community request.
        // Only family B puts a support request on Http as well.
        const QStringList expected = c.support.isEmpty() || c.support == ticket
                                         ? QStringList{c.community}
                                         : QStringList{c.community, c.support};
        ASSERT_TRUE(WaitFor([&] { return Targets(Http).size() >= expected.size(); }));
        // After the expected requests arrive, a short extra wait lets any unexpected extra request
        // show up before the exact list is compared.
        QTest::qWait(200);
        QStringList got = Targets(Http);
        got.sort();
        EXPECT_EQ(got, expected);
        // Only the family whose support case is the ticket page may reach Https; every other case
        // must leave it untouched.
        if (c.support == ticket) {
            ASSERT_TRUE(WaitFor([&] { return !Targets(Https).isEmpty(); }));
            EXPECT_EQ(Targets(Https), QStringList{ticket});
        } else {
            EXPECT_TRUE(Targets(Https).isEmpty());
        }
    }

    // The ticket query as the server receives it from the engine.
    Settings.HostName = QStringLiteral("news.own.test");
    // The first case covers encoding. The name is sent as UTF-8 percent escapes, with the space as
    // %20 and "+" in the email as %2B. The hash is taken over the password's Latin-1 bytes
    // ("p\xe4sswort"), not its UTF-8 bytes. The second case shows that an empty email still sends
    // "email=".
    const struct {
        QString user, password, email, query;
    } tickets[] = {
        {QStringLiteral("Jürgen Ä"), QStringLiteral("pässwort"), QStringLiteral("a+b@c.test"),
         QStringLiteral("username=J%C3%BCrgen%20%C3%84&pass=") + Md5("p\xe4sswort") +
             QStringLiteral("&email=a%2Bb%40c.test&host=F")},
        {QStringLiteral("kunde"), QStringLiteral("geheim"), QString(),
         QStringLiteral("username=kunde&pass=") + Md5("geheim") + QStringLiteral("&email=&host=F")},
    };
    for (const auto& t : tickets) {
        SCOPED_TRACE(t.user.toStdString());
        Settings.Username = t.user;
        Settings.Password = t.password;
        Settings.Email = t.email;
        Https.ClearRequests();
        // The counter is disconnected after each ticket, so the lambda never outlives the loop's
        // local loads.
        int loads = 0;
        const auto counter = QObject::connect(SupportBrowser(support)->View(),
                                              &QWebEngineView::loadFinished, [&] { ++loads; });
        support.OpenSupportPage();
        ASSERT_TRUE(WaitFor([&] { return !Targets(Https).isEmpty(); }));
        EXPECT_EQ(Targets(Https).first(), QStringLiteral("GET /shop/ticket/index.php?") + t.query);
        // The next page only once this one has finished.
        EXPECT_TRUE(WaitFor([&] { return loads > 0; }));
        QObject::disconnect(counter);
    }
}

// "Connected" is said once the page has loaded, never for a page that only was asked for: a
// page that answers late is connected after its answer, an address where nothing listens fails.
TEST_F(BrowserTest, ConnectedOnlyWhenThePageHasLoaded)
{
    TCommunityTab community;
    TSearchTab search;
    community.AttachBrowser();
    search.AttachBrowser(Host);
    community.resize(800, 600);
    search.resize(800, 600);
    Settings.HostName = QStringLiteral("other.test");
    const QByteArray http = Http.BaseUrl().toUtf8();
    const struct {
        const char* Name;
        bool Listens;
        int DelayMs;
        QStringList Community, Search;
    } cases[] = {
        {"served", true, 0, {"Verbunden zur Community..."}, {"Verbunden zur Suchmaschine..."}},
        {"served late",
         true,
         700,
         {"Verbunden zur Community..."},
         {"Verbunden zur Suchmaschine..."}},
        {"nothing listens",
         false,
         0,
         {"Verbindung zur Community fehlgeschlagen !"},
         {"Verbindung zur Suchmaschine fehlgeschlagen !"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // For the failing case, both page URLs in the ini point at port 1. Routes are still set on
        // Http, but the browser never asks it.
        const QByteArray base = c.Listens ? http : QByteArray("http://127.0.0.1:1");
        WriteIni("[WebPages]\nCommunityPageUrl=" + base + "/community/\nWebSearchSiteUrl=" + base +
                 "/suche\n");
        Http.SetRoute("/community/",
                      {Answer(200, "<html><body>Community</body></html>"), "text/html", {}});
        Http.SetRoute("/suche", {Answer(200, "<html><body>Suche</body></html>"), "text/html", {}});
        // The late routes are set after the prompt ones, so in the delayed case they are the ones
        // in place when the tab asks.
        if (c.DelayMs > 0) {
            THttpTestResponse late = Answer(200, "<html><body>spät</body></html>");
            late.DelayMs = c.DelayMs;
            Http.SetRoute("/community/", {late, "text/html", {}});
            Http.SetRoute("/suche", {late, "text/html", {}});
        }
        Status.StatusTexts.clear();
        community.OpenCommunityPage();
        if (c.DelayMs > 0) {
            // Checked right after the call. With the answer held back 700 ms, an empty list shows
            // that no status is given for the request alone.
            EXPECT_TRUE(Status.StatusTexts.isEmpty()) << "nothing has loaded yet";
        }
        EXPECT_TRUE(WaitFor([&] { return !Status.StatusTexts.isEmpty(); }));
        QTest::qWait(100);
        EXPECT_EQ(Status.StatusTexts, c.Community);

        Status.StatusTexts.clear();
        // The search tab reports an attempt first and the outcome second, so two texts are awaited
        // and the first one is fixed for every case.
        search.OpenWebSearchStartPage();
        EXPECT_TRUE(WaitFor([&] { return Status.StatusTexts.size() >= 2; }));
        QTest::qWait(100);
        EXPECT_EQ(Status.StatusTexts,
                  QStringList{"Versuche die Verbindung zu der Suchmaschine herzustellen..."} +
                      c.Search);
    }
}

// The status after Enter and the first server request are checked without waiting. The partner
// POST must therefore have reached the server before keyClick returns, and the failure status must
// already be set by then.
TEST_F(BrowserTest, PartnerRequestAnswersAndDownloads)
{
    HttpTimings().RequestMs = 1500;
    TLinkListTab links;
    links.AttachBrowser(Host);
    links.resize(900, 600);
    ASSERT_TRUE(ShowWithTheBoxFocused(links));
    const QByteArray suffix = "SUFFIX-0123456789abcdefghijklmnop";
    const struct {
        const char* name;
        THttpTestResponse answer;
        QByteArray mixed; // empty: no navigation
    } cases[] = {
        {"one line", Answer(200, "10.1.2.3"), "10.1.2.3\r\n"},
        {"CR LF", Answer(200, "10.1.2.3\r\n"), "10.1.2.3\r\n"},
        {"two lines", Answer(200, "a\r\nb"), "a\r\nb\r\n"},
        {"LF only", Answer(200, "a\nb\n"), "a\r\nb\r\n"},
        {"empty", Answer(200, ""), "\x01"},
        {"500", Answer(500, "x"), ""},
        {"none", Answer(200, "", true), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Http.ClearRequests();
        Status.StatusTexts.clear();
        // One scripted answer is queued per case, for the POST that the Return key triggers.
        Http.Enqueue(c.answer);
        // Entered in the address box: the partner's host goes through the request.
        AddressBox(links)->setEditText(Http.BaseUrl() + QStringLiteral("/morva.php"));
        QTest::keyClick(links.windowHandle(), Qt::Key_Return);
        // The request ends in ?request=ip even though the address was /morva.php: the partner host
        // is recognised and the request replaces normal navigation.
        ASSERT_FALSE(Targets(Http).isEmpty());
        EXPECT_EQ(Targets(Http).first(), QStringLiteral("POST /morva.php?request=ip"));
        // On failure there must be no second request and only the failure status, checked after
        // 300 ms so that a late navigation would still be caught.
        if (c.mixed.isEmpty()) {
            QTest::qWait(300);
            EXPECT_EQ(Targets(Http).size(), 1);
            EXPECT_EQ(Status.StatusTexts,
                      QStringList{"Verbindung zur Partnerseite fehlgeschlagen !"});
            continue;
        }
        // An empty answer hashes the suffix alone: id = MD5("" + suffix).
        const QByteArray mixed = c.mixed == "\x01" ? QByteArray() : c.mixed;
        ASSERT_TRUE(WaitFor([&] { return Targets(Http).size() >= 2; }));
        // The second request is a GET to the same path, carrying the MD5 of the normalised answer
        // followed by the suffix.
        EXPECT_EQ(Targets(Http).value(1),
                  QStringLiteral("GET /morva.php?id=") + Md5(mixed + suffix));
    }

    // An NZB download lands in a private folder, reaches the import and is gone afterwards.
    QString imported;
    // The values are captured inside the import callback, because the file and its folder are
    // removed once the import returns.
    QByteArray content;
    QFile::Permissions folderMode;
    QStringList asked;
    TWebDownloadHandlers handlers;
    handlers.ImportNZBFile = [&](const QString& path) {
        imported = path;
        content = testfiles::ReadBytes(path);
        folderMode = QFileInfo(QFileInfo(path).absolutePath()).permissions();
    };
    handlers.AskSavePath = [&](const QString& name) {
        asked << name;
        return QString();
    };
    SetWebDownloadHandlers(handlers);
    // The offered name holds "../" parts. The test expects only "evil name.nzb" to be used, space
    // kept, so the download cannot leave its folder.
    Http.SetRoute("/get",
                  {Answer(200, "<nzb/>"),
                   "application/x-nzb",
                   {{"Content-Disposition", "attachment; filename=\"../../evil name.nzb\""}}});
    Http.SetRoute("/zip", {Answer(200, "PK"),
                           "application/zip",
                           {{"Content-Disposition", "attachment; filename=\"paket.zip\""}}});
    links.NavigateLinkList(Http.BaseUrl() + QStringLiteral("/get"));
    ASSERT_TRUE(WaitFor([&] { return !imported.isEmpty(); }));
    EXPECT_EQ(QFileInfo(imported).fileName(), QStringLiteral("evil name.nzb"));
    EXPECT_EQ(content, "<nzb/>");
    // The group and other bits must all be clear: the folder is open to its owner only.
    EXPECT_EQ(folderMode & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                            QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    // Both the file and its folder must be gone after the import, not just the file.
    EXPECT_FALSE(QFile::exists(imported));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(imported).absolutePath()));
    // Nothing of the download is left anywhere in the temporary folder.
    for (QDirIterator it(Temp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        EXPECT_FALSE(it.next().contains(QLatin1String("evil"))) << it.filePath().toStdString();
    // The folder lay under the fixture's temporary path, which makes the search of that path above
    // meaningful.
    EXPECT_TRUE(QFileInfo(imported).absolutePath().startsWith(Temp.path()));
    // A zip is not imported. The save-path callback gets the offered name, and its empty answer
    // ends the download.
    links.NavigateLinkList(Http.BaseUrl() + QStringLiteral("/zip"));
    ASSERT_TRUE(WaitFor([&] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, QStringList{"paket.zip"});
    SetWebDownloadHandlers({});

    // A page's new window opens in the same view.
    Http.SetRoute("/popup",
                  {Answer(200, "<html><body><script>window.open('/neu');</script></body></html>"),
                   "text/html",
                   {}});
    // window.open on /popup must load /neu in the existing view instead of a new window, checked
    // through the view's URL.
    Http.SetRoute("/neu", {Answer(200, "<html><body>neu</body></html>"), "text/html", {}});
    links.NavigateLinkList(Http.BaseUrl() + QStringLiteral("/popup"));
    ASSERT_TRUE(WaitFor(
        [&] { return LinkListBrowser(links)->View()->url().path() == QLatin1String("/neu"); }));
    // The address box follows the browser and offers its history.
    EXPECT_EQ(AddressBox(links)->currentText(), Http.BaseUrl() + QStringLiteral("/neu"));
    // At least /popup and /neu must be in the box's history.
    EXPECT_GE(AddressBox(links)->count(), 2);
}

TEST_F(BrowserTest, TypedAddressOpensWithEnterAndThePartnerHostInAnyCase)
{
    HttpTimings().RequestMs = 1500;
    // The partner host is one that cannot resolve, so the partner request fails fast. Any attempt
    // by the engine to load it would be blocked and recorded by the interceptor.
    WriteIni("[Partner]\nPartnerNzbSiteUrl=http://partner.invalid\n"
             "PartnerRequestSuffix=SUFFIX-0123456789abcdefghijklmnop\n");
    Http.SetRoute("/start", {Answer(200, "<html><body>start</body></html>"), "text/html", {}});
    TLinkListTab links;
    links.AttachBrowser(Host);
    links.resize(900, 600);
    ASSERT_TRUE(ShowWithTheBoxFocused(links));
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    // Keypad Enter is sent with KeypadModifier, as a real keypad key arrives.
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        Http.ClearRequests();
        Status.StatusTexts.clear();
        AddressBox(links)->clearEditText();
        const QString typed = Http.BaseUrl() + QStringLiteral("/start");
        TypeIntoWindow(links.windowHandle(), typed);
        // Checked before Enter, to prove that the typed keys reached the focused box and not some
        // other widget.
        EXPECT_EQ(AddressBox(links)->currentText(), typed);
        QTest::keyClick(links.windowHandle(), k.key, k.modifiers);
        EXPECT_TRUE(WaitFor([&] { return Targets(Http).contains("GET /start"); }));
        EXPECT_TRUE(WaitFor([&] {
            return LinkListBrowser(links)->View()->url().path() == QLatin1String("/start");
        }));

        // The partner's host in capitals still goes through the partner request (which fails
        // here: the host does not exist), and the browser opens nothing of it.
        Http.ClearRequests();
        AddressBox(links)->clearEditText();
        TypeIntoWindow(links.windowHandle(), QStringLiteral("HTTP://WWW.PARTNER.INVALID/X"));
        QTest::keyClick(links.windowHandle(), k.key, k.modifiers);
        // Checked without waiting. The failure status must already be the last one when the key
        // press returns.
        EXPECT_EQ(Status.StatusTexts.value(Status.StatusTexts.size() - 1),
                  QStringLiteral("Verbindung zur Partnerseite fehlgeschlagen !"));
        QTest::qWait(300);
        EXPECT_TRUE(Targets(Http).isEmpty());
        // The view stays on the previous page, so nothing of the partner address was loaded.
        EXPECT_EQ(LinkListBrowser(links)->View()->url().path(), QStringLiteral("/start"));
    }
}

// Opening the ticket page against a server whose certificate fails must show the failure text in
// the page. It must not show the query, which carries the user name and the password hash, nor the
// server's address.
TEST_F(BrowserTest, AFailedTicketPageShowsTheFailureTextNotItsAddress)
{
    // A certificate no one vouches for, and one that the engine has not been told to accept
    // by an earlier test (it remembers such decisions per certificate).
    THttpTestServer untrusted(true, true);
    WriteIni("[ProviderHosts]\nOwnHost1=news.own.test\n[WebPages]\nTicketPageUrl=" +
             untrusted.BaseUrl().toUtf8() + "\n");
    Settings.HostName = QStringLiteral("news.own.test");
    Settings.Username = QStringLiteral("kunde");
    Settings.Password = QStringLiteral("geheim");
    TSupportTab support;
    support.AttachBrowser(Host);
    // The button click takes the same path as OpenSupportPage for the own-family host.
    Control<QToolButton>(support, "cmdConnectTicketSystem")->click();
    ASSERT_TRUE(WaitFor([&] {
        return LastStatusText == QStringLiteral("Verbindung zum Support fehlgeschlagen !");
    }));
    // The callbacks may come after the test: they hold what they write to.
    const auto shown = std::make_shared<QString>();
    // asked marks a toPlainText call still pending, so each poll starts at most one new call.
    // shared_ptr keeps both values alive if a callback arrives after the test has returned.
    const auto asked = std::make_shared<bool>(false);
    ASSERT_TRUE(WaitFor([&] {
        if (!*asked) {
            *asked = true;
            SupportBrowser(support)->View()->page()->toPlainText(
                [shown, asked](const QString& text) {
                    *shown = text;
                    *asked = false;
                });
        }
        return shown->contains(QStringLiteral("Verbindung zum Support fehlgeschlagen !"));
    }));
    // The page shows neither the password hash, the user name nor the loopback address, so no part
    // of the request URL is displayed.
    EXPECT_FALSE(shown->contains(Md5("geheim")));
    EXPECT_FALSE(shown->contains(QStringLiteral("kunde")));
    EXPECT_FALSE(shown->contains(QStringLiteral("127.0.0.1")));
}

} // namespace
