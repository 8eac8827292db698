// The Casino BlackJack window: rounds by clicks and keys on an arranged shoe, the buttons, the
// credits and the seven games' counters, the coach, the rules, the count and the count drill.
#include "casinoblackjack/casinoblackjackwindow.h"
#include "casinoblackjack/casinorulesdialog.h"
#include "casinoblackjack/countdrill.h"
#include "core/odds/casinoblackjackodds.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/art/cardfaces.h"
#include "platform/storage/coachstore.h"
#include "platform/storage/historystore.h"
#include "platform/storage/preferencesfile.h"
#include "platform/storage/roundhistory.h"
#include "shell/mainwindow.h"

#include "common/keytest.h"
#include "common/language.h"
#include "common/privatesettings.h"
#include "common/textfit.h"
#include "common/windowtest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

using namespace velmora;

namespace {

constexpr int T = 10; // a ten; ranks otherwise 1 (ace) .. 9

// Puts cards of these values next in the shoe, in order, by swapping each with a later card of
// its value, so the shoe stays the same cards.
void arrange(CasinoTable& table, const std::vector<int>& values) {
    std::size_t pos = table.shoe.next;
    for (const int value : values) {
        for (std::size_t k = pos; k < table.shoe.cards.size(); ++k)
            if (table.shoe.cards[k].value() == value) {
                std::swap(table.shoe.cards[k], table.shoe.cards[pos]);
                break;
            }
        ++pos;
    }
}

// A game's counters as orv.cfg keeps them, all seven at once.
std::vector<std::int64_t> counters() {
    std::vector<std::int64_t> all;
    for (GameId game : AllGames) {
        const GameStats& s = ledger().stats(game);
        all.push_back(s.played);
        all.push_back(s.netWon);
        all.push_back(s.bet);
    }
    return all;
}

QString credits(double perBet, int bet) {
    QString text = QString::asprintf("%.2f", perBet * bet);
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

} // namespace

class TestCasinoBlackjackWindow : public QObject, public test::WindowTest {
    Q_OBJECT

    std::unique_ptr<CasinoBlackjackWindow> form;
    std::unique_ptr<test::PrivateSettings> settings;
    QStringList infos;
    QTemporaryDir historyDir;

    QWidget* testedWindow() const override { return form.get(); }

    // Every button as casinoButtons() has it for the table now.
    void checkButtons() {
        const CasinoButtons b = casinoButtons(form->table, ledger());
        QCOMPARE(panel("dealbutton")->usable(), b.deal);
        QCOMPARE(panel("hitbutton")->usable(), b.hit);
        QCOMPARE(panel("standbutton")->usable(), b.stand);
        QCOMPARE(panel("doublebutton")->usable(), b.doubleDown);
        QCOMPARE(panel("splitbutton")->usable(), b.split);
        QCOMPARE(panel("surrenderbutton")->usable(), b.surrender);
        QCOMPARE(panel("insurancebutton")->usable(), b.insurance);
        QCOMPARE(panel("noinsurancebutton")->usable(), b.noInsurance);
        QCOMPARE(control<SpinButton>("SpinButton1")->isEnabled(), b.betChange);
        QCOMPARE(panel("rulesbutton")->usable(), form->table.phase == CasinoPhase::Betting);
    }

    // A move by its button or by its key.
    void act(bool byKeys, const char* button, int key) {
        if (byKeys)
            test::pressKey(form.get(), key);
        else
            click(QString::fromLatin1(button));
        checkButtons();
    }

    void newTable(const BlackjackRules& rules = {}) {
        form->applyRules(rules);
        form->table.bet = 10;
        form->showbet->setText(QStringLiteral("Bet: 10"));
    }

private slots:
    void initTestCase() {
        setInfoSink([this](const std::string& t) { infos << QString::fromStdString(t); });
        CasinoBlackjackWindow::setSeedForTest(7);
        QVERIFY(historyDir.isValid());
        QVERIFY(openHistory(historyDir.filePath(QStringLiteral("history.sqlite"))));
    }
    void cleanupTestCase() { closeHistory(); }

    void init() {
        settings = std::make_unique<test::PrivateSettings>();
        ledger() = PlayerLedger{};
        ledger().credits = 100;
        ledger().soundOn = false;
        infos.clear();
        form = std::make_unique<CasinoBlackjackWindow>();
        form->show();
        newTable();
    }
    void cleanup() {
        form.reset();
        CoachStore::instance().setEnabled(false);
        settings.reset();
    }

    // A pair of eights split against a six: the first hand doubled on 11 and drawing a ten, the
    // second standing on 17, the dealer bust. Each hand is played in turn, the one playing
    // ringed; the credits follow every stake, the seven games' counters never move.
    void splitRound_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("clicks") << false;
        QTest::newRow("keys") << true;
    }
    void splitRound() {
        QFETCH(bool, byKeys);
        const auto before = counters();
        const RoundFilter casinoRounds{0, GameId::CasinoBlackJack};
        const std::int64_t recorded = historyStore()->roundCount(casinoRounds);
        arrange(form->table, {8, 6, 8, T, 3, T, 9, T});
        checkButtons();
        act(byKeys, "dealbutton", Qt::Key_D);
        QCOMPARE(form->table.phase, CasinoPhase::PlayerTurn);
        QCOMPARE(text("showcredits"), QStringLiteral("Credits: 90"));
        QVERIFY(control<TableCard>("dealer2")->faceDown());
        QVERIFY(!control<TableCard>("dealer1")->faceDown());
        QCOMPARE(text("dealertotal"), QStringLiteral("shows a six"));
        QVERIFY(panel("splitbutton")->usable());

        act(byKeys, "splitbutton", Qt::Key_P);
        QCOMPARE(form->table.hands.size(), std::size_t(2));
        QCOMPARE(text("showcredits"), QStringLiteral("Credits: 80"));
        QVERIFY(control<HandFrame>("hand1frame")->active());
        QVERIFY(!control<HandFrame>("hand2frame")->active());
        QCOMPARE(text("hand1total"), QStringLiteral("11"));
        QCOMPARE(text("hand2total"), QStringLiteral("8"));
        QVERIFY(control<HandFrame>("hand1frame")->accessibleName().endsWith("playing"));

        act(byKeys, "doublebutton", Qt::Key_O);
        QCOMPARE(text("showcredits"), QStringLiteral("Credits: 70"));
        QCOMPARE(text("hand1total"), QStringLiteral("21"));
        QCOMPARE(text("hand1result"), QStringLiteral("Bet 20, doubled"));
        QVERIFY(!control<HandFrame>("hand1frame")->active());
        QVERIFY(control<HandFrame>("hand2frame")->active());
        QCOMPARE(text("hand2total"), QStringLiteral("17"));

        act(byKeys, "standbutton", Qt::Key_S);
        QCOMPARE(form->table.phase, CasinoPhase::Betting);
        QVERIFY(!control<TableCard>("dealer2")->faceDown());
        QCOMPARE(text("dealertotal"), QStringLiteral("26 BUST"));
        QCOMPARE(text("hand1result"), QStringLiteral("WIN: 40 back"));
        QCOMPARE(text("hand2result"), QStringLiteral("WIN: 20 back"));
        QCOMPARE(ledger().credits, 130);
        QCOMPARE(text("showcredits"), QStringLiteral("Credits: 130"));
        QCOMPARE(text("showwin"), QStringLiteral("Won: 60"));
        QVERIFY(text("roundtext").contains("You win 30."));
        QCOMPARE(counters(), before);
        QVERIFY(infos.isEmpty());
        // The round is the table's statistics: in the history as a Casino BlackJack round.
        QCOMPARE(historyStore()->roundCount(casinoRounds), recorded + 1);
        const auto newest = historyStore()->rounds(casinoRounds, 0, 1);
        QCOMPARE(newest.size(), std::size_t(1));
        QCOMPARE(newest[0].round.stake, 30);
        QCOMPARE(newest[0].round.returned, 60);
        QCOMPARE(newest[0].round.variant, 10);
        test::saveShot(form.get(), QStringLiteral("casinoblackjack-settled"));
    }

    // Eights keep coming: SPLIT is offered until the rules' number of hands is on the table,
    // then the pair is played as it is; every hand keeps its cards in its own felt.
    void splitLimit_data() {
        QTest::addColumn<int>("limit");
        QTest::newRow("two hands") << 2;
        QTest::newRow("three hands") << 3;
        QTest::newRow("four hands") << 4;
    }
    void splitLimit() {
        QFETCH(int, limit);
        BlackjackRules rules;
        rules.splitHands = limit;
        newTable(rules);
        ledger().credits = 1000;
        std::vector<int> cards{8, 6, 8, T};
        cards.insert(cards.end(), std::size_t(limit - 1), 8); // the first hand's second cards
        cards.insert(cards.end(), {2, 2, 1, 1, 3});           // the second hand's
        arrange(form->table, cards);
        click("dealbutton");
        while (panel("splitbutton")->usable())
            click("splitbutton");
        QCOMPARE(int(form->table.hands.size()), limit);
        QCOMPARE(form->table.hands[0].values(), (std::vector<int>{8, 8}));
        QCOMPARE(ledger().credits, 1000 - 10 * limit);
        checkButtons();
        click("standbutton");
        for (int k = 0; k < 4; ++k)
            click("hitbutton");
        QCOMPARE(text("hand2total"), QStringLiteral("17"));
        // Six cards, all inside the hand's felt, each further right than the last.
        const QRect felt = control<HandFrame>("hand2frame")->geometry();
        int left = felt.left();
        for (int k = 1; k <= 6; ++k) {
            const QRect card = control<TableCard>(QStringLiteral("hand2card%1").arg(k))->geometry();
            QVERIFY(felt.contains(card));
            QVERIFY(card.left() > left);
            left = card.left();
        }
        test::saveShot(form.get(), QStringLiteral("casinoblackjack-split%1").arg(limit));
    }

    // Insurance under the peek: taken or not, against a blackjack or not. Insurance pays 2 to
    // 1; the hand's bet is lost to the blackjack or played on after the peek.
    void insurance_data() {
        QTest::addColumn<bool>("take");
        QTest::addColumn<int>("hole");
        QTest::addColumn<bool>("settledAtPeek");
        QTest::addColumn<int>("afterPeek");
        QTest::addColumn<int>("afterRound");
        // 9 9 against an ace: a ten under it is a blackjack; a seven makes the dealer's soft 18.
        QTest::newRow("insured blackjack") << true << T << true << 100 << 100;
        QTest::newRow("uninsured blackjack") << false << T << true << 90 << 90;
        QTest::newRow("insured, none") << true << 7 << false << 85 << 95;
        QTest::newRow("uninsured, none") << false << 7 << false << 90 << 100;
    }
    void insurance() {
        QFETCH(bool, take);
        QFETCH(int, hole);
        QFETCH(bool, settledAtPeek);
        QFETCH(int, afterPeek);
        QFETCH(int, afterRound);
        arrange(form->table, {9, 1, 9, hole});
        act(true, "dealbutton", Qt::Key_D);
        QCOMPARE(form->table.phase, CasinoPhase::BeforePeek);
        QVERIFY(text("roundtext").contains("insurance"));
        QCOMPARE(panel("noinsurancebutton")->caption(), QStringLiteral("NO INSURANCE"));
        test::saveShot(form.get(), QStringLiteral("casinoblackjack-insurance"));
        act(true, take ? "insurancebutton" : "noinsurancebutton", take ? Qt::Key_I : Qt::Key_N);
        QCOMPARE(form->table.phase == CasinoPhase::Betting, settledAtPeek);
        QCOMPARE(ledger().credits, afterPeek);
        if (!settledAtPeek)
            act(true, "standbutton", Qt::Key_S);
        QCOMPARE(ledger().credits, afterRound);
        QCOMPARE(text("showcredits"), QStringLiteral("Credits: %1").arg(afterRound));
    }

    // Late surrender of 16 against a ten, after the peek found no blackjack; with the coach on,
    // its values are the engine's for the unseen cards, best first, and HIT where SURRENDER
    // was best earns the note with the cost at the bet.
    void surrenderAndCoach() {
        BlackjackRules rules;
        rules.surrender = SurrenderRule::Late;
        newTable(rules);
        CoachStore::instance().setEnabled(true);
        arrange(form->table, {T, T, 6, 7, 5, T});
        act(false, "dealbutton", Qt::Key_D);
        // Nothing to decide before the peek: the dealer peeked at once.
        QCOMPARE(form->table.phase, CasinoPhase::PlayerTurn);
        QVERIFY(panel("surrenderbutton")->usable());
        QVERIFY(label("coachpanel")->isVisible());
        const MoveValues values = tableMoveValues(form->table);
        const auto ranked = rankedMoves(values);
        QCOMPARE(form->coachValues().stand, values.stand);
        QCOMPARE(form->coachValues().surrender, values.surrender);
        QCOMPARE(ranked.front().first, CasinoMove::Surrender);
        QCOMPARE(*values.surrender, -0.5);
        const QString coach = label("coachpanel")->text();
        int last = -1;
        for (const auto& [move, value] : ranked) {
            const QString line = QString::fromLatin1(casinoMoveName(move)).toUpper() +
                                 QLatin1Char(' ') +
                                 credits(value, 10).replace(QLatin1Char('-'), QChar(0x2212));
            const int at = coach.indexOf(line);
            QVERIFY2(at > last, qPrintable(line + " in " + coach));
            last = at;
        }

        // A copy of the table plays SURRENDER for the money; the window plays HIT.
        CasinoTable copy = form->table;
        PlayerLedger purse = ledger();
        casinoSurrender(copy, purse);
        QCOMPARE(purse.credits, 95);

        act(false, "hitbutton", Qt::Key_H);
        const QString note = QStringLiteral("Best was SURRENDER: %1; yours HIT %2 \u2014 cost %3 "
                                            "credits")
                                 .arg(credits(*values.surrender, 10), credits(*values.hit, 10),
                                      credits(*values.surrender - *values.hit, 10));
        QVERIFY2(label("coachpanel")->text().contains(note.toHtmlEscaped()),
                 qPrintable(label("coachpanel")->text()));
        QCOMPARE(form->coachTally().decisions, 1);
        QCOMPARE(form->coachTally().mistakes, 1);
        QCOMPARE(form->coachTally().cost, (*values.surrender - *values.hit) * 10);
        // 16 + 5 = 21 stands by itself; the dealer's 17 loses to it.
        QCOMPARE(form->table.phase, CasinoPhase::Betting);
        QCOMPARE(ledger().credits, 110);

        // The next round: surrendered by its key, half the bet back.
        arrange(form->table, {T, T, 6, 7});
        act(true, "dealbutton", Qt::Key_D);
        QVERIFY(!label("coachpanel")->text().contains("Best was")); // a new round's panel
        act(true, "surrenderbutton", Qt::Key_R);
        QCOMPARE(form->table.hands[0].result, HandResult::Surrendered);
        QCOMPARE(text("hand1result"), QStringLiteral("SURRENDER: 5 back"));
        QCOMPARE(ledger().credits, 105);
        QCOMPARE(form->coachTally().decisions, 2);
        QCOMPARE(form->coachTally().mistakes, 1);
        CoachStore::instance().setEnabled(false);
        QVERIFY(!label("coachpanel")->isVisible());
    }

    // The chart's move beside the coach's values, once the odds service has built the chart
    // of the table's rules, and whether the cards left play the hand otherwise.
    void basicStrategyLine() {
        BlackjackRules rules;
        rules.decks = 1;
        newTable(rules);
        CoachStore::instance().setEnabled(true);
        control<QCheckBox>("chartbox")->setChecked(true);
        arrange(form->table, {T, T, 6, 7});
        click("dealbutton");
        QVERIFY(label("coachpanel")->text().contains("working out the chart"));
        QTRY_VERIFY_WITH_TIMEOUT(form->chart() != nullptr, 30000);
        const std::array<int, 2> hand{10, 6};
        QCOMPARE(chartMoveFor(*form->chart(), hand, 10), ChartMove::Hit); // no surrender here
        const CasinoMove best = rankedMoves(tableMoveValues(form->table)).front().first;
        const QString expected =
            best == CasinoMove::Hit
                ? QStringLiteral("Basic strategy says HIT, as the cards left do")
                : QStringLiteral("Basic strategy says HIT; the cards left say %1")
                      .arg(QString::fromLatin1(casinoMoveName(best)).toUpper());
        QVERIFY2(label("coachpanel")->text().contains(expected),
                 qPrintable(label("coachpanel")->text()));
        // Kept in the preferences.
        QCOMPARE(suiteSettings().value("casinoBlackjack/showBasicStrategy").toString(),
                 QStringLiteral("true"));
    }

    // The bet keeps to 1..500 and moves only between rounds; DEAL above the credits is refused
    // through the suite's message, taking nothing.
    void betAndRefusal() {
        spin(false, 20);
        QCOMPARE(form->table.bet, CasinoMinBet);
        QCOMPARE(text("showbet"), QStringLiteral("Bet: 1"));
        form->table.bet = CasinoMaxBet;
        spin(true, 3);
        QCOMPARE(form->table.bet, CasinoMaxBet);
        click("dealbutton");
        QCOMPARE(infos, QStringList{QString::fromLatin1(CasinoNotEnoughToBet)});
        QCOMPARE(ledger().credits, 100);
        QCOMPARE(form->table.phase, CasinoPhase::Betting);
        form->table.bet = 10;
        arrange(form->table, {T, 6, 7, T});
        click("dealbutton");
        spin(true, 2);
        QCOMPARE(form->table.bet, 10);
        checkButtons();
    }

    // The count on demand: the Hi-Lo running count and the true count as the core has them,
    // the hole card left out until it shows; the shoe's line always there.
    void countShown() {
        QVERIFY(!label("countlabel")->isVisible());
        arrange(form->table, {2, 5, 3, T, T});
        click("dealbutton");
        test::pressKey(form.get(), Qt::Key_C);
        QVERIFY(control<QCheckBox>("countbox")->isChecked());
        QVERIFY(label("countlabel")->isVisible());
        QCOMPARE(runningCount(form->table), 3); // 2, 5, 3 seen; the ten under the five is not
        QCOMPARE(text("countlabel"), QStringLiteral("Running count +3\nTrue count %1")
                                         .arg(QString::asprintf("%+.1f", trueCount(form->table))));
        QCOMPARE(text("shoelabel"), QStringLiteral("Shoe: %1 of 312 left\nCut card in %2 cards")
                                        .arg(form->table.shoe.left())
                                        .arg(form->table.shoe.cutCard - form->table.shoe.next + 1));
        click("hitbutton"); // 10: a ten drawn, the count down one
        QCOMPARE(runningCount(form->table), 2);
        QVERIFY(text("countlabel").startsWith("Running count +2"));
    }

    // The rules dialog refuses rules the table does not deal, with the reason, and keeps the
    // dialog open; rules it deals are kept in the preferences and start a fresh shoe.
    void rulesDialog() {
        CasinoRulesDialog dialog(form->table.rules);
        QCOMPARE(dialog.chosenRules(), BlackjackRules{});
        dialog.cutBox->setValue(40);
        dialog.show();
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.problemLabel->isVisible());
        QVERIFY(dialog.problemLabel->text().contains("50 to 90 %"));
        dialog.cutBox->setValue(60);
        dialog.decksBox->setCurrentText("2");
        dialog.soft17Box->setCurrentIndex(1);
        dialog.surrenderBox->setCurrentIndex(2);
        dialog.holeCardBox->setCurrentIndex(2);
        dialog.paysBox->setCurrentIndex(1);
        dialog.rsaBox->setChecked(true);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        BlackjackRules chosen;
        chosen.decks = 2;
        chosen.dealerHitsSoft17 = true;
        chosen.surrender = SurrenderRule::Early;
        chosen.holeCard = HoleCardRule::NoHoleCardOriginalBet;
        chosen.blackjackPays = BlackjackPays::SixToFive;
        chosen.resplitAces = true;
        chosen.penetrationPercent = 60;
        QCOMPARE(dialog.chosenRules(), chosen);

        form->table.shoe.next = 30;
        QVERIFY(form->applyRules(chosen));
        QCOMPARE(form->table.rules, chosen);
        QCOMPARE(form->table.shoe.cards.size(), std::size_t(104));
        QCOMPARE(form->table.shoe.next, std::size_t(0));
        QVERIFY(infos.isEmpty());
        // Read back as a new session reads them.
        resetSuiteSettingsForTest();
        QString problem;
        QCOMPARE(savedCasinoRules(&problem), chosen);
        QVERIFY(problem.isEmpty());
        CasinoBlackjackWindow again;
        QCOMPARE(again.table.rules, chosen);
        // Not in the middle of a round.
        arrange(form->table, {T, 6, 7, 8});
        click("dealbutton");
        QVERIFY(!form->applyRules(BlackjackRules{}));
        QCOMPARE(form->table.rules, chosen);
    }

    // Rules in the preferences that the table does not deal: the usual rules instead, and
    // the player told which and where.
    void damagedRules_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("three decks") << "decks"
                                     << "3"
                                     << "1, 2, 4, 6 or 8 decks";
        QTest::newRow("decks not a number") << "decks"
                                            << "six"
                                            << "decks is not a choice";
        QTest::newRow("a word no choice writes") << "dealer"
                                                 << "maybe"
                                                 << "dealer is not";
        QTest::newRow("five hands") << "splitHands"
                                    << "5"
                                    << "2, 3 or 4 hands";
        QTest::newRow("cut card too deep") << "cutCardPercent"
                                           << "95"
                                           << "50 to 90 %";
    }
    void damagedRules() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        suiteSettings().setValue(QStringLiteral("casinoBlackjack/surrender"), "late");
        suiteSettings().setValue(QStringLiteral("casinoBlackjack/") + key, value);
        QString problem;
        QCOMPARE(savedCasinoRules(&problem), BlackjackRules{});
        QVERIFY2(problem.contains(reason), qPrintable(problem));
        QVERIFY(problem.contains(suiteSettingsPath()));
        infos.clear();
        CasinoBlackjackWindow window;
        QCOMPARE(window.table.rules, BlackjackRules{});
        QCOMPARE(infos, QStringList{problem});
        // The player's file is left as it was until new rules are chosen.
        QCOMPARE(suiteSettings().value(QStringLiteral("casinoBlackjack/") + key).toString(), value);
    }

    // The table in each language, through the states with the longest words: the offers before
    // the peek, four split hands settled in their narrow felts, the coach's verdict and record,
    // and the longest list of rules. No caption runs past its button, no text past its label,
    // and no button lies over another or the bet's spin button.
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
        form = std::make_unique<CasinoBlackjackWindow>();
        form->show();
        ledger().credits = 1000;
        auto check = [this](const char* state) {
            const QString where = QLatin1String(state);
            const QString cut = test::firstCutText(form.get());
            QVERIFY2(cut.isEmpty(), qPrintable(where + ": " + cut));
            const QWidget* strip = control<QWidget>("Panel1");
            const int spinLeft = control<SpinButton>("SpinButton1")->geometry().left();
            std::vector<const BevelPanel*> buttons;
            for (const BevelPanel* b : strip->findChildren<BevelPanel*>())
                if (!b->caption().isEmpty())
                    buttons.push_back(b);
            QCOMPARE(int(buttons.size()), 11);
            for (const BevelPanel* b : buttons) {
                const QString what = where + ": " + b->objectName() + " \"" + b->caption() + "\"";
                QVERIFY2(b->geometry().right() < spinLeft, qPrintable(what));
                for (const BevelPanel* other : buttons)
                    QVERIFY2(other == b || !other->geometry().intersects(b->geometry()),
                             qPrintable(what + " over " + other->objectName()));
            }
        };
        check("a new table");

        arrange(form->table, {9, 1, 9, 7});
        click("dealbutton");
        QCOMPARE(form->table.phase, CasinoPhase::BeforePeek);
        check("insurance offered");
        click("noinsurancebutton");
        while (form->table.phase != CasinoPhase::Betting)
            click("standbutton");

        BlackjackRules early;
        early.surrender = SurrenderRule::Early;
        QVERIFY(form->applyRules(early));
        arrange(form->table, {9, T, 9, 7});
        click("dealbutton");
        QCOMPARE(form->table.phase, CasinoPhase::BeforePeek);
        QCOMPARE(
            panel("noinsurancebutton")->caption(),
            CasinoBlackjackWindow::tr("NO SURRENDER", "BlackJack button: play on, not giving up"));
        check("early surrender offered");
        click("noinsurancebutton");
        while (form->table.phase != CasinoPhase::Betting)
            click("standbutton");

        // Four hands: one hit to a bust, one doubled, two standing against the dealer's 16.
        CoachStore::instance().setEnabled(true);
        QVERIFY(form->applyRules(BlackjackRules{}));
        arrange(form->table, {8, 6, 8, T, 8, 8, 8, T, 3, 9, 2, 5});
        click("dealbutton");
        while (panel("splitbutton")->usable())
            click("splitbutton");
        QCOMPARE(int(form->table.hands.size()), 4);
        click("hitbutton");
        check("four hands, the coach's verdict");
        while (form->table.phase != CasinoPhase::Betting)
            click(panel("doublebutton")->usable() ? "doublebutton" : "standbutton");
        check("four hands settled");
        test::saveShot(form.get(), QStringLiteral("casinoblackjack-four-hands-") +
                                       (language.isEmpty() ? QStringLiteral("en") : language));

        // Every rule that adds a phrase to the list, each at its longest.
        BlackjackRules longest;
        longest.decks = 8;
        longest.dealerHitsSoft17 = true;
        longest.doubling = DoubleRule::NineToEleven;
        longest.doubleAfterSplit = false;
        longest.resplitAces = true;
        longest.hitSplitAces = true;
        longest.surrender = SurrenderRule::Late;
        longest.holeCard = HoleCardRule::NoHoleCardOriginalBet;
        longest.blackjackPays = BlackjackPays::SixToFive;
        QVERIFY(form->applyRules(longest));
        check("the longest rules");
        test::saveShot(form.get(), QStringLiteral("casinoblackjack-longest-rules-") +
                                       (language.isEmpty() ? QStringLiteral("en") : language));
    }

    // The felt prints the house's rules: new rules between rounds reprint it on the table
    // shown, and the old rules bring the old printing back.
    void feltFollowsRules() {
        auto felt = [this] { return control<QWidget>("Image1")->grab().toImage(); };
        const QImage usual = felt();
        QVERIFY(!usual.isNull());
        BlackjackRules sixToFive;
        sixToFive.blackjackPays = BlackjackPays::SixToFive;
        QVERIFY(form->applyRules(sixToFive));
        QVERIFY(felt() != usual);
        QVERIFY(form->applyRules(BlackjackRules{}));
        QCOMPARE(felt(), usual);
    }

    // The drill: runs of cards one or two at a time, the running count asked at the end and
    // each answer kept, right or wrong, with the count asked and the count given.
    void countDrill() {
        CountDrill drill(1, 11);
        drill.cardsBox->setCurrentIndex(1);  // two at a time
        drill.lengthBox->setCurrentIndex(0); // ten cards
        auto run = [&drill] {
            drill.startRun();
            int count = 0, cards = 0, steps = 0;
            for (;;) {
                for (TableCard* card : drill.cards)
                    if (card->isVisibleTo(&drill)) {
                        const int rank = (cardFaceName(card->pixmap()).mid(4).toInt() - 1) % 13 + 1;
                        count += hiLoTag(valueOfRank(rank));
                        ++cards;
                    }
                ++steps;
                if (drill.asking())
                    break;
                drill.Timer1Timer();
            }
            return std::tuple{count, cards, steps};
        };
        const auto [count, cards, steps] = run();
        QCOMPARE(cards, 10);
        QCOMPARE(steps, 6); // five pairs shown, then the question
        QVERIFY(drill.answerBox->isEnabled());
        drill.answerBox->setValue(count);
        drill.checkButton->click();
        QVERIFY(drill.verdictLabel->text().startsWith("Right"));

        drill.cardsBox->setCurrentIndex(0);
        const auto [count2, cards2, steps2] = run();
        QCOMPARE(cards2, 10);
        QCOMPARE(steps2, 11);
        drill.answerBox->setValue(count2 + 1);
        drill.checkButton->click();
        QVERIFY(drill.verdictLabel->text().startsWith("Not quite"));

        QCOMPARE(drill.answers().size(), std::size_t(2));
        QCOMPARE(drill.answers()[0].asked, count);
        QCOMPARE(drill.answers()[0].given, count);
        QVERIFY(drill.answers()[0].right());
        QCOMPARE(drill.answers()[1].asked, count2);
        QCOMPARE(drill.answers()[1].given, count2 + 1);
        QVERIFY(!drill.answers()[1].right());
        QCOMPARE(drill.recordTable->rowCount(), 2);
        QCOMPARE(drill.recordTable->item(0, 3)->text(), QStringLiteral("right"));
        QCOMPARE(drill.recordTable->item(1, 3)->text(), QStringLiteral("wrong"));
        QCOMPARE(drill.summaryLabel->text(), QStringLiteral("This session: 1 of 2 right."));
        // A second check of the same run counts nothing.
        drill.checkAnswer();
        QCOMPARE(drill.answers().size(), std::size_t(2));
    }

    // Game > Casino BlackJack and F9 open the table modally, made on first use; its rounds
    // change the credits, saved as they go, and leave every game's counters as they were.
    void openedFromTheMainWindow() {
        form.reset();
        Tmainform main;
        QVERIFY(!main.findChild<CasinoBlackjackWindow*>());
        main.show();
        const auto before = counters();
        const std::int32_t start = ledger().credits;
        bool played = false;
        QTimer::singleShot(0, &main, [&] {
            auto* window = main.findChild<CasinoBlackjackWindow*>();
            QVERIFY(window);
            QVERIFY(window->isModal());
            window->table.bet = 10;
            arrange(window->table, {T, 6, T, 7, T});
            test::pressKey(window, Qt::Key_D);
            test::pressKey(window, Qt::Key_S); // 20 against 6 and 7: the dealer draws a ten
            played = window->table.phase == CasinoPhase::Betting;
            test::pressKey(window, Qt::Key_Escape);
        });
        test::pressKey(&main, Qt::Key_F9);
        QVERIFY(played);
        QCOMPARE(ledger().credits, start + 10);
        QCOMPARE(counters(), before);
        QCOMPARE(main.ledgerText(), configText()); // no visit of a game to book
        // A round left open is played out when the window closes: the 20 stands.
        QTimer::singleShot(0, &main, [&] {
            auto* window = main.casinoBlackjackWindow();
            arrange(window->table, {T, 6, T, 7, T});
            test::pressKey(window, Qt::Key_D);
            window->close();
        });
        main.CasinoBlackjack1->trigger();
        QCOMPARE(main.casinoBlackjackWindow()->table.phase, CasinoPhase::Betting);
        QCOMPARE(ledger().credits, start + 20);
        QCOMPARE(counters(), before);
        QVERIFY(!main.CasinoBlackjack1->statusTip().isEmpty());
    }
};

QTEST_MAIN(TestCasinoBlackjackWindow)
#include "tst_casinoblackjackwindow.moc"
