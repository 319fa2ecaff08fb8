#pragma once
#include "model/seal_size.h"
#include "stamp/stamp_placement.h"

#include <optional>

// Where a seal goes on a PDF page, as pure arithmetic: the page as a reader displays it
// (its crop box, turned clockwise by /Rotate, one unit UserUnit points) and the matrix that
// puts the seal there upright at its real size.
namespace orvan {

// A rectangle in PDF coordinates (y upwards), lower-left and upper-right corners.
struct TPdfRect {
    double Llx = 0;
    double Lly = 0;
    double Urx = 0;
    double Ury = 0;
    double Width() const { return Urx - Llx; }
    double Height() const { return Ury - Lly; }
};
// The rectangle of two corners given in any order (PDF allows either).
TPdfRect NormalisedRect(double x0, double y0, double x1, double y1);
// The part of box inside limit (readers clip the crop box to the media box); nullopt when
// nothing of it is.
std::optional<TPdfRect> ClippedRect(const TPdfRect& box, const TPdfRect& limit);

// A /Rotate value as 0, 90, 180 or 270 (-90 is 270, 450 is 90); nullopt for a value that is
// not a multiple of 90, which readers do not agree on.
std::optional<int> NormalisedRotation(long long degrees);

struct TPageView {
    TPdfRect Box;           // the crop box within the media box, in user units
    int Rotate = 0;         // 0, 90, 180 or 270, clockwise on display
    double UserUnit = 1.0;  // points per user unit
};

// The displayed page's size in millimetres: Vertical its height, Horizontal its width.
TSizeMm DisplayedSizeMm(const TPageView& page);

// [A B C D E F] as the operands of `cm`.
struct TPdfMatrix {
    double A = 1, B = 0, C = 0, D = 1, E = 0, F = 0;
};

// The matrix that draws a form whose bounding box is sealBox (in points) with its centre at
// the placement's position, upright on the displayed page and at its real size.
TPdfMatrix SealMatrix(const TPageView& page, const TPdfRect& sealBox,
                      const TStampPlacement& placement);

// Whether a seal of that size (in points) at the placement lies wholly on the displayed page.
bool SealFitsOnPage(const TPageView& page, double sealWidthPt, double sealHeightPt,
                    const TStampPlacement& placement);

}  // namespace orvan
