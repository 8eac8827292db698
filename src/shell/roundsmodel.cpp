// The History window's rounds list: the stored rounds of a filter, a page at a time, in words.
#include "shell/roundsmodel.h"

#include "core/records/roundrecord.h"
#include "platform/storage/roundhistory.h"

#include <QDateTime>

namespace velmora {

namespace {

// Keeps the loaded rounds in rows_ and answers the view cell by cell, turning a round into text
// only when a cell is asked for. setFilter() starts over with the first page, and fetchMore()
// appends the page that follows the last row held. Both set more_, which canFetchMore() reports to
// the view to decide whether to ask again. The history store is looked up at each load, so a list
// with no open history is empty or stops growing.
QString timeText(std::int64_t at) {
    return QDateTime::fromMSecsSinceEpoch(at).toLocalTime().toString(
        QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString coachText(const RoundRecord& r) {
    if (!r.bestValue || !r.playedValue)
        return {};
    return QStringLiteral("best %1, played %2")
        .arg(*r.bestValue, 0, 'f', 3)
        .arg(*r.playedValue, 0, 'f', 3);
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
        return QString::fromUtf8(gameDisplayName(r.game));
    case Stake:
        return r.stake;
    case Returned:
        return r.returned;
    case Credits:
        return r.creditsAfter;
    case Round:
        return QString::fromStdString(describeRound(r.game, r.table, r.returned));
    case Coach:
        return coachText(r);
    default:
        return {};
    }
}

QVariant RoundsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const names[ColumnCount] = {"When",    "Game",  "Stake", "Returned",
                                                   "Credits", "Round", "Coach"};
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
