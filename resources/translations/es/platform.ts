<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Comodín</translation>
    </message>
</context>
<context>
    <name>CoachStore</name>
    <message>
        <source>The coach&apos;s record for %1 in the preferences file %2 was damaged; it starts again from nothing.</source>
        <comment>%1 names one or more games, parted by commas</comment>
        <translation>El registro del asesor para %1 en el archivo de ajustes %2 estaba dañado; empieza de nuevo desde cero.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 entre %1</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>%1 is not a plain file and could not be moved aside: %2</source>
        <translation>%1 no es un archivo normal y no se pudo apartar: %2</translation>
    </message>
    <message>
        <source>it is damaged or not a history file, and could not be moved aside: %1</source>
        <translation>está dañado o no es un archivo de historial, y no se pudo apartar: %1</translation>
    </message>
    <message>
        <source>it was written by a later version of Velmora Casino</source>
        <translation>lo escribió una versión más reciente de Velmora Casino</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>it could not be replaced by a fresh history</source>
        <translation>no se pudo sustituir por un historial nuevo</translation>
    </message>
    <message>
        <source>the SQLite library (libsqlite3.so.0) cannot be loaded: %1</source>
        <translation>no se puede cargar la biblioteca SQLite (libsqlite3.so.0): %1</translation>
    </message>
</context>
<context>
    <name>LibraryLoader</name>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no se encuentra</translation>
    </message>
    <message>
        <source>%1 has no %2 (%3)</source>
        <comment>a library lacks a function: library, function, why</comment>
        <translation>%1 no contiene %2 (%3)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>MoneyLabel</name>
    <message>
        <source>Credits: %1</source>
        <translation>Créditos: %1</translation>
    </message>
</context>
<context>
    <name>OddsJobs</name>
    <message>
        <source>A poker machine takes a bet of 1 to 5 coins.</source>
        <translation>Una máquina de póker admite una apuesta de 1 a 5 monedas.</translation>
    </message>
    <message>
        <source>There is no game &quot;%1&quot;.</source>
        <translation>No existe el juego «%1».</translation>
    </message>
    <message>
        <source>%1 takes a bet of %2 to %3 credits in steps of %4.</source>
        <translation>%1 admite una apuesta de %2 a %3 créditos en pasos de %4.</translation>
    </message>
    <message>
        <source>%1 takes a bet of %2 to %3 credits.</source>
        <translation>%1 admite una apuesta de %2 a %3 créditos.</translation>
    </message>
    <message>
        <source>The machine&apos;s pay table cannot be analysed.</source>
        <translation>No se puede analizar la tabla de pagos de la máquina.</translation>
    </message>
    <message>
        <source>The machine&apos;s analysis did not finish.</source>
        <translation>El análisis de la máquina no terminó.</translation>
    </message>
    <message>
        <source>the bet must be 1 credit or more</source>
        <translation>la apuesta debe ser de 1 crédito o más</translation>
    </message>
    <message>
        <source>it has Casino BlackJack rounds, whose chances depend on the house&apos;s rules, which the history does not keep.</source>
        <comment>follows &quot;No band for this session: &quot;</comment>
        <translation>tiene rondas de BlackJack de casino, cuyas probabilidades dependen de las reglas de la casa, que el historial no guarda.</translation>
    </message>
    <message>
        <source>%1 was played at a bet of %2, which its machine does not take.</source>
        <translation>%1 se jugó con una apuesta de %2, que su máquina no admite.</translation>
    </message>
    <message>
        <source>The analysis of %1 did not finish.</source>
        <translation>El análisis de %1 no terminó.</translation>
    </message>
    <message>
        <source>%1 was played at a bet (%2) the game does not take.</source>
        <translation>%1 se jugó con una apuesta (%2) que el juego no admite.</translation>
    </message>
</context>
<context>
    <name>PayTableStore</name>
    <message>
        <source>The name &quot;%1&quot; has no letter or digit to name its file by.</source>
        <translation>El nombre «%1» no tiene ninguna letra ni cifra con la que nombrar su archivo.</translation>
    </message>
    <message>
        <source>The pay table could not be saved to %1: %2.</source>
        <translation>No se pudo guardar la tabla de pagos en %1: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>its links go round in a loop</source>
        <translation>sus enlaces forman un bucle</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>en su lugar hay algo que no es un archivo</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>no se puede crear ningún archivo en su carpeta</translation>
    </message>
    <message>
        <source>the file could not be written (is the disk full?)</source>
        <translation>no se pudo escribir el archivo (¿está lleno el disco?)</translation>
    </message>
    <message>
        <source>The pay table %1 could not be deleted: %2.</source>
        <translation>No se pudo borrar la tabla de pagos %1: %2.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The preferences file %1 is not a regular file; preferences are not read or saved in this session.</source>
        <translation>El archivo de ajustes %1 no es un archivo normal; en esta sesión los ajustes no se leen ni se guardan.</translation>
    </message>
    <message>
        <source>The preferences file %1 is too large to be the suite&apos;s; preferences are not read or saved in this session.</source>
        <translation>El archivo de ajustes %1 es demasiado grande para ser de este programa; en esta sesión los ajustes no se leen ni se guardan.</translation>
    </message>
    <message>
        <source>The preferences file %1 could not be read (%2); preferences are not read or saved in this session.</source>
        <translation>No se pudo leer el archivo de ajustes %1 (%2); en esta sesión los ajustes no se leen ni se guardan.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>no se pudo crear su carpeta</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>es un enlace que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>no file could be made in its folder</source>
        <translation>no se pudo crear ningún archivo en su carpeta</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>no se pudo escribir</translation>
    </message>
    <message>
        <source>The preferences file %1 could not be read; the defaults are used.</source>
        <translation>No se pudo leer el archivo de ajustes %1; se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>The preferences could not be copied to the temporary folder %1; they are not saved in this session.</source>
        <translation>No se pudieron copiar los ajustes a la carpeta temporal %1; en esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>the copy in the temporary folder could not be written</source>
        <translation>no se pudo escribir la copia en la carpeta temporal</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1: %2.</source>
        <translation>No se pudieron guardar los ajustes en %1: %2.</translation>
    </message>
    <message>
        <source>%1 Changes to the preferences hold until the suite closes.</source>
        <translation>%1 Los cambios en los ajustes se mantienen hasta que se cierre el programa.</translation>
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
        <translation>El archivo del historial de rondas
%1
estaba dañado o no es un archivo de historial. Se ha movido a
%2
y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The file
%1
beside the round history is not a plain file (a link, say), so the history could not use it. It was moved to
%2
and whatever it pointed at was left alone.</source>
        <translation>El archivo
%1
junto al historial de rondas no es un archivo normal (un enlace, por ejemplo), así que el historial no pudo usarlo. Se ha movido a
%2
y no se ha tocado aquello a lo que apuntaba.</translation>
    </message>
    <message>
        <source>The round history cannot be written to
%1
(%2).
Play goes on, but rounds are not recorded in this session.</source>
        <translation>No se puede escribir el historial de rondas en
%1
(%2).
El juego sigue, pero en esta sesión no se registran las rondas.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>está dañado y no se puede apartar</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>%1 rounds of this session could not be written to the round history
%2
(%3).</source>
        <translation>No se pudieron escribir %1 rondas de esta sesión en el historial
%2
(%3).</translation>
    </message>
</context>
<context>
    <name>SpokenCards</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>Two of %1, wild</source>
        <comment>a deuce that counts as any card; %1 is the suit</comment>
        <translation>Dos de %1, comodín</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a card: %1 is the rank (Queen), %2 the suit (hearts)</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
</context>
</TS>
