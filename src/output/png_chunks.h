#pragma once
#include <QIODevice>
#include <QImage>
#include <QRgb>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvan {

class TPNGObject;

// One chunk of a PNG file: its 4-letter type and its data. WriteChunk writes the framing
// (length, type, data, CRC) around the data; the subclasses fill the data first. Writes
// throw TDeviceWriteError when the device refuses them.
class TChunk {
public:
    TChunk(TPNGObject& owner, const char (&type)[5]);
    virtual ~TChunk() = default;
    TChunk(const TChunk&) = delete;
    TChunk& operator=(const TChunk&) = delete;

    const std::array<char, 4>& Type() const { return type_; }
    bool IsType(const char (&type)[5]) const;

    virtual void WriteChunk(QIODevice& out);

    // The framing of one chunk: data length and CRC big-endian, the CRC over type and data.
    static void WriteFramed(QIODevice& out, const std::array<char, 4>& type,
                            const std::uint8_t* data, std::size_t length);

    std::vector<std::uint8_t> Data;

protected:
    TPNGObject& Owner;

private:
    std::array<char, 4> type_;
};

constexpr std::uint8_t kColorTypeTruecolor = 2;
constexpr std::uint8_t kColorTypeIndexed = 3;
constexpr std::uint8_t kColorTypeTruecolorAlpha = 6;

// The header, and with it the image. A truecolour image keeps the raster it was built
// from (Format_RGB32, or Format_ARGB32 with alpha; implicitly shared, so the caller's later
// changes do not reach it);
// an indexed image keeps its palette indices packed at BitDepth, most significant bits
// first, RowLength() bytes a row, and its colour table.
class TChunkIHDR : public TChunk {
public:
    explicit TChunkIHDR(TPNGObject& owner) : TChunk(owner, "IHDR") {}
    void WriteChunk(QIODevice& out) override;

    bool IsIndexed() const { return ColorType == kColorTypeIndexed; }
    bool HasAlpha() const { return ColorType == kColorTypeTruecolorAlpha; }
    std::size_t RowLength() const;
    // Bytes per complete pixel, the distance the filters look back.
    std::size_t PixelBytes() const { return IsIndexed() ? 1 : HasAlpha() ? 4 : 3; }
    // Row y (top row 0) as the image data holds it before filtering, RowLength() bytes:
    // red, green, blue (and alpha) per pixel for truecolour, the packed indices for indexed
    // images.
    void ReadRow(std::uint32_t y, std::uint8_t* out) const;

    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint8_t BitDepth = 8;
    std::uint8_t ColorType = kColorTypeTruecolor;
    std::uint8_t CompressionMethod = 0;
    std::uint8_t FilterMethod = 0;
    std::uint8_t InterlaceMethod = 0;

    QImage Raster;
    std::vector<std::uint8_t> Pixels;
    std::vector<QRgb> ColorTable;
};

class TChunkPLTE : public TChunk {
public:
    explicit TChunkPLTE(TPNGObject& owner) : TChunk(owner, "PLTE") {}
    void WriteChunk(QIODevice& out) override;

    // The first EntryCount colours of the header's colour table are written.
    std::size_t EntryCount = 0;
};

class TChunktRNS : public TChunk {
public:
    explicit TChunktRNS(TPNGObject& owner) : TChunk(owner, "tRNS") {}
    void WriteChunk(QIODevice& out) override;

    std::array<std::uint8_t, 256> PaletteValues{};
    std::size_t DataLength = 0;
};

// The physical size of a pixel, in pixels per metre along x and y (unit 1, the metre).
class TChunkpHYs : public TChunk {
public:
    explicit TChunkpHYs(TPNGObject& owner) : TChunk(owner, "pHYs") {}
    void WriteChunk(QIODevice& out) override;

    std::uint32_t PixelsPerMetreX = 0;
    std::uint32_t PixelsPerMetreY = 0;
};

// The image data: compresses the header's rows while writing, as one or more IDAT chunks
// of at most the encoder's IdatLimit bytes, never an empty one.
class TChunkIDAT : public TChunk {
public:
    explicit TChunkIDAT(TPNGObject& owner) : TChunk(owner, "IDAT") {}
    void WriteChunk(QIODevice& out) override;
};

class TChunkIEND : public TChunk {
public:
    explicit TChunkIEND(TPNGObject& owner) : TChunk(owner, "IEND") {}
};

}  // namespace orvan
