// Tests of WavePlayer when no audio output can be opened: every sound is silent, nothing waits.
#include "platform/sound/soundengine.h"
#include "platform/sound/waveplayer.h"

#include <QtTest>

using namespace velmora;

class TestSoundNoDevice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everySoundIsSilent_data();
    void everySoundIsSilent();
};

void TestSoundNoDevice::initTestCase() {
    // Before the engine's first use: SDL reads the driver name when audio starts.
    qputenv("SDL_AUDIODRIVER", "velmora-no-such-driver");
    QVERIFY(!SoundEngine::instance().deviceAvailable());
    // The sounds themselves are there; only the output is missing.
    QVERIFY(waveResource("WAVE", "BALLHI"));
}

void TestSoundNoDevice::everySoundIsSilent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("options");

    using Opt = WavePlayer::Option;
    QTest::newRow("async") << "winno" << int(Opt::woNoDefault | Opt::woNoStop);
    QTest::newRow("sync") << "ballhi" << int(Opt::woSync | Opt::woNoDefault | Opt::woNoStop);
    QTest::newRow("loop") << "spin" << int(Opt::woLoop | Opt::woNoStop);
    QTest::newRow("interrupting") << "winner" << int(Opt::woNoDefault);
}

void TestSoundNoDevice::everySoundIsSilent() {
    QFETCH(QString, name);
    QFETCH(int, options);

    WavePlayer player;
    player.WaveName = name;
    player.options = WavePlayer::Options(options);
    QVERIFY(!player.play());
    WavePlayer::stopAll();

    SoundEngine& engine = SoundEngine::instance();
    QCOMPARE(engine.startCount(), std::uint64_t(0));
    QVERIFY(!engine.isPlaying());
    QVERIFY(!engine.deviceAvailable());
}

QTEST_GUILESS_MAIN(TestSoundNoDevice)
#include "tst_sound_nodevice.moc"
