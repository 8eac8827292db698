<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>velmora::HandAnalyser</name>
    <message>
        <source>The machine&apos;s cards: click five to analyse</source>
        <translation>Las cartas de la máquina: pulse cinco para analizarlas</translation>
    </message>
    <message>
        <source>Type a hand: Ah Kh Qh Jh 2c</source>
        <translation>Escriba una mano: Ah Kh Qh Jh 2c</translation>
    </message>
    <message>
        <source>Hand to analyse, five cards such as Ah Kh Qh Jh 2c</source>
        <translation>Mano que analizar, cinco cartas como Ah Kh Qh Jh 2c</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message>
        <source>Rank every hold of the typed hand (Enter)</source>
        <translation>Ordenar cada forma de mantener cartas de la mano escrita (Intro)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Put every card back on the deck</source>
        <translation>Devolver todas las cartas a la baraja</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the hand and its 32 holds as text</source>
        <translation>Copiar la mano y sus 32 formas de mantener como texto</translation>
    </message>
    <message>
        <source>Click five cards on the deck, or type them.</source>
        <translation>Pulse cinco cartas de la baraja, o escríbalas.</translation>
    </message>
    <message>
        <source>Every hold of the hand, best first</source>
        <translation>Todas las formas de mantener de la mano, la mejor primero</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, elegida</translation>
    </message>
    <message>
        <source>Five cards are picked: click one to put it back.</source>
        <translation>Hay cinco cartas elegidas: pulse una para devolverla.</translation>
    </message>
    <message>
        <source>Pick 1 more card.</source>
        <translation>Elija 1 carta más.</translation>
    </message>
    <message>
        <source>Pick %1 more cards.</source>
        <translation>Elija %1 cartas más.</translation>
    </message>
    <message>
        <source>That is not five different cards of this machine&apos;s deck.</source>
        <translation>No son cinco cartas distintas de la baraja de esta máquina.</translation>
    </message>
    <message>
        <source>Hold</source>
        <comment>The cards kept</comment>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>What a hold is worth</comment>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Nothing</source>
        <comment>No paying hand after the draw</comment>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Preparing the machine… the holds follow.</source>
        <translation>Preparando la máquina… después vienen las jugadas.</translation>
    </message>
    <message>
        <source>Best: %1, %2 credits a hand at 1 coin.</source>
        <translation>Mejor: %1, %2 créditos por mano con 1 moneda.</translation>
    </message>
    <message>
        <source>Best: %1, %2 credits a hand at %3 coins.</source>
        <translation>Mejor: %1, %2 créditos por mano con %3 monedas.</translation>
    </message>
</context>
<context>
    <name>velmora::LineTallyTable</name>
    <message>
        <source>Chart line</source>
        <translation>Línea de la tabla</translation>
    </message>
    <message>
        <source>Met</source>
        <comment>Chart line: how often it decided a deal</comment>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>Chart line: how often it was held otherwise</comment>
        <translation>Falladas</translation>
    </message>
    <message>
        <source>Chart lines: how often you met each and missed it</source>
        <translation>Líneas de la tabla: cuántas veces se vio y se falló cada una</translation>
    </message>
</context>
<context>
    <name>velmora::MistakeLog</name>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Your hold</source>
        <translation>Jugada elegida</translation>
    </message>
    <message>
        <source>Best hold</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Chart line</source>
        <translation>Línea de la tabla</translation>
    </message>
    <message>
        <source>Mistake log: click a row or press Enter to analyse it</source>
        <translation>Registro de errores: pulse una fila o Intro para analizarla</translation>
    </message>
    <message>
        <source>Click a mistake, or press Enter on it, to see its hand in the analyser</source>
        <translation>Pulse un error, o Intro sobre él, para ver su mano en el análisis</translation>
    </message>
    <message>
        <source>A drill hand</source>
        <translation>Una mano de ejercicio</translation>
    </message>
</context>
<context>
    <name>velmora::TrainerGradePanel</name>
    <message>
        <source>
HANDS</source>
        <translation>
MANOS</translation>
    </message>
    <message>
        <source>
MISTAKES</source>
        <translation>
ERRORES</translation>
    </message>
    <message>
        <source>HELD
RIGHT</source>
        <translation>
ACIERTOS</translation>
    </message>
    <message>
        <source>LOST A
HAND</source>
        <comment>Credits lost a hand</comment>
        <translation>PÉRDIDA
POR MANO</translation>
    </message>
    <message>
        <source>YOUR
RETURN</source>
        <translation>RETORNO
LOGRADO</translation>
    </message>
    <message>
        <source>PERFECT
PLAY</source>
        <translation>JUEGO
PERFECTO</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESIÓN</translation>
    </message>
    <message>
        <source>ALL TIME</source>
        <comment>Every session the history keeps</comment>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Calificación</translation>
    </message>
    <message>
        <source>hands</source>
        <translation>manos</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>errores</translation>
    </message>
    <message>
        <source>held correctly</source>
        <translation>aciertos</translation>
    </message>
    <message>
        <source>credits lost a hand</source>
        <translation>créditos perdidos por mano</translation>
    </message>
    <message>
        <source>your return</source>
        <translation>retorno logrado</translation>
    </message>
    <message>
        <source>perfect play&apos;s return</source>
        <translation>retorno del juego perfecto</translation>
    </message>
    <message>
        <source>This session, %1: %2</source>
        <translation>Esta sesión, %1: %2</translation>
    </message>
    <message>
        <source>Every session, %1: %2</source>
        <translation>Todas las sesiones, %1: %2</translation>
    </message>
    <message>
        <source>What your holds were worth per credit staked, against best play on the same hands; drill hands are left out</source>
        <translation>Lo que valieron las jugadas elegidas por crédito apostado, frente a la mejor jugada en las mismas manos; las manos de ejercicio no cuentan</translation>
    </message>
</context>
<context>
    <name>velmora::TrainerWindow</name>
    <message>
        <source>Drill deals are weighted towards your past mistakes: they are not the machine&apos;s odds and do not count in your return.</source>
        <translation>El ejercicio reparte más los errores pasados: no son las probabilidades de la máquina ni cuentan en el retorno.</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>Velmora Casino - Video Poker Trainer</source>
        <translation>Velmora Casino - Entrenador de videopóker</translation>
    </message>
    <message>
        <source>Hold or draw card %1 (%1)</source>
        <translation>Mantener o cambiar la carta %1 (%1)</translation>
    </message>
    <message>
        <source>Deal, or draw the cards not held (Space, Enter)</source>
        <translation>Repartir, o cambiar las cartas no mantenidas (Espacio, Intro)</translation>
    </message>
    <message>
        <source>Hold all five cards (H)</source>
        <translation>Mantener las cinco cartas (H)</translation>
    </message>
    <message>
        <source>Draw all five cards (D)</source>
        <translation>Cambiar las cinco cartas (D)</translation>
    </message>
    <message>
        <source>Coins up (+) or down (-)</source>
        <translation>Más (+) o menos (-) monedas</translation>
    </message>
    <message>
        <source>The trainer&apos;s page of the manual (F1)</source>
        <translation>La página del entrenador en el manual (F1)</translation>
    </message>
    <message>
        <source>Start the practice credits again at %1</source>
        <translation>Volver a empezar los créditos de práctica en %1</translation>
    </message>
    <message>
        <source>Coins up or down</source>
        <translation>Más o menos monedas</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Tabla de pagos</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Cambiar así</translation>
    </message>
    <message>
        <source>Draw with your hold (DRAW again does the same)</source>
        <translation>Cambiar con las cartas mantenidas (CAMBIAR otra vez hace lo mismo)</translation>
    </message>
    <message>
        <source>DRAW</source>
        <translation>CAMBIAR</translation>
    </message>
    <message>
        <source>Click a column to play that many coins</source>
        <translation>Pulse una columna para apostar esas monedas</translation>
    </message>
    <message>
        <source>Pay table of %1</source>
        <translation>Tabla de pagos de %1</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>DEAL</source>
        <translation>REPARTIR</translation>
    </message>
    <message>
        <source>Hold All</source>
        <translation>Mantener todo</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Cambiar todo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Won: 0</source>
        <translation>Premio: 0</translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation>&amp;Máquina</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>1 hand</source>
        <translation>1 mano</translation>
    </message>
    <message>
        <source>%1 hands</source>
        <translation>%1 manos</translation>
    </message>
    <message>
        <source>H&amp;ands</source>
        <translation>Ma&amp;nos</translation>
    </message>
    <message>
        <source>Hands from one deal</source>
        <translation>Manos por reparto</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>The coach: silent</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>After the draw</source>
        <translation>Tras el cambio</translation>
    </message>
    <message>
        <source>Before the draw</source>
        <translation>Antes del cambio</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>A&amp;sesor</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Asesor</translation>
    </message>
    <message>
        <source>D&amp;rill: deal more of the hands I get wrong</source>
        <translation>&amp;Ejercicio: repartir más las manos que fallo</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Chart lines</source>
        <translation>Líneas de la tabla</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>%1 (your table)</source>
        <translation>%1 (tabla propia)</translation>
    </message>
    <message>
        <source>Preparing the machine… DEAL waits for it.</source>
        <translation>Preparando la máquina… REPARTIR la espera.</translation>
    </message>
    <message>
        <source>Ready. The strategy chart at 1 coin is on its way.</source>
        <translation>Lista. La tabla de estrategia para 1 moneda está en camino.</translation>
    </message>
    <message>
        <source>Ready. The strategy chart at %1 coins is on its way.</source>
        <translation>Lista. La tabla de estrategia para %1 monedas está en camino.</translation>
    </message>
    <message>
        <source>Ready, with the expert chart at 1 coin.</source>
        <translation>Lista, con la tabla experta para 1 moneda.</translation>
    </message>
    <message>
        <source>Ready, with the expert chart at %1 coins.</source>
        <translation>Lista, con la tabla experta para %1 monedas.</translation>
    </message>
    <message>
        <source>Drill off: every deal comes as the machine deals.</source>
        <translation>Ejercicio desactivado: la máquina reparte como siempre.</translation>
    </message>
    <message>
        <source>%1 No mistakes yet on this machine: it deals as the machine does until there is one.</source>
        <translation>%1 Aún no hay errores en esta máquina: reparte como siempre hasta el primero.</translation>
    </message>
    <message>
        <source>DRILL HAND – not the machine&apos;s odds</source>
        <translation>MANO DE EJERCICIO – probabilidades alteradas</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Premio: %1</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>MANTENER</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carta %1</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, mantenida</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carta %1: %2</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Mano %1</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DEL JUEGO</translation>
    </message>
    <message>
        <source>Hand %1: %2. %3</source>
        <translation>Mano %1: %2. %3</translation>
    </message>
    <message>
        <source>Bet: %1</source>
        <translation>Apuesta: %1</translation>
    </message>
    <message>
        <source>Bet: %1 × %2</source>
        <translation>Apuesta: %1 × %2</translation>
    </message>
    <message>
        <source>Bet: %1 coins</source>
        <translation>Apuesta: %1 monedas</translation>
    </message>
    <message>
        <source>Bet: %1 coins on %2 hands</source>
        <translation>Apuesta: %1 monedas en %2 manos</translation>
    </message>
    <message>
        <source>Practice: %1</source>
        <translation>Práctica: %1</translation>
    </message>
    <message>
        <source>Practice credits: %1</source>
        <translation>Créditos de práctica: %1</translation>
    </message>
    <message>
        <source>Coach: %1</source>
        <translation>Asesor: %1</translation>
    </message>
    <message>
        <source>Coach: that was the best hold, %1, worth %2 credits a hand</source>
        <translation>Asesor: era la mejor jugada, %1, que vale %2 créditos por mano</translation>
    </message>
    <message>
        <source>Chart line %1: %2</source>
        <translation>Línea %1 de la tabla: %2</translation>
    </message>
    <message>
        <source>The best hold: %1</source>
        <translation>La mejor jugada: %1</translation>
    </message>
    <message>
        <source>Coach: the best play is %1, worth %2 credits a hand; yours, %3, is worth %4 (it costs %5).</source>
        <translation>Asesor: la mejor jugada es %1, que vale %2 créditos por mano; la elegida, %3, vale %4 (cuesta %5).</translation>
    </message>
    <message>
        <source>Chart line %1: %2.</source>
        <translation>Línea %1 de la tabla: %2.</translation>
    </message>
    <message>
        <source>Change your hold, or press DRAW again to draw anyway.</source>
        <translation>Cambie las cartas mantenidas, o pulse CAMBIAR otra vez para cambiar así.</translation>
    </message>
    <message>
        <source>The round history cannot be read or written now: this list holds this session&apos;s mistakes only. Click one to see it in the analyser.</source>
        <translation>El historial de rondas no se puede leer ni escribir ahora: esta lista solo tiene los errores de esta sesión. Pulse uno para verlo en el análisis.</translation>
    </message>
    <message>
        <source>No mistakes on %1 yet.</source>
        <translation>Aún no hay errores en %1.</translation>
    </message>
    <message>
        <source>1 mistake on %1, newest first, kept from every session. Click one, or press Enter on it, to see it in the analyser.</source>
        <translation>1 error en %1, guardado de todas las sesiones. Púlselo, o pulse Intro sobre él, para verlo en el análisis.</translation>
    </message>
    <message>
        <source>%1 mistakes on %2, newest first, kept from every session. Click one, or press Enter on it, to see it in the analyser.</source>
        <translation>%1 errores en %2, los más recientes primero, guardados de todas las sesiones. Pulse uno, o Intro sobre él, para verlo en el análisis.</translation>
    </message>
    <message>
        <source>The newest %1 of this session wait to be written to the history.</source>
        <translation>Los %1 más recientes de esta sesión esperan a escribirse en el historial.</translation>
    </message>
</context>
</TS>
