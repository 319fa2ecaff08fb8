#pragma once
#include "model/color.h"
#include "output/png_chunks.h"
#include "output/png_filters.h"

#include <QByteArray>
#include <QImage>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvan {

struct TPngSettings {
    int DeflateLevel = 7;                         // zlib level, 0..9
    TFilterSet RowFilters = {TFilterType::Sub};   // the filters each row may get
    std::size_t IdatLimit = 65535;                // largest IDAT data; the output buffer size
};

// An indexed raster of 1, 2, 4 or 8 bits per pixel, one palette index per byte, rows top
// first. QImage holds only 1- and 8-bit indexed images; this admits the others too.
struct TIndexedRaster {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 8;
    std::vector<std::uint8_t> Indices;  // Width * Height
    std::vector<QRgb> ColorTable;
};

// The PNG encoder: settings and an ordered list of chunks. Images are non-interlaced.
// Use: BuildFromRaster; MarkTransparentColor or ClearTransparency; WritePngFile.
// Dots per inch as pixels per metre, rounded: 23622 for 600.
std::uint32_t PixelsPerMetre(int dotsPerInch);

class TPNGObject {
public:
    TPNGObject() = default;  // the program's settings
    explicit TPNGObject(const TPngSettings& settings);
    TPNGObject(const TPNGObject&) = delete;
    TPNGObject& operator=(const TPNGObject&) = delete;

    const TPngSettings& Settings() const { return settings_; }
    const std::vector<std::unique_ptr<TChunk>>& Chunks() const { return chunks_; }
    TChunkIHDR* Header() const;

    // Replaces the chunks by IHDR, PLTE (indexed only), IDAT, IEND. Rasters of 16 bits per
    // pixel or more (and 8-bit ones without a colour table) become 8-bit truecolour;
    // Format_Indexed8, Format_Mono and Format_MonoLSB become indexed images.
    // Throws OrvanError for a raster without pixels, which no PNG can hold.
    void BuildFromRaster(const QImage& raster);
    // An 8-bit truecolour image with alpha (colour type 6) from the raster's straight
    // (not premultiplied) colours and alpha. Throws OrvanError for a raster without pixels.
    void BuildFromRasterWithAlpha(const QImage& raster);
    // The indexed path: 2 bits per pixel are stored as 4. The palette holds the first
    // 2^BitsPerPixel colours of the table, black-padded up to the largest index used.
    // Throws std::invalid_argument for inconsistent sizes or out-of-range indices.
    void BuildFromIndexed(const TIndexedRaster& raster);

    // Marks the colour (0x00BBGGRR) transparent through the one tRNS chunk, creating it
    // after PLTE, else before IDAT, else after IHDR. Indexed images mark the first palette
    // entry of that colour; when no entry has it the image stays opaque (no tRNS).
    // Does nothing before BuildFromRaster.
    void MarkTransparentColor(TColor color);
    // Removes the tRNS chunk, whatever the colour type.
    void ClearTransparency();
    // Records the resolution the image was made for in a pHYs chunk right after IHDR (one
    // chunk, replaced by a later call). Does nothing before BuildFromRaster or for a
    // resolution of 0 or less.
    void SetResolution(int dotsPerInch);

    // The signature and every chunk in list order. Throws TDeviceWriteError when the
    // device refuses a write, std::logic_error before BuildFromRaster.
    void WritePngStream(QIODevice& out);
    // Creates or replaces the file; throws OrvanError with the file name and the reason.
    void WritePngFile(const QString& fileName);

private:
    template <class T> T* Find() const;
    std::size_t IndexOfType(const char (&type)[5]) const;
    void Build(std::unique_ptr<TChunkIHDR> header, std::size_t paletteEntries);

    TPngSettings settings_;
    std::vector<std::unique_ptr<TChunk>> chunks_;
};

// Which pixels a PNG of a raster takes: the colours alone, or the colours with their alpha.
enum class TPngPixels { Opaque, WithAlpha };

// The bytes of a PNG file of the raster with the program's settings: colourKey marked
// transparent (tRNS) or none; the resolution recorded (pHYs) when dotsPerInch is above 0.
QByteArray PngBytes(const QImage& raster, std::optional<TColor> colourKey, int dotsPerInch = 0,
                    TPngPixels pixels = TPngPixels::Opaque);

}  // namespace orvan
