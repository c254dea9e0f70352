<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MokaruTiles</name>
    <message>
        <source>Usage: mokaru-deal --layout L --deal D [--seconds S]
       mokaru-deal --board FILE [--seconds S]
       mokaru-deal --help | --version

Tells whether a MokaruTiles board can be cleared, and how.

--layout L --deal D  the board that deal number D (1 to 999999) gives on layout L
                     (1 to 16), the same board the game deals with Ctrl+D
--board FILE         a board in a JSON file (&quot;-&quot; for standard input): 4 layers of
                     6 rows of 12 cells, bottom layer and top row first, each cell a
                     tile kind from 1 to 30 or 0 for none; a whole answer line of
                     mokaru-deal is read too
--seconds S          give up after S seconds (1 to 3600, 10 unless given)

Writes one JSON line: {&quot;layout&quot;: L, &quot;deal&quot;: D, &quot;verdict&quot;: &quot;winnable&quot; |
&quot;not winnable&quot; | &quot;unknown&quot;, &quot;board&quot;: B, &quot;pairs&quot;: P}, where B is the board as
above and P a winning sequence of pairs [[layer, row, column], [layer, row,
column]] counted from 1, in the order to take them (empty unless winnable).
&quot;unknown&quot; means the time ran out first. Layout and deal are null for a board file.

Exit status: 0 with an answer, 2 for a wrong argument or board (one line on
standard error says what is wrong).

Example:
  mokaru-deal --layout 7 --deal 123456
</source>
        <translation>Uso: mokaru-deal --layout L --deal D [--seconds S]
     mokaru-deal --board FILE [--seconds S]
     mokaru-deal --help | --version

Dice si un tablero de MokaruTiles se puede vaciar, y cómo.

--layout L --deal D  el tablero que da el reparto número D (1 a 999999) en el
                     diseño L (1 a 16), el mismo que reparte el juego con Ctrl+D
--board FILE         un tablero en un archivo JSON («-» para la entrada estándar):
                     4 capas de 6 filas de 12 casillas, primero la capa de abajo y la
                     fila de arriba, cada casilla un tipo de ficha de 1 a 30, o 0 si
                     está vacía; también se lee una línea de respuesta de mokaru-deal
--seconds S          rendirse tras S segundos (1 a 3600, 10 si no se indica)

Escribe una línea JSON: {&quot;layout&quot;: L, &quot;deal&quot;: D, &quot;verdict&quot;: &quot;winnable&quot; |
&quot;not winnable&quot; | &quot;unknown&quot;, &quot;board&quot;: B, &quot;pairs&quot;: P}, donde B es el tablero como
arriba y P una serie ganadora de parejas [[layer, row, column], [layer, row,
column]] contadas desde 1, en el orden en que quitarlas (vacía si no se puede
ganar). &quot;unknown&quot; significa que el tiempo se acabó antes. El diseño y el
reparto son null para un archivo de tablero.

Estado de salida: 0 con una respuesta, 2 si un argumento o el tablero están mal
(una línea en la salida de error dice qué falla).

Ejemplo:
  mokaru-deal --layout 7 --deal 123456
</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>una pista</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>un deshacer</translation>
    </message>
    <message>
        <source>&quot;can I still win?&quot;</source>
        <translation>«¿Aún puedo ganar?»</translation>
    </message>
    <message>
        <source>a deal the solver chose</source>
        <translation>un reparto elegido por el solucionador</translation>
    </message>
    <message>
        <source>a reshuffle</source>
        <translation>una remezcla</translation>
    </message>
    <message>
        <source>the winning way</source>
        <translation>la solución</translation>
    </message>
    <message>
        <source>a warning before a losing move</source>
        <translation>un aviso antes de una jugada perdedora</translation>
    </message>
    <message>
        <source>row %1, column %2, layer %3</source>
        <translation>fila %1, columna %2, capa %3</translation>
    </message>
    <message>
        <source>%1 at %2 and at %3</source>
        <translation>%1 en %2 y en %3</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and at %3.</source>
        <translation>Pista: %1 en %2 y en %3.</translation>
    </message>
    <message>
        <source>This pair would lose the board: choose it again to remove it anyway.</source>
        <translation>Esta pareja pierde la partida: elígela otra vez para quitarla igualmente.</translation>
    </message>
    <message>
        <source>No pair of free tiles is left.</source>
        <translation>No queda ninguna pareja de fichas libres.</translation>
    </message>
    <message>
        <source>There is no pair to put back.</source>
        <translation>No hay ninguna pareja que devolver.</translation>
    </message>
    <message>
        <source>%1 pairs put back, to where the board could still be won, %2 tiles left.</source>
        <translation>%1 parejas devueltas, hasta donde la partida aún podía ganarse; quedan %2 fichas.</translation>
    </message>
    <message>
        <source>Pair put back, %1 tiles left: %2.</source>
        <translation>Pareja devuelta, quedan %1 fichas: %2.</translation>
    </message>
    <message>
        <source>There is no pair to take again.</source>
        <translation>No hay ninguna pareja que volver a quitar.</translation>
    </message>
    <message>
        <source>Pair removed again, %1 tiles left: %2.</source>
        <translation>Pareja quitada de nuevo, quedan %1 fichas: %2.</translation>
    </message>
    <message>
        <source>This board is over: its clock has stopped already.</source>
        <translation>Esta partida ha terminado: su reloj ya se ha parado.</translation>
    </message>
    <message>
        <source>Paused. Press any key to play on.</source>
        <translation>En pausa. Pulsa cualquier tecla para seguir.</translation>
    </message>
    <message>
        <source>Playing on.</source>
        <translation>Seguimos.</translation>
    </message>
    <message>
        <source>Looking for a deal that can be won...</source>
        <translation>Buscando un reparto que se pueda ganar...</translation>
    </message>
    <message>
        <source>Warning before a losing move: on.</source>
        <translation>Aviso antes de una jugada perdedora: activado.</translation>
    </message>
    <message>
        <source>Warning before a losing move: off.</source>
        <translation>Aviso antes de una jugada perdedora: desactivado.</translation>
    </message>
    <message>
        <source>The board is clear: there is nothing to reshuffle.</source>
        <translation>El tablero está vacío: no hay nada que remezclar.</translation>
    </message>
    <message>
        <source>Reshuffling is for a lost board: this one still has a free pair.</source>
        <translation>Solo se remezcla una partida perdida: esta aún tiene una pareja libre.</translation>
    </message>
    <message>
        <source>Reshuffling...</source>
        <translation>Remezclando...</translation>
    </message>
    <message>
        <source>The board is clear: it was won.</source>
        <translation>El tablero está vacío: la partida está ganada.</translation>
    </message>
    <message>
        <source>The winning way is shown after a loss: this board still has a free pair.</source>
        <translation>La solución se muestra tras perder: este tablero aún tiene una pareja libre.</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
    <message>
        <source>No deal that can be won was found this time.</source>
        <translation>Esta vez no se encontró ningún reparto ganable.</translation>
    </message>
    <message>
        <source>Deal %1 can be won.</source>
        <translation>El reparto %1 se puede ganar.</translation>
    </message>
    <message>
        <source>No arrangement of the tiles left can be won.</source>
        <translation>Ninguna colocación de las fichas restantes se puede ganar.</translation>
    </message>
    <message>
        <source>Reshuffled: this board can be won.</source>
        <translation>Remezclado: esta partida se puede ganar.</translation>
    </message>
    <message>
        <source>This deal could not be won.</source>
        <translation>Este reparto no se podía ganar.</translation>
    </message>
    <message>
        <source>This deal is too hard to solve in time.</source>
        <translation>Este reparto es demasiado difícil para resolverlo a tiempo.</translation>
    </message>
    <message>
        <source>Thinking.</source>
        <translation>Pensando.</translation>
    </message>
    <message>
        <source>help</source>
        <translation>la ayuda</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 were used on this board, so its time is not ranked.</source>
        <translation>
            <numerusform>%1 se usó en esta partida, así que su tiempo no entra en la clasificación.</numerusform>
            <numerusform>%1 se usaron en esta partida, así que su tiempo no entra en la clasificación.</numerusform>
        </translation>
    </message>
    <message>
        <source>This board can still be won.</source>
        <translation>Esta partida aún se puede ganar.</translation>
    </message>
    <message>
        <source>This deal could not be won from the start.</source>
        <translation>Este reparto no se podía ganar desde el principio.</translation>
    </message>
    <message numerus="yes">
        <source>This board can no longer be won: it was lost %n pairs ago.</source>
        <translation>
            <numerusform>Esta partida ya no se puede ganar: se perdió hace %n pareja.</numerusform>
            <numerusform>Esta partida ya no se puede ganar: se perdió hace %n parejas.</numerusform>
        </translation>
    </message>
    <message>
        <source>This board is too hard to judge in time: it may or may not still be won.</source>
        <translation>Demasiado difícil de juzgar a tiempo: quizá la partida aún se pueda ganar.</translation>
    </message>
    <message>
        <source>%1 Ctrl+Z goes back there.</source>
        <translation>%1 Ctrl+Z vuelve allí.</translation>
    </message>
    <message>
        <source>Showing how the deal could have been won — any key stops</source>
        <translation>Así se podía ganar el reparto — una tecla lo detiene</translation>
    </message>
    <message>
        <source>How this deal could have been won. Any key stops.</source>
        <translation>Así se podía ganar este reparto. Cualquier tecla lo detiene.</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>tomoe crest</source>
        <translation>blasón tomoe</translation>
    </message>
    <message>
        <source>four lozenges</source>
        <translation>cuatro rombos</translation>
    </message>
    <message>
        <source>cross in ring</source>
        <translation>cruz en un círculo</translation>
    </message>
    <message>
        <source>bellflower</source>
        <translation>campanilla</translation>
    </message>
    <message>
        <source>linked rings</source>
        <translation>anillos enlazados</translation>
    </message>
    <message>
        <source>tortoise shell</source>
        <translation>caparazón de tortuga</translation>
    </message>
    <message>
        <source>bar and three stars</source>
        <translation>barra y tres estrellas</translation>
    </message>
    <message>
        <source>ring with two bars</source>
        <translation>círculo con dos barras</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>abanico</translation>
    </message>
    <message>
        <source>six coins</source>
        <translation>seis monedas</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>espada</translation>
    </message>
    <message>
        <source>bow</source>
        <translation>arco</translation>
    </message>
    <message>
        <source>helmet</source>
        <translation>casco</translation>
    </message>
    <message>
        <source>castle</source>
        <translation>castillo</translation>
    </message>
    <message>
        <source>torii gate</source>
        <translation>puerta torii</translation>
    </message>
    <message>
        <source>mountain</source>
        <translation>montaña</translation>
    </message>
    <message>
        <source>crescent moon</source>
        <translation>luna creciente</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>hoja de arce</translation>
    </message>
    <message>
        <source>war banner</source>
        <translation>estandarte de guerra</translation>
    </message>
    <message>
        <source>temple bell</source>
        <translation>campana de templo</translation>
    </message>
    <message>
        <source>Usage: mokaru-stats [--history FILE] [--table]
       mokaru-stats --help | --version

Prints how a MokaruTiles player is doing, from the history the game keeps of
every board: per layout and over all layouts, the boards played, won and lost,
the win rate, the boards played whose deal the solver proves winnable and the
share of those won, the current and the longest winning streak, and the best,
median and mean time of the wins.

--history FILE  the history to read; unless given, mt_history.sqlite in the
                working folder, or else in the game&apos;s folder of the player,
                $XDG_DATA_HOME/mokaru (by default ~/.local/share/mokaru)
--table         a table to read instead of one JSON line a layout

A JSON line: {&quot;layout&quot;: L, &quot;played&quot;: N, &quot;won&quot;: N, &quot;lost&quot;: N, &quot;winRate&quot;: R,
&quot;winnablePlayed&quot;: N, &quot;winnableWon&quot;: N, &quot;winnableWonShare&quot;: R,
&quot;currentStreak&quot;: N, &quot;longestStreak&quot;: N, &quot;bestSeconds&quot;: S, &quot;medianSeconds&quot;: S,
&quot;meanSeconds&quot;: S}, for layouts 1 to 16 and then &quot;all&quot;. Rates are shares from 0
to 1; a rate or time without boards to give it is null. A board counts as
played once a pair was taken from it, or when it was won or lost; one left
unfinished counts as lost.

Exit status: 0 with the figures, 1 when the history cannot be read, 2 for a
wrong argument (one line on standard error says what is wrong).
</source>
        <translation>Uso: mokaru-stats [--history FILE] [--table]
     mokaru-stats --help | --version

Muestra cómo le va a un jugador de MokaruTiles, a partir del historial que el
juego guarda de cada tablero: por diseño y en total, las partidas jugadas,
ganadas y perdidas, el porcentaje de victorias, las partidas jugadas cuyo reparto
el solucionador demuestra ganable y la parte de ellas ganada, la racha de
victorias actual y la más larga, y el mejor tiempo, el mediano y el medio de las
victorias.

--history FILE  el historial que leer; si no se indica, mt_history.sqlite en la
                carpeta de trabajo, o si no en la carpeta del juego del jugador,
                $XDG_DATA_HOME/mokaru (por defecto ~/.local/share/mokaru)
--table         una tabla legible en lugar de una línea JSON por diseño

Una línea JSON: {&quot;layout&quot;: L, &quot;played&quot;: N, &quot;won&quot;: N, &quot;lost&quot;: N, &quot;winRate&quot;: R,
&quot;winnablePlayed&quot;: N, &quot;winnableWon&quot;: N, &quot;winnableWonShare&quot;: R,
&quot;currentStreak&quot;: N, &quot;longestStreak&quot;: N, &quot;bestSeconds&quot;: S, &quot;medianSeconds&quot;: S,
&quot;meanSeconds&quot;: S}, para los diseños 1 a 16 y luego &quot;all&quot;. Los porcentajes
son partes de 0 a 1; un porcentaje o tiempo sin partidas que lo den es null. Una
partida cuenta como jugada en cuanto se quita una pareja, o cuando se gana o se
pierde; una que queda sin terminar cuenta como perdida.

Estado de salida: 0 con las cifras, 1 si no se puede leer el historial, 2 si un
argumento está mal (una línea en la salida de error dice qué falla).
</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Move between the board, the name box and the buttons</source>
        <translation>Moverse entre el tablero, el nombre y los botones</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Go to the board</source>
        <translation>Ir al tablero</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>On the board: move to the nearest pile in that direction</source>
        <translation>En el tablero: ir a la pila más cercana en esa dirección</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Arriba, Abajo</translation>
    </message>
    <message>
        <source>On the board: move to the nearest pile in the next row that has piles</source>
        <translation>En el tablero: ir a la pila más cercana de la siguiente fila con pilas</translation>
    </message>
    <message>
        <source>N, Shift+N</source>
        <translation>N, Mayús+N</translation>
    </message>
    <message>
        <source>On the board: move to the next (previous) free tile</source>
        <translation>En el tablero: ir a la siguiente (anterior) ficha libre</translation>
    </message>
    <message>
        <source>F, Shift+F</source>
        <translation>F, Mayús+F</translation>
    </message>
    <message>
        <source>On the board: move to the next (previous) free tile of the selected kind</source>
        <translation>En el tablero: ir a la siguiente (anterior) ficha libre del tipo elegido</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>On the board: move to the first pile</source>
        <translation>En el tablero: ir a la primera pila</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>On the board: click the top tile of the pile</source>
        <translation>En el tablero: pulsar la ficha de arriba de la pila</translation>
    </message>
    <message>
        <source>On a button: press it</source>
        <translation>En un botón: pulsarlo</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Retry this board</source>
        <translation>Repetir este tablero</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Choose random board</source>
        <translation>Tablero al azar</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Choose board number: go to the number box</source>
        <translation>Elegir número de tablero: ir a la casilla del número</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>In the number box: deal that board</source>
        <translation>En la casilla del número: repartir ese tablero</translation>
    </message>
    <message>
        <source>H or Ctrl+H</source>
        <translation>H o Ctrl+H</translation>
    </message>
    <message>
        <source>Hint: mark two free tiles of one kind (the time is then not ranked)</source>
        <translation>Pista: marcar dos fichas libres del mismo tipo (el tiempo no entra entonces en la clasificación)</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo: put the last removed pair back (the time is then not ranked)</source>
        <translation>Deshacer: devolver la última pareja quitada (el tiempo no entra entonces en la clasificación)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Ctrl+Mayús+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo: remove the pair put back again</source>
        <translation>Rehacer: volver a quitar la pareja devuelta</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Say the time taken and the tiles left (a screen reader&apos;s read-status-bar command says them too)</source>
        <translation>Decir el tiempo y las fichas que quedan (también la orden de barra de estado de un lector de pantalla)</translation>
    </message>
    <message>
        <source>P or Ctrl+P</source>
        <translation>P o Ctrl+P</translation>
    </message>
    <message>
        <source>Pause: stop the clock and cover the board; any key or click plays on</source>
        <translation>Pausa: parar el reloj y tapar el tablero; cualquier tecla o clic sigue</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Deal a board by its number on this layout</source>
        <translation>Repartir un tablero por su número en este diseño</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Turn music on or off</source>
        <translation>Activar o quitar la música</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Next tile set (high contrast, lacquer, your own)</source>
        <translation>Siguiente juego de fichas (alto contraste, laca, el tuyo)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Mayús+L</translation>
    </message>
    <message>
        <source>Next cloth under the board</source>
        <translation>Siguiente tapete bajo el tablero</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen, or back to the window</source>
        <translation>Pantalla completa, o volver a la ventana</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Preferences (also on a right click beside the board)</source>
        <translation>Preferencias (también con clic derecho junto al tablero)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit (the board is ranked first)</source>
        <translation>Salir (la partida se clasifica antes)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>Mostrar u ocultar esta lista</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>minutes and seconds</comment>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n tiles left</source>
        <translation>
            <numerusform>%1, queda %n ficha</numerusform>
            <numerusform>%1, quedan %n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>No other free %1.</source>
        <translation>No hay otra ficha libre: %1.</translation>
    </message>
    <message>
        <source>No other free tile of this kind.</source>
        <translation>No hay otra ficha libre de este tipo.</translation>
    </message>
    <message>
        <source>MokaruTiles keys</source>
        <translation>Teclas de MokaruTiles</translation>
    </message>
    <message>
        <source>Selected tile: none</source>
        <translation>Ficha elegida: ninguna</translation>
    </message>
    <message>
        <source>Uncovered: %1.</source>
        <translation>Al descubierto: %1.</translation>
    </message>
    <message>
        <source>Selected tile: %1</source>
        <translation>Ficha elegida: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pair removed, %n tiles left.</source>
        <translation>
            <numerusform>Pareja quitada, queda %n ficha.</numerusform>
            <numerusform>Pareja quitada, quedan %n fichas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more matches left.</source>
        <translation>No quedan más parejas.</translation>
    </message>
    <message>
        <source>%1 selected, %2 of these remaining.</source>
        <translation>%1 elegida, quedan %2 de estas.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Selección anulada.</translation>
    </message>
    <message>
        <source>You win. The board is clear.</source>
        <translation>¡Has ganado! El tablero está vacío.</translation>
    </message>
    <message>
        <source>Blocked: this tile is not free.</source>
        <translation>Bloqueada: esta ficha no está libre.</translation>
    </message>
    <message numerus="yes">
        <source>New board, layout %1, deal %2, %n tiles.</source>
        <translation>
            <numerusform>Nuevo tablero, diseño %1, reparto %2, %n ficha.</numerusform>
            <numerusform>Nuevo tablero, diseño %1, reparto %2, %n fichas.</numerusform>
        </translation>
    </message>
    <message>
        <source>selected</source>
        <translation>elegida</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>bloqueada</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, layer %4</source>
        <translation>%1, fila %2, columna %3, capa %4</translation>
    </message>
    <message>
        <source>Deal number (%1 to %2), dealt on this layout:</source>
        <translation>Número de reparto (%1 a %2), en este diseño:</translation>
    </message>
    <message>
        <source>Deal by number</source>
        <translation>Reparto por número</translation>
    </message>
    <message>
        <source>A deal number has at most %1 digits.</source>
        <translation>Un número de reparto tiene como mucho %1 cifras.</translation>
    </message>
    <message>
        <source>There is no deal %1: deals are numbered %2 to %3.</source>
        <translation>No hay reparto %1: los repartos van del %2 al %3.</translation>
    </message>
    <message>
        <source>Ctrl+Z  put the last pair back     Ctrl+Shift+S  reshuffle
Ctrl+Shift+H  how it could be won     Ctrl+E  restart the deal</source>
        <translation>Ctrl+Z  devolver la pareja     Ctrl+Mayús+S  remezclar
Ctrl+Mayús+H  ver la solución     Ctrl+E  empezar de nuevo</translation>
    </message>
    <message>
        <source>Keys that help from here</source>
        <translation>Teclas que ayudan desde aquí</translation>
    </message>
    <message>
        <source>Turn music on</source>
        <translation>Poner música</translation>
    </message>
    <message>
        <source>Turn music off</source>
        <translation>Quitar música</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>The clock is stopped.</source>
        <translation>El reloj está parado.</translation>
    </message>
    <message>
        <source>Press any key or click to play on.</source>
        <translation>Pulsa una tecla o haz clic para seguir.</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Reparto %1</translation>
    </message>
    <message>
        <source>Press any key or click to play on. Deal %1.</source>
        <translation>Pulsa una tecla o haz clic para seguir. Reparto %1.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Mayús+R</translation>
    </message>
    <message>
        <source>Retry this layout with a deal that can be won (the time is then not ranked)</source>
        <translation>Repetir este diseño con un reparto ganable (el tiempo no entra entonces en la clasificación)</translation>
    </message>
    <message>
        <source>W or Ctrl+W</source>
        <translation>W o Ctrl+W</translation>
    </message>
    <message>
        <source>Can I still win? If not, Ctrl+Z goes back to where it was lost (the time is then not ranked)</source>
        <translation>¿Aún puedo ganar? Si no, Ctrl+Z vuelve a donde se perdió (el tiempo no entra entonces en la clasificación)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+W</source>
        <translation>Ctrl+Mayús+W</translation>
    </message>
    <message>
        <source>Warn before a losing move: on or off (a warned board is not ranked)</source>
        <translation>Avisar antes de una jugada perdedora: sí o no (una partida avisada no se clasifica)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Mayús+S</translation>
    </message>
    <message>
        <source>On a lost board: reshuffle the tiles left so it can be won (not ranked)</source>
        <translation>En una partida perdida: remezclar las fichas que quedan para poder ganar (no se clasifica)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Mayús+H</translation>
    </message>
    <message>
        <source>After a loss: show how the deal could have been won; any key stops it</source>
        <translation>Tras perder: mostrar cómo se podía ganar el reparto; cualquier tecla lo detiene</translation>
    </message>
    <message>
        <source> (not kept: %1: %2)</source>
        <translation> (no se guarda: %1: %2)</translation>
    </message>
    <message>
        <source>This board: layout %1, deal %2.</source>
        <translation>Este tablero: diseño %1, reparto %2.</translation>
    </message>
    <message>
        <source>1: ivory</source>
        <translation>1: marfil</translation>
    </message>
    <message>
        <source>2: high contrast</source>
        <translation>2: alto contraste</translation>
    </message>
    <message>
        <source>3: lacquer</source>
        <translation>3: laca</translation>
    </message>
    <message>
        <source>%1: your own</source>
        <translation>%1: el tuyo</translation>
    </message>
    <message>
        <source>The folder must end in &quot;/&quot;: the game puts the file names right after it.</source>
        <translation>La carpeta debe acabar en «/»: el juego pone los nombres de archivo justo detrás.</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>No existe la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>The game may not write in %1, so it could not keep your times there.</source>
        <translation>El juego no puede escribir en %1, así que no podría guardar allí tus tiempos.</translation>
    </message>
    <message>
        <source>%1 lacks the best-times file %2 (it needs hi_layout1.hi to hi_layout16.hi); copy them there first.</source>
        <translation>A %1 le falta el archivo de mejores tiempos %2 (hacen falta hi_layout1.hi a hi_layout16.hi); cópialos allí antes.</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>La carpeta del juego</translation>
    </message>
    <message>
        <source>Play the music at start</source>
        <translation>Poner la música al empezar</translation>
    </message>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>Solo repartos &amp;ganables</translation>
    </message>
    <message>
        <source>Warn &amp;before a losing move</source>
        <translation>&amp;Avisar antes de una jugada perdedora</translation>
    </message>
    <message>
        <source>Tint the &amp;selected tile</source>
        <translation>&amp;Teñir la ficha elegida</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>the game&apos;s folder</source>
        <translation>la carpeta del juego</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Folder of the best-times files</source>
        <translation>Carpeta de los archivos de mejores tiempos</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Tu &amp;nombre:</translation>
    </message>
    <message>
        <source>Best-times &amp;folder:</source>
        <translation>&amp;Carpeta de mejores tiempos:</translation>
    </message>
    <message>
        <source>&amp;Tile set:</source>
        <translation>Juego de &amp;fichas:</translation>
    </message>
    <message>
        <source>&amp;Cloth:</source>
        <translation>Ta&amp;pete:</translation>
    </message>
    <message>
        <source>all layouts</source>
        <translation>todos los diseños</translation>
    </message>
    <message>
        <source>layout %1</source>
        <translation>diseño %1</translation>
    </message>
    <message>
        <source>Time of each win, %1</source>
        <translation>Tiempo de cada victoria, %1</translation>
    </message>
    <message>
        <source>Median time of the wins of each day, %1</source>
        <translation>Mediana de los tiempos de victoria de cada día, %1</translation>
    </message>
    <message>
        <source>No wins yet, %1</source>
        <translation>Aún no hay victorias, %1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Boards won, beside the deals the solver can win</source>
        <translation>Partidas ganadas, junto a los repartos que gana el solucionador</translation>
    </message>
    <message>
        <source>Your win rate</source>
        <translation>Tu porcentaje de victorias</translation>
    </message>
    <message>
        <source>Deals the solver can win</source>
        <translation>Repartos que gana el solucionador</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>% de
victorias</translation>
    </message>
    <message>
        <source>Winnable
played</source>
        <translation>Ganables
jugadas</translation>
    </message>
    <message>
        <source>Winnable
won</source>
        <translation>Ganables
ganadas</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Racha</translation>
    </message>
    <message>
        <source>Longest
streak</source>
        <translation>Racha
más larga</translation>
    </message>
    <message>
        <source>Best
time</source>
        <translation>Mejor
tiempo</translation>
    </message>
    <message>
        <source>Median
time</source>
        <translation>Tiempo
mediano</translation>
    </message>
    <message>
        <source>Mean
time</source>
        <translation>Tiempo
medio</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Forget history</source>
        <translation>Borrar el historial</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exportar el historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Figures of each layout and of all layouts</source>
        <translation>Cifras de cada diseño y de todos</translation>
    </message>
    <message>
        <source>Time of each win over the days played</source>
        <translation>Tiempo de cada victoria a lo largo de los días jugados</translation>
    </message>
    <message>
        <source>Win rate of each layout beside the deals the solver can win</source>
        <translation>Porcentaje de victorias de cada diseño junto a los repartos que gana el solucionador</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Forget history…</source>
        <translation>Borrar el historial…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message numerus="yes">
        <source>%n boards in %1</source>
        <translation>
            <numerusform>%n partida en %1</numerusform>
            <numerusform>%n partidas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>No se pudo exportar el historial a %1: %2</translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1</source>
        <translation>No se pueden mostrar las estadísticas: %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not a Windows bitmap: it does not begin with the letters BM.</source>
        <translation>El archivo no es un mapa de bits de Windows: no empieza por las letras BM.</translation>
    </message>
    <message>
        <source>Its header is of a kind the game does not read (%1 bytes long).</source>
        <translation>Su cabecera es de un tipo que el juego no lee (%1 bytes).</translation>
    </message>
    <message>
        <source>The file ends inside its header.</source>
        <translation>El archivo termina dentro de su cabecera.</translation>
    </message>
    <message>
        <source>It says it is %1 × %2 pixels; each side must be from 1 to %3.</source>
        <translation>Dice medir %1 × %2 píxeles; cada lado debe ir de 1 a %3.</translation>
    </message>
    <message>
        <source>Its pixels are stored in a way the game does not read (%1 bits a pixel, compression %2); save it as 24 bits a pixel without compression.</source>
        <translation>Sus píxeles se guardan de un modo que el juego no lee (%1 bits por píxel, compresión %2); guárdalo a 24 bits por píxel sin compresión.</translation>
    </message>
    <message>
        <source>Its palette says it holds %1 colours; a palette holds at most 256.</source>
        <translation>Su paleta dice tener %1 colores; una paleta tiene como mucho 256.</translation>
    </message>
    <message>
        <source>Its pixels are said to begin at byte %1, which is not after its header and palette (byte %2) and within the file (%3 bytes).</source>
        <translation>Sus píxeles empezarían en el byte %1, que no está tras la cabecera y la paleta (byte %2) y dentro del archivo (%3 bytes).</translation>
    </message>
    <message>
        <source>Its header does not say how many bytes its compressed pixels take.</source>
        <translation>Su cabecera no dice cuántos bytes ocupan sus píxeles comprimidos.</translation>
    </message>
    <message>
        <source>The file is cut short: its %1 × %2 pixels take %3 bytes, but only %4 follow its header.</source>
        <translation>El archivo está cortado: sus %1 × %2 píxeles ocupan %3 bytes, pero tras la cabecera solo hay %4.</translation>
    </message>
    <message>
        <source>There is no file of that name in the game&apos;s folder.</source>
        <translation>No hay ningún archivo con ese nombre en la carpeta del juego.</translation>
    </message>
    <message>
        <source>That name is a folder, not a file.</source>
        <translation>Ese nombre es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>No se permite leer el archivo.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Its pixels could not be read whole.</source>
        <translation>No se pudieron leer todos sus píxeles.</translation>
    </message>
    <message numerus="yes">
        <source>Forget all %n boards of your history? This cannot be undone.</source>
        <translation>
            <numerusform>¿Borrar la única partida de tu historial? No se puede deshacer.</numerusform>
            <numerusform>¿Borrar las %n partidas de tu historial? No se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The result was not entered: %1 is in use by another game</source>
        <translation>El resultado no se anotó: otra partida está usando %1</translation>
    </message>
    <message>
        <source>Unable to find &apos; %1
Please check that the path in %2 contains this file.</source>
        <translation>No se encuentra %1
Comprueba que la ruta de %2 contiene este archivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The history %1 cannot be opened: %2</source>
        <translation>No se puede abrir el historial %1: %2</translation>
    </message>
    <message>
        <source>The history %1 cannot be read (%2) and cannot be set aside: %3</source>
        <translation>No se puede leer el historial %1 (%2) ni apartarlo: %3</translation>
    </message>
    <message>
        <source>The history %1 could not be read (%2); it was kept as %3 and a new history was started</source>
        <translation>No se pudo leer el historial %1 (%2); se guardó como %3 y se empezó uno nuevo</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer version of the game; this one records no boards in it</source>
        <translation>El historial %1 lo escribió una versión más nueva del juego; esta no anota partidas en él</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer version of the game</source>
        <translation>El historial %1 lo escribió una versión más nueva del juego</translation>
    </message>
    <message>
        <source>The board could not be kept in the history %1: %2</source>
        <translation>No se pudo guardar la partida en el historial %1: %2</translation>
    </message>
    <message>
        <source>The solver&apos;s verdict could not be kept in the history %1: %2</source>
        <translation>No se pudo guardar el veredicto del solucionador en el historial %1: %2</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2</source>
        <translation>No se puede leer el historial %1: %2</translation>
    </message>
    <message>
        <source>The history %1 could not be emptied: %2</source>
        <translation>No se pudo vaciar el historial %1: %2</translation>
    </message>
    <message>
        <source>A name holds 8 letters.</source>
        <translation>Un nombre tiene como mucho 8 letras.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Layout number</source>
        <translation>Número de diseño</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Fichas restantes</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Tiempo usado</translation>
    </message>
    <message>
        <source>Tiles of the selected kind remaining</source>
        <translation>Fichas del tipo elegido aún en juego</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Número de tablero</translation>
    </message>
    <message>
        <source>You win</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Derrota</translation>
    </message>
    <message>
        <source>Now clear the board in a faster time.</source>
        <translation>Ahora despeja el tablero en menos tiempo.</translation>
    </message>
    <message>
        <source>No matching tiles remain - please try again.</source>
        <translation>No quedan fichas que casen: ¡inténtalo otra vez!</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Estadísticas…</translation>
    </message>
    <message>
        <source>Right-click for your statistics (Ctrl+T)</source>
        <translation>Clic derecho para tus estadísticas (Ctrl+T)</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Statistics of every board you played (also on the best-times table&apos;s right-click menu)</source>
        <translation>Estadísticas de cada tablero jugado (también con clic derecho en los récords)</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Restart this deal: the same tiles from the first position (ranked)</source>
        <translation>Empezar de nuevo este reparto: las mismas fichas desde el principio (se clasifica)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Mayús+D</translation>
    </message>
    <message>
        <source>Winnable deals only: on or off (every board is then one the solver can clear, and ranked)</source>
        <translation>Solo repartos ganables: sí o no (cada tablero es entonces uno que el solucionador vacía, y se clasifica)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Mayús+T</translation>
    </message>
    <message>
        <source>Tint the selected tile and the free tiles of its kind: on or off</source>
        <translation>Teñir la ficha elegida y las libres de su tipo: sí o no</translation>
    </message>
    <message>
        <source>Winnable deals only: on, from the next board</source>
        <translation>Solo repartos ganables: sí, desde el próximo tablero</translation>
    </message>
    <message>
        <source>Winnable deals only: off, from the next board</source>
        <translation>Solo repartos ganables: no, desde el próximo tablero</translation>
    </message>
    <message>
        <source>Tint of the selected tile: on</source>
        <translation>Tinte de la ficha elegida: sí</translation>
    </message>
    <message>
        <source>Tint of the selected tile: off</source>
        <translation>Tinte de la ficha elegida: no</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>índigo</translation>
    </message>
    <message>
        <source>straw mat</source>
        <translation>estera de paja</translation>
    </message>
    <message>
        <source>This folder cannot keep the best times</source>
        <translation>Esta carpeta no puede guardar los récords</translation>
    </message>
    <message>
        <source>mt_config.txt is as it was.</source>
        <translation>mt_config.txt sigue como estaba.</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>No more matches left</source>
        <translation>No quedan más parejas</translation>
    </message>
    <message>
        <source>Choose board number :</source>
        <translation>Elegir tablero n.º:</translation>
    </message>
    <message>
        <source>Same board</source>
        <translation>Mismo tablero</translation>
    </message>
    <message>
        <source>Random board</source>
        <translation>Tablero al azar</translation>
    </message>
    <message>
        <source>Choose board</source>
        <translation>Elegir tablero</translation>
    </message>
    <message>
        <source>edges</source>
        <translation>bordes</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the dates under a chart, in the form of QDateTime::toString</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>No boards in the history yet.</source>
        <translation>Aún no hay partidas en el historial.</translation>
    </message>
    <message>
        <source>A tile set is a Windows bitmap of 10 × 4 cells of 67 × 81 pixels (670 × 324 in all; its twin for displays above 100 % has cells of 134 × 162), with magenta (red 255, green 0, blue 255) wherever a cell is see-through.</source>
        <translation>Un juego de fichas es un mapa de bits de Windows de 10 × 4 casillas de 67 × 81 píxeles (670 × 324 en total; su gemelo para pantallas por encima del 100 % tiene casillas de 134 × 162), con magenta (rojo 255, verde 0, azul 255) donde una casilla sea transparente.</translation>
    </message>
    <message>
        <source>Tile-matching solitaire. Reads mt_config.txt, the best-times files, tileset1_1024.bmp and tiles1.mid from the working folder.</source>
        <translation>Solitario de emparejar fichas. Lee mt_config.txt, los archivos de récords, tileset1_1024.bmp y tiles1.mid de la carpeta de trabajo.</translation>
    </message>
    <message>
        <source>Pair %1 of %2: %3 at row %4, column %5, layer %6 and at row %7, column %8, layer %9.</source>
        <translation>Pareja %1 de %2: %3 en fila %4, columna %5, capa %6 y en fila %7, columna %8, capa %9.</translation>
    </message>
</context>
</TS>
