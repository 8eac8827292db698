// What saving the player's file as rounds end costs the click that ends a round: the call the
// click makes (a timer started, or nothing while one runs), against the whole save written on
// the spot (a temporary file, fsync, rename, fsync of the folder), which the click never pays.
//
//   bench_ledgersave [benchmark options]
// Works in a temporary folder of its own.
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/storage/ledgersave.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

void report(benchmark::State& state, std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["max_us"] = us.back();
}

// The click: a round settles and asks for a save. Every 5,000th click play pauses until the
// save of the burst is on disk, so the saves are really made on the writer thread, as in play.
void saveAtTheClick(benchmark::State& state) {
    startLedgerSaves();
    const int writtenBefore = ledgerSaveCounts().written;
    std::vector<double> us;
    us.reserve(1 << 16);
    int click = 0;
    for (auto _ : state) {
        ledger().credits = 1000 + ++click; // each burst ends on a new balance
        const auto start = std::chrono::steady_clock::now();
        ledgerChanged();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        if (click % 5000 == 0) {
            state.PauseTiming();
            const int before = ledgerSaveCounts().written;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (ledgerSaveCounts().written == before &&
                   std::chrono::steady_clock::now() < deadline)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            state.ResumeTiming();
        }
    }
    stopLedgerSaves();
    report(state, us);
    state.counters["files_written"] = ledgerSaveCounts().written - writtenBefore;
}

// The save written in the click itself, as it would be without the writer thread.
void saveInTheClick(benchmark::State& state) {
    std::vector<double> us;
    us.reserve(1 << 12);
    int click = 0;
    for (auto _ : state) {
        ledger().credits = 1000 + (++click % 500);
        const auto start = std::chrono::steady_clock::now();
        if (!SaveConfig()) {
            state.SkipWithError("the file cannot be written");
            return;
        }
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    report(state, us);
}

} // namespace

BENCHMARK(saveAtTheClick)->Iterations(20000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(saveInTheClick)->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    setProgramDirOverride(dir.path().toStdString());
    setInfoSink([](const std::string& text) {
        std::fprintf(stderr, "bench_ledgersave: %s\n", text.c_str());
    });
    InitLedger();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
