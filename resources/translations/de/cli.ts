<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>velmora-odds</name>
    <message>
        <source>Usage:</source>
        <extracomment>The start of the help&apos;s first line, before the command forms (which stay English).</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>--coins needs a number from 1 to 5</source>
        <translation>--coins braucht eine Zahl von 1 bis 5</translation>
    </message>
    <message>
        <source>--tier needs beginner, intermediate or expert</source>
        <translation>--tier braucht beginner, intermediate oder expert</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>table takes no --json (its output is JSON already)</source>
        <translation>table kennt kein --json (die Ausgabe ist schon JSON)</translation>
    </message>
    <message>
        <source>chart-holds takes no --json (its output is one line a hand)</source>
        <translation>chart-holds kennt kein --json (die Ausgabe ist eine Zeile je Hand)</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Auszahlungsquote</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianz</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>Headings of a machine&apos;s table: each final line (a hand that pays), what it pays, in how many of all the deals and draws it ends, its chance, and once in how many hands.</extracomment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Zahlt</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 von</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>BlackJack (one deck, from a fresh deck)</source>
        <translation>BlackJack (ein Deck, frisch gemischt)</translation>
    </message>
    <message>
        <source>Keno, 1 pick</source>
        <translation>Keno, 1 Zahl</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>1 credit</source>
        <translation>1 Credit</translation>
    </message>
    <message>
        <source>Std dev</source>
        <extracomment>Short for standard deviation, a label in a column of labels.</extracomment>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>Net</source>
        <extracomment>Headings: a round&apos;s net result in credits (won less staked) and its chance.</extracomment>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The mean net result of a round.</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Ruin</source>
        <extracomment>The risk of ruin: the chance that the bankroll runs out.</extracomment>
        <translation>Ruin</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>The chance of reaching the target bankroll.</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>End bankroll</source>
        <extracomment>A heading: the percentiles of the bankroll at the end of the rounds.</extracomment>
        <translation>Bankroll am Ende</translation>
    </message>
    <message>
        <source>(redraw all)</source>
        <translation>(alle neu ziehen)</translation>
    </message>
    <message>
        <source>beginner</source>
        <extracomment>A strategy chart&apos;s tier (its option value is beginner).</extracomment>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>intermediate</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Tier</source>
        <extracomment>A strategy chart&apos;s tier: beginner, intermediate or expert.</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Optimal</source>
        <extracomment>The return with best play, beside the chart&apos;s own.</extracomment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>What the chart loses against best play.</extracomment>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>Headings of a strategy chart: a line&apos;s place (1 first), the share of dealt hands it decides, and the line itself.</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>not a hand of this machine</source>
        <translation>keine Hand dieses Automaten</translation>
    </message>
    <message>
        <source>blackjack-hand needs the player&apos;s cards, two or more, after --up CARD</source>
        <translation>blackjack-hand braucht die Karten des Spielers, zwei oder mehr, nach --up CARD</translation>
    </message>
    <message>
        <source>1 deck</source>
        <translation>1 Deck</translation>
    </message>
    <message>
        <source>double any two</source>
        <extracomment>A BlackJack rule: the player may double on any first two cards.</extracomment>
        <translation>Verdoppeln auf zwei beliebige</translation>
    </message>
    <message>
        <source>double 9-11</source>
        <translation>Verdoppeln auf 9-11</translation>
    </message>
    <message>
        <source>double 10-11</source>
        <translation>Verdoppeln auf 10-11</translation>
    </message>
    <message>
        <source>no DAS</source>
        <extracomment>A BlackJack rule: no double after a split (DAS stays as the short name).</extracomment>
        <translation>kein DAS</translation>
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
        <source>peek</source>
        <extracomment>A BlackJack rule: the dealer peeks for blackjack under an ace or a ten.</extracomment>
        <translation>Bank prüft auf BlackJack</translation>
    </message>
    <message>
        <source>no hole card</source>
        <translation>ohne verdeckte Karte</translation>
    </message>
    <message>
        <source>no hole card (original bet only)</source>
        <translation>ohne verdeckte Karte (nur Grundeinsatz)</translation>
    </message>
    <message>
        <source>these rules could not be analysed</source>
        <translation>diese Regeln ließen sich nicht berechnen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>basic (the chart)</source>
        <translation>Grundstrategie (die Tabelle)</translation>
    </message>
    <message>
        <source>composition-dependent (best play)</source>
        <translation>nach Kartenzusammensetzung (beste Spielweise)</translation>
    </message>
    <message>
        <source>Edge</source>
        <extracomment>The house edge as the player&apos;s result: negative when the house wins.</extracomment>
        <translation>Vorteil</translation>
    </message>
    <message>
        <source>that hand is over 21: there is nothing to decide</source>
        <translation>diese Hand ist über 21: es gibt nichts zu entscheiden</translation>
    </message>
    <message>
        <source>no decision to make: the dealer must have blackjack</source>
        <translation>keine Entscheidung: die Bank muss BlackJack haben</translation>
    </message>
    <message>
        <source>Hand</source>
        <extracomment>The player&apos;s BlackJack hand: its cards, its total and the dealer&apos;s up card.</extracomment>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Up card</source>
        <extracomment>The dealer&apos;s card shown face up.</extracomment>
        <translation>Offene Karte</translation>
    </message>
    <message>
        <source>blackjack</source>
        <extracomment>The dealer&apos;s final hand in a table of chances.</extracomment>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>bust</source>
        <translation>überkauft</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Headings of the basic-strategy chart&apos;s three parts: hard totals, soft totals, pairs.</extracomment>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The chart&apos;s moves; the letters (H, S, D, Ds, P, Rh, Rs, Rp) are the chart&apos;s own and stay as they are. Keep the line break where the line would grow too long.</extracomment>
        <translation>Züge</translation>
    </message>
    <message>
        <source>H hit, S stand, D double else hit, Ds double else stand, P split,
Rh surrender else hit, Rs surrender else stand, Rp surrender else split</source>
        <translation>H Karte, S Stehen, P Teilen, D Verdoppeln sonst Karte,
Ds Verdoppeln sonst Stehen, Rh Aufgeben sonst Karte,
Rs Aufgeben sonst Stehen, Rp Aufgeben sonst Teilen</translation>
    </message>
    <message>
        <source>The exact odds of video poker machines under best play.</source>
        <translation>Die exakten Gewinnchancen von Video-Poker-Automaten bei bester Spielweise.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>A heading of the help: the list of commands.</extracomment>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>list the machines known by id: id, family, name</source>
        <translation>listet die bekannten Automaten nach ID: ID, Familie, Name</translation>
    </message>
    <message>
        <source>print a machine&apos;s pay table as a JSON table file</source>
        <translation>gibt die Gewinntabelle eines Automaten als JSON-Tabellendatei aus</translation>
    </message>
    <message>
        <source>the return, variance and each final line&apos;s count with best play;
for the other games the return, variance and each net result</source>
        <translation>Auszahlungsquote, Varianz und Anzahl jeder Endhand bei bester
Spielweise; bei den anderen Spielen Auszahlungsquote, Varianz
und jedes Nettoergebnis</translation>
    </message>
    <message>
        <source>the 32 holds of a hand, best first, with their values; without
HAND, one hand a line from standard input</source>
        <translation>die 32 Haltemöglichkeiten einer Hand, beste zuerst, mit ihren
Werten; ohne HAND eine Hand je Zeile von der Standardeingabe</translation>
    </message>
    <message>
        <source>the machine&apos;s strategy chart in tiers: each tier&apos;s return, its
cost against best play, and its lines, first line first</source>
        <translation>die Strategietabelle des Automaten in Stufen: Auszahlungsquote
jeder Stufe, ihre Kosten gegenüber bester Spielweise und ihre
Zeilen, die erste zuerst</translation>
    </message>
    <message>
        <source>how a chart plays a hand: HELD&lt;TAB&gt;RANK, the held cards (- for
none) and the deciding line; without HAND, one hand a line from
standard input</source>
        <extracomment>HELD and RANK name the two columns of the output (stay as written); &lt;TAB&gt; is a tab.</extracomment>
        <translation>wie eine Tabelle eine Hand spielt: HELD&lt;TAB&gt;RANK, die gehaltenen
Karten (- für keine) und die entscheidende Zeile; ohne HAND eine
Hand je Zeile von der Standardeingabe</translation>
    </message>
    <message>
        <source>a bankroll through N rounds with best play, worked out exactly: the
chance of ruin (less than one stake left; the player stops), of
reaching T credits (the player stops), and the end bankroll&apos;s 5th,
25th, 50th, 75th and 95th percentiles</source>
        <translation>eine Bankroll über N Runden bei bester Spielweise, exakt: die
Ruinwahrscheinlichkeit (unter einem Einsatz; der Spieler hört
auf), die Chance auf T Credits (der Spieler hört auf) und das
5., 25., 50., 75. und 95. Perzentil der Bankroll am Ende</translation>
    </message>
    <message>
        <source>Casino BlackJack&apos;s edge from a fresh shoe: the player&apos;s
result per bet, negative when the house wins</source>
        <translation>Hausvorteil bei Casino-BlackJack, frischer Schlitten: das
Ergebnis des Spielers je Einsatz, negativ, wenn das Haus
gewinnt</translation>
    </message>
    <message>
        <source>each move&apos;s value for the player&apos;s cards against the up
card, from the fresh shoe less the cards shown</source>
        <translation>der Wert jedes Zuges für die Karten des Spielers gegen die
offene Karte, frischer Schlitten ohne die gezeigten Karten</translation>
    </message>
    <message>
        <source>the dealer&apos;s final-total chances for an up card</source>
        <translation>die Chancen der Endsummen der Bank bei einer offenen Karte</translation>
    </message>
    <message>
        <source>the basic-strategy chart: hard, soft and pairs against 2..A</source>
        <translation>Grundstrategie-Tabelle: hart, weich und Paare gegen 2..A</translation>
    </message>
    <message>
        <source>MACHINE is a machine id (velmora-odds machines) or the path of a JSON table file;
analyse and risk also take keno-1 .. keno-10 (Keno with that many picks), slots,
scratch and blackjack (the suite&apos;s own, from a fresh deck), each at a bet of 1.
HAND is five cards, one argument &quot;Ah Kh Qh Jh 2c&quot; or five; a joker is Jo.</source>
        <extracomment>MACHINE, HAND, the machine ids (keno-1 .. keno-10, slots, scratch, blackjack) and the cards (&quot;Ah Kh Qh Jh 2c&quot;, Jo) are typed as written: keep them.</extracomment>
        <translation>MACHINE ist eine Automaten-ID (velmora-odds machines) oder der Pfad einer
JSON-Tabellendatei; analyse und risk nehmen auch keno-1 .. keno-10 (Keno mit
so vielen Zahlen), slots, scratch und blackjack (die der Suite, aus frischem
Deck), jeweils mit einem Einsatz von 1.
HAND sind fünf Karten, ein Argument &quot;Ah Kh Qh Jh 2c&quot; oder fünf; Joker: Jo.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>A heading of the help: the list of options.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>coins bet, 1 to 5 (default 5)</source>
        <translation>eingesetzte Münzen, 1 bis 5 (Vorgabe 5)</translation>
    </message>
    <message>
        <source>risk&apos;s start in credits, rounds at most (up to 100000) and the
credits that end play (above B; JSON &quot;target&quot; is null without it)</source>
        <extracomment>JSON &quot;target&quot; and null are written as scripts read them: keep them.</extracomment>
        <translation>Start von risk in Credits, höchstens so viele Runden (bis 100000)
und die Credits, bei denen das Spiel endet (über B; JSON &quot;target&quot;
ist ohne sie null)</translation>
    </message>
    <message>
        <source>write JSON instead of text</source>
        <translation>JSON statt Text ausgeben</translation>
    </message>
    <message>
        <source>the chart: beginner (at most 12 lines), intermediate (at most 25)
or expert; without it strategy shows all three (with --json the
expert one) and chart-holds plays the expert one</source>
        <extracomment>beginner, intermediate and expert are the option&apos;s values: keep them.</extracomment>
        <translation>die Tabelle: beginner (bis 12 Zeilen), intermediate (bis 25) oder
expert; ohne sie zeigt strategy alle drei (mit --json die von
expert) und chart-holds spielt die von expert</translation>
    </message>
    <message>
        <source>write how long the family&apos;s tables, the chart and the command
took, on stderr</source>
        <translation>auf stderr ausgeben, wie lange die Tabellen der Familie, die
Strategietabelle und der Befehl gebraucht haben</translation>
    </message>
    <message>
        <source>write this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>write the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>RULES (Casino BlackJack; defaults: 6 decks, S17, double any two, DAS, split
to 4 hands, no resplit or hit of aces, no surrender, peek, 3:2):</source>
        <extracomment>The heading of the BlackJack options; S17, DAS, 3:2 are the rules&apos; short names.</extracomment>
        <translation>RULES (Casino-BlackJack; Vorgaben: 6 Decks, S17, Verdoppeln auf zwei beliebige,
DAS, Teilen bis 4 Hände, Asse weder erneut teilen noch ziehen, kein Aufgeben,
Bank prüft auf BlackJack, 3:2):</translation>
    </message>
    <message>
        <source>1, 2, 4, 6 or 8</source>
        <translation>1, 2, 4, 6 oder 8</translation>
    </message>
    <message>
        <source>the dealer stands or hits on soft 17</source>
        <translation>die Bank steht oder zieht bei weicher 17</translation>
    </message>
    <message>
        <source>double after a split or not</source>
        <translation>Verdoppeln nach dem Teilen oder nicht</translation>
    </message>
    <message>
        <source>split to 2, 3 or 4 hands</source>
        <translation>Teilen bis 2, 3 oder 4 Hände</translation>
    </message>
    <message>
        <source>resplit aces; hit (and double) split aces</source>
        <translation>Asse neu teilen; geteilte Asse ziehen (und verdoppeln)</translation>
    </message>
    <message>
        <source>the dealer peeks for blackjack; or no hole card, a dealer
blackjack taking everything staked, or the original bet</source>
        <translation>die Bank prüft auf BlackJack; oder ohne verdeckte
Karte, ein BlackJack der Bank nimmt alle Einsätze
oder nur den Grundeinsatz</translation>
    </message>
    <message>
        <source>what a blackjack pays</source>
        <translation>was ein BlackJack zahlt</translation>
    </message>
    <message>
        <source>the chart, or composition-dependent best play (default
basic)</source>
        <translation>die Tabelle oder beste Spielweise nach
Kartenzusammensetzung (Vorgabe basic)</translation>
    </message>
    <message>
        <source>the dealer&apos;s up card</source>
        <translation>die offene Karte der Bank</translation>
    </message>
    <message>
        <source>CARD is a rank: A 2 3 4 5 6 7 8 9 T J Q K (T J Q K all count ten). Values are
per initial bet, with best play after the move; with the peek and an ace or a
ten up they are given no dealer blackjack (blackjack-dealer&apos;s chances too),
except that early surrender&apos;s first decision comes before the peek.</source>
        <extracomment>CARD and the ranks A 2 … K are typed as written: keep them.</extracomment>
        <translation>CARD ist ein Rang: A 2 3 4 5 6 7 8 9 T J Q K (T J Q K zählen alle zehn). Die
Werte gelten je Grundeinsatz, mit bester Spielweise nach dem Zug; prüft die
Bank bei einem Ass oder einer Zehn offen, gelten sie ohne BlackJack der Bank
(ebenso die Chancen von blackjack-dealer), nur kommt die erste Entscheidung
beim frühen Aufgeben vor der Prüfung.</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 a bad machine, table file, hand or card, or a bankroll,
rounds or target that is not a positive whole number; 2 a usage error.</source>
        <translation>Rückgabewert: 0 Erfolg; 1 ein ungültiger Automat, eine ungültige Tabellendatei,
Hand oder Karte, oder Bankroll, Runden oder Ziel keine positive ganze Zahl;
2 ein Aufruffehler.</translation>
    </message>
    <message>
        <source>See velmora-odds(1).</source>
        <extracomment>velmora-odds(1) is the manual page, which stays English.</extracomment>
        <translation>Siehe velmora-odds(1).</translation>
    </message>
    <message>
        <source>Try &quot;velmora-odds --help&quot; for more.</source>
        <translation>Mehr mit &quot;velmora-odds --help&quot;.</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>die Ausgabe ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>%1 needs a number</source>
        <translation>%1 braucht eine Zahl</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>%1 takes no %2</source>
        <translation>%1 kennt kein %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1 takes no --coins (its bet is 1 credit)</source>
        <translation>%1 kennt kein --coins (der Einsatz ist 1 Credit)</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>%1 needs a MACHINE</source>
        <translation>%1 braucht eine MACHINE</translation>
    </message>
    <message>
        <source>a hand is one argument or five cards, not %1 arguments</source>
        <translation>eine Hand ist ein Argument oder fünf Karten, nicht %1 Argumente</translation>
    </message>
    <message>
        <source>unknown machine %1 (not a machine id or a table file)</source>
        <translation>unbekannter Automat %1 (weder Automaten-ID noch Tabellendatei)</translation>
    </message>
    <message>
        <source>the analysis of %1 did not complete</source>
        <translation>die Berechnung von %1 wurde nicht fertig</translation>
    </message>
    <message>
        <source>Keno, %1 picks</source>
        <translation>Keno, %1 Zahlen</translation>
    </message>
    <message>
        <source>%1 takes a positive whole number, not %2</source>
        <translation>%1 braucht eine positive ganze Zahl, nicht %2</translation>
    </message>
    <message>
        <source>%1 takes at most %2, not %3</source>
        <translation>%1 erlaubt höchstens %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 Credits</translation>
    </message>
    <message>
        <source>%1 per credit staked</source>
        <translation>%1 je gesetztem Credit</translation>
    </message>
    <message>
        <source>%1 % (%2 credits or more)</source>
        <translation>%1 % (%2 Credits oder mehr)</translation>
    </message>
    <message>
        <source>--target must be above the bankroll of %1 credits, not %2</source>
        <translation>--target muss über der Bankroll von %1 Credits liegen, nicht %2</translation>
    </message>
    <message>
        <source>the risk of %1 did not complete</source>
        <translation>die Risikoberechnung von %1 wurde nicht fertig</translation>
    </message>
    <message>
        <source>bad hand %1: %2</source>
        <translation>ungültige Hand %1: %2</translation>
    </message>
    <message>
        <source>bad hand %1: not a hand of %2</source>
        <translation>ungültige Hand %1: keine Hand von %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the strategy chart of %1 could not be built</source>
        <translation>die Strategietabelle von %1 ließ sich nicht erstellen</translation>
    </message>
    <message>
        <source>%1 (1 line)</source>
        <translation>%1 (1 Zeile)</translation>
    </message>
    <message>
        <source>%1 (%2 lines)</source>
        <translation>%1 (%2 Zeilen)</translation>
    </message>
    <message>
        <source>%1 percentage points</source>
        <translation>%1 Prozentpunkte</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>An option and the numbers it takes: &quot;--decks takes 1, 2, 4, 6, 8, not &quot;3&quot;&quot;.</extracomment>
        <translation>%1 erlaubt %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--double takes any, 9-11 or 10-11, not %1</source>
        <translation>--double erlaubt any, 9-11 oder 10-11, nicht %1</translation>
    </message>
    <message>
        <source>--surrender takes none, late or early, not %1</source>
        <translation>--surrender erlaubt none, late oder early, nicht %1</translation>
    </message>
    <message>
        <source>--bj takes 3:2 or 6:5, not %1</source>
        <translation>--bj erlaubt 3:2 oder 6:5, nicht %1</translation>
    </message>
    <message>
        <source>--strategy takes basic or cd, not %1</source>
        <translation>--strategy erlaubt basic oder cd, nicht %1</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 Decks</translation>
    </message>
    <message>
        <source>split to %1 hands</source>
        <translation>Teilen bis %1 Hände</translation>
    </message>
    <message>
        <source>blackjack %1</source>
        <extracomment>A BlackJack rule: what a blackjack pays, 3:2 or 6:5.</extracomment>
        <translation>BlackJack zahlt %1</translation>
    </message>
    <message>
        <source>%1 % (the player&apos;s result per bet)</source>
        <translation>%1 % (Ergebnis des Spielers je Einsatz)</translation>
    </message>
    <message>
        <source>more %1 cards than 1 deck holds</source>
        <translation>mehr %1-Karten, als 1 Deck enthält</translation>
    </message>
    <message>
        <source>more %1 cards than %2 decks hold</source>
        <translation>mehr %1-Karten, als %2 Decks enthalten</translation>
    </message>
    <message>
        <source>%1 (soft %2) against %3</source>
        <translation>%1 (weich %2) gegen %3</translation>
    </message>
    <message>
        <source>%1 (%2) against %3</source>
        <translation>%1 (%2) gegen %3</translation>
    </message>
    <message>
        <source>bad hand: the line is longer than %1 bytes</source>
        <translation>ungültige Hand: die Zeile ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>--coins takes a whole number from 1 to 5, not %1</source>
        <translation>--coins braucht eine ganze Zahl von 1 bis 5, nicht %1</translation>
    </message>
    <message>
        <source>--tier takes beginner, intermediate or expert, not %1</source>
        <translation>--tier erlaubt beginner, intermediate oder expert, nicht %1</translation>
    </message>
    <message>
        <source>bad card %1: a card is A 2 3 4 5 6 7 8 9 T J Q K</source>
        <translation>ungültige Karte %1: eine Karte ist A 2 3 4 5 6 7 8 9 T J Q K</translation>
    </message>
</context>
</TS>
