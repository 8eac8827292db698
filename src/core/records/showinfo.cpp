// ShowInfo and its replaceable sink.
#include "core/records/showinfo.h"

#include <cstdio>
#include <utility>

namespace velmora {

namespace {
// The static is built on first use, so a sink can be installed or a text shown even while other
// files' globals are still initialising.
InfoSink& sink() {
    static InfoSink current;
    return current;
}
} // namespace

void ShowInfo(const std::string& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

InfoSink setInfoSink(InfoSink newSink) {
    return std::exchange(sink(), std::move(newSink));
}

} // namespace velmora
