#pragma once
// Independent readings of an ink image (alpha as coverage): where its ink is, its pieces
// counted as the stroke-survival test counts them (8-neighbours, ink at half coverage or
// more), and its centroid and orientation from image moments.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ink_test {

struct TInk {
    int Width = 0;
    int Height = 0;
    std::vector<bool> On;
    bool At(int x, int y) const { return On[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
};

inline TInk InkOf(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    TInk ink{argb.width(), argb.height(), {}};
    ink.On.resize(std::size_t(ink.Width) * std::size_t(ink.Height));
    for (int y = 0; y < ink.Height; ++y)
        for (int x = 0; x < ink.Width; ++x)
            ink.On[std::size_t(y) * std::size_t(ink.Width) + std::size_t(x)] = qAlpha(argb.pixel(x, y)) >= 128;
    return ink;
}

// Labels of the 8-connected pieces of the ink within `within` (every ink pixel when empty):
// -1 off the ink, else the piece's number; returns the number of pieces.
inline int LabelPieces(const TInk& ink, std::vector<int>& label, const std::vector<int>* within = nullptr,
                       int only = -1) {
    label.assign(ink.On.size(), -1);
    int count = 0;
    std::vector<std::size_t> stack;
    auto inside = [&](std::size_t i) { return ink.On[i] && (!within || (*within)[i] == only); };
    for (std::size_t start = 0; start < ink.On.size(); ++start) {
        if (label[start] >= 0 || !inside(start)) continue;
        label[start] = count;
        stack.assign(1, start);
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            const int x = int(i % std::size_t(ink.Width)), y = int(i / std::size_t(ink.Width));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= ink.Width || ny >= ink.Height) continue;
                    const std::size_t n = std::size_t(ny) * std::size_t(ink.Width) + std::size_t(nx);
                    if (label[n] >= 0 || !inside(n)) continue;
                    label[n] = count;
                    stack.push_back(n);
                }
        }
        ++count;
    }
    return count;
}

struct TBox {
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
    void Add(int x, int y) {
        Left = std::min(Left, x), Top = std::min(Top, y);
        Right = std::max(Right, x), Bottom = std::max(Bottom, y);
    }
};

// Chessboard distance of every ink pixel to the nearest pixel without ink.
inline std::vector<int> InkDepth(const TInk& ink) {
    const int w = ink.Width, h = ink.Height;
    std::vector<int> d(ink.On.size());
    auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : d[std::size_t(y) * std::size_t(w) + std::size_t(x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ink.At(x, y))
                d[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                    1 + std::min({at(x - 1, y), at(x, y - 1), at(x - 1, y - 1), at(x + 1, y - 1)});
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x)
            if (ink.At(x, y)) {
                int& v = d[std::size_t(y) * std::size_t(w) + std::size_t(x)];
                v = std::min(v, 1 + std::min({at(x + 1, y), at(x, y + 1), at(x + 1, y + 1), at(x - 1, y + 1)}));
            }
    return d;
}

// The pieces of `before` that `after` (the same picture with voids) no longer spans: for
// each piece of before, the largest piece of after's ink inside it must reach every side of
// the piece's box within the piece's depth (a path along a stroke's middle ends that far
// from its ends) and two pixels.
inline int BrokenPieces(const QImage& before, const QImage& after) {
    const TInk a = InkOf(before), b = InkOf(after);
    std::vector<int> pieces;
    const int count = LabelPieces(a, pieces);
    const std::vector<int> depth = InkDepth(a);
    std::vector<TBox> boxes{std::size_t(count)};
    std::vector<int> deepest(std::size_t(count), 0);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i] >= 0) {
            boxes[std::size_t(pieces[i])].Add(int(i % std::size_t(a.Width)), int(i / std::size_t(a.Width)));
            deepest[std::size_t(pieces[i])] = std::max(deepest[std::size_t(pieces[i])], depth[i]);
        }
    int broken = 0;
    for (int p = 0; p < count; ++p) {
        std::vector<int> parts;
        const int n = LabelPieces(b, parts, &pieces, p);
        std::vector<TBox> partBoxes{std::size_t(n)};
        std::vector<int> sizes(std::size_t(n), 0);
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i] >= 0) {
                partBoxes[std::size_t(parts[i])].Add(int(i % std::size_t(a.Width)), int(i / std::size_t(a.Width)));
                ++sizes[std::size_t(parts[i])];
            }
        if (n == 0) {
            ++broken;
            continue;
        }
        const TBox& whole = boxes[std::size_t(p)];
        const TBox& kept = partBoxes[std::size_t(std::max_element(sizes.begin(), sizes.end()) - sizes.begin())];
        const int reach = deepest[std::size_t(p)] + 2;
        if (kept.Left - whole.Left > reach || kept.Top - whole.Top > reach ||
            whole.Right - kept.Right > reach || whole.Bottom - kept.Bottom > reach)
            ++broken;
    }
    return broken;
}

// The centroid and the orientation of the principal axis (degrees, y downwards, so a
// positive change is a clockwise turn on the screen) of the ink, weighted by coverage.
struct TMoments {
    double X = 0, Y = 0, Angle = 0, Mass = 0;
};
inline TMoments MomentsOf(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double m = 0, sx = 0, sy = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const double a = qAlpha(argb.pixel(x, y));
            m += a, sx += a * x, sy += a * y;
        }
    TMoments r;
    r.Mass = m;
    r.X = sx / m, r.Y = sy / m;
    double xx = 0, yy = 0, xy = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const double a = qAlpha(argb.pixel(x, y));
            xx += a * (x - r.X) * (x - r.X), yy += a * (y - r.Y) * (y - r.Y), xy += a * (x - r.X) * (y - r.Y);
        }
    r.Angle = 0.5 * std::atan2(2 * xy, xx - yy) * 180.0 / M_PI;
    return r;
}

}  // namespace ink_test
