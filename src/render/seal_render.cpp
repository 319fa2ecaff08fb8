#include "render/seal_render.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "render/frame_geometry.h"
#include "render/frame_drawing.h"
#include "render/glyph_text.h"
#include "render/memo_lines.h"
#include "render/raster.h"

namespace orvan {
namespace {

// Designs that skipped ClampToRanges and boxes from absurd proportions must not overflow.
int Narrow(std::int64_t v) { return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// The glyph's font request before its width is known.
TFontDesc GlyphFont(const TGlyphUnit& unit, const TGlyphBox& box, const TSealDesign& design) {
    TFontDesc font;
    font.Height = Narrow(std::int64_t(box.Top) - box.Bottom);
    if (unit.DoubleByte) {
        font.Weight = design.FullBold ? 700 : 400;
        font.Italic = design.FullItalic;
        font.Underline = design.FullUnderline;
        font.StrikeOut = design.FullStrikeOut;
        font.FaceName = design.FullFont;
    } else {
        font.Weight = design.HalfBold ? 700 : 400;
        font.Italic = design.HalfItalic;
        font.Underline = design.HalfUnderline;
        font.StrikeOut = design.HalfStrikeOut;
        font.FaceName = design.HalfFont;
    }
    return font;
}

// The average character width at which the trial font measures a unit's width.
constexpr int kTrialWidth = 100;

// The font that stretches text to width bw: the request measured at the trial width, then
// asked for at the width that scales that measurement to bw. Null when nothing can be
// drawn: a text without advance, or a box too narrow for any glyph (a width of 0 would ask
// for the natural width and give a glyph at full width).
std::shared_ptr<const TRealFont> MeasureFittedFont(TFontDesc font, const std::string& text, int bw) {
    font.Width = kTrialWidth;
    const int trialWidth = SharedRealFont(font)->TextWidth(GlyphText(text));
    if (trialWidth <= 0) return nullptr;
    font.Width = Narrow(std::int64_t(bw) * kTrialWidth / trialWidth);
    if (font.Width == 0) return nullptr;
    return SharedRealFont(font);
}

// Fonts already fitted, per thread: every glyph of a redraw asks again for the one it got
// last time, and measuring it anew (two font look-ups and a width) cost more than its
// drawing.
constexpr std::size_t kFittedEntries = 512;

std::shared_ptr<const TRealFont> FittedFont(const TFontDesc& font, const std::string& text, int bw) {
    // The numbers as their bytes (the name's length among them, so that name and text
    // cannot trade bytes), the name, the text.
    const std::size_t numbers[] = {std::size_t(font.Height),    std::size_t(font.Weight),
                                   std::size_t(font.Italic),    std::size_t(font.Underline),
                                   std::size_t(font.StrikeOut), std::size_t(bw),
                                   font.FaceName.size()};
    std::string key(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key.append(font.FaceName).append(text);
    thread_local std::unordered_map<std::string, std::shared_ptr<const TRealFont>> fitted;
    if (const auto found = fitted.find(key); found != fitted.end()) return found->second;
    if (fitted.size() >= kFittedEntries) fitted.clear();
    std::shared_ptr<const TRealFont> result = MeasureFittedFont(font, text, bw);
    fitted.emplace(std::move(key), result);
    return result;
}

}  // namespace

TRect FrameRect(const TSealDesign& design) {
    return FrameRectOn(design, kSealWidth, kSealHeight);
}

void DrawGlyph(TCanvas& canvas, const TGlyphUnit& unit, const TGlyphBox& box,
               const TSealDesign& design, const TGlyphTurn* turn) {
    const int bw = Narrow(std::int64_t(box.Right) - box.Left);
    // A box without area has no room for a glyph (and no em height to ask for).
    if (bw <= 0 || box.Bottom <= box.Top) return;
    TFontDesc font = GlyphFont(unit, box, design);
    int x = box.Left;
    // The date stamp writes its bands in rows whatever the direction.
    if (FrameDrawingOf(design).WritesRows(design)) {
        const std::shared_ptr<const TRealFont> fitted = FittedFont(font, unit.Text, bw);
        if (!fitted) return;
        const TFontSelection final(canvas, fitted);
        if (turn) {
            const double bh = double(box.Bottom) - box.Top;
            canvas.TextOutTurned(turn->CentreX - bw / 2.0, turn->CentreY - bh / 2.0, unit.Text,
                                 turn->Degrees, QPointF(turn->CentreX, turn->CentreY));
        } else {
            canvas.TextOut(x, box.Top, unit.Text);
        }
    } else {
        font.Width = bw / 2;
        if (font.Width == 0) return;  // as above
        const TFontSelection selected(canvas, font);
        x = box.Left + (bw - canvas.TextWidth(unit.Text)) / 2;
        canvas.TextOut(x, box.Top, unit.Text);
    }
}

namespace {

// Background, then the frame, leaving the canvas with a clear brush and the text colour.
void PaintFrame(TCanvas& canvas, const TSealDesign& design, bool inkOnly) {
    if (!inkOnly) {
        canvas.Brush = {design.BackInsideOnly ? clWhite : design.BackColor, false};
        canvas.FillRect({0, 0, kSealWidth, kSealHeight});
        canvas.StartPaintedExtent();
    }
    canvas.Pen = {design.InkColor, design.FrameWidth};
    canvas.Brush.Color = design.Inverted ? design.InkColor : design.BackColor;
    canvas.Brush.Clear = inkOnly && !design.Inverted;
    canvas.FontColor = design.Inverted ? design.BackColor : design.InkColor;
    FrameDrawingOf(design).PaintOutline(canvas, design, FrameRect(design));
    canvas.Brush.Clear = true;
}

// The lines the shape draws between its text, in the text colour.
void PaintShapeLines(TCanvas& canvas, const TSealDesign& design, const TRenderResult& layout) {
    const TFrameDrawing& shape = FrameDrawingOf(design);
    if (layout.BandLines.empty() || !shape.PaintLines) return;
    shape.PaintLines(canvas, design, layout.BandLines, kSealWidth, kSealHeight);
}

// The shape's inner circles in the text colour, inside left as it is.
void PaintInnerCircles(TCanvas& canvas, const std::vector<TInnerCircle>& circles) {
    const TPen pen = canvas.Pen;
    const TBrush brush = canvas.Brush;
    canvas.Brush.Clear = true;
    for (const TInnerCircle& circle : circles) {
        canvas.Pen = {canvas.FontColor, circle.Pen};
        canvas.Ellipse(circle.Rect);
    }
    canvas.Pen = pen;
    canvas.Brush = brush;
}

std::vector<TInnerCircle> InnerCirclesOf(const TSealDesign& design,
                                         const TCharBoxOptions& proportions) {
    const TFrameDrawing& shape = FrameDrawingOf(design);
    if (!shape.InnerCircles) return {};
    return shape.InnerCircles(design, proportions, kSealWidth, kSealHeight);
}

void PaintGlyphs(TCanvas& canvas, const TSealDesign& design, const TRenderResult& layout) {
    for (std::size_t i = 0; i < layout.GlyphUnits.size() && i < layout.GlyphBoxes.size(); ++i) {
        const auto& units = layout.GlyphUnits[i];
        const auto& boxes = layout.GlyphBoxes[i];
        const std::vector<TGlyphTurn>* turns =
            i < layout.GlyphTurns.size() ? &layout.GlyphTurns[i] : nullptr;
        // A line that got no boxes (nothing measured) draws nothing.
        for (std::size_t j = 0; j < units.size() && j < boxes.size(); ++j)
            DrawGlyph(canvas, units[j], boxes[j], design,
                      turns && j < turns->size() ? &(*turns)[j] : nullptr);
    }
}

}  // namespace

TRenderResult LayoutSeal(const TSealDesign& design, const TCharBoxOptions& proportions) {
    TRenderResult result;
    result.InnerCircles = InnerCirclesOf(design, proportions);
    if (design.Lines.empty()) return result;
    // The system's day only for a text that may hold a date field ("{" is where one
    // starts): the clock and the time zone, whose file the C library looks at again on
    // every call, have no place in a plain redraw.
    const bool mayHoldDate = design.Lines.find('{') != std::string::npos;
    const TCalendarDate day =
        design.StampDate ? *design.StampDate : mayHoldDate ? Today() : TCalendarDate{};
    TDateSubstitution dates = SubstituteDateFields(design.Lines, day);
    result.UnreadableDateFields = std::move(dates.Unreadable);
    result.Lines = MemoLines(dates.Text);
    result.GlyphUnits = BuildGlyphUnits(result.Lines, design);
    TShapeLayout shaped = FrameDrawingOf(design).Layout(result.GlyphUnits, design, proportions,
                                                      kSealWidth, kSealHeight);
    result.GlyphBoxes = std::move(shaped.Boxes);
    result.BandLines = std::move(shaped.Lines);
    result.GlyphTurns = std::move(shaped.Turns);
    result.Fit = shaped.Fit;
    return result;
}

void PaintSeal(QPainter& painter, const TSealDesign& design, const TRenderResult& layout,
               const TSealPaint& paint) {
    painter.save();
    painter.scale(paint.Scale, paint.Scale);
    painter.setRenderHint(QPainter::Antialiasing, paint.Antialias);
    painter.setRenderHint(QPainter::TextAntialiasing, paint.Antialias);
    TCanvas canvas(painter, kSealWidth, kSealHeight);
    PaintFrame(canvas, design, paint.InkOnly);
    // Text in the background colour of an inverted seal is a hole in the ink.
    if (paint.InkOnly && design.Inverted) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        canvas.FontColor = clBlack;
    }
    PaintInnerCircles(canvas, layout.InnerCircles);
    PaintShapeLines(canvas, design, layout);
    PaintGlyphs(canvas, design, layout);
    painter.restore();
}

TRenderResult RenderSeal(QImage& sealImage, const TSealDesign& design,
                         const TCharBoxOptions& proportions) {
    if (sealImage.width() != kSealWidth || sealImage.height() != kSealHeight ||
        sealImage.format() != QImage::Format_RGB32)
        sealImage = NewRaster(kSealWidth, kSealHeight);
    TCanvas canvas(sealImage);
    PaintFrame(canvas, design, false);
    PaintInnerCircles(canvas, InnerCirclesOf(design, proportions));
    // Laid out after the frame is painted: a face that is not selected stops the run with
    // background and frame on the raster.
    TRenderResult result = LayoutSeal(design, proportions);
    PaintShapeLines(canvas, design, result);
    PaintGlyphs(canvas, design, result);
    result.PaintedExtent = canvas.PaintedExtent();
    return result;
}

}  // namespace orvan
