#pragma once
// ORVAN_WIDE_VECTORS before a function builds it twice, for the baseline processor and for
// one with AVX2, and picks one as the program loads: the pressed look's passes run over
// every pixel of a 600-dpi seal, and their integer loops take twice the pixels a step in the
// wider vectors. Both give the same numbers. Elsewhere than on x86-64 it is nothing.
// ORVAN_WIDE_VECTORS_INLINING also builds what the function calls into both (GCC's
// flatten); Clang cannot combine the two, so there it is the plain form.
// ORVAN_BASELINE_VECTORS builds the baseline alone, for the tests of that build.
#if defined(ORVAN_BASELINE_VECTORS)
#define ORVAN_WIDE_VECTORS
#define ORVAN_WIDE_VECTORS_INLINING
#elif defined(__x86_64__) && defined(__clang__)
#define ORVAN_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#define ORVAN_WIDE_VECTORS_INLINING ORVAN_WIDE_VECTORS
#elif defined(__x86_64__) && defined(__GNUC__)
#define ORVAN_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#define ORVAN_WIDE_VECTORS_INLINING __attribute__((target_clones("avx2", "default"), flatten))
#else
#define ORVAN_WIDE_VECTORS
#define ORVAN_WIDE_VECTORS_INLINING
#endif

#include <cstring>

namespace orvan {

// A vector of the compiler's vector types read from bytes anywhere in memory. By value, so for
// vectors of 16 bytes or fewer: wider ones would change the calling convention between the
// builds for the two processors.
template <class V>
inline V LoadVector(const void* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace orvan
