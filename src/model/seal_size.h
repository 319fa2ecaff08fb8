#pragma once
#include "model/seal_design.h"

#include <QString>

#include <optional>
#include <vector>

// The seal's real size: its screen pixels at the screen's pixels per inch, which is the size
// printing at 100 % and every export give it. Seals are ordered and used by their size in
// millimetres, so the window speaks in them too. Pure arithmetic: the caller passes the
// screen's pixels per inch.
namespace orvan {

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

// "11.9": one decimal, as the window shows sizes.
QString MillimetreText(double millimetres);
// The readout beside a diameter box: "≈ 11.9 mm".
QString ReadoutText(int pixels, int dotsPerInch);
// "12.0 mm" when both sides show the same, else "15.0 × 12.0 mm" (vertical first).
QString SizeText(const TSizeMm& size);

// A size as a user types it: "12" (a round or square seal) or "15x12" (vertical by
// horizontal; also "15 × 12", full-width digits, a trailing "mm"). nullopt for any other
// form or a side that is not a positive finite number.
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
// rectangle.
bool SuitsFrame(const TStandardSize& size, int frameShape);
// A standard size by its kind and size, as the command line takes it: "認印12", "銀行印13.5",
// "実印 16.5 mm" (spaces and "mm" optional). nullptr for none.
const TStandardSize* FindStandardSize(const QString& text);

// The diameters a size gives at dotsPerInch, or why it cannot be set: a side that rounds
// to fewer than 1 or more than 400 pixels is refused with a message naming the size and
// the limits.
struct TDiameterChoice {
    int Vertical = 0;
    int Horizontal = 0;
    QString Refusal;  // empty when the size can be set
};
TDiameterChoice DiametersForSize(const TSizeMm& size, int dotsPerInch);

// The diameters into the design as the frame group would take them: different ones turn
// the match box off first, so the horizontal one is not overwritten by the coupling rules.
// The caller runs the edit handler.
void SetDiameters(TSealDesign& d, int vertical, int horizontal);

// The print scale, in whole percent within 1 … 10000, that prints a seal sealPixels high
// (screen pixels) at the given height in millimetres. 100 for a seal without pixels or a
// height that is not positive.
int ScaleForMillimetres(double millimetres, int sealPixels, int dotsPerInch);

}  // namespace orvan
