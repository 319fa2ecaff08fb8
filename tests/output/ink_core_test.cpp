// The core peeled through only the ink the effects take: what stays joins the ink on both
// sides of a cut, runs thin along the middle, and a patch with ink all round may go whole.
#include "output/ink_core.h"

#include <gtest/gtest.h>

#include "ink_pieces.h"

#include <algorithm>
#include <set>

namespace {

using orvan::InkCoreWithin;

struct TInk {
    int Width, Height;
    std::vector<std::uint8_t> Alpha;
    std::vector<std::uint32_t> May;  // raster order
};

// A bar of ink with the pixels inside [x0, x1) × [y0, y1) allowed to go.
TInk Bar(int width, int height, int barTop, int barBottom, int x0, int x1, int y0, int y1) {
    TInk ink{width, height, std::vector<std::uint8_t>(std::size_t(width * height), 0), {}};
    for (int y = barTop; y < barBottom; ++y)
        for (int x = 0; x < width; ++x) {
            ink.Alpha[std::size_t(y * width + x)] = 255;
            if (x >= x0 && x < x1 && y >= y0 && y < y1) ink.May.push_back(std::uint32_t(y * width + x));
        }
    return ink;
}

// Pieces of 8-connected ink in the plane with the pixels of may that did not stay removed.
int PiecesAfter(const TInk& ink, const std::vector<std::size_t>& stay) {
    ink_test::TInk on{ink.Width, ink.Height, std::vector<bool>(ink.Alpha.size())};
    for (std::size_t i = 0; i < ink.Alpha.size(); ++i) on.On[i] = ink.Alpha[i] >= 128;
    for (const std::uint32_t i : ink.May) on.On[i] = false;
    for (const std::size_t i : stay) on.On[i] = true;
    std::vector<int> label;
    return ink_test::LabelPieces(on, label);
}

TEST(InkCoreWithinTest, ACutThroughABarKeepsAThinPathAlongItsMiddle) {
    // Rows 4 to 16 of ink; columns 20 to 40 may go from edge to edge of the bar.
    const TInk ink = Bar(60, 21, 4, 17, 20, 40, 4, 17);
    const std::vector<std::size_t> stay = InkCoreWithin(ink.Alpha, ink.Width, ink.Height, ink.May);
    EXPECT_EQ(PiecesAfter(ink, stay), 1);
    std::set<int> rows;
    for (const std::size_t i : stay) {
        EXPECT_TRUE(std::binary_search(ink.May.begin(), ink.May.end(), std::uint32_t(i)));
        rows.insert(int(i) / ink.Width);
    }
    EXPECT_LE(stay.size(), 2u * 20u) << "a path, not a band";
    EXPECT_GE(*rows.begin(), 8) << "along the middle of the bar";
    EXPECT_LE(*rows.rbegin(), 12);
}

TEST(InkCoreWithinTest, APatchWithInkAllRoundGoesWhole) {
    // Inside a thick bar, away from the paper: taking it cuts nothing.
    const TInk inner = Bar(60, 40, 2, 38, 20, 40, 12, 28);
    EXPECT_TRUE(InkCoreWithin(inner.Alpha, inner.Width, inner.Height, inner.May).empty());
    // Reaching the paper on one side only: still nothing is cut.
    const TInk bay = Bar(60, 40, 2, 38, 20, 40, 2, 20);
    const std::vector<std::size_t> stay = InkCoreWithin(bay.Alpha, bay.Width, bay.Height, bay.May);
    EXPECT_EQ(PiecesAfter(bay, stay), 1);
    EXPECT_TRUE(stay.empty());
    // Nothing allowed to go: nothing to keep.
    EXPECT_TRUE(InkCoreWithin(bay.Alpha, bay.Width, bay.Height, {}).empty());
}

TEST(InkCoreWithinTest, InkAtTheImagesEdgesAndOnePixelStrokes) {
    // A one-pixel line along the top row, all of it allowed to go: it stays whole.
    TInk line{30, 3, std::vector<std::uint8_t>(90, 0), {}};
    for (int x = 0; x < 30; ++x) line.Alpha[std::size_t(x)] = 200, line.May.push_back(std::uint32_t(x));
    const std::vector<std::size_t> stay = InkCoreWithin(line.Alpha, line.Width, line.Height, line.May);
    EXPECT_EQ(PiecesAfter(line, stay), 1);
    EXPECT_EQ(stay.size(), 30u);
}

}  // namespace
