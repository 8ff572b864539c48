<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Import</source>
        <extracomment>Drawn on the import button, 117 x 37 pixels beside an arrow: about 9 letters at most (79 pixels).</extracomment>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>Drawn on the button that opens the poster manager, 133 x 21 pixels (125 for the words).</extracomment>
        <translation>Gestione poster</translation>
    </message>
    <message>
        <source>Browse</source>
        <extracomment>Drawn on the small gold button that chooses the picture, 56 x 16 pixels: one short word (50 pixels).</extracomment>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <extracomment>First line of the web-site banner, 128 pixels.</extracomment>
        <translation>Visita il nostro sito</translation>
    </message>
    <message>
        <source>posters, tips, news</source>
        <extracomment>Second line of the web-site banner, small letters, 128 pixels.</extracomment>
        <translation>poster, consigli, novità</translation>
    </message>
    <message>
        <source>Posters on</source>
        <extracomment>The posters switch in the title band when posters are on, beside its toggle: 78 pixels.</extracomment>
        <translation>Poster attivi</translation>
    </message>
    <message>
        <source>Posters off</source>
        <extracomment>The posters switch when posters are switched off: 78 pixels.</extracomment>
        <translation>Poster spenti</translation>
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
        <translation>La tua immagine,
incorniciata per il gioco.</translation>
    </message>
    <message>
        <source>your poster hangs here</source>
        <extracomment>On the empty wall where the poster preview hangs, under &quot;256 x 512&quot;, 250 pixels.</extracomment>
        <translation>qui è appeso il tuo poster</translation>
    </message>
</context>
<context>
    <name>BitmapSelection</name>
    <message>
        <source>Not a valid Poster size (256x512).</source>
        <translation>Dimensioni non valide per un poster (256x512).</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2.</source>
        <translation>L&apos;immagine %1 è troppo grande: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be read.</source>
        <translation>Il file %1 non è un&apos;immagine leggibile.</translation>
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
        <translation>non è un pacchetto valido: %1</translation>
    </message>
    <message>
        <source>the poster names no model, which the key is made of</source>
        <translation>il poster non indica alcun modello, da cui si ricava la chiave</translation>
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
        <translation>Il gioco è in esecuzione (%1), quindi le sue immagini del catalogo sono state lasciate come sono. %2</translation>
    </message>
    <message>
        <source>%1 is held open by another program (the game, most likely), so it was left as it is. %2</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 how to redraw the picture in the game.</extracomment>
        <translation>%1 è tenuto aperto da un altro programma (molto probabilmente il gioco), quindi è stato lasciato com&apos;è. %2</translation>
    </message>
    <message>
        <source>If Buy mode shows the poster&apos;s old picture, Ctrl+right-click that picture in the catalogue: the game draws it again.</source>
        <translation>Se la modalità Acquisto mostra la vecchia immagine del poster, fai Ctrl+clic destro su quell&apos;immagine nel catalogo: il gioco la ridisegna.</translation>
    </message>
    <message>
        <source>The game keeps no catalogue pictures beside %1 yet: there is nothing to refresh.</source>
        <translation>Il gioco non tiene ancora immagini del catalogo accanto a %1: non c&apos;è niente da aggiornare.</translation>
    </message>
    <message>
        <source>The catalogue picture of %1 cannot be found in the game&apos;s cache (%2), so the cache was left as it is. %3</source>
        <extracomment>%1 is a poster file, %2 why its key cannot be told, %3 how to redraw the picture.</extracomment>
        <translation>L&apos;immagine del catalogo di %1 non si trova nella cache del gioco (%2), quindi la cache è stata lasciata com&apos;è. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 cannot be read (%2), so the file was left as it is. %3</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 what is wrong with it, %3 how to redraw the picture in the game.</extracomment>
        <translation>Le immagini del catalogo del gioco, %1, non si possono leggere (%2), quindi il file è stato lasciato com&apos;è. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue holds no picture of this poster that could be found. %1</source>
        <translation>Il catalogo del gioco non contiene alcuna immagine di questo poster che si possa trovare. %1</translation>
    </message>
    <message numerus="yes">
        <source>The game&apos;s catalogue kept %n old picture(s) of this poster: taken out of %1, so the game draws the new one when it next starts (the file as it was is kept as %2).</source>
        <extracomment>%n is how many pictures were taken out, %1 the game&apos;s file of catalogue pictures, %2 the copy kept of it.</extracomment>
        <translation>
            <numerusform>Il catalogo del gioco conservava %n vecchia immagine di questo poster: è stata tolta da %1, quindi il gioco disegnerà quella nuova al prossimo avvio (il file com&apos;era è conservato come %2).</numerusform>
            <numerusform>Il catalogo del gioco conservava %n vecchie immagini di questo poster: sono state tolte da %1, quindi il gioco disegnerà quella nuova al prossimo avvio (il file com&apos;era è conservato come %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 were moved aside to %2: the game draws every catalogue picture anew when it next starts, which takes a while once.</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 the name it was moved to.</extracomment>
        <translation>Le immagini del catalogo del gioco, %1, sono state messe da parte come %2: il gioco ridisegnerà tutte le immagini del catalogo al prossimo avvio, cosa che, per una volta, richiede un po&apos; di tempo.</translation>
    </message>
</context>
<context>
    <name>ChosenDownloadFolder</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is the posters folder itself; the Downloads folder is the one above it: %2</source>
        <translation>%1 è la cartella stessa dei poster; la cartella Downloads è quella che la contiene: %2</translation>
    </message>
    <message>
        <source>%1 holds the game&apos;s Downloads folder; the posters go there: %2</source>
        <translation>%1 contiene la cartella Downloads del gioco; i poster vanno lì: %2</translation>
    </message>
    <message>
        <source>%1 is not a Downloads folder, nor inside one. The game loads posters only from &quot;Downloads&quot; in its folder under &quot;EA Games&quot; in your documents: posters put here may not show in the game.</source>
        <translation>%1 non è una cartella Downloads e non si trova all&apos;interno di una. Il gioco carica i poster solo da &quot;Downloads&quot; nella sua cartella sotto &quot;EA Games&quot; nei tuoi documenti: i poster messi qui potrebbero non comparire nel gioco.</translation>
    </message>
    <message>
        <source>Chosen by you; &apos;posterctl set-downloads --clear&apos; goes back to the folder the game&apos;s settings name.</source>
        <translation>Scelta da te; &apos;posterctl set-downloads --clear&apos; torna alla cartella indicata dalle impostazioni del gioco.</translation>
    </message>
    <message>
        <source>The folder you chose, %1, is not there; using the one the game&apos;s settings name.</source>
        <translation>La cartella che hai scelto, %1, non c&apos;è; viene usata quella indicata dalle impostazioni del gioco.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings, but not there: start the game once, or choose the folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Trovata dalle impostazioni del gioco, ma non esiste: avvia il gioco una volta, oppure scegli la cartella con &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings.</source>
        <translation>Trovata dalle impostazioni del gioco.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found.</source>
        <translation>La cartella Downloads del gioco non è stata trovata.</translation>
    </message>
    <message>
        <source>Choose the folder where the game keeps its downloads (&quot;Downloads&quot; in the game&apos;s folder under &quot;EA Games&quot; in your documents), or go on without it: posters cannot be imported until a Downloads folder is there.</source>
        <translation>Scegli la cartella in cui il gioco tiene i suoi download (&quot;Downloads&quot; nella cartella del gioco sotto &quot;EA Games&quot; nei tuoi documenti), oppure continua senza: non potrai importare poster finché non ci sarà una cartella Downloads.</translation>
    </message>
    <message>
        <source>The Downloads folder you chose, %1, is not there any more.</source>
        <translation>La cartella Downloads che hai scelto, %1, non esiste più.</translation>
    </message>
    <message>
        <source>Until it is back, posters go to the folder the game&apos;s settings name: %1</source>
        <translation>Finché non torna, i poster vanno nella cartella indicata dalle impostazioni del gioco: %1</translation>
    </message>
    <message>
        <source>Use this folder all the same?</source>
        <translation>Usare comunque questa cartella?</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Impossibile creare la cartella dei poster %1.</translation>
    </message>
    <message>
        <source>Start the game once, or choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Avvia il gioco una volta, oppure scegli la sua cartella Downloads con &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, and then this program again.</source>
        <translation>Avvia il gioco una volta, e poi di nuovo questo programma.</translation>
    </message>
    <message>
        <source>It should be at %1. The game makes it when it first starts.</source>
        <translation>Dovrebbe trovarsi in %1. Il gioco la crea al primo avvio.</translation>
    </message>
</context>
<context>
    <name>CutShortWork</name>
    <message>
        <source>The import of %1 into slot %2 was cut short before its poster was in place; it was undone, and the slot keeps what it had.</source>
        <translation>L&apos;importazione di %1 nello slot %2 è stata interrotta prima che il suo poster fosse al suo posto; è stata annullata, e lo slot mantiene ciò che aveva.</translation>
    </message>
    <message>
        <source>The import of %1 into slot %2 was cut short; it was finished.</source>
        <translation>L&apos;importazione di %1 nello slot %2 è stata interrotta; è stata completata.</translation>
    </message>
    <message>
        <source>The poster it replaces is still there: %1</source>
        <translation>Il poster che sostituisce è ancora lì: %1</translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters off was cut short; it was finished: %n poster(s) switched off.</source>
        <translation>
            <numerusform>La disattivazione dei poster è stata interrotta; è stata completata: %n poster disattivato.</numerusform>
            <numerusform>La disattivazione dei poster è stata interrotta; è stata completata: %n poster disattivati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters on was cut short; it was finished: %n poster(s) switched on.</source>
        <translation>
            <numerusform>L&apos;attivazione dei poster è stata interrotta; è stata completata: %n poster attivato.</numerusform>
            <numerusform>L&apos;attivazione dei poster è stata interrotta; è stata completata: %n poster attivati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switching the posters off was cut short and could not be finished; they were switched back on:</source>
        <translation>La disattivazione dei poster è stata interrotta e non è stato possibile completarla; sono stati riattivati:</translation>
    </message>
    <message>
        <source>Switching the posters on was cut short and could not be finished; they were switched back off:</source>
        <translation>L&apos;attivazione dei poster è stata interrotta e non è stato possibile completarla; sono stati di nuovo disattivati:</translation>
    </message>
    <message>
        <source>A change to the posters was cut short before it began; nothing needed mending.</source>
        <translation>Una modifica ai poster è stata interrotta prima di cominciare; non c&apos;era niente da riparare.</translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>Documents folder (HKEY_CURRENT_USER\%1, %2): %3</source>
        <translation>Cartella Documenti (HKEY_CURRENT_USER\%1, %2): %3</translation>
    </message>
    <message>
        <source>Download folder as the game names it: %1</source>
        <translation>Cartella dei download come la indica il gioco: %1</translation>
    </message>
    <message>
        <source>That folder has no place on this machine.</source>
        <translation>Quella cartella non corrisponde a nessuna posizione su questo computer.</translation>
    </message>
    <message>
        <source>On this machine: %1 (exists)</source>
        <translation>Su questo computer: %1 (esiste)</translation>
    </message>
    <message>
        <source>On this machine: %1 (does not exist yet)</source>
        <translation>Su questo computer: %1 (non esiste ancora)</translation>
    </message>
    <message>
        <source>Game&apos;s folder name (HKEY_LOCAL_MACHINE\%1, %2)</source>
        <translation>Nome della cartella del gioco (HKEY_LOCAL_MACHINE\%1, %2)</translation>
    </message>
    <message>
        <source>No copy of the game was found on this computer. The game makes its folder (with its Downloads folder) under &quot;EA Games&quot; in your documents when it first starts.</source>
        <translation>Su questo computer non è stata trovata alcuna copia del gioco. Il gioco crea la sua cartella (con la sua cartella Downloads) sotto &quot;EA Games&quot; nei tuoi documenti al primo avvio.</translation>
    </message>
</context>
<context>
    <name>DownloadFolderDialog</name>
    <message>
        <source>Choose Folder...</source>
        <translation>Scegli cartella...</translation>
    </message>
    <message>
        <source>Go On Without</source>
        <translation>Continua senza</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder</source>
        <extracomment>The title of the dialog that chooses the folder.</extracomment>
        <translation>La cartella Downloads del gioco</translation>
    </message>
</context>
<context>
    <name>EnableSwitch</name>
    <message>
        <source>%1 stays switched on: %2 is already there.</source>
        <translation>%1 resta attivato: %2 esiste già.</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2 is already there.</source>
        <translation>%1 resta disattivato: %2 esiste già.</translation>
    </message>
    <message>
        <source>%1 stays switched on: %2</source>
        <translation>%1 resta attivato: %2</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2</source>
        <translation>%1 resta disattivato: %2</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder is not known, so no poster was switched.</source>
        <translation>La cartella Downloads del gioco non è nota, quindi nessun poster è stato attivato o disattivato.</translation>
    </message>
    <message>
        <source>%1 could not be given its name %2 back.</source>
        <translation>Non è stato possibile ridare a %1 il suo nome %2.</translation>
    </message>
    <message>
        <source>The posters switch was left as it was.</source>
        <translation>L&apos;interruttore dei poster è rimasto com&apos;era.</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the disk that holds %2 is full (%3 KB needed, %4 KB free).</source>
        <translation>Impossibile scrivere %1: il disco che contiene %2 è pieno (servono %3 KB, liberi %4 KB).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Impossibile eliminare %1: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Impossibile rinominare %1 in %2: %3</translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>Part of the picture the poster keeps</source>
        <translation>Parte dell&apos;immagine usata dal poster</translation>
    </message>
    <message>
        <source>Drag the frame, or move it with the arrow keys,
to choose the part of the picture the poster keeps.</source>
        <translation>Trascina il riquadro o spostalo con i tasti freccia
per scegliere la parte dell&apos;immagine da usare.</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>The button that fits the picture to the poster as chosen.</extracomment>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <extracomment>The button that takes a transparent picture laid on the chosen colour.</extracomment>
        <translation>Usa questa immagine</translation>
    </message>
</context>
<context>
    <name>FolderMatch</name>
    <message>
        <source>%1 holds several folders named %2 (%3); using %4.</source>
        <translation>%1 contiene più cartelle di nome %2 (%3); viene usata %4.</translation>
    </message>
</context>
<context>
    <name>FoundGames</name>
    <message>
        <source>No registry key names this game; its folder holds &quot;%1&quot;, so it has run. Folder name</source>
        <translation>Nessuna chiave del registro indica questo gioco; la sua cartella contiene &quot;%1&quot;, quindi è già stato avviato. Nome della cartella</translation>
    </message>
    <message>
        <source>Legacy Collection&apos;s folder name (HKEY_CURRENT_USER\%1, %2)</source>
        <translation>Nome della cartella della Legacy Collection (HKEY_CURRENT_USER\%1, %2)</translation>
    </message>
    <message>
        <source>no place on this machine</source>
        <translation>nessuna posizione su questo computer</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>esiste</translation>
    </message>
    <message>
        <source>does not exist yet</source>
        <translation>non esiste ancora</translation>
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
        <translation>La Legacy Collection parte con i contenuti personalizzati disattivati: attivali nelle opzioni del gioco, altrimenti il gioco ignora i poster.</translation>
    </message>
    <message>
        <source>not there: the game has never been started here; start it once and it makes its folder</source>
        <translation>non c&apos;è: il gioco non è mai stato avviato qui; avvialo una volta e creerà la sua cartella</translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <source>More than one copy of the game is on this computer. Which one are the posters for? You can change this later with &apos;posterctl use&apos;.</source>
        <translation>Su questo computer c&apos;è più di una copia del gioco. Per quale sono i poster? Puoi cambiarla in seguito con &apos;posterctl use&apos;.</translation>
    </message>
    <message>
        <source>its Downloads folder is made when you pick it</source>
        <translation>la sua cartella Downloads viene creata quando lo scegli</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; has no place on this computer (%2).</source>
        <translation>La cartella Downloads di &quot;%1&quot; non corrisponde a nessuna posizione su questo computer (%2).</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; is not there yet: %2.</source>
        <translation>La cartella Downloads di &quot;%1&quot; non esiste ancora: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1: the game&apos;s own folder must be there (start the game once).</source>
        <translation>Impossibile creare %1: deve esistere la cartella del gioco stesso (avvia il gioco una volta).</translation>
    </message>
    <message>
        <source>The game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>Il gioco non aveva ancora creato la sua cartella Downloads, quindi è stata creata ora: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) has never been started, so its folder under &quot;EA Games&quot; is not there and nothing can be put where it will look: start the game once, and then pick it.</source>
        <translation>&quot;%1&quot; (%2) non è mai stato avviato, quindi la sua cartella sotto &quot;EA Games&quot; non c&apos;è e non si può mettere niente dove il gioco cercherà: avvia il gioco una volta, e poi sceglilo.</translation>
    </message>
</context>
<context>
    <name>GameChoiceDialog</name>
    <message>
        <source>Use This Game</source>
        <translation>Usa questo gioco</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>There is a poster already imported in that slot</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots (01 to 10) that the main window offers.</extracomment>
        <translation>C&apos;è già un poster importato in quello slot</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <extracomment>%1 is the name of the poster now in the slot.</extracomment>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Name : %1 (switched off)</source>
        <extracomment>%1 is the name of the poster now in the slot, which is switched off (not loaded by the game).</extracomment>
        <translation>Nome: %1 (disattivato)</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Load a Poster First</source>
        <translation>Carica prima un poster</translation>
    </message>
    <message>
        <source>Poster Imported! Enjoy</source>
        <translation>Poster importato! Buon divertimento</translation>
    </message>
    <message>
        <source>Type the poster&apos;s name first: it is the poster&apos;s title in the game&apos;s catalogue, and the name of its file.</source>
        <translation>Scrivi prima il nome del poster: è il titolo del poster nel catalogo del gioco e il nome del suo file.</translation>
    </message>
    <message>
        <source>The picture %1 is gone: it was moved, renamed or deleted since you chose it. Choose the picture again (Browse).</source>
        <translation>L&apos;immagine %1 non c&apos;è più: è stata spostata, rinominata o eliminata dopo che l&apos;hai scelta. Scegli di nuovo l&apos;immagine (Sfoglia).</translation>
    </message>
    <message>
        <source>The slot must be a number from 1 to 10, not &quot;%1&quot;.</source>
        <translation>Lo slot deve essere un numero da 1 a 10, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>An import is already under way.</source>
        <translation>È già in corso un&apos;importazione.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used.</source>
        <translation>Impossibile usare l&apos;immagine %1.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 does not exist. Start the game once so that it makes the folder, or choose the folder (posterctl set-downloads DIR).</source>
        <translation>La cartella Downloads del gioco %1 non esiste. Avvia il gioco una volta perché crei la cartella, oppure scegli la cartella (posterctl set-downloads DIR).</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Impossibile creare la cartella dei poster %1.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started: %2</source>
        <translation>Impossibile avviare il convertitore %1: %2</translation>
    </message>
    <message>
        <source>The conversion of the picture was interrupted.</source>
        <translation>La conversione dell&apos;immagine è stata interrotta.</translation>
    </message>
    <message>
        <source>The converter crashed while converting the picture.</source>
        <translation>Il convertitore si è arrestato in modo anomalo durante la conversione dell&apos;immagine.</translation>
    </message>
    <message>
        <source>The converter could not convert the picture (exit code %1).</source>
        <translation>Il convertitore non è riuscito a convertire l&apos;immagine (codice di uscita %1).</translation>
    </message>
    <message>
        <source>The converter wrote no texture.</source>
        <translation>Il convertitore non ha scritto alcuna texture.</translation>
    </message>
    <message>
        <source>The converter&apos;s texture %1 cannot be used: %2</source>
        <translation>La texture %1 del convertitore non può essere usata: %2</translation>
    </message>
    <message>
        <source>The template package cannot be read.</source>
        <translation>Impossibile leggere il pacchetto template.</translation>
    </message>
    <message>
        <source>The template package %1 is damaged: %2</source>
        <translation>Il pacchetto template %1 è danneggiato: %2</translation>
    </message>
    <message>
        <source>The poster was not imported.</source>
        <translation>Il poster non è stato importato.</translation>
    </message>
    <message>
        <source>The new poster is in place, but the poster it replaces is still there:
%1</source>
        <translation>Il nuovo poster è al suo posto, ma il poster che sostituisce è ancora lì:
%1</translation>
    </message>
    <message>
        <source>The posters are switched off, so this one is switched off too: the game loads it when you switch the posters on.</source>
        <translation>I poster sono disattivati, quindi anche questo è disattivato: il gioco lo carica quando attivi i poster.</translation>
    </message>
    <message>
        <source>It cannot show these characters: %1.</source>
        <extracomment>%1 lists the characters (separated by blanks) that the game&apos;s catalogue cannot show.</extracomment>
        <translation>Non può mostrare questi caratteri: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the poster&apos;s name, so the poster would have no title there.</source>
        <translation>Il catalogo del gioco non può mostrare i caratteri del nome del poster, quindi lì il poster non avrebbe un titolo.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the poster&apos;s title as &quot;%1&quot;.</source>
        <extracomment>%1 is the poster&apos;s title as the game&apos;s catalogue will show it.</extracomment>
        <translation>Il catalogo del gioco mostrerà il titolo del poster come &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of a name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Lì entrano solo i primi %1 caratteri di un nome.</translation>
    </message>
    <message>
        <source>The poster&apos;s file keeps the whole name.</source>
        <translation>Il file del poster conserva il nome intero.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the author&apos;s name, so it would show no author.</source>
        <translation>Il catalogo del gioco non può mostrare i caratteri del nome dell&apos;autore, quindi non mostrerebbe alcun autore.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the author as &quot;%1&quot;.</source>
        <extracomment>%1 is the author&apos;s name as the game&apos;s catalogue will show it.</extracomment>
        <translation>Il catalogo del gioco mostrerà l&apos;autore come &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of an author&apos;s name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Lì entrano solo i primi %1 caratteri del nome di un autore.</translation>
    </message>
    <message>
        <source>Import the poster with these texts? Choose No to change them.</source>
        <translation>Importare il poster con questi testi? Scegli No per modificarli.</translation>
    </message>
</context>
<context>
    <name>ImportLock</name>
    <message>
        <source>Another import is under way (in the window or posterctl).</source>
        <translation>È in corso un&apos;altra importazione (nella finestra o in posterctl).</translation>
    </message>
    <message>
        <source>%1 is changed only when it has finished.</source>
        <translation>Le modifiche a %1 avverranno solo quando sarà terminata.</translation>
    </message>
    <message>
        <source>Try again when it has finished.</source>
        <translation>Riprova quando sarà terminata.</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import: the folder cannot be written to.</source>
        <translation>Impossibile bloccare %1 per l&apos;importazione: non è possibile scrivere nella cartella.</translation>
    </message>
    <message>
        <source>Waiting for it to finish...</source>
        <translation>In attesa che termini...</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import.</source>
        <translation>Impossibile bloccare %1 per l&apos;importazione.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Velvane Posters speaks %1 from its next start.</source>
        <extracomment>Said once a language is chosen in the window, in the chosen language. %1 is the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>Velvane Posters userà la lingua %1 dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Velvane Posters speaks the system&apos;s language from its next start.</source>
        <extracomment>Said once &quot;System language&quot; is chosen in the window&apos;s language menu.</extracomment>
        <translation>Velvane Posters userà la lingua di sistema dal prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you have conflict with other object uncheck this option to disable posters</source>
        <extracomment>The tooltip of the &quot;Posters Enabled&quot; switch.</extracomment>
        <translation>In caso di conflitti con altri oggetti, deseleziona questa opzione per disattivare i poster</translation>
    </message>
    <message>
        <source>bmp files (.bmp)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>file bmp (.bmp)</translation>
    </message>
    <message>
        <source>Pictures (BMP, PNG, JPEG, GIF)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>Immagini (BMP, PNG, JPEG, GIF)</translation>
    </message>
    <message>
        <source>help</source>
        <extracomment>The caption of the small help button in the window&apos;s title band.</extracomment>
        <translation>aiuto</translation>
    </message>
    <message>
        <source>Poster Name</source>
        <translation>Nome poster</translation>
    </message>
    <message>
        <source>Author Name</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Rating Fun</source>
        <extracomment>The poster&apos;s fun rating in the game, 1 to 10.</extracomment>
        <translation>Divertimento</translation>
    </message>
    <message>
        <source>Rating Room</source>
        <extracomment>The poster&apos;s room (decoration) rating in the game, 1 to 10.</extracomment>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Select Slot</source>
        <extracomment>&quot;Slot&quot;: one of the ten poster slots (01 to 10); a poster imported into a slot replaces the one there.</extracomment>
        <translation>Scegli slot</translation>
    </message>
    <message>
        <source>Posters Enabled</source>
        <extracomment>The switch that makes the game load the posters or not.</extracomment>
        <translation>Poster attivi</translation>
    </message>
    <message>
        <source>Choose the poster&apos;s bitmap</source>
        <translation>Scegli l&apos;immagine del poster</translation>
    </message>
    <message>
        <source>Import the poster</source>
        <translation>Importa il poster</translation>
    </message>
    <message>
        <source>Poster manager</source>
        <translation>Gestione poster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Poster preview</source>
        <translation>Anteprima poster</translation>
    </message>
    <message>
        <source>An import is under way. Choose the next picture when it has finished.</source>
        <translation>È in corso un&apos;importazione. Scegli l&apos;immagine successiva quando sarà terminata.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The caption of the small button under the title band&apos;s switch that asks which copy of the game the posters are for (room for about 8 narrow letters).</extracomment>
        <translation>gioco</translation>
    </message>
    <message>
        <source>Which copy of the game the posters are for</source>
        <translation>Per quale copia del gioco sono i poster</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The tooltip of the title band&apos;s language button, and the name a screen reader says.</extracomment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>The first item of the window&apos;s language menu: no language of its own, the system&apos;s.</extracomment>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>An import is under way. Choose the game when it has finished.</source>
        <translation>È in corso un&apos;importazione. Scegli il gioco quando sarà terminata.</translation>
    </message>
</context>
<context>
    <name>PackageIndex</name>
    <message>
        <source>%1 resource #%2</source>
        <translation>risorsa %1 n. %2</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>bytes %1 to %2</source>
        <translation>byte da %1 a %2</translation>
    </message>
    <message>
        <source>The file is not a game package: it does not begin with a DBPF header.</source>
        <translation>Il file non è un pacchetto del gioco: non inizia con un&apos;intestazione DBPF.</translation>
    </message>
    <message>
        <source>The package is of version %1.%2; the game reads version 1 packages.</source>
        <translation>Il pacchetto è della versione %1.%2; il gioco legge i pacchetti della versione 1.</translation>
    </message>
    <message>
        <source>The package&apos;s index is of version %1; the game reads version 7.</source>
        <translation>L&apos;indice del pacchetto è della versione %1; il gioco legge la versione 7.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) overlaps the package header.</source>
        <translation>L&apos;indice del pacchetto di %1 voci (%2) si sovrappone all&apos;intestazione del pacchetto.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) lies outside the file, which has %3 bytes.</source>
        <translation>L&apos;indice del pacchetto di %1 voci (%2) si trova fuori dal file, che ha %3 byte.</translation>
    </message>
    <message>
        <source>The package&apos;s index says it has %1 bytes, but its %2 entries of %3 bytes take %4.</source>
        <translation>L&apos;indice del pacchetto dichiara %1 byte, ma le sue %2 voci da %3 byte ne occupano %4.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) lies outside the file, which has %3 bytes.</source>
        <translation>La %1 del pacchetto (%2) si trova fuori dal file, che ha %3 byte.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the package header.</source>
        <translation>La %1 del pacchetto (%2) si sovrappone all&apos;intestazione del pacchetto.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the index (%3).</source>
        <translation>La %1 del pacchetto (%2) si sovrappone all&apos;indice (%3).</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) and %3 (%4) overlap.</source>
        <translation>La %1 (%2) e la %3 (%4) del pacchetto si sovrappongono.</translation>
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
        <translation>Impossibile leggere l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to fit the picture %1.</source>
        <translation>Non c&apos;è abbastanza memoria per adattare l&apos;immagine %1.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; a poster is %3 x %4.</source>
        <translation>L&apos;immagine è di %1 x %2 pixel; un poster è di %3 x %4.</translation>
    </message>
    <message>
        <source>It is smaller than the poster on both sides: it will be enlarged and look soft.</source>
        <translation>È più piccola del poster su entrambi i lati: verrà ingrandita e apparirà sfocata.</translation>
    </message>
    <message>
        <source>Fit it to the poster?</source>
        <translation>Adattarla al poster?</translation>
    </message>
    <message>
        <source>Fill the poster (the edges that overhang are cut off)</source>
        <translation>Riempi il poster (i bordi che sporgono vengono tagliati)</translation>
    </message>
    <message>
        <source>Show the whole picture (with bars)</source>
        <translation>Mostra l&apos;intera immagine (con bande)</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <extracomment>The colour of the bars that fill the space left beside or above a whole picture.</extracomment>
        <translation>Colore delle bande</translation>
    </message>
    <message>
        <source>The picture has transparent parts. The game shows a poster without transparency, so they are laid on the background colour.</source>
        <extracomment>Said of a picture with transparent (see-through) parts.</extracomment>
        <translation>L&apos;immagine ha parti trasparenti. Il gioco mostra i poster senza trasparenza, quindi vengono poste sul colore di sfondo.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <extracomment>The colour under the transparent parts of a picture (and of the bars beside it).</extracomment>
        <translation>Colore di sfondo</translation>
    </message>
</context>
<context>
    <name>PictureInput</name>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>il file è più corto di quanto dichiara la sua intestazione</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>l&apos;intestazione BMP è incompleta</translation>
    </message>
    <message>
        <source>the BMP header is of an unknown kind</source>
        <translation>l&apos;intestazione BMP è di un tipo sconosciuto</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>l&apos;immagine non ha pixel</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the largest side is %3</source>
        <translation>l&apos;immagine è di %1 x %2 pixel; il lato più lungo ammesso è %3</translation>
    </message>
    <message>
        <source>this kind of BMP (%1 bits per pixel, compression %2) is not supported</source>
        <extracomment>%1 is a number of bits per pixel, %2 the number of the BMP&apos;s compression method.</extracomment>
        <translation>questo tipo di BMP (%1 bit per pixel, compressione %2) non è supportato</translation>
    </message>
    <message>
        <source>a run-length BMP cannot run top-down</source>
        <translation>un BMP con compressione RLE non può essere memorizzato dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the most is %3 pixels in all</source>
        <translation>l&apos;immagine è di %1 x %2 pixel; il massimo è %3 pixel in tutto</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels</source>
        <extracomment>Why a picture is refused, after &quot;The picture FILE is too large:&quot;. %3 is its format (JPEG, PNG, BMP, GIF), %4 a number of megapixels.</extracomment>
        <translation>è di %1 x %2 pixel, e il file %3 più grande accettato è di %4 megapixel</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels (such as 8192 x 8192)</source>
        <translation>è di %1 x %2 pixel, e il file %3 più grande accettato è di %4 megapixel (per esempio 8192 x 8192)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file cannot be taken as a picture; these texts follow &quot;The picture FILE cannot be read:&quot; and start in lower case.</extracomment>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is not a picture that can be read</source>
        <translation>il file non è un&apos;immagine leggibile</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>non c&apos;è abbastanza memoria per leggerla</translation>
    </message>
    <message>
        <source>the JPEG data ends early</source>
        <translation>i dati JPEG finiscono prima del previsto</translation>
    </message>
    <message>
        <source>the PNG data ends early</source>
        <translation>i dati PNG finiscono prima del previsto</translation>
    </message>
    <message>
        <source>the GIF data ends early</source>
        <translation>i dati GIF finiscono prima del previsto</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>l&apos;immagine non può essere letta: %1</translation>
    </message>
    <message>
        <source>the JPEG data is damaged (%1)</source>
        <translation>i dati JPEG sono danneggiati (%1)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not a picture</source>
        <translation>è una cartella, non un&apos;immagine</translation>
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
        <translation>non visualizzabile</translation>
    </message>
    <message>
        <source>%1
Price %2
Fun %3
Room %4</source>
        <extracomment>Four lines beside a poster&apos;s picture in the manager: its title (%1), then its price and its fun and room ratings in the game. Keep the line breaks.</extracomment>
        <translation>%1
Prezzo %2
Divert. %3
Ambiente %4</translation>
    </message>
</context>
<context>
    <name>PosterCollection</name>
    <message>
        <source>Are you sure you want to delete this poster?</source>
        <extracomment>Followed on the next line by the list entry it is about (&quot;Slot-03 Sunset&quot;).</extracomment>
        <translation>Sei sicuro di voler eliminare questo poster?</translation>
    </message>
    <message>
        <source>Poster Deleted</source>
        <translation>Poster eliminato</translation>
    </message>
    <message>
        <source>%1 (off)</source>
        <extracomment>A switched-off poster (one the game does not load) in the slot list: %1 is its name.</extracomment>
        <translation>%1 (disattivato)</translation>
    </message>
    <message>
        <source>There is no poster &quot;%1&quot; in %2 any more.</source>
        <translation>Il poster &quot;%1&quot; non è più in %2.</translation>
    </message>
    <message>
        <source>Several files in %1 are listed as &quot;%2&quot; (%3); nothing was deleted. Delete the one you mean from the folder.</source>
        <translation>In %1 più file risultano come &quot;%2&quot; (%3); non è stato eliminato nulla. Elimina dalla cartella quello che intendi.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <translation>La cartella Downloads del gioco non è stata trovata, quindi non ci sono poster da elencare. Avvia il gioco una volta perché crei la cartella, oppure scegli la cartella alla prossima importazione.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 is not there, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <extracomment>%1 is the Downloads folder the game&apos;s settings name.</extracomment>
        <translation>La cartella Downloads del gioco %1 non c&apos;è, quindi non ci sono poster da elencare. Avvia il gioco una volta perché crei la cartella, oppure scegli la cartella alla prossima importazione.</translation>
    </message>
</context>
<context>
    <name>PosterManagerWindow</name>
    <message>
        <source>Left Click to delete a poster</source>
        <translation>Clic per eliminare un poster</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>The poster manager&apos;s caption, followed by the tool&apos;s name.</extracomment>
        <translation>Gestione poster</translation>
    </message>
    <message>
        <source>Share...</source>
        <extracomment>The manager&apos;s button that writes a copy of the poster shown to give to other players.</extracomment>
        <translation>Condividi...</translation>
    </message>
    <message>
        <source>Saves a copy of the poster shown, with an identity of its own, to give to other players: it goes beside their own posters without replacing one.</source>
        <translation>Salva una copia del poster mostrato, con un&apos;identità propria, da dare ad altri giocatori: si aggiunge ai loro poster senza sostituirne nessuno.</translation>
    </message>
    <message>
        <source>Choose the poster to share first: move to it in the list with the arrow keys, so the card shows it.</source>
        <translation>Scegli prima il poster da condividere: raggiungilo nella lista con i tasti freccia, così che la scheda lo mostri.</translation>
    </message>
    <message>
        <source>%1 (shared).package</source>
        <extracomment>The file name offered for a shared copy; %1 is the poster&apos;s name.</extracomment>
        <translation>%1 (condiviso).package</translation>
    </message>
</context>
<context>
    <name>PosterNames</name>
    <message>
        <source>A poster name cannot contain the character %1.</source>
        <translation>Il nome di un poster non può contenere il carattere %1.</translation>
    </message>
    <message>
        <source>A poster name cannot contain control characters.</source>
        <translation>Il nome di un poster non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>A poster name cannot end with a dot or a space.</source>
        <translation>Il nome di un poster non può terminare con un punto o uno spazio.</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows and cannot name a poster.</source>
        <translation>%1 è un nome di dispositivo in Windows e non può essere il nome di un poster.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 lies too deep: the full path of a poster file in it would pass %2 characters, and the game cannot open such a file. Choose a Downloads folder with a shorter path.</source>
        <extracomment>%1 is the game&apos;s Downloads folder as the game names it, %2 a number of characters.</extracomment>
        <translation>La cartella Downloads del gioco %1 è troppo in profondità: il percorso completo di un file di poster al suo interno supererebbe i %2 caratteri, e il gioco non può aprire un file del genere. Scegli una cartella Downloads con un percorso più corto.</translation>
    </message>
    <message>
        <source>The poster&apos;s name is too long for the game, which cannot open a file whose full path has more than %1 characters. In %2 that leaves %3 characters for the name; it has %4.</source>
        <extracomment>%1 is a number of characters (the most the game opens), %2 the game&apos;s Downloads folder as the game names it, %3 and %4 numbers of characters.</extracomment>
        <translation>Il nome del poster è troppo lungo per il gioco, che non può aprire un file il cui percorso completo supera i %1 caratteri. In %2 restano quindi %3 caratteri per il nome; ne ha %4.</translation>
    </message>
</context>
<context>
    <name>PosterNumbers</name>
    <message>
        <source>The %1 box takes a whole number from %2 to %3</source>
        <extracomment>%1 is the box&apos;s label in the main window (Price, Rating Fun, Rating Room).</extracomment>
        <translation>La casella %1 accetta un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>%1; it is empty.</source>
        <extracomment>%1 is the sentence above (&quot;The Price box takes a whole number from 0 to 65535&quot;).</extracomment>
        <translation>%1; è vuota.</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;.</source>
        <extracomment>%1 is the sentence above, %2 what the player typed.</extracomment>
        <translation>%1, non &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>PosterPackage</name>
    <message>
        <source>its texture is stored compressed</source>
        <translation>la sua texture è memorizzata in forma compressa</translation>
    </message>
    <message>
        <source>its texture cannot be read: %1</source>
        <translation>la sua texture non può essere letta: %1</translation>
    </message>
    <message>
        <source>its texture holds no picture of its own</source>
        <translation>la sua texture non contiene un&apos;immagine propria</translation>
    </message>
    <message>
        <source>its texture is stored in format %1, which is not shown here</source>
        <translation>la sua texture è memorizzata nel formato %1, che qui non viene mostrato</translation>
    </message>
    <message>
        <source>its texture claims %1 x %2 pixels</source>
        <translation>la sua texture dichiara %1 x %2 pixel</translation>
    </message>
    <message>
        <source>its texture&apos;s picture is cut short</source>
        <translation>l&apos;immagine della sua texture è troncata</translation>
    </message>
    <message>
        <source>its texture&apos;s picture cannot be decoded</source>
        <translation>l&apos;immagine della sua texture non può essere decodificata</translation>
    </message>
    <message>
        <source>It is not a package the game can read.</source>
        <translation>Non è un pacchetto che il gioco può leggere.</translation>
    </message>
    <message>
        <source>It holds no object definition that can be read.</source>
        <translation>Non contiene una definizione di oggetto leggibile.</translation>
    </message>
    <message>
        <source>Its catalogue title cannot be read.</source>
        <translation>Il suo titolo nel catalogo non può essere letto.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: the object names no texture the package holds.</source>
        <translation>La sua immagine non può essere mostrata: l&apos;oggetto non indica alcuna texture contenuta nel pacchetto.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: %1.</source>
        <translation>La sua immagine non può essere mostrata: %1.</translation>
    </message>
    <message>
        <source>It is far too large to be a poster.</source>
        <translation>È decisamente troppo grande per essere un poster.</translation>
    </message>
</context>
<context>
    <name>PostersCheck</name>
    <message>
        <source>The posters folder %1 does not exist.</source>
        <translation>La cartella dei poster %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is a folder: the game loads the packages inside it too, and the manager does not see them.</source>
        <translation>%1 è una cartella: il gioco carica anche i pacchetti al suo interno, ma la gestione poster non li vede.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.package (NN from 01 to 10): the game loads it, but the import and the manager cannot tell its slot.</source>
        <translation>%1 non segue lo schema di nome &lt;nome&gt;.slotNN.package (NN da 01 a 10): il gioco lo carica, ma né l&apos;importazione né la gestione poster riescono a capirne lo slot.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.disabled (NN from 01 to 10).</source>
        <translation>%1 non segue lo schema di nome &lt;nome&gt;.slotNN.disabled (NN da 01 a 10).</translation>
    </message>
    <message>
        <source>%1 is not a poster file.</source>
        <translation>%1 non è un file di poster.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 fails the check: %2</source>
        <translation>%1 non supera il controllo: %2</translation>
    </message>
    <message>
        <source>%1 has no model (no STR# 0x85): the game has nothing to draw for it.</source>
        <translation>%1 non ha un modello (manca STR# 0x85): il gioco non ha niente da disegnare per questo poster.</translation>
    </message>
    <message>
        <source>%1 is named for slot %2 but carries the GUID of slot %3 (%4).</source>
        <translation>%1 ha il nome dello slot %2 ma porta il GUID dello slot %3 (%4).</translation>
    </message>
    <message>
        <source>%1 and %2 carry one GUID (%3): the game keeps only one of the two objects.</source>
        <translation>%1 e %2 portano lo stesso GUID (%3): il gioco tiene solo uno dei due oggetti.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2 share %n scenegraph key(s) (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 and %2 are two poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 e %2 condividono %n chiave scenegraph (%3): il gioco tiene una sola risorsa per chiave, quindi entrambi mostrano la stessa immagine.</numerusform>
            <numerusform>%1 e %2 condividono %n chiavi scenegraph (%3): il gioco tiene una sola risorsa per chiave, quindi entrambi mostrano la stessa immagine.</numerusform>
        </translation>
    </message>
    <message>
        <source>A change to the posters was cut short (%1 is there): the next start of the window, or any posterctl command but check, finishes it or undoes it.</source>
        <translation>Una modifica ai poster è stata interrotta (%1 è presente): il prossimo avvio della finestra, o qualsiasi comando posterctl tranne check, la completa o la annulla.</translation>
    </message>
    <message>
        <source>Slot %1 holds %2 enabled posters: %3; the game loads them all, so one GUID is there twice. Delete the one you do not want in the manager, or with posterctl delete and its entry.</source>
        <translation>Lo slot %1 contiene %2 poster attivati: %3; il gioco li carica tutti, quindi uno stesso GUID è presente due volte. Elimina quello che non vuoi nella gestione poster, oppure con posterctl delete e la sua voce.</translation>
    </message>
    <message>
        <source>Slot %1 holds a poster switched on and one switched off: %2; switching the posters on would give the slot two posters with one GUID. Delete the one you do not want: the one switched on in the manager or with posterctl delete --slot %1, the one switched off from the folder.</source>
        <translation>Lo slot %1 contiene un poster attivato e uno disattivato: %2; attivare i poster darebbe allo slot due poster con lo stesso GUID. Elimina quello che non vuoi: quello attivato nella gestione poster o con posterctl delete --slot %1, quello disattivato dalla cartella.</translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched off, but %n poster(s) are on. Run posterctl disable to switch them all off.</source>
        <translation>
            <numerusform>I poster sono disattivati, ma %n poster è attivato. Esegui posterctl disable per disattivarli tutti.</numerusform>
            <numerusform>I poster sono disattivati, ma %n poster sono attivati. Esegui posterctl disable per disattivarli tutti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched on, but %n poster(s) are off. Run posterctl enable to switch them all on.</source>
        <translation>
            <numerusform>I poster sono attivati, ma %n poster è disattivato. Esegui posterctl enable per attivarli tutti.</numerusform>
            <numerusform>I poster sono attivati, ma %n poster sono disattivati. Esegui posterctl enable per attivarli tutti.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a copy of someone&apos;s slot %2 poster: it carries slot %2&apos;s GUID and names, so it collides with %3 (the game keeps only one of them). Ask its maker for a shared copy (posterctl share), or make it a poster of your own: posterctl export &quot;%1&quot; picture.png, import picture.png into a slot, and remove %1.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 a slot (01 to 10), %3 what collides with it. &quot;posterctl share&quot; and &quot;posterctl export FILE picture.png&quot; are commands, typed as they are.</extracomment>
        <translation>%1 è una copia del poster dello slot %2 di qualcun altro: porta il GUID e i nomi dello slot %2, quindi va in conflitto con %3 (il gioco ne tiene solo uno). Chiedi a chi l&apos;ha creato una copia condivisa (posterctl share), oppure rendilo un poster tuo: posterctl export &quot;%1&quot; picture.png, importa picture.png in uno slot e rimuovi %1.</translation>
    </message>
    <message>
        <source>any poster you import into slot %1</source>
        <translation>qualsiasi poster che importi nello slot %1</translation>
    </message>
    <message>
        <source>%1 carries the GUID of your poster %2 (%3): the game keeps only one of the two objects.</source>
        <translation>%1 porta il GUID del tuo poster %2 (%3): il gioco tiene solo uno dei due oggetti.</translation>
    </message>
    <message numerus="yes">
        <source>%1 shares %n scenegraph key(s) with your poster %2 (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 one of the player&apos;s poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 condivide %n chiave scenegraph con il tuo poster %2 (%3): il gioco tiene una sola risorsa per chiave, quindi entrambi mostrano la stessa immagine.</numerusform>
            <numerusform>%1 condivide %n chiavi scenegraph con il tuo poster %2 (%3): il gioco tiene una sola risorsa per chiave, quindi entrambi mostrano la stessa immagine.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrefixSearch</name>
    <message>
        <source>The Windows registry.</source>
        <translation>Il registro di Windows.</translation>
    </message>
    <message>
        <source>  %1: cannot be read; passed over.</source>
        <translation>  %1: non leggibile; ignorato.</translation>
    </message>
    <message>
        <source>  %1: not a launcher&apos;s file; passed over.</source>
        <translation>  %1: non è un file di un launcher; ignorato.</translation>
    </message>
    <message>
        <source>  %1: damaged (%2); passed over.</source>
        <translation>  %1: danneggiato (%2); ignorato.</translation>
    </message>
    <message>
        <source>it lists no library</source>
        <translation>non elenca alcuna libreria</translation>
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
        <translation>il gioco non è registrato qui</translation>
    </message>
    <message>
        <source>the game is registered here</source>
        <translation>il gioco è registrato qui</translation>
    </message>
    <message>
        <source>found %1</source>
        <translation>trovato: %1</translation>
    </message>
    <message>
        <source>WINEPREFIX</source>
        <translation>WINEPREFIX</translation>
    </message>
    <message>
        <source>Wine&apos;s default prefix</source>
        <translation>prefisso predefinito di Wine</translation>
    </message>
    <message>
        <source>WINEPREFIX is not set; prefixes looked at:</source>
        <translation>WINEPREFIX non è impostata; prefissi esaminati:</translation>
    </message>
    <message>
        <source>Prefixes looked at, WINEPREFIX&apos;s first:</source>
        <translation>Prefissi esaminati, per primo quello di WINEPREFIX:</translation>
    </message>
    <message>
        <source>no Wine prefix</source>
        <translation>nessun prefisso Wine</translation>
    </message>
    <message>
        <source>%1, prefix %2</source>
        <translation>%1, prefisso %2</translation>
    </message>
    <message>
        <source>  %1 (%2): %3.</source>
        <translation>  %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Using the prefix %1.</source>
        <translation>Viene usato il prefisso %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using the prefix WINEPREFIX names, %1.</source>
        <translation>Nessun prefisso contiene il gioco; viene usato il prefisso indicato da WINEPREFIX, %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using Wine&apos;s default prefix %1.</source>
        <translation>Nessun prefisso contiene il gioco; viene usato il prefisso predefinito di Wine %1.</translation>
    </message>
    <message>
        <source>No Wine prefix found; the game was looked for in the documents folder %1.</source>
        <translation>Nessun prefisso Wine trovato; il gioco è stato cercato nella cartella dei documenti %1.</translation>
    </message>
</context>
<context>
    <name>Scenegraph</name>
    <message>
        <source>resource node</source>
        <translation>nodo risorsa</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>forma</translation>
    </message>
    <message>
        <source>geometry node</source>
        <translation>nodo geometria</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>mesh</translation>
    </message>
    <message>
        <source>material</source>
        <translation>materiale</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>texture</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>risorsa</translation>
    </message>
    <message>
        <source>its link list</source>
        <translation>il suo elenco dei collegamenti</translation>
    </message>
    <message>
        <source>it announces %1 file links</source>
        <translation>dichiara %1 collegamenti a file</translation>
    </message>
    <message>
        <source>it announces %1 blocks</source>
        <translation>dichiara %1 blocchi</translation>
    </message>
    <message>
        <source>its block list</source>
        <translation>il suo elenco dei blocchi</translation>
    </message>
    <message>
        <source>it goes on for %1 bytes after its last block</source>
        <translation>prosegue per %1 byte dopo il suo ultimo blocco</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>termina dentro %1</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; where %2 belongs</source>
        <translation>contiene &quot;%1&quot; dove va %2</translation>
    </message>
    <message>
        <source>its %1 has the id %2, not %3</source>
        <translation>il suo blocco %1 ha l&apos;id %2, non %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3</source>
        <translation>il suo blocco %1 è della versione %2, non %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3 to %4</source>
        <translation>il suo blocco %1 è della versione %2, non da %3 a %4</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>il suo nome</translation>
    </message>
    <message>
        <source>an object reference</source>
        <translation>un riferimento a oggetto</translation>
    </message>
    <message>
        <source>it refers to block %1 of %2</source>
        <translation>rimanda al blocco %1 su %2</translation>
    </message>
    <message>
        <source>it refers to file link %1 of %2</source>
        <translation>rimanda al collegamento a file %1 su %2</translation>
    </message>
    <message>
        <source>an object reference is of kind %1</source>
        <translation>un riferimento a oggetto è di tipo %1</translation>
    </message>
    <message>
        <source>it announces %1 %2</source>
        <translation>dichiara %1 %2</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>estensioni</translation>
    </message>
    <message>
        <source>an object graph node</source>
        <translation>un nodo del grafo degli oggetti</translation>
    </message>
    <message>
        <source>children</source>
        <translation>figli</translation>
    </message>
    <message>
        <source>a transform node</source>
        <translation>un nodo di trasformazione</translation>
    </message>
    <message>
        <source>a renderable node</source>
        <translation>un nodo di rendering</translation>
    </message>
    <message>
        <source>it announces %1 render groups</source>
        <translation>dichiara %1 gruppi di rendering</translation>
    </message>
    <message>
        <source>an extension item</source>
        <translation>un elemento di estensione</translation>
    </message>
    <message>
        <source>an extension list</source>
        <translation>un elenco di estensioni</translation>
    </message>
    <message>
        <source>an extension list is too deep or too long</source>
        <translation>un elenco di estensioni è troppo profondo o troppo lungo</translation>
    </message>
    <message>
        <source>an extension item is of unknown kind %1</source>
        <translation>un elemento di estensione è di tipo sconosciuto %1</translation>
    </message>
    <message>
        <source>a block header</source>
        <translation>un&apos;intestazione di blocco</translation>
    </message>
    <message>
        <source>block %1 (%2) has the id %3, but the block list says %4</source>
        <translation>il blocco %1 (%2) ha l&apos;id %3, ma l&apos;elenco dei blocchi dice %4</translation>
    </message>
    <message>
        <source>it holds a block &quot;%1&quot; that a poster does not use</source>
        <translation>contiene un blocco &quot;%1&quot; che un poster non usa</translation>
    </message>
    <message>
        <source>the resource node</source>
        <translation>il nodo risorsa</translation>
    </message>
    <message>
        <source>its resource node is of the short form %1, used only inside lots</source>
        <translation>il suo nodo risorsa è nella forma breve %1, usata solo all&apos;interno dei lotti</translation>
    </message>
    <message>
        <source>the shape reference node</source>
        <translation>il nodo di riferimento alla forma</translation>
    </message>
    <message>
        <source>its shape reference node names no shape</source>
        <translation>il suo nodo di riferimento alla forma non indica alcuna forma</translation>
    </message>
    <message>
        <source>the shape</source>
        <translation>la forma</translation>
    </message>
    <message>
        <source>its level-of-detail list is broken</source>
        <translation>il suo elenco dei livelli di dettaglio è danneggiato</translation>
    </message>
    <message>
        <source>its mesh list is broken</source>
        <translation>il suo elenco delle mesh è danneggiato</translation>
    </message>
    <message>
        <source>the shape&apos;s meshes</source>
        <translation>le mesh della forma</translation>
    </message>
    <message>
        <source>mesh %1 is not given by name</source>
        <translation>la mesh %1 non è indicata per nome</translation>
    </message>
    <message>
        <source>its part list is broken</source>
        <translation>il suo elenco delle parti è danneggiato</translation>
    </message>
    <message>
        <source>the shape&apos;s parts</source>
        <translation>le parti della forma</translation>
    </message>
    <message>
        <source>its geometry node does not point at a mesh through a file link</source>
        <translation>il suo nodo geometria non punta a una mesh tramite un collegamento a file</translation>
    </message>
    <message>
        <source>it announces %1 entries in %2</source>
        <translation>dichiara %1 voci per %2</translation>
    </message>
    <message>
        <source>its %1 is broken</source>
        <translation>la sua %1 è danneggiata</translation>
    </message>
    <message>
        <source>the mesh&apos;s elements</source>
        <translation>gli elementi della mesh</translation>
    </message>
    <message>
        <source>its element list is broken</source>
        <translation>il suo elenco degli elementi è danneggiato</translation>
    </message>
    <message>
        <source>the mesh&apos;s linkages</source>
        <translation>le associazioni della mesh</translation>
    </message>
    <message>
        <source>its linkage list is broken</source>
        <translation>il suo elenco delle associazioni è danneggiato</translation>
    </message>
    <message>
        <source>the mesh&apos;s subsets</source>
        <translation>i sottoinsiemi della mesh</translation>
    </message>
    <message>
        <source>its subset list is broken</source>
        <translation>il suo elenco dei sottoinsiemi è danneggiato</translation>
    </message>
    <message>
        <source>subset &quot;%1&quot; uses linkage %2 of %3</source>
        <translation>il sottoinsieme &quot;%1&quot; usa l&apos;associazione %2 su %3</translation>
    </message>
    <message>
        <source>the mesh&apos;s model</source>
        <translation>il modello della mesh</translation>
    </message>
    <message>
        <source>its model is broken</source>
        <translation>il suo modello è danneggiato</translation>
    </message>
    <message>
        <source>bounding mesh</source>
        <translation>mesh di contenimento</translation>
    </message>
    <message>
        <source>the mesh&apos;s joints</source>
        <translation>le articolazioni della mesh</translation>
    </message>
    <message>
        <source>its joints are broken</source>
        <translation>le sue articolazioni sono danneggiate</translation>
    </message>
    <message>
        <source>joint bounding mesh</source>
        <translation>mesh di contenimento delle articolazioni</translation>
    </message>
    <message>
        <source>the material</source>
        <translation>il materiale</translation>
    </message>
    <message>
        <source>its property list is broken</source>
        <translation>il suo elenco delle proprietà è danneggiato</translation>
    </message>
    <message>
        <source>the material&apos;s properties</source>
        <translation>le proprietà del materiale</translation>
    </message>
    <message>
        <source>the material&apos;s texture list</source>
        <translation>l&apos;elenco delle texture del materiale</translation>
    </message>
    <message>
        <source>its texture list is broken</source>
        <translation>il suo elenco delle texture è danneggiato</translation>
    </message>
    <message>
        <source>the texture&apos;s header</source>
        <translation>l&apos;intestazione della texture</translation>
    </message>
    <message>
        <source>its texture header is broken</source>
        <translation>la sua intestazione di texture è danneggiata</translation>
    </message>
    <message>
        <source>the texture&apos;s levels</source>
        <translation>i livelli della texture</translation>
    </message>
    <message>
        <source>its level list is broken</source>
        <translation>il suo elenco dei livelli è danneggiato</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>il livello %1 è di tipo sconosciuto %2</translation>
    </message>
    <message>
        <source>it is stored compressed</source>
        <translation>è memorizzata in forma compressa</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>Il pacchetto non contiene alcuna definizione di oggetto (OBJD) nel proprio gruppo.</translation>
    </message>
    <message>
        <source>The package has no model-name list (STR# 0x85): the game finds no model for the object, so it has nothing to draw and no catalogue picture.</source>
        <translation>Il pacchetto non ha un elenco dei nomi dei modelli (STR# 0x85): il gioco non trova alcun modello per l&apos;oggetto, quindi non ha niente da disegnare né un&apos;immagine per il catalogo.</translation>
    </message>
    <message>
        <source>The %1 is not reached from the object: the game never uses it.</source>
        <translation>La risorsa %1 non è raggiunta dall&apos;oggetto: il gioco non la usa mai.</translation>
    </message>
    <message>
        <source>The %1 cannot be read to its last byte: %2.</source>
        <translation>Impossibile leggere la risorsa %1 fino all&apos;ultimo byte: %2.</translation>
    </message>
    <message>
        <source>The index keys the %1 under instance %2 and resource id %3, but its name hashes to %4 and %5: the game looks for it there.</source>
        <translation>L&apos;indice registra la risorsa %1 con istanza %2 e ID risorsa %3, ma l&apos;hash del suo nome dà %4 e %5: il gioco la cerca lì.</translation>
    </message>
    <message>
        <source>%1 names %2 %3, but the package holds no %4 %5 (group %6, instance %7, resource id %8).</source>
        <translation>%1 indica %2 %3, ma il pacchetto non contiene alcun %4 %5 (gruppo %6, istanza %7, ID risorsa %8).</translation>
    </message>
    <message>
        <source>The %1 links a %2 where its %3 belongs.</source>
        <translation>La risorsa %1 collega un %2 dove va la sua %3.</translation>
    </message>
    <message>
        <source>The %1 links its %2 (%3, group %4, instance %5, resource id %6), which the package does not hold.</source>
        <translation>La risorsa %1 collega la sua %2 (%3, gruppo %4, istanza %5, ID risorsa %6), che il pacchetto non contiene.</translation>
    </message>
    <message>
        <source>The %1 links no %2.</source>
        <translation>La risorsa %1 non collega alcuna %2.</translation>
    </message>
    <message>
        <source>The object definition (%1) is too short or compressed to be read.</source>
        <translation>La definizione dell&apos;oggetto (%1) è troppo corta o compressa per essere letta.</translation>
    </message>
    <message>
        <source>The object definition names its catalogue text by instance %1, but the package holds no CTSS with that instance.</source>
        <translation>La definizione dell&apos;oggetto indica il suo testo del catalogo con l&apos;istanza %1, ma il pacchetto non contiene alcun CTSS con quell&apos;istanza.</translation>
    </message>
    <message>
        <source>catalogue strings id</source>
        <translation>id delle stringhe del catalogo</translation>
    </message>
    <message>
        <source>The package holds no function table (OBJf) with the object definition&apos;s instance %1.</source>
        <translation>Il pacchetto non contiene alcuna tabella delle funzioni (OBJf) con l&apos;istanza %1 della definizione dell&apos;oggetto.</translation>
    </message>
    <message>
        <source>same instance</source>
        <translation>stessa istanza</translation>
    </message>
    <message>
        <source>model names</source>
        <translation>nomi dei modelli</translation>
    </message>
    <message>
        <source>The model-name list (STR# 0x85)</source>
        <translation>L&apos;elenco dei nomi dei modelli (STR# 0x85)</translation>
    </message>
    <message>
        <source>The function table (%1) is not a function table.</source>
        <translation>La tabella delle funzioni (%1) non è una tabella delle funzioni.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>voce %1</translation>
    </message>
    <message>
        <source>The function table&apos;s entry %1 runs behaviour %2, which the package does not hold.</source>
        <translation>La voce %1 della tabella delle funzioni esegue il comportamento %2, che il pacchetto non contiene.</translation>
    </message>
    <message>
        <source>The function table (%1) does not end after its %2 entries.</source>
        <translation>La tabella delle funzioni (%1) non termina dopo le sue %2 voci.</translation>
    </message>
    <message>
        <source>The model-name list (%1) cannot be read to its last byte.</source>
        <translation>Impossibile leggere l&apos;elenco dei nomi dei modelli (%1) fino all&apos;ultimo byte.</translation>
    </message>
    <message>
        <source>The model-name list (%1) has no entry %2 in US English, the object&apos;s default graphic.</source>
        <translation>L&apos;elenco dei nomi dei modelli (%1) non ha la voce %2 in inglese (USA), la grafica predefinita dell&apos;oggetto.</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>per nome</translation>
    </message>
    <message>
        <source>by file link</source>
        <translation>per collegamento a file</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>La risorsa %1</translation>
    </message>
    <message>
        <source>the geometry node</source>
        <translation>il nodo geometria</translation>
    </message>
    <message>
        <source>The %1 names no mesh.</source>
        <translation>La risorsa %1 non indica alcuna mesh.</translation>
    </message>
    <message>
        <source>The %1 has no part to draw.</source>
        <translation>La risorsa %1 non ha alcuna parte da disegnare.</translation>
    </message>
    <message>
        <source>The %1 draws the subset &quot;%2&quot;, which its mesh %3 does not have.</source>
        <translation>La risorsa %1 disegna il sottoinsieme &quot;%2&quot;, che la sua mesh %3 non ha.</translation>
    </message>
    <message>
        <source>for its part &quot;%1&quot; the material</source>
        <translation>per la sua parte &quot;%1&quot; il materiale</translation>
    </message>
    <message>
        <source>by name, part &quot;%1&quot;</source>
        <translation>per nome, parte &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The %1 names no texture (stdMatBaseTextureName).</source>
        <translation>La risorsa %1 non indica alcuna texture (stdMatBaseTextureName).</translation>
    </message>
    <message>
        <source>the texture</source>
        <translation>la texture</translation>
    </message>
    <message>
        <source>The %1 names the %2, but the poster&apos;s picture is written into another resource (byte %3).</source>
        <translation>La risorsa %1 indica la risorsa %2, ma l&apos;immagine del poster viene scritta in un&apos;altra risorsa (byte %3).</translation>
    </message>
    <message>
        <source>The scenegraph names carry no slot digits: every poster made from this template has the same names and keys, so posters installed side by side will share one picture.</source>
        <translation>I nomi dello scenegraph non contengono le cifre dello slot: ogni poster creato da questo template ha gli stessi nomi e le stesse chiavi, quindi i poster installati insieme condivideranno un&apos;unica immagine.</translation>
    </message>
    <message>
        <source>The name %1 in the %2 does not begin with the model name %3: every poster made from this template shares it.</source>
        <translation>Il nome %1 nella risorsa %2 non inizia con il nome del modello %3: ogni poster creato da questo template lo condivide.</translation>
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
        <translation>Impossibile salvare l&apos;impostazione %1 in %2.</translation>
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
        <translation>Salva una copia condivisa del poster</translation>
    </message>
    <message>
        <source>Game packages</source>
        <extracomment>A file type in the save dialog; keep &quot;*.package&quot;.</extracomment>
        <translation>Pacchetti del gioco</translation>
    </message>
    <message>
        <source>A shared copy is a game package: its file name ends in .package, unlike %1.</source>
        <translation>Una copia condivisa è un pacchetto del gioco: il nome del suo file finisce in .package, a differenza di %1.</translation>
    </message>
    <message>
        <source>A shared copy cannot go into the posters folder %1, whose posters belong to slots: save it elsewhere, give it away, and the other player puts it in their Downloads folder.</source>
        <translation>Una copia condivisa non può andare nella cartella dei poster %1, i cui poster appartengono agli slot: salvala altrove, passala a chi vuoi, e l&apos;altro giocatore la metterà nella sua cartella Downloads.</translation>
    </message>
    <message>
        <source>%1 cannot be shared: %2</source>
        <translation>%1 non può essere condiviso: %2</translation>
    </message>
    <message>
        <source>The shared copy %1 is written, with a GUID (%2) and model names of its own: it can go into any player&apos;s Downloads folder beside their own posters.</source>
        <extracomment>%1 is the file written, %2 its GUID (0x...). The other player puts the file in the game&apos;s Downloads folder.</extracomment>
        <translation>La copia condivisa %1 è stata scritta, con un GUID (%2) e nomi di modello propri: può andare nella cartella Downloads di qualsiasi giocatore, accanto ai suoi poster.</translation>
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
        <translation>Il poster non supera il controllo: %1</translation>
    </message>
    <message>
        <source>The poster&apos;s model names carry no slot digits, so they cannot be given names of their own.</source>
        <translation>I nomi dei modelli del poster non portano le cifre dello slot, quindi non si possono dare loro nomi propri.</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>Il pacchetto non contiene alcuna definizione di oggetto (OBJD) nel proprio gruppo.</translation>
    </message>
    <message>
        <source>The shared copy fails the check: %1</source>
        <translation>La copia condivisa non supera il controllo: %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Created %1.</source>
        <translation>Creazione di %1 riuscita.</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>Impossibile creare %1.</translation>
    </message>
    <message>
        <source>The posters switch was stored for %1; the posters here are left as they are.</source>
        <translation>L&apos;interruttore dei poster era stato salvato per %1; i poster qui restano come sono.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Impossibile rimuovere %1.</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>it is too short to hold a text list</source>
        <translation>non ha byte sufficienti per contenere un elenco di testi</translation>
    </message>
    <message>
        <source>its format code is %1, not %2</source>
        <translation>il suo codice di formato è %1, non %2</translation>
    </message>
    <message>
        <source>it announces %1 strings but ends inside string %2</source>
        <translation>dichiara %1 stringhe ma termina dentro la stringa %2</translation>
    </message>
    <message>
        <source>it holds no image block</source>
        <translation>non contiene alcun blocco immagine</translation>
    </message>
    <message>
        <source>its first block is &quot;%1&quot;, not an image</source>
        <translation>il suo primo blocco è &quot;%1&quot;, non un&apos;immagine</translation>
    </message>
    <message>
        <source>its image block is of version %1, not 7, 8 or 9</source>
        <translation>il suo blocco immagine è della versione %1, non 7, 8 o 9</translation>
    </message>
    <message>
        <source>it ends inside the image header</source>
        <translation>termina dentro l&apos;intestazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>il livello %1 è di tipo sconosciuto %2</translation>
    </message>
    <message>
        <source>it ends inside its levels</source>
        <translation>termina dentro i suoi livelli</translation>
    </message>
    <message>
        <source>The texture area</source>
        <translation>L&apos;area della texture</translation>
    </message>
    <message>
        <source>The slot identity</source>
        <translation>L&apos;identità dello slot</translation>
    </message>
    <message>
        <source>the GUID (fields 14 and 15)</source>
        <translation>il GUID (campi 14 e 15)</translation>
    </message>
    <message>
        <source>The poster name field</source>
        <translation>Il campo del nome del poster</translation>
    </message>
    <message>
        <source>The author name field</source>
        <translation>Il campo del nome dell&apos;autore</translation>
    </message>
    <message>
        <source>The price field</source>
        <translation>Il campo del prezzo</translation>
    </message>
    <message>
        <source>the price (field 18)</source>
        <translation>il prezzo (campo 18)</translation>
    </message>
    <message>
        <source>The fun rating field</source>
        <translation>Il campo della valutazione Divertimento</translation>
    </message>
    <message>
        <source>the fun rating (field 87)</source>
        <translation>la valutazione Divertimento (campo 87)</translation>
    </message>
    <message>
        <source>The room rating field</source>
        <translation>Il campo della valutazione Ambiente</translation>
    </message>
    <message>
        <source>the room rating (field 88)</source>
        <translation>la valutazione Ambiente (campo 88)</translation>
    </message>
    <message>
        <source>string %1</source>
        <translation>stringa %1</translation>
    </message>
    <message>
        <source>the description of string %1</source>
        <translation>descrizione della stringa %1</translation>
    </message>
    <message>
        <source>%1 of language %2</source>
        <translation>%1 della lingua %2</translation>
    </message>
    <message>
        <source>compressed data of %1</source>
        <translation>dati compressi della %1</translation>
    </message>
    <message>
        <source>%1 lies in %2, which is stored compressed: its bytes there are not the resource&apos;s fields.</source>
        <translation>%1 si trova nella %2, che è memorizzata in forma compressa: i suoi byte lì non sono i campi della risorsa.</translation>
    </message>
    <message>
        <source>across a boundary of %1</source>
        <translation>a cavallo di un limite della %1</translation>
    </message>
    <message>
        <source>%1 crosses the %2 of %3 (%4).</source>
        <translation>%1 attraversa %2 della %3 (%4).</translation>
    </message>
    <message>
        <source>end</source>
        <translation>la fine</translation>
    </message>
    <message>
        <source>start</source>
        <translation>l&apos;inizio</translation>
    </message>
    <message>
        <source>outside every resource</source>
        <translation>fuori da ogni risorsa</translation>
    </message>
    <message>
        <source>%1 lies outside every resource of the package.</source>
        <translation>%1 si trova fuori da ogni risorsa del pacchetto.</translation>
    </message>
    <message>
        <source>%1 lands in %2, not in %3.</source>
        <translation>%1 cade nella %2, non in %3.</translation>
    </message>
    <message>
        <source>the object definition (OBJD)</source>
        <translation>una definizione di oggetto (OBJD)</translation>
    </message>
    <message>
        <source>%1 lands on byte %2 of the object definition, not on %3 at byte %4.</source>
        <translation>%1 cade sul byte %2 della definizione dell&apos;oggetto, non dove si trova %3, al byte %4.</translation>
    </message>
    <message>
        <source>%1 sets only the low byte of %2; its high byte, byte %3, is %4, not 0, so the rating would read as %5 or more.</source>
        <translation>%1 imposta solo il byte basso per %2; il suo byte alto, il byte %3, vale %4 e non 0, quindi la valutazione verrebbe letta come %5 o più.</translation>
    </message>
    <message>
        <source>the catalogue text (CTSS)</source>
        <translation>un testo del catalogo (CTSS)</translation>
    </message>
    <message>
        <source>%1 holds a NUL at byte %2: the game would end the text there and misread the rest of the catalogue text.</source>
        <translation>%1 contiene un NUL al byte %2: il gioco terminerebbe lì il testo e leggerebbe male il resto del testo del catalogo.</translation>
    </message>
    <message>
        <source>The catalogue text (%1) cannot be read: %2.</source>
        <translation>Impossibile leggere il testo del catalogo (%1): %2.</translation>
    </message>
    <message>
        <source>%1 lands in the name or header of the catalogue text, not in one of its strings.</source>
        <translation>%1 cade nel nome o nell&apos;intestazione del testo del catalogo, non in una delle sue stringhe.</translation>
    </message>
    <message>
        <source>, characters %1 to %2</source>
        <translation>, caratteri da %1 a %2</translation>
    </message>
    <message>
        <source>%1 lands in %2 of the catalogue text, not in its title (string 0).</source>
        <translation>%1 cade nella %2 del testo del catalogo, non nel suo titolo (stringa 0).</translation>
    </message>
    <message>
        <source>%1 is not the whole title: the title takes %2, its NUL at byte %3.</source>
        <translation>%1 non è l&apos;intero titolo: il titolo occupa %2, con il NUL al byte %3.</translation>
    </message>
    <message>
        <source>, the title</source>
        <translation>, il titolo</translation>
    </message>
    <message>
        <source>a texture (TXTR)</source>
        <translation>una texture (TXTR)</translation>
    </message>
    <message>
        <source>The texture (%1) cannot be read: %2.</source>
        <translation>Impossibile leggere la texture (%1): %2.</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels</source>
        <translation>è di %1 x %2 pixel</translation>
    </message>
    <message>
        <source>its format is %1, not DXT5 (%2)</source>
        <translation>il suo formato è %1, non DXT5 (%2)</translation>
    </message>
    <message>
        <source>it holds %1 textures</source>
        <translation>contiene %1 texture</translation>
    </message>
    <message>
        <source>it has %1 levels</source>
        <translation>ha %1 livelli</translation>
    </message>
    <message>
        <source>its level lies in a separate resource</source>
        <translation>il suo livello si trova in una risorsa separata</translation>
    </message>
    <message>
        <source>its level holds %1 bytes, not %2</source>
        <translation>il suo livello contiene %1 byte, non %2</translation>
    </message>
    <message>
        <source>The texture (%1) is not a single 256 x 512 DXT5 level: %2.</source>
        <translation>La texture (%1) non è un singolo livello DXT5 da 256 x 512: %2.</translation>
    </message>
    <message>
        <source>The texture&apos;s picture data starts at byte %1, not at byte %2 where the poster&apos;s picture is written.</source>
        <translation>I dati dell&apos;immagine della texture iniziano al byte %1, non al byte %2 dove viene scritta l&apos;immagine del poster.</translation>
    </message>
    <message>
        <source>: the data of its single 256 x 512 DXT5 level</source>
        <translation>: i dati del suo unico livello DXT5 da 256 x 512</translation>
    </message>
    <message>
        <source>The template is too short: %1 bytes, at least %2 are needed.</source>
        <translation>Il template è troppo corto: %1 byte, ne servono almeno %2.</translation>
    </message>
    <message>
        <source>not known: the index cannot be read</source>
        <translation>non noto: l&apos;indice non può essere letto</translation>
    </message>
    <message>
        <source>The texture file is too short: %1 bytes, at least %2 are needed.</source>
        <translation>Il file della texture è troppo corto: %1 byte, ne servono almeno %2.</translation>
    </message>
    <message>
        <source>The texture file is not a DDS file.</source>
        <translation>Il file della texture non è un file DDS.</translation>
    </message>
    <message>
        <source>The texture is %1 x %2 pixels, not 256 x 512.</source>
        <translation>La texture è di %1 x %2 pixel, non 256 x 512.</translation>
    </message>
    <message>
        <source>The texture is not compressed as DXT5.</source>
        <translation>La texture non è compressa in DXT5.</translation>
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
        <translation>Non è stato possibile avviare alcun programma per mostrare la pagina di aiuto. Aprila nel tuo browser: %1</translation>
    </message>
    <message>
        <source>No web browser could be started. The web site is at %1</source>
        <translation>Non è stato possibile avviare alcun browser web. Il sito web si trova all&apos;indirizzo %1</translation>
    </message>
</context>
<context>
    <name>WinePrefix</name>
    <message>
        <source>%1 is a network path, which has no folder here.</source>
        <translation>%1 è un percorso di rete, che qui non ha una cartella.</translation>
    </message>
    <message>
        <source>The prefix %1 has no drive %2: (no folder dosdevices/%3: leads anywhere).</source>
        <translation>Il prefisso %1 non ha l&apos;unità %2: (dosdevices/%3: non porta a nessuna cartella).</translation>
    </message>
</context>
<context>
    <name>WorkingFolder</name>
    <message>
        <source>The application folder, which can be written.</source>
        <translation>La cartella dell&apos;applicazione, in cui si può scrivere.</translation>
    </message>
    <message>
        <source>The application folder %1 cannot be written, so the working files are kept in your own data folder.</source>
        <translation>Non è possibile scrivere nella cartella dell&apos;applicazione %1, quindi i file di lavoro vengono tenuti nella tua cartella dei dati personale.</translation>
    </message>
    <message>
        <source>Cannot write the working files in %1 or in %2.</source>
        <translation>Impossibile scrivere i file di lavoro in %1 o in %2.</translation>
    </message>
</context>
<context>
    <name>WorkingRoom</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Impossibile creare una cartella di lavoro in %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the working folder %1.</source>
        <translation>Impossibile bloccare la cartella di lavoro %1.</translation>
    </message>
</context>
<context>
    <name>posterctl</name>
    <message>
        <source>Answers every question Yes.</source>
        <translation>Risponde sì a ogni domanda.</translation>
    </message>
    <message>
        <source>The picture: 256 x 512, or any size with --fit.</source>
        <translation>L&apos;immagine: 256 x 512, o qualsiasi dimensione con --fit.</translation>
    </message>
    <message>
        <source>Another size: cover (fill) crops it, contain (whole) adds bars.</source>
        <extracomment>&quot;cover&quot; and &quot;contain&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Altra dimensione: cover (riempi) la ritaglia, contain (intera) aggiunge bande.</translation>
    </message>
    <message>
        <source>The bars&apos; colour (#RRGGBB or a name).</source>
        <translation>Il colore delle bande (#RRGGBB o un nome).</translation>
    </message>
    <message>
        <source>With --fit cover: the part kept, its centre as fractions of the picture (0.5,0.5 the middle) or top, bottom, left, right.</source>
        <extracomment>&quot;top, bottom, left, right&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Con --fit cover: la parte da tenere, col suo centro in frazioni dell&apos;immagine (0.5,0.5 il centro) o top, bottom, left, right.</translation>
    </message>
    <message>
        <source>--crop-at goes with --fit cover.</source>
        <translation>--crop-at va usato con --fit cover.</translation>
    </message>
    <message>
        <source>--fit is cover or contain, not &apos;%1&apos;.</source>
        <translation>--fit è cover o contain, non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour (#RRGGBB or a name such as black).</source>
        <translation>&apos;%1&apos; non è un colore (#RRGGBB o un nome come black).</translation>
    </message>
    <message>
        <source>--crop-at is X,Y (each 0 to 1) or top, bottom, left, right, not &apos;%1&apos;.</source>
        <translation>--crop-at è X,Y (ciascuno da 0 a 1) o top, bottom, left, right, non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The poster&apos;s name.</source>
        <translation>Il nome del poster.</translation>
    </message>
    <message>
        <source>The author&apos;s name.</source>
        <translation>Il nome dell&apos;autore.</translation>
    </message>
    <message>
        <source>The price, 0 to 65535.</source>
        <translation>Il prezzo, da 0 a 65535.</translation>
    </message>
    <message>
        <source>The fun rating, 1 to 10.</source>
        <translation>La valutazione Divertimento, da 1 a 10.</translation>
    </message>
    <message>
        <source>The room rating, 1 to 10.</source>
        <translation>La valutazione Ambiente, da 1 a 10.</translation>
    </message>
    <message>
        <source>The slot, 01 to 10 (or 1 to 10).</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots; a poster imported into a slot replaces the one there.</extracomment>
        <translation>Lo slot, da 01 a 10 (o da 1 a 10).</translation>
    </message>
    <message>
        <source>give the picture with --image FILE.</source>
        <translation>indica l&apos;immagine con --image FILE.</translation>
    </message>
    <message>
        <source>the slot is one of 01 to 10, not &apos;%1&apos;.</source>
        <translation>lo slot è uno tra 01 e 10, non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 accetta un numero intero da %2 a %3, non &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>a picture of another size is fitted with --fit cover (it fills the poster; what overhangs is cut off) or --fit contain (the whole picture, on bars of --bars COLOUR).</source>
        <translation>un&apos;immagine di altre dimensioni si adatta con --fit cover (riempie il poster; ciò che sporge viene tagliato) o --fit contain (l&apos;immagine intera, su bande di --bars COLOUR).</translation>
    </message>
    <message>
        <source>Prints the posters as JSON, for scripts.</source>
        <translation>Stampa i poster in JSON, per gli script.</translation>
    </message>
    <message>
        <source>The poster&apos;s slot, 01 to 10 (or 1 to 10).</source>
        <translation>Lo slot del poster, da 01 a 10 (o da 1 a 10).</translation>
    </message>
    <message>
        <source>No posters in %1</source>
        <translation>Nessun poster in %1</translation>
    </message>
    <message>
        <source>SLOT</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s slot.</extracomment>
        <translation>SLOT</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s name.</extracomment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>STATE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: whether the poster is switched on or off.</extracomment>
        <translation>STATO</translation>
    </message>
    <message>
        <source>PRICE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s price in the game.</extracomment>
        <translation>PREZZO</translation>
    </message>
    <message>
        <source>FUN</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s fun rating.</extracomment>
        <translation>DIVERTIMENTO</translation>
    </message>
    <message>
        <source>ROOM</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s room rating.</extracomment>
        <translation>AMBIENTE</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched on.</extracomment>
        <translation>attivato</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched off (the game does not load it).</extracomment>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s title in the game&apos;s catalogue.</extracomment>
        <translation>TITOLO</translation>
    </message>
    <message>
        <source>there is no poster in slot %1 in %2.</source>
        <extracomment>%1 is a slot (01 to 10), %2 the posters folder.</extracomment>
        <translation>non c&apos;è alcun poster nello slot %1 in %2.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters (%2); give the entry of the one you mean, as &apos;posterctl delete ENTRY&apos; takes it, or remove the others from %3.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their files, %3 the posters folder.</extracomment>
        <translation>
            <numerusform>lo slot %1 contiene %n poster (%2); indica la voce di quello che intendi, come la accetta &apos;posterctl delete ENTRY&apos;, oppure rimuovi gli altri da %3.</numerusform>
            <numerusform>lo slot %1 contiene %n poster (%2); indica la voce di quello che intendi, come la accetta &apos;posterctl delete ENTRY&apos;, oppure rimuovi gli altri da %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>give one entry as &apos;posterctl list&apos; shows it (&apos;Slot-03  Sunset&apos;, in quotes), or --slot NN.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>indica una voce come la mostra &apos;posterctl list&apos; (&apos;Slot-03  Sunset&apos;, tra virgolette), oppure --slot NN.</translation>
    </message>
    <message>
        <source>Slot %1: %2 (%3)</source>
        <extracomment>%1 is a slot (01 to 10), %2 the name of the poster in it, %3 its file.</extracomment>
        <translation>Slot %1: %2 (%3)</translation>
    </message>
    <message>
        <source>there is no poster &apos;%1&apos; in %2.</source>
        <extracomment>%1 is a list entry (&quot;Slot-03 Sunset&quot;), %2 the posters folder.</extracomment>
        <translation>non c&apos;è alcun poster &apos;%1&apos; in %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>non è possibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Imports a picture as a poster (256 x 512, or any size with --fit).</source>
        <translation>Importa un&apos;immagine come poster (256 x 512, o qualsiasi dimensione con --fit).</translation>
    </message>
    <message>
        <source>Lists the posters (switched-off ones too) with what their packages hold.</source>
        <translation>Elenca i poster (anche quelli disattivati) con ciò che contengono i loro pacchetti.</translation>
    </message>
    <message>
        <source>Deletes the poster of one list entry, or the one in slot NN.</source>
        <translation>Elimina il poster di una voce dell&apos;elenco, o quello nello slot NN.</translation>
    </message>
    <message>
        <source>The entry as the manager shows it: &apos;Slot-03  Sunset&apos;.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>La voce come la mostra la gestione poster: &apos;Slot-03  Sunset&apos;.</translation>
    </message>
    <message>
        <source>Writes the picture of the poster in slot NN, as the game shows it, to FILE.png.</source>
        <translation>Scrive l&apos;immagine del poster nello slot NN, come la mostra il gioco, in FILE.png.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>Il file immagine da scrivere.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is how the command line is written (&quot;posterctl [--downloads DIR] COMMAND [options]&quot;).</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Makes and manages the posters in the game&apos;s Downloads folder.</source>
        <translation>Crea e gestisce i poster nella cartella Downloads del gioco.</translation>
    </message>
    <message>
        <source>Options of every command (before or after it):</source>
        <translation>Opzioni di ogni comando (prima o dopo di esso):</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder, in place of the one found or chosen.</source>
        <translation>La cartella Downloads del gioco, al posto di quella trovata o scelta.</translation>
    </message>
    <message>
        <source>Shows this help, or a command&apos;s own.</source>
        <translation>Mostra questo aiuto, o quello di un comando.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 failed, 2 usage error, 3 declined.</source>
        <translation>Codici di uscita: 0 fatto, 1 non riuscito, 2 errore di utilizzo, 3 rifiutato.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 is why the folder given may not be the game&apos;s Downloads folder.</extracomment>
        <translation>avviso: %1</translation>
    </message>
    <message>
        <source>the game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>il gioco non aveva ancora creato la sua cartella Downloads, quindi è stata creata ora: %1</translation>
    </message>
    <message>
        <source>the game&apos;s Downloads folder %1 is not there (see &apos;posterctl where&apos;). Start the game once so that it makes the folder, choose the folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>la cartella Downloads del gioco %1 non c&apos;è (vedi &apos;posterctl where&apos;). Avvia il gioco una volta perché crei la cartella, scegli la cartella con &apos;posterctl set-downloads DIR&apos;, oppure indicala con --downloads DIR.</translation>
    </message>
    <message>
        <source>Makes and manages the game&apos;s posters.</source>
        <translation>Crea e gestisce i poster del gioco.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder.</source>
        <translation>La cartella Downloads del gioco.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <extracomment>The description of posterctl&apos;s first argument, the command (import, list, ...).</extracomment>
        <translation>Cosa fare.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Switched off %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>Disattivato %n file di poster in %1</numerusform>
            <numerusform>Disattivati %n file di poster in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switched on %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>Attivato %n file di poster in %1</numerusform>
            <numerusform>Attivati %n file di poster in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched off.</extracomment>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched on.</extracomment>
        <translation>attivato</translation>
    </message>
    <message>
        <source>grayed</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: neither on nor off (the window&apos;s check box shows it grayed); the posters are left as they are.</extracomment>
        <translation>indeterminato</translation>
    </message>
    <message>
        <source>Nothing stored yet.</source>
        <translation>Non è ancora stato salvato nulla.</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name).</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Salvato per %1 (salvato senza la sua cartella: la cartella indicata dalle impostazioni del gioco).</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name), not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Salvato per %1 (salvato senza la sua cartella: la cartella indicata dalle impostazioni del gioco), non per questa cartella: i suoi poster restano come sono all&apos;avvio.</translation>
    </message>
    <message>
        <source>Stored for %1.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Salvato per %1.</translation>
    </message>
    <message>
        <source>Stored for %1, not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Salvato per %1, non per questa cartella: i suoi poster restano come sono all&apos;avvio.</translation>
    </message>
    <message numerus="yes">
        <source>%n enabled poster file(s)</source>
        <translation>
            <numerusform>%n file di poster attivato</numerusform>
            <numerusform>%n file di poster attivati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n switched-off poster file(s)</source>
        <translation>
            <numerusform>%n file di poster disattivato</numerusform>
            <numerusform>%n file di poster disattivati</numerusform>
        </translation>
    </message>
    <message>
        <source>Given with --downloads. Without it: %1</source>
        <extracomment>%1 is the Downloads folder used when --downloads is not given.</extracomment>
        <translation>Indicata con --downloads. Senza: %1</translation>
    </message>
    <message numerus="yes">
        <source>It is the first of the %n games found; &apos;posterctl use N&apos; picks another.</source>
        <extracomment>%n is how many copies of the game were found (two or more).</extracomment>
        <translation>
            <numerusform>È il primo dei %n giochi trovati; &apos;posterctl use N&apos; ne sceglie un altro.</numerusform>
            <numerusform>È il primo dei %n giochi trovati; &apos;posterctl use N&apos; ne sceglie un altro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Working folder: %1</source>
        <extracomment>%1 is the folder that holds the working files, or why there is none.</extracomment>
        <translation>Cartella di lavoro: %1</translation>
    </message>
    <message>
        <source>[in use]</source>
        <extracomment>Said after the game whose Downloads folder is in use, in the list of games found.</extracomment>
        <translation>[in uso]</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes its Downloads folder and picks it.</source>
        <extracomment>%1 is the game&apos;s number in the list.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; crea la sua cartella Downloads e lo sceglie.</translation>
    </message>
    <message>
        <source>Where the games were looked for:</source>
        <translation>Dove sono stati cercati i giochi:</translation>
    </message>
    <message>
        <source>Makes the game&apos;s Downloads folder when it is not there yet.</source>
        <translation>Crea la cartella Downloads del gioco se non esiste ancora.</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (no game is found on this computer).</source>
        <translation>indica il numero di un gioco come li elenca &apos;posterctl where&apos; (su questo computer non è stato trovato alcun gioco).</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (1 to %1).</source>
        <extracomment>%1 is how many games &apos;posterctl where&apos; lists.</extracomment>
        <translation>indica il numero di un gioco come li elenca &apos;posterctl where&apos; (da 1 a %1).</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes it.</source>
        <extracomment>%1 is the game&apos;s number in the list of &apos;posterctl where&apos;.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; la crea.</translation>
    </message>
    <message>
        <source>The posters are now for %1</source>
        <extracomment>%1 describes the copy of the game picked (its edition and its Downloads folder).</extracomment>
        <translation>Ora i poster sono per %1</translation>
    </message>
    <message>
        <source>Forgets the chosen folder.</source>
        <translation>Dimentica la cartella scelta.</translation>
    </message>
    <message>
        <source>give one folder, or --clear.</source>
        <translation>indica una cartella, oppure --clear.</translation>
    </message>
    <message>
        <source>Forgot the chosen Downloads folder; the one the game&apos;s settings name is used again.</source>
        <translation>Cartella Downloads scelta dimenticata; viene di nuovo usata quella indicata dalle impostazioni del gioco.</translation>
    </message>
    <message>
        <source>The Downloads folder is now %1</source>
        <translation>Ora la cartella Downloads è %1</translation>
    </message>
    <message>
        <source>Switches every poster off, so the game ignores them.</source>
        <translation>Disattiva tutti i poster, così il gioco li ignora.</translation>
    </message>
    <message>
        <source>Switches the posters on again.</source>
        <translation>Riattiva i poster.</translation>
    </message>
    <message>
        <source>Shows the stored switch state and how many posters are on and off.</source>
        <translation>Mostra lo stato salvato dell&apos;interruttore e quanti poster sono attivati e disattivati.</translation>
    </message>
    <message>
        <source>Shows the Downloads folder and the working folder in use, and why.</source>
        <translation>Mostra la cartella Downloads e la cartella di lavoro in uso, e il perché.</translation>
    </message>
    <message>
        <source>Makes game N (as &apos;where&apos; lists them) the one the posters are for.</source>
        <translation>Fa del gioco N (come lo elenca &apos;where&apos;) quello a cui sono destinati i poster.</translation>
    </message>
    <message>
        <source>The game&apos;s number.</source>
        <translation>Il numero del gioco.</translation>
    </message>
    <message>
        <source>Remembers DIR as the game&apos;s Downloads folder (--clear forgets it).</source>
        <translation>Memorizza DIR come cartella Downloads del gioco (--clear la dimentica).</translation>
    </message>
    <message>
        <source>The Downloads folder.</source>
        <translation>La cartella Downloads.</translation>
    </message>
    <message>
        <source>Template: %1 (%2 bytes)</source>
        <extracomment>%1 is the template package&apos;s file, %2 its size in bytes.</extracomment>
        <translation>Template: %1 (%2 byte)</translation>
    </message>
    <message>
        <source>DBPF %1.%2, index %3.%4 (%5-byte entries) at byte %6, %7 resources:</source>
        <extracomment>The package&apos;s header: %1 and %2 its format&apos;s version, %3 and %4 its index&apos;s version, %5 the size of an index entry in bytes, %6 where the index starts, %7 how many resources the package holds. &quot;DBPF&quot; is the name of the format.</extracomment>
        <translation>DBPF %1.%2, indice %3.%4 (voci da %5 byte) al byte %6, %7 risorse:</translation>
    </message>
    <message>
        <source>compressed</source>
        <extracomment>Said of a resource that is stored compressed in the package.</extracomment>
        <translation>compressa</translation>
    </message>
    <message>
        <source>Fields of the patch layout:</source>
        <extracomment>The fields the import writes into the template (its name, price, picture...), with where each lands.</extracomment>
        <translation>Campi dello schema della patch:</translation>
    </message>
    <message>
        <source>The object&apos;s look, as the game finds it:</source>
        <translation>L&apos;aspetto dell&apos;oggetto, come lo trova il gioco:</translation>
    </message>
    <message>
        <source>give at most one template file.</source>
        <translation>indica al massimo un file template.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avviso: %1</translation>
    </message>
    <message>
        <source>Every field lands where it should, and the object&apos;s look resolves.</source>
        <translation>Ogni campo cade dove deve e l&apos;aspetto dell&apos;oggetto viene risolto.</translation>
    </message>
    <message>
        <source>Every field lands where it should; the template takes the patch, with the warnings above.</source>
        <translation>Ogni campo cade dove deve; il template accetta la patch, con gli avvisi qui sopra.</translation>
    </message>
    <message>
        <source>%1: %2 enabled poster(s), %3 switched off; nothing wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files.</extracomment>
        <translation>%1: poster attivati: %2, disattivati: %3; nessun problema.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 enabled poster(s), %3 switched off; %n thing(s) wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files, %n the number of things wrong with them (the lines above).</extracomment>
        <translation>
            <numerusform>%1: poster attivati: %2, disattivati: %3; %n problema.</numerusform>
            <numerusform>%1: poster attivati: %2, disattivati: %3; %n problemi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checks that a template package takes the patch.</source>
        <translation>Verifica che un pacchetto template accetti la patch.</translation>
    </message>
    <message>
        <source>The template (default: the one beside posterctl).</source>
        <translation>Il template (predefinito: quello accanto a posterctl).</translation>
    </message>
    <message>
        <source>Looks over the posters folder as the game will load it.</source>
        <translation>Controlla la cartella dei poster come la caricherà il gioco.</translation>
    </message>
    <message>
        <source>(no terminal to answer on; --yes answers yes)</source>
        <extracomment>Why a question was answered No without asking (&quot;--yes&quot; is an option&apos;s name).</extracomment>
        <translation>(nessun terminale su cui rispondere; --yes risponde sì)</translation>
    </message>
    <message>
        <source>Filling the poster (--fit cover).</source>
        <translation>Riempimento del poster (--fit cover).</translation>
    </message>
    <message>
        <source>Showing the whole picture on bars of #%1 (--fit contain).</source>
        <extracomment>%1 is the bars&apos; colour as six hexadecimal digits (RRGGBB).</extracomment>
        <translation>Visualizzazione dell&apos;intera immagine su bande #%1 (--fit contain).</translation>
    </message>
    <message>
        <source></source>
        <comment>The command-line program posterctl: its help and what it prints. Messages in lower case follow &quot;posterctl COMMAND: &quot;, which is added in front of them. Keep as they are: the program&apos;s and the commands&apos; names (posterctl, import, where, set-downloads...), option names (--fit, --slot, --downloads...), the values options take (cover, contain, top, bottom, left, right), and the placeholders of the syntax (FILE, DIR, N, NN, COLOUR, X,Y, ENTRY). &apos;Slot-03 Sunset&apos; is a list entry as the manager shows it: &quot;Slot-&quot; stays as it is.</comment>
        <translation></translation>
    </message>
    <message>
        <source>posterctl: unknown language &apos;%1&apos;; the languages are: %2</source>
        <translation>posterctl: lingua sconosciuta &apos;%1&apos;; le lingue disponibili sono: %2</translation>
    </message>
    <message>
        <source>Speaks this language (en, de, fr, ...) in place of the system&apos;s.</source>
        <translation>Usa questa lingua (en, de, fr, ...) al posto di quella del sistema.</translation>
    </message>
    <message>
        <source>Speaks this language in place of the system&apos;s.</source>
        <translation>Usa questa lingua al posto di quella del sistema.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads); nothing was done.</source>
        <translation>la cartella %1 non esiste (indicata con --downloads); non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more; nothing was done. Bring it back, choose another with &apos;posterctl set-downloads DIR&apos;, or go back to the game&apos;s own with &apos;posterctl set-downloads --clear&apos;.</source>
        <translation>la cartella Downloads che hai scelto, %1, non esiste più; non è stato fatto nulla. Ripristinala, scegline un&apos;altra con &apos;posterctl set-downloads DIR&apos;, oppure torna a quella del gioco con &apos;posterctl set-downloads --clear&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>Avvia il gioco una volta, scegli la sua cartella Downloads con &apos;posterctl set-downloads DIR&apos;, oppure indicala con --downloads DIR.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads).</source>
        <translation>la cartella %1 non esiste (indicata con --downloads).</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more: the other commands stop until it is back, or until &apos;posterctl set-downloads --clear&apos; goes back to the game&apos;s own.</source>
        <translation>la cartella Downloads che hai scelto, %1, non esiste più: gli altri comandi si fermano finché non torna, o finché &apos;posterctl set-downloads --clear&apos; non torna a quella del gioco.</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <extracomment>The answers a yes-or-no question takes on the terminal, yes first, the default (No) in capitals: the first letter of the language&apos;s own yes, then of its no.</extracomment>
        <translation>[s/N]</translation>
    </message>
    <message>
        <source>y|yes</source>
        <extracomment>The words that answer yes on the terminal, separated by |: the short one that the question&apos;s hint shows (&quot;[y/N]&quot;), then the whole word (and a spelling without accents, if any). English&apos;s y and yes are taken in every language.</extracomment>
        <translation>s|sì|si</translation>
    </message>
    <message>
        <source>Only the poster in slot NN (01 to 10).</source>
        <translation>Solo il poster nello slot NN (da 01 a 10).</translation>
    </message>
    <message>
        <source>Moves the game&apos;s whole file of catalogue pictures aside; the game makes it anew.</source>
        <translation>Mette da parte l&apos;intero file delle immagini del catalogo del gioco; il gioco lo ricrea.</translation>
    </message>
    <message>
        <source>give --slot NN or --all, not both.</source>
        <translation>indica --slot NN oppure --all, non entrambi.</translation>
    </message>
    <message>
        <source>give the slot and the file to write: share --slot NN FILE.package</source>
        <translation>indica lo slot e il file da scrivere: share --slot NN FILE.package</translation>
    </message>
    <message>
        <source>slot %1 holds more than one poster (%2); delete the one you do not want first.</source>
        <translation>lo slot %1 contiene più di un poster (%2); elimina prima quello che non vuoi.</translation>
    </message>
    <message>
        <source>Takes the posters&apos; old pictures out of the game&apos;s catalogue pictures, so the game draws them anew.</source>
        <translation>Toglie le vecchie immagini dei poster dalle immagini del catalogo del gioco, così che il gioco le ridisegni.</translation>
    </message>
    <message>
        <source>Writes a copy of the poster in slot NN with a GUID and names of its own, to give to other players.</source>
        <translation>Scrive una copia del poster nello slot NN con un GUID e nomi propri, da dare ad altri giocatori.</translation>
    </message>
    <message>
        <source>The shared copy to write.</source>
        <translation>La copia condivisa da scrivere.</translation>
    </message>
    <message>
        <source>A picture&apos;s transparent parts are laid on it too; white if not given.</source>
        <extracomment>Follows &quot;The bars&apos; colour (#RRGGBB or a name).&quot; in the help of --bars.</extracomment>
        <translation>Anche le parti trasparenti di un&apos;immagine vi vengono poste; bianco se non indicato.</translation>
    </message>
    <message>
        <source>nothing was imported. Give a name the catalogue can show, or add --yes to import the poster without a title.</source>
        <translation>non è stato importato nulla. Indica un nome che il catalogo possa mostrare, oppure aggiungi --yes per importare il poster senza titolo.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters: %2. Give the entry of the one you mean in place of --slot: &apos;posterctl export ENTRY FILE.png&apos;.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their entries (&apos;Slot-05 Moon&apos; (Moon.slot05.package), ...). Keep &quot;ENTRY&quot; and &quot;FILE.png&quot; as they are.</extracomment>
        <translation>
            <numerusform>lo slot %1 contiene %n poster: %2. Indica la voce di quello che intendi al posto di --slot: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
            <numerusform>lo slot %1 contiene %n poster: %2. Indica la voce di quello che intendi al posto di --slot: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>give the slot or the entry, and a PNG file: export --slot NN FILE.png, or export &apos;Slot-03  Sunset&apos; FILE.png.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>indica lo slot o la voce, e un file PNG: export --slot NN FILE.png, oppure export &apos;Slot-03  Sunset&apos; FILE.png.</translation>
    </message>
    <message>
        <source>Or a poster package and a PNG file: export FILE.package FILE.png</source>
        <translation>Oppure un pacchetto di poster e un file PNG: export FILE.package FILE.png</translation>
    </message>
    <message>
        <source>In place of --slot: the entry as the manager shows it, or a poster package (FILE.package) to read.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>Al posto di --slot: la voce come la mostra la gestione poster, oppure un pacchetto di poster (FILE.package) da leggere.</translation>
    </message>
    <message>
        <source>Games found:</source>
        <extracomment>The heading of the numbered list of games &apos;posterctl where&apos; shows.</extracomment>
        <translation>Giochi trovati:</translation>
    </message>
    <message>
        <source>The transparent parts are laid on #%1 (--bars).</source>
        <extracomment>%1 is the colour as six hexadecimal digits (RRGGBB); &quot;--bars&quot; is the option&apos;s name.</extracomment>
        <translation>Le parti trasparenti vengono poste su #%1 (--bars).</translation>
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
        <translation>Uso: velvane-posters [--language CODE] [--version] [--help]
Apre la finestra che trasforma un&apos;immagine di 256 x 512 in un poster per il gioco.
  --language CODE  Usa questa lingua (en, de, fr, ...) al posto di quella del sistema.
  --version        Mostra la versione.
  --help           Mostra questo aiuto.
</translation>
    </message>
    <message>
        <source>velvane-posters PICTURE opens the window with that picture chosen, as Browse does; while a window is open, it takes the picture.
</source>
        <extracomment>The window program&apos;s --help, after its list of options. Keep the program&apos;s name as it is; PICTURE stands for a picture file the player names.</extracomment>
        <translation>velvane-posters PICTURE apre la finestra con quell&apos;immagine scelta, come fa Sfoglia; se una finestra è già aperta, è questa a ricevere l&apos;immagine.
</translation>
    </message>
</context>
</TS>
