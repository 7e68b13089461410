<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddWord</name>
    <message>
        <source>The Word has been successfully added to the database !</source>
        <translation>Das Wort wurde zur Wortdatenbank hinzugefügt!</translation>
    </message>
    <message>
        <source>Please fill in all the required fields first !</source>
        <translation>Bitte füllen Sie zuerst alle Pflichtfelder aus!</translation>
    </message>
    <message>
        <source>Sorry ! The Word length should be in between %1 and %2.</source>
        <translation>Leider muss das Wort %1 bis %2 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not begin with &quot;####&quot;, which starts a category in the database.</source>
        <translation>Leider darf das Wort nicht mit „####“ beginnen, denn damit beginnt in der Wortdatenbank eine Kategorie.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a tab or another control character.</source>
        <translation>Leider darf das Wort keinen Tabulator und kein anderes Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a double quote or a character that the database can not store.</source>
        <translation>Leider darf das Wort kein gerades Anführungszeichen (&quot;) und kein Zeichen enthalten, das die Wortdatenbank nicht speichern kann.</translation>
    </message>
    <message>
        <source>Sorry ! This Word is already present in the database.</source>
        <translation>Dieses Wort ist bereits in der Wortdatenbank.</translation>
    </message>
    <message>
        <source>Sorry ! The category was not found in the database.</source>
        <translation>Leider wurde die Kategorie in der Wortdatenbank nicht gefunden.</translation>
    </message>
    <message>
        <source>Sorry ! The Word must hold at least one letter from A to Z.</source>
        <translation>Leider muss das Wort mindestens einen Buchstaben von A bis Z enthalten.</translation>
    </message>
</context>
<context>
    <name>AddWordDialog</name>
    <message>
        <source>Tamvory !</source>
        <translation>Tamvory!</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Add a new word</source>
        <translation>Neues Wort hinzufügen</translation>
    </message>
    <message>
        <source>Add a word to the database :</source>
        <translation>Neues Wort hinzufügen:</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Wort:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>The word to add, %1 to %2 characters</source>
        <translation>Das Wort, das hinzugefügt werden soll, %1 bis %2 Zeichen</translation>
    </message>
    <message>
        <source>The category to add the word to</source>
        <translation>Die Kategorie, zu der das Wort hinzugefügt wird</translation>
    </message>
    <message>
        <source>Add the word to the database</source>
        <translation>Das Wort zur Wortdatenbank hinzufügen</translation>
    </message>
    <message>
        <source>Close without adding a word</source>
        <translation>Schließen, ohne ein Wort hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Simple Nouns and Verbs</source>
        <translation>Einfache Nomen und Verben</translation>
    </message>
    <message>
        <source>Animals and Insects</source>
        <translation>Tiere und Insekten</translation>
    </message>
    <message>
        <source>Sports and Games</source>
        <translation>Sport und Spiele</translation>
    </message>
    <message>
        <source>Countries, Cities and Places</source>
        <translation>Länder, Städte und Orte</translation>
    </message>
    <message>
        <source>Food and Drinks</source>
        <translation>Essen und Trinken</translation>
    </message>
    <message>
        <source>Computers and IT</source>
        <translation>Computer und IT</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Wissenschaft</translation>
    </message>
    <message>
        <source>Famous People</source>
        <translation>Berühmte Personen</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Music, Drama and Shows</source>
        <translation>Musik, Theater und Shows</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Literatur</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>%1 is there already, at line %2</source>
        <translation>%1 steht schon in Zeile %2</translation>
    </message>
    <message>
        <source>%1 differs from %2 at line %3 only in letter case: New Game draws that word more often, and remove takes out only one of them</source>
        <translation>%1 unterscheidet sich von %2 in Zeile %3 nur in der Groß-/Kleinschreibung: „Neues Spiel“ zieht dieses Wort öfter, und remove entfernt nur eines davon</translation>
    </message>
    <message>
        <source>blank line</source>
        <translation>leere Zeile</translation>
    </message>
    <message>
        <source>line ends with LF alone, not CR LF</source>
        <translation>Zeile endet mit LF allein, nicht mit CR LF</translation>
    </message>
    <message>
        <source>line ends with CR alone, not CR LF</source>
        <translation>Zeile endet mit CR allein, nicht mit CR LF</translation>
    </message>
    <message>
        <source>last line has no CR LF at its end</source>
        <translation>letzte Zeile hat kein CR LF am Ende</translation>
    </message>
    <message>
        <source>not one item in double quotes alone on its line</source>
        <translation>nicht genau ein Eintrag in geraden Anführungszeichen allein in der Zeile</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined, the first at character %1</source>
        <translation>Bytes, die in Windows-1252 nicht belegt sind, das erste beim %1. Zeichen</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined: %1</source>
        <translation>Bytes, die in Windows-1252 nicht belegt sind: %1</translation>
    </message>
    <message>
        <source>NUL</source>
        <translation>NUL</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text (it starts with the byte-order mark %1), not Windows-1252: convert it with iconv -f UTF-16 -t WINDOWS-1252</source>
        <translation>die Datei ist UTF-16-Text (sie beginnt mit der Byte-Order-Mark %1), nicht Windows-1252: wandeln Sie sie mit iconv -f UTF-16 -t WINDOWS-1252 um</translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte-order mark (EF BB BF), which the game reads as the characters &quot;%1&quot; in front of the first item</source>
        <translation>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF), die das Spiel als die Zeichen „%1“ vor dem ersten Eintrag liest</translation>
    </message>
    <message>
        <source>not in the written form: %1</source>
        <translation>nicht in der geschriebenen Form: %1</translation>
    </message>
    <message>
        <source>control character %1 at character %2</source>
        <translation>Steuerzeichen %1 beim %2. Zeichen</translation>
    </message>
    <message>
        <source>UTF-8 text in the Windows-1252 file: the game shows &quot;%1&quot; where &quot;%2&quot; was meant</source>
        <translation>UTF-8-Text in der Windows-1252-Datei: das Spiel zeigt „%1“, wo „%2“ gemeint war</translation>
    </message>
    <message>
        <source>header %1 differs from &quot;%2&quot; in letter case, so Add Word does not find it</source>
        <translation>Überschrift %1 unterscheidet sich von „%2“ in der Groß-/Kleinschreibung, daher findet „Wort hinzufügen“ sie nicht</translation>
    </message>
    <message>
        <source>header %1 has spaces around its name, so neither New Game nor Add Word finds &quot;%2&quot; there</source>
        <translation>Überschrift %1 hat Leerzeichen um ihren Namen, daher finden weder „Neues Spiel“ noch „Wort hinzufügen“ dort „%2“</translation>
    </message>
    <message>
        <source>header %1 names none of the game&apos;s categories</source>
        <translation>Überschrift %1 nennt keine der Kategorien des Spiels</translation>
    </message>
    <message>
        <source>a second header of &quot;%1&quot;, after the one at line %2: New Game takes the words after it as words of &quot;%1&quot; too</source>
        <translation>eine zweite Überschrift von „%1“, nach der in Zeile %2: „Neues Spiel“ nimmt die Wörter danach ebenfalls als Wörter von „%1“</translation>
    </message>
    <message>
        <source>%1 stands before the first header, in no category</source>
        <translation>%1 steht vor der ersten Überschrift, in keiner Kategorie</translation>
    </message>
    <message>
        <source>empty item</source>
        <translation>leerer Eintrag</translation>
    </message>
    <message>
        <source>%1 is shorter than %2 characters</source>
        <translation>%1 ist kürzer als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters (%3)</source>
        <translation>%1 ist länger als %2 Zeichen (%3)</translation>
    </message>
    <message>
        <source>%1 holds no letter from A to Z, which a tile uncovers: New Game never draws it</source>
        <translation>%1 enthält keinen Buchstaben von A bis Z, den ein Plättchen aufdeckt: „Neues Spiel“ zieht es nie</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>keine Überschrift für die Kategorie „%1“</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no words: New Game gives &quot;No word found !&quot;</source>
        <translation>die Kategorie „%1“ hat keine Wörter: „Neues Spiel“ meldet „Kein Wort gefunden!“</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no word of %2 characters: with the word length %3 in Settings, New Game gives &quot;No word found !&quot;</source>
        <translation>die Kategorie „%1“ hat kein Wort mit %2 Zeichen: mit der Wortlänge „%3“ in den Einstellungen meldet „Neues Spiel“ „Kein Wort gefunden!“</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>An unexpected error occurred during processing.</source>
        <translation>Bei der Verarbeitung ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please try contacting the software developer !</source>
        <translation>Bitte wenden Sie sich an den Entwickler der Software!</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>cannot write a file in memory</source>
        <translation>kann keine Datei im Speicher schreiben</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>kann nicht öffnen</translation>
    </message>
    <message>
        <source>the word file kept changing while words were imported</source>
        <translation>die Wortdatei hat sich beim Importieren der Wörter immer wieder geändert</translation>
    </message>
    <message>
        <source>cannot write the new word file</source>
        <translation>kann die neue Wortdatei nicht schreiben</translation>
    </message>
    <message>
        <source>cannot copy into the new word file</source>
        <translation>kann nicht in die neue Wortdatei kopieren</translation>
    </message>
    <message>
        <source>cannot make the new word file</source>
        <translation>kann die neue Wortdatei nicht anlegen</translation>
    </message>
    <message>
        <source>cannot sync the new word file</source>
        <translation>kann die neue Wortdatei nicht synchronisieren</translation>
    </message>
    <message>
        <source>cannot put the new word file in place</source>
        <translation>kann die neue Wortdatei nicht an ihren Platz setzen</translation>
    </message>
    <message>
        <source>cannot look at the new word file</source>
        <translation>kann die neue Wortdatei nicht untersuchen</translation>
    </message>
    <message>
        <source>cannot keep the word file&apos;s owner</source>
        <translation>kann den Eigentümer der Wortdatei nicht beibehalten</translation>
    </message>
    <message>
        <source>cannot set the new word file&apos;s permissions</source>
        <translation>kann die Zugriffsrechte der neuen Wortdatei nicht setzen</translation>
    </message>
    <message>
        <source>cannot open the word file&apos;s folder</source>
        <translation>kann den Ordner der Wortdatei nicht öffnen</translation>
    </message>
    <message>
        <source>cannot sync the word file&apos;s folder</source>
        <translation>kann den Ordner der Wortdatei nicht synchronisieren</translation>
    </message>
    <message>
        <source>cannot lock the word file</source>
        <translation>kann die Wortdatei nicht sperren</translation>
    </message>
    <message>
        <source>cannot make the word file&apos;s folder</source>
        <translation>kann den Ordner der Wortdatei nicht anlegen</translation>
    </message>
    <message>
        <source>the word file kept changing while it was saved</source>
        <translation>die Wortdatei hat sich beim Speichern immer wieder geändert</translation>
    </message>
    <message>
        <source>the word file is read-only</source>
        <translation>die Wortdatei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 what failed, %2 the file</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <extracomment>%1 what failed, %2 the file, %3 the system&apos;s reason</extracomment>
        <translation>%1 (%2): %3.</translation>
    </message>
    <message>
        <source>cannot look at the word file</source>
        <translation>kann die Wortdatei nicht untersuchen</translation>
    </message>
    <message>
        <source>cannot read the word file</source>
        <translation>kann die Wortdatei nicht lesen</translation>
    </message>
    <message>
        <source>cannot open the word file</source>
        <translation>kann die Wortdatei nicht öffnen</translation>
    </message>
    <message>
        <source>the word file is no regular file</source>
        <translation>die Wortdatei ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Play the word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>Die Wortliste in &lt;language&gt; spielen: en, fr, de oder es.</translation>
    </message>
    <message>
        <source>Tamvory, the word game: uncover a hidden word letter by letter.
The word list played is that of the player&apos;s language (English,
French, German or Spanish; else English), or that of --words, or
that of the environment&apos;s TAMVORY_WORDS.</source>
        <translation>Tamvory, das Wortspiel: Decken Sie ein verborgenes Wort Buchstabe für Buchstabe auf.
Gespielt wird die Wortliste in der Sprache des Spielers (Englisch,
Französisch, Deutsch oder Spanisch; sonst Englisch), die von --words
oder die der Umgebungsvariable TAMVORY_WORDS.</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>„%1 --help“ zeigt weitere Informationen</translation>
    </message>
    <message>
        <source>%1: playing the list of the player&apos;s language</source>
        <translation>%1: Gespielt wird die Liste in der Sprache des Spielers</translation>
    </message>
</context>
<context>
    <name>LengthClass</name>
    <message>
        <source>Small</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Tamvory !%1Developed by Quinbel.</source>
        <extracomment>%1 is fifty spaces, which set the second piece apart in the title bar.</extracomment>
        <translation>  Tamvory!%1Entwickelt von Quinbel.</translation>
    </message>
    <message>
        <source>Visit our website at %1</source>
        <translation>Besuchen Sie unsere Website: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Start a new game !</source>
        <translation>Ein neues Spiel beginnen!</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Wort hinzufügen</translation>
    </message>
    <message>
        <source>Add your own word to our word database.</source>
        <translation>Fügen Sie Ihr eigenes Wort zu unserer Wortdatenbank hinzu.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Change settings of the game.</source>
        <translation>Die Einstellungen des Spiels ändern.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About this game</source>
        <translation>Über dieses Spiel</translation>
    </message>
    <message>
        <source>Quit the game !</source>
        <translation>Spiel beenden!</translation>
    </message>
    <message>
        <source>Quit this game</source>
        <translation>Dieses Spiel beenden</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Wort:</translation>
    </message>
    <message>
        <source>Chances left :</source>
        <translation>Versuche:</translation>
    </message>
    <message>
        <source>Correct Guesses:</source>
        <translation>Treffer:</translation>
    </message>
    <message>
        <source>Wrong Guesses :</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Click an alphabet to select it :</source>
        <translation>Wählen Sie einen Buchstaben:</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>Guess the letter %1</source>
        <translation>Den Buchstaben %1 raten</translation>
    </message>
    <message>
        <source>Tamvory by Quinbel</source>
        <translation>Tamvory von Quinbel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Chances left</source>
        <translation>Verbleibende Versuche</translation>
    </message>
    <message>
        <source>Correct guesses</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Wrong guesses</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the caption&apos;s title, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation>Tamvory!</translation>
    </message>
    <message>
        <source>Do you want to close the current game ?</source>
        <translation>Möchten Sie das laufende Spiel beenden?</translation>
    </message>
    <message>
        <source>No word found !</source>
        <translation>Kein Wort gefunden!</translation>
    </message>
    <message>
        <source>Sorry ! No word was found in &quot;%1&quot; category with %2 word length !</source>
        <extracomment>%1 the category, %2 the word length chosen in Settings</extracomment>
        <translation>Leider wurde in der Kategorie „%1“ mit der Wortlänge „%2“ kein Wort gefunden!</translation>
    </message>
    <message>
        <source>Change the Word length or Category from Settings then try again.</source>
        <translation>Ändern Sie unter „Einstellungen“ die Wortlänge oder die Kategorie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sorry ! An unexpected error occured.</source>
        <translation>Leider ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please contact the software developer !</source>
        <translation>Bitte wenden Sie sich an den Entwickler der Software!</translation>
    </message>
    <message>
        <source>Congratulations ! You won the game. </source>
        <translation>Herzlichen Glückwunsch! Sie haben gewonnen. </translation>
    </message>
    <message>
        <source>Correct Guesses: %1</source>
        <translation>Treffer: %1</translation>
    </message>
    <message>
        <source>Wrong Guesses: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Sorry ! You lose the game ... </source>
        <translation>Schade! Sie haben verloren … </translation>
    </message>
    <message>
        <source>About :</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>Tamvory is developed by Quinbel.</source>
        <translation>Tamvory wird von Quinbel entwickelt.</translation>
    </message>
    <message>
        <source>Company Owner: %1</source>
        <translation>Inhaber: %1</translation>
    </message>
    <message>
        <source>Email ID : %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Company Website : %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>Completed On: 05/Oct/07</source>
        <translation>Fertiggestellt am: 05.10.07</translation>
    </message>
    <message>
        <source>Feel free to report any bugs that u find in this game !</source>
        <translation>Melden Sie uns gern alle Fehler, die Sie in diesem Spiel finden!</translation>
    </message>
    <message>
        <source>Bye Bye !</source>
        <translation>Tschüss!</translation>
    </message>
    <message>
        <source>Thanks for playing the game !</source>
        <translation>Danke fürs Spielen!</translation>
    </message>
    <message>
        <source>Developed by : Quinbel </source>
        <translation>Entwickelt von: Quinbel </translation>
    </message>
</context>
<context>
    <name>Notify</name>
    <message>
        <source>Error !</source>
        <translation>Fehler!</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Change Settings of the game.</source>
        <translation>Spieleinstellungen ändern</translation>
    </message>
    <message>
        <source>Change Settings of the Game :</source>
        <translation>Spieleinstellungen ändern:</translation>
    </message>
    <message>
        <source>Word Length :</source>
        <translation>Wortlänge:</translation>
    </message>
    <message>
        <source>Small  ( %1-%2 Characters)</source>
        <translation>Kurz (%1–%2 Zeichen)</translation>
    </message>
    <message>
        <source>Medium ( %1-%2 Characters )</source>
        <translation>Mittel (%1–%2 Zeichen)</translation>
    </message>
    <message>
        <source>Long ( Above %1 Characters )</source>
        <translation>Lang (über %1 Zeichen)</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The category that the next games draw their words from</source>
        <translation>Die Kategorie, aus der die nächsten Spiele ihre Wörter ziehen</translation>
    </message>
    <message>
        <source>Keep these settings for the next games</source>
        <translation>Diese Einstellungen für die nächsten Spiele behalten</translation>
    </message>
    <message>
        <source>Close without changing the settings</source>
        <translation>Schließen, ohne die Einstellungen zu ändern</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Please select a category first !</source>
        <translation>Bitte wählen Sie zuerst eine Kategorie aus!</translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation>Tamvory!</translation>
    </message>
    <message>
        <source>Game settings has been changed successfully !</source>
        <translation>Die Spieleinstellungen wurden geändert!</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 chance</source>
        <translation>%1 Versuch</translation>
    </message>
    <message>
        <source>%1 chances</source>
        <translation>%1 Versuche</translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation>%1 Buchstabe</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 Buchstaben</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the positions of a spelled word.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>No word yet</source>
        <translation>Noch kein Wort</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the count of letters, %2 the word spelled</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>New game: %1, %2.</source>
        <translation>Neues Spiel: %1, %2.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. %3 left.</source>
        <extracomment>%1 the letter, %2 the word spelled, %3 the chances</extracomment>
        <translation>%1 kommt im Wort vor. %2. Noch %3.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2. %3 left.</source>
        <translation>%1 kommt im Wort nicht vor. %2. Noch %3.</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>%1 wurde schon geraten.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>Es läuft kein Spiel.</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>Das Wort war %1.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 is %2 or %3, not &quot;%4&quot;</source>
        <translation>%1 ist %2 oder %3, nicht „%4“</translation>
    </message>
</context>
<context>
    <name>tamvory-words</name>
    <message>
        <source>the word file has no header for the category &quot;%1&quot;</source>
        <translation>die Wortdatei hat keine Überschrift für die Kategorie „%1“</translation>
    </message>
    <message>
        <source>dry run: would add %1 under &quot;%2&quot;</source>
        <translation>Probelauf: würde %1 unter „%2“ hinzufügen</translation>
    </message>
    <message>
        <source>no word given</source>
        <translation>kein Wort angegeben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>dry run: would add %1, already present %2, refused %3%4</source>
        <translation>Probelauf: würde %1 hinzufügen, %2 schon vorhanden, %3 abgelehnt%4</translation>
    </message>
    <message>
        <source>added %1, already present %2, refused %3%4</source>
        <translation>%1 hinzugefügt, %2 schon vorhanden, %3 abgelehnt%4</translation>
    </message>
    <message>
        <source>not under the category &quot;%1&quot;</source>
        <translation>nicht unter der Kategorie „%1“</translation>
    </message>
    <message>
        <source>not in the word file</source>
        <translation>nicht in der Wortdatei</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>dry run: would remove %1</source>
        <translation>Probelauf: würde %1 entfernen</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>would be taken from &quot;%1&quot;</source>
        <translation>würde aus „%1“ entfernt</translation>
    </message>
    <message>
        <source>taken from &quot;%1&quot;</source>
        <translation>aus „%1“ entfernt</translation>
    </message>
    <message>
        <source>would be taken from before the first header</source>
        <translation>würde aus dem Teil vor der ersten Überschrift entfernt</translation>
    </message>
    <message>
        <source>taken from before the first header</source>
        <translation>aus dem Teil vor der ersten Überschrift entfernt</translation>
    </message>
    <message>
        <source>dry run: would remove %1, not found %2, refused %3%4</source>
        <translation>Probelauf: würde %1 entfernen, %2 nicht gefunden, %3 abgelehnt%4</translation>
    </message>
    <message>
        <source>removed %1, not found %2, refused %3%4</source>
        <translation>%1 entfernt, %2 nicht gefunden, %3 abgelehnt%4</translation>
    </message>
    <message>
        <source>Use the word file at &lt;path&gt;.</source>
        <translation>Die Wortdatei unter &lt;path&gt; verwenden.</translation>
    </message>
    <message>
        <source>The category of add, import and remove (letter case and spaces at its ends ignored).</source>
        <translation>Die Kategorie von add, import und remove (Groß-/Kleinschreibung und Leerzeichen an den Enden egal).</translation>
    </message>
    <message>
        <source>list and sheet: only words of &lt;class&gt;: small, medium or long.</source>
        <translation>list und sheet: nur Wörter von &lt;class&gt;: small, medium oder long.</translation>
    </message>
    <message>
        <source>list: in alphabetical order.</source>
        <translation>list: in alphabetischer Reihenfolge.</translation>
    </message>
    <message>
        <source>import and remove: show every refused line (and word already present or not found), not the first 20 of each reason.</source>
        <translation>import und remove: jede abgelehnte Zeile zeigen (und jedes schon vorhandene oder nicht gefundene Wort), nicht nur die ersten 20 jedes Grundes.</translation>
    </message>
    <message>
        <source>add, import and remove: tell what would be done, and write nothing.</source>
        <translation>add, import und remove: sagen, was getan würde, und nichts schreiben.</translation>
    </message>
    <message>
        <source>remove: every word of the list in &lt;file&gt;; sheet: only its words.</source>
        <translation>remove: jedes Wort der Liste in &lt;file&gt;; sheet: nur deren Wörter.</translation>
    </message>
    <message>
        <source>sheet: the PDF file to write (- for standard output).</source>
        <translation>sheet: die zu schreibende PDF-Datei (- für die Standardausgabe).</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 kennt kein --%2</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>falsche Anzahl von Argumenten für %1</translation>
    </message>
    <message>
        <source>%1 needs --category NAME</source>
        <translation>%1 braucht --category NAME</translation>
    </message>
    <message>
        <source>sheet needs -o FILE.pdf</source>
        <translation>sheet braucht -o FILE.pdf</translation>
    </message>
    <message>
        <source>--length is small, medium or long, not &quot;%1&quot;</source>
        <extracomment>small, medium and long are the values typed, as they stay</extracomment>
        <translation>--length ist small, medium oder long, nicht „%1“</translation>
    </message>
    <message>
        <source>no word file at %1</source>
        <translation>keine Wortdatei unter %1</translation>
    </message>
    <message>
        <source>list, add, import, remove, check or sheet.</source>
        <translation>list, add, import, remove, check oder sheet.</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>ein leerer Dateiname nennt keine Datei</translation>
    </message>
    <message>
        <source>%1: the file name is not UTF-8 text, and the tool names files in UTF-8 only: rename the file</source>
        <translation>%1: der Dateiname ist kein UTF-8-Text, und das Werkzeug benennt Dateien nur in UTF-8: benennen Sie die Datei um</translation>
    </message>
    <message>
        <source>no category is named &quot;%1&quot;; the game&apos;s categories are: %2</source>
        <translation>keine Kategorie heißt „%1“; die Kategorien des Spiels sind: %2</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(Standardeingabe)</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>kann die Standardeingabe nicht lesen: %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>sie ist geschlossen</translation>
    </message>
    <message>
        <source>%1: UTF-16 text (it starts with a UTF-16 byte-order mark), not UTF-8; nothing was taken from it: convert it with iconv -f UTF-16 -t UTF-8</source>
        <translation>%1: UTF-16-Text (beginnt mit einer UTF-16-Byte-Order-Mark), kein UTF-8; nichts wurde übernommen: wandeln Sie ihn mit iconv -f UTF-16 -t UTF-8 um</translation>
    </message>
    <message>
        <source>%1:%2: a NUL byte: a binary file or UTF-16 text, not a UTF-8 word list; nothing was taken from it (iconv -f UTF-16 -t UTF-8 converts a UTF-16 list)</source>
        <translation>%1:%2: ein NUL-Byte: eine Binärdatei oder UTF-16-Text, keine UTF-8-Wortliste; nichts wurde übernommen (iconv -f UTF-16 -t UTF-8 wandelt eine UTF-16-Liste um)</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>„%1 --help“ zeigt weitere Informationen</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>keine Überschrift für die Kategorie „%1“</translation>
    </message>
    <message>
        <source>not under %1</source>
        <translation>nicht unter %1</translation>
    </message>
    <message>
        <source>under %1, but not one of its %2</source>
        <translation>unter %1, aber keines ihrer %2</translation>
    </message>
    <message>
        <source>--length and --sorted go with list CATEGORY</source>
        <translation>--length und --sorted gehören zu list CATEGORY</translation>
    </message>
    <message>
        <source>1 finding in %1</source>
        <translation>1 Befund in %1</translation>
    </message>
    <message>
        <source>%1 findings in %2</source>
        <translation>%1 Befunde in %2</translation>
    </message>
    <message>
        <source>no words to print under &quot;%1&quot;</source>
        <translation>keine Wörter zum Drucken unter „%1“</translation>
    </message>
    <message numerus="yes">
        <source>%n words on %1</source>
        <translation>
            <numerusform>%n Wort in %1</numerusform>
            <numerusform>%n Wörter in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a character the word file cannot store</source>
        <translation>ein Zeichen, das die Wortdatei nicht speichern kann</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>ein Steuerzeichen</translation>
    </message>
    <message>
        <source>a double quote</source>
        <translation>ein gerades Anführungszeichen</translation>
    </message>
    <message>
        <source>a comma</source>
        <translation>ein Komma</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>a semicolon</source>
        <translation>ein Semikolon</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>einen Tabulator</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The separators of a line&apos;s words, the last two: &quot;commas, a semicolon and tabs&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <translation>das Steuerzeichen U+%1</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>falsche Länge</translation>
    </message>
    <message>
        <source>1 character, but a word has %1 to %2</source>
        <translation>1 Zeichen, aber ein Wort hat %1 bis %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters, but a word has %1 to %2</source>
        <translation>
            <numerusform>%n Zeichen, aber ein Wort hat %1 bis %2</numerusform>
            <numerusform>%n Zeichen, aber ein Wort hat %1 bis %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be stored in the word file</source>
        <translation>%1 kann nicht in der Wortdatei gespeichert werden</translation>
    </message>
    <message>
        <source>begins as a header</source>
        <translation>beginnt wie eine Überschrift</translation>
    </message>
    <message>
        <source>begins with &quot;####&quot;, which would make it a category header</source>
        <translation>beginnt mit „####“, was es zu einer Kategorie-Überschrift machen würde</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>enthält %1</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>schon vorhanden</translation>
    </message>
    <message>
        <source>already in the word file</source>
        <translation>schon in der Wortdatei</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>kein Wort</translation>
    </message>
    <message>
        <source>no letter</source>
        <translation>kein Buchstabe</translation>
    </message>
    <message>
        <source>holds no letter from A to Z, so no tile could uncover it</source>
        <translation>enthält keinen Buchstaben von A bis Z, also könnte kein Plättchen es aufdecken</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>kein UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text (byte 0x%1)</source>
        <translation>kein UTF-8-Text (Byte 0x%1)</translation>
    </message>
    <message>
        <source>a line too long</source>
        <translation>eine zu lange Zeile</translation>
    </message>
    <message>
        <source>a line of %1 bytes, longer than any word</source>
        <translation>eine Zeile von %1 Bytes, länger als jedes Wort</translation>
    </message>
    <message>
        <source>more than one word</source>
        <translation>mehr als ein Wort</translation>
    </message>
    <message>
        <source>one word a line: this line holds %1 words separated by %2</source>
        <translation>ein Wort pro Zeile: diese Zeile enthält %1 Wörter, getrennt durch %2</translation>
    </message>
    <message>
        <source>already on line %1</source>
        <translation>schon in Zeile %1</translation>
    </message>
    <message>
        <source>already under &quot;%1&quot;</source>
        <translation>schon unter „%1“</translation>
    </message>
    <message>
        <source>already in the word file, before the first header</source>
        <translation>schon in der Wortdatei, vor der ersten Überschrift</translation>
    </message>
    <message>
        <source>refused for %1</source>
        <translation>abgelehnt (%1)</translation>
    </message>
    <message>
        <source>%1: %2 more lines %3 not shown (--verbose shows every line)</source>
        <translation>%1: %2 weitere Zeilen nicht gezeigt: %3 (--verbose zeigt jede Zeile)</translation>
    </message>
    <message>
        <source>%1: its lines that are not UTF-8 read as Windows-1252 text: convert the list with iconv -f WINDOWS-1252 -t UTF-8</source>
        <translation>%1: ihre Zeilen, die kein UTF-8 sind, lesen sich als Windows-1252-Text: wandeln Sie die Liste mit iconv -f WINDOWS-1252 -t UTF-8 um</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>lines of a kind</comment>
        <extracomment>A count of refused lines and their kind of refusal: &quot;2 wrong length&quot;</extracomment>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>%1: is the word file; a sheet is never written over it</source>
        <translation>%1: ist die Wortdatei; ein Blatt wird nie über sie geschrieben</translation>
    </message>
    <message>
        <source>%1: is the word file&apos;s lock; a sheet is never written over it</source>
        <translation>%1: ist die Sperre der Wortdatei; ein Blatt wird nie über sie geschrieben</translation>
    </message>
    <message>
        <source>%1: is a folder; -o names the sheet&apos;s file, such as %2</source>
        <translation>%1: ist ein Ordner; -o nennt die Datei des Blatts, etwa %2</translation>
    </message>
    <message>
        <source>%1: is neither empty nor a PDF file; a sheet is written only over an empty file or an earlier sheet</source>
        <translation>%1: ist weder leer noch eine PDF-Datei; ein Blatt wird nur über eine leere Datei oder ein früheres Blatt geschrieben</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Vorhandene Datei %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>(standard output)</source>
        <translation>(Standardausgabe)</translation>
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
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>words of %1 or %2 letters</source>
        <translation>Wörter mit %1 oder %2 Buchstaben</translation>
    </message>
    <message>
        <source>words of %1 to %2 letters</source>
        <translation>Wörter mit %1 bis %2 Buchstaben</translation>
    </message>
    <message>
        <source>words of %1 letters or more</source>
        <translation>Wörter mit %1 oder mehr Buchstaben</translation>
    </message>
    <message>
        <source>cannot draw the sheet</source>
        <translation>kann das Blatt nicht zeichnen</translation>
    </message>
    <message>
        <source>cannot finish the sheet</source>
        <translation>kann das Blatt nicht fertigstellen</translation>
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
        <translation>Listet die Wörter der Wortdatei von Tamvory auf, fügt sie hinzu, importiert,
entfernt und prüft sie.

Befehle:
  list                          COUNT&lt;TAB&gt;NAME für jede Überschrift, in der
                                Reihenfolge der Datei
  list CATEGORY [--length CLASS] [--sorted]
                                die Wörter unter jeder Überschrift namens
                                CATEGORY, eines pro Zeile; CLASS ist small (3
                                oder 4 Zeichen), medium (5 bis 9) oder long (10
                                oder mehr)
  add WORD --category NAME [--dry-run]
                                ein Wort hinzufügen, nach den Regeln des
                                Fensters „Neues Wort hinzufügen“
  import FILE --category NAME [--dry-run] [--verbose]
                                jede nicht leere Zeile von FILE (- für die
                                Standardeingabe) in einem Speichervorgang
                                hinzufügen
  remove WORD [--category NAME] [--dry-run]
                                das Wort entfernen (nur unter dieser
                                Überschrift, wenn angegeben)
  remove --from-file FILE [--category NAME] [--dry-run] [--verbose]
                                jedes Wort von FILE in einem Speichervorgang
                                entfernen
  check                         alles melden, was in der Wortdatei auffällt
  sheet CATEGORY [--length CLASS] -o FILE.pdf
                                ein druckbares Blatt mit den Wörtern der
                                Kategorie schreiben
  sheet CATEGORY --from-file LIST [--length CLASS] -o FILE.pdf
                                nur die Wörter von LIST (- für die
                                Standardeingabe), die unter CATEGORY stehen;
                                die anderen werden genannt

Kategorienamen werden ohne Rücksicht auf Groß-/Kleinschreibung und Leerzeichen
an ihren Enden verglichen. Ohne --word-file ist die Wortdatei die des Spiels:
die der Wortliste in der Sprache des Spielers (Englisch, Französisch, Deutsch
oder Spanisch; sonst Englisch), die von --words LANGUAGE oder die der
Umgebungsvariable TAMVORY_WORDS.
Exit-Status: 0 erledigt (jede Zeile hinzugefügt oder schon vorhanden), 1 etwas
abgelehnt oder fehlgeschlagen, oder check hat etwas gefunden (die Gründe auf
der Standardfehlerausgabe), 2 Aufruffehler.</translation>
    </message>
    <message>
        <source>Use the game&apos;s word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>Die Wortliste des Spiels in &lt;language&gt; verwenden: en, fr, de oder es.</translation>
    </message>
</context>
</TS>
