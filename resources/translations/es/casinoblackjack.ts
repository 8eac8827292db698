<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>velmora::CasinoBlackjackWindow</name>
    <message>
        <source>STAND</source>
        <comment>BlackJack button: take no more cards</comment>
        <translation>PLANTARSE</translation>
    </message>
    <message>
        <source>HIT</source>
        <comment>BlackJack button: take a card</comment>
        <translation>PEDIR</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <comment>BlackJack button: double the bet, one card</comment>
        <translation>DOBLAR</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <comment>BlackJack button: split a pair into two hands</comment>
        <translation>SEPARAR</translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <comment>BlackJack button: give up the hand, half the bet back</comment>
        <translation>RENDIRSE</translation>
    </message>
    <message>
        <source>NO INSURANCE</source>
        <comment>BlackJack button: play on without insurance</comment>
        <translation>SIN SEGURO</translation>
    </message>
    <message>
        <source>NO SURRENDER</source>
        <comment>BlackJack button: play on, not giving up</comment>
        <translation>NO RENDIRSE</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <comment>credits staked on a round</comment>
        <translation>Apuesta: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <comment>credits a round paid</comment>
        <translation>Premio: %1</translation>
    </message>
    <message>
        <source>BLACKJACK</source>
        <comment>a hand&apos;s total: an ace and a ten</comment>
        <translation>BLACKJACK</translation>
    </message>
    <message>
        <source>%1 BUST</source>
        <comment>a hand&apos;s total over 21</comment>
        <translation>%1 PASADO</translation>
    </message>
    <message>
        <source>soft %1</source>
        <comment>a hand&apos;s total, an ace counted 11</comment>
        <translation>%1 blando</translation>
    </message>
    <message>
        <source>Bet %1, doubled</source>
        <translation>Apuesta %1, doblada</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <comment>a hand&apos;s stake</comment>
        <translation>Apuesta %1</translation>
    </message>
    <message>
        <source>WIN: %1 back</source>
        <comment>a hand&apos;s result, credits returned</comment>
        <translation>GANA: %1 de vuelta</translation>
    </message>
    <message>
        <source>BLACKJACK: %1 back</source>
        <comment>a hand&apos;s result, credits returned</comment>
        <translation>BLACKJACK: %1 de vuelta</translation>
    </message>
    <message>
        <source>PUSH: %1 back</source>
        <comment>a hand&apos;s result, a tie: credits returned</comment>
        <translation>EMPATE: %1 de vuelta</translation>
    </message>
    <message>
        <source>LOSE %1</source>
        <comment>a hand&apos;s result, credits lost</comment>
        <translation>PIERDE %1</translation>
    </message>
    <message>
        <source>BUST: lose %1</source>
        <comment>a hand&apos;s result over 21, credits lost</comment>
        <translation>SE PASA: pierde %1</translation>
    </message>
    <message>
        <source>SURRENDER: %1 back</source>
        <comment>a hand&apos;s result, given up: credits returned</comment>
        <translation>RENDICIÓN: %1 de vuelta</translation>
    </message>
    <message>
        <source>shows an ace</source>
        <translation>muestra un as</translation>
    </message>
    <message>
        <source>shows a two</source>
        <translation>muestra un dos</translation>
    </message>
    <message>
        <source>shows a three</source>
        <translation>muestra un tres</translation>
    </message>
    <message>
        <source>shows a four</source>
        <translation>muestra un cuatro</translation>
    </message>
    <message>
        <source>shows a five</source>
        <translation>muestra un cinco</translation>
    </message>
    <message>
        <source>shows a six</source>
        <translation>muestra un seis</translation>
    </message>
    <message>
        <source>shows a seven</source>
        <translation>muestra un siete</translation>
    </message>
    <message>
        <source>shows an eight</source>
        <translation>muestra un ocho</translation>
    </message>
    <message>
        <source>shows a nine</source>
        <translation>muestra un nueve</translation>
    </message>
    <message>
        <source>shows a ten</source>
        <translation>muestra un diez</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 6 TO 5</source>
        <comment>printed on the felt</comment>
        <translation>EL BLACKJACK PAGA 6 A 5</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <comment>printed on the felt</comment>
        <translation>EL BLACKJACK PAGA 3 A 2</translation>
    </message>
    <message>
        <source>1 deck</source>
        <comment>printed on the felt</comment>
        <translation>1 baraja</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <comment>printed on the felt</comment>
        <translation>%1 barajas</translation>
    </message>
    <message>
        <source>Dealer hits soft 17</source>
        <comment>printed on the felt</comment>
        <translation>El crupier pide con 17 blando</translation>
    </message>
    <message>
        <source>Dealer must stand on all 17s</source>
        <comment>printed on the felt</comment>
        <translation>El crupier se planta con todo 17</translation>
    </message>
    <message>
        <source>Insurance pays 2 to 1</source>
        <comment>printed on the felt</comment>
        <translation>El seguro paga 2 a 1</translation>
    </message>
    <message>
        <source>No hole card</source>
        <comment>printed on the felt</comment>
        <translation>Sin carta oculta</translation>
    </message>
    <message>
        <source>Velmora Casino - Casino BlackJack</source>
        <translation>Velmora Casino - BlackJack de casino</translation>
    </message>
    <message>
        <source>Dealer</source>
        <comment>heading over the dealer&apos;s cards</comment>
        <translation>Crupier</translation>
    </message>
    <message>
        <source>Count (C)</source>
        <comment>the Hi-Lo card count; C is its key</comment>
        <translation>Cuenta (C)</translation>
    </message>
    <message>
        <source>Show the Hi-Lo running count and the true count (C)</source>
        <translation>Mostrar la cuenta corriente Hi-Lo y la cuenta real (C)</translation>
    </message>
    <message>
        <source>Basic strategy</source>
        <translation>Estrategia básica</translation>
    </message>
    <message>
        <source>The coach also says what the basic-strategy chart of these rules plays, and whether the cards left change it</source>
        <translation>El asesor indica también la jugada de la tabla de estrategia básica de estas reglas y si las cartas que quedan la cambian</translation>
    </message>
    <message>
        <source>DEAL</source>
        <comment>BlackJack button: deal a round</comment>
        <translation>REPARTIR</translation>
    </message>
    <message>
        <source>Deal a new round (D or Enter)</source>
        <translation>Repartir una nueva ronda (D o Intro)</translation>
    </message>
    <message>
        <source>Take another card (H)</source>
        <translation>Pedir otra carta (H)</translation>
    </message>
    <message>
        <source>Take no more cards on this hand (S)</source>
        <translation>No pedir más cartas para esta mano (S)</translation>
    </message>
    <message>
        <source>Double the bet for exactly one more card (O)</source>
        <translation>Doblar la apuesta por una sola carta más (O)</translation>
    </message>
    <message>
        <source>Split the pair into two hands, a bet each (P)</source>
        <translation>Separar la pareja en dos manos, con una apuesta cada una (P)</translation>
    </message>
    <message>
        <source>Give up the hand for half the bet back (R)</source>
        <translation>Rendirse y recuperar la mitad de la apuesta (R)</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>button: leave the table</comment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Leave the table (Esc)</source>
        <translation>Dejar la mesa (Esc)</translation>
    </message>
    <message>
        <source>INSURANCE</source>
        <comment>BlackJack button: take insurance</comment>
        <translation>SEGURO</translation>
    </message>
    <message>
        <source>Half the bet against a dealer blackjack; pays 2 to 1 (I)</source>
        <translation>La mitad de la apuesta contra un BlackJack del crupier; paga 2 a 1 (I)</translation>
    </message>
    <message>
        <source>Play on without insurance (N)</source>
        <translation>Seguir sin seguro (N)</translation>
    </message>
    <message>
        <source>RULES</source>
        <comment>button: the house&apos;s rules</comment>
        <translation>REGLAS</translation>
    </message>
    <message>
        <source>Choose the house&apos;s rules, between rounds</source>
        <translation>Elegir las reglas de la casa, entre rondas</translation>
    </message>
    <message>
        <source>COUNT DRILL</source>
        <comment>button: practise the Hi-Lo count</comment>
        <translation>CONTEO</translation>
    </message>
    <message>
        <source>Practise the Hi-Lo count on a shoe of its own</source>
        <translation>Practicar la cuenta Hi-Lo con un zapato propio</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Subir (+) o bajar (-) la apuesta</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Subir o bajar la apuesta</translation>
    </message>
    <message>
        <source>Dealer card %1: %2</source>
        <translation>Carta %1 del crupier: %2</translation>
    </message>
    <message>
        <source>face down</source>
        <comment>the dealer&apos;s hole card</comment>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>Hand %1 card %2: %3</source>
        <translation>Mano %1, carta %2: %3</translation>
    </message>
    <message>
        <source>Hand %1: %2, %3, playing</source>
        <comment>read by a screen reader</comment>
        <translation>Mano %1: %2, %3, en juego</translation>
    </message>
    <message>
        <source>Hand %1: %2, %3</source>
        <comment>read by a screen reader</comment>
        <translation>Mano %1: %2, %3</translation>
    </message>
    <message>
        <source>Shoe: %1 of %2 left</source>
        <translation>Zapato: quedan %1 de %2</translation>
    </message>
    <message>
        <source>Cut card out: new shoe next</source>
        <translation>Salió el corte: zapato nuevo</translation>
    </message>
    <message>
        <source>Cut card in %1 cards</source>
        <comment>cards left before it</comment>
        <translation>Carta de corte en %1 cartas</translation>
    </message>
    <message>
        <source>Running count %1
True count %2</source>
        <comment>the Hi-Lo count</comment>
        <translation>Cuenta corriente %1
Cuenta real %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Coach&lt;/b&gt; (expected credits)</source>
        <comment>the coach panel&apos;s heading</comment>
        <translation>&lt;b&gt;Asesor&lt;/b&gt; (créditos esperados)</translation>
    </message>
    <message>
        <source>Basic strategy: working out the chart…</source>
        <translation>Estrategia básica: calculando la tabla…</translation>
    </message>
    <message>
        <source>Basic strategy says %1, as the cards left do</source>
        <translation>La estrategia básica dice %1, como las cartas que quedan</translation>
    </message>
    <message>
        <source>Basic strategy says %1; the cards left say %2</source>
        <translation>La estrategia básica dice %1; las cartas que quedan dicen %2</translation>
    </message>
    <message>
        <source>This session: %1 moves, %2 not the best, cost %3 credits</source>
        <translation>Esta sesión: %1 jugadas, %2 no las mejores, coste %3 créditos</translation>
    </message>
    <message>
        <source>The cut card came out: a new shoe.</source>
        <translation>Salió la carta de corte: zapato nuevo.</translation>
    </message>
    <message>
        <source>The dealer shows an ace: insurance?</source>
        <translation>El crupier muestra un as: ¿seguro?</translation>
    </message>
    <message>
        <source>The dealer shows a ten: surrender before the peek?</source>
        <translation>El crupier muestra un diez: ¿rendirse antes de que revise?</translation>
    </message>
    <message>
        <source>Dealer blackjack.</source>
        <translation>BlackJack del crupier.</translation>
    </message>
    <message>
        <source>Insurance paid %1.</source>
        <comment>credits</comment>
        <translation>El seguro paga %1.</translation>
    </message>
    <message>
        <source>Insurance lost.</source>
        <translation>Seguro perdido.</translation>
    </message>
    <message>
        <source>You win %1.</source>
        <comment>credits</comment>
        <translation>Ganancia: %1.</translation>
    </message>
    <message>
        <source>You lose %1.</source>
        <comment>credits</comment>
        <translation>Pérdida: %1.</translation>
    </message>
    <message>
        <source>Even: your stake back.</source>
        <translation>Empate: se devuelve la apuesta.</translation>
    </message>
    <message>
        <source>Playing hand %1 of %2.</source>
        <translation>Se juega la mano %1 de %2.</translation>
    </message>
    <message>
        <source>No dealer blackjack: insurance lost.</source>
        <translation>El crupier no tiene BlackJack: seguro perdido.</translation>
    </message>
    <message>
        <source>Best was %1: %2; yours %3 %4 — cost %5 credits</source>
        <translation>Lo mejor era %1: %2; la jugada elegida %3 %4 — coste %5 créditos</translation>
    </message>
    <message>
        <source>%1 The rules hold until the suite closes.</source>
        <comment>%1: why they were not saved</comment>
        <translation>%1 Las reglas valen hasta que se cierre Velmora Casino.</translation>
    </message>
    <message>
        <source>New rules, a new shoe: %1.</source>
        <comment>%1: the rules, listed</comment>
        <translation>Reglas nuevas, zapato nuevo: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::CasinoRulesDialog</name>
    <message>
        <source>%1 is not a choice of the table</source>
        <comment>%1: a key</comment>
        <translation>%1 no es una opción de la mesa</translation>
    </message>
    <message>
        <source>%1 are not a choice of the table</source>
        <comment>%1: keys</comment>
        <translation>%1 no son opciones de la mesa</translation>
    </message>
    <message>
        <source>The Casino BlackJack rules in the preferences file %1 cannot be dealt (%2): the table deals its usual rules until new ones are chosen.</source>
        <translation>Las reglas del BlackJack de casino del archivo de ajustes %1 no se pueden jugar (%2): la mesa usa sus reglas habituales hasta que se elijan otras.</translation>
    </message>
    <message>
        <source>The Casino BlackJack rules could not be saved.</source>
        <translation>No se pudieron guardar las reglas del BlackJack de casino.</translation>
    </message>
    <message>
        <source>1 deck</source>
        <comment>a rule in a list</comment>
        <translation>1 baraja</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 barajas</translation>
    </message>
    <message>
        <source>dealer hits soft 17</source>
        <translation>el crupier pide con 17 blando</translation>
    </message>
    <message>
        <source>dealer stands on soft 17</source>
        <translation>el crupier se planta con 17 blando</translation>
    </message>
    <message>
        <source>double any two</source>
        <translation>doblar con dos cartas cualesquiera</translation>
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
        <source>double after split</source>
        <translation>doblar tras separar</translation>
    </message>
    <message>
        <source>no double after split</source>
        <translation>no doblar tras separar</translation>
    </message>
    <message>
        <source>split to %1 hands</source>
        <translation>separar hasta %1 manos</translation>
    </message>
    <message>
        <source>resplit aces</source>
        <translation>volver a separar ases</translation>
    </message>
    <message>
        <source>hit split aces</source>
        <translation>pedir con ases separados</translation>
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
        <source>the dealer peeks</source>
        <translation>el crupier revisa su carta oculta</translation>
    </message>
    <message>
        <source>no hole card, all lost to a blackjack</source>
        <translation>sin carta oculta, todo perdido ante un BlackJack</translation>
    </message>
    <message>
        <source>no hole card, the original bet lost to a blackjack</source>
        <translation>sin carta oculta, la apuesta inicial perdida ante un BlackJack</translation>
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
        <source>cut card at %1 %</source>
        <translation>carta de corte al %1&#xa0;%</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the rules of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Velmora Casino - Casino BlackJack rules</source>
        <translation>Velmora Casino - Reglas del BlackJack de casino</translation>
    </message>
    <message>
        <source>How many decks the shoe holds</source>
        <translation>Cuántas barajas tiene el zapato</translation>
    </message>
    <message>
        <source>stands on soft 17</source>
        <comment>the dealer</comment>
        <translation>se planta con 17 blando</translation>
    </message>
    <message>
        <source>hits soft 17</source>
        <comment>the dealer</comment>
        <translation>pide con 17 blando</translation>
    </message>
    <message>
        <source>What the dealer does with a soft 17 (an ace counted 11)</source>
        <translation>Qué hace el crupier con un 17 blando (un as que cuenta 11)</translation>
    </message>
    <message>
        <source>any two cards</source>
        <comment>double on</comment>
        <translation>dos cartas cualesquiera</translation>
    </message>
    <message>
        <source>9, 10 or 11 only</source>
        <comment>double on</comment>
        <translation>solo 9, 10 u 11</translation>
    </message>
    <message>
        <source>10 or 11 only</source>
        <comment>double on</comment>
        <translation>solo 10 u 11</translation>
    </message>
    <message>
        <source>The first two cards the player may double on</source>
        <translation>Con qué dos primeras cartas se puede doblar</translation>
    </message>
    <message>
        <source>Double after a split</source>
        <translation>Doblar tras separar</translation>
    </message>
    <message>
        <source>A hand made by splitting may be doubled</source>
        <translation>Una mano surgida de separar se puede doblar</translation>
    </message>
    <message>
        <source>2 hands</source>
        <comment>split to</comment>
        <translation>2 manos</translation>
    </message>
    <message>
        <source>3 hands</source>
        <comment>split to</comment>
        <translation>3 manos</translation>
    </message>
    <message>
        <source>4 hands</source>
        <comment>split to</comment>
        <translation>4 manos</translation>
    </message>
    <message>
        <source>How many hands splitting may make at most</source>
        <translation>Cuántas manos puede dar como máximo la separación</translation>
    </message>
    <message>
        <source>Resplit aces</source>
        <translation>Volver a separar ases</translation>
    </message>
    <message>
        <source>A split ace that draws an ace may be split again</source>
        <translation>Un as separado que recibe otro as se puede volver a separar</translation>
    </message>
    <message>
        <source>Hit split aces</source>
        <translation>Pedir con ases separados</translation>
    </message>
    <message>
        <source>Split aces may take more than one card each (and be doubled where allowed)</source>
        <translation>Los ases separados pueden recibir más de una carta cada uno (y doblarse donde se permita)</translation>
    </message>
    <message>
        <source>none</source>
        <comment>surrender</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>late (after the peek)</source>
        <comment>surrender</comment>
        <translation>tardía (tras la revisión)</translation>
    </message>
    <message>
        <source>early (before it)</source>
        <comment>surrender: before the dealer&apos;s peek</comment>
        <translation>temprana (antes)</translation>
    </message>
    <message>
        <source>Giving up the first two cards for half the bet back</source>
        <translation>Rendir las dos primeras cartas y recuperar la mitad de la apuesta</translation>
    </message>
    <message>
        <source>the dealer peeks for blackjack</source>
        <translation>el crupier revisa si tiene BlackJack</translation>
    </message>
    <message>
        <source>no hole card: all staked is lost</source>
        <translation>sin carta oculta: se pierde todo lo apostado</translation>
    </message>
    <message>
        <source>no hole card: only the original bet is lost</source>
        <translation>sin carta oculta: solo se pierde la apuesta inicial</translation>
    </message>
    <message>
        <source>Whether the dealer checks for blackjack before the player acts</source>
        <translation>Si el crupier revisa el BlackJack antes de que juegue el jugador</translation>
    </message>
    <message>
        <source>3 to 2</source>
        <comment>blackjack pays</comment>
        <translation>3 a 2</translation>
    </message>
    <message>
        <source>6 to 5</source>
        <comment>blackjack pays</comment>
        <translation>6 a 5</translation>
    </message>
    <message>
        <source>What a blackjack wins per credit bet</source>
        <translation>Lo que gana un BlackJack por crédito apostado</translation>
    </message>
    <message>
        <source> %</source>
        <comment>after the cut card&apos;s percent</comment>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>How far into the shoe the cut card goes: 50 to 90 %</source>
        <translation>Hasta dónde entra la carta de corte en el zapato: del 50 al 90&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Decks in the shoe:</source>
        <translation>&amp;Barajas en el zapato:</translation>
    </message>
    <message>
        <source>D&amp;ealer:</source>
        <translation>&amp;Crupier:</translation>
    </message>
    <message>
        <source>Dou&amp;ble on:</source>
        <translation>&amp;Doblar con:</translation>
    </message>
    <message>
        <source>S&amp;plit to:</source>
        <translation>&amp;Separar hasta:</translation>
    </message>
    <message>
        <source>S&amp;urrender:</source>
        <translation>&amp;Rendición:</translation>
    </message>
    <message>
        <source>&amp;Hole card:</source>
        <translation>Carta &amp;oculta:</translation>
    </message>
    <message>
        <source>B&amp;lackjack pays:</source>
        <translation>Black&amp;Jack paga:</translation>
    </message>
    <message>
        <source>&amp;Cut card at:</source>
        <translation>Carta de cor&amp;te en:</translation>
    </message>
    <message>
        <source>New rules are dealt from a freshly shuffled shoe.</source>
        <translation>Las reglas nuevas se juegan con un zapato recién barajado.</translation>
    </message>
    <message>
        <source>The table does not deal these rules: %1.</source>
        <comment>%1: why</comment>
        <translation>La mesa no juega estas reglas: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>button</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>velmora::CountDrill</name>
    <message>
        <source>Velmora Casino - Count drill</source>
        <translation>Velmora Casino - Ejercicio de conteo</translation>
    </message>
    <message>
        <source>one card</source>
        <comment>dealt at each step</comment>
        <translation>una carta</translation>
    </message>
    <message>
        <source>two cards</source>
        <comment>dealt at each step</comment>
        <translation>dos cartas</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds between steps</comment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>52 cards (a deck)</source>
        <translation>52 cartas (una baraja)</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <comment>a run of cards</comment>
        <translation>%1 cartas</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Deal a run of cards; count them as they come</source>
        <translation>Repartir una serie de cartas; cuéntelas según salen</translation>
    </message>
    <message>
        <source>&amp;Deal:</source>
        <comment>cards at each step</comment>
        <translation>&amp;Repartir:</translation>
    </message>
    <message>
        <source>&amp;Every:</source>
        <comment>the pause between steps</comment>
        <translation>&amp;Cada:</translation>
    </message>
    <message>
        <source>&amp;Run of:</source>
        <comment>how many cards a run deals</comment>
        <translation>&amp;Serie de:</translation>
    </message>
    <message>
        <source>Keep the Hi-Lo count: 2 to 6 count +1, 7 to 9 nothing, tens and aces -1. Start when ready.</source>
        <translation>Lleve la cuenta Hi-Lo: del 2 al 6 cuentan +1, del 7 al 9 nada, dieces y ases -1. Empiece cuando esté listo.</translation>
    </message>
    <message>
        <source>Your running count</source>
        <translation>Su cuenta corriente</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>Com&amp;probar</translation>
    </message>
    <message>
        <source>Running c&amp;ount:</source>
        <translation>Cuenta c&amp;orriente:</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>column: cards the run dealt</comment>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>column: the running count</comment>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Yours</source>
        <comment>column: the player&apos;s answer</comment>
        <translation>Suya</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>column: right or wrong</comment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Your answers this session</source>
        <translation>Sus respuestas en esta sesión</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Contando...</translation>
    </message>
    <message>
        <source>%1 cards dealt. What is the running count?</source>
        <translation>%1 cartas repartidas. ¿Cuál es la cuenta corriente?</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carta %1 de %2</translation>
    </message>
    <message>
        <source>Right: the running count is %1.</source>
        <translation>Correcto: la cuenta corriente es %1.</translation>
    </message>
    <message>
        <source>Not quite: you said %1; the running count is %2.</source>
        <translation>No del todo: dijo %1; la cuenta corriente es %2.</translation>
    </message>
    <message>
        <source>right</source>
        <comment>an answer</comment>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>an answer</comment>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>Start another run when ready.</source>
        <translation>Empiece otra serie cuando esté listo.</translation>
    </message>
    <message>
        <source>No answers yet this session.</source>
        <translation>Aún no hay respuestas en esta sesión.</translation>
    </message>
    <message>
        <source>This session: %1 of %2 right.</source>
        <translation>Esta sesión: %1 de %2 correctas.</translation>
    </message>
    <message>
        <source>The run was stopped. Start another when ready.</source>
        <translation>Se detuvo la serie. Empiece otra cuando esté listo.</translation>
    </message>
</context>
</TS>
