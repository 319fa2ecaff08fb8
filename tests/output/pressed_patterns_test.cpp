// The pressed look's patterns, pinned: users keep their seeds. Built twice, into the output
// tests and into the baseline tests, where the passes are built for the baseline processor
// alone (no AVX2 clones), so both builds are held to the same bytes.
#include "output/pressed_look.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <algorithm>

using namespace orvan;

namespace {

// Ink drawn from integer sums alone: a soft ring, a bar and a block, with partial alpha on
// their edges, placed by fractions of the image so that every size has them; the block
// reaches the image's right edge.
QImage SoftInk(int width, int height) {
    QImage ink(width, height, QImage::Format_ARGB32);
    ink.fill(0);
    const int cx = width / 2, cy = height / 2;
    const int outer = std::min(width, height) * 45 / 100, inner = outer * 80 / 100;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int d2 = 16 * ((x - cx) * (x - cx) + (y - cy) * (y - cy));
            int a = 0;
            if (d2 <= 16 * outer * outer && d2 >= 16 * inner * inner) a = 255;
            else if (d2 <= 16 * (outer + 1) * (outer + 1) && d2 >= 16 * (inner - 1) * (inner - 1))
                a = 96 + (x * 7 + y * 3) % 64;
            if (y >= height * 3 / 10 && y < height * 3 / 10 + std::max(1, height / 25)) a = std::max(a, 255);
            if (x >= width * 8 / 10 && y >= height / 2 && y < height * 7 / 10) a = std::max(a, 200);
            if (a) ink.setPixel(x, y, unsigned(a) << 24 | 0xC00000u);
        }
    return ink;
}

// Users keep their seeds, so every pattern is pinned, not only one, in every version: sizes
// odd and even and down to one pixel, ink touching the border, bleeds from one pixel to
// eight, grids of one to sixteen pixels, every strength band of かすれ and にじみ.
TEST(PressedPatternTest, PatternsStayAsPinned) {
    struct TCase {
        int Width, Height;
        TPressedLook Look;
        TPressScale Scale;
        const char* Digests[2];  // version 1, versions 2 and 3 (whose effects are the same)
    };
    const TCase cases[] = {
        {211, 173, {40, 20, 0, 7}, {600 / 25.4, 18}, {"9b09f2af6f9602e1", "01f7d88561942f64"}},
        {211, 173, {100, 100, 0, 1}, {1200 / 25.4, 9}, {"cf3bec4f92aebc6d", "73c8a957f1449090"}},
        {97, 131, {50, 0, 0, 4000000000u}, {300 / 25.4, 12}, {"5d9f071fba7d8622", "1d4d8f298d6322de"}},
        {97, 131, {0, 60, 0, 3}, {600 / 25.4, 12}, {"2b2c3d66a8c5e210", "748fea95e926bd10"}},
        {64, 64, {75, 35, 0, 99}, {96 / 25.4, 12}, {"22d003e8ea065e50", "2356f9d98f6e77fa"}},
        {150, 120, {100, 100, 0, 11}, {2400 / 25.4, 6}, {"0c6719cccdaaf83e", "9c256d06fd90f1f8"}},
        {120, 150, {25, 100, 0, 0}, {600 / 25.4, 21}, {"842289c9f07f79ba", "2ca61ed90a5f875c"}},
        {1, 1, {60, 60, 0, 5}, {600 / 25.4, 12}, {"cc22fe3371a2edab", "cc22fe3371a2edab"}},
        {2, 3, {60, 60, 0, 5}, {600 / 25.4, 12}, {"2c41e40e480278d0", "b3434e437fd91882"}},
    };
    for (const TCase& c : cases)
        for (const int version : {1, 2, 3}) {
            QImage ink = SoftInk(c.Width, c.Height);
            if (c.Width < 4) ink.fill(0xFFC00000u);
            TPressedLook look = c.Look;
            look.Version = version;
            PressInk(ink, look, c.Scale);
            const QByteArray digest = QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char*>(ink.constBits()), int(ink.sizeInBytes())),
                QCryptographicHash::Sha256);
            EXPECT_EQ(digest.toHex().left(16).toStdString(), c.Digests[std::min(version, 2) - 1])
                << "version " << version << ", " << c.Width << "x" << c.Height << " かすれ "
                << c.Look.Kasure << " にじみ " << c.Look.Nijimi;
        }
}

}  // namespace
