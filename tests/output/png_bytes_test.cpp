// The bytes of our PNG files, read with our own parser and zlib's inflate.
#include "output/png_file.h"

#include "model/orvan_error.h"
#include "png_inspect.h"
#include "support/temp_folder.h"

#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace orvan;
using testing::ElementsAre;

namespace {

QImage Row(std::initializer_list<QRgb> pixels) {
    QImage image(int(pixels.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (QRgb p : pixels) image.setPixel(x++, 0, p);
    return image;
}

const ParsedChunk* FindChunk(const std::vector<ParsedChunk>& chunks, const std::string& type) {
    for (const ParsedChunk& c : chunks)
        if (c.Type == type) return &c;
    return nullptr;
}

// The IDAT data lengths, in order.
std::vector<qsizetype> IdatLengths(const std::vector<ParsedChunk>& chunks) {
    std::vector<qsizetype> lengths;
    for (const ParsedChunk& c : chunks)
        if (c.Type == "IDAT") lengths.push_back(c.Data.size());
    return lengths;
}

}  // namespace

TEST(PngBytes, OneRedPixelIsTheWholeFileByteForByte) {
    const QByteArray png = PngBytes(Row({qRgb(255, 0, 0)}));
    ASSERT_TRUE(png.startsWith(Hex("89 50 4E 47 0D 0A 1A 0A")));
    // IHDR of 1 by 1, 8-bit truecolour, with the CRC every 1 by 1 RGB PNG carries.
    EXPECT_EQ(png.mid(8, 25), Hex("00 00 00 0D 49 48 44 52 00 00 00 01 00 00 00 01"
                                  "08 02 00 00 00 90 77 53 DE"));
    EXPECT_TRUE(png.endsWith(Hex("00 00 00 00 49 45 4E 44 AE 42 60 82")));
    const auto chunks = ParseChunks(png);
    EXPECT_THAT(ChunkTypes(chunks), ElementsAre("IHDR", "IDAT", "IEND"));
    for (const ParsedChunk& c : chunks) EXPECT_TRUE(c.CrcOk) << c.Type;
    // Sub with nothing to the left leaves the red pixel as it is.
    EXPECT_EQ(InflateImageData(chunks), Hex("01 FF 00 00"));
}

TEST(PngBytes, SubFilterSubtractsTheSameChannelOfThePixelToTheLeft) {
    const QByteArray png = PngBytes(Row({qRgb(10, 20, 30), qRgb(15, 20, 25)}));
    EXPECT_EQ(InflateImageData(ParseChunks(png)), Hex("01 0A 14 1E 05 00 FB"));
    // With alpha the fourth sample of a pixel is its alpha, subtracted alike.
    QImage withAlpha(2, 1, QImage::Format_ARGB32);
    withAlpha.setPixel(0, 0, qRgba(10, 20, 30, 40));
    withAlpha.setPixel(1, 0, qRgba(15, 20, 25, 255));
    EXPECT_EQ(InflateImageData(ParseChunks(PngBytes(withAlpha, {.Pixels = TPngPixels::WithAlpha}))),
              Hex("01 0A 14 1E 28 05 00 FB D7"));
}

TEST(PngBytes, EveryRowIsSubFilteredTopRowFirst) {
    // 1 pixel wide: rows of 1 + 3 bytes, nothing to subtract.
    QImage column(1, 3, QImage::Format_RGB32);
    column.setPixel(0, 0, qRgb(1, 2, 3));
    column.setPixel(0, 1, qRgb(4, 5, 6));
    column.setPixel(0, 2, qRgb(7, 8, 9));
    EXPECT_EQ(InflateImageData(ParseChunks(PngBytes(column))),
              Hex("01 01 02 03  01 04 05 06  01 07 08 09"));

    QImage square(2, 2, QImage::Format_RGB32);
    square.setPixel(0, 0, qRgb(200, 0, 0));
    square.setPixel(1, 0, qRgb(100, 0, 1));
    square.setPixel(0, 1, qRgb(0, 0, 0));
    square.setPixel(1, 1, qRgb(0, 255, 0));
    EXPECT_EQ(InflateImageData(ParseChunks(PngBytes(square))),
              Hex("01 C8 00 00 9C 00 01  01 00 00 00 00 FF 00"));
}

TEST(PngBytes, TransparentColourIsOneTrnsChunkBeforeTheImageData) {
    struct Case { TColor back; const char* trns; };
    for (const Case c : {Case{clWhite, "00 FF 00 FF 00 FF"}, Case{clRed, "00 FF 00 00 00 00"},
                         Case{MakeColor(1, 2, 3), "00 01 00 02 00 03"}}) {
        const auto chunks = ParseChunks(PngBytes(Row({qRgb(9, 9, 9)}), {.ColourKey = c.back}));
        EXPECT_THAT(ChunkTypes(chunks), ElementsAre("IHDR", "tRNS", "IDAT", "IEND"));
        const ParsedChunk* trns = FindChunk(chunks, "tRNS");
        ASSERT_TRUE(trns);
        EXPECT_EQ(trns->Data, Hex(c.trns));
        EXPECT_TRUE(trns->CrcOk);
    }
}

// Each option adds its chunk, in the order of the file; with alpha the colour key is the
// alpha's business and no tRNS is written. 600 dpi is 23622 (0x5C46) pixels per metre.
TEST(PngBytes, OptionsAddTheirChunksInFileOrder) {
    struct Case {
        const char* name;
        TPngOptions options;
        std::vector<std::string> types;
        char colourType;
    };
    const Case cases[] = {
        {"none", {}, {"IHDR", "IDAT", "IEND"}, 2},
        {"key", {.ColourKey = clRed}, {"IHDR", "tRNS", "IDAT", "IEND"}, 2},
        {"dpi", {.DotsPerInch = 600}, {"IHDR", "pHYs", "IDAT", "IEND"}, 2},
        {"dpi and key", {.ColourKey = clRed, .DotsPerInch = 600},
         {"IHDR", "pHYs", "tRNS", "IDAT", "IEND"}, 2},
        {"alpha and key", {.ColourKey = clRed, .Pixels = TPngPixels::WithAlpha},
         {"IHDR", "IDAT", "IEND"}, 6},
        {"alpha and dpi", {.DotsPerInch = 600, .Pixels = TPngPixels::WithAlpha},
         {"IHDR", "pHYs", "IDAT", "IEND"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chunks = ParseChunks(PngBytes(Row({qRgb(9, 9, 9)}), c.options));
        EXPECT_EQ(ChunkTypes(chunks), c.types);
        for (const ParsedChunk& chunk : chunks) EXPECT_TRUE(chunk.CrcOk) << chunk.Type;
        EXPECT_EQ(FindChunk(chunks, "IHDR")->Data[9], c.colourType);
        if (const ParsedChunk* phys = FindChunk(chunks, "pHYs")) {
            EXPECT_EQ(phys->Data, Hex("00 00 5C 46 00 00 5C 46 01"));
        }
        if (const ParsedChunk* trns = FindChunk(chunks, "tRNS")) {
            EXPECT_EQ(trns->Data, Hex("00 FF 00 00 00 00"));
        }
    }
}

// 150 by 150 noise: 67650 bytes of rows that hardly compress, so a zlib stream a little
// longer than one chunk.
TEST(PngBytes, LongImageDataIsSplitIntoFullChunksAndOneRest) {
    const QImage noise = NoiseImage(150, 150, 1);
    const auto chunks = ParseChunks(PngBytes(noise));
    const std::vector<qsizetype> lengths = IdatLengths(chunks);
    ASSERT_GE(lengths.size(), 2u);
    for (std::size_t i = 0; i + 1 < lengths.size(); ++i) EXPECT_EQ(lengths[i], 65535) << i;
    EXPECT_GE(lengths.back(), 1);
    EXPECT_LT(lengths.back(), 65535);
    EXPECT_EQ(ChunkTypes(chunks).front(), "IHDR");
    EXPECT_EQ(ChunkTypes(chunks).back(), "IEND");
    for (const ParsedChunk& c : chunks) EXPECT_TRUE(c.CrcOk);
    EXPECT_EQ(InflateImageData(chunks).size(), 150 * (1 + 3 * 150));
}

// A stream that fills the chunks exactly gets no empty chunk after them; one byte more
// makes a last chunk of 1 byte. The limit is moved to the stream's own length for this.
TEST(PngBytes, StreamOfExactlyFullChunksGetsNoEmptyChunk) {
    const QImage noise = NoiseImage(40, 30, 2);
    const std::vector<qsizetype> whole = IdatLengths(ParseChunks(PngBytes(noise)));
    ASSERT_EQ(whole.size(), 1u);
    const std::size_t length = std::size_t(whole[0]);

    auto lengthsWithLimit = [&](std::size_t limit) {
        const auto chunks = ParseChunks(PngBytes(noise, {.IdatLimit = limit}));
        EXPECT_EQ(InflateImageData(chunks).size(), 30 * (1 + 3 * 40));
        return IdatLengths(chunks);
    };
    EXPECT_THAT(lengthsWithLimit(length), ElementsAre(qsizetype(length)));
    EXPECT_THAT(lengthsWithLimit(length - 1), ElementsAre(qsizetype(length - 1), 1));
    if (length % 2 == 0) {
        const auto half = qsizetype(length / 2);
        EXPECT_THAT(lengthsWithLimit(length / 2), ElementsAre(half, half));
    } else {
        const auto half = qsizetype((length - 1) / 2);
        EXPECT_THAT(lengthsWithLimit((length - 1) / 2), ElementsAre(half, half, 1));
    }
}

namespace {

// Japanese text has kana in it; zlib's and the system's English messages have none.
bool HasKana(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x30FF; });
}

}  // namespace

// Every failure, of the image, of zlib or of the file, reaches the caller as an OrvanError
// whose text the error box can show as it is.
TEST(PngBytes, FailuresReachTheCallerInJapanese) {
    TempFolder folder;
    const QImage pixel = Row({qRgb(9, 9, 9)});
    const QString missing = folder.file(QStringLiteral("no-such-folder/seal.png"));
    struct Case {
        const char* name;
        std::function<void()> run;
        QString mentions;
    };
    const Case cases[] = {
        {"no pixels", [] { PngBytes(QImage()); }, QStringLiteral("幅か高さが 0")},
        {"no width", [] { PngBytes(QImage(0, 5, QImage::Format_RGB32)); },
         QStringLiteral("幅か高さが 0")},
        {"no height", [] { PngBytes(QImage(5, 0, QImage::Format_RGB32)); },
         QStringLiteral("幅か高さが 0")},
        // zlib refuses a level it does not know: the one failure of the compressor that
        // can be brought about on purpose.
        {"zlib", [&] { PngBytes(pixel, {.DeflateLevel = 10}); }, QStringLiteral("圧縮")},
        {"file", [&] { WritePngFile(pixel, missing); }, missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const OrvanError& e) {
            EXPECT_TRUE(HasKana(e.message())) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.mentions)) << e.message().toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not an OrvanError: " << e.what();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// The deflate stream is kept from image to image; neither a large image nor a failed one
// leaves anything behind that the next image's bytes would show.
TEST(PngBytes, ImageAfterOthersHasTheBytesOfAFreshEncoder) {
    const QImage small = NoiseImage(7, 5, 4);
    const QByteArray first = PngBytes(small);
    PngBytes(NoiseImage(150, 150, 3));
    EXPECT_EQ(PngBytes(small), first);
    EXPECT_THROW(PngBytes(small, {.DeflateLevel = 10}), OrvanError);
    EXPECT_EQ(PngBytes(small), first);
    PngBytes(small, {.DeflateLevel = 1});
    EXPECT_EQ(PngBytes(small), first);
    // And zlib's own stream over the same rows agrees with it.
    const auto chunks = ParseChunks(first);
    EXPECT_EQ(InflateImageData(chunks).size(), 5 * (1 + 3 * 7));
}
