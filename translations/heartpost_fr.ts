<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>heartpost::AboutWindow</name>
    <message>
        <source>About </source>
        <translation>À propos de </translation>
    </message>
    <message>
        <source>Version %1    by Orlindel</source>
        <translation>Version %1    par Orlindel</translation>
    </message>
    <message>
        <source>Answer mutliple-choice questions about Lovecards and love in order to seek lovecards in mailboxes.</source>
        <translation>Réponds à des questions à choix multiple sur les cartes de la Saint-Valentin et sur l’amour pour chercher des cartes de la Saint-Valentin dans les boîtes aux lettres.</translation>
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
        <translation>--Charger un fichier de questions</translation>
    </message>
    <message>
        <source>--Load Treasure List</source>
        <translation>--Charger une liste de trésors</translation>
    </message>
    <message>
        <source> filename</source>
        <translation> nom de fichier</translation>
    </message>
    <message>
        <source>quiz: </source>
        <translation>quiz : </translation>
    </message>
    <message>
        <source>piclist: </source>
        <translation>liste d’images : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>Fichier choisi</translation>
    </message>
    <message>
        <source>--Load New Questions</source>
        <translation>--Charger de nouvelles questions</translation>
    </message>
    <message>
        <source>--Load New Treasures</source>
        <translation>--Charger de nouveaux trésors</translation>
    </message>
</context>
<context>
    <name>heartpost::FileBrowser</name>
    <message>
        <source>quizzes for the class</source>
        <translation>quiz de la classe</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>heartpost::FindingWords</name>
    <message>
        <source>an empty line where question %1 should start: a blank line here shifts the records after it by one line, so answers become questions</source>
        <translation>une ligne vide là où la question %1 devrait commencer : une ligne blanche ici décale d’une ligne tous les enregistrements qui suivent, et des réponses deviennent des questions</translation>
    </message>
    <message>
        <source>question %1 &quot;%2&quot; is shorter than 5 characters, so the game never asks it</source>
        <translation>la question %1 « %2 » a moins de 5 caractères, le jeu ne la pose donc jamais</translation>
    </message>
    <message>
        <source>question %1 is the same as the question on line %2</source>
        <translation>la question %1 est la même que la question de la ligne %2</translation>
    </message>
    <message>
        <source>question %1 is too long for the question line at the game&apos;s font and is shown in smaller type; shorten it</source>
        <translation>la question %1 est trop longue pour la ligne de question dans la police du jeu et s’affiche en plus petit ; raccourcis-la</translation>
    </message>
    <message>
        <source>question %1 is too long to be read whole in the question line; shorten it</source>
        <translation>la question %1 est trop longue pour être lue en entier dans la ligne de question ; raccourcis-la</translation>
    </message>
    <message>
        <source>the file ends inside question %1: it has %2 of its 4 answer lines</source>
        <translation>le fichier se termine au milieu de la question %1 : elle a %2 de ses 4 lignes de réponse</translation>
    </message>
    <message>
        <source>the right answer to question %1 is empty, so it cannot be answered right; the game never asks it</source>
        <translation>la bonne réponse à la question %1 est vide, on ne peut donc pas y répondre juste ; le jeu ne la pose jamais</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 is empty, so its button is hidden</source>
        <translation>la mauvaise réponse %1 à la question %2 est vide, son bouton est donc caché</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 is the right answer again, so it is judged right too</source>
        <translation>la mauvaise réponse %1 à la question %2 est à nouveau la bonne réponse, elle est donc jugée juste elle aussi</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 looks the same as the right answer</source>
        <translation>la mauvaise réponse %1 à la question %2 a l’air identique à la bonne réponse</translation>
    </message>
    <message>
        <source>wrong answer %1 to question %2 looks the same as wrong answer %3</source>
        <translation>la mauvaise réponse %1 à la question %2 a l’air identique à la mauvaise réponse %3</translation>
    </message>
    <message>
        <source>an answer to question %1 ends in &quot;?&quot; like a question: a blank or missing line before it may have shifted the records</source>
        <translation>une réponse à la question %1 se termine par « ? » comme une question : une ligne blanche ou manquante avant elle a peut-être décalé les enregistrements</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; to question %2 is too long for its button and is cut off; shorten it</source>
        <translation>la réponse « %1 » à la question %2 est trop longue pour son bouton et se trouve coupée ; raccourcis-la</translation>
    </message>
    <message>
        <source>this line of question %1 holds a control character that shows as a box or nothing</source>
        <translation>cette ligne de la question %1 contient un caractère de contrôle qui s’affiche comme un carré ou pas du tout</translation>
    </message>
    <message>
        <source>this line of question %1 is neither UTF-8 nor Windows-1252 text, so some of its characters show wrong</source>
        <translation>cette ligne de la question %1 n’est ni du texte UTF-8 ni du texte Windows-1252, certains de ses caractères s’affichent donc mal</translation>
    </message>
    <message>
        <source>the game reads only the first 100 questions; the %1 question from here on are never asked</source>
        <translation>le jeu ne lit que les 100 premières questions ; la %1 question à partir d’ici n’est jamais posée</translation>
    </message>
    <message>
        <source>the game reads only the first 100 questions; the %1 questions from here on are never asked</source>
        <translation>le jeu ne lit que les 100 premières questions ; les %1 questions à partir d’ici ne sont jamais posées</translation>
    </message>
    <message>
        <source>the file holds no question the game can ask, so every game ends at once</source>
        <translation>le fichier ne contient aucune question que le jeu puisse poser, chaque partie se termine donc aussitôt</translation>
    </message>
    <message>
        <source>only %1 question can be asked, so a game of %2 turns asks some of them again; %2 or more keep every game fresh</source>
        <translation>seule %1 question peut être posée, une partie de %2 tours en repose donc certaines ; %2 ou plus gardent chaque partie nouvelle</translation>
    </message>
    <message>
        <source>only %1 questions can be asked, so a game of %2 turns asks some of them again; %2 or more keep every game fresh</source>
        <translation>seules %1 questions peuvent être posées, une partie de %2 tours en repose donc certaines ; %2 ou plus gardent chaque partie nouvelle</translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which the game shows as boxes; save it again as UTF-8 (or &quot;Unicode (UTF-8)&quot; in the editor&apos;s save options)</source>
        <translation>le fichier est du texte UTF-16, que le jeu affiche comme des carrés ; enregistre-le à nouveau en UTF-8 (ou « Unicode (UTF-8) » dans les options d’enregistrement de l’éditeur)</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>le fichier n’a pas pu être lu jusqu’au bout</translation>
    </message>
    <message>
        <source>this line starts like a setting but holds no key the game knows, so it is taken as a comment; did you mean &quot;%1&quot;? The keys are %2, in small letters at the start of a line</source>
        <translation>cette ligne commence comme un réglage mais ne contient aucune clé que le jeu connaisse, elle est donc prise pour un commentaire ; voulais-tu dire « %1 » ? Les clés sont %2, en minuscules au début d’une ligne</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is found inside this line, so the game takes the line as a &quot;%1&quot; line with the value &quot;%2&quot;; start the line with its own key, and keep other keys out of its text</source>
        <translation>la clé « %1 » se trouve au milieu de cette ligne, le jeu la lit donc comme une ligne « %1 » de valeur « %2 » ; commence la ligne par sa propre clé et garde les autres clés hors de son texte</translation>
    </message>
    <message>
        <source>&quot;logo:&quot; names no picture, so the game shows no logo</source>
        <translation>« logo: » ne nomme aucune image, le jeu n’affiche donc aucun logo</translation>
    </message>
    <message>
        <source>the logo &quot;%1&quot; cannot be read as a picture, and the game stops reading its settings here: no line after this one and no picture list take effect; put &quot;logo:&quot; last</source>
        <translation>le logo « %1 » ne peut pas être lu comme une image, et le jeu arrête ici de lire ses réglages : aucune ligne suivante ni aucune liste d’images ne compte ; mets « logo: » en dernier</translation>
    </message>
    <message>
        <source>the logo &quot;%1&quot; does not exist, and the game stops reading its settings here: no line after this one and no picture list take effect; put &quot;logo:&quot; last</source>
        <translation>le logo « %1 » n’existe pas, et le jeu arrête ici de lire ses réglages : aucune ligne suivante ni aucune liste d’images ne compte ; mets « logo: » en dernier</translation>
    </message>
    <message>
        <source>the question file &quot;%1&quot; does not exist</source>
        <translation>le fichier de questions « %1 » n’existe pas</translation>
    </message>
    <message>
        <source>the picture list &quot;%1&quot; does not exist</source>
        <translation>la liste d’images « %1 » n’existe pas</translation>
    </message>
    <message>
        <source>an empty line gives picture %1 no picture: its mailbox looks empty but scores as a treasure</source>
        <translation>une ligne vide ne donne aucune image à l’image %1 : sa boîte aux lettres a l’air vide mais compte comme un trésor</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read, and the list&apos;s load stops here: pictures %2 to 30 stay the built-in ones</source>
        <translation>l’image « %1 » ne peut pas être lue, et le chargement de la liste s’arrête ici : les images %2 à 30 restent celles du jeu</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read</source>
        <translation>l’image « %1 » ne peut pas être lue</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; does not exist, and the list&apos;s load stops here: pictures %2 to 30 stay the built-in ones</source>
        <translation>l’image « %1 » n’existe pas, et le chargement de la liste s’arrête ici : les images %2 à 30 restent celles du jeu</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; does not exist</source>
        <translation>l’image « %1 » n’existe pas</translation>
    </message>
    <message>
        <source>the game uses only the first 30 lines; the lines from here on are never read</source>
        <translation>le jeu n’utilise que les 30 premières lignes ; les lignes à partir d’ici ne sont jamais lues</translation>
    </message>
    <message>
        <source>the list names %1 of the %2 pictures a board uses, so pictures %3 to %2 stay the built-in ones</source>
        <translation>la liste nomme %1 des %2 images qu’utilise un plateau, les images %3 à %2 restent donc celles du jeu</translation>
    </message>
</context>
<context>
    <name>heartpost::HelpWindow</name>
    <message>
        <source>--Help</source>
        <translation>--Aide</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found. It is looked for in:</source>
        <translation>Le fichier d’aide « %1 » est introuvable. Il est cherché dans :</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the code of this language in the name of its help page, hpt_CODE.hlp</comment>
        <translation>fr</translation>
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
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>heartpost::MainWindow</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Mailbox %1</source>
        <translation>Boîte aux lettres %1</translation>
    </message>
    <message>
        <source>Found treasure %1</source>
        <translation>Trésor trouvé nº %1</translation>
    </message>
    <message>
        <source>Enlarged treasure</source>
        <translation>Trésor agrandi</translation>
    </message>
    <message>
        <source>Empty mailbox</source>
        <translation>Boîte aux lettres vide</translation>
    </message>
    <message>
        <source>Question and answers</source>
        <translation>Question et réponses</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>État de la partie</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus :</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Begin New Game</source>
        <translation>&amp;Commencer une partie</translation>
    </message>
    <message>
        <source>&amp;New Questions</source>
        <translation>&amp;Nouvelles questions</translation>
    </message>
    <message>
        <source>Load New &amp;Treasures</source>
        <translation>Charger de nouveaux &amp;trésors</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Game Length</source>
        <translation>&amp;Durée de la partie</translation>
    </message>
    <message>
        <source>Select New &amp;Pictures</source>
        <translation>Choisir de nouvelles &amp;images</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Fit to &amp;Screen</source>
        <translation>&amp;Ajuster à l’écran</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>&amp;BEGIN NEW GAME</source>
        <translation>&amp;NOUVELLE PARTIE</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Temps :</translation>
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
        <translation>Tours :</translation>
    </message>
    <message>
        <source>&amp;Edit Questions...</source>
        <translation>&amp;Modifier les questions...</translation>
    </message>
    <message>
        <source>Loading the treasure pictures...</source>
        <translation>Chargement des trésors...</translation>
    </message>
    <message>
        <source>&amp;Review...</source>
        <translation>&amp;Bilan...</translation>
    </message>
</context>
<context>
    <name>heartpost::MessageWords</name>
    <message>
        <source>Your score could not be saved: %1 (%2)</source>
        <translation>Votre score n’a pas pu être enregistré : %1 (%2)</translation>
    </message>
    <message>
        <source>Make note of the locations.</source>
        <translation>Retiens les emplacements.</translation>
    </message>
    <message>
        <source>Select the best answer.</source>
        <translation>Choisis la bonne réponse.</translation>
    </message>
    <message>
        <source>Open a Mailbox.</source>
        <translation>Ouvre une boîte aux lettres.</translation>
    </message>
    <message>
        <source>WRONG!  The correct answer is:</source>
        <translation>FAUX !  La bonne réponse est :</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>The question file %1 holds no question to ask.</source>
        <translation>Le fichier de questions %1 ne contient aucune question à poser.</translation>
    </message>
    <message>
        <source>Your score of %1 adds your name to the high score list<byte value="xd"/>Enter your name:</source>
        <translation>Ton score de%1 inscrit ton nom dans la liste des meilleurs scores<byte value="xd"/>Entre ton nom :</translation>
    </message>
    <message>
        <source>%1 Scores--%2</source>
        <translation>%1 Meilleurs scores--%2</translation>
    </message>
    <message>
        <source>Time is up: the game is over.</source>
        <translation>Le temps est écoulé : la partie est finie.</translation>
    </message>
</context>
<context>
    <name>heartpost::Narrator</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>Empty mailboxes: %1.</source>
        <translation>Boîtes aux lettres vides : %1.</translation>
    </message>
    <message>
        <source>Mailbox %1 holds a treasure.</source>
        <translation>La boîte aux lettres %1 contient un trésor.</translation>
    </message>
    <message>
        <source>Mailbox %1 is empty.</source>
        <translation>La boîte aux lettres %1 est vide.</translation>
    </message>
    <message>
        <source>The game is over. Score: %1</source>
        <translation>La partie est terminée. Score : %1</translation>
    </message>
    <message>
        <source>Time is up. The game is over. Score: %1</source>
        <translation>Le temps est écoulé. La partie est terminée. Score : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>open, empty</source>
        <translation>ouverte, vide</translation>
    </message>
    <message>
        <source>showing a treasure</source>
        <translation>montre un trésor</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>fermée</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Temps restant :</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1 %2</source>
        <translation>Temps restant : %1 %2</translation>
    </message>
    <message>
        <source>Turns left:</source>
        <translation>Tours restants :</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus :</translation>
    </message>
</context>
<context>
    <name>heartpost::OptionsWindow</name>
    <message>
        <source>--Options</source>
        <translation>--Options</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> 5 Mailboxes</source>
        <translation> 5 boîtes</translation>
    </message>
    <message>
        <source>10 Mailboxes</source>
        <translation>10 boîtes</translation>
    </message>
    <message>
        <source>15 Mailboxes</source>
        <translation>15 boîtes</translation>
    </message>
    <message>
        <source> 1 minute</source>
        <translation> 1 minute</translation>
    </message>
    <message>
        <source> 3 minutes</source>
        <translation> 3 minutes</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <translation> 5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>&amp;Number of Mailboxes to Open</source>
        <translation>&amp;Boîtes aux lettres à ouvrir</translation>
    </message>
    <message>
        <source>&amp;Length of Game</source>
        <translation>&amp;Durée de la partie</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Open the review at the end of a game</source>
        <translation>Ouvrir le bilan à la fin d'une partie</translation>
    </message>
</context>
<context>
    <name>heartpost::PictureLocator</name>
    <message>
        <source>--Picture Locator for Treasure Lists</source>
        <translation>--Recherche d’images pour listes de trésors</translation>
    </message>
    <message>
        <source>  PICTURE LOCATOR</source>
        <translation>  RECHERCHE D’IMAGES</translation>
    </message>
    <message>
        <source> FILE LIST</source>
        <translation> LISTE</translation>
    </message>
    <message>
        <source>Total Files:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>&amp;Remove Item</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Save List</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Load List</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>E&amp;xit to Game</source>
        <translation>Retour au &amp;jeu</translation>
    </message>
    <message>
        <source>Picture List files (*.lst);;All files (*.*)</source>
        <translation>Listes d’images (*.lst);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Chosen picture</source>
        <translation>Image choisie</translation>
    </message>
    <message>
        <source>The list holds at most %L1 pictures, and it is full: the rest was not added.</source>
        <translation>La liste contient au plus %L1 images et elle est pleine : le reste n’a pas été ajouté.</translation>
    </message>
    <message>
        <source>The picture list could not be saved.</source>
        <translation>La liste d’images n’a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>heartpost::QuestionEditor</name>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>Aiken (*.txt)</source>
        <translation>Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Course quizzes (*.gift *.txt);;GIFT (*.gift);;Aiken (*.txt)</source>
        <translation>Quiz de cours (*.gift *.txt);;GIFT (*.gift);;Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Export as GI&amp;FT...</source>
        <translation>Exporter en &amp;GIFT...</translation>
    </message>
    <message>
        <source>Export as Ai&amp;ken...</source>
        <translation>Exporter en Ai&amp;ken...</translation>
    </message>
    <message>
        <source>Export as Aiken</source>
        <translation>Exporter en Aiken</translation>
    </message>
    <message>
        <source>Export as GIFT</source>
        <translation>Exporter en GIFT</translation>
    </message>
    <message>
        <source>GIFT (*.gift)</source>
        <translation>GIFT (*.gift)</translation>
    </message>
    <message>
        <source>Import Course &amp;Quiz (GIFT, Aiken)...</source>
        <translation>Importer un &amp;quiz de cours (GIFT, Aiken)...</translation>
    </message>
    <message>
        <source>Import a Course Quiz</source>
        <translation>Importer un quiz de cours</translation>
    </message>
    <message>
        <source>The course quiz could not be opened.</source>
        <translation>Le quiz de cours n'a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The course quiz could not be written.</source>
        <translation>Le quiz de cours n'a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The course quiz holds no multiple-choice question the game can ask.</source>
        <translation>Le quiz de cours ne contient aucune question à choix multiple que le jeu puisse poser.</translation>
    </message>
    <message>
        <source>The course quiz is too large.</source>
        <translation>Le quiz de cours est trop grand.</translation>
    </message>
    <message>
        <source>The import left out or cut these questions:</source>
        <translation>L'import a laissé de côté ou coupé ces questions :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the quiz.</source>
        <translation>« %1 » n'est pas dans le quiz.</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1 : corrigé</translation>
    </message>
    <message>
        <source>&amp;Copy Questions</source>
        <translation>&amp;Copier les questions</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>Cu&amp;t Questions</source>
        <translation>Cou&amp;per les questions</translation>
    </message>
    <message>
        <source>Export Answer Ke&amp;y PDF...</source>
        <translation>Exporter le co&amp;rrigé en PDF...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export the Answer Key as PDF</source>
        <translation>Exporter le corrigé en PDF</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find the text:</source>
        <translation>Rechercher le texte :</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Pa&amp;ste Questions</source>
        <translation>Co&amp;ller les questions</translation>
    </message>
    <message>
        <source>The quiz cannot be printed: the game&apos;s printing could not be loaded.</source>
        <translation>Le quiz ne peut pas être imprimé : l&apos;impression du jeu n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>Le PDF n'a pas pu être écrit.</translation>
    </message>
    <message>
        <source>cut questions</source>
        <translation>couper des questions</translation>
    </message>
    <message>
        <source>paste questions</source>
        <translation>coller des questions</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat *.QTN *.DAT);;All files (*)</source>
        <translation>Fichiers de questions (*.qtn *.dat *.QTN *.DAT);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Spreadsheet text (*.csv *.tsv *.txt *.CSV *.TSV *.TXT);;All files (*)</source>
        <translation>Texte de tableur (*.csv *.tsv *.txt *.CSV *.TSV *.TXT);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Mauvaise réponse 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Mauvaise réponse 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Mauvaise réponse 3</translation>
    </message>
    <message>
        <source>&amp;Quiz</source>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <source>&amp;New Quiz</source>
        <translation>&amp;Nouveau quiz</translation>
    </message>
    <message>
        <source>Open the &amp;Game&apos;s Quiz</source>
        <translation>Ouvrir le quiz du &amp;jeu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import Spreadsheet...</source>
        <translation>&amp;Importer un tableur...</translation>
    </message>
    <message>
        <source>&amp;Export Spreadsheet...</source>
        <translation>E&amp;xporter un tableur...</translation>
    </message>
    <message>
        <source>&amp;Play This Quiz</source>
        <translation>Jouer &amp;ce quiz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>A&amp;jouter une question</translation>
    </message>
    <message>
        <source>&amp;Insert Question</source>
        <translation>&amp;Insérer une question</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Supprimer la question</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Desc&amp;endre</translation>
    </message>
    <message>
        <source>The question file could not be opened.</source>
        <translation>Le fichier de questions n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>It does not exist, or it is no file you may read.</source>
        <translation>Il n’existe pas, ou ce n’est pas un fichier que tu peux lire.</translation>
    </message>
    <message>
        <source>Nothing was opened.</source>
        <translation>Rien n’a été ouvert.</translation>
    </message>
    <message>
        <source>The quiz could not be saved.</source>
        <translation>Le quiz n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The file as it was is kept.</source>
        <translation>Le fichier est conservé tel qu’il était.</translation>
    </message>
    <message>
        <source>The spreadsheet file could not be opened.</source>
        <translation>Le fichier tableur n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The spreadsheet file holds no questions.</source>
        <translation>Le fichier tableur ne contient aucune question.</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importation</translation>
    </message>
    <message>
        <source>The spreadsheet file could not be written.</source>
        <translation>Le fichier tableur n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Open a Question File</source>
        <translation>Ouvrir un fichier de questions</translation>
    </message>
    <message>
        <source>Save the Quiz</source>
        <translation>Enregistrer le quiz</translation>
    </message>
    <message>
        <source>Import a Spreadsheet</source>
        <translation>Importer un tableur</translation>
    </message>
    <message>
        <source>Export as Spreadsheet Text</source>
        <translation>Exporter en texte de tableur</translation>
    </message>
    <message>
        <source>add question</source>
        <translation>ajout de question</translation>
    </message>
    <message>
        <source>insert question</source>
        <translation>insertion de question</translation>
    </message>
    <message>
        <source>delete question</source>
        <translation>suppression de question</translation>
    </message>
    <message>
        <source>move question up</source>
        <translation>montée de question</translation>
    </message>
    <message>
        <source>move question down</source>
        <translation>descente de question</translation>
    </message>
    <message>
        <source>typing</source>
        <translation>saisie</translation>
    </message>
    <message>
        <source>%1 questions: the game reads the first %2, the rest never.</source>
        <translation>%1 questions : le jeu lit les %2 premières, jamais les autres.</translation>
    </message>
    <message>
        <source>No findings: the game can use every question as it stands.</source>
        <translation>Aucune remarque : le jeu peut utiliser chaque question telle quelle.</translation>
    </message>
    <message>
        <source>New quiz</source>
        <translation>Nouveau quiz</translation>
    </message>
    <message>
        <source>%1[*] - Heartpost Question Editor</source>
        <translation>%1[*] - Éditeur de questions Heartpost</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The quiz has changes that are not saved. Save them?</source>
        <translation>Le quiz contient des modifications non enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>Heartpost Question Editor</source>
        <translation>Éditeur de questions Heartpost</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Questions and their answers</source>
        <translation>Questions et leurs réponses</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>The file holds %1 questions, far more than the %2 the game reads.</source>
        <translation>Le fichier contient %1 questions, bien plus que les %2 que le jeu lit.</translation>
    </message>
    <message>
        <source>The editor opens question files of up to %1 questions.</source>
        <translation>L’éditeur ouvre les fichiers de questions d’au plus %1 questions.</translation>
    </message>
    <message>
        <source>The spreadsheet holds %1 rows, far more than the %2 questions the game reads.</source>
        <translation>Le tableur contient %1 lignes, bien plus que les %2 questions que le jeu lit.</translation>
    </message>
    <message>
        <source>The editor imports up to %1 rows.</source>
        <translation>L’éditeur importe au plus %1 lignes.</translation>
    </message>
    <message>
        <source>%1 of the %2 the game reads.</source>
        <translation>%1 sur les %2 que le jeu lit.</translation>
    </message>
    <message>
        <source>1 question</source>
        <translation>1 question</translation>
    </message>
    <message>
        <source>%1, %2: point at a marked row to read them.</source>
        <translation>%1, %2 : pointe une ligne marquée pour les lire.</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 erreur</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avertissement</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Pla&amp;y This Quiz</source>
        <translation>&amp;Jouer ce quiz</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the spreadsheet file opens a quoted cell that its quotes do not close: nothing was imported.</source>
        <translation>La ligne %1 du fichier de tableur ouvre une cellule entre guillemets que ses guillemets ne ferment pas : rien n’a été importé.</translation>
    </message>
    <message>
        <source>Close or remove that quote, and import the file again.</source>
        <translation>Fermez ou supprimez ce guillemet, puis importez le fichier à nouveau.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>Le fichier n’a pas pu être lu jusqu’au bout.</translation>
    </message>
    <message>
        <source>The file begins as UTF-16 text but is not UTF-16 throughout.</source>
        <translation>Le fichier commence comme du texte UTF-16 mais n’est pas en UTF-16 d’un bout à l’autre.</translation>
    </message>
    <message>
        <source>The question file holds %1 MB, more than the %2 MB the editor opens.</source>
        <translation>Le fichier de questions fait %1 Mo, plus que les %2 Mo que l’éditeur ouvre.</translation>
    </message>
    <message>
        <source>Line %1 of the question file is %L2 bytes long, longer than the %L3 bytes the game reads of a line. The editor shows the quiz to be read only: saved, the line would be cut.</source>
        <translation>La ligne %1 du fichier de questions fait %L2 octets, plus que les %L3 octets que le jeu lit d’une ligne. L’éditeur affiche le quiz en lecture seule : enregistrée, la ligne serait coupée.</translation>
    </message>
    <message>
        <source>The question file is UTF-16 text, which the game cannot read. The editor has turned it into UTF-8: save the quiz to keep it so.</source>
        <translation>Le fichier de questions est du texte UTF-16, que le jeu ne sait pas lire. L’éditeur l’a converti en UTF-8 : enregistrez le quiz pour le garder ainsi.</translation>
    </message>
    <message>
        <source>Quiz Changed on Disk</source>
        <translation>Quiz modifié sur le disque</translation>
    </message>
    <message>
        <source>The question file has changed on disk since the editor read it, perhaps saved by someone else. Overwrite it with this quiz, reload it and give up the changes made here, or save this quiz elsewhere?</source>
        <translation>Le fichier de questions a changé sur le disque depuis que l’éditeur l’a lu, peut-être enregistré par quelqu’un d’autre. L’écraser avec ce quiz, le recharger en abandonnant les modifications faites ici, ou enregistrer ce quiz ailleurs ?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Save &amp;Elsewhere...</source>
        <translation>Enregistrer &amp;ailleurs...</translation>
    </message>
    <message>
        <source>Question %1 holds a line of %L2 bytes, longer than the %L3 bytes the game reads of a line: shorten it, and save again.</source>
        <translation>La question %1 contient une ligne de %L2 octets, plus que les %L3 octets que le jeu lit d’une ligne : raccourcissez-la, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>The spreadsheet file holds %1 MB, more than the %2 MB the editor imports.</source>
        <translation>Le fichier de tableur fait %1 Mo, plus que les %2 Mo que l’éditeur importe.</translation>
    </message>
    <message>
        <source>Row %1 of the spreadsheet holds a cell of %L2 bytes, longer than the %L3 bytes the game reads of a line: nothing was imported.</source>
        <translation>La ligne %1 du tableur contient une cellule de %L2 octets, plus que les %L3 octets que le jeu lit d’une ligne : rien n’a été importé.</translation>
    </message>
</context>
<context>
    <name>heartpost::SaveFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up: the disk takes no more of your files.</source>
        <translation>Votre part du disque est épuisée : le disque n’accepte plus de fichiers de votre part.</translation>
    </message>
    <message>
        <source>You may not write this file, or the folder it is in.</source>
        <translation>Vous n’avez pas le droit d’écrire ce fichier, ou le dossier qui le contient.</translation>
    </message>
    <message>
        <source>The disk can only be read.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
    </message>
    <message>
        <source>Something that is not a file has that name.</source>
        <translation>Ce nom est porté par quelque chose qui n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The file would be larger than this disk or your account allows.</source>
        <translation>Le fichier dépasserait la taille que ce disque ou votre compte autorise.</translation>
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
        <translation>Le dossier de jeu %1 n’est pas accessible en écriture : les scores et les réglages ne seront pas conservés cette fois. Le jeu fonctionne quand même.</translation>
    </message>
    <message>
        <source>The play folder %1 cannot be written, so settings will not be kept this time. Scores go to the class&apos;s score folder %2. The game plays all the same.</source>
        <translation>Le dossier de jeu %1 n’est pas accessible en écriture : les réglages ne seront pas conservés cette fois. Les scores vont dans le dossier des scores de la classe, %2. Le jeu fonctionne quand même.</translation>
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
        <translation>Jeu de quiz et de mémoire</translation>
    </message>
    <message>
        <source>Answer quiz questions to open mailboxes and find the treasures hidden in them</source>
        <translation>Répondez aux questions du quiz pour ouvrir des boîtes aux lettres et trouver les trésors qui y sont cachés</translation>
    </message>
    <message>
        <source>Answer quiz questions to find the treasures hidden in twenty mailboxes</source>
        <translation>Répondez aux questions du quiz pour trouver les trésors cachés dans vingt boîtes aux lettres</translation>
    </message>
    <message>
        <source>Heartpost joins a multiple-choice quiz to a memory game. Twenty lettered mailboxes, fifteen of them hiding treasure pictures, are shown for four seconds and then covered. Each right first answer earns the opening of one mailbox, by a click or by typing its letter: a treasure found is worth 100 points, an empty mailbox costs 100.</source>
        <translation>Heartpost associe un quiz à choix multiples à un jeu de mémoire. Vingt boîtes aux lettres marquées d’une lettre, dont quinze cachent des images de trésors, sont montrées pendant quatre secondes puis recouvertes. Chaque bonne réponse du premier coup permet d’ouvrir une boîte, d’un clic ou en tapant sa lettre : un trésor trouvé vaut 100 points, une boîte vide en coûte 100.</translation>
    </message>
    <message>
        <source>The turns and the clock end the game, the seconds left become a time bonus, and a good score enters a fifteen-place high-score table.</source>
        <translation>Les tours et l’horloge terminent la partie, les secondes restantes deviennent un bonus de temps, et un bon score entre dans un tableau des meilleurs scores de quinze places.</translation>
    </message>
    <message>
        <source>The content is yours to write: question files, lists of your own treasure pictures and a settings file that gives the game its own title, logo and description. The help inside the game describes every format with an example.</source>
        <translation>Le contenu, c’est vous qui l’écrivez : fichiers de questions, listes de vos propres images de trésors et un fichier de réglages qui donne au jeu son titre, son logo et sa description. L’aide du jeu décrit chaque format avec un exemple.</translation>
    </message>
</context>
<context>
    <name>heartpost::ReviewWindow</name>
    <message>
        <source>--Review</source>
        <translation>--Bilan</translation>
    </message>
    <message>
        <source>Questions asked: %1    Right at the first try: %2</source>
        <translation>Questions posées : %1    Justes du premier coup : %2</translation>
    </message>
    <message>
        <source>Practice round. Questions asked: %1    Right at the first try: %2</source>
        <translation>Manche d'entraînement. Questions posées : %1    Justes du premier coup : %2</translation>
    </message>
    <message>
        <source>Every question was right at the first try.</source>
        <translation>Toutes les questions étaient justes du premier coup.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Réponse donnée</translation>
    </message>
    <message>
        <source>Questions answered wrong at the first try</source>
        <translation>Questions manquées au premier essai</translation>
    </message>
    <message>
        <source>&amp;Practise These</source>
        <translation>&amp;S'entraîner sur celles-ci</translation>
    </message>
    <message>
        <source>&amp;Save as Quiz...</source>
        <translation>&amp;Enregistrer comme quiz...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save as Quiz</source>
        <translation>Enregistrer comme quiz</translation>
    </message>
    <message>
        <source>Question files (*.qtn *.dat)</source>
        <translation>Fichiers de questions (*.qtn *.dat)</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: nothing was saved.</source>
        <translation>%1 n'a pas pu être écrit : rien n'a été enregistré.</translation>
    </message>
</context>
<context>
    <name>heartpost::EditorHistoryPanel</name>
    <message>
        <source>Class History</source>
        <translation>Historique de la classe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Posée</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manquée</translation>
    </message>
    <message>
        <source>How often each question was asked and missed</source>
        <translation>Combien de fois chaque question a été posée et manquée</translation>
    </message>
    <message>
        <source>Class &amp;History</source>
        <translation>&amp;Historique de la classe</translation>
    </message>
</context>
<context>
    <name>heartpost::ImportNoteWords</name>
    <message>
        <source>Line %1: ANSWER: names no answer of the question, it is left out.</source>
        <translation>Ligne %1 : ANSWER: ne désigne aucune réponse de la question, elle est laissée de côté.</translation>
    </message>
    <message>
        <source>Line %1: more than three wrong answers; the first three are taken.</source>
        <translation>Ligne %1 : plus de trois mauvaises réponses ; les trois premières sont prises.</translation>
    </message>
    <message>
        <source>Line %1: no answer is marked right, the question is left out.</source>
        <translation>Ligne %1 : aucune réponse n'est marquée juste, la question est laissée de côté.</translation>
    </message>
    <message>
        <source>Line %1: not a multiple-choice question, left out.</source>
        <translation>Ligne %1 : pas une question à choix multiple, laissée de côté.</translation>
    </message>
    <message>
        <source>Line %1: several answers are right; the first is taken.</source>
        <translation>Ligne %1 : plusieurs réponses sont justes ; la première est prise.</translation>
    </message>
    <message>
        <source>Line %1: the answers end without an ANSWER: line, the question is left out.</source>
        <translation>Ligne %1 : les réponses finissent sans ligne ANSWER:, la question est laissée de côté.</translation>
    </message>
    <message>
        <source>Line %1: the answers' { has no closing }, the question is left out.</source>
        <translation>Ligne %1 : l'accolade { des réponses n'est pas fermée par }, la question est laissée de côté.</translation>
    </message>
    <message>
        <source>Row %1: more than three wrong answers; the first three are taken.</source>
        <translation>Rangée %1 : plus de trois mauvaises réponses ; les trois premières sont prises.</translation>
    </message>
    <message>
        <source>Row %1: the key names none of the row's answers, the row is left out.</source>
        <translation>Rangée %1 : la clé ne désigne aucune réponse de la rangée, elle est laissée de côté.</translation>
    </message>
</context>
<context>
    <name>heartpost::ImportPreview</name>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorée</translation>
    </message>
    <message>
        <source>Import a Spreadsheet</source>
        <translation>Importer un tableur</translation>
    </message>
    <message>
        <source>Key: which answer is right</source>
        <translation>Clé : quelle réponse est juste</translation>
    </message>
    <message>
        <source>No column holds the questions: choose one as Question.</source>
        <translation>Aucune colonne ne contient les questions : choisissez-en une comme Question.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Row 1 is a &amp;header, not a question</source>
        <translation>La rangée 1 est un &amp;en-tête, pas une question</translation>
    </message>
    <message>
        <source>Say above each column what it holds. A column of letters (A-D), numbers (1-4) or the right answer's text can name the right one of the answers.</source>
        <translation>Indiquez au-dessus de chaque colonne ce qu'elle contient. Une colonne de lettres (A-D), de nombres (1-4) ou du texte de la bonne réponse peut désigner la bonne réponse.</translation>
    </message>
    <message>
        <source>This gives %1 questions; %2 rows are left out.</source>
        <translation>Cela donne %1 questions ; %2 rangées sont laissées de côté.</translation>
    </message>
</context>
</TS>
