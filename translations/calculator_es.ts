<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MokaruCalculator</name>
    <message>
        <source>Unit 1 men</source>
        <translation>Tropa 1 hombres</translation>
    </message>
    <message>
        <source>Unit 2 men</source>
        <translation>Tropa 2 hombres</translation>
    </message>
    <message>
        <source>Unit 1 honour</source>
        <translation>Tropa 1 honor</translation>
    </message>
    <message>
        <source>Unit 1 rank</source>
        <translation>Tropa 1 rango</translation>
    </message>
    <message>
        <source>Unit 1 fatigue</source>
        <translation>Tropa 1 cansancio</translation>
    </message>
    <message>
        <source>Unit 2 honour</source>
        <translation>Tropa 2 honor</translation>
    </message>
    <message>
        <source>Unit 2 rank</source>
        <translation>Tropa 2 rango</translation>
    </message>
    <message>
        <source>Unit 2 fatigue</source>
        <translation>Tropa 2 cansancio</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División de coma flotante por cero</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <translation>%1 (%2) </translation>
    </message>
    <message>
        <source>%1  men.</source>
        <translation>%1  hombres.</translation>
    </message>
    <message>
        <source>%1 (%2) need</source>
        <translation>%1 (%2) necesita otros</translation>
    </message>
    <message>
        <source>Its chance to kill is 0, so no count wins.</source>
        <translation>Su probabilidad de matar es 0, así que ningún número gana.</translation>
    </message>
    <message>
        <source>It needs more men than a count box holds.</source>
        <translation>Necesita más hombres de los que caben en una casilla.</translation>
    </message>
    <message>
        <source>No count a count box holds leaves a man standing.</source>
        <translation>Ningún número que quepa en una casilla deja un hombre en pie.</translation>
    </message>
    <message>
        <source>The calculator stops at &quot;%1&quot; there.</source>
        <translation>Ahí la calculadora se detiene en «%1».</translation>
    </message>
    <message>
        <source>Stats: %1/ %2/ %3</source>
        <translation>Valores: %1/ %2/ %3</translation>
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
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Move between the choices, the chart and the buttons</source>
        <translation>Moverse entre las opciones, el gráfico y los botones</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Arriba, Abajo</translation>
    </message>
    <message>
        <source>Choose what the curve runs along, or change the most men</source>
        <translation>Elegir a lo largo de qué va la curva o cambiar el máximo de hombres</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Export the curve as a PNG picture or a CSV table</source>
        <translation>Exportar la curva como imagen PNG o tabla CSV</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the Curves window</source>
        <translation>Cerrar la ventana Curvas</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>Mostrar u ocultar esta lista</translation>
    </message>
    <message>
        <source>Export the curve</source>
        <translation>Exportar la curva</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>&amp;Along:</source>
        <translation>&amp;Según:</translation>
    </message>
    <message>
        <source>Curve along</source>
        <translation>Curva según</translation>
    </message>
    <message>
        <source>&amp;Most men:</source>
        <translation>&amp;Máximo de hombres:</translation>
    </message>
    <message>
        <source>Most men on the axis</source>
        <translation>Máximo de hombres en el eje</translation>
    </message>
    <message>
        <source>All nine &amp;types as unit 1</source>
        <translation>Los nueve &amp;tipos como tropa 1</translation>
    </message>
    <message>
        <source>All nine types as unit 1</source>
        <translation>Los nueve tipos como tropa 1</translation>
    </message>
    <message>
        <source>&amp;Export curve...</source>
        <translation>&amp;Exportar curva...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Curves keys</source>
        <translation>Teclas de la ventana Curvas</translation>
    </message>
    <message>
        <source>Unit 1 standing</source>
        <translation>Tropa 1 en pie</translation>
    </message>
    <message>
        <source>Unit 2 standing</source>
        <translation>Tropa 2 en pie</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>draw @xPoint</source>
        <translation>empate @xPoint</translation>
    </message>
    <message>
        <source>Curve of the men left standing</source>
        <translation>Curva de los hombres que quedan en pie</translation>
    </message>
    <message>
        <source>Men left standing</source>
        <translation>Hombres en pie</translation>
    </message>
    <message>
        <source>Unit 1 standing above 0, unit 2 below</source>
        <translation>Tropa 1 en pie sobre 0, tropa 2 debajo</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>No type draws with unit 2 for %1 from %2 to %3.</source>
        <translation>Ningún tipo empata con la tropa 2 para %1 de %2 a %3.</translation>
    </message>
    <message>
        <source>Draws with unit 2, by %1: %2.</source>
        <translation>Empates con la tropa 2, según %1: %2.</translation>
    </message>
    <message>
        <source>No draw for %1 from %2 to %3.</source>
        <translation>Ningún empate para %1 de %2 a %3.</translation>
    </message>
    <message>
        <source>The two sides draw at %1 of %2; each side&apos;s men left standing are drawn in its colour.</source>
        <translation>Los dos bandos empatan en %1 de %2; los hombres en pie de cada bando se dibujan en su color.</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;CSV table (*.csv)</source>
        <translation>Imagen PNG (*.png);;Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Mokaru Battlefield Calculator</source>
        <translation>Calculadora de batalla Mokaru</translation>
    </message>
    <message>
        <source>by the Mokaru team</source>
        <translation>del equipo Mokaru</translation>
    </message>
    <message>
        <source>Bugs: see man mokaru</source>
        <translation>Errores: man mokaru</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>The reference documents are in English.</source>
        <translation>Documentos solo en inglés.</translation>
    </message>
    <message>
        <source>Unit %1 men</source>
        <translation>Tropa %1 hombres</translation>
    </message>
    <message>
        <source>Unit %1 type</source>
        <translation>Tropa %1 tipo</translation>
    </message>
    <message>
        <source>Unit %1 honour</source>
        <translation>Tropa %1 honor</translation>
    </message>
    <message>
        <source>Unit %1 rank</source>
        <translation>Tropa %1 rango</translation>
    </message>
    <message>
        <source>Unit %1 fatigue</source>
        <translation>Tropa %1 cansancio</translation>
    </message>
    <message>
        <source>Unit %1 formation</source>
        <translation>Tropa %1 formación</translation>
    </message>
    <message>
        <source>Unit %1 attack</source>
        <translation>Tropa %1 ataque</translation>
    </message>
    <message>
        <source>units</source>
        <translation>hombres</translation>
    </message>
    <message>
        <source>honor/rank</source>
        <translation>honor/rango</translation>
    </message>
    <message>
        <source>Last men standing</source>
        <translation>Quedan en pie</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>Unit 1 chance to kill</source>
        <translation>Tropa 1 prob. de matar</translation>
    </message>
    <message>
        <source>Unit 2 chance to kill</source>
        <translation>Tropa 2 prob. de matar</translation>
    </message>
    <message>
        <source>Unit 1 damage per cycle</source>
        <translation>Tropa 1 daño por ciclo</translation>
    </message>
    <message>
        <source>Unit 2 damage per cycle</source>
        <translation>Tropa 2 daño por ciclo</translation>
    </message>
    <message>
        <source>Needs for a draw</source>
        <translation>Necesita para empatar</translation>
    </message>
    <message>
        <source>%1 %2more %3</source>
        <comment>loser, figure, what it counts</comment>
        <translation>%1 %2%3</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>Counted in</source>
        <translation>Contado en</translation>
    </message>
    <message>
        <source>The calculator stops at</source>
        <translation>La calculadora se detiene en</translation>
    </message>
    <message>
        <source>%1 %2 against %3 %4</source>
        <translation>%1 %2 contra %3 %4</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Descansado</translation>
    </message>
    <message>
        <source>Quite Tired</source>
        <translation>Algo cansado</translation>
    </message>
    <message>
        <source>Very Tired</source>
        <translation>Muy cansado</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>Agotado</translation>
    </message>
    <message>
        <source>Totally Exhausted</source>
        <translation>Exhausto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Cuña</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Unit %1 chance to kill</source>
        <translation>Tropa %1 prob. de matar</translation>
    </message>
    <message>
        <source>Unit %1 damage per cycle</source>
        <translation>Tropa %1 daño por ciclo</translation>
    </message>
    <message>
        <source>Move between the inputs and the buttons</source>
        <translation>Moverse entre los datos y los botones</translation>
    </message>
    <message>
        <source>In a list or a group: choose the entry above or below</source>
        <translation>En una lista o un grupo: elegir la entrada de arriba o de abajo</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+Abajo</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>Abrir una lista</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Press the button in focus</source>
        <translation>Pulsar el botón con el foco</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Read the whole outcome: each chance to kill and damage per cycle, the winner, the draw</source>
        <translation>Leer todo el resultado: cada probabilidad de matar y el daño por ciclo, el ganador, el empate</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Open the Counters window: the unit types that beat unit 2 with the fewest men</source>
        <translation>Abrir la ventana Contras: los tipos que vencen a la tropa 2 con menos hombres</translation>
    </message>
    <message>
        <source>Close the reference viewer, the About box or the Counters window</source>
        <translation>Cerrar el visor, la ventana Acerca de o la ventana Contras</translation>
    </message>
    <message>
        <source>What the figure needed for a draw counts</source>
        <translation>Lo que cuenta la cifra necesaria para empatar</translation>
    </message>
    <message>
        <source>Unit 1 colour, purple</source>
        <translation>Color de la tropa 1, morado</translation>
    </message>
    <message>
        <source>Unit 2 colour, teal</source>
        <translation>Color de la tropa 2, verde azulado</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>MokaruCalculator keys</source>
        <translation>Teclas de MokaruCalculator</translation>
    </message>
    <message>
        <source>Counters...	Ctrl+K</source>
        <translation>Contras...	Ctrl+K</translation>
    </message>
    <message>
        <source>Curves...	Ctrl+G</source>
        <translation>Curvas...	Ctrl+G</translation>
    </message>
    <message>
        <source>Saved battles...	Ctrl+B</source>
        <translation>Batallas guardadas...	Ctrl+B</translation>
    </message>
    <message>
        <source>Right-click the window for Counters, Curves and Saved battles</source>
        <translation>Clic derecho en la ventana: Contras, Curvas y Batallas guardadas</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Open the Curves window: the men left standing as unit 1&apos;s men, honour, rank or fatigue change</source>
        <translation>Abrir la ventana Curvas: los hombres en pie según los hombres, el honor, el rango o el cansancio de la tropa 1</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Open the Saved battles window: keep, load and compare the inputs of battles</source>
        <translation>Abrir la ventana Batallas guardadas: guardar, cargar y comparar los datos de batallas</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>A menu of the Counters, Curves and Saved battles windows</source>
        <translation>Un menú de las ventanas Contras, Curvas y Batallas guardadas</translation>
    </message>
    <message>
        <source>The Curves window cannot be opened: %1</source>
        <translation>No se puede abrir la ventana Curvas: %1</translation>
    </message>
    <message>
        <source>ver. 0.5 - July 2000</source>
        <translation>ver. 0.5 - julio de 2000</translation>
    </message>
    <message>
        <source>Head on</source>
        <translation>De frente</translation>
    </message>
    <message>
        <source>Attacking flank</source>
        <translation>Por el flanco</translation>
    </message>
    <message>
        <source>Attacking rear</source>
        <translation>Por detrás</translation>
    </message>
    <message>
        <source>Mokaru Battle Calculator</source>
        <translation>Calculadora de combate Mokaru</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Edificios</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Unit1</source>
        <translation>Tropa 1</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>Tropa 2</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Honor</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Fatigue</source>
        <translation>Cansancio</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formación</translation>
    </message>
    <message>
        <source> Elevation </source>
        <translation> Elevación </translation>
    </message>
    <message>
        <source>High vs. Low</source>
        <translation>Alto vs. bajo</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Low vs. High</source>
        <translation>Bajo vs. alto</translation>
    </message>
    <message>
        <source> Unit1 Attack1 </source>
        <translation> Ataque tropa 1 </translation>
    </message>
    <message>
        <source> Unit 2 Attack </source>
        <translation> Ataque tropa 2 </translation>
    </message>
    <message>
        <source> Location </source>
        <translation> Terreno </translation>
    </message>
    <message>
        <source>Plains</source>
        <translation>Llanura</translation>
    </message>
    <message>
        <source>Woods</source>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Puente</translation>
    </message>
    <message>
        <source>Chance to Kill</source>
        <translation>Prob. de matar</translation>
    </message>
    <message>
        <source>Damage per Cycle</source>
        <translation>Daño por ciclo</translation>
    </message>
    <message>
        <source>Last men standing:</source>
        <translation>Quedan en pie:</translation>
    </message>
    <message>
        <source>with </source>
        <translation>con </translation>
    </message>
    <message>
        <source>more</source>
        <extracomment>Between the figure and the units box in &quot;&lt;loser&gt; need &lt;figure&gt; more &lt;units&gt; for a draw.&quot;: a language that says &quot;more&quot; before the figure (with the loser text) may leave a blank here.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>for a draw.</source>
        <translation>y empata.</translation>
    </message>
    <message>
        <source>honour</source>
        <translation>honor</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>rango</translation>
    </message>
    <message>
        <source>fatigue</source>
        <translation>cansancio</translation>
    </message>
    <message>
        <source>formation</source>
        <translation>formación</translation>
    </message>
    <message>
        <source>%1 %2 to %3, %4 men standing</source>
        <translation>%1 de %2 a %3, %4 hombres en pie</translation>
    </message>
    <message>
        <source>no number of levels of %1 alone</source>
        <translation>ningún número de niveles de %1 solo</translation>
    </message>
    <message>
        <source>%1 more of %2 alone (%3 to %4, beyond the box&apos;s 9)</source>
        <translation>%1 más de %2 solo (%3 a %4, por encima del 9 de la casilla)</translation>
    </message>
    <message>
        <source>%1 more of %2 alone (%3 to %4)</source>
        <translation>%1 más de %2 solo (%3 a %4)</translation>
    </message>
    <message>
        <source>Unit 1 as set wins.</source>
        <translation>La tropa 1 tal como está gana.</translation>
    </message>
    <message>
        <source>Unit 1 as set loses, and no change of its honour, rank, fatigue or formation alone wins.</source>
        <translation>La tropa 1 tal como está pierde, y ningún cambio solo de su honor, rango, cansancio o formación la hace ganar.</translation>
    </message>
    <message>
        <source>no %1 wins</source>
        <translation>%1: ningún cambio gana</translation>
    </message>
    <message>
        <source>Unit 1 as set loses. The cheapest change that wins: %1. Each alone: %2.</source>
        <extracomment>%2 is one change for each input, joined by &quot;; &quot;.</extracomment>
        <translation>La tropa 1 tal como está pierde. El cambio más barato que gana: %1. Cada uno solo: %2.</translation>
    </message>
    <message>
        <source>The two strengths are equal: a draw needs no more levels.</source>
        <translation>Las dos fuerzas son iguales: el empate no necesita más niveles.</translation>
    </message>
    <message>
        <source>For a draw, %1 (%2) needs %3, or %4.</source>
        <translation>Para empatar, %1 (%2) necesita %3, o %4.</translation>
    </message>
    <message>
        <source>Compare battles</source>
        <translation>Comparar batallas</translation>
    </message>
    <message>
        <source>Saved battles side by side</source>
        <translation>Batallas guardadas lado a lado</translation>
    </message>
    <message>
        <source>Lines whose values differ are marked as differing</source>
        <translation>Las líneas cuyos valores difieren se marcan como distintas</translation>
    </message>
    <message>
        <source>The outcome starts here</source>
        <translation>Aquí empieza el resultado</translation>
    </message>
    <message>
        <source>, differs</source>
        <translation>, distinto</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 against %2: no winner</source>
        <translation>%1 contra %2: sin ganador</translation>
    </message>
    <message>
        <source>%1 against %2: no winner, the calculator stops at &quot;%3&quot;</source>
        <translation>%1 contra %2: sin ganador, la calculadora se detiene en «%3»</translation>
    </message>
    <message>
        <source>%1 against %2: unit %3 wins with %4 men standing</source>
        <translation>%1 contra %2: la tropa %3 gana con %4 hombres en pie</translation>
    </message>
    <message>
        <source>Move through the unit types or the map</source>
        <translation>Recorrer los tipos o el mapa</translation>
    </message>
    <message>
        <source>Enter, double-click</source>
        <translation>Intro, doble clic</translation>
    </message>
    <message>
        <source>Set unit 1 in the calculator to the chosen type and its men to win with men standing</source>
        <translation>Poner la tropa 1 de la calculadora en el tipo elegido y los hombres para ganar con hombres en pie</translation>
    </message>
    <message>
        <source>Move between the table, the map and the buttons</source>
        <translation>Moverse entre la tabla, el mapa y los botones</translation>
    </message>
    <message>
        <source>Export the map as a PNG picture or a CSV table</source>
        <translation>Exportar el mapa como imagen PNG o tabla CSV</translation>
    </message>
    <message>
        <source>Close the Counters window</source>
        <translation>Cerrar la ventana Contras</translation>
    </message>
    <message>
        <source>Export the matchup map</source>
        <translation>Exportar el mapa de duelos</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contras</translation>
    </message>
    <message>
        <source>Enter or double-click a row: unit 1 takes its type and the men to win with men standing (or to win, where none stand).</source>
        <translation>Intro o doble clic en una fila: la tropa 1 toma su tipo y los hombres para ganar con hombres en pie (o para ganar, si no queda ninguno).</translation>
    </message>
    <message>
        <source>Export map...</source>
        <translation>Exportar mapa...</translation>
    </message>
    <message>
        <source>Counters keys</source>
        <translation>Teclas de la ventana Contras</translation>
    </message>
    <message>
        <source>Counters to unit 2</source>
        <translation>Contras a la tropa 2</translation>
    </message>
    <message>
        <source>Unit 1 type</source>
        <translation>Tipo tropa 1</translation>
    </message>
    <message>
        <source>Men to win</source>
        <translation>Para ganar</translation>
    </message>
    <message>
        <source>With men standing</source>
        <translation>Con supervivientes</translation>
    </message>
    <message>
        <source>Standing</source>
        <translation>En pie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Matchup map</source>
        <translation>Mapa de duelos</translation>
    </message>
    <message>
        <source>Against unit 2: %1 %2, all else as set in the calculator</source>
        <translation>Contra la tropa 2: %1 %2, lo demás como en la calculadora</translation>
    </message>
    <message>
        <source>%1  (unit 1 now)</source>
        <translation>%1  (tropa 1 ahora)</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>sin nota</translation>
    </message>
    <message>
        <source>Every type against every type, %1 men each: men left standing</source>
        <translation>Cada tipo contra cada tipo, %1 hombres cada uno: hombres en pie</translation>
    </message>
    <message>
        <source>Purple: unit 1 (the row) wins. Teal: unit 2 (the column) wins. The figure is the winner&apos;s men left standing; the darker the cell, the more of its men stand. Grey: no winner, the calculator stops at a division. A star: the calculator names the winner, then stops at a division.</source>
        <translation>Morado: gana la tropa 1 (la fila). Verde azulado: gana la tropa 2 (la columna). La cifra son los hombres en pie del ganador; cuanto más oscura la casilla, más hombres quedan. Gris: sin ganador, la calculadora se detiene en una división. Una estrella: la calculadora nombra al ganador y luego se detiene en una división.</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Unit 2 (column) wins</source>
        <translation>Gana la tropa 2 (columna)</translation>
    </message>
    <message>
        <source>none to all of its men standing</source>
        <translation>de ninguno a todos en pie</translation>
    </message>
    <message>
        <source>Unit 1 (row) wins</source>
        <translation>Gana la tropa 1 (fila)</translation>
    </message>
    <message>
        <source>no winner</source>
        <translation>sin ganador</translation>
    </message>
    <message>
        <source>12*  stops at a division</source>
        <translation>12*  parada en división</translation>
    </message>
    <message>
        <source>Enter in the name box</source>
        <translation>Intro en la casilla del nombre</translation>
    </message>
    <message>
        <source>Save the calculator&apos;s inputs under the name</source>
        <translation>Guardar los datos de la calculadora con ese nombre</translation>
    </message>
    <message>
        <source>Enter, double-click in the list</source>
        <translation>Intro, doble clic en la lista</translation>
    </message>
    <message>
        <source>Load the battle into the calculator</source>
        <translation>Cargar la batalla en la calculadora</translation>
    </message>
    <message>
        <source>Ctrl+click, Shift+click, Shift+arrows</source>
        <translation>Ctrl+clic, Mayús+clic, Mayús+flechas</translation>
    </message>
    <message>
        <source>Choose two to four battles to compare</source>
        <translation>Elegir de dos a cuatro batallas para comparar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Delete the chosen battles</source>
        <translation>Borrar las batallas elegidas</translation>
    </message>
    <message>
        <source>Close the Saved battles window</source>
        <translation>Cerrar la ventana Batallas guardadas</translation>
    </message>
    <message>
        <source>Saved battles</source>
        <translation>Batallas guardadas</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Name of the battle</source>
        <translation>Nombre de la batalla</translation>
    </message>
    <message>
        <source>a name for the calculator&apos;s inputs</source>
        <translation>nombre de los datos</translation>
    </message>
    <message>
        <source>&amp;Save current inputs</source>
        <translation>&amp;Guardar los datos</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Rename to the name</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Co&amp;mparar</translation>
    </message>
    <message>
        <source>Set the calculator&apos;s inputs to the chosen battle</source>
        <translation>Poner los datos de la calculadora en la batalla elegida</translation>
    </message>
    <message>
        <source>Give the chosen battle the name in the name box</source>
        <translation>Dar a la batalla elegida el nombre de la casilla</translation>
    </message>
    <message>
        <source>Show two to four chosen battles side by side</source>
        <translation>Mostrar lado a lado de dos a cuatro batallas elegidas</translation>
    </message>
    <message>
        <source>Saved battles keys</source>
        <translation>Teclas de la ventana Batallas guardadas</translation>
    </message>
    <message>
        <source>The battles are not saved: %1</source>
        <translation>Las batallas no se guardan: %1</translation>
    </message>
    <message>
        <source>Battle %1</source>
        <translation>Batalla %1</translation>
    </message>
    <message>
        <source>Replace the saved battle &quot;%1&quot; by the calculator&apos;s inputs?</source>
        <translation>¿Sustituir la batalla guardada «%1» por los datos de la calculadora?</translation>
    </message>
    <message>
        <source>Delete the saved battle &quot;%1&quot;?</source>
        <translation>¿Borrar la batalla guardada «%1»?</translation>
    </message>
    <message>
        <source>Delete the %1 chosen battles?</source>
        <translation>¿Borrar las %1 batallas elegidas?</translation>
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
        <translation>%1 (ahí la calculadora se detiene en «%2»)</translation>
    </message>
    <message>
        <source>%1, the calculator stops at &quot;%2&quot;</source>
        <translation>%1, la calculadora se detiene en «%2»</translation>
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
        <translation>Uso: mokaru-battle [--help | --version | --counters | --matchups [--csv]
                   | --curve CAMPO:DESDE:HASTA:PASO [--csv]]

Calcula batallas de la calculadora de batalla Mokaru sin su ventana.

Lee un escenario por línea de la entrada estándar, como objeto JSON, y escribe un objeto
JSON por escenario en la salida estándar. Las líneas vacías se saltan.

  --counters   para cada uno de los nueve tipos como tropa 1, contra la tropa 2 tal como
               se da: los menos hombres con los que la calculadora la nombra ganadora, los
               menos que ganan con un hombre en pie, y cuántos quedan en pie entonces. El
               tipo y el número de la tropa 1 no se usan.
  --matchups   cada tipo contra cada tipo, ambos con los hombres de la tropa 1, lo demás
               tal como se da.
  --curve CAMPO:DESDE:HASTA:PASO
               la batalla en cada valor de un dato de DESDE a HASTA en pasos de PASO, lo
               demás tal como se da. CAMPO es Unit1Count o Unit2Count (de 0 en adelante),
               Side1.Honor, Side1.Rank, Side2.Honor o Side2.Rank (0 a 9), Side1.Fatigue o
               Side2.Fatigue (0 a 4); como mucho 100000 puntos.
  --csv        con --matchups: CSV en lugar de JSON, diez líneas por escenario (una cabecera
               con los tipos de la tropa 2 y luego una línea por tipo de la tropa 1), una
               línea vacía tras cada respuesta. Con --curve: una cabecera y luego una línea
               por punto, una línea vacía tras cada respuesta.

Claves de un escenario (todas opcionales; una clave ausente conserva su valor inicial):
  Unit1Count, Unit2Count   hombres de cada tropa (inicial 120)
  Elevation                0 Alto vs. bajo, 1 Igual (inicial), 2 Bajo vs. alto
  Location                 0 Llanura (inicial), 1 Bosque, 2 Puente
  ParameterMode            0 hombres (inicial), cualquier otro valor honor/rango
  Side1, Side2             objetos con las claves (todas empiezan en 0):
    Type                   0 Yari Ashigaru, 1 Yari Samurai, 2 No-Dachi, 3 Warrior Monks,
                           4 Naginata, 5 Samurai Archers, 6 Yari Cavalry,
                           7 Cavalry Archers, 8 Heavy Cavalry
    Honor, Rank            niveles 0 a 9
    Fatigue                0 Descansado a 4 Exhausto
    Formation              0 Normal, 1 Cuña, 2 Firme
    Direction              0 De frente, 1 Por el flanco, 2 Por detrás
Todos los valores son enteros.

Claves del resultado, en el orden en que las escribe la calculadora: WinningUnitLabel,
WinningUnitNumber, Chance1CGauge, Chance2CGauge, Damage1CGauge, Damage2CGauge,
NumLabel, LoserLabel. Los valores de los indicadores se dan tal como se calculan, antes de
que un indicador los limite de 0 a 100. Cuando el cálculo se detiene en una división por
cero, se dan los resultados escritos antes, con &quot;error&quot; que contiene el texto del error.

Una línea que no es un objeto JSON con las claves de arriba, o que supera 1 MiB, da
{&quot;error&quot;: ...} y las líneas siguientes se siguen leyendo.

Con --counters, un objeto por escenario: {&quot;Counters&quot;: [...]}, nueve filas en el orden de
los tipos, cada una {&quot;Type&quot;, &quot;Name&quot;, &quot;MenToWin&quot;, &quot;MenToStand&quot;, &quot;Standing&quot;}, una cifra a
null donde no la hay, y &quot;Note&quot; que dice por qué, o en qué división se detiene la
calculadora con ese número.
Con --curve: {&quot;Field&quot;, &quot;Type&quot;, &quot;DrawPoint&quot;, &quot;Points&quot;}, DrawPoint el valor en que las
fuerzas de ambos bandos son iguales (en la recta entre dos puntos; null si el intervalo no
lo contiene), cada punto {CAMPO, &quot;Winner&quot;, &quot;Unit1Standing&quot;, &quot;Unit2Standing&quot;}, los hombres
que quedan en pie de cada bando, y &quot;error&quot; donde la calculadora se detiene en una división.
Con --matchups: {&quot;Men&quot;, &quot;Types&quot;, &quot;Cells&quot;}, siendo Cells[tipo tropa 1][tipo tropa 2]
{&quot;Winner&quot;, &quot;Survivors&quot;} (null donde la calculadora se detiene antes de nombrar un ganador)
y &quot;error&quot; donde se detiene en una división. Una celda CSV es &quot;&lt;ganador&gt;:&lt;supervivientes&gt;&quot;,
ganador 1 para el tipo de la línea y 2 para el de la columna, o vacía donde no se nombra
ganador.

Estado de salida: 0 cuando cada escenario recibió respuesta sin error, 1 cuando alguna
línea dio un &quot;error&quot; (con --counters o --matchups: un escenario que no se pudo leer), 2
para un argumento erróneo (una línea en la salida de error estándar).

Ejemplo:
  echo &apos;{&quot;Unit2Count&quot;: 80, &quot;Side2&quot;: {&quot;Type&quot;: 8}}&apos; | mokaru-battle
</translation>
    </message>
    <message>
        <source>%1 must be an integer</source>
        <translation>%1 debe ser un entero</translation>
    </message>
    <message>
        <source>%1 must be within the signed 32-bit range</source>
        <translation>%1 debe estar en el rango de 32 bits con signo</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clave desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 debe ser un objeto</translation>
    </message>
    <message>
        <source>%1.Type must be 0 to 8</source>
        <translation>%1.Type debe ser de 0 a 8</translation>
    </message>
    <message>
        <source>a scenario must be a JSON object</source>
        <translation>un escenario debe ser un objeto JSON</translation>
    </message>
    <message>
        <source>not a whole JSON object</source>
        <translation>no es un objeto JSON completo</translation>
    </message>
    <message>
        <source>no &quot;Name&quot; text</source>
        <translation>sin texto &quot;Name&quot;</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <translation>mayor de 16 MiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); battles are not saved until it can be.</source>
        <translation>No se pudo leer %1 (%2); las batallas no se guardan hasta que se pueda.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 could not be read (the first: %2) and are kept in the file as written.</source>
        <translation>
            <numerusform>%n línea de %1 no se pudo leer (la primera: %2) y se conserva tal cual en el archivo.</numerusform>
            <numerusform>%n líneas de %1 no se pudieron leer (la primera: %2) y se conservan tal cual en el archivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys of a newer version (%1) are left out here and kept in the file.</source>
        <translation>Las claves de una versión más reciente (%1) se omiten aquí y se conservan en el archivo.</translation>
    </message>
    <message>
        <source>Battle calculator. Reads the reference documents Units.rtf, Buildings.rtf and Tips.rtf from the working folder.</source>
        <translation>Calculadora de batalla. Lee los documentos de consulta Units.rtf, Buildings.rtf y Tips.rtf de la carpeta de trabajo.</translation>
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
        <source>The calculator may not write in %1, so it could not put exports there.</source>
        <translation>La calculadora no puede escribir en %1, así que no pudo exportar allí.</translation>
    </message>
    <message>
        <source>&amp;Open with the battle of the last close</source>
        <translation>&amp;Abrir con la batalla del último cierre</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Otherwise the calculator opens with 120 Yari Ashigaru against 120 Yari Ashigaru.</source>
        <translation>Si no, la calculadora se abre con 120 Yari Ashigaru contra 120 Yari Ashigaru.</translation>
    </message>
    <message>
        <source>the calculator&apos;s folder</source>
        <translation>la carpeta de la calculadora</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <source>Folder of the exports</source>
        <translation>Carpeta de las exportaciones</translation>
    </message>
    <message>
        <source>&amp;Exports go to:</source>
        <translation>&amp;Exportar a:</translation>
    </message>
    <message>
        <source>Preferences...	Ctrl+,</source>
        <translation>Preferencias...	Ctrl+,</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Open Preferences: what the calculator opens with, and where exports go</source>
        <translation>Abrir Preferencias: con qué se abre la calculadora y adónde van las exportaciones</translation>
    </message>
    <message>
        <source>Full screen, and back</source>
        <translation>Pantalla completa, y volver</translation>
    </message>
</context>
</TS>
