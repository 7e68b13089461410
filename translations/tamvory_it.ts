<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AddWord</name>
    <message>
        <source>The Word has been successfully added to the database !</source>
        <translation>La parola è stata aggiunta all’archivio delle parole!</translation>
    </message>
    <message>
        <source>Please fill in all the required fields first !</source>
        <translation>Compila prima tutti i campi obbligatori!</translation>
    </message>
    <message>
        <source>Sorry ! The Word length should be in between %1 and %2.</source>
        <translation>Spiacenti! La parola deve avere da %1 a %2 caratteri.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not begin with &quot;####&quot;, which starts a category in the database.</source>
        <translation>Spiacenti! La parola non può iniziare con «####», che apre una categoria nell’archivio delle parole.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a tab or another control character.</source>
        <translation>Spiacenti! La parola non può contenere una tabulazione o un altro carattere di controllo.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a double quote or a character that the database can not store.</source>
        <translation>Spiacenti! La parola non può contenere le virgolette diritte (&quot;) o un carattere che l’archivio delle parole non può salvare.</translation>
    </message>
    <message>
        <source>Sorry ! This Word is already present in the database.</source>
        <translation>Spiacenti! Questa parola è già nell’archivio delle parole.</translation>
    </message>
    <message>
        <source>Sorry ! The category was not found in the database.</source>
        <translation>Spiacenti! La categoria non è stata trovata nell’archivio delle parole.</translation>
    </message>
    <message>
        <source>Sorry ! The Word must hold at least one letter from A to Z.</source>
        <translation>Spiacenti! La parola deve contenere almeno una lettera dalla A alla Z.</translation>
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
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Add a new word</source>
        <translation>Aggiungi una nuova parola</translation>
    </message>
    <message>
        <source>Add a word to the database :</source>
        <translation>Aggiungi una parola:</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>The word to add, %1 to %2 characters</source>
        <translation>La parola da aggiungere, da %1 a %2 caratteri</translation>
    </message>
    <message>
        <source>The category to add the word to</source>
        <translation>La categoria a cui aggiungere la parola</translation>
    </message>
    <message>
        <source>Add the word to the database</source>
        <translation>Aggiungi la parola all’archivio delle parole</translation>
    </message>
    <message>
        <source>Close without adding a word</source>
        <translation>Chiudi senza aggiungere una parola</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Simple Nouns and Verbs</source>
        <translation>Nomi e verbi semplici</translation>
    </message>
    <message>
        <source>Animals and Insects</source>
        <translation>Animali e insetti</translation>
    </message>
    <message>
        <source>Sports and Games</source>
        <translation>Sport e giochi</translation>
    </message>
    <message>
        <source>Countries, Cities and Places</source>
        <translation>Paesi, città e luoghi</translation>
    </message>
    <message>
        <source>Food and Drinks</source>
        <translation>Cibi e bevande</translation>
    </message>
    <message>
        <source>Computers and IT</source>
        <translation>Informatica</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Scienza</translation>
    </message>
    <message>
        <source>Famous People</source>
        <translation>Personaggi famosi</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religione</translation>
    </message>
    <message>
        <source>Music, Drama and Shows</source>
        <translation>Musica, teatro e spettacoli</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Letteratura</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>%1 is there already, at line %2</source>
        <translation>%1 c’è già, alla riga %2</translation>
    </message>
    <message>
        <source>%1 differs from %2 at line %3 only in letter case: New Game draws that word more often, and remove takes out only one of them</source>
        <translation>%1 differisce da %2 alla riga %3 solo per maiuscole e minuscole: «Nuova partita» estrae quella parola più spesso, e remove ne toglie solo una</translation>
    </message>
    <message>
        <source>blank line</source>
        <translation>riga vuota</translation>
    </message>
    <message>
        <source>line ends with LF alone, not CR LF</source>
        <translation>la riga finisce con il solo LF, non con CR LF</translation>
    </message>
    <message>
        <source>line ends with CR alone, not CR LF</source>
        <translation>la riga finisce con il solo CR, non con CR LF</translation>
    </message>
    <message>
        <source>last line has no CR LF at its end</source>
        <translation>l’ultima riga non ha CR LF alla fine</translation>
    </message>
    <message>
        <source>not one item in double quotes alone on its line</source>
        <translation>non è un solo elemento tra virgolette diritte, da solo sulla riga</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined, the first at character %1</source>
        <translation>byte che Windows-1252 lascia indefiniti, il primo al carattere %1</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined: %1</source>
        <translation>byte che Windows-1252 lascia indefiniti: %1</translation>
    </message>
    <message>
        <source>NUL</source>
        <translation>NUL</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o più</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text (it starts with the byte-order mark %1), not Windows-1252: convert it with iconv -f UTF-16 -t WINDOWS-1252</source>
        <translation>il file è testo UTF-16 (inizia con il byte order mark %1), non Windows-1252: convertilo con iconv -f UTF-16 -t WINDOWS-1252</translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte-order mark (EF BB BF), which the game reads as the characters &quot;%1&quot; in front of the first item</source>
        <translation>il file inizia con un byte order mark UTF-8 (EF BB BF), che il gioco legge come i caratteri «%1» davanti al primo elemento</translation>
    </message>
    <message>
        <source>not in the written form: %1</source>
        <translation>non nella forma scritta: %1</translation>
    </message>
    <message>
        <source>control character %1 at character %2</source>
        <translation>carattere di controllo %1 al carattere %2</translation>
    </message>
    <message>
        <source>UTF-8 text in the Windows-1252 file: the game shows &quot;%1&quot; where &quot;%2&quot; was meant</source>
        <translation>testo UTF-8 nel file Windows-1252: il gioco mostra «%1» dove si intendeva «%2»</translation>
    </message>
    <message>
        <source>header %1 differs from &quot;%2&quot; in letter case, so Add Word does not find it</source>
        <translation>l’intestazione %1 differisce da «%2» per maiuscole e minuscole, quindi «Aggiungi parola» non la trova</translation>
    </message>
    <message>
        <source>header %1 has spaces around its name, so neither New Game nor Add Word finds &quot;%2&quot; there</source>
        <translation>l’intestazione %1 ha spazi intorno al nome, quindi né «Nuova partita» né «Aggiungi parola» vi trovano «%2»</translation>
    </message>
    <message>
        <source>header %1 names none of the game&apos;s categories</source>
        <translation>l’intestazione %1 non nomina nessuna delle categorie del gioco</translation>
    </message>
    <message>
        <source>a second header of &quot;%1&quot;, after the one at line %2: New Game takes the words after it as words of &quot;%1&quot; too</source>
        <translation>una seconda intestazione di «%1», dopo quella alla riga %2: «Nuova partita» prende anche le parole che la seguono come parole di «%1»</translation>
    </message>
    <message>
        <source>%1 stands before the first header, in no category</source>
        <translation>%1 sta prima della prima intestazione, in nessuna categoria</translation>
    </message>
    <message>
        <source>empty item</source>
        <translation>elemento vuoto</translation>
    </message>
    <message>
        <source>%1 is shorter than %2 characters</source>
        <translation>%1 è più corto di %2 caratteri</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters (%3)</source>
        <translation>%1 è più lungo di %2 caratteri (%3)</translation>
    </message>
    <message>
        <source>%1 holds no letter from A to Z, which a tile uncovers: New Game never draws it</source>
        <translation>%1 non contiene nessuna lettera dalla A alla Z, che una tessera scopre: «Nuova partita» non lo estrae mai</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>nessuna intestazione per la categoria «%1»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no words: New Game gives &quot;No word found !&quot;</source>
        <translation>la categoria «%1» non ha parole: «Nuova partita» mostra «Nessuna parola trovata!»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no word of %2 characters: with the word length %3 in Settings, New Game gives &quot;No word found !&quot;</source>
        <translation>la categoria «%1» non ha parole lunghe %2 caratteri: con la lunghezza «%3» in «Impostazioni», «Nuova partita» mostra «Nessuna parola trovata!»</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>An unexpected error occurred during processing.</source>
        <translation>Si è verificato un errore imprevisto durante l’elaborazione.</translation>
    </message>
    <message>
        <source>Please try contacting the software developer !</source>
        <translation>Prova a contattare lo sviluppatore del programma!</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>cannot write a file in memory</source>
        <translation>impossibile scrivere un file in memoria</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>impossibile aprire</translation>
    </message>
    <message>
        <source>the word file kept changing while words were imported</source>
        <translation>il file delle parole ha continuato a cambiare durante l’importazione delle parole</translation>
    </message>
    <message>
        <source>cannot write the new word file</source>
        <translation>impossibile scrivere il nuovo file delle parole</translation>
    </message>
    <message>
        <source>cannot copy into the new word file</source>
        <translation>impossibile copiare nel nuovo file delle parole</translation>
    </message>
    <message>
        <source>cannot make the new word file</source>
        <translation>impossibile creare il nuovo file delle parole</translation>
    </message>
    <message>
        <source>cannot sync the new word file</source>
        <translation>impossibile sincronizzare il nuovo file delle parole</translation>
    </message>
    <message>
        <source>cannot put the new word file in place</source>
        <translation>impossibile mettere al suo posto il nuovo file delle parole</translation>
    </message>
    <message>
        <source>cannot look at the new word file</source>
        <translation>impossibile esaminare il nuovo file delle parole</translation>
    </message>
    <message>
        <source>cannot keep the word file&apos;s owner</source>
        <translation>impossibile mantenere il proprietario del file delle parole</translation>
    </message>
    <message>
        <source>cannot set the new word file&apos;s permissions</source>
        <translation>impossibile impostare i permessi del nuovo file delle parole</translation>
    </message>
    <message>
        <source>cannot open the word file&apos;s folder</source>
        <translation>impossibile aprire la cartella del file delle parole</translation>
    </message>
    <message>
        <source>cannot sync the word file&apos;s folder</source>
        <translation>impossibile sincronizzare la cartella del file delle parole</translation>
    </message>
    <message>
        <source>cannot lock the word file</source>
        <translation>impossibile bloccare il file delle parole</translation>
    </message>
    <message>
        <source>cannot make the word file&apos;s folder</source>
        <translation>impossibile creare la cartella del file delle parole</translation>
    </message>
    <message>
        <source>the word file kept changing while it was saved</source>
        <translation>il file delle parole ha continuato a cambiare durante il salvataggio</translation>
    </message>
    <message>
        <source>the word file is read-only</source>
        <translation>il file delle parole è di sola lettura</translation>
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
        <translation>impossibile esaminare il file delle parole</translation>
    </message>
    <message>
        <source>cannot read the word file</source>
        <translation>impossibile leggere il file delle parole</translation>
    </message>
    <message>
        <source>cannot open the word file</source>
        <translation>impossibile aprire il file delle parole</translation>
    </message>
    <message>
        <source>the word file is no regular file</source>
        <translation>il file delle parole non è un file normale</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Play the word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>Gioca con l’elenco di parole in &lt;language&gt;: en, fr, de o es.</translation>
    </message>
    <message>
        <source>Tamvory, the word game: uncover a hidden word letter by letter.
The word list played is that of the player&apos;s language (English,
French, German or Spanish; else English), or that of --words, or
that of the environment&apos;s TAMVORY_WORDS.</source>
        <translation>Tamvory, il gioco di parole: scopri una parola nascosta lettera per lettera.
Si gioca l’elenco di parole della lingua del giocatore (inglese,
francese, tedesco o spagnolo; altrimenti inglese), quello di --words o
quello della variabile d’ambiente TAMVORY_WORDS.</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>prova «%1 --help» per maggiori informazioni</translation>
    </message>
    <message>
        <source>%1: playing the list of the player&apos;s language</source>
        <translation>%1: si gioca l’elenco della lingua del giocatore</translation>
    </message>
</context>
<context>
    <name>LengthClass</name>
    <message>
        <source>Small</source>
        <translation>Corta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lunga</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Tamvory !%1Developed by Quinbel.</source>
        <extracomment>%1 is fifty spaces, which set the second piece apart in the title bar.</extracomment>
        <translation>  Tamvory!%1Sviluppato da Quinbel.</translation>
    </message>
    <message>
        <source>Visit our website at %1</source>
        <translation>Visita il nostro sito: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Start a new game !</source>
        <translation>Inizia una nuova partita!</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Aggiungi parola</translation>
    </message>
    <message>
        <source>Add your own word to our word database.</source>
        <translation>Aggiungi una tua parola al nostro archivio delle parole.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Change settings of the game.</source>
        <translation>Cambia le impostazioni del gioco.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About this game</source>
        <translation>Informazioni su questo gioco</translation>
    </message>
    <message>
        <source>Quit the game !</source>
        <translation>Esci dal gioco!</translation>
    </message>
    <message>
        <source>Quit this game</source>
        <translation>Esci da questo gioco</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Chances left :</source>
        <translation>Tentativi:</translation>
    </message>
    <message>
        <source>Correct Guesses:</source>
        <translation>Lettere giuste:</translation>
    </message>
    <message>
        <source>Wrong Guesses :</source>
        <translation>Lettere sbagliate:</translation>
    </message>
    <message>
        <source>Click an alphabet to select it :</source>
        <translation>Fai clic su una lettera:</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Lettera %1</translation>
    </message>
    <message>
        <source>Guess the letter %1</source>
        <translation>Prova la lettera %1</translation>
    </message>
    <message>
        <source>Tamvory by Quinbel</source>
        <translation>Tamvory di Quinbel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Chances left</source>
        <translation>Tentativi rimasti</translation>
    </message>
    <message>
        <source>Correct guesses</source>
        <translation>Lettere giuste</translation>
    </message>
    <message>
        <source>Wrong guesses</source>
        <translation>Lettere sbagliate</translation>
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
        <translation>Vuoi chiudere la partita in corso?</translation>
    </message>
    <message>
        <source>No word found !</source>
        <translation>Nessuna parola trovata!</translation>
    </message>
    <message>
        <source>Sorry ! No word was found in &quot;%1&quot; category with %2 word length !</source>
        <extracomment>%1 the category, %2 the word length chosen in Settings</extracomment>
        <translation>Spiacenti! Nessuna parola trovata nella categoria «%1» con la lunghezza «%2»!</translation>
    </message>
    <message>
        <source>Change the Word length or Category from Settings then try again.</source>
        <translation>Cambia la lunghezza della parola o la categoria in «Impostazioni», poi riprova.</translation>
    </message>
    <message>
        <source>Sorry ! An unexpected error occured.</source>
        <translation>Spiacenti! Si è verificato un errore imprevisto.</translation>
    </message>
    <message>
        <source>Please contact the software developer !</source>
        <translation>Contatta lo sviluppatore del programma!</translation>
    </message>
    <message>
        <source>Congratulations ! You won the game. </source>
        <translation>Complimenti! Hai vinto la partita. </translation>
    </message>
    <message>
        <source>Correct Guesses: %1</source>
        <translation>Lettere giuste: %1</translation>
    </message>
    <message>
        <source>Wrong Guesses: %1</source>
        <translation>Lettere sbagliate: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Sorry ! You lose the game ... </source>
        <translation>Peccato! Hai perso la partita... </translation>
    </message>
    <message>
        <source>About :</source>
        <translation>Informazioni:</translation>
    </message>
    <message>
        <source>Tamvory is developed by Quinbel.</source>
        <translation>Tamvory è sviluppato da Quinbel.</translation>
    </message>
    <message>
        <source>Company Owner: %1</source>
        <translation>Titolare dell’azienda: %1</translation>
    </message>
    <message>
        <source>Email ID : %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Company Website : %1</source>
        <translation>Sito dell’azienda: %1</translation>
    </message>
    <message>
        <source>Completed On: 05/Oct/07</source>
        <translation>Completato il 05/ott/07</translation>
    </message>
    <message>
        <source>Feel free to report any bugs that u find in this game !</source>
        <translation>Segnala pure qualsiasi errore che trovi in questo gioco!</translation>
    </message>
    <message>
        <source>Bye Bye !</source>
        <translation>Ciao ciao!</translation>
    </message>
    <message>
        <source>Thanks for playing the game !</source>
        <translation>Grazie per aver giocato!</translation>
    </message>
    <message>
        <source>Developed by : Quinbel </source>
        <translation>Sviluppato da: Quinbel </translation>
    </message>
</context>
<context>
    <name>Notify</name>
    <message>
        <source>Error !</source>
        <translation>Errore!</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Change Settings of the game.</source>
        <translation>Cambia le impostazioni del gioco</translation>
    </message>
    <message>
        <source>Change Settings of the Game :</source>
        <translation>Cambia le impostazioni del gioco:</translation>
    </message>
    <message>
        <source>Word Length :</source>
        <translation>Lunghezza:</translation>
    </message>
    <message>
        <source>Small  ( %1-%2 Characters)</source>
        <translation>Corta (%1-%2 caratteri)</translation>
    </message>
    <message>
        <source>Medium ( %1-%2 Characters )</source>
        <translation>Media (%1-%2 caratteri)</translation>
    </message>
    <message>
        <source>Long ( Above %1 Characters )</source>
        <translation>Lunga (oltre %1 caratteri)</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The category that the next games draw their words from</source>
        <translation>La categoria da cui le prossime partite prendono le parole</translation>
    </message>
    <message>
        <source>Keep these settings for the next games</source>
        <translation>Mantieni queste impostazioni per le prossime partite</translation>
    </message>
    <message>
        <source>Close without changing the settings</source>
        <translation>Chiudi senza cambiare le impostazioni</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Please select a category first !</source>
        <translation>Scegli prima una categoria!</translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation>Tamvory!</translation>
    </message>
    <message>
        <source>Game settings has been changed successfully !</source>
        <translation>Le impostazioni del gioco sono state cambiate!</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 chance</source>
        <translation>%1 tentativo</translation>
    </message>
    <message>
        <source>%1 chances</source>
        <translation>%1 tentativi</translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation>%1 lettera</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 lettere</translation>
    </message>
    <message>
        <source>space</source>
        <translation>spazio</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>punto interrogativo</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>nascosta</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the positions of a spelled word.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>No word yet</source>
        <translation>Ancora nessuna parola</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the count of letters, %2 the word spelled</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>New game: %1, %2.</source>
        <translation>Nuova partita: %1, %2.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. %3 left.</source>
        <extracomment>%1 the letter, %2 the word spelled, %3 the chances</extracomment>
        <translation>La %1 è nella parola. %2. Restano %3.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2. %3 left.</source>
        <translation>La %1 non è nella parola. %2. Restano %3.</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>La %1 è già stata provata.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>Nessuna partita in corso.</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>La parola era %1.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 is %2 or %3, not &quot;%4&quot;</source>
        <translation>%1 è %2 o %3, non «%4»</translation>
    </message>
</context>
<context>
    <name>tamvory-words</name>
    <message>
        <source>the word file has no header for the category &quot;%1&quot;</source>
        <translation>il file delle parole non ha un’intestazione per la categoria «%1»</translation>
    </message>
    <message>
        <source>dry run: would add %1 under &quot;%2&quot;</source>
        <translation>prova a vuoto: aggiungerebbe %1 sotto «%2»</translation>
    </message>
    <message>
        <source>no word given</source>
        <translation>nessuna parola indicata</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>dry run: would add %1, already present %2, refused %3%4</source>
        <translation>prova a vuoto: aggiungerebbe %1, già presenti %2, rifiutate %3%4</translation>
    </message>
    <message>
        <source>added %1, already present %2, refused %3%4</source>
        <translation>aggiunte %1, già presenti %2, rifiutate %3%4</translation>
    </message>
    <message>
        <source>not under the category &quot;%1&quot;</source>
        <translation>non è sotto la categoria «%1»</translation>
    </message>
    <message>
        <source>not in the word file</source>
        <translation>non è nel file delle parole</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>dry run: would remove %1</source>
        <translation>prova a vuoto: toglierebbe %1</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>tolte %1</translation>
    </message>
    <message>
        <source>would be taken from &quot;%1&quot;</source>
        <translation>sarebbe tolta da «%1»</translation>
    </message>
    <message>
        <source>taken from &quot;%1&quot;</source>
        <translation>tolta da «%1»</translation>
    </message>
    <message>
        <source>would be taken from before the first header</source>
        <translation>sarebbe tolta dalla parte prima della prima intestazione</translation>
    </message>
    <message>
        <source>taken from before the first header</source>
        <translation>tolta dalla parte prima della prima intestazione</translation>
    </message>
    <message>
        <source>dry run: would remove %1, not found %2, refused %3%4</source>
        <translation>prova a vuoto: toglierebbe %1, non trovate %2, rifiutate %3%4</translation>
    </message>
    <message>
        <source>removed %1, not found %2, refused %3%4</source>
        <translation>tolte %1, non trovate %2, rifiutate %3%4</translation>
    </message>
    <message>
        <source>Use the word file at &lt;path&gt;.</source>
        <translation>Usa il file delle parole in &lt;path&gt;.</translation>
    </message>
    <message>
        <source>The category of add, import and remove (letter case and spaces at its ends ignored).</source>
        <translation>La categoria di add, import e remove (maiuscole, minuscole e spazi alle estremità ignorati).</translation>
    </message>
    <message>
        <source>list and sheet: only words of &lt;class&gt;: small, medium or long.</source>
        <translation>list e sheet: solo le parole di &lt;class&gt;: small, medium o long.</translation>
    </message>
    <message>
        <source>list: in alphabetical order.</source>
        <translation>list: in ordine alfabetico.</translation>
    </message>
    <message>
        <source>import and remove: show every refused line (and word already present or not found), not the first 20 of each reason.</source>
        <translation>import e remove: mostra ogni riga rifiutata (e ogni parola già presente o non trovata), non solo le prime 20 di ogni motivo.</translation>
    </message>
    <message>
        <source>add, import and remove: tell what would be done, and write nothing.</source>
        <translation>add, import e remove: di’ cosa si farebbe, senza scrivere nulla.</translation>
    </message>
    <message>
        <source>remove: every word of the list in &lt;file&gt;; sheet: only its words.</source>
        <translation>remove: ogni parola dell’elenco in &lt;file&gt;; sheet: solo le sue parole.</translation>
    </message>
    <message>
        <source>sheet: the PDF file to write (- for standard output).</source>
        <translation>sheet: il file PDF da scrivere (- per lo standard output).</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 non accetta --%2</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>numero di argomenti errato per %1</translation>
    </message>
    <message>
        <source>%1 needs --category NAME</source>
        <translation>%1 richiede --category NAME</translation>
    </message>
    <message>
        <source>sheet needs -o FILE.pdf</source>
        <translation>sheet richiede -o FILE.pdf</translation>
    </message>
    <message>
        <source>--length is small, medium or long, not &quot;%1&quot;</source>
        <extracomment>small, medium and long are the values typed, as they stay</extracomment>
        <translation>--length è small, medium o long, non «%1»</translation>
    </message>
    <message>
        <source>no word file at %1</source>
        <translation>nessun file delle parole in %1</translation>
    </message>
    <message>
        <source>list, add, import, remove, check or sheet.</source>
        <translation>list, add, import, remove, check o sheet.</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 è indicato più di una volta</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>un nome di file vuoto non indica alcun file</translation>
    </message>
    <message>
        <source>%1: the file name is not UTF-8 text, and the tool names files in UTF-8 only: rename the file</source>
        <translation>%1: il nome del file non è testo UTF-8, e lo strumento indica i file solo in UTF-8: rinomina il file</translation>
    </message>
    <message>
        <source>no category is named &quot;%1&quot;; the game&apos;s categories are: %2</source>
        <translation>nessuna categoria si chiama «%1»; le categorie del gioco sono: %2</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(standard input)</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>impossibile leggere lo standard input: %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>è chiuso</translation>
    </message>
    <message>
        <source>%1: UTF-16 text (it starts with a UTF-16 byte-order mark), not UTF-8; nothing was taken from it: convert it with iconv -f UTF-16 -t UTF-8</source>
        <translation>%1: testo UTF-16 (inizia con un byte order mark UTF-16), non UTF-8; non è stato preso nulla: convertilo con iconv -f UTF-16 -t UTF-8</translation>
    </message>
    <message>
        <source>%1:%2: a NUL byte: a binary file or UTF-16 text, not a UTF-8 word list; nothing was taken from it (iconv -f UTF-16 -t UTF-8 converts a UTF-16 list)</source>
        <translation>%1:%2: un byte NUL: un file binario o testo UTF-16, non un elenco di parole UTF-8; non è stato preso nulla (iconv -f UTF-16 -t UTF-8 converte un elenco UTF-16)</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>prova «%1 --help» per maggiori informazioni</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>nessuna intestazione per la categoria «%1»</translation>
    </message>
    <message>
        <source>not under %1</source>
        <translation>non è sotto %1</translation>
    </message>
    <message>
        <source>under %1, but not one of its %2</source>
        <translation>è sotto %1, ma non tra le sue %2</translation>
    </message>
    <message>
        <source>--length and --sorted go with list CATEGORY</source>
        <translation>--length e --sorted vanno con list CATEGORY</translation>
    </message>
    <message>
        <source>1 finding in %1</source>
        <translation>1 segnalazione in %1</translation>
    </message>
    <message>
        <source>%1 findings in %2</source>
        <translation>%1 segnalazioni in %2</translation>
    </message>
    <message>
        <source>no words to print under &quot;%1&quot;</source>
        <translation>nessuna parola da stampare sotto «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n words on %1</source>
        <translation>
            <numerusform>%n parola in %1</numerusform>
            <numerusform>%n parole in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a character the word file cannot store</source>
        <translation>un carattere che il file delle parole non può salvare</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un carattere di controllo</translation>
    </message>
    <message>
        <source>a double quote</source>
        <translation>una virgoletta diritta</translation>
    </message>
    <message>
        <source>a comma</source>
        <translation>una virgola</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>virgole</translation>
    </message>
    <message>
        <source>a semicolon</source>
        <translation>un punto e virgola</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>punti e virgola</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>una tabulazione</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabulazioni</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The separators of a line&apos;s words, the last two: &quot;commas, a semicolon and tabs&quot;</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>un NUL</translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <translation>il carattere di controllo U+%1</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>lunghezza errata</translation>
    </message>
    <message>
        <source>1 character, but a word has %1 to %2</source>
        <translation>1 carattere, ma una parola ne ha da %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters, but a word has %1 to %2</source>
        <translation>
            <numerusform>%n carattere, ma una parola ne ha da %1 a %2</numerusform>
            <numerusform>%n caratteri, ma una parola ne ha da %1 a %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be stored in the word file</source>
        <translation>%1 non può essere salvato nel file delle parole</translation>
    </message>
    <message>
        <source>begins as a header</source>
        <translation>inizia come un’intestazione</translation>
    </message>
    <message>
        <source>begins with &quot;####&quot;, which would make it a category header</source>
        <translation>inizia con «####», che ne farebbe un’intestazione di categoria</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>contiene %1</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>già presente</translation>
    </message>
    <message>
        <source>already in the word file</source>
        <translation>già nel file delle parole</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>nessuna parola</translation>
    </message>
    <message>
        <source>no letter</source>
        <translation>nessuna lettera</translation>
    </message>
    <message>
        <source>holds no letter from A to Z, so no tile could uncover it</source>
        <translation>non contiene nessuna lettera dalla A alla Z, quindi nessuna tessera potrebbe scoprirla</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>non UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text (byte 0x%1)</source>
        <translation>non è testo UTF-8 (byte 0x%1)</translation>
    </message>
    <message>
        <source>a line too long</source>
        <translation>una riga troppo lunga</translation>
    </message>
    <message>
        <source>a line of %1 bytes, longer than any word</source>
        <translation>una riga di %1 byte, più lunga di qualsiasi parola</translation>
    </message>
    <message>
        <source>more than one word</source>
        <translation>più di una parola</translation>
    </message>
    <message>
        <source>one word a line: this line holds %1 words separated by %2</source>
        <translation>una parola per riga: questa riga contiene %1 parole separate da %2</translation>
    </message>
    <message>
        <source>already on line %1</source>
        <translation>già alla riga %1</translation>
    </message>
    <message>
        <source>already under &quot;%1&quot;</source>
        <translation>già sotto «%1»</translation>
    </message>
    <message>
        <source>already in the word file, before the first header</source>
        <translation>già nel file delle parole, prima della prima intestazione</translation>
    </message>
    <message>
        <source>refused for %1</source>
        <translation>rifiutate per %1</translation>
    </message>
    <message>
        <source>%1: %2 more lines %3 not shown (--verbose shows every line)</source>
        <translation>%1: altre %2 righe non mostrate: %3 (--verbose mostra ogni riga)</translation>
    </message>
    <message>
        <source>%1: its lines that are not UTF-8 read as Windows-1252 text: convert the list with iconv -f WINDOWS-1252 -t UTF-8</source>
        <translation>%1: le sue righe che non sono UTF-8 si leggono come testo Windows-1252: converti l’elenco con iconv -f WINDOWS-1252 -t UTF-8</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>lines of a kind</comment>
        <extracomment>A count of refused lines and their kind of refusal: &quot;2 wrong length&quot;</extracomment>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovata</translation>
    </message>
    <message>
        <source>%1: is the word file; a sheet is never written over it</source>
        <translation>%1: è il file delle parole; un foglio non viene mai scritto sopra di esso</translation>
    </message>
    <message>
        <source>%1: is the word file&apos;s lock; a sheet is never written over it</source>
        <translation>%1: è il blocco del file delle parole; un foglio non viene mai scritto sopra di esso</translation>
    </message>
    <message>
        <source>%1: is a folder; -o names the sheet&apos;s file, such as %2</source>
        <translation>%1: è una cartella; -o indica il file del foglio, per esempio %2</translation>
    </message>
    <message>
        <source>%1: is neither empty nor a PDF file; a sheet is written only over an empty file or an earlier sheet</source>
        <translation>%1: non è né vuoto né un file PDF; un foglio viene scritto solo sopra un file vuoto o un foglio precedente</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Il file esistente %1 non è scrivibile</translation>
    </message>
    <message>
        <source>(standard output)</source>
        <translation>(standard output)</translation>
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
        <translation>parole di %1 o %2 lettere</translation>
    </message>
    <message>
        <source>words of %1 to %2 letters</source>
        <translation>parole da %1 a %2 lettere</translation>
    </message>
    <message>
        <source>words of %1 letters or more</source>
        <translation>parole di %1 lettere o più</translation>
    </message>
    <message>
        <source>cannot draw the sheet</source>
        <translation>impossibile disegnare il foglio</translation>
    </message>
    <message>
        <source>cannot finish the sheet</source>
        <translation>impossibile completare il foglio</translation>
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
        <translation>Elenca, aggiunge, importa, toglie e controlla le parole del file delle parole di
Tamvory.

Comandi:
  list                          COUNT&lt;TAB&gt;NAME per ogni intestazione,
                                nell’ordine del file
  list CATEGORY [--length CLASS] [--sorted]
                                le parole sotto ogni intestazione di nome
                                CATEGORY, una per riga; CLASS è small (3 o 4
                                caratteri), medium (da 5 a 9) o long (10 o più)
  add WORD --category NAME [--dry-run]
                                aggiunge una parola, con le regole della
                                finestra «Aggiungi una nuova parola»
  import FILE --category NAME [--dry-run] [--verbose]
                                aggiunge ogni riga non vuota di FILE (- per lo
                                standard input) in un solo salvataggio
  remove WORD [--category NAME] [--dry-run]
                                toglie la parola (solo sotto quell’intestazione,
                                se indicata)
  remove --from-file FILE [--category NAME] [--dry-run] [--verbose]
                                toglie ogni parola di FILE in un solo
                                salvataggio
  check                         segnala tutto ciò che non va nel file delle
                                parole
  sheet CATEGORY [--length CLASS] -o FILE.pdf
                                scrive un foglio stampabile con le parole della
                                categoria
  sheet CATEGORY --from-file LIST [--length CLASS] -o FILE.pdf
                                solo le parole di LIST (- per lo standard input)
                                che stanno sotto CATEGORY, indicando le altre

I nomi delle categorie si confrontano ignorando maiuscole e minuscole e gli
spazi alle estremità. Senza --word-file, il file delle parole è quello del
gioco: quello dell’elenco di parole della lingua del giocatore (inglese,
francese, tedesco o spagnolo; altrimenti inglese), quello di --words LANGUAGE o
quello della variabile d’ambiente TAMVORY_WORDS.
Stato di uscita: 0 fatto (ogni riga aggiunta o già presente), 1 qualcosa
rifiutato o non riuscito, o check ha trovato qualcosa (i motivi sullo standard
error), 2 errore d’uso.</translation>
    </message>
    <message>
        <source>Use the game&apos;s word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>Usa l’elenco di parole del gioco in &lt;language&gt;: en, fr, de o es.</translation>
    </message>
</context>
</TS>
