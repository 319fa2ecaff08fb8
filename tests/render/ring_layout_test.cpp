// The company seal's ring, checked by what a carved 会社印 must show rather than by figures
// from the code: every ring glyph between the two lines, none overlapping another, even
// gaps with the seam at the bottom, tops facing out, and the inside's columns inside the
// inner circle, read from right to left.
#include "render/ring_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

using namespace orvan;

namespace {

constexpr double kDegree = std::numbers::pi / 180;

struct TPoint {
    double X, Y;
};

// The glyph's box corners on the raster, turned as drawn.
std::array<TPoint, 4> Corners(const TPlacedGlyph& g) {
    const double c = std::cos(g.Turn * kDegree), s = std::sin(g.Turn * kDegree);
    std::array<TPoint, 4> out{};
    const double hw = g.Width / 2.0, hh = g.Height / 2.0;
    const TPoint local[] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i)
        out[i] = {g.CentreX + local[i].X * c - local[i].Y * s,
                  g.CentreY + local[i].X * s + local[i].Y * c};
    return out;
}

// The nearest point of the turned box to p: p brought into the box's own frame.
double DistanceToBox(const TPlacedGlyph& g, TPoint p) {
    const double c = std::cos(g.Turn * kDegree), s = std::sin(g.Turn * kDegree);
    const double dx = p.X - g.CentreX, dy = p.Y - g.CentreY;
    const double u = dx * c + dy * s, v = -dx * s + dy * c;
    return std::hypot(std::max(std::abs(u) - g.Width / 2.0, 0.0),
                      std::max(std::abs(v) - g.Height / 2.0, 0.0));
}

// Separating axes: two turned rectangles overlap unless one of their four edge directions
// separates their corners (touching is not overlapping).
bool Overlap(const TPlacedGlyph& a, const TPlacedGlyph& b) {
    const auto ca = Corners(a), cb = Corners(b);
    for (const TPlacedGlyph* g : {&a, &b}) {
        for (double turn : {g->Turn, g->Turn + 90}) {
            const double ax = std::cos(turn * kDegree), ay = std::sin(turn * kDegree);
            double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
            for (const TPoint& p : ca) amin = std::min(amin, p.X * ax + p.Y * ay), amax = std::max(amax, p.X * ax + p.Y * ay);
            for (const TPoint& p : cb) bmin = std::min(bmin, p.X * ax + p.Y * ay), bmax = std::max(bmax, p.X * ax + p.Y * ay);
            if (amax <= bmin + 1e-9 || bmax <= amin + 1e-9) return false;
        }
    }
    return true;
}

// Clockwise from the top, as a clock reads, in degrees 0..360.
double ClockAngle(const TRingCircles& c, TPoint p) {
    const double a = std::atan2(p.X - c.CentreX, -(p.Y - c.CentreY)) / kDegree;
    return a < 0 ? a + 360 : a;
}

// How far clockwise a glyph's centre stands from the bottom, 0..360.
double FromBottom(const TRingCircles& c, const TPlacedGlyph& g) {
    return std::fmod(ClockAngle(c, {g.CentreX, g.CentreY}) + 180, 360.0);
}

// a - b brought into -180..180.
double Difference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The angles (clockwise) where a glyph starts and ends as seen from the centre.
std::pair<double, double> Extent(const TRingCircles& c, const TPlacedGlyph& g) {
    const double middle = ClockAngle(c, {g.CentreX, g.CentreY});
    double lo = 0, hi = 0;
    for (const TPoint& p : Corners(g)) {
        const double d = Difference(ClockAngle(c, p), middle);
        lo = std::min(lo, d), hi = std::max(hi, d);
    }
    return {middle + lo, middle + hi};
}

TSealDesign Circle(int diameter, int frameWidth) {
    TSealDesign d;
    d.FrameShape = FrameCompanyRing;
    d.DiameterV = d.DiameterH = diameter;
    d.FrameWidth = frameWidth;
    return d;
}

struct TCase {
    const char* Name;
    std::vector<double> Ring;  // aspects
    std::vector<std::vector<double>> Inner;
};

std::vector<double> Repeat(double aspect, int count) { return std::vector<double>(std::size_t(count), aspect); }

// 株式会社オルヴァン; （株）オルヴァンABC with half-width letters and small kana; names long
// enough to be narrowed and to be made smaller; one and two characters.
const TCase kCases[] = {
    {"nine full-width", Repeat(1, 9), {Repeat(1, 3), Repeat(1, 3)}},
    {"brackets, small kana, half-width", {1, 1, 1, 1, 1, 1, 1, 1, 0.5, 0.5, 0.5}, {Repeat(1, 2), Repeat(1, 2)}},
    {"long", Repeat(1, 16), {Repeat(1, 3), Repeat(1, 3)}},
    {"very long", Repeat(1, 40), {Repeat(1, 6)}},
    {"one", Repeat(1, 1), {Repeat(1, 1)}},
    {"two", {1, 0.5}, {}},
    {"mixed widths", {1, 0.3, 1, 0.6, 1, 0.5, 1.2, 1}, {{1, 0.5}, {}, {1}}},
};

struct TFrame {
    int Diameter, Width, InnerPercent;
};
// 18 mm at 96 dpi with the template's frame width, a small one, a large one, the ends of
// the inner circle's range.
const TFrame kFrames[] = {{62, 2, 58}, {45, 1, 58}, {300, 5, 58}, {62, 2, 40}, {62, 2, 75}, {90, 3, 62}};

}  // namespace

TEST(RingLayout, RingGlyphsStandBetweenTheLinesApartWithEvenGapsAndTheSeamAtTheBottom) {
    for (const TFrame& f : kFrames) {
        const TRingCircles circles = RingCircles(Circle(f.Diameter, f.Width), f.InnerPercent, 428, 428);
        for (const TCase& c : kCases) {
            SCOPED_TRACE(std::string(c.Name) + " on " + std::to_string(f.Diameter) + "/" +
                         std::to_string(f.Width) + "/" + std::to_string(f.InnerPercent));
            const TRingLayout layout = LayoutRing(circles, {c.Ring, c.Inner});
            ASSERT_EQ(layout.Ring.size(), c.Ring.size());
            const std::size_t n = layout.Ring.size();
            for (const TPlacedGlyph& g : layout.Ring) {
                ASSERT_GT(g.Height, 0);
                EXPECT_EQ(g.Height, layout.Ring[0].Height);  // one height for the whole name
                EXPECT_GE(DistanceToBox(g, {circles.CentreX, circles.CentreY}), circles.InnerOuterEdge);
                for (const TPoint& p : Corners(g))
                    EXPECT_LE(std::hypot(p.X - circles.CentreX, p.Y - circles.CentreY), circles.OuterEdge);
                // Its top faces away from the centre.
                EXPECT_NEAR(Difference(g.Turn, ClockAngle(circles, {g.CentreX, g.CentreY})), 0, 1e-6);
            }
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 1; j < n; ++j)
                    EXPECT_FALSE(Overlap(layout.Ring[i], layout.Ring[j])) << i << " and " << j;

            // Clockwise from the bottom left, over the top, round to the bottom right.
            std::vector<double> gaps;
            for (std::size_t i = 0; i < n; ++i) {
                const auto [start, end] = Extent(circles, layout.Ring[i]);
                const double nextStart = Extent(circles, layout.Ring[(i + 1) % n]).first;
                gaps.push_back(std::fmod(nextStart - end + 720, 360.0));
                // In reading order clockwise from the seam at the bottom.
                if (i + 1 < n) {
                    EXPECT_LT(FromBottom(circles, layout.Ring[i]), FromBottom(circles, layout.Ring[i + 1]));
                }
            }
            for (double gap : gaps) {
                EXPECT_GT(gap, 0);
                EXPECT_NEAR(gap, gaps[0], 0.5);
            }
            // The seam's gap (after the last glyph) is centred on the bottom.
            const double seamStart = Extent(circles, layout.Ring[n - 1]).second;
            EXPECT_NEAR(Difference(seamStart + gaps[n - 1] / 2, 180), 0, 0.5);
        }
    }
}

// Same widths give the same angular steps.
TEST(RingLayout, GlyphsOfOneWidthStandAtEqualSteps) {
    const TRingCircles circles = RingCircles(Circle(62, 2), 58, 428, 428);
    for (int count : {2, 5, 9, 13, 24}) {
        const TRingLayout layout = LayoutRing(circles, {Repeat(1, count), {}});
        for (int i = 0; i < count; ++i) {
            const TPlacedGlyph& a = layout.Ring[std::size_t(i)];
            const TPlacedGlyph& b = layout.Ring[std::size_t((i + 1) % count)];
            const double step = std::fmod(ClockAngle(circles, {b.CentreX, b.CentreY}) -
                                              ClockAngle(circles, {a.CentreX, a.CentreY}) + 720, 360.0);
            EXPECT_NEAR(step, 360.0 / count, 0.5) << count << " at " << i;
        }
    }
}

// A short name is as large as the band allows (a pixel more would cross a line); a longer
// one is narrowed first, down to kMinRingNarrowing, then made smaller.
TEST(RingLayout, ALongNameIsNarrowedAndThenMadeSmaller) {
    const TRingCircles circles = RingCircles(Circle(62, 2), 58, 428, 428);
    const TRingLayout shortName = LayoutRing(circles, {Repeat(1, 6), {}});
    EXPECT_EQ(shortName.Narrowing, 1);
    EXPECT_FALSE(shortName.Shrunk);
    const int h = shortName.Ring[0].Height;
    EXPECT_GT(std::hypot(shortName.BandInner + h + 1, (h + 1) / 2.0), shortName.BandOuter);
    EXPECT_EQ(shortName.Ring[0].Width, h);

    double previousNarrowing = 1;
    int previousHeight = h;
    bool narrowed = false, shrunk = false;
    for (int count = 7; count <= 60; ++count) {
        const TRingLayout layout = LayoutRing(circles, {Repeat(1, count), {}});
        SCOPED_TRACE(count);
        EXPECT_LE(layout.Narrowing, previousNarrowing + 1e-9);
        EXPECT_GE(layout.Narrowing, kMinRingNarrowing);
        EXPECT_LE(layout.Ring[0].Height, previousHeight);
        // Made smaller only once the narrowing is used up.
        if (layout.Shrunk) {
            EXPECT_DOUBLE_EQ(layout.Narrowing, kMinRingNarrowing);
        }
        narrowed |= layout.Narrowing < 1;
        shrunk |= layout.Shrunk;
        previousNarrowing = layout.Narrowing;
        previousHeight = layout.Ring[0].Height;
    }
    EXPECT_TRUE(narrowed);
    EXPECT_TRUE(shrunk);
}

TEST(RingLayout, TheInsideIsColumnsFromRightToLeftEachCentredInsideTheInnerCircle) {
    for (const TFrame& f : kFrames) {
        const TRingCircles circles = RingCircles(Circle(f.Diameter, f.Width), f.InnerPercent, 428, 428);
        for (const TCase& c : kCases) {
            SCOPED_TRACE(std::string(c.Name) + " on " + std::to_string(f.Diameter));
            const TRingLayout layout = LayoutRing(circles, {c.Ring, c.Inner});
            ASSERT_EQ(layout.Inner.size(), c.Inner.size());
            double previousRight = 1e300;
            for (std::size_t j = 0; j < layout.Inner.size(); ++j) {
                const auto& column = layout.Inner[j];
                ASSERT_EQ(column.size(), c.Inner[j].size());
                if (column.empty()) continue;
                double left = 1e300, right = -1e300;
                for (std::size_t k = 0; k < column.size(); ++k) {
                    const TPlacedGlyph& g = column[k];
                    ASSERT_GT(g.Height, 0);
                    EXPECT_EQ(g.Turn, 0);
                    for (const TPoint& p : Corners(g))
                        EXPECT_LE(std::hypot(p.X - circles.CentreX, p.Y - circles.CentreY), circles.InnerInnerEdge);
                    if (k > 0) {
                        EXPECT_GE(g.CentreY - g.Height / 2.0, column[k - 1].CentreY + column[k - 1].Height / 2.0);
                    }
                    left = std::min(left, g.CentreX - g.Width / 2.0);
                    right = std::max(right, g.CentreX + g.Width / 2.0);
                }
                // Each column left of the one before it, centred up and down.
                EXPECT_LE(right, previousRight);
                previousRight = left;
                const double top = column.front().CentreY - column.front().Height / 2.0;
                const double bottom = column.back().CentreY + column.back().Height / 2.0;
                EXPECT_NEAR((top + bottom) / 2, circles.CentreY, 0.01);
            }
        }
    }
}

// The inner circle shares the frame's centre, at the proportion asked for (kept in range),
// with a thinner line.
TEST(RingLayout, TheInnerCircleIsCentredAtItsProportion) {
    for (const TFrame& f : kFrames) {
        for (int percent : {f.InnerPercent, 10, 95}) {
            const TSealDesign d = Circle(f.Diameter, f.Width);
            const TRingCircles c = RingCircles(d, percent, 428, 428);
            const double want = std::clamp(percent, kRingInnerRange.Min, kRingInnerRange.Max) / 100.0;
            const double frameRadius = (f.Diameter + 2 * f.Width) / 2.0;
            EXPECT_NEAR((c.InnerRect.Left + c.InnerRect.Right) / 2.0, c.CentreX, 1e-9);
            EXPECT_NEAR((c.InnerRect.Top + c.InnerRect.Bottom) / 2.0, c.CentreY, 1e-9);
            EXPECT_NEAR((c.InnerRect.Right - c.InnerRect.Left) / 2.0, frameRadius * want, 1.0) << percent;
            EXPECT_LE(c.InnerPen, std::max(1, f.Width / 2));
            EXPECT_LT(c.InnerOuterEdge, c.OuterEdge);
        }
    }
}
