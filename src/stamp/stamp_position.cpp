/*
 * Converts between a seal's centre on the displayed page, measured from the top-left, and a
 * placement whose offsets are measured from one of four corners, mirroring an axis when that
 * corner lies on the right or the bottom. Nudged goes to the centre and back, so a move acts in
 * screen directions whatever the corner, and each way back rounds through Rounded. ClampedCentre
 * keeps a seal on the page, and FitZoomPercent picks a zoom through PixelsPerMm.
 */
#include "stamp/stamp_position.h"

#include <algorithm>
#include <cmath>

namespace orvan {
namespace {

bool FromRight(TStampCorner c) {
    return c == TStampCorner::TopRight || c == TStampCorner::BottomRight;
}

bool FromBottom(TStampCorner c) {
    return c == TStampCorner::BottomRight || c == TStampCorner::BottomLeft;
}

// Example: 12.34 gives round(123.4) = 123 steps, about 12.3; any negative result, such as a centre
// moved past the corner, becomes 0.
double Rounded(double mm) {
    const double r = std::round(mm / kStampOffsetStepMm) * kStampOffsetStepMm;
    // A value that rounds to -0.0 would show as "-0.0".
    return r > 0 ? r : 0.0;
}

double Clamped(double value, double pageSide, double sealSide) {
    // Also keeps the lower bound no greater than the upper one, as std::clamp requires; for a 40
    // mm seal on a 210 mm side the centre stays within 20 … 190.
    if (sealSide >= pageSide) return pageSide / 2;
    return std::clamp(value, sealSide / 2, pageSide - sealSide / 2);
}

}  // namespace

TPointMm CentreOnPage(const TSizeMm& page, const TStampPlacement& p) {
    // Example: measured from top-right on a 210 mm wide page, XMm 20 puts the centre at x = 190.
    return {FromRight(p.Corner) ? page.Horizontal - p.XMm : p.XMm,
            FromBottom(p.Corner) ? page.Vertical - p.YMm : p.YMm};
}

TStampPlacement PlacementAt(const TSizeMm& page, TPointMm centre, TStampPlacement base) {
    base.XMm = Rounded(FromRight(base.Corner) ? page.Horizontal - centre.X : centre.X);
    base.YMm = Rounded(FromBottom(base.Corner) ? page.Vertical - centre.Y : centre.Y);
    return base;
}

TStampPlacement Nudged(const TSizeMm& page, const TStampPlacement& placement, double dxMm,
                       double dyMm) {
    const TPointMm c = CentreOnPage(page, placement);
    return PlacementAt(page, {c.X + dxMm, c.Y + dyMm}, placement);
}

TPointMm ClampedCentre(const TSizeMm& page, const TSizeMm& sealSize, TPointMm centre) {
    return {Clamped(centre.X, page.Horizontal, sealSize.Horizontal),
            Clamped(centre.Y, page.Vertical, sealSize.Vertical)};
}

double PixelsPerMm(double zoomPercent, int dpi) { return zoomPercent / 100.0 * dpi / 25.4; }

int FitZoomPercent(const TSizeMm& page, int width, int height, int dpi) {
    // The negated comparisons also send NaN sides to 100.
    if (!(page.Horizontal > 0) || !(page.Vertical > 0) || dpi <= 0) return 100;
    const double perMmAt100 = PixelsPerMm(100, dpi);
    // Example: A4 (210 × 297) at 96 dpi, about 3.78 px/mm, in 800 × 600 pixels gives min(1.008,
    // 0.535) × 100, so 53 after floor; a zero width or height clamps up to kMinZoom.
    const double zoom = 100.0 * std::min(width / (page.Horizontal * perMmAt100),
                                         height / (page.Vertical * perMmAt100));
    if (!std::isfinite(zoom)) return 100;
    return std::clamp(int(std::floor(zoom)), kMinZoom, kMaxZoom);
}

}  // namespace orvan
