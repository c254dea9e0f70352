<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;can I still win?&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a deal the solver chose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a reshuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the winning way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a warning before a losing move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2, layer %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 and at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and at %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This pair would lose the board: choose it again to remove it anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pair of free tiles is left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no pair to put back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pairs put back, to where the board could still be won, %2 tiles left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair put back, %1 tiles left: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no pair to take again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair removed again, %1 tiles left: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This board is over: its clock has stopped already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused. Press any key to play on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for a deal that can be won...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning before a losing move: on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning before a losing move: off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board is clear: there is nothing to reshuffle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshuffling is for a lost board: this one still has a free pair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshuffling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board is clear: it was won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The winning way is shown after a loss: this board still has a free pair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No deal that can be won was found this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal %1 can be won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No arrangement of the tiles left can be won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshuffled: this board can be won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This deal could not be won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This deal is too hard to solve in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thinking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 were used on this board, so its time is not ranked.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This board can still be won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This deal could not be won from the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This board can no longer be won: it was lost %n pairs ago.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This board is too hard to judge in time: it may or may not still be won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Ctrl+Z goes back there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing how the deal could have been won — any key stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How this deal could have been won. Any key stops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tomoe crest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four lozenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross in ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bellflower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linked rings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tortoise shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar and three stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ring with two bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helmet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>torii gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mountain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crescent moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>war banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temple bell</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between the board, the name box and the buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the board: move to the nearest pile in that direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the board: move to the nearest pile in the next row that has piles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N, Shift+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the board: move to the next (previous) free tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F, Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the board: move to the next (previous) free tile of the selected kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the board: move to the first pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the board: click the top tile of the pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a button: press it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry this board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose random board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose board number: go to the number box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the number box: deal that board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H or Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: mark two free tiles of one kind (the time is then not ranked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo: put the last removed pair back (the time is then not ranked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo: remove the pair put back again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say the time taken and the tiles left (a screen reader&apos;s read-status-bar command says them too)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P or Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause: stop the clock and cover the board; any key or click plays on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal a board by its number on this layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn music on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next tile set (high contrast, lacquer, your own)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next cloth under the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen, or back to the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences (also on a right click beside the board)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit (the board is ranked first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>minutes and seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n tiles left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No other free %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other free tile of this kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MokaruTiles keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected tile: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncovered: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected tile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Pair removed, %n tiles left.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No more matches left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected, %2 of these remaining.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win. The board is clear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked: this tile is not free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>New board, layout %1, deal %2, %n tiles.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2, column %3, layer %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal number (%1 to %2), dealt on this layout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal by number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A deal number has at most %1 digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no deal %1: deals are numbered %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z  put the last pair back     Ctrl+Shift+S  reshuffle
Ctrl+Shift+H  how it could be won     Ctrl+E  restart the deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys that help from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn music on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn music off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock is stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press any key or click to play on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press any key or click to play on. Deal %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry this layout with a deal that can be won (the time is then not ranked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W or Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can I still win? If not, Ctrl+Z goes back to where it was lost (the time is then not ranked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn before a losing move: on or off (a warned board is not ranked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a lost board: reshuffle the tiles left so it can be won (not ranked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a loss: show how the deal could have been won; any key stops it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not kept: %1: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This board: layout %1, deal %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: ivory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2: high contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3: lacquer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder must end in &quot;/&quot;: the game puts the file names right after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game may not write in %1, so it could not keep your times there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lacks the best-times file %2 (it needs hi_layout1.hi to hi_layout16.hi); copy them there first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the music at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn &amp;before a losing move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tint the &amp;selected tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of the best-times files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best-times &amp;folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cloth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layout %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of each win, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median time of the wins of each day, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wins yet, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards won, beside the deals the solver can win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your win rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deals the solver can win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winnable
played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winnable
won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest
streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best
time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median
time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean
time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures of each layout and of all layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of each win over the days played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate of each layout beside the deals the solver can win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget history…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n boards in %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a Windows bitmap: it does not begin with the letters BM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its header is of a kind the game does not read (%1 bytes long).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends inside its header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It says it is %1 × %2 pixels; each side must be from 1 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its pixels are stored in a way the game does not read (%1 bits a pixel, compression %2); save it as 24 bits a pixel without compression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its palette says it holds %1 colours; a palette holds at most 256.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its pixels are said to begin at byte %1, which is not after its header and palette (byte %2) and within the file (%3 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its header does not say how many bytes its compressed pixels take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is cut short: its %1 × %2 pixels take %3 bytes, but only %4 follow its header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file of that name in the game&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its pixels could not be read whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Forget all %n boards of your history? This cannot be undone.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The result was not entered: %1 is in use by another game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find &apos; %1
Please check that the path in %2 contains this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
