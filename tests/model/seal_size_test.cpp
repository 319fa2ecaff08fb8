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

TEST(SealSize, TypedSizesInTheirForms) {
    struct Case {
        const char16_t* text;
        double v, h;  // 0: refused
    };
    const Case cases[] = {
        {u"12", 12, 12},        {u"15x12", 15, 12},     {u"15 × 12", 15, 12},
        {u"１５ｘ１２", 15, 12}, {u"12mm", 12, 12},      {u" 10.5 mm ", 10.5, 10.5},
        {u"15X12 mm", 15, 12},  {u"15*12", 15, 12},     {u"", 0, 0},
        {u"x12", 0, 0},         {u"12x", 0, 0},         {u"1x2x3", 0, 0},
        {u"abc", 0, 0},         {u"0", 0, 0},           {u"-3", 0, 0},
        {u"nan", 0, 0},         {u"inf", 0, 0},         {u"12x0", 0, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const std::optional<TSizeMm> got = ParseSizeMm(text);
        if (c.v == 0) {
            EXPECT_FALSE(got) << text.toStdString();
            continue;
        }
        ASSERT_TRUE(got) << text.toStdString();
        EXPECT_EQ(got->Vertical, c.v) << text.toStdString();
        EXPECT_EQ(got->Horizontal, c.h) << text.toStdString();
    }
}

TEST(SealSize, SizeTextShowsOneFigureForEqualSides) {
    EXPECT_EQ(SizeText({12, 12}), QStringLiteral("12.0 mm"));
    EXPECT_EQ(SizeText({11.94, 11.86}), QStringLiteral("11.9 mm"));
    EXPECT_EQ(SizeText({15, 12}), QStringLiteral("15.0 × 12.0 mm"));
}

// 400 pixels are the diameters' limit: at 96 per inch 105.83 mm; 106 mm round to 401.
TEST(SealSize, DiametersOutsideTheRangeAreRefusedWithTheReason) {
    const TDiameterChoice twelve = DiametersForSize({12, 12}, 96);
    EXPECT_EQ(twelve.Vertical, 45);
    EXPECT_EQ(twelve.Horizontal, 45);
    EXPECT_TRUE(twelve.Refusal.isEmpty());
    const TDiameterChoice oval = DiametersForSize({15, 12}, 96);
    EXPECT_EQ(oval.Vertical, 57);
    EXPECT_EQ(oval.Horizontal, 45);
    EXPECT_TRUE(DiametersForSize({105.9, 105.9}, 96).Refusal.isEmpty());  // 400.25 px

    const QString large = DiametersForSize({106, 12}, 96).Refusal;
    EXPECT_TRUE(large.contains(QStringLiteral("106.0 × 12.0 mm"))) << large.toStdString();
    EXPECT_TRUE(large.contains(QStringLiteral("大きすぎます"))) << large.toStdString();
    EXPECT_TRUE(large.contains(QStringLiteral("400 ピクセル（この画面で 105.8 mm）")))
        << large.toStdString();
    const QString small = DiametersForSize({0.1, 0.1}, 96).Refusal;  // 0.38 px
    EXPECT_TRUE(small.contains(QStringLiteral("小さすぎます"))) << small.toStdString();
    EXPECT_TRUE(small.contains(QStringLiteral("0.1 mm"))) << small.toStdString();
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
