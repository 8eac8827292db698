<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>velmora::Tbjackform</name>
    <message>
        <source>Player has: BLACKJACK!</source>
        <translation>Joueur&#xa0;: BLACKJACK&#xa0;!</translation>
    </message>
    <message>
        <source>Dealer has: BLACKJACK!</source>
        <translation>Croupier&#xa0;: BLACKJACK&#xa0;!</translation>
    </message>
    <message>
        <source>Player has: %1 BUST</source>
        <translation>Joueur&#xa0;: %1 BRÛLÉ</translation>
    </message>
    <message>
        <source>Dealer has: %1 BUST</source>
        <translation>Croupier&#xa0;: %1 BRÛLÉ</translation>
    </message>
    <message>
        <source>Player has: %1</source>
        <translation>Joueur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dealer has: %1</source>
        <translation>Croupier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deal a new round (Enter)</source>
        <translation>Donner une nouvelle main (Entrée)</translation>
    </message>
    <message>
        <source>Take another card (H)</source>
        <translation>Prendre une carte de plus (H)</translation>
    </message>
    <message>
        <source>Take no more cards (S)</source>
        <translation>Ne plus prendre de carte (S)</translation>
    </message>
    <message>
        <source>Double the bet for one more card (D)</source>
        <translation>Doubler la mise pour une seule carte de plus (D)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Augmenter (+) ou baisser (-) la mise</translation>
    </message>
    <message>
        <source>Leave the table (Esc)</source>
        <translation>Quitter la table (Échap)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Augmenter ou baisser la mise</translation>
    </message>
    <message>
        <source>Dealers Hand</source>
        <translation>Main du croupier</translation>
    </message>
    <message>
        <source>Players Hand</source>
        <translation>Main du joueur</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>DEAL</source>
        <comment>BlackJack: deal a round</comment>
        <translation>DONNER</translation>
    </message>
    <message>
        <source>HIT</source>
        <comment>BlackJack: take a card</comment>
        <translation>CARTE</translation>
    </message>
    <message>
        <source>STAND</source>
        <comment>BlackJack: take no more cards</comment>
        <translation>RESTER</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <comment>BlackJack: double the bet</comment>
        <translation>DOUBLER</translation>
    </message>
    <message>
        <source>Velmora Casino - BlackJack</source>
        <translation>Velmora Casino - BlackJack</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Mise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gain&#xa0;: %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>Player card %1: %2</source>
        <translation>Carte %1 du joueur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Dealer card %1: %2</source>
        <translation>Carte %1 du croupier&#xa0;: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Coach&lt;/b&gt; (expected credits)</source>
        <translation>&lt;b&gt;Coach&lt;/b&gt; (crédits espérés)</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DU JEU</translation>
    </message>
</context>
<context>
    <name>velmora::Tkenoform</name>
    <message>
        <source>Cursor on %1</source>
        <translation>Curseur sur %1</translation>
    </message>
    <message>
        <source>Spot %1, picked, hit</source>
        <translation>Numéro %1, choisi, trouvé</translation>
    </message>
    <message>
        <source>Spot %1, picked</source>
        <translation>Numéro %1, choisi</translation>
    </message>
    <message>
        <source>Spot %1, hit</source>
        <translation>Numéro %1, trouvé</translation>
    </message>
    <message>
        <source>Spot %1</source>
        <translation>Numéro %1</translation>
    </message>
    <message>
        <source>Arrows or a spot&apos;s number move the cursor; Space picks its spot</source>
        <translation>Les flèches ou un numéro tapé déplacent le curseur&#xa0;; Espace choisit ce numéro</translation>
    </message>
    <message>
        <source>Draw the twenty balls (Enter)</source>
        <translation>Tirer les vingt boules (Entrée)</translation>
    </message>
    <message>
        <source>Clear the picks (C)</source>
        <translation>Effacer les numéros choisis (C)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Augmenter (+) ou baisser (-) la mise</translation>
    </message>
    <message>
        <source>Leave the game (Esc)</source>
        <translation>Quitter le jeu (Échap)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Augmenter ou baisser la mise</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>Keno: the 80 spots</comment>
        <translation>Grille</translation>
    </message>
    <message>
        <source>SELECTED: %1</source>
        <translation>CHOISIS&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>Keno: start the draw</comment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Keno: clear the picks</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Mise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gain&#xa0;: %1</translation>
    </message>
    <message>
        <source>Velmora Casino Keno</source>
        <translation>Velmora Casino Keno</translation>
    </message>
    <message>
        <source>HITS: %1</source>
        <translation>TROUVÉS&#xa0;: %1</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DU JEU</translation>
    </message>
</context>
<context>
    <name>velmora::Tscratchform</name>
    <message>
        <source>Buy a card and scratch it (Enter, Space)</source>
        <translation>Acheter une carte et la gratter (Entrée, Espace)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Augmenter (+) ou baisser (-) la mise</translation>
    </message>
    <message>
        <source>Leave the game (Esc)</source>
        <translation>Quitter le jeu (Échap)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Augmenter ou baisser la mise</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Multiplier card</source>
        <translation>Carte des multiplicateurs</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DU JEU</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>PLAY</source>
        <comment>Scratch Card: buy a card</comment>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>Velmora Casino - Scratch Card</source>
        <translation>Velmora Casino - Carte à gratter</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gain&#xa0;: %1</translation>
    </message>
    <message>
        <source>Square %1: %2</source>
        <translation>Case %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 mark %2</source>
        <translation>%1, marque %2</translation>
    </message>
    <message>
        <source>Square %1: covered</source>
        <translation>Case %1&#xa0;: couverte</translation>
    </message>
    <message>
        <source>%1 mark %2, lit</source>
        <translation>%1, marque %2, allumée</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Mise&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::Tslotform</name>
    <message>
        <source>blank</source>
        <translation>vide</translation>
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
        <source>Bet %1, chosen</source>
        <translation>Mise %1, choisie</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <translation>Mise %1</translation>
    </message>
    <message>
        <source>Bet %1 (%1)</source>
        <translation>Miser %1 (%1)</translation>
    </message>
    <message>
        <source>Spin the reels (Space, Enter)</source>
        <translation>Lancer les rouleaux (Espace, Entrée)</translation>
    </message>
    <message>
        <source>Leave the machine (Esc)</source>
        <translation>Quitter la machine (Échap)</translation>
    </message>
    <message>
        <source>BET %1</source>
        <translation>MISE %1</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Velmora Casino - Slots</source>
        <translation>Velmora Casino - Machine à sous</translation>
    </message>
    <message>
        <source>Reel %1, above: %2</source>
        <translation>Rouleau %1, en haut&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reel %1: %2</source>
        <translation>Rouleau %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reel %1, below: %2</source>
        <translation>Rouleau %1, en bas&#xa0;: %2</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gain&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::VideoPokerWindow</name>
    <message>
        <source>Velmora Casino - Deuces Wild Poker</source>
        <translation>Velmora Casino - Poker Deuces Wild</translation>
    </message>
    <message>
        <source>Velmora Casino - Jacks or Better Poker</source>
        <translation>Velmora Casino - Poker Jacks or Better</translation>
    </message>
    <message>
        <source>Velmora Casino - Jokers Wild Poker</source>
        <translation>Velmora Casino - Poker Jokers Wild</translation>
    </message>
    <message>
        <source>DEAL</source>
        <comment>video poker: deal five cards</comment>
        <translation>DONNER</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carte %1</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gardée</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Hold or draw card %1 (%1)</source>
        <translation>Garder ou remplacer la carte %1 (%1)</translation>
    </message>
    <message>
        <source>Deal, or draw the cards not held (Space, Enter)</source>
        <translation>Donner, ou remplacer les cartes non gardées (Espace, Entrée)</translation>
    </message>
    <message>
        <source>Hold all five cards (H)</source>
        <translation>Garder les cinq cartes (H)</translation>
    </message>
    <message>
        <source>Draw all five cards (D)</source>
        <translation>Remplacer les cinq cartes (D)</translation>
    </message>
    <message>
        <source>Bet up (+) or down (-)</source>
        <translation>Augmenter (+) ou baisser (-) la mise</translation>
    </message>
    <message>
        <source>Leave the table (Esc)</source>
        <translation>Quitter la table (Échap)</translation>
    </message>
    <message>
        <source>Bet up or down</source>
        <translation>Augmenter ou baisser la mise</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Table des gains</translation>
    </message>
    <message>
        <source>The coach keeps this card</source>
        <translation>Le coach garde cette carte</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Hold All</source>
        <translation>Tout garder</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Tout tirer</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gain&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Mise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Coach: working out the odds…</source>
        <translation>Coach&#xa0;: calcul des probabilités…</translation>
    </message>
    <message>
        <source>Coach: best %1 pays %2</source>
        <translation>Coach&#xa0;: meilleur choix %1, paie %2</translation>
    </message>
    <message>
        <source>Coach: best %1 pays %2  ·  your hold %3</source>
        <translation>Coach&#xa0;: meilleur choix %1, paie %2  ·  votre choix %3</translation>
    </message>
    <message>
        <source>Strategy chart, %1</source>
        <translation>Tableau de stratégie, %1</translation>
    </message>
    <message>
        <source>HOLD</source>
        <comment>video poker: this card is kept</comment>
        <translation>GARDER</translation>
    </message>
    <message>
        <source>DRAW</source>
        <comment>video poker: this card is replaced</comment>
        <translation>TIRER</translation>
    </message>
    <message>
        <source>DRAW</source>
        <comment>video poker: replace the cards not held</comment>
        <translation>TIRER</translation>
    </message>
    <message>
        <source>Coach: that was the best hold</source>
        <translation>Coach&#xa0;: vous avez gardé les bonnes cartes</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DU JEU</translation>
    </message>
</context>
</TS>
