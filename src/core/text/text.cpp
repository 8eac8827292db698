/*
 * Turns the core's English texts and figures into what the player reads, through two process-wide
 * hooks that may be null. Names take the same lookup as sentences, under one fixed context. With
 * no hook, or an empty translation, the English or plain figures come out.
 */
#include "core/text/text.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <vector>

namespace velmora {

namespace {

std::atomic<CoreTranslator> installed{nullptr};
std::atomic<CoreNumberFormatter> formatter{nullptr};

} // namespace

void setCoreTranslator(CoreTranslator translator) {
    installed.store(translator, std::memory_order_release);
}

std::string coreText(const char* context, const char* english) {
    if (CoreTranslator translator = installed.load(std::memory_order_acquire)) {
        std::string translated = translator(context, english);
        if (!translated.empty())
            return translated;
    }
    return english;
}

std::string nameText(std::string_view name) {
    // The view need not end in a null, which this copy's c_str() supplies.
    const std::string english(name);
    return coreText("Names", english.c_str());
}

void setCoreNumberFormatter(CoreNumberFormatter f) {
    formatter.store(f, std::memory_order_release);
}

std::string numberText(double value, int decimals) {
    // Clamped before either path, so an installed formatter also gets only 0..12: -1 becomes 0, 20
    // becomes 12.
    decimals = decimals < 0 ? 0 : decimals > 12 ? 12 : decimals;
    if (CoreNumberFormatter f = formatter.load(std::memory_order_acquire))
        return f(value, decimals);
    if (!std::isfinite(value))
        return value != value ? "nan" : value > 0 ? "inf" : "-inf";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string fillArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> args(arguments);
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                // Skips the digit. Inserted text is not scanned again, so an argument holding "%2"
                // stays literal; "%12" gives the first argument, then a 2.
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace velmora
