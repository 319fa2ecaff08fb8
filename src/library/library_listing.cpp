#include "library/library_listing.h"

#include "library/library_file.h"
#include "library/record_file.h"
#include "library/seal_record.h"

#include <QFileInfo>

namespace orvan {
namespace {

constexpr int kSide = record_layout::kThumbnailSide;

}  // namespace

QImage ThumbnailIcon(std::span<const std::uint8_t, record_layout::kRecordSize> record) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    const std::uint8_t* entries = record.data() + record_layout::kThumbnail;
    // Stored column by column; one picture is small enough for the cache either way, so
    // walk it row by row and write each scan line in order.
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x) {
            const std::uint8_t* e = entries + 4 * (kSide * x + y);
            row[x] = 0xFF000000u | (QRgb(e[0]) << 16) | (QRgb(e[1]) << 8) | QRgb(e[2]);
        }
    }
    return image;
}

std::vector<TListedRecord> ReadLibraryListing(const QString& folder) {
    std::vector<TListedRecord> records;
    const QString path = LibraryPath(folder);
    if (!QFileInfo(path).isFile()) return records;
    TRecordFile file = TRecordFile::Open(path, TRecordFile::TAccess::ReadOnly);
    const int count = file.Count();
    records.reserve(std::size_t(count));
    for (int n = 0; n < count; ++n) {
        const TRecordBytes bytes = file.Read();
        records.push_back(
            {DecodeRecordName(std::span(bytes).first<record_layout::kName.Capacity + 1>()),
             ThumbnailIcon(bytes)});
    }
    file.Close();
    return records;
}

}  // namespace orvan
