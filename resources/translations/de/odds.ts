<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>velmora::BankrollPage</name>
    <message>
        <source>Bankroll</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Target</source>
        <comment>a bankroll to reach</comment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no target</comment>
        <translation>keins</translation>
    </message>
    <message>
        <source>credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Work out</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Following every bankroll round by round: %p %</source>
        <translation>Jede Bankroll Runde für Runde verfolgt: %p&#xa0;%</translation>
    </message>
    <message>
        <source>GOING BROKE</source>
        <translation>PLEITE</translation>
    </message>
    <message>
        <source>REACHING THE TARGET</source>
        <translation>ZIEL ERREICHT</translation>
    </message>
    <message>
        <source>BANKROLL AT THE END</source>
        <translation>BANKROLL AM ENDE</translation>
    </message>
    <message>
        <source>Keno, 1 spot picked</source>
        <translation>Keno, 1 Zahl gewählt</translation>
    </message>
    <message>
        <source>Keno, %1 spots picked</source>
        <translation>Keno, %1 Zahlen gewählt</translation>
    </message>
    <message>
        <source>coins (1 to 5)</source>
        <translation>Münzen (1 bis 5)</translation>
    </message>
    <message>
        <source>The bet must be a whole number of coins, 1 to 5.</source>
        <translation>Der Einsatz muss eine ganze Zahl von Münzen sein, 1 bis 5.</translation>
    </message>
    <message>
        <source>The bet must be a whole number of credits, 1 or more.</source>
        <translation>Der Einsatz muss eine ganze Zahl von Credits sein, 1 oder mehr.</translation>
    </message>
    <message>
        <source>The bankroll must be a whole number of credits, 1 to %1.</source>
        <translation>Die Bankroll muss eine ganze Zahl von Credits sein, 1 bis %1.</translation>
    </message>
    <message>
        <source>The rounds must be a whole number, 1 to %1.</source>
        <translation>Die Runden müssen eine ganze Zahl sein, 1 bis %1.</translation>
    </message>
    <message>
        <source>The target must be a whole number of credits above the bankroll, or left empty.</source>
        <translation>Das Ziel muss eine ganze Zahl von Credits über der Bankroll sein oder leer bleiben.</translation>
    </message>
    <message>
        <source>Stopped: the page was left before the figures came.</source>
        <translation>Abgebrochen: Die Seite wurde verlassen, bevor die Zahlen kamen.</translation>
    </message>
    <message>
        <source>The figures could not be worked out.</source>
        <translation>Die Zahlen konnten nicht berechnet werden.</translation>
    </message>
    <message>
        <source>no target</source>
        <translation>kein Ziel</translation>
    </message>
    <message>
        <source>One round at this bet: %1 credits on average, standard deviation %2.</source>
        <translation>Eine Runde bei diesem Einsatz: im Mittel %1 Credits, Standardabweichung %2.</translation>
    </message>
</context>
<context>
    <name>velmora::CasinoChartPage</name>
    <message>
        <source>Export PDF…</source>
        <translation>PDF-Export…</translation>
    </message>
    <message>
        <source>Export HTML…</source>
        <translation>HTML-Export…</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>BlackJack: hard totals</comment>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Soft</source>
        <comment>BlackJack: soft totals</comment>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Pair</source>
        <comment>BlackJack: pairs</comment>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Decks</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>stands on soft 17</source>
        <translation>steht auf weicher 17</translation>
    </message>
    <message>
        <source>hits soft 17</source>
        <translation>zieht auf weicher 17</translation>
    </message>
    <message>
        <source>Split to</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>2 hands</source>
        <translation>2 Hände</translation>
    </message>
    <message>
        <source>3 hands</source>
        <translation>3 Hände</translation>
    </message>
    <message>
        <source>4 hands</source>
        <translation>4 Hände</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <comment>what a blackjack pays</comment>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>BlackJack: double down</comment>
        <translation>Doppeln</translation>
    </message>
    <message>
        <source>any two cards</source>
        <translation>2 beliebige</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no surrender</comment>
        <translation>keins</translation>
    </message>
    <message>
        <source>late</source>
        <comment>late surrender</comment>
        <translation>spät</translation>
    </message>
    <message>
        <source>early</source>
        <comment>early surrender</comment>
        <translation>früh</translation>
    </message>
    <message>
        <source>Hole card</source>
        <translation>Hole Card</translation>
    </message>
    <message>
        <source>peek for blackjack</source>
        <translation>prüft auf BlackJack</translation>
    </message>
    <message>
        <source>none, all bets lost</source>
        <translation>keine, alle Einsätze weg</translation>
    </message>
    <message>
        <source>none, first bet lost</source>
        <translation>keine, erster Einsatz weg</translation>
    </message>
    <message>
        <source>Without a hole card the dealer&apos;s second card comes after the player&apos;s turn: a dealer blackjack then takes every bet, or only the original one.</source>
        <translation>Ohne Hole Card kommt die zweite Karte der Bank erst nach dem Zug des Spielers: Ein BlackJack der Bank nimmt dann jeden Einsatz oder nur den ursprünglichen.</translation>
    </message>
    <message>
        <source>Double after split</source>
        <translation>Doppeln nach Teilen</translation>
    </message>
    <message>
        <source>Resplit aces</source>
        <translation>Asse neu teilen</translation>
    </message>
    <message>
        <source>Hit split aces</source>
        <translation>Geteilte Asse ziehen</translation>
    </message>
    <message>
        <source>HOUSE EDGE</source>
        <translation>HAUSVORTEIL</translation>
    </message>
    <message>
        <source>BASIC STRATEGY</source>
        <translation>GRUNDSTRATEGIE</translation>
    </message>
    <message>
        <source>COMPOSITION-DEPENDENT</source>
        <translation>KARTENABHÄNGIG</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>stand</source>
        <translation>stehen</translation>
    </message>
    <message>
        <source>split</source>
        <translation>teilen</translation>
    </message>
    <message>
        <source>double, else hit</source>
        <translation>verdoppeln, sonst Karte</translation>
    </message>
    <message>
        <source>double, else stand</source>
        <translation>verdoppeln, sonst stehen</translation>
    </message>
    <message>
        <source>surrender, else hit, stand, split</source>
        <translation>aufgeben, sonst Karte, stehen, teilen</translation>
    </message>
    <message>
        <source>Not worked out for these rules.</source>
        <translation>Für diese Regeln nicht berechnet.</translation>
    </message>
    <message>
        <source>Working out the edges…</source>
        <translation>Hausvorteile werden berechnet…</translation>
    </message>
    <message>
        <source>Working out the chart…</source>
        <translation>Tabelle wird berechnet…</translation>
    </message>
    <message>
        <source>Export the chart as PDF</source>
        <translation>Tabelle als PDF exportieren</translation>
    </message>
    <message>
        <source>Export the chart as HTML</source>
        <translation>Tabelle als HTML exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <source>The chart could not be written to
%1
(%2).</source>
        <translation>Die Tabelle konnte nicht geschrieben werden nach
%1
(%2).</translation>
    </message>
</context>
<context>
    <name>velmora::ChartExport</name>
    <message>
        <source>en</source>
        <comment>the language code of the exported page (de, fr, es)</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Beginner</source>
        <comment>chart tier</comment>
        <translation>Einsteiger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <comment>chart tier</comment>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>chart tier</comment>
        <translation>Experte</translation>
    </message>
    <message>
        <source>%1: beginner strategy chart</source>
        <translation>%1: Strategietabelle für Einsteiger</translation>
    </message>
    <message>
        <source>%1: intermediate strategy chart</source>
        <translation>%1: Strategietabelle für Fortgeschrittene</translation>
    </message>
    <message>
        <source>%1: expert strategy chart</source>
        <translation>%1: Strategietabelle für Experten</translation>
    </message>
    <message>
        <source>At 1 coin, 1 line. Return with this chart %3, with best play %4.</source>
        <translation>Bei 1 Münze, 1 Zeile. Auszahlungsquote mit dieser Tabelle %3, mit bester Spielweise %4.</translation>
    </message>
    <message>
        <source>At 1 coin, %2 lines. Return with this chart %3, with best play %4.</source>
        <translation>Bei 1 Münze, %2 Zeilen. Auszahlungsquote mit dieser Tabelle %3, mit bester Spielweise %4.</translation>
    </message>
    <message>
        <source>At %1 coins, 1 line. Return with this chart %3, with best play %4.</source>
        <translation>Bei %1 Münzen, 1 Zeile. Auszahlungsquote mit dieser Tabelle %3, mit bester Spielweise %4.</translation>
    </message>
    <message>
        <source>At %1 coins, %2 lines. Return with this chart %3, with best play %4.</source>
        <translation>Bei %1 Münzen, %2 Zeilen. Auszahlungsquote mit dieser Tabelle %3, mit bester Spielweise %4.</translation>
    </message>
    <message>
        <source>Play a hand by the first line it has, reading from line 1 down: hold the cards that line names and draw the rest. Decides: how often the line is the one that decides a dealt hand. Skip cost: the return given up if the line were struck out, its hands falling to the lines below.</source>
        <translation>Spielen Sie eine Hand nach der ersten Zeile, die sie hat, von Zeile 1 abwärts gelesen: Halten Sie die Karten, die diese Zeile nennt, und ziehen Sie den Rest. Entscheidet: wie oft die Zeile diejenige ist, die über eine gegebene Hand entscheidet. Streichkosten: die Auszahlungsquote, die verloren ginge, wenn die Zeile gestrichen würde und ihre Hände an die Zeilen darunter fielen.</translation>
    </message>
    <message>
        <source>Cost against best play: %1 of every credit staked.</source>
        <translation>Kosten gegenüber bester Spielweise: %1 jedes eingesetzten Credits.</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>chart table column</comment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>chart table column</comment>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Decides</source>
        <comment>chart table column</comment>
        <translation>Entscheidet</translation>
    </message>
    <message>
        <source>Skip cost</source>
        <comment>chart table column</comment>
        <translation>Streichkosten</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the PDF could not be finished</source>
        <translation>das PDF konnte nicht fertiggestellt werden</translation>
    </message>
    <message>
        <source>1 deck</source>
        <translation>1 Deck</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 Decks</translation>
    </message>
    <message>
        <source>the dealer hits soft 17</source>
        <translation>die Bank zieht auf weicher 17</translation>
    </message>
    <message>
        <source>the dealer stands on soft 17</source>
        <translation>die Bank steht auf weicher 17</translation>
    </message>
    <message>
        <source>double on any two cards</source>
        <translation>Verdoppeln auf 2 beliebige Karten</translation>
    </message>
    <message>
        <source>double on 9, 10 or 11 only</source>
        <translation>Verdoppeln nur auf 9, 10 oder 11</translation>
    </message>
    <message>
        <source>double on 10 or 11 only</source>
        <translation>Verdoppeln nur auf 10 oder 11</translation>
    </message>
    <message>
        <source>double after a split</source>
        <translation>Verdoppeln nach dem Teilen</translation>
    </message>
    <message>
        <source>no double after a split</source>
        <translation>kein Verdoppeln nach dem Teilen</translation>
    </message>
    <message>
        <source>split to %1 hands</source>
        <translation>Teilen bis zu %1 Händen</translation>
    </message>
    <message>
        <source>aces may be split again</source>
        <translation>Asse dürfen erneut geteilt werden</translation>
    </message>
    <message>
        <source>aces are split once</source>
        <translation>Asse werden nur einmal geteilt</translation>
    </message>
    <message>
        <source>split aces may be hit</source>
        <translation>auf geteilte Asse darf gezogen werden</translation>
    </message>
    <message>
        <source>split aces get one card each</source>
        <translation>geteilte Asse erhalten je eine Karte</translation>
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
        <source>the dealer peeks for blackjack</source>
        <translation>die Bank prüft auf BlackJack</translation>
    </message>
    <message>
        <source>no hole card (a dealer blackjack takes every bet)</source>
        <translation>keine Hole Card (ein BlackJack der Bank nimmt jeden Einsatz)</translation>
    </message>
    <message>
        <source>no hole card (a dealer blackjack takes the original bet only)</source>
        <translation>keine Hole Card (ein BlackJack der Bank nimmt nur den ursprünglichen Einsatz)</translation>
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
        <source>Find your hand&apos;s row and the dealer&apos;s up card&apos;s column. H hit, S stand, D double (hit where doubling is not allowed), Ds double (else stand), P split, Rh, Rs, Rp surrender (else hit, stand, split). A pair is played by the pairs grid.</source>
        <translation>Suchen Sie die Zeile Ihrer Hand und die Spalte der offenen Karte der Bank. H Karte, S stehen, D verdoppeln (Karte, wo Verdoppeln nicht erlaubt ist), Ds verdoppeln (sonst stehen), P teilen, Rh, Rs, Rp aufgeben (sonst Karte, stehen, teilen). Ein Paar wird nach der Paar-Tabelle gespielt.</translation>
    </message>
    <message>
        <source>Hard totals</source>
        <translation>Harte Summen</translation>
    </message>
    <message>
        <source>Soft totals</source>
        <translation>Weiche Summen</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Casino BlackJack: basic strategy chart</source>
        <translation>Casino-BlackJack: Grundstrategie-Tabelle</translation>
    </message>
    <message>
        <source>House edge with this chart %1, with composition-dependent play %2.</source>
        <translation>Hausvorteil mit dieser Tabelle %1, mit kartenabhängigem Spiel %2.</translation>
    </message>
    <message>
        <source>House edge with this chart %1.</source>
        <translation>Hausvorteil mit dieser Tabelle %1.</translation>
    </message>
    <message>
        <source>House edge with composition-dependent play %1.</source>
        <translation>Hausvorteil mit kartenabhängigem Spiel %1.</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>BlackJack chart: the player&apos;s hand</comment>
        <translation>Hand</translation>
    </message>
</context>
<context>
    <name>velmora::EndChart</name>
    <message>
        <source>Where the bankroll ends
shows here</source>
        <translation>Wo die Bankroll endet,
zeigt sich hier</translation>
    </message>
    <message>
        <source>Bankroll at the end, in credits</source>
        <translation>Bankroll am Ende, in Credits</translation>
    </message>
</context>
<context>
    <name>velmora::OddsWindow</name>
    <message>
        <source>All %1 deals of the %2-card deck, each held the way that pays most on average. The return is what comes back per credit staked; the chances are those of the final hand.</source>
        <translation>Alle %1 Blätter aus dem Deck mit %2 Karten, jedes so gehalten, wie es im Mittel am meisten zahlt. Die Auszahlungsquote ist, was je eingesetztem Credit zurückkommt; die Chancen sind die der Endhand.</translation>
    </message>
    <message>
        <source>Velmora Casino - Odds</source>
        <translation>Velmora Casino - Gewinnchancen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>AUSZAHLUNG</translation>
    </message>
    <message>
        <source>Pays</source>
        <comment>what a line pays</comment>
        <translation>Zahlt</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>How often</source>
        <translation>Wie oft</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Playing every deal the best way: %p %</source>
        <translation>Jedes Blatt wird bestmöglich gespielt: %p&#xa0;%</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Edit pay table…</source>
        <translation>Tabelle ändern…</translation>
    </message>
    <message>
        <source>STANDARD DEVIATION</source>
        <translation>STANDARDABW.</translation>
    </message>
    <message>
        <source>%1 (cannot be used)</source>
        <translation>%1 (nicht verwendbar)</translation>
    </message>
    <message>
        <source>Only the first %1 tables are read</source>
        <translation>Nur die ersten %1 Tabellen werden gelesen</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Picks</source>
        <comment>Keno: how many numbers are chosen</comment>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>20 of the 80 numbers are drawn. A line pays your bet times the number shown; the return is the same at every bet.</source>
        <translation>20 der 80 Zahlen werden gezogen. Eine Zeile zahlt Ihren Einsatz mal die gezeigte Zahl; die Auszahlungsquote ist bei jedem Einsatz gleich.</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;color:#008000; font-weight:bold&apos;&gt;The figure holds for this table&apos;s rules:&lt;/p&gt;&lt;ul style=&apos;margin-left:0px&apos;&gt;&lt;li&gt;one deck of 52 cards; each round is dealt from a full deck&lt;/li&gt;&lt;li&gt;the dealer draws to 16 and stands on all 17s, soft 17 too&lt;/li&gt;&lt;li&gt;the dealer has no hole card&lt;/li&gt;&lt;li&gt;a blackjack pays 3 to 1&lt;/li&gt;&lt;li&gt;double on a first two cards of 9, 10 or 11, an ace counted as 1&lt;/li&gt;&lt;li&gt;no split, no insurance, no surrender&lt;/li&gt;&lt;li&gt;best play at every decision&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The return is 100 % plus the expected net result per credit of the first bet, a doubled bet counting twice. The table deals on through its deck, so a round&apos;s odds drift a little from this figure as the cards run down.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;color:#008000; font-weight:bold&apos;&gt;Die Zahl gilt für die Regeln dieses Tisches:&lt;/p&gt;&lt;ul style=&apos;margin-left:0px&apos;&gt;&lt;li&gt;ein Deck mit 52 Karten; jede Runde wird aus einem vollen Deck gegeben&lt;/li&gt;&lt;li&gt;die Bank zieht bis 16 und steht auf allen 17, auch auf weicher 17&lt;/li&gt;&lt;li&gt;die Bank hat keine Hole Card&lt;/li&gt;&lt;li&gt;ein BlackJack zahlt 3 zu 1&lt;/li&gt;&lt;li&gt;Verdoppeln auf die ersten zwei Karten mit 9, 10 oder 11, ein Ass zählt als 1&lt;/li&gt;&lt;li&gt;kein Teilen, keine Versicherung, kein Aufgeben&lt;/li&gt;&lt;li&gt;beste Spielweise bei jeder Entscheidung&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Die Auszahlungsquote ist 100&#xa0;% plus das erwartete Nettoergebnis je Credit des ersten Einsatzes, ein verdoppelter Einsatz zählt doppelt. Der Tisch gibt durch sein Deck weiter, daher weichen die Chancen einer Runde etwas von dieser Zahl ab, während die Karten weniger werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Each reel stops on one of its 36 places, all equally likely; only the pay line counts. A line pays your bet times the number shown.</source>
        <translation>Jede Walze hält auf einem ihrer 36 Plätze, alle gleich wahrscheinlich; nur die Gewinnlinie zählt. Eine Zeile zahlt Ihren Einsatz mal die gezeigte Zahl.</translation>
    </message>
    <message>
        <source>Six squares from the pool of %1 tokens. A card pays your bet times its multiplier: the sum of every value shown three times or more.</source>
        <translation>Sechs Felder aus dem Vorrat von %1 Marken. Ein Los zahlt Ihren Einsatz mal seinen Multiplikator: die Summe aller Werte, die dreimal oder öfter erscheinen.</translation>
    </message>
    <message>
        <source>with best play at bet %1</source>
        <translation>beste Spielweise, Einsatz %1</translation>
    </message>
    <message>
        <source>No paying hand</source>
        <translation>Keine Gewinnhand</translation>
    </message>
    <message>
        <source>with 1 spot picked</source>
        <translation>mit 1 gewählten Zahl</translation>
    </message>
    <message>
        <source>with %1 spots picked</source>
        <translation>mit %1 gewählten Zahlen</translation>
    </message>
    <message>
        <source>1 hit</source>
        <comment>Keno: numbers hit</comment>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <comment>Keno: numbers hit</comment>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>the same at every bet</source>
        <translation>bei jedem Einsatz gleich</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>with best play</source>
        <translation>mit bester Spielweise</translation>
    </message>
</context>
<context>
    <name>velmora::PayTableEditor</name>
    <message>
        <source>Velmora Casino - Pay Table</source>
        <translation>Velmora Casino - Gewinntabelle</translation>
    </message>
    <message>
        <source>%1, %2 cards</source>
        <translation>%1, %2 Karten</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>My %1</source>
        <comment>the player&apos;s own pay table</comment>
        <translation>Mein %1</translation>
    </message>
    <message>
        <source>What each line pays, in credits, at a bet of 1 to 5 coins: whole numbers from 0 to %1.</source>
        <translation>Was jede Zeile bei einem Einsatz von 1 bis 5 Münzen in Credits zahlt: ganze Zahlen von 0 bis %1.</translation>
    </message>
    <message>
        <source>1 coin</source>
        <translation>1 Münze</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 Münzen</translation>
    </message>
    <message>
        <source>&amp;Delete…</source>
        <translation>&amp;Löschen…</translation>
    </message>
    <message>
        <source>Only your own tables can be deleted</source>
        <translation>Nur Ihre eigenen Tabellen können gelöscht werden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 at 1 coin: &quot;%3&quot; is not a whole number from 0 to %4.</source>
        <translation>%1 bei 1 Münze: „%3“ ist keine ganze Zahl von 0 bis %4.</translation>
    </message>
    <message>
        <source>%1 at %2 coins: &quot;%3&quot; is not a whole number from 0 to %4.</source>
        <translation>%1 bei %2 Münzen: „%3“ ist keine ganze Zahl von 0 bis %4.</translation>
    </message>
    <message>
        <source>Give the pay table a name to save it under.</source>
        <translation>Geben Sie der Gewinntabelle einen Namen, unter dem sie gespeichert wird.</translation>
    </message>
    <message>
        <source>Replace Pay Table</source>
        <translation>Gewinntabelle ersetzen</translation>
    </message>
    <message>
        <source>A pay table is saved as %1 already. Replace it?</source>
        <translation>Unter %1 ist bereits eine Gewinntabelle gespeichert. Ersetzen?</translation>
    </message>
    <message>
        <source>Delete Pay Table</source>
        <translation>Gewinntabelle löschen</translation>
    </message>
    <message>
        <source>Delete the pay table &quot;%1&quot; (%2)?</source>
        <translation>Die Gewinntabelle „%1“ (%2) löschen?</translation>
    </message>
</context>
<context>
    <name>velmora::RuinChart</name>
    <message>
        <source>The chance of going broke
shows here</source>
        <translation>Die Ruinwahrscheinlichkeit
zeigt sich hier</translation>
    </message>
    <message>
        <source>Chance of going broke by each round</source>
        <translation>Ruinwahrscheinlichkeit nach jeder Runde</translation>
    </message>
</context>
<context>
    <name>velmora::StrategyView</name>
    <message>
        <source>THIS CHART</source>
        <translation>DIESE TABELLE</translation>
    </message>
    <message>
        <source>BEST PLAY</source>
        <translation>BESTES SPIEL</translation>
    </message>
    <message>
        <source>COST</source>
        <comment>the return the chart gives up</comment>
        <translation>KOSTEN</translation>
    </message>
    <message>
        <source>Building the chart from every deal: %p %</source>
        <translation>Tabelle wird aus jedem Blatt erstellt: %p&#xa0;%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Strategy chart</source>
        <translation>Strategietabelle</translation>
    </message>
    <message>
        <source>Hold the first line the hand has</source>
        <translation>Halten Sie die erste Zeile, die die Hand hat</translation>
    </message>
    <message>
        <source>Decides</source>
        <translation>Entscheidet</translation>
    </message>
    <message>
        <source>Skip cost</source>
        <translation>Streichkosten</translation>
    </message>
    <message>
        <source>Decides: how often the line decides a dealt hand. Skip cost: the return lost if the line were struck out.</source>
        <translation>Entscheidet: wie oft die Zeile eine Hand entscheidet. Streichkosten: was ohne die Zeile verloren ginge.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF-Export…</translation>
    </message>
    <message>
        <source>Export HTML…</source>
        <translation>HTML-Export…</translation>
    </message>
    <message>
        <source>BEGINNER CHART</source>
        <translation>EINSTEIGER</translation>
    </message>
    <message>
        <source>INTERMEDIATE CHART</source>
        <translation>FORTGESCHRITTENE</translation>
    </message>
    <message>
        <source>EXPERT CHART</source>
        <translation>EXPERTEN</translation>
    </message>
    <message>
        <source>%1 lines at bet %2</source>
        <translation>%1 Zeilen bei Einsatz %2</translation>
    </message>
    <message>
        <source>at bet %1</source>
        <translation>bei Einsatz %1</translation>
    </message>
    <message>
        <source>Build chart</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Stopped: the chart was not built.</source>
        <translation>Abgebrochen: Die Tabelle wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>The chart could not be built for this table.</source>
        <translation>Für diese Gewinntabelle konnte keine Strategietabelle erstellt werden.</translation>
    </message>
    <message>
        <source>Export the chart as PDF</source>
        <translation>Tabelle als PDF exportieren</translation>
    </message>
    <message>
        <source>Export the chart as HTML</source>
        <translation>Tabelle als HTML exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <source>The chart could not be written to
%1
(%2).</source>
        <translation>Die Tabelle konnte nicht geschrieben werden nach
%1
(%2).</translation>
    </message>
</context>
</TS>
