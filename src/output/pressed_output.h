#pragma once
#include "model/seal_design.h"
#include "output/export_scaled.h"
#include "output/pressed_look.h"

#include <QByteArray>
#include <QImage>
#include <QTransform>

namespace orvan {

// The resolution the voids of a vector output are drawn at: they cannot be paths, so the
// ink becomes an image of at least this many dots per inch.
constexpr int kPressedImageDpi = 600;

// Where the seal lands in a raster of its pressed look drawn at scale (raster pixels per
// screen pixel): untilted, the crop at its place (as the plain outputs have it); tilted,
// turned about the crop's centre in a raster just large enough for the turned crop, with
// that centre in its middle.
struct TPressedRaster {
    QSize Size;
    QTransform FromScreen;  // screen pixels of the seal's raster to raster pixels
};
TPressedRaster PressedRasterOf(const TContentBounds& bounds, double scale, double tilt);
// Where that raster's top-left corner lies, in screen pixels from the crop's top-left: (0, 0)
// untilted, else up and left of it by what the turn adds.
QPointF PressedRasterOrigin(const TContentBounds& bounds, double scale, double tilt);

// The seal's ink with its pressed look at scale (raster pixels per screen pixel), smooth:
// Format_ARGB32, every pixel the ink colour at its coverage or fully transparent, so a
// transparent output has no fringe of the background colour. Throws OrvanError when the
// raster would be too large.
QImage PressedInkImage(const TSealDesign& design, const TScreenSeal& seal, double scale,
                       const TPressedLook& look);

// The whole seal with its pressed look (Format_RGB32): the voids show what lies under the
// ink (the background colour, or white outside the frame when BackInsideOnly).
QImage PressedSealImage(const TSealDesign& design, const TScreenSeal& seal, double scale,
                        const TPressedLook& look);

// The bytes of an output with output.Look applied: BMP and opaque PNG whole, a transparent
// PNG always with alpha; PDF and SVG keep their vector drawing, turned by the tilt, and
// carry the ink as an image of kPressedImageDpi with alpha when the voids or にじみ are on.
QByteArray PressedSealBytes(const TSealDesign& design, const TScreenSeal& seal,
                            const TScaledOutput& output);

// What the dialogs say of a vector output with this look.
// "傾きはベクターのまま、かすれ・にじみは 600 dpi の画像（透過）になります。" and the like.
QString PressedVectorNote(const TPressedLook& look);

}  // namespace orvan
