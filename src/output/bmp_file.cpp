/*
 * Encodes an image in memory as an uncompressed 32-bit Windows bitmap, and writes it in place to a
 * file. BmpBytes checks the size and allocates the buffer once. It fills the two headers through a
 * cursor that advances by each field's width, then copies the pixels as blue, green, red and a
 * zero byte. WriteBmpFile passes the result to WriteFileWhole.
 */
#include "output/bmp_file.h"

#include "model/orvan_error.h"
#include "model/atomic_file.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace orvan {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 32;
constexpr std::uint32_t kBiRgb = 0;

// Appends the header's fields in file order, each little-endian.
class LittleEndianWriter {
public:
    // The buffer must have room for every field written, because the writer does no bounds check
    // of its own.
    explicit LittleEndianWriter(char* p) : p_(p) {}
    void U16(std::uint16_t v) {
        qToLittleEndian(v, p_);
        p_ += 2;
    }
    void U32(std::uint32_t v) {
        qToLittleEndian(v, p_);
        p_ += 4;
    }
    void Bytes(const char* s, int n) {
        std::memcpy(p_, s, std::size_t(n));
        p_ += n;
    }

private:
    char* p_;
};

}  // namespace

// Writes 0 as both resolutions in the header.
QByteArray BmpBytes(const QImage& raster) { return BmpBytes(raster, 0); }

QByteArray BmpBytes(const QImage& raster, std::uint32_t pixelsPerMetre) {
    if (raster.isNull() || raster.width() <= 0 || raster.height() <= 0)
        throw OrvanError(QCoreApplication::translate(
            "BmpFile", "画像の幅か高さが 0 のため、BMP ファイルにできません。"));
    const QImage rgb = raster.format() == QImage::Format_RGB32
                           ? raster
                           : raster.convertToFormat(QImage::Format_RGB32);
    // Rows need no padding: at 4 bytes a pixel, every row is already a multiple of four. For
    // example, 428 pixels wide gives 1712 bytes a row.
    const std::uint64_t rowBytes = std::uint64_t(rgb.width()) * 4;
    const std::uint64_t imageBytes = rowBytes * std::uint64_t(rgb.height());
    const std::uint64_t fileBytes = kFileHeaderSize + kInfoHeaderSize + imageBytes;
    // Sizes over 2^31 − 1 are refused before allocating, so neither the uint32 size field nor
    // qsizetype can overflow. For example, 428 × 428 pixels gives 54 + 732,736 = 732,790 bytes.
    if (fileBytes > 0x7FFFFFFFu)
        throw OrvanError(QCoreApplication::translate(
            "BmpFile", "画像が大きすぎるため、BMP ファイルにできません。"));

    QByteArray bytes(qsizetype(fileBytes), Qt::Uninitialized);
    LittleEndianWriter w(bytes.data());
    // BITMAPFILEHEADER
    w.Bytes("BM", 2);
    w.U32(std::uint32_t(fileBytes));
    w.U16(0);
    w.U16(0);
    w.U32(kFileHeaderSize + kInfoHeaderSize);
    // BITMAPINFOHEADER; a positive height means the rows are stored bottom-up.
    w.U32(kInfoHeaderSize);
    w.U32(std::uint32_t(rgb.width()));
    w.U32(std::uint32_t(rgb.height()));
    w.U16(1);
    w.U16(kBitsPerPixel);
    w.U32(kBiRgb);
    w.U32(std::uint32_t(imageBytes));
    w.U32(pixelsPerMetre);  // horizontal and vertical
    w.U32(pixelsPerMetre);
    w.U32(0);  // colours used and important: no colour table
    w.U32(0);

    auto* out = reinterpret_cast<std::uint8_t*>(bytes.data() + kFileHeaderSize + kInfoHeaderSize);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The fourth byte of each pixel is written as 0, whatever the source's alpha.
        for (int x = 0; x < rgb.width(); ++x) {
            *out++ = std::uint8_t(qBlue(row[x]));
            *out++ = std::uint8_t(qGreen(row[x]));
            *out++ = std::uint8_t(qRed(row[x]));
            *out++ = 0;
        }
    }
    return bytes;
}

void WriteBmpFile(const QImage& raster, const QString& fileName) {
    const QByteArray bytes = BmpBytes(raster);
    WriteFileWhole(fileName, std::string_view(bytes.constData(), std::size_t(bytes.size())),
                   TSpecialTarget::WriteInPlace);
}

}  // namespace orvan
