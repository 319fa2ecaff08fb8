#pragma once
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "model/seal_design.h"
#include "render/box_layout.h"
#include "render/canvas.h"
#include "render/glyph_units.h"

namespace orvan {

// The preview raster SealImage, from which export, printing and thumbnails are cut.
constexpr int kSealWidth = 428;
constexpr int kSealHeight = 428;

// What one run laid out: the design's lines and, when it has text, the units and boxes.
struct TRenderResult {
    std::vector<std::string> Lines;
    TGlyphUnits GlyphUnits;
    TGlyphBoxes GlyphBoxes;
};

// The frame's rectangle (the pen width counts twice on each diameter); divisions truncate
// toward zero after the subtraction. (189, 189, 238, 238) for the defaults.
TRect FrameRect(const TSealDesign& design);

// Paints the design into sealImage (made kSealWidth by kSealHeight in Format_RGB32 when it
// is not): background, frame, then each unit's glyph scaled into its box. The design's
// FullFont and HalfFont are the selected faces; the proportions come afresh from the settings
// file of settingsFolder. Throws OrvanError when a unit needs a face that is not selected
// (an empty name); background and frame are painted by then, no glyph is.
TRenderResult RenderSeal(QImage& sealImage, const TSealDesign& design,
                         const QString& settingsFolder);

// Draws one unit into its box in the canvas's font colour: the em height is the box height;
// vertical directions take half the box width as the average character width and centre the
// glyph by its measured width, horizontal ones stretch it to the box width. A box without
// area, or a unit that measures 0 wide, draws nothing. The canvas's font is put back.
void DrawGlyph(TCanvas& canvas, const TGlyphUnit& unit, const TGlyphBox& box,
               const TSealDesign& design);

}  // namespace orvan
