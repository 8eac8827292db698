// Keno's exact odds: hypergeometric chances of each number of hits, weighed by the pay table.
#include "core/odds/kenoodds.h"

#include "core/odds/binomial.h"
#include "core/rules/keno.h"

namespace velmora {

double kenoHitChance(int picks, int hits) {
    if (picks < 1 || picks > KenoMaxPicks || hits < 0 || hits > picks)
        return 0;
    return static_cast<double>(binomial(picks, hits) *
                               binomial(KenoSpots - picks, KenoBalls - hits) /
                               binomial(KenoSpots, KenoBalls));
}

double kenoReturn(int picks) {
    double sum = 0;
    for (int hits = 0; hits <= picks; ++hits)
        sum += kenoHitChance(picks, hits) * kenoMultiplier(hits, picks);
    return sum;
}

} // namespace velmora
