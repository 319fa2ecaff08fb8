#include "render/ring_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/frame_geometry.h"

namespace orvan {
namespace {

constexpr double kPi = std::numbers::pi;
// The narrowest gap between ring glyphs, in ems at the band's inner edge: carved seals keep
// the name's characters apart even when it is long.
constexpr double kRingGap = 0.08;
// The inside's columns and characters stand this far apart, in ems.
constexpr double kColumnGap = 0.15;
constexpr double kRowGap = 0.05;
// Room left between the text and a line, as a share of the room there is (at least a
// pixel, which the 1-bit glyphs may reach beyond their box by).
constexpr double kMarginShare = 0.06;

double Margin(double room) { return std::max(1.0, kMarginShare * room); }

// The tallest em at which glyphs of the widest aspect (narrowed by narrowing) stand in the
// band with their inner edge on bandInner and their outer corners inside bandOuter:
// (bandInner + h)² + (h · aspect · narrowing / 2)² = bandOuter².
double RadialHeight(double bandInner, double bandOuter, double widest, double narrowing) {
    const double q = widest * narrowing / 2;
    const double a = 1 + q * q;
    const double disc = bandInner * bandInner - a * (bandInner * bandInner - bandOuter * bandOuter);
    if (disc <= 0) return 0;
    return std::max(0.0, (std::sqrt(disc) - bandInner) / a);
}

// The angle the ring's glyphs take at the band's inner edge, gaps included.
double AngleNeeded(const std::vector<double>& aspects, double narrowing, double em,
                   double bandInner) {
    double total = 0;
    for (double a : aspects) total += 2 * std::atan(a * narrowing * em / (2 * bandInner));
    return total + double(aspects.size()) * kRingGap * em / bandInner;
}

// The largest x in [lo, hi] with fits(x), given fits(lo) and that fits only turns false
// once as x grows.
template <typename Fits>
double LargestFitting(double lo, double hi, Fits fits) {
    for (int i = 0; i < 50; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

void PlaceRing(const TRingCircles& c, const std::vector<double>& givenAspects, TRingLayout& out) {
    const std::size_t n = givenAspects.size();
    out.Ring.assign(n, TPlacedGlyph{c.CentreX, c.CentreY, 0, 0, 0});
    const double room = c.OuterEdge - c.InnerOuterEdge;
    out.BandInner = c.InnerOuterEdge + Margin(room);
    out.BandOuter = c.OuterEdge - Margin(room);
    const double rIn = out.BandInner, rOut = out.BandOuter;
    if (n == 0 || !(rIn > 0) || !(rOut > rIn)) return;
    std::vector<double> aspects(n);
    for (std::size_t i = 0; i < n; ++i)
        aspects[i] = std::isfinite(givenAspects[i]) ? std::clamp(givenAspects[i], 0.0, 4.0) : 0;
    const double widest = *std::max_element(aspects.begin(), aspects.end());
    const auto fitsAt = [&](double narrowing, double em) {
        return AngleNeeded(aspects, narrowing, em, rIn) <= 2 * kPi;
    };
    double narrowing = 1;
    double em = RadialHeight(rIn, rOut, widest, 1);
    if (!fitsAt(1, em)) {
        const auto fitsNarrowed = [&](double s) {
            return fitsAt(s, RadialHeight(rIn, rOut, widest, s));
        };
        if (fitsNarrowed(kMinRingNarrowing)) {
            narrowing = LargestFitting(kMinRingNarrowing, 1, fitsNarrowed);
            em = RadialHeight(rIn, rOut, widest, narrowing);
        } else {
            narrowing = kMinRingNarrowing;
            em = LargestFitting(0, RadialHeight(rIn, rOut, widest, narrowing),
                                [&](double h) { return fitsAt(narrowing, h); });
            out.Shrunk = true;
        }
    }
    out.Narrowing = narrowing;
    // Whole pixels, rounded down: the glyphs are drawn at a whole em, and smaller boxes keep
    // every bound above.
    const int height = int(std::floor(em));
    if (height < 1) return;
    int widestBox = 0;
    for (std::size_t i = 0; i < n; ++i) {
        out.Ring[i].Height = height;
        out.Ring[i].Width = int(std::floor(aspects[i] * narrowing * height));
        widestBox = std::max(widestBox, out.Ring[i].Width);
    }
    // Centred across the band: the inner edge as far out as the widest glyph's outer corners
    // allow, halved.
    const double outermostEdge =
        std::sqrt(std::max(0.0, rOut * rOut - widestBox * widestBox / 4.0)) - height;
    const double inner = std::max(rIn, (rIn + outermostEdge) / 2);
    const double radius = inner + height / 2.0;
    // Each glyph's angle out to its inner corners, where it is widest as seen from the
    // centre; equal gaps between these make the gaps look even, whatever the widths.
    std::vector<double> angles(n);
    double taken = 0;
    for (std::size_t i = 0; i < n; ++i) {
        angles[i] = 2 * std::atan(out.Ring[i].Width / (2 * inner));
        taken += angles[i];
    }
    const double gap = (2 * kPi - taken) / double(n);
    // Clockwise from the bottom: the seam's gap straddles 180°.
    double angle = kPi + gap / 2 + angles[0] / 2;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) angle += angles[i - 1] / 2 + gap + angles[i] / 2;
        TPlacedGlyph& g = out.Ring[i];
        g.CentreX = c.CentreX + radius * std::sin(angle);
        g.CentreY = c.CentreY - radius * std::cos(angle);
        g.Turn = std::fmod(angle * 180 / kPi, 360.0);
    }
}

void PlaceInside(const TRingCircles& c, const std::vector<std::vector<double>>& columns,
                 TRingLayout& out) {
    out.Inner.clear();
    for (const auto& column : columns)
        out.Inner.emplace_back(column.size(), TPlacedGlyph{c.CentreX, c.CentreY, 0, 0, 0});
    out.InnerTextRadius = c.InnerInnerEdge - Margin(c.InnerInnerEdge);
    if (columns.empty() || !(out.InnerTextRadius > 0)) return;
    // The arrangement at an em of 1, centred on the circle's centre; a column without
    // characters (an empty line) stands as a blank one em wide.
    struct TSpot {
        double X, Y, Aspect;
    };
    std::vector<std::vector<TSpot>> spots(columns.size());
    std::vector<double> widths(columns.size(), 1.0);
    double total = 0;
    for (std::size_t j = 0; j < columns.size(); ++j) {
        if (!columns[j].empty()) {
            widths[j] = 0;
            for (double a : columns[j])
                widths[j] = std::max(widths[j], std::isfinite(a) ? std::clamp(a, 0.0, 4.0) : 0);
        }
        total += widths[j] + (j > 0 ? kColumnGap : 0);
    }
    double right = total / 2;
    double reach = 0;
    for (std::size_t j = 0; j < columns.size(); ++j) {
        const double x = right - widths[j] / 2;
        right -= widths[j] + kColumnGap;
        const double count = double(columns[j].size());
        const double height = count + (count - 1) * kRowGap;
        for (std::size_t k = 0; k < columns[j].size(); ++k) {
            const double a = std::isfinite(columns[j][k]) ? std::clamp(columns[j][k], 0.0, 4.0) : 0;
            const double y = -height / 2 + double(k) * (1 + kRowGap) + 0.5;
            spots[j].push_back({x, y, a});
            reach = std::max(reach, std::hypot(std::abs(x) + a / 2, std::abs(y) + 0.5));
        }
    }
    if (!(reach > 0)) return;
    const int em = int(std::floor(out.InnerTextRadius / reach));
    if (em < 1) return;
    for (std::size_t j = 0; j < spots.size(); ++j) {
        for (std::size_t k = 0; k < spots[j].size(); ++k) {
            TPlacedGlyph& g = out.Inner[j][k];
            g.CentreX = c.CentreX + spots[j][k].X * em;
            g.CentreY = c.CentreY + spots[j][k].Y * em;
            g.Width = int(std::floor(spots[j][k].Aspect * em));
            g.Height = em;
        }
    }
}

}  // namespace

TRingCircles RingCircles(const TSealDesign& design, int innerPercent, int rasterWidth,
                         int rasterHeight) {
    const TRect f = FrameRectOn(design, rasterWidth, rasterHeight);
    TRingCircles c;
    const int fw = f.Right - f.Left;
    const int fh = f.Bottom - f.Top;
    c.CentreX = (double(f.Left) + f.Right) / 2;
    c.CentreY = (double(f.Top) + f.Bottom) / 2;
    const int pen = std::clamp(design.FrameWidth, 1, 1 << 16);
    // The canvas runs an odd pen's outline through the outermost pixels' centres.
    const auto inset = [](int width) { return width % 2 == 1 ? 0.5 : 0.0; };
    const int side = std::max(0, std::min(fw, fh));
    c.OuterEdge = side / 2.0 - inset(pen) - pen / 2.0;
    const int percent = std::clamp(innerPercent, kRingInnerRange.Min, kRingInnerRange.Max);
    c.InnerPen = std::max(1, pen / 2);
    // The inner circle's side keeps the frame's parity, so that both share one centre.
    const int wanted = int(std::lround(side * percent / 100.0));
    const int across = wanted - (fw - wanted) % 2;
    const int down = wanted - (fh - wanted) % 2;
    c.InnerRect.Left = f.Left + (fw - across) / 2;
    c.InnerRect.Top = f.Top + (fh - down) / 2;
    c.InnerRect.Right = c.InnerRect.Left + across;
    c.InnerRect.Bottom = c.InnerRect.Top + down;
    const double middle = std::min(across, down) / 2.0 - inset(c.InnerPen);
    c.InnerOuterEdge = middle + c.InnerPen / 2.0;
    c.InnerInnerEdge = middle - c.InnerPen / 2.0;
    return c;
}

TRingLayout LayoutRing(const TRingCircles& circles, const TRingText& text) {
    TRingLayout out;
    PlaceRing(circles, text.Ring, out);
    PlaceInside(circles, text.Inner, out);
    return out;
}

}  // namespace orvan
