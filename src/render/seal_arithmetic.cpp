/*
 * Shares an available length among lines in proportion to their extents, using wrapping 32-bit
 * arithmetic.
 */
#include "render/seal_arithmetic.h"

namespace orvan::seal_math {

std::vector<int> ShareLines(const std::vector<int>& largest, int available) {
    int sum = 0;
    for (int v : largest) sum = Add(sum, v);
    if (sum == 0) return {};
    std::vector<int> shared;
    shared.reserve(largest.size());
    // Multiplies before dividing: extents 1 and 3 sharing 100 give 25 and 75.
    for (int v : largest) shared.push_back(Div(Mul(available, v), sum));
    return shared;
}

}  // namespace orvan::seal_math
