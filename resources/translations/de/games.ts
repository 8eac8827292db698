<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>velmora::Tbjackform</name>
    <message>
        <source>Player has: BLACKJACK!</source>
        <translation>Spieler: BLACKJACK!</translation>
    </message>
    <message>
        <source>Dealer has: BLACKJACK!</source>
        <translation>Bank: BLACKJACK!</translation>
    </message>
    <message>
        <source>Player has: %1 BUST</source>
        <translation>Spieler: %1 ÜBERKAUFT</translation>
    </message>
    <message>
        <source>Dealer has: %1 BUST</source>
        <translation>Bank: %1 ÜBERKAUFT</translation>
    </message>
    <message>
        <source>Player has: %1</source>
        <translation>Spieler: %1</translation>
    </message>
    <message>
        <source>Dealer has: %1</source>
        <translation>Bank: %1</translation>
    </message>
    <message>
        <source>Deal a new round (Enter)</source>
        <translation>Neue Runde geben (Enter)</translation>
    </message>
    <message>
        <source>Take another card (H)</source>
        <translation>Noch eine Karte nehmen (H)</translation>
    </message>
    <message>
        <source>Take no more cards (S)</source>
        <translation>Keine Karte mehr nehmen (S)</translation>
    </message>
    <message>
        <source>Double the bet for one more card (D)</source>
        <translation>Einsatz verdoppeln für genau eine weitere Karte (D)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Einsatz erhöhen (+) oder senken (-)</translation>
    </message>
    <message>
        <source>Leave the table (Esc)</source>
        <translation>Tisch verlassen (Esc)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Einsatz erhöhen oder senken</translation>
    </message>
    <message>
        <source>Dealers Hand</source>
        <translation>Hand der Bank</translation>
    </message>
    <message>
        <source>Players Hand</source>
        <translation>Hand des Spielers</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>DEAL</source>
        <comment>BlackJack: deal a round</comment>
        <translation>GEBEN</translation>
    </message>
    <message>
        <source>HIT</source>
        <comment>BlackJack: take a card</comment>
        <translation>KARTE</translation>
    </message>
    <message>
        <source>STAND</source>
        <comment>BlackJack: take no more cards</comment>
        <translation>STEHEN</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <comment>BlackJack: double the bet</comment>
        <translation>VERDOPPELN</translation>
    </message>
    <message>
        <source>Velmora Casino - BlackJack</source>
        <translation>Velmora Casino - BlackJack</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Einsatz: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gewinn: %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Player card %1: %2</source>
        <translation>Karte %1 des Spielers: %2</translation>
    </message>
    <message>
        <source>Dealer card %1: %2</source>
        <translation>Karte %1 der Bank: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Coach&lt;/b&gt; (expected credits)</source>
        <translation>&lt;b&gt;Coach&lt;/b&gt; (erwartete Credits)</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIELENDE</translation>
    </message>
</context>
<context>
    <name>velmora::Tkenoform</name>
    <message>
        <source>Cursor on %1</source>
        <translation>Cursor auf %1</translation>
    </message>
    <message>
        <source>Spot %1, picked, hit</source>
        <translation>Zahl %1, gewählt, Treffer</translation>
    </message>
    <message>
        <source>Spot %1, picked</source>
        <translation>Zahl %1, gewählt</translation>
    </message>
    <message>
        <source>Spot %1, hit</source>
        <translation>Zahl %1, Treffer</translation>
    </message>
    <message>
        <source>Spot %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>Arrows or a spot&apos;s number move the cursor; Space picks its spot</source>
        <translation>Pfeiltasten oder eine getippte Zahl bewegen den Cursor; die Leertaste wählt die Zahl darunter</translation>
    </message>
    <message>
        <source>Draw the twenty balls (Enter)</source>
        <translation>Die zwanzig Kugeln ziehen (Enter)</translation>
    </message>
    <message>
        <source>Clear the picks (C)</source>
        <translation>Auswahl löschen (C)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Einsatz erhöhen (+) oder senken (-)</translation>
    </message>
    <message>
        <source>Leave the game (Esc)</source>
        <translation>Spiel verlassen (Esc)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Einsatz erhöhen oder senken</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>Keno: the 80 spots</comment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>SELECTED: %1</source>
        <translation>GEWÄHLT: %1</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>Keno: start the draw</comment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Keno: clear the picks</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Einsatz: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gewinn: %1</translation>
    </message>
    <message>
        <source>Velmora Casino Keno</source>
        <translation>Velmora Casino Keno</translation>
    </message>
    <message>
        <source>HITS: %1</source>
        <translation>TREFFER: %1</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIELENDE</translation>
    </message>
</context>
<context>
    <name>velmora::Tscratchform</name>
    <message>
        <source>Buy a card and scratch it (Enter, Space)</source>
        <translation>Ein Los kaufen und rubbeln (Enter, Leertaste)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Einsatz erhöhen (+) oder senken (-)</translation>
    </message>
    <message>
        <source>Leave the game (Esc)</source>
        <translation>Spiel verlassen (Esc)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Einsatz erhöhen oder senken</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Multiplier card</source>
        <translation>Multiplikatorkarte</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIELENDE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>PLAY</source>
        <comment>Scratch Card: buy a card</comment>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <source>Velmora Casino - Scratch Card</source>
        <translation>Velmora Casino - Rubbellos</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gewinn: %1</translation>
    </message>
    <message>
        <source>Square %1: %2</source>
        <translation>Feld %1: %2</translation>
    </message>
    <message>
        <source>%1 mark %2</source>
        <translation>%1, Markierung %2</translation>
    </message>
    <message>
        <source>Square %1: covered</source>
        <translation>Feld %1: verdeckt</translation>
    </message>
    <message>
        <source>%1 mark %2, lit</source>
        <translation>%1, Markierung %2, leuchtet</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Einsatz: %1</translation>
    </message>
</context>
<context>
    <name>velmora::Tslotform</name>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>cherry</source>
        <translation>Kirsche</translation>
    </message>
    <message>
        <source>face</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>ant</source>
        <translation>Ameise</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>Küken</translation>
    </message>
    <message>
        <source>dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Bet %1, chosen</source>
        <translation>Einsatz %1, gewählt</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <translation>Einsatz %1</translation>
    </message>
    <message>
        <source>Bet %1 (%1)</source>
        <translation>Einsatz %1 (%1)</translation>
    </message>
    <message>
        <source>Spin the reels (Space, Enter)</source>
        <translation>Walzen drehen (Leertaste, Enter)</translation>
    </message>
    <message>
        <source>Leave the machine (Esc)</source>
        <translation>Automat verlassen (Esc)</translation>
    </message>
    <message>
        <source>BET %1</source>
        <translation>EINSATZ %1</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>DREHEN</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Velmora Casino - Slots</source>
        <translation>Velmora Casino - Spielautomat</translation>
    </message>
    <message>
        <source>Reel %1, above: %2</source>
        <translation>Walze %1, oben: %2</translation>
    </message>
    <message>
        <source>Reel %1: %2</source>
        <translation>Walze %1: %2</translation>
    </message>
    <message>
        <source>Reel %1, below: %2</source>
        <translation>Walze %1, unten: %2</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gewinn: %1</translation>
    </message>
</context>
<context>
    <name>velmora::VideoPokerWindow</name>
    <message>
        <source>Velmora Casino - Deuces Wild Poker</source>
        <translation>Velmora Casino - Deuces Wild Poker</translation>
    </message>
    <message>
        <source>Velmora Casino - Jacks or Better Poker</source>
        <translation>Velmora Casino - Jacks or Better Poker</translation>
    </message>
    <message>
        <source>Velmora Casino - Jokers Wild Poker</source>
        <translation>Velmora Casino - Jokers Wild Poker</translation>
    </message>
    <message>
        <source>DEAL</source>
        <comment>video poker: deal five cards</comment>
        <translation>GEBEN</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>Hold or draw card %1 (%1)</source>
        <translation>Karte %1 halten oder neu ziehen (%1)</translation>
    </message>
    <message>
        <source>Deal, or draw the cards not held (Space, Enter)</source>
        <translation>Geben oder die nicht gehaltenen Karten neu ziehen (Leertaste, Enter)</translation>
    </message>
    <message>
        <source>Hold all five cards (H)</source>
        <translation>Alle fünf Karten halten (H)</translation>
    </message>
    <message>
        <source>Draw all five cards (D)</source>
        <translation>Alle fünf Karten neu ziehen (D)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Einsatz erhöhen (+) oder senken (-)</translation>
    </message>
    <message>
        <source>Leave the table (Esc)</source>
        <translation>Tisch verlassen (Esc)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Einsatz erhöhen oder senken</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Gewinntabelle</translation>
    </message>
    <message>
        <source>The coach keeps this card</source>
        <translation>Der Coach hält diese Karte</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Hold All</source>
        <translation>Alle halten</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Alle ziehen</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gewinn: %1</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Einsatz: %1</translation>
    </message>
    <message>
        <source>Coach: working out the odds…</source>
        <translation>Coach: berechnet die Gewinnchancen…</translation>
    </message>
    <message>
        <source>Coach: best %1 pays %2</source>
        <translation>Coach: beste Wahl %1 zahlt %2</translation>
    </message>
    <message>
        <source>Coach: best %1 pays %2  ·  your hold %3</source>
        <translation>Coach: beste Wahl %1 zahlt %2  ·  Ihre Wahl %3</translation>
    </message>
    <message>
        <source>Strategy chart, %1</source>
        <translation>Strategietabelle, %1</translation>
    </message>
    <message>
        <source>HOLD</source>
        <comment>video poker: this card is kept</comment>
        <translation>HALTEN</translation>
    </message>
    <message>
        <source>DRAW</source>
        <comment>video poker: this card is replaced</comment>
        <translation>ZIEHEN</translation>
    </message>
    <message>
        <source>DRAW</source>
        <comment>video poker: replace the cards not held</comment>
        <translation>ZIEHEN</translation>
    </message>
    <message>
        <source>Coach: that was the best hold</source>
        <translation>Coach: Sie haben richtig gehalten</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIELENDE</translation>
    </message>
</context>
</TS>
