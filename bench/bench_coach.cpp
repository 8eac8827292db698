// What the coach adds to a click: DEAL at each poker machine and DEAL and HIT at BlackJack, in
// the real windows on the offscreen platform, with the coach off and on. The poker machines'
// tables are built first (the window builds them in the background when it opens).
#include "blackjack/blackjackwindow.h"
#include "core/records/ledger.h"
#include "core/odds.h"
#include "core/rules/random.h"
#include "core/records/showinfo.h"
#include "platform/storage/coachstore.h"
#include "platform/storage/preferencesfile.h"
#include "videopoker/deuceswild.h"
#include "videopoker/jacksorbetter.h"
#include "videopoker/jokerswild.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace velmora;

namespace {

using Clock = std::chrono::steady_clock;

// Median and slowest sample of one timed series, in milliseconds.
struct Figures {
    double median = 0;
    double worst = 0;
};

// Runs before ahead of each sample with the clock stopped, so it can bring the table to the state
// that work needs. rounds must be at least 1, since the median and the worst are read from the
// sorted samples. With an even count the median is the upper of the two middle samples: 300 rounds
// give index 150.
Figures timed(int rounds, const std::function<void()>& before, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        before();
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

// The added cost is the difference of two medians from separate series, so noise can make it
// slightly negative.
void report(const char* what, const Figures& off, const Figures& on) {
    std::printf("%-28s coach off %6.3f ms (worst %6.3f), on %6.3f ms (worst %6.3f): adds %6.3f ms"
                " (goal < 16)\n",
                what, off.median, off.worst, on.median, on.worst, on.median - off.median);
}

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while QApplication is constructed, so this has to be in the
    // environment before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home; // the bench's own preferences
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    setInfoSink([](const std::string&) {});
    std::uint32_t ms = 1000;
    // Each reading moves the clock on by 7919 ms without any waiting: the first gives 8919, the
    // second 16838.
    setClockSource([&ms] { return ms += 7919; });
    CoachStore& coach = CoachStore::instance();
    const int rounds = 300;

    struct Machine {
        const char* name;
        std::function<std::unique_ptr<VideoPokerWindow>()> make;
    };
    const Machine machines[] = {
        {"Jacks or Better DEAL", [] { return std::make_unique<Tstudform>(); }},
        {"Jokers Wild DEAL", [] { return std::make_unique<Tjokersform>(); }},
        {"Deuces Wild DEAL", [] { return std::make_unique<Tdeucesform>(); }},
    };
    for (const Machine& m : machines) {
        auto table = m.make();
        table->show();
        prepareHoldTables(table->state.machine);
        // One button both deals and draws. Without the untimed DRAW here, the click after a timed
        // DEAL would finish that hand instead of dealing a new one. The refill keeps the balance
        // the same for each sample.
        auto before = [&] {
            ledger().credits = 1000000;
            if (table->state.handInProgress)
                table->dealbuttonClick(); // DRAW, not timed
        };
        auto deal = [&] { table->dealbuttonClick(); };
        coach.setEnabled(false);
        const Figures off = timed(rounds, before, deal);
        coach.setEnabled(true);
        const Figures on = timed(rounds, before, deal);
        report(m.name, off, on);
    }

    Tbjackform blackjack;
    blackjack.show();
    // Stands until the player's turn is over, as a single stand need not end it.
    auto settle = [&] {
        ledger().credits = 1000000;
        while (blackjack.table.phase == TablePhase::PlayerTurn)
            blackjack.standbuttonClick();
    };
    auto deal = [&] { blackjack.dealbuttonClick(); };
    coach.setEnabled(false);
    Figures off = timed(rounds, settle, deal);
    coach.setEnabled(true);
    Figures on = timed(rounds, settle, deal);
    report("BlackJack DEAL", off, on);

    // HIT on a fresh round whenever HIT is usable.
    auto fresh = [&] {
        settle();
        blackjack.dealbuttonClick();
    };
    // A deal can settle the round at once. The timed call is then only this check of the phase,
    // with the coach off as well as on.
    auto hit = [&] {
        if (blackjack.table.phase == TablePhase::PlayerTurn)
            blackjack.hitbuttonClick();
    };
    coach.setEnabled(false);
    off = timed(rounds, fresh, hit);
    coach.setEnabled(true);
    on = timed(rounds, fresh, hit);
    report("BlackJack HIT", off, on);
    coach.setEnabled(false);
    return 0;
}
