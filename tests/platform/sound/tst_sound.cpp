// Tests of WavePlayer and the sound engine on SDL's dummy driver, timed by a clock of the test's.
#include "common/soundclock.h"
#include "platform/sound/soundengine.h"
#include "platform/sound/waveplayer.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

using Opt = WavePlayer::Option;

// The pointer is the one copy the tests compare by address: playingNow() and waveResource() must
// hand back this very object, not merely equal samples. An unknown name gives null, so pass only
// names that are embedded.
std::shared_ptr<const WaveSound> cueSound(const char* name) {
    return waveResource("WAVE", name);
}

// Kept as a double count of seconds, so taking off 1ms or multiplying by four loses nothing to
// rounding to whole ticks. The name must exist, since the pointer is dereferenced unchecked.
std::chrono::duration<double> lengthOf(const char* name) {
    return std::chrono::duration<double>(cueSound(name)->seconds());
}

} // namespace

// All tests share the one engine and its single playing slot, while each play goes through a
// player of its own. A test starts a sound, moves the clock by hand and then asks the engine what
// is playing, so results do not hang on real time. Sounds left over are cut by init() before the
// next test or data row.
class TestSound : public QObject {
    Q_OBJECT
    SoundEngine& engine = SoundEngine::instance();
    // The sounds' time passes only when a test says so.
    test::StillClock clock;

    // Plays `name` with `options` on a fresh player and says whether it started.
    bool play(const QString& name, WavePlayer::Options options) {
        // The player is gone when this returns, yet the tests go on to find its sound in
        // playingNow(): what is playing belongs to the engine, not to the player that started it.
        WavePlayer player;
        player.WaveName = name;
        player.options = options;
        return player.play();
    }

private slots:
    void initTestCase();
    // Runs before each data row too. Without it a loop or an unfinished sound from the row before
    // would hold the slot, and a woNoStop play would be refused.
    void init() { WavePlayer::stopAll(); }
    // Once, after the last test, because the engine is shared and the tests before still need its
    // device.
    void cleanupTestCase() { engine.shutdown(); }

    void findsResourcesWithoutRegardToCase_data();
    void findsResourcesWithoutRegardToCase();
    void streamsSamples_data();
    void streamsSamples();
    void fadesOutACutSound();
    void syncPlayReturnsWhenTheSoundHasEnded();
    void asyncPlayReturnsWhileTheSoundPlays_data();
    void asyncPlayReturnsWhileTheSoundPlays();
    void secondSoundWhileOnePlays_data();
    void secondSoundWhileOnePlays();
    void endedSoundFreesTheSlot();
    void loopRepeatsUntilStopAll_data();
    void loopRepeatsUntilStopAll();
    void missingSoundIsSilent_data();
    void missingSoundIsSilent();
    void playsFiles_data();
    void playsFiles();
};

void TestSound::initTestCase() {
    // A failure in initTestCase makes Qt Test skip every other test, so a machine without the
    // dummy driver reports this one message instead of a string of confusing ones.
    QVERIFY2(engine.deviceAvailable(), "no audio output; the tests expect SDL_AUDIODRIVER=dummy");
    QVERIFY(cueSound("WINNO"));
}

void TestSound::findsResourcesWithoutRegardToCase_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("storedAs"); // empty: not found

    QTest::newRow("upper") << "WAVE"
                           << "WINNO"
                           << "WINNO";
    QTest::newRow("lower") << "WAVE"
                           << "winno"
                           << "WINNO";
    QTest::newRow("mixed") << "WAVE"
                           << "BallHi"
                           << "BALLHI";
    QTest::newRow("lower type") << "wave"
                                << "spin"
                                << "SPIN";
    QTest::newRow("winner") << "Wave"
                            << "winner"
                            << "WINNER";
    QTest::newRow("unknown name") << "WAVE"
                                  << "jackpot"
                                  << "";
    QTest::newRow("empty name") << "WAVE"
                                << ""
                                << "";
    // The name has to match whole: a suffix is not stripped, and in the next row a path is not
    // followed, though both point at a sound that exists.
    QTest::newRow("file name") << "WAVE"
                               << "WINNO.wav"
                               << "";
    QTest::newRow("path") << "WAVE"
                          << "../WAVE/WINNO"
                          << "";
    QTest::newRow("other type") << "BITMAP"
                                << "WINNO"
                                << "";
}

void TestSound::findsResourcesWithoutRegardToCase() {
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, storedAs);

    const QByteArray bytes = waveResourceBytes(type, name);
    // Not found must show both ways, as no bytes and as a null parsed sound, for callers use
    // either.
    if (storedAs.isEmpty()) {
        QCOMPARE(bytes.size(), 0);
        QVERIFY(!waveResource(type, name));
        return;
    }
    // Qt's resource paths are case-sensitive, so the stored spelling is needed here; the lookup
    // under test has to bridge the difference itself.
    QFile stored(":/WAVE/" + storedAs);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(bytes, stored.readAll());
    // One parsed copy per sound, whatever case it is asked for in.
    QCOMPARE(waveResource(type, name).get(), cueSound(qPrintable(storedAs)).get());
}

// Each row gives where reading starts and where the next call has to resume. Looping from 3 for 4
// bytes takes "de", wraps, takes "ab" and resumes at 2. Without the loop the position stops at 5,
// the length, and stays there while silence is written.
void TestSound::streamsSamples_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("next");

    // The sound is "abcde"; silence is 0x80.
    QTest::newRow("from the start") << 0 << false << 3 << QByteArray("abc") << 3;
    QTest::newRow("past the end: silence") << 3 << false << 4 << QByteArray("de\x80\x80") << 5;
    QTest::newRow("after the end") << 5 << false << 2 << QByteArray("\x80\x80") << 5;
    QTest::newRow("loop wraps") << 3 << true << 4 << QByteArray("deab") << 2;
    QTest::newRow("loop wraps twice") << 4 << true << 12 << QByteArray("eabcdeabcdea") << 1;
    // Position 5 is where an unlooped read ends, so it must be accepted as a start and wrap to 0
    // before the first byte is read.
    QTest::newRow("loop at the end") << 5 << true << 2 << QByteArray("ab") << 2;
}

void TestSound::streamsSamples() {
    QFETCH(int, position);
    QFETCH(bool, loop);
    QFETCH(int, length);
    QFETCH(QByteArray, out);
    QFETCH(int, next);

    WaveSound sound;
    sound.samples = {'a', 'b', 'c', 'd', 'e'};
    // Filled with a byte found in neither the sound nor silence, so any place left unwritten shows
    // up in the comparison.
    QByteArray buffer(length, '?');
    const std::size_t after =
        streamSamples(&sound, std::size_t(position), loop,
                      reinterpret_cast<std::uint8_t*>(buffer.data()), std::size_t(length));
    QCOMPARE(buffer, out);
    QCOMPARE(int(after), next);

    // With no sound at all the buffer must still be filled with silence, looping or not; otherwise
    // the device would be given whatever the memory held.
    QByteArray nothing(3, '?');
    streamSamples(nullptr, 0, loop, reinterpret_cast<std::uint8_t*>(nothing.data()), 3);
    QCOMPARE(nothing, QByteArray("\x80\x80\x80"));
}

// A cut-off sound fades out over 5 ms on top of what plays next instead of stopping dead.
void TestSound::fadesOutACutSound() {
    WaveSound loud;
    // Samples are unsigned bytes around 128, so 228 is a level of +100. The sound has 40 samples
    // and is cut at 30, so the fade has to wrap to find enough of them.
    loud.samples.assign(40, 128 + 100);
    QByteArray out(200, '\xb0'); // the next sound, +48
    auto* bytes = reinterpret_cast<std::uint8_t*>(out.data());
    std::size_t position = 30;
    std::size_t fadeLeft = FadeOutSamples;
    // Two buffers of 100, because the fade is longer than one: position and fadeLeft are passed by
    // reference and must carry the fade on across the call without a jump.
    mixFadeOut(&loud, position, true, fadeLeft, bytes, 100);
    mixFadeOut(&loud, position, true, fadeLeft, bytes + 100, 100);

    QCOMPARE(fadeLeft, std::size_t(0));
    QCOMPARE(position, std::size_t((30 + FadeOutSamples) % 40)); // it went on looping
    QCOMPARE(int(bytes[0]), 255);                                // 176 + 100, clipped
    // The cut sound's +100 shrinks in a straight line and is added to the 176 already there. The
    // figures fit a fade of 110 samples: at 55 half is left, 50, and at 109 the last 100/110
    // rounds to 1.
    QCOMPARE(int(bytes[55]), 176 + 50);                          // half way
    QCOMPARE(int(bytes[109]), 176 + 1);
    // Past the fade the next sound must be untouched, byte for byte.
    QCOMPARE(out.mid(int(FadeOutSamples)), QByteArray(200 - int(FadeOutSamples), '\xb0'));
}

// `started` tells a play that waited from one that was refused and so returned early; the slot
// must be free again by the time the call comes back.
void TestSound::syncPlayReturnsWhenTheSoundHasEnded() {
    bool started = false;
    QVERIFY2(clock.playWaitsForTheEnd(
                 lengthOf("BALLHI"),
                 [&] { started = play("ballhi", Opt::woSync | Opt::woNoDefault | Opt::woNoStop); }),
             "the synchronous play did not wait for the end of its sound");
    QVERIFY(started);
    QVERIFY(!engine.isPlaying());
}

void TestSound::asyncPlayReturnsWhileTheSoundPlays_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("winno") << "winno";
    QTest::newRow("winner") << "winner";
}

// The clock stands still, so a play that waited for its sound would never return.
void TestSound::asyncPlayReturnsWhileTheSoundPlays() {
    QFETCH(QString, name);

    // The count runs on through all tests, so only the difference from here means anything.
    const std::uint64_t before = engine.startCount();
    QVERIFY(play(name, Opt::woNoDefault | Opt::woNoStop));
    QCOMPARE(engine.playingNow().get(), cueSound(qPrintable(name)).get());
    QCOMPARE(engine.startCount(), before + 1);
}

// The options travel as int, a type Qt Test's columns know already, and are turned back into flags
// in the test.
void TestSound::secondSoundWhileOnePlays_data() {
    QTest::addColumn<int>("secondOptions");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("playing");

    QTest::newRow("no-stop: dropped") << int(Opt::woNoDefault | Opt::woNoStop) << false << "WINNO";
    // The clock stands still here, so a refused synchronous play that waited for the running sound
    // would hang the test.
    QTest::newRow("no-stop sync: dropped at once")
        << int(Opt::woSync | Opt::woNoStop) << false << "WINNO";
    QTest::newRow("no-stop loop: dropped") << int(Opt::woLoop | Opt::woNoStop) << false << "WINNO";
    QTest::newRow("without no-stop: cuts in") << int(Opt::woNoDefault) << true << "WINNER";
}

void TestSound::secondSoundWhileOnePlays() {
    QFETCH(int, secondOptions);
    QFETCH(bool, started);
    QFETCH(QString, playing);

    QVERIFY(play("WINNO", Opt::woNoDefault | Opt::woNoStop));
    const std::uint64_t before = engine.startCount();
    QCOMPARE(play("WINNER", WavePlayer::Options(secondOptions)), started);
    // The count catches what playingNow() alone could miss: a refused sound that was started for a
    // moment, or a running one started afresh.
    QCOMPARE(engine.startCount(), before + (started ? 1 : 0));
    QCOMPARE(engine.playingNow().get(), cueSound(qPrintable(playing)).get());
}

// The slot is busy for exactly the sound's length on the engine's clock.
void TestSound::endedSoundFreesTheSlot() {
    QVERIFY(play("SPIN", Opt::woNoStop));
    // One millisecond before the end the slot must still refuse; the 2ms that follow land one
    // millisecond past it. Testing on both sides avoids depending on rounding at the exact end.
    clock.advance(lengthOf("SPIN") - 1ms);
    QCOMPARE(engine.playingNow().get(), cueSound("SPIN").get());
    QVERIFY(!play("WINNO", Opt::woNoStop));
    clock.advance(2ms);
    QVERIFY(!engine.isPlaying());
    QVERIFY(play("WINNO", Opt::woNoStop));
    QCOMPARE(engine.playingNow().get(), cueSound("WINNO").get());
}

void TestSound::loopRepeatsUntilStopAll_data() {
    QTest::addColumn<int>("options");
    QTest::newRow("loop") << int(Opt::woLoop | Opt::woNoStop);
    // A synchronous loop would hold the caller for ever; it plays in the background instead.
    QTest::newRow("sync loop") << int(Opt::woLoop | Opt::woSync | Opt::woNoStop);
}

void TestSound::loopRepeatsUntilStopAll() {
    QFETCH(int, options);

    QVERIFY(play("spin", WavePlayer::Options(options)));
    // Four lengths on, a sound played once would long have ended, so finding SPIN still there
    // proves the repeat.
    clock.advance(4 * lengthOf("SPIN"));
    QCOMPARE(engine.playingNow().get(), cueSound("SPIN").get());
    // A loop never frees the slot by itself, so a woNoStop play is refused until stopAll().
    QVERIFY(!play("winner", Opt::woNoStop));

    WavePlayer::stopAll();
    QVERIFY(!engine.isPlaying());
    QVERIFY(play("winner", Opt::woNoStop));
}

void TestSound::missingSoundIsSilent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("unknown") << "nosuch"
                             << "WAVE";
    QTest::newRow("empty") << ""
                           << "WAVE";
    QTest::newRow("wrong type") << "WINNO"
                                << "BITMAP";
}

void TestSound::missingSoundIsSilent() {
    QFETCH(QString, name);
    QFETCH(QString, type);

    const std::uint64_t before = engine.startCount();
    // The second set leaves out woNoDefault, so the test also shows that no substitute sound is
    // started, and that a synchronous play of nothing returns.
    for (WavePlayer::Options options :
         {WavePlayer::Options(Opt::woNoDefault), WavePlayer::Options(Opt::woSync)}) {
        WavePlayer player;
        player.WaveName = name;
        player.ResourceType = type;
        player.options = options;
        QVERIFY(!player.play());
    }
    QCOMPARE(engine.startCount(), before);
    QVERIFY(!engine.isPlaying());
}

void TestSound::playsFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("started");
    QTest::newRow("a WAVE file") << waveResourceBytes("WAVE", "WINNER") << true;
    // Begins with the right four letters but has no valid header after them, so a check of the
    // first bytes alone would not be enough to refuse it.
    QTest::newRow("not a WAVE file") << QByteArray("RIFF, or so it says") << false;
}

void TestSound::playsFiles() {
    QFETCH(QByteArray, content);
    QFETCH(bool, started);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("cue.wav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closed before playing so that the buffered bytes are on disk when the player opens the file
    // by name.
    file.close();

    WavePlayer player;
    player.whereWave = WavePlayer::wwInFile;
    player.options = Opt::woNoStop;
    player.WaveName = file.fileName();
    QCOMPARE(player.play(), started);
    QCOMPARE(engine.isPlaying(), started);

    // Frees the slot first; otherwise woNoStop would refuse the next play because of the running
    // sound, and the missing file would not be what is tested.
    WavePlayer::stopAll();
    player.WaveName = dir.filePath("missing.wav");
    QVERIFY(!player.play());
}

// Runs on a QCoreApplication, so the sound tests need no display or window system.
QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
