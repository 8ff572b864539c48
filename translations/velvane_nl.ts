<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Import</source>
        <extracomment>Drawn on the import button, 117 x 37 pixels beside an arrow: about 9 letters at most (79 pixels).</extracomment>
        <translation>Importeer</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>Drawn on the button that opens the poster manager, 133 x 21 pixels (125 for the words).</extracomment>
        <translation>Posterbeheer</translation>
    </message>
    <message>
        <source>Browse</source>
        <extracomment>Drawn on the small gold button that chooses the picture, 56 x 16 pixels: one short word (50 pixels).</extracomment>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <extracomment>First line of the web-site banner, 128 pixels.</extracomment>
        <translation>Naar onze website</translation>
    </message>
    <message>
        <source>posters, tips, news</source>
        <extracomment>Second line of the web-site banner, small letters, 128 pixels.</extracomment>
        <translation>posters, tips, nieuws</translation>
    </message>
    <message>
        <source>Posters on</source>
        <extracomment>The posters switch in the title band when posters are on, beside its toggle: 78 pixels.</extracomment>
        <translation>Posters aan</translation>
    </message>
    <message>
        <source>Posters off</source>
        <extracomment>The posters switch when posters are switched off: 78 pixels.</extracomment>
        <translation>Posters uit</translation>
    </message>
    <message>
        <source>Posters</source>
        <extracomment>The posters switch while its state is not known: 78 pixels.</extracomment>
        <translation>Posters</translation>
    </message>
    <message>
        <source>Your own picture,
framed for the game.</source>
        <extracomment>Under the emblem of the main window, two centred lines of about 150 pixels; the line break may move.</extracomment>
        <translation>Je eigen afbeelding,
ingelijst voor het spel.</translation>
    </message>
    <message>
        <source>your poster hangs here</source>
        <extracomment>On the empty wall where the poster preview hangs, under &quot;256 x 512&quot;, 250 pixels.</extracomment>
        <translation>hier hangt je poster</translation>
    </message>
</context>
<context>
    <name>BitmapSelection</name>
    <message>
        <source>Not a valid Poster size (256x512).</source>
        <translation>Geen geldige postergrootte (256x512).</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2.</source>
        <translation>De afbeelding %1 is te groot: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be read.</source>
        <translation>Het bestand %1 is geen afbeelding die gelezen kan worden.</translation>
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
        <translation>het is geen geldig pakket: %1</translation>
    </message>
    <message>
        <source>the poster names no model, which the key is made of</source>
        <translation>de poster noemt geen model, en daaruit wordt de sleutel gevormd</translation>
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
        <translation>Het spel draait (%1), dus de catalogusafbeeldingen zijn gelaten zoals ze zijn. %2</translation>
    </message>
    <message>
        <source>%1 is held open by another program (the game, most likely), so it was left as it is. %2</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 how to redraw the picture in the game.</extracomment>
        <translation>%1 wordt door een ander programma opengehouden (waarschijnlijk het spel), dus het is gelaten zoals het is. %2</translation>
    </message>
    <message>
        <source>If Buy mode shows the poster&apos;s old picture, Ctrl+right-click that picture in the catalogue: the game draws it again.</source>
        <translation>Als de koopmodus de oude afbeelding van de poster toont, klik dan met Ctrl+rechtermuisknop op die afbeelding in de catalogus: het spel tekent haar opnieuw.</translation>
    </message>
    <message>
        <source>The game keeps no catalogue pictures beside %1 yet: there is nothing to refresh.</source>
        <translation>Het spel bewaart nog geen catalogusafbeeldingen naast %1: er is niets te vernieuwen.</translation>
    </message>
    <message>
        <source>The catalogue picture of %1 cannot be found in the game&apos;s cache (%2), so the cache was left as it is. %3</source>
        <extracomment>%1 is a poster file, %2 why its key cannot be told, %3 how to redraw the picture.</extracomment>
        <translation>De catalogusafbeelding van %1 is niet te vinden in de cache van het spel (%2), dus de cache is gelaten zoals hij is. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 cannot be read (%2), so the file was left as it is. %3</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 what is wrong with it, %3 how to redraw the picture in the game.</extracomment>
        <translation>De catalogusafbeeldingen van het spel, %1, kunnen niet worden gelezen (%2), dus het bestand is gelaten zoals het is. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue holds no picture of this poster that could be found. %1</source>
        <translation>De catalogus van het spel bevat geen afbeelding van deze poster die gevonden kon worden. %1</translation>
    </message>
    <message numerus="yes">
        <source>The game&apos;s catalogue kept %n old picture(s) of this poster: taken out of %1, so the game draws the new one when it next starts (the file as it was is kept as %2).</source>
        <extracomment>%n is how many pictures were taken out, %1 the game&apos;s file of catalogue pictures, %2 the copy kept of it.</extracomment>
        <translation>
            <numerusform>De catalogus van het spel bewaarde %n oude afbeelding van deze poster: die is uit %1 gehaald, dus het spel tekent de nieuwe bij de volgende start (het bestand zoals het was, is bewaard als %2).</numerusform>
            <numerusform>De catalogus van het spel bewaarde %n oude afbeeldingen van deze poster: die zijn uit %1 gehaald, dus het spel tekent de nieuwe bij de volgende start (het bestand zoals het was, is bewaard als %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 were moved aside to %2: the game draws every catalogue picture anew when it next starts, which takes a while once.</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 the name it was moved to.</extracomment>
        <translation>De catalogusafbeeldingen van het spel, %1, zijn opzijgezet als %2: het spel tekent bij de volgende start alle catalogusafbeeldingen opnieuw, wat eenmalig even duurt.</translation>
    </message>
</context>
<context>
    <name>ChosenDownloadFolder</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is the posters folder itself; the Downloads folder is the one above it: %2</source>
        <translation>%1 is de postermap zelf; de Downloads-map is de map daarboven: %2</translation>
    </message>
    <message>
        <source>%1 holds the game&apos;s Downloads folder; the posters go there: %2</source>
        <translation>%1 bevat de Downloads-map van het spel; de posters komen daarin: %2</translation>
    </message>
    <message>
        <source>%1 is not a Downloads folder, nor inside one. The game loads posters only from &quot;Downloads&quot; in its folder under &quot;EA Games&quot; in your documents: posters put here may not show in the game.</source>
        <translation>%1 is geen Downloads-map en ligt er ook niet in. Het spel laadt posters alleen uit &quot;Downloads&quot; in zijn map onder &quot;EA Games&quot; in je documenten: posters die hier staan, verschijnen misschien niet in het spel.</translation>
    </message>
    <message>
        <source>Chosen by you; &apos;posterctl set-downloads --clear&apos; goes back to the folder the game&apos;s settings name.</source>
        <translation>Door jou gekozen; &apos;posterctl set-downloads --clear&apos; gaat terug naar de map die de instellingen van het spel noemen.</translation>
    </message>
    <message>
        <source>The folder you chose, %1, is not there; using the one the game&apos;s settings name.</source>
        <translation>De map die je koos, %1, bestaat niet; de map uit de instellingen van het spel wordt gebruikt.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings, but not there: start the game once, or choose the folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Gevonden via de instellingen van het spel, maar de map bestaat niet: start het spel één keer, of kies de map met &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings.</source>
        <translation>Gevonden via de instellingen van het spel.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found.</source>
        <translation>De Downloads-map van het spel is niet gevonden.</translation>
    </message>
    <message>
        <source>Choose the folder where the game keeps its downloads (&quot;Downloads&quot; in the game&apos;s folder under &quot;EA Games&quot; in your documents), or go on without it: posters cannot be imported until a Downloads folder is there.</source>
        <translation>Kies de map waarin het spel zijn downloads bewaart (&quot;Downloads&quot; in de map van het spel onder &quot;EA Games&quot; in je documenten), of ga verder zonder: posters kunnen pas worden geïmporteerd als er een Downloads-map is.</translation>
    </message>
    <message>
        <source>The Downloads folder you chose, %1, is not there any more.</source>
        <translation>De Downloads-map die je koos, %1, bestaat niet meer.</translation>
    </message>
    <message>
        <source>Until it is back, posters go to the folder the game&apos;s settings name: %1</source>
        <translation>Tot die terug is, gaan posters naar de map die de instellingen van het spel noemen: %1</translation>
    </message>
    <message>
        <source>Use this folder all the same?</source>
        <translation>Deze map toch gebruiken?</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Kan de postermap %1 niet maken.</translation>
    </message>
    <message>
        <source>Start the game once, or choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Start het spel één keer, of kies de Downloads-map ervan met &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, and then this program again.</source>
        <translation>Start het spel één keer, en daarna dit programma opnieuw.</translation>
    </message>
    <message>
        <source>It should be at %1. The game makes it when it first starts.</source>
        <translation>Die zou hier moeten staan: %1. Het spel maakt die als het voor het eerst start.</translation>
    </message>
</context>
<context>
    <name>CutShortWork</name>
    <message>
        <source>The import of %1 into slot %2 was cut short before its poster was in place; it was undone, and the slot keeps what it had.</source>
        <translation>De import van %1 in slot %2 is onderbroken voordat de poster op zijn plaats stond; die is ongedaan gemaakt, en het slot houdt wat het had.</translation>
    </message>
    <message>
        <source>The import of %1 into slot %2 was cut short; it was finished.</source>
        <translation>De import van %1 in slot %2 is onderbroken; die is afgemaakt.</translation>
    </message>
    <message>
        <source>The poster it replaces is still there: %1</source>
        <translation>De poster die hij vervangt is er nog: %1</translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters off was cut short; it was finished: %n poster(s) switched off.</source>
        <translation>
            <numerusform>Het uitschakelen van de posters is onderbroken; het is afgemaakt: %n poster uitgeschakeld.</numerusform>
            <numerusform>Het uitschakelen van de posters is onderbroken; het is afgemaakt: %n posters uitgeschakeld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters on was cut short; it was finished: %n poster(s) switched on.</source>
        <translation>
            <numerusform>Het inschakelen van de posters is onderbroken; het is afgemaakt: %n poster ingeschakeld.</numerusform>
            <numerusform>Het inschakelen van de posters is onderbroken; het is afgemaakt: %n posters ingeschakeld.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switching the posters off was cut short and could not be finished; they were switched back on:</source>
        <translation>Het uitschakelen van de posters is onderbroken en kon niet worden afgemaakt; ze zijn weer ingeschakeld:</translation>
    </message>
    <message>
        <source>Switching the posters on was cut short and could not be finished; they were switched back off:</source>
        <translation>Het inschakelen van de posters is onderbroken en kon niet worden afgemaakt; ze zijn weer uitgeschakeld:</translation>
    </message>
    <message>
        <source>A change to the posters was cut short before it began; nothing needed mending.</source>
        <translation>Een wijziging aan de posters is onderbroken voordat die begon; er hoefde niets hersteld te worden.</translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>not found</source>
        <translation>niet gevonden</translation>
    </message>
    <message>
        <source>Documents folder (HKEY_CURRENT_USER\%1, %2): %3</source>
        <translation>Documentenmap (HKEY_CURRENT_USER\%1, %2): %3</translation>
    </message>
    <message>
        <source>Download folder as the game names it: %1</source>
        <translation>Downloadmap zoals het spel die noemt: %1</translation>
    </message>
    <message>
        <source>That folder has no place on this machine.</source>
        <translation>Die map heeft geen locatie op deze computer.</translation>
    </message>
    <message>
        <source>On this machine: %1 (exists)</source>
        <translation>Op deze computer: %1 (bestaat)</translation>
    </message>
    <message>
        <source>On this machine: %1 (does not exist yet)</source>
        <translation>Op deze computer: %1 (bestaat nog niet)</translation>
    </message>
    <message>
        <source>Game&apos;s folder name (HKEY_LOCAL_MACHINE\%1, %2)</source>
        <translation>Mapnaam van het spel (HKEY_LOCAL_MACHINE\%1, %2)</translation>
    </message>
    <message>
        <source>No copy of the game was found on this computer. The game makes its folder (with its Downloads folder) under &quot;EA Games&quot; in your documents when it first starts.</source>
        <translation>Er is geen exemplaar van het spel gevonden op deze computer. Het spel maakt zijn map (met de Downloads-map) onder &quot;EA Games&quot; in je documenten als het voor het eerst start.</translation>
    </message>
</context>
<context>
    <name>DownloadFolderDialog</name>
    <message>
        <source>Choose Folder...</source>
        <translation>Map kiezen...</translation>
    </message>
    <message>
        <source>Go On Without</source>
        <translation>Verder zonder</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder</source>
        <extracomment>The title of the dialog that chooses the folder.</extracomment>
        <translation>De Downloads-map van het spel</translation>
    </message>
</context>
<context>
    <name>EnableSwitch</name>
    <message>
        <source>%1 stays switched on: %2 is already there.</source>
        <translation>%1 blijft ingeschakeld: %2 bestaat al.</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2 is already there.</source>
        <translation>%1 blijft uitgeschakeld: %2 bestaat al.</translation>
    </message>
    <message>
        <source>%1 stays switched on: %2</source>
        <translation>%1 blijft ingeschakeld: %2</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2</source>
        <translation>%1 blijft uitgeschakeld: %2</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder is not known, so no poster was switched.</source>
        <translation>De Downloads-map van het spel is niet bekend, dus er is geen poster in- of uitgeschakeld.</translation>
    </message>
    <message>
        <source>%1 could not be given its name %2 back.</source>
        <translation>%1 kon zijn naam %2 niet terugkrijgen.</translation>
    </message>
    <message>
        <source>The posters switch was left as it was.</source>
        <translation>De posterschakelaar is gelaten zoals hij was.</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Het bestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the disk that holds %2 is full (%3 KB needed, %4 KB free).</source>
        <translation>Kan %1 niet schrijven: de schijf met %2 is vol (%3 KB nodig, %4 KB vrij).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Kan %1 niet hernoemen naar %2: %3</translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>Part of the picture the poster keeps</source>
        <translation>Deel van de afbeelding op de poster</translation>
    </message>
    <message>
        <source>Drag the frame, or move it with the arrow keys,
to choose the part of the picture the poster keeps.</source>
        <translation>Sleep het kader, of verschuif het met de pijltoetsen,
om te kiezen welk deel van de afbeelding op de poster komt.</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>The button that fits the picture to the poster as chosen.</extracomment>
        <translation>Inpassen</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <extracomment>The button that takes a transparent picture laid on the chosen colour.</extracomment>
        <translation>Deze afbeelding gebruiken</translation>
    </message>
</context>
<context>
    <name>FolderMatch</name>
    <message>
        <source>%1 holds several folders named %2 (%3); using %4.</source>
        <translation>%1 bevat meerdere mappen met de naam %2 (%3); %4 wordt gebruikt.</translation>
    </message>
</context>
<context>
    <name>FoundGames</name>
    <message>
        <source>No registry key names this game; its folder holds &quot;%1&quot;, so it has run. Folder name</source>
        <translation>Geen registersleutel noemt dit spel; de map ervan bevat &quot;%1&quot;, dus het is al eens gestart. Mapnaam</translation>
    </message>
    <message>
        <source>Legacy Collection&apos;s folder name (HKEY_CURRENT_USER\%1, %2)</source>
        <translation>Mapnaam van de Legacy Collection (HKEY_CURRENT_USER\%1, %2)</translation>
    </message>
    <message>
        <source>no place on this machine</source>
        <translation>geen locatie op deze computer</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>bestaat</translation>
    </message>
    <message>
        <source>does not exist yet</source>
        <translation>bestaat nog niet</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2</source>
        <translation>&quot;%1&quot;, %2</translation>
    </message>
    <message>
        <source>Downloads: %1 (%2)</source>
        <translation>Downloads: %1 (%2)</translation>
    </message>
    <message>
        <source>The Legacy Collection starts with custom content switched off: turn it on in the game&apos;s options, or the game ignores the posters.</source>
        <translation>De Legacy Collection start met custom content uitgeschakeld: zet het aan in de opties van het spel, anders negeert het spel de posters.</translation>
    </message>
    <message>
        <source>not there: the game has never been started here; start it once and it makes its folder</source>
        <translation>bestaat niet: het spel is hier nog nooit gestart; start het één keer en het maakt zijn map</translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <source>More than one copy of the game is on this computer. Which one are the posters for? You can change this later with &apos;posterctl use&apos;.</source>
        <translation>Er staat meer dan één exemplaar van het spel op deze computer. Voor welk exemplaar zijn de posters? Je kunt dit later wijzigen met &apos;posterctl use&apos;.</translation>
    </message>
    <message>
        <source>its Downloads folder is made when you pick it</source>
        <translation>de Downloads-map wordt gemaakt als je dit exemplaar kiest</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; has no place on this computer (%2).</source>
        <translation>De Downloads-map van &quot;%1&quot; heeft geen locatie op deze computer (%2).</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; is not there yet: %2.</source>
        <translation>De Downloads-map van &quot;%1&quot; bestaat nog niet: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1: the game&apos;s own folder must be there (start the game once).</source>
        <translation>Kan %1 niet maken: de eigen map van het spel moet er zijn (start het spel één keer).</translation>
    </message>
    <message>
        <source>The game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>Het spel had zijn Downloads-map nog niet gemaakt, dus die is nu gemaakt: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) has never been started, so its folder under &quot;EA Games&quot; is not there and nothing can be put where it will look: start the game once, and then pick it.</source>
        <translation>&quot;%1&quot; (%2) is nog nooit gestart, dus de map ervan onder &quot;EA Games&quot; bestaat niet en er kan niets worden neergezet waar het spel zal zoeken: start het spel één keer, en kies het daarna.</translation>
    </message>
</context>
<context>
    <name>GameChoiceDialog</name>
    <message>
        <source>Use This Game</source>
        <translation>Dit spel gebruiken</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>There is a poster already imported in that slot</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots (01 to 10) that the main window offers.</extracomment>
        <translation>Er is al een poster geïmporteerd in dat slot</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <extracomment>%1 is the name of the poster now in the slot.</extracomment>
        <translation>Naam: %1</translation>
    </message>
    <message>
        <source>Name : %1 (switched off)</source>
        <extracomment>%1 is the name of the poster now in the slot, which is switched off (not loaded by the game).</extracomment>
        <translation>Naam: %1 (uitgeschakeld)</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Wil je hem vervangen?</translation>
    </message>
    <message>
        <source>Load a Poster First</source>
        <translation>Laad eerst een poster</translation>
    </message>
    <message>
        <source>Poster Imported! Enjoy</source>
        <translation>Poster geïmporteerd! Veel plezier</translation>
    </message>
    <message>
        <source>Type the poster&apos;s name first: it is the poster&apos;s title in the game&apos;s catalogue, and the name of its file.</source>
        <translation>Typ eerst de naam van de poster: dat is de titel van de poster in de catalogus van het spel, en de naam van het bestand.</translation>
    </message>
    <message>
        <source>The picture %1 is gone: it was moved, renamed or deleted since you chose it. Choose the picture again (Browse).</source>
        <translation>De afbeelding %1 is weg: die is verplaatst, hernoemd of verwijderd nadat je hem koos. Kies de afbeelding opnieuw (Kiezen).</translation>
    </message>
    <message>
        <source>The slot must be a number from 1 to 10, not &quot;%1&quot;.</source>
        <translation>Het slot moet een getal van 1 tot en met 10 zijn, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>An import is already under way.</source>
        <translation>Er loopt al een import.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used.</source>
        <translation>De afbeelding %1 kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 does not exist. Start the game once so that it makes the folder, or choose the folder (posterctl set-downloads DIR).</source>
        <translation>De Downloads-map van het spel, %1, bestaat niet. Start het spel één keer zodat het de map maakt, of kies de map (posterctl set-downloads DIR).</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Kan de postermap %1 niet maken.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started: %2</source>
        <translation>Het conversieprogramma %1 kon niet worden gestart: %2</translation>
    </message>
    <message>
        <source>The conversion of the picture was interrupted.</source>
        <translation>Het omzetten van de afbeelding is onderbroken.</translation>
    </message>
    <message>
        <source>The converter crashed while converting the picture.</source>
        <translation>Het conversieprogramma is gecrasht tijdens het omzetten van de afbeelding.</translation>
    </message>
    <message>
        <source>The converter could not convert the picture (exit code %1).</source>
        <translation>Het conversieprogramma kon de afbeelding niet omzetten (afsluitcode %1).</translation>
    </message>
    <message>
        <source>The converter wrote no texture.</source>
        <translation>Het conversieprogramma heeft geen textuur geschreven.</translation>
    </message>
    <message>
        <source>The converter&apos;s texture %1 cannot be used: %2</source>
        <translation>De textuur %1 van het conversieprogramma is onbruikbaar: %2</translation>
    </message>
    <message>
        <source>The template package cannot be read.</source>
        <translation>Het sjabloonpakket kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The template package %1 is damaged: %2</source>
        <translation>Het sjabloonpakket %1 is beschadigd: %2</translation>
    </message>
    <message>
        <source>The poster was not imported.</source>
        <translation>De poster is niet geïmporteerd.</translation>
    </message>
    <message>
        <source>The new poster is in place, but the poster it replaces is still there:
%1</source>
        <translation>De nieuwe poster staat klaar, maar de poster die hij vervangt is er nog:
%1</translation>
    </message>
    <message>
        <source>The posters are switched off, so this one is switched off too: the game loads it when you switch the posters on.</source>
        <translation>De posters zijn uitgeschakeld, dus deze is ook uitgeschakeld: het spel laadt hem als je de posters inschakelt.</translation>
    </message>
    <message>
        <source>It cannot show these characters: %1.</source>
        <extracomment>%1 lists the characters (separated by blanks) that the game&apos;s catalogue cannot show.</extracomment>
        <translation>Deze tekens kan hij niet tonen: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the poster&apos;s name, so the poster would have no title there.</source>
        <translation>De catalogus van het spel kan de tekens van de naam van de poster niet tonen, dus de poster zou daar geen titel hebben.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the poster&apos;s title as &quot;%1&quot;.</source>
        <extracomment>%1 is the poster&apos;s title as the game&apos;s catalogue will show it.</extracomment>
        <translation>De catalogus van het spel toont de titel van de poster als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of a name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Alleen de eerste %1 tekens van een naam passen daar.</translation>
    </message>
    <message>
        <source>The poster&apos;s file keeps the whole name.</source>
        <translation>Het bestand van de poster behoudt de hele naam.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the author&apos;s name, so it would show no author.</source>
        <translation>De catalogus van het spel kan de tekens van de auteursnaam niet tonen, dus hij zou geen auteur tonen.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the author as &quot;%1&quot;.</source>
        <extracomment>%1 is the author&apos;s name as the game&apos;s catalogue will show it.</extracomment>
        <translation>De catalogus van het spel toont de auteur als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of an author&apos;s name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Alleen de eerste %1 tekens van een auteursnaam passen daar.</translation>
    </message>
    <message>
        <source>Import the poster with these texts? Choose No to change them.</source>
        <translation>De poster met deze teksten importeren? Kies Nee om ze te wijzigen.</translation>
    </message>
</context>
<context>
    <name>ImportLock</name>
    <message>
        <source>Another import is under way (in the window or posterctl).</source>
        <translation>Er loopt al een andere import (in het venster of in posterctl).</translation>
    </message>
    <message>
        <source>%1 is changed only when it has finished.</source>
        <translation>%1 wordt pas gewijzigd als die klaar is.</translation>
    </message>
    <message>
        <source>Try again when it has finished.</source>
        <translation>Probeer het opnieuw als die klaar is.</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import: the folder cannot be written to.</source>
        <translation>Kan %1 niet vergrendelen voor de import: er kan niet in de map worden geschreven.</translation>
    </message>
    <message>
        <source>Waiting for it to finish...</source>
        <translation>Wachten tot die klaar is...</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import.</source>
        <translation>Kan %1 niet vergrendelen voor de import.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Velvane Posters speaks %1 from its next start.</source>
        <extracomment>Said once a language is chosen in the window, in the chosen language. %1 is the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>Velvane Posters gebruikt vanaf de volgende start de taal %1.</translation>
    </message>
    <message>
        <source>Velvane Posters speaks the system&apos;s language from its next start.</source>
        <extracomment>Said once &quot;System language&quot; is chosen in the window&apos;s language menu.</extracomment>
        <translation>Velvane Posters gebruikt vanaf de volgende start de taal van het systeem.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you have conflict with other object uncheck this option to disable posters</source>
        <extracomment>The tooltip of the &quot;Posters Enabled&quot; switch.</extracomment>
        <translation>Als er een conflict is met andere objecten, vink deze optie dan uit om de posters uit te schakelen</translation>
    </message>
    <message>
        <source>bmp files (.bmp)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>bmp-bestanden (.bmp)</translation>
    </message>
    <message>
        <source>Pictures (BMP, PNG, JPEG, GIF)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>Afbeeldingen (BMP, PNG, JPEG, GIF)</translation>
    </message>
    <message>
        <source>help</source>
        <extracomment>The caption of the small help button in the window&apos;s title band.</extracomment>
        <translation>help</translation>
    </message>
    <message>
        <source>Poster Name</source>
        <translation>Posternaam</translation>
    </message>
    <message>
        <source>Author Name</source>
        <translation>Auteursnaam</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Rating Fun</source>
        <extracomment>The poster&apos;s fun rating in the game, 1 to 10.</extracomment>
        <translation>Plezier</translation>
    </message>
    <message>
        <source>Rating Room</source>
        <extracomment>The poster&apos;s room (decoration) rating in the game, 1 to 10.</extracomment>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Select Slot</source>
        <extracomment>&quot;Slot&quot;: one of the ten poster slots (01 to 10); a poster imported into a slot replaces the one there.</extracomment>
        <translation>Kies slot</translation>
    </message>
    <message>
        <source>Posters Enabled</source>
        <extracomment>The switch that makes the game load the posters or not.</extracomment>
        <translation>Posters aan</translation>
    </message>
    <message>
        <source>Choose the poster&apos;s bitmap</source>
        <translation>Kies de bitmap van de poster</translation>
    </message>
    <message>
        <source>Import the poster</source>
        <translation>Importeer de poster</translation>
    </message>
    <message>
        <source>Poster manager</source>
        <translation>Posterbeheer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Poster preview</source>
        <translation>Postervoorbeeld</translation>
    </message>
    <message>
        <source>An import is under way. Choose the next picture when it has finished.</source>
        <translation>Er loopt een import. Kies de volgende afbeelding als die klaar is.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The caption of the small button under the title band&apos;s switch that asks which copy of the game the posters are for (room for about 8 narrow letters).</extracomment>
        <translation>spel</translation>
    </message>
    <message>
        <source>Which copy of the game the posters are for</source>
        <translation>Voor welk exemplaar van het spel de posters zijn</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The tooltip of the title band&apos;s language button, and the name a screen reader says.</extracomment>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>The first item of the window&apos;s language menu: no language of its own, the system&apos;s.</extracomment>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>An import is under way. Choose the game when it has finished.</source>
        <translation>Er loopt een import. Kies het spel wanneer die klaar is.</translation>
    </message>
</context>
<context>
    <name>PackageIndex</name>
    <message>
        <source>%1 resource #%2</source>
        <translation>%1-resource #%2</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>bytes %1 to %2</source>
        <translation>bytes %1 tot en met %2</translation>
    </message>
    <message>
        <source>The file is not a game package: it does not begin with a DBPF header.</source>
        <translation>Het bestand is geen pakket van het spel: het begint niet met een DBPF-header.</translation>
    </message>
    <message>
        <source>The package is of version %1.%2; the game reads version 1 packages.</source>
        <translation>Het pakket heeft versie %1.%2; het spel leest pakketten van versie 1.</translation>
    </message>
    <message>
        <source>The package&apos;s index is of version %1; the game reads version 7.</source>
        <translation>De index van het pakket heeft versie %1; het spel leest versie 7.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) overlaps the package header.</source>
        <translation>De index van het pakket met %1 items (%2) overlapt de header van het pakket.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) lies outside the file, which has %3 bytes.</source>
        <translation>De index van het pakket met %1 items (%2) ligt buiten het bestand, dat %3 bytes heeft.</translation>
    </message>
    <message>
        <source>The package&apos;s index says it has %1 bytes, but its %2 entries of %3 bytes take %4.</source>
        <translation>Volgens de index van het pakket is die %1 bytes groot, maar de %2 items van %3 bytes nemen er %4 in.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) lies outside the file, which has %3 bytes.</source>
        <translation>De %1 (%2) van het pakket ligt buiten het bestand, dat %3 bytes heeft.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the package header.</source>
        <translation>De %1 (%2) van het pakket overlapt de header van het pakket.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the index (%3).</source>
        <translation>De %1 (%2) van het pakket overlapt de index (%3).</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) and %3 (%4) overlap.</source>
        <translation>De %1 (%2) en %3 (%4) van het pakket overlappen elkaar.</translation>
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
        <translation>De afbeelding %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to fit the picture %1.</source>
        <translation>Er is niet genoeg geheugen om de afbeelding %1 in te passen.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; a poster is %3 x %4.</source>
        <translation>De afbeelding is %1 x %2 pixels; een poster is %3 x %4.</translation>
    </message>
    <message>
        <source>It is smaller than the poster on both sides: it will be enlarged and look soft.</source>
        <translation>Ze is aan beide kanten kleiner dan de poster: ze wordt vergroot en ziet er wat onscherp uit.</translation>
    </message>
    <message>
        <source>Fit it to the poster?</source>
        <translation>Aan de poster aanpassen?</translation>
    </message>
    <message>
        <source>Fill the poster (the edges that overhang are cut off)</source>
        <translation>De poster vullen (wat uitsteekt, wordt afgesneden)</translation>
    </message>
    <message>
        <source>Show the whole picture (with bars)</source>
        <translation>De hele afbeelding tonen (met balken)</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <extracomment>The colour of the bars that fill the space left beside or above a whole picture.</extracomment>
        <translation>Balkkleur</translation>
    </message>
    <message>
        <source>The picture has transparent parts. The game shows a poster without transparency, so they are laid on the background colour.</source>
        <extracomment>Said of a picture with transparent (see-through) parts.</extracomment>
        <translation>De afbeelding heeft doorzichtige delen. Het spel toont een poster zonder transparantie, dus die worden op de achtergrondkleur gelegd.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <extracomment>The colour under the transparent parts of a picture (and of the bars beside it).</extracomment>
        <translation>Achtergrondkleur</translation>
    </message>
</context>
<context>
    <name>PictureInput</name>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>het bestand is korter dan de header aangeeft</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>de BMP-header is onvolledig</translation>
    </message>
    <message>
        <source>the BMP header is of an unknown kind</source>
        <translation>de BMP-header is van een onbekend type</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>de afbeelding heeft geen pixels</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the largest side is %3</source>
        <translation>de afbeelding is %1 x %2 pixels; de langste zijde mag hoogstens %3 zijn</translation>
    </message>
    <message>
        <source>this kind of BMP (%1 bits per pixel, compression %2) is not supported</source>
        <extracomment>%1 is a number of bits per pixel, %2 the number of the BMP&apos;s compression method.</extracomment>
        <translation>dit soort BMP (%1 bits per pixel, compressie %2) wordt niet ondersteund</translation>
    </message>
    <message>
        <source>a run-length BMP cannot run top-down</source>
        <translation>een run-length-BMP kan niet van boven naar beneden lopen</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the most is %3 pixels in all</source>
        <translation>de afbeelding is %1 x %2 pixels; het maximum is %3 pixels in totaal</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels</source>
        <extracomment>Why a picture is refused, after &quot;The picture FILE is too large:&quot;. %3 is its format (JPEG, PNG, BMP, GIF), %4 a number of megapixels.</extracomment>
        <translation>ze is %1 x %2 pixels, en een %3 mag hoogstens %4 megapixel zijn</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels (such as 8192 x 8192)</source>
        <translation>ze is %1 x %2 pixels, en een %3 mag hoogstens %4 megapixel zijn (zoals 8192 x 8192)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file cannot be taken as a picture; these texts follow &quot;The picture FILE cannot be read:&quot; and start in lower case.</extracomment>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file is not a picture that can be read</source>
        <translation>het bestand is geen afbeelding die gelezen kan worden</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>er is niet genoeg geheugen voor</translation>
    </message>
    <message>
        <source>the JPEG data ends early</source>
        <translation>de JPEG-gegevens houden te vroeg op</translation>
    </message>
    <message>
        <source>the PNG data ends early</source>
        <translation>de PNG-gegevens houden te vroeg op</translation>
    </message>
    <message>
        <source>the GIF data ends early</source>
        <translation>de GIF-gegevens houden te vroeg op</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>de afbeelding kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>the JPEG data is damaged (%1)</source>
        <translation>de JPEG-gegevens zijn beschadigd (%1)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder, not a picture</source>
        <translation>het is een map, geen afbeelding</translation>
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
        <translation>niet te tonen</translation>
    </message>
    <message>
        <source>%1
Price %2
Fun %3
Room %4</source>
        <extracomment>Four lines beside a poster&apos;s picture in the manager: its title (%1), then its price and its fun and room ratings in the game. Keep the line breaks.</extracomment>
        <translation>%1
Prijs %2
Plezier %3
Omgeving %4</translation>
    </message>
</context>
<context>
    <name>PosterCollection</name>
    <message>
        <source>Are you sure you want to delete this poster?</source>
        <extracomment>Followed on the next line by the list entry it is about (&quot;Slot-03 Sunset&quot;).</extracomment>
        <translation>Weet je zeker dat je deze poster wilt verwijderen?</translation>
    </message>
    <message>
        <source>Poster Deleted</source>
        <translation>Poster verwijderd</translation>
    </message>
    <message>
        <source>%1 (off)</source>
        <extracomment>A switched-off poster (one the game does not load) in the slot list: %1 is its name.</extracomment>
        <translation>%1 (uit)</translation>
    </message>
    <message>
        <source>There is no poster &quot;%1&quot; in %2 any more.</source>
        <translation>Er staat geen poster &quot;%1&quot; meer in %2.</translation>
    </message>
    <message>
        <source>Several files in %1 are listed as &quot;%2&quot; (%3); nothing was deleted. Delete the one you mean from the folder.</source>
        <translation>Meerdere bestanden in %1 staan in de lijst als &quot;%2&quot; (%3); er is niets verwijderd. Verwijder zelf het bestand dat je bedoelt uit de map.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <translation>De Downloads-map van het spel is niet gevonden, dus er zijn geen posters om te tonen. Start het spel één keer zodat het de map maakt, of kies de map bij je volgende import.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 is not there, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <extracomment>%1 is the Downloads folder the game&apos;s settings name.</extracomment>
        <translation>De Downloads-map van het spel, %1, bestaat niet, dus er zijn geen posters om te tonen. Start het spel één keer zodat het de map maakt, of kies de map bij je volgende import.</translation>
    </message>
</context>
<context>
    <name>PosterManagerWindow</name>
    <message>
        <source>Left Click to delete a poster</source>
        <translation>Linksklik wist een poster</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>The poster manager&apos;s caption, followed by the tool&apos;s name.</extracomment>
        <translation>Posterbeheer</translation>
    </message>
    <message>
        <source>Share...</source>
        <extracomment>The manager&apos;s button that writes a copy of the poster shown to give to other players.</extracomment>
        <translation>Delen...</translation>
    </message>
    <message>
        <source>Saves a copy of the poster shown, with an identity of its own, to give to other players: it goes beside their own posters without replacing one.</source>
        <translation>Slaat een kopie van de getoonde poster op, met een eigen identiteit, om aan andere spelers te geven: die komt naast hun eigen posters zonder er een te vervangen.</translation>
    </message>
    <message>
        <source>Choose the poster to share first: move to it in the list with the arrow keys, so the card shows it.</source>
        <translation>Kies eerst de poster die je wilt delen: ga er in de lijst naartoe met de pijltoetsen, zodat de kaart hem toont.</translation>
    </message>
    <message>
        <source>%1 (shared).package</source>
        <extracomment>The file name offered for a shared copy; %1 is the poster&apos;s name.</extracomment>
        <translation>%1 (gedeeld).package</translation>
    </message>
</context>
<context>
    <name>PosterNames</name>
    <message>
        <source>A poster name cannot contain the character %1.</source>
        <translation>Een posternaam mag het teken %1 niet bevatten.</translation>
    </message>
    <message>
        <source>A poster name cannot contain control characters.</source>
        <translation>Een posternaam mag geen besturingstekens bevatten.</translation>
    </message>
    <message>
        <source>A poster name cannot end with a dot or a space.</source>
        <translation>Een posternaam mag niet eindigen op een punt of een spatie.</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows and cannot name a poster.</source>
        <translation>%1 is een apparaatnaam in Windows en kan geen posternaam zijn.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 lies too deep: the full path of a poster file in it would pass %2 characters, and the game cannot open such a file. Choose a Downloads folder with a shorter path.</source>
        <extracomment>%1 is the game&apos;s Downloads folder as the game names it, %2 a number of characters.</extracomment>
        <translation>De Downloads-map van het spel %1 ligt te diep: het volledige pad van een posterbestand erin zou langer zijn dan %2 tekens, en zo&apos;n bestand kan het spel niet openen. Kies een Downloads-map met een korter pad.</translation>
    </message>
    <message>
        <source>The poster&apos;s name is too long for the game, which cannot open a file whose full path has more than %1 characters. In %2 that leaves %3 characters for the name; it has %4.</source>
        <extracomment>%1 is a number of characters (the most the game opens), %2 the game&apos;s Downloads folder as the game names it, %3 and %4 numbers of characters.</extracomment>
        <translation>De naam van de poster is te lang voor het spel, dat geen bestand kan openen waarvan het volledige pad meer dan %1 tekens heeft. In %2 blijven er dan %3 tekens over voor de naam; hij heeft er %4.</translation>
    </message>
</context>
<context>
    <name>PosterNumbers</name>
    <message>
        <source>The %1 box takes a whole number from %2 to %3</source>
        <extracomment>%1 is the box&apos;s label in the main window (Price, Rating Fun, Rating Room).</extracomment>
        <translation>In het vak %1 hoort een geheel getal van %2 tot en met %3</translation>
    </message>
    <message>
        <source>%1; it is empty.</source>
        <extracomment>%1 is the sentence above (&quot;The Price box takes a whole number from 0 to 65535&quot;).</extracomment>
        <translation>%1; het is leeg.</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;.</source>
        <extracomment>%1 is the sentence above, %2 what the player typed.</extracomment>
        <translation>%1, niet &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>PosterPackage</name>
    <message>
        <source>its texture is stored compressed</source>
        <translation>de textuur is gecomprimeerd opgeslagen</translation>
    </message>
    <message>
        <source>its texture cannot be read: %1</source>
        <translation>de textuur kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>its texture holds no picture of its own</source>
        <translation>de textuur bevat geen eigen afbeelding</translation>
    </message>
    <message>
        <source>its texture is stored in format %1, which is not shown here</source>
        <translation>de textuur is opgeslagen in formaat %1, dat hier niet kan worden getoond</translation>
    </message>
    <message>
        <source>its texture claims %1 x %2 pixels</source>
        <translation>de textuur beweert %1 x %2 pixels te zijn</translation>
    </message>
    <message>
        <source>its texture&apos;s picture is cut short</source>
        <translation>de afbeelding van de textuur is afgekapt</translation>
    </message>
    <message>
        <source>its texture&apos;s picture cannot be decoded</source>
        <translation>de afbeelding van de textuur kan niet worden gedecodeerd</translation>
    </message>
    <message>
        <source>It is not a package the game can read.</source>
        <translation>Het is geen pakket dat het spel kan lezen.</translation>
    </message>
    <message>
        <source>It holds no object definition that can be read.</source>
        <translation>Het bevat geen objectdefinitie die gelezen kan worden.</translation>
    </message>
    <message>
        <source>Its catalogue title cannot be read.</source>
        <translation>De catalogustitel kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: the object names no texture the package holds.</source>
        <translation>De afbeelding kan niet worden getoond: het object noemt geen textuur die in het pakket zit.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: %1.</source>
        <translation>De afbeelding kan niet worden getoond: %1.</translation>
    </message>
    <message>
        <source>It is far too large to be a poster.</source>
        <translation>Het is veel te groot voor een poster.</translation>
    </message>
</context>
<context>
    <name>PostersCheck</name>
    <message>
        <source>The posters folder %1 does not exist.</source>
        <translation>De postermap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is a folder: the game loads the packages inside it too, and the manager does not see them.</source>
        <translation>%1 is een map: het spel laadt ook de pakketten daarin, en het posterbeheer ziet ze niet.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.package (NN from 01 to 10): the game loads it, but the import and the manager cannot tell its slot.</source>
        <translation>%1 volgt het naamschema &lt;naam&gt;.slotNN.package niet (NN van 01 tot en met 10): het spel laadt het wel, maar de import en het posterbeheer kunnen het slot niet bepalen.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.disabled (NN from 01 to 10).</source>
        <translation>%1 volgt het naamschema &lt;naam&gt;.slotNN.disabled niet (NN van 01 tot en met 10).</translation>
    </message>
    <message>
        <source>%1 is not a poster file.</source>
        <translation>%1 is geen posterbestand.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>%1 fails the check: %2</source>
        <translation>%1 komt niet door de controle: %2</translation>
    </message>
    <message>
        <source>%1 has no model (no STR# 0x85): the game has nothing to draw for it.</source>
        <translation>%1 heeft geen model (geen STR# 0x85): het spel heeft er niets van om te tekenen.</translation>
    </message>
    <message>
        <source>%1 is named for slot %2 but carries the GUID of slot %3 (%4).</source>
        <translation>%1 heeft de naam van slot %2, maar draagt de GUID van slot %3 (%4).</translation>
    </message>
    <message>
        <source>%1 and %2 carry one GUID (%3): the game keeps only one of the two objects.</source>
        <translation>%1 en %2 hebben dezelfde GUID (%3): het spel houdt maar één van de twee objecten over.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2 share %n scenegraph key(s) (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 and %2 are two poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 en %2 delen %n scenegraph-sleutel (%3): het spel houdt één resource per sleutel over, dus beide tonen dezelfde afbeelding.</numerusform>
            <numerusform>%1 en %2 delen %n scenegraph-sleutels (%3): het spel houdt één resource per sleutel over, dus beide tonen dezelfde afbeelding.</numerusform>
        </translation>
    </message>
    <message>
        <source>A change to the posters was cut short (%1 is there): the next start of the window, or any posterctl command but check, finishes it or undoes it.</source>
        <translation>Een wijziging aan de posters is onderbroken (%1 is er): de volgende start van het venster, of elke posterctl-opdracht behalve check, maakt die af of maakt die ongedaan.</translation>
    </message>
    <message>
        <source>Slot %1 holds %2 enabled posters: %3; the game loads them all, so one GUID is there twice. Delete the one you do not want in the manager, or with posterctl delete and its entry.</source>
        <translation>Slot %1 bevat %2 ingeschakelde posters: %3; het spel laadt ze allemaal, dus één GUID komt dubbel voor. Verwijder de poster die je niet wilt in het posterbeheer, of met posterctl delete en het item ervan.</translation>
    </message>
    <message>
        <source>Slot %1 holds a poster switched on and one switched off: %2; switching the posters on would give the slot two posters with one GUID. Delete the one you do not want: the one switched on in the manager or with posterctl delete --slot %1, the one switched off from the folder.</source>
        <translation>Slot %1 bevat een ingeschakelde en een uitgeschakelde poster: %2; als je de posters inschakelt, krijgt het slot twee posters met dezelfde GUID. Verwijder de poster die je niet wilt: de ingeschakelde in het posterbeheer of met posterctl delete --slot %1, de uitgeschakelde uit de map.</translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched off, but %n poster(s) are on. Run posterctl disable to switch them all off.</source>
        <translation>
            <numerusform>De posters zijn uitgeschakeld, maar %n poster staat aan. Voer posterctl disable uit om ze allemaal uit te schakelen.</numerusform>
            <numerusform>De posters zijn uitgeschakeld, maar %n posters staan aan. Voer posterctl disable uit om ze allemaal uit te schakelen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched on, but %n poster(s) are off. Run posterctl enable to switch them all on.</source>
        <translation>
            <numerusform>De posters zijn ingeschakeld, maar %n poster staat uit. Voer posterctl enable uit om ze allemaal in te schakelen.</numerusform>
            <numerusform>De posters zijn ingeschakeld, maar %n posters staan uit. Voer posterctl enable uit om ze allemaal in te schakelen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a copy of someone&apos;s slot %2 poster: it carries slot %2&apos;s GUID and names, so it collides with %3 (the game keeps only one of them). Ask its maker for a shared copy (posterctl share), or make it a poster of your own: posterctl export &quot;%1&quot; picture.png, import picture.png into a slot, and remove %1.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 a slot (01 to 10), %3 what collides with it. &quot;posterctl share&quot; and &quot;posterctl export FILE picture.png&quot; are commands, typed as they are.</extracomment>
        <translation>%1 is een kopie van iemands poster in slot %2: hij draagt de GUID en namen van slot %2 en botst dus met %3 (het spel houdt er maar één van over). Vraag de maker om een gedeelde kopie (posterctl share), of maak er een eigen poster van: posterctl export &quot;%1&quot; picture.png, importeer picture.png in een slot en verwijder %1.</translation>
    </message>
    <message>
        <source>any poster you import into slot %1</source>
        <translation>elke poster die je in slot %1 importeert</translation>
    </message>
    <message>
        <source>%1 carries the GUID of your poster %2 (%3): the game keeps only one of the two objects.</source>
        <translation>%1 draagt de GUID van je poster %2 (%3): het spel houdt maar één van de twee objecten over.</translation>
    </message>
    <message numerus="yes">
        <source>%1 shares %n scenegraph key(s) with your poster %2 (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 one of the player&apos;s poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 deelt %n scenegraph-sleutel met je poster %2 (%3): het spel houdt één resource per sleutel over, dus beide tonen dezelfde afbeelding.</numerusform>
            <numerusform>%1 deelt %n scenegraph-sleutels met je poster %2 (%3): het spel houdt één resource per sleutel over, dus beide tonen dezelfde afbeelding.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrefixSearch</name>
    <message>
        <source>The Windows registry.</source>
        <translation>Het Windows-register.</translation>
    </message>
    <message>
        <source>  %1: cannot be read; passed over.</source>
        <translation>  %1: kan niet worden gelezen; overgeslagen.</translation>
    </message>
    <message>
        <source>  %1: not a launcher&apos;s file; passed over.</source>
        <translation>  %1: geen bestand van een launcher; overgeslagen.</translation>
    </message>
    <message>
        <source>  %1: damaged (%2); passed over.</source>
        <translation>  %1: beschadigd (%2); overgeslagen.</translation>
    </message>
    <message>
        <source>it lists no library</source>
        <translation>er staat geen bibliotheek in</translation>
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
        <translation>het spel is hier niet geregistreerd</translation>
    </message>
    <message>
        <source>the game is registered here</source>
        <translation>het spel is hier geregistreerd</translation>
    </message>
    <message>
        <source>found %1</source>
        <translation>%1 gevonden</translation>
    </message>
    <message>
        <source>WINEPREFIX</source>
        <translation>WINEPREFIX</translation>
    </message>
    <message>
        <source>Wine&apos;s default prefix</source>
        <translation>standaardprefix van Wine</translation>
    </message>
    <message>
        <source>WINEPREFIX is not set; prefixes looked at:</source>
        <translation>WINEPREFIX is niet ingesteld; bekeken prefixen:</translation>
    </message>
    <message>
        <source>Prefixes looked at, WINEPREFIX&apos;s first:</source>
        <translation>Bekeken prefixen, die van WINEPREFIX eerst:</translation>
    </message>
    <message>
        <source>no Wine prefix</source>
        <translation>geen Wine-prefix</translation>
    </message>
    <message>
        <source>%1, prefix %2</source>
        <translation>%1, prefix %2</translation>
    </message>
    <message>
        <source>  %1 (%2): %3.</source>
        <translation>  %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Using the prefix %1.</source>
        <translation>De prefix %1 wordt gebruikt.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using the prefix WINEPREFIX names, %1.</source>
        <translation>Geen enkele prefix bevat het spel; de prefix uit WINEPREFIX wordt gebruikt, %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using Wine&apos;s default prefix %1.</source>
        <translation>Geen enkele prefix bevat het spel; de standaardprefix van Wine wordt gebruikt, %1.</translation>
    </message>
    <message>
        <source>No Wine prefix found; the game was looked for in the documents folder %1.</source>
        <translation>Geen Wine-prefix gevonden; het spel is gezocht in de documentenmap %1.</translation>
    </message>
</context>
<context>
    <name>Scenegraph</name>
    <message>
        <source>resource node</source>
        <translation>resourceknoop</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>vorm</translation>
    </message>
    <message>
        <source>geometry node</source>
        <translation>geometrieknoop</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>mesh</translation>
    </message>
    <message>
        <source>material</source>
        <translation>materiaaldefinitie</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>textuur</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>resource</translation>
    </message>
    <message>
        <source>its link list</source>
        <translation>de lijst met koppelingen</translation>
    </message>
    <message>
        <source>it announces %1 file links</source>
        <translation>er worden %1 bestandskoppelingen aangekondigd</translation>
    </message>
    <message>
        <source>it announces %1 blocks</source>
        <translation>er worden %1 blokken aangekondigd</translation>
    </message>
    <message>
        <source>its block list</source>
        <translation>de blokkenlijst</translation>
    </message>
    <message>
        <source>it goes on for %1 bytes after its last block</source>
        <translation>er volgen nog %1 bytes na het laatste blok</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>de gegevens houden op midden in %1</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; where %2 belongs</source>
        <translation>er staat &quot;%1&quot; waar %2 hoort</translation>
    </message>
    <message>
        <source>its %1 has the id %2, not %3</source>
        <translation>%1 heeft de id %2, niet %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3</source>
        <translation>%1 heeft versie %2, niet %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3 to %4</source>
        <translation>%1 heeft versie %2, niet %3 tot en met %4</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>de naam</translation>
    </message>
    <message>
        <source>an object reference</source>
        <translation>een objectverwijzing</translation>
    </message>
    <message>
        <source>it refers to block %1 of %2</source>
        <translation>er wordt verwezen naar blok %1 van %2</translation>
    </message>
    <message>
        <source>it refers to file link %1 of %2</source>
        <translation>er wordt verwezen naar bestandskoppeling %1 van %2</translation>
    </message>
    <message>
        <source>an object reference is of kind %1</source>
        <translation>een objectverwijzing is van soort %1</translation>
    </message>
    <message>
        <source>it announces %1 %2</source>
        <translation>er worden %1 %2 aangekondigd</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>extensies</translation>
    </message>
    <message>
        <source>an object graph node</source>
        <translation>een objectgraafknoop</translation>
    </message>
    <message>
        <source>children</source>
        <translation>kindknopen</translation>
    </message>
    <message>
        <source>a transform node</source>
        <translation>een transformatieknoop</translation>
    </message>
    <message>
        <source>a renderable node</source>
        <translation>een renderbare knoop</translation>
    </message>
    <message>
        <source>it announces %1 render groups</source>
        <translation>er worden %1 rendergroepen aangekondigd</translation>
    </message>
    <message>
        <source>an extension item</source>
        <translation>een extensie-item</translation>
    </message>
    <message>
        <source>an extension list</source>
        <translation>een extensielijst</translation>
    </message>
    <message>
        <source>an extension list is too deep or too long</source>
        <translation>een extensielijst is te diep of te lang</translation>
    </message>
    <message>
        <source>an extension item is of unknown kind %1</source>
        <translation>een extensie-item is van onbekende soort %1</translation>
    </message>
    <message>
        <source>a block header</source>
        <translation>een blokheader</translation>
    </message>
    <message>
        <source>block %1 (%2) has the id %3, but the block list says %4</source>
        <translation>blok %1 (%2) heeft de id %3, maar volgens de blokkenlijst is het %4</translation>
    </message>
    <message>
        <source>it holds a block &quot;%1&quot; that a poster does not use</source>
        <translation>er zit een blok &quot;%1&quot; in dat een poster niet gebruikt</translation>
    </message>
    <message>
        <source>the resource node</source>
        <translation>de resourceknoop</translation>
    </message>
    <message>
        <source>its resource node is of the short form %1, used only inside lots</source>
        <translation>de resourceknoop heeft de korte vorm %1, die alleen binnen kavels wordt gebruikt</translation>
    </message>
    <message>
        <source>the shape reference node</source>
        <translation>de vormverwijzingsknoop</translation>
    </message>
    <message>
        <source>its shape reference node names no shape</source>
        <translation>de vormverwijzingsknoop noemt geen vorm</translation>
    </message>
    <message>
        <source>the shape</source>
        <translation>de vorm</translation>
    </message>
    <message>
        <source>its level-of-detail list is broken</source>
        <translation>de lijst met detailniveaus is beschadigd</translation>
    </message>
    <message>
        <source>its mesh list is broken</source>
        <translation>de meshlijst is beschadigd</translation>
    </message>
    <message>
        <source>the shape&apos;s meshes</source>
        <translation>de meshes van de vorm</translation>
    </message>
    <message>
        <source>mesh %1 is not given by name</source>
        <translation>mesh %1 is niet bij naam opgegeven</translation>
    </message>
    <message>
        <source>its part list is broken</source>
        <translation>de onderdelenlijst is beschadigd</translation>
    </message>
    <message>
        <source>the shape&apos;s parts</source>
        <translation>de onderdelen van de vorm</translation>
    </message>
    <message>
        <source>its geometry node does not point at a mesh through a file link</source>
        <translation>de geometrieknoop wijst niet via een bestandskoppeling naar een mesh</translation>
    </message>
    <message>
        <source>it announces %1 entries in %2</source>
        <translation>er worden %1 items aangekondigd in %2</translation>
    </message>
    <message>
        <source>its %1 is broken</source>
        <translation>%1 is beschadigd</translation>
    </message>
    <message>
        <source>the mesh&apos;s elements</source>
        <translation>de elementen van de mesh</translation>
    </message>
    <message>
        <source>its element list is broken</source>
        <translation>de elementenlijst is beschadigd</translation>
    </message>
    <message>
        <source>the mesh&apos;s linkages</source>
        <translation>de verbindingen van de mesh</translation>
    </message>
    <message>
        <source>its linkage list is broken</source>
        <translation>de verbindingenlijst is beschadigd</translation>
    </message>
    <message>
        <source>the mesh&apos;s subsets</source>
        <translation>de subsets van de mesh</translation>
    </message>
    <message>
        <source>its subset list is broken</source>
        <translation>de subsetlijst is beschadigd</translation>
    </message>
    <message>
        <source>subset &quot;%1&quot; uses linkage %2 of %3</source>
        <translation>subset &quot;%1&quot; gebruikt verbinding %2 van %3</translation>
    </message>
    <message>
        <source>the mesh&apos;s model</source>
        <translation>het model van de mesh</translation>
    </message>
    <message>
        <source>its model is broken</source>
        <translation>het model is beschadigd</translation>
    </message>
    <message>
        <source>bounding mesh</source>
        <translation>de begrenzingsmesh</translation>
    </message>
    <message>
        <source>the mesh&apos;s joints</source>
        <translation>de joints van de mesh</translation>
    </message>
    <message>
        <source>its joints are broken</source>
        <translation>de joints zijn beschadigd</translation>
    </message>
    <message>
        <source>joint bounding mesh</source>
        <translation>de begrenzingsmesh van een joint</translation>
    </message>
    <message>
        <source>the material</source>
        <translation>de materiaaldefinitie</translation>
    </message>
    <message>
        <source>its property list is broken</source>
        <translation>de eigenschappenlijst is beschadigd</translation>
    </message>
    <message>
        <source>the material&apos;s properties</source>
        <translation>de eigenschappen van de materiaaldefinitie</translation>
    </message>
    <message>
        <source>the material&apos;s texture list</source>
        <translation>de textuurlijst van de materiaaldefinitie</translation>
    </message>
    <message>
        <source>its texture list is broken</source>
        <translation>de textuurlijst is beschadigd</translation>
    </message>
    <message>
        <source>the texture&apos;s header</source>
        <translation>de header van de textuur</translation>
    </message>
    <message>
        <source>its texture header is broken</source>
        <translation>de textuurheader is beschadigd</translation>
    </message>
    <message>
        <source>the texture&apos;s levels</source>
        <translation>de niveaus van de textuur</translation>
    </message>
    <message>
        <source>its level list is broken</source>
        <translation>de niveaulijst is beschadigd</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>niveau %1 is van onbekende soort %2</translation>
    </message>
    <message>
        <source>it is stored compressed</source>
        <translation>de resource is gecomprimeerd opgeslagen</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>Het pakket bevat geen objectdefinitie (OBJD) in zijn eigen groep.</translation>
    </message>
    <message>
        <source>The package has no model-name list (STR# 0x85): the game finds no model for the object, so it has nothing to draw and no catalogue picture.</source>
        <translation>Het pakket heeft geen lijst met modelnamen (STR# 0x85): het spel vindt geen model voor het object, dus het heeft niets om te tekenen en geen catalogusafbeelding.</translation>
    </message>
    <message>
        <source>The %1 is not reached from the object: the game never uses it.</source>
        <translation>De %1 is vanuit het object niet bereikbaar: het spel gebruikt die nooit.</translation>
    </message>
    <message>
        <source>The %1 cannot be read to its last byte: %2.</source>
        <translation>De %1 kan niet tot de laatste byte worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The index keys the %1 under instance %2 and resource id %3, but its name hashes to %4 and %5: the game looks for it there.</source>
        <translation>De index slaat de %1 op onder instantie %2 en resource-id %3, maar de naam ervan hasht naar %4 en %5: daar zoekt het spel ernaar.</translation>
    </message>
    <message>
        <source>%1 names %2 %3, but the package holds no %4 %5 (group %6, instance %7, resource id %8).</source>
        <translation>%1 noemt %2 %3, maar het pakket bevat geen %4 %5 (groep %6, instantie %7, resource-id %8).</translation>
    </message>
    <message>
        <source>The %1 links a %2 where its %3 belongs.</source>
        <translation>De %1 koppelt een %2 waar de %3 hoort.</translation>
    </message>
    <message>
        <source>The %1 links its %2 (%3, group %4, instance %5, resource id %6), which the package does not hold.</source>
        <translation>De %1 koppelt de %2 (%3, groep %4, instantie %5, resource-id %6), maar die zit niet in het pakket.</translation>
    </message>
    <message>
        <source>The %1 links no %2.</source>
        <translation>De %1 koppelt geen %2.</translation>
    </message>
    <message>
        <source>The object definition (%1) is too short or compressed to be read.</source>
        <translation>De objectdefinitie (%1) is te kort of gecomprimeerd en kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The object definition names its catalogue text by instance %1, but the package holds no CTSS with that instance.</source>
        <translation>De objectdefinitie noemt haar catalogustekst via instantie %1, maar het pakket bevat geen CTSS met die instantie.</translation>
    </message>
    <message>
        <source>catalogue strings id</source>
        <translation>id van de catalogusteksten</translation>
    </message>
    <message>
        <source>The package holds no function table (OBJf) with the object definition&apos;s instance %1.</source>
        <translation>Het pakket bevat geen functietabel (OBJf) met instantie %1 van de objectdefinitie.</translation>
    </message>
    <message>
        <source>same instance</source>
        <translation>zelfde instantie</translation>
    </message>
    <message>
        <source>model names</source>
        <translation>modelnamen</translation>
    </message>
    <message>
        <source>The model-name list (STR# 0x85)</source>
        <translation>De lijst met modelnamen (STR# 0x85)</translation>
    </message>
    <message>
        <source>The function table (%1) is not a function table.</source>
        <translation>De functietabel (%1) is geen functietabel.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>item %1</translation>
    </message>
    <message>
        <source>The function table&apos;s entry %1 runs behaviour %2, which the package does not hold.</source>
        <translation>Item %1 van de functietabel voert gedrag %2 uit, dat niet in het pakket zit.</translation>
    </message>
    <message>
        <source>The function table (%1) does not end after its %2 entries.</source>
        <translation>De functietabel (%1) houdt niet op na haar %2 items.</translation>
    </message>
    <message>
        <source>The model-name list (%1) cannot be read to its last byte.</source>
        <translation>De lijst met modelnamen (%1) kan niet tot de laatste byte worden gelezen.</translation>
    </message>
    <message>
        <source>The model-name list (%1) has no entry %2 in US English, the object&apos;s default graphic.</source>
        <translation>De lijst met modelnamen (%1) heeft geen item %2 in Amerikaans-Engels, de standaardweergave van het object.</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>op naam</translation>
    </message>
    <message>
        <source>by file link</source>
        <translation>via bestandskoppeling</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>the geometry node</source>
        <translation>de geometrieknoop</translation>
    </message>
    <message>
        <source>The %1 names no mesh.</source>
        <translation>De %1 noemt geen mesh.</translation>
    </message>
    <message>
        <source>The %1 has no part to draw.</source>
        <translation>De %1 heeft geen onderdeel om te tekenen.</translation>
    </message>
    <message>
        <source>The %1 draws the subset &quot;%2&quot;, which its mesh %3 does not have.</source>
        <translation>De %1 tekent de subset &quot;%2&quot;, die de mesh %3 niet heeft.</translation>
    </message>
    <message>
        <source>for its part &quot;%1&quot; the material</source>
        <translation>voor haar onderdeel &quot;%1&quot; de materiaaldefinitie</translation>
    </message>
    <message>
        <source>by name, part &quot;%1&quot;</source>
        <translation>op naam, onderdeel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The %1 names no texture (stdMatBaseTextureName).</source>
        <translation>De %1 noemt geen textuur (stdMatBaseTextureName).</translation>
    </message>
    <message>
        <source>the texture</source>
        <translation>de textuur</translation>
    </message>
    <message>
        <source>The %1 names the %2, but the poster&apos;s picture is written into another resource (byte %3).</source>
        <translation>De %1 noemt de %2, maar de afbeelding van de poster wordt in een andere resource geschreven (byte %3).</translation>
    </message>
    <message>
        <source>The scenegraph names carry no slot digits: every poster made from this template has the same names and keys, so posters installed side by side will share one picture.</source>
        <translation>De scenegraph-namen bevatten geen slotcijfers: elke poster die van dit sjabloon wordt gemaakt, heeft dezelfde namen en sleutels, dus posters die naast elkaar geïnstalleerd zijn, delen één afbeelding.</translation>
    </message>
    <message>
        <source>The name %1 in the %2 does not begin with the model name %3: every poster made from this template shares it.</source>
        <translation>De naam %1 in de %2 begint niet met de modelnaam %3: elke poster die van dit sjabloon wordt gemaakt, deelt die.</translation>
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
        <translation>Kan de instelling %1 niet opslaan in %2.</translation>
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
        <translation>Een gedeelde kopie van de poster opslaan</translation>
    </message>
    <message>
        <source>Game packages</source>
        <extracomment>A file type in the save dialog; keep &quot;*.package&quot;.</extracomment>
        <translation>Spelpakketten</translation>
    </message>
    <message>
        <source>A shared copy is a game package: its file name ends in .package, unlike %1.</source>
        <translation>Een gedeelde kopie is een spelpakket: de bestandsnaam eindigt op .package, anders dan %1.</translation>
    </message>
    <message>
        <source>A shared copy cannot go into the posters folder %1, whose posters belong to slots: save it elsewhere, give it away, and the other player puts it in their Downloads folder.</source>
        <translation>Een gedeelde kopie kan niet in de postermap %1, waarvan de posters bij slots horen: sla hem ergens anders op, geef hem weg, en de andere speler zet hem in zijn Downloads-map.</translation>
    </message>
    <message>
        <source>%1 cannot be shared: %2</source>
        <translation>%1 kan niet worden gedeeld: %2</translation>
    </message>
    <message>
        <source>The shared copy %1 is written, with a GUID (%2) and model names of its own: it can go into any player&apos;s Downloads folder beside their own posters.</source>
        <extracomment>%1 is the file written, %2 its GUID (0x...). The other player puts the file in the game&apos;s Downloads folder.</extracomment>
        <translation>De gedeelde kopie %1 is geschreven, met een eigen GUID (%2) en eigen modelnamen: hij kan in de Downloads-map van elke speler, naast diens eigen posters.</translation>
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
        <translation>De poster komt niet door de controle: %1</translation>
    </message>
    <message>
        <source>The poster&apos;s model names carry no slot digits, so they cannot be given names of their own.</source>
        <translation>De modelnamen van de poster dragen geen slotcijfers, dus ze kunnen geen eigen namen krijgen.</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>Het pakket bevat geen objectdefinitie (OBJD) in zijn eigen groep.</translation>
    </message>
    <message>
        <source>The shared copy fails the check: %1</source>
        <translation>De gedeelde kopie komt niet door de controle: %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Created %1.</source>
        <translation>%1 gemaakt.</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>Kon %1 niet maken.</translation>
    </message>
    <message>
        <source>The posters switch was stored for %1; the posters here are left as they are.</source>
        <translation>De posterschakelaar is opgeslagen voor %1; de posters hier blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Kon %1 niet verwijderen.</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>it is too short to hold a text list</source>
        <translation>de resource is te kort voor een tekstlijst</translation>
    </message>
    <message>
        <source>its format code is %1, not %2</source>
        <translation>de formaatcode is %1, niet %2</translation>
    </message>
    <message>
        <source>it announces %1 strings but ends inside string %2</source>
        <translation>er worden %1 strings aangekondigd, maar de gegevens houden op midden in string %2</translation>
    </message>
    <message>
        <source>it holds no image block</source>
        <translation>er zit geen afbeeldingsblok in</translation>
    </message>
    <message>
        <source>its first block is &quot;%1&quot;, not an image</source>
        <translation>het eerste blok is &quot;%1&quot;, geen afbeelding</translation>
    </message>
    <message>
        <source>its image block is of version %1, not 7, 8 or 9</source>
        <translation>het afbeeldingsblok heeft versie %1, niet 7, 8 of 9</translation>
    </message>
    <message>
        <source>it ends inside the image header</source>
        <translation>de gegevens houden op midden in de afbeeldingsheader</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>niveau %1 is van onbekende soort %2</translation>
    </message>
    <message>
        <source>it ends inside its levels</source>
        <translation>de gegevens houden op midden in de niveaus</translation>
    </message>
    <message>
        <source>The texture area</source>
        <translation>Het textuurgebied</translation>
    </message>
    <message>
        <source>The slot identity</source>
        <translation>De slotidentiteit</translation>
    </message>
    <message>
        <source>the GUID (fields 14 and 15)</source>
        <translation>de GUID (velden 14 en 15)</translation>
    </message>
    <message>
        <source>The poster name field</source>
        <translation>Het veld voor de posternaam</translation>
    </message>
    <message>
        <source>The author name field</source>
        <translation>Het veld voor de auteursnaam</translation>
    </message>
    <message>
        <source>The price field</source>
        <translation>Het prijsveld</translation>
    </message>
    <message>
        <source>the price (field 18)</source>
        <translation>de prijs (veld 18)</translation>
    </message>
    <message>
        <source>The fun rating field</source>
        <translation>Het veld voor plezier</translation>
    </message>
    <message>
        <source>the fun rating (field 87)</source>
        <translation>de waarde voor plezier (veld 87)</translation>
    </message>
    <message>
        <source>The room rating field</source>
        <translation>Het veld voor omgeving</translation>
    </message>
    <message>
        <source>the room rating (field 88)</source>
        <translation>de waarde voor omgeving (veld 88)</translation>
    </message>
    <message>
        <source>string %1</source>
        <translation>string %1</translation>
    </message>
    <message>
        <source>the description of string %1</source>
        <translation>de beschrijving van string %1</translation>
    </message>
    <message>
        <source>%1 of language %2</source>
        <translation>%1 van taal %2</translation>
    </message>
    <message>
        <source>compressed data of %1</source>
        <translation>gecomprimeerde gegevens van %1</translation>
    </message>
    <message>
        <source>%1 lies in %2, which is stored compressed: its bytes there are not the resource&apos;s fields.</source>
        <translation>%1 ligt in %2, die gecomprimeerd is opgeslagen: de bytes daar zijn niet de velden van de resource.</translation>
    </message>
    <message>
        <source>across a boundary of %1</source>
        <translation>over een grens van %1</translation>
    </message>
    <message>
        <source>%1 crosses the %2 of %3 (%4).</source>
        <translation>%1 gaat over het %2 van %3 (%4).</translation>
    </message>
    <message>
        <source>end</source>
        <translation>einde</translation>
    </message>
    <message>
        <source>start</source>
        <translation>begin</translation>
    </message>
    <message>
        <source>outside every resource</source>
        <translation>buiten elke resource</translation>
    </message>
    <message>
        <source>%1 lies outside every resource of the package.</source>
        <translation>%1 ligt buiten elke resource van het pakket.</translation>
    </message>
    <message>
        <source>%1 lands in %2, not in %3.</source>
        <translation>%1 komt terecht in %2, niet in %3.</translation>
    </message>
    <message>
        <source>the object definition (OBJD)</source>
        <translation>de objectdefinitie (OBJD)</translation>
    </message>
    <message>
        <source>%1 lands on byte %2 of the object definition, not on %3 at byte %4.</source>
        <translation>%1 komt terecht op byte %2 van de objectdefinitie, niet op %3 op byte %4.</translation>
    </message>
    <message>
        <source>%1 sets only the low byte of %2; its high byte, byte %3, is %4, not 0, so the rating would read as %5 or more.</source>
        <translation>%1 zet alleen de lage byte van %2; de hoge byte, byte %3, is %4 en geen 0, dus de waarde zou gelezen worden als %5 of meer.</translation>
    </message>
    <message>
        <source>the catalogue text (CTSS)</source>
        <translation>de catalogustekst (CTSS)</translation>
    </message>
    <message>
        <source>%1 holds a NUL at byte %2: the game would end the text there and misread the rest of the catalogue text.</source>
        <translation>%1 bevat een NUL op byte %2: het spel zou de tekst daar laten eindigen en de rest van de catalogustekst verkeerd lezen.</translation>
    </message>
    <message>
        <source>The catalogue text (%1) cannot be read: %2.</source>
        <translation>De catalogustekst (%1) kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>%1 lands in the name or header of the catalogue text, not in one of its strings.</source>
        <translation>%1 komt terecht in de naam of header van de catalogustekst, niet in een van de strings.</translation>
    </message>
    <message>
        <source>, characters %1 to %2</source>
        <translation>, tekens %1 tot en met %2</translation>
    </message>
    <message>
        <source>%1 lands in %2 of the catalogue text, not in its title (string 0).</source>
        <translation>%1 komt terecht in %2 van de catalogustekst, niet in de titel (string 0).</translation>
    </message>
    <message>
        <source>%1 is not the whole title: the title takes %2, its NUL at byte %3.</source>
        <translation>%1 is niet de hele titel: de titel beslaat %2, met de NUL op byte %3.</translation>
    </message>
    <message>
        <source>, the title</source>
        <translation>, de titel</translation>
    </message>
    <message>
        <source>a texture (TXTR)</source>
        <translation>een textuur (TXTR)</translation>
    </message>
    <message>
        <source>The texture (%1) cannot be read: %2.</source>
        <translation>De textuur (%1) kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels</source>
        <translation>de afmetingen zijn %1 x %2 pixels</translation>
    </message>
    <message>
        <source>its format is %1, not DXT5 (%2)</source>
        <translation>het formaat is %1, niet DXT5 (%2)</translation>
    </message>
    <message>
        <source>it holds %1 textures</source>
        <translation>er zitten %1 texturen in</translation>
    </message>
    <message>
        <source>it has %1 levels</source>
        <translation>er zijn %1 niveaus</translation>
    </message>
    <message>
        <source>its level lies in a separate resource</source>
        <translation>het niveau staat in een aparte resource</translation>
    </message>
    <message>
        <source>its level holds %1 bytes, not %2</source>
        <translation>het niveau bevat %1 bytes, niet %2</translation>
    </message>
    <message>
        <source>The texture (%1) is not a single 256 x 512 DXT5 level: %2.</source>
        <translation>De textuur (%1) is niet één enkel DXT5-niveau van 256 x 512: %2.</translation>
    </message>
    <message>
        <source>The texture&apos;s picture data starts at byte %1, not at byte %2 where the poster&apos;s picture is written.</source>
        <translation>De afbeeldingsgegevens van de textuur beginnen op byte %1, niet op byte %2, waar de afbeelding van de poster wordt geschreven.</translation>
    </message>
    <message>
        <source>: the data of its single 256 x 512 DXT5 level</source>
        <translation>: de gegevens van het enige DXT5-niveau van 256 x 512</translation>
    </message>
    <message>
        <source>The template is too short: %1 bytes, at least %2 are needed.</source>
        <translation>Het sjabloon is te kort: %1 bytes, er zijn er minstens %2 nodig.</translation>
    </message>
    <message>
        <source>not known: the index cannot be read</source>
        <translation>onbekend: de index kan niet worden gelezen</translation>
    </message>
    <message>
        <source>The texture file is too short: %1 bytes, at least %2 are needed.</source>
        <translation>Het textuurbestand is te kort: %1 bytes, er zijn er minstens %2 nodig.</translation>
    </message>
    <message>
        <source>The texture file is not a DDS file.</source>
        <translation>Het textuurbestand is geen DDS-bestand.</translation>
    </message>
    <message>
        <source>The texture is %1 x %2 pixels, not 256 x 512.</source>
        <translation>De textuur is %1 x %2 pixels, niet 256 x 512.</translation>
    </message>
    <message>
        <source>The texture is not compressed as DXT5.</source>
        <translation>De textuur is niet als DXT5 gecomprimeerd.</translation>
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
        <translation>Er kon geen programma worden gestart om de helppagina te tonen. Open die in je webbrowser: %1</translation>
    </message>
    <message>
        <source>No web browser could be started. The web site is at %1</source>
        <translation>Er kon geen webbrowser worden gestart. De website staat op %1</translation>
    </message>
</context>
<context>
    <name>WinePrefix</name>
    <message>
        <source>%1 is a network path, which has no folder here.</source>
        <translation>%1 is een netwerkpad, dat hier geen map heeft.</translation>
    </message>
    <message>
        <source>The prefix %1 has no drive %2: (no folder dosdevices/%3: leads anywhere).</source>
        <translation>De prefix %1 heeft geen station %2: (dosdevices/%3: leidt naar geen enkele map).</translation>
    </message>
</context>
<context>
    <name>WorkingFolder</name>
    <message>
        <source>The application folder, which can be written.</source>
        <translation>De programmamap, waarin geschreven kan worden.</translation>
    </message>
    <message>
        <source>The application folder %1 cannot be written, so the working files are kept in your own data folder.</source>
        <translation>Er kan niet in de programmamap %1 worden geschreven, dus de werkbestanden worden in je eigen gegevensmap bewaard.</translation>
    </message>
    <message>
        <source>Cannot write the working files in %1 or in %2.</source>
        <translation>Kan de werkbestanden niet schrijven in %1 of in %2.</translation>
    </message>
</context>
<context>
    <name>WorkingRoom</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Kan geen werkmap maken in %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the working folder %1.</source>
        <translation>Kan de werkmap %1 niet vergrendelen.</translation>
    </message>
</context>
<context>
    <name>posterctl</name>
    <message>
        <source>Answers every question Yes.</source>
        <translation>Beantwoordt elke vraag met Ja.</translation>
    </message>
    <message>
        <source>The picture: 256 x 512, or any size with --fit.</source>
        <translation>De afbeelding: 256 x 512, of elk formaat met --fit.</translation>
    </message>
    <message>
        <source>Another size: cover (fill) crops it, contain (whole) adds bars.</source>
        <extracomment>&quot;cover&quot; and &quot;contain&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Ander formaat: cover (vullen) snijdt bij, contain (geheel) voegt balken toe.</translation>
    </message>
    <message>
        <source>The bars&apos; colour (#RRGGBB or a name).</source>
        <translation>De kleur van de balken (#RRGGBB of een naam).</translation>
    </message>
    <message>
        <source>With --fit cover: the part kept, its centre as fractions of the picture (0.5,0.5 the middle) or top, bottom, left, right.</source>
        <extracomment>&quot;top, bottom, left, right&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Met --fit cover: het deel dat blijft, het midden als fracties van de afbeelding (0.5,0.5 is het midden) of top, bottom, left, right.</translation>
    </message>
    <message>
        <source>--crop-at goes with --fit cover.</source>
        <translation>--crop-at hoort bij --fit cover.</translation>
    </message>
    <message>
        <source>--fit is cover or contain, not &apos;%1&apos;.</source>
        <translation>--fit is cover of contain, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour (#RRGGBB or a name such as black).</source>
        <translation>&apos;%1&apos; is geen kleur (#RRGGBB of een naam zoals black).</translation>
    </message>
    <message>
        <source>--crop-at is X,Y (each 0 to 1) or top, bottom, left, right, not &apos;%1&apos;.</source>
        <translation>--crop-at is X,Y (elk 0 tot 1) of top, bottom, left, right, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The poster&apos;s name.</source>
        <translation>De naam van de poster.</translation>
    </message>
    <message>
        <source>The author&apos;s name.</source>
        <translation>De naam van de auteur.</translation>
    </message>
    <message>
        <source>The price, 0 to 65535.</source>
        <translation>De prijs, 0 tot en met 65535.</translation>
    </message>
    <message>
        <source>The fun rating, 1 to 10.</source>
        <translation>Plezier, 1 tot en met 10.</translation>
    </message>
    <message>
        <source>The room rating, 1 to 10.</source>
        <translation>Omgeving, 1 tot en met 10.</translation>
    </message>
    <message>
        <source>The slot, 01 to 10 (or 1 to 10).</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots; a poster imported into a slot replaces the one there.</extracomment>
        <translation>Het slot, 01 tot en met 10 (of 1 tot en met 10).</translation>
    </message>
    <message>
        <source>give the picture with --image FILE.</source>
        <translation>geef de afbeelding op met --image FILE.</translation>
    </message>
    <message>
        <source>the slot is one of 01 to 10, not &apos;%1&apos;.</source>
        <translation>het slot is een van 01 tot en met 10, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 verwacht een geheel getal van %2 tot en met %3, niet &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>a picture of another size is fitted with --fit cover (it fills the poster; what overhangs is cut off) or --fit contain (the whole picture, on bars of --bars COLOUR).</source>
        <translation>een afbeelding van een ander formaat wordt passend gemaakt met --fit cover (die vult de poster; wat uitsteekt, wordt afgesneden) of --fit contain (de hele afbeelding, op balken van --bars COLOUR).</translation>
    </message>
    <message>
        <source>Prints the posters as JSON, for scripts.</source>
        <translation>Toont de posters als JSON, voor scripts.</translation>
    </message>
    <message>
        <source>The poster&apos;s slot, 01 to 10 (or 1 to 10).</source>
        <translation>Het slot van de poster, 01 tot en met 10 (of 1 tot en met 10).</translation>
    </message>
    <message>
        <source>No posters in %1</source>
        <translation>Geen posters in %1</translation>
    </message>
    <message>
        <source>SLOT</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s slot.</extracomment>
        <translation>SLOT</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s name.</extracomment>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>STATE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: whether the poster is switched on or off.</extracomment>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>PRICE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s price in the game.</extracomment>
        <translation>PRIJS</translation>
    </message>
    <message>
        <source>FUN</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s fun rating.</extracomment>
        <translation>PLEZIER</translation>
    </message>
    <message>
        <source>ROOM</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s room rating.</extracomment>
        <translation>OMGEVING</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched on.</extracomment>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched off (the game does not load it).</extracomment>
        <translation>uit</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s title in the game&apos;s catalogue.</extracomment>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>there is no poster in slot %1 in %2.</source>
        <extracomment>%1 is a slot (01 to 10), %2 the posters folder.</extracomment>
        <translation>er staat geen poster in slot %1 in %2.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters (%2); give the entry of the one you mean, as &apos;posterctl delete ENTRY&apos; takes it, or remove the others from %3.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their files, %3 the posters folder.</extracomment>
        <translation>
            <numerusform>slot %1 bevat %n poster (%2); geef het item op van de poster die je bedoelt, zoals &apos;posterctl delete ENTRY&apos; het verwacht, of haal de andere uit %3.</numerusform>
            <numerusform>slot %1 bevat %n posters (%2); geef het item op van de poster die je bedoelt, zoals &apos;posterctl delete ENTRY&apos; het verwacht, of haal de andere uit %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>give one entry as &apos;posterctl list&apos; shows it (&apos;Slot-03  Sunset&apos;, in quotes), or --slot NN.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>geef één item op zoals &apos;posterctl list&apos; het toont (&apos;Slot-03  Sunset&apos;, tussen aanhalingstekens), of --slot NN.</translation>
    </message>
    <message>
        <source>Slot %1: %2 (%3)</source>
        <extracomment>%1 is a slot (01 to 10), %2 the name of the poster in it, %3 its file.</extracomment>
        <translation>Slot %1: %2 (%3)</translation>
    </message>
    <message>
        <source>there is no poster &apos;%1&apos; in %2.</source>
        <extracomment>%1 is a list entry (&quot;Slot-03 Sunset&quot;), %2 the posters folder.</extracomment>
        <translation>er staat geen poster &apos;%1&apos; in %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Imports a picture as a poster (256 x 512, or any size with --fit).</source>
        <translation>Importeert een afbeelding als poster (256 x 512, of elk formaat met --fit).</translation>
    </message>
    <message>
        <source>Lists the posters (switched-off ones too) with what their packages hold.</source>
        <translation>Toont de posters (ook uitgeschakelde) met wat hun pakketten bevatten.</translation>
    </message>
    <message>
        <source>Deletes the poster of one list entry, or the one in slot NN.</source>
        <translation>Verwijdert de poster van één lijstitem, of die in slot NN.</translation>
    </message>
    <message>
        <source>The entry as the manager shows it: &apos;Slot-03  Sunset&apos;.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>Het item zoals het posterbeheer het toont: &apos;Slot-03  Sunset&apos;.</translation>
    </message>
    <message>
        <source>Writes the picture of the poster in slot NN, as the game shows it, to FILE.png.</source>
        <translation>Schrijft de afbeelding van de poster in slot NN, zoals het spel die toont, naar FILE.png.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>Het bestand waarnaar de afbeelding wordt geschreven.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is how the command line is written (&quot;posterctl [--downloads DIR] COMMAND [options]&quot;).</extracomment>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>Makes and manages the posters in the game&apos;s Downloads folder.</source>
        <translation>Maakt en beheert de posters in de Downloads-map van het spel.</translation>
    </message>
    <message>
        <source>Options of every command (before or after it):</source>
        <translation>Opties van elke opdracht (ervoor of erna):</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder, in place of the one found or chosen.</source>
        <translation>De Downloads-map van het spel, in plaats van de gevonden of gekozen map.</translation>
    </message>
    <message>
        <source>Shows this help, or a command&apos;s own.</source>
        <translation>Toont deze hulp, of die van een opdracht.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Toont de versie.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 failed, 2 usage error, 3 declined.</source>
        <translation>Afsluitcodes: 0 klaar, 1 mislukt, 2 gebruiksfout, 3 geweigerd.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 is why the folder given may not be the game&apos;s Downloads folder.</extracomment>
        <translation>waarschuwing: %1</translation>
    </message>
    <message>
        <source>the game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>het spel had zijn Downloads-map nog niet gemaakt, dus die is nu gemaakt: %1</translation>
    </message>
    <message>
        <source>the game&apos;s Downloads folder %1 is not there (see &apos;posterctl where&apos;). Start the game once so that it makes the folder, choose the folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>de Downloads-map van het spel, %1, bestaat niet (zie &apos;posterctl where&apos;). Start het spel één keer zodat het de map maakt, kies de map met &apos;posterctl set-downloads DIR&apos;, of geef die op met --downloads DIR.</translation>
    </message>
    <message>
        <source>Makes and manages the game&apos;s posters.</source>
        <translation>Maakt en beheert de posters van het spel.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder.</source>
        <translation>De Downloads-map van het spel.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <extracomment>The description of posterctl&apos;s first argument, the command (import, list, ...).</extracomment>
        <translation>Wat er moet gebeuren.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>onbekende opdracht &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Switched off %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>%n posterbestand in %1 uitgeschakeld</numerusform>
            <numerusform>%n posterbestanden in %1 uitgeschakeld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switched on %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>%n posterbestand in %1 ingeschakeld</numerusform>
            <numerusform>%n posterbestanden in %1 ingeschakeld</numerusform>
        </translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched off.</extracomment>
        <translation>uitgeschakeld</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched on.</extracomment>
        <translation>ingeschakeld</translation>
    </message>
    <message>
        <source>grayed</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: neither on nor off (the window&apos;s check box shows it grayed); the posters are left as they are.</extracomment>
        <translation>grijs</translation>
    </message>
    <message>
        <source>Nothing stored yet.</source>
        <translation>Nog niets opgeslagen.</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name).</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Opgeslagen voor %1 (zonder map opgeslagen: de map die de instellingen van het spel noemen).</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name), not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Opgeslagen voor %1 (zonder map opgeslagen: de map die de instellingen van het spel noemen), niet voor deze map: de posters daarin blijven bij het starten zoals ze zijn.</translation>
    </message>
    <message>
        <source>Stored for %1.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Opgeslagen voor %1.</translation>
    </message>
    <message>
        <source>Stored for %1, not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Opgeslagen voor %1, niet voor deze map: de posters daarin blijven bij het starten zoals ze zijn.</translation>
    </message>
    <message numerus="yes">
        <source>%n enabled poster file(s)</source>
        <translation>
            <numerusform>%n ingeschakeld posterbestand</numerusform>
            <numerusform>%n ingeschakelde posterbestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n switched-off poster file(s)</source>
        <translation>
            <numerusform>%n uitgeschakeld posterbestand</numerusform>
            <numerusform>%n uitgeschakelde posterbestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Given with --downloads. Without it: %1</source>
        <extracomment>%1 is the Downloads folder used when --downloads is not given.</extracomment>
        <translation>Opgegeven met --downloads. Zonder die optie: %1</translation>
    </message>
    <message numerus="yes">
        <source>It is the first of the %n games found; &apos;posterctl use N&apos; picks another.</source>
        <extracomment>%n is how many copies of the game were found (two or more).</extracomment>
        <translation>
            <numerusform>Het is het eerste van %n gevonden spel; &apos;posterctl use N&apos; kiest een ander.</numerusform>
            <numerusform>Het is het eerste van de %n gevonden spellen; &apos;posterctl use N&apos; kiest een ander.</numerusform>
        </translation>
    </message>
    <message>
        <source>Working folder: %1</source>
        <extracomment>%1 is the folder that holds the working files, or why there is none.</extracomment>
        <translation>Werkmap: %1</translation>
    </message>
    <message>
        <source>[in use]</source>
        <extracomment>Said after the game whose Downloads folder is in use, in the list of games found.</extracomment>
        <translation>[in gebruik]</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes its Downloads folder and picks it.</source>
        <extracomment>%1 is the game&apos;s number in the list.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; maakt de Downloads-map en kiest dit spel.</translation>
    </message>
    <message>
        <source>Where the games were looked for:</source>
        <translation>Waar naar de spellen is gezocht:</translation>
    </message>
    <message>
        <source>Makes the game&apos;s Downloads folder when it is not there yet.</source>
        <translation>Maakt de Downloads-map van het spel als die nog niet bestaat.</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (no game is found on this computer).</source>
        <translation>geef het nummer van een spel zoals &apos;posterctl where&apos; ze toont (er is geen spel gevonden op deze computer).</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (1 to %1).</source>
        <extracomment>%1 is how many games &apos;posterctl where&apos; lists.</extracomment>
        <translation>geef het nummer van een spel zoals &apos;posterctl where&apos; ze toont (1 tot en met %1).</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes it.</source>
        <extracomment>%1 is the game&apos;s number in the list of &apos;posterctl where&apos;.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; maakt die.</translation>
    </message>
    <message>
        <source>The posters are now for %1</source>
        <extracomment>%1 describes the copy of the game picked (its edition and its Downloads folder).</extracomment>
        <translation>De posters zijn nu voor %1</translation>
    </message>
    <message>
        <source>Forgets the chosen folder.</source>
        <translation>Vergeet de gekozen map.</translation>
    </message>
    <message>
        <source>give one folder, or --clear.</source>
        <translation>geef één map op, of --clear.</translation>
    </message>
    <message>
        <source>Forgot the chosen Downloads folder; the one the game&apos;s settings name is used again.</source>
        <translation>De gekozen Downloads-map is vergeten; de map die de instellingen van het spel noemen, wordt weer gebruikt.</translation>
    </message>
    <message>
        <source>The Downloads folder is now %1</source>
        <translation>De Downloads-map is nu %1</translation>
    </message>
    <message>
        <source>Switches every poster off, so the game ignores them.</source>
        <translation>Schakelt alle posters uit, zodat het spel ze negeert.</translation>
    </message>
    <message>
        <source>Switches the posters on again.</source>
        <translation>Schakelt de posters weer in.</translation>
    </message>
    <message>
        <source>Shows the stored switch state and how many posters are on and off.</source>
        <translation>Toont de opgeslagen schakelstand en hoeveel posters aan en uit staan.</translation>
    </message>
    <message>
        <source>Shows the Downloads folder and the working folder in use, and why.</source>
        <translation>Toont de Downloads-map en de werkmap die gebruikt worden, en waarom.</translation>
    </message>
    <message>
        <source>Makes game N (as &apos;where&apos; lists them) the one the posters are for.</source>
        <translation>Maakt spel N (zoals &apos;where&apos; ze toont) het spel waarvoor de posters zijn.</translation>
    </message>
    <message>
        <source>The game&apos;s number.</source>
        <translation>Het nummer van het spel.</translation>
    </message>
    <message>
        <source>Remembers DIR as the game&apos;s Downloads folder (--clear forgets it).</source>
        <translation>Onthoudt DIR als Downloads-map van het spel (--clear vergeet die).</translation>
    </message>
    <message>
        <source>The Downloads folder.</source>
        <translation>De Downloads-map.</translation>
    </message>
    <message>
        <source>Template: %1 (%2 bytes)</source>
        <extracomment>%1 is the template package&apos;s file, %2 its size in bytes.</extracomment>
        <translation>Sjabloon: %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>DBPF %1.%2, index %3.%4 (%5-byte entries) at byte %6, %7 resources:</source>
        <extracomment>The package&apos;s header: %1 and %2 its format&apos;s version, %3 and %4 its index&apos;s version, %5 the size of an index entry in bytes, %6 where the index starts, %7 how many resources the package holds. &quot;DBPF&quot; is the name of the format.</extracomment>
        <translation>DBPF %1.%2, index %3.%4 (items van %5 bytes) op byte %6, %7 resources:</translation>
    </message>
    <message>
        <source>compressed</source>
        <extracomment>Said of a resource that is stored compressed in the package.</extracomment>
        <translation>gecomprimeerd</translation>
    </message>
    <message>
        <source>Fields of the patch layout:</source>
        <extracomment>The fields the import writes into the template (its name, price, picture...), with where each lands.</extracomment>
        <translation>Velden van de patchindeling:</translation>
    </message>
    <message>
        <source>The object&apos;s look, as the game finds it:</source>
        <translation>Het uiterlijk van het object, zoals het spel het vindt:</translation>
    </message>
    <message>
        <source>give at most one template file.</source>
        <translation>geef hoogstens één sjabloonbestand op.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Waarschuwing: %1</translation>
    </message>
    <message>
        <source>Every field lands where it should, and the object&apos;s look resolves.</source>
        <translation>Elk veld komt terecht waar het hoort, en het uiterlijk van het object is te herleiden.</translation>
    </message>
    <message>
        <source>Every field lands where it should; the template takes the patch, with the warnings above.</source>
        <translation>Elk veld komt terecht waar het hoort; het sjabloon neemt de patch aan, met de waarschuwingen hierboven.</translation>
    </message>
    <message>
        <source>%1: %2 enabled poster(s), %3 switched off; nothing wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files.</extracomment>
        <translation>%1: %2 ingeschakelde poster(s), %3 uitgeschakeld; niets mis.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 enabled poster(s), %3 switched off; %n thing(s) wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files, %n the number of things wrong with them (the lines above).</extracomment>
        <translation>
            <numerusform>%1: %2 ingeschakelde poster(s), %3 uitgeschakeld; %n probleem.</numerusform>
            <numerusform>%1: %2 ingeschakelde poster(s), %3 uitgeschakeld; %n problemen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checks that a template package takes the patch.</source>
        <translation>Controleert of een sjabloonpakket de patch aanneemt.</translation>
    </message>
    <message>
        <source>The template (default: the one beside posterctl).</source>
        <translation>Het sjabloon (standaard: dat naast posterctl).</translation>
    </message>
    <message>
        <source>Looks over the posters folder as the game will load it.</source>
        <translation>Bekijkt de postermap zoals het spel die zal laden.</translation>
    </message>
    <message>
        <source>(no terminal to answer on; --yes answers yes)</source>
        <extracomment>Why a question was answered No without asking (&quot;--yes&quot; is an option&apos;s name).</extracomment>
        <translation>(geen terminal om op te antwoorden; --yes antwoordt ja)</translation>
    </message>
    <message>
        <source>Filling the poster (--fit cover).</source>
        <translation>De poster wordt gevuld (--fit cover).</translation>
    </message>
    <message>
        <source>Showing the whole picture on bars of #%1 (--fit contain).</source>
        <extracomment>%1 is the bars&apos; colour as six hexadecimal digits (RRGGBB).</extracomment>
        <translation>De hele afbeelding wordt getoond op balken van #%1 (--fit contain).</translation>
    </message>
    <message>
        <source></source>
        <comment>The command-line program posterctl: its help and what it prints. Messages in lower case follow &quot;posterctl COMMAND: &quot;, which is added in front of them. Keep as they are: the program&apos;s and the commands&apos; names (posterctl, import, where, set-downloads...), option names (--fit, --slot, --downloads...), the values options take (cover, contain, top, bottom, left, right), and the placeholders of the syntax (FILE, DIR, N, NN, COLOUR, X,Y, ENTRY). &apos;Slot-03 Sunset&apos; is a list entry as the manager shows it: &quot;Slot-&quot; stays as it is.</comment>
        <translation></translation>
    </message>
    <message>
        <source>posterctl: unknown language &apos;%1&apos;; the languages are: %2</source>
        <translation>posterctl: onbekende taal &apos;%1&apos;; beschikbare talen: %2</translation>
    </message>
    <message>
        <source>Speaks this language (en, de, fr, ...) in place of the system&apos;s.</source>
        <translation>Gebruikt deze taal (en, de, fr, ...) in plaats van die van het systeem.</translation>
    </message>
    <message>
        <source>Speaks this language in place of the system&apos;s.</source>
        <translation>Gebruikt deze taal in plaats van die van het systeem.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads); nothing was done.</source>
        <translation>de map %1 bestaat niet (opgegeven met --downloads); er is niets gedaan.</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more; nothing was done. Bring it back, choose another with &apos;posterctl set-downloads DIR&apos;, or go back to the game&apos;s own with &apos;posterctl set-downloads --clear&apos;.</source>
        <translation>de Downloads-map die je koos, %1, bestaat niet meer; er is niets gedaan. Zet hem terug, kies een andere met &apos;posterctl set-downloads DIR&apos;, of ga terug naar die van het spel met &apos;posterctl set-downloads --clear&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>Start het spel één keer, kies de Downloads-map ervan met &apos;posterctl set-downloads DIR&apos;, of geef die op met --downloads DIR.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads).</source>
        <translation>de map %1 bestaat niet (opgegeven met --downloads).</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more: the other commands stop until it is back, or until &apos;posterctl set-downloads --clear&apos; goes back to the game&apos;s own.</source>
        <translation>de Downloads-map die je koos, %1, bestaat niet meer: de andere opdrachten stoppen tot hij terug is, of tot &apos;posterctl set-downloads --clear&apos; teruggaat naar die van het spel.</translation>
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
        <translation>Alleen de poster in slot NN (01 tot en met 10).</translation>
    </message>
    <message>
        <source>Moves the game&apos;s whole file of catalogue pictures aside; the game makes it anew.</source>
        <translation>Zet het hele bestand met catalogusafbeeldingen van het spel opzij; het spel maakt het opnieuw.</translation>
    </message>
    <message>
        <source>give --slot NN or --all, not both.</source>
        <translation>geef --slot NN of --all op, niet allebei.</translation>
    </message>
    <message>
        <source>give the slot and the file to write: share --slot NN FILE.package</source>
        <translation>geef het slot en het te schrijven bestand op: share --slot NN FILE.package</translation>
    </message>
    <message>
        <source>slot %1 holds more than one poster (%2); delete the one you do not want first.</source>
        <translation>slot %1 bevat meer dan één poster (%2); verwijder eerst de poster die je niet wilt.</translation>
    </message>
    <message>
        <source>Takes the posters&apos; old pictures out of the game&apos;s catalogue pictures, so the game draws them anew.</source>
        <translation>Haalt de oude afbeeldingen van de posters uit de catalogusafbeeldingen van het spel, zodat het spel ze opnieuw tekent.</translation>
    </message>
    <message>
        <source>Writes a copy of the poster in slot NN with a GUID and names of its own, to give to other players.</source>
        <translation>Schrijft een kopie van de poster in slot NN met een eigen GUID en eigen namen, om aan andere spelers te geven.</translation>
    </message>
    <message>
        <source>The shared copy to write.</source>
        <translation>De te schrijven gedeelde kopie.</translation>
    </message>
    <message>
        <source>A picture&apos;s transparent parts are laid on it too; white if not given.</source>
        <extracomment>Follows &quot;The bars&apos; colour (#RRGGBB or a name).&quot; in the help of --bars.</extracomment>
        <translation>Ook de doorzichtige delen van een afbeelding worden erop gelegd; wit als die niet is opgegeven.</translation>
    </message>
    <message>
        <source>nothing was imported. Give a name the catalogue can show, or add --yes to import the poster without a title.</source>
        <translation>er is niets geïmporteerd. Geef een naam op die de catalogus kan tonen, of voeg --yes toe om de poster zonder titel te importeren.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters: %2. Give the entry of the one you mean in place of --slot: &apos;posterctl export ENTRY FILE.png&apos;.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their entries (&apos;Slot-05 Moon&apos; (Moon.slot05.package), ...). Keep &quot;ENTRY&quot; and &quot;FILE.png&quot; as they are.</extracomment>
        <translation>
            <numerusform>slot %1 bevat %n poster: %2. Geef in plaats van --slot het item op van de poster die je bedoelt: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
            <numerusform>slot %1 bevat %n posters: %2. Geef in plaats van --slot het item op van de poster die je bedoelt: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>give the slot or the entry, and a PNG file: export --slot NN FILE.png, or export &apos;Slot-03  Sunset&apos; FILE.png.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>geef het slot of het item op, en een PNG-bestand: export --slot NN FILE.png, of export &apos;Slot-03  Sunset&apos; FILE.png.</translation>
    </message>
    <message>
        <source>Or a poster package and a PNG file: export FILE.package FILE.png</source>
        <translation>Of een posterpakket en een PNG-bestand: export FILE.package FILE.png</translation>
    </message>
    <message>
        <source>In place of --slot: the entry as the manager shows it, or a poster package (FILE.package) to read.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>In plaats van --slot: het item zoals het posterbeheer het toont, of een te lezen posterpakket (FILE.package).</translation>
    </message>
    <message>
        <source>Games found:</source>
        <extracomment>The heading of the numbered list of games &apos;posterctl where&apos; shows.</extracomment>
        <translation>Gevonden spellen:</translation>
    </message>
    <message>
        <source>The transparent parts are laid on #%1 (--bars).</source>
        <extracomment>%1 is the colour as six hexadecimal digits (RRGGBB); &quot;--bars&quot; is the option&apos;s name.</extracomment>
        <translation>De doorzichtige delen worden op #%1 gelegd (--bars).</translation>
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
        <translation>Gebruik: velvane-posters [--language CODE] [--version] [--help]
Opent het venster dat van een afbeelding van 256 x 512 een poster voor het spel maakt.
  --language CODE  Gebruikt deze taal (en, de, fr, ...) in plaats van die van het systeem.
  --version        Toont de versie.
  --help           Toont deze hulp.
</translation>
    </message>
    <message>
        <source>velvane-posters PICTURE opens the window with that picture chosen, as Browse does; while a window is open, it takes the picture.
</source>
        <extracomment>The window program&apos;s --help, after its list of options. Keep the program&apos;s name as it is; PICTURE stands for a picture file the player names.</extracomment>
        <translation>velvane-posters PICTURE opent het venster met die afbeelding gekozen, zoals Kiezen doet; is er al een venster open, dan krijgt dat de afbeelding.
</translation>
    </message>
</context>
</TS>
