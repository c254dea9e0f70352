<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Aufruf: mokaru-deal --layout L --deal D [--seconds S]
        mokaru-deal --board FILE [--seconds S]
        mokaru-deal --help | --version

Sagt, ob sich ein Brett von MokaruTiles abräumen lässt, und wie.

--layout L --deal D  das Brett, das Spielnummer D (1 bis 999999) auf Layout L
                     (1 bis 16) gibt, dasselbe, das das Spiel mit Strg+D gibt
--board FILE         ein Brett in einer JSON-Datei („-“ für die Standardeingabe):
                     4 Ebenen zu 6 Reihen zu 12 Feldern, unterste Ebene und oberste
                     Reihe zuerst, jedes Feld eine Steinart von 1 bis 30 oder 0 für
                     keine; auch eine ganze Antwortzeile von mokaru-deal wird gelesen
--seconds S          nach S Sekunden aufgeben (1 bis 3600, sonst 10)

Schreibt eine JSON-Zeile: {&quot;layout&quot;: L, &quot;deal&quot;: D, &quot;verdict&quot;: &quot;winnable&quot; |
&quot;not winnable&quot; | &quot;unknown&quot;, &quot;board&quot;: B, &quot;pairs&quot;: P}; B ist das Brett wie
oben, P eine gewinnende Folge von Paaren [[layer, row, column], [layer, row,
column]], ab 1 gezählt, in der Reihenfolge des Nehmens (leer, wenn nicht
gewinnbar). &quot;unknown&quot; heißt, dass die Zeit zuerst ablief. Layout und Spiel
sind bei einer Brettdatei null.

Rückgabewert: 0 mit einer Antwort, 2 bei falschem Argument oder Brett (eine
Zeile auf der Standardfehlerausgabe sagt, was falsch ist).

Beispiel:
  mokaru-deal --layout 7 --deal 123456
</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>ein Tipp</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>eine Rücknahme</translation>
    </message>
    <message>
        <source>&quot;can I still win?&quot;</source>
        <translation>„Kann ich noch gewinnen?“</translation>
    </message>
    <message>
        <source>a deal the solver chose</source>
        <translation>ein vom Löser gewähltes Spiel</translation>
    </message>
    <message>
        <source>a reshuffle</source>
        <translation>ein Neumischen</translation>
    </message>
    <message>
        <source>the winning way</source>
        <translation>der Lösungsweg</translation>
    </message>
    <message>
        <source>a warning before a losing move</source>
        <translation>eine Warnung vor einem verlierenden Zug</translation>
    </message>
    <message>
        <source>row %1, column %2, layer %3</source>
        <translation>Reihe %1, Spalte %2, Ebene %3</translation>
    </message>
    <message>
        <source>%1 at %2 and at %3</source>
        <translation>%1 bei %2 und bei %3</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and at %3.</source>
        <translation>Tipp: %1 bei %2 und bei %3.</translation>
    </message>
    <message>
        <source>This pair would lose the board: choose it again to remove it anyway.</source>
        <translation>Dieses Paar verliert das Spiel: Wähle es noch einmal, um es doch zu nehmen.</translation>
    </message>
    <message>
        <source>No pair of free tiles is left.</source>
        <translation>Es gibt kein freies Paar mehr.</translation>
    </message>
    <message>
        <source>There is no pair to put back.</source>
        <translation>Es gibt kein Paar zum Zurücklegen.</translation>
    </message>
    <message>
        <source>%1 pairs put back, to where the board could still be won, %2 tiles left.</source>
        <translation>%1 Paare zurückgelegt, bis dorthin, wo das Spiel noch zu gewinnen war; noch %2 Steine.</translation>
    </message>
    <message>
        <source>Pair put back, %1 tiles left: %2.</source>
        <translation>Paar zurückgelegt, noch %1 Steine: %2.</translation>
    </message>
    <message>
        <source>There is no pair to take again.</source>
        <translation>Es gibt kein Paar zum erneuten Nehmen.</translation>
    </message>
    <message>
        <source>Pair removed again, %1 tiles left: %2.</source>
        <translation>Paar wieder genommen, noch %1 Steine: %2.</translation>
    </message>
    <message>
        <source>This board is over: its clock has stopped already.</source>
        <translation>Dieses Spiel ist vorbei: Seine Uhr steht schon.</translation>
    </message>
    <message>
        <source>Paused. Press any key to play on.</source>
        <translation>Pause. Eine beliebige Taste spielt weiter.</translation>
    </message>
    <message>
        <source>Playing on.</source>
        <translation>Es geht weiter.</translation>
    </message>
    <message>
        <source>Looking for a deal that can be won...</source>
        <translation>Suche ein gewinnbares Spiel …</translation>
    </message>
    <message>
        <source>Warning before a losing move: on.</source>
        <translation>Warnung vor verlierenden Zügen: an.</translation>
    </message>
    <message>
        <source>Warning before a losing move: off.</source>
        <translation>Warnung vor verlierenden Zügen: aus.</translation>
    </message>
    <message>
        <source>The board is clear: there is nothing to reshuffle.</source>
        <translation>Das Brett ist leer: Es gibt nichts zu mischen.</translation>
    </message>
    <message>
        <source>Reshuffling is for a lost board: this one still has a free pair.</source>
        <translation>Neu gemischt wird nur ein verlorenes Spiel: Hier gibt es noch ein freies Paar.</translation>
    </message>
    <message>
        <source>Reshuffling...</source>
        <translation>Mische neu …</translation>
    </message>
    <message>
        <source>The board is clear: it was won.</source>
        <translation>Das Brett ist leer: Das Spiel ist gewonnen.</translation>
    </message>
    <message>
        <source>The winning way is shown after a loss: this board still has a free pair.</source>
        <translation>Den Lösungsweg gibt es nach einer Niederlage: Hier ist noch ein Paar frei.</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Denke nach …</translation>
    </message>
    <message>
        <source>No deal that can be won was found this time.</source>
        <translation>Diesmal wurde kein gewinnbares Spiel gefunden.</translation>
    </message>
    <message>
        <source>Deal %1 can be won.</source>
        <translation>Spiel %1 ist zu gewinnen.</translation>
    </message>
    <message>
        <source>No arrangement of the tiles left can be won.</source>
        <translation>Keine Anordnung der übrigen Steine ist zu gewinnen.</translation>
    </message>
    <message>
        <source>Reshuffled: this board can be won.</source>
        <translation>Neu gemischt: Dieses Spiel ist zu gewinnen.</translation>
    </message>
    <message>
        <source>This deal could not be won.</source>
        <translation>Dieses Spiel war nicht zu gewinnen.</translation>
    </message>
    <message>
        <source>This deal is too hard to solve in time.</source>
        <translation>Dieses Spiel ist zu schwer, um es rechtzeitig zu lösen.</translation>
    </message>
    <message>
        <source>Thinking.</source>
        <translation>Denke nach.</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 were used on this board, so its time is not ranked.</source>
        <translation>
            <numerusform>%1 wurde in diesem Spiel genutzt, daher zählt die Zeit nicht für die Bestenliste.</numerusform>
            <numerusform>%1 wurden in diesem Spiel genutzt, daher zählt die Zeit nicht für die Bestenliste.</numerusform>
        </translation>
    </message>
    <message>
        <source>This board can still be won.</source>
        <translation>Dieses Spiel ist noch zu gewinnen.</translation>
    </message>
    <message>
        <source>This deal could not be won from the start.</source>
        <translation>Dieses Spiel war von Anfang an nicht zu gewinnen.</translation>
    </message>
    <message numerus="yes">
        <source>This board can no longer be won: it was lost %n pairs ago.</source>
        <translation>
            <numerusform>Dieses Spiel ist nicht mehr zu gewinnen: Es ging vor %n Paar verloren.</numerusform>
            <numerusform>Dieses Spiel ist nicht mehr zu gewinnen: Es ging vor %n Paaren verloren.</numerusform>
        </translation>
    </message>
    <message>
        <source>This board is too hard to judge in time: it may or may not still be won.</source>
        <translation>Zu schwer, um es rechtzeitig zu beurteilen: Vielleicht ist es noch zu gewinnen.</translation>
    </message>
    <message>
        <source>%1 Ctrl+Z goes back there.</source>
        <translation>%1 Strg+Z geht dorthin zurück.</translation>
    </message>
    <message>
        <source>Showing how the deal could have been won — any key stops</source>
        <translation>So wäre das Spiel zu gewinnen gewesen – eine Taste beendet</translation>
    </message>
    <message>
        <source>How this deal could have been won. Any key stops.</source>
        <translation>So wäre das Spiel zu gewinnen gewesen. Eine beliebige Taste beendet es.</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
    <message>
        <source>tomoe crest</source>
        <translation>Tomoe-Wappen</translation>
    </message>
    <message>
        <source>four lozenges</source>
        <translation>vier Rauten</translation>
    </message>
    <message>
        <source>cross in ring</source>
        <translation>Kreuz im Ring</translation>
    </message>
    <message>
        <source>bellflower</source>
        <translation>Glockenblume</translation>
    </message>
    <message>
        <source>linked rings</source>
        <translation>verschlungene Ringe</translation>
    </message>
    <message>
        <source>tortoise shell</source>
        <translation>Schildkrötenpanzer</translation>
    </message>
    <message>
        <source>bar and three stars</source>
        <translation>Balken und drei Sterne</translation>
    </message>
    <message>
        <source>ring with two bars</source>
        <translation>Ring mit zwei Balken</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>Fächer</translation>
    </message>
    <message>
        <source>six coins</source>
        <translation>sechs Münzen</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>Schwert</translation>
    </message>
    <message>
        <source>bow</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>helmet</source>
        <translation>Helm</translation>
    </message>
    <message>
        <source>castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>torii gate</source>
        <translation>Torii</translation>
    </message>
    <message>
        <source>mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>crescent moon</source>
        <translation>Mondsichel</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>Ahornblatt</translation>
    </message>
    <message>
        <source>war banner</source>
        <translation>Kriegsbanner</translation>
    </message>
    <message>
        <source>temple bell</source>
        <translation>Tempelglocke</translation>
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
        <translation>Aufruf: mokaru-stats [--history FILE] [--table]
        mokaru-stats --help | --version

Zeigt, wie ein Spieler von MokaruTiles abschneidet, aus dem Verlauf, den das
Spiel von jedem Brett führt: je Layout und über alle Layouts die gespielten,
gewonnenen und verlorenen Spiele, die Siegquote, die gespielten Spiele, die der
Löser als gewinnbar beweist, und der Anteil der gewonnenen davon, die laufende
und die längste Siegesserie sowie die beste, mittlere und Median-Zeit der Siege.

--history FILE  der zu lesende Verlauf; sonst mt_history.sqlite im Arbeitsordner,
                oder sonst im Spielordner des Spielers, $XDG_DATA_HOME/mokaru
                (üblicherweise ~/.local/share/mokaru)
--table         eine lesbare Tabelle statt einer JSON-Zeile je Layout

Eine JSON-Zeile: {&quot;layout&quot;: L, &quot;played&quot;: N, &quot;won&quot;: N, &quot;lost&quot;: N, &quot;winRate&quot;: R,
&quot;winnablePlayed&quot;: N, &quot;winnableWon&quot;: N, &quot;winnableWonShare&quot;: R,
&quot;currentStreak&quot;: N, &quot;longestStreak&quot;: N, &quot;bestSeconds&quot;: S, &quot;medianSeconds&quot;: S,
&quot;meanSeconds&quot;: S}, für die Layouts 1 bis 16 und dann &quot;all&quot;. Quoten sind Anteile
von 0 bis 1; eine Quote oder Zeit ohne Spiele dafür ist null. Ein Spiel zählt
als gespielt, sobald ein Paar genommen wurde oder wenn es gewonnen oder verloren
ist; ein unvollendetes zählt als verloren.

Rückgabewert: 0 mit den Zahlen, 1, wenn der Verlauf nicht lesbar ist, 2 bei
falschem Argument (eine Zeile auf der Standardfehlerausgabe sagt, was falsch ist).
</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between the board, the name box and the buttons</source>
        <translation>Zwischen Brett, Namensfeld und Knöpfen wechseln</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Strg+B</translation>
    </message>
    <message>
        <source>Go to the board</source>
        <translation>Zum Brett</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>On the board: move to the nearest pile in that direction</source>
        <translation>Auf dem Brett: zum nächsten Stapel in dieser Richtung</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Hoch, Runter</translation>
    </message>
    <message>
        <source>On the board: move to the nearest pile in the next row that has piles</source>
        <translation>Auf dem Brett: zum nächsten Stapel der nächsten Reihe mit Stapeln</translation>
    </message>
    <message>
        <source>N, Shift+N</source>
        <translation>N, Umschalt+N</translation>
    </message>
    <message>
        <source>On the board: move to the next (previous) free tile</source>
        <translation>Auf dem Brett: zum nächsten (vorigen) freien Stein</translation>
    </message>
    <message>
        <source>F, Shift+F</source>
        <translation>F, Umschalt+F</translation>
    </message>
    <message>
        <source>On the board: move to the next (previous) free tile of the selected kind</source>
        <translation>Auf dem Brett: zum nächsten (vorigen) freien Stein der gewählten Art</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>On the board: move to the first pile</source>
        <translation>Auf dem Brett: zum ersten Stapel</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>On the board: click the top tile of the pile</source>
        <translation>Auf dem Brett: den obersten Stein des Stapels anklicken</translation>
    </message>
    <message>
        <source>On a button: press it</source>
        <translation>Auf einem Knopf: ihn drücken</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Retry this board</source>
        <translation>Dieses Brett nochmal</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Choose random board</source>
        <translation>Zufälliges Brett</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Strg+G</translation>
    </message>
    <message>
        <source>Choose board number: go to the number box</source>
        <translation>Brett nach Nummer: zum Nummernfeld</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>In the number box: deal that board</source>
        <translation>Im Nummernfeld: dieses Brett geben</translation>
    </message>
    <message>
        <source>H or Ctrl+H</source>
        <translation>H oder Strg+H</translation>
    </message>
    <message>
        <source>Hint: mark two free tiles of one kind (the time is then not ranked)</source>
        <translation>Tipp: zwei freie Steine einer Art markieren (die Zeit zählt dann nicht)</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Undo: put the last removed pair back (the time is then not ranked)</source>
        <translation>Rückgängig: das zuletzt genommene Paar zurücklegen (die Zeit zählt dann nicht)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Strg+Umschalt+Z, Strg+Y</translation>
    </message>
    <message>
        <source>Redo: remove the pair put back again</source>
        <translation>Wiederholen: das zurückgelegte Paar wieder nehmen</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Say the time taken and the tiles left (a screen reader&apos;s read-status-bar command says them too)</source>
        <translation>Die Zeit und die übrigen Steine ansagen (auch der Statuszeilen-Befehl eines Bildschirmlesers sagt sie)</translation>
    </message>
    <message>
        <source>P or Ctrl+P</source>
        <translation>P oder Strg+P</translation>
    </message>
    <message>
        <source>Pause: stop the clock and cover the board; any key or click plays on</source>
        <translation>Pause: Uhr anhalten und Brett verdecken; eine Taste oder ein Klick spielt weiter</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Strg+D</translation>
    </message>
    <message>
        <source>Deal a board by its number on this layout</source>
        <translation>Ein Spiel dieses Layouts nach Nummer geben</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Strg+M</translation>
    </message>
    <message>
        <source>Turn music on or off</source>
        <translation>Musik an oder aus</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Strg+L</translation>
    </message>
    <message>
        <source>Next tile set (high contrast, lacquer, your own)</source>
        <translation>Nächster Steinsatz (hoher Kontrast, Lack, eigener)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Strg+Umschalt+L</translation>
    </message>
    <message>
        <source>Next cloth under the board</source>
        <translation>Nächstes Tuch unter dem Brett</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen, or back to the window</source>
        <translation>Vollbild, oder zurück zum Fenster</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Strg+,</translation>
    </message>
    <message>
        <source>Preferences (also on a right click beside the board)</source>
        <translation>Einstellungen (auch per Rechtsklick neben dem Brett)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Quit (the board is ranked first)</source>
        <translation>Beenden (das Spiel wird zuerst gewertet)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>Diese Liste zeigen oder verbergen</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>minutes and seconds</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n tiles left</source>
        <translation>
            <numerusform>%1, noch %n Stein</numerusform>
            <numerusform>%1, noch %n Steine</numerusform>
        </translation>
    </message>
    <message>
        <source>No other free %1.</source>
        <translation>Kein weiterer freier Stein: %1.</translation>
    </message>
    <message>
        <source>No other free tile of this kind.</source>
        <translation>Kein weiterer freier Stein dieser Art.</translation>
    </message>
    <message>
        <source>MokaruTiles keys</source>
        <translation>Tasten von MokaruTiles</translation>
    </message>
    <message>
        <source>Selected tile: none</source>
        <translation>Gewählter Stein: keiner</translation>
    </message>
    <message>
        <source>Uncovered: %1.</source>
        <translation>Aufgedeckt: %1.</translation>
    </message>
    <message>
        <source>Selected tile: %1</source>
        <translation>Gewählter Stein: %1</translation>
    </message>
    <message numerus="yes">
        <source>Pair removed, %n tiles left.</source>
        <translation>
            <numerusform>Paar genommen, noch %n Stein.</numerusform>
            <numerusform>Paar genommen, noch %n Steine.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more matches left.</source>
        <translation>Keine Paare mehr übrig.</translation>
    </message>
    <message>
        <source>%1 selected, %2 of these remaining.</source>
        <translation>%1 gewählt, davon noch %2 übrig.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Auswahl aufgehoben.</translation>
    </message>
    <message>
        <source>You win. The board is clear.</source>
        <translation>Gewonnen! Das Brett ist leer.</translation>
    </message>
    <message>
        <source>Blocked: this tile is not free.</source>
        <translation>Blockiert: Dieser Stein ist nicht frei.</translation>
    </message>
    <message numerus="yes">
        <source>New board, layout %1, deal %2, %n tiles.</source>
        <translation>
            <numerusform>Neues Spiel, Layout %1, Spiel %2, %n Stein.</numerusform>
            <numerusform>Neues Spiel, Layout %1, Spiel %2, %n Steine.</numerusform>
        </translation>
    </message>
    <message>
        <source>selected</source>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>blockiert</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, layer %4</source>
        <translation>%1, Reihe %2, Spalte %3, Ebene %4</translation>
    </message>
    <message>
        <source>Deal number (%1 to %2), dealt on this layout:</source>
        <translation>Spielnummer (%1 bis %2), auf diesem Layout gegeben:</translation>
    </message>
    <message>
        <source>Deal by number</source>
        <translation>Spiel nach Nummer</translation>
    </message>
    <message>
        <source>A deal number has at most %1 digits.</source>
        <translation>Eine Spielnummer hat höchstens %1 Ziffern.</translation>
    </message>
    <message>
        <source>There is no deal %1: deals are numbered %2 to %3.</source>
        <translation>Es gibt kein Spiel %1: Die Spiele sind von %2 bis %3 nummeriert.</translation>
    </message>
    <message>
        <source>Ctrl+Z  put the last pair back     Ctrl+Shift+S  reshuffle
Ctrl+Shift+H  how it could be won     Ctrl+E  restart the deal</source>
        <translation>Strg+Z  letztes Paar zurück     Strg+Umschalt+S  neu mischen
Strg+Umschalt+H  Lösungsweg     Strg+E  von vorn</translation>
    </message>
    <message>
        <source>Keys that help from here</source>
        <translation>Tasten, die von hier aus helfen</translation>
    </message>
    <message>
        <source>Turn music on</source>
        <translation>Musik an</translation>
    </message>
    <message>
        <source>Turn music off</source>
        <translation>Musik aus</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The clock is stopped.</source>
        <translation>Die Uhr steht.</translation>
    </message>
    <message>
        <source>Press any key or click to play on.</source>
        <translation>Eine Taste oder ein Klick spielt weiter.</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Press any key or click to play on. Deal %1.</source>
        <translation>Eine Taste oder ein Klick spielt weiter. Spiel %1.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Strg+Umschalt+R</translation>
    </message>
    <message>
        <source>Retry this layout with a deal that can be won (the time is then not ranked)</source>
        <translation>Dieses Layout mit einem gewinnbaren Spiel nochmal (die Zeit zählt dann nicht)</translation>
    </message>
    <message>
        <source>W or Ctrl+W</source>
        <translation>W oder Strg+W</translation>
    </message>
    <message>
        <source>Can I still win? If not, Ctrl+Z goes back to where it was lost (the time is then not ranked)</source>
        <translation>Kann ich noch gewinnen? Wenn nicht, geht Strg+Z dorthin zurück, wo es verloren ging (die Zeit zählt dann nicht)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+W</source>
        <translation>Strg+Umschalt+W</translation>
    </message>
    <message>
        <source>Warn before a losing move: on or off (a warned board is not ranked)</source>
        <translation>Warnung vor verlierenden Zügen an oder aus (ein gewarntes Spiel zählt nicht)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Strg+Umschalt+S</translation>
    </message>
    <message>
        <source>On a lost board: reshuffle the tiles left so it can be won (not ranked)</source>
        <translation>Bei verlorenem Spiel: die übrigen Steine gewinnbar neu mischen (zählt nicht)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Strg+Umschalt+H</translation>
    </message>
    <message>
        <source>After a loss: show how the deal could have been won; any key stops it</source>
        <translation>Nach einer Niederlage: zeigen, wie das Spiel zu gewinnen war; eine Taste beendet</translation>
    </message>
    <message>
        <source> (not kept: %1: %2)</source>
        <translation> (nicht gespeichert: %1: %2)</translation>
    </message>
    <message>
        <source>This board: layout %1, deal %2.</source>
        <translation>Dieses Spiel: Layout %1, Spiel %2.</translation>
    </message>
    <message>
        <source>1: ivory</source>
        <translation>1: Elfenbein</translation>
    </message>
    <message>
        <source>2: high contrast</source>
        <translation>2: hoher Kontrast</translation>
    </message>
    <message>
        <source>3: lacquer</source>
        <translation>3: Lack</translation>
    </message>
    <message>
        <source>%1: your own</source>
        <translation>%1: eigener</translation>
    </message>
    <message>
        <source>The folder must end in &quot;/&quot;: the game puts the file names right after it.</source>
        <translation>Der Ordner muss auf „/“ enden: Das Spiel hängt die Dateinamen direkt an.</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Es gibt keinen Ordner %1.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The game may not write in %1, so it could not keep your times there.</source>
        <translation>Das Spiel darf nicht in %1 schreiben und könnte deine Zeiten dort nicht speichern.</translation>
    </message>
    <message>
        <source>%1 lacks the best-times file %2 (it needs hi_layout1.hi to hi_layout16.hi); copy them there first.</source>
        <translation>In %1 fehlt die Bestzeiten-Datei %2 (nötig sind hi_layout1.hi bis hi_layout16.hi); kopiere sie zuerst dorthin.</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Der Spielordner</translation>
    </message>
    <message>
        <source>Play the music at start</source>
        <translation>Musik beim Start spielen</translation>
    </message>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>Nur &amp;gewinnbare Spiele</translation>
    </message>
    <message>
        <source>Warn &amp;before a losing move</source>
        <translation>Vor verlierenden Zügen &amp;warnen</translation>
    </message>
    <message>
        <source>Tint the &amp;selected tile</source>
        <translation>Gewählten Stein &amp;tönen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>the game&apos;s folder</source>
        <translation>der Spielordner</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <source>Folder of the best-times files</source>
        <translation>Ordner der Bestzeiten-Dateien</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Dein &amp;Name:</translation>
    </message>
    <message>
        <source>Best-times &amp;folder:</source>
        <translation>&amp;Ordner der Bestzeiten:</translation>
    </message>
    <message>
        <source>&amp;Tile set:</source>
        <translation>&amp;Steinsatz:</translation>
    </message>
    <message>
        <source>&amp;Cloth:</source>
        <translation>T&amp;uch:</translation>
    </message>
    <message>
        <source>all layouts</source>
        <translation>alle Layouts</translation>
    </message>
    <message>
        <source>layout %1</source>
        <translation>Layout %1</translation>
    </message>
    <message>
        <source>Time of each win, %1</source>
        <translation>Zeit jedes Siegs, %1</translation>
    </message>
    <message>
        <source>Median time of the wins of each day, %1</source>
        <translation>Median der Siegzeiten je Tag, %1</translation>
    </message>
    <message>
        <source>No wins yet, %1</source>
        <translation>Noch keine Siege, %1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Boards won, beside the deals the solver can win</source>
        <translation>Gewonnene Spiele neben den Spielen, die der Löser gewinnt</translation>
    </message>
    <message>
        <source>Your win rate</source>
        <translation>Deine Siegquote</translation>
    </message>
    <message>
        <source>Deals the solver can win</source>
        <translation>Vom Löser gewinnbare Spiele</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>Winnable
played</source>
        <translation>Gewinnbar
gespielt</translation>
    </message>
    <message>
        <source>Winnable
won</source>
        <translation>Gewinnbar
gewonnen</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Longest
streak</source>
        <translation>Längste
Serie</translation>
    </message>
    <message>
        <source>Best
time</source>
        <translation>Beste
Zeit</translation>
    </message>
    <message>
        <source>Median
time</source>
        <translation>Median-
zeit</translation>
    </message>
    <message>
        <source>Mean
time</source>
        <translation>Mittlere
Zeit</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Forget history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Figures of each layout and of all layouts</source>
        <translation>Zahlen je Layout und für alle Layouts</translation>
    </message>
    <message>
        <source>Time of each win over the days played</source>
        <translation>Zeit jedes Siegs über die gespielten Tage</translation>
    </message>
    <message>
        <source>Win rate of each layout beside the deals the solver can win</source>
        <translation>Siegquote je Layout neben den vom Löser gewinnbaren Spielen</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren …</translation>
    </message>
    <message>
        <source>Forget history…</source>
        <translation>Verlauf löschen …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message numerus="yes">
        <source>%n boards in %1</source>
        <translation>
            <numerusform>%n Spiel in %1</numerusform>
            <numerusform>%n Spiele in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>Der Verlauf konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1</source>
        <translation>Die Statistik kann nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not a Windows bitmap: it does not begin with the letters BM.</source>
        <translation>Die Datei ist keine Windows-Bitmap: Sie beginnt nicht mit den Buchstaben BM.</translation>
    </message>
    <message>
        <source>Its header is of a kind the game does not read (%1 bytes long).</source>
        <translation>Ihr Kopf ist von einer Art, die das Spiel nicht liest (%1 Byte lang).</translation>
    </message>
    <message>
        <source>The file ends inside its header.</source>
        <translation>Die Datei endet mitten im Kopf.</translation>
    </message>
    <message>
        <source>It says it is %1 × %2 pixels; each side must be from 1 to %3.</source>
        <translation>Sie gibt %1 × %2 Pixel an; jede Seite muss 1 bis %3 groß sein.</translation>
    </message>
    <message>
        <source>Its pixels are stored in a way the game does not read (%1 bits a pixel, compression %2); save it as 24 bits a pixel without compression.</source>
        <translation>Ihre Pixel sind so gespeichert, wie das Spiel sie nicht liest (%1 Bit je Pixel, Kompression %2); speichere sie mit 24 Bit je Pixel ohne Kompression.</translation>
    </message>
    <message>
        <source>Its palette says it holds %1 colours; a palette holds at most 256.</source>
        <translation>Ihre Palette gibt %1 Farben an; eine Palette hat höchstens 256.</translation>
    </message>
    <message>
        <source>Its pixels are said to begin at byte %1, which is not after its header and palette (byte %2) and within the file (%3 bytes).</source>
        <translation>Ihre Pixel sollen bei Byte %1 beginnen, das nicht hinter Kopf und Palette (Byte %2) und in der Datei (%3 Byte) liegt.</translation>
    </message>
    <message>
        <source>Its header does not say how many bytes its compressed pixels take.</source>
        <translation>Ihr Kopf sagt nicht, wie viele Byte die komprimierten Pixel belegen.</translation>
    </message>
    <message>
        <source>The file is cut short: its %1 × %2 pixels take %3 bytes, but only %4 follow its header.</source>
        <translation>Die Datei ist abgeschnitten: Ihre %1 × %2 Pixel brauchen %3 Byte, hinter dem Kopf folgen aber nur %4.</translation>
    </message>
    <message>
        <source>There is no file of that name in the game&apos;s folder.</source>
        <translation>Im Spielordner gibt es keine Datei dieses Namens.</translation>
    </message>
    <message>
        <source>That name is a folder, not a file.</source>
        <translation>Dieser Name ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>Die Datei darf nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Its pixels could not be read whole.</source>
        <translation>Ihre Pixel ließen sich nicht vollständig lesen.</translation>
    </message>
    <message numerus="yes">
        <source>Forget all %n boards of your history? This cannot be undone.</source>
        <translation>
            <numerusform>Das eine Spiel deines Verlaufs löschen? Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Alle %n Spiele deines Verlaufs löschen? Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The result was not entered: %1 is in use by another game</source>
        <translation>Das Ergebnis wurde nicht eingetragen: %1 wird von einem anderen Spiel benutzt</translation>
    </message>
    <message>
        <source>Unable to find &apos; %1
Please check that the path in %2 contains this file.</source>
        <translation>%1 nicht gefunden
Bitte prüfe, ob der Pfad in %2 diese Datei enthält.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The history %1 cannot be opened: %2</source>
        <translation>Der Verlauf %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>The history %1 cannot be read (%2) and cannot be set aside: %3</source>
        <translation>Der Verlauf %1 lässt sich nicht lesen (%2) und nicht beiseitelegen: %3</translation>
    </message>
    <message>
        <source>The history %1 could not be read (%2); it was kept as %3 and a new history was started</source>
        <translation>Der Verlauf %1 ließ sich nicht lesen (%2); er wurde als %3 aufbewahrt und ein neuer Verlauf begonnen</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer version of the game; this one records no boards in it</source>
        <translation>Der Verlauf %1 stammt von einer neueren Version des Spiels; diese trägt keine Spiele darin ein</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer version of the game</source>
        <translation>Der Verlauf %1 stammt von einer neueren Version des Spiels</translation>
    </message>
    <message>
        <source>The board could not be kept in the history %1: %2</source>
        <translation>Das Spiel ließ sich nicht im Verlauf %1 festhalten: %2</translation>
    </message>
    <message>
        <source>The solver&apos;s verdict could not be kept in the history %1: %2</source>
        <translation>Das Urteil des Lösers ließ sich nicht im Verlauf %1 festhalten: %2</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2</source>
        <translation>Der Verlauf %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>The history %1 could not be emptied: %2</source>
        <translation>Der Verlauf %1 ließ sich nicht leeren: %2</translation>
    </message>
    <message>
        <source>A name holds 8 letters.</source>
        <translation>Ein Name hat höchstens 8 Zeichen.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Layout number</source>
        <translation>Layout-Nummer</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Steine übrig</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Tiles of the selected kind remaining</source>
        <translation>Übrige Steine der gewählten Art</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Brettnummer</translation>
    </message>
    <message>
        <source>You win</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Now clear the board in a faster time.</source>
        <translation>Nun räume das Brett noch schneller ab.</translation>
    </message>
    <message>
        <source>No matching tiles remain - please try again.</source>
        <translation>Keine passenden Steine mehr – versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistik …</translation>
    </message>
    <message>
        <source>Right-click for your statistics (Ctrl+T)</source>
        <translation>Rechtsklick für deine Statistik (Strg+T)</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
    </message>
    <message>
        <source>Statistics of every board you played (also on the best-times table&apos;s right-click menu)</source>
        <translation>Statistik aller gespielten Bretter (auch im Rechtsklick-Menü der Bestzeiten)</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Strg+E</translation>
    </message>
    <message>
        <source>Restart this deal: the same tiles from the first position (ranked)</source>
        <translation>Dieses Spiel von vorn: dieselben Steine in der Anfangsstellung (zählt)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Strg+Umschalt+D</translation>
    </message>
    <message>
        <source>Winnable deals only: on or off (every board is then one the solver can clear, and ranked)</source>
        <translation>Nur gewinnbare Spiele: an oder aus (jedes Brett ist dann eines, das der Löser abräumt, und zählt)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Strg+Umschalt+T</translation>
    </message>
    <message>
        <source>Tint the selected tile and the free tiles of its kind: on or off</source>
        <translation>Gewählten Stein und freie Steine seiner Art tönen: an oder aus</translation>
    </message>
    <message>
        <source>Winnable deals only: on, from the next board</source>
        <translation>Nur gewinnbare Spiele: an, ab dem nächsten Brett</translation>
    </message>
    <message>
        <source>Winnable deals only: off, from the next board</source>
        <translation>Nur gewinnbare Spiele: aus, ab dem nächsten Brett</translation>
    </message>
    <message>
        <source>Tint of the selected tile: on</source>
        <translation>Tönung des gewählten Steins: an</translation>
    </message>
    <message>
        <source>Tint of the selected tile: off</source>
        <translation>Tönung des gewählten Steins: aus</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>straw mat</source>
        <translation>Strohmatte</translation>
    </message>
    <message>
        <source>This folder cannot keep the best times</source>
        <translation>Dieser Ordner kann die Bestzeiten nicht aufnehmen</translation>
    </message>
    <message>
        <source>mt_config.txt is as it was.</source>
        <translation>mt_config.txt bleibt, wie es war.</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>No more matches left</source>
        <translation>Keine Paare mehr übrig</translation>
    </message>
    <message>
        <source>Choose board number :</source>
        <translation>Brettnummer wählen:</translation>
    </message>
    <message>
        <source>Same board</source>
        <translation>Gleiches Brett</translation>
    </message>
    <message>
        <source>Random board</source>
        <translation>Zufälliges Brett</translation>
    </message>
    <message>
        <source>Choose board</source>
        <translation>Brett wählen</translation>
    </message>
    <message>
        <source>edges</source>
        <translation>Kanten</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the dates under a chart, in the form of QDateTime::toString</comment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>No boards in the history yet.</source>
        <translation>Noch keine Spiele im Verlauf.</translation>
    </message>
    <message>
        <source>A tile set is a Windows bitmap of 10 × 4 cells of 67 × 81 pixels (670 × 324 in all; its twin for displays above 100 % has cells of 134 × 162), with magenta (red 255, green 0, blue 255) wherever a cell is see-through.</source>
        <translation>Ein Steinsatz ist eine Windows-Bitmap aus 10 × 4 Feldern zu 67 × 81 Pixeln (670 × 324 insgesamt; sein Zwilling für Anzeigen über 100 % hat Felder zu 134 × 162), mit Magenta (Rot 255, Grün 0, Blau 255) überall, wo ein Feld durchsichtig ist.</translation>
    </message>
    <message>
        <source>Tile-matching solitaire. Reads mt_config.txt, the best-times files, tileset1_1024.bmp and tiles1.mid from the working folder.</source>
        <translation>Solitär, in dem gleiche Steine paarweise abgeräumt werden. Liest mt_config.txt, die Bestzeiten-Dateien, tileset1_1024.bmp und tiles1.mid aus dem Arbeitsordner.</translation>
    </message>
    <message>
        <source>Pair %1 of %2: %3 at row %4, column %5, layer %6 and at row %7, column %8, layer %9.</source>
        <translation>Paar %1 von %2: %3 in Reihe %4, Spalte %5, Ebene %6 und in Reihe %7, Spalte %8, Ebene %9.</translation>
    </message>
</context>
</TS>
