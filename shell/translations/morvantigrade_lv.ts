<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="de">
<context>
    <name>DecodeStep</name>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="159"/>
        <source>Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodēšana neizdevās (YEnc). Neizdevās izveidot izvades failu! Kļūdas ziņojums: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="195"/>
        <source>Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodēšana neizdevās (UUCode). Neizdevās izveidot izvades failu! Kļūdas ziņojums: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="199"/>
        <source>Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodēšana neizdevās (Base64). Neizdevās izveidot izvades failu! Kļūdas ziņojums: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="297"/>
        <source>Cryptalgorythmus konnte nicht ermittelt werden...</source>
        <translation>Neizdevās noteikt kodēšanas algoritmu...</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="305"/>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nav izvēlēta lejupielādes mape. Lūdzu, izvēlieties mapi iestatījumos!</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="339"/>
        <source>Datei erfolgreich Decodiert...</source>
        <translation>Fails veiksmīgi dekodēts...</translation>
    </message>
</context>
<context>
    <name>FindListViewItem</name>
    <message>
        <location filename="../FindListViewItem.cpp" line="13"/>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>Vairāk rezultātu netika atrasts.</translation>
    </message>
</context>
<context>
    <name>ParRar</name>
    <message>
        <location filename="../../engine/ParRarSettingsFile.cpp" line="94"/>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Failu %1 neizdevās ierakstīt.</translation>
    </message>
    <message>
        <location filename="../../engine/ParRarSettingsFile.cpp" line="111"/>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>Failu %1 neizdevās nolasīt.</translation>
    </message>
</context>
<context>
    <name>RunMonitors</name>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="93"/>
        <source>0 Std. 0 min.</source>
        <translation>0 st. 0 min.</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="165"/>
        <source>Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch Zwangstrennung). Deshalb müssen alle Leitungen neu verbunden werden...</source>
        <translation>Uzmanību! Savienojums ar internetu ir zudis (piem., piespiedu atvienošanas dēļ). Tāpēc visas līnijas jāsavieno no jauna...</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="222"/>
        <source>ca. %1 Std. %2 min.</source>
        <translation>apm. %1 st. %2 min.</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="242"/>
        <source>Status :</source>
        <translation>Statuss:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="243"/>
        <source> Prozent</source>
        <translation> procenti</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="244"/>
        <source>Gesamtgröße :</source>
        <translation>Kopējais izmērs:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="246"/>
        <source>Speed :</source>
        <translation>Ātrums:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="248"/>
        <source>Restzeit :</source>
        <translation>Atlikušais laiks:</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="40"/>
        <source>Community neu verbinden</source>
        <translation>Atkārtoti savienot kopienu</translation>
    </message>
</context>
<context>
    <name>TLeitungen</name>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="315"/>
        <source>Verbindung %1 zum Usenet System fehlgeschlagen. </source>
        <translation>Savienojums %1 ar Usenet sistēmu neizdevās. </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="318"/>
        <location filename="../../engine/Leitungen.cpp" line="368"/>
        <source>Port: </source>
        <translation>Ports: </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="353"/>
        <source>, Versuche erneute Verbindung ! (</source>
        <translation>, mēģina savienoties vēlreiz! (</translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="359"/>
        <source>, Verbindung kann nicht hergestellt werden ! (</source>
        <translation>, savienojumu nevar izveidot! (</translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="365"/>
        <source>Verbindung %1 zum Usenet System hergestellt. </source>
        <translation>Savienojums %1 ar Usenet sistēmu izveidots. </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="378"/>
        <source>Verbinden zum Usenet Server %1...</source>
        <translation>Savienojas ar Usenet serveri %1...</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="79"/>
        <source>Links anzeigen</source>
        <translation>Rādīt saites</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="80"/>
        <source>Favoriten</source>
        <translation>Izlase</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="81"/>
        <source>Indexing</source>
        <translation>Indeksēšana</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="82"/>
        <source>Infoseiten</source>
        <translation>Informācijas lapas</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="83"/>
        <source>Foren</source>
        <translation>Forumi</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="84"/>
        <source>Suchmaschine</source>
        <translation>Meklētājs</translation>
    </message>
</context>
<context>
    <name>TLogTab</name>
    <message>
        <location filename="../TLogTab.cpp" line="123"/>
        <source>Protokoll speichern</source>
        <translation>Saglabāt žurnālu</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="124"/>
        <source>Alle Protokolle in eine Datei speichern</source>
        <translation>Saglabāt visus žurnālus vienā failā</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="125"/>
        <source>Tracert</source>
        <translation>Tracert</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="126"/>
        <source>Den Weg zum Newsserver verfolgen</source>
        <translation>Izsekot ceļu līdz ziņu serverim</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="127"/>
        <source>Allgemeine / Fehler Ausgaben</source>
        <translation>Vispārīgā / kļūdu izvade</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="128"/>
        <source>Leitungsausgaben</source>
        <translation>Līniju izvade</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="130"/>
        <source>Leitung %1</source>
        <translation>Līnija %1</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="142"/>
        <source>LOG-Files speichern</source>
        <translation>Saglabāt žurnālfailus</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="144"/>
        <source>Log Files (*.LOG)</source>
        <translation>Žurnālfaili (*.LOG)</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="144"/>
        <source>Alle Dateien (*.*)</source>
        <translation>Visi faili (*.*)</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <location filename="../TMainStatusBar.cpp" line="61"/>
        <source>Hier wird der aktuelle Tarif oder das verbleibende Restvolumen eines Blockaccounts angezeigt</source>
        <translation>Šeit redzams pašreizējais tarifs vai bloka konta atlikušais apjoms</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="64"/>
        <source>Hier wird der aktuelle Downloadstatus des gesamten Auftrags angezeigt</source>
        <translation>Šeit redzams visa uzdevuma lejupielādes statuss</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="67"/>
        <source>Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt</source>
        <translation>Šeit redzams visa lejupielādes uzdevuma izmērs megabaitos</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="68"/>
        <source>Hier werden die benutzten Leitungen in Klammern und die durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt</source>
        <translation>Šeit iekavās redzamas izmantotās līnijas un vidējais lejupielādes ātrums KB/s</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="71"/>
        <source>Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt</source>
        <translation>Šeit redzami lejupielādes uzdevuma atlikušie faili</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="73"/>
        <source>Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt</source>
        <translation>Šeit redzams pašreizējā lejupielādes uzdevuma vidējais atlikušais laiks</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="75"/>
        <source>Hier wird der restliche freie Festplattenspeicher des Downloadordners angezeigt</source>
        <translation>Šeit redzama lejupielādes mapes atlikusī brīvā diska vieta</translation>
    </message>
</context>
<context>
    <name>TNewsreaderTab</name>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="67"/>
        <source>Server :</source>
        <translation>Serveris:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="68"/>
        <source>Filter :</source>
        <translation>Filtrs:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="69"/>
        <source>Filtern</source>
        <translation>Filtrēt</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="70"/>
        <source>Neuer Beitrag</source>
        <translation>Jauna ziņa</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="71"/>
        <source>Antworten</source>
        <translation>Atbildēt</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="72"/>
        <source>Newsgroup</source>
        <translation>Ziņu grupa</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Betreff</source>
        <translation>Temats</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Von</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Datum</source>
        <translation>Datums</translation>
    </message>
</context>
<context>
    <name>TRunController</name>
    <message>
        <location filename="../../engine/RunController.cpp" line="111"/>
        <source>Kein Downloadauftrag vorhanden.</source>
        <translation>Nav lejupielādes uzdevuma.</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="117"/>
        <source>Kein wartender Downloadauftrag vorhanden.</source>
        <translation>Nav gaidoša lejupielādes uzdevuma.</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="123"/>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nav izvēlēta lejupielādes mape. Lūdzu, izvēlieties mapi iestatījumos!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="128"/>
        <source>Das Download Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Neizdevās izveidot lejupielādes mapi!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="133"/>
        <source>Das Cache Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Neizdevās izveidot kešatmiņas mapi!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="185"/>
        <source>Beginne mit dem Prüfen der ausgewählten Dateien...</source>
        <translation>Sāk pārbaudīt atlasītos failus...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="186"/>
        <source>Beginne mit dem Download der ausgewählten Dateien...</source>
        <translation>Sāk lejupielādēt atlasītos failus...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="292"/>
        <source>Beginne mit dem Prüfen der Datei </source>
        <translation>Sāk pārbaudīt failu </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="293"/>
        <source>Beginne mit dem Download der Datei </source>
        <translation>Sāk lejupielādēt failu </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="355"/>
        <source>Beginne mit Decodieren der Datei </source>
        <translation>Sāk dekodēt failu </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="360"/>
        <source>Ein Fehler ist aufgetreten. Datei konnte nicht decodiert werden ! Fehlermeldung : </source>
        <translation>Radās kļūda. Failu neizdevās dekodēt! Kļūdas ziņojums: </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="378"/>
        <location filename="../../engine/RunController.cpp" line="381"/>
        <source>Datei </source>
        <translation>Fails </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="378"/>
        <source> ist nicht vollständig vorhanden...</source>
        <translation> nav pieejams pilnībā...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="381"/>
        <source> ist vollständig vorhanden...</source>
        <translation> ir pieejams pilnībā...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="33"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="220"/>
        <source>Prüfen: </source>
        <translation>Pārbaude: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="33"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="220"/>
        <source> / Fehler: </source>
        <translation> / Kļūdas: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="34"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="221"/>
        <source> / Gesamt: </source>
        <translation> / Kopā: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="36"/>
        <source>Anzahl Prüfung Gesamt :</source>
        <translation>Pārbaudes kopā:</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="118"/>
        <source>Achtung !!!! Das Download Verzeichnis existiert nicht !</source>
        <translation>Uzmanību!!!! Lejupielādes mape neeksistē!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="119"/>
        <source>Es steht kein Festplattenplatz im Downloadverzeichnis zur Verfügung !</source>
        <translation>Lejupielādes mapē nav brīvas diska vietas!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="120"/>
        <source>Achtung !!!! Das Cache Verzeichnis existiert nicht !</source>
        <translation>Uzmanību!!!! Kešatmiņas mape neeksistē!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="121"/>
        <source>Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !</source>
        <translation>Kešatmiņas mapē nav brīvas diska vietas!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="152"/>
        <source>Aufträge : </source>
        <translation>Uzdevumi: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="154"/>
        <source>Frei : </source>
        <translation>Brīvs: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="194"/>
        <source>Fertig mit dem Download der Dateien. Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Failu lejupielāde pabeigta. Vai vēlaties tagad atvērt lejupielādes mapi?</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="197"/>
        <source>Download beendet...</source>
        <translation>Lejupielāde pabeigta...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="219"/>
        <source>Fertig mit dem Prüfen der Dateien...</source>
        <translation>Failu pārbaude pabeigta...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="254"/>
        <source>Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !</source>
        <translation>Lejupielāde tika pārtraukta, jo beigusies diska vieta!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="258"/>
        <source>Der Dateitransfer wurde unterbrochen. Er kann aber jederzeit fortgesetzt werden. Einfach den Download erneut starten...</source>
        <translation>Failu pārsūtīšana tika pārtraukta. Taču to var turpināt jebkurā laikā. Vienkārši sāciet lejupielādi vēlreiz...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="267"/>
        <source>Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.</source>
        <translation>Failu pārbaude tika pārtraukta. Taču to var turpināt jebkurā laikā.</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="272"/>
        <source>Es konnte keine Verbindung zu den Usenetservern hergestellt werden. Der Download wurde abgebrochen !</source>
        <translation>Neizdevās izveidot savienojumu ar Usenet serveriem. Lejupielāde tika pārtraukta!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="294"/>
        <source>Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !</source>
        <translation>Dators pāriet gaidstāves režīmā. Lejupielāde tiek pārtraukta!</translation>
    </message>
</context>
<context>
    <name>TSearchTab</name>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="267"/>
        <source>Suchmaschine</source>
        <translation>Meklētājs</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="268"/>
        <source>NZB-Pool Suchmaschine</source>
        <translation>NZB kopas meklētājs</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="269"/>
        <source>Morvantigrade Suchmaschine</source>
        <translation>Morvantigrade meklētājs</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="270"/>
        <source>Suchmaschine neu verbinden</source>
        <translation>Atkārtoti savienot meklētāju</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="271"/>
        <source>NZB-Pools anzeigen</source>
        <translation>Rādīt NZB kopas</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="272"/>
        <source>Liste leeren</source>
        <translation>Notīrīt sarakstu</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="273"/>
        <source>Auswahl in die Transferliste übernehmen</source>
        <translation>Pievienot atlasi pārsūtīšanas sarakstam</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="274"/>
        <source>NZB-Datei in den Pool hochladen</source>
        <translation>Augšupielādēt NZB failu kopā</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="275"/>
        <source>Neuen Pool hinzufügen</source>
        <translation>Pievienot jaunu kopu</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="276"/>
        <source>Bewertungen lesen</source>
        <translation>Lasīt vērtējumus</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="277"/>
        <source>Bewertung schreiben</source>
        <translation>Rakstīt vērtējumu</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="278"/>
        <source>Pool :</source>
        <translation>Kopa:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="279"/>
        <source>Datum :</source>
        <translation>Datums:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="280"/>
        <source>Tag</source>
        <translation>Diena</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="281"/>
        <source>Zeitraum</source>
        <translation>Periods</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="282"/>
        <source>Suche :</source>
        <translation>Meklēt:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="283"/>
        <location filename="../../features/ui/TSearchTab.cpp" line="296"/>
        <source>Suchen</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="284"/>
        <source>Bewertung :</source>
        <translation>Vērtējums:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Datum</source>
        <translation>Datums</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Größe</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Bewertung</source>
        <translation>Vērtējums</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="286"/>
        <source>Neuer Pool</source>
        <translation>Jauna kopa</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="287"/>
        <source>Name :</source>
        <translation>Nosaukums:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="288"/>
        <source>Beschreibung :</source>
        <translation>Apraksts:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="289"/>
        <source>Host :</source>
        <translation>Resursdators:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="290"/>
        <source>Port :</source>
        <translation>Ports:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="291"/>
        <source>Verzeichnis :</source>
        <translation>Mape:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="292"/>
        <source>User :</source>
        <translation>Lietotājs:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="293"/>
        <source>Pass :</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="294"/>
        <source>Suchbegriff :</source>
        <translation>Meklējamais vārds:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="295"/>
        <source>Newsgroup :</source>
        <translation>Ziņu grupa:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="297"/>
        <source>Newsgroups</source>
        <translation>Ziņu grupas</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="298"/>
        <source>Websuche</source>
        <translation>Tīmekļa meklēšana</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="299"/>
        <source>Dateien</source>
        <translation>Faili</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="300"/>
        <source>Dateigruppen</source>
        <translation>Failu grupas</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="301"/>
        <source>Erweiterte Suche</source>
        <translation>Paplašinātā meklēšana</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="302"/>
        <source>Favorit löschen</source>
        <translation>Dzēst izlases vienumu</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="303"/>
        <source>Favoriten</source>
        <translation>Izlase</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="304"/>
        <source>Alle Newsgroups</source>
        <translation>Visas ziņu grupas</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="305"/>
        <source>Alle Favoriten</source>
        <translation>Visa izlase</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="306"/>
        <source>Gewählter Favorit</source>
        <translation>Izvēlētais izlases vienums</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="307"/>
        <source>Anzeige</source>
        <translation>Attēlojums</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="308"/>
        <source>Dateigröße</source>
        <translation>Faila izmērs</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="309"/>
        <source>Größe begrenzen (MB)</source>
        <translation>Ierobežot izmēru (MB)</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="310"/>
        <source>von</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="311"/>
        <source>bis</source>
        <translation>līdz</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="312"/>
        <source>Dateialter</source>
        <translation>Faila vecums</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <location filename="../StartUp.cpp" line="316"/>
        <source>Das Protokoll für Leitung %1 ist über die Einstellungen deaktiviert !</source>
        <translation>Līnijas %1 žurnāls ir atspējots iestatījumos!</translation>
    </message>
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="69"/>
        <source>Support neu verbinden</source>
        <translation>Atkārtoti savienot atbalstu</translation>
    </message>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="70"/>
        <source>Startseite</source>
        <translation>Sākumlapa</translation>
    </message>
</context>
<context>
    <name>TTransferListModel</name>
    <message>
        <location filename="../TTransferListModel.cpp" line="127"/>
        <source>Status</source>
        <translation>Statuss</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="129"/>
        <source>Fortschritt</source>
        <translation>Gaita</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="131"/>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="133"/>
        <source>Gruppe</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="135"/>
        <source>Verzeichnis</source>
        <translation>Mape</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="137"/>
        <source>Teile</source>
        <translation>Daļas</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="139"/>
        <source>Größe</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="141"/>
        <source>Datum des NZB</source>
        <translation>NZB datums</translation>
    </message>
</context>
<context>
    <name>TTransferTab</name>
    <message>
        <location filename="../TTransferTab.cpp" line="210"/>
        <source>NZB-Listen laden</source>
        <translation>Ielādēt NZB sarakstus</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="211"/>
        <location filename="../TTransferTab.cpp" line="223"/>
        <source>Downloadauftrag laden</source>
        <translation>Ielādēt lejupielādes uzdevumu</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="212"/>
        <location filename="../TTransferTab.cpp" line="224"/>
        <source>Downloadauftrag speichern</source>
        <translation>Saglabāt lejupielādes uzdevumu</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="213"/>
        <source>Downloadauftrag löschen</source>
        <translation>Dzēst lejupielādes uzdevumu</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="214"/>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Sākt un apturēt par un rar (poga nospiesta = sākt, poga parasta = apturēts)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="216"/>
        <source>Downloadauftrag prüfen</source>
        <translation>Pārbaudīt lejupielādes uzdevumu</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="217"/>
        <source>Downloadauftrag starten</source>
        <translation>Sākt lejupielādes uzdevumu</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="219"/>
        <source>Nach erfolgreichem Abschluss des Downloadauftrages wird der PC heruntergefahren  (Button gedrückt = herunterfahren, Button normal = nicht herunterfahren)</source>
        <translation>Pēc veiksmīgas lejupielādes uzdevuma pabeigšanas dators tiks izslēgts (poga nospiesta = izslēgt, poga parasta = neizslēgt)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="221"/>
        <source>Download der Dateien anhalten</source>
        <translation>Apturēt failu lejupielādi</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="222"/>
        <source>NZB Datei laden</source>
        <translation>Ielādēt NZB failu</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="225"/>
        <source>Downloadauftrag löschen ...</source>
        <translation>Dzēst lejupielādes uzdevumu ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="226"/>
        <source>Alles löschen</source>
        <translation>Dzēst visu</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="227"/>
        <source>Auswahl löschen</source>
        <translation>Dzēst atlasi</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="228"/>
        <source>Downloadauftrag markieren</source>
        <translation>Atlasīt lejupielādes uzdevumu</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="229"/>
        <source>Downloadauftrag verschieben ...</source>
        <translation>Pārvietot lejupielādes uzdevumu ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="230"/>
        <source>nach oben</source>
        <translation>uz augšu</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="231"/>
        <source>nach unten</source>
        <translation>uz leju</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="232"/>
        <source>Download starten</source>
        <translation>Sākt lejupielādi</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="233"/>
        <source>Downloadprüfung starten</source>
        <translation>Sākt lejupielādes pārbaudi</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="234"/>
        <source>Download abbrechen</source>
        <translation>Pārtraukt lejupielādi</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="235"/>
        <source>Download speichern unter ...</source>
        <translation>Saglabāt lejupielādi kā ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="236"/>
        <source>Gruppenname</source>
        <translation>grupas nosaukums</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="237"/>
        <source>neuem Verzeichnis</source>
        <translation>jauna mape</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="238"/>
        <source>Status ändern ...</source>
        <translation>Mainīt statusu ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="239"/>
        <source>Auswahl auf &apos;Warte auf Download&apos;</source>
        <translation>Atlasi uz &apos;Warte auf Download&apos; (gaida)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="240"/>
        <source>Auswahl auf &apos;Download deaktiviert&apos;</source>
        <translation>Atlasi uz &apos;Download deaktiviert&apos; (atspējots)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="241"/>
        <source>Alle auf &apos;Warte auf Download&apos;</source>
        <translation>Visus uz &apos;Warte auf Download&apos; (gaida)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="242"/>
        <source>Alle auf &apos;Download deaktiviert&apos;</source>
        <translation>Visus uz &apos;Download deaktiviert&apos; (atspējots)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="357"/>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Vai tiešām vēlaties dzēst atlasi?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="35"/>
        <source>Zurück</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="36"/>
        <source>Vor</source>
        <translation>Uz priekšu</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="37"/>
        <source>Abbrechen</source>
        <translation>Apturēt</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="38"/>
        <source>Aktualisieren</source>
        <translation>Atsvaidzināt</translation>
    </message>
</context>
<context>
    <name>TfrmEinstellungen</name>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="78"/>
        <source> Sekunden</source>
        <translation> sekundes</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="264"/>
        <source>Die benötigten Par und Rar Komponenten sind nicht vorhanden. Diese bitte über das Update nachladen</source>
        <translation>Nepieciešamie par un rar komponenti nav pieejami. Lūdzu, ielādējiet tos, izmantojot atjauninājumu.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="313"/>
        <source>Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum Download Ordner. Einstellungen bitte überprüfen !</source>
        <translation>Kešatmiņas mapes ceļš sakrīt ar lejupielādes mapes ceļu. Lūdzu, pārbaudiet iestatījumus!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="316"/>
        <source>Bitte ein gültiges Downloadverzeichnis auswählen !</source>
        <translation>Lūdzu, izvēlieties derīgu lejupielādes mapi!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="326"/>
        <source>Bitte ein gültiges Cache Verzeichnis auswählen !</source>
        <translation>Lūdzu, izvēlieties derīgu kešatmiņas mapi!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="340"/>
        <source>Der Pfad zum Cache Ordner liegt im Download Ordner oder enthält ihn. Einstellungen bitte überprüfen !</source>
        <translation>Kešatmiņas mapes ceļš atrodas lejupielādes mapē vai to satur. Lūdzu, pārbaudiet iestatījumus!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="345"/>
        <source>Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit könnte es Probleme geben mit der Speicherung von langen Dateinamen. Bitte ein neues Downloadverzeichnis wählen.</source>
        <translation>Lejupielādes mapes ceļš ir garāks par 150 rakstzīmēm. Tas var radīt problēmas, saglabājot garus failu nosaukumus. Lūdzu, izvēlieties jaunu lejupielādes mapi.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="353"/>
        <source>Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Lūdzu, norādiet derīgu par un rar mapi pārbaudei.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="361"/>
        <source>Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Lūdzu, norādiet derīgu klusās lejupielādes mapi pārbaudei.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="367"/>
        <source>Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !</source>
        <translation>Neizdevās izveidot mapi klusajai lejupielādei!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="377"/>
        <source>Bitte einen Usernamen eingeben !</source>
        <translation>Lūdzu, ievadiet lietotājvārdu!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="381"/>
        <source>Bitte ein Passwort eingeben !</source>
        <translation>Lūdzu, ievadiet paroli!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="385"/>
        <source>Bitte einen NNTP Host auswählen oder eingeben !</source>
        <translation>Lūdzu, izvēlieties vai ievadiet NNTP resursdatoru!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="498"/>
        <source>Es wurden mehr Leitungen ausgewählt als durch den Tarif erlaubt sind !</source>
        <translation>Izvēlēts vairāk līniju, nekā atļauj tarifs!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="66"/>
        <source>Einstellungen</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="79"/>
        <source>Programm</source>
        <translation>Programma</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="80"/>
        <source>Par und Rar / Newsreader</source>
        <translation>Par un rar / ziņu lasītājs</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="81"/>
        <source>Silent Download</source>
        <translation>Klusā lejupielāde</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="83"/>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="84"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Atcelt</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="137"/>
        <source>Verzeichnis auswählen</source>
        <translation>Izvēlēties mapi</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="165"/>
        <location filename="../TfrmEinstellungenLayout.cpp" line="334"/>
        <source>Username :</source>
        <translation>Lietotājvārds:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="165"/>
        <location filename="../TfrmEinstellungenLayout.cpp" line="335"/>
        <source>Passwort :</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="166"/>
        <location filename="../TfrmEinstellungenLayout.cpp" line="335"/>
        <source>E-Mail :</source>
        <translation>E-pasts:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="166"/>
        <source>Host/Server :</source>
        <translation>Resursdators/serveris:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="167"/>
        <source>Tarifauswahl :</source>
        <translation>Tarifa izvēle:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="167"/>
        <source>Leitungen :</source>
        <translation>Līnijas:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="180"/>
        <source>Port erzwingen :</source>
        <translation>Piespiedu ports:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="181"/>
        <source>Port :</source>
        <translation>Ports:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="191"/>
        <source>Deutsch</source>
        <translation>Vācu</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="192"/>
        <source>Englisch</source>
        <translation>Angļu</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="193"/>
        <source>Lettisch</source>
        <translation>Latviešu</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="194"/>
        <source>Italienisch</source>
        <translation>Itāļu</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="195"/>
        <source>Polnisch</source>
        <translation>Poļu</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="196"/>
        <source>Morvantigrade Sprache :</source>
        <translation>Morvantigrade valoda:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="206"/>
        <source>Morvantigrade Style :</source>
        <translation>Morvantigrade stils:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="219"/>
        <source>Download :</source>
        <translation>Lejupielāde:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="221"/>
        <source>Cache :</source>
        <translation>Kešatmiņa:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="227"/>
        <source>In welcher Priorität soll das Programm laufen :</source>
        <translation>Ar kādu prioritāti darbināt programmu:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="241"/>
        <source>automatische Speicherung des Downloadauftrags :</source>
        <translation>Automātiski saglabāt lejupielādes uzdevumu:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="247"/>
        <source>Morvantigrade im Beginner Modus starten :</source>
        <translation>Palaist Morvantigrade iesācēja režīmā:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="248"/>
        <source>Im Protokoll alle Leitungsvorgänge anzeigen :</source>
        <translation>Rādīt žurnālā visas līniju darbības:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="249"/>
        <source>Debug Modus aktivieren :</source>
        <translation>Iespējot atkļūdošanas režīmu:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="251"/>
        <source>erledigte Downloads in der Transferliste löschen :</source>
        <translation>Dzēst pabeigtās lejupielādes no pārsūtīšanas saraksta:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="252"/>
        <source>Morvantigrade in die Tray minimieren :</source>
        <translation>Minimizēt Morvantigrade sistēmas teknē:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="253"/>
        <source>Morvantigrade immer maximiert starten :</source>
        <translation>Vienmēr palaist Morvantigrade maksimizētu:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="255"/>
        <source>Par2 Dateien in Transferliste automatisch deaktivieren :</source>
        <translation>Automātiski atspējot par2 failus pārsūtīšanas sarakstā:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="257"/>
        <source>Die Kurzhilfe zum Morvantigrade anzeigen :</source>
        <translation>Rādīt Morvantigrade īso palīdzību:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="282"/>
        <source>Par und Rar Einstellungen</source>
        <translation>Par un rar iestatījumi</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="285"/>
        <source>Par und Rar aktivieren</source>
        <translation>Iespējot par un rar</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="286"/>
        <source>Update</source>
        <translation>Atjaunināt</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="290"/>
        <source>Überprüfungsverzeichnis :</source>
        <translation>Pārbaudes mape:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="293"/>
        <source>Entpackungsverzeichnis :</source>
        <translation>Izpakošanas mape:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="298"/>
        <source>Löschen der Par/Rar Files nach erfolgtem Reparieren und Entpacken</source>
        <translation>Dzēst par/rar failus pēc veiksmīgas labošanas un izpakošanas</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="300"/>
        <source>Die gelöschten Dateien in den Papierkorb legen</source>
        <translation>Pārvietot dzēstos failus uz atkritni</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="303"/>
        <source>Alle noch zusätzliche Daten in das Entpackungsverzeichnis kopieren</source>
        <translation>Kopēt visus pārējos papildu datus uz izpakošanas mapi</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="309"/>
        <source>Newsreader Einstellungen :</source>
        <translation>Ziņu lasītāja iestatījumi:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="315"/>
        <source>Neu</source>
        <translation>Jauns</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="317"/>
        <source>Speichern</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="319"/>
        <source>Löschen</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="324"/>
        <source>Verfügbare Server</source>
        <translation>Pieejamie serveri</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="334"/>
        <source>Server :</source>
        <translation>Serveris:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="336"/>
        <source>Name :</source>
        <translation>Nosaukums:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="360"/>
        <source>Silent Download aktivieren</source>
        <translation>Iespējot kluso lejupielādi</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="374"/>
        <source>Verzeichnis :</source>
        <translation>Mape:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="378"/>
        <source>Überprüfungsintervall :</source>
        <translation>Pārbaudes intervāls:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="382"/>
        <source>Download soll gestartet werden zwischen :</source>
        <translation>Sākt lejupielādi laikā no:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="385"/>
        <source>und</source>
        <translation>līdz</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="48"/>
        <source>Sie haben keinen News Server eingegeben !</source>
        <translation>Jūs neievadījāt ziņu serveri!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="52"/>
        <source>Sie haben keine E-Mail Adresse eingegeben !</source>
        <translation>Jūs neievadījāt e-pasta adresi!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="59"/>
        <source>Die Angaben zum News Server dürfen kein Semikolon enthalten !</source>
        <translation>Ziņu servera datos nedrīkst saturēt semikolu!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="71"/>
        <source>News Server wurde hinzugefügt.</source>
        <translation>Ziņu serveris pievienots.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="81"/>
        <source>News Server wurde gelöscht.</source>
        <translation>Ziņu serveris dzēsts.</translation>
    </message>
</context>
<context>
    <name>TfrmLizenz</name>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="16"/>
        <source>Disclaimer / Vereinbarung</source>
        <translation>Atruna / vienošanās</translation>
    </message>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="24"/>
        <source>&amp;Einverstanden</source>
        <translation>&amp;Piekrītu</translation>
    </message>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="26"/>
        <source>&amp;Ablehnen  und schliessen</source>
        <translation>&amp;Noraidīt un aizvērt</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../TfrmMain.cpp" line="345"/>
        <source>Morvantigrade Version 0.1.0.17</source>
        <translation>Morvantigrade versija 0.1.0.17</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="346"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Suche</source>
        <translation>Meklēšana</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="347"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Transferliste</source>
        <translation>Pārsūtīšanas saraksts</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="348"/>
        <location filename="../TfrmMain.cpp" line="369"/>
        <source>Newsreader</source>
        <translation>Ziņu lasītājs</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="349"/>
        <location filename="../TfrmMain.cpp" line="367"/>
        <source>Community</source>
        <translation>Kopiena</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="350"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Link Liste</source>
        <translation>Saišu saraksts</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="351"/>
        <location filename="../TfrmMain.cpp" line="367"/>
        <source>Support</source>
        <translation>Atbalsts</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="352"/>
        <source>Dateien</source>
        <translation>Faili</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="353"/>
        <source>Einstellungen</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="354"/>
        <source>Hilfe</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="355"/>
        <source>Die Suchmaschinen anzeigen</source>
        <translation>Rādīt meklētājus</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="356"/>
        <source>Die Transferliste anzeigen</source>
        <translation>Rādīt pārsūtīšanas sarakstu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="357"/>
        <source>Den Newsreader anzeigen</source>
        <translation>Rādīt ziņu lasītāju</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="358"/>
        <source>Die Community anzeigen</source>
        <translation>Rādīt kopienu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="359"/>
        <source>Die Link Liste anzeigen</source>
        <translation>Rādīt saišu sarakstu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="360"/>
        <source>Den Support anzeigen</source>
        <translation>Rādīt atbalstu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="361"/>
        <source>Das Downloadverzeichnis öffnen</source>
        <translation>Atvērt lejupielādes mapi</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="362"/>
        <source>Die Einstellungen öffnen</source>
        <translation>Atvērt iestatījumus</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="363"/>
        <source>Die Hilfe zur aktuellen Seite öffnen</source>
        <translation>Atvērt palīdzību par pašreizējo lapu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="364"/>
        <source>User :</source>
        <translation>Lietotājs:</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="364"/>
        <source>Pass :</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="364"/>
        <source>Host :</source>
        <translation>Resursdators:</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="367"/>
        <source>Protokoll</source>
        <translation>Žurnāls</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="369"/>
        <source>Versionsinfo</source>
        <translation>Versijas informācija</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="373"/>
        <source>&amp;Datei</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="374"/>
        <location filename="../TfrmMain.cpp" line="394"/>
        <source>&amp;Beenden</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="375"/>
        <source>&amp;Sprache</source>
        <translation>&amp;Valoda</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Deutsch</source>
        <translation>&amp;Vācu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Englisch</source>
        <translation>&amp;Angļu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Lettisch</source>
        <translation>&amp;Latviešu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="377"/>
        <source>&amp;Italienisch</source>
        <translation>&amp;Itāļu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="377"/>
        <source>&amp;Polnisch</source>
        <translation>&amp;Poļu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="380"/>
        <source>&amp;Extras</source>
        <translation>&amp;Rīki</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="381"/>
        <source>&amp;Protokoll anzeigen</source>
        <translation>Rādīt &amp;žurnālu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="382"/>
        <source>Copyrightverletzungen anzeigen</source>
        <translation>Ziņot par autortiesību pārkāpumiem</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="383"/>
        <source>&amp;Online Update</source>
        <translation>&amp;Tiešsaistes atjauninājums</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="384"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="385"/>
        <source>Hilfe M&amp;orvantigrade</source>
        <translation>M&amp;orvantigrade palīdzība</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="386"/>
        <source>Hilfe &amp;Community</source>
        <translation>&amp;Kopienas palīdzība</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="387"/>
        <source>Hilfe &amp;Suche</source>
        <translation>&amp;Meklēšanas palīdzība</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="388"/>
        <source>Hilfe N&amp;ZB-Pool Suche</source>
        <translation>N&amp;ZB kopas meklēšanas palīdzība</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="389"/>
        <source>Hilfe &amp;Transferliste</source>
        <translation>&amp;Pārsūtīšanas saraksta palīdzība</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="390"/>
        <source>Hilfe S&amp;upport</source>
        <translation>A&amp;tbalsta palīdzība</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="391"/>
        <source>Über / &amp;Versionsinfo</source>
        <translation>Par / &amp;versijas informācija</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="392"/>
        <source>Morvantigrade &amp;öffnen</source>
        <translation>&amp;Atvērt Morvantigrade</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="393"/>
        <source>&amp;Updateprogramm starten</source>
        <translation>Palaist &amp;atjaunināšanas programmu</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="395"/>
        <source>Morvantigrade Kurzhilfe</source>
        <translation>Morvantigrade īsā palīdzība</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="149"/>
        <source>Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von Nöten. Hinweis: ...</source>
        <translation>Šeit varat sazināties ar mums vai citiem lietotājiem. Visas ziņas var lasīt vai programmas lejupielādēt bez reģistrācijas. Ja vēlaties pats rakstīt ziņas, nepieciešama bezmaksas reģistrācija. Piezīme: ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="154"/>
        <source>Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem können Sie uns hier über Störungen im System oder Copyrightverstöße informieren ...</source>
        <translation>Šeit atrodama konta pārvaldība. Varat uzzināt savu pārsūtīšanas apjomu (bloka un testa konti) vai iegādāties papildu apjomu. Šeit varat arī ziņot mums par sistēmas traucējumiem vai autortiesību pārkāpumiem ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="165"/>
        <source>Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton klicken, um den Download zu starten. Sollte die Verbindung einmal fehlschlagen, kann dies ...</source>
        <translation>Šeit sākat savas lejupielādes. Kad izvēlētie faili ir redzami sarakstā, atliek tikai noklikšķināt uz zaļās sākšanas pogas, lai sāktu lejupielādi. Ja savienojums kādreiz neizdodas, tas var ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="172"/>
        <source>Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste einfach mit Maus ...</source>
        <translation>Lai parādītu kopas saturu, vispirms noklikšķiniet uz NZB pogas ar lupu. Pēc paziņojuma apstiprināšanas noklikšķiniet uz vienas no abām pogām blakus datumam. Lai pārsūtītu uz pārsūtīšanas sarakstu, vienkārši ar peli ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="177"/>
        <source>Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum übertragen in die Transferliste, ...</source>
        <translation>Neievadiet pārāk specifiskus meklējamos vārdus vai meklējiet tikai daļu no visa vārda. Uzmanību: daži meklējamie vārdi ir izslēgti (piem., MP3, gif, jpg..), jo tie ir pārāk vispārīgi. Lai pārsūtītu uz pārsūtīšanas sarakstu, ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="184"/>
        <source>Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste klicken ...</source>
        <translation>Saites var parādīt, noklikšķinot uz sirds pogas. Pēc tam saites var atvērt kā tīmekļa pārlūkā, noklikšķinot uz attiecīgās saites navigācijas joslā ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="189"/>
        <source>Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über Textgruppen surfen ...</source>
        <translation>Šeit atrodas tiešsaistes ziņu lasītājs. Varat mierīgi pārlūkot teksta grupas ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="192"/>
        <source>Hier wird die Versionsinfo angezeigt ...</source>
        <translation>Šeit redzama versijas informācija ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="199"/>
        <source>Kurz-Tip:</source>
        <translation>Īss padoms:</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="159"/>
        <source>Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir die Ursache untersuchen können ...</source>
        <translation>Šeit redzami visi pašreizējās lejupielādes ziņojumi un stāvokļi. Ja lejupielāde neizdodas, lūdzu, saglabājiet šo žurnālu un nosūtiet to kopā ar NZB failu mūsu atbalstam (%1), lai mēs varētu izpētīt cēloni ...</translation>
    </message>
    <message>
        <location filename="../../engine/ParRarButton.cpp" line="23"/>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Sākt un apturēt par un rar (poga nospiesta = sākt, poga parasta = apturēts)</translation>
    </message>
</context>
<context>
    <name>TfrmSaveDlg</name>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="40"/>
        <source>Bitte wählen Sie einen Verzeichnisnamen</source>
        <translation>Lūdzu, izvēlieties mapes nosaukumu</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="41"/>
        <source>Bitte geben Sie den gewünschten Verzeichnisnamen ein :</source>
        <translation>Lūdzu, ievadiet vēlamo mapes nosaukumu:</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="42"/>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="43"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Atcelt</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="85"/>
        <source>Bitte geben Sie einen Verzeichnisnamen an.</source>
        <translation>Lūdzu, norādiet mapes nosaukumu.</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="90"/>
        <source>Sie haben einen ungültigen Verzeichnisnamen eingegeben. Bitte überprüfen Sie Ihre Eingabe !</source>
        <translation>Jūs ievadījāt nederīgu mapes nosaukumu. Lūdzu, pārbaudiet ievadīto!</translation>
    </message>
</context>
</TS>
