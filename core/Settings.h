#pragma once
// The program's configuration: every stored value as a field named after it, in one program-wide
// object. LoadSettings fills it from the settings store, SaveSettings writes it back after every
// change. Flags are the texts "0"/"1" ("no"/"yes" for Disclaimer), numbers decimal texts, except
// the six integers and two times of day below.
#include <QString>
#include <QTime>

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
};

// The program-wide settings; main thread only (workers get copies of what they need).
extern TSettings Settings;

// The installed main-program version, written to Update/Programm on every save.
inline const QString ProgramVersionText = QStringLiteral("01017");

void LoadSettings();
void SaveSettings();
QString ScrambleText(const QString& text, char key);
void ApplyAccountPreset();
