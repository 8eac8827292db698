// WavePlayer: plays a named WAVE resource of the executable through the one sound engine.
#pragma once

#include "platform/sound/wavefile.h"

#include <QObject>
#include <QString>

#include <memory>

namespace velmora {

class WavePlayer : public QObject {
    Q_OBJECT
public:
    enum WhereWave { wwInFile, wwInExe };
    enum Option { woSync = 1, woNoDefault = 2, woLoop = 4, woNoStop = 8 };
    Q_DECLARE_FLAGS(Options, Option)

    explicit WavePlayer(QObject* parent = nullptr);

    WhereWave whereWave = wwInExe;
    QString WaveName;
    QString ResourceType = QStringLiteral("WAVE");
    Options options = Options(woSync | woNoDefault | woNoStop);

    // Starts the sound; false when nothing was started (no device, no resource, busy with
    // woNoStop). With woSync it returns when the sound has ended. woLoop wins over woSync: a
    // loop plays in the background until stopAll(). There is no system sound to fall back on,
    // so a missing sound is silent with or without woNoDefault.
    bool play();

    // Stops whatever sound the program is playing.
    static void stopAll();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WavePlayer::Options)

// The bytes of the executable's resource `name` of type `type`, both matched without regard
// to case ("winno" finds "WINNO"); empty when there is none.
QByteArray waveResourceBytes(const QString& type, const QString& name);

// That resource read as a sound, parsed once and kept; null when missing or malformed.
std::shared_ptr<const WaveSound> waveResource(const QString& type, const QString& name);

} // namespace velmora
