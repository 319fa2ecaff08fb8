// The ink's alpha turned about its centre: the same as a bilinear sample of the turn worked
// out in floating point, the identity at 0°, and the same bytes in every later version.
#include "output/ink_turn.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>

#include <cmath>
#include <tuple>

namespace {

using orvan::TAlphaPlane;
using orvan::TurnedAlpha;

// Noise, with blocks of full ink and of paper: a sample taken from the wrong neighbour shows.
TAlphaPlane Noisy(int width, int height, std::uint32_t seed) {
    TAlphaPlane plane{std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height)), width, height};
    for (std::size_t i = 0; i < plane.Alpha.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int x = int(i % std::size_t(width)), y = int(i / std::size_t(width));
        const int block = (x / 7 + y / 5) % 3;
        plane.Alpha[i] = block == 0 ? 255 : block == 1 ? 0 : std::uint8_t(seed >> 24);
    }
    return plane;
}

// The turn from its definition: each pixel's centre turned back about the centres, and the
// four pixels around it weighed by distance, with paper outside.
double Expected(const TAlphaPlane& in, int width, int height, double tilt, int x, int y) {
    const double t = tilt * M_PI / 180.0, c = std::cos(t), s = std::sin(t);
    const double dx = x + 0.5 - width / 2.0, dy = y + 0.5 - height / 2.0;
    const double sx = in.Width / 2.0 + dx * c + dy * s - 0.5, sy = in.Height / 2.0 - dx * s + dy * c - 0.5;
    const double x0 = std::floor(sx), y0 = std::floor(sy), fx = sx - x0, fy = sy - y0;
    auto at = [&](double px, double py) -> double {
        if (px < 0 || py < 0 || px >= in.Width || py >= in.Height) return 0;
        return in.Alpha[std::size_t(py) * std::size_t(in.Width) + std::size_t(px)];
    };
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

TEST(InkTurnTest, SamplesTheTurnBilinearly) {
    struct TCase {
        int Width, Height, TurnedWidth, TurnedHeight;
        double Tilt;
    };
    // Sizes odd and even, one pixel, thin, cropped; every tilt the look allows, and beyond.
    const TCase cases[] = {
        {37, 23, 40, 29, 2.0},    {37, 23, 40, 29, -2.0},   {200, 150, 206, 160, -5.0},
        {200, 150, 214, 170, 5.0}, {64, 64, 66, 66, 0.1},    {64, 64, 64, 64, -0.05},
        {1, 1, 1, 1, 3.0},        {5, 90, 13, 91, 4.5},     {90, 5, 91, 13, -4.5},
        {50, 50, 30, 30, 3.7},    {120, 80, 130, 100, 7.0}, {60, 40, 80, 70, 20.0},
    };
    for (const TCase& c : cases) {
        const TAlphaPlane in = Noisy(c.Width, c.Height, std::uint32_t(c.Width * 31 + c.Height));
        const TAlphaPlane out = TurnedAlpha(in, c.TurnedWidth, c.TurnedHeight, c.Tilt);
        ASSERT_EQ(out.Width, c.TurnedWidth);
        ASSERT_EQ(out.Height, c.TurnedHeight);
        ASSERT_EQ(out.Alpha.size(), std::size_t(c.TurnedWidth) * std::size_t(c.TurnedHeight));
        int worst = 0, worstX = 0, worstY = 0;
        for (int y = 0; y < out.Height; ++y)
            for (int x = 0; x < out.Width; ++x) {
                const double want = Expected(in, out.Width, out.Height, c.Tilt, x, y);
                const int off = int(std::lround(std::abs(out.Alpha[std::size_t(y * out.Width + x)] - want)));
                if (off > worst) worst = off, worstX = x, worstY = y;
            }
        // Places rounded to 1/65536 of a pixel and weights to 1/256: a level or two.
        EXPECT_LE(worst, 2) << c.Width << "x" << c.Height << " by " << c.Tilt << "°, at " << worstX << ","
                            << worstY;
    }
}

TEST(InkTurnTest, NoTurnKeepsEveryByte) {
    for (const auto& [width, height] :
         {std::pair{37, 23}, std::pair{64, 64}, std::pair{1, 1}, std::pair{2, 9}}) {
        const TAlphaPlane in = Noisy(width, height, 5);
        EXPECT_EQ(TurnedAlpha(in, width, height, 0.0).Alpha, in.Alpha) << width << "x" << height;
    }
    // No angle at all is no turn.
    EXPECT_EQ(TurnedAlpha(Noisy(9, 7, 3), 9, 7, std::nan("")).Alpha, Noisy(9, 7, 3).Alpha);
    // Nothing to turn, or nowhere to put it.
    EXPECT_EQ(TurnedAlpha({}, 3, 2, 2.0).Alpha, std::vector<std::uint8_t>(6, 0));
    EXPECT_TRUE(TurnedAlpha(Noisy(4, 4, 1), 0, 5, 2.0).Alpha.empty());
}

// The painted image turned as it stands: only each pixel's alpha is read, and nothing past a
// row's last pixel (the padding here is full ink, which would show).
TEST(InkTurnTest, PixelsTurnAsTheirAlpha) {
    for (const auto& [width, height, tilt] : {std::tuple{97, 61, -2.3}, std::tuple{1, 1, 3.0}, std::tuple{40, 90, 4.9}}) {
        const TAlphaPlane in = Noisy(width, height, 11);
        const int stride = width + 3;
        std::vector<std::uint32_t> pixels(std::size_t(stride) * std::size_t(height), 0xFFFFFFFFu);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[std::size_t(y * stride + x)] =
                    std::uint32_t(in.Alpha[std::size_t(y * width + x)]) << 24 | std::uint32_t(x * 977 + y) % 0xFFFFFF;
        const int turnedWidth = width + 6, turnedHeight = height + 5;
        const TAlphaPlane out =
            orvan::TurnedPixelsAlpha(reinterpret_cast<const std::uint8_t*>(pixels.data()), std::size_t(stride) * 4,
                                     width, height, turnedWidth, turnedHeight, tilt);
        EXPECT_EQ(out.Alpha, TurnedAlpha(in, turnedWidth, turnedHeight, tilt).Alpha) << width << "x" << height;
    }
}

// Users keep their looks: a tilted seal's bytes stay as they are in later versions.
TEST(InkTurnTest, TurnsStayAsPinned) {
    const TAlphaPlane out = TurnedAlpha(Noisy(97, 61, 42), 101, 67, -2.3);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(out.Alpha.data()), int(out.Alpha.size())),
        QCryptographicHash::Sha256);
    EXPECT_EQ(digest.toHex().left(16).toStdString(), "917e7a105ea07ae3");
}

}  // namespace
