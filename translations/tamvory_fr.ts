<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddWord</name>
    <message>
        <source>The Word has been successfully added to the database !</source>
        <translation>Le mot a bien été ajouté à la base de mots&#xa0;!</translation>
    </message>
    <message>
        <source>Please fill in all the required fields first !</source>
        <translation>Veuillez d’abord remplir tous les champs obligatoires&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry ! The Word length should be in between %1 and %2.</source>
        <translation>Désolé&#xa0;! Le mot doit compter entre %1 et %2 caractères.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not begin with &quot;####&quot;, which starts a category in the database.</source>
        <translation>Désolé&#xa0;! Le mot ne peut pas commencer par «&#xa0;####&#xa0;», qui ouvre une catégorie dans la base de mots.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a tab or another control character.</source>
        <translation>Désolé&#xa0;! Le mot ne peut pas contenir de tabulation ni d’autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a double quote or a character that the database can not store.</source>
        <translation>Désolé&#xa0;! Le mot ne peut pas contenir de guillemet droit (&quot;) ni de caractère que la base de mots ne sait pas enregistrer.</translation>
    </message>
    <message>
        <source>Sorry ! This Word is already present in the database.</source>
        <translation>Désolé&#xa0;! Ce mot est déjà dans la base de mots.</translation>
    </message>
    <message>
        <source>Sorry ! The category was not found in the database.</source>
        <translation>Désolé&#xa0;! La catégorie est introuvable dans la base de mots.</translation>
    </message>
    <message>
        <source>Sorry ! The Word must hold at least one letter from A to Z.</source>
        <translation>Désolé&#xa0;! Le mot doit contenir au moins une lettre de A à Z.</translation>
    </message>
</context>
<context>
    <name>AddWordDialog</name>
    <message>
        <source>Tamvory !</source>
        <translation>Tamvory&#xa0;!</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Add a new word</source>
        <translation>Ajouter un nouveau mot</translation>
    </message>
    <message>
        <source>Add a word to the database :</source>
        <translation>Ajouter un mot à la base&#xa0;:</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Mot&#xa0;:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>The word to add, %1 to %2 characters</source>
        <translation>Le mot à ajouter, de %1 à %2 caractères</translation>
    </message>
    <message>
        <source>The category to add the word to</source>
        <translation>La catégorie où ajouter le mot</translation>
    </message>
    <message>
        <source>Add the word to the database</source>
        <translation>Ajouter le mot à la base de mots</translation>
    </message>
    <message>
        <source>Close without adding a word</source>
        <translation>Fermer sans ajouter de mot</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Simple Nouns and Verbs</source>
        <translation>Noms et verbes simples</translation>
    </message>
    <message>
        <source>Animals and Insects</source>
        <translation>Animaux et insectes</translation>
    </message>
    <message>
        <source>Sports and Games</source>
        <translation>Sports et jeux</translation>
    </message>
    <message>
        <source>Countries, Cities and Places</source>
        <translation>Pays, villes et lieux</translation>
    </message>
    <message>
        <source>Food and Drinks</source>
        <translation>Plats et boissons</translation>
    </message>
    <message>
        <source>Computers and IT</source>
        <translation>Informatique</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Sciences</translation>
    </message>
    <message>
        <source>Famous People</source>
        <translation>Célébrités</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Music, Drama and Shows</source>
        <translation>Musique, théâtre et spectacles</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Littérature</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>%1 is there already, at line %2</source>
        <translation>%1 figure déjà à la ligne %2</translation>
    </message>
    <message>
        <source>%1 differs from %2 at line %3 only in letter case: New Game draws that word more often, and remove takes out only one of them</source>
        <translation>%1 ne diffère de %2 (ligne %3) que par la casse&#xa0;: «&#xa0;Nouvelle partie&#xa0;» tire ce mot plus souvent, et remove n’en retire qu’un</translation>
    </message>
    <message>
        <source>blank line</source>
        <translation>ligne vide</translation>
    </message>
    <message>
        <source>line ends with LF alone, not CR LF</source>
        <translation>la ligne finit par LF seul, et non par CR LF</translation>
    </message>
    <message>
        <source>line ends with CR alone, not CR LF</source>
        <translation>la ligne finit par CR seul, et non par CR LF</translation>
    </message>
    <message>
        <source>last line has no CR LF at its end</source>
        <translation>la dernière ligne n’a pas de CR LF à la fin</translation>
    </message>
    <message>
        <source>not one item in double quotes alone on its line</source>
        <translation>la ligne ne contient pas un élément seul entre guillemets droits</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined, the first at character %1</source>
        <translation>octets que Windows-1252 laisse indéfinis, le premier au caractère %1</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined: %1</source>
        <translation>octets que Windows-1252 laisse indéfinis&#xa0;: %1</translation>
    </message>
    <message>
        <source>NUL</source>
        <translation>NUL</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text (it starts with the byte-order mark %1), not Windows-1252: convert it with iconv -f UTF-16 -t WINDOWS-1252</source>
        <translation>le fichier est du texte UTF-16 (il commence par la marque d’ordre des octets %1), et non du Windows-1252&#xa0;: convertissez-le avec iconv -f UTF-16 -t WINDOWS-1252</translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte-order mark (EF BB BF), which the game reads as the characters &quot;%1&quot; in front of the first item</source>
        <translation>le fichier commence par une marque d’ordre des octets UTF-8 (EF BB BF), que le jeu lit comme les caractères «&#xa0;%1&#xa0;» devant le premier élément</translation>
    </message>
    <message>
        <source>not in the written form: %1</source>
        <translation>pas sous la forme écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>control character %1 at character %2</source>
        <translation>caractère de contrôle %1 au caractère %2</translation>
    </message>
    <message>
        <source>UTF-8 text in the Windows-1252 file: the game shows &quot;%1&quot; where &quot;%2&quot; was meant</source>
        <translation>texte UTF-8 dans le fichier Windows-1252&#xa0;: le jeu affiche «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>header %1 differs from &quot;%2&quot; in letter case, so Add Word does not find it</source>
        <translation>l’en-tête %1 diffère de «&#xa0;%2&#xa0;» par la casse, donc «&#xa0;Ajouter un mot&#xa0;» ne le trouve pas</translation>
    </message>
    <message>
        <source>header %1 has spaces around its name, so neither New Game nor Add Word finds &quot;%2&quot; there</source>
        <translation>l’en-tête %1 a des espaces autour de son nom, donc ni «&#xa0;Nouvelle partie&#xa0;» ni «&#xa0;Ajouter un mot&#xa0;» n’y trouve «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>header %1 names none of the game&apos;s categories</source>
        <translation>l’en-tête %1 ne nomme aucune des catégories du jeu</translation>
    </message>
    <message>
        <source>a second header of &quot;%1&quot;, after the one at line %2: New Game takes the words after it as words of &quot;%1&quot; too</source>
        <translation>un deuxième en-tête «&#xa0;%1&#xa0;», après celui de la ligne %2&#xa0;: «&#xa0;Nouvelle partie&#xa0;» prend aussi les mots qui le suivent pour des mots de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 stands before the first header, in no category</source>
        <translation>%1 se trouve avant le premier en-tête, dans aucune catégorie</translation>
    </message>
    <message>
        <source>empty item</source>
        <translation>élément vide</translation>
    </message>
    <message>
        <source>%1 is shorter than %2 characters</source>
        <translation>%1 compte moins de %2 caractères</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters (%3)</source>
        <translation>%1 compte plus de %2 caractères (%3)</translation>
    </message>
    <message>
        <source>%1 holds no letter from A to Z, which a tile uncovers: New Game never draws it</source>
        <translation>%1 ne contient aucune lettre de A à Z, qu’une tuile découvre&#xa0;: «&#xa0;Nouvelle partie&#xa0;» ne le tire jamais</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>pas d’en-tête pour la catégorie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no words: New Game gives &quot;No word found !&quot;</source>
        <translation>la catégorie «&#xa0;%1&#xa0;» n’a aucun mot&#xa0;: «&#xa0;Nouvelle partie&#xa0;» affiche «&#xa0;Aucun mot trouvé&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no word of %2 characters: with the word length %3 in Settings, New Game gives &quot;No word found !&quot;</source>
        <translation>la catégorie «&#xa0;%1&#xa0;» n’a aucun mot de %2 caractères&#xa0;: avec la longueur «&#xa0;%3&#xa0;» dans les réglages, «&#xa0;Nouvelle partie&#xa0;» affiche «&#xa0;Aucun mot trouvé&#xa0;!&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>An unexpected error occurred during processing.</source>
        <translation>Une erreur inattendue s’est produite pendant le traitement.</translation>
    </message>
    <message>
        <source>Please try contacting the software developer !</source>
        <translation>Veuillez essayer de contacter le développeur du logiciel&#xa0;!</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>cannot write a file in memory</source>
        <translation>impossible d’écrire un fichier en mémoire</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>impossible d’ouvrir</translation>
    </message>
    <message>
        <source>the word file kept changing while words were imported</source>
        <translation>le fichier de mots n’a cessé de changer pendant l’importation des mots</translation>
    </message>
    <message>
        <source>cannot write the new word file</source>
        <translation>impossible d’écrire le nouveau fichier de mots</translation>
    </message>
    <message>
        <source>cannot copy into the new word file</source>
        <translation>impossible de copier dans le nouveau fichier de mots</translation>
    </message>
    <message>
        <source>cannot make the new word file</source>
        <translation>impossible de créer le nouveau fichier de mots</translation>
    </message>
    <message>
        <source>cannot sync the new word file</source>
        <translation>impossible de synchroniser le nouveau fichier de mots</translation>
    </message>
    <message>
        <source>cannot put the new word file in place</source>
        <translation>impossible de mettre le nouveau fichier de mots en place</translation>
    </message>
    <message>
        <source>cannot look at the new word file</source>
        <translation>impossible d’examiner le nouveau fichier de mots</translation>
    </message>
    <message>
        <source>cannot keep the word file&apos;s owner</source>
        <translation>impossible de garder le propriétaire du fichier de mots</translation>
    </message>
    <message>
        <source>cannot set the new word file&apos;s permissions</source>
        <translation>impossible de fixer les droits du nouveau fichier de mots</translation>
    </message>
    <message>
        <source>cannot open the word file&apos;s folder</source>
        <translation>impossible d’ouvrir le dossier du fichier de mots</translation>
    </message>
    <message>
        <source>cannot sync the word file&apos;s folder</source>
        <translation>impossible de synchroniser le dossier du fichier de mots</translation>
    </message>
    <message>
        <source>cannot lock the word file</source>
        <translation>impossible de verrouiller le fichier de mots</translation>
    </message>
    <message>
        <source>cannot make the word file&apos;s folder</source>
        <translation>impossible de créer le dossier du fichier de mots</translation>
    </message>
    <message>
        <source>the word file kept changing while it was saved</source>
        <translation>le fichier de mots n’a cessé de changer pendant son enregistrement</translation>
    </message>
    <message>
        <source>the word file is read-only</source>
        <translation>le fichier de mots est en lecture seule</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 what failed, %2 the file</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <extracomment>%1 what failed, %2 the file, %3 the system&apos;s reason</extracomment>
        <translation>%1 %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>cannot look at the word file</source>
        <translation>impossible d’examiner le fichier de mots</translation>
    </message>
    <message>
        <source>cannot read the word file</source>
        <translation>impossible de lire le fichier de mots</translation>
    </message>
    <message>
        <source>cannot open the word file</source>
        <translation>impossible d’ouvrir le fichier de mots</translation>
    </message>
    <message>
        <source>the word file is no regular file</source>
        <translation>le fichier de mots n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Play the word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>Jouer la liste de mots de la langue &lt;language&gt;&#xa0;: en, fr, de ou es.</translation>
    </message>
    <message>
        <source>Tamvory, the word game: uncover a hidden word letter by letter.
The word list played is that of the player&apos;s language (English,
French, German or Spanish; else English), or that of --words, or
that of the environment&apos;s TAMVORY_WORDS.</source>
        <translation>Tamvory, le jeu de mots&#xa0;: découvrez un mot caché lettre par lettre.
La liste de mots jouée est celle de la langue du joueur (anglais,
français, allemand ou espagnol&#xa0;; sinon l&apos;anglais), ou celle de
--words, ou celle de la variable d&apos;environnement TAMVORY_WORDS.</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus</translation>
    </message>
    <message>
        <source>%1: playing the list of the player&apos;s language</source>
        <translation>%1&#xa0;: la liste de la langue du joueur est jouée</translation>
    </message>
</context>
<context>
    <name>LengthClass</name>
    <message>
        <source>Small</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Toutes</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Tamvory !%1Developed by Quinbel.</source>
        <extracomment>%1 is fifty spaces, which set the second piece apart in the title bar.</extracomment>
        <translation>  Tamvory&#xa0;!%1Développé par Quinbel.</translation>
    </message>
    <message>
        <source>Visit our website at %1</source>
        <translation>Visitez notre site&#xa0;: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Start a new game !</source>
        <translation>Commencer une nouvelle partie&#xa0;!</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Ajouter un mot</translation>
    </message>
    <message>
        <source>Add your own word to our word database.</source>
        <translation>Ajouter votre propre mot à notre base de mots.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Change settings of the game.</source>
        <translation>Modifier les réglages du jeu.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About this game</source>
        <translation>À propos de ce jeu</translation>
    </message>
    <message>
        <source>Quit the game !</source>
        <translation>Quitter le jeu&#xa0;!</translation>
    </message>
    <message>
        <source>Quit this game</source>
        <translation>Quitter ce jeu</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Mot&#xa0;:</translation>
    </message>
    <message>
        <source>Chances left :</source>
        <translation>Chances&#xa0;:</translation>
    </message>
    <message>
        <source>Correct Guesses:</source>
        <translation>Lettres justes&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong Guesses :</source>
        <translation>Lettres fausses&#xa0;:</translation>
    </message>
    <message>
        <source>Click an alphabet to select it :</source>
        <translation>Cliquez sur une lettre&#xa0;:</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Lettre %1</translation>
    </message>
    <message>
        <source>Guess the letter %1</source>
        <translation>Proposer la lettre %1</translation>
    </message>
    <message>
        <source>Tamvory by Quinbel</source>
        <translation>Tamvory, par Quinbel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Chances left</source>
        <translation>Chances restantes</translation>
    </message>
    <message>
        <source>Correct guesses</source>
        <translation>Lettres justes</translation>
    </message>
    <message>
        <source>Wrong guesses</source>
        <translation>Lettres fausses</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the caption&apos;s title, %2 its value</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation>Tamvory&#xa0;!</translation>
    </message>
    <message>
        <source>Do you want to close the current game ?</source>
        <translation>Voulez-vous arrêter la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>No word found !</source>
        <translation>Aucun mot trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry ! No word was found in &quot;%1&quot; category with %2 word length !</source>
        <extracomment>%1 the category, %2 the word length chosen in Settings</extracomment>
        <translation>Désolé&#xa0;! Aucun mot n’a été trouvé dans la catégorie «&#xa0;%1&#xa0;» avec la longueur «&#xa0;%2&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Change the Word length or Category from Settings then try again.</source>
        <translation>Changez la longueur du mot ou la catégorie dans les réglages, puis réessayez.</translation>
    </message>
    <message>
        <source>Sorry ! An unexpected error occured.</source>
        <translation>Désolé&#xa0;! Une erreur inattendue s’est produite.</translation>
    </message>
    <message>
        <source>Please contact the software developer !</source>
        <translation>Veuillez contacter le développeur du logiciel&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations ! You won the game. </source>
        <translation>Bravo&#xa0;! Vous avez gagné la partie. </translation>
    </message>
    <message>
        <source>Correct Guesses: %1</source>
        <translation>Lettres justes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wrong Guesses: %1</source>
        <translation>Lettres fausses&#xa0;: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sorry ! You lose the game ... </source>
        <translation>Désolé&#xa0;! Vous avez perdu la partie… </translation>
    </message>
    <message>
        <source>About :</source>
        <translation>À propos&#xa0;:</translation>
    </message>
    <message>
        <source>Tamvory is developed by Quinbel.</source>
        <translation>Tamvory est développé par Quinbel.</translation>
    </message>
    <message>
        <source>Company Owner: %1</source>
        <translation>Propriétaire de l’entreprise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Email ID : %1</source>
        <translation>E-mail&#xa0;: %1</translation>
    </message>
    <message>
        <source>Company Website : %1</source>
        <translation>Site de l’entreprise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Completed On: 05/Oct/07</source>
        <translation>Terminé le 5 octobre 2007</translation>
    </message>
    <message>
        <source>Feel free to report any bugs that u find in this game !</source>
        <translation>N’hésitez pas à signaler tout bogue que vous trouveriez dans ce jeu&#xa0;!</translation>
    </message>
    <message>
        <source>Bye Bye !</source>
        <translation>Au revoir&#xa0;!</translation>
    </message>
    <message>
        <source>Thanks for playing the game !</source>
        <translation>Merci d’avoir joué&#xa0;!</translation>
    </message>
    <message>
        <source>Developed by : Quinbel </source>
        <translation>Développé par&#xa0;: Quinbel </translation>
    </message>
</context>
<context>
    <name>Notify</name>
    <message>
        <source>Error !</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Change Settings of the game.</source>
        <translation>Modifier les réglages du jeu.</translation>
    </message>
    <message>
        <source>Change Settings of the Game :</source>
        <translation>Modifier les réglages du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Word Length :</source>
        <translation>Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Small  ( %1-%2 Characters)</source>
        <translation>Court (%1 à %2 caractères)</translation>
    </message>
    <message>
        <source>Medium ( %1-%2 Characters )</source>
        <translation>Moyen (%1 à %2 caractères)</translation>
    </message>
    <message>
        <source>Long ( Above %1 Characters )</source>
        <translation>Long (plus de %1 caractères)</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The category that the next games draw their words from</source>
        <translation>La catégorie dans laquelle les prochaines parties tirent leurs mots</translation>
    </message>
    <message>
        <source>Keep these settings for the next games</source>
        <translation>Garder ces réglages pour les prochaines parties</translation>
    </message>
    <message>
        <source>Close without changing the settings</source>
        <translation>Fermer sans modifier les réglages</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Please select a category first !</source>
        <translation>Veuillez d’abord choisir une catégorie&#xa0;!</translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation>Tamvory&#xa0;!</translation>
    </message>
    <message>
        <source>Game settings has been changed successfully !</source>
        <translation>Les réglages du jeu ont bien été modifiés&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 chance</source>
        <translation>%1 chance</translation>
    </message>
    <message>
        <source>%1 chances</source>
        <translation>%1 chances</translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation>%1 lettre</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 lettres</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>point d’interrogation</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>cachée</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the positions of a spelled word.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>No word yet</source>
        <translation>Pas encore de mot</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the count of letters, %2 the word spelled</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>New game: %1, %2.</source>
        <translation>Nouvelle partie&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. %3 left.</source>
        <extracomment>%1 the letter, %2 the word spelled, %3 the chances</extracomment>
        <translation>%1 est dans le mot. %2. Il reste %3.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2. %3 left.</source>
        <translation>%1 n’est pas dans le mot. %2. Il reste %3.</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>%1 a déjà été proposé.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>Aucune partie en cours.</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>Le mot était %1.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 is %2 or %3, not &quot;%4&quot;</source>
        <translation>%1 vaut %2 ou %3, et non «&#xa0;%4&#xa0;»</translation>
    </message>
</context>
<context>
    <name>tamvory-words</name>
    <message>
        <source>the word file has no header for the category &quot;%1&quot;</source>
        <translation>le fichier de mots n’a pas d’en-tête pour la catégorie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>dry run: would add %1 under &quot;%2&quot;</source>
        <translation>simulation&#xa0;: %1 serait ajouté sous «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>no word given</source>
        <translation>aucun mot donné</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>dry run: would add %1, already present %2, refused %3%4</source>
        <translation>simulation, à ajouter&#xa0;: %1, déjà présents&#xa0;: %2, refusés&#xa0;: %3%4</translation>
    </message>
    <message>
        <source>added %1, already present %2, refused %3%4</source>
        <translation>ajoutés&#xa0;: %1, déjà présents&#xa0;: %2, refusés&#xa0;: %3%4</translation>
    </message>
    <message>
        <source>not under the category &quot;%1&quot;</source>
        <translation>pas sous la catégorie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>not in the word file</source>
        <translation>pas dans le fichier de mots</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 n’est %2</translation>
    </message>
    <message>
        <source>dry run: would remove %1</source>
        <translation>simulation, à retirer&#xa0;: %1</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>retirés&#xa0;: %1</translation>
    </message>
    <message>
        <source>would be taken from &quot;%1&quot;</source>
        <translation>serait retiré de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>taken from &quot;%1&quot;</source>
        <translation>retiré de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>would be taken from before the first header</source>
        <translation>serait retiré de la partie avant le premier en-tête</translation>
    </message>
    <message>
        <source>taken from before the first header</source>
        <translation>retiré de la partie avant le premier en-tête</translation>
    </message>
    <message>
        <source>dry run: would remove %1, not found %2, refused %3%4</source>
        <translation>simulation, à retirer&#xa0;: %1, introuvables&#xa0;: %2, refusés&#xa0;: %3%4</translation>
    </message>
    <message>
        <source>removed %1, not found %2, refused %3%4</source>
        <translation>retirés&#xa0;: %1, introuvables&#xa0;: %2, refusés&#xa0;: %3%4</translation>
    </message>
    <message>
        <source>Use the word file at &lt;path&gt;.</source>
        <translation>Utiliser le fichier de mots &lt;path&gt;.</translation>
    </message>
    <message>
        <source>The category of add, import and remove (letter case and spaces at its ends ignored).</source>
        <translation>La catégorie de add, import et remove (sans tenir compte de la casse ni des espaces en début et en fin).</translation>
    </message>
    <message>
        <source>list and sheet: only words of &lt;class&gt;: small, medium or long.</source>
        <translation>list et sheet&#xa0;: seulement les mots de &lt;class&gt;&#xa0;: small, medium ou long.</translation>
    </message>
    <message>
        <source>list: in alphabetical order.</source>
        <translation>list&#xa0;: dans l’ordre alphabétique.</translation>
    </message>
    <message>
        <source>import and remove: show every refused line (and word already present or not found), not the first 20 of each reason.</source>
        <translation>import et remove&#xa0;: afficher chaque ligne refusée (et chaque mot déjà présent ou introuvable), et non les 20 premières de chaque raison.</translation>
    </message>
    <message>
        <source>add, import and remove: tell what would be done, and write nothing.</source>
        <translation>add, import et remove&#xa0;: dire ce qui serait fait, sans rien écrire.</translation>
    </message>
    <message>
        <source>remove: every word of the list in &lt;file&gt;; sheet: only its words.</source>
        <translation>remove&#xa0;: chaque mot de la liste dans &lt;file&gt;&#xa0;; sheet&#xa0;: seulement ses mots.</translation>
    </message>
    <message>
        <source>sheet: the PDF file to write (- for standard output).</source>
        <translation>sheet&#xa0;: le fichier PDF à écrire (- pour la sortie standard).</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 n’accepte pas --%2</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>mauvais nombre d’arguments pour %1</translation>
    </message>
    <message>
        <source>%1 needs --category NAME</source>
        <translation>%1 demande --category NAME</translation>
    </message>
    <message>
        <source>sheet needs -o FILE.pdf</source>
        <translation>sheet demande -o FILE.pdf</translation>
    </message>
    <message>
        <source>--length is small, medium or long, not &quot;%1&quot;</source>
        <extracomment>small, medium and long are the values typed, as they stay</extracomment>
        <translation>--length vaut small, medium ou long, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no word file at %1</source>
        <translation>aucun fichier de mots à l’emplacement %1</translation>
    </message>
    <message>
        <source>list, add, import, remove, check or sheet.</source>
        <translation>list, add, import, remove, check ou sheet.</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 est donné plus d’une fois</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>un nom de fichier vide ne nomme aucun fichier</translation>
    </message>
    <message>
        <source>%1: the file name is not UTF-8 text, and the tool names files in UTF-8 only: rename the file</source>
        <translation>%1: le nom du fichier n’est pas du texte UTF-8, et l’outil ne nomme les fichiers qu’en UTF-8&#xa0;: renommez le fichier</translation>
    </message>
    <message>
        <source>no category is named &quot;%1&quot;; the game&apos;s categories are: %2</source>
        <translation>aucune catégorie ne s’appelle «&#xa0;%1&#xa0;»&#xa0;; les catégories du jeu sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(entrée standard)</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>impossible de lire l’entrée standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>elle est fermée</translation>
    </message>
    <message>
        <source>%1: UTF-16 text (it starts with a UTF-16 byte-order mark), not UTF-8; nothing was taken from it: convert it with iconv -f UTF-16 -t UTF-8</source>
        <translation>%1: texte UTF-16 (il commence par une marque d’ordre des octets UTF-16), et non UTF-8&#xa0;; rien n’en a été pris&#xa0;: convertissez-le avec iconv -f UTF-16 -t UTF-8</translation>
    </message>
    <message>
        <source>%1:%2: a NUL byte: a binary file or UTF-16 text, not a UTF-8 word list; nothing was taken from it (iconv -f UTF-16 -t UTF-8 converts a UTF-16 list)</source>
        <translation>%1:%2: un octet NUL&#xa0;: un fichier binaire ou du texte UTF-16, et non une liste de mots UTF-8&#xa0;; rien n’en a été pris (iconv -f UTF-16 -t UTF-8 convertit une liste UTF-16)</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>pas d’en-tête pour la catégorie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>not under %1</source>
        <translation>pas sous %1</translation>
    </message>
    <message>
        <source>under %1, but not one of its %2</source>
        <translation>sous %1, mais pas parmi ses %2</translation>
    </message>
    <message>
        <source>--length and --sorted go with list CATEGORY</source>
        <translation>--length et --sorted vont avec list CATEGORY</translation>
    </message>
    <message>
        <source>1 finding in %1</source>
        <translation>1 constat dans %1</translation>
    </message>
    <message>
        <source>%1 findings in %2</source>
        <translation>%1 constats dans %2</translation>
    </message>
    <message>
        <source>no words to print under &quot;%1&quot;</source>
        <translation>aucun mot à imprimer sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%n words on %1</source>
        <translation>
            <numerusform>%n mot dans %1</numerusform>
            <numerusform>%n mots dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a character the word file cannot store</source>
        <translation>un caractère que le fichier de mots ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un caractère de contrôle</translation>
    </message>
    <message>
        <source>a double quote</source>
        <translation>un guillemet droit</translation>
    </message>
    <message>
        <source>a comma</source>
        <translation>une virgule</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>des virgules</translation>
    </message>
    <message>
        <source>a semicolon</source>
        <translation>un point-virgule</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>des points-virgules</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>des tabulations</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The separators of a line&apos;s words, the last two: &quot;commas, a semicolon and tabs&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>un NUL</translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <translation>le caractère de contrôle U+%1</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>mauvaise longueur</translation>
    </message>
    <message>
        <source>1 character, but a word has %1 to %2</source>
        <translation>1 caractère, mais un mot en compte de %1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters, but a word has %1 to %2</source>
        <translation>
            <numerusform>%n caractère, mais un mot en compte de %1 à %2</numerusform>
            <numerusform>%n caractères, mais un mot en compte de %1 à %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be stored in the word file</source>
        <translation>%1 ne peut pas être enregistré dans le fichier de mots</translation>
    </message>
    <message>
        <source>begins as a header</source>
        <translation>commence comme un en-tête</translation>
    </message>
    <message>
        <source>begins with &quot;####&quot;, which would make it a category header</source>
        <translation>commence par «&#xa0;####&#xa0;», ce qui en ferait un en-tête de catégorie</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>contient %1</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>déjà présent</translation>
    </message>
    <message>
        <source>already in the word file</source>
        <translation>déjà dans le fichier de mots</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>pas de mot</translation>
    </message>
    <message>
        <source>no letter</source>
        <translation>pas de lettre</translation>
    </message>
    <message>
        <source>holds no letter from A to Z, so no tile could uncover it</source>
        <translation>ne contient aucune lettre de A à Z, donc aucune tuile ne pourrait le découvrir</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>pas en UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text (byte 0x%1)</source>
        <translation>pas du texte UTF-8 (octet 0x%1)</translation>
    </message>
    <message>
        <source>a line too long</source>
        <translation>une ligne trop longue</translation>
    </message>
    <message>
        <source>a line of %1 bytes, longer than any word</source>
        <translation>une ligne de %1 octets, plus longue que tout mot</translation>
    </message>
    <message>
        <source>more than one word</source>
        <translation>plus d’un mot</translation>
    </message>
    <message>
        <source>one word a line: this line holds %1 words separated by %2</source>
        <translation>un mot par ligne&#xa0;: cette ligne contient %1 mots séparés par %2</translation>
    </message>
    <message>
        <source>already on line %1</source>
        <translation>déjà à la ligne %1</translation>
    </message>
    <message>
        <source>already under &quot;%1&quot;</source>
        <translation>déjà sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>already in the word file, before the first header</source>
        <translation>déjà dans le fichier de mots, avant le premier en-tête</translation>
    </message>
    <message>
        <source>refused for %1</source>
        <translation>refusées pour %1</translation>
    </message>
    <message>
        <source>%1: %2 more lines %3 not shown (--verbose shows every line)</source>
        <translation>%1: %2 autres lignes non affichées&#xa0;: %3 (--verbose affiche chaque ligne)</translation>
    </message>
    <message>
        <source>%1: its lines that are not UTF-8 read as Windows-1252 text: convert the list with iconv -f WINDOWS-1252 -t UTF-8</source>
        <translation>%1: ses lignes qui ne sont pas en UTF-8 se lisent comme du texte Windows-1252&#xa0;: convertissez la liste avec iconv -f WINDOWS-1252 -t UTF-8</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>lines of a kind</comment>
        <extracomment>A count of refused lines and their kind of refusal: &quot;2 wrong length&quot;</extracomment>
        <translation>%2&#xa0;: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>%1: is the word file; a sheet is never written over it</source>
        <translation>%1: est le fichier de mots&#xa0;; une fiche n’est jamais écrite par-dessus</translation>
    </message>
    <message>
        <source>%1: is the word file&apos;s lock; a sheet is never written over it</source>
        <translation>%1: est le verrou du fichier de mots&#xa0;; une fiche n’est jamais écrite par-dessus</translation>
    </message>
    <message>
        <source>%1: is a folder; -o names the sheet&apos;s file, such as %2</source>
        <translation>%1: est un dossier&#xa0;; -o nomme le fichier de la fiche, par exemple %2</translation>
    </message>
    <message>
        <source>%1: is neither empty nor a PDF file; a sheet is written only over an empty file or an earlier sheet</source>
        <translation>%1: n’est ni vide ni un fichier PDF&#xa0;; une fiche n’est écrite que sur un fichier vide ou une fiche précédente</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Le fichier existant %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>(standard output)</source>
        <translation>(sortie standard)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>page of pages</comment>
        <extracomment>A page&apos;s number on a sheet of several: &quot;2 / 5&quot;</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>sheet heading</comment>
        <extracomment>A sheet&apos;s heading: the category, then the words&apos; lengths</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>words of %1 or %2 letters</source>
        <translation>mots de %1 ou %2 lettres</translation>
    </message>
    <message>
        <source>words of %1 to %2 letters</source>
        <translation>mots de %1 à %2 lettres</translation>
    </message>
    <message>
        <source>words of %1 letters or more</source>
        <translation>mots de %1 lettres ou plus</translation>
    </message>
    <message>
        <source>cannot draw the sheet</source>
        <translation>impossible de dessiner la fiche</translation>
    </message>
    <message>
        <source>cannot finish the sheet</source>
        <translation>impossible de terminer la fiche</translation>
    </message>
    <message>
        <source>Lists, adds, imports, removes and checks the words of Tamvory&apos;s word file.

Commands:
  list                          COUNT&lt;TAB&gt;NAME for each header, in file order
  list CATEGORY [--length CLASS] [--sorted]
                                the words under every header named CATEGORY,
                                one a line; CLASS is small (3 or 4 characters),
                                medium (5 to 9) or long (10 or more)
  add WORD --category NAME [--dry-run]
                                add one word, by the Add Word dialog&apos;s rules
  import FILE --category NAME [--dry-run] [--verbose]
                                add every non-blank line of FILE (- for standard
                                input) in one save
  remove WORD [--category NAME] [--dry-run]
                                remove the word (only under that header when given)
  remove --from-file FILE [--category NAME] [--dry-run] [--verbose]
                                remove every word of FILE in one save
  check                         report whatever is odd in the word file
  sheet CATEGORY [--length CLASS] -o FILE.pdf
                                write a printable sheet of the category&apos;s words
  sheet CATEGORY --from-file LIST [--length CLASS] -o FILE.pdf
                                only the words of LIST (- for standard input)
                                that stand under CATEGORY, naming the others

Category names are matched ignoring letter case and the spaces at their ends.
Without --word-file, the word file is the game&apos;s own: that of the word list
in the player&apos;s language (English, French, German or Spanish; else English),
or that of --words LANGUAGE, or of the environment&apos;s TAMVORY_WORDS.
Exit status: 0 done (every line added or there already), 1 something refused
or failed, or check found something (the reasons on standard error),
2 usage error.</source>
        <extracomment>--help: the commands, options and placeholders in capitals stay as typed; keep the column of the explanations and lines under 80 characters</extracomment>
        <translation>Liste, ajoute, importe, retire et vérifie les mots du fichier de mots de
Tamvory.

Commandes&#xa0;:
  list                          COUNT&lt;TAB&gt;NAME pour chaque en-tête, dans l’ordre
                                du fichier
  list CATEGORY [--length CLASS] [--sorted]
                                les mots sous chaque en-tête nommé CATEGORY, un
                                par ligne&#xa0;; CLASS vaut small (3 ou 4
                                caractères), medium (5 à 9) ou long (10 ou plus)
  add WORD --category NAME [--dry-run]
                                ajoute un mot, selon les règles de la fenêtre
                                «&#xa0;Ajouter un nouveau mot&#xa0;»
  import FILE --category NAME [--dry-run] [--verbose]
                                ajoute chaque ligne non vide de FILE (- pour
                                l’entrée standard) en un seul enregistrement
  remove WORD [--category NAME] [--dry-run]
                                retire le mot (seulement sous cet en-tête s’il
                                est donné)
  remove --from-file FILE [--category NAME] [--dry-run] [--verbose]
                                retire chaque mot de FILE en un seul
                                enregistrement
  check                         signale tout ce qui cloche dans le fichier de
                                mots
  sheet CATEGORY [--length CLASS] -o FILE.pdf
                                écrit une fiche imprimable des mots de la
                                catégorie
  sheet CATEGORY --from-file LIST [--length CLASS] -o FILE.pdf
                                seulement les mots de LIST (- pour l’entrée
                                standard) qui sont sous CATEGORY, en nommant les
                                autres

Les noms de catégorie sont comparés sans tenir compte de la casse ni des espaces
en début et en fin. Sans --word-file, le fichier de mots est celui du jeu&#xa0;:
celui de la liste de mots de la langue du joueur (anglais, français, allemand ou
espagnol&#xa0;; sinon l’anglais), ou celui de --words LANGUAGE, ou de la variable
d’environnement TAMVORY_WORDS.
Code de sortie&#xa0;: 0 réussite (chaque ligne ajoutée ou déjà présente), 1 refus
ou échec, ou check a trouvé quelque chose (les raisons sur la sortie d’erreur),
2 erreur d’utilisation.</translation>
    </message>
    <message>
        <source>Use the game&apos;s word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>Utiliser la liste de mots du jeu de la langue &lt;language&gt;&#xa0;: en, fr, de ou es.</translation>
    </message>
</context>
</TS>
