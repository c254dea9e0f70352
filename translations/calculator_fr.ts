<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MokaruCalculator</name>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between the choices, the chart and the buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what the curve runs along, or change the most men</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the curve as a PNG picture or a CSV table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the Curves window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Along:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve along</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Most men:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most men on the axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All nine &amp;types as unit 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All nine types as unit 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export curve...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curves keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 2 standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw @xPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve of the men left standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Men left standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 standing above 0, unit 2 below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No type draws with unit 2 for %1 from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws with unit 2, by %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No draw for %1 from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two sides draw at %1 of %2; each side&apos;s men left standing are drawn in its colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png);;CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 men</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 2 men</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 honour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 fatigue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 2 honour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 2 rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 2 fatigue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  men.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its chance to kill is 0, so no count wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs more men than a count box holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No count a count box holds leaves a man standing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator stops at &quot;%1&quot; there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stats: %1/ %2/ %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yari Ashigaru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yari Samurai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No-Dachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warrior Monks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naginata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samurai Archers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yari Cavalry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavalry Archers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Cavalry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mokaru Battlefield Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the Mokaru team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bugs: see man mokaru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference documents are in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit %1 men</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit %1 type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit %1 honour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit %1 rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit %1 fatigue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit %1 formation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit %1 attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>honor/rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last men standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 chance to kill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 2 chance to kill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 damage per cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 2 damage per cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs for a draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2more %3</source>
        <comment>loser, figure, what it counts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator stops at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 against %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quite Tired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Tired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totally Exhausted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit %1 chance to kill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit %1 damage per cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between the inputs and the buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a list or a group: choose the entry above or below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the button in focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the whole outcome: each chance to kill and damage per cycle, the winner, the draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Counters window: the unit types that beat unit 2 with the fewest men</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the reference viewer, the About box or the Counters window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the figure needed for a draw counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 colour, purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 2 colour, teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MokaruCalculator keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters...	Ctrl+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curves...	Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved battles...	Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click the window for Counters, Curves and Saved battles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Curves window: the men left standing as unit 1&apos;s men, honour, rank or fatigue change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Saved battles window: keep, load and compare the inputs of battles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A menu of the Counters, Curves and Saved battles windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Curves window cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ver. 0.5 - July 2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attacking flank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attacking rear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mokaru Battle Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatigue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Elevation </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High vs. Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low vs. High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Unit1 Attack1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Unit 2 Attack </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Location </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance to Kill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage per Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last men standing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more</source>
        <extracomment>Between the figure and the units box in &quot;&lt;loser&gt; need &lt;figure&gt; more &lt;units&gt; for a draw.&quot;: a language that says &quot;more&quot; before the figure (with the loser text) may leave a blank here.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for a draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>honour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fatigue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>formation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 to %3, %4 men standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 to %3, %4 men standing (the calculator stops at &quot;%5&quot; there)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no number of levels of %1 alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more of %2 alone (%3 to %4, beyond the box&apos;s 9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more of %2 alone (%3 to %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 as set wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 as set loses, and no change of its honour, rank, fatigue or formation alone wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1 wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 as set loses. The cheapest change that wins: %1. Each alone: %2.</source>
        <extracomment>%2 is one change for each input, joined by &quot;; &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two strengths are equal: a draw needs no more levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a draw, %1 (%2) needs %3, or %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare battles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved battles side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines whose values differ are marked as differing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The outcome starts here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2: no winner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2: no winner, the calculator stops at &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2: unit %3 wins with %4 men standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2: unit %3 wins with %4 men standing, the calculator stops at &quot;%5&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move through the unit types or the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter, double-click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set unit 1 in the calculator to the chosen type and its men to win with men standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between the table, the map and the buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the map as a PNG picture or a CSV table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the Counters window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the matchup map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or double-click a row: unit 1 takes its type and the men to win with men standing (or to win, where none stand).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters to unit 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Men to win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With men standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matchup map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against unit 2: %1 %2, all else as set in the calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (unit 1 now)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every type against every type, %1 men each: men left standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple: unit 1 (the row) wins. Teal: unit 2 (the column) wins. The figure is the winner&apos;s men left standing; the darker the cell, the more of its men stand. Grey: no winner, the calculator stops at a division. A star: the calculator names the winner, then stops at a division.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 2 (column) wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none to all of its men standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit 1 (row) wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no winner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12*  stops at a division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter in the name box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the calculator&apos;s inputs under the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter, double-click in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the battle into the calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+click, Shift+click, Shift+arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose two to four battles to compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the chosen battles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the Saved battles window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved battles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name for the calculator&apos;s inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save current inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename to the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the calculator&apos;s inputs to the chosen battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the chosen battle the name in the name box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show two to four chosen battles side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved battles keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The battles are not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the saved battle &quot;%1&quot; by the calculator&apos;s inputs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the saved battle &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the %1 chosen battles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yari Ashigaru</source>
        <comment>in full</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yari Samurai</source>
        <comment>in full</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No-Dachi</source>
        <comment>in full</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warrior Monks</source>
        <comment>in full</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naginata</source>
        <comment>in full</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samurai Archers</source>
        <comment>in full</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yari Cavalry</source>
        <comment>in full</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cavalry Archers</source>
        <comment>in full</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Cavalry</source>
        <comment>in full</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
