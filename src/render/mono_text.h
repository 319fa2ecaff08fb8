#pragma once
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <optional>

namespace orvan {

// A text drawn 1-bit, as the seal's screen raster shows it.
struct TMonoText {
    QImage Mask;    // Format_Alpha8: 255 where the text covers the pixel, 0 elsewhere
    QPoint Offset;  // the mask's top-left corner from the top-left corner of the text's cell
};

// Draws text in font, stretched horizontally by scaleX, with its baseline `baseline` pixels
// below the top of the cell, the way a 1-bit text rasteriser does: each glyph rendered by
// FreeType's monochrome renderer at the face's own outline, hinted where the face carries
// hints, with dropout control forced on so that a stroke thinner than a pixel still leaves
// pixels (filling the outline without antialiasing drops it). Glyph positions, fallback
// faces, synthetic bold and italic, underline and strike-out follow Qt's drawing of the
// same font. Empty when FreeType cannot read the face (the caller then fills the outline).
std::optional<TMonoText> RenderMonoText(const QFont& font, double scaleX, int baseline,
                                        const QString& text);

// A text turned round a point: its cell's top-left corner at Corner, the whole turned
// Degrees clockwise about Pivot; both from a reference point that the mask's Offset is
// then measured from too.
struct TMonoTurn {
    QPointF Corner;
    QPointF Pivot;
    double Degrees = 0;
};
// The text as RenderMonoText draws it, turned: each glyph's outline is turned by FreeType
// before its monochrome renderer draws it with dropout control, so that a turned stroke
// keeps its pixels as an upright one does (turning the drawn bits instead would break thin
// strokes and stair every edge twice).
std::optional<TMonoText> RenderTurnedMonoText(const QFont& font, double scaleX, int baseline,
                                              const QString& text, const TMonoTurn& turn);

}  // namespace orvan
