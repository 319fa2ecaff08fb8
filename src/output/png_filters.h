#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace orvan {

// The row filter types of the PNG standard; the value is the filter-type byte of a row.
enum class TFilterType : std::uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

constexpr TFilterType kAllFilterTypes[] = {TFilterType::None, TFilterType::Sub, TFilterType::Up,
                                           TFilterType::Average, TFilterType::Paeth};

// A set of filter types the encoder may choose from.
class TFilterSet {
public:
    constexpr TFilterSet() = default;
    constexpr TFilterSet(std::initializer_list<TFilterType> types) {
        for (TFilterType t : types) bits_ = std::uint8_t(bits_ | Bit(t));
    }
    constexpr bool Has(TFilterType t) const { return (bits_ & Bit(t)) != 0; }
    constexpr int Count() const {
        int n = 0;
        for (TFilterType t : kAllFilterTypes) n += Has(t) ? 1 : 0;
        return n;
    }
    constexpr bool operator==(const TFilterSet&) const = default;

private:
    static constexpr std::uint8_t Bit(TFilterType t) { return std::uint8_t(1u << unsigned(t)); }
    std::uint8_t bits_ = 0;
};

// Writes filter t of raw into out (rowBytes bytes each). prior is the previous raw row
// (all zeros for the top row); bpp is the distance the filters look back; bytes left of
// the row start count as 0.
void ApplyRowFilter(TFilterType t, const std::uint8_t* raw, const std::uint8_t* prior,
                    std::uint8_t* out, std::size_t rowBytes, std::size_t bpp);

// The choice measure: the positions j = 2 ... size - 1 where row[j] equals row[j - 1] or
// row[j - 2].
std::size_t CountRepeats(const std::uint8_t* row, std::size_t size);

// Filters the rows of one image in turn, choosing each row's filter from a set:
// {None} or an empty set gives None; a set of one type gives that type; otherwise every
// type of the set is tried in the order None, Sub, Up, Average, Paeth and the one with the
// most repeats wins, None with a count of 0 being the choice to beat, ties keeping the
// earlier type. Buffers are allocated once, and only for the filters in the set.
class TRowFilterer {
public:
    TRowFilterer(TFilterSet set, std::size_t rowBytes, std::size_t bpp);

    // The buffer the caller fills with the next raw row (rowBytes bytes).
    std::uint8_t* RawRow() { return raw_.data() + 1; }

    // Filters the row in RawRow(): the filter-type byte followed by the filtered row, valid
    // until the next call. The raw row then becomes the prior row of the next one.
    std::span<const std::uint8_t> FilterRow();

private:
    std::uint8_t* OutputFor(TFilterType t) { return out_[std::size_t(t)].data(); }

    TFilterSet set_;
    std::size_t rowBytes_;
    std::size_t bpp_;
    bool needsPrior_;
    // Each buffer holds the filter-type byte in front of the row, so the chosen one goes
    // to the compressor in one piece.
    std::vector<std::uint8_t> raw_;
    std::vector<std::uint8_t> prior_;
    std::vector<std::uint8_t> out_[5];
};

}  // namespace orvan
