#pragma once
#include "model/color.h"
#include "model/rect.h"

#include <QImage>
#include <optional>

namespace orvan {

// Where the seal goes on the page.
enum class TPrintPosition { TopLeft, Centre };

// Everything a printed page is composed from besides the seal itself, as plain values so
// that the composition runs without a printer or a screen.
struct TPageSetup {
    int PX = 600, PY = 600;  // printer pixels per inch
    int PW = 0, PH = 0;      // physical page in printer pixels
    int OX = 0, OY = 0;      // page corner to printable area corner, printer pixels
    int SX = 96, SY = 96;    // screen logical pixels per inch
    int Scale = 100;         // percent
    TPrintPosition Position = TPrintPosition::TopLeft;
    // Seal pixels of exactly this colour are not painted (the page's white stays).
    std::optional<TColor> Transparent;
};

// The preview image's size.
constexpr int kPreviewWidth = 249;
constexpr int kPreviewHeight = 257;

// The seal's rectangle in page pixels for a sealWidth by sealHeight seal: at (OX, OY), or
// centred on the page, sized so that 100 % is the seal's physical size on screen.
// Products are 64-bit and divisions truncate; results beyond any real page are clamped so
// absurd figures cannot overflow. Empty when a resolution is not positive.
TRect SealRect(const TPageSetup& setup, int sealWidth, int sealHeight);

// The page's rectangle in the preview image: fills its width for a landscape page, else
// its height, one pixel in from the edges; may reach beyond the image (a square page).
// nullopt for a page without extent.
std::optional<TRect> PreviewRect(int pageWidth, int pageHeight);

// The page raster, PW by PH, white with the seal scaled (nearest neighbour) into SealRect.
// With a region, only that part of the page raster (page pixels, clipped to the page):
// pixel (x, y) of the result is page pixel (region.Left + x, region.Top + y).
// A null image when the part is empty or too large to allocate.
QImage ComposePage(const QImage& seal, const TPageSetup& setup);
QImage ComposePage(const QImage& seal, const TPageSetup& setup, const TRect& region);

// The part of the page raster that differs from blank paper, placed for the printer's
// canvas, whose origin is the printable area's corner: the page raster drawn at (-OX, -OY)
// puts on paper exactly what Pixels drawn at (X, Y) puts there, since the rest is white.
struct TPrintPatch {
    bool OnPage = false;  // some of the seal lands on the page
    QImage Pixels;        // null when nothing lands, or the part was too large to allocate
    int X = 0;
    int Y = 0;
};
TPrintPatch ComposePrintPatch(const QImage& seal, const TPageSetup& setup);

// The kPreviewWidth by kPreviewHeight preview of the page: the face colour, a one-pixel
// black outline just around PreviewRect, and the page raster scaled down into PreviewRect
// by averaging each preview pixel's area of the page (AverageArea), so that a seal of a few
// preview pixels still shows its ring and strokes. At a device pixel ratio r (the screen's
// scale factor) the image has r times as many pixels each way, every figure above scaled
// by r and rounded (the outline round(r) pixels thick), and carries r as its ratio, so the
// screen shows it pixel for pixel. Computed from the seal's pixels without building the
// page, so it costs the same at any printer resolution; pixel for pixel what
// PreviewFromPage gives. A page of more than 2^26 pixels a side (no printer's) shows blank.
QImage ComposePreview(const QImage& seal, const TPageSetup& setup, TColor face,
                      double devicePixelRatio = 1.0);

// The same preview drawn from a composed page raster (ComposePage): the reference the fast
// one is held to, at the price of a page-sized raster.
QImage PreviewFromPage(const QImage& page, TColor face, double devicePixelRatio = 1.0);

}  // namespace orvan
