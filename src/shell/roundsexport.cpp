// The rounds as CSV: the lines, and the export that writes them a chunk per turn of the event
// loop into a QSaveFile.
#include "shell/roundsexport.h"

#include "platform/storage/roundhistory.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <algorithm>

namespace velmora {

namespace {

QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QByteArray roundsCsvHeader() {
    return "id,session,time_utc,game,stake,returned,credits_after,round,table,coach_best,"
           "coach_played\n";
}

QByteArray roundsCsvLine(const StoredRound& row) {
    const RoundRecord& r = row.round;
    const QStringList fields = {
        QString::number(row.id),
        QString::number(row.session),
        QDateTime::fromMSecsSinceEpoch(r.at, Qt::UTC).toString(Qt::ISODateWithMs),
        QString::fromUtf8(gameDisplayName(r.game)),
        QString::number(r.stake),
        QString::number(r.returned),
        QString::number(r.creditsAfter),
        QString::fromStdString(describeRound(r.game, r.table, r.returned)),
        QString::fromStdString(r.table),
        r.bestValue ? QString::number(*r.bestValue, 'g', 17) : QString(),
        r.playedValue ? QString::number(*r.playedValue, 'g', 17) : QString()};
    QStringList quoted;
    for (const QString& field : fields)
        quoted << csvField(field);
    return quoted.join(QLatin1Char(',')).toUtf8() + '\n';
}

RoundsExport::RoundsExport(const QString& path, const RoundFilter& filter, int chunkRows,
                           QObject* parent)
    : QObject(parent), path_(path), filter_(filter), chunkRows_(std::max(1, chunkRows)),
      file_(path) {}

RoundsExport::~RoundsExport() {
    discard();
}

void RoundsExport::discard() {
    // A commit after cancelWriting() removes the temporary file and leaves the name alone.
    if (file_.isOpen()) {
        file_.cancelWriting();
        file_.commit();
    }
}

bool RoundsExport::start() {
    HistoryStore* store = historyStore();
    if (!store) {
        error_ = tr("no history is open");
        return false;
    }
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Text)) {
        error_ = file_.errorString();
        return false;
    }
    const QByteArray header = roundsCsvHeader();
    if (file_.write(header) != header.size()) {
        error_ = file_.errorString();
        discard();
        return false;
    }
    expected_ = std::max<std::int64_t>(0, store->roundCount(filter_));
    running_ = true;
    QMetaObject::invokeMethod(this, &RoundsExport::writeChunk, Qt::QueuedConnection);
    return true;
}

void RoundsExport::cancel() {
    if (running_)
        end(Outcome::Cancelled);
}

void RoundsExport::writeChunk() {
    if (!running_)
        return;
    // Asked for each chunk: the history may have been closed since the last one.
    HistoryStore* store = historyStore();
    if (!store) {
        end(Outcome::Failed, tr("the history was closed"));
        return;
    }
    const std::vector<StoredRound> page = store->rounds(filter_, before_, chunkRows_);
    // A read that met damage returns nothing: the rounds past it are not in the file, so the
    // export has failed, not ended.
    if (store->damaged()) {
        end(Outcome::Failed, tr("the round history is damaged"));
        return;
    }
    QByteArray text;
    for (const StoredRound& row : page)
        text += roundsCsvLine(row);
    if (file_.write(text) != text.size()) {
        end(Outcome::Failed, file_.errorString());
        return;
    }
    written_ += std::int64_t(page.size());
    if (int(page.size()) < chunkRows_) {
        if (!file_.commit()) { // which throws the temporary file away
            end(Outcome::Failed, file_.errorString());
            return;
        }
        end(Outcome::Written);
        return;
    }
    before_ = page.back().id;
    // A modal progress dialog handles events in its setValue(): the Cancel click may come, or
    // the owner go, before this returns. The next chunk is posted only after, so that it never
    // runs nested inside this one.
    const QPointer<RoundsExport> self(this);
    emit progressed(qint64(written_));
    if (self && running_)
        QMetaObject::invokeMethod(this, &RoundsExport::writeChunk, Qt::QueuedConnection);
}

void RoundsExport::end(Outcome outcome, const QString& why) {
    discard(); // nothing once committed
    running_ = false;
    error_ = why;
    emit finished(outcome);
}

} // namespace velmora
