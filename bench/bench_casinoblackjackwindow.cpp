// The casino table's clicks with the coach on, painted: DEAL to the first decision of a 6-deck
// shoe with every move's value on screen, and SPLIT to the first split hand's values, on the
// offscreen platform. Goal: each under 20 ms, so the coach never delays a click.
#include "casinoblackjack/casinoblackjackwindow.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/storage/coachstore.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace velmora;

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double median = 0;
    double worst = 0;
};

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

// The next cards of the shoe by value, each swapped in from later in the shoe.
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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home; // the bench's own preferences, never the player's
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    setInfoSink([](const std::string&) {});
    CasinoBlackjackWindow::setSeedForTest(5);
    CoachStore::instance().setEnabled(true);
    CasinoBlackjackWindow window;
    window.show();
    const int rounds = 40;
    std::uint64_t seed = 100;
    struct Case {
        const char* name;
        std::vector<int> cards; // player, up card, player, hole card
        bool split;
    };
    const Case cases[] = {{"T 6 against a ten, DEAL", {10, 10, 6, 7}, false},
                          {"A 7 against a nine, DEAL", {1, 9, 7, 8}, false},
                          {"8 8 against a ten, DEAL", {8, 10, 8, 7}, false},
                          {"8 8 against a ten, SPLIT", {8, 10, 8, 7, 3}, true},
                          {"2 2 against a six, SPLIT", {2, 6, 2, 10, 9}, true}};
    for (const Case& c : cases) {
        auto fresh = [&] {
            ledger().credits = 100000;
            // A new shuffle each time: no composition is met twice.
            window.table.shoe = makeShoe(window.table.rules, ++seed);
            window.table.phase = CasinoPhase::Betting;
            arrange(window.table, c.cards);
            if (c.split)
                window.dealbuttonClick();
            QCoreApplication::processEvents();
        };
        auto click = [&] {
            if (c.split)
                window.splitbuttonClick();
            else
                window.dealbuttonClick();
            window.repaint();
        };
        const Figures f = timed(rounds, fresh, click);
        // A click whose coach shows nothing would time nothing.
        if (rankedMoves(window.coachValues()).empty()) {
            std::fprintf(stderr, "bench_casinoblackjackwindow: no coach values for %s\n", c.name);
            return 1;
        }
        std::printf("%-28s %7.3f ms (worst %7.3f)  goal < 20\n", c.name, f.median, f.worst);
    }
    return 0;
}
