#pragma once
#include "model/seal_size.h"
#include "stamp/stamp_placement.h"

// The seal's place as the stamping dialog shows and moves it: its centre in millimetres on
// the displayed page, from its top-left corner with x to the right and y downwards, turned
// into a placement from the chosen corner and back. Pure arithmetic, no window.
namespace orvan {

struct TPointMm {
    double X = 0;
    double Y = 0;
};

// The dialog shows and keeps offsets to a tenth of a millimetre, so what is saved is what
// the boxes show.
inline constexpr double kStampOffsetStepMm = 0.1;
// One arrow key, and one with Shift.
inline constexpr double kStampNudgeMm = 0.5;
inline constexpr double kStampShiftNudgeMm = 5.0;

// The placement's centre on a displayed page of that size.
TPointMm CentreOnPage(const TSizeMm& page, const TStampPlacement& placement);

// base with its offsets set so that its centre is at centre, measured from base's corner,
// each rounded to kStampOffsetStepMm and never below zero.
TStampPlacement PlacementAt(const TSizeMm& page, TPointMm centre, TStampPlacement base);

// The placement moved by dx, dy millimetres on the displayed page (right and down positive),
// whatever corner it is measured from.
TStampPlacement Nudged(const TSizeMm& page, const TStampPlacement& placement, double dxMm,
                       double dyMm);

// The nearest centre at which a seal of sealSize lies wholly on the page; the page's middle
// along a side the seal is longer than.
TPointMm ClampedCentre(const TSizeMm& page, const TSizeMm& sealSize, TPointMm centre);

// Screen pixels per millimetre at a zoom, in percent: 100 % is the real size on a screen of
// dpi pixels per inch.
double PixelsPerMm(double zoomPercent, int dpi);

// The largest zoom, in whole percent within kMinZoom … kMaxZoom, at which the displayed page
// fits into width by height pixels.
inline constexpr int kMinZoom = 10;
inline constexpr int kMaxZoom = 400;
int FitZoomPercent(const TSizeMm& page, int width, int height, int dpi);

}  // namespace orvan
