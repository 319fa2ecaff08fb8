#pragma once
#include <QFont>
#include <QPainterPath>
#include <QString>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "render/mono_text.h"

namespace orvan {

// A font request in the terms the seal's geometry is written in (the Windows logical font).
struct TFontDesc {
    int Height = -12;  // negative: em height in pixels; positive values are taken as the same size
    int Width = 0;     // average character width in pixels (half a full-width ideograph of a
                       // Japanese face); 0 keeps the natural width
    int Weight = 400;  // 400 regular, 700 bold
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    std::string FaceName;  // Shift-JIS; only the first kFaceNameBytes bytes take part

    bool operator==(const TFontDesc&) const = default;
};

// The longest face name a font request carries; a longer name is cut (never inside a
// double-byte character).
constexpr std::size_t kFaceNameBytes = 31;

// The Qt family a face name of ours asks for: the name cut to kFaceNameBytes, decoded. A cut
// name that matches no family stands for the installed family it is the start of, so that a
// long family name still finds its own font. A name of no installed family is passed on as
// it is: Qt's font matching then picks the nearest family, as the system's font mapper
// would (the font lists hold installed families only, so only a hand-made design gets here).
QString FamilyForFace(const std::string& faceName);

// A font request made ready for measuring and drawing: a QFont at the em height, and the
// horizontal scale that makes its average character width the requested width. The average
// is half the advance of a full-width ideograph of the face when it has one (so a double-byte
// glyph asked for at width w is 2w wide in every Japanese face), else the face's own
// average. On a raster text is drawn 1-bit (MonoText); elsewhere as filled outlines.
class TRealFont {
public:
    explicit TRealFont(const TFontDesc& desc);

    const TFontDesc& Desc() const { return desc_; }
    const QFont& Font() const { return font_; }
    double ScaleX() const { return scaleX_; }
    int Ascent() const { return ascent_; }
    // Cell height: ascent plus descent (see FaceMetrics: the em for a face whose own
    // figures would set its letters outside it).
    int TextHeight() const { return ascent_ + descent_; }
    // Advance width of the text in pixels, stretch included.
    int TextWidth(const QString& text) const;
    // The outline of the text with the top-left corner of its cell at (x, y). The cell's top
    // is where FaceMetrics puts it: the top of the face's em box where the face's line ascent
    // reaches above it, and the letters and digits centred in the em where the face's
    // figures would set them outside it.
    QPainterPath TextPath(int x, int y, const QString& text) const;
    // The text as a 1-bit raster shows it, its cell corner at (0, 0): hinted glyphs with
    // dropout control (see RenderMonoText). Null when the face cannot be drawn that way;
    // its outline then stands in.
    std::shared_ptr<const TMonoText> MonoText(const QString& text) const;
    // MonoText's covered pixels in the colour ink (Format_ARGB32_Premultiplied, clear
    // elsewhere), made once per text and colour; offset is its corner from the cell's.
    // Null image when MonoText is null.
    QImage MonoPatch(const QString& text, QRgb ink, QPoint& offset) const;
    // The same turned (RenderTurnedMonoText): the cell's corner at (x, y) of the raster,
    // turned degrees clockwise about pivot; offset is the patch's corner on the raster.
    QImage TurnedMonoPatch(const QString& text, QRgb ink, QPointF corner, double degrees,
                           QPointF pivot, QPoint& offset) const;

private:
    // Widths and outlines already asked for, kept with the font (and shared by its copies):
    // a seal redrawn on every keystroke asks for the same ones again and again.
    // A seal's texts are a character or two: hashing their few code units directly costs a
    // fraction of Qt's string hash, which dominated a redraw's lookups.
    struct TShortTextHash {
        std::size_t operator()(const QString& text) const noexcept;
    };
    template <typename T>
    using TTextMap = std::unordered_map<QString, T, TShortTextHash>;
    struct TMemo {
        std::mutex Lock;
        TTextMap<int> Widths;
        TTextMap<QPainterPath> Paths;  // cell corner at (0, 0), stretch included
        TTextMap<std::shared_ptr<const TMonoText>> Monos;
        struct TPatch {
            QRgb Ink = 0;
            QImage Image;
            QPoint Offset;
        };
        TTextMap<TPatch> Patches;  // the last colour each text was drawn in
        // Turned texts by text, place and turn: a ring's glyphs are redrawn where they were.
        TTextMap<TPatch> TurnedPatches;
    };

    TFontDesc desc_;
    QFont font_;
    double scaleX_ = 1.0;
    int ascent_ = 0;
    int descent_ = 0;
    int baseline_ = 0;  // below the top of the cell as drawn, see FaceMetrics
    std::shared_ptr<TMemo> memo_ = std::make_shared<TMemo>();
};

// The font of a request, made once and then shared: making a font at a new size runs the
// font's hinting program, which costs more than drawing its glyphs. Holds a bounded number
// of recent requests.
std::shared_ptr<const TRealFont> SharedRealFont(const TFontDesc& desc);

}  // namespace orvan
