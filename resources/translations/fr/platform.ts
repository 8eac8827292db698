<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Le relevé du coach pour %1 dans le fichier de réglages %2 était endommagé&#xa0;; il repart de zéro.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 sur %1</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>%1 is not a plain file and could not be moved aside: %2</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et n&apos;a pas pu être mis de côté&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is damaged or not a history file, and could not be moved aside: %1</source>
        <translation>il est endommagé ou n&apos;est pas un fichier d&apos;historique, et n&apos;a pas pu être mis de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>it was written by a later version of Velmora Casino</source>
        <translation>il a été écrit par une version plus récente de Velmora Casino</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>it could not be replaced by a fresh history</source>
        <translation>il n&apos;a pas pu être remplacé par un nouvel historique</translation>
    </message>
    <message>
        <source>the SQLite library (libsqlite3.so.0) cannot be loaded: %1</source>
        <translation>la bibliothèque SQLite (libsqlite3.so.0) ne peut pas être chargée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LibraryLoader</name>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>%1 has no %2 (%3)</source>
        <comment>a library lacks a function: library, function, why</comment>
        <translation>%1 ne contient pas %2 (%3)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>MoneyLabel</name>
    <message>
        <source>Credits: %1</source>
        <translation>Crédits&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>OddsJobs</name>
    <message>
        <source>A poker machine takes a bet of 1 to 5 coins.</source>
        <translation>Une machine de poker accepte une mise de 1 à 5 pièces.</translation>
    </message>
    <message>
        <source>There is no game &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de jeu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 takes a bet of %2 to %3 credits in steps of %4.</source>
        <translation>%1 accepte une mise de %2 à %3 crédits par paliers de %4.</translation>
    </message>
    <message>
        <source>%1 takes a bet of %2 to %3 credits.</source>
        <translation>%1 accepte une mise de %2 à %3 crédits.</translation>
    </message>
    <message>
        <source>The machine&apos;s pay table cannot be analysed.</source>
        <translation>La table des gains de la machine ne peut pas être analysée.</translation>
    </message>
    <message>
        <source>The machine&apos;s analysis did not finish.</source>
        <translation>L&apos;analyse de la machine n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>the bet must be 1 credit or more</source>
        <translation>la mise doit être d&apos;au moins 1 crédit</translation>
    </message>
    <message>
        <source>it has Casino BlackJack rounds, whose chances depend on the house&apos;s rules, which the history does not keep.</source>
        <comment>follows &quot;No band for this session: &quot;</comment>
        <translation>elle comporte des tours de BlackJack de casino, dont les chances dépendent des règles de la maison, que l&apos;historique ne conserve pas.</translation>
    </message>
    <message>
        <source>%1 was played at a bet of %2, which its machine does not take.</source>
        <translation>%1 a été joué avec une mise de %2, que sa machine n&apos;accepte pas.</translation>
    </message>
    <message>
        <source>The analysis of %1 did not finish.</source>
        <translation>L&apos;analyse de %1 n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>%1 was played at a bet (%2) the game does not take.</source>
        <translation>%1 a été joué avec une mise (%2) que le jeu n&apos;accepte pas.</translation>
    </message>
</context>
<context>
    <name>PayTableStore</name>
    <message>
        <source>The name &quot;%1&quot; has no letter or digit to name its file by.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» ne contient ni lettre ni chiffre pour nommer son fichier.</translation>
    </message>
    <message>
        <source>The pay table could not be saved to %1: %2.</source>
        <translation>La table des gains n&apos;a pas pu être enregistrée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>its links go round in a loop</source>
        <translation>ses liens tournent en boucle</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>quelque chose d&apos;autre qu&apos;un fichier occupe sa place</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>aucun fichier ne peut être créé dans son dossier</translation>
    </message>
    <message>
        <source>the file could not be written (is the disk full?)</source>
        <translation>le fichier n&apos;a pas pu être écrit (le disque est-il plein&#xa0;?)</translation>
    </message>
    <message>
        <source>The pay table %1 could not be deleted: %2.</source>
        <translation>La table des gains %1 n&apos;a pas pu être supprimée&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The preferences file %1 is not a regular file; preferences are not read or saved in this session.</source>
        <translation>Le fichier de réglages %1 n&apos;est pas un fichier ordinaire&#xa0;; les réglages ne sont ni lus ni enregistrés pendant cette session.</translation>
    </message>
    <message>
        <source>The preferences file %1 is too large to be the suite&apos;s; preferences are not read or saved in this session.</source>
        <translation>Le fichier de réglages %1 est trop volumineux pour venir de ce programme&#xa0;; les réglages ne sont ni lus ni enregistrés pendant cette session.</translation>
    </message>
    <message>
        <source>The preferences file %1 could not be read (%2); preferences are not read or saved in this session.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être lu (%2)&#xa0;; les réglages ne sont ni lus ni enregistrés pendant cette session.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>son dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>c&apos;est un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no file could be made in its folder</source>
        <translation>aucun fichier n&apos;a pu être créé dans son dossier</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>il n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The preferences file %1 could not be read; the defaults are used.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être lu&#xa0;; les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>The preferences could not be copied to the temporary folder %1; they are not saved in this session.</source>
        <translation>Les réglages n&apos;ont pas pu être copiés dans le dossier temporaire %1&#xa0;; ils ne sont pas enregistrés pendant cette session.</translation>
    </message>
    <message>
        <source>the copy in the temporary folder could not be written</source>
        <translation>la copie dans le dossier temporaire n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1: %2.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 Changes to the preferences hold until the suite closes.</source>
        <translation>%1 Les modifications des réglages restent valables jusqu&apos;à la fermeture du programme.</translation>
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
        <translation>Le fichier d&apos;historique des tours
%1
était endommagé ou n&apos;est pas un fichier d&apos;historique. Il a été déplacé vers
%2
et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The file
%1
beside the round history is not a plain file (a link, say), so the history could not use it. It was moved to
%2
and whatever it pointed at was left alone.</source>
        <translation>Le fichier
%1
à côté de l&apos;historique des tours n&apos;est pas un fichier ordinaire (un lien, par exemple), l&apos;historique n&apos;a donc pas pu l&apos;utiliser. Il a été déplacé vers
%2
et ce vers quoi il pointait n&apos;a pas été touché.</translation>
    </message>
    <message>
        <source>The round history cannot be written to
%1
(%2).
Play goes on, but rounds are not recorded in this session.</source>
        <translation>L&apos;historique des tours ne peut pas être écrit dans
%1
(%2).
Le jeu continue, mais les tours ne sont pas enregistrés pendant cette session.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>il est endommagé et ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 rounds of this session could not be written to the round history
%2
(%3).</source>
        <translation>%1 tours de cette session n&apos;ont pas pu être écrits dans l&apos;historique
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
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>Two of %1, wild</source>
        <comment>a deuce that counts as any card; %1 is the suit</comment>
        <translation>Deux de %1, joker</translation>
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
