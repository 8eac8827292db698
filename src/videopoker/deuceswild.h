// Deuces Wild: the video poker table whose four deuces are wild.
#pragma once

#include "videopoker/pokerwindow.h"

namespace velmora {

class Tdeucesform : public VideoPokerWindow {
    Q_OBJECT
public:
    explicit Tdeucesform(QWidget* parent = nullptr);

public slots:
    // This machine's name for the DEAL/DRAW handler; the play is the shared table's.
    void dealclick();

protected:
    void dealButtonHandler() override { dealclick(); }
};

extern const MachineDescription DeucesWildMachine;
extern Tdeucesform* deucesform;

} // namespace velmora
