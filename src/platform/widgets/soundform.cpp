// Sound cues: the hidden sound window with its two wave players, and PlayCue.
#include "platform/widgets/soundform.h"

#include "core/records/ledger.h"

namespace velmora {

Tsoundform* soundform = nullptr;

Tsoundform::Tsoundform(QWidget* parent)
    : QWidget(parent), Wave1(new WavePlayer(this)), Wave2(new WavePlayer(this)) {
    setObjectName(QStringLiteral("soundform"));
    // Hidden explicitly, so it stays hidden when created as a child of a window that is shown.
    hide();
    Wave1->setObjectName(QStringLiteral("Wave1"));
    Wave1->whereWave = WavePlayer::wwInExe;
    Wave1->ResourceType = QStringLiteral("WAVE");
    Wave1->options = WavePlayer::woNoDefault | WavePlayer::woNoStop;
    Wave2->setObjectName(QStringLiteral("Wave2"));
    Wave2->whereWave = WavePlayer::wwInExe;
    Wave2->ResourceType = QStringLiteral("WAVE");
    Wave2->options = WavePlayer::woSync | WavePlayer::woNoDefault | WavePlayer::woNoStop;
}

void PlayCue(SoundCue cue) {
    if (!ledger().soundOn)
        return;
    if (!soundform)
        soundform = new Tsoundform;
    WavePlayer* player = soundform->Wave1;
    switch (cue) {
    case CueNoWin:
        player->WaveName = QStringLiteral("winno");
        break;
    case CueSpin:
        player->WaveName = QStringLiteral("spin");
        break;
    case CueBallHit:
        player = soundform->Wave2;
        player->WaveName = QStringLiteral("ballhi");
        break;
    case CueWinner:
        player->WaveName = QStringLiteral("winner");
        break;
    default:
        // Not a cue: playing Wave1 would repeat whatever it played last, e.g. a win fanfare
        // for a push.
        return;
    }
    // A dropped or silent cue is not the player's business.
    (void)player->play();
}

} // namespace velmora
