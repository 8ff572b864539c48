<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Import</source>
        <extracomment>Drawn on the import button, 117 x 37 pixels beside an arrow: about 9 letters at most (79 pixels).</extracomment>
        <translation>Import</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>Drawn on the button that opens the poster manager, 133 x 21 pixels (125 for the words).</extracomment>
        <translation>Posterverwaltung</translation>
    </message>
    <message>
        <source>Browse</source>
        <extracomment>Drawn on the small gold button that chooses the picture, 56 x 16 pixels: one short word (50 pixels).</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <extracomment>First line of the web-site banner, 128 pixels.</extracomment>
        <translation>Zu unserer Website</translation>
    </message>
    <message>
        <source>posters, tips, news</source>
        <extracomment>Second line of the web-site banner, small letters, 128 pixels.</extracomment>
        <translation>Poster, Tipps, News</translation>
    </message>
    <message>
        <source>Posters on</source>
        <extracomment>The posters switch in the title band when posters are on, beside its toggle: 78 pixels.</extracomment>
        <translation>Poster an</translation>
    </message>
    <message>
        <source>Posters off</source>
        <extracomment>The posters switch when posters are switched off: 78 pixels.</extracomment>
        <translation>Poster aus</translation>
    </message>
    <message>
        <source>Posters</source>
        <extracomment>The posters switch while its state is not known: 78 pixels.</extracomment>
        <translation>Poster</translation>
    </message>
    <message>
        <source>Your own picture,
framed for the game.</source>
        <extracomment>Under the emblem of the main window, two centred lines of about 150 pixels; the line break may move.</extracomment>
        <translation>Ihr eigenes Bild,
gerahmt fürs Spiel.</translation>
    </message>
    <message>
        <source>your poster hangs here</source>
        <extracomment>On the empty wall where the poster preview hangs, under &quot;256 x 512&quot;, 250 pixels.</extracomment>
        <translation>hier hängt Ihr Poster</translation>
    </message>
</context>
<context>
    <name>BitmapSelection</name>
    <message>
        <source>Not a valid Poster size (256x512).</source>
        <translation>Keine gültige Postergröße (256x512).</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2.</source>
        <translation>Das Bild %1 ist zu groß: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be read.</source>
        <translation>Die Datei %1 ist kein lesbares Bild.</translation>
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
        <translation>es ist kein intaktes Paket: %1</translation>
    </message>
    <message>
        <source>the poster names no model, which the key is made of</source>
        <translation>das Poster nennt kein Modell, aus dem der Schlüssel gebildet wird</translation>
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
        <translation>Das Spiel läuft (%1), daher wurden seine Katalogbilder so belassen, wie sie sind. %2</translation>
    </message>
    <message>
        <source>%1 is held open by another program (the game, most likely), so it was left as it is. %2</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 how to redraw the picture in the game.</extracomment>
        <translation>%1 ist von einem anderen Programm geöffnet (höchstwahrscheinlich vom Spiel), daher wurde die Datei so belassen, wie sie ist. %2</translation>
    </message>
    <message>
        <source>If Buy mode shows the poster&apos;s old picture, Ctrl+right-click that picture in the catalogue: the game draws it again.</source>
        <translation>Wenn der Kaufmodus das alte Bild des Posters zeigt, klicken Sie im Katalog mit Strg+Rechtsklick auf dieses Bild: Das Spiel zeichnet es neu.</translation>
    </message>
    <message>
        <source>The game keeps no catalogue pictures beside %1 yet: there is nothing to refresh.</source>
        <translation>Das Spiel hat neben %1 noch keine Katalogbilder abgelegt: Es gibt nichts zu erneuern.</translation>
    </message>
    <message>
        <source>The catalogue picture of %1 cannot be found in the game&apos;s cache (%2), so the cache was left as it is. %3</source>
        <extracomment>%1 is a poster file, %2 why its key cannot be told, %3 how to redraw the picture.</extracomment>
        <translation>Das Katalogbild von %1 lässt sich im Cache des Spiels nicht finden (%2), daher wurde der Cache so belassen, wie er ist. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 cannot be read (%2), so the file was left as it is. %3</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 what is wrong with it, %3 how to redraw the picture in the game.</extracomment>
        <translation>Die Katalogbilder des Spiels, %1, können nicht gelesen werden (%2), daher wurde die Datei so belassen, wie sie ist. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue holds no picture of this poster that could be found. %1</source>
        <translation>Im Katalog des Spiels ist kein auffindbares Bild dieses Posters. %1</translation>
    </message>
    <message numerus="yes">
        <source>The game&apos;s catalogue kept %n old picture(s) of this poster: taken out of %1, so the game draws the new one when it next starts (the file as it was is kept as %2).</source>
        <extracomment>%n is how many pictures were taken out, %1 the game&apos;s file of catalogue pictures, %2 the copy kept of it.</extracomment>
        <translation>
            <numerusform>Der Katalog des Spiels enthielt %n altes Bild dieses Posters: Es wurde aus %1 entfernt, sodass das Spiel beim nächsten Start das neue zeichnet (die Datei, wie sie war, bleibt als %2 erhalten).</numerusform>
            <numerusform>Der Katalog des Spiels enthielt %n alte Bilder dieses Posters: Sie wurden aus %1 entfernt, sodass das Spiel beim nächsten Start das neue zeichnet (die Datei, wie sie war, bleibt als %2 erhalten).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 were moved aside to %2: the game draws every catalogue picture anew when it next starts, which takes a while once.</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 the name it was moved to.</extracomment>
        <translation>Die Katalogbilder des Spiels, %1, wurden als %2 beiseitegelegt: Das Spiel zeichnet beim nächsten Start alle Katalogbilder neu, was einmalig eine Weile dauert.</translation>
    </message>
</context>
<context>
    <name>ChosenDownloadFolder</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is the posters folder itself; the Downloads folder is the one above it: %2</source>
        <translation>%1 ist der Poster-Ordner selbst; der Downloads-Ordner ist der Ordner darüber: %2</translation>
    </message>
    <message>
        <source>%1 holds the game&apos;s Downloads folder; the posters go there: %2</source>
        <translation>%1 enthält den Downloads-Ordner des Spiels; die Poster kommen dorthin: %2</translation>
    </message>
    <message>
        <source>%1 is not a Downloads folder, nor inside one. The game loads posters only from &quot;Downloads&quot; in its folder under &quot;EA Games&quot; in your documents: posters put here may not show in the game.</source>
        <translation>%1 ist kein Downloads-Ordner und liegt auch nicht in einem. Das Spiel lädt Poster nur aus „Downloads“ in seinem Ordner unter „EA Games“ in Ihren Dokumenten: Hier abgelegte Poster erscheinen im Spiel möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Chosen by you; &apos;posterctl set-downloads --clear&apos; goes back to the folder the game&apos;s settings name.</source>
        <translation>Von Ihnen gewählt; &apos;posterctl set-downloads --clear&apos; kehrt zu dem Ordner zurück, den die Einstellungen des Spiels nennen.</translation>
    </message>
    <message>
        <source>The folder you chose, %1, is not there; using the one the game&apos;s settings name.</source>
        <translation>Der von Ihnen gewählte Ordner %1 ist nicht vorhanden; verwendet wird der Ordner, den die Einstellungen des Spiels nennen.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings, but not there: start the game once, or choose the folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Aus den Einstellungen des Spiels ermittelt, aber nicht vorhanden: Starten Sie das Spiel einmal oder wählen Sie den Ordner mit &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings.</source>
        <translation>Aus den Einstellungen des Spiels ermittelt.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found.</source>
        <translation>Der Downloads-Ordner des Spiels wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Choose the folder where the game keeps its downloads (&quot;Downloads&quot; in the game&apos;s folder under &quot;EA Games&quot; in your documents), or go on without it: posters cannot be imported until a Downloads folder is there.</source>
        <translation>Wählen Sie den Ordner, in dem das Spiel seine Downloads aufbewahrt („Downloads“ im Ordner des Spiels unter „EA Games“ in Ihren Dokumenten), oder fahren Sie ohne ihn fort: Poster können erst importiert werden, wenn ein Downloads-Ordner vorhanden ist.</translation>
    </message>
    <message>
        <source>The Downloads folder you chose, %1, is not there any more.</source>
        <translation>Der von Ihnen gewählte Downloads-Ordner %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Until it is back, posters go to the folder the game&apos;s settings name: %1</source>
        <translation>Bis er wieder da ist, kommen die Poster in den Ordner, den die Einstellungen des Spiels nennen: %1</translation>
    </message>
    <message>
        <source>Use this folder all the same?</source>
        <translation>Diesen Ordner trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Der Poster-Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Start the game once, or choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Starten Sie das Spiel einmal oder wählen Sie seinen Downloads-Ordner mit &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, and then this program again.</source>
        <translation>Starten Sie das Spiel einmal und danach dieses Programm erneut.</translation>
    </message>
    <message>
        <source>It should be at %1. The game makes it when it first starts.</source>
        <translation>Er sollte hier sein: %1. Das Spiel legt ihn beim ersten Start an.</translation>
    </message>
</context>
<context>
    <name>CutShortWork</name>
    <message>
        <source>The import of %1 into slot %2 was cut short before its poster was in place; it was undone, and the slot keeps what it had.</source>
        <translation>Der Import von %1 in Slot %2 wurde unterbrochen, bevor sein Poster eingefügt war; er wurde rückgängig gemacht, und der Slot behält seinen bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>The import of %1 into slot %2 was cut short; it was finished.</source>
        <translation>Der Import von %1 in Slot %2 wurde unterbrochen; er wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>The poster it replaces is still there: %1</source>
        <translation>Das ersetzte Poster ist noch vorhanden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters off was cut short; it was finished: %n poster(s) switched off.</source>
        <translation>
            <numerusform>Das Ausschalten der Poster wurde unterbrochen; es wurde abgeschlossen: %n Poster ausgeschaltet.</numerusform>
            <numerusform>Das Ausschalten der Poster wurde unterbrochen; es wurde abgeschlossen: %n Poster ausgeschaltet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters on was cut short; it was finished: %n poster(s) switched on.</source>
        <translation>
            <numerusform>Das Einschalten der Poster wurde unterbrochen; es wurde abgeschlossen: %n Poster eingeschaltet.</numerusform>
            <numerusform>Das Einschalten der Poster wurde unterbrochen; es wurde abgeschlossen: %n Poster eingeschaltet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switching the posters off was cut short and could not be finished; they were switched back on:</source>
        <translation>Das Ausschalten der Poster wurde unterbrochen und konnte nicht abgeschlossen werden; sie wurden wieder eingeschaltet:</translation>
    </message>
    <message>
        <source>Switching the posters on was cut short and could not be finished; they were switched back off:</source>
        <translation>Das Einschalten der Poster wurde unterbrochen und konnte nicht abgeschlossen werden; sie wurden wieder ausgeschaltet:</translation>
    </message>
    <message>
        <source>A change to the posters was cut short before it began; nothing needed mending.</source>
        <translation>Eine Änderung an den Postern wurde unterbrochen, bevor sie begann; es war nichts zu reparieren.</translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Documents folder (HKEY_CURRENT_USER\%1, %2): %3</source>
        <translation>Dokumente-Ordner (HKEY_CURRENT_USER\%1, %2): %3</translation>
    </message>
    <message>
        <source>Download folder as the game names it: %1</source>
        <translation>Downloads-Ordner, wie das Spiel ihn nennt: %1</translation>
    </message>
    <message>
        <source>That folder has no place on this machine.</source>
        <translation>Für diesen Ordner gibt es auf diesem Rechner keinen Speicherort.</translation>
    </message>
    <message>
        <source>On this machine: %1 (exists)</source>
        <translation>Auf diesem Rechner: %1 (vorhanden)</translation>
    </message>
    <message>
        <source>On this machine: %1 (does not exist yet)</source>
        <translation>Auf diesem Rechner: %1 (noch nicht vorhanden)</translation>
    </message>
    <message>
        <source>Game&apos;s folder name (HKEY_LOCAL_MACHINE\%1, %2)</source>
        <translation>Ordnername des Spiels (HKEY_LOCAL_MACHINE\%1, %2)</translation>
    </message>
    <message>
        <source>No copy of the game was found on this computer. The game makes its folder (with its Downloads folder) under &quot;EA Games&quot; in your documents when it first starts.</source>
        <translation>Auf diesem Computer wurde keine Kopie des Spiels gefunden. Das Spiel legt seinen Ordner (mit seinem Downloads-Ordner) beim ersten Start unter „EA Games“ in Ihren Dokumenten an.</translation>
    </message>
</context>
<context>
    <name>DownloadFolderDialog</name>
    <message>
        <source>Choose Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Go On Without</source>
        <translation>Ohne fortfahren</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder</source>
        <extracomment>The title of the dialog that chooses the folder.</extracomment>
        <translation>Der Downloads-Ordner des Spiels</translation>
    </message>
</context>
<context>
    <name>EnableSwitch</name>
    <message>
        <source>%1 stays switched on: %2 is already there.</source>
        <translation>%1 bleibt eingeschaltet: %2 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2 is already there.</source>
        <translation>%1 bleibt ausgeschaltet: %2 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>%1 stays switched on: %2</source>
        <translation>%1 bleibt eingeschaltet: %2</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2</source>
        <translation>%1 bleibt ausgeschaltet: %2</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder is not known, so no poster was switched.</source>
        <translation>Der Downloads-Ordner des Spiels ist nicht bekannt, daher wurde kein Poster umgeschaltet.</translation>
    </message>
    <message>
        <source>%1 could not be given its name %2 back.</source>
        <translation>%1 konnte nicht wieder in %2 umbenannt werden.</translation>
    </message>
    <message>
        <source>The posters switch was left as it was.</source>
        <translation>Der Poster-Schalter wurde nicht verändert.</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the disk that holds %2 is full (%3 KB needed, %4 KB free).</source>
        <translation>%1 kann nicht geschrieben werden: Der Datenträger mit %2 ist voll (%3 KB benötigt, %4 KB frei).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>Part of the picture the poster keeps</source>
        <translation>Bildausschnitt für das Poster</translation>
    </message>
    <message>
        <source>Drag the frame, or move it with the arrow keys,
to choose the part of the picture the poster keeps.</source>
        <translation>Rahmen ziehen oder mit den Pfeiltasten verschieben,
um den Bildausschnitt für das Poster zu wählen.</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>The button that fits the picture to the poster as chosen.</extracomment>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <extracomment>The button that takes a transparent picture laid on the chosen colour.</extracomment>
        <translation>Dieses Bild verwenden</translation>
    </message>
</context>
<context>
    <name>FolderMatch</name>
    <message>
        <source>%1 holds several folders named %2 (%3); using %4.</source>
        <translation>%1 enthält mehrere Ordner namens %2 (%3); verwendet wird %4.</translation>
    </message>
</context>
<context>
    <name>FoundGames</name>
    <message>
        <source>No registry key names this game; its folder holds &quot;%1&quot;, so it has run. Folder name</source>
        <translation>Kein Registrierungsschlüssel nennt dieses Spiel; sein Ordner enthält „%1“, es wurde also schon gestartet. Ordnername</translation>
    </message>
    <message>
        <source>Legacy Collection&apos;s folder name (HKEY_CURRENT_USER\%1, %2)</source>
        <translation>Ordnername der Legacy Collection (HKEY_CURRENT_USER\%1, %2)</translation>
    </message>
    <message>
        <source>no place on this machine</source>
        <translation>kein Speicherort auf diesem Rechner</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>does not exist yet</source>
        <translation>noch nicht vorhanden</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2</source>
        <translation>„%1“, %2</translation>
    </message>
    <message>
        <source>Downloads: %1 (%2)</source>
        <translation>Downloads: %1 (%2)</translation>
    </message>
    <message>
        <source>The Legacy Collection starts with custom content switched off: turn it on in the game&apos;s options, or the game ignores the posters.</source>
        <translation>Die Legacy Collection startet mit ausgeschalteten benutzerdefinierten Inhalten: Schalten Sie sie in den Optionen des Spiels ein, sonst ignoriert das Spiel die Poster.</translation>
    </message>
    <message>
        <source>not there: the game has never been started here; start it once and it makes its folder</source>
        <translation>nicht vorhanden: das Spiel wurde hier noch nie gestartet; starten Sie es einmal, dann legt es seinen Ordner an</translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <source>More than one copy of the game is on this computer. Which one are the posters for? You can change this later with &apos;posterctl use&apos;.</source>
        <translation>Auf diesem Computer ist mehr als eine Kopie des Spiels vorhanden. Für welche sind die Poster gedacht? Sie können das später mit &apos;posterctl use&apos; ändern.</translation>
    </message>
    <message>
        <source>its Downloads folder is made when you pick it</source>
        <translation>sein Downloads-Ordner wird angelegt, wenn Sie es auswählen</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; has no place on this computer (%2).</source>
        <translation>Der Downloads-Ordner von „%1“ hat auf diesem Computer keinen Speicherort (%2).</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; is not there yet: %2.</source>
        <translation>Der Downloads-Ordner von „%1“ ist noch nicht vorhanden: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1: the game&apos;s own folder must be there (start the game once).</source>
        <translation>%1 kann nicht angelegt werden: Der Ordner des Spiels selbst muss vorhanden sein (starten Sie das Spiel einmal).</translation>
    </message>
    <message>
        <source>The game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>Das Spiel hatte seinen Downloads-Ordner noch nicht angelegt, daher wurde er jetzt angelegt: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) has never been started, so its folder under &quot;EA Games&quot; is not there and nothing can be put where it will look: start the game once, and then pick it.</source>
        <translation>„%1“ (%2) wurde noch nie gestartet, daher ist sein Ordner unter „EA Games“ nicht vorhanden, und es kann nichts dort abgelegt werden, wo das Spiel suchen wird: Starten Sie das Spiel einmal und wählen Sie es dann aus.</translation>
    </message>
</context>
<context>
    <name>GameChoiceDialog</name>
    <message>
        <source>Use This Game</source>
        <translation>Dieses Spiel verwenden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>There is a poster already imported in that slot</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots (01 to 10) that the main window offers.</extracomment>
        <translation>In diesem Slot ist bereits ein Poster importiert</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <extracomment>%1 is the name of the poster now in the slot.</extracomment>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Name : %1 (switched off)</source>
        <extracomment>%1 is the name of the poster now in the slot, which is switched off (not loaded by the game).</extracomment>
        <translation>Name: %1 (ausgeschaltet)</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>Load a Poster First</source>
        <translation>Laden Sie zuerst ein Poster</translation>
    </message>
    <message>
        <source>Poster Imported! Enjoy</source>
        <translation>Poster importiert! Viel Spaß</translation>
    </message>
    <message>
        <source>Type the poster&apos;s name first: it is the poster&apos;s title in the game&apos;s catalogue, and the name of its file.</source>
        <translation>Geben Sie zuerst den Namen des Posters ein: Er ist der Titel des Posters im Katalog des Spiels und der Name seiner Datei.</translation>
    </message>
    <message>
        <source>The picture %1 is gone: it was moved, renamed or deleted since you chose it. Choose the picture again (Browse).</source>
        <translation>Das Bild %1 ist nicht mehr da: Es wurde verschoben, umbenannt oder gelöscht, seit Sie es gewählt haben. Wählen Sie das Bild erneut (Öffnen).</translation>
    </message>
    <message>
        <source>The slot must be a number from 1 to 10, not &quot;%1&quot;.</source>
        <translation>Der Slot muss eine Zahl von 1 bis 10 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>An import is already under way.</source>
        <translation>Es läuft bereits ein Import.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used.</source>
        <translation>Das Bild %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 does not exist. Start the game once so that it makes the folder, or choose the folder (posterctl set-downloads DIR).</source>
        <translation>Der Downloads-Ordner des Spiels %1 existiert nicht. Starten Sie das Spiel einmal, damit es den Ordner anlegt, oder wählen Sie den Ordner (posterctl set-downloads DIR).</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Der Poster-Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started: %2</source>
        <translation>Der Konverter %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The conversion of the picture was interrupted.</source>
        <translation>Die Umwandlung des Bildes wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The converter crashed while converting the picture.</source>
        <translation>Der Konverter ist beim Umwandeln des Bildes abgestürzt.</translation>
    </message>
    <message>
        <source>The converter could not convert the picture (exit code %1).</source>
        <translation>Der Konverter konnte das Bild nicht umwandeln (Exit-Code %1).</translation>
    </message>
    <message>
        <source>The converter wrote no texture.</source>
        <translation>Der Konverter hat keine Textur geschrieben.</translation>
    </message>
    <message>
        <source>The converter&apos;s texture %1 cannot be used: %2</source>
        <translation>Die Textur %1 des Konverters kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The template package cannot be read.</source>
        <translation>Das Vorlagenpaket kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The template package %1 is damaged: %2</source>
        <translation>Das Vorlagenpaket %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The poster was not imported.</source>
        <translation>Das Poster wurde nicht importiert.</translation>
    </message>
    <message>
        <source>The new poster is in place, but the poster it replaces is still there:
%1</source>
        <translation>Das neue Poster ist eingefügt, aber das ersetzte Poster ist noch vorhanden:
%1</translation>
    </message>
    <message>
        <source>The posters are switched off, so this one is switched off too: the game loads it when you switch the posters on.</source>
        <translation>Die Poster sind ausgeschaltet, daher ist auch dieses ausgeschaltet: Das Spiel lädt es, wenn Sie die Poster einschalten.</translation>
    </message>
    <message>
        <source>It cannot show these characters: %1.</source>
        <extracomment>%1 lists the characters (separated by blanks) that the game&apos;s catalogue cannot show.</extracomment>
        <translation>Er kann diese Zeichen nicht darstellen: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the poster&apos;s name, so the poster would have no title there.</source>
        <translation>Der Katalog des Spiels kann die Zeichen des Posternamens nicht darstellen, daher hätte das Poster dort keinen Titel.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the poster&apos;s title as &quot;%1&quot;.</source>
        <extracomment>%1 is the poster&apos;s title as the game&apos;s catalogue will show it.</extracomment>
        <translation>Der Katalog des Spiels zeigt den Titel des Posters als „%1“.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of a name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Dort passen nur die ersten %1 Zeichen eines Namens hin.</translation>
    </message>
    <message>
        <source>The poster&apos;s file keeps the whole name.</source>
        <translation>Die Datei des Posters behält den ganzen Namen.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the author&apos;s name, so it would show no author.</source>
        <translation>Der Katalog des Spiels kann die Zeichen des Autornamens nicht darstellen, daher würde er keinen Autor zeigen.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the author as &quot;%1&quot;.</source>
        <extracomment>%1 is the author&apos;s name as the game&apos;s catalogue will show it.</extracomment>
        <translation>Der Katalog des Spiels zeigt den Autor als „%1“.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of an author&apos;s name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Dort passen nur die ersten %1 Zeichen eines Autornamens hin.</translation>
    </message>
    <message>
        <source>Import the poster with these texts? Choose No to change them.</source>
        <translation>Das Poster mit diesen Texten importieren? Wählen Sie Nein, um sie zu ändern.</translation>
    </message>
</context>
<context>
    <name>ImportLock</name>
    <message>
        <source>Another import is under way (in the window or posterctl).</source>
        <translation>Gerade läuft ein anderer Import (im Fenster oder in posterctl).</translation>
    </message>
    <message>
        <source>%1 is changed only when it has finished.</source>
        <translation>%1 wird erst geändert, wenn er abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Try again when it has finished.</source>
        <translation>Versuchen Sie es erneut, wenn er abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import: the folder cannot be written to.</source>
        <translation>%1 kann für den Import nicht gesperrt werden: In den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Waiting for it to finish...</source>
        <translation>Warten, bis er abgeschlossen ist...</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import.</source>
        <translation>%1 kann für den Import nicht gesperrt werden.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Velvane Posters speaks %1 from its next start.</source>
        <extracomment>Said once a language is chosen in the window, in the chosen language. %1 is the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>Velvane Posters verwendet ab dem nächsten Start die Sprache %1.</translation>
    </message>
    <message>
        <source>Velvane Posters speaks the system&apos;s language from its next start.</source>
        <extracomment>Said once &quot;System language&quot; is chosen in the window&apos;s language menu.</extracomment>
        <translation>Velvane Posters verwendet ab dem nächsten Start die Sprache des Systems.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you have conflict with other object uncheck this option to disable posters</source>
        <extracomment>The tooltip of the &quot;Posters Enabled&quot; switch.</extracomment>
        <translation>Falls es Konflikte mit anderen Objekten gibt, deaktivieren Sie diese Option, um die Poster auszuschalten</translation>
    </message>
    <message>
        <source>bmp files (.bmp)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>BMP-Dateien (.bmp)</translation>
    </message>
    <message>
        <source>Pictures (BMP, PNG, JPEG, GIF)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>Bilder (BMP, PNG, JPEG, GIF)</translation>
    </message>
    <message>
        <source>help</source>
        <extracomment>The caption of the small help button in the window&apos;s title band.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Poster Name</source>
        <translation>Postername</translation>
    </message>
    <message>
        <source>Author Name</source>
        <translation>Autorname</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Rating Fun</source>
        <extracomment>The poster&apos;s fun rating in the game, 1 to 10.</extracomment>
        <translation>Spaß</translation>
    </message>
    <message>
        <source>Rating Room</source>
        <extracomment>The poster&apos;s room (decoration) rating in the game, 1 to 10.</extracomment>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Select Slot</source>
        <extracomment>&quot;Slot&quot;: one of the ten poster slots (01 to 10); a poster imported into a slot replaces the one there.</extracomment>
        <translation>Slot wählen</translation>
    </message>
    <message>
        <source>Posters Enabled</source>
        <extracomment>The switch that makes the game load the posters or not.</extracomment>
        <translation>Poster aktiviert</translation>
    </message>
    <message>
        <source>Choose the poster&apos;s bitmap</source>
        <translation>Bild für das Poster wählen</translation>
    </message>
    <message>
        <source>Import the poster</source>
        <translation>Poster importieren</translation>
    </message>
    <message>
        <source>Poster manager</source>
        <translation>Posterverwaltung</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Poster preview</source>
        <translation>Postervorschau</translation>
    </message>
    <message>
        <source>An import is under way. Choose the next picture when it has finished.</source>
        <translation>Gerade läuft ein Import. Wählen Sie das nächste Bild, wenn er abgeschlossen ist.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The caption of the small button under the title band&apos;s switch that asks which copy of the game the posters are for (room for about 8 narrow letters).</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Which copy of the game the posters are for</source>
        <translation>Für welche Kopie des Spiels die Poster sind</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The tooltip of the title band&apos;s language button, and the name a screen reader says.</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>The first item of the window&apos;s language menu: no language of its own, the system&apos;s.</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>An import is under way. Choose the game when it has finished.</source>
        <translation>Gerade läuft ein Import. Wählen Sie das Spiel, wenn er abgeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>PackageIndex</name>
    <message>
        <source>%1 resource #%2</source>
        <translation>%1-Ressource #%2</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>bytes %1 to %2</source>
        <translation>Bytes %1 bis %2</translation>
    </message>
    <message>
        <source>The file is not a game package: it does not begin with a DBPF header.</source>
        <translation>Die Datei ist kein Spielpaket: Sie beginnt nicht mit einem DBPF-Header.</translation>
    </message>
    <message>
        <source>The package is of version %1.%2; the game reads version 1 packages.</source>
        <translation>Das Paket hat die Version %1.%2; das Spiel liest Pakete der Version 1.</translation>
    </message>
    <message>
        <source>The package&apos;s index is of version %1; the game reads version 7.</source>
        <translation>Der Index des Pakets hat die Version %1; das Spiel liest Version 7.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) overlaps the package header.</source>
        <translation>Der Index des Pakets mit %1 Einträgen (%2) überschneidet sich mit dem Paket-Header.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) lies outside the file, which has %3 bytes.</source>
        <translation>Der Index des Pakets mit %1 Einträgen (%2) liegt außerhalb der Datei, die %3 Bytes hat.</translation>
    </message>
    <message>
        <source>The package&apos;s index says it has %1 bytes, but its %2 entries of %3 bytes take %4.</source>
        <translation>Der Index des Pakets gibt %1 Bytes an, aber seine %2 Einträge zu je %3 Bytes belegen %4.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) lies outside the file, which has %3 bytes.</source>
        <translation>Die %1 (%2) des Pakets liegt außerhalb der Datei, die %3 Bytes hat.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the package header.</source>
        <translation>Die %1 (%2) des Pakets überschneidet sich mit dem Paket-Header.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the index (%3).</source>
        <translation>Die %1 (%2) des Pakets überschneidet sich mit dem Index (%3).</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) and %3 (%4) overlap.</source>
        <translation>Die %1 (%2) und die %3 (%4) des Pakets überschneiden sich.</translation>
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
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to fit the picture %1.</source>
        <translation>Es ist nicht genug Arbeitsspeicher frei, um das Bild %1 anzupassen.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; a poster is %3 x %4.</source>
        <translation>Das Bild ist %1 x %2 Pixel groß; ein Poster ist %3 x %4 groß.</translation>
    </message>
    <message>
        <source>It is smaller than the poster on both sides: it will be enlarged and look soft.</source>
        <translation>Es ist auf beiden Seiten kleiner als das Poster: Es wird vergrößert und wirkt unscharf.</translation>
    </message>
    <message>
        <source>Fit it to the poster?</source>
        <translation>An das Poster anpassen?</translation>
    </message>
    <message>
        <source>Fill the poster (the edges that overhang are cut off)</source>
        <translation>Poster ausfüllen (überstehende Ränder werden abgeschnitten)</translation>
    </message>
    <message>
        <source>Show the whole picture (with bars)</source>
        <translation>Ganzes Bild zeigen (mit Balken)</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <extracomment>The colour of the bars that fill the space left beside or above a whole picture.</extracomment>
        <translation>Balkenfarbe</translation>
    </message>
    <message>
        <source>The picture has transparent parts. The game shows a poster without transparency, so they are laid on the background colour.</source>
        <extracomment>Said of a picture with transparent (see-through) parts.</extracomment>
        <translation>Das Bild hat transparente Stellen. Das Spiel zeigt ein Poster ohne Transparenz, daher werden sie auf die Hintergrundfarbe gelegt.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <extracomment>The colour under the transparent parts of a picture (and of the bars beside it).</extracomment>
        <translation>Hintergrundfarbe</translation>
    </message>
</context>
<context>
    <name>PictureInput</name>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>die Datei ist kürzer, als ihr Header angibt</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>der BMP-Header ist unvollständig</translation>
    </message>
    <message>
        <source>the BMP header is of an unknown kind</source>
        <translation>der BMP-Header ist von unbekannter Art</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>das Bild hat keine Pixel</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the largest side is %3</source>
        <translation>das Bild ist %1 x %2 Pixel groß; die längste zulässige Seite ist %3</translation>
    </message>
    <message>
        <source>this kind of BMP (%1 bits per pixel, compression %2) is not supported</source>
        <extracomment>%1 is a number of bits per pixel, %2 the number of the BMP&apos;s compression method.</extracomment>
        <translation>diese Art von BMP (%1 Bit pro Pixel, Kompression %2) wird nicht unterstützt</translation>
    </message>
    <message>
        <source>a run-length BMP cannot run top-down</source>
        <translation>ein lauflängenkodiertes BMP kann nicht von oben nach unten gespeichert sein</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the most is %3 pixels in all</source>
        <translation>das Bild ist %1 x %2 Pixel groß; zulässig sind höchstens %3 Pixel insgesamt</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels</source>
        <extracomment>Why a picture is refused, after &quot;The picture FILE is too large:&quot;. %3 is its format (JPEG, PNG, BMP, GIF), %4 a number of megapixels.</extracomment>
        <translation>es ist %1 x %2 Pixel groß, und das größte zulässige %3 hat %4 Megapixel</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels (such as 8192 x 8192)</source>
        <translation>es ist %1 x %2 Pixel groß, und das größte zulässige %3 hat %4 Megapixel (etwa 8192 x 8192)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file cannot be taken as a picture; these texts follow &quot;The picture FILE cannot be read:&quot; and start in lower case.</extracomment>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is not a picture that can be read</source>
        <translation>die Datei ist kein lesbares Bild</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>dafür ist nicht genug Arbeitsspeicher frei</translation>
    </message>
    <message>
        <source>the JPEG data ends early</source>
        <translation>die JPEG-Daten enden vorzeitig</translation>
    </message>
    <message>
        <source>the PNG data ends early</source>
        <translation>die PNG-Daten enden vorzeitig</translation>
    </message>
    <message>
        <source>the GIF data ends early</source>
        <translation>die GIF-Daten enden vorzeitig</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>das Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the JPEG data is damaged (%1)</source>
        <translation>die JPEG-Daten sind beschädigt (%1)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a picture</source>
        <translation>es ist ein Ordner, kein Bild</translation>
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
        <translation>nicht darstellbar</translation>
    </message>
    <message>
        <source>%1
Price %2
Fun %3
Room %4</source>
        <extracomment>Four lines beside a poster&apos;s picture in the manager: its title (%1), then its price and its fun and room ratings in the game. Keep the line breaks.</extracomment>
        <translation>%1
Preis %2
Spaß %3
Umgebung %4</translation>
    </message>
</context>
<context>
    <name>PosterCollection</name>
    <message>
        <source>Are you sure you want to delete this poster?</source>
        <extracomment>Followed on the next line by the list entry it is about (&quot;Slot-03 Sunset&quot;).</extracomment>
        <translation>Möchten Sie dieses Poster wirklich löschen?</translation>
    </message>
    <message>
        <source>Poster Deleted</source>
        <translation>Poster gelöscht</translation>
    </message>
    <message>
        <source>%1 (off)</source>
        <extracomment>A switched-off poster (one the game does not load) in the slot list: %1 is its name.</extracomment>
        <translation>%1 (aus)</translation>
    </message>
    <message>
        <source>There is no poster &quot;%1&quot; in %2 any more.</source>
        <translation>Das Poster „%1“ ist nicht mehr in %2.</translation>
    </message>
    <message>
        <source>Several files in %1 are listed as &quot;%2&quot; (%3); nothing was deleted. Delete the one you mean from the folder.</source>
        <translation>Mehrere Dateien in %1 erscheinen als „%2“ (%3); es wurde nichts gelöscht. Löschen Sie die gemeinte Datei direkt im Ordner.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <translation>Der Downloads-Ordner des Spiels wurde nicht gefunden, daher gibt es keine Poster zum Auflisten. Starten Sie das Spiel einmal, damit es den Ordner anlegt, oder wählen Sie den Ordner beim nächsten Import.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 is not there, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <extracomment>%1 is the Downloads folder the game&apos;s settings name.</extracomment>
        <translation>Der Downloads-Ordner des Spiels %1 ist nicht vorhanden, daher gibt es keine Poster zum Auflisten. Starten Sie das Spiel einmal, damit es den Ordner anlegt, oder wählen Sie den Ordner beim nächsten Import.</translation>
    </message>
</context>
<context>
    <name>PosterManagerWindow</name>
    <message>
        <source>Left Click to delete a poster</source>
        <translation>Klick löscht ein Poster</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>The poster manager&apos;s caption, followed by the tool&apos;s name.</extracomment>
        <translation>Posterverwaltung</translation>
    </message>
    <message>
        <source>Share...</source>
        <extracomment>The manager&apos;s button that writes a copy of the poster shown to give to other players.</extracomment>
        <translation>Teilen...</translation>
    </message>
    <message>
        <source>Saves a copy of the poster shown, with an identity of its own, to give to other players: it goes beside their own posters without replacing one.</source>
        <translation>Speichert eine Kopie des angezeigten Posters mit eigener Identität, um sie anderen Spielern zu geben: Sie kommt neben deren eigene Poster, ohne eines zu ersetzen.</translation>
    </message>
    <message>
        <source>Choose the poster to share first: move to it in the list with the arrow keys, so the card shows it.</source>
        <translation>Wählen Sie zuerst das Poster, das Sie teilen möchten: Gehen Sie in der Liste mit den Pfeiltasten dorthin, damit die Karte es zeigt.</translation>
    </message>
    <message>
        <source>%1 (shared).package</source>
        <extracomment>The file name offered for a shared copy; %1 is the poster&apos;s name.</extracomment>
        <translation>%1 (geteilt).package</translation>
    </message>
</context>
<context>
    <name>PosterNames</name>
    <message>
        <source>A poster name cannot contain the character %1.</source>
        <translation>Ein Postername darf das Zeichen %1 nicht enthalten.</translation>
    </message>
    <message>
        <source>A poster name cannot contain control characters.</source>
        <translation>Ein Postername darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A poster name cannot end with a dot or a space.</source>
        <translation>Ein Postername darf nicht mit einem Punkt oder Leerzeichen enden.</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows and cannot name a poster.</source>
        <translation>%1 ist unter Windows ein Gerätename und kann nicht als Postername dienen.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 lies too deep: the full path of a poster file in it would pass %2 characters, and the game cannot open such a file. Choose a Downloads folder with a shorter path.</source>
        <extracomment>%1 is the game&apos;s Downloads folder as the game names it, %2 a number of characters.</extracomment>
        <translation>Der Downloads-Ordner des Spiels %1 liegt zu tief: Der vollständige Pfad einer Posterdatei darin wäre länger als %2 Zeichen, und eine solche Datei kann das Spiel nicht öffnen. Wählen Sie einen Downloads-Ordner mit einem kürzeren Pfad.</translation>
    </message>
    <message>
        <source>The poster&apos;s name is too long for the game, which cannot open a file whose full path has more than %1 characters. In %2 that leaves %3 characters for the name; it has %4.</source>
        <extracomment>%1 is a number of characters (the most the game opens), %2 the game&apos;s Downloads folder as the game names it, %3 and %4 numbers of characters.</extracomment>
        <translation>Der Name des Posters ist zu lang für das Spiel, das keine Datei öffnen kann, deren vollständiger Pfad mehr als %1 Zeichen hat. In %2 bleiben damit %3 Zeichen für den Namen; er hat %4.</translation>
    </message>
</context>
<context>
    <name>PosterNumbers</name>
    <message>
        <source>The %1 box takes a whole number from %2 to %3</source>
        <extracomment>%1 is the box&apos;s label in the main window (Price, Rating Fun, Rating Room).</extracomment>
        <translation>Das Feld „%1“ nimmt eine ganze Zahl von %2 bis %3 an</translation>
    </message>
    <message>
        <source>%1; it is empty.</source>
        <extracomment>%1 is the sentence above (&quot;The Price box takes a whole number from 0 to 65535&quot;).</extracomment>
        <translation>%1; es ist leer.</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;.</source>
        <extracomment>%1 is the sentence above, %2 what the player typed.</extracomment>
        <translation>%1, nicht „%2“.</translation>
    </message>
</context>
<context>
    <name>PosterPackage</name>
    <message>
        <source>its texture is stored compressed</source>
        <translation>seine Textur ist komprimiert gespeichert</translation>
    </message>
    <message>
        <source>its texture cannot be read: %1</source>
        <translation>seine Textur kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>its texture holds no picture of its own</source>
        <translation>seine Textur enthält kein eigenes Bild</translation>
    </message>
    <message>
        <source>its texture is stored in format %1, which is not shown here</source>
        <translation>seine Textur ist im Format %1 gespeichert, das hier nicht angezeigt wird</translation>
    </message>
    <message>
        <source>its texture claims %1 x %2 pixels</source>
        <translation>seine Textur gibt %1 x %2 Pixel an</translation>
    </message>
    <message>
        <source>its texture&apos;s picture is cut short</source>
        <translation>das Bild seiner Textur ist abgeschnitten</translation>
    </message>
    <message>
        <source>its texture&apos;s picture cannot be decoded</source>
        <translation>das Bild seiner Textur kann nicht dekodiert werden</translation>
    </message>
    <message>
        <source>It is not a package the game can read.</source>
        <translation>Es ist kein Paket, das das Spiel lesen kann.</translation>
    </message>
    <message>
        <source>It holds no object definition that can be read.</source>
        <translation>Es enthält keine lesbare Objektdefinition.</translation>
    </message>
    <message>
        <source>Its catalogue title cannot be read.</source>
        <translation>Sein Katalogtitel kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: the object names no texture the package holds.</source>
        <translation>Sein Bild kann nicht angezeigt werden: Das Objekt nennt keine Textur, die das Paket enthält.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: %1.</source>
        <translation>Sein Bild kann nicht angezeigt werden: %1.</translation>
    </message>
    <message>
        <source>It is far too large to be a poster.</source>
        <translation>Es ist viel zu groß für ein Poster.</translation>
    </message>
</context>
<context>
    <name>PostersCheck</name>
    <message>
        <source>The posters folder %1 does not exist.</source>
        <translation>Der Poster-Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder: the game loads the packages inside it too, and the manager does not see them.</source>
        <translation>%1 ist ein Ordner: Das Spiel lädt auch die Pakete darin, die Verwaltung sieht sie aber nicht.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.package (NN from 01 to 10): the game loads it, but the import and the manager cannot tell its slot.</source>
        <translation>%1 folgt nicht dem Namensschema &lt;name&gt;.slotNN.package (NN von 01 bis 10): Das Spiel lädt die Datei, aber Import und Verwaltung können ihren Slot nicht erkennen.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.disabled (NN from 01 to 10).</source>
        <translation>%1 folgt nicht dem Namensschema &lt;name&gt;.slotNN.disabled (NN von 01 bis 10).</translation>
    </message>
    <message>
        <source>%1 is not a poster file.</source>
        <translation>%1 ist keine Posterdatei.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 fails the check: %2</source>
        <translation>%1 besteht die Prüfung nicht: %2</translation>
    </message>
    <message>
        <source>%1 has no model (no STR# 0x85): the game has nothing to draw for it.</source>
        <translation>%1 hat kein Modell (kein STR# 0x85): Das Spiel kann dafür nichts zeichnen.</translation>
    </message>
    <message>
        <source>%1 is named for slot %2 but carries the GUID of slot %3 (%4).</source>
        <translation>%1 ist nach Slot %2 benannt, trägt aber die GUID von Slot %3 (%4).</translation>
    </message>
    <message>
        <source>%1 and %2 carry one GUID (%3): the game keeps only one of the two objects.</source>
        <translation>%1 und %2 tragen dieselbe GUID (%3): Das Spiel behält nur eines der beiden Objekte.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2 share %n scenegraph key(s) (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 and %2 are two poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 und %2 teilen sich %n Scenegraph-Schlüssel (%3): Das Spiel behält pro Schlüssel nur eine Ressource, daher zeigen beide dasselbe Bild.</numerusform>
            <numerusform>%1 und %2 teilen sich %n Scenegraph-Schlüssel (%3): Das Spiel behält pro Schlüssel nur eine Ressource, daher zeigen beide dasselbe Bild.</numerusform>
        </translation>
    </message>
    <message>
        <source>A change to the posters was cut short (%1 is there): the next start of the window, or any posterctl command but check, finishes it or undoes it.</source>
        <translation>Eine Änderung an den Postern wurde unterbrochen (%1 ist vorhanden): Der nächste Start des Fensters oder jeder posterctl-Befehl außer check schließt sie ab oder macht sie rückgängig.</translation>
    </message>
    <message>
        <source>Slot %1 holds %2 enabled posters: %3; the game loads them all, so one GUID is there twice. Delete the one you do not want in the manager, or with posterctl delete and its entry.</source>
        <translation>Slot %1 enthält %2 eingeschaltete Poster: %3; das Spiel lädt sie alle, daher ist eine GUID doppelt vorhanden. Löschen Sie das nicht gewünschte in der Verwaltung oder mit posterctl delete und seinem Eintrag.</translation>
    </message>
    <message>
        <source>Slot %1 holds a poster switched on and one switched off: %2; switching the posters on would give the slot two posters with one GUID. Delete the one you do not want: the one switched on in the manager or with posterctl delete --slot %1, the one switched off from the folder.</source>
        <translation>Slot %1 enthält ein eingeschaltetes und ein ausgeschaltetes Poster: %2; das Einschalten der Poster würde dem Slot zwei Poster mit derselben GUID geben. Löschen Sie das nicht gewünschte: das eingeschaltete in der Verwaltung oder mit posterctl delete --slot %1, das ausgeschaltete direkt im Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched off, but %n poster(s) are on. Run posterctl disable to switch them all off.</source>
        <translation>
            <numerusform>Die Poster sind ausgeschaltet, aber %n Poster ist eingeschaltet. Führen Sie posterctl disable aus, um alle auszuschalten.</numerusform>
            <numerusform>Die Poster sind ausgeschaltet, aber %n Poster sind eingeschaltet. Führen Sie posterctl disable aus, um alle auszuschalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched on, but %n poster(s) are off. Run posterctl enable to switch them all on.</source>
        <translation>
            <numerusform>Die Poster sind eingeschaltet, aber %n Poster ist ausgeschaltet. Führen Sie posterctl enable aus, um alle einzuschalten.</numerusform>
            <numerusform>Die Poster sind eingeschaltet, aber %n Poster sind ausgeschaltet. Führen Sie posterctl enable aus, um alle einzuschalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a copy of someone&apos;s slot %2 poster: it carries slot %2&apos;s GUID and names, so it collides with %3 (the game keeps only one of them). Ask its maker for a shared copy (posterctl share), or make it a poster of your own: posterctl export &quot;%1&quot; picture.png, import picture.png into a slot, and remove %1.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 a slot (01 to 10), %3 what collides with it. &quot;posterctl share&quot; and &quot;posterctl export FILE picture.png&quot; are commands, typed as they are.</extracomment>
        <translation>%1 ist eine Kopie des Posters aus Slot %2 eines anderen Spielers: Es trägt die GUID und die Namen von Slot %2 und kollidiert daher mit %3 (das Spiel behält nur eines davon). Bitten Sie den Ersteller um eine geteilte Kopie (posterctl share), oder machen Sie ein eigenes Poster daraus: posterctl export &quot;%1&quot; picture.png, importieren Sie picture.png in einen Slot und entfernen Sie %1.</translation>
    </message>
    <message>
        <source>any poster you import into slot %1</source>
        <translation>jedem Poster, das Sie in Slot %1 importieren</translation>
    </message>
    <message>
        <source>%1 carries the GUID of your poster %2 (%3): the game keeps only one of the two objects.</source>
        <translation>%1 trägt die GUID Ihres Posters %2 (%3): Das Spiel behält nur eines der beiden Objekte.</translation>
    </message>
    <message numerus="yes">
        <source>%1 shares %n scenegraph key(s) with your poster %2 (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 one of the player&apos;s poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 teilt sich %n Scenegraph-Schlüssel mit Ihrem Poster %2 (%3): Das Spiel behält pro Schlüssel nur eine Ressource, daher zeigen beide dasselbe Bild.</numerusform>
            <numerusform>%1 teilt sich %n Scenegraph-Schlüssel mit Ihrem Poster %2 (%3): Das Spiel behält pro Schlüssel nur eine Ressource, daher zeigen beide dasselbe Bild.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrefixSearch</name>
    <message>
        <source>The Windows registry.</source>
        <translation>Die Windows-Registrierung.</translation>
    </message>
    <message>
        <source>  %1: cannot be read; passed over.</source>
        <translation>  %1: nicht lesbar; übersprungen.</translation>
    </message>
    <message>
        <source>  %1: not a launcher&apos;s file; passed over.</source>
        <translation>  %1: keine Datei eines Launchers; übersprungen.</translation>
    </message>
    <message>
        <source>  %1: damaged (%2); passed over.</source>
        <translation>  %1: beschädigt (%2); übersprungen.</translation>
    </message>
    <message>
        <source>it lists no library</source>
        <translation>keine Bibliothek aufgeführt</translation>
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
        <translation>das Spiel ist hier nicht registriert</translation>
    </message>
    <message>
        <source>the game is registered here</source>
        <translation>das Spiel ist hier registriert</translation>
    </message>
    <message>
        <source>found %1</source>
        <translation>gefunden: %1</translation>
    </message>
    <message>
        <source>WINEPREFIX</source>
        <translation>WINEPREFIX</translation>
    </message>
    <message>
        <source>Wine&apos;s default prefix</source>
        <translation>Standard-Präfix von Wine</translation>
    </message>
    <message>
        <source>WINEPREFIX is not set; prefixes looked at:</source>
        <translation>WINEPREFIX ist nicht gesetzt; durchsuchte Präfixe:</translation>
    </message>
    <message>
        <source>Prefixes looked at, WINEPREFIX&apos;s first:</source>
        <translation>Durchsuchte Präfixe, WINEPREFIX zuerst:</translation>
    </message>
    <message>
        <source>no Wine prefix</source>
        <translation>kein Wine-Präfix</translation>
    </message>
    <message>
        <source>%1, prefix %2</source>
        <translation>%1, Präfix %2</translation>
    </message>
    <message>
        <source>  %1 (%2): %3.</source>
        <translation>  %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Using the prefix %1.</source>
        <translation>Verwendet wird das Präfix %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using the prefix WINEPREFIX names, %1.</source>
        <translation>Kein Präfix enthält das Spiel; verwendet wird das Präfix aus WINEPREFIX, %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using Wine&apos;s default prefix %1.</source>
        <translation>Kein Präfix enthält das Spiel; verwendet wird das Standard-Präfix von Wine, %1.</translation>
    </message>
    <message>
        <source>No Wine prefix found; the game was looked for in the documents folder %1.</source>
        <translation>Kein Wine-Präfix gefunden; das Spiel wurde im Dokumente-Ordner %1 gesucht.</translation>
    </message>
</context>
<context>
    <name>Scenegraph</name>
    <message>
        <source>resource node</source>
        <translation>Ressourcenknoten</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>geometry node</source>
        <translation>Geometrieknoten</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>its link list</source>
        <translation>Verweisliste</translation>
    </message>
    <message>
        <source>it announces %1 file links</source>
        <translation>die Ressource kündigt %1 Dateiverweise an</translation>
    </message>
    <message>
        <source>it announces %1 blocks</source>
        <translation>die Ressource kündigt %1 Blöcke an</translation>
    </message>
    <message>
        <source>its block list</source>
        <translation>Blockliste</translation>
    </message>
    <message>
        <source>it goes on for %1 bytes after its last block</source>
        <translation>die Ressource geht nach ihrem letzten Block noch %1 Bytes weiter</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>die Daten enden mitten im Abschnitt „%1“</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; where %2 belongs</source>
        <translation>die Ressource enthält „%1“, wo %2 hingehört</translation>
    </message>
    <message>
        <source>its %1 has the id %2, not %3</source>
        <translation>der Block %1 hat die ID %2 statt %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3</source>
        <translation>der Block %1 hat die Version %2 statt %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3 to %4</source>
        <translation>der Block %1 hat die Version %2 statt %3 bis %4</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>an object reference</source>
        <translation>Objektverweis</translation>
    </message>
    <message>
        <source>it refers to block %1 of %2</source>
        <translation>die Ressource verweist auf Block %1 von %2</translation>
    </message>
    <message>
        <source>it refers to file link %1 of %2</source>
        <translation>die Ressource verweist auf Dateiverweis %1 von %2</translation>
    </message>
    <message>
        <source>an object reference is of kind %1</source>
        <translation>ein Objektverweis ist von der Art %1</translation>
    </message>
    <message>
        <source>it announces %1 %2</source>
        <translation>die Ressource kündigt %1 %2 an</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>an object graph node</source>
        <translation>Objektgraph-Knoten</translation>
    </message>
    <message>
        <source>children</source>
        <translation>Kindknoten</translation>
    </message>
    <message>
        <source>a transform node</source>
        <translation>Transformationsknoten</translation>
    </message>
    <message>
        <source>a renderable node</source>
        <translation>Render-Knoten</translation>
    </message>
    <message>
        <source>it announces %1 render groups</source>
        <translation>die Ressource kündigt %1 Render-Gruppen an</translation>
    </message>
    <message>
        <source>an extension item</source>
        <translation>Erweiterungseintrag</translation>
    </message>
    <message>
        <source>an extension list</source>
        <translation>Erweiterungsliste</translation>
    </message>
    <message>
        <source>an extension list is too deep or too long</source>
        <translation>eine Erweiterungsliste ist zu tief verschachtelt oder zu lang</translation>
    </message>
    <message>
        <source>an extension item is of unknown kind %1</source>
        <translation>ein Erweiterungseintrag ist von unbekannter Art %1</translation>
    </message>
    <message>
        <source>a block header</source>
        <translation>Blockkopf</translation>
    </message>
    <message>
        <source>block %1 (%2) has the id %3, but the block list says %4</source>
        <translation>Block %1 (%2) hat die ID %3, laut Blockliste aber %4</translation>
    </message>
    <message>
        <source>it holds a block &quot;%1&quot; that a poster does not use</source>
        <translation>die Ressource enthält einen Block „%1“, den ein Poster nicht verwendet</translation>
    </message>
    <message>
        <source>the resource node</source>
        <translation>Ressourcenknoten</translation>
    </message>
    <message>
        <source>its resource node is of the short form %1, used only inside lots</source>
        <translation>der Ressourcenknoten hat die Kurzform %1, die nur innerhalb von Grundstücken verwendet wird</translation>
    </message>
    <message>
        <source>the shape reference node</source>
        <translation>Shape-Referenzknoten</translation>
    </message>
    <message>
        <source>its shape reference node names no shape</source>
        <translation>der Shape-Referenzknoten nennt kein Shape</translation>
    </message>
    <message>
        <source>the shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>its level-of-detail list is broken</source>
        <translation>die Liste der Detailstufen (LOD) ist beschädigt</translation>
    </message>
    <message>
        <source>its mesh list is broken</source>
        <translation>die Mesh-Liste ist beschädigt</translation>
    </message>
    <message>
        <source>the shape&apos;s meshes</source>
        <translation>Shape-Meshes</translation>
    </message>
    <message>
        <source>mesh %1 is not given by name</source>
        <translation>Mesh %1 ist nicht über einen Namen angegeben</translation>
    </message>
    <message>
        <source>its part list is broken</source>
        <translation>die Teileliste ist beschädigt</translation>
    </message>
    <message>
        <source>the shape&apos;s parts</source>
        <translation>Shape-Teile</translation>
    </message>
    <message>
        <source>its geometry node does not point at a mesh through a file link</source>
        <translation>der Geometrieknoten verweist nicht über einen Dateiverweis auf ein Mesh</translation>
    </message>
    <message>
        <source>it announces %1 entries in %2</source>
        <translation>die Ressource kündigt %1 Einträge im Abschnitt „%2“ an</translation>
    </message>
    <message>
        <source>its %1 is broken</source>
        <translation>der Abschnitt „%1“ ist beschädigt</translation>
    </message>
    <message>
        <source>the mesh&apos;s elements</source>
        <translation>Mesh-Elemente</translation>
    </message>
    <message>
        <source>its element list is broken</source>
        <translation>die Elementliste ist beschädigt</translation>
    </message>
    <message>
        <source>the mesh&apos;s linkages</source>
        <translation>Mesh-Verknüpfungen</translation>
    </message>
    <message>
        <source>its linkage list is broken</source>
        <translation>die Verknüpfungsliste ist beschädigt</translation>
    </message>
    <message>
        <source>the mesh&apos;s subsets</source>
        <translation>Mesh-Subsets</translation>
    </message>
    <message>
        <source>its subset list is broken</source>
        <translation>die Subset-Liste ist beschädigt</translation>
    </message>
    <message>
        <source>subset &quot;%1&quot; uses linkage %2 of %3</source>
        <translation>Subset „%1“ verwendet Verknüpfung %2 von %3</translation>
    </message>
    <message>
        <source>the mesh&apos;s model</source>
        <translation>Mesh-Modell</translation>
    </message>
    <message>
        <source>its model is broken</source>
        <translation>das Modell ist beschädigt</translation>
    </message>
    <message>
        <source>bounding mesh</source>
        <translation>Bounding-Mesh</translation>
    </message>
    <message>
        <source>the mesh&apos;s joints</source>
        <translation>Mesh-Gelenke</translation>
    </message>
    <message>
        <source>its joints are broken</source>
        <translation>die Gelenke sind beschädigt</translation>
    </message>
    <message>
        <source>joint bounding mesh</source>
        <translation>Gelenk-Bounding-Mesh</translation>
    </message>
    <message>
        <source>the material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>its property list is broken</source>
        <translation>die Eigenschaftsliste ist beschädigt</translation>
    </message>
    <message>
        <source>the material&apos;s properties</source>
        <translation>Material-Eigenschaften</translation>
    </message>
    <message>
        <source>the material&apos;s texture list</source>
        <translation>Material-Texturliste</translation>
    </message>
    <message>
        <source>its texture list is broken</source>
        <translation>die Texturliste ist beschädigt</translation>
    </message>
    <message>
        <source>the texture&apos;s header</source>
        <translation>Textur-Header</translation>
    </message>
    <message>
        <source>its texture header is broken</source>
        <translation>der Textur-Header ist beschädigt</translation>
    </message>
    <message>
        <source>the texture&apos;s levels</source>
        <translation>Textur-Stufen</translation>
    </message>
    <message>
        <source>its level list is broken</source>
        <translation>die Stufenliste ist beschädigt</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>Stufe %1 ist von unbekannter Art %2</translation>
    </message>
    <message>
        <source>it is stored compressed</source>
        <translation>die Ressource ist komprimiert gespeichert</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>Das Paket enthält keine Objektdefinition (OBJD) in seiner eigenen Gruppe.</translation>
    </message>
    <message>
        <source>The package has no model-name list (STR# 0x85): the game finds no model for the object, so it has nothing to draw and no catalogue picture.</source>
        <translation>Das Paket hat keine Modellnamenliste (STR# 0x85): Das Spiel findet kein Modell für das Objekt, hat also nichts zu zeichnen und kein Katalogbild.</translation>
    </message>
    <message>
        <source>The %1 is not reached from the object: the game never uses it.</source>
        <translation>%1 wird vom Objekt aus nicht erreicht: Das Spiel verwendet diese Ressource nie.</translation>
    </message>
    <message>
        <source>The %1 cannot be read to its last byte: %2.</source>
        <translation>%1 kann nicht bis zum letzten Byte gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The index keys the %1 under instance %2 and resource id %3, but its name hashes to %4 and %5: the game looks for it there.</source>
        <translation>Der Index führt %1 unter Instanz %2 und Ressourcen-ID %3, der Name ergibt aber die Hashwerte %4 und %5: Dort sucht das Spiel danach.</translation>
    </message>
    <message>
        <source>%1 names %2 %3, but the package holds no %4 %5 (group %6, instance %7, resource id %8).</source>
        <translation>%1 nennt als %2 %3, aber das Paket enthält keine Ressource %4 %5 (Gruppe %6, Instanz %7, Ressourcen-ID %8).</translation>
    </message>
    <message>
        <source>The %1 links a %2 where its %3 belongs.</source>
        <translation>%1 verknüpft eine Ressource vom Typ %2; erwartet wird dort: %3.</translation>
    </message>
    <message>
        <source>The %1 links its %2 (%3, group %4, instance %5, resource id %6), which the package does not hold.</source>
        <translation>%1 verknüpft als %2 eine Ressource (%3, Gruppe %4, Instanz %5, Ressourcen-ID %6), die das Paket nicht enthält.</translation>
    </message>
    <message>
        <source>The %1 links no %2.</source>
        <translation>%1 verknüpft kein %2.</translation>
    </message>
    <message>
        <source>The object definition (%1) is too short or compressed to be read.</source>
        <translation>Die Objektdefinition (%1) ist zu kurz oder komprimiert und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The object definition names its catalogue text by instance %1, but the package holds no CTSS with that instance.</source>
        <translation>Die Objektdefinition nennt ihren Katalogtext über Instanz %1, aber das Paket enthält keine CTSS-Ressource mit dieser Instanz.</translation>
    </message>
    <message>
        <source>catalogue strings id</source>
        <translation>Katalogtext-ID</translation>
    </message>
    <message>
        <source>The package holds no function table (OBJf) with the object definition&apos;s instance %1.</source>
        <translation>Das Paket enthält keine Funktionstabelle (OBJf) mit der Instanz %1 der Objektdefinition.</translation>
    </message>
    <message>
        <source>same instance</source>
        <translation>gleiche Instanz</translation>
    </message>
    <message>
        <source>model names</source>
        <translation>Modellnamen</translation>
    </message>
    <message>
        <source>The model-name list (STR# 0x85)</source>
        <translation>Die Modellnamenliste (STR# 0x85)</translation>
    </message>
    <message>
        <source>The function table (%1) is not a function table.</source>
        <translation>Die Funktionstabelle (%1) ist keine Funktionstabelle.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>The function table&apos;s entry %1 runs behaviour %2, which the package does not hold.</source>
        <translation>Eintrag %1 der Funktionstabelle führt das Verhalten %2 aus, das das Paket nicht enthält.</translation>
    </message>
    <message>
        <source>The function table (%1) does not end after its %2 entries.</source>
        <translation>Die Funktionstabelle (%1) endet nicht nach ihren %2 Einträgen.</translation>
    </message>
    <message>
        <source>The model-name list (%1) cannot be read to its last byte.</source>
        <translation>Die Modellnamenliste (%1) kann nicht bis zum letzten Byte gelesen werden.</translation>
    </message>
    <message>
        <source>The model-name list (%1) has no entry %2 in US English, the object&apos;s default graphic.</source>
        <translation>Die Modellnamenliste (%1) hat keinen Eintrag %2 in US-Englisch, der Standardgrafik des Objekts.</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>über den Namen</translation>
    </message>
    <message>
        <source>by file link</source>
        <translation>über Dateiverweis</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the geometry node</source>
        <translation>Geometrieknoten</translation>
    </message>
    <message>
        <source>The %1 names no mesh.</source>
        <translation>%1 nennt kein Mesh.</translation>
    </message>
    <message>
        <source>The %1 has no part to draw.</source>
        <translation>%1 hat keinen Teil zum Zeichnen.</translation>
    </message>
    <message>
        <source>The %1 draws the subset &quot;%2&quot;, which its mesh %3 does not have.</source>
        <translation>%1 zeichnet das Subset „%2“, das sein Mesh %3 nicht hat.</translation>
    </message>
    <message>
        <source>for its part &quot;%1&quot; the material</source>
        <translation>Material für den Teil „%1“</translation>
    </message>
    <message>
        <source>by name, part &quot;%1&quot;</source>
        <translation>über den Namen, Teil „%1“</translation>
    </message>
    <message>
        <source>The %1 names no texture (stdMatBaseTextureName).</source>
        <translation>%1 nennt keine Textur (stdMatBaseTextureName).</translation>
    </message>
    <message>
        <source>the texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>The %1 names the %2, but the poster&apos;s picture is written into another resource (byte %3).</source>
        <translation>%1 nennt %2, aber das Bild des Posters wird in eine andere Ressource geschrieben (Byte %3).</translation>
    </message>
    <message>
        <source>The scenegraph names carry no slot digits: every poster made from this template has the same names and keys, so posters installed side by side will share one picture.</source>
        <translation>Die Scenegraph-Namen tragen keine Slot-Ziffern: Jedes Poster aus dieser Vorlage hat dieselben Namen und Schlüssel, daher zeigen nebeneinander installierte Poster dasselbe Bild.</translation>
    </message>
    <message>
        <source>The name %1 in the %2 does not begin with the model name %3: every poster made from this template shares it.</source>
        <translation>Der Name %1 in %2 beginnt nicht mit dem Modellnamen %3: Jedes Poster aus dieser Vorlage teilt ihn.</translation>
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
        <translation>Die Einstellung %1 kann nicht in %2 gespeichert werden.</translation>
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
        <translation>Geteilte Kopie des Posters speichern</translation>
    </message>
    <message>
        <source>Game packages</source>
        <extracomment>A file type in the save dialog; keep &quot;*.package&quot;.</extracomment>
        <translation>Spielpakete</translation>
    </message>
    <message>
        <source>A shared copy is a game package: its file name ends in .package, unlike %1.</source>
        <translation>Eine geteilte Kopie ist ein Spielpaket: Ihr Dateiname endet auf .package, anders als %1.</translation>
    </message>
    <message>
        <source>A shared copy cannot go into the posters folder %1, whose posters belong to slots: save it elsewhere, give it away, and the other player puts it in their Downloads folder.</source>
        <translation>Eine geteilte Kopie kann nicht in den Poster-Ordner %1 gelegt werden, dessen Poster zu Slots gehören: Speichern Sie sie anderswo, geben Sie sie weiter, und der andere Spieler legt sie in seinen Downloads-Ordner.</translation>
    </message>
    <message>
        <source>%1 cannot be shared: %2</source>
        <translation>%1 kann nicht geteilt werden: %2</translation>
    </message>
    <message>
        <source>The shared copy %1 is written, with a GUID (%2) and model names of its own: it can go into any player&apos;s Downloads folder beside their own posters.</source>
        <extracomment>%1 is the file written, %2 its GUID (0x...). The other player puts the file in the game&apos;s Downloads folder.</extracomment>
        <translation>Die geteilte Kopie %1 ist geschrieben, mit eigener GUID (%2) und eigenen Modellnamen: Sie kann in den Downloads-Ordner jedes Spielers gelegt werden, neben dessen eigene Poster.</translation>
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
        <translation>Das Poster besteht die Prüfung nicht: %1</translation>
    </message>
    <message>
        <source>The poster&apos;s model names carry no slot digits, so they cannot be given names of their own.</source>
        <translation>Die Modellnamen des Posters tragen keine Slot-Ziffern, daher können sie keine eigenen Namen erhalten.</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>Das Paket enthält keine Objektdefinition (OBJD) in seiner eigenen Gruppe.</translation>
    </message>
    <message>
        <source>The shared copy fails the check: %1</source>
        <translation>Die geteilte Kopie besteht die Prüfung nicht: %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Created %1.</source>
        <translation>%1 wurde angelegt.</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>%1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The posters switch was stored for %1; the posters here are left as they are.</source>
        <translation>Der Poster-Schalter wurde für %1 gespeichert; die Poster hier bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>it is too short to hold a text list</source>
        <translation>die Daten sind zu kurz für eine Textliste</translation>
    </message>
    <message>
        <source>its format code is %1, not %2</source>
        <translation>der Formatcode ist %1 statt %2</translation>
    </message>
    <message>
        <source>it announces %1 strings but ends inside string %2</source>
        <translation>%1 Strings sind angekündigt, aber die Daten enden in String %2</translation>
    </message>
    <message>
        <source>it holds no image block</source>
        <translation>sie enthält keinen Bildblock</translation>
    </message>
    <message>
        <source>its first block is &quot;%1&quot;, not an image</source>
        <translation>ihr erster Block ist „%1“, kein Bild</translation>
    </message>
    <message>
        <source>its image block is of version %1, not 7, 8 or 9</source>
        <translation>ihr Bildblock hat die Version %1 statt 7, 8 oder 9</translation>
    </message>
    <message>
        <source>it ends inside the image header</source>
        <translation>sie endet mitten im Bild-Header</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>Stufe %1 ist von unbekannter Art %2</translation>
    </message>
    <message>
        <source>it ends inside its levels</source>
        <translation>sie endet mitten in ihren Stufen</translation>
    </message>
    <message>
        <source>The texture area</source>
        <translation>Der Texturbereich</translation>
    </message>
    <message>
        <source>The slot identity</source>
        <translation>Die Slot-Kennung</translation>
    </message>
    <message>
        <source>the GUID (fields 14 and 15)</source>
        <translation>GUID (Felder 14 und 15)</translation>
    </message>
    <message>
        <source>The poster name field</source>
        <translation>Das Feld für den Posternamen</translation>
    </message>
    <message>
        <source>The author name field</source>
        <translation>Das Feld für den Autornamen</translation>
    </message>
    <message>
        <source>The price field</source>
        <translation>Das Preisfeld</translation>
    </message>
    <message>
        <source>the price (field 18)</source>
        <translation>Preis (Feld 18)</translation>
    </message>
    <message>
        <source>The fun rating field</source>
        <translation>Das Feld für den Spaßwert</translation>
    </message>
    <message>
        <source>the fun rating (field 87)</source>
        <translation>Spaßwert (Feld 87)</translation>
    </message>
    <message>
        <source>The room rating field</source>
        <translation>Das Feld für den Umgebungswert</translation>
    </message>
    <message>
        <source>the room rating (field 88)</source>
        <translation>Umgebungswert (Feld 88)</translation>
    </message>
    <message>
        <source>string %1</source>
        <translation>String %1</translation>
    </message>
    <message>
        <source>the description of string %1</source>
        <translation>Beschreibung zu String %1</translation>
    </message>
    <message>
        <source>%1 of language %2</source>
        <translation>%1 der Sprache %2</translation>
    </message>
    <message>
        <source>compressed data of %1</source>
        <translation>komprimierte Daten der %1</translation>
    </message>
    <message>
        <source>%1 lies in %2, which is stored compressed: its bytes there are not the resource&apos;s fields.</source>
        <translation>%1 liegt in der %2, die komprimiert gespeichert ist: Die Bytes dort sind nicht die Felder der Ressource.</translation>
    </message>
    <message>
        <source>across a boundary of %1</source>
        <translation>über eine Grenze der %1 hinweg</translation>
    </message>
    <message>
        <source>%1 crosses the %2 of %3 (%4).</source>
        <translation>%1 überschreitet %2 der %3 (%4).</translation>
    </message>
    <message>
        <source>end</source>
        <translation>das Ende</translation>
    </message>
    <message>
        <source>start</source>
        <translation>den Anfang</translation>
    </message>
    <message>
        <source>outside every resource</source>
        <translation>außerhalb jeder Ressource</translation>
    </message>
    <message>
        <source>%1 lies outside every resource of the package.</source>
        <translation>%1 liegt außerhalb jeder Ressource des Pakets.</translation>
    </message>
    <message>
        <source>%1 lands in %2, not in %3.</source>
        <translation>%1 landet in der %2, nicht in %3.</translation>
    </message>
    <message>
        <source>the object definition (OBJD)</source>
        <translation>der Objektdefinition (OBJD)</translation>
    </message>
    <message>
        <source>%1 lands on byte %2 of the object definition, not on %3 at byte %4.</source>
        <translation>%1 landet auf Byte %2 der Objektdefinition, nicht auf „%3“ an Byte %4.</translation>
    </message>
    <message>
        <source>%1 sets only the low byte of %2; its high byte, byte %3, is %4, not 0, so the rating would read as %5 or more.</source>
        <translation>%1 setzt nur das niederwertige Byte von „%2“; dessen höherwertiges Byte, Byte %3, ist %4 statt 0, daher würde der Wert als %5 oder mehr gelesen.</translation>
    </message>
    <message>
        <source>the catalogue text (CTSS)</source>
        <translation>dem Katalogtext (CTSS)</translation>
    </message>
    <message>
        <source>%1 holds a NUL at byte %2: the game would end the text there and misread the rest of the catalogue text.</source>
        <translation>%1 enthält ein NUL an Byte %2: Das Spiel würde den Text dort beenden und den Rest des Katalogtexts falsch lesen.</translation>
    </message>
    <message>
        <source>The catalogue text (%1) cannot be read: %2.</source>
        <translation>Der Katalogtext (%1) kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 lands in the name or header of the catalogue text, not in one of its strings.</source>
        <translation>%1 landet im Namen oder Header des Katalogtexts, nicht in einem seiner Strings.</translation>
    </message>
    <message>
        <source>, characters %1 to %2</source>
        <translation>, Zeichen %1 bis %2</translation>
    </message>
    <message>
        <source>%1 lands in %2 of the catalogue text, not in its title (string 0).</source>
        <translation>%1 landet im Katalogtext nicht im Titel (String 0), sondern hier: %2.</translation>
    </message>
    <message>
        <source>%1 is not the whole title: the title takes %2, its NUL at byte %3.</source>
        <translation>%1 ist nicht der ganze Titel: Der Titel belegt %2, sein NUL steht an Byte %3.</translation>
    </message>
    <message>
        <source>, the title</source>
        <translation>, der Titel</translation>
    </message>
    <message>
        <source>a texture (TXTR)</source>
        <translation>einer Textur (TXTR)</translation>
    </message>
    <message>
        <source>The texture (%1) cannot be read: %2.</source>
        <translation>Die Textur (%1) kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels</source>
        <translation>sie ist %1 x %2 Pixel groß</translation>
    </message>
    <message>
        <source>its format is %1, not DXT5 (%2)</source>
        <translation>ihr Format ist %1, nicht DXT5 (%2)</translation>
    </message>
    <message>
        <source>it holds %1 textures</source>
        <translation>sie enthält %1 Texturen</translation>
    </message>
    <message>
        <source>it has %1 levels</source>
        <translation>sie hat %1 Stufen</translation>
    </message>
    <message>
        <source>its level lies in a separate resource</source>
        <translation>ihre Stufe liegt in einer separaten Ressource</translation>
    </message>
    <message>
        <source>its level holds %1 bytes, not %2</source>
        <translation>ihre Stufe enthält %1 Bytes statt %2</translation>
    </message>
    <message>
        <source>The texture (%1) is not a single 256 x 512 DXT5 level: %2.</source>
        <translation>Die Textur (%1) ist keine einzelne DXT5-Stufe mit 256 x 512: %2.</translation>
    </message>
    <message>
        <source>The texture&apos;s picture data starts at byte %1, not at byte %2 where the poster&apos;s picture is written.</source>
        <translation>Die Bilddaten der Textur beginnen an Byte %1, nicht an Byte %2, wohin das Bild des Posters geschrieben wird.</translation>
    </message>
    <message>
        <source>: the data of its single 256 x 512 DXT5 level</source>
        <translation>: die Daten ihrer einzigen DXT5-Stufe mit 256 x 512</translation>
    </message>
    <message>
        <source>The template is too short: %1 bytes, at least %2 are needed.</source>
        <translation>Die Vorlage ist zu kurz: %1 Bytes, mindestens %2 werden benötigt.</translation>
    </message>
    <message>
        <source>not known: the index cannot be read</source>
        <translation>nicht bekannt: Der Index kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The texture file is too short: %1 bytes, at least %2 are needed.</source>
        <translation>Die Texturdatei ist zu kurz: %1 Bytes, mindestens %2 werden benötigt.</translation>
    </message>
    <message>
        <source>The texture file is not a DDS file.</source>
        <translation>Die Texturdatei ist keine DDS-Datei.</translation>
    </message>
    <message>
        <source>The texture is %1 x %2 pixels, not 256 x 512.</source>
        <translation>Die Textur ist %1 x %2 Pixel groß, nicht 256 x 512.</translation>
    </message>
    <message>
        <source>The texture is not compressed as DXT5.</source>
        <translation>Die Textur ist nicht als DXT5 komprimiert.</translation>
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
        <translation>Es konnte kein Programm gestartet werden, um die Hilfeseite anzuzeigen. Öffnen Sie sie in Ihrem Webbrowser: %1</translation>
    </message>
    <message>
        <source>No web browser could be started. The web site is at %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Die Website finden Sie unter %1</translation>
    </message>
</context>
<context>
    <name>WinePrefix</name>
    <message>
        <source>%1 is a network path, which has no folder here.</source>
        <translation>%1 ist ein Netzwerkpfad, dem hier kein Ordner entspricht.</translation>
    </message>
    <message>
        <source>The prefix %1 has no drive %2: (no folder dosdevices/%3: leads anywhere).</source>
        <translation>Das Präfix %1 hat kein Laufwerk %2: (kein Ordner dosdevices/%3: führt irgendwohin).</translation>
    </message>
</context>
<context>
    <name>WorkingFolder</name>
    <message>
        <source>The application folder, which can be written.</source>
        <translation>Der Programmordner, der beschreibbar ist.</translation>
    </message>
    <message>
        <source>The application folder %1 cannot be written, so the working files are kept in your own data folder.</source>
        <translation>Der Programmordner %1 ist nicht beschreibbar, daher werden die Arbeitsdateien in Ihrem eigenen Datenordner abgelegt.</translation>
    </message>
    <message>
        <source>Cannot write the working files in %1 or in %2.</source>
        <translation>Die Arbeitsdateien können weder in %1 noch in %2 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>WorkingRoom</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>In %1 kann kein Arbeitsordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock the working folder %1.</source>
        <translation>Der Arbeitsordner %1 kann nicht gesperrt werden.</translation>
    </message>
</context>
<context>
    <name>posterctl</name>
    <message>
        <source>Answers every question Yes.</source>
        <translation>Beantwortet jede Frage mit Ja.</translation>
    </message>
    <message>
        <source>The picture: 256 x 512, or any size with --fit.</source>
        <translation>Das Bild: 256 x 512, oder jede Größe mit --fit.</translation>
    </message>
    <message>
        <source>Another size: cover (fill) crops it, contain (whole) adds bars.</source>
        <extracomment>&quot;cover&quot; and &quot;contain&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Andere Größe: cover (füllen) beschneidet, contain (ganz) ergänzt Balken.</translation>
    </message>
    <message>
        <source>The bars&apos; colour (#RRGGBB or a name).</source>
        <translation>Farbe der Balken (#RRGGBB oder ein Name).</translation>
    </message>
    <message>
        <source>With --fit cover: the part kept, its centre as fractions of the picture (0.5,0.5 the middle) or top, bottom, left, right.</source>
        <extracomment>&quot;top, bottom, left, right&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Mit --fit cover: der behaltene Ausschnitt, seine Mitte als Anteile des Bildes (0.5,0.5 ist die Mitte) oder top, bottom, left, right.</translation>
    </message>
    <message>
        <source>--crop-at goes with --fit cover.</source>
        <translation>--crop-at geht nur zusammen mit --fit cover.</translation>
    </message>
    <message>
        <source>--fit is cover or contain, not &apos;%1&apos;.</source>
        <translation>--fit ist cover oder contain, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour (#RRGGBB or a name such as black).</source>
        <translation>&apos;%1&apos; ist keine Farbe (#RRGGBB oder ein Name wie black).</translation>
    </message>
    <message>
        <source>--crop-at is X,Y (each 0 to 1) or top, bottom, left, right, not &apos;%1&apos;.</source>
        <translation>--crop-at ist X,Y (jeweils 0 bis 1) oder top, bottom, left, right, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The poster&apos;s name.</source>
        <translation>Der Name des Posters.</translation>
    </message>
    <message>
        <source>The author&apos;s name.</source>
        <translation>Der Name des Autors.</translation>
    </message>
    <message>
        <source>The price, 0 to 65535.</source>
        <translation>Der Preis, 0 bis 65535.</translation>
    </message>
    <message>
        <source>The fun rating, 1 to 10.</source>
        <translation>Der Spaßwert, 1 bis 10.</translation>
    </message>
    <message>
        <source>The room rating, 1 to 10.</source>
        <translation>Der Umgebungswert, 1 bis 10.</translation>
    </message>
    <message>
        <source>The slot, 01 to 10 (or 1 to 10).</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots; a poster imported into a slot replaces the one there.</extracomment>
        <translation>Der Slot, 01 bis 10 (oder 1 bis 10).</translation>
    </message>
    <message>
        <source>give the picture with --image FILE.</source>
        <translation>geben Sie das Bild mit --image FILE an.</translation>
    </message>
    <message>
        <source>the slot is one of 01 to 10, not &apos;%1&apos;.</source>
        <translation>der Slot ist einer von 01 bis 10, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 nimmt eine ganze Zahl von %2 bis %3 an, nicht &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>a picture of another size is fitted with --fit cover (it fills the poster; what overhangs is cut off) or --fit contain (the whole picture, on bars of --bars COLOUR).</source>
        <translation>ein Bild anderer Größe wird mit --fit cover angepasst (es füllt das Poster; Überstehendes wird abgeschnitten) oder mit --fit contain (das ganze Bild, auf Balken in --bars COLOUR).</translation>
    </message>
    <message>
        <source>Prints the posters as JSON, for scripts.</source>
        <translation>Gibt die Poster als JSON aus, für Skripte.</translation>
    </message>
    <message>
        <source>The poster&apos;s slot, 01 to 10 (or 1 to 10).</source>
        <translation>Der Slot des Posters, 01 bis 10 (oder 1 bis 10).</translation>
    </message>
    <message>
        <source>No posters in %1</source>
        <translation>Keine Poster in %1</translation>
    </message>
    <message>
        <source>SLOT</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s slot.</extracomment>
        <translation>SLOT</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s name.</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>STATE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: whether the poster is switched on or off.</extracomment>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>PRICE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s price in the game.</extracomment>
        <translation>PREIS</translation>
    </message>
    <message>
        <source>FUN</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s fun rating.</extracomment>
        <translation>SPASS</translation>
    </message>
    <message>
        <source>ROOM</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s room rating.</extracomment>
        <translation>UMGEBUNG</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched on.</extracomment>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched off (the game does not load it).</extracomment>
        <translation>aus</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s title in the game&apos;s catalogue.</extracomment>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>there is no poster in slot %1 in %2.</source>
        <extracomment>%1 is a slot (01 to 10), %2 the posters folder.</extracomment>
        <translation>in Slot %1 in %2 ist kein Poster.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters (%2); give the entry of the one you mean, as &apos;posterctl delete ENTRY&apos; takes it, or remove the others from %3.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their files, %3 the posters folder.</extracomment>
        <translation>
            <numerusform>in Slot %1 liegen %n Poster (%2); geben Sie den Eintrag des gemeinten an, so wie &apos;posterctl delete ENTRY&apos; ihn erwartet, oder entfernen Sie die anderen aus %3.</numerusform>
            <numerusform>in Slot %1 liegen %n Poster (%2); geben Sie den Eintrag des gemeinten an, so wie &apos;posterctl delete ENTRY&apos; ihn erwartet, oder entfernen Sie die anderen aus %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>give one entry as &apos;posterctl list&apos; shows it (&apos;Slot-03  Sunset&apos;, in quotes), or --slot NN.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>geben Sie einen Eintrag an, wie &apos;posterctl list&apos; ihn zeigt (&apos;Slot-03  Sunset&apos;, in Anführungszeichen), oder --slot NN.</translation>
    </message>
    <message>
        <source>Slot %1: %2 (%3)</source>
        <extracomment>%1 is a slot (01 to 10), %2 the name of the poster in it, %3 its file.</extracomment>
        <translation>Slot %1: %2 (%3)</translation>
    </message>
    <message>
        <source>there is no poster &apos;%1&apos; in %2.</source>
        <extracomment>%1 is a list entry (&quot;Slot-03 Sunset&quot;), %2 the posters folder.</extracomment>
        <translation>in %2 gibt es kein Poster &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Imports a picture as a poster (256 x 512, or any size with --fit).</source>
        <translation>Importiert ein Bild als Poster (256 x 512, oder jede Größe mit --fit).</translation>
    </message>
    <message>
        <source>Lists the posters (switched-off ones too) with what their packages hold.</source>
        <translation>Listet die Poster auf (auch ausgeschaltete), mit dem Inhalt ihrer Pakete.</translation>
    </message>
    <message>
        <source>Deletes the poster of one list entry, or the one in slot NN.</source>
        <translation>Löscht das Poster eines Listeneintrags oder das in Slot NN.</translation>
    </message>
    <message>
        <source>The entry as the manager shows it: &apos;Slot-03  Sunset&apos;.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>Der Eintrag, wie die Verwaltung ihn zeigt: &apos;Slot-03  Sunset&apos;.</translation>
    </message>
    <message>
        <source>Writes the picture of the poster in slot NN, as the game shows it, to FILE.png.</source>
        <translation>Schreibt das Bild des Posters in Slot NN, wie das Spiel es zeigt, nach FILE.png.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>Die zu schreibende Bilddatei.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is how the command line is written (&quot;posterctl [--downloads DIR] COMMAND [options]&quot;).</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Makes and manages the posters in the game&apos;s Downloads folder.</source>
        <translation>Erstellt und verwaltet die Poster im Downloads-Ordner des Spiels.</translation>
    </message>
    <message>
        <source>Options of every command (before or after it):</source>
        <translation>Optionen für jeden Befehl (davor oder danach):</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder, in place of the one found or chosen.</source>
        <translation>Der Downloads-Ordner des Spiels, anstelle des gefundenen oder gewählten.</translation>
    </message>
    <message>
        <source>Shows this help, or a command&apos;s own.</source>
        <translation>Zeigt diese Hilfe oder die eines Befehls.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 failed, 2 usage error, 3 declined.</source>
        <translation>Exit-Codes: 0 erledigt, 1 fehlgeschlagen, 2 Aufruffehler, 3 abgelehnt.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 is why the folder given may not be the game&apos;s Downloads folder.</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>the game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>das Spiel hatte seinen Downloads-Ordner noch nicht angelegt, daher wurde er jetzt angelegt: %1</translation>
    </message>
    <message>
        <source>the game&apos;s Downloads folder %1 is not there (see &apos;posterctl where&apos;). Start the game once so that it makes the folder, choose the folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>der Downloads-Ordner des Spiels %1 ist nicht vorhanden (siehe &apos;posterctl where&apos;). Starten Sie das Spiel einmal, damit es den Ordner anlegt, wählen Sie den Ordner mit &apos;posterctl set-downloads DIR&apos; oder geben Sie ihn mit --downloads DIR an.</translation>
    </message>
    <message>
        <source>Makes and manages the game&apos;s posters.</source>
        <translation>Erstellt und verwaltet die Poster des Spiels.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder.</source>
        <translation>Der Downloads-Ordner des Spiels.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <extracomment>The description of posterctl&apos;s first argument, the command (import, list, ...).</extracomment>
        <translation>Der auszuführende Befehl.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Switched off %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>%n Posterdatei in %1 ausgeschaltet</numerusform>
            <numerusform>%n Posterdateien in %1 ausgeschaltet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switched on %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>%n Posterdatei in %1 eingeschaltet</numerusform>
            <numerusform>%n Posterdateien in %1 eingeschaltet</numerusform>
        </translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched off.</extracomment>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched on.</extracomment>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>grayed</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: neither on nor off (the window&apos;s check box shows it grayed); the posters are left as they are.</extracomment>
        <translation>ausgegraut</translation>
    </message>
    <message>
        <source>Nothing stored yet.</source>
        <translation>Noch nichts gespeichert.</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name).</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Gespeichert für %1 (ohne Ordner gespeichert: der Ordner, den die Einstellungen des Spiels nennen).</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name), not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Gespeichert für %1 (ohne Ordner gespeichert: der Ordner, den die Einstellungen des Spiels nennen), nicht für diesen Ordner: Seine Poster bleiben beim Start, wie sie sind.</translation>
    </message>
    <message>
        <source>Stored for %1.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Gespeichert für %1.</translation>
    </message>
    <message>
        <source>Stored for %1, not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Gespeichert für %1, nicht für diesen Ordner: Seine Poster bleiben beim Start, wie sie sind.</translation>
    </message>
    <message numerus="yes">
        <source>%n enabled poster file(s)</source>
        <translation>
            <numerusform>%n eingeschaltete Posterdatei</numerusform>
            <numerusform>%n eingeschaltete Posterdateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n switched-off poster file(s)</source>
        <translation>
            <numerusform>%n ausgeschaltete Posterdatei</numerusform>
            <numerusform>%n ausgeschaltete Posterdateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Given with --downloads. Without it: %1</source>
        <extracomment>%1 is the Downloads folder used when --downloads is not given.</extracomment>
        <translation>Mit --downloads angegeben. Ohne die Option: %1</translation>
    </message>
    <message numerus="yes">
        <source>It is the first of the %n games found; &apos;posterctl use N&apos; picks another.</source>
        <extracomment>%n is how many copies of the game were found (two or more).</extracomment>
        <translation>
            <numerusform>Es ist das erste der %n gefundenen Spiele; &apos;posterctl use N&apos; wählt ein anderes.</numerusform>
            <numerusform>Es ist das erste der %n gefundenen Spiele; &apos;posterctl use N&apos; wählt ein anderes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Working folder: %1</source>
        <extracomment>%1 is the folder that holds the working files, or why there is none.</extracomment>
        <translation>Arbeitsordner: %1</translation>
    </message>
    <message>
        <source>[in use]</source>
        <extracomment>Said after the game whose Downloads folder is in use, in the list of games found.</extracomment>
        <translation>[verwendet]</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes its Downloads folder and picks it.</source>
        <extracomment>%1 is the game&apos;s number in the list.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; legt seinen Downloads-Ordner an und wählt es aus.</translation>
    </message>
    <message>
        <source>Where the games were looked for:</source>
        <translation>Wo nach den Spielen gesucht wurde:</translation>
    </message>
    <message>
        <source>Makes the game&apos;s Downloads folder when it is not there yet.</source>
        <translation>Legt den Downloads-Ordner des Spiels an, falls er noch nicht vorhanden ist.</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (no game is found on this computer).</source>
        <translation>geben Sie die Nummer eines Spiels an, wie &apos;posterctl where&apos; die Spiele auflistet (auf diesem Computer wurde kein Spiel gefunden).</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (1 to %1).</source>
        <extracomment>%1 is how many games &apos;posterctl where&apos; lists.</extracomment>
        <translation>geben Sie die Nummer eines Spiels an, wie &apos;posterctl where&apos; die Spiele auflistet (1 bis %1).</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes it.</source>
        <extracomment>%1 is the game&apos;s number in the list of &apos;posterctl where&apos;.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; legt ihn an.</translation>
    </message>
    <message>
        <source>The posters are now for %1</source>
        <extracomment>%1 describes the copy of the game picked (its edition and its Downloads folder).</extracomment>
        <translation>Die Poster sind jetzt für %1</translation>
    </message>
    <message>
        <source>Forgets the chosen folder.</source>
        <translation>Vergisst den gewählten Ordner.</translation>
    </message>
    <message>
        <source>give one folder, or --clear.</source>
        <translation>geben Sie einen Ordner an oder --clear.</translation>
    </message>
    <message>
        <source>Forgot the chosen Downloads folder; the one the game&apos;s settings name is used again.</source>
        <translation>Der gewählte Downloads-Ordner wurde vergessen; verwendet wird wieder der Ordner, den die Einstellungen des Spiels nennen.</translation>
    </message>
    <message>
        <source>The Downloads folder is now %1</source>
        <translation>Der Downloads-Ordner ist jetzt %1</translation>
    </message>
    <message>
        <source>Switches every poster off, so the game ignores them.</source>
        <translation>Schaltet alle Poster aus, sodass das Spiel sie ignoriert.</translation>
    </message>
    <message>
        <source>Switches the posters on again.</source>
        <translation>Schaltet die Poster wieder ein.</translation>
    </message>
    <message>
        <source>Shows the stored switch state and how many posters are on and off.</source>
        <translation>Zeigt den gespeicherten Schalterzustand und wie viele Poster ein- und ausgeschaltet sind.</translation>
    </message>
    <message>
        <source>Shows the Downloads folder and the working folder in use, and why.</source>
        <translation>Zeigt den verwendeten Downloads-Ordner und Arbeitsordner und warum.</translation>
    </message>
    <message>
        <source>Makes game N (as &apos;where&apos; lists them) the one the posters are for.</source>
        <translation>Macht Spiel N (wie &apos;where&apos; es auflistet) zu dem, für das die Poster sind.</translation>
    </message>
    <message>
        <source>The game&apos;s number.</source>
        <translation>Die Nummer des Spiels.</translation>
    </message>
    <message>
        <source>Remembers DIR as the game&apos;s Downloads folder (--clear forgets it).</source>
        <translation>Merkt sich DIR als Downloads-Ordner des Spiels (--clear vergisst ihn).</translation>
    </message>
    <message>
        <source>The Downloads folder.</source>
        <translation>Der Downloads-Ordner.</translation>
    </message>
    <message>
        <source>Template: %1 (%2 bytes)</source>
        <extracomment>%1 is the template package&apos;s file, %2 its size in bytes.</extracomment>
        <translation>Vorlage: %1 (%2 Bytes)</translation>
    </message>
    <message>
        <source>DBPF %1.%2, index %3.%4 (%5-byte entries) at byte %6, %7 resources:</source>
        <extracomment>The package&apos;s header: %1 and %2 its format&apos;s version, %3 and %4 its index&apos;s version, %5 the size of an index entry in bytes, %6 where the index starts, %7 how many resources the package holds. &quot;DBPF&quot; is the name of the format.</extracomment>
        <translation>DBPF %1.%2, Index %3.%4 (Einträge zu %5 Bytes) ab Byte %6, %7 Ressourcen:</translation>
    </message>
    <message>
        <source>compressed</source>
        <extracomment>Said of a resource that is stored compressed in the package.</extracomment>
        <translation>komprimiert</translation>
    </message>
    <message>
        <source>Fields of the patch layout:</source>
        <extracomment>The fields the import writes into the template (its name, price, picture...), with where each lands.</extracomment>
        <translation>Felder des Patch-Layouts:</translation>
    </message>
    <message>
        <source>The object&apos;s look, as the game finds it:</source>
        <translation>Das Aussehen des Objekts, wie das Spiel es findet:</translation>
    </message>
    <message>
        <source>give at most one template file.</source>
        <translation>geben Sie höchstens eine Vorlagendatei an.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Every field lands where it should, and the object&apos;s look resolves.</source>
        <translation>Jedes Feld landet an der richtigen Stelle, und das Aussehen des Objekts lässt sich auflösen.</translation>
    </message>
    <message>
        <source>Every field lands where it should; the template takes the patch, with the warnings above.</source>
        <translation>Jedes Feld landet an der richtigen Stelle; die Vorlage nimmt den Patch an, mit den Warnungen oben.</translation>
    </message>
    <message>
        <source>%1: %2 enabled poster(s), %3 switched off; nothing wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files.</extracomment>
        <translation>%1: %2 eingeschaltete Poster, %3 ausgeschaltet; alles in Ordnung.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 enabled poster(s), %3 switched off; %n thing(s) wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files, %n the number of things wrong with them (the lines above).</extracomment>
        <translation>
            <numerusform>%1: %2 eingeschaltete Poster, %3 ausgeschaltet; %n Problem.</numerusform>
            <numerusform>%1: %2 eingeschaltete Poster, %3 ausgeschaltet; %n Probleme.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checks that a template package takes the patch.</source>
        <translation>Prüft, ob ein Vorlagenpaket den Patch annimmt.</translation>
    </message>
    <message>
        <source>The template (default: the one beside posterctl).</source>
        <translation>Die Vorlage (Standard: die neben posterctl).</translation>
    </message>
    <message>
        <source>Looks over the posters folder as the game will load it.</source>
        <translation>Prüft den Poster-Ordner so, wie das Spiel ihn laden wird.</translation>
    </message>
    <message>
        <source>(no terminal to answer on; --yes answers yes)</source>
        <extracomment>Why a question was answered No without asking (&quot;--yes&quot; is an option&apos;s name).</extracomment>
        <translation>(kein Terminal zum Antworten; --yes antwortet mit Ja)</translation>
    </message>
    <message>
        <source>Filling the poster (--fit cover).</source>
        <translation>Das Poster wird ausgefüllt (--fit cover).</translation>
    </message>
    <message>
        <source>Showing the whole picture on bars of #%1 (--fit contain).</source>
        <extracomment>%1 is the bars&apos; colour as six hexadecimal digits (RRGGBB).</extracomment>
        <translation>Das ganze Bild wird auf Balken in #%1 gezeigt (--fit contain).</translation>
    </message>
    <message>
        <source></source>
        <comment>The command-line program posterctl: its help and what it prints. Messages in lower case follow &quot;posterctl COMMAND: &quot;, which is added in front of them. Keep as they are: the program&apos;s and the commands&apos; names (posterctl, import, where, set-downloads...), option names (--fit, --slot, --downloads...), the values options take (cover, contain, top, bottom, left, right), and the placeholders of the syntax (FILE, DIR, N, NN, COLOUR, X,Y, ENTRY). &apos;Slot-03 Sunset&apos; is a list entry as the manager shows it: &quot;Slot-&quot; stays as it is.</comment>
        <translation></translation>
    </message>
    <message>
        <source>posterctl: unknown language &apos;%1&apos;; the languages are: %2</source>
        <translation>posterctl: unbekannte Sprache &apos;%1&apos;; verfügbare Sprachen: %2</translation>
    </message>
    <message>
        <source>Speaks this language (en, de, fr, ...) in place of the system&apos;s.</source>
        <translation>Verwendet diese Sprache (en, de, fr, ...) statt der des Systems.</translation>
    </message>
    <message>
        <source>Speaks this language in place of the system&apos;s.</source>
        <translation>Verwendet diese Sprache statt der des Systems.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads); nothing was done.</source>
        <translation>den Ordner %1 gibt es nicht (mit --downloads angegeben); es wurde nichts getan.</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more; nothing was done. Bring it back, choose another with &apos;posterctl set-downloads DIR&apos;, or go back to the game&apos;s own with &apos;posterctl set-downloads --clear&apos;.</source>
        <translation>der von Ihnen gewählte Downloads-Ordner %1 ist nicht mehr vorhanden; es wurde nichts getan. Stellen Sie ihn wieder her, wählen Sie mit &apos;posterctl set-downloads DIR&apos; einen anderen oder kehren Sie mit &apos;posterctl set-downloads --clear&apos; zum eigenen Ordner des Spiels zurück.</translation>
    </message>
    <message>
        <source>Start the game once, choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>Starten Sie das Spiel einmal, wählen Sie seinen Downloads-Ordner mit &apos;posterctl set-downloads DIR&apos; oder geben Sie ihn mit --downloads DIR an.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads).</source>
        <translation>den Ordner %1 gibt es nicht (mit --downloads angegeben).</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more: the other commands stop until it is back, or until &apos;posterctl set-downloads --clear&apos; goes back to the game&apos;s own.</source>
        <translation>der von Ihnen gewählte Downloads-Ordner %1 ist nicht mehr vorhanden: Die anderen Befehle brechen ab, bis er wieder da ist oder bis &apos;posterctl set-downloads --clear&apos; zum eigenen Ordner des Spiels zurückkehrt.</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <extracomment>The answers a yes-or-no question takes on the terminal, yes first, the default (No) in capitals: the first letter of the language&apos;s own yes, then of its no.</extracomment>
        <translation>[j/N]</translation>
    </message>
    <message>
        <source>y|yes</source>
        <extracomment>The words that answer yes on the terminal, separated by |: the short one that the question&apos;s hint shows (&quot;[y/N]&quot;), then the whole word (and a spelling without accents, if any). English&apos;s y and yes are taken in every language.</extracomment>
        <translation>j|ja</translation>
    </message>
    <message>
        <source>Only the poster in slot NN (01 to 10).</source>
        <translation>Nur das Poster in Slot NN (01 bis 10).</translation>
    </message>
    <message>
        <source>Moves the game&apos;s whole file of catalogue pictures aside; the game makes it anew.</source>
        <translation>Legt die ganze Katalogbilder-Datei des Spiels beiseite; das Spiel legt sie neu an.</translation>
    </message>
    <message>
        <source>give --slot NN or --all, not both.</source>
        <translation>geben Sie --slot NN oder --all an, nicht beides.</translation>
    </message>
    <message>
        <source>give the slot and the file to write: share --slot NN FILE.package</source>
        <translation>geben Sie den Slot und die zu schreibende Datei an: share --slot NN FILE.package</translation>
    </message>
    <message>
        <source>slot %1 holds more than one poster (%2); delete the one you do not want first.</source>
        <translation>Slot %1 enthält mehr als ein Poster (%2); löschen Sie zuerst das nicht gewünschte.</translation>
    </message>
    <message>
        <source>Takes the posters&apos; old pictures out of the game&apos;s catalogue pictures, so the game draws them anew.</source>
        <translation>Entfernt die alten Bilder der Poster aus den Katalogbildern des Spiels, sodass das Spiel sie neu zeichnet.</translation>
    </message>
    <message>
        <source>Writes a copy of the poster in slot NN with a GUID and names of its own, to give to other players.</source>
        <translation>Schreibt eine Kopie des Posters in Slot NN mit eigener GUID und eigenen Namen, um sie anderen Spielern zu geben.</translation>
    </message>
    <message>
        <source>The shared copy to write.</source>
        <translation>Die zu schreibende geteilte Kopie.</translation>
    </message>
    <message>
        <source>A picture&apos;s transparent parts are laid on it too; white if not given.</source>
        <extracomment>Follows &quot;The bars&apos; colour (#RRGGBB or a name).&quot; in the help of --bars.</extracomment>
        <translation>Auch die transparenten Stellen eines Bildes werden darauf gelegt; Weiß, wenn nicht angegeben.</translation>
    </message>
    <message>
        <source>nothing was imported. Give a name the catalogue can show, or add --yes to import the poster without a title.</source>
        <translation>es wurde nichts importiert. Geben Sie einen Namen an, den der Katalog darstellen kann, oder fügen Sie --yes hinzu, um das Poster ohne Titel zu importieren.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters: %2. Give the entry of the one you mean in place of --slot: &apos;posterctl export ENTRY FILE.png&apos;.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their entries (&apos;Slot-05 Moon&apos; (Moon.slot05.package), ...). Keep &quot;ENTRY&quot; and &quot;FILE.png&quot; as they are.</extracomment>
        <translation>
            <numerusform>Slot %1 enthält %n Poster: %2. Geben Sie statt --slot den Eintrag des gemeinten an: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
            <numerusform>Slot %1 enthält %n Poster: %2. Geben Sie statt --slot den Eintrag des gemeinten an: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>give the slot or the entry, and a PNG file: export --slot NN FILE.png, or export &apos;Slot-03  Sunset&apos; FILE.png.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>geben Sie den Slot oder den Eintrag und eine PNG-Datei an: export --slot NN FILE.png, oder export &apos;Slot-03  Sunset&apos; FILE.png.</translation>
    </message>
    <message>
        <source>Or a poster package and a PNG file: export FILE.package FILE.png</source>
        <translation>Oder ein Posterpaket und eine PNG-Datei: export FILE.package FILE.png</translation>
    </message>
    <message>
        <source>In place of --slot: the entry as the manager shows it, or a poster package (FILE.package) to read.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>Statt --slot: der Eintrag, wie die Verwaltung ihn zeigt, oder ein zu lesendes Posterpaket (FILE.package).</translation>
    </message>
    <message>
        <source>Games found:</source>
        <extracomment>The heading of the numbered list of games &apos;posterctl where&apos; shows.</extracomment>
        <translation>Gefundene Spiele:</translation>
    </message>
    <message>
        <source>The transparent parts are laid on #%1 (--bars).</source>
        <extracomment>%1 is the colour as six hexadecimal digits (RRGGBB); &quot;--bars&quot; is the option&apos;s name.</extracomment>
        <translation>Die transparenten Stellen werden auf #%1 gelegt (--bars).</translation>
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
        <translation>Aufruf: velvane-posters [--language CODE] [--version] [--help]
Öffnet das Fenster, das ein Bild von 256 x 512 zu einem Poster für das Spiel macht.
  --language CODE  Verwendet diese Sprache (en, de, fr, ...) statt der des Systems.
  --version        Zeigt die Version.
  --help           Zeigt diese Hilfe.
</translation>
    </message>
    <message>
        <source>velvane-posters PICTURE opens the window with that picture chosen, as Browse does; while a window is open, it takes the picture.
</source>
        <extracomment>The window program&apos;s --help, after its list of options. Keep the program&apos;s name as it is; PICTURE stands for a picture file the player names.</extracomment>
        <translation>velvane-posters PICTURE öffnet das Fenster mit diesem Bild, als wäre es mit Öffnen gewählt; ist schon ein Fenster offen, übernimmt dieses das Bild.
</translation>
    </message>
</context>
</TS>
