// Jacks or Better: the video poker table with 52 cards and no wild card.
#include "videopoker/jacksorbetter.h"

namespace velmora {

Tstudform* studform = nullptr;

const MachineDescription JacksOrBetterMachine{
    .machine = Machine::JacksOrBetter,
    .caption =
        QT_TRANSLATE_NOOP("velmora::VideoPokerWindow", "Velmora Casino - Jacks or Better Poker"),
    .clientWidth = 667,
    .clientHeight = 506,
    .scaleUp = 118.0 / 100.0,
    .discardAllName = "Panel4",
};

Tstudform::Tstudform(QWidget* parent) : VideoPokerWindow(JacksOrBetterMachine, parent) {}

} // namespace velmora
