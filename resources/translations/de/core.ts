<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Cards</name>
    <message>
        <source>this machine has no joker</source>
        <translation>dieser Automat hat keinen Joker</translation>
    </message>
    <message>
        <source>this machine has only one joker</source>
        <translation>dieser Automat hat nur einen Joker</translation>
    </message>
    <message>
        <source>this machine has only two jokers</source>
        <translation>dieser Automat hat nur zwei Joker</translation>
    </message>
    <message>
        <source>%1 is not a card (a rank A K Q J T 9 8 7 6 5 4 3 2 and a suit c d h s, or Jo)</source>
        <translation>%1 ist keine Karte (ein Rang A K Q J T 9 8 7 6 5 4 3 2 und eine Farbe c d h s, oder Jo)</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>5 cards expected, got %1</source>
        <translation>5 Karten erwartet, %1 erhalten</translation>
    </message>
</context>
<context>
    <name>Casino BlackJack</name>
    <message>
        <source>the shoe holds 1, 2, 4, 6 or 8 decks</source>
        <translation>der Schlitten fasst 1, 2, 4, 6 oder 8 Decks</translation>
    </message>
    <message>
        <source>splits go to 2, 3 or 4 hands</source>
        <translation>Teilen geht bis zu 2, 3 oder 4 Händen</translation>
    </message>
    <message>
        <source>the cut card goes 50 to 90 % into the shoe</source>
        <translation>die Schnittkarte steckt 50 bis 90 % tief im Schlitten</translation>
    </message>
    <message>
        <source>the shoe ran out: the cards not on the table were shuffled</source>
        <translation>der Schlitten ist leer: die Karten außerhalb des Tisches wurden gemischt</translation>
    </message>
    <message>
        <source>the cut card came out: the shoe was shuffled</source>
        <translation>die Schnittkarte kam: der Schlitten wurde gemischt</translation>
    </message>
    <message>
        <source>insurance lost</source>
        <translation>Versicherung verloren</translation>
    </message>
    <message>
        <source>%1 credit</source>
        <translation>%1 Credit</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 Credits</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>ausgezahlt: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>insurance paid %1</source>
        <translation>Versicherung zahlt %1</translation>
    </message>
    <message>
        <source>surrendered: %1 back</source>
        <translation>aufgegeben: %1 zurück</translation>
    </message>
</context>
<context>
    <name>Chart lines</name>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Natural royal flush</source>
        <translation>Natürlicher Royal Flush</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <translation>Royal Flush mit Joker</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Vier Zweier</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Four aces with a 2, 3 or 4</source>
        <translation>Vier Asse mit 2, 3 oder 4</translation>
    </message>
    <message>
        <source>Four 2s, 3s or 4s with an ace, 2, 3 or 4</source>
        <translation>Vier 2er, 3er oder 4er mit Ass, 2, 3 oder 4</translation>
    </message>
    <message>
        <source>Four aces</source>
        <translation>Vier Asse</translation>
    </message>
    <message>
        <source>Four 2s, 3s or 4s</source>
        <translation>Vier 2er, 3er oder 4er</translation>
    </message>
    <message>
        <source>Four 5s to kings</source>
        <translation>Vier 5er bis Könige</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>no high cards</source>
        <translation>keine hohe Karte</translation>
    </message>
    <message>
        <source>one high card</source>
        <translation>eine hohe Karte</translation>
    </message>
    <message>
        <source>two high cards</source>
        <translation>zwei hohe Karten</translation>
    </message>
    <message>
        <source>three high cards</source>
        <translation>drei hohe Karten</translation>
    </message>
    <message>
        <source>four high cards</source>
        <translation>vier hohe Karten</translation>
    </message>
    <message>
        <source>five high cards</source>
        <translation>fünf hohe Karten</translation>
    </message>
    <message>
        <source>%1 high cards</source>
        <translation>%1 hohe Karten</translation>
    </message>
    <message>
        <source>no gaps</source>
        <translation>keine Lücke</translation>
    </message>
    <message>
        <source>one gap</source>
        <translation>eine Lücke</translation>
    </message>
    <message>
        <source>two gaps</source>
        <translation>zwei Lücken</translation>
    </message>
    <message>
        <source>three gaps</source>
        <translation>drei Lücken</translation>
    </message>
    <message>
        <source>four gaps</source>
        <translation>vier Lücken</translation>
    </message>
    <message>
        <source>five gaps</source>
        <translation>fünf Lücken</translation>
    </message>
    <message>
        <source>%1 gaps</source>
        <translation>%1 Lücken</translation>
    </message>
    <message>
        <source>, no penalty card</source>
        <translation>, keine Strafkarte</translation>
    </message>
    <message>
        <source>, discarding a card of the suit and a card that would fit the straight</source>
        <translation>, bei Abwurf einer Karte der Farbe und einer Karte, die zur Straße passen würde</translation>
    </message>
    <message>
        <source>, discarding a card of the suit</source>
        <translation>, bei Abwurf einer Karte der Farbe</translation>
    </message>
    <message>
        <source>, discarding a card that would fit the straight</source>
        <translation>, bei Abwurf einer Karte, die zur Straße passen würde</translation>
    </message>
    <message>
        <source>, discarding </source>
        <translation>, bei Abwurf </translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>, %1 the highest</source>
        <translation>, höchste: %1</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>Redraw all</source>
        <translation>Alle neu ziehen</translation>
    </message>
    <message>
        <source>Four of a kind or better: the cards that pay</source>
        <translation>Vierling oder besser: die zahlenden Karten</translation>
    </message>
    <message>
        <source>Royal flush, four deuces or five of a kind: the cards that pay</source>
        <translation>Royal Flush, vier Zweier oder Fünfling: die zahlenden Karten</translation>
    </message>
    <message>
        <source>Royal flush or five of a kind: the cards that pay</source>
        <translation>Royal Flush oder Fünfling: die zahlenden Karten</translation>
    </message>
    <message>
        <source>Two pair or better: the cards that pay</source>
        <translation>Zwei Paare oder besser: die zahlenden Karten</translation>
    </message>
    <message>
        <source>Three of a kind or better: the cards that pay</source>
        <translation>Drilling oder besser: die zahlenden Karten</translation>
    </message>
    <message>
        <source>Three aces</source>
        <translation>Drei Asse</translation>
    </message>
    <message>
        <source>Three 2s, 3s or 4s</source>
        <translation>Drei 2er, 3er oder 4er</translation>
    </message>
    <message>
        <source>Three 5s to kings</source>
        <translation>Drei 5er bis Könige</translation>
    </message>
    <message>
        <source>Two pair, aces up</source>
        <translation>Zwei Paare, eins davon Asse</translation>
    </message>
    <message>
        <source>High pair (kings or better)</source>
        <translation>Hohes Paar (Könige oder besser)</translation>
    </message>
    <message>
        <source>High pair (jacks or better)</source>
        <translation>Hohes Paar (Buben oder besser)</translation>
    </message>
    <message>
        <source>Low pair (2s to queens)</source>
        <translation>Niedriges Paar (2er bis Damen)</translation>
    </message>
    <message>
        <source>Low pair (2s to 10s)</source>
        <translation>Niedriges Paar (2er bis 10er)</translation>
    </message>
    <message>
        <source>Pair of aces</source>
        <translation>Paar Asse</translation>
    </message>
    <message>
        <source>High pair (jacks to kings)</source>
        <translation>Hohes Paar (Buben bis Könige)</translation>
    </message>
    <message>
        <source>Low pair (2s to 4s)</source>
        <translation>Niedriges Paar (2er bis 4er)</translation>
    </message>
    <message>
        <source>Low pair (5s to 10s)</source>
        <translation>Niedriges Paar (5er bis 10er)</translation>
    </message>
    <message>
        <source>A pair</source>
        <translation>Ein Paar</translation>
    </message>
    <message>
        <source>Suited %1</source>
        <translation>%1 in einer Farbe</translation>
    </message>
    <message>
        <source>%1 to a royal flush</source>
        <translation>%1 zum Royal Flush</translation>
    </message>
    <message>
        <source>%1 to an open straight flush</source>
        <translation>%1 zum offenen Straight Flush</translation>
    </message>
    <message>
        <source>%1 to an inside straight flush</source>
        <translation>%1 zum inneren Straight Flush</translation>
    </message>
    <message>
        <source>%1 to a straight flush</source>
        <translation>%1 zum Straight Flush</translation>
    </message>
    <message>
        <source>, blocked at one end (ace low or 2 3 4)</source>
        <translation>, an einem Ende blockiert (Ass unten oder 2 3 4)</translation>
    </message>
    <message>
        <source>%1 to a flush</source>
        <translation>%1 zum Flush</translation>
    </message>
    <message>
        <source>%1 to an outside straight</source>
        <translation>%1 zur offenen Straße</translation>
    </message>
    <message>
        <source>%1 to an inside straight</source>
        <translation>%1 zur inneren Straße</translation>
    </message>
    <message>
        <source>%1 to a straight</source>
        <translation>%1 zur Straße</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>nur %1</translation>
    </message>
    <message>
        <source>%1 unsuited</source>
        <translation>%1 in verschiedenen Farben</translation>
    </message>
    <message>
        <source>One high card, %1 highest</source>
        <translation>Eine hohe Karte, höchste: %1</translation>
    </message>
    <message>
        <source>%1 unsuited high cards, %2 highest</source>
        <translation>%1 hohe Karten verschiedener Farben, höchste: %2</translation>
    </message>
    <message>
        <source>One high card</source>
        <translation>Eine hohe Karte</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>%1 joker</source>
        <translation>%1 Joker</translation>
    </message>
    <message>
        <source>%1 jokers</source>
        <translation>%1 Joker</translation>
    </message>
    <message>
        <source>%1 deuce</source>
        <translation>%1 Zweier</translation>
    </message>
    <message>
        <source>%1 deuces</source>
        <translation>%1 Zweier</translation>
    </message>
    <message>
        <source>Two or three deuces alone</source>
        <translation>Nur zwei oder drei Zweier</translation>
    </message>
    <message>
        <source>Deuces alone, every one</source>
        <translation>Nur die Zweier, alle</translation>
    </message>
    <message>
        <source>Joker alone</source>
        <translation>Nur der Joker</translation>
    </message>
    <message>
        <source>Jokers alone, every one</source>
        <translation>Nur die Joker, alle</translation>
    </message>
    <message>
        <source>%1, no deuce</source>
        <translation>%1, kein Zweier</translation>
    </message>
    <message>
        <source>%1, no joker</source>
        <translation>%1, kein Joker</translation>
    </message>
    <message>
        <source>%1, deuces counted</source>
        <translation>%1, Zweier mitgezählt</translation>
    </message>
    <message>
        <source>%1, the joker counted</source>
        <translation>%1, Joker mitgezählt</translation>
    </message>
    <message>
        <source>%1, jokers counted</source>
        <translation>%1, Joker mitgezählt</translation>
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
        <translation>ALLE ABWERFEN</translation>
    </message>
    <message>
        <source>JOKER</source>
        <translation>JOKER</translation>
    </message>
    <message>
        <source>Best was %1: %2; yours %3 — cost %4 credits</source>
        <translation>Am besten war %1: %2; Ihre Wahl %3 — kostet %4 Credits</translation>
    </message>
    <message>
        <source>HOLD %1</source>
        <translation>HALTEN %1</translation>
    </message>
    <message>
        <source>line %1: %2 beats %3</source>
        <translation>Zeile %1: %2 schlägt „%3“</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>Config file</name>
    <message>
        <source>Error reading config file. Using defaults</source>
        <translation>Fehler beim Lesen der Konfigurationsdatei. Standardwerte werden verwendet</translation>
    </message>
    <message>
        <source>Error writing config file. Credits and stats not saved</source>
        <translation>Fehler beim Schreiben der Konfigurationsdatei. Credits und Statistik nicht gespeichert</translation>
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
        <translation>Buben oder besser</translation>
    </message>
    <message>
        <source>two pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>royal flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>royal flush with the joker</source>
        <translation>Royal Flush mit Joker</translation>
    </message>
    <message>
        <source>royal flush with deuces</source>
        <translation>Royal Flush mit Zweiern</translation>
    </message>
    <message>
        <source>four deuces</source>
        <translation>vier Zweier</translation>
    </message>
    <message>
        <source>no paying hand</source>
        <translation>keine Gewinnhand</translation>
    </message>
    <message>
        <source>%1 held nothing%2%3</source>
        <translation>%1, nichts gehalten%2%3</translation>
    </message>
    <message>
        <source>%1 held all%2%3</source>
        <translation>%1, alle gehalten%2%3</translation>
    </message>
    <message>
        <source>%1 held %2%3%4</source>
        <translation>%1, gehalten %2%3%4</translation>
    </message>
    <message>
        <source>blackjack</source>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>%1, bust</source>
        <translation>%1, überkauft</translation>
    </message>
    <message>
        <source>push</source>
        <translation>unentschieden</translation>
    </message>
    <message>
        <source>dealer wins</source>
        <translation>Bank gewinnt</translation>
    </message>
    <message>
        <source>player wins</source>
        <translation>Spieler gewinnt</translation>
    </message>
    <message>
        <source>player %1 (%2), dealer %3 (%4), bet %5 doubled, %6</source>
        <translation>Spieler %1 (%2), Bank %3 (%4), Einsatz %5 verdoppelt, %6</translation>
    </message>
    <message>
        <source>player %1 (%2), dealer %3 (%4), bet %5, %6</source>
        <translation>Spieler %1 (%2), Bank %3 (%4), Einsatz %5, %6</translation>
    </message>
    <message>
        <source>win</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>lose</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>bust</source>
        <translation>überkauft</translation>
    </message>
    <message>
        <source>surrendered</source>
        <translation>aufgegeben</translation>
    </message>
    <message>
        <source>%1 doubled = %2, %3</source>
        <translation>%1 verdoppelt = %2, %3</translation>
    </message>
    <message>
        <source>%1 = %2, %3</source>
        <translation>%1 = %2, %3</translation>
    </message>
    <message>
        <source>Dealer %1 = blackjack</source>
        <translation>Bank %1 = BlackJack</translation>
    </message>
    <message>
        <source>Dealer %1 = %2, bust</source>
        <translation>Bank %1 = %2, überkauft</translation>
    </message>
    <message>
        <source>Dealer %1 = %2</source>
        <translation>Bank %1 = %2</translation>
    </message>
    <message>
        <source>; insurance %1 won</source>
        <translation>; Versicherung %1 gewonnen</translation>
    </message>
    <message>
        <source>; insurance %1 lost</source>
        <translation>; Versicherung %1 verloren</translation>
    </message>
    <message>
        <source>; player %1</source>
        <translation>; Spieler %1</translation>
    </message>
    <message>
        <source>; hand %1: %2</source>
        <translation>; Hand %1: %2</translation>
    </message>
    <message>
        <source>picked %1; drawn %2; %3 hits</source>
        <translation>gewählt %1; gezogen %2; %3 Treffer</translation>
    </message>
    <message>
        <source>picked %1; drawn %2; %3 hit (%4)</source>
        <translation>gewählt %1; gezogen %2; %3 Treffer (%4)</translation>
    </message>
    <message>
        <source>picked %1; drawn %2; %3 hits (%4)</source>
        <translation>gewählt %1; gezogen %2; %3 Treffer (%4)</translation>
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
        <source>line %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>%1 shown %2 times</source>
        <translation>%1 %2-mal aufgedeckt</translation>
    </message>
    <message>
        <source>squares %1, %2</source>
        <translation>Felder %1, %2</translation>
    </message>
    <message>
        <source>nothing three times</source>
        <translation>nichts dreimal</translation>
    </message>
    <message>
        <source>; paid %1</source>
        <translation>; zahlte %1</translation>
    </message>
    <message>
        <source>; no win</source>
        <translation>; kein Gewinn</translation>
    </message>
    <message>
        <source>, paid %1</source>
        <translation>, zahlte %1</translation>
    </message>
    <message>
        <source>, no win</source>
        <translation>, kein Gewinn</translation>
    </message>
</context>
<context>
    <name>Keno</name>
    <message>
        <source>%1 hits pay %2 to 1</source>
        <translation>%1 Treffer: %2 zu 1</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>stand</source>
        <translation>stehen</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>double</source>
        <translation>verdoppeln</translation>
    </message>
    <message>
        <source>split</source>
        <translation>teilen</translation>
    </message>
    <message>
        <source>surrender</source>
        <translation>aufgeben</translation>
    </message>
    <message>
        <source>STAND</source>
        <translation>STEHEN</translation>
    </message>
    <message>
        <source>HIT</source>
        <translation>KARTE</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>VERDOPPELN</translation>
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
        <translation>Deuces Wild (volle Auszahlung)</translation>
    </message>
    <message>
        <source>Deuces Wild (not so ugly)</source>
        <translation>Deuces Wild (not so ugly)</translation>
    </message>
    <message>
        <source>Joker Poker (kings or better)</source>
        <translation>Joker Poker (Könige oder besser)</translation>
    </message>
    <message>
        <source>3 x cherry</source>
        <translation>3 x Kirsche</translation>
    </message>
    <message>
        <source>3 x face</source>
        <translation>3 x Gesicht</translation>
    </message>
    <message>
        <source>3 x star</source>
        <translation>3 x Stern</translation>
    </message>
    <message>
        <source>3 x ant</source>
        <translation>3 x Ameise</translation>
    </message>
    <message>
        <source>3 x chick</source>
        <translation>3 x Küken</translation>
    </message>
    <message>
        <source>3 x dollar</source>
        <translation>3 x Dollar</translation>
    </message>
    <message>
        <source>2 x cherry</source>
        <translation>2 x Kirsche</translation>
    </message>
    <message>
        <source>1 x cherry</source>
        <translation>1 x Kirsche</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>GLEICHSTAND</translation>
    </message>
    <message>
        <source>DEALER WINS</source>
        <translation>BANK GEWINNT</translation>
    </message>
    <message>
        <source>PLAYER WINS</source>
        <translation>SIE GEWINNEN</translation>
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
        <translation>Spielautomat</translation>
    </message>
    <message>
        <source>Scratch Card</source>
        <translation>Rubbellos</translation>
    </message>
    <message>
        <source>Casino BlackJack</source>
        <translation>Casino-BlackJack</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>fullhouse</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <translation>Buben oder besser</translation>
    </message>
    <message>
        <source>Royal flush (J)</source>
        <translation>Royal Flush (J)</translation>
    </message>
    <message>
        <source>5 of a kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>Fullhouse</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>4 Deuces</source>
        <translation>4 Zweier</translation>
    </message>
    <message>
        <source>Royal flush (D)</source>
        <translation>Royal Flush (Z)</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Vier Asse</translation>
    </message>
    <message>
        <source>Four 2s, 3s, 4s</source>
        <translation>Vier 2er, 3er, 4er</translation>
    </message>
    <message>
        <source>Four 5s through Kings</source>
        <translation>Vier 5er bis Könige</translation>
    </message>
    <message>
        <source>Four Aces with a 2, 3 or 4</source>
        <translation>Vier Asse mit 2, 3 oder 4</translation>
    </message>
    <message>
        <source>Four 2s, 3s, 4s with an A, 2, 3 or 4</source>
        <translation>Vier 2er, 3er, 4er mit A, 2, 3 oder 4</translation>
    </message>
    <message>
        <source>Natural Royal Flush</source>
        <translation>Natürlicher Royal Flush</translation>
    </message>
    <message>
        <source>Four Deuces</source>
        <translation>Vier Zweier</translation>
    </message>
    <message>
        <source>Wild Royal Flush</source>
        <translation>Royal Flush mit Joker</translation>
    </message>
    <message>
        <source>Five of a Kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>Kings or Better</source>
        <translation>Könige oder besser</translation>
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
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>Syntaxfehler</translation>
    </message>
    <message>
        <source>&quot;name&quot; has a control character</source>
        <translation>&quot;name&quot; enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>&quot;pays&quot; is missing</source>
        <translation>&quot;pays&quot; fehlt</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>es ist ein FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>es ist ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>byte %1 (line %2, column %3)</source>
        <translation>Byte %1 (Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source>&quot;name&quot; is longer than %1 characters</source>
        <translation>&quot;name&quot; ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>line %1: pays must be five whole numbers from 0 to %2</source>
        <translation>Zeile %1: die Gewinne müssen fünf ganze Zahlen von 0 bis %2 sein</translation>
    </message>
    <message>
        <source>%1, not %2</source>
        <translation>%1, nicht %2</translation>
    </message>
    <message>
        <source>%1 (%2 given)</source>
        <translation>%1 (%2 angegeben)</translation>
    </message>
    <message>
        <source>%1 (%2 at %3 coin)</source>
        <translation>%1 (%2 bei %3 Münze)</translation>
    </message>
    <message>
        <source>%1 (%2 at %3 coins)</source>
        <translation>%1 (%2 bei %3 Münzen)</translation>
    </message>
    <message>
        <source>not a pay table: arrays and objects nested more than %1 levels deep</source>
        <translation>keine Gewinntabelle: Arrays und Objekte mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>not JSON: %1 at %2</source>
        <translation>kein JSON: %1 bei %2</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <translation>kein JSON: %1</translation>
    </message>
    <message>
        <source>not a pay table: the text is %1, not an object with &quot;family&quot; and &quot;pays&quot;</source>
        <translation>keine Gewinntabelle: der Text ist %1, kein Objekt mit &quot;family&quot; und &quot;pays&quot;</translation>
    </message>
    <message>
        <source>line %1 is given twice</source>
        <translation>Zeile %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>unknown key %1 (a table has &quot;family&quot;, &quot;name&quot; and &quot;pays&quot;)</source>
        <translation>unbekannter Schlüssel %1 (eine Tabelle hat &quot;family&quot;, &quot;name&quot; und &quot;pays&quot;)</translation>
    </message>
    <message>
        <source>&quot;family&quot; is missing (one of %1)</source>
        <translation>&quot;family&quot; fehlt (eine von %1)</translation>
    </message>
    <message>
        <source>&quot;family&quot; must be a string, not %1</source>
        <translation>&quot;family&quot; muss eine Zeichenkette sein, nicht %1</translation>
    </message>
    <message>
        <source>unknown family %1 (one of %2)</source>
        <translation>unbekannte Familie %1 (eine von %2)</translation>
    </message>
    <message>
        <source>&quot;name&quot; must be a string, not %1</source>
        <translation>&quot;name&quot; muss eine Zeichenkette sein, nicht %1</translation>
    </message>
    <message>
        <source>&quot;pays&quot; must be an object of each line&apos;s pays, not %1</source>
        <translation>&quot;pays&quot; muss ein Objekt mit den Gewinnen jeder Zeile sein, nicht %1</translation>
    </message>
    <message>
        <source>unknown line %1 in family %2</source>
        <translation>unbekannte Zeile %1 in Familie %2</translation>
    </message>
    <message>
        <source>line %1 is missing</source>
        <translation>Zeile %1 fehlt</translation>
    </message>
    <message>
        <source>not a pay table file: it is %1</source>
        <translation>keine Gewinntabellen-Datei: %1</translation>
    </message>
    <message>
        <source>too big for a pay table file (more than %1 bytes)</source>
        <translation>zu groß für eine Gewinntabellen-Datei (mehr als %1 Bytes)</translation>
    </message>
    <message>
        <source>%1 has %2 lines, the table %3</source>
        <translation>%1 hat %2 Zeilen, die Tabelle %3</translation>
    </message>
    <message>
        <source>line &quot;%1&quot;: pay %2 at %3 coins is outside 0 to %4</source>
        <translation>Zeile &quot;%1&quot;: Gewinn %2 bei %3 Münzen liegt außerhalb von 0 bis %4</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>You do not have enough practice credits for that bet. Reset the practice credits to go on.</source>
        <translation>Sie haben nicht genug Übungs-Credits für diesen Einsatz. Setzen Sie die Übungs-Credits zurück, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>You do not have enough credits to bet that much.</source>
        <translation>Sie haben nicht genug Credits für diesen Einsatz.</translation>
    </message>
    <message>
        <source>You do not have enough credits to double</source>
        <translation>Sie haben nicht genug Credits zum Verdoppeln</translation>
    </message>
    <message>
        <source>You do not have enough credits for insurance.</source>
        <translation>Sie haben nicht genug Credits für die Versicherung.</translation>
    </message>
    <message>
        <source>You do not have enough credits to double.</source>
        <translation>Sie haben nicht genug Credits zum Verdoppeln.</translation>
    </message>
    <message>
        <source>You do not have enough credits to split.</source>
        <translation>Sie haben nicht genug Credits zum Teilen.</translation>
    </message>
    <message>
        <source>You have already selected the maxmimum of 10 spots</source>
        <translation>Sie haben bereits die Höchstzahl von 10 Zahlen gewählt</translation>
    </message>
    <message>
        <source>You have not selected any spots. Click on the spots you wish to select.</source>
        <translation>Sie haben keine Zahlen gewählt. Klicken Sie auf die Zahlen, die Sie wählen möchten.</translation>
    </message>
</context>
<context>
    <name>Risk</name>
    <message>
        <source>the game has no outcomes of a short bankroll</source>
        <translation>das Spiel hat keine Ergebnisse für eine knappe Bankroll</translation>
    </message>
    <message>
        <source>the game has no outcomes</source>
        <translation>das Spiel hat keine Ergebnisse</translation>
    </message>
    <message>
        <source>a chance of the outcomes of a short bankroll is not between 0 and 1</source>
        <translation>eine Wahrscheinlichkeit der Ergebnisse einer knappen Bankroll liegt nicht zwischen 0 und 1</translation>
    </message>
    <message>
        <source>a chance of the outcomes is not between 0 and 1</source>
        <translation>eine Wahrscheinlichkeit der Ergebnisse liegt nicht zwischen 0 und 1</translation>
    </message>
    <message>
        <source>a result of the outcomes of a short bankroll is out of range</source>
        <translation>ein Ergebnis einer knappen Bankroll liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>a result of the outcomes is out of range</source>
        <translation>ein Ergebnis liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the chances of the outcomes of a short bankroll do not add up to 1</source>
        <translation>die Wahrscheinlichkeiten der Ergebnisse einer knappen Bankroll ergeben zusammen nicht 1</translation>
    </message>
    <message>
        <source>the chances of the outcomes do not add up to 1</source>
        <translation>die Wahrscheinlichkeiten der Ergebnisse ergeben zusammen nicht 1</translation>
    </message>
    <message>
        <source>the bet is out of range</source>
        <translation>der Einsatz liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>a short bankroll&apos;s round loses more than its stake</source>
        <translation>eine Runde mit knapper Bankroll verliert mehr als ihren Einsatz</translation>
    </message>
    <message>
        <source>a game of the session has no outcomes</source>
        <translation>ein Spiel der Sitzung hat keine Ergebnisse</translation>
    </message>
    <message>
        <source>a round of the session names no game</source>
        <translation>eine Runde der Sitzung nennt kein Spiel</translation>
    </message>
    <message>
        <source>the session&apos;s results spread too widely to follow</source>
        <translation>die Ergebnisse der Sitzung streuen zu weit, um sie zu verfolgen</translation>
    </message>
    <message>
        <source>the bet is %1 credits; a round needs a stake</source>
        <translation>der Einsatz ist %1 Credits; eine Runde braucht einen Einsatz</translation>
    </message>
    <message>
        <source>%1 is played at a bet of 1 credit; coins are for poker machines</source>
        <translation>%1 wird mit 1 Credit Einsatz gespielt; Münzen gibt es nur an Pokerautomaten</translation>
    </message>
    <message>
        <source>unknown machine &quot;%1&quot;</source>
        <translation>unbekannter Automat &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a poker machine takes 1 to 5 coins, not %1</source>
        <translation>ein Pokerautomat nimmt 1 bis 5 Münzen, nicht %1</translation>
    </message>
    <message>
        <source>the analysis of &quot;%1&quot; did not complete</source>
        <translation>die Analyse von &quot;%1&quot; wurde nicht abgeschlossen</translation>
    </message>
    <message>
        <source>the bankroll must be 1 to %1 credits, not %2</source>
        <translation>die Bankroll muss 1 bis %1 Credits betragen, nicht %2</translation>
    </message>
    <message>
        <source>the rounds must be 1 to %1, not %2</source>
        <translation>die Rundenzahl muss 1 bis %1 sein, nicht %2</translation>
    </message>
    <message>
        <source>the target must be above the bankroll of %1 credits and at most %2, not %3</source>
        <translation>das Ziel muss über der Bankroll von %1 Credits liegen und höchstens %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>the bankroll spreads too far to follow %1 rounds of %2; ask fewer rounds</source>
        <translation>die Bankroll streut zu weit, um %1 Runden von %2 zu verfolgen; fragen Sie nach weniger Runden</translation>
    </message>
    <message>
        <source>a chance of %1 is not between 0 and 1</source>
        <translation>eine Wahrscheinlichkeit von %1 liegt nicht zwischen 0 und 1</translation>
    </message>
    <message>
        <source>a result of %1 is out of range</source>
        <translation>ein Ergebnis von %1 liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the chances of %1 do not add up to 1</source>
        <translation>die Wahrscheinlichkeiten von %1 ergeben zusammen nicht 1</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>a joker appears twice</source>
        <translation>ein Joker kommt zweimal vor</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>5 cards expected, got %1</source>
        <translation>5 Karten erwartet, %1 erhalten</translation>
    </message>
    <message>
        <source>%1 is marked wild: give the deuce as dealt</source>
        <translation>%1 ist als Joker markiert: Geben Sie den Zweier so an, wie er kam</translation>
    </message>
    <message>
        <source>this machine has no joker</source>
        <translation>dieser Automat hat keinen Joker</translation>
    </message>
    <message>
        <source>this machine has only one joker</source>
        <translation>dieser Automat hat nur einen Joker</translation>
    </message>
    <message>
        <source>this machine has only two jokers</source>
        <translation>dieser Automat hat nur zwei Joker</translation>
    </message>
    <message>
        <source>card number %1 is not in this machine&apos;s deck of %2 cards</source>
        <translation>Kartennummer %1 gehört nicht zum Deck dieses Automaten mit %2 Karten</translation>
    </message>
    <message>
        <source>DISCARD ALL</source>
        <translation>ALLE ABWERFEN</translation>
    </message>
    <message>
        <source>HOLD %1</source>
        <translation>HALTEN %1</translation>
    </message>
    <message>
        <source>A hand is already dealt: draw it first.</source>
        <translation>Es liegt bereits eine Hand: Ziehen Sie zuerst.</translation>
    </message>
    <message>
        <source>This hand cannot be analysed on this machine.</source>
        <translation>Diese Hand kann auf diesem Automaten nicht analysiert werden.</translation>
    </message>
    <message>
        <source>This machine&apos;s pay table cannot be played: %1.</source>
        <translation>Die Gewinntabelle dieses Automaten ist nicht spielbar: %1.</translation>
    </message>
    <message>
        <source>Not a hand of this machine: %1.</source>
        <translation>Keine Hand dieses Automaten: %1.</translation>
    </message>
</context>
</TS>
