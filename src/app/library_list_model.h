#pragma once
#include "library/library_listing.h"

#include <QAbstractListModel>
#include <QCache>
#include <QPixmap>

#include <string>
#include <vector>

namespace orvan {

// The records of the library for the browser's list: row n is record n, shown with its
// name and its 64 by 64 icon. Only the names are kept for every row; an icon is read from
// the listing's file and made into a pixmap when the view asks for its row, and the last
// few hundred stay (about 16 KiB each), so a library of 10,000 designs costs little more
// than the window. Replaced as a whole, so that a refill of thousands of records is one
// reset rather than thousands of insertions.
class LibraryListModel : public QAbstractListModel {
public:
    // More than a large screen shows at once, so scrolling back finds them made.
    static constexpr int kCachedIcons = 256;

    using QAbstractListModel::QAbstractListModel;

    void SetRecords(TLibraryListing listing);
    void Clear() { SetRecords({}); }

    // The name of row as the record stores it (Shift-JIS); empty for a row that is not there.
    std::string StoredName(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QPixmap Icon(int row) const;

    TLibraryListing listing_;
    std::vector<QString> names_;  // the stored names as shown
    mutable QCache<int, QPixmap> icons_{kCachedIcons};
};

}  // namespace orvan
