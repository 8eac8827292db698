<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>velmora::BankrollPage</name>
    <message>
        <source>Bankroll</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>monedas</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Target</source>
        <comment>a bankroll to reach</comment>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no target</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>credits</source>
        <translation>créditos</translation>
    </message>
    <message>
        <source>Work out</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Following every bankroll round by round: %p %</source>
        <translation>Siguiendo cada bankroll ronda a ronda: %p&#xa0;%</translation>
    </message>
    <message>
        <source>GOING BROKE</source>
        <translation>QUIEBRA</translation>
    </message>
    <message>
        <source>REACHING THE TARGET</source>
        <translation>OBJETIVO ALCANZADO</translation>
    </message>
    <message>
        <source>BANKROLL AT THE END</source>
        <translation>BANKROLL AL FINAL</translation>
    </message>
    <message>
        <source>Keno, 1 spot picked</source>
        <translation>Keno, 1 número elegido</translation>
    </message>
    <message>
        <source>Keno, %1 spots picked</source>
        <translation>Keno, %1 números elegidos</translation>
    </message>
    <message>
        <source>coins (1 to 5)</source>
        <translation>monedas (1 a 5)</translation>
    </message>
    <message>
        <source>The bet must be a whole number of coins, 1 to 5.</source>
        <translation>La apuesta debe ser un número entero de monedas, de 1 a 5.</translation>
    </message>
    <message>
        <source>The bet must be a whole number of credits, 1 or more.</source>
        <translation>La apuesta debe ser un número entero de créditos, 1 o más.</translation>
    </message>
    <message>
        <source>The bankroll must be a whole number of credits, 1 to %1.</source>
        <translation>La bankroll debe ser un número entero de créditos, de 1 a %1.</translation>
    </message>
    <message>
        <source>The rounds must be a whole number, 1 to %1.</source>
        <translation>Las rondas deben ser un número entero, de 1 a %1.</translation>
    </message>
    <message>
        <source>The target must be a whole number of credits above the bankroll, or left empty.</source>
        <translation>El objetivo debe ser un número entero de créditos mayor que la bankroll, o quedar vacío.</translation>
    </message>
    <message>
        <source>Stopped: the page was left before the figures came.</source>
        <translation>Detenido: se salió de la página antes de que llegaran las cifras.</translation>
    </message>
    <message>
        <source>The figures could not be worked out.</source>
        <translation>No se pudieron calcular las cifras.</translation>
    </message>
    <message>
        <source>no target</source>
        <translation>sin objetivo</translation>
    </message>
    <message>
        <source>One round at this bet: %1 credits on average, standard deviation %2.</source>
        <translation>Una ronda con esta apuesta: %1 créditos de media, desviación típica %2.</translation>
    </message>
</context>
<context>
    <name>velmora::CasinoChartPage</name>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Export HTML…</source>
        <translation>Exportar HTML…</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>BlackJack: hard totals</comment>
        <translation>Dura</translation>
    </message>
    <message>
        <source>Soft</source>
        <comment>BlackJack: soft totals</comment>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Pair</source>
        <comment>BlackJack: pairs</comment>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Barajas</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Crupier</translation>
    </message>
    <message>
        <source>stands on soft 17</source>
        <translation>se planta con 17 blando</translation>
    </message>
    <message>
        <source>hits soft 17</source>
        <translation>pide con 17 blando</translation>
    </message>
    <message>
        <source>Split to</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>2 hands</source>
        <translation>2 manos</translation>
    </message>
    <message>
        <source>3 hands</source>
        <translation>3 manos</translation>
    </message>
    <message>
        <source>4 hands</source>
        <translation>4 manos</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <comment>what a blackjack pays</comment>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>BlackJack: double down</comment>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>any two cards</source>
        <translation>2 cualesquiera</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Rendición</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no surrender</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>late</source>
        <comment>late surrender</comment>
        <translation>tardía</translation>
    </message>
    <message>
        <source>early</source>
        <comment>early surrender</comment>
        <translation>temprana</translation>
    </message>
    <message>
        <source>Hole card</source>
        <translation>Carta oculta</translation>
    </message>
    <message>
        <source>peek for blackjack</source>
        <translation>mira si hay BlackJack</translation>
    </message>
    <message>
        <source>none, all bets lost</source>
        <translation>no, se pierde todo</translation>
    </message>
    <message>
        <source>none, first bet lost</source>
        <translation>no, se pierde la primera</translation>
    </message>
    <message>
        <source>Without a hole card the dealer&apos;s second card comes after the player&apos;s turn: a dealer blackjack then takes every bet, or only the original one.</source>
        <translation>Sin carta oculta, la segunda carta del crupier llega después del turno del jugador: un BlackJack del crupier se lleva entonces todas las apuestas, o solo la inicial.</translation>
    </message>
    <message>
        <source>Double after split</source>
        <translation>Doblar tras separar</translation>
    </message>
    <message>
        <source>Resplit aces</source>
        <translation>Volver a separar ases</translation>
    </message>
    <message>
        <source>Hit split aces</source>
        <translation>Pedir con ases separados</translation>
    </message>
    <message>
        <source>HOUSE EDGE</source>
        <translation>VENTAJA DE LA CASA</translation>
    </message>
    <message>
        <source>BASIC STRATEGY</source>
        <translation>ESTRATEGIA BÁSICA</translation>
    </message>
    <message>
        <source>COMPOSITION-DEPENDENT</source>
        <translation>SEGÚN LA COMPOSICIÓN</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>pedir</translation>
    </message>
    <message>
        <source>stand</source>
        <translation>plantarse</translation>
    </message>
    <message>
        <source>split</source>
        <translation>separar</translation>
    </message>
    <message>
        <source>double, else hit</source>
        <translation>doblar, si no pedir</translation>
    </message>
    <message>
        <source>double, else stand</source>
        <translation>doblar, si no plantarse</translation>
    </message>
    <message>
        <source>surrender, else hit, stand, split</source>
        <translation>rendirse, si no pedir, plantarse, separar</translation>
    </message>
    <message>
        <source>Not worked out for these rules.</source>
        <translation>No calculado para estas reglas.</translation>
    </message>
    <message>
        <source>Working out the edges…</source>
        <translation>Calculando las ventajas…</translation>
    </message>
    <message>
        <source>Working out the chart…</source>
        <translation>Calculando la tabla…</translation>
    </message>
    <message>
        <source>Export the chart as PDF</source>
        <translation>Exportar la tabla como PDF</translation>
    </message>
    <message>
        <source>Export the chart as HTML</source>
        <translation>Exportar la tabla como HTML</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Archivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>The chart could not be written to
%1
(%2).</source>
        <translation>No se pudo escribir la tabla en
%1
(%2).</translation>
    </message>
</context>
<context>
    <name>velmora::ChartExport</name>
    <message>
        <source>en</source>
        <comment>the language code of the exported page (de, fr, es)</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Beginner</source>
        <comment>chart tier</comment>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <comment>chart tier</comment>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>chart tier</comment>
        <translation>Experto</translation>
    </message>
    <message>
        <source>%1: beginner strategy chart</source>
        <translation>%1: tabla de estrategia para principiantes</translation>
    </message>
    <message>
        <source>%1: intermediate strategy chart</source>
        <translation>%1: tabla de estrategia intermedia</translation>
    </message>
    <message>
        <source>%1: expert strategy chart</source>
        <translation>%1: tabla de estrategia para expertos</translation>
    </message>
    <message>
        <source>At 1 coin, 1 line. Return with this chart %3, with best play %4.</source>
        <translation>Con 1 moneda, 1 línea. Retorno con esta tabla %3, con la mejor jugada %4.</translation>
    </message>
    <message>
        <source>At 1 coin, %2 lines. Return with this chart %3, with best play %4.</source>
        <translation>Con 1 moneda, %2 líneas. Retorno con esta tabla %3, con la mejor jugada %4.</translation>
    </message>
    <message>
        <source>At %1 coins, 1 line. Return with this chart %3, with best play %4.</source>
        <translation>Con %1 monedas, 1 línea. Retorno con esta tabla %3, con la mejor jugada %4.</translation>
    </message>
    <message>
        <source>At %1 coins, %2 lines. Return with this chart %3, with best play %4.</source>
        <translation>Con %1 monedas, %2 líneas. Retorno con esta tabla %3, con la mejor jugada %4.</translation>
    </message>
    <message>
        <source>Play a hand by the first line it has, reading from line 1 down: hold the cards that line names and draw the rest. Decides: how often the line is the one that decides a dealt hand. Skip cost: the return given up if the line were struck out, its hands falling to the lines below.</source>
        <translation>Juegue cada mano según la primera línea que cumpla, leyendo desde la línea 1 hacia abajo: mantenga las cartas que nombra esa línea y cambie el resto. Decide: con qué frecuencia la línea es la que decide una mano repartida. Coste de omisión: el retorno que se perdería si se tachara la línea y sus manos pasaran a las líneas de abajo.</translation>
    </message>
    <message>
        <source>Cost against best play: %1 of every credit staked.</source>
        <translation>Coste frente a la mejor jugada: %1 de cada crédito apostado.</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>chart table column</comment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>chart table column</comment>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Decides</source>
        <comment>chart table column</comment>
        <translation>Decide</translation>
    </message>
    <message>
        <source>Skip cost</source>
        <comment>chart table column</comment>
        <translation>Coste de omisión</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>no se pudo empezar el PDF</translation>
    </message>
    <message>
        <source>the PDF could not be finished</source>
        <translation>no se pudo terminar el PDF</translation>
    </message>
    <message>
        <source>1 deck</source>
        <translation>1 baraja</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 barajas</translation>
    </message>
    <message>
        <source>the dealer hits soft 17</source>
        <translation>el crupier pide con 17 blando</translation>
    </message>
    <message>
        <source>the dealer stands on soft 17</source>
        <translation>el crupier se planta con 17 blando</translation>
    </message>
    <message>
        <source>double on any two cards</source>
        <translation>doblar con 2 cartas cualesquiera</translation>
    </message>
    <message>
        <source>double on 9, 10 or 11 only</source>
        <translation>doblar solo con 9, 10 u 11</translation>
    </message>
    <message>
        <source>double on 10 or 11 only</source>
        <translation>doblar solo con 10 u 11</translation>
    </message>
    <message>
        <source>double after a split</source>
        <translation>doblar tras separar</translation>
    </message>
    <message>
        <source>no double after a split</source>
        <translation>no se dobla tras separar</translation>
    </message>
    <message>
        <source>split to %1 hands</source>
        <translation>separar hasta %1 manos</translation>
    </message>
    <message>
        <source>aces may be split again</source>
        <translation>los ases pueden volver a separarse</translation>
    </message>
    <message>
        <source>aces are split once</source>
        <translation>los ases se separan una sola vez</translation>
    </message>
    <message>
        <source>split aces may be hit</source>
        <translation>se puede pedir con ases separados</translation>
    </message>
    <message>
        <source>split aces get one card each</source>
        <translation>los ases separados reciben una carta cada uno</translation>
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
        <source>the dealer peeks for blackjack</source>
        <translation>el crupier comprueba si tiene BlackJack</translation>
    </message>
    <message>
        <source>no hole card (a dealer blackjack takes every bet)</source>
        <translation>sin carta oculta (un BlackJack del crupier se lleva todas las apuestas)</translation>
    </message>
    <message>
        <source>no hole card (a dealer blackjack takes the original bet only)</source>
        <translation>sin carta oculta (un BlackJack del crupier se lleva solo la apuesta inicial)</translation>
    </message>
    <message>
        <source>blackjack pays 6:5</source>
        <translation>el BlackJack paga 6:5</translation>
    </message>
    <message>
        <source>blackjack pays 3:2</source>
        <translation>el BlackJack paga 3:2</translation>
    </message>
    <message>
        <source>Find your hand&apos;s row and the dealer&apos;s up card&apos;s column. H hit, S stand, D double (hit where doubling is not allowed), Ds double (else stand), P split, Rh, Rs, Rp surrender (else hit, stand, split). A pair is played by the pairs grid.</source>
        <translation>Busque la fila de su mano y la columna de la carta visible del crupier. H pedir, S plantarse, D doblar (pedir donde no se permite doblar), Ds doblar (si no, plantarse), P separar, Rh, Rs, Rp rendirse (si no, pedir, plantarse, separar). Una pareja se juega según la tabla de parejas.</translation>
    </message>
    <message>
        <source>Hard totals</source>
        <translation>Totales duros</translation>
    </message>
    <message>
        <source>Soft totals</source>
        <translation>Totales blandos</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Casino BlackJack: basic strategy chart</source>
        <translation>BlackJack de casino: tabla de estrategia básica</translation>
    </message>
    <message>
        <source>House edge with this chart %1, with composition-dependent play %2.</source>
        <translation>Ventaja de la casa con esta tabla %1, con juego según la composición %2.</translation>
    </message>
    <message>
        <source>House edge with this chart %1.</source>
        <translation>Ventaja de la casa con esta tabla %1.</translation>
    </message>
    <message>
        <source>House edge with composition-dependent play %1.</source>
        <translation>Ventaja de la casa con juego según la composición %1.</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>BlackJack chart: the player&apos;s hand</comment>
        <translation>Mano</translation>
    </message>
</context>
<context>
    <name>velmora::EndChart</name>
    <message>
        <source>Where the bankroll ends
shows here</source>
        <translation>Aquí se muestra dónde
termina la bankroll</translation>
    </message>
    <message>
        <source>Bankroll at the end, in credits</source>
        <translation>Bankroll al final, en créditos</translation>
    </message>
</context>
<context>
    <name>velmora::OddsWindow</name>
    <message>
        <source>All %1 deals of the %2-card deck, each held the way that pays most on average. The return is what comes back per credit staked; the chances are those of the final hand.</source>
        <translation>Los %1 repartos de la baraja de %2 cartas, cada uno mantenido de la forma que más paga de media. El retorno es lo que vuelve por crédito apostado; las probabilidades son las de la mano final.</translation>
    </message>
    <message>
        <source>Velmora Casino - Odds</source>
        <translation>Velmora Casino - Probabilidades</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>RETORNO</translation>
    </message>
    <message>
        <source>Pays</source>
        <comment>what a line pays</comment>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>How often</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Playing every deal the best way: %p %</source>
        <translation>Jugando cada reparto de la mejor forma: %p&#xa0;%</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Edit pay table…</source>
        <translation>Editar tabla…</translation>
    </message>
    <message>
        <source>STANDARD DEVIATION</source>
        <translation>DESVIACIÓN TÍPICA</translation>
    </message>
    <message>
        <source>%1 (cannot be used)</source>
        <translation>%1 (no utilizable)</translation>
    </message>
    <message>
        <source>Only the first %1 tables are read</source>
        <translation>Solo se leen las %1 primeras tablas</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Picks</source>
        <comment>Keno: how many numbers are chosen</comment>
        <translation>Números</translation>
    </message>
    <message>
        <source>20 of the 80 numbers are drawn. A line pays your bet times the number shown; the return is the same at every bet.</source>
        <translation>Se sortean 20 de los 80 números. Una línea paga su apuesta multiplicada por el número indicado; el retorno es el mismo con cualquier apuesta.</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;color:#008000; font-weight:bold&apos;&gt;The figure holds for this table&apos;s rules:&lt;/p&gt;&lt;ul style=&apos;margin-left:0px&apos;&gt;&lt;li&gt;one deck of 52 cards; each round is dealt from a full deck&lt;/li&gt;&lt;li&gt;the dealer draws to 16 and stands on all 17s, soft 17 too&lt;/li&gt;&lt;li&gt;the dealer has no hole card&lt;/li&gt;&lt;li&gt;a blackjack pays 3 to 1&lt;/li&gt;&lt;li&gt;double on a first two cards of 9, 10 or 11, an ace counted as 1&lt;/li&gt;&lt;li&gt;no split, no insurance, no surrender&lt;/li&gt;&lt;li&gt;best play at every decision&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The return is 100 % plus the expected net result per credit of the first bet, a doubled bet counting twice. The table deals on through its deck, so a round&apos;s odds drift a little from this figure as the cards run down.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;color:#008000; font-weight:bold&apos;&gt;La cifra vale para las reglas de esta mesa:&lt;/p&gt;&lt;ul style=&apos;margin-left:0px&apos;&gt;&lt;li&gt;una baraja de 52 cartas; cada ronda se reparte de una baraja completa&lt;/li&gt;&lt;li&gt;el crupier pide hasta 16 y se planta con todos los 17, también con 17 blando&lt;/li&gt;&lt;li&gt;el crupier no tiene carta oculta&lt;/li&gt;&lt;li&gt;un BlackJack paga 3 a 1&lt;/li&gt;&lt;li&gt;doblar con unas dos primeras cartas de 9, 10 u 11, contando el as como 1&lt;/li&gt;&lt;li&gt;sin separar, sin seguro, sin rendición&lt;/li&gt;&lt;li&gt;la mejor jugada en cada decisión&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;El retorno es 100&#xa0;% más el resultado neto esperado por crédito de la primera apuesta, contando doble una apuesta doblada. La mesa sigue repartiendo de su baraja, así que las probabilidades de una ronda se apartan un poco de esta cifra a medida que se gastan las cartas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Each reel stops on one of its 36 places, all equally likely; only the pay line counts. A line pays your bet times the number shown.</source>
        <translation>Cada rodillo se detiene en una de sus 36 posiciones, todas igual de probables; solo cuenta la línea de pago. Una línea paga su apuesta multiplicada por el número indicado.</translation>
    </message>
    <message>
        <source>Six squares from the pool of %1 tokens. A card pays your bet times its multiplier: the sum of every value shown three times or more.</source>
        <translation>Seis casillas de un fondo de %1 fichas. Una tarjeta paga su apuesta multiplicada por su multiplicador: la suma de cada valor que aparece tres veces o más.</translation>
    </message>
    <message>
        <source>with best play at bet %1</source>
        <translation>mejor jugada, apuesta %1</translation>
    </message>
    <message>
        <source>No paying hand</source>
        <translation>Ninguna mano premiada</translation>
    </message>
    <message>
        <source>with 1 spot picked</source>
        <translation>con 1 número elegido</translation>
    </message>
    <message>
        <source>with %1 spots picked</source>
        <translation>con %1 números elegidos</translation>
    </message>
    <message>
        <source>1 hit</source>
        <comment>Keno: numbers hit</comment>
        <translation>1 acierto</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <comment>Keno: numbers hit</comment>
        <translation>%1 aciertos</translation>
    </message>
    <message>
        <source>the same at every bet</source>
        <translation>igual con cualquier apuesta</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>with best play</source>
        <translation>con la mejor jugada</translation>
    </message>
</context>
<context>
    <name>velmora::PayTableEditor</name>
    <message>
        <source>Velmora Casino - Pay Table</source>
        <translation>Velmora Casino - Tabla de pagos</translation>
    </message>
    <message>
        <source>%1, %2 cards</source>
        <translation>%1, %2 cartas</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>My %1</source>
        <comment>the player&apos;s own pay table</comment>
        <translation>Mi %1</translation>
    </message>
    <message>
        <source>What each line pays, in credits, at a bet of 1 to 5 coins: whole numbers from 0 to %1.</source>
        <translation>Lo que paga cada línea, en créditos, con una apuesta de 1 a 5 monedas: números enteros de 0 a %1.</translation>
    </message>
    <message>
        <source>1 coin</source>
        <translation>1 moneda</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 monedas</translation>
    </message>
    <message>
        <source>&amp;Delete…</source>
        <translation>&amp;Eliminar…</translation>
    </message>
    <message>
        <source>Only your own tables can be deleted</source>
        <translation>Solo se pueden eliminar sus propias tablas</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 at 1 coin: &quot;%3&quot; is not a whole number from 0 to %4.</source>
        <translation>%1 con 1 moneda: «%3» no es un número entero de 0 a %4.</translation>
    </message>
    <message>
        <source>%1 at %2 coins: &quot;%3&quot; is not a whole number from 0 to %4.</source>
        <translation>%1 con %2 monedas: «%3» no es un número entero de 0 a %4.</translation>
    </message>
    <message>
        <source>Give the pay table a name to save it under.</source>
        <translation>Dé a la tabla de pagos un nombre con el que guardarla.</translation>
    </message>
    <message>
        <source>Replace Pay Table</source>
        <translation>Reemplazar tabla de pagos</translation>
    </message>
    <message>
        <source>A pay table is saved as %1 already. Replace it?</source>
        <translation>Ya hay una tabla de pagos guardada como %1. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Delete Pay Table</source>
        <translation>Eliminar tabla de pagos</translation>
    </message>
    <message>
        <source>Delete the pay table &quot;%1&quot; (%2)?</source>
        <translation>¿Eliminar la tabla de pagos «%1» (%2)?</translation>
    </message>
</context>
<context>
    <name>velmora::RuinChart</name>
    <message>
        <source>The chance of going broke
shows here</source>
        <translation>Aquí se muestra
el riesgo de ruina</translation>
    </message>
    <message>
        <source>Chance of going broke by each round</source>
        <translation>Riesgo de ruina en cada ronda</translation>
    </message>
</context>
<context>
    <name>velmora::StrategyView</name>
    <message>
        <source>THIS CHART</source>
        <translation>ESTA TABLA</translation>
    </message>
    <message>
        <source>BEST PLAY</source>
        <translation>MEJOR JUGADA</translation>
    </message>
    <message>
        <source>COST</source>
        <comment>the return the chart gives up</comment>
        <translation>COSTE</translation>
    </message>
    <message>
        <source>Building the chart from every deal: %p %</source>
        <translation>Creando la tabla a partir de cada reparto: %p&#xa0;%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Strategy chart</source>
        <translation>Tabla de estrategia</translation>
    </message>
    <message>
        <source>Hold the first line the hand has</source>
        <translation>Mantenga la primera línea que cumpla la mano</translation>
    </message>
    <message>
        <source>Decides</source>
        <translation>Decide</translation>
    </message>
    <message>
        <source>Skip cost</source>
        <translation>Coste de omisión</translation>
    </message>
    <message>
        <source>Decides: how often the line decides a dealt hand. Skip cost: the return lost if the line were struck out.</source>
        <translation>Decide: cuántas veces la línea decide una mano. Coste de omisión: el retorno perdido sin la línea.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Export HTML…</source>
        <translation>Exportar HTML…</translation>
    </message>
    <message>
        <source>BEGINNER CHART</source>
        <translation>PRINCIPIANTE</translation>
    </message>
    <message>
        <source>INTERMEDIATE CHART</source>
        <translation>INTERMEDIO</translation>
    </message>
    <message>
        <source>EXPERT CHART</source>
        <translation>EXPERTO</translation>
    </message>
    <message>
        <source>%1 lines at bet %2</source>
        <translation>%1 líneas con apuesta %2</translation>
    </message>
    <message>
        <source>at bet %1</source>
        <translation>con apuesta %1</translation>
    </message>
    <message>
        <source>Build chart</source>
        <translation>Crear tabla</translation>
    </message>
    <message>
        <source>Stopped: the chart was not built.</source>
        <translation>Detenido: la tabla no se creó.</translation>
    </message>
    <message>
        <source>The chart could not be built for this table.</source>
        <translation>No se pudo crear la tabla de estrategia para esta tabla de pagos.</translation>
    </message>
    <message>
        <source>Export the chart as PDF</source>
        <translation>Exportar la tabla como PDF</translation>
    </message>
    <message>
        <source>Export the chart as HTML</source>
        <translation>Exportar la tabla como HTML</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Archivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>The chart could not be written to
%1
(%2).</source>
        <translation>No se pudo escribir la tabla en
%1
(%2).</translation>
    </message>
</context>
</TS>
