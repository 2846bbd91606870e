<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>heartpost::AboutWindow</name>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>Version %1    by Orlindel</source>
        <translation>Versión %1    por Orlindel</translation>
    </message>
    <message>
        <source>Answer mutliple-choice questions about Lovecards and love in order to seek lovecards in mailboxes.</source>
        <translation>Responde preguntas de opción múltiple sobre tarjetas de San Valentín y sobre el amor para buscar tarjetas de San Valentín en los buzones.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>heartpost::ContentChooser</name>
    <message>
        <source>--Load Question File</source>
        <translation>--Cargar archivo de preguntas</translation>
    </message>
    <message>
        <source>--Load Treasure List</source>
        <translation>--Cargar lista de tesoros</translation>
    </message>
    <message>
        <source> filename</source>
        <translation> nombre de archivo</translation>
    </message>
    <message>
        <source>quiz: </source>
        <translation>cuestionario: </translation>
    </message>
    <message>
        <source>piclist: </source>
        <translation>lista de imágenes: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>Archivo elegido</translation>
    </message>
    <message>
        <source>--Load New Questions</source>
        <translation>--Cargar preguntas nuevas</translation>
    </message>
    <message>
        <source>--Load New Treasures</source>
        <translation>--Cargar tesoros nuevos</translation>
    </message>
</context>
<context>
    <name>heartpost::FileBrowser</name>
    <message>
        <source>quizzes for the class</source>
        <translation>cuestionarios de la clase</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
</context>
<context>
    <name>heartpost::FindingWords</name>
    <message>
        <source>an empty line where question %1 should start: a blank line here shifts the records after it by one line, so answers become questions</source>
        <translation>una línea vacía donde debería empezar la pregunta %1: una línea en blanco aquí desplaza una línea todos los registros siguientes, y las respuestas se vuelven preguntas</translation>
    </message>
    <message>
        <source>question %1 &quot;%2&quot; is shorter than 5 characters, so the game never asks it</source>
        <translation>la pregunta %1 «%2» tiene menos de 5 caracteres, así que el juego nunca la hace</translation>
    </message>
    <message>
        <source>question %1 is the same as the question on line %2</source>
        <translation>la pregunta %1 es la misma que la pregunta de la línea %2</translation>
    </message>
    <message>
        <source>question %1 is too long for the question line at the game&apos;s font and is shown in smaller type; shorten it</source>
        <translation>la pregunta %1 es demasiado larga para la línea de la pregunta con la letra del juego y se muestra más pequeña; acórtala</translation>
    </message>
    <message>
        <source>question %1 is too long to be read whole in the question line; shorten it</source>
        <translation>la pregunta %1 es demasiado larga para leerse entera en la línea de la pregunta; acórtala</translation>
    </message>
    <message>
        <source>the file ends inside question %1: it has %2 of its 4 answer lines</source>
        <translation>el archivo termina dentro de la pregunta %1: tiene %2 de sus 4 líneas de respuesta</translation>
    </message>
    <message>
        <source>the right answer to question %1 is empty, so it cannot be answered right; the game never asks it</source>
        <translation>la respuesta correcta a la pregunta %1 está vacía, así que no se puede acertar; el juego nunca la hace</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 is empty, so its button is hidden</source>
        <translation>la respuesta incorrecta %1 a la pregunta %2 está vacía, así que su botón no se muestra</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 is the right answer again, so it is judged right too</source>
        <translation>la respuesta incorrecta %1 a la pregunta %2 es otra vez la respuesta correcta, así que también cuenta como acierto</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 looks the same as the right answer</source>
        <translation>la respuesta incorrecta %1 a la pregunta %2 se ve igual que la respuesta correcta</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 looks the same as wrong answer %3</source>
        <translation>la respuesta incorrecta %1 a la pregunta %2 se ve igual que la respuesta incorrecta %3</translation>
    </message>
    <message>
        <source>an answer to question %1 ends in &quot;?&quot; like a question: a blank or missing line before it may have shifted the records</source>
        <translation>una respuesta a la pregunta %1 termina en «?» como una pregunta: una línea en blanco o que falta antes puede haber desplazado los registros</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; to question %2 is too long for its button and is cut off; shorten it</source>
        <translation>la respuesta «%1» a la pregunta %2 es demasiado larga para su botón y queda cortada; acórtala</translation>
    </message>
    <message>
        <source>this line of question %1 holds a control character that shows as a box or nothing</source>
        <translation>esta línea de la pregunta %1 contiene un carácter de control que se ve como un cuadro o no se ve</translation>
    </message>
    <message>
        <source>this line of question %1 is neither UTF-8 nor Windows-1252 text, so some of its characters show wrong</source>
        <translation>esta línea de la pregunta %1 no es texto UTF-8 ni Windows-1252, así que algunos de sus caracteres se ven mal</translation>
    </message>
    <message>
        <source>the game reads only the first 100 questions; the %1 question from here on are never asked</source>
        <translation>el juego solo lee las 100 primeras preguntas; la %1 pregunta desde aquí nunca se hace</translation>
    </message>
    <message>
        <source>the game reads only the first 100 questions; the %1 questions from here on are never asked</source>
        <translation>el juego solo lee las 100 primeras preguntas; las %1 preguntas desde aquí nunca se hacen</translation>
    </message>
    <message>
        <source>the file holds no question the game can ask, so every game ends at once</source>
        <translation>el archivo no contiene ninguna pregunta que el juego pueda hacer, así que cada partida termina enseguida</translation>
    </message>
    <message>
        <source>only %1 question can be asked, so a game of %2 turns asks some of them again; %2 or more keep every game fresh</source>
        <translation>solo se puede hacer %1 pregunta, así que una partida de %2 turnos repite algunas; con %2 o más cada partida es nueva</translation>
    </message>
    <message>
        <source>only %1 questions can be asked, so a game of %2 turns asks some of them again; %2 or more keep every game fresh</source>
        <translation>solo se pueden hacer %1 preguntas, así que una partida de %2 turnos repite algunas; con %2 o más cada partida es nueva</translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which the game shows as boxes; save it again as UTF-8 (or &quot;Unicode (UTF-8)&quot; in the editor&apos;s save options)</source>
        <translation>el archivo es texto UTF-16, que el juego muestra como cuadros; guárdalo de nuevo como UTF-8 (o «Unicode (UTF-8)» en las opciones de guardado del editor)</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>el archivo no se pudo leer hasta el final</translation>
    </message>
    <message>
        <source>this line starts like a setting but holds no key the game knows, so it is taken as a comment; did you mean &quot;%1&quot;? The keys are %2, in small letters at the start of a line</source>
        <translation>esta línea empieza como un ajuste pero no contiene ninguna clave que el juego conozca, así que se toma como comentario; ¿querías decir «%1»? Las claves son %2, en minúsculas al principio de una línea</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is found inside this line, so the game takes the line as a &quot;%1&quot; line with the value &quot;%2&quot;; start the line with its own key, and keep other keys out of its text</source>
        <translation>la clave «%1» está dentro de esta línea, así que el juego la toma como una línea «%1» con el valor «%2»; empieza la línea con su propia clave y deja las otras claves fuera de su texto</translation>
    </message>
    <message>
        <source>&quot;logo:&quot; names no picture, so the game shows no logo</source>
        <translation>«logo:» no nombra ninguna imagen, así que el juego no muestra ningún logotipo</translation>
    </message>
    <message>
        <source>the logo &quot;%1&quot; cannot be read as a picture, and the game stops reading its settings here: no line after this one and no picture list take effect; put &quot;logo:&quot; last</source>
        <translation>el logotipo «%1» no se puede leer como imagen, y el juego deja de leer sus ajustes aquí: ninguna línea posterior ni ninguna lista de imágenes cuenta; pon «logo:» al final</translation>
    </message>
    <message>
        <source>the logo &quot;%1&quot; does not exist, and the game stops reading its settings here: no line after this one and no picture list take effect; put &quot;logo:&quot; last</source>
        <translation>el logotipo «%1» no existe, y el juego deja de leer sus ajustes aquí: ninguna línea posterior ni ninguna lista de imágenes cuenta; pon «logo:» al final</translation>
    </message>
    <message>
        <source>the question file &quot;%1&quot; does not exist</source>
        <translation>el archivo de preguntas «%1» no existe</translation>
    </message>
    <message>
        <source>the picture list &quot;%1&quot; does not exist</source>
        <translation>la lista de imágenes «%1» no existe</translation>
    </message>
    <message>
        <source>an empty line gives picture %1 no picture: its mailbox looks empty but scores as a treasure</source>
        <translation>una línea vacía no da ninguna imagen a la imagen %1: su buzón parece vacío pero cuenta como tesoro</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read, and the list&apos;s load stops here: pictures %2 to 30 stay the built-in ones</source>
        <translation>la imagen «%1» no se puede leer, y la carga de la lista se detiene aquí: las imágenes %2 a 30 siguen siendo las del juego</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read</source>
        <translation>la imagen «%1» no se puede leer</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; does not exist, and the list&apos;s load stops here: pictures %2 to 30 stay the built-in ones</source>
        <translation>la imagen «%1» no existe, y la carga de la lista se detiene aquí: las imágenes %2 a 30 siguen siendo las del juego</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; does not exist</source>
        <translation>la imagen «%1» no existe</translation>
    </message>
    <message>
        <source>the game uses only the first 30 lines; the lines from here on are never read</source>
        <translation>el juego solo usa las 30 primeras líneas; las líneas desde aquí nunca se leen</translation>
    </message>
    <message>
        <source>the list names %1 of the %2 pictures a board uses, so pictures %3 to %2 stay the built-in ones</source>
        <translation>la lista nombra %1 de las %2 imágenes que usa un tablero, así que las imágenes %3 a %2 siguen siendo las del juego</translation>
    </message>
</context>
<context>
    <name>heartpost::HelpWindow</name>
    <message>
        <source>--Help</source>
        <translation>--Ayuda</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found. It is looked for in:</source>
        <translation>No se encontró el archivo de ayuda «%1». Se busca en:</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the code of this language in the name of its help page, hpt_CODE.hlp</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>heartpost::HighScoreWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
</context>
<context>
    <name>heartpost::MainWindow</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Mailbox %1</source>
        <translation>Buzón %1</translation>
    </message>
    <message>
        <source>Found treasure %1</source>
        <translation>Tesoro encontrado n.º %1</translation>
    </message>
    <message>
        <source>Enlarged treasure</source>
        <translation>Tesoro ampliado</translation>
    </message>
    <message>
        <source>Empty mailbox</source>
        <translation>Buzón vacío</translation>
    </message>
    <message>
        <source>Question and answers</source>
        <translation>Pregunta y respuestas</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Estado de la partida</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Begin New Game</source>
        <translation>&amp;Empezar partida nueva</translation>
    </message>
    <message>
        <source>&amp;New Questions</source>
        <translation>&amp;Preguntas nuevas</translation>
    </message>
    <message>
        <source>Load New &amp;Treasures</source>
        <translation>Cargar &amp;tesoros nuevos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Game Length</source>
        <translation>&amp;Duración de la partida</translation>
    </message>
    <message>
        <source>Select New &amp;Pictures</source>
        <translation>Elegir &amp;imágenes nuevas</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>Fit to &amp;Screen</source>
        <translation>&amp;Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>&amp;BEGIN NEW GAME</source>
        <translation>&amp;NUEVA PARTIDA</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Turns Left:</source>
        <translation>Turnos:</translation>
    </message>
    <message>
        <source>&amp;Edit Questions...</source>
        <translation>E&amp;ditar preguntas...</translation>
    </message>
    <message>
        <source>Loading the treasure pictures...</source>
        <translation>Cargando los tesoros...</translation>
    </message>
    <message>
        <source>&amp;Review...</source>
        <translation>&amp;Repaso...</translation>
    </message>
</context>
<context>
    <name>heartpost::MessageWords</name>
    <message>
        <source>Your score could not be saved: %1 (%2)</source>
        <translation>No se ha podido guardar tu puntuación: %1 (%2)</translation>
    </message>
    <message>
        <source>Make note of the locations.</source>
        <translation>Recuerda las posiciones.</translation>
    </message>
    <message>
        <source>Select the best answer.</source>
        <translation>Elige la mejor respuesta.</translation>
    </message>
    <message>
        <source>Open a Mailbox.</source>
        <translation>Abre un buzón.</translation>
    </message>
    <message>
        <source>WRONG!  The correct answer is:</source>
        <translation>¡INCORRECTO!  La respuesta correcta es:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>The question file %1 holds no question to ask.</source>
        <translation>El archivo de preguntas %1 no contiene ninguna pregunta que hacer.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list<byte value="xd"/>Enter your name:</source>
        <translation>Tu puntuación de%1 pone tu nombre en la lista de mejores puntuaciones<byte value="xd"/>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>%1 Scores--%2</source>
        <translation>%1 Mejores puntuaciones--%2</translation>
    </message>
    <message>
        <source>Time is up: the game is over.</source>
        <translation>Se acabó el tiempo: el juego ha terminado.</translation>
    </message>
</context>
<context>
    <name>heartpost::Narrator</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Empty mailboxes: %1.</source>
        <translation>Buzones vacíos: %1.</translation>
    </message>
    <message>
        <source>Mailbox %1 holds a treasure.</source>
        <translation>El buzón %1 contiene un tesoro.</translation>
    </message>
    <message>
        <source>Mailbox %1 is empty.</source>
        <translation>El buzón %1 está vacío.</translation>
    </message>
    <message>
        <source>The game is over. Score: %1</source>
        <translation>La partida ha terminado. Puntos: %1</translation>
    </message>
    <message>
        <source>Time is up. The game is over. Score: %1</source>
        <translation>Se acabó el tiempo. La partida ha terminado. Puntos: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>open, empty</source>
        <translation>abierto, vacío</translation>
    </message>
    <message>
        <source>showing a treasure</source>
        <translation>muestra un tesoro</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <translation>Tiempo restante: %1 %2</translation>
    </message>
    <message>
        <source>Turns left:</source>
        <translation>Turnos restantes:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
</context>
<context>
    <name>heartpost::OptionsWindow</name>
    <message>
        <source>--Options</source>
        <translation>--Opciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> 5 Mailboxes</source>
        <translation> 5 buzones</translation>
    </message>
    <message>
        <source>10 Mailboxes</source>
        <translation>10 buzones</translation>
    </message>
    <message>
        <source>15 Mailboxes</source>
        <translation>15 buzones</translation>
    </message>
    <message>
        <source> 1 minute</source>
        <translation> 1 minuto</translation>
    </message>
    <message>
        <source> 3 minutes</source>
        <translation> 3 minutos</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <translation> 5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>&amp;Number of Mailboxes to Open</source>
        <translation>&amp;Buzones por abrir</translation>
    </message>
    <message>
        <source>&amp;Length of Game</source>
        <translation>&amp;Duración de la partida</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Open the review at the end of a game</source>
        <translation>Abrir el repaso al final de una partida</translation>
    </message>
</context>
<context>
    <name>heartpost::PictureLocator</name>
    <message>
        <source>--Picture Locator for Treasure Lists</source>
        <translation>--Buscador de imágenes para listas de tesoros</translation>
    </message>
    <message>
        <source>  PICTURE LOCATOR</source>
        <translation>  BUSCAR IMÁGENES</translation>
    </message>
    <message>
        <source> FILE LIST</source>
        <translation> LISTA</translation>
    </message>
    <message>
        <source>Total Files:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message>
        <source>&amp;Remove Item</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Save List</source>
        <translation>&amp;Guardar lista</translation>
    </message>
    <message>
        <source>&amp;Load List</source>
        <translation>&amp;Cargar lista</translation>
    </message>
    <message>
        <source>E&amp;xit to Game</source>
        <translation>Volver al &amp;juego</translation>
    </message>
    <message>
        <source>Picture List files (*.lst);;All files (*.*)</source>
        <translation>Listas de imágenes (*.lst);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Chosen picture</source>
        <translation>Imagen elegida</translation>
    </message>
    <message>
        <source>The list holds at most %L1 pictures, and it is full: the rest was not added.</source>
        <translation>La lista admite como máximo %L1 imágenes y está llena: el resto no se añadió.</translation>
    </message>
    <message>
        <source>The picture list could not be saved.</source>
        <translation>No se ha podido guardar la lista de imágenes.</translation>
    </message>
</context>
<context>
    <name>heartpost::QuestionEditor</name>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Aiken (*.txt)</source>
        <translation>Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Course quizzes (*.gift *.txt);;GIFT (*.gift);;Aiken (*.txt)</source>
        <translation>Cuestionarios de curso (*.gift *.txt);;GIFT (*.gift);;Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Export as GI&amp;FT...</source>
        <translation>Exportar como GI&amp;FT...</translation>
    </message>
    <message>
        <source>Export as Ai&amp;ken...</source>
        <translation>Exportar como Ai&amp;ken...</translation>
    </message>
    <message>
        <source>Export as Aiken</source>
        <translation>Exportar como Aiken</translation>
    </message>
    <message>
        <source>Export as GIFT</source>
        <translation>Exportar como GIFT</translation>
    </message>
    <message>
        <source>GIFT (*.gift)</source>
        <translation>GIFT (*.gift)</translation>
    </message>
    <message>
        <source>Import Course &amp;Quiz (GIFT, Aiken)...</source>
        <translation>Importar cuestionario de c&amp;urso (GIFT, Aiken)...</translation>
    </message>
    <message>
        <source>Import a Course Quiz</source>
        <translation>Importar un cuestionario de curso</translation>
    </message>
    <message>
        <source>The course quiz could not be opened.</source>
        <translation>No se pudo abrir el cuestionario de curso.</translation>
    </message>
    <message>
        <source>The course quiz could not be written.</source>
        <translation>No se pudo escribir el cuestionario de curso.</translation>
    </message>
    <message>
        <source>The course quiz holds no multiple-choice question the game can ask.</source>
        <translation>El cuestionario de curso no tiene ninguna pregunta de opción múltiple que el juego pueda hacer.</translation>
    </message>
    <message>
        <source>The course quiz is too large.</source>
        <translation>El cuestionario de curso es demasiado grande.</translation>
    </message>
    <message>
        <source>The import left out or cut these questions:</source>
        <translation>La importación omitió o recortó estas preguntas:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the quiz.</source>
        <translation>«%1» no está en el cuestionario.</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: clave de respuestas</translation>
    </message>
    <message>
        <source>&amp;Copy Questions</source>
        <translation>&amp;Copiar preguntas</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>B&amp;uscar...</translation>
    </message>
    <message>
        <source>Cu&amp;t Questions</source>
        <translation>Cor&amp;tar preguntas</translation>
    </message>
    <message>
        <source>Export Answer Ke&amp;y PDF...</source>
        <translation>Exportar la c&amp;lave de respuestas en PDF...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar a P&amp;DF...</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Export the Answer Key as PDF</source>
        <translation>Exportar la clave de respuestas en PDF</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find the text:</source>
        <translation>Buscar el texto:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Pa&amp;ste Questions</source>
        <translation>Pe&amp;gar preguntas</translation>
    </message>
    <message>
        <source>The quiz cannot be printed: the game&apos;s printing could not be loaded.</source>
        <translation>El cuestionario no se puede imprimir: no se pudo cargar la impresión del juego.</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>No se pudo escribir el PDF.</translation>
    </message>
    <message>
        <source>cut questions</source>
        <translation>cortar preguntas</translation>
    </message>
    <message>
        <source>paste questions</source>
        <translation>pegar preguntas</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat *.QTN *.DAT);;All files (*)</source>
        <translation>Archivos de preguntas (*.qtn *.dat *.QTN *.DAT);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Spreadsheet text (*.csv *.tsv *.txt *.CSV *.TSV *.TXT);;All files (*)</source>
        <translation>Texto de hoja de cálculo (*.csv *.tsv *.txt *.CSV *.TSV *.TXT);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Respuesta incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Respuesta incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Respuesta incorrecta 3</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Cuestionario</translation>
    </message>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Nuevo cuestionario</translation>
    </message>
    <message>
        <source>Open the &amp;Game&apos;s Quiz</source>
        <translation>Abrir el cuestionario del &amp;juego</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>&amp;Import Spreadsheet...</source>
        <translation>&amp;Importar hoja de cálculo...</translation>
    </message>
    <message>
        <source>&amp;Export Spreadsheet...</source>
        <translation>E&amp;xportar hoja de cálculo...</translation>
    </message>
    <message>
        <source>&amp;Play This Quiz</source>
        <translation>Jugar est&amp;e cuestionario</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>&amp;Añadir pregunta</translation>
    </message>
    <message>
        <source>&amp;Insert Question</source>
        <translation>&amp;Insertar pregunta</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Borrar pregunta</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>The question file could not be opened.</source>
        <translation>No se pudo abrir el archivo de preguntas.</translation>
    </message>
    <message>
        <source>It does not exist, or it is no file you may read.</source>
        <translation>No existe o no es un archivo que puedas leer.</translation>
    </message>
    <message>
        <source>Nothing was opened.</source>
        <translation>No se abrió nada.</translation>
    </message>
    <message>
        <source>The quiz could not be saved.</source>
        <translation>No se pudo guardar el cuestionario.</translation>
    </message>
    <message>
        <source>The file as it was is kept.</source>
        <translation>El archivo se conserva como estaba.</translation>
    </message>
    <message>
        <source>The spreadsheet file could not be opened.</source>
        <translation>No se pudo abrir la hoja de cálculo.</translation>
    </message>
    <message>
        <source>The spreadsheet file holds no questions.</source>
        <translation>La hoja de cálculo no contiene preguntas.</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importación</translation>
    </message>
    <message>
        <source>The spreadsheet file could not be written.</source>
        <translation>No se pudo escribir la hoja de cálculo.</translation>
    </message>
    <message>
        <source>Open a Question File</source>
        <translation>Abrir un archivo de preguntas</translation>
    </message>
    <message>
        <source>Save the Quiz</source>
        <translation>Guardar el cuestionario</translation>
    </message>
    <message>
        <source>Import a Spreadsheet</source>
        <translation>Importar una hoja de cálculo</translation>
    </message>
    <message>
        <source>Export as Spreadsheet Text</source>
        <translation>Exportar como texto de hoja de cálculo</translation>
    </message>
    <message>
        <source>add question</source>
        <translation>añadir pregunta</translation>
    </message>
    <message>
        <source>insert question</source>
        <translation>insertar pregunta</translation>
    </message>
    <message>
        <source>delete question</source>
        <translation>borrar pregunta</translation>
    </message>
    <message>
        <source>move question up</source>
        <translation>subir pregunta</translation>
    </message>
    <message>
        <source>move question down</source>
        <translation>bajar pregunta</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>escritura</translation>
    </message>
    <message>
        <source>%1 questions: the game reads the first %2, the rest never.</source>
        <translation>%1 preguntas: el juego lee las %2 primeras, nunca el resto.</translation>
    </message>
    <message>
        <source>No findings: the game can use every question as it stands.</source>
        <translation>Sin observaciones: el juego puede usar cada pregunta tal como está.</translation>
    </message>
    <message>
        <source>New quiz</source>
        <translation>Cuestionario nuevo</translation>
    </message>
    <message>
        <source>%1[*] - Heartpost Question Editor</source>
        <translation>%1[*] - Editor de preguntas de Heartpost</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The quiz has changes that are not saved. Save them?</source>
        <translation>El cuestionario tiene cambios sin guardar. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>Heartpost Question Editor</source>
        <translation>Editor de preguntas de Heartpost</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Questions and their answers</source>
        <translation>Preguntas y sus respuestas</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>The file holds %1 questions, far more than the %2 the game reads.</source>
        <translation>El archivo contiene %1 preguntas, muchas más que las %2 que lee el juego.</translation>
    </message>
    <message>
        <source>The editor opens question files of up to %1 questions.</source>
        <translation>El editor abre archivos de preguntas de hasta %1 preguntas.</translation>
    </message>
    <message>
        <source>The spreadsheet holds %1 rows, far more than the %2 questions the game reads.</source>
        <translation>La hoja de cálculo contiene %1 filas, muchas más que las %2 preguntas que lee el juego.</translation>
    </message>
    <message>
        <source>The editor imports up to %1 rows.</source>
        <translation>El editor importa hasta %1 filas.</translation>
    </message>
    <message>
        <source>%1 of the %2 the game reads.</source>
        <translation>%1 de las %2 que lee el juego.</translation>
    </message>
    <message>
        <source>1 question</source>
        <translation>1 pregunta</translation>
    </message>
    <message>
        <source>%1, %2: point at a marked row to read them.</source>
        <translation>%1, %2: señala una fila marcada para leerlos.</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 error</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 aviso</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Pla&amp;y This Quiz</source>
        <translation>Ju&amp;gar este cuestionario</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the spreadsheet file opens a quoted cell that its quotes do not close: nothing was imported.</source>
        <translation>La línea %1 del archivo de hoja de cálculo abre una celda entre comillas que sus comillas no cierran: no se ha importado nada.</translation>
    </message>
    <message>
        <source>Close or remove that quote, and import the file again.</source>
        <translation>Cierra o quita esas comillas e importa el archivo de nuevo.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>No se ha podido leer el archivo hasta el final.</translation>
    </message>
    <message>
        <source>The file begins as UTF-16 text but is not UTF-16 throughout.</source>
        <translation>El archivo empieza como texto UTF-16 pero no es UTF-16 de principio a fin.</translation>
    </message>
    <message>
        <source>The question file holds %1 MB, more than the %2 MB the editor opens.</source>
        <translation>El archivo de preguntas ocupa %1 MB, más que los %2 MB que abre el editor.</translation>
    </message>
    <message>
        <source>Line %1 of the question file is %L2 bytes long, longer than the %L3 bytes the game reads of a line. The editor shows the quiz to be read only: saved, the line would be cut.</source>
        <translation>La línea %1 del archivo de preguntas tiene %L2 bytes, más que los %L3 bytes que el juego lee de una línea. El editor muestra el cuestionario solo para leer: al guardarlo, la línea se cortaría.</translation>
    </message>
    <message>
        <source>The question file is UTF-16 text, which the game cannot read. The editor has turned it into UTF-8: save the quiz to keep it so.</source>
        <translation>El archivo de preguntas es texto UTF-16, que el juego no puede leer. El editor lo ha convertido a UTF-8: guarda el cuestionario para conservarlo así.</translation>
    </message>
    <message>
        <source>Quiz Changed on Disk</source>
        <translation>Cuestionario cambiado en el disco</translation>
    </message>
    <message>
        <source>The question file has changed on disk since the editor read it, perhaps saved by someone else. Overwrite it with this quiz, reload it and give up the changes made here, or save this quiz elsewhere?</source>
        <translation>El archivo de preguntas ha cambiado en el disco desde que el editor lo leyó, quizá guardado por otra persona. ¿Sobrescribirlo con este cuestionario, volver a cargarlo y renunciar a los cambios hechos aquí, o guardar este cuestionario en otro lugar?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Volver a cargar</translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation>Guardar en &amp;otro lugar...</translation>
    </message>
    <message>
        <source>Question %1 holds a line of %L2 bytes, longer than the %L3 bytes the game reads of a line: shorten it, and save again.</source>
        <translation>La pregunta %1 contiene una línea de %L2 bytes, más que los %L3 bytes que el juego lee de una línea: acórtala y guarda de nuevo.</translation>
    </message>
    <message>
        <source>The spreadsheet file holds %1 MB, more than the %2 MB the editor imports.</source>
        <translation>El archivo de hoja de cálculo ocupa %1 MB, más que los %2 MB que importa el editor.</translation>
    </message>
    <message>
        <source>Row %1 of the spreadsheet holds a cell of %L2 bytes, longer than the %L3 bytes the game reads of a line: nothing was imported.</source>
        <translation>La fila %1 de la hoja de cálculo contiene una celda de %L2 bytes, más que los %L3 bytes que el juego lee de una línea: no se ha importado nada.</translation>
    </message>
</context>
<context>
    <name>heartpost::SaveFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up: the disk takes no more of your files.</source>
        <translation>Tu cuota del disco está agotada: el disco no admite más archivos tuyos.</translation>
    </message>
    <message>
        <source>You may not write this file, or the folder it is in.</source>
        <translation>No tienes permiso para escribir este archivo o la carpeta en la que está.</translation>
    </message>
    <message>
        <source>The disk can only be read.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>Something that is not a file has that name.</source>
        <translation>Ese nombre lo lleva algo que no es un archivo.</translation>
    </message>
    <message>
        <source>The file would be larger than this disk or your account allows.</source>
        <translation>El archivo superaría el tamaño que permiten este disco o tu cuenta.</translation>
    </message>
</context>
<context>
    <name>heartpost::StartUpNotice</name>
    <message>
        <source>Heartpost</source>
        <translation>Heartpost</translation>
    </message>
    <message>
        <source>The play folder %1 cannot be written, so scores and settings will not be kept this time. The game plays all the same.</source>
        <translation>No se puede escribir en la carpeta de juego %1, así que esta vez no se guardarán las puntuaciones ni los ajustes. El juego funciona igualmente.</translation>
    </message>
    <message>
        <source>The play folder %1 cannot be written, so settings will not be kept this time. Scores go to the class&apos;s score folder %2. The game plays all the same.</source>
        <translation>No se puede escribir en la carpeta de juego %1, así que esta vez no se guardarán los ajustes. Las puntuaciones van a la carpeta de puntuaciones de la clase, %2. El juego funciona igualmente.</translation>
    </message>
</context>
<context>
    <name>heartpost::DesktopEntry</name>
    <message>
        <source>Heartpost</source>
        <translation>Heartpost</translation>
    </message>
    <message>
        <source>Quiz and Memory Game</source>
        <translation>Juego de preguntas y memoria</translation>
    </message>
    <message>
        <source>Answer quiz questions to open mailboxes and find the treasures hidden in them</source>
        <translation>Responde a las preguntas del cuestionario para abrir buzones y encontrar los tesoros escondidos en ellos</translation>
    </message>
    <message>
        <source>Answer quiz questions to find the treasures hidden in twenty mailboxes</source>
        <translation>Responde a las preguntas del cuestionario para encontrar los tesoros escondidos en veinte buzones</translation>
    </message>
    <message>
        <source>Heartpost joins a multiple-choice quiz to a memory game. Twenty lettered mailboxes, fifteen of them hiding treasure pictures, are shown for four seconds and then covered. Each right first answer earns the opening of one mailbox, by a click or by typing its letter: a treasure found is worth 100 points, an empty mailbox costs 100.</source>
        <translation>Heartpost une un cuestionario de opción múltiple con un juego de memoria. Veinte buzones con letras, quince de ellos con imágenes de tesoros, se muestran durante cuatro segundos y luego se tapan. Cada respuesta correcta al primer intento permite abrir un buzón, con un clic o escribiendo su letra: un tesoro encontrado vale 100 puntos y un buzón vacío cuesta 100.</translation>
    </message>
    <message>
        <source>The turns and the clock end the game, the seconds left become a time bonus, and a good score enters a fifteen-place high-score table.</source>
        <translation>Los turnos y el reloj terminan la partida, los segundos que quedan se convierten en una bonificación de tiempo y una buena puntuación entra en una tabla de récords de quince puestos.</translation>
    </message>
    <message>
        <source>The content is yours to write: question files, lists of your own treasure pictures and a settings file that gives the game its own title, logo and description. The help inside the game describes every format with an example.</source>
        <translation>El contenido lo escribes tú: archivos de preguntas, listas de tus propias imágenes de tesoros y un archivo de ajustes que da al juego su propio título, logotipo y descripción. La ayuda del juego describe cada formato con un ejemplo.</translation>
    </message>
</context>
<context>
    <name>heartpost::ReviewWindow</name>
    <message>
        <source>--Review</source>
        <translation>--Repaso</translation>
    </message>
    <message>
        <source>Questions asked: %1    Right at the first try: %2</source>
        <translation>Preguntas hechas: %1    Acertadas a la primera: %2</translation>
    </message>
    <message>
        <source>Practice round. Questions asked: %1    Right at the first try: %2</source>
        <translation>Ronda de práctica. Preguntas hechas: %1    Acertadas a la primera: %2</translation>
    </message>
    <message>
        <source>Every question was right at the first try.</source>
        <translation>Todas las preguntas se acertaron a la primera.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Respuesta dada</translation>
    </message>
    <message>
        <source>Questions answered wrong at the first try</source>
        <translation>Preguntas falladas en el primer intento</translation>
    </message>
    <message>
        <source>&amp;Practise These</source>
        <translation>&amp;Practicar estas</translation>
    </message>
    <message>
        <source>&amp;Save as Quiz...</source>
        <translation>&amp;Guardar como cuestionario...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save as Quiz</source>
        <translation>Guardar como cuestionario</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat)</source>
        <translation>Archivos de preguntas (*.qtn *.dat)</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Guardado como %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: nothing was saved.</source>
        <translation>No se pudo escribir %1: no se guardó nada.</translation>
    </message>
</context>
<context>
    <name>heartpost::EditorHistoryPanel</name>
    <message>
        <source>Class History</source>
        <translation>Historial de la clase</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fallada</translation>
    </message>
    <message>
        <source>How often each question was asked and missed</source>
        <translation>Cuántas veces se hizo y se falló cada pregunta</translation>
    </message>
    <message>
        <source>Class &amp;History</source>
        <translation>&amp;Historial de la clase</translation>
    </message>
</context>
<context>
    <name>heartpost::ImportNoteWords</name>
    <message>
        <source>Line %1: ANSWER: names no answer of the question, it is left out.</source>
        <translation>Línea %1: ANSWER: no nombra ninguna respuesta de la pregunta, se omite.</translation>
    </message>
    <message>
        <source>Line %1: more than three wrong answers; the first three are taken.</source>
        <translation>Línea %1: más de tres respuestas incorrectas; se toman las tres primeras.</translation>
    </message>
    <message>
        <source>Line %1: no answer is marked right, the question is left out.</source>
        <translation>Línea %1: ninguna respuesta está marcada como correcta, se omite la pregunta.</translation>
    </message>
    <message>
        <source>Line %1: not a multiple-choice question, left out.</source>
        <translation>Línea %1: no es una pregunta de opción múltiple, se omite.</translation>
    </message>
    <message>
        <source>Line %1: several answers are right; the first is taken.</source>
        <translation>Línea %1: varias respuestas son correctas; se toma la primera.</translation>
    </message>
    <message>
        <source>Line %1: the answers end without an ANSWER: line, the question is left out.</source>
        <translation>Línea %1: las respuestas terminan sin línea ANSWER:, se omite la pregunta.</translation>
    </message>
    <message>
        <source>Line %1: the answers' { has no closing }, the question is left out.</source>
        <translation>Línea %1: la { de las respuestas no se cierra con }, se omite la pregunta.</translation>
    </message>
    <message>
        <source>Row %1: more than three wrong answers; the first three are taken.</source>
        <translation>Fila %1: más de tres respuestas incorrectas; se toman las tres primeras.</translation>
    </message>
    <message>
        <source>Row %1: the key names none of the row's answers, the row is left out.</source>
        <translation>Fila %1: la clave no nombra ninguna respuesta de la fila, se omite la fila.</translation>
    </message>
</context>
<context>
    <name>heartpost::ImportPreview</name>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorada</translation>
    </message>
    <message>
        <source>Import a Spreadsheet</source>
        <translation>Importar una hoja de cálculo</translation>
    </message>
    <message>
        <source>Key: which answer is right</source>
        <translation>Clave: qué respuesta es la correcta</translation>
    </message>
    <message>
        <source>No column holds the questions: choose one as Question.</source>
        <translation>Ninguna columna tiene las preguntas: elige una como Pregunta.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Row 1 is a &amp;header, not a question</source>
        <translation>La fila 1 es un &amp;encabezado, no una pregunta</translation>
    </message>
    <message>
        <source>Say above each column what it holds. A column of letters (A-D), numbers (1-4) or the right answer's text can name the right one of the answers.</source>
        <translation>Indica sobre cada columna lo que contiene. Una columna de letras (A-D), números (1-4) o el texto de la respuesta correcta puede nombrar la correcta.</translation>
    </message>
    <message>
        <source>This gives %1 questions; %2 rows are left out.</source>
        <translation>Esto da %1 preguntas; se omiten %2 filas.</translation>
    </message>
</context>
</TS>
