// Writing the rounds of a filter to a CSV file a chunk at a time from the event loop, so that
// the window stays responsive through a million rounds: the file shows under its name only
// once every round is in it, and a cancelled or failed export leaves nothing there.
#pragma once

#include "platform/storage/historystore.h"

#include <QByteArray>
#include <QObject>
#include <QSaveFile>
#include <QString>

namespace velmora {

// The CSV's header line and one round's line, UTF-8, each ending in a newline.
QByteArray roundsCsvHeader();
QByteArray roundsCsvLine(const StoredRound& row);

// One export, newest round first, paged through the open history with rounds(filter,
// beforeId, limit): each chunk is one query and one write, run from a posted event, so input
// and painting come between chunks. A round stored meanwhile is newer than the first page and
// stays out; the file holds the rounds as they were when it began.
class RoundsExport : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Written, Failed, Cancelled };

    RoundsExport(const QString& path, const RoundFilter& filter, int chunkRows,
                 QObject* parent = nullptr);
    // An export not finished is thrown away.
    ~RoundsExport() override;

    // Opens a temporary file beside `path` and posts the first chunk. False, with error(),
    // when no history is open or the file cannot be made; nothing is emitted then.
    bool start();
    // Stops at once and throws the temporary file away; finished(Cancelled) follows.
    void cancel();

    const QString& path() const { return path_; }
    // The rounds written so far, and those the history counts for the filter (0 when it
    // cannot tell): what the progress shows.
    std::int64_t written() const { return written_; }
    std::int64_t expected() const { return expected_; }
    // Why it failed, in words.
    const QString& error() const { return error_; }

signals:
    void progressed(qint64 written);
    void finished(velmora::RoundsExport::Outcome outcome);

private:
    void writeChunk();
    void end(Outcome outcome, const QString& why = {});
    void discard();

    QString path_;
    RoundFilter filter_;
    int chunkRows_;
    QSaveFile file_;
    std::int64_t before_ = 0; // the last id written: the next chunk is older
    std::int64_t written_ = 0;
    std::int64_t expected_ = 0;
    bool running_ = false;
    QString error_;
};

} // namespace velmora
