// The video poker trainer's clicks: DEAL to its advice (the deal, its 32 holds ranked and the
// deciding line) for each family, with and without the drill and the expert chart, and a
// 10-hand DRAW. Goal: each well under 16 ms, a frame; they should take microseconds.
#include "core/odds/pokerengine.h"
#include "core/odds/strategychart.h"
#include "core/odds/trainer.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

using namespace velmora;

namespace {

// The first built-in machine of each family, its tables built before any timing.
const VideoPokerMachine& machineOf(PokerFamily family) {
    for (const VideoPokerMachine& machine : builtInMachines())
        if (machine.family == family) {
            preparePokerFamily(family);
            return machine;
        }
    return builtInMachines().front();
}

const StrategyChart& expertOf(const VideoPokerMachine& machine) {
    static std::map<std::string, StrategyChart> built;
    auto found = built.find(machine.id);
    if (found == built.end())
        found = built.emplace(machine.id, buildStrategyCharts(machine, 5).back()).first;
    return found->second;
}

// The drill's slowest case: a drilled line no deal has, so every hand is taken only one time
// in DrillWeight and DEAL deals DrillWeight hands on average.
LineTallies unmetLine() {
    LineTallies past;
    past["no-such-line"] = {1, 1, "A line no hand has"};
    return past;
}

void dealToAdvice(benchmark::State& state, PokerFamily family, bool drill, bool chart) {
    const VideoPokerMachine& machine = machineOf(family);
    TrainerSession session(machine, 1);
    if (chart && !session.setChart(expertOf(machine))) {
        state.SkipWithError("no chart");
        return;
    }
    session.setDrill(drill, unmetLine());
    std::int64_t mistakes = 0;
    for (auto _ : state) {
        const TrainerDeal deal = session.deal();
        const HoldJudgement advice = session.judge(session.bestMask());
        benchmark::DoNotOptimize(advice.line.key.data());
        if (!deal.dealt) {
            state.SkipWithError(deal.refusal.c_str());
            break;
        }
        state.PauseTiming();
        mistakes += session.draw(session.bestMask()).round.judgement.mistake;
        session.resetCredits();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(mistakes);
}

void drawTenHands(benchmark::State& state, PokerFamily family) {
    const VideoPokerMachine& machine = machineOf(family);
    TrainerSession session(machine, 2);
    session.setHands(10);
    std::int64_t paid = 0;
    for (auto _ : state) {
        state.PauseTiming();
        session.resetCredits();
        session.deal();
        const int mask = session.bestMask();
        state.ResumeTiming();
        paid += session.draw(mask).round.returned;
    }
    benchmark::DoNotOptimize(paid);
}

void registerAll() {
    for (PokerFamily family : allPokerFamilies()) {
        const std::string name = familyInfo(family).id;
        benchmark::RegisterBenchmark(("DealToAdvice/" + name).c_str(), dealToAdvice, family, false,
                                     false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("DealToAdvice/" + name + "/drill").c_str(), dealToAdvice,
                                     family, true, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Draw10Hands/" + name).c_str(), drawTenHands, family)
            ->Unit(benchmark::kMicrosecond);
    }
    // With the expert chart naming the lines, as the trainer's window plays.
    for (PokerFamily family : {PokerFamily::JacksOrBetter, PokerFamily::DeucesWild}) {
        const std::string name = familyInfo(family).id;
        benchmark::RegisterBenchmark(("DealToAdvice/" + name + "/chart").c_str(), dealToAdvice,
                                     family, false, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("DealToAdvice/" + name + "/chart/drill").c_str(),
                                     dealToAdvice, family, true, true)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
