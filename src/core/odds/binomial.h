// n choose k in floating point, for the odds of draws without replacement (Keno's balls, the
// scratch card's squares).
#pragma once

#include <algorithm>

namespace velmora {

// Exact for every count the games need (C(163, 6) < 2^64 fits a long double's mantissa).
inline long double binomial(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    long double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

} // namespace velmora
