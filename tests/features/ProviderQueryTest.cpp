// The account-script queries against a local HTTP server: the exact requests and every answer form.
#include "tests/features/AccountTestFixture.h"

#include "features/ProviderProfile.h"

namespace {

class ProviderQueryTest : public AccountFixture
{
};

// The user name has outer spaces and characters that are special in a query string, so the
// expected query shows both the trimming and the encoding.
TEST_F(ProviderQueryTest, VolumeQuerySendsTrimmedEncodedUserAsEmptyFormPost)
{
    Settings.Username = QStringLiteral("  Kunde Nr&1=ä ");
    Settings.HostName = OwnVolumeHost;
    Answer("12,5 GB\r\n");
    EXPECT_EQ(QueryRemainingVolume(Account), QStringLiteral("12,5 GB"));

    ASSERT_EQ(Server.Requests().size(), 1);
    const THttpTestRequest& r = Server.Requests().first();
    EXPECT_EQ(r.Method, "POST");
    EXPECT_EQ(r.Path, "/konto/volumenanzeige.php");
    // The name is trimmed and then percent-encoded as UTF-8, with a space as %20 rather than +.
    // This keeps & and = from splitting the query. For example, "ä" becomes %C3%A4 and "&" becomes
    // %26.
    EXPECT_EQ(r.Query, "name=Kunde%20Nr%261%3D%C3%A4&funktion=verbrauch&reseller=kilwo");
    // Every parameter travels in the query. The POST still declares a form content type, but its
    // body is empty and its length is zero.
    EXPECT_TRUE(r.Body.isEmpty());
    EXPECT_EQ(r.Headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.Headers.value("content-length"), "0");
}

// The reseller parameter depends on which family the host belongs to, and that match ignores
// letter case. "LocalHost" still finds its family, whose word holds a space that is sent as %20.
// The two reseller hosts and an unknown host all fall back to "kilwo".
TEST_F(ProviderQueryTest, ResellerWordFollowsTheHostFamilyInAnyLetterCase)
{
    const struct {
        QString host;
        QByteArray word;
    } cases[] = {
        {QStringLiteral("LocalHost"), "wiederverkauf%20a"},
        {ResellerBHost, "kilwo"},
        {ResellerCHost, "kilwo"},
        {QStringLiteral("elsewhere.example.invalid"), "kilwo"},
    };
    for (const auto& c : cases) {
        // Clearing the server's request log each round means the single-request check reads only
        // this host's query.
        Server.ClearRequests();
        Settings.HostName = c.host;
        QueryRemainingVolume(Account);
        ASSERT_EQ(Server.Requests().size(), 1);
        // The reseller parameter is expected last, so endsWith checks it without depending on how
        // the name is encoded.
        EXPECT_TRUE(Server.Requests().first().Query.endsWith("&reseller=" + c.word))
            << c.host.toStdString();
    }
}

// The rules the cases cover: only the trimmed first line is kept; an answer starting with "Keine"
// becomes N/A; an empty 200 answer gives a null string; any non-200 status gives N/A whatever the
// body says.
TEST_F(ProviderQueryTest, RemainingVolumeAnswerForms)
{
    const struct {
        int status;
        QByteArray body;
        QString result;
        QString panel;
    } cases[] = {
        {200, "12,5 GB\r\nmehr", QStringLiteral("12,5 GB"),
         QStringLiteral("Restvolumen : 12,5 GB")},
        {200, "  75 MB \n", QStringLiteral("75 MB"), QStringLiteral("Restvolumen : 75 MB")},
        {200, "Keine Daten", QStringLiteral("N/A"), QStringLiteral("Restvolumen : N/A")},
        {200, "", QString(), QStringLiteral("Restvolumen : ")},
        {500, "12,5 GB", QStringLiteral("N/A"), QStringLiteral("Restvolumen : N/A")},
        {404, "", QStringLiteral("N/A"), QStringLiteral("Restvolumen : N/A")},
    };
    Settings.HostName = OwnVolumeHost;
    for (const auto& c : cases) {
        Answer(c.body, c.status);
        EXPECT_EQ(QueryRemainingVolume(Account), c.result) << c.body.toStdString();
        // The panel always shows "Restvolumen : " followed by the result, even when the result is
        // empty.
        EXPECT_EQ(Panel.Last(), c.panel) << c.body.toStdString();
    }
}

// A tariff answer of "Tarif: 16 Mbit Block" triggers a second query with funktion=Volumen, and the
// trimmed volume answer replaces the result. If that second query fails, the result is
// "Restvolumen : 0,00 MB". Other answers make only one request, and a failed first request gives
// "Tarif: N/A".
TEST_F(ProviderQueryTest, TariffAnswerForms)
{
    const struct {
        QList<THttpTestResponse> answers;
        QString result;
        QList<QByteArray> queries;
    } cases[] = {
        {{{200, "16 Mbit Flat \r\nx"}},
         QStringLiteral("16 Mbit Flat"),
         {"/tarif/qolvextarif.php?funktion=Tarif&username=kunde"}},
        {{{200, "Tarif: N/A"}},
         QStringLiteral("Tarif: N/A"),
         {"/tarif/qolvextarif.php?funktion=Tarif&username=kunde"}},
        {{{500, "16 Mbit Flat"}},
         QStringLiteral("Tarif: N/A"),
         {"/tarif/qolvextarif.php?funktion=Tarif&username=kunde"}},
        {{{200, "Tarif: 16 Mbit Block\r\n"}, {200, "Restvolumen : 0,00 MB"}},
         QStringLiteral("Restvolumen : 0,00 MB"),
         {"/tarif/qolvextarif.php?funktion=Tarif&username=kunde",
          "/tarif/qolvextarif.php?funktion=Volumen&username=kunde"}},
        {{{200, "Tarif: 16 Mbit Block"}, {500, ""}},
         QStringLiteral("Restvolumen : 0,00 MB"),
         {"/tarif/qolvextarif.php?funktion=Tarif&username=kunde",
          "/tarif/qolvextarif.php?funktion=Volumen&username=kunde"}},
        {{{200, "Tarif: 16 Mbit Block"}, {200, " Restvolumen : 3,50 GB \n"}},
         QStringLiteral("Restvolumen : 3,50 GB"),
         {"/tarif/qolvextarif.php?funktion=Tarif&username=kunde",
          "/tarif/qolvextarif.php?funktion=Volumen&username=kunde"}},
    };
    Settings.HostName = OwnTariffHost;
    for (const auto& c : cases) {
        Server.ClearRequests();
        // All of a case's answers are queued before the call because a block tariff consumes two
        // responses in order.
        for (const THttpTestResponse& a : c.answers)
            Server.Enqueue(a);
        EXPECT_EQ(QueryTariff(Account), c.result) << c.answers.first().Body.toStdString();
        EXPECT_EQ(Panel.Last(), c.result);
        // Comparing the full path and query of every request also proves that no second request is
        // made outside the block-tariff cases.
        EXPECT_EQ(Queries(), c.queries);
    }
}

// Only a plain decimal from 1 to 20, read from the trimmed first line, is accepted. Zero, 21, a
// sign, words, an empty body, trailing text and a failed status all give 0.
TEST_F(ProviderQueryTest, TariffLinesTakenOnlyAsDecimalFromOneToTwenty)
{
    const struct {
        int status;
        QByteArray body;
        int lines;
    } cases[] = {
        {200, "10", 10}, {200, " 20 \r\nx", 20},  {200, "1", 1},  {200, "0", 0},
        {200, "21", 0},  {200, "-3", 0},          {200, "+4", 0}, {200, "vier", 0},
        {200, "", 0},    {200, "4 Leitungen", 0}, {500, "10", 0},
    };
    Settings.HostName = OwnTariffHost;
    for (const auto& c : cases) {
        Server.ClearRequests();
        Answer(c.body, c.status);
        EXPECT_EQ(QueryTariffLines(), c.lines) << c.body.toStdString();
        // Each case must cost exactly one request, with funktion=Leitungen.
        EXPECT_EQ(Queries(),
                  QList<QByteArray>{"/tarif/qolvextarif.php?funktion=Leitungen&username=kunde"});
    }
}

TEST_F(ProviderQueryTest, VolumeScriptAnswerSetsTheAccountBarAndTheLineCount)
{
    // What the volume script answers -> the account bar, the status the rule reads, the lines.
    const struct {
        QByteArray answer;
        const char* bar;
        const char* status;
        int lines;
    } cases[] = {
        // Tariff names count exactly as written.
        {"256 Kbit Flat\r\n", "Restvolumen : 256 Kbit Flat", "256 Kbit Flat", 1},
        {"1 Mbit Flat", "Restvolumen : 1 Mbit Flat", "1 Mbit Flat", 4},
        {"3 Mbit Flat", "Restvolumen : 3 Mbit Flat", "3 Mbit Flat", 6},
        {"6 Mbit Flat", "Restvolumen : 6 Mbit Flat", "6 Mbit Flat", 6},
        {"10 Mbit Flat", "Restvolumen : 10 Mbit Flat", "10 Mbit Flat", 10},
        {" 16 Mbit Flat Old ", "Restvolumen : 16 Mbit Flat Old", "16 Mbit Flat Old", 8},
        {"16 Mbit Flat\nmehr", "Restvolumen : 16 Mbit Flat", "16 Mbit Flat", 10},
        {"16 Mbit Hybrid", "Restvolumen : 16 Mbit Hybrid", "16 Mbit Hybrid", 10},
        {"30 Mbit Flat", "Restvolumen : 30 Mbit Flat", "30 Mbit Flat", 20},
        // "N/A" itself, and the script's "Keine ..." shown as N/A.
        {"N/A", "Restvolumen : N/A", "N/A", 1},
        {"Keine Daten", "Restvolumen : N/A", "N/A", 1},
        // Volumes: megabytes (an "M" third or fourth) give one line, anything else eight.
        {"12,5 GB", "Restvolumen : 12,5 GB", "12,5 GB", 8},
        {"75 MB", "Restvolumen : 75 MB", "75 MB", 1},
        {"5 MB", "Restvolumen : 5 MB", "5 MB", 1},
        // An unlisted tariff, another letter case, short and empty answers.
        {"20 Mbit Flat", "Restvolumen : 20 Mbit Flat", "20 Mbit Flat", 1},
        {"16 mbit flat", "Restvolumen : 16 mbit flat", "16 mbit flat", 8},
        {"ab", "Restvolumen : ab", "ab", 8},
        {"", "Restvolumen : ", "", 8},
    };
    Settings.HostName = OwnVolumeHost;
    for (const auto& c : cases) {
        Server.ClearRequests();
        Answer(c.answer);
        // The line count, the bar text and the status text all come from this one call and its
        // single request, as the size check below confirms.
        EXPECT_EQ(LinesForTariff(Account), c.lines) << c.answer.toStdString();
        EXPECT_EQ(Panel.Last(), QString::fromUtf8(c.bar)) << c.answer.toStdString();
        // StatusText holds the bare answer without the panel's prefix. An answer starting with
        // "Keine" is already N/A here.
        EXPECT_EQ(Account.StatusText, QString::fromUtf8(c.status)) << c.answer.toStdString();
        EXPECT_EQ(Server.Requests().size(), 1);
    }
    // A failed request shows N/A and gives one line.
    Answer("30 Mbit Flat", 500);
    EXPECT_EQ(LinesForTariff(Account), 1);
    EXPECT_EQ(Panel.Last(), QStringLiteral("Restvolumen : N/A"));
}

TEST_F(ProviderQueryTest, NoAnswerRunsIntoTheRequestTimeoutAndGivesTheFallback)
{
    // A short whole-request limit keeps the test quick. The silent server leaves each query to end
    // at this limit.
    HttpTimings().RequestMs = 300;
    THttpTestResponse silent;
    silent.NoAnswer = true;
    // The default response applies to every request, so all three queries below run into silence.
    Server.SetDefaultResponse(silent);
    Settings.HostName = OwnTariffHost;
    EXPECT_EQ(QueryTariff(Account), QStringLiteral("Tarif: N/A"));
    // On timeout the line query gives 0, while the volume query gives "N/A".
    EXPECT_EQ(QueryTariffLines(), 0);
    Settings.HostName = OwnVolumeHost;
    EXPECT_EQ(QueryRemainingVolume(Account), QStringLiteral("N/A"));
}

TEST_F(ProviderQueryTest, SlowAnswerWithinTheWholeRequestTimeIsTaken)
{
    // The look-up and connection limits end once the request is out; only the whole-request
    // limit bounds the wait for the answer.
    HttpTimings().ResolveMs = 150;
    HttpTimings().ConnectMs = 150;
    HttpTimings().RequestMs = 5000;
    THttpTestResponse slow;
    slow.Body = "16 Mbit Flat";
    // The 500 ms delay is longer than both the 150 ms look-up and connect limits but well under
    // the 5000 ms request limit. The answer still arriving shows that only the request limit
    // applies once connected.
    slow.DelayMs = 500;
    Server.Enqueue(slow);
    Settings.HostName = OwnTariffHost;
    EXPECT_EQ(QueryTariff(Account), QStringLiteral("16 Mbit Flat"));
}

TEST_F(ProviderQueryTest, AnswerIsReadInTheProgramsCodePage)
{
    Settings.HostName = OwnVolumeHost;
    // The lone 0x80 byte is not valid UTF-8. The expected text shows it decoded through the
    // program's code page. The space before it stays because only the ends of the line are
    // trimmed.
    Answer("1,5 GB \x80\r\n");
    EXPECT_EQ(QueryRemainingVolume(Account), QStringLiteral("1,5 GB €"));
}

TEST_F(ProviderQueryTest, RefusedConnectionAndMissingScriptAddressGiveTheFallback)
{
    // A port that was just free: nothing listens there.
    quint16 freePort = 0;
    {
        // The probe server lives only inside this block. Its port was bound a moment ago and is
        // closed again when the block ends.
        THttpTestServer probe;
        freePort = probe.Port();
    }
    // Only the tariff script gets an address here, and it points at the closed port. The volume
    // query below has no script address at all.
    testprovider::WriteProviderIni(
        Folder.path(),
        {{"AccountScripts/TariffScriptUrl", "http://127.0.0.1:" + QString::number(freePort)}});
    // The new ini is read only after this reload.
    ReloadDeploymentSettings();
    EXPECT_EQ(QueryTariff(Account), QStringLiteral("Tarif: N/A"));
    EXPECT_EQ(QueryRemainingVolume(Account), QStringLiteral("N/A"));
}

} // namespace
