<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>velmora-odds</name>
    <message>
        <source>Usage:</source>
        <extracomment>The start of the help&apos;s first line, before the command forms (which stay English).</extracomment>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>--coins needs a number from 1 to 5</source>
        <translation>--coins attend un nombre de 1 à 5</translation>
    </message>
    <message>
        <source>--tier needs beginner, intermediate or expert</source>
        <translation>--tier attend beginner, intermediate ou expert</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>table takes no --json (its output is JSON already)</source>
        <translation>table n&apos;accepte pas --json (sa sortie est déjà du JSON)</translation>
    </message>
    <message>
        <source>chart-holds takes no --json (its output is one line a hand)</source>
        <translation>chart-holds n&apos;accepte pas --json (sa sortie est une ligne par main)</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Taux de retour</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>Headings of a machine&apos;s table: each final line (a hand that pays), what it pays, in how many of all the deals and draws it ends, its chance, and once in how many hands.</extracomment>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paie</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 sur</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>BlackJack (one deck, from a fresh deck)</source>
        <translation>BlackJack (un seul jeu, jeu neuf)</translation>
    </message>
    <message>
        <source>Keno, 1 pick</source>
        <translation>Keno, 1 numéro</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>1 credit</source>
        <translation>1 crédit</translation>
    </message>
    <message>
        <source>Std dev</source>
        <extracomment>Short for standard deviation, a label in a column of labels.</extracomment>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Net</source>
        <extracomment>Headings: a round&apos;s net result in credits (won less staked) and its chance.</extracomment>
        <translation>Net</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The mean net result of a round.</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Ruin</source>
        <extracomment>The risk of ruin: the chance that the bankroll runs out.</extracomment>
        <translation>Ruine</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>The chance of reaching the target bankroll.</extracomment>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>End bankroll</source>
        <extracomment>A heading: the percentiles of the bankroll at the end of the rounds.</extracomment>
        <translation>Bankroll finale</translation>
    </message>
    <message>
        <source>(redraw all)</source>
        <translation>(tout changer)</translation>
    </message>
    <message>
        <source>beginner</source>
        <extracomment>A strategy chart&apos;s tier (its option value is beginner).</extracomment>
        <translation>débutant</translation>
    </message>
    <message>
        <source>intermediate</source>
        <translation>intermédiaire</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>expert</translation>
    </message>
    <message>
        <source>Tier</source>
        <extracomment>A strategy chart&apos;s tier: beginner, intermediate or expert.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Optimal</source>
        <extracomment>The return with best play, beside the chart&apos;s own.</extracomment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>What the chart loses against best play.</extracomment>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Rank</source>
        <extracomment>Headings of a strategy chart: a line&apos;s place (1 first), the share of dealt hands it decides, and the line itself.</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>not a hand of this machine</source>
        <translation>pas une main de cette machine</translation>
    </message>
    <message>
        <source>blackjack-hand needs the player&apos;s cards, two or more, after --up CARD</source>
        <translation>blackjack-hand attend les cartes du joueur, deux ou plus, après --up CARD</translation>
    </message>
    <message>
        <source>1 deck</source>
        <translation>1 jeu</translation>
    </message>
    <message>
        <source>double any two</source>
        <extracomment>A BlackJack rule: the player may double on any first two cards.</extracomment>
        <translation>doubler sur deux cartes</translation>
    </message>
    <message>
        <source>double 9-11</source>
        <translation>doubler sur 9-11</translation>
    </message>
    <message>
        <source>double 10-11</source>
        <translation>doubler sur 10-11</translation>
    </message>
    <message>
        <source>no DAS</source>
        <extracomment>A BlackJack rule: no double after a split (DAS stays as the short name).</extracomment>
        <translation>pas de DAS</translation>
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
        <source>peek</source>
        <extracomment>A BlackJack rule: the dealer peeks for blackjack under an ace or a ten.</extracomment>
        <translation>vérification du BlackJack</translation>
    </message>
    <message>
        <source>no hole card</source>
        <translation>sans carte cachée</translation>
    </message>
    <message>
        <source>no hole card (original bet only)</source>
        <translation>sans carte cachée (mise initiale seule)</translation>
    </message>
    <message>
        <source>these rules could not be analysed</source>
        <translation>ces règles n&apos;ont pas pu être analysées</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>basic (the chart)</source>
        <translation>de base (le tableau)</translation>
    </message>
    <message>
        <source>composition-dependent (best play)</source>
        <translation>selon la composition (meilleur jeu)</translation>
    </message>
    <message>
        <source>Edge</source>
        <extracomment>The house edge as the player&apos;s result: negative when the house wins.</extracomment>
        <translation>Avantage</translation>
    </message>
    <message>
        <source>that hand is over 21: there is nothing to decide</source>
        <translation>cette main dépasse 21&#xa0;: il n&apos;y a rien à décider</translation>
    </message>
    <message>
        <source>no decision to make: the dealer must have blackjack</source>
        <translation>aucune décision à prendre&#xa0;: le croupier a forcément un BlackJack</translation>
    </message>
    <message>
        <source>Hand</source>
        <extracomment>The player&apos;s BlackJack hand: its cards, its total and the dealer&apos;s up card.</extracomment>
        <translation>Main</translation>
    </message>
    <message>
        <source>Up card</source>
        <extracomment>The dealer&apos;s card shown face up.</extracomment>
        <translation>Carte visible</translation>
    </message>
    <message>
        <source>blackjack</source>
        <extracomment>The dealer&apos;s final hand in a table of chances.</extracomment>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>bust</source>
        <translation>brûlé</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Headings of the basic-strategy chart&apos;s three parts: hard totals, soft totals, pairs.</extracomment>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The chart&apos;s moves; the letters (H, S, D, Ds, P, Rh, Rs, Rp) are the chart&apos;s own and stay as they are. Keep the line break where the line would grow too long.</extracomment>
        <translation>Coups</translation>
    </message>
    <message>
        <source>H hit, S stand, D double else hit, Ds double else stand, P split,
Rh surrender else hit, Rs surrender else stand, Rp surrender else split</source>
        <translation>H carte, S rester, P séparer, D doubler sinon carte,
Ds doubler sinon rester, Rh abandonner sinon carte,
Rs abandonner sinon rester, Rp abandonner sinon séparer</translation>
    </message>
    <message>
        <source>The exact odds of video poker machines under best play.</source>
        <translation>Les probabilités exactes des machines de vidéo poker au meilleur jeu.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>A heading of the help: the list of commands.</extracomment>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>list the machines known by id: id, family, name</source>
        <translation>liste les machines connues par identifiant&#xa0;: id, famille, nom</translation>
    </message>
    <message>
        <source>print a machine&apos;s pay table as a JSON table file</source>
        <translation>affiche la table des gains d&apos;une machine en fichier de table JSON</translation>
    </message>
    <message>
        <source>the return, variance and each final line&apos;s count with best play;
for the other games the return, variance and each net result</source>
        <translation>taux de retour, variance et nombre de chaque ligne finale au
meilleur jeu&#xa0;; pour les autres jeux, taux de retour, variance et
chaque résultat net</translation>
    </message>
    <message>
        <source>the 32 holds of a hand, best first, with their values; without
HAND, one hand a line from standard input</source>
        <translation>les 32 façons de garder les cartes d&apos;une main, la meilleure en
tête, avec leur valeur&#xa0;; sans HAND, une main par ligne lue sur
l&apos;entrée standard</translation>
    </message>
    <message>
        <source>the machine&apos;s strategy chart in tiers: each tier&apos;s return, its
cost against best play, and its lines, first line first</source>
        <translation>le tableau de stratégie de la machine par niveaux&#xa0;: taux de
retour de chaque niveau, son coût face au meilleur jeu et ses
lignes, la première en tête</translation>
    </message>
    <message>
        <source>how a chart plays a hand: HELD&lt;TAB&gt;RANK, the held cards (- for
none) and the deciding line; without HAND, one hand a line from
standard input</source>
        <extracomment>HELD and RANK name the two columns of the output (stay as written); &lt;TAB&gt; is a tab.</extracomment>
        <translation>comment un tableau joue une main&#xa0;: HELD&lt;TAB&gt;RANK, les cartes
gardées (- pour aucune) et la ligne décisive&#xa0;; sans HAND, une
main par ligne lue sur l&apos;entrée standard</translation>
    </message>
    <message>
        <source>a bankroll through N rounds with best play, worked out exactly: the
chance of ruin (less than one stake left; the player stops), of
reaching T credits (the player stops), and the end bankroll&apos;s 5th,
25th, 50th, 75th and 95th percentiles</source>
        <translation>une bankroll sur N tours au meilleur jeu, calculée exactement&#xa0;:
le risque de ruine (moins d&apos;une mise restante&#xa0;; le joueur
s&apos;arrête), la chance d&apos;atteindre T crédits (le joueur s&apos;arrête)
et les 5e, 25e, 50e, 75e et 95e centiles de la bankroll finale</translation>
    </message>
    <message>
        <source>Casino BlackJack&apos;s edge from a fresh shoe: the player&apos;s
result per bet, negative when the house wins</source>
        <translation>l&apos;avantage au BlackJack de casino, sabot neuf&#xa0;: le résultat
du joueur par mise, négatif quand la maison gagne</translation>
    </message>
    <message>
        <source>each move&apos;s value for the player&apos;s cards against the up
card, from the fresh shoe less the cards shown</source>
        <translation>la valeur de chaque coup, cartes du joueur contre la carte
visible, sabot neuf moins les cartes montrées</translation>
    </message>
    <message>
        <source>the dealer&apos;s final-total chances for an up card</source>
        <translation>les chances des totaux finaux du croupier pour une carte
visible</translation>
    </message>
    <message>
        <source>the basic-strategy chart: hard, soft and pairs against 2..A</source>
        <translation>le tableau de stratégie de base&#xa0;: dur, souple et paires
contre 2..A</translation>
    </message>
    <message>
        <source>MACHINE is a machine id (velmora-odds machines) or the path of a JSON table file;
analyse and risk also take keno-1 .. keno-10 (Keno with that many picks), slots,
scratch and blackjack (the suite&apos;s own, from a fresh deck), each at a bet of 1.
HAND is five cards, one argument &quot;Ah Kh Qh Jh 2c&quot; or five; a joker is Jo.</source>
        <extracomment>MACHINE, HAND, the machine ids (keno-1 .. keno-10, slots, scratch, blackjack) and the cards (&quot;Ah Kh Qh Jh 2c&quot;, Jo) are typed as written: keep them.</extracomment>
        <translation>MACHINE est un identifiant de machine (velmora-odds machines) ou le chemin d&apos;un
fichier de table JSON&#xa0;; analyse et risk acceptent aussi keno-1 .. keno-10 (Keno
avec autant de numéros), slots, scratch et blackjack (ceux de la suite, jeu
neuf), chacun à une mise de 1.
HAND est cinq cartes, un argument &quot;Ah Kh Qh Jh 2c&quot; ou cinq&#xa0;; joker&#xa0;: Jo.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>A heading of the help: the list of options.</extracomment>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>coins bet, 1 to 5 (default 5)</source>
        <translation>pièces misées, de 1 à 5 (5 par défaut)</translation>
    </message>
    <message>
        <source>risk&apos;s start in credits, rounds at most (up to 100000) and the
credits that end play (above B; JSON &quot;target&quot; is null without it)</source>
        <extracomment>JSON &quot;target&quot; and null are written as scripts read them: keep them.</extracomment>
        <translation>départ de risk en crédits, tours au plus (jusqu&apos;à 100000) et les
crédits qui arrêtent le jeu (au-dessus de B&#xa0;; JSON &quot;target&quot; vaut
null sans eux)</translation>
    </message>
    <message>
        <source>write JSON instead of text</source>
        <translation>écrire du JSON au lieu du texte</translation>
    </message>
    <message>
        <source>the chart: beginner (at most 12 lines), intermediate (at most 25)
or expert; without it strategy shows all three (with --json the
expert one) and chart-holds plays the expert one</source>
        <extracomment>beginner, intermediate and expert are the option&apos;s values: keep them.</extracomment>
        <translation>le tableau&#xa0;: beginner (au plus 12 lignes), intermediate (au plus
25) ou expert&#xa0;; sans elle, strategy montre les trois (avec --json
celui d&apos;expert) et chart-holds joue celui d&apos;expert</translation>
    </message>
    <message>
        <source>write how long the family&apos;s tables, the chart and the command
took, on stderr</source>
        <translation>écrire sur stderr le temps pris par les tables de la famille, le
tableau et la commande</translation>
    </message>
    <message>
        <source>write this help and exit</source>
        <translation>écrire cette aide et quitter</translation>
    </message>
    <message>
        <source>write the version and exit</source>
        <translation>écrire la version et quitter</translation>
    </message>
    <message>
        <source>RULES (Casino BlackJack; defaults: 6 decks, S17, double any two, DAS, split
to 4 hands, no resplit or hit of aces, no surrender, peek, 3:2):</source>
        <extracomment>The heading of the BlackJack options; S17, DAS, 3:2 are the rules&apos; short names.</extracomment>
        <translation>RULES (BlackJack de casino&#xa0;; par défaut&#xa0;: 6 jeux, S17, doubler sur deux cartes,
DAS, séparer jusqu&apos;à 4 mains, ni reséparation ni carte sur les as, pas
d&apos;abandon, vérification du BlackJack, 3:2)&#xa0;:</translation>
    </message>
    <message>
        <source>1, 2, 4, 6 or 8</source>
        <translation>1, 2, 4, 6 ou 8</translation>
    </message>
    <message>
        <source>the dealer stands or hits on soft 17</source>
        <translation>le croupier reste ou tire sur 17 souple</translation>
    </message>
    <message>
        <source>double after a split or not</source>
        <translation>doubler après séparation ou non</translation>
    </message>
    <message>
        <source>split to 2, 3 or 4 hands</source>
        <translation>séparer jusqu&apos;à 2, 3 ou 4 mains</translation>
    </message>
    <message>
        <source>resplit aces; hit (and double) split aces</source>
        <translation>reséparer les as&#xa0;; tirer (et doubler) sur as séparés</translation>
    </message>
    <message>
        <source>the dealer peeks for blackjack; or no hole card, a dealer
blackjack taking everything staked, or the original bet</source>
        <translation>le croupier vérifie le BlackJack&#xa0;; ou sans carte
cachée, un BlackJack du croupier prenant toutes les
mises, ou la mise initiale</translation>
    </message>
    <message>
        <source>what a blackjack pays</source>
        <translation>ce que paie un BlackJack</translation>
    </message>
    <message>
        <source>the chart, or composition-dependent best play (default
basic)</source>
        <translation>le tableau, ou le meilleur jeu selon la composition
(basic par défaut)</translation>
    </message>
    <message>
        <source>the dealer&apos;s up card</source>
        <translation>la carte visible du croupier</translation>
    </message>
    <message>
        <source>CARD is a rank: A 2 3 4 5 6 7 8 9 T J Q K (T J Q K all count ten). Values are
per initial bet, with best play after the move; with the peek and an ace or a
ten up they are given no dealer blackjack (blackjack-dealer&apos;s chances too),
except that early surrender&apos;s first decision comes before the peek.</source>
        <extracomment>CARD and the ranks A 2 … K are typed as written: keep them.</extracomment>
        <translation>CARD est un rang&#xa0;: A 2 3 4 5 6 7 8 9 T J Q K (T J Q K valent tous dix). Les
valeurs sont par mise initiale, avec le meilleur jeu après le coup&#xa0;; avec la
vérification et un as ou un dix visible, elles supposent que le croupier n&apos;a
pas de BlackJack (les chances de blackjack-dealer aussi), sauf que la première
décision de l&apos;abandon précoce vient avant la vérification.</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 a bad machine, table file, hand or card, or a bankroll,
rounds or target that is not a positive whole number; 2 a usage error.</source>
        <translation>Code de sortie&#xa0;: 0 succès&#xa0;; 1 machine, fichier de table, main ou carte invalide,
ou bankroll, tours ou objectif qui n&apos;est pas un entier positif&#xa0;; 2 erreur
d&apos;utilisation.</translation>
    </message>
    <message>
        <source>See velmora-odds(1).</source>
        <extracomment>velmora-odds(1) is the manual page, which stays English.</extracomment>
        <translation>Voir velmora-odds(1).</translation>
    </message>
    <message>
        <source>Try &quot;velmora-odds --help&quot; for more.</source>
        <translation>Pour en savoir plus&#xa0;: &quot;velmora-odds --help&quot;.</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>la sortie n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>%1 needs a number</source>
        <translation>%1 attend un nombre</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>%1 takes no %2</source>
        <translation>%1 n&apos;accepte pas %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 attend %2</translation>
    </message>
    <message>
        <source>%1 takes no --coins (its bet is 1 credit)</source>
        <translation>%1 n&apos;accepte pas --coins (sa mise est de 1 crédit)</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>%1 needs a MACHINE</source>
        <translation>%1 attend une MACHINE</translation>
    </message>
    <message>
        <source>a hand is one argument or five cards, not %1 arguments</source>
        <translation>une main est un argument ou cinq cartes, pas %1 arguments</translation>
    </message>
    <message>
        <source>unknown machine %1 (not a machine id or a table file)</source>
        <translation>machine inconnue %1 (ni un identifiant de machine ni un fichier de table)</translation>
    </message>
    <message>
        <source>the analysis of %1 did not complete</source>
        <translation>l&apos;analyse de %1 n&apos;a pas abouti</translation>
    </message>
    <message>
        <source>Keno, %1 picks</source>
        <translation>Keno, %1 numéros</translation>
    </message>
    <message>
        <source>%1 takes a positive whole number, not %2</source>
        <translation>%1 attend un nombre entier positif, pas %2</translation>
    </message>
    <message>
        <source>%1 takes at most %2, not %3</source>
        <translation>%1 accepte au plus %2, pas %3</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 crédits</translation>
    </message>
    <message>
        <source>%1 per credit staked</source>
        <translation>%1 par crédit misé</translation>
    </message>
    <message>
        <source>%1 % (%2 credits or more)</source>
        <translation>%1&#xa0;% (%2 crédits ou plus)</translation>
    </message>
    <message>
        <source>--target must be above the bankroll of %1 credits, not %2</source>
        <translation>--target doit dépasser la bankroll de %1 crédits, pas %2</translation>
    </message>
    <message>
        <source>the risk of %1 did not complete</source>
        <translation>le calcul du risque de %1 n&apos;a pas abouti</translation>
    </message>
    <message>
        <source>bad hand %1: %2</source>
        <translation>main invalide %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>bad hand %1: not a hand of %2</source>
        <translation>main invalide %1&#xa0;: pas une main de %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the strategy chart of %1 could not be built</source>
        <translation>le tableau de stratégie de %1 n&apos;a pas pu être construit</translation>
    </message>
    <message>
        <source>%1 (1 line)</source>
        <translation>%1 (1 ligne)</translation>
    </message>
    <message>
        <source>%1 (%2 lines)</source>
        <translation>%1 (%2 lignes)</translation>
    </message>
    <message>
        <source>%1 percentage points</source>
        <translation>%1 points de pourcentage</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>An option and the numbers it takes: &quot;--decks takes 1, 2, 4, 6, 8, not &quot;3&quot;&quot;.</extracomment>
        <translation>%1 accepte %2, pas %3</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>--double takes any, 9-11 or 10-11, not %1</source>
        <translation>--double accepte any, 9-11 ou 10-11, pas %1</translation>
    </message>
    <message>
        <source>--surrender takes none, late or early, not %1</source>
        <translation>--surrender accepte none, late ou early, pas %1</translation>
    </message>
    <message>
        <source>--bj takes 3:2 or 6:5, not %1</source>
        <translation>--bj accepte 3:2 ou 6:5, pas %1</translation>
    </message>
    <message>
        <source>--strategy takes basic or cd, not %1</source>
        <translation>--strategy accepte basic ou cd, pas %1</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 jeux</translation>
    </message>
    <message>
        <source>split to %1 hands</source>
        <translation>séparer jusqu&apos;à %1 mains</translation>
    </message>
    <message>
        <source>blackjack %1</source>
        <extracomment>A BlackJack rule: what a blackjack pays, 3:2 or 6:5.</extracomment>
        <translation>le BlackJack paie %1</translation>
    </message>
    <message>
        <source>%1 % (the player&apos;s result per bet)</source>
        <translation>%1&#xa0;% (résultat du joueur par mise)</translation>
    </message>
    <message>
        <source>more %1 cards than 1 deck holds</source>
        <translation>plus de cartes %1 que n&apos;en contient 1 jeu</translation>
    </message>
    <message>
        <source>more %1 cards than %2 decks hold</source>
        <translation>plus de cartes %1 que n&apos;en contiennent %2 jeux</translation>
    </message>
    <message>
        <source>%1 (soft %2) against %3</source>
        <translation>%1 (%2 souple) contre %3</translation>
    </message>
    <message>
        <source>%1 (%2) against %3</source>
        <translation>%1 (%2) contre %3</translation>
    </message>
    <message>
        <source>bad hand: the line is longer than %1 bytes</source>
        <translation>main invalide&#xa0;: la ligne dépasse %1 octets</translation>
    </message>
    <message>
        <source>--coins takes a whole number from 1 to 5, not %1</source>
        <translation>--coins attend un nombre entier de 1 à 5, pas %1</translation>
    </message>
    <message>
        <source>--tier takes beginner, intermediate or expert, not %1</source>
        <translation>--tier accepte beginner, intermediate ou expert, pas %1</translation>
    </message>
    <message>
        <source>bad card %1: a card is A 2 3 4 5 6 7 8 9 T J Q K</source>
        <translation>carte invalide %1&#xa0;: une carte est A 2 3 4 5 6 7 8 9 T J Q K</translation>
    </message>
</context>
</TS>
