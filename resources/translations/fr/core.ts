<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Cards</name>
    <message>
        <source>this machine has no joker</source>
        <translation>cette machine n&apos;a pas de joker</translation>
    </message>
    <message>
        <source>this machine has only one joker</source>
        <translation>cette machine n&apos;a qu&apos;un joker</translation>
    </message>
    <message>
        <source>this machine has only two jokers</source>
        <translation>cette machine n&apos;a que deux jokers</translation>
    </message>
    <message>
        <source>%1 is not a card (a rank A K Q J T 9 8 7 6 5 4 3 2 and a suit c d h s, or Jo)</source>
        <translation>%1 n&apos;est pas une carte (un rang A K Q J T 9 8 7 6 5 4 3 2 et une couleur c d h s, ou Jo)</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>5 cards expected, got %1</source>
        <translation>5 cartes attendues, %1 reçues</translation>
    </message>
</context>
<context>
    <name>Casino BlackJack</name>
    <message>
        <source>the shoe holds 1, 2, 4, 6 or 8 decks</source>
        <translation>le sabot contient 1, 2, 4, 6 ou 8 jeux</translation>
    </message>
    <message>
        <source>splits go to 2, 3 or 4 hands</source>
        <translation>les séparations vont jusqu&apos;à 2, 3 ou 4 mains</translation>
    </message>
    <message>
        <source>the cut card goes 50 to 90 % into the shoe</source>
        <translation>la carte de coupe se place entre 50 et 90&#xa0;% du sabot</translation>
    </message>
    <message>
        <source>the shoe ran out: the cards not on the table were shuffled</source>
        <translation>le sabot est vide&#xa0;: les cartes hors de la table ont été mélangées</translation>
    </message>
    <message>
        <source>the cut card came out: the shoe was shuffled</source>
        <translation>la carte de coupe est sortie&#xa0;: le sabot a été mélangé</translation>
    </message>
    <message>
        <source>insurance lost</source>
        <translation>assurance perdue</translation>
    </message>
    <message>
        <source>%1 credit</source>
        <translation>%1 crédit</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 crédits</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>payé&#xa0;: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>insurance paid %1</source>
        <translation>l&apos;assurance paie %1</translation>
    </message>
    <message>
        <source>surrendered: %1 back</source>
        <translation>abandon&#xa0;: %1 rendu</translation>
    </message>
</context>
<context>
    <name>Chart lines</name>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Quinte flush royale</translation>
    </message>
    <message>
        <source>Natural royal flush</source>
        <translation>Quinte flush royale naturelle</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <translation>Quinte flush royale avec joker</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Quatre deux</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Cinq identiques</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Four aces with a 2, 3 or 4</source>
        <translation>Carré d&apos;as avec un 2, 3 ou 4</translation>
    </message>
    <message>
        <source>Four 2s, 3s or 4s with an ace, 2, 3 or 4</source>
        <translation>Carré de 2, 3 ou 4 avec un as, 2, 3 ou 4</translation>
    </message>
    <message>
        <source>Four aces</source>
        <translation>Carré d&apos;as</translation>
    </message>
    <message>
        <source>Four 2s, 3s or 4s</source>
        <translation>Carré de 2, 3 ou 4</translation>
    </message>
    <message>
        <source>Four 5s to kings</source>
        <translation>Carré de 5 à rois</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>no high cards</source>
        <translation>aucune carte haute</translation>
    </message>
    <message>
        <source>one high card</source>
        <translation>une carte haute</translation>
    </message>
    <message>
        <source>two high cards</source>
        <translation>deux cartes hautes</translation>
    </message>
    <message>
        <source>three high cards</source>
        <translation>trois cartes hautes</translation>
    </message>
    <message>
        <source>four high cards</source>
        <translation>quatre cartes hautes</translation>
    </message>
    <message>
        <source>five high cards</source>
        <translation>cinq cartes hautes</translation>
    </message>
    <message>
        <source>%1 high cards</source>
        <translation>%1 cartes hautes</translation>
    </message>
    <message>
        <source>no gaps</source>
        <translation>aucun trou</translation>
    </message>
    <message>
        <source>one gap</source>
        <translation>un trou</translation>
    </message>
    <message>
        <source>two gaps</source>
        <translation>deux trous</translation>
    </message>
    <message>
        <source>three gaps</source>
        <translation>trois trous</translation>
    </message>
    <message>
        <source>four gaps</source>
        <translation>quatre trous</translation>
    </message>
    <message>
        <source>five gaps</source>
        <translation>cinq trous</translation>
    </message>
    <message>
        <source>%1 gaps</source>
        <translation>%1 trous</translation>
    </message>
    <message>
        <source>, no penalty card</source>
        <translation>, sans carte pénalisante</translation>
    </message>
    <message>
        <source>, discarding a card of the suit and a card that would fit the straight</source>
        <translation>, en jetant une carte de la couleur et une carte qui irait dans la quinte</translation>
    </message>
    <message>
        <source>, discarding a card of the suit</source>
        <translation>, en jetant une carte de la couleur</translation>
    </message>
    <message>
        <source>, discarding a card that would fit the straight</source>
        <translation>, en jetant une carte qui irait dans la quinte</translation>
    </message>
    <message>
        <source>, discarding </source>
        <translation>, en jetant </translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>, %1 the highest</source>
        <translation>, %1 la plus haute</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redraw all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Four of a kind or better: the cards that pay</source>
        <translation>Carré ou mieux&#xa0;: les cartes qui paient</translation>
    </message>
    <message>
        <source>Royal flush, four deuces or five of a kind: the cards that pay</source>
        <translation>Quinte flush royale, quatre deux ou cinq identiques&#xa0;: les cartes qui paient</translation>
    </message>
    <message>
        <source>Royal flush or five of a kind: the cards that pay</source>
        <translation>Quinte flush royale ou cinq identiques&#xa0;: les cartes qui paient</translation>
    </message>
    <message>
        <source>Two pair or better: the cards that pay</source>
        <translation>Deux paires ou mieux&#xa0;: les cartes qui paient</translation>
    </message>
    <message>
        <source>Three of a kind or better: the cards that pay</source>
        <translation>Brelan ou mieux&#xa0;: les cartes qui paient</translation>
    </message>
    <message>
        <source>Three aces</source>
        <translation>Brelan d&apos;as</translation>
    </message>
    <message>
        <source>Three 2s, 3s or 4s</source>
        <translation>Brelan de 2, 3 ou 4</translation>
    </message>
    <message>
        <source>Three 5s to kings</source>
        <translation>Brelan de 5 à rois</translation>
    </message>
    <message>
        <source>Two pair, aces up</source>
        <translation>Deux paires, dont une d&apos;as</translation>
    </message>
    <message>
        <source>High pair (kings or better)</source>
        <translation>Paire haute (rois ou mieux)</translation>
    </message>
    <message>
        <source>High pair (jacks or better)</source>
        <translation>Paire haute (valets ou mieux)</translation>
    </message>
    <message>
        <source>Low pair (2s to queens)</source>
        <translation>Paire basse (2 à dames)</translation>
    </message>
    <message>
        <source>Low pair (2s to 10s)</source>
        <translation>Paire basse (2 à 10)</translation>
    </message>
    <message>
        <source>Pair of aces</source>
        <translation>Paire d&apos;as</translation>
    </message>
    <message>
        <source>High pair (jacks to kings)</source>
        <translation>Paire haute (valets à rois)</translation>
    </message>
    <message>
        <source>Low pair (2s to 4s)</source>
        <translation>Paire basse (2 à 4)</translation>
    </message>
    <message>
        <source>Low pair (5s to 10s)</source>
        <translation>Paire basse (5 à 10)</translation>
    </message>
    <message>
        <source>A pair</source>
        <translation>Une paire</translation>
    </message>
    <message>
        <source>Suited %1</source>
        <translation>%1 assortis</translation>
    </message>
    <message>
        <source>%1 to a royal flush</source>
        <translation>%1 pour une quinte flush royale</translation>
    </message>
    <message>
        <source>%1 to an open straight flush</source>
        <translation>%1 pour une quinte flush ouverte</translation>
    </message>
    <message>
        <source>%1 to an inside straight flush</source>
        <translation>%1 pour une quinte flush ventrale</translation>
    </message>
    <message>
        <source>%1 to a straight flush</source>
        <translation>%1 pour une quinte flush</translation>
    </message>
    <message>
        <source>, blocked at one end (ace low or 2 3 4)</source>
        <translation>, bloquée à un bout (as bas ou 2 3 4)</translation>
    </message>
    <message>
        <source>%1 to a flush</source>
        <translation>%1 pour une couleur</translation>
    </message>
    <message>
        <source>%1 to an outside straight</source>
        <translation>%1 pour une quinte ouverte</translation>
    </message>
    <message>
        <source>%1 to an inside straight</source>
        <translation>%1 pour une quinte ventrale</translation>
    </message>
    <message>
        <source>%1 to a straight</source>
        <translation>%1 pour une quinte</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>seulement %1</translation>
    </message>
    <message>
        <source>%1 unsuited</source>
        <translation>%1 dépareillés</translation>
    </message>
    <message>
        <source>One high card, %1 highest</source>
        <translation>Une carte haute, %1 en tête</translation>
    </message>
    <message>
        <source>%1 unsuited high cards, %2 highest</source>
        <translation>%1 cartes hautes dépareillées, %2 en tête</translation>
    </message>
    <message>
        <source>One high card</source>
        <translation>Une carte haute</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>%1 joker</source>
        <translation>%1 joker</translation>
    </message>
    <message>
        <source>%1 jokers</source>
        <translation>%1 jokers</translation>
    </message>
    <message>
        <source>%1 deuce</source>
        <translation>%1 deux</translation>
    </message>
    <message>
        <source>%1 deuces</source>
        <translation>%1 deux</translation>
    </message>
    <message>
        <source>Two or three deuces alone</source>
        <translation>Seulement deux ou trois deux</translation>
    </message>
    <message>
        <source>Deuces alone, every one</source>
        <translation>Seulement les deux, tous</translation>
    </message>
    <message>
        <source>Joker alone</source>
        <translation>Seulement le joker</translation>
    </message>
    <message>
        <source>Jokers alone, every one</source>
        <translation>Seulement les jokers, tous</translation>
    </message>
    <message>
        <source>%1, no deuce</source>
        <translation>%1, sans deux</translation>
    </message>
    <message>
        <source>%1, no joker</source>
        <translation>%1, sans joker</translation>
    </message>
    <message>
        <source>%1, deuces counted</source>
        <translation>%1, deux compris</translation>
    </message>
    <message>
        <source>%1, the joker counted</source>
        <translation>%1, joker compris</translation>
    </message>
    <message>
        <source>%1, jokers counted</source>
        <translation>%1, jokers compris</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>DISCARD ALL</source>
        <translation>TOUT JETER</translation>
    </message>
    <message>
        <source>JOKER</source>
        <translation>JOKER</translation>
    </message>
    <message>
        <source>Best was %1: %2; yours %3 — cost %4 credits</source>
        <translation>Meilleur jeu %1&#xa0;: %2&#xa0;; le vôtre %3 — coût %4 crédits</translation>
    </message>
    <message>
        <source>HOLD %1</source>
        <translation>GARDER %1</translation>
    </message>
    <message>
        <source>line %1: %2 beats %3</source>
        <translation>ligne %1&#xa0;: %2 bat «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Config file</name>
    <message>
        <source>Error reading config file. Using defaults</source>
        <translation>Erreur de lecture du fichier de configuration. Valeurs par défaut utilisées</translation>
    </message>
    <message>
        <source>Error writing config file. Credits and stats not saved</source>
        <translation>Erreur d&apos;écriture du fichier de configuration. Crédits et statistiques non enregistrés</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>jacks or better</source>
        <translation>valets ou mieux</translation>
    </message>
    <message>
        <source>two pair</source>
        <translation>deux paires</translation>
    </message>
    <message>
        <source>three of a kind</source>
        <translation>brelan</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>quinte</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>four of a kind</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>straight flush</source>
        <translation>quinte flush</translation>
    </message>
    <message>
        <source>royal flush</source>
        <translation>quinte flush royale</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>cinq identiques</translation>
    </message>
    <message>
        <source>royal flush with the joker</source>
        <translation>quinte flush royale avec le joker</translation>
    </message>
    <message>
        <source>royal flush with deuces</source>
        <translation>quinte flush royale avec des deux</translation>
    </message>
    <message>
        <source>four deuces</source>
        <translation>quatre deux</translation>
    </message>
    <message>
        <source>no paying hand</source>
        <translation>aucune main gagnante</translation>
    </message>
    <message>
        <source>%1 held nothing%2%3</source>
        <translation>%1, rien gardé%2%3</translation>
    </message>
    <message>
        <source>%1 held all%2%3</source>
        <translation>%1, tout gardé%2%3</translation>
    </message>
    <message>
        <source>%1 held %2%3%4</source>
        <translation>%1, gardé %2%3%4</translation>
    </message>
    <message>
        <source>blackjack</source>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>%1, bust</source>
        <translation>%1, brûlé</translation>
    </message>
    <message>
        <source>push</source>
        <translation>égalité</translation>
    </message>
    <message>
        <source>dealer wins</source>
        <translation>le croupier gagne</translation>
    </message>
    <message>
        <source>player wins</source>
        <translation>le joueur gagne</translation>
    </message>
    <message>
        <source>player %1 (%2), dealer %3 (%4), bet %5 doubled, %6</source>
        <translation>joueur %1 (%2), croupier %3 (%4), mise %5 doublée, %6</translation>
    </message>
    <message>
        <source>player %1 (%2), dealer %3 (%4), bet %5, %6</source>
        <translation>joueur %1 (%2), croupier %3 (%4), mise %5, %6</translation>
    </message>
    <message>
        <source>win</source>
        <translation>gagné</translation>
    </message>
    <message>
        <source>lose</source>
        <translation>perdu</translation>
    </message>
    <message>
        <source>bust</source>
        <translation>brûlé</translation>
    </message>
    <message>
        <source>surrendered</source>
        <translation>abandon</translation>
    </message>
    <message>
        <source>%1 doubled = %2, %3</source>
        <translation>%1 doublée = %2, %3</translation>
    </message>
    <message>
        <source>%1 = %2, %3</source>
        <translation>%1 = %2, %3</translation>
    </message>
    <message>
        <source>Dealer %1 = blackjack</source>
        <translation>Croupier %1 = BlackJack</translation>
    </message>
    <message>
        <source>Dealer %1 = %2, bust</source>
        <translation>Croupier %1 = %2, brûlé</translation>
    </message>
    <message>
        <source>Dealer %1 = %2</source>
        <translation>Croupier %1 = %2</translation>
    </message>
    <message>
        <source>; insurance %1 won</source>
        <translation>&#xa0;; assurance %1 gagnée</translation>
    </message>
    <message>
        <source>; insurance %1 lost</source>
        <translation>&#xa0;; assurance %1 perdue</translation>
    </message>
    <message>
        <source>; player %1</source>
        <translation>&#xa0;; joueur %1</translation>
    </message>
    <message>
        <source>; hand %1: %2</source>
        <translation>&#xa0;; main %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>picked %1; drawn %2; %3 hits</source>
        <translation>choisis %1&#xa0;; tirés %2&#xa0;; %3 numéro trouvé</translation>
    </message>
    <message>
        <source>picked %1; drawn %2; %3 hit (%4)</source>
        <translation>choisis %1&#xa0;; tirés %2&#xa0;; %3 numéro trouvé (%4)</translation>
    </message>
    <message>
        <source>picked %1; drawn %2; %3 hits (%4)</source>
        <translation>choisis %1&#xa0;; tirés %2&#xa0;; %3 numéros trouvés (%4)</translation>
    </message>
    <message>
        <source>cherry</source>
        <translation>cerise</translation>
    </message>
    <message>
        <source>face</source>
        <translation>visage</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>ant</source>
        <translation>fourmi</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>poussin</translation>
    </message>
    <message>
        <source>dollar</source>
        <translation>dollar</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1 shown %2 times</source>
        <translation>%1 montré %2 fois</translation>
    </message>
    <message>
        <source>squares %1, %2</source>
        <translation>cases %1, %2</translation>
    </message>
    <message>
        <source>nothing three times</source>
        <translation>rien trois fois</translation>
    </message>
    <message>
        <source>; paid %1</source>
        <translation>&#xa0;; gain %1</translation>
    </message>
    <message>
        <source>; no win</source>
        <translation>&#xa0;; aucun gain</translation>
    </message>
    <message>
        <source>, paid %1</source>
        <translation>, gain %1</translation>
    </message>
    <message>
        <source>, no win</source>
        <translation>, aucun gain</translation>
    </message>
</context>
<context>
    <name>Keno</name>
    <message>
        <source>%1 hits pay %2 to 1</source>
        <translation>%1 trouvé(s)&#xa0;: %2 pour 1</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>stand</source>
        <translation>rester</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doubler</translation>
    </message>
    <message>
        <source>split</source>
        <translation>séparer</translation>
    </message>
    <message>
        <source>surrender</source>
        <translation>abandonner</translation>
    </message>
    <message>
        <source>STAND</source>
        <translation>RESTER</translation>
    </message>
    <message>
        <source>HIT</source>
        <translation>CARTE</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOUBLER</translation>
    </message>
    <message>
        <source>Velmora Jacks or Better</source>
        <translation>Velmora Jacks or Better</translation>
    </message>
    <message>
        <source>Velmora Jokers Wild</source>
        <translation>Velmora Jokers Wild</translation>
    </message>
    <message>
        <source>Velmora Deuces Wild</source>
        <translation>Velmora Deuces Wild</translation>
    </message>
    <message>
        <source>Bonus Poker 8/5</source>
        <translation>Bonus Poker 8/5</translation>
    </message>
    <message>
        <source>Bonus Poker Deluxe 9/6</source>
        <translation>Bonus Poker Deluxe 9/6</translation>
    </message>
    <message>
        <source>Double Bonus 10/7</source>
        <translation>Double Bonus 10/7</translation>
    </message>
    <message>
        <source>Double Bonus 9/7</source>
        <translation>Double Bonus 9/7</translation>
    </message>
    <message>
        <source>Double Double Bonus 9/6</source>
        <translation>Double Double Bonus 9/6</translation>
    </message>
    <message>
        <source>Double Double Bonus 10/6</source>
        <translation>Double Double Bonus 10/6</translation>
    </message>
    <message>
        <source>Deuces Wild (full pay)</source>
        <translation>Deuces Wild (paiement complet)</translation>
    </message>
    <message>
        <source>Deuces Wild (not so ugly)</source>
        <translation>Deuces Wild (not so ugly)</translation>
    </message>
    <message>
        <source>Joker Poker (kings or better)</source>
        <translation>Joker Poker (rois ou mieux)</translation>
    </message>
    <message>
        <source>3 x cherry</source>
        <translation>3 x cerise</translation>
    </message>
    <message>
        <source>3 x face</source>
        <translation>3 x visage</translation>
    </message>
    <message>
        <source>3 x star</source>
        <translation>3 x étoile</translation>
    </message>
    <message>
        <source>3 x ant</source>
        <translation>3 x fourmi</translation>
    </message>
    <message>
        <source>3 x chick</source>
        <translation>3 x poussin</translation>
    </message>
    <message>
        <source>3 x dollar</source>
        <translation>3 x dollar</translation>
    </message>
    <message>
        <source>2 x cherry</source>
        <translation>2 x cerise</translation>
    </message>
    <message>
        <source>1 x cherry</source>
        <translation>1 x cerise</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>ÉGALITÉ</translation>
    </message>
    <message>
        <source>DEALER WINS</source>
        <translation>BANQUE GAGNE</translation>
    </message>
    <message>
        <source>PLAYER WINS</source>
        <translation>JOUEUR GAGNE</translation>
    </message>
    <message>
        <source>Keno</source>
        <translation>Keno</translation>
    </message>
    <message>
        <source>BlackJack</source>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>Jacks or Better</source>
        <translation>Jacks or Better</translation>
    </message>
    <message>
        <source>Jokers Wild</source>
        <translation>Jokers Wild</translation>
    </message>
    <message>
        <source>Deuces Wild</source>
        <translation>Deuces Wild</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Machine à sous</translation>
    </message>
    <message>
        <source>Scratch Card</source>
        <translation>Carte à gratter</translation>
    </message>
    <message>
        <source>Casino BlackJack</source>
        <translation>BlackJack de casino</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Quinte flush royale</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>fullhouse</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <translation>Valets ou mieux</translation>
    </message>
    <message>
        <source>Royal flush (J)</source>
        <translation>Quinte flush royale (J)</translation>
    </message>
    <message>
        <source>5 of a kind</source>
        <translation>Cinq identiques</translation>
    </message>
    <message>
        <source>Fullhouse</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>4 Deuces</source>
        <translation>4 deux</translation>
    </message>
    <message>
        <source>Royal flush (D)</source>
        <translation>Quinte flush royale (D)</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Quinte flush royale</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>Four Aces</source>
        <translation>Carré d&apos;as</translation>
    </message>
    <message>
        <source>Four 2s, 3s, 4s</source>
        <translation>Carré de 2, 3, 4</translation>
    </message>
    <message>
        <source>Four 5s through Kings</source>
        <translation>Carré de 5 à rois</translation>
    </message>
    <message>
        <source>Four Aces with a 2, 3 or 4</source>
        <translation>Carré d&apos;as avec un 2, 3 ou 4</translation>
    </message>
    <message>
        <source>Four 2s, 3s, 4s with an A, 2, 3 or 4</source>
        <translation>Carré de 2, 3, 4 avec un A, 2, 3 ou 4</translation>
    </message>
    <message>
        <source>Natural Royal Flush</source>
        <translation>Quinte flush royale naturelle</translation>
    </message>
    <message>
        <source>Four Deuces</source>
        <translation>Quatre deux</translation>
    </message>
    <message>
        <source>Wild Royal Flush</source>
        <translation>Quinte flush royale avec joker</translation>
    </message>
    <message>
        <source>Five of a Kind</source>
        <translation>Cinq identiques</translation>
    </message>
    <message>
        <source>Kings or Better</source>
        <translation>Rois ou mieux</translation>
    </message>
    <message>
        <source>Bonus Poker</source>
        <translation>Bonus Poker</translation>
    </message>
    <message>
        <source>Bonus Poker Deluxe</source>
        <translation>Bonus Poker Deluxe</translation>
    </message>
    <message>
        <source>Double Bonus</source>
        <translation>Double Bonus</translation>
    </message>
    <message>
        <source>Double Double Bonus</source>
        <translation>Double Double Bonus</translation>
    </message>
    <message>
        <source>Joker Poker</source>
        <translation>Joker Poker</translation>
    </message>
</context>
<context>
    <name>Pay tables</name>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>erreur de syntaxe</translation>
    </message>
    <message>
        <source>&quot;name&quot; has a control character</source>
        <translation>&quot;name&quot; contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>&quot;pays&quot; is missing</source>
        <translation>&quot;pays&quot; manque</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>c&apos;est une FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>c&apos;est un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>c&apos;est un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>byte %1 (line %2, column %3)</source>
        <translation>octet %1 (ligne %2, colonne %3)</translation>
    </message>
    <message>
        <source>&quot;name&quot; is longer than %1 characters</source>
        <translation>&quot;name&quot; dépasse %1 caractères</translation>
    </message>
    <message>
        <source>line %1: pays must be five whole numbers from 0 to %2</source>
        <translation>ligne %1&#xa0;: les gains doivent être cinq nombres entiers de 0 à %2</translation>
    </message>
    <message>
        <source>%1, not %2</source>
        <translation>%1, pas %2</translation>
    </message>
    <message>
        <source>%1 (%2 given)</source>
        <translation>%1 (%2 donnés)</translation>
    </message>
    <message>
        <source>%1 (%2 at %3 coin)</source>
        <translation>%1 (%2 à %3 pièce)</translation>
    </message>
    <message>
        <source>%1 (%2 at %3 coins)</source>
        <translation>%1 (%2 à %3 pièces)</translation>
    </message>
    <message>
        <source>not a pay table: arrays and objects nested more than %1 levels deep</source>
        <translation>pas une table des gains&#xa0;: tableaux et objets imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>not JSON: %1 at %2</source>
        <translation>pas du JSON&#xa0;: %1 à %2</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <translation>pas du JSON&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a pay table: the text is %1, not an object with &quot;family&quot; and &quot;pays&quot;</source>
        <translation>pas une table des gains&#xa0;: le texte est %1, pas un objet avec &quot;family&quot; et &quot;pays&quot;</translation>
    </message>
    <message>
        <source>line %1 is given twice</source>
        <translation>la ligne %1 figure deux fois</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>unknown key %1 (a table has &quot;family&quot;, &quot;name&quot; and &quot;pays&quot;)</source>
        <translation>clé inconnue %1 (une table a &quot;family&quot;, &quot;name&quot; et &quot;pays&quot;)</translation>
    </message>
    <message>
        <source>&quot;family&quot; is missing (one of %1)</source>
        <translation>&quot;family&quot; manque (l&apos;une de %1)</translation>
    </message>
    <message>
        <source>&quot;family&quot; must be a string, not %1</source>
        <translation>&quot;family&quot; doit être une chaîne, pas %1</translation>
    </message>
    <message>
        <source>unknown family %1 (one of %2)</source>
        <translation>famille inconnue %1 (l&apos;une de %2)</translation>
    </message>
    <message>
        <source>&quot;name&quot; must be a string, not %1</source>
        <translation>&quot;name&quot; doit être une chaîne, pas %1</translation>
    </message>
    <message>
        <source>&quot;pays&quot; must be an object of each line&apos;s pays, not %1</source>
        <translation>&quot;pays&quot; doit être un objet des gains de chaque ligne, pas %1</translation>
    </message>
    <message>
        <source>unknown line %1 in family %2</source>
        <translation>ligne inconnue %1 dans la famille %2</translation>
    </message>
    <message>
        <source>line %1 is missing</source>
        <translation>la ligne %1 manque</translation>
    </message>
    <message>
        <source>not a pay table file: it is %1</source>
        <translation>pas un fichier de table des gains&#xa0;: %1</translation>
    </message>
    <message>
        <source>too big for a pay table file (more than %1 bytes)</source>
        <translation>trop gros pour un fichier de table des gains (plus de %1 octets)</translation>
    </message>
    <message>
        <source>%1 has %2 lines, the table %3</source>
        <translation>%1 a %2 lignes, la table %3</translation>
    </message>
    <message>
        <source>line &quot;%1&quot;: pay %2 at %3 coins is outside 0 to %4</source>
        <translation>ligne &quot;%1&quot;&#xa0;: le gain %2 à %3 pièces est hors de 0 à %4</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>You do not have enough practice credits for that bet. Reset the practice credits to go on.</source>
        <translation>Vous n&apos;avez pas assez de crédits d&apos;entraînement pour cette mise. Réinitialisez-les pour continuer.</translation>
    </message>
    <message>
        <source>You do not have enough credits to bet that much.</source>
        <translation>Vous n&apos;avez pas assez de crédits pour miser autant.</translation>
    </message>
    <message>
        <source>You do not have enough credits to double</source>
        <translation>Vous n&apos;avez pas assez de crédits pour doubler</translation>
    </message>
    <message>
        <source>You do not have enough credits for insurance.</source>
        <translation>Vous n&apos;avez pas assez de crédits pour l&apos;assurance.</translation>
    </message>
    <message>
        <source>You do not have enough credits to double.</source>
        <translation>Vous n&apos;avez pas assez de crédits pour doubler.</translation>
    </message>
    <message>
        <source>You do not have enough credits to split.</source>
        <translation>Vous n&apos;avez pas assez de crédits pour séparer.</translation>
    </message>
    <message>
        <source>You have already selected the maxmimum of 10 spots</source>
        <translation>Vous avez déjà choisi le maximum de 10 numéros</translation>
    </message>
    <message>
        <source>You have not selected any spots. Click on the spots you wish to select.</source>
        <translation>Vous n&apos;avez choisi aucun numéro. Cliquez sur les numéros que vous voulez choisir.</translation>
    </message>
</context>
<context>
    <name>Risk</name>
    <message>
        <source>the game has no outcomes of a short bankroll</source>
        <translation>le jeu n&apos;a pas de résultats pour une bankroll courte</translation>
    </message>
    <message>
        <source>the game has no outcomes</source>
        <translation>le jeu n&apos;a pas de résultats</translation>
    </message>
    <message>
        <source>a chance of the outcomes of a short bankroll is not between 0 and 1</source>
        <translation>une probabilité des résultats d&apos;une bankroll courte n&apos;est pas entre 0 et 1</translation>
    </message>
    <message>
        <source>a chance of the outcomes is not between 0 and 1</source>
        <translation>une probabilité des résultats n&apos;est pas entre 0 et 1</translation>
    </message>
    <message>
        <source>a result of the outcomes of a short bankroll is out of range</source>
        <translation>un résultat d&apos;une bankroll courte est hors limites</translation>
    </message>
    <message>
        <source>a result of the outcomes is out of range</source>
        <translation>un résultat est hors limites</translation>
    </message>
    <message>
        <source>the chances of the outcomes of a short bankroll do not add up to 1</source>
        <translation>les probabilités des résultats d&apos;une bankroll courte ne font pas 1 au total</translation>
    </message>
    <message>
        <source>the chances of the outcomes do not add up to 1</source>
        <translation>les probabilités des résultats ne font pas 1 au total</translation>
    </message>
    <message>
        <source>the bet is out of range</source>
        <translation>la mise est hors limites</translation>
    </message>
    <message>
        <source>a short bankroll&apos;s round loses more than its stake</source>
        <translation>un tour avec une bankroll courte perd plus que sa mise</translation>
    </message>
    <message>
        <source>a game of the session has no outcomes</source>
        <translation>un jeu de la session n&apos;a pas de résultats</translation>
    </message>
    <message>
        <source>a round of the session names no game</source>
        <translation>un tour de la session ne nomme aucun jeu</translation>
    </message>
    <message>
        <source>the session&apos;s results spread too widely to follow</source>
        <translation>les résultats de la session s&apos;étalent trop pour être suivis</translation>
    </message>
    <message>
        <source>the bet is %1 credits; a round needs a stake</source>
        <translation>la mise est de %1 crédits&#xa0;; un tour demande une mise</translation>
    </message>
    <message>
        <source>%1 is played at a bet of 1 credit; coins are for poker machines</source>
        <translation>%1 se joue avec une mise de 1 crédit&#xa0;; les pièces sont pour les machines de poker</translation>
    </message>
    <message>
        <source>unknown machine &quot;%1&quot;</source>
        <translation>machine inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a poker machine takes 1 to 5 coins, not %1</source>
        <translation>une machine de poker prend de 1 à 5 pièces, pas %1</translation>
    </message>
    <message>
        <source>the analysis of &quot;%1&quot; did not complete</source>
        <translation>l&apos;analyse de &quot;%1&quot; n&apos;a pas abouti</translation>
    </message>
    <message>
        <source>the bankroll must be 1 to %1 credits, not %2</source>
        <translation>la bankroll doit être de 1 à %1 crédits, pas %2</translation>
    </message>
    <message>
        <source>the rounds must be 1 to %1, not %2</source>
        <translation>le nombre de tours doit être de 1 à %1, pas %2</translation>
    </message>
    <message>
        <source>the target must be above the bankroll of %1 credits and at most %2, not %3</source>
        <translation>l&apos;objectif doit dépasser la bankroll de %1 crédits et valoir au plus %2, pas %3</translation>
    </message>
    <message>
        <source>the bankroll spreads too far to follow %1 rounds of %2; ask fewer rounds</source>
        <translation>la bankroll s&apos;étale trop pour suivre %1 tours de %2&#xa0;; demandez moins de tours</translation>
    </message>
    <message>
        <source>a chance of %1 is not between 0 and 1</source>
        <translation>une probabilité de %1 n&apos;est pas entre 0 et 1</translation>
    </message>
    <message>
        <source>a result of %1 is out of range</source>
        <translation>un résultat de %1 est hors limites</translation>
    </message>
    <message>
        <source>the chances of %1 do not add up to 1</source>
        <translation>les probabilités de %1 ne font pas 1 au total</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>a joker appears twice</source>
        <translation>un joker figure deux fois</translation>
    </message>
    <message>
        <source>%1 appears twice</source>
        <translation>%1 figure deux fois</translation>
    </message>
    <message>
        <source>5 cards expected, got %1</source>
        <translation>5 cartes attendues, %1 reçues</translation>
    </message>
    <message>
        <source>%1 is marked wild: give the deuce as dealt</source>
        <translation>%1 est marqué joker&#xa0;: indiquez le deux tel qu&apos;il a été donné</translation>
    </message>
    <message>
        <source>this machine has no joker</source>
        <translation>cette machine n&apos;a pas de joker</translation>
    </message>
    <message>
        <source>this machine has only one joker</source>
        <translation>cette machine n&apos;a qu&apos;un joker</translation>
    </message>
    <message>
        <source>this machine has only two jokers</source>
        <translation>cette machine n&apos;a que deux jokers</translation>
    </message>
    <message>
        <source>card number %1 is not in this machine&apos;s deck of %2 cards</source>
        <translation>la carte numéro %1 n&apos;est pas dans le jeu de %2 cartes de cette machine</translation>
    </message>
    <message>
        <source>DISCARD ALL</source>
        <translation>TOUT JETER</translation>
    </message>
    <message>
        <source>HOLD %1</source>
        <translation>GARDER %1</translation>
    </message>
    <message>
        <source>A hand is already dealt: draw it first.</source>
        <translation>Une main est déjà donnée&#xa0;: tirez d&apos;abord.</translation>
    </message>
    <message>
        <source>This hand cannot be analysed on this machine.</source>
        <translation>Cette main ne peut pas être analysée sur cette machine.</translation>
    </message>
    <message>
        <source>This machine&apos;s pay table cannot be played: %1.</source>
        <translation>La table des gains de cette machine n&apos;est pas jouable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not a hand of this machine: %1.</source>
        <translation>Ce n&apos;est pas une main de cette machine&#xa0;: %1.</translation>
    </message>
</context>
</TS>
