<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>heartpost::AboutWindow</name>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>Version 2.0    by Orlindel</source>
        <translation>Versión 2.0    por Orlindel</translation>
    </message>
    <message>
        <source>Answer mutliple-choice questions about Lovecards and love in order to seek lovecards in mailboxes.</source>
        <translation>Responde preguntas de opción múltiple sobre tarjetas de amor y sobre el amor para buscar tarjetas de amor en los buzones.</translation>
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
        <translation>quiz: </translation>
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
        <translation>Tesoro encontrado %1</translation>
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
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>Time left: %1 minutes %2 seconds</source>
        <translation>Tiempo restante: %1 minutos %2 segundos</translation>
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
    <message>
        <source>covered</source>
        <translation>cubierto</translation>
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
        <source>The game is over. Score: %1</source>
        <translation>La partida ha terminado. Puntos: %1</translation>
    </message>
    <message>
        <source>Mailbox %1 is empty.</source>
        <translation>El buzón %1 está vacío.</translation>
    </message>
    <message>
        <source>Mailbox %1 holds a treasure.</source>
        <translation>El buzón %1 contiene un tesoro.</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Archivos</translation>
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
</context>
<context>
    <name>heartpost::OptionsWindow</name>
    <message>
        <source>--Options</source>
        <translation>--Opciones</translation>
    </message>
    <message>
        <source>Number of Mailboxes to Open</source>
        <translation>Buzones que abrir</translation>
    </message>
    <message>
        <source>Length of Game</source>
        <translation>Duración de la partida</translation>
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
</context>
<context>
    <name>heartpost::PictureLocator</name>
    <message>
        <source>--Picture Locator for Treasure Lists</source>
        <translation>--Buscador de imágenes para listas de tesoros</translation>
    </message>
    <message>
        <source>  PICTURE LOCATOR</source>
        <translation>  BUSCADOR DE IMÁGENES</translation>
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
</context>
<context>
    <name>heartpost::RulesTexts</name>
    <message>
        <source>Make note of the locations.</source>
        <translation>Fíjate en dónde está cada cosa.</translation>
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
        <translation>Puntuación récord</translation>
    </message>
    <message>
        <source>The question file %1 holds no question to ask.</source>
        <translation>El archivo de preguntas %1 no contiene ninguna pregunta que hacer.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list<byte value="xd"/>Enter your name:</source>
        <translation>Tu puntuación de %1 pone tu nombre en la lista de mejores puntuaciones<byte value="xd"/>Escribe tu nombre:</translation>
    </message>
    <message>
        <source> Scores--</source>
        <translation> Mejores puntuaciones--</translation>
    </message>
</context>
</TS>
