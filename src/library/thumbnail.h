#pragma once
#include "library/seal_record.h"
#include "model/seal_design.h"

#include <QImage>

namespace orvan {

// The picture of a cropped seal for the library: the crop scaled by nearest neighbour to
// 64 pixels along its longer side (the shorter side H * 64 div W, truncated), centred on
// white. Destination pixel (x, y) of the drawn rectangle (left L, top T, width tw, height
// th) takes source column (x - L) * W div tw and row (y - T) * H div th, as a
// nearest-neighbour stretch does: rows and columns are dropped or repeated, never mixed.
TThumbnail ThumbnailFromCrop(const QImage& crop);

// The thumbnail of the painted seal (428 by 428) of a design: its crop to the painted
// extent, scaled as above. A seal with no painted pixel has no extent; it gets an
// all-white thumbnail.
TThumbnail MakeThumbnail(const QImage& sealImage, const TSealDesign& design);

// The thumbnail as a 64 by 64 picture (RGB32), for showing it.
QImage ThumbnailImage(const TThumbnail& thumbnail);

}  // namespace orvan
