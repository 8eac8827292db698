// The video poker trainer window: the coach's modes, the keys, multi-hand play, the mistake log
// and the analyser, by click and by key; its credits kept apart from the suite's; a missing or
// damaged history survived.
#include "common/gamekeys.h"
#include "common/historyfixtures.h"
#include "common/keytest.h"
#include "common/language.h"
#include "common/privatesettings.h"
#include "common/textfit.h"
#include "common/windowtest.h"
#include "core/odds/trainer.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/rules/cardtext.h"
#include "platform/odds/oddsservice.h"
#include "platform/storage/historystore.h"
#include "platform/storage/preferencesfile.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/bevelpanel.h"
#include "shell/help.h"
#include "shell/mainwindow.h"
#include "trainer/handanalyser.h"
#include "trainer/trainerrecords.h"
#include "trainer/trainerwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace velmora;

namespace {

constexpr std::uint64_t Seed = 20270104;

Hand hand(const char* text) {
    const HandParse parsed = parseHand(text, 52);
    if (!parsed.hand)
        qFatal("bad test hand %s", text);
    return *parsed.hand;
}

// Jacks or Better 9/6: a pair of jacks and three odd cards. Holding the jacks is best; throwing
// them away is a mistake of a few credits.
const char* const PairOfJacks = "Jh Jd 4c 7s 9d";
constexpr int JacksMask = 0b00011;

} // namespace

class TestTrainerWindow : public QObject, public test::WindowTest {
    Q_OBJECT

    std::unique_ptr<test::PrivateSettings> settings;
    std::unique_ptr<OddsService> service;
    std::unique_ptr<TrainerWindow> window;
    QTemporaryDir historyDir;
    QTemporaryDir programDir; // orv.cfg, which the trainer never writes
    QStringList infos;

    QWidget* testedWindow() const override { return window.get(); }
    TrainerEngine engine() const {
        return {service.get(),
                [](const VideoPokerMachine&, int, const std::function<bool(int, int)>&) {
                    return std::vector<StrategyChart>{};
                }};
    }

    // A window on Jacks or Better 9/6, its tables ready; the charts are left out (a builder
    // that gives none), so a hold is named by its pattern and no test waits for a chart.
    TrainerWindow* open(TrainerCoach coach = TrainerCoach::AfterDraw, int hands = 1) {
        window.reset();
        window = std::make_unique<TrainerWindow>(nullptr, engine());
        window->chooseMachine("jacks-9-6");
        // Five coins whatever an earlier test left in the preferences.
        for (int up = 0; up < MachineMaxCoins; ++up)
            emit window->SpinButton1->upClicked();
        choose(window->coachBox, int(coach));
        choose(window->handsBox, hands);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(window->tablesReady(), 20000); }();
        window->show();
        window->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
        return window.get();
    }
    // Picks the item of a choice box whose data is `value`, as the player's click would.
    static void choose(QComboBox* box, int value) {
        const int index = box->findData(value);
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // The hold changed card by card, by clicks or by the keys 1 to 5.
    void holdMask(int mask, bool byKey = false) {
        for (int k = 1; k <= 5; ++k)
            if (bool(window->heldMask() & (1 << (k - 1))) != bool(mask & (1 << (k - 1)))) {
                if (byKey)
                    test::pressKey(window.get(), Qt::Key_0 + k);
                else
                    click(QStringLiteral("draw%1").arg(k));
            }
        QCOMPARE(window->heldMask(), mask);
    }
    void pressDeal(bool byKey) {
        if (byKey)
            test::pressKey(window.get(), Qt::Key_Space);
        else
            click("dealbutton");
    }
    void useHistory() {
        closeHistory();
        QVERIFY(openHistory(historyDir.filePath(QStringLiteral("history.sqlite"))));
    }

private slots:
    void initTestCase() {
        setInfoSink([this](const std::string& t) { infos << QString::fromStdString(t); });
        QVERIFY(programDir.isValid());
        setProgramDirOverride(programDir.path().toStdString());
        settings = std::make_unique<test::PrivateSettings>();
        service = std::make_unique<OddsService>(2);
        TrainerWindow::setSeedForTest(Seed);
        QVERIFY(historyDir.isValid());
    }
    void cleanupTestCase() {
        window.reset();
        closeHistory();
        service.reset();
    }
    void init() {
        infos.clear();
        closeHistory();
    }

    // Off says nothing; after the draw the note names the best hold and the cost; before the
    // draw a worse hold is held back, then changed or drawn anyway.
    void coachModes_data() {
        QTest::addColumn<int>("coach");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("flagged"); // DRAW is held back by the coach
        QTest::addColumn<int>("changeTo"); // after the flag: -1 draw anyway, else this hold
        QTest::addColumn<QString>("note"); // in the coach's line after the draw
        QTest::addColumn<int>("mistakes"); // in the grade
        QTest::addColumn<bool>("byKey");
        for (const bool byKey : {false, true}) {
            const char* how = byKey ? "by key" : "by click";
            QTest::addRow("off, a mistake, %s", how)
                << int(TrainerCoach::Off) << 0 << false << -1 << "" << 1 << byKey;
            QTest::addRow("after, a mistake, %s", how)
                << int(TrainerCoach::AfterDraw) << 0 << false << -1 << "HOLD Jh Jd" << 1 << byKey;
            QTest::addRow("after, the best, %s", how) << int(TrainerCoach::AfterDraw) << JacksMask
                                                      << false << -1 << "best hold" << 0 << byKey;
            QTest::addRow("before, the best draws at once, %s", how)
                << int(TrainerCoach::BeforeDraw) << JacksMask << false << -1 << "best hold" << 0
                << byKey;
            QTest::addRow("before, drawn anyway, %s", how)
                << int(TrainerCoach::BeforeDraw) << 0 << true << -1 << "HOLD Jh Jd" << 1 << byKey;
            QTest::addRow("before, changed to the best, %s", how)
                << int(TrainerCoach::BeforeDraw) << 0 << true << JacksMask << "best hold" << 0
                << byKey;
        }
    }
    void coachModes() {
        QFETCH(int, coach);
        QFETCH(int, mask);
        QFETCH(bool, flagged);
        QFETCH(int, changeTo);
        QFETCH(QString, note);
        QFETCH(int, mistakes);
        QFETCH(bool, byKey);
        open(TrainerCoach(coach));
        QVERIFY(window->dealHand(hand(PairOfJacks)));
        holdMask(mask, byKey);
        const std::int64_t credits = window->session().credits();
        pressDeal(byKey);
        QCOMPARE(window->flagged(), flagged);
        QCOMPARE(panel("coachFlag")->isVisibleTo(window.get()), flagged);
        if (flagged) {
            // Nothing is drawn: the hand, the stake and the credits wait for the player.
            QVERIFY(window->session().inProgress());
            QCOMPARE(window->session().credits(), credits);
            QVERIFY(text("coachFlagText").contains(QLatin1String("HOLD Jh Jd")));
            QVERIFY(text("coachFlagText").contains(QLatin1String("DRAW again")));
            if (changeTo >= 0) {
                holdMask(changeTo, byKey);
                QVERIFY(!window->flagged());
                QVERIFY(!panel("coachFlag")->isVisibleTo(window.get()));
            }
            pressDeal(byKey);
        }
        QVERIFY(!window->session().inProgress());
        QCOMPARE(window->session().grade().mistakes, std::int64_t(mistakes));
        const QString said = text("coachline");
        if (note.isEmpty()) {
            QVERIFY(!label("coachline")->isVisibleTo(window.get()) || said.isEmpty());
        } else {
            QVERIFY2(said.contains(note), qPrintable(said));
            QVERIFY(label("coachline")->isVisibleTo(window.get()));
        }
        if (mistakes > 0)
            QVERIFY2(said.isEmpty() || said.contains(QLatin1String("cost")), qPrintable(said));
    }

    // Each key does what a click on its control does.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("dealt"); // the row starts with a hand on the table
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("%d", k) << int(Qt::Key_0 + k) << QStringLiteral("draw%1").arg(k) << true;
        QTest::newRow("Space draws") << int(Qt::Key_Space) << "dealbutton" << true;
        QTest::newRow("Enter draws") << int(Qt::Key_Return) << "dealbutton" << true;
        QTest::newRow("Space deals") << int(Qt::Key_Space) << "dealbutton" << false;
        QTest::newRow("H") << int(Qt::Key_H) << "holdall" << true;
        QTest::newRow("D") << int(Qt::Key_D) << "discardall" << true;
        QTest::newRow("+") << int(Qt::Key_Plus) << "SpinButton1 up" << false;
        QTest::newRow("-") << int(Qt::Key_Minus) << "SpinButton1 down" << false;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(QString, control);
        QFETCH(bool, dealt);
        const test::GameKeys game{
            [this] { return static_cast<QWidget*>(window.get()); },
            [this, dealt] {
                open();
                window->SpinButton1->downClicked(); // 4 coins: both ways are open
                if (dealt) {
                    QVERIFY(window->dealHand(hand(PairOfJacks)));
                    click("draw5"); // one card held, so D and H both change something
                }
                // The keys reach the table whichever choice has the keyboard.
                window->machineBox->setFocus();
            },
            [this] { return test::shownState(window.get()); }};
        test::keyDoesWhatClickDoes(game, key, control);
        test::keyDoesNothingWhenUnusableOrHeld(game, key, control);
    }

    // One deal played on 1, 3, 5 or 10 hands: every hand shown with its result, each paid.
    void multiHand_data() {
        QTest::addColumn<int>("hands");
        for (const int hands : TrainerHandCounts)
            QTest::addRow("%d", hands) << hands;
    }
    void multiHand() {
        QFETCH(int, hands);
        open(TrainerCoach::AfterDraw, hands);
        QVERIFY(window->dealHand(hand(PairOfJacks)));
        QCOMPARE(window->session().credits(), TrainerStartCredits - 5 * hands);
        holdMask(JacksMask);
        click("dealbutton");
        int shown = 0;
        for (int h = 2; h <= TrainerMaxHands; ++h) {
            QLabel* result = label(QStringLiteral("hand%1result").arg(h));
            QLabel* first = label(QStringLiteral("hand%1card1").arg(h));
            if (h <= hands) {
                ++shown;
                QVERIFY(!result->text().isEmpty());
                QVERIFY(!first->pixmap().isNull());
                // The held jacks went to every hand.
                QCOMPARE(test::pictureKey(first->pixmap()),
                         test::pictureKey(label("card1")->pixmap()));
            } else {
                QVERIFY(!first->isVisibleTo(window.get()));
            }
        }
        QCOMPARE(shown, hands - 1);
        // A pair of jacks held pays at least the pair on every hand.
        const std::int64_t credits = window->session().credits();
        QVERIFY(credits >= TrainerStartCredits);
        QCOMPARE(text("showcredits"),
                 QStringLiteral("Practice: %1")
                     .arg(QLocale(QLocale::English).toString(qlonglong(credits))));
    }

    // Every mistake lands in the log, kept across runs in the history; a click or Enter on it
    // opens its hand in the analyser.
    void mistakeLog_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Enter") << true;
    }
    void mistakeLog() {
        QFETCH(bool, byKey);
        useHistory();
        open(TrainerCoach::AfterDraw);
        auto* log = control<MistakeLog>("mistakeLog");
        const int before = log->rowCount();
        QVERIFY(window->dealHand(hand(PairOfJacks)));
        holdMask(0);
        click("dealbutton");
        QTRY_COMPARE(log->rowCount(), before + 1);
        QCOMPARE(log->item(0, 0)->text(), QStringLiteral("Jh Jd 4c 7s 9d"));
        QCOMPARE(log->item(0, 1)->text(), QStringLiteral("DISCARD ALL"));
        QCOMPARE(log->item(0, 2)->text(), QStringLiteral("HOLD Jh Jd"));
        QVERIFY(log->item(0, 3)->text().toDouble() > 0);
        QVERIFY(!log->item(0, 4)->text().isEmpty());
        const int rows = log->rowCount();

        // A new run of the window reads the same log back from the history.
        open(TrainerCoach::AfterDraw);
        log = control<MistakeLog>("mistakeLog");
        QCOMPARE(log->rowCount(), rows);
        QCOMPARE(log->item(0, 0)->text(), QStringLiteral("Jh Jd 4c 7s 9d"));
        auto* tally = control<QTableWidget>("lineTally");
        QVERIFY(tally->rowCount() >= 1);

        if (byKey) {
            log->setFocus();
            log->setCurrentCell(0, 0);
            test::pressKey(window.get(), Qt::Key_Return);
        } else {
            QTest::mouseClick(log->viewport(), Qt::LeftButton, {},
                              log->visualItemRect(log->item(0, 1)).center());
        }
        // Enter opened the mistake, and did not deal.
        QVERIFY(!window->session().inProgress());
        QVERIFY(window->analyser()->hand().has_value());
        QCOMPARE(*window->analyser()->hand(), hand(PairOfJacks));
        QCOMPARE(control<QTabWidget>("trainerTabs")->currentWidget()->objectName(),
                 QStringLiteral("analyserPage"));
        QCOMPARE(window->analyser()->holdsTable->rowCount(), 32);
        QCOMPARE(window->analyser()->holdsTable->item(0, 0)->text(), QStringLiteral("HOLD Jh Jd"));
    }

    // Five clicks on the deck analyse a hand; a click on a picked card puts it back.
    void analyserByClicks() {
        open();
        HandAnalyser* analyser = window->analyser();
        for (const char* name : {"deckAh", "deckKh", "deckQh", "deckJh", "deck2c"})
            click(QString::fromLatin1(name));
        QCOMPARE(analyser->holdsTable->rowCount(), 32);
        QCOMPARE(analyser->holdsTable->item(0, 0)->text(), QStringLiteral("HOLD Ah Kh Qh Jh"));
        QCOMPARE(analyser->handEdit->text(), QStringLiteral("Ah Kh Qh Jh 2c"));
        click("deck2c");
        QVERIFY(!analyser->hand().has_value());
        QCOMPARE(analyser->holdsTable->rowCount(), 0);
        click("deckTh");
        QCOMPARE(analyser->holdsTable->item(0, 0)->text(), QStringLiteral("HOLD Ah Kh Qh Jh Th"));
        // The table behind is untouched: the analyser deals nothing.
        QVERIFY(!window->session().inProgress());
        QCOMPARE(window->session().credits(), TrainerStartCredits);
    }

    // A typed hand: a good one ranked; a bad one refused in place, with nothing else changed.
    void analyserTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("best");  // empty: refused
        QTest::addColumn<QString>("error"); // a part of the message
        QTest::newRow("royal draw") << "Ah Kh Qh Jh 2c"
                                    << "HOLD Ah Kh Qh Jh"
                                    << "";
        QTest::newRow("any case") << "ah kh qh jh 2C"
                                  << "HOLD Ah Kh Qh Jh"
                                  << "";
        QTest::newRow("a card twice") << "Ah Ah Kh Qh Jh"
                                      << ""
                                      << "twice";
        QTest::newRow("four cards") << "Ah Kh Qh Jh"
                                    << ""
                                    << "5 cards";
        QTest::newRow("six cards") << "Ah Kh Qh Jh Th 9h"
                                   << ""
                                   << "5 cards";
        QTest::newRow("not a card") << "Xh Kh Qh Jh 2c"
                                    << ""
                                    << "not a card";
        QTest::newRow("a joker") << "Jo Kh Qh Jh 2c"
                                 << ""
                                 << "joker";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "5 cards";
    }
    void analyserTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, best);
        QFETCH(QString, error);
        open();
        HandAnalyser* analyser = window->analyser();
        // A hand analysed first: a refusal must leave it as it was.
        analyser->handEdit->setText(QStringLiteral("2c 2d 9h Js Kd"));
        click("analyseButton");
        QCOMPARE(analyser->holdsTable->rowCount(), 32);
        const QString before = analyser->holdsTable->item(0, 0)->text();
        const Hand shown = *analyser->hand();

        analyser->handEdit->setFocus();
        analyser->handEdit->clear();
        QTest::keyClicks(analyser->handEdit, typed);
        test::pressKey(window.get(), Qt::Key_Return);
        // Enter in the typed line never deals.
        QVERIFY(!window->session().inProgress());
        const QString message = text("analyserMessage");
        if (best.isEmpty()) {
            QVERIFY2(message.contains(error), qPrintable(message));
            QCOMPARE(analyser->holdsTable->rowCount(), 32);
            QCOMPARE(analyser->holdsTable->item(0, 0)->text(), before);
            QCOMPARE(*analyser->hand(), shown);
            QCOMPARE(analyser->handEdit->text(), typed); // what was typed stays to be put right
        } else {
            QCOMPARE(analyser->holdsTable->rowCount(), 32);
            QCOMPARE(analyser->holdsTable->item(0, 0)->text(), best);
            QCOMPARE(analyser->holdsTable->columnCount(), 2 + 9 + 1); // hold, value, 9 lines
        }
    }

    // Copy puts the hand and its 32 holds on the clipboard, as the core writes them.
    void copyText() {
        open();
        HandAnalyser* analyser = window->analyser();
        analyser->handEdit->setText(QStringLiteral("Ah Kh Qh Jh 2c"));
        click("analyseButton");
        QGuiApplication::clipboard()->clear();
        click("copyButton");
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied,
                 QString::fromStdString(holdsReport(window->machine(), hand("Ah Kh Qh Jh 2c"), 5)));
        QCOMPARE(copied.count(QLatin1Char('\n')), 2 + 32);
    }

    // Practice credits that do not cover the bet: DEAL is refused with the reason and deals
    // nothing; Reset puts the credits back and play goes on.
    void notEnoughCredits() {
        open(TrainerCoach::Off, 10);
        int deals = 0;
        while (infos.isEmpty() && deals < 200) {
            click("dealbutton");
            if (!window->session().inProgress())
                break;
            ++deals;
            click("dealbutton"); // nothing held
        }
        QCOMPARE(infos, QStringList{QString::fromStdString(TrainerNotEnoughCredits)});
        QVERIFY(window->session().credits() < 50);
        QVERIFY(!window->session().inProgress());
        QCOMPARE(panel("dealbutton")->caption(), QStringLiteral("DEAL"));
        click("resetbutton");
        QCOMPARE(window->session().credits(), TrainerStartCredits);
        click("dealbutton");
        QVERIFY(window->session().inProgress());
        QCOMPARE(window->session().credits(), TrainerStartCredits - 50);
    }

    // What a screen reader hears: each card place, the other hands' results, the grade.
    void spokenNames() {
        open(TrainerCoach::AfterDraw, 3);
        QVERIFY(window->dealHand(hand(PairOfJacks)));
        click("draw1");
        QCOMPARE(test::spokenName(panel("hold1")), QStringLiteral("Jack of hearts, held"));
        QCOMPARE(test::spokenName(panel("hold3")), QStringLiteral("Four of clubs"));
        QCOMPARE(test::spokenName(panel("draw1")), QStringLiteral("Card 1: HOLD"));
        click("dealbutton");
        QVERIFY(test::spokenName(label("hand2result"))
                    .startsWith(QLatin1String("Hand 2: Jack of hearts")));
        QCOMPARE(test::spokenName(label("gradeHands")), QStringLiteral("This session, hands: 3"));
        QCOMPARE(test::spokenName(label("gradeMistakes")),
                 QStringLiteral("This session, mistakes: 1"));
    }

    // The practice credits are the trainer's own: the ledger, orv.cfg and the games' figures
    // in the history never see them.
    void practiceCreditsApart() {
        useHistory();
        const std::string ledgerBefore = configText();
        const std::int64_t roundsBefore = historyStore()->roundCount({});
        open(TrainerCoach::AfterDraw, 10);
        for (int deal = 0; deal < 3; ++deal) {
            click("dealbutton");
            QVERIFY(window->session().inProgress());
            click("holdall");
            click("dealbutton");
        }
        QVERIFY(window->session().credits() != TrainerStartCredits);
        QCOMPARE(configText(), ledgerBefore);
        QTRY_COMPARE(queuedRounds(), std::size_t(0));
        QCOMPARE(historyStore()->roundCount({}), roundsBefore);
        QCOMPARE(historyStore()->practiceGrade(historyStore()->session(), "jacks-9-6").decisions,
                 std::int64_t(3));
        // Reset gives the practice credits back, and still nothing of the ledger changes.
        click("resetbutton");
        QCOMPARE(window->session().credits(), TrainerStartCredits);
        QCOMPARE(configText(), ledgerBefore);
        // Not enough practice credits: refused with the core's words, nothing dealt.
        QVERIFY(infos.isEmpty());
    }

    // With no history, or one found damaged, play goes on and the log holds this session's
    // mistakes, saying why.
    void historyMissingOrDamaged_data() {
        QTest::addColumn<QString>("crafted"); // empty: no history at all
        QTest::newRow("no history") << QString();
        for (const test::CraftedHistory& crafted : test::craftedHistories())
            if (crafted.damagePage || QByteArray(crafted.name) == "text where a number belongs")
                QTest::newRow(crafted.name) << QString::fromLatin1(crafted.name);
    }
    void historyMissingOrDamaged() {
        QFETCH(QString, crafted);
        QTemporaryDir dir;
        if (!crafted.isEmpty()) {
            for (const test::CraftedHistory& c : test::craftedHistories())
                if (QString::fromLatin1(c.name) == crafted) {
                    // A few hundred rounds are enough for the damage and quick to write.
                    const QString path = test::craftHistory(dir.path(), c.sql, 400);
                    QVERIFY(!path.isEmpty());
                    QVERIFY(!c.damagePage || test::damageMiddlePage(path));
                    openHistory(path);
                }
        }
        open(TrainerCoach::AfterDraw);
        QVERIFY(window->dealHand(hand(PairOfJacks)));
        holdMask(0);
        click("dealbutton");
        QVERIFY(!window->session().inProgress());
        auto* log = control<MistakeLog>("mistakeLog");
        QTRY_VERIFY(log->rowCount() >= 1);
        QCOMPARE(log->item(0, 0)->text(), QStringLiteral("Jh Jd 4c 7s 9d"));
        if (crafted.isEmpty())
            QVERIFY(text("logNote").contains(QLatin1String("cannot be read")));
        // Play goes on.
        click("dealbutton");
        QVERIFY(window->session().inProgress());
        closeHistory();
    }

    // The machine, coins, hands, coach and drill come back in the next window.
    void preferencesKept() {
        open(TrainerCoach::BeforeDraw, 5);
        QVERIFY(window->chooseMachine("double-double-bonus-9-6") ||
                window->chooseMachine("deuces-wild-full-pay") ||
                window->chooseMachine("suite-deuces"));
        const std::string id = window->machine().id;
        window->SpinButton1->downClicked();
        window->SpinButton1->downClicked();
        control<QCheckBox>("drillBox")->setChecked(true);
        QVERIFY(text("drillWarning").contains(QLatin1String("not the machine's odds")));
        QVERIFY(window->session().drill());
        window.reset();
        // Written out and read again from the file, as the next run would.
        resetSuiteSettingsForTest();

        window = std::make_unique<TrainerWindow>(nullptr, engine());
        QCOMPARE(window->machine().id, id);
        QCOMPARE(window->session().coins(), 3);
        QCOMPARE(window->session().hands(), 5);
        QCOMPARE(window->coachMode(), TrainerCoach::BeforeDraw);
        QVERIFY(control<QCheckBox>("drillBox")->isChecked());
        QVERIFY(window->session().drill());
        // Set back for the tests after.
        control<QCheckBox>("drillBox")->setChecked(false);
        window->chooseMachine("jacks-9-6");
    }

    // The window in each language, through the states with the longest words: a new table, the
    // coach holding back a worse hold, a ten-hand draw and a drill deal. No caption runs past its
    // button, no text past its label, and nothing in the bar lies over its neighbour.
    void nothingClipped_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
        QTest::newRow("Spanish") << QStringLiteral("es");
    }
    void nothingClipped() {
        QFETCH(QString, language);
        test::Language installed(language);
        QVERIFY(installed.installed());
        open(TrainerCoach::BeforeDraw, 1);
        auto check = [this](const char* state) {
            const QString where = QLatin1String(state);
            const QString cut = test::firstCutText(window.get());
            QVERIFY2(cut.isEmpty(), qPrintable(where + ": " + cut));
            // The bar, left to right: each control ends before the next begins.
            QWidget* previous = nullptr;
            for (const char* name :
                 {"helpbutton", "dealbutton", "holdall", "discardall", "SpinButton1", "showbet",
                  "showwin", "showcredits", "resetbutton"}) {
                QWidget* next = control<QWidget>(name);
                if (previous)
                    QVERIFY2(previous->geometry().right() < next->geometry().left(),
                             qPrintable(where + ": " + previous->objectName() + " over " + name));
                previous = next;
            }
            QVERIFY(previous->geometry().right() < previous->parentWidget()->width());
        };
        check("a new table");
        QVERIFY(window->dealHand(hand(PairOfJacks)));
        holdMask(0b11100);
        click("dealbutton");
        QVERIFY(window->flagged());
        check("the coach's flag");
        click("drawAnyway");
        choose(window->coachBox, int(TrainerCoach::AfterDraw));
        choose(window->handsBox, 10);
        QVERIFY(window->dealHand(hand(PairOfJacks)));
        holdMask(0b01111);
        click("dealbutton");
        check("ten hands drawn");
        window->drillBox->setChecked(true);
        click("dealbutton");
        check("a drill deal");
        click("holdall");
        click("dealbutton");
        window->drillBox->setChecked(false);
        window.reset();
    }

    // Game > Practice and F8 open the one trainer window, not modal, made only when asked for.
    void openedFromTheMainWindow() {
        window.reset();
        Tmainform form;
        QVERIFY(!form.findChild<TrainerWindow*>());
        form.show();
        test::pressKey(&form, Qt::Key_F8);
        auto* trainer = form.findChild<TrainerWindow*>();
        QVERIFY(trainer);
        QVERIFY(trainer->isVisible());
        QVERIFY(!trainer->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        trainer->hide();
        form.Practice1->trigger();
        QCOMPARE(form.findChild<TrainerWindow*>(), trainer);
        QVERIFY(trainer->isVisible());
        QVERIFY(!form.Practice1->statusTip().isEmpty());
        // F1 in the trainer opens its page of the manual.
        test::pressKey(trainer, Qt::Key_F1);
        QVERIFY(form.helpWindow()->isVisible());
        QCOMPARE(form.helpWindow()->browser->source().fileName(), QStringLiteral("trainer.html"));
        form.helpWindow()->hide();
        trainer->hide();
    }
};

QTEST_MAIN(TestTrainerWindow)
#include "tst_trainerwindow.moc"
