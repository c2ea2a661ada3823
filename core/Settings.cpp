/*
 * Moves the program-wide settings between the Settings object and the QSettings store through one
 * table. That table, Entries, pairs each stored key with its default, its kind and the TSettings
 * member it fills. LoadSettings reads every key as text, converts it by kind into Settings, and
 * writes the whole table back with SaveSettingsTo, the writer the save functions also use. Account
 * values pass through an XOR scramble, and Update/Version tells whether the store still holds them
 * plain. Change handlers learn of new values through SettingsChanged, called by LoadSettings or by
 * the outermost TSettingsEdit.
 */
#include "core/Settings.h"

#include "core/DateTimeFormat.h"
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/TextUtil.h"
#include "core/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <vector>

TSettings Settings;
TStruckturdaten SettingDatTable;

namespace {

// How a value is held in TSettings and stored.
enum class Kind {
    Text,       // the text as it is
    Scrambled,  // an account value: stored through ScrambleText
    Integer,    // a decimal number; one that is not reads as its default
    Time,       // a time of day in the long time format
    NeverLower, // Update/Help and Update/Skins: a larger stored version is kept
    Program,    // Update/Programm: always ProgramVersionText, never read
    Version,    // Update/Version: the storage form of the account values, always written "1"
};

// The member pointer that is set matches the kind: text for Text, Scrambled and NeverLower, number
// for Integer, time for Time. Program and Version entries have none and are handled by kind alone.
struct Entry {
    QString key;
    QString defaultText;
    Kind kind = Kind::Text;
    QString TSettings::*text = nullptr;
    int TSettings::*number = nullptr;
    QTime TSettings::*time = nullptr;
};

Entry TextValue(const char* key, QString TSettings::*field, QString defaultText,
                Kind kind = Kind::Text)
{
    Entry e;
    e.key = QString::fromUtf8(key);
    e.defaultText = std::move(defaultText);
    e.kind = kind;
    e.text = field;
    return e;
}

Entry IntValue(const char* key, int TSettings::*field, int defaultValue)
{
    Entry e;
    e.key = QString::fromUtf8(key);
    e.defaultText = QString::number(defaultValue);
    e.kind = Kind::Integer;
    e.number = field;
    return e;
}

Entry TimeValue(const char* key, QTime TSettings::*field)
{
    Entry e;
    e.key = QString::fromUtf8(key);
    e.defaultText = QStringLiteral("00:00:00");
    e.kind = Kind::Time;
    e.time = field;
    return e;
}

Entry SpecialValue(const char* key, Kind kind, QString defaultText)
{
    Entry e;
    e.key = QString::fromUtf8(key);
    e.defaultText = std::move(defaultText);
    e.kind = kind;
    return e;
}

const QString VersionKey = QStringLiteral("Update/Version");
const QString InternalStyle = QStringLiteral("WMP 2008 (internal)");

// Every stored value in the order SaveSettings writes them. The folder defaults are computed
// when the table is built, i.e. at the moment a missing value is written.
std::vector<Entry> Entries()
{
    // A default-constructed TSettings supplies the defaults, so the missing-key defaults come from
    // the header's member initializers.
    const TSettings d;
    const QString dataFolder = AppDataFolder() + QStringLiteral("/Morvantigrade/");
    using S = TSettings;
    return {
        TextValue("Settings/Username", &S::Username, {}, Kind::Scrambled),
        TextValue("Settings/Password", &S::Password, {}, Kind::Scrambled),
        TextValue("Settings/Sprache", &S::Sprache, d.Sprache),
        TextValue("Settings/Kurzhilfe", &S::Kurzhilfe, d.Kurzhilfe),
        TextValue("Settings/DownloadCenter", &S::DownloadCenter, d.DownloadCenter),
        IntValue("Settings/Port", &S::Port, d.Port),
        TextValue("Settings/PortSSL", &S::PortSSL, d.PortSSL),
        TextValue("Settings/Disclaimer", &S::Disclaimer, d.Disclaimer),
        TextValue("Settings/HostName", &S::HostName, {}),
        TextValue("Settings/Page", &S::Page, d.Page),
        TextValue("Settings/Priorität", &S::Prioritaet, d.Prioritaet),
        TextValue("Settings/Email", &S::Email, {}, Kind::Scrambled),
        TextValue("Settings/Modus", &S::Modus, d.Modus),
        TextValue("Settings/Logs", &S::Logs, d.Logs),
        TextValue("Settings/DebugModus", &S::DebugModus, d.DebugModus),
        TextValue("Settings/Style", &S::Style, d.Style),
        TextValue("Settings/Automatic", &S::Automatic, d.Automatic),
        TextValue("Settings/ParNRar", &S::ParNRar, d.ParNRar),
        TextValue("Settings/ParNRarPause", &S::ParNRarPause, d.ParNRarPause),
        TextValue("Settings/ParDownloadPause", &S::ParDownloadPause, d.ParDownloadPause),
        TextValue("Settings/Tray", &S::Tray, d.Tray),
        TextValue("Settings/Maximiert", &S::Maximiert, d.Maximiert),
        TextValue("Settings/TarifAuswahl", &S::TarifAuswahl, d.TarifAuswahl),
        IntValue("Settings/TarifLeitungen", &S::TarifLeitungen, d.TarifLeitungen),
        IntValue("Settings/FormLeft", &S::FormLeft, d.FormLeft),
        IntValue("Settings/FormTop", &S::FormTop, d.FormTop),
        IntValue("Settings/FormWidth", &S::FormWidth, d.FormWidth),
        IntValue("Settings/FormHeight", &S::FormHeight, d.FormHeight),
        TextValue("SilentDownload/Aktiviert", &S::Aktiviert, d.Aktiviert),
        TextValue("SilentDownload/Verzeichnis", &S::Verzeichnis, {}),
        TextValue("SilentDownload/AutomaticZeit", &S::AutomaticZeit, d.AutomaticZeit),
        TimeValue("SilentDownload/Von", &S::Von),
        TimeValue("SilentDownload/Bis", &S::Bis),
        SpecialValue("Update/Programm", Kind::Program, ProgramVersionText),
        TextValue("Update/Help", &S::Help, d.Help, Kind::NeverLower),
        TextValue("Update/Skins", &S::Skins, d.Skins, Kind::NeverLower),
        TextValue("Update/Update", &S::Update, d.Update),
        SpecialValue("Update/Version", Kind::Version, QStringLiteral("0")),
        TextValue("Verzeichnis/Download", &S::Download, dataFolder + QStringLiteral("Download")),
        TextValue("Verzeichnis/Cache", &S::Cache, dataFolder + QStringLiteral("Cache")),
        TextValue("Verzeichnis/MRV-Pfad", &S::MRVPfad, ProgramFolder()),
        TextValue("Verzeichnis/NZB-Pfad", &S::NZBPfad, ProgramFolder()),
    };
}

} // namespace

QString ReadText(const QSettings& store, const QString& key)
{
    const QVariant v = store.value(key);
    // The native format splits a value with commas into a list, so "a,b" reads back as two items.
    // Joining them with a comma restores the text.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

namespace {

// Tries the long time format first, then H:mm:ss such as "7:05:00". Text that fits neither reads
// as midnight.
QTime ReadTime(const QString& text)
{
    QTime t = ParseLongTime(text);
    if (!t.isValid())
        t = QTime::fromString(text.trimmed(), QStringLiteral("H:mm:ss"));
    return t.isValid() ? t : QTime(0, 0, 0);
}

// Creates the store's file readable by the user only before Qt writes into it, and narrows an
// existing one: it holds the account values.
void MakeFilePrivate(const QString& path)
{
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // O_EXCL creates the file only if it is still absent, and mode 0600 means it never exists
        // with wider access before Qt writes into it.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd >= 0)
            ::close(fd);
    }
    const QFile::Permissions wanted = QFile::ReadOwner | QFile::WriteOwner;
    // This runs for new and existing files alike. A file that was left with wider access ends at
    // owner read and write.
    if (QFileInfo(path).isFile() && QFile::permissions(path) != wanted)
        QFile::setPermissions(path, wanted);
}

void SaveSettingsTo(QSettings& store)
{
    const char key = ScrambleKey();
    for (const Entry& e : Entries()) {
        switch (e.kind) {
        case Kind::Text:
            store.setValue(e.key, Settings.*e.text);
            break;
        case Kind::Scrambled:
            store.setValue(e.key, ScrambleText(Settings.*e.text, key));
            break;
        case Kind::Integer:
            store.setValue(e.key, QString::number(Settings.*e.number));
            break;
        case Kind::Time:
            store.setValue(e.key, FormatLongTime(Settings.*e.time));
            break;
        case Kind::NeverLower: {
            const QString mine = Settings.*e.text;
            QString written = mine;
            // The stored text is kept only when it counts higher. With "0012" stored and "0010" in
            // Settings, "0012" is written back, so a version another process recorded survives the
            // save.
            if (store.contains(e.key)) {
                const QString stored = ReadText(store, e.key);
                if (IntOrDefault(stored, 0) > IntOrDefault(mine, 0))
                    written = stored;
            }
            store.setValue(e.key, written);
            break;
        }
        case Kind::Program:
            // Written from the constant on every save, whatever Settings holds.
            store.setValue(e.key, ProgramVersionText);
            break;
        case Kind::Version:
            // Marks the account values as scrambled, since the Scrambled case has just written
            // them that way.
            store.setValue(e.key, QStringLiteral("1"));
            break;
        }
    }
}

} // namespace

std::unique_ptr<QSettings> OpenSettingsStore()
{
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             SettingsOrganization, SettingsApplication);
    MakeFilePrivate(store->fileName());
    // Syncing right after opening picks up what another process wrote since, and the file is
    // already narrowed by then.
    store->sync();
    return store;
}

bool SyncSettingsStore(QSettings& store)
{
    MakeFilePrivate(store.fileName());
    store.sync();
    // Sync may leave a different file in place of the narrowed one, so the mode is set again
    // afterwards.
    MakeFilePrivate(store.fileName());
    return store.status() != QSettings::AccessError;
}

QString SettingsStoreFileName()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, SettingsOrganization,
                     SettingsApplication)
        .fileName();
}

QString ReadStoredValue(const QString& key, const QString& fallback)
{
    auto store = OpenSettingsStore();
    // Each call opens and syncs a fresh store, so a value written by another process a moment ago
    // is seen.
    return store->contains(key) ? ReadText(*store, key) : fallback;
}

void WriteStoredValue(const QString& key, const QString& value)
{
    auto store = OpenSettingsStore();
    store->setValue(key, value);
    SyncSettingsStore(*store);
}

void LoadSettings()
{
    auto store = OpenSettingsStore();
    const std::vector<Entry> entries = Entries();
    QHash<QString, QString> raw;
    for (const Entry& e : entries) {
        if (e.kind == Kind::Program)
            continue;
        if (!store->contains(e.key))
            store->setValue(e.key, e.defaultText);
        raw.insert(e.key, ReadText(*store, e.key));
    }

    // A store without Update/Version has just received the default "0" above, so a fresh store
    // counts as plain. Its account values are then taken as they are and get scrambled by the save
    // at the end.
    const bool storedPlain = raw.value(VersionKey) == QLatin1String("0");
    const char key = ScrambleKey();
    for (const Entry& e : entries) {
        const QString text = raw.value(e.key);
        switch (e.kind) {
        case Kind::Text:
        case Kind::NeverLower:
            Settings.*e.text = text;
            break;
        case Kind::Scrambled:
            // Scrambling twice with the same key gives the text back, so ScrambleText also
            // unscrambles.
            Settings.*e.text = storedPlain ? text : ScrambleText(text, key);
            break;
        case Kind::Integer:
            // With Port stored as "abc", Port becomes 443, the default kept as text in
            // defaultText.
            Settings.*e.number = IntOrDefault(text, e.defaultText.toInt());
            break;
        case Kind::Time:
            Settings.*e.time = ReadTime(text);
            break;
        case Kind::Program:
        case Kind::Version:
            break;
        }
    }
    // Older versions stored the skin as a number.
    static const QStringList numericStyles = {QStringLiteral("0"), QStringLiteral("1"),
                                              QStringLiteral("2"), QStringLiteral("3")};
    if (numericStyles.contains(Settings.Style))
        Settings.Style = InternalStyle;

    // Writing everything back converts a plain store to scrambled account values with Version "1"
    // and stores the numeric-style replacement.
    SaveSettingsTo(*store);
    SyncSettingsStore(*store);
    // Called directly, without a TSettingsEdit, so the handlers run even when the values equal the
    // last announced ones.
    SettingsChanged();
}

void SaveSettings()
{
    TrySaveSettings();
}

bool TrySaveSettings()
{
    // The values are the program's from now on, whether the file took them or not.
    const TSettingsEdit edit;
    // The edit is declared before the store, so it ends after the store is gone, and the handlers
    // run only once the values were written.
    auto store = OpenSettingsStore();
    SaveSettingsTo(*store);
    return SyncSettingsStore(*store);
}

QString ScrambleText(const QString& text, char key)
{
    const auto k = char16_t(static_cast<unsigned char>(key));
    QString out = text;
    for (QChar& c : out) {
        // Codes below 32 stay unchanged. A key of 0..31 changes only the low five bits, so a
        // scrambled character stays at 32 or above and XOR again restores it. For example, "A"
        // (65) with key 7 becomes "F" (70) and back.
        if (c.unicode() >= 32)
            c = QChar(char16_t(c.unicode() ^ k));
    }
    return out;
}

QByteArray ScrambleBytes(const QByteArray& bytes, char key)
{
    QByteArray out = bytes;
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32)
            c = char(b ^ static_cast<unsigned char>(key));
    }
    return out;
}

char ScrambleKey()
{
    const int value =
        IntOrDefault(DeploymentValue(QStringLiteral("Account/ScrambleKey")), DefaultScrambleKey);
    // A number outside 0..31, such as 40, falls back to DefaultScrambleKey, so the XOR keeps
    // characters at 32 or above.
    return char(value >= 0 && value < 32 ? value : DefaultScrambleKey);
}

void ApplyAccountPreset()
{
    const QString path = ProgramFolder() + QStringLiteral("setting.dat");
    if (!QFileInfo::exists(path))
        return;
    SettingDatTable.Separator = ';';
    SettingDatTable.LoadFromFile(path);
    // The file's cells are scrambled Windows-1252 bytes: unscramble the bytes, then read them.
    const char key = ScrambleKey();
    const auto unscramble = [&](int column) {
        return FromWindows1252(
            ScrambleBytes(ToWindows1252(SettingDatTable.GetCell(0, column)), key));
    };
    Settings.Username = unscramble(0);
    Settings.Password = unscramble(1);
    // The host cell is taken as text, without unscrambling.
    Settings.HostName = SettingDatTable.GetCell(0, 2);
    Settings.Email = unscramble(3);
    // SaveSettings scrambles the three account values again with ScrambleText. Through its
    // TSettingsEdit, it also tells the handlers if anything changed.
    SaveSettings();
}

namespace {

std::map<int, std::function<void()>>& SettingsChangeHandlers()
{
    // Keyed by id, so the handlers run in the order they were added.
    static std::map<int, std::function<void()>> handlers;
    return handlers;
}

// The values the change handlers were last told of, and the edits open now.
TSettings& AnnouncedSettings()
{
    static TSettings announced;
    return announced;
}
int OpenSettingsEdits = 0;

} // namespace

int AddSettingsChangeHandler(std::function<void()> handler)
{
    // Ids start at 1 and are never reused, so removing an old id cannot remove a newer handler.
    static int lastId = 0;
    SettingsChangeHandlers().emplace(++lastId, std::move(handler));
    return lastId;
}

void RemoveSettingsChangeHandler(int id)
{
    SettingsChangeHandlers().erase(id);
}

void SettingsChanged()
{
    AnnouncedSettings() = Settings;
    // A copy: a handler may add or remove handlers.
    const auto handlers = SettingsChangeHandlers();
    // Because of the copy, a handler removed during this round still runs in it, and one added
    // during it first runs next time.
    for (const auto& entry : handlers)
        entry.second();
}

TSettingsEdit::TSettingsEdit()
{
    ++OpenSettingsEdits;
}

TSettingsEdit::~TSettingsEdit()
{
    // Only the outermost edit reaches 0. The defaulted == compares every field, so an edit that
    // changes nothing, or that changes a value and restores it, runs no handler.
    if (--OpenSettingsEdits == 0 && Settings != AnnouncedSettings())
        SettingsChanged();
}
