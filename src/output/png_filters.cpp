/*
 * Turns raw PNG image rows into filtered rows. ApplyRowFilter computes one of the five standard
 * filters byte by byte, CountRepeats scores a filtered row, and TRowFilterer keeps the raw, prior
 * and per-filter buffers of one image and picks each row's filter. A caller fills RawRow(), then
 * calls FilterRow(), whose span stays valid until the next call. When the set holds Up, Average or
 * Paeth, the raw and prior buffers swap after each row, so rows must be fed top to bottom.
 */
#include "output/png_filters.h"

#include <cstdlib>

namespace orvan {
namespace {

// The predictor picks the neighbour closest to left + above - upperLeft, with ties going to left
// and then to above. For example, left 10, above 20 and upper-left 15 give p = 15 and distances 5,
// 5 and 0, so upper-left wins.
std::uint8_t Paeth(int left, int above, int upperLeft) {
    const int p = left + above - upperLeft;
    const int pa = std::abs(p - left);
    const int pb = std::abs(p - above);
    const int pc = std::abs(p - upperLeft);
    if (pa <= pb && pa <= pc) return std::uint8_t(left);
    if (pb <= pc) return std::uint8_t(above);
    return std::uint8_t(upperLeft);
}

}  // namespace

void ApplyRowFilter(TFilterType t, const std::uint8_t* raw, const std::uint8_t* prior,
                    std::uint8_t* out, std::size_t rowBytes, std::size_t bpp) {
    // head keeps a row shorter than bpp within bounds. Those first bytes take 0 for their left and
    // upper-left neighbours, so Average subtracts prior/2 alone: a prior byte of 201 gives 100.
    const std::size_t head = std::min(bpp, rowBytes);  // bytes with nothing to their left
    switch (t) {
    case TFilterType::None:
        for (std::size_t i = 0; i < rowBytes; ++i) out[i] = raw[i];
        break;
    case TFilterType::Sub:
        for (std::size_t i = 0; i < head; ++i) out[i] = raw[i];
        for (std::size_t i = head; i < rowBytes; ++i)
            out[i] = std::uint8_t(raw[i] - raw[i - bpp]);
        break;
    case TFilterType::Up:
        for (std::size_t i = 0; i < rowBytes; ++i) out[i] = std::uint8_t(raw[i] - prior[i]);
        break;
    case TFilterType::Average:
        for (std::size_t i = 0; i < head; ++i) out[i] = std::uint8_t(raw[i] - prior[i] / 2);
        for (std::size_t i = head; i < rowBytes; ++i)
            out[i] = std::uint8_t(raw[i] - (unsigned(raw[i - bpp]) + prior[i]) / 2);
        break;
    case TFilterType::Paeth:
        for (std::size_t i = 0; i < head; ++i) out[i] = std::uint8_t(raw[i] - Paeth(0, prior[i], 0));
        for (std::size_t i = head; i < rowBytes; ++i)
            out[i] = std::uint8_t(raw[i] - Paeth(raw[i - bpp], prior[i], prior[i - bpp]));
        break;
    }
}

// Row {5, 5, 7, 5} counts 1, because at j = 3 the 5 matches row[1]. A row under three bytes counts
// 0.
std::size_t CountRepeats(const std::uint8_t* row, std::size_t size) {
    std::size_t n = 0;
    for (std::size_t j = 2; j < size; ++j)
        if (row[j] == row[j - 1] || row[j] == row[j - 2]) ++n;
    return n;
}

TRowFilterer::TRowFilterer(TFilterSet set, std::size_t rowBytes, std::size_t bpp)
    : set_(set), rowBytes_(rowBytes), bpp_(bpp),
      needsPrior_(set.Has(TFilterType::Up) || set.Has(TFilterType::Average) ||
                  set.Has(TFilterType::Paeth)),
      raw_(rowBytes + 1, 0) {
    // Sub and None never read the row above, so the prior buffer exists only for Up, Average and
    // Paeth; otherwise FilterRow passes nullptr.
    if (needsPrior_) prior_.assign(rowBytes + 1, 0);
    for (TFilterType t : kAllFilterTypes) {
        if (t == TFilterType::None || !set_.Has(t)) continue;
        // Byte 0 of each output buffer is set to its type once here, so filtering later rewrites
        // only the bytes after it.
        out_[std::size_t(t)].assign(rowBytes + 1, 0);
        out_[std::size_t(t)][0] = std::uint8_t(t);
    }
}

std::span<const std::uint8_t> TRowFilterer::FilterRow() {
    const std::uint8_t* raw = raw_.data() + 1;
    const std::uint8_t* prior = needsPrior_ ? prior_.data() + 1 : nullptr;

    // raw_[0] stays 0, the None type byte, so the raw buffer is the None output.
    const std::uint8_t* chosen = raw_.data();
    // A single non-None type is applied without scoring. {None} or an empty set reaches neither
    // branch and sends the raw buffer.
    if (set_.Count() == 1 && !set_.Has(TFilterType::None)) {
        for (TFilterType t : kAllFilterTypes) {
            if (!set_.Has(t)) continue;
            ApplyRowFilter(t, raw, prior, OutputFor(t) + 1, rowBytes_, bpp_);
            chosen = OutputFor(t);
        }
    } else if (set_.Count() > 1) {
        std::size_t bestCount = 0;
        for (TFilterType t : kAllFilterTypes) {
            if (!set_.Has(t)) continue;
            const std::uint8_t* candidate = raw_.data();
            if (t != TFilterType::None) {
                ApplyRowFilter(t, raw, prior, OutputFor(t) + 1, rowBytes_, bpp_);
                candidate = OutputFor(t);
            }
            const std::size_t count = CountRepeats(candidate + 1, rowBytes_);
            // The strict > keeps the earlier type on a tie. If the set lacks None and every count
            // is 0, the raw row still goes out as None.
            if (count > bestCount) {
                bestCount = count;
                chosen = candidate;
            }
        }
    }
    // Both raw_ and prior_ were created with byte 0 at 0, so after the swap the raw buffer still
    // carries the None type byte. The span keeps pointing at the old raw storage, which
    // std::vector::swap leaves in place under prior_.
    const std::span<const std::uint8_t> result(chosen, rowBytes_ + 1);
    // The raw row becomes the prior one; the chosen output stays where it is until the
    // next row, as the raw buffer is only written through RawRow() after this returns.
    if (needsPrior_) raw_.swap(prior_);
    return result;
}

}  // namespace orvan
