<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DisplayChoices</name>
    <message>
        <source>%1 The choice holds until the suite closes.</source>
        <translation>%1 La elección se mantiene hasta cerrar Velmora Casino.</translation>
    </message>
    <message>
        <source>The display choice could not be saved.</source>
        <translation>No se pudo guardar la opción de pantalla.</translation>
    </message>
</context>
<context>
    <name>velmora::BankrollChart</name>
    <message>
        <source>Credits after the round</source>
        <translation>Créditos tras la ronda</translation>
    </message>
    <message>
        <source>Credits after each round (%1 rounds)</source>
        <translation>Créditos tras cada ronda (%1 rondas)</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>No rounds recorded here yet</source>
        <translation>Aún no hay rondas registradas aquí</translation>
    </message>
</context>
<context>
    <name>velmora::HelpWindow</name>
    <message>
        <source>Velmora Casino - Help</source>
        <translation>Velmora Casino - Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>velmora::HistoryWindow</name>
    <message>
        <source>Velmora Casino - History</source>
        <translation>Velmora Casino - Historial</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Todos los juegos</translation>
    </message>
    <message>
        <source>A line per &amp;game</source>
        <translation>Una &amp;línea por juego</translation>
    </message>
    <message>
        <source>&amp;Session:</source>
        <translation>&amp;Sesión:</translation>
    </message>
    <message>
        <source>&amp;Rounds of:</source>
        <translation>&amp;Rondas de:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Staked</source>
        <translation>Apostado</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Exact return</source>
        <translation>Retorno exacto</translation>
    </message>
    <message>
        <source>Biggest win</source>
        <translation>Mayor premio</translation>
    </message>
    <message>
        <source>Longest losing run</source>
        <translation>Mayor racha perdedora</translation>
    </message>
    <message>
        <source>Coach&apos;s mistakes</source>
        <translation>Errores (asesor)</translation>
    </message>
    <message>
        <source>Their cost</source>
        <translation>Su coste</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear history...</source>
        <translation>&amp;Borrar historial...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No round history is open in this session. The casino opens it a moment after it starts; if it could not, it told you why.</source>
        <translation>No hay ningún historial de rondas abierto en esta sesión. El casino lo abre poco después de arrancar; si no pudo, ya indicó el motivo.</translation>
    </message>
    <message>
        <source>All sessions</source>
        <translation>Todas las sesiones</translation>
    </message>
    <message>
        <source>This session (%1)</source>
        <translation>Esta sesión (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>working out…</source>
        <translation>calculando…</translation>
    </message>
    <message>
        <source>No band for this session: it is longer than %1 rounds.</source>
        <translation>Sin banda para esta sesión: tiene más de %1 rondas.</translation>
    </message>
    <message>
        <source>Working out where best play would stand after these rounds…</source>
        <translation>Calculando dónde estaría la mejor jugada tras estas rondas…</translation>
    </message>
    <message>
        <source>No band for this session: %1</source>
        <translation>Sin banda para esta sesión: %1</translation>
    </message>
    <message>
        <source>No band for this session: its rounds could not be worked out.</source>
        <translation>Sin banda para esta sesión: no se pudieron calcular sus rondas.</translation>
    </message>
    <message>
        <source>Better than %1 of sessions with the same rounds</source>
        <translation>Mejor que el %1 de las sesiones con las mismas rondas</translation>
    </message>
    <message>
        <source>%1, level with %2</source>
        <translation>%1, igualado con el %2</translation>
    </message>
    <message>
        <source>%1. Shaded: where 90 % of sessions of these rounds played the best way stand after each round; dashed: their average.</source>
        <translation>%1. Sombreado: dónde están tras cada ronda el 90&#xa0;% de las sesiones de estas rondas jugadas de la mejor manera; discontinua: su media.</translation>
    </message>
    <message>
        <source>The rounds could not be written to
%1
(%2).</source>
        <translation>No se pudieron escribir las rondas en
%1
(%2).</translation>
    </message>
    <message>
        <source>Writing %1 to
%2</source>
        <translation>Escribiendo %1 en
%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export the rounds</source>
        <translation>Exportar las rondas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Remove every recorded round and every earlier session from the history?
Your credits and statistics stay as they are.</source>
        <translation>¿Quitar del historial todas las rondas registradas y todas las sesiones anteriores?
Los créditos y las estadísticas no cambian.</translation>
    </message>
    <message>
        <source>The history could not be cleared (%1).</source>
        <translation>No se pudo borrar el historial (%1).</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 ronda</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 rondas</translation>
    </message>
</context>
<context>
    <name>velmora::RoundsExport</name>
    <message>
        <source>no history is open</source>
        <translation>no hay ningún historial abierto</translation>
    </message>
    <message>
        <source>the history was closed</source>
        <translation>el historial se cerró</translation>
    </message>
    <message>
        <source>the round history is damaged</source>
        <translation>el historial de rondas está dañado</translation>
    </message>
</context>
<context>
    <name>velmora::RoundsModel</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <comment>the time a round ended, as a QDateTime pattern: yyyy year, MM month, dd day, hh hour, mm minutes, ss seconds</comment>
        <translation>dd/MM/yyyy H:mm:ss</translation>
    </message>
    <message>
        <source>best %1, played %2</source>
        <comment>the coach&apos;s expected value of the best play and of the play made</comment>
        <translation>mejor %1, jugada %2</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Asesor</translation>
    </message>
</context>
<context>
    <name>velmora::Taboutregform</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Velmora Casino - About</source>
        <translation>Velmora Casino - Acerca de</translation>
    </message>
    <message>
        <source>Credits and stats are kept in
%1</source>
        <translation>Los créditos y las estadísticas se guardan en
%1</translation>
    </message>
</context>
<context>
    <name>velmora::Tbrollform</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Velmora Casino - Select credits value</source>
        <translation>Velmora Casino - Elegir créditos</translation>
    </message>
    <message>
        <source>You will need to start a new game to be awarded the credits you have selected.</source>
        <translation>Hay que empezar una partida nueva para recibir los créditos elegidos.</translation>
    </message>
</context>
<context>
    <name>velmora::Tmainform</name>
    <message>
        <source>Play %1 (F%2)</source>
        <translation>Jugar a %1 (F%2)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>The video poker trainer: practice credits, the coach and the analyser</source>
        <translation>El entrenador de videopóker: créditos de práctica, el asesor y el analizador</translation>
    </message>
    <message>
        <source>&amp;Casino BlackJack</source>
        <translation>BlackJack de &amp;casino</translation>
    </message>
    <message>
        <source>BlackJack as casinos deal it: the house&apos;s rules, a shoe, splits, the coach and the count</source>
        <translation>El BlackJack como en el casino: las reglas de la casa, un zapato, separar, el asesor y la cuenta</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Game options</source>
        <translation>Opciones del juego</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Toggle sound on/off</source>
        <translation>Activar o desactivar el sonido</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <translation>&amp;Créditos</translation>
    </message>
    <message>
        <source>Set credits amount</source>
        <translation>Fijar la cantidad de créditos</translation>
    </message>
    <message>
        <source>C&amp;oach</source>
        <translation>&amp;Asesor</translation>
    </message>
    <message>
        <source>Show the best play and the cost of every mistake in video poker and BlackJack</source>
        <translation>Muestra la mejor jugada y el coste de cada error en videopóker y BlackJack</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>About this game</source>
        <translation>Acerca de este juego</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help on playing the game</source>
        <translation>Ayuda sobre el juego</translation>
    </message>
    <message>
        <source>&amp;Stats</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation>&amp;Probabilidades</translation>
    </message>
    <message>
        <source>The odds and exact return of every game</source>
        <translation>Las probabilidades y el retorno exacto de cada juego</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Every round played: the bankroll chart and the rounds</source>
        <translation>Cada ronda jugada: el gráfico de la bankroll y las rondas</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <translation>Créditos: %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Starting a new game will reset your credits and stats.
<byte value="xd"/>Continue?</source>
        <translation>Una partida nueva restablece los créditos y las estadísticas.
<byte value="xd"/>¿Continuar?</translation>
    </message>
    <message>
        <source>%1 The coach stays on until the suite closes.</source>
        <translation>%1 El asesor sigue activado hasta cerrar Velmora Casino.</translation>
    </message>
    <message>
        <source>%1 The coach stays off until the suite closes.</source>
        <translation>%1 El asesor sigue desactivado hasta cerrar Velmora Casino.</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>The size of the windows</source>
        <translation>El tamaño de las ventanas</translation>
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
        <translation>Ventanas al %1&#xa0;% de su tamaño</translation>
    </message>
    <message>
        <source>&amp;Four-colour deck</source>
        <translation>&amp;Baraja de cuatro colores</translation>
    </message>
    <message>
        <source>Clubs green and diamonds blue, so every suit has a colour of its own</source>
        <translation>Tréboles verdes y diamantes azules: cada palo con su propio color</translation>
    </message>
</context>
<context>
    <name>velmora::Tstatsform</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source># played</source>
        <translation># jugadas</translation>
    </message>
    <message>
        <source>$ bet</source>
        <translation>$ apostado</translation>
    </message>
    <message>
        <source>$ won</source>
        <translation>$ ganado</translation>
    </message>
    <message>
        <source>Coach: run / all</source>
        <translation>Asesor: actual / total</translation>
    </message>
    <message>
        <source>decisions</source>
        <translation>decisiones</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>errores</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>coste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Velmora Casino - Stats</source>
        <translation>Velmora Casino - Estadísticas</translation>
    </message>
</context>
</TS>
