// Header text on the wire and back: encoded-words, folded lines, trimmed References.
#include "features/NewsHeaderText.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

QByteArray Unfold(QByteArray folded)
{
    return folded.replace("\r\n", "");
}

// The value of "Subject: ..." as a reader gets it back from the folded line.
QString ReadBack(const QByteArray& folded)
{
    return DecodeHeaderText(ServerFieldText(QString::fromLatin1(Unfold(folded).mid(9))));
}

} // namespace

TEST(NewsHeaderText, OnlyTheWordsThatAreNotAsciiBecomeEncodedWords)
{
    struct TCase {
        QString Text;
        QByteArray Wire;
    };
    const std::vector<TCase> cases = {
        {"Hallo Welt", "Hallo Welt"},
        {"Grüße", "=?UTF-8?Q?Gr=C3=BC=C3=9Fe?="},
        {"Re: Grüße", "Re: =?UTF-8?Q?Gr=C3=BC=C3=9Fe?="},
        {"Jürgen Müller", "=?UTF-8?Q?J=C3=BCrgen_M=C3=BCller?="},
        {"Maß € x, y", "=?UTF-8?Q?Ma=C3=9F_=E2=82=AC?= x, y"},
        // Text that a reader would take for an encoded-word is encoded itself.
        {"a =?x?Q?y?= b", "a =?UTF-8?Q?=3D=3Fx=3FQ=3Fy=3F=3D?= b"},
        {"", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(EncodeHeaderText(c.Text), c.Wire);
    }
}

TEST(NewsHeaderText, EncodedLinesAreAsciiShortAndReadBackExactly)
{
    const QString german = QStringLiteral("Größenänderung übermäßig häufiger Überträge "
                                          "(€ 1.000) für Äpfel, Öl und Straßenbäume");
    const std::vector<QString> texts = {
        german + QLatin1Char(' ') + german + QLatin1Char(' ') + german,
        QStringLiteral("Emoji 😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀 Ende"),
        QStringLiteral("zwei  Blanks\tund ein Tab vor Ä"),
        QString(1200, QLatin1Char('x')), // one word no line could hold
        QStringLiteral("ü") + QString(80, QLatin1Char('-')) + QStringLiteral("ö"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        const QByteArray folded = FoldHeaderLine("Subject: " + EncodeHeaderText(text, 9));
        EXPECT_EQ(ReadBack(folded), text);
        for (const QByteArray& line : folded.split('\n')) {
            EXPECT_LE(line.size(), 77) << line.toStdString(); // 76 and the CR
            for (const char c : line)
                EXPECT_TRUE(c > 0 && static_cast<unsigned char>(c) < 0x80);
        }
        for (const QByteArray& word : Unfold(folded).split(' ')) {
            if (word.startsWith("=?")) {
                EXPECT_LE(word.size(), 75) << word.toStdString();
            }
        }
    }
}

TEST(NewsHeaderText, EncodedWordsAreDecodedForTheReader)
{
    struct TCase {
        QString Wire;
        QString Text;
    };
    const std::vector<TCase> cases = {
        {"=?UTF-8?B?R3LDvMOfZQ==?=", "Grüße"},
        {"Re: =?utf-8?q?Gr=C3=BC=C3=9Fe?= und mehr", "Re: Grüße und mehr"},
        {"=?ISO-8859-1?Q?J=FCrgen?= <j@example.invalid>", "Jürgen <j@example.invalid>"},
        {"=?iso-8859-15?B?pA==?=", "€"},
        {"=?UTF-8*de?Q?Ma=C3=9F?=", "Maß"},
        // Blanks between two encoded-words are no text; between a word and text they are.
        {"=?UTF-8?Q?a?= \t =?UTF-8?Q?b?= c =?UTF-8?Q?d?=", "ab c d"},
        {"=?UTF-8?Q?a?=\r\n =?UTF-8?Q?b?=", "ab"},
        // Unknown charsets and broken encodings stay as they are.
        {"=?x-unknown?Q?abc?= ok", "=?x-unknown?Q?abc?= ok"},
        {"=?UTF-8?B?###?=", "=?UTF-8?B?###?="},
        {"=?UTF-8?Q?=ZZ?=", "=?UTF-8?Q?=ZZ?="},
        {"=?UTF-8?X?abc?=", "=?UTF-8?X?abc?="},
        {"=? nothing ?=", "=? nothing ?="},
        {"1 =?UTF-8?Q?", "1 =?UTF-8?Q?"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Wire.toStdString());
        EXPECT_EQ(DecodeHeaderText(c.Wire), c.Text);
    }
}

TEST(NewsHeaderText, ServerFieldsReadAsUtf8ElseWindows1252AndGoBackAsTheirBytes)
{
    struct TCase {
        QByteArray Bytes;
        QString Text;
    };
    const std::vector<TCase> cases = {
        {"de.t\xc3\xbcr", "de.tür"},
        {"de.gr\xfc\xdf"
         "e",
         "de.grüße"},
        {"de.\x80", "de.€"},
        {"de.gr\xfc", "de.grü"}, // ends like the start of a UTF-8 sequence
        {"alt.test", "alt.test"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bytes.toStdString());
        const QString field = QString::fromLatin1(c.Bytes);
        EXPECT_EQ(ServerFieldText(field), c.Text);
        EXPECT_EQ(ServerBytes(field), c.Bytes);
    }
}

TEST(NewsHeaderText, LongPlainLinesAreFoldedAtBlanksOnly)
{
    QByteArray words;
    for (int i = 0; i < 300; ++i)
        words += "Wort" + QByteArray::number(i) + ' ';
    words += "Ende";
    const QByteArray plainLong = "X-Test: " + words;
    const QByteArray fitting = "X-Test: " + QByteArray(988, 'a') + " b"; // 998 octets
    const QByteArray over = fitting + 'c';
    const QByteArray noBlank = "X-Test: " + QByteArray(1200, 'a');
    ASSERT_GT(plainLong.size(), 998);
    const QByteArray folded = FoldHeaderLine(plainLong);
    EXPECT_EQ(Unfold(folded), plainLong);
    for (const QByteArray& line : folded.split('\n'))
        EXPECT_LE(line.size(), 77);
    EXPECT_EQ(FoldHeaderLine(fitting), fitting);
    EXPECT_NE(FoldHeaderLine(over), over);
    EXPECT_EQ(Unfold(FoldHeaderLine(over)), over);
    EXPECT_EQ(FoldHeaderLine(noBlank), noBlank);
    // Blanks that only end the line give no continuation line of blanks.
    const QByteArray trailing = plainLong + "     ";
    for (const QByteArray& line : FoldHeaderLine(trailing).split('\n'))
        EXPECT_FALSE(line.trimmed().isEmpty());
}

TEST(NewsHeaderText, RunsOfBlanksFoldIntoLinesThatEachHoldText)
{
    const QString blanks300(300, QLatin1Char(' '));
    const std::vector<QString> texts = {
        QStringLiteral("Grüße") + blanks300 + QStringLiteral("Ende"),
        blanks300 + QStringLiteral("Grüße €"),
        QStringLiteral("Re: ") + blanks300 + QStringLiteral("Übel"),
        QStringLiteral("Grüße") + blanks300,
        QStringLiteral("Grüße") + blanks300 + QStringLiteral("€"), // blanks inside encoded text
        QStringLiteral("Maß ") + QString(2000, QLatin1Char(' ')) + QStringLiteral("x"),
        QString(5000, QLatin1Char(' ')) + QStringLiteral("ä"),
        QStringLiteral("a") + QString(2000, QLatin1Char(' ')) + QStringLiteral("b"),
        QStringLiteral("ö \t") + QString(1500, QLatin1Char('\t')),
        // Plain words with blanks before and after: the blanks that end the text cannot be
        // folded away from the last word.
        QString(500, QLatin1Char(' ')) + QStringLiteral("Wort") + QString(600, QLatin1Char(' ')),
        QStringLiteral("Wort") + QString(950, QLatin1Char(' ')),
        QStringLiteral("a") + QString(450, QLatin1Char(' ')) + QStringLiteral("b") +
            QString(460, QLatin1Char(' ')),
        QStringLiteral("a ") + QString(890, QLatin1Char('b')) + QString(20, QLatin1Char('\t')),
    };
    auto checkLines = [](const QByteArray& folded) {
        for (const QByteArray& line : folded.split('\n')) {
            EXPECT_LT(line.size(), 998 + 1) << line.size(); // with its CR
            EXPECT_FALSE(line.trimmed().isEmpty()) << "a line of blanks only";
        }
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.trimmed().left(20).toStdString() + " / " + std::to_string(text.size()));
        const QByteArray folded = FoldHeaderLine("Subject: " + EncodeHeaderText(text, 9));
        EXPECT_EQ(ReadBack(folded), text);
        checkLines(folded);
    }
    // A plain line long enough to be folded, with a run of blanks.
    const QByteArray plain = "X-Test: " + QByteArray(600, 'a') + QByteArray(300, ' ') +
                             QByteArray(200, 'b') + ' ' + QByteArray(100, 'c');
    const QByteArray folded = FoldHeaderLine(plain);
    EXPECT_EQ(Unfold(folded), plain);
    EXPECT_GT(folded.count('\n'), 0);
    checkLines(folded);
}

TEST(NewsHeaderText, DisplayNamesWithSpecialsAreQuotedOrEncodedAndReadBack)
{
    struct TCase {
        QString Name;
        QByteArray Wire;
    };
    const std::vector<TCase> cases = {
        {"Hans Meier", "Hans Meier"},
        {"Meier, Hans", "\"Meier, Hans\""},
        {"Hans (Admin)", "\"Hans (Admin)\""},
        {"Dr. \"Hans\" a\\b", "\"Dr. \\\"Hans\\\" a\\\\b\""},
        {"a@b <c>; [d]:", "\"a@b <c>; [d]:\""},
        {"Leser Ä", "Leser =?UTF-8?Q?=C3=84?="},
        // Encoded-words may not stand inside quotes: such a name is encoded whole.
        {"Müller, Hans", "=?UTF-8?Q?M=C3=BCller=2C_Hans?="},
        {"Hans (Ä)", "=?UTF-8?Q?Hans_=28=C3=84=29?="},
        {"", ""},
    };
    const QString address = QStringLiteral(" <leser@example.invalid>");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        const QByteArray wire = EncodeDisplayName(c.Name, 6);
        EXPECT_EQ(wire, c.Wire);
        EXPECT_EQ(AddressText(QString::fromLatin1(wire) + address), c.Name + address);
    }
    // Names no line could hold as one quoted word: still under 998 octets and read back.
    const std::vector<QString> longNames = {
        QString(950, QLatin1Char('a')) + QStringLiteral(", b"),
        QStringLiteral("a,") + QString(990, QLatin1Char(' ')) + QStringLiteral("b"),
        QStringLiteral("\"").repeated(600),
    };
    for (const QString& name : longNames) {
        SCOPED_TRACE(name.size());
        const QByteArray folded =
            FoldHeaderLine("From: " + EncodeDisplayName(name, 6) + address.toLatin1());
        for (const QByteArray& line : folded.split('\n'))
            EXPECT_LE(line.size(), 998 + 1);
        EXPECT_EQ(AddressText(QString::fromLatin1(Unfold(folded).mid(6))), name + address);
    }
    // What other clients send: quoted names with escapes, encoded-words outside the quotes.
    EXPECT_EQ(AddressText(QStringLiteral("\"Meier, \\\"H\\\"\" =?UTF-8?Q?J=C3=BCrgen?= <m@x>")),
              QStringLiteral("Meier, \"H\" Jürgen <m@x>"));
    EXPECT_EQ(AddressText(QStringLiteral("\"offen <m@x>")), QStringLiteral("\"offen <m@x>"));
}

TEST(NewsHeaderText, LongReferencesKeepTheFirstAndTheLastTwoIds)
{
    // Ids of the program's own length (50 bytes).
    QList<QByteArray> ids;
    for (int i = 0; i < 30; ++i)
        ids.append("<" + QByteArray::number(1000 + i) +
                   "$0002$0003$20261215090307@news.example.local>");
    ASSERT_EQ(ids.first().size(), 50);
    struct TCase {
        int Count;
        bool Trimmed;
    };
    for (const TCase c : {TCase{19, false}, TCase{20, true}, TCase{30, true}}) {
        SCOPED_TRACE(c.Count);
        const QByteArray references = ids.mid(0, c.Count).join(' ');
        const QByteArray trimmed = TrimReferences(references);
        EXPECT_LE(trimmed.size() + 12, 998);
        EXPECT_EQ(trimmed != references, c.Trimmed);
        const QList<QByteArray> kept = trimmed.split(' ');
        EXPECT_EQ(kept.first(), ids.first());
        EXPECT_EQ(kept.mid(kept.size() - 2), ids.mid(c.Count - 2, 2));
        // The middle keeps the newest ids in their order.
        EXPECT_EQ(kept.mid(1), ids.mid(c.Count - (kept.size() - 1), kept.size() - 1));
    }
    // A value that fits goes out byte for byte, blanks and all.
    EXPECT_EQ(TrimReferences("<a@t>\t<b@t>  <c@t>"), "<a@t>\t<b@t>  <c@t>");
}
