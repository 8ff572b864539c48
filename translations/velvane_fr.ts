<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Import</source>
        <extracomment>Drawn on the import button, 117 x 37 pixels beside an arrow: about 9 letters at most (79 pixels).</extracomment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>Drawn on the button that opens the poster manager, 133 x 21 pixels (125 for the words).</extracomment>
        <translation>Gérer les posters</translation>
    </message>
    <message>
        <source>Browse</source>
        <extracomment>Drawn on the small gold button that chooses the picture, 56 x 16 pixels: one short word (50 pixels).</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <extracomment>First line of the web-site banner, 128 pixels.</extracomment>
        <translation>Visitez notre site</translation>
    </message>
    <message>
        <source>posters, tips, news</source>
        <extracomment>Second line of the web-site banner, small letters, 128 pixels.</extracomment>
        <translation>posters, astuces, infos</translation>
    </message>
    <message>
        <source>Posters on</source>
        <extracomment>The posters switch in the title band when posters are on, beside its toggle: 78 pixels.</extracomment>
        <translation>Posters&#xa0;: oui</translation>
    </message>
    <message>
        <source>Posters off</source>
        <extracomment>The posters switch when posters are switched off: 78 pixels.</extracomment>
        <translation>Posters&#xa0;: non</translation>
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
        <translation>Votre propre image,
encadrée pour le jeu.</translation>
    </message>
    <message>
        <source>your poster hangs here</source>
        <extracomment>On the empty wall where the poster preview hangs, under &quot;256 x 512&quot;, 250 pixels.</extracomment>
        <translation>votre poster s&apos;affichera ici</translation>
    </message>
</context>
<context>
    <name>BitmapSelection</name>
    <message>
        <source>Not a valid Poster size (256x512).</source>
        <translation>Taille de poster non valide (256x512).</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2.</source>
        <translation>L&apos;image %1 est trop grande&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be read.</source>
        <translation>Le fichier %1 n&apos;est pas une image lisible.</translation>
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
        <translation>ce n&apos;est pas un package valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>the poster names no model, which the key is made of</source>
        <translation>le poster ne nomme aucun modèle, or la clé en est formée</translation>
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
        <translation>Le jeu est en cours d&apos;exécution (%1)&#xa0;; ses images du catalogue ont donc été laissées telles quelles. %2</translation>
    </message>
    <message>
        <source>%1 is held open by another program (the game, most likely), so it was left as it is. %2</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 how to redraw the picture in the game.</extracomment>
        <translation>%1 est tenu ouvert par un autre programme (le jeu, très probablement)&#xa0;; il a donc été laissé tel quel. %2</translation>
    </message>
    <message>
        <source>If Buy mode shows the poster&apos;s old picture, Ctrl+right-click that picture in the catalogue: the game draws it again.</source>
        <translation>Si le mode Achat montre l&apos;ancienne image du poster, faites Ctrl+clic droit sur cette image dans le catalogue&#xa0;: le jeu la redessine.</translation>
    </message>
    <message>
        <source>The game keeps no catalogue pictures beside %1 yet: there is nothing to refresh.</source>
        <translation>Le jeu ne garde encore aucune image du catalogue à côté de %1&#xa0;: il n&apos;y a rien à rafraîchir.</translation>
    </message>
    <message>
        <source>The catalogue picture of %1 cannot be found in the game&apos;s cache (%2), so the cache was left as it is. %3</source>
        <extracomment>%1 is a poster file, %2 why its key cannot be told, %3 how to redraw the picture.</extracomment>
        <translation>L&apos;image du catalogue de %1 est introuvable dans le cache du jeu (%2)&#xa0;; le cache a donc été laissé tel quel. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 cannot be read (%2), so the file was left as it is. %3</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 what is wrong with it, %3 how to redraw the picture in the game.</extracomment>
        <translation>Les images du catalogue du jeu, %1, sont illisibles (%2)&#xa0;; le fichier a donc été laissé tel quel. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue holds no picture of this poster that could be found. %1</source>
        <translation>Le catalogue du jeu ne contient aucune image de ce poster qui ait pu être trouvée. %1</translation>
    </message>
    <message numerus="yes">
        <source>The game&apos;s catalogue kept %n old picture(s) of this poster: taken out of %1, so the game draws the new one when it next starts (the file as it was is kept as %2).</source>
        <extracomment>%n is how many pictures were taken out, %1 the game&apos;s file of catalogue pictures, %2 the copy kept of it.</extracomment>
        <translation>
            <numerusform>Le catalogue du jeu gardait %n ancienne image de ce poster&#xa0;: elle a été retirée de %1, donc le jeu dessinera la nouvelle à son prochain lancement (le fichier tel qu&apos;il était est conservé sous %2).</numerusform>
            <numerusform>Le catalogue du jeu gardait %n anciennes images de ce poster&#xa0;: elles ont été retirées de %1, donc le jeu dessinera la nouvelle à son prochain lancement (le fichier tel qu&apos;il était est conservé sous %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 were moved aside to %2: the game draws every catalogue picture anew when it next starts, which takes a while once.</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 the name it was moved to.</extracomment>
        <translation>Les images du catalogue du jeu, %1, ont été mises de côté sous %2&#xa0;: le jeu redessinera toutes les images du catalogue à son prochain lancement, ce qui prendra un moment, une seule fois.</translation>
    </message>
</context>
<context>
    <name>ChosenDownloadFolder</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is the posters folder itself; the Downloads folder is the one above it: %2</source>
        <translation>%1 est le dossier des posters lui-même&#xa0;; le dossier Downloads est celui qui le contient&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds the game&apos;s Downloads folder; the posters go there: %2</source>
        <translation>%1 contient le dossier Downloads du jeu&#xa0;; c&apos;est là que vont les posters&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a Downloads folder, nor inside one. The game loads posters only from &quot;Downloads&quot; in its folder under &quot;EA Games&quot; in your documents: posters put here may not show in the game.</source>
        <translation>%1 n&apos;est pas un dossier Downloads et ne se trouve pas dans un tel dossier. Le jeu ne charge les posters que depuis «&#xa0;Downloads&#xa0;», dans son dossier sous «&#xa0;EA Games&#xa0;» de vos documents&#xa0;: des posters placés ici risquent de ne pas apparaître dans le jeu.</translation>
    </message>
    <message>
        <source>Chosen by you; &apos;posterctl set-downloads --clear&apos; goes back to the folder the game&apos;s settings name.</source>
        <translation>Choisi par vous&#xa0;; &apos;posterctl set-downloads --clear&apos; revient au dossier que nomment les paramètres du jeu.</translation>
    </message>
    <message>
        <source>The folder you chose, %1, is not there; using the one the game&apos;s settings name.</source>
        <translation>Le dossier que vous avez choisi, %1, n&apos;existe pas&#xa0;; utilisation de celui que nomment les paramètres du jeu.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings, but not there: start the game once, or choose the folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Trouvé d&apos;après les paramètres du jeu, mais absent&#xa0;: lancez le jeu une fois, ou choisissez le dossier avec &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings.</source>
        <translation>Trouvé d&apos;après les paramètres du jeu.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found.</source>
        <translation>Le dossier Downloads du jeu est introuvable.</translation>
    </message>
    <message>
        <source>Choose the folder where the game keeps its downloads (&quot;Downloads&quot; in the game&apos;s folder under &quot;EA Games&quot; in your documents), or go on without it: posters cannot be imported until a Downloads folder is there.</source>
        <translation>Choisissez le dossier où le jeu range ses téléchargements («&#xa0;Downloads&#xa0;», dans le dossier du jeu sous «&#xa0;EA Games&#xa0;» de vos documents), ou continuez sans&#xa0;: aucun poster ne pourra être importé tant qu&apos;il n&apos;y aura pas de dossier Downloads.</translation>
    </message>
    <message>
        <source>The Downloads folder you chose, %1, is not there any more.</source>
        <translation>Le dossier Downloads que vous avez choisi, %1, n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Until it is back, posters go to the folder the game&apos;s settings name: %1</source>
        <translation>Jusqu&apos;à son retour, les posters vont dans le dossier que nomment les paramètres du jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Use this folder all the same?</source>
        <translation>Utiliser quand même ce dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Impossible de créer le dossier des posters %1.</translation>
    </message>
    <message>
        <source>Start the game once, or choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Lancez le jeu une fois, ou choisissez son dossier Downloads avec &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, and then this program again.</source>
        <translation>Lancez le jeu une fois, puis de nouveau ce programme.</translation>
    </message>
    <message>
        <source>It should be at %1. The game makes it when it first starts.</source>
        <translation>Il devrait se trouver dans %1. Le jeu le crée à son premier lancement.</translation>
    </message>
</context>
<context>
    <name>CutShortWork</name>
    <message>
        <source>The import of %1 into slot %2 was cut short before its poster was in place; it was undone, and the slot keeps what it had.</source>
        <translation>L&apos;importation de %1 dans l&apos;emplacement %2 a été interrompue avant que son poster soit en place&#xa0;; elle a été annulée, et l&apos;emplacement garde ce qu&apos;il contenait.</translation>
    </message>
    <message>
        <source>The import of %1 into slot %2 was cut short; it was finished.</source>
        <translation>L&apos;importation de %1 dans l&apos;emplacement %2 a été interrompue&#xa0;; elle a été achevée.</translation>
    </message>
    <message>
        <source>The poster it replaces is still there: %1</source>
        <translation>Le poster remplacé est toujours là&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters off was cut short; it was finished: %n poster(s) switched off.</source>
        <translation>
            <numerusform>La désactivation des posters a été interrompue&#xa0;; elle a été achevée&#xa0;: %n poster désactivé.</numerusform>
            <numerusform>La désactivation des posters a été interrompue&#xa0;; elle a été achevée&#xa0;: %n posters désactivés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters on was cut short; it was finished: %n poster(s) switched on.</source>
        <translation>
            <numerusform>L&apos;activation des posters a été interrompue&#xa0;; elle a été achevée&#xa0;: %n poster activé.</numerusform>
            <numerusform>L&apos;activation des posters a été interrompue&#xa0;; elle a été achevée&#xa0;: %n posters activés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switching the posters off was cut short and could not be finished; they were switched back on:</source>
        <translation>La désactivation des posters a été interrompue et n&apos;a pas pu être achevée&#xa0;; ils ont été réactivés&#xa0;:</translation>
    </message>
    <message>
        <source>Switching the posters on was cut short and could not be finished; they were switched back off:</source>
        <translation>L&apos;activation des posters a été interrompue et n&apos;a pas pu être achevée&#xa0;; ils ont été de nouveau désactivés&#xa0;:</translation>
    </message>
    <message>
        <source>A change to the posters was cut short before it began; nothing needed mending.</source>
        <translation>Une modification des posters a été interrompue avant de commencer&#xa0;; il n&apos;y avait rien à réparer.</translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>Documents folder (HKEY_CURRENT_USER\%1, %2): %3</source>
        <translation>Dossier Documents (HKEY_CURRENT_USER\%1, %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Download folder as the game names it: %1</source>
        <translation>Dossier de téléchargement tel que le jeu le nomme&#xa0;: %1</translation>
    </message>
    <message>
        <source>That folder has no place on this machine.</source>
        <translation>Ce dossier ne correspond à aucun chemin sur cette machine.</translation>
    </message>
    <message>
        <source>On this machine: %1 (exists)</source>
        <translation>Sur cette machine&#xa0;: %1 (existe)</translation>
    </message>
    <message>
        <source>On this machine: %1 (does not exist yet)</source>
        <translation>Sur cette machine&#xa0;: %1 (n&apos;existe pas encore)</translation>
    </message>
    <message>
        <source>Game&apos;s folder name (HKEY_LOCAL_MACHINE\%1, %2)</source>
        <translation>Nom du dossier du jeu (HKEY_LOCAL_MACHINE\%1, %2)</translation>
    </message>
    <message>
        <source>No copy of the game was found on this computer. The game makes its folder (with its Downloads folder) under &quot;EA Games&quot; in your documents when it first starts.</source>
        <translation>Aucune copie du jeu n&apos;a été trouvée sur cet ordinateur. Le jeu crée son dossier (avec son dossier Downloads) sous «&#xa0;EA Games&#xa0;» de vos documents à son premier lancement.</translation>
    </message>
</context>
<context>
    <name>DownloadFolderDialog</name>
    <message>
        <source>Choose Folder...</source>
        <translation>Choisir le dossier...</translation>
    </message>
    <message>
        <source>Go On Without</source>
        <translation>Continuer sans</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder</source>
        <extracomment>The title of the dialog that chooses the folder.</extracomment>
        <translation>Le dossier Downloads du jeu</translation>
    </message>
</context>
<context>
    <name>EnableSwitch</name>
    <message>
        <source>%1 stays switched on: %2 is already there.</source>
        <translation>%1 reste activé&#xa0;: %2 existe déjà.</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2 is already there.</source>
        <translation>%1 reste désactivé&#xa0;: %2 existe déjà.</translation>
    </message>
    <message>
        <source>%1 stays switched on: %2</source>
        <translation>%1 reste activé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2</source>
        <translation>%1 reste désactivé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder is not known, so no poster was switched.</source>
        <translation>Le dossier Downloads du jeu est inconnu&#xa0;: aucun poster n&apos;a été activé ni désactivé.</translation>
    </message>
    <message>
        <source>%1 could not be given its name %2 back.</source>
        <translation>Impossible de redonner à %1 son nom %2.</translation>
    </message>
    <message>
        <source>The posters switch was left as it was.</source>
        <translation>L&apos;interrupteur des posters est resté tel quel.</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the disk that holds %2 is full (%3 KB needed, %4 KB free).</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: le disque qui contient %2 est plein (%3 Ko nécessaires, %4 Ko libres).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Impossible de renommer %1 en %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>Part of the picture the poster keeps</source>
        <translation>Partie de l&apos;image que garde le poster</translation>
    </message>
    <message>
        <source>Drag the frame, or move it with the arrow keys,
to choose the part of the picture the poster keeps.</source>
        <translation>Faites glisser le cadre, ou déplacez-le avec les flèches,
pour choisir la partie de l&apos;image que garde le poster.</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>The button that fits the picture to the poster as chosen.</extracomment>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <extracomment>The button that takes a transparent picture laid on the chosen colour.</extracomment>
        <translation>Utiliser cette image</translation>
    </message>
</context>
<context>
    <name>FolderMatch</name>
    <message>
        <source>%1 holds several folders named %2 (%3); using %4.</source>
        <translation>%1 contient plusieurs dossiers nommés %2 (%3)&#xa0;; utilisation de %4.</translation>
    </message>
</context>
<context>
    <name>FoundGames</name>
    <message>
        <source>No registry key names this game; its folder holds &quot;%1&quot;, so it has run. Folder name</source>
        <translation>Aucune clé du registre ne nomme ce jeu&#xa0;; son dossier contient «&#xa0;%1&#xa0;», il a donc déjà été lancé. Nom du dossier</translation>
    </message>
    <message>
        <source>Legacy Collection&apos;s folder name (HKEY_CURRENT_USER\%1, %2)</source>
        <translation>Nom du dossier de la Legacy Collection (HKEY_CURRENT_USER\%1, %2)</translation>
    </message>
    <message>
        <source>no place on this machine</source>
        <translation>aucun chemin sur cette machine</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>existe</translation>
    </message>
    <message>
        <source>does not exist yet</source>
        <translation>n&apos;existe pas encore</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2</source>
        <translation>«&#xa0;%1&#xa0;», %2</translation>
    </message>
    <message>
        <source>Downloads: %1 (%2)</source>
        <translation>Downloads&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>The Legacy Collection starts with custom content switched off: turn it on in the game&apos;s options, or the game ignores the posters.</source>
        <translation>La Legacy Collection démarre avec le contenu personnalisé désactivé&#xa0;: activez-le dans les options du jeu, sinon le jeu ignore les posters.</translation>
    </message>
    <message>
        <source>not there: the game has never been started here; start it once and it makes its folder</source>
        <translation>absent&#xa0;: le jeu n&apos;a jamais été lancé ici&#xa0;; lancez-le une fois et il crée son dossier</translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <source>More than one copy of the game is on this computer. Which one are the posters for? You can change this later with &apos;posterctl use&apos;.</source>
        <translation>Plusieurs copies du jeu se trouvent sur cet ordinateur. À laquelle les posters sont-ils destinés&#xa0;? Vous pourrez modifier ce choix plus tard avec &apos;posterctl use&apos;.</translation>
    </message>
    <message>
        <source>its Downloads folder is made when you pick it</source>
        <translation>son dossier Downloads est créé quand vous le choisissez</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; has no place on this computer (%2).</source>
        <translation>Le dossier Downloads de «&#xa0;%1&#xa0;» ne correspond à aucun chemin sur cet ordinateur (%2).</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; is not there yet: %2.</source>
        <translation>Le dossier Downloads de «&#xa0;%1&#xa0;» n&apos;existe pas encore&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1: the game&apos;s own folder must be there (start the game once).</source>
        <translation>Impossible de créer %1&#xa0;: le dossier du jeu lui-même doit exister (lancez le jeu une fois).</translation>
    </message>
    <message>
        <source>The game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>Le jeu n&apos;avait pas encore créé son dossier Downloads&#xa0;; il vient donc d&apos;être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) has never been started, so its folder under &quot;EA Games&quot; is not there and nothing can be put where it will look: start the game once, and then pick it.</source>
        <translation>«&#xa0;%1&#xa0;» (%2) n&apos;a jamais été lancé&#xa0;: son dossier sous «&#xa0;EA Games&#xa0;» n&apos;existe donc pas, et rien ne peut être placé là où il cherchera. Lancez le jeu une fois, puis choisissez-le.</translation>
    </message>
</context>
<context>
    <name>GameChoiceDialog</name>
    <message>
        <source>Use This Game</source>
        <translation>Utiliser ce jeu</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>There is a poster already imported in that slot</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots (01 to 10) that the main window offers.</extracomment>
        <translation>Un poster est déjà importé dans cet emplacement</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <extracomment>%1 is the name of the poster now in the slot.</extracomment>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name : %1 (switched off)</source>
        <extracomment>%1 is the name of the poster now in the slot, which is switched off (not loaded by the game).</extracomment>
        <translation>Nom&#xa0;: %1 (désactivé)</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Load a Poster First</source>
        <translation>Chargez d&apos;abord un poster</translation>
    </message>
    <message>
        <source>Poster Imported! Enjoy</source>
        <translation>Poster importé&#xa0;! Amusez-vous bien</translation>
    </message>
    <message>
        <source>Type the poster&apos;s name first: it is the poster&apos;s title in the game&apos;s catalogue, and the name of its file.</source>
        <translation>Saisissez d&apos;abord le nom du poster&#xa0;: c&apos;est son titre dans le catalogue du jeu, et le nom de son fichier.</translation>
    </message>
    <message>
        <source>The picture %1 is gone: it was moved, renamed or deleted since you chose it. Choose the picture again (Browse).</source>
        <translation>L&apos;image %1 a disparu&#xa0;: elle a été déplacée, renommée ou supprimée depuis que vous l&apos;avez choisie. Choisissez-la de nouveau (Choisir).</translation>
    </message>
    <message>
        <source>The slot must be a number from 1 to 10, not &quot;%1&quot;.</source>
        <translation>L&apos;emplacement doit être un nombre de 1 à 10, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>An import is already under way.</source>
        <translation>Une importation est déjà en cours.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used.</source>
        <translation>L&apos;image %1 ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 does not exist. Start the game once so that it makes the folder, or choose the folder (posterctl set-downloads DIR).</source>
        <translation>Le dossier Downloads du jeu %1 n&apos;existe pas. Lancez le jeu une fois pour qu&apos;il crée le dossier, ou choisissez le dossier (posterctl set-downloads DIR).</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Impossible de créer le dossier des posters %1.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started: %2</source>
        <translation>Le convertisseur %1 n&apos;a pas pu être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The conversion of the picture was interrupted.</source>
        <translation>La conversion de l&apos;image a été interrompue.</translation>
    </message>
    <message>
        <source>The converter crashed while converting the picture.</source>
        <translation>Le convertisseur a planté pendant la conversion de l&apos;image.</translation>
    </message>
    <message>
        <source>The converter could not convert the picture (exit code %1).</source>
        <translation>Le convertisseur n&apos;a pas pu convertir l&apos;image (code de sortie %1).</translation>
    </message>
    <message>
        <source>The converter wrote no texture.</source>
        <translation>Le convertisseur n&apos;a écrit aucune texture.</translation>
    </message>
    <message>
        <source>The converter&apos;s texture %1 cannot be used: %2</source>
        <translation>La texture %1 écrite par le convertisseur est inutilisable&#xa0;: %2</translation>
    </message>
    <message>
        <source>The template package cannot be read.</source>
        <translation>Le package gabarit est illisible.</translation>
    </message>
    <message>
        <source>The template package %1 is damaged: %2</source>
        <translation>Le package gabarit %1 est endommagé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The poster was not imported.</source>
        <translation>Le poster n&apos;a pas été importé.</translation>
    </message>
    <message>
        <source>The new poster is in place, but the poster it replaces is still there:
%1</source>
        <translation>Le nouveau poster est en place, mais celui qu&apos;il remplace est toujours là&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The posters are switched off, so this one is switched off too: the game loads it when you switch the posters on.</source>
        <translation>Les posters sont désactivés, donc celui-ci l&apos;est aussi&#xa0;: le jeu le chargera quand vous activerez les posters.</translation>
    </message>
    <message>
        <source>It cannot show these characters: %1.</source>
        <extracomment>%1 lists the characters (separated by blanks) that the game&apos;s catalogue cannot show.</extracomment>
        <translation>Il ne peut pas afficher ces caractères&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the poster&apos;s name, so the poster would have no title there.</source>
        <translation>Le catalogue du jeu ne peut pas afficher les caractères du nom du poster&#xa0;; le poster n&apos;y aurait donc pas de titre.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the poster&apos;s title as &quot;%1&quot;.</source>
        <extracomment>%1 is the poster&apos;s title as the game&apos;s catalogue will show it.</extracomment>
        <translation>Le catalogue du jeu affichera le titre du poster ainsi&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Only the first %1 characters of a name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Seuls les %1 premiers caractères d&apos;un nom y tiennent.</translation>
    </message>
    <message>
        <source>The poster&apos;s file keeps the whole name.</source>
        <translation>Le fichier du poster garde le nom entier.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the author&apos;s name, so it would show no author.</source>
        <translation>Le catalogue du jeu ne peut pas afficher les caractères du nom de l&apos;auteur&#xa0;; il n&apos;afficherait donc aucun auteur.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the author as &quot;%1&quot;.</source>
        <extracomment>%1 is the author&apos;s name as the game&apos;s catalogue will show it.</extracomment>
        <translation>Le catalogue du jeu affichera l&apos;auteur ainsi&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Only the first %1 characters of an author&apos;s name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Seuls les %1 premiers caractères d&apos;un nom d&apos;auteur y tiennent.</translation>
    </message>
    <message>
        <source>Import the poster with these texts? Choose No to change them.</source>
        <translation>Importer le poster avec ces textes&#xa0;? Choisissez Non pour les modifier.</translation>
    </message>
</context>
<context>
    <name>ImportLock</name>
    <message>
        <source>Another import is under way (in the window or posterctl).</source>
        <translation>Une autre importation est en cours (dans la fenêtre ou dans posterctl).</translation>
    </message>
    <message>
        <source>%1 is changed only when it has finished.</source>
        <translation>%1 ne sera modifié qu&apos;une fois celle-ci terminée.</translation>
    </message>
    <message>
        <source>Try again when it has finished.</source>
        <translation>Réessayez quand elle sera terminée.</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import: the folder cannot be written to.</source>
        <translation>Impossible de verrouiller %1 pour l&apos;importation&#xa0;: le dossier n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Waiting for it to finish...</source>
        <translation>En attente de la fin de l&apos;autre importation...</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import.</source>
        <translation>Impossible de verrouiller %1 pour l&apos;importation.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Velvane Posters speaks %1 from its next start.</source>
        <extracomment>Said once a language is chosen in the window, in the chosen language. %1 is the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>Velvane Posters utilisera la langue %1 dès son prochain lancement.</translation>
    </message>
    <message>
        <source>Velvane Posters speaks the system&apos;s language from its next start.</source>
        <extracomment>Said once &quot;System language&quot; is chosen in the window&apos;s language menu.</extracomment>
        <translation>Velvane Posters utilisera la langue du système dès son prochain lancement.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you have conflict with other object uncheck this option to disable posters</source>
        <extracomment>The tooltip of the &quot;Posters Enabled&quot; switch.</extracomment>
        <translation>En cas de conflit avec un autre objet, décochez cette option pour désactiver les posters</translation>
    </message>
    <message>
        <source>bmp files (.bmp)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>fichiers bmp (.bmp)</translation>
    </message>
    <message>
        <source>Pictures (BMP, PNG, JPEG, GIF)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>Images (BMP, PNG, JPEG, GIF)</translation>
    </message>
    <message>
        <source>help</source>
        <extracomment>The caption of the small help button in the window&apos;s title band.</extracomment>
        <translation>aide</translation>
    </message>
    <message>
        <source>Poster Name</source>
        <translation>Nom du poster</translation>
    </message>
    <message>
        <source>Author Name</source>
        <translation>Nom de l&apos;auteur</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Rating Fun</source>
        <extracomment>The poster&apos;s fun rating in the game, 1 to 10.</extracomment>
        <translation>Distraction</translation>
    </message>
    <message>
        <source>Rating Room</source>
        <extracomment>The poster&apos;s room (decoration) rating in the game, 1 to 10.</extracomment>
        <translation>Environn.</translation>
    </message>
    <message>
        <source>Select Slot</source>
        <extracomment>&quot;Slot&quot;: one of the ten poster slots (01 to 10); a poster imported into a slot replaces the one there.</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Posters Enabled</source>
        <extracomment>The switch that makes the game load the posters or not.</extracomment>
        <translation>Posters activés</translation>
    </message>
    <message>
        <source>Choose the poster&apos;s bitmap</source>
        <translation>Choisir l&apos;image du poster</translation>
    </message>
    <message>
        <source>Import the poster</source>
        <translation>Importer le poster</translation>
    </message>
    <message>
        <source>Poster manager</source>
        <translation>Gestionnaire de posters</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Poster preview</source>
        <translation>Aperçu du poster</translation>
    </message>
    <message>
        <source>An import is under way. Choose the next picture when it has finished.</source>
        <translation>Une importation est en cours. Choisissez l&apos;image suivante quand elle sera terminée.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The caption of the small button under the title band&apos;s switch that asks which copy of the game the posters are for (room for about 8 narrow letters).</extracomment>
        <translation>jeu</translation>
    </message>
    <message>
        <source>Which copy of the game the posters are for</source>
        <translation>Pour quelle copie du jeu sont les posters</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The tooltip of the title band&apos;s language button, and the name a screen reader says.</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>The first item of the window&apos;s language menu: no language of its own, the system&apos;s.</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>An import is under way. Choose the game when it has finished.</source>
        <translation>Une importation est en cours. Choisissez le jeu quand elle sera terminée.</translation>
    </message>
</context>
<context>
    <name>PackageIndex</name>
    <message>
        <source>%1 resource #%2</source>
        <translation>ressource %1 #%2</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>octet %1</translation>
    </message>
    <message>
        <source>bytes %1 to %2</source>
        <translation>octets %1 à %2</translation>
    </message>
    <message>
        <source>The file is not a game package: it does not begin with a DBPF header.</source>
        <translation>Le fichier n&apos;est pas un package du jeu&#xa0;: il ne commence pas par un en-tête DBPF.</translation>
    </message>
    <message>
        <source>The package is of version %1.%2; the game reads version 1 packages.</source>
        <translation>Le package est en version %1.%2&#xa0;; le jeu lit les packages en version 1.</translation>
    </message>
    <message>
        <source>The package&apos;s index is of version %1; the game reads version 7.</source>
        <translation>L&apos;index du package est en version %1&#xa0;; le jeu lit la version 7.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) overlaps the package header.</source>
        <translation>L&apos;index du package, de %1 entrées (%2), chevauche l&apos;en-tête du package.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) lies outside the file, which has %3 bytes.</source>
        <translation>L&apos;index du package, de %1 entrées (%2), se trouve hors du fichier, qui fait %3 octets.</translation>
    </message>
    <message>
        <source>The package&apos;s index says it has %1 bytes, but its %2 entries of %3 bytes take %4.</source>
        <translation>L&apos;index du package indique %1 octets, mais ses %2 entrées de %3 octets en occupent %4.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) lies outside the file, which has %3 bytes.</source>
        <translation>La %1 du package (%2) se trouve hors du fichier, qui fait %3 octets.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the package header.</source>
        <translation>La %1 du package (%2) chevauche l&apos;en-tête du package.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the index (%3).</source>
        <translation>La %1 du package (%2) chevauche l&apos;index (%3).</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) and %3 (%4) overlap.</source>
        <translation>Dans le package, la %1 (%2) et la %3 (%4) se chevauchent.</translation>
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
        <translation>L&apos;image %1 est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to fit the picture %1.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour ajuster l&apos;image %1.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; a poster is %3 x %4.</source>
        <translation>L&apos;image fait %1 x %2 pixels&#xa0;; un poster fait %3 x %4.</translation>
    </message>
    <message>
        <source>It is smaller than the poster on both sides: it will be enlarged and look soft.</source>
        <translation>Elle est plus petite que le poster dans les deux dimensions&#xa0;: elle sera agrandie et paraîtra floue.</translation>
    </message>
    <message>
        <source>Fit it to the poster?</source>
        <translation>L&apos;ajuster au poster&#xa0;?</translation>
    </message>
    <message>
        <source>Fill the poster (the edges that overhang are cut off)</source>
        <translation>Remplir le poster (les bords qui dépassent sont coupés)</translation>
    </message>
    <message>
        <source>Show the whole picture (with bars)</source>
        <translation>Afficher l&apos;image entière (avec des bandes)</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <extracomment>The colour of the bars that fill the space left beside or above a whole picture.</extracomment>
        <translation>Couleur des bandes</translation>
    </message>
    <message>
        <source>The picture has transparent parts. The game shows a poster without transparency, so they are laid on the background colour.</source>
        <extracomment>Said of a picture with transparent (see-through) parts.</extracomment>
        <translation>L&apos;image a des parties transparentes. Le jeu affiche les posters sans transparence&#xa0;; elles sont donc posées sur la couleur de fond.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <extracomment>The colour under the transparent parts of a picture (and of the bars beside it).</extracomment>
        <translation>Couleur de fond</translation>
    </message>
</context>
<context>
    <name>PictureInput</name>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>le fichier est plus court que ne l&apos;indique son en-tête</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>l&apos;en-tête BMP est incomplet</translation>
    </message>
    <message>
        <source>the BMP header is of an unknown kind</source>
        <translation>l&apos;en-tête BMP est d&apos;un type inconnu</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>l&apos;image n&apos;a aucun pixel</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the largest side is %3</source>
        <translation>l&apos;image fait %1 x %2 pixels&#xa0;; le plus grand côté admis est de %3</translation>
    </message>
    <message>
        <source>this kind of BMP (%1 bits per pixel, compression %2) is not supported</source>
        <extracomment>%1 is a number of bits per pixel, %2 the number of the BMP&apos;s compression method.</extracomment>
        <translation>ce type de BMP (%1 bits par pixel, compression %2) n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>a run-length BMP cannot run top-down</source>
        <translation>un BMP compressé en RLE ne peut pas être rangé de haut en bas</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the most is %3 pixels in all</source>
        <translation>l&apos;image fait %1 x %2 pixels&#xa0;; le maximum est de %3 pixels au total</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels</source>
        <extracomment>Why a picture is refused, after &quot;The picture FILE is too large:&quot;. %3 is its format (JPEG, PNG, BMP, GIF), %4 a number of megapixels.</extracomment>
        <translation>elle fait %1 x %2 pixels, et la plus grande image %3 acceptée fait %4 mégapixels</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels (such as 8192 x 8192)</source>
        <translation>elle fait %1 x %2 pixels, et la plus grande image %3 acceptée fait %4 mégapixels (par exemple 8192 x 8192)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file cannot be taken as a picture; these texts follow &quot;The picture FILE cannot be read:&quot; and start in lower case.</extracomment>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is not a picture that can be read</source>
        <translation>le fichier n&apos;est pas une image lisible</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>il n&apos;y a pas assez de mémoire pour la lire</translation>
    </message>
    <message>
        <source>the JPEG data ends early</source>
        <translation>les données JPEG s&apos;arrêtent trop tôt</translation>
    </message>
    <message>
        <source>the PNG data ends early</source>
        <translation>les données PNG s&apos;arrêtent trop tôt</translation>
    </message>
    <message>
        <source>the GIF data ends early</source>
        <translation>les données GIF s&apos;arrêtent trop tôt</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>l&apos;image est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>the JPEG data is damaged (%1)</source>
        <translation>les données JPEG sont endommagées (%1)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a picture</source>
        <translation>c&apos;est un dossier, pas une image</translation>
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
        <translation>affichage impossible</translation>
    </message>
    <message>
        <source>%1
Price %2
Fun %3
Room %4</source>
        <extracomment>Four lines beside a poster&apos;s picture in the manager: its title (%1), then its price and its fun and room ratings in the game. Keep the line breaks.</extracomment>
        <translation>%1
Prix %2
Distraction %3
Environn. %4</translation>
    </message>
</context>
<context>
    <name>PosterCollection</name>
    <message>
        <source>Are you sure you want to delete this poster?</source>
        <extracomment>Followed on the next line by the list entry it is about (&quot;Slot-03 Sunset&quot;).</extracomment>
        <translation>Voulez-vous vraiment supprimer ce poster&#xa0;?</translation>
    </message>
    <message>
        <source>Poster Deleted</source>
        <translation>Poster supprimé</translation>
    </message>
    <message>
        <source>%1 (off)</source>
        <extracomment>A switched-off poster (one the game does not load) in the slot list: %1 is its name.</extracomment>
        <translation>%1 (désactivé)</translation>
    </message>
    <message>
        <source>There is no poster &quot;%1&quot; in %2 any more.</source>
        <translation>Il n&apos;y a plus de poster «&#xa0;%1&#xa0;» dans %2.</translation>
    </message>
    <message>
        <source>Several files in %1 are listed as &quot;%2&quot; (%3); nothing was deleted. Delete the one you mean from the folder.</source>
        <translation>Plusieurs fichiers de %1 apparaissent sous «&#xa0;%2&#xa0;» (%3)&#xa0;; rien n&apos;a été supprimé. Supprimez vous-même du dossier celui que vous visez.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <translation>Le dossier Downloads du jeu est introuvable&#xa0;: il n&apos;y a donc aucun poster à afficher. Lancez le jeu une fois pour qu&apos;il crée le dossier, ou choisissez le dossier lors de votre prochaine importation.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 is not there, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <extracomment>%1 is the Downloads folder the game&apos;s settings name.</extracomment>
        <translation>Le dossier Downloads du jeu %1 n&apos;existe pas&#xa0;: il n&apos;y a donc aucun poster à afficher. Lancez le jeu une fois pour qu&apos;il crée le dossier, ou choisissez le dossier lors de votre prochaine importation.</translation>
    </message>
</context>
<context>
    <name>PosterManagerWindow</name>
    <message>
        <source>Left Click to delete a poster</source>
        <translation>Cliquez pour supprimer</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>The poster manager&apos;s caption, followed by the tool&apos;s name.</extracomment>
        <translation>Gestionnaire de posters</translation>
    </message>
    <message>
        <source>Share...</source>
        <extracomment>The manager&apos;s button that writes a copy of the poster shown to give to other players.</extracomment>
        <translation>Partager...</translation>
    </message>
    <message>
        <source>Saves a copy of the poster shown, with an identity of its own, to give to other players: it goes beside their own posters without replacing one.</source>
        <translation>Enregistre une copie du poster affiché, avec sa propre identité, à donner à d&apos;autres joueurs&#xa0;: elle se place à côté de leurs posters sans en remplacer aucun.</translation>
    </message>
    <message>
        <source>Choose the poster to share first: move to it in the list with the arrow keys, so the card shows it.</source>
        <translation>Choisissez d&apos;abord le poster à partager&#xa0;: allez-y dans la liste avec les flèches, pour que la fiche l&apos;affiche.</translation>
    </message>
    <message>
        <source>%1 (shared).package</source>
        <extracomment>The file name offered for a shared copy; %1 is the poster&apos;s name.</extracomment>
        <translation>%1 (partagé).package</translation>
    </message>
</context>
<context>
    <name>PosterNames</name>
    <message>
        <source>A poster name cannot contain the character %1.</source>
        <translation>Un nom de poster ne peut pas contenir le caractère %1.</translation>
    </message>
    <message>
        <source>A poster name cannot contain control characters.</source>
        <translation>Un nom de poster ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A poster name cannot end with a dot or a space.</source>
        <translation>Un nom de poster ne peut pas se terminer par un point ou un espace.</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows and cannot name a poster.</source>
        <translation>%1 est un nom de périphérique sous Windows et ne peut pas servir de nom de poster.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 lies too deep: the full path of a poster file in it would pass %2 characters, and the game cannot open such a file. Choose a Downloads folder with a shorter path.</source>
        <extracomment>%1 is the game&apos;s Downloads folder as the game names it, %2 a number of characters.</extracomment>
        <translation>Le dossier Downloads du jeu %1 est trop profond&#xa0;: le chemin complet d&apos;un fichier de poster qu&apos;il contient dépasserait %2 caractères, et le jeu ne peut pas ouvrir un tel fichier. Choisissez un dossier Downloads au chemin plus court.</translation>
    </message>
    <message>
        <source>The poster&apos;s name is too long for the game, which cannot open a file whose full path has more than %1 characters. In %2 that leaves %3 characters for the name; it has %4.</source>
        <extracomment>%1 is a number of characters (the most the game opens), %2 the game&apos;s Downloads folder as the game names it, %3 and %4 numbers of characters.</extracomment>
        <translation>Le nom du poster est trop long pour le jeu, qui ne peut pas ouvrir un fichier dont le chemin complet dépasse %1 caractères. Dans %2, cela laisse %3 caractères pour le nom&#xa0;; il en a %4.</translation>
    </message>
</context>
<context>
    <name>PosterNumbers</name>
    <message>
        <source>The %1 box takes a whole number from %2 to %3</source>
        <extracomment>%1 is the box&apos;s label in the main window (Price, Rating Fun, Rating Room).</extracomment>
        <translation>Le champ %1 attend un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>%1; it is empty.</source>
        <extracomment>%1 is the sentence above (&quot;The Price box takes a whole number from 0 to 65535&quot;).</extracomment>
        <translation>%1&#xa0;; il est vide.</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;.</source>
        <extracomment>%1 is the sentence above, %2 what the player typed.</extracomment>
        <translation>%1, et non «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>PosterPackage</name>
    <message>
        <source>its texture is stored compressed</source>
        <translation>sa texture est stockée compressée</translation>
    </message>
    <message>
        <source>its texture cannot be read: %1</source>
        <translation>sa texture est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>its texture holds no picture of its own</source>
        <translation>sa texture ne contient pas d&apos;image propre</translation>
    </message>
    <message>
        <source>its texture is stored in format %1, which is not shown here</source>
        <translation>sa texture est stockée au format %1, qui n&apos;est pas affiché ici</translation>
    </message>
    <message>
        <source>its texture claims %1 x %2 pixels</source>
        <translation>sa texture annonce %1 x %2 pixels</translation>
    </message>
    <message>
        <source>its texture&apos;s picture is cut short</source>
        <translation>l&apos;image de sa texture est tronquée</translation>
    </message>
    <message>
        <source>its texture&apos;s picture cannot be decoded</source>
        <translation>l&apos;image de sa texture ne peut pas être décodée</translation>
    </message>
    <message>
        <source>It is not a package the game can read.</source>
        <translation>Ce n&apos;est pas un package que le jeu sait lire.</translation>
    </message>
    <message>
        <source>It holds no object definition that can be read.</source>
        <translation>Il ne contient aucune définition d&apos;objet lisible.</translation>
    </message>
    <message>
        <source>Its catalogue title cannot be read.</source>
        <translation>Son titre dans le catalogue est illisible.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: the object names no texture the package holds.</source>
        <translation>Son image ne peut pas être affichée&#xa0;: l&apos;objet ne nomme aucune texture que le package contient.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: %1.</source>
        <translation>Son image ne peut pas être affichée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It is far too large to be a poster.</source>
        <translation>Il est bien trop gros pour être un poster.</translation>
    </message>
</context>
<context>
    <name>PostersCheck</name>
    <message>
        <source>The posters folder %1 does not exist.</source>
        <translation>Le dossier des posters %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder: the game loads the packages inside it too, and the manager does not see them.</source>
        <translation>%1 est un dossier&#xa0;: le jeu charge aussi les packages qu&apos;il contient, et le gestionnaire ne les voit pas.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.package (NN from 01 to 10): the game loads it, but the import and the manager cannot tell its slot.</source>
        <translation>%1 ne suit pas le schéma de nommage &lt;nom&gt;.slotNN.package (NN de 01 à 10)&#xa0;: le jeu le charge, mais l&apos;importation et le gestionnaire ne peuvent pas savoir à quel emplacement il appartient.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.disabled (NN from 01 to 10).</source>
        <translation>%1 ne suit pas le schéma de nommage &lt;nom&gt;.slotNN.disabled (NN de 01 à 10).</translation>
    </message>
    <message>
        <source>%1 is not a poster file.</source>
        <translation>%1 n&apos;est pas un fichier de poster.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 fails the check: %2</source>
        <translation>%1 ne passe pas la vérification&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 has no model (no STR# 0x85): the game has nothing to draw for it.</source>
        <translation>%1 n&apos;a pas de modèle (pas de STR# 0x85)&#xa0;: le jeu n&apos;a rien à dessiner pour lui.</translation>
    </message>
    <message>
        <source>%1 is named for slot %2 but carries the GUID of slot %3 (%4).</source>
        <translation>%1 porte le nom de l&apos;emplacement %2, mais le GUID de l&apos;emplacement %3 (%4).</translation>
    </message>
    <message>
        <source>%1 and %2 carry one GUID (%3): the game keeps only one of the two objects.</source>
        <translation>%1 et %2 portent le même GUID (%3)&#xa0;: le jeu ne garde qu&apos;un des deux objets.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2 share %n scenegraph key(s) (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 and %2 are two poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 et %2 partagent %n clé de scenegraph (%3)&#xa0;: le jeu garde une seule ressource par clé, donc les deux affichent la même image.</numerusform>
            <numerusform>%1 et %2 partagent %n clés de scenegraph (%3)&#xa0;: le jeu garde une seule ressource par clé, donc les deux affichent la même image.</numerusform>
        </translation>
    </message>
    <message>
        <source>A change to the posters was cut short (%1 is there): the next start of the window, or any posterctl command but check, finishes it or undoes it.</source>
        <translation>Une modification des posters a été interrompue (%1 est présent)&#xa0;: le prochain lancement de la fenêtre, ou toute commande posterctl sauf check, l&apos;achève ou l&apos;annule.</translation>
    </message>
    <message>
        <source>Slot %1 holds %2 enabled posters: %3; the game loads them all, so one GUID is there twice. Delete the one you do not want in the manager, or with posterctl delete and its entry.</source>
        <translation>L&apos;emplacement %1 contient %2 posters activés&#xa0;: %3&#xa0;; le jeu les charge tous, donc un même GUID y figure deux fois. Supprimez celui que vous ne voulez pas dans le gestionnaire, ou avec posterctl delete et son entrée.</translation>
    </message>
    <message>
        <source>Slot %1 holds a poster switched on and one switched off: %2; switching the posters on would give the slot two posters with one GUID. Delete the one you do not want: the one switched on in the manager or with posterctl delete --slot %1, the one switched off from the folder.</source>
        <translation>L&apos;emplacement %1 contient un poster activé et un poster désactivé&#xa0;: %2&#xa0;; activer les posters donnerait à l&apos;emplacement deux posters avec le même GUID. Supprimez celui que vous ne voulez pas&#xa0;: celui qui est activé dans le gestionnaire ou avec posterctl delete --slot %1, celui qui est désactivé directement dans le dossier.</translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched off, but %n poster(s) are on. Run posterctl disable to switch them all off.</source>
        <translation>
            <numerusform>Les posters sont désactivés, mais %n poster est activé. Exécutez posterctl disable pour tous les désactiver.</numerusform>
            <numerusform>Les posters sont désactivés, mais %n posters sont activés. Exécutez posterctl disable pour tous les désactiver.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched on, but %n poster(s) are off. Run posterctl enable to switch them all on.</source>
        <translation>
            <numerusform>Les posters sont activés, mais %n poster est désactivé. Exécutez posterctl enable pour tous les activer.</numerusform>
            <numerusform>Les posters sont activés, mais %n posters sont désactivés. Exécutez posterctl enable pour tous les activer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a copy of someone&apos;s slot %2 poster: it carries slot %2&apos;s GUID and names, so it collides with %3 (the game keeps only one of them). Ask its maker for a shared copy (posterctl share), or make it a poster of your own: posterctl export &quot;%1&quot; picture.png, import picture.png into a slot, and remove %1.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 a slot (01 to 10), %3 what collides with it. &quot;posterctl share&quot; and &quot;posterctl export FILE picture.png&quot; are commands, typed as they are.</extracomment>
        <translation>%1 est la copie du poster de l&apos;emplacement %2 de quelqu&apos;un d&apos;autre&#xa0;: il porte le GUID et les noms de l&apos;emplacement %2, il entre donc en conflit avec %3 (le jeu n&apos;en garde qu&apos;un). Demandez à son auteur une copie partagée (posterctl share), ou faites-en votre propre poster&#xa0;: posterctl export &quot;%1&quot; picture.png, importez picture.png dans un emplacement, et retirez %1.</translation>
    </message>
    <message>
        <source>any poster you import into slot %1</source>
        <translation>tout poster que vous importez dans l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>%1 carries the GUID of your poster %2 (%3): the game keeps only one of the two objects.</source>
        <translation>%1 porte le GUID de votre poster %2 (%3)&#xa0;: le jeu ne garde qu&apos;un des deux objets.</translation>
    </message>
    <message numerus="yes">
        <source>%1 shares %n scenegraph key(s) with your poster %2 (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 one of the player&apos;s poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 partage %n clé de scenegraph avec votre poster %2 (%3)&#xa0;: le jeu garde une seule ressource par clé, donc les deux affichent la même image.</numerusform>
            <numerusform>%1 partage %n clés de scenegraph avec votre poster %2 (%3)&#xa0;: le jeu garde une seule ressource par clé, donc les deux affichent la même image.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrefixSearch</name>
    <message>
        <source>The Windows registry.</source>
        <translation>Le registre Windows.</translation>
    </message>
    <message>
        <source>  %1: cannot be read; passed over.</source>
        <translation>  %1&#xa0;: illisible&#xa0;; ignoré.</translation>
    </message>
    <message>
        <source>  %1: not a launcher&apos;s file; passed over.</source>
        <translation>  %1&#xa0;: pas un fichier de lanceur&#xa0;; ignoré.</translation>
    </message>
    <message>
        <source>  %1: damaged (%2); passed over.</source>
        <translation>  %1&#xa0;: endommagé (%2)&#xa0;; ignoré.</translation>
    </message>
    <message>
        <source>it lists no library</source>
        <translation>il ne liste aucune bibliothèque</translation>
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
        <translation>le jeu n&apos;est pas enregistré ici</translation>
    </message>
    <message>
        <source>the game is registered here</source>
        <translation>le jeu est enregistré ici</translation>
    </message>
    <message>
        <source>found %1</source>
        <translation>trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>WINEPREFIX</source>
        <translation>WINEPREFIX</translation>
    </message>
    <message>
        <source>Wine&apos;s default prefix</source>
        <translation>préfixe par défaut de Wine</translation>
    </message>
    <message>
        <source>WINEPREFIX is not set; prefixes looked at:</source>
        <translation>WINEPREFIX n&apos;est pas défini&#xa0;; préfixes examinés&#xa0;:</translation>
    </message>
    <message>
        <source>Prefixes looked at, WINEPREFIX&apos;s first:</source>
        <translation>Préfixes examinés, celui de WINEPREFIX en premier&#xa0;:</translation>
    </message>
    <message>
        <source>no Wine prefix</source>
        <translation>aucun préfixe Wine</translation>
    </message>
    <message>
        <source>%1, prefix %2</source>
        <translation>%1, préfixe %2</translation>
    </message>
    <message>
        <source>  %1 (%2): %3.</source>
        <translation>  %1 (%2)&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Using the prefix %1.</source>
        <translation>Utilisation du préfixe %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using the prefix WINEPREFIX names, %1.</source>
        <translation>Aucun préfixe ne contient le jeu&#xa0;; utilisation du préfixe que nomme WINEPREFIX, %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using Wine&apos;s default prefix %1.</source>
        <translation>Aucun préfixe ne contient le jeu&#xa0;; utilisation du préfixe par défaut de Wine, %1.</translation>
    </message>
    <message>
        <source>No Wine prefix found; the game was looked for in the documents folder %1.</source>
        <translation>Aucun préfixe Wine trouvé&#xa0;; le jeu a été cherché dans le dossier de documents %1.</translation>
    </message>
</context>
<context>
    <name>Scenegraph</name>
    <message>
        <source>resource node</source>
        <translation>nœud de ressource</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>forme</translation>
    </message>
    <message>
        <source>geometry node</source>
        <translation>nœud de géométrie</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>maillage</translation>
    </message>
    <message>
        <source>material</source>
        <translation>matériau</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>texture</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>ressource</translation>
    </message>
    <message>
        <source>its link list</source>
        <translation>sa liste de liens</translation>
    </message>
    <message>
        <source>it announces %1 file links</source>
        <translation>elle annonce %1 liens de fichier</translation>
    </message>
    <message>
        <source>it announces %1 blocks</source>
        <translation>elle annonce %1 blocs</translation>
    </message>
    <message>
        <source>its block list</source>
        <translation>sa liste de blocs</translation>
    </message>
    <message>
        <source>it goes on for %1 bytes after its last block</source>
        <translation>elle continue sur %1 octets après son dernier bloc</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>elle s&apos;arrête dans %1</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; where %2 belongs</source>
        <translation>elle contient «&#xa0;%1&#xa0;» là où doit se trouver %2</translation>
    </message>
    <message>
        <source>its %1 has the id %2, not %3</source>
        <translation>son bloc %1 a l&apos;id %2, et non %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3</source>
        <translation>son bloc %1 est en version %2, et non %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3 to %4</source>
        <translation>son bloc %1 est en version %2, et non de %3 à %4</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>son nom</translation>
    </message>
    <message>
        <source>an object reference</source>
        <translation>une référence d&apos;objet</translation>
    </message>
    <message>
        <source>it refers to block %1 of %2</source>
        <translation>elle renvoie au bloc %1 sur %2</translation>
    </message>
    <message>
        <source>it refers to file link %1 of %2</source>
        <translation>elle renvoie au lien de fichier %1 sur %2</translation>
    </message>
    <message>
        <source>an object reference is of kind %1</source>
        <translation>une référence d&apos;objet est de type %1</translation>
    </message>
    <message>
        <source>it announces %1 %2</source>
        <translation>elle annonce %1 %2</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>extensions</translation>
    </message>
    <message>
        <source>an object graph node</source>
        <translation>un nœud de graphe d&apos;objets</translation>
    </message>
    <message>
        <source>children</source>
        <translation>enfants</translation>
    </message>
    <message>
        <source>a transform node</source>
        <translation>un nœud de transformation</translation>
    </message>
    <message>
        <source>a renderable node</source>
        <translation>un nœud de rendu</translation>
    </message>
    <message>
        <source>it announces %1 render groups</source>
        <translation>elle annonce %1 groupes de rendu</translation>
    </message>
    <message>
        <source>an extension item</source>
        <translation>un élément d&apos;extension</translation>
    </message>
    <message>
        <source>an extension list</source>
        <translation>une liste d&apos;extensions</translation>
    </message>
    <message>
        <source>an extension list is too deep or too long</source>
        <translation>une liste d&apos;extensions est trop profonde ou trop longue</translation>
    </message>
    <message>
        <source>an extension item is of unknown kind %1</source>
        <translation>un élément d&apos;extension est de type inconnu %1</translation>
    </message>
    <message>
        <source>a block header</source>
        <translation>un en-tête de bloc</translation>
    </message>
    <message>
        <source>block %1 (%2) has the id %3, but the block list says %4</source>
        <translation>le bloc %1 (%2) a l&apos;id %3, mais la liste de blocs indique %4</translation>
    </message>
    <message>
        <source>it holds a block &quot;%1&quot; that a poster does not use</source>
        <translation>elle contient un bloc «&#xa0;%1&#xa0;» dont un poster ne se sert pas</translation>
    </message>
    <message>
        <source>the resource node</source>
        <translation>le nœud de ressource</translation>
    </message>
    <message>
        <source>its resource node is of the short form %1, used only inside lots</source>
        <translation>son nœud de ressource est en version courte %1, utilisée uniquement dans les terrains</translation>
    </message>
    <message>
        <source>the shape reference node</source>
        <translation>le nœud de référence de forme</translation>
    </message>
    <message>
        <source>its shape reference node names no shape</source>
        <translation>son nœud de référence de forme ne nomme aucune forme</translation>
    </message>
    <message>
        <source>the shape</source>
        <translation>la forme</translation>
    </message>
    <message>
        <source>its level-of-detail list is broken</source>
        <translation>sa liste de niveaux de détail est endommagée</translation>
    </message>
    <message>
        <source>its mesh list is broken</source>
        <translation>sa liste de maillages est endommagée</translation>
    </message>
    <message>
        <source>the shape&apos;s meshes</source>
        <translation>les maillages de la forme</translation>
    </message>
    <message>
        <source>mesh %1 is not given by name</source>
        <translation>le maillage %1 n&apos;est pas désigné par son nom</translation>
    </message>
    <message>
        <source>its part list is broken</source>
        <translation>sa liste de parties est endommagée</translation>
    </message>
    <message>
        <source>the shape&apos;s parts</source>
        <translation>les parties de la forme</translation>
    </message>
    <message>
        <source>its geometry node does not point at a mesh through a file link</source>
        <translation>son nœud de géométrie ne pointe pas vers un maillage par un lien de fichier</translation>
    </message>
    <message>
        <source>it announces %1 entries in %2</source>
        <translation>elle annonce %1 entrées dans %2</translation>
    </message>
    <message>
        <source>its %1 is broken</source>
        <translation>son %1 est endommagé</translation>
    </message>
    <message>
        <source>the mesh&apos;s elements</source>
        <translation>les éléments du maillage</translation>
    </message>
    <message>
        <source>its element list is broken</source>
        <translation>sa liste d&apos;éléments est endommagée</translation>
    </message>
    <message>
        <source>the mesh&apos;s linkages</source>
        <translation>les liaisons du maillage</translation>
    </message>
    <message>
        <source>its linkage list is broken</source>
        <translation>sa liste de liaisons est endommagée</translation>
    </message>
    <message>
        <source>the mesh&apos;s subsets</source>
        <translation>les sous-ensembles du maillage</translation>
    </message>
    <message>
        <source>its subset list is broken</source>
        <translation>sa liste de sous-ensembles est endommagée</translation>
    </message>
    <message>
        <source>subset &quot;%1&quot; uses linkage %2 of %3</source>
        <translation>le sous-ensemble «&#xa0;%1&#xa0;» utilise la liaison %2 sur %3</translation>
    </message>
    <message>
        <source>the mesh&apos;s model</source>
        <translation>le modèle du maillage</translation>
    </message>
    <message>
        <source>its model is broken</source>
        <translation>son modèle est endommagé</translation>
    </message>
    <message>
        <source>bounding mesh</source>
        <translation>maillage englobant</translation>
    </message>
    <message>
        <source>the mesh&apos;s joints</source>
        <translation>les articulations du maillage</translation>
    </message>
    <message>
        <source>its joints are broken</source>
        <translation>ses articulations sont endommagées</translation>
    </message>
    <message>
        <source>joint bounding mesh</source>
        <translation>maillage englobant d&apos;articulation</translation>
    </message>
    <message>
        <source>the material</source>
        <translation>le matériau</translation>
    </message>
    <message>
        <source>its property list is broken</source>
        <translation>sa liste de propriétés est endommagée</translation>
    </message>
    <message>
        <source>the material&apos;s properties</source>
        <translation>les propriétés du matériau</translation>
    </message>
    <message>
        <source>the material&apos;s texture list</source>
        <translation>la liste de textures du matériau</translation>
    </message>
    <message>
        <source>its texture list is broken</source>
        <translation>sa liste de textures est endommagée</translation>
    </message>
    <message>
        <source>the texture&apos;s header</source>
        <translation>l&apos;en-tête de la texture</translation>
    </message>
    <message>
        <source>its texture header is broken</source>
        <translation>son en-tête de texture est endommagé</translation>
    </message>
    <message>
        <source>the texture&apos;s levels</source>
        <translation>les niveaux de la texture</translation>
    </message>
    <message>
        <source>its level list is broken</source>
        <translation>sa liste de niveaux est endommagée</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>le niveau %1 est de type inconnu %2</translation>
    </message>
    <message>
        <source>it is stored compressed</source>
        <translation>elle est stockée compressée</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>Le package ne contient aucune définition d&apos;objet (OBJD) dans son propre groupe.</translation>
    </message>
    <message>
        <source>The package has no model-name list (STR# 0x85): the game finds no model for the object, so it has nothing to draw and no catalogue picture.</source>
        <translation>Le package n&apos;a pas de liste de noms de modèle (STR# 0x85)&#xa0;: le jeu ne trouve aucun modèle pour l&apos;objet&#xa0;; il n&apos;a donc rien à dessiner, et pas d&apos;image dans le catalogue.</translation>
    </message>
    <message>
        <source>The %1 is not reached from the object: the game never uses it.</source>
        <translation>Rien ne mène de l&apos;objet à la ressource %1&#xa0;: le jeu ne s&apos;en sert jamais.</translation>
    </message>
    <message>
        <source>The %1 cannot be read to its last byte: %2.</source>
        <translation>La ressource %1 ne peut pas être lue jusqu&apos;à son dernier octet&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The index keys the %1 under instance %2 and resource id %3, but its name hashes to %4 and %5: the game looks for it there.</source>
        <translation>L&apos;index range la ressource %1 sous l&apos;instance %2 et l&apos;id de ressource %3, mais le hachage de son nom donne %4 et %5&#xa0;: c&apos;est là que le jeu la cherche.</translation>
    </message>
    <message>
        <source>%1 names %2 %3, but the package holds no %4 %5 (group %6, instance %7, resource id %8).</source>
        <translation>%1 nomme %2 %3, mais le package ne contient aucun %4 %5 (groupe %6, instance %7, id de ressource %8).</translation>
    </message>
    <message>
        <source>The %1 links a %2 where its %3 belongs.</source>
        <translation>La ressource %1 renvoie à un %2 là où il faut une ressource %3.</translation>
    </message>
    <message>
        <source>The %1 links its %2 (%3, group %4, instance %5, resource id %6), which the package does not hold.</source>
        <translation>La ressource %1 renvoie à sa ressource %2 (%3, groupe %4, instance %5, id de ressource %6), que le package ne contient pas.</translation>
    </message>
    <message>
        <source>The %1 links no %2.</source>
        <translation>La ressource %1 ne renvoie à aucune ressource %2.</translation>
    </message>
    <message>
        <source>The object definition (%1) is too short or compressed to be read.</source>
        <translation>La définition d&apos;objet (%1) est trop courte ou compressée pour être lue.</translation>
    </message>
    <message>
        <source>The object definition names its catalogue text by instance %1, but the package holds no CTSS with that instance.</source>
        <translation>La définition d&apos;objet désigne son texte de catalogue par l&apos;instance %1, mais le package ne contient aucun CTSS de cette instance.</translation>
    </message>
    <message>
        <source>catalogue strings id</source>
        <translation>id des textes du catalogue</translation>
    </message>
    <message>
        <source>The package holds no function table (OBJf) with the object definition&apos;s instance %1.</source>
        <translation>Le package ne contient aucune table de fonctions (OBJf) ayant l&apos;instance %1 de la définition d&apos;objet.</translation>
    </message>
    <message>
        <source>same instance</source>
        <translation>même instance</translation>
    </message>
    <message>
        <source>model names</source>
        <translation>noms de modèle</translation>
    </message>
    <message>
        <source>The model-name list (STR# 0x85)</source>
        <translation>La liste des noms de modèle (STR# 0x85)</translation>
    </message>
    <message>
        <source>The function table (%1) is not a function table.</source>
        <translation>La table de fonctions (%1) n&apos;est pas une table de fonctions.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrée %1</translation>
    </message>
    <message>
        <source>The function table&apos;s entry %1 runs behaviour %2, which the package does not hold.</source>
        <translation>L&apos;entrée %1 de la table de fonctions exécute le comportement %2, que le package ne contient pas.</translation>
    </message>
    <message>
        <source>The function table (%1) does not end after its %2 entries.</source>
        <translation>La table de fonctions (%1) ne se termine pas après ses %2 entrées.</translation>
    </message>
    <message>
        <source>The model-name list (%1) cannot be read to its last byte.</source>
        <translation>La liste des noms de modèle (%1) ne peut pas être lue jusqu&apos;à son dernier octet.</translation>
    </message>
    <message>
        <source>The model-name list (%1) has no entry %2 in US English, the object&apos;s default graphic.</source>
        <translation>La liste des noms de modèle (%1) n&apos;a pas d&apos;entrée %2 en anglais (États-Unis), le graphisme par défaut de l&apos;objet.</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>par nom</translation>
    </message>
    <message>
        <source>by file link</source>
        <translation>par lien de fichier</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>La ressource %1</translation>
    </message>
    <message>
        <source>the geometry node</source>
        <translation>le nœud de géométrie</translation>
    </message>
    <message>
        <source>The %1 names no mesh.</source>
        <translation>La ressource %1 ne nomme aucun maillage.</translation>
    </message>
    <message>
        <source>The %1 has no part to draw.</source>
        <translation>La ressource %1 n&apos;a aucune partie à dessiner.</translation>
    </message>
    <message>
        <source>The %1 draws the subset &quot;%2&quot;, which its mesh %3 does not have.</source>
        <translation>La ressource %1 dessine le sous-ensemble «&#xa0;%2&#xa0;», que son maillage %3 n&apos;a pas.</translation>
    </message>
    <message>
        <source>for its part &quot;%1&quot; the material</source>
        <translation>pour sa partie «&#xa0;%1&#xa0;» le matériau</translation>
    </message>
    <message>
        <source>by name, part &quot;%1&quot;</source>
        <translation>par nom, partie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The %1 names no texture (stdMatBaseTextureName).</source>
        <translation>La ressource %1 ne nomme aucune texture (stdMatBaseTextureName).</translation>
    </message>
    <message>
        <source>the texture</source>
        <translation>la texture</translation>
    </message>
    <message>
        <source>The %1 names the %2, but the poster&apos;s picture is written into another resource (byte %3).</source>
        <translation>La ressource %1 nomme la ressource %2, mais l&apos;image du poster est écrite dans une autre ressource (octet %3).</translation>
    </message>
    <message>
        <source>The scenegraph names carry no slot digits: every poster made from this template has the same names and keys, so posters installed side by side will share one picture.</source>
        <translation>Les noms du scenegraph ne portent pas de chiffres d&apos;emplacement&#xa0;: tous les posters faits à partir de ce gabarit ont les mêmes noms et les mêmes clés, donc des posters installés côte à côte partageront la même image.</translation>
    </message>
    <message>
        <source>The name %1 in the %2 does not begin with the model name %3: every poster made from this template shares it.</source>
        <translation>Le nom %1 dans la ressource %2 ne commence pas par le nom de modèle %3&#xa0;: tous les posters faits à partir de ce gabarit le partagent.</translation>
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
        <translation>Impossible d&apos;enregistrer le paramètre %1 dans %2.</translation>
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
        <translation>Enregistrer une copie partagée du poster</translation>
    </message>
    <message>
        <source>Game packages</source>
        <extracomment>A file type in the save dialog; keep &quot;*.package&quot;.</extracomment>
        <translation>Packages du jeu</translation>
    </message>
    <message>
        <source>A shared copy is a game package: its file name ends in .package, unlike %1.</source>
        <translation>Une copie partagée est un package du jeu&#xa0;: son nom de fichier se termine par .package, contrairement à %1.</translation>
    </message>
    <message>
        <source>A shared copy cannot go into the posters folder %1, whose posters belong to slots: save it elsewhere, give it away, and the other player puts it in their Downloads folder.</source>
        <translation>Une copie partagée ne peut pas aller dans le dossier des posters %1, dont les posters appartiennent à des emplacements&#xa0;: enregistrez-la ailleurs, donnez-la, et l&apos;autre joueur la mettra dans son dossier Downloads.</translation>
    </message>
    <message>
        <source>%1 cannot be shared: %2</source>
        <translation>%1 ne peut pas être partagé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The shared copy %1 is written, with a GUID (%2) and model names of its own: it can go into any player&apos;s Downloads folder beside their own posters.</source>
        <extracomment>%1 is the file written, %2 its GUID (0x...). The other player puts the file in the game&apos;s Downloads folder.</extracomment>
        <translation>La copie partagée %1 est écrite, avec son propre GUID (%2) et ses propres noms de modèle&#xa0;: elle peut aller dans le dossier Downloads de n&apos;importe quel joueur, à côté de ses propres posters.</translation>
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
        <translation>Le poster ne passe pas la vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>The poster&apos;s model names carry no slot digits, so they cannot be given names of their own.</source>
        <translation>Les noms de modèle du poster ne portent pas de chiffres d&apos;emplacement&#xa0;; on ne peut donc pas leur donner des noms qui leur soient propres.</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>Le package ne contient aucune définition d&apos;objet (OBJD) dans son propre groupe.</translation>
    </message>
    <message>
        <source>The shared copy fails the check: %1</source>
        <translation>La copie partagée ne passe pas la vérification&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Created %1.</source>
        <translation>Créé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>Impossible de créer %1.</translation>
    </message>
    <message>
        <source>The posters switch was stored for %1; the posters here are left as they are.</source>
        <translation>L&apos;interrupteur des posters a été enregistré pour %1&#xa0;; les posters d&apos;ici sont laissés tels quels.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>it is too short to hold a text list</source>
        <translation>il est trop court pour contenir une liste de textes</translation>
    </message>
    <message>
        <source>its format code is %1, not %2</source>
        <translation>son code de format est %1, et non %2</translation>
    </message>
    <message>
        <source>it announces %1 strings but ends inside string %2</source>
        <translation>il annonce %1 chaînes mais s&apos;arrête dans la chaîne %2</translation>
    </message>
    <message>
        <source>it holds no image block</source>
        <translation>elle ne contient aucun bloc d&apos;image</translation>
    </message>
    <message>
        <source>its first block is &quot;%1&quot;, not an image</source>
        <translation>son premier bloc est «&#xa0;%1&#xa0;», et non une image</translation>
    </message>
    <message>
        <source>its image block is of version %1, not 7, 8 or 9</source>
        <translation>son bloc d&apos;image est en version %1, et non 7, 8 ou 9</translation>
    </message>
    <message>
        <source>it ends inside the image header</source>
        <translation>elle s&apos;arrête dans l&apos;en-tête de l&apos;image</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>le niveau %1 est de type inconnu %2</translation>
    </message>
    <message>
        <source>it ends inside its levels</source>
        <translation>elle s&apos;arrête dans ses niveaux</translation>
    </message>
    <message>
        <source>The texture area</source>
        <translation>La zone de texture</translation>
    </message>
    <message>
        <source>The slot identity</source>
        <translation>L&apos;identité de l&apos;emplacement</translation>
    </message>
    <message>
        <source>the GUID (fields 14 and 15)</source>
        <translation>le GUID (champs 14 et 15)</translation>
    </message>
    <message>
        <source>The poster name field</source>
        <translation>Le champ du nom du poster</translation>
    </message>
    <message>
        <source>The author name field</source>
        <translation>Le champ du nom de l&apos;auteur</translation>
    </message>
    <message>
        <source>The price field</source>
        <translation>Le champ du prix</translation>
    </message>
    <message>
        <source>the price (field 18)</source>
        <translation>le prix (champ 18)</translation>
    </message>
    <message>
        <source>The fun rating field</source>
        <translation>Le champ de la note Distraction</translation>
    </message>
    <message>
        <source>the fun rating (field 87)</source>
        <translation>la note Distraction (champ 87)</translation>
    </message>
    <message>
        <source>The room rating field</source>
        <translation>Le champ de la note Environnement</translation>
    </message>
    <message>
        <source>the room rating (field 88)</source>
        <translation>la note Environnement (champ 88)</translation>
    </message>
    <message>
        <source>string %1</source>
        <translation>la chaîne %1</translation>
    </message>
    <message>
        <source>the description of string %1</source>
        <translation>la description de la chaîne %1</translation>
    </message>
    <message>
        <source>%1 of language %2</source>
        <translation>%1 en langue %2</translation>
    </message>
    <message>
        <source>compressed data of %1</source>
        <translation>données compressées de la %1</translation>
    </message>
    <message>
        <source>%1 lies in %2, which is stored compressed: its bytes there are not the resource&apos;s fields.</source>
        <translation>%1 se trouve dans la %2, qui est stockée compressée&#xa0;: ses octets à cet endroit ne sont pas les champs de la ressource.</translation>
    </message>
    <message>
        <source>across a boundary of %1</source>
        <translation>à cheval sur une limite de la %1</translation>
    </message>
    <message>
        <source>%1 crosses the %2 of %3 (%4).</source>
        <translation>%1 chevauche %2 de la %3 (%4).</translation>
    </message>
    <message>
        <source>end</source>
        <translation>la fin</translation>
    </message>
    <message>
        <source>start</source>
        <translation>le début</translation>
    </message>
    <message>
        <source>outside every resource</source>
        <translation>hors de toute ressource</translation>
    </message>
    <message>
        <source>%1 lies outside every resource of the package.</source>
        <translation>%1 se trouve hors de toute ressource du package.</translation>
    </message>
    <message>
        <source>%1 lands in %2, not in %3.</source>
        <translation>%1 tombe dans la %2, et non dans %3.</translation>
    </message>
    <message>
        <source>the object definition (OBJD)</source>
        <translation>la définition d&apos;objet (OBJD)</translation>
    </message>
    <message>
        <source>%1 lands on byte %2 of the object definition, not on %3 at byte %4.</source>
        <translation>%1 tombe sur l&apos;octet %2 de la définition d&apos;objet, et non sur %3 à l&apos;octet %4.</translation>
    </message>
    <message>
        <source>%1 sets only the low byte of %2; its high byte, byte %3, is %4, not 0, so the rating would read as %5 or more.</source>
        <translation>%1 n&apos;écrit que l&apos;octet de poids faible de %2&#xa0;; son octet de poids fort, l&apos;octet %3, vaut %4 et non 0&#xa0;: la note se lirait donc %5 ou plus.</translation>
    </message>
    <message>
        <source>the catalogue text (CTSS)</source>
        <translation>le texte du catalogue (CTSS)</translation>
    </message>
    <message>
        <source>%1 holds a NUL at byte %2: the game would end the text there and misread the rest of the catalogue text.</source>
        <translation>%1 contient un NUL à l&apos;octet %2&#xa0;: le jeu terminerait le texte à cet endroit et lirait mal le reste du texte du catalogue.</translation>
    </message>
    <message>
        <source>The catalogue text (%1) cannot be read: %2.</source>
        <translation>Le texte du catalogue (%1) est illisible&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 lands in the name or header of the catalogue text, not in one of its strings.</source>
        <translation>%1 tombe dans le nom ou l&apos;en-tête du texte du catalogue, et non dans l&apos;une de ses chaînes.</translation>
    </message>
    <message>
        <source>, characters %1 to %2</source>
        <translation>, caractères %1 à %2</translation>
    </message>
    <message>
        <source>%1 lands in %2 of the catalogue text, not in its title (string 0).</source>
        <translation>%1 tombe dans %2 du texte du catalogue, et non dans son titre (chaîne 0).</translation>
    </message>
    <message>
        <source>%1 is not the whole title: the title takes %2, its NUL at byte %3.</source>
        <translation>%1 n&apos;est pas le titre entier&#xa0;: le titre occupe %2, son NUL à l&apos;octet %3.</translation>
    </message>
    <message>
        <source>, the title</source>
        <translation>, le titre</translation>
    </message>
    <message>
        <source>a texture (TXTR)</source>
        <translation>une texture (TXTR)</translation>
    </message>
    <message>
        <source>The texture (%1) cannot be read: %2.</source>
        <translation>La texture (%1) est illisible&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels</source>
        <translation>elle fait %1 x %2 pixels</translation>
    </message>
    <message>
        <source>its format is %1, not DXT5 (%2)</source>
        <translation>son format est %1, et non DXT5 (%2)</translation>
    </message>
    <message>
        <source>it holds %1 textures</source>
        <translation>elle contient %1 textures</translation>
    </message>
    <message>
        <source>it has %1 levels</source>
        <translation>elle a %1 niveaux</translation>
    </message>
    <message>
        <source>its level lies in a separate resource</source>
        <translation>son niveau se trouve dans une ressource séparée</translation>
    </message>
    <message>
        <source>its level holds %1 bytes, not %2</source>
        <translation>son niveau contient %1 octets, et non %2</translation>
    </message>
    <message>
        <source>The texture (%1) is not a single 256 x 512 DXT5 level: %2.</source>
        <translation>La texture (%1) n&apos;est pas un niveau DXT5 unique de 256 x 512&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The texture&apos;s picture data starts at byte %1, not at byte %2 where the poster&apos;s picture is written.</source>
        <translation>Les données d&apos;image de la texture commencent à l&apos;octet %1, et non à l&apos;octet %2 où l&apos;image du poster est écrite.</translation>
    </message>
    <message>
        <source>: the data of its single 256 x 512 DXT5 level</source>
        <translation>&#xa0;: les données de son niveau DXT5 unique de 256 x 512</translation>
    </message>
    <message>
        <source>The template is too short: %1 bytes, at least %2 are needed.</source>
        <translation>Le gabarit est trop court&#xa0;: %1 octets, il en faut au moins %2.</translation>
    </message>
    <message>
        <source>not known: the index cannot be read</source>
        <translation>inconnu&#xa0;: l&apos;index est illisible</translation>
    </message>
    <message>
        <source>The texture file is too short: %1 bytes, at least %2 are needed.</source>
        <translation>Le fichier de texture est trop court&#xa0;: %1 octets, il en faut au moins %2.</translation>
    </message>
    <message>
        <source>The texture file is not a DDS file.</source>
        <translation>Le fichier de texture n&apos;est pas un fichier DDS.</translation>
    </message>
    <message>
        <source>The texture is %1 x %2 pixels, not 256 x 512.</source>
        <translation>La texture fait %1 x %2 pixels, et non 256 x 512.</translation>
    </message>
    <message>
        <source>The texture is not compressed as DXT5.</source>
        <translation>La texture n&apos;est pas compressée en DXT5.</translation>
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
        <translation>Aucun programme n&apos;a pu être lancé pour afficher la page d&apos;aide. Ouvrez-la dans votre navigateur web&#xa0;: %1</translation>
    </message>
    <message>
        <source>No web browser could be started. The web site is at %1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. Le site web se trouve à l&apos;adresse %1</translation>
    </message>
</context>
<context>
    <name>WinePrefix</name>
    <message>
        <source>%1 is a network path, which has no folder here.</source>
        <translation>%1 est un chemin réseau, qui n&apos;a pas de dossier ici.</translation>
    </message>
    <message>
        <source>The prefix %1 has no drive %2: (no folder dosdevices/%3: leads anywhere).</source>
        <translation>Le préfixe %1 n&apos;a pas de lecteur %2: (le dossier dosdevices/%3: ne mène nulle part).</translation>
    </message>
</context>
<context>
    <name>WorkingFolder</name>
    <message>
        <source>The application folder, which can be written.</source>
        <translation>Le dossier de l&apos;application, accessible en écriture.</translation>
    </message>
    <message>
        <source>The application folder %1 cannot be written, so the working files are kept in your own data folder.</source>
        <translation>Le dossier de l&apos;application %1 n&apos;est pas accessible en écriture&#xa0;: les fichiers de travail sont donc gardés dans votre propre dossier de données.</translation>
    </message>
    <message>
        <source>Cannot write the working files in %1 or in %2.</source>
        <translation>Impossible d&apos;écrire les fichiers de travail dans %1 ou dans %2.</translation>
    </message>
</context>
<context>
    <name>WorkingRoom</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Impossible de créer un dossier de travail dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot lock the working folder %1.</source>
        <translation>Impossible de verrouiller le dossier de travail %1.</translation>
    </message>
</context>
<context>
    <name>posterctl</name>
    <message>
        <source>Answers every question Yes.</source>
        <translation>Répond Oui à toutes les questions.</translation>
    </message>
    <message>
        <source>The picture: 256 x 512, or any size with --fit.</source>
        <translation>L&apos;image&#xa0;: 256 x 512, ou toute taille avec --fit.</translation>
    </message>
    <message>
        <source>Another size: cover (fill) crops it, contain (whole) adds bars.</source>
        <extracomment>&quot;cover&quot; and &quot;contain&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Autre taille&#xa0;: cover (remplir) la rogne, contain (entière) ajoute des bandes.</translation>
    </message>
    <message>
        <source>The bars&apos; colour (#RRGGBB or a name).</source>
        <translation>La couleur des bandes (#RRGGBB ou un nom).</translation>
    </message>
    <message>
        <source>With --fit cover: the part kept, its centre as fractions of the picture (0.5,0.5 the middle) or top, bottom, left, right.</source>
        <extracomment>&quot;top, bottom, left, right&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Avec --fit cover&#xa0;: la partie gardée, son centre en fractions de l&apos;image (0.5,0.5 le milieu) ou top, bottom, left, right.</translation>
    </message>
    <message>
        <source>--crop-at goes with --fit cover.</source>
        <translation>--crop-at va avec --fit cover.</translation>
    </message>
    <message>
        <source>--fit is cover or contain, not &apos;%1&apos;.</source>
        <translation>--fit vaut cover ou contain, et non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour (#RRGGBB or a name such as black).</source>
        <translation>&apos;%1&apos; n&apos;est pas une couleur (#RRGGBB ou un nom comme black).</translation>
    </message>
    <message>
        <source>--crop-at is X,Y (each 0 to 1) or top, bottom, left, right, not &apos;%1&apos;.</source>
        <translation>--crop-at vaut X,Y (chacun de 0 à 1) ou top, bottom, left, right, et non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The poster&apos;s name.</source>
        <translation>Le nom du poster.</translation>
    </message>
    <message>
        <source>The author&apos;s name.</source>
        <translation>Le nom de l&apos;auteur.</translation>
    </message>
    <message>
        <source>The price, 0 to 65535.</source>
        <translation>Le prix, de 0 à 65535.</translation>
    </message>
    <message>
        <source>The fun rating, 1 to 10.</source>
        <translation>La note Distraction, de 1 à 10.</translation>
    </message>
    <message>
        <source>The room rating, 1 to 10.</source>
        <translation>La note Environnement, de 1 à 10.</translation>
    </message>
    <message>
        <source>The slot, 01 to 10 (or 1 to 10).</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots; a poster imported into a slot replaces the one there.</extracomment>
        <translation>L&apos;emplacement, de 01 à 10 (ou de 1 à 10).</translation>
    </message>
    <message>
        <source>give the picture with --image FILE.</source>
        <translation>indiquez l&apos;image avec --image FILE.</translation>
    </message>
    <message>
        <source>the slot is one of 01 to 10, not &apos;%1&apos;.</source>
        <translation>l&apos;emplacement va de 01 à 10, et non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 attend un nombre entier de %2 à %3, et non &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>a picture of another size is fitted with --fit cover (it fills the poster; what overhangs is cut off) or --fit contain (the whole picture, on bars of --bars COLOUR).</source>
        <translation>une image d&apos;une autre taille s&apos;ajuste avec --fit cover (elle remplit le poster&#xa0;; ce qui dépasse est coupé) ou --fit contain (l&apos;image entière, sur des bandes de --bars COLOUR).</translation>
    </message>
    <message>
        <source>Prints the posters as JSON, for scripts.</source>
        <translation>Affiche les posters en JSON, pour les scripts.</translation>
    </message>
    <message>
        <source>The poster&apos;s slot, 01 to 10 (or 1 to 10).</source>
        <translation>L&apos;emplacement du poster, de 01 à 10 (ou de 1 à 10).</translation>
    </message>
    <message>
        <source>No posters in %1</source>
        <translation>Aucun poster dans %1</translation>
    </message>
    <message>
        <source>SLOT</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s slot.</extracomment>
        <translation>EMPLACEMENT</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s name.</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>STATE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: whether the poster is switched on or off.</extracomment>
        <translation>ÉTAT</translation>
    </message>
    <message>
        <source>PRICE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s price in the game.</extracomment>
        <translation>PRIX</translation>
    </message>
    <message>
        <source>FUN</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s fun rating.</extracomment>
        <translation>DISTRACTION</translation>
    </message>
    <message>
        <source>ROOM</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s room rating.</extracomment>
        <translation>ENVIRONNEMENT</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched on.</extracomment>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched off (the game does not load it).</extracomment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s title in the game&apos;s catalogue.</extracomment>
        <translation>TITRE</translation>
    </message>
    <message>
        <source>there is no poster in slot %1 in %2.</source>
        <extracomment>%1 is a slot (01 to 10), %2 the posters folder.</extracomment>
        <translation>il n&apos;y a aucun poster dans l&apos;emplacement %1 de %2.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters (%2); give the entry of the one you mean, as &apos;posterctl delete ENTRY&apos; takes it, or remove the others from %3.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their files, %3 the posters folder.</extracomment>
        <translation>
            <numerusform>l&apos;emplacement %1 contient %n poster (%2)&#xa0;; indiquez l&apos;entrée de celui que vous voulez, telle que &apos;posterctl delete ENTRY&apos; la prend, ou retirez les autres de %3.</numerusform>
            <numerusform>l&apos;emplacement %1 contient %n posters (%2)&#xa0;; indiquez l&apos;entrée de celui que vous voulez, telle que &apos;posterctl delete ENTRY&apos; la prend, ou retirez les autres de %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>give one entry as &apos;posterctl list&apos; shows it (&apos;Slot-03  Sunset&apos;, in quotes), or --slot NN.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>indiquez une entrée telle que &apos;posterctl list&apos; l&apos;affiche (&apos;Slot-03  Sunset&apos;, entre guillemets), ou --slot NN.</translation>
    </message>
    <message>
        <source>Slot %1: %2 (%3)</source>
        <extracomment>%1 is a slot (01 to 10), %2 the name of the poster in it, %3 its file.</extracomment>
        <translation>Emplacement %1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>there is no poster &apos;%1&apos; in %2.</source>
        <extracomment>%1 is a list entry (&quot;Slot-03 Sunset&quot;), %2 the posters folder.</extracomment>
        <translation>il n&apos;y a aucun poster &apos;%1&apos; dans %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Imports a picture as a poster (256 x 512, or any size with --fit).</source>
        <translation>Importe une image comme poster (256 x 512, ou toute taille avec --fit).</translation>
    </message>
    <message>
        <source>Lists the posters (switched-off ones too) with what their packages hold.</source>
        <translation>Liste les posters (désactivés compris) avec le contenu de leurs packages.</translation>
    </message>
    <message>
        <source>Deletes the poster of one list entry, or the one in slot NN.</source>
        <translation>Supprime le poster d&apos;une entrée de la liste, ou celui de l&apos;emplacement NN.</translation>
    </message>
    <message>
        <source>The entry as the manager shows it: &apos;Slot-03  Sunset&apos;.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>L&apos;entrée telle que le gestionnaire l&apos;affiche&#xa0;: &apos;Slot-03  Sunset&apos;.</translation>
    </message>
    <message>
        <source>Writes the picture of the poster in slot NN, as the game shows it, to FILE.png.</source>
        <translation>Écrit l&apos;image du poster de l&apos;emplacement NN, telle que le jeu l&apos;affiche, dans FILE.png.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>L&apos;image à écrire.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is how the command line is written (&quot;posterctl [--downloads DIR] COMMAND [options]&quot;).</extracomment>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Makes and manages the posters in the game&apos;s Downloads folder.</source>
        <translation>Crée et gère les posters dans le dossier Downloads du jeu.</translation>
    </message>
    <message>
        <source>Options of every command (before or after it):</source>
        <translation>Options de toutes les commandes (avant ou après la commande)&#xa0;:</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder, in place of the one found or chosen.</source>
        <translation>Le dossier Downloads du jeu, à la place de celui trouvé ou choisi.</translation>
    </message>
    <message>
        <source>Shows this help, or a command&apos;s own.</source>
        <translation>Affiche cette aide, ou celle d&apos;une commande.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 failed, 2 usage error, 3 declined.</source>
        <translation>Codes de sortie&#xa0;: 0 réussi, 1 échec, 2 erreur d&apos;utilisation, 3 refusé.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 is why the folder given may not be the game&apos;s Downloads folder.</extracomment>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>the game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>le jeu n&apos;avait pas encore créé son dossier Downloads&#xa0;; il vient donc d&apos;être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the game&apos;s Downloads folder %1 is not there (see &apos;posterctl where&apos;). Start the game once so that it makes the folder, choose the folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>le dossier Downloads du jeu %1 n&apos;existe pas (voir &apos;posterctl where&apos;). Lancez le jeu une fois pour qu&apos;il crée le dossier, choisissez le dossier avec &apos;posterctl set-downloads DIR&apos;, ou indiquez-le avec --downloads DIR.</translation>
    </message>
    <message>
        <source>Makes and manages the game&apos;s posters.</source>
        <translation>Crée et gère les posters du jeu.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder.</source>
        <translation>Le dossier Downloads du jeu.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <extracomment>The description of posterctl&apos;s first argument, the command (import, list, ...).</extracomment>
        <translation>L&apos;action à effectuer.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Switched off %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>%n fichier de poster désactivé dans %1</numerusform>
            <numerusform>%n fichiers de poster désactivés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switched on %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>%n fichier de poster activé dans %1</numerusform>
            <numerusform>%n fichiers de poster activés dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched off.</extracomment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched on.</extracomment>
        <translation>activé</translation>
    </message>
    <message>
        <source>grayed</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: neither on nor off (the window&apos;s check box shows it grayed); the posters are left as they are.</extracomment>
        <translation>grisé</translation>
    </message>
    <message>
        <source>Nothing stored yet.</source>
        <translation>Rien d&apos;enregistré pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name).</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Enregistré pour %1 (enregistré sans son dossier&#xa0;: le dossier que nomment les paramètres du jeu).</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name), not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Enregistré pour %1 (enregistré sans son dossier&#xa0;: le dossier que nomment les paramètres du jeu), et non pour ce dossier&#xa0;: ses posters sont laissés tels quels au démarrage.</translation>
    </message>
    <message>
        <source>Stored for %1.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Enregistré pour %1.</translation>
    </message>
    <message>
        <source>Stored for %1, not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Enregistré pour %1, et non pour ce dossier&#xa0;: ses posters sont laissés tels quels au démarrage.</translation>
    </message>
    <message numerus="yes">
        <source>%n enabled poster file(s)</source>
        <translation>
            <numerusform>%n fichier de poster activé</numerusform>
            <numerusform>%n fichiers de poster activés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n switched-off poster file(s)</source>
        <translation>
            <numerusform>%n fichier de poster désactivé</numerusform>
            <numerusform>%n fichiers de poster désactivés</numerusform>
        </translation>
    </message>
    <message>
        <source>Given with --downloads. Without it: %1</source>
        <extracomment>%1 is the Downloads folder used when --downloads is not given.</extracomment>
        <translation>Indiqué avec --downloads. Sans cette option&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>It is the first of the %n games found; &apos;posterctl use N&apos; picks another.</source>
        <extracomment>%n is how many copies of the game were found (two or more).</extracomment>
        <translation>
            <numerusform>C&apos;est le premier des %n jeux trouvés&#xa0;; &apos;posterctl use N&apos; en choisit un autre.</numerusform>
            <numerusform>C&apos;est le premier des %n jeux trouvés&#xa0;; &apos;posterctl use N&apos; en choisit un autre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Working folder: %1</source>
        <extracomment>%1 is the folder that holds the working files, or why there is none.</extracomment>
        <translation>Dossier de travail&#xa0;: %1</translation>
    </message>
    <message>
        <source>[in use]</source>
        <extracomment>Said after the game whose Downloads folder is in use, in the list of games found.</extracomment>
        <translation>[utilisé]</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes its Downloads folder and picks it.</source>
        <extracomment>%1 is the game&apos;s number in the list.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; crée son dossier Downloads et le choisit.</translation>
    </message>
    <message>
        <source>Where the games were looked for:</source>
        <translation>Où les jeux ont été cherchés&#xa0;:</translation>
    </message>
    <message>
        <source>Makes the game&apos;s Downloads folder when it is not there yet.</source>
        <translation>Crée le dossier Downloads du jeu s&apos;il n&apos;existe pas encore.</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (no game is found on this computer).</source>
        <translation>indiquez le numéro d&apos;un jeu tel que &apos;posterctl where&apos; les liste (aucun jeu n&apos;a été trouvé sur cet ordinateur).</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (1 to %1).</source>
        <extracomment>%1 is how many games &apos;posterctl where&apos; lists.</extracomment>
        <translation>indiquez le numéro d&apos;un jeu tel que &apos;posterctl where&apos; les liste (de 1 à %1).</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes it.</source>
        <extracomment>%1 is the game&apos;s number in the list of &apos;posterctl where&apos;.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; le crée.</translation>
    </message>
    <message>
        <source>The posters are now for %1</source>
        <extracomment>%1 describes the copy of the game picked (its edition and its Downloads folder).</extracomment>
        <translation>Les posters sont désormais destinés à %1</translation>
    </message>
    <message>
        <source>Forgets the chosen folder.</source>
        <translation>Oublie le dossier choisi.</translation>
    </message>
    <message>
        <source>give one folder, or --clear.</source>
        <translation>indiquez un dossier, ou --clear.</translation>
    </message>
    <message>
        <source>Forgot the chosen Downloads folder; the one the game&apos;s settings name is used again.</source>
        <translation>Dossier Downloads choisi oublié&#xa0;; celui que nomment les paramètres du jeu est de nouveau utilisé.</translation>
    </message>
    <message>
        <source>The Downloads folder is now %1</source>
        <translation>Le dossier Downloads est désormais %1</translation>
    </message>
    <message>
        <source>Switches every poster off, so the game ignores them.</source>
        <translation>Désactive tous les posters, pour que le jeu les ignore.</translation>
    </message>
    <message>
        <source>Switches the posters on again.</source>
        <translation>Réactive les posters.</translation>
    </message>
    <message>
        <source>Shows the stored switch state and how many posters are on and off.</source>
        <translation>Affiche l&apos;état enregistré de l&apos;interrupteur et le nombre de posters activés et désactivés.</translation>
    </message>
    <message>
        <source>Shows the Downloads folder and the working folder in use, and why.</source>
        <translation>Affiche le dossier Downloads et le dossier de travail utilisés, et pourquoi.</translation>
    </message>
    <message>
        <source>Makes game N (as &apos;where&apos; lists them) the one the posters are for.</source>
        <translation>Destine les posters au jeu N (tel que &apos;where&apos; les liste).</translation>
    </message>
    <message>
        <source>The game&apos;s number.</source>
        <translation>Le numéro du jeu.</translation>
    </message>
    <message>
        <source>Remembers DIR as the game&apos;s Downloads folder (--clear forgets it).</source>
        <translation>Retient DIR comme dossier Downloads du jeu (--clear l&apos;oublie).</translation>
    </message>
    <message>
        <source>The Downloads folder.</source>
        <translation>Le dossier Downloads.</translation>
    </message>
    <message>
        <source>Template: %1 (%2 bytes)</source>
        <extracomment>%1 is the template package&apos;s file, %2 its size in bytes.</extracomment>
        <translation>Gabarit&#xa0;: %1 (%2 octets)</translation>
    </message>
    <message>
        <source>DBPF %1.%2, index %3.%4 (%5-byte entries) at byte %6, %7 resources:</source>
        <extracomment>The package&apos;s header: %1 and %2 its format&apos;s version, %3 and %4 its index&apos;s version, %5 the size of an index entry in bytes, %6 where the index starts, %7 how many resources the package holds. &quot;DBPF&quot; is the name of the format.</extracomment>
        <translation>DBPF %1.%2, index %3.%4 (entrées de %5 octets) à l&apos;octet %6, %7 ressources&#xa0;:</translation>
    </message>
    <message>
        <source>compressed</source>
        <extracomment>Said of a resource that is stored compressed in the package.</extracomment>
        <translation>compressée</translation>
    </message>
    <message>
        <source>Fields of the patch layout:</source>
        <extracomment>The fields the import writes into the template (its name, price, picture...), with where each lands.</extracomment>
        <translation>Champs que le patch écrit, et où ils tombent&#xa0;:</translation>
    </message>
    <message>
        <source>The object&apos;s look, as the game finds it:</source>
        <translation>L&apos;apparence de l&apos;objet, telle que le jeu la trouve&#xa0;:</translation>
    </message>
    <message>
        <source>give at most one template file.</source>
        <translation>indiquez au plus un fichier gabarit.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Every field lands where it should, and the object&apos;s look resolves.</source>
        <translation>Chaque champ tombe là où il doit, et l&apos;apparence de l&apos;objet est bien résolue.</translation>
    </message>
    <message>
        <source>Every field lands where it should; the template takes the patch, with the warnings above.</source>
        <translation>Chaque champ tombe là où il doit&#xa0;; le gabarit accepte le patch, avec les avertissements ci-dessus.</translation>
    </message>
    <message>
        <source>%1: %2 enabled poster(s), %3 switched off; nothing wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files.</extracomment>
        <translation>%1&#xa0;: %2 poster(s) activé(s), %3 désactivé(s)&#xa0;; aucun problème.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 enabled poster(s), %3 switched off; %n thing(s) wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files, %n the number of things wrong with them (the lines above).</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2 poster(s) activé(s), %3 désactivé(s)&#xa0;; %n problème.</numerusform>
            <numerusform>%1&#xa0;: %2 poster(s) activé(s), %3 désactivé(s)&#xa0;; %n problèmes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checks that a template package takes the patch.</source>
        <translation>Vérifie qu&apos;un package gabarit accepte le patch.</translation>
    </message>
    <message>
        <source>The template (default: the one beside posterctl).</source>
        <translation>Le gabarit (par défaut&#xa0;: celui qui se trouve à côté de posterctl).</translation>
    </message>
    <message>
        <source>Looks over the posters folder as the game will load it.</source>
        <translation>Examine le dossier des posters tel que le jeu le chargera.</translation>
    </message>
    <message>
        <source>(no terminal to answer on; --yes answers yes)</source>
        <extracomment>Why a question was answered No without asking (&quot;--yes&quot; is an option&apos;s name).</extracomment>
        <translation>(aucun terminal pour répondre&#xa0;; --yes répond oui)</translation>
    </message>
    <message>
        <source>Filling the poster (--fit cover).</source>
        <translation>Remplissage du poster (--fit cover).</translation>
    </message>
    <message>
        <source>Showing the whole picture on bars of #%1 (--fit contain).</source>
        <extracomment>%1 is the bars&apos; colour as six hexadecimal digits (RRGGBB).</extracomment>
        <translation>Affichage de l&apos;image entière sur des bandes #%1 (--fit contain).</translation>
    </message>
    <message>
        <source></source>
        <comment>The command-line program posterctl: its help and what it prints. Messages in lower case follow &quot;posterctl COMMAND: &quot;, which is added in front of them. Keep as they are: the program&apos;s and the commands&apos; names (posterctl, import, where, set-downloads...), option names (--fit, --slot, --downloads...), the values options take (cover, contain, top, bottom, left, right), and the placeholders of the syntax (FILE, DIR, N, NN, COLOUR, X,Y, ENTRY). &apos;Slot-03 Sunset&apos; is a list entry as the manager shows it: &quot;Slot-&quot; stays as it is.</comment>
        <translation></translation>
    </message>
    <message>
        <source>posterctl: unknown language &apos;%1&apos;; the languages are: %2</source>
        <translation>posterctl: langue inconnue «&#xa0;%1&#xa0;»&#xa0;; langues disponibles&#xa0;: %2</translation>
    </message>
    <message>
        <source>Speaks this language (en, de, fr, ...) in place of the system&apos;s.</source>
        <translation>Utilise cette langue (en, de, fr, ...) au lieu de celle du système.</translation>
    </message>
    <message>
        <source>Speaks this language in place of the system&apos;s.</source>
        <translation>Utilise cette langue au lieu de celle du système.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads); nothing was done.</source>
        <translation>le dossier %1 n&apos;existe pas (indiqué avec --downloads)&#xa0;; rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more; nothing was done. Bring it back, choose another with &apos;posterctl set-downloads DIR&apos;, or go back to the game&apos;s own with &apos;posterctl set-downloads --clear&apos;.</source>
        <translation>le dossier Downloads que vous avez choisi, %1, n&apos;existe plus&#xa0;; rien n&apos;a été fait. Rétablissez-le, choisissez-en un autre avec &apos;posterctl set-downloads DIR&apos;, ou revenez à celui du jeu avec &apos;posterctl set-downloads --clear&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>Lancez le jeu une fois, choisissez son dossier Downloads avec &apos;posterctl set-downloads DIR&apos;, ou indiquez-le avec --downloads DIR.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads).</source>
        <translation>le dossier %1 n&apos;existe pas (indiqué avec --downloads).</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more: the other commands stop until it is back, or until &apos;posterctl set-downloads --clear&apos; goes back to the game&apos;s own.</source>
        <translation>le dossier Downloads que vous avez choisi, %1, n&apos;existe plus&#xa0;: les autres commandes s&apos;arrêtent jusqu&apos;à son retour, ou jusqu&apos;à ce que &apos;posterctl set-downloads --clear&apos; revienne à celui du jeu.</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <extracomment>The answers a yes-or-no question takes on the terminal, yes first, the default (No) in capitals: the first letter of the language&apos;s own yes, then of its no.</extracomment>
        <translation>[o/N]</translation>
    </message>
    <message>
        <source>y|yes</source>
        <extracomment>The words that answer yes on the terminal, separated by |: the short one that the question&apos;s hint shows (&quot;[y/N]&quot;), then the whole word (and a spelling without accents, if any). English&apos;s y and yes are taken in every language.</extracomment>
        <translation>o|oui</translation>
    </message>
    <message>
        <source>Only the poster in slot NN (01 to 10).</source>
        <translation>Seulement le poster de l&apos;emplacement NN (01 à 10).</translation>
    </message>
    <message>
        <source>Moves the game&apos;s whole file of catalogue pictures aside; the game makes it anew.</source>
        <translation>Met de côté tout le fichier des images du catalogue du jeu&#xa0;; le jeu le recrée.</translation>
    </message>
    <message>
        <source>give --slot NN or --all, not both.</source>
        <translation>indiquez --slot NN ou --all, pas les deux.</translation>
    </message>
    <message>
        <source>give the slot and the file to write: share --slot NN FILE.package</source>
        <translation>indiquez l&apos;emplacement et le fichier à écrire&#xa0;: share --slot NN FILE.package</translation>
    </message>
    <message>
        <source>slot %1 holds more than one poster (%2); delete the one you do not want first.</source>
        <translation>l&apos;emplacement %1 contient plus d&apos;un poster (%2)&#xa0;; supprimez d&apos;abord celui que vous ne voulez pas.</translation>
    </message>
    <message>
        <source>Takes the posters&apos; old pictures out of the game&apos;s catalogue pictures, so the game draws them anew.</source>
        <translation>Retire les anciennes images des posters des images du catalogue du jeu, pour que le jeu les redessine.</translation>
    </message>
    <message>
        <source>Writes a copy of the poster in slot NN with a GUID and names of its own, to give to other players.</source>
        <translation>Écrit une copie du poster de l&apos;emplacement NN avec son propre GUID et ses propres noms, à donner à d&apos;autres joueurs.</translation>
    </message>
    <message>
        <source>The shared copy to write.</source>
        <translation>La copie partagée à écrire.</translation>
    </message>
    <message>
        <source>A picture&apos;s transparent parts are laid on it too; white if not given.</source>
        <extracomment>Follows &quot;The bars&apos; colour (#RRGGBB or a name).&quot; in the help of --bars.</extracomment>
        <translation>Les parties transparentes d&apos;une image y sont aussi posées&#xa0;; blanc si elle n&apos;est pas indiquée.</translation>
    </message>
    <message>
        <source>nothing was imported. Give a name the catalogue can show, or add --yes to import the poster without a title.</source>
        <translation>rien n&apos;a été importé. Indiquez un nom que le catalogue peut afficher, ou ajoutez --yes pour importer le poster sans titre.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters: %2. Give the entry of the one you mean in place of --slot: &apos;posterctl export ENTRY FILE.png&apos;.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their entries (&apos;Slot-05 Moon&apos; (Moon.slot05.package), ...). Keep &quot;ENTRY&quot; and &quot;FILE.png&quot; as they are.</extracomment>
        <translation>
            <numerusform>l&apos;emplacement %1 contient %n poster&#xa0;: %2. Indiquez l&apos;entrée de celui que vous voulez à la place de --slot&#xa0;: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
            <numerusform>l&apos;emplacement %1 contient %n posters&#xa0;: %2. Indiquez l&apos;entrée de celui que vous voulez à la place de --slot&#xa0;: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>give the slot or the entry, and a PNG file: export --slot NN FILE.png, or export &apos;Slot-03  Sunset&apos; FILE.png.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>indiquez l&apos;emplacement ou l&apos;entrée, et un fichier PNG&#xa0;: export --slot NN FILE.png, ou export &apos;Slot-03  Sunset&apos; FILE.png.</translation>
    </message>
    <message>
        <source>Or a poster package and a PNG file: export FILE.package FILE.png</source>
        <translation>Ou un package de poster et un fichier PNG&#xa0;: export FILE.package FILE.png</translation>
    </message>
    <message>
        <source>In place of --slot: the entry as the manager shows it, or a poster package (FILE.package) to read.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>À la place de --slot&#xa0;: l&apos;entrée telle que le gestionnaire l&apos;affiche, ou un package de poster (FILE.package) à lire.</translation>
    </message>
    <message>
        <source>Games found:</source>
        <extracomment>The heading of the numbered list of games &apos;posterctl where&apos; shows.</extracomment>
        <translation>Jeux trouvés&#xa0;:</translation>
    </message>
    <message>
        <source>The transparent parts are laid on #%1 (--bars).</source>
        <extracomment>%1 is the colour as six hexadecimal digits (RRGGBB); &quot;--bars&quot; is the option&apos;s name.</extracomment>
        <translation>Les parties transparentes sont posées sur #%1 (--bars).</translation>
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
        <translation>Utilisation&#xa0;: velvane-posters [--language CODE] [--version] [--help]
Ouvre la fenêtre qui fait d&apos;une image de 256 x 512 un poster pour le jeu.
  --language CODE  Utilise cette langue (en, de, fr, ...) au lieu de celle du système.
  --version        Affiche la version.
  --help           Affiche cette aide.
</translation>
    </message>
    <message>
        <source>velvane-posters PICTURE opens the window with that picture chosen, as Browse does; while a window is open, it takes the picture.
</source>
        <extracomment>The window program&apos;s --help, after its list of options. Keep the program&apos;s name as it is; PICTURE stands for a picture file the player names.</extracomment>
        <translation>velvane-posters PICTURE ouvre la fenêtre avec cette image choisie, comme le fait Choisir&#xa0;; si une fenêtre est déjà ouverte, c&apos;est elle qui reçoit l&apos;image.
</translation>
    </message>
</context>
</TS>
