// Figures in words, in the windows' language.
#include "platform/widgets/figures.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace velmora {

QLocale figureLocale() {
    const QLocale current;
    if (current.language() == QLocale::C || current.language() == QLocale::English)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return current;
}

namespace {

// " %" in English, as the suite has always written it; the other languages keep the sign on the
// figure's line with a space that does not break.
QString percentSign() {
    const QLocale::Language language = figureLocale().language();
    return language == QLocale::English ? QStringLiteral(" %") : QStringLiteral("\u00a0%");
}

} // namespace

QString percentText(double fraction) {
    if (!std::isfinite(fraction))
        return QStringLiteral("\u2013");
    return figureLocale().toString(fraction * 100.0, 'f', 2) + percentSign();
}

QString chanceText(double chance) {
    if (!std::isfinite(chance) || chance <= 0)
        return QStringLiteral("0") + percentSign();
    const double percent = chance * 100.0;
    int decimals = 2;
    if (percent < 1.0)
        decimals = std::min(12, 2 - int(std::floor(std::log10(percent))));
    return figureLocale().toString(percent, 'f', decimals) + percentSign();
}

QString oneInText(double chance) {
    if (!std::isfinite(chance) || chance <= 0)
        return QCoreApplication::translate("Figures", "never");
    const double n = 1.0 / chance;
    if (!std::isfinite(n) || n > 1e15)
        return QCoreApplication::translate("Figures", "never");
    // "1 in 40,391": the figure goes where the language puts it.
    if (n >= 99.95)
        return QCoreApplication::translate("Figures", "1 in %1").arg(wholeText(std::llround(n)));
    return QCoreApplication::translate("Figures", "1 in %1")
        .arg(figureLocale().toString(n, 'f', 1));
}

namespace {

// Qt 6.4 leaves out the first thousands mark of a number in a language that groups only from
// five digits on (Spanish): "2598.960" for 2.598.960. The mark goes back where it belongs.
QString withLeadingGroup(QString text, const QLocale& locale) {
    const QString mark = locale.groupSeparator();
    const qsizetype first = mark.isEmpty() ? -1 : text.indexOf(mark);
    if (first < 0)
        return text;
    qsizetype start = 0;
    while (start < first && !text[start].isDigit())
        ++start; // past a sign
    if (first - start == 4)
        text.insert(start + 1, mark);
    return text;
}

} // namespace

QString decimalText(double value, int decimals) {
    QLocale locale = figureLocale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString wholeText(long long n) {
    const QLocale locale = figureLocale();
    return withLeadingGroup(locale.toString(n), locale);
}

} // namespace velmora
