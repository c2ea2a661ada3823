#pragma once
// The addresses the web tabs open: which page each tab shows for the configured news host's
// provider family, the ticket page with its account query, the web-search pages, the partner
// site's two-step request and the image of a link's country. The addresses come from the
// deployment settings ([WebPages], [Partner]); only the rules live here, so they are plain
// functions of their inputs.
#include "features/ProviderProfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// The page a tab is to open. Url empty with Failed false: the family has no such page (the
// support tab of most families); the tab opens nothing, which is not a failure. Failed: no
// address could be formed (a missing or refused setting).
struct TPageAddress {
    QString Url;
    bool Failed = false;
};

TPageAddress CommunityPageAddress(TProviderFamily family);
// The support page; for the provider's own hosts the ticket page with the account's query:
// user name and e-mail percent-encoded, the MD5 of the password's Windows-1252 bytes. The
// ticket server must be reached over https, as the password's digest travels in the address.
TPageAddress SupportPageAddress(TProviderFamily family, const QString& username,
                                const QString& password, const QString& email);
// Reseller B's sign-up page (the support tab's homepage button); nothing for other families.
TPageAddress HomepageAddress(TProviderFamily family);
TPageAddress WebSearchStartAddress();
// The search site's search page with its fixed query.
TPageAddress WebSearchPageAddress();
// The outside page the link-list browser shows first (empty when not configured).
QString LinkListStartAddress();

// The image of a link's country in MainImages: Deutschland 74, England 75, Italien 76,
// Lettland 77, Usa 78, Frankreich 79; any other text 74. Compared exactly.
int CountryImageIndex(const QString& country);

// The partner NZB site's host name in lower case; empty when the address is missing or has none.
QString PartnerHostName();
// True when the text contains the partner's host name, ignoring the case of a-z. An empty host
// name matches nothing.
bool ContainsPartnerHost(const QString& text);
// The first step: the address that the empty-form POST goes to; empty when not configured.
QUrl PartnerRequestUrl();
// The answer's lines: split at CR LF, LF or CR; a final line break adds no line.
QList<QByteArray> PartnerAnswerLines(const QByteArray& answer);
// The second step: the partner page for the answer of the first, or empty when the partner
// address or the agreed suffix is missing. Each answer line is followed by CR LF, then the
// suffix; the page's id is the MD5 of those bytes.
QString PartnerPageAddress(const QByteArray& answer);

// 32 lower-case hexadecimal digits of the bytes' MD5 digest.
QString Md5Hex(const QByteArray& bytes);

// By-text navigation of the browsers: an empty or blank text gives no address; an existing
// local folder opens as a file address; anything else is read as a user would type it.
QUrl AddressFromText(const QString& text, bool allowLocalFolder = true);
// An item of the shared link list opens only as an http or https address, read as typed but
// never as a local path (old rows hold "www.example.de"). Empty when refused.
QUrl SharedLinkAddress(const QString& caption);
