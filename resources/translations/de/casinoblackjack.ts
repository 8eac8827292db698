<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>velmora::CasinoBlackjackWindow</name>
    <message>
        <source>STAND</source>
        <comment>BlackJack button: take no more cards</comment>
        <translation>STEHEN</translation>
    </message>
    <message>
        <source>HIT</source>
        <comment>BlackJack button: take a card</comment>
        <translation>KARTE</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <comment>BlackJack button: double the bet, one card</comment>
        <translation>VERDOPPELN</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <comment>BlackJack button: split a pair into two hands</comment>
        <translation>TEILEN</translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <comment>BlackJack button: give up the hand, half the bet back</comment>
        <translation>AUFGEBEN</translation>
    </message>
    <message>
        <source>NO INSURANCE</source>
        <comment>BlackJack button: play on without insurance</comment>
        <translation>KEINE VERSICHERUNG</translation>
    </message>
    <message>
        <source>NO SURRENDER</source>
        <comment>BlackJack button: play on, not giving up</comment>
        <translation>NICHT AUFGEBEN</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <comment>credits staked on a round</comment>
        <translation>Einsatz: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <comment>credits a round paid</comment>
        <translation>Gewinn: %1</translation>
    </message>
    <message>
        <source>BLACKJACK</source>
        <comment>a hand&apos;s total: an ace and a ten</comment>
        <translation>BLACKJACK</translation>
    </message>
    <message>
        <source>%1 BUST</source>
        <comment>a hand&apos;s total over 21</comment>
        <translation>%1 ÜBERKAUFT</translation>
    </message>
    <message>
        <source>soft %1</source>
        <comment>a hand&apos;s total, an ace counted 11</comment>
        <translation>weiche %1</translation>
    </message>
    <message>
        <source>Bet %1, doubled</source>
        <translation>Einsatz %1, verdoppelt</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <comment>a hand&apos;s stake</comment>
        <translation>Einsatz %1</translation>
    </message>
    <message>
        <source>WIN: %1 back</source>
        <comment>a hand&apos;s result, credits returned</comment>
        <translation>GEWINN: %1 zurück</translation>
    </message>
    <message>
        <source>BLACKJACK: %1 back</source>
        <comment>a hand&apos;s result, credits returned</comment>
        <translation>BLACKJACK: %1 zurück</translation>
    </message>
    <message>
        <source>PUSH: %1 back</source>
        <comment>a hand&apos;s result, a tie: credits returned</comment>
        <translation>GLEICHSTAND: %1 zurück</translation>
    </message>
    <message>
        <source>LOSE %1</source>
        <comment>a hand&apos;s result, credits lost</comment>
        <translation>VERLOREN: %1</translation>
    </message>
    <message>
        <source>BUST: lose %1</source>
        <comment>a hand&apos;s result over 21, credits lost</comment>
        <translation>ÜBERKAUFT: %1 verloren</translation>
    </message>
    <message>
        <source>SURRENDER: %1 back</source>
        <comment>a hand&apos;s result, given up: credits returned</comment>
        <translation>AUFGEGEBEN: %1 zurück</translation>
    </message>
    <message>
        <source>shows an ace</source>
        <translation>zeigt ein Ass</translation>
    </message>
    <message>
        <source>shows a two</source>
        <translation>zeigt eine Zwei</translation>
    </message>
    <message>
        <source>shows a three</source>
        <translation>zeigt eine Drei</translation>
    </message>
    <message>
        <source>shows a four</source>
        <translation>zeigt eine Vier</translation>
    </message>
    <message>
        <source>shows a five</source>
        <translation>zeigt eine Fünf</translation>
    </message>
    <message>
        <source>shows a six</source>
        <translation>zeigt eine Sechs</translation>
    </message>
    <message>
        <source>shows a seven</source>
        <translation>zeigt eine Sieben</translation>
    </message>
    <message>
        <source>shows an eight</source>
        <translation>zeigt eine Acht</translation>
    </message>
    <message>
        <source>shows a nine</source>
        <translation>zeigt eine Neun</translation>
    </message>
    <message>
        <source>shows a ten</source>
        <translation>zeigt eine Zehn</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 6 TO 5</source>
        <comment>printed on the felt</comment>
        <translation>BLACKJACK ZAHLT 6 ZU 5</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <comment>printed on the felt</comment>
        <translation>BLACKJACK ZAHLT 3 ZU 2</translation>
    </message>
    <message>
        <source>1 deck</source>
        <comment>printed on the felt</comment>
        <translation>1 Deck</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <comment>printed on the felt</comment>
        <translation>%1 Decks</translation>
    </message>
    <message>
        <source>Dealer hits soft 17</source>
        <comment>printed on the felt</comment>
        <translation>Die Bank zieht bei weicher 17</translation>
    </message>
    <message>
        <source>Dealer must stand on all 17s</source>
        <comment>printed on the felt</comment>
        <translation>Die Bank steht bei jeder 17</translation>
    </message>
    <message>
        <source>Insurance pays 2 to 1</source>
        <comment>printed on the felt</comment>
        <translation>Versicherung zahlt 2 zu 1</translation>
    </message>
    <message>
        <source>No hole card</source>
        <comment>printed on the felt</comment>
        <translation>Keine verdeckte Karte</translation>
    </message>
    <message>
        <source>Velmora Casino - Casino BlackJack</source>
        <translation>Velmora Casino - Casino-BlackJack</translation>
    </message>
    <message>
        <source>Dealer</source>
        <comment>heading over the dealer&apos;s cards</comment>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Count (C)</source>
        <comment>the Hi-Lo card count; C is its key</comment>
        <translation>Zählung (C)</translation>
    </message>
    <message>
        <source>Show the Hi-Lo running count and the true count (C)</source>
        <translation>Die laufende und die echte Hi-Lo-Zählung zeigen (C)</translation>
    </message>
    <message>
        <source>Basic strategy</source>
        <translation>Grundstrategie</translation>
    </message>
    <message>
        <source>The coach also says what the basic-strategy chart of these rules plays, and whether the cards left change it</source>
        <translation>Der Coach nennt auch den Zug der Grundstrategietabelle dieser Regeln und ob die restlichen Karten daran etwas ändern</translation>
    </message>
    <message>
        <source>DEAL</source>
        <comment>BlackJack button: deal a round</comment>
        <translation>GEBEN</translation>
    </message>
    <message>
        <source>Deal a new round (D or Enter)</source>
        <translation>Eine neue Runde geben (D oder Enter)</translation>
    </message>
    <message>
        <source>Take another card (H)</source>
        <translation>Noch eine Karte nehmen (H)</translation>
    </message>
    <message>
        <source>Take no more cards on this hand (S)</source>
        <translation>Keine weitere Karte für diese Hand (S)</translation>
    </message>
    <message>
        <source>Double the bet for exactly one more card (O)</source>
        <translation>Den Einsatz verdoppeln für genau eine weitere Karte (O)</translation>
    </message>
    <message>
        <source>Split the pair into two hands, a bet each (P)</source>
        <translation>Das Paar in zwei Hände teilen, mit je einem Einsatz (P)</translation>
    </message>
    <message>
        <source>Give up the hand for half the bet back (R)</source>
        <translation>Die Hand aufgeben, die Hälfte des Einsatzes zurück (R)</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>button: leave the table</comment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Leave the table (Esc)</source>
        <translation>Den Tisch verlassen (Esc)</translation>
    </message>
    <message>
        <source>INSURANCE</source>
        <comment>BlackJack button: take insurance</comment>
        <translation>VERSICHERUNG</translation>
    </message>
    <message>
        <source>Half the bet against a dealer blackjack; pays 2 to 1 (I)</source>
        <translation>Der halbe Einsatz gegen einen BlackJack der Bank; zahlt 2 zu 1 (I)</translation>
    </message>
    <message>
        <source>Play on without insurance (N)</source>
        <translation>Ohne Versicherung weiterspielen (N)</translation>
    </message>
    <message>
        <source>RULES</source>
        <comment>button: the house&apos;s rules</comment>
        <translation>REGELN</translation>
    </message>
    <message>
        <source>Choose the house&apos;s rules, between rounds</source>
        <translation>Die Regeln des Hauses wählen, zwischen den Runden</translation>
    </message>
    <message>
        <source>COUNT DRILL</source>
        <comment>button: practise the Hi-Lo count</comment>
        <translation>ZÄHLDRILL</translation>
    </message>
    <message>
        <source>Practise the Hi-Lo count on a shoe of its own</source>
        <translation>Die Hi-Lo-Zählung an einem eigenen Schlitten üben</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Einsatz erhöhen (+) oder senken (-)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Einsatz erhöhen oder senken</translation>
    </message>
    <message>
        <source>Dealer card %1: %2</source>
        <translation>Karte %1 der Bank: %2</translation>
    </message>
    <message>
        <source>face down</source>
        <comment>the dealer&apos;s hole card</comment>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Hand %1 card %2: %3</source>
        <translation>Hand %1, Karte %2: %3</translation>
    </message>
    <message>
        <source>Hand %1: %2, %3, playing</source>
        <comment>read by a screen reader</comment>
        <translation>Hand %1: %2, %3, am Zug</translation>
    </message>
    <message>
        <source>Hand %1: %2, %3</source>
        <comment>read by a screen reader</comment>
        <translation>Hand %1: %2, %3</translation>
    </message>
    <message>
        <source>Shoe: %1 of %2 left</source>
        <translation>Schlitten: %1 von %2 übrig</translation>
    </message>
    <message>
        <source>Cut card out: new shoe next</source>
        <translation>Schnittkarte kam: neu mischen</translation>
    </message>
    <message>
        <source>Cut card in %1 cards</source>
        <comment>cards left before it</comment>
        <translation>Schnittkarte in %1 Karten</translation>
    </message>
    <message>
        <source>Running count %1
True count %2</source>
        <comment>the Hi-Lo count</comment>
        <translation>Laufende Zählung %1
Echte Zählung %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Coach&lt;/b&gt; (expected credits)</source>
        <comment>the coach panel&apos;s heading</comment>
        <translation>&lt;b&gt;Coach&lt;/b&gt; (erwartete Credits)</translation>
    </message>
    <message>
        <source>Basic strategy: working out the chart…</source>
        <translation>Grundstrategie: Tabelle wird berechnet…</translation>
    </message>
    <message>
        <source>Basic strategy says %1, as the cards left do</source>
        <translation>Die Grundstrategie sagt %1, wie die restlichen Karten</translation>
    </message>
    <message>
        <source>Basic strategy says %1; the cards left say %2</source>
        <translation>Die Grundstrategie sagt %1; die restlichen Karten sagen %2</translation>
    </message>
    <message>
        <source>This session: %1 moves, %2 not the best, cost %3 credits</source>
        <translation>Diese Sitzung: %1 Züge, %2 nicht die besten, Kosten %3 Credits</translation>
    </message>
    <message>
        <source>The cut card came out: a new shoe.</source>
        <translation>Die Schnittkarte kam: ein neuer Schlitten.</translation>
    </message>
    <message>
        <source>The dealer shows an ace: insurance?</source>
        <translation>Die Bank zeigt ein Ass: Versicherung?</translation>
    </message>
    <message>
        <source>The dealer shows a ten: surrender before the peek?</source>
        <translation>Die Bank zeigt eine Zehn: aufgeben, bevor sie prüft?</translation>
    </message>
    <message>
        <source>Dealer blackjack.</source>
        <translation>BlackJack der Bank.</translation>
    </message>
    <message>
        <source>Insurance paid %1.</source>
        <comment>credits</comment>
        <translation>Die Versicherung zahlt %1.</translation>
    </message>
    <message>
        <source>Insurance lost.</source>
        <translation>Versicherung verloren.</translation>
    </message>
    <message>
        <source>You win %1.</source>
        <comment>credits</comment>
        <translation>Sie gewinnen %1.</translation>
    </message>
    <message>
        <source>You lose %1.</source>
        <comment>credits</comment>
        <translation>Sie verlieren %1.</translation>
    </message>
    <message>
        <source>Even: your stake back.</source>
        <translation>Ausgeglichen: Ihr Einsatz zurück.</translation>
    </message>
    <message>
        <source>Playing hand %1 of %2.</source>
        <translation>Hand %1 von %2 ist am Zug.</translation>
    </message>
    <message>
        <source>No dealer blackjack: insurance lost.</source>
        <translation>Kein BlackJack der Bank: Versicherung verloren.</translation>
    </message>
    <message>
        <source>Best was %1: %2; yours %3 %4 — cost %5 credits</source>
        <translation>Am besten war %1: %2; Ihr Zug %3 %4 — Kosten %5 Credits</translation>
    </message>
    <message>
        <source>%1 The rules hold until the suite closes.</source>
        <comment>%1: why they were not saved</comment>
        <translation>%1 Die Regeln gelten, bis Velmora Casino beendet wird.</translation>
    </message>
    <message>
        <source>New rules, a new shoe: %1.</source>
        <comment>%1: the rules, listed</comment>
        <translation>Neue Regeln, neuer Schlitten: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::CasinoRulesDialog</name>
    <message>
        <source>%1 is not a choice of the table</source>
        <comment>%1: a key</comment>
        <translation>%1 ist am Tisch nicht wählbar</translation>
    </message>
    <message>
        <source>%1 are not a choice of the table</source>
        <comment>%1: keys</comment>
        <translation>%1 sind am Tisch nicht wählbar</translation>
    </message>
    <message>
        <source>The Casino BlackJack rules in the preferences file %1 cannot be dealt (%2): the table deals its usual rules until new ones are chosen.</source>
        <translation>Die Casino-BlackJack-Regeln in der Einstellungsdatei %1 lassen sich nicht spielen (%2): Der Tisch spielt nach seinen üblichen Regeln, bis neue gewählt werden.</translation>
    </message>
    <message>
        <source>The Casino BlackJack rules could not be saved.</source>
        <translation>Die Casino-BlackJack-Regeln konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>1 deck</source>
        <comment>a rule in a list</comment>
        <translation>1 Deck</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 Decks</translation>
    </message>
    <message>
        <source>dealer hits soft 17</source>
        <translation>die Bank zieht bei weicher 17</translation>
    </message>
    <message>
        <source>dealer stands on soft 17</source>
        <translation>die Bank steht bei weicher 17</translation>
    </message>
    <message>
        <source>double any two</source>
        <translation>verdoppeln auf zwei beliebige Karten</translation>
    </message>
    <message>
        <source>double 9-11</source>
        <translation>verdoppeln auf 9-11</translation>
    </message>
    <message>
        <source>double 10-11</source>
        <translation>verdoppeln auf 10-11</translation>
    </message>
    <message>
        <source>double after split</source>
        <translation>verdoppeln nach dem Teilen</translation>
    </message>
    <message>
        <source>no double after split</source>
        <translation>kein Verdoppeln nach dem Teilen</translation>
    </message>
    <message>
        <source>split to %1 hands</source>
        <translation>teilen bis %1 Hände</translation>
    </message>
    <message>
        <source>resplit aces</source>
        <translation>Asse erneut teilen</translation>
    </message>
    <message>
        <source>hit split aces</source>
        <translation>Karten auf geteilte Asse</translation>
    </message>
    <message>
        <source>no surrender</source>
        <translation>kein Aufgeben</translation>
    </message>
    <message>
        <source>late surrender</source>
        <translation>spätes Aufgeben</translation>
    </message>
    <message>
        <source>early surrender</source>
        <translation>frühes Aufgeben</translation>
    </message>
    <message>
        <source>the dealer peeks</source>
        <translation>die Bank prüft auf BlackJack</translation>
    </message>
    <message>
        <source>no hole card, all lost to a blackjack</source>
        <translation>keine verdeckte Karte, bei BlackJack alles verloren</translation>
    </message>
    <message>
        <source>no hole card, the original bet lost to a blackjack</source>
        <translation>keine verdeckte Karte, bei BlackJack der Grundeinsatz verloren</translation>
    </message>
    <message>
        <source>blackjack pays 6:5</source>
        <translation>BlackJack zahlt 6:5</translation>
    </message>
    <message>
        <source>blackjack pays 3:2</source>
        <translation>BlackJack zahlt 3:2</translation>
    </message>
    <message>
        <source>cut card at %1 %</source>
        <translation>Schnittkarte bei %1&#xa0;%</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the rules of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Velmora Casino - Casino BlackJack rules</source>
        <translation>Velmora Casino - Casino-BlackJack-Regeln</translation>
    </message>
    <message>
        <source>How many decks the shoe holds</source>
        <translation>Wie viele Decks der Schlitten enthält</translation>
    </message>
    <message>
        <source>stands on soft 17</source>
        <comment>the dealer</comment>
        <translation>steht bei weicher 17</translation>
    </message>
    <message>
        <source>hits soft 17</source>
        <comment>the dealer</comment>
        <translation>zieht bei weicher 17</translation>
    </message>
    <message>
        <source>What the dealer does with a soft 17 (an ace counted 11)</source>
        <translation>Was die Bank bei einer weichen 17 tut (ein Ass zählt 11)</translation>
    </message>
    <message>
        <source>any two cards</source>
        <comment>double on</comment>
        <translation>zwei beliebige Karten</translation>
    </message>
    <message>
        <source>9, 10 or 11 only</source>
        <comment>double on</comment>
        <translation>nur 9, 10 oder 11</translation>
    </message>
    <message>
        <source>10 or 11 only</source>
        <comment>double on</comment>
        <translation>nur 10 oder 11</translation>
    </message>
    <message>
        <source>The first two cards the player may double on</source>
        <translation>Auf welche ersten zwei Karten der Spieler verdoppeln darf</translation>
    </message>
    <message>
        <source>Double after a split</source>
        <translation>Verdoppeln nach dem Teilen</translation>
    </message>
    <message>
        <source>A hand made by splitting may be doubled</source>
        <translation>Eine durch Teilen entstandene Hand darf verdoppeln</translation>
    </message>
    <message>
        <source>2 hands</source>
        <comment>split to</comment>
        <translation>2 Hände</translation>
    </message>
    <message>
        <source>3 hands</source>
        <comment>split to</comment>
        <translation>3 Hände</translation>
    </message>
    <message>
        <source>4 hands</source>
        <comment>split to</comment>
        <translation>4 Hände</translation>
    </message>
    <message>
        <source>How many hands splitting may make at most</source>
        <translation>Wie viele Hände das Teilen höchstens ergeben darf</translation>
    </message>
    <message>
        <source>Resplit aces</source>
        <translation>Asse erneut teilen</translation>
    </message>
    <message>
        <source>A split ace that draws an ace may be split again</source>
        <translation>Ein geteiltes Ass, das ein Ass erhält, darf erneut geteilt werden</translation>
    </message>
    <message>
        <source>Hit split aces</source>
        <translation>Karten auf geteilte Asse</translation>
    </message>
    <message>
        <source>Split aces may take more than one card each (and be doubled where allowed)</source>
        <translation>Geteilte Asse dürfen je mehr als eine Karte nehmen (und, wo erlaubt, verdoppeln)</translation>
    </message>
    <message>
        <source>none</source>
        <comment>surrender</comment>
        <translation>nicht erlaubt</translation>
    </message>
    <message>
        <source>late (after the peek)</source>
        <comment>surrender</comment>
        <translation>spät (nach dem Prüfen)</translation>
    </message>
    <message>
        <source>early (before it)</source>
        <comment>surrender: before the dealer&apos;s peek</comment>
        <translation>früh (davor)</translation>
    </message>
    <message>
        <source>Giving up the first two cards for half the bet back</source>
        <translation>Die ersten zwei Karten aufgeben, die Hälfte des Einsatzes zurück</translation>
    </message>
    <message>
        <source>the dealer peeks for blackjack</source>
        <translation>die Bank prüft auf BlackJack</translation>
    </message>
    <message>
        <source>no hole card: all staked is lost</source>
        <translation>keine verdeckte Karte: der ganze Einsatz verloren</translation>
    </message>
    <message>
        <source>no hole card: only the original bet is lost</source>
        <translation>keine verdeckte Karte: nur der Grundeinsatz verloren</translation>
    </message>
    <message>
        <source>Whether the dealer checks for blackjack before the player acts</source>
        <translation>Ob die Bank auf BlackJack prüft, bevor der Spieler handelt</translation>
    </message>
    <message>
        <source>3 to 2</source>
        <comment>blackjack pays</comment>
        <translation>3 zu 2</translation>
    </message>
    <message>
        <source>6 to 5</source>
        <comment>blackjack pays</comment>
        <translation>6 zu 5</translation>
    </message>
    <message>
        <source>What a blackjack wins per credit bet</source>
        <translation>Was ein BlackJack je gesetztem Credit gewinnt</translation>
    </message>
    <message>
        <source> %</source>
        <comment>after the cut card&apos;s percent</comment>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>How far into the shoe the cut card goes: 50 to 90 %</source>
        <translation>Wie tief die Schnittkarte im Schlitten steckt: 50 bis 90&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Decks in the shoe:</source>
        <translation>&amp;Decks im Schlitten:</translation>
    </message>
    <message>
        <source>D&amp;ealer:</source>
        <translation>&amp;Bank:</translation>
    </message>
    <message>
        <source>Dou&amp;ble on:</source>
        <translation>&amp;Verdoppeln auf:</translation>
    </message>
    <message>
        <source>S&amp;plit to:</source>
        <translation>&amp;Teilen bis:</translation>
    </message>
    <message>
        <source>S&amp;urrender:</source>
        <translation>&amp;Aufgeben:</translation>
    </message>
    <message>
        <source>&amp;Hole card:</source>
        <translation>Verdeckte &amp;Karte:</translation>
    </message>
    <message>
        <source>B&amp;lackjack pays:</source>
        <translation>Black&amp;Jack zahlt:</translation>
    </message>
    <message>
        <source>&amp;Cut card at:</source>
        <translation>&amp;Schnittkarte bei:</translation>
    </message>
    <message>
        <source>New rules are dealt from a freshly shuffled shoe.</source>
        <translation>Neue Regeln werden aus einem frisch gemischten Schlitten gespielt.</translation>
    </message>
    <message>
        <source>The table does not deal these rules: %1.</source>
        <comment>%1: why</comment>
        <translation>Diese Regeln spielt der Tisch nicht: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>button</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velmora::CountDrill</name>
    <message>
        <source>Velmora Casino - Count drill</source>
        <translation>Velmora Casino - Zähldrill</translation>
    </message>
    <message>
        <source>one card</source>
        <comment>dealt at each step</comment>
        <translation>eine Karte</translation>
    </message>
    <message>
        <source>two cards</source>
        <comment>dealt at each step</comment>
        <translation>zwei Karten</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds between steps</comment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>52 cards (a deck)</source>
        <translation>52 Karten (ein Deck)</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <comment>a run of cards</comment>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Deal a run of cards; count them as they come</source>
        <translation>Eine Serie Karten geben; zählen Sie mit, wie sie kommen</translation>
    </message>
    <message>
        <source>&amp;Deal:</source>
        <comment>cards at each step</comment>
        <translation>&amp;Geben:</translation>
    </message>
    <message>
        <source>&amp;Every:</source>
        <comment>the pause between steps</comment>
        <translation>&amp;Alle:</translation>
    </message>
    <message>
        <source>&amp;Run of:</source>
        <comment>how many cards a run deals</comment>
        <translation>Se&amp;rie:</translation>
    </message>
    <message>
        <source>Keep the Hi-Lo count: 2 to 6 count +1, 7 to 9 nothing, tens and aces -1. Start when ready.</source>
        <translation>Führen Sie die Hi-Lo-Zählung: 2 bis 6 zählen +1, 7 bis 9 nichts, Zehner und Asse -1. Starten Sie, wenn Sie bereit sind.</translation>
    </message>
    <message>
        <source>Your running count</source>
        <translation>Ihre laufende Zählung</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Running c&amp;ount:</source>
        <translation>Laufende &amp;Zählung:</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>column: cards the run dealt</comment>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>column: the running count</comment>
        <translation>Zählung</translation>
    </message>
    <message>
        <source>Yours</source>
        <comment>column: the player&apos;s answer</comment>
        <translation>Ihre</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>column: right or wrong</comment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Your answers this session</source>
        <translation>Ihre Antworten in dieser Sitzung</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Zählen...</translation>
    </message>
    <message>
        <source>%1 cards dealt. What is the running count?</source>
        <translation>%1 Karten gegeben. Wie lautet die laufende Zählung?</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Karte %1 von %2</translation>
    </message>
    <message>
        <source>Right: the running count is %1.</source>
        <translation>Richtig: Die laufende Zählung ist %1.</translation>
    </message>
    <message>
        <source>Not quite: you said %1; the running count is %2.</source>
        <translation>Nicht ganz: Sie sagten %1; die laufende Zählung ist %2.</translation>
    </message>
    <message>
        <source>right</source>
        <comment>an answer</comment>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>an answer</comment>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Start another run when ready.</source>
        <translation>Starten Sie eine neue Serie, wenn Sie bereit sind.</translation>
    </message>
    <message>
        <source>No answers yet this session.</source>
        <translation>Noch keine Antworten in dieser Sitzung.</translation>
    </message>
    <message>
        <source>This session: %1 of %2 right.</source>
        <translation>Diese Sitzung: %1 von %2 richtig.</translation>
    </message>
    <message>
        <source>The run was stopped. Start another when ready.</source>
        <translation>Die Serie wurde abgebrochen. Starten Sie eine neue, wenn Sie bereit sind.</translation>
    </message>
</context>
</TS>
