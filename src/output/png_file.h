#pragma once
#include "model/color.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvan {

// Which pixels a PNG of a raster takes: the colours alone, or the colours with their alpha.
enum class TPngPixels { Opaque, WithAlpha };

struct TPngOptions {
    // Marked transparent through tRNS; an image with alpha carries its own transparency
    // and ignores it.
    std::optional<TColor> ColourKey = std::nullopt;
    // The resolution the raster was made for, recorded in pHYs when above 0.
    int DotsPerInch = 0;
    TPngPixels Pixels = TPngPixels::Opaque;
    // The program keeps these two; tests and the fuzzer vary them. A level zlib does not
    // know (0..9, or -1 for its default) is refused; the limit is kept within 1..2^31-1.
    int DeflateLevel = 7;
    std::size_t IdatLimit = 65535;  // largest IDAT data, also the compression buffer
    // Runs of a byte alone (zlib's Z_RLE) in place of matches of any distance: for ink whose
    // alpha varies from pixel to pixel (the pressed look), where matches are few and looking
    // for them takes most of the time.
    bool RunsOnly = false;
};

// Dots per inch as pixels per metre, rounded: 23622 for 600.
std::uint32_t PixelsPerMetre(int dotsPerInch);

// The raster as a PNG file, non-interlaced, 8 bits a sample: signature, IHDR, (pHYs),
// (tRNS), IDAT..., IEND. Truecolour (type 2), or truecolour with alpha (type 6) from the
// raster's straight colours. Every row is Sub-filtered; the zlib stream is cut into IDAT
// chunks of exactly IdatLimit bytes and one shorter rest, never an empty one.
// Throws OrvanError (Japanese) for a raster without pixels or when zlib fails.
QByteArray PngBytes(const QImage& raster, const TPngOptions& options = {});

// Creates or replaces the file; throws OrvanError with the file name and the reason.
void WritePngFile(const QImage& raster, const QString& fileName,
                  const TPngOptions& options = {});

}  // namespace orvan
