// The round history's notices: handed to the sink the program installed, or to ShowInfo.
#include "platform/storage/historynotice.h"

#include "core/records/showinfo.h"

#include <utility>

namespace velmora {

namespace {

HistoryNoticeSink& noticeSink() {
    static HistoryNoticeSink sink;
    return sink;
}

} // namespace

void showHistoryNotice(const QString& text) {
    if (const HistoryNoticeSink& sink = noticeSink()) {
        sink(text);
        return;
    }
    ShowInfo(text.toStdString());
}

HistoryNoticeSink setHistoryNoticeSink(HistoryNoticeSink sink) {
    HistoryNoticeSink previous = std::move(noticeSink());
    noticeSink() = std::move(sink);
    return previous;
}

} // namespace velmora
