// The row filters and the choice between them, against values worked out by hand.
#include "output/png_filters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

using namespace orvan;
using F = TFilterType;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Filtered(F type, const Bytes& raw, const Bytes& prior, std::size_t bpp) {
    Bytes out(raw.size());
    ApplyRowFilter(type, raw.data(), prior.data(), out.data(), raw.size(), bpp);
    return out;
}

// Feeds rows through a filterer and returns what it hands to the compressor.
std::vector<Bytes> FilterRows(TFilterSet set, const std::vector<Bytes>& rows, std::size_t bpp) {
    TRowFilterer filterer(set, rows.front().size(), bpp);
    std::vector<Bytes> out;
    for (const Bytes& row : rows) {
        std::memcpy(filterer.RawRow(), row.data(), row.size());
        const auto filtered = filterer.FilterRow();
        out.emplace_back(filtered.begin(), filtered.end());
    }
    return out;
}

}  // namespace

// raw 10 20 30 5 over prior 1 200 30 250, one byte per pixel:
// Average(1) = 20 - (10 + 200) / 2 = -85; Paeth(2): p = 20 + 30 - 200, left is nearest.
TEST(RowFilters, EachTypeByHand) {
    const Bytes raw = {10, 20, 30, 5};
    const Bytes prior = {1, 200, 30, 250};
    EXPECT_EQ(Filtered(F::None, raw, prior, 1), (Bytes{10, 20, 30, 5}));
    EXPECT_EQ(Filtered(F::Sub, raw, prior, 1), (Bytes{10, 10, 10, 231}));
    EXPECT_EQ(Filtered(F::Up, raw, prior, 1), (Bytes{9, 76, 0, 11}));
    EXPECT_EQ(Filtered(F::Average, raw, prior, 1), (Bytes{10, 171, 5, 121}));
    EXPECT_EQ(Filtered(F::Paeth, raw, prior, 1), (Bytes{9, 76, 10, 11}));
}

// Three bytes per pixel: each byte looks back to the same channel of the pixel before.
TEST(RowFilters, LookBackIsOnePixel) {
    const Bytes raw = {10, 20, 30, 15, 20, 25};
    const Bytes prior(6, 0);
    EXPECT_EQ(Filtered(F::Sub, raw, prior, 3), (Bytes{10, 20, 30, 5, 0, 251}));
    EXPECT_EQ(Filtered(F::Average, raw, prior, 3), (Bytes{10, 20, 30, 10, 10, 10}));
    // Paeth with a zero prior row predicts from the left.
    EXPECT_EQ(Filtered(F::Paeth, raw, prior, 3), (Bytes{10, 20, 30, 5, 0, 251}));
}

TEST(RowFilters, RepeatsCountFromTheThirdByte) {
    const std::array<std::uint8_t, 6> row = {7, 7, 1, 7, 1, 2};
    // j = 2: 1 vs 7, 7 no; j = 3: 7 vs 1, 7 yes; j = 4: 1 vs 7, 1 yes; j = 5: no.
    EXPECT_EQ(CountRepeats(row.data(), row.size()), 2u);
    EXPECT_EQ(CountRepeats(row.data(), 2), 0u);
}

// {Sub, Up} over one-byte pixels, 6 bytes a row:
// row 1 (prior all 0): Sub 1 1 1 1 1 1 has 4 repeats, Up 0: Sub;
// row 2, the same bytes: Up gives six 0 with 4 repeats, a tie: the earlier type, Sub;
// row 3: Sub has none, Up 6 255 6 254 3 253 one (j = 2): Up;
// row 4: neither has a repeat, so the choice stays None, though None is not in the set.
TEST(RowFilterChoice, MostRepeatsWinTiesKeepTheEarlierTypeNoneToBeat) {
    const std::vector<Bytes> rows = {
        {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {7, 1, 9, 2, 8, 3}, {1, 2, 4, 8, 16, 32}};
    const std::vector<Bytes> out = FilterRows({F::Sub, F::Up}, rows, 1);
    EXPECT_EQ(out[0], (Bytes{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(out[1], (Bytes{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(out[2], (Bytes{2, 6, 255, 6, 254, 3, 253}));
    EXPECT_EQ(out[3], (Bytes{0, 1, 2, 4, 8, 16, 32}));
}

// A set of one type is used for every row without counting; {None} and {} give None.
TEST(RowFilterChoice, SingleTypeSetsNeedNoChoice) {
    const std::vector<Bytes> rows = {{1, 2, 4, 8, 16, 32}, {1, 2, 4, 8, 16, 32}};
    EXPECT_EQ(FilterRows({F::Paeth}, rows, 1)[1], (Bytes{4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(FilterRows({F::Up}, rows, 1)[1], (Bytes{2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(FilterRows({F::Sub}, rows, 1)[0], (Bytes{1, 1, 1, 2, 4, 8, 16}));
    EXPECT_EQ(FilterRows({F::None}, rows, 1)[1], (Bytes{0, 1, 2, 4, 8, 16, 32}));
    EXPECT_EQ(FilterRows({}, rows, 1)[1], (Bytes{0, 1, 2, 4, 8, 16, 32}));
}

// The prior row is the previous raw row, not the previous filtered one.
TEST(RowFilterChoice, PriorRowIsTheRawRowBefore) {
    const std::vector<Bytes> rows = {{9, 9, 9}, {10, 10, 10}, {12, 12, 12}};
    const std::vector<Bytes> out = FilterRows({F::Up}, rows, 3);
    EXPECT_EQ(out[1], (Bytes{2, 1, 1, 1}));
    EXPECT_EQ(out[2], (Bytes{2, 2, 2, 2}));
}
