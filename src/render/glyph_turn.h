#pragma once
#include <vector>

#include "model/rect.h"

namespace orvan {

// A glyph drawn turned: its box (the layout's, for its size) centred on (CentreX, CentreY),
// its top turned Degrees clockwise from upright. Round a ring the top faces outwards.
struct TGlyphTurn {
    double CentreX = 0;
    double CentreY = 0;
    double Degrees = 0;
};
// Per text line, parallel to its boxes; a line without turns (an empty list) stands upright.
using TGlyphTurns = std::vector<std::vector<TGlyphTurn>>;

// How a shape had to fit its text where the text would not go at its natural size.
struct TTextFit {
    double Narrowing = 1;  // of the glyphs' natural width
    bool Shrunk = false;   // and made smaller than the room allows
};

// A circle drawn inside the frame: on Rect as the canvas's Ellipse draws it, Pen wide.
struct TInnerCircle {
    TRect Rect;
    int Pen = 1;
};

}  // namespace orvan
