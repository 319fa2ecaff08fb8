#pragma once
#include <QImage>
#include <QString>
#include <set>
#include <string>
#include <utility>

#include "model/color.h"
#include "model/seal_design.h"
#include "model/sjis.h"
#include "render/raster.h"
#include "render/seal_render.h"
#include "render/settings_cache.h"

// Helpers shared by the render tests: Shift-JIS literals, a design on the IPA fonts, and
// independent readings of a painted raster.
namespace render_test {

inline std::string Sjis(const QString& text) { return orvan::ToSjis(text); }

// A new design with IPAGothic for both kinds of character (monospace: its average
// character width is exactly half the em, its full-width glyphs 1 em wide).
inline orvan::TSealDesign IpaDesign(const QString& text = {}) {
    orvan::TSealDesign d = orvan::NewDesign("IPAGothic", "IPAGothic");
    d.Lines = orvan::ToSjis(text);
    return d;
}

// The seal as RenderSeal paints it with the proportions of the settings folder; the run's
// layout into result when one is given.
inline QImage RenderedSeal(const orvan::TSealDesign& design, const QString& settingsFolder,
                           orvan::TRenderResult* result = nullptr) {
    QImage image = orvan::NewRaster(orvan::kSealWidth, orvan::kSealHeight);
    orvan::TRenderResult r =
        orvan::RenderSeal(image, design, orvan::CurrentCharBoxOptions(settingsFolder));
    if (result) *result = std::move(r);
    return image;
}

inline orvan::TColor PixelOf(const QImage& image, int x, int y) {
    return orvan::FromQRgb(image.pixel(x, y));
}

inline std::set<orvan::TColor> ColoursOf(const QImage& image) {
    std::set<orvan::TColor> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(PixelOf(image, x, y));
    return colours;
}

// The bounding box (right and bottom exclusive) of the pixels of one colour within a region;
// Left > Right when there are none.
struct TInk {
    int Left = 1 << 30;
    int Top = 1 << 30;
    int Right = -(1 << 30);
    int Bottom = -(1 << 30);
    bool Found() const { return Left < Right; }
    int Width() const { return Right - Left; }
};

inline TInk InkOf(const QImage& image, orvan::TColor colour, int left = 0, int top = 0,
                  int right = -1, int bottom = -1) {
    if (right < 0) right = image.width();
    if (bottom < 0) bottom = image.height();
    TInk ink;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            if (PixelOf(image, x, y) == colour) {
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x + 1);
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y + 1);
            }
    return ink;
}

}  // namespace render_test
