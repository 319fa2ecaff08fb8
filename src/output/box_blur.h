#pragma once
#include <cstdint>
#include <vector>

namespace orvan {

// A box blur of the given radius over a width × height plane of one byte a pixel, in place:
// zeros beyond the edges, each mean rounded to the nearest (halves up). A radius below 1
// leaves the plane alone.
void BoxBlur(std::vector<std::uint8_t>& plane, int width, int height, int radius);

}  // namespace orvan
