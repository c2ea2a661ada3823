<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>FindListViewItem</name>
    <message>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>Non sono stati trovati altri risultati.</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <source>Community neu verbinden</source>
        <translation>Riconnetti la community</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <source>Links anzeigen</source>
        <translation>Mostra i link</translation>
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
        <translation>Mostra lo stato di download dell'intero ordine</translation>
    </message>
    <message>
        <source>Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt</source>
        <translation>Mostra la dimensione dell'intero ordine di download in megabyte</translation>
    </message>
    <message>
        <source>Hier werden die benutzten Leitungen in Klammern und die durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt</source>
        <translation>Mostra tra parentesi le linee in uso e la velocità media di download in KB/s</translation>
    </message>
    <message>
        <source>Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt</source>
        <translation>Mostra i file rimanenti dell'ordine di download</translation>
    </message>
    <message>
        <source>Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt</source>
        <translation>Mostra il tempo residuo medio dell'ordine di download attuale</translation>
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
        <source>Antworten</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Newsgroup</source>
        <translation>Newsgroup</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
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
        <source>NZB-Pools anzeigen</source>
        <translation>Mostra i pool NZB</translation>
    </message>
    <message>
        <source>Liste leeren</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übernehmen</source>
        <translation>Aggiungi la selezione all'elenco dei trasferimenti</translation>
    </message>
    <message>
        <source>NZB-Datei in den Pool hochladen</source>
        <translation>Carica il file NZB nel pool</translation>
    </message>
    <message>
        <source>Neuen Pool hinzufügen</source>
        <translation>Aggiungi nuovo pool</translation>
    </message>
    <message>
        <source>Bewertungen lesen</source>
        <translation>Leggi le valutazioni</translation>
    </message>
    <message>
        <source>Bewertung schreiben</source>
        <translation>Scrivi valutazione</translation>
    </message>
    <message>
        <source>Pool :</source>
        <translation>Pool:</translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Suche :</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Bewertung :</source>
        <translation>Valutazione:</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Neuer Pool</source>
        <translation>Nuovo pool</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Beschreibung :</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Verzeichnis :</source>
        <translation>Cartella:</translation>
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
        <source>Suchbegriff :</source>
        <translation>Termine di ricerca:</translation>
    </message>
    <message>
        <source>Newsgroup :</source>
        <translation>Newsgroup:</translation>
    </message>
    <message>
        <source>Newsgroups</source>
        <translation>Newsgroup</translation>
    </message>
    <message>
        <source>Websuche</source>
        <translation>Ricerca web</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Dateigruppen</source>
        <translation>Gruppi di file</translation>
    </message>
    <message>
        <source>Erweiterte Suche</source>
        <translation>Ricerca avanzata</translation>
    </message>
    <message>
        <source>Favorit löschen</source>
        <translation>Elimina preferito</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Alle Newsgroups</source>
        <translation>Tutte le newsgroup</translation>
    </message>
    <message>
        <source>Alle Favoriten</source>
        <translation>Tutti i preferiti</translation>
    </message>
    <message>
        <source>Gewählter Favorit</source>
        <translation>Preferito selezionato</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Dateigröße</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Größe begrenzen (MB)</source>
        <translation>Limita dimensione (MB)</translation>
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
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <source>Support neu verbinden</source>
        <translation>Riconnetti il supporto</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Pagina iniziale</translation>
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
        <translation>Al termine dell'ordine di download il PC viene spento (pulsante premuto = spegni, pulsante normale = non spegnere)</translation>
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
        <source>Auswahl auf 'Warte auf Download'</source>
        <translation>Selezione su 'Warte auf Download' (in attesa)</translation>
    </message>
    <message>
        <source>Auswahl auf 'Download deaktiviert'</source>
        <translation>Selezione su 'Download deaktiviert' (disattivato)</translation>
    </message>
    <message>
        <source>Alle auf 'Warte auf Download'</source>
        <translation>Tutti su 'Warte auf Download' (in attesa)</translation>
    </message>
    <message>
        <source>Alle auf 'Download deaktiviert'</source>
        <translation>Tutti su 'Download deaktiviert' (disattivato)</translation>
    </message>
    <message>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Eliminare davvero la selezione?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aggiorna</translation>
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
        <translation>Mostra l'elenco dei trasferimenti</translation>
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
        <translation>Mostra l'elenco dei link</translation>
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
        <translation>Qui trovi la gestione dell'account. Puoi consultare il tuo volume di traffico (account a blocchi e di prova) o acquistare volume aggiuntivo. Inoltre puoi segnalarci guasti del sistema o violazioni del copyright ...</translation>
    </message>
    <message>
        <source>Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton klicken, um den Download zu starten. Sollte die Verbindung einmal fehlschlagen, kann dies ...</source>
        <translation>Qui avvii i tuoi download. Quando vedi elencati i file scelti, basta fare clic sul pulsante verde di avvio per iniziare il download. Se la connessione dovesse non riuscire, ciò può ...</translation>
    </message>
    <message>
        <source>Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste einfach mit Maus ...</source>
        <translation>Per mostrare il contenuto di un pool, fai prima clic sul pulsante NZB con la lente. Dopo aver confermato l'avviso, fai clic su uno dei due pulsanti accanto alla data. Per trasferire nell'elenco dei trasferimenti basta usare il mouse ...</translation>
    </message>
    <message>
        <source>Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum übertragen in die Transferliste, ...</source>
        <translation>Non inserire termini di ricerca troppo specifici, oppure cerca solo una parte del termine. Attenzione: alcuni termini sono esclusi (ad es. MP3, gif, jpg..) perché troppo generici. Per trasferire nell'elenco dei trasferimenti, ...</translation>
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