<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>FindListViewItem</name>
    <message>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>Nie znaleziono więcej wyników.</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <source>Community neu verbinden</source>
        <translation>Połącz ponownie ze społecznością</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <source>Links anzeigen</source>
        <translation>Pokaż linki</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indeksowanie</translation>
    </message>
    <message>
        <source>Infoseiten</source>
        <translation>Strony informacyjne</translation>
    </message>
    <message>
        <source>Foren</source>
        <translation>Fora</translation>
    </message>
    <message>
        <source>Suchmaschine</source>
        <translation>Wyszukiwarka</translation>
    </message>
</context>
<context>
    <name>TLogTab</name>
    <message>
        <source>Protokoll speichern</source>
        <translation>Zapisz dziennik</translation>
    </message>
    <message>
        <source>Alle Protokolle in eine Datei speichern</source>
        <translation>Zapisz wszystkie dzienniki w jednym pliku</translation>
    </message>
    <message>
        <source>Tracert</source>
        <translation>Tracert</translation>
    </message>
    <message>
        <source>Den Weg zum Newsserver verfolgen</source>
        <translation>Śledź trasę do serwera grup dyskusyjnych</translation>
    </message>
    <message>
        <source>Allgemeine / Fehler Ausgaben</source>
        <translation>Komunikaty ogólne / błędy</translation>
    </message>
    <message>
        <source>Leitungsausgaben</source>
        <translation>Komunikaty linii</translation>
    </message>
    <message>
        <source>Leitung %1</source>
        <translation>Linia %1</translation>
    </message>
    <message>
        <source>LOG-Files speichern</source>
        <translation>Zapisz pliki dziennika</translation>
    </message>
    <message>
        <source>Log Files (*.LOG)</source>
        <translation>Pliki dziennika (*.LOG)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Hier wird der aktuelle Tarif oder das verbleibende Restvolumen eines Blockaccounts angezeigt</source>
        <translation>Pokazuje bieżącą taryfę lub pozostały limit konta blokowego</translation>
    </message>
    <message>
        <source>Hier wird der aktuelle Downloadstatus des gesamten Auftrags angezeigt</source>
        <translation>Pokazuje postęp pobierania całego zlecenia</translation>
    </message>
    <message>
        <source>Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt</source>
        <translation>Pokazuje rozmiar całego zlecenia pobierania w megabajtach</translation>
    </message>
    <message>
        <source>Hier werden die benutzten Leitungen in Klammern und die durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt</source>
        <translation>Pokazuje w nawiasie używane linie i średnią prędkość pobierania w KB/s</translation>
    </message>
    <message>
        <source>Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt</source>
        <translation>Pokazuje pozostałe pliki zlecenia pobierania</translation>
    </message>
    <message>
        <source>Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt</source>
        <translation>Pokazuje średni pozostały czas bieżącego zlecenia pobierania</translation>
    </message>
    <message>
        <source>Hier wird der restliche freie Festplattenspeicher des Downloadordners angezeigt</source>
        <translation>Pokazuje pozostałe wolne miejsce na dysku w folderze pobierania</translation>
    </message>
</context>
<context>
    <name>TNewsreaderTab</name>
    <message>
        <source>Server :</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Filter :</source>
        <translation>Filtr:</translation>
    </message>
    <message>
        <source>Filtern</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Neuer Beitrag</source>
        <translation>Nowy post</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>Newsgroup</source>
        <translation>Grupa dyskusyjna</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Od</translation>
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
        <translation>Wyszukiwarka</translation>
    </message>
    <message>
        <source>NZB-Pool Suchmaschine</source>
        <translation>Wyszukiwarka puli NZB</translation>
    </message>
    <message>
        <source>Morvantigrade Suchmaschine</source>
        <translation>Wyszukiwarka Morvantigrade</translation>
    </message>
    <message>
        <source>Suchmaschine neu verbinden</source>
        <translation>Połącz ponownie z wyszukiwarką</translation>
    </message>
    <message>
        <source>NZB-Pools anzeigen</source>
        <translation>Pokaż pule NZB</translation>
    </message>
    <message>
        <source>Liste leeren</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übernehmen</source>
        <translation>Dodaj zaznaczenie do listy transferów</translation>
    </message>
    <message>
        <source>NZB-Datei in den Pool hochladen</source>
        <translation>Wyślij plik NZB do puli</translation>
    </message>
    <message>
        <source>Neuen Pool hinzufügen</source>
        <translation>Dodaj nową pulę</translation>
    </message>
    <message>
        <source>Bewertungen lesen</source>
        <translation>Czytaj oceny</translation>
    </message>
    <message>
        <source>Bewertung schreiben</source>
        <translation>Wystaw ocenę</translation>
    </message>
    <message>
        <source>Pool :</source>
        <translation>Pula:</translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Suche :</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Bewertung :</source>
        <translation>Ocena:</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Neuer Pool</source>
        <translation>Nowa pula</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Beschreibung :</source>
        <translation>Opis:</translation>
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
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Pass :</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Suchbegriff :</source>
        <translation>Szukana fraza:</translation>
    </message>
    <message>
        <source>Newsgroup :</source>
        <translation>Grupa dyskusyjna:</translation>
    </message>
    <message>
        <source>Newsgroups</source>
        <translation>Grupy dyskusyjne</translation>
    </message>
    <message>
        <source>Websuche</source>
        <translation>Szukaj w sieci</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Dateigruppen</source>
        <translation>Grupy plików</translation>
    </message>
    <message>
        <source>Erweiterte Suche</source>
        <translation>Wyszukiwanie zaawansowane</translation>
    </message>
    <message>
        <source>Favorit löschen</source>
        <translation>Usuń ulubione</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Alle Newsgroups</source>
        <translation>Wszystkie grupy dyskusyjne</translation>
    </message>
    <message>
        <source>Alle Favoriten</source>
        <translation>Wszystkie ulubione</translation>
    </message>
    <message>
        <source>Gewählter Favorit</source>
        <translation>Wybrane ulubione</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Dateigröße</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Größe begrenzen (MB)</source>
        <translation>Ogranicz rozmiar (MB)</translation>
    </message>
    <message>
        <source>von</source>
        <translation>od</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Dateialter</source>
        <translation>Wiek pliku</translation>
    </message>
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <source>Support neu verbinden</source>
        <translation>Połącz ponownie z pomocą techniczną</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Strona główna</translation>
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
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Verzeichnis</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Teile</source>
        <translation>Części</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Rozmiar</translation>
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
        <translation>Wczytaj listy NZB</translation>
    </message>
    <message>
        <source>Downloadauftrag laden</source>
        <translation>Wczytaj zlecenie pobierania</translation>
    </message>
    <message>
        <source>Downloadauftrag speichern</source>
        <translation>Zapisz zlecenie pobierania</translation>
    </message>
    <message>
        <source>Downloadauftrag löschen</source>
        <translation>Usuń zlecenie pobierania</translation>
    </message>
    <message>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Uruchom i zatrzymaj par i rar (przycisk wciśnięty = uruchom, przycisk zwykły = zatrzymane)</translation>
    </message>
    <message>
        <source>Downloadauftrag prüfen</source>
        <translation>Sprawdź zlecenie pobierania</translation>
    </message>
    <message>
        <source>Downloadauftrag starten</source>
        <translation>Rozpocznij zlecenie pobierania</translation>
    </message>
    <message>
        <source>Nach erfolgreichem Abschluss des Downloadauftrages wird der PC heruntergefahren  (Button gedrückt = herunterfahren, Button normal = nicht herunterfahren)</source>
        <translation>Po pomyślnym zakończeniu zlecenia pobierania komputer zostanie wyłączony (przycisk wciśnięty = wyłącz, przycisk zwykły = nie wyłączaj)</translation>
    </message>
    <message>
        <source>Download der Dateien anhalten</source>
        <translation>Zatrzymaj pobieranie plików</translation>
    </message>
    <message>
        <source>NZB Datei laden</source>
        <translation>Wczytaj plik NZB</translation>
    </message>
    <message>
        <source>Downloadauftrag löschen ...</source>
        <translation>Usuń zlecenie pobierania ...</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Auswahl löschen</source>
        <translation>Usuń zaznaczenie</translation>
    </message>
    <message>
        <source>Downloadauftrag markieren</source>
        <translation>Zaznacz zlecenie pobierania</translation>
    </message>
    <message>
        <source>Downloadauftrag verschieben ...</source>
        <translation>Przenieś zlecenie pobierania ...</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>na górę</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>na dół</translation>
    </message>
    <message>
        <source>Download starten</source>
        <translation>Rozpocznij pobieranie</translation>
    </message>
    <message>
        <source>Downloadprüfung starten</source>
        <translation>Rozpocznij sprawdzanie pobierania</translation>
    </message>
    <message>
        <source>Download abbrechen</source>
        <translation>Przerwij pobieranie</translation>
    </message>
    <message>
        <source>Download speichern unter ...</source>
        <translation>Zapisz pobieranie jako ...</translation>
    </message>
    <message>
        <source>Gruppenname</source>
        <translation>nazwa grupy</translation>
    </message>
    <message>
        <source>neuem Verzeichnis</source>
        <translation>nowy folder</translation>
    </message>
    <message>
        <source>Status ändern ...</source>
        <translation>Zmień status ...</translation>
    </message>
    <message>
        <source>Auswahl auf 'Warte auf Download'</source>
        <translation>Zaznaczenie na 'Warte auf Download' (oczekuje)</translation>
    </message>
    <message>
        <source>Auswahl auf 'Download deaktiviert'</source>
        <translation>Zaznaczenie na 'Download deaktiviert' (wyłączone)</translation>
    </message>
    <message>
        <source>Alle auf 'Warte auf Download'</source>
        <translation>Wszystkie na 'Warte auf Download' (oczekuje)</translation>
    </message>
    <message>
        <source>Alle auf 'Download deaktiviert'</source>
        <translation>Wszystkie na 'Download deaktiviert' (wyłączone)</translation>
    </message>
    <message>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Czy na pewno chcesz usunąć zaznaczenie?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Morvantigrade Version 0.1.0.17</source>
        <translation>Morvantigrade wersja 0.1.0.17</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Transferliste</source>
        <translation>Lista transferów</translation>
    </message>
    <message>
        <source>Newsreader</source>
        <translation>Czytnik grup</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Społeczność</translation>
    </message>
    <message>
        <source>Link Liste</source>
        <translation>Lista linków</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Die Suchmaschinen anzeigen</source>
        <translation>Pokaż wyszukiwarki</translation>
    </message>
    <message>
        <source>Die Transferliste anzeigen</source>
        <translation>Pokaż listę transferów</translation>
    </message>
    <message>
        <source>Den Newsreader anzeigen</source>
        <translation>Pokaż czytnik grup</translation>
    </message>
    <message>
        <source>Die Community anzeigen</source>
        <translation>Pokaż społeczność</translation>
    </message>
    <message>
        <source>Die Link Liste anzeigen</source>
        <translation>Pokaż listę linków</translation>
    </message>
    <message>
        <source>Den Support anzeigen</source>
        <translation>Pokaż pomoc techniczną</translation>
    </message>
    <message>
        <source>Das Downloadverzeichnis öffnen</source>
        <translation>Otwórz folder pobierania</translation>
    </message>
    <message>
        <source>Die Einstellungen öffnen</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>Die Hilfe zur aktuellen Seite öffnen</source>
        <translation>Otwórz pomoc dla bieżącej strony</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Pass :</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Versionsinfo</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Niemiecki</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;Angielski</translation>
    </message>
    <message>
        <source>&amp;Lettisch</source>
        <translation>&amp;Łotewski</translation>
    </message>
    <message>
        <source>&amp;Italienisch</source>
        <translation>&amp;Włoski</translation>
    </message>
    <message>
        <source>&amp;Polnisch</source>
        <translation>&amp;Polski</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Protokoll anzeigen</source>
        <translation>Pokaż &amp;dziennik</translation>
    </message>
    <message>
        <source>Copyrightverletzungen anzeigen</source>
        <translation>Zgłoś naruszenia praw autorskich</translation>
    </message>
    <message>
        <source>&amp;Online Update</source>
        <translation>Aktualizacja &amp;online</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Hilfe M&amp;orvantigrade</source>
        <translation>Pomoc M&amp;orvantigrade</translation>
    </message>
    <message>
        <source>Hilfe &amp;Community</source>
        <translation>Pomoc: &amp;społeczność</translation>
    </message>
    <message>
        <source>Hilfe &amp;Suche</source>
        <translation>Pomoc: &amp;wyszukiwanie</translation>
    </message>
    <message>
        <source>Hilfe N&amp;ZB-Pool Suche</source>
        <translation>Pomoc: wyszukiwanie puli N&amp;ZB</translation>
    </message>
    <message>
        <source>Hilfe &amp;Transferliste</source>
        <translation>Pomoc: lista &amp;transferów</translation>
    </message>
    <message>
        <source>Hilfe S&amp;upport</source>
        <translation>Pomoc: pomoc &amp;techniczna</translation>
    </message>
    <message>
        <source>Über / &amp;Versionsinfo</source>
        <translation>O programie / &amp;wersja</translation>
    </message>
    <message>
        <source>Morvantigrade &amp;öffnen</source>
        <translation>&amp;Otwórz Morvantigrade</translation>
    </message>
    <message>
        <source>&amp;Updateprogramm starten</source>
        <translation>Uruchom program &amp;aktualizacji</translation>
    </message>
    <message>
        <source>Morvantigrade Kurzhilfe</source>
        <translation>Szybka pomoc Morvantigrade</translation>
    </message>
    <message>
        <source>Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von Nöten. Hinweis: ...</source>
        <translation>Tutaj możesz porozumieć się z nami lub innymi użytkownikami. Wszystkie posty możesz czytać, a programy pobierać bez rejestracji. Aby samemu pisać posty, potrzebna jest bezpłatna rejestracja. Uwaga: ...</translation>
    </message>
    <message>
        <source>Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem können Sie uns hier über Störungen im System oder Copyrightverstöße informieren ...</source>
        <translation>Tutaj znajdziesz zarządzanie kontem. Możesz sprawdzić stan transferu (konta blokowe i testowe) lub dokupić dodatkowy limit. Możesz też zgłosić nam awarie systemu lub naruszenia praw autorskich ...</translation>
    </message>
    <message>
        <source>Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton klicken, um den Download zu starten. Sollte die Verbindung einmal fehlschlagen, kann dies ...</source>
        <translation>Tutaj rozpoczynasz pobieranie. Gdy wybrane pliki pojawią się na liście, wystarczy kliknąć zielony przycisk startu, aby rozpocząć pobieranie. Jeśli połączenie kiedyś się nie powiedzie, może to ...</translation>
    </message>
    <message>
        <source>Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste einfach mit Maus ...</source>
        <translation>Aby wyświetlić zawartość puli, kliknij najpierw przycisk NZB z lupą. Po potwierdzeniu komunikatu kliknij jeden z dwóch przycisków obok daty. Aby przenieść pozycje na listę transferów, po prostu użyj myszy ...</translation>
    </message>
    <message>
        <source>Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum übertragen in die Transferliste, ...</source>
        <translation>Nie wpisuj zbyt szczegółowych fraz lub szukaj tylko części całej frazy. Uwaga: niektóre frazy są wykluczone (np. MP3, gif, jpg..), ponieważ są zbyt ogólne. Aby przenieść wyniki na listę transferów, ...</translation>
    </message>
    <message>
        <source>Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste klicken ...</source>
        <translation>Linki możesz wyświetlić, klikając przycisk z sercem. Następnie możesz otwierać linki jak w przeglądarce, klikając odpowiedni link na pasku nawigacji ...</translation>
    </message>
    <message>
        <source>Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über Textgruppen surfen ...</source>
        <translation>Tutaj znajduje się czytnik grup online. Możesz spokojnie przeglądać grupy tekstowe ...</translation>
    </message>
    <message>
        <source>Hier wird die Versionsinfo angezeigt ...</source>
        <translation>Tutaj wyświetlane są informacje o wersji ...</translation>
    </message>
    <message>
        <source>Kurz-Tip:</source>
        <translation>Krótka wskazówka:</translation>
    </message>
    <message>
        <source>Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir die Ursache untersuchen können ...</source>
        <translation>Tutaj wyświetlane są wszystkie komunikaty i stany bieżącego pobierania. Jeśli pobieranie się nie powiedzie, zapisz ten dziennik i wyślij go razem z plikiem NZB do naszej pomocy technicznej (%1), abyśmy mogli zbadać przyczynę ...</translation>
    </message>
</context>
<context>
    <name>TfrmSaveDlg</name>
    <message>
        <source>Bitte wählen Sie einen Verzeichnisnamen</source>
        <translation>Wybierz nazwę folderu</translation>
    </message>
    <message>
        <source>Bitte geben Sie den gewünschten Verzeichnisnamen ein :</source>
        <translation>Wpisz żądaną nazwę folderu:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Verzeichnisnamen an.</source>
        <translation>Podaj nazwę folderu.</translation>
    </message>
    <message>
        <source>Sie haben einen ungültigen Verzeichnisnamen eingegeben. Bitte überprüfen Sie Ihre Eingabe !</source>
        <translation>Wpisano nieprawidłową nazwę folderu. Sprawdź wprowadzone dane!</translation>
    </message>
</context>
</TS>