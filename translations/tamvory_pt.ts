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
    <name>Check</name>
    <message>
        <source>%1 is there already, at line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 differs from %2 at line %3 only in letter case: New Game draws that word more often, and remove takes out only one of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line ends with LF alone, not CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line ends with CR alone, not CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last line has no CR LF at its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not one item in double quotes alone on its line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined, the first at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is UTF-16 text (it starts with the byte-order mark %1), not Windows-1252: convert it with iconv -f UTF-16 -t WINDOWS-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte-order mark (EF BB BF), which the game reads as the characters &quot;%1&quot; in front of the first item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in the written form: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control character %1 at character %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 text in the Windows-1252 file: the game shows &quot;%1&quot; where &quot;%2&quot; was meant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header %1 differs from &quot;%2&quot; in letter case, so Add Word does not find it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header %1 has spaces around its name, so neither New Game nor Add Word finds &quot;%2&quot; there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header %1 names none of the game&apos;s categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second header of &quot;%1&quot;, after the one at line %2: New Game takes the words after it as words of &quot;%1&quot; too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands before the first header, in no category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is shorter than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no letter from A to Z, which a tile uncovers: New Game never draws it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no words: New Game gives &quot;No word found !&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no word of %2 characters: with the word length %3 in Settings, New Game gives &quot;No word found !&quot;</source>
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
        <source>An unexpected error occurred during processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try contacting the software developer !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>cannot write a file in memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the word file kept changing while words were imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the new word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot copy into the new word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the new word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot sync the new word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot put the new word file in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot look at the new word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot keep the word file&apos;s owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot set the new word file&apos;s permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the word file&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot sync the word file&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock the word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the word file&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the word file kept changing while it was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the word file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 what failed, %2 the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <extracomment>%1 what failed, %2 the file, %3 the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot look at the word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the word file is no regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Play the word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamvory, the word game: uncover a hidden word letter by letter.
The word list played is that of the player&apos;s language (English,
French, German or Spanish; else English), or that of --words, or
that of the environment&apos;s TAMVORY_WORDS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: playing the list of the player&apos;s language</source>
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
    <name>Notify</name>
    <message>
        <source>Error !</source>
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
<context>
    <name>WordList</name>
    <message>
        <source>%1 is %2 or %3, not &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tamvory-words</name>
    <message>
        <source>the word file has no header for the category &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dry run: would add %1 under &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no word given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dry run: would add %1, already present %2, refused %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added %1, already present %2, refused %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not under the category &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in the word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dry run: would remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would be taken from &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taken from &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would be taken from before the first header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taken from before the first header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dry run: would remove %1, not found %2, refused %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed %1, not found %2, refused %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the word file at &lt;path&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category of add, import and remove (letter case and spaces at its ends ignored).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list and sheet: only words of &lt;class&gt;: small, medium or long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list: in alphabetical order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import and remove: show every refused line (and word already present or not found), not the first 20 of each reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add, import and remove: tell what would be done, and write nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove: every word of the list in &lt;file&gt;; sheet: only its words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheet: the PDF file to write (- for standard output).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs --category NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheet needs -o FILE.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--length is small, medium or long, not &quot;%1&quot;</source>
        <extracomment>small, medium and long are the values typed, as they stay</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no word file at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list, add, import, remove, check or sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file name is not UTF-8 text, and the tool names files in UTF-8 only: rename the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no category is named &quot;%1&quot;; the game&apos;s categories are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: UTF-16 text (it starts with a UTF-16 byte-order mark), not UTF-8; nothing was taken from it: convert it with iconv -f UTF-16 -t UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2: a NUL byte: a binary file or UTF-16 text, not a UTF-8 word list; nothing was taken from it (iconv -f UTF-16 -t UTF-8 converts a UTF-16 list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not under %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under %1, but not one of its %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--length and --sorted go with list CATEGORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 finding in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 findings in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no words to print under &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n words on %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>a character the word file cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a double quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The separators of a line&apos;s words, the last two: &quot;commas, a semicolon and tabs&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 character, but a word has %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n characters, but a word has %1 to %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be stored in the word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begins as a header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begins with &quot;####&quot;, which would make it a category header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no letter from A to Z, so no tile could uncover it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not UTF-8 text (byte 0x%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line of %1 bytes, longer than any word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one word a line: this line holds %1 words separated by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already under &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the word file, before the first header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 more lines %3 not shown (--verbose shows every line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its lines that are not UTF-8 read as Windows-1252 text: convert the list with iconv -f WINDOWS-1252 -t UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>lines of a kind</comment>
        <extracomment>A count of refused lines and their kind of refusal: &quot;2 wrong length&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is the word file; a sheet is never written over it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is the word file&apos;s lock; a sheet is never written over it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is a folder; -o names the sheet&apos;s file, such as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is neither empty nor a PDF file; a sheet is written only over an empty file or an earlier sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(standard output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <comment>page of pages</comment>
        <extracomment>A page&apos;s number on a sheet of several: &quot;2 / 5&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>sheet heading</comment>
        <extracomment>A sheet&apos;s heading: the category, then the words&apos; lengths</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words of %1 or %2 letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words of %1 to %2 letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words of %1 letters or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot draw the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot finish the sheet</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the game&apos;s word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
