#pragma once
// The program's configuration: every stored value as a field named after it, in one program-wide
// object. LoadSettings fills it from the settings store, SaveSettings writes it back after every
// change. Flags are the texts "0"/"1" ("no"/"yes" for Disclaimer), numbers decimal texts, except
// the six integers and two times of day below.
#include "core/TStruckturdaten.h"

#include <QByteArray>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>

class QSettings;

struct TSettings {
    // group Settings
    QString Username;
    QString Password;
    QString Sprache = QStringLiteral("0");
    QString Kurzhilfe = QStringLiteral("0");
    QString DownloadCenter = QStringLiteral("1");
    int Port = 443;
    QString PortSSL = QStringLiteral("0");
    QString Disclaimer = QStringLiteral("no");
    QString HostName;
    QString Page = QStringLiteral("0-------");
    QString Prioritaet = QStringLiteral("Normal"); // stored as "Priorität"
    QString Email;
    QString Modus = QStringLiteral("1");
    QString Logs = QStringLiteral("1");
    QString DebugModus = QStringLiteral("0");
    QString Style = QStringLiteral("WMP 2008 (internal)");
    QString Automatic = QStringLiteral("20000");
    QString ParNRar = QStringLiteral("1");
    QString ParNRarPause = QStringLiteral("0");
    QString ParDownloadPause = QStringLiteral("0");
    QString Tray = QStringLiteral("1");
    QString Maximiert = QStringLiteral("0");
    QString TarifAuswahl = QStringLiteral("Automatisch");
    int TarifLeitungen = 1;
    int FormLeft = 194;
    int FormTop = 107;
    int FormWidth = 1043;
    int FormHeight = 842;
    // group SilentDownload
    QString Aktiviert = QStringLiteral("0");
    QString Verzeichnis;
    QString AutomaticZeit = QStringLiteral("30000");
    QTime Von{0, 0, 0};
    QTime Bis{0, 0, 0};
    // group Update
    QString Help = QStringLiteral("0000");
    QString Skins = QStringLiteral("0000");
    QString Update = QStringLiteral("0000");
    // group Verzeichnis
    QString Download;
    QString Cache;
    QString MRVPfad; // stored as "MRV-Pfad", ends with a separator
    QString NZBPfad; // stored as "NZB-Pfad", ends with a separator

    // The flags as flags; the stored text stays. "1" is on and "0" off. A hand-edited other
    // text is neither, so a reader that takes anything but "0" as on asks !…Off(), one that
    // takes only "1" as on asks …On().
    bool LogsOn() const { return Logs == QLatin1String("1"); }
    bool LogsOff() const { return Logs == QLatin1String("0"); }
    bool DebugModusOn() const { return DebugModus == QLatin1String("1"); }
    bool DownloadCenterOff() const { return DownloadCenter == QLatin1String("0"); }
    bool ParNRarOn() const { return ParNRar == QLatin1String("1"); }
    bool ParNRarOff() const { return ParNRar == QLatin1String("0"); }
    bool ParNRarPauseOn() const { return ParNRarPause == QLatin1String("1"); }
    bool ParNRarPauseOff() const { return ParNRarPause == QLatin1String("0"); }
    bool ParDownloadPauseOn() const { return ParDownloadPause == QLatin1String("1"); }
    bool TrayOn() const { return Tray == QLatin1String("1"); }
    bool MaximiertOn() const { return Maximiert == QLatin1String("1"); }
    bool AktiviertOn() const { return Aktiviert == QLatin1String("1"); }
    bool AktiviertOff() const { return Aktiviert == QLatin1String("0"); }
    // Kurzhilfe "0" shows the quick help, "1" hides it.
    bool QuickHelpShown() const { return Kurzhilfe == QLatin1String("0"); }
    bool QuickHelpHidden() const { return Kurzhilfe == QLatin1String("1"); }
    // Modus "1" is the normal mode, "0" the beginner mode.
    bool NormalMode() const { return Modus == QLatin1String("1"); }
    bool BeginnerMode() const { return Modus == QLatin1String("0"); }

    bool operator==(const TSettings&) const = default;
};

// The program-wide settings; main thread only (workers get copies of what they need).
extern TSettings Settings;

// The installed main-program version, written to Update/Programm on every save.
inline const QString ProgramVersionText = QStringLiteral("01017");

// The settings store: QSettings(NativeFormat, SettingsOrganization, SettingsApplication), i.e.
// ~/.config/Kilwo Usenet LTD/Kilwo Morvantigrad.conf, shared with the Updater. Values are
// "Group/Name" ("Settings/Priorität", "Update/FInstMorva", ...).
inline const QString SettingsOrganization = QStringLiteral("Kilwo Usenet LTD");
inline const QString SettingsApplication = QStringLiteral("Kilwo Morvantigrad");

// The store, synced with what another process (the Updater) wrote. The file is created with
// mode 0600 before anything is written to it: it holds the account values.
std::unique_ptr<QSettings> OpenSettingsStore();
// Writes and syncs the store, then makes sure its file is readable by the user only. False when
// the file could not be written; it then keeps what it held (the store replaces it whole).
bool SyncSettingsStore(QSettings& store);
// The file of the store, for messages.
QString SettingsStoreFileName();
// One stored value as text, read fresh from the file ("Update/FInstMorva" at start-up); the
// fallback when it is missing.
QString ReadStoredValue(const QString& key, const QString& fallback = QString());
// Writes one value alone and syncs (start-up's "Settings/HostName").
void WriteStoredValue(const QString& key, const QString& value);
// A stored value as text. A hand-edited value with commas reads back as a list; it is one text.
QString ReadText(const QSettings& store, const QString& key);

// Fills Settings from the store; every missing value is written with its default first, and the
// call ends with SaveSettings and SettingsChanged.
void LoadSettings();
// Writes every value of Settings to the store (Update/Help and Update/Skins are never lowered),
// then tells the change handlers when a value changed (see TSettingsEdit).
void SaveSettings();
// SaveSettings for a caller that tells the user when the file could not be written: false then.
bool TrySaveSettings();

// Main thread. Whoever works from a copy of settings values on other threads (a download run)
// has its copy renewed through a handler; SettingsChanged runs every handler at once. The id
// removes the handler again.
int AddSettingsChangeHandler(std::function<void()> handler);
void RemoveSettingsChangeHandler(int id);
void SettingsChanged();

// A change of settings values, main thread only. When the outermost edit ends (however its
// scope is left), the change handlers run once if any value of Settings differs from what they
// were last told; a save outside any edit does the same. So a writer that changes many values
// renews a run's copy once, and one that changes nothing renews nothing.
class TSettingsEdit
{
public:
    TSettingsEdit();
    ~TSettingsEdit();
    TSettingsEdit(const TSettingsEdit&) = delete;
    TSettingsEdit& operator=(const TSettingsEdit&) = delete;
};

// The stored user name, password and e-mail pass through this in both directions: every
// character from code 32 upward is combined with the key by exclusive or, lower codes stay.
QString ScrambleText(const QString& text, char key);
// The same on 8-bit bytes, as the account preset file holds its cells.
QByteArray ScrambleBytes(const QByteArray& bytes, char key);

// The scramble key of the deployment setting Account/ScrambleKey (a number 0..31), or
// DefaultScrambleKey when it is missing or not such a number. The Updater uses the same.
constexpr int DefaultScrambleKey = 7;
char ScrambleKey();

// The account preset file "setting.dat" of the program folder, kept until the program ends.
extern TStruckturdaten SettingDatTable;
// When "setting.dat" lies in the program folder, its first row replaces user name, password,
// host and e-mail, and the settings are saved.
void ApplyAccountPreset();
