// The round history's file: every game's round read back whole, the running totals against
// the rounds, the chart's blocks against its rounds, the migration from the first schema, what
// takes the file's place when it is damaged or not ours, crafted files read back sane, a
// locked file, and a clear that shrinks the file.
#include "common/historyfixtures.h"
#include "platform/storage/historystore.h"
#include "platform/storage/sqlite.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;

// Runs HistoryStore against a real SQLite file in a temporary folder and compares what it reads
// back with figures the tests add up from the same rounds. init clears the folder before each
// test, openFresh opens the store and begins a session, and randomRound or practiceRound supply
// the input from fixed seeds or a plain counter, so a failure repeats. States the store does not
// produce itself are made by closing it, editing the file through sql::Database, and opening it
// again. A scope of 0 stands for all sessions throughout; other values are session ids.
Q_DECLARE_METATYPE(velmora::RoundRecord)
Q_DECLARE_METATYPE(velmora::HistoryStore::Opened)

namespace {

// A plausible round of any game, its table made by the game's own record function.
RoundRecord randomRound(std::mt19937& rng, std::int32_t& credits) {
    // The game is drawn evenly from AllHistoryGames, so every game the history knows must have a
    // case below or be a video poker machine, which the default case looks up.
    const GameId game = AllHistoryGames[rng() % HistoryGameCount];
    // The remainder is 0 to 4, so the bet is 1 to 5. The two blackjack games and the scratch card
    // double it, which keeps their bets even.
    const std::int32_t bet = 1 + std::int32_t(rng() % 5);
    RoundRecord r;
    switch (game) {
    case GameId::Keno: {
        KenoGame g;
        g.currentBet = bet;
        g.pickCount = 1 + int(rng() % 10);
        // The picks are 7, 14, 21 and so on; the largest pick count, 10, ends at 70.
        for (int n = 1; n <= g.pickCount; ++n)
            g.picked[std::size_t(n * 7)] = true;
        // The balls are multiples of 4, counted from index 1, so a pick can be hit only at a
        // common multiple of 4 and 7, such as 28. The amount paid below is drawn separately and
        // does not follow from the hits.
        for (int k = 1; k <= KenoBalls; ++k)
            g.drawn[k] = k * 4;
        r = kenoRecord(g, rng() % 4 == 0 ? bet * 3 : 0);
        break;
    }
    case GameId::BlackJack: {
        BlackjackTable t;
        t.currentBet = 2 * bet;
        t.playerCards = {0, 10, 7};
        t.dealerCards = {0, 13, 45, 9};
        // Set before stake() is read two lines on, so the stake can take a doubled hand into
        // account.
        t.doubled = rng() % 5 == 0;
        TableStep s;
        s.stake = t.stake();
        // Either nothing comes back or twice the whole stake does; the cards above play no part in
        // it.
        s.outcome.returned = rng() % 2 ? 2 * s.stake : 0;
        r = blackjackRecord(t, s);
        break;
    }
    case GameId::Slots: {
        SlotState s;
        s.currentBet = bet;
        r = slotsRecord(s, rng() % 3 == 0 ? bet : 0);
        break;
    }
    case GameId::ScratchCard: {
        ScratchGame g;
        g.currentBet = 2 * bet;
        r = scratchRecord(g, rng() % 6 == 0 ? 10 * bet : 0);
        break;
    }
    case GameId::CasinoBlackJack: {
        // One hand or a split pair, sometimes doubled, sometimes insured.
        CasinoTable t;
        t.bet = 2 * bet;
        t.dealer = {{10, 3}, {1, 2}};
        for (std::uint32_t hands = 1 + rng() % 2, k = 0; k < hands; ++k) {
            CasinoHand h;
            // The second card's rank is 2 + k, so a split pair holds 8 and 2 in one hand and 8 and
            // 3 in the other. Swapped or repeated hands would therefore show in the stored table.
            h.cards = {{8, 0}, {std::uint8_t(2 + k), 1}};
            h.doubled = rng() % 4 == 0;
            h.stake = h.doubled ? 2 * t.bet : t.bet;
            h.result = rng() % 2 ? HandResult::Win : HandResult::Lose;
            t.hands.push_back(h);
        }
        // Insurance, when taken, is half the hand's bet: with bet 5, t.bet is 10 and the insurance
        // 5.
        t.insurance = rng() % 3 == 0 ? bet : 0;
        CasinoStep s;
        s.settled = true;
        // The round's stake is the insurance plus each hand's own stake. With bet 5, two hands of
        // which one is doubled, and insurance, that is 5 + 10 + 20 = 35. The return is drawn on
        // its own, so it need not match the hands' Win or Lose.
        s.roundStake = t.insurance;
        for (const CasinoHand& h : t.hands)
            s.roundStake += h.stake;
        s.roundReturn = rng() % 2 ? 2 * s.roundStake : 0;
        r = casinoBlackjackRecord(t, s);
        break;
    }
    // The remaining games are video poker machines. pokerMachine's result is dereferenced
    // unchecked, so a new game without a machine needs its own case above this one.
    default: {
        VideoPokerState s(*pokerMachine(game));
        s.currentBet = bet;
        s.hand = {1, 2, 3, 4, 5};
        s.lastWin = rng() % 3 == 0 ? bet * int(1 + rng() % 3) : 0;
        r = videoPokerRecord(s, {14, 15, 16, 17, 18});
        // About half the video poker rounds carry the coach's values, and no other game's do. The
        // best value is 0.00 to 9.99; in a third of these rounds the played value lies up to 1.99
        // lower, so it can fall below zero.
        if (rng() % 2) {
            r.bestValue = double(rng() % 1000) / 100.0;
            r.playedValue = *r.bestValue - (rng() % 3 == 0 ? double(rng() % 200) / 100.0 : 0.0);
        }
        break;
    }
    }
    // Done after the record is made, since the record holds the final stake and return. The
    // caller's credits run on from round to round, and nothing stops them from going below zero.
    credits += r.returned - r.stake;
    r.creditsAfter = credits;
    // Times are scattered at random over a range of 100,000, so a later round can carry an earlier
    // time. The tests therefore check order by row id, not by time.
    r.at = 1'700'000'000'000 + std::int64_t(rng() % 100000);
    return r;
}

// A practice deal as the trainer hands it over: `hands` finals, a mistake on every third.
TrainerRound practiceRound(int n, const std::string& machine, bool drill = false) {
    // Everything follows from n, so a test can make the same deal again to compare with or to
    // spoil. The remainders have different periods, which mixes coins, hand counts, lines and
    // mistakes over a run of deals.
    TrainerRound r;
    r.machineId = machine;
    r.coins = 1 + n % 5;
    r.hands = TrainerHandCounts[std::size_t(n % 4)];
    r.drill = drill;
    r.dealt = {1 + n % 13, 14, 27, 40, 2 + n % 11};
    HoldJudgement& j = r.judgement;
    // The holds are masks with one bit for each of the five cards: 3 holds the first two, and 28
    // (4 + 8 + 16) holds the other three. A mistaken hold thus shares no card with the best one.
    j.best = 3;
    j.bestValue = 1.5 + n % 7;
    j.mistake = n % 3 == 0;
    j.played = j.mistake ? 28 : 3;
    // A mistake costs 0.25 to 1.00. For n = 3 the best value is 1.5 + 3 = 4.5 and the played one
    // 4.5 - 0.25 * 4 = 3.5. Quarters are exact in binary, so the values can be compared for
    // equality after a trip through the file.
    j.playedValue = j.mistake ? j.bestValue - 0.25 * (1 + n % 4) : j.bestValue;
    j.line.rank = 1 + n % 4;
    // Two keys are enough to show whether tallies are kept apart by line. Mistakes fall on both: n
    // = 0 gives pair:low and n = 3 gives royal4.
    j.line.key = n % 4 == 0 ? "pair:low" : "royal4";
    j.line.text = n % 4 == 0 ? "Low pair (2s to 10s)" : "4 to a royal flush";
    // One final hand and one line for each hand played. recordPractice refuses a deal whose finals
    // do not match its hand count, as practiceDealsApartFromTheGames checks.
    for (int h = 0; h < r.hands; ++h) {
        r.finals.push_back({1 + (n + h) % 13, 14, 27, 40, 53});
        r.lines.push_back(h % 10);
    }
    r.stake = r.coins * r.hands;
    r.returned = n % 2 ? r.stake * 2 : 0;
    return r;
}

// Puts all nine figures in one line, so a failed comparison shows at once which of them differ.
QString figuresText(const GameFigures& f) {
    return QStringLiteral("rounds %1 staked %2 returned %3 biggest %4 run %5 longest %6 coached %7 "
                          "mistakes %8 cost %9")
        .arg(f.rounds)
        .arg(f.staked)
        .arg(f.returned)
        .arg(f.biggestWin)
        .arg(f.losingRun)
        .arg(f.longestLosingRun)
        .arg(f.coached)
        .arg(f.coachMistakes)
        .arg(f.coachCost);
}

// Fails the running test when two sets of figures differ, with `what` naming the comparison.
// QVERIFY2 returns from this helper and not from its caller, so a test goes on after a mismatch
// and can report several.
void compareFigures(const GameFigures& a, const GameFigures& b, const char* what) {
    // The counts and sums are whole numbers and must match exactly. The coach's cost is a sum of
    // doubles that may have been added in another order, so it is compared loosely, with 1 added
    // to both sides because qFuzzyCompare does not work against an exact zero.
    const bool same = a.rounds == b.rounds && a.staked == b.staked && a.returned == b.returned &&
                      a.biggestWin == b.biggestWin && a.longestLosingRun == b.longestLosingRun &&
                      a.losingRun == b.losingRun && a.coached == b.coached &&
                      a.coachMistakes == b.coachMistakes &&
                      qFuzzyCompare(1 + a.coachCost, 1 + b.coachCost);
    QVERIFY2(same, qPrintable(QStringLiteral("%1: %2, expected %3")
                                  .arg(QLatin1String(what), figuresText(a), figuresText(b))));
}

// A file that is missing or cannot be opened gives an empty array, so the before and after
// comparisons also hold for a path where nothing lies. It must not be called on a FIFO, where
// opening for reading would wait for a writer.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Helpers stay outside the slots section, or they would be run as tests too.
class TestHistoryStore : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run and is deleted with this object. Because tests share it,
    // init has to empty it.
    QTemporaryDir dir_;
    QString path_;
    std::string file() const { return path_.toStdString(); }

    // A store with this run's session, or a failed test.
    bool openFresh(HistoryStore& store,
                   HistoryStore::Opened expected = HistoryStore::Opened::Fresh) {
        // Opens the store at path_ and begins a session with 100 credits. It returns a bool
        // instead of using QVERIFY, because a failed QVERIFY in here would not end the calling
        // test; callers wrap the call in QVERIFY. Tests that start from an existing or an older
        // file pass the outcome they expect.
        const HistoryStore::OpenResult opened = store.open(file());
        if (opened.how != expected) {
            qWarning("opened as %d: %s", int(opened.how), opened.error.c_str());
            return false;
        }
        return store.beginSession(1'700'000'000'000, "/tmp/orv.cfg", 100);
    }

private slots:
    // Qt Test calls this before every test and before every data row, so the rows of one table
    // cannot see each other's files.
    void init() {
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("history.sqlite"));
        // Each test starts without a file and without anything moved aside.
        for (const QString& name :
             QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            // QDir::System is among the filters above so that FIFOs and dangling links, which
            // damagedOrForeign leaves behind, are listed as well.
            const QString entry = dir_.filePath(name);
            // isDir() follows links, so a link to a folder would pass for a folder and have its
            // target emptied. The second condition sends links to QFile::remove, which takes away
            // the link alone.
            if (QFileInfo(entry).isDir() && !QFileInfo(entry).isSymLink())
                QDir(entry).removeRecursively();
            else
                QFile::remove(entry);
        }
    }

    void roundTrip_data() {
        QTest::addColumn<RoundRecord>("round");
        std::mt19937 rng(1);
        std::int32_t credits = 500;
        // Draw until every game has had a row, with and without the coach's values.
        std::set<std::pair<int, bool>> seen;
        // Each game gives one row and the three video poker games a second one with the coach's
        // values, hence the 3. The number must grow with each added poker machine, or the loop
        // stops before every pair has been drawn; set too high, it would never end.
        while (seen.size() < std::size_t(HistoryGameCount) + 3) {
            const RoundRecord r = randomRound(rng, credits);
            // A pair already seen is dropped, but its draw has moved the credits on, so the rows
            // kept do not follow from one another in their credits.
            if (!seen.insert({int(r.game), r.bestValue.has_value()}).second)
                continue;
            QTest::addRow("%s%s", gameDisplayName(r.game), r.bestValue ? ", coached" : "") << r;
        }
    }
    void roundTrip() {
        QFETCH(RoundRecord, round);
        HistoryStore store;
        QVERIFY(openFresh(store));
        QCOMPARE(store.record(round), HistoryStore::Write::Stored);
        // An empty filter takes all sessions and games, a `before` of 0 starts at the newest
        // round, and the limit of 10 leaves room to notice a round stored twice.
        const auto rows = store.rounds({}, 0, 10);
        QCOMPARE(rows.size(), std::size_t(1));
        const RoundRecord& back = rows[0].round;
        QCOMPARE(rows[0].session, store.session());
        QCOMPARE(back.game, round.game);
        QCOMPARE(back.stake, round.stake);
        QCOMPARE(back.returned, round.returned);
        QCOMPARE(back.variant, round.variant);
        QCOMPARE(back.creditsAfter, round.creditsAfter);
        QCOMPARE(back.at, round.at);
        QCOMPARE(back.table, round.table);
        QCOMPARE(back.bestValue, round.bestValue);
        QCOMPARE(back.playedValue, round.playedValue);
        // The words come from the stored table as from the one recorded.
        QCOMPARE(describeRound(back.game, back.table, back.returned),
                 describeRound(round.game, round.table, round.returned));
    }

    // Casino BlackJack's rounds among the suite's: stored, read back in words, and counted in
    // its own figures, variants and chart line, never in another game's.
    void casinoBlackjackRounds() {
        HistoryStore store;
        QVERIFY(openFresh(store));
        std::mt19937 rng(12);
        std::int32_t credits = 500;
        std::vector<RoundRecord> casino;
        GameFigures keno, expected;
        std::int64_t casinoNet = 0;
        // Only Casino BlackJack and Keno rounds are stored; other draws are thrown away after they
        // have moved the credits. Credits therefore jump between stored rounds, and the net is
        // added up from returns less stakes instead.
        for (int i = 0; i < 40; ++i) {
            RoundRecord r;
            do
                r = randomRound(rng, credits);
            while (r.game != GameId::CasinoBlackJack && r.game != GameId::Keno);
            QCOMPARE(store.record(r), HistoryStore::Write::Stored);
            if (r.game == GameId::Keno) {
                addRound(keno, r);
                continue;
            }
            addRound(expected, r);
            casinoNet += r.returned - r.stake;
            casino.push_back(r);
        }
        // Guards the seed: there must be enough casino rounds to mean something, and fewer than 40
        // so that at least one Keno round lies beside them.
        QVERIFY(casino.size() >= 10 && std::int64_t(casino.size()) < 40);
        // With a single session in the file, the session's own figures and those of scope 0 must
        // come out the same.
        for (const std::int64_t scope : {store.session(), std::int64_t{0}}) {
            // figures reads the running totals, while figuresFromRounds further down counts the
            // stored rounds. Both are held against the sums made here.
            const auto totals = store.figures(scope);
            compareFigures(totals[std::size_t(GameId::CasinoBlackJack)], expected, "casino");
            compareFigures(totals[std::size_t(GameId::Keno)], keno, "keno beside it");
            compareFigures(store.figuresFromRounds(scope, 0)[std::size_t(GameId::CasinoBlackJack)],
                           expected, "casino counted");
            // AllGames does not include Casino BlackJack, whose rounds are not zero here;
            // AllHistoryGames does. The loop shows that no casino round was booked to one of the
            // other games.
            for (const GameId other : AllGames)
                if (other != GameId::Keno)
                    QCOMPARE(totals[std::size_t(other)].rounds, std::int64_t(0));
            QCOMPARE(store.roundCount({scope, GameId::CasinoBlackJack}), expected.rounds);
            std::int64_t variantRounds = 0;
            for (const VariantTotals& v : store.variants(scope))
                if (v.game == GameId::CasinoBlackJack)
                    variantRounds += v.rounds;
            QCOMPARE(variantRounds, expected.rounds);
            // Its chart line, round by round and from the stored blocks, ends at its net.
            for (const std::int64_t single : {std::int64_t{1000}, std::int64_t{0}}) {
                // The last argument is the largest number of rounds still drawn one by one. 1000
                // is above the 40 stored, so each round is its own span; 0 makes the chart come
                // from the stored blocks.
                const ChartData chart = store.chart(scope, true, single);
                const auto& line = chart.games[std::size_t(GameId::CasinoBlackJack)];
                QVERIFY(!line.empty());
                // A game's line runs over its own net and not over the credits, so its last value
                // is the sum of returns less stakes.
                QCOMPARE(line.back().last, casinoNet);
            }
        }
        const auto rows = store.rounds({0, GameId::CasinoBlackJack}, 0, 100);
        QCOMPARE(rows.size(), casino.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows come newest first while casino is oldest first, so the index is turned round: i
            // = 0 looks at the last row.
            const RoundRecord& back = rows[rows.size() - 1 - i].round;
            QCOMPARE(back.game, GameId::CasinoBlackJack);
            QCOMPARE(back.table, casino[i].table);
            QCOMPARE(back.stake, casino[i].stake);
            QCOMPARE(back.variant, casino[i].variant);
            QVERIFY(describeRound(back.game, back.table, back.returned).starts_with("Dealer "));
        }
        // The limit must be at least the session's 40 rounds, since plays returns nothing at all
        // when there are more than asked for.
        const auto plays = store.plays(store.session(), 100);
        QCOMPARE(
            std::count_if(plays.begin(), plays.end(),
                          [](const RoundPlay& p) { return p.game == GameId::CasinoBlackJack; }),
            std::ptrdiff_t(casino.size()));
    }

    // Stored game codes: 7 is Casino BlackJack's, read like any game's; a code beyond the
    // history's games is a later version's game, its rounds left out of every list and figure.
    void storedGameCodes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("known");
        QTest::newRow("7, Casino BlackJack") << 7 << true;
        QTest::newRow("8, a later game") << 8 << false;
    }
    void storedGameCodes() {
        QFETCH(int, code);
        QFETCH(bool, known);
        {
            // Makes a file with the current schema and session 1. The store goes out of scope, and
            // so lets go of the file, before the file is edited directly.
            HistoryStore store;
            QVERIFY(openFresh(store));
        }
        sql::Database db;
        QCOMPARE(db.open(file(), SQLITE_OPEN_READWRITE), SQLITE_OK);
        // The row goes in without record, so the figures checked below depend on the file's totals
        // taking in rows from any writer. Its stake of 15 is the bet of 10 plus the insurance of 5
        // given in the table text.
        QCOMPARE(db.exec("INSERT INTO rounds(session, at, game, variant, stake, returned, credits, "
                         "tabletext) VALUES(1, 5, " +
                         std::to_string(code) + ", 10, 15, 30, 115, 'Ts 7h|10|5|8c 9d - W')"),
                 SQLITE_OK);
        db.close();
        HistoryStore store;
        QCOMPARE(store.open(file()).how, HistoryStore::Opened::Existing);
        const auto rows = store.rounds({}, 0, 10);
        QCOMPARE(rows.size(), std::size_t(known ? 1 : 0));
        std::int64_t counted = 0;
        for (const GameFigures& f : store.figures(0))
            counted += f.rounds;
        QCOMPARE(counted, std::int64_t(known ? 1 : 0));
        QCOMPARE(store.plays(1, 10).size(), std::size_t(known ? 1 : 0));
        if (known) {
            QCOMPARE(rows[0].round.game, GameId::CasinoBlackJack);
            // The stored code is also the index into the figures, so code 7 must stay the eighth
            // entry. Renumbering the games would make old files count for the wrong ones.
            QCOMPARE(store.figures(0)[7].staked, std::int64_t(15));
            // Both sides hold 17 here, yet the words say win: the result comes from the W in the
            // stored text and is not worked out again from the cards.
            QCOMPARE(describeRound(rows[0].round.game, rows[0].round.table, rows[0].round.returned),
                     std::string("Dealer 10♠ 7♥ = 17; insurance 5 lost; player 8♣ 9♦ = 17, win; "
                                 "paid 30"));
        }
        // A game code from a later version is passed over quietly. Counting it as damage would
        // shut the whole history.
        QVERIFY(!store.damaged());
    }

    // A session's rounds read lean for its band: oldest first, only that session's, and
    // nothing when there are more than asked for.
    void playsOfASession_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("all");
        QTest::newRow("room for all") << 100 << true;
        QTest::newRow("exactly all") << 30 << true;
        QTest::newRow("one short") << 29 << false;
    }
    void playsOfASession() {
        QFETCH(int, limit);
        QFETCH(bool, all);
        HistoryStore store;
        QVERIFY(openFresh(store));
        std::mt19937 rng(4);
        std::int32_t credits = 500;
        // One round in the session before, which must not turn up among the plays of the session
        // begun next.
        QCOMPARE(store.record(randomRound(rng, credits)), HistoryStore::Write::Stored);
        QVERIFY(store.beginSession(1'700'000'100'000, "/tmp/orv.cfg", credits));
        std::vector<RoundRecord> played;
        for (int i = 0; i < 30; ++i) {
            played.push_back(randomRound(rng, credits));
            QCOMPARE(store.record(played.back()), HistoryStore::Write::Stored);
        }
        const std::vector<RoundPlay> plays = store.plays(store.session(), limit);
        // With 30 rounds, a limit of 30 gives them all and 29 gives none, not the first 29. A cut
        // list would look like a whole session to its reader.
        QCOMPARE(plays.size(), all ? played.size() : std::size_t(0));
        for (std::size_t i = 0; i < plays.size(); ++i) {
            QCOMPARE(plays[i].game, played[i].game);
            QCOMPARE(plays[i].variant, played[i].variant);
            QCOMPARE(plays[i].stake, played[i].stake);
            QCOMPARE(plays[i].returned, played[i].returned);
        }
        QVERIFY(!store.damaged());
    }

    // The running totals the window reads agree with the rounds, per session and overall,
    // and the list of rounds pages newest first through any filter.
    void totalsAgreeWithRounds() {
        HistoryStore store;
        QVERIFY(openFresh(store));
        std::mt19937 rng(2);
        std::int32_t credits = 1000;
        std::vector<std::int64_t> sessions = {store.session()};
        std::map<std::int64_t, std::vector<RoundRecord>> played;
        for (int i = 0; i < 3000; ++i) {
            // New sessions begin at rounds 1000 and 2200 of 3000, so the three hold 1000, 1200 and
            // 800 rounds.
            if (i == 1000 || i == 2200) {
                QVERIFY(store.beginSession(1'700'000'100'000 + i, "/tmp/orv.cfg", credits));
                sessions.push_back(store.session());
            }
            const RoundRecord r = randomRound(rng, credits);
            QCOMPARE(store.record(r), HistoryStore::Write::Stored);
            played[store.session()].push_back(r);
        }
        // Scope 0 goes last, so sessions[2] is still the newest real session when the list is
        // checked at the end.
        sessions.push_back(0);
        for (const std::int64_t scope : sessions) {
            const auto totals = store.figures(scope);
            const auto counted = store.figuresFromRounds(scope, 0);
            std::array<GameFigures, HistoryGameCount> expected{};
            std::array<std::map<int, std::pair<std::int64_t, std::int64_t>>, HistoryGameCount>
                variants;
            for (const auto& [session, rounds] : played)
                if (scope == 0 || session == scope)
                    for (const RoundRecord& r : rounds) {
                        // The expected figures are built in playing order, which the losing runs
                        // depend on. For scope 0 the map hands over sessions by rising id, so a
                        // run carries over from one session into the next.
                        addRound(expected[std::size_t(r.game)], r);
                        auto& v = variants[std::size_t(r.game)][r.variant];
                        v.first += 1;
                        v.second += r.stake;
                    }
            for (int g = 0; g < HistoryGameCount; ++g) {
                compareFigures(totals[g], expected[g], "totals");
                compareFigures(counted[g], expected[g], "counted");
                // The game at AllHistoryGames[g] and the figures at index g must be the same game;
                // here and in the loops below the two are used side by side.
                QCOMPARE(store.roundCount({scope, AllHistoryGames[g]}), expected[g].rounds);
            }
            for (const VariantTotals& v : store.variants(scope)) {
                const auto want = variants[std::size_t(v.game)][v.variant];
                QCOMPARE(v.rounds, want.first);
                QCOMPARE(v.staked, want.second);
            }
            // Newest first, 100 at a time, through every game filter.
            for (int g = -1; g < HistoryGameCount; ++g) {
                // g = -1 stands for no game filter, so the unfiltered list is paged by the same
                // loop as each game's.
                RoundFilter filter{scope, g < 0 ? std::nullopt : std::optional(AllHistoryGames[g])};
                std::int64_t before = 0, seen = 0;
                for (;;) {
                    const auto page = store.rounds(filter, before, 100);
                    if (page.empty())
                        break;
                    for (const StoredRound& row : page) {
                        // `before` moves on with every row, so this checks falling ids within a
                        // page as well as from page to page. A round listed twice would fail here,
                        // and one left out would fail the count after the loop.
                        QVERIFY(before == 0 || row.id < before);
                        QVERIFY(scope == 0 || row.session == scope);
                        QVERIFY(g < 0 || row.round.game == AllHistoryGames[g]);
                        before = row.id;
                        ++seen;
                    }
                }
                QCOMPARE(seen, store.roundCount(filter));
            }
        }
        const auto list = store.sessions();
        QCOMPARE(list.size(), std::size_t(3));
        // Sessions are listed newest first: the first entry is the one with 3000 - 2200 = 800
        // rounds, the last the one with 1000.
        QCOMPARE(list[0].id, sessions[2]);
        QCOMPARE(list[0].rounds, std::int64_t(800));
        QCOMPARE(list[2].rounds, std::int64_t(1000));
    }

    // The chart's stored blocks hold what the rounds they cover hold.
    void chartBlocksAgreeWithRounds() {
        HistoryStore store;
        QVERIFY(openFresh(store));
        std::mt19937 rng(3);
        std::int32_t credits = 100;
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(store.record(randomRound(rng, credits)), HistoryStore::Write::Stored);
        QVERIFY(store.beginSession(1'700'000'200'000, "/tmp/orv.cfg", credits));
        for (int i = 0; i < 777; ++i)
            QCOMPARE(store.record(randomRound(rng, credits)), HistoryStore::Write::Stored);
        for (const std::int64_t scope : {store.session(), std::int64_t{0}}) {
            // The limit is far above the 1777 rounds stored, so this chart has one span per round
            // and can serve as the measure for the blocks read next.
            const ChartData rounds = store.chart(scope, true, 1'000'000);
            const ChartData blocks = store.chart(scope, true, 0);
            QCOMPARE(rounds.rounds, scope == 0 ? 1777 : 777);
            QCOMPARE(blocks.rounds, rounds.rounds);
            QCOMPARE(blocks.startCredits, rounds.startCredits);
            QCOMPARE(std::int64_t(rounds.bankroll.size()), rounds.rounds);
            // Folds single rounds into blocks as the stored ones should be. Dividing and
            // multiplying whole numbers takes x down to its block's start: if ChartBlock were 100,
            // x = 250 would go to 200. Each block keeps the lowest, the highest and the last
            // value, so the spans must come in order of x.
            auto toBlocks = [](const std::vector<ChartSpan>& spans) {
                std::vector<ChartSpan> out;
                for (const ChartSpan& s : spans) {
                    const std::int64_t x =
                        s.x / HistoryStore::ChartBlock * HistoryStore::ChartBlock;
                    if (out.empty() || out.back().x != x)
                        out.push_back({x, s.lo, s.hi, s.last});
                    out.back().lo = std::min(out.back().lo, s.lo);
                    out.back().hi = std::max(out.back().hi, s.hi);
                    out.back().last = s.last;
                }
                return out;
            };
            auto same = [](const std::vector<ChartSpan>& a, const std::vector<ChartSpan>& b) {
                // The form of std::equal with four iterators also compares the lengths, so a
                // missing or extra block at the end counts as a difference.
                return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                  [](const ChartSpan& p, const ChartSpan& q) {
                                      return p.x == q.x && p.lo == q.lo && p.hi == q.hi &&
                                             p.last == q.last;
                                  });
            };
            QVERIFY(same(toBlocks(rounds.bankroll), blocks.bankroll));
            for (int g = 0; g < HistoryGameCount; ++g)
                QVERIFY2(same(toBlocks(rounds.games[g]), blocks.games[g]),
                         gameDisplayName(AllHistoryGames[g]));
            // The first round's credits, less what it won, are the start.
            QCOMPARE(rounds.bankroll.front().last,
                     rounds.startCredits +
                         store.rounds({scope, {}}, 0, 1'000'000).back().round.returned -
                         store.rounds({scope, {}}, 0, 1'000'000).back().round.stake);
        }
    }

    // A history of the first version: its rounds come through with their ids, and the totals
    // the second version adds are built from them.
    void migratesFromTheFirstSchema() {
        std::mt19937 rng(4);
        std::int32_t credits = 100;
        std::vector<RoundRecord> played;
        {
            HistoryStore old;
            // The second argument holds the schema at version 1, which gives a file as the first
            // version would have left it.
            QCOMPARE(old.open(file(), 1).how, HistoryStore::Opened::Fresh);
            QCOMPARE(old.schemaVersion(), 1);
            old.close();
            sql::Database db;
            QCOMPARE(db.open(file(), SQLITE_OPEN_READWRITE), SQLITE_OK);
            // Ids 4 and 9 leave gaps, so a migration that numbered the sessions afresh would show.
            QCOMPARE(db.exec("INSERT INTO sessions VALUES(4, 1, '/tmp/orv.cfg', 100); "
                             "INSERT INTO sessions VALUES(9, 2, '/tmp/orv.cfg', 50)"),
                     SQLITE_OK);
            sql::Statement add = db.prepare(
                "INSERT INTO rounds(id, session, at, game, variant, stake, returned, credits, "
                "tabletext) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
            QVERIFY(add.valid());
            for (int i = 0; i < 400; ++i) {
                // The first 250 rounds go to session 4 and the other 150 to session 9. They are
                // inserted directly, as this file is to hold version 1 data that no later code has
                // touched.
                const RoundRecord r = randomRound(rng, credits);
                add.bind(1, std::int64_t(10 + 3 * i)) // ids with gaps, as deletions leave them
                    .bind(2, std::int64_t(i < 250 ? 4 : 9))
                    .bind(3, r.at)
                    .bind(4, std::int64_t(r.game))
                    .bind(5, std::int64_t(r.variant))
                    .bind(6, std::int64_t(r.stake))
                    .bind(7, std::int64_t(r.returned))
                    .bind(8, std::int64_t(r.creditsAfter))
                    .bind(9, r.table);
                QCOMPARE(add.run(), SQLITE_DONE);
                // A statement that has been run must be reset before new values can be bound to
                // it.
                add.reset();
                RoundRecord stored = r;
                // The insert above leaves out the coach's values, so the expected copy drops them
                // as well.
                stored.bestValue.reset();
                stored.playedValue.reset();
                played.push_back(stored);
            }
        }
        HistoryStore store;
        QVERIFY(openFresh(store, HistoryStore::Opened::Migrated));
        QCOMPARE(store.schemaVersion(), HistoryStore::SchemaVersion);
        const auto rows = store.rounds({}, 0, 1000);
        QCOMPARE(rows.size(), played.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const StoredRound& row = rows[rows.size() - 1 - i];
            QCOMPARE(row.id, std::int64_t(10 + 3 * i));
            QCOMPARE(row.round.table, played[i].table);
            QCOMPARE(row.round.creditsAfter, played[i].creditsAfter);
            QVERIFY(!row.round.bestValue && !row.round.playedValue);
        }
        // Nothing was ever added to these totals round by round, so they can agree with the
        // counted rounds only if the migration built them.
        for (const std::int64_t scope : {0, 4, 9}) {
            const auto totals = store.figures(scope);
            const auto counted = store.figuresFromRounds(scope, 0);
            for (int g = 0; g < HistoryGameCount; ++g)
                compareFigures(totals[g], counted[g], "migrated totals");
        }
        const ChartData chart = store.chart(0, true, 0);
        QCOMPARE(chart.rounds, std::int64_t(400));
        QCOMPARE(chart.bankroll.back().last, std::int64_t(played.back().creditsAfter));
        // And it takes new rounds, into a new session, after the old ones.
        QVERIFY(store.session() > 9);
        QCOMPARE(store.record(randomRound(rng, credits)), HistoryStore::Write::Stored);
        // The old ids run from 10 to 10 + 3 * 399 = 1207, so the first new round gets 1208.
        QCOMPARE(store.lastRoundId(), std::int64_t(10 + 3 * 399 + 1));
        store.close();
        // Opening it again finds it current.
        QCOMPARE(store.open(file()).how, HistoryStore::Opened::Existing);
    }

    // What lies where the history should be. The file is moved aside under a dated name and
    // a fresh history starts; a link is moved itself and what it points at stays untouched.
    void damagedOrForeign_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<HistoryStore::Opened>("how");
        QTest::newRow("garbage") << "garbage" << HistoryStore::Opened::MovedAside;
        QTest::newRow("a text file") << "text" << HistoryStore::Opened::MovedAside;
        QTest::newRow("another program's database")
            << "foreign" << HistoryStore::Opened::MovedAside;
        QTest::newRow("ours with its schema gone")
            << "schemaless" << HistoryStore::Opened::MovedAside;
        QTest::newRow("cut short") << "truncated" << HistoryStore::Opened::MovedAside;
        QTest::newRow("a link to a database") << "link" << HistoryStore::Opened::MovedAside;
        QTest::newRow("a link to nowhere") << "dangling" << HistoryStore::Opened::MovedAside;
        QTest::newRow("a folder") << "folder" << HistoryStore::Opened::MovedAside;
        QTest::newRow("a FIFO") << "fifo" << HistoryStore::Opened::MovedAside;
        QTest::newRow("empty") << "empty" << HistoryStore::Opened::Fresh;
        QTest::newRow("a later version's") << "newer" << HistoryStore::Opened::Newer;
    }
    void damagedOrForeign() {
        QFETCH(QString, kind);
        QFETCH(HistoryStore::Opened, how);
        const QString outside = dir_.filePath(QStringLiteral("outside.sqlite"));
        QByteArray before;
        auto write = [&](const QByteArray& bytes) {
            QFile f(path_);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // Makes a sound history at the given path; the store goes out of scope when the lambda
        // ends, so the file can then be cut, linked or edited. A QVERIFY that fails in here leaves
        // only the lambda.
        auto ourStore = [&](const QString& where, int rounds) {
            HistoryStore s;
            QVERIFY(s.open(where.toStdString()).how == HistoryStore::Opened::Fresh);
            QVERIFY(s.beginSession(1, "x", 100));
            std::mt19937 rng(5);
            std::int32_t credits = 100;
            for (int i = 0; i < rounds; ++i)
                QVERIFY(s.record(randomRound(rng, credits)) == HistoryStore::Write::Stored);
        };
        if (kind == QLatin1String("garbage")) {
            // A fixed pattern that starts with a zero byte and so lacks SQLite's header. The
            // largest product, 8191 * 7919, is about 65 million and fits an int.
            QByteArray bytes(8192, '\0');
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919) % 251);
            write(bytes);
        } else if (kind == QLatin1String("text")) {
            write("Credits: 100\nnot a database at all\n");
        } else if (kind == QLatin1String("foreign")) {
            sql::Database db;
            QCOMPARE(db.open(file(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
            QCOMPARE(db.exec("CREATE TABLE notes(text); INSERT INTO notes VALUES('mine')"),
                     SQLITE_OK);
        } else if (kind == QLatin1String("schemaless")) {
            // The file carries the right application id but none of the history's tables, so the
            // id alone must not be enough for it to be taken as a history.
            sql::Database db;
            QCOMPARE(db.open(file(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
            QCOMPARE(
                db.exec("PRAGMA application_id = " + std::to_string(HistoryStore::ApplicationId) +
                        "; CREATE TABLE other(x)"),
                SQLITE_OK);
        } else if (kind == QLatin1String("truncated")) {
            // Enough rounds to fill many pages. Cutting the file to a third leaves the header
            // whole while pages it counts on are gone.
            ourStore(path_, 3000);
            QFile f(path_);
            QVERIFY(f.resize(f.size() / 3));
        } else if (kind == QLatin1String("link")) {
            ourStore(outside, 10);
            QVERIFY(QFile::link(outside, path_));
        } else if (kind == QLatin1String("dangling")) {
            // The target's folder is missing too, so nothing could be created by opening through
            // the link.
            QVERIFY(QFile::link(dir_.filePath(QStringLiteral("missing/nothing")), path_));
        } else if (kind == QLatin1String("folder")) {
            // The folder has something in it, so it can only be moved as a whole; removing it as
            // an empty folder would fail.
            QVERIFY(QDir().mkpath(path_ + QStringLiteral("/inside")));
        } else if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading waits until someone writes to it, so a store that opened
            // the path before looking at its type would hang this test.
            QCOMPARE(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
        } else if (kind == QLatin1String("empty")) {
            write({});
        } else if (kind == QLatin1String("newer")) {
            ourStore(path_, 10);
            sql::Database db;
            QCOMPARE(db.open(file(), SQLITE_OPEN_READWRITE), SQLITE_OK);
            QCOMPARE(db.exec("PRAGMA user_version = 99"), SQLITE_OK);
        }
        const QByteArray outsideBefore = fileBytes(outside);
        struct stat st {};
        // lstat looks at the entry itself, where stat would follow a link. Contents are then read
        // for plain files only, which also keeps fileBytes away from the FIFO.
        const bool regular =
            ::lstat(QFile::encodeName(path_).constData(), &st) == 0 && S_ISREG(st.st_mode);
        if (regular)
            before = fileBytes(path_);

        HistoryStore store;
        const HistoryStore::OpenResult opened = store.open(file());
        QCOMPARE(opened.how, how);
        if (how == HistoryStore::Opened::MovedAside) {
            const QString aside = QString::fromStdString(opened.movedTo);
            QVERIFY2(QRegularExpression(
                         QStringLiteral("^history\\.sqlite\\.damaged-\\d{4}-\\d\\d-\\d\\d$"))
                         .match(QFileInfo(aside).fileName())
                         .hasMatch(),
                     qPrintable(aside));
            QCOMPARE(QFileInfo(aside).absolutePath(), QFileInfo(path_).absolutePath());
            if (regular)
                QCOMPARE(fileBytes(aside), before); // moved, not rewritten
            if (kind == QLatin1String("link") || kind == QLatin1String("dangling"))
                QVERIFY(QFileInfo(aside).isSymLink());
            // The fresh history works.
            QVERIFY(store.beginSession(2, "y", 100));
            RoundRecord r;
            r.table = "cherry face star";
            r.game = GameId::Slots;
            QCOMPARE(store.record(r), HistoryStore::Write::Stored);
            QVERIFY(QFileInfo(path_).isFile() && !QFileInfo(path_).isSymLink());
        }
        if (how == HistoryStore::Opened::Newer) {
            // A file from a later version stays where it is and the store stays closed, so no
            // session or round can be written into a schema this code does not know.
            QVERIFY(!store.isOpen());
            QCOMPARE(fileBytes(path_), before); // never written
        }
        if (how == HistoryStore::Opened::Fresh)
            QVERIFY(store.beginSession(2, "y", 100));
        // Nothing a link pointed at was changed or moved.
        QCOMPARE(fileBytes(outside), outsideBefore);
    }

    // A second damaged file on the same day does not take the first one's name.
    void movedAsideTwice() {
        // Each file's text carries its number, so comparing the moved file's bytes shows that it
        // is this one and not an earlier one under the same name. The fresh history is removed at
        // the end of each turn to make room for the next.
        for (int n = 1; n <= 3; ++n) {
            QFile f(path_);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("damaged ") + QByteArray::number(n));
            f.close();
            HistoryStore store;
            const auto opened = store.open(file());
            QCOMPARE(opened.how, HistoryStore::Opened::MovedAside);
            QCOMPARE(fileBytes(QString::fromStdString(opened.movedTo)),
                     QByteArray("damaged ") + QByteArray::number(n));
            store.close();
            QVERIFY(QFile::remove(path_));
        }
        QCOMPARE(QDir(dir_.path())
                     .entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files)
                     .size(),
                 3);
    }

    // Files that pass the open yet hold what the suite never writes, or a damaged page: every
    // read the History window makes returns only sane values, never sizes anything from the
    // file's numbers, and the damage is reported instead of half a window.
    void craftedFilesReadSane_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("damage");
        const auto& list = test::craftedHistories();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string name = list[i].name;
            // These three kinds must read as harmless and all others as damage. They are matched
            // by name, so a fixture that is renamed or added without a change here is expected to
            // be damage.
            const bool harmless = name == "negative and huge timestamps" ||
                                  name == "over-long table texts" || name == "rounds ids far apart";
            QTest::newRow(list[i].name) << int(i) << !harmless;
        }
    }
    void craftedFilesReadSane() {
        QFETCH(int, index);
        QFETCH(bool, damage);
        const QString path = test::craftHistory(dir_.path(), test::craftedHistories()[index]);
        QVERIFY(!path.isEmpty());
        HistoryStore store;
        const HistoryStore::OpenResult opened = store.open(path.toStdString());
        QVERIFY2(opened.how == HistoryStore::Opened::Existing ||
                     opened.how == HistoryStore::Opened::MovedAside,
                 opened.error.c_str());
        if (opened.how == HistoryStore::Opened::MovedAside)
            return; // found at the open already: the fresh file is another test's
        int damagedHandled = 0;
        // Set after the open, so it counts the calls made by the reads and checks below.
        store.setDamageHandler([&] { ++damagedHandled; });
        const std::int64_t stored = test::kCraftedRounds;
        auto saneFigures = [&](const std::array<GameFigures, HistoryGameCount>& all) {
            std::int64_t rounds = 0;
            for (const GameFigures& f : all) {
                QVERIFY(f.rounds >= 0 && f.staked >= 0 && f.returned >= 0);
                // A single stake or return fits 32 bits, so the sum can be at most rounds times
                // INT32_MAX. Two rounds, for example, can have staked no more than 4,294,967,294.
                QVERIFY(f.staked <= f.rounds * std::int64_t{INT32_MAX});
                QVERIFY(f.returned <= f.rounds * std::int64_t{INT32_MAX});
                QVERIFY(f.biggestWin >= 0 && f.biggestWin <= INT32_MAX);
                QVERIFY(f.longestLosingRun >= f.losingRun && f.losingRun >= 0);
                QVERIFY(f.coachMistakes >= 0 && f.coachMistakes <= f.coached);
                QVERIFY(f.coached <= f.rounds);
                QVERIFY(std::isfinite(f.coachCost) && f.coachCost >= 0);
                rounds += f.rounds;
            }
            QVERIFY(rounds <= stored);
        };
        auto saneLine = [](const std::vector<ChartSpan>& spans, std::int64_t rounds, bool credits) {
            QVERIFY(std::int64_t(spans.size()) <= rounds);
            for (const ChartSpan& s : spans) {
                QVERIFY(s.x >= 0 && s.x < rounds);
                QVERIFY(s.lo <= s.last && s.last <= s.hi);
                // Only the bankroll line is held to 32 bits, as it shows credits. A game's line is
                // a running net over many rounds and may go beyond that.
                if (credits)
                    QVERIFY(s.lo >= INT32_MIN && s.hi <= INT32_MAX);
            }
        };
        std::vector<std::int64_t> scopes = {0};
        for (const SessionInfo& s : store.sessions()) {
            QVERIFY(s.rounds >= 0 && s.rounds <= stored);
            QVERIFY(s.started >= 0 && s.started <= 253'402'300'799'999);
            QVERIFY(s.player.size() <= HistoryStore::MaxTableText);
            scopes.push_back(s.id);
        }
        // Damage may come to light in the middle of these reads. They go on regardless, since the
        // empty results a damaged store gives also pass each check.
        for (const std::int64_t scope : scopes) {
            saneFigures(store.figures(scope));
            saneFigures(store.figuresFromRounds(scope, 0));
            for (const VariantTotals& v : store.variants(scope))
                QVERIFY(v.variant >= 0 && v.rounds >= 0 && v.rounds <= stored && v.staked >= 0);
            const std::int64_t count = store.roundCount({scope, std::nullopt});
            QVERIFY(count >= 0 && count <= stored);
            for (const GameId game : AllHistoryGames) {
                const std::int64_t n = store.roundCount({scope, game});
                QVERIFY(n >= 0 && n <= count);
            }
            std::int64_t before = 0, listed = 0;
            for (;;) {
                const auto page = store.rounds({scope, std::nullopt}, before, 500);
                for (const StoredRound& row : page) {
                    QVERIFY(before == 0 || row.id < before);
                    QVERIFY(row.round.stake >= 0 && row.round.returned >= 0);
                    QVERIFY(row.round.at >= 0 && row.round.at <= 253'402'300'799'999);
                    QVERIFY(row.round.table.size() <= HistoryStore::MaxTableText);
                    QVERIFY(!row.round.bestValue || std::isfinite(*row.round.bestValue));
                    before = row.id;
                }
                listed += std::int64_t(page.size());
                // A page that is not full is the last one. This also ends the loop when the store
                // turns damaged between two pages and gives an empty one.
                if (page.size() < 500)
                    break;
            }
            QVERIFY(listed <= stored);
            for (const std::int64_t single : {std::int64_t{1'000'000}, std::int64_t{0}}) {
                const ChartData chart = store.chart(scope, true, single);
                QVERIFY(chart.rounds >= 0 && chart.rounds <= stored);
                QVERIFY(chart.startCredits >= INT32_MIN && chart.startCredits <= INT32_MAX);
                saneLine(chart.bankroll, chart.rounds, true);
                for (const auto& line : chart.games)
                    saneLine(line, chart.rounds, false);
            }
        }
        // Damage in the middle of the file, wherever the reads went, is in every page SQLite
        // checks.
        if (test::craftedHistories()[index].damagePage) {
            sql::Database db;
            QCOMPARE(db.open(path.toStdString(), SQLITE_OPEN_READONLY), SQLITE_OK);
            QCOMPARE(HistoryStore::quickCheck(db), HistoryStore::Check::Damaged);
            // The check runs on its own connection and does not touch the store, so the test
            // reports the result itself. If a read had already found the damage, the handler must
            // still have been called just once.
            store.markDamaged();
        }
        QCOMPARE(store.damaged(), damage);
        QCOMPARE(damagedHandled, damage ? 1 : 0);
        if (damage) {
            // Nothing more is read from it, so nothing is drawn half from it.
            QCOMPARE(store.roundCount({}), std::int64_t(0));
            QVERIFY(store.rounds({}, 0, 10).empty());
            QCOMPARE(store.chart(0, true, 1000).rounds, std::int64_t(0));
        } else {
            // What reads sane agrees with itself.
            const auto totals = store.figures(0);
            const auto counted = store.figuresFromRounds(0, 0);
            for (int g = 0; g < HistoryGameCount; ++g)
                compareFigures(totals[g], counted[g], "crafted totals");
            QCOMPARE(store.roundCount({}), stored);
            QCOMPARE(std::int64_t(store.chart(0, false, 1'000'000).bankroll.size()), stored);
        }
    }

    // An intact file passes the check of every page.
    void quickCheckPassesAnIntactFile() {
        const QString path = test::craftHistory(dir_.path(), "", 500);
        sql::Database db;
        QCOMPARE(db.open(path.toStdString(), SQLITE_OPEN_READONLY), SQLITE_OK);
        QCOMPARE(HistoryStore::quickCheck(db), HistoryStore::Check::Intact);
    }

    // Another program holding the write lock: a round fails at once as Busy, nothing stored,
    // and the same round goes in once the lock is free.
    void lockedFileIsBusyAtOnce() {
        HistoryStore store;
        QVERIFY(openFresh(store));
        sql::Database other;
        QCOMPARE(other.open(file(), SQLITE_OPEN_READWRITE), SQLITE_OK);
        // In SQLite's WAL mode this keeps out other writers but not readers, which is why the
        // round count further down can still be read.
        QCOMPARE(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        RoundRecord r;
        r.game = GameId::Slots;
        r.stake = 1;
        r.table = "seven seven seven";
        QCOMPARE(store.record(r), HistoryStore::Write::Busy);
        QCOMPARE(store.lastCode(), SQLITE_BUSY);
        // A session cannot begin under the lock either, and this failure must leave the store able
        // to record once the lock is gone.
        QVERIFY(!store.beginSession(2, "x", 100));
        QCOMPARE(store.lastCode(), SQLITE_BUSY);
        // Reading goes on meanwhile.
        QCOMPARE(store.roundCount({}), std::int64_t(0));
        QVERIFY(!store.damaged());
        QCOMPARE(other.exec("ROLLBACK"), SQLITE_OK);
        QCOMPARE(store.record(r), HistoryStore::Write::Stored);
        QCOMPARE(store.roundCount({}), std::int64_t(1));
    }

    // Clear history gives the space back: the file shrinks, whether made now or by an
    // earlier build that left auto_vacuum off.
    void clearShrinksTheFile_data() {
        QTest::addColumn<bool>("autoVacuumOff");
        QTest::newRow("a file made now") << false;
        QTest::newRow("a file with auto_vacuum off") << true;
    }
    void clearShrinksTheFile() {
        QFETCH(bool, autoVacuumOff);
        if (autoVacuumOff) {
            HistoryStore made;
            QCOMPARE(made.open(file()).how, HistoryStore::Opened::Fresh);
            made.close();
            sql::Database db;
            QCOMPARE(db.open(file(), SQLITE_OPEN_READWRITE), SQLITE_OK);
            QCOMPARE(db.exec("PRAGMA auto_vacuum = NONE; VACUUM"), SQLITE_OK);
            QCOMPARE(db.integer("PRAGMA auto_vacuum"), std::optional<std::int64_t>(0));
        }
        HistoryStore store;
        QVERIFY(openFresh(store, autoVacuumOff ? HistoryStore::Opened::Existing
                                               : HistoryStore::Opened::Fresh));
        std::mt19937 rng(7);
        std::int32_t credits = 100;
        for (int i = 0; i < 8000; ++i)
            QCOMPARE(store.record(randomRound(rng, credits)), HistoryStore::Write::Stored);
        // Closing the last connection brings the write-ahead log into the main file; measured
        // before that, the file could look too small.
        store.close();
        const qint64 full = QFileInfo(path_).size();
        // Makes sure there is something to shrink: a file near its smallest size could not fall
        // below a tenth.
        QVERIFY2(full > 400'000, qPrintable(QString::number(full)));
        QCOMPARE(store.open(file()).how, HistoryStore::Opened::Existing);
        QVERIFY(store.beginSession(3, "x", credits));
        QVERIFY(store.clear());
        // The log is counted too, as the cleared pages could otherwise just have moved there.
        // QFileInfo gives 0 for a missing file.
        const qint64 cleared = QFileInfo(path_).size() + QFileInfo(path_ + "-wal").size();
        QVERIFY2(cleared < full / 10, qPrintable(QStringLiteral("%1 bytes after the clear, %2 "
                                                                "before")
                                                     .arg(cleared)
                                                     .arg(full)));
        QCOMPARE(store.roundCount({}), std::int64_t(0));
        QCOMPARE(store.record(randomRound(rng, credits)), HistoryStore::Write::Stored);
        sql::Database db;
        QCOMPARE(db.open(file(), SQLITE_OPEN_READONLY), SQLITE_OK);
        // SQLite reports 2 for incremental auto_vacuum. The file that had it off must show it as
        // well, so the clear also has to switch the setting on.
        QCOMPARE(db.integer("PRAGMA auto_vacuum"), std::optional<std::int64_t>(2));
    }

    // A link (or anything else that is no plain file) where the log or journal goes is moved
    // aside itself and named; what it pointed at is left alone and the history opens as it was.
    void linkBesideTheFile_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("dangling");
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            QTest::addRow("%s to a file", suffix) << QString::fromLatin1(suffix) << false;
            QTest::addRow("%s to nowhere", suffix) << QString::fromLatin1(suffix) << true;
        }
    }
    void linkBesideTheFile() {
        QFETCH(QString, suffix);
        QFETCH(bool, dangling);
        {
            HistoryStore made;
            QVERIFY(openFresh(made));
            RoundRecord r;
            r.game = GameId::Keno;
            r.table = "kept";
            QCOMPARE(made.record(r), HistoryStore::Write::Stored);
        }
        const QString outside = dir_.filePath(QStringLiteral("outside"));
        if (!dangling) {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not yours");
        }
        const QString link = path_ + suffix;
        // The store above is closed by now, and SQLite removes its log files on a clean close, so
        // the name is free. Making the link would fail if something still lay there.
        QVERIFY(QFile::link(outside, link));
        HistoryStore store;
        const HistoryStore::OpenResult opened = store.open(file());
        QCOMPARE(opened.how, HistoryStore::Opened::Existing);
        QCOMPARE(opened.companionsMoved.size(), std::size_t(1));
        // Each entry pairs the path where the link was found with the path it was moved to.
        QCOMPARE(QString::fromStdString(opened.companionsMoved[0].first), link);
        const QString aside = QString::fromStdString(opened.companionsMoved[0].second);
        QVERIFY2(aside.startsWith(link + QStringLiteral(".damaged-")), qPrintable(aside));
        QVERIFY(QFileInfo(aside).isSymLink());
        QCOMPARE(QFileInfo(aside).symLinkTarget(), outside);
        QCOMPARE(fileBytes(outside), dangling ? QByteArray() : QByteArray("not yours"));
        QVERIFY(store.beginSession(2, "y", 100));
        // The round recorded before the link was put there is still listed, so the history itself
        // was neither replaced nor emptied.
        QCOMPARE(store.rounds({}, 0, 5).size(), std::size_t(1));
        RoundRecord r;
        r.game = GameId::Slots;
        r.table = "after";
        QCOMPARE(store.record(r), HistoryStore::Write::Stored);
        QVERIFY(!QFileInfo(link).isSymLink());
    }

    // Clear removes the rounds of every session, the current one's included, and all sessions but
    // the current. That one has to stay, because rounds recorded afterwards still go into it.
    void clearKeepsOnlyThisSession() {
        HistoryStore store;
        QVERIFY(openFresh(store));
        std::mt19937 rng(6);
        std::int32_t credits = 100;
        for (int i = 0; i < 300; ++i)
            QCOMPARE(store.record(randomRound(rng, credits)), HistoryStore::Write::Stored);
        QVERIFY(store.beginSession(5, "z", credits));
        const std::int64_t current = store.session();
        for (int i = 0; i < 300; ++i)
            QCOMPARE(store.record(randomRound(rng, credits)), HistoryStore::Write::Stored);
        QVERIFY(store.clear());
        QCOMPARE(store.roundCount({}), std::int64_t(0));
        // Blocks, running totals and variant totals are kept beside the rounds, so each is checked
        // on its own; a clear that missed one would leave old figures on show.
        QCOMPARE(store.chart(0, true, 0).bankroll.size(), std::size_t(0));
        QCOMPARE(store.figures(0)[0].rounds, std::int64_t(0));
        QCOMPARE(store.variants(0).size(), std::size_t(0));
        const auto sessions = store.sessions();
        QCOMPARE(sessions.size(), std::size_t(1));
        QCOMPARE(sessions[0].id, current);
        // Recording goes on in the same session, its chart from the first position again.
        QCOMPARE(store.record(randomRound(rng, credits)), HistoryStore::Write::Stored);
        QCOMPARE(store.chart(current, false, 0).bankroll.front().x, std::int64_t(0));
        QCOMPARE(store.roundCount({current, {}}), std::int64_t(1));
    }

    // The trainer's practice deals come back whole, newest first and by machine; their line
    // tallies and grade agree with the deals themselves; and no figure of the games sees them.
    void practiceDealsApartFromTheGames() {
        HistoryStore store;
        QVERIFY(openFresh(store));
        const std::int64_t first = store.session();
        std::vector<TrainerRound> played;
        for (int n = 0; n < 40; ++n) {
            // Deals 0 to 24 belong to the first session and 25 to 39 to the second, which gives
            // the grade by session something to leave out.
            if (n == 25)
                QVERIFY(store.beginSession(1'700'000'500'000, "/tmp/orv.cfg", 100));
            played.push_back(practiceRound(n, n % 5 == 4 ? "deuces-nsu" : "jacks-9-6", n % 6 == 5));
            QCOMPARE(store.recordPractice(played.back(), 1'700'000'000'000 + n),
                     HistoryStore::Write::Stored);
        }
        QCOMPARE(store.roundCount({}), std::int64_t(0));
        for (const GameFigures& f : store.figures(0))
            QCOMPARE(f.rounds, std::int64_t(0));
        QCOMPARE(store.chart(0, true, 0).rounds, std::int64_t(0));

        // The mistake log, paged.
        std::vector<StoredPractice> log;
        // Of the 14 mistakes among 40 deals, numbers 9, 24 and 39 are on the other machine. The 11
        // left come in pages of 4, 4 and 3, and the short page ends the loop.
        for (std::int64_t before = 0;;) {
            const auto page = store.practiceMistakes("jacks-9-6", before, 4);
            log.insert(log.end(), page.begin(), page.end());
            if (page.size() < 4)
                break;
            before = page.back().id;
        }
        std::vector<const TrainerRound*> expected;
        for (auto it = played.rbegin(); it != played.rend(); ++it)
            if (it->judgement.mistake && it->machineId == "jacks-9-6")
                expected.push_back(&*it);
        QCOMPARE(log.size(), expected.size());
        for (std::size_t k = 0; k < log.size(); ++k) {
            const TrainerRound& a = log[k].round;
            const TrainerRound& b = *expected[k];
            QCOMPARE(a.machineId, b.machineId);
            QCOMPARE(a.coins, b.coins);
            QCOMPARE(a.hands, b.hands);
            QCOMPARE(a.drill, b.drill);
            QCOMPARE(a.dealt, b.dealt);
            QCOMPARE(a.finals, b.finals);
            QCOMPARE(a.lines, b.lines);
            QCOMPARE(a.stake, b.stake);
            QCOMPARE(a.returned, b.returned);
            QCOMPARE(a.judgement.played, b.judgement.played);
            QCOMPARE(a.judgement.best, b.judgement.best);
            QCOMPARE(a.judgement.playedValue, b.judgement.playedValue);
            QCOMPARE(a.judgement.bestValue, b.judgement.bestValue);
            QCOMPARE(a.judgement.line.rank, b.judgement.line.rank);
            QCOMPARE(a.judgement.line.key, b.judgement.line.key);
            QCOMPARE(a.judgement.line.text, b.judgement.line.text);
            QVERIFY(a.judgement.mistake);
        }
        // An empty machine id means all machines, so the 14 mistakes of both are expected here.
        QCOMPARE(store.practiceMistakes({}, 0, 100).size(),
                 std::size_t(std::count_if(played.begin(), played.end(), [](const TrainerRound& r) {
                     return r.judgement.mistake;
                 })));

        // Tallies and grades against the deals added up one by one.
        LineTallies tallies;
        TrainerGrade all, firstSession;
        for (std::size_t n = 0; n < played.size(); ++n) {
            // The tallies are for one machine and the grades for all, matching the arguments
            // passed to practiceTallies and practiceGrade below.
            if (played[n].machineId == "jacks-9-6")
                addTrainerRound(tallies, played[n]);
            addTrainerRound(all, played[n]);
            if (n < 25)
                addTrainerRound(firstSession, played[n]);
        }
        const LineTallies stored = store.practiceTallies("jacks-9-6");
        QCOMPARE(stored.size(), tallies.size());
        for (const auto& [key, tally] : tallies) {
            QVERIFY(stored.count(key));
            QCOMPARE(stored.at(key).met, tally.met);
            QCOMPARE(stored.at(key).missed, tally.missed);
            QCOMPARE(stored.at(key).text, tally.text);
        }
        const auto sameGrade = [](const TrainerGrade& a, const TrainerGrade& b) {
            QCOMPARE(a.decisions, b.decisions);
            QCOMPARE(a.hands, b.hands);
            QCOMPARE(a.mistakes, b.mistakes);
            // Costs and expected values are sums of doubles that may be added in another order in
            // the store, so a tiny difference is allowed; the counts must match exactly.
            QVERIFY(std::abs(a.cost - b.cost) < 1e-9);
            QCOMPARE(a.gradedHands, b.gradedHands);
            QCOMPARE(a.staked, b.staked);
            QCOMPARE(a.returned, b.returned);
            QVERIFY(std::abs(a.playedExpected - b.playedExpected) < 1e-9);
            QVERIFY(std::abs(a.bestExpected - b.bestExpected) < 1e-9);
        };
        sameGrade(store.practiceGrade(0, {}), all);
        sameGrade(store.practiceGrade(first, {}), firstSession);
        QCOMPARE(store.practiceGrade(0, "none-such").decisions, std::int64_t(0));

        // A value no reader would take back is never written.
        TrainerRound absurd = practiceRound(1, "jacks-9-6");
        absurd.judgement.bestValue = std::nan("");
        QCOMPARE(store.recordPractice(absurd, 0), HistoryStore::Write::Failed);
        absurd = practiceRound(1, "jacks-9-6");
        absurd.finals.pop_back();
        QCOMPARE(store.recordPractice(absurd, 0), HistoryStore::Write::Failed);

        // A clear takes the practice deals too.
        QVERIFY(store.clear());
        QVERIFY(store.practiceMistakes({}, 0, 10).empty());
        QCOMPARE(store.practiceGrade(0, {}).decisions, std::int64_t(0));
    }

    // A history of the schema before the trainer's gains its table and keeps its rounds.
    void practiceTableArrivesByMigration() {
        std::mt19937 rng(8);
        std::int32_t credits = 100;
        {
            HistoryStore old;
            QCOMPARE(old.open(file(), 2).how, HistoryStore::Opened::Fresh);
            QVERIFY(old.beginSession(1, "/tmp/orv.cfg", credits));
            QCOMPARE(old.schemaVersion(), 2);
            // Version 2 has no place for practice deals, so recording one has to fail without harm
            // to the file.
            QCOMPARE(old.recordPractice(practiceRound(0, "jacks-9-6"), 0),
                     HistoryStore::Write::Failed);
            sql::Database db;
            old.close();
            QCOMPARE(db.open(file(), SQLITE_OPEN_READWRITE), SQLITE_OK);
            // Game code 2 is why the figures are looked up at index 2 after the migration.
            QCOMPARE(db.exec("INSERT INTO rounds(session, at, game, variant, stake, returned, "
                             "credits, tabletext) VALUES(1, 5, 2, 1, 1, 0, 99, 'x')"),
                     SQLITE_OK);
        }
        HistoryStore store;
        QVERIFY(openFresh(store, HistoryStore::Opened::Migrated));
        QCOMPARE(store.roundCount({}), std::int64_t(1));
        QCOMPARE(store.figures(0)[2].rounds, std::int64_t(1));
        QCOMPARE(store.recordPractice(practiceRound(0, "jacks-9-6"), 0),
                 HistoryStore::Write::Stored);
        QCOMPARE(store.practiceMistakes("jacks-9-6", 0, 10).size(), std::size_t(1));
        QCOMPARE(store.record(randomRound(rng, credits)), HistoryStore::Write::Stored);
    }

    // Practice rows holding what the suite never writes are damage: nothing of them is shown.
    void craftedPracticeIsDamage_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("a sixth card dealt") << "UPDATE practice SET dealt = '1 2 3 4 5 6'";
        QTest::newRow("a card beyond the deck") << "UPDATE practice SET dealt = '1 2 3 4 99'";
        QTest::newRow("text for cards") << "UPDATE practice SET dealt = 'Ah Kh Qh Jh Th'";
        QTest::newRow("eleven hands") << "UPDATE practice SET hands = 11";
        QTest::newRow("finals short of the hands") << "UPDATE practice SET finals = '1 2 3 4 5 0'";
        // Five cards use bits 0 to 4, so 31 is the highest mask; 32 sets a sixth bit.
        QTest::newRow("a mask beyond five cards") << "UPDATE practice SET held = 32";
        QTest::newRow("a value that is text") << "UPDATE practice SET played = 'lots'";
        // 9e999 is beyond the range of a double, and SQLite stores it as infinity.
        QTest::newRow("an infinite value") << "UPDATE practice SET bestvalue = 9e999";
        QTest::newRow("more misses than deals")
            << "UPDATE practice SET mistake = 2 WHERE id = (SELECT min(id) FROM practice)";
    }
    void craftedPracticeIsDamage() {
        QFETCH(QString, sql);
        {
            HistoryStore store;
            QVERIFY(openFresh(store));
            // practiceRound makes a mistake of every multiple of 3, so all six deals belong in the
            // mistake log and a spoiled row cannot be missed there.
            for (int n = 0; n < 6; ++n)
                QCOMPARE(store.recordPractice(practiceRound(3 * n, "jacks-9-6"), 0),
                         HistoryStore::Write::Stored);
            store.close();
            sql::Database db;
            QCOMPARE(db.open(file(), SQLITE_OPEN_READWRITE), SQLITE_OK);
            QCOMPARE(db.exec(sql.toStdString()), SQLITE_OK);
        }
        HistoryStore store;
        QCOMPARE(store.open(file()).how, HistoryStore::Opened::Existing);
        int told = 0;
        store.setDamageHandler([&] { ++told; });
        // One bad value is enough to empty all three results. The handler must be told once,
        // although three reads go over the same rows.
        const auto log = store.practiceMistakes("jacks-9-6", 0, 100);
        const auto tallies = store.practiceTallies("jacks-9-6");
        const TrainerGrade grade = store.practiceGrade(0, {});
        QVERIFY(log.empty());
        QVERIFY(store.damaged());
        QCOMPARE(told, 1);
        QVERIFY(tallies.empty());
        QCOMPARE(grade.decisions, std::int64_t(0));
    }
};

// The tests need no window system, so this main sets up a QCoreApplication and they can run
// without a display.
QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
