#include "library/library_listing.h"

#include "library/library_file.h"
#include "library/thumbnail.h"

#include <QFileInfo>

namespace orvan {

std::vector<TListedRecord> ReadLibraryListing(const QString& folder) {
    std::vector<TListedRecord> records;
    if (!QFileInfo(LibraryPath(folder)).isFile()) return records;
    VisitLibrary(folder, [&](std::string name, const TThumbnail& thumbnail) {
        records.push_back({std::move(name), ThumbnailImage(thumbnail)});
    });
    return records;
}

}  // namespace orvan
