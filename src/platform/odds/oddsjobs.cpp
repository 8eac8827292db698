// The odds engine's jobs: keys and work for the odds service.
#include "platform/odds/oddsjobs.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

namespace velmora {

// Pairs each slow calculation with a string key and a closure that the odds service can run later
// on a pool thread. The keys hold what the figure depends on, so equal requests meet in one job,
// and each prefix keeps different kinds of result apart. The closures own copies of their inputs,
// pass progress on to the task where the calculation reports any, and return the value with a flag
// that decides whether it is cached.
QString pokerAnalysisKey(Machine machine, int bet) {
    return QStringLiteral("poker/%1/%2").arg(int(machine)).arg(bet);
}

OddsWork pokerAnalysisWork(Machine machine, int bet, PokerAnalyser analyse) {
    return [machine, bet, analyse = std::move(analyse)](OddsTask& task) -> OddsResult {
        const PokerAnalysis result = analyse(
            machine, bet, [&task](int done, int total) { return task.progress(done, total); });
        // An analysis that came back unfinished is shown as it is, but not kept.
        return {result, result.complete};
    };
}

namespace {

// What a machine's figures depend on: its family and every pay, never its id or name.
QString paysDigest(const VideoPokerMachine& machine) {
    QCryptographicHash pays(QCryptographicHash::Sha256);
    pays.addData(QByteArrayView(familyInfo(machine.family).id));
    // The space before each number keeps neighbouring pays apart: 1 then 25 is hashed as " 1 25",
    // while 12 then 5 gives " 12 5".
    for (const auto& line : machine.pays)
        for (const std::int64_t pay : line)
            pays.addData(QByteArray::number(qint64(pay)).prepend(' '));
    return QString::fromLatin1(pays.result().toHex());
}

} // namespace

QString machineAnalysisKey(const VideoPokerMachine& machine, int coins) {
    return QStringLiteral("machine/%1/%2").arg(paysDigest(machine)).arg(coins);
}

OddsWork machineAnalysisWork(VideoPokerMachine machine, int coins, MachineAnalyser analyse) {
    // The machine is moved into the closure because the job may run after the caller's table has
    // changed or gone. The inner lambda may hold the task by reference, as it is needed only while
    // the analysis runs, and its false return asks the analysis to stop.
    return [machine = std::move(machine), coins,
            analyse = std::move(analyse)](OddsTask& task) -> OddsResult {
        const MachineAnalysis result = analyse(
            machine, coins, [&task](int done, int total) { return task.progress(done, total); });
        return {result, result.complete};
    };
}

QString strategyChartsKey(const VideoPokerMachine& machine, int coins) {
    return QStringLiteral("strategy/%1/%2").arg(paysDigest(machine)).arg(coins);
}

OddsWork strategyChartsWork(VideoPokerMachine machine, int coins, ChartBuilder build) {
    return [machine = std::move(machine), coins,
            build = std::move(build)](OddsTask& task) -> OddsResult {
        std::vector<StrategyChart> charts = build(
            machine, coins, [&task](int done, int total) { return task.progress(done, total); });
        // Charts stopped half way, or refused for a bad table, are not kept.
        const bool complete =
            charts.size() == std::size_t(ChartTierCount) &&
            std::all_of(charts.begin(), charts.end(),
                        [](const StrategyChart& chart) { return chart.complete; });
        // The flag is worked out before the charts are moved from. Its size test matters because
        // all_of is true for an empty list.
        return {std::move(charts), complete};
    };
}

QString blackjackReturnKey() {
    return QStringLiteral("blackjack");
}

OddsWork blackjackReturnWork(std::function<double()> calculate) {
    return [calculate = std::move(calculate)](OddsTask&) -> OddsResult {
        const double net = calculate();
        // A NaN or infinite result still reaches the waiting tickets but is not cached, so a later
        // request calculates again.
        return {net, std::isfinite(net)};
    };
}

void prepareHoldTablesInBackground(Machine machine) {
    if (holdTablesReady(machine))
        return;
    OddsService::instance().start(QStringLiteral("holdtables/%1").arg(int(machine)),
                                  [machine](OddsTask&) -> OddsResult {
                                      prepareHoldTables(machine);
                                      // The value only marks the job as done, since the service
                                      // caches a result only if it holds something; the tables
                                      // themselves are read elsewhere.
                                      return {true, true};
                                  });
}

} // namespace velmora
