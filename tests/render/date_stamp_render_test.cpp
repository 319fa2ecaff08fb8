#include <gtest/gtest.h>

#include <QPainter>

#include "model/char_box_options.h"
#include "render/settings_cache.h"
#include "render/band_layout.h"
#include "render/raster.h"
#include "render/seal_render.h"
#include "render_test_support.h"
#include "support/temp_folder.h"

using namespace orvan;
using namespace render_test;

namespace {

constexpr TCalendarDate kDay{2026, 12, 14};

TSealDesign DateStamp() {
    TSealDesign d = NewDateStampDesign("IPAGothic", "IPAGothic", 68);
    d.StampDate = kDay;
    return d;
}

class DateStampRenderTest : public ::testing::Test {
protected:
    QImage Render(const TSealDesign& design, TRenderResult* result = nullptr) {
        return RenderedSeal(design, folder_.path(), result);
    }
    TempFolder folder_;
};

// The fields are replaced before the text box's wrapping, the units and the layout: a text
// of fields is laid out exactly as the same text with the dates typed in.
TEST_F(DateStampRenderTest, FieldsAreReplacedBeforeWrappingAndMeasuring) {
    for (int shape : {FrameCircle, FrameDateStamp}) {
        SCOPED_TRACE(shape);
        TSealDesign withFields = IpaDesign();
        TSealDesign typed = IpaDesign();
        withFields.FrameShape = typed.FrameShape = shape;
        withFields.Direction = typed.Direction = HorizontalLeftToRight;
        withFields.StampDate = kDay;
        QString fields, dates;
        for (int i = 0; i < 4; ++i) {
            fields += QStringLiteral("{日付:yyyy年mm月dd日}{日付:和暦略}");
            dates += QStringLiteral("2026年12月14日R8.12.14");
        }
        withFields.Lines = Sjis(fields);
        typed.Lines = Sjis(dates);
        const TRenderResult a = LayoutSeal(withFields, CurrentCharBoxOptions(folder_.path()));
        const TRenderResult b = LayoutSeal(typed, CurrentCharBoxOptions(folder_.path()));
        EXPECT_EQ(a.Lines, b.Lines);
        EXPECT_GT(a.Lines.size(), 1u);  // the dates wrap, not the fields
        EXPECT_EQ(a.GlyphUnits, b.GlyphUnits);
        EXPECT_EQ(a.GlyphBoxes, b.GlyphBoxes);
        EXPECT_TRUE(a.UnreadableDateFields.empty());
        EXPECT_EQ(Render(withFields), Render(typed));
    }
}

TEST_F(DateStampRenderTest, StampDateChoosesTheDayAndUnreadableFieldsAreReported) {
    TSealDesign d = DateStamp();
    TRenderResult result;
    Render(d, &result);
    EXPECT_EQ(result.Lines[1], "26.12.14");
    d.StampDate = TCalendarDate{2019, 5, 1};
    d.Lines = Sjis(QStringLiteral("{日付:和暦}\r\n{日付:??}"));
    Render(d, &result);
    EXPECT_EQ(result.Lines[0], Sjis(QStringLiteral("令和元.5.1")));
    EXPECT_EQ(result.Lines[1], Sjis(QStringLiteral("{日付:??}")));
    EXPECT_EQ(result.UnreadableDateFields, std::vector<std::string>{Sjis(QStringLiteral("{日付:??}"))});
    // No date given: today's.
    d.StampDate.reset();
    d.Lines = Sjis(QStringLiteral("{日付:yyyy-mm-dd}"));
    Render(d, &result);
    EXPECT_EQ(QString::fromLatin1(result.Lines[0]), FormatIsoDate(Today()));
}

// The lines are the frame's ink across the whole chord; the text sits in the bands.
TEST_F(DateStampRenderTest, LinesAndTextInTheirBands) {
    const TSealDesign d = DateStamp();
    TRenderResult result;
    const QImage seal = Render(d, &result);
    const std::vector<TRect> lines = {{180, 201, 248, 203}, {180, 224, 248, 226}};
    ASSERT_EQ(result.BandLines, lines);
    for (const TRect& line : lines)
        for (int y = line.Top; y < line.Bottom; ++y)
            for (int x = line.Left; x < line.Right; ++x)
                ASSERT_EQ(PixelOf(seal, x, y), clRed) << x << "," << y;
    // Each band holds ink of its text, and nothing but ink and white is painted.
    const TRect inside = InsideRing(d, kSealWidth, kSealHeight);
    EXPECT_TRUE(InkOf(seal, clRed, inside.Left + 8, inside.Top + 4, inside.Right - 8, 200).Found());
    EXPECT_TRUE(InkOf(seal, clRed, inside.Left + 2, 204, inside.Right - 2, 224).Found());
    EXPECT_TRUE(InkOf(seal, clRed, inside.Left + 8, 227, inside.Right - 8, inside.Bottom - 4).Found());
    EXPECT_EQ(ColoursOf(seal), (std::set<TColor>{clRed, clWhite}));
    // Glyphs are drawn in rows whatever the direction.
    TSealDesign vertical = d;
    vertical.Direction = VerticalRightToLeft;
    EXPECT_EQ(Render(vertical), seal);
}

// Inverted: the inside is ink, the lines and the text are in the background colour, and the
// lines stop inside the ring.
TEST_F(DateStampRenderTest, InvertedLinesAreCutOutOfTheInk) {
    TSealDesign d = DateStamp();
    d.Inverted = true;
    const QImage seal = Render(d);
    const TRect inside = InsideRing(d, kSealWidth, kSealHeight);
    const TRect cut = ChordRect(inside, 201, 2);
    for (int x = cut.Left; x < cut.Right; ++x) EXPECT_EQ(PixelOf(seal, x, 201), clWhite) << x;
    EXPECT_EQ(PixelOf(seal, cut.Left - 1, 201), clRed);
    EXPECT_EQ(PixelOf(seal, cut.Right, 201), clRed);
}

// The same drawing through a painter at twice the scale covers the lines' doubled rows; as
// ink alone (a transparent PNG) an inverted stamp's lines are holes.
TEST_F(DateStampRenderTest, PaintedAtOtherScalesAndAsInkOnly) {
    const TSealDesign d = DateStamp();
    const TRenderResult layout = LayoutSeal(d, CurrentCharBoxOptions(folder_.path()));
    QImage big(2 * kSealWidth, 2 * kSealHeight, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        QPainter painter(&big);
        PaintSeal(painter, d, layout, {2.0, false, false});
    }
    for (int x = 2 * 182; x < 2 * 246; ++x) EXPECT_EQ(PixelOf(big, x, 2 * 201 + 3), clRed) << x;

    TSealDesign inverted = d;
    inverted.Inverted = true;
    QImage ink(kSealWidth, kSealHeight, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        PaintSeal(painter, inverted, layout, {1.0, false, true});
    }
    EXPECT_EQ(qAlpha(ink.pixel(214, 201)), 0);  // a line
    EXPECT_EQ(qAlpha(ink.pixel(214, 203)), 255);  // below the line, above the date: ink
}

}  // namespace
