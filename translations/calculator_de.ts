<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MokaruCalculator</name>
    <message>
        <source>Unit 1 men</source>
        <translation>Trupp 1 Mann</translation>
    </message>
    <message>
        <source>Unit 2 men</source>
        <translation>Trupp 2 Mann</translation>
    </message>
    <message>
        <source>Unit 1 honour</source>
        <translation>Trupp 1 Ehre</translation>
    </message>
    <message>
        <source>Unit 1 rank</source>
        <translation>Trupp 1 Rang</translation>
    </message>
    <message>
        <source>Unit 1 fatigue</source>
        <translation>Trupp 1 Müdigkeit</translation>
    </message>
    <message>
        <source>Unit 2 honour</source>
        <translation>Trupp 2 Ehre</translation>
    </message>
    <message>
        <source>Unit 2 rank</source>
        <translation>Trupp 2 Rang</translation>
    </message>
    <message>
        <source>Unit 2 fatigue</source>
        <translation>Trupp 2 Müdigkeit</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <translation>%1 (%2) </translation>
    </message>
    <message>
        <source>%1  men.</source>
        <translation>%1  Mann.</translation>
    </message>
    <message>
        <source>%1 (%2) need</source>
        <translation>%1 (%2) braucht noch</translation>
    </message>
    <message>
        <source>Its chance to kill is 0, so no count wins.</source>
        <translation>Seine Tötungschance ist 0, also siegt keine Anzahl.</translation>
    </message>
    <message>
        <source>It needs more men than a count box holds.</source>
        <translation>Er braucht mehr Mann, als ein Zahlenfeld fasst.</translation>
    </message>
    <message>
        <source>No count a count box holds leaves a man standing.</source>
        <translation>Keine Anzahl, die ein Zahlenfeld fasst, lässt einen Mann übrig.</translation>
    </message>
    <message>
        <source>The calculator stops at &quot;%1&quot; there.</source>
        <translation>Dort bricht der Rechner bei „%1“ ab.</translation>
    </message>
    <message>
        <source>Stats: %1/ %2/ %3</source>
        <translation>Werte: %1/ %2/ %3</translation>
    </message>
    <message>
        <source>Yari Ashigaru</source>
        <translation>Yari Ashigaru</translation>
    </message>
    <message>
        <source>Yari Samurai</source>
        <translation>Yari Samurai</translation>
    </message>
    <message>
        <source>No-Dachi</source>
        <translation>No-Dachi</translation>
    </message>
    <message>
        <source>Warrior Monks</source>
        <translation>Warrior Monks</translation>
    </message>
    <message>
        <source>Naginata</source>
        <translation>Naginata</translation>
    </message>
    <message>
        <source>Samurai Archers</source>
        <translation>Samurai Archers</translation>
    </message>
    <message>
        <source>Yari Cavalry</source>
        <translation>Yari Cavalry</translation>
    </message>
    <message>
        <source>Cavalry Archers</source>
        <translation>Cavalry Archers</translation>
    </message>
    <message>
        <source>Heavy Cavalry</source>
        <translation>Heavy Cavalry</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between the choices, the chart and the buttons</source>
        <translation>Zwischen Auswahl, Diagramm und Schaltflächen wechseln</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Hoch, Runter</translation>
    </message>
    <message>
        <source>Choose what the curve runs along, or change the most men</source>
        <translation>Wählen, wonach die Kurve läuft, oder die Höchstzahl Mann ändern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>Export the curve as a PNG picture or a CSV table</source>
        <translation>Die Kurve als PNG-Bild oder CSV-Tabelle exportieren</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the Curves window</source>
        <translation>Das Kurvenfenster schließen</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>Diese Liste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Export the curve</source>
        <translation>Kurve exportieren</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>&amp;Along:</source>
        <translation>&amp;Entlang:</translation>
    </message>
    <message>
        <source>Curve along</source>
        <translation>Kurve entlang</translation>
    </message>
    <message>
        <source>&amp;Most men:</source>
        <translation>&amp;Höchstens Mann:</translation>
    </message>
    <message>
        <source>Most men on the axis</source>
        <translation>Höchstzahl Mann auf der Achse</translation>
    </message>
    <message>
        <source>All nine &amp;types as unit 1</source>
        <translation>Alle neun &amp;Typen als Trupp 1</translation>
    </message>
    <message>
        <source>All nine types as unit 1</source>
        <translation>Alle neun Typen als Trupp 1</translation>
    </message>
    <message>
        <source>&amp;Export curve...</source>
        <translation>Kurve &amp;exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Curves keys</source>
        <translation>Tasten des Kurvenfensters</translation>
    </message>
    <message>
        <source>Unit 1 standing</source>
        <translation>Trupp 1 übrig</translation>
    </message>
    <message>
        <source>Unit 2 standing</source>
        <translation>Trupp 2 übrig</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>draw @xPoint</source>
        <translation>Remis @xPoint</translation>
    </message>
    <message>
        <source>Curve of the men left standing</source>
        <translation>Kurve der übrig bleibenden Mann</translation>
    </message>
    <message>
        <source>Men left standing</source>
        <translation>Übrige Mann</translation>
    </message>
    <message>
        <source>Unit 1 standing above 0, unit 2 below</source>
        <translation>Über 0 Trupp 1 übrig, darunter Trupp 2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>No type draws with unit 2 for %1 from %2 to %3.</source>
        <translation>Kein Typ spielt Remis gegen Trupp 2 bei %1 von %2 bis %3.</translation>
    </message>
    <message>
        <source>Draws with unit 2, by %1: %2.</source>
        <translation>Remis gegen Trupp 2, nach %1: %2.</translation>
    </message>
    <message>
        <source>No draw for %1 from %2 to %3.</source>
        <translation>Kein Remis bei %1 von %2 bis %3.</translation>
    </message>
    <message>
        <source>The two sides draw at %1 of %2; each side&apos;s men left standing are drawn in its colour.</source>
        <translation>Remis bei %1 für %2; die übrigen Mann jeder Seite sind in ihrer Farbe gezeichnet.</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;CSV table (*.csv)</source>
        <translation>PNG-Bild (*.png);;CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Mokaru Battlefield Calculator</source>
        <translation>Mokaru Schlachtfeldrechner</translation>
    </message>
    <message>
        <source>by the Mokaru team</source>
        <translation>vom Mokaru-Team</translation>
    </message>
    <message>
        <source>Bugs: see man mokaru</source>
        <translation>Fehler: man mokaru</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>The reference documents are in English.</source>
        <translation>Dokumente nur auf Englisch.</translation>
    </message>
    <message>
        <source>Unit %1 men</source>
        <translation>Trupp %1 Mann</translation>
    </message>
    <message>
        <source>Unit %1 type</source>
        <translation>Trupp %1 Typ</translation>
    </message>
    <message>
        <source>Unit %1 honour</source>
        <translation>Trupp %1 Ehre</translation>
    </message>
    <message>
        <source>Unit %1 rank</source>
        <translation>Trupp %1 Rang</translation>
    </message>
    <message>
        <source>Unit %1 fatigue</source>
        <translation>Trupp %1 Müdigkeit</translation>
    </message>
    <message>
        <source>Unit %1 formation</source>
        <translation>Trupp %1 Formation</translation>
    </message>
    <message>
        <source>Unit %1 attack</source>
        <translation>Trupp %1 Angriff</translation>
    </message>
    <message>
        <source>units</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>honor/rank</source>
        <translation>Ehre/Rang</translation>
    </message>
    <message>
        <source>Last men standing</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Mit</translation>
    </message>
    <message>
        <source>Unit 1 chance to kill</source>
        <translation>Trupp 1 Tötungschance</translation>
    </message>
    <message>
        <source>Unit 2 chance to kill</source>
        <translation>Trupp 2 Tötungschance</translation>
    </message>
    <message>
        <source>Unit 1 damage per cycle</source>
        <translation>Trupp 1 Schaden je Runde</translation>
    </message>
    <message>
        <source>Unit 2 damage per cycle</source>
        <translation>Trupp 2 Schaden je Runde</translation>
    </message>
    <message>
        <source>Needs for a draw</source>
        <translation>Braucht zum Remis</translation>
    </message>
    <message>
        <source>%1 %2more %3</source>
        <comment>loser, figure, what it counts</comment>
        <translation>%1 %2%3</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>Counted in</source>
        <translation>Gezählt in</translation>
    </message>
    <message>
        <source>The calculator stops at</source>
        <translation>Der Rechner bricht ab bei</translation>
    </message>
    <message>
        <source>%1 %2 against %3 %4</source>
        <translation>%1 %2 gegen %3 %4</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Frisch</translation>
    </message>
    <message>
        <source>Quite Tired</source>
        <translation>Etwas müde</translation>
    </message>
    <message>
        <source>Very Tired</source>
        <translation>Sehr müde</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>Erschöpft</translation>
    </message>
    <message>
        <source>Totally Exhausted</source>
        <translation>Völlig erschöpft</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Keil</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Unit %1 chance to kill</source>
        <translation>Trupp %1 Tötungschance</translation>
    </message>
    <message>
        <source>Unit %1 damage per cycle</source>
        <translation>Trupp %1 Schaden je Runde</translation>
    </message>
    <message>
        <source>Move between the inputs and the buttons</source>
        <translation>Zwischen Eingaben und Schaltflächen wechseln</translation>
    </message>
    <message>
        <source>In a list or a group: choose the entry above or below</source>
        <translation>In einer Liste oder Gruppe: den Eintrag darüber oder darunter wählen</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Runter</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>Eine Liste öffnen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Press the button in focus</source>
        <translation>Die Schaltfläche im Fokus drücken</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Read the whole outcome: each chance to kill and damage per cycle, the winner, the draw</source>
        <translation>Das ganze Ergebnis vorlesen: jede Tötungschance und jeden Schaden je Runde, den Sieger, das Remis</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Strg+K</translation>
    </message>
    <message>
        <source>Open the Counters window: the unit types that beat unit 2 with the fewest men</source>
        <translation>Das Konterfenster öffnen: die Typen, die Trupp 2 mit den wenigsten Mann schlagen</translation>
    </message>
    <message>
        <source>Close the reference viewer, the About box or the Counters window</source>
        <translation>Nachschlagefenster, Info-Fenster oder Konterfenster schließen</translation>
    </message>
    <message>
        <source>What the figure needed for a draw counts</source>
        <translation>Was die zum Remis nötige Zahl zählt</translation>
    </message>
    <message>
        <source>Unit 1 colour, purple</source>
        <translation>Farbe von Trupp 1, violett</translation>
    </message>
    <message>
        <source>Unit 2 colour, teal</source>
        <translation>Farbe von Trupp 2, blaugrün</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>MokaruCalculator keys</source>
        <translation>Tasten von MokaruCalculator</translation>
    </message>
    <message>
        <source>Counters...	Ctrl+K</source>
        <translation>Konter...	Strg+K</translation>
    </message>
    <message>
        <source>Curves...	Ctrl+G</source>
        <translation>Kurven...	Strg+G</translation>
    </message>
    <message>
        <source>Saved battles...	Ctrl+B</source>
        <translation>Gespeicherte Schlachten...	Strg+B</translation>
    </message>
    <message>
        <source>Right-click the window for Counters, Curves and Saved battles</source>
        <translation>Rechtsklick ins Fenster für Konter, Kurven und gespeicherte Schlachten</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Strg+G</translation>
    </message>
    <message>
        <source>Open the Curves window: the men left standing as unit 1&apos;s men, honour, rank or fatigue change</source>
        <translation>Das Kurvenfenster öffnen: die übrigen Mann, wenn sich Mann, Ehre, Rang oder Müdigkeit von Trupp 1 ändern</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Strg+B</translation>
    </message>
    <message>
        <source>Open the Saved battles window: keep, load and compare the inputs of battles</source>
        <translation>Das Fenster der gespeicherten Schlachten öffnen: Eingaben von Schlachten behalten, laden und vergleichen</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>A menu of the Counters, Curves and Saved battles windows</source>
        <translation>Ein Menü der Fenster Konter, Kurven und gespeicherte Schlachten</translation>
    </message>
    <message>
        <source>The Curves window cannot be opened: %1</source>
        <translation>Das Kurvenfenster lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>ver. 0.5 - July 2000</source>
        <translation>Ver. 0.5 - Juli 2000</translation>
    </message>
    <message>
        <source>Head on</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Attacking flank</source>
        <translation>In die Flanke</translation>
    </message>
    <message>
        <source>Attacking rear</source>
        <translation>In den Rücken</translation>
    </message>
    <message>
        <source>Mokaru Battle Calculator</source>
        <translation>Mokaru Schlachtrechner</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Unit1</source>
        <translation>Trupp 1</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>Trupp 2</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Ehre</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Fatigue</source>
        <translation>Müdigkeit</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source> Elevation </source>
        <translation> Höhe </translation>
    </message>
    <message>
        <source>High vs. Low</source>
        <translation>Hoch gg. tief</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Low vs. High</source>
        <translation>Tief gg. hoch</translation>
    </message>
    <message>
        <source> Unit1 Attack1 </source>
        <translation> Angriff Trupp 1 </translation>
    </message>
    <message>
        <source> Unit 2 Attack </source>
        <translation> Angriff Trupp 2 </translation>
    </message>
    <message>
        <source> Location </source>
        <translation> Gelände </translation>
    </message>
    <message>
        <source>Plains</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Woods</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>Chance to Kill</source>
        <translation>Tötungschance</translation>
    </message>
    <message>
        <source>Damage per Cycle</source>
        <translation>Schaden je Runde</translation>
    </message>
    <message>
        <source>Last men standing:</source>
        <translation>Sieger:</translation>
    </message>
    <message>
        <source>with </source>
        <translation>mit </translation>
    </message>
    <message>
        <source>more</source>
        <extracomment>Between the figure and the units box in &quot;&lt;loser&gt; need &lt;figure&gt; more &lt;units&gt; for a draw.&quot;: a language that says &quot;more&quot; before the figure (with the loser text) may leave a blank here.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>for a draw.</source>
        <translation>zum Remis.</translation>
    </message>
    <message>
        <source>honour</source>
        <translation>Ehre</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>fatigue</source>
        <translation>Müdigkeit</translation>
    </message>
    <message>
        <source>formation</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>%1 %2 to %3, %4 men standing</source>
        <translation>%1 von %2 auf %3, %4 Mann übrig</translation>
    </message>
    <message>
        <source>no number of levels of %1 alone</source>
        <translation>keine Zahl an Stufen von %1 allein</translation>
    </message>
    <message>
        <source>%1 more of %2 alone (%3 to %4, beyond the box&apos;s 9)</source>
        <translation>%1 mehr an %2 allein (%3 auf %4, über die 9 des Felds hinaus)</translation>
    </message>
    <message>
        <source>%1 more of %2 alone (%3 to %4)</source>
        <translation>%1 mehr an %2 allein (%3 auf %4)</translation>
    </message>
    <message>
        <source>Unit 1 as set wins.</source>
        <translation>Trupp 1 siegt wie eingestellt.</translation>
    </message>
    <message>
        <source>Unit 1 as set loses, and no change of its honour, rank, fatigue or formation alone wins.</source>
        <translation>Trupp 1 verliert wie eingestellt, und keine Änderung nur von Ehre, Rang, Müdigkeit oder Formation bringt den Sieg.</translation>
    </message>
    <message>
        <source>no %1 wins</source>
        <translation>%1: kein Sieg</translation>
    </message>
    <message>
        <source>Unit 1 as set loses. The cheapest change that wins: %1. Each alone: %2.</source>
        <extracomment>%2 is one change for each input, joined by &quot;; &quot;.</extracomment>
        <translation>Trupp 1 verliert wie eingestellt. Die billigste Änderung zum Sieg: %1. Jede allein: %2.</translation>
    </message>
    <message>
        <source>The two strengths are equal: a draw needs no more levels.</source>
        <translation>Beide Stärken sind gleich: ein Remis braucht keine weiteren Stufen.</translation>
    </message>
    <message>
        <source>For a draw, %1 (%2) needs %3, or %4.</source>
        <translation>Zum Remis braucht %1 (%2) %3 oder %4.</translation>
    </message>
    <message>
        <source>Compare battles</source>
        <translation>Schlachten vergleichen</translation>
    </message>
    <message>
        <source>Saved battles side by side</source>
        <translation>Gespeicherte Schlachten nebeneinander</translation>
    </message>
    <message>
        <source>Lines whose values differ are marked as differing</source>
        <translation>Zeilen mit verschiedenen Werten sind als verschieden markiert</translation>
    </message>
    <message>
        <source>The outcome starts here</source>
        <translation>Hier beginnt das Ergebnis</translation>
    </message>
    <message>
        <source>, differs</source>
        <translation>, verschieden</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 against %2: no winner</source>
        <translation>%1 gegen %2: kein Sieger</translation>
    </message>
    <message>
        <source>%1 against %2: no winner, the calculator stops at &quot;%3&quot;</source>
        <translation>%1 gegen %2: kein Sieger, der Rechner bricht bei „%3“ ab</translation>
    </message>
    <message>
        <source>%1 against %2: unit %3 wins with %4 men standing</source>
        <translation>%1 gegen %2: Trupp %3 siegt mit %4 Mann übrig</translation>
    </message>
    <message>
        <source>Move through the unit types or the map</source>
        <translation>Durch die Typen oder die Karte gehen</translation>
    </message>
    <message>
        <source>Enter, double-click</source>
        <translation>Eingabe, Doppelklick</translation>
    </message>
    <message>
        <source>Set unit 1 in the calculator to the chosen type and its men to win with men standing</source>
        <translation>Trupp 1 im Rechner auf den gewählten Typ setzen, mit so vielen Mann, dass er mit Überlebenden siegt</translation>
    </message>
    <message>
        <source>Move between the table, the map and the buttons</source>
        <translation>Zwischen Tabelle, Karte und Schaltflächen wechseln</translation>
    </message>
    <message>
        <source>Export the map as a PNG picture or a CSV table</source>
        <translation>Die Karte als PNG-Bild oder CSV-Tabelle exportieren</translation>
    </message>
    <message>
        <source>Close the Counters window</source>
        <translation>Das Konterfenster schließen</translation>
    </message>
    <message>
        <source>Export the matchup map</source>
        <translation>Duellkarte exportieren</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Konter</translation>
    </message>
    <message>
        <source>Enter or double-click a row: unit 1 takes its type and the men to win with men standing (or to win, where none stand).</source>
        <translation>Eingabe oder Doppelklick auf eine Zeile: Trupp 1 übernimmt den Typ und die Mann zum Sieg mit Überlebenden (oder zum Sieg, wo keiner übrig bleibt).</translation>
    </message>
    <message>
        <source>Export map...</source>
        <translation>Karte exportieren...</translation>
    </message>
    <message>
        <source>Counters keys</source>
        <translation>Tasten des Konterfensters</translation>
    </message>
    <message>
        <source>Counters to unit 2</source>
        <translation>Konter gegen Trupp 2</translation>
    </message>
    <message>
        <source>Unit 1 type</source>
        <translation>Typ Trupp 1</translation>
    </message>
    <message>
        <source>Men to win</source>
        <translation>Zum Sieg</translation>
    </message>
    <message>
        <source>With men standing</source>
        <translation>Mit Überlebenden</translation>
    </message>
    <message>
        <source>Standing</source>
        <translation>Übrig</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Matchup map</source>
        <translation>Duellkarte</translation>
    </message>
    <message>
        <source>Against unit 2: %1 %2, all else as set in the calculator</source>
        <translation>Gegen Trupp 2: %1 %2, alles andere wie im Rechner eingestellt</translation>
    </message>
    <message>
        <source>%1  (unit 1 now)</source>
        <translation>%1  (jetzt Trupp 1)</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>kein Hinweis</translation>
    </message>
    <message>
        <source>Every type against every type, %1 men each: men left standing</source>
        <translation>Jeder Typ gegen jeden Typ, je %1 Mann: übrige Mann</translation>
    </message>
    <message>
        <source>Purple: unit 1 (the row) wins. Teal: unit 2 (the column) wins. The figure is the winner&apos;s men left standing; the darker the cell, the more of its men stand. Grey: no winner, the calculator stops at a division. A star: the calculator names the winner, then stops at a division.</source>
        <translation>Violett: Trupp 1 (die Zeile) siegt. Blaugrün: Trupp 2 (die Spalte) siegt. Die Zahl sind die übrigen Mann des Siegers; je dunkler das Feld, desto mehr seiner Mann stehen. Grau: kein Sieger, der Rechner bricht bei einer Division ab. Ein Stern: der Rechner nennt den Sieger und bricht dann bei einer Division ab.</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Unit 2 (column) wins</source>
        <translation>Trupp 2 (Spalte) siegt</translation>
    </message>
    <message>
        <source>none to all of its men standing</source>
        <translation>von keinem bis zu allen Mann übrig</translation>
    </message>
    <message>
        <source>Unit 1 (row) wins</source>
        <translation>Trupp 1 (Zeile) siegt</translation>
    </message>
    <message>
        <source>no winner</source>
        <translation>kein Sieger</translation>
    </message>
    <message>
        <source>12*  stops at a division</source>
        <translation>12*  Abbruch bei Division</translation>
    </message>
    <message>
        <source>Enter in the name box</source>
        <translation>Eingabe im Namensfeld</translation>
    </message>
    <message>
        <source>Save the calculator&apos;s inputs under the name</source>
        <translation>Die Eingaben des Rechners unter dem Namen speichern</translation>
    </message>
    <message>
        <source>Enter, double-click in the list</source>
        <translation>Eingabe, Doppelklick in der Liste</translation>
    </message>
    <message>
        <source>Load the battle into the calculator</source>
        <translation>Die Schlacht in den Rechner laden</translation>
    </message>
    <message>
        <source>Ctrl+click, Shift+click, Shift+arrows</source>
        <translation>Strg+Klick, Umschalt+Klick, Umschalt+Pfeile</translation>
    </message>
    <message>
        <source>Choose two to four battles to compare</source>
        <translation>Zwei bis vier Schlachten zum Vergleich wählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Delete the chosen battles</source>
        <translation>Die gewählten Schlachten löschen</translation>
    </message>
    <message>
        <source>Close the Saved battles window</source>
        <translation>Das Fenster der gespeicherten Schlachten schließen</translation>
    </message>
    <message>
        <source>Saved battles</source>
        <translation>Gespeicherte Schlachten</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Name of the battle</source>
        <translation>Name der Schlacht</translation>
    </message>
    <message>
        <source>a name for the calculator&apos;s inputs</source>
        <translation>Name für die Eingaben</translation>
    </message>
    <message>
        <source>&amp;Save current inputs</source>
        <translation>Eingaben &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Rename to the name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>L&amp;öschen</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Set the calculator&apos;s inputs to the chosen battle</source>
        <translation>Die Eingaben des Rechners auf die gewählte Schlacht setzen</translation>
    </message>
    <message>
        <source>Give the chosen battle the name in the name box</source>
        <translation>Der gewählten Schlacht den Namen aus dem Namensfeld geben</translation>
    </message>
    <message>
        <source>Show two to four chosen battles side by side</source>
        <translation>Zwei bis vier gewählte Schlachten nebeneinander zeigen</translation>
    </message>
    <message>
        <source>Saved battles keys</source>
        <translation>Tasten der gespeicherten Schlachten</translation>
    </message>
    <message>
        <source>The battles are not saved: %1</source>
        <translation>Die Schlachten werden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Battle %1</source>
        <translation>Schlacht %1</translation>
    </message>
    <message>
        <source>Replace the saved battle &quot;%1&quot; by the calculator&apos;s inputs?</source>
        <translation>Die gespeicherte Schlacht „%1“ durch die Eingaben des Rechners ersetzen?</translation>
    </message>
    <message>
        <source>Delete the saved battle &quot;%1&quot;?</source>
        <translation>Die gespeicherte Schlacht „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete the %1 chosen battles?</source>
        <translation>Die %1 gewählten Schlachten löschen?</translation>
    </message>
    <message>
        <source>Yari Ashigaru</source>
        <comment>in full</comment>
        <translation>Yari Ashigaru</translation>
    </message>
    <message>
        <source>Yari Samurai</source>
        <comment>in full</comment>
        <translation>Yari Samurai</translation>
    </message>
    <message>
        <source>No-Dachi</source>
        <comment>in full</comment>
        <translation>No-Dachi</translation>
    </message>
    <message>
        <source>Warrior Monks</source>
        <comment>in full</comment>
        <translation>Warrior Monks</translation>
    </message>
    <message>
        <source>Naginata</source>
        <comment>in full</comment>
        <translation>Naginata</translation>
    </message>
    <message>
        <source>Samurai Archers</source>
        <comment>in full</comment>
        <translation>Samurai Archers</translation>
    </message>
    <message>
        <source>Yari Cavalry</source>
        <comment>in full</comment>
        <translation>Yari Cavalry</translation>
    </message>
    <message>
        <source>Cavalry Archers</source>
        <comment>in full</comment>
        <translation>Cavalry Archers</translation>
    </message>
    <message>
        <source>Heavy Cavalry</source>
        <comment>in full</comment>
        <translation>Heavy Cavalry</translation>
    </message>
    <message>
        <source>%1 (the calculator stops at &quot;%2&quot; there)</source>
        <translation>%1 (dort bricht der Rechner bei „%2“ ab)</translation>
    </message>
    <message>
        <source>%1, the calculator stops at &quot;%2&quot;</source>
        <translation>%1, der Rechner bricht bei „%2“ ab</translation>
    </message>
    <message>
        <source>Usage: mokaru-battle [--help | --version | --counters | --matchups [--csv]
                     | --curve FIELD:FROM:TO:STEP [--csv]]

Works out battles of the Mokaru battle calculator without its window.

Reads one scenario per line on standard input, as a JSON object, and writes one JSON
object per scenario on standard output. Empty lines are skipped.

  --counters   for each of the nine types as unit 1, against unit 2 as given: the fewest
               men the calculator names the winner, the fewest that win with a man
               standing, and how many stand then. Unit 1&apos;s type and count are not used.
  --matchups   every type against every type, both with unit 1&apos;s men, the rest as given.
  --curve FIELD:FROM:TO:STEP
               the battle at each value of one input from FROM to TO in steps of STEP,
               the rest as given. FIELD is Unit1Count or Unit2Count (0 and up),
               Side1.Honor, Side1.Rank, Side2.Honor or Side2.Rank (0 to 9), Side1.Fatigue
               or Side2.Fatigue (0 to 4); at most 100000 points.
  --csv        with --matchups: CSV instead of JSON, ten lines per scenario (a header of
               unit 2&apos;s types, then one line per unit 1 type), a blank line after each
               answer. With --curve: a header, then one line per point, a blank line after
               each answer.

Scenario keys (all optional; a key left out keeps its start value):
  Unit1Count, Unit2Count   men in each unit (start 120)
  Elevation                0 High vs. Low, 1 Even (start), 2 Low vs. High
  Location                 0 Plains (start), 1 Woods, 2 Bridge
  ParameterMode            0 units (start), any other value honor/rank
  Side1, Side2             objects with the keys (all start at 0):
    Type                   0 Yari Ashigaru, 1 Yari Samurai, 2 No-Dachi, 3 Warrior Monks,
                           4 Naginata, 5 Samurai Archers, 6 Yari Cavalry,
                           7 Cavalry Archers, 8 Heavy Cavalry
    Honor, Rank            levels 0 to 9
    Fatigue                0 Fresh to 4 Totally Exhausted
    Formation              0 Default, 1 Wedge, 2 Hold
    Direction              0 Head on, 1 Attacking flank, 2 Attacking rear
All values are integers.

Result keys, in the order the calculator writes them: WinningUnitLabel,
WinningUnitNumber, Chance1CGauge, Chance2CGauge, Damage1CGauge, Damage2CGauge,
NumLabel, LoserLabel. Gauge values are given as computed, before a gauge would
hold them within 0 to 100. When the run stops at a division by zero, the results
written before it are given with &quot;error&quot; holding the error text.

A line that is not a JSON object of the keys above, or is longer than 1 MiB, gives
{&quot;error&quot;: ...} and the next lines are still read.

With --counters one object per scenario: {&quot;Counters&quot;: [...]}, nine rows in type order,
each {&quot;Type&quot;, &quot;Name&quot;, &quot;MenToWin&quot;, &quot;MenToStand&quot;, &quot;Standing&quot;}, a figure null where there is
none, and &quot;Note&quot; saying why, or at which division the calculator stops with that count.
With --curve: {&quot;Field&quot;, &quot;Type&quot;, &quot;DrawPoint&quot;, &quot;Points&quot;}, DrawPoint the value at which
both sides&apos; strengths are equal (on the straight line between two points; null when the
range holds none), each point {FIELD, &quot;Winner&quot;, &quot;Unit1Standing&quot;, &quot;Unit2Standing&quot;}, the
men each side has left standing, and &quot;error&quot; where the calculator stops at a division.
With --matchups: {&quot;Men&quot;, &quot;Types&quot;, &quot;Cells&quot;}, Cells[unit 1 type][unit 2 type] being
{&quot;Winner&quot;, &quot;Survivors&quot;} (null where the calculator stops before naming a winner) and
&quot;error&quot; where it stops at a division. A CSV cell is &quot;&lt;winner&gt;:&lt;survivors&gt;&quot;, winner 1 for
the line&apos;s type and 2 for the column&apos;s, or empty where no winner is named.

Exit status: 0 when every scenario was answered without an error, 1 when any line
gave an &quot;error&quot; (with --counters or --matchups: a scenario that could not be read),
2 for a wrong argument (one line on standard error).

Example:
  echo &apos;{&quot;Unit2Count&quot;: 80, &quot;Side2&quot;: {&quot;Type&quot;: 8}}&apos; | mokaru-battle
</source>
        <translation>Aufruf: mokaru-battle [--help | --version | --counters | --matchups [--csv]
                      | --curve FELD:VON:BIS:SCHRITT [--csv]]

Berechnet Schlachten des Mokaru-Schlachtrechners ohne sein Fenster.

Liest je Zeile ein Szenario von der Standardeingabe, als JSON-Objekt, und schreibt je
Szenario ein JSON-Objekt auf die Standardausgabe. Leere Zeilen werden übersprungen.

  --counters   für jeden der neun Typen als Trupp 1, gegen Trupp 2 wie angegeben: die
               wenigsten Mann, mit denen der Rechner ihn zum Sieger erklärt, die wenigsten,
               die mit einem Überlebenden siegen, und wie viele dann übrig bleiben. Typ und
               Anzahl von Trupp 1 werden nicht verwendet.
  --matchups   jeder Typ gegen jeden Typ, beide mit den Mann von Trupp 1, der Rest wie
               angegeben.
  --curve FELD:VON:BIS:SCHRITT
               die Schlacht bei jedem Wert einer Eingabe von VON bis BIS in Schritten von
               SCHRITT, der Rest wie angegeben. FELD ist Unit1Count oder Unit2Count (ab 0),
               Side1.Honor, Side1.Rank, Side2.Honor oder Side2.Rank (0 bis 9), Side1.Fatigue
               oder Side2.Fatigue (0 bis 4); höchstens 100000 Punkte.
  --csv        mit --matchups: CSV statt JSON, zehn Zeilen je Szenario (eine Kopfzeile mit
               den Typen von Trupp 2, dann eine Zeile je Typ von Trupp 1), eine Leerzeile
               nach jeder Antwort. Mit --curve: eine Kopfzeile, dann eine Zeile je Punkt,
               eine Leerzeile nach jeder Antwort.

Schlüssel eines Szenarios (alle wahlfrei; ein fehlender Schlüssel behält seinen Startwert):
  Unit1Count, Unit2Count   Mann in jedem Trupp (Start 120)
  Elevation                0 Hoch gg. tief, 1 Gleich (Start), 2 Tief gg. hoch
  Location                 0 Ebene (Start), 1 Wald, 2 Brücke
  ParameterMode            0 Mann (Start), jeder andere Wert Ehre/Rang
  Side1, Side2             Objekte mit den Schlüsseln (alle starten bei 0):
    Type                   0 Yari Ashigaru, 1 Yari Samurai, 2 No-Dachi, 3 Warrior Monks,
                           4 Naginata, 5 Samurai Archers, 6 Yari Cavalry,
                           7 Cavalry Archers, 8 Heavy Cavalry
    Honor, Rank            Stufen 0 bis 9
    Fatigue                0 Frisch bis 4 Völlig erschöpft
    Formation              0 Normal, 1 Keil, 2 Halten
    Direction              0 Frontal, 1 In die Flanke, 2 In den Rücken
Alle Werte sind ganze Zahlen.

Schlüssel des Ergebnisses, in der Reihenfolge, in der der Rechner sie schreibt:
WinningUnitLabel, WinningUnitNumber, Chance1CGauge, Chance2CGauge, Damage1CGauge,
Damage2CGauge, NumLabel, LoserLabel. Die Werte der Anzeigen stehen wie berechnet, bevor
eine Anzeige sie auf 0 bis 100 begrenzen würde. Bricht die Berechnung bei einer Division
durch null ab, stehen die bis dahin geschriebenen Ergebnisse da, und &quot;error&quot; enthält den
Fehlertext.

Eine Zeile, die kein JSON-Objekt mit den obigen Schlüsseln ist oder länger als 1 MiB ist,
ergibt {&quot;error&quot;: ...}, und die folgenden Zeilen werden weiter gelesen.

Mit --counters ein Objekt je Szenario: {&quot;Counters&quot;: [...]}, neun Zeilen in Typreihenfolge,
jede {&quot;Type&quot;, &quot;Name&quot;, &quot;MenToWin&quot;, &quot;MenToStand&quot;, &quot;Standing&quot;}, eine Zahl null, wo es keine
gibt, und &quot;Note&quot; sagt, warum, oder bei welcher Division der Rechner mit dieser Anzahl
abbricht.
Mit --curve: {&quot;Field&quot;, &quot;Type&quot;, &quot;DrawPoint&quot;, &quot;Points&quot;}, DrawPoint der Wert, bei dem die
Stärken beider Seiten gleich sind (auf der Geraden zwischen zwei Punkten; null, wenn der
Bereich keinen enthält), jeder Punkt {FELD, &quot;Winner&quot;, &quot;Unit1Standing&quot;, &quot;Unit2Standing&quot;},
die übrig bleibenden Mann jeder Seite, und &quot;error&quot;, wo der Rechner bei einer Division
abbricht.
Mit --matchups: {&quot;Men&quot;, &quot;Types&quot;, &quot;Cells&quot;}, wobei Cells[Typ Trupp 1][Typ Trupp 2]
{&quot;Winner&quot;, &quot;Survivors&quot;} ist (null, wo der Rechner abbricht, bevor er einen Sieger nennt),
und &quot;error&quot;, wo er bei einer Division abbricht. Eine CSV-Zelle ist &quot;&lt;Sieger&gt;:&lt;Überlebende&gt;&quot;,
Sieger 1 für den Typ der Zeile und 2 für den der Spalte, oder leer, wo kein Sieger genannt
wird.

Rückgabewert: 0, wenn jedes Szenario ohne Fehler beantwortet wurde, 1, wenn eine Zeile
einen &quot;error&quot; ergab (mit --counters oder --matchups: ein Szenario, das nicht gelesen werden
konnte), 2 bei einem falschen Argument (eine Zeile auf der Standardfehlerausgabe).

Beispiel:
  echo &apos;{&quot;Unit2Count&quot;: 80, &quot;Side2&quot;: {&quot;Type&quot;: 8}}&apos; | mokaru-battle
</translation>
    </message>
    <message>
        <source>%1 must be an integer</source>
        <translation>%1 muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>%1 must be within the signed 32-bit range</source>
        <translation>%1 muss im vorzeichenbehafteten 32-Bit-Bereich liegen</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 muss ein Objekt sein</translation>
    </message>
    <message>
        <source>%1.Type must be 0 to 8</source>
        <translation>%1.Type muss 0 bis 8 sein</translation>
    </message>
    <message>
        <source>a scenario must be a JSON object</source>
        <translation>ein Szenario muss ein JSON-Objekt sein</translation>
    </message>
    <message>
        <source>not a whole JSON object</source>
        <translation>kein vollständiges JSON-Objekt</translation>
    </message>
    <message>
        <source>no &quot;Name&quot; text</source>
        <translation>kein Text &quot;Name&quot;</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <translation>größer als 16 MiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); battles are not saved until it can be.</source>
        <translation>%1 ließ sich nicht lesen (%2); Schlachten werden erst gespeichert, wenn das wieder geht.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 could not be read (the first: %2) and are kept in the file as written.</source>
        <translation>
            <numerusform>%n Zeile von %1 ließ sich nicht lesen (die erste: %2) und bleibt unverändert in der Datei.</numerusform>
            <numerusform>%n Zeilen von %1 ließen sich nicht lesen (die erste: %2) und bleiben unverändert in der Datei.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys of a newer version (%1) are left out here and kept in the file.</source>
        <translation>Schlüssel einer neueren Version (%1) bleiben hier außen vor und in der Datei erhalten.</translation>
    </message>
    <message>
        <source>Battle calculator. Reads the reference documents Units.rtf, Buildings.rtf and Tips.rtf from the working folder.</source>
        <translation>Schlachtrechner. Liest die Nachschlagewerke Units.rtf, Buildings.rtf und Tips.rtf aus dem Arbeitsordner.</translation>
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
        <source>The calculator may not write in %1, so it could not put exports there.</source>
        <translation>Der Rechner darf nicht in %1 schreiben und konnte dort nichts exportieren.</translation>
    </message>
    <message>
        <source>&amp;Open with the battle of the last close</source>
        <translation>Mit der Schlacht vom letzten Schließen &amp;öffnen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Otherwise the calculator opens with 120 Yari Ashigaru against 120 Yari Ashigaru.</source>
        <translation>Sonst öffnet der Rechner mit 120 Yari Ashigaru gegen 120 Yari Ashigaru.</translation>
    </message>
    <message>
        <source>the calculator&apos;s folder</source>
        <translation>der Ordner des Rechners</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>Folder of the exports</source>
        <translation>Ordner der Exporte</translation>
    </message>
    <message>
        <source>&amp;Exports go to:</source>
        <translation>&amp;Exporte nach:</translation>
    </message>
    <message>
        <source>Preferences...	Ctrl+,</source>
        <translation>Einstellungen...	Strg+,</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Strg+,</translation>
    </message>
    <message>
        <source>Open Preferences: what the calculator opens with, and where exports go</source>
        <translation>Die Einstellungen öffnen: womit der Rechner öffnet und wohin Exporte gehen</translation>
    </message>
    <message>
        <source>Full screen, and back</source>
        <translation>Vollbild und zurück</translation>
    </message>
</context>
</TS>
