/*
 * Tests BmpBytes and WriteBmpFile in three ways. It checks the exact header and pixel bytes of a
 * 32-bit uncompressed bottom-up bitmap. It reads files back through Qt's BMP reader at several
 * sizes. It checks that images without pixels are refused. U32 and U16 read little-endian header
 * fields, and Sample colours each pixel from its coordinates, so a misplaced pixel or a flipped
 * row changes the result.
 */
#include "output/bmp_file.h"

#include "model/orvan_error.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

std::uint32_t U32(const QByteArray& b, int at) {
    // The uint8_t casts stop bytes of 0x80 and above from sign-extending before they are shifted.
    return std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 3])) << 24);
}
int U16(const QByteArray& b, int at) {
    return int(std::uint8_t(b[at])) | (int(std::uint8_t(b[at + 1])) << 8);
}

QImage Sample(int w, int h) {
    // Red is x * 40, green is y * 50 and blue is always 7. At 3 by 2, pixel (1, 1) is red 40,
    // green 50.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 40, y * 50, 7));
    return image;
}

}  // namespace

// BITMAPFILEHEADER and BITMAPINFOHEADER at their offsets: 32 bits, BI_RGB, bottom-up.
TEST(BmpFile, HeadersOfAThirtyTwoBitUncompressedBitmap) {
    const QByteArray b = BmpBytes(Sample(3, 2));
    // 54 header bytes plus 3 by 2 pixels of 4 bytes each gives 78, the file size checked below.
    // Each row is 12 bytes, a multiple of 4, so there is no padding.
    ASSERT_EQ(b.size(), 54 + 3 * 2 * 4);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(U32(b, 2), 78u);   // file size
    EXPECT_EQ(U32(b, 6), 0u);    // reserved
    EXPECT_EQ(U32(b, 10), 54u);  // offset of the pixels
    EXPECT_EQ(U32(b, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(U32(b, 18), 3u);   // width
    EXPECT_EQ(U32(b, 22), 2u);   // height, positive: bottom-up
    EXPECT_EQ(U16(b, 26), 1);    // planes
    EXPECT_EQ(U16(b, 28), 32);   // bits per pixel
    EXPECT_EQ(U32(b, 30), 0u);   // BI_RGB
    EXPECT_EQ(U32(b, 34), 24u);  // image size
    EXPECT_EQ(U32(b, 46), 0u);   // no colour table
    // The bottom row first, each pixel blue, green, red, 0.
    EXPECT_EQ(b.mid(54, 8), QByteArray::fromHex("0732000007322800"));
    // Offset 54 + 12 skips the three pixels of the bottom row, landing on pixel (0, 0) of the top
    // row: blue 7, green 0, red 0.
    EXPECT_EQ(b.mid(54 + 12, 4), QByteArray::fromHex("07000000"));
}

TEST(BmpFile, QtReaderGivesThePixelsBack) {
    TempFolder folder;
    // The sizes include one-pixel rows and columns and odd widths. The same file name is
    // overwritten on each pass.
    for (const QSize size : {QSize(1, 1), QSize(6, 5), QSize(1, 9), QSize(9, 1), QSize(57, 33)}) {
        SCOPED_TRACE(size.width());
        const QImage original = Sample(size.width(), size.height());
        const QString file = folder.file(QStringLiteral("seal.bmp"));
        WriteBmpFile(original, file);
        EXPECT_EQ(folder.read(QStringLiteral("seal.bmp")), BmpBytes(original));
        QImageReader reader(file, "bmp");
        const QImage decoded = reader.read();
        ASSERT_FALSE(decoded.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(decoded.size(), original.size());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(decoded.pixel(x, y), original.pixel(x, y));  // opaque too
    }
}

TEST(BmpFile, ImageWithoutPixelsIsRefused) {
    EXPECT_THROW(BmpBytes(QImage()), OrvanError);
    // A null image and an image of zero width both have no pixels, and each must throw.
    EXPECT_THROW(BmpBytes(QImage(0, 3, QImage::Format_RGB32)), OrvanError);
}
