// Every text face of the lists keeps its glyphs inside the seal's frame, on the screen raster
// and in the scaled export alike, and keeps the date inside its band. Measured from the
// painted pixels: the frame's outer edge is read off the ring painted alone, so the check
// holds whatever the diameters and the pen come to.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "render/band_layout.h"
#include "render/font_enumeration.h"
#include "render/raster.h"
#include "render/seal_render.h"
#include "render/settings_cache.h"
#include "render_test_support.h"
#include "support/temp_folder.h"

using namespace orvan;
using namespace render_test;

namespace {

// The scale of a 600-dpi export of a seal laid out at the test screen's 96 dpi.
constexpr double kExportScale = 600.0 / 96.0;

struct TFrameCase {
    const char* Name;
    int Shape;
    int Diameter;
    int Direction;
};

// A new design is vertical (rows stretch each glyph to its box, a matter of widths, not of
// where a face stands); the rectangle of the issue is 120 pixels; the date stamp's
// 68 and 45 pixels are its 18 mm and the smallest size a user reports trouble at.
const TFrameCase kCases[] = {
    {"circle 45 vertical", FrameCircle, 45, VerticalLeftToRight},
    {"rectangle 120 vertical", FrameRectangle, 120, VerticalLeftToRight},
    {"date stamp 68", FrameDateStamp, 68, VerticalLeftToRight},
    {"date stamp 45", FrameDateStamp, 45, VerticalLeftToRight},
};

const QString kTexts[] = {QStringLiteral("ABC"), QStringLiteral("髙橋fo"),
                          QStringLiteral("26.12.14")};

TSealDesign DesignOf(const TFrameCase& c, const std::string& full, const std::string& half,
                     const QString& text) {
    TSealDesign d = NewDesign(full, half);
    d.FrameShape = c.Shape;
    d.DiameterV = d.DiameterH = c.Diameter;
    d.Direction = c.Direction;
    // The date stamp's text goes into its middle band, between two lines.
    d.Lines = Sjis(c.Shape == FrameDateStamp
                       ? QStringLiteral("営業部\r\n") + text + QStringLiteral("\r\n山田")
                       : text);
    d.InkColor = clRed;
    ApplyCouplings(d);
    return d;
}

// A region of a painting: the raster's pixels from Origin on, at Scale device pixels per
// raster pixel.
struct TView {
    double Scale = 1.0;
    QPoint Origin;
    QSize Size;
};

// The frame's outer edge on a view: per row and per column the first and the last pixel
// the ring painted alone covers. A pixel is inside the edge when it lies within both spans.
struct TOuterEdge {
    std::vector<int> RowFirst, RowLast, ColumnFirst, ColumnLast;

    explicit TOuterEdge(const QImage& ring) {
        const int w = ring.width(), h = ring.height();
        RowFirst.assign(std::size_t(h), w);
        RowLast.assign(std::size_t(h), -1);
        ColumnFirst.assign(std::size_t(w), h);
        ColumnLast.assign(std::size_t(w), -1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (ring.pixel(x, y) != qRgb(255, 255, 255)) {
                    RowFirst[std::size_t(y)] = std::min(RowFirst[std::size_t(y)], x);
                    RowLast[std::size_t(y)] = std::max(RowLast[std::size_t(y)], x);
                    ColumnFirst[std::size_t(x)] = std::min(ColumnFirst[std::size_t(x)], y);
                    ColumnLast[std::size_t(x)] = std::max(ColumnLast[std::size_t(x)], y);
                }
    }
    // How many pixels inside the edge the pixel lies, straight across or along; negative
    // outside.
    int Depth(int x, int y) const {
        const auto ux = std::size_t(x), uy = std::size_t(y);
        return std::min({x - RowFirst[uy], RowLast[uy] - x, y - ColumnFirst[ux],
                         ColumnLast[ux] - y});
    }
};

// The painting of a view: the whole seal, the frame alone, or the glyphs of some units
// alone (drawn by DrawGlyph, which the seal's painting calls for each unit). Smooth at
// any scale but 1, where it is the screen raster's 1-bit drawing.
QImage Paint(const TView& view, const TSealDesign& design, const TRenderResult& layout,
             const std::function<bool(std::size_t line, const TGlyphUnit&)>& units = {}) {
    QImage image(view.Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-view.Origin.x(), -view.Origin.y());
    if (!units) {
        PaintSeal(painter, design, layout, {view.Scale, view.Scale != 1.0, false});
        return image;
    }
    painter.scale(view.Scale, view.Scale);
    painter.setRenderHint(QPainter::Antialiasing, view.Scale != 1.0);
    TCanvas canvas(painter, kSealWidth, kSealHeight);
    canvas.Brush.Clear = true;
    canvas.FontColor = design.InkColor;
    for (std::size_t i = 0; i < layout.GlyphUnits.size() && i < layout.GlyphBoxes.size(); ++i)
        for (std::size_t j = 0; j < layout.GlyphUnits[i].size() && j < layout.GlyphBoxes[i].size(); ++j)
            if (units(i, layout.GlyphUnits[i][j]))
                DrawGlyph(canvas, layout.GlyphUnits[i][j], layout.GlyphBoxes[i][j], design);
    return image;
}

struct TInkDepth {
    int Outside = 0;              // painted pixels beyond the frame's outer edge
    int Least = 1 << 30;          // the least depth of a painted pixel
    int Top = 1 << 30, Bottom = -1;  // the painted rows
};

TInkDepth DepthOf(const QImage& glyphs, const TOuterEdge& edge) {
    TInkDepth d;
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x) {
            if (glyphs.pixel(x, y) == qRgb(255, 255, 255)) continue;
            const int depth = edge.Depth(x, y);
            d.Outside += depth < 0;
            d.Least = std::min(d.Least, depth);
            d.Top = std::min(d.Top, y);
            d.Bottom = std::max(d.Bottom, y + 1);
        }
    return d;
}

// Pixels of the seal beyond the edge: the ring itself lies within it, so they are text.
int InkOutside(const QImage& seal, const TOuterEdge& edge) {
    int outside = 0;
    for (int y = 0; y < seal.height(); ++y)
        for (int x = 0; x < seal.width(); ++x)
            outside += seal.pixel(x, y) != qRgb(255, 255, 255) && edge.Depth(x, y) < 0;
    return outside;
}

// Every text face of both lists, once: as the half-width face, with itself as the
// full-width face when it is in that list too, else with the first of that list. Symbol
// faces (which cannot show their own name) are no seal faces.
std::vector<std::pair<std::string, std::string>> FacePairs() {
    const TFontLists lists = BuildFontLists();
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& face : lists.Half) {
        if (!FamilyDrawsOwnName(FamilyForFace(face))) continue;
        const bool full = std::find(lists.Full.begin(), lists.Full.end(), face) != lists.Full.end();
        pairs.emplace_back(full ? face : FirstFace(lists.Full), face);
    }
    return pairs;
}

class TextInsideFrameTest : public ::testing::TestWithParam<double> {
protected:
    TempFolder settings_;
};

TEST_P(TextInsideFrameTest, EveryListedFaceStaysInsideFrameAndBand) {
    const double scale = GetParam();
    const auto pairs = FacePairs();
    ASSERT_FALSE(pairs.empty());
    const TCharBoxOptions options = CurrentCharBoxOptions(settings_.path());
    for (const TFrameCase& c : kCases) {
        // The ring alone, and the view: the frame's painted extent with a margin, at scale.
        TSealDesign empty = DesignOf(c, pairs.front().first, pairs.front().second, {});
        empty.Lines.clear();
        const TInk frame = InkOf(RenderedSeal(empty, settings_.path()), clRed);
        ASSERT_TRUE(frame.Found()) << c.Name;
        const int margin = 8;
        const QRect area(frame.Left - margin, frame.Top - margin, frame.Width() + 2 * margin,
                         frame.Bottom - frame.Top + 2 * margin);
        const TView view{scale, (QPointF(area.topLeft()) * scale).toPoint(),
                         (QSizeF(area.size()) * scale).toSize()};
        const TOuterEdge edge(Paint(view, empty, LayoutSeal(empty, options)));

        for (const auto& [full, half] : pairs) {
            for (const QString& text : kTexts) {
                const TSealDesign d = DesignOf(c, full, half, text);
                const std::string what = std::string(c.Name) + ", " + FromSjis(full).toStdString() +
                                         " / " + FromSjis(half).toStdString() + ", " +
                                         text.toStdString();
                const TRenderResult layout = LayoutSeal(d, options);
                // The seal as it leaves: the screen raster itself at scale 1. Its pixels beyond
                // the edge are text (the ring lies within it); so are the half-width units'.
                const QImage seal = scale == 1.0
                                        ? RenderedSeal(d, settings_.path()).copy(area)
                                        : Paint(view, d, layout);
                const TInkDepth halfInk = DepthOf(
                    Paint(view, d, layout,
                          [](std::size_t, const TGlyphUnit& u) { return !u.DoubleByte; }),
                    edge);
                ASSERT_GT(halfInk.Bottom, 0) << what << ": no half-width ink";
                EXPECT_EQ(halfInk.Outside, 0) << what;
                const TInkDepth fullInk = DepthOf(
                    Paint(view, d, layout,
                          [](std::size_t, const TGlyphUnit& u) { return u.DoubleByte; }),
                    edge);
                // Ideographs that fill their em may touch the ring where a box's corner
                // lies beyond a circle; what else reaches beyond the edge is half-width.
                if (fullInk.Outside == 0) {
                    EXPECT_EQ(InkOutside(seal, edge), 0) << what;
                }
                // Beside full-width characters in one frame, the letters keep at least their
                // distance from it, within a pixel and a half (the faces' own Latin glyphs
                // reach that much higher than their ideographs).
                if (fullInk.Bottom > 0 && c.Shape != FrameDateStamp) {
                    EXPECT_GE(halfInk.Least, fullInk.Least - int(std::ceil(1.5 * scale))) << what;
                }

                if (c.Shape != FrameDateStamp) continue;
                const std::size_t textLine = 1;
                // The middle line's half-width ink (the date) lies between the two lines,
                // touching neither.
                ASSERT_EQ(layout.BandLines.size(), 2u) << what;
                const TInkDepth band = DepthOf(
                    Paint(view, d, layout,
                          [&](std::size_t line, const TGlyphUnit& u) {
                              return line == textLine && !u.DoubleByte;
                          }),
                    edge);
                // The baseline lies on a whole pixel of the screen: the smooth outline drawn
                // from it may reach half of one further.
                const double slack = scale == 1.0 ? 0.0 : scale / 2;
                const double above = layout.BandLines[0].Bottom * scale - view.Origin.y() - slack;
                const double below = layout.BandLines[1].Top * scale - view.Origin.y() + slack;
                EXPECT_GE(band.Top, int(above)) << what;
                EXPECT_LE(band.Bottom, int(std::ceil(below))) << what;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenAndExport, TextInsideFrameTest,
                         ::testing::Values(1.0, kExportScale),
                         [](const ::testing::TestParamInfo<double>& param) {
                             return param.param == 1.0 ? std::string("Screen96")
                                                       : std::string("Export600");
                         });

}  // namespace
