// WavePlayer: plays a named WAVE resource of the executable through the one sound engine.
#pragma once

#include <QObject>
#include <QString>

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
    // woNoStop). With woSync it returns when the sound has ended.
    bool play();

    // Stops whatever sound the program is playing.
    static void stopAll();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WavePlayer::Options)

} // namespace velmora
