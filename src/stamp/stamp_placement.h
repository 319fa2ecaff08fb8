#pragma once
#include <QString>
#include <QStringList>

#include <optional>

namespace orvan {

// The corner of the displayed page that a seal's position is measured from.
enum class TStampCorner { TopRight, TopLeft, BottomRight, BottomLeft };

// Where and how a seal goes onto a page, as the user gives it: the seal's centre XMm from
// the corner's vertical edge (left or right) and YMm from its horizontal edge (top or
// bottom), on the page as a reader displays it (its crop box, turned by its /Rotate).
struct TStampPlacement {
    TStampCorner Corner = TStampCorner::TopRight;
    double XMm = 20;
    double YMm = 15;
    double Opacity = 1.0;  // 0 to 1: the ink's /ca
    bool Multiply = true;  // /BM /Multiply: the page's text shows through the ink
};

// "top-right", "top-left", "bottom-right", "bottom-left": the command line's names, in the
// order of TStampCorner.
QStringList StampCornerNames();
std::optional<TStampCorner> StampCornerByName(const QString& name);
// "右上", "左上", "右下", "左下": the dialog's captions.
QString StampCornerCaption(TStampCorner corner);

// "20,15" or "20.5, 15": X and Y in millimetres, each a finite number not below zero.
struct TStampOffset {
    double XMm = 0;
    double YMm = 0;
};
std::optional<TStampOffset> ParseStampOffset(const QString& text);

}  // namespace orvan
