<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CardFaces</name>
    <message>
        <source>JOKER</source>
        <comment>painted along the bottom of the joker card</comment>
        <translation>JOKER</translation>
    </message>
    <message>
        <source>Wild</source>
        <comment>painted across a wild deuce</comment>
        <translation>Joker</translation>
    </message>
</context>
<context>
    <name>CoachStore</name>
    <message>
        <source>The coach&apos;s record for %1 in the preferences file %2 was damaged; it starts again from nothing.</source>
        <comment>%1 names one or more games, parted by commas</comment>
        <translation>Die Aufzeichnung des Coachs für %1 in der Einstellungsdatei %2 war beschädigt; sie beginnt wieder bei null.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 zu %1</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>%1 is not a plain file and could not be moved aside: %2</source>
        <translation>%1 ist keine gewöhnliche Datei und konnte nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>it is damaged or not a history file, and could not be moved aside: %1</source>
        <translation>sie ist beschädigt oder keine Verlaufsdatei und konnte nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>it was written by a later version of Velmora Casino</source>
        <translation>sie wurde von einer neueren Version von Velmora Casino geschrieben</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it could not be replaced by a fresh history</source>
        <translation>sie konnte nicht durch einen neuen Verlauf ersetzt werden</translation>
    </message>
    <message>
        <source>the SQLite library (libsqlite3.so.0) cannot be loaded: %1</source>
        <translation>die SQLite-Bibliothek (libsqlite3.so.0) kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>LibraryLoader</name>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>%1 has no %2 (%3)</source>
        <comment>a library lacks a function: library, function, why</comment>
        <translation>%1 enthält kein %2 (%3)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>MoneyLabel</name>
    <message>
        <source>Credits: %1</source>
        <translation>Credits: %1</translation>
    </message>
</context>
<context>
    <name>OddsJobs</name>
    <message>
        <source>A poker machine takes a bet of 1 to 5 coins.</source>
        <translation>Ein Pokerautomat nimmt einen Einsatz von 1 bis 5 Münzen an.</translation>
    </message>
    <message>
        <source>There is no game &quot;%1&quot;.</source>
        <translation>Es gibt kein Spiel „%1“.</translation>
    </message>
    <message>
        <source>%1 takes a bet of %2 to %3 credits in steps of %4.</source>
        <translation>%1 nimmt einen Einsatz von %2 bis %3 Credits in Schritten von %4 an.</translation>
    </message>
    <message>
        <source>%1 takes a bet of %2 to %3 credits.</source>
        <translation>%1 nimmt einen Einsatz von %2 bis %3 Credits an.</translation>
    </message>
    <message>
        <source>The machine&apos;s pay table cannot be analysed.</source>
        <translation>Die Gewinntabelle des Automaten kann nicht analysiert werden.</translation>
    </message>
    <message>
        <source>The machine&apos;s analysis did not finish.</source>
        <translation>Die Analyse des Automaten wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>the bet must be 1 credit or more</source>
        <translation>der Einsatz muss mindestens 1 Credit betragen</translation>
    </message>
    <message>
        <source>it has Casino BlackJack rounds, whose chances depend on the house&apos;s rules, which the history does not keep.</source>
        <comment>follows &quot;No band for this session: &quot;</comment>
        <translation>sie enthält Casino-BlackJack-Runden, deren Chancen von den Regeln des Hauses abhängen, die der Verlauf nicht speichert.</translation>
    </message>
    <message>
        <source>%1 was played at a bet of %2, which its machine does not take.</source>
        <translation>%1 wurde mit einem Einsatz von %2 gespielt, den der Automat nicht annimmt.</translation>
    </message>
    <message>
        <source>The analysis of %1 did not finish.</source>
        <translation>Die Analyse von %1 wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 was played at a bet (%2) the game does not take.</source>
        <translation>%1 wurde mit einem Einsatz (%2) gespielt, den das Spiel nicht annimmt.</translation>
    </message>
</context>
<context>
    <name>PayTableStore</name>
    <message>
        <source>The name &quot;%1&quot; has no letter or digit to name its file by.</source>
        <translation>Der Name „%1“ enthält weder Buchstaben noch Ziffern, nach denen seine Datei benannt werden könnte.</translation>
    </message>
    <message>
        <source>The pay table could not be saved to %1: %2.</source>
        <translation>Die Gewinntabelle konnte nicht unter %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its links go round in a loop</source>
        <translation>ihre Verknüpfungen bilden eine Schleife</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>an ihrer Stelle liegt etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>in ihrem Ordner kann keine Datei angelegt werden</translation>
    </message>
    <message>
        <source>the file could not be written (is the disk full?)</source>
        <translation>die Datei konnte nicht geschrieben werden (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>The pay table %1 could not be deleted: %2.</source>
        <translation>Die Gewinntabelle %1 konnte nicht gelöscht werden: %2.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The preferences file %1 is not a regular file; preferences are not read or saved in this session.</source>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche Datei; in dieser Sitzung werden keine Einstellungen gelesen oder gespeichert.</translation>
    </message>
    <message>
        <source>The preferences file %1 is too large to be the suite&apos;s; preferences are not read or saved in this session.</source>
        <translation>Die Einstellungsdatei %1 ist zu groß, um von diesem Programm zu stammen; in dieser Sitzung werden keine Einstellungen gelesen oder gespeichert.</translation>
    </message>
    <message>
        <source>The preferences file %1 could not be read (%2); preferences are not read or saved in this session.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden (%2); in dieser Sitzung werden keine Einstellungen gelesen oder gespeichert.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>dort liegt eine Verknüpfung, die ins Leere führt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>dort liegt keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>no file could be made in its folder</source>
        <translation>im Ordner konnte keine Datei angelegt werden</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The preferences file %1 could not be read; the defaults are used.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden; es gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>The preferences could not be copied to the temporary folder %1; they are not saved in this session.</source>
        <translation>Die Einstellungen konnten nicht in den temporären Ordner %1 kopiert werden; sie werden in dieser Sitzung nicht gespeichert.</translation>
    </message>
    <message>
        <source>the copy in the temporary folder could not be written</source>
        <translation>die Kopie im temporären Ordner konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1: %2.</source>
        <translation>Die Einstellungen konnten nicht unter %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 Changes to the preferences hold until the suite closes.</source>
        <translation>%1 Änderungen an den Einstellungen gelten, bis das Programm geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>RoundHistory</name>
    <message>
        <source>The round history file
%1
was damaged or is not a history file. It was moved to
%2
and a new history was started.</source>
        <translation>Die Verlaufsdatei
%1
war beschädigt oder ist keine Verlaufsdatei. Sie wurde verschoben nach
%2
und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The file
%1
beside the round history is not a plain file (a link, say), so the history could not use it. It was moved to
%2
and whatever it pointed at was left alone.</source>
        <translation>Die Datei
%1
neben dem Verlauf ist keine gewöhnliche Datei (etwa eine Verknüpfung), daher konnte der Verlauf sie nicht verwenden. Sie wurde verschoben nach
%2
und das, worauf sie verwies, blieb unberührt.</translation>
    </message>
    <message>
        <source>The round history cannot be written to
%1
(%2).
Play goes on, but rounds are not recorded in this session.</source>
        <translation>In die Verlaufsdatei
%1
kann nicht geschrieben werden (%2).
Das Spiel geht weiter, aber in dieser Sitzung werden keine Runden aufgezeichnet.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>sie ist beschädigt und kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 rounds of this session could not be written to the round history
%2
(%3).</source>
        <translation>%1 Runden dieser Sitzung konnten nicht in die Verlaufsdatei
%2
geschrieben werden (%3).</translation>
    </message>
</context>
<context>
    <name>SpokenCards</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Two of %1, wild</source>
        <comment>a deuce that counts as any card; %1 is the suit</comment>
        <translation>%1-Zwei, Joker</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a card: %1 is the rank (Queen), %2 the suit (hearts)</comment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
</context>
</TS>
