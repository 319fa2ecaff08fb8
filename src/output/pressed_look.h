#pragma once
#include <QImage>

#include <cstdint>
#include <vector>

namespace orvan {

// The ways a look makes its picture: 1 until 2026-12; 2 since (faster, the same effects); 3
// since 2026-12-15 (2's effects; at 600 dpi and finer the ink is drawn upright and its pixels
// turned by the tilt, which is faster than drawing it turned).
constexpr int kFirstPressVersion = 1;
constexpr int kTurnedPixelsVersion = 3;
constexpr int kPressVersion = 3;  // the newest

// How a seal pressed by hand looks: voids in the ink, a slight tilt, uneven ink and soft,
// rough edges. Everything is off by default; one seed decides the whole pattern, so the
// same design, settings and seed give the same picture on every run.
struct TPressedLook {
    int Kasure = 0;   // ink voids and thin patches, 0 (off) to 100
    int Nijimi = 0;   // uneven density and soft, rough edges, 0 (off) to 100
    double Tilt = 0;  // degrees about the seal's centre, -5 to +5; positive turns clockwise
    std::uint32_t Seed = 0;
    // Which way the seed makes its pattern. A seed keeps its picture in its version; newer
    // versions are faster, and new seeds take the newest.
    int Version = kPressVersion;

    // Whether the ink itself changes (what vector outputs cannot express).
    bool ChangesInk() const { return Kasure > 0 || Nijimi > 0; }
    bool IsOff() const { return !ChangesInk() && Tilt == 0; }
    bool operator==(const TPressedLook&) const = default;
};

constexpr int kMaxPressStrength = 100;
constexpr double kMaxTiltDegrees = 5.0;

// The look with every value brought into its range (hand-edited settings, absurd calls).
TPressedLook ClampedLook(TPressedLook look);

// A fresh seed for "別の模様": from the clock and the process, never from the look's own.
std::uint32_t NewPressSeed();

// The seed for the nth press of one pattern (pages stamped with a new pattern each): the
// look's own seed for n = 0, then a seed derived from it and n.
std::uint32_t NthPressSeed(std::uint32_t seed, int n);

// The scale the effects work at: their clusters follow the seal's real size, their edges
// the resolution, so a 600-dpi file and a print of the same seal look alike.
struct TPressScale {
    double PixelsPerMm = 96.0 / 25.4;
    double SealMm = 12.0;  // the seal's larger outer side
};

// Applies the voids and the uneven ink to ink, an image in Format_ARGB32 whose alpha is the
// ink's coverage (the colour channels are kept as they are), in place: the tilt is the
// caller's, drawn before. The pattern is placed from the image's centre. Strokes survive up
// to Kasure 50: a thin connected core of every piece of ink (alpha of at least a half) keeps
// its ink, so no void cuts a stroke through; above 50 that core fades too. Uses integer
// arithmetic only, so the result is the same on every machine. Images of another format are
// left alone. Version 1 reads every noise layer at every pixel and keeps a core of all the
// ink; version 2 reads the voids and the density on a grid of about 0.2 mm, roughens the
// edge with a noise of one pixel, and keeps a core only through the ink the effects take
// below a half; version 3's effects are version 2's.
void PressInk(QImage& ink, const TPressedLook& look, const TPressScale& scale);

// The same on the ink's alpha alone, width × height, a byte a pixel.
void PressAlpha(std::vector<std::uint8_t>& alpha, int width, int height, const TPressedLook& look,
                const TPressScale& scale);

}  // namespace orvan
