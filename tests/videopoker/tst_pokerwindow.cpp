// The three video poker windows: clicks on the bar, the pay table and the cards, read back.
#include "common/cardfacenames.h"
#include "common/gamekeys.h"
#include "common/keytest.h"
#include "common/privatesettings.h"
#include "common/windowtest.h"
#include "core/odds/coach.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/rules/poker.h"
#include "core/rules/random.h"
#include "platform/art/cardfaces.h"
#include "platform/odds/oddsjobs.h"
#include "platform/odds/oddsservice.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/soundform.h"
#include "platform/widgets/spinbutton.h"
#include "shell/mainwindow.h"
#include "videopoker/deuceswild.h"
#include "videopoker/jacksorbetter.h"
#include "videopoker/jokerswild.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace velmora;

namespace {

// The values go through the test data tables as plain ints and also index the machines array in
// keyRows, so the order here must match the order of the names there.
enum MachineRow { Jacks, Jokers, Deuces };

// Cell and panel colours are compared for exact equality, so these must equal what the windows
// paint: Teal for the lit pay line, LightRed for the bet's column, ButtonFace for a panel at rest.
const QColor Teal(0, 128, 128);
const QColor LightRed(255, 128, 128);
const QColor ButtonFace(240, 240, 240);

// Callers see only the common base type, so one test body runs against all three windows. The
// default branch serves Deuces and also gives every int a return value.
std::unique_ptr<VideoPokerWindow> makeTable(int machine) {
    switch (machine) {
    case Jacks:
        return std::make_unique<Tstudform>();
    case Jokers:
        return std::make_unique<Tjokersform>();
    default:
        return std::make_unique<Tdeucesform>();
    }
}

// The column is declared int and the enum values are cast to match, because QFETCH(int, machine)
// insists on exactly the type the column was declared with.
void addMachineRows() {
    QTest::addColumn<int>("machine");
    QTest::newRow("jacks") << int(Jacks);
    QTest::newRow("jokers") << int(Jokers);
    QTest::newRow("deuces") << int(Deuces);
}

} // namespace

// A typical test picks the clock value, builds the window with makeTable, drives it through the
// inherited click and spin helpers, and compares labels, colours, window state and ledger with a
// hand worked out beforehand. The window is owned by form, and nearly every helper dereferences
// it, so form must be set before they are called.
class TestVideoPokerTable : public QObject, public test::WindowTest {
    Q_OBJECT

    std::unique_ptr<VideoPokerWindow> form;
    // Collects the messages the program would show the player, through the sink installed in
    // initTestCase. Emptied before each test, so its size tells how many messages that test
    // caused.
    QStringList infos;

    // Asked afresh at each use, so the inherited helpers follow form when a test replaces the
    // window. It is null until makeTable's result has been stored.
    QWidget* testedWindow() const override { return form.get(); }
    Machine machineKind() const { return form->state.machine; }
    // Returns a reference into the ledger, so a test can assign through it as well as read. Which
    // game it means depends on the window that form holds at the moment of the call.
    GameStats& stats() { return ledger().stats(videoPokerGame(machineKind())); }
    AlignGrid* grid() { return control<AlignGrid>("StringAlignGrid1"); }
    QLabel* cardPicture(int slot) { return label(QStringLiteral("card%1").arg(slot)); }
    // Aims at the middle of the cell's rectangle, which keeps the click away from the borders
    // where a neighbouring cell could take it.
    void clickCell(int column, int row) {
        click("StringAlignGrid1", grid()->cellRect(column, row).center());
    }
    // The control's name differs between the machines: Panel4 on Jacks and Jokers, discardall on
    // Deuces. Tests therefore ask the window and do not spell the name out.
    QString discardAllName() { return form->machineDescription().discardAllName; }

    // The face a card picture shows, by name; "" before the first deal.
    QString shownFace(int slot) {
        // Faces are recognised by the pixmap's cache key, not by comparing pixels. This works as
        // long as the label shows the very pixmap that cardFace hands out; a scaled or redrawn
        // copy has another key and matches no name.
        const QPixmap shown = cardPicture(slot)->pixmap();
        if (shown.isNull())
            return {};
        for (const QString& name : test::allFaceNames())
            if (cardFace(name).cacheKey() == shown.cacheKey())
                return name;
        // A picture that matches no known face gets a name of its own, so a comparison fails
        // visibly and is not mistaken for the empty slot's "".
        return QStringLiteral("?");
    }
    QStringList shownFaces() {
        QStringList faces;
        for (int k = 1; k <= 5; ++k)
            faces << shownFace(k);
        return faces;
    }
    // The machine takes part in the naming, since the same card number can have a different face
    // on another machine, so form must be set here too.
    QStringList faceNames(const Hand& hand) {
        QStringList names;
        for (CardNumber n : hand)
            names << QString::fromStdString(cardFaceName(machineKind(), n));
        return names;
    }

    // What the table's next deal and draw will be, worked out with the core's own shuffle.
    struct Foreseen {
        Hand dealt{};
        Hand drawnAll{}; // after a draw with nothing held
        HandCategory dealtCategory = 0;
        HandCategory drawnCategory = 0;
    };
    // Works on a copy of the window's deck, so the window itself is not disturbed, though the
    // global seed is overwritten. It starts from the deck's present order and therefore foretells
    // only the next deal: call it before clicking DEAL, with the clock standing at the same ms
    // when the click comes.
    Foreseen foresee(std::uint32_t ms) {
        CardDeck deck = form->state.deck;
        seed = ms;
        exchangePass(deck, deck.size());
        Foreseen f;
        dealHand(deck, f.dealt);
        f.dealtCategory = evaluateHand(machineKind(), f.dealt);
        // drawnAll gets a deal of its own because drawCards overwrites the hand it is given, and
        // f.dealt must stay as it was for the tests that hold cards.
        dealHand(deck, f.drawnAll);
        drawCards(deck, f.drawnAll, HeldFlags{});
        f.drawnCategory = evaluateHand(machineKind(), f.drawnAll);
        return f;
    }
    // Fixes the clock at the first millisecond whose deal passes `wanted`.
    Foreseen fixDeal(const std::function<bool(const Foreseen&)>& wanted) {
        // Candidates are tried in rising order, so the result is the same on every run. The bound
        // keeps a condition that no deal meets from looping for ever.
        for (std::uint32_t ms = 0; ms < 200000; ++ms) {
            const Foreseen f = foresee(ms);
            if (wanted(f)) {
                // The lambda copies ms, so the clock goes on giving this value after the loop has
                // ended. It stays fixed until init puts the clock back to 0 or another test sets
                // it.
                setClockSource([ms] { return ms; });
                return f;
            }
        }
        // qFatal ends the whole test program and does not return, which is why no value follows
        // it.
        qFatal("no millisecond deals the hand asked for");
    }
    // The name stays on the shared sound form until another cue replaces it. The tests that read
    // it switch soundOn on first, because init switches it off.
    QString lastCue() { return soundform->Wave1->WaveName; }

private slots:
    void initTestCase() {
        // Installed once for the whole run. The lambda keeps this, so it writes to the same infos
        // list in each test.
        setInfoSink([this](const std::string& t) { infos << QString::fromStdString(t); });
        // lastCue dereferences this global, so the form is made before the first test and deleted
        // after the last one.
        soundform = new Tsoundform;
    }
    void cleanupTestCase() {
        delete soundform;
        // The global outlives the test object's use of it, so it is nulled to leave no pointer to
        // the deleted form.
        soundform = nullptr;
    }

    // Qt Test runs this before each data row, and standTable calls it by hand as well. It leaves
    // the ledger with 100 credits, which is the figure the credit sums in the tests start from: a
    // bet of 3 leaves 97, for example.
    void init() {
        // A constant clock makes the next deal equal to foresee(0) for a window that has not dealt
        // yet.
        setClockSource([] { return std::uint32_t{0}; });
        ledger().credits = 100;
        ledger().soundOn = false;
        // The ledger is shared by all tests, so the counts left by one row would otherwise add to
        // the next row's bet and played figures.
        for (GameId game : AllGames)
            ledger().stats(game) = GameStats{};
        infos.clear();
    }
    // Runs even when a check has failed and left the test function early, so the window never
    // lives on into the next row.
    void cleanup() { form.reset(); }

    // Holds what differs between the three windows. The handler is written as a full signature
    // with its parentheses, because that is the form indexOfSlot looks up.
    void freshWindow_data() {
        QTest::addColumn<int>("machine");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<double>("upFactor");
        QTest::addColumn<QString>("discardAll");
        QTest::addColumn<QString>("dealHandler");
        QTest::newRow("jacks") << int(Jacks) << "Velmora Casino - Jacks or Better Poker" << 667
                               << 1.18 << "Panel4"
                               << "dealbuttonClick()";
        QTest::newRow("jokers") << int(Jokers) << "Velmora Casino - Jokers Wild Poker" << 666
                                << 1.15 << "Panel4"
                                << "dealbuttonClick()";
        QTest::newRow("deuces") << int(Deuces) << "Velmora Casino - Deuces Wild Poker" << 670
                                << 1.15 << "discardall"
                                << "dealclick()";
    }
    void freshWindow() {
        QFETCH(int, machine);
        QFETCH(QString, caption);
        QFETCH(int, clientWidth);
        QFETCH(double, upFactor);
        QFETCH(QString, discardAll);
        QFETCH(QString, dealHandler);
        form = makeTable(machine);
        QCOMPARE(form->windowTitle(), caption);
        // The resulting scale is called like a function to turn a design length into pixels on the
        // current screen. Expected sizes go through it, so the checks hold on any screen
        // resolution.
        const LayoutScale expected = LayoutScale::compute(
            120, clientWidth, 570, upFactor, LayoutScale::screenPpi(), LayoutScale::screenWidth());
        QCOMPARE(form->size(), QSize(expected(clientWidth), expected(506)));
        // Equal minimum and maximum sizes mean the player cannot resize the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        // indexOfSlot gives -1 when the class has no slot with that signature, and 0 is a valid
        // index.
        QVERIFY(form->metaObject()->indexOfSlot(dealHandler.toLatin1()) >= 0);
        // Checked on its own first, since the next line dereferences the pointer.
        QVERIFY(panel(discardAll));
        QCOMPARE(panel(discardAll)->caption(), QString("Discard All"));
        QCOMPARE(text("showbet"), QString("Bet: 1"));
        QCOMPARE(text("showwin"), QString("Won: 0"));
        QCOMPARE(text("showcredits"), QString("Credits: 100"));
        QCOMPARE(text("cmessage"), QString());
        QCOMPARE(panel("dealbutton")->caption(), QString("DEAL"));
        QVERIFY(panel("dealbutton")->usable());
        QVERIFY(panel("exit")->usable());
        // Five empty names: before the first deal no slot has a picture at all, not even a card
        // back.
        QCOMPARE(shownFaces(), QStringList(5, QString()));
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(panel(QStringLiteral("draw%1").arg(k))->caption(), QString("DRAW"));
            QCOMPARE(cardPicture(k)->size(), QSize(expected(80), expected(104)));
        }

        // The pay table shows the machine's table; the bet's column is light red.
        const int rows = payTable(form->state.machine).rowCount();
        const QFontMetrics names(grid()->font());
        QCOMPARE(grid()->rowCount(), rows);
        QCOMPARE(grid()->columnCount(), 6);
        for (int row = 0; row < rows; ++row) {
            // Grid rows run in the pay table's order. Column 0 holds the names and columns 1 to 5
            // the pays for those bets, so a column number can be used directly as a bet.
            QCOMPARE(grid()->cell(0, row), QString(payTable(form->state.machine).name(row)));
            QVERIFY2(names.horizontalAdvance(grid()->cell(0, row)) + 6 <= grid()->columnWidth(0),
                     qPrintable(grid()->cell(0, row))); // the name is not cut off
            for (int bet = 1; bet <= 5; ++bet)
                QCOMPARE(grid()->cell(bet, row),
                         QString::number(payTable(form->state.machine).cell(row, bet)));
            QCOMPARE(grid()->rowHeight(row), grid()->rowHeight(0));
            // A new window stands at bet 1, so column 1 carries the bet's colour while the other
            // columns, the names included, stay white.
            QCOMPARE(grid()->cellBackground(1, row), LightRed);
            QCOMPARE(grid()->cellBackground(2, row), QColor(Qt::white));
            QCOMPARE(grid()->cellBackground(0, row), QColor(Qt::white));
        }
        // Only the first pay column serves as a yardstick below: columns 2 to 5 must be as wide as
        // column 1, whatever that width is.
        QCOMPARE(grid()->columnWidth(0), expected(110));
        for (int column = 2; column <= 5; ++column)
            QCOMPARE(grid()->columnWidth(column), grid()->columnWidth(1));
        QCOMPARE(grid()->font().bold(), true);
    }

    void creditCheck_data() { addMachineRows(); }
    // Tries a bet above the credits and then one exactly equal to them. A refused deal must change
    // nothing: no stake taken, no stake counted, no cards shown, no hand begun.
    void creditCheck() {
        QFETCH(int, machine);
        ledger().credits = 3;
        form = makeTable(machine);
        // Four steps up from the starting bet of 1 reach 5, which is more than the 3 credits.
        for (int i = 0; i < 4; ++i)
            spin(true);
        QCOMPARE(text("showbet"), QString("Bet: 5"));
        click("dealbutton");
        QCOMPARE(infos, QStringList{"You do not have enough credits to bet that much."});
        QCOMPARE(ledger().credits, 3);
        QCOMPARE(text("showcredits"), QString("Credits: 3"));
        QCOMPARE(stats().bet, 0);
        QCOMPARE(panel("dealbutton")->caption(), QString("DEAL"));
        QCOMPARE(shownFaces(), QStringList(5, QString()));
        QCOMPARE(form->state.handInProgress, false);

        // Two steps down bring the bet from 5 to 3. A stake equal to the credits is allowed and
        // takes them to 0.
        spin(false);
        spin(false);
        QCOMPARE(text("showbet"), QString("Bet: 3"));
        click("dealbutton");
        // Still the one message from the refused deal, so the accepted deal added none.
        QCOMPARE(infos.size(), 1);
        QCOMPARE(ledger().credits, 0);
        QCOMPARE(text("showcredits"), QString("Credits: 0"));
        QCOMPARE(stats().bet, 3);
        // The stake is counted at the deal but the hand only at the draw, so bet is already 3
        // while played is still 0.
        QCOMPARE(stats().played, 0);
        QCOMPARE(panel("dealbutton")->caption(), QString("DRAW"));
        QVERIFY(!shownFace(1).isEmpty());
    }

    void spinLimits_data() { addMachineRows(); }
    // The bet stays within 1 to 5: a step down from 1 has no effect, and of the five steps up only
    // four count.
    void spinLimits() {
        QFETCH(int, machine);
        form = makeTable(machine);
        spin(false);
        QCOMPARE(text("showbet"), QString("Bet: 1"));
        QCOMPARE(form->state.currentBet, 1);
        QCOMPARE(grid()->cellBackground(1, 0), LightRed);
        for (int i = 0; i < 5; ++i)
            spin(true);
        QCOMPARE(text("showbet"), QString("Bet: 5"));
        QCOMPARE(form->state.currentBet, 5);
        QCOMPARE(grid()->cellBackground(5, 0), LightRed);
        QCOMPARE(grid()->cellBackground(4, 0), QColor(Qt::white));
        QCOMPARE(grid()->cellBackground(1, 0), QColor(Qt::white));
        // One step down must give 4 at once. Had the surplus step up been remembered, the bet
        // would still read 5 here.
        spin(false);
        QCOMPARE(text("showbet"), QString("Bet: 4"));
        QCOMPARE(grid()->cellBackground(4, 0), LightRed);
        QCOMPARE(grid()->cellBackground(5, 0), QColor(Qt::white));
    }

    // The pays are unique within their tables: "28" is the straight (Jacks) or full house
    // (Jokers) at 4, "52" Deuces Wild's straight flush at 4.
    void clickOnPayChoosesBet_data() {
        QTest::addColumn<int>("machine");
        QTest::addColumn<QString>("pay");
        QTest::newRow("jacks 28") << int(Jacks) << "28";
        QTest::newRow("jokers 28") << int(Jokers) << "28";
        QTest::newRow("deuces 52") << int(Deuces) << "52";
    }
    void clickOnPayChoosesBet() {
        QFETCH(int, machine);
        QFETCH(QString, pay);
        form = makeTable(machine);
        // If no cell holds the pay, x stays -1 and the comparison below fails before any click is
        // made outside the grid.
        QPoint at(-1, -1);
        for (int row = 0; row < grid()->rowCount(); ++row)
            for (int column = 0; column < 6; ++column)
                if (grid()->cell(column, row) == pay)
                    at = QPoint(column, row);
        // The column is the bet, so finding the pay in column 4 is what makes "Bet: 4" the right
        // answer after the click.
        QCOMPARE(at.x(), 4);
        clickCell(at.x(), at.y());
        QCOMPARE(text("showbet"), QString("Bet: 4"));
        QCOMPARE(form->state.currentBet, 4);
        QCOMPARE(grid()->cellBackground(4, 0), LightRed);
        QCOMPARE(grid()->cellBackground(1, 0), QColor(Qt::white));
        clickCell(0, at.y()); // the line names choose nothing
        QCOMPARE(text("showbet"), QString("Bet: 4"));
        QCOMPARE(grid()->cellBackground(4, 0), LightRed);
        QCOMPARE(grid()->cellBackground(0, 0), QColor(Qt::white));
        spin(true); // the arrows go on from the clicked bet
        QCOMPARE(text("showbet"), QString("Bet: 5"));
    }

    void betFixedWhileDealt_data() { addMachineRows(); }
    void betFixedWhileDealt() {
        QFETCH(int, machine);
        form = makeTable(machine);
        // Column 2 chooses bet 2; the row plays no part in the choice.
        clickCell(2, 3);
        QCOMPARE(text("showbet"), QString("Bet: 2"));
        // Must come before the deal, because the forecast is worked out from the deck as it stands
        // ahead of the shuffle.
        const Foreseen f = foresee(0);
        click("dealbutton");
        // While a hand is dealt neither the arrows nor the pay table may move the bet. The steps
        // are uneven, one up and two down, so that they would not cancel out if they were obeyed.
        spin(true);
        spin(false);
        spin(false);
        clickCell(4, 5);
        QCOMPARE(text("showbet"), QString("Bet: 2"));
        QCOMPARE(form->state.currentBet, 2);
        QCOMPARE(grid()->cellBackground(2, 0), LightRed);
        QCOMPARE(grid()->cellBackground(4, 0), QColor(Qt::white));
        // With all five held the draw changes no card, so the category foreseen for the deal also
        // decides the pay.
        click("holdall");
        click("dealbutton");
        // rowOf is negative for a category without a pay line, and such a hand wins 0. The bet is
        // 2, so the pay comes from column 2 and the credits end at 100 - 2 + won.
        const int row = payTable(machineKind()).rowOf(f.dealtCategory);
        const int won = row < 0 ? 0 : payTable(machineKind()).cell(row, 2);
        QCOMPARE(ledger().credits, 98 + won);
        QCOMPARE(text("showwin"), QStringLiteral("Won: %1").arg(won));
        clickCell(4, 5); // between hands the table chooses again
        QCOMPARE(text("showbet"), QString("Bet: 4"));
    }

    // The dealt hand lights its line at once, but credits rise only at DRAW; holding all five
    // pays the same hand from the grid cell of the bet's column.
    // The coach: while off nothing of it shows; on, the best hold is marked on the cards and
    // the line under them gives its value and the current hold's, as the holds change; a worse
    // hold at DRAW is recorded as a mistake at the difference of the two values, with its note,
    // which the next DEAL clears. The HOLD buttons stay the player's.
    void coachMarksTheBestHold_data() { addMachineRows(); }
    void coachMarksTheBestHold() {
        QFETCH(int, machine);
        const test::PrivateSettings settings;
        form = makeTable(machine);
        // isVisible is false for any child of a window that is not shown, so without this the
        // checks that the coach's labels are hidden would pass for the wrong reason.
        form->show();
        CoachStore& coach = CoachStore::instance();
        const GameId game = videoPokerGame(machineKind());
        // Any hand will do, so the first candidate is taken and the clock stands at 0.
        fixDeal([](const Foreseen&) { return true; });
        click("dealbutton");
        QVERIFY(!label("coachline")->isVisible());
        for (int k = 1; k <= 5; ++k)
            QVERIFY(!label(QStringLiteral("keep%1").arg(k))->isVisible());

        // Switched on in the middle of a hand: the coach has to take up the cards already dealt
        // and not wait for the next deal.
        QVERIFY(coach.setEnabled(true));
        QVERIFY(label("coachline")->isVisible());
        // The advice arrives later, through the event loop. The macro keeps that loop running and
        // gives up after 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!label("coachline")->text().contains("working"), 20000);
        // Worked out a second time here, directly from the window's state, to be compared with
        // what the window obtained through its own route.
        const PokerAdvice advice = advisePoker(form->state);
        QCOMPARE(form->coachAdvice.best, advice.best);
        for (int k = 1; k <= 5; ++k) {
            // Bit k - 1 of the mask stands for slot k. A best hold of binary 00101, for example,
            // must show keep1 and keep3 and leave the other three hidden.
            QCOMPARE(label(QStringLiteral("keep%1").arg(k))->isVisible(),
                     bool(advice.best & (1 << (k - 1))));
            QVERIFY(!form->state.held[k - 1]); // nothing held for the player
        }
        const QString bestName =
            QString::fromStdString(holdName(machineKind(), form->state.hand, advice.best));
        QVERIFY2(label("coachline")->text().contains(bestName),
                 qPrintable(label("coachline")->text()));

        // The machine's strategy chart at this bet is built behind the first advice; from then
        // on the coach quotes the line that decides the hand, when the chart plays it as best
        // play does.
        const VideoPokerMachine& table = suiteMachineTable(machineKind());
        const QString chartKey = strategyChartsKey(table, form->state.currentBet);
        // The chart is ready only when its result appears in the cache under this key. The key
        // includes the bet, so the bet must not change between here and the checks below.
        QTRY_VERIFY_WITH_TIMEOUT(OddsService::instance().cached(chartKey).has_value(), 60000);
        // The cache stores untyped results. any_cast throws if the stored type is not exactly this
        // vector, so the type named here must follow what the chart job delivers.
        const auto charts =
            std::any_cast<std::vector<StrategyChart>>(*OddsService::instance().cached(chartKey));
        const ChartDecision decision = chartDecision(charts.back(), form->state);
        // The quote is expected only when the chart's hold is the best hold. When the two differ,
        // the tooltip has to stay empty, since quoting the line would argue against the advice.
        const QString quote = decision.mask == advice.best
                                  ? QStringLiteral("Strategy chart, ") +
                                        QString::fromStdString(chartQuote(charts.back(), decision))
                                  : QString();
        QVERIFY(decision.line >= 1);
        // The window may take up the chart a little after it lands in the cache, so the tooltip is
        // waited for and not read once.
        QTRY_COMPARE(label("coachline")->toolTip(), quote);
        if (!quote.isEmpty())
            QVERIFY(quote.contains(QStringLiteral("line %1: ").arg(decision.line)));

        // A hold worth less than the best: the same with the first slot the other way.
        const int worse = advice.best ^ 1;
        // The loss must be a real one, because a hold of equal value would not be counted as a
        // mistake further down.
        QVERIFY(advice.values[worse] < advice.values[advice.best]);
        // Each click toggles a slot, so only the slots that differ from the wanted mask are
        // clicked. Clicking one that already agrees would undo it.
        for (int k = 1; k <= 5; ++k)
            if (((worse >> (k - 1)) & 1) != int(form->state.held[k - 1]))
                click(QStringLiteral("draw%1").arg(k));
        QCOMPARE(holdMask(form->state.held), worse);
        QVERIFY(label("coachline")
                    ->text()
                    .contains(QStringLiteral("your hold %1").arg(advice.values[worse], 0, 'f', 2)));

        // Taken as a copy just before the draw, so the comparison shows what this one decision
        // added, whatever the record held already.
        const CoachRecord before = coach.runRecord(game);
        click("dealbutton"); // DRAW
        const CoachRecord after = coach.runRecord(game);
        QCOMPARE(after.decisions, before.decisions + 1);
        QCOMPARE(after.mistakes, before.mistakes + 1);
        QCOMPARE(after.cost - before.cost, advice.values[advice.best] - advice.values[worse]);
        QVERIFY(label("coachline")->text().startsWith("Best was " + bestName + ": "));
        QCOMPARE(label("coachline")->toolTip(), quote); // the dealt hand's line, until DEAL
        // The marks belong to the choice before the draw, so they go once it is made, while the
        // line keeps its verdict until the next deal.
        for (int k = 1; k <= 5; ++k)
            QVERIFY(!label(QStringLiteral("keep%1").arg(k))->isVisible());

        click("dealbutton"); // the next DEAL
        QVERIFY(!label("coachline")->text().startsWith("Best was"));
        QVERIFY(infos.isEmpty());
        // The store is shared by the whole program, so the coach is switched off again; the same
        // call shows that the line disappears at once.
        coach.setEnabled(false);
        QVERIFY(!label("coachline")->isVisible());
    }

    // Category numbers are per machine: the flush is 5 on Jacks, 4 on Jokers and 3 on Deuces.
    void dealtFlushPaysAtDraw_data() {
        QTest::addColumn<int>("machine");
        QTest::addColumn<int>("flush");
        QTest::newRow("jacks") << int(Jacks) << 5;
        QTest::newRow("jokers") << int(Jokers) << 4;
        QTest::newRow("deuces") << int(Deuces) << 3;
    }
    void dealtFlushPaysAtDraw() {
        QFETCH(int, machine);
        QFETCH(int, flush);
        form = makeTable(machine);
        // init leaves the sound off, and lastCue needs a cue from this round.
        ledger().soundOn = true;
        // Two steps up make the bet 3, so the stake takes 100 credits down to 97 and the pay comes
        // from column 3.
        spin(true);
        spin(true);
        const Foreseen f = fixDeal([&](const Foreseen& f) { return f.dealtCategory == flush; });
        click("dealbutton");
        const int row = payTable(machineKind()).rowOf(flush);
        // Ties the category number in the data row to the line's printed name, so a wrong number
        // is caught here and not taken for a wrong pay.
        QCOMPARE(grid()->cell(0, row), QString("Flush"));
        QCOMPARE(shownFaces(), faceNames(f.dealt));
        // Column 0 is the one to look at, since the bet's column does not take the lit colour.
        for (int r = 0; r < grid()->rowCount(); ++r)
            QCOMPARE(grid()->cellBackground(0, r), r == row ? Teal : QColor(Qt::white));
        // Only the stake has moved so far. The line is lit, but the win is not yet shown or
        // credited.
        QCOMPARE(ledger().credits, 97);
        QCOMPARE(text("showwin"), QString("Won: 0"));
        QCOMPARE(stats().bet, 3);
        QCOMPARE(stats().played, 0);

        click("holdall");
        click("dealbutton");
        const int pay = grid()->cell(3, row).toInt();
        QCOMPARE(pay, payTable(machineKind()).cell(row, 3));
        QCOMPARE(shownFaces(), faceNames(f.dealt));
        QCOMPARE(ledger().credits, 97 + pay);
        QCOMPARE(text("showcredits"), QStringLiteral("Credits: %1").arg(97 + pay));
        QCOMPARE(text("showwin"), QStringLiteral("Won: %1").arg(pay));
        QCOMPARE(text("cmessage"), QString("GAME OVER"));
        QCOMPARE(panel("dealbutton")->caption(), QString("DEAL"));
        QCOMPARE(grid()->cellBackground(0, row), Teal);
        QCOMPARE(stats().played, 1);
        // Still 3, so the draw counts the hand without booking the stake a second time.
        QCOMPARE(stats().bet, 3);
        QCOMPARE(lastCue(), QString("winner"));
    }

    // The pay is the number in the grid's cell, so a cell that reads differently pays that.
    void payComesFromTheGridCell() {
        form = makeTable(Jacks);
        const Foreseen f = fixDeal([](const Foreseen& f) { return f.dealtCategory > 0; });
        const int row = payTable(machineKind()).rowOf(f.dealtCategory);
        // The cell is changed after the window filled its grid and before the deal. Bet 1 reads
        // column 1, so 999 is paid in place of the table's own figure and the credits end at 100 -
        // 1 + 999 = 1098.
        grid()->setCell(1, row, "999");
        click("dealbutton");
        click("holdall");
        click("dealbutton");
        QCOMPARE(text("showwin"), QString("Won: 999"));
        QCOMPARE(ledger().credits, 99 + 999);
    }

    // With nothing held DRAW replaces all five from deck positions 6..10.
    void drawWithNothingHeld_data() { addMachineRows(); }
    void drawWithNothingHeld() {
        QFETCH(int, machine);
        form = makeTable(machine);
        ledger().soundOn = true;
        const Foreseen f = foresee(0);
        if (machine == Jacks) {
            // Literal card numbers pin the shuffle itself. The other comparisons use the same core
            // code on both sides, so a changed shuffle would alter both and go unnoticed.
            QCOMPARE(f.dealt, (Hand{38, 44, 4, 3, 34}));
            QCOMPARE(f.drawnAll, (Hand{16, 41, 11, 22, 35}));
        }
        click("dealbutton");
        QCOMPARE(shownFaces(), faceNames(f.dealt));
        QCOMPARE(ledger().credits, 99);
        click("dealbutton");
        QCOMPARE(shownFaces(), faceNames(f.drawnAll));
        // The pay now follows the drawn hand, not the dealt one.
        const int row = payTable(machineKind()).rowOf(f.drawnCategory);
        const int won = row < 0 ? 0 : payTable(machineKind()).cell(row, 1);
        QCOMPARE(text("showwin"), QStringLiteral("Won: %1").arg(won));
        QCOMPARE(ledger().credits, 99 + won);
        QCOMPARE(lastCue(), QString(won > 0 ? "winner" : "winno"));
        // When the drawn hand pays nothing, row is negative and equals no r, so the loop then
        // demands that every line is white, including one lit at the deal.
        for (int r = 0; r < grid()->rowCount(); ++r)
            QCOMPARE(grid()->cellBackground(0, r), r == row ? Teal : QColor(Qt::white));
    }

    void losingHandPlaysNoWin() {
        form = makeTable(Jacks);
        ledger().soundOn = true;
        // Category 0 is a hand that pays nothing. It is held in full below, so the draw cannot
        // improve it.
        fixDeal([](const Foreseen& f) { return f.dealtCategory == 0; });
        click("dealbutton");
        click("holdall");
        click("dealbutton");
        QCOMPARE(text("showwin"), QString("Won: 0"));
        QCOMPARE(ledger().credits, 99);
        QCOMPARE(lastCue(), QString("winno"));
        for (int r = 0; r < grid()->rowCount(); ++r)
            QCOMPARE(grid()->cellBackground(0, r), QColor(Qt::white));
    }

    // The bet's column keeps its colour where it crosses the lit row.
    void crossingCellKeepsColumnColour_data() { addMachineRows(); }
    void crossingCellKeepsColumnColour() {
        QFETCH(int, machine);
        form = makeTable(machine);
        // Column 3 makes the bet 3, an inner column, so that the lit line can be checked on both
        // sides of the crossing.
        clickCell(3, 0);
        const Foreseen f = fixDeal([](const Foreseen& f) { return f.dealtCategory > 0; });
        click("dealbutton");
        const int row = payTable(machineKind()).rowOf(f.dealtCategory);
        QCOMPARE(grid()->cellBackground(3, row), LightRed);
        QCOMPARE(grid()->cellBackground(0, row), Teal);
        QCOMPARE(grid()->cellBackground(2, row), Teal);
        QCOMPARE(grid()->cellBackground(5, row), Teal);
        const int other = row == 0 ? 1 : 0;
        QCOMPARE(grid()->cellBackground(3, other), LightRed);
        QCOMPARE(grid()->cellBackground(2, other), QColor(Qt::white));
    }

    // A click on a draw panel, a frame or a card picture holds; the marks stay after the draw
    // until the next DEAL clears them.
    void holding_data() { addMachineRows(); }
    void holding() {
        QFETCH(int, machine);
        form = makeTable(machine);
        // Before a deal there is nothing to hold, so the click must leave both the caption and the
        // flags alone.
        click("draw1"); // no hand yet
        QCOMPARE(panel("draw1")->caption(), QString("DRAW"));
        QCOMPARE(form->state.held, HeldFlags{});
        const Foreseen f = foresee(0);
        click("dealbutton");

        // The three kinds of control act on the same flag: the panel sets slot 2, the frame around
        // it releases the slot again, and the picture sets slot 4.
        click("draw2");
        QCOMPARE(panel("draw2")->caption(), QString("HOLD"));
        QCOMPARE(panel("draw2")->color(), QColor(Qt::red));
        QCOMPARE(panel("hold2")->color(), QColor(Qt::yellow));
        click("hold2", QPoint(2, 2)); // the frame's edge
        QCOMPARE(panel("draw2")->caption(), QString("DRAW"));
        QCOMPARE(panel("draw2")->color(), ButtonFace);
        QCOMPARE(panel("hold2")->color(), ButtonFace);
        click("card4");
        // The whole array is compared, so this also shows that slot 2 really was released and no
        // neighbour was touched.
        QCOMPARE(form->state.held, (HeldFlags{false, false, false, true, false}));
        QCOMPARE(panel("draw4")->caption(), QString("HOLD"));
        QCOMPARE(panel("hold4")->color(), QColor(Qt::yellow));

        click("holdall");
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(panel(QStringLiteral("draw%1").arg(k))->caption(), QString("HOLD"));
        click(discardAllName());
        QCOMPARE(form->state.held, HeldFlags{});
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(panel(QStringLiteral("hold%1").arg(k))->color(), ButtonFace);

        click("draw1");
        click("draw5");
        click("dealbutton");
        // Begins with the faces of a draw that replaces everything and puts back the held slots 1
        // and 5. This relies on each slot having its own replacement: slot 2 gets the same new
        // card whether or not slot 1 is held.
        QStringList expected = faceNames(f.drawnAll);
        expected[0] = faceNames(f.dealt)[0];
        expected[4] = faceNames(f.dealt)[4];
        QCOMPARE(shownFaces(), expected);
        QCOMPARE(panel("draw1")->caption(), QString("HOLD"));
        QCOMPARE(panel("draw5")->caption(), QString("HOLD"));
        click("draw1"); // the hand is over
        click("holdall");
        // Obeyed, the click would have turned slot 1 back to DRAW and holdall would have set slot
        // 2, so these two captions show that both were ignored.
        QCOMPARE(panel("draw1")->caption(), QString("HOLD"));
        QCOMPARE(panel("draw2")->caption(), QString("DRAW"));
        click("dealbutton");
        QCOMPARE(panel("draw1")->caption(), QString("DRAW"));
        QCOMPARE(panel("hold5")->color(), ButtonFace);
        QCOMPARE(text("cmessage"), QString());
    }

    // A dealt deuce shows its wild face and keeps it when held through the draw.
    void heldDeuceStaysWild() {
        form = makeTable(Deuces);
        // On this machine numbers from 53 up are the wild deuces. The condition makes sure that
        // the search for the slot below finds one.
        const Foreseen f = fixDeal([](const Foreseen& f) {
            return std::any_of(f.dealt.begin(), f.dealt.end(),
                               [](CardNumber n) { return n >= 53; });
        });
        click("dealbutton");
        int slot = 1;
        while (f.dealt[slot - 1] < 53)
            ++slot;
        const QString wild = shownFace(slot);
        QVERIFY2(QStringList({"card2cw", "card2dw", "card2hw", "card2sw"}).contains(wild),
                 qPrintable(wild));
        // Measured in device-independent units, so the figure does not change with the pixel ratio
        // the face was made for.
        QCOMPARE(cardFace(wild).deviceIndependentSize(), QSizeF(103, 145));
        click(QStringLiteral("card%1").arg(slot));
        QCOMPARE(panel(QStringLiteral("draw%1").arg(slot))->caption(), QString("HOLD"));
        click("dealbutton");
        QCOMPARE(shownFace(slot), wild);
        // The card number must survive as well as the picture, since the hand is evaluated from
        // the numbers.
        QCOMPARE(form->state.hand[slot - 1], f.dealt[slot - 1]);
    }

    // Closing only hides the table: the hand, its stake and its marks wait for the next visit.
    void handKeptAcrossVisits_data() { addMachineRows(); }
    void handKeptAcrossVisits() {
        QFETCH(int, machine);
        form = makeTable(machine);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        spin(true);
        click("dealbutton");
        click("draw3");
        // Noted before the window is hidden, to show later that the same cards are still there.
        const QStringList dealtFaces = shownFaces();
        click("exit");
        QVERIFY(!form->isVisible());
        // Bet 2 was staked at the deal and stays booked, but leaving does not finish the hand, so
        // played is 0.
        QCOMPARE(stats().bet, 2);
        QCOMPARE(stats().played, 0);
        // Changed behind the hidden window's back: the credits label has to be brought up to date
        // when the window is shown again.
        ledger().credits = 150; // another game paid meanwhile
        form->show();
        QCOMPARE(text("showcredits"), QString("Credits: 150"));
        QCOMPARE(text("showbet"), QString("Bet: 2"));
        QCOMPARE(panel("dealbutton")->caption(), QString("DRAW"));
        QCOMPARE(panel("draw3")->caption(), QString("HOLD"));
        QCOMPARE(shownFaces(), dealtFaces);
        // The kept hand can still be played out. Slot 3 was held before leaving, so its card must
        // come through the draw.
        click("dealbutton");
        QCOMPARE(stats().played, 1);
        QCOMPARE(shownFace(3), dealtFaces[2]);
        QCOMPARE(text("cmessage"), QString("GAME OVER"));
        test::saveShot(form.get(), QStringLiteral("vpoker-%1").arg(QTest::currentDataTag()));
    }

    // The main window books each visit's change of credits: a hand left dealt counts its
    // stake as lost, and the visit that draws it counts the win.
    void visitsAreBookedByTheMainWindow_data() {
        // The slot names are kept as QByteArray because invokeMethod takes a plain char pointer,
        // which constData supplies.
        QTest::addColumn<int>("machine");
        QTest::addColumn<QByteArray>("gameButton");
        QTest::newRow("jacks") << int(Jacks) << QByteArray("BitBtn4Click");
        QTest::newRow("jokers") << int(Jokers) << QByteArray("BitBtn5Click");
        QTest::newRow("deuces") << int(Deuces) << QByteArray("BitBtn6Click");
    }
    void visitsAreBookedByTheMainWindow() {
        QFETCH(int, machine);
        QFETCH(QByteArray, gameButton);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Set before the main window is built, so that its construction already uses the temporary
        // directory. The window is declared after dir and so is destroyed first, while the
        // directory still exists.
        setProgramDirOverride(dir.path().toStdString() + "/");
        Tmainform mainWindow;
        form = makeTable(machine);
        // Passes a bare pointer while form keeps the ownership, so form must not be replaced
        // during the visits.
        mainWindow.setGameWindow(videoPokerGame(machineKind()), form.get());
        // Set again after the main window has been built, so that the sums start from 100 credits
        // and empty counts whatever its construction did to the ledger.
        ledger().credits = 100;
        stats() = GameStats{};
        spin(true);
        const Foreseen f = fixDeal([](const Foreseen& f) { return f.dealtCategory > 0; });

        // The call below does not return until the visit is over, so the player's clicks are
        // queued beforehand and run inside it. The captures by reference hold because the function
        // is still waiting at that point.
        QTimer::singleShot(0, form.get(), [&] {
            click("dealbutton");
            click("exit");
        });
        // Runs the button's slot by name; the result is false if the main window has no such slot.
        QVERIFY(QMetaObject::invokeMethod(&mainWindow, gameButton.constData()));
        QCOMPARE(form->isVisible(), false);
        QCOMPARE(ledger().credits, 98);
        // The visit began with 100 credits and ended with 98, and that difference is what is
        // booked.
        QCOMPARE(stats().netWon, -2);
        QCOMPARE(stats().bet, 2);
        QCOMPARE(stats().played, 0);

        // Read during the visit but compared after it, because a failing QCOMPARE inside the
        // lambda would leave only the lambda and not the test.
        QString captionOnReturn;
        QTimer::singleShot(0, form.get(), [&] {
            captionOnReturn = panel("dealbutton")->caption();
            click("holdall");
            click("dealbutton");
            click("exit");
        });
        QVERIFY(QMetaObject::invokeMethod(&mainWindow, gameButton.constData()));
        QCOMPARE(captionOnReturn, QString("DRAW"));
        // The bet is still 2 from the first visit, so column 2 holds the pay. The category is
        // above 0, so a pay line is expected to exist.
        const int pay =
            payTable(machineKind()).cell(payTable(machineKind()).rowOf(f.dealtCategory), 2);
        QCOMPARE(ledger().credits, 98 + pay);
        // The two visits add up: -2 from the first and the full pay from the second. A pay of 10
        // would give 108 credits and a net of 8.
        QCOMPARE(stats().netWon, pay - 2);
        QCOMPARE(stats().played, 1);
        QCOMPARE(stats().bet, 2);
    }

private:
    // The keys. Each row: the key, the control whose click it stands for ("SpinButton1 up"
    // for an arrow), and how the table stands when it is pressed.
    enum Setup { Fresh, Dealt, AllHeld, BetRaised };
    // Combines the fifteen key rows with the three machines, giving 45 data rows shared by both
    // key tests.
    void keyRows() {
        QTest::addColumn<int>("machine");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("setup");
        struct Row {
            const char* tag;
            int key;
            const char* control; // "discard" is the machine's Discard All
            Setup setup;
        };
        // Each setup is chosen so that the key has something to change: 5 and D release cards, so
        // they start with all held, and minus needs a bet above 1.
        const Row rows[] = {
            {"1 holds card 1", Qt::Key_1, "draw1", Dealt},
            {"2 holds card 2", Qt::Key_2, "draw2", Dealt},
            {"3 holds card 3", Qt::Key_3, "draw3", Dealt},
            {"4 holds card 4", Qt::Key_4, "draw4", Dealt},
            {"5 drops card 5", Qt::Key_5, "draw5", AllHeld},
            {"Space deals", Qt::Key_Space, "dealbutton", Fresh},
            {"Space draws", Qt::Key_Space, "dealbutton", Dealt},
            {"Enter deals", Qt::Key_Return, "dealbutton", Fresh},
            {"keypad Enter draws", Qt::Key_Enter, "dealbutton", AllHeld},
            {"H holds all", Qt::Key_H, "holdall", Dealt},
            {"D discards all", Qt::Key_D, "discard", AllHeld},
            {"+ raises the bet", Qt::Key_Plus, "SpinButton1 up", Fresh},
            {"= raises the bet", Qt::Key_Equal, "SpinButton1 up", Fresh},
            {"- lowers the bet", Qt::Key_Minus, "SpinButton1 down", BetRaised},
            {"Escape leaves", Qt::Key_Escape, "exit", Dealt},
        };
        // Indexed by the MachineRow value, so the order must be the enum's. The names only make up
        // the row tags.
        const char* const machines[] = {"jacks", "jokers", "deuces"};
        for (int machine : {Jacks, Jokers, Deuces})
            for (const Row& row : rows)
                QTest::addRow("%s, %s", machines[machine], row.tag)
                    << machine << row.key << QString::fromLatin1(row.control) << int(row.setup);
    }
    // A fresh table of `machine`, shown and stood as `setup` says, on a fixed clock.
    void standTable(int machine, int setup) {
        // The old window goes first, and init is then called by hand, because Qt Test calls it
        // only once per row while the table can be stood again within a row. Each standing thus
        // starts with the same clock, credits and counts.
        form.reset();
        init();
        form = makeTable(machine);
        form->show();
        // AllHeld passes through the deal as well, since holdall has no effect without a hand.
        if (setup == Dealt || setup == AllHeld)
            click("dealbutton");
        if (setup == AllHeld)
            click("holdall");
        if (setup == BetRaised)
            spin(true, 2);
    }
    // The ledger's credits are added to the window's own state, so a key that moved credits
    // without any visible change would still be noticed.
    QString shown() {
        return test::shownState(form.get()) + QStringLiteral("\ncredits %1").arg(ledger().credits);
    }
    // The key checks' view of this table, stood as the running row's "machine" and "setup"
    // say.
    test::GameKeys gameKeys() {
        // QFETCH reads the row now running, so it also works in a helper. The values are copied
        // into the lambda because these locals are gone by the time it is called.
        QFETCH(int, machine);
        QFETCH(int, setup);
        // The window is asked for through a lambda and not passed as a pointer, since standTable
        // destroys it and builds another.
        return {[this] { return form.get(); }, [=, this] { standTable(machine, setup); },
                [this] { return shown(); }};
    }
    // The row's control by its name on the row's machine: "discard" is its Discard All.
    static QString keyControl() {
        // Static, and so without access to form: when the key tests evaluate this argument the
        // table has not been stood yet.
        QFETCH(int, machine);
        QFETCH(QString, control);
        // Builds a window just to ask for its control's name; it is destroyed at the end of the
        // statement, after the name has been copied.
        if (control == QLatin1String("discard"))
            return QString::fromLatin1(makeTable(machine)->machineDescription().discardAllName);
        return control;
    }

private slots:
    void keysDoWhatClicksDo_data() { keyRows(); }
    void keysDoWhatClicksDo() {
        QFETCH(int, key);
        // The same key is judged against a click on its control from the same standing, so the key
        // needs no expectations of its own.
        test::keyDoesWhatClickDoes(gameKeys(), key, keyControl());
    }

    void keysDoNothingWhenUnusableOrHeld_data() { keyRows(); }
    void keysDoNothingWhenUnusableOrHeld() {
        QFETCH(int, key);
        test::keyDoesNothingWhenUnusableOrHeld(gameKeys(), key, keyControl());
    }

    void keysAreInTheTooltips_data() { addMachineRows(); }
    void keysAreInTheTooltips() {
        QFETCH(int, machine);
        form = makeTable(machine);
        QVERIFY(panel("dealbutton")->toolTip().contains("(Space, Enter)"));
        QVERIFY(panel("holdall")->toolTip().contains("(H)"));
        QVERIFY(panel(discardAllName())->toolTip().contains("(D)"));
        QVERIFY(panel("exit")->toolTip().contains("(Esc)"));
        QVERIFY(control("SpinButton1")->toolTip().contains("(+)"));
        // The digit in the tooltip is the slot number, matching the keys 1 to 5 in keyRows.
        for (int k = 1; k <= 5; ++k)
            QVERIFY(panel(QStringLiteral("draw%1").arg(k))
                        ->toolTip()
                        .contains(QStringLiteral("(%1)").arg(k)));
    }

    // What a screen reader hears through a round: each card and its hold, the bet, the win.
    void spokenNames_data() { addMachineRows(); }
    void spokenNames() {
        QFETCH(int, machine);
        form = makeTable(machine);
        // Only hands of ordinary cards, 1 to 52, are accepted, because the names below are built
        // from rank and suit and have no words for a wild card.
        const Foreseen f = fixDeal([](const Foreseen& f) {
            return std::all_of(f.dealt.begin(), f.dealt.end(),
                               [](CardNumber n) { return n >= 1 && n <= 52; });
        });
        // Ranks count from 1 with the ace first, so the lookup subtracts 1; suits count from 0 and
        // index their list directly.
        static const char* const ranks[] = {"Ace",  "Two",   "Three", "Four", "Five",
                                            "Six",  "Seven", "Eight", "Nine", "Ten",
                                            "Jack", "Queen", "King"};
        static const char* const suits[] = {"clubs", "diamonds", "hearts", "spades"};
        const auto cardName = [&](CardNumber n) {
            return QStringLiteral("%1 of %2").arg(ranks[cardRank(n) - 1], suits[cardSuit(n)]);
        };
        QCOMPARE(test::spokenName(panel("hold1")), QStringLiteral("Card 1"));
        QCOMPARE(test::spokenRole(panel("hold1")), QAccessible::Button);
        QCOMPARE(test::spokenName(label("showbet")), QStringLiteral("Bet: 1"));
        // This round is played with keys alone: plus raises the bet, Space deals, 3 holds the
        // third card and Return draws.
        test::pressKey(form.get(), Qt::Key_Plus);
        QCOMPARE(test::spokenName(label("showbet")), QStringLiteral("Bet: 2"));
        QCOMPARE(test::spokenName(panel("dealbutton")), QStringLiteral("DEAL"));

        test::pressKey(form.get(), Qt::Key_Space);
        test::pressKey(form.get(), Qt::Key_3);
        for (int k = 1; k <= 5; ++k) {
            // The held state is spoken with the card on the frame, while the panel below speaks
            // its own caption, so both have to change for slot 3 and for no other slot.
            const QString card = cardName(f.dealt[std::size_t(k - 1)]);
            QCOMPARE(test::spokenName(panel(QStringLiteral("hold%1").arg(k))),
                     k == 3 ? card + QStringLiteral(", held") : card);
            QCOMPARE(test::spokenName(panel(QStringLiteral("draw%1").arg(k))),
                     QStringLiteral("Card %1: %2").arg(k).arg(k == 3 ? "HOLD" : "DRAW"));
        }
        QCOMPARE(test::spokenName(panel("dealbutton")), QStringLiteral("DRAW"));

        test::pressKey(form.get(), Qt::Key_Return);
        QCOMPARE(test::spokenName(label("cmessage")), QStringLiteral("GAME OVER"));
        QCOMPARE(test::spokenName(label("showwin")),
                 QStringLiteral("Won: %1").arg(form->state.lastWin));
        // Slot 3 was held, so its name still comes from the foreseen deal and keeps "held" after
        // the round. Slot 1 was replaced, so its name is taken from the window's hand after the
        // draw.
        QCOMPARE(test::spokenName(panel("hold3")), cardName(f.dealt[2]) + QStringLiteral(", held"));
        QCOMPARE(test::spokenName(panel("hold1")), cardName(form->state.hand[0]));
        QCOMPARE(test::spokenRole(grid()), QAccessible::Table);
        QCOMPARE(test::spokenCell(grid(), 0, 0),
                 QString::fromLatin1(payTable(machineKind()).name(0)));
    }
};

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestVideoPokerTable)
#include "tst_pokerwindow.moc"
