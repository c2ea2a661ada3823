/*
 * Builds the parameterized PostgreSQL queries of the index search. TBuilder appends each condition
 * with " and " to a fixed head and numbers a placeholder for every value it collects, so
 * placeholder order and parameter order agree. The word and newsgroup searches share the head, the
 * size and age bounds and the newest-first order.
 */
#include "features/IndexQueryBuilder.h"

#include "core/Helpers.h"
#include "core/Windows1252.h"

#include <QLocale>

#include <cmath>

namespace {

class TBuilder
{
public:
    explicit TBuilder(const char* head) : Text(head) {}

    // "$n" of a new parameter.
    QByteArray Add(TPgParam param)
    {
        Query.Params.push_back(std::move(param));
        // The placeholder is numbered after the push, so the first parameter is "$1".
        return "$" + QByteArray::number(qsizetype(Query.Params.size()));
    }
    QByteArray AddText(const QString& text) { return Add({ToWindows1252(text), PgOidText}); }
    void Condition(const QByteArray& condition) { Text += " and " + condition; }

    TPgQuery Finish(const char* tail)
    {
        Query.Text = Text + tail;
        // Query is moved out, so each builder yields one query.
        return std::move(Query);
    }

private:
    QByteArray Text;
    TPgQuery Query;
};

const char* const SelectHits =
    "SELECT i.cid, groupid, n.name AS groupname, poster, startdate, subject, size, parts, "
    "totalparts, data FROM newsgroups n, posts_index i WHERE i.groupid = n.id";
const char* const OrderHits = " ORDER BY startdate DESC";

void AddSizeAndAge(TBuilder& b, const TIndexSearchInputs& in)
{
    if (!in.SizeFrom.isEmpty() || !in.SizeTo.isEmpty()) {
        const auto from = SizeFieldBytes(in.SizeFrom);
        const auto to = SizeFieldBytes(in.SizeTo);
        // Both fields must parse or neither bound applies. An empty field fails SizeFieldBytes, so
        // a lone "from" value adds nothing.
        if (from && to) {
            // Precision 17 carries the double through its text form unchanged.
            b.Condition("i.size >= " + b.Add({QByteArray::number(*from, 'g', 17), PgOidFloat8}));
            b.Condition("i.size <= " + b.Add({QByteArray::number(*to, 'g', 17), PgOidFloat8}));
        }
    }
    if (!in.AgeText.isEmpty()) {
        if (const auto bound = AgeBoundSeconds(in.Today, DaysFromSelection(in.AgeText)))
            b.Condition("i.startdate >= " + b.Add({QByteArray::number(*bound), PgOidInt8}));
    }
}

} // namespace

std::optional<qint64> AgeBoundSeconds(const QDate& today, int days)
{
    if (!today.isValid())
        return std::nullopt;
    const QDate day = today.addDays(-days);
    if (!day.isValid())
        return std::nullopt;
    // The result is whole days between Julian days times 86400: today 1970-01-11 with 10 days
    // gives 1970-01-01 and so 0.
    return day.toJulianDay() * 86400 - QDate(1970, 1, 1).toJulianDay() * 86400;
}

std::optional<double> SizeFieldBytes(const QString& text)
{
    // Three characters or fewer leave no number once the unit is dropped.
    if (text.size() <= 3)
        return std::nullopt;
    bool ok = false;
    const double mb = QLocale().toDouble(text.left(text.size() - 3).trimmed(), &ok);
    if (!ok || !std::isfinite(mb))
        return std::nullopt;
    // "700 MB" gives 700 × 1048576 = 734003200 bytes.
    return mb * 1024.0 * 1024.0;
}

TPgQuery BuildWordSearchQuery(const TIndexSearchInputs& in)
{
    TBuilder b(SelectHits);
    if (in.FileGroupsOnly)
        b.Condition("data IS NOT NULL");
    switch (in.Scope) {
    case TIndexScope::AllNewsgroups:
        break;
    case TIndexScope::AllFavorites:
        // No entries add no condition. Several entries are joined with "or" inside parentheses so
        // the chain binds within the surrounding "and".
        if (in.NewsgroupEntries.size() == 1) {
            b.Condition("n.name = " + b.AddText(in.NewsgroupEntries.first()));
        } else if (in.NewsgroupEntries.size() > 1) {
            QByteArray any = "(";
            for (int k = 0; k < in.NewsgroupEntries.size(); ++k)
                any += (k == 0 ? "n.name = " : " or n.name = ") + b.AddText(in.NewsgroupEntries[k]);
            b.Condition(any + ")");
        }
        break;
    case TIndexScope::OneFavorite:
        b.Condition("n.name = " + b.AddText(in.NewsgroupText));
        break;
    }
    QStringList words;
    SplitBySeparator(in.SearchText, QStringLiteral(" "), words);
    for (const QString& word : words)
        b.Condition("subject ~* " + b.AddText(word));
    AddSizeAndAge(b, in);
    return b.Finish(OrderHits);
}

TPgQuery BuildNewsgroupQuery(const TIndexSearchInputs& in)
{
    TBuilder b(SelectHits);
    b.Condition("n.name = " + b.AddText(in.NewsgroupText));
    if (in.FileGroupsOnly)
        b.Condition("data IS NOT NULL");
    AddSizeAndAge(b, in);
    return b.Finish(OrderHits);
}

TPgQuery NewsgroupListQuery()
{
    return {"SELECT name FROM newsgroups order by Name", {}};
}

std::optional<TPgQuery> BuildPostTableQuery(const QString& groupId, const QString& cid)
{
    // The id goes into the table name as text, so only 1 to 18 decimal digits pass.
    if (groupId.isEmpty() || groupId.size() > 18)
        return std::nullopt;
    for (QChar c : groupId)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    TPgQuery query;
    query.Text = "SELECT postdate, subject, msgids FROM p" + groupId.toLatin1() + " WHERE cid = $1";
    // Type OID 0 leaves the parameter's type to the server.
    query.Params.push_back({ToWindows1252(cid), 0});
    return query;
}
