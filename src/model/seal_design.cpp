/*
 * Keeps a seal design's fields tied together and builds new designs. ApplyCouplings copies the
 * matched diameter, corner and half-width font fields from their full counterparts, then clamps
 * the six sliders to ranges derived from the diameters. ControlStates reads the same fields to
 * decide which controls are on or shown. The constructors start from the member defaults, set a
 * template's text and frame, and run the couplings again.
 */
#include "model/seal_design.h"

#include "model/orvan_error.h"
#include "model/sjis.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvan {
namespace {

int Clamp(int v, TFieldRange r) { return std::clamp(v, r.Min, r.Max); }

// Assigns and reports whether the value changed.
template <typename T>
bool Assign(T& field, const T& value) {
    // Comparing first lets ApplyCouplings and the Set functions report no change when a value
    // already matched.
    if (field == value) return false;
    field = value;
    return true;
}

// TrackBar1, 3 and 6 follow the horizontal diameter; 2, 4 and 5 the vertical one.
bool FollowsDiameterH(int slider) { return slider == 0 || slider == 2 || slider == 5; }

}  // namespace

int& SliderValue(TSealDesign& d, int slider) {
    switch (slider) {
        case 0: return d.AreaWidthAdjust;
        case 1: return d.AreaHeightAdjust;
        case 2: return d.ShiftX;
        case 3: return d.ShiftY;
        case 4: return d.GapV;
        // Every slider number other than 0 to 4, 5 included, maps to GapH.
        default: return d.GapH;
    }
}

int SliderValue(const TSealDesign& d, int slider) {
    // The const_cast only reuses the switch; this overload just reads the field.
    return SliderValue(const_cast<TSealDesign&>(d), slider);
}

TFieldRange SliderRange(const TSealDesign& d, int slider) {
    // The division is an integer one: DiameterH 45 gives ±15, and a diameter of 1 or 2 gives the
    // range 0..0.
    const int third = (FollowsDiameterH(slider) ? d.DiameterH : d.DiameterV) / 3;
    return {-third, third};
}

TControlStates ControlStates(const TSealDesign& d) {
    TControlStates s{};
    s.HalfControlsEnabled = !d.HalfSameAsFull;
    s.HalfWordUnitsVisible =
        d.Direction == HorizontalLeftToRight || d.Direction == HorizontalRightToLeft;
    s.CornerPanelVisible = d.FrameShape == FrameRectangle || d.FrameShape == FrameSquareGrid;
    s.DiameterHEnabled = !d.MatchDiameter;
    s.CornerHEnabled = !d.MatchCorner;
    for (int i = 0; i < kSliderCount; ++i) s.SliderRanges[std::size_t(i)] = SliderRange(d, i);
    return s;
}

bool ApplyCouplings(TSealDesign& d) {
    bool changed = false;
    if (d.MatchDiameter) changed |= Assign(d.DiameterH, d.DiameterV);
    if (d.MatchCorner) changed |= Assign(d.CornerH, d.CornerV);
    if (d.HalfSameAsFull) {
        // This check comes after the diameter and corner copies, so a throw leaves those copies
        // applied and the sliders unclamped.
        if (d.FullFont.empty())
            throw OrvanError(QCoreApplication::translate(
                "SealDesign", "全角文字のフォントが選択されていません。"));
        changed |= Assign(d.HalfFont, d.FullFont);
        changed |= Assign(d.HalfBold, d.FullBold);
        changed |= Assign(d.HalfItalic, d.FullItalic);
        changed |= Assign(d.HalfUnderline, d.FullUnderline);
        changed |= Assign(d.HalfStrikeOut, d.FullStrikeOut);
    }
    // Steps 4, 6 and 7 only decide control states (ControlStates); step 5 moves sliders
    // that the new ranges leave outside to their nearest bound.
    for (int i = 0; i < kSliderCount; ++i) {
        int& v = SliderValue(d, i);
        // Example: DiameterV 30 gives slider 1 the range ±10, so an AreaHeightAdjust of 14 becomes
        // 10 and changed turns true.
        changed |= Assign(v, Clamp(v, SliderRange(d, i)));
    }
    return changed;
}

bool SetMatchDiameter(TSealDesign& d, bool on) {
    d.MatchDiameter = on;
    // Turning matching off leaves DiameterH as it is and reports no change.
    return on && Assign(d.DiameterH, d.DiameterV);
}

bool SetMatchCorner(TSealDesign& d, bool on) {
    d.MatchCorner = on;
    return on && Assign(d.CornerH, d.CornerV);
}

TSealDesign NewDesign(const std::string& firstFullFont, const std::string& firstHalfFont) {
    TSealDesign d;  // the member initialisers are the defaults of a new design
    d.FullFont = firstFullFont;
    d.HalfFont = firstHalfFont;
    // The defaults leave HalfSameAsFull off, so this call cannot throw even when the font names
    // are empty. It copies DiameterV and CornerV to their H fields.
    ApplyCouplings(d);
    return d;
}

namespace {

// What the templates share: a red ring two pixels wide at the given diameter, the coupling
// rules applied.
void AsRedTemplate(TSealDesign& d, int diameter) {
    d.FrameWidth = 2;
    // Only DiameterV is set here. ApplyCouplings then copies it to DiameterH, because
    // MatchDiameter is on by default, and clamps the sliders to the new thirds.
    d.DiameterV = Clamp(diameter, kDiameterRange);
    d.InkColor = clRed;
    ApplyCouplings(d);
}

}  // namespace

TSealDesign NewDateStampDesign(const std::string& firstFullFont,
                               const std::string& firstHalfFont, int diameter) {
    TSealDesign d = NewDesign(firstFullFont, firstHalfFont);
    // The lines are joined by CR LF, as the Lines field expects. The middle line is a date field,
    // so the stamp shows the day it is drawn on.
    d.Lines = ToSjis(QStringLiteral("営業部\r\n{日付:yy.mm.dd}\r\n山田"));
    d.FrameShape = FrameDateStamp;
    AsRedTemplate(d, diameter);
    return d;
}

const std::array<TCompanyTemplateInfo, 3>& CompanyTemplates() {
    static const std::array<TCompanyTemplateInfo, 3> templates{{
        {TCompanyTemplate::Representative, 18},
        {TCompanyTemplate::Bank, 18},
        {TCompanyTemplate::Square, 21},
    }};
    return templates;
}

QString CompanyTemplateName(TCompanyTemplate kind) {
    switch (kind) {
        case TCompanyTemplate::Representative:
            return QCoreApplication::translate("SealDesign", "代表者印");
        case TCompanyTemplate::Bank:
            return QCoreApplication::translate("SealDesign", "銀行印");
        case TCompanyTemplate::Square:
            return QCoreApplication::translate("SealDesign", "角印");
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer.
    return QString();
}

TSealDesign NewCompanyDesign(TCompanyTemplate kind, const std::string& firstFullFont,
                             const std::string& firstHalfFont, int diameter) {
    TSealDesign d = NewDesign(firstFullFont, firstHalfFont);
    switch (kind) {
    case TCompanyTemplate::Representative:
        d.Lines = ToSjis(QStringLiteral("株式会社オルヴァン\r\n代表取\r\n締役印"));
        d.FrameShape = FrameCompanyRing;
        break;
    case TCompanyTemplate::Bank:
        d.Lines = ToSjis(QStringLiteral("株式会社オルヴァン\r\n銀行\r\n之印"));
        d.FrameShape = FrameCompanyRing;
        break;
    case TCompanyTemplate::Square:
        d.Lines = ToSjis(QStringLiteral("株式会社オルヴァン之印"));
        d.FrameShape = FrameSquareGrid;
        break;
    }
    // Columns read from right to left, as the company seals' text is.
    d.Direction = VerticalRightToLeft;
    AsRedTemplate(d, diameter);
    return d;
}

void ClampToRanges(TSealDesign& d) {
    d.Direction = Clamp(d.Direction, kDirectionRange);
    // The frame shape is reset rather than clamped, so a value of 7 becomes the circle and not the
    // square grid.
    if (d.FrameShape < kFrameShapeRange.Min || d.FrameShape > kFrameShapeRange.Max)
        d.FrameShape = FrameCircle;
    d.FrameWidth = Clamp(d.FrameWidth, kFrameWidthRange);
    d.DiameterV = Clamp(d.DiameterV, kDiameterRange);
    d.DiameterH = Clamp(d.DiameterH, kDiameterRange);
    d.CornerV = Clamp(d.CornerV, kCornerRange);
    d.CornerH = Clamp(d.CornerH, kCornerRange);
    d.InkColor &= 0x00FFFFFF;
    d.BackColor &= 0x00FFFFFF;
    // The sliders come last because their ranges derive from the diameters just clamped.
    for (int i = 0; i < kSliderCount; ++i) {
        int& v = SliderValue(d, i);
        v = Clamp(v, SliderRange(d, i));
    }
}

void EditDesign(TEditorState& state) {
    ApplyCouplings(state.Design);
    state.Edited = true;
}

void SetDefaults(TEditorState& state, const std::string& firstFullFont,
                 const std::string& firstHalfFont) {
    state.Design = NewDesign(firstFullFont, firstHalfFont);
    // The record number, its stored name and the unsaved flag are all reset, so nothing of the
    // previous record remains.
    state.EditingNr = -1;
    state.EditingName.reset();
    state.Edited = false;
}

}  // namespace orvan
