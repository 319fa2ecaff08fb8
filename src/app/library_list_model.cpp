/*
 * Shows a library listing as a flat Qt list model. SetRecords swaps in the whole listing inside
 * one model reset and converts every stored Shift-JIS name to a QString once. data then answers
 * display requests from those names and decoration requests from Icon. Icon reads a thumbnail only
 * when a row is asked for and keeps the result in a bounded cache keyed by row.
 */
#include "app/library_list_model.h"

#include "model/orvan_error.h"
#include "model/sjis.h"

namespace orvan {

void LibraryListModel::SetRecords(TLibraryListing listing) {
    beginResetModel();
    // Cleared inside the reset because the cache is keyed by row number: an icon kept from the old
    // listing would otherwise appear beside whatever record now has that row.
    icons_.clear();
    listing_ = std::move(listing);
    names_.clear();
    names_.reserve(listing_.Names.size());
    for (const std::string& name : listing_.Names) names_.push_back(FromSjis(name));
    endResetModel();
}

std::string LibraryListModel::StoredName(int row) const {
    return row >= 0 && std::size_t(row) < listing_.Names.size() ? listing_.Names[std::size_t(row)]
                                                                : std::string();
}

int LibraryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(names_.size());
}

QPixmap LibraryListModel::Icon(int row) const {
    if (const QPixmap* icon = icons_.object(row)) return *icon;
    QImage image;
    try {
        image = ListedThumbnail(listing_, row);
    } catch (const OrvanError&) {
        // A paint cannot show an error box: a file that fails now shows a blank icon, and
        // the next paint tries again.
        QPixmap blank(64, 64);
        blank.fill(Qt::white);
        return blank;
    }
    auto* icon = new QPixmap(QPixmap::fromImage(std::move(image)));
    // The copy is taken before insert, because from then on the cache owns the pixmap and may
    // delete it when it evicts entries.
    const QPixmap shown = *icon;
    icons_.insert(row, icon);  // the cache owns it from here
    return shown;
}

QVariant LibraryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= names_.size())
        return {};
    switch (role) {
        case Qt::DisplayRole: return names_[std::size_t(index.row())];
        case Qt::DecorationRole: return Icon(index.row());
        default: return {};
    }
}

}  // namespace orvan
