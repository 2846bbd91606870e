<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>heartpost::AboutWindow</name>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Version %1    by Orlindel</source>
        <translation>Version %1    von Orlindel</translation>
    </message>
    <message>
        <source>Answer mutliple-choice questions about Lovecards and love in order to seek lovecards in mailboxes.</source>
        <translation>Beantworte Multiple-Choice-Fragen über Valentinskarten und die Liebe, um in Briefkästen nach Valentinskarten zu suchen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>heartpost::ContentChooser</name>
    <message>
        <source>--Load Question File</source>
        <translation>--Fragendatei laden</translation>
    </message>
    <message>
        <source>--Load Treasure List</source>
        <translation>--Schatzliste laden</translation>
    </message>
    <message>
        <source> filename</source>
        <translation> Dateiname</translation>
    </message>
    <message>
        <source>quiz: </source>
        <translation>Quiz: </translation>
    </message>
    <message>
        <source>piclist: </source>
        <translation>Bilderliste: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>Gewählte Datei</translation>
    </message>
    <message>
        <source>--Load New Questions</source>
        <translation>--Neue Fragen laden</translation>
    </message>
    <message>
        <source>--Load New Treasures</source>
        <translation>--Neue Schätze laden</translation>
    </message>
</context>
<context>
    <name>heartpost::FileBrowser</name>
    <message>
        <source>quizzes for the class</source>
        <translation>Quizze der Klasse</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>heartpost::FindingWords</name>
    <message>
        <source>an empty line where question %1 should start: a blank line here shifts the records after it by one line, so answers become questions</source>
        <translation>eine leere Zeile, wo Frage %1 beginnen sollte: eine Leerzeile hier verschiebt alle folgenden Einträge um eine Zeile, sodass Antworten zu Fragen werden</translation>
    </message>
    <message>
        <source>question %1 &quot;%2&quot; is shorter than 5 characters, so the game never asks it</source>
        <translation>Frage %1 „%2“ ist kürzer als 5 Zeichen, darum stellt das Spiel sie nie</translation>
    </message>
    <message>
        <source>question %1 is the same as the question on line %2</source>
        <translation>Frage %1 ist dieselbe wie die Frage in Zeile %2</translation>
    </message>
    <message>
        <source>question %1 is too long for the question line at the game&apos;s font and is shown in smaller type; shorten it</source>
        <translation>Frage %1 ist für die Fragezeile in der Schrift des Spiels zu lang und wird kleiner gezeigt; kürze sie</translation>
    </message>
    <message>
        <source>question %1 is too long to be read whole in the question line; shorten it</source>
        <translation>Frage %1 ist zu lang, um in der Fragezeile ganz gelesen zu werden; kürze sie</translation>
    </message>
    <message>
        <source>the file ends inside question %1: it has %2 of its 4 answer lines</source>
        <translation>die Datei endet mitten in Frage %1: sie hat %2 ihrer 4 Antwortzeilen</translation>
    </message>
    <message>
        <source>the right answer to question %1 is empty, so it cannot be answered right; the game never asks it</source>
        <translation>die richtige Antwort auf Frage %1 ist leer, darum kann sie nicht richtig beantwortet werden; das Spiel stellt sie nie</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 is empty, so its button is hidden</source>
        <translation>falsche Antwort %1 auf Frage %2 ist leer, darum wird ihr Knopf nicht gezeigt</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 is the right answer again, so it is judged right too</source>
        <translation>falsche Antwort %1 auf Frage %2 ist noch einmal die richtige Antwort, darum zählt sie auch als richtig</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 looks the same as the right answer</source>
        <translation>falsche Antwort %1 auf Frage %2 sieht genauso aus wie die richtige Antwort</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 looks the same as wrong answer %3</source>
        <translation>falsche Antwort %1 auf Frage %2 sieht genauso aus wie falsche Antwort %3</translation>
    </message>
    <message>
        <source>an answer to question %1 ends in &quot;?&quot; like a question: a blank or missing line before it may have shifted the records</source>
        <translation>eine Antwort auf Frage %1 endet wie eine Frage auf „?“: eine leere oder fehlende Zeile davor hat vielleicht die Einträge verschoben</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; to question %2 is too long for its button and is cut off; shorten it</source>
        <translation>die Antwort „%1“ auf Frage %2 ist für ihren Knopf zu lang und wird abgeschnitten; kürze sie</translation>
    </message>
    <message>
        <source>this line of question %1 holds a control character that shows as a box or nothing</source>
        <translation>diese Zeile von Frage %1 enthält ein Steuerzeichen, das als Kästchen oder gar nicht erscheint</translation>
    </message>
    <message>
        <source>this line of question %1 is neither UTF-8 nor Windows-1252 text, so some of its characters show wrong</source>
        <translation>diese Zeile von Frage %1 ist weder UTF-8- noch Windows-1252-Text, darum erscheinen manche ihrer Zeichen falsch</translation>
    </message>
    <message>
        <source>the game reads only the first 100 questions; the %1 question from here on are never asked</source>
        <translation>das Spiel liest nur die ersten 100 Fragen; die %1 Frage ab hier wird nie gestellt</translation>
    </message>
    <message>
        <source>the game reads only the first 100 questions; the %1 questions from here on are never asked</source>
        <translation>das Spiel liest nur die ersten 100 Fragen; die %1 Fragen ab hier werden nie gestellt</translation>
    </message>
    <message>
        <source>the file holds no question the game can ask, so every game ends at once</source>
        <translation>die Datei enthält keine Frage, die das Spiel stellen kann, darum endet jedes Spiel sofort</translation>
    </message>
    <message>
        <source>only %1 question can be asked, so a game of %2 turns asks some of them again; %2 or more keep every game fresh</source>
        <translation>nur %1 Frage kann gestellt werden, darum stellt ein Spiel mit %2 Runden manche noch einmal; mit %2 oder mehr bleibt jedes Spiel neu</translation>
    </message>
    <message>
        <source>only %1 questions can be asked, so a game of %2 turns asks some of them again; %2 or more keep every game fresh</source>
        <translation>nur %1 Fragen können gestellt werden, darum stellt ein Spiel mit %2 Runden manche noch einmal; mit %2 oder mehr bleibt jedes Spiel neu</translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which the game shows as boxes; save it again as UTF-8 (or &quot;Unicode (UTF-8)&quot; in the editor&apos;s save options)</source>
        <translation>die Datei ist UTF-16-Text, den das Spiel als Kästchen zeigt; speichere sie noch einmal als UTF-8 (oder „Unicode (UTF-8)“ in den Speicheroptionen des Editors)</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>die Datei konnte nicht bis zum Ende gelesen werden</translation>
    </message>
    <message>
        <source>this line starts like a setting but holds no key the game knows, so it is taken as a comment; did you mean &quot;%1&quot;? The keys are %2, in small letters at the start of a line</source>
        <translation>diese Zeile beginnt wie eine Einstellung, enthält aber keinen Schlüssel, den das Spiel kennt, darum gilt sie als Kommentar; meintest du „%1“? Die Schlüssel sind %2, kleingeschrieben am Anfang einer Zeile</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is found inside this line, so the game takes the line as a &quot;%1&quot; line with the value &quot;%2&quot;; start the line with its own key, and keep other keys out of its text</source>
        <translation>der Schlüssel „%1“ steht mitten in dieser Zeile, darum liest das Spiel sie als „%1“-Zeile mit dem Wert „%2“; beginne die Zeile mit ihrem eigenen Schlüssel und lass andere Schlüssel aus ihrem Text</translation>
    </message>
    <message>
        <source>&quot;logo:&quot; names no picture, so the game shows no logo</source>
        <translation>„logo:“ nennt kein Bild, darum zeigt das Spiel kein Logo</translation>
    </message>
    <message>
        <source>the logo &quot;%1&quot; cannot be read as a picture, and the game stops reading its settings here: no line after this one and no picture list take effect; put &quot;logo:&quot; last</source>
        <translation>das Logo „%1“ kann nicht als Bild gelesen werden, und das Spiel hört hier auf, seine Einstellungen zu lesen: keine Zeile danach und keine Bilderliste wirkt; setze „logo:“ ans Ende</translation>
    </message>
    <message>
        <source>the logo &quot;%1&quot; does not exist, and the game stops reading its settings here: no line after this one and no picture list take effect; put &quot;logo:&quot; last</source>
        <translation>das Logo „%1“ gibt es nicht, und das Spiel hört hier auf, seine Einstellungen zu lesen: keine Zeile danach und keine Bilderliste wirkt; setze „logo:“ ans Ende</translation>
    </message>
    <message>
        <source>the question file &quot;%1&quot; does not exist</source>
        <translation>die Fragendatei „%1“ gibt es nicht</translation>
    </message>
    <message>
        <source>the picture list &quot;%1&quot; does not exist</source>
        <translation>die Bilderliste „%1“ gibt es nicht</translation>
    </message>
    <message>
        <source>an empty line gives picture %1 no picture: its mailbox looks empty but scores as a treasure</source>
        <translation>eine leere Zeile gibt Bild %1 kein Bild: sein Briefkasten sieht leer aus, zählt aber als Schatz</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read, and the list&apos;s load stops here: pictures %2 to 30 stay the built-in ones</source>
        <translation>das Bild „%1“ kann nicht gelesen werden, und das Laden der Liste hört hier auf: die Bilder %2 bis 30 bleiben die eingebauten</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read</source>
        <translation>das Bild „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; does not exist, and the list&apos;s load stops here: pictures %2 to 30 stay the built-in ones</source>
        <translation>das Bild „%1“ gibt es nicht, und das Laden der Liste hört hier auf: die Bilder %2 bis 30 bleiben die eingebauten</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; does not exist</source>
        <translation>das Bild „%1“ gibt es nicht</translation>
    </message>
    <message>
        <source>the game uses only the first 30 lines; the lines from here on are never read</source>
        <translation>das Spiel nutzt nur die ersten 30 Zeilen; die Zeilen ab hier werden nie gelesen</translation>
    </message>
    <message>
        <source>the list names %1 of the %2 pictures a board uses, so pictures %3 to %2 stay the built-in ones</source>
        <translation>die Liste nennt %1 der %2 Bilder, die ein Spielbrett braucht, darum bleiben die Bilder %3 bis %2 die eingebauten</translation>
    </message>
</context>
<context>
    <name>heartpost::HelpWindow</name>
    <message>
        <source>--Help</source>
        <translation>--Hilfe</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found. It is looked for in:</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden. Sie wird hier gesucht:</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the code of this language in the name of its help page, hpt_CODE.hlp</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>heartpost::HighScoreWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>heartpost::MainWindow</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Mailbox %1</source>
        <translation>Briefkasten %1</translation>
    </message>
    <message>
        <source>Found treasure %1</source>
        <translation>Gefundener Schatz %1</translation>
    </message>
    <message>
        <source>Enlarged treasure</source>
        <translation>Vergrößerter Schatz</translation>
    </message>
    <message>
        <source>Empty mailbox</source>
        <translation>Leerer Briefkasten</translation>
    </message>
    <message>
        <source>Question and answers</source>
        <translation>Frage und Antworten</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Begin New Game</source>
        <translation>&amp;Neues Spiel beginnen</translation>
    </message>
    <message>
        <source>&amp;New Questions</source>
        <translation>Neue &amp;Fragen</translation>
    </message>
    <message>
        <source>Load New &amp;Treasures</source>
        <translation>Neue &amp;Schätze laden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Game Length</source>
        <translation>&amp;Spieldauer</translation>
    </message>
    <message>
        <source>Select New &amp;Pictures</source>
        <translation>Neue &amp;Bilder wählen</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Fit to &amp;Screen</source>
        <translation>An den &amp;Bildschirm anpassen</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>&amp;BEGIN NEW GAME</source>
        <translation>&amp;NEUES SPIEL</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Turns Left:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>&amp;Edit Questions...</source>
        <translation>Fragen &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Loading the treasure pictures...</source>
        <translation>Schätze werden geladen...</translation>
    </message>
    <message>
        <source>&amp;Review...</source>
        <translation>&amp;Rückblick...</translation>
    </message>
</context>
<context>
    <name>heartpost::MessageWords</name>
    <message>
        <source>Your score could not be saved: %1 (%2)</source>
        <translation>Dein Ergebnis konnte nicht gespeichert werden: %1 (%2)</translation>
    </message>
    <message>
        <source>Make note of the locations.</source>
        <translation>Merke dir, wo alles liegt.</translation>
    </message>
    <message>
        <source>Select the best answer.</source>
        <translation>Wähle die beste Antwort.</translation>
    </message>
    <message>
        <source>Open a Mailbox.</source>
        <translation>Öffne einen Briefkasten.</translation>
    </message>
    <message>
        <source>WRONG!  The correct answer is:</source>
        <translation>FALSCH!  Die richtige Antwort ist:</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>The question file %1 holds no question to ask.</source>
        <translation>Die Fragendatei %1 enthält keine Frage, die gestellt werden kann.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list<byte value="xd"/>Enter your name:</source>
        <translation>Mit deinem Ergebnis von%1 kommt dein Name in die Bestenliste<byte value="xd"/>Gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>%1 Scores--%2</source>
        <translation>%1 Bestenliste--%2</translation>
    </message>
    <message>
        <source>Time is up: the game is over.</source>
        <translation>Die Zeit ist um: Das Spiel ist vorbei.</translation>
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
        <translation>Leere Briefkästen: %1.</translation>
    </message>
    <message>
        <source>Mailbox %1 holds a treasure.</source>
        <translation>Briefkasten %1 enthält einen Schatz.</translation>
    </message>
    <message>
        <source>Mailbox %1 is empty.</source>
        <translation>Briefkasten %1 ist leer.</translation>
    </message>
    <message>
        <source>The game is over. Score: %1</source>
        <translation>Das Spiel ist vorbei. Punkte: %1</translation>
    </message>
    <message>
        <source>Time is up. The game is over. Score: %1</source>
        <translation>Die Zeit ist um. Das Spiel ist vorbei. Punkte: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>open, empty</source>
        <translation>offen, leer</translation>
    </message>
    <message>
        <source>showing a treasure</source>
        <translation>zeigt einen Schatz</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Verbleibende Zeit:</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <translation>Verbleibende Zeit: %1 %2</translation>
    </message>
    <message>
        <source>Turns left:</source>
        <translation>Verbleibende Runden:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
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
        <translation>--Optionen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> 5 Mailboxes</source>
        <translation> 5 Briefkästen</translation>
    </message>
    <message>
        <source>10 Mailboxes</source>
        <translation>10 Briefkästen</translation>
    </message>
    <message>
        <source>15 Mailboxes</source>
        <translation>15 Briefkästen</translation>
    </message>
    <message>
        <source> 1 minute</source>
        <translation> 1 Minute</translation>
    </message>
    <message>
        <source> 3 minutes</source>
        <translation> 3 Minuten</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <translation> 5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>&amp;Number of Mailboxes to Open</source>
        <translation>&amp;Zu öffnende Briefkästen</translation>
    </message>
    <message>
        <source>&amp;Length of Game</source>
        <translation>&amp;Spieldauer</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Ohne Zeitlimit</translation>
    </message>
    <message>
        <source>Open the review at the end of a game</source>
        <translation>Rückblick am Ende eines Spiels öffnen</translation>
    </message>
</context>
<context>
    <name>heartpost::PictureLocator</name>
    <message>
        <source>--Picture Locator for Treasure Lists</source>
        <translation>--Bildersuche für Schatzlisten</translation>
    </message>
    <message>
        <source>  PICTURE LOCATOR</source>
        <translation>  BILDERSUCHE</translation>
    </message>
    <message>
        <source> FILE LIST</source>
        <translation> DATEILISTE</translation>
    </message>
    <message>
        <source>Total Files:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Remove Item</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Save List</source>
        <translation>Liste &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load List</source>
        <translation>Liste la&amp;den</translation>
    </message>
    <message>
        <source>E&amp;xit to Game</source>
        <translation>&amp;Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Picture List files (*.lst);;All files (*.*)</source>
        <translation>Bilderlisten (*.lst);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Chosen picture</source>
        <translation>Gewähltes Bild</translation>
    </message>
    <message>
        <source>The list holds at most %L1 pictures, and it is full: the rest was not added.</source>
        <translation>Die Liste fasst höchstens %L1 Bilder und ist voll: Der Rest wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>The picture list could not be saved.</source>
        <translation>Die Bilderliste konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>heartpost::QuestionEditor</name>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Aiken (*.txt)</source>
        <translation>Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Course quizzes (*.gift *.txt);;GIFT (*.gift);;Aiken (*.txt)</source>
        <translation>Kursquiz (*.gift *.txt);;GIFT (*.gift);;Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Export as GI&amp;FT...</source>
        <translation>Als &amp;GIFT exportieren...</translation>
    </message>
    <message>
        <source>Export as Ai&amp;ken...</source>
        <translation>Als &amp;Aiken exportieren...</translation>
    </message>
    <message>
        <source>Export as Aiken</source>
        <translation>Als Aiken exportieren</translation>
    </message>
    <message>
        <source>Export as GIFT</source>
        <translation>Als GIFT exportieren</translation>
    </message>
    <message>
        <source>GIFT (*.gift)</source>
        <translation>GIFT (*.gift)</translation>
    </message>
    <message>
        <source>Import Course &amp;Quiz (GIFT, Aiken)...</source>
        <translation>&amp;Kursquiz importieren (GIFT, Aiken)...</translation>
    </message>
    <message>
        <source>Import a Course Quiz</source>
        <translation>Kursquiz importieren</translation>
    </message>
    <message>
        <source>The course quiz could not be opened.</source>
        <translation>Das Kursquiz konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The course quiz could not be written.</source>
        <translation>Das Kursquiz konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The course quiz holds no multiple-choice question the game can ask.</source>
        <translation>Das Kursquiz enthält keine Multiple-Choice-Frage, die das Spiel stellen kann.</translation>
    </message>
    <message>
        <source>The course quiz is too large.</source>
        <translation>Das Kursquiz ist zu groß.</translation>
    </message>
    <message>
        <source>The import left out or cut these questions:</source>
        <translation>Der Import hat diese Fragen ausgelassen oder gekürzt:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the quiz.</source>
        <translation>„%1“ steht nicht im Quiz.</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: Lösungsblatt</translation>
    </message>
    <message>
        <source>&amp;Copy Questions</source>
        <translation>Fragen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Cu&amp;t Questions</source>
        <translation>Fragen ausschnei&amp;den</translation>
    </message>
    <message>
        <source>Export Answer Ke&amp;y PDF...</source>
        <translation>&amp;Lösungsblatt als PDF exportieren...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Als PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export the Answer Key as PDF</source>
        <translation>Lösungsblatt als PDF exportieren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find the text:</source>
        <translation>Text suchen:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Pa&amp;ste Questions</source>
        <translation>Fragen e&amp;infügen</translation>
    </message>
    <message>
        <source>The quiz cannot be printed: the game&apos;s printing could not be loaded.</source>
        <translation>Das Quiz kann nicht gedruckt werden: Das Drucken des Spiels konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>cut questions</source>
        <translation>Fragen ausschneiden</translation>
    </message>
    <message>
        <source>paste questions</source>
        <translation>Fragen einfügen</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat *.QTN *.DAT);;All files (*)</source>
        <translation>Fragendateien (*.qtn *.dat *.QTN *.DAT);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Spreadsheet text (*.csv *.tsv *.txt *.CSV *.TSV *.TXT);;All files (*)</source>
        <translation>Tabellentext (*.csv *.tsv *.txt *.CSV *.TSV *.TXT);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Falsche Antwort 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Falsche Antwort 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Falsche Antwort 3</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Neues Quiz</translation>
    </message>
    <message>
        <source>Open the &amp;Game&apos;s Quiz</source>
        <translation>Quiz des &amp;Spiels öffnen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Speic&amp;hern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import Spreadsheet...</source>
        <translation>Tabelle &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export Spreadsheet...</source>
        <translation>Tabelle &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Play This Quiz</source>
        <translation>Dieses Quiz s&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>Frage &amp;anfügen</translation>
    </message>
    <message>
        <source>&amp;Insert Question</source>
        <translation>Frage &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>Frage &amp;löschen</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>The question file could not be opened.</source>
        <translation>Die Fragendatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>It does not exist, or it is no file you may read.</source>
        <translation>Sie existiert nicht, oder sie ist keine Datei, die du lesen darfst.</translation>
    </message>
    <message>
        <source>Nothing was opened.</source>
        <translation>Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The quiz could not be saved.</source>
        <translation>Das Quiz konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The file as it was is kept.</source>
        <translation>Die Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The spreadsheet file could not be opened.</source>
        <translation>Die Tabellendatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The spreadsheet file holds no questions.</source>
        <translation>Die Tabellendatei enthält keine Fragen.</translation>
    </message>
    <message>
        <source>import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>The spreadsheet file could not be written.</source>
        <translation>Die Tabellendatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Open a Question File</source>
        <translation>Fragendatei öffnen</translation>
    </message>
    <message>
        <source>Save the Quiz</source>
        <translation>Quiz speichern</translation>
    </message>
    <message>
        <source>Import a Spreadsheet</source>
        <translation>Tabelle importieren</translation>
    </message>
    <message>
        <source>Export as Spreadsheet Text</source>
        <translation>Als Tabellentext exportieren</translation>
    </message>
    <message>
        <source>add question</source>
        <translation>Frage anfügen</translation>
    </message>
    <message>
        <source>insert question</source>
        <translation>Frage einfügen</translation>
    </message>
    <message>
        <source>delete question</source>
        <translation>Frage löschen</translation>
    </message>
    <message>
        <source>move question up</source>
        <translation>Frage nach oben</translation>
    </message>
    <message>
        <source>move question down</source>
        <translation>Frage nach unten</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>%1 questions: the game reads the first %2, the rest never.</source>
        <translation>%1 Fragen: Das Spiel liest die ersten %2, den Rest nie.</translation>
    </message>
    <message>
        <source>No findings: the game can use every question as it stands.</source>
        <translation>Keine Hinweise: Das Spiel kann jede Frage so verwenden, wie sie ist.</translation>
    </message>
    <message>
        <source>New quiz</source>
        <translation>Neues Quiz</translation>
    </message>
    <message>
        <source>%1[*] - Heartpost Question Editor</source>
        <translation>%1[*] - Heartpost-Fragen-Editor</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The quiz has changes that are not saved. Save them?</source>
        <translation>Das Quiz hat Änderungen, die nicht gespeichert sind. Speichern?</translation>
    </message>
    <message>
        <source>Heartpost Question Editor</source>
        <translation>Heartpost-Fragen-Editor</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Questions and their answers</source>
        <translation>Fragen und ihre Antworten</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>The file holds %1 questions, far more than the %2 the game reads.</source>
        <translation>Die Datei enthält %1 Fragen, weit mehr als die %2, die das Spiel liest.</translation>
    </message>
    <message>
        <source>The editor opens question files of up to %1 questions.</source>
        <translation>Der Editor öffnet Fragendateien mit bis zu %1 Fragen.</translation>
    </message>
    <message>
        <source>The spreadsheet holds %1 rows, far more than the %2 questions the game reads.</source>
        <translation>Die Tabelle enthält %1 Zeilen, weit mehr als die %2 Fragen, die das Spiel liest.</translation>
    </message>
    <message>
        <source>The editor imports up to %1 rows.</source>
        <translation>Der Editor importiert bis zu %1 Zeilen.</translation>
    </message>
    <message>
        <source>%1 of the %2 the game reads.</source>
        <translation>%1 der %2, die das Spiel liest.</translation>
    </message>
    <message>
        <source>1 question</source>
        <translation>1 Frage</translation>
    </message>
    <message>
        <source>%1, %2: point at a marked row to read them.</source>
        <translation>%1, %2: Zeige auf eine markierte Zeile, um sie zu lesen.</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Anfügen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Pla&amp;y This Quiz</source>
        <translation>Dieses Quiz s&amp;pielen</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the spreadsheet file opens a quoted cell that its quotes do not close: nothing was imported.</source>
        <translation>Zeile %1 der Tabellendatei beginnt eine Zelle in Anführungszeichen, die ihre Anführungszeichen nicht schließen: Nichts wurde importiert.</translation>
    </message>
    <message>
        <source>Close or remove that quote, and import the file again.</source>
        <translation>Schließe oder entferne dieses Anführungszeichen und importiere die Datei noch einmal.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Die Datei konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>The file begins as UTF-16 text but is not UTF-16 throughout.</source>
        <translation>Die Datei beginnt als UTF-16-Text, ist aber nicht durchgehend UTF-16.</translation>
    </message>
    <message>
        <source>The question file holds %1 MB, more than the %2 MB the editor opens.</source>
        <translation>Die Fragendatei umfasst %1 MB, mehr als die %2 MB, die der Editor öffnet.</translation>
    </message>
    <message>
        <source>Line %1 of the question file is %L2 bytes long, longer than the %L3 bytes the game reads of a line. The editor shows the quiz to be read only: saved, the line would be cut.</source>
        <translation>Zeile %1 der Fragendatei ist %L2 Bytes lang, länger als die %L3 Bytes, die das Spiel von einer Zeile liest. Der Editor zeigt das Quiz nur zum Lesen: Gespeichert würde die Zeile abgeschnitten.</translation>
    </message>
    <message>
        <source>The question file is UTF-16 text, which the game cannot read. The editor has turned it into UTF-8: save the quiz to keep it so.</source>
        <translation>Die Fragendatei ist UTF-16-Text, den das Spiel nicht lesen kann. Der Editor hat sie in UTF-8 umgewandelt: Speichere das Quiz, damit es so bleibt.</translation>
    </message>
    <message>
        <source>Quiz Changed on Disk</source>
        <translation>Quiz auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>The question file has changed on disk since the editor read it, perhaps saved by someone else. Overwrite it with this quiz, reload it and give up the changes made here, or save this quiz elsewhere?</source>
        <translation>Die Fragendatei wurde auf der Festplatte geändert, seit der Editor sie gelesen hat, vielleicht von jemand anderem gespeichert. Mit diesem Quiz überschreiben, neu laden und die Änderungen hier aufgeben, oder dieses Quiz woanders speichern?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation>&amp;Woanders speichern...</translation>
    </message>
    <message>
        <source>Question %1 holds a line of %L2 bytes, longer than the %L3 bytes the game reads of a line: shorten it, and save again.</source>
        <translation>Frage %1 enthält eine Zeile von %L2 Bytes, länger als die %L3 Bytes, die das Spiel von einer Zeile liest: Kürze sie und speichere noch einmal.</translation>
    </message>
    <message>
        <source>The spreadsheet file holds %1 MB, more than the %2 MB the editor imports.</source>
        <translation>Die Tabellendatei umfasst %1 MB, mehr als die %2 MB, die der Editor importiert.</translation>
    </message>
    <message>
        <source>Row %1 of the spreadsheet holds a cell of %L2 bytes, longer than the %L3 bytes the game reads of a line: nothing was imported.</source>
        <translation>Zeile %1 der Tabelle enthält eine Zelle von %L2 Bytes, länger als die %L3 Bytes, die das Spiel von einer Zeile liest: Nichts wurde importiert.</translation>
    </message>
</context>
<context>
    <name>heartpost::SaveFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up: the disk takes no more of your files.</source>
        <translation>Dein Anteil am Datenträger ist aufgebraucht: Er nimmt keine weiteren Dateien von dir auf.</translation>
    </message>
    <message>
        <source>You may not write this file, or the folder it is in.</source>
        <translation>Du darfst diese Datei oder den Ordner, in dem sie liegt, nicht beschreiben.</translation>
    </message>
    <message>
        <source>The disk can only be read.</source>
        <translation>Der Datenträger kann nur gelesen werden.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Something that is not a file has that name.</source>
        <translation>Etwas, das keine Datei ist, trägt diesen Namen.</translation>
    </message>
    <message>
        <source>The file would be larger than this disk or your account allows.</source>
        <translation>Die Datei wäre größer, als dieser Datenträger oder dein Konto erlaubt.</translation>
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
        <translation>In den Spielordner %1 kann nicht geschrieben werden, deshalb werden Punktestände und Einstellungen diesmal nicht gespeichert. Gespielt werden kann trotzdem.</translation>
    </message>
    <message>
        <source>The play folder %1 cannot be written, so settings will not be kept this time. Scores go to the class&apos;s score folder %2. The game plays all the same.</source>
        <translation>In den Spielordner %1 kann nicht geschrieben werden, deshalb werden Einstellungen diesmal nicht gespeichert. Die Punktestände kommen in den Punkteordner der Klasse, %2. Gespielt werden kann trotzdem.</translation>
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
        <translation>Quiz- und Gedächtnisspiel</translation>
    </message>
    <message>
        <source>Answer quiz questions to open mailboxes and find the treasures hidden in them</source>
        <translation>Beantworte Quizfragen, um Briefkästen zu öffnen und die darin versteckten Schätze zu finden</translation>
    </message>
    <message>
        <source>Answer quiz questions to find the treasures hidden in twenty mailboxes</source>
        <translation>Beantworte Quizfragen, um die in zwanzig Briefkästen versteckten Schätze zu finden</translation>
    </message>
    <message>
        <source>Heartpost joins a multiple-choice quiz to a memory game. Twenty lettered mailboxes, fifteen of them hiding treasure pictures, are shown for four seconds and then covered. Each right first answer earns the opening of one mailbox, by a click or by typing its letter: a treasure found is worth 100 points, an empty mailbox costs 100.</source>
        <translation>Heartpost verbindet ein Multiple-Choice-Quiz mit einem Gedächtnisspiel. Zwanzig Briefkästen mit Buchstaben, in fünfzehn davon stecken Schatzbilder, werden vier Sekunden lang gezeigt und dann verdeckt. Jede beim ersten Versuch richtige Antwort öffnet einen Briefkasten, per Klick oder mit seinem Buchstaben: Ein gefundener Schatz bringt 100 Punkte, ein leerer Briefkasten kostet 100.</translation>
    </message>
    <message>
        <source>The turns and the clock end the game, the seconds left become a time bonus, and a good score enters a fifteen-place high-score table.</source>
        <translation>Die Runden und die Uhr beenden das Spiel, die übrigen Sekunden werden zum Zeitbonus, und ein gutes Ergebnis kommt in eine Bestenliste mit fünfzehn Plätzen.</translation>
    </message>
    <message>
        <source>The content is yours to write: question files, lists of your own treasure pictures and a settings file that gives the game its own title, logo and description. The help inside the game describes every format with an example.</source>
        <translation>Die Inhalte schreibst du selbst: Fragedateien, Listen eigener Schatzbilder und eine Einstellungsdatei, die dem Spiel einen eigenen Titel, ein Logo und eine Beschreibung gibt. Die Hilfe im Spiel beschreibt jedes Format mit einem Beispiel.</translation>
    </message>
</context>
<context>
    <name>heartpost::ReviewWindow</name>
    <message>
        <source>--Review</source>
        <translation>--Rückblick</translation>
    </message>
    <message>
        <source>Questions asked: %1    Right at the first try: %2</source>
        <translation>Gestellte Fragen: %1    Beim ersten Versuch richtig: %2</translation>
    </message>
    <message>
        <source>Practice round. Questions asked: %1    Right at the first try: %2</source>
        <translation>Übungsrunde. Gestellte Fragen: %1    Beim ersten Versuch richtig: %2</translation>
    </message>
    <message>
        <source>Every question was right at the first try.</source>
        <translation>Jede Frage war beim ersten Versuch richtig.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Gegebene Antwort</translation>
    </message>
    <message>
        <source>Questions answered wrong at the first try</source>
        <translation>Beim ersten Versuch falsch beantwortete Fragen</translation>
    </message>
    <message>
        <source>&amp;Practise These</source>
        <translation>&amp;Diese üben</translation>
    </message>
    <message>
        <source>&amp;Save as Quiz...</source>
        <translation>Als &amp;Quiz speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save as Quiz</source>
        <translation>Als Quiz speichern</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat)</source>
        <translation>Fragendateien (*.qtn *.dat)</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: nothing was saved.</source>
        <translation>%1 konnte nicht geschrieben werden: Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>heartpost::EditorHistoryPanel</name>
    <message>
        <source>Class History</source>
        <translation>Verlauf der Klasse</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gestellt</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>How often each question was asked and missed</source>
        <translation>Wie oft jede Frage gestellt und verfehlt wurde</translation>
    </message>
    <message>
        <source>Class &amp;History</source>
        <translation>&amp;Verlauf der Klasse</translation>
    </message>
</context>
<context>
    <name>heartpost::ImportNoteWords</name>
    <message>
        <source>Line %1: ANSWER: names no answer of the question, it is left out.</source>
        <translation>Zeile %1: ANSWER: nennt keine Antwort der Frage, sie wird ausgelassen.</translation>
    </message>
    <message>
        <source>Line %1: more than three wrong answers; the first three are taken.</source>
        <translation>Zeile %1: mehr als drei falsche Antworten; die ersten drei werden übernommen.</translation>
    </message>
    <message>
        <source>Line %1: no answer is marked right, the question is left out.</source>
        <translation>Zeile %1: keine Antwort ist als richtig markiert, die Frage wird ausgelassen.</translation>
    </message>
    <message>
        <source>Line %1: not a multiple-choice question, left out.</source>
        <translation>Zeile %1: keine Multiple-Choice-Frage, ausgelassen.</translation>
    </message>
    <message>
        <source>Line %1: several answers are right; the first is taken.</source>
        <translation>Zeile %1: mehrere Antworten sind richtig; die erste wird übernommen.</translation>
    </message>
    <message>
        <source>Line %1: the answers end without an ANSWER: line, the question is left out.</source>
        <translation>Zeile %1: die Antworten enden ohne ANSWER:-Zeile, die Frage wird ausgelassen.</translation>
    </message>
    <message>
        <source>Line %1: the answers' { has no closing }, the question is left out.</source>
        <translation>Zeile %1: die { der Antworten wird nicht mit } geschlossen, die Frage wird ausgelassen.</translation>
    </message>
    <message>
        <source>Row %1: more than three wrong answers; the first three are taken.</source>
        <translation>Zeile %1: mehr als drei falsche Antworten; die ersten drei werden übernommen.</translation>
    </message>
    <message>
        <source>Row %1: the key names none of the row's answers, the row is left out.</source>
        <translation>Zeile %1: der Schlüssel nennt keine Antwort der Zeile, die Zeile wird ausgelassen.</translation>
    </message>
</context>
<context>
    <name>heartpost::ImportPreview</name>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Nicht übernommen</translation>
    </message>
    <message>
        <source>Import a Spreadsheet</source>
        <translation>Tabelle importieren</translation>
    </message>
    <message>
        <source>Key: which answer is right</source>
        <translation>Schlüssel: welche Antwort richtig ist</translation>
    </message>
    <message>
        <source>No column holds the questions: choose one as Question.</source>
        <translation>Keine Spalte enthält die Fragen: Wähle eine als Frage.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Row 1 is a &amp;header, not a question</source>
        <translation>Zeile 1 ist eine &amp;Kopfzeile, keine Frage</translation>
    </message>
    <message>
        <source>Say above each column what it holds. A column of letters (A-D), numbers (1-4) or the right answer's text can name the right one of the answers.</source>
        <translation>Gib über jeder Spalte an, was sie enthält. Eine Spalte mit Buchstaben (A-D), Zahlen (1-4) oder dem Text der richtigen Antwort kann die richtige der Antworten nennen.</translation>
    </message>
    <message>
        <source>This gives %1 questions; %2 rows are left out.</source>
        <translation>Das ergibt %1 Fragen; %2 Zeilen werden ausgelassen.</translation>
    </message>
</context>
</TS>
