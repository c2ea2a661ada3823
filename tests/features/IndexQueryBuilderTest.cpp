/*
 * Checks the SQL text and parameter list that the index query builders make from the page's search
 * inputs. Each table case feeds TIndexSearchInputs to BuildWordSearchQuery or BuildNewsgroupQuery.
 * It expects the fixed select list and join, then the case's conditions, then the ordering.
 * Parameters are compared as value bytes plus type code through TParamText. The default locale is
 * switched to German for the size texts and restored at the end. A second test covers the
 * per-group post table query, which is built only from a plain decimal id, and the fixed newsgroup
 * list query.
 */
#include "features/IndexQueryBuilder.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Value and type code of one parameter, comparable with == and printed readably by gtest when a
// case fails.
struct TParamText {
    QByteArray Value;
    unsigned Oid;
    bool operator==(const TParamText&) const = default;
    friend void PrintTo(const TParamText& p, std::ostream* os)
    {
        *os << "{" << p.Value.toStdString() << ", " << p.Oid << "}";
    }
};

// Strips each TPgParam down to its value and type code, so a whole parameter list compares against
// the expected vector in one EXPECT_EQ.
std::vector<TParamText> ParamsOf(const TPgQuery& q)
{
    std::vector<TParamText> out;
    for (const TPgParam& p : q.Params)
        out.push_back({p.Value, p.Oid});
    return out;
}

// Select list and join shared by both builders; every case's expected text is Head, then the
// case's conditions, then Tail.
const QByteArray Head = "SELECT i.cid, groupid, n.name AS groupname, poster, startdate, subject, "
                        "size, parts, totalparts, data FROM newsgroups n, posts_index i WHERE "
                        "i.groupid = n.id";
const QByteArray Tail = " ORDER BY startdate DESC";

} // namespace

// Every input reaches the server as a parameter; the text holds only placeholders, whatever the
// words, names or sizes contain.
TEST(IndexQueryBuilder, TurnsThePageInputsIntoTextAndParameters)
{
    // A default-constructed QLocale holds the default in force now, so the last line can put it
    // back after the German one used for sizes like "1,5 MB".
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDate today(2026, 12, 15);
    // Midnight of the 1st, fourteen days before the fixed today of the 15th, as days since
    // 1970-01-01 times 86400; this is the startdate lower bound expected for "14 Tage".
    const QByteArray age14 = QByteArray::number(
        qint64(QDate(2026, 12, 1).toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400);
    // Name labels failures; Newsgroup picks BuildNewsgroupQuery instead of the word search
    // builder.
    struct TCase {
        const char* Name;
        TIndexSearchInputs In;
        bool Newsgroup;
        QByteArray Conditions;
        std::vector<TParamText> Params;
    };
    // Latin-1 literals: the values must arrive as the same Windows-1252 bytes.
    auto in = [&](const char* text, TIndexScope scope, QStringList entries = {},
                  const char* group = "") {
        TIndexSearchInputs i;
        i.SearchText = QString::fromLatin1(text);
        i.Scope = scope;
        i.NewsgroupEntries = entries;
        i.NewsgroupText = QString::fromLatin1(group);
        i.Today = today;
        return i;
    };
    std::vector<TCase> cases;
    cases.push_back({"two words",
                     in("foo bar", TIndexScope::AllNewsgroups),
                     false,
                     " and subject ~* $1 and subject ~* $2",
                     {{"foo", 25}, {"bar", 25}}});
    // Words are split at each single blank, so two blanks give an empty middle word, which is
    // still sent as its own parameter.
    cases.push_back({"doubled blank gives an empty word",
                     in("a  b", TIndexScope::AllNewsgroups),
                     false,
                     " and subject ~* $1 and subject ~* $2 and subject ~* $3",
                     {{"a", 25}, {"", 25}, {"b", 25}}});
    cases.push_back({"hostile word stays a value",
                     in("'; DROP TABLE newsgroups; --", TIndexScope::AllNewsgroups),
                     false,
                     " and subject ~* $1 and subject ~* $2 and subject ~* $3 and subject ~* $4",
                     {{"';", 25}, {"DROP", 25}, {"TABLE", 25}, {"newsgroups;", 25}}});
    // The five-word hostile text needs a fifth condition and value; they are appended here to the
    // case just pushed.
    cases.back().Conditions += " and subject ~* $5";
    cases.back().Params.push_back({"--", 25});
    cases.push_back({"one favourite of the box",
                     in("x", TIndexScope::AllFavorites, {"a.b"}),
                     false,
                     " and n.name = $1 and subject ~* $2",
                     {{"a.b", 25}, {"x", 25}}});
    cases.push_back({"all favourites",
                     in("x", TIndexScope::AllFavorites, {"a", "b", "c"}),
                     false,
                     " and (n.name = $1 or n.name = $2 or n.name = $3) and subject ~* $4",
                     {{"a", 25}, {"b", 25}, {"c", 25}, {"x", 25}}});
    // An empty favourites list adds no name condition at all, so the search covers every group
    // instead of none.
    cases.push_back({"no favourites searches everything",
                     in("x", TIndexScope::AllFavorites),
                     false,
                     " and subject ~* $1",
                     {{"x", 25}}});
    cases.push_back({"one favourite, no words",
                     in("", TIndexScope::OneFavorite, {}, "alt.bin\xe9"),
                     false,
                     " and n.name = $1",
                     {{"alt.bin\xe9", 25}}});
    // Worked sizes: 500 MB is 500 × 1048576 = 524288000 and 900 MB is 943718400. The file-groups
    // flag puts the data IS NOT NULL test before the words.
    TCase sizes{"sizes and age, file groups",
                in("w\xe4rd", TIndexScope::AllNewsgroups),
                false,
                " and data IS NOT NULL and subject ~* $1 and i.size >= $2 and i.size <= $3 and "
                "i.startdate >= $4",
                {{"w\xe4rd", 25}, {"524288000", 701}, {"943718400", 701}, {age14, 20}}};
    sizes.In.FileGroupsOnly = true;
    sizes.In.SizeFrom = "500 MB";
    sizes.In.SizeTo = "900 MB";
    sizes.In.AgeText = "14 Tage";
    cases.push_back(sizes);
    // Only one of the two size fields is filled, so neither size bound is added.
    TCase oneSize{"one size field leaves the bound out",
                  in("w", TIndexScope::AllNewsgroups),
                  false,
                  " and subject ~* $1",
                  {{"w", 25}}};
    oneSize.In.SizeFrom = "500 MB";
    cases.push_back(oneSize);
    // Under the German locale "1,5 MB" gives 1.5 × 1048576 = 1572864, while the plain "1500" gives
    // 1048576.
    TCase odd{"1500 reads as 1 MB, 1,5 MB in German",
              in("w", TIndexScope::AllNewsgroups),
              false,
              " and subject ~* $1 and i.size >= $2 and i.size <= $3",
              {{"w", 25}, {"1048576", 701}, {"1572864", 701}}};
    odd.In.SizeFrom = "1500";
    odd.In.SizeTo = "1,5 MB";
    cases.push_back(odd);
    // One unreadable size drops both bounds, even though "9 MB" alone would parse.
    TCase bad{"a size that is no number",
              in("w", TIndexScope::AllNewsgroups),
              false,
              " and subject ~* $1",
              {{"w", 25}}};
    bad.In.SizeFrom = "abc MB";
    bad.In.SizeTo = "9 MB";
    cases.push_back(bad);
    // The newsgroup query uses only the group text and the filters; the AllFavorites scope, the
    // entry "z" and the word play no part. "1 Tag" gives the 14th, one day before today.
    TCase group{
        "one newsgroup ignores scope and words",
        in("ignored", TIndexScope::AllFavorites, {"z"}, "a.b.c"),
        true,
        " and n.name = $1 and data IS NOT NULL and i.startdate >= $2",
        {{"a.b.c", 25},
         {QByteArray::number(
              qint64(QDate(2026, 12, 14).toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400),
          20}}};
    group.In.FileGroupsOnly = true;
    group.In.AgeText = "1 Tag";
    cases.push_back(group);

    for (const TCase& c : cases) {
        const TPgQuery q = c.Newsgroup ? BuildNewsgroupQuery(c.In) : BuildWordSearchQuery(c.In);
        EXPECT_EQ(q.Text, Head + c.Conditions + Tail) << c.Name;
        EXPECT_EQ(ParamsOf(q), c.Params) << c.Name;
    }
    QLocale::setDefault(previous);
}

TEST(IndexQueryBuilder, PostTableNameOnlyFromADecimalGroupId)
{
    // The group id becomes part of the table name p17. The cid, quote included, travels only as
    // parameter $1 with type code 0.
    const auto ok = BuildPostTableQuery("17", "abc'1");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->Text, "SELECT postdate, subject, msgids FROM p17 WHERE cid = $1");
    ASSERT_EQ(ok->Params.size(), 1u);
    EXPECT_EQ(ok->Params[0].Value, "abc'1");
    EXPECT_EQ(ok->Params[0].Oid, 0u);
    // Refused ids: empty, with a separator, signed, with a trailing blank, with letters, bytes
    // other than plain digits, and a 19-digit string; each one gives no query.
    for (const char* id : {"", "1;x", "-1", "1 ", "12a", "\xd9\xa3", "1234567890123456789"})
        EXPECT_FALSE(BuildPostTableQuery(QString::fromUtf8(id), "1")) << id;
    EXPECT_EQ(NewsgroupListQuery().Text, "SELECT name FROM newsgroups order by Name");
}
