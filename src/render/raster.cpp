/*
 * Makes and resizes white RGB32 rasters; SetRasterSize builds a fresh white raster of the new size
 * and copies the rows both sizes share into it, so growing leaves white margins and shrinking
 * crops.
 */
#include "render/raster.h"

#include <algorithm>
#include <cstring>

namespace orvan {

QImage NewRaster(int width, int height) {
    QImage raster(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    raster.fill(Qt::white);
    return raster;
}

void SetRasterSize(QImage& raster, int width, int height) {
    if (raster.format() != QImage::Format_RGB32 && !raster.isNull())
        raster = raster.convertToFormat(QImage::Format_RGB32);
    QImage resized = NewRaster(width, height);
    const int keepWidth = std::min(raster.width(), resized.width());
    const int keepHeight = std::min(raster.height(), resized.height());
    for (int y = 0; y < keepHeight; ++y)
        std::memcpy(resized.scanLine(y), raster.constScanLine(y), std::size_t(keepWidth) * 4);
    raster = std::move(resized);
}

}  // namespace orvan
