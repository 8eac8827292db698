// Figures in words, in one fixed locale.
#include "platform/widgets/figures.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Turns numbers into display text through one shared locale, with set wording for values that have
// no sensible figure.
const QLocale& figureLocale() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString percentText(double fraction) {
    if (!std::isfinite(fraction))
        return QStringLiteral("\u2013");
    return figureLocale().toString(fraction * 100.0, 'f', 2) + QStringLiteral(" %");
}

QString chanceText(double chance) {
    if (!std::isfinite(chance) || chance <= 0)
        return QStringLiteral("0 %");
    const double percent = chance * 100.0;
    int decimals = 2;
    // For 0.00248 the logarithm rounds down to -3, so 2 + 3 = 5 decimals show three significant
    // digits; 12 is the most.
    if (percent < 1.0)
        decimals = std::min(12, 2 - int(std::floor(std::log10(percent))));
    return figureLocale().toString(percent, 'f', decimals) + QStringLiteral(" %");
}

QString oneInText(double chance) {
    if (!std::isfinite(chance) || chance <= 0)
        return QStringLiteral("never");
    const double n = 1.0 / chance;
    if (!std::isfinite(n) || n > 1e15)
        return QStringLiteral("never");
    // From 99.95 up, one decimal would round to 100.0, so whole numbers take over there: 99.96
    // reads "1 in 100".
    if (n >= 99.95)
        return QStringLiteral("1 in ") + wholeText(std::llround(n));
    return QStringLiteral("1 in ") + figureLocale().toString(n, 'f', 1);
}

QString wholeText(long long n) {
    return figureLocale().toString(n);
}

} // namespace velmora
