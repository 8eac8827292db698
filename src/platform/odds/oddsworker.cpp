// One worker thread per machine to build its hold tables, joined when the program ends.
#include "platform/odds/oddsworker.h"

#include "core/odds.h"

#include <array>
#include <mutex>
#include <thread>

namespace velmora {

namespace {

struct Workers {
    std::mutex mutex;
    std::array<std::thread, 3> threads;
    ~Workers() {
        for (std::thread& t : threads)
            if (t.joinable())
                t.join();
    }
};

Workers& workers() {
    static Workers w;
    return w;
}

} // namespace

void prepareHoldTablesInBackground(Machine machine) {
    if (holdTablesReady(machine))
        return;
    Workers& w = workers();
    const std::lock_guard lock(w.mutex);
    std::thread& thread = w.threads[static_cast<std::size_t>(machine)];
    if (!thread.joinable())
        thread = std::thread([machine] { prepareHoldTables(machine); });
}

} // namespace velmora
