<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>Import</source>
        <extracomment>Drawn on the import button, 117 x 37 pixels beside an arrow: about 9 letters at most (79 pixels).</extracomment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>Drawn on the button that opens the poster manager, 133 x 21 pixels (125 for the words).</extracomment>
        <translation>Gestor de pósteres</translation>
    </message>
    <message>
        <source>Browse</source>
        <extracomment>Drawn on the small gold button that chooses the picture, 56 x 16 pixels: one short word (50 pixels).</extracomment>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <extracomment>First line of the web-site banner, 128 pixels.</extracomment>
        <translation>Visita nuestra web</translation>
    </message>
    <message>
        <source>posters, tips, news</source>
        <extracomment>Second line of the web-site banner, small letters, 128 pixels.</extracomment>
        <translation>pósteres y noticias</translation>
    </message>
    <message>
        <source>Posters on</source>
        <extracomment>The posters switch in the title band when posters are on, beside its toggle: 78 pixels.</extracomment>
        <translation>Con pósteres</translation>
    </message>
    <message>
        <source>Posters off</source>
        <extracomment>The posters switch when posters are switched off: 78 pixels.</extracomment>
        <translation>Sin pósteres</translation>
    </message>
    <message>
        <source>Posters</source>
        <extracomment>The posters switch while its state is not known: 78 pixels.</extracomment>
        <translation>Pósteres</translation>
    </message>
    <message>
        <source>Your own picture,
framed for the game.</source>
        <extracomment>Under the emblem of the main window, two centred lines of about 150 pixels; the line break may move.</extracomment>
        <translation>Tu imagen, enmarcada
para el juego.</translation>
    </message>
    <message>
        <source>your poster hangs here</source>
        <extracomment>On the empty wall where the poster preview hangs, under &quot;256 x 512&quot;, 250 pixels.</extracomment>
        <translation>tu póster cuelga aquí</translation>
    </message>
</context>
<context>
    <name>BitmapSelection</name>
    <message>
        <source>Not a valid Poster size (256x512).</source>
        <translation>El tamaño no es válido para un póster (256x512).</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2.</source>
        <translation>La imagen %1 es demasiado grande: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be read.</source>
        <translation>El archivo %1 no es una imagen que se pueda leer.</translation>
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
        <translation>no es un paquete válido: %1</translation>
    </message>
    <message>
        <source>the poster names no model, which the key is made of</source>
        <translation>el póster no indica ningún modelo, y la clave se forma a partir de él</translation>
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
        <translation>El juego está en marcha (%1), así que sus imágenes del catálogo se han dejado como estaban. %2</translation>
    </message>
    <message>
        <source>%1 is held open by another program (the game, most likely), so it was left as it is. %2</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 how to redraw the picture in the game.</extracomment>
        <translation>%1 está abierto en otro programa (seguramente el juego), así que se ha dejado como estaba. %2</translation>
    </message>
    <message>
        <source>If Buy mode shows the poster&apos;s old picture, Ctrl+right-click that picture in the catalogue: the game draws it again.</source>
        <translation>Si el modo Comprar muestra la imagen antigua del póster, haz Ctrl+clic derecho en esa imagen del catálogo: el juego la vuelve a dibujar.</translation>
    </message>
    <message>
        <source>The game keeps no catalogue pictures beside %1 yet: there is nothing to refresh.</source>
        <translation>El juego todavía no guarda imágenes del catálogo junto a %1: no hay nada que actualizar.</translation>
    </message>
    <message>
        <source>The catalogue picture of %1 cannot be found in the game&apos;s cache (%2), so the cache was left as it is. %3</source>
        <extracomment>%1 is a poster file, %2 why its key cannot be told, %3 how to redraw the picture.</extracomment>
        <translation>La imagen del catálogo de %1 no se encuentra en la caché del juego (%2), así que la caché se ha dejado como estaba. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 cannot be read (%2), so the file was left as it is. %3</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 what is wrong with it, %3 how to redraw the picture in the game.</extracomment>
        <translation>No se pueden leer las imágenes del catálogo del juego, %1 (%2), así que el archivo se ha dejado como estaba. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue holds no picture of this poster that could be found. %1</source>
        <translation>El catálogo del juego no contiene ninguna imagen de este póster que se pueda encontrar. %1</translation>
    </message>
    <message numerus="yes">
        <source>The game&apos;s catalogue kept %n old picture(s) of this poster: taken out of %1, so the game draws the new one when it next starts (the file as it was is kept as %2).</source>
        <extracomment>%n is how many pictures were taken out, %1 the game&apos;s file of catalogue pictures, %2 the copy kept of it.</extracomment>
        <translation>
            <numerusform>El catálogo del juego guardaba %n imagen antigua de este póster: se ha quitado de %1, así que el juego dibujará la nueva la próxima vez que se inicie (el archivo tal como estaba se conserva como %2).</numerusform>
            <numerusform>El catálogo del juego guardaba %n imágenes antiguas de este póster: se han quitado de %1, así que el juego dibujará la nueva la próxima vez que se inicie (el archivo tal como estaba se conserva como %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 were moved aside to %2: the game draws every catalogue picture anew when it next starts, which takes a while once.</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 the name it was moved to.</extracomment>
        <translation>Las imágenes del catálogo del juego, %1, se han apartado como %2: el juego volverá a dibujar todas las imágenes del catálogo la próxima vez que se inicie, lo que esa vez tardará un rato.</translation>
    </message>
</context>
<context>
    <name>ChosenDownloadFolder</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>No existe la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 is the posters folder itself; the Downloads folder is the one above it: %2</source>
        <translation>%1 es la propia carpeta de los pósteres; la carpeta Downloads es la que está justo por encima: %2</translation>
    </message>
    <message>
        <source>%1 holds the game&apos;s Downloads folder; the posters go there: %2</source>
        <translation>%1 contiene la carpeta Downloads del juego; los pósteres van allí: %2</translation>
    </message>
    <message>
        <source>%1 is not a Downloads folder, nor inside one. The game loads posters only from &quot;Downloads&quot; in its folder under &quot;EA Games&quot; in your documents: posters put here may not show in the game.</source>
        <translation>%1 no es una carpeta Downloads ni está dentro de una. El juego solo carga pósteres de &quot;Downloads&quot;, en su carpeta dentro de &quot;EA Games&quot; en tus documentos: puede que los pósteres que pongas aquí no aparezcan en el juego.</translation>
    </message>
    <message>
        <source>Chosen by you; &apos;posterctl set-downloads --clear&apos; goes back to the folder the game&apos;s settings name.</source>
        <translation>Elegida por ti; &apos;posterctl set-downloads --clear&apos; vuelve a la carpeta que indica la configuración del juego.</translation>
    </message>
    <message>
        <source>The folder you chose, %1, is not there; using the one the game&apos;s settings name.</source>
        <translation>La carpeta que elegiste, %1, no está; se usa la que indica la configuración del juego.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings, but not there: start the game once, or choose the folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Encontrada a partir de la configuración del juego, pero no existe: inicia el juego una vez o elige la carpeta con &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings.</source>
        <translation>Encontrada a partir de la configuración del juego.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found.</source>
        <translation>No se ha encontrado la carpeta Downloads del juego.</translation>
    </message>
    <message>
        <source>Choose the folder where the game keeps its downloads (&quot;Downloads&quot; in the game&apos;s folder under &quot;EA Games&quot; in your documents), or go on without it: posters cannot be imported until a Downloads folder is there.</source>
        <translation>Elige la carpeta donde el juego guarda sus descargas (&quot;Downloads&quot;, en la carpeta del juego dentro de &quot;EA Games&quot; en tus documentos), o sigue sin ella: no se podrán importar pósteres hasta que exista una carpeta Downloads.</translation>
    </message>
    <message>
        <source>The Downloads folder you chose, %1, is not there any more.</source>
        <translation>La carpeta Downloads que elegiste, %1, ya no está.</translation>
    </message>
    <message>
        <source>Until it is back, posters go to the folder the game&apos;s settings name: %1</source>
        <translation>Hasta que vuelva, los pósteres van a la carpeta que indica la configuración del juego: %1</translation>
    </message>
    <message>
        <source>Use this folder all the same?</source>
        <translation>¿Usar esta carpeta de todos modos?</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>No se puede crear la carpeta de pósteres %1.</translation>
    </message>
    <message>
        <source>Start the game once, or choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Inicia el juego una vez o elige su carpeta Downloads con &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, and then this program again.</source>
        <translation>Inicia el juego una vez y, después, este programa de nuevo.</translation>
    </message>
    <message>
        <source>It should be at %1. The game makes it when it first starts.</source>
        <translation>Debería estar en %1. El juego la crea la primera vez que se inicia.</translation>
    </message>
</context>
<context>
    <name>CutShortWork</name>
    <message>
        <source>The import of %1 into slot %2 was cut short before its poster was in place; it was undone, and the slot keeps what it had.</source>
        <translation>La importación de %1 en la ranura %2 se interrumpió antes de que su póster estuviera en su sitio; se ha deshecho, y la ranura conserva lo que tenía.</translation>
    </message>
    <message>
        <source>The import of %1 into slot %2 was cut short; it was finished.</source>
        <translation>La importación de %1 en la ranura %2 se interrumpió; se ha terminado.</translation>
    </message>
    <message>
        <source>The poster it replaces is still there: %1</source>
        <translation>El póster al que reemplaza sigue ahí: %1</translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters off was cut short; it was finished: %n poster(s) switched off.</source>
        <translation>
            <numerusform>La desactivación de los pósteres se interrumpió; se ha terminado: %n póster desactivado.</numerusform>
            <numerusform>La desactivación de los pósteres se interrumpió; se ha terminado: %n pósteres desactivados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters on was cut short; it was finished: %n poster(s) switched on.</source>
        <translation>
            <numerusform>La activación de los pósteres se interrumpió; se ha terminado: %n póster activado.</numerusform>
            <numerusform>La activación de los pósteres se interrumpió; se ha terminado: %n pósteres activados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switching the posters off was cut short and could not be finished; they were switched back on:</source>
        <translation>La desactivación de los pósteres se interrumpió y no se pudo terminar; se han vuelto a activar:</translation>
    </message>
    <message>
        <source>Switching the posters on was cut short and could not be finished; they were switched back off:</source>
        <translation>La activación de los pósteres se interrumpió y no se pudo terminar; se han vuelto a desactivar:</translation>
    </message>
    <message>
        <source>A change to the posters was cut short before it began; nothing needed mending.</source>
        <translation>Un cambio en los pósteres se interrumpió antes de empezar; no había nada que reparar.</translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>Documents folder (HKEY_CURRENT_USER\%1, %2): %3</source>
        <translation>Carpeta de documentos (HKEY_CURRENT_USER\%1, %2): %3</translation>
    </message>
    <message>
        <source>Download folder as the game names it: %1</source>
        <translation>Carpeta de descargas tal como la nombra el juego: %1</translation>
    </message>
    <message>
        <source>That folder has no place on this machine.</source>
        <translation>Esa carpeta no corresponde a ningún lugar de este ordenador.</translation>
    </message>
    <message>
        <source>On this machine: %1 (exists)</source>
        <translation>En este ordenador: %1 (existe)</translation>
    </message>
    <message>
        <source>On this machine: %1 (does not exist yet)</source>
        <translation>En este ordenador: %1 (aún no existe)</translation>
    </message>
    <message>
        <source>Game&apos;s folder name (HKEY_LOCAL_MACHINE\%1, %2)</source>
        <translation>Nombre de la carpeta del juego (HKEY_LOCAL_MACHINE\%1, %2)</translation>
    </message>
    <message>
        <source>No copy of the game was found on this computer. The game makes its folder (with its Downloads folder) under &quot;EA Games&quot; in your documents when it first starts.</source>
        <translation>No se ha encontrado ninguna copia del juego en este ordenador. El juego crea su carpeta (con su carpeta Downloads) dentro de &quot;EA Games&quot; en tus documentos la primera vez que se inicia.</translation>
    </message>
</context>
<context>
    <name>DownloadFolderDialog</name>
    <message>
        <source>Choose Folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Go On Without</source>
        <translation>Seguir sin ella</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder</source>
        <extracomment>The title of the dialog that chooses the folder.</extracomment>
        <translation>La carpeta Downloads del juego</translation>
    </message>
</context>
<context>
    <name>EnableSwitch</name>
    <message>
        <source>%1 stays switched on: %2 is already there.</source>
        <translation>%1 sigue activado: %2 ya existe.</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2 is already there.</source>
        <translation>%1 sigue desactivado: %2 ya existe.</translation>
    </message>
    <message>
        <source>%1 stays switched on: %2</source>
        <translation>%1 sigue activado: %2</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2</source>
        <translation>%1 sigue desactivado: %2</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder is not known, so no poster was switched.</source>
        <translation>No se conoce la carpeta Downloads del juego, así que no se ha activado ni desactivado ningún póster.</translation>
    </message>
    <message>
        <source>%1 could not be given its name %2 back.</source>
        <translation>No se pudo devolver a %1 su nombre %2.</translation>
    </message>
    <message>
        <source>The posters switch was left as it was.</source>
        <translation>El interruptor de pósteres se ha quedado como estaba.</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the disk that holds %2 is full (%3 KB needed, %4 KB free).</source>
        <translation>No se puede escribir %1: el disco que contiene %2 está lleno (se necesitan %3 KB, hay %4 KB libres).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>No se puede borrar %1: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>No se puede cambiar el nombre de %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>Part of the picture the poster keeps</source>
        <translation>Parte de la imagen que conserva el póster</translation>
    </message>
    <message>
        <source>Drag the frame, or move it with the arrow keys,
to choose the part of the picture the poster keeps.</source>
        <translation>Arrastra el marco o muévelo con las flechas del teclado
para elegir la parte de la imagen que conserva el póster.</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>The button that fits the picture to the poster as chosen.</extracomment>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <extracomment>The button that takes a transparent picture laid on the chosen colour.</extracomment>
        <translation>Usar esta imagen</translation>
    </message>
</context>
<context>
    <name>FolderMatch</name>
    <message>
        <source>%1 holds several folders named %2 (%3); using %4.</source>
        <translation>%1 contiene varias carpetas llamadas %2 (%3); se usa %4.</translation>
    </message>
</context>
<context>
    <name>FoundGames</name>
    <message>
        <source>No registry key names this game; its folder holds &quot;%1&quot;, so it has run. Folder name</source>
        <translation>Ninguna clave del registro nombra este juego; su carpeta contiene &quot;%1&quot;, así que se ha ejecutado. Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Legacy Collection&apos;s folder name (HKEY_CURRENT_USER\%1, %2)</source>
        <translation>Nombre de la carpeta de Legacy Collection (HKEY_CURRENT_USER\%1, %2)</translation>
    </message>
    <message>
        <source>no place on this machine</source>
        <translation>sin lugar en este ordenador</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>existe</translation>
    </message>
    <message>
        <source>does not exist yet</source>
        <translation>aún no existe</translation>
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
        <translation>La Legacy Collection empieza con el contenido personalizado desactivado: actívalo en las opciones del juego o el juego ignorará los pósteres.</translation>
    </message>
    <message>
        <source>not there: the game has never been started here; start it once and it makes its folder</source>
        <translation>no existe: el juego nunca se ha iniciado aquí; inícialo una vez y creará su carpeta</translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <source>More than one copy of the game is on this computer. Which one are the posters for? You can change this later with &apos;posterctl use&apos;.</source>
        <translation>Hay más de una copia del juego en este ordenador. ¿Para cuál son los pósteres? Puedes cambiarlo más tarde con &apos;posterctl use&apos;.</translation>
    </message>
    <message>
        <source>its Downloads folder is made when you pick it</source>
        <translation>su carpeta Downloads se crea cuando lo elijas</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; has no place on this computer (%2).</source>
        <translation>La carpeta Downloads de &quot;%1&quot; no corresponde a ningún lugar de este ordenador (%2).</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; is not there yet: %2.</source>
        <translation>La carpeta Downloads de &quot;%1&quot; aún no existe: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1: the game&apos;s own folder must be there (start the game once).</source>
        <translation>No se puede crear %1: la propia carpeta del juego tiene que existir (inicia el juego una vez).</translation>
    </message>
    <message>
        <source>The game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>El juego aún no había creado su carpeta Downloads, así que se ha creado ahora: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) has never been started, so its folder under &quot;EA Games&quot; is not there and nothing can be put where it will look: start the game once, and then pick it.</source>
        <translation>&quot;%1&quot; (%2) nunca se ha iniciado, así que su carpeta dentro de &quot;EA Games&quot; no existe y no se puede poner nada donde el juego buscará: inicia el juego una vez y después elígelo.</translation>
    </message>
</context>
<context>
    <name>GameChoiceDialog</name>
    <message>
        <source>Use This Game</source>
        <translation>Usar este juego</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>There is a poster already imported in that slot</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots (01 to 10) that the main window offers.</extracomment>
        <translation>Ya hay un póster importado en esa ranura</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <extracomment>%1 is the name of the poster now in the slot.</extracomment>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Name : %1 (switched off)</source>
        <extracomment>%1 is the name of the poster now in the slot, which is switched off (not loaded by the game).</extracomment>
        <translation>Nombre: %1 (desactivado)</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Load a Poster First</source>
        <translation>Primero carga un póster</translation>
    </message>
    <message>
        <source>Poster Imported! Enjoy</source>
        <translation>¡Póster importado! Disfrútalo</translation>
    </message>
    <message>
        <source>Type the poster&apos;s name first: it is the poster&apos;s title in the game&apos;s catalogue, and the name of its file.</source>
        <translation>Primero escribe el nombre del póster: es su título en el catálogo del juego y el nombre de su archivo.</translation>
    </message>
    <message>
        <source>The picture %1 is gone: it was moved, renamed or deleted since you chose it. Choose the picture again (Browse).</source>
        <translation>La imagen %1 ya no está: se ha movido, renombrado o borrado desde que la elegiste. Vuelve a elegir la imagen (Examinar).</translation>
    </message>
    <message>
        <source>The slot must be a number from 1 to 10, not &quot;%1&quot;.</source>
        <translation>La ranura debe ser un número del 1 al 10, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>An import is already under way.</source>
        <translation>Ya hay una importación en curso.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used.</source>
        <translation>No se puede usar la imagen %1.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 does not exist. Start the game once so that it makes the folder, or choose the folder (posterctl set-downloads DIR).</source>
        <translation>La carpeta Downloads del juego, %1, no existe. Inicia el juego una vez para que cree la carpeta, o elige la carpeta (posterctl set-downloads DIR).</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>No se puede crear la carpeta de pósteres %1.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started: %2</source>
        <translation>No se pudo iniciar el conversor %1: %2</translation>
    </message>
    <message>
        <source>The conversion of the picture was interrupted.</source>
        <translation>Se interrumpió la conversión de la imagen.</translation>
    </message>
    <message>
        <source>The converter crashed while converting the picture.</source>
        <translation>El conversor se cerró inesperadamente al convertir la imagen.</translation>
    </message>
    <message>
        <source>The converter could not convert the picture (exit code %1).</source>
        <translation>El conversor no pudo convertir la imagen (código de salida %1).</translation>
    </message>
    <message>
        <source>The converter wrote no texture.</source>
        <translation>El conversor no generó ninguna textura.</translation>
    </message>
    <message>
        <source>The converter&apos;s texture %1 cannot be used: %2</source>
        <translation>No se puede usar la textura %1 del conversor: %2</translation>
    </message>
    <message>
        <source>The template package cannot be read.</source>
        <translation>No se puede leer el paquete plantilla.</translation>
    </message>
    <message>
        <source>The template package %1 is damaged: %2</source>
        <translation>El paquete plantilla %1 está dañado: %2</translation>
    </message>
    <message>
        <source>The poster was not imported.</source>
        <translation>No se ha importado el póster.</translation>
    </message>
    <message>
        <source>The new poster is in place, but the poster it replaces is still there:
%1</source>
        <translation>El nuevo póster está en su sitio, pero el póster al que reemplaza sigue ahí:
%1</translation>
    </message>
    <message>
        <source>The posters are switched off, so this one is switched off too: the game loads it when you switch the posters on.</source>
        <translation>Los pósteres están desactivados, así que este también queda desactivado: el juego lo cargará cuando actives los pósteres.</translation>
    </message>
    <message>
        <source>It cannot show these characters: %1.</source>
        <extracomment>%1 lists the characters (separated by blanks) that the game&apos;s catalogue cannot show.</extracomment>
        <translation>No puede mostrar estos caracteres: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the poster&apos;s name, so the poster would have no title there.</source>
        <translation>El catálogo del juego no puede mostrar los caracteres del nombre del póster, así que el póster no tendría título allí.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the poster&apos;s title as &quot;%1&quot;.</source>
        <extracomment>%1 is the poster&apos;s title as the game&apos;s catalogue will show it.</extracomment>
        <translation>El catálogo del juego mostrará el título del póster como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of a name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Allí solo caben los primeros %1 caracteres de un nombre.</translation>
    </message>
    <message>
        <source>The poster&apos;s file keeps the whole name.</source>
        <translation>El archivo del póster conserva el nombre completo.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the author&apos;s name, so it would show no author.</source>
        <translation>El catálogo del juego no puede mostrar los caracteres del nombre del autor, así que no mostraría ningún autor.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the author as &quot;%1&quot;.</source>
        <extracomment>%1 is the author&apos;s name as the game&apos;s catalogue will show it.</extracomment>
        <translation>El catálogo del juego mostrará el autor como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of an author&apos;s name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Allí solo caben los primeros %1 caracteres del nombre de un autor.</translation>
    </message>
    <message>
        <source>Import the poster with these texts? Choose No to change them.</source>
        <translation>¿Importar el póster con estos textos? Elige No para cambiarlos.</translation>
    </message>
</context>
<context>
    <name>ImportLock</name>
    <message>
        <source>Another import is under way (in the window or posterctl).</source>
        <translation>Hay otra importación en curso (en la ventana o en posterctl).</translation>
    </message>
    <message>
        <source>%1 is changed only when it has finished.</source>
        <translation>%1 solo se modificará cuando haya terminado.</translation>
    </message>
    <message>
        <source>Try again when it has finished.</source>
        <translation>Vuelve a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import: the folder cannot be written to.</source>
        <translation>No se puede bloquear %1 para la importación: no se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Waiting for it to finish...</source>
        <translation>Esperando a que termine...</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import.</source>
        <translation>No se puede bloquear %1 para la importación.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Velvane Posters speaks %1 from its next start.</source>
        <extracomment>Said once a language is chosen in the window, in the chosen language. %1 is the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>Velvane Posters usará el idioma %1 a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Velvane Posters speaks the system&apos;s language from its next start.</source>
        <extracomment>Said once &quot;System language&quot; is chosen in the window&apos;s language menu.</extracomment>
        <translation>Velvane Posters usará el idioma del sistema a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you have conflict with other object uncheck this option to disable posters</source>
        <extracomment>The tooltip of the &quot;Posters Enabled&quot; switch.</extracomment>
        <translation>Si tienes conflictos con otro objeto, desmarca esta opción para desactivar los pósteres</translation>
    </message>
    <message>
        <source>bmp files (.bmp)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>Archivos bmp (.bmp)</translation>
    </message>
    <message>
        <source>Pictures (BMP, PNG, JPEG, GIF)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>Imágenes (BMP, PNG, JPEG, GIF)</translation>
    </message>
    <message>
        <source>help</source>
        <extracomment>The caption of the small help button in the window&apos;s title band.</extracomment>
        <translation>info</translation>
    </message>
    <message>
        <source>Poster Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Author Name</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Rating Fun</source>
        <extracomment>The poster&apos;s fun rating in the game, 1 to 10.</extracomment>
        <translation>Diversión</translation>
    </message>
    <message>
        <source>Rating Room</source>
        <extracomment>The poster&apos;s room (decoration) rating in the game, 1 to 10.</extracomment>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Select Slot</source>
        <extracomment>&quot;Slot&quot;: one of the ten poster slots (01 to 10); a poster imported into a slot replaces the one there.</extracomment>
        <translation>Ranura</translation>
    </message>
    <message>
        <source>Posters Enabled</source>
        <extracomment>The switch that makes the game load the posters or not.</extracomment>
        <translation>Pósteres activos</translation>
    </message>
    <message>
        <source>Choose the poster&apos;s bitmap</source>
        <translation>Elegir la imagen del póster</translation>
    </message>
    <message>
        <source>Import the poster</source>
        <translation>Importar el póster</translation>
    </message>
    <message>
        <source>Poster manager</source>
        <translation>Gestor de pósteres</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Poster preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>An import is under way. Choose the next picture when it has finished.</source>
        <translation>Hay una importación en curso. Elige la siguiente imagen cuando haya terminado.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The caption of the small button under the title band&apos;s switch that asks which copy of the game the posters are for (room for about 8 narrow letters).</extracomment>
        <translation>juego</translation>
    </message>
    <message>
        <source>Which copy of the game the posters are for</source>
        <translation>Para qué copia del juego son los pósteres</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The tooltip of the title band&apos;s language button, and the name a screen reader says.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>The first item of the window&apos;s language menu: no language of its own, the system&apos;s.</extracomment>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>An import is under way. Choose the game when it has finished.</source>
        <translation>Hay una importación en curso. Elige el juego cuando termine.</translation>
    </message>
</context>
<context>
    <name>PackageIndex</name>
    <message>
        <source>%1 resource #%2</source>
        <translation>recurso %1 n.º %2</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>bytes %1 to %2</source>
        <translation>bytes %1 a %2</translation>
    </message>
    <message>
        <source>The file is not a game package: it does not begin with a DBPF header.</source>
        <translation>El archivo no es un paquete del juego: no empieza con una cabecera DBPF.</translation>
    </message>
    <message>
        <source>The package is of version %1.%2; the game reads version 1 packages.</source>
        <translation>El paquete es de la versión %1.%2; el juego lee paquetes de la versión 1.</translation>
    </message>
    <message>
        <source>The package&apos;s index is of version %1; the game reads version 7.</source>
        <translation>El índice del paquete es de la versión %1; el juego lee la versión 7.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) overlaps the package header.</source>
        <translation>El índice del paquete, de %1 entradas (%2), se solapa con la cabecera del paquete.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) lies outside the file, which has %3 bytes.</source>
        <translation>El índice del paquete, de %1 entradas (%2), queda fuera del archivo, que tiene %3 bytes.</translation>
    </message>
    <message>
        <source>The package&apos;s index says it has %1 bytes, but its %2 entries of %3 bytes take %4.</source>
        <translation>El índice del paquete dice que tiene %1 bytes, pero sus %2 entradas de %3 bytes ocupan %4.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) lies outside the file, which has %3 bytes.</source>
        <translation>El %1 del paquete (%2) queda fuera del archivo, que tiene %3 bytes.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the package header.</source>
        <translation>El %1 del paquete (%2) se solapa con la cabecera del paquete.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the index (%3).</source>
        <translation>El %1 del paquete (%2) se solapa con el índice (%3).</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) and %3 (%4) overlap.</source>
        <translation>El %1 (%2) y el %3 (%4) del paquete se solapan.</translation>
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
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to fit the picture %1.</source>
        <translation>No hay memoria suficiente para ajustar la imagen %1.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; a poster is %3 x %4.</source>
        <translation>La imagen mide %1 x %2 píxeles; un póster mide %3 x %4.</translation>
    </message>
    <message>
        <source>It is smaller than the poster on both sides: it will be enlarged and look soft.</source>
        <translation>Es más pequeña que el póster por ambos lados: se ampliará y se verá borrosa.</translation>
    </message>
    <message>
        <source>Fit it to the poster?</source>
        <translation>¿Ajustarla al póster?</translation>
    </message>
    <message>
        <source>Fill the poster (the edges that overhang are cut off)</source>
        <translation>Llenar el póster (se recortan los bordes que sobresalen)</translation>
    </message>
    <message>
        <source>Show the whole picture (with bars)</source>
        <translation>Mostrar la imagen entera (con franjas)</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <extracomment>The colour of the bars that fill the space left beside or above a whole picture.</extracomment>
        <translation>Color de las franjas</translation>
    </message>
    <message>
        <source>The picture has transparent parts. The game shows a poster without transparency, so they are laid on the background colour.</source>
        <extracomment>Said of a picture with transparent (see-through) parts.</extracomment>
        <translation>La imagen tiene partes transparentes. El juego muestra los pósteres sin transparencia, así que se colocan sobre el color de fondo.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <extracomment>The colour under the transparent parts of a picture (and of the bars beside it).</extracomment>
        <translation>Color de fondo</translation>
    </message>
</context>
<context>
    <name>PictureInput</name>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>el archivo es más corto de lo que indica su cabecera</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>la cabecera BMP está incompleta</translation>
    </message>
    <message>
        <source>the BMP header is of an unknown kind</source>
        <translation>la cabecera BMP es de un tipo desconocido</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>la imagen no tiene píxeles</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the largest side is %3</source>
        <translation>la imagen mide %1 x %2 píxeles; el lado más largo admitido es %3</translation>
    </message>
    <message>
        <source>this kind of BMP (%1 bits per pixel, compression %2) is not supported</source>
        <extracomment>%1 is a number of bits per pixel, %2 the number of the BMP&apos;s compression method.</extracomment>
        <translation>este tipo de BMP (%1 bits por píxel, compresión %2) no es compatible</translation>
    </message>
    <message>
        <source>a run-length BMP cannot run top-down</source>
        <translation>un BMP con compresión RLE no puede guardarse de arriba abajo</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the most is %3 pixels in all</source>
        <translation>la imagen mide %1 x %2 píxeles; el máximo es %3 píxeles en total</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels</source>
        <extracomment>Why a picture is refused, after &quot;The picture FILE is too large:&quot;. %3 is its format (JPEG, PNG, BMP, GIF), %4 a number of megapixels.</extracomment>
        <translation>mide %1 x %2 píxeles, y el mayor %3 admitido es de %4 megapíxeles</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels (such as 8192 x 8192)</source>
        <translation>mide %1 x %2 píxeles, y el mayor %3 admitido es de %4 megapíxeles (por ejemplo, 8192 x 8192)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file cannot be taken as a picture; these texts follow &quot;The picture FILE cannot be read:&quot; and start in lower case.</extracomment>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is not a picture that can be read</source>
        <translation>el archivo no es una imagen que se pueda leer</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>no hay memoria suficiente para ella</translation>
    </message>
    <message>
        <source>the JPEG data ends early</source>
        <translation>los datos JPEG terminan antes de tiempo</translation>
    </message>
    <message>
        <source>the PNG data ends early</source>
        <translation>los datos PNG terminan antes de tiempo</translation>
    </message>
    <message>
        <source>the GIF data ends early</source>
        <translation>los datos GIF terminan antes de tiempo</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>no se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>the JPEG data is damaged (%1)</source>
        <translation>los datos JPEG están dañados (%1)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder, not a picture</source>
        <translation>es una carpeta, no una imagen</translation>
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
        <translation>no se puede mostrar</translation>
    </message>
    <message>
        <source>%1
Price %2
Fun %3
Room %4</source>
        <extracomment>Four lines beside a poster&apos;s picture in the manager: its title (%1), then its price and its fun and room ratings in the game. Keep the line breaks.</extracomment>
        <translation>%1
Precio %2
Diversión %3
Entorno %4</translation>
    </message>
</context>
<context>
    <name>PosterCollection</name>
    <message>
        <source>Are you sure you want to delete this poster?</source>
        <extracomment>Followed on the next line by the list entry it is about (&quot;Slot-03 Sunset&quot;).</extracomment>
        <translation>¿Seguro que quieres borrar este póster?</translation>
    </message>
    <message>
        <source>Poster Deleted</source>
        <translation>Póster borrado</translation>
    </message>
    <message>
        <source>%1 (off)</source>
        <extracomment>A switched-off poster (one the game does not load) in the slot list: %1 is its name.</extracomment>
        <translation>%1 (desactivado)</translation>
    </message>
    <message>
        <source>There is no poster &quot;%1&quot; in %2 any more.</source>
        <translation>Ya no hay ningún póster &quot;%1&quot; en %2.</translation>
    </message>
    <message>
        <source>Several files in %1 are listed as &quot;%2&quot; (%3); nothing was deleted. Delete the one you mean from the folder.</source>
        <translation>Hay varios archivos en %1 que aparecen como &quot;%2&quot; (%3); no se ha borrado nada. Borra de la carpeta el que quieras quitar.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <translation>No se ha encontrado la carpeta Downloads del juego, así que no hay pósteres que mostrar. Inicia el juego una vez para que cree la carpeta, o elige la carpeta en tu próxima importación.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 is not there, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <extracomment>%1 is the Downloads folder the game&apos;s settings name.</extracomment>
        <translation>La carpeta Downloads del juego, %1, no está, así que no hay pósteres que mostrar. Inicia el juego una vez para que cree la carpeta, o elige la carpeta en tu próxima importación.</translation>
    </message>
</context>
<context>
    <name>PosterManagerWindow</name>
    <message>
        <source>Left Click to delete a poster</source>
        <translation>Clic para borrar un póster</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>The poster manager&apos;s caption, followed by the tool&apos;s name.</extracomment>
        <translation>Gestor de pósteres</translation>
    </message>
    <message>
        <source>Share...</source>
        <extracomment>The manager&apos;s button that writes a copy of the poster shown to give to other players.</extracomment>
        <translation>Compartir...</translation>
    </message>
    <message>
        <source>Saves a copy of the poster shown, with an identity of its own, to give to other players: it goes beside their own posters without replacing one.</source>
        <translation>Guarda una copia del póster mostrado, con identidad propia, para dársela a otros jugadores: se coloca junto a sus propios pósteres sin sustituir ninguno.</translation>
    </message>
    <message>
        <source>Choose the poster to share first: move to it in the list with the arrow keys, so the card shows it.</source>
        <translation>Primero elige el póster que quieres compartir: ve hasta él en la lista con las flechas del teclado, para que la ficha lo muestre.</translation>
    </message>
    <message>
        <source>%1 (shared).package</source>
        <extracomment>The file name offered for a shared copy; %1 is the poster&apos;s name.</extracomment>
        <translation>%1 (compartido).package</translation>
    </message>
</context>
<context>
    <name>PosterNames</name>
    <message>
        <source>A poster name cannot contain the character %1.</source>
        <translation>El nombre de un póster no puede contener el carácter %1.</translation>
    </message>
    <message>
        <source>A poster name cannot contain control characters.</source>
        <translation>El nombre de un póster no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>A poster name cannot end with a dot or a space.</source>
        <translation>El nombre de un póster no puede terminar en punto ni en espacio.</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows and cannot name a poster.</source>
        <translation>%1 es un nombre de dispositivo en Windows y no puede ser el nombre de un póster.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 lies too deep: the full path of a poster file in it would pass %2 characters, and the game cannot open such a file. Choose a Downloads folder with a shorter path.</source>
        <extracomment>%1 is the game&apos;s Downloads folder as the game names it, %2 a number of characters.</extracomment>
        <translation>La carpeta Downloads del juego %1 está a demasiada profundidad: la ruta completa de un archivo de póster en ella pasaría de %2 caracteres, y el juego no puede abrir un archivo así. Elige una carpeta Downloads con una ruta más corta.</translation>
    </message>
    <message>
        <source>The poster&apos;s name is too long for the game, which cannot open a file whose full path has more than %1 characters. In %2 that leaves %3 characters for the name; it has %4.</source>
        <extracomment>%1 is a number of characters (the most the game opens), %2 the game&apos;s Downloads folder as the game names it, %3 and %4 numbers of characters.</extracomment>
        <translation>El nombre del póster es demasiado largo para el juego, que no puede abrir un archivo cuya ruta completa tenga más de %1 caracteres. En %2 eso deja %3 caracteres para el nombre; tiene %4.</translation>
    </message>
</context>
<context>
    <name>PosterNumbers</name>
    <message>
        <source>The %1 box takes a whole number from %2 to %3</source>
        <extracomment>%1 is the box&apos;s label in the main window (Price, Rating Fun, Rating Room).</extracomment>
        <translation>La casilla %1 admite un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>%1; it is empty.</source>
        <extracomment>%1 is the sentence above (&quot;The Price box takes a whole number from 0 to 65535&quot;).</extracomment>
        <translation>%1; está vacía.</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;.</source>
        <extracomment>%1 is the sentence above, %2 what the player typed.</extracomment>
        <translation>%1, no &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>PosterPackage</name>
    <message>
        <source>its texture is stored compressed</source>
        <translation>su textura está guardada comprimida</translation>
    </message>
    <message>
        <source>its texture cannot be read: %1</source>
        <translation>no se puede leer su textura: %1</translation>
    </message>
    <message>
        <source>its texture holds no picture of its own</source>
        <translation>su textura no contiene una imagen propia</translation>
    </message>
    <message>
        <source>its texture is stored in format %1, which is not shown here</source>
        <translation>su textura está guardada en el formato %1, que aquí no se puede mostrar</translation>
    </message>
    <message>
        <source>its texture claims %1 x %2 pixels</source>
        <translation>su textura dice medir %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>its texture&apos;s picture is cut short</source>
        <translation>la imagen de su textura está cortada</translation>
    </message>
    <message>
        <source>its texture&apos;s picture cannot be decoded</source>
        <translation>la imagen de su textura no se puede descodificar</translation>
    </message>
    <message>
        <source>It is not a package the game can read.</source>
        <translation>No es un paquete que el juego pueda leer.</translation>
    </message>
    <message>
        <source>It holds no object definition that can be read.</source>
        <translation>No contiene ninguna definición de objeto que se pueda leer.</translation>
    </message>
    <message>
        <source>Its catalogue title cannot be read.</source>
        <translation>No se puede leer su título del catálogo.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: the object names no texture the package holds.</source>
        <translation>No se puede mostrar su imagen: el objeto no nombra ninguna textura que contenga el paquete.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: %1.</source>
        <translation>No se puede mostrar su imagen: %1.</translation>
    </message>
    <message>
        <source>It is far too large to be a poster.</source>
        <translation>Es demasiado grande para ser un póster.</translation>
    </message>
</context>
<context>
    <name>PostersCheck</name>
    <message>
        <source>The posters folder %1 does not exist.</source>
        <translation>La carpeta de pósteres %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder: the game loads the packages inside it too, and the manager does not see them.</source>
        <translation>%1 es una carpeta: el juego también carga los paquetes que contiene, y el gestor no los ve.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.package (NN from 01 to 10): the game loads it, but the import and the manager cannot tell its slot.</source>
        <translation>%1 no sigue el esquema de nombres &lt;nombre&gt;.slotNN.package (NN de 01 a 10): el juego lo carga, pero ni la importación ni el gestor pueden saber su ranura.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.disabled (NN from 01 to 10).</source>
        <translation>%1 no sigue el esquema de nombres &lt;nombre&gt;.slotNN.disabled (NN de 01 a 10).</translation>
    </message>
    <message>
        <source>%1 is not a poster file.</source>
        <translation>%1 no es un archivo de póster.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 fails the check: %2</source>
        <translation>%1 no supera la comprobación: %2</translation>
    </message>
    <message>
        <source>%1 has no model (no STR# 0x85): the game has nothing to draw for it.</source>
        <translation>%1 no tiene modelo (no hay STR# 0x85): el juego no tiene nada que dibujar para él.</translation>
    </message>
    <message>
        <source>%1 is named for slot %2 but carries the GUID of slot %3 (%4).</source>
        <translation>%1 tiene nombre de la ranura %2, pero lleva el GUID de la ranura %3 (%4).</translation>
    </message>
    <message>
        <source>%1 and %2 carry one GUID (%3): the game keeps only one of the two objects.</source>
        <translation>%1 y %2 llevan el mismo GUID (%3): el juego solo conserva uno de los dos objetos.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2 share %n scenegraph key(s) (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 and %2 are two poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 y %2 comparten %n clave de scenegraph (%3): el juego conserva un recurso por clave, así que los dos muestran la misma imagen.</numerusform>
            <numerusform>%1 y %2 comparten %n claves de scenegraph (%3): el juego conserva un recurso por clave, así que los dos muestran la misma imagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A change to the posters was cut short (%1 is there): the next start of the window, or any posterctl command but check, finishes it or undoes it.</source>
        <translation>Un cambio en los pósteres se interrumpió (%1 está ahí): el próximo inicio de la ventana, o cualquier comando de posterctl salvo check, lo termina o lo deshace.</translation>
    </message>
    <message>
        <source>Slot %1 holds %2 enabled posters: %3; the game loads them all, so one GUID is there twice. Delete the one you do not want in the manager, or with posterctl delete and its entry.</source>
        <translation>La ranura %1 contiene %2 pósteres activados: %3; el juego los carga todos, así que hay un GUID repetido. Borra el que no quieras en el gestor, o con posterctl delete y su entrada.</translation>
    </message>
    <message>
        <source>Slot %1 holds a poster switched on and one switched off: %2; switching the posters on would give the slot two posters with one GUID. Delete the one you do not want: the one switched on in the manager or with posterctl delete --slot %1, the one switched off from the folder.</source>
        <translation>La ranura %1 contiene un póster activado y otro desactivado: %2; activar los pósteres daría a la ranura dos pósteres con el mismo GUID. Borra el que no quieras: el activado, en el gestor o con posterctl delete --slot %1; el desactivado, de la carpeta.</translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched off, but %n poster(s) are on. Run posterctl disable to switch them all off.</source>
        <translation>
            <numerusform>Los pósteres están desactivados, pero %n póster está activado. Ejecuta posterctl disable para desactivarlos todos.</numerusform>
            <numerusform>Los pósteres están desactivados, pero %n pósteres están activados. Ejecuta posterctl disable para desactivarlos todos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched on, but %n poster(s) are off. Run posterctl enable to switch them all on.</source>
        <translation>
            <numerusform>Los pósteres están activados, pero %n póster está desactivado. Ejecuta posterctl enable para activarlos todos.</numerusform>
            <numerusform>Los pósteres están activados, pero %n pósteres están desactivados. Ejecuta posterctl enable para activarlos todos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a copy of someone&apos;s slot %2 poster: it carries slot %2&apos;s GUID and names, so it collides with %3 (the game keeps only one of them). Ask its maker for a shared copy (posterctl share), or make it a poster of your own: posterctl export &quot;%1&quot; picture.png, import picture.png into a slot, and remove %1.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 a slot (01 to 10), %3 what collides with it. &quot;posterctl share&quot; and &quot;posterctl export FILE picture.png&quot; are commands, typed as they are.</extracomment>
        <translation>%1 es una copia del póster de la ranura %2 de otra persona: lleva el GUID y los nombres de la ranura %2, así que choca con %3 (el juego solo conserva uno de ellos). Pide a su autor una copia compartida (posterctl share), o conviértelo en un póster tuyo: posterctl export &quot;%1&quot; picture.png, importa picture.png en una ranura y quita %1.</translation>
    </message>
    <message>
        <source>any poster you import into slot %1</source>
        <translation>cualquier póster que importes en la ranura %1</translation>
    </message>
    <message>
        <source>%1 carries the GUID of your poster %2 (%3): the game keeps only one of the two objects.</source>
        <translation>%1 lleva el GUID de tu póster %2 (%3): el juego solo conserva uno de los dos objetos.</translation>
    </message>
    <message numerus="yes">
        <source>%1 shares %n scenegraph key(s) with your poster %2 (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 one of the player&apos;s poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 comparte %n clave de scenegraph con tu póster %2 (%3): el juego conserva un recurso por clave, así que los dos muestran la misma imagen.</numerusform>
            <numerusform>%1 comparte %n claves de scenegraph con tu póster %2 (%3): el juego conserva un recurso por clave, así que los dos muestran la misma imagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrefixSearch</name>
    <message>
        <source>The Windows registry.</source>
        <translation>El registro de Windows.</translation>
    </message>
    <message>
        <source>  %1: cannot be read; passed over.</source>
        <translation>  %1: no se puede leer; se omite.</translation>
    </message>
    <message>
        <source>  %1: not a launcher&apos;s file; passed over.</source>
        <translation>  %1: no es un archivo de un lanzador; se omite.</translation>
    </message>
    <message>
        <source>  %1: damaged (%2); passed over.</source>
        <translation>  %1: dañado (%2); se omite.</translation>
    </message>
    <message>
        <source>it lists no library</source>
        <translation>no incluye ninguna biblioteca</translation>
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
        <translation>el juego no está registrado aquí</translation>
    </message>
    <message>
        <source>the game is registered here</source>
        <translation>el juego está registrado aquí</translation>
    </message>
    <message>
        <source>found %1</source>
        <translation>se ha encontrado %1</translation>
    </message>
    <message>
        <source>WINEPREFIX</source>
        <translation>WINEPREFIX</translation>
    </message>
    <message>
        <source>Wine&apos;s default prefix</source>
        <translation>el prefijo predeterminado de Wine</translation>
    </message>
    <message>
        <source>WINEPREFIX is not set; prefixes looked at:</source>
        <translation>WINEPREFIX no está definido; prefijos examinados:</translation>
    </message>
    <message>
        <source>Prefixes looked at, WINEPREFIX&apos;s first:</source>
        <translation>Prefijos examinados, primero el de WINEPREFIX:</translation>
    </message>
    <message>
        <source>no Wine prefix</source>
        <translation>ningún prefijo de Wine</translation>
    </message>
    <message>
        <source>%1, prefix %2</source>
        <translation>%1, prefijo %2</translation>
    </message>
    <message>
        <source>  %1 (%2): %3.</source>
        <translation>  %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Using the prefix %1.</source>
        <translation>Se usa el prefijo %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using the prefix WINEPREFIX names, %1.</source>
        <translation>Ningún prefijo contiene el juego; se usa el prefijo que indica WINEPREFIX, %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using Wine&apos;s default prefix %1.</source>
        <translation>Ningún prefijo contiene el juego; se usa el prefijo predeterminado de Wine, %1.</translation>
    </message>
    <message>
        <source>No Wine prefix found; the game was looked for in the documents folder %1.</source>
        <translation>No se ha encontrado ningún prefijo de Wine; se buscó el juego en la carpeta de documentos %1.</translation>
    </message>
</context>
<context>
    <name>Scenegraph</name>
    <message>
        <source>resource node</source>
        <translation>nodo de recurso</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>forma</translation>
    </message>
    <message>
        <source>geometry node</source>
        <translation>nodo de geometría</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>malla</translation>
    </message>
    <message>
        <source>material</source>
        <translation>material</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>textura</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>recurso</translation>
    </message>
    <message>
        <source>its link list</source>
        <translation>su lista de enlaces</translation>
    </message>
    <message>
        <source>it announces %1 file links</source>
        <translation>anuncia %1 enlaces de archivo</translation>
    </message>
    <message>
        <source>it announces %1 blocks</source>
        <translation>anuncia %1 bloques</translation>
    </message>
    <message>
        <source>its block list</source>
        <translation>su lista de bloques</translation>
    </message>
    <message>
        <source>it goes on for %1 bytes after its last block</source>
        <translation>continúa %1 bytes después de su último bloque</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>se corta en %1</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; where %2 belongs</source>
        <translation>contiene &quot;%1&quot; donde debería ir %2</translation>
    </message>
    <message>
        <source>its %1 has the id %2, not %3</source>
        <translation>su %1 tiene el id %2, no %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3</source>
        <translation>su %1 es de la versión %2, no %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3 to %4</source>
        <translation>su %1 es de la versión %2, no de la %3 a la %4</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>su nombre</translation>
    </message>
    <message>
        <source>an object reference</source>
        <translation>una referencia a objeto</translation>
    </message>
    <message>
        <source>it refers to block %1 of %2</source>
        <translation>remite al bloque %1 de %2</translation>
    </message>
    <message>
        <source>it refers to file link %1 of %2</source>
        <translation>remite al enlace de archivo %1 de %2</translation>
    </message>
    <message>
        <source>an object reference is of kind %1</source>
        <translation>una referencia a objeto es de tipo %1</translation>
    </message>
    <message>
        <source>it announces %1 %2</source>
        <translation>anuncia %1 %2</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>extensiones</translation>
    </message>
    <message>
        <source>an object graph node</source>
        <translation>un nodo del grafo de objetos</translation>
    </message>
    <message>
        <source>children</source>
        <translation>hijos</translation>
    </message>
    <message>
        <source>a transform node</source>
        <translation>un nodo de transformación</translation>
    </message>
    <message>
        <source>a renderable node</source>
        <translation>un nodo renderizable</translation>
    </message>
    <message>
        <source>it announces %1 render groups</source>
        <translation>anuncia %1 grupos de renderizado</translation>
    </message>
    <message>
        <source>an extension item</source>
        <translation>un elemento de extensión</translation>
    </message>
    <message>
        <source>an extension list</source>
        <translation>una lista de extensiones</translation>
    </message>
    <message>
        <source>an extension list is too deep or too long</source>
        <translation>una lista de extensiones es demasiado profunda o demasiado larga</translation>
    </message>
    <message>
        <source>an extension item is of unknown kind %1</source>
        <translation>un elemento de extensión es de un tipo desconocido, %1</translation>
    </message>
    <message>
        <source>a block header</source>
        <translation>una cabecera de bloque</translation>
    </message>
    <message>
        <source>block %1 (%2) has the id %3, but the block list says %4</source>
        <translation>el bloque %1 (%2) tiene el id %3, pero la lista de bloques dice %4</translation>
    </message>
    <message>
        <source>it holds a block &quot;%1&quot; that a poster does not use</source>
        <translation>contiene un bloque &quot;%1&quot; que un póster no usa</translation>
    </message>
    <message>
        <source>the resource node</source>
        <translation>el nodo de recurso</translation>
    </message>
    <message>
        <source>its resource node is of the short form %1, used only inside lots</source>
        <translation>su nodo de recurso tiene la forma corta %1, que solo se usa dentro de los solares</translation>
    </message>
    <message>
        <source>the shape reference node</source>
        <translation>el nodo de referencia de forma</translation>
    </message>
    <message>
        <source>its shape reference node names no shape</source>
        <translation>su nodo de referencia de forma no nombra ninguna forma</translation>
    </message>
    <message>
        <source>the shape</source>
        <translation>la forma</translation>
    </message>
    <message>
        <source>its level-of-detail list is broken</source>
        <translation>su lista de niveles de detalle está dañada</translation>
    </message>
    <message>
        <source>its mesh list is broken</source>
        <translation>su lista de mallas está dañada</translation>
    </message>
    <message>
        <source>the shape&apos;s meshes</source>
        <translation>las mallas de la forma</translation>
    </message>
    <message>
        <source>mesh %1 is not given by name</source>
        <translation>la malla %1 no se indica por nombre</translation>
    </message>
    <message>
        <source>its part list is broken</source>
        <translation>su lista de partes está dañada</translation>
    </message>
    <message>
        <source>the shape&apos;s parts</source>
        <translation>las partes de la forma</translation>
    </message>
    <message>
        <source>its geometry node does not point at a mesh through a file link</source>
        <translation>su nodo de geometría no apunta a una malla mediante un enlace de archivo</translation>
    </message>
    <message>
        <source>it announces %1 entries in %2</source>
        <translation>anuncia %1 entradas en %2</translation>
    </message>
    <message>
        <source>its %1 is broken</source>
        <translation>hay un fallo en su %1</translation>
    </message>
    <message>
        <source>the mesh&apos;s elements</source>
        <translation>los elementos de la malla</translation>
    </message>
    <message>
        <source>its element list is broken</source>
        <translation>su lista de elementos está dañada</translation>
    </message>
    <message>
        <source>the mesh&apos;s linkages</source>
        <translation>las vinculaciones de la malla</translation>
    </message>
    <message>
        <source>its linkage list is broken</source>
        <translation>su lista de vinculaciones está dañada</translation>
    </message>
    <message>
        <source>the mesh&apos;s subsets</source>
        <translation>los subconjuntos de la malla</translation>
    </message>
    <message>
        <source>its subset list is broken</source>
        <translation>su lista de subconjuntos está dañada</translation>
    </message>
    <message>
        <source>subset &quot;%1&quot; uses linkage %2 of %3</source>
        <translation>el subconjunto &quot;%1&quot; usa la vinculación %2 de %3</translation>
    </message>
    <message>
        <source>the mesh&apos;s model</source>
        <translation>el modelo de la malla</translation>
    </message>
    <message>
        <source>its model is broken</source>
        <translation>su modelo está dañado</translation>
    </message>
    <message>
        <source>bounding mesh</source>
        <translation>malla envolvente</translation>
    </message>
    <message>
        <source>the mesh&apos;s joints</source>
        <translation>las articulaciones de la malla</translation>
    </message>
    <message>
        <source>its joints are broken</source>
        <translation>sus articulaciones están dañadas</translation>
    </message>
    <message>
        <source>joint bounding mesh</source>
        <translation>malla envolvente de articulación</translation>
    </message>
    <message>
        <source>the material</source>
        <translation>el material</translation>
    </message>
    <message>
        <source>its property list is broken</source>
        <translation>su lista de propiedades está dañada</translation>
    </message>
    <message>
        <source>the material&apos;s properties</source>
        <translation>las propiedades del material</translation>
    </message>
    <message>
        <source>the material&apos;s texture list</source>
        <translation>la lista de texturas del material</translation>
    </message>
    <message>
        <source>its texture list is broken</source>
        <translation>su lista de texturas está dañada</translation>
    </message>
    <message>
        <source>the texture&apos;s header</source>
        <translation>la cabecera de la textura</translation>
    </message>
    <message>
        <source>its texture header is broken</source>
        <translation>su cabecera de textura está dañada</translation>
    </message>
    <message>
        <source>the texture&apos;s levels</source>
        <translation>los niveles de la textura</translation>
    </message>
    <message>
        <source>its level list is broken</source>
        <translation>su lista de niveles está dañada</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>el nivel %1 es de un tipo desconocido, %2</translation>
    </message>
    <message>
        <source>it is stored compressed</source>
        <translation>está guardado comprimido</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>El paquete no contiene ninguna definición de objeto (OBJD) en su propio grupo.</translation>
    </message>
    <message>
        <source>The package has no model-name list (STR# 0x85): the game finds no model for the object, so it has nothing to draw and no catalogue picture.</source>
        <translation>El paquete no tiene lista de nombres de modelo (STR# 0x85): el juego no encuentra ningún modelo para el objeto, así que no tiene nada que dibujar ni imagen para el catálogo.</translation>
    </message>
    <message>
        <source>The %1 is not reached from the object: the game never uses it.</source>
        <translation>El recurso %1 no se alcanza desde el objeto: el juego nunca lo usa.</translation>
    </message>
    <message>
        <source>The %1 cannot be read to its last byte: %2.</source>
        <translation>El recurso %1 no se puede leer hasta su último byte: %2.</translation>
    </message>
    <message>
        <source>The index keys the %1 under instance %2 and resource id %3, but its name hashes to %4 and %5: the game looks for it there.</source>
        <translation>El índice registra el recurso %1 con la instancia %2 y el id de recurso %3, pero el hash de su nombre da %4 y %5: el juego lo busca ahí.</translation>
    </message>
    <message>
        <source>%1 names %2 %3, but the package holds no %4 %5 (group %6, instance %7, resource id %8).</source>
        <translation>%1 nombra %2 %3, pero el paquete no contiene ningún %4 %5 (grupo %6, instancia %7, id de recurso %8).</translation>
    </message>
    <message>
        <source>The %1 links a %2 where its %3 belongs.</source>
        <translation>El recurso %1 enlaza un %2 donde debería ir su %3.</translation>
    </message>
    <message>
        <source>The %1 links its %2 (%3, group %4, instance %5, resource id %6), which the package does not hold.</source>
        <translation>El recurso %1 enlaza su %2 (%3, grupo %4, instancia %5, id de recurso %6), que el paquete no contiene.</translation>
    </message>
    <message>
        <source>The %1 links no %2.</source>
        <translation>El recurso %1 no enlaza ningún recurso de tipo %2.</translation>
    </message>
    <message>
        <source>The object definition (%1) is too short or compressed to be read.</source>
        <translation>La definición de objeto (%1) es demasiado corta o está comprimida y no se puede leer.</translation>
    </message>
    <message>
        <source>The object definition names its catalogue text by instance %1, but the package holds no CTSS with that instance.</source>
        <translation>La definición de objeto nombra su texto del catálogo por la instancia %1, pero el paquete no contiene ningún CTSS con esa instancia.</translation>
    </message>
    <message>
        <source>catalogue strings id</source>
        <translation>id de las cadenas del catálogo</translation>
    </message>
    <message>
        <source>The package holds no function table (OBJf) with the object definition&apos;s instance %1.</source>
        <translation>El paquete no contiene ninguna tabla de funciones (OBJf) con la instancia %1 de la definición de objeto.</translation>
    </message>
    <message>
        <source>same instance</source>
        <translation>misma instancia</translation>
    </message>
    <message>
        <source>model names</source>
        <translation>nombres de modelo</translation>
    </message>
    <message>
        <source>The model-name list (STR# 0x85)</source>
        <translation>La lista de nombres de modelo (STR# 0x85)</translation>
    </message>
    <message>
        <source>The function table (%1) is not a function table.</source>
        <translation>La tabla de funciones (%1) no es una tabla de funciones.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>The function table&apos;s entry %1 runs behaviour %2, which the package does not hold.</source>
        <translation>La entrada %1 de la tabla de funciones ejecuta el comportamiento %2, que el paquete no contiene.</translation>
    </message>
    <message>
        <source>The function table (%1) does not end after its %2 entries.</source>
        <translation>La tabla de funciones (%1) no termina después de sus %2 entradas.</translation>
    </message>
    <message>
        <source>The model-name list (%1) cannot be read to its last byte.</source>
        <translation>La lista de nombres de modelo (%1) no se puede leer hasta su último byte.</translation>
    </message>
    <message>
        <source>The model-name list (%1) has no entry %2 in US English, the object&apos;s default graphic.</source>
        <translation>La lista de nombres de modelo (%1) no tiene la entrada %2 en inglés (EE. UU.), el gráfico predeterminado del objeto.</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>por nombre</translation>
    </message>
    <message>
        <source>by file link</source>
        <translation>por enlace de archivo</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>El recurso %1</translation>
    </message>
    <message>
        <source>the geometry node</source>
        <translation>el nodo de geometría</translation>
    </message>
    <message>
        <source>The %1 names no mesh.</source>
        <translation>El recurso %1 no nombra ninguna malla.</translation>
    </message>
    <message>
        <source>The %1 has no part to draw.</source>
        <translation>El recurso %1 no tiene ninguna parte que dibujar.</translation>
    </message>
    <message>
        <source>The %1 draws the subset &quot;%2&quot;, which its mesh %3 does not have.</source>
        <translation>El recurso %1 dibuja el subconjunto &quot;%2&quot;, que su malla %3 no tiene.</translation>
    </message>
    <message>
        <source>for its part &quot;%1&quot; the material</source>
        <translation>para su parte &quot;%1&quot; el material</translation>
    </message>
    <message>
        <source>by name, part &quot;%1&quot;</source>
        <translation>por nombre, parte &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The %1 names no texture (stdMatBaseTextureName).</source>
        <translation>El recurso %1 no nombra ninguna textura (stdMatBaseTextureName).</translation>
    </message>
    <message>
        <source>the texture</source>
        <translation>la textura</translation>
    </message>
    <message>
        <source>The %1 names the %2, but the poster&apos;s picture is written into another resource (byte %3).</source>
        <translation>El recurso %1 nombra el recurso %2, pero la imagen del póster se escribe en otro recurso (byte %3).</translation>
    </message>
    <message>
        <source>The scenegraph names carry no slot digits: every poster made from this template has the same names and keys, so posters installed side by side will share one picture.</source>
        <translation>Los nombres del scenegraph no llevan los dígitos de la ranura: todos los pósteres hechos con esta plantilla tienen los mismos nombres y claves, así que los pósteres instalados a la vez compartirán una misma imagen.</translation>
    </message>
    <message>
        <source>The name %1 in the %2 does not begin with the model name %3: every poster made from this template shares it.</source>
        <translation>El nombre %1 del recurso %2 no empieza por el nombre del modelo %3: todos los pósteres hechos con esta plantilla lo comparten.</translation>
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
        <translation>No se puede guardar el ajuste %1 en %2.</translation>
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
        <translation>Guardar una copia compartida del póster</translation>
    </message>
    <message>
        <source>Game packages</source>
        <extracomment>A file type in the save dialog; keep &quot;*.package&quot;.</extracomment>
        <translation>Paquetes del juego</translation>
    </message>
    <message>
        <source>A shared copy is a game package: its file name ends in .package, unlike %1.</source>
        <translation>Una copia compartida es un paquete del juego: el nombre de su archivo termina en .package, a diferencia de %1.</translation>
    </message>
    <message>
        <source>A shared copy cannot go into the posters folder %1, whose posters belong to slots: save it elsewhere, give it away, and the other player puts it in their Downloads folder.</source>
        <translation>Una copia compartida no puede ir en la carpeta de los pósteres %1, cuyos pósteres pertenecen a ranuras: guárdala en otro sitio, dásela a quien quieras, y el otro jugador la pondrá en su carpeta Downloads.</translation>
    </message>
    <message>
        <source>%1 cannot be shared: %2</source>
        <translation>%1 no se puede compartir: %2</translation>
    </message>
    <message>
        <source>The shared copy %1 is written, with a GUID (%2) and model names of its own: it can go into any player&apos;s Downloads folder beside their own posters.</source>
        <extracomment>%1 is the file written, %2 its GUID (0x...). The other player puts the file in the game&apos;s Downloads folder.</extracomment>
        <translation>Se ha escrito la copia compartida %1, con un GUID (%2) y nombres de modelo propios: puede ir en la carpeta Downloads de cualquier jugador, junto a sus propios pósteres.</translation>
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
        <translation>El póster no supera la comprobación: %1</translation>
    </message>
    <message>
        <source>The poster&apos;s model names carry no slot digits, so they cannot be given names of their own.</source>
        <translation>Los nombres de modelo del póster no llevan dígitos de ranura, así que no se les pueden dar nombres propios.</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>El paquete no contiene ninguna definición de objeto (OBJD) en su propio grupo.</translation>
    </message>
    <message>
        <source>The shared copy fails the check: %1</source>
        <translation>La copia compartida no supera la comprobación: %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Created %1.</source>
        <translation>Se ha creado %1.</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>No se pudo crear %1.</translation>
    </message>
    <message>
        <source>The posters switch was stored for %1; the posters here are left as they are.</source>
        <translation>El interruptor de pósteres se guardó para %1; los pósteres de aquí se dejan como están.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>No se pudo borrar %1.</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>it is too short to hold a text list</source>
        <translation>es demasiado corto para contener una lista de textos</translation>
    </message>
    <message>
        <source>its format code is %1, not %2</source>
        <translation>su código de formato es %1, no %2</translation>
    </message>
    <message>
        <source>it announces %1 strings but ends inside string %2</source>
        <translation>anuncia %1 cadenas pero se corta en la cadena %2</translation>
    </message>
    <message>
        <source>it holds no image block</source>
        <translation>no contiene ningún bloque de imagen</translation>
    </message>
    <message>
        <source>its first block is &quot;%1&quot;, not an image</source>
        <translation>su primer bloque es &quot;%1&quot;, no una imagen</translation>
    </message>
    <message>
        <source>its image block is of version %1, not 7, 8 or 9</source>
        <translation>su bloque de imagen es de la versión %1, no 7, 8 ni 9</translation>
    </message>
    <message>
        <source>it ends inside the image header</source>
        <translation>se corta en la cabecera de la imagen</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>el nivel %1 es de un tipo desconocido, %2</translation>
    </message>
    <message>
        <source>it ends inside its levels</source>
        <translation>se corta en sus niveles</translation>
    </message>
    <message>
        <source>The texture area</source>
        <translation>La zona de la textura</translation>
    </message>
    <message>
        <source>The slot identity</source>
        <translation>La identidad de la ranura</translation>
    </message>
    <message>
        <source>the GUID (fields 14 and 15)</source>
        <translation>el GUID (campos 14 y 15)</translation>
    </message>
    <message>
        <source>The poster name field</source>
        <translation>El campo del nombre del póster</translation>
    </message>
    <message>
        <source>The author name field</source>
        <translation>El campo del nombre del autor</translation>
    </message>
    <message>
        <source>The price field</source>
        <translation>El campo del precio</translation>
    </message>
    <message>
        <source>the price (field 18)</source>
        <translation>el precio (campo 18)</translation>
    </message>
    <message>
        <source>The fun rating field</source>
        <translation>El campo de la valoración de diversión</translation>
    </message>
    <message>
        <source>the fun rating (field 87)</source>
        <translation>la valoración de diversión (campo 87)</translation>
    </message>
    <message>
        <source>The room rating field</source>
        <translation>El campo de la valoración de entorno</translation>
    </message>
    <message>
        <source>the room rating (field 88)</source>
        <translation>la valoración de entorno (campo 88)</translation>
    </message>
    <message>
        <source>string %1</source>
        <translation>la cadena %1</translation>
    </message>
    <message>
        <source>the description of string %1</source>
        <translation>la descripción de la cadena %1</translation>
    </message>
    <message>
        <source>%1 of language %2</source>
        <translation>%1 del idioma %2</translation>
    </message>
    <message>
        <source>compressed data of %1</source>
        <translation>datos comprimidos del %1</translation>
    </message>
    <message>
        <source>%1 lies in %2, which is stored compressed: its bytes there are not the resource&apos;s fields.</source>
        <translation>%1 está en el %2, que está guardado comprimido: sus bytes ahí no son los campos del recurso.</translation>
    </message>
    <message>
        <source>across a boundary of %1</source>
        <translation>a caballo de un límite del %1</translation>
    </message>
    <message>
        <source>%1 crosses the %2 of %3 (%4).</source>
        <translation>%1 cruza el %2 del %3 (%4).</translation>
    </message>
    <message>
        <source>end</source>
        <translation>final</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>outside every resource</source>
        <translation>fuera de todo recurso</translation>
    </message>
    <message>
        <source>%1 lies outside every resource of the package.</source>
        <translation>%1 queda fuera de todos los recursos del paquete.</translation>
    </message>
    <message>
        <source>%1 lands in %2, not in %3.</source>
        <translation>%1 cae en el %2, no en %3.</translation>
    </message>
    <message>
        <source>the object definition (OBJD)</source>
        <translation>la definición de objeto (OBJD)</translation>
    </message>
    <message>
        <source>%1 lands on byte %2 of the object definition, not on %3 at byte %4.</source>
        <translation>%1 cae en el byte %2 de la definición de objeto, no en %3 en el byte %4.</translation>
    </message>
    <message>
        <source>%1 sets only the low byte of %2; its high byte, byte %3, is %4, not 0, so the rating would read as %5 or more.</source>
        <translation>%1 solo escribe el byte bajo de %2; su byte alto, el byte %3, vale %4, no 0, así que la valoración se leería como %5 o más.</translation>
    </message>
    <message>
        <source>the catalogue text (CTSS)</source>
        <translation>el texto del catálogo (CTSS)</translation>
    </message>
    <message>
        <source>%1 holds a NUL at byte %2: the game would end the text there and misread the rest of the catalogue text.</source>
        <translation>%1 contiene un NUL en el byte %2: el juego terminaría el texto ahí y leería mal el resto del texto del catálogo.</translation>
    </message>
    <message>
        <source>The catalogue text (%1) cannot be read: %2.</source>
        <translation>No se puede leer el texto del catálogo (%1): %2.</translation>
    </message>
    <message>
        <source>%1 lands in the name or header of the catalogue text, not in one of its strings.</source>
        <translation>%1 cae en el nombre o la cabecera del texto del catálogo, no en una de sus cadenas.</translation>
    </message>
    <message>
        <source>, characters %1 to %2</source>
        <translation>, caracteres %1 a %2</translation>
    </message>
    <message>
        <source>%1 lands in %2 of the catalogue text, not in its title (string 0).</source>
        <translation>%1 cae en %2 del texto del catálogo, no en su título (cadena 0).</translation>
    </message>
    <message>
        <source>%1 is not the whole title: the title takes %2, its NUL at byte %3.</source>
        <translation>%1 no es el título entero: el título ocupa %2, con su NUL en el byte %3.</translation>
    </message>
    <message>
        <source>, the title</source>
        <translation>, el título</translation>
    </message>
    <message>
        <source>a texture (TXTR)</source>
        <translation>una textura (TXTR)</translation>
    </message>
    <message>
        <source>The texture (%1) cannot be read: %2.</source>
        <translation>No se puede leer la textura (%1): %2.</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels</source>
        <translation>mide %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>its format is %1, not DXT5 (%2)</source>
        <translation>su formato es %1, no DXT5 (%2)</translation>
    </message>
    <message>
        <source>it holds %1 textures</source>
        <translation>contiene %1 texturas</translation>
    </message>
    <message>
        <source>it has %1 levels</source>
        <translation>tiene %1 niveles</translation>
    </message>
    <message>
        <source>its level lies in a separate resource</source>
        <translation>su nivel está en un recurso aparte</translation>
    </message>
    <message>
        <source>its level holds %1 bytes, not %2</source>
        <translation>su nivel contiene %1 bytes, no %2</translation>
    </message>
    <message>
        <source>The texture (%1) is not a single 256 x 512 DXT5 level: %2.</source>
        <translation>La textura (%1) no es un único nivel DXT5 de 256 x 512: %2.</translation>
    </message>
    <message>
        <source>The texture&apos;s picture data starts at byte %1, not at byte %2 where the poster&apos;s picture is written.</source>
        <translation>Los datos de la imagen de la textura empiezan en el byte %1, no en el byte %2, donde se escribe la imagen del póster.</translation>
    </message>
    <message>
        <source>: the data of its single 256 x 512 DXT5 level</source>
        <translation>: los datos de su único nivel DXT5 de 256 x 512</translation>
    </message>
    <message>
        <source>The template is too short: %1 bytes, at least %2 are needed.</source>
        <translation>La plantilla es demasiado corta: %1 bytes; se necesitan al menos %2.</translation>
    </message>
    <message>
        <source>not known: the index cannot be read</source>
        <translation>desconocido: no se puede leer el índice</translation>
    </message>
    <message>
        <source>The texture file is too short: %1 bytes, at least %2 are needed.</source>
        <translation>El archivo de textura es demasiado corto: %1 bytes; se necesitan al menos %2.</translation>
    </message>
    <message>
        <source>The texture file is not a DDS file.</source>
        <translation>El archivo de textura no es un archivo DDS.</translation>
    </message>
    <message>
        <source>The texture is %1 x %2 pixels, not 256 x 512.</source>
        <translation>La textura mide %1 x %2 píxeles, no 256 x 512.</translation>
    </message>
    <message>
        <source>The texture is not compressed as DXT5.</source>
        <translation>La textura no está comprimida en DXT5.</translation>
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
        <translation>No se pudo iniciar ningún programa para mostrar la página de ayuda. Ábrela en tu navegador: %1</translation>
    </message>
    <message>
        <source>No web browser could be started. The web site is at %1</source>
        <translation>No se pudo iniciar ningún navegador. El sitio web está en %1</translation>
    </message>
</context>
<context>
    <name>WinePrefix</name>
    <message>
        <source>%1 is a network path, which has no folder here.</source>
        <translation>%1 es una ruta de red, que aquí no tiene carpeta.</translation>
    </message>
    <message>
        <source>The prefix %1 has no drive %2: (no folder dosdevices/%3: leads anywhere).</source>
        <translation>El prefijo %1 no tiene la unidad %2: (ninguna carpeta dosdevices/%3: lleva a ningún sitio).</translation>
    </message>
</context>
<context>
    <name>WorkingFolder</name>
    <message>
        <source>The application folder, which can be written.</source>
        <translation>La carpeta de la aplicación, en la que se puede escribir.</translation>
    </message>
    <message>
        <source>The application folder %1 cannot be written, so the working files are kept in your own data folder.</source>
        <translation>No se puede escribir en la carpeta de la aplicación %1, así que los archivos de trabajo se guardan en tu propia carpeta de datos.</translation>
    </message>
    <message>
        <source>Cannot write the working files in %1 or in %2.</source>
        <translation>No se pueden escribir los archivos de trabajo ni en %1 ni en %2.</translation>
    </message>
</context>
<context>
    <name>WorkingRoom</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>No se puede crear una carpeta de trabajo en %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the working folder %1.</source>
        <translation>No se puede bloquear la carpeta de trabajo %1.</translation>
    </message>
</context>
<context>
    <name>posterctl</name>
    <message>
        <source>Answers every question Yes.</source>
        <translation>Responde Sí a todas las preguntas.</translation>
    </message>
    <message>
        <source>The picture: 256 x 512, or any size with --fit.</source>
        <translation>La imagen: 256 x 512, o de cualquier tamaño con --fit.</translation>
    </message>
    <message>
        <source>Another size: cover (fill) crops it, contain (whole) adds bars.</source>
        <extracomment>&quot;cover&quot; and &quot;contain&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Otro tamaño: cover (llenar) recorta, contain (entera) añade franjas.</translation>
    </message>
    <message>
        <source>The bars&apos; colour (#RRGGBB or a name).</source>
        <translation>El color de las franjas (#RRGGBB o un nombre).</translation>
    </message>
    <message>
        <source>With --fit cover: the part kept, its centre as fractions of the picture (0.5,0.5 the middle) or top, bottom, left, right.</source>
        <extracomment>&quot;top, bottom, left, right&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Con --fit cover: la parte conservada, su centro como fracciones de la imagen (0.5,0.5 el centro) o top, bottom, left, right.</translation>
    </message>
    <message>
        <source>--crop-at goes with --fit cover.</source>
        <translation>--crop-at va con --fit cover.</translation>
    </message>
    <message>
        <source>--fit is cover or contain, not &apos;%1&apos;.</source>
        <translation>--fit es cover o contain, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour (#RRGGBB or a name such as black).</source>
        <translation>&apos;%1&apos; no es un color (#RRGGBB o un nombre como black).</translation>
    </message>
    <message>
        <source>--crop-at is X,Y (each 0 to 1) or top, bottom, left, right, not &apos;%1&apos;.</source>
        <translation>--crop-at es X,Y (cada uno de 0 a 1) o top, bottom, left, right, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The poster&apos;s name.</source>
        <translation>El nombre del póster.</translation>
    </message>
    <message>
        <source>The author&apos;s name.</source>
        <translation>El nombre del autor.</translation>
    </message>
    <message>
        <source>The price, 0 to 65535.</source>
        <translation>El precio, de 0 a 65535.</translation>
    </message>
    <message>
        <source>The fun rating, 1 to 10.</source>
        <translation>La valoración de diversión, de 1 a 10.</translation>
    </message>
    <message>
        <source>The room rating, 1 to 10.</source>
        <translation>La valoración de entorno, de 1 a 10.</translation>
    </message>
    <message>
        <source>The slot, 01 to 10 (or 1 to 10).</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots; a poster imported into a slot replaces the one there.</extracomment>
        <translation>La ranura, de 01 a 10 (o de 1 a 10).</translation>
    </message>
    <message>
        <source>give the picture with --image FILE.</source>
        <translation>indica la imagen con --image FILE.</translation>
    </message>
    <message>
        <source>the slot is one of 01 to 10, not &apos;%1&apos;.</source>
        <translation>la ranura es una de 01 a 10, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 admite un número entero de %2 a %3, no &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>a picture of another size is fitted with --fit cover (it fills the poster; what overhangs is cut off) or --fit contain (the whole picture, on bars of --bars COLOUR).</source>
        <translation>una imagen de otro tamaño se ajusta con --fit cover (llena el póster; lo que sobresale se recorta) o --fit contain (la imagen entera, sobre franjas de --bars COLOUR).</translation>
    </message>
    <message>
        <source>Prints the posters as JSON, for scripts.</source>
        <translation>Muestra los pósteres como JSON, para scripts.</translation>
    </message>
    <message>
        <source>The poster&apos;s slot, 01 to 10 (or 1 to 10).</source>
        <translation>La ranura del póster, de 01 a 10 (o de 1 a 10).</translation>
    </message>
    <message>
        <source>No posters in %1</source>
        <translation>No hay pósteres en %1</translation>
    </message>
    <message>
        <source>SLOT</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s slot.</extracomment>
        <translation>RANURA</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s name.</extracomment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>STATE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: whether the poster is switched on or off.</extracomment>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>PRICE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s price in the game.</extracomment>
        <translation>PRECIO</translation>
    </message>
    <message>
        <source>FUN</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s fun rating.</extracomment>
        <translation>DIVERSIÓN</translation>
    </message>
    <message>
        <source>ROOM</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s room rating.</extracomment>
        <translation>ENTORNO</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched on.</extracomment>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched off (the game does not load it).</extracomment>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s title in the game&apos;s catalogue.</extracomment>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>there is no poster in slot %1 in %2.</source>
        <extracomment>%1 is a slot (01 to 10), %2 the posters folder.</extracomment>
        <translation>no hay ningún póster en la ranura %1 en %2.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters (%2); give the entry of the one you mean, as &apos;posterctl delete ENTRY&apos; takes it, or remove the others from %3.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their files, %3 the posters folder.</extracomment>
        <translation>
            <numerusform>la ranura %1 contiene %n póster (%2); indica la entrada del que quieres, tal como la acepta &apos;posterctl delete ENTRY&apos;, o quita los demás de %3.</numerusform>
            <numerusform>la ranura %1 contiene %n pósteres (%2); indica la entrada del que quieres, tal como la acepta &apos;posterctl delete ENTRY&apos;, o quita los demás de %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>give one entry as &apos;posterctl list&apos; shows it (&apos;Slot-03  Sunset&apos;, in quotes), or --slot NN.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>indica una entrada tal como la muestra &apos;posterctl list&apos; (&apos;Slot-03  Sunset&apos;, entre comillas), o --slot NN.</translation>
    </message>
    <message>
        <source>Slot %1: %2 (%3)</source>
        <extracomment>%1 is a slot (01 to 10), %2 the name of the poster in it, %3 its file.</extracomment>
        <translation>Ranura %1: %2 (%3)</translation>
    </message>
    <message>
        <source>there is no poster &apos;%1&apos; in %2.</source>
        <extracomment>%1 is a list entry (&quot;Slot-03 Sunset&quot;), %2 the posters folder.</extracomment>
        <translation>no hay ningún póster &apos;%1&apos; en %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 no se puede escribir: %2</translation>
    </message>
    <message>
        <source>Imports a picture as a poster (256 x 512, or any size with --fit).</source>
        <translation>Importa una imagen como póster (256 x 512, o de cualquier tamaño con --fit).</translation>
    </message>
    <message>
        <source>Lists the posters (switched-off ones too) with what their packages hold.</source>
        <translation>Muestra los pósteres (también los desactivados) con lo que contienen sus paquetes.</translation>
    </message>
    <message>
        <source>Deletes the poster of one list entry, or the one in slot NN.</source>
        <translation>Borra el póster de una entrada de la lista, o el de la ranura NN.</translation>
    </message>
    <message>
        <source>The entry as the manager shows it: &apos;Slot-03  Sunset&apos;.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>La entrada tal como la muestra el gestor: &apos;Slot-03  Sunset&apos;.</translation>
    </message>
    <message>
        <source>Writes the picture of the poster in slot NN, as the game shows it, to FILE.png.</source>
        <translation>Escribe en FILE.png la imagen del póster de la ranura NN, tal como la muestra el juego.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>La imagen que se va a escribir.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is how the command line is written (&quot;posterctl [--downloads DIR] COMMAND [options]&quot;).</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Makes and manages the posters in the game&apos;s Downloads folder.</source>
        <translation>Crea y gestiona los pósteres de la carpeta Downloads del juego.</translation>
    </message>
    <message>
        <source>Options of every command (before or after it):</source>
        <translation>Opciones de todos los comandos (antes o después de ellos):</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder, in place of the one found or chosen.</source>
        <translation>La carpeta Downloads del juego, en lugar de la encontrada o elegida.</translation>
    </message>
    <message>
        <source>Shows this help, or a command&apos;s own.</source>
        <translation>Muestra esta ayuda, o la de un comando.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 failed, 2 usage error, 3 declined.</source>
        <translation>Códigos de salida: 0 hecho, 1 fallo, 2 error de uso, 3 rechazado.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 is why the folder given may not be the game&apos;s Downloads folder.</extracomment>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>the game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>el juego aún no había creado su carpeta Downloads, así que se ha creado ahora: %1</translation>
    </message>
    <message>
        <source>the game&apos;s Downloads folder %1 is not there (see &apos;posterctl where&apos;). Start the game once so that it makes the folder, choose the folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>la carpeta Downloads del juego, %1, no está (consulta &apos;posterctl where&apos;). Inicia el juego una vez para que cree la carpeta, elige la carpeta con &apos;posterctl set-downloads DIR&apos; o indícala con --downloads DIR.</translation>
    </message>
    <message>
        <source>Makes and manages the game&apos;s posters.</source>
        <translation>Crea y gestiona los pósteres del juego.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder.</source>
        <translation>La carpeta Downloads del juego.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <extracomment>The description of posterctl&apos;s first argument, the command (import, list, ...).</extracomment>
        <translation>Qué hacer.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Switched off %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>Se ha desactivado %n archivo de póster en %1</numerusform>
            <numerusform>Se han desactivado %n archivos de póster en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switched on %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>Se ha activado %n archivo de póster en %1</numerusform>
            <numerusform>Se han activado %n archivos de póster en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched off.</extracomment>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched on.</extracomment>
        <translation>activado</translation>
    </message>
    <message>
        <source>grayed</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: neither on nor off (the window&apos;s check box shows it grayed); the posters are left as they are.</extracomment>
        <translation>atenuado</translation>
    </message>
    <message>
        <source>Nothing stored yet.</source>
        <translation>Aún no hay nada guardado.</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name).</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Guardado para %1 (guardado sin su carpeta: la carpeta que indica la configuración del juego).</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name), not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Guardado para %1 (guardado sin su carpeta: la carpeta que indica la configuración del juego), no para esta carpeta: sus pósteres se dejan como están al iniciar.</translation>
    </message>
    <message>
        <source>Stored for %1.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Guardado para %1.</translation>
    </message>
    <message>
        <source>Stored for %1, not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Guardado para %1, no para esta carpeta: sus pósteres se dejan como están al iniciar.</translation>
    </message>
    <message numerus="yes">
        <source>%n enabled poster file(s)</source>
        <translation>
            <numerusform>%n archivo de póster activado</numerusform>
            <numerusform>%n archivos de póster activados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n switched-off poster file(s)</source>
        <translation>
            <numerusform>%n archivo de póster desactivado</numerusform>
            <numerusform>%n archivos de póster desactivados</numerusform>
        </translation>
    </message>
    <message>
        <source>Given with --downloads. Without it: %1</source>
        <extracomment>%1 is the Downloads folder used when --downloads is not given.</extracomment>
        <translation>Indicada con --downloads. Sin esta opción: %1</translation>
    </message>
    <message numerus="yes">
        <source>It is the first of the %n games found; &apos;posterctl use N&apos; picks another.</source>
        <extracomment>%n is how many copies of the game were found (two or more).</extracomment>
        <translation>
            <numerusform>Es el primero de los %n juegos encontrados; &apos;posterctl use N&apos; elige otro.</numerusform>
            <numerusform>Es el primero de los %n juegos encontrados; &apos;posterctl use N&apos; elige otro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Working folder: %1</source>
        <extracomment>%1 is the folder that holds the working files, or why there is none.</extracomment>
        <translation>Carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>[in use]</source>
        <extracomment>Said after the game whose Downloads folder is in use, in the list of games found.</extracomment>
        <translation>[en uso]</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes its Downloads folder and picks it.</source>
        <extracomment>%1 is the game&apos;s number in the list.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; crea su carpeta Downloads y lo elige.</translation>
    </message>
    <message>
        <source>Where the games were looked for:</source>
        <translation>Dónde se han buscado los juegos:</translation>
    </message>
    <message>
        <source>Makes the game&apos;s Downloads folder when it is not there yet.</source>
        <translation>Crea la carpeta Downloads del juego si aún no existe.</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (no game is found on this computer).</source>
        <translation>indica el número de un juego tal como lo muestra &apos;posterctl where&apos; (no se ha encontrado ningún juego en este ordenador).</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (1 to %1).</source>
        <extracomment>%1 is how many games &apos;posterctl where&apos; lists.</extracomment>
        <translation>indica el número de un juego tal como lo muestra &apos;posterctl where&apos; (de 1 a %1).</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes it.</source>
        <extracomment>%1 is the game&apos;s number in the list of &apos;posterctl where&apos;.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; la crea.</translation>
    </message>
    <message>
        <source>The posters are now for %1</source>
        <extracomment>%1 describes the copy of the game picked (its edition and its Downloads folder).</extracomment>
        <translation>Los pósteres son ahora para %1</translation>
    </message>
    <message>
        <source>Forgets the chosen folder.</source>
        <translation>Olvida la carpeta elegida.</translation>
    </message>
    <message>
        <source>give one folder, or --clear.</source>
        <translation>indica una carpeta, o --clear.</translation>
    </message>
    <message>
        <source>Forgot the chosen Downloads folder; the one the game&apos;s settings name is used again.</source>
        <translation>Se ha olvidado la carpeta Downloads elegida; vuelve a usarse la que indica la configuración del juego.</translation>
    </message>
    <message>
        <source>The Downloads folder is now %1</source>
        <translation>La carpeta Downloads es ahora %1</translation>
    </message>
    <message>
        <source>Switches every poster off, so the game ignores them.</source>
        <translation>Desactiva todos los pósteres para que el juego los ignore.</translation>
    </message>
    <message>
        <source>Switches the posters on again.</source>
        <translation>Vuelve a activar los pósteres.</translation>
    </message>
    <message>
        <source>Shows the stored switch state and how many posters are on and off.</source>
        <translation>Muestra el estado guardado del interruptor y cuántos pósteres están activados y desactivados.</translation>
    </message>
    <message>
        <source>Shows the Downloads folder and the working folder in use, and why.</source>
        <translation>Muestra la carpeta Downloads y la carpeta de trabajo en uso, y por qué.</translation>
    </message>
    <message>
        <source>Makes game N (as &apos;where&apos; lists them) the one the posters are for.</source>
        <translation>Hace que los pósteres sean para el juego N (según la lista de &apos;where&apos;).</translation>
    </message>
    <message>
        <source>The game&apos;s number.</source>
        <translation>El número del juego.</translation>
    </message>
    <message>
        <source>Remembers DIR as the game&apos;s Downloads folder (--clear forgets it).</source>
        <translation>Recuerda DIR como la carpeta Downloads del juego (--clear la olvida).</translation>
    </message>
    <message>
        <source>The Downloads folder.</source>
        <translation>La carpeta Downloads.</translation>
    </message>
    <message>
        <source>Template: %1 (%2 bytes)</source>
        <extracomment>%1 is the template package&apos;s file, %2 its size in bytes.</extracomment>
        <translation>Plantilla: %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>DBPF %1.%2, index %3.%4 (%5-byte entries) at byte %6, %7 resources:</source>
        <extracomment>The package&apos;s header: %1 and %2 its format&apos;s version, %3 and %4 its index&apos;s version, %5 the size of an index entry in bytes, %6 where the index starts, %7 how many resources the package holds. &quot;DBPF&quot; is the name of the format.</extracomment>
        <translation>DBPF %1.%2, índice %3.%4 (entradas de %5 bytes) en el byte %6, %7 recursos:</translation>
    </message>
    <message>
        <source>compressed</source>
        <extracomment>Said of a resource that is stored compressed in the package.</extracomment>
        <translation>comprimido</translation>
    </message>
    <message>
        <source>Fields of the patch layout:</source>
        <extracomment>The fields the import writes into the template (its name, price, picture...), with where each lands.</extracomment>
        <translation>Campos de la disposición del parche:</translation>
    </message>
    <message>
        <source>The object&apos;s look, as the game finds it:</source>
        <translation>El aspecto del objeto, tal como lo encuentra el juego:</translation>
    </message>
    <message>
        <source>give at most one template file.</source>
        <translation>indica como mucho un archivo de plantilla.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Every field lands where it should, and the object&apos;s look resolves.</source>
        <translation>Todos los campos caen donde deben, y el aspecto del objeto se resuelve.</translation>
    </message>
    <message>
        <source>Every field lands where it should; the template takes the patch, with the warnings above.</source>
        <translation>Todos los campos caen donde deben; la plantilla admite el parche, con los avisos de arriba.</translation>
    </message>
    <message>
        <source>%1: %2 enabled poster(s), %3 switched off; nothing wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files.</extracomment>
        <translation>%1: pósteres activados: %2, desactivados: %3; todo correcto.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 enabled poster(s), %3 switched off; %n thing(s) wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files, %n the number of things wrong with them (the lines above).</extracomment>
        <translation>
            <numerusform>%1: pósteres activados: %2, desactivados: %3; %n problema.</numerusform>
            <numerusform>%1: pósteres activados: %2, desactivados: %3; %n problemas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checks that a template package takes the patch.</source>
        <translation>Comprueba que un paquete plantilla admite el parche.</translation>
    </message>
    <message>
        <source>The template (default: the one beside posterctl).</source>
        <translation>La plantilla (por defecto: la que está junto a posterctl).</translation>
    </message>
    <message>
        <source>Looks over the posters folder as the game will load it.</source>
        <translation>Revisa la carpeta de pósteres tal como la cargará el juego.</translation>
    </message>
    <message>
        <source>(no terminal to answer on; --yes answers yes)</source>
        <extracomment>Why a question was answered No without asking (&quot;--yes&quot; is an option&apos;s name).</extracomment>
        <translation>(no hay terminal donde responder; --yes responde que sí)</translation>
    </message>
    <message>
        <source>Filling the poster (--fit cover).</source>
        <translation>Llenando el póster (--fit cover).</translation>
    </message>
    <message>
        <source>Showing the whole picture on bars of #%1 (--fit contain).</source>
        <extracomment>%1 is the bars&apos; colour as six hexadecimal digits (RRGGBB).</extracomment>
        <translation>Mostrando la imagen entera sobre franjas de #%1 (--fit contain).</translation>
    </message>
    <message>
        <source></source>
        <comment>The command-line program posterctl: its help and what it prints. Messages in lower case follow &quot;posterctl COMMAND: &quot;, which is added in front of them. Keep as they are: the program&apos;s and the commands&apos; names (posterctl, import, where, set-downloads...), option names (--fit, --slot, --downloads...), the values options take (cover, contain, top, bottom, left, right), and the placeholders of the syntax (FILE, DIR, N, NN, COLOUR, X,Y, ENTRY). &apos;Slot-03 Sunset&apos; is a list entry as the manager shows it: &quot;Slot-&quot; stays as it is.</comment>
        <translation></translation>
    </message>
    <message>
        <source>posterctl: unknown language &apos;%1&apos;; the languages are: %2</source>
        <translation>posterctl: idioma desconocido &apos;%1&apos;; los idiomas disponibles son: %2</translation>
    </message>
    <message>
        <source>Speaks this language (en, de, fr, ...) in place of the system&apos;s.</source>
        <translation>Usa este idioma (en, de, fr, ...) en lugar del idioma del sistema.</translation>
    </message>
    <message>
        <source>Speaks this language in place of the system&apos;s.</source>
        <translation>Usa este idioma en lugar del idioma del sistema.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads); nothing was done.</source>
        <translation>no existe la carpeta %1 (indicada con --downloads); no se ha hecho nada.</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more; nothing was done. Bring it back, choose another with &apos;posterctl set-downloads DIR&apos;, or go back to the game&apos;s own with &apos;posterctl set-downloads --clear&apos;.</source>
        <translation>la carpeta Downloads que elegiste, %1, ya no está; no se ha hecho nada. Vuelve a ponerla, elige otra con &apos;posterctl set-downloads DIR&apos; o vuelve a la del juego con &apos;posterctl set-downloads --clear&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>Inicia el juego una vez, elige su carpeta Downloads con &apos;posterctl set-downloads DIR&apos; o indícala con --downloads DIR.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads).</source>
        <translation>no existe la carpeta %1 (indicada con --downloads).</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more: the other commands stop until it is back, or until &apos;posterctl set-downloads --clear&apos; goes back to the game&apos;s own.</source>
        <translation>la carpeta Downloads que elegiste, %1, ya no está: los demás comandos se detienen hasta que vuelva, o hasta que &apos;posterctl set-downloads --clear&apos; vuelva a la del juego.</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <extracomment>The answers a yes-or-no question takes on the terminal, yes first, the default (No) in capitals: the first letter of the language&apos;s own yes, then of its no.</extracomment>
        <translation>[s/N]</translation>
    </message>
    <message>
        <source>y|yes</source>
        <extracomment>The words that answer yes on the terminal, separated by |: the short one that the question&apos;s hint shows (&quot;[y/N]&quot;), then the whole word (and a spelling without accents, if any). English&apos;s y and yes are taken in every language.</extracomment>
        <translation>s|sí|si</translation>
    </message>
    <message>
        <source>Only the poster in slot NN (01 to 10).</source>
        <translation>Solo el póster de la ranura NN (01 a 10).</translation>
    </message>
    <message>
        <source>Moves the game&apos;s whole file of catalogue pictures aside; the game makes it anew.</source>
        <translation>Aparta el archivo entero de imágenes del catálogo del juego; el juego lo vuelve a crear.</translation>
    </message>
    <message>
        <source>give --slot NN or --all, not both.</source>
        <translation>indica --slot NN o --all, no ambos.</translation>
    </message>
    <message>
        <source>give the slot and the file to write: share --slot NN FILE.package</source>
        <translation>indica la ranura y el archivo que se escribirá: share --slot NN FILE.package</translation>
    </message>
    <message>
        <source>slot %1 holds more than one poster (%2); delete the one you do not want first.</source>
        <translation>la ranura %1 contiene más de un póster (%2); borra primero el que no quieras.</translation>
    </message>
    <message>
        <source>Takes the posters&apos; old pictures out of the game&apos;s catalogue pictures, so the game draws them anew.</source>
        <translation>Quita las imágenes antiguas de los pósteres de las imágenes del catálogo del juego, para que el juego las vuelva a dibujar.</translation>
    </message>
    <message>
        <source>Writes a copy of the poster in slot NN with a GUID and names of its own, to give to other players.</source>
        <translation>Escribe una copia del póster de la ranura NN con un GUID y nombres propios, para dársela a otros jugadores.</translation>
    </message>
    <message>
        <source>The shared copy to write.</source>
        <translation>La copia compartida que se escribirá.</translation>
    </message>
    <message>
        <source>A picture&apos;s transparent parts are laid on it too; white if not given.</source>
        <extracomment>Follows &quot;The bars&apos; colour (#RRGGBB or a name).&quot; in the help of --bars.</extracomment>
        <translation>Las partes transparentes de una imagen también se colocan sobre él; blanco si no se indica.</translation>
    </message>
    <message>
        <source>nothing was imported. Give a name the catalogue can show, or add --yes to import the poster without a title.</source>
        <translation>no se ha importado nada. Indica un nombre que el catálogo pueda mostrar, o añade --yes para importar el póster sin título.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters: %2. Give the entry of the one you mean in place of --slot: &apos;posterctl export ENTRY FILE.png&apos;.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their entries (&apos;Slot-05 Moon&apos; (Moon.slot05.package), ...). Keep &quot;ENTRY&quot; and &quot;FILE.png&quot; as they are.</extracomment>
        <translation>
            <numerusform>la ranura %1 contiene %n póster: %2. Indica la entrada del que quieres en lugar de --slot: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
            <numerusform>la ranura %1 contiene %n pósteres: %2. Indica la entrada del que quieres en lugar de --slot: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>give the slot or the entry, and a PNG file: export --slot NN FILE.png, or export &apos;Slot-03  Sunset&apos; FILE.png.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>indica la ranura o la entrada, y un archivo PNG: export --slot NN FILE.png, o export &apos;Slot-03  Sunset&apos; FILE.png.</translation>
    </message>
    <message>
        <source>Or a poster package and a PNG file: export FILE.package FILE.png</source>
        <translation>O un paquete de póster y un archivo PNG: export FILE.package FILE.png</translation>
    </message>
    <message>
        <source>In place of --slot: the entry as the manager shows it, or a poster package (FILE.package) to read.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>En lugar de --slot: la entrada tal como la muestra el gestor, o un paquete de póster (FILE.package) que leer.</translation>
    </message>
    <message>
        <source>Games found:</source>
        <extracomment>The heading of the numbered list of games &apos;posterctl where&apos; shows.</extracomment>
        <translation>Juegos encontrados:</translation>
    </message>
    <message>
        <source>The transparent parts are laid on #%1 (--bars).</source>
        <extracomment>%1 is the colour as six hexadecimal digits (RRGGBB); &quot;--bars&quot; is the option&apos;s name.</extracomment>
        <translation>Las partes transparentes se colocan sobre #%1 (--bars).</translation>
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
Abre la ventana que convierte una imagen de 256 x 512 en un póster para el juego.
  --language CODE  Usa este idioma (en, de, fr, ...) en lugar del idioma del sistema.
  --version        Muestra la versión.
  --help           Muestra esta ayuda.
</translation>
    </message>
    <message>
        <source>velvane-posters PICTURE opens the window with that picture chosen, as Browse does; while a window is open, it takes the picture.
</source>
        <extracomment>The window program&apos;s --help, after its list of options. Keep the program&apos;s name as it is; PICTURE stands for a picture file the player names.</extracomment>
        <translation>velvane-posters PICTURE abre la ventana con esa imagen elegida, como hace Examinar; si ya hay una ventana abierta, es ella la que recibe la imagen.
</translation>
    </message>
</context>
</TS>
