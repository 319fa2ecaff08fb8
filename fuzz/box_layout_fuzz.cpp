// Box layout with arbitrary design values (brought into range as every loaded or edited
// design is), arbitrary proportions from the settings file and arbitrary measured units.
#include "fuzz_check.h"
#include "render/band_layout.h"
#include "render/box_layout.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace orvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    TSealDesign d;
    for (int* field : {&d.Direction, &d.FrameShape, &d.FrameWidth, &d.DiameterV, &d.DiameterH,
                       &d.CornerV, &d.CornerH, &d.AreaWidthAdjust, &d.AreaHeightAdjust, &d.ShiftX,
                       &d.ShiftY, &d.GapV, &d.GapH})
        *field = in.ConsumeIntegral<int>();
    for (bool* flag : {&d.HalfWordUnits, &d.MatchDiameter, &d.MatchCorner, &d.Inverted})
        *flag = in.ConsumeBool();
    ClampToRanges(d);

    TCharBoxOptions options;
    for (std::int16_t* p :
         {&options.OneCharWidth, &options.OneCharHeight, &options.TwoCharWidth,
          &options.TwoCharHeight, &options.ThreeCharWidth, &options.ThreeCharHeight,
          &options.MultiLineWidth, &options.MultiLineHeight, &options.RectWidth, &options.RectHeight})
        *p = in.ConsumeIntegral<std::int16_t>();

    // Measured sizes as fonts give them: a glyph of a few hundred pixels at most.
    TGlyphUnits units(in.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (auto& line : units) {
        line.resize(in.ConsumeIntegralInRange<std::size_t>(0, 12));
        for (TGlyphUnit& u : line) {
            u.DoubleByte = in.ConsumeBool();
            u.Text = u.DoubleByte ? "\x88\x9f" : "A";
            u.MeasuredWidth = in.ConsumeIntegralInRange<int>(0, 1000);
            u.MeasuredHeight = in.ConsumeIntegralInRange<int>(0, 1000);
        }
    }
    const TGlyphBoxes boxes = LayoutBoxes(units, d, options, 428, 428);
    FUZZ_CHECK(boxes.size() <= units.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        FUZZ_CHECK(boxes[i].empty() || boxes[i].size() == units[i].size());

    // The date stamp's bands: one list per line, a line between every two bands, and every
    // row that was not moved sideways inside the ring.
    const TBandLayout bands = LayoutBands(units, d, options, 428, 428);
    FUZZ_CHECK(bands.Boxes.size() == units.size());
    FUZZ_CHECK(bands.Lines.size() == (units.empty() ? 0 : units.size() - 1));
    const TRect inside = InsideRing(d, 428, 428);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& row = bands.Boxes[i];
        FUZZ_CHECK(row.empty() || row.size() == units[i].size());
        if (!row.empty() && d.ShiftX == 0 && d.GapH >= 0)
            FUZZ_CHECK(InsideEllipse({row.front().Left, row.front().Top, row.back().Right,
                                      row.front().Bottom},
                                     inside));
    }
    return 0;
}
