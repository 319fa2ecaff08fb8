/*
 * Builds a PNG file as an ordered list of chunk objects and writes it out. A BuildFrom call must
 * come first: it clears the list and lays down IHDR, PLTE for indexed images, IDAT and IEND, and
 * the IHDR chunk holds the pixels. SetResolution and MarkTransparentColor then insert or update
 * pHYs and tRNS in place. WritePngStream writes the signature followed by each chunk in list
 * order, and PngBytes runs these steps in that order into a memory buffer.
 */
#include "output/png_object.h"

#include <QBuffer>

#include "model/orvan_error.h"
#include "output/file_writer.h"

#include <algorithm>
#include <stdexcept>

namespace orvan {
namespace {

const std::uint8_t kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

[[noreturn]] void ThrowEmptyRaster() {
    throw OrvanError(QStringLiteral("画像の幅か高さが 0 のため、PNG ファイルにできません。"));
}

}  // namespace

// A level of -1 becomes 0 and 12 becomes 9; an IdatLimit of 0 becomes 1.
TPNGObject::TPNGObject(const TPngSettings& settings) : settings_(settings) {
    settings_.DeflateLevel = std::clamp(settings_.DeflateLevel, 0, 9);
    settings_.IdatLimit = std::clamp<std::size_t>(settings_.IdatLimit, 1, 0x7FFFFFFF);
}

// Returns null before any build, or when the first chunk is not an IHDR. The other methods use
// this as their test for a built image.
TChunkIHDR* TPNGObject::Header() const {
    return chunks_.empty() ? nullptr : dynamic_cast<TChunkIHDR*>(chunks_.front().get());
}

// Returns the first chunk whose dynamic type is T, or nullptr.
template <class T> T* TPNGObject::Find() const {
    for (const auto& chunk : chunks_)
        if (auto* found = dynamic_cast<T*>(chunk.get())) return found;
    return nullptr;
}

// Returns chunks_.size() when no chunk has the type, and callers test against that value.
std::size_t TPNGObject::IndexOfType(const char (&type)[5]) const {
    for (std::size_t i = 0; i < chunks_.size(); ++i)
        if (chunks_[i]->IsType(type)) return i;
    return chunks_.size();
}

// Replaces the whole list, so any pHYs or tRNS set before a rebuild is gone. indexed is read
// before the header is moved into the list.
void TPNGObject::Build(std::unique_ptr<TChunkIHDR> header, std::size_t paletteEntries) {
    chunks_.clear();
    const bool indexed = header->IsIndexed();
    chunks_.push_back(std::move(header));
    if (indexed) {
        auto palette = std::make_unique<TChunkPLTE>(*this);
        palette->EntryCount = paletteEntries;
        chunks_.push_back(std::move(palette));
    }
    chunks_.push_back(std::make_unique<TChunkIDAT>(*this));
    chunks_.push_back(std::make_unique<TChunkIEND>(*this));
}

void TPNGObject::BuildFromRaster(const QImage& raster) {
    if (raster.isNull() || raster.width() <= 0 || raster.height() <= 0) ThrowEmptyRaster();

    const QImage::Format format = raster.format();
    // Palette formats keep their indices. Indexed8 rows are copied byte for byte, while the
    // one-bit formats pack eight pixels a byte, so each index is read through pixelIndex.
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
        format == QImage::Format_MonoLSB) {
        TIndexedRaster indexed;
        indexed.Width = raster.width();
        indexed.Height = raster.height();
        indexed.BitsPerPixel = format == QImage::Format_Indexed8 ? 8 : 1;
        const QList<QRgb> table = raster.colorTable();
        indexed.ColorTable.assign(table.begin(), table.end());
        indexed.Indices.resize(std::size_t(indexed.Width) * std::size_t(indexed.Height));
        std::uint8_t* out = indexed.Indices.data();
        for (int y = 0; y < indexed.Height; ++y) {
            if (format == QImage::Format_Indexed8) {
                const uchar* row = raster.constScanLine(y);
                out = std::copy(row, row + indexed.Width, out);
            } else {
                for (int x = 0; x < indexed.Width; ++x)
                    *out++ = std::uint8_t(raster.pixelIndex(x, y));
            }
        }
        BuildFromIndexed(indexed);
        return;
    }

    // Everything else is read as 8 bits a channel, whatever its own depth.
    auto header = std::make_unique<TChunkIHDR>(*this);
    // Any other format, alpha formats included, becomes RGB32 and is written as truecolour without
    // alpha.
    header->Raster =
        format == QImage::Format_RGB32 ? raster : raster.convertToFormat(QImage::Format_RGB32);
    header->Width = std::uint32_t(raster.width());
    header->Height = std::uint32_t(raster.height());
    header->BitDepth = 8;
    header->ColorType = kColorTypeTruecolor;
    Build(std::move(header), 0);
}

// Every format, palette ones included, becomes ARGB32 here, so no PLTE is written.
void TPNGObject::BuildFromRasterWithAlpha(const QImage& raster) {
    if (raster.isNull() || raster.width() <= 0 || raster.height() <= 0) ThrowEmptyRaster();
    auto header = std::make_unique<TChunkIHDR>(*this);
    header->Raster = raster.format() == QImage::Format_ARGB32
                         ? raster
                         : raster.convertToFormat(QImage::Format_ARGB32);
    header->Width = std::uint32_t(raster.width());
    header->Height = std::uint32_t(raster.height());
    header->BitDepth = 8;
    header->ColorType = kColorTypeTruecolorAlpha;
    Build(std::move(header), 0);
}

// Adding 127, half of 254, rounds to the nearest value: 96 gives 960127 / 254 = 3780.
std::uint32_t PixelsPerMetre(int dotsPerInch) {
    if (dotsPerInch <= 0) return 0;
    // An inch is 0.0254 metres exactly.
    return std::uint32_t((std::uint64_t(dotsPerInch) * 10000 + 127) / 254);
}

// Does nothing before a build or for 0 and below, leaving any existing pHYs as it was. A new pHYs
// goes at index 1, straight after IHDR, and both axes get the same value.
void TPNGObject::SetResolution(int dotsPerInch) {
    if (!Header() || dotsPerInch <= 0) return;
    auto* physical = Find<TChunkpHYs>();
    if (!physical) {
        auto created = std::make_unique<TChunkpHYs>(*this);
        physical = created.get();
        chunks_.insert(chunks_.begin() + 1, std::move(created));
    }
    physical->PixelsPerMetreX = physical->PixelsPerMetreY = PixelsPerMetre(dotsPerInch);
}

void TPNGObject::BuildFromIndexed(const TIndexedRaster& raster) {
    if (raster.Width <= 0 || raster.Height <= 0) ThrowEmptyRaster();
    const int bits = raster.BitsPerPixel;
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8)
        throw std::invalid_argument("indexed raster: bits per pixel must be 1, 2, 4 or 8");
    const std::size_t width = std::size_t(raster.Width);
    const std::size_t height = std::size_t(raster.Height);
    // Width and height are above 0 and the count equals their product, so max_element below always
    // sees a non-empty range.
    if (raster.Indices.size() != width * height)
        throw std::invalid_argument("indexed raster: index count differs from width by height");
    // 8 bits give 256, which no uint8 index reaches; at 1 bit, any index above 1 is refused.
    const std::size_t colours = std::size_t(1) << bits;
    const std::uint8_t largest =
        *std::max_element(raster.Indices.begin(), raster.Indices.end());
    if (largest >= colours) throw std::invalid_argument("indexed raster: index out of range");

    auto header = std::make_unique<TChunkIHDR>(*this);
    header->Width = std::uint32_t(width);
    header->Height = std::uint32_t(height);
    // PNG has no 2-bit palette images of this kind in our files: they are held at 4 bits.
    header->BitDepth = std::uint8_t(bits == 2 ? 4 : bits);
    header->ColorType = kColorTypeIndexed;
    // A colour table may be shorter than the indices need; the missing entries are black.
    const std::size_t entries =
        std::max(std::min(colours, raster.ColorTable.size()), std::size_t(largest) + 1);
    header->ColorTable.assign(raster.ColorTable.begin(),
                              raster.ColorTable.begin() +
                                  std::ptrdiff_t(std::min(entries, raster.ColorTable.size())));
    header->ColorTable.resize(entries, qRgb(0, 0, 0));

    const std::size_t rowLength = header->RowLength();
    const unsigned depth = header->BitDepth;
    header->Pixels.assign(rowLength * height, 0);
    // Pixels start at 0, so each index is ORed into its place. At depth 4, x = 2 gives bit 8, byte
    // 1 and shift 4 (the high nibble), while x = 3 gives shift 0. Unused bits at a row's end stay
    // 0.
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* row = header->Pixels.data() + y * rowLength;
        const std::uint8_t* in = raster.Indices.data() + y * width;
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t bit = x * depth;  // most significant bits first
            row[bit / 8] = std::uint8_t(row[bit / 8] | (in[x] << (8 - depth - bit % 8)));
        }
    }
    Build(std::move(header), entries);
}

// Does nothing before a build or for a header with alpha.
void TPNGObject::MarkTransparentColor(TColor color) {
    const TChunkIHDR* header = Header();
    // An image with alpha carries its transparency itself; PNG allows it no tRNS.
    if (!header || header->HasAlpha()) return;
    const std::uint8_t r = std::uint8_t(RedOf(color));
    const std::uint8_t g = std::uint8_t(GreenOf(color));
    const std::uint8_t b = std::uint8_t(BlueOf(color));

    std::size_t entry = 0;
    if (header->IsIndexed()) {
        const auto& table = header->ColorTable;
        // Compares red, green and blue only, ignoring the entry's alpha, and takes the first
        // match.
        const auto found = std::find_if(table.begin(), table.end(), [&](QRgb c) {
            return qRed(c) == r && qGreen(c) == g && qBlue(c) == b;
        });
        // A colour the image cannot hold has no pixel to hide: keep the image opaque.
        if (found == table.end()) {
            ClearTransparency();
            return;
        }
        entry = std::size_t(found - table.begin());
    }

    // A new tRNS goes after PLTE, otherwise before IDAT, otherwise after IHDR.
    auto* transparency = Find<TChunktRNS>();
    if (!transparency) {
        auto created = std::make_unique<TChunktRNS>(*this);
        transparency = created.get();
        std::size_t at = IndexOfType("PLTE");
        if (at < chunks_.size()) {
            ++at;
        } else {
            at = IndexOfType("IDAT");
            if (at == chunks_.size()) at = IndexOfType("IHDR") + 1;
        }
        chunks_.insert(chunks_.begin() + std::ptrdiff_t(at), std::move(created));
    }

    // For palette entry 2 the data becomes 255, 255, 0 with length 3; the entries after the match
    // are left out of the chunk.
    transparency->PaletteValues.fill(0);
    if (header->IsIndexed()) {
        std::fill_n(transparency->PaletteValues.begin(), entry, std::uint8_t(255));
        transparency->DataLength = entry + 1;
    } else {
        // Each sample a big-endian 16-bit value, as tRNS of colour type 2 has it.
        transparency->PaletteValues[1] = r;
        // The high bytes at 0, 2 and 4 stay 0 from the fill above.
        transparency->PaletteValues[3] = g;
        transparency->PaletteValues[5] = b;
        transparency->DataLength = 6;
    }
}

// Removes every tRNS chunk; with none present, the list is unchanged.
void TPNGObject::ClearTransparency() {
    std::erase_if(chunks_, [](const auto& chunk) { return chunk->IsType("tRNS"); });
}

// Throws before any build; after the eight signature bytes, each chunk writes itself in list
// order.
void TPNGObject::WritePngStream(QIODevice& out) {
    if (!Header()) throw std::logic_error("WritePngStream before BuildFromRaster");
    WriteAll(out, kSignature, sizeof kSignature);
    for (const auto& chunk : chunks_) chunk->WriteChunk(out);
}

void TPNGObject::WritePngFile(const QString& fileName) {
    WriteWholeFile(fileName, [this](QIODevice& out) { WritePngStream(out); });
}

// The build goes first because it clears the list; the colour key and resolution then add their
// chunks. MarkTransparentColor drops a key on an alpha image, and a resolution of 0 or below
// writes no pHYs.
QByteArray PngBytes(const QImage& raster, std::optional<TColor> colourKey, int dotsPerInch,
                    TPngPixels pixels) {
    TPNGObject png;
    if (pixels == TPngPixels::WithAlpha)
        png.BuildFromRasterWithAlpha(raster);
    else
        png.BuildFromRaster(raster);
    if (colourKey)
        png.MarkTransparentColor(*colourKey);
    else
        png.ClearTransparency();
    png.SetResolution(dotsPerInch);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    png.WritePngStream(buffer);
    return buffer.data();
}

}  // namespace orvan
