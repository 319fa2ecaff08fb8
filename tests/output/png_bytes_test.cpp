// The bytes of our PNG files, read with our own parser and zlib's inflate.
#include "output/png_object.h"

#include "model/orvan_error.h"
#include "output/file_writer.h"
#include "png_inspect.h"

#include <QBuffer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

using namespace orvan;
using testing::ElementsAre;

namespace {

QByteArray Encode(const QImage& image, std::optional<TColor> transparent = std::nullopt,
                  const TPngSettings& settings = {}) {
    TPNGObject png(settings);
    png.BuildFromRaster(image);
    if (transparent)
        png.MarkTransparentColor(*transparent);
    else
        png.ClearTransparency();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    png.WritePngStream(buffer);
    return buffer.data();
}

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
    const QByteArray png = Encode(Row({qRgb(255, 0, 0)}));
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
    const QByteArray png = Encode(Row({qRgb(10, 20, 30), qRgb(15, 20, 25)}));
    EXPECT_EQ(InflateImageData(ParseChunks(png)), Hex("01 0A 14 1E 05 00 FB"));
}

TEST(PngBytes, EveryRowIsSubFilteredTopRowFirst) {
    // 1 pixel wide: rows of 1 + 3 bytes, nothing to subtract.
    QImage column(1, 3, QImage::Format_RGB32);
    column.setPixel(0, 0, qRgb(1, 2, 3));
    column.setPixel(0, 1, qRgb(4, 5, 6));
    column.setPixel(0, 2, qRgb(7, 8, 9));
    EXPECT_EQ(InflateImageData(ParseChunks(Encode(column))),
              Hex("01 01 02 03  01 04 05 06  01 07 08 09"));

    QImage square(2, 2, QImage::Format_RGB32);
    square.setPixel(0, 0, qRgb(200, 0, 0));
    square.setPixel(1, 0, qRgb(100, 0, 1));
    square.setPixel(0, 1, qRgb(0, 0, 0));
    square.setPixel(1, 1, qRgb(0, 255, 0));
    EXPECT_EQ(InflateImageData(ParseChunks(Encode(square))),
              Hex("01 C8 00 00 9C 00 01  01 00 00 00 00 FF 00"));
}

TEST(PngBytes, TransparentColourIsOneTrnsChunkBeforeTheImageData) {
    struct Case { TColor back; const char* trns; };
    for (const Case c : {Case{clWhite, "00 FF 00 FF 00 FF"}, Case{clRed, "00 FF 00 00 00 00"},
                         Case{MakeColor(1, 2, 3), "00 01 00 02 00 03"}}) {
        const auto chunks = ParseChunks(Encode(Row({qRgb(9, 9, 9)}), c.back));
        EXPECT_THAT(ChunkTypes(chunks), ElementsAre("IHDR", "tRNS", "IDAT", "IEND"));
        const ParsedChunk* trns = FindChunk(chunks, "tRNS");
        ASSERT_TRUE(trns);
        EXPECT_EQ(trns->Data, Hex(c.trns));
        EXPECT_TRUE(trns->CrcOk);
    }
}

TEST(PngBytes, MarkingAgainReplacesAndClearingRemoves) {
    TPNGObject png;
    png.MarkTransparentColor(clWhite);  // before building: nothing to mark
    EXPECT_TRUE(png.Chunks().empty());

    png.BuildFromRaster(Row({qRgb(9, 9, 9)}));
    png.MarkTransparentColor(clWhite);
    png.MarkTransparentColor(clRed);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    png.WritePngStream(buffer);
    auto chunks = ParseChunks(buffer.data());
    EXPECT_THAT(ChunkTypes(chunks), ElementsAre("IHDR", "tRNS", "IDAT", "IEND"));
    EXPECT_EQ(FindChunk(chunks, "tRNS")->Data, Hex("00 FF 00 00 00 00"));

    png.ClearTransparency();
    QBuffer again;
    again.open(QIODevice::WriteOnly);
    png.WritePngStream(again);
    EXPECT_THAT(ChunkTypes(ParseChunks(again.data())), ElementsAre("IHDR", "IDAT", "IEND"));
}

// 150 by 150 noise: 67650 bytes of rows that hardly compress, so a zlib stream a little
// longer than one chunk.
TEST(PngBytes, LongImageDataIsSplitIntoFullChunksAndOneRest) {
    const QImage noise = NoiseImage(150, 150, 1);
    const auto chunks = ParseChunks(Encode(noise));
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
    const std::vector<qsizetype> whole = IdatLengths(ParseChunks(Encode(noise)));
    ASSERT_EQ(whole.size(), 1u);
    const std::size_t length = std::size_t(whole[0]);

    auto lengthsWithLimit = [&](std::size_t limit) {
        TPngSettings settings;
        settings.IdatLimit = limit;
        const auto chunks = ParseChunks(Encode(noise, std::nullopt, settings));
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

TEST(PngBytes, ImageWithoutPixelsIsRefused) {
    TPNGObject png;
    for (const QImage& empty : {QImage(), QImage(0, 5, QImage::Format_RGB32),
                                QImage(5, 0, QImage::Format_RGB32)})
        EXPECT_THROW(png.BuildFromRaster(empty), OrvanError);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_THROW(png.WritePngStream(buffer), std::logic_error);
    EXPECT_TRUE(buffer.data().isEmpty());
}

namespace {

// A device that takes `room` bytes and then refuses every write.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        if (room_ <= 0) {
            setErrorString(QStringLiteral("disk full"));
            return -1;
        }
        const qint64 taken = std::min(size, room_);
        room_ -= taken;
        return taken;
    }

private:
    qint64 room_;
};

}  // namespace

// A write refused anywhere, in the signature, a header or deep in the image data,
// reaches the caller with the device's reason.
TEST(PngBytes, RefusedWriteReachesTheCaller) {
    TPNGObject png;
    png.BuildFromRaster(NoiseImage(150, 150, 3));
    png.MarkTransparentColor(clWhite);
    for (const qint64 room : {0, 4, 20, 40, 30000, 66000}) {
        FailingDevice device(room);
        try {
            png.WritePngStream(device);
            ADD_FAILURE() << "no error with room for " << room << " bytes";
        } catch (const TDeviceWriteError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("disk full"));
        }
    }
}

// The deflate stream is kept from image to image; one stopped half-way by a refused write
// leaves nothing behind that the next image's bytes would show.
TEST(PngBytes, ImageAfterAFailedOneHasTheBytesOfAFreshEncoder) {
    auto encode = [](const QImage& image) {
        TPNGObject png;
        png.BuildFromRaster(image);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        png.WritePngStream(buffer);
        return buffer.data();
    };
    const QImage noise = NoiseImage(150, 150, 3);
    const QImage small = NoiseImage(7, 5, 4);
    const QByteArray first = encode(small);
    TPNGObject png;
    png.BuildFromRaster(noise);
    FailingDevice device(30000);
    EXPECT_THROW(png.WritePngStream(device), TDeviceWriteError);
    EXPECT_EQ(encode(small), first);
    // And zlib's own stream over the same rows agrees with it.
    const auto chunks = ParseChunks(first);
    EXPECT_EQ(InflateImageData(chunks).size(), 5 * (1 + 3 * 7));
}
