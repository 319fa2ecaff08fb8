#pragma once
#include "model/color.h"
#include "model/rect.h"
#include "model/seal_design.h"

#include <QImage>
#include <QString>
#include <optional>

namespace orvan {

// The colour the renderer fills the whole raster with before drawing the frame, so the
// colour outside the frame: white when BackInsideOnly is on, else BackColor.
TColor ReferenceColor(const TSealDesign& design);

// Left, Top inclusive; Right, Bottom exclusive.
using TContentBounds = TRect;
// The smallest rectangle holding every pixel whose 24-bit colour differs from reference
// (no tolerance), found by the top, bottom, left and right scans in that order. nullopt
// when no pixel differs or the image is empty.
std::optional<TContentBounds> FindContentBounds(const QImage& image, TColor reference);
// The same, looking only inside within (RenderSeal's PaintedExtent): every pixel outside it
// must hold the reference colour.
std::optional<TContentBounds> FindContentBounds(const QImage& image, TColor reference,
                                                const TRect& within);

// A new Format_RGB32 raster holding exactly the content of sealImage (see
// FindContentBounds with ReferenceColor(design)), at least 1 by 1 pixel.
// nullopt when nothing differs from the reference colour (ink equal to it): there is then
// nothing to output, and callers tell the user with NothingToOutputMessage (export throws
// it, printing shows it) or fall back (the thumbnail is then all white).
std::optional<QImage> CropToContent(const QImage& sealImage, const TSealDesign& design);

// "出力する内容がありません。インク色と背景色が同じです。"
QString NothingToOutputMessage();

}  // namespace orvan
