<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DisplayChoices</name>
    <message>
        <source>%1 The choice holds until the suite closes.</source>
        <translation>%1 Die Wahl gilt, bis Velmora Casino beendet wird.</translation>
    </message>
    <message>
        <source>The display choice could not be saved.</source>
        <translation>Die Anzeigeeinstellung konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>velmora::BankrollChart</name>
    <message>
        <source>Credits after the round</source>
        <translation>Credits nach der Runde</translation>
    </message>
    <message>
        <source>Credits after each round (%1 rounds)</source>
        <translation>Credits nach jeder Runde (%1 Runden)</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>No rounds recorded here yet</source>
        <translation>Hier sind noch keine Runden aufgezeichnet</translation>
    </message>
</context>
<context>
    <name>velmora::HelpWindow</name>
    <message>
        <source>Velmora Casino - Help</source>
        <translation>Velmora Casino - Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velmora::HistoryWindow</name>
    <message>
        <source>Velmora Casino - History</source>
        <translation>Velmora Casino - Verlauf</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>A line per &amp;game</source>
        <translation>Eine &amp;Linie je Spiel</translation>
    </message>
    <message>
        <source>&amp;Session:</source>
        <translation>Si&amp;tzung:</translation>
    </message>
    <message>
        <source>&amp;Rounds of:</source>
        <translation>&amp;Runden von:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Staked</source>
        <translation>Eingesetzt</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Ausgezahlt</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Exact return</source>
        <translation>Exakte Quote</translation>
    </message>
    <message>
        <source>Biggest win</source>
        <translation>Höchster Gewinn</translation>
    </message>
    <message>
        <source>Longest losing run</source>
        <translation>Längste Pechsträhne</translation>
    </message>
    <message>
        <source>Coach&apos;s mistakes</source>
        <translation>Fehler laut Coach</translation>
    </message>
    <message>
        <source>Their cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>C&amp;lear history...</source>
        <translation>&amp;Verlauf löschen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No round history is open in this session. The casino opens it a moment after it starts; if it could not, it told you why.</source>
        <translation>In dieser Sitzung ist kein Rundenverlauf geöffnet. Das Casino öffnet ihn kurz nach dem Start; wenn das nicht ging, hat es Ihnen den Grund genannt.</translation>
    </message>
    <message>
        <source>All sessions</source>
        <translation>Alle Sitzungen</translation>
    </message>
    <message>
        <source>This session (%1)</source>
        <translation>Diese Sitzung (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>working out…</source>
        <translation>wird berechnet…</translation>
    </message>
    <message>
        <source>No band for this session: it is longer than %1 rounds.</source>
        <translation>Kein Band für diese Sitzung: sie hat mehr als %1 Runden.</translation>
    </message>
    <message>
        <source>Working out where best play would stand after these rounds…</source>
        <translation>Berechnet wird, wo die beste Spielweise nach diesen Runden stünde…</translation>
    </message>
    <message>
        <source>No band for this session: %1</source>
        <translation>Kein Band für diese Sitzung: %1</translation>
    </message>
    <message>
        <source>No band for this session: its rounds could not be worked out.</source>
        <translation>Kein Band für diese Sitzung: ihre Runden ließen sich nicht berechnen.</translation>
    </message>
    <message>
        <source>Better than %1 of sessions with the same rounds</source>
        <translation>Besser als %1 der Sitzungen mit denselben Runden</translation>
    </message>
    <message>
        <source>%1, level with %2</source>
        <translation>%1, gleichauf mit %2</translation>
    </message>
    <message>
        <source>%1. Shaded: where 90 % of sessions of these rounds played the best way stand after each round; dashed: their average.</source>
        <translation>%1. Schattiert: wo 90&#xa0;% der Sitzungen dieser Runden mit bester Spielweise nach jeder Runde stehen; gestrichelt: ihr Durchschnitt.</translation>
    </message>
    <message>
        <source>The rounds could not be written to
%1
(%2).</source>
        <translation>Die Runden konnten nicht geschrieben werden in
%1
(%2).</translation>
    </message>
    <message>
        <source>Writing %1 to
%2</source>
        <translation>Export von %1 nach
%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export the rounds</source>
        <translation>Runden exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Remove every recorded round and every earlier session from the history?
Your credits and statistics stay as they are.</source>
        <translation>Alle aufgezeichneten Runden und alle früheren Sitzungen aus dem Verlauf löschen?
Ihre Credits und Ihre Statistik bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The history could not be cleared (%1).</source>
        <translation>Der Verlauf konnte nicht gelöscht werden (%1).</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 Runde</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 Runden</translation>
    </message>
</context>
<context>
    <name>velmora::RoundsExport</name>
    <message>
        <source>no history is open</source>
        <translation>kein Verlauf geöffnet</translation>
    </message>
    <message>
        <source>the history was closed</source>
        <translation>der Verlauf wurde geschlossen</translation>
    </message>
    <message>
        <source>the round history is damaged</source>
        <translation>der Rundenverlauf ist beschädigt</translation>
    </message>
</context>
<context>
    <name>velmora::RoundsModel</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <comment>the time a round ended, as a QDateTime pattern: yyyy year, MM month, dd day, hh hour, mm minutes, ss seconds</comment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>best %1, played %2</source>
        <comment>the coach&apos;s expected value of the best play and of the play made</comment>
        <translation>beste %1, gespielt %2</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Ausgezahlt</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
</context>
<context>
    <name>velmora::Taboutregform</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Velmora Casino - About</source>
        <translation>Velmora Casino - Über</translation>
    </message>
    <message>
        <source>Credits and stats are kept in
%1</source>
        <translation>Credits und Statistik werden gespeichert in
%1</translation>
    </message>
</context>
<context>
    <name>velmora::Tbrollform</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Velmora Casino - Select credits value</source>
        <translation>Velmora Casino - Credits wählen</translation>
    </message>
    <message>
        <source>You will need to start a new game to be awarded the credits you have selected.</source>
        <translation>Sie müssen ein neues Spiel beginnen, um die gewählten Credits zu erhalten.</translation>
    </message>
</context>
<context>
    <name>velmora::Tmainform</name>
    <message>
        <source>Play %1 (F%2)</source>
        <translation>%1 spielen (F%2)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>The video poker trainer: practice credits, the coach and the analyser</source>
        <translation>Der Video-Poker-Trainer: Übungscredits, der Coach und die Analyse</translation>
    </message>
    <message>
        <source>&amp;Casino BlackJack</source>
        <translation>&amp;Casino-BlackJack</translation>
    </message>
    <message>
        <source>BlackJack as casinos deal it: the house&apos;s rules, a shoe, splits, the coach and the count</source>
        <translation>BlackJack wie im Casino: die Regeln des Hauses, ein Schlitten, Teilen, der Coach und die Zählung</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Das Spiel beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Game options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Toggle sound on/off</source>
        <translation>Ton ein- oder ausschalten</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <translation>&amp;Credits</translation>
    </message>
    <message>
        <source>Set credits amount</source>
        <translation>Anzahl der Credits festlegen</translation>
    </message>
    <message>
        <source>C&amp;oach</source>
        <translation>C&amp;oach</translation>
    </message>
    <message>
        <source>Show the best play and the cost of every mistake in video poker and BlackJack</source>
        <translation>Zeigt die beste Spielweise und die Kosten jedes Fehlers bei Video-Poker und BlackJack</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>About this game</source>
        <translation>Über dieses Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help on playing the game</source>
        <translation>Hilfe zum Spiel</translation>
    </message>
    <message>
        <source>&amp;Stats</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Gewinnchancen</translation>
    </message>
    <message>
        <source>The odds and exact return of every game</source>
        <translation>Gewinnchancen und exakte Auszahlungsquote jedes Spiels</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Every round played: the bankroll chart and the rounds</source>
        <translation>Jede gespielte Runde: der Verlauf der Bankroll und die Runden</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation>Credits: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Starting a new game will reset your credits and stats.
<byte value="xd"/>Continue?</source>
        <translation>Ein neues Spiel setzt Ihre Credits und Ihre Statistik zurück.
<byte value="xd"/>Fortfahren?</translation>
    </message>
    <message>
        <source>%1 The coach stays on until the suite closes.</source>
        <translation>%1 Der Coach bleibt an, bis Velmora Casino beendet wird.</translation>
    </message>
    <message>
        <source>%1 The coach stays off until the suite closes.</source>
        <translation>%1 Der Coach bleibt aus, bis Velmora Casino beendet wird.</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>The size of the windows</source>
        <translation>Die Größe der Fenster</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100&#xa0;%</translation>
    </message>
    <message>
        <source>12&amp;5 %</source>
        <translation>12&amp;5&#xa0;%</translation>
    </message>
    <message>
        <source>15&amp;0 %</source>
        <translation>15&amp;0&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;200 %</source>
        <translation>&amp;200&#xa0;%</translation>
    </message>
    <message>
        <source>Windows at %1 % of their size</source>
        <translation>Fenster in %1&#xa0;% ihrer Größe</translation>
    </message>
    <message>
        <source>&amp;Four-colour deck</source>
        <translation>&amp;Vierfarbenblatt</translation>
    </message>
    <message>
        <source>Clubs green and diamonds blue, so every suit has a colour of its own</source>
        <translation>Kreuz grün, Karo blau: So hat jede der vier Farben einen eigenen Farbton</translation>
    </message>
</context>
<context>
    <name>velmora::Tstatsform</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source># played</source>
        <translation># gespielt</translation>
    </message>
    <message>
        <source>$ bet</source>
        <translation>$ Einsatz</translation>
    </message>
    <message>
        <source>$ won</source>
        <translation>$ gewonnen</translation>
    </message>
    <message>
        <source>Coach: run / all</source>
        <translation>Coach: Sitzung / alle</translation>
    </message>
    <message>
        <source>decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Velmora Casino - Stats</source>
        <translation>Velmora Casino - Statistik</translation>
    </message>
</context>
</TS>
