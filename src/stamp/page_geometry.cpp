#include "stamp/page_geometry.h"

#include <algorithm>
#include <cmath>

namespace orvan {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// Rounding in the numbers of a page box is no reason to refuse a seal that touches an edge.
constexpr double kEdgeTolerancePt = 0.01;

// The seal's centre on the displayed page in points, from its top-left corner, x to the
// right and y downwards.
struct TDisplayPoint {
    double X;
    double Y;
};

// The displayed page's width and height in points.
TDisplayPoint DisplayedExtent(const TPageView& page) {
    const double w = page.Box.Width() * page.UserUnit;
    const double h = page.Box.Height() * page.UserUnit;
    return page.Rotate % 180 == 0 ? TDisplayPoint{w, h} : TDisplayPoint{h, w};
}

TDisplayPoint CentreOnDisplay(const TPageView& page, const TStampPlacement& p) {
    const TDisplayPoint extent = DisplayedExtent(page);
    const double x = p.XMm * kPointsPerMm;
    const double y = p.YMm * kPointsPerMm;
    const bool fromRight =
        p.Corner == TStampCorner::TopRight || p.Corner == TStampCorner::BottomRight;
    const bool fromBottom =
        p.Corner == TStampCorner::BottomRight || p.Corner == TStampCorner::BottomLeft;
    return {fromRight ? extent.X - x : x, fromBottom ? extent.Y - y : y};
}

}  // namespace

TPdfRect NormalisedRect(double x0, double y0, double x1, double y1) {
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

std::optional<TPdfRect> ClippedRect(const TPdfRect& box, const TPdfRect& limit) {
    const TPdfRect r{std::max(box.Llx, limit.Llx), std::max(box.Lly, limit.Lly),
                     std::min(box.Urx, limit.Urx), std::min(box.Ury, limit.Ury)};
    if (!(r.Width() > 0) || !(r.Height() > 0)) return std::nullopt;
    return r;
}

std::optional<int> NormalisedRotation(long long degrees) {
    if (degrees % 90 != 0) return std::nullopt;
    return int(((degrees % 360) + 360) % 360);
}

TSizeMm DisplayedSizeMm(const TPageView& page) {
    const TDisplayPoint extent = DisplayedExtent(page);
    return {extent.Y / kPointsPerMm, extent.X / kPointsPerMm};
}

TPdfMatrix SealMatrix(const TPageView& page, const TPdfRect& sealBox,
                      const TStampPlacement& placement) {
    const TDisplayPoint centre = CentreOnDisplay(page, placement);
    // Display points to user units: the display's top-left corner is the box's corner that
    // the clockwise turn brings there, and the display's axes run along the box's sides.
    const double dx = centre.X / page.UserUnit;
    const double dy = centre.Y / page.UserUnit;
    const TPdfRect& b = page.Box;
    double ux = 0;
    double uy = 0;
    double cosR = 1;
    double sinR = 0;
    switch (page.Rotate) {
        case 90:
            ux = b.Llx + dy;
            uy = b.Lly + dx;
            cosR = 0;
            sinR = 1;
            break;
        case 180:
            ux = b.Urx - dx;
            uy = b.Lly + dy;
            cosR = -1;
            sinR = 0;
            break;
        case 270:
            ux = b.Urx - dy;
            uy = b.Ury - dx;
            cosR = 0;
            sinR = -1;
            break;
        default:
            ux = b.Llx + dx;
            uy = b.Ury - dy;
            break;
    }
    // The page turns clockwise on display, so the seal turns the other way on the page;
    // the form's points become user units.
    const double s = 1.0 / page.UserUnit;
    TPdfMatrix m{s * cosR, s * sinR, -s * sinR, s * cosR, 0, 0};
    const double fcx = (sealBox.Llx + sealBox.Urx) / 2;
    const double fcy = (sealBox.Lly + sealBox.Ury) / 2;
    m.E = ux - (m.A * fcx + m.C * fcy);
    m.F = uy - (m.B * fcx + m.D * fcy);
    return m;
}

bool SealFitsOnPage(const TPageView& page, double sealWidthPt, double sealHeightPt,
                    const TStampPlacement& placement) {
    const TDisplayPoint extent = DisplayedExtent(page);
    const TDisplayPoint centre = CentreOnDisplay(page, placement);
    const double t = kEdgeTolerancePt;
    return centre.X - sealWidthPt / 2 >= -t && centre.X + sealWidthPt / 2 <= extent.X + t &&
           centre.Y - sealHeightPt / 2 >= -t && centre.Y + sealHeightPt / 2 <= extent.Y + t;
}

}  // namespace orvan
