// Rasters of fewer than 16 bits per pixel become palette images.
#include "output/png_object.h"

#include "png_inspect.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orvan;
using testing::ElementsAre;

namespace {

// Writes into memory, so a test can change the object's transparency and write the same object
// again.
QByteArray Write(TPNGObject& png) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    png.WritePngStream(buffer);
    return buffer.data();
}

// A missing chunk is recorded as a failure, and a static empty chunk is returned so that the
// reference stays valid.
const ParsedChunk& Chunk(const std::vector<ParsedChunk>& chunks, const std::string& type) {
    static const ParsedChunk none;
    for (const ParsedChunk& c : chunks)
        if (c.Type == type) return c;
    ADD_FAILURE() << "no " << type;
    return none;
}

// Index (x + y) mod 2^bits; with 2 bits, pixel (3, 2) gets 5 % 4 = 1. Entry i has blue i, so every
// entry differs, and a wrong index shows as a wrong decoded colour. Entry 1 is (13, 254, 1).
TIndexedRaster Stripes(int bits, int width, int height) {
    TIndexedRaster r;
    r.Width = width;
    r.Height = height;
    r.BitsPerPixel = bits;
    const int colours = 1 << bits;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) r.Indices.push_back(std::uint8_t((x + y) % colours));
    for (int i = 0; i < colours; ++i) r.ColorTable.push_back(qRgb(i * 13 % 256, 255 - i, i));
    return r;
}

// Writes a file only for pngcheck and decodes the bytes directly with Qt. Each pixel must equal
// the table entry of its index, which is opaque because qRgb sets alpha FF.
void ExpectDecodesTo(const QByteArray& png, const TIndexedRaster& r) {
    TempFolder folder;
    folder.write(QStringLiteral("indexed.png"), png);
    EXPECT_PNGCHECK_ACCEPTS(folder.file(QStringLiteral("indexed.png")));
    const QImage decoded = DecodeWithQt(png);
    ASSERT_EQ(decoded.size(), QSize(r.Width, r.Height));
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            ASSERT_EQ(decoded.pixel(x, y),
                      r.ColorTable[r.Indices[std::size_t(y * r.Width + x)]]) << x << "," << y;
}

}  // namespace

// 1, 4 and 8 bits are written as they are, 2 bits as 4; the palette has 2^bits entries.
TEST(PngIndexed, BitDepthsAndPaletteSizes) {
    struct Case { int bits; int written; };
    for (const Case c : {Case{1, 1}, Case{2, 4}, Case{4, 4}, Case{8, 8}}) {
        SCOPED_TRACE(c.bits);
        const TIndexedRaster r = Stripes(c.bits, 13, 7);  // 13 pixels: rows end mid-byte
        TPNGObject png;
        png.BuildFromIndexed(r);
        const QByteArray bytes = Write(png);
        const auto chunks = ParseChunks(bytes);
        EXPECT_THAT(ChunkTypes(chunks), ElementsAre("IHDR", "PLTE", "IDAT", "IEND"));
        const QByteArray ihdr = Chunk(chunks, "IHDR").Data;
        // Byte 8 of IHDR is the bit depth, and byte 9 is the colour type, where 3 means palette.
        EXPECT_EQ(int(std::uint8_t(ihdr[8])), c.written);
        EXPECT_EQ(int(std::uint8_t(ihdr[9])), 3);
        // Three bytes per entry: 2 bits gives 4 entries and 12 bytes.
        EXPECT_EQ(Chunk(chunks, "PLTE").Data.size(), 3 * (1 << c.bits));
        // Row length (13 * depth + 7) div 8 plus the filter byte.
        EXPECT_EQ(InflateImageData(chunks).size(), 7 * (1 + (13 * c.written + 7) / 8));
        // With 2 bits written as 4, a row is (52 + 7) / 8 = 7 bytes plus the filter byte, so 7
        // rows inflate to 56 bytes.
        ExpectDecodesTo(bytes, r);
    }
}

// Indices packed most significant bits first, Sub looking back one byte.
TEST(PngIndexed, PackingByHand) {
    TIndexedRaster r;
    r.Width = 3;
    r.Height = 1;
    r.BitsPerPixel = 2;
    r.Indices = {1, 2, 3};
    r.ColorTable = {qRgb(0, 0, 0), qRgb(1, 1, 1), qRgb(2, 2, 2), qRgb(3, 3, 3)};
    TPNGObject png;
    png.BuildFromIndexed(r);
    // 4 bits each: 0x12 0x30, then Sub: 0x12, 0x30 - 0x12 = 0x1E.
    EXPECT_EQ(InflateImageData(ParseChunks(Write(png))), Hex("01 12 1E"));
}

// Mono and MonoLSB order pixels oppositely within a byte, so both agree with Qt only if the
// packing follows the pixels rather than Qt's byte layout. The width of 11 leaves the last byte
// part-filled.
TEST(PngIndexed, QtIndexedAndMonoRasters) {
    QImage indexed(9, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) indexed.setPixel(x, y, uint((x * y) % 3));
    QImage mono(11, 3, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    QImage monoLsb(11, 3, QImage::Format_MonoLSB);
    monoLsb.setColorTable({qRgb(10, 20, 30), qRgb(40, 50, 60)});
    // Index 1 where (x + y) is a multiple of 3, otherwise 0.
    for (QImage* m : {&mono, &monoLsb})
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 11; ++x) m->setPixel(x, y, uint((x + y) % 3 == 0));

    for (const QImage& image : {indexed, mono, monoLsb}) {
        SCOPED_TRACE(image.format());
        TPNGObject png;
        png.BuildFromRaster(image);
        const QByteArray bytes = Write(png);
        const auto chunks = ParseChunks(bytes);
        EXPECT_EQ(int(std::uint8_t(Chunk(chunks, "IHDR").Data[9])), 3);
        const QImage decoded = DecodeWithQt(bytes);
        ASSERT_EQ(decoded.size(), image.size());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(decoded.pixel(x, y), image.pixel(x, y)) << x << "," << y;
    }
}

// A colour table shorter than the indices used: the palette is padded with black rather
// than pointing past its end.
TEST(PngIndexed, ShortColourTableIsPadded) {
    QImage image(4, 1, QImage::Format_Indexed8);
    image.setColorTable({qRgb(9, 9, 9)});
    image.setPixel(0, 0, 0);
    image.setPixel(1, 0, 0);
    // Written straight into the scan line so that the colour table can stay one entry long.
    std::memset(image.scanLine(0) + 2, 3, 2);  // index 3: no colour in the table
    TPNGObject png;
    png.BuildFromRaster(image);
    const QByteArray bytes = Write(png);
    // The highest index is 3, so there are four entries: 09 09 09, then three black ones, 12 bytes
    // in all.
    EXPECT_EQ(Chunk(ParseChunks(bytes), "PLTE").Data, Hex("09 09 09 00 00 00 00 00 00 00 00 00"));
    TempFolder folder;
    folder.write(QStringLiteral("short.png"), bytes);
    EXPECT_PNGCHECK_ACCEPTS(folder.file(QStringLiteral("short.png")));
}

// The first entry of the colour is transparent, those before it opaque, those after it
// not written; a colour without an entry leaves the image opaque.
TEST(PngIndexed, TransparentColourMarksItsPaletteEntry) {
    // Yellow sits at entries 2 and 3, so the first match is 2. tRNS then holds entries 0 to 2, and
    // index 3 stays opaque because entries past the end of tRNS are opaque.
    TIndexedRaster r = Stripes(2, 5, 5);
    r.ColorTable = {qRgb(0, 0, 0), qRgb(0, 255, 255), qRgb(255, 255, 0), qRgb(255, 255, 0)};
    TPNGObject png;
    png.BuildFromIndexed(r);
    png.MarkTransparentColor(MakeColor(255, 255, 0));
    QByteArray bytes = Write(png);
    auto chunks = ParseChunks(bytes);
    EXPECT_THAT(ChunkTypes(chunks), ElementsAre("IHDR", "PLTE", "tRNS", "IDAT", "IEND"));
    EXPECT_EQ(Chunk(chunks, "tRNS").Data, Hex("FF FF 00"));
    const QImage decoded = DecodeWithQt(bytes);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(qAlpha(decoded.pixel(x, y)), (x + y) % 4 == 2 ? 0 : 255) << x << "," << y;

    // Each mark replaces the previous one: the yellow entry is no longer transparent, and a colour
    // missing from the table writes no tRNS.
    png.MarkTransparentColor(MakeColor(1, 2, 3));
    EXPECT_THAT(ChunkTypes(ParseChunks(Write(png))), ElementsAre("IHDR", "PLTE", "IDAT", "IEND"));

    // Black is entry 0, so tRNS is a single 00 byte.
    png.MarkTransparentColor(clBlack);
    EXPECT_EQ(Chunk(ParseChunks(Write(png)), "tRNS").Data, Hex("00"));
    png.ClearTransparency();
    EXPECT_THAT(ChunkTypes(ParseChunks(Write(png))), ElementsAre("IHDR", "PLTE", "IDAT", "IEND"));
}

// Refused rasters: a depth of 3 bits, one index short of width times height, and index 2 under a
// 1-bit depth.
TEST(PngIndexed, InconsistentRastersAreRefused) {
    TPNGObject png;
    TIndexedRaster r = Stripes(4, 3, 3);
    r.BitsPerPixel = 3;
    EXPECT_THROW(png.BuildFromIndexed(r), std::invalid_argument);
    r = Stripes(4, 3, 3);
    r.Indices.pop_back();
    EXPECT_THROW(png.BuildFromIndexed(r), std::invalid_argument);
    r = Stripes(1, 3, 3);
    r.Indices[4] = 2;  // beyond 1 bit
    EXPECT_THROW(png.BuildFromIndexed(r), std::invalid_argument);
    // The object is fresh, so this shows that the refused builds added no chunks.
    EXPECT_TRUE(png.Chunks().empty());
}
