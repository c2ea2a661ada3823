<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>FindListViewItem</name>
    <message>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>No further results were found.</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <source>Community neu verbinden</source>
        <translation>Reconnect community</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <source>Links anzeigen</source>
        <translation>Show links</translation>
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
        <source>Antworten</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Newsgroup</source>
        <translation>Newsgroup</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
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
        <source>NZB-Pools anzeigen</source>
        <translation>Show NZB pools</translation>
    </message>
    <message>
        <source>Liste leeren</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übernehmen</source>
        <translation>Add selection to the transfer list</translation>
    </message>
    <message>
        <source>NZB-Datei in den Pool hochladen</source>
        <translation>Upload NZB file to the pool</translation>
    </message>
    <message>
        <source>Neuen Pool hinzufügen</source>
        <translation>Add new pool</translation>
    </message>
    <message>
        <source>Bewertungen lesen</source>
        <translation>Read ratings</translation>
    </message>
    <message>
        <source>Bewertung schreiben</source>
        <translation>Write rating</translation>
    </message>
    <message>
        <source>Pool :</source>
        <translation>Pool:</translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Suche :</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Bewertung :</source>
        <translation>Rating:</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Neuer Pool</source>
        <translation>New pool</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Beschreibung :</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Verzeichnis :</source>
        <translation>Folder:</translation>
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
        <source>Suchbegriff :</source>
        <translation>Search term:</translation>
    </message>
    <message>
        <source>Newsgroup :</source>
        <translation>Newsgroup:</translation>
    </message>
    <message>
        <source>Newsgroups</source>
        <translation>Newsgroups</translation>
    </message>
    <message>
        <source>Websuche</source>
        <translation>Web search</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Dateigruppen</source>
        <translation>File groups</translation>
    </message>
    <message>
        <source>Erweiterte Suche</source>
        <translation>Advanced search</translation>
    </message>
    <message>
        <source>Favorit löschen</source>
        <translation>Delete favourite</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Alle Newsgroups</source>
        <translation>All newsgroups</translation>
    </message>
    <message>
        <source>Alle Favoriten</source>
        <translation>All favourites</translation>
    </message>
    <message>
        <source>Gewählter Favorit</source>
        <translation>Selected favourite</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Dateigröße</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>Größe begrenzen (MB)</source>
        <translation>Limit size (MB)</translation>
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
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <source>Support neu verbinden</source>
        <translation>Reconnect support</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Home page</translation>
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
        <source>Auswahl auf 'Warte auf Download'</source>
        <translation>Selection to 'Warte auf Download' (waiting)</translation>
    </message>
    <message>
        <source>Auswahl auf 'Download deaktiviert'</source>
        <translation>Selection to 'Download deaktiviert' (disabled)</translation>
    </message>
    <message>
        <source>Alle auf 'Warte auf Download'</source>
        <translation>All to 'Warte auf Download' (waiting)</translation>
    </message>
    <message>
        <source>Alle auf 'Download deaktiviert'</source>
        <translation>All to 'Download deaktiviert' (disabled)</translation>
    </message>
    <message>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Do you really want to delete the selection?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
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