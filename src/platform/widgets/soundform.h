// Sound cues: the hidden sound window with its two wave players, and PlayCue.
#pragma once

#include "core/rules/soundcue.h"
#include "platform/sound/waveplayer.h"

#include <QWidget>

namespace velmora {

// Never shown; it only owns the two wave players the cues go through.
class Tsoundform : public QWidget {
    Q_OBJECT
public:
    explicit Tsoundform(QWidget* parent = nullptr);
    WavePlayer* Wave1; // asynchronous, no default, no stop
    WavePlayer* Wave2; // synchronous, no default, no stop
};

extern Tsoundform* soundform;

// Plays a cue while the ledger's soundOn is set. Only CueBallHit waits for its sound to end.
void PlayCue(SoundCue cue);

} // namespace velmora
