// How the suite words a figure: a percent, a "1 in N", a whole number of credits. Every window
// that shows one uses these, so a figure reads the same in each, whatever the desktop's language.
#pragma once

#include <QLocale>
#include <QString>

namespace velmora {

// The locale figures and dates are written in: the language the windows speak (the default
// locale, which the translation sets), and American English (a point for the decimals, commas
// between the thousands) for English or when none is set.
QLocale figureLocale();

// A fraction as a percent with two decimals: 0.995439 reads "99.54 %" (in German "99,54 %", with
// a space that does not break). A value that is not a
// number reads "–".
QString percentText(double fraction);
// A chance as a percent; one below one in a hundred keeps three significant digits
// ("0.00248 %"), so a royal flush is not "0.00 %". No chance at all reads "0 %".
QString chanceText(double chance);
// "1 in 40,391"; below a hundred with one decimal ("1 in 4.5"); "never" for no chance at all.
QString oneInText(double chance);
// A whole number with its thousands marked: "1,000".
QString wholeText(long long n);
// A value with `decimals` decimals and the language's decimal sign, without thousands marks, as
// the coach's values and costs have always read in English: "1234.50", in German "1234,50".
QString decimalText(double value, int decimals);

} // namespace velmora
