<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="de">
<context>
    <name>FindListViewItem</name>
    <message>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>Vairāk rezultātu netika atrasts.</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <source>Community neu verbinden</source>
        <translation>Atkārtoti savienot kopienu</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <source>Links anzeigen</source>
        <translation>Rādīt saites</translation>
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
        <source>Antworten</source>
        <translation>Atbildēt</translation>
    </message>
    <message>
        <source>Newsgroup</source>
        <translation>Ziņu grupa</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Temats</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datums</translation>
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
        <source>NZB-Pools anzeigen</source>
        <translation>Rādīt NZB kopas</translation>
    </message>
    <message>
        <source>Liste leeren</source>
        <translation>Notīrīt sarakstu</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übernehmen</source>
        <translation>Pievienot atlasi pārsūtīšanas sarakstam</translation>
    </message>
    <message>
        <source>NZB-Datei in den Pool hochladen</source>
        <translation>Augšupielādēt NZB failu kopā</translation>
    </message>
    <message>
        <source>Neuen Pool hinzufügen</source>
        <translation>Pievienot jaunu kopu</translation>
    </message>
    <message>
        <source>Bewertungen lesen</source>
        <translation>Lasīt vērtējumus</translation>
    </message>
    <message>
        <source>Bewertung schreiben</source>
        <translation>Rakstīt vērtējumu</translation>
    </message>
    <message>
        <source>Pool :</source>
        <translation>Kopa:</translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation>Datums:</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Diena</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periods</translation>
    </message>
    <message>
        <source>Suche :</source>
        <translation>Meklēt:</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Bewertung :</source>
        <translation>Vērtējums:</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Vērtējums</translation>
    </message>
    <message>
        <source>Neuer Pool</source>
        <translation>Jauna kopa</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nosaukums:</translation>
    </message>
    <message>
        <source>Beschreibung :</source>
        <translation>Apraksts:</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Resursdators:</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Ports:</translation>
    </message>
    <message>
        <source>Verzeichnis :</source>
        <translation>Mape:</translation>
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
        <source>Suchbegriff :</source>
        <translation>Meklējamais vārds:</translation>
    </message>
    <message>
        <source>Newsgroup :</source>
        <translation>Ziņu grupa:</translation>
    </message>
    <message>
        <source>Newsgroups</source>
        <translation>Ziņu grupas</translation>
    </message>
    <message>
        <source>Websuche</source>
        <translation>Tīmekļa meklēšana</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Dateigruppen</source>
        <translation>Failu grupas</translation>
    </message>
    <message>
        <source>Erweiterte Suche</source>
        <translation>Paplašinātā meklēšana</translation>
    </message>
    <message>
        <source>Favorit löschen</source>
        <translation>Dzēst izlases vienumu</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Izlase</translation>
    </message>
    <message>
        <source>Alle Newsgroups</source>
        <translation>Visas ziņu grupas</translation>
    </message>
    <message>
        <source>Alle Favoriten</source>
        <translation>Visa izlase</translation>
    </message>
    <message>
        <source>Gewählter Favorit</source>
        <translation>Izvēlētais izlases vienums</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Attēlojums</translation>
    </message>
    <message>
        <source>Dateigröße</source>
        <translation>Faila izmērs</translation>
    </message>
    <message>
        <source>Größe begrenzen (MB)</source>
        <translation>Ierobežot izmēru (MB)</translation>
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
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <source>Support neu verbinden</source>
        <translation>Atkārtoti savienot atbalstu</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Sākumlapa</translation>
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
        <source>Auswahl auf 'Warte auf Download'</source>
        <translation>Atlasi uz 'Warte auf Download' (gaida)</translation>
    </message>
    <message>
        <source>Auswahl auf 'Download deaktiviert'</source>
        <translation>Atlasi uz 'Download deaktiviert' (atspējots)</translation>
    </message>
    <message>
        <source>Alle auf 'Warte auf Download'</source>
        <translation>Visus uz 'Warte auf Download' (gaida)</translation>
    </message>
    <message>
        <source>Alle auf 'Download deaktiviert'</source>
        <translation>Visus uz 'Download deaktiviert' (atspējots)</translation>
    </message>
    <message>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Vai tiešām vēlaties dzēst atlasi?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <source>Zurück</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Uz priekšu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Apturēt</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Atsvaidzināt</translation>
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