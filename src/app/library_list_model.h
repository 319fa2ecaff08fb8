#pragma once
#include "library/library_listing.h"

#include <QAbstractListModel>
#include <QPixmap>

#include <string>
#include <vector>

namespace orvan {

// The records of the library for the browser's list: row n is record n, shown with its
// name and its 64 by 64 icon. Replaced as a whole, so that a refill of thousands of
// records is one reset rather than thousands of insertions.
class LibraryListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void SetRecords(std::vector<TListedRecord> records);
    void Clear() { SetRecords({}); }

    // The name of row as the record stores it (Shift-JIS); empty for a row that is not there.
    std::string StoredName(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Row {
        std::string StoredName;
        QString Name;
        QPixmap Icon;
    };
    std::vector<Row> rows_;
};

}  // namespace orvan
