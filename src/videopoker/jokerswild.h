// Jokers Wild: the video poker table with 52 cards and two wild jokers.
#pragma once

#include "videopoker/pokerwindow.h"

namespace velmora {

class Tjokersform : public VideoPokerWindow {
    Q_OBJECT
public:
    explicit Tjokersform(QWidget* parent = nullptr);
};

extern const MachineDescription JokersWildMachine;
extern Tjokersform* jokersform;

} // namespace velmora
