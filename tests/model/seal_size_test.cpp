#include "model/seal_size.h"

#include "support/qt_printers.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

// Millimetres to whole pixels, worked by hand: mm / 25.4 × dpi, rounded to the nearest.
TEST(SealSize, MillimetresBecomeWholePixelsAndBack) {
    struct Case {
        double mm;
        int dpi;
        int pixels;
        const char* readout;  // of those pixels
    };
    const Case cases[] = {
        {12.0, 96, 45, "≈ 11.9 mm"},   // 45.35 px; 45 px are 11.906 mm
        {15.0, 96, 57, "≈ 15.1 mm"},   // 56.69 px; 57 px are 15.081 mm
        {10.5, 96, 40, "≈ 10.6 mm"},   // 39.69 px; 40 px are 10.583 mm
        {12.0, 120, 57, "≈ 12.1 mm"},  // 56.69 px; 57 px are 12.065 mm
        {24.0, 96, 91, "≈ 24.1 mm"},   // 90.71 px; 91 px are 24.077 mm
        {25.4, 144, 144, "≈ 25.4 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mm << " mm at " << c.dpi);
        EXPECT_EQ(PixelsForMillimetres(c.mm, c.dpi), c.pixels);
        EXPECT_EQ(ReadoutText(c.pixels, c.dpi), QString::fromUtf8(c.readout));
    }
    EXPECT_EQ(Millimetres(45, 0), 0.0);
    EXPECT_EQ(PixelsForMillimetres(1e300, 96), 1000000000);
}

// 0, negative and one-sided zero sizes are read (as numbers), so that they are refused as
// too small rather than as unreadable.
TEST(SealSize, TypedSizesInTheirForms) {
    struct Case {
        const char16_t* text;
        bool read;
        double v, h;
    };
    const Case cases[] = {
        {u"12", true, 12, 12},         {u"15x12", true, 15, 12},     {u"15 × 12", true, 15, 12},
        {u"１５ｘ１２", true, 15, 12},  {u"12mm", true, 12, 12},      {u" 10.5 mm ", true, 10.5, 10.5},
        {u"15X12 mm", true, 15, 12},   {u"15*12", true, 15, 12},     {u"0", true, 0, 0},
        {u"-3", true, -3, -3},         {u"12x0", true, 12, 0},       {u"", false, 0, 0},
        {u"x12", false, 0, 0},         {u"12x", false, 0, 0},        {u"1x2x3", false, 0, 0},
        {u"abc", false, 0, 0},         {u"nan", false, 0, 0},        {u"inf", false, 0, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const std::optional<TSizeMm> got = ParseSizeMm(text);
        if (!c.read) {
            EXPECT_FALSE(got) << text.toStdString();
            continue;
        }
        ASSERT_TRUE(got) << text.toStdString();
        EXPECT_EQ(got->Vertical, c.v) << text.toStdString();
        EXPECT_EQ(got->Horizontal, c.h) << text.toStdString();
    }
}

// The painted seal's outer size, worked by hand from the frame's rectangle (diameter + 2 pw,
// centred on the 428-pixel raster, divisions truncating) and the pen centred on its
// outline: pw / 2 whole pixels beyond the rectangle on either side.
TEST(SealSize, OuterPixelsAreTheDiameterAndThreeFrameWidths) {
    struct Case {
        int diameter, frameWidth, outer;
    };
    const Case cases[] = {
        {45, 2, 51},    // the defaults: 49-pixel rectangle and 1 pixel of pen each side
        {39, 2, 45},    // 認印 12 at 96 dpi
        {45, 1, 47},    // odd pens: their middle pixel lies on the rectangle's edge
        {45, 3, 53},    {1, 1, 3},     {1, 20, 61},  {400, 2, 406},
        {367, 20, 427}, {368, 20, 428},              // the raster's edge
        {400, 20, 428}, {399, 19, 428},              // cut off there
    };
    for (const Case& c : cases)
        EXPECT_EQ(OuterPixels(c.diameter, c.frameWidth), c.outer)
            << c.diameter << " with " << c.frameWidth;

    TSealDesign oval = NewDesign("A", "A");
    oval.DiameterV = 51;  // 57 px: 15.08 mm
    oval.DiameterH = 39;  // 45 px: 11.91 mm
    const TSizeMm size = OuterSize(oval, 96);
    EXPECT_NEAR(size.Vertical, 57 * 25.4 / 96, 1e-9);
    EXPECT_NEAR(size.Horizontal, 45 * 25.4 / 96, 1e-9);
}

TEST(SealSize, SizeTextShowsOneFigureForEqualSides) {
    EXPECT_EQ(SizeText({12, 12}), QStringLiteral("12.0 mm"));
    EXPECT_EQ(SizeText({11.94, 11.86}), QStringLiteral("11.9 mm"));
    EXPECT_EQ(SizeText({15, 12}), QStringLiteral("15.0 × 12.0 mm"));
}

// A size is the seal's outer size: the diameters are what paints it to the nearest pixel
// with the frame width given. At 96 dpi 12 mm are 45.35 pixels, so 45 painted pixels:
// diameter 39 with a pen of 2, 37 with 3, 43 with 1.
TEST(SealSize, ASizeSetsTheDiametersThatPaintIt) {
    struct Case {
        TSizeMm size;
        int dpi, frameWidth;
        int v, h;
    };
    const Case cases[] = {
        {{12, 12}, 96, 2, 39, 39},     {{12, 12}, 96, 3, 37, 37},
        {{12, 12}, 96, 1, 43, 43},     {{15, 12}, 96, 2, 51, 39},    // 57 and 45 px
        {{12, 18}, 96, 2, 39, 62},     {{12, 12}, 120, 2, 51, 51},   // 68 px; 56.7 px
        {{10.5, 10.5}, 120, 2, 44, 44},                              // 49.6 px
        {{107.5, 107.5}, 96, 2, 400, 400},                           // 406.3 px
        {{1.9, 1.9}, 96, 2, 1, 1},                                   // 7.2 px
        {{113.3, 113}, 96, 20, 368, 367},                            // 428.2 and 427.1 px
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.Vertical << "x" << c.size.Horizontal << " at "
                                        << c.dpi << " with " << c.frameWidth);
        const TDiameterChoice choice = DiametersForSize(c.size, c.dpi, c.frameWidth);
        EXPECT_TRUE(choice.Refusal.isEmpty()) << choice.Refusal.toStdString();
        EXPECT_EQ(choice.Vertical, c.v);
        EXPECT_EQ(choice.Horizontal, c.h);
        EXPECT_EQ(OuterPixels(choice.Vertical, c.frameWidth),
                  PixelsForMillimetres(c.size.Vertical, c.dpi));
    }
}

// What no diameter of 1 to 400 pixels paints is refused, naming the size and the limit in
// millimetres for that frame width: with a pen of 2 the seal runs from 7 pixels (1.9 mm)
// to 406 (107.4 mm); with 20 from 61 (16.1 mm) to the raster's 428 (113.2 mm).
TEST(SealSize, SizesNoDiameterPaintsAreRefusedInMillimetres) {
    struct Case {
        TSizeMm size;
        int frameWidth;
        const char16_t* said;
    };
    const Case cases[] = {
        {{400.0001, 400.0001}, 2, u"大きさ 400.0 mm は大きすぎます。\n枠線の太さ 2 の印影は 107.4 mm までです。"},
        {{107.7, 12}, 2, u"大きさ 107.7 × 12.0 mm は大きすぎます。\n枠線の太さ 2 の印影は 107.4 mm までです。"},
        {{113.5, 113.5}, 20, u"大きさ 113.5 mm は大きすぎます。\n枠線の太さ 20 の印影は 113.2 mm までです。"},
        {{0, 0}, 2, u"大きさ 0.0 mm は小さすぎます。\n枠線の太さ 2 の印影は 1.9 mm 以上です。"},
        {{1.5, 1.5}, 2, u"大きさ 1.5 mm は小さすぎます。\n枠線の太さ 2 の印影は 1.9 mm 以上です。"},
        {{12, 12}, 20, u"大きさ 12.0 mm は小さすぎます。\n枠線の太さ 20 の印影は 16.1 mm 以上です。"},
        {{-3, 1e300}, 2, u"大きさ -3.0 × 1e+300 mm"},
    };
    for (const Case& c : cases) {
        const QString refusal = DiametersForSize(c.size, 96, c.frameWidth).Refusal;
        EXPECT_TRUE(refusal.startsWith(QString::fromUtf16(c.said))) << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(QStringLiteral("ピクセル"))) << refusal.toStdString();
    }
}

TEST(SealSize, SetDiametersTurnsTheMatchBoxOffOnlyForDifferentSides) {
    TSealDesign round = NewDesign("A", "A");
    SetDiameters(round, 57, 57);
    ApplyCouplings(round);
    EXPECT_TRUE(round.MatchDiameter);
    EXPECT_EQ(round.DiameterH, 57);

    TSealDesign oval = NewDesign("A", "A");
    SetDiameters(oval, 57, 45);
    ApplyCouplings(oval);  // the horizontal diameter survives the coupling rules
    EXPECT_FALSE(oval.MatchDiameter);
    EXPECT_EQ(oval.DiameterV, 57);
    EXPECT_EQ(oval.DiameterH, 45);
}

TEST(SealSize, StandardSizesByNameAndFrame) {
    QStringList names;
    for (const TStandardSize& s : StandardSizes()) names << StandardSizeName(s);
    EXPECT_EQ(names, (QStringList{"認印 10.5", "認印 12.0", "銀行印 13.5", "銀行印 15.0",
                                  "実印 15.0", "実印 16.5", "実印 18.0",
                                  "角印 21.0", "角印 24.0", "角印 30.0"}));
    for (const TStandardSize& s : StandardSizes()) {
        const bool square = QString::fromUtf8(s.Kind) == QStringLiteral("角印");
        EXPECT_EQ(SuitsFrame(s, FrameCircle), !square) << names.join(',').toStdString();
        EXPECT_TRUE(SuitsFrame(s, FrameRectangle));
    }

    struct Case {
        const char16_t* text;
        const char16_t* found;  // nullptr: none
    };
    const Case cases[] = {
        {u"認印12", u"認印 12.0"},     {u"認印 12.0 mm", u"認印 12.0"},
        {u"銀行印15", u"銀行印 15.0"}, {u"実印15", u"実印 15.0"},
        {u"実印16.5mm", u"実印 16.5"}, {u"角印２４", u"角印 24.0"},
        {u"認印13", nullptr},          {u"12", nullptr},
        {u"印12", nullptr},            {u"認印", nullptr},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const TStandardSize* got = FindStandardSize(text);
        if (!c.found) {
            EXPECT_EQ(got, nullptr) << text.toStdString();
            continue;
        }
        ASSERT_NE(got, nullptr) << text.toStdString();
        EXPECT_EQ(StandardSizeName(*got), QString::fromUtf16(c.found));
    }
}

// The scale that prints a seal at a height: 15 mm of a 45-pixel seal at 96 per inch are
// 15 / 11.906 = 125.98 %.
TEST(SealSize, ScaleForAHeightInWholePercent) {
    EXPECT_EQ(ScaleForMillimetres(15, 45, 96), 126);
    EXPECT_EQ(ScaleForMillimetres(12, 45, 96), 101);
    EXPECT_EQ(ScaleForMillimetres(11.9, 45, 96), 100);
    EXPECT_EQ(ScaleForMillimetres(5000, 45, 96), 10000);
    EXPECT_EQ(ScaleForMillimetres(0.01, 45, 96), 1);
    EXPECT_EQ(ScaleForMillimetres(0, 45, 96), 100);
    EXPECT_EQ(ScaleForMillimetres(12, 0, 96), 100);
    EXPECT_EQ(ScaleForMillimetres(12, 45, 0), 100);
}

}  // namespace
