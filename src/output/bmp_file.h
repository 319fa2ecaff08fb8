#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace orvan {

// The raster as an uncompressed Windows bitmap, as a default raster on a true-colour
// display saves it: BITMAPFILEHEADER, BITMAPINFOHEADER, 32 bits per pixel, BI_RGB, rows
// bottom-up, each pixel blue, green, red and a reserved 0 byte.
// Throws OrvanError for a raster without pixels or one too large for the format.
QByteArray BmpBytes(const QImage& raster);
// The same with the resolution the raster was made for in the header's pixels-per-metre
// fields (0 records none).
QByteArray BmpBytes(const QImage& raster, std::uint32_t pixelsPerMetre);

// Creates or replaces the file; throws OrvanError with the file name and the reason.
void WriteBmpFile(const QImage& raster, const QString& fileName);

}  // namespace orvan
