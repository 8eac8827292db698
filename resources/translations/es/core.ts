<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Cards</name>
    <message>
        <source>this machine has no joker</source>
        <translation>esta máquina no tiene joker</translation>
    </message>
    <message>
        <source>this machine has only one joker</source>
        <translation>esta máquina solo tiene un joker</translation>
    </message>
    <message>
        <source>this machine has only two jokers</source>
        <translation>esta máquina solo tiene dos jokers</translation>
    </message>
    <message>
        <source>%1 is not a card (a rank A K Q J T 9 8 7 6 5 4 3 2 and a suit c d h s, or Jo)</source>
        <translation>%1 no es una carta (un valor A K Q J T 9 8 7 6 5 4 3 2 y un palo c d h s, o Jo)</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>5 cards expected, got %1</source>
        <translation>se esperaban 5 cartas, hay %1</translation>
    </message>
</context>
<context>
    <name>Casino BlackJack</name>
    <message>
        <source>the shoe holds 1, 2, 4, 6 or 8 decks</source>
        <translation>el zapato admite 1, 2, 4, 6 u 8 barajas</translation>
    </message>
    <message>
        <source>splits go to 2, 3 or 4 hands</source>
        <translation>las separaciones llegan a 2, 3 o 4 manos</translation>
    </message>
    <message>
        <source>the cut card goes 50 to 90 % into the shoe</source>
        <translation>la carta de corte va del 50 al 90 % del zapato</translation>
    </message>
    <message>
        <source>the shoe ran out: the cards not on the table were shuffled</source>
        <translation>el zapato se agotó: se barajaron las cartas que no están en la mesa</translation>
    </message>
    <message>
        <source>the cut card came out: the shoe was shuffled</source>
        <translation>salió la carta de corte: se barajó el zapato</translation>
    </message>
    <message>
        <source>insurance lost</source>
        <translation>seguro perdido</translation>
    </message>
    <message>
        <source>%1 credit</source>
        <translation>%1 crédito</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 créditos</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>pagado: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>rechazado: %1</translation>
    </message>
    <message>
        <source>insurance paid %1</source>
        <translation>el seguro paga %1</translation>
    </message>
    <message>
        <source>surrendered: %1 back</source>
        <translation>rendición: se devuelve %1</translation>
    </message>
</context>
<context>
    <name>Chart lines</name>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Escalera real</translation>
    </message>
    <message>
        <source>Natural royal flush</source>
        <translation>Escalera real natural</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <translation>Escalera real con comodín</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Cuatro doses</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Escalera de color</translation>
    </message>
    <message>
        <source>Four aces with a 2, 3 or 4</source>
        <translation>Póker de ases con un 2, 3 o 4</translation>
    </message>
    <message>
        <source>Four 2s, 3s or 4s with an ace, 2, 3 or 4</source>
        <translation>Póker de 2, 3 o 4 con un as, 2, 3 o 4</translation>
    </message>
    <message>
        <source>Four aces</source>
        <translation>Póker de ases</translation>
    </message>
    <message>
        <source>Four 2s, 3s or 4s</source>
        <translation>Póker de 2, 3 o 4</translation>
    </message>
    <message>
        <source>Four 5s to kings</source>
        <translation>Póker de 5 a reyes</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>no high cards</source>
        <translation>ninguna carta alta</translation>
    </message>
    <message>
        <source>one high card</source>
        <translation>una carta alta</translation>
    </message>
    <message>
        <source>two high cards</source>
        <translation>dos cartas altas</translation>
    </message>
    <message>
        <source>three high cards</source>
        <translation>tres cartas altas</translation>
    </message>
    <message>
        <source>four high cards</source>
        <translation>cuatro cartas altas</translation>
    </message>
    <message>
        <source>five high cards</source>
        <translation>cinco cartas altas</translation>
    </message>
    <message>
        <source>%1 high cards</source>
        <translation>%1 cartas altas</translation>
    </message>
    <message>
        <source>no gaps</source>
        <translation>sin huecos</translation>
    </message>
    <message>
        <source>one gap</source>
        <translation>un hueco</translation>
    </message>
    <message>
        <source>two gaps</source>
        <translation>dos huecos</translation>
    </message>
    <message>
        <source>three gaps</source>
        <translation>tres huecos</translation>
    </message>
    <message>
        <source>four gaps</source>
        <translation>cuatro huecos</translation>
    </message>
    <message>
        <source>five gaps</source>
        <translation>cinco huecos</translation>
    </message>
    <message>
        <source>%1 gaps</source>
        <translation>%1 huecos</translation>
    </message>
    <message>
        <source>, no penalty card</source>
        <translation>, sin carta de penalización</translation>
    </message>
    <message>
        <source>, discarding a card of the suit and a card that would fit the straight</source>
        <translation>, descartando una carta del palo y una que encajaría en la escalera</translation>
    </message>
    <message>
        <source>, discarding a card of the suit</source>
        <translation>, descartando una carta del palo</translation>
    </message>
    <message>
        <source>, discarding a card that would fit the straight</source>
        <translation>, descartando una carta que encajaría en la escalera</translation>
    </message>
    <message>
        <source>, discarding </source>
        <translation>, descartando </translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>, %1 the highest</source>
        <translation>, %1 la más alta</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>Redraw all</source>
        <translation>Cambiar todas</translation>
    </message>
    <message>
        <source>Four of a kind or better: the cards that pay</source>
        <translation>Póker o mejor: las cartas que pagan</translation>
    </message>
    <message>
        <source>Royal flush, four deuces or five of a kind: the cards that pay</source>
        <translation>Escalera real, cuatro doses o repóker: las cartas que pagan</translation>
    </message>
    <message>
        <source>Royal flush or five of a kind: the cards that pay</source>
        <translation>Escalera real o repóker: las cartas que pagan</translation>
    </message>
    <message>
        <source>Two pair or better: the cards that pay</source>
        <translation>Doble pareja o mejor: las cartas que pagan</translation>
    </message>
    <message>
        <source>Three of a kind or better: the cards that pay</source>
        <translation>Trío o mejor: las cartas que pagan</translation>
    </message>
    <message>
        <source>Three aces</source>
        <translation>Trío de ases</translation>
    </message>
    <message>
        <source>Three 2s, 3s or 4s</source>
        <translation>Trío de 2, 3 o 4</translation>
    </message>
    <message>
        <source>Three 5s to kings</source>
        <translation>Trío de 5 a reyes</translation>
    </message>
    <message>
        <source>Two pair, aces up</source>
        <translation>Doble pareja con ases</translation>
    </message>
    <message>
        <source>High pair (kings or better)</source>
        <translation>Pareja alta (reyes o mejor)</translation>
    </message>
    <message>
        <source>High pair (jacks or better)</source>
        <translation>Pareja alta (jotas o mejor)</translation>
    </message>
    <message>
        <source>Low pair (2s to queens)</source>
        <translation>Pareja baja (2 a reinas)</translation>
    </message>
    <message>
        <source>Low pair (2s to 10s)</source>
        <translation>Pareja baja (2 a 10)</translation>
    </message>
    <message>
        <source>Pair of aces</source>
        <translation>Pareja de ases</translation>
    </message>
    <message>
        <source>High pair (jacks to kings)</source>
        <translation>Pareja alta (jotas a reyes)</translation>
    </message>
    <message>
        <source>Low pair (2s to 4s)</source>
        <translation>Pareja baja (2 a 4)</translation>
    </message>
    <message>
        <source>Low pair (5s to 10s)</source>
        <translation>Pareja baja (5 a 10)</translation>
    </message>
    <message>
        <source>A pair</source>
        <translation>Una pareja</translation>
    </message>
    <message>
        <source>Suited %1</source>
        <translation>%1 del mismo palo</translation>
    </message>
    <message>
        <source>%1 to a royal flush</source>
        <translation>%1 para escalera real</translation>
    </message>
    <message>
        <source>%1 to an open straight flush</source>
        <translation>%1 para escalera de color abierta</translation>
    </message>
    <message>
        <source>%1 to an inside straight flush</source>
        <translation>%1 para escalera de color interna</translation>
    </message>
    <message>
        <source>%1 to a straight flush</source>
        <translation>%1 para escalera de color</translation>
    </message>
    <message>
        <source>, blocked at one end (ace low or 2 3 4)</source>
        <translation>, bloqueada en un extremo (as bajo o 2 3 4)</translation>
    </message>
    <message>
        <source>%1 to a flush</source>
        <translation>%1 para color</translation>
    </message>
    <message>
        <source>%1 to an outside straight</source>
        <translation>%1 para escalera abierta</translation>
    </message>
    <message>
        <source>%1 to an inside straight</source>
        <translation>%1 para escalera interna</translation>
    </message>
    <message>
        <source>%1 to a straight</source>
        <translation>%1 para escalera</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>solo %1</translation>
    </message>
    <message>
        <source>%1 unsuited</source>
        <translation>%1 de palos distintos</translation>
    </message>
    <message>
        <source>One high card, %1 highest</source>
        <translation>Una carta alta, la mayor: %1</translation>
    </message>
    <message>
        <source>%1 unsuited high cards, %2 highest</source>
        <translation>%1 cartas altas de palos distintos, la mayor: %2</translation>
    </message>
    <message>
        <source>One high card</source>
        <translation>Una carta alta</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>%1 joker</source>
        <translation>%1 joker</translation>
    </message>
    <message>
        <source>%1 jokers</source>
        <translation>%1 jokers</translation>
    </message>
    <message>
        <source>%1 deuce</source>
        <translation>%1 dos</translation>
    </message>
    <message>
        <source>%1 deuces</source>
        <translation>%1 doses</translation>
    </message>
    <message>
        <source>Two or three deuces alone</source>
        <translation>Solo dos o tres doses</translation>
    </message>
    <message>
        <source>Deuces alone, every one</source>
        <translation>Solo los doses, todos</translation>
    </message>
    <message>
        <source>Joker alone</source>
        <translation>Solo el joker</translation>
    </message>
    <message>
        <source>Jokers alone, every one</source>
        <translation>Solo los jokers, todos</translation>
    </message>
    <message>
        <source>%1, no deuce</source>
        <translation>%1, sin doses</translation>
    </message>
    <message>
        <source>%1, no joker</source>
        <translation>%1, sin joker</translation>
    </message>
    <message>
        <source>%1, deuces counted</source>
        <translation>%1, doses incluidos</translation>
    </message>
    <message>
        <source>%1, the joker counted</source>
        <translation>%1, joker incluido</translation>
    </message>
    <message>
        <source>%1, jokers counted</source>
        <translation>%1, jokers incluidos</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>DISCARD ALL</source>
        <translation>DESCARTAR TODO</translation>
    </message>
    <message>
        <source>JOKER</source>
        <translation>JOKER</translation>
    </message>
    <message>
        <source>Best was %1: %2; yours %3 — cost %4 credits</source>
        <translation>Mejor jugada %1: %2; la elegida %3 — coste %4 créditos</translation>
    </message>
    <message>
        <source>HOLD %1</source>
        <translation>MANTENER %1</translation>
    </message>
    <message>
        <source>line %1: %2 beats %3</source>
        <translation>línea %1: %2 gana a «%3»</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
</context>
<context>
    <name>Config file</name>
    <message>
        <source>Error reading config file. Using defaults</source>
        <translation>Error al leer el archivo de configuración. Se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>Error writing config file. Credits and stats not saved</source>
        <translation>Error al escribir el archivo de configuración. Créditos y estadísticas no guardados</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>jacks or better</source>
        <translation>jotas o mejor</translation>
    </message>
    <message>
        <source>two pair</source>
        <translation>doble pareja</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>trío</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>escalera</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>color</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>póker</translation>
    </message>
    <message>
        <source>straight flush</source>
        <translation>escalera de color</translation>
    </message>
    <message>
        <source>royal flush</source>
        <translation>escalera real</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>repóker</translation>
    </message>
    <message>
        <source>royal flush with the joker</source>
        <translation>escalera real con el joker</translation>
    </message>
    <message>
        <source>royal flush with deuces</source>
        <translation>escalera real con doses</translation>
    </message>
    <message>
        <source>four deuces</source>
        <translation>cuatro doses</translation>
    </message>
    <message>
        <source>no paying hand</source>
        <translation>ninguna mano premiada</translation>
    </message>
    <message>
        <source>%1 held nothing%2%3</source>
        <translation>%1, nada mantenido%2%3</translation>
    </message>
    <message>
        <source>%1 held all%2%3</source>
        <translation>%1, todo mantenido%2%3</translation>
    </message>
    <message>
        <source>%1 held %2%3%4</source>
        <translation>%1, mantenido %2%3%4</translation>
    </message>
    <message>
        <source>blackjack</source>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>%1, bust</source>
        <translation>%1, se pasa</translation>
    </message>
    <message>
        <source>push</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>dealer wins</source>
        <translation>gana el crupier</translation>
    </message>
    <message>
        <source>player wins</source>
        <translation>gana el jugador</translation>
    </message>
    <message>
        <source>player %1 (%2), dealer %3 (%4), bet %5 doubled, %6</source>
        <translation>jugador %1 (%2), crupier %3 (%4), apuesta %5 doblada, %6</translation>
    </message>
    <message>
        <source>player %1 (%2), dealer %3 (%4), bet %5, %6</source>
        <translation>jugador %1 (%2), crupier %3 (%4), apuesta %5, %6</translation>
    </message>
    <message>
        <source>win</source>
        <translation>gana</translation>
    </message>
    <message>
        <source>lose</source>
        <translation>pierde</translation>
    </message>
    <message>
        <source>bust</source>
        <translation>se pasa</translation>
    </message>
    <message>
        <source>surrendered</source>
        <translation>rendición</translation>
    </message>
    <message>
        <source>%1 doubled = %2, %3</source>
        <translation>%1 doblada = %2, %3</translation>
    </message>
    <message>
        <source>%1 = %2, %3</source>
        <translation>%1 = %2, %3</translation>
    </message>
    <message>
        <source>Dealer %1 = blackjack</source>
        <translation>Crupier %1 = BlackJack</translation>
    </message>
    <message>
        <source>Dealer %1 = %2, bust</source>
        <translation>Crupier %1 = %2, se pasa</translation>
    </message>
    <message>
        <source>Dealer %1 = %2</source>
        <translation>Crupier %1 = %2</translation>
    </message>
    <message>
        <source>; insurance %1 won</source>
        <translation>; seguro %1 ganado</translation>
    </message>
    <message>
        <source>; insurance %1 lost</source>
        <translation>; seguro %1 perdido</translation>
    </message>
    <message>
        <source>; player %1</source>
        <translation>; jugador %1</translation>
    </message>
    <message>
        <source>; hand %1: %2</source>
        <translation>; mano %1: %2</translation>
    </message>
    <message>
        <source>picked %1; drawn %2; %3 hits</source>
        <translation>elegidos %1; sorteo %2; %3 aciertos</translation>
    </message>
    <message>
        <source>picked %1; drawn %2; %3 hit (%4)</source>
        <translation>elegidos %1; sorteo %2; %3 acierto (%4)</translation>
    </message>
    <message>
        <source>picked %1; drawn %2; %3 hits (%4)</source>
        <translation>elegidos %1; sorteo %2; %3 aciertos (%4)</translation>
    </message>
    <message>
        <source>cherry</source>
        <translation>cereza</translation>
    </message>
    <message>
        <source>face</source>
        <translation>cara</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrella</translation>
    </message>
    <message>
        <source>ant</source>
        <translation>hormiga</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>pollito</translation>
    </message>
    <message>
        <source>dollar</source>
        <translation>dólar</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>%1 shown %2 times</source>
        <translation>%1 aparece %2 veces</translation>
    </message>
    <message>
        <source>squares %1, %2</source>
        <translation>casillas %1, %2</translation>
    </message>
    <message>
        <source>nothing three times</source>
        <translation>nada tres veces</translation>
    </message>
    <message>
        <source>; paid %1</source>
        <translation>; pagó %1</translation>
    </message>
    <message>
        <source>; no win</source>
        <translation>; sin premio</translation>
    </message>
    <message>
        <source>, paid %1</source>
        <translation>, pagó %1</translation>
    </message>
    <message>
        <source>, no win</source>
        <translation>, sin premio</translation>
    </message>
</context>
<context>
    <name>Keno</name>
    <message>
        <source>%1 hits pay %2 to 1</source>
        <translation>Aciertos %1: paga %2 a 1</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>stand</source>
        <translation>plantarse</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>pedir</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doblar</translation>
    </message>
    <message>
        <source>split</source>
        <translation>separar</translation>
    </message>
    <message>
        <source>surrender</source>
        <translation>rendirse</translation>
    </message>
    <message>
        <source>STAND</source>
        <translation>PLANTARSE</translation>
    </message>
    <message>
        <source>HIT</source>
        <translation>PEDIR</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOBLAR</translation>
    </message>
    <message>
        <source>Velmora Jacks or Better</source>
        <translation>Velmora Jacks or Better</translation>
    </message>
    <message>
        <source>Velmora Jokers Wild</source>
        <translation>Velmora Jokers Wild</translation>
    </message>
    <message>
        <source>Velmora Deuces Wild</source>
        <translation>Velmora Deuces Wild</translation>
    </message>
    <message>
        <source>Bonus Poker 8/5</source>
        <translation>Bonus Poker 8/5</translation>
    </message>
    <message>
        <source>Bonus Poker Deluxe 9/6</source>
        <translation>Bonus Poker Deluxe 9/6</translation>
    </message>
    <message>
        <source>Double Bonus 10/7</source>
        <translation>Double Bonus 10/7</translation>
    </message>
    <message>
        <source>Double Bonus 9/7</source>
        <translation>Double Bonus 9/7</translation>
    </message>
    <message>
        <source>Double Double Bonus 9/6</source>
        <translation>Double Double Bonus 9/6</translation>
    </message>
    <message>
        <source>Double Double Bonus 10/6</source>
        <translation>Double Double Bonus 10/6</translation>
    </message>
    <message>
        <source>Deuces Wild (full pay)</source>
        <translation>Deuces Wild (pago completo)</translation>
    </message>
    <message>
        <source>Deuces Wild (not so ugly)</source>
        <translation>Deuces Wild (not so ugly)</translation>
    </message>
    <message>
        <source>Joker Poker (kings or better)</source>
        <translation>Joker Poker (reyes o mejor)</translation>
    </message>
    <message>
        <source>3 x cherry</source>
        <translation>3 x cereza</translation>
    </message>
    <message>
        <source>3 x face</source>
        <translation>3 x cara</translation>
    </message>
    <message>
        <source>3 x star</source>
        <translation>3 x estrella</translation>
    </message>
    <message>
        <source>3 x ant</source>
        <translation>3 x hormiga</translation>
    </message>
    <message>
        <source>3 x chick</source>
        <translation>3 x pollito</translation>
    </message>
    <message>
        <source>3 x dollar</source>
        <translation>3 x dólar</translation>
    </message>
    <message>
        <source>2 x cherry</source>
        <translation>2 x cereza</translation>
    </message>
    <message>
        <source>1 x cherry</source>
        <translation>1 x cereza</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>EMPATE</translation>
    </message>
    <message>
        <source>DEALER WINS</source>
        <translation>GANA LA BANCA</translation>
    </message>
    <message>
        <source>PLAYER WINS</source>
        <translation>GANA JUGADOR</translation>
    </message>
    <message>
        <source>Keno</source>
        <translation>Keno</translation>
    </message>
    <message>
        <source>BlackJack</source>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>Jacks or Better</source>
        <translation>Jacks or Better</translation>
    </message>
    <message>
        <source>Jokers Wild</source>
        <translation>Jokers Wild</translation>
    </message>
    <message>
        <source>Deuces Wild</source>
        <translation>Deuces Wild</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Tragaperras</translation>
    </message>
    <message>
        <source>Scratch Card</source>
        <translation>Rasca y gana</translation>
    </message>
    <message>
        <source>Casino BlackJack</source>
        <translation>BlackJack de casino</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Escalera real</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Escalera de color</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>fullhouse</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <translation>Jotas o mejor</translation>
    </message>
    <message>
        <source>Royal flush (J)</source>
        <translation>Escalera real (J)</translation>
    </message>
    <message>
        <source>5 of a kind</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <source>Fullhouse</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>4 Deuces</source>
        <translation>4 doses</translation>
    </message>
    <message>
        <source>Royal flush (D)</source>
        <translation>Escalera real (D)</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Escalera de color</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Escalera real</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Póker de ases</translation>
    </message>
    <message>
        <source>Four 2s, 3s, 4s</source>
        <translation>Póker de 2, 3, 4</translation>
    </message>
    <message>
        <source>Four 5s through Kings</source>
        <translation>Póker de 5 a reyes</translation>
    </message>
    <message>
        <source>Four Aces with a 2, 3 or 4</source>
        <translation>Póker de ases con un 2, 3 o 4</translation>
    </message>
    <message>
        <source>Four 2s, 3s, 4s with an A, 2, 3 or 4</source>
        <translation>Póker de 2, 3, 4 con un A, 2, 3 o 4</translation>
    </message>
    <message>
        <source>Natural Royal Flush</source>
        <translation>Escalera real natural</translation>
    </message>
    <message>
        <source>Four Deuces</source>
        <translation>Cuatro doses</translation>
    </message>
    <message>
        <source>Wild Royal Flush</source>
        <translation>Escalera real con comodín</translation>
    </message>
    <message>
        <source>Five of a Kind</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <source>Kings or Better</source>
        <translation>Reyes o mejor</translation>
    </message>
    <message>
        <source>Bonus Poker</source>
        <translation>Bonus Poker</translation>
    </message>
    <message>
        <source>Bonus Poker Deluxe</source>
        <translation>Bonus Poker Deluxe</translation>
    </message>
    <message>
        <source>Double Bonus</source>
        <translation>Double Bonus</translation>
    </message>
    <message>
        <source>Double Double Bonus</source>
        <translation>Double Double Bonus</translation>
    </message>
    <message>
        <source>Joker Poker</source>
        <translation>Joker Poker</translation>
    </message>
</context>
<context>
    <name>Pay tables</name>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>una cadena</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>error de sintaxis</translation>
    </message>
    <message>
        <source>&quot;name&quot; has a control character</source>
        <translation>&quot;name&quot; contiene un carácter de control</translation>
    </message>
    <message>
        <source>&quot;pays&quot; is missing</source>
        <translation>falta &quot;pays&quot;</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>es un FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>es un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>es un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>byte %1 (line %2, column %3)</source>
        <translation>byte %1 (línea %2, columna %3)</translation>
    </message>
    <message>
        <source>&quot;name&quot; is longer than %1 characters</source>
        <translation>&quot;name&quot; tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>line %1: pays must be five whole numbers from 0 to %2</source>
        <translation>línea %1: los pagos deben ser cinco números enteros de 0 a %2</translation>
    </message>
    <message>
        <source>%1, not %2</source>
        <translation>%1, no %2</translation>
    </message>
    <message>
        <source>%1 (%2 given)</source>
        <translation>%1 (%2 dados)</translation>
    </message>
    <message>
        <source>%1 (%2 at %3 coin)</source>
        <translation>%1 (%2 con %3 moneda)</translation>
    </message>
    <message>
        <source>%1 (%2 at %3 coins)</source>
        <translation>%1 (%2 con %3 monedas)</translation>
    </message>
    <message>
        <source>not a pay table: arrays and objects nested more than %1 levels deep</source>
        <translation>no es una tabla de pagos: listas y objetos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>not JSON: %1 at %2</source>
        <translation>no es JSON: %1 en %2</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <translation>no es JSON: %1</translation>
    </message>
    <message>
        <source>not a pay table: the text is %1, not an object with &quot;family&quot; and &quot;pays&quot;</source>
        <translation>no es una tabla de pagos: el texto es %1, no un objeto con &quot;family&quot; y &quot;pays&quot;</translation>
    </message>
    <message>
        <source>line %1 is given twice</source>
        <translation>la línea %1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>unknown key %1 (a table has &quot;family&quot;, &quot;name&quot; and &quot;pays&quot;)</source>
        <translation>clave desconocida %1 (una tabla tiene &quot;family&quot;, &quot;name&quot; y &quot;pays&quot;)</translation>
    </message>
    <message>
        <source>&quot;family&quot; is missing (one of %1)</source>
        <translation>falta &quot;family&quot; (una de %1)</translation>
    </message>
    <message>
        <source>&quot;family&quot; must be a string, not %1</source>
        <translation>&quot;family&quot; debe ser una cadena, no %1</translation>
    </message>
    <message>
        <source>unknown family %1 (one of %2)</source>
        <translation>familia desconocida %1 (una de %2)</translation>
    </message>
    <message>
        <source>&quot;name&quot; must be a string, not %1</source>
        <translation>&quot;name&quot; debe ser una cadena, no %1</translation>
    </message>
    <message>
        <source>&quot;pays&quot; must be an object of each line&apos;s pays, not %1</source>
        <translation>&quot;pays&quot; debe ser un objeto con los pagos de cada línea, no %1</translation>
    </message>
    <message>
        <source>unknown line %1 in family %2</source>
        <translation>línea desconocida %1 en la familia %2</translation>
    </message>
    <message>
        <source>line %1 is missing</source>
        <translation>falta la línea %1</translation>
    </message>
    <message>
        <source>not a pay table file: it is %1</source>
        <translation>no es un archivo de tabla de pagos: %1</translation>
    </message>
    <message>
        <source>too big for a pay table file (more than %1 bytes)</source>
        <translation>demasiado grande para un archivo de tabla de pagos (más de %1 bytes)</translation>
    </message>
    <message>
        <source>%1 has %2 lines, the table %3</source>
        <translation>%1 tiene %2 líneas, la tabla %3</translation>
    </message>
    <message>
        <source>line &quot;%1&quot;: pay %2 at %3 coins is outside 0 to %4</source>
        <translation>línea &quot;%1&quot;: el pago %2 con %3 monedas está fuera de 0 a %4</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>You do not have enough practice credits for that bet. Reset the practice credits to go on.</source>
        <translation>No hay suficientes créditos de práctica para esa apuesta. Restablezca los créditos de práctica para seguir.</translation>
    </message>
    <message>
        <source>You do not have enough credits to bet that much.</source>
        <translation>No tiene suficientes créditos para apostar tanto.</translation>
    </message>
    <message>
        <source>You do not have enough credits to double</source>
        <translation>No tiene suficientes créditos para doblar</translation>
    </message>
    <message>
        <source>You do not have enough credits for insurance.</source>
        <translation>No tiene suficientes créditos para el seguro.</translation>
    </message>
    <message>
        <source>You do not have enough credits to double.</source>
        <translation>No tiene suficientes créditos para doblar.</translation>
    </message>
    <message>
        <source>You do not have enough credits to split.</source>
        <translation>No tiene suficientes créditos para separar.</translation>
    </message>
    <message>
        <source>You have already selected the maxmimum of 10 spots</source>
        <translation>Ya ha elegido el máximo de 10 números</translation>
    </message>
    <message>
        <source>You have not selected any spots. Click on the spots you wish to select.</source>
        <translation>No ha elegido ningún número. Pulse en los números que desee elegir.</translation>
    </message>
</context>
<context>
    <name>Risk</name>
    <message>
        <source>the game has no outcomes of a short bankroll</source>
        <translation>el juego no tiene resultados para una bankroll corta</translation>
    </message>
    <message>
        <source>the game has no outcomes</source>
        <translation>el juego no tiene resultados</translation>
    </message>
    <message>
        <source>a chance of the outcomes of a short bankroll is not between 0 and 1</source>
        <translation>una probabilidad de los resultados de una bankroll corta no está entre 0 y 1</translation>
    </message>
    <message>
        <source>a chance of the outcomes is not between 0 and 1</source>
        <translation>una probabilidad de los resultados no está entre 0 y 1</translation>
    </message>
    <message>
        <source>a result of the outcomes of a short bankroll is out of range</source>
        <translation>un resultado de una bankroll corta está fuera de rango</translation>
    </message>
    <message>
        <source>a result of the outcomes is out of range</source>
        <translation>un resultado está fuera de rango</translation>
    </message>
    <message>
        <source>the chances of the outcomes of a short bankroll do not add up to 1</source>
        <translation>las probabilidades de los resultados de una bankroll corta no suman 1</translation>
    </message>
    <message>
        <source>the chances of the outcomes do not add up to 1</source>
        <translation>las probabilidades de los resultados no suman 1</translation>
    </message>
    <message>
        <source>the bet is out of range</source>
        <translation>la apuesta está fuera de rango</translation>
    </message>
    <message>
        <source>a short bankroll&apos;s round loses more than its stake</source>
        <translation>una ronda con bankroll corta pierde más que su apuesta</translation>
    </message>
    <message>
        <source>a game of the session has no outcomes</source>
        <translation>un juego de la sesión no tiene resultados</translation>
    </message>
    <message>
        <source>a round of the session names no game</source>
        <translation>una ronda de la sesión no indica ningún juego</translation>
    </message>
    <message>
        <source>the session&apos;s results spread too widely to follow</source>
        <translation>los resultados de la sesión se dispersan demasiado para seguirlos</translation>
    </message>
    <message>
        <source>the bet is %1 credits; a round needs a stake</source>
        <translation>la apuesta es de %1 créditos; una ronda necesita una apuesta</translation>
    </message>
    <message>
        <source>%1 is played at a bet of 1 credit; coins are for poker machines</source>
        <translation>%1 se juega con una apuesta de 1 crédito; las monedas son para las máquinas de póker</translation>
    </message>
    <message>
        <source>unknown machine &quot;%1&quot;</source>
        <translation>máquina desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a poker machine takes 1 to 5 coins, not %1</source>
        <translation>una máquina de póker admite de 1 a 5 monedas, no %1</translation>
    </message>
    <message>
        <source>the analysis of &quot;%1&quot; did not complete</source>
        <translation>el análisis de &quot;%1&quot; no terminó</translation>
    </message>
    <message>
        <source>the bankroll must be 1 to %1 credits, not %2</source>
        <translation>la bankroll debe ser de 1 a %1 créditos, no %2</translation>
    </message>
    <message>
        <source>the rounds must be 1 to %1, not %2</source>
        <translation>las rondas deben ser de 1 a %1, no %2</translation>
    </message>
    <message>
        <source>the target must be above the bankroll of %1 credits and at most %2, not %3</source>
        <translation>el objetivo debe superar la bankroll de %1 créditos y ser como mucho %2, no %3</translation>
    </message>
    <message>
        <source>the bankroll spreads too far to follow %1 rounds of %2; ask fewer rounds</source>
        <translation>la bankroll se dispersa demasiado para seguir %1 rondas de %2; pida menos rondas</translation>
    </message>
    <message>
        <source>a chance of %1 is not between 0 and 1</source>
        <translation>una probabilidad de %1 no está entre 0 y 1</translation>
    </message>
    <message>
        <source>a result of %1 is out of range</source>
        <translation>un resultado de %1 está fuera de rango</translation>
    </message>
    <message>
        <source>the chances of %1 do not add up to 1</source>
        <translation>las probabilidades de %1 no suman 1</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>a joker appears twice</source>
        <translation>un joker aparece dos veces</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>5 cards expected, got %1</source>
        <translation>se esperaban 5 cartas, hay %1</translation>
    </message>
    <message>
        <source>%1 is marked wild: give the deuce as dealt</source>
        <translation>%1 está marcado como comodín: indique el dos tal como salió</translation>
    </message>
    <message>
        <source>this machine has no joker</source>
        <translation>esta máquina no tiene joker</translation>
    </message>
    <message>
        <source>this machine has only one joker</source>
        <translation>esta máquina solo tiene un joker</translation>
    </message>
    <message>
        <source>this machine has only two jokers</source>
        <translation>esta máquina solo tiene dos jokers</translation>
    </message>
    <message>
        <source>card number %1 is not in this machine&apos;s deck of %2 cards</source>
        <translation>la carta número %1 no está en la baraja de %2 cartas de esta máquina</translation>
    </message>
    <message>
        <source>DISCARD ALL</source>
        <translation>DESCARTAR TODO</translation>
    </message>
    <message>
        <source>HOLD %1</source>
        <translation>MANTENER %1</translation>
    </message>
    <message>
        <source>A hand is already dealt: draw it first.</source>
        <translation>Ya hay una mano repartida: cambie primero.</translation>
    </message>
    <message>
        <source>This hand cannot be analysed on this machine.</source>
        <translation>Esta mano no se puede analizar en esta máquina.</translation>
    </message>
    <message>
        <source>This machine&apos;s pay table cannot be played: %1.</source>
        <translation>La tabla de pagos de esta máquina no se puede jugar: %1.</translation>
    </message>
    <message>
        <source>Not a hand of this machine: %1.</source>
        <translation>No es una mano de esta máquina: %1.</translation>
    </message>
</context>
</TS>
