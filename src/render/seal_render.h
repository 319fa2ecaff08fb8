#pragma once
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "model/char_box_options.h"
#include "model/seal_design.h"
#include "model/seal_size.h"
#include "render/box_layout.h"
#include "render/canvas.h"
#include "render/glyph_turn.h"
#include "render/glyph_units.h"

namespace orvan {

// The preview raster SealImage, from which export, printing and thumbnails are cut; the
// seal's outer size (OuterPixels) is cut off at its side.
constexpr int kSealWidth = kSealRasterSide;
constexpr int kSealHeight = kSealRasterSide;

// What one run laid out: the design's lines (date fields replaced) and, when it has text,
// the units and boxes; for the date stamp the lines between its bands.
struct TRenderResult {
    std::vector<std::string> Lines;
    TGlyphUnits GlyphUnits;
    TGlyphBoxes GlyphBoxes;
    std::vector<TRect> BandLines;
    // The glyphs the shape turns (the company seal's ring), parallel to the boxes.
    TGlyphTurns GlyphTurns;
    // How the shape fitted its text: narrowed or made smaller where it would not go.
    TTextFit Fit;
    // The circles the shape draws inside its frame, also without text.
    std::vector<TInnerCircle> InnerCircles;
    // The date fields of the text that could not be read (they are drawn as typed).
    std::vector<std::string> UnreadableDateFields;
    // RenderSeal: where on the raster it drew after filling the background (the pixels
    // outside hold the background colour).
    TRect PaintedExtent;
};

// The frame's rectangle (the pen width counts twice on each diameter); divisions truncate
// toward zero after the subtraction. (189, 189, 238, 238) for the defaults.
TRect FrameRect(const TSealDesign& design);

// Paints the design into sealImage (made kSealWidth by kSealHeight in Format_RGB32 when it
// is not): background, frame, then each unit's glyph scaled into its box. The design's
// FullFont and HalfFont are the selected faces; proportions size the text area (callers
// read them afresh for every drawing, CurrentCharBoxOptions, so that a change saved in the
// options dialog applies at once). Throws OrvanError when a unit needs a face that is not
// selected (an empty name); background and frame are painted by then, no glyph is.
TRenderResult RenderSeal(QImage& sealImage, const TSealDesign& design,
                         const TCharBoxOptions& proportions);

// How a seal is painted through a painter of any device.
struct TSealPaint {
    double Scale = 1.0;      // device pixels per raster pixel
    bool Antialias = false;  // smooth edges; the window's raster and the export dialog's
                             // files are aliased, one colour a pixel
    // The ink alone on a device that starts transparent: no background and no fill in the
    // background colour, and the text of an inverted seal cut out of the ink, so that every
    // painted pixel is the ink colour at some alpha.
    bool InkOnly = false;
};

// Cuts and lays out the design's text as RenderSeal does (its date fields replaced by the
// design's StampDate or today first, so that wrapping, units and boxes see the date), at
// the screen's pixels, with the proportions given. Throws as RenderSeal.
TRenderResult LayoutSeal(const TSealDesign& design, const TCharBoxOptions& proportions);

// Paints the design with its layout (from LayoutSeal) through painter: the raster's
// drawing, scaled by paint.Scale on top of the painter's transform (which places the
// raster's origin), on a raster extent of kSealWidth by kSealHeight. The painter's state is
// put back. At scale 1, aliased, on a raster this is RenderSeal's drawing pixel for pixel.
void PaintSeal(QPainter& painter, const TSealDesign& design, const TRenderResult& layout,
               const TSealPaint& paint);

// Draws one unit into its box in the canvas's font colour: the em height is the box height;
// vertical directions take half the box width as the average character width and centre the
// glyph by its measured width, horizontal ones stretch it to the box width. A box without
// area, or a unit that measures 0 wide, draws nothing. The canvas's font is put back.
// A turn (the company seal's ring) draws the glyph at the box's size centred on the turn's
// centre and turned about it.
void DrawGlyph(TCanvas& canvas, const TGlyphUnit& unit, const TGlyphBox& box,
               const TSealDesign& design, const TGlyphTurn* turn = nullptr);

}  // namespace orvan
