/*
 * Builds the browser's listing: one pass through TRecordChunks decodes every whole record's name
 * field, and the open file is kept in the listing so that ListedThumbnail can later read one
 * record's thumbnail by its number.
 */
#include "library/library_listing.h"

#include "library/library_file.h"
#include "library/record_chunks.h"
#include "library/record_file.h"
#include "library/thumbnail.h"

#include <QFileInfo>

namespace orvan {

TLibraryListing::TLibraryListing() = default;
TLibraryListing::~TLibraryListing() = default;
TLibraryListing::TLibraryListing(TLibraryListing&&) noexcept = default;
TLibraryListing& TLibraryListing::operator=(TLibraryListing&&) noexcept = default;

TLibraryListing ReadLibraryListing(const QString& folder) {
    TLibraryListing listing;
    const QString path = LibraryPath(folder);
    // Only a regular file is opened; anything else leaves the listing empty, with no names and a
    // null File.
    if (!QFileInfo(path).isFile()) return listing;
    auto file = std::make_shared<TRecordFile>(TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly));
    TRecordChunks chunks(*file);
    for (auto chunk = chunks.Next(); !chunk.empty(); chunk = chunks.Next()) {
        const int records = int(chunk.size() / record_layout::kRecordSize);
        for (int n = 0; n < records; ++n)
            listing.Names.push_back(DecodeRecordName(NameFieldOf(RecordOf(chunk, n))));
    }
    // File is kept only when a name was read, so an empty library gives a null File and
    // ListedThumbnail a null image.
    if (!listing.Names.empty()) listing.File = std::move(file);
    return listing;
}

QImage ListedThumbnail(const TLibraryListing& listing, int number) {
    // Numbers are checked against Names, not the file's current Count: with 3 names, number 3
    // gives a null image even after a record was appended.
    if (!listing.File || number < 0 || std::size_t(number) >= listing.Names.size()) return {};
    return ThumbnailImage(listing.File->ReadThumbnail(number));
}

}  // namespace orvan
