// The player ledger: the one process-wide instance, Game > New, and the capped addition every
// balance and counter goes through.
#include "core/records/ledger.h"

#include <cstdint>

namespace velmora {

PlayerLedger& ledger() {
    static PlayerLedger instance;
    return instance;
}

std::int32_t addCapped(std::int32_t value, std::int64_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    if (sum > INT32_MAX)
        return INT32_MAX;
    if (sum < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(sum);
}

void newGame() {
    PlayerLedger& l = ledger();
    l.credits = l.bankroll;
    l.gameStats = {};
}

} // namespace velmora
