#pragma once
#include <cstdint>
#include <vector>

// The one arithmetic rule of the seal's geometry (frames, text areas, line sharing): signed
// 32-bit integers, every scaling multiplied first and divided last, every division
// truncating toward zero. Overflow wraps as the 32-bit values do instead of being undefined:
// proportions come from an editable settings file and may be absurd.
namespace orvan::seal_math {

inline std::int32_t Wrap(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
inline int Add(int a, int b) { return Wrap(std::int64_t(a) + b); }
inline int Sub(int a, int b) { return Wrap(std::int64_t(a) - b); }
inline int Mul(int a, int b) { return Wrap(std::int64_t(a) * b); }
// Truncates toward zero; 0 for a divisor of 0, which no caller passes on purpose.
inline int Div(int a, int b) { return b == 0 ? 0 : Wrap(std::int64_t(a) / b); }

// The sizes of the lines across the writing direction (columns of a vertical seal, rows of a
// horizontal one or of a date stamp): each line's largest extent shared out of the available
// length in proportion. Empty when the extents add up to 0.
std::vector<int> ShareLines(const std::vector<int>& largest, int available);

}  // namespace orvan::seal_math
