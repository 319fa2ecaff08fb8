#pragma once
#include <QFont>

namespace orvan {

// Where a face's text stands in the seal's terms. The layout gives every glyph a box from
// the cell height it measured, and the glyph is drawn at an em height equal to the box's
// height with the top of its cell at the box's top: the face's letters and ideographs must
// therefore stand inside the em below the cell's top.
struct TFaceMetrics {
    int Ascent = 0;    // the cell above the baseline, pixels
    int Descent = 0;   // the cell below the baseline
    int Baseline = 0;  // below the top of the cell as drawn: 0..Ascent
};

// The vertical metrics of a font at its pixel size (the em). They are the face's own (those
// Qt reports) wherever they put its glyphs inside the em, with the cell's top moved down to
// the em box's top where a Japanese face reports a line ascent taller than its em box. A
// face whose reported ascent sets its letters and digits outside the em (the URW faces
// report their bounding box, 1.1 em above the baseline and 0.3 below, so every letter stood
// below its box) is measured from its outlines instead: its letters and digits are centred
// in the em and the cell is the em.
TFaceMetrics FaceMetrics(const QFont& font);

}  // namespace orvan
