/*
 * Table-driven checks of the updater's pure helpers: which library files a program version needs,
 * which start mode the command-line arguments choose, how the version file is parsed, how versions
 * compare, and which local name a served file gets. Each test walks an array of inputs and
 * expected results and prints the input when a check fails.
 */
#include "updater/UpdateTables.h"
#include "core/UpdateVersions.h"
#include "updater/TUpdateEngine.h"

#include <gtest/gtest.h>

namespace {

// "folder:remote>local" per file, in fetch order.
QStringList Describe(qint32 p)
{
    QStringList out;
    // Each entry renders as folder, remote and local name. For example, 952 starts with
    // Update:libeay32.951>libeay32.dll.
    for (const TLibraryFile& f : LibrarySelection(p))
        out << f.Folder + u':' + f.Remote + u'>' + f.Local;
    return out;
}

QStringList Split(const char* text)
{
    // SkipEmptyParts turns the empty argument line into an empty list, the start without
    // arguments.
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

TEST(UpdateTables, LibrarySelectionByProgramVersion)
{
    // The ten libraries shared by 1008 and later. Each is fetched from the dll folder and put in
    // the program folder under its .dll name.
    const char* ten1008 =
        "dll:sqlite3.1008>sqlite3.dll dll:libGLESv2.1008>libGLESv2.dll dll:libEGL.1008>libEGL.dll "
        "dll:libcef.1008>libcef.dll dll:icudt.1008>icudt.dll dll:d3dx9_43.1008>d3dx9_43.dll "
        "dll:d3dcompiler_43.1008>d3dcompiler_43.dll dll:avutil-51.1008>avutil-51.dll "
        "dll:avformat-53.1008>avformat-53.dll dll:avcodec-53.1008>avcodec-53.dll";
    // Boundaries of the table. 913 through 918 take the .918 pair with libssl32. 919 through 949
    // add six files placed under dll/. 950 and 951 each have their own set. 952 through 1007 put
    // two dll-folder files in the program folder itself. From 1008 on, the ten shared libraries
    // follow the 951 pair.
    const struct {
        qint32 P;
        QString Expected;
    } cases[] = {
        {912, "Update:libeay32.912>libeay32.dll Update:ssleay32.912>ssleay32.dll"},
        {913, "Update:libeay32.918>libeay32.dll Update:libssl32.918>libssl32.dll"},
        {918, "Update:libeay32.918>libeay32.dll Update:libssl32.918>libssl32.dll"},
        {919, "Update:libeay32.919>libeay32.dll Update:ssleay32.919>ssleay32.dll "
              "dll:comerr32.932>dll/comerr32.dll dll:krb5_32.932>dll/krb5_32.dll "
              "dll:libiconv-2.932>dll/libiconv-2.dll dll:libintl-2.932>dll/libintl-2.dll "
              "dll:libpq.932>dll/libpq.dll dll:ssleay32.932>dll/ssleay32.dll"},
        {949, "Update:libeay32.919>libeay32.dll Update:ssleay32.919>ssleay32.dll "
              "dll:comerr32.932>dll/comerr32.dll dll:krb5_32.932>dll/krb5_32.dll "
              "dll:libiconv-2.932>dll/libiconv-2.dll dll:libintl-2.932>dll/libintl-2.dll "
              "dll:libpq.932>dll/libpq.dll dll:ssleay32.932>dll/ssleay32.dll"},
        {950, "Update:libeay32.950>libeay32.dll Update:ssleay32.950>ssleay32.dll "
              "dll:libeay33.950>dll/libeay33.dll dll:libpq.950>dll/libpq.dll "
              "dll:libssl32.950>dll/libssl32.dll dll:pg_dump.950>dll/pg_dump.dll "
              "dll:pg_restore.950>dll/pg_restore.dll"},
        {951, "Update:libeay32.951>libeay32.dll Update:ssleay32.951>ssleay32.dll "
              "dll:libpq.951>dll/libpq.dll dll:libssl32.951>dll/libssl32.dll "
              "dll:pg_dump.951>dll/pg_dump.dll dll:pg_restore.951>dll/pg_restore.dll"},
        {952, "Update:libeay32.951>libeay32.dll Update:ssleay32.951>ssleay32.dll "
              "dll:libpq.952>libpq.dll dll:libssl32.952>libssl32.dll"},
        {1007, "Update:libeay32.951>libeay32.dll Update:ssleay32.951>ssleay32.dll "
               "dll:libpq.952>libpq.dll dll:libssl32.952>libssl32.dll"},
        {1008,
         QStringLiteral("Update:libeay32.951>libeay32.dll Update:ssleay32.951>ssleay32.dll ") +
             QLatin1String(ten1008)},
        {1017,
         QStringLiteral("Update:libeay32.951>libeay32.dll Update:ssleay32.951>ssleay32.dll ") +
             QLatin1String(ten1008)},
    };
    // Expected strings are split at blanks; no name in the table contains one.
    for (const auto& c : cases)
        EXPECT_EQ(Describe(c.P), c.Expected.split(u' ')) << c.P;
}

TEST(UpdaterStartModes, ByArguments)
{
    // Four numbers give mode 1 and six give mode 6. The two keywords must match exactly, in case
    // and without quotes. Any other count, a non-number, or a number past the qint32 range gives
    // 99.
    const struct {
        const char* Arguments;
        int Mode;
    } cases[] = {
        {"", 0},
        {"01017 0005 1018 0006", 1},
        {"01017 0005 1018 0006 0004 0005", 6},
        {"ParundRar", 4},
        {"TinyMorva", 5},
        {"\"TinyMorva\"", 99}, // the quotes are no part of the keyword
        {"tinymorva", 99},
        {"PARUNDRAR", 99},
        {"1 2", 99},
        {"1 2 3", 99},
        {"1 2 3 4 5", 99},
        {"1 2 3 4 5 6 7", 99},
        {"01017 0005 x 0006", 99},
        {"01017 0005 1018 0006 0004 9999999999", 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartModeOf(Split(c.Arguments)), c.Mode) << c.Arguments;
}

TEST(UpdateVersions, VersionFileAndComparison)
{
    // Leading bytes and blanks around the first field are tolerated. Fields are taken by position:
    // updater first, program second, skins fourth. Lines after the fourth are ignored.
    const auto v = ParseVersionFile("\xEF\xBB\xBF 0005 \r\n01017\r\n0010\r\n0009\r\nextra\r\n");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Updater, QStringLiteral("0005"));
    EXPECT_EQ(v->Program, QStringLiteral("01017"));
    EXPECT_EQ(v->Skins, QStringLiteral("0009"));
    // Plain LF and plain CR line ends are accepted too, with or without a final line end.
    EXPECT_TRUE(ParseVersionFile("1\n2\n3\n4").has_value());
    EXPECT_TRUE(ParseVersionFile("1\r2\r3\r4\r").has_value());
    // Fewer than four lines, an empty line, a non-number or a value past the integer range each
    // reject the whole file.
    for (const char* bad :
         {"", "1\r\n2\r\n3", "1\r\n2\r\nx\r\n4", "1\r\n\r\n3\r\n4", "1\r\n2\r\n3\r\n99999999999"})
        EXPECT_FALSE(ParseVersionFile(bad).has_value()) << bad;

    // The comparison is numeric: leading zeros don't count, 0009 is below 10, and a non-number
    // compares equal to 0.
    EXPECT_EQ(VersionSign(QStringLiteral("01017"), QStringLiteral("1017")), QStringLiteral("="));
    EXPECT_EQ(VersionSign(QStringLiteral("0009"), QStringLiteral("10")), QStringLiteral("<"));
    EXPECT_EQ(VersionSign(QStringLiteral("11"), QStringLiteral("0010")), QStringLiteral(">"));
    EXPECT_EQ(VersionSign(QStringLiteral("abc"), QStringLiteral("0")), QStringLiteral("="));
    EXPECT_EQ(VersionOrZero(QStringLiteral("")), 0);
    EXPECT_TRUE(VersionLess(QStringLiteral("0000"), QStringLiteral("1")));
    // Unlike VersionSign with abc, VersionLess answers false when one side is not a number.
    EXPECT_FALSE(VersionLess(QStringLiteral("x"), QStringLiteral("1")));

    // Program and old-version files both land at morvantigrade. The updater gets its own
    // lower-case name, and any other name stays as served.
    EXPECT_EQ(LocalNameOf(QStringLiteral("Morvantigrade.exe")), QStringLiteral("morvantigrade"));
    EXPECT_EQ(LocalNameOf(QStringLiteral("Morvantigrade.alt")), QStringLiteral("morvantigrade"));
    EXPECT_EQ(LocalNameOf(QStringLiteral("Updater.exe")), QStringLiteral("morvantigrade-updater"));
    EXPECT_EQ(LocalNameOf(QStringLiteral("ParNRar.exe")), QStringLiteral("ParNRar.exe"));
}
