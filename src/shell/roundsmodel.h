// The rounds list of the History window: a table model of the stored rounds of a filter.
#pragma once

#include "platform/storage/historystore.h"

#include <QAbstractTableModel>

#include <vector>

namespace velmora {

// The rounds of a filter, newest first, fetched a page at a time as the view scrolls.
class RoundsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Time, Game, Stake, Returned, Credits, Round, Coach, ColumnCount };

    explicit RoundsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setFilter(const RoundFilter& filter); // reloads from the first page
    const RoundFilter& filter() const { return filter_; }
    const StoredRound& roundAt(int row) const { return rows_[std::size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static constexpr int PageSize = 200;

private:
    RoundFilter filter_;
    std::vector<StoredRound> rows_;
    bool more_ = false;
};

} // namespace velmora
