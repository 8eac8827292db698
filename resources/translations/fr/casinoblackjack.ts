<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>velmora::CasinoBlackjackWindow</name>
    <message>
        <source>STAND</source>
        <comment>BlackJack button: take no more cards</comment>
        <translation>RESTER</translation>
    </message>
    <message>
        <source>HIT</source>
        <comment>BlackJack button: take a card</comment>
        <translation>CARTE</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <comment>BlackJack button: double the bet, one card</comment>
        <translation>DOUBLER</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <comment>BlackJack button: split a pair into two hands</comment>
        <translation>SÉPARER</translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <comment>BlackJack button: give up the hand, half the bet back</comment>
        <translation>ABANDON</translation>
    </message>
    <message>
        <source>NO INSURANCE</source>
        <comment>BlackJack button: play on without insurance</comment>
        <translation>SANS ASSURANCE</translation>
    </message>
    <message>
        <source>NO SURRENDER</source>
        <comment>BlackJack button: play on, not giving up</comment>
        <translation>SANS ABANDON</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <comment>credits staked on a round</comment>
        <translation>Mise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <comment>credits a round paid</comment>
        <translation>Gain&#xa0;: %1</translation>
    </message>
    <message>
        <source>BLACKJACK</source>
        <comment>a hand&apos;s total: an ace and a ten</comment>
        <translation>BLACKJACK</translation>
    </message>
    <message>
        <source>%1 BUST</source>
        <comment>a hand&apos;s total over 21</comment>
        <translation>%1 BRÛLÉ</translation>
    </message>
    <message>
        <source>soft %1</source>
        <comment>a hand&apos;s total, an ace counted 11</comment>
        <translation>%1 souple</translation>
    </message>
    <message>
        <source>Bet %1, doubled</source>
        <translation>Mise %1, doublée</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <comment>a hand&apos;s stake</comment>
        <translation>Mise %1</translation>
    </message>
    <message>
        <source>WIN: %1 back</source>
        <comment>a hand&apos;s result, credits returned</comment>
        <translation>GAGNÉ&#xa0;: %1 rendus</translation>
    </message>
    <message>
        <source>BLACKJACK: %1 back</source>
        <comment>a hand&apos;s result, credits returned</comment>
        <translation>BLACKJACK&#xa0;: %1 rendus</translation>
    </message>
    <message>
        <source>PUSH: %1 back</source>
        <comment>a hand&apos;s result, a tie: credits returned</comment>
        <translation>ÉGALITÉ&#xa0;: %1 rendus</translation>
    </message>
    <message>
        <source>LOSE %1</source>
        <comment>a hand&apos;s result, credits lost</comment>
        <translation>PERDU&#xa0;: %1</translation>
    </message>
    <message>
        <source>BUST: lose %1</source>
        <comment>a hand&apos;s result over 21, credits lost</comment>
        <translation>BRÛLÉ&#xa0;: %1 perdus</translation>
    </message>
    <message>
        <source>SURRENDER: %1 back</source>
        <comment>a hand&apos;s result, given up: credits returned</comment>
        <translation>ABANDON&#xa0;: %1 rendus</translation>
    </message>
    <message>
        <source>shows an ace</source>
        <translation>montre un as</translation>
    </message>
    <message>
        <source>shows a two</source>
        <translation>montre un deux</translation>
    </message>
    <message>
        <source>shows a three</source>
        <translation>montre un trois</translation>
    </message>
    <message>
        <source>shows a four</source>
        <translation>montre un quatre</translation>
    </message>
    <message>
        <source>shows a five</source>
        <translation>montre un cinq</translation>
    </message>
    <message>
        <source>shows a six</source>
        <translation>montre un six</translation>
    </message>
    <message>
        <source>shows a seven</source>
        <translation>montre un sept</translation>
    </message>
    <message>
        <source>shows an eight</source>
        <translation>montre un huit</translation>
    </message>
    <message>
        <source>shows a nine</source>
        <translation>montre un neuf</translation>
    </message>
    <message>
        <source>shows a ten</source>
        <translation>montre un dix</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 6 TO 5</source>
        <comment>printed on the felt</comment>
        <translation>LE BLACKJACK PAIE 6 POUR 5</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <comment>printed on the felt</comment>
        <translation>LE BLACKJACK PAIE 3 POUR 2</translation>
    </message>
    <message>
        <source>1 deck</source>
        <comment>printed on the felt</comment>
        <translation>1 jeu</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <comment>printed on the felt</comment>
        <translation>%1 jeux</translation>
    </message>
    <message>
        <source>Dealer hits soft 17</source>
        <comment>printed on the felt</comment>
        <translation>Le croupier tire sur 17 souple</translation>
    </message>
    <message>
        <source>Dealer must stand on all 17s</source>
        <comment>printed on the felt</comment>
        <translation>Le croupier reste sur tous les 17</translation>
    </message>
    <message>
        <source>Insurance pays 2 to 1</source>
        <comment>printed on the felt</comment>
        <translation>L&apos;assurance paie 2 pour 1</translation>
    </message>
    <message>
        <source>No hole card</source>
        <comment>printed on the felt</comment>
        <translation>Pas de carte cachée</translation>
    </message>
    <message>
        <source>Velmora Casino - Casino BlackJack</source>
        <translation>Velmora Casino - BlackJack de casino</translation>
    </message>
    <message>
        <source>Dealer</source>
        <comment>heading over the dealer&apos;s cards</comment>
        <translation>Croupier</translation>
    </message>
    <message>
        <source>Count (C)</source>
        <comment>the Hi-Lo card count; C is its key</comment>
        <translation>Compte (C)</translation>
    </message>
    <message>
        <source>Show the Hi-Lo running count and the true count (C)</source>
        <translation>Afficher le compte courant Hi-Lo et le compte réel (C)</translation>
    </message>
    <message>
        <source>Basic strategy</source>
        <translation>Stratégie de base</translation>
    </message>
    <message>
        <source>The coach also says what the basic-strategy chart of these rules plays, and whether the cards left change it</source>
        <translation>Le coach indique aussi le coup du tableau de stratégie de base de ces règles, et si les cartes restantes le changent</translation>
    </message>
    <message>
        <source>DEAL</source>
        <comment>BlackJack button: deal a round</comment>
        <translation>DONNER</translation>
    </message>
    <message>
        <source>Deal a new round (D or Enter)</source>
        <translation>Donner un nouveau tour (D ou Entrée)</translation>
    </message>
    <message>
        <source>Take another card (H)</source>
        <translation>Prendre une carte de plus (H)</translation>
    </message>
    <message>
        <source>Take no more cards on this hand (S)</source>
        <translation>Ne plus prendre de carte sur cette main (S)</translation>
    </message>
    <message>
        <source>Double the bet for exactly one more card (O)</source>
        <translation>Doubler la mise pour une seule carte de plus (O)</translation>
    </message>
    <message>
        <source>Split the pair into two hands, a bet each (P)</source>
        <translation>Séparer la paire en deux mains, une mise chacune (P)</translation>
    </message>
    <message>
        <source>Give up the hand for half the bet back (R)</source>
        <translation>Abandonner la main contre la moitié de la mise (R)</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>button: leave the table</comment>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Leave the table (Esc)</source>
        <translation>Quitter la table (Échap)</translation>
    </message>
    <message>
        <source>INSURANCE</source>
        <comment>BlackJack button: take insurance</comment>
        <translation>ASSURANCE</translation>
    </message>
    <message>
        <source>Half the bet against a dealer blackjack; pays 2 to 1 (I)</source>
        <translation>La moitié de la mise contre un BlackJack du croupier&#xa0;; paie 2 pour 1 (I)</translation>
    </message>
    <message>
        <source>Play on without insurance (N)</source>
        <translation>Continuer sans assurance (N)</translation>
    </message>
    <message>
        <source>RULES</source>
        <comment>button: the house&apos;s rules</comment>
        <translation>RÈGLES</translation>
    </message>
    <message>
        <source>Choose the house&apos;s rules, between rounds</source>
        <translation>Choisir les règles de la maison, entre deux tours</translation>
    </message>
    <message>
        <source>COUNT DRILL</source>
        <comment>button: practise the Hi-Lo count</comment>
        <translation>COMPTAGE</translation>
    </message>
    <message>
        <source>Practise the Hi-Lo count on a shoe of its own</source>
        <translation>S&apos;entraîner au compte Hi-Lo sur un sabot à part</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Augmenter (+) ou baisser (-) la mise</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Augmenter ou baisser la mise</translation>
    </message>
    <message>
        <source>Dealer card %1: %2</source>
        <translation>Carte %1 du croupier&#xa0;: %2</translation>
    </message>
    <message>
        <source>face down</source>
        <comment>the dealer&apos;s hole card</comment>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>Hand %1 card %2: %3</source>
        <translation>Main %1, carte %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Hand %1: %2, %3, playing</source>
        <comment>read by a screen reader</comment>
        <translation>Main %1&#xa0;: %2, %3, en jeu</translation>
    </message>
    <message>
        <source>Hand %1: %2, %3</source>
        <comment>read by a screen reader</comment>
        <translation>Main %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Shoe: %1 of %2 left</source>
        <translation>Sabot&#xa0;: reste %1 sur %2</translation>
    </message>
    <message>
        <source>Cut card out: new shoe next</source>
        <translation>Coupe sortie&#xa0;: nouveau sabot</translation>
    </message>
    <message>
        <source>Cut card in %1 cards</source>
        <comment>cards left before it</comment>
        <translation>Carte de coupe à %1 cartes</translation>
    </message>
    <message>
        <source>Running count %1
True count %2</source>
        <comment>the Hi-Lo count</comment>
        <translation>Compte courant %1
Compte réel %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Coach&lt;/b&gt; (expected credits)</source>
        <comment>the coach panel&apos;s heading</comment>
        <translation>&lt;b&gt;Coach&lt;/b&gt; (crédits espérés)</translation>
    </message>
    <message>
        <source>Basic strategy: working out the chart…</source>
        <translation>Stratégie de base&#xa0;: calcul du tableau…</translation>
    </message>
    <message>
        <source>Basic strategy says %1, as the cards left do</source>
        <translation>La stratégie de base dit %1, comme les cartes restantes</translation>
    </message>
    <message>
        <source>Basic strategy says %1; the cards left say %2</source>
        <translation>La stratégie de base dit %1&#xa0;; les cartes restantes disent %2</translation>
    </message>
    <message>
        <source>This session: %1 moves, %2 not the best, cost %3 credits</source>
        <translation>Cette session&#xa0;: %1 coups, %2 pas les meilleurs, coût %3 crédits</translation>
    </message>
    <message>
        <source>The cut card came out: a new shoe.</source>
        <translation>La carte de coupe est sortie&#xa0;: nouveau sabot.</translation>
    </message>
    <message>
        <source>The dealer shows an ace: insurance?</source>
        <translation>Le croupier montre un as&#xa0;: assurance&#xa0;?</translation>
    </message>
    <message>
        <source>The dealer shows a ten: surrender before the peek?</source>
        <translation>Le croupier montre un dix&#xa0;: abandonner avant sa vérification&#xa0;?</translation>
    </message>
    <message>
        <source>Dealer blackjack.</source>
        <translation>BlackJack du croupier.</translation>
    </message>
    <message>
        <source>Insurance paid %1.</source>
        <comment>credits</comment>
        <translation>L&apos;assurance paie %1.</translation>
    </message>
    <message>
        <source>Insurance lost.</source>
        <translation>Assurance perdue.</translation>
    </message>
    <message>
        <source>You win %1.</source>
        <comment>credits</comment>
        <translation>Vous gagnez %1.</translation>
    </message>
    <message>
        <source>You lose %1.</source>
        <comment>credits</comment>
        <translation>Vous perdez %1.</translation>
    </message>
    <message>
        <source>Even: your stake back.</source>
        <translation>Égalité&#xa0;: votre mise vous est rendue.</translation>
    </message>
    <message>
        <source>Playing hand %1 of %2.</source>
        <translation>Main %1 sur %2 en jeu.</translation>
    </message>
    <message>
        <source>No dealer blackjack: insurance lost.</source>
        <translation>Pas de BlackJack du croupier&#xa0;: assurance perdue.</translation>
    </message>
    <message>
        <source>Best was %1: %2; yours %3 %4 — cost %5 credits</source>
        <translation>Le meilleur coup était %1&#xa0;: %2&#xa0;; le vôtre %3 %4 — coût %5 crédits</translation>
    </message>
    <message>
        <source>%1 The rules hold until the suite closes.</source>
        <comment>%1: why they were not saved</comment>
        <translation>%1 Les règles valent jusqu&apos;à la fermeture de Velmora Casino.</translation>
    </message>
    <message>
        <source>New rules, a new shoe: %1.</source>
        <comment>%1: the rules, listed</comment>
        <translation>Nouvelles règles, nouveau sabot&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::CasinoRulesDialog</name>
    <message>
        <source>%1 is not a choice of the table</source>
        <comment>%1: a key</comment>
        <translation>%1 n&apos;est pas un choix de la table</translation>
    </message>
    <message>
        <source>%1 are not a choice of the table</source>
        <comment>%1: keys</comment>
        <translation>%1 ne sont pas des choix de la table</translation>
    </message>
    <message>
        <source>The Casino BlackJack rules in the preferences file %1 cannot be dealt (%2): the table deals its usual rules until new ones are chosen.</source>
        <translation>Les règles du BlackJack de casino du fichier de réglages %1 ne peuvent pas être jouées (%2)&#xa0;: la table suit ses règles habituelles jusqu&apos;au choix de nouvelles règles.</translation>
    </message>
    <message>
        <source>The Casino BlackJack rules could not be saved.</source>
        <translation>Les règles du BlackJack de casino n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>1 deck</source>
        <comment>a rule in a list</comment>
        <translation>1 jeu</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 jeux</translation>
    </message>
    <message>
        <source>dealer hits soft 17</source>
        <translation>le croupier tire sur 17 souple</translation>
    </message>
    <message>
        <source>dealer stands on soft 17</source>
        <translation>le croupier reste sur 17 souple</translation>
    </message>
    <message>
        <source>double any two</source>
        <translation>doubler sur deux cartes quelconques</translation>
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
        <source>double after split</source>
        <translation>doubler après séparation</translation>
    </message>
    <message>
        <source>no double after split</source>
        <translation>pas de double après séparation</translation>
    </message>
    <message>
        <source>split to %1 hands</source>
        <translation>séparer jusqu&apos;à %1 mains</translation>
    </message>
    <message>
        <source>resplit aces</source>
        <translation>reséparer les as</translation>
    </message>
    <message>
        <source>hit split aces</source>
        <translation>tirer sur les as séparés</translation>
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
        <source>the dealer peeks</source>
        <translation>le croupier vérifie sa carte cachée</translation>
    </message>
    <message>
        <source>no hole card, all lost to a blackjack</source>
        <translation>pas de carte cachée, tout perdu contre un BlackJack</translation>
    </message>
    <message>
        <source>no hole card, the original bet lost to a blackjack</source>
        <translation>pas de carte cachée, la mise initiale perdue contre un BlackJack</translation>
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
        <source>cut card at %1 %</source>
        <translation>carte de coupe à %1&#xa0;%</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the rules of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Velmora Casino - Casino BlackJack rules</source>
        <translation>Velmora Casino - Règles du BlackJack de casino</translation>
    </message>
    <message>
        <source>How many decks the shoe holds</source>
        <translation>Combien de jeux le sabot contient</translation>
    </message>
    <message>
        <source>stands on soft 17</source>
        <comment>the dealer</comment>
        <translation>reste sur 17 souple</translation>
    </message>
    <message>
        <source>hits soft 17</source>
        <comment>the dealer</comment>
        <translation>tire sur 17 souple</translation>
    </message>
    <message>
        <source>What the dealer does with a soft 17 (an ace counted 11)</source>
        <translation>Ce que fait le croupier avec un 17 souple (un as compté 11)</translation>
    </message>
    <message>
        <source>any two cards</source>
        <comment>double on</comment>
        <translation>deux cartes quelconques</translation>
    </message>
    <message>
        <source>9, 10 or 11 only</source>
        <comment>double on</comment>
        <translation>9, 10 ou 11 seulement</translation>
    </message>
    <message>
        <source>10 or 11 only</source>
        <comment>double on</comment>
        <translation>10 ou 11 seulement</translation>
    </message>
    <message>
        <source>The first two cards the player may double on</source>
        <translation>Les deux premières cartes sur lesquelles le joueur peut doubler</translation>
    </message>
    <message>
        <source>Double after a split</source>
        <translation>Doubler après une séparation</translation>
    </message>
    <message>
        <source>A hand made by splitting may be doubled</source>
        <translation>Une main issue d&apos;une séparation peut être doublée</translation>
    </message>
    <message>
        <source>2 hands</source>
        <comment>split to</comment>
        <translation>2 mains</translation>
    </message>
    <message>
        <source>3 hands</source>
        <comment>split to</comment>
        <translation>3 mains</translation>
    </message>
    <message>
        <source>4 hands</source>
        <comment>split to</comment>
        <translation>4 mains</translation>
    </message>
    <message>
        <source>How many hands splitting may make at most</source>
        <translation>Le nombre maximal de mains après séparation</translation>
    </message>
    <message>
        <source>Resplit aces</source>
        <translation>Reséparer les as</translation>
    </message>
    <message>
        <source>A split ace that draws an ace may be split again</source>
        <translation>Un as séparé qui reçoit un as peut être séparé à nouveau</translation>
    </message>
    <message>
        <source>Hit split aces</source>
        <translation>Tirer sur les as séparés</translation>
    </message>
    <message>
        <source>Split aces may take more than one card each (and be doubled where allowed)</source>
        <translation>Les as séparés peuvent recevoir plus d&apos;une carte chacun (et être doublés là où c&apos;est permis)</translation>
    </message>
    <message>
        <source>none</source>
        <comment>surrender</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>late (after the peek)</source>
        <comment>surrender</comment>
        <translation>tardif (après la vérification)</translation>
    </message>
    <message>
        <source>early (before it)</source>
        <comment>surrender: before the dealer&apos;s peek</comment>
        <translation>précoce (avant)</translation>
    </message>
    <message>
        <source>Giving up the first two cards for half the bet back</source>
        <translation>Abandonner les deux premières cartes contre la moitié de la mise</translation>
    </message>
    <message>
        <source>the dealer peeks for blackjack</source>
        <translation>le croupier vérifie s&apos;il a un BlackJack</translation>
    </message>
    <message>
        <source>no hole card: all staked is lost</source>
        <translation>pas de carte cachée&#xa0;: toute la mise est perdue</translation>
    </message>
    <message>
        <source>no hole card: only the original bet is lost</source>
        <translation>pas de carte cachée&#xa0;: seule la mise initiale est perdue</translation>
    </message>
    <message>
        <source>Whether the dealer checks for blackjack before the player acts</source>
        <translation>Si le croupier vérifie le BlackJack avant que le joueur ne joue</translation>
    </message>
    <message>
        <source>3 to 2</source>
        <comment>blackjack pays</comment>
        <translation>3 pour 2</translation>
    </message>
    <message>
        <source>6 to 5</source>
        <comment>blackjack pays</comment>
        <translation>6 pour 5</translation>
    </message>
    <message>
        <source>What a blackjack wins per credit bet</source>
        <translation>Ce que gagne un BlackJack par crédit misé</translation>
    </message>
    <message>
        <source> %</source>
        <comment>after the cut card&apos;s percent</comment>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>How far into the shoe the cut card goes: 50 to 90 %</source>
        <translation>Profondeur de la carte de coupe dans le sabot&#xa0;: 50 à 90&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Decks in the shoe:</source>
        <translation>&amp;Jeux dans le sabot&#xa0;:</translation>
    </message>
    <message>
        <source>D&amp;ealer:</source>
        <translation>&amp;Croupier&#xa0;:</translation>
    </message>
    <message>
        <source>Dou&amp;ble on:</source>
        <translation>&amp;Doubler sur&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;plit to:</source>
        <translation>&amp;Séparer jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;urrender:</source>
        <translation>&amp;Abandon&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hole card:</source>
        <translation>Carte cac&amp;hée&#xa0;:</translation>
    </message>
    <message>
        <source>B&amp;lackjack pays:</source>
        <translation>&amp;BlackJack paie&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Cut card at:</source>
        <translation>Carte de co&amp;upe à&#xa0;:</translation>
    </message>
    <message>
        <source>New rules are dealt from a freshly shuffled shoe.</source>
        <translation>Les nouvelles règles se jouent avec un sabot fraîchement mélangé.</translation>
    </message>
    <message>
        <source>The table does not deal these rules: %1.</source>
        <comment>%1: why</comment>
        <translation>La table ne joue pas ces règles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>button</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velmora::CountDrill</name>
    <message>
        <source>Velmora Casino - Count drill</source>
        <translation>Velmora Casino - Exercice de comptage</translation>
    </message>
    <message>
        <source>one card</source>
        <comment>dealt at each step</comment>
        <translation>une carte</translation>
    </message>
    <message>
        <source>two cards</source>
        <comment>dealt at each step</comment>
        <translation>deux cartes</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds between steps</comment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>52 cards (a deck)</source>
        <translation>52 cartes (un jeu)</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <comment>a run of cards</comment>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Deal a run of cards; count them as they come</source>
        <translation>Donner une série de cartes&#xa0;; comptez-les à mesure</translation>
    </message>
    <message>
        <source>&amp;Deal:</source>
        <comment>cards at each step</comment>
        <translation>Do&amp;nner&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Every:</source>
        <comment>the pause between steps</comment>
        <translation>&amp;Rythme&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Run of:</source>
        <comment>how many cards a run deals</comment>
        <translation>&amp;Série de&#xa0;:</translation>
    </message>
    <message>
        <source>Keep the Hi-Lo count: 2 to 6 count +1, 7 to 9 nothing, tens and aces -1. Start when ready.</source>
        <translation>Tenez le compte Hi-Lo&#xa0;: de 2 à 6 comptent +1, de 7 à 9 rien, les dix et les as -1. Démarrez quand vous êtes prêt.</translation>
    </message>
    <message>
        <source>Your running count</source>
        <translation>Votre compte courant</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Running c&amp;ount:</source>
        <translation>&amp;Compte courant&#xa0;:</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>column: cards the run dealt</comment>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>column: the running count</comment>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Yours</source>
        <comment>column: the player&apos;s answer</comment>
        <translation>La vôtre</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>column: right or wrong</comment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Your answers this session</source>
        <translation>Vos réponses de cette session</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Comptage...</translation>
    </message>
    <message>
        <source>%1 cards dealt. What is the running count?</source>
        <translation>%1 cartes données. Quel est le compte courant&#xa0;?</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carte %1 sur %2</translation>
    </message>
    <message>
        <source>Right: the running count is %1.</source>
        <translation>Exact&#xa0;: le compte courant est %1.</translation>
    </message>
    <message>
        <source>Not quite: you said %1; the running count is %2.</source>
        <translation>Pas tout à fait&#xa0;: vous avez dit %1&#xa0;; le compte courant est %2.</translation>
    </message>
    <message>
        <source>right</source>
        <comment>an answer</comment>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>an answer</comment>
        <translation>fausse</translation>
    </message>
    <message>
        <source>Start another run when ready.</source>
        <translation>Démarrez une autre série quand vous êtes prêt.</translation>
    </message>
    <message>
        <source>No answers yet this session.</source>
        <translation>Pas encore de réponse dans cette session.</translation>
    </message>
    <message>
        <source>This session: %1 of %2 right.</source>
        <translation>Cette session&#xa0;: %1 sur %2 justes.</translation>
    </message>
    <message>
        <source>The run was stopped. Start another when ready.</source>
        <translation>La série a été arrêtée. Démarrez-en une autre quand vous êtes prêt.</translation>
    </message>
</context>
</TS>
