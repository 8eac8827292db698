// Tests of the Slots window: BET, SPIN, the reel timers, the pay shown, sounds and closing.
#include "common/gamekeys.h"
#include "common/keytest.h"
#include "common/windowtest.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/rules/random.h"
#include "core/rules/slots.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/label3d.h"
#include "shell/mainwindow.h"
#include "slots/slotswindow.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace velmora;

using Line = std::array<SlotSymbol, 3>;
// QtTest data columns can only carry types known to the meta-object system. The alias keeps the
// comma of std::array out of the macro, which would otherwise see two arguments.
Q_DECLARE_METATYPE(Line)

namespace {

using SoundEvent = Tslotform::SoundEvent;
using SoundLog = std::vector<std::pair<SoundEvent, SoundCue>>;

// The colour of the chosen BET label; the other four are Red.
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);

// The first clock millisecond from `from` on whose spin the core settles with `wanted` true.
std::uint32_t clockWhere(const std::function<bool(const SlotState&)>& wanted,
                         std::uint32_t from = 1000) {
    // Tries one clock value after another, up to the number of milliseconds in a day, and settles
    // a whole spin in the core without a window. This works because a spin in the window on the
    // same fixed clock comes out the same. The state is fresh each time, so it has the default bet
    // and not the one a test clicks later. The clock source stays on the last value tried, so
    // callers set the clock themselves afterwards. A result of 0 means no match.
    for (std::uint32_t ms = from; ms < 86'400'000u; ++ms) {
        setClockSource([ms] { return ms; });
        SlotState state;
        PlayerLedger book;
        startSpin(state, book);
        completeSpin(state, book);
        if (wanted(state)) {
            return ms;
        }
    }
    return 0;
}

// Compares the symbols regardless of reel order: cherry, cherry, dollar equals dollar, cherry,
// cherry. The parameters are copies, so sorting them leaves the caller's lines as they were.
bool sameSymbols(Line a, Line b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Pixmaps have no equality operator, so pictures are compared as images, pixel by pixel.
QImage imageOf(const QLabel* label) {
    return label->pixmap().toImage();
}

} // namespace

// Must stand outside the unnamed namespace, because the macro specialises a template of Qt's at
// global scope.
Q_DECLARE_METATYPE(SoundLog)

class TestSlotForm : public QObject, public test::WindowTest {
    Q_OBJECT

private slots:
    // QtTest runs init before and cleanup after every test function, and again for each data row,
    // so each row gets its own window and ledger. Slots whose names end in _data only supply rows.
    void init();
    void cleanup();

    void createdLayout();
    void betEqualToCreditsIsAccepted();
    void betAboveCreditsIsRefused();
    void paysTheMiddleRow_data();
    void paysTheMiddleRow();
    void cherriesOffTheLinePayNothing();
    void betClickChoosesTheBet();
    void betClicksIgnoredWhileSpinning();
    void reelsStopOneAfterAnother_data();
    void reelsStopOneAfterAnother();
    void spinSound_data();
    void spinSound();
    void reshowRefreshesOnlyCredits();
    void closingMidSpinIsBooked_data();
    void closingMidSpinIsBooked();
    void screenshot();

    void keysDoWhatClicksDo_data();
    void keysDoWhatClicksDo();
    void keysDoNothingWhenUnusableOrHeld_data();
    void keysDoNothingWhenUnusableOrHeld();
    void keysAreInTheTooltips();
    void spokenNames();

private:
    // A fresh machine on a fixed clock, with BET 3 chosen when `betThree`.
    void standMachine(bool betThree) {
        // The key checks may stand a machine several times within one row, so the old window goes
        // before the new one comes. cleanup drops the clock source, so the clock can only be set
        // after it, and the bet needs the new window.
        cleanup();
        init();
        setClock(5000);
        if (betThree)
            clickBet(3);
    }
    // Adds the ledger's own credits to what the window shows, so a change in either one makes two
    // states differ.
    QString shown() {
        return test::shownState(form_.get()) + QStringLiteral("\ncredits %1").arg(ledger().credits);
    }
    // The key checks' view of this machine, stood as the running row's "betThree" says. The
    // sounds asked for are part of what a key must do as its click does.
    test::GameKeys gameKeys() {
        // Reads the running row, so this may only be called from a test whose data has a
        // "betThree" column. The value is copied into the second callback, which outlives this
        // function. The window is looked up through form_ at each call, because standing a machine
        // replaces it.
        QFETCH(bool, betThree);
        return {[this] { return static_cast<QWidget*>(form_.get()); },
                [=, this] { standMachine(betThree); },
                [this] {
                    // Events and cues are written as numbers in the order they were asked for, so
                    // a different order counts as a difference too.
                    QString sounds = QStringLiteral("\nsounds");
                    for (const auto& [event, cue] : sounds_)
                        sounds += QStringLiteral(" %1/%2").arg(int(event)).arg(int(cue));
                    return shown() + sounds;
                },
                [this] { stopTimers(); }};
    }
    QWidget* testedWindow() const override { return form_.get(); }
    // Every read of the clock gives the same millisecond until it is set again, which makes the
    // next spin repeatable.
    void setClock(std::uint32_t ms) {
        setClockSource([ms] { return ms; });
    }
    void clickBet(int bet) { click(QStringLiteral("betsel%1").arg(bet)); }
    // The window starts its timers in the click; they are stopped at once, and running_ keeps
    // which of them had been started. After a refused bet all three are false.
    void clickSpin() {
        click("spinbutton");
        running_ = stopTimers();
    }
    // The test delivers every tick itself, so no real timer may fire in between.
    std::array<bool, 3> stopTimers() {
        std::array<bool, 3> running{};
        for (int reel = 0; reel < 3; ++reel) {
            // The state has to be read before the stop, which would make every timer look idle.
            running[reel] = timers()[reel]->isActive();
            timers()[reel]->stop();
        }
        return running;
    }
    // Looked up by name on each call, so the pointers belong to the current window even after
    // standMachine has replaced it.
    std::array<QTimer*, 3> timers() const {
        return {control<QTimer>("Timer1"), control<QTimer>("Timer2"), control<QTimer>("Timer3")};
    }
    // One 100 ms round: each running reel timer's handler once, in the order they fall due.
    // Records in stopRound the round in which each reel stopped.
    void tickRound(std::array<bool, 3>& running, int round, std::array<int, 3>* stopRound) {
        // Pointers to the three handlers, so that the reel index picks both the handler and its
        // timer.
        void (Tslotform::*handlers[])() = {&Tslotform::Timer1Timer, &Tslotform::Timer2Timer,
                                           &Tslotform::Timer3Timer};
        for (int reel = 0; reel < 3; ++reel) {
            if (!running[reel]) {
                continue;
            }
            (form_.get()->*handlers[reel])();
            // The timer was stopped before the handler was called, so it is active now only if the
            // handler started it again. That is how a reel tells that it is still turning. It is
            // then stopped once more, so that only the next round can move the reel.
            running[reel] = timers()[reel]->isActive();
            timers()[reel]->stop();
            // Reached once per reel, since a stopped reel is skipped in later rounds. Callers that
            // don't need the rounds pass null.
            if (!running[reel] && stopRound) {
                (*stopRound)[reel] = round;
            }
        }
    }
    // Runs the spin to its end; returns the number of rounds.
    int runReels(std::array<int, 3>* stopRound = nullptr) {
        // Carries on from running_, so clickSpin has to come first; with no reel running it
        // returns 0 at once.
        int round = 0;
        // The longest spin tried in the reel test takes 28 rounds. The limit of 100 only matters
        // if a reel never stops: the test then goes on to its checks instead of hanging.
        while (std::any_of(running_.begin(), running_.end(), [](bool r) { return r; }) &&
               round < 100) {
            tickRound(running_, ++round, stopRound);
        }
        return round;
    }
    QColor betColour(int bet) const {
        return control<Label3D>(QStringLiteral("betsel%1").arg(bet))->color();
    }
    QLabel* image(const QString& name) const { return label(name); }

    std::unique_ptr<Tslotform> form_;
    // Messages the program wanted to show to the player, caught by the sink that init installs.
    std::vector<std::string> infos_;
    SoundLog sounds_;
    std::array<bool, 3> running_{}; // the reel timers the test is standing in for
};

void TestSlotForm::init() {
    // The ledger is shared by the whole program, so it is reset to its defaults for each row. This
    // comes before the window is shown, because showing it copies the credits into the label.
    ledger() = PlayerLedger{};
    infos_.clear();
    sounds_.clear();
    running_ = {};
    setInfoSink([this](const std::string& text) { infos_.push_back(text); });
    form_ = std::make_unique<Tslotform>();
    // Records what the window asks for, in order; the tests compare these requests and need no
    // real sound.
    form_->setSoundSink([this](SoundEvent e, SoundCue cue) { sounds_.emplace_back(e, cue); });
    form_->show();
    // If this fails, QtTest skips the test function for this row.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestSlotForm::cleanup() {
    // Destroys the window while the clock and the sink are still in place. The sink holds a
    // pointer to this object and is replaced after that.
    form_.reset();
    setClockSource({});
    setInfoSink({});
}

void TestSlotForm::createdLayout() {
    QCOMPARE(form_->windowTitle(), QString("Velmora Casino - Slots"));
    QCOMPARE(text("creditstext"), QString("Credits: 100"));
    QCOMPARE(text("wontext"), QString("Won: 0"));
    QCOMPARE(betColour(1), Yellow);
    for (int bet = 2; bet <= 5; ++bet) {
        QCOMPARE(betColour(bet), Red);
    }
    // Each pair is a row digit and the pay table picture expected there. The reel cells are named
    // R, reel, row, so R12 is the middle cell of reel 1.
    const char* rows[3][2] = {{"1", "p6"}, {"2", "p4"}, {"3", "p2"}}; // dollar, ant, face
    for (const auto& row : rows) {
        for (int reel = 1; reel <= 3; ++reel) {
            const QByteArray name = QByteArray("R") + QByteArray::number(reel) + row[0];
            QCOMPARE(imageOf(image(name)), imageOf(image(row[1])));
        }
    }
    QCOMPARE(text("pay1000"), QString("1000"));
    QCOMPARE(text("pay3"), QString("3"));
    // One call of tickRound stands for this interval.
    QCOMPARE(timers()[2]->interval(), 100);
    QVERIFY(!timers()[0]->isActive());
    QVERIFY(form_->findChild<QWidget*>("Shape1"));
}

void TestSlotForm::betEqualToCreditsIsAccepted() {
    // The boundary case: a bet of 3 with exactly 3 credits is allowed and leaves 0. The bet is
    // taken at SPIN, before any reel has stopped.
    ledger().credits = 3;
    setClock(4321);
    clickBet(3);
    clickSpin();
    QCOMPARE(text("creditstext"), QString("Credits: 0"));
    QCOMPARE(ledger().credits, 0);
    QCOMPARE(ledger().stats(GameId::Slots).played, 1);
    QCOMPARE(ledger().stats(GameId::Slots).bet, 3);
    QVERIFY(!form_->spinbutton->isEnabled());
    QVERIFY(infos_.empty());
    runReels();
    QVERIFY(form_->spinbutton->isEnabled());
    // The bet left nothing, so the credits at the end are the win alone.
    QCOMPARE(ledger().credits, form_->slotState().lastWin);
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: %1").arg(ledger().credits));
}

void TestSlotForm::betAboveCreditsIsRefused() {
    ledger().credits = 4;
    clickBet(5);
    // The picture and the credits text are read just before SPIN, so the checks below show that
    // the refused click changed neither.
    const QImage middle = imageOf(image("R22"));
    const QString credits = text("creditstext");
    clickSpin();
    // The count is checked first; a failed comparison leaves the test, so the next line never
    // reads an empty list.
    QCOMPARE(infos_.size(), std::size_t{1});
    QCOMPARE(infos_[0], std::string("You do not have enough credits to bet that much."));
    QCOMPARE(ledger().credits, 4);
    QCOMPARE(ledger().stats(GameId::Slots).played, 0);
    QCOMPARE(text("creditstext"), credits);
    QVERIFY(form_->spinbutton->isEnabled());
    QVERIFY(sounds_.empty());
    QCOMPARE(stopTimers(), (std::array<bool, 3>{false, false, false}));
    QCOMPARE(imageOf(image("R22")), middle);
}

// The win grows with the bet. Three dollars pay 1000 per credit, so bet 5 wins 5000 and the
// credits end at 100 - 5 + 5000 = 5095. Three cherries pay 5 per credit, two pay 3 (bet 2 wins 6)
// and one pays 1 (bet 4 wins 4). Three different symbols without a cherry win nothing and get the
// other cue.
void TestSlotForm::paysTheMiddleRow_data() {
    QTest::addColumn<Line>("line");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("cue");
    using S = SlotSymbol;
    QTest::newRow("three dollars at bet 5")
        << Line{S::Dollar, S::Dollar, S::Dollar} << 5 << 5000 << int(CueWinner);
    QTest::newRow("three cherries at bet 1")
        << Line{S::Cherry, S::Cherry, S::Cherry} << 1 << 5 << int(CueWinner);
    QTest::newRow("two cherries and a dollar at bet 2")
        << Line{S::Cherry, S::Cherry, S::Dollar} << 2 << 6 << int(CueWinner);
    QTest::newRow("one cherry and two faces at bet 4")
        << Line{S::Cherry, S::Face, S::Face} << 4 << 4 << int(CueWinner);
    QTest::newRow("face, star, ant at bet 3")
        << Line{S::Face, S::Star, S::Ant} << 3 << 0 << int(CueNoWin);
}

void TestSlotForm::paysTheMiddleRow() {
    QFETCH(Line, line);
    QFETCH(int, bet);
    QFETCH(int, won);
    QFETCH(int, cue);
    // Only the symbols are matched, not the win, because the search plays with the default bet and
    // not the row's. The order of the symbols is left open, since the pay doesn't depend on it.
    const std::uint32_t ms =
        clockWhere([&](const SlotState& s) { return sameSymbols(s.lineSymbols, line); });
    // A search without a match gives 0, and the rest of the test would then check some other spin.
    QVERIFY(ms > 0);
    setClock(ms);
    clickBet(bet);
    clickSpin();
    // While the reels turn the win must not show yet, although the clock already decides it.
    QCOMPARE(text("wontext"), QString("Won: 0"));
    runReels();
    QCOMPARE(text("wontext"), QStringLiteral("Won: %1").arg(won));
    QCOMPARE(ledger().credits, 100 - bet + won);
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: %1").arg(100 - bet + won));
    QCOMPARE(sounds_.back(), std::make_pair(SoundEvent::Cue, SoundCue(cue)));
    // The middle row shows the line that was paid.
    const std::array<QLabel*, 7> holders = {nullptr,     image("p1"), image("p2"), image("p3"),
                                            image("p4"), image("p5"), image("p6")};
    // The number of a symbol picks its pay table picture, 1 for cherry up to 6 for dollar. Entry 0
    // is the blank, which has no picture. The check below ensures that the line is the row's, and
    // no row holds a blank, so the null entry is never used.
    const Line shown = form_->slotState().lineSymbols;
    QVERIFY(sameSymbols(shown, line));
    QCOMPARE(imageOf(image("R12")), imageOf(holders[int(shown[0])]));
    QCOMPARE(imageOf(image("R22")), imageOf(holders[int(shown[1])]));
    QCOMPARE(imageOf(image("R32")), imageOf(holders[int(shown[2])]));
}

void TestSlotForm::cherriesOffTheLinePayNothing() {
    // Looks for a spin that would pay only if the wrong rows were counted: no cherry and no triple
    // on the line, but at least two cherries above or below it.
    const std::uint32_t ms = clockWhere([](const SlotState& s) {
        const bool lineHasCherry =
            std::count(s.lineSymbols.begin(), s.lineSymbols.end(), SlotSymbol::Cherry) > 0;
        const bool triple =
            s.lineSymbols[0] == s.lineSymbols[1] && s.lineSymbols[1] == s.lineSymbols[2];
        int offLine = 0;
        for (const ReelColumn& column : s.reels) {
            // Entries 0 and 2 of a column are the cells above and below the line; each comparison
            // adds 0 or 1.
            offLine += (column[0] == SlotSymbol::Cherry) + (column[2] == SlotSymbol::Cherry);
        }
        return !lineHasCherry && !triple && offLine >= 2;
    });
    QVERIFY(ms > 0);
    setClock(ms);
    clickSpin();
    runReels();
    QCOMPARE(text("wontext"), QString("Won: 0"));
    // The default bet of 1 is lost: 100 - 1 + 0.
    QCOMPARE(ledger().credits, 99);
    QCOMPARE(sounds_.back(), std::make_pair(SoundEvent::Cue, CueNoWin));
    int cherryImages = 0;
    // The six cells outside the middle row. The cherries must be visible there, or the test would
    // not show that they were ignored.
    for (const char* name : {"R11", "R13", "R21", "R23", "R31", "R33"}) {
        cherryImages += imageOf(image(name)) == imageOf(image("p1")) ? 1 : 0;
    }
    QVERIFY(cherryImages >= 2);
}

void TestSlotForm::betClickChoosesTheBet() {
    clickBet(4);
    QCOMPARE(form_->slotState().currentBet, 4);
    QCOMPARE(betColour(4), Yellow);
    QCOMPARE(betColour(1), Red);
    clickBet(2);
    QCOMPARE(form_->slotState().currentBet, 2);
    QCOMPARE(betColour(2), Yellow);
    QCOMPARE(betColour(4), Red);
    // The bet is not checked against the credits until SPIN.
    ledger().credits = 1;
    clickBet(5);
    QCOMPARE(form_->slotState().currentBet, 5);
}

// clickSpin stops the timers, but the spin itself is still open, so the BET click meets a machine
// in mid spin. Once runReels has ended the spin, the same click counts again.
void TestSlotForm::betClicksIgnoredWhileSpinning() {
    clickBet(2);
    setClock(777);
    clickSpin();
    clickBet(4);
    QCOMPARE(form_->slotState().currentBet, 2);
    QCOMPARE(betColour(2), Yellow);
    QCOMPARE(betColour(4), Red);
    runReels();
    QCOMPARE(ledger().stats(GameId::Slots).bet, 2);
    clickBet(4);
    QCOMPARE(form_->slotState().currentBet, 4);
}

void TestSlotForm::reelsStopOneAfterAnother_data() {
    QTest::addColumn<int>("d");
    // d is the stop number of the first reel; the other two follow from it.
    for (int d = 8; d <= 14; ++d) {
        QTest::addRow("d = %d", d) << d;
    }
}

void TestSlotForm::reelsStopOneAfterAnother() {
    QFETCH(int, d);
    const std::uint32_t ms = clockWhere([d](const SlotState& s) { return s.reelStops[0] == d; });
    setClock(ms);
    clickSpin();
    // With d = 8 the stop numbers are 8, 13 and 21. Each reel takes one tick more than its number,
    // so they come to rest in rounds 9, 14 and 22, and the spin lasts 22 rounds.
    QCOMPARE(form_->slotState().reelStops, (std::array<int, 3>{d, d + 5, d + 13}));
    std::array<int, 3> stopRound{};
    const int rounds = runReels(&stopRound);
    QCOMPARE(stopRound, (std::array<int, 3>{d + 1, d + 6, d + 14}));
    QCOMPARE(rounds, d + 14);
    QCOMPARE(form_->slotState().reelTicks, (std::array<int, 3>{d + 1, d + 6, d + 14}));
    // One cue, at the last stop only.
    const auto cues = std::count_if(sounds_.begin(), sounds_.end(),
                                    [](const auto& s) { return s.first == SoundEvent::Cue; });
    QCOMPARE(cues, 1);
}

void TestSlotForm::spinSound_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<SoundLog>("atSpin");
    QTest::addColumn<SoundLog>("atEnd");
    // SPIN first silences everything and then starts the loop; the end of the spin stops the loop
    // before the cue. With sound off no loop is started, so the end has nothing to stop.
    QTest::newRow("sound on") << true
                              << SoundLog{{SoundEvent::StopAll, CueNone},
                                          {SoundEvent::SpinLoop, CueNone}}
                              << SoundLog{{SoundEvent::StopAll, CueNone}};
    // A cue may still sound from an earlier round: SPIN stops it even with sound off.
    QTest::newRow("sound off") << false << SoundLog{{SoundEvent::StopAll, CueNone}} << SoundLog{};
}

void TestSlotForm::spinSound() {
    QFETCH(bool, soundOn);
    QFETCH(SoundLog, atSpin);
    QFETCH(SoundLog, atEnd);
    ledger().soundOn = soundOn;
    setClock(2024);
    clickSpin();
    QCOMPARE(sounds_, atSpin);
    // Emptied here so that the second half of the log holds only what the end of the spin asks
    // for.
    sounds_.clear();
    runReels();
    // The cue goes to PlayCue either way; PlayCue itself stays silent with sound off.
    QCOMPARE(sounds_.size(), atEnd.size() + 1);
    sounds_.pop_back();
    QCOMPARE(sounds_, atEnd);
}

void TestSlotForm::reshowRefreshesOnlyCredits() {
    setClock(31337);
    clickBet(3);
    clickSpin();
    runReels();
    const QString won = text("wontext");
    const QImage top = imageOf(image("R21"));
    const QImage middle = imageOf(image("R32"));
    form_->hide();
    // Changed while the window is hidden, so only showing it again can bring the new number into
    // the label. The win, the pictures and the bet must stay as the last spin left them.
    ledger().credits = 555;
    form_->show();
    QCOMPARE(text("creditstext"), QString("Credits: 555"));
    QCOMPARE(text("wontext"), won);
    QCOMPARE(imageOf(image("R21")), top);
    QCOMPARE(imageOf(image("R32")), middle);
    QCOMPARE(betColour(3), Yellow);
    QCOMPARE(betColour(1), Red);
    QCOMPARE(form_->slotState().currentBet, 3);
}

void TestSlotForm::closingMidSpinIsBooked_data() {
    QTest::addColumn<int>("rounds");
    QTest::addColumn<bool>("soundOn");
    // The spin used has a first stop number of 10, so the reels stop in rounds 11, 16 and 24.
    // Closing after 0 or 7 rounds finds all of them turning; after 20 only the third still is.
    QTest::newRow("closed at once") << 0 << true;
    QTest::newRow("closed mid spin") << 7 << true;
    QTest::newRow("closed with reels 1 and 2 stopped, sound off") << 20 << false;
}

// The main window books the change of credits over the visit; a spin cut short by Exit must
// already be paid when the visit ends, with the reels the timers would have shown.
void TestSlotForm::closingMidSpinIsBooked() {
    QFETCH(int, rounds);
    QFETCH(bool, soundOn);
    const std::uint32_t ms =
        clockWhere([](const SlotState& s) { return s.lastWin > 0 && s.reelStops[0] == 10; });
    QVERIFY(ms > 0);

    // The same spin watched to its end, for comparison.
    setClock(ms);
    // The window keeps this bet, so the second spin below also costs 2 without another click. The
    // clock stays fixed too, which makes it the same spin.
    clickBet(2);
    clickSpin();
    runReels();
    const std::int32_t fullWin = form_->slotState().lastWin;
    QVERIFY(fullWin > 0);
    const QImage fullReel3 = imageOf(image("R33"));

    QTemporaryDir dir;
    // Set before the main window is built, so that it finds the temporary directory as its program
    // directory from the start.
    setProgramDirOverride(dir.path().toStdString() + "/");
    Tmainform main;
    // Filled in after the main window is built, so these values hold whatever its constructor does
    // with the ledger.
    ledger() = PlayerLedger{};
    ledger().credits = 40;
    ledger().soundOn = soundOn;
    // A starting value other than 0 shows that the visit is added to the old total and doesn't
    // replace it.
    ledger().stats(GameId::Slots).netWon = 11;
    main.setGameWindow(GameId::Slots, form_.get());
    form_->hide();
    // Drops the sounds of the comparison spin; the log at the end covers this visit alone.
    sounds_.clear();

    // BitBtn1Click below comes back only when the visit is over, so the player's part is queued
    // beforehand and runs from the event loop inside that call. The locals captured by reference
    // are still alive then.
    QTimer::singleShot(0, this, [&] {
        clickSpin();
        QCOMPARE(running_, (std::array<bool, 3>{true, true, true}));
        for (int round = 1; round <= rounds; ++round) {
            tickRound(running_, round, nullptr);
        }
        std::array<bool, 3> expected{true, true, true};
        // Reel 1 stops in round 11 and reel 2 in round 16. After 20 rounds this gives false,
        // false, true.
        if (rounds >= 11) {
            expected = {false, rounds < 16, true};
        }
        QCOMPARE(running_, expected);
        // The reels still turning get their real timers back, so Exit meets the window as it would
        // be in play.
        for (int reel = 0; reel < 3; ++reel) {
            if (running_[reel]) {
                timers()[reel]->start();
            }
        }
        // This is the Exit button; its click ends the visit.
        click("ktBevelButton2");
    });
    main.BitBtn1Click();

    QVERIFY(!form_->isVisible());
    QCOMPARE(form_->slotState().spinning, false);
    QCOMPARE(form_->slotState().lastWin, fullWin);
    // The visit began with 40 credits: less the bet of 2, plus the whole win, even though the
    // reels were cut short.
    QCOMPARE(ledger().credits, 40 - 2 + fullWin);
    QCOMPARE(ledger().stats(GameId::Slots).netWon, 11 - 2 + fullWin);
    QCOMPARE(text("wontext"), QStringLiteral("Won: %1").arg(fullWin));
    QCOMPARE(text("creditstext"), QStringLiteral("Credits: %1").arg(40 - 2 + fullWin));
    // Reel 3 was still turning in every row when the window closed, so this picture is right only
    // if closing moved it to its final place.
    QCOMPARE(imageOf(image("R33")), fullReel3);
    QVERIFY(form_->spinbutton->isEnabled());
    QCOMPARE(stopTimers(), (std::array<bool, 3>{false, false, false}));
    // The spin loop is stopped, and nothing is played out of sight.
    SoundLog expected{{SoundEvent::StopAll, CueNone}};
    // With sound on these are the two requests of SPIN and the stop at closing; with sound off
    // only SPIN's stop remains. No cue appears in either case.
    if (soundOn) {
        expected = {{SoundEvent::StopAll, CueNone},
                    {SoundEvent::SpinLoop, CueNone},
                    {SoundEvent::StopAll, CueNone}};
    }
    QCOMPARE(sounds_, expected);
    setProgramDirOverride({});
}

// The picture of a won spin: the whole window, not one flat colour, and each reel cell showing
// the symbol the machine settled on as the pay table shows that symbol. The symbols are partly
// clear and the pay table is white where the reels are off-white, so a pixel may differ by as
// much as the two backgrounds do; the red pay line across the middle row is left out.
void TestSlotForm::screenshot() {
    const std::uint32_t ms = clockWhere(
        [](const SlotState& s) { return s.lastWin > 0 && s.lineSymbols[0] == SlotSymbol::Face; });
    setClock(ms);
    clickBet(3);
    clickSpin();
    runReels();
    test::saveShot(form_.get(), QStringLiteral("slotform"));

    const QImage shot = form_->grab().toImage();
    // On a scaled display the picture has more pixels than the window has units, so all positions
    // taken from widgets are multiplied by this ratio.
    const qreal ratio = shot.devicePixelRatio();
    QCOMPARE(shot.size(), form_->size() * ratio);
    const QRgb corner = shot.pixel(0, 0);
    bool oneColour = true;
    // Both loops end at the first pixel that differs from the corner.
    for (int y = 0; y < shot.height() && oneColour; ++y)
        for (int x = 0; x < shot.width() && oneColour; ++x)
            oneColour = shot.pixel(x, y) == corner;
    QVERIFY2(!oneColour, "the picture is one flat colour");

    // Where a control sits in the picture, in its pixels.
    auto pixels = [&](const QWidget* w) {
        return QRectF(QPointF(w->mapTo(form_.get(), QPoint(0, 0))) * ratio,
                      QSizeF(w->size()) * ratio)
            .toRect();
    };
    // The background just above a symbol, in the gap between rows.
    auto background = [&](const QRect& cell) {
        return QColor(shot.pixel(cell.left() + 1, cell.top() - 2));
    };
    auto channelGap = [](QColor a, QColor b) {
        // The largest difference in any one channel: 255, 255, 255 against 250, 252, 255 gives 5.
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue())});
    };
    const QRect payLine = pixels(control("Shape1"));
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row) {
            const SlotSymbol symbol = form_->slotState().reels[reel][row];
            // The state counts reels and rows from 0 and the labels from 1, so reel 0, row 2 is
            // R13.
            const QRect cell = pixels(image(QStringLiteral("R%1%2").arg(reel + 1).arg(row + 1)));
            const QRect shown = pixels(image(QStringLiteral("p%1").arg(int(symbol))));
            // Pixels are compared at equal offsets, which only makes sense if both cells have the
            // same size.
            QCOMPARE(cell.size(), shown.size());
            const int allowed = channelGap(background(cell), background(shown));
            // The tolerance comes from the picture itself, so it needs a limit: with backgrounds
            // far apart it would grow until a wrong symbol passed.
            QVERIFY2(allowed < 16, "the reels' and the pay table's backgrounds are far apart");
            int differing = 0;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x) {
                    const QPoint at = cell.topLeft() + QPoint(x, y);
                    if (!payLine.contains(at) &&
                        channelGap(shot.pixel(at), shot.pixel(shown.topLeft() + QPoint(x, y))) >
                            allowed)
                        ++differing;
                }
            // The placeholders are filled by number, not by position: the name is the third
            // argument and the count the fourth, although the count comes first in the text.
            QVERIFY2(differing == 0,
                     qPrintable(
                         QStringLiteral("reel %1 row %2: %4 pixels differ from the pay table's %3")
                             .arg(reel + 1)
                             .arg(row + 1)
                             .arg(QLatin1String(slotSymbolName(symbol)))
                             .arg(differing)));
        }
}

// Each row: the key, the control whose click it stands for, and whether BET 3 is chosen first.
void TestSlotForm::keysDoWhatClicksDo_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("betThree");
    // The machine must start on another bet than the one the key chooses, or the key would change
    // nothing. Keys 1, 2, 4 and 5 therefore start from BET 3, and key 3 starts from the default
    // BET 1. The digit keys have consecutive codes, so Key_0 + 3 is Key_3.
    for (int bet = 1; bet <= 5; ++bet)
        QTest::addRow("%d bets %d", bet, bet)
            << int(Qt::Key_0 + bet) << QStringLiteral("betsel%1").arg(bet) << (bet != 3);
    QTest::newRow("Space spins") << int(Qt::Key_Space) << "spinbutton" << false;
    QTest::newRow("Enter spins") << int(Qt::Key_Return) << "spinbutton" << true;
    QTest::newRow("keypad Enter spins") << int(Qt::Key_Enter) << "spinbutton" << false;
    QTest::newRow("Escape leaves") << int(Qt::Key_Escape) << "ktBevelButton2" << false;
}

void TestSlotForm::keysDoWhatClicksDo() {
    QFETCH(int, key);
    QFETCH(QString, control);
    test::keyDoesWhatClickDoes(gameKeys(), key, control);
}

void TestSlotForm::keysDoNothingWhenUnusableOrHeld_data() {
    // The same keys and controls serve both tests, including the "betThree" column that gameKeys
    // reads.
    keysDoWhatClicksDo_data();
}

void TestSlotForm::keysDoNothingWhenUnusableOrHeld() {
    QFETCH(int, key);
    QFETCH(QString, control);
    test::keyDoesNothingWhenUnusableOrHeld(gameKeys(), key, control);
    // A failed check inside the helper only leaves the helper, so the failure has to be asked for
    // here.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(sounds_.empty());

    // SPIN is unusable while the reels turn: Space then starts no second spin.
    standMachine(false);
    test::pressKey(form_.get(), Qt::Key_Space);
    // Holds the spin open, so the second Space surely falls in mid spin. The first one has taken
    // the bet of 1 from 100; a second spin would leave 98 and start the timers again.
    stopTimers();
    QCOMPARE(ledger().credits, 99);
    test::pressKey(form_.get(), Qt::Key_Space);
    QCOMPARE(ledger().credits, 99);
    QVERIFY(!timers()[0]->isActive());
}

void TestSlotForm::keysAreInTheTooltips() {
    for (int bet = 1; bet <= 5; ++bet)
        QVERIFY(control(QStringLiteral("betsel%1").arg(bet))
                    ->toolTip()
                    .contains(QStringLiteral("(%1)").arg(bet)));
    QVERIFY(control("spinbutton")->toolTip().contains("(Space, Enter)"));
    QVERIFY(control("ktBevelButton2")->toolTip().contains("(Esc)"));
    // Neither button takes the focus, so Space never reaches Exit.
    QCOMPARE(control("spinbutton")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(control("ktBevelButton2")->focusPolicy(), Qt::NoFocus);
}

// What a screen reader hears through a spin: the bets, each reel's symbols, the win.
void TestSlotForm::spokenNames() {
    // Indexed by the number of the symbol, in the same order as the pay table pictures, with the
    // blank at 0.
    static const char* const names[] = {"blank", "cherry", "face",  "star",
                                        "ant",   "chick",  "dollar"};
    QCOMPARE(test::spokenName(control("betsel1")), QStringLiteral("Bet 1, chosen"));
    QCOMPARE(test::spokenName(control("betsel4")), QStringLiteral("Bet 4"));
    QCOMPARE(test::spokenRole(control("betsel4")), QAccessible::Button);
    // The bet is changed by key here, and the spoken names of both the old and the new choice have
    // to follow.
    test::pressKey(form_.get(), Qt::Key_4);
    QCOMPARE(test::spokenName(control("betsel1")), QStringLiteral("Bet 1"));
    QCOMPARE(test::spokenName(control("betsel4")), QStringLiteral("Bet 4, chosen"));

    setClock(clockWhere([](const SlotState& s) { return s.lastWin > 0; }));
    test::pressKey(form_.get(), Qt::Key_Space);
    // The spin was started by key and not by clickSpin, so the timers are taken over here;
    // runReels needs running_.
    running_ = stopTimers();
    runReels();
    const SlotState& state = form_->slotState();
    QVERIFY(state.lastWin > 0);
    for (int reel = 1; reel <= 3; ++reel) {
        // Row 0 is the cell above the line, 1 the line itself and 2 the cell below.
        const auto symbol = [&](int row) {
            return QLatin1String(names[int(state.reels[std::size_t(reel - 1)][std::size_t(row)])]);
        };
        // Reel 2 gives 2 * 10 + 1 = 21, which names the cell R21.
        QCOMPARE(test::spokenName(image(QStringLiteral("R%1").arg(reel * 10 + 1))),
                 QStringLiteral("Reel %1, above: %2").arg(reel).arg(symbol(0)));
        QCOMPARE(test::spokenName(image(QStringLiteral("R%1").arg(reel * 10 + 2))),
                 QStringLiteral("Reel %1: %2").arg(reel).arg(symbol(1)));
        QCOMPARE(test::spokenName(image(QStringLiteral("R%1").arg(reel * 10 + 3))),
                 QStringLiteral("Reel %1, below: %2").arg(reel).arg(symbol(2)));
    }
    QCOMPARE(test::spokenName(label("wontext")), QStringLiteral("Won: %1").arg(state.lastWin));
    QCOMPARE(test::spokenName(control("spinbutton")), QStringLiteral("SPIN"));
}

// Supplies main with an application object for the widgets. The class with Q_OBJECT is defined in
// a source file, so its generated code has to be included below it.
QTEST_MAIN(TestSlotForm)
#include "tst_slotswindow.moc"
