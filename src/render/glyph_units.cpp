#include "render/glyph_units.h"

#include <memory>

#include "model/orvan_error.h"
#include "render/missing_face.h"
#include "model/sjis.h"
#include "render/font_desc.h"
#include "render/glyph_text.h"
#include "render/screen_dpi.h"

#include <QCoreApplication>

namespace orvan {
namespace {

constexpr int kMeasuringPoints = 100;

// The measuring font of one kind of unit, made when the first unit of that kind needs it.
class TMeasuringFace {
public:
    TMeasuringFace(const std::string& face, const char* noSelection)
        : face_(face), noSelection_(noSelection) {}

    const TRealFont& Font() {
        if (!font_) {
            if (face_.empty())
                throw MissingFaceError(QCoreApplication::translate("GlyphUnits", noSelection_));
            TFontDesc desc;
            desc.Height = -MeasuringFontHeight();
            desc.FaceName = face_;
            font_ = SharedRealFont(desc);
        }
        return *font_;
    }

private:
    const std::string& face_;
    const char* noSelection_;
    std::shared_ptr<const TRealFont> font_;
};

// Cuts one line; units are measured afterwards. Deferring the measurement of a merged word
// to its end gives the same figures as measuring it again on every byte.
std::vector<TGlyphUnit> CutLine(const std::string& line, bool mergeWords) {
    std::vector<TGlyphUnit> units;
    ByteClass previous = ByteClass::Single;
    for (std::size_t p = 0; p < line.size(); ++p) {
        const auto byte = static_cast<unsigned char>(line[p]);
        // Runs of lead-range bytes alternate lead and trail, which is what counting the
        // lead-range bytes before a position decides.
        const ByteClass cls = previous == ByteClass::Lead ? ByteClass::Trail
                              : IsLeadRange(byte)         ? ByteClass::Lead
                                                          : ByteClass::Single;
        if (cls == ByteClass::Lead) {
            // A lead byte at the very end has no trail byte: the unit holds the lead alone.
            units.push_back({line.substr(p, 2), true, 0, 0});
        } else if (cls == ByteClass::Single) {
            if (mergeWords && p > 0 && previous == ByteClass::Single && IsWordChar(byte))
                units.back().Text += line[p];
            else
                units.push_back({std::string(1, line[p]), false, 0, 0});
        }
        previous = cls;
    }
    return units;
}

}  // namespace

int MeasuringFontHeight() {
    const int dpi = ScreenLogicalDpi();
    // Rounded to the nearest pixel, as the points-to-pixels conversion of the canvas does.
    return (kMeasuringPoints * dpi + 36) / 72;
}

TGlyphUnits BuildGlyphUnits(const std::vector<std::string>& lines, const TSealDesign& design) {
    const bool mergeWords = IsHorizontal(design.Direction) && design.HalfWordUnits;
    TMeasuringFace full(
        design.FullFont,
        QT_TRANSLATE_NOOP("GlyphUnits", "全角文字のフォントが選択されていません。"));
    TMeasuringFace half(
        design.HalfFont,
        QT_TRANSLATE_NOOP("GlyphUnits", "半角文字のフォントが選択されていません。"));
    TGlyphUnits units;
    units.reserve(lines.size());
    for (const std::string& line : lines) {
        units.push_back(CutLine(line, mergeWords));
        for (TGlyphUnit& unit : units.back()) {
            const TRealFont& font = unit.DoubleByte ? full.Font() : half.Font();
            unit.MeasuredWidth = font.TextWidth(GlyphText(unit.Text));
            unit.MeasuredHeight = font.TextHeight();
        }
    }
    return units;
}

}  // namespace orvan
