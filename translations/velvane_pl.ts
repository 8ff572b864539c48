<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Import</source>
        <extracomment>Drawn on the import button, 117 x 37 pixels beside an arrow: about 9 letters at most (79 pixels).</extracomment>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>Drawn on the button that opens the poster manager, 133 x 21 pixels (125 for the words).</extracomment>
        <translation>Menedżer plakatów</translation>
    </message>
    <message>
        <source>Browse</source>
        <extracomment>Drawn on the small gold button that chooses the picture, 56 x 16 pixels: one short word (50 pixels).</extracomment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <extracomment>First line of the web-site banner, 128 pixels.</extracomment>
        <translation>Odwiedź stronę</translation>
    </message>
    <message>
        <source>posters, tips, news</source>
        <extracomment>Second line of the web-site banner, small letters, 128 pixels.</extracomment>
        <translation>plakaty, porady, nowości</translation>
    </message>
    <message>
        <source>Posters on</source>
        <extracomment>The posters switch in the title band when posters are on, beside its toggle: 78 pixels.</extracomment>
        <translation>Plakaty wł.</translation>
    </message>
    <message>
        <source>Posters off</source>
        <extracomment>The posters switch when posters are switched off: 78 pixels.</extracomment>
        <translation>Plakaty wył.</translation>
    </message>
    <message>
        <source>Posters</source>
        <extracomment>The posters switch while its state is not known: 78 pixels.</extracomment>
        <translation>Plakaty</translation>
    </message>
    <message>
        <source>Your own picture,
framed for the game.</source>
        <extracomment>Under the emblem of the main window, two centred lines of about 150 pixels; the line break may move.</extracomment>
        <translation>Twój własny obraz,
oprawiony dla gry.</translation>
    </message>
    <message>
        <source>your poster hangs here</source>
        <extracomment>On the empty wall where the poster preview hangs, under &quot;256 x 512&quot;, 250 pixels.</extracomment>
        <translation>tu zawiśnie twój plakat</translation>
    </message>
</context>
<context>
    <name>BitmapSelection</name>
    <message>
        <source>Not a valid Poster size (256x512).</source>
        <translation>Nieprawidłowy rozmiar plakatu (256x512).</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2.</source>
        <translation>Obraz %1 jest za duży: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be read.</source>
        <translation>Plik %1 nie jest obrazem, który da się odczytać.</translation>
    </message>
</context>
<context>
    <name>CatalogueCache</name>
    <message>
        <source></source>
        <comment>The game&apos;s file of catalogue pictures (the small pictures Buy mode shows for each object), and why one cannot be read or changed.</comment>
        <translation></translation>
    </message>
    <message>
        <source>it is not a sound package: %1</source>
        <translation>to nie jest poprawny pakiet: %1</translation>
    </message>
    <message>
        <source>the poster names no model, which the key is made of</source>
        <translation>plakat nie wskazuje modelu, z którego powstaje klucz</translation>
    </message>
</context>
<context>
    <name>CatalogueRefresh</name>
    <message>
        <source></source>
        <comment>The game keeps the small picture Buy mode shows for each object (its catalogue picture) in a file of its own. After a poster is replaced, its old picture is taken out of that file so the game draws the new one. &quot;Ctrl+right-click&quot; is the game&apos;s own way to redraw one picture: keep the key names as the player&apos;s keyboard shows them.</comment>
        <translation></translation>
    </message>
    <message>
        <source>The game is running (%1), so its catalogue pictures were left as they are. %2</source>
        <extracomment>%1 is the game&apos;s program (Sims2EP9.exe), %2 how to redraw the picture in the game.</extracomment>
        <translation>Gra jest uruchomiona (%1), więc jej obrazki katalogu pozostawiono bez zmian. %2</translation>
    </message>
    <message>
        <source>%1 is held open by another program (the game, most likely), so it was left as it is. %2</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 how to redraw the picture in the game.</extracomment>
        <translation>%1 jest otwarty w innym programie (najpewniej w grze), więc pozostawiono go bez zmian. %2</translation>
    </message>
    <message>
        <source>If Buy mode shows the poster&apos;s old picture, Ctrl+right-click that picture in the catalogue: the game draws it again.</source>
        <translation>Jeśli tryb kupowania pokazuje stary obrazek plakatu, kliknij ten obrazek w katalogu prawym przyciskiem myszy z wciśniętym Ctrl: gra narysuje go od nowa.</translation>
    </message>
    <message>
        <source>The game keeps no catalogue pictures beside %1 yet: there is nothing to refresh.</source>
        <translation>Gra nie przechowuje jeszcze obrazków katalogu obok %1: nie ma czego odświeżać.</translation>
    </message>
    <message>
        <source>The catalogue picture of %1 cannot be found in the game&apos;s cache (%2), so the cache was left as it is. %3</source>
        <extracomment>%1 is a poster file, %2 why its key cannot be told, %3 how to redraw the picture.</extracomment>
        <translation>Nie da się znaleźć obrazka katalogu dla %1 w pamięci podręcznej gry (%2), więc pozostawiono ją bez zmian. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 cannot be read (%2), so the file was left as it is. %3</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 what is wrong with it, %3 how to redraw the picture in the game.</extracomment>
        <translation>Nie można odczytać obrazków katalogu gry, %1 (%2), więc plik pozostawiono bez zmian. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue holds no picture of this poster that could be found. %1</source>
        <translation>Katalog gry nie zawiera żadnego obrazka tego plakatu, który dałoby się znaleźć. %1</translation>
    </message>
    <message numerus="yes">
        <source>The game&apos;s catalogue kept %n old picture(s) of this poster: taken out of %1, so the game draws the new one when it next starts (the file as it was is kept as %2).</source>
        <extracomment>%n is how many pictures were taken out, %1 the game&apos;s file of catalogue pictures, %2 the copy kept of it.</extracomment>
        <translation>
            <numerusform>Katalog gry zawierał %n stary obrazek tego plakatu: usunięto go z %1, więc gra narysuje nowy przy następnym uruchomieniu (plik w poprzedniej postaci zachowano jako %2).</numerusform>
            <numerusform>Katalog gry zawierał %n stare obrazki tego plakatu: usunięto je z %1, więc gra narysuje nowy przy następnym uruchomieniu (plik w poprzedniej postaci zachowano jako %2).</numerusform>
            <numerusform>Katalog gry zawierał %n starych obrazków tego plakatu: usunięto je z %1, więc gra narysuje nowy przy następnym uruchomieniu (plik w poprzedniej postaci zachowano jako %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 were moved aside to %2: the game draws every catalogue picture anew when it next starts, which takes a while once.</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 the name it was moved to.</extracomment>
        <translation>Obrazki katalogu gry, %1, odłożono na bok jako %2: przy następnym uruchomieniu gra narysuje od nowa wszystkie obrazki katalogu, co jednorazowo chwilę potrwa.</translation>
    </message>
</context>
<context>
    <name>ChosenDownloadFolder</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Nie ma folderu %1.</translation>
    </message>
    <message>
        <source>%1 is the posters folder itself; the Downloads folder is the one above it: %2</source>
        <translation>%1 to sam folder plakatów; folder Downloads jest poziom wyżej: %2</translation>
    </message>
    <message>
        <source>%1 holds the game&apos;s Downloads folder; the posters go there: %2</source>
        <translation>%1 zawiera folder Downloads gry; plakaty trafią tam: %2</translation>
    </message>
    <message>
        <source>%1 is not a Downloads folder, nor inside one. The game loads posters only from &quot;Downloads&quot; in its folder under &quot;EA Games&quot; in your documents: posters put here may not show in the game.</source>
        <translation>%1 nie jest folderem Downloads ani nie leży w takim folderze. Gra wczytuje plakaty tylko z folderu „Downloads” w swoim folderze w „EA Games” w twoich dokumentach: plakaty umieszczone tutaj mogą nie pojawić się w grze.</translation>
    </message>
    <message>
        <source>Chosen by you; &apos;posterctl set-downloads --clear&apos; goes back to the folder the game&apos;s settings name.</source>
        <translation>Wybrany przez ciebie; &apos;posterctl set-downloads --clear&apos; przywraca folder wskazany w ustawieniach gry.</translation>
    </message>
    <message>
        <source>The folder you chose, %1, is not there; using the one the game&apos;s settings name.</source>
        <translation>Wybrany przez ciebie folder %1 nie istnieje; używany jest folder wskazany w ustawieniach gry.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings, but not there: start the game once, or choose the folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Ustalony na podstawie ustawień gry, ale nie istnieje: uruchom grę raz albo wybierz folder poleceniem &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings.</source>
        <translation>Ustalony na podstawie ustawień gry.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found.</source>
        <translation>Nie znaleziono folderu Downloads gry.</translation>
    </message>
    <message>
        <source>Choose the folder where the game keeps its downloads (&quot;Downloads&quot; in the game&apos;s folder under &quot;EA Games&quot; in your documents), or go on without it: posters cannot be imported until a Downloads folder is there.</source>
        <translation>Wybierz folder, w którym gra przechowuje pobrane pliki („Downloads” w folderze gry w „EA Games” w twoich dokumentach), albo kontynuuj bez niego: dopóki nie będzie folderu Downloads, nie da się importować plakatów.</translation>
    </message>
    <message>
        <source>The Downloads folder you chose, %1, is not there any more.</source>
        <translation>Wybrany przez ciebie folder Downloads, %1, już nie istnieje.</translation>
    </message>
    <message>
        <source>Until it is back, posters go to the folder the game&apos;s settings name: %1</source>
        <translation>Dopóki nie wróci, plakaty trafiają do folderu wskazanego w ustawieniach gry: %1</translation>
    </message>
    <message>
        <source>Use this folder all the same?</source>
        <translation>Mimo to użyć tego folderu?</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Nie można utworzyć folderu plakatów %1.</translation>
    </message>
    <message>
        <source>Start the game once, or choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Uruchom grę raz albo wybierz jej folder Downloads poleceniem &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, and then this program again.</source>
        <translation>Uruchom grę raz, a potem ponownie ten program.</translation>
    </message>
    <message>
        <source>It should be at %1. The game makes it when it first starts.</source>
        <translation>Powinien znajdować się tutaj: %1. Gra tworzy go przy pierwszym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>CutShortWork</name>
    <message>
        <source>The import of %1 into slot %2 was cut short before its poster was in place; it was undone, and the slot keeps what it had.</source>
        <translation>Import %1 do slotu %2 został przerwany, zanim jego plakat znalazł się na miejscu; import cofnięto, a slot zachowuje to, co miał.</translation>
    </message>
    <message>
        <source>The import of %1 into slot %2 was cut short; it was finished.</source>
        <translation>Import %1 do slotu %2 został przerwany; został dokończony.</translation>
    </message>
    <message>
        <source>The poster it replaces is still there: %1</source>
        <translation>Zastąpiony plakat nadal istnieje: %1</translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters off was cut short; it was finished: %n poster(s) switched off.</source>
        <translation>
            <numerusform>Wyłączanie plakatów zostało przerwane; zostało dokończone: wyłączono %n plakat.</numerusform>
            <numerusform>Wyłączanie plakatów zostało przerwane; zostało dokończone: wyłączono %n plakaty.</numerusform>
            <numerusform>Wyłączanie plakatów zostało przerwane; zostało dokończone: wyłączono %n plakatów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters on was cut short; it was finished: %n poster(s) switched on.</source>
        <translation>
            <numerusform>Włączanie plakatów zostało przerwane; zostało dokończone: włączono %n plakat.</numerusform>
            <numerusform>Włączanie plakatów zostało przerwane; zostało dokończone: włączono %n plakaty.</numerusform>
            <numerusform>Włączanie plakatów zostało przerwane; zostało dokończone: włączono %n plakatów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switching the posters off was cut short and could not be finished; they were switched back on:</source>
        <translation>Wyłączanie plakatów zostało przerwane i nie dało się go dokończyć; plakaty zostały z powrotem włączone:</translation>
    </message>
    <message>
        <source>Switching the posters on was cut short and could not be finished; they were switched back off:</source>
        <translation>Włączanie plakatów zostało przerwane i nie dało się go dokończyć; plakaty zostały z powrotem wyłączone:</translation>
    </message>
    <message>
        <source>A change to the posters was cut short before it began; nothing needed mending.</source>
        <translation>Zmiana plakatów została przerwana, zanim się zaczęła; nie trzeba było niczego naprawiać.</translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>not found</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>Documents folder (HKEY_CURRENT_USER\%1, %2): %3</source>
        <translation>Folder dokumentów (HKEY_CURRENT_USER\%1, %2): %3</translation>
    </message>
    <message>
        <source>Download folder as the game names it: %1</source>
        <translation>Folder Downloads według gry: %1</translation>
    </message>
    <message>
        <source>That folder has no place on this machine.</source>
        <translation>Ten folder nie odpowiada żadnemu miejscu na tym komputerze.</translation>
    </message>
    <message>
        <source>On this machine: %1 (exists)</source>
        <translation>Na tym komputerze: %1 (istnieje)</translation>
    </message>
    <message>
        <source>On this machine: %1 (does not exist yet)</source>
        <translation>Na tym komputerze: %1 (jeszcze nie istnieje)</translation>
    </message>
    <message>
        <source>Game&apos;s folder name (HKEY_LOCAL_MACHINE\%1, %2)</source>
        <translation>Nazwa folderu gry (HKEY_LOCAL_MACHINE\%1, %2)</translation>
    </message>
    <message>
        <source>No copy of the game was found on this computer. The game makes its folder (with its Downloads folder) under &quot;EA Games&quot; in your documents when it first starts.</source>
        <translation>Na tym komputerze nie znaleziono żadnej kopii gry. Gra tworzy swój folder (wraz z folderem Downloads) w „EA Games” w twoich dokumentach przy pierwszym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>DownloadFolderDialog</name>
    <message>
        <source>Choose Folder...</source>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <source>Go On Without</source>
        <translation>Kontynuuj bez niego</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder</source>
        <extracomment>The title of the dialog that chooses the folder.</extracomment>
        <translation>Folder Downloads gry</translation>
    </message>
</context>
<context>
    <name>EnableSwitch</name>
    <message>
        <source>%1 stays switched on: %2 is already there.</source>
        <translation>%1 pozostaje włączony: %2 już istnieje.</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2 is already there.</source>
        <translation>%1 pozostaje wyłączony: %2 już istnieje.</translation>
    </message>
    <message>
        <source>%1 stays switched on: %2</source>
        <translation>%1 pozostaje włączony: %2</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2</source>
        <translation>%1 pozostaje wyłączony: %2</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder is not known, so no poster was switched.</source>
        <translation>Folder Downloads gry jest nieznany, więc żaden plakat nie został przełączony.</translation>
    </message>
    <message>
        <source>%1 could not be given its name %2 back.</source>
        <translation>Nie udało się przywrócić plikowi %1 jego nazwy %2.</translation>
    </message>
    <message>
        <source>The posters switch was left as it was.</source>
        <translation>Przełącznik plakatów pozostał bez zmian.</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Plik %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the disk that holds %2 is full (%3 KB needed, %4 KB free).</source>
        <translation>Nie można zapisać %1: dysk, na którym jest %2, jest pełny (potrzeba %3 KB, wolne %4 KB).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Nie można usunąć %1: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Nie można zmienić nazwy %1 na %2: %3</translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>Part of the picture the poster keeps</source>
        <translation>Fragment obrazu na plakacie</translation>
    </message>
    <message>
        <source>Drag the frame, or move it with the arrow keys,
to choose the part of the picture the poster keeps.</source>
        <translation>Przeciągnij ramkę albo przesuń ją strzałkami,
by wybrać fragment obrazu widoczny na plakacie.</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>The button that fits the picture to the poster as chosen.</extracomment>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <extracomment>The button that takes a transparent picture laid on the chosen colour.</extracomment>
        <translation>Użyj tego obrazu</translation>
    </message>
</context>
<context>
    <name>FolderMatch</name>
    <message>
        <source>%1 holds several folders named %2 (%3); using %4.</source>
        <translation>%1 zawiera kilka folderów o nazwie %2 (%3); używany jest %4.</translation>
    </message>
</context>
<context>
    <name>FoundGames</name>
    <message>
        <source>No registry key names this game; its folder holds &quot;%1&quot;, so it has run. Folder name</source>
        <translation>Żaden klucz rejestru nie wskazuje tej gry; jej folder zawiera „%1”, więc była uruchamiana. Nazwa folderu</translation>
    </message>
    <message>
        <source>Legacy Collection&apos;s folder name (HKEY_CURRENT_USER\%1, %2)</source>
        <translation>Nazwa folderu Legacy Collection (HKEY_CURRENT_USER\%1, %2)</translation>
    </message>
    <message>
        <source>no place on this machine</source>
        <translation>brak odpowiednika na tym komputerze</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>istnieje</translation>
    </message>
    <message>
        <source>does not exist yet</source>
        <translation>jeszcze nie istnieje</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2</source>
        <translation>„%1”, %2</translation>
    </message>
    <message>
        <source>Downloads: %1 (%2)</source>
        <translation>Downloads: %1 (%2)</translation>
    </message>
    <message>
        <source>The Legacy Collection starts with custom content switched off: turn it on in the game&apos;s options, or the game ignores the posters.</source>
        <translation>Legacy Collection uruchamia się z wyłączoną zawartością niestandardową: włącz ją w opcjach gry, inaczej gra pominie plakaty.</translation>
    </message>
    <message>
        <source>not there: the game has never been started here; start it once and it makes its folder</source>
        <translation>nie istnieje: gra nie była tu nigdy uruchamiana; uruchom ją raz, a utworzy swój folder</translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <source>More than one copy of the game is on this computer. Which one are the posters for? You can change this later with &apos;posterctl use&apos;.</source>
        <translation>Na tym komputerze jest więcej niż jedna kopia gry. Dla której z nich są plakaty? Możesz to później zmienić poleceniem &apos;posterctl use&apos;.</translation>
    </message>
    <message>
        <source>its Downloads folder is made when you pick it</source>
        <translation>jej folder Downloads zostanie utworzony, gdy ją wybierzesz</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; has no place on this computer (%2).</source>
        <translation>Folder Downloads gry „%1” nie odpowiada żadnemu miejscu na tym komputerze (%2).</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; is not there yet: %2.</source>
        <translation>Folder Downloads gry „%1” jeszcze nie istnieje: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1: the game&apos;s own folder must be there (start the game once).</source>
        <translation>Nie można utworzyć %1: musi istnieć własny folder gry (uruchom grę raz).</translation>
    </message>
    <message>
        <source>The game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>Gra nie utworzyła jeszcze swojego folderu Downloads, więc został utworzony teraz: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) has never been started, so its folder under &quot;EA Games&quot; is not there and nothing can be put where it will look: start the game once, and then pick it.</source>
        <translation>Gra „%1” (%2) nigdy nie była uruchamiana, więc jej folder w „EA Games” nie istnieje i nie da się niczego umieścić tam, gdzie gra będzie szukać: uruchom grę raz, a potem ją wybierz.</translation>
    </message>
</context>
<context>
    <name>GameChoiceDialog</name>
    <message>
        <source>Use This Game</source>
        <translation>Użyj tej gry</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>There is a poster already imported in that slot</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots (01 to 10) that the main window offers.</extracomment>
        <translation>W tym slocie jest już zaimportowany plakat</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <extracomment>%1 is the name of the poster now in the slot.</extracomment>
        <translation>Nazwa: %1</translation>
    </message>
    <message>
        <source>Name : %1 (switched off)</source>
        <extracomment>%1 is the name of the poster now in the slot, which is switched off (not loaded by the game).</extracomment>
        <translation>Nazwa: %1 (wyłączony)</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Load a Poster First</source>
        <translation>Najpierw wczytaj plakat</translation>
    </message>
    <message>
        <source>Poster Imported! Enjoy</source>
        <translation>Plakat zaimportowany! Miłej zabawy</translation>
    </message>
    <message>
        <source>Type the poster&apos;s name first: it is the poster&apos;s title in the game&apos;s catalogue, and the name of its file.</source>
        <translation>Najpierw wpisz nazwę plakatu: to jego tytuł w katalogu gry i zarazem nazwa jego pliku.</translation>
    </message>
    <message>
        <source>The picture %1 is gone: it was moved, renamed or deleted since you chose it. Choose the picture again (Browse).</source>
        <translation>Obraz %1 zniknął: od chwili wybrania został przeniesiony, przemianowany lub usunięty. Wybierz obraz ponownie (przycisk Wybierz).</translation>
    </message>
    <message>
        <source>The slot must be a number from 1 to 10, not &quot;%1&quot;.</source>
        <translation>Slot musi być liczbą od 1 do 10, a nie „%1”.</translation>
    </message>
    <message>
        <source>An import is already under way.</source>
        <translation>Import już trwa.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used.</source>
        <translation>Nie można użyć obrazu %1.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 does not exist. Start the game once so that it makes the folder, or choose the folder (posterctl set-downloads DIR).</source>
        <translation>Folder Downloads gry %1 nie istnieje. Uruchom grę raz, żeby go utworzyła, albo wybierz folder (posterctl set-downloads DIR).</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Nie można utworzyć folderu plakatów %1.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started: %2</source>
        <translation>Nie udało się uruchomić konwertera %1: %2</translation>
    </message>
    <message>
        <source>The conversion of the picture was interrupted.</source>
        <translation>Konwersja obrazu została przerwana.</translation>
    </message>
    <message>
        <source>The converter crashed while converting the picture.</source>
        <translation>Konwerter uległ awarii podczas konwersji obrazu.</translation>
    </message>
    <message>
        <source>The converter could not convert the picture (exit code %1).</source>
        <translation>Konwerter nie zdołał przekonwertować obrazu (kod wyjścia %1).</translation>
    </message>
    <message>
        <source>The converter wrote no texture.</source>
        <translation>Konwerter nie zapisał żadnej tekstury.</translation>
    </message>
    <message>
        <source>The converter&apos;s texture %1 cannot be used: %2</source>
        <translation>Nie można użyć tekstury %1 z konwertera: %2</translation>
    </message>
    <message>
        <source>The template package cannot be read.</source>
        <translation>Nie można odczytać pakietu szablonu.</translation>
    </message>
    <message>
        <source>The template package %1 is damaged: %2</source>
        <translation>Pakiet szablonu %1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>The poster was not imported.</source>
        <translation>Plakat nie został zaimportowany.</translation>
    </message>
    <message>
        <source>The new poster is in place, but the poster it replaces is still there:
%1</source>
        <translation>Nowy plakat jest na miejscu, ale plakat, który zastępuje, nadal istnieje:
%1</translation>
    </message>
    <message>
        <source>The posters are switched off, so this one is switched off too: the game loads it when you switch the posters on.</source>
        <translation>Plakaty są wyłączone, więc ten też jest wyłączony: gra wczyta go, gdy włączysz plakaty.</translation>
    </message>
    <message>
        <source>It cannot show these characters: %1.</source>
        <extracomment>%1 lists the characters (separated by blanks) that the game&apos;s catalogue cannot show.</extracomment>
        <translation>Nie potrafi wyświetlić tych znaków: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the poster&apos;s name, so the poster would have no title there.</source>
        <translation>Katalog gry nie potrafi wyświetlić znaków nazwy plakatu, więc plakat nie miałby tam tytułu.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the poster&apos;s title as &quot;%1&quot;.</source>
        <extracomment>%1 is the poster&apos;s title as the game&apos;s catalogue will show it.</extracomment>
        <translation>Katalog gry pokaże tytuł plakatu jako „%1”.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of a name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Mieści się tam tylko tyle pierwszych znaków nazwy: %1.</translation>
    </message>
    <message>
        <source>The poster&apos;s file keeps the whole name.</source>
        <translation>Plik plakatu zachowuje pełną nazwę.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the author&apos;s name, so it would show no author.</source>
        <translation>Katalog gry nie potrafi wyświetlić znaków nazwy autora, więc nie pokazałby autora.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the author as &quot;%1&quot;.</source>
        <extracomment>%1 is the author&apos;s name as the game&apos;s catalogue will show it.</extracomment>
        <translation>Katalog gry pokaże autora jako „%1”.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of an author&apos;s name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Mieści się tam tylko tyle pierwszych znaków nazwy autora: %1.</translation>
    </message>
    <message>
        <source>Import the poster with these texts? Choose No to change them.</source>
        <translation>Zaimportować plakat z tymi tekstami? Wybierz Nie, aby je zmienić.</translation>
    </message>
</context>
<context>
    <name>ImportLock</name>
    <message>
        <source>Another import is under way (in the window or posterctl).</source>
        <translation>Trwa inny import (w oknie lub w posterctl).</translation>
    </message>
    <message>
        <source>%1 is changed only when it has finished.</source>
        <translation>Folder %1 zostanie zmieniony dopiero po zakończeniu tamtego importu.</translation>
    </message>
    <message>
        <source>Try again when it has finished.</source>
        <translation>Spróbuj ponownie, gdy tamten import się zakończy.</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import: the folder cannot be written to.</source>
        <translation>Nie można zablokować %1 na czas importu: nie da się zapisywać w tym folderze.</translation>
    </message>
    <message>
        <source>Waiting for it to finish...</source>
        <translation>Czekam, aż tamten import się zakończy...</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import.</source>
        <translation>Nie można zablokować %1 na czas importu.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Velvane Posters speaks %1 from its next start.</source>
        <extracomment>Said once a language is chosen in the window, in the chosen language. %1 is the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>Od następnego uruchomienia Velvane Posters będzie używać języka: %1.</translation>
    </message>
    <message>
        <source>Velvane Posters speaks the system&apos;s language from its next start.</source>
        <extracomment>Said once &quot;System language&quot; is chosen in the window&apos;s language menu.</extracomment>
        <translation>Od następnego uruchomienia Velvane Posters będzie używać języka systemu.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you have conflict with other object uncheck this option to disable posters</source>
        <extracomment>The tooltip of the &quot;Posters Enabled&quot; switch.</extracomment>
        <translation>Jeśli masz konflikt z innym obiektem, odznacz tę opcję, aby wyłączyć plakaty</translation>
    </message>
    <message>
        <source>bmp files (.bmp)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>Pliki bmp (.bmp)</translation>
    </message>
    <message>
        <source>Pictures (BMP, PNG, JPEG, GIF)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>Obrazy (BMP, PNG, JPEG, GIF)</translation>
    </message>
    <message>
        <source>help</source>
        <extracomment>The caption of the small help button in the window&apos;s title band.</extracomment>
        <translation>info</translation>
    </message>
    <message>
        <source>Poster Name</source>
        <translation>Nazwa plakatu</translation>
    </message>
    <message>
        <source>Author Name</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Rating Fun</source>
        <extracomment>The poster&apos;s fun rating in the game, 1 to 10.</extracomment>
        <translation>Zabawa</translation>
    </message>
    <message>
        <source>Rating Room</source>
        <extracomment>The poster&apos;s room (decoration) rating in the game, 1 to 10.</extracomment>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Select Slot</source>
        <extracomment>&quot;Slot&quot;: one of the ten poster slots (01 to 10); a poster imported into a slot replaces the one there.</extracomment>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Posters Enabled</source>
        <extracomment>The switch that makes the game load the posters or not.</extracomment>
        <translation>Plakaty włączone</translation>
    </message>
    <message>
        <source>Choose the poster&apos;s bitmap</source>
        <translation>Wybierz bitmapę plakatu</translation>
    </message>
    <message>
        <source>Import the poster</source>
        <translation>Importuj plakat</translation>
    </message>
    <message>
        <source>Poster manager</source>
        <translation>Menedżer plakatów</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Poster preview</source>
        <translation>Podgląd plakatu</translation>
    </message>
    <message>
        <source>An import is under way. Choose the next picture when it has finished.</source>
        <translation>Trwa import. Wybierz następny obraz, gdy się zakończy.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The caption of the small button under the title band&apos;s switch that asks which copy of the game the posters are for (room for about 8 narrow letters).</extracomment>
        <translation>gra</translation>
    </message>
    <message>
        <source>Which copy of the game the posters are for</source>
        <translation>Dla której kopii gry są plakaty</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The tooltip of the title band&apos;s language button, and the name a screen reader says.</extracomment>
        <translation>Język</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>The first item of the window&apos;s language menu: no language of its own, the system&apos;s.</extracomment>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>An import is under way. Choose the game when it has finished.</source>
        <translation>Trwa import. Wybierz grę, gdy się zakończy.</translation>
    </message>
</context>
<context>
    <name>PackageIndex</name>
    <message>
        <source>%1 resource #%2</source>
        <translation>%1 nr %2</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>bajt %1</translation>
    </message>
    <message>
        <source>bytes %1 to %2</source>
        <translation>bajty od %1 do %2</translation>
    </message>
    <message>
        <source>The file is not a game package: it does not begin with a DBPF header.</source>
        <translation>Plik nie jest pakietem gry: nie zaczyna się od nagłówka DBPF.</translation>
    </message>
    <message>
        <source>The package is of version %1.%2; the game reads version 1 packages.</source>
        <translation>Pakiet ma wersję %1.%2; gra czyta pakiety w wersji 1.</translation>
    </message>
    <message>
        <source>The package&apos;s index is of version %1; the game reads version 7.</source>
        <translation>Indeks pakietu ma wersję %1; gra czyta wersję 7.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) overlaps the package header.</source>
        <translation>Indeks pakietu (wpisy: %1; %2) nachodzi na nagłówek pakietu.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) lies outside the file, which has %3 bytes.</source>
        <translation>Indeks pakietu (wpisy: %1; %2) leży poza plikiem, który ma %3 B.</translation>
    </message>
    <message>
        <source>The package&apos;s index says it has %1 bytes, but its %2 entries of %3 bytes take %4.</source>
        <translation>Indeks pakietu podaje rozmiar %1 B, ale jego wpisy (%2, po %3 B) zajmują %4 B.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) lies outside the file, which has %3 bytes.</source>
        <translation>Zasób pakietu %1 (%2) leży poza plikiem, który ma %3 B.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the package header.</source>
        <translation>Zasób pakietu %1 (%2) nachodzi na nagłówek pakietu.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the index (%3).</source>
        <translation>Zasób pakietu %1 (%2) nachodzi na indeks (%3).</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) and %3 (%4) overlap.</source>
        <translation>Zasoby pakietu %1 (%2) i %3 (%4) nachodzą na siebie.</translation>
    </message>
    <message>
        <source></source>
        <comment>What is wrong with a package file&apos;s table of contents (its index), said of the template and of posters. &quot;DBPF&quot; is the name of the package format.</comment>
        <translation></translation>
    </message>
</context>
<context>
    <name>PictureFit</name>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Nie można odczytać obrazu %1: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to fit the picture %1.</source>
        <translation>Za mało pamięci, by dopasować obraz %1.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; a poster is %3 x %4.</source>
        <translation>Obraz ma %1 x %2 pikseli; plakat ma %3 x %4.</translation>
    </message>
    <message>
        <source>It is smaller than the poster on both sides: it will be enlarged and look soft.</source>
        <translation>Jest mniejszy od plakatu w obu wymiarach: zostanie powiększony i będzie nieostry.</translation>
    </message>
    <message>
        <source>Fit it to the poster?</source>
        <translation>Dopasować go do plakatu?</translation>
    </message>
    <message>
        <source>Fill the poster (the edges that overhang are cut off)</source>
        <translation>Wypełnij plakat (wystające krawędzie zostaną przycięte)</translation>
    </message>
    <message>
        <source>Show the whole picture (with bars)</source>
        <translation>Pokaż cały obraz (z paskami)</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <extracomment>The colour of the bars that fill the space left beside or above a whole picture.</extracomment>
        <translation>Kolor pasków</translation>
    </message>
    <message>
        <source>The picture has transparent parts. The game shows a poster without transparency, so they are laid on the background colour.</source>
        <extracomment>Said of a picture with transparent (see-through) parts.</extracomment>
        <translation>Obraz ma przezroczyste fragmenty. Gra pokazuje plakaty bez przezroczystości, więc zostaną one nałożone na kolor tła.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <extracomment>The colour under the transparent parts of a picture (and of the bars beside it).</extracomment>
        <translation>Kolor tła</translation>
    </message>
</context>
<context>
    <name>PictureInput</name>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>plik jest krótszy, niż podaje jego nagłówek</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>nagłówek BMP jest niepełny</translation>
    </message>
    <message>
        <source>the BMP header is of an unknown kind</source>
        <translation>nagłówek BMP jest nieznanego rodzaju</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>obraz nie ma pikseli</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the largest side is %3</source>
        <translation>obraz ma %1 x %2 pikseli; najdłuższy dopuszczalny bok to %3</translation>
    </message>
    <message>
        <source>this kind of BMP (%1 bits per pixel, compression %2) is not supported</source>
        <extracomment>%1 is a number of bits per pixel, %2 the number of the BMP&apos;s compression method.</extracomment>
        <translation>ten rodzaj BMP (bity na piksel: %1, kompresja %2) nie jest obsługiwany</translation>
    </message>
    <message>
        <source>a run-length BMP cannot run top-down</source>
        <translation>BMP z kompresją RLE nie może być zapisany od góry do dołu</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the most is %3 pixels in all</source>
        <translation>obraz ma %1 x %2 pikseli; dopuszczalne maksimum to łącznie %3 pikseli</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels</source>
        <extracomment>Why a picture is refused, after &quot;The picture FILE is too large:&quot;. %3 is its format (JPEG, PNG, BMP, GIF), %4 a number of megapixels.</extracomment>
        <translation>ma %1 x %2 pikseli, a największy przyjmowany obraz %3 to %4 Mpx</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels (such as 8192 x 8192)</source>
        <translation>ma %1 x %2 pikseli, a największy przyjmowany obraz %3 to %4 Mpx (np. 8192 x 8192)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file cannot be taken as a picture; these texts follow &quot;The picture FILE cannot be read:&quot; and start in lower case.</extracomment>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file is not a picture that can be read</source>
        <translation>plik nie jest obrazem, który da się odczytać</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>brakuje pamięci, by go wczytać</translation>
    </message>
    <message>
        <source>the JPEG data ends early</source>
        <translation>dane JPEG urywają się przedwcześnie</translation>
    </message>
    <message>
        <source>the PNG data ends early</source>
        <translation>dane PNG urywają się przedwcześnie</translation>
    </message>
    <message>
        <source>the GIF data ends early</source>
        <translation>dane GIF urywają się przedwcześnie</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>nie można odczytać obrazu: %1</translation>
    </message>
    <message>
        <source>the JPEG data is damaged (%1)</source>
        <translation>dane JPEG są uszkodzone (%1)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder, not a picture</source>
        <translation>to folder, a nie obraz</translation>
    </message>
    <message>
        <source></source>
        <comment>Why a picture the player chose cannot be used. These are reasons, in lower case: they follow &quot;The picture FILE is too large:&quot; or &quot;The picture FILE cannot be read:&quot;.</comment>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlayersGames</name>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
</context>
<context>
    <name>PosterCard</name>
    <message>
        <source>cannot be shown</source>
        <extracomment>Drawn in place of a poster&apos;s picture that cannot be read from its file.</extracomment>
        <translation>brak podglądu</translation>
    </message>
    <message>
        <source>%1
Price %2
Fun %3
Room %4</source>
        <extracomment>Four lines beside a poster&apos;s picture in the manager: its title (%1), then its price and its fun and room ratings in the game. Keep the line breaks.</extracomment>
        <translation>%1
Cena %2
Zabawa %3
Otoczenie %4</translation>
    </message>
</context>
<context>
    <name>PosterCollection</name>
    <message>
        <source>Are you sure you want to delete this poster?</source>
        <extracomment>Followed on the next line by the list entry it is about (&quot;Slot-03 Sunset&quot;).</extracomment>
        <translation>Czy na pewno chcesz usunąć ten plakat?</translation>
    </message>
    <message>
        <source>Poster Deleted</source>
        <translation>Plakat usunięty</translation>
    </message>
    <message>
        <source>%1 (off)</source>
        <extracomment>A switched-off poster (one the game does not load) in the slot list: %1 is its name.</extracomment>
        <translation>%1 (wył.)</translation>
    </message>
    <message>
        <source>There is no poster &quot;%1&quot; in %2 any more.</source>
        <translation>W %2 nie ma już plakatu „%1”.</translation>
    </message>
    <message>
        <source>Several files in %1 are listed as &quot;%2&quot; (%3); nothing was deleted. Delete the one you mean from the folder.</source>
        <translation>Kilka plików w %1 figuruje jako „%2” (%3); niczego nie usunięto. Usuń właściwy plik z folderu.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <translation>Nie znaleziono folderu Downloads gry, więc nie ma plakatów do pokazania. Uruchom grę raz, żeby utworzyła ten folder, albo wybierz folder przy następnym imporcie.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 is not there, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <extracomment>%1 is the Downloads folder the game&apos;s settings name.</extracomment>
        <translation>Folder Downloads gry %1 nie istnieje, więc nie ma plakatów do pokazania. Uruchom grę raz, żeby utworzyła ten folder, albo wybierz folder przy następnym imporcie.</translation>
    </message>
</context>
<context>
    <name>PosterManagerWindow</name>
    <message>
        <source>Left Click to delete a poster</source>
        <translation>Kliknij, aby usunąć plakat</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>The poster manager&apos;s caption, followed by the tool&apos;s name.</extracomment>
        <translation>Menedżer plakatów</translation>
    </message>
    <message>
        <source>Share...</source>
        <extracomment>The manager&apos;s button that writes a copy of the poster shown to give to other players.</extracomment>
        <translation>Udostępnij...</translation>
    </message>
    <message>
        <source>Saves a copy of the poster shown, with an identity of its own, to give to other players: it goes beside their own posters without replacing one.</source>
        <translation>Zapisuje kopię pokazanego plakatu, z własną tożsamością, do przekazania innym graczom: trafia obok ich własnych plakatów, niczego nie zastępując.</translation>
    </message>
    <message>
        <source>Choose the poster to share first: move to it in the list with the arrow keys, so the card shows it.</source>
        <translation>Najpierw wybierz plakat do udostępnienia: przejdź do niego na liście strzałkami, aby karta go pokazała.</translation>
    </message>
    <message>
        <source>%1 (shared).package</source>
        <extracomment>The file name offered for a shared copy; %1 is the poster&apos;s name.</extracomment>
        <translation>%1 (udostępniony).package</translation>
    </message>
</context>
<context>
    <name>PosterNames</name>
    <message>
        <source>A poster name cannot contain the character %1.</source>
        <translation>Nazwa plakatu nie może zawierać znaku %1.</translation>
    </message>
    <message>
        <source>A poster name cannot contain control characters.</source>
        <translation>Nazwa plakatu nie może zawierać znaków sterujących.</translation>
    </message>
    <message>
        <source>A poster name cannot end with a dot or a space.</source>
        <translation>Nazwa plakatu nie może kończyć się kropką ani spacją.</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows and cannot name a poster.</source>
        <translation>%1 to nazwa urządzenia w systemie Windows i nie może być nazwą plakatu.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 lies too deep: the full path of a poster file in it would pass %2 characters, and the game cannot open such a file. Choose a Downloads folder with a shorter path.</source>
        <extracomment>%1 is the game&apos;s Downloads folder as the game names it, %2 a number of characters.</extracomment>
        <translation>Folder Downloads gry %1 leży zbyt głęboko: pełna ścieżka pliku plakatu w nim przekroczyłaby limit znaków (%2), a takiego pliku gra nie otworzy. Wybierz folder Downloads z krótszą ścieżką.</translation>
    </message>
    <message>
        <source>The poster&apos;s name is too long for the game, which cannot open a file whose full path has more than %1 characters. In %2 that leaves %3 characters for the name; it has %4.</source>
        <extracomment>%1 is a number of characters (the most the game opens), %2 the game&apos;s Downloads folder as the game names it, %3 and %4 numbers of characters.</extracomment>
        <translation>Nazwa plakatu jest za długa dla gry, która nie otworzy pliku, jeśli jego pełna ścieżka ma więcej znaków niż %1. W %2 zostaje na nazwę tyle znaków: %3; nazwa ma ich %4.</translation>
    </message>
</context>
<context>
    <name>PosterNumbers</name>
    <message>
        <source>The %1 box takes a whole number from %2 to %3</source>
        <extracomment>%1 is the box&apos;s label in the main window (Price, Rating Fun, Rating Room).</extracomment>
        <translation>Pole „%1” przyjmuje liczbę całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>%1; it is empty.</source>
        <extracomment>%1 is the sentence above (&quot;The Price box takes a whole number from 0 to 65535&quot;).</extracomment>
        <translation>%1; jest puste.</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;.</source>
        <extracomment>%1 is the sentence above, %2 what the player typed.</extracomment>
        <translation>%1, a nie „%2”.</translation>
    </message>
</context>
<context>
    <name>PosterPackage</name>
    <message>
        <source>its texture is stored compressed</source>
        <translation>tekstura jest zapisana w postaci skompresowanej</translation>
    </message>
    <message>
        <source>its texture cannot be read: %1</source>
        <translation>nie można odczytać tekstury: %1</translation>
    </message>
    <message>
        <source>its texture holds no picture of its own</source>
        <translation>tekstura nie zawiera własnego obrazu</translation>
    </message>
    <message>
        <source>its texture is stored in format %1, which is not shown here</source>
        <translation>tekstura jest zapisana w formacie %1, którego nie da się tu pokazać</translation>
    </message>
    <message>
        <source>its texture claims %1 x %2 pixels</source>
        <translation>tekstura deklaruje rozmiar %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>its texture&apos;s picture is cut short</source>
        <translation>obraz tekstury jest ucięty</translation>
    </message>
    <message>
        <source>its texture&apos;s picture cannot be decoded</source>
        <translation>nie można zdekodować obrazu tekstury</translation>
    </message>
    <message>
        <source>It is not a package the game can read.</source>
        <translation>To nie jest pakiet, który gra potrafi odczytać.</translation>
    </message>
    <message>
        <source>It holds no object definition that can be read.</source>
        <translation>Nie zawiera definicji obiektu, którą da się odczytać.</translation>
    </message>
    <message>
        <source>Its catalogue title cannot be read.</source>
        <translation>Nie można odczytać jego tytułu w katalogu.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: the object names no texture the package holds.</source>
        <translation>Nie można pokazać jego obrazu: obiekt nie wskazuje żadnej tekstury z pakietu.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: %1.</source>
        <translation>Nie można pokazać jego obrazu: %1.</translation>
    </message>
    <message>
        <source>It is far too large to be a poster.</source>
        <translation>Jest o wiele za duży jak na plakat.</translation>
    </message>
</context>
<context>
    <name>PostersCheck</name>
    <message>
        <source>The posters folder %1 does not exist.</source>
        <translation>Folder plakatów %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is a folder: the game loads the packages inside it too, and the manager does not see them.</source>
        <translation>%1 to folder: gra wczytuje także pakiety w jego wnętrzu, a menedżer ich nie widzi.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.package (NN from 01 to 10): the game loads it, but the import and the manager cannot tell its slot.</source>
        <translation>%1 nie pasuje do schematu nazw &lt;nazwa&gt;.slotNN.package (NN od 01 do 10): gra go wczytuje, ale import i menedżer nie potrafią ustalić jego slotu.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.disabled (NN from 01 to 10).</source>
        <translation>%1 nie pasuje do schematu nazw &lt;nazwa&gt;.slotNN.disabled (NN od 01 do 10).</translation>
    </message>
    <message>
        <source>%1 is not a poster file.</source>
        <translation>%1 nie jest plikiem plakatu.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 fails the check: %2</source>
        <translation>%1 nie przechodzi sprawdzenia: %2</translation>
    </message>
    <message>
        <source>%1 has no model (no STR# 0x85): the game has nothing to draw for it.</source>
        <translation>%1 nie ma modelu (brak STR# 0x85): gra nie ma czego dla niego narysować.</translation>
    </message>
    <message>
        <source>%1 is named for slot %2 but carries the GUID of slot %3 (%4).</source>
        <translation>%1 ma w nazwie slot %2, ale zawiera GUID slotu %3 (%4).</translation>
    </message>
    <message>
        <source>%1 and %2 carry one GUID (%3): the game keeps only one of the two objects.</source>
        <translation>%1 i %2 mają ten sam GUID (%3): gra zachowuje tylko jeden z tych dwóch obiektów.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2 share %n scenegraph key(s) (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 and %2 are two poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 i %2 mają wspólny %n klucz grafu sceny (%3): gra zachowuje jeden zasób na klucz, więc oba pokazują ten sam obraz.</numerusform>
            <numerusform>%1 i %2 mają wspólne %n klucze grafu sceny (%3): gra zachowuje jeden zasób na klucz, więc oba pokazują ten sam obraz.</numerusform>
            <numerusform>%1 i %2 mają wspólnych %n kluczy grafu sceny (%3): gra zachowuje jeden zasób na klucz, więc oba pokazują ten sam obraz.</numerusform>
        </translation>
    </message>
    <message>
        <source>A change to the posters was cut short (%1 is there): the next start of the window, or any posterctl command but check, finishes it or undoes it.</source>
        <translation>Zmiana plakatów została przerwana (istnieje %1): następne uruchomienie okna albo dowolne polecenie posterctl oprócz check ją dokończy lub cofnie.</translation>
    </message>
    <message>
        <source>Slot %1 holds %2 enabled posters: %3; the game loads them all, so one GUID is there twice. Delete the one you do not want in the manager, or with posterctl delete and its entry.</source>
        <translation>W slocie %1 jest kilka włączonych plakatów (liczba: %2): %3; gra wczytuje je wszystkie, więc ten sam GUID występuje dwukrotnie. Usuń ten, którego nie chcesz, w menedżerze albo poleceniem posterctl delete z jego wpisem.</translation>
    </message>
    <message>
        <source>Slot %1 holds a poster switched on and one switched off: %2; switching the posters on would give the slot two posters with one GUID. Delete the one you do not want: the one switched on in the manager or with posterctl delete --slot %1, the one switched off from the folder.</source>
        <translation>W slocie %1 jest plakat włączony i plakat wyłączony: %2; włączenie plakatów dałoby w slocie dwa plakaty z tym samym GUID. Usuń ten, którego nie chcesz: włączony w menedżerze lub poleceniem posterctl delete --slot %1, wyłączony z folderu.</translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched off, but %n poster(s) are on. Run posterctl disable to switch them all off.</source>
        <translation>
            <numerusform>Plakaty są wyłączone, ale %n plakat jest włączony. Uruchom posterctl disable, aby wyłączyć je wszystkie.</numerusform>
            <numerusform>Plakaty są wyłączone, ale %n plakaty są włączone. Uruchom posterctl disable, aby wyłączyć je wszystkie.</numerusform>
            <numerusform>Plakaty są wyłączone, ale %n plakatów jest włączonych. Uruchom posterctl disable, aby wyłączyć je wszystkie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched on, but %n poster(s) are off. Run posterctl enable to switch them all on.</source>
        <translation>
            <numerusform>Plakaty są włączone, ale %n plakat jest wyłączony. Uruchom posterctl enable, aby włączyć je wszystkie.</numerusform>
            <numerusform>Plakaty są włączone, ale %n plakaty są wyłączone. Uruchom posterctl enable, aby włączyć je wszystkie.</numerusform>
            <numerusform>Plakaty są włączone, ale %n plakatów jest wyłączonych. Uruchom posterctl enable, aby włączyć je wszystkie.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a copy of someone&apos;s slot %2 poster: it carries slot %2&apos;s GUID and names, so it collides with %3 (the game keeps only one of them). Ask its maker for a shared copy (posterctl share), or make it a poster of your own: posterctl export &quot;%1&quot; picture.png, import picture.png into a slot, and remove %1.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 a slot (01 to 10), %3 what collides with it. &quot;posterctl share&quot; and &quot;posterctl export FILE picture.png&quot; are commands, typed as they are.</extracomment>
        <translation>%1 to kopia cudzego plakatu ze slotu %2: zawiera GUID i nazwy slotu %2, więc koliduje z %3 (gra zachowuje tylko jeden z nich). Poproś jego autora o udostępnioną kopię (posterctl share) albo zrób z niego własny plakat: posterctl export &quot;%1&quot; picture.png, zaimportuj picture.png do slotu i usuń %1.</translation>
    </message>
    <message>
        <source>any poster you import into slot %1</source>
        <translation>każdym plakatem, który zaimportujesz do slotu %1</translation>
    </message>
    <message>
        <source>%1 carries the GUID of your poster %2 (%3): the game keeps only one of the two objects.</source>
        <translation>%1 zawiera GUID twojego plakatu %2 (%3): gra zachowuje tylko jeden z tych dwóch obiektów.</translation>
    </message>
    <message numerus="yes">
        <source>%1 shares %n scenegraph key(s) with your poster %2 (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 one of the player&apos;s poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 ma %n wspólny klucz grafu sceny z twoim plakatem %2 (%3): gra zachowuje jeden zasób na klucz, więc oba pokazują ten sam obraz.</numerusform>
            <numerusform>%1 ma %n wspólne klucze grafu sceny z twoim plakatem %2 (%3): gra zachowuje jeden zasób na klucz, więc oba pokazują ten sam obraz.</numerusform>
            <numerusform>%1 ma %n wspólnych kluczy grafu sceny z twoim plakatem %2 (%3): gra zachowuje jeden zasób na klucz, więc oba pokazują ten sam obraz.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrefixSearch</name>
    <message>
        <source>The Windows registry.</source>
        <translation>Rejestr systemu Windows.</translation>
    </message>
    <message>
        <source>  %1: cannot be read; passed over.</source>
        <translation>  %1: nie można odczytać; pominięto.</translation>
    </message>
    <message>
        <source>  %1: not a launcher&apos;s file; passed over.</source>
        <translation>  %1: to nie jest plik launchera; pominięto.</translation>
    </message>
    <message>
        <source>  %1: damaged (%2); passed over.</source>
        <translation>  %1: uszkodzony (%2); pominięto.</translation>
    </message>
    <message>
        <source>it lists no library</source>
        <translation>nie wymienia żadnej biblioteki</translation>
    </message>
    <message>
        <source>Steam (Proton)</source>
        <translation>Steam (Proton)</translation>
    </message>
    <message>
        <source>Lutris</source>
        <translation>Lutris</translation>
    </message>
    <message>
        <source>Lutris (Flatpak)</source>
        <translation>Lutris (Flatpak)</translation>
    </message>
    <message>
        <source>Bottles</source>
        <translation>Bottles</translation>
    </message>
    <message>
        <source>Bottles (Flatpak)</source>
        <translation>Bottles (Flatpak)</translation>
    </message>
    <message>
        <source>Heroic</source>
        <translation>Heroic</translation>
    </message>
    <message>
        <source>Heroic (Flatpak)</source>
        <translation>Heroic (Flatpak)</translation>
    </message>
    <message>
        <source>PlayOnLinux</source>
        <translation>PlayOnLinux</translation>
    </message>
    <message>
        <source>the game is not registered here</source>
        <translation>gra nie jest tu zarejestrowana</translation>
    </message>
    <message>
        <source>the game is registered here</source>
        <translation>gra jest tu zarejestrowana</translation>
    </message>
    <message>
        <source>found %1</source>
        <translation>znaleziono %1</translation>
    </message>
    <message>
        <source>WINEPREFIX</source>
        <translation>WINEPREFIX</translation>
    </message>
    <message>
        <source>Wine&apos;s default prefix</source>
        <translation>domyślny prefiks Wine</translation>
    </message>
    <message>
        <source>WINEPREFIX is not set; prefixes looked at:</source>
        <translation>WINEPREFIX nie jest ustawiony; sprawdzone prefiksy:</translation>
    </message>
    <message>
        <source>Prefixes looked at, WINEPREFIX&apos;s first:</source>
        <translation>Sprawdzone prefiksy, najpierw ten z WINEPREFIX:</translation>
    </message>
    <message>
        <source>no Wine prefix</source>
        <translation>brak prefiksu Wine</translation>
    </message>
    <message>
        <source>%1, prefix %2</source>
        <translation>%1, prefiks %2</translation>
    </message>
    <message>
        <source>  %1 (%2): %3.</source>
        <translation>  %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Using the prefix %1.</source>
        <translation>Używany prefiks: %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using the prefix WINEPREFIX names, %1.</source>
        <translation>Żaden prefiks nie zawiera gry; używany jest prefiks wskazany przez WINEPREFIX, %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using Wine&apos;s default prefix %1.</source>
        <translation>Żaden prefiks nie zawiera gry; używany jest domyślny prefiks Wine %1.</translation>
    </message>
    <message>
        <source>No Wine prefix found; the game was looked for in the documents folder %1.</source>
        <translation>Nie znaleziono prefiksu Wine; gry szukano w folderze dokumentów %1.</translation>
    </message>
</context>
<context>
    <name>Scenegraph</name>
    <message>
        <source>resource node</source>
        <translation>węzeł zasobu</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>kształt</translation>
    </message>
    <message>
        <source>geometry node</source>
        <translation>węzeł geometrii</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>siatka</translation>
    </message>
    <message>
        <source>material</source>
        <translation>materiał</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>tekstura</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>zasób</translation>
    </message>
    <message>
        <source>its link list</source>
        <translation>lista łączy</translation>
    </message>
    <message>
        <source>it announces %1 file links</source>
        <translation>deklaruje liczbę łączy do plików: %1</translation>
    </message>
    <message>
        <source>it announces %1 blocks</source>
        <translation>deklaruje liczbę bloków: %1</translation>
    </message>
    <message>
        <source>its block list</source>
        <translation>lista bloków</translation>
    </message>
    <message>
        <source>it goes on for %1 bytes after its last block</source>
        <translation>za ostatnim blokiem ma jeszcze %1 B</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>urywa się w obrębie elementu: %1</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; where %2 belongs</source>
        <translation>zawiera „%1” w miejscu, gdzie powinien być %2</translation>
    </message>
    <message>
        <source>its %1 has the id %2, not %3</source>
        <translation>jego blok %1 ma identyfikator %2, a nie %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3</source>
        <translation>jego blok %1 ma wersję %2, a nie %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3 to %4</source>
        <translation>jego blok %1 ma wersję %2, a nie od %3 do %4</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>an object reference</source>
        <translation>odwołanie do obiektu</translation>
    </message>
    <message>
        <source>it refers to block %1 of %2</source>
        <translation>odwołuje się do bloku %1 z %2</translation>
    </message>
    <message>
        <source>it refers to file link %1 of %2</source>
        <translation>odwołuje się do łącza do pliku %1 z %2</translation>
    </message>
    <message>
        <source>an object reference is of kind %1</source>
        <translation>odwołanie do obiektu jest rodzaju %1</translation>
    </message>
    <message>
        <source>it announces %1 %2</source>
        <translation>deklaruje liczbę elementów (%2): %1</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>rozszerzenia</translation>
    </message>
    <message>
        <source>an object graph node</source>
        <translation>węzeł grafu obiektów</translation>
    </message>
    <message>
        <source>children</source>
        <translation>elementy potomne</translation>
    </message>
    <message>
        <source>a transform node</source>
        <translation>węzeł transformacji</translation>
    </message>
    <message>
        <source>a renderable node</source>
        <translation>węzeł renderowany</translation>
    </message>
    <message>
        <source>it announces %1 render groups</source>
        <translation>deklaruje liczbę grup renderowania: %1</translation>
    </message>
    <message>
        <source>an extension item</source>
        <translation>element rozszerzenia</translation>
    </message>
    <message>
        <source>an extension list</source>
        <translation>lista rozszerzeń</translation>
    </message>
    <message>
        <source>an extension list is too deep or too long</source>
        <translation>lista rozszerzeń jest zbyt głęboka lub zbyt długa</translation>
    </message>
    <message>
        <source>an extension item is of unknown kind %1</source>
        <translation>element rozszerzenia ma nieznany rodzaj %1</translation>
    </message>
    <message>
        <source>a block header</source>
        <translation>nagłówek bloku</translation>
    </message>
    <message>
        <source>block %1 (%2) has the id %3, but the block list says %4</source>
        <translation>blok %1 (%2) ma identyfikator %3, ale lista bloków podaje %4</translation>
    </message>
    <message>
        <source>it holds a block &quot;%1&quot; that a poster does not use</source>
        <translation>zawiera blok „%1”, którego plakat nie używa</translation>
    </message>
    <message>
        <source>the resource node</source>
        <translation>węzeł zasobu</translation>
    </message>
    <message>
        <source>its resource node is of the short form %1, used only inside lots</source>
        <translation>jego węzeł zasobu ma krótką postać %1, używaną tylko w obrębie parceli</translation>
    </message>
    <message>
        <source>the shape reference node</source>
        <translation>węzeł odwołania do kształtu</translation>
    </message>
    <message>
        <source>its shape reference node names no shape</source>
        <translation>jego węzeł odwołania do kształtu nie wskazuje żadnego kształtu</translation>
    </message>
    <message>
        <source>the shape</source>
        <translation>kształt</translation>
    </message>
    <message>
        <source>its level-of-detail list is broken</source>
        <translation>jego lista poziomów szczegółowości jest uszkodzona</translation>
    </message>
    <message>
        <source>its mesh list is broken</source>
        <translation>jego lista siatek jest uszkodzona</translation>
    </message>
    <message>
        <source>the shape&apos;s meshes</source>
        <translation>siatki kształtu</translation>
    </message>
    <message>
        <source>mesh %1 is not given by name</source>
        <translation>siatka %1 nie jest podana przez nazwę</translation>
    </message>
    <message>
        <source>its part list is broken</source>
        <translation>jego lista części jest uszkodzona</translation>
    </message>
    <message>
        <source>the shape&apos;s parts</source>
        <translation>części kształtu</translation>
    </message>
    <message>
        <source>its geometry node does not point at a mesh through a file link</source>
        <translation>jego węzeł geometrii nie wskazuje siatki przez łącze do pliku</translation>
    </message>
    <message>
        <source>it announces %1 entries in %2</source>
        <translation>deklaruje liczbę wpisów (%2): %1</translation>
    </message>
    <message>
        <source>its %1 is broken</source>
        <translation>uszkodzony element: %1</translation>
    </message>
    <message>
        <source>the mesh&apos;s elements</source>
        <translation>elementy siatki</translation>
    </message>
    <message>
        <source>its element list is broken</source>
        <translation>jego lista elementów jest uszkodzona</translation>
    </message>
    <message>
        <source>the mesh&apos;s linkages</source>
        <translation>powiązania siatki</translation>
    </message>
    <message>
        <source>its linkage list is broken</source>
        <translation>jego lista powiązań jest uszkodzona</translation>
    </message>
    <message>
        <source>the mesh&apos;s subsets</source>
        <translation>podzbiory siatki</translation>
    </message>
    <message>
        <source>its subset list is broken</source>
        <translation>jego lista podzbiorów jest uszkodzona</translation>
    </message>
    <message>
        <source>subset &quot;%1&quot; uses linkage %2 of %3</source>
        <translation>podzbiór „%1” używa powiązania %2 z %3</translation>
    </message>
    <message>
        <source>the mesh&apos;s model</source>
        <translation>model siatki</translation>
    </message>
    <message>
        <source>its model is broken</source>
        <translation>jego model jest uszkodzony</translation>
    </message>
    <message>
        <source>bounding mesh</source>
        <translation>siatka ograniczająca</translation>
    </message>
    <message>
        <source>the mesh&apos;s joints</source>
        <translation>przeguby siatki</translation>
    </message>
    <message>
        <source>its joints are broken</source>
        <translation>jego przeguby są uszkodzone</translation>
    </message>
    <message>
        <source>joint bounding mesh</source>
        <translation>siatka ograniczająca przegubu</translation>
    </message>
    <message>
        <source>the material</source>
        <translation>materiał</translation>
    </message>
    <message>
        <source>its property list is broken</source>
        <translation>jego lista właściwości jest uszkodzona</translation>
    </message>
    <message>
        <source>the material&apos;s properties</source>
        <translation>właściwości materiału</translation>
    </message>
    <message>
        <source>the material&apos;s texture list</source>
        <translation>lista tekstur materiału</translation>
    </message>
    <message>
        <source>its texture list is broken</source>
        <translation>jego lista tekstur jest uszkodzona</translation>
    </message>
    <message>
        <source>the texture&apos;s header</source>
        <translation>nagłówek tekstury</translation>
    </message>
    <message>
        <source>its texture header is broken</source>
        <translation>jego nagłówek tekstury jest uszkodzony</translation>
    </message>
    <message>
        <source>the texture&apos;s levels</source>
        <translation>poziomy tekstury</translation>
    </message>
    <message>
        <source>its level list is broken</source>
        <translation>jego lista poziomów jest uszkodzona</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>poziom %1 ma nieznany rodzaj %2</translation>
    </message>
    <message>
        <source>it is stored compressed</source>
        <translation>jest zapisany w postaci skompresowanej</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>Pakiet nie zawiera definicji obiektu (OBJD) we własnej grupie.</translation>
    </message>
    <message>
        <source>The package has no model-name list (STR# 0x85): the game finds no model for the object, so it has nothing to draw and no catalogue picture.</source>
        <translation>Pakiet nie ma listy nazw modeli (STR# 0x85): gra nie znajduje modelu obiektu, więc nie ma czego narysować, a w katalogu brak obrazka.</translation>
    </message>
    <message>
        <source>The %1 is not reached from the object: the game never uses it.</source>
        <translation>Zasób %1 jest nieosiągalny z obiektu: gra nigdy go nie używa.</translation>
    </message>
    <message>
        <source>The %1 cannot be read to its last byte: %2.</source>
        <translation>Zasobu %1 nie da się odczytać do ostatniego bajtu: %2.</translation>
    </message>
    <message>
        <source>The index keys the %1 under instance %2 and resource id %3, but its name hashes to %4 and %5: the game looks for it there.</source>
        <translation>Indeks zapisuje zasób %1 pod instancją %2 i identyfikatorem zasobu %3, ale jego nazwa daje hasze %4 i %5: tam właśnie szuka go gra.</translation>
    </message>
    <message>
        <source>%1 names %2 %3, but the package holds no %4 %5 (group %6, instance %7, resource id %8).</source>
        <translation>%1 wskazuje %2 %3, ale pakiet nie zawiera %4 %5 (grupa %6, instancja %7, identyfikator zasobu %8).</translation>
    </message>
    <message>
        <source>The %1 links a %2 where its %3 belongs.</source>
        <translation>Zasób %1 ma łącze do zasobu %2 tam, gdzie powinien być zasób typu: %3.</translation>
    </message>
    <message>
        <source>The %1 links its %2 (%3, group %4, instance %5, resource id %6), which the package does not hold.</source>
        <translation>Zasób %1 ma łącze do zasobu typu: %2 (%3, grupa %4, instancja %5, identyfikator zasobu %6), którego pakiet nie zawiera.</translation>
    </message>
    <message>
        <source>The %1 links no %2.</source>
        <translation>Zasób %1 nie ma żadnego łącza do zasobu typu: %2.</translation>
    </message>
    <message>
        <source>The object definition (%1) is too short or compressed to be read.</source>
        <translation>Definicja obiektu (%1) jest za krótka lub skompresowana, by ją odczytać.</translation>
    </message>
    <message>
        <source>The object definition names its catalogue text by instance %1, but the package holds no CTSS with that instance.</source>
        <translation>Definicja obiektu wskazuje swój tekst katalogowy przez instancję %1, ale pakiet nie zawiera CTSS o tej instancji.</translation>
    </message>
    <message>
        <source>catalogue strings id</source>
        <translation>identyfikator tekstów katalogu</translation>
    </message>
    <message>
        <source>The package holds no function table (OBJf) with the object definition&apos;s instance %1.</source>
        <translation>Pakiet nie zawiera tabeli funkcji (OBJf) o instancji definicji obiektu, %1.</translation>
    </message>
    <message>
        <source>same instance</source>
        <translation>ta sama instancja</translation>
    </message>
    <message>
        <source>model names</source>
        <translation>nazwy modeli</translation>
    </message>
    <message>
        <source>The model-name list (STR# 0x85)</source>
        <translation>Lista nazw modeli (STR# 0x85)</translation>
    </message>
    <message>
        <source>The function table (%1) is not a function table.</source>
        <translation>Tabela funkcji (%1) nie jest tabelą funkcji.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>wpis %1</translation>
    </message>
    <message>
        <source>The function table&apos;s entry %1 runs behaviour %2, which the package does not hold.</source>
        <translation>Wpis %1 tabeli funkcji uruchamia zachowanie %2, którego pakiet nie zawiera.</translation>
    </message>
    <message>
        <source>The function table (%1) does not end after its %2 entries.</source>
        <translation>Tabela funkcji (%1) nie kończy się po swoich wpisach (liczba wpisów: %2).</translation>
    </message>
    <message>
        <source>The model-name list (%1) cannot be read to its last byte.</source>
        <translation>Listy nazw modeli (%1) nie da się odczytać do ostatniego bajtu.</translation>
    </message>
    <message>
        <source>The model-name list (%1) has no entry %2 in US English, the object&apos;s default graphic.</source>
        <translation>Lista nazw modeli (%1) nie ma wpisu %2 w języku angielskim (USA), czyli domyślnej grafiki obiektu.</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>przez nazwę</translation>
    </message>
    <message>
        <source>by file link</source>
        <translation>przez łącze do pliku</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>Zasób %1</translation>
    </message>
    <message>
        <source>the geometry node</source>
        <translation>węzeł geometrii</translation>
    </message>
    <message>
        <source>The %1 names no mesh.</source>
        <translation>Zasób %1 nie wskazuje żadnej siatki.</translation>
    </message>
    <message>
        <source>The %1 has no part to draw.</source>
        <translation>Zasób %1 nie ma żadnej części do narysowania.</translation>
    </message>
    <message>
        <source>The %1 draws the subset &quot;%2&quot;, which its mesh %3 does not have.</source>
        <translation>Zasób %1 rysuje podzbiór „%2”, którego nie ma jego siatka %3.</translation>
    </message>
    <message>
        <source>for its part &quot;%1&quot; the material</source>
        <translation>dla swojej części „%1” materiał</translation>
    </message>
    <message>
        <source>by name, part &quot;%1&quot;</source>
        <translation>przez nazwę, część „%1”</translation>
    </message>
    <message>
        <source>The %1 names no texture (stdMatBaseTextureName).</source>
        <translation>Zasób %1 nie wskazuje żadnej tekstury (stdMatBaseTextureName).</translation>
    </message>
    <message>
        <source>the texture</source>
        <translation>teksturę</translation>
    </message>
    <message>
        <source>The %1 names the %2, but the poster&apos;s picture is written into another resource (byte %3).</source>
        <translation>Zasób %1 wskazuje zasób %2, ale obraz plakatu jest zapisywany do innego zasobu (bajt %3).</translation>
    </message>
    <message>
        <source>The scenegraph names carry no slot digits: every poster made from this template has the same names and keys, so posters installed side by side will share one picture.</source>
        <translation>Nazwy grafu sceny nie zawierają cyfr slotu: każdy plakat zrobiony z tego szablonu ma te same nazwy i klucze, więc plakaty zainstalowane obok siebie będą miały wspólny obraz.</translation>
    </message>
    <message>
        <source>The name %1 in the %2 does not begin with the model name %3: every poster made from this template shares it.</source>
        <translation>Nazwa %1 w zasobie %2 nie zaczyna się od nazwy modelu %3: mają ją wszystkie plakaty zrobione z tego szablonu.</translation>
    </message>
    <message>
        <source></source>
        <comment>Why a poster&apos;s or the template&apos;s 3D model data (its scenegraph resources) cannot be used. The texts in lower case are reasons: they follow &quot;The mesh ... cannot be read to its last byte:&quot;. &quot;%1&quot; in &quot;it ends inside %1&quot; or &quot;its %1 is broken&quot; is one of the parts named here (&quot;its link list&quot;, &quot;the shape&apos;s meshes&quot;). Names that start with &quot;c&quot; (cShape, cGeometryNode) are the format&apos;s own block names and stay as they are.</comment>
        <translation></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot store the setting %1 in %2.</source>
        <translation>Nie można zapisać ustawienia %1 w %2.</translation>
    </message>
</context>
<context>
    <name>SharePoster</name>
    <message>
        <source></source>
        <comment>A shared copy: a copy of one of the player&apos;s posters with an identity of its own (its own GUID and model names), to give to other players, who put it in their Downloads folder beside their own posters.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Save a shared copy of the poster</source>
        <translation>Zapisz udostępnioną kopię plakatu</translation>
    </message>
    <message>
        <source>Game packages</source>
        <extracomment>A file type in the save dialog; keep &quot;*.package&quot;.</extracomment>
        <translation>Pakiety gry</translation>
    </message>
    <message>
        <source>A shared copy is a game package: its file name ends in .package, unlike %1.</source>
        <translation>Udostępniona kopia to pakiet gry: nazwa jej pliku kończy się na .package, w przeciwieństwie do %1.</translation>
    </message>
    <message>
        <source>A shared copy cannot go into the posters folder %1, whose posters belong to slots: save it elsewhere, give it away, and the other player puts it in their Downloads folder.</source>
        <translation>Udostępniona kopia nie może trafić do folderu plakatów %1, którego plakaty należą do slotów: zapisz ją gdzie indziej, przekaż dalej, a drugi gracz umieści ją w swoim folderze Downloads.</translation>
    </message>
    <message>
        <source>%1 cannot be shared: %2</source>
        <translation>Nie można udostępnić %1: %2</translation>
    </message>
    <message>
        <source>The shared copy %1 is written, with a GUID (%2) and model names of its own: it can go into any player&apos;s Downloads folder beside their own posters.</source>
        <extracomment>%1 is the file written, %2 its GUID (0x...). The other player puts the file in the game&apos;s Downloads folder.</extracomment>
        <translation>Zapisano udostępnioną kopię %1 z własnym GUID (%2) i własnymi nazwami modeli: może trafić do folderu Downloads dowolnego gracza, obok jego własnych plakatów.</translation>
    </message>
</context>
<context>
    <name>SharedCopy</name>
    <message>
        <source></source>
        <comment>Why a poster cannot be made into a copy to give to other players (a &quot;shared copy&quot;, which has an identity of its own so it does not collide with anyone&apos;s slot posters).</comment>
        <translation></translation>
    </message>
    <message>
        <source>The poster fails the check: %1</source>
        <translation>Plakat nie przechodzi sprawdzenia: %1</translation>
    </message>
    <message>
        <source>The poster&apos;s model names carry no slot digits, so they cannot be given names of their own.</source>
        <translation>Nazwy modeli plakatu nie zawierają cyfr slotu, więc nie da się nadać im własnych nazw.</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>Pakiet nie zawiera definicji obiektu (OBJD) we własnej grupie.</translation>
    </message>
    <message>
        <source>The shared copy fails the check: %1</source>
        <translation>Udostępniona kopia nie przechodzi sprawdzenia: %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Created %1.</source>
        <translation>Utworzono %1.</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>Nie udało się utworzyć %1.</translation>
    </message>
    <message>
        <source>The posters switch was stored for %1; the posters here are left as they are.</source>
        <translation>Przełącznik plakatów został zapisany dla %1; plakaty w tym folderze pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Nie udało się usunąć %1.</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>it is too short to hold a text list</source>
        <translation>jest za krótki, by zawierać listę tekstów</translation>
    </message>
    <message>
        <source>its format code is %1, not %2</source>
        <translation>jego kod formatu to %1, a nie %2</translation>
    </message>
    <message>
        <source>it announces %1 strings but ends inside string %2</source>
        <translation>deklaruje liczbę tekstów: %1, ale kończy się wewnątrz tekstu %2</translation>
    </message>
    <message>
        <source>it holds no image block</source>
        <translation>nie zawiera bloku obrazu</translation>
    </message>
    <message>
        <source>its first block is &quot;%1&quot;, not an image</source>
        <translation>jego pierwszy blok to „%1”, a nie obraz</translation>
    </message>
    <message>
        <source>its image block is of version %1, not 7, 8 or 9</source>
        <translation>jego blok obrazu ma wersję %1, a nie 7, 8 ani 9</translation>
    </message>
    <message>
        <source>it ends inside the image header</source>
        <translation>kończy się wewnątrz nagłówka obrazu</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>poziom %1 ma nieznany rodzaj %2</translation>
    </message>
    <message>
        <source>it ends inside its levels</source>
        <translation>kończy się wewnątrz swoich poziomów</translation>
    </message>
    <message>
        <source>The texture area</source>
        <translation>Obszar tekstury</translation>
    </message>
    <message>
        <source>The slot identity</source>
        <translation>Tożsamość slotu</translation>
    </message>
    <message>
        <source>the GUID (fields 14 and 15)</source>
        <translation>GUID (pola 14 i 15)</translation>
    </message>
    <message>
        <source>The poster name field</source>
        <translation>Pole nazwy plakatu</translation>
    </message>
    <message>
        <source>The author name field</source>
        <translation>Pole nazwy autora</translation>
    </message>
    <message>
        <source>The price field</source>
        <translation>Pole ceny</translation>
    </message>
    <message>
        <source>the price (field 18)</source>
        <translation>cena (pole 18)</translation>
    </message>
    <message>
        <source>The fun rating field</source>
        <translation>Pole oceny zabawy</translation>
    </message>
    <message>
        <source>the fun rating (field 87)</source>
        <translation>ocena zabawy (pole 87)</translation>
    </message>
    <message>
        <source>The room rating field</source>
        <translation>Pole oceny otoczenia</translation>
    </message>
    <message>
        <source>the room rating (field 88)</source>
        <translation>ocena otoczenia (pole 88)</translation>
    </message>
    <message>
        <source>string %1</source>
        <translation>tekst %1</translation>
    </message>
    <message>
        <source>the description of string %1</source>
        <translation>opis tekstu %1</translation>
    </message>
    <message>
        <source>%1 of language %2</source>
        <translation>%1 w języku %2</translation>
    </message>
    <message>
        <source>compressed data of %1</source>
        <translation>skompresowane dane zasobu %1</translation>
    </message>
    <message>
        <source>%1 lies in %2, which is stored compressed: its bytes there are not the resource&apos;s fields.</source>
        <translation>%1 leży w zasobie %2, który jest skompresowany: bajty w tym miejscu nie są polami zasobu.</translation>
    </message>
    <message>
        <source>across a boundary of %1</source>
        <translation>na granicy zasobu %1</translation>
    </message>
    <message>
        <source>%1 crosses the %2 of %3 (%4).</source>
        <translation>%1 przekracza %2 zasobu %3 (%4).</translation>
    </message>
    <message>
        <source>end</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>start</source>
        <translation>początek</translation>
    </message>
    <message>
        <source>outside every resource</source>
        <translation>poza wszystkimi zasobami</translation>
    </message>
    <message>
        <source>%1 lies outside every resource of the package.</source>
        <translation>%1 leży poza wszystkimi zasobami pakietu.</translation>
    </message>
    <message>
        <source>%1 lands in %2, not in %3.</source>
        <translation>%1 trafia do zasobu %2, a nie do %3.</translation>
    </message>
    <message>
        <source>the object definition (OBJD)</source>
        <translation>definicji obiektu (OBJD)</translation>
    </message>
    <message>
        <source>%1 lands on byte %2 of the object definition, not on %3 at byte %4.</source>
        <translation>%1 trafia w bajt %2 definicji obiektu, a nie w bajt %4 (%3).</translation>
    </message>
    <message>
        <source>%1 sets only the low byte of %2; its high byte, byte %3, is %4, not 0, so the rating would read as %5 or more.</source>
        <translation>%1 ustawia tylko młodszy bajt pola: %2; jego starszy bajt, bajt %3, ma wartość %4, a nie 0, więc ocena zostałaby odczytana jako %5 lub więcej.</translation>
    </message>
    <message>
        <source>the catalogue text (CTSS)</source>
        <translation>tekstu katalogu (CTSS)</translation>
    </message>
    <message>
        <source>%1 holds a NUL at byte %2: the game would end the text there and misread the rest of the catalogue text.</source>
        <translation>%1 zawiera NUL w bajcie %2: gra zakończyłaby tam tekst i błędnie odczytała resztę tekstu katalogu.</translation>
    </message>
    <message>
        <source>The catalogue text (%1) cannot be read: %2.</source>
        <translation>Nie można odczytać tekstu katalogu (%1): %2.</translation>
    </message>
    <message>
        <source>%1 lands in the name or header of the catalogue text, not in one of its strings.</source>
        <translation>%1 trafia w nazwę lub nagłówek tekstu katalogu, a nie w jeden z jego tekstów.</translation>
    </message>
    <message>
        <source>, characters %1 to %2</source>
        <translation>, znaki od %1 do %2</translation>
    </message>
    <message>
        <source>%1 lands in %2 of the catalogue text, not in its title (string 0).</source>
        <translation>%1 trafia w tekst katalogu w miejscu: %2, a nie w jego tytuł (tekst 0).</translation>
    </message>
    <message>
        <source>%1 is not the whole title: the title takes %2, its NUL at byte %3.</source>
        <translation>%1 nie obejmuje całego tytułu: tytuł zajmuje %2, a jego NUL jest w bajcie %3.</translation>
    </message>
    <message>
        <source>, the title</source>
        <translation>, tytuł</translation>
    </message>
    <message>
        <source>a texture (TXTR)</source>
        <translation>tekstury (TXTR)</translation>
    </message>
    <message>
        <source>The texture (%1) cannot be read: %2.</source>
        <translation>Nie można odczytać tekstury (%1): %2.</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels</source>
        <translation>ma %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>its format is %1, not DXT5 (%2)</source>
        <translation>jej format to %1, a nie DXT5 (%2)</translation>
    </message>
    <message>
        <source>it holds %1 textures</source>
        <translation>liczba tekstur: %1</translation>
    </message>
    <message>
        <source>it has %1 levels</source>
        <translation>liczba poziomów: %1</translation>
    </message>
    <message>
        <source>its level lies in a separate resource</source>
        <translation>jej poziom leży w osobnym zasobie</translation>
    </message>
    <message>
        <source>its level holds %1 bytes, not %2</source>
        <translation>jej poziom ma %1 B, a nie %2</translation>
    </message>
    <message>
        <source>The texture (%1) is not a single 256 x 512 DXT5 level: %2.</source>
        <translation>Tekstura (%1) nie jest pojedynczym poziomem 256 x 512 DXT5: %2.</translation>
    </message>
    <message>
        <source>The texture&apos;s picture data starts at byte %1, not at byte %2 where the poster&apos;s picture is written.</source>
        <translation>Dane obrazu tekstury zaczynają się w bajcie %1, a nie w bajcie %2, gdzie zapisywany jest obraz plakatu.</translation>
    </message>
    <message>
        <source>: the data of its single 256 x 512 DXT5 level</source>
        <translation>: dane jej jedynego poziomu 256 x 512 DXT5</translation>
    </message>
    <message>
        <source>The template is too short: %1 bytes, at least %2 are needed.</source>
        <translation>Szablon jest za krótki: %1 B, a potrzeba co najmniej %2.</translation>
    </message>
    <message>
        <source>not known: the index cannot be read</source>
        <translation>nieznane: nie można odczytać indeksu</translation>
    </message>
    <message>
        <source>The texture file is too short: %1 bytes, at least %2 are needed.</source>
        <translation>Plik tekstury jest za krótki: %1 B, a potrzeba co najmniej %2.</translation>
    </message>
    <message>
        <source>The texture file is not a DDS file.</source>
        <translation>Plik tekstury nie jest plikiem DDS.</translation>
    </message>
    <message>
        <source>The texture is %1 x %2 pixels, not 256 x 512.</source>
        <translation>Tekstura ma %1 x %2 pikseli, a nie 256 x 512.</translation>
    </message>
    <message>
        <source>The texture is not compressed as DXT5.</source>
        <translation>Tekstura nie jest skompresowana w formacie DXT5.</translation>
    </message>
    <message>
        <source></source>
        <comment>What is wrong with a template package (the package every poster is made from), said when an import finds it damaged and by &apos;posterctl check-template&apos;. OBJD, STR#, TXTR, GUID and DDS are names of parts of the game&apos;s package format and stay as they are.</comment>
        <translation></translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>No program could be started to show the help page. Open it in your web browser: %1</source>
        <translation>Nie udało się uruchomić żadnego programu, by pokazać stronę pomocy. Otwórz ją w przeglądarce: %1</translation>
    </message>
    <message>
        <source>No web browser could be started. The web site is at %1</source>
        <translation>Nie udało się uruchomić przeglądarki. Strona internetowa jest pod adresem %1</translation>
    </message>
</context>
<context>
    <name>WinePrefix</name>
    <message>
        <source>%1 is a network path, which has no folder here.</source>
        <translation>%1 to ścieżka sieciowa, która nie odpowiada tu żadnemu folderowi.</translation>
    </message>
    <message>
        <source>The prefix %1 has no drive %2: (no folder dosdevices/%3: leads anywhere).</source>
        <translation>Prefiks %1 nie ma dysku %2: (brak dowiązania dosdevices/%3:, które dokądś prowadzi).</translation>
    </message>
</context>
<context>
    <name>WorkingFolder</name>
    <message>
        <source>The application folder, which can be written.</source>
        <translation>Folder aplikacji, w którym można zapisywać.</translation>
    </message>
    <message>
        <source>The application folder %1 cannot be written, so the working files are kept in your own data folder.</source>
        <translation>W folderze aplikacji %1 nie można zapisywać, więc pliki robocze są przechowywane w twoim folderze danych.</translation>
    </message>
    <message>
        <source>Cannot write the working files in %1 or in %2.</source>
        <translation>Nie można zapisać plików roboczych ani w %1, ani w %2.</translation>
    </message>
</context>
<context>
    <name>WorkingRoom</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Nie można utworzyć folderu roboczego w %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the working folder %1.</source>
        <translation>Nie można zablokować folderu roboczego %1.</translation>
    </message>
</context>
<context>
    <name>posterctl</name>
    <message>
        <source>Answers every question Yes.</source>
        <translation>Odpowiada „tak” na każde pytanie.</translation>
    </message>
    <message>
        <source>The picture: 256 x 512, or any size with --fit.</source>
        <translation>Obraz: 256 x 512 lub dowolny rozmiar z --fit.</translation>
    </message>
    <message>
        <source>Another size: cover (fill) crops it, contain (whole) adds bars.</source>
        <extracomment>&quot;cover&quot; and &quot;contain&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Inny rozmiar: cover (wypełnij) przycina, contain (całość) dodaje paski.</translation>
    </message>
    <message>
        <source>The bars&apos; colour (#RRGGBB or a name).</source>
        <translation>Kolor pasków (#RRGGBB lub nazwa).</translation>
    </message>
    <message>
        <source>With --fit cover: the part kept, its centre as fractions of the picture (0.5,0.5 the middle) or top, bottom, left, right.</source>
        <extracomment>&quot;top, bottom, left, right&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Z --fit cover: zachowana część, jej środek jako ułamki obrazu (0.5,0.5 to środek) albo top, bottom, left, right.</translation>
    </message>
    <message>
        <source>--crop-at goes with --fit cover.</source>
        <translation>--crop-at działa tylko z --fit cover.</translation>
    </message>
    <message>
        <source>--fit is cover or contain, not &apos;%1&apos;.</source>
        <translation>--fit to cover albo contain, a nie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour (#RRGGBB or a name such as black).</source>
        <translation>&apos;%1&apos; to nie kolor (#RRGGBB lub nazwa, np. black).</translation>
    </message>
    <message>
        <source>--crop-at is X,Y (each 0 to 1) or top, bottom, left, right, not &apos;%1&apos;.</source>
        <translation>--crop-at to X,Y (każde od 0 do 1) albo top, bottom, left, right, a nie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The poster&apos;s name.</source>
        <translation>Nazwa plakatu.</translation>
    </message>
    <message>
        <source>The author&apos;s name.</source>
        <translation>Nazwa autora.</translation>
    </message>
    <message>
        <source>The price, 0 to 65535.</source>
        <translation>Cena, od 0 do 65535.</translation>
    </message>
    <message>
        <source>The fun rating, 1 to 10.</source>
        <translation>Ocena zabawy, od 1 do 10.</translation>
    </message>
    <message>
        <source>The room rating, 1 to 10.</source>
        <translation>Ocena otoczenia, od 1 do 10.</translation>
    </message>
    <message>
        <source>The slot, 01 to 10 (or 1 to 10).</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots; a poster imported into a slot replaces the one there.</extracomment>
        <translation>Slot, od 01 do 10 (lub od 1 do 10).</translation>
    </message>
    <message>
        <source>give the picture with --image FILE.</source>
        <translation>podaj obraz opcją --image FILE.</translation>
    </message>
    <message>
        <source>the slot is one of 01 to 10, not &apos;%1&apos;.</source>
        <translation>slot to liczba od 01 do 10, a nie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 przyjmuje liczbę całkowitą od %2 do %3, a nie &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>a picture of another size is fitted with --fit cover (it fills the poster; what overhangs is cut off) or --fit contain (the whole picture, on bars of --bars COLOUR).</source>
        <translation>obraz o innym rozmiarze dopasowuje się opcją --fit cover (wypełnia plakat; to, co wystaje, zostaje przycięte) albo --fit contain (cały obraz na paskach w kolorze --bars COLOUR).</translation>
    </message>
    <message>
        <source>Prints the posters as JSON, for scripts.</source>
        <translation>Wypisuje plakaty w formacie JSON, dla skryptów.</translation>
    </message>
    <message>
        <source>The poster&apos;s slot, 01 to 10 (or 1 to 10).</source>
        <translation>Slot plakatu, od 01 do 10 (lub od 1 do 10).</translation>
    </message>
    <message>
        <source>No posters in %1</source>
        <translation>Brak plakatów w %1</translation>
    </message>
    <message>
        <source>SLOT</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s slot.</extracomment>
        <translation>SLOT</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s name.</extracomment>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>STATE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: whether the poster is switched on or off.</extracomment>
        <translation>STAN</translation>
    </message>
    <message>
        <source>PRICE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s price in the game.</extracomment>
        <translation>CENA</translation>
    </message>
    <message>
        <source>FUN</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s fun rating.</extracomment>
        <translation>ZABAWA</translation>
    </message>
    <message>
        <source>ROOM</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s room rating.</extracomment>
        <translation>OTOCZENIE</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched on.</extracomment>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched off (the game does not load it).</extracomment>
        <translation>wył.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s title in the game&apos;s catalogue.</extracomment>
        <translation>TYTUŁ</translation>
    </message>
    <message>
        <source>there is no poster in slot %1 in %2.</source>
        <extracomment>%1 is a slot (01 to 10), %2 the posters folder.</extracomment>
        <translation>w slocie %1 w %2 nie ma plakatu.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters (%2); give the entry of the one you mean, as &apos;posterctl delete ENTRY&apos; takes it, or remove the others from %3.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their files, %3 the posters folder.</extracomment>
        <translation>
            <numerusform>w slocie %1 jest %n plakat (%2); podaj wpis tego, o który ci chodzi, tak jak przyjmuje go &apos;posterctl delete ENTRY&apos;, albo usuń pozostałe z %3.</numerusform>
            <numerusform>w slocie %1 są %n plakaty (%2); podaj wpis tego, o który ci chodzi, tak jak przyjmuje go &apos;posterctl delete ENTRY&apos;, albo usuń pozostałe z %3.</numerusform>
            <numerusform>w slocie %1 jest %n plakatów (%2); podaj wpis tego, o który ci chodzi, tak jak przyjmuje go &apos;posterctl delete ENTRY&apos;, albo usuń pozostałe z %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>give one entry as &apos;posterctl list&apos; shows it (&apos;Slot-03  Sunset&apos;, in quotes), or --slot NN.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>podaj jeden wpis tak, jak pokazuje go &apos;posterctl list&apos; (&apos;Slot-03  Sunset&apos;, w cudzysłowie), albo --slot NN.</translation>
    </message>
    <message>
        <source>Slot %1: %2 (%3)</source>
        <extracomment>%1 is a slot (01 to 10), %2 the name of the poster in it, %3 its file.</extracomment>
        <translation>Slot %1: %2 (%3)</translation>
    </message>
    <message>
        <source>there is no poster &apos;%1&apos; in %2.</source>
        <extracomment>%1 is a list entry (&quot;Slot-03 Sunset&quot;), %2 the posters folder.</extracomment>
        <translation>w %2 nie ma plakatu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Imports a picture as a poster (256 x 512, or any size with --fit).</source>
        <translation>Importuje obraz jako plakat (256 x 512 lub dowolny rozmiar z --fit).</translation>
    </message>
    <message>
        <source>Lists the posters (switched-off ones too) with what their packages hold.</source>
        <translation>Wypisuje plakaty (także wyłączone) wraz z zawartością ich pakietów.</translation>
    </message>
    <message>
        <source>Deletes the poster of one list entry, or the one in slot NN.</source>
        <translation>Usuwa plakat z jednego wpisu listy albo ten w slocie NN.</translation>
    </message>
    <message>
        <source>The entry as the manager shows it: &apos;Slot-03  Sunset&apos;.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>Wpis tak, jak pokazuje go menedżer: &apos;Slot-03  Sunset&apos;.</translation>
    </message>
    <message>
        <source>Writes the picture of the poster in slot NN, as the game shows it, to FILE.png.</source>
        <translation>Zapisuje obraz plakatu ze slotu NN, tak jak pokazuje go gra, do FILE.png.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>Plik obrazu do zapisania.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is how the command line is written (&quot;posterctl [--downloads DIR] COMMAND [options]&quot;).</extracomment>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>Makes and manages the posters in the game&apos;s Downloads folder.</source>
        <translation>Tworzy plakaty w folderze Downloads gry i zarządza nimi.</translation>
    </message>
    <message>
        <source>Options of every command (before or after it):</source>
        <translation>Opcje każdego polecenia (przed nim lub po nim):</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder, in place of the one found or chosen.</source>
        <translation>Folder Downloads gry, zamiast znalezionego lub wybranego.</translation>
    </message>
    <message>
        <source>Shows this help, or a command&apos;s own.</source>
        <translation>Pokazuje tę pomoc albo pomoc polecenia.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Pokazuje wersję.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 failed, 2 usage error, 3 declined.</source>
        <translation>Kody wyjścia: 0 wykonano, 1 błąd, 2 błąd użycia, 3 odmowa.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 is why the folder given may not be the game&apos;s Downloads folder.</extracomment>
        <translation>ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>the game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>gra nie utworzyła jeszcze swojego folderu Downloads, więc został utworzony teraz: %1</translation>
    </message>
    <message>
        <source>the game&apos;s Downloads folder %1 is not there (see &apos;posterctl where&apos;). Start the game once so that it makes the folder, choose the folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>folder Downloads gry %1 nie istnieje (zob. &apos;posterctl where&apos;). Uruchom grę raz, żeby go utworzyła, wybierz folder poleceniem &apos;posterctl set-downloads DIR&apos; albo podaj go opcją --downloads DIR.</translation>
    </message>
    <message>
        <source>Makes and manages the game&apos;s posters.</source>
        <translation>Tworzy plakaty do gry i zarządza nimi.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder.</source>
        <translation>Folder Downloads gry.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <extracomment>The description of posterctl&apos;s first argument, the command (import, list, ...).</extracomment>
        <translation>Polecenie do wykonania.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Switched off %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>Wyłączono %n plik plakatu w %1</numerusform>
            <numerusform>Wyłączono %n pliki plakatów w %1</numerusform>
            <numerusform>Wyłączono %n plików plakatów w %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switched on %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>Włączono %n plik plakatu w %1</numerusform>
            <numerusform>Włączono %n pliki plakatów w %1</numerusform>
            <numerusform>Włączono %n plików plakatów w %1</numerusform>
        </translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched off.</extracomment>
        <translation>wyłączone</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched on.</extracomment>
        <translation>włączone</translation>
    </message>
    <message>
        <source>grayed</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: neither on nor off (the window&apos;s check box shows it grayed); the posters are left as they are.</extracomment>
        <translation>wyszarzone</translation>
    </message>
    <message>
        <source>Nothing stored yet.</source>
        <translation>Jeszcze nic nie zapisano.</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name).</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Zapisano dla %1 (zapisano bez folderu: folder wskazany w ustawieniach gry).</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name), not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Zapisano dla %1 (zapisano bez folderu: folder wskazany w ustawieniach gry), a nie dla tego folderu: jego plakaty przy starcie pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Stored for %1.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Zapisano dla %1.</translation>
    </message>
    <message>
        <source>Stored for %1, not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Zapisano dla %1, a nie dla tego folderu: jego plakaty przy starcie pozostają bez zmian.</translation>
    </message>
    <message numerus="yes">
        <source>%n enabled poster file(s)</source>
        <translation>
            <numerusform>%n włączony plik plakatu</numerusform>
            <numerusform>%n włączone pliki plakatów</numerusform>
            <numerusform>%n włączonych plików plakatów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n switched-off poster file(s)</source>
        <translation>
            <numerusform>%n wyłączony plik plakatu</numerusform>
            <numerusform>%n wyłączone pliki plakatów</numerusform>
            <numerusform>%n wyłączonych plików plakatów</numerusform>
        </translation>
    </message>
    <message>
        <source>Given with --downloads. Without it: %1</source>
        <extracomment>%1 is the Downloads folder used when --downloads is not given.</extracomment>
        <translation>Podany opcją --downloads. Bez niej: %1</translation>
    </message>
    <message numerus="yes">
        <source>It is the first of the %n games found; &apos;posterctl use N&apos; picks another.</source>
        <extracomment>%n is how many copies of the game were found (two or more).</extracomment>
        <translation>
            <numerusform>To pierwsza z %n znalezionych gier; &apos;posterctl use N&apos; wybiera inną.</numerusform>
            <numerusform>To pierwsza z %n znalezionych gier; &apos;posterctl use N&apos; wybiera inną.</numerusform>
            <numerusform>To pierwsza z %n znalezionych gier; &apos;posterctl use N&apos; wybiera inną.</numerusform>
        </translation>
    </message>
    <message>
        <source>Working folder: %1</source>
        <extracomment>%1 is the folder that holds the working files, or why there is none.</extracomment>
        <translation>Folder roboczy: %1</translation>
    </message>
    <message>
        <source>[in use]</source>
        <extracomment>Said after the game whose Downloads folder is in use, in the list of games found.</extracomment>
        <translation>[w użyciu]</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes its Downloads folder and picks it.</source>
        <extracomment>%1 is the game&apos;s number in the list.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; tworzy jej folder Downloads i ją wybiera.</translation>
    </message>
    <message>
        <source>Where the games were looked for:</source>
        <translation>Gdzie szukano gier:</translation>
    </message>
    <message>
        <source>Makes the game&apos;s Downloads folder when it is not there yet.</source>
        <translation>Tworzy folder Downloads gry, jeśli jeszcze nie istnieje.</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (no game is found on this computer).</source>
        <translation>podaj numer gry z listy &apos;posterctl where&apos; (na tym komputerze nie znaleziono żadnej gry).</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (1 to %1).</source>
        <extracomment>%1 is how many games &apos;posterctl where&apos; lists.</extracomment>
        <translation>podaj numer gry z listy &apos;posterctl where&apos; (od 1 do %1).</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes it.</source>
        <extracomment>%1 is the game&apos;s number in the list of &apos;posterctl where&apos;.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; go tworzy.</translation>
    </message>
    <message>
        <source>The posters are now for %1</source>
        <extracomment>%1 describes the copy of the game picked (its edition and its Downloads folder).</extracomment>
        <translation>Plakaty są teraz dla: %1</translation>
    </message>
    <message>
        <source>Forgets the chosen folder.</source>
        <translation>Zapomina wybrany folder.</translation>
    </message>
    <message>
        <source>give one folder, or --clear.</source>
        <translation>podaj jeden folder albo --clear.</translation>
    </message>
    <message>
        <source>Forgot the chosen Downloads folder; the one the game&apos;s settings name is used again.</source>
        <translation>Zapomniano wybrany folder Downloads; znów używany jest folder wskazany w ustawieniach gry.</translation>
    </message>
    <message>
        <source>The Downloads folder is now %1</source>
        <translation>Folder Downloads to teraz %1</translation>
    </message>
    <message>
        <source>Switches every poster off, so the game ignores them.</source>
        <translation>Wyłącza wszystkie plakaty, więc gra je pomija.</translation>
    </message>
    <message>
        <source>Switches the posters on again.</source>
        <translation>Ponownie włącza plakaty.</translation>
    </message>
    <message>
        <source>Shows the stored switch state and how many posters are on and off.</source>
        <translation>Pokazuje zapisany stan przełącznika oraz liczbę włączonych i wyłączonych plakatów.</translation>
    </message>
    <message>
        <source>Shows the Downloads folder and the working folder in use, and why.</source>
        <translation>Pokazuje używany folder Downloads i folder roboczy oraz powód ich wyboru.</translation>
    </message>
    <message>
        <source>Makes game N (as &apos;where&apos; lists them) the one the posters are for.</source>
        <translation>Ustawia grę N (według listy &apos;where&apos;) jako tę, dla której są plakaty.</translation>
    </message>
    <message>
        <source>The game&apos;s number.</source>
        <translation>Numer gry.</translation>
    </message>
    <message>
        <source>Remembers DIR as the game&apos;s Downloads folder (--clear forgets it).</source>
        <translation>Zapamiętuje DIR jako folder Downloads gry (--clear go zapomina).</translation>
    </message>
    <message>
        <source>The Downloads folder.</source>
        <translation>Folder Downloads.</translation>
    </message>
    <message>
        <source>Template: %1 (%2 bytes)</source>
        <extracomment>%1 is the template package&apos;s file, %2 its size in bytes.</extracomment>
        <translation>Szablon: %1 (%2 B)</translation>
    </message>
    <message>
        <source>DBPF %1.%2, index %3.%4 (%5-byte entries) at byte %6, %7 resources:</source>
        <extracomment>The package&apos;s header: %1 and %2 its format&apos;s version, %3 and %4 its index&apos;s version, %5 the size of an index entry in bytes, %6 where the index starts, %7 how many resources the package holds. &quot;DBPF&quot; is the name of the format.</extracomment>
        <translation>DBPF %1.%2, indeks %3.%4 (wpisy po %5 B) od bajtu %6, liczba zasobów %7:</translation>
    </message>
    <message>
        <source>compressed</source>
        <extracomment>Said of a resource that is stored compressed in the package.</extracomment>
        <translation>skompresowany</translation>
    </message>
    <message>
        <source>Fields of the patch layout:</source>
        <extracomment>The fields the import writes into the template (its name, price, picture...), with where each lands.</extracomment>
        <translation>Pola układu łatki:</translation>
    </message>
    <message>
        <source>The object&apos;s look, as the game finds it:</source>
        <translation>Wygląd obiektu, tak jak znajduje go gra:</translation>
    </message>
    <message>
        <source>give at most one template file.</source>
        <translation>podaj najwyżej jeden plik szablonu.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>Every field lands where it should, and the object&apos;s look resolves.</source>
        <translation>Każde pole trafia tam, gdzie powinno, a wygląd obiektu daje się ustalić.</translation>
    </message>
    <message>
        <source>Every field lands where it should; the template takes the patch, with the warnings above.</source>
        <translation>Każde pole trafia tam, gdzie powinno; szablon przyjmuje łatkę, z powyższymi ostrzeżeniami.</translation>
    </message>
    <message>
        <source>%1: %2 enabled poster(s), %3 switched off; nothing wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files.</extracomment>
        <translation>%1: włączone plakaty: %2, wyłączone: %3; wszystko w porządku.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 enabled poster(s), %3 switched off; %n thing(s) wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files, %n the number of things wrong with them (the lines above).</extracomment>
        <translation>
            <numerusform>%1: włączone plakaty: %2, wyłączone: %3; %n problem.</numerusform>
            <numerusform>%1: włączone plakaty: %2, wyłączone: %3; %n problemy.</numerusform>
            <numerusform>%1: włączone plakaty: %2, wyłączone: %3; %n problemów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checks that a template package takes the patch.</source>
        <translation>Sprawdza, czy pakiet szablonu przyjmuje łatkę.</translation>
    </message>
    <message>
        <source>The template (default: the one beside posterctl).</source>
        <translation>Szablon (domyślnie ten obok posterctl).</translation>
    </message>
    <message>
        <source>Looks over the posters folder as the game will load it.</source>
        <translation>Sprawdza folder plakatów tak, jak wczyta go gra.</translation>
    </message>
    <message>
        <source>(no terminal to answer on; --yes answers yes)</source>
        <extracomment>Why a question was answered No without asking (&quot;--yes&quot; is an option&apos;s name).</extracomment>
        <translation>(brak terminala, na którym można odpowiedzieć; --yes odpowiada „tak”)</translation>
    </message>
    <message>
        <source>Filling the poster (--fit cover).</source>
        <translation>Wypełnianie plakatu (--fit cover).</translation>
    </message>
    <message>
        <source>Showing the whole picture on bars of #%1 (--fit contain).</source>
        <extracomment>%1 is the bars&apos; colour as six hexadecimal digits (RRGGBB).</extracomment>
        <translation>Pokazywanie całego obrazu na paskach w kolorze #%1 (--fit contain).</translation>
    </message>
    <message>
        <source></source>
        <comment>The command-line program posterctl: its help and what it prints. Messages in lower case follow &quot;posterctl COMMAND: &quot;, which is added in front of them. Keep as they are: the program&apos;s and the commands&apos; names (posterctl, import, where, set-downloads...), option names (--fit, --slot, --downloads...), the values options take (cover, contain, top, bottom, left, right), and the placeholders of the syntax (FILE, DIR, N, NN, COLOUR, X,Y, ENTRY). &apos;Slot-03 Sunset&apos; is a list entry as the manager shows it: &quot;Slot-&quot; stays as it is.</comment>
        <translation></translation>
    </message>
    <message>
        <source>posterctl: unknown language &apos;%1&apos;; the languages are: %2</source>
        <translation>posterctl: nieznany język &apos;%1&apos;; dostępne języki: %2</translation>
    </message>
    <message>
        <source>Speaks this language (en, de, fr, ...) in place of the system&apos;s.</source>
        <translation>Używa tego języka (en, de, fr, ...) zamiast języka systemu.</translation>
    </message>
    <message>
        <source>Speaks this language in place of the system&apos;s.</source>
        <translation>Używa tego języka zamiast języka systemu.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads); nothing was done.</source>
        <translation>nie ma folderu %1 (podanego opcją --downloads); niczego nie zrobiono.</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more; nothing was done. Bring it back, choose another with &apos;posterctl set-downloads DIR&apos;, or go back to the game&apos;s own with &apos;posterctl set-downloads --clear&apos;.</source>
        <translation>wybrany przez ciebie folder Downloads, %1, już nie istnieje; niczego nie zrobiono. Przywróć go, wybierz inny poleceniem &apos;posterctl set-downloads DIR&apos; albo wróć do własnego folderu gry poleceniem &apos;posterctl set-downloads --clear&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>Uruchom grę raz, wybierz jej folder Downloads poleceniem &apos;posterctl set-downloads DIR&apos; albo podaj go opcją --downloads DIR.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads).</source>
        <translation>nie ma folderu %1 (podanego opcją --downloads).</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more: the other commands stop until it is back, or until &apos;posterctl set-downloads --clear&apos; goes back to the game&apos;s own.</source>
        <translation>wybrany przez ciebie folder Downloads, %1, już nie istnieje: pozostałe polecenia nie działają, dopóki nie wróci albo dopóki &apos;posterctl set-downloads --clear&apos; nie przywróci własnego folderu gry.</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <extracomment>The answers a yes-or-no question takes on the terminal, yes first, the default (No) in capitals: the first letter of the language&apos;s own yes, then of its no.</extracomment>
        <translation>[t/N]</translation>
    </message>
    <message>
        <source>y|yes</source>
        <extracomment>The words that answer yes on the terminal, separated by |: the short one that the question&apos;s hint shows (&quot;[y/N]&quot;), then the whole word (and a spelling without accents, if any). English&apos;s y and yes are taken in every language.</extracomment>
        <translation>t|tak</translation>
    </message>
    <message>
        <source>Only the poster in slot NN (01 to 10).</source>
        <translation>Tylko plakat ze slotu NN (od 01 do 10).</translation>
    </message>
    <message>
        <source>Moves the game&apos;s whole file of catalogue pictures aside; the game makes it anew.</source>
        <translation>Odkłada na bok cały plik obrazków katalogu gry; gra tworzy go od nowa.</translation>
    </message>
    <message>
        <source>give --slot NN or --all, not both.</source>
        <translation>podaj --slot NN albo --all, nie oba naraz.</translation>
    </message>
    <message>
        <source>give the slot and the file to write: share --slot NN FILE.package</source>
        <translation>podaj slot i plik do zapisania: share --slot NN FILE.package</translation>
    </message>
    <message>
        <source>slot %1 holds more than one poster (%2); delete the one you do not want first.</source>
        <translation>slot %1 zawiera więcej niż jeden plakat (%2); najpierw usuń ten, którego nie chcesz.</translation>
    </message>
    <message>
        <source>Takes the posters&apos; old pictures out of the game&apos;s catalogue pictures, so the game draws them anew.</source>
        <translation>Usuwa stare obrazki plakatów z obrazków katalogu gry, aby gra narysowała je od nowa.</translation>
    </message>
    <message>
        <source>Writes a copy of the poster in slot NN with a GUID and names of its own, to give to other players.</source>
        <translation>Zapisuje kopię plakatu ze slotu NN z własnym GUID i własnymi nazwami, do przekazania innym graczom.</translation>
    </message>
    <message>
        <source>The shared copy to write.</source>
        <translation>Udostępniona kopia do zapisania.</translation>
    </message>
    <message>
        <source>A picture&apos;s transparent parts are laid on it too; white if not given.</source>
        <extracomment>Follows &quot;The bars&apos; colour (#RRGGBB or a name).&quot; in the help of --bars.</extracomment>
        <translation>Na nim kładzione są też przezroczyste fragmenty obrazu; domyślnie biały.</translation>
    </message>
    <message>
        <source>nothing was imported. Give a name the catalogue can show, or add --yes to import the poster without a title.</source>
        <translation>nic nie zaimportowano. Podaj nazwę, którą katalog potrafi wyświetlić, albo dodaj --yes, aby zaimportować plakat bez tytułu.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters: %2. Give the entry of the one you mean in place of --slot: &apos;posterctl export ENTRY FILE.png&apos;.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their entries (&apos;Slot-05 Moon&apos; (Moon.slot05.package), ...). Keep &quot;ENTRY&quot; and &quot;FILE.png&quot; as they are.</extracomment>
        <translation>
            <numerusform>slot %1 zawiera %n plakat: %2. Zamiast --slot podaj wpis tego, o który ci chodzi: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
            <numerusform>slot %1 zawiera %n plakaty: %2. Zamiast --slot podaj wpis tego, o który ci chodzi: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
            <numerusform>slot %1 zawiera %n plakatów: %2. Zamiast --slot podaj wpis tego, o który ci chodzi: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>give the slot or the entry, and a PNG file: export --slot NN FILE.png, or export &apos;Slot-03  Sunset&apos; FILE.png.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>podaj slot albo wpis oraz plik PNG: export --slot NN FILE.png albo export &apos;Slot-03  Sunset&apos; FILE.png.</translation>
    </message>
    <message>
        <source>Or a poster package and a PNG file: export FILE.package FILE.png</source>
        <translation>Albo pakiet plakatu i plik PNG: export FILE.package FILE.png</translation>
    </message>
    <message>
        <source>In place of --slot: the entry as the manager shows it, or a poster package (FILE.package) to read.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>Zamiast --slot: wpis tak, jak pokazuje go menedżer, albo pakiet plakatu (FILE.package) do odczytania.</translation>
    </message>
    <message>
        <source>Games found:</source>
        <extracomment>The heading of the numbered list of games &apos;posterctl where&apos; shows.</extracomment>
        <translation>Znalezione gry:</translation>
    </message>
    <message>
        <source>The transparent parts are laid on #%1 (--bars).</source>
        <extracomment>%1 is the colour as six hexadecimal digits (RRGGBB); &quot;--bars&quot; is the option&apos;s name.</extracomment>
        <translation>Przezroczyste fragmenty są nakładane na #%1 (--bars).</translation>
    </message>
</context>
<context>
    <name>velvane-posters</name>
    <message>
        <source>Usage: velvane-posters [--language CODE] [--version] [--help]
Opens the window that turns a 256 x 512 picture into a poster for the game.
  --language CODE  Speaks this language (en, de, fr, ...) in place of the system&apos;s.
  --version        Shows the version.
  --help           Shows this help.
</source>
        <extracomment>The window program&apos;s --help. Keep the program&apos;s name and the options as they are.</extracomment>
        <translation>Użycie: velvane-posters [--language CODE] [--version] [--help]
Otwiera okno, które zamienia obraz 256 x 512 w plakat do gry.
  --language CODE  Używa tego języka (en, de, fr, ...) zamiast języka systemu.
  --version        Pokazuje wersję.
  --help           Pokazuje tę pomoc.
</translation>
    </message>
    <message>
        <source>velvane-posters PICTURE opens the window with that picture chosen, as Browse does; while a window is open, it takes the picture.
</source>
        <extracomment>The window program&apos;s --help, after its list of options. Keep the program&apos;s name as it is; PICTURE stands for a picture file the player names.</extracomment>
        <translation>velvane-posters PICTURE otwiera okno z tym obrazem już wybranym, tak jak przycisk Wybierz; jeśli okno jest już otwarte, to ono dostaje obraz.
</translation>
    </message>
</context>
</TS>
