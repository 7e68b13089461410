<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AddWord</name>
    <message>
        <source>The Word has been successfully added to the database !</source>
        <translation>Het woord is aan de woordenbank toegevoegd!</translation>
    </message>
    <message>
        <source>Please fill in all the required fields first !</source>
        <translation>Vul eerst alle verplichte velden in!</translation>
    </message>
    <message>
        <source>Sorry ! The Word length should be in between %1 and %2.</source>
        <translation>Helaas! Het woord moet %1 tot %2 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not begin with &quot;####&quot;, which starts a category in the database.</source>
        <translation>Helaas! Het woord mag niet met ‘####’ beginnen, want daarmee begint een categorie in de woordenbank.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a tab or another control character.</source>
        <translation>Helaas! Het woord mag geen tab of ander stuurteken bevatten.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a double quote or a character that the database can not store.</source>
        <translation>Helaas! Het woord mag geen recht aanhalingsteken (&quot;) bevatten, en geen teken dat de woordenbank niet kan opslaan.</translation>
    </message>
    <message>
        <source>Sorry ! This Word is already present in the database.</source>
        <translation>Helaas! Dit woord staat al in de woordenbank.</translation>
    </message>
    <message>
        <source>Sorry ! The category was not found in the database.</source>
        <translation>Helaas! De categorie is niet gevonden in de woordenbank.</translation>
    </message>
    <message>
        <source>Sorry ! The Word must hold at least one letter from A to Z.</source>
        <translation>Helaas! Het woord moet minstens één letter van A tot Z bevatten.</translation>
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
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Add a new word</source>
        <translation>Een nieuw woord toevoegen</translation>
    </message>
    <message>
        <source>Add a word to the database :</source>
        <translation>Een woord toevoegen:</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Woord:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categorie:</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>The word to add, %1 to %2 characters</source>
        <translation>Het woord om toe te voegen, %1 tot %2 tekens</translation>
    </message>
    <message>
        <source>The category to add the word to</source>
        <translation>De categorie waaraan het woord wordt toegevoegd</translation>
    </message>
    <message>
        <source>Add the word to the database</source>
        <translation>Het woord aan de woordenbank toevoegen</translation>
    </message>
    <message>
        <source>Close without adding a word</source>
        <translation>Sluiten zonder een woord toe te voegen</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Simple Nouns and Verbs</source>
        <translation>Eenvoudige woorden</translation>
    </message>
    <message>
        <source>Animals and Insects</source>
        <translation>Dieren en insecten</translation>
    </message>
    <message>
        <source>Sports and Games</source>
        <translation>Sport en spel</translation>
    </message>
    <message>
        <source>Countries, Cities and Places</source>
        <translation>Landen, steden en plaatsen</translation>
    </message>
    <message>
        <source>Food and Drinks</source>
        <translation>Eten en drinken</translation>
    </message>
    <message>
        <source>Computers and IT</source>
        <translation>Computers en IT</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Wetenschap</translation>
    </message>
    <message>
        <source>Famous People</source>
        <translation>Beroemdheden</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religie</translation>
    </message>
    <message>
        <source>Music, Drama and Shows</source>
        <translation>Muziek, theater en shows</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Literatuur</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>%1 is there already, at line %2</source>
        <translation>%1 staat er al, op regel %2</translation>
    </message>
    <message>
        <source>%1 differs from %2 at line %3 only in letter case: New Game draws that word more often, and remove takes out only one of them</source>
        <translation>%1 verschilt van %2 op regel %3 alleen in hoofdletters en kleine letters: ‘Nieuw spel’ kiest dat woord vaker, en remove haalt er maar één weg</translation>
    </message>
    <message>
        <source>blank line</source>
        <translation>lege regel</translation>
    </message>
    <message>
        <source>line ends with LF alone, not CR LF</source>
        <translation>regel eindigt met alleen LF, niet met CR LF</translation>
    </message>
    <message>
        <source>line ends with CR alone, not CR LF</source>
        <translation>regel eindigt met alleen CR, niet met CR LF</translation>
    </message>
    <message>
        <source>last line has no CR LF at its end</source>
        <translation>laatste regel heeft geen CR LF aan het eind</translation>
    </message>
    <message>
        <source>not one item in double quotes alone on its line</source>
        <translation>niet één item tussen rechte aanhalingstekens alleen op de regel</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined, the first at character %1</source>
        <translation>bytes die Windows-1252 niet definieert, de eerste op teken %1</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined: %1</source>
        <translation>bytes die Windows-1252 niet definieert: %1</translation>
    </message>
    <message>
        <source>NUL</source>
        <translation>NUL</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 of meer</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text (it starts with the byte-order mark %1), not Windows-1252: convert it with iconv -f UTF-16 -t WINDOWS-1252</source>
        <translation>het bestand is UTF-16-tekst (het begint met de byte-order-mark %1), geen Windows-1252: zet het om met iconv -f UTF-16 -t WINDOWS-1252</translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte-order mark (EF BB BF), which the game reads as the characters &quot;%1&quot; in front of the first item</source>
        <translation>het bestand begint met een UTF-8-byte-order-mark (EF BB BF), die het spel leest als de tekens ‘%1’ vóór het eerste item</translation>
    </message>
    <message>
        <source>not in the written form: %1</source>
        <translation>niet in de geschreven vorm: %1</translation>
    </message>
    <message>
        <source>control character %1 at character %2</source>
        <translation>stuurteken %1 op teken %2</translation>
    </message>
    <message>
        <source>UTF-8 text in the Windows-1252 file: the game shows &quot;%1&quot; where &quot;%2&quot; was meant</source>
        <translation>UTF-8-tekst in het Windows-1252-bestand: het spel toont ‘%1’ waar ‘%2’ bedoeld was</translation>
    </message>
    <message>
        <source>header %1 differs from &quot;%2&quot; in letter case, so Add Word does not find it</source>
        <translation>kop %1 verschilt van ‘%2’ in hoofdletters en kleine letters, dus ‘Woord toevoegen’ vindt hem niet</translation>
    </message>
    <message>
        <source>header %1 has spaces around its name, so neither New Game nor Add Word finds &quot;%2&quot; there</source>
        <translation>kop %1 heeft spaties rond zijn naam, dus ‘Nieuw spel’ en ‘Woord toevoegen’ vinden daar geen ‘%2’</translation>
    </message>
    <message>
        <source>header %1 names none of the game&apos;s categories</source>
        <translation>kop %1 noemt geen van de categorieën van het spel</translation>
    </message>
    <message>
        <source>a second header of &quot;%1&quot;, after the one at line %2: New Game takes the words after it as words of &quot;%1&quot; too</source>
        <translation>een tweede kop van ‘%1’, na die op regel %2: ‘Nieuw spel’ neemt de woorden erna ook als woorden van ‘%1’</translation>
    </message>
    <message>
        <source>%1 stands before the first header, in no category</source>
        <translation>%1 staat vóór de eerste kop, in geen enkele categorie</translation>
    </message>
    <message>
        <source>empty item</source>
        <translation>leeg item</translation>
    </message>
    <message>
        <source>%1 is shorter than %2 characters</source>
        <translation>%1 is korter dan %2 tekens</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters (%3)</source>
        <translation>%1 is langer dan %2 tekens (%3)</translation>
    </message>
    <message>
        <source>%1 holds no letter from A to Z, which a tile uncovers: New Game never draws it</source>
        <translation>%1 bevat geen letter van A tot Z, die een tegel onthult: ‘Nieuw spel’ kiest het nooit</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>geen kop voor de categorie ‘%1’</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no words: New Game gives &quot;No word found !&quot;</source>
        <translation>de categorie ‘%1’ heeft geen woorden: ‘Nieuw spel’ meldt ‘Geen woord gevonden!’</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no word of %2 characters: with the word length %3 in Settings, New Game gives &quot;No word found !&quot;</source>
        <translation>de categorie ‘%1’ heeft geen woord van %2 tekens: met woordlengte ‘%3’ bij Instellingen meldt ‘Nieuw spel’ ‘Geen woord gevonden!’</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>An unexpected error occurred during processing.</source>
        <translation>Er is een onverwachte fout opgetreden tijdens de verwerking.</translation>
    </message>
    <message>
        <source>Please try contacting the software developer !</source>
        <translation>Probeer contact op te nemen met de ontwikkelaar van de software!</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>cannot write a file in memory</source>
        <translation>kan geen bestand in het geheugen schrijven</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>kan niet openen</translation>
    </message>
    <message>
        <source>the word file kept changing while words were imported</source>
        <translation>het woordenbestand bleef veranderen terwijl woorden werden geïmporteerd</translation>
    </message>
    <message>
        <source>cannot write the new word file</source>
        <translation>kan het nieuwe woordenbestand niet schrijven</translation>
    </message>
    <message>
        <source>cannot copy into the new word file</source>
        <translation>kan niet naar het nieuwe woordenbestand kopiëren</translation>
    </message>
    <message>
        <source>cannot make the new word file</source>
        <translation>kan het nieuwe woordenbestand niet maken</translation>
    </message>
    <message>
        <source>cannot sync the new word file</source>
        <translation>kan het nieuwe woordenbestand niet synchroniseren</translation>
    </message>
    <message>
        <source>cannot put the new word file in place</source>
        <translation>kan het nieuwe woordenbestand niet op zijn plaats zetten</translation>
    </message>
    <message>
        <source>cannot look at the new word file</source>
        <translation>kan het nieuwe woordenbestand niet bekijken</translation>
    </message>
    <message>
        <source>cannot keep the word file&apos;s owner</source>
        <translation>kan de eigenaar van het woordenbestand niet behouden</translation>
    </message>
    <message>
        <source>cannot set the new word file&apos;s permissions</source>
        <translation>kan de rechten van het nieuwe woordenbestand niet instellen</translation>
    </message>
    <message>
        <source>cannot open the word file&apos;s folder</source>
        <translation>kan de map van het woordenbestand niet openen</translation>
    </message>
    <message>
        <source>cannot sync the word file&apos;s folder</source>
        <translation>kan de map van het woordenbestand niet synchroniseren</translation>
    </message>
    <message>
        <source>cannot lock the word file</source>
        <translation>kan het woordenbestand niet vergrendelen</translation>
    </message>
    <message>
        <source>cannot make the word file&apos;s folder</source>
        <translation>kan de map van het woordenbestand niet maken</translation>
    </message>
    <message>
        <source>the word file kept changing while it was saved</source>
        <translation>het woordenbestand bleef veranderen terwijl het werd opgeslagen</translation>
    </message>
    <message>
        <source>the word file is read-only</source>
        <translation>het woordenbestand is alleen-lezen</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 what failed, %2 the file</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 %2: %3.</source>
        <extracomment>%1 what failed, %2 the file, %3 the system&apos;s reason</extracomment>
        <translation>%1 %2: %3.</translation>
    </message>
    <message>
        <source>cannot look at the word file</source>
        <translation>kan het woordenbestand niet bekijken</translation>
    </message>
    <message>
        <source>cannot read the word file</source>
        <translation>kan het woordenbestand niet lezen</translation>
    </message>
    <message>
        <source>cannot open the word file</source>
        <translation>kan het woordenbestand niet openen</translation>
    </message>
    <message>
        <source>the word file is no regular file</source>
        <translation>het woordenbestand is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Play the word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>De woordenlijst in &lt;language&gt; spelen: en, fr, de of es.</translation>
    </message>
    <message>
        <source>Tamvory, the word game: uncover a hidden word letter by letter.
The word list played is that of the player&apos;s language (English,
French, German or Spanish; else English), or that of --words, or
that of the environment&apos;s TAMVORY_WORDS.</source>
        <translation>Tamvory, het woordspel: ontdek een verborgen woord letter voor letter.
Gespeeld wordt de woordenlijst in de taal van de speler (Engels,
Frans, Duits of Spaans; anders Engels), die van --words, of die
van de omgevingsvariabele TAMVORY_WORDS.</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>probeer ‘%1 --help’ voor meer informatie</translation>
    </message>
    <message>
        <source>%1: playing the list of the player&apos;s language</source>
        <translation>%1: de lijst in de taal van de speler wordt gespeeld</translation>
    </message>
</context>
<context>
    <name>LengthClass</name>
    <message>
        <source>Small</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middellang</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Tamvory !%1Developed by Quinbel.</source>
        <extracomment>%1 is fifty spaces, which set the second piece apart in the title bar.</extracomment>
        <translation>  Tamvory!%1Ontwikkeld door Quinbel.</translation>
    </message>
    <message>
        <source>Visit our website at %1</source>
        <translation>Bezoek onze website: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Start a new game !</source>
        <translation>Een nieuw spel beginnen!</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Woord toevoegen</translation>
    </message>
    <message>
        <source>Add your own word to our word database.</source>
        <translation>Voeg uw eigen woord toe aan onze woordenbank.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Change settings of the game.</source>
        <translation>De instellingen van het spel wijzigen.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>About this game</source>
        <translation>Over dit spel</translation>
    </message>
    <message>
        <source>Quit the game !</source>
        <translation>Spel afsluiten!</translation>
    </message>
    <message>
        <source>Quit this game</source>
        <translation>Dit spel afsluiten</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Woord:</translation>
    </message>
    <message>
        <source>Chances left :</source>
        <translation>Kansen over:</translation>
    </message>
    <message>
        <source>Correct Guesses:</source>
        <translation>Goede letters:</translation>
    </message>
    <message>
        <source>Wrong Guesses :</source>
        <translation>Foute letters:</translation>
    </message>
    <message>
        <source>Click an alphabet to select it :</source>
        <translation>Klik op een letter:</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Letter %1</translation>
    </message>
    <message>
        <source>Guess the letter %1</source>
        <translation>De letter %1 raden</translation>
    </message>
    <message>
        <source>Tamvory by Quinbel</source>
        <translation>Tamvory van Quinbel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Chances left</source>
        <translation>Kansen over</translation>
    </message>
    <message>
        <source>Correct guesses</source>
        <translation>Goede letters</translation>
    </message>
    <message>
        <source>Wrong guesses</source>
        <translation>Foute letters</translation>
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
        <translation>Wilt u het huidige spel beëindigen?</translation>
    </message>
    <message>
        <source>No word found !</source>
        <translation>Geen woord gevonden!</translation>
    </message>
    <message>
        <source>Sorry ! No word was found in &quot;%1&quot; category with %2 word length !</source>
        <extracomment>%1 the category, %2 the word length chosen in Settings</extracomment>
        <translation>Helaas! Er is geen woord gevonden in de categorie ‘%1’ met woordlengte ‘%2’!</translation>
    </message>
    <message>
        <source>Change the Word length or Category from Settings then try again.</source>
        <translation>Wijzig de woordlengte of de categorie bij Instellingen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Sorry ! An unexpected error occured.</source>
        <translation>Helaas! Er is een onverwachte fout opgetreden.</translation>
    </message>
    <message>
        <source>Please contact the software developer !</source>
        <translation>Neem contact op met de ontwikkelaar van de software!</translation>
    </message>
    <message>
        <source>Congratulations ! You won the game. </source>
        <translation>Gefeliciteerd! U hebt het spel gewonnen. </translation>
    </message>
    <message>
        <source>Correct Guesses: %1</source>
        <translation>Goede letters: %1</translation>
    </message>
    <message>
        <source>Wrong Guesses: %1</source>
        <translation>Foute letters: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punten: %1</translation>
    </message>
    <message>
        <source>Sorry ! You lose the game ... </source>
        <translation>Helaas! U hebt het spel verloren... </translation>
    </message>
    <message>
        <source>About :</source>
        <translation>Over:</translation>
    </message>
    <message>
        <source>Tamvory is developed by Quinbel.</source>
        <translation>Tamvory is ontwikkeld door Quinbel.</translation>
    </message>
    <message>
        <source>Company Owner: %1</source>
        <translation>Eigenaar van het bedrijf: %1</translation>
    </message>
    <message>
        <source>Email ID : %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Company Website : %1</source>
        <translation>Website van het bedrijf: %1</translation>
    </message>
    <message>
        <source>Completed On: 05/Oct/07</source>
        <translation>Voltooid op: 05/okt/07</translation>
    </message>
    <message>
        <source>Feel free to report any bugs that u find in this game !</source>
        <translation>Meld gerust alle fouten die u in dit spel vindt!</translation>
    </message>
    <message>
        <source>Bye Bye !</source>
        <translation>Tot ziens!</translation>
    </message>
    <message>
        <source>Thanks for playing the game !</source>
        <translation>Bedankt voor het spelen!</translation>
    </message>
    <message>
        <source>Developed by : Quinbel </source>
        <translation>Ontwikkeld door: Quinbel </translation>
    </message>
</context>
<context>
    <name>Notify</name>
    <message>
        <source>Error !</source>
        <translation>Fout!</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Change Settings of the game.</source>
        <translation>De instellingen van het spel wijzigen</translation>
    </message>
    <message>
        <source>Change Settings of the Game :</source>
        <translation>Spelinstellingen wijzigen:</translation>
    </message>
    <message>
        <source>Word Length :</source>
        <translation>Woordlengte:</translation>
    </message>
    <message>
        <source>Small  ( %1-%2 Characters)</source>
        <translation>Kort (%1-%2 tekens)</translation>
    </message>
    <message>
        <source>Medium ( %1-%2 Characters )</source>
        <translation>Middellang (%1-%2 tekens)</translation>
    </message>
    <message>
        <source>Long ( Above %1 Characters )</source>
        <translation>Lang (meer dan %1 tekens)</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categorie:</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The category that the next games draw their words from</source>
        <translation>De categorie waaruit de volgende spellen hun woorden halen</translation>
    </message>
    <message>
        <source>Keep these settings for the next games</source>
        <translation>Deze instellingen voor de volgende spellen bewaren</translation>
    </message>
    <message>
        <source>Close without changing the settings</source>
        <translation>Sluiten zonder de instellingen te wijzigen</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Please select a category first !</source>
        <translation>Kies eerst een categorie!</translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation>Tamvory!</translation>
    </message>
    <message>
        <source>Game settings has been changed successfully !</source>
        <translation>De instellingen van het spel zijn gewijzigd!</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 chance</source>
        <translation>%1 kans</translation>
    </message>
    <message>
        <source>%1 chances</source>
        <translation>%1 kansen</translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation>%1 letter</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 letters</translation>
    </message>
    <message>
        <source>space</source>
        <translation>spatie</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>vraagteken</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the positions of a spelled word.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>No word yet</source>
        <translation>Nog geen woord</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the count of letters, %2 the word spelled</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>New game: %1, %2.</source>
        <translation>Nieuw spel: %1, %2.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. %3 left.</source>
        <extracomment>%1 the letter, %2 the word spelled, %3 the chances</extracomment>
        <translation>De %1 zit in het woord. %2. Nog %3.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2. %3 left.</source>
        <translation>De %1 zit niet in het woord. %2. Nog %3.</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>De %1 is al geraden.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>Er loopt geen spel.</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>Het woord was %1.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 is %2 or %3, not &quot;%4&quot;</source>
        <translation>%1 is %2 of %3, niet ‘%4’</translation>
    </message>
</context>
<context>
    <name>tamvory-words</name>
    <message>
        <source>the word file has no header for the category &quot;%1&quot;</source>
        <translation>het woordenbestand heeft geen kop voor de categorie ‘%1’</translation>
    </message>
    <message>
        <source>dry run: would add %1 under &quot;%2&quot;</source>
        <translation>proefdraaien: zou %1 toevoegen onder ‘%2’</translation>
    </message>
    <message>
        <source>no word given</source>
        <translation>geen woord gegeven</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>dry run: would add %1, already present %2, refused %3%4</source>
        <translation>proefdraaien: %1 toe te voegen, %2 al aanwezig, %3 geweigerd%4</translation>
    </message>
    <message>
        <source>added %1, already present %2, refused %3%4</source>
        <translation>%1 toegevoegd, %2 al aanwezig, %3 geweigerd%4</translation>
    </message>
    <message>
        <source>not under the category &quot;%1&quot;</source>
        <translation>staat niet onder de categorie ‘%1’</translation>
    </message>
    <message>
        <source>not in the word file</source>
        <translation>staat niet in het woordenbestand</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>dry run: would remove %1</source>
        <translation>proefdraaien: %1 te verwijderen</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 verwijderd</translation>
    </message>
    <message>
        <source>would be taken from &quot;%1&quot;</source>
        <translation>zou worden weggehaald uit ‘%1’</translation>
    </message>
    <message>
        <source>taken from &quot;%1&quot;</source>
        <translation>weggehaald uit ‘%1’</translation>
    </message>
    <message>
        <source>would be taken from before the first header</source>
        <translation>zou worden weggehaald uit het deel vóór de eerste kop</translation>
    </message>
    <message>
        <source>taken from before the first header</source>
        <translation>weggehaald uit het deel vóór de eerste kop</translation>
    </message>
    <message>
        <source>dry run: would remove %1, not found %2, refused %3%4</source>
        <translation>proefdraaien: %1 te verwijderen, %2 niet gevonden, %3 geweigerd%4</translation>
    </message>
    <message>
        <source>removed %1, not found %2, refused %3%4</source>
        <translation>%1 verwijderd, %2 niet gevonden, %3 geweigerd%4</translation>
    </message>
    <message>
        <source>Use the word file at &lt;path&gt;.</source>
        <translation>Het woordenbestand op &lt;path&gt; gebruiken.</translation>
    </message>
    <message>
        <source>The category of add, import and remove (letter case and spaces at its ends ignored).</source>
        <translation>De categorie van add, import en remove (hoofdletters, kleine letters en spaties aan de uiteinden tellen niet).</translation>
    </message>
    <message>
        <source>list and sheet: only words of &lt;class&gt;: small, medium or long.</source>
        <translation>list en sheet: alleen woorden van &lt;class&gt;: small, medium of long.</translation>
    </message>
    <message>
        <source>list: in alphabetical order.</source>
        <translation>list: in alfabetische volgorde.</translation>
    </message>
    <message>
        <source>import and remove: show every refused line (and word already present or not found), not the first 20 of each reason.</source>
        <translation>import en remove: elke geweigerde regel tonen (en elk woord dat al aanwezig is of niet gevonden), niet alleen de eerste 20 van elke reden.</translation>
    </message>
    <message>
        <source>add, import and remove: tell what would be done, and write nothing.</source>
        <translation>add, import en remove: vertellen wat er zou gebeuren, en niets schrijven.</translation>
    </message>
    <message>
        <source>remove: every word of the list in &lt;file&gt;; sheet: only its words.</source>
        <translation>remove: elk woord van de lijst in &lt;file&gt;; sheet: alleen de woorden daarvan.</translation>
    </message>
    <message>
        <source>sheet: the PDF file to write (- for standard output).</source>
        <translation>sheet: het PDF-bestand om te schrijven (- voor standaarduitvoer).</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 kent geen --%2</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>verkeerd aantal argumenten voor %1</translation>
    </message>
    <message>
        <source>%1 needs --category NAME</source>
        <translation>%1 vraagt om --category NAME</translation>
    </message>
    <message>
        <source>sheet needs -o FILE.pdf</source>
        <translation>sheet vraagt om -o FILE.pdf</translation>
    </message>
    <message>
        <source>--length is small, medium or long, not &quot;%1&quot;</source>
        <extracomment>small, medium and long are the values typed, as they stay</extracomment>
        <translation>--length is small, medium of long, niet ‘%1’</translation>
    </message>
    <message>
        <source>no word file at %1</source>
        <translation>geen woordenbestand op %1</translation>
    </message>
    <message>
        <source>list, add, import, remove, check or sheet.</source>
        <translation>list, add, import, remove, check of sheet.</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 is meer dan één keer gegeven</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>geen opdracht gegeven</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>onbekende opdracht ‘%1’</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>een lege bestandsnaam noemt geen bestand</translation>
    </message>
    <message>
        <source>%1: the file name is not UTF-8 text, and the tool names files in UTF-8 only: rename the file</source>
        <translation>%1: de bestandsnaam is geen UTF-8-tekst, en het hulpmiddel noemt bestanden alleen in UTF-8: geef het bestand een andere naam</translation>
    </message>
    <message>
        <source>no category is named &quot;%1&quot;; the game&apos;s categories are: %2</source>
        <translation>geen categorie heet ‘%1’; de categorieën van het spel zijn: %2</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(standaardinvoer)</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>kan standaardinvoer niet lezen: %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>die is gesloten</translation>
    </message>
    <message>
        <source>%1: UTF-16 text (it starts with a UTF-16 byte-order mark), not UTF-8; nothing was taken from it: convert it with iconv -f UTF-16 -t UTF-8</source>
        <translation>%1: UTF-16-tekst (begint met een UTF-16-byte-order-mark), geen UTF-8; er is niets uit overgenomen: zet het om met iconv -f UTF-16 -t UTF-8</translation>
    </message>
    <message>
        <source>%1:%2: a NUL byte: a binary file or UTF-16 text, not a UTF-8 word list; nothing was taken from it (iconv -f UTF-16 -t UTF-8 converts a UTF-16 list)</source>
        <translation>%1:%2: een NUL-byte: een binair bestand of UTF-16-tekst, geen UTF-8-woordenlijst; er is niets uit overgenomen (iconv -f UTF-16 -t UTF-8 zet een UTF-16-lijst om)</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>probeer ‘%1 --help’ voor meer informatie</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>geen kop voor de categorie ‘%1’</translation>
    </message>
    <message>
        <source>not under %1</source>
        <translation>staat niet onder %1</translation>
    </message>
    <message>
        <source>under %1, but not one of its %2</source>
        <translation>staat onder %1, maar hoort niet bij de %2</translation>
    </message>
    <message>
        <source>--length and --sorted go with list CATEGORY</source>
        <translation>--length en --sorted horen bij list CATEGORY</translation>
    </message>
    <message>
        <source>1 finding in %1</source>
        <translation>1 bevinding in %1</translation>
    </message>
    <message>
        <source>%1 findings in %2</source>
        <translation>%1 bevindingen in %2</translation>
    </message>
    <message>
        <source>no words to print under &quot;%1&quot;</source>
        <translation>geen woorden om af te drukken onder ‘%1’</translation>
    </message>
    <message numerus="yes">
        <source>%n words on %1</source>
        <translation>
            <numerusform>%n woord in %1</numerusform>
            <numerusform>%n woorden in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a character the word file cannot store</source>
        <translation>een teken dat het woordenbestand niet kan opslaan</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>een stuurteken</translation>
    </message>
    <message>
        <source>a double quote</source>
        <translation>een recht aanhalingsteken</translation>
    </message>
    <message>
        <source>a comma</source>
        <translation>een komma</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>komma’s</translation>
    </message>
    <message>
        <source>a semicolon</source>
        <translation>een puntkomma</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>puntkomma’s</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>een tab</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabs</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The separators of a line&apos;s words, the last two: &quot;commas, a semicolon and tabs&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>een NUL</translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <translation>het stuurteken U+%1</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>verkeerde lengte</translation>
    </message>
    <message>
        <source>1 character, but a word has %1 to %2</source>
        <translation>1 teken, maar een woord heeft er %1 tot %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters, but a word has %1 to %2</source>
        <translation>
            <numerusform>%n teken, maar een woord heeft er %1 tot %2</numerusform>
            <numerusform>%n tekens, maar een woord heeft er %1 tot %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be stored in the word file</source>
        <translation>%1 kan niet in het woordenbestand worden opgeslagen</translation>
    </message>
    <message>
        <source>begins as a header</source>
        <translation>begint als een kop</translation>
    </message>
    <message>
        <source>begins with &quot;####&quot;, which would make it a category header</source>
        <translation>begint met ‘####’, wat er een categoriekop van zou maken</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>bevat %1</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>al aanwezig</translation>
    </message>
    <message>
        <source>already in the word file</source>
        <translation>al in het woordenbestand</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>geen woord</translation>
    </message>
    <message>
        <source>no letter</source>
        <translation>geen letter</translation>
    </message>
    <message>
        <source>holds no letter from A to Z, so no tile could uncover it</source>
        <translation>bevat geen letter van A tot Z, dus geen tegel zou het kunnen onthullen</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>geen UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text (byte 0x%1)</source>
        <translation>geen UTF-8-tekst (byte 0x%1)</translation>
    </message>
    <message>
        <source>a line too long</source>
        <translation>een te lange regel</translation>
    </message>
    <message>
        <source>a line of %1 bytes, longer than any word</source>
        <translation>een regel van %1 bytes, langer dan elk woord</translation>
    </message>
    <message>
        <source>more than one word</source>
        <translation>meer dan één woord</translation>
    </message>
    <message>
        <source>one word a line: this line holds %1 words separated by %2</source>
        <translation>één woord per regel: deze regel bevat %1 woorden gescheiden door %2</translation>
    </message>
    <message>
        <source>already on line %1</source>
        <translation>al op regel %1</translation>
    </message>
    <message>
        <source>already under &quot;%1&quot;</source>
        <translation>al onder ‘%1’</translation>
    </message>
    <message>
        <source>already in the word file, before the first header</source>
        <translation>al in het woordenbestand, vóór de eerste kop</translation>
    </message>
    <message>
        <source>refused for %1</source>
        <translation>geweigerd (%1)</translation>
    </message>
    <message>
        <source>%1: %2 more lines %3 not shown (--verbose shows every line)</source>
        <translation>%1: nog %2 regels niet getoond: %3 (--verbose toont elke regel)</translation>
    </message>
    <message>
        <source>%1: its lines that are not UTF-8 read as Windows-1252 text: convert the list with iconv -f WINDOWS-1252 -t UTF-8</source>
        <translation>%1: de regels die geen UTF-8 zijn, lezen als Windows-1252-tekst: zet de lijst om met iconv -f WINDOWS-1252 -t UTF-8</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>lines of a kind</comment>
        <extracomment>A count of refused lines and their kind of refusal: &quot;2 wrong length&quot;</extracomment>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>niet gevonden</translation>
    </message>
    <message>
        <source>%1: is the word file; a sheet is never written over it</source>
        <translation>%1: is het woordenbestand; een blad wordt er nooit overheen geschreven</translation>
    </message>
    <message>
        <source>%1: is the word file&apos;s lock; a sheet is never written over it</source>
        <translation>%1: is de vergrendeling van het woordenbestand; een blad wordt er nooit overheen geschreven</translation>
    </message>
    <message>
        <source>%1: is a folder; -o names the sheet&apos;s file, such as %2</source>
        <translation>%1: is een map; -o noemt het bestand van het blad, zoals %2</translation>
    </message>
    <message>
        <source>%1: is neither empty nor a PDF file; a sheet is written only over an empty file or an earlier sheet</source>
        <translation>%1: is niet leeg en geen PDF-bestand; een blad wordt alleen over een leeg bestand of een eerder blad geschreven</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Bestaand bestand %1 is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>(standard output)</source>
        <translation>(standaarduitvoer)</translation>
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
        <translation>woorden van %1 of %2 letters</translation>
    </message>
    <message>
        <source>words of %1 to %2 letters</source>
        <translation>woorden van %1 tot %2 letters</translation>
    </message>
    <message>
        <source>words of %1 letters or more</source>
        <translation>woorden van %1 letters of meer</translation>
    </message>
    <message>
        <source>cannot draw the sheet</source>
        <translation>kan het blad niet tekenen</translation>
    </message>
    <message>
        <source>cannot finish the sheet</source>
        <translation>kan het blad niet afmaken</translation>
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
        <translation>Toont, voegt toe, importeert, verwijdert en controleert de woorden van het
woordenbestand van Tamvory.

Opdrachten:
  list                          COUNT&lt;TAB&gt;NAME voor elke kop, in de volgorde
                                van het bestand
  list CATEGORY [--length CLASS] [--sorted]
                                de woorden onder elke kop met de naam CATEGORY,
                                één per regel; CLASS is small (3 of 4 tekens),
                                medium (5 tot 9) of long (10 of meer)
  add WORD --category NAME [--dry-run]
                                één woord toevoegen, volgens de regels van het
                                venster ‘Een nieuw woord toevoegen’
  import FILE --category NAME [--dry-run] [--verbose]
                                elke niet-lege regel van FILE (- voor
                                standaardinvoer) toevoegen, in één keer
                                opgeslagen
  remove WORD [--category NAME] [--dry-run]
                                het woord verwijderen (alleen onder die kop,
                                als die gegeven is)
  remove --from-file FILE [--category NAME] [--dry-run] [--verbose]
                                elk woord van FILE verwijderen, in één keer
                                opgeslagen
  check                         melden wat er vreemd is aan het woordenbestand
  sheet CATEGORY [--length CLASS] -o FILE.pdf
                                een afdrukbaar blad met de woorden van de
                                categorie schrijven
  sheet CATEGORY --from-file LIST [--length CLASS] -o FILE.pdf
                                alleen de woorden van LIST (- voor
                                standaardinvoer) die onder CATEGORY staan; de
                                andere worden genoemd

Categorienamen worden vergeleken zonder op hoofdletters en kleine letters of de
spaties aan hun uiteinden te letten. Zonder --word-file is het woordenbestand
dat van het spel: dat van de woordenlijst in de taal van de speler (Engels,
Frans, Duits of Spaans; anders Engels), dat van --words LANGUAGE, of dat van de
omgevingsvariabele TAMVORY_WORDS.
Afsluitstatus: 0 klaar (elke regel toegevoegd of al aanwezig), 1 iets geweigerd
of mislukt, of check heeft iets gevonden (de redenen op standaardfout), 2
gebruiksfout.</translation>
    </message>
    <message>
        <source>Use the game&apos;s word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>De woordenlijst van het spel in &lt;language&gt; gebruiken: en, fr, de of es.</translation>
    </message>
</context>
</TS>
