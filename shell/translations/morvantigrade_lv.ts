<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="de">
<context>
    <name>AccountInfo</name>
    <message>
        <source>Restvolumen : N/A</source>
        <translation>Atlikušais apjoms: N/A</translation>
    </message>
    <message>
        <source>Restvolumen : </source>
        <translation>Atlikušais apjoms: </translation>
    </message>
    <message>
        <source>Restvolumen :</source>
        <translation>Atlikušais apjoms:</translation>
    </message>
</context>
<context>
    <name>DecodeStep</name>
    <message>
        <source>Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodēšana neizdevās (YEnc). Neizdevās izveidot izvades failu! Kļūdas ziņojums: %1</translation>
    </message>
    <message>
        <source>Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodēšana neizdevās (UUCode). Neizdevās izveidot izvades failu! Kļūdas ziņojums: %1</translation>
    </message>
    <message>
        <source>Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodēšana neizdevās (Base64). Neizdevās izveidot izvades failu! Kļūdas ziņojums: %1</translation>
    </message>
    <message>
        <source>Cryptalgorythmus konnte nicht ermittelt werden...</source>
        <translation>Neizdevās noteikt kodēšanas algoritmu...</translation>
    </message>
    <message>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nav izvēlēta lejupielādes mape. Lūdzu, izvēlieties mapi iestatījumos!</translation>
    </message>
    <message>
        <source>Datei erfolgreich Decodiert...</source>
        <translation>Fails veiksmīgi dekodēts...</translation>
    </message>
    <message>
        <source> (Teil %1)</source>
        <translation> (daļa %1)</translation>
    </message>
    <message>
        <source> (Teile %1)</source>
        <translation> (daļas %1)</translation>
    </message>
    <message>
        <source>%1 von %2 Artikeln fehlt</source>
        <translation>trūkst %1 no %2 rakstiem</translation>
    </message>
    <message>
        <source>%1 von %2 Artikeln fehlen</source>
        <translation>trūkst %1 no %2 rakstiem</translation>
    </message>
    <message>
        <source>Datei %1 unvollständig: %2</source>
        <translation>Fails %1 nav pilnīgs: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen fehlt</source>
        <translation>trūkst %1 no %2 daļām</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen fehlen</source>
        <translation>trūkst %1 no %2 daļām</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen beschädigt</source>
        <translation>bojātas %1 no %2 daļām</translation>
    </message>
    <message>
        <source>das Ende der Daten fehlt</source>
        <translation>trūkst datu beigu</translation>
    </message>
    <message>
        <source>Datei unvollständig Decodiert... Fehlende und beschädigte Teile lassen sich mit Par-Dateien reparieren.</source>
        <translation>Fails dekodēts nepilnīgi... Trūkstošās un bojātās daļas var salabot ar par failiem.</translation>
    </message>
</context>
<context>
    <name>FindListViewItem</name>
    <message>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>Vairāk rezultātu netika atrasts.</translation>
    </message>
</context>
<context>
    <name>LinkList</name>
    <message>
        <source>Bitte eine Kategorie auswählen !</source>
        <translation>Lūdzu, izvēlieties kategoriju!</translation>
    </message>
    <message>
        <source>Bitte einen gültigen Link (URL) eingeben !</source>
        <translation>Lūdzu, ievadiet derīgu saiti (URL)!</translation>
    </message>
    <message>
        <source>Bitte eine Beschreibung zum Link (URL) eingeben !</source>
        <translation>Lūdzu, ievadiet saites (URL) aprakstu!</translation>
    </message>
    <message>
        <source>Bitte ein Land auswählen !</source>
        <translation>Lūdzu, izvēlieties valsti!</translation>
    </message>
    <message>
        <source>Die Beschreibung darf kein Semikolon und keinen Zeilenumbruch enthalten !</source>
        <translation>Aprakstā nedrīkst būt semikols vai rindas pārtraukums!</translation>
    </message>
</context>
<context>
    <name>Newsreader</name>
    <message>
        <source>(Newsreader) Verbindung zum Server nicht möglich. Werden eventuell alle Leitungen für einen Download genutzt ?</source>
        <translation>(Newsreader) Nevar izveidot savienojumu ar serveri. Vai varbūt visas līnijas tiek izmantotas lejupielādei?</translation>
    </message>
    <message>
        <source>Es ist eine Gruppeliste im Cache Verzeichnis vorhanden. Möchten Sie diese Gruppenliste laden ?</source>
        <translation>Kešatmiņas mapē ir grupu saraksts. Vai vēlaties ielādēt šo grupu sarakstu?</translation>
    </message>
    <message>
        <source>Es ist keine Gruppenliste von einem Server ausgelesen worden. Bitte erst Gruppenliste laden.</source>
        <translation>No servera nav nolasīts neviens grupu saraksts. Lūdzu, vispirms ielādējiet grupu sarakstu.</translation>
    </message>
    <message>
        <source>(Newsreader) Datei konnte aufgrund eines Fehlers im Dateinamen (ungültiges Zeichen) nicht gespeichert werden.</source>
        <translation>(Newsreader) Failu neizdevās saglabāt faila nosaukuma kļūdas dēļ (nederīga rakstzīme).</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Dekodēšana neizdevās (YEnc). Neizdevās izveidot izvades failu!</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Dekodēšana neizdevās (UUCode). Neizdevās izveidot izvades failu!</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Dekodēšana neizdevās (Base64). Neizdevās izveidot izvades failu!</translation>
    </message>
    <message>
        <source>(Newsreader) Datei konnte nicht geladen werden.</source>
        <translation>(Newsreader) Failu neizdevās ielādēt.</translation>
    </message>
    <message>
        <source> Gruppen</source>
        <translation> grupas</translation>
    </message>
    <message>
        <source>Sie müssen erst eine Gruppe auswählen in der Sie schreiben möchten.</source>
        <translation>Vispirms jāizvēlas grupa, kurā vēlaties rakstīt.</translation>
    </message>
    <message>
        <source>Sie müssen erst einen Artikel auswählen auf den Sie antworten möchten.</source>
        <translation>Vispirms jāizvēlas raksts, uz kuru vēlaties atbildēt.</translation>
    </message>
    <message>
        <source>(Newsreader) Fehler : Ein Kopffeld enthält einen Zeilenumbruch. Die Nachricht wurde nicht gesendet.</source>
        <translation>(Newsreader) Kļūda: galvenes laukā ir rindas pārtraukums. Ziņa netika nosūtīta.</translation>
    </message>
</context>
<context>
    <name>NzbPool</name>
    <message>
        <source>Verbindung zum NZB-Pool-Index wird aufgebaut...</source>
        <translation>Notiek savienošanās ar NZB kopu indeksu...</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool-Index fehlgeschlagen !</source>
        <translation>Savienojums ar NZB kopu indeksu neizdevās!</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Pool-Index...</source>
        <translation>Notiek NZB kopu indeksa lejupielāde...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Pool-Index...</source>
        <translation>NZB kopu indeksa lejupielāde pabeigta...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Pool-Index ist fehlgeschlagen...</source>
        <translation>NZB kopu indeksa lejupielāde neizdevās...</translation>
    </message>
    <message>
        <source>Anlage des NZB-Pool im Index war erfolgreich !</source>
        <translation>NZB kopa veiksmīgi pievienota indeksam!</translation>
    </message>
    <message>
        <source>Anlage des NZB-Pool im Index ist fehlgeschlagen !</source>
        <translation>NZB kopas pievienošana indeksam neizdevās!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Suche starten)...</source>
        <translation>Notiek savienošanās ar NZB kopas meklētāju (meklēšanas sākšana)...</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool Suche fehlgeschlagen !</source>
        <translation>Savienojums ar NZB kopas meklētāju neizdevās!</translation>
    </message>
    <message>
        <source>Für dieses Datum gibt es keine NZB-Files zum Anzeigen.</source>
        <translation>Šim datumam nav NZB failu, ko parādīt.</translation>
    </message>
    <message>
        <source>NZB Daten konnten nicht aus der NZB-Pool Suche gelesen werden !</source>
        <translation>Neizdevās nolasīt NZB datus no NZB kopas meklētāja!</translation>
    </message>
    <message>
        <source>Transferliste wird gefüllt...</source>
        <translation>Notiek pārsūtīšanas saraksta aizpildīšana...</translation>
    </message>
    <message>
        <source>Übertragen des NZB Files in die Transferliste...</source>
        <translation>Notiek NZB faila pārsūtīšana uz pārsūtīšanas sarakstu...</translation>
    </message>
    <message>
        <source>Fertig mit Übertragen des NZB Files in die Transferliste...</source>
        <translation>NZB faila pārsūtīšana uz pārsūtīšanas sarakstu pabeigta...</translation>
    </message>
    <message>
        <source>Keine Bewertung eingegeben !</source>
        <translation>Nav ievadīts vērtējums!</translation>
    </message>
    <message>
        <source>Keine NZB-Datei zum Bewerten ausgewählt !</source>
        <translation>Nav izvēlēts NZB fails vērtēšanai!</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool Suche fehlgeschlagen (%1)!!</source>
        <translation>Savienojums ar NZB kopas meklētāju neizdevās (%1)!!</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Bewertung-Files von %1...</source>
        <translation>Notiek NZB vērtējuma faila lejupielāde no %1...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Bewertung-Files von %1...</source>
        <translation>NZB vērtējuma faila lejupielāde no %1 pabeigta...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Bewertung-Files von %1 ist fehlgeschlagen...</source>
        <translation>NZB vērtējuma faila lejupielāde no %1 neizdevās...</translation>
    </message>
    <message>
        <source>Für das Datum %1 sind keine Daten in der NZB-Pool Suche vorhanden.</source>
        <translation>Datumam %1 NZB kopas meklētājā nav datu.</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Download starten auf %1)...</source>
        <translation>Notiek savienošanās ar NZB kopas meklētāju (lejupielādes sākšana no %1)...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Files %1 auf %2...</source>
        <translation>Notiek NZB faila %1 lejupielāde no %2...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Files %1 auf %2...</source>
        <translation>NZB faila %1 lejupielāde no %2 pabeigta...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Files %1 auf %2 ist fehlgeschlagen...</source>
        <translation>NZB faila %1 lejupielāde no %2 neizdevās...</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Bewertung ansehen auf %1)...</source>
        <translation>Notiek savienošanās ar NZB kopas meklētāju (vērtējuma skatīšana %1)...</translation>
    </message>
    <message>
        <source>Verbindung zur NZB-Pool Suche fehlgeschlagen (%1)!!</source>
        <translation>Savienojums ar NZB kopas meklētāju neizdevās (%1)!!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Bewertung schreiben auf %1)...</source>
        <translation>Notiek savienošanās ar NZB kopas meklētāju (vērtējuma rakstīšana %1)...</translation>
    </message>
    <message>
        <source>Wechseln in das Verzeichnis %1 auf %2 fehlgeschlagen !</source>
        <translation>Pāreja uz mapi %1 serverī %2 neizdevās!</translation>
    </message>
    <message>
        <source>Noch kein NZB-Bewertung-File vorhanden auf %1. Lege ein neues NZB-Bewertung-File an...</source>
        <translation>%1 vēl nav NZB vērtējuma faila. Tiek izveidots jauns NZB vērtējuma fails...</translation>
    </message>
    <message>
        <source>Fertig mit dem Hochladen des NZB-Bewertung-Files auf %1...</source>
        <translation>NZB vērtējuma faila augšupielāde uz %1 pabeigta...</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Bewertung-Files auf %1 ist fehlgeschlagen !</source>
        <translation>NZB vērtējuma faila augšupielāde uz %1 neizdevās!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (NZB-Files Hochladen)...</source>
        <translation>Notiek savienošanās ar NZB kopas meklētāju (NZB failu augšupielāde)...</translation>
    </message>
    <message>
        <source>NZB Files hochladen</source>
        <translation>Augšupielādēt NZB failus</translation>
    </message>
    <message>
        <source>NZB Files (*.NZB *.nzb)</source>
        <translation>NZB faili (*.NZB *.nzb)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>Aktuelles Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Neizdevās izveidot pašreizējo mapi!</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files %1...</source>
        <translation>Notiek NZB faila %1 augšupielāde...</translation>
    </message>
    <message>
        <source>Fertig mit dem Hochladen des NZB-Files %1...</source>
        <translation>NZB faila %1 augšupielāde pabeigta...</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files %1 fehlgeschlagen !</source>
        <translation>NZB faila %1 augšupielāde neizdevās!</translation>
    </message>
    <message>
        <source>Hochladen eines NZB-Files fehlgeschlagen !</source>
        <translation>Kāda NZB faila augšupielāde neizdevās!</translation>
    </message>
    <message>
        <source>Dateien sind schon in der NZB-Pool Suche vorhanden. Es wurden keine Dateien verarbeitet !</source>
        <translation>Faili jau ir NZB kopas meklētājā. Neviens fails netika apstrādāts!</translation>
    </message>
    <message>
        <source>Dateien hochgeladen !</source>
        <translation>Faili augšupielādēti!</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files ist beendet...</source>
        <translation>NZB failu augšupielāde ir pabeigta...</translation>
    </message>
</context>
<context>
    <name>ParRar</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Failu %1 neizdevās ierakstīt.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>Failu %1 neizdevās nolasīt.</translation>
    </message>
</context>
<context>
    <name>PoolListing</name>
    <message>
        <source> Bytes</source>
        <translation> baiti</translation>
    </message>
</context>
<context>
    <name>RunMonitors</name>
    <message>
        <source>0 Std. 0 min.</source>
        <translation>0 st. 0 min.</translation>
    </message>
    <message>
        <source>Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch Zwangstrennung). Deshalb müssen alle Leitungen neu verbunden werden...</source>
        <translation>Uzmanību! Savienojums ar internetu ir zudis (piem., piespiedu atvienošanas dēļ). Tāpēc visas līnijas jāsavieno no jauna...</translation>
    </message>
    <message>
        <source>ca. %1 Std. %2 min.</source>
        <translation>apm. %1 st. %2 min.</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Statuss:</translation>
    </message>
    <message>
        <source> Prozent</source>
        <translation> procenti</translation>
    </message>
    <message>
        <source>Gesamtgröße :</source>
        <translation>Kopējais izmērs:</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Ātrums:</translation>
    </message>
    <message>
        <source>Restzeit :</source>
        <translation>Atlikušais laiks:</translation>
    </message>
</context>
<context>
    <name>TArticleTreeModel</name>
    <message>
        <source>Betreff</source>
        <translation>Temats</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Gesendet</source>
        <translation>Nosūtīts</translation>
    </message>
    <message>
        <source>Grösse</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Message ID</source>
        <translation>Ziņas ID</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <source>Verbindung zum Community System erneut aufbauen</source>
        <translation>Atkārtoti savienoties ar kopienas sistēmu</translation>
    </message>
</context>
<context>
    <name>TGroupListModel</name>
    <message>
        <source>Gruppe</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Ziņas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statuss</translation>
    </message>
</context>
<context>
    <name>TIndexSearch</name>
    <message>
        <source>Suche wird durchgeführt...</source>
        <translation>Notiek meklēšana...</translation>
    </message>
    <message>
        <source>Newsgroup wird angezeigt...</source>
        <translation>Tiek rādīta ziņu grupa...</translation>
    </message>
    <message>
        <source>Newsgroupliste wird geladen...</source>
        <translation>Notiek ziņu grupu saraksta ielāde...</translation>
    </message>
    <message>
        <source>Transferliste wird gefüllt...</source>
        <translation>Notiek pārsūtīšanas saraksta aizpildīšana...</translation>
    </message>
    <message>
        <source>Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet. Fehlermeldung : </source>
        <translation>Radās datubāzes kļūda. Meklēšana tiek pārtraukta. Kļūdas ziņojums: </translation>
    </message>
    <message>
        <source>NZB-Dateien wurden zur Transferliste übertragen !</source>
        <translation>NZB faili pievienoti pārsūtīšanas sarakstam!</translation>
    </message>
    <message>
        <source>NZB-Dateien wurden im Cache Ordner gespeichert !</source>
        <translation>NZB faili saglabāti kešatmiņas mapē!</translation>
    </message>
    <message>
        <source>Bitte einen Suchbegriff eingeben !</source>
        <translation>Lūdzu, ievadiet meklējamo vārdu!</translation>
    </message>
    <message>
        <source>Bei der Suche in einer Favoritengruppe MUSS eine Gruppe in den Favoriten ausgewählt sein !</source>
        <translation>Meklējot izlases grupā, izlasē OBLIGĀTI jābūt izvēlētai grupai!</translation>
    </message>
    <message>
        <source>Bitte eine Newsgroup eingeben !</source>
        <translation>Lūdzu, ievadiet ziņu grupu!</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet !</source>
        <translation>Radās datubāzes kļūda. Meklēšana tiek pārtraukta!</translation>
    </message>
    <message>
        <source>%1 Titel</source>
        <translation>%1 nosaukumi</translation>
    </message>
    <message>
        <source>Favoriten wurden gespeichert !</source>
        <translation>Izlase saglabāta!</translation>
    </message>
    <message>
        <source>Diese Newsgroup wirklich löschen ?</source>
        <translation>Vai tiešām dzēst šo ziņu grupu?</translation>
    </message>
</context>
<context>
    <name>TIndexSearchPage</name>
    <message>
        <source>Suchbegriff :</source>
        <translation>Meklējamais vārds:</translation>
    </message>
    <message>
        <source>Newsgroup :</source>
        <translation>Ziņu grupa:</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Meklēšana</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Rādīt</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>dzēst</translation>
    </message>
    <message>
        <source>Newsgroupliste anzeigen</source>
        <translation>Rādīt ziņu grupu sarakstu</translation>
    </message>
    <message>
        <source>Erweiterte Suche</source>
        <translation>Paplašinātā meklēšana</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Izlase</translation>
    </message>
    <message>
        <source>alle Newsgroups</source>
        <translation>visas ziņu grupas</translation>
    </message>
    <message>
        <source>alle Favoriten</source>
        <translation>visa izlase</translation>
    </message>
    <message>
        <source>ein Favorit</source>
        <translation>viens izlases vienums</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Attēlojums</translation>
    </message>
    <message>
        <source>alle Dateien (E)</source>
        <translation>visi faili (E)</translation>
    </message>
    <message>
        <source>alle Dateien</source>
        <translation>visi faili</translation>
    </message>
    <message>
        <source>nur Dateigruppen</source>
        <translation>tikai failu grupas</translation>
    </message>
    <message>
        <source>Dateigröße</source>
        <translation>Faila izmērs</translation>
    </message>
    <message>
        <source>von</source>
        <translation>no</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>līdz</translation>
    </message>
    <message>
        <source>Dateialter</source>
        <translation>Faila vecums</translation>
    </message>
    <message>
        <source>In der Liste suchen :</source>
        <translation>Meklēt sarakstā:</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Tālāk</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übertragen</source>
        <translation>Pievienot atlasi pārsūtīšanas sarakstam</translation>
    </message>
    <message>
        <source>Google Suche nach Name</source>
        <translation>Google meklēšana pēc nosaukuma</translation>
    </message>
    <message>
        <source>Komplette Newsgroupliste anzeigen</source>
        <translation>Rādīt pilnu ziņu grupu sarakstu</translation>
    </message>
    <message>
        <source>Als Favoriten speichern</source>
        <translation>Saglabāt izlasē</translation>
    </message>
    <message>
        <source>Suchergebnis laden</source>
        <translation>Ielādēt meklēšanas rezultātu</translation>
    </message>
    <message>
        <source>Suchergebnis speichern</source>
        <translation>Saglabāt meklēšanas rezultātu</translation>
    </message>
</context>
<context>
    <name>TLeitungen</name>
    <message>
        <source>Verbindung %1 zum Usenet System fehlgeschlagen. </source>
        <translation>Savienojums %1 ar Usenet sistēmu neizdevās. </translation>
    </message>
    <message>
        <source>Port: </source>
        <translation>Ports: </translation>
    </message>
    <message>
        <source>, Versuche erneute Verbindung ! (</source>
        <translation>, mēģina savienoties vēlreiz! (</translation>
    </message>
    <message>
        <source>, Verbindung kann nicht hergestellt werden ! (</source>
        <translation>, savienojumu nevar izveidot! (</translation>
    </message>
    <message>
        <source>Verbindung %1 zum Usenet System hergestellt. </source>
        <translation>Savienojums %1 ar Usenet sistēmu izveidots. </translation>
    </message>
    <message>
        <source>Verbinden zum Usenet Server %1...</source>
        <translation>Savienojas ar Usenet serveri %1...</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <source>Link Liste Ein-/Ausblenden</source>
        <translation>Rādīt/slēpt saišu sarakstu</translation>
    </message>
    <message>
        <source>Linkliste vom Server herunterladen</source>
        <translation>Lejupielādēt saišu sarakstu no servera</translation>
    </message>
    <message>
        <source>Einen Link zur Linkliste hinzufügen</source>
        <translation>Pievienot saiti saišu sarakstam</translation>
    </message>
    <message>
        <source>Speichern des Links und hochladen der Linkliste</source>
        <translation>Saglabāt saiti un augšupielādēt saišu sarakstu</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Valsts</translation>
    </message>
    <message>
        <source>Link (URL)</source>
        <translation>Saite (URL)</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Apraksts</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Izlase</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indeksēšana</translation>
    </message>
    <message>
        <source>Infoseiten</source>
        <translation>Informācijas lapas</translation>
    </message>
    <message>
        <source>Foren</source>
        <translation>Forumi</translation>
    </message>
    <message>
        <source>Suchmaschine</source>
        <translation>Meklētājs</translation>
    </message>
    <message>
        <source>Das Herunterladen der Link Liste ist fehlgeschlagen...</source>
        <translation>Saišu saraksta lejupielāde neizdevās...</translation>
    </message>
    <message>
        <source>Die Verbindung zur Link Liste fehlgeschlagen !</source>
        <translation>Savienojums ar saišu sarakstu neizdevās!</translation>
    </message>
    <message>
        <source>Das Hochladen der Link Liste ist fehlgeschlagen...</source>
        <translation>Saišu saraksta augšupielāde neizdevās...</translation>
    </message>
    <message>
        <source>Das Speichern der Favoriten ist fehlgeschlagen !</source>
        <translation>Izlases saglabāšana neizdevās!</translation>
    </message>
    <message>
        <source>Anlage des Links in der Link Liste war erfolgreich !</source>
        <translation>Saite veiksmīgi pievienota saišu sarakstam!</translation>
    </message>
</context>
<context>
    <name>TLogTab</name>
    <message>
        <source>Protokoll speichern</source>
        <translation>Saglabāt žurnālu</translation>
    </message>
    <message>
        <source>Alle Protokolle in eine Datei speichern</source>
        <translation>Saglabāt visus žurnālus vienā failā</translation>
    </message>
    <message>
        <source>Tracert</source>
        <translation>Tracert</translation>
    </message>
    <message>
        <source>Den Weg zum Newsserver verfolgen</source>
        <translation>Izsekot ceļu līdz ziņu serverim</translation>
    </message>
    <message>
        <source>Allgemeine / Fehler Ausgaben</source>
        <translation>Vispārīgā / kļūdu izvade</translation>
    </message>
    <message>
        <source>Leitungsausgaben</source>
        <translation>Līniju izvade</translation>
    </message>
    <message>
        <source>Leitung %1</source>
        <translation>Līnija %1</translation>
    </message>
    <message>
        <source>LOG-Files speichern</source>
        <translation>Saglabāt žurnālfailus</translation>
    </message>
    <message>
        <source>Log Files (*.LOG)</source>
        <translation>Žurnālfaili (*.LOG)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>Visi faili (*.*)</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Hier wird der aktuelle Tarif oder das verbleibende Restvolumen eines Blockaccounts angezeigt</source>
        <translation>Šeit redzams pašreizējais tarifs vai bloka konta atlikušais apjoms</translation>
    </message>
    <message>
        <source>Hier wird der aktuelle Downloadstatus des gesamten Auftrags angezeigt</source>
        <translation>Šeit redzams visa uzdevuma lejupielādes statuss</translation>
    </message>
    <message>
        <source>Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt</source>
        <translation>Šeit redzams visa lejupielādes uzdevuma izmērs megabaitos</translation>
    </message>
    <message>
        <source>Hier werden die benutzten Leitungen in Klammern und die durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt</source>
        <translation>Šeit iekavās redzamas izmantotās līnijas un vidējais lejupielādes ātrums KB/s</translation>
    </message>
    <message>
        <source>Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt</source>
        <translation>Šeit redzami lejupielādes uzdevuma atlikušie faili</translation>
    </message>
    <message>
        <source>Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt</source>
        <translation>Šeit redzams pašreizējā lejupielādes uzdevuma vidējais atlikušais laiks</translation>
    </message>
    <message>
        <source>Hier wird der restliche freie Festplattenspeicher des Downloadordners angezeigt</source>
        <translation>Šeit redzama lejupielādes mapes atlikusī brīvā diska vieta</translation>
    </message>
</context>
<context>
    <name>TNewsreaderTab</name>
    <message>
        <source>Server :</source>
        <translation>Serveris:</translation>
    </message>
    <message>
        <source>Filter :</source>
        <translation>Filtrs:</translation>
    </message>
    <message>
        <source>Filtern</source>
        <translation>Filtrēt</translation>
    </message>
    <message>
        <source>Neuer Beitrag</source>
        <translation>Jauna ziņa</translation>
    </message>
    <message>
        <source>Eine neue Nachricht posten</source>
        <translation>Publicēt jaunu ziņu</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Atbildēt</translation>
    </message>
    <message>
        <source>Auf eine vorhandene Nachricht antworten</source>
        <translation>Atbildēt uz esošu ziņu</translation>
    </message>
</context>
<context>
    <name>TPoolSearchPage</name>
    <message>
        <source>Alle verfügbaren NZB-Pools auflisten</source>
        <translation>Parādīt visas pieejamās NZB kopas</translation>
    </message>
    <message>
        <source>Löschen der NZB-Pool Suche Ergebnisse</source>
        <translation>Notīrīt NZB kopas meklēšanas rezultātus</translation>
    </message>
    <message>
        <source>Ausgewählte NZB Dateien zur Transferliste hinzufügen</source>
        <translation>Pievienot atlasītos NZB failus pārsūtīšanas sarakstam</translation>
    </message>
    <message>
        <source>NZB-Dateien in die NZB-Pool Suche hochladen</source>
        <translation>Augšupielādēt NZB failus NZB kopas meklētājā</translation>
    </message>
    <message>
        <source>Neue NZB-Pools zu der Liste der auswählbaren NZB-Pools hinzufügen</source>
        <translation>Pievienot jaunas NZB kopas izvēlamo NZB kopu sarakstam</translation>
    </message>
    <message>
        <source>Bewertung zu einer NZB-Datei, die in dem NZB-Pool vorhanden ist, lesen</source>
        <translation>Lasīt vērtējumu NZB failam, kas ir NZB kopā</translation>
    </message>
    <message>
        <source>Bewertung zu einer NZB-Datei, die in dem NZB-Pool vorhanden ist, schreiben</source>
        <translation>Rakstīt vērtējumu NZB failam, kas ir NZB kopā</translation>
    </message>
    <message>
        <source>Herunterladen der NZB-Dateien abbrechen</source>
        <translation>Pārtraukt NZB failu lejupielādi</translation>
    </message>
    <message>
        <source>NZB-Pools :</source>
        <translation>NZB kopas:</translation>
    </message>
    <message>
        <source>Bewertung / Beschreibung :</source>
        <translation>Vērtējums / apraksts:</translation>
    </message>
    <message>
        <source>NZB Pool Name :</source>
        <translation>NZB kopas nosaukums:</translation>
    </message>
    <message>
        <source>NZB Pool IP :</source>
        <translation>NZB kopas IP:</translation>
    </message>
    <message>
        <source>NZB Pool Port :</source>
        <translation>NZB kopas ports:</translation>
    </message>
    <message>
        <source>NZB Pool Verz. :</source>
        <translation>NZB kopas mape:</translation>
    </message>
    <message>
        <source>NZB Pool Username :</source>
        <translation>NZB kopas lietotājvārds:</translation>
    </message>
    <message>
        <source>NZB Pool Passwort :</source>
        <translation>NZB kopas parole:</translation>
    </message>
    <message>
        <source>NZB Pool Beschreibung :</source>
        <translation>NZB kopas apraksts:</translation>
    </message>
    <message>
        <source>Pool Speichern</source>
        <translation>Saglabāt kopu</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Suchbegriffe :</source>
        <translation>Meklējamie vārdi:</translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation>Datums:</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Rādīt</translation>
    </message>
    <message>
        <source>Zeitraum :</source>
        <translation>Periods:</translation>
    </message>
    <message>
        <source>Suche in der Liste :</source>
        <translation>Meklēt sarakstā:</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Tālāk</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Faila nosaukums</translation>
    </message>
    <message>
        <source>Anlagedatum</source>
        <translation>Pievienošanas datums</translation>
    </message>
    <message>
        <source>Größe der Datei</source>
        <translation>Faila lielums</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Vērtējums</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveris</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übertragen</source>
        <translation>Pārsūtīt atlasi uz pārsūtīšanas sarakstu</translation>
    </message>
    <message>
        <source>Google Suche nach Name</source>
        <translation>Google meklēšana pēc nosaukuma</translation>
    </message>
    <message>
        <source>Wichtiger Hinweis:</source>
        <translation>Svarīgs paziņojums:</translation>
    </message>
    <message>
        <source>Sie verlassen mit der Suche und Anzeige von NZB-Pools den Einflußbereich des Morvantigrades.</source>
        <translation>Meklējot un parādot NZB kopas, jūs atstājat Morvantigrade ietekmes zonu.</translation>
    </message>
    <message>
        <source>Sämtliche in der nachfolgendes Liste dargestellten Pools sind von Dritter Hand und ohne jegliche Beeinflussung durch uns als Usenet-Anbieter erstellt worden.</source>
        <translation>Visas turpmākajā sarakstā parādītās kopas ir izveidojušas trešās personas bez jebkādas mūsu kā Usenet pakalpojumu sniedzēja ietekmes.</translation>
    </message>
    <message>
        <source>Wir als Usenet-Anbieter übernnehmen weder die Verantwortung für Vollständigkeit, noch für Richtigkeit der beinhalteten Daten.</source>
        <translation>Mēs kā Usenet pakalpojumu sniedzējs neuzņemamies atbildību ne par tajās esošo datu pilnīgumu, ne pareizību.</translation>
    </message>
    <message>
        <source>Bitte tragen Sie auch beim anmelden von neuen Pools Sorge dafür, daß sich keine illegalen, rassistischen oder sonstige fragwürdige Inhalte in dem jeweiligen Pool befinden.</source>
        <translation>Reģistrējot jaunas kopas, lūdzu, arī parūpējieties, lai attiecīgajā kopā nebūtu nelegāla, rasistiska vai citāda apšaubāma satura.</translation>
    </message>
    <message>
        <source>Sollte uns bekanntwerden, daß sich darin derartige Daten befinden, werden wir den betreffenden Pool ohne weitere Ankündigung entfernen.</source>
        <translation>Ja mums kļūs zināms, ka tajā ir šādi dati, mēs attiecīgo kopu noņemsim bez iepriekšēja brīdinājuma.</translation>
    </message>
    <message>
        <source>Bitte bestätigen Sie diesen Hinweis nur, wenn Sie damit vollinhaltlich einverstanden sind.</source>
        <translation>Lūdzu, apstipriniet šo paziņojumu tikai tad, ja pilnībā tam piekrītat.</translation>
    </message>
    <message>
        <source>Bitte den Namen des neuen NZB-Pools eingeben.</source>
        <translation>Lūdzu, ievadiet jaunās NZB kopas nosaukumu.</translation>
    </message>
    <message>
        <source>Bitte die IP des neuen NZB-Pools eingeben.</source>
        <translation>Lūdzu, ievadiet jaunās NZB kopas IP.</translation>
    </message>
    <message>
        <source>Bitte den Port des neuen NZB-Pools eingeben.</source>
        <translation>Lūdzu, ievadiet jaunās NZB kopas portu.</translation>
    </message>
    <message>
        <source>Bitte das Verzeichnis in dem die Dateien im NZB-Pool liegen eingeben.</source>
        <translation>Lūdzu, ievadiet mapi, kurā atrodas NZB kopas faili.</translation>
    </message>
    <message>
        <source>Bitte den Usernamen für die Verbindung zum neuen NZB-Pool eingeben.</source>
        <translation>Lūdzu, ievadiet lietotājvārdu savienojumam ar jauno NZB kopu.</translation>
    </message>
    <message>
        <source>Bitte das Passwort für die Verbindung zum neuen NZB-Pool eingeben.</source>
        <translation>Lūdzu, ievadiet paroli savienojumam ar jauno NZB kopu.</translation>
    </message>
    <message>
        <source>Die Angaben des neuen NZB-Pools dürfen weder ein Semikolon noch einen Zeilenumbruch enthalten.</source>
        <translation>Jaunās NZB kopas datos nedrīkst būt ne semikols, ne rindas pārtraukums.</translation>
    </message>
    <message>
        <source>Wollen Sie den NZB-Pool wirklich speichern ?</source>
        <translation>Vai tiešām vēlaties saglabāt NZB kopu?</translation>
    </message>
    <message>
        <source>Bitte beachten Sie, daß Sie einen von Ihnen erzeugten Pool NICHT selber aus der Server Pool-Liste entfernen können.</source>
        <translation>Lūdzu, ņemiet vērā, ka jūs NEVARAT pats noņemt savu izveidoto kopu no servera kopu saraksta.</translation>
    </message>
    <message>
        <source>Sollten Sie falsche Nutzerdaten für den NZB-Pool speichern, kann dieser NUR durch die Administration gelöscht werden !</source>
        <translation>Ja saglabāsiet nepareizus NZB kopas lietotāja datus, to varēs dzēst TIKAI administrācija!</translation>
    </message>
    <message>
        <source>Sie haben ein Datum ausgewählt das mehr als 180 Tage zurückliegt. Es kann keine Gewähr dafür übernommen werden, das diese NZB-Files noch geladen werden können !</source>
        <translation>Jūs izvēlējāties datumu, kas ir vairāk nekā 180 dienas pagātnē. Nav garantijas, ka šos NZB failus vēl var lejupielādēt!</translation>
    </message>
    <message>
        <source>Bitte einen NZB-Pool zum hochladen auswählen !</source>
        <translation>Lūdzu, izvēlieties NZB kopu augšupielādei!</translation>
    </message>
</context>
<context>
    <name>TRunController</name>
    <message>
        <source>Kein Downloadauftrag vorhanden.</source>
        <translation>Nav lejupielādes uzdevuma.</translation>
    </message>
    <message>
        <source>Kein wartender Downloadauftrag vorhanden.</source>
        <translation>Nav gaidoša lejupielādes uzdevuma.</translation>
    </message>
    <message>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nav izvēlēta lejupielādes mape. Lūdzu, izvēlieties mapi iestatījumos!</translation>
    </message>
    <message>
        <source>Das Download Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Neizdevās izveidot lejupielādes mapi!</translation>
    </message>
    <message>
        <source>Das Cache Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Neizdevās izveidot kešatmiņas mapi!</translation>
    </message>
    <message>
        <source>Beginne mit dem Prüfen der ausgewählten Dateien...</source>
        <translation>Sāk pārbaudīt atlasītos failus...</translation>
    </message>
    <message>
        <source>Beginne mit dem Download der ausgewählten Dateien...</source>
        <translation>Sāk lejupielādēt atlasītos failus...</translation>
    </message>
    <message>
        <source>Beginne mit dem Prüfen der Datei </source>
        <translation>Sāk pārbaudīt failu </translation>
    </message>
    <message>
        <source>Beginne mit dem Download der Datei </source>
        <translation>Sāk lejupielādēt failu </translation>
    </message>
    <message>
        <source>Beginne mit Decodieren der Datei </source>
        <translation>Sāk dekodēt failu </translation>
    </message>
    <message>
        <source>Ein Fehler ist aufgetreten. Datei konnte nicht decodiert werden ! Fehlermeldung : </source>
        <translation>Radās kļūda. Failu neizdevās dekodēt! Kļūdas ziņojums: </translation>
    </message>
    <message>
        <source>Datei </source>
        <translation>Fails </translation>
    </message>
    <message>
        <source> ist nicht vollständig vorhanden...</source>
        <translation> nav pieejams pilnībā...</translation>
    </message>
    <message>
        <source> ist vollständig vorhanden...</source>
        <translation> ir pieejams pilnībā...</translation>
    </message>
</context>
<context>
    <name>TRunDisplay</name>
    <message>
        <source>Prüfen: </source>
        <translation>Pārbaude: </translation>
    </message>
    <message>
        <source> / Fehler: </source>
        <translation> / Kļūdas: </translation>
    </message>
    <message>
        <source> / Gesamt: </source>
        <translation> / Kopā: </translation>
    </message>
    <message>
        <source>Anzahl Prüfung Gesamt :</source>
        <translation>Pārbaudes kopā:</translation>
    </message>
    <message>
        <source>Achtung !!!! Das Download Verzeichnis existiert nicht !</source>
        <translation>Uzmanību!!!! Lejupielādes mape neeksistē!</translation>
    </message>
    <message>
        <source>Es steht kein Festplattenplatz im Downloadverzeichnis zur Verfügung !</source>
        <translation>Lejupielādes mapē nav brīvas diska vietas!</translation>
    </message>
    <message>
        <source>Achtung !!!! Das Cache Verzeichnis existiert nicht !</source>
        <translation>Uzmanību!!!! Kešatmiņas mape neeksistē!</translation>
    </message>
    <message>
        <source>Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !</source>
        <translation>Kešatmiņas mapē nav brīvas diska vietas!</translation>
    </message>
    <message>
        <source>Aufträge : </source>
        <translation>Uzdevumi: </translation>
    </message>
    <message>
        <source>Frei : </source>
        <translation>Brīvs: </translation>
    </message>
</context>
<context>
    <name>TRunEnd</name>
    <message>
        <source>Fertig mit dem Download der Dateien. Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Failu lejupielāde pabeigta. Vai vēlaties tagad atvērt lejupielādes mapi?</translation>
    </message>
    <message>
        <source>Download beendet...</source>
        <translation>Lejupielāde pabeigta...</translation>
    </message>
    <message>
        <source>Fertig mit dem Prüfen der Dateien...</source>
        <translation>Failu pārbaude pabeigta...</translation>
    </message>
    <message>
        <source>Prüfen: </source>
        <translation>Pārbaude: </translation>
    </message>
    <message>
        <source> / Fehler: </source>
        <translation> / Kļūdas: </translation>
    </message>
    <message>
        <source> / Gesamt: </source>
        <translation> / Kopā: </translation>
    </message>
    <message>
        <source>Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !</source>
        <translation>Lejupielāde tika pārtraukta, jo beigusies diska vieta!</translation>
    </message>
    <message>
        <source>Der Download wurde abgebrochen da ein Artikel nicht im Cache Verzeichnis gespeichert werden konnte ! Ursache: </source>
        <translation>Lejupielāde tika pārtraukta, jo rakstu neizdevās saglabāt kešatmiņas mapē! Iemesls: </translation>
    </message>
    <message>
        <source>Die Anmeldung am Usenetserver gelingt, aber er liefert keinen Artikel aus. Der Download wurde abgebrochen !</source>
        <translation>Pieteikšanās Usenet serverī izdodas, bet tas nepiegādā nevienu rakstu. Lejupielāde tika pārtraukta!</translation>
    </message>
    <message>
        <source>Der Dateitransfer wurde unterbrochen. Er kann aber jederzeit fortgesetzt werden. Einfach den Download erneut starten...</source>
        <translation>Failu pārsūtīšana tika pārtraukta. Taču to var turpināt jebkurā laikā. Vienkārši sāciet lejupielādi vēlreiz...</translation>
    </message>
    <message>
        <source>Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.</source>
        <translation>Failu pārbaude tika pārtraukta. Taču to var turpināt jebkurā laikā.</translation>
    </message>
    <message>
        <source>Es konnte keine Verbindung zu den Usenetservern hergestellt werden. Der Download wurde abgebrochen !</source>
        <translation>Neizdevās izveidot savienojumu ar Usenet serveriem. Lejupielāde tika pārtraukta!</translation>
    </message>
    <message>
        <source>Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !</source>
        <translation>Dators pāriet gaidstāves režīmā. Lejupielāde tiek pārtraukta!</translation>
    </message>
    <message>
        <source>Fertig mit dem Download der Dateien, aber eine Datei ist unvollständig (siehe Log). Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Failu lejupielāde pabeigta, taču viens fails nav pilnīgs (skatiet žurnālu). Vai vēlaties tagad atvērt lejupielādes mapi?</translation>
    </message>
    <message>
        <source>Fertig mit dem Download der Dateien, aber %1 Dateien sind unvollständig (siehe Log). Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Failu lejupielāde pabeigta, taču %1 faili nav pilnīgi (skatiet žurnālu). Vai vēlaties tagad atvērt lejupielādes mapi?</translation>
    </message>
</context>
<context>
    <name>TSearchResultModel</name>
    <message>
        <source>Datum</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Vecums</translation>
    </message>
    <message>
        <source>Newsgroup</source>
        <translation>Ziņu grupa</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Skaits</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Dateigruppen</source>
        <translation>Failu grupas</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Nosaukums</translation>
    </message>
</context>
<context>
    <name>TSearchTab</name>
    <message>
        <source>Suchmaschine</source>
        <translation>Meklētājs</translation>
    </message>
    <message>
        <source>NZB-Pool Suchmaschine</source>
        <translation>NZB kopas meklētājs</translation>
    </message>
    <message>
        <source>Morvantigrade Suchmaschine</source>
        <translation>Morvantigrade meklētājs</translation>
    </message>
    <message>
        <source>Suchmaschine neu verbinden</source>
        <translation>Atkārtoti savienot meklētāju</translation>
    </message>
    <message>
        <source>Verbindung zur Suchmaschine fehlgeschlagen !</source>
        <translation>Savienojums ar meklētāju neizdevās!</translation>
    </message>
    <message>
        <source>Versuche die Verbindung zu der Suchmaschine herzustellen...</source>
        <translation>Mēģina izveidot savienojumu ar meklētāju...</translation>
    </message>
    <message>
        <source>Verbunden zur Suchmaschine...</source>
        <translation>Savienots ar meklētāju...</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <source>Das Protokoll für Leitung %1 ist über die Einstellungen deaktiviert !</source>
        <translation>Līnijas %1 žurnāls ir atspējots iestatījumos!</translation>
    </message>
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <source>Verbindung zum Support erneut aufbauen</source>
        <translation>Atkārtoti savienoties ar atbalstu</translation>
    </message>
    <message>
        <source>Verbindung zur Homepage aufbauen. Hier können neue Pakete gebucht werden.</source>
        <translation>Savienoties ar mājaslapu. Šeit var pasūtīt jaunas paketes.</translation>
    </message>
    <message>
        <source>Verbindung zum Support fehlgeschlagen !</source>
        <translation>Savienojums ar atbalstu neizdevās!</translation>
    </message>
</context>
<context>
    <name>TTransferListModel</name>
    <message>
        <source>Status</source>
        <translation>Statuss</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Gaita</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Verzeichnis</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source>Teile</source>
        <translation>Daļas</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Datum des NZB</source>
        <translation>NZB datums</translation>
    </message>
</context>
<context>
    <name>TTransferTab</name>
    <message>
        <source>NZB-Listen laden</source>
        <translation>Ielādēt NZB sarakstus</translation>
    </message>
    <message>
        <source>Downloadauftrag laden</source>
        <translation>Ielādēt lejupielādes uzdevumu</translation>
    </message>
    <message>
        <source>Downloadauftrag speichern</source>
        <translation>Saglabāt lejupielādes uzdevumu</translation>
    </message>
    <message>
        <source>Downloadauftrag löschen</source>
        <translation>Dzēst lejupielādes uzdevumu</translation>
    </message>
    <message>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Sākt un apturēt par un rar (poga nospiesta = sākt, poga parasta = apturēts)</translation>
    </message>
    <message>
        <source>Downloadauftrag prüfen</source>
        <translation>Pārbaudīt lejupielādes uzdevumu</translation>
    </message>
    <message>
        <source>Downloadauftrag starten</source>
        <translation>Sākt lejupielādes uzdevumu</translation>
    </message>
    <message>
        <source>Nach erfolgreichem Abschluss des Downloadauftrages wird der PC heruntergefahren  (Button gedrückt = herunterfahren, Button normal = nicht herunterfahren)</source>
        <translation>Pēc veiksmīgas lejupielādes uzdevuma pabeigšanas dators tiks izslēgts (poga nospiesta = izslēgt, poga parasta = neizslēgt)</translation>
    </message>
    <message>
        <source>Download der Dateien anhalten</source>
        <translation>Apturēt failu lejupielādi</translation>
    </message>
    <message>
        <source>NZB Datei laden</source>
        <translation>Ielādēt NZB failu</translation>
    </message>
    <message>
        <source>Downloadauftrag löschen ...</source>
        <translation>Dzēst lejupielādes uzdevumu ...</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Dzēst visu</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Dzēst atlasi</translation>
    </message>
    <message>
        <source>Downloadauftrag markieren</source>
        <translation>Atlasīt lejupielādes uzdevumu</translation>
    </message>
    <message>
        <source>Downloadauftrag verschieben ...</source>
        <translation>Pārvietot lejupielādes uzdevumu ...</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>uz augšu</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>uz leju</translation>
    </message>
    <message>
        <source>Download starten</source>
        <translation>Sākt lejupielādi</translation>
    </message>
    <message>
        <source>Downloadprüfung starten</source>
        <translation>Sākt lejupielādes pārbaudi</translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation>Pārtraukt lejupielādi</translation>
    </message>
    <message>
        <source>Download speichern unter ...</source>
        <translation>Saglabāt lejupielādi kā ...</translation>
    </message>
    <message>
        <source>Gruppenname</source>
        <translation>grupas nosaukums</translation>
    </message>
    <message>
        <source>neuem Verzeichnis</source>
        <translation>jauna mape</translation>
    </message>
    <message>
        <source>Status ändern ...</source>
        <translation>Mainīt statusu ...</translation>
    </message>
    <message>
        <source>Auswahl auf &apos;Warte auf Download&apos;</source>
        <translation>Atlasi uz &apos;Warte auf Download&apos; (gaida)</translation>
    </message>
    <message>
        <source>Auswahl auf &apos;Download deaktiviert&apos;</source>
        <translation>Atlasi uz &apos;Download deaktiviert&apos; (atspējots)</translation>
    </message>
    <message>
        <source>Alle auf &apos;Warte auf Download&apos;</source>
        <translation>Visus uz &apos;Warte auf Download&apos; (gaida)</translation>
    </message>
    <message>
        <source>Alle auf &apos;Download deaktiviert&apos;</source>
        <translation>Visus uz &apos;Download deaktiviert&apos; (atspējots)</translation>
    </message>
    <message>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Vai tiešām vēlaties dzēst atlasi?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <source>Eine Seite zurückblätern</source>
        <translation>Atgriezties vienu lapu atpakaļ</translation>
    </message>
    <message>
        <source>Eine Seite vorblätern</source>
        <translation>Pāriet vienu lapu uz priekšu</translation>
    </message>
    <message>
        <source>Aktuellen Vorgang abbrechen</source>
        <translation>Apturēt pašreizējo darbību</translation>
    </message>
    <message>
        <source>Seite aktualisieren</source>
        <translation>Atsvaidzināt lapu</translation>
    </message>
</context>
<context>
    <name>TfrmDatenSenden</name>
    <message>
        <source>Bewertung schreiben</source>
        <translation>Rakstīt vērtējumu</translation>
    </message>
    <message>
        <source>Bewertung schreiben / speichern</source>
        <translation>Rakstīt / saglabāt vērtējumu</translation>
    </message>
    <message>
        <source>Hier wird der Name des NZB-Files angezeigt den Sie bewerten wollen...</source>
        <translation>Šeit tiek parādīts tā NZB faila nosaukums, kuru vēlaties novērtēt...</translation>
    </message>
    <message>
        <source>Text hochladen</source>
        <translation>Augšupielādēt tekstu</translation>
    </message>
    <message>
        <source>Verlassen Nachrichtenerfassung</source>
        <translation>Iziet no ziņojuma ievades</translation>
    </message>
</context>
<context>
    <name>TfrmEinstellungen</name>
    <message>
        <source> Sekunden</source>
        <translation> sekundes</translation>
    </message>
    <message>
        <source>Die benötigten Par und Rar Komponenten sind nicht vorhanden. Diese bitte über das Update nachladen</source>
        <translation>Nepieciešamie par un rar komponenti nav pieejami. Lūdzu, ielādējiet tos, izmantojot atjauninājumu.</translation>
    </message>
    <message>
        <source>Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum Download Ordner. Einstellungen bitte überprüfen !</source>
        <translation>Kešatmiņas mapes ceļš sakrīt ar lejupielādes mapes ceļu. Lūdzu, pārbaudiet iestatījumus!</translation>
    </message>
    <message>
        <source>Bitte ein gültiges Downloadverzeichnis auswählen !</source>
        <translation>Lūdzu, izvēlieties derīgu lejupielādes mapi!</translation>
    </message>
    <message>
        <source>Bitte ein gültiges Cache Verzeichnis auswählen !</source>
        <translation>Lūdzu, izvēlieties derīgu kešatmiņas mapi!</translation>
    </message>
    <message>
        <source>Der Pfad zum Cache Ordner liegt im Download Ordner oder enthält ihn. Einstellungen bitte überprüfen !</source>
        <translation>Kešatmiņas mapes ceļš atrodas lejupielādes mapē vai to satur. Lūdzu, pārbaudiet iestatījumus!</translation>
    </message>
    <message>
        <source>Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit könnte es Probleme geben mit der Speicherung von langen Dateinamen. Bitte ein neues Downloadverzeichnis wählen.</source>
        <translation>Lejupielādes mapes ceļš ir garāks par 150 rakstzīmēm. Tas var radīt problēmas, saglabājot garus failu nosaukumus. Lūdzu, izvēlieties jaunu lejupielādes mapi.</translation>
    </message>
    <message>
        <source>Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Lūdzu, norādiet derīgu par un rar mapi pārbaudei.</translation>
    </message>
    <message>
        <source>Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Lūdzu, norādiet derīgu klusās lejupielādes mapi pārbaudei.</translation>
    </message>
    <message>
        <source>Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !</source>
        <translation>Neizdevās izveidot mapi klusajai lejupielādei!</translation>
    </message>
    <message>
        <source>Bitte einen Usernamen eingeben !</source>
        <translation>Lūdzu, ievadiet lietotājvārdu!</translation>
    </message>
    <message>
        <source>Bitte ein Passwort eingeben !</source>
        <translation>Lūdzu, ievadiet paroli!</translation>
    </message>
    <message>
        <source>Bitte einen NNTP Host auswählen oder eingeben !</source>
        <translation>Lūdzu, izvēlieties vai ievadiet NNTP resursdatoru!</translation>
    </message>
    <message>
        <source>Es wurden mehr Leitungen ausgewählt als durch den Tarif erlaubt sind !</source>
        <translation>Izvēlēts vairāk līniju, nekā atļauj tarifs!</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Par und Rar / Newsreader</source>
        <translation>Par un rar / ziņu lasītājs</translation>
    </message>
    <message>
        <source>Silent Download</source>
        <translation>Klusā lejupielāde</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Atcelt</translation>
    </message>
    <message>
        <source>Verzeichnis auswählen</source>
        <translation>Izvēlēties mapi</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Lietotājvārds:</translation>
    </message>
    <message>
        <source>Passwort :</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <translation>E-pasts:</translation>
    </message>
    <message>
        <source>Host/Server :</source>
        <translation>Resursdators/serveris:</translation>
    </message>
    <message>
        <source>Tarifauswahl :</source>
        <translation>Tarifa izvēle:</translation>
    </message>
    <message>
        <source>Leitungen :</source>
        <translation>Līnijas:</translation>
    </message>
    <message>
        <source>Port erzwingen :</source>
        <translation>Piespiedu ports:</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Ports:</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Vācu</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angļu</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latviešu</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Itāļu</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Poļu</translation>
    </message>
    <message>
        <source>Morvantigrade Sprache :</source>
        <translation>Morvantigrade valoda:</translation>
    </message>
    <message>
        <source>Morvantigrade Style :</source>
        <translation>Morvantigrade stils:</translation>
    </message>
    <message>
        <source>Download :</source>
        <translation>Lejupielāde:</translation>
    </message>
    <message>
        <source>Cache :</source>
        <translation>Kešatmiņa:</translation>
    </message>
    <message>
        <source>In welcher Priorität soll das Programm laufen :</source>
        <translation>Ar kādu prioritāti darbināt programmu:</translation>
    </message>
    <message>
        <source>automatische Speicherung des Downloadauftrags :</source>
        <translation>Automātiski saglabāt lejupielādes uzdevumu:</translation>
    </message>
    <message>
        <source>Morvantigrade im Beginner Modus starten :</source>
        <translation>Palaist Morvantigrade iesācēja režīmā:</translation>
    </message>
    <message>
        <source>Im Protokoll alle Leitungsvorgänge anzeigen :</source>
        <translation>Rādīt žurnālā visas līniju darbības:</translation>
    </message>
    <message>
        <source>Debug Modus aktivieren :</source>
        <translation>Iespējot atkļūdošanas režīmu:</translation>
    </message>
    <message>
        <source>erledigte Downloads in der Transferliste löschen :</source>
        <translation>Dzēst pabeigtās lejupielādes no pārsūtīšanas saraksta:</translation>
    </message>
    <message>
        <source>Morvantigrade in die Tray minimieren :</source>
        <translation>Minimizēt Morvantigrade sistēmas teknē:</translation>
    </message>
    <message>
        <source>Morvantigrade immer maximiert starten :</source>
        <translation>Vienmēr palaist Morvantigrade maksimizētu:</translation>
    </message>
    <message>
        <source>Par2 Dateien in Transferliste automatisch deaktivieren :</source>
        <translation>Automātiski atspējot par2 failus pārsūtīšanas sarakstā:</translation>
    </message>
    <message>
        <source>Die Kurzhilfe zum Morvantigrade anzeigen :</source>
        <translation>Rādīt Morvantigrade īso palīdzību:</translation>
    </message>
    <message>
        <source>Par und Rar Einstellungen</source>
        <translation>Par un rar iestatījumi</translation>
    </message>
    <message>
        <source>Par und Rar aktivieren</source>
        <translation>Iespējot par un rar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atjaunināt</translation>
    </message>
    <message>
        <source>Überprüfungsverzeichnis :</source>
        <translation>Pārbaudes mape:</translation>
    </message>
    <message>
        <source>Entpackungsverzeichnis :</source>
        <translation>Izpakošanas mape:</translation>
    </message>
    <message>
        <source>Löschen der Par/Rar Files nach erfolgtem Reparieren und Entpacken</source>
        <translation>Dzēst par/rar failus pēc veiksmīgas labošanas un izpakošanas</translation>
    </message>
    <message>
        <source>Die gelöschten Dateien in den Papierkorb legen</source>
        <translation>Pārvietot dzēstos failus uz atkritni</translation>
    </message>
    <message>
        <source>Alle noch zusätzliche Daten in das Entpackungsverzeichnis kopieren</source>
        <translation>Kopēt visus pārējos papildu datus uz izpakošanas mapi</translation>
    </message>
    <message>
        <source>Newsreader Einstellungen :</source>
        <translation>Ziņu lasītāja iestatījumi:</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Jauns</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Verfügbare Server</source>
        <translation>Pieejamie serveri</translation>
    </message>
    <message>
        <source>Server :</source>
        <translation>Serveris:</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nosaukums:</translation>
    </message>
    <message>
        <source>Silent Download aktivieren</source>
        <translation>Iespējot kluso lejupielādi</translation>
    </message>
    <message>
        <source>Verzeichnis :</source>
        <translation>Mape:</translation>
    </message>
    <message>
        <source>Überprüfungsintervall :</source>
        <translation>Pārbaudes intervāls:</translation>
    </message>
    <message>
        <source>Download soll gestartet werden zwischen :</source>
        <translation>Sākt lejupielādi laikā no:</translation>
    </message>
    <message>
        <source>und</source>
        <translation>līdz</translation>
    </message>
    <message>
        <source>Sie haben keinen News Server eingegeben !</source>
        <translation>Jūs neievadījāt ziņu serveri!</translation>
    </message>
    <message>
        <source>Sie haben keine E-Mail Adresse eingegeben !</source>
        <translation>Jūs neievadījāt e-pasta adresi!</translation>
    </message>
    <message>
        <source>Die Angaben zum News Server dürfen kein Semikolon enthalten !</source>
        <translation>Ziņu servera datos nedrīkst saturēt semikolu!</translation>
    </message>
    <message>
        <source>News Server wurde hinzugefügt.</source>
        <translation>Ziņu serveris pievienots.</translation>
    </message>
    <message>
        <source>News Server wurde gelöscht.</source>
        <translation>Ziņu serveris dzēsts.</translation>
    </message>
</context>
<context>
    <name>TfrmLizenz</name>
    <message>
        <source>Disclaimer / Vereinbarung</source>
        <translation>Atruna / vienošanās</translation>
    </message>
    <message>
        <source>&amp;Einverstanden</source>
        <translation>&amp;Piekrītu</translation>
    </message>
    <message>
        <source>&amp;Ablehnen  und schliessen</source>
        <translation>&amp;Noraidīt un aizvērt</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Morvantigrade Version 0.1.0.17</source>
        <translation>Morvantigrade versija 0.1.0.17</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Meklēšana</translation>
    </message>
    <message>
        <source>Transferliste</source>
        <translation>Pārsūtīšanas saraksts</translation>
    </message>
    <message>
        <source>Newsreader</source>
        <translation>Ziņu lasītājs</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Kopiena</translation>
    </message>
    <message>
        <source>Link Liste</source>
        <translation>Saišu saraksts</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Atbalsts</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>Die Suchmaschinen anzeigen</source>
        <translation>Rādīt meklētājus</translation>
    </message>
    <message>
        <source>Die Transferliste anzeigen</source>
        <translation>Rādīt pārsūtīšanas sarakstu</translation>
    </message>
    <message>
        <source>Den Newsreader anzeigen</source>
        <translation>Rādīt ziņu lasītāju</translation>
    </message>
    <message>
        <source>Die Community anzeigen</source>
        <translation>Rādīt kopienu</translation>
    </message>
    <message>
        <source>Die Link Liste anzeigen</source>
        <translation>Rādīt saišu sarakstu</translation>
    </message>
    <message>
        <source>Den Support anzeigen</source>
        <translation>Rādīt atbalstu</translation>
    </message>
    <message>
        <source>Das Downloadverzeichnis öffnen</source>
        <translation>Atvērt lejupielādes mapi</translation>
    </message>
    <message>
        <source>Die Einstellungen öffnen</source>
        <translation>Atvērt iestatījumus</translation>
    </message>
    <message>
        <source>Die Hilfe zur aktuellen Seite öffnen</source>
        <translation>Atvērt palīdzību par pašreizējo lapu</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>Lietotājs:</translation>
    </message>
    <message>
        <source>Pass :</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Resursdators:</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Žurnāls</translation>
    </message>
    <message>
        <source>Versionsinfo</source>
        <translation>Versijas informācija</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Valoda</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Vācu</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;Angļu</translation>
    </message>
    <message>
        <source>&amp;Lettisch</source>
        <translation>&amp;Latviešu</translation>
    </message>
    <message>
        <source>&amp;Italienisch</source>
        <translation>&amp;Itāļu</translation>
    </message>
    <message>
        <source>&amp;Polnisch</source>
        <translation>&amp;Poļu</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Rīki</translation>
    </message>
    <message>
        <source>&amp;Protokoll anzeigen</source>
        <translation>Rādīt &amp;žurnālu</translation>
    </message>
    <message>
        <source>Copyrightverletzungen anzeigen</source>
        <translation>Ziņot par autortiesību pārkāpumiem</translation>
    </message>
    <message>
        <source>&amp;Online Update</source>
        <translation>&amp;Tiešsaistes atjauninājums</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>Hilfe M&amp;orvantigrade</source>
        <translation>M&amp;orvantigrade palīdzība</translation>
    </message>
    <message>
        <source>Hilfe &amp;Community</source>
        <translation>&amp;Kopienas palīdzība</translation>
    </message>
    <message>
        <source>Hilfe &amp;Suche</source>
        <translation>&amp;Meklēšanas palīdzība</translation>
    </message>
    <message>
        <source>Hilfe N&amp;ZB-Pool Suche</source>
        <translation>N&amp;ZB kopas meklēšanas palīdzība</translation>
    </message>
    <message>
        <source>Hilfe &amp;Transferliste</source>
        <translation>&amp;Pārsūtīšanas saraksta palīdzība</translation>
    </message>
    <message>
        <source>Hilfe S&amp;upport</source>
        <translation>A&amp;tbalsta palīdzība</translation>
    </message>
    <message>
        <source>Über / &amp;Versionsinfo</source>
        <translation>Par / &amp;versijas informācija</translation>
    </message>
    <message>
        <source>Morvantigrade &amp;öffnen</source>
        <translation>&amp;Atvērt Morvantigrade</translation>
    </message>
    <message>
        <source>&amp;Updateprogramm starten</source>
        <translation>Palaist &amp;atjaunināšanas programmu</translation>
    </message>
    <message>
        <source>Morvantigrade Kurzhilfe</source>
        <translation>Morvantigrade īsā palīdzība</translation>
    </message>
    <message>
        <source>Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von Nöten. Hinweis: ...</source>
        <translation>Šeit varat sazināties ar mums vai citiem lietotājiem. Visas ziņas var lasīt vai programmas lejupielādēt bez reģistrācijas. Ja vēlaties pats rakstīt ziņas, nepieciešama bezmaksas reģistrācija. Piezīme: ...</translation>
    </message>
    <message>
        <source>Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem können Sie uns hier über Störungen im System oder Copyrightverstöße informieren ...</source>
        <translation>Šeit atrodama konta pārvaldība. Varat uzzināt savu pārsūtīšanas apjomu (bloka un testa konti) vai iegādāties papildu apjomu. Šeit varat arī ziņot mums par sistēmas traucējumiem vai autortiesību pārkāpumiem ...</translation>
    </message>
    <message>
        <source>Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton klicken, um den Download zu starten. Sollte die Verbindung einmal fehlschlagen, kann dies ...</source>
        <translation>Šeit sākat savas lejupielādes. Kad izvēlētie faili ir redzami sarakstā, atliek tikai noklikšķināt uz zaļās sākšanas pogas, lai sāktu lejupielādi. Ja savienojums kādreiz neizdodas, tas var ...</translation>
    </message>
    <message>
        <source>Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste einfach mit Maus ...</source>
        <translation>Lai parādītu kopas saturu, vispirms noklikšķiniet uz NZB pogas ar lupu. Pēc paziņojuma apstiprināšanas noklikšķiniet uz vienas no abām pogām blakus datumam. Lai pārsūtītu uz pārsūtīšanas sarakstu, vienkārši ar peli ...</translation>
    </message>
    <message>
        <source>Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum übertragen in die Transferliste, ...</source>
        <translation>Neievadiet pārāk specifiskus meklējamos vārdus vai meklējiet tikai daļu no visa vārda. Uzmanību: daži meklējamie vārdi ir izslēgti (piem., MP3, gif, jpg..), jo tie ir pārāk vispārīgi. Lai pārsūtītu uz pārsūtīšanas sarakstu, ...</translation>
    </message>
    <message>
        <source>Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste klicken ...</source>
        <translation>Saites var parādīt, noklikšķinot uz sirds pogas. Pēc tam saites var atvērt kā tīmekļa pārlūkā, noklikšķinot uz attiecīgās saites navigācijas joslā ...</translation>
    </message>
    <message>
        <source>Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über Textgruppen surfen ...</source>
        <translation>Šeit atrodas tiešsaistes ziņu lasītājs. Varat mierīgi pārlūkot teksta grupas ...</translation>
    </message>
    <message>
        <source>Hier wird die Versionsinfo angezeigt ...</source>
        <translation>Šeit redzama versijas informācija ...</translation>
    </message>
    <message>
        <source>Kurz-Tip:</source>
        <translation>Īss padoms:</translation>
    </message>
    <message>
        <source>Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir die Ursache untersuchen können ...</source>
        <translation>Šeit redzami visi pašreizējās lejupielādes ziņojumi un stāvokļi. Ja lejupielāde neizdodas, lūdzu, saglabājiet šo žurnālu un nosūtiet to kopā ar NZB failu mūsu atbalstam (%1), lai mēs varētu izpētīt cēloni ...</translation>
    </message>
    <message>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Sākt un apturēt par un rar (poga nospiesta = sākt, poga parasta = apturēts)</translation>
    </message>
</context>
<context>
    <name>TfrmNewsGroupPost</name>
    <message>
        <source>Nachrichten verfassen </source>
        <translation>Rakstīt ziņas </translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>Nachricht absenden</source>
        <translation>Nosūtīt ziņu</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Verlassen </source>
        <translation>Aizvērt </translation>
    </message>
    <message>
        <source>Hier bitte den Betreff Ihrer Nachricht eingeben</source>
        <translation>Lūdzu, šeit ievadiet ziņas tematu</translation>
    </message>
</context>
<context>
    <name>TfrmSaveDlg</name>
    <message>
        <source>Bitte wählen Sie einen Verzeichnisnamen</source>
        <translation>Lūdzu, izvēlieties mapes nosaukumu</translation>
    </message>
    <message>
        <source>Bitte geben Sie den gewünschten Verzeichnisnamen ein :</source>
        <translation>Lūdzu, ievadiet vēlamo mapes nosaukumu:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Atcelt</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Verzeichnisnamen an.</source>
        <translation>Lūdzu, norādiet mapes nosaukumu.</translation>
    </message>
    <message>
        <source>Sie haben einen ungültigen Verzeichnisnamen eingegeben. Bitte überprüfen Sie Ihre Eingabe !</source>
        <translation>Jūs ievadījāt nederīgu mapes nosaukumu. Lūdzu, pārbaudiet ievadīto!</translation>
    </message>
</context>
</TS>
