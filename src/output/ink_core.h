#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvan {

// A thin core of the ink (alpha of at least a half) with the connections of the ink: the
// ink is peeled from the outside inwards, in the order of its distance from the paper (a
// 3-4 chamfer), one removable pixel at a time, so every piece keeps one connected core
// reaching towards each of its ends. alpha is width × height, a byte a pixel. Returns the
// core's pixels as indices into alpha, in no particular order: the core is thin, so its few
// pixels are cheaper to visit than the plane. The order of the peeling decides the core,
// and the pressed patterns users keep depend on it.
std::vector<std::size_t> InkCore(const std::vector<std::uint8_t>& alpha, int width, int height);

// The same peeling over only the pixels of may (indices into alpha, in raster order, each of
// ink): the rest of the ink stays whole. Returns the pixels of may that must stay for the ink
// to keep its connections; holes may open (a pixel with ink all round can go). Peeled from
// the paper inwards, so what stays runs along the middle of the stroke.
std::vector<std::size_t> InkCoreWithin(const std::vector<std::uint8_t>& alpha, int width, int height,
                                       const std::vector<std::uint32_t>& may);

}  // namespace orvan
