// The four sound cues a game can ask for; rules name them, the shell plays them.
#pragma once

namespace velmora {

enum SoundCue { CueNone = 0, CueNoWin = 1, CueBallHit = 2, CueSpin = 3, CueWinner = 4 };

} // namespace velmora
