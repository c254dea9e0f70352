<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MokaruCalculator</name>
    <message>
        <source>Unit 1 men</source>
        <translation>Unité 1 hommes</translation>
    </message>
    <message>
        <source>Unit 2 men</source>
        <translation>Unité 2 hommes</translation>
    </message>
    <message>
        <source>Unit 1 honour</source>
        <translation>Unité 1 honneur</translation>
    </message>
    <message>
        <source>Unit 1 rank</source>
        <translation>Unité 1 rang</translation>
    </message>
    <message>
        <source>Unit 1 fatigue</source>
        <translation>Unité 1 fatigue</translation>
    </message>
    <message>
        <source>Unit 2 honour</source>
        <translation>Unité 2 honneur</translation>
    </message>
    <message>
        <source>Unit 2 rank</source>
        <translation>Unité 2 rang</translation>
    </message>
    <message>
        <source>Unit 2 fatigue</source>
        <translation>Unité 2 fatigue</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <translation>%1 (%2) </translation>
    </message>
    <message>
        <source>%1  men.</source>
        <translation>%1  hommes.</translation>
    </message>
    <message>
        <source>%1 (%2) need</source>
        <translation>%1 (%2) : encore</translation>
    </message>
    <message>
        <source>Its chance to kill is 0, so no count wins.</source>
        <translation>Sa chance de tuer est 0 : aucun effectif ne gagne.</translation>
    </message>
    <message>
        <source>It needs more men than a count box holds.</source>
        <translation>Il lui faut plus d’hommes qu’une case n’en contient.</translation>
    </message>
    <message>
        <source>No count a count box holds leaves a man standing.</source>
        <translation>Aucun effectif que tient une case ne laisse un homme debout.</translation>
    </message>
    <message>
        <source>The calculator stops at &quot;%1&quot; there.</source>
        <translation>Le calculateur s’y arrête sur « %1 ».</translation>
    </message>
    <message>
        <source>Stats: %1/ %2/ %3</source>
        <translation>Stats : %1/ %2/ %3</translation>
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
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Move between the choices, the chart and the buttons</source>
        <translation>Passer des choix au graphique et aux boutons</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Haut, Bas</translation>
    </message>
    <message>
        <source>Choose what the curve runs along, or change the most men</source>
        <translation>Choisir l’axe de la courbe ou changer le maximum d’hommes</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Export the curve as a PNG picture or a CSV table</source>
        <translation>Exporter la courbe en image PNG ou en tableau CSV</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Close the Curves window</source>
        <translation>Fermer la fenêtre Courbes</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>Afficher ou masquer cette liste</translation>
    </message>
    <message>
        <source>Export the curve</source>
        <translation>Exporter la courbe</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>&amp;Along:</source>
        <translation>&amp;Selon :</translation>
    </message>
    <message>
        <source>Curve along</source>
        <translation>Courbe selon</translation>
    </message>
    <message>
        <source>&amp;Most men:</source>
        <translation>&amp;Hommes au plus :</translation>
    </message>
    <message>
        <source>Most men on the axis</source>
        <translation>Nombre d’hommes maximal sur l’axe</translation>
    </message>
    <message>
        <source>All nine &amp;types as unit 1</source>
        <translation>Les neuf &amp;types en unité 1</translation>
    </message>
    <message>
        <source>All nine types as unit 1</source>
        <translation>Les neuf types en unité 1</translation>
    </message>
    <message>
        <source>&amp;Export curve...</source>
        <translation>&amp;Exporter la courbe...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Curves keys</source>
        <translation>Touches de la fenêtre Courbes</translation>
    </message>
    <message>
        <source>Unit 1 standing</source>
        <translation>Unité 1 debout</translation>
    </message>
    <message>
        <source>Unit 2 standing</source>
        <translation>Unité 2 debout</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>draw @xPoint</source>
        <translation>nul @xPoint</translation>
    </message>
    <message>
        <source>Curve of the men left standing</source>
        <translation>Courbe des hommes restés debout</translation>
    </message>
    <message>
        <source>Men left standing</source>
        <translation>Hommes debout</translation>
    </message>
    <message>
        <source>Unit 1 standing above 0, unit 2 below</source>
        <translation>Unité 1 debout au-dessus de 0, unité 2 en dessous</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>No type draws with unit 2 for %1 from %2 to %3.</source>
        <translation>Aucun type ne fait nul avec l’unité 2 pour %1 de %2 à %3.</translation>
    </message>
    <message>
        <source>Draws with unit 2, by %1: %2.</source>
        <translation>Nuls avec l’unité 2, selon %1 : %2.</translation>
    </message>
    <message>
        <source>No draw for %1 from %2 to %3.</source>
        <translation>Pas de nul pour %1 de %2 à %3.</translation>
    </message>
    <message>
        <source>The two sides draw at %1 of %2; each side&apos;s men left standing are drawn in its colour.</source>
        <translation>Les deux camps font nul à %1 pour %2 ; les hommes debout de chaque camp sont tracés dans sa couleur.</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;CSV table (*.csv)</source>
        <translation>Image PNG (*.png);;Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Mokaru Battlefield Calculator</source>
        <translation>Calculateur de bataille Mokaru</translation>
    </message>
    <message>
        <source>by the Mokaru team</source>
        <translation>par l’équipe Mokaru</translation>
    </message>
    <message>
        <source>Bugs: see man mokaru</source>
        <translation>Bogues : man mokaru</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>The reference documents are in English.</source>
        <translation>Documentation en anglais.</translation>
    </message>
    <message>
        <source>Unit %1 men</source>
        <translation>Unité %1 hommes</translation>
    </message>
    <message>
        <source>Unit %1 type</source>
        <translation>Unité %1 type</translation>
    </message>
    <message>
        <source>Unit %1 honour</source>
        <translation>Unité %1 honneur</translation>
    </message>
    <message>
        <source>Unit %1 rank</source>
        <translation>Unité %1 rang</translation>
    </message>
    <message>
        <source>Unit %1 fatigue</source>
        <translation>Unité %1 fatigue</translation>
    </message>
    <message>
        <source>Unit %1 formation</source>
        <translation>Unité %1 formation</translation>
    </message>
    <message>
        <source>Unit %1 attack</source>
        <translation>Unité %1 attaque</translation>
    </message>
    <message>
        <source>units</source>
        <translation>hommes</translation>
    </message>
    <message>
        <source>honor/rank</source>
        <translation>honneur/rang</translation>
    </message>
    <message>
        <source>Last men standing</source>
        <translation>Vainqueur</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Avec</translation>
    </message>
    <message>
        <source>Unit 1 chance to kill</source>
        <translation>Unité 1 chance de tuer</translation>
    </message>
    <message>
        <source>Unit 2 chance to kill</source>
        <translation>Unité 2 chance de tuer</translation>
    </message>
    <message>
        <source>Unit 1 damage per cycle</source>
        <translation>Unité 1 dégâts par cycle</translation>
    </message>
    <message>
        <source>Unit 2 damage per cycle</source>
        <translation>Unité 2 dégâts par cycle</translation>
    </message>
    <message>
        <source>Needs for a draw</source>
        <translation>Il faut pour le nul</translation>
    </message>
    <message>
        <source>%1 %2more %3</source>
        <comment>loser, figure, what it counts</comment>
        <translation>%1 %2%3</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Élévation</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Counted in</source>
        <translation>Compté en</translation>
    </message>
    <message>
        <source>The calculator stops at</source>
        <translation>Le calculateur s’arrête sur</translation>
    </message>
    <message>
        <source>%1 %2 against %3 %4</source>
        <translation>%1 %2 contre %3 %4</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Quite Tired</source>
        <translation>Assez fatigué</translation>
    </message>
    <message>
        <source>Very Tired</source>
        <translation>Très fatigué</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>Épuisé</translation>
    </message>
    <message>
        <source>Totally Exhausted</source>
        <translation>À bout de forces</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tenir</translation>
    </message>
    <message>
        <source>Unit %1 chance to kill</source>
        <translation>Unité %1 chance de tuer</translation>
    </message>
    <message>
        <source>Unit %1 damage per cycle</source>
        <translation>Unité %1 dégâts par cycle</translation>
    </message>
    <message>
        <source>Move between the inputs and the buttons</source>
        <translation>Passer d’une saisie ou d’un bouton à l’autre</translation>
    </message>
    <message>
        <source>In a list or a group: choose the entry above or below</source>
        <translation>Dans une liste ou un groupe : choisir l’entrée au-dessus ou en dessous</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Bas</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>Ouvrir une liste</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Press the button in focus</source>
        <translation>Appuyer sur le bouton actif</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Read the whole outcome: each chance to kill and damage per cycle, the winner, the draw</source>
        <translation>Lire tout le résultat : chaque chance de tuer et les dégâts par cycle, le vainqueur, le nul</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Open the Counters window: the unit types that beat unit 2 with the fewest men</source>
        <translation>Ouvrir la fenêtre Contres : les types qui battent l’unité 2 avec le moins d’hommes</translation>
    </message>
    <message>
        <source>Close the reference viewer, the About box or the Counters window</source>
        <translation>Fermer la visionneuse, la fenêtre À propos ou la fenêtre Contres</translation>
    </message>
    <message>
        <source>What the figure needed for a draw counts</source>
        <translation>Ce que compte le chiffre nécessaire au nul</translation>
    </message>
    <message>
        <source>Unit 1 colour, purple</source>
        <translation>Couleur de l’unité 1, violet</translation>
    </message>
    <message>
        <source>Unit 2 colour, teal</source>
        <translation>Couleur de l’unité 2, bleu canard</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vainqueur</translation>
    </message>
    <message>
        <source>MokaruCalculator keys</source>
        <translation>Touches de MokaruCalculator</translation>
    </message>
    <message>
        <source>Counters...	Ctrl+K</source>
        <translation>Contres...	Ctrl+K</translation>
    </message>
    <message>
        <source>Curves...	Ctrl+G</source>
        <translation>Courbes...	Ctrl+G</translation>
    </message>
    <message>
        <source>Saved battles...	Ctrl+B</source>
        <translation>Batailles enregistrées...	Ctrl+B</translation>
    </message>
    <message>
        <source>Right-click the window for Counters, Curves and Saved battles</source>
        <translation>Clic droit dans la fenêtre : Contres, Courbes et Batailles enregistrées</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Open the Curves window: the men left standing as unit 1&apos;s men, honour, rank or fatigue change</source>
        <translation>Ouvrir la fenêtre Courbes : les hommes debout selon les hommes, l’honneur, le rang ou la fatigue de l’unité 1</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Open the Saved battles window: keep, load and compare the inputs of battles</source>
        <translation>Ouvrir la fenêtre Batailles enregistrées : garder, charger et comparer les saisies de batailles</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>A menu of the Counters, Curves and Saved battles windows</source>
        <translation>Un menu des fenêtres Contres, Courbes et Batailles enregistrées</translation>
    </message>
    <message>
        <source>The Curves window cannot be opened: %1</source>
        <translation>Impossible d’ouvrir la fenêtre Courbes : %1</translation>
    </message>
    <message>
        <source>ver. 0.5 - July 2000</source>
        <translation>vers. 0.5 - juillet 2000</translation>
    </message>
    <message>
        <source>Head on</source>
        <translation>De face</translation>
    </message>
    <message>
        <source>Attacking flank</source>
        <translation>Sur le flanc</translation>
    </message>
    <message>
        <source>Attacking rear</source>
        <translation>Par l’arrière</translation>
    </message>
    <message>
        <source>Mokaru Battle Calculator</source>
        <translation>Calculateur de combat Mokaru</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Bâtiments</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Unit1</source>
        <translation>Unité 1</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>Unité 2</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Hon.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Fatigue</source>
        <translation>Fatigue</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source> Elevation </source>
        <translation> Élévation </translation>
    </message>
    <message>
        <source>High vs. Low</source>
        <translation>Haut c. bas</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Low vs. High</source>
        <translation>Bas c. haut</translation>
    </message>
    <message>
        <source> Unit1 Attack1 </source>
        <translation> Attaque unité 1 </translation>
    </message>
    <message>
        <source> Unit 2 Attack </source>
        <translation> Attaque unité 2 </translation>
    </message>
    <message>
        <source> Location </source>
        <translation> Terrain </translation>
    </message>
    <message>
        <source>Plains</source>
        <translation>Plaine</translation>
    </message>
    <message>
        <source>Woods</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Chance to Kill</source>
        <translation>Chance de tuer</translation>
    </message>
    <message>
        <source>Damage per Cycle</source>
        <translation>Dégâts par cycle</translation>
    </message>
    <message>
        <source>Last men standing:</source>
        <translation>Vainqueur :</translation>
    </message>
    <message>
        <source>with </source>
        <translation>avec </translation>
    </message>
    <message>
        <source>more</source>
        <extracomment>Between the figure and the units box in &quot;&lt;loser&gt; need &lt;figure&gt; more &lt;units&gt; for a draw.&quot;: a language that says &quot;more&quot; before the figure (with the loser text) may leave a blank here.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>for a draw.</source>
        <translation>pour le nul.</translation>
    </message>
    <message>
        <source>honour</source>
        <translation>honneur</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>rang</translation>
    </message>
    <message>
        <source>fatigue</source>
        <translation>fatigue</translation>
    </message>
    <message>
        <source>formation</source>
        <translation>formation</translation>
    </message>
    <message>
        <source>%1 %2 to %3, %4 men standing</source>
        <translation>%1 de %2 à %3, %4 hommes debout</translation>
    </message>
    <message>
        <source>no number of levels of %1 alone</source>
        <translation>aucun nombre de niveaux de %1 seul</translation>
    </message>
    <message>
        <source>%1 more of %2 alone (%3 to %4, beyond the box&apos;s 9)</source>
        <translation>%1 de plus en %2 seul (%3 à %4, au-delà du 9 de la case)</translation>
    </message>
    <message>
        <source>%1 more of %2 alone (%3 to %4)</source>
        <translation>%1 de plus en %2 seul (%3 à %4)</translation>
    </message>
    <message>
        <source>Unit 1 as set wins.</source>
        <translation>L’unité 1 telle que réglée gagne.</translation>
    </message>
    <message>
        <source>Unit 1 as set loses, and no change of its honour, rank, fatigue or formation alone wins.</source>
        <translation>L’unité 1 telle que réglée perd, et aucun changement de son seul honneur, rang, fatigue ou formation ne la fait gagner.</translation>
    </message>
    <message>
        <source>no %1 wins</source>
        <translation>%1 : aucun gain</translation>
    </message>
    <message>
        <source>Unit 1 as set loses. The cheapest change that wins: %1. Each alone: %2.</source>
        <extracomment>%2 is one change for each input, joined by &quot;; &quot;.</extracomment>
        <translation>L’unité 1 telle que réglée perd. Le changement le moins cher qui gagne : %1. Chacun seul : %2.</translation>
    </message>
    <message>
        <source>The two strengths are equal: a draw needs no more levels.</source>
        <translation>Les deux forces sont égales : le nul ne demande aucun niveau de plus.</translation>
    </message>
    <message>
        <source>For a draw, %1 (%2) needs %3, or %4.</source>
        <translation>Pour le nul, %1 (%2) a besoin de %3, ou de %4.</translation>
    </message>
    <message>
        <source>Compare battles</source>
        <translation>Comparer des batailles</translation>
    </message>
    <message>
        <source>Saved battles side by side</source>
        <translation>Batailles enregistrées côte à côte</translation>
    </message>
    <message>
        <source>Lines whose values differ are marked as differing</source>
        <translation>Les lignes aux valeurs différentes sont marquées comme différentes</translation>
    </message>
    <message>
        <source>The outcome starts here</source>
        <translation>Le résultat commence ici</translation>
    </message>
    <message>
        <source>, differs</source>
        <translation>, différent</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 against %2: no winner</source>
        <translation>%1 contre %2 : aucun vainqueur</translation>
    </message>
    <message>
        <source>%1 against %2: no winner, the calculator stops at &quot;%3&quot;</source>
        <translation>%1 contre %2 : aucun vainqueur, le calculateur s’arrête sur « %3 »</translation>
    </message>
    <message>
        <source>%1 against %2: unit %3 wins with %4 men standing</source>
        <translation>%1 contre %2 : l’unité %3 gagne avec %4 hommes debout</translation>
    </message>
    <message>
        <source>Move through the unit types or the map</source>
        <translation>Parcourir les types ou la carte</translation>
    </message>
    <message>
        <source>Enter, double-click</source>
        <translation>Entrée, double-clic</translation>
    </message>
    <message>
        <source>Set unit 1 in the calculator to the chosen type and its men to win with men standing</source>
        <translation>Régler l’unité 1 du calculateur sur le type choisi et les hommes pour gagner avec des hommes debout</translation>
    </message>
    <message>
        <source>Move between the table, the map and the buttons</source>
        <translation>Passer du tableau à la carte et aux boutons</translation>
    </message>
    <message>
        <source>Export the map as a PNG picture or a CSV table</source>
        <translation>Exporter la carte en image PNG ou en tableau CSV</translation>
    </message>
    <message>
        <source>Close the Counters window</source>
        <translation>Fermer la fenêtre Contres</translation>
    </message>
    <message>
        <source>Export the matchup map</source>
        <translation>Exporter la carte des duels</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contres</translation>
    </message>
    <message>
        <source>Enter or double-click a row: unit 1 takes its type and the men to win with men standing (or to win, where none stand).</source>
        <translation>Entrée ou double-clic sur une ligne : l’unité 1 prend son type et les hommes pour gagner avec des hommes debout (ou pour gagner, si aucun ne reste).</translation>
    </message>
    <message>
        <source>Export map...</source>
        <translation>Exporter la carte...</translation>
    </message>
    <message>
        <source>Counters keys</source>
        <translation>Touches de la fenêtre Contres</translation>
    </message>
    <message>
        <source>Counters to unit 2</source>
        <translation>Contres à l’unité 2</translation>
    </message>
    <message>
        <source>Unit 1 type</source>
        <translation>Type unité 1</translation>
    </message>
    <message>
        <source>Men to win</source>
        <translation>Pour gagner</translation>
    </message>
    <message>
        <source>With men standing</source>
        <translation>Avec survivants</translation>
    </message>
    <message>
        <source>Standing</source>
        <translation>Debout</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Matchup map</source>
        <translation>Carte des duels</translation>
    </message>
    <message>
        <source>Against unit 2: %1 %2, all else as set in the calculator</source>
        <translation>Contre l’unité 2 : %1 %2, le reste comme réglé dans le calculateur</translation>
    </message>
    <message>
        <source>%1  (unit 1 now)</source>
        <translation>%1  (actuelle)</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>aucune note</translation>
    </message>
    <message>
        <source>Every type against every type, %1 men each: men left standing</source>
        <translation>Chaque type contre chaque type, %1 hommes chacun : hommes debout</translation>
    </message>
    <message>
        <source>Purple: unit 1 (the row) wins. Teal: unit 2 (the column) wins. The figure is the winner&apos;s men left standing; the darker the cell, the more of its men stand. Grey: no winner, the calculator stops at a division. A star: the calculator names the winner, then stops at a division.</source>
        <translation>Violet : l’unité 1 (la ligne) gagne. Bleu canard : l’unité 2 (la colonne) gagne. Le chiffre est le nombre d’hommes du vainqueur restés debout ; plus la case est foncée, plus il en reste. Gris : aucun vainqueur, le calculateur s’arrête sur une division. Une étoile : le calculateur nomme le vainqueur, puis s’arrête sur une division.</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Unit 2 (column) wins</source>
        <translation>L’unité 2 (colonne) gagne</translation>
    </message>
    <message>
        <source>none to all of its men standing</source>
        <translation>de aucun à tous ses hommes debout</translation>
    </message>
    <message>
        <source>Unit 1 (row) wins</source>
        <translation>L’unité 1 (ligne) gagne</translation>
    </message>
    <message>
        <source>no winner</source>
        <translation>aucun vainqueur</translation>
    </message>
    <message>
        <source>12*  stops at a division</source>
        <translation>12*  arrêt sur division</translation>
    </message>
    <message>
        <source>Enter in the name box</source>
        <translation>Entrée dans la case du nom</translation>
    </message>
    <message>
        <source>Save the calculator&apos;s inputs under the name</source>
        <translation>Enregistrer les saisies du calculateur sous ce nom</translation>
    </message>
    <message>
        <source>Enter, double-click in the list</source>
        <translation>Entrée, double-clic dans la liste</translation>
    </message>
    <message>
        <source>Load the battle into the calculator</source>
        <translation>Charger la bataille dans le calculateur</translation>
    </message>
    <message>
        <source>Ctrl+click, Shift+click, Shift+arrows</source>
        <translation>Ctrl+clic, Maj+clic, Maj+flèches</translation>
    </message>
    <message>
        <source>Choose two to four battles to compare</source>
        <translation>Choisir deux à quatre batailles à comparer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Delete the chosen battles</source>
        <translation>Supprimer les batailles choisies</translation>
    </message>
    <message>
        <source>Close the Saved battles window</source>
        <translation>Fermer la fenêtre Batailles enregistrées</translation>
    </message>
    <message>
        <source>Saved battles</source>
        <translation>Batailles enregistrées</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Name of the battle</source>
        <translation>Nom de la bataille</translation>
    </message>
    <message>
        <source>a name for the calculator&apos;s inputs</source>
        <translation>nom des saisies</translation>
    </message>
    <message>
        <source>&amp;Save current inputs</source>
        <translation>&amp;Enregistrer les saisies</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Rename to the name</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Co&amp;mparer</translation>
    </message>
    <message>
        <source>Set the calculator&apos;s inputs to the chosen battle</source>
        <translation>Régler les saisies du calculateur sur la bataille choisie</translation>
    </message>
    <message>
        <source>Give the chosen battle the name in the name box</source>
        <translation>Donner à la bataille choisie le nom de la case du nom</translation>
    </message>
    <message>
        <source>Show two to four chosen battles side by side</source>
        <translation>Afficher côte à côte deux à quatre batailles choisies</translation>
    </message>
    <message>
        <source>Saved battles keys</source>
        <translation>Touches de la fenêtre Batailles enregistrées</translation>
    </message>
    <message>
        <source>The battles are not saved: %1</source>
        <translation>Les batailles ne sont pas enregistrées : %1</translation>
    </message>
    <message>
        <source>Battle %1</source>
        <translation>Bataille %1</translation>
    </message>
    <message>
        <source>Replace the saved battle &quot;%1&quot; by the calculator&apos;s inputs?</source>
        <translation>Remplacer la bataille enregistrée « %1 » par les saisies du calculateur ?</translation>
    </message>
    <message>
        <source>Delete the saved battle &quot;%1&quot;?</source>
        <translation>Supprimer la bataille enregistrée « %1 » ?</translation>
    </message>
    <message>
        <source>Delete the %1 chosen battles?</source>
        <translation>Supprimer les %1 batailles choisies ?</translation>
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
        <translation>%1 (le calculateur s’y arrête sur « %2 »)</translation>
    </message>
    <message>
        <source>%1, the calculator stops at &quot;%2&quot;</source>
        <translation>%1, le calculateur s’arrête sur « %2 »</translation>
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
        <translation>Usage : mokaru-battle [--help | --version | --counters | --matchups [--csv]
                      | --curve CHAMP:DE:À:PAS [--csv]]

Calcule des batailles du calculateur de bataille Mokaru sans sa fenêtre.

Lit un scénario par ligne sur l’entrée standard, sous forme d’objet JSON, et écrit un objet
JSON par scénario sur la sortie standard. Les lignes vides sont ignorées.

  --counters   pour chacun des neuf types en unité 1, contre l’unité 2 telle que donnée :
               le moins d’hommes avec lesquels le calculateur la désigne vainqueur, le moins
               qui gagnent avec un homme debout, et combien restent alors debout. Le type
               et l’effectif de l’unité 1 ne sont pas utilisés.
  --matchups   chaque type contre chaque type, tous deux avec les hommes de l’unité 1, le
               reste tel que donné.
  --curve CHAMP:DE:À:PAS
               la bataille à chaque valeur d’une saisie de DE à À par pas de PAS, le reste
               tel que donné. CHAMP vaut Unit1Count ou Unit2Count (0 et plus), Side1.Honor,
               Side1.Rank, Side2.Honor ou Side2.Rank (0 à 9), Side1.Fatigue ou
               Side2.Fatigue (0 à 4) ; 100000 points au plus.
  --csv        avec --matchups : du CSV au lieu du JSON, dix lignes par scénario (un en-tête
               des types de l’unité 2, puis une ligne par type de l’unité 1), une ligne vide
               après chaque réponse. Avec --curve : un en-tête, puis une ligne par point,
               une ligne vide après chaque réponse.

Clés d’un scénario (toutes facultatives ; une clé absente garde sa valeur de départ) :
  Unit1Count, Unit2Count   hommes de chaque unité (départ 120)
  Elevation                0 Haut c. bas, 1 Égal (départ), 2 Bas c. haut
  Location                 0 Plaine (départ), 1 Bois, 2 Pont
  ParameterMode            0 hommes (départ), toute autre valeur honneur/rang
  Side1, Side2             objets aux clés (toutes à 0 au départ) :
    Type                   0 Yari Ashigaru, 1 Yari Samurai, 2 No-Dachi, 3 Warrior Monks,
                           4 Naginata, 5 Samurai Archers, 6 Yari Cavalry,
                           7 Cavalry Archers, 8 Heavy Cavalry
    Honor, Rank            niveaux 0 à 9
    Fatigue                0 Frais à 4 À bout de forces
    Formation              0 Normale, 1 Coin, 2 Tenir
    Direction              0 De face, 1 Sur le flanc, 2 Par l’arrière
Toutes les valeurs sont des entiers.

Clés du résultat, dans l’ordre où le calculateur les écrit : WinningUnitLabel,
WinningUnitNumber, Chance1CGauge, Chance2CGauge, Damage1CGauge, Damage2CGauge,
NumLabel, LoserLabel. Les valeurs des jauges sont données telles que calculées, avant
qu’une jauge ne les ramène entre 0 et 100. Quand le calcul s’arrête sur une division par
zéro, les résultats écrits avant sont donnés, et &quot;error&quot; contient le texte de l’erreur.

Une ligne qui n’est pas un objet JSON aux clés ci-dessus, ou qui dépasse 1 Mio, donne
{&quot;error&quot;: ...} et les lignes suivantes sont encore lues.

Avec --counters, un objet par scénario : {&quot;Counters&quot;: [...]}, neuf lignes dans l’ordre des
types, chacune {&quot;Type&quot;, &quot;Name&quot;, &quot;MenToWin&quot;, &quot;MenToStand&quot;, &quot;Standing&quot;}, un chiffre à null là
où il n’y en a pas, et &quot;Note&quot; qui dit pourquoi, ou sur quelle division le calculateur
s’arrête avec cet effectif.
Avec --curve : {&quot;Field&quot;, &quot;Type&quot;, &quot;DrawPoint&quot;, &quot;Points&quot;}, DrawPoint étant la valeur à
laquelle les forces des deux camps sont égales (sur la droite entre deux points ; null si
l’intervalle n’en contient pas), chaque point {CHAMP, &quot;Winner&quot;, &quot;Unit1Standing&quot;,
&quot;Unit2Standing&quot;}, les hommes restés debout de chaque camp, et &quot;error&quot; là où le calculateur
s’arrête sur une division.
Avec --matchups : {&quot;Men&quot;, &quot;Types&quot;, &quot;Cells&quot;}, Cells[type unité 1][type unité 2] valant
{&quot;Winner&quot;, &quot;Survivors&quot;} (null là où le calculateur s’arrête avant de nommer un vainqueur)
et &quot;error&quot; là où il s’arrête sur une division. Une cellule CSV vaut
&quot;&lt;vainqueur&gt;:&lt;survivants&gt;&quot;, vainqueur 1 pour le type de la ligne et 2 pour celui de la
colonne, ou vide là où aucun vainqueur n’est nommé.

Code de sortie : 0 quand chaque scénario a reçu une réponse sans erreur, 1 quand une ligne
a donné une &quot;error&quot; (avec --counters ou --matchups : un scénario illisible), 2 pour un
argument erroné (une ligne sur la sortie d’erreur).

Exemple :
  echo &apos;{&quot;Unit2Count&quot;: 80, &quot;Side2&quot;: {&quot;Type&quot;: 8}}&apos; | mokaru-battle
</translation>
    </message>
    <message>
        <source>%1 must be an integer</source>
        <translation>%1 doit être un entier</translation>
    </message>
    <message>
        <source>%1 must be within the signed 32-bit range</source>
        <translation>%1 doit tenir sur 32 bits signés</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clé inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 doit être un objet</translation>
    </message>
    <message>
        <source>%1.Type must be 0 to 8</source>
        <translation>%1.Type doit valoir de 0 à 8</translation>
    </message>
    <message>
        <source>a scenario must be a JSON object</source>
        <translation>un scénario doit être un objet JSON</translation>
    </message>
    <message>
        <source>not a whole JSON object</source>
        <translation>pas un objet JSON entier</translation>
    </message>
    <message>
        <source>no &quot;Name&quot; text</source>
        <translation>pas de texte &quot;Name&quot;</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <translation>plus de 16 Mio</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); battles are not saved until it can be.</source>
        <translation>Impossible de lire %1 (%2) ; les batailles ne sont pas enregistrées tant qu’il ne peut pas l’être.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 could not be read (the first: %2) and are kept in the file as written.</source>
        <translation>
            <numerusform>%n ligne de %1 n’a pas pu être lue (la première : %2) et reste telle quelle dans le fichier.</numerusform>
            <numerusform>%n lignes de %1 n’ont pas pu être lues (la première : %2) et restent telles quelles dans le fichier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys of a newer version (%1) are left out here and kept in the file.</source>
        <translation>Les clés d’une version plus récente (%1) sont ignorées ici et gardées dans le fichier.</translation>
    </message>
    <message>
        <source>Battle calculator. Reads the reference documents Units.rtf, Buildings.rtf and Tips.rtf from the working folder.</source>
        <translation>Calculateur de bataille. Lit les documents de référence Units.rtf, Buildings.rtf et Tips.rtf dans le dossier de travail.</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Il n’y a pas de dossier %1.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The calculator may not write in %1, so it could not put exports there.</source>
        <translation>Le calculateur n’a pas le droit d’écrire dans %1 et n’a pas pu y exporter.</translation>
    </message>
    <message>
        <source>&amp;Open with the battle of the last close</source>
        <translation>&amp;Ouvrir sur la bataille de la dernière fermeture</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Otherwise the calculator opens with 120 Yari Ashigaru against 120 Yari Ashigaru.</source>
        <translation>Sinon, le calculateur s’ouvre sur 120 Yari Ashigaru contre 120 Yari Ashigaru.</translation>
    </message>
    <message>
        <source>the calculator&apos;s folder</source>
        <translation>le dossier du calculateur</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>C&amp;hoisir…</translation>
    </message>
    <message>
        <source>Folder of the exports</source>
        <translation>Dossier des exports</translation>
    </message>
    <message>
        <source>&amp;Exports go to:</source>
        <translation>&amp;Exports vers :</translation>
    </message>
    <message>
        <source>Preferences...	Ctrl+,</source>
        <translation>Préférences...	Ctrl+,</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Open Preferences: what the calculator opens with, and where exports go</source>
        <translation>Ouvrir les Préférences : ce que le calculateur affiche à l’ouverture, et où vont les exports</translation>
    </message>
    <message>
        <source>Full screen, and back</source>
        <translation>Plein écran, et retour</translation>
    </message>
</context>
</TS>
