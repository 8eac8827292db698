<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>velmora::Tbjackform</name>
    <message>
        <source>Player has: BLACKJACK!</source>
        <translation>Jugador: ¡BLACKJACK!</translation>
    </message>
    <message>
        <source>Dealer has: BLACKJACK!</source>
        <translation>Crupier: ¡BLACKJACK!</translation>
    </message>
    <message>
        <source>Player has: %1 BUST</source>
        <translation>Jugador: %1, SE PASA</translation>
    </message>
    <message>
        <source>Dealer has: %1 BUST</source>
        <translation>Crupier: %1, SE PASA</translation>
    </message>
    <message>
        <source>Player has: %1</source>
        <translation>Jugador: %1</translation>
    </message>
    <message>
        <source>Dealer has: %1</source>
        <translation>Crupier: %1</translation>
    </message>
    <message>
        <source>Deal a new round (Enter)</source>
        <translation>Repartir una nueva mano (Intro)</translation>
    </message>
    <message>
        <source>Take another card (H)</source>
        <translation>Pedir otra carta (H)</translation>
    </message>
    <message>
        <source>Take no more cards (S)</source>
        <translation>No pedir más cartas (S)</translation>
    </message>
    <message>
        <source>Double the bet for one more card (D)</source>
        <translation>Doblar la apuesta por una sola carta más (D)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Subir (+) o bajar (-) la apuesta</translation>
    </message>
    <message>
        <source>Leave the table (Esc)</source>
        <translation>Dejar la mesa (Esc)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Subir o bajar la apuesta</translation>
    </message>
    <message>
        <source>Dealers Hand</source>
        <translation>Mano del crupier</translation>
    </message>
    <message>
        <source>Players Hand</source>
        <translation>Mano del jugador</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>DEAL</source>
        <comment>BlackJack: deal a round</comment>
        <translation>REPARTIR</translation>
    </message>
    <message>
        <source>HIT</source>
        <comment>BlackJack: take a card</comment>
        <translation>PEDIR</translation>
    </message>
    <message>
        <source>STAND</source>
        <comment>BlackJack: take no more cards</comment>
        <translation>PLANTARSE</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <comment>BlackJack: double the bet</comment>
        <translation>DOBLAR</translation>
    </message>
    <message>
        <source>Velmora Casino - BlackJack</source>
        <translation>Velmora Casino - BlackJack</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Apuesta: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Premio: %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>Player card %1: %2</source>
        <translation>Carta %1 del jugador: %2</translation>
    </message>
    <message>
        <source>Dealer card %1: %2</source>
        <translation>Carta %1 del crupier: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Coach&lt;/b&gt; (expected credits)</source>
        <translation>&lt;b&gt;Asesor&lt;/b&gt; (créditos esperados)</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DEL JUEGO</translation>
    </message>
</context>
<context>
    <name>velmora::Tkenoform</name>
    <message>
        <source>Cursor on %1</source>
        <translation>Cursor en %1</translation>
    </message>
    <message>
        <source>Spot %1, picked, hit</source>
        <translation>Número %1, elegido, acierto</translation>
    </message>
    <message>
        <source>Spot %1, picked</source>
        <translation>Número %1, elegido</translation>
    </message>
    <message>
        <source>Spot %1, hit</source>
        <translation>Número %1, acierto</translation>
    </message>
    <message>
        <source>Spot %1</source>
        <translation>Número %1</translation>
    </message>
    <message>
        <source>Arrows or a spot&apos;s number move the cursor; Space picks its spot</source>
        <translation>Las flechas o un número tecleado mueven el cursor; Espacio elige ese número</translation>
    </message>
    <message>
        <source>Draw the twenty balls (Enter)</source>
        <translation>Sortear las veinte bolas (Intro)</translation>
    </message>
    <message>
        <source>Clear the picks (C)</source>
        <translation>Borrar los números elegidos (C)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Subir (+) o bajar (-) la apuesta</translation>
    </message>
    <message>
        <source>Leave the game (Esc)</source>
        <translation>Salir del juego (Esc)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Subir o bajar la apuesta</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>Keno: the 80 spots</comment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>SELECTED: %1</source>
        <translation>ELEGIDOS: %1</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>Keno: start the draw</comment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Keno: clear the picks</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Apuesta: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Premio: %1</translation>
    </message>
    <message>
        <source>Velmora Casino Keno</source>
        <translation>Velmora Casino Keno</translation>
    </message>
    <message>
        <source>HITS: %1</source>
        <translation>ACIERTOS: %1</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DEL JUEGO</translation>
    </message>
</context>
<context>
    <name>velmora::Tscratchform</name>
    <message>
        <source>Buy a card and scratch it (Enter, Space)</source>
        <translation>Comprar una tarjeta y rascarla (Intro, Espacio)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Subir (+) o bajar (-) la apuesta</translation>
    </message>
    <message>
        <source>Leave the game (Esc)</source>
        <translation>Salir del juego (Esc)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Subir o bajar la apuesta</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Casillas</translation>
    </message>
    <message>
        <source>Multiplier card</source>
        <translation>Tarjeta de multiplicadores</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DEL JUEGO</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>PLAY</source>
        <comment>Scratch Card: buy a card</comment>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>Velmora Casino - Scratch Card</source>
        <translation>Velmora Casino - Rasca y gana</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Premio: %1</translation>
    </message>
    <message>
        <source>Square %1: %2</source>
        <translation>Casilla %1: %2</translation>
    </message>
    <message>
        <source>%1 mark %2</source>
        <translation>%1, marca %2</translation>
    </message>
    <message>
        <source>Square %1: covered</source>
        <translation>Casilla %1: cubierta</translation>
    </message>
    <message>
        <source>%1 mark %2, lit</source>
        <translation>%1, marca %2, encendida</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Apuesta: %1</translation>
    </message>
</context>
<context>
    <name>velmora::Tslotform</name>
    <message>
        <source>blank</source>
        <translation>vacío</translation>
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
        <source>Bet %1, chosen</source>
        <translation>Apuesta %1, elegida</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <translation>Apuesta %1</translation>
    </message>
    <message>
        <source>Bet %1 (%1)</source>
        <translation>Apostar %1 (%1)</translation>
    </message>
    <message>
        <source>Spin the reels (Space, Enter)</source>
        <translation>Girar los rodillos (Espacio, Intro)</translation>
    </message>
    <message>
        <source>Leave the machine (Esc)</source>
        <translation>Dejar la máquina (Esc)</translation>
    </message>
    <message>
        <source>BET %1</source>
        <translation>APUESTA %1</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>GIRAR</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Velmora Casino - Slots</source>
        <translation>Velmora Casino - Tragaperras</translation>
    </message>
    <message>
        <source>Reel %1, above: %2</source>
        <translation>Rodillo %1, arriba: %2</translation>
    </message>
    <message>
        <source>Reel %1: %2</source>
        <translation>Rodillo %1: %2</translation>
    </message>
    <message>
        <source>Reel %1, below: %2</source>
        <translation>Rodillo %1, abajo: %2</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Premio: %1</translation>
    </message>
</context>
<context>
    <name>velmora::VideoPokerWindow</name>
    <message>
        <source>Velmora Casino - Deuces Wild Poker</source>
        <translation>Velmora Casino - Póker Deuces Wild</translation>
    </message>
    <message>
        <source>Velmora Casino - Jacks or Better Poker</source>
        <translation>Velmora Casino - Póker Jacks or Better</translation>
    </message>
    <message>
        <source>Velmora Casino - Jokers Wild Poker</source>
        <translation>Velmora Casino - Póker Jokers Wild</translation>
    </message>
    <message>
        <source>DEAL</source>
        <comment>video poker: deal five cards</comment>
        <translation>REPARTIR</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carta %1</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, mantenida</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
    <message>
        <source>Hold or draw card %1 (%1)</source>
        <translation>Mantener o cambiar la carta %1 (%1)</translation>
    </message>
    <message>
        <source>Deal, or draw the cards not held (Space, Enter)</source>
        <translation>Repartir, o cambiar las cartas no mantenidas (Espacio, Intro)</translation>
    </message>
    <message>
        <source>Hold all five cards (H)</source>
        <translation>Mantener las cinco cartas (H)</translation>
    </message>
    <message>
        <source>Draw all five cards (D)</source>
        <translation>Cambiar las cinco cartas (D)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Subir (+) o bajar (-) la apuesta</translation>
    </message>
    <message>
        <source>Leave the table (Esc)</source>
        <translation>Dejar la mesa (Esc)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Subir o bajar la apuesta</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Tabla de pagos</translation>
    </message>
    <message>
        <source>The coach keeps this card</source>
        <translation>El asesor mantiene esta carta</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Hold All</source>
        <translation>Mantener todo</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Cambiar todo</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Premio: %1</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Apuesta: %1</translation>
    </message>
    <message>
        <source>Coach: working out the odds…</source>
        <translation>Asesor: calculando las probabilidades…</translation>
    </message>
    <message>
        <source>Coach: best %1 pays %2</source>
        <translation>Asesor: mejor opción %1, paga %2</translation>
    </message>
    <message>
        <source>Coach: best %1 pays %2  ·  your hold %3</source>
        <translation>Asesor: mejor opción %1, paga %2  ·  opción elegida %3</translation>
    </message>
    <message>
        <source>Strategy chart, %1</source>
        <translation>Tabla de estrategia, %1</translation>
    </message>
    <message>
        <source>HOLD</source>
        <comment>video poker: this card is kept</comment>
        <translation>MANTENER</translation>
    </message>
    <message>
        <source>DRAW</source>
        <comment>video poker: this card is replaced</comment>
        <translation>CAMBIAR</translation>
    </message>
    <message>
        <source>DRAW</source>
        <comment>video poker: replace the cards not held</comment>
        <translation>CAMBIAR</translation>
    </message>
    <message>
        <source>Coach: that was the best hold</source>
        <translation>Asesor: esa era la mejor opción</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DEL JUEGO</translation>
    </message>
</context>
</TS>
