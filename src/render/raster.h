#pragma once
#include <QImage>

namespace orvan {

// Rasters are QImages in Format_RGB32 (so a pixel read back equals the colour painted).

// A new raster, white all over. Negative sizes give an empty raster.
QImage NewRaster(int width, int height);

// Gives the raster a new size: what lies inside both sizes is kept, the rest is white.
// A raster of another format is converted to Format_RGB32 on the way.
void SetRasterSize(QImage& raster, int width, int height);

}  // namespace orvan
