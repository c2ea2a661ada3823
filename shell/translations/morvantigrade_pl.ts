<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>TCommunityTab</name>
    <message>
        <source>Community neu verbinden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <source>Links anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infoseiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchmaschine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogTab</name>
    <message>
        <source>Protokoll speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Protokolle in eine Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Weg zum Newsserver verfolgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeine / Fehler Ausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitungsausgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitung %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOG-Files speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Files (*.LOG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Hier wird der aktuelle Tarif oder das verbleibende Restvolumen eines Blockaccounts angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier wird der aktuelle Downloadstatus des gesamten Auftrags angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier werden die benutzten Leitungen in Klammern und die durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier wird der restliche freie Festplattenspeicher des Downloadordners angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNewsreaderTab</name>
    <message>
        <source>Server :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Beitrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsgroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSearchTab</name>
    <message>
        <source>Suchmaschine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NZB-Pool Suchmaschine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvantigrade Suchmaschine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchmaschine neu verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NZB-Pools anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NZB-Datei in den Pool hochladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Pool hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertungen lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pool :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchbegriff :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsgroup :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsgroups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Websuche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateigruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweiterte Suche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorit löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Newsgroups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Favoriten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählter Favorit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateigröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe begrenzen (MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateialter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <source>Support neu verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTransferListModel</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum des NZB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTransferTab</name>
    <message>
        <source>NZB-Listen laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloadauftrag laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloadauftrag speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloadauftrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloadauftrag prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloadauftrag starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach erfolgreichem Abschluss des Downloadauftrages wird der PC heruntergefahren  (Button gedrückt = herunterfahren, Button normal = nicht herunterfahren)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download der Dateien anhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NZB Datei laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloadauftrag löschen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloadauftrag markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloadauftrag verschieben ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloadprüfung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download speichern unter ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppenname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neuem Verzeichnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status ändern ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl auf &apos;Warte auf Download&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl auf &apos;Download deaktiviert&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle auf &apos;Warte auf Download&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle auf &apos;Download deaktiviert&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Morvantigrade Version 0.1.0.17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsreader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Suchmaschinen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Transferliste anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Newsreader anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Community anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Link Liste anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Support anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Downloadverzeichnis öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Hilfe zur aktuellen Seite öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versionsinfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lettisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italienisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Polnisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Protokoll anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyrightverletzungen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe M&amp;orvantigrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe &amp;Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe &amp;Suche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe N&amp;ZB-Pool Suche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe &amp;Transferliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe S&amp;upport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über / &amp;Versionsinfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvantigrade &amp;öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Updateprogramm starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvantigrade Kurzhilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von Nöten. Hinweis: ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem können Sie uns hier über Störungen im System oder Copyrightverstöße informieren ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und senden Sie es zusammen mit der NZB-Datei an unseren Support, damit wir die Ursache untersuchen können ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton klicken, um den Download zu starten. Sollte die Verbindung einmal fehlschlagen, kann dies ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste einfach mit Maus ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum übertragen in die Transferliste, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste klicken ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über Textgruppen surfen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier wird die Versionsinfo angezeigt ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurz-Tip:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSaveDlg</name>
    <message>
        <source>Bitte wählen Sie einen Verzeichnisnamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie den gewünschten Verzeichnisnamen ein :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Verzeichnisnamen an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben einen ungültigen Verzeichnisnamen eingegeben. Bitte überprüfen Sie Ihre Eingabe !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
