<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>velmora::BankrollPage</name>
    <message>
        <source>Bankroll</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>pièces</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Target</source>
        <comment>a bankroll to reach</comment>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no target</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>credits</source>
        <translation>crédits</translation>
    </message>
    <message>
        <source>Work out</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Following every bankroll round by round: %p %</source>
        <translation>Chaque bankroll suivie tour par tour&#xa0;: %p&#xa0;%</translation>
    </message>
    <message>
        <source>GOING BROKE</source>
        <translation>FAILLITE</translation>
    </message>
    <message>
        <source>REACHING THE TARGET</source>
        <translation>OBJECTIF ATTEINT</translation>
    </message>
    <message>
        <source>BANKROLL AT THE END</source>
        <translation>BANKROLL À LA FIN</translation>
    </message>
    <message>
        <source>Keno, 1 spot picked</source>
        <translation>Keno, 1 numéro choisi</translation>
    </message>
    <message>
        <source>Keno, %1 spots picked</source>
        <translation>Keno, %1 numéros choisis</translation>
    </message>
    <message>
        <source>coins (1 to 5)</source>
        <translation>pièces (1 à 5)</translation>
    </message>
    <message>
        <source>The bet must be a whole number of coins, 1 to 5.</source>
        <translation>La mise doit être un nombre entier de pièces, de 1 à 5.</translation>
    </message>
    <message>
        <source>The bet must be a whole number of credits, 1 or more.</source>
        <translation>La mise doit être un nombre entier de crédits, 1 ou plus.</translation>
    </message>
    <message>
        <source>The bankroll must be a whole number of credits, 1 to %1.</source>
        <translation>La bankroll doit être un nombre entier de crédits, de 1 à %1.</translation>
    </message>
    <message>
        <source>The rounds must be a whole number, 1 to %1.</source>
        <translation>Le nombre de tours doit être un nombre entier, de 1 à %1.</translation>
    </message>
    <message>
        <source>The target must be a whole number of credits above the bankroll, or left empty.</source>
        <translation>L&apos;objectif doit être un nombre entier de crédits supérieur à la bankroll, ou rester vide.</translation>
    </message>
    <message>
        <source>Stopped: the page was left before the figures came.</source>
        <translation>Arrêté&#xa0;: la page a été quittée avant l&apos;arrivée des chiffres.</translation>
    </message>
    <message>
        <source>The figures could not be worked out.</source>
        <translation>Les chiffres n&apos;ont pas pu être calculés.</translation>
    </message>
    <message>
        <source>no target</source>
        <translation>pas d&apos;objectif</translation>
    </message>
    <message>
        <source>One round at this bet: %1 credits on average, standard deviation %2.</source>
        <translation>Un tour à cette mise&#xa0;: %1 crédits en moyenne, écart type %2.</translation>
    </message>
</context>
<context>
    <name>velmora::CasinoChartPage</name>
    <message>
        <source>Export PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>Export HTML…</source>
        <translation>Export HTML…</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>BlackJack: hard totals</comment>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Soft</source>
        <comment>BlackJack: soft totals</comment>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Pair</source>
        <comment>BlackJack: pairs</comment>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Croupier</translation>
    </message>
    <message>
        <source>stands on soft 17</source>
        <translation>reste sur 17 souple</translation>
    </message>
    <message>
        <source>hits soft 17</source>
        <translation>tire sur 17 souple</translation>
    </message>
    <message>
        <source>Split to</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>2 hands</source>
        <translation>2 mains</translation>
    </message>
    <message>
        <source>3 hands</source>
        <translation>3 mains</translation>
    </message>
    <message>
        <source>4 hands</source>
        <translation>4 mains</translation>
    </message>
    <message>
        <source>Blackjack</source>
        <comment>what a blackjack pays</comment>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>Double</source>
        <comment>BlackJack: double down</comment>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>any two cards</source>
        <translation>2 au choix</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Abandon</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no surrender</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>late</source>
        <comment>late surrender</comment>
        <translation>tardif</translation>
    </message>
    <message>
        <source>early</source>
        <comment>early surrender</comment>
        <translation>précoce</translation>
    </message>
    <message>
        <source>Hole card</source>
        <translation>Carte cachée</translation>
    </message>
    <message>
        <source>peek for blackjack</source>
        <translation>vérifie le BlackJack</translation>
    </message>
    <message>
        <source>none, all bets lost</source>
        <translation>aucune, toutes mises perdues</translation>
    </message>
    <message>
        <source>none, first bet lost</source>
        <translation>aucune, 1re mise perdue</translation>
    </message>
    <message>
        <source>Without a hole card the dealer&apos;s second card comes after the player&apos;s turn: a dealer blackjack then takes every bet, or only the original one.</source>
        <translation>Sans carte cachée, la deuxième carte du croupier vient après le tour du joueur&#xa0;: un BlackJack du croupier prend alors toutes les mises, ou seulement la mise initiale.</translation>
    </message>
    <message>
        <source>Double after split</source>
        <translation>Doubler après séparation</translation>
    </message>
    <message>
        <source>Resplit aces</source>
        <translation>Reséparer les as</translation>
    </message>
    <message>
        <source>Hit split aces</source>
        <translation>Tirer sur as séparés</translation>
    </message>
    <message>
        <source>HOUSE EDGE</source>
        <translation>AVANTAGE MAISON</translation>
    </message>
    <message>
        <source>BASIC STRATEGY</source>
        <translation>STRATÉGIE DE BASE</translation>
    </message>
    <message>
        <source>COMPOSITION-DEPENDENT</source>
        <translation>SELON LA COMPOSITION</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>stand</source>
        <translation>rester</translation>
    </message>
    <message>
        <source>split</source>
        <translation>séparer</translation>
    </message>
    <message>
        <source>double, else hit</source>
        <translation>doubler, sinon carte</translation>
    </message>
    <message>
        <source>double, else stand</source>
        <translation>doubler, sinon rester</translation>
    </message>
    <message>
        <source>surrender, else hit, stand, split</source>
        <translation>abandonner, sinon carte, rester, séparer</translation>
    </message>
    <message>
        <source>Not worked out for these rules.</source>
        <translation>Non calculé pour ces règles.</translation>
    </message>
    <message>
        <source>Working out the edges…</source>
        <translation>Calcul des avantages…</translation>
    </message>
    <message>
        <source>Working out the chart…</source>
        <translation>Calcul du tableau…</translation>
    </message>
    <message>
        <source>Export the chart as PDF</source>
        <translation>Exporter le tableau en PDF</translation>
    </message>
    <message>
        <source>Export the chart as HTML</source>
        <translation>Exporter le tableau en HTML</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Fichiers HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>The chart could not be written to
%1
(%2).</source>
        <translation>Le tableau n&apos;a pas pu être écrit dans
%1
(%2).</translation>
    </message>
</context>
<context>
    <name>velmora::ChartExport</name>
    <message>
        <source>en</source>
        <comment>the language code of the exported page (de, fr, es)</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Beginner</source>
        <comment>chart tier</comment>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <comment>chart tier</comment>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>chart tier</comment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>%1: beginner strategy chart</source>
        <translation>%1&#xa0;: tableau de stratégie débutant</translation>
    </message>
    <message>
        <source>%1: intermediate strategy chart</source>
        <translation>%1&#xa0;: tableau de stratégie intermédiaire</translation>
    </message>
    <message>
        <source>%1: expert strategy chart</source>
        <translation>%1&#xa0;: tableau de stratégie expert</translation>
    </message>
    <message>
        <source>At 1 coin, 1 line. Return with this chart %3, with best play %4.</source>
        <translation>À 1 pièce, 1 ligne. Taux de retour avec ce tableau %3, avec le meilleur jeu %4.</translation>
    </message>
    <message>
        <source>At 1 coin, %2 lines. Return with this chart %3, with best play %4.</source>
        <translation>À 1 pièce, %2 lignes. Taux de retour avec ce tableau %3, avec le meilleur jeu %4.</translation>
    </message>
    <message>
        <source>At %1 coins, 1 line. Return with this chart %3, with best play %4.</source>
        <translation>À %1 pièces, 1 ligne. Taux de retour avec ce tableau %3, avec le meilleur jeu %4.</translation>
    </message>
    <message>
        <source>At %1 coins, %2 lines. Return with this chart %3, with best play %4.</source>
        <translation>À %1 pièces, %2 lignes. Taux de retour avec ce tableau %3, avec le meilleur jeu %4.</translation>
    </message>
    <message>
        <source>Play a hand by the first line it has, reading from line 1 down: hold the cards that line names and draw the rest. Decides: how often the line is the one that decides a dealt hand. Skip cost: the return given up if the line were struck out, its hands falling to the lines below.</source>
        <translation>Jouez une main selon la première ligne qu&apos;elle remplit, en lisant depuis la ligne 1 vers le bas&#xa0;: gardez les cartes que cette ligne nomme et tirez les autres. Décide&#xa0;: la fréquence à laquelle la ligne est celle qui décide d&apos;une main donnée. Coût d&apos;omission&#xa0;: le taux de retour perdu si la ligne était rayée, ses mains passant aux lignes suivantes.</translation>
    </message>
    <message>
        <source>Cost against best play: %1 of every credit staked.</source>
        <translation>Coût par rapport au meilleur jeu&#xa0;: %1 de chaque crédit misé.</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>chart table column</comment>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>chart table column</comment>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Decides</source>
        <comment>chart table column</comment>
        <translation>Décide</translation>
    </message>
    <message>
        <source>Skip cost</source>
        <comment>chart table column</comment>
        <translation>Coût d&apos;omission</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>le PDF n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <source>the PDF could not be finished</source>
        <translation>le PDF n&apos;a pas pu être terminé</translation>
    </message>
    <message>
        <source>1 deck</source>
        <translation>1 jeu</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 jeux</translation>
    </message>
    <message>
        <source>the dealer hits soft 17</source>
        <translation>le croupier tire sur 17 souple</translation>
    </message>
    <message>
        <source>the dealer stands on soft 17</source>
        <translation>le croupier reste sur 17 souple</translation>
    </message>
    <message>
        <source>double on any two cards</source>
        <translation>doubler sur 2 cartes au choix</translation>
    </message>
    <message>
        <source>double on 9, 10 or 11 only</source>
        <translation>doubler sur 9, 10 ou 11 seulement</translation>
    </message>
    <message>
        <source>double on 10 or 11 only</source>
        <translation>doubler sur 10 ou 11 seulement</translation>
    </message>
    <message>
        <source>double after a split</source>
        <translation>doubler après une séparation</translation>
    </message>
    <message>
        <source>no double after a split</source>
        <translation>pas de doublement après une séparation</translation>
    </message>
    <message>
        <source>split to %1 hands</source>
        <translation>séparer jusqu&apos;à %1 mains</translation>
    </message>
    <message>
        <source>aces may be split again</source>
        <translation>les as peuvent être reséparés</translation>
    </message>
    <message>
        <source>aces are split once</source>
        <translation>les as ne sont séparés qu&apos;une fois</translation>
    </message>
    <message>
        <source>split aces may be hit</source>
        <translation>on peut tirer sur des as séparés</translation>
    </message>
    <message>
        <source>split aces get one card each</source>
        <translation>les as séparés reçoivent une carte chacun</translation>
    </message>
    <message>
        <source>no surrender</source>
        <translation>pas d&apos;abandon</translation>
    </message>
    <message>
        <source>late surrender</source>
        <translation>abandon tardif</translation>
    </message>
    <message>
        <source>early surrender</source>
        <translation>abandon précoce</translation>
    </message>
    <message>
        <source>the dealer peeks for blackjack</source>
        <translation>le croupier vérifie s&apos;il a un BlackJack</translation>
    </message>
    <message>
        <source>no hole card (a dealer blackjack takes every bet)</source>
        <translation>pas de carte cachée (un BlackJack du croupier prend toutes les mises)</translation>
    </message>
    <message>
        <source>no hole card (a dealer blackjack takes the original bet only)</source>
        <translation>pas de carte cachée (un BlackJack du croupier ne prend que la mise initiale)</translation>
    </message>
    <message>
        <source>blackjack pays 6:5</source>
        <translation>le BlackJack paie 6:5</translation>
    </message>
    <message>
        <source>blackjack pays 3:2</source>
        <translation>le BlackJack paie 3:2</translation>
    </message>
    <message>
        <source>Find your hand&apos;s row and the dealer&apos;s up card&apos;s column. H hit, S stand, D double (hit where doubling is not allowed), Ds double (else stand), P split, Rh, Rs, Rp surrender (else hit, stand, split). A pair is played by the pairs grid.</source>
        <translation>Cherchez la ligne de votre main et la colonne de la carte visible du croupier. H carte, S rester, D doubler (carte là où doubler n&apos;est pas permis), Ds doubler (sinon rester), P séparer, Rh, Rs, Rp abandonner (sinon carte, rester, séparer). Une paire se joue selon la grille des paires.</translation>
    </message>
    <message>
        <source>Hard totals</source>
        <translation>Totaux durs</translation>
    </message>
    <message>
        <source>Soft totals</source>
        <translation>Totaux souples</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Casino BlackJack: basic strategy chart</source>
        <translation>BlackJack de casino&#xa0;: tableau de stratégie de base</translation>
    </message>
    <message>
        <source>House edge with this chart %1, with composition-dependent play %2.</source>
        <translation>Avantage de la maison avec ce tableau %1, avec le jeu selon la composition %2.</translation>
    </message>
    <message>
        <source>House edge with this chart %1.</source>
        <translation>Avantage de la maison avec ce tableau %1.</translation>
    </message>
    <message>
        <source>House edge with composition-dependent play %1.</source>
        <translation>Avantage de la maison avec le jeu selon la composition %1.</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>BlackJack chart: the player&apos;s hand</comment>
        <translation>Main</translation>
    </message>
</context>
<context>
    <name>velmora::EndChart</name>
    <message>
        <source>Where the bankroll ends
shows here</source>
        <translation>La bankroll finale
s&apos;affiche ici</translation>
    </message>
    <message>
        <source>Bankroll at the end, in credits</source>
        <translation>Bankroll à la fin, en crédits</translation>
    </message>
</context>
<context>
    <name>velmora::OddsWindow</name>
    <message>
        <source>All %1 deals of the %2-card deck, each held the way that pays most on average. The return is what comes back per credit staked; the chances are those of the final hand.</source>
        <translation>Les %1 donnes du jeu de %2 cartes, chacune gardée de la façon qui paie le plus en moyenne. Le taux de retour est ce qui revient par crédit misé&#xa0;; les chances sont celles de la main finale.</translation>
    </message>
    <message>
        <source>Velmora Casino - Odds</source>
        <translation>Velmora Casino - Probabilités</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Pays</source>
        <comment>what a line pays</comment>
        <translation>Paie</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>How often</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Playing every deal the best way: %p %</source>
        <translation>Chaque donne jouée au mieux&#xa0;: %p&#xa0;%</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Edit pay table…</source>
        <translation>Modifier la table…</translation>
    </message>
    <message>
        <source>STANDARD DEVIATION</source>
        <translation>ÉCART TYPE</translation>
    </message>
    <message>
        <source>%1 (cannot be used)</source>
        <translation>%1 (inutilisable)</translation>
    </message>
    <message>
        <source>Only the first %1 tables are read</source>
        <translation>Seules les %1 premières tables sont lues</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Picks</source>
        <comment>Keno: how many numbers are chosen</comment>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>20 of the 80 numbers are drawn. A line pays your bet times the number shown; the return is the same at every bet.</source>
        <translation>20 des 80 numéros sont tirés. Une ligne paie votre mise multipliée par le nombre indiqué&#xa0;; le taux de retour est le même à chaque mise.</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;color:#008000; font-weight:bold&apos;&gt;The figure holds for this table&apos;s rules:&lt;/p&gt;&lt;ul style=&apos;margin-left:0px&apos;&gt;&lt;li&gt;one deck of 52 cards; each round is dealt from a full deck&lt;/li&gt;&lt;li&gt;the dealer draws to 16 and stands on all 17s, soft 17 too&lt;/li&gt;&lt;li&gt;the dealer has no hole card&lt;/li&gt;&lt;li&gt;a blackjack pays 3 to 1&lt;/li&gt;&lt;li&gt;double on a first two cards of 9, 10 or 11, an ace counted as 1&lt;/li&gt;&lt;li&gt;no split, no insurance, no surrender&lt;/li&gt;&lt;li&gt;best play at every decision&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The return is 100 % plus the expected net result per credit of the first bet, a doubled bet counting twice. The table deals on through its deck, so a round&apos;s odds drift a little from this figure as the cards run down.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;color:#008000; font-weight:bold&apos;&gt;Ce chiffre vaut pour les règles de cette table&#xa0;:&lt;/p&gt;&lt;ul style=&apos;margin-left:0px&apos;&gt;&lt;li&gt;un jeu de 52 cartes&#xa0;; chaque tour est donné d&apos;un jeu complet&lt;/li&gt;&lt;li&gt;le croupier tire jusqu&apos;à 16 et reste sur tous les 17, 17 souple compris&lt;/li&gt;&lt;li&gt;le croupier n&apos;a pas de carte cachée&lt;/li&gt;&lt;li&gt;un BlackJack paie 3 contre 1&lt;/li&gt;&lt;li&gt;doubler sur deux premières cartes de 9, 10 ou 11, un as comptant pour 1&lt;/li&gt;&lt;li&gt;ni séparation, ni assurance, ni abandon&lt;/li&gt;&lt;li&gt;le meilleur jeu à chaque décision&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Le taux de retour est 100&#xa0;% plus le résultat net espéré par crédit de la première mise, une mise doublée comptant deux fois. La table continue de donner dans son jeu, si bien que les chances d&apos;un tour s&apos;écartent un peu de ce chiffre à mesure que les cartes s&apos;épuisent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Each reel stops on one of its 36 places, all equally likely; only the pay line counts. A line pays your bet times the number shown.</source>
        <translation>Chaque rouleau s&apos;arrête sur l&apos;une de ses 36 positions, toutes également probables&#xa0;; seule la ligne de paiement compte. Une ligne paie votre mise multipliée par le nombre indiqué.</translation>
    </message>
    <message>
        <source>Six squares from the pool of %1 tokens. A card pays your bet times its multiplier: the sum of every value shown three times or more.</source>
        <translation>Six cases tirées d&apos;une réserve de %1 jetons. Une carte paie votre mise multipliée par son multiplicateur&#xa0;: la somme de chaque valeur visible trois fois ou plus.</translation>
    </message>
    <message>
        <source>with best play at bet %1</source>
        <translation>meilleur jeu, mise %1</translation>
    </message>
    <message>
        <source>No paying hand</source>
        <translation>Aucune main payante</translation>
    </message>
    <message>
        <source>with 1 spot picked</source>
        <translation>avec 1 numéro choisi</translation>
    </message>
    <message>
        <source>with %1 spots picked</source>
        <translation>avec %1 numéros choisis</translation>
    </message>
    <message>
        <source>1 hit</source>
        <comment>Keno: numbers hit</comment>
        <translation>1 numéro tiré</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <comment>Keno: numbers hit</comment>
        <translation>%1 numéros tirés</translation>
    </message>
    <message>
        <source>the same at every bet</source>
        <translation>le même à chaque mise</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Aucun gain</translation>
    </message>
    <message>
        <source>with best play</source>
        <translation>avec le meilleur jeu</translation>
    </message>
</context>
<context>
    <name>velmora::PayTableEditor</name>
    <message>
        <source>Velmora Casino - Pay Table</source>
        <translation>Velmora Casino - Table des gains</translation>
    </message>
    <message>
        <source>%1, %2 cards</source>
        <translation>%1, %2 cartes</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>My %1</source>
        <comment>the player&apos;s own pay table</comment>
        <translation>Mon %1</translation>
    </message>
    <message>
        <source>What each line pays, in credits, at a bet of 1 to 5 coins: whole numbers from 0 to %1.</source>
        <translation>Ce que paie chaque ligne, en crédits, pour une mise de 1 à 5 pièces&#xa0;: nombres entiers de 0 à %1.</translation>
    </message>
    <message>
        <source>1 coin</source>
        <translation>1 pièce</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 pièces</translation>
    </message>
    <message>
        <source>&amp;Delete…</source>
        <translation>&amp;Supprimer…</translation>
    </message>
    <message>
        <source>Only your own tables can be deleted</source>
        <translation>Seules vos propres tables peuvent être supprimées</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 at 1 coin: &quot;%3&quot; is not a whole number from 0 to %4.</source>
        <translation>%1 à 1 pièce&#xa0;: «&#xa0;%3&#xa0;» n&apos;est pas un nombre entier de 0 à %4.</translation>
    </message>
    <message>
        <source>%1 at %2 coins: &quot;%3&quot; is not a whole number from 0 to %4.</source>
        <translation>%1 à %2 pièces&#xa0;: «&#xa0;%3&#xa0;» n&apos;est pas un nombre entier de 0 à %4.</translation>
    </message>
    <message>
        <source>Give the pay table a name to save it under.</source>
        <translation>Donnez à la table des gains un nom sous lequel l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Replace Pay Table</source>
        <translation>Remplacer la table des gains</translation>
    </message>
    <message>
        <source>A pay table is saved as %1 already. Replace it?</source>
        <translation>Une table des gains est déjà enregistrée sous %1. La remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Pay Table</source>
        <translation>Supprimer la table des gains</translation>
    </message>
    <message>
        <source>Delete the pay table &quot;%1&quot; (%2)?</source>
        <translation>Supprimer la table des gains «&#xa0;%1&#xa0;» (%2)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>velmora::RuinChart</name>
    <message>
        <source>The chance of going broke
shows here</source>
        <translation>Le risque de ruine
s&apos;affiche ici</translation>
    </message>
    <message>
        <source>Chance of going broke by each round</source>
        <translation>Risque de ruine à chaque tour</translation>
    </message>
</context>
<context>
    <name>velmora::StrategyView</name>
    <message>
        <source>THIS CHART</source>
        <translation>CE TABLEAU</translation>
    </message>
    <message>
        <source>BEST PLAY</source>
        <translation>MEILLEUR JEU</translation>
    </message>
    <message>
        <source>COST</source>
        <comment>the return the chart gives up</comment>
        <translation>COÛT</translation>
    </message>
    <message>
        <source>Building the chart from every deal: %p %</source>
        <translation>Construction du tableau à partir de chaque donne&#xa0;: %p&#xa0;%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Strategy chart</source>
        <translation>Tableau de stratégie</translation>
    </message>
    <message>
        <source>Hold the first line the hand has</source>
        <translation>Gardez la première ligne que la main remplit</translation>
    </message>
    <message>
        <source>Decides</source>
        <translation>Décide</translation>
    </message>
    <message>
        <source>Skip cost</source>
        <translation>Coût d&apos;omission</translation>
    </message>
    <message>
        <source>Decides: how often the line decides a dealt hand. Skip cost: the return lost if the line were struck out.</source>
        <translation>Décide&#xa0;: combien de fois la ligne décide d&apos;une main. Coût d&apos;omission&#xa0;: le retour perdu sans la ligne.</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>Export HTML…</source>
        <translation>Export HTML…</translation>
    </message>
    <message>
        <source>BEGINNER CHART</source>
        <translation>DÉBUTANT</translation>
    </message>
    <message>
        <source>INTERMEDIATE CHART</source>
        <translation>INTERMÉDIAIRE</translation>
    </message>
    <message>
        <source>EXPERT CHART</source>
        <translation>EXPERT</translation>
    </message>
    <message>
        <source>%1 lines at bet %2</source>
        <translation>%1 lignes à la mise %2</translation>
    </message>
    <message>
        <source>at bet %1</source>
        <translation>à la mise %1</translation>
    </message>
    <message>
        <source>Build chart</source>
        <translation>Construire</translation>
    </message>
    <message>
        <source>Stopped: the chart was not built.</source>
        <translation>Arrêté&#xa0;: le tableau n&apos;a pas été construit.</translation>
    </message>
    <message>
        <source>The chart could not be built for this table.</source>
        <translation>Le tableau n&apos;a pas pu être construit pour cette table.</translation>
    </message>
    <message>
        <source>Export the chart as PDF</source>
        <translation>Exporter le tableau en PDF</translation>
    </message>
    <message>
        <source>Export the chart as HTML</source>
        <translation>Exporter le tableau en HTML</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Fichiers HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>The chart could not be written to
%1
(%2).</source>
        <translation>Le tableau n&apos;a pas pu être écrit dans
%1
(%2).</translation>
    </message>
</context>
</TS>
