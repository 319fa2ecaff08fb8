#pragma once
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>
#include <string>

#include "model/color.h"
#include "model/rect.h"
#include "render/font_desc.h"

namespace orvan {

struct TPen {
    TColor Color = clBlack;
    int Width = 1;  // pixels
};

struct TBrush {
    TColor Color = clWhite;
    bool Clear = false;  // shapes keep their inside, text keeps its background
};

// What the program draws with: a raster (the QImage given, kept in Format_RGB32) with a
// pen, a brush, a font and a font colour. Drawing is aliased, so every pixel read back is
// exactly a colour that was painted: the crop and the transparent colour depend on that.
// Text is drawn 1-bit with dropout control, so that no stroke of a glyph is lost.
// Strings are Shift-JIS.
//
// The same drawing also goes through a painter of any device (a larger raster, a PDF or SVG
// generator) whose transform maps raster pixels onto it: shapes and glyph outlines are then
// the raster's, only finer. Such a canvas has no pixels to read or copy.
class TCanvas {
public:
    explicit TCanvas(QImage& raster);
    // Draws through painter (which stays the caller's, with its transform and render hints)
    // as if onto a raster of width by height pixels: FillRect clips to that extent.
    TCanvas(QPainter& painter, int width, int height);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TColor FontColor = clBlack;

    const TFontDesc& Font() const { return font_->Desc(); }
    const TRealFont& RealFont() const { return *font_; }
    std::shared_ptr<const TRealFont> SharedFont() const { return font_; }
    void SetFont(const TFontDesc& font) { font_ = SharedRealFont(font); }
    void SetFont(const TRealFont& font) { font_ = std::make_shared<const TRealFont>(font); }
    void SetFont(std::shared_ptr<const TRealFont> font) { font_ = std::move(font); }

    // Paints the rectangle with the brush colour (also when the brush is clear).
    void FillRect(const TRect& r);
    // The shape inscribed in r: outlined with the pen centred on the edge of r (a 1-pixel pen
    // on its outermost pixels, wider pens spread evenly across it), the inside filled with
    // the brush unless it is clear. Corner ellipses of RoundRect are cornerWidth by
    // cornerHeight; 0 and 0 give square corners.
    void Ellipse(const TRect& r);
    void RoundRect(const TRect& r, int cornerWidth, int cornerHeight);
    void Rectangle(const TRect& r);

    // Advance width and cell height (ascent plus descent) in the current font.
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    // Text with the top-left corner of its cell at (x, y), in the font colour; a brush that
    // is not clear fills the cell first.
    void TextOut(int x, int y, const std::string& text);
    // The same with the cell's corner at (x, y), turned degrees clockwise about pivot: on the
    // raster 1-bit, the glyphs' outlines turned before they are drawn; elsewhere the smooth
    // outline turned by the painter.
    void TextOutTurned(double x, double y, const std::string& text, double degrees, QPointF pivot);

    // A pixel outside the raster reads as kNoPixel; writing one there does nothing.
    static constexpr TColor kNoPixel = 0xFFFFFFFF;
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // Copies sourceRect of source onto dest, which has the same size (a different size is
    // scaled as StretchDraw does). Parts outside either raster are left out.
    void CopyRect(const TRect& dest, const QImage& source, const TRect& sourceRect);
    // Scales all of source into dest, nearest neighbour; pixels of the transparent colour,
    // when one is given, leave the raster untouched.
    void StretchDraw(const TRect& dest, const QImage& source,
                     std::optional<TColor> transparent = std::nullopt);
    // Unscaled copy with the top-left corner at (x, y).
    void Draw(int x, int y, const QImage& source);

    // A rectangle of the raster holding every pixel drawn since StartPaintedExtent (on a
    // canvas of its own raster; empty through a caller's painter): each drawing adds its
    // shape's bounds, widened by the pen, so the pixels outside it are as they were before.
    // The crop looks for the seal's edges only inside it.
    void StartPaintedExtent() { painted_ = QRect(); }
    TRect PaintedExtent() const;

private:
    void Painted(const QRect& deviceRect);
    // Bounds in raster pixels, widened by reach on every side.
    void Painted(const QRectF& deviceBounds, double reach);
    void DrawShape(const QPainterPath& outline);
    // True when the painter maps the raster's pixels one to one onto the device, aliased:
    // text is then drawn 1-bit, as on the raster itself.
    bool DrawsWholePixels() const;
    QRectF OutlineRect(const TRect& r) const;
    void Blit(const TRect& dest, const QImage& source, const TRect& sourceRect,
              std::optional<TColor> transparent);

    QImage* raster_ = nullptr;  // none when drawing through a caller's painter
    QPainter ownPainter_;
    QPainter& painter_;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<const TRealFont> font_;
    QRect painted_;
};

// Selects a font into a canvas for the life of this object and puts the previous one back.
class TFontSelection {
public:
    TFontSelection(TCanvas& canvas, const TFontDesc& font)
        : canvas_(canvas), previous_(canvas.SharedFont()) {
        canvas.SetFont(font);
    }
    TFontSelection(TCanvas& canvas, std::shared_ptr<const TRealFont> font)
        : canvas_(canvas), previous_(canvas.SharedFont()) {
        canvas.SetFont(std::move(font));
    }
    ~TFontSelection() { canvas_.SetFont(previous_); }
    TFontSelection(const TFontSelection&) = delete;
    TFontSelection& operator=(const TFontSelection&) = delete;

private:
    TCanvas& canvas_;
    std::shared_ptr<const TRealFont> previous_;
};

}  // namespace orvan
