// The trainer window's clicks, painted: DEAL to the hand and its ranked holds on screen, and a
// 10-hand DRAW with the coach's note, at the first built-in machine of every family, on the
// offscreen platform. Goal: each under 16 ms, a frame. The family's tables are built first, as
// the window has them built on the odds service when a machine is chosen.
#include "core/odds/pokerengine.h"
#include "core/records/showinfo.h"
#include "trainer/trainerwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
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

void choose(QComboBox* box, int value) {
    const int index = box->findData(value);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home; // the bench's own preferences and data, never the player's
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    setInfoSink([](const std::string&) {});
    TrainerWindow::setSeedForTest(7);
    const int rounds = 60;

    // No charts: a chart only names the deciding line, looked up in a table.
    TrainerWindow window(nullptr, TrainerEngine{nullptr, {}});
    window.show();
    choose(window.coachBox, int(TrainerCoach::AfterDraw));
    std::set<PokerFamily> seen;
    for (const VideoPokerMachine& machine : builtInMachines()) {
        if (!seen.insert(machine.family).second)
            continue;
        preparePokerFamily(machine.family);
        window.chooseMachine(machine.id);
        while (!window.tablesReady())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        for (const int hands : {1, 10}) {
            choose(window.handsBox, hands);
            auto settle = [&] {
                window.resetClick();
                QCoreApplication::processEvents();
            };
            auto dealt = [&] {
                settle();
                if (window.session().inProgress())
                    window.dealbuttonClick();
                settle();
            };
            auto deal = [&] {
                window.dealbuttonClick();
                window.repaint();
            };
            const Figures dealing = timed(rounds, dealt, deal);
            auto undrawn = [&] {
                settle();
                if (!window.session().inProgress())
                    window.dealbuttonClick();
                window.holdClick(1);
            };
            const Figures drawing = timed(rounds, undrawn, deal);
            std::printf("%-28s %2d hand%s  DEAL %6.3f ms (worst %6.3f)  DRAW %6.3f ms (worst %6.3f)"
                        "  goal < 16\n",
                        machine.name.c_str(), hands, hands == 1 ? " " : "s", dealing.median,
                        dealing.worst, drawing.median, drawing.worst);
        }
    }
    return 0;
}
