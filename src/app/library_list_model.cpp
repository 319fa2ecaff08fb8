#include "app/library_list_model.h"

#include "model/sjis.h"

namespace orvan {

void LibraryListModel::SetRecords(std::vector<TListedRecord> records) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(records.size());
    for (TListedRecord& record : records)
        rows_.push_back({record.Name, FromSjis(record.Name), QPixmap::fromImage(std::move(record.Icon))});
    endResetModel();
}

std::string LibraryListModel::StoredName(int row) const {
    return row >= 0 && std::size_t(row) < rows_.size() ? rows_[std::size_t(row)].StoredName
                                                        : std::string();
}

int LibraryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant LibraryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= rows_.size())
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole: return row.Name;
        case Qt::DecorationRole: return row.Icon;
        default: return {};
    }
}

}  // namespace orvan
