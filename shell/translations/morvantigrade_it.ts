<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>DecodeStep</name>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="159"/>
        <source>Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decodifica non riuscita (YEnc). Impossibile creare il file di output! Messaggio di errore: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="195"/>
        <source>Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decodifica non riuscita (UUCode). Impossibile creare il file di output! Messaggio di errore: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="199"/>
        <source>Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decodifica non riuscita (Base64). Impossibile creare il file di output! Messaggio di errore: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="297"/>
        <source>Cryptalgorythmus konnte nicht ermittelt werden...</source>
        <translation>Impossibile determinare l&apos;algoritmo di codifica...</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="305"/>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nessuna cartella di download scelta. Scegli una cartella nelle impostazioni!</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="339"/>
        <source>Datei erfolgreich Decodiert...</source>
        <translation>File decodificato correttamente...</translation>
    </message>
</context>
<context>
    <name>FindListViewItem</name>
    <message>
        <location filename="../FindListViewItem.cpp" line="13"/>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>Non sono stati trovati altri risultati.</translation>
    </message>
</context>
<context>
    <name>ParRar</name>
    <message>
        <location filename="../../engine/ParRarSettingsFile.cpp" line="94"/>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <location filename="../../engine/ParRarSettingsFile.cpp" line="111"/>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
</context>
<context>
    <name>RunMonitors</name>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="93"/>
        <source>0 Std. 0 min.</source>
        <translation>0 ore 0 min.</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="165"/>
        <source>Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch Zwangstrennung). Deshalb müssen alle Leitungen neu verbunden werden...</source>
        <translation>Attenzione! La connessione a Internet è stata persa (ad es. per una disconnessione forzata). Per questo tutte le linee devono essere ricollegate...</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="222"/>
        <source>ca. %1 Std. %2 min.</source>
        <translation>ca. %1 ore %2 min.</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="242"/>
        <source>Status :</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="243"/>
        <source> Prozent</source>
        <translation> percento</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="244"/>
        <source>Gesamtgröße :</source>
        <translation>Dimensione totale:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="246"/>
        <source>Speed :</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="248"/>
        <source>Restzeit :</source>
        <translation>Tempo residuo:</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="40"/>
        <source>Community neu verbinden</source>
        <translation>Riconnetti la community</translation>
    </message>
</context>
<context>
    <name>TLeitungen</name>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="315"/>
        <source>Verbindung %1 zum Usenet System fehlgeschlagen. </source>
        <translation>Connessione %1 al sistema Usenet non riuscita. </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="318"/>
        <location filename="../../engine/Leitungen.cpp" line="368"/>
        <source>Port: </source>
        <translation>Porta: </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="353"/>
        <source>, Versuche erneute Verbindung ! (</source>
        <translation>, nuovo tentativo di connessione! (</translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="359"/>
        <source>, Verbindung kann nicht hergestellt werden ! (</source>
        <translation>, impossibile stabilire la connessione! (</translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="365"/>
        <source>Verbindung %1 zum Usenet System hergestellt. </source>
        <translation>Connessione %1 al sistema Usenet stabilita. </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="378"/>
        <source>Verbinden zum Usenet Server %1...</source>
        <translation>Connessione al server Usenet %1...</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="79"/>
        <source>Links anzeigen</source>
        <translation>Mostra i link</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="80"/>
        <source>Favoriten</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="81"/>
        <source>Indexing</source>
        <translation>Indicizzazione</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="82"/>
        <source>Infoseiten</source>
        <translation>Pagine informative</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="83"/>
        <source>Foren</source>
        <translation>Forum</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="84"/>
        <source>Suchmaschine</source>
        <translation>Motore di ricerca</translation>
    </message>
</context>
<context>
    <name>TLogTab</name>
    <message>
        <location filename="../TLogTab.cpp" line="123"/>
        <source>Protokoll speichern</source>
        <translation>Salva registro</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="124"/>
        <source>Alle Protokolle in eine Datei speichern</source>
        <translation>Salva tutti i registri in un unico file</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="125"/>
        <source>Tracert</source>
        <translation>Tracert</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="126"/>
        <source>Den Weg zum Newsserver verfolgen</source>
        <translation>Traccia il percorso verso il news server</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="127"/>
        <source>Allgemeine / Fehler Ausgaben</source>
        <translation>Output generale / errori</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="128"/>
        <source>Leitungsausgaben</source>
        <translation>Output delle linee</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="130"/>
        <source>Leitung %1</source>
        <translation>Linea %1</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="142"/>
        <source>LOG-Files speichern</source>
        <translation>Salva file di registro</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="144"/>
        <source>Log Files (*.LOG)</source>
        <translation>File di registro (*.LOG)</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="144"/>
        <source>Alle Dateien (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <location filename="../TMainStatusBar.cpp" line="61"/>
        <source>Hier wird der aktuelle Tarif oder das verbleibende Restvolumen eines Blockaccounts angezeigt</source>
        <translation>Mostra la tariffa attuale o il volume residuo di un account a blocchi</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="64"/>
        <source>Hier wird der aktuelle Downloadstatus des gesamten Auftrags angezeigt</source>
        <translation>Mostra lo stato di download dell&apos;intero ordine</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="67"/>
        <source>Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt</source>
        <translation>Mostra la dimensione dell&apos;intero ordine di download in megabyte</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="68"/>
        <source>Hier werden die benutzten Leitungen in Klammern und die durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt</source>
        <translation>Mostra tra parentesi le linee in uso e la velocità media di download in KB/s</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="71"/>
        <source>Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt</source>
        <translation>Mostra i file rimanenti dell&apos;ordine di download</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="73"/>
        <source>Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt</source>
        <translation>Mostra il tempo residuo medio dell&apos;ordine di download attuale</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="75"/>
        <source>Hier wird der restliche freie Festplattenspeicher des Downloadordners angezeigt</source>
        <translation>Mostra lo spazio libero residuo nella cartella di download</translation>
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
        <translation>Filtro:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="69"/>
        <source>Filtern</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="70"/>
        <source>Neuer Beitrag</source>
        <translation>Nuovo messaggio</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="71"/>
        <source>Antworten</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="72"/>
        <source>Newsgroup</source>
        <translation>Newsgroup</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Betreff</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Von</source>
        <translation>Da</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>TRunController</name>
    <message>
        <location filename="../../engine/RunController.cpp" line="111"/>
        <source>Kein Downloadauftrag vorhanden.</source>
        <translation>Nessun ordine di download presente.</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="117"/>
        <source>Kein wartender Downloadauftrag vorhanden.</source>
        <translation>Nessun ordine di download in attesa presente.</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="123"/>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nessuna cartella di download scelta. Scegli una cartella nelle impostazioni!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="128"/>
        <source>Das Download Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Impossibile creare la cartella di download!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="133"/>
        <source>Das Cache Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Impossibile creare la cartella cache!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="185"/>
        <source>Beginne mit dem Prüfen der ausgewählten Dateien...</source>
        <translation>Inizio della verifica dei file selezionati...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="186"/>
        <source>Beginne mit dem Download der ausgewählten Dateien...</source>
        <translation>Inizio del download dei file selezionati...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="292"/>
        <source>Beginne mit dem Prüfen der Datei </source>
        <translation>Inizio della verifica del file </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="293"/>
        <source>Beginne mit dem Download der Datei </source>
        <translation>Inizio del download del file </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="355"/>
        <source>Beginne mit Decodieren der Datei </source>
        <translation>Inizio della decodifica del file </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="360"/>
        <source>Ein Fehler ist aufgetreten. Datei konnte nicht decodiert werden ! Fehlermeldung : </source>
        <translation>Si è verificato un errore. Impossibile decodificare il file! Messaggio di errore: </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="378"/>
        <location filename="../../engine/RunController.cpp" line="381"/>
        <source>Datei </source>
        <translation>Il file </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="378"/>
        <source> ist nicht vollständig vorhanden...</source>
        <translation> non è presente per intero...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="381"/>
        <source> ist vollständig vorhanden...</source>
        <translation> è presente per intero...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="33"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="220"/>
        <source>Prüfen: </source>
        <translation>Verifica: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="33"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="220"/>
        <source> / Fehler: </source>
        <translation> / Errori: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="34"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="221"/>
        <source> / Gesamt: </source>
        <translation> / Totale: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="36"/>
        <source>Anzahl Prüfung Gesamt :</source>
        <translation>Verifiche in totale:</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="118"/>
        <source>Achtung !!!! Das Download Verzeichnis existiert nicht !</source>
        <translation>Attenzione!!!! La cartella di download non esiste!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="119"/>
        <source>Es steht kein Festplattenplatz im Downloadverzeichnis zur Verfügung !</source>
        <translation>Non c&apos;è spazio libero su disco nella cartella di download!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="120"/>
        <source>Achtung !!!! Das Cache Verzeichnis existiert nicht !</source>
        <translation>Attenzione!!!! La cartella cache non esiste!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="121"/>
        <source>Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !</source>
        <translation>Non c&apos;è spazio libero su disco nella cartella cache!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="152"/>
        <source>Aufträge : </source>
        <translation>Ordini: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="154"/>
        <source>Frei : </source>
        <translation>Libero: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="194"/>
        <source>Fertig mit dem Download der Dateien. Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Download dei file completato. Vuoi aprire subito la cartella di download?</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="197"/>
        <source>Download beendet...</source>
        <translation>Download terminato...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="219"/>
        <source>Fertig mit dem Prüfen der Dateien...</source>
        <translation>Verifica dei file completata...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="254"/>
        <source>Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !</source>
        <translation>Il download è stato annullato perché lo spazio su disco è esaurito!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="258"/>
        <source>Der Dateitransfer wurde unterbrochen. Er kann aber jederzeit fortgesetzt werden. Einfach den Download erneut starten...</source>
        <translation>Il trasferimento dei file è stato interrotto. Può però essere ripreso in qualsiasi momento. Basta avviare di nuovo il download...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="267"/>
        <source>Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.</source>
        <translation>La verifica dei file è stata interrotta. Può però essere ripresa in qualsiasi momento.</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="272"/>
        <source>Es konnte keine Verbindung zu den Usenetservern hergestellt werden. Der Download wurde abgebrochen !</source>
        <translation>Impossibile stabilire una connessione ai server Usenet. Il download è stato annullato!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="294"/>
        <source>Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !</source>
        <translation>Il computer entra in standby. Il download viene interrotto!</translation>
    </message>
</context>
<context>
    <name>TSearchTab</name>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="267"/>
        <source>Suchmaschine</source>
        <translation>Motore di ricerca</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="268"/>
        <source>NZB-Pool Suchmaschine</source>
        <translation>Ricerca pool NZB</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="269"/>
        <source>Morvantigrade Suchmaschine</source>
        <translation>Ricerca Morvantigrade</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="270"/>
        <source>Suchmaschine neu verbinden</source>
        <translation>Riconnetti il motore di ricerca</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="271"/>
        <source>NZB-Pools anzeigen</source>
        <translation>Mostra i pool NZB</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="272"/>
        <source>Liste leeren</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="273"/>
        <source>Auswahl in die Transferliste übernehmen</source>
        <translation>Aggiungi la selezione all&apos;elenco dei trasferimenti</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="274"/>
        <source>NZB-Datei in den Pool hochladen</source>
        <translation>Carica il file NZB nel pool</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="275"/>
        <source>Neuen Pool hinzufügen</source>
        <translation>Aggiungi nuovo pool</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="276"/>
        <source>Bewertungen lesen</source>
        <translation>Leggi le valutazioni</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="277"/>
        <source>Bewertung schreiben</source>
        <translation>Scrivi valutazione</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="278"/>
        <source>Pool :</source>
        <translation>Pool:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="279"/>
        <source>Datum :</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="280"/>
        <source>Tag</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="281"/>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="282"/>
        <source>Suche :</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="283"/>
        <location filename="../../features/ui/TSearchTab.cpp" line="296"/>
        <source>Suchen</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="284"/>
        <source>Bewertung :</source>
        <translation>Valutazione:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Bewertung</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="286"/>
        <source>Neuer Pool</source>
        <translation>Nuovo pool</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="287"/>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="288"/>
        <source>Beschreibung :</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="289"/>
        <source>Host :</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="290"/>
        <source>Port :</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="291"/>
        <source>Verzeichnis :</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="292"/>
        <source>User :</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="293"/>
        <source>Pass :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="294"/>
        <source>Suchbegriff :</source>
        <translation>Termine di ricerca:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="295"/>
        <source>Newsgroup :</source>
        <translation>Newsgroup:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="297"/>
        <source>Newsgroups</source>
        <translation>Newsgroup</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="298"/>
        <source>Websuche</source>
        <translation>Ricerca web</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="299"/>
        <source>Dateien</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="300"/>
        <source>Dateigruppen</source>
        <translation>Gruppi di file</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="301"/>
        <source>Erweiterte Suche</source>
        <translation>Ricerca avanzata</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="302"/>
        <source>Favorit löschen</source>
        <translation>Elimina preferito</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="303"/>
        <source>Favoriten</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="304"/>
        <source>Alle Newsgroups</source>
        <translation>Tutte le newsgroup</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="305"/>
        <source>Alle Favoriten</source>
        <translation>Tutti i preferiti</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="306"/>
        <source>Gewählter Favorit</source>
        <translation>Preferito selezionato</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="307"/>
        <source>Anzeige</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="308"/>
        <source>Dateigröße</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="309"/>
        <source>Größe begrenzen (MB)</source>
        <translation>Limita dimensione (MB)</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="310"/>
        <source>von</source>
        <translation>da</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="311"/>
        <source>bis</source>
        <translation>a</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="312"/>
        <source>Dateialter</source>
        <translation>Età del file</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <location filename="../StartUp.cpp" line="316"/>
        <source>Das Protokoll für Leitung %1 ist über die Einstellungen deaktiviert !</source>
        <translation>Il registro per la linea %1 è disattivato nelle impostazioni!</translation>
    </message>
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="69"/>
        <source>Support neu verbinden</source>
        <translation>Riconnetti il supporto</translation>
    </message>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="70"/>
        <source>Startseite</source>
        <translation>Pagina iniziale</translation>
    </message>
</context>
<context>
    <name>TTransferListModel</name>
    <message>
        <location filename="../TTransferListModel.cpp" line="127"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="129"/>
        <source>Fortschritt</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="131"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="133"/>
        <source>Gruppe</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="135"/>
        <source>Verzeichnis</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="137"/>
        <source>Teile</source>
        <translation>Parti</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="139"/>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="141"/>
        <source>Datum des NZB</source>
        <translation>Data NZB</translation>
    </message>
</context>
<context>
    <name>TTransferTab</name>
    <message>
        <location filename="../TTransferTab.cpp" line="210"/>
        <source>NZB-Listen laden</source>
        <translation>Carica elenchi NZB</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="211"/>
        <location filename="../TTransferTab.cpp" line="223"/>
        <source>Downloadauftrag laden</source>
        <translation>Carica ordine di download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="212"/>
        <location filename="../TTransferTab.cpp" line="224"/>
        <source>Downloadauftrag speichern</source>
        <translation>Salva ordine di download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="213"/>
        <source>Downloadauftrag löschen</source>
        <translation>Elimina ordine di download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="214"/>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Avvia e arresta par e rar (pulsante premuto = avvia, pulsante normale = arrestato)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="216"/>
        <source>Downloadauftrag prüfen</source>
        <translation>Verifica ordine di download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="217"/>
        <source>Downloadauftrag starten</source>
        <translation>Avvia ordine di download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="219"/>
        <source>Nach erfolgreichem Abschluss des Downloadauftrages wird der PC heruntergefahren  (Button gedrückt = herunterfahren, Button normal = nicht herunterfahren)</source>
        <translation>Al termine dell&apos;ordine di download il PC viene spento (pulsante premuto = spegni, pulsante normale = non spegnere)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="221"/>
        <source>Download der Dateien anhalten</source>
        <translation>Interrompi il download dei file</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="222"/>
        <source>NZB Datei laden</source>
        <translation>Carica file NZB</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="225"/>
        <source>Downloadauftrag löschen ...</source>
        <translation>Elimina ordine di download ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="226"/>
        <source>Alles löschen</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="227"/>
        <source>Auswahl löschen</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="228"/>
        <source>Downloadauftrag markieren</source>
        <translation>Seleziona ordine di download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="229"/>
        <source>Downloadauftrag verschieben ...</source>
        <translation>Sposta ordine di download ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="230"/>
        <source>nach oben</source>
        <translation>in alto</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="231"/>
        <source>nach unten</source>
        <translation>in basso</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="232"/>
        <source>Download starten</source>
        <translation>Avvia download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="233"/>
        <source>Downloadprüfung starten</source>
        <translation>Avvia verifica download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="234"/>
        <source>Download abbrechen</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="235"/>
        <source>Download speichern unter ...</source>
        <translation>Salva download in ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="236"/>
        <source>Gruppenname</source>
        <translation>nome del gruppo</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="237"/>
        <source>neuem Verzeichnis</source>
        <translation>nuova cartella</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="238"/>
        <source>Status ändern ...</source>
        <translation>Cambia stato ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="239"/>
        <source>Auswahl auf &apos;Warte auf Download&apos;</source>
        <translation>Selezione su &apos;Warte auf Download&apos; (in attesa)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="240"/>
        <source>Auswahl auf &apos;Download deaktiviert&apos;</source>
        <translation>Selezione su &apos;Download deaktiviert&apos; (disattivato)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="241"/>
        <source>Alle auf &apos;Warte auf Download&apos;</source>
        <translation>Tutti su &apos;Warte auf Download&apos; (in attesa)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="242"/>
        <source>Alle auf &apos;Download deaktiviert&apos;</source>
        <translation>Tutti su &apos;Download deaktiviert&apos; (disattivato)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="357"/>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Eliminare davvero la selezione?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="35"/>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="36"/>
        <source>Vor</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="37"/>
        <source>Abbrechen</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="38"/>
        <source>Aktualisieren</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>TfrmEinstellungen</name>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="78"/>
        <source> Sekunden</source>
        <translation> secondi</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="264"/>
        <source>Die benötigten Par und Rar Komponenten sind nicht vorhanden. Diese bitte über das Update nachladen</source>
        <translation>I componenti par e rar necessari non sono presenti. Scaricali tramite l&apos;aggiornamento.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="313"/>
        <source>Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum Download Ordner. Einstellungen bitte überprüfen !</source>
        <translation>Il percorso della cartella cache coincide con quello della cartella di download. Controlla le impostazioni!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="316"/>
        <source>Bitte ein gültiges Downloadverzeichnis auswählen !</source>
        <translation>Seleziona una cartella di download valida!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="326"/>
        <source>Bitte ein gültiges Cache Verzeichnis auswählen !</source>
        <translation>Seleziona una cartella cache valida!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="340"/>
        <source>Der Pfad zum Cache Ordner liegt im Download Ordner oder enthält ihn. Einstellungen bitte überprüfen !</source>
        <translation>Il percorso della cartella cache si trova nella cartella di download o la contiene. Controlla le impostazioni!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="345"/>
        <source>Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit könnte es Probleme geben mit der Speicherung von langen Dateinamen. Bitte ein neues Downloadverzeichnis wählen.</source>
        <translation>Il percorso della cartella di download supera i 150 caratteri. Potrebbero esserci problemi nel salvataggio di nomi di file lunghi. Scegli una nuova cartella di download.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="353"/>
        <source>Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Indica una cartella par e rar valida per la verifica.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="361"/>
        <source>Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Indica una cartella di download silenzioso valida per la verifica.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="367"/>
        <source>Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !</source>
        <translation>Impossibile creare una cartella per il download silenzioso!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="377"/>
        <source>Bitte einen Usernamen eingeben !</source>
        <translation>Inserisci un nome utente!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="381"/>
        <source>Bitte ein Passwort eingeben !</source>
        <translation>Inserisci una password!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="385"/>
        <source>Bitte einen NNTP Host auswählen oder eingeben !</source>
        <translation>Seleziona o inserisci un host NNTP!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="498"/>
        <source>Es wurden mehr Leitungen ausgewählt als durch den Tarif erlaubt sind !</source>
        <translation>Sono state selezionate più linee di quelle consentite dalla tariffa!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="66"/>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="79"/>
        <source>Programm</source>
        <translation>Programma</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="80"/>
        <source>Par und Rar / Newsreader</source>
        <translation>Par e rar / Newsreader</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="81"/>
        <source>Silent Download</source>
        <translation>Download silenzioso</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="83"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="84"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="137"/>
        <source>Verzeichnis auswählen</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="165"/>
        <location filename="../TfrmEinstellungenLayout.cpp" line="334"/>
        <source>Username :</source>
        <translation>Nome utente:</translation>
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
        <translation>Scelta tariffa:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="167"/>
        <source>Leitungen :</source>
        <translation>Linee:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="180"/>
        <source>Port erzwingen :</source>
        <translation>Forza porta:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="181"/>
        <source>Port :</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="191"/>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="192"/>
        <source>Englisch</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="193"/>
        <source>Lettisch</source>
        <translation>Lettone</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="194"/>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="195"/>
        <source>Polnisch</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="196"/>
        <source>Morvantigrade Sprache :</source>
        <translation>Lingua di Morvantigrade:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="206"/>
        <source>Morvantigrade Style :</source>
        <translation>Stile di Morvantigrade:</translation>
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
        <translation>Priorità di esecuzione del programma:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="241"/>
        <source>automatische Speicherung des Downloadauftrags :</source>
        <translation>Salvataggio automatico dell&apos;ordine di download:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="247"/>
        <source>Morvantigrade im Beginner Modus starten :</source>
        <translation>Avvia Morvantigrade in modalità principiante:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="248"/>
        <source>Im Protokoll alle Leitungsvorgänge anzeigen :</source>
        <translation>Mostra nel registro tutte le attività delle linee:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="249"/>
        <source>Debug Modus aktivieren :</source>
        <translation>Attiva modalità debug:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="251"/>
        <source>erledigte Downloads in der Transferliste löschen :</source>
        <translation>Elimina i download completati dall&apos;elenco dei trasferimenti:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="252"/>
        <source>Morvantigrade in die Tray minimieren :</source>
        <translation>Riduci Morvantigrade nell&apos;area di notifica:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="253"/>
        <source>Morvantigrade immer maximiert starten :</source>
        <translation>Avvia Morvantigrade sempre ingrandito:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="255"/>
        <source>Par2 Dateien in Transferliste automatisch deaktivieren :</source>
        <translation>Disattiva automaticamente i file par2 nell&apos;elenco dei trasferimenti:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="257"/>
        <source>Die Kurzhilfe zum Morvantigrade anzeigen :</source>
        <translation>Mostra la guida rapida di Morvantigrade:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="282"/>
        <source>Par und Rar Einstellungen</source>
        <translation>Impostazioni par e rar</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="285"/>
        <source>Par und Rar aktivieren</source>
        <translation>Attiva par e rar</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="286"/>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="290"/>
        <source>Überprüfungsverzeichnis :</source>
        <translation>Cartella di verifica:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="293"/>
        <source>Entpackungsverzeichnis :</source>
        <translation>Cartella di estrazione:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="298"/>
        <source>Löschen der Par/Rar Files nach erfolgtem Reparieren und Entpacken</source>
        <translation>Elimina i file par/rar dopo la riparazione e l&apos;estrazione riuscite</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="300"/>
        <source>Die gelöschten Dateien in den Papierkorb legen</source>
        <translation>Sposta i file eliminati nel cestino</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="303"/>
        <source>Alle noch zusätzliche Daten in das Entpackungsverzeichnis kopieren</source>
        <translation>Copia tutti i dati aggiuntivi rimanenti nella cartella di estrazione</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="309"/>
        <source>Newsreader Einstellungen :</source>
        <translation>Impostazioni newsreader:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="315"/>
        <source>Neu</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="317"/>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="319"/>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="324"/>
        <source>Verfügbare Server</source>
        <translation>Server disponibili</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="334"/>
        <source>Server :</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="336"/>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="360"/>
        <source>Silent Download aktivieren</source>
        <translation>Attiva download silenzioso</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="374"/>
        <source>Verzeichnis :</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="378"/>
        <source>Überprüfungsintervall :</source>
        <translation>Intervallo di verifica:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="382"/>
        <source>Download soll gestartet werden zwischen :</source>
        <translation>Avvia il download tra le:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="385"/>
        <source>und</source>
        <translation>e le</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="48"/>
        <source>Sie haben keinen News Server eingegeben !</source>
        <translation>Non hai inserito alcun news server!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="52"/>
        <source>Sie haben keine E-Mail Adresse eingegeben !</source>
        <translation>Non hai inserito alcun indirizzo e-mail!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="59"/>
        <source>Die Angaben zum News Server dürfen kein Semikolon enthalten !</source>
        <translation>I dati del news server non possono contenere il punto e virgola!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="71"/>
        <source>News Server wurde hinzugefügt.</source>
        <translation>News server aggiunto.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="81"/>
        <source>News Server wurde gelöscht.</source>
        <translation>News server eliminato.</translation>
    </message>
</context>
<context>
    <name>TfrmLizenz</name>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="16"/>
        <source>Disclaimer / Vereinbarung</source>
        <translation>Esclusione di responsabilità / Accordo</translation>
    </message>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="24"/>
        <source>&amp;Einverstanden</source>
        <translation>&amp;Accetto</translation>
    </message>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="26"/>
        <source>&amp;Ablehnen  und schliessen</source>
        <translation>&amp;Rifiuta e chiudi</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../TfrmMain.cpp" line="345"/>
        <source>Morvantigrade Version 0.1.0.17</source>
        <translation>Morvantigrade versione 0.1.0.17</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="346"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Suche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="347"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Transferliste</source>
        <translation>Trasferimenti</translation>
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
        <translation>Elenco link</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="351"/>
        <location filename="../TfrmMain.cpp" line="367"/>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="352"/>
        <source>Dateien</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="353"/>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="354"/>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="355"/>
        <source>Die Suchmaschinen anzeigen</source>
        <translation>Mostra i motori di ricerca</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="356"/>
        <source>Die Transferliste anzeigen</source>
        <translation>Mostra l&apos;elenco dei trasferimenti</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="357"/>
        <source>Den Newsreader anzeigen</source>
        <translation>Mostra il newsreader</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="358"/>
        <source>Die Community anzeigen</source>
        <translation>Mostra la community</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="359"/>
        <source>Die Link Liste anzeigen</source>
        <translation>Mostra l&apos;elenco dei link</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="360"/>
        <source>Den Support anzeigen</source>
        <translation>Mostra il supporto</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="361"/>
        <source>Das Downloadverzeichnis öffnen</source>
        <translation>Apri la cartella di download</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="362"/>
        <source>Die Einstellungen öffnen</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="363"/>
        <source>Die Hilfe zur aktuellen Seite öffnen</source>
        <translation>Apri la guida della pagina attuale</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="364"/>
        <source>User :</source>
        <translation>Utente:</translation>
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
        <translation>Registro</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="369"/>
        <source>Versionsinfo</source>
        <translation>Info versione</translation>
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
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="375"/>
        <source>&amp;Sprache</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Deutsch</source>
        <translation>&amp;Tedesco</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Englisch</source>
        <translation>&amp;Inglese</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Lettisch</source>
        <translation>&amp;Lettone</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="377"/>
        <source>&amp;Italienisch</source>
        <translation>&amp;Italiano</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="377"/>
        <source>&amp;Polnisch</source>
        <translation>&amp;Polacco</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="380"/>
        <source>&amp;Extras</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="381"/>
        <source>&amp;Protokoll anzeigen</source>
        <translation>Mostra &amp;registro</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="382"/>
        <source>Copyrightverletzungen anzeigen</source>
        <translation>Segnala violazioni del copyright</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="383"/>
        <source>&amp;Online Update</source>
        <translation>Aggiornamento &amp;online</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="384"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="385"/>
        <source>Hilfe M&amp;orvantigrade</source>
        <translation>Guida M&amp;orvantigrade</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="386"/>
        <source>Hilfe &amp;Community</source>
        <translation>Guida &amp;community</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="387"/>
        <source>Hilfe &amp;Suche</source>
        <translation>Guida &amp;ricerca</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="388"/>
        <source>Hilfe N&amp;ZB-Pool Suche</source>
        <translation>Guida ricerca pool N&amp;ZB</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="389"/>
        <source>Hilfe &amp;Transferliste</source>
        <translation>Guida &amp;trasferimenti</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="390"/>
        <source>Hilfe S&amp;upport</source>
        <translation>Guida s&amp;upporto</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="391"/>
        <source>Über / &amp;Versionsinfo</source>
        <translation>Informazioni / &amp;versione</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="392"/>
        <source>Morvantigrade &amp;öffnen</source>
        <translation>&amp;Apri Morvantigrade</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="393"/>
        <source>&amp;Updateprogramm starten</source>
        <translation>Avvia il programma di &amp;aggiornamento</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="395"/>
        <source>Morvantigrade Kurzhilfe</source>
        <translation>Guida rapida Morvantigrade</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="149"/>
        <source>Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von Nöten. Hinweis: ...</source>
        <translation>Qui puoi comunicare con noi o con altri utenti. Puoi leggere tutti i messaggi o scaricare programmi senza registrarti. Se però vuoi scrivere messaggi, è necessaria una registrazione gratuita. Nota: ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="154"/>
        <source>Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem können Sie uns hier über Störungen im System oder Copyrightverstöße informieren ...</source>
        <translation>Qui trovi la gestione dell&apos;account. Puoi consultare il tuo volume di traffico (account a blocchi e di prova) o acquistare volume aggiuntivo. Inoltre puoi segnalarci guasti del sistema o violazioni del copyright ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="165"/>
        <source>Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton klicken, um den Download zu starten. Sollte die Verbindung einmal fehlschlagen, kann dies ...</source>
        <translation>Qui avvii i tuoi download. Quando vedi elencati i file scelti, basta fare clic sul pulsante verde di avvio per iniziare il download. Se la connessione dovesse non riuscire, ciò può ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="172"/>
        <source>Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste einfach mit Maus ...</source>
        <translation>Per mostrare il contenuto di un pool, fai prima clic sul pulsante NZB con la lente. Dopo aver confermato l&apos;avviso, fai clic su uno dei due pulsanti accanto alla data. Per trasferire nell&apos;elenco dei trasferimenti basta usare il mouse ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="177"/>
        <source>Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum übertragen in die Transferliste, ...</source>
        <translation>Non inserire termini di ricerca troppo specifici, oppure cerca solo una parte del termine. Attenzione: alcuni termini sono esclusi (ad es. MP3, gif, jpg..) perché troppo generici. Per trasferire nell&apos;elenco dei trasferimenti, ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="184"/>
        <source>Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste klicken ...</source>
        <translation>Puoi mostrare i link facendo clic sul pulsante a forma di cuore. Poi puoi aprire i link come nel tuo browser facendo clic sul link nella barra di navigazione ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="189"/>
        <source>Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über Textgruppen surfen ...</source>
        <translation>Qui trovi un newsreader online. Puoi navigare con calma tra i gruppi di testo ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="192"/>
        <source>Hier wird die Versionsinfo angezeigt ...</source>
        <translation>Qui vengono mostrate le informazioni sulla versione ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="199"/>
        <source>Kurz-Tip:</source>
        <translation>Suggerimento:</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="159"/>
        <source>Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir die Ursache untersuchen können ...</source>
        <translation>Qui vengono mostrati tutti i messaggi e gli stati del download attuale. Se un download non riesce, salva questo registro e invialo insieme al file NZB al nostro supporto (%1), così potremo esaminarne la causa ...</translation>
    </message>
    <message>
        <location filename="../../engine/ParRarButton.cpp" line="23"/>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Avvia e arresta par e rar (pulsante premuto = avvia, pulsante normale = arrestato)</translation>
    </message>
</context>
<context>
    <name>TfrmSaveDlg</name>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="40"/>
        <source>Bitte wählen Sie einen Verzeichnisnamen</source>
        <translation>Scegli un nome di cartella</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="41"/>
        <source>Bitte geben Sie den gewünschten Verzeichnisnamen ein :</source>
        <translation>Inserisci il nome di cartella desiderato:</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="42"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="43"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="85"/>
        <source>Bitte geben Sie einen Verzeichnisnamen an.</source>
        <translation>Indica un nome di cartella.</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="90"/>
        <source>Sie haben einen ungültigen Verzeichnisnamen eingegeben. Bitte überprüfen Sie Ihre Eingabe !</source>
        <translation>Hai inserito un nome di cartella non valido. Controlla i dati inseriti!</translation>
    </message>
</context>
</TS>
