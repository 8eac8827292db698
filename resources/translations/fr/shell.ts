<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DisplayChoices</name>
    <message>
        <source>%1 The choice holds until the suite closes.</source>
        <translation>%1 Le choix vaut jusqu&apos;à la fermeture de Velmora Casino.</translation>
    </message>
    <message>
        <source>The display choice could not be saved.</source>
        <translation>Le choix d&apos;affichage n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>velmora::BankrollChart</name>
    <message>
        <source>Credits after the round</source>
        <translation>Crédits après le tour</translation>
    </message>
    <message>
        <source>Credits after each round (%1 rounds)</source>
        <translation>Crédits après chaque tour (%1 tours)</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>No rounds recorded here yet</source>
        <translation>Aucun tour enregistré ici pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>velmora::HelpWindow</name>
    <message>
        <source>Velmora Casino - Help</source>
        <translation>Velmora Casino - Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velmora::HistoryWindow</name>
    <message>
        <source>Velmora Casino - History</source>
        <translation>Velmora Casino - Historique</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Tous les jeux</translation>
    </message>
    <message>
        <source>A line per &amp;game</source>
        <translation>Une &amp;ligne par jeu</translation>
    </message>
    <message>
        <source>&amp;Session:</source>
        <translation>&amp;Session&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Rounds of:</source>
        <translation>&amp;Tours de&#xa0;:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Staked</source>
        <translation>Misé</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Taux de retour</translation>
    </message>
    <message>
        <source>Exact return</source>
        <translation>Taux exact</translation>
    </message>
    <message>
        <source>Biggest win</source>
        <translation>Plus gros gain</translation>
    </message>
    <message>
        <source>Longest losing run</source>
        <translation>Plus longue série perdante</translation>
    </message>
    <message>
        <source>Coach&apos;s mistakes</source>
        <translation>Erreurs (coach)</translation>
    </message>
    <message>
        <source>Their cost</source>
        <translation>Leur coût</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear history...</source>
        <translation>Effacer l&apos;&amp;historique...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>No round history is open in this session. The casino opens it a moment after it starts; if it could not, it told you why.</source>
        <translation>Aucun historique des tours n&apos;est ouvert dans cette session. Le casino l&apos;ouvre peu après son démarrage&#xa0;; s&apos;il n&apos;a pas pu, il vous en a donné la raison.</translation>
    </message>
    <message>
        <source>All sessions</source>
        <translation>Toutes les sessions</translation>
    </message>
    <message>
        <source>This session (%1)</source>
        <translation>Cette session (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>working out…</source>
        <translation>calcul en cours…</translation>
    </message>
    <message>
        <source>No band for this session: it is longer than %1 rounds.</source>
        <translation>Pas de bande pour cette session&#xa0;: elle dépasse %1 tours.</translation>
    </message>
    <message>
        <source>Working out where best play would stand after these rounds…</source>
        <translation>Calcul de la position du meilleur jeu après ces tours…</translation>
    </message>
    <message>
        <source>No band for this session: %1</source>
        <translation>Pas de bande pour cette session&#xa0;: %1</translation>
    </message>
    <message>
        <source>No band for this session: its rounds could not be worked out.</source>
        <translation>Pas de bande pour cette session&#xa0;: ses tours n&apos;ont pas pu être calculés.</translation>
    </message>
    <message>
        <source>Better than %1 of sessions with the same rounds</source>
        <translation>Mieux que %1 des sessions aux mêmes tours</translation>
    </message>
    <message>
        <source>%1, level with %2</source>
        <translation>%1, à égalité avec %2</translation>
    </message>
    <message>
        <source>%1. Shaded: where 90 % of sessions of these rounds played the best way stand after each round; dashed: their average.</source>
        <translation>%1. En grisé&#xa0;: où se trouvent, après chaque tour, 90&#xa0;% des sessions de ces tours jouées au mieux&#xa0;; en pointillé&#xa0;: leur moyenne.</translation>
    </message>
    <message>
        <source>The rounds could not be written to
%1
(%2).</source>
        <translation>Impossible d&apos;écrire les tours dans
%1
(%2).</translation>
    </message>
    <message>
        <source>Writing %1 to
%2</source>
        <translation>Écriture de %1 dans
%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export the rounds</source>
        <translation>Exporter les tours</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Remove every recorded round and every earlier session from the history?
Your credits and statistics stay as they are.</source>
        <translation>Supprimer de l&apos;historique tous les tours enregistrés et toutes les sessions antérieures&#xa0;?
Vos crédits et vos statistiques restent tels quels.</translation>
    </message>
    <message>
        <source>The history could not be cleared (%1).</source>
        <translation>L&apos;historique n&apos;a pas pu être effacé (%1).</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 tour</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 tours</translation>
    </message>
</context>
<context>
    <name>velmora::RoundsExport</name>
    <message>
        <source>no history is open</source>
        <translation>aucun historique n&apos;est ouvert</translation>
    </message>
    <message>
        <source>the history was closed</source>
        <translation>l&apos;historique a été fermé</translation>
    </message>
    <message>
        <source>the round history is damaged</source>
        <translation>l&apos;historique des tours est endommagé</translation>
    </message>
</context>
<context>
    <name>velmora::RoundsModel</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <comment>the time a round ended, as a QDateTime pattern: yyyy year, MM month, dd day, hh hour, mm minutes, ss seconds</comment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>best %1, played %2</source>
        <comment>the coach&apos;s expected value of the best play and of the play made</comment>
        <translation>meilleur %1, joué %2</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Tour</translation>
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
        <translation>Velmora Casino - À propos</translation>
    </message>
    <message>
        <source>Credits and stats are kept in
%1</source>
        <translation>Crédits et statistiques sont conservés dans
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Velmora Casino - Select credits value</source>
        <translation>Velmora Casino - Choix des crédits</translation>
    </message>
    <message>
        <source>You will need to start a new game to be awarded the credits you have selected.</source>
        <translation>Vous devez commencer une nouvelle partie pour recevoir les crédits choisis.</translation>
    </message>
</context>
<context>
    <name>velmora::Tmainform</name>
    <message>
        <source>Play %1 (F%2)</source>
        <translation>Jouer à %1 (F%2)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>The video poker trainer: practice credits, the coach and the analyser</source>
        <translation>L&apos;entraînement au vidéo poker&#xa0;: crédits d&apos;entraînement, le coach et l&apos;analyseur</translation>
    </message>
    <message>
        <source>&amp;Casino BlackJack</source>
        <translation>BlackJack de &amp;casino</translation>
    </message>
    <message>
        <source>BlackJack as casinos deal it: the house&apos;s rules, a shoe, splits, the coach and the count</source>
        <translation>Le BlackJack comme au casino&#xa0;: les règles de la maison, un sabot, les séparations, le coach et le comptage</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Game options</source>
        <translation>Options du jeu</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Toggle sound on/off</source>
        <translation>Activer ou couper le son</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <translation>&amp;Crédits</translation>
    </message>
    <message>
        <source>Set credits amount</source>
        <translation>Choisir le nombre de crédits</translation>
    </message>
    <message>
        <source>C&amp;oach</source>
        <translation>C&amp;oach</translation>
    </message>
    <message>
        <source>Show the best play and the cost of every mistake in video poker and BlackJack</source>
        <translation>Montre le meilleur jeu et le coût de chaque erreur au vidéo poker et au BlackJack</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About this game</source>
        <translation>À propos de ce jeu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help on playing the game</source>
        <translation>Aide sur le jeu</translation>
    </message>
    <message>
        <source>&amp;Stats</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Probabilités</translation>
    </message>
    <message>
        <source>The odds and exact return of every game</source>
        <translation>Les probabilités et le taux de retour exact de chaque jeu</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>Every round played: the bankroll chart and the rounds</source>
        <translation>Chaque tour joué&#xa0;: la courbe de la bankroll et les tours</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation>Crédits&#xa0;: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Starting a new game will reset your credits and stats.
<byte value="xd"/>Continue?</source>
        <translation>Une nouvelle partie remet à zéro vos crédits et vos statistiques.
<byte value="xd"/>Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 The coach stays on until the suite closes.</source>
        <translation>%1 Le coach reste activé jusqu&apos;à la fermeture de Velmora Casino.</translation>
    </message>
    <message>
        <source>%1 The coach stays off until the suite closes.</source>
        <translation>%1 Le coach reste désactivé jusqu&apos;à la fermeture de Velmora Casino.</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>The size of the windows</source>
        <translation>La taille des fenêtres</translation>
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
        <translation>Fenêtres à %1&#xa0;% de leur taille</translation>
    </message>
    <message>
        <source>&amp;Four-colour deck</source>
        <translation>Jeu à &amp;quatre couleurs</translation>
    </message>
    <message>
        <source>Clubs green and diamonds blue, so every suit has a colour of its own</source>
        <translation>Trèfles en vert et carreaux en bleu&#xa0;: chaque couleur a sa propre teinte</translation>
    </message>
</context>
<context>
    <name>velmora::Tstatsform</name>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source># played</source>
        <translation># joués</translation>
    </message>
    <message>
        <source>$ bet</source>
        <translation>$ misés</translation>
    </message>
    <message>
        <source>$ won</source>
        <translation>$ gagnés</translation>
    </message>
    <message>
        <source>Coach: run / all</source>
        <translation>Coach&#xa0;: actuel / total</translation>
    </message>
    <message>
        <source>decisions</source>
        <translation>décisions</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>erreurs</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>coût</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Velmora Casino - Stats</source>
        <translation>Velmora Casino - Statistiques</translation>
    </message>
</context>
</TS>
