#include "render/box_layout.h"

#include <algorithm>
#include <cstdint>

#include "render/seal_render.h"

namespace orvan {
namespace {

// Signed 32-bit arithmetic that wraps instead of overflowing: proportions come from an
// editable settings file and may be absurd, and nothing may become undefined behaviour.
std::int32_t Wrap(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
int Add(int a, int b) { return Wrap(std::int64_t(a) + b); }
int Sub(int a, int b) { return Wrap(std::int64_t(a) - b); }
int Mul(int a, int b) { return Wrap(std::int64_t(a) * b); }
// Truncates toward zero; the callers never pass 0.
int Div(int a, int b) { return Wrap(std::int64_t(a) / b); }

struct TArea {
    int Width;
    int Height;
};

TArea TextArea(const TGlyphUnits& units, const TSealDesign& design,
               const TCharBoxOptions& options) {
    const TAreaPercent percent = AreaPercent(units, design, options);
    return {Add(Div(Mul(design.DiameterH, percent.Width), 100), design.AreaWidthAdjust),
            Sub(Div(Mul(design.DiameterV, percent.Height), 100), design.AreaHeightAdjust)};
}

// The line sizes across the writing direction: each line's largest extent, then shared out
// of the available length in proportion. Empty when the extents add up to 0.
std::vector<int> ShareLines(const std::vector<int>& largest, int available) {
    int sum = 0;
    for (int v : largest) sum = Add(sum, v);
    if (sum == 0) return {};
    std::vector<int> shared;
    shared.reserve(largest.size());
    for (int v : largest) shared.push_back(Div(Mul(available, v), sum));
    return shared;
}

void LayoutColumns(const TGlyphUnits& units, const TSealDesign& design, TArea area, int rasterWidth,
                   int rasterHeight, TGlyphBoxes& boxes) {
    const int n = int(units.size());
    std::vector<int> widest(units.size(), 0);
    for (std::size_t i = 0; i < units.size(); ++i)
        for (const TGlyphUnit& u : units[i]) widest[i] = std::max(widest[i], u.MeasuredWidth);
    const std::vector<int> c = ShareLines(widest, Sub(area.Width, Mul(n - 1, design.GapH)));
    if (c.empty()) return;

    int totalWidth = Mul(n - 1, design.GapH);
    for (int v : c) totalWidth = Add(totalWidth, v);
    int x = Add(Div(Sub(rasterWidth, totalWidth), 2), design.ShiftX);

    for (int step = 0; step < n; ++step) {
        const int i = design.Direction == VerticalRightToLeft ? n - 1 - step : step;
        const std::vector<TGlyphUnit>& line = units[std::size_t(i)];
        const int k = int(line.size());
        int sumHeight = 0;
        for (const TGlyphUnit& u : line) sumHeight = Add(sumHeight, u.MeasuredHeight);
        if (sumHeight != 0) {
            const int available = Sub(area.Height, Mul(k - 1, design.GapV));
            std::vector<int> h;
            int totalHeight = Mul(k - 1, design.GapV);
            for (const TGlyphUnit& u : line) {
                h.push_back(Div(Mul(available, u.MeasuredHeight), sumHeight));
                totalHeight = Add(totalHeight, h.back());
            }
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

void LayoutRows(const TGlyphUnits& units, const TSealDesign& design, TArea area, int rasterWidth,
                int rasterHeight, TGlyphBoxes& boxes) {
    const int n = int(units.size());
    std::vector<int> tallest(units.size(), 0);
    for (std::size_t i = 0; i < units.size(); ++i)
        for (const TGlyphUnit& u : units[i]) tallest[i] = std::max(tallest[i], u.MeasuredHeight);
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
            out.resize(std::size_t(k));
            for (int step = 0; step < k; ++step) {
                const int j = design.Direction == HorizontalRightToLeft ? k - 1 - step : step;
                out[std::size_t(j)] = {x, y, Add(x, w[std::size_t(j)]), Add(y, r[std::size_t(i)])};
                x = Add(Add(x, w[std::size_t(j)]), design.GapH);
            }
        }
        y = Add(Add(y, r[std::size_t(i)]), design.GapV);
    }
}

}  // namespace

TAreaPercent AreaPercent(const TGlyphUnits& units, const TSealDesign& design,
                         const TCharBoxOptions& options) {
    if (design.FrameShape == FrameRectangle) return {options.RectWidth, options.RectHeight};
    if (units.size() > 1) return {options.MultiLineWidth, options.MultiLineHeight};
    const std::size_t count = units.empty() ? 0 : units.front().size();
    if (count == 1) return {options.OneCharWidth, options.OneCharHeight};
    if (count == 2) return {options.TwoCharWidth, options.TwoCharHeight};
    return {options.ThreeCharWidth, options.ThreeCharHeight};
}

TGlyphBoxes LayoutBoxes(const TGlyphUnits& units, const TSealDesign& design,
                        const TCharBoxOptions& options, int rasterWidth, int rasterHeight) {
    TGlyphBoxes boxes(units.size());
    const TArea area = TextArea(units, design, options);
    if (IsHorizontal(design.Direction))
        LayoutRows(units, design, area, rasterWidth, rasterHeight, boxes);
    else
        LayoutColumns(units, design, area, rasterWidth, rasterHeight, boxes);
    return boxes;
}


}  // namespace orvan
