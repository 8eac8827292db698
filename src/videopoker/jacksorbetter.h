// Jacks or Better: the video poker table with 52 cards and no wild card.
#pragma once

#include "videopoker/pokerwindow.h"

namespace velmora {

class Tstudform : public VideoPokerWindow {
    Q_OBJECT
public:
    explicit Tstudform(QWidget* parent = nullptr);
};

extern const MachineDescription JacksOrBetterMachine;
extern Tstudform* studform;

} // namespace velmora
