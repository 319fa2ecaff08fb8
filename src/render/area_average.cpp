/*
 * Computes box-filter weights for one axis, then applies two such axes to scale an image down.
 * RunShares walks destination pixels and source runs together in units of 1/D source pixel, giving
 * each destination pixel a list of (run, weight). AverageArea first sums each contributing source
 * row across x with the x weights. It then accumulates those rows with the y weights and divides
 * by the product of the two totals, rounding to nearest.
 */
#include "render/area_average.h"

#include <algorithm>
#include <numeric>

namespace orvan {
namespace {

using i64 = std::int64_t;

}  // namespace

TAxisShares PixelShares(int sourceSize, int destSize) {
    if (sourceSize <= 0) return {};
    std::vector<i64> ends(static_cast<std::size_t>(sourceSize));
    // Ends 1, 2, ..., sourceSize make run k exactly source pixel k.
    std::iota(ends.begin(), ends.end(), i64(1));
    return RunShares(ends, destSize);
}

TAxisShares RunShares(const std::vector<i64>& runEnds, int destSize) {
    TAxisShares axis;
    if (runEnds.empty() || destSize <= 0) return axis;
    const i64 s = runEnds.back();
    const i64 d = destSize;
    const int runs = int(runEnds.size());
    auto start = [&](int k) { return k == 0 ? i64(0) : runEnds[std::size_t(k - 1)]; };
    axis.Total = s;
    axis.Runs = runs;
    axis.First.reserve(std::size_t(destSize) + 1);
    int k = 0;  // the first run that reaches into the current destination pixel
    for (i64 pixel = 0; pixel < d; ++pixel) {
        axis.First.push_back(axis.Shares.size());
        // In units of 1/D, destination pixel p covers [p*S, (p+1)*S) and run j covers [start*D,
        // end*D). With S 3 and D 2, pixel 0 takes 2 from run 0 and 1 from run 1; pixel 1 takes 1
        // from run 1 and 2 from run 2; each sums to 3.
        const i64 lo = pixel * s;
        const i64 hi = lo + s;
        // The scan starts from the first run still reaching into this pixel and stops at the first
        // run starting at or beyond its end; zero-width overlaps are skipped.
        for (int j = k; j < runs && start(j) * d < hi; ++j) {
            const i64 w = std::min(hi, runEnds[std::size_t(j)] * d) - std::max(lo, start(j) * d);
            if (w > 0) axis.Shares.push_back({j, w});
        }
        while (k < runs && runEnds[std::size_t(k)] * d <= hi) ++k;
    }
    // This closing entry lets First[d + 1] bound the last pixel's shares.
    axis.First.push_back(axis.Shares.size());
    return axis;
}

QImage AverageArea(const QImage& sourceImage, const TAxisShares& xs, const TAxisShares& ys) {
    const int width = std::max(xs.Size(), 0);
    const int height = std::max(ys.Size(), 0);
    if (width == 0 || height == 0) return {};
    // Run indices are used directly as column and row numbers, so the source needs at least that
    // many of each.
    if (sourceImage.width() < xs.Runs || sourceImage.height() < ys.Runs) return {};
    QImage out(width, height, QImage::Format_RGB32);
    if (out.isNull()) return {};
    const QImage source = sourceImage.format() == QImage::Format_RGB32
                              ? sourceImage
                              : sourceImage.convertToFormat(QImage::Format_RGB32);
    // Each destination pixel's weights sum to xs.Total along x and ys.Total along y, so their
    // product is the common divisor.
    const i64 total = xs.Total * ys.Total;
    std::vector<i64> across(3 * std::size_t(width));  // one source row, averaged across
    std::vector<i64> sum(3 * std::size_t(width));
    for (int dy = 0; dy < height; ++dy) {
        std::fill(sum.begin(), sum.end(), 0);
        for (std::size_t i = ys.First[std::size_t(dy)]; i < ys.First[std::size_t(dy) + 1]; ++i) {
            const TAreaShare row = ys.Shares[i];
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row.Run));
            std::fill(across.begin(), across.end(), 0);
            for (int dx = 0; dx < width; ++dx) {
                i64* a = &across[3 * std::size_t(dx)];
                for (std::size_t j = xs.First[std::size_t(dx)]; j < xs.First[std::size_t(dx) + 1];
                     ++j) {
                    const QRgb c = in[xs.Shares[j].Run];
                    const i64 w = xs.Shares[j].Weight;
                    a[0] += w * qRed(c);
                    a[1] += w * qGreen(c);
                    a[2] += w * qBlue(c);
                }
            }
            // Each contributing source row is first averaged across, then added with its y weight.
            for (std::size_t j = 0; j < sum.size(); ++j) sum[j] += row.Weight * across[j];
        }
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(dy));
        for (int dx = 0; dx < width; ++dx) {
            const i64* a = &sum[3 * std::size_t(dx)];
            // Adding half the total rounds to nearest; the sums are non-negative, so integer
            // division truncates downward.
            auto channel = [&](int c) { return int((a[c] + total / 2) / total); };
            line[dx] = qRgb(channel(0), channel(1), channel(2));
        }
    }
    return out;
}

}  // namespace orvan
