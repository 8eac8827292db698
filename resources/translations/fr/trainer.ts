<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>velmora::HandAnalyser</name>
    <message>
        <source>The machine&apos;s cards: click five to analyse</source>
        <translation>Les cartes de la machine&#xa0;: cliquez-en cinq pour les analyser</translation>
    </message>
    <message>
        <source>Type a hand: Ah Kh Qh Jh 2c</source>
        <translation>Tapez une main&#xa0;: Ah Kh Qh Jh 2c</translation>
    </message>
    <message>
        <source>Hand to analyse, five cards such as Ah Kh Qh Jh 2c</source>
        <translation>Main à analyser, cinq cartes comme Ah Kh Qh Jh 2c</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <source>Rank every hold of the typed hand (Enter)</source>
        <translation>Classer chaque choix de cartes gardées de la main tapée (Entrée)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>Put every card back on the deck</source>
        <translation>Remettre toutes les cartes dans le jeu</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Copy the hand and its 32 holds as text</source>
        <translation>Copier la main et ses 32 choix de cartes gardées sous forme de texte</translation>
    </message>
    <message>
        <source>Click five cards on the deck, or type them.</source>
        <translation>Cliquez cinq cartes du jeu, ou tapez-les.</translation>
    </message>
    <message>
        <source>Every hold of the hand, best first</source>
        <translation>Tous les choix de cartes gardées de la main, le meilleur d&apos;abord</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, choisie</translation>
    </message>
    <message>
        <source>Five cards are picked: click one to put it back.</source>
        <translation>Cinq cartes choisies&#xa0;: cliquez-en une pour la remettre.</translation>
    </message>
    <message>
        <source>Pick 1 more card.</source>
        <translation>Choisissez encore 1 carte.</translation>
    </message>
    <message>
        <source>Pick %1 more cards.</source>
        <translation>Choisissez encore %1 cartes.</translation>
    </message>
    <message>
        <source>That is not five different cards of this machine&apos;s deck.</source>
        <translation>Pas cinq cartes différentes du jeu de cette machine.</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>The cards kept</comment>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>What a hold is worth</comment>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Nothing</source>
        <comment>No paying hand after the draw</comment>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Preparing the machine… the holds follow.</source>
        <translation>Préparation de la machine… les choix suivent.</translation>
    </message>
    <message>
        <source>Best: %1, %2 credits a hand at 1 coin.</source>
        <translation>Meilleur&#xa0;: %1, %2 crédits par main à 1 pièce.</translation>
    </message>
    <message>
        <source>Best: %1, %2 credits a hand at %3 coins.</source>
        <translation>Meilleur&#xa0;: %1, %2 crédits par main à %3 pièces.</translation>
    </message>
</context>
<context>
    <name>velmora::LineTallyTable</name>
    <message>
        <source>Chart line</source>
        <translation>Ligne du tableau</translation>
    </message>
    <message>
        <source>Met</source>
        <comment>Chart line: how often it decided a deal</comment>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>Chart line: how often it was held otherwise</comment>
        <translation>Ratées</translation>
    </message>
    <message>
        <source>Chart lines: how often you met each and missed it</source>
        <translation>Lignes du tableau&#xa0;: combien de fois vous avez vu et raté chacune</translation>
    </message>
</context>
<context>
    <name>velmora::MistakeLog</name>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Your hold</source>
        <translation>Votre choix</translation>
    </message>
    <message>
        <source>Best hold</source>
        <translation>Meilleur choix</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Chart line</source>
        <translation>Ligne du tableau</translation>
    </message>
    <message>
        <source>Mistake log: click a row or press Enter to analyse it</source>
        <translation>Journal des erreurs&#xa0;: cliquez sur une ligne ou appuyez sur Entrée pour l&apos;analyser</translation>
    </message>
    <message>
        <source>Click a mistake, or press Enter on it, to see its hand in the analyser</source>
        <translation>Cliquez sur une erreur, ou appuyez sur Entrée, pour voir sa main dans l&apos;analyse</translation>
    </message>
    <message>
        <source>A drill hand</source>
        <translation>Une main d&apos;exercice</translation>
    </message>
</context>
<context>
    <name>velmora::TrainerGradePanel</name>
    <message>
        <source>
HANDS</source>
        <translation>
MAINS</translation>
    </message>
    <message>
        <source>
MISTAKES</source>
        <translation>
ERREURS</translation>
    </message>
    <message>
        <source>HELD
RIGHT</source>
        <translation>BONS
CHOIX</translation>
    </message>
    <message>
        <source>LOST A
HAND</source>
        <comment>Credits lost a hand</comment>
        <translation>PERTE
PAR MAIN</translation>
    </message>
    <message>
        <source>YOUR
RETURN</source>
        <translation>VOTRE
RETOUR</translation>
    </message>
    <message>
        <source>PERFECT
PLAY</source>
        <translation>JEU
PARFAIT</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESSION</translation>
    </message>
    <message>
        <source>ALL TIME</source>
        <comment>Every session the history keeps</comment>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>hands</source>
        <translation>mains</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>erreurs</translation>
    </message>
    <message>
        <source>held correctly</source>
        <translation>bons choix</translation>
    </message>
    <message>
        <source>credits lost a hand</source>
        <translation>crédits perdus par main</translation>
    </message>
    <message>
        <source>your return</source>
        <translation>votre taux de retour</translation>
    </message>
    <message>
        <source>perfect play&apos;s return</source>
        <translation>taux de retour du jeu parfait</translation>
    </message>
    <message>
        <source>This session, %1: %2</source>
        <translation>Cette session, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Every session, %1: %2</source>
        <translation>Toutes les sessions, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>What your holds were worth per credit staked, against best play on the same hands; drill hands are left out</source>
        <translation>Ce que valaient vos choix par crédit misé, face au meilleur jeu sur les mêmes mains&#xa0;; les mains d&apos;exercice ne comptent pas</translation>
    </message>
</context>
<context>
    <name>velmora::TrainerWindow</name>
    <message>
        <source>Drill deals are weighted towards your past mistakes: they are not the machine&apos;s odds and do not count in your return.</source>
        <translation>L&apos;exercice favorise vos erreurs passées&#xa0;: hors probabilités de la machine, non compté dans votre retour.</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Pas de gain</translation>
    </message>
    <message>
        <source>Velmora Casino - Video Poker Trainer</source>
        <translation>Velmora Casino - Entraînement au vidéo poker</translation>
    </message>
    <message>
        <source>Hold or draw card %1 (%1)</source>
        <translation>Garder ou tirer la carte %1 (%1)</translation>
    </message>
    <message>
        <source>Deal, or draw the cards not held (Space, Enter)</source>
        <translation>Donner, ou tirer les cartes non gardées (Espace, Entrée)</translation>
    </message>
    <message>
        <source>Hold all five cards (H)</source>
        <translation>Garder les cinq cartes (H)</translation>
    </message>
    <message>
        <source>Draw all five cards (D)</source>
        <translation>Tirer les cinq cartes (D)</translation>
    </message>
    <message>
        <source>Coins up (+) or down (-)</source>
        <translation>Plus (+) ou moins (-) de pièces</translation>
    </message>
    <message>
        <source>The trainer&apos;s page of the manual (F1)</source>
        <translation>La page de l&apos;entraînement dans le manuel (F1)</translation>
    </message>
    <message>
        <source>Start the practice credits again at %1</source>
        <translation>Remettre les crédits d&apos;entraînement à %1</translation>
    </message>
    <message>
        <source>Coins up or down</source>
        <translation>Plus ou moins de pièces</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Table des gains</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Tirer quand même</translation>
    </message>
    <message>
        <source>Draw with your hold (DRAW again does the same)</source>
        <translation>Tirer avec vos cartes gardées (TIRER à nouveau fait de même)</translation>
    </message>
    <message>
        <source>DRAW</source>
        <translation>TIRER</translation>
    </message>
    <message>
        <source>Click a column to play that many coins</source>
        <translation>Cliquez sur une colonne pour miser autant de pièces</translation>
    </message>
    <message>
        <source>Pay table of %1</source>
        <translation>Table des gains de %1</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>DEAL</source>
        <translation>DONNER</translation>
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
        <source>Reset</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Won: 0</source>
        <translation>Gain&#xa0;: 0</translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation>&amp;Machine</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>1 hand</source>
        <translation>1 main</translation>
    </message>
    <message>
        <source>%1 hands</source>
        <translation>%1 mains</translation>
    </message>
    <message>
        <source>H&amp;ands</source>
        <translation>Ma&amp;ins</translation>
    </message>
    <message>
        <source>Hands from one deal</source>
        <translation>Mains par donne</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>The coach: silent</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>After the draw</source>
        <translation>Après le tirage</translation>
    </message>
    <message>
        <source>Before the draw</source>
        <translation>Avant le tirage</translation>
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
        <translation>&amp;Exercice&#xa0;: donner plus souvent les mains que je rate</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Chart lines</source>
        <translation>Lignes du tableau</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>%1 (your table)</source>
        <translation>%1 (votre table)</translation>
    </message>
    <message>
        <source>Preparing the machine… DEAL waits for it.</source>
        <translation>Préparation de la machine… DONNER l&apos;attend.</translation>
    </message>
    <message>
        <source>Ready. The strategy chart at 1 coin is on its way.</source>
        <translation>Prête. Le tableau de stratégie à 1 pièce arrive.</translation>
    </message>
    <message>
        <source>Ready. The strategy chart at %1 coins is on its way.</source>
        <translation>Prête. Le tableau de stratégie à %1 pièces arrive.</translation>
    </message>
    <message>
        <source>Ready, with the expert chart at 1 coin.</source>
        <translation>Prête, avec le tableau expert à 1 pièce.</translation>
    </message>
    <message>
        <source>Ready, with the expert chart at %1 coins.</source>
        <translation>Prête, avec le tableau expert à %1 pièces.</translation>
    </message>
    <message>
        <source>Drill off: every deal comes as the machine deals.</source>
        <translation>Exercice désactivé&#xa0;: la machine donne comme d&apos;habitude.</translation>
    </message>
    <message>
        <source>%1 No mistakes yet on this machine: it deals as the machine does until there is one.</source>
        <translation>%1 Pas encore d&apos;erreur sur cette machine&#xa0;: elle donne normalement jusqu&apos;à la première.</translation>
    </message>
    <message>
        <source>DRILL HAND – not the machine&apos;s odds</source>
        <translation>MAIN D&apos;EXERCICE – probabilités faussées</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gain&#xa0;: %1</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>GARDER</translation>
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
        <source>Hand %1</source>
        <translation>Main %1</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>Hand %1: %2. %3</source>
        <translation>Main %1&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Mise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bet: %1 × %2</source>
        <translation>Mise&#xa0;: %1 × %2</translation>
    </message>
    <message>
        <source>Bet: %1 coins</source>
        <translation>Mise&#xa0;: %1 pièces</translation>
    </message>
    <message>
        <source>Bet: %1 coins on %2 hands</source>
        <translation>Mise&#xa0;: %1 pièces sur %2 mains</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Entraînement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Practice credits: %1</source>
        <translation>Crédits d&apos;entraînement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Coach: %1</source>
        <translation>Coach&#xa0;: %1</translation>
    </message>
    <message>
        <source>Coach: that was the best hold, %1, worth %2 credits a hand</source>
        <translation>Coach&#xa0;: c&apos;était le meilleur choix, %1, qui vaut %2 crédits par main</translation>
    </message>
    <message>
        <source>Chart line %1: %2</source>
        <translation>Ligne %1 du tableau&#xa0;: %2</translation>
    </message>
    <message>
        <source>The best hold: %1</source>
        <translation>Le meilleur choix&#xa0;: %1</translation>
    </message>
    <message>
        <source>Coach: the best play is %1, worth %2 credits a hand; yours, %3, is worth %4 (it costs %5).</source>
        <translation>Coach&#xa0;: le meilleur jeu est %1, qui vaut %2 crédits par main&#xa0;; le vôtre, %3, vaut %4 (il coûte %5).</translation>
    </message>
    <message>
        <source>Chart line %1: %2.</source>
        <translation>Ligne %1 du tableau&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Change your hold, or press DRAW again to draw anyway.</source>
        <translation>Changez votre choix, ou appuyez encore sur TIRER pour tirer quand même.</translation>
    </message>
    <message>
        <source>The round history cannot be read or written now: this list holds this session&apos;s mistakes only. Click one to see it in the analyser.</source>
        <translation>L&apos;historique des tours ne peut être ni lu ni écrit pour l&apos;instant&#xa0;: cette liste ne contient que les erreurs de cette session. Cliquez sur l&apos;une d&apos;elles pour la voir dans l&apos;analyse.</translation>
    </message>
    <message>
        <source>No mistakes on %1 yet.</source>
        <translation>Pas encore d&apos;erreur sur %1.</translation>
    </message>
    <message>
        <source>1 mistake on %1, newest first, kept from every session. Click one, or press Enter on it, to see it in the analyser.</source>
        <translation>1 erreur sur %1, gardée de toutes les sessions. Cliquez dessus, ou appuyez sur Entrée, pour la voir dans l&apos;analyse.</translation>
    </message>
    <message>
        <source>%1 mistakes on %2, newest first, kept from every session. Click one, or press Enter on it, to see it in the analyser.</source>
        <translation>%1 erreurs sur %2, les plus récentes d&apos;abord, gardées de toutes les sessions. Cliquez sur l&apos;une, ou appuyez sur Entrée, pour la voir dans l&apos;analyse.</translation>
    </message>
    <message>
        <source>The newest %1 of this session wait to be written to the history.</source>
        <translation>Les %1 plus récentes de cette session attendent d&apos;être écrites dans l&apos;historique.</translation>
    </message>
</context>
</TS>
