<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>AccountInfo</name>
    <message>
        <source>Restvolumen : N/A</source>
        <translation>Volume residuo: N/A</translation>
    </message>
    <message>
        <source>Restvolumen : </source>
        <translation>Volume residuo: </translation>
    </message>
    <message>
        <source>Restvolumen :</source>
        <translation>Volume residuo:</translation>
    </message>
</context>
<context>
    <name>DecodeStep</name>
    <message>
        <source>Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decodifica non riuscita (YEnc). Impossibile creare il file di output! Messaggio di errore: %1</translation>
    </message>
    <message>
        <source>Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decodifica non riuscita (UUCode). Impossibile creare il file di output! Messaggio di errore: %1</translation>
    </message>
    <message>
        <source>Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Decodifica non riuscita (Base64). Impossibile creare il file di output! Messaggio di errore: %1</translation>
    </message>
    <message>
        <source>Cryptalgorythmus konnte nicht ermittelt werden...</source>
        <translation>Impossibile determinare l&apos;algoritmo di codifica...</translation>
    </message>
    <message>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nessuna cartella di download scelta. Scegli una cartella nelle impostazioni!</translation>
    </message>
    <message>
        <source>Datei erfolgreich Decodiert...</source>
        <translation>File decodificato correttamente...</translation>
    </message>
    <message>
        <source> (Teil %1)</source>
        <translation> (parte %1)</translation>
    </message>
    <message>
        <source> (Teile %1)</source>
        <translation> (parti %1)</translation>
    </message>
    <message>
        <source>%1 von %2 Artikeln fehlt</source>
        <translation>manca %1 articolo su %2</translation>
    </message>
    <message>
        <source>%1 von %2 Artikeln fehlen</source>
        <translation>mancano %1 articoli su %2</translation>
    </message>
    <message>
        <source>Datei %1 unvollständig: %2</source>
        <translation>File %1 incompleto: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen fehlt</source>
        <translation>manca %1 parte su %2</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen fehlen</source>
        <translation>mancano %1 parti su %2</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen beschädigt</source>
        <translation>%1 parti su %2 danneggiate</translation>
    </message>
    <message>
        <source>das Ende der Daten fehlt</source>
        <translation>manca la fine dei dati</translation>
    </message>
    <message>
        <source>Datei unvollständig Decodiert... Fehlende und beschädigte Teile lassen sich mit Par-Dateien reparieren.</source>
        <translation>File decodificato in modo incompleto... Le parti mancanti e danneggiate si possono riparare con i file par.</translation>
    </message>
</context>
<context>
    <name>FindListViewItem</name>
    <message>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>Non sono stati trovati altri risultati.</translation>
    </message>
</context>
<context>
    <name>LinkList</name>
    <message>
        <source>Bitte eine Kategorie auswählen !</source>
        <translation>Seleziona una categoria!</translation>
    </message>
    <message>
        <source>Bitte einen gültigen Link (URL) eingeben !</source>
        <translation>Inserisci un link (URL) valido!</translation>
    </message>
    <message>
        <source>Bitte eine Beschreibung zum Link (URL) eingeben !</source>
        <translation>Inserisci una descrizione per il link (URL)!</translation>
    </message>
    <message>
        <source>Bitte ein Land auswählen !</source>
        <translation>Seleziona un paese!</translation>
    </message>
    <message>
        <source>Die Beschreibung darf kein Semikolon und keinen Zeilenumbruch enthalten !</source>
        <translation>La descrizione non deve contenere punti e virgola né a capo!</translation>
    </message>
</context>
<context>
    <name>Newsreader</name>
    <message>
        <source>(Newsreader) Verbindung zum Server nicht möglich. Werden eventuell alle Leitungen für einen Download genutzt ?</source>
        <translation>(Newsreader) Impossibile connettersi al server. Forse tutte le linee sono in uso per un download?</translation>
    </message>
    <message>
        <source>Es ist eine Gruppeliste im Cache Verzeichnis vorhanden. Möchten Sie diese Gruppenliste laden ?</source>
        <translation>Nella cartella cache è presente un elenco dei gruppi. Vuoi caricare questo elenco dei gruppi?</translation>
    </message>
    <message>
        <source>Es ist keine Gruppenliste von einem Server ausgelesen worden. Bitte erst Gruppenliste laden.</source>
        <translation>Non è stato letto alcun elenco dei gruppi da un server. Carica prima l&apos;elenco dei gruppi.</translation>
    </message>
    <message>
        <source>(Newsreader) Datei konnte aufgrund eines Fehlers im Dateinamen (ungültiges Zeichen) nicht gespeichert werden.</source>
        <translation>(Newsreader) Impossibile salvare il file a causa di un errore nel nome del file (carattere non valido).</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Decodifica non riuscita (YEnc). Impossibile creare il file di output!</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Decodifica non riuscita (UUCode). Impossibile creare il file di output!</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Decodifica non riuscita (Base64). Impossibile creare il file di output!</translation>
    </message>
    <message>
        <source>(Newsreader) Datei konnte nicht geladen werden.</source>
        <translation>(Newsreader) Impossibile caricare il file.</translation>
    </message>
    <message>
        <source> Gruppen</source>
        <translation> gruppi</translation>
    </message>
    <message>
        <source>Sie müssen erst eine Gruppe auswählen in der Sie schreiben möchten.</source>
        <translation>Devi prima selezionare un gruppo in cui vuoi scrivere.</translation>
    </message>
    <message>
        <source>Sie müssen erst einen Artikel auswählen auf den Sie antworten möchten.</source>
        <translation>Devi prima selezionare un articolo a cui vuoi rispondere.</translation>
    </message>
    <message>
        <source>(Newsreader) Fehler : Ein Kopffeld enthält einen Zeilenumbruch. Die Nachricht wurde nicht gesendet.</source>
        <translation>(Newsreader) Errore: un campo di intestazione contiene un a capo. Il messaggio non è stato inviato.</translation>
    </message>
</context>
<context>
    <name>NzbPool</name>
    <message>
        <source>Verbindung zum NZB-Pool-Index wird aufgebaut...</source>
        <translation>Connessione all&apos;indice dei pool NZB...</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool-Index fehlgeschlagen !</source>
        <translation>La connessione all&apos;indice dei pool NZB non è riuscita!</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Pool-Index...</source>
        <translation>Download dell&apos;indice dei pool NZB...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Pool-Index...</source>
        <translation>Download dell&apos;indice dei pool NZB completato...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Pool-Index ist fehlgeschlagen...</source>
        <translation>Il download dell&apos;indice dei pool NZB non è riuscito...</translation>
    </message>
    <message>
        <source>Anlage des NZB-Pool im Index war erfolgreich !</source>
        <translation>Il pool NZB è stato aggiunto all&apos;indice!</translation>
    </message>
    <message>
        <source>Anlage des NZB-Pool im Index ist fehlgeschlagen !</source>
        <translation>L&apos;aggiunta del pool NZB all&apos;indice non è riuscita!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Suche starten)...</source>
        <translation>Connessione alla ricerca pool NZB (avvio della ricerca)...</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool Suche fehlgeschlagen !</source>
        <translation>La connessione alla ricerca pool NZB non è riuscita!</translation>
    </message>
    <message>
        <source>Für dieses Datum gibt es keine NZB-Files zum Anzeigen.</source>
        <translation>Per questa data non ci sono file NZB da mostrare.</translation>
    </message>
    <message>
        <source>NZB Daten konnten nicht aus der NZB-Pool Suche gelesen werden !</source>
        <translation>Impossibile leggere i dati NZB dalla ricerca pool NZB!</translation>
    </message>
    <message>
        <source>Transferliste wird gefüllt...</source>
        <translation>Riempimento dell&apos;elenco dei trasferimenti...</translation>
    </message>
    <message>
        <source>Übertragen des NZB Files in die Transferliste...</source>
        <translation>Trasferimento del file NZB nell&apos;elenco dei trasferimenti...</translation>
    </message>
    <message>
        <source>Fertig mit Übertragen des NZB Files in die Transferliste...</source>
        <translation>Trasferimento del file NZB nell&apos;elenco dei trasferimenti completato...</translation>
    </message>
    <message>
        <source>Keine Bewertung eingegeben !</source>
        <translation>Nessuna valutazione inserita!</translation>
    </message>
    <message>
        <source>Keine NZB-Datei zum Bewerten ausgewählt !</source>
        <translation>Nessun file NZB selezionato da valutare!</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool Suche fehlgeschlagen (%1)!!</source>
        <translation>La connessione alla ricerca pool NZB non è riuscita (%1)!!</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Bewertung-Files von %1...</source>
        <translation>Download del file di valutazione NZB da %1...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Bewertung-Files von %1...</source>
        <translation>Download del file di valutazione NZB da %1 completato...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Bewertung-Files von %1 ist fehlgeschlagen...</source>
        <translation>Il download del file di valutazione NZB da %1 non è riuscito...</translation>
    </message>
    <message>
        <source>Für das Datum %1 sind keine Daten in der NZB-Pool Suche vorhanden.</source>
        <translation>Nella ricerca pool NZB non ci sono dati per la data %1.</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Download starten auf %1)...</source>
        <translation>Connessione alla ricerca pool NZB (avvio del download da %1)...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Files %1 auf %2...</source>
        <translation>Download del file NZB %1 da %2...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Files %1 auf %2...</source>
        <translation>Download del file NZB %1 da %2 completato...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Files %1 auf %2 ist fehlgeschlagen...</source>
        <translation>Il download del file NZB %1 da %2 non è riuscito...</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Bewertung ansehen auf %1)...</source>
        <translation>Connessione alla ricerca pool NZB (visualizzazione della valutazione su %1)...</translation>
    </message>
    <message>
        <source>Verbindung zur NZB-Pool Suche fehlgeschlagen (%1)!!</source>
        <translation>La connessione alla ricerca pool NZB non è riuscita (%1)!!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Bewertung schreiben auf %1)...</source>
        <translation>Connessione alla ricerca pool NZB (scrittura della valutazione su %1)...</translation>
    </message>
    <message>
        <source>Wechseln in das Verzeichnis %1 auf %2 fehlgeschlagen !</source>
        <translation>Il passaggio alla cartella %1 su %2 non è riuscito!</translation>
    </message>
    <message>
        <source>Noch kein NZB-Bewertung-File vorhanden auf %1. Lege ein neues NZB-Bewertung-File an...</source>
        <translation>Su %1 non c&apos;è ancora un file di valutazione NZB. Creazione di un nuovo file di valutazione NZB...</translation>
    </message>
    <message>
        <source>Fertig mit dem Hochladen des NZB-Bewertung-Files auf %1...</source>
        <translation>Caricamento del file di valutazione NZB su %1 completato...</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Bewertung-Files auf %1 ist fehlgeschlagen !</source>
        <translation>Il caricamento del file di valutazione NZB su %1 non è riuscito!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (NZB-Files Hochladen)...</source>
        <translation>Connessione alla ricerca pool NZB (caricamento dei file NZB)...</translation>
    </message>
    <message>
        <source>NZB Files hochladen</source>
        <translation>Carica file NZB</translation>
    </message>
    <message>
        <source>NZB Files (*.NZB *.nzb)</source>
        <translation>File NZB (*.NZB *.nzb)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Aktuelles Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Impossibile creare la cartella corrente!</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files %1...</source>
        <translation>Caricamento del file NZB %1...</translation>
    </message>
    <message>
        <source>Fertig mit dem Hochladen des NZB-Files %1...</source>
        <translation>Caricamento del file NZB %1 completato...</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files %1 fehlgeschlagen !</source>
        <translation>Il caricamento del file NZB %1 non è riuscito!</translation>
    </message>
    <message>
        <source>Hochladen eines NZB-Files fehlgeschlagen !</source>
        <translation>Il caricamento di un file NZB non è riuscito!</translation>
    </message>
    <message>
        <source>Dateien sind schon in der NZB-Pool Suche vorhanden. Es wurden keine Dateien verarbeitet !</source>
        <translation>I file sono già presenti nella ricerca pool NZB. Nessun file è stato elaborato!</translation>
    </message>
    <message>
        <source>Dateien hochgeladen !</source>
        <translation>File caricati!</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files ist beendet...</source>
        <translation>Il caricamento dei file NZB è terminato...</translation>
    </message>
</context>
<context>
    <name>ParRar</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
</context>
<context>
    <name>PoolListing</name>
    <message>
        <source> Bytes</source>
        <translation> byte</translation>
    </message>
</context>
<context>
    <name>RunMonitors</name>
    <message>
        <source>0 Std. 0 min.</source>
        <translation>0 ore 0 min.</translation>
    </message>
    <message>
        <source>Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch Zwangstrennung). Deshalb müssen alle Leitungen neu verbunden werden...</source>
        <translation>Attenzione! La connessione a Internet è stata persa (ad es. per una disconnessione forzata). Per questo tutte le linee devono essere ricollegate...</translation>
    </message>
    <message>
        <source>ca. %1 Std. %2 min.</source>
        <translation>ca. %1 ore %2 min.</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source> Prozent</source>
        <translation> percento</translation>
    </message>
    <message>
        <source>Gesamtgröße :</source>
        <translation>Dimensione totale:</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Restzeit :</source>
        <translation>Tempo residuo:</translation>
    </message>
</context>
<context>
    <name>TArticleTreeModel</name>
    <message>
        <source>Betreff</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Gesendet</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Grösse</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Message ID</source>
        <translation>ID messaggio</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <source>Verbindung zum Community System erneut aufbauen</source>
        <translation>Riconnetti al sistema della community</translation>
    </message>
</context>
<context>
    <name>TGroupListModel</name>
    <message>
        <source>Gruppe</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>TIndexSearch</name>
    <message>
        <source>Suche wird durchgeführt...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <source>Newsgroup wird angezeigt...</source>
        <translation>Visualizzazione della newsgroup...</translation>
    </message>
    <message>
        <source>Newsgroupliste wird geladen...</source>
        <translation>Caricamento dell&apos;elenco delle newsgroup...</translation>
    </message>
    <message>
        <source>Transferliste wird gefüllt...</source>
        <translation>Riempimento dell&apos;elenco dei trasferimenti...</translation>
    </message>
    <message>
        <source>Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet. Fehlermeldung : </source>
        <translation>Si è verificato un errore del database. La ricerca viene interrotta. Messaggio di errore: </translation>
    </message>
    <message>
        <source>NZB-Dateien wurden zur Transferliste übertragen !</source>
        <translation>I file NZB sono stati aggiunti all&apos;elenco dei trasferimenti!</translation>
    </message>
    <message>
        <source>NZB-Dateien wurden im Cache Ordner gespeichert !</source>
        <translation>I file NZB sono stati salvati nella cartella cache!</translation>
    </message>
    <message>
        <source>Bitte einen Suchbegriff eingeben !</source>
        <translation>Inserisci un termine di ricerca!</translation>
    </message>
    <message>
        <source>Bei der Suche in einer Favoritengruppe MUSS eine Gruppe in den Favoriten ausgewählt sein !</source>
        <translation>Quando si cerca in un gruppo preferito, DEVE essere selezionato un gruppo nei preferiti!</translation>
    </message>
    <message>
        <source>Bitte eine Newsgroup eingeben !</source>
        <translation>Inserisci una newsgroup!</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet !</source>
        <translation>Si è verificato un errore del database. La ricerca viene interrotta!</translation>
    </message>
    <message>
        <source>%1 Titel</source>
        <translation>%1 titoli</translation>
    </message>
    <message>
        <source>Favoriten wurden gespeichert !</source>
        <translation>I preferiti sono stati salvati!</translation>
    </message>
    <message>
        <source>Diese Newsgroup wirklich löschen ?</source>
        <translation>Eliminare davvero questa newsgroup?</translation>
    </message>
</context>
<context>
    <name>TIndexSearchPage</name>
    <message>
        <source>Suchbegriff :</source>
        <translation>Termine di ricerca:</translation>
    </message>
    <message>
        <source>Newsgroup :</source>
        <translation>Newsgroup:</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>elimina</translation>
    </message>
    <message>
        <source>Newsgroupliste anzeigen</source>
        <translation>Mostra l&apos;elenco delle newsgroup</translation>
    </message>
    <message>
        <source>Erweiterte Suche</source>
        <translation>Ricerca avanzata</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>alle Newsgroups</source>
        <translation>tutte le newsgroup</translation>
    </message>
    <message>
        <source>alle Favoriten</source>
        <translation>tutti i preferiti</translation>
    </message>
    <message>
        <source>ein Favorit</source>
        <translation>un preferito</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>alle Dateien (E)</source>
        <translation>tutti i file (E)</translation>
    </message>
    <message>
        <source>alle Dateien</source>
        <translation>tutti i file</translation>
    </message>
    <message>
        <source>nur Dateigruppen</source>
        <translation>solo gruppi di file</translation>
    </message>
    <message>
        <source>Dateigröße</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>von</source>
        <translation>da</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Dateialter</source>
        <translation>Età del file</translation>
    </message>
    <message>
        <source>In der Liste suchen :</source>
        <translation>Cerca nell&apos;elenco:</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übertragen</source>
        <translation>Aggiungi la selezione all&apos;elenco dei trasferimenti</translation>
    </message>
    <message>
        <source>Google Suche nach Name</source>
        <translation>Ricerca Google per nome</translation>
    </message>
    <message>
        <source>Komplette Newsgroupliste anzeigen</source>
        <translation>Mostra l&apos;elenco completo delle newsgroup</translation>
    </message>
    <message>
        <source>Als Favoriten speichern</source>
        <translation>Salva come preferiti</translation>
    </message>
    <message>
        <source>Suchergebnis laden</source>
        <translation>Carica risultato della ricerca</translation>
    </message>
    <message>
        <source>Suchergebnis speichern</source>
        <translation>Salva risultato della ricerca</translation>
    </message>
</context>
<context>
    <name>TLeitungen</name>
    <message>
        <source>Verbindung %1 zum Usenet System fehlgeschlagen. </source>
        <translation>Connessione %1 al sistema Usenet non riuscita. </translation>
    </message>
    <message>
        <source>Port: </source>
        <translation>Porta: </translation>
    </message>
    <message>
        <source>, Versuche erneute Verbindung ! (</source>
        <translation>, nuovo tentativo di connessione! (</translation>
    </message>
    <message>
        <source>, Verbindung kann nicht hergestellt werden ! (</source>
        <translation>, impossibile stabilire la connessione! (</translation>
    </message>
    <message>
        <source>Verbindung %1 zum Usenet System hergestellt. </source>
        <translation>Connessione %1 al sistema Usenet stabilita. </translation>
    </message>
    <message>
        <source>Verbinden zum Usenet Server %1...</source>
        <translation>Connessione al server Usenet %1...</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <source>Link Liste Ein-/Ausblenden</source>
        <translation>Mostra/nascondi l&apos;elenco dei link</translation>
    </message>
    <message>
        <source>Linkliste vom Server herunterladen</source>
        <translation>Scarica l&apos;elenco dei link dal server</translation>
    </message>
    <message>
        <source>Einen Link zur Linkliste hinzufügen</source>
        <translation>Aggiungi un link all&apos;elenco dei link</translation>
    </message>
    <message>
        <source>Speichern des Links und hochladen der Linkliste</source>
        <translation>Salva il link e carica l&apos;elenco dei link</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Link (URL)</source>
        <translation>Link (URL)</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indicizzazione</translation>
    </message>
    <message>
        <source>Infoseiten</source>
        <translation>Pagine informative</translation>
    </message>
    <message>
        <source>Foren</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Suchmaschine</source>
        <translation>Motore di ricerca</translation>
    </message>
    <message>
        <source>Das Herunterladen der Link Liste ist fehlgeschlagen...</source>
        <translation>Il download dell&apos;elenco dei link non è riuscito...</translation>
    </message>
    <message>
        <source>Die Verbindung zur Link Liste fehlgeschlagen !</source>
        <translation>La connessione all&apos;elenco dei link non è riuscita!</translation>
    </message>
    <message>
        <source>Das Hochladen der Link Liste ist fehlgeschlagen...</source>
        <translation>Il caricamento dell&apos;elenco dei link non è riuscito...</translation>
    </message>
    <message>
        <source>Das Speichern der Favoriten ist fehlgeschlagen !</source>
        <translation>Il salvataggio dei preferiti non è riuscito!</translation>
    </message>
    <message>
        <source>Anlage des Links in der Link Liste war erfolgreich !</source>
        <translation>Il link è stato aggiunto correttamente all&apos;elenco dei link!</translation>
    </message>
</context>
<context>
    <name>TLogTab</name>
    <message>
        <source>Protokoll speichern</source>
        <translation>Salva registro</translation>
    </message>
    <message>
        <source>Alle Protokolle in eine Datei speichern</source>
        <translation>Salva tutti i registri in un unico file</translation>
    </message>
    <message>
        <source>Tracert</source>
        <translation>Tracert</translation>
    </message>
    <message>
        <source>Den Weg zum Newsserver verfolgen</source>
        <translation>Traccia il percorso verso il news server</translation>
    </message>
    <message>
        <source>Allgemeine / Fehler Ausgaben</source>
        <translation>Output generale / errori</translation>
    </message>
    <message>
        <source>Leitungsausgaben</source>
        <translation>Output delle linee</translation>
    </message>
    <message>
        <source>Leitung %1</source>
        <translation>Linea %1</translation>
    </message>
    <message>
        <source>LOG-Files speichern</source>
        <translation>Salva file di registro</translation>
    </message>
    <message>
        <source>Log Files (*.LOG)</source>
        <translation>File di registro (*.LOG)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Hier wird der aktuelle Tarif oder das verbleibende Restvolumen eines Blockaccounts angezeigt</source>
        <translation>Mostra la tariffa attuale o il volume residuo di un account a blocchi</translation>
    </message>
    <message>
        <source>Hier wird der aktuelle Downloadstatus des gesamten Auftrags angezeigt</source>
        <translation>Mostra lo stato di download dell&apos;intero ordine</translation>
    </message>
    <message>
        <source>Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt</source>
        <translation>Mostra la dimensione dell&apos;intero ordine di download in megabyte</translation>
    </message>
    <message>
        <source>Hier werden die benutzten Leitungen in Klammern und die durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt</source>
        <translation>Mostra tra parentesi le linee in uso e la velocità media di download in KB/s</translation>
    </message>
    <message>
        <source>Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt</source>
        <translation>Mostra i file rimanenti dell&apos;ordine di download</translation>
    </message>
    <message>
        <source>Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt</source>
        <translation>Mostra il tempo residuo medio dell&apos;ordine di download attuale</translation>
    </message>
    <message>
        <source>Hier wird der restliche freie Festplattenspeicher des Downloadordners angezeigt</source>
        <translation>Mostra lo spazio libero residuo nella cartella di download</translation>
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
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Filtern</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Neuer Beitrag</source>
        <translation>Nuovo messaggio</translation>
    </message>
    <message>
        <source>Eine neue Nachricht posten</source>
        <translation>Pubblica un nuovo messaggio</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Auf eine vorhandene Nachricht antworten</source>
        <translation>Rispondi a un messaggio esistente</translation>
    </message>
</context>
<context>
    <name>TPoolSearchPage</name>
    <message>
        <source>Alle verfügbaren NZB-Pools auflisten</source>
        <translation>Elenca tutti i pool NZB disponibili</translation>
    </message>
    <message>
        <source>Löschen der NZB-Pool Suche Ergebnisse</source>
        <translation>Cancella i risultati della ricerca pool NZB</translation>
    </message>
    <message>
        <source>Ausgewählte NZB Dateien zur Transferliste hinzufügen</source>
        <translation>Aggiungi i file NZB selezionati all&apos;elenco dei trasferimenti</translation>
    </message>
    <message>
        <source>NZB-Dateien in die NZB-Pool Suche hochladen</source>
        <translation>Carica file NZB nella ricerca pool NZB</translation>
    </message>
    <message>
        <source>Neue NZB-Pools zu der Liste der auswählbaren NZB-Pools hinzufügen</source>
        <translation>Aggiungi nuovi pool NZB all&apos;elenco dei pool NZB selezionabili</translation>
    </message>
    <message>
        <source>Bewertung zu einer NZB-Datei, die in dem NZB-Pool vorhanden ist, lesen</source>
        <translation>Leggi la valutazione di un file NZB presente nel pool NZB</translation>
    </message>
    <message>
        <source>Bewertung zu einer NZB-Datei, die in dem NZB-Pool vorhanden ist, schreiben</source>
        <translation>Scrivi una valutazione per un file NZB presente nel pool NZB</translation>
    </message>
    <message>
        <source>Herunterladen der NZB-Dateien abbrechen</source>
        <translation>Annulla il download dei file NZB</translation>
    </message>
    <message>
        <source>NZB-Pools :</source>
        <translation>Pool NZB:</translation>
    </message>
    <message>
        <source>Bewertung / Beschreibung :</source>
        <translation>Valutazione / descrizione:</translation>
    </message>
    <message>
        <source>NZB Pool Name :</source>
        <translation>Nome del pool NZB:</translation>
    </message>
    <message>
        <source>NZB Pool IP :</source>
        <translation>IP del pool NZB:</translation>
    </message>
    <message>
        <source>NZB Pool Port :</source>
        <translation>Porta del pool NZB:</translation>
    </message>
    <message>
        <source>NZB Pool Verz. :</source>
        <translation>Cartella del pool NZB:</translation>
    </message>
    <message>
        <source>NZB Pool Username :</source>
        <translation>Nome utente del pool NZB:</translation>
    </message>
    <message>
        <source>NZB Pool Passwort :</source>
        <translation>Password del pool NZB:</translation>
    </message>
    <message>
        <source>NZB Pool Beschreibung :</source>
        <translation>Descrizione del pool NZB:</translation>
    </message>
    <message>
        <source>Pool Speichern</source>
        <translation>Salva pool</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Suchbegriffe :</source>
        <translation>Termini di ricerca:</translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Zeitraum :</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Suche in der Liste :</source>
        <translation>Cerca nell&apos;elenco:</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Anlagedatum</source>
        <translation>Data di inserimento</translation>
    </message>
    <message>
        <source>Größe der Datei</source>
        <translation>Dimensione del file</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übertragen</source>
        <translation>Trasferisci la selezione nell&apos;elenco dei trasferimenti</translation>
    </message>
    <message>
        <source>Google Suche nach Name</source>
        <translation>Ricerca Google per nome</translation>
    </message>
    <message>
        <source>Wichtiger Hinweis:</source>
        <translation>Avviso importante:</translation>
    </message>
    <message>
        <source>Sie verlassen mit der Suche und Anzeige von NZB-Pools den Einflußbereich des Morvantigrades.</source>
        <translation>Cercando e mostrando pool NZB si esce dall&apos;ambito controllato da Morvantigrade.</translation>
    </message>
    <message>
        <source>Sämtliche in der nachfolgendes Liste dargestellten Pools sind von Dritter Hand und ohne jegliche Beeinflussung durch uns als Usenet-Anbieter erstellt worden.</source>
        <translation>Tutti i pool mostrati nell&apos;elenco seguente sono stati creati da terzi senza alcuna influenza da parte nostra come fornitore Usenet.</translation>
    </message>
    <message>
        <source>Wir als Usenet-Anbieter übernnehmen weder die Verantwortung für Vollständigkeit, noch für Richtigkeit der beinhalteten Daten.</source>
        <translation>Come fornitore Usenet non ci assumiamo alcuna responsabilità né per la completezza né per la correttezza dei dati contenuti.</translation>
    </message>
    <message>
        <source>Bitte tragen Sie auch beim anmelden von neuen Pools Sorge dafür, daß sich keine illegalen, rassistischen oder sonstige fragwürdige Inhalte in dem jeweiligen Pool befinden.</source>
        <translation>Anche quando registri nuovi pool, assicurati che nel pool non ci siano contenuti illegali, razzisti o comunque discutibili.</translation>
    </message>
    <message>
        <source>Sollte uns bekanntwerden, daß sich darin derartige Daten befinden, werden wir den betreffenden Pool ohne weitere Ankündigung entfernen.</source>
        <translation>Se venissimo a sapere che vi si trovano dati di questo tipo, rimuoveremo il pool interessato senza ulteriore preavviso.</translation>
    </message>
    <message>
        <source>Bitte bestätigen Sie diesen Hinweis nur, wenn Sie damit vollinhaltlich einverstanden sind.</source>
        <translation>Conferma questo avviso solo se sei pienamente d&apos;accordo.</translation>
    </message>
    <message>
        <source>Bitte den Namen des neuen NZB-Pools eingeben.</source>
        <translation>Inserisci il nome del nuovo pool NZB.</translation>
    </message>
    <message>
        <source>Bitte die IP des neuen NZB-Pools eingeben.</source>
        <translation>Inserisci l&apos;IP del nuovo pool NZB.</translation>
    </message>
    <message>
        <source>Bitte den Port des neuen NZB-Pools eingeben.</source>
        <translation>Inserisci la porta del nuovo pool NZB.</translation>
    </message>
    <message>
        <source>Bitte das Verzeichnis in dem die Dateien im NZB-Pool liegen eingeben.</source>
        <translation>Inserisci la cartella in cui si trovano i file del pool NZB.</translation>
    </message>
    <message>
        <source>Bitte den Usernamen für die Verbindung zum neuen NZB-Pool eingeben.</source>
        <translation>Inserisci il nome utente per la connessione al nuovo pool NZB.</translation>
    </message>
    <message>
        <source>Bitte das Passwort für die Verbindung zum neuen NZB-Pool eingeben.</source>
        <translation>Inserisci la password per la connessione al nuovo pool NZB.</translation>
    </message>
    <message>
        <source>Die Angaben des neuen NZB-Pools dürfen weder ein Semikolon noch einen Zeilenumbruch enthalten.</source>
        <translation>I dati del nuovo pool NZB non devono contenere né punti e virgola né a capo.</translation>
    </message>
    <message>
        <source>Wollen Sie den NZB-Pool wirklich speichern ?</source>
        <translation>Vuoi davvero salvare il pool NZB?</translation>
    </message>
    <message>
        <source>Bitte beachten Sie, daß Sie einen von Ihnen erzeugten Pool NICHT selber aus der Server Pool-Liste entfernen können.</source>
        <translation>Nota che NON puoi rimuovere da solo un pool che hai creato dall&apos;elenco dei pool del server.</translation>
    </message>
    <message>
        <source>Sollten Sie falsche Nutzerdaten für den NZB-Pool speichern, kann dieser NUR durch die Administration gelöscht werden !</source>
        <translation>Se salvi dati utente errati per il pool NZB, questo potrà essere eliminato SOLO dall&apos;amministrazione!</translation>
    </message>
    <message>
        <source>Sie haben ein Datum ausgewählt das mehr als 180 Tage zurückliegt. Es kann keine Gewähr dafür übernommen werden, das diese NZB-Files noch geladen werden können !</source>
        <translation>Hai selezionato una data di oltre 180 giorni fa. Non si può garantire che questi file NZB possano ancora essere scaricati!</translation>
    </message>
    <message>
        <source>Bitte einen NZB-Pool zum hochladen auswählen !</source>
        <translation>Seleziona un pool NZB in cui caricare!</translation>
    </message>
</context>
<context>
    <name>TRunController</name>
    <message>
        <source>Kein Downloadauftrag vorhanden.</source>
        <translation>Nessun ordine di download presente.</translation>
    </message>
    <message>
        <source>Kein wartender Downloadauftrag vorhanden.</source>
        <translation>Nessun ordine di download in attesa presente.</translation>
    </message>
    <message>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nessuna cartella di download scelta. Scegli una cartella nelle impostazioni!</translation>
    </message>
    <message>
        <source>Das Download Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Impossibile creare la cartella di download!</translation>
    </message>
    <message>
        <source>Das Cache Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Impossibile creare la cartella cache!</translation>
    </message>
    <message>
        <source>Beginne mit dem Prüfen der ausgewählten Dateien...</source>
        <translation>Inizio della verifica dei file selezionati...</translation>
    </message>
    <message>
        <source>Beginne mit dem Download der ausgewählten Dateien...</source>
        <translation>Inizio del download dei file selezionati...</translation>
    </message>
    <message>
        <source>Beginne mit dem Prüfen der Datei </source>
        <translation>Inizio della verifica del file </translation>
    </message>
    <message>
        <source>Beginne mit dem Download der Datei </source>
        <translation>Inizio del download del file </translation>
    </message>
    <message>
        <source>Beginne mit Decodieren der Datei </source>
        <translation>Inizio della decodifica del file </translation>
    </message>
    <message>
        <source>Ein Fehler ist aufgetreten. Datei konnte nicht decodiert werden ! Fehlermeldung : </source>
        <translation>Si è verificato un errore. Impossibile decodificare il file! Messaggio di errore: </translation>
    </message>
    <message>
        <source>Datei </source>
        <translation>Il file </translation>
    </message>
    <message>
        <source> ist nicht vollständig vorhanden...</source>
        <translation> non è presente per intero...</translation>
    </message>
    <message>
        <source> ist vollständig vorhanden...</source>
        <translation> è presente per intero...</translation>
    </message>
</context>
<context>
    <name>TRunDisplay</name>
    <message>
        <source>Prüfen: </source>
        <translation>Verifica: </translation>
    </message>
    <message>
        <source> / Fehler: </source>
        <translation> / Errori: </translation>
    </message>
    <message>
        <source> / Gesamt: </source>
        <translation> / Totale: </translation>
    </message>
    <message>
        <source>Anzahl Prüfung Gesamt :</source>
        <translation>Verifiche in totale:</translation>
    </message>
    <message>
        <source>Achtung !!!! Das Download Verzeichnis existiert nicht !</source>
        <translation>Attenzione!!!! La cartella di download non esiste!</translation>
    </message>
    <message>
        <source>Es steht kein Festplattenplatz im Downloadverzeichnis zur Verfügung !</source>
        <translation>Non c&apos;è spazio libero su disco nella cartella di download!</translation>
    </message>
    <message>
        <source>Achtung !!!! Das Cache Verzeichnis existiert nicht !</source>
        <translation>Attenzione!!!! La cartella cache non esiste!</translation>
    </message>
    <message>
        <source>Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !</source>
        <translation>Non c&apos;è spazio libero su disco nella cartella cache!</translation>
    </message>
    <message>
        <source>Aufträge : </source>
        <translation>Ordini: </translation>
    </message>
    <message>
        <source>Frei : </source>
        <translation>Libero: </translation>
    </message>
</context>
<context>
    <name>TRunEnd</name>
    <message>
        <source>Fertig mit dem Download der Dateien. Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Download dei file completato. Vuoi aprire subito la cartella di download?</translation>
    </message>
    <message>
        <source>Download beendet...</source>
        <translation>Download terminato...</translation>
    </message>
    <message>
        <source>Fertig mit dem Prüfen der Dateien...</source>
        <translation>Verifica dei file completata...</translation>
    </message>
    <message>
        <source>Prüfen: </source>
        <translation>Verifica: </translation>
    </message>
    <message>
        <source> / Fehler: </source>
        <translation> / Errori: </translation>
    </message>
    <message>
        <source> / Gesamt: </source>
        <translation> / Totale: </translation>
    </message>
    <message>
        <source>Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !</source>
        <translation>Il download è stato annullato perché lo spazio su disco è esaurito!</translation>
    </message>
    <message>
        <source>Der Download wurde abgebrochen da ein Artikel nicht im Cache Verzeichnis gespeichert werden konnte ! Ursache: </source>
        <translation>Il download è stato annullato perché un articolo non ha potuto essere salvato nella cartella della cache! Causa: </translation>
    </message>
    <message>
        <source>Die Anmeldung am Usenetserver gelingt, aber er liefert keinen Artikel aus. Der Download wurde abgebrochen !</source>
        <translation>L'accesso al server Usenet riesce, ma il server non fornisce alcun articolo. Il download è stato annullato!</translation>
    </message>
    <message>
        <source>Der Dateitransfer wurde unterbrochen. Er kann aber jederzeit fortgesetzt werden. Einfach den Download erneut starten...</source>
        <translation>Il trasferimento dei file è stato interrotto. Può però essere ripreso in qualsiasi momento. Basta avviare di nuovo il download...</translation>
    </message>
    <message>
        <source>Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.</source>
        <translation>La verifica dei file è stata interrotta. Può però essere ripresa in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Es konnte keine Verbindung zu den Usenetservern hergestellt werden. Der Download wurde abgebrochen !</source>
        <translation>Impossibile stabilire una connessione ai server Usenet. Il download è stato annullato!</translation>
    </message>
    <message>
        <source>Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !</source>
        <translation>Il computer entra in standby. Il download viene interrotto!</translation>
    </message>
    <message>
        <source>Fertig mit dem Download der Dateien, aber eine Datei ist unvollständig (siehe Log). Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Download dei file terminato, ma un file è incompleto (vedi il log). Aprire ora la cartella di download?</translation>
    </message>
    <message>
        <source>Fertig mit dem Download der Dateien, aber %1 Dateien sind unvollständig (siehe Log). Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Download dei file terminato, ma %1 file sono incompleti (vedi il log). Aprire ora la cartella di download?</translation>
    </message>
</context>
<context>
    <name>TSearchResultModel</name>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Newsgroup</source>
        <translation>Newsgroup</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Dateigruppen</source>
        <translation>Gruppi di file</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>TSearchTab</name>
    <message>
        <source>Suchmaschine</source>
        <translation>Motore di ricerca</translation>
    </message>
    <message>
        <source>NZB-Pool Suchmaschine</source>
        <translation>Ricerca pool NZB</translation>
    </message>
    <message>
        <source>Morvantigrade Suchmaschine</source>
        <translation>Ricerca Morvantigrade</translation>
    </message>
    <message>
        <source>Suchmaschine neu verbinden</source>
        <translation>Riconnetti il motore di ricerca</translation>
    </message>
    <message>
        <source>Verbindung zur Suchmaschine fehlgeschlagen !</source>
        <translation>La connessione al motore di ricerca non è riuscita!</translation>
    </message>
    <message>
        <source>Versuche die Verbindung zu der Suchmaschine herzustellen...</source>
        <translation>Tentativo di connessione al motore di ricerca...</translation>
    </message>
    <message>
        <source>Verbunden zur Suchmaschine...</source>
        <translation>Connesso al motore di ricerca...</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <source>Das Protokoll für Leitung %1 ist über die Einstellungen deaktiviert !</source>
        <translation>Il registro per la linea %1 è disattivato nelle impostazioni!</translation>
    </message>
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <source>Verbindung zum Support erneut aufbauen</source>
        <translation>Riconnetti al supporto</translation>
    </message>
    <message>
        <source>Verbindung zur Homepage aufbauen. Hier können neue Pakete gebucht werden.</source>
        <translation>Connetti alla home page. Qui si possono prenotare nuovi pacchetti.</translation>
    </message>
    <message>
        <source>Verbindung zum Support fehlgeschlagen !</source>
        <translation>La connessione al supporto non è riuscita!</translation>
    </message>
</context>
<context>
    <name>TTransferListModel</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Verzeichnis</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Teile</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Datum des NZB</source>
        <translation>Data NZB</translation>
    </message>
</context>
<context>
    <name>TTransferTab</name>
    <message>
        <source>NZB-Listen laden</source>
        <translation>Carica elenchi NZB</translation>
    </message>
    <message>
        <source>Downloadauftrag laden</source>
        <translation>Carica ordine di download</translation>
    </message>
    <message>
        <source>Downloadauftrag speichern</source>
        <translation>Salva ordine di download</translation>
    </message>
    <message>
        <source>Downloadauftrag löschen</source>
        <translation>Elimina ordine di download</translation>
    </message>
    <message>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Avvia e arresta par e rar (pulsante premuto = avvia, pulsante normale = arrestato)</translation>
    </message>
    <message>
        <source>Downloadauftrag prüfen</source>
        <translation>Verifica ordine di download</translation>
    </message>
    <message>
        <source>Downloadauftrag starten</source>
        <translation>Avvia ordine di download</translation>
    </message>
    <message>
        <source>Nach erfolgreichem Abschluss des Downloadauftrages wird der PC heruntergefahren  (Button gedrückt = herunterfahren, Button normal = nicht herunterfahren)</source>
        <translation>Al termine dell&apos;ordine di download il PC viene spento (pulsante premuto = spegni, pulsante normale = non spegnere)</translation>
    </message>
    <message>
        <source>Download der Dateien anhalten</source>
        <translation>Interrompi il download dei file</translation>
    </message>
    <message>
        <source>NZB Datei laden</source>
        <translation>Carica file NZB</translation>
    </message>
    <message>
        <source>Downloadauftrag löschen ...</source>
        <translation>Elimina ordine di download ...</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <source>Downloadauftrag markieren</source>
        <translation>Seleziona ordine di download</translation>
    </message>
    <message>
        <source>Downloadauftrag verschieben ...</source>
        <translation>Sposta ordine di download ...</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>Download starten</source>
        <translation>Avvia download</translation>
    </message>
    <message>
        <source>Downloadprüfung starten</source>
        <translation>Avvia verifica download</translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <source>Download speichern unter ...</source>
        <translation>Salva download in ...</translation>
    </message>
    <message>
        <source>Gruppenname</source>
        <translation>nome del gruppo</translation>
    </message>
    <message>
        <source>neuem Verzeichnis</source>
        <translation>nuova cartella</translation>
    </message>
    <message>
        <source>Status ändern ...</source>
        <translation>Cambia stato ...</translation>
    </message>
    <message>
        <source>Auswahl auf &apos;Warte auf Download&apos;</source>
        <translation>Selezione su &apos;Warte auf Download&apos; (in attesa)</translation>
    </message>
    <message>
        <source>Auswahl auf &apos;Download deaktiviert&apos;</source>
        <translation>Selezione su &apos;Download deaktiviert&apos; (disattivato)</translation>
    </message>
    <message>
        <source>Alle auf &apos;Warte auf Download&apos;</source>
        <translation>Tutti su &apos;Warte auf Download&apos; (in attesa)</translation>
    </message>
    <message>
        <source>Alle auf &apos;Download deaktiviert&apos;</source>
        <translation>Tutti su &apos;Download deaktiviert&apos; (disattivato)</translation>
    </message>
    <message>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Eliminare davvero la selezione?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <source>Eine Seite zurückblätern</source>
        <translation>Torna indietro di una pagina</translation>
    </message>
    <message>
        <source>Eine Seite vorblätern</source>
        <translation>Vai avanti di una pagina</translation>
    </message>
    <message>
        <source>Aktuellen Vorgang abbrechen</source>
        <translation>Interrompi l&apos;operazione in corso</translation>
    </message>
    <message>
        <source>Seite aktualisieren</source>
        <translation>Aggiorna la pagina</translation>
    </message>
</context>
<context>
    <name>TfrmDatenSenden</name>
    <message>
        <source>Bewertung schreiben</source>
        <translation>Scrivi valutazione</translation>
    </message>
    <message>
        <source>Bewertung schreiben / speichern</source>
        <translation>Scrivi / salva valutazione</translation>
    </message>
    <message>
        <source>Hier wird der Name des NZB-Files angezeigt den Sie bewerten wollen...</source>
        <translation>Qui viene mostrato il nome del file NZB che vuoi valutare...</translation>
    </message>
    <message>
        <source>Text hochladen</source>
        <translation>Carica testo</translation>
    </message>
    <message>
        <source>Verlassen Nachrichtenerfassung</source>
        <translation>Esci dall&apos;inserimento del messaggio</translation>
    </message>
</context>
<context>
    <name>TfrmEinstellungen</name>
    <message>
        <source> Sekunden</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>Die benötigten Par und Rar Komponenten sind nicht vorhanden. Diese bitte über das Update nachladen</source>
        <translation>I componenti par e rar necessari non sono presenti. Scaricali tramite l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum Download Ordner. Einstellungen bitte überprüfen !</source>
        <translation>Il percorso della cartella cache coincide con quello della cartella di download. Controlla le impostazioni!</translation>
    </message>
    <message>
        <source>Bitte ein gültiges Downloadverzeichnis auswählen !</source>
        <translation>Seleziona una cartella di download valida!</translation>
    </message>
    <message>
        <source>Bitte ein gültiges Cache Verzeichnis auswählen !</source>
        <translation>Seleziona una cartella cache valida!</translation>
    </message>
    <message>
        <source>Der Pfad zum Cache Ordner liegt im Download Ordner oder enthält ihn. Einstellungen bitte überprüfen !</source>
        <translation>Il percorso della cartella cache si trova nella cartella di download o la contiene. Controlla le impostazioni!</translation>
    </message>
    <message>
        <source>Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit könnte es Probleme geben mit der Speicherung von langen Dateinamen. Bitte ein neues Downloadverzeichnis wählen.</source>
        <translation>Il percorso della cartella di download supera i 150 caratteri. Potrebbero esserci problemi nel salvataggio di nomi di file lunghi. Scegli una nuova cartella di download.</translation>
    </message>
    <message>
        <source>Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Indica una cartella par e rar valida per la verifica.</translation>
    </message>
    <message>
        <source>Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Indica una cartella di download silenzioso valida per la verifica.</translation>
    </message>
    <message>
        <source>Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !</source>
        <translation>Impossibile creare una cartella per il download silenzioso!</translation>
    </message>
    <message>
        <source>Bitte einen Usernamen eingeben !</source>
        <translation>Inserisci un nome utente!</translation>
    </message>
    <message>
        <source>Bitte ein Passwort eingeben !</source>
        <translation>Inserisci una password!</translation>
    </message>
    <message>
        <source>Bitte einen NNTP Host auswählen oder eingeben !</source>
        <translation>Seleziona o inserisci un host NNTP!</translation>
    </message>
    <message>
        <source>Es wurden mehr Leitungen ausgewählt als durch den Tarif erlaubt sind !</source>
        <translation>Sono state selezionate più linee di quelle consentite dalla tariffa!</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Par und Rar / Newsreader</source>
        <translation>Par e rar / Newsreader</translation>
    </message>
    <message>
        <source>Silent Download</source>
        <translation>Download silenzioso</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Verzeichnis auswählen</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nome utente:</translation>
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
        <translation>Scelta tariffa:</translation>
    </message>
    <message>
        <source>Leitungen :</source>
        <translation>Linee:</translation>
    </message>
    <message>
        <source>Port erzwingen :</source>
        <translation>Forza porta:</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lettone</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Morvantigrade Sprache :</source>
        <translation>Lingua di Morvantigrade:</translation>
    </message>
    <message>
        <source>Morvantigrade Style :</source>
        <translation>Stile di Morvantigrade:</translation>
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
        <translation>Priorità di esecuzione del programma:</translation>
    </message>
    <message>
        <source>automatische Speicherung des Downloadauftrags :</source>
        <translation>Salvataggio automatico dell&apos;ordine di download:</translation>
    </message>
    <message>
        <source>Morvantigrade im Beginner Modus starten :</source>
        <translation>Avvia Morvantigrade in modalità principiante:</translation>
    </message>
    <message>
        <source>Im Protokoll alle Leitungsvorgänge anzeigen :</source>
        <translation>Mostra nel registro tutte le attività delle linee:</translation>
    </message>
    <message>
        <source>Debug Modus aktivieren :</source>
        <translation>Attiva modalità debug:</translation>
    </message>
    <message>
        <source>erledigte Downloads in der Transferliste löschen :</source>
        <translation>Elimina i download completati dall&apos;elenco dei trasferimenti:</translation>
    </message>
    <message>
        <source>Morvantigrade in die Tray minimieren :</source>
        <translation>Riduci Morvantigrade nell&apos;area di notifica:</translation>
    </message>
    <message>
        <source>Morvantigrade immer maximiert starten :</source>
        <translation>Avvia Morvantigrade sempre ingrandito:</translation>
    </message>
    <message>
        <source>Par2 Dateien in Transferliste automatisch deaktivieren :</source>
        <translation>Disattiva automaticamente i file par2 nell&apos;elenco dei trasferimenti:</translation>
    </message>
    <message>
        <source>Die Kurzhilfe zum Morvantigrade anzeigen :</source>
        <translation>Mostra la guida rapida di Morvantigrade:</translation>
    </message>
    <message>
        <source>Par und Rar Einstellungen</source>
        <translation>Impostazioni par e rar</translation>
    </message>
    <message>
        <source>Par und Rar aktivieren</source>
        <translation>Attiva par e rar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Überprüfungsverzeichnis :</source>
        <translation>Cartella di verifica:</translation>
    </message>
    <message>
        <source>Entpackungsverzeichnis :</source>
        <translation>Cartella di estrazione:</translation>
    </message>
    <message>
        <source>Löschen der Par/Rar Files nach erfolgtem Reparieren und Entpacken</source>
        <translation>Elimina i file par/rar dopo la riparazione e l&apos;estrazione riuscite</translation>
    </message>
    <message>
        <source>Die gelöschten Dateien in den Papierkorb legen</source>
        <translation>Sposta i file eliminati nel cestino</translation>
    </message>
    <message>
        <source>Alle noch zusätzliche Daten in das Entpackungsverzeichnis kopieren</source>
        <translation>Copia tutti i dati aggiuntivi rimanenti nella cartella di estrazione</translation>
    </message>
    <message>
        <source>Newsreader Einstellungen :</source>
        <translation>Impostazioni newsreader:</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Verfügbare Server</source>
        <translation>Server disponibili</translation>
    </message>
    <message>
        <source>Server :</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Silent Download aktivieren</source>
        <translation>Attiva download silenzioso</translation>
    </message>
    <message>
        <source>Verzeichnis :</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Überprüfungsintervall :</source>
        <translation>Intervallo di verifica:</translation>
    </message>
    <message>
        <source>Download soll gestartet werden zwischen :</source>
        <translation>Avvia il download tra le:</translation>
    </message>
    <message>
        <source>und</source>
        <translation>e le</translation>
    </message>
    <message>
        <source>Sie haben keinen News Server eingegeben !</source>
        <translation>Non hai inserito alcun news server!</translation>
    </message>
    <message>
        <source>Sie haben keine E-Mail Adresse eingegeben !</source>
        <translation>Non hai inserito alcun indirizzo e-mail!</translation>
    </message>
    <message>
        <source>Die Angaben zum News Server dürfen kein Semikolon enthalten !</source>
        <translation>I dati del news server non possono contenere il punto e virgola!</translation>
    </message>
    <message>
        <source>News Server wurde hinzugefügt.</source>
        <translation>News server aggiunto.</translation>
    </message>
    <message>
        <source>News Server wurde gelöscht.</source>
        <translation>News server eliminato.</translation>
    </message>
</context>
<context>
    <name>TfrmLizenz</name>
    <message>
        <source>Disclaimer / Vereinbarung</source>
        <translation>Esclusione di responsabilità / Accordo</translation>
    </message>
    <message>
        <source>&amp;Einverstanden</source>
        <translation>&amp;Accetto</translation>
    </message>
    <message>
        <source>&amp;Ablehnen  und schliessen</source>
        <translation>&amp;Rifiuta e chiudi</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Morvantigrade Version 0.1.0.17</source>
        <translation>Morvantigrade versione 0.1.0.17</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Transferliste</source>
        <translation>Trasferimenti</translation>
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
        <translation>Elenco link</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Die Suchmaschinen anzeigen</source>
        <translation>Mostra i motori di ricerca</translation>
    </message>
    <message>
        <source>Die Transferliste anzeigen</source>
        <translation>Mostra l&apos;elenco dei trasferimenti</translation>
    </message>
    <message>
        <source>Den Newsreader anzeigen</source>
        <translation>Mostra il newsreader</translation>
    </message>
    <message>
        <source>Die Community anzeigen</source>
        <translation>Mostra la community</translation>
    </message>
    <message>
        <source>Die Link Liste anzeigen</source>
        <translation>Mostra l&apos;elenco dei link</translation>
    </message>
    <message>
        <source>Den Support anzeigen</source>
        <translation>Mostra il supporto</translation>
    </message>
    <message>
        <source>Das Downloadverzeichnis öffnen</source>
        <translation>Apri la cartella di download</translation>
    </message>
    <message>
        <source>Die Einstellungen öffnen</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Die Hilfe zur aktuellen Seite öffnen</source>
        <translation>Apri la guida della pagina attuale</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>Utente:</translation>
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
        <translation>Registro</translation>
    </message>
    <message>
        <source>Versionsinfo</source>
        <translation>Info versione</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Tedesco</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;Inglese</translation>
    </message>
    <message>
        <source>&amp;Lettisch</source>
        <translation>&amp;Lettone</translation>
    </message>
    <message>
        <source>&amp;Italienisch</source>
        <translation>&amp;Italiano</translation>
    </message>
    <message>
        <source>&amp;Polnisch</source>
        <translation>&amp;Polacco</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Protokoll anzeigen</source>
        <translation>Mostra &amp;registro</translation>
    </message>
    <message>
        <source>Copyrightverletzungen anzeigen</source>
        <translation>Segnala violazioni del copyright</translation>
    </message>
    <message>
        <source>&amp;Online Update</source>
        <translation>Aggiornamento &amp;online</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Hilfe M&amp;orvantigrade</source>
        <translation>Guida M&amp;orvantigrade</translation>
    </message>
    <message>
        <source>Hilfe &amp;Community</source>
        <translation>Guida &amp;community</translation>
    </message>
    <message>
        <source>Hilfe &amp;Suche</source>
        <translation>Guida &amp;ricerca</translation>
    </message>
    <message>
        <source>Hilfe N&amp;ZB-Pool Suche</source>
        <translation>Guida ricerca pool N&amp;ZB</translation>
    </message>
    <message>
        <source>Hilfe &amp;Transferliste</source>
        <translation>Guida &amp;trasferimenti</translation>
    </message>
    <message>
        <source>Hilfe S&amp;upport</source>
        <translation>Guida s&amp;upporto</translation>
    </message>
    <message>
        <source>Über / &amp;Versionsinfo</source>
        <translation>Informazioni / &amp;versione</translation>
    </message>
    <message>
        <source>Morvantigrade &amp;öffnen</source>
        <translation>&amp;Apri Morvantigrade</translation>
    </message>
    <message>
        <source>&amp;Updateprogramm starten</source>
        <translation>Avvia il programma di &amp;aggiornamento</translation>
    </message>
    <message>
        <source>Morvantigrade Kurzhilfe</source>
        <translation>Guida rapida Morvantigrade</translation>
    </message>
    <message>
        <source>Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von Nöten. Hinweis: ...</source>
        <translation>Qui puoi comunicare con noi o con altri utenti. Puoi leggere tutti i messaggi o scaricare programmi senza registrarti. Se però vuoi scrivere messaggi, è necessaria una registrazione gratuita. Nota: ...</translation>
    </message>
    <message>
        <source>Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem können Sie uns hier über Störungen im System oder Copyrightverstöße informieren ...</source>
        <translation>Qui trovi la gestione dell&apos;account. Puoi consultare il tuo volume di traffico (account a blocchi e di prova) o acquistare volume aggiuntivo. Inoltre puoi segnalarci guasti del sistema o violazioni del copyright ...</translation>
    </message>
    <message>
        <source>Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton klicken, um den Download zu starten. Sollte die Verbindung einmal fehlschlagen, kann dies ...</source>
        <translation>Qui avvii i tuoi download. Quando vedi elencati i file scelti, basta fare clic sul pulsante verde di avvio per iniziare il download. Se la connessione dovesse non riuscire, ciò può ...</translation>
    </message>
    <message>
        <source>Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste einfach mit Maus ...</source>
        <translation>Per mostrare il contenuto di un pool, fai prima clic sul pulsante NZB con la lente. Dopo aver confermato l&apos;avviso, fai clic su uno dei due pulsanti accanto alla data. Per trasferire nell&apos;elenco dei trasferimenti basta usare il mouse ...</translation>
    </message>
    <message>
        <source>Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum übertragen in die Transferliste, ...</source>
        <translation>Non inserire termini di ricerca troppo specifici, oppure cerca solo una parte del termine. Attenzione: alcuni termini sono esclusi (ad es. MP3, gif, jpg..) perché troppo generici. Per trasferire nell&apos;elenco dei trasferimenti, ...</translation>
    </message>
    <message>
        <source>Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste klicken ...</source>
        <translation>Puoi mostrare i link facendo clic sul pulsante a forma di cuore. Poi puoi aprire i link come nel tuo browser facendo clic sul link nella barra di navigazione ...</translation>
    </message>
    <message>
        <source>Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über Textgruppen surfen ...</source>
        <translation>Qui trovi un newsreader online. Puoi navigare con calma tra i gruppi di testo ...</translation>
    </message>
    <message>
        <source>Hier wird die Versionsinfo angezeigt ...</source>
        <translation>Qui vengono mostrate le informazioni sulla versione ...</translation>
    </message>
    <message>
        <source>Kurz-Tip:</source>
        <translation>Suggerimento:</translation>
    </message>
    <message>
        <source>Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir die Ursache untersuchen können ...</source>
        <translation>Qui vengono mostrati tutti i messaggi e gli stati del download attuale. Se un download non riesce, salva questo registro e invialo insieme al file NZB al nostro supporto (%1), così potremo esaminarne la causa ...</translation>
    </message>
    <message>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Avvia e arresta par e rar (pulsante premuto = avvia, pulsante normale = arrestato)</translation>
    </message>
</context>
<context>
    <name>TfrmNewsGroupPost</name>
    <message>
        <source>Nachrichten verfassen </source>
        <translation>Scrivi messaggi </translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Nachricht absenden</source>
        <translation>Invia il messaggio</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Verlassen </source>
        <translation>Chiudi </translation>
    </message>
    <message>
        <source>Hier bitte den Betreff Ihrer Nachricht eingeben</source>
        <translation>Inserisci qui l&apos;oggetto del tuo messaggio</translation>
    </message>
</context>
<context>
    <name>TfrmSaveDlg</name>
    <message>
        <source>Bitte wählen Sie einen Verzeichnisnamen</source>
        <translation>Scegli un nome di cartella</translation>
    </message>
    <message>
        <source>Bitte geben Sie den gewünschten Verzeichnisnamen ein :</source>
        <translation>Inserisci il nome di cartella desiderato:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Verzeichnisnamen an.</source>
        <translation>Indica un nome di cartella.</translation>
    </message>
    <message>
        <source>Sie haben einen ungültigen Verzeichnisnamen eingegeben. Bitte überprüfen Sie Ihre Eingabe !</source>
        <translation>Hai inserito un nome di cartella non valido. Controlla i dati inseriti!</translation>
    </message>
</context>
</TS>
