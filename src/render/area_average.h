#pragma once
#include <QImage>

#include <cstdint>
#include <vector>

namespace orvan {

// Scaling down by averaging each destination pixel's area (a box filter): a line thinner
// than a destination pixel stays as a fainter line instead of vanishing, as it does when
// rows and columns are dropped.

// One axis of the scaling. The source axis is cut into runs: run k covers source pixels
// [RunEnds[k-1], RunEnds[k]) (the first from 0), the last ends at the source's size S.
// Destination pixel d of D covers source [d * S / D, (d + 1) * S / D), and its share of a
// run is the length of their overlap, in units of 1 / D source pixel: whole numbers that
// add up to S for every destination pixel, so averages come out exact.
struct TAreaShare {
    int Run;
    std::int64_t Weight;
};
struct TAxisShares {
    std::int64_t Total = 0;           // S: the sum of each destination pixel's weights
    int Runs = 0;                     // the number of source runs
    std::vector<TAreaShare> Shares;   // of all destination pixels, in order
    std::vector<std::size_t> First;   // D + 1 entries: pixel d's are [First[d], First[d + 1])
    int Size() const { return int(First.size()) - 1; }
};

// Every source pixel its own run: runs 0 .. sourceSize - 1. Empty shares when a size is not
// positive.
TAxisShares PixelShares(int sourceSize, int destSize);
// Runs of given ends (strictly increasing, the first above 0). Empty shares when there is
// no run or destSize is not positive.
TAxisShares RunShares(const std::vector<std::int64_t>& runEnds, int destSize);

// source scaled to xs.Size() by ys.Size() pixels (Format_RGB32): pixel (dx, dy) is the
// average of the pixels (run x, run y) of source over its shares, weighted by the product
// of the two weights, each channel rounded to nearest. Column x of source is x-run x, row y
// is y-run y. A null image when source has fewer columns or rows than runs. The sums are
// 64-bit: the product of the two totals times 255 must stay below 2^63 (sides below 2^27).
QImage AverageArea(const QImage& source, const TAxisShares& xs, const TAxisShares& ys);

}  // namespace orvan
