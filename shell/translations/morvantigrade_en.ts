<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AccountInfo</name>
    <message>
        <source>Restvolumen : N/A</source>
        <translation>Remaining volume: N/A</translation>
    </message>
    <message>
        <source>Restvolumen : </source>
        <translation>Remaining volume: </translation>
    </message>
    <message>
        <source>Restvolumen :</source>
        <translation>Remaining volume:</translation>
    </message>
</context>
<context>
    <name>DecodeStep</name>
    <message>
        <source>Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decoding failed (YEnc). The output file could not be created! Error message: %1</translation>
    </message>
    <message>
        <source>Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decoding failed (UUCode). The output file could not be created! Error message: %1</translation>
    </message>
    <message>
        <source>Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decoding failed (Base64). The output file could not be created! Error message: %1</translation>
    </message>
    <message>
        <source>Cryptalgorythmus konnte nicht ermittelt werden...</source>
        <translation>The encoding algorithm could not be determined...</translation>
    </message>
    <message>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>No download folder chosen. Please choose a folder in the settings!</translation>
    </message>
    <message>
        <source>Datei erfolgreich Decodiert...</source>
        <translation>File decoded successfully...</translation>
    </message>
    <message>
        <source> (Teil %1)</source>
        <translation> (part %1)</translation>
    </message>
    <message>
        <source> (Teile %1)</source>
        <translation> (parts %1)</translation>
    </message>
    <message>
        <source>%1 von %2 Artikeln fehlt</source>
        <translation>%1 of %2 articles is missing</translation>
    </message>
    <message>
        <source>%1 von %2 Artikeln fehlen</source>
        <translation>%1 of %2 articles are missing</translation>
    </message>
    <message>
        <source>Datei %1 unvollständig: %2</source>
        <translation>File %1 incomplete: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen fehlt</source>
        <translation>%1 of %2 parts is missing</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen fehlen</source>
        <translation>%1 of %2 parts are missing</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen beschädigt</source>
        <translation>%1 of %2 parts damaged</translation>
    </message>
    <message>
        <source>das Ende der Daten fehlt</source>
        <translation>the end of the data is missing</translation>
    </message>
    <message>
        <source>Datei unvollständig Decodiert... Fehlende und beschädigte Teile lassen sich mit Par-Dateien reparieren.</source>
        <translation>File decoded incompletely... Missing and damaged parts can be repaired with par files.</translation>
    </message>
</context>
<context>
    <name>FindListViewItem</name>
    <message>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>No further results were found.</translation>
    </message>
</context>
<context>
    <name>LinkList</name>
    <message>
        <source>Bitte eine Kategorie auswählen !</source>
        <translation>Please select a category!</translation>
    </message>
    <message>
        <source>Bitte einen gültigen Link (URL) eingeben !</source>
        <translation>Please enter a valid link (URL)!</translation>
    </message>
    <message>
        <source>Bitte eine Beschreibung zum Link (URL) eingeben !</source>
        <translation>Please enter a description for the link (URL)!</translation>
    </message>
    <message>
        <source>Bitte ein Land auswählen !</source>
        <translation>Please select a country!</translation>
    </message>
    <message>
        <source>Die Beschreibung darf kein Semikolon und keinen Zeilenumbruch enthalten !</source>
        <translation>The description must not contain a semicolon or a line break!</translation>
    </message>
</context>
<context>
    <name>Newsreader</name>
    <message>
        <source>(Newsreader) Verbindung zum Server nicht möglich. Werden eventuell alle Leitungen für einen Download genutzt ?</source>
        <translation>(Newsreader) Cannot connect to the server. Are all lines perhaps in use for a download?</translation>
    </message>
    <message>
        <source>Es ist eine Gruppeliste im Cache Verzeichnis vorhanden. Möchten Sie diese Gruppenliste laden ?</source>
        <translation>There is a group list in the cache folder. Do you want to load this group list?</translation>
    </message>
    <message>
        <source>Es ist keine Gruppenliste von einem Server ausgelesen worden. Bitte erst Gruppenliste laden.</source>
        <translation>No group list has been read from a server. Please load the group list first.</translation>
    </message>
    <message>
        <source>(Newsreader) Datei konnte aufgrund eines Fehlers im Dateinamen (ungültiges Zeichen) nicht gespeichert werden.</source>
        <translation>(Newsreader) The file could not be saved because of an error in the file name (invalid character).</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Decoding failed (YEnc). The output file could not be created!</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Decoding failed (UUCode). The output file could not be created!</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Decoding failed (Base64). The output file could not be created!</translation>
    </message>
    <message>
        <source>(Newsreader) Datei konnte nicht geladen werden.</source>
        <translation>(Newsreader) The file could not be loaded.</translation>
    </message>
    <message>
        <source> Gruppen</source>
        <translation> groups</translation>
    </message>
    <message>
        <source>Sie müssen erst eine Gruppe auswählen in der Sie schreiben möchten.</source>
        <translation>You must first select a group you want to write in.</translation>
    </message>
    <message>
        <source>Sie müssen erst einen Artikel auswählen auf den Sie antworten möchten.</source>
        <translation>You must first select an article you want to reply to.</translation>
    </message>
    <message>
        <source>(Newsreader) Fehler : Ein Kopffeld enthält einen Zeilenumbruch. Die Nachricht wurde nicht gesendet.</source>
        <translation>(Newsreader) Error: A header field contains a line break. The message was not sent.</translation>
    </message>
</context>
<context>
    <name>NzbPool</name>
    <message>
        <source>Verbindung zum NZB-Pool-Index wird aufgebaut...</source>
        <translation>Connecting to the NZB pool index...</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool-Index fehlgeschlagen !</source>
        <translation>The connection to the NZB pool index failed!</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Pool-Index...</source>
        <translation>Downloading the NZB pool index...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Pool-Index...</source>
        <translation>Finished downloading the NZB pool index...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Pool-Index ist fehlgeschlagen...</source>
        <translation>Downloading the NZB pool index failed...</translation>
    </message>
    <message>
        <source>Anlage des NZB-Pool im Index war erfolgreich !</source>
        <translation>The NZB pool was added to the index!</translation>
    </message>
    <message>
        <source>Anlage des NZB-Pool im Index ist fehlgeschlagen !</source>
        <translation>Adding the NZB pool to the index failed!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Suche starten)...</source>
        <translation>Connecting to the NZB pool search (starting the search)...</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool Suche fehlgeschlagen !</source>
        <translation>The connection to the NZB pool search failed!</translation>
    </message>
    <message>
        <source>Für dieses Datum gibt es keine NZB-Files zum Anzeigen.</source>
        <translation>There are no NZB files to show for this date.</translation>
    </message>
    <message>
        <source>NZB Daten konnten nicht aus der NZB-Pool Suche gelesen werden !</source>
        <translation>NZB data could not be read from the NZB pool search!</translation>
    </message>
    <message>
        <source>Transferliste wird gefüllt...</source>
        <translation>Filling the transfer list...</translation>
    </message>
    <message>
        <source>Übertragen des NZB Files in die Transferliste...</source>
        <translation>Moving the NZB file into the transfer list...</translation>
    </message>
    <message>
        <source>Fertig mit Übertragen des NZB Files in die Transferliste...</source>
        <translation>Finished moving the NZB file into the transfer list...</translation>
    </message>
    <message>
        <source>Keine Bewertung eingegeben !</source>
        <translation>No rating entered!</translation>
    </message>
    <message>
        <source>Keine NZB-Datei zum Bewerten ausgewählt !</source>
        <translation>No NZB file selected for rating!</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool Suche fehlgeschlagen (%1)!!</source>
        <translation>The connection to the NZB pool search failed (%1)!!</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Bewertung-Files von %1...</source>
        <translation>Downloading the NZB rating file from %1...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Bewertung-Files von %1...</source>
        <translation>Finished downloading the NZB rating file from %1...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Bewertung-Files von %1 ist fehlgeschlagen...</source>
        <translation>Downloading the NZB rating file from %1 failed...</translation>
    </message>
    <message>
        <source>Für das Datum %1 sind keine Daten in der NZB-Pool Suche vorhanden.</source>
        <translation>There is no data in the NZB pool search for the date %1.</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Download starten auf %1)...</source>
        <translation>Connecting to the NZB pool search (starting the download on %1)...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Files %1 auf %2...</source>
        <translation>Downloading the NZB file %1 on %2...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Files %1 auf %2...</source>
        <translation>Finished downloading the NZB file %1 on %2...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Files %1 auf %2 ist fehlgeschlagen...</source>
        <translation>Downloading the NZB file %1 on %2 failed...</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Bewertung ansehen auf %1)...</source>
        <translation>Connecting to the NZB pool search (viewing the rating on %1)...</translation>
    </message>
    <message>
        <source>Verbindung zur NZB-Pool Suche fehlgeschlagen (%1)!!</source>
        <translation>The connection to the NZB pool search failed (%1)!!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Bewertung schreiben auf %1)...</source>
        <translation>Connecting to the NZB pool search (writing the rating on %1)...</translation>
    </message>
    <message>
        <source>Wechseln in das Verzeichnis %1 auf %2 fehlgeschlagen !</source>
        <translation>Changing to the folder %1 on %2 failed!</translation>
    </message>
    <message>
        <source>Noch kein NZB-Bewertung-File vorhanden auf %1. Lege ein neues NZB-Bewertung-File an...</source>
        <translation>There is no NZB rating file on %1 yet. Creating a new NZB rating file...</translation>
    </message>
    <message>
        <source>Fertig mit dem Hochladen des NZB-Bewertung-Files auf %1...</source>
        <translation>Finished uploading the NZB rating file to %1...</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Bewertung-Files auf %1 ist fehlgeschlagen !</source>
        <translation>Uploading the NZB rating file to %1 failed!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (NZB-Files Hochladen)...</source>
        <translation>Connecting to the NZB pool search (uploading NZB files)...</translation>
    </message>
    <message>
        <source>NZB Files hochladen</source>
        <translation>Upload NZB files</translation>
    </message>
    <message>
        <source>NZB Files (*.NZB *.nzb)</source>
        <translation>NZB files (*.NZB *.nzb)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Aktuelles Verzeichnis konnte nicht angelegt werden !</source>
        <translation>The current folder could not be created!</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files %1...</source>
        <translation>Uploading the NZB file %1...</translation>
    </message>
    <message>
        <source>Fertig mit dem Hochladen des NZB-Files %1...</source>
        <translation>Finished uploading the NZB file %1...</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files %1 fehlgeschlagen !</source>
        <translation>Uploading the NZB file %1 failed!</translation>
    </message>
    <message>
        <source>Hochladen eines NZB-Files fehlgeschlagen !</source>
        <translation>Uploading an NZB file failed!</translation>
    </message>
    <message>
        <source>Dateien sind schon in der NZB-Pool Suche vorhanden. Es wurden keine Dateien verarbeitet !</source>
        <translation>The files are already in the NZB pool search. No files were processed!</translation>
    </message>
    <message>
        <source>Dateien hochgeladen !</source>
        <translation>Files uploaded!</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files ist beendet...</source>
        <translation>Uploading the NZB files has finished...</translation>
    </message>
</context>
<context>
    <name>ParRar</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
</context>
<context>
    <name>PoolListing</name>
    <message>
        <source> Bytes</source>
        <translation> bytes</translation>
    </message>
</context>
<context>
    <name>RunMonitors</name>
    <message>
        <source>0 Std. 0 min.</source>
        <translation>0 hrs. 0 min.</translation>
    </message>
    <message>
        <source>Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch Zwangstrennung). Deshalb müssen alle Leitungen neu verbunden werden...</source>
        <translation>Attention! The connection to the internet has been lost (e.g. by a forced disconnect). Therefore all lines have to be reconnected...</translation>
    </message>
    <message>
        <source>ca. %1 Std. %2 min.</source>
        <translation>approx. %1 hrs. %2 min.</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source> Prozent</source>
        <translation> percent</translation>
    </message>
    <message>
        <source>Gesamtgröße :</source>
        <translation>Total size:</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Restzeit :</source>
        <translation>Time left:</translation>
    </message>
</context>
<context>
    <name>TArticleTreeModel</name>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Gesendet</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Grösse</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Message ID</source>
        <translation>Message ID</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <source>Verbindung zum Community System erneut aufbauen</source>
        <translation>Reconnect to the community system</translation>
    </message>
</context>
<context>
    <name>TGroupListModel</name>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Posts</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TIndexSearch</name>
    <message>
        <source>Suche wird durchgeführt...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Newsgroup wird angezeigt...</source>
        <translation>Showing newsgroup...</translation>
    </message>
    <message>
        <source>Newsgroupliste wird geladen...</source>
        <translation>Loading newsgroup list...</translation>
    </message>
    <message>
        <source>Transferliste wird gefüllt...</source>
        <translation>Filling the transfer list...</translation>
    </message>
    <message>
        <source>Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet. Fehlermeldung : </source>
        <translation>A database error occurred. The search is stopped. Error message: </translation>
    </message>
    <message>
        <source>NZB-Dateien wurden zur Transferliste übertragen !</source>
        <translation>NZB files were added to the transfer list!</translation>
    </message>
    <message>
        <source>NZB-Dateien wurden im Cache Ordner gespeichert !</source>
        <translation>NZB files were saved in the cache folder!</translation>
    </message>
    <message>
        <source>Bitte einen Suchbegriff eingeben !</source>
        <translation>Please enter a search term!</translation>
    </message>
    <message>
        <source>Bei der Suche in einer Favoritengruppe MUSS eine Gruppe in den Favoriten ausgewählt sein !</source>
        <translation>When searching in a favourite group, a group MUST be selected in the favourites!</translation>
    </message>
    <message>
        <source>Bitte eine Newsgroup eingeben !</source>
        <translation>Please enter a newsgroup!</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet !</source>
        <translation>A database error occurred. The search is stopped!</translation>
    </message>
    <message>
        <source>%1 Titel</source>
        <translation>%1 titles</translation>
    </message>
    <message>
        <source>Favoriten wurden gespeichert !</source>
        <translation>Favourites were saved!</translation>
    </message>
    <message>
        <source>Diese Newsgroup wirklich löschen ?</source>
        <translation>Really delete this newsgroup?</translation>
    </message>
</context>
<context>
    <name>TIndexSearchPage</name>
    <message>
        <source>Suchbegriff :</source>
        <translation>Search term:</translation>
    </message>
    <message>
        <source>Newsgroup :</source>
        <translation>Newsgroup:</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Newsgroupliste anzeigen</source>
        <translation>Show newsgroup list</translation>
    </message>
    <message>
        <source>Erweiterte Suche</source>
        <translation>Advanced search</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>alle Newsgroups</source>
        <translation>all newsgroups</translation>
    </message>
    <message>
        <source>alle Favoriten</source>
        <translation>all favourites</translation>
    </message>
    <message>
        <source>ein Favorit</source>
        <translation>one favourite</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>alle Dateien (E)</source>
        <translation>all files (E)</translation>
    </message>
    <message>
        <source>alle Dateien</source>
        <translation>all files</translation>
    </message>
    <message>
        <source>nur Dateigruppen</source>
        <translation>file groups only</translation>
    </message>
    <message>
        <source>Dateigröße</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Dateialter</source>
        <translation>File age</translation>
    </message>
    <message>
        <source>In der Liste suchen :</source>
        <translation>Search in the list:</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übertragen</source>
        <translation>Add selection to the transfer list</translation>
    </message>
    <message>
        <source>Google Suche nach Name</source>
        <translation>Google search for the name</translation>
    </message>
    <message>
        <source>Komplette Newsgroupliste anzeigen</source>
        <translation>Show the complete newsgroup list</translation>
    </message>
    <message>
        <source>Als Favoriten speichern</source>
        <translation>Save as favourites</translation>
    </message>
    <message>
        <source>Suchergebnis laden</source>
        <translation>Load search result</translation>
    </message>
    <message>
        <source>Suchergebnis speichern</source>
        <translation>Save search result</translation>
    </message>
</context>
<context>
    <name>TLeitungen</name>
    <message>
        <source>Verbindung %1 zum Usenet System fehlgeschlagen. </source>
        <translation>Connection %1 to the Usenet system failed. </translation>
    </message>
    <message>
        <source>Port: </source>
        <translation>Port: </translation>
    </message>
    <message>
        <source>, Versuche erneute Verbindung ! (</source>
        <translation>, trying to connect again! (</translation>
    </message>
    <message>
        <source>, Verbindung kann nicht hergestellt werden ! (</source>
        <translation>, the connection cannot be established! (</translation>
    </message>
    <message>
        <source>Verbindung %1 zum Usenet System hergestellt. </source>
        <translation>Connection %1 to the Usenet system established. </translation>
    </message>
    <message>
        <source>Verbinden zum Usenet Server %1...</source>
        <translation>Connecting to Usenet server %1...</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <source>Link Liste Ein-/Ausblenden</source>
        <translation>Show/hide link list</translation>
    </message>
    <message>
        <source>Linkliste vom Server herunterladen</source>
        <translation>Download the link list from the server</translation>
    </message>
    <message>
        <source>Einen Link zur Linkliste hinzufügen</source>
        <translation>Add a link to the link list</translation>
    </message>
    <message>
        <source>Speichern des Links und hochladen der Linkliste</source>
        <translation>Save the link and upload the link list</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Link (URL)</source>
        <translation>Link (URL)</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indexing</translation>
    </message>
    <message>
        <source>Infoseiten</source>
        <translation>Information pages</translation>
    </message>
    <message>
        <source>Foren</source>
        <translation>Forums</translation>
    </message>
    <message>
        <source>Suchmaschine</source>
        <translation>Search engine</translation>
    </message>
    <message>
        <source>Das Herunterladen der Link Liste ist fehlgeschlagen...</source>
        <translation>Downloading the link list failed...</translation>
    </message>
    <message>
        <source>Die Verbindung zur Link Liste fehlgeschlagen !</source>
        <translation>The connection to the link list failed!</translation>
    </message>
    <message>
        <source>Das Hochladen der Link Liste ist fehlgeschlagen...</source>
        <translation>Uploading the link list failed...</translation>
    </message>
    <message>
        <source>Das Speichern der Favoriten ist fehlgeschlagen !</source>
        <translation>Saving the favourites failed!</translation>
    </message>
    <message>
        <source>Anlage des Links in der Link Liste war erfolgreich !</source>
        <translation>The link was added to the link list successfully!</translation>
    </message>
</context>
<context>
    <name>TLogTab</name>
    <message>
        <source>Protokoll speichern</source>
        <translation>Save log</translation>
    </message>
    <message>
        <source>Alle Protokolle in eine Datei speichern</source>
        <translation>Save all logs into one file</translation>
    </message>
    <message>
        <source>Tracert</source>
        <translation>Tracert</translation>
    </message>
    <message>
        <source>Den Weg zum Newsserver verfolgen</source>
        <translation>Trace the route to the news server</translation>
    </message>
    <message>
        <source>Allgemeine / Fehler Ausgaben</source>
        <translation>General / error output</translation>
    </message>
    <message>
        <source>Leitungsausgaben</source>
        <translation>Line output</translation>
    </message>
    <message>
        <source>Leitung %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>LOG-Files speichern</source>
        <translation>Save log files</translation>
    </message>
    <message>
        <source>Log Files (*.LOG)</source>
        <translation>Log files (*.LOG)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Hier wird der aktuelle Tarif oder das verbleibende Restvolumen eines Blockaccounts angezeigt</source>
        <translation>Shows the current tariff or the remaining volume of a block account</translation>
    </message>
    <message>
        <source>Hier wird der aktuelle Downloadstatus des gesamten Auftrags angezeigt</source>
        <translation>Shows the download progress of the whole order</translation>
    </message>
    <message>
        <source>Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt</source>
        <translation>Shows the size of the whole download order in megabytes</translation>
    </message>
    <message>
        <source>Hier werden die benutzten Leitungen in Klammern und die durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt</source>
        <translation>Shows the lines in use in brackets and the average download speed in KB/s</translation>
    </message>
    <message>
        <source>Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt</source>
        <translation>Shows the files of the download order still to do</translation>
    </message>
    <message>
        <source>Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt</source>
        <translation>Shows the average remaining time of the current download order</translation>
    </message>
    <message>
        <source>Hier wird der restliche freie Festplattenspeicher des Downloadordners angezeigt</source>
        <translation>Shows the free disk space left in the download folder</translation>
    </message>
</context>
<context>
    <name>TNewsreaderTab</name>
    <message>
        <source>Server :</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Filter :</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Filtern</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Neuer Beitrag</source>
        <translation>New post</translation>
    </message>
    <message>
        <source>Eine neue Nachricht posten</source>
        <translation>Post a new message</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Auf eine vorhandene Nachricht antworten</source>
        <translation>Reply to an existing message</translation>
    </message>
</context>
<context>
    <name>TPoolSearchPage</name>
    <message>
        <source>Alle verfügbaren NZB-Pools auflisten</source>
        <translation>List all available NZB pools</translation>
    </message>
    <message>
        <source>Löschen der NZB-Pool Suche Ergebnisse</source>
        <translation>Clear the NZB pool search results</translation>
    </message>
    <message>
        <source>Ausgewählte NZB Dateien zur Transferliste hinzufügen</source>
        <translation>Add the selected NZB files to the transfer list</translation>
    </message>
    <message>
        <source>NZB-Dateien in die NZB-Pool Suche hochladen</source>
        <translation>Upload NZB files to the NZB pool search</translation>
    </message>
    <message>
        <source>Neue NZB-Pools zu der Liste der auswählbaren NZB-Pools hinzufügen</source>
        <translation>Add new NZB pools to the list of selectable NZB pools</translation>
    </message>
    <message>
        <source>Bewertung zu einer NZB-Datei, die in dem NZB-Pool vorhanden ist, lesen</source>
        <translation>Read the rating of an NZB file that is in the NZB pool</translation>
    </message>
    <message>
        <source>Bewertung zu einer NZB-Datei, die in dem NZB-Pool vorhanden ist, schreiben</source>
        <translation>Write a rating for an NZB file that is in the NZB pool</translation>
    </message>
    <message>
        <source>Herunterladen der NZB-Dateien abbrechen</source>
        <translation>Cancel downloading the NZB files</translation>
    </message>
    <message>
        <source>NZB-Pools :</source>
        <translation>NZB pools:</translation>
    </message>
    <message>
        <source>Bewertung / Beschreibung :</source>
        <translation>Rating / description:</translation>
    </message>
    <message>
        <source>NZB Pool Name :</source>
        <translation>NZB pool name:</translation>
    </message>
    <message>
        <source>NZB Pool IP :</source>
        <translation>NZB pool IP:</translation>
    </message>
    <message>
        <source>NZB Pool Port :</source>
        <translation>NZB pool port:</translation>
    </message>
    <message>
        <source>NZB Pool Verz. :</source>
        <translation>NZB pool folder:</translation>
    </message>
    <message>
        <source>NZB Pool Username :</source>
        <translation>NZB pool user name:</translation>
    </message>
    <message>
        <source>NZB Pool Passwort :</source>
        <translation>NZB pool password:</translation>
    </message>
    <message>
        <source>NZB Pool Beschreibung :</source>
        <translation>NZB pool description:</translation>
    </message>
    <message>
        <source>Pool Speichern</source>
        <translation>Save pool</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Suchbegriffe :</source>
        <translation>Search terms:</translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Zeitraum :</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Suche in der Liste :</source>
        <translation>Find in the list:</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Anlagedatum</source>
        <translation>Date added</translation>
    </message>
    <message>
        <source>Größe der Datei</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übertragen</source>
        <translation>Add selection to the transfer list</translation>
    </message>
    <message>
        <source>Google Suche nach Name</source>
        <translation>Google search for the name</translation>
    </message>
    <message>
        <source>Wichtiger Hinweis:</source>
        <translation>Important notice:</translation>
    </message>
    <message>
        <source>Sie verlassen mit der Suche und Anzeige von NZB-Pools den Einflußbereich des Morvantigrades.</source>
        <translation>By searching and showing NZB pools you leave the area Morvantigrade has control over.</translation>
    </message>
    <message>
        <source>Sämtliche in der nachfolgendes Liste dargestellten Pools sind von Dritter Hand und ohne jegliche Beeinflussung durch uns als Usenet-Anbieter erstellt worden.</source>
        <translation>All pools shown in the following list were created by third parties without any influence by us as the Usenet provider.</translation>
    </message>
    <message>
        <source>Wir als Usenet-Anbieter übernnehmen weder die Verantwortung für Vollständigkeit, noch für Richtigkeit der beinhalteten Daten.</source>
        <translation>As the Usenet provider we take no responsibility for the completeness or the correctness of the data they contain.</translation>
    </message>
    <message>
        <source>Bitte tragen Sie auch beim anmelden von neuen Pools Sorge dafür, daß sich keine illegalen, rassistischen oder sonstige fragwürdige Inhalte in dem jeweiligen Pool befinden.</source>
        <translation>When registering new pools, please also make sure that the pool holds no illegal, racist or otherwise questionable content.</translation>
    </message>
    <message>
        <source>Sollte uns bekanntwerden, daß sich darin derartige Daten befinden, werden wir den betreffenden Pool ohne weitere Ankündigung entfernen.</source>
        <translation>Should we learn that such data is in a pool, we will remove that pool without further notice.</translation>
    </message>
    <message>
        <source>Bitte bestätigen Sie diesen Hinweis nur, wenn Sie damit vollinhaltlich einverstanden sind.</source>
        <translation>Please confirm this notice only if you agree with it in full.</translation>
    </message>
    <message>
        <source>Bitte den Namen des neuen NZB-Pools eingeben.</source>
        <translation>Please enter the name of the new NZB pool.</translation>
    </message>
    <message>
        <source>Bitte die IP des neuen NZB-Pools eingeben.</source>
        <translation>Please enter the IP of the new NZB pool.</translation>
    </message>
    <message>
        <source>Bitte den Port des neuen NZB-Pools eingeben.</source>
        <translation>Please enter the port of the new NZB pool.</translation>
    </message>
    <message>
        <source>Bitte das Verzeichnis in dem die Dateien im NZB-Pool liegen eingeben.</source>
        <translation>Please enter the folder in which the files of the NZB pool lie.</translation>
    </message>
    <message>
        <source>Bitte den Usernamen für die Verbindung zum neuen NZB-Pool eingeben.</source>
        <translation>Please enter the user name for the connection to the new NZB pool.</translation>
    </message>
    <message>
        <source>Bitte das Passwort für die Verbindung zum neuen NZB-Pool eingeben.</source>
        <translation>Please enter the password for the connection to the new NZB pool.</translation>
    </message>
    <message>
        <source>Die Angaben des neuen NZB-Pools dürfen weder ein Semikolon noch einen Zeilenumbruch enthalten.</source>
        <translation>The details of the new NZB pool must contain neither a semicolon nor a line break.</translation>
    </message>
    <message>
        <source>Wollen Sie den NZB-Pool wirklich speichern ?</source>
        <translation>Do you really want to save the NZB pool?</translation>
    </message>
    <message>
        <source>Bitte beachten Sie, daß Sie einen von Ihnen erzeugten Pool NICHT selber aus der Server Pool-Liste entfernen können.</source>
        <translation>Please note that you can NOT remove a pool you created from the server&apos;s pool list yourself.</translation>
    </message>
    <message>
        <source>Sollten Sie falsche Nutzerdaten für den NZB-Pool speichern, kann dieser NUR durch die Administration gelöscht werden !</source>
        <translation>Should you save wrong user data for the NZB pool, it can ONLY be deleted by the administration!</translation>
    </message>
    <message>
        <source>Sie haben ein Datum ausgewählt das mehr als 180 Tage zurückliegt. Es kann keine Gewähr dafür übernommen werden, das diese NZB-Files noch geladen werden können !</source>
        <translation>You have selected a date more than 180 days ago. There is no guarantee that these NZB files can still be downloaded!</translation>
    </message>
    <message>
        <source>Bitte einen NZB-Pool zum hochladen auswählen !</source>
        <translation>Please select an NZB pool to upload to!</translation>
    </message>
</context>
<context>
    <name>TRunController</name>
    <message>
        <source>Kein Downloadauftrag vorhanden.</source>
        <translation>No download order present.</translation>
    </message>
    <message>
        <source>Kein wartender Downloadauftrag vorhanden.</source>
        <translation>No waiting download order present.</translation>
    </message>
    <message>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>No download folder chosen. Please choose a folder in the settings!</translation>
    </message>
    <message>
        <source>Das Download Verzeichnis konnte nicht angelegt werden !</source>
        <translation>The download folder could not be created!</translation>
    </message>
    <message>
        <source>Das Cache Verzeichnis konnte nicht angelegt werden !</source>
        <translation>The cache folder could not be created!</translation>
    </message>
    <message>
        <source>Beginne mit dem Prüfen der ausgewählten Dateien...</source>
        <translation>Starting to check the selected files...</translation>
    </message>
    <message>
        <source>Beginne mit dem Download der ausgewählten Dateien...</source>
        <translation>Starting to download the selected files...</translation>
    </message>
    <message>
        <source>Beginne mit dem Prüfen der Datei </source>
        <translation>Starting to check the file </translation>
    </message>
    <message>
        <source>Beginne mit dem Download der Datei </source>
        <translation>Starting to download the file </translation>
    </message>
    <message>
        <source>Beginne mit Decodieren der Datei </source>
        <translation>Starting to decode the file </translation>
    </message>
    <message>
        <source>Ein Fehler ist aufgetreten. Datei konnte nicht decodiert werden ! Fehlermeldung : </source>
        <translation>An error occurred. The file could not be decoded! Error message: </translation>
    </message>
    <message>
        <source>Datei </source>
        <translation>File </translation>
    </message>
    <message>
        <source> ist nicht vollständig vorhanden...</source>
        <translation> is not completely present...</translation>
    </message>
    <message>
        <source> ist vollständig vorhanden...</source>
        <translation> is completely present...</translation>
    </message>
</context>
<context>
    <name>TRunDisplay</name>
    <message>
        <source>Prüfen: </source>
        <translation>Check: </translation>
    </message>
    <message>
        <source> / Fehler: </source>
        <translation> / Errors: </translation>
    </message>
    <message>
        <source> / Gesamt: </source>
        <translation> / Total: </translation>
    </message>
    <message>
        <source>Anzahl Prüfung Gesamt :</source>
        <translation>Checks in total:</translation>
    </message>
    <message>
        <source>Achtung !!!! Das Download Verzeichnis existiert nicht !</source>
        <translation>Attention!!!! The download folder does not exist!</translation>
    </message>
    <message>
        <source>Es steht kein Festplattenplatz im Downloadverzeichnis zur Verfügung !</source>
        <translation>There is no disk space left in the download folder!</translation>
    </message>
    <message>
        <source>Achtung !!!! Das Cache Verzeichnis existiert nicht !</source>
        <translation>Attention!!!! The cache folder does not exist!</translation>
    </message>
    <message>
        <source>Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !</source>
        <translation>There is no disk space left in the cache folder!</translation>
    </message>
    <message>
        <source>Aufträge : </source>
        <translation>Orders: </translation>
    </message>
    <message>
        <source>Frei : </source>
        <translation>Free: </translation>
    </message>
</context>
<context>
    <name>TRunEnd</name>
    <message>
        <source>Fertig mit dem Download der Dateien. Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Finished downloading the files. Do you want to open the download folder now?</translation>
    </message>
    <message>
        <source>Download beendet...</source>
        <translation>Download finished...</translation>
    </message>
    <message>
        <source>Fertig mit dem Prüfen der Dateien...</source>
        <translation>Finished checking the files...</translation>
    </message>
    <message>
        <source>Prüfen: </source>
        <translation>Check: </translation>
    </message>
    <message>
        <source> / Fehler: </source>
        <translation> / Errors: </translation>
    </message>
    <message>
        <source> / Gesamt: </source>
        <translation> / Total: </translation>
    </message>
    <message>
        <source>Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !</source>
        <translation>The download was cancelled because the disk space is used up!</translation>
    </message>
    <message>
        <source>Der Download wurde abgebrochen da ein Artikel nicht im Cache Verzeichnis gespeichert werden konnte ! Ursache: </source>
        <translation>The download was cancelled because an article could not be saved in the cache folder! Reason: </translation>
    </message>
    <message>
        <source>Die Anmeldung am Usenetserver gelingt, aber er liefert keinen Artikel aus. Der Download wurde abgebrochen !</source>
        <translation>Logging in to the Usenet server works, but it delivers no articles. The download was cancelled!</translation>
    </message>
    <message>
        <source>Der Dateitransfer wurde unterbrochen. Er kann aber jederzeit fortgesetzt werden. Einfach den Download erneut starten...</source>
        <translation>The file transfer was interrupted. It can be resumed at any time, though. Simply start the download again...</translation>
    </message>
    <message>
        <source>Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.</source>
        <translation>The file check was interrupted. It can be resumed at any time, though.</translation>
    </message>
    <message>
        <source>Es konnte keine Verbindung zu den Usenetservern hergestellt werden. Der Download wurde abgebrochen !</source>
        <translation>No connection to the Usenet servers could be established. The download was cancelled!</translation>
    </message>
    <message>
        <source>Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !</source>
        <translation>The computer is going into standby. The download is being interrupted!</translation>
    </message>
    <message>
        <source>Fertig mit dem Download der Dateien, aber eine Datei ist unvollständig (siehe Log). Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Finished downloading the files, but one file is incomplete (see the log). Do you want to open the download folder now?</translation>
    </message>
    <message>
        <source>Fertig mit dem Download der Dateien, aber %1 Dateien sind unvollständig (siehe Log). Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Finished downloading the files, but %1 files are incomplete (see the log). Do you want to open the download folder now?</translation>
    </message>
</context>
<context>
    <name>TSearchResultModel</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Newsgroup</source>
        <translation>Newsgroup</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Dateigruppen</source>
        <translation>File groups</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>TSearchTab</name>
    <message>
        <source>Suchmaschine</source>
        <translation>Search engine</translation>
    </message>
    <message>
        <source>NZB-Pool Suchmaschine</source>
        <translation>NZB pool search</translation>
    </message>
    <message>
        <source>Morvantigrade Suchmaschine</source>
        <translation>Morvantigrade search</translation>
    </message>
    <message>
        <source>Suchmaschine neu verbinden</source>
        <translation>Reconnect search engine</translation>
    </message>
    <message>
        <source>Verbindung zur Suchmaschine fehlgeschlagen !</source>
        <translation>The connection to the search engine failed!</translation>
    </message>
    <message>
        <source>Versuche die Verbindung zu der Suchmaschine herzustellen...</source>
        <translation>Trying to connect to the search engine...</translation>
    </message>
    <message>
        <source>Verbunden zur Suchmaschine...</source>
        <translation>Connected to the search engine...</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <source>Das Protokoll für Leitung %1 ist über die Einstellungen deaktiviert !</source>
        <translation>Logging for line %1 is disabled in the settings!</translation>
    </message>
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <source>Verbindung zum Support erneut aufbauen</source>
        <translation>Reconnect to support</translation>
    </message>
    <message>
        <source>Verbindung zur Homepage aufbauen. Hier können neue Pakete gebucht werden.</source>
        <translation>Connect to the home page. New packages can be booked here.</translation>
    </message>
    <message>
        <source>Verbindung zum Support fehlgeschlagen !</source>
        <translation>The connection to support failed!</translation>
    </message>
</context>
<context>
    <name>TTransferListModel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Verzeichnis</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Teile</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Datum des NZB</source>
        <translation>NZB date</translation>
    </message>
</context>
<context>
    <name>TTransferTab</name>
    <message>
        <source>NZB-Listen laden</source>
        <translation>Load NZB lists</translation>
    </message>
    <message>
        <source>Downloadauftrag laden</source>
        <translation>Load download order</translation>
    </message>
    <message>
        <source>Downloadauftrag speichern</source>
        <translation>Save download order</translation>
    </message>
    <message>
        <source>Downloadauftrag löschen</source>
        <translation>Delete download order</translation>
    </message>
    <message>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Start and stop par and rar (button pressed = start, button normal = stopped)</translation>
    </message>
    <message>
        <source>Downloadauftrag prüfen</source>
        <translation>Check download order</translation>
    </message>
    <message>
        <source>Downloadauftrag starten</source>
        <translation>Start download order</translation>
    </message>
    <message>
        <source>Nach erfolgreichem Abschluss des Downloadauftrages wird der PC heruntergefahren  (Button gedrückt = herunterfahren, Button normal = nicht herunterfahren)</source>
        <translation>The PC shuts down once the download order has finished successfully (button pressed = shut down, button normal = do not shut down)</translation>
    </message>
    <message>
        <source>Download der Dateien anhalten</source>
        <translation>Stop downloading the files</translation>
    </message>
    <message>
        <source>NZB Datei laden</source>
        <translation>Load NZB file</translation>
    </message>
    <message>
        <source>Downloadauftrag löschen ...</source>
        <translation>Delete download order ...</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <source>Downloadauftrag markieren</source>
        <translation>Select download order</translation>
    </message>
    <message>
        <source>Downloadauftrag verschieben ...</source>
        <translation>Move download order ...</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>to the top</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>to the bottom</translation>
    </message>
    <message>
        <source>Download starten</source>
        <translation>Start download</translation>
    </message>
    <message>
        <source>Downloadprüfung starten</source>
        <translation>Start download check</translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation>Cancel download</translation>
    </message>
    <message>
        <source>Download speichern unter ...</source>
        <translation>Save download under ...</translation>
    </message>
    <message>
        <source>Gruppenname</source>
        <translation>group name</translation>
    </message>
    <message>
        <source>neuem Verzeichnis</source>
        <translation>new folder</translation>
    </message>
    <message>
        <source>Status ändern ...</source>
        <translation>Change status ...</translation>
    </message>
    <message>
        <source>Auswahl auf &apos;Warte auf Download&apos;</source>
        <translation>Selection to &apos;Warte auf Download&apos; (waiting)</translation>
    </message>
    <message>
        <source>Auswahl auf &apos;Download deaktiviert&apos;</source>
        <translation>Selection to &apos;Download deaktiviert&apos; (disabled)</translation>
    </message>
    <message>
        <source>Alle auf &apos;Warte auf Download&apos;</source>
        <translation>All to &apos;Warte auf Download&apos; (waiting)</translation>
    </message>
    <message>
        <source>Alle auf &apos;Download deaktiviert&apos;</source>
        <translation>All to &apos;Download deaktiviert&apos; (disabled)</translation>
    </message>
    <message>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Do you really want to delete the selection?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <source>Eine Seite zurückblätern</source>
        <translation>Go back one page</translation>
    </message>
    <message>
        <source>Eine Seite vorblätern</source>
        <translation>Go forward one page</translation>
    </message>
    <message>
        <source>Aktuellen Vorgang abbrechen</source>
        <translation>Stop the current action</translation>
    </message>
    <message>
        <source>Seite aktualisieren</source>
        <translation>Refresh page</translation>
    </message>
</context>
<context>
    <name>TfrmDatenSenden</name>
    <message>
        <source>Bewertung schreiben</source>
        <translation>Write rating</translation>
    </message>
    <message>
        <source>Bewertung schreiben / speichern</source>
        <translation>Write / save rating</translation>
    </message>
    <message>
        <source>Hier wird der Name des NZB-Files angezeigt den Sie bewerten wollen...</source>
        <translation>This shows the name of the NZB file you want to rate...</translation>
    </message>
    <message>
        <source>Text hochladen</source>
        <translation>Upload text</translation>
    </message>
    <message>
        <source>Verlassen Nachrichtenerfassung</source>
        <translation>Leave message entry</translation>
    </message>
</context>
<context>
    <name>TfrmEinstellungen</name>
    <message>
        <source> Sekunden</source>
        <translation> seconds</translation>
    </message>
    <message>
        <source>Die benötigten Par und Rar Komponenten sind nicht vorhanden. Diese bitte über das Update nachladen</source>
        <translation>The required par and rar components are missing. Please download them via the update.</translation>
    </message>
    <message>
        <source>Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum Download Ordner. Einstellungen bitte überprüfen !</source>
        <translation>The path to the cache folder is the same as the path to the download folder. Please check the settings!</translation>
    </message>
    <message>
        <source>Bitte ein gültiges Downloadverzeichnis auswählen !</source>
        <translation>Please select a valid download folder!</translation>
    </message>
    <message>
        <source>Bitte ein gültiges Cache Verzeichnis auswählen !</source>
        <translation>Please select a valid cache folder!</translation>
    </message>
    <message>
        <source>Der Pfad zum Cache Ordner liegt im Download Ordner oder enthält ihn. Einstellungen bitte überprüfen !</source>
        <translation>The path to the cache folder lies inside the download folder or contains it. Please check the settings!</translation>
    </message>
    <message>
        <source>Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit könnte es Probleme geben mit der Speicherung von langen Dateinamen. Bitte ein neues Downloadverzeichnis wählen.</source>
        <translation>The path to the download folder is longer than 150 characters. This could cause problems when saving long file names. Please choose a new download folder.</translation>
    </message>
    <message>
        <source>Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Please specify a valid par and rar folder for the check.</translation>
    </message>
    <message>
        <source>Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Please specify a valid silent download folder for the check.</translation>
    </message>
    <message>
        <source>Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !</source>
        <translation>A folder for the silent download could not be created!</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden: Die Datei %1 konnte nicht geschrieben werden. Bitte prüfen Sie, ob die Datei und ihr Ordner beschreibbar sind.</source>
        <translation>The settings could not be saved: the file %1 could not be written. Please check that the file and its folder are writable.</translation>
    </message>
    <message>
        <source>Bitte einen Usernamen eingeben !</source>
        <translation>Please enter a user name!</translation>
    </message>
    <message>
        <source>Bitte ein Passwort eingeben !</source>
        <translation>Please enter a password!</translation>
    </message>
    <message>
        <source>Bitte einen NNTP Host auswählen oder eingeben !</source>
        <translation>Please select or enter an NNTP host!</translation>
    </message>
    <message>
        <source>Es wurden mehr Leitungen ausgewählt als durch den Tarif erlaubt sind !</source>
        <translation>More lines were selected than your tariff allows!</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Par und Rar / Newsreader</source>
        <translation>Par and rar / Newsreader</translation>
    </message>
    <message>
        <source>Silent Download</source>
        <translation>Silent download</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Verzeichnis auswählen</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Passwort :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Host/Server :</source>
        <translation>Host/server:</translation>
    </message>
    <message>
        <source>Tarifauswahl :</source>
        <translation>Tariff selection:</translation>
    </message>
    <message>
        <source>Leitungen :</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>Port erzwingen :</source>
        <translation>Force port:</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Morvantigrade Sprache :</source>
        <translation>Morvantigrade language:</translation>
    </message>
    <message>
        <source>Morvantigrade Style :</source>
        <translation>Morvantigrade style:</translation>
    </message>
    <message>
        <source>Download :</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Cache :</source>
        <translation>Cache:</translation>
    </message>
    <message>
        <source>In welcher Priorität soll das Programm laufen :</source>
        <translation>Priority the program runs at:</translation>
    </message>
    <message>
        <source>automatische Speicherung des Downloadauftrags :</source>
        <translation>Automatically save the download order:</translation>
    </message>
    <message>
        <source>Morvantigrade im Beginner Modus starten :</source>
        <translation>Start Morvantigrade in beginner mode:</translation>
    </message>
    <message>
        <source>Im Protokoll alle Leitungsvorgänge anzeigen :</source>
        <translation>Show all line activity in the log:</translation>
    </message>
    <message>
        <source>Debug Modus aktivieren :</source>
        <translation>Enable debug mode:</translation>
    </message>
    <message>
        <source>erledigte Downloads in der Transferliste löschen :</source>
        <translation>Delete finished downloads from the transfer list:</translation>
    </message>
    <message>
        <source>Morvantigrade in die Tray minimieren :</source>
        <translation>Minimise Morvantigrade to the tray:</translation>
    </message>
    <message>
        <source>Morvantigrade immer maximiert starten :</source>
        <translation>Always start Morvantigrade maximised:</translation>
    </message>
    <message>
        <source>Par2 Dateien in Transferliste automatisch deaktivieren :</source>
        <translation>Automatically disable par2 files in the transfer list:</translation>
    </message>
    <message>
        <source>Die Kurzhilfe zum Morvantigrade anzeigen :</source>
        <translation>Show the Morvantigrade quick help:</translation>
    </message>
    <message>
        <source>Par und Rar Einstellungen</source>
        <translation>Par and rar settings</translation>
    </message>
    <message>
        <source>Par und Rar aktivieren</source>
        <translation>Enable par and rar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Überprüfungsverzeichnis :</source>
        <translation>Verification folder:</translation>
    </message>
    <message>
        <source>Entpackungsverzeichnis :</source>
        <translation>Extraction folder:</translation>
    </message>
    <message>
        <source>Löschen der Par/Rar Files nach erfolgtem Reparieren und Entpacken</source>
        <translation>Delete the par/rar files after successful repair and extraction</translation>
    </message>
    <message>
        <source>Die gelöschten Dateien in den Papierkorb legen</source>
        <translation>Move the deleted files to the recycle bin</translation>
    </message>
    <message>
        <source>Alle noch zusätzliche Daten in das Entpackungsverzeichnis kopieren</source>
        <translation>Copy all remaining additional data to the extraction folder</translation>
    </message>
    <message>
        <source>Newsreader Einstellungen :</source>
        <translation>Newsreader settings:</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Verfügbare Server</source>
        <translation>Available servers</translation>
    </message>
    <message>
        <source>Server :</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Silent Download aktivieren</source>
        <translation>Enable silent download</translation>
    </message>
    <message>
        <source>Verzeichnis :</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Überprüfungsintervall :</source>
        <translation>Check interval:</translation>
    </message>
    <message>
        <source>Download soll gestartet werden zwischen :</source>
        <translation>Start the download between:</translation>
    </message>
    <message>
        <source>und</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Sie haben keinen News Server eingegeben !</source>
        <translation>You have not entered a news server!</translation>
    </message>
    <message>
        <source>Sie haben keine E-Mail Adresse eingegeben !</source>
        <translation>You have not entered an e-mail address!</translation>
    </message>
    <message>
        <source>Die Angaben zum News Server dürfen kein Semikolon enthalten !</source>
        <translation>The news server details must not contain a semicolon!</translation>
    </message>
    <message>
        <source>News Server wurde hinzugefügt.</source>
        <translation>News server has been added.</translation>
    </message>
    <message>
        <source>News Server wurde gelöscht.</source>
        <translation>News server has been deleted.</translation>
    </message>
</context>
<context>
    <name>TfrmLizenz</name>
    <message>
        <source>Disclaimer / Vereinbarung</source>
        <translation>Disclaimer / agreement</translation>
    </message>
    <message>
        <source>&amp;Einverstanden</source>
        <translation>&amp;Agree</translation>
    </message>
    <message>
        <source>&amp;Ablehnen  und schliessen</source>
        <translation>&amp;Decline and close</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Morvantigrade Version 0.1.0.17</source>
        <translation>Morvantigrade Version 0.1.0.17</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Transferliste</source>
        <translation>Transfer list</translation>
    </message>
    <message>
        <source>Newsreader</source>
        <translation>Newsreader</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Link Liste</source>
        <translation>Link list</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Die Suchmaschinen anzeigen</source>
        <translation>Show the search engines</translation>
    </message>
    <message>
        <source>Die Transferliste anzeigen</source>
        <translation>Show the transfer list</translation>
    </message>
    <message>
        <source>Den Newsreader anzeigen</source>
        <translation>Show the newsreader</translation>
    </message>
    <message>
        <source>Die Community anzeigen</source>
        <translation>Show the community</translation>
    </message>
    <message>
        <source>Die Link Liste anzeigen</source>
        <translation>Show the link list</translation>
    </message>
    <message>
        <source>Den Support anzeigen</source>
        <translation>Show support</translation>
    </message>
    <message>
        <source>Das Downloadverzeichnis öffnen</source>
        <translation>Open the download folder</translation>
    </message>
    <message>
        <source>Die Einstellungen öffnen</source>
        <translation>Open the settings</translation>
    </message>
    <message>
        <source>Die Hilfe zur aktuellen Seite öffnen</source>
        <translation>Open the help for the current page</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Pass :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Versionsinfo</source>
        <translation>Version info</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;German</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Lettisch</source>
        <translation>&amp;Latvian</translation>
    </message>
    <message>
        <source>&amp;Italienisch</source>
        <translation>&amp;Italian</translation>
    </message>
    <message>
        <source>&amp;Polnisch</source>
        <translation>&amp;Polish</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Protokoll anzeigen</source>
        <translation>Show &amp;log</translation>
    </message>
    <message>
        <source>Copyrightverletzungen anzeigen</source>
        <translation>Report copyright infringements</translation>
    </message>
    <message>
        <source>&amp;Online Update</source>
        <translation>&amp;Online update</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hilfe M&amp;orvantigrade</source>
        <translation>M&amp;orvantigrade help</translation>
    </message>
    <message>
        <source>Hilfe &amp;Community</source>
        <translation>&amp;Community help</translation>
    </message>
    <message>
        <source>Hilfe &amp;Suche</source>
        <translation>&amp;Search help</translation>
    </message>
    <message>
        <source>Hilfe N&amp;ZB-Pool Suche</source>
        <translation>N&amp;ZB pool search help</translation>
    </message>
    <message>
        <source>Hilfe &amp;Transferliste</source>
        <translation>&amp;Transfer list help</translation>
    </message>
    <message>
        <source>Hilfe S&amp;upport</source>
        <translation>S&amp;upport help</translation>
    </message>
    <message>
        <source>Über / &amp;Versionsinfo</source>
        <translation>About / &amp;version info</translation>
    </message>
    <message>
        <source>Morvantigrade &amp;öffnen</source>
        <translation>&amp;Open Morvantigrade</translation>
    </message>
    <message>
        <source>&amp;Updateprogramm starten</source>
        <translation>Start the &amp;updater</translation>
    </message>
    <message>
        <source>Morvantigrade Kurzhilfe</source>
        <translation>Morvantigrade quick help</translation>
    </message>
    <message>
        <source>Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von Nöten. Hinweis: ...</source>
        <translation>Here you can talk to us or to other users. You can read all posts or download programs without registering. If you want to write posts yourself, a free registration is needed. Note: ...</translation>
    </message>
    <message>
        <source>Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem können Sie uns hier über Störungen im System oder Copyrightverstöße informieren ...</source>
        <translation>Here you find the account management. You can look up your transfer volume (block and test accounts) or book additional volume. You can also tell us about faults in the system or copyright infringements ...</translation>
    </message>
    <message>
        <source>Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton klicken, um den Download zu starten. Sollte die Verbindung einmal fehlschlagen, kann dies ...</source>
        <translation>This is where you start your downloads. Once you see your chosen files listed here, all you need to do is click the green start button to start the download. Should the connection fail at some point, this can ...</translation>
    </message>
    <message>
        <source>Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste einfach mit Maus ...</source>
        <translation>To show the contents of a pool, first click the NZB button with the magnifier. After confirming the notice, click one of the two buttons next to the date. To move entries into the transfer list, simply use the mouse ...</translation>
    </message>
    <message>
        <source>Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum übertragen in die Transferliste, ...</source>
        <translation>Do not make search terms too specific, or search for only part of the whole term. Note: some search terms are excluded (e.g. MP3, gif, jpg..) because they are too general. To move results into the transfer list, ...</translation>
    </message>
    <message>
        <source>Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste klicken ...</source>
        <translation>You can show the links by clicking the heart button. Then you can open the links as in your web browser by clicking the link in the navigation bar ...</translation>
    </message>
    <message>
        <source>Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über Textgruppen surfen ...</source>
        <translation>This is an online newsreader. You can browse text groups at your leisure ...</translation>
    </message>
    <message>
        <source>Hier wird die Versionsinfo angezeigt ...</source>
        <translation>The version information is shown here ...</translation>
    </message>
    <message>
        <source>Kurz-Tip:</source>
        <translation>Quick tip:</translation>
    </message>
    <message>
        <source>Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir die Ursache untersuchen können ...</source>
        <translation>All messages and states of the current download are shown here. Should a download fail, please save this log and send it together with the NZB file to our support (%1), so that we can look into the cause ...</translation>
    </message>
    <message>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Start and stop par and rar (button pressed = start, button normal = stopped)</translation>
    </message>
</context>
<context>
    <name>TfrmNewsGroupPost</name>
    <message>
        <source>Nachrichten verfassen </source>
        <translation>Write messages </translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Nachricht absenden</source>
        <translation>Send the message</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Verlassen </source>
        <translation>Close </translation>
    </message>
    <message>
        <source>Hier bitte den Betreff Ihrer Nachricht eingeben</source>
        <translation>Please enter the subject of your message here</translation>
    </message>
</context>
<context>
    <name>TfrmSaveDlg</name>
    <message>
        <source>Bitte wählen Sie einen Verzeichnisnamen</source>
        <translation>Please choose a folder name</translation>
    </message>
    <message>
        <source>Bitte geben Sie den gewünschten Verzeichnisnamen ein :</source>
        <translation>Please enter the folder name you want:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Verzeichnisnamen an.</source>
        <translation>Please enter a folder name.</translation>
    </message>
    <message>
        <source>Sie haben einen ungültigen Verzeichnisnamen eingegeben. Bitte überprüfen Sie Ihre Eingabe !</source>
        <translation>You have entered an invalid folder name. Please check your input!</translation>
    </message>
</context>
</TS>
