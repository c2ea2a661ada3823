/*
 * Asks the provider's account scripts, by blocking HTTP POSTs, for a tariff or remaining-volume
 * line and for a line count, shows the answer in the account panel and stores the count in
 * Settings.TarifLeitungen. FirstLineOf builds each request from a trimmed base URL plus an encoded
 * query and keeps only the answer's first line, giving a fixed fallback on any failure.
 * RefreshAccountInfo picks the volume or tariff path by host and fills the shared TAccountState;
 * RefreshLineLimit repeats only the count step and reads the StatusText an earlier query left.
 */
#include "features/AccountInfo.h"

#include "core/DeploymentSettings.h"
#include "core/Windows1252.h"
#include "features/HttpRequest.h"
#include "features/ProviderProfile.h"

#include <QCoreApplication>
#include <QUrl>

#include <array>
#include <utility>

namespace {

// When Settings.TarifAuswahl equals this text, RefreshAccountInfo updates and saves the line
// count.
const QString AutomaticTariff = QStringLiteral("Automatisch");
const QString TariffPanelPrefix = QStringLiteral("Tarif:");

// Callers wrap their literal in QT_TRANSLATE_NOOP("AccountInfo", …) so that lupdate finds it.
QString Tr(const char* text)
{
    return QCoreApplication::translate("AccountInfo", text);
}

void SetPanel(const TAccountState& account, const QString& text)
{
    if (account.Panel != nullptr)
        account.Panel->SetAccountPanelText(text);
}

QString ScriptBase(const char* key)
{
    QString base =
        DeploymentValue(QStringLiteral("AccountScripts/") + QLatin1String(key)).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QByteArray Encoded(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

// The first line of the script's answer, or the fallback when the request failed in any way.
QString FirstLineOf(const QByteArray& pathAndQuery, const char* baseKey, const QString& fallback)
{
    const QString base = ScriptBase(baseKey);
    // An unset base URL skips the request and yields the fallback.
    if (base.isEmpty())
        return fallback;
    const QUrl url = QUrl::fromEncoded(base.toUtf8() + pathAndQuery, QUrl::StrictMode);
    QByteArray body;
    if (!HttpPostEmptyForm(url, body))
        return fallback;
    // The scripts answer in the program's 8-bit code page.
    const QString text = FromWindows1252(body);
    // The line ends at whichever of '\n' and '\r' comes first: "6 Mbit Flat\r\n" gives end 11 and
    // returns "6 Mbit Flat". An answer with neither is returned whole.
    qsizetype end = text.indexOf(QLatin1Char('\n'));
    const qsizetype cr = text.indexOf(QLatin1Char('\r'));
    if (cr >= 0 && (end < 0 || cr < end))
        end = cr;
    return end < 0 ? text : text.left(end);
}

QByteArray ScriptUser()
{
    return Encoded(Settings.Username.trimmed());
}

QString TariffRequest(const char* function, const QString& fallback)
{
    return FirstLineOf(QByteArrayLiteral("/qolvextarif.php?funktion=") + function +
                           QByteArrayLiteral("&username=") + ScriptUser(),
                       "TariffScriptUrl", fallback);
}

// A decimal line count from 1 to 20, or 0.
int LineCountOf(const QString& text)
{
    const QString digits = text.trimmed();
    // Two characters at most and digits only, so "07" gives 7, while "21", "-1" and "100" give 0.
    if (digits.isEmpty() || digits.size() > 2)
        return 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    const int value = digits.toInt();
    return value >= 1 && value <= 20 ? value : 0;
}
} // namespace

QString QueryRemainingVolume(const TAccountState& account)
{
    // The script's own answer word, not a text for the user.
    const QString none = QStringLiteral("Keine");
    const QString line =
        FirstLineOf(QByteArrayLiteral("/volumenanzeige.php?name=") + ScriptUser() +
                        QByteArrayLiteral("&funktion=verbrauch&reseller=") +
                        Encoded(ResellerWordOf(ProviderFamilyOf(Settings.HostName))),
                    "VolumeScriptUrl", none);
    // This is a prefix test: any line starting with the word counts as no volume. Since the
    // fallback is the same word, a failed request ends here too.
    if (line.left(none.size()) == none) {
        SetPanel(account, Tr(QT_TRANSLATE_NOOP("AccountInfo", "Restvolumen : N/A")));
        return VolumeNotAvailableResult;
    }
    const QString trimmed = line.trimmed();
    SetPanel(account, Tr(QT_TRANSLATE_NOOP("AccountInfo", "Restvolumen : ")) + trimmed);
    return trimmed;
}

QString QueryTariff(const TAccountState& account)
{
    QString line = TariffRequest("Tarif", TariffNotAvailableText);
    // The comparison comes before trimming, so only an exact script answer or the fallback
    // matches.
    if (line == TariffNotAvailableText) {
        SetPanel(account, TariffNotAvailableText);
        return TariffNotAvailableText;
    }
    // This tariff answer leads to a second request, "Volumen", with its own fallback, whose answer
    // replaces the line.
    if (line == TariffBlockText) {
        line = TariffRequest("Volumen", NoRemainingVolumeText);
        if (line == NoRemainingVolumeText) {
            SetPanel(account, NoRemainingVolumeText);
            return NoRemainingVolumeText;
        }
    }
    const QString trimmed = line.trimmed();
    SetPanel(account, trimmed);
    return trimmed;
}

int QueryTariffLines()
{
    // A failed request yields "0", which LineCountOf maps to 0.
    return LineCountOf(TariffRequest("Leitungen", QStringLiteral("0")));
}

int LinesForStatusText(const QString& text)
{
    static const std::array<std::pair<const char*, int>, 10> Tariffs{{
        {"N/A", 1},
        {"256 Kbit Flat", 1},
        {"1 Mbit Flat", 4},
        {"3 Mbit Flat", 6},
        {"6 Mbit Flat", 6},
        {"10 Mbit Flat", 10},
        {"16 Mbit Flat Old", 8},
        {"16 Mbit Flat", 10},
        {"16 Mbit Hybrid", 10},
        {"30 Mbit Flat", 20},
    }};
    for (const auto& [name, lines] : Tariffs) {
        if (text == QLatin1String(name))
            return lines;
    }
    // For texts outside the table, an 'M' at index 2 or 3 gives 1, otherwise 8: "20 MB" has it at
    // 3 and gives 1, "500 MB" has it at 4 and gives 8.
    const auto isM = [&](qsizetype i) { return i < text.size() && text.at(i) == QLatin1Char('M'); };
    return isM(2) || isM(3) ? 1 : 8;
}

int LinesForTariff(TAccountState& account)
{
    account.StatusText = QueryRemainingVolume(account);
    return LinesForStatusText(account.StatusText);
}

void RefreshAccountInfo(TAccountState& account, TSaveFunction save)
{
    const bool automatic = Settings.TarifAuswahl == AutomaticTariff;
    if (IsVolumeAccountHost()) {
        account.VolumeAccount = true;
        // The label shows while the blocking query runs; the query then replaces it.
        SetPanel(account, Tr(QT_TRANSLATE_NOOP("AccountInfo", "Restvolumen :")));
        account.StatusText = QueryRemainingVolume(account);
        if (automatic) {
            // LinesForTariff asks for the volume a second time, so StatusText ends up holding that
            // later answer.
            Settings.TarifLeitungen = LinesForTariff(account);
            if (save != nullptr)
                save();
        }
        return;
    }
    account.VolumeAccount = false;
    SetPanel(account, TariffPanelPrefix);
    account.StatusText = QueryTariff(account);
    if (automatic) {
        // A failed or malformed answer keeps the count the account had.
        if (const int lines = QueryTariffLines(); lines > 0)
            Settings.TarifLeitungen = lines;
        // In automatic mode the tariff path saves even when the count was kept.
        if (save != nullptr)
            save();
    }
}

void RefreshLineLimit(TAccountState& account)
{
    if (IsVolumeAccountHost()) {
        // An unknown volume leaves the count as it was.
        if (account.StatusText != VolumeNotAvailableResult)
            Settings.TarifLeitungen = LinesForTariff(account);
        return;
    }
    // Without a known tariff the count is not asked for.
    if (account.StatusText != TariffNotAvailableText &&
        account.StatusText != NoRemainingVolumeText) {
        if (const int lines = QueryTariffLines(); lines > 0)
            Settings.TarifLeitungen = lines;
    }
}
