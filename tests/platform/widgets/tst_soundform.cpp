// Tests of PlayCue: which player and sound each cue uses, waiting, dropping, and silence.
#include "common/soundclock.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/sound/soundengine.h"
#include "platform/widgets/soundform.h"

#include <QtTest>

#include <string>
#include <vector>

using namespace velmora;

// Plays cues through PlayCue and judges them by what the shared SoundEngine reports: how many
// sounds it has started, which one is playing and whether it has a device. A still clock keeps a
// started sound from ending by itself, so "during an earlier one" and "waits for the end" do not
// depend on timing. The engine, the ledger's sound switch and the sound window outlive each test;
// init() therefore stops all sound and switches it on again before each row, and cleanup() checks
// that no message was shown.
Q_DECLARE_METATYPE(velmora::SoundCue)

namespace {

// The tests compare the returned pointer with engine.playingNow(), so they count on getting the
// same object for the same name, not an equal copy.
std::shared_ptr<const WaveSound> sound(const QString& name) {
    return waveResource("WAVE", name);
}

// Runs a test with SDL pointed at a driver that does not exist, and puts everything back after.
class NoAudioDevice {
public:
    // The old value is read before it is overwritten. The engine is shut down because SDL looks at
    // SDL_AUDIODRIVER when audio is initialised, so one already running would not notice the
    // change.
    NoAudioDevice()
        : saved_(qgetenv("SDL_AUDIODRIVER")),
          hadDriver_(qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) {
        SoundEngine::instance().shutdown();
        qputenv("SDL_AUDIODRIVER", "velmora-no-such-driver");
    }
    ~NoAudioDevice() {
        if (hadDriver_)
            qputenv("SDL_AUDIODRIVER", saved_);
        else
            qunsetenv("SDL_AUDIODRIVER");
        // Comes after the variable is restored, so the next start of the engine finds the usual
        // driver.
        SoundEngine::instance().shutdown();
    }

private:
    QByteArray saved_;
    // qgetenv() gives an empty array both for an unset and for an empty variable; this flag tells
    // them apart.
    bool hadDriver_;
};

} // namespace

class TestPlayCue : public QObject {
    Q_OBJECT
    SoundEngine& engine = SoundEngine::instance();
    // The sounds' time passes only when a test says so.
    test::StillClock clock;
    // Texts caught by the info sink since the last init().
    std::vector<std::string> shown;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createsTheSoundWindowOnFirstCue();
    void soundWindowStaysHiddenInsideItsParent();
    void cuePlaysItsSound_data();
    void cuePlaysItsSound();
    void cueDuringAnEarlierOneIsDropped_data();
    void cueDuringAnEarlierOneIsDropped();
    void soundOffPlaysAndSetsNothing_data();
    void soundOffPlaysAndSetsNothing();
    void soundOffLetsAPlayingCueFinish();
    void notACuePlaysNothing_data();
    void notACuePlaysNothing();
    void noDeviceIsSilentAndShowsNothing_data();
    void noDeviceIsSilentAndShowsNothing();
};

void TestPlayCue::initTestCase() {
    setInfoSink([this](const std::string& text) { shown.push_back(text); });
    // A failure here makes Qt Test skip all the test functions, so a machine without audio gives
    // this one message.
    QVERIFY2(engine.deviceAvailable(), "no audio output; the tests expect SDL_AUDIODRIVER=dummy");
}

void TestPlayCue::init() {
    // A sound left over from the row before would make the next cue be dropped.
    WavePlayer::stopAll();
    ledger().soundOn = true;
    shown.clear();
}

void TestPlayCue::cleanup() {
    // Sound never speaks to the player, whatever happens.
    QCOMPARE(shown.size(), std::size_t(0));
}

// Has to be the first test declared: Qt Test runs slots in declaration order, and once any cue has
// played, soundform is no longer null.
void TestPlayCue::createsTheSoundWindowOnFirstCue() {
    QVERIFY(!soundform);
    PlayCue(CueSpin);
    QVERIFY(soundform);
    QVERIFY(!soundform->isVisible());
    // The two players differ in woSync, which Wave2 alone has; it is also the player whose cue
    // waits in cuePlaysItsSound.
    QCOMPARE(soundform->Wave1->options, WavePlayer::woNoDefault | WavePlayer::woNoStop);
    QCOMPARE(soundform->Wave2->options,
             WavePlayer::woSync | WavePlayer::woNoDefault | WavePlayer::woNoStop);
    QCOMPARE(soundform->Wave1->whereWave, WavePlayer::wwInExe);
    QCOMPARE(soundform->Wave2->ResourceType, QString("WAVE"));
}

// The program makes it a child of the main window; it must not appear there.
void TestPlayCue::soundWindowStaysHiddenInsideItsParent() {
    QWidget mainWindow;
    // Qt shows a window's children along with it unless they were hidden explicitly, so showing
    // the parent is the real trial. The parent owns and deletes this one.
    auto* hidden = new Tsoundform(&mainWindow);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    QVERIFY(!hidden->isVisible());
}

void TestPlayCue::cuePlaysItsSound_data() {
    // A SoundCue can be a column because of Q_DECLARE_METATYPE at the top.
    QTest::addColumn<SoundCue>("cue");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("waits");

    QTest::newRow("no win") << CueNoWin << "Wave1"
                            << "winno" << false;
    QTest::newRow("ball hit") << CueBallHit << "Wave2"
                              << "ballhi" << true;
    QTest::newRow("spin") << CueSpin << "Wave1"
                          << "spin" << false;
    QTest::newRow("winner") << CueWinner << "Wave1"
                            << "winner" << false;
}

void TestPlayCue::cuePlaysItsSound() {
    QFETCH(SoundCue, cue);
    QFETCH(QString, player);
    QFETCH(QString, name);
    QFETCH(bool, waits);

    // The engine's count runs on through all the tests, so only the difference from here means
    // anything.
    const std::uint64_t before = engine.startCount();
    if (waits) {
        // ballhi holds the draw until it has sounded to its end.
        const std::chrono::duration<double> length(sound(name)->seconds());
        // The length comes from the sound itself, so a replaced recording needs no new number
        // here.
        QVERIFY2(clock.playWaitsForTheEnd(length, [&] { PlayCue(cue); }),
                 "the cue did not wait for the end of its sound");
        QVERIFY(!engine.isPlaying());
    } else {
        // The clock stands still: a cue that waited would never return.
        PlayCue(cue);
        QCOMPARE(engine.playingNow().get(), sound(name).get());
    }
    QCOMPARE(engine.startCount(), before + 1);
    // findChild() goes by object name, so the player column must match the names given to the two
    // players.
    QCOMPARE(soundform->findChild<WavePlayer*>(player)->WaveName, name);
}

void TestPlayCue::cueDuringAnEarlierOneIsDropped_data() {
    QTest::addColumn<SoundCue>("earlier");
    QTest::addColumn<SoundCue>("later");
    QTest::addColumn<QString>("playing");

    QTest::newRow("winner during no win") << CueNoWin << CueWinner << "winno";
    // The same cue over itself is not restarted either: startCount must stay as it was.
    QTest::newRow("winner during winner") << CueWinner << CueWinner << "winner";
    QTest::newRow("no win during winner") << CueWinner << CueNoWin << "winner";
    // The synchronous cue is dropped too, and then does not wait.
    QTest::newRow("ball hit during no win") << CueNoWin << CueBallHit << "winno";
}

void TestPlayCue::cueDuringAnEarlierOneIsDropped() {
    QFETCH(SoundCue, earlier);
    QFETCH(SoundCue, later);
    QFETCH(QString, playing);

    // No earlier cue in the rows is CueBallHit, which would be over by the time PlayCue returned.
    PlayCue(earlier);
    const std::uint64_t before = engine.startCount();
    PlayCue(later);
    QCOMPARE(engine.startCount(), before);
    QCOMPARE(engine.playingNow().get(), sound(playing).get());
}

void TestPlayCue::soundOffPlaysAndSetsNothing_data() {
    QTest::addColumn<SoundCue>("cue");
    QTest::newRow("no win") << CueNoWin;
    QTest::newRow("ball hit") << CueBallHit;
    QTest::newRow("spin") << CueSpin;
    QTest::newRow("winner") << CueWinner;
}

void TestPlayCue::soundOffPlaysAndSetsNothing() {
    QFETCH(SoundCue, cue);

    PlayCue(CueSpin); // makes sure the window exists
    // Ends the spin, so that isPlaying() below speaks for the cue under test.
    WavePlayer::stopAll();
    // A marker that is no cue's sound name: if it survives, PlayCue left the player alone.
    soundform->Wave1->WaveName = "before";
    soundform->Wave2->WaveName = "before";
    ledger().soundOn = false;
    const std::uint64_t before = engine.startCount();
    PlayCue(cue);
    QCOMPARE(engine.startCount(), before);
    QVERIFY(!engine.isPlaying());
    QCOMPARE(soundform->Wave1->WaveName, QString("before"));
    QCOMPARE(soundform->Wave2->WaveName, QString("before"));
}

// Options > Sound only keeps new cues from starting.
void TestPlayCue::soundOffLetsAPlayingCueFinish() {
    PlayCue(CueWinner);
    // Switched off while the winner sounds; it must still be the playing sound after the next cue.
    ledger().soundOn = false;
    PlayCue(CueNoWin);
    QCOMPARE(engine.playingNow().get(), sound("winner").get());
}

void TestPlayCue::notACuePlaysNothing_data() {
    // An int column, since 5 and -1 are not cues; the cast to SoundCue is made at the call.
    QTest::addColumn<int>("cue");
    QTest::newRow("none") << int(CueNone);
    QTest::newRow("five") << 5;
    QTest::newRow("negative") << -1;
}

// Wave1 keeps its last sound; a stray number must not replay it (a push sounding like a win).
void TestPlayCue::notACuePlaysNothing() {
    QFETCH(int, cue);

    // Leaves "winner" in Wave1, the sound a stray number would replay.
    PlayCue(CueWinner);
    WavePlayer::stopAll();
    const std::uint64_t before = engine.startCount();
    PlayCue(static_cast<SoundCue>(cue));
    QCOMPARE(engine.startCount(), before);
    QVERIFY(!engine.isPlaying());
}

void TestPlayCue::noDeviceIsSilentAndShowsNothing_data() {
    soundOffPlaysAndSetsNothing_data();
}

void TestPlayCue::noDeviceIsSilentAndShowsNothing() {
    QFETCH(SoundCue, cue);

    // A local object, so the driver is restored even when a QCOMPARE fails and returns early.
    NoAudioDevice noDevice;
    const std::uint64_t before = engine.startCount();
    // Sound is on here, and the clock stands still, so even the ball hit must return without
    // waiting for a sound that never started.
    PlayCue(cue);
    QCOMPARE(engine.startCount(), before);
    QVERIFY(!engine.isPlaying());
    QVERIFY(!engine.deviceAvailable());
}

QTEST_MAIN(TestPlayCue)
#include "tst_soundform.moc"
