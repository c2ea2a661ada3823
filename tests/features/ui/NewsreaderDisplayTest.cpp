// Showing an article: plain text, and yEnc, UU and Base64 bodies decoded into a private folder
// of the display, pictures shown (PNG, JPEG, BMP through Qt, PCX through our reader), anything
// else a text; the folder is gone afterwards and the download cache is never touched.
#include "NewsreaderTestFixture.h"

#include "codecs/TUUConverter.h"
#include "core/Settings.h"
#include "features/ui/TPcxReader.h"
#include "tests/support/YEncTestEncoder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>

namespace {

// Encodes a 24x16 single-colour image with Qt's writer for the given format. If Qt cannot write
// that format, the bytes stay empty.
QByteArray PictureBytes(const char* format)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PCX picture; pixel(x, y, plane) gives the byte or bit of that plane.
QByteArray Pcx(int width, int height, int bits, int planes,
               const std::function<int(int, int, int)>& pixel, bool withPalette)
{
    // The file starts with a 128-byte header. Bytes per line are the bits per row rounded up to
    // whole bytes and then to an even count. For example, width 5 at 8 bits gives (40 + 7) / 8 = 5
    // and then 6. Width 10 at 1 bit gives 2.
    QByteArray out(128, '\0');
    const int bytesPerLine = ((width * bits + 7) / 8 + 1) / 2 * 2;
    // These set the PCX magic byte, the version and the run-length encoding flag, followed by the
    // bits per pixel of each plane.
    out[0] = 0x0A;
    out[1] = 5;
    out[2] = 1;
    out[3] = static_cast<char>(bits);
    // Writes a 16-bit value in little-endian order.
    auto word = [&out](int at, int v) {
        out[at] = static_cast<char>(v & 0xFF);
        out[at + 1] = static_cast<char>(v >> 8);
    };
    // The header stores the last x and y rather than the size, hence width - 1 and height - 1.
    word(8, width - 1);
    word(10, height - 1);
    for (int i = 0; i < 16; ++i) { // header palette: i*16 grey
        out[16 + i * 3] = out[17 + i * 3] = out[18 + i * 3] = static_cast<char>(i * 16);
    }
    out[65] = static_cast<char>(planes);
    word(66, bytesPerLine);
    // A byte with both top bits set would be read as a run count. Such a byte is written as a run
    // of one (0xC1) followed by the byte, so 200 (0xC8) becomes C1 C8. Any other byte is written
    // as it is.
    auto put = [&out](int b) {
        if ((b & 0xC0) == 0xC0)
            out.append(static_cast<char>(0xC1));
        out.append(static_cast<char>(b));
    };
    // Each scan line holds one line per plane in plane order. At 8 bits every pixel takes a byte,
    // and at 1 bit pixels are packed with the highest bit first.
    for (int y = 0; y < height; ++y) {
        for (int p = 0; p < planes; ++p) {
            std::vector<int> line(static_cast<size_t>(bytesPerLine), 0);
            for (int x = 0; x < width; ++x) {
                if (bits == 8)
                    line[static_cast<size_t>(x)] = pixel(x, y, p);
                else if (pixel(x, y, p))
                    line[static_cast<size_t>(x / 8)] |= 0x80 >> (x % 8);
            }
            for (int b : line)
                put(b);
        }
    }
    // The trailing 256-colour palette follows the 0x0C marker, and entry i is (i, 255 - i, 0).
    if (withPalette) {
        out.append('\x0C');
        for (int i = 0; i < 256; ++i) {
            out.append(static_cast<char>(i));
            out.append(static_cast<char>(255 - i));
            out.append('\0');
        }
    }
    return out;
}

QByteArray Pcx8()
{
    // 5x3 pixels, 8 bits, one plane, with index x * 40 + y and the trailing palette. Pixel (2, 1)
    // is index 81, which gives (81, 174, 0).
    return Pcx(
        5, 3, 8, 1, [](int x, int y, int) { return x * 40 + y; }, true);
}
QByteArray Pcx24()
{
    // 4x2 pixels with three 8-bit planes holding red x * 60, green y * 100 and blue 7. Pixel (3,
    // 1) gives (180, 100, 7).
    return Pcx(
        4, 2, 8, 3, [](int x, int y, int p) { return p == 0   ? x * 60
                                                     : p == 1 ? y * 100
                                                              : 7; },
        false);
}

QByteArray YEncBody(const std::string& name, const QByteArray& data)
{
    // The part size is one larger than the data, so the whole file fits in the single part that is
    // returned.
    const auto parts =
        YEncEncodeParts(name, data.toStdString(), static_cast<size_t>(data.size()) + 1);
    return QByteArray::fromStdString(parts.at(0).Body);
}

QByteArray UUBody(const std::string& name, const QByteArray& data, bool base64)
{
    TUUConverter c;
    c.Algorithm = base64 ? TAlgorithm::base64encode : TAlgorithm::uuencode;
    c.FileMode = 644;
    // The encoder writes the mode with a leading zero, and the replacements change it to the
    // three-digit form.
    QByteArray text = QByteArray::fromStdString(c.Encode(data.toStdString(), name));
    // The mode as posters write it ("begin 644 name").
    text.replace("begin 0644 ", "begin 644 ");
    text.replace("begin-base64 0644 ", "begin-base64 644 ");
    // A text line comes before the begin line, so the decoder has to find the start of the
    // encoding inside ordinary text.
    return "Hier ist das Bild:\r\n" + text;
}

} // namespace

// The supported kinds are 8-bit with the trailing palette, 24-bit in three planes, 1-bit mono and
// four 1-bit planes. The last two use the grey header palette. For example, planar pixel 5 has
// plane bits that form index 5, which gives 80 grey.
TEST(PcxReader, ReadsTheFourKindsAndRefusesWhatDoesNotFit)
{
    const QImage i8 = ReadPcx(Pcx8());
    ASSERT_FALSE(i8.isNull());
    EXPECT_EQ(i8.size(), QSize(5, 3));
    EXPECT_EQ(i8.pixel(2, 1), qRgb(81, 255 - 81, 0));
    const QImage i24 = ReadPcx(Pcx24());
    ASSERT_FALSE(i24.isNull());
    EXPECT_EQ(i24.pixel(3, 1), qRgb(180, 100, 7));
    const QImage mono = ReadPcx(Pcx(
        10, 2, 1, 1, [](int x, int, int) { return x % 2; }, false));
    ASSERT_FALSE(mono.isNull());
    EXPECT_EQ(mono.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(mono.pixel(9, 1), qRgb(16, 16, 16)); // header palette entry 1
    const QImage planar = ReadPcx(Pcx(
        9, 2, 1, 4, [](int x, int, int p) { return (x >> p) & 1; }, false));
    ASSERT_FALSE(planar.isNull());
    EXPECT_EQ(planar.pixel(5, 0), qRgb(80, 80, 80)); // index 5
    EXPECT_EQ(planar.pixel(8, 1), qRgb(128, 128, 128));

    // huge claims 65536 by 65536 pixels. cut loses 5 data bytes. narrow claims 1 byte per line for
    // a width of 4. fourBit combines 4 bits with 3 planes. Pcx8 is 128 + 3 * 6 + 1 + 768 = 915
    // bytes, so left(200) cuts the palette short.
    QByteArray huge = Pcx8();
    huge[8] = huge[9] = huge[10] = huge[11] = '\xff'; // 65536 x 65536 claimed
    QByteArray cut = Pcx24();
    cut.chop(5);
    QByteArray narrow = Pcx24();
    narrow[66] = 1; // fewer bytes per line than pixels
    narrow[67] = 0;
    QByteArray fourBit = Pcx24();
    fourBit[3] = 4;
    for (const QByteArray& bad :
         {huge, cut, narrow, fourBit, QByteArray("\x0a\x05\x01"), Pcx8().left(200)})
        EXPECT_TRUE(ReadPcx(bad).isNull());
}

struct TDisplayCase {
    const char* Name;
    QByteArray Body;
    bool Picture;
    QString Text;   // the view's text (pictures show none of the article's text)
    QString Status; // "" none
};

TEST_F(NewsreaderTest, DisplayArticleShowsTextOrDecodedPicturesAndLeavesNothingBehind)
{
    QTemporaryDir downloadCache;
    // The download cache is a fresh folder holding a file named BILD.JPG, the same name as the
    // yEnc case uses. Its content and its being the folder's only file prove that decoding never
    // writes there.
    Settings.Cache = downloadCache.path() + QLatin1Char('/');
    QFile same(downloadCache.path() + QStringLiteral("/BILD.JPG"));
    ASSERT_TRUE(same.open(QIODevice::WriteOnly));
    same.write("nicht anfassen");
    same.close();
    const std::vector<TDisplayCase> cases = {
        {"text", "Hallo Welt\r\nZweite Zeile\r\n", false, "Hallo Welt\nZweite Zeile\n", ""},
        {"windows-1252 text",
         "Gr\xfc\xdf"
         "e\r\n",
         false, "Grüße\n", ""},
        {"utf-8 text",
         "Gr\xc3\xbc\xc3\x9f"
         "e\r\n",
         false, "Grüße\n", ""},
        {"yEnc .JPG", YEncBody("BILD.JPG", PictureBytes("JPG")), true, "", ""},
        {"UU PNG", UUBody("bild.png", PictureBytes("PNG"), false), true, "", ""},
        {"Base64 BMP", UUBody("bild.bmp", PictureBytes("BMP"), true), true, "", ""},
        {"yEnc PCX 8-bit", YEncBody("bild.pcx", Pcx8()), true, "", ""},
        {"yEnc PCX 24-bit", YEncBody("Bild.PCX", Pcx24()), true, "", ""},
        {"yEnc .rar", YEncBody("teil.rar", QByteArray(300, 'r')), false, "",
         NewsreaderText::NotLoaded},
        {"blank body", " \t\r\n\r\n", false, "", ""},
        {"picture that is none", YEncBody("kaputt.png", "no picture at all"), false, "",
         NewsreaderText::NotLoaded},
    };
    for (const TDisplayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Status.StatusTexts.clear();
        // Every case starts with text already in the view, so a case that shows nothing must clear
        // it.
        ArticleText()->setPlainText(QStringLiteral("vorher"));
        Tab->Reader.NewsreaderMessage = std::make_unique<TNntpMessage>();
        Tab->Reader.NewsreaderMessage->Body = c.Body;
        Tab->Reader.DisplayArticle();
        const QString html = ArticleText()->document()->toHtml();
        // A picture appears as an <img> element in the view's HTML. For other articles the plain
        // text is compared.
        EXPECT_EQ(html.contains(QStringLiteral("<img")), c.Picture);
        if (!c.Picture) {
            EXPECT_EQ(ArticleText()->toPlainText(), c.Text);
        }
        // NotLoaded is reported for a binary that is not a picture and for a picture that cannot
        // be read.
        EXPECT_EQ(Status.StatusTexts, c.Status.isEmpty() ? QStringList() : QStringList{c.Status});
        // The folder that the decoding used is removed after every case.
        EXPECT_EQ(LeftoverFolders(), QStringList());
    }
    ASSERT_TRUE(same.open(QIODevice::ReadOnly));
    EXPECT_EQ(same.readAll(), QByteArray("nicht anfassen"));
    EXPECT_EQ(QDir(downloadCache.path()).entryList(QDir::Files), QStringList{"BILD.JPG"});
    EXPECT_TRUE(Exceptions.isEmpty());
}

// The file names try to leave the display folder through "../", "..", "/" and a path to a sibling
// folder. Two PCX pictures claim too much or are cut short. Nothing may be written outside the
// folder, and nothing may be reported.
TEST_F(NewsreaderTest, HostileNamesAndPicturesStayInsideTheDisplayFolder)
{
    const QString outside = Tmp.path() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/inner")));
    const std::string up = "../../outside/";
    QByteArray huge = Pcx8();
    huge[8] = huge[9] = huge[10] = huge[11] = '\xff';
    const std::vector<QByteArray> bodies = {
        YEncBody(up + "evil.jpg", PictureBytes("JPG")),
        YEncBody("..", PictureBytes("JPG")),
        UUBody(up + "evil.png", PictureBytes("PNG"), false),
        UUBody("..", PictureBytes("PNG"), false),
        UUBody("/", PictureBytes("PNG"), true),
        UUBody(up + "evil.bmp", PictureBytes("BMP"), true),
        YEncBody("riesig.pcx", huge),
        YEncBody("kurz.pcx", Pcx24().left(140)),
    };
    for (const QByteArray& body : bodies) {
        Tab->Reader.NewsreaderMessage = std::make_unique<TNntpMessage>();
        Tab->Reader.NewsreaderMessage->Body = body;
        Tab->Reader.DisplayArticle();
        EXPECT_EQ(LeftoverFolders(), QStringList());
    }
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(Tmp.path()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(Exceptions.isEmpty());
}

TEST_F(NewsreaderTest, ClickedYEncPictureArticleIsFetchedByNumberAndShown)
{
    const QByteArray body = YEncBody("FOTO.JPG", PictureBytes("JPG"));
    Server.AddGroup("alt.binaries.test", 1, 1, {Overview(1, "FOTO.JPG yEnc (1/1)", "<p@t>")});
    Server.AddArticle("<p@t>", body.toStdString(),
                      {"Subject: FOTO.JPG yEnc (1/1)", "Message-ID: <p@t>"});
    ChooseServer();
    OpenGroup(QStringLiteral("alt.binaries.test"));
    FocusArticle(QStringLiteral("<p@t>"));
    Tab->txtNewsPostClick();
    WaitForReader();
    EXPECT_TRUE(ArticleText()->document()->toHtml().contains(QStringLiteral("<img")));
    EXPECT_EQ(LeftoverFolders(), QStringList());
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(QLatin1Char('|')).toStdString();
    bool byNumber = false;
    for (const std::string& l : Server.CommandLines())
        byNumber = byNumber || l == "ARTICLE 1";
    // The article is fetched by its number in the group and not by its Message-ID.
    EXPECT_TRUE(byNumber);
    // The client stays for the next article.
    EXPECT_NE(Tab->Reader.NewsreaderClient, nullptr);
}

namespace {

// Looks at the decoded picture where the newsreader put it, before it is removed.
class TPeekingTab : public TNewsreaderTab
{
public:
    bool ShowArticlePicture(const QString& fileName) override
    {
        // The folder of the decoded file and that folder's permissions are recorded while the file
        // still exists, and then the normal display runs.
        const QFileInfo folder(QFileInfo(fileName).absolutePath());
        Folder = folder.absoluteFilePath();
        Permissions = folder.permissions();
        return TNewsreaderTab::ShowArticlePicture(fileName);
    }
    QString Folder;
    QFile::Permissions Permissions;
};

} // namespace

TEST_F(NewsreaderTest, DecodedPictureSitsInAPrivateFolderOfItsOwn)
{
    TPeekingTab tab;
    tab.Reader.NewsreaderMessage = std::make_unique<TNntpMessage>();
    tab.Reader.NewsreaderMessage->Body = YEncBody("BILD.JPG", PictureBytes("JPG"));
    tab.Reader.DisplayArticle();
    ASSERT_FALSE(tab.Folder.isEmpty());
    // The folder lies directly under the temporary path and begins with "GRK".
    EXPECT_TRUE(
        tab.Folder.startsWith(QFileInfo(Tmp.path()).absoluteFilePath() + QStringLiteral("/GRK")))
        << tab.Folder.toStdString();
    // No permission bit for group or others may be set on the folder.
    EXPECT_EQ(tab.Permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                 QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // The folder is gone once DisplayArticle returns.
    EXPECT_FALSE(QFileInfo::exists(tab.Folder));
}
