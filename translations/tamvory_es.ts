<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddWord</name>
    <message>
        <source>The Word has been successfully added to the database !</source>
        <translation>¡La palabra se ha añadido a la base de palabras!</translation>
    </message>
    <message>
        <source>Please fill in all the required fields first !</source>
        <translation>¡Primero rellena todos los campos obligatorios!</translation>
    </message>
    <message>
        <source>Sorry ! The Word length should be in between %1 and %2.</source>
        <translation>¡Lo siento! La palabra debe tener entre %1 y %2 caracteres.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not begin with &quot;####&quot;, which starts a category in the database.</source>
        <translation>¡Lo siento! La palabra no puede empezar por «####», que abre una categoría en la base de palabras.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a tab or another control character.</source>
        <translation>¡Lo siento! La palabra no puede contener un tabulador ni otro carácter de control.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a double quote or a character that the database can not store.</source>
        <translation>¡Lo siento! La palabra no puede contener comillas rectas (&quot;) ni un carácter que la base de palabras no pueda guardar.</translation>
    </message>
    <message>
        <source>Sorry ! This Word is already present in the database.</source>
        <translation>¡Lo siento! Esta palabra ya está en la base de palabras.</translation>
    </message>
    <message>
        <source>Sorry ! The category was not found in the database.</source>
        <translation>¡Lo siento! No se encontró la categoría en la base de palabras.</translation>
    </message>
    <message>
        <source>Sorry ! The Word must hold at least one letter from A to Z.</source>
        <translation>¡Lo siento! La palabra debe contener al menos una letra de la A a la Z.</translation>
    </message>
</context>
<context>
    <name>AddWordDialog</name>
    <message>
        <source>Tamvory !</source>
        <translation>¡Tamvory!</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Add a new word</source>
        <translation>Añadir una palabra nueva</translation>
    </message>
    <message>
        <source>Add a word to the database :</source>
        <translation>Añade una palabra a la base:</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>The word to add, %1 to %2 characters</source>
        <translation>La palabra que se añade, de %1 a %2 caracteres</translation>
    </message>
    <message>
        <source>The category to add the word to</source>
        <translation>La categoría a la que se añade la palabra</translation>
    </message>
    <message>
        <source>Add the word to the database</source>
        <translation>Añadir la palabra a la base de palabras</translation>
    </message>
    <message>
        <source>Close without adding a word</source>
        <translation>Cerrar sin añadir ninguna palabra</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Simple Nouns and Verbs</source>
        <translation>Sustantivos y verbos simples</translation>
    </message>
    <message>
        <source>Animals and Insects</source>
        <translation>Animales e insectos</translation>
    </message>
    <message>
        <source>Sports and Games</source>
        <translation>Deportes y juegos</translation>
    </message>
    <message>
        <source>Countries, Cities and Places</source>
        <translation>Países, ciudades y lugares</translation>
    </message>
    <message>
        <source>Food and Drinks</source>
        <translation>Comida y bebida</translation>
    </message>
    <message>
        <source>Computers and IT</source>
        <translation>Informática</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Ciencia</translation>
    </message>
    <message>
        <source>Famous People</source>
        <translation>Personajes famosos</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religión</translation>
    </message>
    <message>
        <source>Music, Drama and Shows</source>
        <translation>Música, teatro y espectáculos</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Literatura</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>%1 is there already, at line %2</source>
        <translation>%1 ya aparece en la línea %2</translation>
    </message>
    <message>
        <source>%1 differs from %2 at line %3 only in letter case: New Game draws that word more often, and remove takes out only one of them</source>
        <translation>%1 solo se diferencia de %2 (línea %3) en mayúsculas y minúsculas: «Jugar» saca esa palabra más a menudo, y remove solo quita una de ellas</translation>
    </message>
    <message>
        <source>blank line</source>
        <translation>línea en blanco</translation>
    </message>
    <message>
        <source>line ends with LF alone, not CR LF</source>
        <translation>la línea termina solo con LF, no con CR LF</translation>
    </message>
    <message>
        <source>line ends with CR alone, not CR LF</source>
        <translation>la línea termina solo con CR, no con CR LF</translation>
    </message>
    <message>
        <source>last line has no CR LF at its end</source>
        <translation>la última línea no tiene CR LF al final</translation>
    </message>
    <message>
        <source>not one item in double quotes alone on its line</source>
        <translation>no es un único elemento entre comillas rectas solo en su línea</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined, the first at character %1</source>
        <translation>bytes que Windows-1252 deja sin definir, el primero en el carácter %1</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined: %1</source>
        <translation>bytes que Windows-1252 deja sin definir: %1</translation>
    </message>
    <message>
        <source>NUL</source>
        <translation>NUL</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text (it starts with the byte-order mark %1), not Windows-1252: convert it with iconv -f UTF-16 -t WINDOWS-1252</source>
        <translation>el archivo es texto UTF-16 (empieza con la marca de orden de bytes %1), no Windows-1252: conviértelo con iconv -f UTF-16 -t WINDOWS-1252</translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte-order mark (EF BB BF), which the game reads as the characters &quot;%1&quot; in front of the first item</source>
        <translation>el archivo empieza con una marca de orden de bytes UTF-8 (EF BB BF), que el juego lee como los caracteres «%1» delante del primer elemento</translation>
    </message>
    <message>
        <source>not in the written form: %1</source>
        <translation>no está en la forma escrita: %1</translation>
    </message>
    <message>
        <source>control character %1 at character %2</source>
        <translation>carácter de control %1 en el carácter %2</translation>
    </message>
    <message>
        <source>UTF-8 text in the Windows-1252 file: the game shows &quot;%1&quot; where &quot;%2&quot; was meant</source>
        <translation>texto UTF-8 en el archivo Windows-1252: el juego muestra «%1» donde se quería «%2»</translation>
    </message>
    <message>
        <source>header %1 differs from &quot;%2&quot; in letter case, so Add Word does not find it</source>
        <translation>la cabecera %1 se diferencia de «%2» en mayúsculas y minúsculas, así que «Añadir» no la encuentra</translation>
    </message>
    <message>
        <source>header %1 has spaces around its name, so neither New Game nor Add Word finds &quot;%2&quot; there</source>
        <translation>la cabecera %1 tiene espacios alrededor de su nombre, así que ni «Jugar» ni «Añadir» encuentran ahí «%2»</translation>
    </message>
    <message>
        <source>header %1 names none of the game&apos;s categories</source>
        <translation>la cabecera %1 no nombra ninguna de las categorías del juego</translation>
    </message>
    <message>
        <source>a second header of &quot;%1&quot;, after the one at line %2: New Game takes the words after it as words of &quot;%1&quot; too</source>
        <translation>una segunda cabecera de «%1», después de la de la línea %2: «Jugar» toma también las palabras que la siguen como palabras de «%1»</translation>
    </message>
    <message>
        <source>%1 stands before the first header, in no category</source>
        <translation>%1 está antes de la primera cabecera, en ninguna categoría</translation>
    </message>
    <message>
        <source>empty item</source>
        <translation>elemento vacío</translation>
    </message>
    <message>
        <source>%1 is shorter than %2 characters</source>
        <translation>%1 tiene menos de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters (%3)</source>
        <translation>%1 tiene más de %2 caracteres (%3)</translation>
    </message>
    <message>
        <source>%1 holds no letter from A to Z, which a tile uncovers: New Game never draws it</source>
        <translation>%1 no contiene ninguna letra de la A a la Z, que es lo que destapa una ficha: «Jugar» nunca la saca</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>no hay cabecera para la categoría «%1»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no words: New Game gives &quot;No word found !&quot;</source>
        <translation>la categoría «%1» no tiene palabras: «Jugar» muestra «¡No se encontró ninguna palabra!»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no word of %2 characters: with the word length %3 in Settings, New Game gives &quot;No word found !&quot;</source>
        <translation>la categoría «%1» no tiene ninguna palabra de %2 caracteres: con la longitud «%3» en Ajustes, «Jugar» muestra «¡No se encontró ninguna palabra!»</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>An unexpected error occurred during processing.</source>
        <translation>Se produjo un error inesperado durante el proceso.</translation>
    </message>
    <message>
        <source>Please try contacting the software developer !</source>
        <translation>¡Intenta ponerte en contacto con el desarrollador del programa!</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>cannot write a file in memory</source>
        <translation>no se puede escribir un archivo en memoria</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>the word file kept changing while words were imported</source>
        <translation>el archivo de palabras no dejó de cambiar mientras se importaban las palabras</translation>
    </message>
    <message>
        <source>cannot write the new word file</source>
        <translation>no se puede escribir el nuevo archivo de palabras</translation>
    </message>
    <message>
        <source>cannot copy into the new word file</source>
        <translation>no se puede copiar en el nuevo archivo de palabras</translation>
    </message>
    <message>
        <source>cannot make the new word file</source>
        <translation>no se puede crear el nuevo archivo de palabras</translation>
    </message>
    <message>
        <source>cannot sync the new word file</source>
        <translation>no se puede sincronizar el nuevo archivo de palabras</translation>
    </message>
    <message>
        <source>cannot put the new word file in place</source>
        <translation>no se puede poner en su sitio el nuevo archivo de palabras</translation>
    </message>
    <message>
        <source>cannot look at the new word file</source>
        <translation>no se puede examinar el nuevo archivo de palabras</translation>
    </message>
    <message>
        <source>cannot keep the word file&apos;s owner</source>
        <translation>no se puede conservar el propietario del archivo de palabras</translation>
    </message>
    <message>
        <source>cannot set the new word file&apos;s permissions</source>
        <translation>no se pueden poner los permisos del nuevo archivo de palabras</translation>
    </message>
    <message>
        <source>cannot open the word file&apos;s folder</source>
        <translation>no se puede abrir la carpeta del archivo de palabras</translation>
    </message>
    <message>
        <source>cannot sync the word file&apos;s folder</source>
        <translation>no se puede sincronizar la carpeta del archivo de palabras</translation>
    </message>
    <message>
        <source>cannot lock the word file</source>
        <translation>no se puede bloquear el archivo de palabras</translation>
    </message>
    <message>
        <source>cannot make the word file&apos;s folder</source>
        <translation>no se puede crear la carpeta del archivo de palabras</translation>
    </message>
    <message>
        <source>the word file kept changing while it was saved</source>
        <translation>el archivo de palabras no dejó de cambiar mientras se guardaba</translation>
    </message>
    <message>
        <source>the word file is read-only</source>
        <translation>el archivo de palabras es de solo lectura</translation>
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
        <translation>no se puede examinar el archivo de palabras</translation>
    </message>
    <message>
        <source>cannot read the word file</source>
        <translation>no se puede leer el archivo de palabras</translation>
    </message>
    <message>
        <source>cannot open the word file</source>
        <translation>no se puede abrir el archivo de palabras</translation>
    </message>
    <message>
        <source>the word file is no regular file</source>
        <translation>el archivo de palabras no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Play the word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>Jugar con la lista de palabras en &lt;language&gt;: en, fr, de o es.</translation>
    </message>
    <message>
        <source>Tamvory, the word game: uncover a hidden word letter by letter.
The word list played is that of the player&apos;s language (English,
French, German or Spanish; else English), or that of --words, or
that of the environment&apos;s TAMVORY_WORDS.</source>
        <translation>Tamvory, el juego de palabras: descubre una palabra oculta letra a letra.
Se juega la lista de palabras del idioma del jugador (inglés,
francés, alemán o español; si no, la inglesa), la de --words o la
de la variable de entorno TAMVORY_WORDS.</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>prueba «%1 --help» para más información</translation>
    </message>
    <message>
        <source>%1: playing the list of the player&apos;s language</source>
        <translation>%1: se juega la lista del idioma del jugador</translation>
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
        <translation>Larga</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Todas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Tamvory !%1Developed by Quinbel.</source>
        <extracomment>%1 is fifty spaces, which set the second piece apart in the title bar.</extracomment>
        <translation>  ¡Tamvory!%1Desarrollado por Quinbel.</translation>
    </message>
    <message>
        <source>Visit our website at %1</source>
        <translation>Visita nuestra web: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Start a new game !</source>
        <translation>¡Empieza una partida nueva!</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add your own word to our word database.</source>
        <translation>Añade tu propia palabra a nuestra base de palabras.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Change settings of the game.</source>
        <translation>Cambia los ajustes del juego.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About this game</source>
        <translation>Acerca de este juego</translation>
    </message>
    <message>
        <source>Quit the game !</source>
        <translation>¡Salir del juego!</translation>
    </message>
    <message>
        <source>Quit this game</source>
        <translation>Salir de este juego</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Reto:</translation>
    </message>
    <message>
        <source>Chances left :</source>
        <translation>Intentos:</translation>
    </message>
    <message>
        <source>Correct Guesses:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Wrong Guesses :</source>
        <translation>Fallos:</translation>
    </message>
    <message>
        <source>Click an alphabet to select it :</source>
        <translation>Haz clic en una letra:</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source>Guess the letter %1</source>
        <translation>Adivinar la letra %1</translation>
    </message>
    <message>
        <source>Tamvory by Quinbel</source>
        <translation>Tamvory, de Quinbel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Chances left</source>
        <translation>Intentos restantes</translation>
    </message>
    <message>
        <source>Correct guesses</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Wrong guesses</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the caption&apos;s title, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation>¡Tamvory!</translation>
    </message>
    <message>
        <source>Do you want to close the current game ?</source>
        <translation>¿Quieres cerrar la partida actual?</translation>
    </message>
    <message>
        <source>No word found !</source>
        <translation>¡No se encontró ninguna palabra!</translation>
    </message>
    <message>
        <source>Sorry ! No word was found in &quot;%1&quot; category with %2 word length !</source>
        <extracomment>%1 the category, %2 the word length chosen in Settings</extracomment>
        <translation>¡Lo siento! No se encontró ninguna palabra en la categoría «%1» con la longitud «%2».</translation>
    </message>
    <message>
        <source>Change the Word length or Category from Settings then try again.</source>
        <translation>Cambia la longitud de la palabra o la categoría en Ajustes y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Sorry ! An unexpected error occured.</source>
        <translation>¡Lo siento! Se produjo un error inesperado.</translation>
    </message>
    <message>
        <source>Please contact the software developer !</source>
        <translation>¡Ponte en contacto con el desarrollador del programa!</translation>
    </message>
    <message>
        <source>Congratulations ! You won the game. </source>
        <translation>¡Enhorabuena! Has ganado la partida. </translation>
    </message>
    <message>
        <source>Correct Guesses: %1</source>
        <translation>Aciertos: %1</translation>
    </message>
    <message>
        <source>Wrong Guesses: %1</source>
        <translation>Fallos: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Sorry ! You lose the game ... </source>
        <translation>¡Lo siento! Has perdido la partida... </translation>
    </message>
    <message>
        <source>About :</source>
        <translation>Acerca de:</translation>
    </message>
    <message>
        <source>Tamvory is developed by Quinbel.</source>
        <translation>Tamvory está desarrollado por Quinbel.</translation>
    </message>
    <message>
        <source>Company Owner: %1</source>
        <translation>Propietario de la empresa: %1</translation>
    </message>
    <message>
        <source>Email ID : %1</source>
        <translation>Correo electrónico: %1</translation>
    </message>
    <message>
        <source>Company Website : %1</source>
        <translation>Web de la empresa: %1</translation>
    </message>
    <message>
        <source>Completed On: 05/Oct/07</source>
        <translation>Terminado el: 05/oct/07</translation>
    </message>
    <message>
        <source>Feel free to report any bugs that u find in this game !</source>
        <translation>¡No dudes en informar de cualquier fallo que encuentres en este juego!</translation>
    </message>
    <message>
        <source>Bye Bye !</source>
        <translation>¡Adiós!</translation>
    </message>
    <message>
        <source>Thanks for playing the game !</source>
        <translation>¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>Developed by : Quinbel </source>
        <translation>Desarrollado por: Quinbel </translation>
    </message>
</context>
<context>
    <name>Notify</name>
    <message>
        <source>Error !</source>
        <translation>¡Error!</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Change Settings of the game.</source>
        <translation>Cambiar los ajustes del juego</translation>
    </message>
    <message>
        <source>Change Settings of the Game :</source>
        <translation>Cambia los ajustes del juego:</translation>
    </message>
    <message>
        <source>Word Length :</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Small  ( %1-%2 Characters)</source>
        <translation>Corta (%1-%2 caracteres)</translation>
    </message>
    <message>
        <source>Medium ( %1-%2 Characters )</source>
        <translation>Media (%1-%2 caracteres)</translation>
    </message>
    <message>
        <source>Long ( Above %1 Characters )</source>
        <translation>Larga (más de %1 caracteres)</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The category that the next games draw their words from</source>
        <translation>La categoría de la que las próximas partidas sacan sus palabras</translation>
    </message>
    <message>
        <source>Keep these settings for the next games</source>
        <translation>Mantener estos ajustes para las próximas partidas</translation>
    </message>
    <message>
        <source>Close without changing the settings</source>
        <translation>Cerrar sin cambiar los ajustes</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Please select a category first !</source>
        <translation>¡Primero elige una categoría!</translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation>¡Tamvory!</translation>
    </message>
    <message>
        <source>Game settings has been changed successfully !</source>
        <translation>¡Los ajustes del juego se han cambiado!</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 chance</source>
        <translation>%1 intento</translation>
    </message>
    <message>
        <source>%1 chances</source>
        <translation>%1 intentos</translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation>%1 letra</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 letras</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>signo de interrogación</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculta</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the positions of a spelled word.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>No word yet</source>
        <translation>Aún no hay palabra</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the count of letters, %2 the word spelled</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>New game: %1, %2.</source>
        <translation>Partida nueva: %1, %2.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. %3 left.</source>
        <extracomment>%1 the letter, %2 the word spelled, %3 the chances</extracomment>
        <translation>La %1 está en la palabra. %2. Quedan %3.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2. %3 left.</source>
        <translation>La %1 no está en la palabra. %2. Quedan %3.</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>La %1 ya se ha probado.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>No hay ninguna partida en curso.</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>La palabra era %1.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 is %2 or %3, not &quot;%4&quot;</source>
        <translation>%1 es %2 o %3, no «%4»</translation>
    </message>
</context>
<context>
    <name>tamvory-words</name>
    <message>
        <source>the word file has no header for the category &quot;%1&quot;</source>
        <translation>el archivo de palabras no tiene cabecera para la categoría «%1»</translation>
    </message>
    <message>
        <source>dry run: would add %1 under &quot;%2&quot;</source>
        <translation>simulación: añadiría %1 bajo «%2»</translation>
    </message>
    <message>
        <source>no word given</source>
        <translation>no se dio ninguna palabra</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>dry run: would add %1, already present %2, refused %3%4</source>
        <translation>simulación: añadiría %1, ya presentes %2, rechazadas %3%4</translation>
    </message>
    <message>
        <source>added %1, already present %2, refused %3%4</source>
        <translation>añadidas %1, ya presentes %2, rechazadas %3%4</translation>
    </message>
    <message>
        <source>not under the category &quot;%1&quot;</source>
        <translation>no está bajo la categoría «%1»</translation>
    </message>
    <message>
        <source>not in the word file</source>
        <translation>no está en el archivo de palabras</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>dry run: would remove %1</source>
        <translation>simulación: quitaría %1</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>quitadas %1</translation>
    </message>
    <message>
        <source>would be taken from &quot;%1&quot;</source>
        <translation>se quitaría de «%1»</translation>
    </message>
    <message>
        <source>taken from &quot;%1&quot;</source>
        <translation>quitada de «%1»</translation>
    </message>
    <message>
        <source>would be taken from before the first header</source>
        <translation>se quitaría de la parte anterior a la primera cabecera</translation>
    </message>
    <message>
        <source>taken from before the first header</source>
        <translation>quitada de la parte anterior a la primera cabecera</translation>
    </message>
    <message>
        <source>dry run: would remove %1, not found %2, refused %3%4</source>
        <translation>simulación: quitaría %1, no encontradas %2, rechazadas %3%4</translation>
    </message>
    <message>
        <source>removed %1, not found %2, refused %3%4</source>
        <translation>quitadas %1, no encontradas %2, rechazadas %3%4</translation>
    </message>
    <message>
        <source>Use the word file at &lt;path&gt;.</source>
        <translation>Usar el archivo de palabras de &lt;path&gt;.</translation>
    </message>
    <message>
        <source>The category of add, import and remove (letter case and spaces at its ends ignored).</source>
        <translation>La categoría de add, import y remove (sin tener en cuenta mayúsculas y minúsculas ni los espacios de sus extremos).</translation>
    </message>
    <message>
        <source>list and sheet: only words of &lt;class&gt;: small, medium or long.</source>
        <translation>list y sheet: solo palabras de &lt;class&gt;: small, medium o long.</translation>
    </message>
    <message>
        <source>list: in alphabetical order.</source>
        <translation>list: en orden alfabético.</translation>
    </message>
    <message>
        <source>import and remove: show every refused line (and word already present or not found), not the first 20 of each reason.</source>
        <translation>import y remove: mostrar cada línea rechazada (y cada palabra ya presente o no encontrada), no solo las 20 primeras de cada motivo.</translation>
    </message>
    <message>
        <source>add, import and remove: tell what would be done, and write nothing.</source>
        <translation>add, import y remove: decir qué se haría, sin escribir nada.</translation>
    </message>
    <message>
        <source>remove: every word of the list in &lt;file&gt;; sheet: only its words.</source>
        <translation>remove: cada palabra de la lista de &lt;file&gt;; sheet: solo sus palabras.</translation>
    </message>
    <message>
        <source>sheet: the PDF file to write (- for standard output).</source>
        <translation>sheet: el archivo PDF que se escribe (- para la salida estándar).</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 no admite --%2</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>número de argumentos incorrecto para %1</translation>
    </message>
    <message>
        <source>%1 needs --category NAME</source>
        <translation>%1 necesita --category NAME</translation>
    </message>
    <message>
        <source>sheet needs -o FILE.pdf</source>
        <translation>sheet necesita -o FILE.pdf</translation>
    </message>
    <message>
        <source>--length is small, medium or long, not &quot;%1&quot;</source>
        <extracomment>small, medium and long are the values typed, as they stay</extracomment>
        <translation>--length es small, medium o long, no «%1»</translation>
    </message>
    <message>
        <source>no word file at %1</source>
        <translation>no hay ningún archivo de palabras en %1</translation>
    </message>
    <message>
        <source>list, add, import, remove, check or sheet.</source>
        <translation>list, add, import, remove, check o sheet.</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 se da más de una vez</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se dio ninguna orden</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>un nombre de archivo vacío no nombra ningún archivo</translation>
    </message>
    <message>
        <source>%1: the file name is not UTF-8 text, and the tool names files in UTF-8 only: rename the file</source>
        <translation>%1: el nombre del archivo no es texto UTF-8, y la herramienta solo nombra archivos en UTF-8: cambia el nombre del archivo</translation>
    </message>
    <message>
        <source>no category is named &quot;%1&quot;; the game&apos;s categories are: %2</source>
        <translation>ninguna categoría se llama «%1»; las categorías del juego son: %2</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(entrada estándar)</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>no se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>está cerrada</translation>
    </message>
    <message>
        <source>%1: UTF-16 text (it starts with a UTF-16 byte-order mark), not UTF-8; nothing was taken from it: convert it with iconv -f UTF-16 -t UTF-8</source>
        <translation>%1: texto UTF-16 (empieza con una marca de orden de bytes UTF-16), no UTF-8; no se tomó nada de él: conviértelo con iconv -f UTF-16 -t UTF-8</translation>
    </message>
    <message>
        <source>%1:%2: a NUL byte: a binary file or UTF-16 text, not a UTF-8 word list; nothing was taken from it (iconv -f UTF-16 -t UTF-8 converts a UTF-16 list)</source>
        <translation>%1:%2: un byte NUL: un archivo binario o texto UTF-16, no una lista de palabras UTF-8; no se tomó nada de él (iconv -f UTF-16 -t UTF-8 convierte una lista UTF-16)</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>prueba «%1 --help» para más información</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>no hay cabecera para la categoría «%1»</translation>
    </message>
    <message>
        <source>not under %1</source>
        <translation>no está bajo %1</translation>
    </message>
    <message>
        <source>under %1, but not one of its %2</source>
        <translation>está bajo %1, pero no entre sus %2</translation>
    </message>
    <message>
        <source>--length and --sorted go with list CATEGORY</source>
        <translation>--length y --sorted van con list CATEGORY</translation>
    </message>
    <message>
        <source>1 finding in %1</source>
        <translation>1 hallazgo en %1</translation>
    </message>
    <message>
        <source>%1 findings in %2</source>
        <translation>%1 hallazgos en %2</translation>
    </message>
    <message>
        <source>no words to print under &quot;%1&quot;</source>
        <translation>no hay palabras que imprimir bajo «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n words on %1</source>
        <translation>
            <numerusform>%n palabra en %1</numerusform>
            <numerusform>%n palabras en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a character the word file cannot store</source>
        <translation>un carácter que el archivo de palabras no puede guardar</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un carácter de control</translation>
    </message>
    <message>
        <source>a double quote</source>
        <translation>una comilla recta</translation>
    </message>
    <message>
        <source>a comma</source>
        <translation>una coma</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>comas</translation>
    </message>
    <message>
        <source>a semicolon</source>
        <translation>un punto y coma</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>puntos y comas</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabuladores</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The separators of a line&apos;s words, the last two: &quot;commas, a semicolon and tabs&quot;</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>un NUL</translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <translation>el carácter de control U+%1</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>longitud incorrecta</translation>
    </message>
    <message>
        <source>1 character, but a word has %1 to %2</source>
        <translation>1 carácter, pero una palabra tiene de %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters, but a word has %1 to %2</source>
        <translation>
            <numerusform>%n carácter, pero una palabra tiene de %1 a %2</numerusform>
            <numerusform>%n caracteres, pero una palabra tiene de %1 a %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be stored in the word file</source>
        <translation>%1 no se puede guardar en el archivo de palabras</translation>
    </message>
    <message>
        <source>begins as a header</source>
        <translation>empieza como una cabecera</translation>
    </message>
    <message>
        <source>begins with &quot;####&quot;, which would make it a category header</source>
        <translation>empieza por «####», lo que la convertiría en una cabecera de categoría</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>contiene %1</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>ya presente</translation>
    </message>
    <message>
        <source>already in the word file</source>
        <translation>ya está en el archivo de palabras</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>sin palabra</translation>
    </message>
    <message>
        <source>no letter</source>
        <translation>sin letra</translation>
    </message>
    <message>
        <source>holds no letter from A to Z, so no tile could uncover it</source>
        <translation>no contiene ninguna letra de la A a la Z, así que ninguna ficha podría destaparla</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>no es UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text (byte 0x%1)</source>
        <translation>no es texto UTF-8 (byte 0x%1)</translation>
    </message>
    <message>
        <source>a line too long</source>
        <translation>una línea demasiado larga</translation>
    </message>
    <message>
        <source>a line of %1 bytes, longer than any word</source>
        <translation>una línea de %1 bytes, más larga que cualquier palabra</translation>
    </message>
    <message>
        <source>more than one word</source>
        <translation>más de una palabra</translation>
    </message>
    <message>
        <source>one word a line: this line holds %1 words separated by %2</source>
        <translation>una palabra por línea: esta línea contiene %1 palabras separadas por %2</translation>
    </message>
    <message>
        <source>already on line %1</source>
        <translation>ya está en la línea %1</translation>
    </message>
    <message>
        <source>already under &quot;%1&quot;</source>
        <translation>ya está bajo «%1»</translation>
    </message>
    <message>
        <source>already in the word file, before the first header</source>
        <translation>ya está en el archivo de palabras, antes de la primera cabecera</translation>
    </message>
    <message>
        <source>refused for %1</source>
        <translation>rechazadas por %1</translation>
    </message>
    <message>
        <source>%1: %2 more lines %3 not shown (--verbose shows every line)</source>
        <translation>%1: %2 líneas más sin mostrar: %3 (--verbose muestra cada línea)</translation>
    </message>
    <message>
        <source>%1: its lines that are not UTF-8 read as Windows-1252 text: convert the list with iconv -f WINDOWS-1252 -t UTF-8</source>
        <translation>%1: sus líneas que no son UTF-8 se leen como texto Windows-1252: convierte la lista con iconv -f WINDOWS-1252 -t UTF-8</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>lines of a kind</comment>
        <extracomment>A count of refused lines and their kind of refusal: &quot;2 wrong length&quot;</extracomment>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>%1: is the word file; a sheet is never written over it</source>
        <translation>%1: es el archivo de palabras; una hoja nunca se escribe encima de él</translation>
    </message>
    <message>
        <source>%1: is the word file&apos;s lock; a sheet is never written over it</source>
        <translation>%1: es el bloqueo del archivo de palabras; una hoja nunca se escribe encima de él</translation>
    </message>
    <message>
        <source>%1: is a folder; -o names the sheet&apos;s file, such as %2</source>
        <translation>%1: es una carpeta; -o nombra el archivo de la hoja, por ejemplo %2</translation>
    </message>
    <message>
        <source>%1: is neither empty nor a PDF file; a sheet is written only over an empty file or an earlier sheet</source>
        <translation>%1: no está vacío ni es un archivo PDF; una hoja solo se escribe encima de un archivo vacío o de una hoja anterior</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>No se puede escribir en el archivo existente %1</translation>
    </message>
    <message>
        <source>(standard output)</source>
        <translation>(salida estándar)</translation>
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
        <translation>palabras de %1 o %2 letras</translation>
    </message>
    <message>
        <source>words of %1 to %2 letters</source>
        <translation>palabras de %1 a %2 letras</translation>
    </message>
    <message>
        <source>words of %1 letters or more</source>
        <translation>palabras de %1 letras o más</translation>
    </message>
    <message>
        <source>cannot draw the sheet</source>
        <translation>no se puede dibujar la hoja</translation>
    </message>
    <message>
        <source>cannot finish the sheet</source>
        <translation>no se puede terminar la hoja</translation>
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
        <translation>Lista, añade, importa, quita y comprueba las palabras del archivo de palabras
de Tamvory.

Órdenes:
  list                          COUNT&lt;TAB&gt;NAME por cada cabecera, en el orden
                                del archivo
  list CATEGORY [--length CLASS] [--sorted]
                                las palabras bajo cada cabecera llamada
                                CATEGORY, una por línea; CLASS es small (3 o 4
                                caracteres), medium (5 a 9) o long (10 o más)
  add WORD --category NAME [--dry-run]
                                añade una palabra, con las reglas de la ventana
                                «Añadir una palabra nueva»
  import FILE --category NAME [--dry-run] [--verbose]
                                añade cada línea no vacía de FILE (- para la
                                entrada estándar) en un solo guardado
  remove WORD [--category NAME] [--dry-run]
                                quita la palabra (si se indica NAME, solo bajo
                                esa cabecera)
  remove --from-file FILE [--category NAME] [--dry-run] [--verbose]
                                quita cada palabra de FILE en un solo guardado
  check                         informa de todo lo raro que haya en el archivo
                                de palabras
  sheet CATEGORY [--length CLASS] -o FILE.pdf
                                escribe una hoja imprimible con las palabras de
                                la categoría
  sheet CATEGORY --from-file LIST [--length CLASS] -o FILE.pdf
                                solo las palabras de LIST (- para la entrada
                                estándar) que están bajo CATEGORY, e indica las
                                demás

Los nombres de categoría se comparan sin tener en cuenta mayúsculas y
minúsculas ni los espacios de sus extremos.
Sin --word-file, el archivo de palabras es el del juego: el de la lista de
palabras del idioma del jugador (inglés, francés, alemán o español; si no, la
inglesa), el de --words LANGUAGE o el de la variable de entorno TAMVORY_WORDS.
Estado de salida: 0 hecho (cada línea añadida o ya presente), 1 algo rechazado
o fallido, o check encontró algo (los motivos en la salida de error estándar),
2 error de uso.</translation>
    </message>
    <message>
        <source>Use the game&apos;s word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>Usar la lista de palabras del juego en &lt;language&gt;: en, fr, de o es.</translation>
    </message>
</context>
</TS>
