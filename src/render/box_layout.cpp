/*
 * Computes the rectangles that glyph units are drawn in for the horizontal and vertical
 * directions. TextArea turns the frame drawing's area percentages into a size in pixels from the
 * diameters, and LayoutBoxes passes that area to LayoutRows or LayoutColumns. Each of these shares
 * the lines' extent in proportion to each line's largest unit, and splits each line's length among
 * its units in proportion to their measured size. It then centres the result on the raster before
 * ShiftX and ShiftY move it. All arithmetic goes through seal_math's Add, Sub, Mul and Div.
 */
#include "render/box_layout.h"

#include <algorithm>
#include <cstdint>

#include "render/frame_drawing.h"
#include "render/seal_arithmetic.h"

namespace orvan {
namespace {

using namespace seal_math;

void LayoutColumns(const TGlyphUnits& units, const TSealDesign& design, TTextArea area, int rasterWidth,
                   int rasterHeight, TGlyphBoxes& boxes) {
    const int n = int(units.size());
    std::vector<int> widest(units.size(), 0);
    for (std::size_t i = 0; i < units.size(); ++i)
        for (const TGlyphUnit& u : units[i]) widest[i] = std::max(widest[i], u.MeasuredWidth);
    // Column widths are shared from the area width less the n - 1 gaps, weighted by each line's
    // widest unit; an empty result leaves every box list empty.
    const std::vector<int> c = ShareLines(widest, Sub(area.Width, Mul(n - 1, design.GapH)));
    if (c.empty()) return;

    int totalWidth = Mul(n - 1, design.GapH);
    for (int v : c) totalWidth = Add(totalWidth, v);
    // This centres the block of columns: with raster 200 and columns 40 and 50 with gap 10, the
    // total is 100, so x starts at 50 plus ShiftX.
    int x = Add(Div(Sub(rasterWidth, totalWidth), 2), design.ShiftX);

    for (int step = 0; step < n; ++step) {
        // For right-to-left vertical text, the last line is placed leftmost; boxes are still
        // stored under each line's own index.
        const int i = design.Direction == VerticalRightToLeft ? n - 1 - step : step;
        const std::vector<TGlyphUnit>& line = units[std::size_t(i)];
        const int k = int(line.size());
        int sumHeight = 0;
        for (const TGlyphUnit& u : line) sumHeight = Add(sumHeight, u.MeasuredHeight);
        // A line whose units have no height gets no boxes, but still takes its column and gap.
        if (sumHeight != 0) {
            const int available = Sub(area.Height, Mul(k - 1, design.GapV));
            std::vector<int> h;
            int totalHeight = Mul(k - 1, design.GapV);
            for (const TGlyphUnit& u : line) {
                // Each unit's height is its truncated share of the available height: available 90
                // with heights 20 and 40 gives 30 and 60.
                h.push_back(Div(Mul(available, u.MeasuredHeight), sumHeight));
                totalHeight = Add(totalHeight, h.back());
            }
            // Each column centres its own stack vertically, so columns of different lengths line
            // up at their middles.
            int y = Add(Div(Sub(rasterHeight, totalHeight), 2), design.ShiftY);
            auto& out = boxes[std::size_t(i)];
            for (int j = 0; j < k; ++j) {
                out.push_back({x, y, Add(x, c[std::size_t(i)]), Add(y, h[std::size_t(j)])});
                y = Add(Add(y, h[std::size_t(j)]), design.GapV);
            }
        }
        x = Add(Add(x, c[std::size_t(i)]), design.GapH);
    }
}

void LayoutRows(const TGlyphUnits& units, const TSealDesign& design, TTextArea area, int rasterWidth,
                int rasterHeight, TGlyphBoxes& boxes) {
    const int n = int(units.size());
    std::vector<int> tallest(units.size(), 0);
    for (std::size_t i = 0; i < units.size(); ++i)
        for (const TGlyphUnit& u : units[i]) tallest[i] = std::max(tallest[i], u.MeasuredHeight);
    // Row heights are shared as columns are, weighted by each line's tallest unit.
    const std::vector<int> r = ShareLines(tallest, Sub(area.Height, Mul(n - 1, design.GapV)));
    if (r.empty()) return;

    int totalHeight = Mul(n - 1, design.GapV);
    for (int v : r) totalHeight = Add(totalHeight, v);
    int y = Add(Div(Sub(rasterHeight, totalHeight), 2), design.ShiftY);

    for (int i = 0; i < n; ++i) {
        const std::vector<TGlyphUnit>& line = units[std::size_t(i)];
        const int k = int(line.size());
        int sumWidth = 0;
        for (const TGlyphUnit& u : line) sumWidth = Add(sumWidth, u.MeasuredWidth);
        if (sumWidth != 0) {
            const int available = Sub(area.Width, Mul(k - 1, design.GapH));
            std::vector<int> w;
            int totalWidth = Mul(k - 1, design.GapH);
            for (const TGlyphUnit& u : line) {
                w.push_back(Div(Mul(available, u.MeasuredWidth), sumWidth));
                totalWidth = Add(totalWidth, w.back());
            }
            int x = Add(Div(Sub(rasterWidth, totalWidth), 2), design.ShiftX);
            auto& out = boxes[std::size_t(i)];
            // The list is sized up front because right-to-left order fills it from the end.
            out.resize(std::size_t(k));
            for (int step = 0; step < k; ++step) {
                // For right-to-left text, the last unit is placed leftmost but stored at its own
                // index j, keeping boxes parallel to units.
                const int j = design.Direction == HorizontalRightToLeft ? k - 1 - step : step;
                out[std::size_t(j)] = {x, y, Add(x, w[std::size_t(j)]), Add(y, r[std::size_t(i)])};
                x = Add(Add(x, w[std::size_t(j)]), design.GapH);
            }
        }
        // The row advances even for a line with no width, so later lines stay in their shared
        // places.
        y = Add(Add(y, r[std::size_t(i)]), design.GapV);
    }
}

}  // namespace

TAreaPercent AreaPercent(const TGlyphUnits& units, const TSealDesign& design,
                         const TCharBoxOptions& options) {
    // The percentages come from the frame drawing chosen for this design.
    return FrameDrawingOf(design).AreaPercent(units, options);
}

// Several lines use the multi-line pair; a single line picks its pair by unit count, and zero or
// three or more units use the three-character pair.
TAreaPercent AreaPercentByCount(const TGlyphUnits& units, const TCharBoxOptions& options) {
    if (units.size() > 1) return {options.MultiLineWidth, options.MultiLineHeight};
    const std::size_t count = units.empty() ? 0 : units.front().size();
    if (count == 1) return {options.OneCharWidth, options.OneCharHeight};
    if (count == 2) return {options.TwoCharWidth, options.TwoCharHeight};
    return {options.ThreeCharWidth, options.ThreeCharHeight};
}

TTextArea TextArea(const TGlyphUnits& units, const TSealDesign& design,
                   const TCharBoxOptions& options) {
    const TAreaPercent percent = AreaPercent(units, design, options);
    // The width is DiameterH's percentage plus AreaWidthAdjust and the height is DiameterV's
    // percentage less AreaHeightAdjust: DiameterH 120 at 75% with adjust 2 gives 92.
    return {Add(Div(Mul(design.DiameterH, percent.Width), 100), design.AreaWidthAdjust),
            Sub(Div(Mul(design.DiameterV, percent.Height), 100), design.AreaHeightAdjust)};
}

TGlyphBoxes LayoutBoxes(const TGlyphUnits& units, const TSealDesign& design,
                        const TCharBoxOptions& options, int rasterWidth, int rasterHeight) {
    TGlyphBoxes boxes(units.size());
    const TTextArea area = TextArea(units, design, options);
    // Boxes start as one empty list per line, so a layout that returns early leaves those lines
    // without boxes.
    if (IsHorizontal(design.Direction))
        LayoutRows(units, design, area, rasterWidth, rasterHeight, boxes);
    else
        LayoutColumns(units, design, area, rasterWidth, rasterHeight, boxes);
    return boxes;
}


}  // namespace orvan
