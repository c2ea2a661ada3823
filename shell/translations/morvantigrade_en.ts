<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>DecodeStep</name>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="159"/>
        <source>Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decoding failed (YEnc). The output file could not be created! Error message: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="195"/>
        <source>Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decoding failed (UUCode). The output file could not be created! Error message: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="199"/>
        <source>Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decoding failed (Base64). The output file could not be created! Error message: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="297"/>
        <source>Cryptalgorythmus konnte nicht ermittelt werden...</source>
        <translation>The encoding algorithm could not be determined...</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="305"/>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>No download folder chosen. Please choose a folder in the settings!</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="339"/>
        <source>Datei erfolgreich Decodiert...</source>
        <translation>File decoded successfully...</translation>
    </message>
</context>
<context>
    <name>FindListViewItem</name>
    <message>
        <location filename="../FindListViewItem.cpp" line="13"/>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>No further results were found.</translation>
    </message>
</context>
<context>
    <name>ParRar</name>
    <message>
        <location filename="../../engine/ParRarSettingsFile.cpp" line="94"/>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <location filename="../../engine/ParRarSettingsFile.cpp" line="111"/>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
</context>
<context>
    <name>RunMonitors</name>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="93"/>
        <source>0 Std. 0 min.</source>
        <translation>0 hrs. 0 min.</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="165"/>
        <source>Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch Zwangstrennung). Deshalb müssen alle Leitungen neu verbunden werden...</source>
        <translation>Attention! The connection to the internet has been lost (e.g. by a forced disconnect). Therefore all lines have to be reconnected...</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="222"/>
        <source>ca. %1 Std. %2 min.</source>
        <translation>approx. %1 hrs. %2 min.</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="242"/>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="243"/>
        <source> Prozent</source>
        <translation> percent</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="244"/>
        <source>Gesamtgröße :</source>
        <translation>Total size:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="246"/>
        <source>Speed :</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="248"/>
        <source>Restzeit :</source>
        <translation>Time left:</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="40"/>
        <source>Community neu verbinden</source>
        <translation>Reconnect community</translation>
    </message>
</context>
<context>
    <name>TLeitungen</name>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="315"/>
        <source>Verbindung %1 zum Usenet System fehlgeschlagen. </source>
        <translation>Connection %1 to the Usenet system failed. </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="318"/>
        <location filename="../../engine/Leitungen.cpp" line="368"/>
        <source>Port: </source>
        <translation>Port: </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="353"/>
        <source>, Versuche erneute Verbindung ! (</source>
        <translation>, trying to connect again! (</translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="359"/>
        <source>, Verbindung kann nicht hergestellt werden ! (</source>
        <translation>, the connection cannot be established! (</translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="365"/>
        <source>Verbindung %1 zum Usenet System hergestellt. </source>
        <translation>Connection %1 to the Usenet system established. </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="378"/>
        <source>Verbinden zum Usenet Server %1...</source>
        <translation>Connecting to Usenet server %1...</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="79"/>
        <source>Links anzeigen</source>
        <translation>Show links</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="80"/>
        <source>Favoriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="81"/>
        <source>Indexing</source>
        <translation>Indexing</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="82"/>
        <source>Infoseiten</source>
        <translation>Information pages</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="83"/>
        <source>Foren</source>
        <translation>Forums</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="84"/>
        <source>Suchmaschine</source>
        <translation>Search engine</translation>
    </message>
</context>
<context>
    <name>TLogTab</name>
    <message>
        <location filename="../TLogTab.cpp" line="123"/>
        <source>Protokoll speichern</source>
        <translation>Save log</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="124"/>
        <source>Alle Protokolle in eine Datei speichern</source>
        <translation>Save all logs into one file</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="125"/>
        <source>Tracert</source>
        <translation>Tracert</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="126"/>
        <source>Den Weg zum Newsserver verfolgen</source>
        <translation>Trace the route to the news server</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="127"/>
        <source>Allgemeine / Fehler Ausgaben</source>
        <translation>General / error output</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="128"/>
        <source>Leitungsausgaben</source>
        <translation>Line output</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="130"/>
        <source>Leitung %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="142"/>
        <source>LOG-Files speichern</source>
        <translation>Save log files</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="144"/>
        <source>Log Files (*.LOG)</source>
        <translation>Log files (*.LOG)</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="144"/>
        <source>Alle Dateien (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <location filename="../TMainStatusBar.cpp" line="61"/>
        <source>Hier wird der aktuelle Tarif oder das verbleibende Restvolumen eines Blockaccounts angezeigt</source>
        <translation>Shows the current tariff or the remaining volume of a block account</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="64"/>
        <source>Hier wird der aktuelle Downloadstatus des gesamten Auftrags angezeigt</source>
        <translation>Shows the download progress of the whole order</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="67"/>
        <source>Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt</source>
        <translation>Shows the size of the whole download order in megabytes</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="68"/>
        <source>Hier werden die benutzten Leitungen in Klammern und die durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt</source>
        <translation>Shows the lines in use in brackets and the average download speed in KB/s</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="71"/>
        <source>Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt</source>
        <translation>Shows the files of the download order still to do</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="73"/>
        <source>Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt</source>
        <translation>Shows the average remaining time of the current download order</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="75"/>
        <source>Hier wird der restliche freie Festplattenspeicher des Downloadordners angezeigt</source>
        <translation>Shows the free disk space left in the download folder</translation>
    </message>
</context>
<context>
    <name>TNewsreaderTab</name>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="67"/>
        <source>Server :</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="68"/>
        <source>Filter :</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="69"/>
        <source>Filtern</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="70"/>
        <source>Neuer Beitrag</source>
        <translation>New post</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="71"/>
        <source>Antworten</source>
        <translation>Reply</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="72"/>
        <source>Newsgroup</source>
        <translation>Newsgroup</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>TRunController</name>
    <message>
        <location filename="../../engine/RunController.cpp" line="111"/>
        <source>Kein Downloadauftrag vorhanden.</source>
        <translation>No download order present.</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="117"/>
        <source>Kein wartender Downloadauftrag vorhanden.</source>
        <translation>No waiting download order present.</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="123"/>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>No download folder chosen. Please choose a folder in the settings!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="128"/>
        <source>Das Download Verzeichnis konnte nicht angelegt werden !</source>
        <translation>The download folder could not be created!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="133"/>
        <source>Das Cache Verzeichnis konnte nicht angelegt werden !</source>
        <translation>The cache folder could not be created!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="185"/>
        <source>Beginne mit dem Prüfen der ausgewählten Dateien...</source>
        <translation>Starting to check the selected files...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="186"/>
        <source>Beginne mit dem Download der ausgewählten Dateien...</source>
        <translation>Starting to download the selected files...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="292"/>
        <source>Beginne mit dem Prüfen der Datei </source>
        <translation>Starting to check the file </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="293"/>
        <source>Beginne mit dem Download der Datei </source>
        <translation>Starting to download the file </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="355"/>
        <source>Beginne mit Decodieren der Datei </source>
        <translation>Starting to decode the file </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="360"/>
        <source>Ein Fehler ist aufgetreten. Datei konnte nicht decodiert werden ! Fehlermeldung : </source>
        <translation>An error occurred. The file could not be decoded! Error message: </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="378"/>
        <location filename="../../engine/RunController.cpp" line="381"/>
        <source>Datei </source>
        <translation>File </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="378"/>
        <source> ist nicht vollständig vorhanden...</source>
        <translation> is not completely present...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="381"/>
        <source> ist vollständig vorhanden...</source>
        <translation> is completely present...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="33"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="220"/>
        <source>Prüfen: </source>
        <translation>Check: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="33"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="220"/>
        <source> / Fehler: </source>
        <translation> / Errors: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="34"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="221"/>
        <source> / Gesamt: </source>
        <translation> / Total: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="36"/>
        <source>Anzahl Prüfung Gesamt :</source>
        <translation>Checks in total:</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="118"/>
        <source>Achtung !!!! Das Download Verzeichnis existiert nicht !</source>
        <translation>Attention!!!! The download folder does not exist!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="119"/>
        <source>Es steht kein Festplattenplatz im Downloadverzeichnis zur Verfügung !</source>
        <translation>There is no disk space left in the download folder!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="120"/>
        <source>Achtung !!!! Das Cache Verzeichnis existiert nicht !</source>
        <translation>Attention!!!! The cache folder does not exist!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="121"/>
        <source>Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !</source>
        <translation>There is no disk space left in the cache folder!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="152"/>
        <source>Aufträge : </source>
        <translation>Orders: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="154"/>
        <source>Frei : </source>
        <translation>Free: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="194"/>
        <source>Fertig mit dem Download der Dateien. Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Finished downloading the files. Do you want to open the download folder now?</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="197"/>
        <source>Download beendet...</source>
        <translation>Download finished...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="219"/>
        <source>Fertig mit dem Prüfen der Dateien...</source>
        <translation>Finished checking the files...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="254"/>
        <source>Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !</source>
        <translation>The download was cancelled because the disk space is used up!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="258"/>
        <source>Der Dateitransfer wurde unterbrochen. Er kann aber jederzeit fortgesetzt werden. Einfach den Download erneut starten...</source>
        <translation>The file transfer was interrupted. It can be resumed at any time, though. Simply start the download again...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="267"/>
        <source>Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.</source>
        <translation>The file check was interrupted. It can be resumed at any time, though.</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="272"/>
        <source>Es konnte keine Verbindung zu den Usenetservern hergestellt werden. Der Download wurde abgebrochen !</source>
        <translation>No connection to the Usenet servers could be established. The download was cancelled!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="294"/>
        <source>Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !</source>
        <translation>The computer is going into standby. The download is being interrupted!</translation>
    </message>
</context>
<context>
    <name>TSearchTab</name>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="267"/>
        <source>Suchmaschine</source>
        <translation>Search engine</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="268"/>
        <source>NZB-Pool Suchmaschine</source>
        <translation>NZB pool search</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="269"/>
        <source>Morvantigrade Suchmaschine</source>
        <translation>Morvantigrade search</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="270"/>
        <source>Suchmaschine neu verbinden</source>
        <translation>Reconnect search engine</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="271"/>
        <source>NZB-Pools anzeigen</source>
        <translation>Show NZB pools</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="272"/>
        <source>Liste leeren</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="273"/>
        <source>Auswahl in die Transferliste übernehmen</source>
        <translation>Add selection to the transfer list</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="274"/>
        <source>NZB-Datei in den Pool hochladen</source>
        <translation>Upload NZB file to the pool</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="275"/>
        <source>Neuen Pool hinzufügen</source>
        <translation>Add new pool</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="276"/>
        <source>Bewertungen lesen</source>
        <translation>Read ratings</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="277"/>
        <source>Bewertung schreiben</source>
        <translation>Write rating</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="278"/>
        <source>Pool :</source>
        <translation>Pool:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="279"/>
        <source>Datum :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="280"/>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="281"/>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="282"/>
        <source>Suche :</source>
        <translation>Search:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="283"/>
        <location filename="../../features/ui/TSearchTab.cpp" line="296"/>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="284"/>
        <source>Bewertung :</source>
        <translation>Rating:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Bewertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="286"/>
        <source>Neuer Pool</source>
        <translation>New pool</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="287"/>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="288"/>
        <source>Beschreibung :</source>
        <translation>Description:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="289"/>
        <source>Host :</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="290"/>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="291"/>
        <source>Verzeichnis :</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="292"/>
        <source>User :</source>
        <translation>User:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="293"/>
        <source>Pass :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="294"/>
        <source>Suchbegriff :</source>
        <translation>Search term:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="295"/>
        <source>Newsgroup :</source>
        <translation>Newsgroup:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="297"/>
        <source>Newsgroups</source>
        <translation>Newsgroups</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="298"/>
        <source>Websuche</source>
        <translation>Web search</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="299"/>
        <source>Dateien</source>
        <translation>Files</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="300"/>
        <source>Dateigruppen</source>
        <translation>File groups</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="301"/>
        <source>Erweiterte Suche</source>
        <translation>Advanced search</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="302"/>
        <source>Favorit löschen</source>
        <translation>Delete favourite</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="303"/>
        <source>Favoriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="304"/>
        <source>Alle Newsgroups</source>
        <translation>All newsgroups</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="305"/>
        <source>Alle Favoriten</source>
        <translation>All favourites</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="306"/>
        <source>Gewählter Favorit</source>
        <translation>Selected favourite</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="307"/>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="308"/>
        <source>Dateigröße</source>
        <translation>File size</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="309"/>
        <source>Größe begrenzen (MB)</source>
        <translation>Limit size (MB)</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="310"/>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="311"/>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="312"/>
        <source>Dateialter</source>
        <translation>File age</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <location filename="../StartUp.cpp" line="316"/>
        <source>Das Protokoll für Leitung %1 ist über die Einstellungen deaktiviert !</source>
        <translation>Logging for line %1 is disabled in the settings!</translation>
    </message>
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="69"/>
        <source>Support neu verbinden</source>
        <translation>Reconnect support</translation>
    </message>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="70"/>
        <source>Startseite</source>
        <translation>Home page</translation>
    </message>
</context>
<context>
    <name>TTransferListModel</name>
    <message>
        <location filename="../TTransferListModel.cpp" line="127"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="129"/>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="131"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="133"/>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="135"/>
        <source>Verzeichnis</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="137"/>
        <source>Teile</source>
        <translation>Parts</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="139"/>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="141"/>
        <source>Datum des NZB</source>
        <translation>NZB date</translation>
    </message>
</context>
<context>
    <name>TTransferTab</name>
    <message>
        <location filename="../TTransferTab.cpp" line="210"/>
        <source>NZB-Listen laden</source>
        <translation>Load NZB lists</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="211"/>
        <location filename="../TTransferTab.cpp" line="223"/>
        <source>Downloadauftrag laden</source>
        <translation>Load download order</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="212"/>
        <location filename="../TTransferTab.cpp" line="224"/>
        <source>Downloadauftrag speichern</source>
        <translation>Save download order</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="213"/>
        <source>Downloadauftrag löschen</source>
        <translation>Delete download order</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="214"/>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Start and stop par and rar (button pressed = start, button normal = stopped)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="216"/>
        <source>Downloadauftrag prüfen</source>
        <translation>Check download order</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="217"/>
        <source>Downloadauftrag starten</source>
        <translation>Start download order</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="219"/>
        <source>Nach erfolgreichem Abschluss des Downloadauftrages wird der PC heruntergefahren  (Button gedrückt = herunterfahren, Button normal = nicht herunterfahren)</source>
        <translation>The PC shuts down once the download order has finished successfully (button pressed = shut down, button normal = do not shut down)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="221"/>
        <source>Download der Dateien anhalten</source>
        <translation>Stop downloading the files</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="222"/>
        <source>NZB Datei laden</source>
        <translation>Load NZB file</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="225"/>
        <source>Downloadauftrag löschen ...</source>
        <translation>Delete download order ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="226"/>
        <source>Alles löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="227"/>
        <source>Auswahl löschen</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="228"/>
        <source>Downloadauftrag markieren</source>
        <translation>Select download order</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="229"/>
        <source>Downloadauftrag verschieben ...</source>
        <translation>Move download order ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="230"/>
        <source>nach oben</source>
        <translation>to the top</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="231"/>
        <source>nach unten</source>
        <translation>to the bottom</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="232"/>
        <source>Download starten</source>
        <translation>Start download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="233"/>
        <source>Downloadprüfung starten</source>
        <translation>Start download check</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="234"/>
        <source>Download abbrechen</source>
        <translation>Cancel download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="235"/>
        <source>Download speichern unter ...</source>
        <translation>Save download under ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="236"/>
        <source>Gruppenname</source>
        <translation>group name</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="237"/>
        <source>neuem Verzeichnis</source>
        <translation>new folder</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="238"/>
        <source>Status ändern ...</source>
        <translation>Change status ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="239"/>
        <source>Auswahl auf &apos;Warte auf Download&apos;</source>
        <translation>Selection to &apos;Warte auf Download&apos; (waiting)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="240"/>
        <source>Auswahl auf &apos;Download deaktiviert&apos;</source>
        <translation>Selection to &apos;Download deaktiviert&apos; (disabled)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="241"/>
        <source>Alle auf &apos;Warte auf Download&apos;</source>
        <translation>All to &apos;Warte auf Download&apos; (waiting)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="242"/>
        <source>Alle auf &apos;Download deaktiviert&apos;</source>
        <translation>All to &apos;Download deaktiviert&apos; (disabled)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="357"/>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Do you really want to delete the selection?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="35"/>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="36"/>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="37"/>
        <source>Abbrechen</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="38"/>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>TfrmEinstellungen</name>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="78"/>
        <source> Sekunden</source>
        <translation> seconds</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="264"/>
        <source>Die benötigten Par und Rar Komponenten sind nicht vorhanden. Diese bitte über das Update nachladen</source>
        <translation>The required par and rar components are missing. Please download them via the update.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="313"/>
        <source>Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum Download Ordner. Einstellungen bitte überprüfen !</source>
        <translation>The path to the cache folder is the same as the path to the download folder. Please check the settings!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="316"/>
        <source>Bitte ein gültiges Downloadverzeichnis auswählen !</source>
        <translation>Please select a valid download folder!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="326"/>
        <source>Bitte ein gültiges Cache Verzeichnis auswählen !</source>
        <translation>Please select a valid cache folder!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="340"/>
        <source>Der Pfad zum Cache Ordner liegt im Download Ordner oder enthält ihn. Einstellungen bitte überprüfen !</source>
        <translation>The path to the cache folder lies inside the download folder or contains it. Please check the settings!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="345"/>
        <source>Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit könnte es Probleme geben mit der Speicherung von langen Dateinamen. Bitte ein neues Downloadverzeichnis wählen.</source>
        <translation>The path to the download folder is longer than 150 characters. This could cause problems when saving long file names. Please choose a new download folder.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="353"/>
        <source>Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Please specify a valid par and rar folder for the check.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="361"/>
        <source>Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Please specify a valid silent download folder for the check.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="367"/>
        <source>Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !</source>
        <translation>A folder for the silent download could not be created!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="377"/>
        <source>Bitte einen Usernamen eingeben !</source>
        <translation>Please enter a user name!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="381"/>
        <source>Bitte ein Passwort eingeben !</source>
        <translation>Please enter a password!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="385"/>
        <source>Bitte einen NNTP Host auswählen oder eingeben !</source>
        <translation>Please select or enter an NNTP host!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="498"/>
        <source>Es wurden mehr Leitungen ausgewählt als durch den Tarif erlaubt sind !</source>
        <translation>More lines were selected than your tariff allows!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="66"/>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="79"/>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="80"/>
        <source>Par und Rar / Newsreader</source>
        <translation>Par and rar / Newsreader</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="81"/>
        <source>Silent Download</source>
        <translation>Silent download</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="83"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="84"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="137"/>
        <source>Verzeichnis auswählen</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="165"/>
        <location filename="../TfrmEinstellungenLayout.cpp" line="334"/>
        <source>Username :</source>
        <translation>User name:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="165"/>
        <location filename="../TfrmEinstellungenLayout.cpp" line="335"/>
        <source>Passwort :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="166"/>
        <location filename="../TfrmEinstellungenLayout.cpp" line="335"/>
        <source>E-Mail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="166"/>
        <source>Host/Server :</source>
        <translation>Host/server:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="167"/>
        <source>Tarifauswahl :</source>
        <translation>Tariff selection:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="167"/>
        <source>Leitungen :</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="180"/>
        <source>Port erzwingen :</source>
        <translation>Force port:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="181"/>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="191"/>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="192"/>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="193"/>
        <source>Lettisch</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="194"/>
        <source>Italienisch</source>
        <translation>Italian</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="195"/>
        <source>Polnisch</source>
        <translation>Polish</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="196"/>
        <source>Morvantigrade Sprache :</source>
        <translation>Morvantigrade language:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="206"/>
        <source>Morvantigrade Style :</source>
        <translation>Morvantigrade style:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="219"/>
        <source>Download :</source>
        <translation>Download:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="221"/>
        <source>Cache :</source>
        <translation>Cache:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="227"/>
        <source>In welcher Priorität soll das Programm laufen :</source>
        <translation>Priority the program runs at:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="241"/>
        <source>automatische Speicherung des Downloadauftrags :</source>
        <translation>Automatically save the download order:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="247"/>
        <source>Morvantigrade im Beginner Modus starten :</source>
        <translation>Start Morvantigrade in beginner mode:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="248"/>
        <source>Im Protokoll alle Leitungsvorgänge anzeigen :</source>
        <translation>Show all line activity in the log:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="249"/>
        <source>Debug Modus aktivieren :</source>
        <translation>Enable debug mode:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="251"/>
        <source>erledigte Downloads in der Transferliste löschen :</source>
        <translation>Delete finished downloads from the transfer list:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="252"/>
        <source>Morvantigrade in die Tray minimieren :</source>
        <translation>Minimise Morvantigrade to the tray:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="253"/>
        <source>Morvantigrade immer maximiert starten :</source>
        <translation>Always start Morvantigrade maximised:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="255"/>
        <source>Par2 Dateien in Transferliste automatisch deaktivieren :</source>
        <translation>Automatically disable par2 files in the transfer list:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="257"/>
        <source>Die Kurzhilfe zum Morvantigrade anzeigen :</source>
        <translation>Show the Morvantigrade quick help:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="282"/>
        <source>Par und Rar Einstellungen</source>
        <translation>Par and rar settings</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="285"/>
        <source>Par und Rar aktivieren</source>
        <translation>Enable par and rar</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="286"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="290"/>
        <source>Überprüfungsverzeichnis :</source>
        <translation>Verification folder:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="293"/>
        <source>Entpackungsverzeichnis :</source>
        <translation>Extraction folder:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="298"/>
        <source>Löschen der Par/Rar Files nach erfolgtem Reparieren und Entpacken</source>
        <translation>Delete the par/rar files after successful repair and extraction</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="300"/>
        <source>Die gelöschten Dateien in den Papierkorb legen</source>
        <translation>Move the deleted files to the recycle bin</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="303"/>
        <source>Alle noch zusätzliche Daten in das Entpackungsverzeichnis kopieren</source>
        <translation>Copy all remaining additional data to the extraction folder</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="309"/>
        <source>Newsreader Einstellungen :</source>
        <translation>Newsreader settings:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="315"/>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="317"/>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="319"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="324"/>
        <source>Verfügbare Server</source>
        <translation>Available servers</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="334"/>
        <source>Server :</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="336"/>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="360"/>
        <source>Silent Download aktivieren</source>
        <translation>Enable silent download</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="374"/>
        <source>Verzeichnis :</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="378"/>
        <source>Überprüfungsintervall :</source>
        <translation>Check interval:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="382"/>
        <source>Download soll gestartet werden zwischen :</source>
        <translation>Start the download between:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="385"/>
        <source>und</source>
        <translation>and</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="48"/>
        <source>Sie haben keinen News Server eingegeben !</source>
        <translation>You have not entered a news server!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="52"/>
        <source>Sie haben keine E-Mail Adresse eingegeben !</source>
        <translation>You have not entered an e-mail address!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="59"/>
        <source>Die Angaben zum News Server dürfen kein Semikolon enthalten !</source>
        <translation>The news server details must not contain a semicolon!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="71"/>
        <source>News Server wurde hinzugefügt.</source>
        <translation>News server has been added.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="81"/>
        <source>News Server wurde gelöscht.</source>
        <translation>News server has been deleted.</translation>
    </message>
</context>
<context>
    <name>TfrmLizenz</name>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="16"/>
        <source>Disclaimer / Vereinbarung</source>
        <translation>Disclaimer / agreement</translation>
    </message>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="24"/>
        <source>&amp;Einverstanden</source>
        <translation>&amp;Agree</translation>
    </message>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="26"/>
        <source>&amp;Ablehnen  und schliessen</source>
        <translation>&amp;Decline and close</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../TfrmMain.cpp" line="345"/>
        <source>Morvantigrade Version 0.1.0.17</source>
        <translation>Morvantigrade Version 0.1.0.17</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="346"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="347"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Transferliste</source>
        <translation>Transfer list</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="348"/>
        <location filename="../TfrmMain.cpp" line="369"/>
        <source>Newsreader</source>
        <translation>Newsreader</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="349"/>
        <location filename="../TfrmMain.cpp" line="367"/>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="350"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Link Liste</source>
        <translation>Link list</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="351"/>
        <location filename="../TfrmMain.cpp" line="367"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="352"/>
        <source>Dateien</source>
        <translation>Files</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="353"/>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="354"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="355"/>
        <source>Die Suchmaschinen anzeigen</source>
        <translation>Show the search engines</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="356"/>
        <source>Die Transferliste anzeigen</source>
        <translation>Show the transfer list</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="357"/>
        <source>Den Newsreader anzeigen</source>
        <translation>Show the newsreader</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="358"/>
        <source>Die Community anzeigen</source>
        <translation>Show the community</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="359"/>
        <source>Die Link Liste anzeigen</source>
        <translation>Show the link list</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="360"/>
        <source>Den Support anzeigen</source>
        <translation>Show support</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="361"/>
        <source>Das Downloadverzeichnis öffnen</source>
        <translation>Open the download folder</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="362"/>
        <source>Die Einstellungen öffnen</source>
        <translation>Open the settings</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="363"/>
        <source>Die Hilfe zur aktuellen Seite öffnen</source>
        <translation>Open the help for the current page</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="364"/>
        <source>User :</source>
        <translation>User:</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="364"/>
        <source>Pass :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="364"/>
        <source>Host :</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="367"/>
        <source>Protokoll</source>
        <translation>Log</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="369"/>
        <source>Versionsinfo</source>
        <translation>Version info</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="373"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="374"/>
        <location filename="../TfrmMain.cpp" line="394"/>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="375"/>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Deutsch</source>
        <translation>&amp;German</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Englisch</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Lettisch</source>
        <translation>&amp;Latvian</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="377"/>
        <source>&amp;Italienisch</source>
        <translation>&amp;Italian</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="377"/>
        <source>&amp;Polnisch</source>
        <translation>&amp;Polish</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="380"/>
        <source>&amp;Extras</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="381"/>
        <source>&amp;Protokoll anzeigen</source>
        <translation>Show &amp;log</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="382"/>
        <source>Copyrightverletzungen anzeigen</source>
        <translation>Report copyright infringements</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="383"/>
        <source>&amp;Online Update</source>
        <translation>&amp;Online update</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="384"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="385"/>
        <source>Hilfe M&amp;orvantigrade</source>
        <translation>M&amp;orvantigrade help</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="386"/>
        <source>Hilfe &amp;Community</source>
        <translation>&amp;Community help</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="387"/>
        <source>Hilfe &amp;Suche</source>
        <translation>&amp;Search help</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="388"/>
        <source>Hilfe N&amp;ZB-Pool Suche</source>
        <translation>N&amp;ZB pool search help</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="389"/>
        <source>Hilfe &amp;Transferliste</source>
        <translation>&amp;Transfer list help</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="390"/>
        <source>Hilfe S&amp;upport</source>
        <translation>S&amp;upport help</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="391"/>
        <source>Über / &amp;Versionsinfo</source>
        <translation>About / &amp;version info</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="392"/>
        <source>Morvantigrade &amp;öffnen</source>
        <translation>&amp;Open Morvantigrade</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="393"/>
        <source>&amp;Updateprogramm starten</source>
        <translation>Start the &amp;updater</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="395"/>
        <source>Morvantigrade Kurzhilfe</source>
        <translation>Morvantigrade quick help</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="149"/>
        <source>Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von Nöten. Hinweis: ...</source>
        <translation>Here you can talk to us or to other users. You can read all posts or download programs without registering. If you want to write posts yourself, a free registration is needed. Note: ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="154"/>
        <source>Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem können Sie uns hier über Störungen im System oder Copyrightverstöße informieren ...</source>
        <translation>Here you find the account management. You can look up your transfer volume (block and test accounts) or book additional volume. You can also tell us about faults in the system or copyright infringements ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="165"/>
        <source>Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton klicken, um den Download zu starten. Sollte die Verbindung einmal fehlschlagen, kann dies ...</source>
        <translation>This is where you start your downloads. Once you see your chosen files listed here, all you need to do is click the green start button to start the download. Should the connection fail at some point, this can ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="172"/>
        <source>Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste einfach mit Maus ...</source>
        <translation>To show the contents of a pool, first click the NZB button with the magnifier. After confirming the notice, click one of the two buttons next to the date. To move entries into the transfer list, simply use the mouse ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="177"/>
        <source>Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum übertragen in die Transferliste, ...</source>
        <translation>Do not make search terms too specific, or search for only part of the whole term. Note: some search terms are excluded (e.g. MP3, gif, jpg..) because they are too general. To move results into the transfer list, ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="184"/>
        <source>Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste klicken ...</source>
        <translation>You can show the links by clicking the heart button. Then you can open the links as in your web browser by clicking the link in the navigation bar ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="189"/>
        <source>Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über Textgruppen surfen ...</source>
        <translation>This is an online newsreader. You can browse text groups at your leisure ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="192"/>
        <source>Hier wird die Versionsinfo angezeigt ...</source>
        <translation>The version information is shown here ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="199"/>
        <source>Kurz-Tip:</source>
        <translation>Quick tip:</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="159"/>
        <source>Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir die Ursache untersuchen können ...</source>
        <translation>All messages and states of the current download are shown here. Should a download fail, please save this log and send it together with the NZB file to our support (%1), so that we can look into the cause ...</translation>
    </message>
    <message>
        <location filename="../../engine/ParRarButton.cpp" line="23"/>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Start and stop par and rar (button pressed = start, button normal = stopped)</translation>
    </message>
</context>
<context>
    <name>TfrmSaveDlg</name>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="40"/>
        <source>Bitte wählen Sie einen Verzeichnisnamen</source>
        <translation>Please choose a folder name</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="41"/>
        <source>Bitte geben Sie den gewünschten Verzeichnisnamen ein :</source>
        <translation>Please enter the folder name you want:</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="42"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="43"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="85"/>
        <source>Bitte geben Sie einen Verzeichnisnamen an.</source>
        <translation>Please enter a folder name.</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="90"/>
        <source>Sie haben einen ungültigen Verzeichnisnamen eingegeben. Bitte überprüfen Sie Ihre Eingabe !</source>
        <translation>You have entered an invalid folder name. Please check your input!</translation>
    </message>
</context>
</TS>
