// Our PNG files read back by decoders we did not write: Qt's reader (libpng) and pngcheck.
#include "output/png_file.h"

#include "png_inspect.h"
#include "seal_fixture.h"
#include "support/temp_folder.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

// The asymmetric letter "F" on 6 by 5 pixels: any flip or row mix-up shows.
QImage LetterF() {
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    for (int y = 0; y < 5; ++y) image.setPixel(1, y, qRgb(0, 0, 0));
    for (int x = 1; x < 5; ++x) image.setPixel(x, 0, qRgb(200, 0, 10));
    for (int x = 1; x < 4; ++x) image.setPixel(x, 2, qRgb(0, 90, 255));
    return image;
}

// Smooth ramps, where every filter has something to do.
QImage Gradient(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x * y) & 255));
    return image;
}

QImage SealLike() {
    TSealDesign d;
    d.InkColor = clRed;
    d.BackColor = clWhite;
    return PaintSealLike(d, QRect(150, 150, 128, 128), 3);
}

struct NamedImage {
    const char* Name;
    QImage Image;
};

std::vector<NamedImage> Images() {
    return {
        {"1x1", Gradient(1, 1)},
        {"letter F 6x5", LetterF()},
        {"1x37", Gradient(1, 37)},
        {"37x1", Gradient(37, 1)},
        {"gradient 61x47", Gradient(61, 47)},
        {"seal 428x428", SealLike()},
        {"noise 200x180", NoiseImage(200, 180, 7)},
    };
}

// Writes the image with the options to a file, checks it with pngcheck and returns what
// Qt's reader makes of it.
QImage RoundTrip(const TempFolder& folder, const QImage& image, const TPngOptions& options = {}) {
    const QString file = folder.file(QStringLiteral("out.png"));
    WritePngFile(image, file, options);
    const PngcheckResult check = RunPngcheck(file);
    if (check.Available) {
        EXPECT_TRUE(check.Passed) << check.Output.toStdString();
    }
    return DecodeWithQt(file);
}

void ExpectSamePixels(const QImage& decoded, const QImage& original) {
    ASSERT_EQ(decoded.size(), original.size());
    const QImage expected = original.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (decoded.pixel(x, y) != expected.pixel(x, y)) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex
                              << decoded.pixel(x, y) << " instead of " << expected.pixel(x, y);
                return;
            }
}

}  // namespace

// The other tests here trust pngcheck's verdict when it is there (it is one of the
// packages the tests need): it must tell our file from the same file with a wrong CRC,
// cut short, or with its chunks out of order.
TEST(PngDecode, PngcheckTellsGoodFilesFromBrokenOnes) {
    TempFolder folder;
    const QByteArray good = PngBytes(LetterF(), {.ColourKey = clWhite, .DotsPerInch = 600});
    QByteArray badCrc = good;
    badCrc[8 + 8 + 13] = char(badCrc[8 + 8 + 13] ^ 1);  // the IHDR CRC's first byte
    const QByteArray cutShort = good.left(good.size() - 12);  // no IEND
    QByteArray outOfOrder = good;
    // IHDR, pHYs (21 bytes), tRNS (18 bytes): tRNS before IHDR
    outOfOrder.replace(8, 25 + 21 + 18, good.mid(8 + 25 + 21, 18) + good.mid(8, 25 + 21));
    ASSERT_EQ(outOfOrder.size(), good.size());
    const std::pair<const char*, QByteArray> files[] = {
        {"good", good}, {"bad CRC", badCrc}, {"cut short", cutShort}, {"out of order", outOfOrder}};
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const QString fileName = QString::fromLatin1(name) + QStringLiteral(".png");
        folder.write(fileName, bytes);
        const PngcheckResult check = RunPngcheck(folder.file(fileName));
        ASSERT_TRUE(check.Available) << "pngcheck is not installed (sh tools/install-deps)";
        EXPECT_EQ(check.Passed, bytes == good) << check.Output.toStdString();
    }
    EXPECT_EQ(RunPngcheck(folder.file(QStringLiteral("missing.png"))).Passed, false);
}

TEST(PngDecode, OpaqueImagesComeBackPixelForPixel) {
    TempFolder folder;
    for (const NamedImage& n : Images()) {
        SCOPED_TRACE(n.Name);
        ExpectSamePixels(RoundTrip(folder, n.Image), n.Image);
    }
}

TEST(PngDecode, CompressionLevelsAndSmallChunksDecode) {
    TempFolder folder;
    const QImage image = Gradient(61, 47);
    for (const int level : {0, 1, 9}) {
        for (const bool runsOnly : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << (runsOnly ? ", runs only" : ""));
            ExpectSamePixels(
                RoundTrip(folder, image, {.DeflateLevel = level, .IdatLimit = 100, .RunsOnly = runsOnly}),
                image);
        }
    }
}

// The transparent colour comes back with alpha 0, on exactly the pixels of that colour.
TEST(PngDecode, TransparentColourHasAlphaZeroExactlyWhereItIs) {
    TempFolder folder;
    for (const NamedImage& n : Images()) {
        SCOPED_TRACE(n.Name);
        const QImage original = n.Image.convertToFormat(QImage::Format_RGB32);
        const QRgb hidden = original.pixel(original.width() / 2, original.height() / 2);
        const QImage decoded = RoundTrip(folder, original, {.ColourKey = FromQRgb(hidden)});
        ASSERT_EQ(decoded.size(), original.size());
        int hiddenCount = 0;
        for (int y = 0; y < original.height(); ++y) {
            for (int x = 0; x < original.width(); ++x) {
                const QRgb o = original.pixel(x, y);
                const QRgb d = decoded.pixel(x, y);
                if (o == hidden) {
                    ++hiddenCount;
                    ASSERT_EQ(qAlpha(d), 0) << x << "," << y;
                } else {
                    ASSERT_EQ(d, o) << x << "," << y;  // opaque and unchanged
                }
            }
        }
        EXPECT_GE(hiddenCount, 1);
    }
}
