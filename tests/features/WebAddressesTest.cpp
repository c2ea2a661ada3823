// The web tabs' address rules and the link list's row rules, over a provider.ini of the test.
#include "features/WebAddresses.h"
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/TStruckturdaten.h"
#include "core/Windows1252.h"
#include "features/LinkListRules.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The agreed suffix is appended to the partner digest input. Its distinct text makes its place in
// the digested bytes clear.
const QByteArray Suffix = "SUFFIX-0123456789abcdefghijklmnop";

class WebAddressesTest : public ::testing::Test
{
protected:
    // Each test starts from the full ini. A test that needs less replaces it through WriteIni.
    void SetUp() override { WriteIni(FullIni()); }
    void TearDown() override
    {
        // Resetting the program folder and reloading stops later tests from reading this temporary
        // folder, which is deleted with the fixture.
        SetProgramFolder(QString());
        ReloadDeploymentSettings();
    }

    static QByteArray FullIni()
    {
        // The ticket page is the only https address. The partner host is written in mixed case so
        // the tests can show where its case is kept and where it is ignored.
        return "[WebPages]\n"
               "CommunityPageUrl=http://127.0.0.1:1/community/\n"
               "ResellerAHomeUrl=http://127.0.0.1:1/a/\n"
               "ResellerBWebUrl=http://127.0.0.1:1/b\n"
               "TicketPageUrl=https://127.0.0.1:2\n"
               "WebSearchSiteUrl=http://127.0.0.1:1/suche\n"
               "LinkListStartUrl=http://127.0.0.1:1/start\n"
               "[Partner]\n"
               "PartnerNzbSiteUrl=http://Partner.Test:3\n"
               "PartnerRequestSuffix=" +
               Suffix + "\n";
    }

    void WriteIni(const QByteArray& ini)
    {
        // Writing the ini alone changes nothing. The folder must be set and the settings reloaded
        // before the address functions see the new values.
        testprovider::WriteProviderIniText(Folder.path(), ini);
        SetProgramFolder(Folder.path());
        ReloadDeploymentSettings();
    }

    QTemporaryDir Folder;
};

QString Md5(const QByteArray& bytes)
{
    // The digest is in lower-case hex, matching what the address functions are expected to put
    // into URLs.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

TEST_F(WebAddressesTest, PagesOfTheFiveFamilies)
{
    // The ticket address is TicketPageUrl plus /shop/ticket/index.php, with the user, the MD5 of
    // the password, the email and host=F.
    const QString ticket = QStringLiteral("https://127.0.0.1:2/shop/ticket/index.php?username=u"
                                          "&pass=") +
                           Md5("p") + QStringLiteral("&email=e&host=F");
    // Page paths are joined whether the ini base ends in a slash ("…/a/") or not ("…/b"). The own
    // family, reseller C and the rest share CommunityPageUrl. An empty Url with Failed false means
    // the family has no such page.
    const struct {
        TProviderFamily family;
        QString community, support, homepage;
    } cases[] = {
        {pfOwn, "http://127.0.0.1:1/community/", ticket, ""},
        {pfResellerA, "http://127.0.0.1:1/a/home/index.php", "", ""},
        {pfResellerB, "http://127.0.0.1:1/b/chat/index.htm", "http://127.0.0.1:1/b/support/upload",
         "http://127.0.0.1:1/b/anmelden.htm"},
        {pfResellerC, "http://127.0.0.1:1/community/", "", ""},
        {pfOther, "http://127.0.0.1:1/community/", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.family));
        const TPageAddress community = CommunityPageAddress(c.family);
        EXPECT_FALSE(community.Failed);
        EXPECT_EQ(community.Url, c.community);
        const TPageAddress support = SupportPageAddress(c.family, "u", "p", "e");
        EXPECT_FALSE(support.Failed);
        EXPECT_EQ(support.Url, c.support);
        EXPECT_EQ(HomepageAddress(c.family).Url, c.homepage);
    }
    EXPECT_EQ(WebSearchStartAddress().Url, QStringLiteral("http://127.0.0.1:1/suche"));
    // The search page appends a fixed query with empty terms, max=250 and adv_age=999.
    EXPECT_EQ(WebSearchPageAddress().Url,
              QStringLiteral("http://127.0.0.1:1/suche/index.php?q=&m=&max=250&adv_g=&adv_age=999&"
                             "adv_sort=date&adv_col=on&minsize=&maxsize=&font=&postdate="));
    EXPECT_EQ(LinkListStartAddress(), QStringLiteral("http://127.0.0.1:1/start"));
}

// The digest is taken of the password's single-byte Windows-1252 bytes, as the raw "p\xe4sswort"
// input shows. The user name and email, by contrast, are percent-encoded as UTF-8, and '+' and '@'
// are encoded too. An empty password is still digested, not left out.
TEST_F(WebAddressesTest, TicketQueryEncodesAccountAndDigestsWindows1252Password)
{
    const struct {
        QString user, password, email, query;
    } cases[] = {
        {QStringLiteral("Jürgen Ä"), QStringLiteral("pässwort"), QStringLiteral("a+b@c.test"),
         QStringLiteral("username=J%C3%BCrgen%20%C3%84&pass=") + Md5("p\xe4sswort") +
             QStringLiteral("&email=a%2Bb%40c.test&host=F")},
        {QStringLiteral("kunde"), QStringLiteral("geheim"), QString(),
         QStringLiteral("username=kunde&pass=") + Md5("geheim") + QStringLiteral("&email=&host=F")},
        {QStringLiteral("a&b=c"), QString(), QStringLiteral("x y"),
         QStringLiteral("username=a%26b%3Dc&pass=") + Md5("") +
             QStringLiteral("&email=x%20y&host=F")},
    };
    for (const auto& c : cases) {
        const TPageAddress page = SupportPageAddress(pfOwn, c.user, c.password, c.email);
        ASSERT_FALSE(page.Failed);
        EXPECT_EQ(page.Url, QStringLiteral("https://127.0.0.1:2/shop/ticket/index.php?") + c.query);
    }
}

TEST_F(WebAddressesTest, MissingOrPlainAddressesFail)
{
    // The ticket page carries the password's digest: only over https.
    for (const QByteArray& ticket :
         {QByteArray("http://127.0.0.1:2"), QByteArray(""), QByteArray("ftp://127.0.0.1")}) {
        // Plain http, an empty address and ftp all fail the https-only rule.
        WriteIni("[WebPages]\nTicketPageUrl=" + ticket + "\n");
        EXPECT_TRUE(SupportPageAddress(pfOwn, "u", "p", "e").Failed) << ticket.constData();
    }
    // The section stays but all its keys are gone, so every address built from them must report
    // failure.
    WriteIni("[WebPages]\n");
    for (TProviderFamily family : {pfOwn, pfResellerA, pfResellerB, pfResellerC, pfOther})
        EXPECT_TRUE(CommunityPageAddress(family).Failed) << int(family);
    EXPECT_TRUE(SupportPageAddress(pfResellerB, "u", "p", "e").Failed);
    // The other family has no support page, so there is nothing missing that could fail.
    EXPECT_FALSE(SupportPageAddress(pfOther, "u", "p", "e").Failed); // nothing to open
    EXPECT_TRUE(HomepageAddress(pfResellerB).Failed);
    EXPECT_TRUE(WebSearchStartAddress().Failed);
    EXPECT_TRUE(WebSearchPageAddress().Failed);
    // Without a [Partner] section there is no page address and no host can match.
    EXPECT_TRUE(PartnerPageAddress("x").isEmpty());
    EXPECT_FALSE(ContainsPartnerHost(QStringLiteral("anything")));
}

TEST_F(WebAddressesTest, PartnerRequestAndPage)
{
    // QUrl lower-cases the host, so the request URL shows "partner.test" even though the ini
    // writes it in mixed case.
    EXPECT_EQ(PartnerRequestUrl(),
              QUrl(QStringLiteral("http://partner.test:3/morva.php?request=ip")));
    const struct {
        QByteArray answer;
        // Each line break form (LF, lone CR, CRLF) becomes CRLF, and a missing final CRLF is
        // added. Empty lines stay. An empty answer gets no CRLF at all.
        QByteArray mixed; // what the digest is taken of, before the suffix
    } cases[] = {
        {"1.2.3.4", "1.2.3.4\r\n"},
        {"1.2.3.4\r\n", "1.2.3.4\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb", "a\r\nb\r\n"},
        {"a\n\nb", "a\r\n\r\nb\r\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartnerPageAddress(c.answer),
                  QStringLiteral("http://Partner.Test:3/morva.php?id=") + Md5(c.mixed + Suffix))
            << c.answer.toStdString();
    EXPECT_TRUE(ContainsPartnerHost(QStringLiteral("http://PARTNER.TEST:3/x")));
    EXPECT_TRUE(ContainsPartnerHost(QStringLiteral("partner.test")));
    // Matching ignores case and accepts a bare host or a full address, but a shortened host does
    // not match.
    EXPECT_FALSE(ContainsPartnerHost(QStringLiteral("partner.tes")));
    // This ini has a partner host but no PartnerRequestSuffix.
    WriteIni("[Partner]\nPartnerNzbSiteUrl=http://partner.test\n");
    EXPECT_TRUE(PartnerPageAddress("1.2.3.4").isEmpty()); // no agreed suffix
}

TEST_F(WebAddressesTest, SharedLinksOpenOnlyAsWebAddresses)
{
    const struct {
        const char* caption;
        const char* url; // empty: refused
    } cases[] = {
        {"www.x.de", "http://www.x.de"},
        {"http://a.test/p?q=1", "http://a.test/p?q=1"},
        {"HTTPS://a.test", "https://a.test"},
        {"  www.x.de  ", "http://www.x.de"},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"data:text/html,<b>x</b>", ""},
        {"/etc", ""},
        {"~/x", ""},
        {"../x", ""},
        {"ftp://a.test", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SharedLinkAddress(QString::fromLatin1(c.caption)).toString(),
                  QString::fromLatin1(c.url))
            << c.caption;
    // The browsers' own by-text navigation opens folders and files as typed.
    const QTemporaryDir folder;
    // By contrast, typed text that names an existing folder becomes a file URL, and blank text
    // gives an invalid URL.
    EXPECT_EQ(AddressFromText(folder.path()), QUrl::fromLocalFile(folder.path()));
    EXPECT_FALSE(AddressFromText(QStringLiteral(" \t")).isValid());
}

TEST_F(WebAddressesTest, CountryImages)
{
    // Names are matched case-sensitively. "USA", the empty name and unknown countries fall back to
    // 74, the same image as "Deutschland".
    const std::pair<const char*, int> cases[] = {
        {"Deutschland", 74}, {"England", 75}, {"Italien", 76}, {"Lettland", 77}, {"Usa", 78},
        {"Frankreich", 79},  {"USA", 74},     {"", 74},        {"Spanien", 74}};
    for (const auto& [country, image] : cases)
        EXPECT_EQ(CountryImageIndex(QString::fromLatin1(country)), image) << country;
}

TEST_F(WebAddressesTest, AddLinkChecksInOrder)
{
    const QString noCategory = QStringLiteral("Bitte eine Kategorie auswählen !");
    const QString noLink = QStringLiteral("Bitte einen gültigen Link (URL) eingeben !");
    const QString noDescription =
        QStringLiteral("Bitte eine Beschreibung zum Link (URL) eingeben !");
    const QString noCountry = QStringLiteral("Bitte ein Land auswählen !");
    const QString badDescription =
        QStringLiteral("Die Beschreibung darf kein Semikolon und keinen Zeilenumbruch enthalten !");
    const struct {
        // The checks run in order: category, link, description and country must each be filled.
        // Only after that is a link containing ';' or a line break refused, and then a description
        // containing ';', CR, LF or a tab. Tags and umlauts pass.
        QString category, link, description, country, result;
    } cases[] = {
        {"", "", "", "", noCategory},
        {"Foren", "", "", "", noLink},
        {"Foren", "www.x.de", "", "", noDescription},
        {"Foren", "www.x.de", "Forum", "", noCountry},
        {"Foren", "www.x.de", "Forum", "Usa", ""},
        {"Foren", "www.x.de;Foren", "Forum", "Usa", noLink},
        {"Foren", "www.x.de\n", "Forum", "Usa", noLink},
        {"Foren", "www.x.de", "a;b", "Usa", badDescription},
        {"Foren", "www.x.de", "a\r\nb", "Usa", badDescription},
        {"Foren", "www.x.de", "a\tb", "Usa", badDescription},
        {"Foren", "www.x.de", QStringLiteral("Übersicht <b>fett</b>"), "Usa", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckLinkInput(c.category, c.link, c.description, c.country), c.result)
            << c.link.toStdString() << "|" << c.description.toStdString();
}

TEST_F(WebAddressesTest, RowsBecomeItemsOfTheirBars)
{
    EXPECT_EQ(SharedBarOfCategory(QStringLiteral("Indexing")), 0);
    EXPECT_EQ(SharedBarOfCategory(QStringLiteral("Infoseiten")), 1);
    EXPECT_EQ(SharedBarOfCategory(QStringLiteral("Foren")), 2);
    EXPECT_EQ(SharedBarOfCategory(QStringLiteral("Suchmaschine")), 3);
    // The category match is exact, so lower-case "foren" gets no bar.
    for (const char* other : {"Favoriten", "Sonstiges", "foren", ""})
        EXPECT_EQ(SharedBarOfCategory(QString::fromLatin1(other)), -1) << other;

    const QString path = Folder.filePath(QStringLiteral("Linkliste"));
    // Each 1 MiB field must be cut to MaxLinkItemText characters.
    const QByteArray huge(1 << 20, 'x');
    // The file is written as single-byte text. The first row ends in CRLF and the second in a bare
    // LF, and both must load.
    testfiles::WriteBytes(path, "Foren;www.f\xfcr.de;Beschreibung <b>\xe4</b>;Lettland;\r\n"
                                "Indexing;" +
                                    huge + ";" + huge + ";Usa;\n");
    TStruckturdaten table;
    ASSERT_TRUE(table.LoadFromFile(path));
    const TLinkItem first = LinkItemOfRow(table, 0);
    EXPECT_EQ(first.Caption, QStringLiteral("www.für.de"));
    EXPECT_EQ(first.Hint, QStringLiteral("Beschreibung <b>ä</b>"));
    // Lettland and Usa map to the same images as in CountryImages.
    EXPECT_EQ(first.Image, 77);
    const TLinkItem second = LinkItemOfRow(table, 1);
    EXPECT_EQ(second.Caption.size(), MaxLinkItemText);
    EXPECT_EQ(second.Hint.size(), MaxLinkItemText);
    EXPECT_EQ(second.Image, 78);

    AppendLinkRow(table, QStringLiteral("Foren"), QStringLiteral("www.ä.de"), QStringLiteral("d"),
                  QStringLiteral("Usa"));
    ASSERT_TRUE(table.SaveToFile());
    // The new row is stored single-byte, with ';' after each field and a CRLF. The preceding
    // "\r\n" shows that the LF-only row was rewritten with CRLF when saved.
    EXPECT_TRUE(testfiles::ReadBytes(path).endsWith("\r\nForen;www.\xe4.de;d;Usa;\r\n"));
}

} // namespace
