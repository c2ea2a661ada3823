#include "features/NewsArticleBuilder.h"

#include "core/Windows1252.h"

#include <QLocale>
#include <QStringList>

QString InternetDate(const QDateTime& local)
{
    const QLocale c = QLocale::c();
    const QDate d = local.date();
    const int offset = local.offsetFromUtc() / 60;
    const int a = offset < 0 ? -offset : offset;
    return QStringLiteral("%1, %2 %3 %4 %5 %6%7%8")
        .arg(c.dayName(d.dayOfWeek(), QLocale::ShortFormat))
        .arg(d.day())
        .arg(c.monthName(d.month(), QLocale::ShortFormat))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(local.time().toString(QStringLiteral("HH:mm:ss")))
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(a / 60, 2, 10, QLatin1Char('0'))
        .arg(a % 60, 2, 10, QLatin1Char('0'));
}

QString GenerateMessageId(const QDateTime& local, const QString& host, std::mt19937& random)
{
    std::uniform_int_distribution<int> draw(0, 9998);
    QString id = QStringLiteral("<");
    for (int i = 0; i < 3; ++i)
        id += QStringLiteral("%1$").arg(draw(random), 4, 10, QLatin1Char('0'));
    id += local.toString(QStringLiteral("yyyyMMddHHmmss"));
    id += QLatin1Char('@') + host + QLatin1Char('>');
    return id;
}

namespace {

bool SingleLine(const QString& value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    }
    return true;
}

} // namespace

bool HeaderValuesAreSingleLines(const TNewsArticle& a)
{
    for (const QString* v : {&a.PostName, &a.Email, &a.Group, &a.Subject, &a.MessageId})
        if (!SingleLine(*v))
            return false;
    return !a.Reply || SingleLine(a.References);
}

QString ArticleText(const TNewsArticle& a)
{
    QString out;
    auto line = [&out](const QString& text) { out += text + QStringLiteral("\r\n"); };
    line(QStringLiteral("From: ") + a.PostName + QStringLiteral(" <") + a.Email + QLatin1Char('>'));
    line(QStringLiteral("Path: Morvantigrade"));
    line(QStringLiteral("Newsgroups: ") + a.Group);
    line(QStringLiteral("Subject: ") + a.Subject);
    line(QStringLiteral("Message-ID: ") + a.MessageId);
    line(QStringLiteral("Date: ") + InternetDate(a.Date));
    if (a.Reply)
        line(QStringLiteral("References: ") + a.References);
    line(QStringLiteral("X-Newsreader:  Morvantigrade"));
    if (!a.Reply)
        line(QStringLiteral("X-NoArchive: yes"));
    line(QStringLiteral("Organization: Kilwo Ltd."));
    line(QString());
    QString text = a.Text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.startsWith(QLatin1Char('.')))
            l.prepend(QLatin1Char('.'));
    }
    line(lines.join(QStringLiteral("\r\n")));
    line(QString());
    return out;
}

QByteArray BuildArticle(const TNewsArticle& article)
{
    const QString text = ArticleText(article);
    for (const QChar c : text) {
        if (Windows1252Byte(c) < 0)
            return text.toUtf8();
    }
    return ToWindows1252(text);
}
