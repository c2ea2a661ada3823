/*
 * Tests the persistent settings store. LoadSettings and SaveSettings move the global Settings
 * object to and from an INI file under the test profile's config home, keeping account values
 * scrambled. Single values can be read and written without a full load, and change handlers fire
 * when an edit or a save ends. The SettingsStore fixture gives each test a temporary program
 * folder, no config file and default Settings, and undoes all three afterwards. Stored opens a
 * second QSettings on the same file to check what reached disk.
 */
#include "core/Settings.h"
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/Windows1252.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestProfile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <sys/stat.h>

namespace {

class SettingsStore : public ::testing::Test
{
protected:
    // Serves as the program folder, where provider.ini and setting.dat are looked for.
    QTemporaryDir programDir;

    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        // The config file lives in the shared test profile, not in the temporary folder, so it
        // must be removed explicitly before and after each test.
        QFile::remove(ConfPath());
        SetProgramFolder(programDir.path());
        ReloadDeploymentSettings();
        // Settings is global, so resetting it to defaults keeps values from leaking between tests.
        Settings = TSettings();
    }
    void TearDown() override
    {
        QFile::remove(ConfPath());
        SetProgramFolder(QString());
        ReloadDeploymentSettings();
        Settings = TSettings();
    }

    static QString ConfPath()
    {
        return testprofile::ConfigHome() +
               QStringLiteral("/Kilwo Usenet LTD/Kilwo Morvantigrad.conf");
    }
    // A second view of the file, as the Updater's process would see it.
    static std::unique_ptr<QSettings> Stored()
    {
        // A new instance is made on each call, so every check reads what is on disk at that
        // moment.
        return std::make_unique<QSettings>(ConfPath(), QSettings::IniFormat);
    }
    static void Store(const QList<std::pair<QString, QString>>& values)
    {
        auto s = Stored();
        for (const auto& [key, value] : values)
            s->setValue(key, value);
        // sync puts the values on disk before the code under test reads the file.
        s->sync();
    }
    static unsigned Mode(const QString& path)
    {
        struct stat st {
        };
        // Returns 0 when stat fails, which no expectation accepts, so a missing file also fails a
        // mode check.
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return 0;
        // Only the permission bits are kept, for example 0600 for owner read and write.
        return st.st_mode & 0777;
    }
    void WriteProviderIni(const QByteArray& content)
    {
        testprovider::WriteProviderIniText(programDir.path(), content);
        // The reload lets ScrambleKey see the newly written file.
        ReloadDeploymentSettings();
    }
};

} // namespace

TEST_F(SettingsStore, FreshProfileWritesEveryValueWithItsDefault)
{
    // No file exists yet, so loading creates one holding every default.
    LoadSettings();

    ASSERT_TRUE(QFile::exists(ConfPath()));
    // The file holds account values, so only its owner may read and write it.
    EXPECT_EQ(Mode(ConfPath()), 0600u);
    auto s = Stored();
    EXPECT_EQ(s->childGroups(),
              QStringList({"Settings", "SilentDownload", "Update", "Verzeichnis"}));
    const QString data = testprofile::DataHome();
    const QString program = ProgramFolder();
    const QList<std::pair<QString, QString>> expected = {
        {"Settings/Username", ""},
        {"Settings/Password", ""},
        {"Settings/Sprache", "0"},
        {"Settings/Kurzhilfe", "0"},
        {"Settings/DownloadCenter", "1"},
        {"Settings/Port", "443"},
        {"Settings/PortSSL", "0"},
        {"Settings/Disclaimer", "no"},
        {"Settings/HostName", ""},
        {"Settings/Page", "0-------"},
        {"Settings/Priorität", "Normal"},
        {"Settings/Email", ""},
        {"Settings/Modus", "1"},
        {"Settings/Logs", "1"},
        {"Settings/DebugModus", "0"},
        {"Settings/Style", "WMP 2008 (internal)"},
        {"Settings/Automatic", "20000"},
        {"Settings/ParNRar", "1"},
        {"Settings/ParNRarPause", "0"},
        {"Settings/ParDownloadPause", "0"},
        {"Settings/Tray", "1"},
        {"Settings/Maximiert", "0"},
        {"Settings/TarifAuswahl", "Automatisch"},
        {"Settings/TarifLeitungen", "1"},
        {"Settings/FormLeft", "194"},
        {"Settings/FormTop", "107"},
        {"Settings/FormWidth", "1043"},
        {"Settings/FormHeight", "842"},
        {"SilentDownload/Aktiviert", "0"},
        {"SilentDownload/Verzeichnis", ""},
        {"SilentDownload/AutomaticZeit", "30000"},
        {"SilentDownload/Von", "00:00:00"},
        {"SilentDownload/Bis", "00:00:00"},
        {"Update/Programm", "01017"},
        {"Update/Help", "0000"},
        {"Update/Skins", "0000"},
        {"Update/Update", "0000"},
        {"Update/Version", "1"},
        {"Verzeichnis/Download", data + "/Morvantigrade/Download"},
        {"Verzeichnis/Cache", data + "/Morvantigrade/Cache"},
        {"Verzeichnis/MRV-Pfad", program},
        {"Verzeichnis/NZB-Pfad", program},
    };
    // Guards the list itself, so the count check below compares against all 42 entries.
    ASSERT_EQ(expected.size(), 42);
    EXPECT_EQ(s->allKeys().size(), 42);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(s->value(key).toString(), value) << key.toStdString();

    // The program folder ends with a slash and is stored as both MRV-Pfad and NZB-Pfad.
    EXPECT_TRUE(program.endsWith('/'));
    EXPECT_EQ(Settings.MRVPfad, program);
    EXPECT_EQ(Settings.Download, data + "/Morvantigrade/Download");
    EXPECT_EQ(Settings.Port, 443);
    EXPECT_EQ(Settings.Von, QTime(0, 0, 0));
    EXPECT_TRUE(Settings.Username.isEmpty());
}

TEST_F(SettingsStore, PlainAccountValuesOfOlderVersionsAreStoredScrambled)
{
    // Version 0 marks a file whose account values were written in the clear.
    Store({{"Update/Version", "0"},
           {"Settings/Username", "alice"},
           {"Settings/Password", "geheim"},
           {"Settings/Email", "a@example.invalid"}});
    LoadSettings();
    EXPECT_EQ(Settings.Username, "alice");
    EXPECT_EQ(Settings.Password, "geheim");
    EXPECT_EQ(Settings.Email, "a@example.invalid");
    auto s = Stored();
    // Loading upgrades the file: the version becomes 1, and the account values are rewritten
    // scrambled with key 7.
    EXPECT_EQ(s->value("Update/Version").toString(), "1");
    EXPECT_EQ(s->value("Settings/Username").toString(), ScrambleText("alice", 7));
    EXPECT_NE(s->value("Settings/Username").toString(), "alice");
    EXPECT_EQ(s->value("Settings/Password").toString(), ScrambleText("geheim", 7));

    // From now on the values read back through the scrambler.
    Settings = TSettings();
    // With version 1 the loaded values are unscrambled and give back the plain texts.
    LoadSettings();
    EXPECT_EQ(Settings.Username, "alice");
    EXPECT_EQ(Settings.Password, "geheim");
}

TEST_F(SettingsStore, StoredTextsAreConvertedOrReadAsTheirDefault)
{
    struct Case {
        const char* key;
        const char* stored;
        std::function<bool()> check;
    };
    // Each case stores one value alone. Numbers that do not parse fully (abc, 12x, empty, 1.5)
    // give the default, while a negative position is accepted. Style 3 and 0 map to the default
    // style, while 4 and any name stay as written. An unreadable time gives midnight.
    const std::vector<Case> cases = {
        {"Settings/Style", "3", [] { return Settings.Style == "WMP 2008 (internal)"; }},
        {"Settings/Style", "0", [] { return Settings.Style == "WMP 2008 (internal)"; }},
        {"Settings/Style", "4", [] { return Settings.Style == "4"; }},
        {"Settings/Style", "Calcium", [] { return Settings.Style == "Calcium"; }},
        {"Settings/Port", "563", [] { return Settings.Port == 563; }},
        {"Settings/Port", "abc", [] { return Settings.Port == 443; }},
        {"Settings/Port", "12x", [] { return Settings.Port == 443; }},
        {"Settings/Port", "", [] { return Settings.Port == 443; }},
        {"Settings/TarifLeitungen", "20", [] { return Settings.TarifLeitungen == 20; }},
        {"Settings/TarifLeitungen", "zwanzig", [] { return Settings.TarifLeitungen == 1; }},
        {"Settings/FormHeight", "1.5", [] { return Settings.FormHeight == 842; }},
        {"Settings/FormLeft", "-8", [] { return Settings.FormLeft == -8; }},
        {"SilentDownload/Von", "12:34:56", [] { return Settings.Von == QTime(12, 34, 56); }},
        {"SilentDownload/Bis", "keine Zeit", [] { return Settings.Bis == QTime(0, 0, 0); }},
        {"Settings/Priorität", "Leerlauf", [] { return Settings.Prioritaet == "Leerlauf"; }},
        {"Verzeichnis/Cache", "/srv/cache", [] { return Settings.Cache == "/srv/cache"; }},
        {"Settings/Page", "0,1,2", [] { return Settings.Page == "0,1,2"; }},
    };
    for (const Case& c : cases) {
        // Removing the file and resetting Settings first means only this case's key is stored.
        QFile::remove(ConfPath());
        Settings = TSettings();
        Store({{c.key, c.stored}});
        LoadSettings();
        EXPECT_TRUE(c.check()) << c.key << " = " << c.stored;
    }
}

TEST_F(SettingsStore, SavingNeverLowersAStoredHelpOrSkinsVersion)
{
    LoadSettings();
    Store({{"Update/Help", "0012"}, {"Update/Skins", "7"}});
    Settings.Help = "0009";
    Settings.Skins = "0009";
    // Help is written only when it is above the stored version: 12 > 9 keeps 0012, while for Skins
    // 9 > 7, so 0009 is written.
    SaveSettings();
    auto s = Stored();
    EXPECT_EQ(s->value("Update/Help").toString(), "0012");
    EXPECT_EQ(s->value("Update/Skins").toString(), "0009");
    // The guard affects only the file; the value in memory stays as set.
    EXPECT_EQ(Settings.Help, "0009");

    // A stored version that is no number counts as 0.
    Store({{"Update/Help", "neu"}});
    SaveSettings();
    // "neu" counts as 0, and 9 > 0, so 0009 is written.
    EXPECT_EQ(Stored()->value("Update/Help").toString(), "0009");
}

TEST_F(SettingsStore, EverySaveRoundTripsTheValuesAndKeepsTheFilePrivate)
{
    LoadSettings();
    // The mode is widened to 0644 first, to show that every save sets 0600 again and not only the
    // save that creates the file.
    ASSERT_TRUE(QFile::setPermissions(ConfPath(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ReadGroup | QFile::ReadOther));
    // Tabs, semicolons, commas, quotes and non-ASCII letters test that each value survives both
    // the INI format and the scrambling.
    Settings.Username = QStringLiteral("Jörg\tß€");
    Settings.Password = QStringLiteral("p;a,s=s \"x\"");
    Settings.HostName = QStringLiteral("news.example.invalid");
    Settings.TarifLeitungen = 12;
    Settings.Bis = QTime(23, 59, 1);
    Settings.Prioritaet = QStringLiteral("über Normal");
    Settings.Download = QStringLiteral("/home/u/Downloads, neu");
    SaveSettings();
    EXPECT_EQ(Mode(ConfPath()), 0600u);
    // Times are stored as hh:mm:ss.
    EXPECT_EQ(Stored()->value("SilentDownload/Bis").toString(), "23:59:01");

    const TSettings saved = Settings;
    Settings = TSettings();
    LoadSettings();
    EXPECT_EQ(Settings.Username, saved.Username);
    EXPECT_EQ(Settings.Password, saved.Password);
    EXPECT_EQ(Settings.HostName, saved.HostName);
    EXPECT_EQ(Settings.TarifLeitungen, 12);
    EXPECT_EQ(Settings.Bis, QTime(23, 59, 1));
    EXPECT_EQ(Settings.Prioritaet, saved.Prioritaet);
    EXPECT_EQ(Settings.Download, saved.Download);
    // The host is stored plain, the account values never in the clear.
    const QByteArray bytes = testfiles::ReadBytes(ConfPath());
    EXPECT_TRUE(bytes.contains("news.example.invalid"));
    // The raw UTF-8 bytes of the user name must not appear, because account values are scrambled.
    EXPECT_FALSE(bytes.contains("J\xc3\xb6rg"));
}

TEST(ScrambleText, IsItsOwnInverseAndKeepsControlCharacters)
{
    const QStringList texts = {"",       "abc", "Tab\there\r\nLF",
                               "Größe€", "~ !", QString::fromUtf8("😀x")};
    for (const QString& t : texts) {
        for (const char key : {char(0), char(7), char(31)}) {
            const QString once = ScrambleText(t, key);
            // Each UTF-16 unit maps to one unit, so the size never changes, even for the surrogate
            // pair of the emoji.
            EXPECT_EQ(once.size(), t.size());
            // Applying the same key twice gives back the original, so one function both scrambles
            // and unscrambles.
            EXPECT_EQ(ScrambleText(once, key), t);
        }
    }
    // The expectations fit an exclusive-or with the key: 'A' 0x41 ^ 7 = 0x46 'F', space 0x20 ^ 7 =
    // 0x27 apostrophe, and 'b' 0x62 ^ 7 = 0x65 'e'.
    EXPECT_EQ(ScrambleText("A b", 7), QStringLiteral("F'e"));
    // Tab, carriage return and line feed are left alone, so the line structure of a scrambled file
    // survives.
    EXPECT_EQ(ScrambleText("\t\r\n", 7), "\t\r\n");
    // The byte form behaves the same way: 0x80 ^ 7 = 0x87, and the tab stays.
    EXPECT_EQ(ScrambleBytes(QByteArray("A\tb\x80", 4), 7), QByteArray("F\te\x87", 4));
}

TEST_F(SettingsStore, ScrambleKeyComesFromTheDeploymentSettings)
{
    // With no provider.ini, the default key applies.
    EXPECT_EQ(ScrambleKey(), char(DefaultScrambleKey));
    WriteProviderIni("[Account]\nScrambleKey=5\n");
    EXPECT_EQ(ScrambleKey(), char(5));
    // 32, -1 and a non-number are rejected, and each gives the default key.
    for (const QByteArray& bad : {QByteArray("32"), QByteArray("-1"), QByteArray("x")}) {
        WriteProviderIni("[Account]\nScrambleKey=" + bad + "\n");
        EXPECT_EQ(ScrambleKey(), char(DefaultScrambleKey)) << bad.constData();
    }
    // Qt keeps a parsed ini file until its size or time changes: this one is longer.
    WriteProviderIni("; Schluessel der Kontowerte\n[Account]\nScrambleKey=5\n");
    // Username is set before and again after LoadSettings, because loading overwrites it with the
    // stored value.
    Settings.Username = "bob";
    LoadSettings();
    Settings.Username = "bob";
    SaveSettings();
    // The save uses the key from the provider file, 5, not the default.
    EXPECT_EQ(Stored()->value("Settings/Username").toString(), ScrambleText("bob", 5));
}

TEST_F(SettingsStore, AccountPresetFileReplacesTheAccountAtEveryStart)
{
    LoadSettings();
    Settings.Username = "vorher";
    Settings.HostName = "alt.example.invalid";
    // No file: nothing changes.
    ApplyAccountPreset();
    EXPECT_EQ(Settings.Username, "vorher");

    // Only user name and password, scrambled Windows-1252 bytes (the euro sign is byte 0x80).
    const QByteArray user = ScrambleBytes(ToWindows1252("kunde€1"), 7);
    const QByteArray pass = ScrambleBytes("pa ss", 7);
    const QString path = programDir.filePath("setting.dat");
    testfiles::WriteBytes(path, user + ";" + pass + ";\r\n");
    ApplyAccountPreset();
    EXPECT_EQ(Settings.Username, QStringLiteral("kunde€1"));
    EXPECT_EQ(Settings.Password, "pa ss");
    // Fields missing from the row clear host and e-mail rather than keeping the old values.
    EXPECT_EQ(Settings.HostName, "");
    EXPECT_EQ(Settings.Email, "");
    // The row read from the file is kept in SettingDatTable.
    EXPECT_EQ(SettingDatTable.RowCount(), 1);
    // Saved at once, and the file stays as it was.
    Settings = TSettings();
    LoadSettings();
    EXPECT_EQ(Settings.Username, QStringLiteral("kunde€1"));
    EXPECT_EQ(Settings.HostName, "");
    // The preset reaches the settings file at once, and setting.dat itself is left byte for byte
    // as it was written.
    EXPECT_EQ(testfiles::ReadBytes(path), user + ";" + pass + ";\r\n");

    // A full row sets the host as it stands.
    testfiles::WriteBytes(path, ScrambleBytes("u", 7) + ";" + ScrambleBytes("p", 7) +
                                    ";news.example.invalid;" + ScrambleBytes("m@x", 7) + ";\n");
    ApplyAccountPreset();
    EXPECT_EQ(Settings.Username, "u");
    EXPECT_EQ(Settings.HostName, "news.example.invalid");
    // The host is the third field and is taken unscrambled; the e-mail is the fourth and is
    // unscrambled like the account values.
    EXPECT_EQ(Settings.Email, "m@x");
}

TEST_F(SettingsStore, SingleValuesAreReadAndWrittenFresh)
{
    // A missing key returns the given fallback.
    EXPECT_EQ(ReadStoredValue("Update/FInstMorva", "fehlt"), "fehlt");
    Store({{"Update/FInstMorva", "0"}}); // as the Updater's process writes it
    // The value written through a separate QSettings is seen, so ReadStoredValue reads the file
    // afresh.
    EXPECT_EQ(ReadStoredValue("Update/FInstMorva"), "0");
    WriteStoredValue("Settings/HostName", "news.example.invalid");
    EXPECT_EQ(Stored()->value("Settings/HostName").toString(), "news.example.invalid");
    // Writing a single value also keeps the file private.
    EXPECT_EQ(Mode(ConfPath()), 0600u);
    // LoadSettings and SaveSettings leave a value they do not own alone.
    LoadSettings();
    // A full load leaves keys it does not manage, like this one, in the file.
    EXPECT_EQ(Stored()->value("Update/FInstMorva").toString(), "0");
    EXPECT_EQ(Settings.HostName, "news.example.invalid");
}

TEST_F(SettingsStore, ChangedValuesReachTheChangeHandlersOnceWhenTheirEditOrSaveEnds)
{
    LoadSettings();
    QStringList seen;
    // The handler records the password and the download folder on each run, so the list shows how
    // often it fired and with which values.
    const int id =
        AddSettingsChangeHandler([&] { seen << Settings.Password + "|" + Settings.Download; });
    struct Case {
        const char* what;
        std::function<void()> write;
        QStringList expected;
    };
    // The cases run in order on shared state, so later expectations such as gespeichert|/d/neu
    // rely on values left by earlier cases.
    const Case cases[] = {
        {"many values in one edit, nested edits and a save inside",
         [] {
             // Nested edits and a save inside an edit give one notification, when the outermost
             // edit ends.
             const TSettingsEdit edit;
             Settings.Password = QStringLiteral("neu");
             {
                 const TSettingsEdit inner;
                 Settings.Download = QStringLiteral("/d/neu");
             }
             SaveSettings();
         },
         {QStringLiteral("neu|/d/neu")}},
        {"an edit that changes nothing", [] { const TSettingsEdit edit; }, {}},
        {"an edit whose values are put back before it ends",
         [] {
             // Values put back before the edit ends compare equal, so no handler runs.
             const TSettingsEdit edit;
             const TSettings before = Settings;
             Settings.Password = QStringLiteral("verworfen");
             Settings = before;
         },
         {}},
        {"a save without an edit",
         [] {
             Settings.Password = QStringLiteral("gespeichert");
             SaveSettings();
         },
         {QStringLiteral("gespeichert|/d/neu")}},
        {"a save of the same values", [] { SaveSettings(); }, {}},
        {"a value left by an edit that threw",
         [] {
             // The edit still ends while the exception unwinds, so the value set before the throw
             // reaches the handler.
             try {
                 const TSettingsEdit edit;
                 Settings.Download = QStringLiteral("/d/wurf");
                 throw std::runtime_error("abgebrochen");
             } catch (const std::runtime_error&) {
             }
         },
         {QStringLiteral("gespeichert|/d/wurf")}},
    };
    for (const Case& c : cases) {
        seen.clear();
        c.write();
        EXPECT_EQ(seen, c.expected) << c.what;
    }
    // Removing the handler stops its captured reference to the local list seen from being called
    // after this test.
    RemoveSettingsChangeHandler(id);
}
