<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>AccountInfo</name>
    <message>
        <source>Restvolumen : N/A</source>
        <translation>Pozostały limit: N/A</translation>
    </message>
    <message>
        <source>Restvolumen : </source>
        <translation>Pozostały limit: </translation>
    </message>
    <message>
        <source>Restvolumen :</source>
        <translation>Pozostały limit:</translation>
    </message>
</context>
<context>
    <name>DecodeStep</name>
    <message>
        <source>Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodowanie nie powiodło się (YEnc). Nie można utworzyć pliku wyjściowego! Komunikat błędu: %1</translation>
    </message>
    <message>
        <source>Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodowanie nie powiodło się (UUCode). Nie można utworzyć pliku wyjściowego! Komunikat błędu: %1</translation>
    </message>
    <message>
        <source>Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodowanie nie powiodło się (Base64). Nie można utworzyć pliku wyjściowego! Komunikat błędu: %1</translation>
    </message>
    <message>
        <source>Cryptalgorythmus konnte nicht ermittelt werden...</source>
        <translation>Nie można ustalić algorytmu kodowania...</translation>
    </message>
    <message>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nie wybrano folderu pobierania. Wybierz folder w ustawieniach!</translation>
    </message>
    <message>
        <source>Datei erfolgreich Decodiert...</source>
        <translation>Plik został pomyślnie zdekodowany...</translation>
    </message>
    <message>
        <source> (Teil %1)</source>
        <translation> (część %1)</translation>
    </message>
    <message>
        <source> (Teile %1)</source>
        <translation> (części %1)</translation>
    </message>
    <message>
        <source>%1 von %2 Artikeln fehlt</source>
        <translation>brakuje %1 z %2 artykułów</translation>
    </message>
    <message>
        <source>%1 von %2 Artikeln fehlen</source>
        <translation>brakuje %1 z %2 artykułów</translation>
    </message>
    <message>
        <source>Datei %1 unvollständig: %2</source>
        <translation>Plik %1 niekompletny: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen fehlt</source>
        <translation>brakuje %1 z %2 części</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen fehlen</source>
        <translation>brakuje %1 z %2 części</translation>
    </message>
    <message>
        <source>%1 von %2 Teilen beschädigt</source>
        <translation>uszkodzone %1 z %2 części</translation>
    </message>
    <message>
        <source>das Ende der Daten fehlt</source>
        <translation>brakuje końca danych</translation>
    </message>
    <message>
        <source>Datei unvollständig Decodiert... Fehlende und beschädigte Teile lassen sich mit Par-Dateien reparieren.</source>
        <translation>Plik zdekodowany niekompletnie... Brakujące i uszkodzone części można naprawić plikami par.</translation>
    </message>
</context>
<context>
    <name>FindListViewItem</name>
    <message>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>Nie znaleziono więcej wyników.</translation>
    </message>
</context>
<context>
    <name>LinkList</name>
    <message>
        <source>Bitte eine Kategorie auswählen !</source>
        <translation>Wybierz kategorię!</translation>
    </message>
    <message>
        <source>Bitte einen gültigen Link (URL) eingeben !</source>
        <translation>Wprowadź prawidłowy link (URL)!</translation>
    </message>
    <message>
        <source>Bitte eine Beschreibung zum Link (URL) eingeben !</source>
        <translation>Wprowadź opis linku (URL)!</translation>
    </message>
    <message>
        <source>Bitte ein Land auswählen !</source>
        <translation>Wybierz kraj!</translation>
    </message>
    <message>
        <source>Die Beschreibung darf kein Semikolon und keinen Zeilenumbruch enthalten !</source>
        <translation>Opis nie może zawierać średnika ani podziału wiersza!</translation>
    </message>
</context>
<context>
    <name>Newsreader</name>
    <message>
        <source>(Newsreader) Verbindung zum Server nicht möglich. Werden eventuell alle Leitungen für einen Download genutzt ?</source>
        <translation>(Newsreader) Nie można połączyć się z serwerem. Czy wszystkie linie są może używane do pobierania?</translation>
    </message>
    <message>
        <source>Es ist eine Gruppeliste im Cache Verzeichnis vorhanden. Möchten Sie diese Gruppenliste laden ?</source>
        <translation>W folderze pamięci podręcznej znajduje się lista grup. Czy chcesz wczytać tę listę grup?</translation>
    </message>
    <message>
        <source>Es ist keine Gruppenliste von einem Server ausgelesen worden. Bitte erst Gruppenliste laden.</source>
        <translation>Nie odczytano listy grup z żadnego serwera. Najpierw wczytaj listę grup.</translation>
    </message>
    <message>
        <source>(Newsreader) Datei konnte aufgrund eines Fehlers im Dateinamen (ungültiges Zeichen) nicht gespeichert werden.</source>
        <translation>(Newsreader) Nie można zapisać pliku z powodu błędu w nazwie pliku (nieprawidłowy znak).</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Dekodowanie nie powiodło się (YEnc). Nie można utworzyć pliku wyjściowego!</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Dekodowanie nie powiodło się (UUCode). Nie można utworzyć pliku wyjściowego!</translation>
    </message>
    <message>
        <source>(Newsreader) Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden !</source>
        <translation>(Newsreader) Dekodowanie nie powiodło się (Base64). Nie można utworzyć pliku wyjściowego!</translation>
    </message>
    <message>
        <source>(Newsreader) Datei konnte nicht geladen werden.</source>
        <translation>(Newsreader) Nie można wczytać pliku.</translation>
    </message>
    <message>
        <source> Gruppen</source>
        <translation> grup</translation>
    </message>
    <message>
        <source>Sie müssen erst eine Gruppe auswählen in der Sie schreiben möchten.</source>
        <translation>Najpierw musisz wybrać grupę, w której chcesz pisać.</translation>
    </message>
    <message>
        <source>Sie müssen erst einen Artikel auswählen auf den Sie antworten möchten.</source>
        <translation>Najpierw musisz wybrać artykuł, na który chcesz odpowiedzieć.</translation>
    </message>
    <message>
        <source>(Newsreader) Fehler : Ein Kopffeld enthält einen Zeilenumbruch. Die Nachricht wurde nicht gesendet.</source>
        <translation>(Newsreader) Błąd: pole nagłówka zawiera podział wiersza. Wiadomość nie została wysłana.</translation>
    </message>
</context>
<context>
    <name>NzbPool</name>
    <message>
        <source>Verbindung zum NZB-Pool-Index wird aufgebaut...</source>
        <translation>Łączenie z indeksem pul NZB...</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool-Index fehlgeschlagen !</source>
        <translation>Połączenie z indeksem pul NZB nie powiodło się!</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Pool-Index...</source>
        <translation>Pobieranie indeksu pul NZB...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Pool-Index...</source>
        <translation>Zakończono pobieranie indeksu pul NZB...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Pool-Index ist fehlgeschlagen...</source>
        <translation>Pobieranie indeksu pul NZB nie powiodło się...</translation>
    </message>
    <message>
        <source>Anlage des NZB-Pool im Index war erfolgreich !</source>
        <translation>Pula NZB została dodana do indeksu!</translation>
    </message>
    <message>
        <source>Anlage des NZB-Pool im Index ist fehlgeschlagen !</source>
        <translation>Dodanie puli NZB do indeksu nie powiodło się!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Suche starten)...</source>
        <translation>Łączenie z wyszukiwarką puli NZB (rozpoczęcie wyszukiwania)...</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool Suche fehlgeschlagen !</source>
        <translation>Połączenie z wyszukiwarką puli NZB nie powiodło się!</translation>
    </message>
    <message>
        <source>Für dieses Datum gibt es keine NZB-Files zum Anzeigen.</source>
        <translation>Dla tej daty nie ma plików NZB do wyświetlenia.</translation>
    </message>
    <message>
        <source>NZB Daten konnten nicht aus der NZB-Pool Suche gelesen werden !</source>
        <translation>Nie można odczytać danych NZB z wyszukiwarki puli NZB!</translation>
    </message>
    <message>
        <source>Transferliste wird gefüllt...</source>
        <translation>Wypełnianie listy transferów...</translation>
    </message>
    <message>
        <source>Übertragen des NZB Files in die Transferliste...</source>
        <translation>Przenoszenie pliku NZB na listę transferów...</translation>
    </message>
    <message>
        <source>Fertig mit Übertragen des NZB Files in die Transferliste...</source>
        <translation>Zakończono przenoszenie pliku NZB na listę transferów...</translation>
    </message>
    <message>
        <source>Keine Bewertung eingegeben !</source>
        <translation>Nie wpisano oceny!</translation>
    </message>
    <message>
        <source>Keine NZB-Datei zum Bewerten ausgewählt !</source>
        <translation>Nie wybrano pliku NZB do oceny!</translation>
    </message>
    <message>
        <source>Verbindung zum NZB-Pool Suche fehlgeschlagen (%1)!!</source>
        <translation>Połączenie z wyszukiwarką puli NZB nie powiodło się (%1)!!</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Bewertung-Files von %1...</source>
        <translation>Pobieranie pliku ocen NZB z %1...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Bewertung-Files von %1...</source>
        <translation>Zakończono pobieranie pliku ocen NZB z %1...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Bewertung-Files von %1 ist fehlgeschlagen...</source>
        <translation>Pobieranie pliku ocen NZB z %1 nie powiodło się...</translation>
    </message>
    <message>
        <source>Für das Datum %1 sind keine Daten in der NZB-Pool Suche vorhanden.</source>
        <translation>W wyszukiwarce puli NZB nie ma danych dla daty %1.</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Download starten auf %1)...</source>
        <translation>Łączenie z wyszukiwarką puli NZB (rozpoczęcie pobierania z %1)...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Files %1 auf %2...</source>
        <translation>Pobieranie pliku NZB %1 z %2...</translation>
    </message>
    <message>
        <source>Fertig mit Herunterladen des NZB-Files %1 auf %2...</source>
        <translation>Zakończono pobieranie pliku NZB %1 z %2...</translation>
    </message>
    <message>
        <source>Herunterladen des NZB-Files %1 auf %2 ist fehlgeschlagen...</source>
        <translation>Pobieranie pliku NZB %1 z %2 nie powiodło się...</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Bewertung ansehen auf %1)...</source>
        <translation>Łączenie z wyszukiwarką puli NZB (wyświetlanie oceny na %1)...</translation>
    </message>
    <message>
        <source>Verbindung zur NZB-Pool Suche fehlgeschlagen (%1)!!</source>
        <translation>Połączenie z wyszukiwarką puli NZB nie powiodło się (%1)!!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (Bewertung schreiben auf %1)...</source>
        <translation>Łączenie z wyszukiwarką puli NZB (zapisywanie oceny na %1)...</translation>
    </message>
    <message>
        <source>Wechseln in das Verzeichnis %1 auf %2 fehlgeschlagen !</source>
        <translation>Przejście do folderu %1 na %2 nie powiodło się!</translation>
    </message>
    <message>
        <source>Noch kein NZB-Bewertung-File vorhanden auf %1. Lege ein neues NZB-Bewertung-File an...</source>
        <translation>Na %1 nie ma jeszcze pliku ocen NZB. Tworzenie nowego pliku ocen NZB...</translation>
    </message>
    <message>
        <source>Fertig mit dem Hochladen des NZB-Bewertung-Files auf %1...</source>
        <translation>Zakończono wysyłanie pliku ocen NZB na %1...</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Bewertung-Files auf %1 ist fehlgeschlagen !</source>
        <translation>Wysyłanie pliku ocen NZB na %1 nie powiodło się!</translation>
    </message>
    <message>
        <source>Verbindung zu der NZB-Pool Suche wird aufgebaut (NZB-Files Hochladen)...</source>
        <translation>Łączenie z wyszukiwarką puli NZB (wysyłanie plików NZB)...</translation>
    </message>
    <message>
        <source>NZB Files hochladen</source>
        <translation>Wyślij pliki NZB</translation>
    </message>
    <message>
        <source>NZB Files (*.NZB *.nzb)</source>
        <translation>Pliki NZB (*.NZB *.nzb)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Aktuelles Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Nie można utworzyć bieżącego folderu!</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files %1...</source>
        <translation>Wysyłanie pliku NZB %1...</translation>
    </message>
    <message>
        <source>Fertig mit dem Hochladen des NZB-Files %1...</source>
        <translation>Zakończono wysyłanie pliku NZB %1...</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files %1 fehlgeschlagen !</source>
        <translation>Wysyłanie pliku NZB %1 nie powiodło się!</translation>
    </message>
    <message>
        <source>Hochladen eines NZB-Files fehlgeschlagen !</source>
        <translation>Wysyłanie jednego z plików NZB nie powiodło się!</translation>
    </message>
    <message>
        <source>Dateien sind schon in der NZB-Pool Suche vorhanden. Es wurden keine Dateien verarbeitet !</source>
        <translation>Pliki są już w wyszukiwarce puli NZB. Nie przetworzono żadnych plików!</translation>
    </message>
    <message>
        <source>Dateien hochgeladen !</source>
        <translation>Pliki zostały wysłane!</translation>
    </message>
    <message>
        <source>Hochladen des NZB-Files ist beendet...</source>
        <translation>Wysyłanie plików NZB zakończone...</translation>
    </message>
</context>
<context>
    <name>ParRar</name>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>Nie można odczytać pliku %1.</translation>
    </message>
</context>
<context>
    <name>PoolListing</name>
    <message>
        <source> Bytes</source>
        <translation> bajtów</translation>
    </message>
</context>
<context>
    <name>RunMonitors</name>
    <message>
        <source>0 Std. 0 min.</source>
        <translation>0 godz. 0 min.</translation>
    </message>
    <message>
        <source>Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch Zwangstrennung). Deshalb müssen alle Leitungen neu verbunden werden...</source>
        <translation>Uwaga! Połączenie z internetem zostało utracone (np. przez wymuszone rozłączenie). Dlatego wszystkie linie muszą zostać ponownie połączone...</translation>
    </message>
    <message>
        <source>ca. %1 Std. %2 min.</source>
        <translation>ok. %1 godz. %2 min.</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source> Prozent</source>
        <translation> procent</translation>
    </message>
    <message>
        <source>Gesamtgröße :</source>
        <translation>Rozmiar całkowity:</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Restzeit :</source>
        <translation>Pozostały czas:</translation>
    </message>
</context>
<context>
    <name>TArticleTreeModel</name>
    <message>
        <source>Betreff</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Gesendet</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Grösse</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Message ID</source>
        <translation>ID wiadomości</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <source>Verbindung zum Community System erneut aufbauen</source>
        <translation>Połącz ponownie z systemem społeczności</translation>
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
        <translation>Posty</translation>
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
        <translation>Trwa wyszukiwanie...</translation>
    </message>
    <message>
        <source>Newsgroup wird angezeigt...</source>
        <translation>Wyświetlanie grupy dyskusyjnej...</translation>
    </message>
    <message>
        <source>Newsgroupliste wird geladen...</source>
        <translation>Wczytywanie listy grup dyskusyjnych...</translation>
    </message>
    <message>
        <source>Transferliste wird gefüllt...</source>
        <translation>Wypełnianie listy transferów...</translation>
    </message>
    <message>
        <source>Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet. Fehlermeldung : </source>
        <translation>Wystąpił błąd bazy danych. Wyszukiwanie zostaje przerwane. Komunikat błędu: </translation>
    </message>
    <message>
        <source>NZB-Dateien wurden zur Transferliste übertragen !</source>
        <translation>Pliki NZB zostały dodane do listy transferów!</translation>
    </message>
    <message>
        <source>NZB-Dateien wurden im Cache Ordner gespeichert !</source>
        <translation>Pliki NZB zostały zapisane w folderze pamięci podręcznej!</translation>
    </message>
    <message>
        <source>Bitte einen Suchbegriff eingeben !</source>
        <translation>Wprowadź szukaną frazę!</translation>
    </message>
    <message>
        <source>Bei der Suche in einer Favoritengruppe MUSS eine Gruppe in den Favoriten ausgewählt sein !</source>
        <translation>Przy wyszukiwaniu w ulubionej grupie MUSI być wybrana grupa w ulubionych!</translation>
    </message>
    <message>
        <source>Bitte eine Newsgroup eingeben !</source>
        <translation>Wprowadź grupę dyskusyjną!</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Es ist ein Datenbankfehler aufgetreten. Die Suche wird beendet !</source>
        <translation>Wystąpił błąd bazy danych. Wyszukiwanie zostaje przerwane!</translation>
    </message>
    <message>
        <source>%1 Titel</source>
        <translation>%1 tytułów</translation>
    </message>
    <message>
        <source>Favoriten wurden gespeichert !</source>
        <translation>Ulubione zostały zapisane!</translation>
    </message>
    <message>
        <source>Diese Newsgroup wirklich löschen ?</source>
        <translation>Czy na pewno usunąć tę grupę dyskusyjną?</translation>
    </message>
</context>
<context>
    <name>TIndexSearchPage</name>
    <message>
        <source>Suchbegriff :</source>
        <translation>Szukana fraza:</translation>
    </message>
    <message>
        <source>Newsgroup :</source>
        <translation>Grupa dyskusyjna:</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>usuń</translation>
    </message>
    <message>
        <source>Newsgroupliste anzeigen</source>
        <translation>Pokaż listę grup dyskusyjnych</translation>
    </message>
    <message>
        <source>Erweiterte Suche</source>
        <translation>Wyszukiwanie zaawansowane</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>alle Newsgroups</source>
        <translation>wszystkie grupy dyskusyjne</translation>
    </message>
    <message>
        <source>alle Favoriten</source>
        <translation>wszystkie ulubione</translation>
    </message>
    <message>
        <source>ein Favorit</source>
        <translation>jedno ulubione</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>alle Dateien (E)</source>
        <translation>wszystkie pliki (E)</translation>
    </message>
    <message>
        <source>alle Dateien</source>
        <translation>wszystkie pliki</translation>
    </message>
    <message>
        <source>nur Dateigruppen</source>
        <translation>tylko grupy plików</translation>
    </message>
    <message>
        <source>Dateigröße</source>
        <translation>Rozmiar pliku</translation>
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
    <message>
        <source>In der Liste suchen :</source>
        <translation>Szukaj na liście:</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übertragen</source>
        <translation>Dodaj zaznaczenie do listy transferów</translation>
    </message>
    <message>
        <source>Google Suche nach Name</source>
        <translation>Wyszukaj nazwę w Google</translation>
    </message>
    <message>
        <source>Komplette Newsgroupliste anzeigen</source>
        <translation>Pokaż pełną listę grup dyskusyjnych</translation>
    </message>
    <message>
        <source>Als Favoriten speichern</source>
        <translation>Zapisz jako ulubione</translation>
    </message>
    <message>
        <source>Suchergebnis laden</source>
        <translation>Wczytaj wynik wyszukiwania</translation>
    </message>
    <message>
        <source>Suchergebnis speichern</source>
        <translation>Zapisz wynik wyszukiwania</translation>
    </message>
</context>
<context>
    <name>TLeitungen</name>
    <message>
        <source>Verbindung %1 zum Usenet System fehlgeschlagen. </source>
        <translation>Połączenie %1 z systemem Usenet nie powiodło się. </translation>
    </message>
    <message>
        <source>Port: </source>
        <translation>Port: </translation>
    </message>
    <message>
        <source>, Versuche erneute Verbindung ! (</source>
        <translation>, ponowna próba połączenia! (</translation>
    </message>
    <message>
        <source>, Verbindung kann nicht hergestellt werden ! (</source>
        <translation>, nie można nawiązać połączenia! (</translation>
    </message>
    <message>
        <source>Verbindung %1 zum Usenet System hergestellt. </source>
        <translation>Połączenie %1 z systemem Usenet nawiązane. </translation>
    </message>
    <message>
        <source>Verbinden zum Usenet Server %1...</source>
        <translation>Łączenie z serwerem Usenet %1...</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <source>Link Liste Ein-/Ausblenden</source>
        <translation>Pokaż/ukryj listę linków</translation>
    </message>
    <message>
        <source>Linkliste vom Server herunterladen</source>
        <translation>Pobierz listę linków z serwera</translation>
    </message>
    <message>
        <source>Einen Link zur Linkliste hinzufügen</source>
        <translation>Dodaj link do listy linków</translation>
    </message>
    <message>
        <source>Speichern des Links und hochladen der Linkliste</source>
        <translation>Zapisz link i wyślij listę linków</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Link (URL)</source>
        <translation>Link (URL)</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Opis</translation>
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
    <message>
        <source>Das Herunterladen der Link Liste ist fehlgeschlagen...</source>
        <translation>Pobieranie listy linków nie powiodło się...</translation>
    </message>
    <message>
        <source>Die Verbindung zur Link Liste fehlgeschlagen !</source>
        <translation>Połączenie z listą linków nie powiodło się!</translation>
    </message>
    <message>
        <source>Das Hochladen der Link Liste ist fehlgeschlagen...</source>
        <translation>Wysyłanie listy linków nie powiodło się...</translation>
    </message>
    <message>
        <source>Das Speichern der Favoriten ist fehlgeschlagen !</source>
        <translation>Zapisywanie ulubionych nie powiodło się!</translation>
    </message>
    <message>
        <source>Anlage des Links in der Link Liste war erfolgreich !</source>
        <translation>Link został pomyślnie dodany do listy linków!</translation>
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
        <source>Eine neue Nachricht posten</source>
        <translation>Opublikuj nową wiadomość</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>Auf eine vorhandene Nachricht antworten</source>
        <translation>Odpowiedz na istniejącą wiadomość</translation>
    </message>
</context>
<context>
    <name>TPoolSearchPage</name>
    <message>
        <source>Alle verfügbaren NZB-Pools auflisten</source>
        <translation>Wyświetl wszystkie dostępne pule NZB</translation>
    </message>
    <message>
        <source>Löschen der NZB-Pool Suche Ergebnisse</source>
        <translation>Wyczyść wyniki wyszukiwania puli NZB</translation>
    </message>
    <message>
        <source>Ausgewählte NZB Dateien zur Transferliste hinzufügen</source>
        <translation>Dodaj wybrane pliki NZB do listy transferów</translation>
    </message>
    <message>
        <source>NZB-Dateien in die NZB-Pool Suche hochladen</source>
        <translation>Wyślij pliki NZB do wyszukiwarki puli NZB</translation>
    </message>
    <message>
        <source>Neue NZB-Pools zu der Liste der auswählbaren NZB-Pools hinzufügen</source>
        <translation>Dodaj nowe pule NZB do listy pul NZB do wyboru</translation>
    </message>
    <message>
        <source>Bewertung zu einer NZB-Datei, die in dem NZB-Pool vorhanden ist, lesen</source>
        <translation>Odczytaj ocenę pliku NZB, który jest w puli NZB</translation>
    </message>
    <message>
        <source>Bewertung zu einer NZB-Datei, die in dem NZB-Pool vorhanden ist, schreiben</source>
        <translation>Napisz ocenę pliku NZB, który jest w puli NZB</translation>
    </message>
    <message>
        <source>Herunterladen der NZB-Dateien abbrechen</source>
        <translation>Przerwij pobieranie plików NZB</translation>
    </message>
    <message>
        <source>NZB-Pools :</source>
        <translation>Pule NZB:</translation>
    </message>
    <message>
        <source>Bewertung / Beschreibung :</source>
        <translation>Ocena / opis:</translation>
    </message>
    <message>
        <source>NZB Pool Name :</source>
        <translation>Nazwa puli NZB:</translation>
    </message>
    <message>
        <source>NZB Pool IP :</source>
        <translation>IP puli NZB:</translation>
    </message>
    <message>
        <source>NZB Pool Port :</source>
        <translation>Port puli NZB:</translation>
    </message>
    <message>
        <source>NZB Pool Verz. :</source>
        <translation>Folder puli NZB:</translation>
    </message>
    <message>
        <source>NZB Pool Username :</source>
        <translation>Nazwa użytkownika puli NZB:</translation>
    </message>
    <message>
        <source>NZB Pool Passwort :</source>
        <translation>Hasło puli NZB:</translation>
    </message>
    <message>
        <source>NZB Pool Beschreibung :</source>
        <translation>Opis puli NZB:</translation>
    </message>
    <message>
        <source>Pool Speichern</source>
        <translation>Zapisz pulę</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Suchbegriffe :</source>
        <translation>Szukane frazy:</translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Zeitraum :</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>Suche in der Liste :</source>
        <translation>Szukaj na liście:</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Anlagedatum</source>
        <translation>Data dodania</translation>
    </message>
    <message>
        <source>Größe der Datei</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Auswahl in die Transferliste übertragen</source>
        <translation>Przenieś zaznaczenie na listę transferów</translation>
    </message>
    <message>
        <source>Google Suche nach Name</source>
        <translation>Wyszukaj nazwę w Google</translation>
    </message>
    <message>
        <source>Wichtiger Hinweis:</source>
        <translation>Ważna informacja:</translation>
    </message>
    <message>
        <source>Sie verlassen mit der Suche und Anzeige von NZB-Pools den Einflußbereich des Morvantigrades.</source>
        <translation>Wyszukując i wyświetlając pule NZB, opuszczasz obszar, na który Morvantigrade ma wpływ.</translation>
    </message>
    <message>
        <source>Sämtliche in der nachfolgendes Liste dargestellten Pools sind von Dritter Hand und ohne jegliche Beeinflussung durch uns als Usenet-Anbieter erstellt worden.</source>
        <translation>Wszystkie pule pokazane na poniższej liście zostały utworzone przez osoby trzecie bez jakiegokolwiek wpływu z naszej strony jako dostawcy Usenetu.</translation>
    </message>
    <message>
        <source>Wir als Usenet-Anbieter übernnehmen weder die Verantwortung für Vollständigkeit, noch für Richtigkeit der beinhalteten Daten.</source>
        <translation>Jako dostawca Usenetu nie ponosimy odpowiedzialności ani za kompletność, ani za poprawność zawartych danych.</translation>
    </message>
    <message>
        <source>Bitte tragen Sie auch beim anmelden von neuen Pools Sorge dafür, daß sich keine illegalen, rassistischen oder sonstige fragwürdige Inhalte in dem jeweiligen Pool befinden.</source>
        <translation>Rejestrując nowe pule, zadbaj także o to, aby w danej puli nie było treści nielegalnych, rasistowskich ani innych wątpliwych.</translation>
    </message>
    <message>
        <source>Sollte uns bekanntwerden, daß sich darin derartige Daten befinden, werden wir den betreffenden Pool ohne weitere Ankündigung entfernen.</source>
        <translation>Jeśli dowiemy się, że znajdują się w niej takie dane, usuniemy daną pulę bez dalszego uprzedzenia.</translation>
    </message>
    <message>
        <source>Bitte bestätigen Sie diesen Hinweis nur, wenn Sie damit vollinhaltlich einverstanden sind.</source>
        <translation>Potwierdź tę informację tylko wtedy, gdy w pełni się z nią zgadzasz.</translation>
    </message>
    <message>
        <source>Bitte den Namen des neuen NZB-Pools eingeben.</source>
        <translation>Wpisz nazwę nowej puli NZB.</translation>
    </message>
    <message>
        <source>Bitte die IP des neuen NZB-Pools eingeben.</source>
        <translation>Wpisz IP nowej puli NZB.</translation>
    </message>
    <message>
        <source>Bitte den Port des neuen NZB-Pools eingeben.</source>
        <translation>Wpisz port nowej puli NZB.</translation>
    </message>
    <message>
        <source>Bitte das Verzeichnis in dem die Dateien im NZB-Pool liegen eingeben.</source>
        <translation>Wpisz folder, w którym znajdują się pliki puli NZB.</translation>
    </message>
    <message>
        <source>Bitte den Usernamen für die Verbindung zum neuen NZB-Pool eingeben.</source>
        <translation>Wpisz nazwę użytkownika do połączenia z nową pulą NZB.</translation>
    </message>
    <message>
        <source>Bitte das Passwort für die Verbindung zum neuen NZB-Pool eingeben.</source>
        <translation>Wpisz hasło do połączenia z nową pulą NZB.</translation>
    </message>
    <message>
        <source>Die Angaben des neuen NZB-Pools dürfen weder ein Semikolon noch einen Zeilenumbruch enthalten.</source>
        <translation>Dane nowej puli NZB nie mogą zawierać ani średnika, ani podziału wiersza.</translation>
    </message>
    <message>
        <source>Wollen Sie den NZB-Pool wirklich speichern ?</source>
        <translation>Czy na pewno chcesz zapisać pulę NZB?</translation>
    </message>
    <message>
        <source>Bitte beachten Sie, daß Sie einen von Ihnen erzeugten Pool NICHT selber aus der Server Pool-Liste entfernen können.</source>
        <translation>Pamiętaj, że NIE możesz samodzielnie usunąć utworzonej przez siebie puli z listy pul serwera.</translation>
    </message>
    <message>
        <source>Sollten Sie falsche Nutzerdaten für den NZB-Pool speichern, kann dieser NUR durch die Administration gelöscht werden !</source>
        <translation>Jeśli zapiszesz błędne dane użytkownika dla puli NZB, będzie ją mogła usunąć TYLKO administracja!</translation>
    </message>
    <message>
        <source>Sie haben ein Datum ausgewählt das mehr als 180 Tage zurückliegt. Es kann keine Gewähr dafür übernommen werden, das diese NZB-Files noch geladen werden können !</source>
        <translation>Wybrano datę sprzed ponad 180 dni. Nie ma gwarancji, że te pliki NZB nadal można pobrać!</translation>
    </message>
    <message>
        <source>Bitte einen NZB-Pool zum hochladen auswählen !</source>
        <translation>Wybierz pulę NZB, do której chcesz wysłać pliki!</translation>
    </message>
</context>
<context>
    <name>TRunController</name>
    <message>
        <source>Kein Downloadauftrag vorhanden.</source>
        <translation>Brak zlecenia pobierania.</translation>
    </message>
    <message>
        <source>Kein wartender Downloadauftrag vorhanden.</source>
        <translation>Brak oczekującego zlecenia pobierania.</translation>
    </message>
    <message>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nie wybrano folderu pobierania. Wybierz folder w ustawieniach!</translation>
    </message>
    <message>
        <source>Das Download Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Nie można utworzyć folderu pobierania!</translation>
    </message>
    <message>
        <source>Das Cache Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Nie można utworzyć folderu pamięci podręcznej!</translation>
    </message>
    <message>
        <source>Beginne mit dem Prüfen der ausgewählten Dateien...</source>
        <translation>Rozpoczynam sprawdzanie zaznaczonych plików...</translation>
    </message>
    <message>
        <source>Beginne mit dem Download der ausgewählten Dateien...</source>
        <translation>Rozpoczynam pobieranie zaznaczonych plików...</translation>
    </message>
    <message>
        <source>Beginne mit dem Prüfen der Datei </source>
        <translation>Rozpoczynam sprawdzanie pliku </translation>
    </message>
    <message>
        <source>Beginne mit dem Download der Datei </source>
        <translation>Rozpoczynam pobieranie pliku </translation>
    </message>
    <message>
        <source>Beginne mit Decodieren der Datei </source>
        <translation>Rozpoczynam dekodowanie pliku </translation>
    </message>
    <message>
        <source>Ein Fehler ist aufgetreten. Datei konnte nicht decodiert werden ! Fehlermeldung : </source>
        <translation>Wystąpił błąd. Nie można zdekodować pliku! Komunikat błędu: </translation>
    </message>
    <message>
        <source>Datei </source>
        <translation>Plik </translation>
    </message>
    <message>
        <source> ist nicht vollständig vorhanden...</source>
        <translation> nie jest dostępny w całości...</translation>
    </message>
    <message>
        <source> ist vollständig vorhanden...</source>
        <translation> jest dostępny w całości...</translation>
    </message>
</context>
<context>
    <name>TRunDisplay</name>
    <message>
        <source>Prüfen: </source>
        <translation>Sprawdzanie: </translation>
    </message>
    <message>
        <source> / Fehler: </source>
        <translation> / Błędy: </translation>
    </message>
    <message>
        <source> / Gesamt: </source>
        <translation> / Razem: </translation>
    </message>
    <message>
        <source>Anzahl Prüfung Gesamt :</source>
        <translation>Sprawdzenia łącznie:</translation>
    </message>
    <message>
        <source>Achtung !!!! Das Download Verzeichnis existiert nicht !</source>
        <translation>Uwaga!!!! Folder pobierania nie istnieje!</translation>
    </message>
    <message>
        <source>Es steht kein Festplattenplatz im Downloadverzeichnis zur Verfügung !</source>
        <translation>Brak wolnego miejsca na dysku w folderze pobierania!</translation>
    </message>
    <message>
        <source>Achtung !!!! Das Cache Verzeichnis existiert nicht !</source>
        <translation>Uwaga!!!! Folder pamięci podręcznej nie istnieje!</translation>
    </message>
    <message>
        <source>Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !</source>
        <translation>Brak wolnego miejsca na dysku w folderze pamięci podręcznej!</translation>
    </message>
    <message>
        <source>Aufträge : </source>
        <translation>Zlecenia: </translation>
    </message>
    <message>
        <source>Frei : </source>
        <translation>Wolne: </translation>
    </message>
</context>
<context>
    <name>TRunEnd</name>
    <message>
        <source>Fertig mit dem Download der Dateien. Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Zakończono pobieranie plików. Czy chcesz teraz otworzyć folder pobierania?</translation>
    </message>
    <message>
        <source>Download beendet...</source>
        <translation>Pobieranie zakończone...</translation>
    </message>
    <message>
        <source>Fertig mit dem Prüfen der Dateien...</source>
        <translation>Zakończono sprawdzanie plików...</translation>
    </message>
    <message>
        <source>Prüfen: </source>
        <translation>Sprawdzanie: </translation>
    </message>
    <message>
        <source> / Fehler: </source>
        <translation> / Błędy: </translation>
    </message>
    <message>
        <source> / Gesamt: </source>
        <translation> / Razem: </translation>
    </message>
    <message>
        <source>Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !</source>
        <translation>Pobieranie zostało przerwane, ponieważ zabrakło miejsca na dysku!</translation>
    </message>
    <message>
        <source>Der Download wurde abgebrochen da ein Artikel nicht im Cache Verzeichnis gespeichert werden konnte ! Ursache: </source>
        <translation>Pobieranie zostało przerwane, ponieważ nie udało się zapisać artykułu w folderze pamięci podręcznej! Przyczyna: </translation>
    </message>
    <message>
        <source>Die Anmeldung am Usenetserver gelingt, aber er liefert keinen Artikel aus. Der Download wurde abgebrochen !</source>
        <translation>Logowanie do serwera Usenet się udaje, ale serwer nie dostarcza żadnych artykułów. Pobieranie zostało przerwane!</translation>
    </message>
    <message>
        <source>Der Dateitransfer wurde unterbrochen. Er kann aber jederzeit fortgesetzt werden. Einfach den Download erneut starten...</source>
        <translation>Transfer plików został przerwany. Można go jednak wznowić w dowolnym momencie. Wystarczy ponownie uruchomić pobieranie...</translation>
    </message>
    <message>
        <source>Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.</source>
        <translation>Sprawdzanie plików zostało przerwane. Można je jednak wznowić w dowolnym momencie.</translation>
    </message>
    <message>
        <source>Es konnte keine Verbindung zu den Usenetservern hergestellt werden. Der Download wurde abgebrochen !</source>
        <translation>Nie można nawiązać połączenia z serwerami Usenet. Pobieranie zostało przerwane!</translation>
    </message>
    <message>
        <source>Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !</source>
        <translation>Komputer przechodzi w tryb gotowości. Pobieranie zostaje przerwane!</translation>
    </message>
    <message>
        <source>Fertig mit dem Download der Dateien, aber eine Datei ist unvollständig (siehe Log). Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Zakończono pobieranie plików, ale jeden plik jest niekompletny (zobacz dziennik). Czy otworzyć teraz folder pobierania?</translation>
    </message>
    <message>
        <source>Fertig mit dem Download der Dateien, aber %1 Dateien sind unvollständig (siehe Log). Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Zakończono pobieranie plików, ale %1 plików jest niekompletnych (zobacz dziennik). Czy otworzyć teraz folder pobierania?</translation>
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
        <translation>Wiek</translation>
    </message>
    <message>
        <source>Newsgroup</source>
        <translation>Grupa dyskusyjna</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Dateigruppen</source>
        <translation>Grupy plików</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Tytuł</translation>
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
        <source>Verbindung zur Suchmaschine fehlgeschlagen !</source>
        <translation>Połączenie z wyszukiwarką nie powiodło się!</translation>
    </message>
    <message>
        <source>Versuche die Verbindung zu der Suchmaschine herzustellen...</source>
        <translation>Próba połączenia z wyszukiwarką...</translation>
    </message>
    <message>
        <source>Verbunden zur Suchmaschine...</source>
        <translation>Połączono z wyszukiwarką...</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <source>Das Protokoll für Leitung %1 ist über die Einstellungen deaktiviert !</source>
        <translation>Dziennik dla linii %1 jest wyłączony w ustawieniach!</translation>
    </message>
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <source>Verbindung zum Support erneut aufbauen</source>
        <translation>Połącz ponownie z pomocą techniczną</translation>
    </message>
    <message>
        <source>Verbindung zur Homepage aufbauen. Hier können neue Pakete gebucht werden.</source>
        <translation>Połącz ze stroną domową. Tutaj można zamówić nowe pakiety.</translation>
    </message>
    <message>
        <source>Verbindung zum Support fehlgeschlagen !</source>
        <translation>Połączenie z pomocą techniczną nie powiodło się!</translation>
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
        <source>Auswahl auf &apos;Warte auf Download&apos;</source>
        <translation>Zaznaczenie na &apos;Warte auf Download&apos; (oczekuje)</translation>
    </message>
    <message>
        <source>Auswahl auf &apos;Download deaktiviert&apos;</source>
        <translation>Zaznaczenie na &apos;Download deaktiviert&apos; (wyłączone)</translation>
    </message>
    <message>
        <source>Alle auf &apos;Warte auf Download&apos;</source>
        <translation>Wszystkie na &apos;Warte auf Download&apos; (oczekuje)</translation>
    </message>
    <message>
        <source>Alle auf &apos;Download deaktiviert&apos;</source>
        <translation>Wszystkie na &apos;Download deaktiviert&apos; (wyłączone)</translation>
    </message>
    <message>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Czy na pewno chcesz usunąć zaznaczenie?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <source>Eine Seite zurückblätern</source>
        <translation>Cofnij o jedną stronę</translation>
    </message>
    <message>
        <source>Eine Seite vorblätern</source>
        <translation>Przejdź o jedną stronę dalej</translation>
    </message>
    <message>
        <source>Aktuellen Vorgang abbrechen</source>
        <translation>Zatrzymaj bieżącą operację</translation>
    </message>
    <message>
        <source>Seite aktualisieren</source>
        <translation>Odśwież stronę</translation>
    </message>
</context>
<context>
    <name>TfrmDatenSenden</name>
    <message>
        <source>Bewertung schreiben</source>
        <translation>Napisz ocenę</translation>
    </message>
    <message>
        <source>Bewertung schreiben / speichern</source>
        <translation>Napisz / zapisz ocenę</translation>
    </message>
    <message>
        <source>Hier wird der Name des NZB-Files angezeigt den Sie bewerten wollen...</source>
        <translation>Tutaj wyświetlana jest nazwa pliku NZB, który chcesz ocenić...</translation>
    </message>
    <message>
        <source>Text hochladen</source>
        <translation>Wyślij tekst</translation>
    </message>
    <message>
        <source>Verlassen Nachrichtenerfassung</source>
        <translation>Zamknij wprowadzanie wiadomości</translation>
    </message>
</context>
<context>
    <name>TfrmEinstellungen</name>
    <message>
        <source> Sekunden</source>
        <translation> sekund</translation>
    </message>
    <message>
        <source>Die benötigten Par und Rar Komponenten sind nicht vorhanden. Diese bitte über das Update nachladen</source>
        <translation>Brak wymaganych komponentów par i rar. Pobierz je za pomocą aktualizacji.</translation>
    </message>
    <message>
        <source>Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum Download Ordner. Einstellungen bitte überprüfen !</source>
        <translation>Ścieżka do folderu pamięci podręcznej jest taka sama jak ścieżka do folderu pobierania. Sprawdź ustawienia!</translation>
    </message>
    <message>
        <source>Bitte ein gültiges Downloadverzeichnis auswählen !</source>
        <translation>Wybierz prawidłowy folder pobierania!</translation>
    </message>
    <message>
        <source>Bitte ein gültiges Cache Verzeichnis auswählen !</source>
        <translation>Wybierz prawidłowy folder pamięci podręcznej!</translation>
    </message>
    <message>
        <source>Der Pfad zum Cache Ordner liegt im Download Ordner oder enthält ihn. Einstellungen bitte überprüfen !</source>
        <translation>Ścieżka do folderu pamięci podręcznej leży w folderze pobierania lub go zawiera. Sprawdź ustawienia!</translation>
    </message>
    <message>
        <source>Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit könnte es Probleme geben mit der Speicherung von langen Dateinamen. Bitte ein neues Downloadverzeichnis wählen.</source>
        <translation>Ścieżka do folderu pobierania ma więcej niż 150 znaków. Może to powodować problemy przy zapisywaniu długich nazw plików. Wybierz nowy folder pobierania.</translation>
    </message>
    <message>
        <source>Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Podaj prawidłowy folder par i rar do sprawdzania.</translation>
    </message>
    <message>
        <source>Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Podaj prawidłowy folder cichego pobierania do sprawdzania.</translation>
    </message>
    <message>
        <source>Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !</source>
        <translation>Nie można utworzyć folderu dla cichego pobierania!</translation>
    </message>
    <message>
        <source>Bitte einen Usernamen eingeben !</source>
        <translation>Wpisz nazwę użytkownika!</translation>
    </message>
    <message>
        <source>Bitte ein Passwort eingeben !</source>
        <translation>Wpisz hasło!</translation>
    </message>
    <message>
        <source>Bitte einen NNTP Host auswählen oder eingeben !</source>
        <translation>Wybierz lub wpisz host NNTP!</translation>
    </message>
    <message>
        <source>Es wurden mehr Leitungen ausgewählt als durch den Tarif erlaubt sind !</source>
        <translation>Wybrano więcej linii, niż pozwala taryfa!</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Par und Rar / Newsreader</source>
        <translation>Par i rar / czytnik grup</translation>
    </message>
    <message>
        <source>Silent Download</source>
        <translation>Ciche pobieranie</translation>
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
        <source>Verzeichnis auswählen</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Passwort :</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Host/Server :</source>
        <translation>Host/serwer:</translation>
    </message>
    <message>
        <source>Tarifauswahl :</source>
        <translation>Wybór taryfy:</translation>
    </message>
    <message>
        <source>Leitungen :</source>
        <translation>Linie:</translation>
    </message>
    <message>
        <source>Port erzwingen :</source>
        <translation>Wymuś port:</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Łotewski</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Morvantigrade Sprache :</source>
        <translation>Język Morvantigrade:</translation>
    </message>
    <message>
        <source>Morvantigrade Style :</source>
        <translation>Styl Morvantigrade:</translation>
    </message>
    <message>
        <source>Download :</source>
        <translation>Pobieranie:</translation>
    </message>
    <message>
        <source>Cache :</source>
        <translation>Pamięć podręczna:</translation>
    </message>
    <message>
        <source>In welcher Priorität soll das Programm laufen :</source>
        <translation>Z jakim priorytetem ma działać program:</translation>
    </message>
    <message>
        <source>automatische Speicherung des Downloadauftrags :</source>
        <translation>Automatyczne zapisywanie zlecenia pobierania:</translation>
    </message>
    <message>
        <source>Morvantigrade im Beginner Modus starten :</source>
        <translation>Uruchamiaj Morvantigrade w trybie początkującego:</translation>
    </message>
    <message>
        <source>Im Protokoll alle Leitungsvorgänge anzeigen :</source>
        <translation>Pokazuj w dzienniku wszystkie operacje linii:</translation>
    </message>
    <message>
        <source>Debug Modus aktivieren :</source>
        <translation>Włącz tryb debugowania:</translation>
    </message>
    <message>
        <source>erledigte Downloads in der Transferliste löschen :</source>
        <translation>Usuwaj ukończone pobierania z listy transferów:</translation>
    </message>
    <message>
        <source>Morvantigrade in die Tray minimieren :</source>
        <translation>Minimalizuj Morvantigrade do zasobnika systemowego:</translation>
    </message>
    <message>
        <source>Morvantigrade immer maximiert starten :</source>
        <translation>Zawsze uruchamiaj Morvantigrade zmaksymalizowany:</translation>
    </message>
    <message>
        <source>Par2 Dateien in Transferliste automatisch deaktivieren :</source>
        <translation>Automatycznie wyłączaj pliki par2 na liście transferów:</translation>
    </message>
    <message>
        <source>Die Kurzhilfe zum Morvantigrade anzeigen :</source>
        <translation>Pokazuj szybką pomoc Morvantigrade:</translation>
    </message>
    <message>
        <source>Par und Rar Einstellungen</source>
        <translation>Ustawienia par i rar</translation>
    </message>
    <message>
        <source>Par und Rar aktivieren</source>
        <translation>Włącz par i rar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Überprüfungsverzeichnis :</source>
        <translation>Folder sprawdzania:</translation>
    </message>
    <message>
        <source>Entpackungsverzeichnis :</source>
        <translation>Folder rozpakowywania:</translation>
    </message>
    <message>
        <source>Löschen der Par/Rar Files nach erfolgtem Reparieren und Entpacken</source>
        <translation>Usuwaj pliki par/rar po udanej naprawie i rozpakowaniu</translation>
    </message>
    <message>
        <source>Die gelöschten Dateien in den Papierkorb legen</source>
        <translation>Przenoś usunięte pliki do kosza</translation>
    </message>
    <message>
        <source>Alle noch zusätzliche Daten in das Entpackungsverzeichnis kopieren</source>
        <translation>Kopiuj wszystkie pozostałe dodatkowe dane do folderu rozpakowywania</translation>
    </message>
    <message>
        <source>Newsreader Einstellungen :</source>
        <translation>Ustawienia czytnika grup:</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Verfügbare Server</source>
        <translation>Dostępne serwery</translation>
    </message>
    <message>
        <source>Server :</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Silent Download aktivieren</source>
        <translation>Włącz ciche pobieranie</translation>
    </message>
    <message>
        <source>Verzeichnis :</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Überprüfungsintervall :</source>
        <translation>Interwał sprawdzania:</translation>
    </message>
    <message>
        <source>Download soll gestartet werden zwischen :</source>
        <translation>Rozpocznij pobieranie między:</translation>
    </message>
    <message>
        <source>und</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Sie haben keinen News Server eingegeben !</source>
        <translation>Nie wpisano serwera grup dyskusyjnych!</translation>
    </message>
    <message>
        <source>Sie haben keine E-Mail Adresse eingegeben !</source>
        <translation>Nie wpisano adresu e-mail!</translation>
    </message>
    <message>
        <source>Die Angaben zum News Server dürfen kein Semikolon enthalten !</source>
        <translation>Dane serwera grup dyskusyjnych nie mogą zawierać średnika!</translation>
    </message>
    <message>
        <source>News Server wurde hinzugefügt.</source>
        <translation>Serwer grup dyskusyjnych został dodany.</translation>
    </message>
    <message>
        <source>News Server wurde gelöscht.</source>
        <translation>Serwer grup dyskusyjnych został usunięty.</translation>
    </message>
</context>
<context>
    <name>TfrmLizenz</name>
    <message>
        <source>Disclaimer / Vereinbarung</source>
        <translation>Zastrzeżenia / umowa</translation>
    </message>
    <message>
        <source>&amp;Einverstanden</source>
        <translation>&amp;Akceptuję</translation>
    </message>
    <message>
        <source>&amp;Ablehnen  und schliessen</source>
        <translation>&amp;Odrzuć i zamknij</translation>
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
    <message>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Uruchom i zatrzymaj par i rar (przycisk wciśnięty = uruchom, przycisk zwykły = zatrzymane)</translation>
    </message>
</context>
<context>
    <name>TfrmNewsGroupPost</name>
    <message>
        <source>Nachrichten verfassen </source>
        <translation>Napisz wiadomości </translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Nachricht absenden</source>
        <translation>Wyślij wiadomość</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Verlassen </source>
        <translation>Zamknij </translation>
    </message>
    <message>
        <source>Hier bitte den Betreff Ihrer Nachricht eingeben</source>
        <translation>Wpisz tutaj temat swojej wiadomości</translation>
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
