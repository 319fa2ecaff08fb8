#include "model/font_lists.h"

#include <gtest/gtest.h>

using namespace orvan;

// Heights worked out by hand from |T| + S div 2, T = -S*P/72 truncated toward zero.
TEST(FontListItemHeight, FollowsTheMeasuringRule) {
    struct Case {
        int points, dpi, height;
    };
    const Case cases[] = {
        {12, 96, 22},   // T = -16
        {12, 120, 26},  // T = -20
        {12, 144, 30},  // T = -24
        {11, 96, 19},   // T = -14.67 truncates to -14, not -15; 11 div 2 = 5
        {10, 96, 18},   // T = -13.33 -> -13
        {9, 72, 13},    // T = -9
        {13, 120, 27},  // T = -21.67 -> -21; 13 div 2 = 6
        {1, 96, 1},     // T = -1.33 -> -1; 1 div 2 = 0
        {0, 96, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontListItemHeight(c.points, c.dpi), c.height) << c.points << " pt at " << c.dpi;
}

TEST(FontListItemHeight, HugeValuesDoNotOverflowIntoUndefinedBehaviour) {
    // -S*P wraps as a 32-bit product; the result only has to be well defined and not crash.
    EXPECT_GE(FontListItemHeight(2000000000, 96), 0);
    EXPECT_GE(FontListItemHeight(-12, 96), 0);
}

TEST(FindFace, FirstMatchFromTheTopWithoutRegardToCase) {
    const std::vector<std::string> list = {"Alpha", "IPAGothic", "ipagothic", "Zeta"};
    EXPECT_EQ(FindFace(list, "IPAGOTHIC"), "IPAGothic");
    EXPECT_EQ(FindFace(list, "missing"), "");
    EXPECT_EQ(FindFace(list, ""), "");
    EXPECT_EQ(FirstFace({}), "");
}

// Qt tags a family that several foundries provide ("C059 [UKWN]"); the lists hold the plain
// name, and a record that stored a tagged one still finds it.
TEST(FindFace, ATaggedNameFindsItsPlainFamily) {
    struct Case {
        const char* In;
        const char* Plain;
    };
    const Case cases[] = {
        {"C059 [UKWN]", "C059"},
        {"C059 [urw]", "C059"},
        {"Nimbus Sans [URW]", "Nimbus Sans"},
        {"C059", "C059"},
        {"Standard Symbols PS [URW ]", "Standard Symbols PS"},
        {"Odd [a]b]", "Odd [a]b]"},
        {"Odd []", "Odd []"},
        {"[UKWN]", "[UKWN]"},                     // nothing before the tag
        {"C059 [\x83\x41]", "C059 [\x83\x41]"},  // double-byte characters are no tag
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WithoutFoundryTag(c.In), c.Plain) << c.In;

    const std::vector<std::string> list = {"Bitstream", "C059", "IPAMincho"};
    EXPECT_EQ(FindFace(list, "C059 [UKWN]"), "C059");
    EXPECT_EQ(FindFace(list, "c059 [urw]"), "C059");
    EXPECT_EQ(FindFace({"C059 [urw]", "C059"}, "C059 [urw]"), "C059 [urw]");  // exact first
    EXPECT_EQ(FindFace(list, "Missing [urw]"), "");
}
