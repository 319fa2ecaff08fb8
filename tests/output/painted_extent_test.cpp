// The crop of an export looks for the seal's edges only where the drawing says it painted.
// That is sound only if nothing lands outside: checked here on the whole raster, for
// designs of every shape, size, face, style, slider and colour, against the full scan.
#include "model/char_box_options.h"
#include "model/color.h"
#include "model/seal_design.h"
#include "model/sjis.h"
#include "output/crop.h"
#include "render/seal_render.h"

#include <gtest/gtest.h>

#include <random>

using namespace orvan;

namespace {

// Every pixel outside extent in the reference colour: the raster as the fill left it.
int PixelsPaintedOutside(const QImage& raster, const TRect& extent, TColor reference) {
    const QRgb wanted = ToQRgb(reference) & 0xFFFFFF;
    int outside = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            const bool inside =
                x >= extent.Left && x < extent.Right && y >= extent.Top && y < extent.Bottom;
            if (!inside && (raster.pixel(x, y) & 0xFFFFFF) != wanted) ++outside;
        }
    return outside;
}

TSealDesign RandomDesign(std::mt19937& random) {
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const char* texts[] = {"山田", "Yamada Taro", "株式会社オルヴァン之印", "ｱｲｳ fgjpqy Wj",
                           "山田\r\n太郎\r\n花子", "{日付}", "営業部\r\n{日付:和暦}\r\n山田", "W"};
    const char* faces[] = {"IPAMincho", "IPAPGothic", "C059", "DejaVu Serif"};
    TSealDesign d = NewDesign(faces[pick(0, 1)], faces[pick(0, 3)]);
    d.Lines = ToSjis(QString::fromUtf8(texts[pick(0, 7)]));
    d.FrameShape = pick(kFrameShapeRange.Min, kFrameShapeRange.Max);
    d.Direction = pick(kDirectionRange.Min, kDirectionRange.Max);
    d.FrameWidth = pick(1, 20);
    d.DiameterV = pick(1, 400);
    d.DiameterH = pick(0, 2) == 0 ? d.DiameterV : pick(1, 400);
    d.CornerV = pick(0, 100);
    d.CornerH = pick(0, 100);
    d.FullBold = pick(0, 1);
    d.FullItalic = pick(0, 1);
    d.FullUnderline = pick(0, 3) == 0;
    d.FullStrikeOut = pick(0, 3) == 0;
    d.HalfItalic = pick(0, 1);
    d.HalfUnderline = pick(0, 3) == 0;
    d.HalfStrikeOut = pick(0, 3) == 0;
    d.HalfWordUnits = pick(0, 1);
    d.Inverted = pick(0, 3) == 0;
    d.BackInsideOnly = pick(0, 1);
    const TColor colours[] = {clRed, clWhite, clBlack, 0x00336699};
    d.InkColor = colours[pick(0, 3)];
    d.BackColor = colours[pick(0, 3)];
    // Sliders far enough to push the text out of its frame.
    for (int* slider : {&d.AreaWidthAdjust, &d.AreaHeightAdjust, &d.ShiftX, &d.ShiftY, &d.GapV,
                        &d.GapH})
        *slider = pick(0, 2) == 0 ? 0 : pick(-60, 60);
    d.StampDate = TCalendarDate{2026, 12, 14};
    return d;
}

TEST(PaintedExtent, NothingIsPaintedOutsideAndTheCropIsTheFullScans) {
    std::mt19937 random(20261214);
    const TCharBoxOptions proportions{};
    QImage raster;
    int drawn = 0;
    for (int i = 0; i < 600; ++i) {
        const TSealDesign design = RandomDesign(random);
        TRenderResult result;
        try {
            result = RenderSeal(raster, design, proportions);
        } catch (const std::exception&) {
            continue;  // a face this machine lacks
        }
        ++drawn;
        const TColor reference = ReferenceColor(design);
        SCOPED_TRACE(testing::Message() << "design " << i << ", shape " << design.FrameShape
                                        << ", text " << FromSjis(design.Lines).toStdString());
        ASSERT_EQ(PixelsPaintedOutside(raster, result.PaintedExtent, reference), 0);
        EXPECT_EQ(FindContentBounds(raster, reference, result.PaintedExtent),
                  FindContentBounds(raster, reference));
    }
    EXPECT_GT(drawn, 500);
}

}  // namespace
