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
    <name>DialogParts</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>Erreur&#xa0;!</translation>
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
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Start a new game !</source>
        <translation>Commencer une nouvelle partie&#xa0;!</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Ajouter</translation>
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
        <translation>Infos</translation>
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
        <source>Error !</source>
        <translation>Erreur&#xa0;!</translation>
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
        <translation>Terminé le&#xa0;: 05/oct./07</translation>
    </message>
    <message>
        <source>Feel free to report any bugs that u find in this game !</source>
        <translation>N’hésitez pas à signaler les bogues que vous trouvez dans ce jeu&#xa0;!</translation>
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
        <translation>Court (%1-%2 caractères)</translation>
    </message>
    <message>
        <source>Medium ( %1-%2 Characters )</source>
        <translation>Moyen (%1-%2 caractères)</translation>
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
</TS>
