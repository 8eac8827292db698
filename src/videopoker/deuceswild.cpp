// Deuces Wild: the video poker table whose four deuces are wild.
#include "videopoker/deuceswild.h"

namespace velmora {

Tdeucesform* deucesform = nullptr;

const MachineDescription DeucesWildMachine{
    .machine = Machine::DeucesWild,
    .caption = QT_TRANSLATE_NOOP("velmora::VideoPokerWindow", "Velmora Casino - Deuces Wild Poker"),
    .clientWidth = 670,
    .clientHeight = 506,
    .scaleUp = 115.0 / 100.0,
    .discardAllName = "discardall",
};

Tdeucesform::Tdeucesform(QWidget* parent) : VideoPokerWindow(DeucesWildMachine, parent) {}

void Tdeucesform::dealclick() {
    dealbuttonClick();
}

} // namespace velmora
