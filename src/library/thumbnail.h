#pragma once
#include "library/seal_record.h"
#include "model/seal_design.h"

#include <QImage>

namespace orvan {

// The picture of a cropped seal for the library: the crop scaled to 64 pixels along its
// longer side (the shorter side H * 64 div W, truncated), centred on white. Each pixel of
// the drawn rectangle is the average of the crop over the pixel's area (AverageArea), so a
// stroke thinner than a thumbnail pixel leaves a fainter line rather than vanishing.
TThumbnail ThumbnailFromCrop(const QImage& crop);

// The thumbnail of the painted seal (428 by 428) of a design: its crop to the painted
// extent, scaled as above. A seal with no painted pixel has no extent; it gets an
// all-white thumbnail.
TThumbnail MakeThumbnail(const QImage& sealImage, const TSealDesign& design);

// The thumbnail as a 64 by 64 picture (RGB32), for showing it.
QImage ThumbnailImage(const TThumbnail& thumbnail);

}  // namespace orvan
