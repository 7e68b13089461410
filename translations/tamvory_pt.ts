<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AddWord</name>
    <message>
        <source>The Word has been successfully added to the database !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in all the required fields first !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ! The Word length should be in between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ! The Word can not begin with &quot;####&quot;, which starts a category in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a tab or another control character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a double quote or a character that the database can not store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ! This Word is already present in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ! The category was not found in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ! The Word must hold at least one letter from A to Z.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddWordDialog</name>
    <message>
        <source>Tamvory !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a word to the database :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word to add, %1 to %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category to add the word to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the word to the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without adding a word</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Simple Nouns and Verbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animals and Insects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sports and Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countries, Cities and Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food and Drinks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computers and IT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Science</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famous People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music, Drama and Shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Literature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred during processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try contacting the software developer !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LengthClass</name>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Tamvory !%1Developed by Quinbel.</source>
        <extracomment>%1 is fifty spaces, which set the second piece apart in the title bar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit our website at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new game !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add your own word to our word database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change settings of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the game !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chances left :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Guesses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Guesses :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click an alphabet to select it :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess the letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamvory by Quinbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chances left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the caption&apos;s title, %2 its value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to close the current game ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word found !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ! No word was found in &quot;%1&quot; category with %2 word length !</source>
        <extracomment>%1 the category, %2 the word length chosen in Settings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the Word length or Category from Settings then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ! An unexpected error occured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact the software developer !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations ! You won the game. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Guesses: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Guesses: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry ! You lose the game ... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamvory is developed by Quinbel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Owner: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email ID : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Website : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed On: 05/Oct/07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feel free to report any bugs that u find in this game !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bye Bye !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for playing the game !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed by : Quinbel </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Change Settings of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Settings of the Game :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Length :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small  ( %1-%2 Characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium ( %1-%2 Characters )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long ( Above %1 Characters )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category that the next games draw their words from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep these settings for the next games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without changing the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a category first !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game settings has been changed successfully !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the positions of a spelled word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the count of letters, %2 the word spelled</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game: %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the word. %2. %3 left.</source>
        <extracomment>%1 the letter, %2 the word spelled, %3 the chances</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in the word. %2. %3 left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
