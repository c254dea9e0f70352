<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Usage : mokaru-deal --layout L --deal D [--seconds S]
        mokaru-deal --board FILE [--seconds S]
        mokaru-deal --help | --version

Dit si un plateau de MokaruTiles peut être vidé, et comment.

--layout L --deal D  le plateau que la donne numéro D (1 à 999999) produit sur le
                     plan L (1 à 16), le même que le jeu donne avec Ctrl+D
--board FILE         un plateau dans un fichier JSON (« - » pour l’entrée standard) :
                     4 étages de 6 lignes de 12 cases, étage du bas et ligne du haut
                     d’abord, chaque case un type de tuile de 1 à 30, ou 0 si vide ;
                     une ligne de réponse entière de mokaru-deal se lit aussi
--seconds S          abandonner après S secondes (1 à 3600, 10 par défaut)

Écrit une ligne JSON : {&quot;layout&quot;: L, &quot;deal&quot;: D, &quot;verdict&quot;: &quot;winnable&quot; |
&quot;not winnable&quot; | &quot;unknown&quot;, &quot;board&quot;: B, &quot;pairs&quot;: P}, où B est le plateau comme
ci-dessus et P une suite gagnante de paires [[layer, row, column], [layer, row,
column]] comptées à partir de 1, dans l’ordre où les retirer (vide si la partie
n’est pas gagnable). &quot;unknown&quot; signifie que le temps a manqué. Le plan
et la donne valent null pour un fichier de plateau.

Code de sortie : 0 avec une réponse, 2 pour un argument ou un plateau erroné
(une ligne sur la sortie d’erreur dit ce qui ne va pas).

Exemple :
  mokaru-deal --layout 7 --deal 123456
</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>un indice</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>une annulation</translation>
    </message>
    <message>
        <source>&quot;can I still win?&quot;</source>
        <translation>« Puis-je encore gagner ? »</translation>
    </message>
    <message>
        <source>a deal the solver chose</source>
        <translation>une donne choisie par le solveur</translation>
    </message>
    <message>
        <source>a reshuffle</source>
        <translation>un rebattage</translation>
    </message>
    <message>
        <source>the winning way</source>
        <translation>la solution</translation>
    </message>
    <message>
        <source>a warning before a losing move</source>
        <translation>un avertissement avant un coup perdant</translation>
    </message>
    <message>
        <source>row %1, column %2, layer %3</source>
        <translation>ligne %1, colonne %2, étage %3</translation>
    </message>
    <message>
        <source>%1 at %2 and at %3</source>
        <translation>%1 en %2 et en %3</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and at %3.</source>
        <translation>Indice : %1 en %2 et en %3.</translation>
    </message>
    <message>
        <source>This pair would lose the board: choose it again to remove it anyway.</source>
        <translation>Cette paire fait perdre : choisissez-la encore pour la retirer quand même.</translation>
    </message>
    <message>
        <source>No pair of free tiles is left.</source>
        <translation>Il ne reste aucune paire de tuiles libres.</translation>
    </message>
    <message>
        <source>There is no pair to put back.</source>
        <translation>Il n’y a aucune paire à remettre.</translation>
    </message>
    <message>
        <source>%1 pairs put back, to where the board could still be won, %2 tiles left.</source>
        <translation>%1 paires remises, jusqu’où la partie pouvait encore être gagnée ; il reste %2 tuiles.</translation>
    </message>
    <message>
        <source>Pair put back, %1 tiles left: %2.</source>
        <translation>Paire remise, il reste %1 tuiles : %2.</translation>
    </message>
    <message>
        <source>There is no pair to take again.</source>
        <translation>Il n’y a aucune paire à reprendre.</translation>
    </message>
    <message>
        <source>Pair removed again, %1 tiles left: %2.</source>
        <translation>Paire retirée à nouveau, il reste %1 tuiles : %2.</translation>
    </message>
    <message>
        <source>This board is over: its clock has stopped already.</source>
        <translation>Cette partie est finie : son chrono est déjà arrêté.</translation>
    </message>
    <message>
        <source>Paused. Press any key to play on.</source>
        <translation>En pause. Appuyez sur une touche pour reprendre.</translation>
    </message>
    <message>
        <source>Playing on.</source>
        <translation>La partie reprend.</translation>
    </message>
    <message>
        <source>Looking for a deal that can be won...</source>
        <translation>Recherche d’une donne gagnable…</translation>
    </message>
    <message>
        <source>Warning before a losing move: on.</source>
        <translation>Avertissement avant un coup perdant : activé.</translation>
    </message>
    <message>
        <source>Warning before a losing move: off.</source>
        <translation>Avertissement avant un coup perdant : désactivé.</translation>
    </message>
    <message>
        <source>The board is clear: there is nothing to reshuffle.</source>
        <translation>Le plateau est vide : il n’y a rien à rebattre.</translation>
    </message>
    <message>
        <source>Reshuffling is for a lost board: this one still has a free pair.</source>
        <translation>On ne rebat qu’une partie perdue : celle-ci a encore une paire libre.</translation>
    </message>
    <message>
        <source>Reshuffling...</source>
        <translation>Rebattage…</translation>
    </message>
    <message>
        <source>The board is clear: it was won.</source>
        <translation>Le plateau est vide : la partie est gagnée.</translation>
    </message>
    <message>
        <source>The winning way is shown after a loss: this board still has a free pair.</source>
        <translation>La solution se montre après une défaite : ce plateau a encore une paire libre.</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>No deal that can be won was found this time.</source>
        <translation>Aucune donne gagnable n’a été trouvée cette fois.</translation>
    </message>
    <message>
        <source>Deal %1 can be won.</source>
        <translation>La donne %1 peut être gagnée.</translation>
    </message>
    <message>
        <source>No arrangement of the tiles left can be won.</source>
        <translation>Aucun agencement des tuiles restantes n’est gagnable.</translation>
    </message>
    <message>
        <source>Reshuffled: this board can be won.</source>
        <translation>Rebattu : cette partie peut être gagnée.</translation>
    </message>
    <message>
        <source>This deal could not be won.</source>
        <translation>Cette donne ne pouvait pas être gagnée.</translation>
    </message>
    <message>
        <source>This deal is too hard to solve in time.</source>
        <translation>Cette donne est trop difficile à résoudre à temps.</translation>
    </message>
    <message>
        <source>Thinking.</source>
        <translation>Réflexion.</translation>
    </message>
    <message>
        <source>help</source>
        <translation>de l’aide</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 were used on this board, so its time is not ranked.</source>
        <translation>
            <numerusform>%1 a servi dans cette partie : son temps n’est pas classé.</numerusform>
            <numerusform>%1 ont servi dans cette partie : son temps n’est pas classé.</numerusform>
        </translation>
    </message>
    <message>
        <source>This board can still be won.</source>
        <translation>Cette partie peut encore être gagnée.</translation>
    </message>
    <message>
        <source>This deal could not be won from the start.</source>
        <translation>Cette donne était perdue dès le départ.</translation>
    </message>
    <message numerus="yes">
        <source>This board can no longer be won: it was lost %n pairs ago.</source>
        <translation>
            <numerusform>Cette partie ne peut plus être gagnée : elle a été perdue il y a %n paire.</numerusform>
            <numerusform>Cette partie ne peut plus être gagnée : elle a été perdue il y a %n paires.</numerusform>
        </translation>
    </message>
    <message>
        <source>This board is too hard to judge in time: it may or may not still be won.</source>
        <translation>Trop difficile à juger à temps : la partie est peut-être encore gagnable.</translation>
    </message>
    <message>
        <source>%1 Ctrl+Z goes back there.</source>
        <translation>%1 Ctrl+Z y ramène.</translation>
    </message>
    <message>
        <source>Showing how the deal could have been won — any key stops</source>
        <translation>Voici comment gagner cette donne — une touche arrête</translation>
    </message>
    <message>
        <source>How this deal could have been won. Any key stops.</source>
        <translation>Voici comment cette donne pouvait être gagnée. Une touche arrête.</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>tomoe crest</source>
        <translation>blason tomoe</translation>
    </message>
    <message>
        <source>four lozenges</source>
        <translation>quatre losanges</translation>
    </message>
    <message>
        <source>cross in ring</source>
        <translation>croix dans un cercle</translation>
    </message>
    <message>
        <source>bellflower</source>
        <translation>campanule</translation>
    </message>
    <message>
        <source>linked rings</source>
        <translation>anneaux entrelacés</translation>
    </message>
    <message>
        <source>tortoise shell</source>
        <translation>carapace de tortue</translation>
    </message>
    <message>
        <source>bar and three stars</source>
        <translation>barre et trois étoiles</translation>
    </message>
    <message>
        <source>ring with two bars</source>
        <translation>cercle à deux barres</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>éventail</translation>
    </message>
    <message>
        <source>six coins</source>
        <translation>six pièces</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>sabre</translation>
    </message>
    <message>
        <source>bow</source>
        <translation>arc</translation>
    </message>
    <message>
        <source>helmet</source>
        <translation>casque</translation>
    </message>
    <message>
        <source>castle</source>
        <translation>château</translation>
    </message>
    <message>
        <source>torii gate</source>
        <translation>portique torii</translation>
    </message>
    <message>
        <source>mountain</source>
        <translation>montagne</translation>
    </message>
    <message>
        <source>crescent moon</source>
        <translation>croissant de lune</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>feuille d’érable</translation>
    </message>
    <message>
        <source>war banner</source>
        <translation>bannière de guerre</translation>
    </message>
    <message>
        <source>temple bell</source>
        <translation>cloche de temple</translation>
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
        <translation>Usage : mokaru-stats [--history FILE] [--table]
        mokaru-stats --help | --version

Montre où en est un joueur de MokaruTiles, d’après l’historique que le jeu garde
de chaque plateau : par plan et pour tous, les parties jouées, gagnées
et perdues, le taux de victoire, les parties jouées dont le solveur prouve la
donne gagnable et la part de celles gagnées, la série de victoires en cours et
la plus longue, et le meilleur temps, le temps médian et le temps moyen des
victoires.

--history FILE  l’historique à lire ; sinon mt_history.sqlite dans le dossier de
                travail, ou à défaut dans le dossier du jeu du joueur,
                $XDG_DATA_HOME/mokaru (par défaut ~/.local/share/mokaru)
--table         un tableau lisible au lieu d’une ligne JSON par plan

Une ligne JSON : {&quot;layout&quot;: L, &quot;played&quot;: N, &quot;won&quot;: N, &quot;lost&quot;: N, &quot;winRate&quot;: R,
&quot;winnablePlayed&quot;: N, &quot;winnableWon&quot;: N, &quot;winnableWonShare&quot;: R,
&quot;currentStreak&quot;: N, &quot;longestStreak&quot;: N, &quot;bestSeconds&quot;: S, &quot;medianSeconds&quot;: S,
&quot;meanSeconds&quot;: S}, pour les plans 1 à 16 puis &quot;all&quot;. Les taux sont des
parts de 0 à 1 ; un taux ou un temps sans partie pour le donner vaut null. Une
partie compte comme jouée dès qu’une paire en a été retirée, ou quand elle est
gagnée ou perdue ; une partie laissée inachevée compte comme perdue.

Code de sortie : 0 avec les chiffres, 1 si l’historique ne peut pas être lu,
2 pour un argument erroné (une ligne sur la sortie d’erreur dit ce qui ne va pas).
</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Move between the board, the name box and the buttons</source>
        <translation>Passer du plateau au champ du nom et aux boutons</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Go to the board</source>
        <translation>Aller au plateau</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>On the board: move to the nearest pile in that direction</source>
        <translation>Sur le plateau : aller à la pile la plus proche dans ce sens</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Haut, Bas</translation>
    </message>
    <message>
        <source>On the board: move to the nearest pile in the next row that has piles</source>
        <translation>Sur le plateau : aller à la pile la plus proche de la ligne suivante qui en a</translation>
    </message>
    <message>
        <source>N, Shift+N</source>
        <translation>N, Maj+N</translation>
    </message>
    <message>
        <source>On the board: move to the next (previous) free tile</source>
        <translation>Sur le plateau : aller à la tuile libre suivante (précédente)</translation>
    </message>
    <message>
        <source>F, Shift+F</source>
        <translation>F, Maj+F</translation>
    </message>
    <message>
        <source>On the board: move to the next (previous) free tile of the selected kind</source>
        <translation>Sur le plateau : aller à la tuile libre suivante (précédente) du type choisi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>On the board: move to the first pile</source>
        <translation>Sur le plateau : aller à la première pile</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>On the board: click the top tile of the pile</source>
        <translation>Sur le plateau : cliquer la tuile du dessus de la pile</translation>
    </message>
    <message>
        <source>On a button: press it</source>
        <translation>Sur un bouton : l’appuyer</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Retry this board</source>
        <translation>Rejouer ce plateau</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Choose random board</source>
        <translation>Plateau au hasard</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Choose board number: go to the number box</source>
        <translation>Choisir le numéro du plateau : aller au champ du numéro</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>In the number box: deal that board</source>
        <translation>Dans le champ du numéro : donner ce plateau</translation>
    </message>
    <message>
        <source>H or Ctrl+H</source>
        <translation>H ou Ctrl+H</translation>
    </message>
    <message>
        <source>Hint: mark two free tiles of one kind (the time is then not ranked)</source>
        <translation>Indice : marquer deux tuiles libres du même type (le temps n’est alors pas classé)</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo: put the last removed pair back (the time is then not ranked)</source>
        <translation>Annuler : remettre la dernière paire retirée (le temps n’est alors pas classé)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Ctrl+Maj+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo: remove the pair put back again</source>
        <translation>Rétablir : retirer à nouveau la paire remise</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Say the time taken and the tiles left (a screen reader&apos;s read-status-bar command says them too)</source>
        <translation>Dire le temps écoulé et les tuiles restantes (la lecture de la barre d’état d’un lecteur d’écran aussi)</translation>
    </message>
    <message>
        <source>P or Ctrl+P</source>
        <translation>P ou Ctrl+P</translation>
    </message>
    <message>
        <source>Pause: stop the clock and cover the board; any key or click plays on</source>
        <translation>Pause : arrêter le chrono et couvrir le plateau ; une touche ou un clic reprend</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Deal a board by its number on this layout</source>
        <translation>Donner un plateau par son numéro sur ce plan</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Turn music on or off</source>
        <translation>Activer ou couper la musique</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Next tile set (high contrast, lacquer, your own)</source>
        <translation>Jeu de tuiles suivant (contraste élevé, laque, le vôtre)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Maj+L</translation>
    </message>
    <message>
        <source>Next cloth under the board</source>
        <translation>Tapis suivant sous le plateau</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen, or back to the window</source>
        <translation>Plein écran, ou retour à la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Preferences (also on a right click beside the board)</source>
        <translation>Préférences (aussi par un clic droit à côté du plateau)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit (the board is ranked first)</source>
        <translation>Quitter (la partie est d’abord classée)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>Afficher ou masquer cette liste</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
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
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n tiles left</source>
        <translation>
            <numerusform>%1, %n tuile restante</numerusform>
            <numerusform>%1, %n tuiles restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>No other free %1.</source>
        <translation>Aucune autre tuile libre : %1.</translation>
    </message>
    <message>
        <source>No other free tile of this kind.</source>
        <translation>Aucune autre tuile libre de ce type.</translation>
    </message>
    <message>
        <source>MokaruTiles keys</source>
        <translation>Touches de MokaruTiles</translation>
    </message>
    <message>
        <source>Selected tile: none</source>
        <translation>Tuile choisie : aucune</translation>
    </message>
    <message>
        <source>Uncovered: %1.</source>
        <translation>Découverte : %1.</translation>
    </message>
    <message>
        <source>Selected tile: %1</source>
        <translation>Tuile choisie : %1</translation>
    </message>
    <message numerus="yes">
        <source>Pair removed, %n tiles left.</source>
        <translation>
            <numerusform>Paire retirée, il reste %n tuile.</numerusform>
            <numerusform>Paire retirée, il reste %n tuiles.</numerusform>
        </translation>
    </message>
    <message>
        <source>No more matches left.</source>
        <translation>Plus aucune paire possible.</translation>
    </message>
    <message>
        <source>%1 selected, %2 of these remaining.</source>
        <translation>%1 choisi, il en reste %2.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Sélection annulée.</translation>
    </message>
    <message>
        <source>You win. The board is clear.</source>
        <translation>Gagné ! Le plateau est vide.</translation>
    </message>
    <message>
        <source>Blocked: this tile is not free.</source>
        <translation>Bloquée : cette tuile n’est pas libre.</translation>
    </message>
    <message numerus="yes">
        <source>New board, layout %1, deal %2, %n tiles.</source>
        <translation>
            <numerusform>Nouveau plateau, plan %1, donne %2, %n tuile.</numerusform>
            <numerusform>Nouveau plateau, plan %1, donne %2, %n tuiles.</numerusform>
        </translation>
    </message>
    <message>
        <source>selected</source>
        <translation>choisie</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>bloquée</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, layer %4</source>
        <translation>%1, ligne %2, colonne %3, étage %4</translation>
    </message>
    <message>
        <source>Deal number (%1 to %2), dealt on this layout:</source>
        <translation>Numéro de donne (%1 à %2), sur ce plan :</translation>
    </message>
    <message>
        <source>Deal by number</source>
        <translation>Donne par numéro</translation>
    </message>
    <message>
        <source>A deal number has at most %1 digits.</source>
        <translation>Un numéro de donne a au plus %1 chiffres.</translation>
    </message>
    <message>
        <source>There is no deal %1: deals are numbered %2 to %3.</source>
        <translation>Il n’y a pas de donne %1 : les donnes vont de %2 à %3.</translation>
    </message>
    <message>
        <source>Ctrl+Z  put the last pair back     Ctrl+Shift+S  reshuffle
Ctrl+Shift+H  how it could be won     Ctrl+E  restart the deal</source>
        <translation>Ctrl+Z  remettre la paire     Ctrl+Maj+S  rebattre
Ctrl+Maj+H  voir la solution     Ctrl+E  recommencer</translation>
    </message>
    <message>
        <source>Keys that help from here</source>
        <translation>Touches qui aident à partir d’ici</translation>
    </message>
    <message>
        <source>Turn music on</source>
        <translation>Jouer la musique</translation>
    </message>
    <message>
        <source>Turn music off</source>
        <translation>Couper la musique</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>The clock is stopped.</source>
        <translation>Le chrono est arrêté.</translation>
    </message>
    <message>
        <source>Press any key or click to play on.</source>
        <translation>Appuyez sur une touche ou cliquez pour reprendre.</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Donne %1</translation>
    </message>
    <message>
        <source>Press any key or click to play on. Deal %1.</source>
        <translation>Appuyez sur une touche ou cliquez pour reprendre. Donne %1.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Maj+R</translation>
    </message>
    <message>
        <source>Retry this layout with a deal that can be won (the time is then not ranked)</source>
        <translation>Rejouer ce plan avec une donne gagnable (le temps n’est alors pas classé)</translation>
    </message>
    <message>
        <source>W or Ctrl+W</source>
        <translation>W ou Ctrl+W</translation>
    </message>
    <message>
        <source>Can I still win? If not, Ctrl+Z goes back to where it was lost (the time is then not ranked)</source>
        <translation>Puis-je encore gagner ? Sinon, Ctrl+Z ramène là où la partie a été perdue (le temps n’est alors pas classé)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+W</source>
        <translation>Ctrl+Maj+W</translation>
    </message>
    <message>
        <source>Warn before a losing move: on or off (a warned board is not ranked)</source>
        <translation>Avertir avant un coup perdant : oui ou non (une partie avertie n’est pas classée)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Maj+S</translation>
    </message>
    <message>
        <source>On a lost board: reshuffle the tiles left so it can be won (not ranked)</source>
        <translation>Sur une partie perdue : rebattre les tuiles restantes pour la rendre gagnable (non classé)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Maj+H</translation>
    </message>
    <message>
        <source>After a loss: show how the deal could have been won; any key stops it</source>
        <translation>Après une défaite : montrer comment la donne pouvait être gagnée ; une touche arrête</translation>
    </message>
    <message>
        <source> (not kept: %1: %2)</source>
        <translation> (non conservé : %1 : %2)</translation>
    </message>
    <message>
        <source>This board: layout %1, deal %2.</source>
        <translation>Ce plateau : plan %1, donne %2.</translation>
    </message>
    <message>
        <source>1: ivory</source>
        <translation>1 : ivoire</translation>
    </message>
    <message>
        <source>2: high contrast</source>
        <translation>2 : contraste élevé</translation>
    </message>
    <message>
        <source>3: lacquer</source>
        <translation>3 : laque</translation>
    </message>
    <message>
        <source>%1: your own</source>
        <translation>%1 : le vôtre</translation>
    </message>
    <message>
        <source>The folder must end in &quot;/&quot;: the game puts the file names right after it.</source>
        <translation>Le dossier doit finir par « / » : le jeu y colle les noms de fichier.</translation>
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
        <source>The game may not write in %1, so it could not keep your times there.</source>
        <translation>Le jeu ne peut pas écrire dans %1 et ne pourrait pas y garder vos temps.</translation>
    </message>
    <message>
        <source>%1 lacks the best-times file %2 (it needs hi_layout1.hi to hi_layout16.hi); copy them there first.</source>
        <translation>Il manque à %1 le fichier des meilleurs temps %2 (il faut hi_layout1.hi à hi_layout16.hi) ; copiez-les d’abord.</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Le dossier du jeu</translation>
    </message>
    <message>
        <source>Play the music at start</source>
        <translation>Jouer la musique au démarrage</translation>
    </message>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>Donnes &amp;gagnables seulement</translation>
    </message>
    <message>
        <source>Warn &amp;before a losing move</source>
        <translation>&amp;Avertir avant un coup perdant</translation>
    </message>
    <message>
        <source>Tint the &amp;selected tile</source>
        <translation>Teinter la tuile &amp;choisie</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>the game&apos;s folder</source>
        <translation>le dossier du jeu</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Folder of the best-times files</source>
        <translation>Dossier des fichiers des meilleurs temps</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Votre &amp;nom :</translation>
    </message>
    <message>
        <source>Best-times &amp;folder:</source>
        <translation>&amp;Dossier des meilleurs temps :</translation>
    </message>
    <message>
        <source>&amp;Tile set:</source>
        <translation>Jeu de &amp;tuiles :</translation>
    </message>
    <message>
        <source>&amp;Cloth:</source>
        <translation>Ta&amp;pis :</translation>
    </message>
    <message>
        <source>all layouts</source>
        <translation>tous les plans</translation>
    </message>
    <message>
        <source>layout %1</source>
        <translation>plan %1</translation>
    </message>
    <message>
        <source>Time of each win, %1</source>
        <translation>Temps de chaque victoire, %1</translation>
    </message>
    <message>
        <source>Median time of the wins of each day, %1</source>
        <translation>Temps médian des victoires de chaque jour, %1</translation>
    </message>
    <message>
        <source>No wins yet, %1</source>
        <translation>Pas encore de victoire, %1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Boards won, beside the deals the solver can win</source>
        <translation>Parties gagnées, à côté des donnes que le solveur gagne</translation>
    </message>
    <message>
        <source>Your win rate</source>
        <translation>Votre taux de victoire</translation>
    </message>
    <message>
        <source>Deals the solver can win</source>
        <translation>Donnes que le solveur gagne</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de
victoire</translation>
    </message>
    <message>
        <source>Winnable
played</source>
        <translation>Gagnables
jouées</translation>
    </message>
    <message>
        <source>Winnable
won</source>
        <translation>Gagnables
gagnées</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Longest
streak</source>
        <translation>Plus longue
série</translation>
    </message>
    <message>
        <source>Best
time</source>
        <translation>Meilleur
temps</translation>
    </message>
    <message>
        <source>Median
time</source>
        <translation>Temps
médian</translation>
    </message>
    <message>
        <source>Mean
time</source>
        <translation>Temps
moyen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Forget history</source>
        <translation>Oublier l’historique</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Figures of each layout and of all layouts</source>
        <translation>Chiffres de chaque plan et de tous</translation>
    </message>
    <message>
        <source>Time of each win over the days played</source>
        <translation>Temps de chaque victoire au fil des jours joués</translation>
    </message>
    <message>
        <source>Win rate of each layout beside the deals the solver can win</source>
        <translation>Taux de victoire de chaque plan à côté des donnes que le solveur gagne</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Forget history…</source>
        <translation>Oublier l’historique…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message numerus="yes">
        <source>%n boards in %1</source>
        <translation>
            <numerusform>%n partie dans %1</numerusform>
            <numerusform>%n parties dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>L’historique n’a pas pu être exporté vers %1 : %2</translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1</source>
        <translation>Les statistiques ne peuvent pas s’afficher : %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is not a Windows bitmap: it does not begin with the letters BM.</source>
        <translation>Le fichier n’est pas un bitmap Windows : il ne commence pas par les lettres BM.</translation>
    </message>
    <message>
        <source>Its header is of a kind the game does not read (%1 bytes long).</source>
        <translation>Son en-tête est d’un type que le jeu ne lit pas (%1 octets).</translation>
    </message>
    <message>
        <source>The file ends inside its header.</source>
        <translation>Le fichier s’arrête dans son en-tête.</translation>
    </message>
    <message>
        <source>It says it is %1 × %2 pixels; each side must be from 1 to %3.</source>
        <translation>Il annonce %1 × %2 pixels ; chaque côté doit aller de 1 à %3.</translation>
    </message>
    <message>
        <source>Its pixels are stored in a way the game does not read (%1 bits a pixel, compression %2); save it as 24 bits a pixel without compression.</source>
        <translation>Ses pixels sont stockés d’une façon que le jeu ne lit pas (%1 bits par pixel, compression %2) ; enregistrez-le en 24 bits par pixel sans compression.</translation>
    </message>
    <message>
        <source>Its palette says it holds %1 colours; a palette holds at most 256.</source>
        <translation>Sa palette annonce %1 couleurs ; une palette en a au plus 256.</translation>
    </message>
    <message>
        <source>Its pixels are said to begin at byte %1, which is not after its header and palette (byte %2) and within the file (%3 bytes).</source>
        <translation>Ses pixels commenceraient à l’octet %1, qui n’est pas après l’en-tête et la palette (octet %2) et dans le fichier (%3 octets).</translation>
    </message>
    <message>
        <source>Its header does not say how many bytes its compressed pixels take.</source>
        <translation>Son en-tête ne dit pas combien d’octets prennent ses pixels compressés.</translation>
    </message>
    <message>
        <source>The file is cut short: its %1 × %2 pixels take %3 bytes, but only %4 follow its header.</source>
        <translation>Le fichier est tronqué : ses %1 × %2 pixels prennent %3 octets, mais seuls %4 suivent l’en-tête.</translation>
    </message>
    <message>
        <source>There is no file of that name in the game&apos;s folder.</source>
        <translation>Il n’y a pas de fichier de ce nom dans le dossier du jeu.</translation>
    </message>
    <message>
        <source>That name is a folder, not a file.</source>
        <translation>Ce nom est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
    <message>
        <source>Its pixels could not be read whole.</source>
        <translation>Ses pixels n’ont pas pu être lus en entier.</translation>
    </message>
    <message numerus="yes">
        <source>Forget all %n boards of your history? This cannot be undone.</source>
        <translation>
            <numerusform>Oublier la seule partie de votre historique ? C’est définitif.</numerusform>
            <numerusform>Oublier les %n parties de votre historique ? C’est définitif.</numerusform>
        </translation>
    </message>
    <message>
        <source>The result was not entered: %1 is in use by another game</source>
        <translation>Le résultat n’a pas été inscrit : %1 est utilisé par une autre partie</translation>
    </message>
    <message>
        <source>Unable to find &apos; %1
Please check that the path in %2 contains this file.</source>
        <translation>Impossible de trouver %1
Vérifiez que le chemin indiqué dans %2 contient ce fichier.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The history %1 cannot be opened: %2</source>
        <translation>L’historique %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>The history %1 cannot be read (%2) and cannot be set aside: %3</source>
        <translation>L’historique %1 ne peut pas être lu (%2) ni mis de côté : %3</translation>
    </message>
    <message>
        <source>The history %1 could not be read (%2); it was kept as %3 and a new history was started</source>
        <translation>L’historique %1 n’a pas pu être lu (%2) ; il a été gardé sous %3 et un nouvel historique a commencé</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer version of the game; this one records no boards in it</source>
        <translation>L’historique %1 a été écrit par une version plus récente du jeu ; celle-ci n’y inscrit aucune partie</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer version of the game</source>
        <translation>L’historique %1 a été écrit par une version plus récente du jeu</translation>
    </message>
    <message>
        <source>The board could not be kept in the history %1: %2</source>
        <translation>La partie n’a pas pu être gardée dans l’historique %1 : %2</translation>
    </message>
    <message>
        <source>The solver&apos;s verdict could not be kept in the history %1: %2</source>
        <translation>Le verdict du solveur n’a pas pu être gardé dans l’historique %1 : %2</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2</source>
        <translation>L’historique %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The history %1 could not be emptied: %2</source>
        <translation>L’historique %1 n’a pas pu être vidé : %2</translation>
    </message>
    <message>
        <source>A name holds 8 letters.</source>
        <translation>Un nom compte au plus 8 lettres.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Layout number</source>
        <translation>Numéro du plan</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Tuiles restantes</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Tiles of the selected kind remaining</source>
        <translation>Tuiles du type choisi encore en jeu</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>Numéro du plateau</translation>
    </message>
    <message>
        <source>You win</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Défaite</translation>
    </message>
    <message>
        <source>Now clear the board in a faster time.</source>
        <translation>Videz maintenant le plateau plus vite encore.</translation>
    </message>
    <message>
        <source>No matching tiles remain - please try again.</source>
        <translation>Plus aucune paire possible – réessayez.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistiques…</translation>
    </message>
    <message>
        <source>Right-click for your statistics (Ctrl+T)</source>
        <translation>Clic droit pour vos statistiques (Ctrl+T)</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Statistics of every board you played (also on the best-times table&apos;s right-click menu)</source>
        <translation>Statistiques de chaque plateau joué (aussi au clic droit sur les meilleurs temps)</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Restart this deal: the same tiles from the first position (ranked)</source>
        <translation>Recommencer cette donne : les mêmes tuiles depuis le début (classé)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Maj+D</translation>
    </message>
    <message>
        <source>Winnable deals only: on or off (every board is then one the solver can clear, and ranked)</source>
        <translation>Donnes gagnables seulement : oui ou non (chaque plateau est alors vidable par le solveur, et classé)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Maj+T</translation>
    </message>
    <message>
        <source>Tint the selected tile and the free tiles of its kind: on or off</source>
        <translation>Teinter la tuile choisie et les tuiles libres du même type : oui ou non</translation>
    </message>
    <message>
        <source>Winnable deals only: on, from the next board</source>
        <translation>Donnes gagnables seulement : oui, dès le prochain plateau</translation>
    </message>
    <message>
        <source>Winnable deals only: off, from the next board</source>
        <translation>Donnes gagnables seulement : non, dès le prochain plateau</translation>
    </message>
    <message>
        <source>Tint of the selected tile: on</source>
        <translation>Teinte de la tuile choisie : oui</translation>
    </message>
    <message>
        <source>Tint of the selected tile: off</source>
        <translation>Teinte de la tuile choisie : non</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>straw mat</source>
        <translation>natte de paille</translation>
    </message>
    <message>
        <source>This folder cannot keep the best times</source>
        <translation>Ce dossier ne peut pas garder les meilleurs temps</translation>
    </message>
    <message>
        <source>mt_config.txt is as it was.</source>
        <translation>mt_config.txt est resté tel quel.</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>No more matches left</source>
        <translation>Plus aucune paire possible</translation>
    </message>
    <message>
        <source>Choose board number :</source>
        <translation>Choisir le plateau n° :</translation>
    </message>
    <message>
        <source>Same board</source>
        <translation>Même plateau</translation>
    </message>
    <message>
        <source>Random board</source>
        <translation>Plateau au hasard</translation>
    </message>
    <message>
        <source>Choose board</source>
        <translation>Choisir le plateau</translation>
    </message>
    <message>
        <source>edges</source>
        <translation>bords</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the dates under a chart, in the form of QDateTime::toString</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>No boards in the history yet.</source>
        <translation>Aucune partie dans l’historique pour l’instant.</translation>
    </message>
    <message>
        <source>A tile set is a Windows bitmap of 10 × 4 cells of 67 × 81 pixels (670 × 324 in all; its twin for displays above 100 % has cells of 134 × 162), with magenta (red 255, green 0, blue 255) wherever a cell is see-through.</source>
        <translation>Un jeu de tuiles est un bitmap Windows de 10 × 4 cases de 67 × 81 pixels (670 × 324 en tout ; son jumeau pour les écrans au-delà de 100 % a des cases de 134 × 162), avec du magenta (rouge 255, vert 0, bleu 255) partout où une case est transparente.</translation>
    </message>
    <message>
        <source>Tile-matching solitaire. Reads mt_config.txt, the best-times files, tileset1_1024.bmp and tiles1.mid from the working folder.</source>
        <translation>Solitaire où l’on retire les tuiles par paires. Lit mt_config.txt, les fichiers des meilleurs temps, tileset1_1024.bmp et tiles1.mid dans le dossier de travail.</translation>
    </message>
    <message>
        <source>Pair %1 of %2: %3 at row %4, column %5, layer %6 and at row %7, column %8, layer %9.</source>
        <translation>Paire %1 sur %2 : %3 ligne %4, colonne %5, étage %6 et ligne %7, colonne %8, étage %9.</translation>
    </message>
</context>
</TS>
