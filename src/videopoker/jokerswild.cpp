// Jokers Wild: the video poker table with 52 cards and two wild jokers.
#include "videopoker/jokerswild.h"

namespace velmora {

Tjokersform* jokersform = nullptr;

const MachineDescription JokersWildMachine{
    .machine = Machine::JokersWild,
    .caption = QT_TRANSLATE_NOOP("velmora::VideoPokerWindow", "Velmora Casino - Jokers Wild Poker"),
    .clientWidth = 666,
    .clientHeight = 506,
    .scaleUp = 115.0 / 100.0,
    .discardAllName = "Panel4",
};

Tjokersform::Tjokersform(QWidget* parent) : VideoPokerWindow(JokersWildMachine, parent) {}

} // namespace velmora
