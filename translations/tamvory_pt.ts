<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AddWord</name>
    <message>
        <source>The Word has been successfully added to the database !</source>
        <translation>A palavra foi adicionada à base de palavras!</translation>
    </message>
    <message>
        <source>Please fill in all the required fields first !</source>
        <translation>Preencha primeiro todos os campos obrigatórios!</translation>
    </message>
    <message>
        <source>Sorry ! The Word length should be in between %1 and %2.</source>
        <translation>Lamentamos! A palavra deve ter entre %1 e %2 caracteres.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not begin with &quot;####&quot;, which starts a category in the database.</source>
        <translation>Lamentamos! A palavra não pode começar por «####», que abre uma categoria na base de palavras.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a tab or another control character.</source>
        <translation>Lamentamos! A palavra não pode conter uma tabulação nem outro carácter de controlo.</translation>
    </message>
    <message>
        <source>Sorry ! The Word can not hold a double quote or a character that the database can not store.</source>
        <translation>Lamentamos! A palavra não pode conter aspas retas (&quot;) nem um carácter que a base de palavras não consiga guardar.</translation>
    </message>
    <message>
        <source>Sorry ! This Word is already present in the database.</source>
        <translation>Lamentamos! Esta palavra já está na base de palavras.</translation>
    </message>
    <message>
        <source>Sorry ! The category was not found in the database.</source>
        <translation>Lamentamos! A categoria não foi encontrada na base de palavras.</translation>
    </message>
    <message>
        <source>Sorry ! The Word must hold at least one letter from A to Z.</source>
        <translation>Lamentamos! A palavra deve conter pelo menos uma letra de A a Z.</translation>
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
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Add a new word</source>
        <translation>Adicionar uma palavra nova</translation>
    </message>
    <message>
        <source>Add a word to the database :</source>
        <translation>Adicione uma palavra à base:</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Termo:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>The word to add, %1 to %2 characters</source>
        <translation>A palavra a adicionar, de %1 a %2 caracteres</translation>
    </message>
    <message>
        <source>The category to add the word to</source>
        <translation>A categoria onde adicionar a palavra</translation>
    </message>
    <message>
        <source>Add the word to the database</source>
        <translation>Adicionar a palavra à base de palavras</translation>
    </message>
    <message>
        <source>Close without adding a word</source>
        <translation>Fechar sem adicionar nenhuma palavra</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Simple Nouns and Verbs</source>
        <translation>Nomes e verbos simples</translation>
    </message>
    <message>
        <source>Animals and Insects</source>
        <translation>Animais e insetos</translation>
    </message>
    <message>
        <source>Sports and Games</source>
        <translation>Desporto e jogos</translation>
    </message>
    <message>
        <source>Countries, Cities and Places</source>
        <translation>Países, cidades e lugares</translation>
    </message>
    <message>
        <source>Food and Drinks</source>
        <translation>Comida e bebida</translation>
    </message>
    <message>
        <source>Computers and IT</source>
        <translation>Informática</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Ciência</translation>
    </message>
    <message>
        <source>Famous People</source>
        <translation>Pessoas famosas</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religião</translation>
    </message>
    <message>
        <source>Music, Drama and Shows</source>
        <translation>Música, teatro e espetáculos</translation>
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
        <translation>%1 já existe, na linha %2</translation>
    </message>
    <message>
        <source>%1 differs from %2 at line %3 only in letter case: New Game draws that word more often, and remove takes out only one of them</source>
        <translation>%1 difere de %2 (linha %3) só em maiúsculas e minúsculas: «Novo jogo» sorteia essa palavra mais vezes, e remove só retira uma delas</translation>
    </message>
    <message>
        <source>blank line</source>
        <translation>linha em branco</translation>
    </message>
    <message>
        <source>line ends with LF alone, not CR LF</source>
        <translation>a linha termina só com LF, não com CR LF</translation>
    </message>
    <message>
        <source>line ends with CR alone, not CR LF</source>
        <translation>a linha termina só com CR, não com CR LF</translation>
    </message>
    <message>
        <source>last line has no CR LF at its end</source>
        <translation>a última linha não tem CR LF no fim</translation>
    </message>
    <message>
        <source>not one item in double quotes alone on its line</source>
        <translation>não é um só item entre aspas retas, sozinho na linha</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined, the first at character %1</source>
        <translation>bytes que o Windows-1252 deixa por definir, o primeiro no carácter %1</translation>
    </message>
    <message>
        <source>bytes that Windows-1252 leaves undefined: %1</source>
        <translation>bytes que o Windows-1252 deixa por definir: %1</translation>
    </message>
    <message>
        <source>NUL</source>
        <translation>NUL</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulação</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 ou mais</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text (it starts with the byte-order mark %1), not Windows-1252: convert it with iconv -f UTF-16 -t WINDOWS-1252</source>
        <translation>o ficheiro é texto UTF-16 (começa pela marca de ordem de bytes %1), não Windows-1252: converta-o com iconv -f UTF-16 -t WINDOWS-1252</translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte-order mark (EF BB BF), which the game reads as the characters &quot;%1&quot; in front of the first item</source>
        <translation>o ficheiro começa por uma marca de ordem de bytes UTF-8 (EF BB BF), que o jogo lê como os caracteres «%1» à frente do primeiro item</translation>
    </message>
    <message>
        <source>not in the written form: %1</source>
        <translation>não está na forma escrita: %1</translation>
    </message>
    <message>
        <source>control character %1 at character %2</source>
        <translation>carácter de controlo %1 no carácter %2</translation>
    </message>
    <message>
        <source>UTF-8 text in the Windows-1252 file: the game shows &quot;%1&quot; where &quot;%2&quot; was meant</source>
        <translation>texto UTF-8 no ficheiro Windows-1252: o jogo mostra «%1» onde se queria «%2»</translation>
    </message>
    <message>
        <source>header %1 differs from &quot;%2&quot; in letter case, so Add Word does not find it</source>
        <translation>o cabeçalho %1 difere de «%2» em maiúsculas e minúsculas, por isso «Adicionar» não o encontra</translation>
    </message>
    <message>
        <source>header %1 has spaces around its name, so neither New Game nor Add Word finds &quot;%2&quot; there</source>
        <translation>o cabeçalho %1 tem espaços à volta do nome, por isso nem «Novo jogo» nem «Adicionar» encontram ali «%2»</translation>
    </message>
    <message>
        <source>header %1 names none of the game&apos;s categories</source>
        <translation>o cabeçalho %1 não nomeia nenhuma das categorias do jogo</translation>
    </message>
    <message>
        <source>a second header of &quot;%1&quot;, after the one at line %2: New Game takes the words after it as words of &quot;%1&quot; too</source>
        <translation>um segundo cabeçalho de «%1», depois do da linha %2: «Novo jogo» toma também as palavras a seguir a ele como palavras de «%1»</translation>
    </message>
    <message>
        <source>%1 stands before the first header, in no category</source>
        <translation>%1 está antes do primeiro cabeçalho, em nenhuma categoria</translation>
    </message>
    <message>
        <source>empty item</source>
        <translation>item vazio</translation>
    </message>
    <message>
        <source>%1 is shorter than %2 characters</source>
        <translation>%1 tem menos de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters (%3)</source>
        <translation>%1 tem mais de %2 caracteres (%3)</translation>
    </message>
    <message>
        <source>%1 holds no letter from A to Z, which a tile uncovers: New Game never draws it</source>
        <translation>%1 não contém nenhuma letra de A a Z, que é o que uma peça destapa: «Novo jogo» nunca o sorteia</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>não há cabeçalho para a categoria «%1»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no words: New Game gives &quot;No word found !&quot;</source>
        <translation>a categoria «%1» não tem palavras: «Novo jogo» mostra «Nenhuma palavra encontrada!»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; has no word of %2 characters: with the word length %3 in Settings, New Game gives &quot;No word found !&quot;</source>
        <translation>a categoria «%1» não tem nenhuma palavra de %2 caracteres: com o tamanho «%3» nas Opções, «Novo jogo» mostra «Nenhuma palavra encontrada!»</translation>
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
        <translation>Ocorreu um erro inesperado durante o processamento.</translation>
    </message>
    <message>
        <source>Please try contacting the software developer !</source>
        <translation>Tente contactar o programador do software!</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>cannot write a file in memory</source>
        <translation>não é possível escrever um ficheiro em memória</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>não é possível abrir</translation>
    </message>
    <message>
        <source>the word file kept changing while words were imported</source>
        <translation>o ficheiro de palavras não parou de mudar enquanto as palavras eram importadas</translation>
    </message>
    <message>
        <source>cannot write the new word file</source>
        <translation>não é possível escrever o novo ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot copy into the new word file</source>
        <translation>não é possível copiar para o novo ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot make the new word file</source>
        <translation>não é possível criar o novo ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot sync the new word file</source>
        <translation>não é possível sincronizar o novo ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot put the new word file in place</source>
        <translation>não é possível pôr o novo ficheiro de palavras no lugar</translation>
    </message>
    <message>
        <source>cannot look at the new word file</source>
        <translation>não é possível examinar o novo ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot keep the word file&apos;s owner</source>
        <translation>não é possível manter o dono do ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot set the new word file&apos;s permissions</source>
        <translation>não é possível definir as permissões do novo ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot open the word file&apos;s folder</source>
        <translation>não é possível abrir a pasta do ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot sync the word file&apos;s folder</source>
        <translation>não é possível sincronizar a pasta do ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot lock the word file</source>
        <translation>não é possível bloquear o ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot make the word file&apos;s folder</source>
        <translation>não é possível criar a pasta do ficheiro de palavras</translation>
    </message>
    <message>
        <source>the word file kept changing while it was saved</source>
        <translation>o ficheiro de palavras não parou de mudar enquanto era gravado</translation>
    </message>
    <message>
        <source>the word file is read-only</source>
        <translation>o ficheiro de palavras é só de leitura</translation>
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
        <translation>não é possível examinar o ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot read the word file</source>
        <translation>não é possível ler o ficheiro de palavras</translation>
    </message>
    <message>
        <source>cannot open the word file</source>
        <translation>não é possível abrir o ficheiro de palavras</translation>
    </message>
    <message>
        <source>the word file is no regular file</source>
        <translation>o ficheiro de palavras não é um ficheiro normal</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Play the word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>Jogar a lista de palavras em &lt;language&gt;: en, fr, de ou es.</translation>
    </message>
    <message>
        <source>Tamvory, the word game: uncover a hidden word letter by letter.
The word list played is that of the player&apos;s language (English,
French, German or Spanish; else English), or that of --words, or
that of the environment&apos;s TAMVORY_WORDS.</source>
        <translation>Tamvory, o jogo de palavras: descubra uma palavra escondida letra a letra.
Joga-se a lista de palavras da língua do jogador (inglês,
francês, alemão ou espanhol; senão, inglês), a de --words ou a
da variável de ambiente TAMVORY_WORDS.</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>experimente «%1 --help» para mais informações</translation>
    </message>
    <message>
        <source>%1: playing the list of the player&apos;s language</source>
        <translation>%1: joga-se a lista da língua do jogador</translation>
    </message>
</context>
<context>
    <name>LengthClass</name>
    <message>
        <source>Small</source>
        <translation>Curta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longa</translation>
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
        <translation>  Tamvory!%1Desenvolvido pela Quinbel.</translation>
    </message>
    <message>
        <source>Visit our website at %1</source>
        <translation>Visite o nosso site: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Start a new game !</source>
        <translation>Começar um novo jogo!</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add your own word to our word database.</source>
        <translation>Adicione uma palavra sua à nossa base de palavras.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Change settings of the game.</source>
        <translation>Alterar as opções do jogo.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About this game</source>
        <translation>Sobre este jogo</translation>
    </message>
    <message>
        <source>Quit the game !</source>
        <translation>Sair do jogo!</translation>
    </message>
    <message>
        <source>Quit this game</source>
        <translation>Sair deste jogo</translation>
    </message>
    <message>
        <source>Word :</source>
        <translation>Termo:</translation>
    </message>
    <message>
        <source>Chances left :</source>
        <translation>Tentativas:</translation>
    </message>
    <message>
        <source>Correct Guesses:</source>
        <translation>Letras certas:</translation>
    </message>
    <message>
        <source>Wrong Guesses :</source>
        <translation>Letras erradas:</translation>
    </message>
    <message>
        <source>Click an alphabet to select it :</source>
        <translation>Clique numa letra:</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source>Guess the letter %1</source>
        <translation>Adivinhar a letra %1</translation>
    </message>
    <message>
        <source>Tamvory by Quinbel</source>
        <translation>Tamvory, da Quinbel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Chances left</source>
        <translation>Tentativas restantes</translation>
    </message>
    <message>
        <source>Correct guesses</source>
        <translation>Letras certas</translation>
    </message>
    <message>
        <source>Wrong guesses</source>
        <translation>Letras erradas</translation>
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
        <translation>Quer fechar o jogo atual?</translation>
    </message>
    <message>
        <source>No word found !</source>
        <translation>Nenhuma palavra encontrada!</translation>
    </message>
    <message>
        <source>Sorry ! No word was found in &quot;%1&quot; category with %2 word length !</source>
        <extracomment>%1 the category, %2 the word length chosen in Settings</extracomment>
        <translation>Lamentamos! Não foi encontrada nenhuma palavra na categoria «%1» com o tamanho «%2»!</translation>
    </message>
    <message>
        <source>Change the Word length or Category from Settings then try again.</source>
        <translation>Altere o tamanho da palavra ou a categoria nas Opções e tente de novo.</translation>
    </message>
    <message>
        <source>Sorry ! An unexpected error occured.</source>
        <translation>Lamentamos! Ocorreu um erro inesperado.</translation>
    </message>
    <message>
        <source>Please contact the software developer !</source>
        <translation>Contacte o programador do software!</translation>
    </message>
    <message>
        <source>Congratulations ! You won the game. </source>
        <translation>Parabéns! Ganhou o jogo. </translation>
    </message>
    <message>
        <source>Correct Guesses: %1</source>
        <translation>Letras certas: %1</translation>
    </message>
    <message>
        <source>Wrong Guesses: %1</source>
        <translation>Letras erradas: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Sorry ! You lose the game ... </source>
        <translation>Que pena! Perdeu o jogo... </translation>
    </message>
    <message>
        <source>About :</source>
        <translation>Sobre:</translation>
    </message>
    <message>
        <source>Tamvory is developed by Quinbel.</source>
        <translation>O Tamvory é desenvolvido pela Quinbel.</translation>
    </message>
    <message>
        <source>Company Owner: %1</source>
        <translation>Proprietário da empresa: %1</translation>
    </message>
    <message>
        <source>Email ID : %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Company Website : %1</source>
        <translation>Site da empresa: %1</translation>
    </message>
    <message>
        <source>Completed On: 05/Oct/07</source>
        <translation>Concluído em: 05/out/07</translation>
    </message>
    <message>
        <source>Feel free to report any bugs that u find in this game !</source>
        <translation>Comunique-nos à vontade os erros que encontrar neste jogo!</translation>
    </message>
    <message>
        <source>Bye Bye !</source>
        <translation>Adeus!</translation>
    </message>
    <message>
        <source>Thanks for playing the game !</source>
        <translation>Obrigado por jogar!</translation>
    </message>
    <message>
        <source>Developed by : Quinbel </source>
        <translation>Desenvolvido por: Quinbel </translation>
    </message>
</context>
<context>
    <name>Notify</name>
    <message>
        <source>Error !</source>
        <translation>Erro!</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Change Settings of the game.</source>
        <translation>Alterar as opções do jogo</translation>
    </message>
    <message>
        <source>Change Settings of the Game :</source>
        <translation>Altere as opções do jogo:</translation>
    </message>
    <message>
        <source>Word Length :</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Small  ( %1-%2 Characters)</source>
        <translation>Curta (%1-%2 caracteres)</translation>
    </message>
    <message>
        <source>Medium ( %1-%2 Characters )</source>
        <translation>Média (%1-%2 caracteres)</translation>
    </message>
    <message>
        <source>Long ( Above %1 Characters )</source>
        <translation>Longa (+ de %1 caracteres)</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria:</translation>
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
        <translation>A categoria de onde os próximos jogos tiram as palavras</translation>
    </message>
    <message>
        <source>Keep these settings for the next games</source>
        <translation>Manter estas opções para os próximos jogos</translation>
    </message>
    <message>
        <source>Close without changing the settings</source>
        <translation>Fechar sem alterar as opções</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Please select a category first !</source>
        <translation>Escolha primeiro uma categoria!</translation>
    </message>
    <message>
        <source>Tamvory !</source>
        <translation>Tamvory!</translation>
    </message>
    <message>
        <source>Game settings has been changed successfully !</source>
        <translation>As opções do jogo foram alteradas!</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 chance</source>
        <translation>%1 tentativa</translation>
    </message>
    <message>
        <source>%1 chances</source>
        <translation>%1 tentativas</translation>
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
        <translation>espaço</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>ponto de interrogação</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>escondida</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the positions of a spelled word.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>No word yet</source>
        <translation>Ainda sem palavra</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the count of letters, %2 the word spelled</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>New game: %1, %2.</source>
        <translation>Novo jogo: %1, %2.</translation>
    </message>
    <message>
        <source>%1 is in the word. %2. %3 left.</source>
        <extracomment>%1 the letter, %2 the word spelled, %3 the chances</extracomment>
        <translation>O %1 está na palavra. %2. Restam %3.</translation>
    </message>
    <message>
        <source>%1 is not in the word. %2. %3 left.</source>
        <translation>O %1 não está na palavra. %2. Restam %3.</translation>
    </message>
    <message>
        <source>%1 was already guessed.</source>
        <translation>O %1 já foi tentado.</translation>
    </message>
    <message>
        <source>No game is running.</source>
        <translation>Não há nenhum jogo a decorrer.</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>A palavra era %1.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 is %2 or %3, not &quot;%4&quot;</source>
        <translation>%1 é %2 ou %3, não «%4»</translation>
    </message>
</context>
<context>
    <name>tamvory-words</name>
    <message>
        <source>the word file has no header for the category &quot;%1&quot;</source>
        <translation>o ficheiro de palavras não tem cabeçalho para a categoria «%1»</translation>
    </message>
    <message>
        <source>dry run: would add %1 under &quot;%2&quot;</source>
        <translation>simulação: adicionaria %1 sob «%2»</translation>
    </message>
    <message>
        <source>no word given</source>
        <translation>nenhuma palavra dada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>dry run: would add %1, already present %2, refused %3%4</source>
        <translation>simulação: adicionaria %1, já presentes %2, recusadas %3%4</translation>
    </message>
    <message>
        <source>added %1, already present %2, refused %3%4</source>
        <translation>adicionadas %1, já presentes %2, recusadas %3%4</translation>
    </message>
    <message>
        <source>not under the category &quot;%1&quot;</source>
        <translation>não está sob a categoria «%1»</translation>
    </message>
    <message>
        <source>not in the word file</source>
        <translation>não está no ficheiro de palavras</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>dry run: would remove %1</source>
        <translation>simulação: retiraria %1</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>retiradas %1</translation>
    </message>
    <message>
        <source>would be taken from &quot;%1&quot;</source>
        <translation>seria retirada de «%1»</translation>
    </message>
    <message>
        <source>taken from &quot;%1&quot;</source>
        <translation>retirada de «%1»</translation>
    </message>
    <message>
        <source>would be taken from before the first header</source>
        <translation>seria retirada da parte antes do primeiro cabeçalho</translation>
    </message>
    <message>
        <source>taken from before the first header</source>
        <translation>retirada da parte antes do primeiro cabeçalho</translation>
    </message>
    <message>
        <source>dry run: would remove %1, not found %2, refused %3%4</source>
        <translation>simulação: retiraria %1, não encontradas %2, recusadas %3%4</translation>
    </message>
    <message>
        <source>removed %1, not found %2, refused %3%4</source>
        <translation>retiradas %1, não encontradas %2, recusadas %3%4</translation>
    </message>
    <message>
        <source>Use the word file at &lt;path&gt;.</source>
        <translation>Usar o ficheiro de palavras em &lt;path&gt;.</translation>
    </message>
    <message>
        <source>The category of add, import and remove (letter case and spaces at its ends ignored).</source>
        <translation>A categoria de add, import e remove (sem ter em conta maiúsculas e minúsculas nem os espaços nas pontas).</translation>
    </message>
    <message>
        <source>list and sheet: only words of &lt;class&gt;: small, medium or long.</source>
        <translation>list e sheet: só palavras de &lt;class&gt;: small, medium ou long.</translation>
    </message>
    <message>
        <source>list: in alphabetical order.</source>
        <translation>list: por ordem alfabética.</translation>
    </message>
    <message>
        <source>import and remove: show every refused line (and word already present or not found), not the first 20 of each reason.</source>
        <translation>import e remove: mostrar cada linha recusada (e cada palavra já presente ou não encontrada), não só as 20 primeiras de cada motivo.</translation>
    </message>
    <message>
        <source>add, import and remove: tell what would be done, and write nothing.</source>
        <translation>add, import e remove: dizer o que seria feito, sem escrever nada.</translation>
    </message>
    <message>
        <source>remove: every word of the list in &lt;file&gt;; sheet: only its words.</source>
        <translation>remove: cada palavra da lista em &lt;file&gt;; sheet: só as suas palavras.</translation>
    </message>
    <message>
        <source>sheet: the PDF file to write (- for standard output).</source>
        <translation>sheet: o ficheiro PDF a escrever (- para a saída padrão).</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 não aceita --%2</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>número de argumentos errado para %1</translation>
    </message>
    <message>
        <source>%1 needs --category NAME</source>
        <translation>%1 precisa de --category NAME</translation>
    </message>
    <message>
        <source>sheet needs -o FILE.pdf</source>
        <translation>sheet precisa de -o FILE.pdf</translation>
    </message>
    <message>
        <source>--length is small, medium or long, not &quot;%1&quot;</source>
        <extracomment>small, medium and long are the values typed, as they stay</extracomment>
        <translation>--length é small, medium ou long, não «%1»</translation>
    </message>
    <message>
        <source>no word file at %1</source>
        <translation>não há nenhum ficheiro de palavras em %1</translation>
    </message>
    <message>
        <source>list, add, import, remove, check or sheet.</source>
        <translation>list, add, import, remove, check ou sheet.</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 é dado mais de uma vez</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando dado</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconhecido «%1»</translation>
    </message>
    <message>
        <source>an empty file name names no file</source>
        <translation>um nome de ficheiro vazio não nomeia nenhum ficheiro</translation>
    </message>
    <message>
        <source>%1: the file name is not UTF-8 text, and the tool names files in UTF-8 only: rename the file</source>
        <translation>%1: o nome do ficheiro não é texto UTF-8, e a ferramenta só nomeia ficheiros em UTF-8: mude o nome do ficheiro</translation>
    </message>
    <message>
        <source>no category is named &quot;%1&quot;; the game&apos;s categories are: %2</source>
        <translation>nenhuma categoria se chama «%1»; as categorias do jogo são: %2</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(entrada padrão)</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>não é possível ler a entrada padrão: %1</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>está fechada</translation>
    </message>
    <message>
        <source>%1: UTF-16 text (it starts with a UTF-16 byte-order mark), not UTF-8; nothing was taken from it: convert it with iconv -f UTF-16 -t UTF-8</source>
        <translation>%1: texto UTF-16 (começa por uma marca de ordem de bytes UTF-16), não UTF-8; nada foi tirado dele: converta-o com iconv -f UTF-16 -t UTF-8</translation>
    </message>
    <message>
        <source>%1:%2: a NUL byte: a binary file or UTF-16 text, not a UTF-8 word list; nothing was taken from it (iconv -f UTF-16 -t UTF-8 converts a UTF-16 list)</source>
        <translation>%1:%2: um byte NUL: um ficheiro binário ou texto UTF-16, não uma lista de palavras UTF-8; nada foi tirado dele (iconv -f UTF-16 -t UTF-8 converte uma lista UTF-16)</translation>
    </message>
    <message>
        <source>try &apos;%1 --help&apos; for more information</source>
        <translation>experimente «%1 --help» para mais informações</translation>
    </message>
    <message>
        <source>no header for the category &quot;%1&quot;</source>
        <translation>não há cabeçalho para a categoria «%1»</translation>
    </message>
    <message>
        <source>not under %1</source>
        <translation>não está sob %1</translation>
    </message>
    <message>
        <source>under %1, but not one of its %2</source>
        <translation>está sob %1, mas não entre as suas %2</translation>
    </message>
    <message>
        <source>--length and --sorted go with list CATEGORY</source>
        <translation>--length e --sorted vão com list CATEGORY</translation>
    </message>
    <message>
        <source>1 finding in %1</source>
        <translation>1 problema em %1</translation>
    </message>
    <message>
        <source>%1 findings in %2</source>
        <translation>%1 problemas em %2</translation>
    </message>
    <message>
        <source>no words to print under &quot;%1&quot;</source>
        <translation>não há palavras para imprimir sob «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n words on %1</source>
        <translation>
            <numerusform>%n palavra em %1</numerusform>
            <numerusform>%n palavras em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a character the word file cannot store</source>
        <translation>um carácter que o ficheiro de palavras não consegue guardar</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>um carácter de controlo</translation>
    </message>
    <message>
        <source>a double quote</source>
        <translation>umas aspas retas</translation>
    </message>
    <message>
        <source>a comma</source>
        <translation>uma vírgula</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>vírgulas</translation>
    </message>
    <message>
        <source>a semicolon</source>
        <translation>um ponto e vírgula</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>pontos e vírgulas</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>uma tabulação</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabulações</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The separators of a line&apos;s words, the last two: &quot;commas, a semicolon and tabs&quot;</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>um NUL</translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <translation>o carácter de controlo U+%1</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>tamanho errado</translation>
    </message>
    <message>
        <source>1 character, but a word has %1 to %2</source>
        <translation>1 carácter, mas uma palavra tem de %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters, but a word has %1 to %2</source>
        <translation>
            <numerusform>%n carácter, mas uma palavra tem de %1 a %2</numerusform>
            <numerusform>%n caracteres, mas uma palavra tem de %1 a %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be stored in the word file</source>
        <translation>%1: não se pode guardar no ficheiro de palavras</translation>
    </message>
    <message>
        <source>begins as a header</source>
        <translation>começa como um cabeçalho</translation>
    </message>
    <message>
        <source>begins with &quot;####&quot;, which would make it a category header</source>
        <translation>começa por «####», o que a tornaria um cabeçalho de categoria</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>contém %1</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>já presente</translation>
    </message>
    <message>
        <source>already in the word file</source>
        <translation>já está no ficheiro de palavras</translation>
    </message>
    <message>
        <source>no word</source>
        <translation>sem palavra</translation>
    </message>
    <message>
        <source>no letter</source>
        <translation>sem letra</translation>
    </message>
    <message>
        <source>holds no letter from A to Z, so no tile could uncover it</source>
        <translation>não contém nenhuma letra de A a Z, por isso nenhuma peça a poderia destapar</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>não é UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text (byte 0x%1)</source>
        <translation>não é texto UTF-8 (byte 0x%1)</translation>
    </message>
    <message>
        <source>a line too long</source>
        <translation>uma linha demasiado longa</translation>
    </message>
    <message>
        <source>a line of %1 bytes, longer than any word</source>
        <translation>uma linha de %1 bytes, mais longa do que qualquer palavra</translation>
    </message>
    <message>
        <source>more than one word</source>
        <translation>mais de uma palavra</translation>
    </message>
    <message>
        <source>one word a line: this line holds %1 words separated by %2</source>
        <translation>uma palavra por linha: esta linha contém %1 palavras separadas por %2</translation>
    </message>
    <message>
        <source>already on line %1</source>
        <translation>já está na linha %1</translation>
    </message>
    <message>
        <source>already under &quot;%1&quot;</source>
        <translation>já está sob «%1»</translation>
    </message>
    <message>
        <source>already in the word file, before the first header</source>
        <translation>já está no ficheiro de palavras, antes do primeiro cabeçalho</translation>
    </message>
    <message>
        <source>refused for %1</source>
        <translation>recusadas por %1</translation>
    </message>
    <message>
        <source>%1: %2 more lines %3 not shown (--verbose shows every line)</source>
        <translation>%1: mais %2 linhas não mostradas: %3 (--verbose mostra cada linha)</translation>
    </message>
    <message>
        <source>%1: its lines that are not UTF-8 read as Windows-1252 text: convert the list with iconv -f WINDOWS-1252 -t UTF-8</source>
        <translation>%1: as suas linhas que não são UTF-8 leem-se como texto Windows-1252: converta a lista com iconv -f WINDOWS-1252 -t UTF-8</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>lines of a kind</comment>
        <extracomment>A count of refused lines and their kind of refusal: &quot;2 wrong length&quot;</extracomment>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>não encontrada</translation>
    </message>
    <message>
        <source>%1: is the word file; a sheet is never written over it</source>
        <translation>%1: é o ficheiro de palavras; uma folha nunca é escrita por cima dele</translation>
    </message>
    <message>
        <source>%1: is the word file&apos;s lock; a sheet is never written over it</source>
        <translation>%1: é o bloqueio do ficheiro de palavras; uma folha nunca é escrita por cima dele</translation>
    </message>
    <message>
        <source>%1: is a folder; -o names the sheet&apos;s file, such as %2</source>
        <translation>%1: é uma pasta; -o dá o nome do ficheiro da folha, por exemplo %2</translation>
    </message>
    <message>
        <source>%1: is neither empty nor a PDF file; a sheet is written only over an empty file or an earlier sheet</source>
        <translation>%1: não está vazio nem é um ficheiro PDF; uma folha só é escrita por cima de um ficheiro vazio ou de uma folha anterior</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>O ficheiro existente %1 não pode ser escrito</translation>
    </message>
    <message>
        <source>(standard output)</source>
        <translation>(saída padrão)</translation>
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
        <translation>palavras de %1 ou %2 letras</translation>
    </message>
    <message>
        <source>words of %1 to %2 letters</source>
        <translation>palavras de %1 a %2 letras</translation>
    </message>
    <message>
        <source>words of %1 letters or more</source>
        <translation>palavras de %1 letras ou mais</translation>
    </message>
    <message>
        <source>cannot draw the sheet</source>
        <translation>não é possível desenhar a folha</translation>
    </message>
    <message>
        <source>cannot finish the sheet</source>
        <translation>não é possível terminar a folha</translation>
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
        <translation>Lista, adiciona, importa, retira e verifica as palavras do ficheiro de palavras
do Tamvory.

Comandos:
  list                          COUNT&lt;TAB&gt;NAME para cada cabeçalho, pela ordem
                                do ficheiro
  list CATEGORY [--length CLASS] [--sorted]
                                as palavras sob cada cabeçalho chamado CATEGORY,
                                uma por linha; CLASS é small (3 ou 4
                                caracteres), medium (5 a 9) ou long (10 ou mais)
  add WORD --category NAME [--dry-run]
                                adiciona uma palavra, pelas regras da janela
                                «Adicionar uma palavra nova»
  import FILE --category NAME [--dry-run] [--verbose]
                                adiciona cada linha não vazia de FILE (- para a
                                entrada padrão) numa só gravação
  remove WORD [--category NAME] [--dry-run]
                                retira a palavra (só sob esse cabeçalho, se for
                                dado)
  remove --from-file FILE [--category NAME] [--dry-run] [--verbose]
                                retira cada palavra de FILE numa só gravação
  check                         indica tudo o que estiver estranho no ficheiro
                                de palavras
  sheet CATEGORY [--length CLASS] -o FILE.pdf
                                escreve uma folha imprimível com as palavras da
                                categoria
  sheet CATEGORY --from-file LIST [--length CLASS] -o FILE.pdf
                                só as palavras de LIST (- para a entrada padrão)
                                que estão sob CATEGORY, indicando as outras

Os nomes das categorias são comparados sem ter em conta maiúsculas e minúsculas
nem os espaços nas pontas. Sem --word-file, o ficheiro de palavras é o do jogo:
o da lista de palavras da língua do jogador (inglês, francês, alemão ou
espanhol; senão, inglês), o de --words LANGUAGE ou o da variável de ambiente
TAMVORY_WORDS.
Estado de saída: 0 feito (cada linha adicionada ou já presente), 1 algo recusado
ou falhado, ou check encontrou algo (os motivos na saída de erro padrão), 2 erro
de utilização.</translation>
    </message>
    <message>
        <source>Use the game&apos;s word list in &lt;language&gt;: en, fr, de or es.</source>
        <translation>Usar a lista de palavras do jogo em &lt;language&gt;: en, fr, de ou es.</translation>
    </message>
</context>
</TS>
