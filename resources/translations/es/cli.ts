<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>velmora-odds</name>
    <message>
        <source>Usage:</source>
        <extracomment>The start of the help&apos;s first line, before the command forms (which stay English).</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>--coins needs a number from 1 to 5</source>
        <translation>--coins necesita un número del 1 al 5</translation>
    </message>
    <message>
        <source>--tier needs beginner, intermediate or expert</source>
        <translation>--tier necesita beginner, intermediate o expert</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ningún comando</translation>
    </message>
    <message>
        <source>table takes no --json (its output is JSON already)</source>
        <translation>table no admite --json (su salida ya es JSON)</translation>
    </message>
    <message>
        <source>chart-holds takes no --json (its output is one line a hand)</source>
        <translation>chart-holds no admite --json (su salida es una línea por mano)</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianza</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>Headings of a machine&apos;s table: each final line (a hand that pays), what it pays, in how many of all the deals and draws it ends, its chance, and once in how many hands.</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Casos</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 de cada</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>BlackJack (one deck, from a fresh deck)</source>
        <translation>BlackJack (una baraja, recién barajada)</translation>
    </message>
    <message>
        <source>Keno, 1 pick</source>
        <translation>Keno, 1 número</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>1 credit</source>
        <translation>1 crédito</translation>
    </message>
    <message>
        <source>Std dev</source>
        <extracomment>Short for standard deviation, a label in a column of labels.</extracomment>
        <translation>Desv. típica</translation>
    </message>
    <message>
        <source>Net</source>
        <extracomment>Headings: a round&apos;s net result in credits (won less staked) and its chance.</extracomment>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The mean net result of a round.</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Ruin</source>
        <extracomment>The risk of ruin: the chance that the bankroll runs out.</extracomment>
        <translation>Ruina</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>The chance of reaching the target bankroll.</extracomment>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>End bankroll</source>
        <extracomment>A heading: the percentiles of the bankroll at the end of the rounds.</extracomment>
        <translation>Bankroll final</translation>
    </message>
    <message>
        <source>(redraw all)</source>
        <translation>(cambiar todas)</translation>
    </message>
    <message>
        <source>beginner</source>
        <extracomment>A strategy chart&apos;s tier (its option value is beginner).</extracomment>
        <translation>principiante</translation>
    </message>
    <message>
        <source>intermediate</source>
        <translation>intermedio</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>experto</translation>
    </message>
    <message>
        <source>Tier</source>
        <extracomment>A strategy chart&apos;s tier: beginner, intermediate or expert.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Optimal</source>
        <extracomment>The return with best play, beside the chart&apos;s own.</extracomment>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>What the chart loses against best play.</extracomment>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>Headings of a strategy chart: a line&apos;s place (1 first), the share of dealt hands it decides, and the line itself.</extracomment>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>not a hand of this machine</source>
        <translation>no es una mano de esta máquina</translation>
    </message>
    <message>
        <source>blackjack-hand needs the player&apos;s cards, two or more, after --up CARD</source>
        <translation>blackjack-hand necesita las cartas del jugador, dos o más, después de --up CARD</translation>
    </message>
    <message>
        <source>1 deck</source>
        <translation>1 baraja</translation>
    </message>
    <message>
        <source>double any two</source>
        <extracomment>A BlackJack rule: the player may double on any first two cards.</extracomment>
        <translation>doblar con dos cartas</translation>
    </message>
    <message>
        <source>double 9-11</source>
        <translation>doblar con 9-11</translation>
    </message>
    <message>
        <source>double 10-11</source>
        <translation>doblar con 10-11</translation>
    </message>
    <message>
        <source>no DAS</source>
        <extracomment>A BlackJack rule: no double after a split (DAS stays as the short name).</extracomment>
        <translation>sin DAS</translation>
    </message>
    <message>
        <source>no surrender</source>
        <translation>sin rendición</translation>
    </message>
    <message>
        <source>late surrender</source>
        <translation>rendición tardía</translation>
    </message>
    <message>
        <source>early surrender</source>
        <translation>rendición temprana</translation>
    </message>
    <message>
        <source>peek</source>
        <extracomment>A BlackJack rule: the dealer peeks for blackjack under an ace or a ten.</extracomment>
        <translation>comprobación de BlackJack</translation>
    </message>
    <message>
        <source>no hole card</source>
        <translation>sin carta oculta</translation>
    </message>
    <message>
        <source>no hole card (original bet only)</source>
        <translation>sin carta oculta (solo la apuesta inicial)</translation>
    </message>
    <message>
        <source>these rules could not be analysed</source>
        <translation>no se han podido analizar estas reglas</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>basic (the chart)</source>
        <translation>básica (la tabla)</translation>
    </message>
    <message>
        <source>composition-dependent (best play)</source>
        <translation>según la composición (mejor jugada)</translation>
    </message>
    <message>
        <source>Edge</source>
        <extracomment>The house edge as the player&apos;s result: negative when the house wins.</extracomment>
        <translation>Ventaja</translation>
    </message>
    <message>
        <source>that hand is over 21: there is nothing to decide</source>
        <translation>esa mano pasa de 21: no hay nada que decidir</translation>
    </message>
    <message>
        <source>no decision to make: the dealer must have blackjack</source>
        <translation>no hay decisión que tomar: el crupier tiene BlackJack seguro</translation>
    </message>
    <message>
        <source>Hand</source>
        <extracomment>The player&apos;s BlackJack hand: its cards, its total and the dealer&apos;s up card.</extracomment>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Up card</source>
        <extracomment>The dealer&apos;s card shown face up.</extracomment>
        <translation>Carta visible</translation>
    </message>
    <message>
        <source>blackjack</source>
        <extracomment>The dealer&apos;s final hand in a table of chances.</extracomment>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>bust</source>
        <translation>se pasa</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Headings of the basic-strategy chart&apos;s three parts: hard totals, soft totals, pairs.</extracomment>
        <translation>Dura</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The chart&apos;s moves; the letters (H, S, D, Ds, P, Rh, Rs, Rp) are the chart&apos;s own and stay as they are. Keep the line break where the line would grow too long.</extracomment>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>H hit, S stand, D double else hit, Ds double else stand, P split,
Rh surrender else hit, Rs surrender else stand, Rp surrender else split</source>
        <translation>H pedir, S plantarse, P separar, D doblar si no pedir,
Ds doblar si no plantarse, Rh rendirse si no pedir,
Rs rendirse si no plantarse, Rp rendirse si no separar</translation>
    </message>
    <message>
        <source>The exact odds of video poker machines under best play.</source>
        <translation>Las probabilidades exactas de las máquinas de videopóker con la mejor jugada.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>A heading of the help: the list of commands.</extracomment>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>list the machines known by id: id, family, name</source>
        <translation>lista las máquinas conocidas por id: id, familia, nombre</translation>
    </message>
    <message>
        <source>print a machine&apos;s pay table as a JSON table file</source>
        <translation>la tabla de pagos de una máquina como archivo de tabla JSON</translation>
    </message>
    <message>
        <source>the return, variance and each final line&apos;s count with best play;
for the other games the return, variance and each net result</source>
        <translation>retorno, varianza y casos de cada línea final con la mejor
jugada; en los demás juegos, retorno, varianza y cada resultado
neto</translation>
    </message>
    <message>
        <source>the 32 holds of a hand, best first, with their values; without
HAND, one hand a line from standard input</source>
        <translation>las 32 formas de mantener cartas de una mano, la mejor primero,
con sus valores; sin HAND, una mano por línea de la entrada
estándar</translation>
    </message>
    <message>
        <source>the machine&apos;s strategy chart in tiers: each tier&apos;s return, its
cost against best play, and its lines, first line first</source>
        <translation>la tabla de estrategia de la máquina por niveles: retorno de
cada nivel, su coste frente a la mejor jugada y sus líneas, la
primera en cabeza</translation>
    </message>
    <message>
        <source>how a chart plays a hand: HELD&lt;TAB&gt;RANK, the held cards (- for
none) and the deciding line; without HAND, one hand a line from
standard input</source>
        <extracomment>HELD and RANK name the two columns of the output (stay as written); &lt;TAB&gt; is a tab.</extracomment>
        <translation>cómo juega una tabla una mano: HELD&lt;TAB&gt;RANK, las cartas
mantenidas (- si ninguna) y la línea que decide; sin HAND, una
mano por línea de la entrada estándar</translation>
    </message>
    <message>
        <source>a bankroll through N rounds with best play, worked out exactly: the
chance of ruin (less than one stake left; the player stops), of
reaching T credits (the player stops), and the end bankroll&apos;s 5th,
25th, 50th, 75th and 95th percentiles</source>
        <translation>una bankroll durante N rondas con la mejor jugada, con cálculo
exacto: el riesgo de ruina (queda menos de una apuesta; el
jugador para), la probabilidad de llegar a T créditos (el
jugador para) y los percentiles 5, 25, 50, 75 y 95 de la
bankroll final</translation>
    </message>
    <message>
        <source>Casino BlackJack&apos;s edge from a fresh shoe: the player&apos;s
result per bet, negative when the house wins</source>
        <translation>la ventaja del BlackJack de casino con zapato nuevo: el
resultado del jugador por apuesta, negativo si gana la casa</translation>
    </message>
    <message>
        <source>each move&apos;s value for the player&apos;s cards against the up
card, from the fresh shoe less the cards shown</source>
        <translation>el valor de cada jugada para las cartas del jugador contra
la carta visible, zapato nuevo menos las cartas mostradas</translation>
    </message>
    <message>
        <source>the dealer&apos;s final-total chances for an up card</source>
        <translation>las probabilidades de cada total final del crupier según la
carta visible</translation>
    </message>
    <message>
        <source>the basic-strategy chart: hard, soft and pairs against 2..A</source>
        <translation>la tabla de estrategia básica: dura, blanda y parejas
contra 2..A</translation>
    </message>
    <message>
        <source>MACHINE is a machine id (velmora-odds machines) or the path of a JSON table file;
analyse and risk also take keno-1 .. keno-10 (Keno with that many picks), slots,
scratch and blackjack (the suite&apos;s own, from a fresh deck), each at a bet of 1.
HAND is five cards, one argument &quot;Ah Kh Qh Jh 2c&quot; or five; a joker is Jo.</source>
        <extracomment>MACHINE, HAND, the machine ids (keno-1 .. keno-10, slots, scratch, blackjack) and the cards (&quot;Ah Kh Qh Jh 2c&quot;, Jo) are typed as written: keep them.</extracomment>
        <translation>MACHINE es un identificador de máquina (velmora-odds machines) o la ruta de un
archivo de tabla JSON; analyse y risk admiten también keno-1 .. keno-10 (Keno
con tantos números), slots, scratch y blackjack (los de la suite, con baraja
nueva), cada uno con una apuesta de 1.
HAND son cinco cartas, un argumento &quot;Ah Kh Qh Jh 2c&quot; o cinco; un joker es Jo.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>A heading of the help: the list of options.</extracomment>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>coins bet, 1 to 5 (default 5)</source>
        <translation>monedas apostadas, de 1 a 5 (5 por omisión)</translation>
    </message>
    <message>
        <source>risk&apos;s start in credits, rounds at most (up to 100000) and the
credits that end play (above B; JSON &quot;target&quot; is null without it)</source>
        <extracomment>JSON &quot;target&quot; and null are written as scripts read them: keep them.</extracomment>
        <translation>inicio de risk en créditos, rondas como máximo (hasta 100000) y
los créditos que terminan el juego (por encima de B; JSON
&quot;target&quot; es null sin ellos)</translation>
    </message>
    <message>
        <source>write JSON instead of text</source>
        <translation>escribir JSON en lugar de texto</translation>
    </message>
    <message>
        <source>the chart: beginner (at most 12 lines), intermediate (at most 25)
or expert; without it strategy shows all three (with --json the
expert one) and chart-holds plays the expert one</source>
        <extracomment>beginner, intermediate and expert are the option&apos;s values: keep them.</extracomment>
        <translation>la tabla: beginner (hasta 12 líneas), intermediate (hasta 25) o
expert; sin ella strategy muestra las tres (con --json la de
expert) y chart-holds juega la de expert</translation>
    </message>
    <message>
        <source>write how long the family&apos;s tables, the chart and the command
took, on stderr</source>
        <translation>escribir en stderr cuánto tardaron las tablas de la familia, la
tabla y el comando</translation>
    </message>
    <message>
        <source>write this help and exit</source>
        <translation>escribir esta ayuda y salir</translation>
    </message>
    <message>
        <source>write the version and exit</source>
        <translation>escribir la versión y salir</translation>
    </message>
    <message>
        <source>RULES (Casino BlackJack; defaults: 6 decks, S17, double any two, DAS, split
to 4 hands, no resplit or hit of aces, no surrender, peek, 3:2):</source>
        <extracomment>The heading of the BlackJack options; S17, DAS, 3:2 are the rules&apos; short names.</extracomment>
        <translation>RULES (BlackJack de casino; por omisión: 6 barajas, S17, doblar con dos cartas,
DAS, separar hasta 4 manos, sin volver a separar ni pedir con ases, sin
rendición, comprobación de BlackJack, 3:2):</translation>
    </message>
    <message>
        <source>1, 2, 4, 6 or 8</source>
        <translation>1, 2, 4, 6 u 8</translation>
    </message>
    <message>
        <source>the dealer stands or hits on soft 17</source>
        <translation>el crupier se planta o pide con 17 blando</translation>
    </message>
    <message>
        <source>double after a split or not</source>
        <translation>doblar tras separar o no</translation>
    </message>
    <message>
        <source>split to 2, 3 or 4 hands</source>
        <translation>separar hasta 2, 3 o 4 manos</translation>
    </message>
    <message>
        <source>resplit aces; hit (and double) split aces</source>
        <translation>reseparar ases; pedir (y doblar) con ases separados</translation>
    </message>
    <message>
        <source>the dealer peeks for blackjack; or no hole card, a dealer
blackjack taking everything staked, or the original bet</source>
        <translation>el crupier comprueba si tiene BlackJack; o sin carta
oculta, y un BlackJack del crupier se lleva todo lo
apostado, o la apuesta inicial</translation>
    </message>
    <message>
        <source>what a blackjack pays</source>
        <translation>lo que paga un BlackJack</translation>
    </message>
    <message>
        <source>the chart, or composition-dependent best play (default
basic)</source>
        <translation>la tabla, o la mejor jugada según la composición
(basic por omisión)</translation>
    </message>
    <message>
        <source>the dealer&apos;s up card</source>
        <translation>la carta visible del crupier</translation>
    </message>
    <message>
        <source>CARD is a rank: A 2 3 4 5 6 7 8 9 T J Q K (T J Q K all count ten). Values are
per initial bet, with best play after the move; with the peek and an ace or a
ten up they are given no dealer blackjack (blackjack-dealer&apos;s chances too),
except that early surrender&apos;s first decision comes before the peek.</source>
        <extracomment>CARD and the ranks A 2 … K are typed as written: keep them.</extracomment>
        <translation>CARD es un rango: A 2 3 4 5 6 7 8 9 T J Q K (T J Q K valen diez). Los valores
son por apuesta inicial, con la mejor jugada después de ese movimiento; con
comprobación y un as o un diez visible, suponen que el crupier no tiene
BlackJack (también las probabilidades de blackjack-dealer), salvo que la
primera decisión de la rendición temprana llega antes de la comprobación.</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 a bad machine, table file, hand or card, or a bankroll,
rounds or target that is not a positive whole number; 2 a usage error.</source>
        <translation>Estado de salida: 0 éxito; 1 máquina, archivo de tabla, mano o carta no válida,
o bankroll, rondas u objetivo que no es un entero positivo; 2 error de uso.</translation>
    </message>
    <message>
        <source>See velmora-odds(1).</source>
        <extracomment>velmora-odds(1) is the manual page, which stays English.</extracomment>
        <translation>Véase velmora-odds(1).</translation>
    </message>
    <message>
        <source>Try &quot;velmora-odds --help&quot; for more.</source>
        <translation>Más información con &quot;velmora-odds --help&quot;.</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>no se ha podido escribir la salida</translation>
    </message>
    <message>
        <source>%1 needs a number</source>
        <translation>%1 necesita un número</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando desconocido %1</translation>
    </message>
    <message>
        <source>%1 takes no %2</source>
        <translation>%1 no admite %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>%1 takes no --coins (its bet is 1 credit)</source>
        <translation>%1 no admite --coins (su apuesta es de 1 crédito)</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>%1 needs a MACHINE</source>
        <translation>%1 necesita una MACHINE</translation>
    </message>
    <message>
        <source>a hand is one argument or five cards, not %1 arguments</source>
        <translation>una mano es un argumento o cinco cartas, no %1 argumentos</translation>
    </message>
    <message>
        <source>unknown machine %1 (not a machine id or a table file)</source>
        <translation>máquina desconocida %1 (ni un identificador de máquina ni un archivo de tabla)</translation>
    </message>
    <message>
        <source>the analysis of %1 did not complete</source>
        <translation>el análisis de %1 no se ha completado</translation>
    </message>
    <message>
        <source>Keno, %1 picks</source>
        <translation>Keno, %1 números</translation>
    </message>
    <message>
        <source>%1 takes a positive whole number, not %2</source>
        <translation>%1 necesita un número entero positivo, no %2</translation>
    </message>
    <message>
        <source>%1 takes at most %2, not %3</source>
        <translation>%1 admite como máximo %2, no %3</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 créditos</translation>
    </message>
    <message>
        <source>%1 per credit staked</source>
        <translation>%1 por crédito apostado</translation>
    </message>
    <message>
        <source>%1 % (%2 credits or more)</source>
        <translation>%1 % (%2 créditos o más)</translation>
    </message>
    <message>
        <source>--target must be above the bankroll of %1 credits, not %2</source>
        <translation>--target debe superar la bankroll de %1 créditos, no %2</translation>
    </message>
    <message>
        <source>the risk of %1 did not complete</source>
        <translation>el cálculo del riesgo de %1 no se ha completado</translation>
    </message>
    <message>
        <source>bad hand %1: %2</source>
        <translation>mano no válida %1: %2</translation>
    </message>
    <message>
        <source>bad hand %1: not a hand of %2</source>
        <translation>mano no válida %1: no es una mano de %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the strategy chart of %1 could not be built</source>
        <translation>no se ha podido crear la tabla de estrategia de %1</translation>
    </message>
    <message>
        <source>%1 (1 line)</source>
        <translation>%1 (1 línea)</translation>
    </message>
    <message>
        <source>%1 (%2 lines)</source>
        <translation>%1 (%2 líneas)</translation>
    </message>
    <message>
        <source>%1 percentage points</source>
        <translation>%1 puntos porcentuales</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>An option and the numbers it takes: &quot;--decks takes 1, 2, 4, 6, 8, not &quot;3&quot;&quot;.</extracomment>
        <translation>%1 admite %2, no %3</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--double takes any, 9-11 or 10-11, not %1</source>
        <translation>--double admite any, 9-11 o 10-11, no %1</translation>
    </message>
    <message>
        <source>--surrender takes none, late or early, not %1</source>
        <translation>--surrender admite none, late o early, no %1</translation>
    </message>
    <message>
        <source>--bj takes 3:2 or 6:5, not %1</source>
        <translation>--bj admite 3:2 o 6:5, no %1</translation>
    </message>
    <message>
        <source>--strategy takes basic or cd, not %1</source>
        <translation>--strategy admite basic o cd, no %1</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 barajas</translation>
    </message>
    <message>
        <source>split to %1 hands</source>
        <translation>separar hasta %1 manos</translation>
    </message>
    <message>
        <source>blackjack %1</source>
        <extracomment>A BlackJack rule: what a blackjack pays, 3:2 or 6:5.</extracomment>
        <translation>el BlackJack paga %1</translation>
    </message>
    <message>
        <source>%1 % (the player&apos;s result per bet)</source>
        <translation>%1 % (resultado del jugador por apuesta)</translation>
    </message>
    <message>
        <source>more %1 cards than 1 deck holds</source>
        <translation>más cartas %1 de las que tiene 1 baraja</translation>
    </message>
    <message>
        <source>more %1 cards than %2 decks hold</source>
        <translation>más cartas %1 de las que tienen %2 barajas</translation>
    </message>
    <message>
        <source>%1 (soft %2) against %3</source>
        <translation>%1 (%2 blanda) contra %3</translation>
    </message>
    <message>
        <source>%1 (%2) against %3</source>
        <translation>%1 (%2) contra %3</translation>
    </message>
    <message>
        <source>bad hand: the line is longer than %1 bytes</source>
        <translation>mano no válida: la línea tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>--coins takes a whole number from 1 to 5, not %1</source>
        <translation>--coins necesita un número entero del 1 al 5, no %1</translation>
    </message>
    <message>
        <source>--tier takes beginner, intermediate or expert, not %1</source>
        <translation>--tier admite beginner, intermediate o expert, no %1</translation>
    </message>
    <message>
        <source>bad card %1: a card is A 2 3 4 5 6 7 8 9 T J Q K</source>
        <translation>carta no válida %1: una carta es A 2 3 4 5 6 7 8 9 T J Q K</translation>
    </message>
</context>
</TS>
