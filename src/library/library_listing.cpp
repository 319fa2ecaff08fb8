#include "library/library_listing.h"

#include "library/library_file.h"
#include "library/record_file.h"
#include "library/seal_record.h"
#include "model/color.h"

#include <QFileInfo>

namespace orvan {
namespace {

constexpr int kSide = record_layout::kThumbnailSide;

}  // namespace

QImage ThumbnailIcon(std::span<const std::uint8_t, record_layout::kRecordSize> record) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    const std::uint8_t* e = record.data() + record_layout::kThumbnail;
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    // Stored column by column; walking the stored order keeps the reads sequential.
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y, e += 4) {
            const TColor color = TColor(e[0]) | (TColor(e[1]) << 8) | (TColor(e[2]) << 16);
            pixels[stride * y + x] = ToQRgb(color);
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
