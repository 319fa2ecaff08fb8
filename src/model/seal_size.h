#pragma once
#include "model/seal_design.h"

#include <QString>

#include <optional>
#include <vector>

// The seal's real size: its screen pixels at the screen's pixels per inch, which is the size
// printing at 100 % and every export give it. Seals are ordered and used by their size in
// millimetres, so the window speaks in them too. A size is always the painted seal's outer
// size, the outer edge of its ring or rectangle, as a hanko shop measures it: the diameters
// lie inside it by one and a half frame widths on each side. Pure arithmetic: the caller
// passes the screen's pixels per inch.
namespace orvan {

// The side of the square raster every seal is painted on and cut from; what lies beyond it
// is cut off.
constexpr int kSealRasterSide = 428;

// A physical size in millimetres, vertical and horizontal.
struct TSizeMm {
    double Vertical = 0;
    double Horizontal = 0;
};

// pixels at dotsPerInch in millimetres; 0 when dotsPerInch is not positive.
double Millimetres(int pixels, int dotsPerInch);
// Millimetres as pixels at dotsPerInch, rounded to the nearest (halves away from zero);
// kept within int for absurd sizes, which the diameter range then refuses.
int PixelsForMillimetres(double millimetres, int dotsPerInch);

// The painted seal's outer size, in pixels, along a diameter: the frame's rectangle is the
// diameter plus the frame width on each side, and the pen is centred on its outline, so the
// ring reaches half a frame width further out. That makes diameter + 3 × frame width for an
// even width and one pixel less for an odd one (its outline runs through pixel centres),
// at most the raster's side.
int OuterPixels(int diameter, int frameWidth);
// The design's outer size on paper at 100 %, vertical and horizontal.
TSizeMm OuterSize(const TSealDesign& d, int dotsPerInch);

// "11.9": one decimal, as the window shows sizes ("1e+300" for absurd ones).
QString MillimetreText(double millimetres);
// The readout beside a diameter box: "≈ 11.9 mm".
QString ReadoutText(int pixels, int dotsPerInch);
// "12.0 mm" when both sides show the same, else "15.0 × 12.0 mm" (vertical first).
QString SizeText(const TSizeMm& size);

// A size as a user types it: "12" (a round or square seal) or "15x12" (vertical by
// horizontal; also "15 × 12", full-width digits, a trailing "mm"). nullopt for any other
// form or a side that is not a finite number; 0 and below are read, for DiametersForSize
// to refuse as too small.
std::optional<TSizeMm> ParseSizeMm(const QString& text);

// A size hanko shops sell, by the name of the seal it is usual for.
struct TStandardSize {
    const char* Kind;      // "認印", "銀行印", "実印", "角印"
    double Millimetres;    // the diameter, or the side of a square seal
    bool RectangleOnly;    // square company seals: offered for the rectangle frame only
};
// 認印 10.5 / 12, 銀行印 13.5 / 15, 実印 15 / 16.5 / 18, 角印 21 / 24 / 30 mm, in that order.
const std::vector<TStandardSize>& StandardSizes();
// "認印 10.5": the kind and the millimetres, short enough for the list beside the frame's
// boxes.
QString StandardSizeName(const TStandardSize& size);
// Whether the size suits the frame: the round ones every frame, the square ones the
// rectangle and the 角印's grid.
bool SuitsFrame(const TStandardSize& size, int frameShape);
// A standard size by its kind and size, as the command line takes it: "認印12", "銀行印13.5",
// "実印 16.5 mm" (spaces and "mm" optional). nullptr for none.
const TStandardSize* FindStandardSize(const QString& text);

// The diameters that paint a seal of the given outer size with this frame width, each side
// to the nearest pixel at dotsPerInch, or why it cannot be set: a side that no diameter of
// 1 to 400 pixels paints is refused with a message naming the size and the limit in
// millimetres (which depends on the frame width).
struct TDiameterChoice {
    int Vertical = 0;
    int Horizontal = 0;
    QString Refusal;  // empty when the size can be set
};
TDiameterChoice DiametersForSize(const TSizeMm& size, int dotsPerInch, int frameWidth);

// The diameters into the design as the frame group would take them: different ones turn
// the match box off first, so the horizontal one is not overwritten by the coupling rules.
// The caller runs the edit handler.
void SetDiameters(TSealDesign& d, int vertical, int horizontal);

// The print scale, in whole percent within 1 … 10000, that prints a seal sealPixels high
// (screen pixels) at the given height in millimetres. 100 for a seal without pixels or a
// height that is not positive.
int ScaleForMillimetres(double millimetres, int sealPixels, int dotsPerInch);

}  // namespace orvan
