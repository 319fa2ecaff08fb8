#include "render/canvas.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render/glyph_text.h"

namespace orvan {
namespace {

// Far wider than any raster; keeps the stroker's work bounded for absurd requests.
constexpr int kMaxPenWidth = 1 << 16;

QColor ToQColor(TColor c) { return QColor::fromRgb(ToQRgb(c)); }

// The rectangle with its corners in the order Left <= Right, Top <= Bottom.
TRect Normalized(const TRect& r) {
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
            std::max(r.Top, r.Bottom)};
}

// The part of r on a width by height raster; empty when r is empty or lies off it.
QRect OnRaster(const TRect& r, int width, int height) {
    const int left = std::max(r.Left, 0);
    const int top = std::max(r.Top, 0);
    const int right = std::min(r.Right, width);
    const int bottom = std::min(r.Bottom, height);
    if (left >= right || top >= bottom) return {};
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

TCanvas::TCanvas(QImage& raster)
    : raster_(&raster), painter_(ownPainter_), font_(SharedRealFont(TFontDesc{})) {
    if (!raster.isNull() && raster.format() != QImage::Format_RGB32)
        raster = raster.convertToFormat(QImage::Format_RGB32);
    width_ = raster.width();
    height_ = raster.height();
    if (!raster.isNull()) {
        painter_.begin(&raster);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
}

TCanvas::TCanvas(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height), font_(SharedRealFont(TFontDesc{})) {}

TCanvas::~TCanvas() {
    if (ownPainter_.isActive()) ownPainter_.end();
}

void TCanvas::FillRect(const TRect& r) {
    const QRect visible = OnRaster(r, width_, height_);
    if (!painter_.isActive() || visible.isEmpty()) return;
    painter_.fillRect(visible, ToQColor(Brush.Color));
    Painted(visible);
}

void TCanvas::Painted(const QRect& deviceRect) {
    if (raster_) painted_ |= deviceRect.intersected(QRect(0, 0, width_, height_));
}

void TCanvas::Painted(const QRectF& deviceBounds, double reach) {
    // Clipped to the raster in floating point first: a shape of extreme coordinates has
    // bounds beyond what an int holds.
    if (!raster_) return;
    const QRectF onRaster = deviceBounds.adjusted(-reach, -reach, reach, reach)
                                .intersected(QRectF(0, 0, width_, height_));
    if (!onRaster.isEmpty()) Painted(onRaster.toAlignedRect());
}

TRect TCanvas::PaintedExtent() const {
    if (painted_.isEmpty()) return {};
    return {painted_.left(), painted_.top(), painted_.right() + 1, painted_.bottom() + 1};
}

QRectF TCanvas::OutlineRect(const TRect& r) const {
    // The outline runs through the pixel centres of the outermost pixels for an odd pen and
    // along the pixel edges for an even one, so that either covers whole pixels and lies
    // evenly on both sides of the box's edge.
    const TRect n = Normalized(r);
    const double inset = std::clamp(Pen.Width, 1, kMaxPenWidth) % 2 == 1 ? 0.5 : 0.0;
    return QRectF(QPointF(n.Left + inset, n.Top + inset),
                  QPointF(double(n.Right) - inset, double(n.Bottom) - inset));
}

void TCanvas::DrawShape(const QPainterPath& outline) {
    if (!painter_.isActive()) return;
    // Wide pens of the Windows canvas join round; so do ours.
    painter_.setPen(QPen(ToQColor(Pen.Color), std::clamp(Pen.Width, 1, kMaxPenWidth), Qt::SolidLine,
                         Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Brush.Clear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(Brush.Color)));
    painter_.drawPath(outline);
    // The pen reaches half its width beyond the outline; a pixel more for the rounding.
    Painted(outline.controlPointRect(), std::clamp(Pen.Width, 1, kMaxPenWidth) / 2 + 2);
}

void TCanvas::Ellipse(const TRect& r) {
    QPainterPath outline;
    outline.addEllipse(OutlineRect(r));
    DrawShape(outline);
}

void TCanvas::RoundRect(const TRect& r, int cornerWidth, int cornerHeight) {
    QPainterPath outline;
    // Qt clamps radii to half the rectangle, as the Windows canvas does.
    outline.addRoundedRect(OutlineRect(r), std::max(cornerWidth, 0) / 2.0,
                           std::max(cornerHeight, 0) / 2.0);
    DrawShape(outline);
}

void TCanvas::Rectangle(const TRect& r) {
    QPainterPath outline;
    outline.addRect(OutlineRect(r));
    DrawShape(outline);
}

int TCanvas::TextWidth(const std::string& text) const { return font_->TextWidth(GlyphText(text)); }

int TCanvas::TextHeight(const std::string&) const { return font_->TextHeight(); }

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!painter_.isActive()) return;
    const QString unicode = GlyphText(text);
    if (!Brush.Clear) {
        const QRect cell(x, y, font_->TextWidth(unicode), font_->TextHeight());
        painter_.fillRect(cell, ToQColor(Brush.Color));
        Painted(cell);
    }
    if (DrawsWholePixels()) {
        QPoint offset;
        const QImage patch =
            font_->MonoPatch(unicode, 0xFF000000u | (ToQRgb(FontColor) & 0xFFFFFF), offset);
        if (!patch.isNull()) {
            painter_.drawImage(QPoint(x, y) + offset, patch);
            Painted(QRect(QPoint(x, y) + offset, patch.size()));
            return;
        }
    }
    const QPainterPath path = font_->TextPath(x, y, unicode);
    painter_.fillPath(path, ToQColor(FontColor));
    Painted(painter_.transform().mapRect(path.controlPointRect()), 1);
}

void TCanvas::TextOutTurned(double x, double y, const std::string& text, double degrees,
                            QPointF pivot) {
    if (!painter_.isActive()) return;
    const QString unicode = GlyphText(text);
    const auto turned = [&] {
        painter_.translate(pivot);
        painter_.rotate(degrees);
        painter_.translate(-pivot + QPointF(x, y));
    };
    if (!Brush.Clear) {
        painter_.save();
        turned();
        const QRectF cell(0, 0, font_->TextWidth(unicode), font_->TextHeight());
        painter_.fillRect(cell, ToQColor(Brush.Color));
        Painted(painter_.transform().mapRect(cell), 1);
        painter_.restore();
    }
    if (DrawsWholePixels()) {
        QPoint offset;
        const QImage patch =
            font_->TurnedMonoPatch(unicode, 0xFF000000u | (ToQRgb(FontColor) & 0xFFFFFF),
                                   QPointF(x, y), degrees, pivot, offset);
        if (!patch.isNull()) {
            painter_.drawImage(offset, patch);
            Painted(QRect(offset, patch.size()));
            return;
        }
    }
    painter_.save();
    turned();
    const QPainterPath path = font_->TextPath(0, 0, unicode);
    painter_.fillPath(path, ToQColor(FontColor));
    Painted(painter_.transform().mapRect(path.controlPointRect()), 1);
    painter_.restore();
}

bool TCanvas::DrawsWholePixels() const {
    if (painter_.testRenderHint(QPainter::Antialiasing)) return false;
    const QTransform t = painter_.combinedTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) &&
           t.dy() == std::round(t.dy());
}


TColor TCanvas::Pixel(int x, int y) const {
    if (!raster_ || x < 0 || y < 0 || x >= width_ || y >= height_) return kNoPixel;
    return FromQRgb(reinterpret_cast<const QRgb*>(raster_->constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    if (!painter_.isActive() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    painter_.fillRect(QRect(x, y, 1, 1), ToQColor(color));
    Painted(QRect(x, y, 1, 1));
}

void TCanvas::Blit(const TRect& dest, const QImage& source, const TRect& sourceRect,
                   std::optional<TColor> transparent) {
    if (!raster_ || !painter_.isActive() || source.isNull()) return;
    const std::int64_t dw = std::int64_t(dest.Right) - dest.Left;
    const std::int64_t dh = std::int64_t(dest.Bottom) - dest.Top;
    const std::int64_t sw = std::int64_t(sourceRect.Right) - sourceRect.Left;
    const std::int64_t sh = std::int64_t(sourceRect.Bottom) - sourceRect.Top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    // Only the part of dest that lies on the raster is built.
    const QRect visible = OnRaster(dest, width_, height_);
    if (visible.isEmpty()) return;

    const QImage pixels = source.format() == QImage::Format_RGB32
                              ? source
                              : source.convertToFormat(QImage::Format_RGB32);
    const QRgb key = transparent ? (ToQRgb(*transparent) & 0xFFFFFF) : 0;
    // Pixels left out (transparent, or outside the source) stay clear in the patch and so
    // leave the raster as it was; the others are opaque and replace it exactly.
    QImage patch(visible.size(), QImage::Format_ARGB32_Premultiplied);
    patch.fill(Qt::transparent);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        // Nearest neighbour: the source pixel under the centre of the destination pixel.
        const std::int64_t sy =
            sourceRect.Top + ((2 * (std::int64_t(y) - dest.Top) + 1) * sh) / (2 * dh);
        if (sy < 0 || sy >= pixels.height()) continue;
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(int(sy)));
        auto* out = reinterpret_cast<QRgb*>(patch.scanLine(y - visible.top()));
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const std::int64_t sx =
                sourceRect.Left + ((2 * (std::int64_t(x) - dest.Left) + 1) * sw) / (2 * dw);
            if (sx < 0 || sx >= pixels.width()) continue;
            const QRgb rgb = in[sx] & 0xFFFFFF;
            if (transparent && rgb == key) continue;
            out[x - visible.left()] = 0xFF000000u | rgb;
        }
    }
    painter_.drawImage(visible.topLeft(), patch);
    Painted(visible);
}

void TCanvas::CopyRect(const TRect& dest, const QImage& source, const TRect& sourceRect) {
    Blit(dest, source, sourceRect, std::nullopt);
}

void TCanvas::StretchDraw(const TRect& dest, const QImage& source,
                          std::optional<TColor> transparent) {
    Blit(dest, source, {0, 0, source.width(), source.height()}, transparent);
}

void TCanvas::Draw(int x, int y, const QImage& source) {
    Blit({x, y, x + source.width(), y + source.height()}, source,
         {0, 0, source.width(), source.height()}, std::nullopt);
}

}  // namespace orvan
