<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>velmora::HandAnalyser</name>
    <message>
        <source>The machine&apos;s cards: click five to analyse</source>
        <translation>Die Karten des Automaten: fünf zum Analysieren anklicken</translation>
    </message>
    <message>
        <source>Type a hand: Ah Kh Qh Jh 2c</source>
        <translation>Hand eingeben: Ah Kh Qh Jh 2c</translation>
    </message>
    <message>
        <source>Hand to analyse, five cards such as Ah Kh Qh Jh 2c</source>
        <translation>Zu analysierende Hand, fünf Karten wie Ah Kh Qh Jh 2c</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Rank every hold of the typed hand (Enter)</source>
        <translation>Jede Haltemöglichkeit der eingegebenen Hand bewerten (Enter)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Put every card back on the deck</source>
        <translation>Alle Karten zurück ins Deck legen</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the hand and its 32 holds as text</source>
        <translation>Die Hand und ihre 32 Haltemöglichkeiten als Text kopieren</translation>
    </message>
    <message>
        <source>Click five cards on the deck, or type them.</source>
        <translation>Fünf Karten im Deck anklicken oder eingeben.</translation>
    </message>
    <message>
        <source>Every hold of the hand, best first</source>
        <translation>Alle Haltemöglichkeiten der Hand, die beste zuerst</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, gewählt</translation>
    </message>
    <message>
        <source>Five cards are picked: click one to put it back.</source>
        <translation>Fünf Karten gewählt: eine anklicken, um sie zurückzulegen.</translation>
    </message>
    <message>
        <source>Pick 1 more card.</source>
        <translation>Noch 1 Karte wählen.</translation>
    </message>
    <message>
        <source>Pick %1 more cards.</source>
        <translation>Noch %1 Karten wählen.</translation>
    </message>
    <message>
        <source>That is not five different cards of this machine&apos;s deck.</source>
        <translation>Keine fünf verschiedenen Karten dieses Automaten.</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>The cards kept</comment>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>What a hold is worth</comment>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Nothing</source>
        <comment>No paying hand after the draw</comment>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Preparing the machine… the holds follow.</source>
        <translation>Automat wird vorbereitet… die Haltemöglichkeiten folgen.</translation>
    </message>
    <message>
        <source>Best: %1, %2 credits a hand at 1 coin.</source>
        <translation>Am besten: %1, %2 Credits pro Hand bei 1 Münze.</translation>
    </message>
    <message>
        <source>Best: %1, %2 credits a hand at %3 coins.</source>
        <translation>Am besten: %1, %2 Credits pro Hand bei %3 Münzen.</translation>
    </message>
</context>
<context>
    <name>velmora::LineTallyTable</name>
    <message>
        <source>Chart line</source>
        <translation>Tabellenzeile</translation>
    </message>
    <message>
        <source>Met</source>
        <comment>Chart line: how often it decided a deal</comment>
        <translation>Gesehen</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>Chart line: how often it was held otherwise</comment>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>Chart lines: how often you met each and missed it</source>
        <translation>Tabellenzeilen: wie oft Sie jede gesehen und verpasst haben</translation>
    </message>
</context>
<context>
    <name>velmora::MistakeLog</name>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Your hold</source>
        <translation>Ihre Wahl</translation>
    </message>
    <message>
        <source>Best hold</source>
        <translation>Beste Wahl</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Chart line</source>
        <translation>Tabellenzeile</translation>
    </message>
    <message>
        <source>Mistake log: click a row or press Enter to analyse it</source>
        <translation>Fehlerliste: eine Zeile anklicken oder Enter drücken, um sie zu analysieren</translation>
    </message>
    <message>
        <source>Click a mistake, or press Enter on it, to see its hand in the analyser</source>
        <translation>Klicken Sie auf einen Fehler oder drücken Sie darauf Enter, um seine Hand in der Analyse zu sehen</translation>
    </message>
    <message>
        <source>A drill hand</source>
        <translation>Eine Drill-Hand</translation>
    </message>
</context>
<context>
    <name>velmora::TrainerGradePanel</name>
    <message>
        <source>
HANDS</source>
        <translation>
HÄNDE</translation>
    </message>
    <message>
        <source>
MISTAKES</source>
        <translation>
FEHLER</translation>
    </message>
    <message>
        <source>HELD
RIGHT</source>
        <translation>RICHTIG
GEHALTEN</translation>
    </message>
    <message>
        <source>LOST A
HAND</source>
        <comment>Credits lost a hand</comment>
        <translation>VERLUST
JE HAND</translation>
    </message>
    <message>
        <source>YOUR
RETURN</source>
        <translation>IHRE
QUOTE</translation>
    </message>
    <message>
        <source>PERFECT
PLAY</source>
        <translation>PERFEKTES
SPIEL</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SITZUNG</translation>
    </message>
    <message>
        <source>ALL TIME</source>
        <comment>Every session the history keeps</comment>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>held correctly</source>
        <translation>richtig gehalten</translation>
    </message>
    <message>
        <source>credits lost a hand</source>
        <translation>verlorene Credits pro Hand</translation>
    </message>
    <message>
        <source>your return</source>
        <translation>Ihre Auszahlungsquote</translation>
    </message>
    <message>
        <source>perfect play&apos;s return</source>
        <translation>Auszahlungsquote bei perfektem Spiel</translation>
    </message>
    <message>
        <source>This session, %1: %2</source>
        <translation>Diese Sitzung, %1: %2</translation>
    </message>
    <message>
        <source>Every session, %1: %2</source>
        <translation>Alle Sitzungen, %1: %2</translation>
    </message>
    <message>
        <source>What your holds were worth per credit staked, against best play on the same hands; drill hands are left out</source>
        <translation>Was Ihre gehaltenen Karten je eingesetztem Credit wert waren, verglichen mit der besten Spielweise bei denselben Händen; Drill-Hände zählen nicht</translation>
    </message>
</context>
<context>
    <name>velmora::TrainerWindow</name>
    <message>
        <source>Drill deals are weighted towards your past mistakes: they are not the machine&apos;s odds and do not count in your return.</source>
        <translation>Drill-Hände bevorzugen Ihre früheren Fehler: nicht die Gewinnchancen des Automaten, zählen nicht zur Quote.</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>Velmora Casino - Video Poker Trainer</source>
        <translation>Velmora Casino - Video-Poker-Trainer</translation>
    </message>
    <message>
        <source>Hold or draw card %1 (%1)</source>
        <translation>Karte %1 halten oder ziehen (%1)</translation>
    </message>
    <message>
        <source>Deal, or draw the cards not held (Space, Enter)</source>
        <translation>Geben, oder die nicht gehaltenen Karten ziehen (Leertaste, Enter)</translation>
    </message>
    <message>
        <source>Hold all five cards (H)</source>
        <translation>Alle fünf Karten halten (H)</translation>
    </message>
    <message>
        <source>Draw all five cards (D)</source>
        <translation>Alle fünf Karten ziehen (D)</translation>
    </message>
    <message>
        <source>Coins up (+) or down (-)</source>
        <translation>Mehr (+) oder weniger (-) Münzen</translation>
    </message>
    <message>
        <source>The trainer&apos;s page of the manual (F1)</source>
        <translation>Die Seite des Trainers im Handbuch (F1)</translation>
    </message>
    <message>
        <source>Start the practice credits again at %1</source>
        <translation>Übungs-Credits wieder auf %1 setzen</translation>
    </message>
    <message>
        <source>Coins up or down</source>
        <translation>Mehr oder weniger Münzen</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Gewinntabelle</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Trotzdem ziehen</translation>
    </message>
    <message>
        <source>Draw with your hold (DRAW again does the same)</source>
        <translation>Mit Ihren gehaltenen Karten ziehen (ZIEHEN tut dasselbe)</translation>
    </message>
    <message>
        <source>DRAW</source>
        <translation>ZIEHEN</translation>
    </message>
    <message>
        <source>Click a column to play that many coins</source>
        <translation>Klicken Sie auf eine Spalte, um so viele Münzen zu setzen</translation>
    </message>
    <message>
        <source>Pay table of %1</source>
        <translation>Gewinntabelle von %1</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>DEAL</source>
        <translation>GEBEN</translation>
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
        <source>Reset</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Won: 0</source>
        <translation>Gewinn: 0</translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation>&amp;Automat</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>1 hand</source>
        <translation>1 Hand</translation>
    </message>
    <message>
        <source>%1 hands</source>
        <translation>%1 Hände</translation>
    </message>
    <message>
        <source>H&amp;ands</source>
        <translation>&amp;Hände</translation>
    </message>
    <message>
        <source>Hands from one deal</source>
        <translation>Hände je Runde</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>The coach: silent</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>After the draw</source>
        <translation>Nach dem Ziehen</translation>
    </message>
    <message>
        <source>Before the draw</source>
        <translation>Vor dem Ziehen</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Coach</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>D&amp;rill: deal more of the hands I get wrong</source>
        <translation>&amp;Drill: öfter die Hände geben, die ich falsch spiele</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Chart lines</source>
        <translation>Tabellenzeilen</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>%1 (your table)</source>
        <translation>%1 (Ihre Tabelle)</translation>
    </message>
    <message>
        <source>Preparing the machine… DEAL waits for it.</source>
        <translation>Automat wird vorbereitet… GEBEN wartet darauf.</translation>
    </message>
    <message>
        <source>Ready. The strategy chart at 1 coin is on its way.</source>
        <translation>Bereit. Die Strategietabelle für 1 Münze kommt gleich.</translation>
    </message>
    <message>
        <source>Ready. The strategy chart at %1 coins is on its way.</source>
        <translation>Bereit. Die Strategietabelle für %1 Münzen kommt gleich.</translation>
    </message>
    <message>
        <source>Ready, with the expert chart at 1 coin.</source>
        <translation>Bereit, mit der Expertentabelle für 1 Münze.</translation>
    </message>
    <message>
        <source>Ready, with the expert chart at %1 coins.</source>
        <translation>Bereit, mit der Expertentabelle für %1 Münzen.</translation>
    </message>
    <message>
        <source>Drill off: every deal comes as the machine deals.</source>
        <translation>Drill aus: Der Automat gibt wie gewohnt.</translation>
    </message>
    <message>
        <source>%1 No mistakes yet on this machine: it deals as the machine does until there is one.</source>
        <translation>%1 Noch keine Fehler an diesem Automaten: Bis zum ersten gibt er wie gewohnt.</translation>
    </message>
    <message>
        <source>DRILL HAND – not the machine&apos;s odds</source>
        <translation>DRILL-HAND – veränderte Gewinnchancen</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gewinn: %1</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HALTEN</translation>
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
        <source>Hand %1</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>Hand %1: %2. %3</source>
        <translation>Hand %1: %2. %3</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Einsatz: %1</translation>
    </message>
    <message>
        <source>Bet: %1 × %2</source>
        <translation>Einsatz: %1 × %2</translation>
    </message>
    <message>
        <source>Bet: %1 coins</source>
        <translation>Einsatz: %1 Münzen</translation>
    </message>
    <message>
        <source>Bet: %1 coins on %2 hands</source>
        <translation>Einsatz: %1 Münzen auf %2 Händen</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Übung: %1</translation>
    </message>
    <message>
        <source>Practice credits: %1</source>
        <translation>Übungs-Credits: %1</translation>
    </message>
    <message>
        <source>Coach: %1</source>
        <translation>Coach: %1</translation>
    </message>
    <message>
        <source>Coach: that was the best hold, %1, worth %2 credits a hand</source>
        <translation>Coach: Das war die beste Wahl, %1, wert %2 Credits pro Hand</translation>
    </message>
    <message>
        <source>Chart line %1: %2</source>
        <translation>Tabellenzeile %1: %2</translation>
    </message>
    <message>
        <source>The best hold: %1</source>
        <translation>Die beste Wahl: %1</translation>
    </message>
    <message>
        <source>Coach: the best play is %1, worth %2 credits a hand; yours, %3, is worth %4 (it costs %5).</source>
        <translation>Coach: Die beste Spielweise ist %1, wert %2 Credits pro Hand; Ihre, %3, ist %4 wert (sie kostet %5).</translation>
    </message>
    <message>
        <source>Chart line %1: %2.</source>
        <translation>Tabellenzeile %1: %2.</translation>
    </message>
    <message>
        <source>Change your hold, or press DRAW again to draw anyway.</source>
        <translation>Ändern Sie Ihre Wahl, oder drücken Sie erneut ZIEHEN, um trotzdem zu ziehen.</translation>
    </message>
    <message>
        <source>The round history cannot be read or written now: this list holds this session&apos;s mistakes only. Click one to see it in the analyser.</source>
        <translation>Der Rundenverlauf kann gerade nicht gelesen oder geschrieben werden: Diese Liste enthält nur die Fehler dieser Sitzung. Klicken Sie einen an, um ihn in der Analyse zu sehen.</translation>
    </message>
    <message>
        <source>No mistakes on %1 yet.</source>
        <translation>Noch keine Fehler an %1.</translation>
    </message>
    <message>
        <source>1 mistake on %1, newest first, kept from every session. Click one, or press Enter on it, to see it in the analyser.</source>
        <translation>1 Fehler an %1, aus allen Sitzungen. Klicken Sie ihn an oder drücken Sie darauf Enter, um ihn in der Analyse zu sehen.</translation>
    </message>
    <message>
        <source>%1 mistakes on %2, newest first, kept from every session. Click one, or press Enter on it, to see it in the analyser.</source>
        <translation>%1 Fehler an %2, die neuesten zuerst, aus allen Sitzungen. Klicken Sie einen an oder drücken Sie darauf Enter, um ihn in der Analyse zu sehen.</translation>
    </message>
    <message>
        <source>The newest %1 of this session wait to be written to the history.</source>
        <translation>Die neuesten %1 dieser Sitzung warten darauf, in den Verlauf geschrieben zu werden.</translation>
    </message>
</context>
</TS>
