// The History window's rounds list: the stored rounds of a filter, a page at a time, in words.
#include "shell/roundsmodel.h"

#include "core/records/roundrecord.h"
#include "core/text/text.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/figures.h"

#include <QDateTime>

namespace velmora {

namespace {

// To the second, so that rounds played moments apart read apart; the order of day, month and
// year is the language's (the translator writes the pattern), the English as it always was.
QString timeText(std::int64_t at) {
    return figureLocale().toString(
        QDateTime::fromMSecsSinceEpoch(at).toLocalTime(),
        RoundsModel::tr("yyyy-MM-dd hh:mm:ss",
                        "the time a round ended, as a QDateTime pattern: yyyy year, MM month, dd "
                        "day, hh hour, mm minutes, ss seconds"));
}

// The coach's values with the language's decimal sign; never any thousands marks, as English
// has always shown them.
QString valueText(double value) {
    return decimalText(value, 3);
}

QString coachText(const RoundRecord& r) {
    if (!r.bestValue || !r.playedValue)
        return {};
    return RoundsModel::tr("best %1, played %2",
                           "the coach's expected value of the best play and of the play made")
        .arg(valueText(*r.bestValue), valueText(*r.playedValue));
}

} // namespace

void RoundsModel::setFilter(const RoundFilter& filter) {
    beginResetModel();
    filter_ = filter;
    rows_.clear();
    HistoryStore* store = historyStore();
    if (store)
        rows_ = store->rounds(filter_, 0, PageSize);
    // Only a full page can have more behind it: 200 rows set more_, 137 clear it, and so does
    // having no store. If exactly 200 rounds match, one further fetch comes back empty and clears
    // it.
    more_ = int(rows_.size()) == PageSize;
    endResetModel();
}

int RoundsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int RoundsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RoundsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const RoundRecord& r = rows_[std::size_t(index.row())].round;
    if (role == Qt::TextAlignmentRole) {
        const bool number =
            index.column() == Stake || index.column() == Returned || index.column() == Credits;
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Time:
        return timeText(r.at);
    case Game:
        return QString::fromStdString(nameText(gameDisplayName(r.game)));
    case Stake:
        return r.stake;
    case Returned:
        return r.returned;
    case Credits:
        return r.creditsAfter;
    case Round:
        // In the player's language; the CSV export keeps the English words.
        return QString::fromStdString(describeRound(r.game, r.table, r.returned, true));
    case Coach:
        return coachText(r);
    default:
        return {};
    }
}

QVariant RoundsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const names[ColumnCount] = {
        QT_TRANSLATE_NOOP("velmora::RoundsModel", "When"),
        QT_TRANSLATE_NOOP("velmora::RoundsModel", "Game"),
        QT_TRANSLATE_NOOP("velmora::RoundsModel", "Stake"),
        QT_TRANSLATE_NOOP("velmora::RoundsModel", "Returned"),
        QT_TRANSLATE_NOOP("velmora::RoundsModel", "Credits"),
        QT_TRANSLATE_NOOP("velmora::RoundsModel", "Round"),
        QT_TRANSLATE_NOOP("velmora::RoundsModel", "Coach")};
    return section >= 0 && section < ColumnCount ? tr(names[section]) : QVariant();
}

bool RoundsModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && more_;
}

void RoundsModel::fetchMore(const QModelIndex& parent) {
    HistoryStore* store = historyStore();
    if (parent.isValid() || !more_ || !store || rows_.empty())
        return;
    // The last row has the oldest id held, so the page continues below it. Rounds stored since
    // then cannot shift it, as they would shift a row offset.
    std::vector<StoredRound> page = store->rounds(filter_, rows_.back().id, PageSize);
    more_ = int(page.size()) == PageSize;
    // An empty page must not reach beginInsertRows(), whose last row would then come before its
    // first.
    if (page.empty())
        return;
    // Both ends are inclusive: 50 rounds added to 200 are announced as rows 200 to 249.
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + page.size()) - 1);
    for (StoredRound& row : page)
        rows_.push_back(std::move(row));
    endInsertRows();
}

} // namespace velmora
