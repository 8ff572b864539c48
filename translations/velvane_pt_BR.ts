<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Gerenciar pôsteres</translation>
    </message>
    <message>
        <source>Browse</source>
        <extracomment>Drawn on the small gold button that chooses the picture, 56 x 16 pixels: one short word (50 pixels).</extracomment>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <extracomment>First line of the web-site banner, 128 pixels.</extracomment>
        <translation>Visite nosso site</translation>
    </message>
    <message>
        <source>posters, tips, news</source>
        <extracomment>Second line of the web-site banner, small letters, 128 pixels.</extracomment>
        <translation>pôsteres, dicas e mais</translation>
    </message>
    <message>
        <source>Posters on</source>
        <extracomment>The posters switch in the title band when posters are on, beside its toggle: 78 pixels.</extracomment>
        <translation>Com pôsteres</translation>
    </message>
    <message>
        <source>Posters off</source>
        <extracomment>The posters switch when posters are switched off: 78 pixels.</extracomment>
        <translation>Sem pôsteres</translation>
    </message>
    <message>
        <source>Posters</source>
        <extracomment>The posters switch while its state is not known: 78 pixels.</extracomment>
        <translation>Pôsteres</translation>
    </message>
    <message>
        <source>Your own picture,
framed for the game.</source>
        <extracomment>Under the emblem of the main window, two centred lines of about 150 pixels; the line break may move.</extracomment>
        <translation>Sua própria imagem,
emoldurada para o jogo.</translation>
    </message>
    <message>
        <source>your poster hangs here</source>
        <extracomment>On the empty wall where the poster preview hangs, under &quot;256 x 512&quot;, 250 pixels.</extracomment>
        <translation>seu pôster fica aqui</translation>
    </message>
</context>
<context>
    <name>BitmapSelection</name>
    <message>
        <source>Not a valid Poster size (256x512).</source>
        <translation>Tamanho de pôster inválido (256x512).</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2.</source>
        <translation>A imagem %1 é grande demais: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be read.</source>
        <translation>O arquivo %1 não é uma imagem que possa ser lida.</translation>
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
        <translation>não é um pacote válido: %1</translation>
    </message>
    <message>
        <source>the poster names no model, which the key is made of</source>
        <translation>o pôster não indica nenhum modelo, e é dele que a chave é formada</translation>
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
        <translation>O jogo está em execução (%1), então as imagens de catálogo dele foram deixadas como estão. %2</translation>
    </message>
    <message>
        <source>%1 is held open by another program (the game, most likely), so it was left as it is. %2</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 how to redraw the picture in the game.</extracomment>
        <translation>%1 está aberto em outro programa (provavelmente o jogo), então foi deixado como está. %2</translation>
    </message>
    <message>
        <source>If Buy mode shows the poster&apos;s old picture, Ctrl+right-click that picture in the catalogue: the game draws it again.</source>
        <translation>Se o Modo Compra mostrar a imagem antiga do pôster, use Ctrl+clique direito nessa imagem no catálogo: o jogo a desenha de novo.</translation>
    </message>
    <message>
        <source>The game keeps no catalogue pictures beside %1 yet: there is nothing to refresh.</source>
        <translation>O jogo ainda não guarda imagens de catálogo ao lado de %1: não há nada para atualizar.</translation>
    </message>
    <message>
        <source>The catalogue picture of %1 cannot be found in the game&apos;s cache (%2), so the cache was left as it is. %3</source>
        <extracomment>%1 is a poster file, %2 why its key cannot be told, %3 how to redraw the picture.</extracomment>
        <translation>A imagem de catálogo de %1 não foi encontrada no cache do jogo (%2), então o cache foi deixado como está. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 cannot be read (%2), so the file was left as it is. %3</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 what is wrong with it, %3 how to redraw the picture in the game.</extracomment>
        <translation>As imagens de catálogo do jogo, %1, não podem ser lidas (%2), então o arquivo foi deixado como está. %3</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue holds no picture of this poster that could be found. %1</source>
        <translation>O catálogo do jogo não contém nenhuma imagem deste pôster que possa ser encontrada. %1</translation>
    </message>
    <message numerus="yes">
        <source>The game&apos;s catalogue kept %n old picture(s) of this poster: taken out of %1, so the game draws the new one when it next starts (the file as it was is kept as %2).</source>
        <extracomment>%n is how many pictures were taken out, %1 the game&apos;s file of catalogue pictures, %2 the copy kept of it.</extracomment>
        <translation>
            <numerusform>O catálogo do jogo guardava %n imagem antiga deste pôster: ela foi retirada de %1, então o jogo desenha a nova na próxima vez que iniciar (o arquivo como estava foi guardado como %2).</numerusform>
            <numerusform>O catálogo do jogo guardava %n imagens antigas deste pôster: elas foram retiradas de %1, então o jogo desenha a nova na próxima vez que iniciar (o arquivo como estava foi guardado como %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s catalogue pictures %1 were moved aside to %2: the game draws every catalogue picture anew when it next starts, which takes a while once.</source>
        <extracomment>%1 is the game&apos;s file of catalogue pictures, %2 the name it was moved to.</extracomment>
        <translation>As imagens de catálogo do jogo, %1, foram deixadas de lado como %2: o jogo desenha de novo todas as imagens de catálogo na próxima vez que iniciar, o que demora um pouco, só dessa vez.</translation>
    </message>
</context>
<context>
    <name>ChosenDownloadFolder</name>
    <message>
        <source>There is no folder %1.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is the posters folder itself; the Downloads folder is the one above it: %2</source>
        <translation>%1 é a própria pasta dos pôsteres; a pasta Downloads é a que está acima dela: %2</translation>
    </message>
    <message>
        <source>%1 holds the game&apos;s Downloads folder; the posters go there: %2</source>
        <translation>%1 contém a pasta Downloads do jogo; os pôsteres vão para lá: %2</translation>
    </message>
    <message>
        <source>%1 is not a Downloads folder, nor inside one. The game loads posters only from &quot;Downloads&quot; in its folder under &quot;EA Games&quot; in your documents: posters put here may not show in the game.</source>
        <translation>%1 não é uma pasta Downloads nem fica dentro de uma. O jogo só carrega pôsteres da pasta &quot;Downloads&quot; que fica dentro da pasta dele em &quot;EA Games&quot;, nos seus documentos: pôsteres colocados aqui podem não aparecer no jogo.</translation>
    </message>
    <message>
        <source>Chosen by you; &apos;posterctl set-downloads --clear&apos; goes back to the folder the game&apos;s settings name.</source>
        <translation>Escolhida por você; &apos;posterctl set-downloads --clear&apos; volta para a pasta indicada pelas configurações do jogo.</translation>
    </message>
    <message>
        <source>The folder you chose, %1, is not there; using the one the game&apos;s settings name.</source>
        <translation>A pasta que você escolheu, %1, não foi encontrada; será usada a pasta indicada pelas configurações do jogo.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings, but not there: start the game once, or choose the folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Encontrada pelas configurações do jogo, mas ela não existe: inicie o jogo uma vez ou escolha a pasta com &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Found from the game&apos;s settings.</source>
        <translation>Encontrada pelas configurações do jogo.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found.</source>
        <translation>A pasta Downloads do jogo não foi encontrada.</translation>
    </message>
    <message>
        <source>Choose the folder where the game keeps its downloads (&quot;Downloads&quot; in the game&apos;s folder under &quot;EA Games&quot; in your documents), or go on without it: posters cannot be imported until a Downloads folder is there.</source>
        <translation>Escolha a pasta onde o jogo guarda os downloads (&quot;Downloads&quot;, dentro da pasta do jogo em &quot;EA Games&quot;, nos seus documentos) ou continue sem ela: não será possível importar pôsteres enquanto não houver uma pasta Downloads.</translation>
    </message>
    <message>
        <source>The Downloads folder you chose, %1, is not there any more.</source>
        <translation>A pasta Downloads que você escolheu, %1, não existe mais.</translation>
    </message>
    <message>
        <source>Until it is back, posters go to the folder the game&apos;s settings name: %1</source>
        <translation>Até que ela volte, os pôsteres vão para a pasta indicada pelas configurações do jogo: %1</translation>
    </message>
    <message>
        <source>Use this folder all the same?</source>
        <translation>Usar esta pasta mesmo assim?</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Não foi possível criar a pasta dos pôsteres %1.</translation>
    </message>
    <message>
        <source>Start the game once, or choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;.</source>
        <translation>Inicie o jogo uma vez ou escolha a pasta Downloads dele com &apos;posterctl set-downloads DIR&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, and then this program again.</source>
        <translation>Inicie o jogo uma vez e, depois, este programa de novo.</translation>
    </message>
    <message>
        <source>It should be at %1. The game makes it when it first starts.</source>
        <translation>Ela deveria estar em %1. O jogo a cria na primeira vez que é iniciado.</translation>
    </message>
</context>
<context>
    <name>CutShortWork</name>
    <message>
        <source>The import of %1 into slot %2 was cut short before its poster was in place; it was undone, and the slot keeps what it had.</source>
        <translation>A importação de %1 no slot %2 foi interrompida antes de o pôster dela estar no lugar; ela foi desfeita, e o slot mantém o que tinha.</translation>
    </message>
    <message>
        <source>The import of %1 into slot %2 was cut short; it was finished.</source>
        <translation>A importação de %1 no slot %2 foi interrompida; ela foi concluída.</translation>
    </message>
    <message>
        <source>The poster it replaces is still there: %1</source>
        <translation>O pôster que ele substitui continua lá: %1</translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters off was cut short; it was finished: %n poster(s) switched off.</source>
        <translation>
            <numerusform>A desativação dos pôsteres foi interrompida; ela foi concluída: %n pôster desativado.</numerusform>
            <numerusform>A desativação dos pôsteres foi interrompida; ela foi concluída: %n pôsteres desativados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switching the posters on was cut short; it was finished: %n poster(s) switched on.</source>
        <translation>
            <numerusform>A ativação dos pôsteres foi interrompida; ela foi concluída: %n pôster ativado.</numerusform>
            <numerusform>A ativação dos pôsteres foi interrompida; ela foi concluída: %n pôsteres ativados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switching the posters off was cut short and could not be finished; they were switched back on:</source>
        <translation>A desativação dos pôsteres foi interrompida e não pôde ser concluída; eles foram ativados de novo:</translation>
    </message>
    <message>
        <source>Switching the posters on was cut short and could not be finished; they were switched back off:</source>
        <translation>A ativação dos pôsteres foi interrompida e não pôde ser concluída; eles foram desativados de novo:</translation>
    </message>
    <message>
        <source>A change to the posters was cut short before it began; nothing needed mending.</source>
        <translation>Uma alteração nos pôsteres foi interrompida antes de começar; não havia nada para consertar.</translation>
    </message>
</context>
<context>
    <name>DownloadFolder</name>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>Documents folder (HKEY_CURRENT_USER\%1, %2): %3</source>
        <translation>Pasta Documents (HKEY_CURRENT_USER\%1, %2): %3</translation>
    </message>
    <message>
        <source>Download folder as the game names it: %1</source>
        <translation>Pasta de downloads, segundo o jogo: %1</translation>
    </message>
    <message>
        <source>That folder has no place on this machine.</source>
        <translation>Essa pasta não corresponde a nenhum lugar nesta máquina.</translation>
    </message>
    <message>
        <source>On this machine: %1 (exists)</source>
        <translation>Nesta máquina: %1 (existe)</translation>
    </message>
    <message>
        <source>On this machine: %1 (does not exist yet)</source>
        <translation>Nesta máquina: %1 (ainda não existe)</translation>
    </message>
    <message>
        <source>Game&apos;s folder name (HKEY_LOCAL_MACHINE\%1, %2)</source>
        <translation>Nome da pasta do jogo (HKEY_LOCAL_MACHINE\%1, %2)</translation>
    </message>
    <message>
        <source>No copy of the game was found on this computer. The game makes its folder (with its Downloads folder) under &quot;EA Games&quot; in your documents when it first starts.</source>
        <translation>Nenhuma cópia do jogo foi encontrada neste computador. O jogo cria a pasta dele (com a pasta Downloads) em &quot;EA Games&quot;, nos seus documentos, na primeira vez que é iniciado.</translation>
    </message>
</context>
<context>
    <name>DownloadFolderDialog</name>
    <message>
        <source>Choose Folder...</source>
        <translation>Escolher pasta...</translation>
    </message>
    <message>
        <source>Go On Without</source>
        <translation>Continuar sem</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder</source>
        <extracomment>The title of the dialog that chooses the folder.</extracomment>
        <translation>A pasta Downloads do jogo</translation>
    </message>
</context>
<context>
    <name>EnableSwitch</name>
    <message>
        <source>%1 stays switched on: %2 is already there.</source>
        <translation>%1 continua ativado: %2 já existe.</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2 is already there.</source>
        <translation>%1 continua desativado: %2 já existe.</translation>
    </message>
    <message>
        <source>%1 stays switched on: %2</source>
        <translation>%1 continua ativado: %2</translation>
    </message>
    <message>
        <source>%1 stays switched off: %2</source>
        <translation>%1 continua desativado: %2</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder is not known, so no poster was switched.</source>
        <translation>A pasta Downloads do jogo não é conhecida, então nenhum pôster foi ativado ou desativado.</translation>
    </message>
    <message>
        <source>%1 could not be given its name %2 back.</source>
        <translation>Não foi possível devolver a %1 o nome %2.</translation>
    </message>
    <message>
        <source>The posters switch was left as it was.</source>
        <translation>O interruptor dos pôsteres ficou como estava.</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>O arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the disk that holds %2 is full (%3 KB needed, %4 KB free).</source>
        <translation>Não foi possível gravar %1: o disco onde fica %2 está cheio (%3 KB necessários, %4 KB livres).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Não foi possível excluir %1: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Não foi possível renomear %1 para %2: %3</translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>Part of the picture the poster keeps</source>
        <translation>Parte da imagem que fica no pôster</translation>
    </message>
    <message>
        <source>Drag the frame, or move it with the arrow keys,
to choose the part of the picture the poster keeps.</source>
        <translation>Arraste o quadro, ou mova-o com as setas do teclado,
para escolher a parte da imagem que fica no pôster.</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>The button that fits the picture to the poster as chosen.</extracomment>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <extracomment>The button that takes a transparent picture laid on the chosen colour.</extracomment>
        <translation>Usar esta imagem</translation>
    </message>
</context>
<context>
    <name>FolderMatch</name>
    <message>
        <source>%1 holds several folders named %2 (%3); using %4.</source>
        <translation>%1 contém várias pastas chamadas %2 (%3); usando %4.</translation>
    </message>
</context>
<context>
    <name>FoundGames</name>
    <message>
        <source>No registry key names this game; its folder holds &quot;%1&quot;, so it has run. Folder name</source>
        <translation>Nenhuma chave do registro nomeia este jogo; a pasta dele contém &quot;%1&quot;, então ele já foi executado. Nome da pasta</translation>
    </message>
    <message>
        <source>Legacy Collection&apos;s folder name (HKEY_CURRENT_USER\%1, %2)</source>
        <translation>Nome da pasta da Legacy Collection (HKEY_CURRENT_USER\%1, %2)</translation>
    </message>
    <message>
        <source>no place on this machine</source>
        <translation>sem lugar nesta máquina</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>existe</translation>
    </message>
    <message>
        <source>does not exist yet</source>
        <translation>ainda não existe</translation>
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
        <translation>A Legacy Collection começa com o conteúdo personalizado desativado: ative-o nas opções do jogo, senão o jogo ignora os pôsteres.</translation>
    </message>
    <message>
        <source>not there: the game has never been started here; start it once and it makes its folder</source>
        <translation>não existe: o jogo nunca foi iniciado aqui; inicie-o uma vez e ele cria a pasta dele</translation>
    </message>
</context>
<context>
    <name>GameChoice</name>
    <message>
        <source>More than one copy of the game is on this computer. Which one are the posters for? You can change this later with &apos;posterctl use&apos;.</source>
        <translation>Há mais de uma cópia do jogo neste computador. Para qual delas são os pôsteres? Você pode mudar isso depois com &apos;posterctl use&apos;.</translation>
    </message>
    <message>
        <source>its Downloads folder is made when you pick it</source>
        <translation>a pasta Downloads dele é criada quando você o escolhe</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; has no place on this computer (%2).</source>
        <translation>A pasta Downloads de &quot;%1&quot; não corresponde a nenhum lugar neste computador (%2).</translation>
    </message>
    <message>
        <source>The Downloads folder of &quot;%1&quot; is not there yet: %2.</source>
        <translation>A pasta Downloads de &quot;%1&quot; ainda não existe: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1: the game&apos;s own folder must be there (start the game once).</source>
        <translation>Não foi possível criar %1: a própria pasta do jogo precisa existir (inicie o jogo uma vez).</translation>
    </message>
    <message>
        <source>The game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>O jogo ainda não tinha criado a pasta Downloads, então ela foi criada agora: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) has never been started, so its folder under &quot;EA Games&quot; is not there and nothing can be put where it will look: start the game once, and then pick it.</source>
        <translation>&quot;%1&quot; (%2) nunca foi iniciado, então a pasta dele em &quot;EA Games&quot; não existe e nada pode ser colocado onde ele vai procurar: inicie o jogo uma vez e depois escolha-o.</translation>
    </message>
</context>
<context>
    <name>GameChoiceDialog</name>
    <message>
        <source>Use This Game</source>
        <translation>Usar este jogo</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>There is a poster already imported in that slot</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots (01 to 10) that the main window offers.</extracomment>
        <translation>Já existe um pôster importado nesse slot</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <extracomment>%1 is the name of the poster now in the slot.</extracomment>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Name : %1 (switched off)</source>
        <extracomment>%1 is the name of the poster now in the slot, which is switched off (not loaded by the game).</extracomment>
        <translation>Nome: %1 (desativado)</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Load a Poster First</source>
        <translation>Carregue um pôster primeiro</translation>
    </message>
    <message>
        <source>Poster Imported! Enjoy</source>
        <translation>Pôster importado! Divirta-se</translation>
    </message>
    <message>
        <source>Type the poster&apos;s name first: it is the poster&apos;s title in the game&apos;s catalogue, and the name of its file.</source>
        <translation>Digite primeiro o nome do pôster: ele é o título do pôster no catálogo do jogo e o nome do arquivo dele.</translation>
    </message>
    <message>
        <source>The picture %1 is gone: it was moved, renamed or deleted since you chose it. Choose the picture again (Browse).</source>
        <translation>A imagem %1 sumiu: ela foi movida, renomeada ou excluída depois que você a escolheu. Escolha a imagem de novo (Procurar).</translation>
    </message>
    <message>
        <source>The slot must be a number from 1 to 10, not &quot;%1&quot;.</source>
        <translation>O slot deve ser um número de 1 a 10, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>An import is already under way.</source>
        <translation>Já há uma importação em andamento.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be used.</source>
        <translation>Não é possível usar a imagem %1.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 does not exist. Start the game once so that it makes the folder, or choose the folder (posterctl set-downloads DIR).</source>
        <translation>A pasta Downloads do jogo, %1, não existe. Inicie o jogo uma vez para que ele crie a pasta ou escolha a pasta (posterctl set-downloads DIR).</translation>
    </message>
    <message>
        <source>Cannot create the posters folder %1.</source>
        <translation>Não foi possível criar a pasta dos pôsteres %1.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started: %2</source>
        <translation>Não foi possível iniciar o conversor %1: %2</translation>
    </message>
    <message>
        <source>The conversion of the picture was interrupted.</source>
        <translation>A conversão da imagem foi interrompida.</translation>
    </message>
    <message>
        <source>The converter crashed while converting the picture.</source>
        <translation>O conversor travou ao converter a imagem.</translation>
    </message>
    <message>
        <source>The converter could not convert the picture (exit code %1).</source>
        <translation>O conversor não conseguiu converter a imagem (código de saída %1).</translation>
    </message>
    <message>
        <source>The converter wrote no texture.</source>
        <translation>O conversor não gravou nenhuma textura.</translation>
    </message>
    <message>
        <source>The converter&apos;s texture %1 cannot be used: %2</source>
        <translation>Não é possível usar a textura %1 do conversor: %2</translation>
    </message>
    <message>
        <source>The template package cannot be read.</source>
        <translation>Não é possível ler o pacote base.</translation>
    </message>
    <message>
        <source>The template package %1 is damaged: %2</source>
        <translation>O pacote base %1 está danificado: %2</translation>
    </message>
    <message>
        <source>The poster was not imported.</source>
        <translation>O pôster não foi importado.</translation>
    </message>
    <message>
        <source>The new poster is in place, but the poster it replaces is still there:
%1</source>
        <translation>O novo pôster está no lugar, mas o pôster que ele substitui continua lá:
%1</translation>
    </message>
    <message>
        <source>The posters are switched off, so this one is switched off too: the game loads it when you switch the posters on.</source>
        <translation>Os pôsteres estão desativados, então este também fica desativado: o jogo o carrega quando você ativar os pôsteres.</translation>
    </message>
    <message>
        <source>It cannot show these characters: %1.</source>
        <extracomment>%1 lists the characters (separated by blanks) that the game&apos;s catalogue cannot show.</extracomment>
        <translation>Ele não consegue mostrar estes caracteres: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the poster&apos;s name, so the poster would have no title there.</source>
        <translation>O catálogo do jogo não consegue mostrar os caracteres do nome do pôster, então o pôster ficaria sem título lá.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the poster&apos;s title as &quot;%1&quot;.</source>
        <extracomment>%1 is the poster&apos;s title as the game&apos;s catalogue will show it.</extracomment>
        <translation>O catálogo do jogo mostrará o título do pôster como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of a name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Só os primeiros %1 caracteres de um nome cabem lá.</translation>
    </message>
    <message>
        <source>The poster&apos;s file keeps the whole name.</source>
        <translation>O arquivo do pôster mantém o nome inteiro.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue cannot show the characters of the author&apos;s name, so it would show no author.</source>
        <translation>O catálogo do jogo não consegue mostrar os caracteres do nome do autor, então não mostraria nenhum autor.</translation>
    </message>
    <message>
        <source>The game&apos;s catalogue will show the author as &quot;%1&quot;.</source>
        <extracomment>%1 is the author&apos;s name as the game&apos;s catalogue will show it.</extracomment>
        <translation>O catálogo do jogo mostrará o autor como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Only the first %1 characters of an author&apos;s name fit there.</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>Só os primeiros %1 caracteres do nome de um autor cabem lá.</translation>
    </message>
    <message>
        <source>Import the poster with these texts? Choose No to change them.</source>
        <translation>Importar o pôster com estes textos? Escolha Não para alterá-los.</translation>
    </message>
</context>
<context>
    <name>ImportLock</name>
    <message>
        <source>Another import is under way (in the window or posterctl).</source>
        <translation>Outra importação está em andamento (na janela ou no posterctl).</translation>
    </message>
    <message>
        <source>%1 is changed only when it has finished.</source>
        <translation>%1 só será alterado quando ela terminar.</translation>
    </message>
    <message>
        <source>Try again when it has finished.</source>
        <translation>Tente de novo quando ela terminar.</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import: the folder cannot be written to.</source>
        <translation>Não é possível bloquear %1 para a importação: não é possível gravar na pasta.</translation>
    </message>
    <message>
        <source>Waiting for it to finish...</source>
        <translation>Aguardando o término...</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the import.</source>
        <translation>Não é possível bloquear %1 para a importação.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Velvane Posters speaks %1 from its next start.</source>
        <extracomment>Said once a language is chosen in the window, in the chosen language. %1 is the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>Velvane Posters usará o idioma %1 a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>Velvane Posters speaks the system&apos;s language from its next start.</source>
        <extracomment>Said once &quot;System language&quot; is chosen in the window&apos;s language menu.</extracomment>
        <translation>Velvane Posters usará o idioma do sistema a partir da próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>If you have conflict with other object uncheck this option to disable posters</source>
        <extracomment>The tooltip of the &quot;Posters Enabled&quot; switch.</extracomment>
        <translation>Se houver conflito com outro objeto, desmarque esta opção para desativar os pôsteres</translation>
    </message>
    <message>
        <source>bmp files (.bmp)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>arquivos bmp (.bmp)</translation>
    </message>
    <message>
        <source>Pictures (BMP, PNG, JPEG, GIF)</source>
        <extracomment>A file type in the open dialog&apos;s list of file types (without the character &quot;|&quot;).</extracomment>
        <translation>Imagens (BMP, PNG, JPEG, GIF)</translation>
    </message>
    <message>
        <source>help</source>
        <extracomment>The caption of the small help button in the window&apos;s title band.</extracomment>
        <translation>ajuda</translation>
    </message>
    <message>
        <source>Poster Name</source>
        <translation>Nome do pôster</translation>
    </message>
    <message>
        <source>Author Name</source>
        <translation>Nome do autor</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Rating Fun</source>
        <extracomment>The poster&apos;s fun rating in the game, 1 to 10.</extracomment>
        <translation>Diversão</translation>
    </message>
    <message>
        <source>Rating Room</source>
        <extracomment>The poster&apos;s room (decoration) rating in the game, 1 to 10.</extracomment>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Select Slot</source>
        <extracomment>&quot;Slot&quot;: one of the ten poster slots (01 to 10); a poster imported into a slot replaces the one there.</extracomment>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Posters Enabled</source>
        <extracomment>The switch that makes the game load the posters or not.</extracomment>
        <translation>Pôsteres ativos</translation>
    </message>
    <message>
        <source>Choose the poster&apos;s bitmap</source>
        <translation>Escolher a imagem do pôster</translation>
    </message>
    <message>
        <source>Import the poster</source>
        <translation>Importar o pôster</translation>
    </message>
    <message>
        <source>Poster manager</source>
        <translation>Gerenciador de pôsteres</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Poster preview</source>
        <translation>Prévia do pôster</translation>
    </message>
    <message>
        <source>An import is under way. Choose the next picture when it has finished.</source>
        <translation>Uma importação está em andamento. Escolha a próxima imagem quando ela terminar.</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>The caption of the small button under the title band&apos;s switch that asks which copy of the game the posters are for (room for about 8 narrow letters).</extracomment>
        <translation>jogo</translation>
    </message>
    <message>
        <source>Which copy of the game the posters are for</source>
        <translation>Para qual cópia do jogo são os pôsteres</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The tooltip of the title band&apos;s language button, and the name a screen reader says.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>The first item of the window&apos;s language menu: no language of its own, the system&apos;s.</extracomment>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>An import is under way. Choose the game when it has finished.</source>
        <translation>Há uma importação em andamento. Escolha o jogo quando ela terminar.</translation>
    </message>
</context>
<context>
    <name>PackageIndex</name>
    <message>
        <source>%1 resource #%2</source>
        <translation>recurso %1 nº %2</translation>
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
        <translation>O arquivo não é um pacote do jogo: ele não começa com um cabeçalho DBPF.</translation>
    </message>
    <message>
        <source>The package is of version %1.%2; the game reads version 1 packages.</source>
        <translation>O pacote é da versão %1.%2; o jogo lê pacotes da versão 1.</translation>
    </message>
    <message>
        <source>The package&apos;s index is of version %1; the game reads version 7.</source>
        <translation>O índice do pacote é da versão %1; o jogo lê a versão 7.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) overlaps the package header.</source>
        <translation>O índice do pacote, com %1 entradas (%2), se sobrepõe ao cabeçalho do pacote.</translation>
    </message>
    <message>
        <source>The package&apos;s index of %1 entries (%2) lies outside the file, which has %3 bytes.</source>
        <translation>O índice do pacote, com %1 entradas (%2), fica fora do arquivo, que tem %3 bytes.</translation>
    </message>
    <message>
        <source>The package&apos;s index says it has %1 bytes, but its %2 entries of %3 bytes take %4.</source>
        <translation>O índice do pacote diz ter %1 bytes, mas suas %2 entradas de %3 bytes ocupam %4.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) lies outside the file, which has %3 bytes.</source>
        <translation>O %1 do pacote (%2) fica fora do arquivo, que tem %3 bytes.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the package header.</source>
        <translation>O %1 do pacote (%2) se sobrepõe ao cabeçalho do pacote.</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) overlaps the index (%3).</source>
        <translation>O %1 do pacote (%2) se sobrepõe ao índice (%3).</translation>
    </message>
    <message>
        <source>The package&apos;s %1 (%2) and %3 (%4) overlap.</source>
        <translation>O %1 do pacote (%2) e o %3 (%4) se sobrepõem.</translation>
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
        <translation>Não é possível ler a imagem %1: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to fit the picture %1.</source>
        <translation>Não há memória suficiente para ajustar a imagem %1.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; a poster is %3 x %4.</source>
        <translation>A imagem tem %1 x %2 pixels; um pôster tem %3 x %4.</translation>
    </message>
    <message>
        <source>It is smaller than the poster on both sides: it will be enlarged and look soft.</source>
        <translation>Ela é menor que o pôster nos dois sentidos: será ampliada e ficará desfocada.</translation>
    </message>
    <message>
        <source>Fit it to the poster?</source>
        <translation>Ajustar ao pôster?</translation>
    </message>
    <message>
        <source>Fill the poster (the edges that overhang are cut off)</source>
        <translation>Preencher o pôster (as bordas que sobram são cortadas)</translation>
    </message>
    <message>
        <source>Show the whole picture (with bars)</source>
        <translation>Mostrar a imagem inteira (com faixas)</translation>
    </message>
    <message>
        <source>Bar colour</source>
        <extracomment>The colour of the bars that fill the space left beside or above a whole picture.</extracomment>
        <translation>Cor das faixas</translation>
    </message>
    <message>
        <source>The picture has transparent parts. The game shows a poster without transparency, so they are laid on the background colour.</source>
        <extracomment>Said of a picture with transparent (see-through) parts.</extracomment>
        <translation>A imagem tem partes transparentes. O jogo mostra o pôster sem transparência, então elas ficam sobre a cor de fundo.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <extracomment>The colour under the transparent parts of a picture (and of the bars beside it).</extracomment>
        <translation>Cor de fundo</translation>
    </message>
</context>
<context>
    <name>PictureInput</name>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>o arquivo é menor do que o cabeçalho indica</translation>
    </message>
    <message>
        <source>the BMP header is incomplete</source>
        <translation>o cabeçalho BMP está incompleto</translation>
    </message>
    <message>
        <source>the BMP header is of an unknown kind</source>
        <translation>o cabeçalho BMP é de um tipo desconhecido</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>a imagem não tem pixels</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the largest side is %3</source>
        <translation>a imagem tem %1 x %2 pixels; o lado maior pode ter no máximo %3</translation>
    </message>
    <message>
        <source>this kind of BMP (%1 bits per pixel, compression %2) is not supported</source>
        <extracomment>%1 is a number of bits per pixel, %2 the number of the BMP&apos;s compression method.</extracomment>
        <translation>este tipo de BMP (%1 bits por pixel, compressão %2) não é suportado</translation>
    </message>
    <message>
        <source>a run-length BMP cannot run top-down</source>
        <translation>um BMP com compressão RLE não pode ser gravado de cima para baixo</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the most is %3 pixels in all</source>
        <translation>a imagem tem %1 x %2 pixels; o máximo é %3 pixels no total</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels</source>
        <extracomment>Why a picture is refused, after &quot;The picture FILE is too large:&quot;. %3 is its format (JPEG, PNG, BMP, GIF), %4 a number of megapixels.</extracomment>
        <translation>ela tem %1 x %2 pixels, e o maior %3 aceito tem %4 megapixels</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, and the largest %3 accepted is %4 megapixels (such as 8192 x 8192)</source>
        <translation>ela tem %1 x %2 pixels, e o maior %3 aceito tem %4 megapixels (como 8192 x 8192)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file cannot be taken as a picture; these texts follow &quot;The picture FILE cannot be read:&quot; and start in lower case.</extracomment>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file is not a picture that can be read</source>
        <translation>o arquivo não é uma imagem que possa ser lida</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>não há memória suficiente para ela</translation>
    </message>
    <message>
        <source>the JPEG data ends early</source>
        <translation>os dados JPEG terminam cedo demais</translation>
    </message>
    <message>
        <source>the PNG data ends early</source>
        <translation>os dados PNG terminam cedo demais</translation>
    </message>
    <message>
        <source>the GIF data ends early</source>
        <translation>os dados GIF terminam cedo demais</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>não é possível ler a imagem: %1</translation>
    </message>
    <message>
        <source>the JPEG data is damaged (%1)</source>
        <translation>os dados JPEG estão danificados (%1)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is a folder, not a picture</source>
        <translation>é uma pasta, não uma imagem</translation>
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
        <translation>imagem ilegível</translation>
    </message>
    <message>
        <source>%1
Price %2
Fun %3
Room %4</source>
        <extracomment>Four lines beside a poster&apos;s picture in the manager: its title (%1), then its price and its fun and room ratings in the game. Keep the line breaks.</extracomment>
        <translation>%1
Preço %2
Diversão %3
Ambiente %4</translation>
    </message>
</context>
<context>
    <name>PosterCollection</name>
    <message>
        <source>Are you sure you want to delete this poster?</source>
        <extracomment>Followed on the next line by the list entry it is about (&quot;Slot-03 Sunset&quot;).</extracomment>
        <translation>Tem certeza de que deseja excluir este pôster?</translation>
    </message>
    <message>
        <source>Poster Deleted</source>
        <translation>Pôster excluído</translation>
    </message>
    <message>
        <source>%1 (off)</source>
        <extracomment>A switched-off poster (one the game does not load) in the slot list: %1 is its name.</extracomment>
        <translation>%1 (desativado)</translation>
    </message>
    <message>
        <source>There is no poster &quot;%1&quot; in %2 any more.</source>
        <translation>Não há mais nenhum pôster &quot;%1&quot; em %2.</translation>
    </message>
    <message>
        <source>Several files in %1 are listed as &quot;%2&quot; (%3); nothing was deleted. Delete the one you mean from the folder.</source>
        <translation>Vários arquivos em %1 aparecem como &quot;%2&quot; (%3); nada foi excluído. Exclua da pasta o arquivo que você quer.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder was not found, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <translation>A pasta Downloads do jogo não foi encontrada, então não há pôsteres para listar. Inicie o jogo uma vez para que ele crie a pasta ou escolha a pasta na sua próxima importação.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 is not there, so there are no posters to list. Start the game once so that it makes the folder, or choose the folder at your next import.</source>
        <extracomment>%1 is the Downloads folder the game&apos;s settings name.</extracomment>
        <translation>A pasta Downloads do jogo, %1, não existe, então não há pôsteres para listar. Inicie o jogo uma vez para que ele crie a pasta ou escolha a pasta na sua próxima importação.</translation>
    </message>
</context>
<context>
    <name>PosterManagerWindow</name>
    <message>
        <source>Left Click to delete a poster</source>
        <translation>Clique para excluir pôster</translation>
    </message>
    <message>
        <source>Poster Manager</source>
        <extracomment>The poster manager&apos;s caption, followed by the tool&apos;s name.</extracomment>
        <translation>Gerenciador de pôsteres</translation>
    </message>
    <message>
        <source>Share...</source>
        <extracomment>The manager&apos;s button that writes a copy of the poster shown to give to other players.</extracomment>
        <translation>Repassar...</translation>
    </message>
    <message>
        <source>Saves a copy of the poster shown, with an identity of its own, to give to other players: it goes beside their own posters without replacing one.</source>
        <translation>Salva uma cópia do pôster mostrado, com identidade própria, para dar a outros jogadores: ela fica ao lado dos pôsteres deles sem substituir nenhum.</translation>
    </message>
    <message>
        <source>Choose the poster to share first: move to it in the list with the arrow keys, so the card shows it.</source>
        <translation>Escolha primeiro o pôster a compartilhar: vá até ele na lista com as setas do teclado, para que o cartão o mostre.</translation>
    </message>
    <message>
        <source>%1 (shared).package</source>
        <extracomment>The file name offered for a shared copy; %1 is the poster&apos;s name.</extracomment>
        <translation>%1 (compartilhado).package</translation>
    </message>
</context>
<context>
    <name>PosterNames</name>
    <message>
        <source>A poster name cannot contain the character %1.</source>
        <translation>O nome de um pôster não pode conter o caractere %1.</translation>
    </message>
    <message>
        <source>A poster name cannot contain control characters.</source>
        <translation>O nome de um pôster não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <source>A poster name cannot end with a dot or a space.</source>
        <translation>O nome de um pôster não pode terminar com ponto ou espaço.</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows and cannot name a poster.</source>
        <translation>%1 é um nome de dispositivo no Windows e não pode ser o nome de um pôster.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder %1 lies too deep: the full path of a poster file in it would pass %2 characters, and the game cannot open such a file. Choose a Downloads folder with a shorter path.</source>
        <extracomment>%1 is the game&apos;s Downloads folder as the game names it, %2 a number of characters.</extracomment>
        <translation>A pasta Downloads do jogo %1 está num nível profundo demais: o caminho completo de um arquivo de pôster nela passaria de %2 caracteres, e o jogo não consegue abrir um arquivo assim. Escolha uma pasta Downloads com um caminho mais curto.</translation>
    </message>
    <message>
        <source>The poster&apos;s name is too long for the game, which cannot open a file whose full path has more than %1 characters. In %2 that leaves %3 characters for the name; it has %4.</source>
        <extracomment>%1 is a number of characters (the most the game opens), %2 the game&apos;s Downloads folder as the game names it, %3 and %4 numbers of characters.</extracomment>
        <translation>O nome do pôster é longo demais para o jogo, que não consegue abrir um arquivo cujo caminho completo tenha mais de %1 caracteres. Em %2 isso deixa %3 caracteres para o nome; ele tem %4.</translation>
    </message>
</context>
<context>
    <name>PosterNumbers</name>
    <message>
        <source>The %1 box takes a whole number from %2 to %3</source>
        <extracomment>%1 is the box&apos;s label in the main window (Price, Rating Fun, Rating Room).</extracomment>
        <translation>O campo %1 aceita um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>%1; it is empty.</source>
        <extracomment>%1 is the sentence above (&quot;The Price box takes a whole number from 0 to 65535&quot;).</extracomment>
        <translation>%1; ele está vazio.</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;.</source>
        <extracomment>%1 is the sentence above, %2 what the player typed.</extracomment>
        <translation>%1, não &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>PosterPackage</name>
    <message>
        <source>its texture is stored compressed</source>
        <translation>a textura dele está guardada comprimida</translation>
    </message>
    <message>
        <source>its texture cannot be read: %1</source>
        <translation>não é possível ler a textura dele: %1</translation>
    </message>
    <message>
        <source>its texture holds no picture of its own</source>
        <translation>a textura dele não contém imagem própria</translation>
    </message>
    <message>
        <source>its texture is stored in format %1, which is not shown here</source>
        <translation>a textura dele está guardada no formato %1, que não é exibido aqui</translation>
    </message>
    <message>
        <source>its texture claims %1 x %2 pixels</source>
        <translation>a textura dele declara %1 x %2 pixels</translation>
    </message>
    <message>
        <source>its texture&apos;s picture is cut short</source>
        <translation>a imagem da textura dele está incompleta</translation>
    </message>
    <message>
        <source>its texture&apos;s picture cannot be decoded</source>
        <translation>não é possível decodificar a imagem da textura dele</translation>
    </message>
    <message>
        <source>It is not a package the game can read.</source>
        <translation>Não é um pacote que o jogo consiga ler.</translation>
    </message>
    <message>
        <source>It holds no object definition that can be read.</source>
        <translation>Não contém nenhuma definição de objeto legível.</translation>
    </message>
    <message>
        <source>Its catalogue title cannot be read.</source>
        <translation>Não é possível ler o título dele no catálogo.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: the object names no texture the package holds.</source>
        <translation>Não é possível exibir a imagem dele: o objeto não nomeia nenhuma textura contida no pacote.</translation>
    </message>
    <message>
        <source>Its picture cannot be shown: %1.</source>
        <translation>Não é possível exibir a imagem dele: %1.</translation>
    </message>
    <message>
        <source>It is far too large to be a poster.</source>
        <translation>É grande demais para ser um pôster.</translation>
    </message>
</context>
<context>
    <name>PostersCheck</name>
    <message>
        <source>The posters folder %1 does not exist.</source>
        <translation>A pasta dos pôsteres %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is a folder: the game loads the packages inside it too, and the manager does not see them.</source>
        <translation>%1 é uma pasta: o jogo também carrega os pacotes que estão dentro dela, e o gerenciador não os vê.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.package (NN from 01 to 10): the game loads it, but the import and the manager cannot tell its slot.</source>
        <translation>%1 não segue o padrão de nomes &lt;nome&gt;.slotNN.package (NN de 01 a 10): o jogo o carrega, mas a importação e o gerenciador não conseguem saber o slot dele.</translation>
    </message>
    <message>
        <source>%1 does not follow the naming scheme &lt;name&gt;.slotNN.disabled (NN from 01 to 10).</source>
        <translation>%1 não segue o padrão de nomes &lt;nome&gt;.slotNN.disabled (NN de 01 a 10).</translation>
    </message>
    <message>
        <source>%1 is not a poster file.</source>
        <translation>%1 não é um arquivo de pôster.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 fails the check: %2</source>
        <translation>%1 não passa na verificação: %2</translation>
    </message>
    <message>
        <source>%1 has no model (no STR# 0x85): the game has nothing to draw for it.</source>
        <translation>%1 não tem modelo (nenhum STR# 0x85): o jogo não tem nada para desenhar para ele.</translation>
    </message>
    <message>
        <source>%1 is named for slot %2 but carries the GUID of slot %3 (%4).</source>
        <translation>%1 tem o nome do slot %2, mas carrega o GUID do slot %3 (%4).</translation>
    </message>
    <message>
        <source>%1 and %2 carry one GUID (%3): the game keeps only one of the two objects.</source>
        <translation>%1 e %2 carregam o mesmo GUID (%3): o jogo fica com apenas um dos dois objetos.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2 share %n scenegraph key(s) (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 and %2 are two poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 e %2 compartilham %n chave de scenegraph (%3): o jogo guarda um recurso por chave, então os dois mostram a mesma imagem.</numerusform>
            <numerusform>%1 e %2 compartilham %n chaves de scenegraph (%3): o jogo guarda um recurso por chave, então os dois mostram a mesma imagem.</numerusform>
        </translation>
    </message>
    <message>
        <source>A change to the posters was cut short (%1 is there): the next start of the window, or any posterctl command but check, finishes it or undoes it.</source>
        <translation>Uma alteração nos pôsteres foi interrompida (%1 está lá): a próxima abertura da janela, ou qualquer comando do posterctl exceto check, a conclui ou a desfaz.</translation>
    </message>
    <message>
        <source>Slot %1 holds %2 enabled posters: %3; the game loads them all, so one GUID is there twice. Delete the one you do not want in the manager, or with posterctl delete and its entry.</source>
        <translation>O slot %1 contém %2 pôsteres ativos: %3; o jogo carrega todos, então um mesmo GUID aparece duas vezes. Exclua o que você não quer no gerenciador, ou com posterctl delete e a entrada dele.</translation>
    </message>
    <message>
        <source>Slot %1 holds a poster switched on and one switched off: %2; switching the posters on would give the slot two posters with one GUID. Delete the one you do not want: the one switched on in the manager or with posterctl delete --slot %1, the one switched off from the folder.</source>
        <translation>O slot %1 contém um pôster ativado e um desativado: %2; ativar os pôsteres daria ao slot dois pôsteres com o mesmo GUID. Exclua o que você não quer: o ativado, no gerenciador ou com posterctl delete --slot %1; o desativado, da pasta.</translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched off, but %n poster(s) are on. Run posterctl disable to switch them all off.</source>
        <translation>
            <numerusform>Os pôsteres estão desativados, mas %n pôster está ativado. Execute posterctl disable para desativar todos.</numerusform>
            <numerusform>Os pôsteres estão desativados, mas %n pôsteres estão ativados. Execute posterctl disable para desativar todos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The posters are switched on, but %n poster(s) are off. Run posterctl enable to switch them all on.</source>
        <translation>
            <numerusform>Os pôsteres estão ativados, mas %n pôster está desativado. Execute posterctl enable para ativar todos.</numerusform>
            <numerusform>Os pôsteres estão ativados, mas %n pôsteres estão desativados. Execute posterctl enable para ativar todos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a copy of someone&apos;s slot %2 poster: it carries slot %2&apos;s GUID and names, so it collides with %3 (the game keeps only one of them). Ask its maker for a shared copy (posterctl share), or make it a poster of your own: posterctl export &quot;%1&quot; picture.png, import picture.png into a slot, and remove %1.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 a slot (01 to 10), %3 what collides with it. &quot;posterctl share&quot; and &quot;posterctl export FILE picture.png&quot; are commands, typed as they are.</extracomment>
        <translation>%1 é uma cópia do pôster do slot %2 de outra pessoa: ele carrega o GUID e os nomes do slot %2, então colide com %3 (o jogo mantém só um deles). Peça a quem o criou uma cópia compartilhada (posterctl share), ou faça dele um pôster seu: posterctl export &quot;%1&quot; picture.png, importe picture.png em um slot e remova %1.</translation>
    </message>
    <message>
        <source>any poster you import into slot %1</source>
        <translation>qualquer pôster que você importar no slot %1</translation>
    </message>
    <message>
        <source>%1 carries the GUID of your poster %2 (%3): the game keeps only one of the two objects.</source>
        <translation>%1 carrega o GUID do seu pôster %2 (%3): o jogo mantém só um dos dois objetos.</translation>
    </message>
    <message numerus="yes">
        <source>%1 shares %n scenegraph key(s) with your poster %2 (%3): the game keeps one resource per key, so both show one picture.</source>
        <extracomment>%1 is a package in the Downloads folder, %2 one of the player&apos;s poster files, %n how many keys of their 3D model data they share, %3 those keys.</extracomment>
        <translation>
            <numerusform>%1 compartilha %n chave de scenegraph com o seu pôster %2 (%3): o jogo guarda um recurso por chave, então os dois mostram a mesma imagem.</numerusform>
            <numerusform>%1 compartilha %n chaves de scenegraph com o seu pôster %2 (%3): o jogo guarda um recurso por chave, então os dois mostram a mesma imagem.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrefixSearch</name>
    <message>
        <source>The Windows registry.</source>
        <translation>O registro do Windows.</translation>
    </message>
    <message>
        <source>  %1: cannot be read; passed over.</source>
        <translation>  %1: não pode ser lido; ignorado.</translation>
    </message>
    <message>
        <source>  %1: not a launcher&apos;s file; passed over.</source>
        <translation>  %1: não é um arquivo de inicializador; ignorado.</translation>
    </message>
    <message>
        <source>  %1: damaged (%2); passed over.</source>
        <translation>  %1: danificado (%2); ignorado.</translation>
    </message>
    <message>
        <source>it lists no library</source>
        <translation>não lista nenhuma biblioteca</translation>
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
        <translation>o jogo não está registrado aqui</translation>
    </message>
    <message>
        <source>the game is registered here</source>
        <translation>o jogo está registrado aqui</translation>
    </message>
    <message>
        <source>found %1</source>
        <translation>encontrado: %1</translation>
    </message>
    <message>
        <source>WINEPREFIX</source>
        <translation>WINEPREFIX</translation>
    </message>
    <message>
        <source>Wine&apos;s default prefix</source>
        <translation>Prefixo padrão do Wine</translation>
    </message>
    <message>
        <source>WINEPREFIX is not set; prefixes looked at:</source>
        <translation>WINEPREFIX não está definido; prefixos examinados:</translation>
    </message>
    <message>
        <source>Prefixes looked at, WINEPREFIX&apos;s first:</source>
        <translation>Prefixos examinados, o do WINEPREFIX primeiro:</translation>
    </message>
    <message>
        <source>no Wine prefix</source>
        <translation>nenhum prefixo do Wine</translation>
    </message>
    <message>
        <source>%1, prefix %2</source>
        <translation>%1, prefixo %2</translation>
    </message>
    <message>
        <source>  %1 (%2): %3.</source>
        <translation>  %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Using the prefix %1.</source>
        <translation>Usando o prefixo %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using the prefix WINEPREFIX names, %1.</source>
        <translation>Nenhum prefixo contém o jogo; usando o prefixo indicado por WINEPREFIX, %1.</translation>
    </message>
    <message>
        <source>No prefix holds the game; using Wine&apos;s default prefix %1.</source>
        <translation>Nenhum prefixo contém o jogo; usando o prefixo padrão do Wine, %1.</translation>
    </message>
    <message>
        <source>No Wine prefix found; the game was looked for in the documents folder %1.</source>
        <translation>Nenhum prefixo do Wine encontrado; o jogo foi procurado na pasta de documentos %1.</translation>
    </message>
</context>
<context>
    <name>Scenegraph</name>
    <message>
        <source>resource node</source>
        <translation>o nó de recurso</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>a forma</translation>
    </message>
    <message>
        <source>geometry node</source>
        <translation>o nó de geometria</translation>
    </message>
    <message>
        <source>mesh</source>
        <translation>a malha</translation>
    </message>
    <message>
        <source>material</source>
        <translation>o material</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>a textura</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>o recurso</translation>
    </message>
    <message>
        <source>its link list</source>
        <translation>sua lista de links</translation>
    </message>
    <message>
        <source>it announces %1 file links</source>
        <translation>anuncia %1 links de arquivo</translation>
    </message>
    <message>
        <source>it announces %1 blocks</source>
        <translation>anuncia %1 blocos</translation>
    </message>
    <message>
        <source>its block list</source>
        <translation>sua lista de blocos</translation>
    </message>
    <message>
        <source>it goes on for %1 bytes after its last block</source>
        <translation>continua por %1 bytes depois do último bloco</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>os dados acabam no meio de %1</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; where %2 belongs</source>
        <translation>contém &quot;%1&quot; onde deveria estar %2</translation>
    </message>
    <message>
        <source>its %1 has the id %2, not %3</source>
        <translation>seu bloco %1 tem o id %2, e não %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3</source>
        <translation>seu bloco %1 é da versão %2, e não %3</translation>
    </message>
    <message>
        <source>its %1 is of version %2, not %3 to %4</source>
        <translation>seu bloco %1 é da versão %2, e não de %3 a %4</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>seu nome</translation>
    </message>
    <message>
        <source>an object reference</source>
        <translation>uma referência de objeto</translation>
    </message>
    <message>
        <source>it refers to block %1 of %2</source>
        <translation>aponta para o bloco %1 de %2</translation>
    </message>
    <message>
        <source>it refers to file link %1 of %2</source>
        <translation>aponta para o link de arquivo %1 de %2</translation>
    </message>
    <message>
        <source>an object reference is of kind %1</source>
        <translation>uma referência de objeto é do tipo %1</translation>
    </message>
    <message>
        <source>it announces %1 %2</source>
        <translation>anuncia %1 %2</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>extensões</translation>
    </message>
    <message>
        <source>an object graph node</source>
        <translation>um nó do grafo de objetos</translation>
    </message>
    <message>
        <source>children</source>
        <translation>nós-filhos</translation>
    </message>
    <message>
        <source>a transform node</source>
        <translation>um nó de transformação</translation>
    </message>
    <message>
        <source>a renderable node</source>
        <translation>um nó renderizável</translation>
    </message>
    <message>
        <source>it announces %1 render groups</source>
        <translation>anuncia %1 grupos de renderização</translation>
    </message>
    <message>
        <source>an extension item</source>
        <translation>um item de extensão</translation>
    </message>
    <message>
        <source>an extension list</source>
        <translation>uma lista de extensões</translation>
    </message>
    <message>
        <source>an extension list is too deep or too long</source>
        <translation>uma lista de extensões é profunda ou longa demais</translation>
    </message>
    <message>
        <source>an extension item is of unknown kind %1</source>
        <translation>um item de extensão é do tipo desconhecido %1</translation>
    </message>
    <message>
        <source>a block header</source>
        <translation>um cabeçalho de bloco</translation>
    </message>
    <message>
        <source>block %1 (%2) has the id %3, but the block list says %4</source>
        <translation>o bloco %1 (%2) tem o id %3, mas a lista de blocos diz %4</translation>
    </message>
    <message>
        <source>it holds a block &quot;%1&quot; that a poster does not use</source>
        <translation>contém um bloco &quot;%1&quot; que um pôster não usa</translation>
    </message>
    <message>
        <source>the resource node</source>
        <translation>seu nó de recurso</translation>
    </message>
    <message>
        <source>its resource node is of the short form %1, used only inside lots</source>
        <translation>seu nó de recurso está na forma curta %1, usada só dentro de lotes</translation>
    </message>
    <message>
        <source>the shape reference node</source>
        <translation>seu nó de referência de forma</translation>
    </message>
    <message>
        <source>its shape reference node names no shape</source>
        <translation>seu nó de referência de forma não nomeia nenhuma forma</translation>
    </message>
    <message>
        <source>the shape</source>
        <translation>seu bloco de forma</translation>
    </message>
    <message>
        <source>its level-of-detail list is broken</source>
        <translation>sua lista de níveis de detalhe está corrompida</translation>
    </message>
    <message>
        <source>its mesh list is broken</source>
        <translation>sua lista de malhas está corrompida</translation>
    </message>
    <message>
        <source>the shape&apos;s meshes</source>
        <translation>suas malhas de forma</translation>
    </message>
    <message>
        <source>mesh %1 is not given by name</source>
        <translation>a malha %1 não é indicada pelo nome</translation>
    </message>
    <message>
        <source>its part list is broken</source>
        <translation>sua lista de partes está corrompida</translation>
    </message>
    <message>
        <source>the shape&apos;s parts</source>
        <translation>suas partes de forma</translation>
    </message>
    <message>
        <source>its geometry node does not point at a mesh through a file link</source>
        <translation>seu nó de geometria não aponta para uma malha por meio de um link de arquivo</translation>
    </message>
    <message>
        <source>it announces %1 entries in %2</source>
        <translation>anuncia %1 entradas em %2</translation>
    </message>
    <message>
        <source>its %1 is broken</source>
        <translation>%1 está com defeito</translation>
    </message>
    <message>
        <source>the mesh&apos;s elements</source>
        <translation>seus elementos de malha</translation>
    </message>
    <message>
        <source>its element list is broken</source>
        <translation>sua lista de elementos está corrompida</translation>
    </message>
    <message>
        <source>the mesh&apos;s linkages</source>
        <translation>suas ligações de malha</translation>
    </message>
    <message>
        <source>its linkage list is broken</source>
        <translation>sua lista de ligações está corrompida</translation>
    </message>
    <message>
        <source>the mesh&apos;s subsets</source>
        <translation>seus subconjuntos de malha</translation>
    </message>
    <message>
        <source>its subset list is broken</source>
        <translation>sua lista de subconjuntos está corrompida</translation>
    </message>
    <message>
        <source>subset &quot;%1&quot; uses linkage %2 of %3</source>
        <translation>o subconjunto &quot;%1&quot; usa a ligação %2 de %3</translation>
    </message>
    <message>
        <source>the mesh&apos;s model</source>
        <translation>seu modelo de malha</translation>
    </message>
    <message>
        <source>its model is broken</source>
        <translation>seu modelo está corrompido</translation>
    </message>
    <message>
        <source>bounding mesh</source>
        <translation>sua malha delimitadora</translation>
    </message>
    <message>
        <source>the mesh&apos;s joints</source>
        <translation>suas juntas de malha</translation>
    </message>
    <message>
        <source>its joints are broken</source>
        <translation>suas juntas estão corrompidas</translation>
    </message>
    <message>
        <source>joint bounding mesh</source>
        <translation>sua malha delimitadora de juntas</translation>
    </message>
    <message>
        <source>the material</source>
        <translation>seu bloco de material</translation>
    </message>
    <message>
        <source>its property list is broken</source>
        <translation>sua lista de propriedades está corrompida</translation>
    </message>
    <message>
        <source>the material&apos;s properties</source>
        <translation>suas propriedades de material</translation>
    </message>
    <message>
        <source>the material&apos;s texture list</source>
        <translation>sua lista de texturas de material</translation>
    </message>
    <message>
        <source>its texture list is broken</source>
        <translation>sua lista de texturas está corrompida</translation>
    </message>
    <message>
        <source>the texture&apos;s header</source>
        <translation>seu cabeçalho de textura</translation>
    </message>
    <message>
        <source>its texture header is broken</source>
        <translation>seu cabeçalho de textura está corrompido</translation>
    </message>
    <message>
        <source>the texture&apos;s levels</source>
        <translation>seus níveis de textura</translation>
    </message>
    <message>
        <source>its level list is broken</source>
        <translation>sua lista de níveis está corrompida</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>o nível %1 é do tipo desconhecido %2</translation>
    </message>
    <message>
        <source>it is stored compressed</source>
        <translation>está guardado comprimido</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>O pacote não contém nenhuma definição de objeto (OBJD) no seu próprio grupo.</translation>
    </message>
    <message>
        <source>The package has no model-name list (STR# 0x85): the game finds no model for the object, so it has nothing to draw and no catalogue picture.</source>
        <translation>O pacote não tem lista de nomes de modelo (STR# 0x85): o jogo não encontra nenhum modelo para o objeto, então não tem nada para desenhar nem imagem de catálogo.</translation>
    </message>
    <message>
        <source>The %1 is not reached from the object: the game never uses it.</source>
        <translation>Nada leva do objeto até %1: o jogo nunca usa esse recurso.</translation>
    </message>
    <message>
        <source>The %1 cannot be read to its last byte: %2.</source>
        <translation>Não é possível ler %1 até o último byte: %2.</translation>
    </message>
    <message>
        <source>The index keys the %1 under instance %2 and resource id %3, but its name hashes to %4 and %5: the game looks for it there.</source>
        <translation>O índice registra %1 com a instância %2 e o ID de recurso %3, mas o hash do nome dá %4 e %5: é lá que o jogo procura esse recurso.</translation>
    </message>
    <message>
        <source>%1 names %2 %3, but the package holds no %4 %5 (group %6, instance %7, resource id %8).</source>
        <translation>O pacote não contém nenhum %4 %5 (grupo %6, instância %7, ID de recurso %8), embora %1 nomeie %2 %3.</translation>
    </message>
    <message>
        <source>The %1 links a %2 where its %3 belongs.</source>
        <translation>Onde deveria estar %3, %1 aponta para um %2.</translation>
    </message>
    <message>
        <source>The %1 links its %2 (%3, group %4, instance %5, resource id %6), which the package does not hold.</source>
        <translation>O pacote não contém %2 (%3, grupo %4, instância %5, ID de recurso %6) para onde %1 aponta.</translation>
    </message>
    <message>
        <source>The %1 links no %2.</source>
        <translation>Falta o link que %1 deveria ter para %2.</translation>
    </message>
    <message>
        <source>The object definition (%1) is too short or compressed to be read.</source>
        <translation>A definição de objeto (%1) é curta demais ou está comprimida, e não pode ser lida.</translation>
    </message>
    <message>
        <source>The object definition names its catalogue text by instance %1, but the package holds no CTSS with that instance.</source>
        <translation>A definição de objeto indica o texto de catálogo pela instância %1, mas o pacote não contém nenhum CTSS com essa instância.</translation>
    </message>
    <message>
        <source>catalogue strings id</source>
        <translation>id das strings do catálogo</translation>
    </message>
    <message>
        <source>The package holds no function table (OBJf) with the object definition&apos;s instance %1.</source>
        <translation>O pacote não contém nenhuma tabela de funções (OBJf) com a instância %1 da definição de objeto.</translation>
    </message>
    <message>
        <source>same instance</source>
        <translation>mesma instância</translation>
    </message>
    <message>
        <source>model names</source>
        <translation>nomes de modelo</translation>
    </message>
    <message>
        <source>The model-name list (STR# 0x85)</source>
        <translation>a lista de nomes de modelo (STR# 0x85)</translation>
    </message>
    <message>
        <source>The function table (%1) is not a function table.</source>
        <translation>A tabela de funções (%1) não é uma tabela de funções.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>The function table&apos;s entry %1 runs behaviour %2, which the package does not hold.</source>
        <translation>A entrada %1 da tabela de funções executa o comportamento %2, que o pacote não contém.</translation>
    </message>
    <message>
        <source>The function table (%1) does not end after its %2 entries.</source>
        <translation>A tabela de funções (%1) não termina depois das suas %2 entradas.</translation>
    </message>
    <message>
        <source>The model-name list (%1) cannot be read to its last byte.</source>
        <translation>Não é possível ler a lista de nomes de modelo (%1) até o último byte.</translation>
    </message>
    <message>
        <source>The model-name list (%1) has no entry %2 in US English, the object&apos;s default graphic.</source>
        <translation>A lista de nomes de modelo (%1) não tem a entrada %2 em inglês americano, o gráfico padrão do objeto.</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>pelo nome</translation>
    </message>
    <message>
        <source>by file link</source>
        <translation>por link de arquivo</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the geometry node</source>
        <translation>o nó de geometria</translation>
    </message>
    <message>
        <source>The %1 names no mesh.</source>
        <translation>Não há nenhuma malha que %1 nomeie.</translation>
    </message>
    <message>
        <source>The %1 has no part to draw.</source>
        <translation>Não há nenhuma parte que %1 desenhe.</translation>
    </message>
    <message>
        <source>The %1 draws the subset &quot;%2&quot;, which its mesh %3 does not have.</source>
        <translation>O subconjunto &quot;%2&quot; que %1 desenha não existe na malha %3.</translation>
    </message>
    <message>
        <source>for its part &quot;%1&quot; the material</source>
        <translation>para a parte &quot;%1&quot; o material</translation>
    </message>
    <message>
        <source>by name, part &quot;%1&quot;</source>
        <translation>pelo nome, parte &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The %1 names no texture (stdMatBaseTextureName).</source>
        <translation>Não há nenhuma textura que %1 nomeie (stdMatBaseTextureName).</translation>
    </message>
    <message>
        <source>the texture</source>
        <translation>a textura</translation>
    </message>
    <message>
        <source>The %1 names the %2, but the poster&apos;s picture is written into another resource (byte %3).</source>
        <translation>A textura que %1 nomeia é %2, mas a imagem do pôster é gravada em outro recurso (byte %3).</translation>
    </message>
    <message>
        <source>The scenegraph names carry no slot digits: every poster made from this template has the same names and keys, so posters installed side by side will share one picture.</source>
        <translation>Os nomes do scenegraph não trazem os dígitos do slot: todo pôster feito com este pacote base tem os mesmos nomes e chaves, então pôsteres instalados lado a lado vão mostrar a mesma imagem.</translation>
    </message>
    <message>
        <source>The name %1 in the %2 does not begin with the model name %3: every poster made from this template shares it.</source>
        <translation>Um nome que %2 usa, %1, não começa com o nome do modelo %3: todo pôster feito com este pacote base compartilha esse nome.</translation>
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
        <translation>Não foi possível guardar a configuração %1 em %2.</translation>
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
        <translation>Salvar uma cópia compartilhada do pôster</translation>
    </message>
    <message>
        <source>Game packages</source>
        <extracomment>A file type in the save dialog; keep &quot;*.package&quot;.</extracomment>
        <translation>Pacotes do jogo</translation>
    </message>
    <message>
        <source>A shared copy is a game package: its file name ends in .package, unlike %1.</source>
        <translation>Uma cópia compartilhada é um pacote do jogo: o nome do arquivo dela termina em .package, ao contrário de %1.</translation>
    </message>
    <message>
        <source>A shared copy cannot go into the posters folder %1, whose posters belong to slots: save it elsewhere, give it away, and the other player puts it in their Downloads folder.</source>
        <translation>Uma cópia compartilhada não pode ir para a pasta dos pôsteres %1, cujos pôsteres pertencem a slots: salve-a em outro lugar, entregue-a, e o outro jogador a coloca na pasta Downloads dele.</translation>
    </message>
    <message>
        <source>%1 cannot be shared: %2</source>
        <translation>%1 não pode ser compartilhado: %2</translation>
    </message>
    <message>
        <source>The shared copy %1 is written, with a GUID (%2) and model names of its own: it can go into any player&apos;s Downloads folder beside their own posters.</source>
        <extracomment>%1 is the file written, %2 its GUID (0x...). The other player puts the file in the game&apos;s Downloads folder.</extracomment>
        <translation>A cópia compartilhada %1 foi gravada, com GUID (%2) e nomes de modelo próprios: ela pode ir para a pasta Downloads de qualquer jogador, ao lado dos pôsteres dele.</translation>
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
        <translation>O pôster não passa na verificação: %1</translation>
    </message>
    <message>
        <source>The poster&apos;s model names carry no slot digits, so they cannot be given names of their own.</source>
        <translation>Os nomes de modelo do pôster não carregam dígitos de slot, então não podem receber nomes próprios.</translation>
    </message>
    <message>
        <source>The package holds no object definition (OBJD) in its own group.</source>
        <translation>O pacote não contém nenhuma definição de objeto (OBJD) no seu próprio grupo.</translation>
    </message>
    <message>
        <source>The shared copy fails the check: %1</source>
        <translation>A cópia compartilhada não passa na verificação: %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Created %1.</source>
        <translation>Pasta criada: %1.</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The posters switch was stored for %1; the posters here are left as they are.</source>
        <translation>O estado do interruptor dos pôsteres foi guardado para %1; os pôsteres daqui ficam como estão.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Não foi possível remover %1.</translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>it is too short to hold a text list</source>
        <translation>é curto demais para conter uma lista de textos</translation>
    </message>
    <message>
        <source>its format code is %1, not %2</source>
        <translation>seu código de formato é %1, e não %2</translation>
    </message>
    <message>
        <source>it announces %1 strings but ends inside string %2</source>
        <translation>anuncia %1 strings, mas acaba no meio da string %2</translation>
    </message>
    <message>
        <source>it holds no image block</source>
        <translation>não contém nenhum bloco de imagem</translation>
    </message>
    <message>
        <source>its first block is &quot;%1&quot;, not an image</source>
        <translation>seu primeiro bloco é &quot;%1&quot;, e não uma imagem</translation>
    </message>
    <message>
        <source>its image block is of version %1, not 7, 8 or 9</source>
        <translation>seu bloco de imagem é da versão %1, e não 7, 8 ou 9</translation>
    </message>
    <message>
        <source>it ends inside the image header</source>
        <translation>acaba no meio do cabeçalho da imagem</translation>
    </message>
    <message>
        <source>level %1 is of unknown kind %2</source>
        <translation>o nível %1 é do tipo desconhecido %2</translation>
    </message>
    <message>
        <source>it ends inside its levels</source>
        <translation>acaba no meio dos seus níveis</translation>
    </message>
    <message>
        <source>The texture area</source>
        <translation>A área da textura</translation>
    </message>
    <message>
        <source>The slot identity</source>
        <translation>A identidade do slot</translation>
    </message>
    <message>
        <source>the GUID (fields 14 and 15)</source>
        <translation>o GUID (campos 14 e 15)</translation>
    </message>
    <message>
        <source>The poster name field</source>
        <translation>O campo do nome do pôster</translation>
    </message>
    <message>
        <source>The author name field</source>
        <translation>O campo do nome do autor</translation>
    </message>
    <message>
        <source>The price field</source>
        <translation>O campo do preço</translation>
    </message>
    <message>
        <source>the price (field 18)</source>
        <translation>o preço (campo 18)</translation>
    </message>
    <message>
        <source>The fun rating field</source>
        <translation>O campo da diversão</translation>
    </message>
    <message>
        <source>the fun rating (field 87)</source>
        <translation>a diversão (campo 87)</translation>
    </message>
    <message>
        <source>The room rating field</source>
        <translation>O campo do ambiente</translation>
    </message>
    <message>
        <source>the room rating (field 88)</source>
        <translation>o ambiente (campo 88)</translation>
    </message>
    <message>
        <source>string %1</source>
        <translation>a string %1</translation>
    </message>
    <message>
        <source>the description of string %1</source>
        <translation>a descrição da string %1</translation>
    </message>
    <message>
        <source>%1 of language %2</source>
        <translation>%1 do idioma %2</translation>
    </message>
    <message>
        <source>compressed data of %1</source>
        <translation>dados comprimidos do %1</translation>
    </message>
    <message>
        <source>%1 lies in %2, which is stored compressed: its bytes there are not the resource&apos;s fields.</source>
        <translation>%1 fica no %2, que está guardado comprimido: os bytes ali não são os campos do recurso.</translation>
    </message>
    <message>
        <source>across a boundary of %1</source>
        <translation>atravessando um limite do %1</translation>
    </message>
    <message>
        <source>%1 crosses the %2 of %3 (%4).</source>
        <translation>%1 atravessa o %2 do %3 (%4).</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fim</translation>
    </message>
    <message>
        <source>start</source>
        <translation>início</translation>
    </message>
    <message>
        <source>outside every resource</source>
        <translation>fora de todos os recursos</translation>
    </message>
    <message>
        <source>%1 lies outside every resource of the package.</source>
        <translation>%1 fica fora de todos os recursos do pacote.</translation>
    </message>
    <message>
        <source>%1 lands in %2, not in %3.</source>
        <translation>%1 cai no %2, que não é %3.</translation>
    </message>
    <message>
        <source>the object definition (OBJD)</source>
        <translation>a definição de objeto (OBJD)</translation>
    </message>
    <message>
        <source>%1 lands on byte %2 of the object definition, not on %3 at byte %4.</source>
        <translation>%1 cai no byte %2 da definição de objeto, e não onde fica %3, no byte %4.</translation>
    </message>
    <message>
        <source>%1 sets only the low byte of %2; its high byte, byte %3, is %4, not 0, so the rating would read as %5 or more.</source>
        <translation>%1 grava apenas o byte baixo para %2; o byte alto, byte %3, vale %4, e não 0, então a avaliação seria lida como %5 ou mais.</translation>
    </message>
    <message>
        <source>the catalogue text (CTSS)</source>
        <translation>o texto de catálogo (CTSS)</translation>
    </message>
    <message>
        <source>%1 holds a NUL at byte %2: the game would end the text there and misread the rest of the catalogue text.</source>
        <translation>%1 contém um NUL no byte %2: o jogo terminaria o texto ali e leria errado o resto do texto de catálogo.</translation>
    </message>
    <message>
        <source>The catalogue text (%1) cannot be read: %2.</source>
        <translation>Não é possível ler o texto de catálogo (%1): %2.</translation>
    </message>
    <message>
        <source>%1 lands in the name or header of the catalogue text, not in one of its strings.</source>
        <translation>%1 cai no nome ou no cabeçalho do texto de catálogo, e não em uma das strings dele.</translation>
    </message>
    <message>
        <source>, characters %1 to %2</source>
        <translation>, caracteres %1 a %2</translation>
    </message>
    <message>
        <source>%1 lands in %2 of the catalogue text, not in its title (string 0).</source>
        <translation>%1 cai sobre %2 do texto de catálogo, e não sobre o título dele (string 0).</translation>
    </message>
    <message>
        <source>%1 is not the whole title: the title takes %2, its NUL at byte %3.</source>
        <translation>%1 não é o título inteiro: o título ocupa %2, com o NUL no byte %3.</translation>
    </message>
    <message>
        <source>, the title</source>
        <translation>, o título</translation>
    </message>
    <message>
        <source>a texture (TXTR)</source>
        <translation>uma textura (TXTR)</translation>
    </message>
    <message>
        <source>The texture (%1) cannot be read: %2.</source>
        <translation>Não é possível ler a textura (%1): %2.</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels</source>
        <translation>ela tem %1 x %2 pixels</translation>
    </message>
    <message>
        <source>its format is %1, not DXT5 (%2)</source>
        <translation>seu formato é %1, e não DXT5 (%2)</translation>
    </message>
    <message>
        <source>it holds %1 textures</source>
        <translation>contém %1 texturas</translation>
    </message>
    <message>
        <source>it has %1 levels</source>
        <translation>tem %1 níveis</translation>
    </message>
    <message>
        <source>its level lies in a separate resource</source>
        <translation>seu nível fica em um recurso separado</translation>
    </message>
    <message>
        <source>its level holds %1 bytes, not %2</source>
        <translation>seu nível tem %1 bytes, e não %2</translation>
    </message>
    <message>
        <source>The texture (%1) is not a single 256 x 512 DXT5 level: %2.</source>
        <translation>A textura (%1) não é um único nível DXT5 de 256 x 512: %2.</translation>
    </message>
    <message>
        <source>The texture&apos;s picture data starts at byte %1, not at byte %2 where the poster&apos;s picture is written.</source>
        <translation>Os dados de imagem da textura começam no byte %1, e não no byte %2, onde a imagem do pôster é gravada.</translation>
    </message>
    <message>
        <source>: the data of its single 256 x 512 DXT5 level</source>
        <translation>: os dados do seu único nível DXT5 de 256 x 512</translation>
    </message>
    <message>
        <source>The template is too short: %1 bytes, at least %2 are needed.</source>
        <translation>O pacote base é curto demais: %1 bytes, são necessários pelo menos %2.</translation>
    </message>
    <message>
        <source>not known: the index cannot be read</source>
        <translation>desconhecido: não é possível ler o índice</translation>
    </message>
    <message>
        <source>The texture file is too short: %1 bytes, at least %2 are needed.</source>
        <translation>O arquivo de textura é curto demais: %1 bytes, são necessários pelo menos %2.</translation>
    </message>
    <message>
        <source>The texture file is not a DDS file.</source>
        <translation>O arquivo de textura não é um arquivo DDS.</translation>
    </message>
    <message>
        <source>The texture is %1 x %2 pixels, not 256 x 512.</source>
        <translation>A textura tem %1 x %2 pixels, e não 256 x 512.</translation>
    </message>
    <message>
        <source>The texture is not compressed as DXT5.</source>
        <translation>A textura não está comprimida em DXT5.</translation>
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
        <translation>Nenhum programa pôde ser iniciado para mostrar a página de ajuda. Abra-a no seu navegador: %1</translation>
    </message>
    <message>
        <source>No web browser could be started. The web site is at %1</source>
        <translation>Nenhum navegador pôde ser iniciado. O site fica em %1</translation>
    </message>
</context>
<context>
    <name>WinePrefix</name>
    <message>
        <source>%1 is a network path, which has no folder here.</source>
        <translation>%1 é um caminho de rede, que não tem pasta aqui.</translation>
    </message>
    <message>
        <source>The prefix %1 has no drive %2: (no folder dosdevices/%3: leads anywhere).</source>
        <translation>O prefixo %1 não tem a unidade %2: (nenhuma pasta dosdevices/%3: leva a algum lugar).</translation>
    </message>
</context>
<context>
    <name>WorkingFolder</name>
    <message>
        <source>The application folder, which can be written.</source>
        <translation>A pasta do aplicativo, onde é possível gravar.</translation>
    </message>
    <message>
        <source>The application folder %1 cannot be written, so the working files are kept in your own data folder.</source>
        <translation>Não é possível gravar na pasta do aplicativo %1, então os arquivos de trabalho ficam na sua própria pasta de dados.</translation>
    </message>
    <message>
        <source>Cannot write the working files in %1 or in %2.</source>
        <translation>Não é possível gravar os arquivos de trabalho em %1 nem em %2.</translation>
    </message>
</context>
<context>
    <name>WorkingRoom</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Não foi possível criar uma pasta de trabalho em %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the working folder %1.</source>
        <translation>Não foi possível bloquear a pasta de trabalho %1.</translation>
    </message>
</context>
<context>
    <name>posterctl</name>
    <message>
        <source>Answers every question Yes.</source>
        <translation>Responde Sim a todas as perguntas.</translation>
    </message>
    <message>
        <source>The picture: 256 x 512, or any size with --fit.</source>
        <translation>A imagem: 256 x 512, ou qualquer tamanho com --fit.</translation>
    </message>
    <message>
        <source>Another size: cover (fill) crops it, contain (whole) adds bars.</source>
        <extracomment>&quot;cover&quot; and &quot;contain&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Outro tamanho: cover (preencher) corta, contain (inteira) põe faixas.</translation>
    </message>
    <message>
        <source>The bars&apos; colour (#RRGGBB or a name).</source>
        <translation>A cor das faixas (#RRGGBB ou um nome).</translation>
    </message>
    <message>
        <source>With --fit cover: the part kept, its centre as fractions of the picture (0.5,0.5 the middle) or top, bottom, left, right.</source>
        <extracomment>&quot;top, bottom, left, right&quot; are the option&apos;s values, typed as they are.</extracomment>
        <translation>Com --fit cover: a parte mantida, com o centro em frações da imagem (0.5,0.5 é o meio) ou top, bottom, left, right.</translation>
    </message>
    <message>
        <source>--crop-at goes with --fit cover.</source>
        <translation>--crop-at só vale com --fit cover.</translation>
    </message>
    <message>
        <source>--fit is cover or contain, not &apos;%1&apos;.</source>
        <translation>--fit é cover ou contain, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour (#RRGGBB or a name such as black).</source>
        <translation>&apos;%1&apos; não é uma cor (#RRGGBB ou um nome como black).</translation>
    </message>
    <message>
        <source>--crop-at is X,Y (each 0 to 1) or top, bottom, left, right, not &apos;%1&apos;.</source>
        <translation>--crop-at é X,Y (cada um de 0 a 1) ou top, bottom, left, right, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The poster&apos;s name.</source>
        <translation>O nome do pôster.</translation>
    </message>
    <message>
        <source>The author&apos;s name.</source>
        <translation>O nome do autor.</translation>
    </message>
    <message>
        <source>The price, 0 to 65535.</source>
        <translation>O preço, de 0 a 65535.</translation>
    </message>
    <message>
        <source>The fun rating, 1 to 10.</source>
        <translation>A diversão, de 1 a 10.</translation>
    </message>
    <message>
        <source>The room rating, 1 to 10.</source>
        <translation>O ambiente, de 1 a 10.</translation>
    </message>
    <message>
        <source>The slot, 01 to 10 (or 1 to 10).</source>
        <extracomment>&quot;slot&quot;: one of the ten poster slots; a poster imported into a slot replaces the one there.</extracomment>
        <translation>O slot, de 01 a 10 (ou de 1 a 10).</translation>
    </message>
    <message>
        <source>give the picture with --image FILE.</source>
        <translation>indique a imagem com --image FILE.</translation>
    </message>
    <message>
        <source>the slot is one of 01 to 10, not &apos;%1&apos;.</source>
        <translation>o slot vai de 01 a 10, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 aceita um número inteiro de %2 a %3, não &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>a picture of another size is fitted with --fit cover (it fills the poster; what overhangs is cut off) or --fit contain (the whole picture, on bars of --bars COLOUR).</source>
        <translation>uma imagem de outro tamanho é ajustada com --fit cover (ela preenche o pôster; o que sobra é cortado) ou --fit contain (a imagem inteira, sobre faixas de --bars COLOUR).</translation>
    </message>
    <message>
        <source>Prints the posters as JSON, for scripts.</source>
        <translation>Mostra os pôsteres em JSON, para scripts.</translation>
    </message>
    <message>
        <source>The poster&apos;s slot, 01 to 10 (or 1 to 10).</source>
        <translation>O slot do pôster, de 01 a 10 (ou de 1 a 10).</translation>
    </message>
    <message>
        <source>No posters in %1</source>
        <translation>Nenhum pôster em %1</translation>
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
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>PRICE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s price in the game.</extracomment>
        <translation>PREÇO</translation>
    </message>
    <message>
        <source>FUN</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s fun rating.</extracomment>
        <translation>DIVERSÃO</translation>
    </message>
    <message>
        <source>ROOM</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s room rating.</extracomment>
        <translation>AMBIENTE</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched on.</extracomment>
        <translation>ativo</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A poster&apos;s state in &apos;posterctl list&apos;: switched off (the game does not load it).</extracomment>
        <translation>inativo</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>A column heading of &apos;posterctl list&apos;: the poster&apos;s title in the game&apos;s catalogue.</extracomment>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>there is no poster in slot %1 in %2.</source>
        <extracomment>%1 is a slot (01 to 10), %2 the posters folder.</extracomment>
        <translation>não há nenhum pôster no slot %1 em %2.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters (%2); give the entry of the one you mean, as &apos;posterctl delete ENTRY&apos; takes it, or remove the others from %3.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their files, %3 the posters folder.</extracomment>
        <translation>
            <numerusform>o slot %1 contém %n pôster (%2); indique a entrada do que você quer, como &apos;posterctl delete ENTRY&apos; a recebe, ou remova os outros de %3.</numerusform>
            <numerusform>o slot %1 contém %n pôsteres (%2); indique a entrada do que você quer, como &apos;posterctl delete ENTRY&apos; a recebe, ou remova os outros de %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>give one entry as &apos;posterctl list&apos; shows it (&apos;Slot-03  Sunset&apos;, in quotes), or --slot NN.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>indique uma entrada como &apos;posterctl list&apos; a mostra (&apos;Slot-03  Sunset&apos;, entre aspas) ou --slot NN.</translation>
    </message>
    <message>
        <source>Slot %1: %2 (%3)</source>
        <extracomment>%1 is a slot (01 to 10), %2 the name of the poster in it, %3 its file.</extracomment>
        <translation>Slot %1: %2 (%3)</translation>
    </message>
    <message>
        <source>there is no poster &apos;%1&apos; in %2.</source>
        <extracomment>%1 is a list entry (&quot;Slot-03 Sunset&quot;), %2 the posters folder.</extracomment>
        <translation>não há nenhum pôster &apos;%1&apos; em %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Imports a picture as a poster (256 x 512, or any size with --fit).</source>
        <translation>Importa uma imagem como pôster (256 x 512, ou qualquer tamanho com --fit).</translation>
    </message>
    <message>
        <source>Lists the posters (switched-off ones too) with what their packages hold.</source>
        <translation>Lista os pôsteres (inclusive os desativados) com o que os pacotes deles contêm.</translation>
    </message>
    <message>
        <source>Deletes the poster of one list entry, or the one in slot NN.</source>
        <translation>Exclui o pôster de uma entrada da lista, ou o do slot NN.</translation>
    </message>
    <message>
        <source>The entry as the manager shows it: &apos;Slot-03  Sunset&apos;.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>A entrada como o gerenciador a mostra: &apos;Slot-03  Sunset&apos;.</translation>
    </message>
    <message>
        <source>Writes the picture of the poster in slot NN, as the game shows it, to FILE.png.</source>
        <translation>Grava a imagem do pôster do slot NN, como o jogo a mostra, em FILE.png.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>A imagem a gravar.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is how the command line is written (&quot;posterctl [--downloads DIR] COMMAND [options]&quot;).</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Makes and manages the posters in the game&apos;s Downloads folder.</source>
        <translation>Cria e gerencia os pôsteres na pasta Downloads do jogo.</translation>
    </message>
    <message>
        <source>Options of every command (before or after it):</source>
        <translation>Opções de todos os comandos (antes ou depois dele):</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder, in place of the one found or chosen.</source>
        <translation>A pasta Downloads do jogo, no lugar da encontrada ou escolhida.</translation>
    </message>
    <message>
        <source>Shows this help, or a command&apos;s own.</source>
        <translation>Mostra esta ajuda, ou a de um comando.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 failed, 2 usage error, 3 declined.</source>
        <translation>Códigos de saída: 0 concluído, 1 falhou, 2 erro de uso, 3 recusado.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 is why the folder given may not be the game&apos;s Downloads folder.</extracomment>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>the game had not made its Downloads folder yet, so it was made now: %1</source>
        <translation>o jogo ainda não tinha criado a pasta Downloads, então ela foi criada agora: %1</translation>
    </message>
    <message>
        <source>the game&apos;s Downloads folder %1 is not there (see &apos;posterctl where&apos;). Start the game once so that it makes the folder, choose the folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>a pasta Downloads do jogo, %1, não existe (veja &apos;posterctl where&apos;). Inicie o jogo uma vez para que ele crie a pasta, escolha a pasta com &apos;posterctl set-downloads DIR&apos; ou indique-a com --downloads DIR.</translation>
    </message>
    <message>
        <source>Makes and manages the game&apos;s posters.</source>
        <translation>Cria e gerencia os pôsteres do jogo.</translation>
    </message>
    <message>
        <source>The game&apos;s Downloads folder.</source>
        <translation>A pasta Downloads do jogo.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>What to do.</source>
        <extracomment>The description of posterctl&apos;s first argument, the command (import, list, ...).</extracomment>
        <translation>O que fazer.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Switched off %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>%n arquivo de pôster desativado em %1</numerusform>
            <numerusform>%n arquivos de pôster desativados em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Switched on %n poster file(s) in %1</source>
        <extracomment>%n is how many poster files were renamed, %1 the posters folder.</extracomment>
        <translation>
            <numerusform>%n arquivo de pôster ativado em %1</numerusform>
            <numerusform>%n arquivos de pôster ativados em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched off.</extracomment>
        <translation>desativado</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: posters switched on.</extracomment>
        <translation>ativado</translation>
    </message>
    <message>
        <source>grayed</source>
        <extracomment>The stored switch state &apos;posterctl status&apos; shows: neither on nor off (the window&apos;s check box shows it grayed); the posters are left as they are.</extracomment>
        <translation>indeterminado</translation>
    </message>
    <message>
        <source>Nothing stored yet.</source>
        <translation>Nada guardado ainda.</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name).</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Guardado para %1 (guardado sem a pasta: a pasta indicada pelas configurações do jogo).</translation>
    </message>
    <message>
        <source>Stored for %1 (stored without its folder: the folder the game&apos;s settings name), not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Guardado para %1 (guardado sem a pasta: a pasta indicada pelas configurações do jogo), e não para esta pasta: os pôsteres dela ficam como estão ao iniciar.</translation>
    </message>
    <message>
        <source>Stored for %1.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Guardado para %1.</translation>
    </message>
    <message>
        <source>Stored for %1, not for this folder: its posters are left as they are at start.</source>
        <extracomment>%1 is the Downloads folder the stored switch state is for.</extracomment>
        <translation>Guardado para %1, e não para esta pasta: os pôsteres dela ficam como estão ao iniciar.</translation>
    </message>
    <message numerus="yes">
        <source>%n enabled poster file(s)</source>
        <translation>
            <numerusform>%n arquivo de pôster ativo</numerusform>
            <numerusform>%n arquivos de pôster ativos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n switched-off poster file(s)</source>
        <translation>
            <numerusform>%n arquivo de pôster desativado</numerusform>
            <numerusform>%n arquivos de pôster desativados</numerusform>
        </translation>
    </message>
    <message>
        <source>Given with --downloads. Without it: %1</source>
        <extracomment>%1 is the Downloads folder used when --downloads is not given.</extracomment>
        <translation>Indicada com --downloads. Sem essa opção: %1</translation>
    </message>
    <message numerus="yes">
        <source>It is the first of the %n games found; &apos;posterctl use N&apos; picks another.</source>
        <extracomment>%n is how many copies of the game were found (two or more).</extracomment>
        <translation>
            <numerusform>É o primeiro do %n jogo encontrado; &apos;posterctl use N&apos; escolhe outro.</numerusform>
            <numerusform>É o primeiro dos %n jogos encontrados; &apos;posterctl use N&apos; escolhe outro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Working folder: %1</source>
        <extracomment>%1 is the folder that holds the working files, or why there is none.</extracomment>
        <translation>Pasta de trabalho: %1</translation>
    </message>
    <message>
        <source>[in use]</source>
        <extracomment>Said after the game whose Downloads folder is in use, in the list of games found.</extracomment>
        <translation>[em uso]</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes its Downloads folder and picks it.</source>
        <extracomment>%1 is the game&apos;s number in the list.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; cria a pasta Downloads dele e o escolhe.</translation>
    </message>
    <message>
        <source>Where the games were looked for:</source>
        <translation>Onde os jogos foram procurados:</translation>
    </message>
    <message>
        <source>Makes the game&apos;s Downloads folder when it is not there yet.</source>
        <translation>Cria a pasta Downloads do jogo quando ela ainda não existe.</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (no game is found on this computer).</source>
        <translation>indique o número de um jogo como &apos;posterctl where&apos; os lista (nenhum jogo foi encontrado neste computador).</translation>
    </message>
    <message>
        <source>give the number of a game as &apos;posterctl where&apos; lists them (1 to %1).</source>
        <extracomment>%1 is how many games &apos;posterctl where&apos; lists.</extracomment>
        <translation>indique o número de um jogo como &apos;posterctl where&apos; os lista (de 1 a %1).</translation>
    </message>
    <message>
        <source>&apos;posterctl use %1 --create&apos; makes it.</source>
        <extracomment>%1 is the game&apos;s number in the list of &apos;posterctl where&apos;.</extracomment>
        <translation>&apos;posterctl use %1 --create&apos; a cria.</translation>
    </message>
    <message>
        <source>The posters are now for %1</source>
        <extracomment>%1 describes the copy of the game picked (its edition and its Downloads folder).</extracomment>
        <translation>Os pôsteres agora são para %1</translation>
    </message>
    <message>
        <source>Forgets the chosen folder.</source>
        <translation>Esquece a pasta escolhida.</translation>
    </message>
    <message>
        <source>give one folder, or --clear.</source>
        <translation>indique uma pasta, ou --clear.</translation>
    </message>
    <message>
        <source>Forgot the chosen Downloads folder; the one the game&apos;s settings name is used again.</source>
        <translation>A pasta Downloads escolhida foi esquecida; a indicada pelas configurações do jogo volta a ser usada.</translation>
    </message>
    <message>
        <source>The Downloads folder is now %1</source>
        <translation>A pasta Downloads agora é %1</translation>
    </message>
    <message>
        <source>Switches every poster off, so the game ignores them.</source>
        <translation>Desativa todos os pôsteres, para que o jogo os ignore.</translation>
    </message>
    <message>
        <source>Switches the posters on again.</source>
        <translation>Ativa os pôsteres de novo.</translation>
    </message>
    <message>
        <source>Shows the stored switch state and how many posters are on and off.</source>
        <translation>Mostra o estado guardado do interruptor e quantos pôsteres estão ativos e desativados.</translation>
    </message>
    <message>
        <source>Shows the Downloads folder and the working folder in use, and why.</source>
        <translation>Mostra a pasta Downloads e a pasta de trabalho em uso, e por quê.</translation>
    </message>
    <message>
        <source>Makes game N (as &apos;where&apos; lists them) the one the posters are for.</source>
        <translation>Define o jogo N (como &apos;where&apos; os lista) como o destino dos pôsteres.</translation>
    </message>
    <message>
        <source>The game&apos;s number.</source>
        <translation>O número do jogo.</translation>
    </message>
    <message>
        <source>Remembers DIR as the game&apos;s Downloads folder (--clear forgets it).</source>
        <translation>Memoriza DIR como a pasta Downloads do jogo (--clear a esquece).</translation>
    </message>
    <message>
        <source>The Downloads folder.</source>
        <translation>A pasta Downloads.</translation>
    </message>
    <message>
        <source>Template: %1 (%2 bytes)</source>
        <extracomment>%1 is the template package&apos;s file, %2 its size in bytes.</extracomment>
        <translation>Pacote base: %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>DBPF %1.%2, index %3.%4 (%5-byte entries) at byte %6, %7 resources:</source>
        <extracomment>The package&apos;s header: %1 and %2 its format&apos;s version, %3 and %4 its index&apos;s version, %5 the size of an index entry in bytes, %6 where the index starts, %7 how many resources the package holds. &quot;DBPF&quot; is the name of the format.</extracomment>
        <translation>DBPF %1.%2, índice %3.%4 (entradas de %5 bytes) no byte %6, %7 recursos:</translation>
    </message>
    <message>
        <source>compressed</source>
        <extracomment>Said of a resource that is stored compressed in the package.</extracomment>
        <translation>comprimido</translation>
    </message>
    <message>
        <source>Fields of the patch layout:</source>
        <extracomment>The fields the import writes into the template (its name, price, picture...), with where each lands.</extracomment>
        <translation>Campos do esquema de patch:</translation>
    </message>
    <message>
        <source>The object&apos;s look, as the game finds it:</source>
        <translation>A aparência do objeto, como o jogo a encontra:</translation>
    </message>
    <message>
        <source>give at most one template file.</source>
        <translation>indique no máximo um arquivo de pacote base.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Every field lands where it should, and the object&apos;s look resolves.</source>
        <translation>Todos os campos caem onde devem, e a aparência do objeto é resolvida.</translation>
    </message>
    <message>
        <source>Every field lands where it should; the template takes the patch, with the warnings above.</source>
        <translation>Todos os campos caem onde devem; o pacote base aceita o patch, com os avisos acima.</translation>
    </message>
    <message>
        <source>%1: %2 enabled poster(s), %3 switched off; nothing wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files.</extracomment>
        <translation>%1: pôsteres ativos %2, desativados %3; nada de errado.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 enabled poster(s), %3 switched off; %n thing(s) wrong.</source>
        <extracomment>%1 is the posters folder, %2 and %3 numbers of poster files, %n the number of things wrong with them (the lines above).</extracomment>
        <translation>
            <numerusform>%1: pôsteres ativos %2, desativados %3; %n problema.</numerusform>
            <numerusform>%1: pôsteres ativos %2, desativados %3; %n problemas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checks that a template package takes the patch.</source>
        <translation>Verifica se um pacote base aceita o patch.</translation>
    </message>
    <message>
        <source>The template (default: the one beside posterctl).</source>
        <translation>O pacote base (padrão: o que fica ao lado do posterctl).</translation>
    </message>
    <message>
        <source>Looks over the posters folder as the game will load it.</source>
        <translation>Examina a pasta dos pôsteres como o jogo vai carregá-la.</translation>
    </message>
    <message>
        <source>(no terminal to answer on; --yes answers yes)</source>
        <extracomment>Why a question was answered No without asking (&quot;--yes&quot; is an option&apos;s name).</extracomment>
        <translation>(sem terminal para responder; --yes responde sim)</translation>
    </message>
    <message>
        <source>Filling the poster (--fit cover).</source>
        <translation>Preenchendo o pôster (--fit cover).</translation>
    </message>
    <message>
        <source>Showing the whole picture on bars of #%1 (--fit contain).</source>
        <extracomment>%1 is the bars&apos; colour as six hexadecimal digits (RRGGBB).</extracomment>
        <translation>Mostrando a imagem inteira sobre faixas de cor #%1 (--fit contain).</translation>
    </message>
    <message>
        <source></source>
        <comment>The command-line program posterctl: its help and what it prints. Messages in lower case follow &quot;posterctl COMMAND: &quot;, which is added in front of them. Keep as they are: the program&apos;s and the commands&apos; names (posterctl, import, where, set-downloads...), option names (--fit, --slot, --downloads...), the values options take (cover, contain, top, bottom, left, right), and the placeholders of the syntax (FILE, DIR, N, NN, COLOUR, X,Y, ENTRY). &apos;Slot-03 Sunset&apos; is a list entry as the manager shows it: &quot;Slot-&quot; stays as it is.</comment>
        <translation></translation>
    </message>
    <message>
        <source>posterctl: unknown language &apos;%1&apos;; the languages are: %2</source>
        <translation>posterctl: idioma desconhecido &apos;%1&apos;; os idiomas disponíveis são: %2</translation>
    </message>
    <message>
        <source>Speaks this language (en, de, fr, ...) in place of the system&apos;s.</source>
        <translation>Usa este idioma (en, de, fr, ...) no lugar do idioma do sistema.</translation>
    </message>
    <message>
        <source>Speaks this language in place of the system&apos;s.</source>
        <translation>Usa este idioma no lugar do idioma do sistema.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads); nothing was done.</source>
        <translation>a pasta %1 não existe (indicada com --downloads); nada foi feito.</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more; nothing was done. Bring it back, choose another with &apos;posterctl set-downloads DIR&apos;, or go back to the game&apos;s own with &apos;posterctl set-downloads --clear&apos;.</source>
        <translation>a pasta Downloads que você escolheu, %1, não existe mais; nada foi feito. Traga-a de volta, escolha outra com &apos;posterctl set-downloads DIR&apos; ou volte para a do jogo com &apos;posterctl set-downloads --clear&apos;.</translation>
    </message>
    <message>
        <source>Start the game once, choose its Downloads folder with &apos;posterctl set-downloads DIR&apos;, or give it with --downloads DIR.</source>
        <translation>Inicie o jogo uma vez, escolha a pasta Downloads dele com &apos;posterctl set-downloads DIR&apos; ou indique-a com --downloads DIR.</translation>
    </message>
    <message>
        <source>there is no folder %1 (given with --downloads).</source>
        <translation>a pasta %1 não existe (indicada com --downloads).</translation>
    </message>
    <message>
        <source>the Downloads folder you chose, %1, is not there any more: the other commands stop until it is back, or until &apos;posterctl set-downloads --clear&apos; goes back to the game&apos;s own.</source>
        <translation>a pasta Downloads que você escolheu, %1, não existe mais: os outros comandos param até que ela volte, ou até que &apos;posterctl set-downloads --clear&apos; volte para a do jogo.</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <extracomment>The answers a yes-or-no question takes on the terminal, yes first, the default (No) in capitals: the first letter of the language&apos;s own yes, then of its no.</extracomment>
        <translation>[s/N]</translation>
    </message>
    <message>
        <source>y|yes</source>
        <extracomment>The words that answer yes on the terminal, separated by |: the short one that the question&apos;s hint shows (&quot;[y/N]&quot;), then the whole word (and a spelling without accents, if any). English&apos;s y and yes are taken in every language.</extracomment>
        <translation>s|sim</translation>
    </message>
    <message>
        <source>Only the poster in slot NN (01 to 10).</source>
        <translation>Só o pôster do slot NN (01 a 10).</translation>
    </message>
    <message>
        <source>Moves the game&apos;s whole file of catalogue pictures aside; the game makes it anew.</source>
        <translation>Deixa de lado o arquivo inteiro de imagens de catálogo do jogo; o jogo o cria de novo.</translation>
    </message>
    <message>
        <source>give --slot NN or --all, not both.</source>
        <translation>indique --slot NN ou --all, não os dois.</translation>
    </message>
    <message>
        <source>give the slot and the file to write: share --slot NN FILE.package</source>
        <translation>indique o slot e o arquivo a gravar: share --slot NN FILE.package</translation>
    </message>
    <message>
        <source>slot %1 holds more than one poster (%2); delete the one you do not want first.</source>
        <translation>o slot %1 contém mais de um pôster (%2); exclua primeiro o que você não quer.</translation>
    </message>
    <message>
        <source>Takes the posters&apos; old pictures out of the game&apos;s catalogue pictures, so the game draws them anew.</source>
        <translation>Retira as imagens antigas dos pôsteres das imagens de catálogo do jogo, para que o jogo as desenhe de novo.</translation>
    </message>
    <message>
        <source>Writes a copy of the poster in slot NN with a GUID and names of its own, to give to other players.</source>
        <translation>Grava uma cópia do pôster do slot NN com GUID e nomes próprios, para dar a outros jogadores.</translation>
    </message>
    <message>
        <source>The shared copy to write.</source>
        <translation>A cópia compartilhada a gravar.</translation>
    </message>
    <message>
        <source>A picture&apos;s transparent parts are laid on it too; white if not given.</source>
        <extracomment>Follows &quot;The bars&apos; colour (#RRGGBB or a name).&quot; in the help of --bars.</extracomment>
        <translation>As partes transparentes de uma imagem também ficam sobre ela; branco se não for indicada.</translation>
    </message>
    <message>
        <source>nothing was imported. Give a name the catalogue can show, or add --yes to import the poster without a title.</source>
        <translation>nada foi importado. Indique um nome que o catálogo consiga mostrar, ou adicione --yes para importar o pôster sem título.</translation>
    </message>
    <message numerus="yes">
        <source>slot %1 holds %n posters: %2. Give the entry of the one you mean in place of --slot: &apos;posterctl export ENTRY FILE.png&apos;.</source>
        <extracomment>%1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their entries (&apos;Slot-05 Moon&apos; (Moon.slot05.package), ...). Keep &quot;ENTRY&quot; and &quot;FILE.png&quot; as they are.</extracomment>
        <translation>
            <numerusform>o slot %1 contém %n pôster: %2. Indique a entrada do que você quer no lugar de --slot: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
            <numerusform>o slot %1 contém %n pôsteres: %2. Indique a entrada do que você quer no lugar de --slot: &apos;posterctl export ENTRY FILE.png&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>give the slot or the entry, and a PNG file: export --slot NN FILE.png, or export &apos;Slot-03  Sunset&apos; FILE.png.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>indique o slot ou a entrada, e um arquivo PNG: export --slot NN FILE.png, ou export &apos;Slot-03  Sunset&apos; FILE.png.</translation>
    </message>
    <message>
        <source>Or a poster package and a PNG file: export FILE.package FILE.png</source>
        <translation>Ou um pacote de pôster e um arquivo PNG: export FILE.package FILE.png</translation>
    </message>
    <message>
        <source>In place of --slot: the entry as the manager shows it, or a poster package (FILE.package) to read.</source>
        <extracomment>&apos;Slot-03 Sunset&apos; is an entry as the manager&apos;s list shows it: keep &quot;Slot-&quot; untranslated.</extracomment>
        <translation>No lugar de --slot: a entrada como o gerenciador a mostra, ou um pacote de pôster (FILE.package) a ler.</translation>
    </message>
    <message>
        <source>Games found:</source>
        <extracomment>The heading of the numbered list of games &apos;posterctl where&apos; shows.</extracomment>
        <translation>Jogos encontrados:</translation>
    </message>
    <message>
        <source>The transparent parts are laid on #%1 (--bars).</source>
        <extracomment>%1 is the colour as six hexadecimal digits (RRGGBB); &quot;--bars&quot; is the option&apos;s name.</extracomment>
        <translation>As partes transparentes ficam sobre #%1 (--bars).</translation>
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
Abre a janela que transforma uma imagem de 256 x 512 em um pôster para o jogo.
  --language CODE  Usa este idioma (en, de, fr, ...) no lugar do idioma do sistema.
  --version        Mostra a versão.
  --help           Mostra esta ajuda.
</translation>
    </message>
    <message>
        <source>velvane-posters PICTURE opens the window with that picture chosen, as Browse does; while a window is open, it takes the picture.
</source>
        <extracomment>The window program&apos;s --help, after its list of options. Keep the program&apos;s name as it is; PICTURE stands for a picture file the player names.</extracomment>
        <translation>velvane-posters PICTURE abre a janela com essa imagem escolhida, como faz Procurar; se uma janela já estiver aberta, ela recebe a imagem.
</translation>
    </message>
</context>
</TS>
