#include "model/caption_color.h"

#include <gtest/gtest.h>

using namespace orvan;

// Figures by hand from the WCAG formulas: pure red has luminance 0.2126, so black gives
// (0.2126 + 0.05) / 0.05 = 5.25 and white 1.05 / 0.2626 = 4.0; green 128 has 0.7152 * 0.2159
// = 0.1544, black 4.09, white 5.14.
TEST(CaptionColor, DarkOnLightLightOnDark) {
    struct Case {
        TColor Background;
        TColor Caption;
    };
    const Case cases[] = {
        {clWhite, clBlack},
        {clBlack, clWhite},
        {clRed, clBlack},
        {MakeColor(0, 0, 255), clWhite},      // blue
        {MakeColor(255, 255, 0), clBlack},    // yellow
        {MakeColor(0, 128, 0), clWhite},      // dark green
        {MakeColor(128, 128, 128), clBlack},  // mid grey (luminance 0.2159)
        {MakeColor(128, 0, 0), clWhite},      // maroon
        {MakeColor(212, 208, 200), clBlack},  // a button face
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionColorOn(c.Background), c.Caption) << std::hex << c.Background;
    EXPECT_NEAR(ContrastRatio(RelativeLuminance(clRed), 0.0), 5.25, 0.01);
    EXPECT_NEAR(ContrastRatio(RelativeLuminance(MakeColor(0, 128, 0)), 1.0), 5.14, 0.01);
}

// On every colour of a 16-step cube the caption keeps at least 4.5 : 1.
TEST(CaptionColor, AlwaysReadable) {
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17) {
                const TColor back = MakeColor(r, g, b);
                const double ratio = ContrastRatio(RelativeLuminance(back),
                                                   RelativeLuminance(CaptionColorOn(back)));
                ASSERT_GE(ratio, 4.5) << r << "," << g << "," << b;
            }
}
