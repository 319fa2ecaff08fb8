/*
 * Lays out the date-stamp frame. LayoutBands shares the text area's height among the lines and
 * builds a block of inner bands and separating lines centred on the raster. The first and last
 * bands reach to the inside ring's top and bottom, and PlaceRow fits each line's text in its band.
 * PlaceRow tries heights from the largest allowed down to 1, keeping the first whose scaled widths
 * fit the text area and whose centred rectangle lies inside the ellipse. Arithmetic is 64-bit and
 * is clamped to int only when rectangles are built.
 */
#include "render/band_layout.h"

#include "render/seal_arithmetic.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace orvan {
namespace {

using i64 = std::int64_t;

// Designs that skipped ClampToRanges and absurd proportions must not overflow.
int Narrow(i64 v) { return int(std::clamp<i64>(v, INT_MIN, INT_MAX)); }

// Selects the placement rule for a band's text: Single and Inner are centred, First sits against
// the line below it, and Last hangs from the line above it.
enum class TBandKind { Single, First, Last, Inner };

struct TBand {
    i64 Top;
    i64 Bottom;
    TBandKind Kind;
};

// The boxes of one line's units in its band, or none when the text fits at no height.
std::vector<TGlyphBox> PlaceRow(const std::vector<TGlyphUnit>& line, i64 rowHeight,
                                const TBand& band, const TRect& inside, const TSealDesign& design,
                                i64 areaWidth, int rasterWidth, int rasterHeight) {
    i64 tallest = 0;
    i64 sumWidth = 0;
    for (const TGlyphUnit& u : line) {
        tallest = std::max<i64>(tallest, u.MeasuredHeight);
        sumWidth += u.MeasuredWidth;
    }
    // An empty line, or one with no measured height or width, gets no boxes; this check also comes
    // before any division by tallest.
    if (line.empty() || tallest <= 0 || sumWidth <= 0) return {};
    const i64 k = i64(line.size());
    const i64 gapV = design.GapV;
    const i64 gapH = design.GapH;
    const i64 bandHeight = band.Bottom - band.Top;
    // Never taller than the band (and the ellipse) can be: keeps the search short.
    const i64 maxHeight = std::min({rowHeight, bandHeight - gapV,
                                    i64(inside.Bottom) - inside.Top, i64(rasterHeight)});
    std::vector<i64> widths(line.size());
    // A non-positive maxHeight means no height is tried, so the line gets no boxes.
    for (i64 h = maxHeight; h >= 1; --h) {
        i64 total = (k - 1) * gapH;
        for (std::size_t j = 0; j < line.size(); ++j) {
            // Widths keep each unit's proportion to the tallest unit: widths 30 and 60 with
            // tallest 40 become 15 and 30 at h 20, and truncation can shrink the sum slightly.
            widths[j] = i64(line[j].MeasuredWidth) * h / tallest;
            total += widths[j];
        }
        // The loop continues rather than stops here, because a smaller height narrows the row.
        if (total <= 0 || total > areaWidth) continue;
        i64 top = 0;
        switch (band.Kind) {
            case TBandKind::First: top = band.Bottom - gapV / 2 - h; break;
            case TBandKind::Last: top = band.Top + gapV / 2; break;
            default: top = band.Top + (bandHeight - h) / 2; break;
        }
        // Centring and the ellipse test use the unshifted position; ShiftX is added only to the
        // boxes themselves.
        const i64 left = (i64(rasterWidth) - total) / 2;
        if (!InsideEllipse({Narrow(left), Narrow(top), Narrow(left + total), Narrow(top + h)},
                           inside))
            continue;
        std::vector<TGlyphBox> boxes;
        i64 x = left + design.ShiftX;
        for (std::size_t j = 0; j < line.size(); ++j) {
            boxes.push_back({Narrow(x), Narrow(top), Narrow(x + widths[j]), Narrow(top + h)});
            x += widths[j] + gapH;
        }
        return boxes;
    }
    return {};
}

}  // namespace

TBandLayout LayoutBands(const TGlyphUnits& units, const TSealDesign& design,
                        const TCharBoxOptions& options, int rasterWidth, int rasterHeight) {
    TBandLayout layout;
    const std::size_t n = units.size();
    layout.Boxes.resize(n);
    if (n == 0) return layout;

    const i64 pw = design.FrameWidth;
    const TRect frame = FrameRectOn(design, rasterWidth, rasterHeight);
    const TRect inside = InsideRing(design, rasterWidth, rasterHeight);
    const TTextArea area = TextArea(units, design, options);
    const i64 areaWidth = area.Width;

    // The rows shared out as the horizontal directions share them; none has a height when no
    // line has one.
    std::vector<int> tallest(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (const TGlyphUnit& u : units[i]) tallest[i] = std::max(tallest[i], u.MeasuredHeight);
    using namespace seal_math;
    // Row heights are shared from the area height less the gaps, weighted by each line's tallest
    // unit; the resize pads with zero heights if fewer rows come back.
    std::vector<int> rows =
        ShareLines(tallest, Sub(area.Height, Mul(int(n) - 1, design.GapV)));
    rows.resize(n, 0);

    // The inner bands and the lines between all bands, as one block.
    std::vector<i64> inner(n, 0);
    // The block holds n - 1 separating lines of pw each plus the inner bands; the first and last
    // bands lie outside it.
    i64 block = i64(n - 1) * pw;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // An inner band is its row plus GapV, and is never negative.
        inner[i] = std::max<i64>(0, i64(rows[i]) + design.GapV);
        block += inner[i];
    }
    std::vector<TBand> bands(n);
    // A single line's band is the whole inside of the ring; with several lines, the first band's
    // bottom is moved up to the first separating line.
    bands[0] = {inside.Top, inside.Bottom, n == 1 ? TBandKind::Single : TBandKind::First};
    // With raster height 200 and a block of 80, the block starts at y = 60 before ShiftY.
    i64 y = (i64(rasterHeight) - block) / 2 + design.ShiftY;
    for (std::size_t l = 0; l + 1 < n; ++l) {
        // Each separator is the frame's chord at this row, pw thick.
        layout.Lines.push_back(ChordRect(frame, Narrow(y), Narrow(pw)));
        if (l == 0) bands[0].Bottom = y;
        y += pw;
        const std::size_t next = l + 1;
        if (next + 1 < n) {
            bands[next] = {y, y + inner[next], TBandKind::Inner};
            y += inner[next];
        } else {
            // The last band runs from just below the final line to the ring's bottom.
            bands[next] = {y, inside.Bottom, TBandKind::Last};
        }
    }
    // A line that fits at no height keeps an empty box list, so Boxes stays parallel to units.
    for (std::size_t i = 0; i < n; ++i)
        layout.Boxes[i] =
            PlaceRow(units[i], rows[i], bands[i], inside, design, areaWidth, rasterWidth,
                     rasterHeight);
    return layout;
}

}  // namespace orvan
