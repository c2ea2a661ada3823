/*
 * Forms the web tabs' addresses from the deployment settings' WebPages and Partner groups. Every
 * setting is trimmed. Base also drops trailing slashes so that a fixed path can be appended. Below
 * appends a path to such a base, while Whole takes a setting as it stands; both report Failed when
 * the setting is empty. The partner site is reached in two steps: PartnerRequestUrl gives the
 * first address, and PartnerPageAddress hashes the first answer's lines with the configured suffix
 * into the second. AddressFromText and SharedLinkAddress turn typed or stored text into a URL.
 */
#include "features/WebAddresses.h"

#include "core/DeploymentSettings.h"
#include "core/TextUtil.h"
#include "core/Windows1252.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace {

const QString WebPagesGroup = QStringLiteral("WebPages/");
const QString PartnerGroup = QStringLiteral("Partner/");

QString Setting(const QString& key)
{
    return DeploymentValue(key).trimmed();
}

// A base address that paths are appended to, without its trailing "/".
QString Base(const QString& key)
{
    QString base = Setting(key);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

TPageAddress Below(const QString& key, const QString& path)
{
    const QString base = Base(key);
    // An empty base is a failure, not a missing page: Url stays empty and Failed is true.
    if (base.isEmpty())
        return {QString(), true};
    return {base + path, false};
}

TPageAddress Whole(const QString& key)
{
    const QString url = Setting(key);
    return {url, url.isEmpty()};
}

QString Encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

TPageAddress CommunityPageAddress(TProviderFamily family)
{
    // The two reseller families build on a base address; every other family, the provider's own
    // included, takes CommunityPageUrl whole.
    switch (family) {
    case pfResellerA:
        return Below(WebPagesGroup + QStringLiteral("ResellerAHomeUrl"),
                     QStringLiteral("/home/index.php"));
    case pfResellerB:
        return Below(WebPagesGroup + QStringLiteral("ResellerBWebUrl"),
                     QStringLiteral("/chat/index.htm"));
    default:
        return Whole(WebPagesGroup + QStringLiteral("CommunityPageUrl"));
    }
}

TPageAddress SupportPageAddress(TProviderFamily family, const QString& username,
                                const QString& password, const QString& email)
{
    if (family == pfResellerB)
        return Below(WebPagesGroup + QStringLiteral("ResellerBWebUrl"),
                     QStringLiteral("/support/upload"));
    // Families other than reseller B and the own hosts get the default TPageAddress: an empty Url
    // with Failed false, so the tab opens nothing and reports no failure.
    if (family != pfOwn)
        return {};
    const QString base = Base(WebPagesGroup + QStringLiteral("TicketPageUrl"));
    const QUrl baseUrl(base);
    // Only an address that parses with the https scheme and a host is used; anything else is
    // Failed.
    if (base.isEmpty() || !baseUrl.isValid() || baseUrl.scheme() != QLatin1String("https") ||
        baseUrl.host().isEmpty())
        return {QString(), true};
    // As the account scripts send the user name: trimmed and percent-encoded as UTF-8.
    return {base + QStringLiteral("/shop/ticket/index.php?username=") +
                Encoded(username.trimmed()) + QStringLiteral("&pass=") +
                Md5Hex(ToWindows1252(password)) + QStringLiteral("&email=") + Encoded(email) +
                QStringLiteral("&host=F"),
            false};
}

TPageAddress HomepageAddress(TProviderFamily family)
{
    // Only reseller B has this page; other families get an empty, non-failed address.
    if (family != pfResellerB)
        return {};
    return Below(WebPagesGroup + QStringLiteral("ResellerBWebUrl"),
                 QStringLiteral("/anmelden.htm"));
}

TPageAddress WebSearchStartAddress()
{
    return Whole(WebPagesGroup + QStringLiteral("WebSearchSiteUrl"));
}

TPageAddress WebSearchPageAddress()
{
    return Below(WebPagesGroup + QStringLiteral("WebSearchSiteUrl"),
                 QStringLiteral("/index.php?q=&m=&max=250&adv_g=&adv_age=999&adv_sort=date&"
                                "adv_col=on&minsize=&maxsize=&font=&postdate="));
}

QString LinkListStartAddress()
{
    return Setting(WebPagesGroup + QStringLiteral("LinkListStartUrl"));
}

int CountryImageIndex(const QString& country)
{
    static const std::pair<const char*, int> images[] = {{"Deutschland", 74}, {"England", 75},
                                                         {"Italien", 76},     {"Lettland", 77},
                                                         {"Usa", 78},         {"Frankreich", 79}};
    for (const auto& [name, index] : images) {
        if (country == QLatin1String(name))
            return index;
    }
    return 74;
}

QString PartnerHostName()
{
    const QUrl url(Base(PartnerGroup + QStringLiteral("PartnerNzbSiteUrl")));
    // An invalid address gives an empty host, which ContainsPartnerHost treats as matching
    // nothing.
    return url.isValid() ? url.host() : QString();
}

bool ContainsPartnerHost(const QString& text)
{
    const QString host = PartnerHostName();
    if (host.isEmpty())
        return false;
    return UpperAscii(text).contains(UpperAscii(host));
}

QUrl PartnerRequestUrl()
{
    const QString base = Base(PartnerGroup + QStringLiteral("PartnerNzbSiteUrl"));
    if (base.isEmpty())
        return {};
    return QUrl(base + QStringLiteral("/morva.php?request=ip"));
}

QList<QByteArray> PartnerAnswerLines(const QByteArray& answer)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = answer.size();
    // A CR or LF closes a line, and a CR directly followed by LF counts as one break: "a\r\nb\n"
    // gives "a","b", while "a\n\nb" gives "a","","b".
    for (qsizetype i = 0; i < size; ++i) {
        const char c = answer[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(answer.mid(start, i - start));
        if (c == '\r' && i + 1 < size && answer[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break becomes a final line; a trailing break leaves start equal to size,
    // so no empty line is added.
    if (start < size)
        lines.append(answer.mid(start));
    return lines;
}

QString PartnerPageAddress(const QByteArray& answer)
{
    const QString base = Base(PartnerGroup + QStringLiteral("PartnerNzbSiteUrl"));
    const QString suffix = DeploymentValue(PartnerGroup + QStringLiteral("PartnerRequestSuffix"));
    if (base.isEmpty() || suffix.isEmpty())
        return {};
    QByteArray text;
    // Rejoining with CR LF makes "a\nb" and "a\r\nb" hash alike, as "a\r\nb\r\n" followed by the
    // suffix's Latin-1 bytes.
    for (const QByteArray& line : PartnerAnswerLines(answer))
        text += line + "\r\n";
    text += suffix.toLatin1();
    return base + QStringLiteral("/morva.php?id=") + Md5Hex(text);
}

QString Md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QUrl AddressFromText(const QString& text, bool allowLocalFolder)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (allowLocalFolder) {
        // Only an absolute path naming an existing directory becomes a file address; relative text
        // goes to fromUserInput.
        const QFileInfo folder(trimmed);
        if (folder.isAbsolute() && folder.isDir())
            return QUrl::fromLocalFile(folder.absoluteFilePath());
        return QUrl::fromUserInput(trimmed);
    }
    // No folder look-up: the text is read as a web address ("www.x.de" becomes http); a text
    // written as a path still comes back as a file address, which the callers refuse.
    return QUrl::fromUserInput(trimmed, QString(), QUrl::DefaultResolution);
}

QUrl SharedLinkAddress(const QString& caption)
{
    const QString trimmed = caption.trimmed();
    // Captions starting with "/", "~" or "." are refused before parsing, since they read as paths.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('/')) ||
        trimmed.startsWith(QLatin1Char('~')) || trimmed.startsWith(QLatin1Char('.')))
        return {};
    const QUrl url = AddressFromText(trimmed, false);
    // A result with no host, or with any scheme but http or https, is refused, which also turns
    // away file addresses.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    return url;
}
