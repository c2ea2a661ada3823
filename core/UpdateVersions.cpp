/*
 * Turns version texts into 32-bit integers and compares them, reads the four published versions
 * from the version file's bytes, and maps the server's program names to local ones. VersionNumber
 * is the one parser under all the rest: a text it refuses counts 0 in VersionOrZero and
 * VersionSign, makes VersionLess false, and makes ParseVersionFile refuse the whole file.
 */
#include "core/UpdateVersions.h"

#include <QList>

#include <limits>

std::optional<qint32> VersionNumber(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    int start = 0;
    // One leading sign is allowed; a sign alone leaves no digits and is refused by the next check.
    if (text.at(0) == u'-' || text.at(0) == u'+')
        start = 1;
    if (start == text.size())
        return std::nullopt;
    // Only ASCII digits pass, so a blank, a decimal point or another script's digits refuse the
    // text before toLongLong would see it.
    for (int i = start; i < text.size(); ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // "2147483648" reads as a long long but lies above qint32 and gives no value; a text too long
    // even for long long fails through ok.
    if (!ok || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

qint32 VersionOrZero(const QString& text)
{
    return VersionNumber(text).value_or(0);
}

bool VersionLess(const QString& a, const QString& b)
{
    const auto x = VersionNumber(a);
    const auto y = VersionNumber(b);
    // When either side is no number the result is false both ways, so such a pair never orders as
    // less.
    return x && y && *x < *y;
}

QString VersionSign(const QString& installed, const QString& published)
{
    const qint32 a = VersionOrZero(installed);
    const qint32 b = VersionOrZero(published);
    // Installed "12" against published "x": 12 against 0 gives ">".
    return a < b ? QStringLiteral("<") : a == b ? QStringLiteral("=") : QStringLiteral(">");
}

std::optional<TPublishedVersions> ParseVersionFile(const QByteArray& bytes)
{
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // Any line break a text reader splits on: CR LF, LF or a lone CR.
    text.replace("\r\n", "\n");
    // Runs after the CR LF step, which is why CR LF becomes one break and not two with an empty
    // line between.
    text.replace('\r', '\n');
    const QList<QByteArray> lines = text.split('\n');
    // "1\n2\n3\n4" without a final break still splits into four lines and is accepted.
    if (lines.size() < 4)
        return std::nullopt;
    QString values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = QString::fromLatin1(lines.at(i).trimmed());
        if (!VersionNumber(values[i]))
            return std::nullopt;
    }
    return TPublishedVersions{values[0], values[1], values[2], values[3]};
}

QString LocalNameOf(const QString& remoteName)
{
    if (remoteName == RemoteProgramName || remoteName == RemotePreviousProgramName)
        return LocalProgramName;
    if (remoteName == RemoteUpdaterName)
        return LocalUpdaterName;
    return remoteName;
}
