<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>DecodeStep</name>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="159"/>
        <source>Decodieren fehlgeschlagen (YEnc). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodowanie nie powiodło się (YEnc). Nie można utworzyć pliku wyjściowego! Komunikat błędu: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="195"/>
        <source>Decodieren fehlgeschlagen (UUCode). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodowanie nie powiodło się (UUCode). Nie można utworzyć pliku wyjściowego! Komunikat błędu: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="199"/>
        <source>Decodieren fehlgeschlagen (Base64). Ausgabedatei konnte nicht erzeugt werden ! Fehlermeldung : %1</source>
        <translation>Dekodowanie nie powiodło się (Base64). Nie można utworzyć pliku wyjściowego! Komunikat błędu: %1</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="297"/>
        <source>Cryptalgorythmus konnte nicht ermittelt werden...</source>
        <translation>Nie można ustalić algorytmu kodowania...</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="305"/>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nie wybrano folderu pobierania. Wybierz folder w ustawieniach!</translation>
    </message>
    <message>
        <location filename="../../engine/DecodeStep.cpp" line="339"/>
        <source>Datei erfolgreich Decodiert...</source>
        <translation>Plik został pomyślnie zdekodowany...</translation>
    </message>
</context>
<context>
    <name>FindListViewItem</name>
    <message>
        <location filename="../FindListViewItem.cpp" line="13"/>
        <source>Es wurden keine weiteren Ergebnisse gefunden.</source>
        <translation>Nie znaleziono więcej wyników.</translation>
    </message>
</context>
<context>
    <name>ParRar</name>
    <message>
        <location filename="../../engine/ParRarSettingsFile.cpp" line="94"/>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <location filename="../../engine/ParRarSettingsFile.cpp" line="111"/>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>Nie można odczytać pliku %1.</translation>
    </message>
</context>
<context>
    <name>RunMonitors</name>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="93"/>
        <source>0 Std. 0 min.</source>
        <translation>0 godz. 0 min.</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="165"/>
        <source>Achtung ! Die Verbindung zum Internet ist verloren gegangen (z.B. durch Zwangstrennung). Deshalb müssen alle Leitungen neu verbunden werden...</source>
        <translation>Uwaga! Połączenie z internetem zostało utracone (np. przez wymuszone rozłączenie). Dlatego wszystkie linie muszą zostać ponownie połączone...</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="222"/>
        <source>ca. %1 Std. %2 min.</source>
        <translation>ok. %1 godz. %2 min.</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="242"/>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="243"/>
        <source> Prozent</source>
        <translation> procent</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="244"/>
        <source>Gesamtgröße :</source>
        <translation>Rozmiar całkowity:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="246"/>
        <source>Speed :</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <location filename="../../engine/RunMonitors.cpp" line="248"/>
        <source>Restzeit :</source>
        <translation>Pozostały czas:</translation>
    </message>
</context>
<context>
    <name>TCommunityTab</name>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="40"/>
        <source>Community neu verbinden</source>
        <translation>Połącz ponownie ze społecznością</translation>
    </message>
</context>
<context>
    <name>TLeitungen</name>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="315"/>
        <source>Verbindung %1 zum Usenet System fehlgeschlagen. </source>
        <translation>Połączenie %1 z systemem Usenet nie powiodło się. </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="318"/>
        <location filename="../../engine/Leitungen.cpp" line="368"/>
        <source>Port: </source>
        <translation>Port: </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="353"/>
        <source>, Versuche erneute Verbindung ! (</source>
        <translation>, ponowna próba połączenia! (</translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="359"/>
        <source>, Verbindung kann nicht hergestellt werden ! (</source>
        <translation>, nie można nawiązać połączenia! (</translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="365"/>
        <source>Verbindung %1 zum Usenet System hergestellt. </source>
        <translation>Połączenie %1 z systemem Usenet nawiązane. </translation>
    </message>
    <message>
        <location filename="../../engine/Leitungen.cpp" line="378"/>
        <source>Verbinden zum Usenet Server %1...</source>
        <translation>Łączenie z serwerem Usenet %1...</translation>
    </message>
</context>
<context>
    <name>TLinkListTab</name>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="79"/>
        <source>Links anzeigen</source>
        <translation>Pokaż linki</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="80"/>
        <source>Favoriten</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="81"/>
        <source>Indexing</source>
        <translation>Indeksowanie</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="82"/>
        <source>Infoseiten</source>
        <translation>Strony informacyjne</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="83"/>
        <source>Foren</source>
        <translation>Fora</translation>
    </message>
    <message>
        <location filename="../../features/ui/TLinkListTab.cpp" line="84"/>
        <source>Suchmaschine</source>
        <translation>Wyszukiwarka</translation>
    </message>
</context>
<context>
    <name>TLogTab</name>
    <message>
        <location filename="../TLogTab.cpp" line="123"/>
        <source>Protokoll speichern</source>
        <translation>Zapisz dziennik</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="124"/>
        <source>Alle Protokolle in eine Datei speichern</source>
        <translation>Zapisz wszystkie dzienniki w jednym pliku</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="125"/>
        <source>Tracert</source>
        <translation>Tracert</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="126"/>
        <source>Den Weg zum Newsserver verfolgen</source>
        <translation>Śledź trasę do serwera grup dyskusyjnych</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="127"/>
        <source>Allgemeine / Fehler Ausgaben</source>
        <translation>Komunikaty ogólne / błędy</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="128"/>
        <source>Leitungsausgaben</source>
        <translation>Komunikaty linii</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="130"/>
        <source>Leitung %1</source>
        <translation>Linia %1</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="142"/>
        <source>LOG-Files speichern</source>
        <translation>Zapisz pliki dziennika</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="144"/>
        <source>Log Files (*.LOG)</source>
        <translation>Pliki dziennika (*.LOG)</translation>
    </message>
    <message>
        <location filename="../TLogTab.cpp" line="144"/>
        <source>Alle Dateien (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <location filename="../TMainStatusBar.cpp" line="61"/>
        <source>Hier wird der aktuelle Tarif oder das verbleibende Restvolumen eines Blockaccounts angezeigt</source>
        <translation>Pokazuje bieżącą taryfę lub pozostały limit konta blokowego</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="64"/>
        <source>Hier wird der aktuelle Downloadstatus des gesamten Auftrags angezeigt</source>
        <translation>Pokazuje postęp pobierania całego zlecenia</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="67"/>
        <source>Hier wird die Größe des gesamten Downloadauftrages in Megabyte angezeigt</source>
        <translation>Pokazuje rozmiar całego zlecenia pobierania w megabajtach</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="68"/>
        <source>Hier werden die benutzten Leitungen in Klammern und die durchschnittliche Downloadgeschwindigkeit in KB/s angezeigt</source>
        <translation>Pokazuje w nawiasie używane linie i średnią prędkość pobierania w KB/s</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="71"/>
        <source>Hier werden die verbleibenden Dateien des Downloadauftrages angezeigt</source>
        <translation>Pokazuje pozostałe pliki zlecenia pobierania</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="73"/>
        <source>Hier wird die durchschnittliche Restzeit des aktuellen Downloadauftrages angezeigt</source>
        <translation>Pokazuje średni pozostały czas bieżącego zlecenia pobierania</translation>
    </message>
    <message>
        <location filename="../TMainStatusBar.cpp" line="75"/>
        <source>Hier wird der restliche freie Festplattenspeicher des Downloadordners angezeigt</source>
        <translation>Pokazuje pozostałe wolne miejsce na dysku w folderze pobierania</translation>
    </message>
</context>
<context>
    <name>TNewsreaderTab</name>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="67"/>
        <source>Server :</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="68"/>
        <source>Filter :</source>
        <translation>Filtr:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="69"/>
        <source>Filtern</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="70"/>
        <source>Neuer Beitrag</source>
        <translation>Nowy post</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="71"/>
        <source>Antworten</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="72"/>
        <source>Newsgroup</source>
        <translation>Grupa dyskusyjna</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Betreff</source>
        <translation>Temat</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Von</source>
        <translation>Od</translation>
    </message>
    <message>
        <location filename="../../features/ui/TNewsreaderTab.cpp" line="73"/>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>TRunController</name>
    <message>
        <location filename="../../engine/RunController.cpp" line="111"/>
        <source>Kein Downloadauftrag vorhanden.</source>
        <translation>Brak zlecenia pobierania.</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="117"/>
        <source>Kein wartender Downloadauftrag vorhanden.</source>
        <translation>Brak oczekującego zlecenia pobierania.</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="123"/>
        <source>Kein Download Verzeichnis gewählt. Bitte unter Einstellungen ein Verzeichnis wählen !</source>
        <translation>Nie wybrano folderu pobierania. Wybierz folder w ustawieniach!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="128"/>
        <source>Das Download Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Nie można utworzyć folderu pobierania!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="133"/>
        <source>Das Cache Verzeichnis konnte nicht angelegt werden !</source>
        <translation>Nie można utworzyć folderu pamięci podręcznej!</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="185"/>
        <source>Beginne mit dem Prüfen der ausgewählten Dateien...</source>
        <translation>Rozpoczynam sprawdzanie zaznaczonych plików...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="186"/>
        <source>Beginne mit dem Download der ausgewählten Dateien...</source>
        <translation>Rozpoczynam pobieranie zaznaczonych plików...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="292"/>
        <source>Beginne mit dem Prüfen der Datei </source>
        <translation>Rozpoczynam sprawdzanie pliku </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="293"/>
        <source>Beginne mit dem Download der Datei </source>
        <translation>Rozpoczynam pobieranie pliku </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="355"/>
        <source>Beginne mit Decodieren der Datei </source>
        <translation>Rozpoczynam dekodowanie pliku </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="360"/>
        <source>Ein Fehler ist aufgetreten. Datei konnte nicht decodiert werden ! Fehlermeldung : </source>
        <translation>Wystąpił błąd. Nie można zdekodować pliku! Komunikat błędu: </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="378"/>
        <location filename="../../engine/RunController.cpp" line="381"/>
        <source>Datei </source>
        <translation>Plik </translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="378"/>
        <source> ist nicht vollständig vorhanden...</source>
        <translation> nie jest dostępny w całości...</translation>
    </message>
    <message>
        <location filename="../../engine/RunController.cpp" line="381"/>
        <source> ist vollständig vorhanden...</source>
        <translation> jest dostępny w całości...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="33"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="220"/>
        <source>Prüfen: </source>
        <translation>Sprawdzanie: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="33"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="220"/>
        <source> / Fehler: </source>
        <translation> / Błędy: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="34"/>
        <location filename="../../engine/RunControllerDisplay.cpp" line="221"/>
        <source> / Gesamt: </source>
        <translation> / Razem: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="36"/>
        <source>Anzahl Prüfung Gesamt :</source>
        <translation>Sprawdzenia łącznie:</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="118"/>
        <source>Achtung !!!! Das Download Verzeichnis existiert nicht !</source>
        <translation>Uwaga!!!! Folder pobierania nie istnieje!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="119"/>
        <source>Es steht kein Festplattenplatz im Downloadverzeichnis zur Verfügung !</source>
        <translation>Brak wolnego miejsca na dysku w folderze pobierania!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="120"/>
        <source>Achtung !!!! Das Cache Verzeichnis existiert nicht !</source>
        <translation>Uwaga!!!! Folder pamięci podręcznej nie istnieje!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="121"/>
        <source>Es steht kein Festplattenplatz im Cacheverzeichnis zur Verfügung !</source>
        <translation>Brak wolnego miejsca na dysku w folderze pamięci podręcznej!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="152"/>
        <source>Aufträge : </source>
        <translation>Zlecenia: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="154"/>
        <source>Frei : </source>
        <translation>Wolne: </translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="194"/>
        <source>Fertig mit dem Download der Dateien. Möchten Sie nun das Downloadverzeichnis direkt öffnen ?</source>
        <translation>Zakończono pobieranie plików. Czy chcesz teraz otworzyć folder pobierania?</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="197"/>
        <source>Download beendet...</source>
        <translation>Pobieranie zakończone...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="219"/>
        <source>Fertig mit dem Prüfen der Dateien...</source>
        <translation>Zakończono sprawdzanie plików...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="254"/>
        <source>Der Download wurde abgebrochen da der Festplattenplatz erschöpft ist !</source>
        <translation>Pobieranie zostało przerwane, ponieważ zabrakło miejsca na dysku!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="258"/>
        <source>Der Dateitransfer wurde unterbrochen. Er kann aber jederzeit fortgesetzt werden. Einfach den Download erneut starten...</source>
        <translation>Transfer plików został przerwany. Można go jednak wznowić w dowolnym momencie. Wystarczy ponownie uruchomić pobieranie...</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="267"/>
        <source>Die Dateiprüfung wurde unterbrochen. Sie kann aber jederzeit fortgesetzt werden.</source>
        <translation>Sprawdzanie plików zostało przerwane. Można je jednak wznowić w dowolnym momencie.</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="272"/>
        <source>Es konnte keine Verbindung zu den Usenetservern hergestellt werden. Der Download wurde abgebrochen !</source>
        <translation>Nie można nawiązać połączenia z serwerami Usenet. Pobieranie zostało przerwane!</translation>
    </message>
    <message>
        <location filename="../../engine/RunControllerDisplay.cpp" line="294"/>
        <source>Der Rechner geht in den Standby Betrieb. Download wird unterbrochen !</source>
        <translation>Komputer przechodzi w tryb gotowości. Pobieranie zostaje przerwane!</translation>
    </message>
</context>
<context>
    <name>TSearchTab</name>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="267"/>
        <source>Suchmaschine</source>
        <translation>Wyszukiwarka</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="268"/>
        <source>NZB-Pool Suchmaschine</source>
        <translation>Wyszukiwarka puli NZB</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="269"/>
        <source>Morvantigrade Suchmaschine</source>
        <translation>Wyszukiwarka Morvantigrade</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="270"/>
        <source>Suchmaschine neu verbinden</source>
        <translation>Połącz ponownie z wyszukiwarką</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="271"/>
        <source>NZB-Pools anzeigen</source>
        <translation>Pokaż pule NZB</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="272"/>
        <source>Liste leeren</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="273"/>
        <source>Auswahl in die Transferliste übernehmen</source>
        <translation>Dodaj zaznaczenie do listy transferów</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="274"/>
        <source>NZB-Datei in den Pool hochladen</source>
        <translation>Wyślij plik NZB do puli</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="275"/>
        <source>Neuen Pool hinzufügen</source>
        <translation>Dodaj nową pulę</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="276"/>
        <source>Bewertungen lesen</source>
        <translation>Czytaj oceny</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="277"/>
        <source>Bewertung schreiben</source>
        <translation>Wystaw ocenę</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="278"/>
        <source>Pool :</source>
        <translation>Pula:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="279"/>
        <source>Datum :</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="280"/>
        <source>Tag</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="281"/>
        <source>Zeitraum</source>
        <translation>Okres</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="282"/>
        <source>Suche :</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="283"/>
        <location filename="../../features/ui/TSearchTab.cpp" line="296"/>
        <source>Suchen</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="284"/>
        <source>Bewertung :</source>
        <translation>Ocena:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Größe</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="285"/>
        <source>Bewertung</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="286"/>
        <source>Neuer Pool</source>
        <translation>Nowa pula</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="287"/>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="288"/>
        <source>Beschreibung :</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="289"/>
        <source>Host :</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="290"/>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="291"/>
        <source>Verzeichnis :</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="292"/>
        <source>User :</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="293"/>
        <source>Pass :</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="294"/>
        <source>Suchbegriff :</source>
        <translation>Szukana fraza:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="295"/>
        <source>Newsgroup :</source>
        <translation>Grupa dyskusyjna:</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="297"/>
        <source>Newsgroups</source>
        <translation>Grupy dyskusyjne</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="298"/>
        <source>Websuche</source>
        <translation>Szukaj w sieci</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="299"/>
        <source>Dateien</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="300"/>
        <source>Dateigruppen</source>
        <translation>Grupy plików</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="301"/>
        <source>Erweiterte Suche</source>
        <translation>Wyszukiwanie zaawansowane</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="302"/>
        <source>Favorit löschen</source>
        <translation>Usuń ulubione</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="303"/>
        <source>Favoriten</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="304"/>
        <source>Alle Newsgroups</source>
        <translation>Wszystkie grupy dyskusyjne</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="305"/>
        <source>Alle Favoriten</source>
        <translation>Wszystkie ulubione</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="306"/>
        <source>Gewählter Favorit</source>
        <translation>Wybrane ulubione</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="307"/>
        <source>Anzeige</source>
        <translation>Widok</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="308"/>
        <source>Dateigröße</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="309"/>
        <source>Größe begrenzen (MB)</source>
        <translation>Ogranicz rozmiar (MB)</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="310"/>
        <source>von</source>
        <translation>od</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="311"/>
        <source>bis</source>
        <translation>do</translation>
    </message>
    <message>
        <location filename="../../features/ui/TSearchTab.cpp" line="312"/>
        <source>Dateialter</source>
        <translation>Wiek pliku</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <location filename="../StartUp.cpp" line="316"/>
        <source>Das Protokoll für Leitung %1 ist über die Einstellungen deaktiviert !</source>
        <translation>Dziennik dla linii %1 jest wyłączony w ustawieniach!</translation>
    </message>
</context>
<context>
    <name>TSupportTab</name>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="69"/>
        <source>Support neu verbinden</source>
        <translation>Połącz ponownie z pomocą techniczną</translation>
    </message>
    <message>
        <location filename="../../features/ui/TCommunityTab.cpp" line="70"/>
        <source>Startseite</source>
        <translation>Strona główna</translation>
    </message>
</context>
<context>
    <name>TTransferListModel</name>
    <message>
        <location filename="../TTransferListModel.cpp" line="127"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="129"/>
        <source>Fortschritt</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="131"/>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="133"/>
        <source>Gruppe</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="135"/>
        <source>Verzeichnis</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="137"/>
        <source>Teile</source>
        <translation>Części</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="139"/>
        <source>Größe</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <location filename="../TTransferListModel.cpp" line="141"/>
        <source>Datum des NZB</source>
        <translation>Data NZB</translation>
    </message>
</context>
<context>
    <name>TTransferTab</name>
    <message>
        <location filename="../TTransferTab.cpp" line="210"/>
        <source>NZB-Listen laden</source>
        <translation>Wczytaj listy NZB</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="211"/>
        <location filename="../TTransferTab.cpp" line="223"/>
        <source>Downloadauftrag laden</source>
        <translation>Wczytaj zlecenie pobierania</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="212"/>
        <location filename="../TTransferTab.cpp" line="224"/>
        <source>Downloadauftrag speichern</source>
        <translation>Zapisz zlecenie pobierania</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="213"/>
        <source>Downloadauftrag löschen</source>
        <translation>Usuń zlecenie pobierania</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="214"/>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Uruchom i zatrzymaj par i rar (przycisk wciśnięty = uruchom, przycisk zwykły = zatrzymane)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="216"/>
        <source>Downloadauftrag prüfen</source>
        <translation>Sprawdź zlecenie pobierania</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="217"/>
        <source>Downloadauftrag starten</source>
        <translation>Rozpocznij zlecenie pobierania</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="219"/>
        <source>Nach erfolgreichem Abschluss des Downloadauftrages wird der PC heruntergefahren  (Button gedrückt = herunterfahren, Button normal = nicht herunterfahren)</source>
        <translation>Po pomyślnym zakończeniu zlecenia pobierania komputer zostanie wyłączony (przycisk wciśnięty = wyłącz, przycisk zwykły = nie wyłączaj)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="221"/>
        <source>Download der Dateien anhalten</source>
        <translation>Zatrzymaj pobieranie plików</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="222"/>
        <source>NZB Datei laden</source>
        <translation>Wczytaj plik NZB</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="225"/>
        <source>Downloadauftrag löschen ...</source>
        <translation>Usuń zlecenie pobierania ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="226"/>
        <source>Alles löschen</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="227"/>
        <source>Auswahl löschen</source>
        <translation>Usuń zaznaczenie</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="228"/>
        <source>Downloadauftrag markieren</source>
        <translation>Zaznacz zlecenie pobierania</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="229"/>
        <source>Downloadauftrag verschieben ...</source>
        <translation>Przenieś zlecenie pobierania ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="230"/>
        <source>nach oben</source>
        <translation>na górę</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="231"/>
        <source>nach unten</source>
        <translation>na dół</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="232"/>
        <source>Download starten</source>
        <translation>Rozpocznij pobieranie</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="233"/>
        <source>Downloadprüfung starten</source>
        <translation>Rozpocznij sprawdzanie pobierania</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="234"/>
        <source>Download abbrechen</source>
        <translation>Przerwij pobieranie</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="235"/>
        <source>Download speichern unter ...</source>
        <translation>Zapisz pobieranie jako ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="236"/>
        <source>Gruppenname</source>
        <translation>nazwa grupy</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="237"/>
        <source>neuem Verzeichnis</source>
        <translation>nowy folder</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="238"/>
        <source>Status ändern ...</source>
        <translation>Zmień status ...</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="239"/>
        <source>Auswahl auf &apos;Warte auf Download&apos;</source>
        <translation>Zaznaczenie na &apos;Warte auf Download&apos; (oczekuje)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="240"/>
        <source>Auswahl auf &apos;Download deaktiviert&apos;</source>
        <translation>Zaznaczenie na &apos;Download deaktiviert&apos; (wyłączone)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="241"/>
        <source>Alle auf &apos;Warte auf Download&apos;</source>
        <translation>Wszystkie na &apos;Warte auf Download&apos; (oczekuje)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="242"/>
        <source>Alle auf &apos;Download deaktiviert&apos;</source>
        <translation>Wszystkie na &apos;Download deaktiviert&apos; (wyłączone)</translation>
    </message>
    <message>
        <location filename="../TTransferTab.cpp" line="357"/>
        <source>Möchten Sie die Auswahl wirklich löschen ?</source>
        <translation>Czy na pewno chcesz usunąć zaznaczenie?</translation>
    </message>
</context>
<context>
    <name>TWebToolbar</name>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="35"/>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="36"/>
        <source>Vor</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="37"/>
        <source>Abbrechen</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location filename="../../features/ui/TWebToolbar.cpp" line="38"/>
        <source>Aktualisieren</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>TfrmEinstellungen</name>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="78"/>
        <source> Sekunden</source>
        <translation> sekund</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="264"/>
        <source>Die benötigten Par und Rar Komponenten sind nicht vorhanden. Diese bitte über das Update nachladen</source>
        <translation>Brak wymaganych komponentów par i rar. Pobierz je za pomocą aktualizacji.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="313"/>
        <source>Der Pfad zum Cache Ordner ist identisch mit dem Pfad zum Download Ordner. Einstellungen bitte überprüfen !</source>
        <translation>Ścieżka do folderu pamięci podręcznej jest taka sama jak ścieżka do folderu pobierania. Sprawdź ustawienia!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="316"/>
        <source>Bitte ein gültiges Downloadverzeichnis auswählen !</source>
        <translation>Wybierz prawidłowy folder pobierania!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="326"/>
        <source>Bitte ein gültiges Cache Verzeichnis auswählen !</source>
        <translation>Wybierz prawidłowy folder pamięci podręcznej!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="340"/>
        <source>Der Pfad zum Cache Ordner liegt im Download Ordner oder enthält ihn. Einstellungen bitte überprüfen !</source>
        <translation>Ścieżka do folderu pamięci podręcznej leży w folderze pobierania lub go zawiera. Sprawdź ustawienia!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="345"/>
        <source>Der Pfad zum Downloadverzeichnis hat mehr als 150 Zeichen. Damit könnte es Probleme geben mit der Speicherung von langen Dateinamen. Bitte ein neues Downloadverzeichnis wählen.</source>
        <translation>Ścieżka do folderu pobierania ma więcej niż 150 znaków. Może to powodować problemy przy zapisywaniu długich nazw plików. Wybierz nowy folder pobierania.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="353"/>
        <source>Bitte gültiges Par und Rar Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Podaj prawidłowy folder par i rar do sprawdzania.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="361"/>
        <source>Bitte gültiges Silent Download Verzeichnis, für die Überprüfung, angeben.</source>
        <translation>Podaj prawidłowy folder cichego pobierania do sprawdzania.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="367"/>
        <source>Ein Verzeichnis für den Silent Download konnte nicht angelegt werden !</source>
        <translation>Nie można utworzyć folderu dla cichego pobierania!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="377"/>
        <source>Bitte einen Usernamen eingeben !</source>
        <translation>Wpisz nazwę użytkownika!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="381"/>
        <source>Bitte ein Passwort eingeben !</source>
        <translation>Wpisz hasło!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="385"/>
        <source>Bitte einen NNTP Host auswählen oder eingeben !</source>
        <translation>Wybierz lub wpisz host NNTP!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungen.cpp" line="498"/>
        <source>Es wurden mehr Leitungen ausgewählt als durch den Tarif erlaubt sind !</source>
        <translation>Wybrano więcej linii, niż pozwala taryfa!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="66"/>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="79"/>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="80"/>
        <source>Par und Rar / Newsreader</source>
        <translation>Par i rar / czytnik grup</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="81"/>
        <source>Silent Download</source>
        <translation>Ciche pobieranie</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="83"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="84"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="137"/>
        <source>Verzeichnis auswählen</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="165"/>
        <location filename="../TfrmEinstellungenLayout.cpp" line="334"/>
        <source>Username :</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="165"/>
        <location filename="../TfrmEinstellungenLayout.cpp" line="335"/>
        <source>Passwort :</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="166"/>
        <location filename="../TfrmEinstellungenLayout.cpp" line="335"/>
        <source>E-Mail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="166"/>
        <source>Host/Server :</source>
        <translation>Host/serwer:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="167"/>
        <source>Tarifauswahl :</source>
        <translation>Wybór taryfy:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="167"/>
        <source>Leitungen :</source>
        <translation>Linie:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="180"/>
        <source>Port erzwingen :</source>
        <translation>Wymuś port:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="181"/>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="191"/>
        <source>Deutsch</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="192"/>
        <source>Englisch</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="193"/>
        <source>Lettisch</source>
        <translation>Łotewski</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="194"/>
        <source>Italienisch</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="195"/>
        <source>Polnisch</source>
        <translation>Polski</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="196"/>
        <source>Morvantigrade Sprache :</source>
        <translation>Język Morvantigrade:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="206"/>
        <source>Morvantigrade Style :</source>
        <translation>Styl Morvantigrade:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="219"/>
        <source>Download :</source>
        <translation>Pobieranie:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="221"/>
        <source>Cache :</source>
        <translation>Pamięć podręczna:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="227"/>
        <source>In welcher Priorität soll das Programm laufen :</source>
        <translation>Z jakim priorytetem ma działać program:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="241"/>
        <source>automatische Speicherung des Downloadauftrags :</source>
        <translation>Automatyczne zapisywanie zlecenia pobierania:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="247"/>
        <source>Morvantigrade im Beginner Modus starten :</source>
        <translation>Uruchamiaj Morvantigrade w trybie początkującego:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="248"/>
        <source>Im Protokoll alle Leitungsvorgänge anzeigen :</source>
        <translation>Pokazuj w dzienniku wszystkie operacje linii:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="249"/>
        <source>Debug Modus aktivieren :</source>
        <translation>Włącz tryb debugowania:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="251"/>
        <source>erledigte Downloads in der Transferliste löschen :</source>
        <translation>Usuwaj ukończone pobierania z listy transferów:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="252"/>
        <source>Morvantigrade in die Tray minimieren :</source>
        <translation>Minimalizuj Morvantigrade do zasobnika systemowego:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="253"/>
        <source>Morvantigrade immer maximiert starten :</source>
        <translation>Zawsze uruchamiaj Morvantigrade zmaksymalizowany:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="255"/>
        <source>Par2 Dateien in Transferliste automatisch deaktivieren :</source>
        <translation>Automatycznie wyłączaj pliki par2 na liście transferów:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="257"/>
        <source>Die Kurzhilfe zum Morvantigrade anzeigen :</source>
        <translation>Pokazuj szybką pomoc Morvantigrade:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="282"/>
        <source>Par und Rar Einstellungen</source>
        <translation>Ustawienia par i rar</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="285"/>
        <source>Par und Rar aktivieren</source>
        <translation>Włącz par i rar</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="286"/>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="290"/>
        <source>Überprüfungsverzeichnis :</source>
        <translation>Folder sprawdzania:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="293"/>
        <source>Entpackungsverzeichnis :</source>
        <translation>Folder rozpakowywania:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="298"/>
        <source>Löschen der Par/Rar Files nach erfolgtem Reparieren und Entpacken</source>
        <translation>Usuwaj pliki par/rar po udanej naprawie i rozpakowaniu</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="300"/>
        <source>Die gelöschten Dateien in den Papierkorb legen</source>
        <translation>Przenoś usunięte pliki do kosza</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="303"/>
        <source>Alle noch zusätzliche Daten in das Entpackungsverzeichnis kopieren</source>
        <translation>Kopiuj wszystkie pozostałe dodatkowe dane do folderu rozpakowywania</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="309"/>
        <source>Newsreader Einstellungen :</source>
        <translation>Ustawienia czytnika grup:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="315"/>
        <source>Neu</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="317"/>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="319"/>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="324"/>
        <source>Verfügbare Server</source>
        <translation>Dostępne serwery</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="334"/>
        <source>Server :</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="336"/>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="360"/>
        <source>Silent Download aktivieren</source>
        <translation>Włącz ciche pobieranie</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="374"/>
        <source>Verzeichnis :</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="378"/>
        <source>Überprüfungsintervall :</source>
        <translation>Interwał sprawdzania:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="382"/>
        <source>Download soll gestartet werden zwischen :</source>
        <translation>Rozpocznij pobieranie między:</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenLayout.cpp" line="385"/>
        <source>und</source>
        <translation>a</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="48"/>
        <source>Sie haben keinen News Server eingegeben !</source>
        <translation>Nie wpisano serwera grup dyskusyjnych!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="52"/>
        <source>Sie haben keine E-Mail Adresse eingegeben !</source>
        <translation>Nie wpisano adresu e-mail!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="59"/>
        <source>Die Angaben zum News Server dürfen kein Semikolon enthalten !</source>
        <translation>Dane serwera grup dyskusyjnych nie mogą zawierać średnika!</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="71"/>
        <source>News Server wurde hinzugefügt.</source>
        <translation>Serwer grup dyskusyjnych został dodany.</translation>
    </message>
    <message>
        <location filename="../TfrmEinstellungenNewsServer.cpp" line="81"/>
        <source>News Server wurde gelöscht.</source>
        <translation>Serwer grup dyskusyjnych został usunięty.</translation>
    </message>
</context>
<context>
    <name>TfrmLizenz</name>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="16"/>
        <source>Disclaimer / Vereinbarung</source>
        <translation>Zastrzeżenia / umowa</translation>
    </message>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="24"/>
        <source>&amp;Einverstanden</source>
        <translation>&amp;Akceptuję</translation>
    </message>
    <message>
        <location filename="../TfrmDisclaimer.cpp" line="26"/>
        <source>&amp;Ablehnen  und schliessen</source>
        <translation>&amp;Odrzuć i zamknij</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../TfrmMain.cpp" line="345"/>
        <source>Morvantigrade Version 0.1.0.17</source>
        <translation>Morvantigrade wersja 0.1.0.17</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="346"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Suche</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="347"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Transferliste</source>
        <translation>Lista transferów</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="348"/>
        <location filename="../TfrmMain.cpp" line="369"/>
        <source>Newsreader</source>
        <translation>Czytnik grup</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="349"/>
        <location filename="../TfrmMain.cpp" line="367"/>
        <source>Community</source>
        <translation>Społeczność</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="350"/>
        <location filename="../TfrmMain.cpp" line="368"/>
        <source>Link Liste</source>
        <translation>Lista linków</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="351"/>
        <location filename="../TfrmMain.cpp" line="367"/>
        <source>Support</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="352"/>
        <source>Dateien</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="353"/>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="354"/>
        <source>Hilfe</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="355"/>
        <source>Die Suchmaschinen anzeigen</source>
        <translation>Pokaż wyszukiwarki</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="356"/>
        <source>Die Transferliste anzeigen</source>
        <translation>Pokaż listę transferów</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="357"/>
        <source>Den Newsreader anzeigen</source>
        <translation>Pokaż czytnik grup</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="358"/>
        <source>Die Community anzeigen</source>
        <translation>Pokaż społeczność</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="359"/>
        <source>Die Link Liste anzeigen</source>
        <translation>Pokaż listę linków</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="360"/>
        <source>Den Support anzeigen</source>
        <translation>Pokaż pomoc techniczną</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="361"/>
        <source>Das Downloadverzeichnis öffnen</source>
        <translation>Otwórz folder pobierania</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="362"/>
        <source>Die Einstellungen öffnen</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="363"/>
        <source>Die Hilfe zur aktuellen Seite öffnen</source>
        <translation>Otwórz pomoc dla bieżącej strony</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="364"/>
        <source>User :</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="364"/>
        <source>Pass :</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="364"/>
        <source>Host :</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="367"/>
        <source>Protokoll</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="369"/>
        <source>Versionsinfo</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="373"/>
        <source>&amp;Datei</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="374"/>
        <location filename="../TfrmMain.cpp" line="394"/>
        <source>&amp;Beenden</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="375"/>
        <source>&amp;Sprache</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Deutsch</source>
        <translation>&amp;Niemiecki</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Englisch</source>
        <translation>&amp;Angielski</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="376"/>
        <source>&amp;Lettisch</source>
        <translation>&amp;Łotewski</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="377"/>
        <source>&amp;Italienisch</source>
        <translation>&amp;Włoski</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="377"/>
        <source>&amp;Polnisch</source>
        <translation>&amp;Polski</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="380"/>
        <source>&amp;Extras</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="381"/>
        <source>&amp;Protokoll anzeigen</source>
        <translation>Pokaż &amp;dziennik</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="382"/>
        <source>Copyrightverletzungen anzeigen</source>
        <translation>Zgłoś naruszenia praw autorskich</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="383"/>
        <source>&amp;Online Update</source>
        <translation>Aktualizacja &amp;online</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="384"/>
        <source>&amp;Hilfe</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="385"/>
        <source>Hilfe M&amp;orvantigrade</source>
        <translation>Pomoc M&amp;orvantigrade</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="386"/>
        <source>Hilfe &amp;Community</source>
        <translation>Pomoc: &amp;społeczność</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="387"/>
        <source>Hilfe &amp;Suche</source>
        <translation>Pomoc: &amp;wyszukiwanie</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="388"/>
        <source>Hilfe N&amp;ZB-Pool Suche</source>
        <translation>Pomoc: wyszukiwanie puli N&amp;ZB</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="389"/>
        <source>Hilfe &amp;Transferliste</source>
        <translation>Pomoc: lista &amp;transferów</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="390"/>
        <source>Hilfe S&amp;upport</source>
        <translation>Pomoc: pomoc &amp;techniczna</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="391"/>
        <source>Über / &amp;Versionsinfo</source>
        <translation>O programie / &amp;wersja</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="392"/>
        <source>Morvantigrade &amp;öffnen</source>
        <translation>&amp;Otwórz Morvantigrade</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="393"/>
        <source>&amp;Updateprogramm starten</source>
        <translation>Uruchom program &amp;aktualizacji</translation>
    </message>
    <message>
        <location filename="../TfrmMain.cpp" line="395"/>
        <source>Morvantigrade Kurzhilfe</source>
        <translation>Szybka pomoc Morvantigrade</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="149"/>
        <source>Hier können Sie mit uns oder anderen Usern kommunizieren. Sie können alle Beiträge lesen, oder Programme downloaden, ohne sich zu registrieren. Wenn Sie jedoch selbst Beiträge verfassen möchten, ist eine kostenlose Anmeldung von Nöten. Hinweis: ...</source>
        <translation>Tutaj możesz porozumieć się z nami lub innymi użytkownikami. Wszystkie posty możesz czytać, a programy pobierać bez rejestracji. Aby samemu pisać posty, potrzebna jest bezpłatna rejestracja. Uwaga: ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="154"/>
        <source>Hier finden Sie die Accountverwaltung. Sie können hier Ihren Transferstand abfragen ( Block- und Testaccount ), oder zusätzliches Volumen buchen. Zudem können Sie uns hier über Störungen im System oder Copyrightverstöße informieren ...</source>
        <translation>Tutaj znajdziesz zarządzanie kontem. Możesz sprawdzić stan transferu (konta blokowe i testowe) lub dokupić dodatkowy limit. Możesz też zgłosić nam awarie systemu lub naruszenia praw autorskich ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="165"/>
        <source>Hier starten Sie Ihre Downloads. Nachdem Sie Ihre ausgesuchten Dateien hier aufgelistet sehen, brauchen Sie eigentlich nur noch auf den grünen Startbutton klicken, um den Download zu starten. Sollte die Verbindung einmal fehlschlagen, kann dies ...</source>
        <translation>Tutaj rozpoczynasz pobieranie. Gdy wybrane pliki pojawią się na liście, wystarczy kliknąć zielony przycisk startu, aby rozpocząć pobieranie. Jeśli połączenie kiedyś się nie powiedzie, może to ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="172"/>
        <source>Zum Anzeigen des Inhalts eines Pools, klicken Sie zuerst auf den NZB-Button mit der Lupe. Nach Bestätigung des Hinweises klicken Sie dann auf einen der beiden Buttons neben dem Tagesdatum. Zum übertragen in die Transferliste einfach mit Maus ...</source>
        <translation>Aby wyświetlić zawartość puli, kliknij najpierw przycisk NZB z lupą. Po potwierdzeniu komunikatu kliknij jeden z dwóch przycisków obok daty. Aby przenieść pozycje na listę transferów, po prostu użyj myszy ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="177"/>
        <source>Geben Sie Suchbegriffe nicht zu speziell ein, oder suchen Sie nur nach einem Teil des gesamten Suchbegriffs. Achtung: Einige Suchbegriffe sind ausgeschlossen (zB MP3, gif, jpg..), da diese zu allgemein sind. Zum übertragen in die Transferliste, ...</source>
        <translation>Nie wpisuj zbyt szczegółowych fraz lub szukaj tylko części całej frazy. Uwaga: niektóre frazy są wykluczone (np. MP3, gif, jpg..), ponieważ są zbyt ogólne. Aby przenieść wyniki na listę transferów, ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="184"/>
        <source>Sie können sich die Links anzeigen lassen, indem Sie auf den Herz-Button klicken. Anschließend können Sie sich die Links wie in Ihrem Webbrowser anzeigen lassen, indem Sie auf den jeweiligen Link in der Navi-Leiste klicken ...</source>
        <translation>Linki możesz wyświetlić, klikając przycisk z sercem. Następnie możesz otwierać linki jak w przeglądarce, klikając odpowiedni link na pasku nawigacji ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="189"/>
        <source>Hier befindet sich ein Online Newsreader. Sie können in aller Ruhe über Textgruppen surfen ...</source>
        <translation>Tutaj znajduje się czytnik grup online. Możesz spokojnie przeglądać grupy tekstowe ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="192"/>
        <source>Hier wird die Versionsinfo angezeigt ...</source>
        <translation>Tutaj wyświetlane są informacje o wersji ...</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="199"/>
        <source>Kurz-Tip:</source>
        <translation>Krótka wskazówka:</translation>
    </message>
    <message>
        <location filename="../TfrmMainHandlers.cpp" line="159"/>
        <source>Hier werden alle Meldungen und Zustände des aktuellen Downloads angezeigt. Sollte ein Download fehlschlagen, speichern Sie bitte dieses Protokoll und senden Sie es zusammen mit der NZB-Datei an unseren Support (%1), damit wir die Ursache untersuchen können ...</source>
        <translation>Tutaj wyświetlane są wszystkie komunikaty i stany bieżącego pobierania. Jeśli pobieranie się nie powiedzie, zapisz ten dziennik i wyślij go razem z plikiem NZB do naszej pomocy technicznej (%1), abyśmy mogli zbadać przyczynę ...</translation>
    </message>
    <message>
        <location filename="../../engine/ParRarButton.cpp" line="23"/>
        <source>Par und Rar starten und stoppen (Button gedrückt = starten, Button normal = gestoppt)</source>
        <translation>Uruchom i zatrzymaj par i rar (przycisk wciśnięty = uruchom, przycisk zwykły = zatrzymane)</translation>
    </message>
</context>
<context>
    <name>TfrmSaveDlg</name>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="40"/>
        <source>Bitte wählen Sie einen Verzeichnisnamen</source>
        <translation>Wybierz nazwę folderu</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="41"/>
        <source>Bitte geben Sie den gewünschten Verzeichnisnamen ein :</source>
        <translation>Wpisz żądaną nazwę folderu:</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="42"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="43"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="85"/>
        <source>Bitte geben Sie einen Verzeichnisnamen an.</source>
        <translation>Podaj nazwę folderu.</translation>
    </message>
    <message>
        <location filename="../TfrmSaveDlg.cpp" line="90"/>
        <source>Sie haben einen ungültigen Verzeichnisnamen eingegeben. Bitte überprüfen Sie Ihre Eingabe !</source>
        <translation>Wpisano nieprawidłową nazwę folderu. Sprawdź wprowadzone dane!</translation>
    </message>
</context>
</TS>
