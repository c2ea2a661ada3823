// The web tabs' handlers where no page can open (no browser engine starts): failure texts and
// boxes, the flags that keep pages from loading twice, and the link list's toggle.
#include "features/ui/TCommunityTab.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TLinkSideBar.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TSupportTab.h"
#include "features/ui/TWebBrowser.h"
#include "tests/support/Controls.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SearchPageControls.h"
#include "tests/webtabs/WebTabsFixture.h"

#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Uses WebTabsFixture as it is; each test builds the tabs it needs.
class TabHandlersTest : public WebTabsFixture
{
};

TEST_F(TabHandlersTest, MissingAddressesGiveTheFailureTexts)
{
    // The ini has no community address, no site for reseller B and a ticket page without https, so
    // each click below must fail.
    WriteIni("[ProviderHosts]\nOwnHost1=news.own.test\nResellerBHost=news.b.test\n"
             "[WebPages]\nTicketPageUrl=http://127.0.0.1:1\n");
    TCommunityTab community;
    TSupportTab support;
    TSearchTab search;
    community.AttachBrowser();
    support.AttachBrowser(Host);
    search.AttachBrowser(Host);

    Settings.HostName = QStringLiteral("news.own.test");
    Control<QToolButton>(community, "cmdConnectCommunity")->click();
    // A ticket page without https is refused: the password's digest travels in its address.
    Control<QToolButton>(support, "cmdConnectTicketSystem")->click();
    // Each attempt writes its try text, then its failure text, then an empty text.
    EXPECT_EQ(Status.StatusTexts,
              (QStringList{"Versuche die Verbindung zu der Community herzustellen...",
                           "Verbindung zur Community fehlgeschlagen !", "",
                           "Versuche die Verbindung zu Support herzustellen...",
                           "Verbindung zum Support fehlgeschlagen !", ""}));
    // For the own family, the failures show in the status bar only, with no box.
    EXPECT_TRUE(Host.Boxes.isEmpty());

    Status.StatusTexts.clear();
    Settings.HostName = QStringLiteral("news.b.test");
    Control<QToolButton>(support, "cmdConnectHomepage")->click();
    SearchUi(search).cmdConnectbinsearch()->click();
    EXPECT_EQ(Status.StatusTexts,
              (QStringList{"Versuche die Verbindung zu Support herzustellen...",
                           "Verbindung zum Support fehlgeschlagen !", "",
                           "Versuche die Verbindung zu der Suchmaschine herzustellen...",
                           "Verbindung zur Suchmaschine fehlgeschlagen !", ""}));
    // For reseller B's family, the same kind of failure also opens a box each time.
    EXPECT_EQ(Host.Boxes, (QStringList{"Verbindung zum Support fehlgeschlagen !",
                                       "Verbindung zur Suchmaschine fehlgeschlagen !"}));

    // A family without a support page opens nothing; that is no failure.
    Status.StatusTexts.clear();
    Settings.HostName = QStringLiteral("other.test");
    // Even with nothing to open, the wait form is shown once and hidden again.
    support.LoadSupportPage();
    EXPECT_EQ(Status.StatusTexts, (QStringList{"Versuche die Verbindung zu Support herzustellen...",
                                               "Verbunden zum Support...", ""}));
    EXPECT_EQ(Host.WaitForms, QStringList{"Support wird geladen..."});
    EXPECT_EQ(Host.WaitFormsHidden, 1);
    // None of the handlers above got as far as creating a browser view.
    for (TWebBrowser* b :
         {Control<TWebBrowser>(community, "txtCommunityChromeAusgabeBrowser"),
          Control<TWebBrowser>(support, "txtTicketAusgabeBrowser"),
          Control<TWebBrowser>(search, QStringLiteral("txtSuchmaschineChromeAusgabeBrowser"))})
        EXPECT_EQ(b->ViewIfCreated(), nullptr);
}

TEST_F(TabHandlersTest, SupportTextPerFamily)
{
    const QByteArray hosts = "[ProviderHosts]\nOwnHost1=news.own.test\nResellerAHost=news.a.test\n"
                             "ResellerBHost=news.b.test\nResellerCHost=news.c.test\n";
    const QByteArray pages = "[WebPages]\nTicketPageUrl=https://127.0.0.1:1\n"
                             "ResellerBWebUrl=http://127.0.0.1:1/b\n";
    const QString connected = QStringLiteral("Verbunden zum Support...");
    const QString failed = QStringLiteral("Verbindung zum Support fehlgeschlagen !");
    // Opens tells whether a browser view is created. Only the own family and reseller B's open
    // one, and only when the ini holds their addresses; without them those two report failure. A,
    // C and other hosts report connected either way.
    const struct {
        const char* Host;
        bool Addresses; // provider.ini holds the ticket page and reseller B's site
        QString Text;
        bool Opens;
    } cases[] = {
        {"news.own.test", true, connected, true}, {"news.own.test", false, failed, false},
        {"news.a.test", true, connected, false},  {"news.a.test", false, connected, false},
        {"news.b.test", true, connected, true},   {"news.b.test", false, failed, false},
        {"news.c.test", true, connected, false},  {"news.c.test", false, connected, false},
        {"other.test", true, connected, false},   {"other.test", false, connected, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Host) + (c.Addresses ? " with addresses" : " without"));
        // Without addresses, the WebPages section is written empty.
        WriteIni(hosts + (c.Addresses ? pages : QByteArray("[WebPages]\n")));
        TSupportTab support;
        support.AttachBrowser(Host);
        Settings.HostName = QString::fromLatin1(c.Host);
        Settings.Username = QStringLiteral("kunde");
        Settings.Password = QStringLiteral("geheim");
        Status.StatusTexts.clear();
        support.OpenSupportPage();
        // A page that opens says how its load ended; nothing listens on port 1.
        if (c.Opens)
            PumpUntil([&] { return !Status.StatusTexts.isEmpty(); }, 15000);
        // An opened page reports only its load failure, with no connected text before it; the
        // others report at once.
        EXPECT_EQ(Status.StatusTexts, QStringList{c.Opens ? failed : c.Text});
        EXPECT_EQ(Control<TWebBrowser>(support, "txtTicketAusgabeBrowser")->ViewIfCreated() !=
                      nullptr,
                  c.Opens)
            << "only a family with a support page opens one";
    }
    EXPECT_TRUE(Host.Boxes.isEmpty()) << "the page loads show no box";
}

TEST_F(TabHandlersTest, SearchSubTabLoadsTheSearchSiteOnce)
{
    WriteIni("[WebPages]\n");
    TSearchTab search;
    search.AttachBrowser(Host);
    QComboBox* days = PoolUi(search.PoolPage()).cboTageauswahl();
    QTabWidget* pages = SearchUi(search).sPageControl2();
    // Twenty day entries and none chosen; switching to the pool page must choose entry 17.
    for (int i = 0; i < 20; ++i)
        days->addItem(QString::number(i));
    days->setCurrentIndex(-1);
    pages->setCurrentWidget(&search.PoolPage());
    EXPECT_EQ(days->currentIndex(), 17);
    // Visiting the pool page does not load the search site.
    EXPECT_FALSE(Host.IsWebSearchPageLoaded());
    pages->setCurrentWidget(SearchUi(search).sTabSheet4());
    // The first visit to sTabSheet4 loads the search site, which fails with no address in the ini,
    // and the loaded flag is set anyway.
    EXPECT_TRUE(Host.IsWebSearchPageLoaded());
    EXPECT_TRUE(Status.StatusTexts.contains("Verbindung zur Suchmaschine fehlgeschlagen !"));
    Status.StatusTexts.clear();
    pages->setCurrentWidget(&search.IndexPage());
    pages->setCurrentWidget(SearchUi(search).sTabSheet4());
    // A second visit tries nothing more.
    EXPECT_TRUE(Status.StatusTexts.isEmpty());
    EXPECT_EQ(Host.QuickHelps, 4);
}

TEST_F(TabHandlersTest, ToggleLoadsTheListOnceBehindTheWaitForm)
{
    // An empty PoolIndexFtp section leaves the load no server, yet the local favourites still
    // show.
    WriteIni("[PoolIndexFtp]\n");
    testfiles::WriteBytes(ProgramPath(QStringLiteral("Daten/Favoriten.txt")),
                          "Favoriten;www.mein.de;Meins;Italien;\r\n");
    TLinkListTab tab;
    tab.AttachBrowser(Host);
    tab.show();
    // The side bars stay hidden until the toggle is clicked.
    EXPECT_FALSE(Control<QWidget>(tab, "JvXPContainer1")->isVisible());
    Control<QToolButton>(tab, "cmdLinkFavEinAus")->click();
    EXPECT_TRUE(Control<QWidget>(tab, "JvXPContainer1")->isVisible());
    EXPECT_FALSE(Control<QWidget>(tab, "JvXPContainer2")->isVisible());
    EXPECT_EQ(Host.WaitForms, QStringList{"Link Liste wird geladen..."});
    EXPECT_TRUE(tab.IsLinkListLoaded());
    EXPECT_EQ(Control<TLinkSideBar>(tab, "JvXPBar5")->Captions(), QStringList{"www.mein.de"});
    // The add button opens the add panel in JvXPContainer2.
    Control<QToolButton>(tab, "dxWinXPHinzufuegen")->click();
    EXPECT_TRUE(Control<QWidget>(tab, "JvXPContainer2")->isVisible());
    Control<QToolButton>(tab, "cmdLinkFavEinAus")->click();
    EXPECT_FALSE(Control<QWidget>(tab, "JvXPContainer1")->isVisible());
    // Toggling back on shows the bars only: the add panel stays closed, its button is unchecked,
    // and the list is not loaded again, so the wait form appeared just once.
    Control<QToolButton>(tab, "cmdLinkFavEinAus")->click();
    EXPECT_TRUE(Control<QWidget>(tab, "JvXPContainer1")->isVisible());
    EXPECT_FALSE(Control<QWidget>(tab, "JvXPContainer2")->isVisible());
    EXPECT_FALSE(Control<QToolButton>(tab, "dxWinXPHinzufuegen")->isChecked());
    EXPECT_EQ(Host.WaitForms.size(), 1);
}

TEST_F(TabHandlersTest, AddressBoxSetByCodeDoesNotNavigateByItself)
{
    TLinkListTab tab;
    tab.AttachBrowser(Host);
    // Typing is not navigating: only Enter or a choice from the list opens the text.
    Control<QComboBox>(tab, "txtLinkListeAdresse")->setEditText(QStringLiteral("   "));
    // Neither the key handler on a blank address nor an empty navigation opens anything, so no
    // browser view is created.
    tab.txtLinkListeAdresseKeyDown();
    tab.NavigateLinkList(QString());
    EXPECT_EQ(Control<TWebBrowser>(tab, "txtLinkListeIEAusgabeBrowser")->ViewIfCreated(), nullptr);
}

} // namespace
