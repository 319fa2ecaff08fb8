#pragma once
#include "model/color.h"
#include "model/date_fields.h"

#include <array>
#include <optional>
#include <string>

namespace orvan {

enum TDirection : int {
    VerticalLeftToRight = 1,
    VerticalRightToLeft = 2,
    HorizontalLeftToRight = 3,
    HorizontalRightToLeft = 4,
};

enum TFrameShape : int {
    FrameCircle = 0,
    FrameRectangle = 1,
    // The circle cut into bands by horizontal lines, one band per text line (日付印).
    FrameDateStamp = 2,
    // The company's round seal (会社印): the name round a ring, the inner text in columns
    // inside a thinner inner circle.
    FrameCompanyRing = 3,
    // The company's square seal (角印): the rectangle with the text in a grid of columns.
    FrameSquareGrid = 4,
};

// Every user-settable parameter of one seal. Strings are Shift-JIS byte strings.
struct TSealDesign {
    // The whole text as typed, lines joined by CR LF, no break added at the end. The lines
    // that the layout uses are derived from it by the text box's wrapping.
    std::string Lines;

    // Face names; an empty name means the font list has no selection (a stored design
    // named a face that is not installed).
    std::string FullFont;
    bool FullBold = false;
    bool FullItalic = false;
    bool FullUnderline = false;
    bool FullStrikeOut = false;
    std::string HalfFont;
    bool HalfBold = false;
    bool HalfItalic = false;
    bool HalfUnderline = false;
    bool HalfStrikeOut = false;
    bool HalfSameAsFull = false;

    int Direction = VerticalLeftToRight;  // 1..4
    bool HalfWordUnits = false;

    int FrameShape = FrameCircle;  // 0..4
    int FrameWidth = 2;            // 1..20
    int DiameterV = 45;            // 1..400
    int DiameterH = 45;            // 1..400
    bool MatchDiameter = true;
    int CornerV = 0;  // 0..100
    int CornerH = 0;  // 0..100
    bool MatchCorner = true;

    TColor InkColor = clRed;
    TColor BackColor = clWhite;
    bool Inverted = false;
    bool BackInsideOnly = true;

    // The six sliders, TrackBar1 to TrackBar6; their ranges follow the diameters.
    int AreaWidthAdjust = 0;
    int AreaHeightAdjust = 0;
    int ShiftX = 0;
    int ShiftY = 0;
    int GapV = 0;
    int GapH = 0;

    // The day that the text's date fields show; none for today. Not part of the stored
    // record: a stored date stamp shows the day it is drawn on.
    std::optional<TCalendarDate> StampDate;

    bool operator==(const TSealDesign&) const = default;
};

// Fixed ranges of the fields (the sliders' ranges are not fixed: see SliderRange).
struct TFieldRange {
    int Min;
    int Max;
};
constexpr TFieldRange kDirectionRange{1, 4};
constexpr TFieldRange kFrameShapeRange{0, 4};
constexpr TFieldRange kFrameWidthRange{1, 20};
constexpr TFieldRange kDiameterRange{1, 400};
constexpr TFieldRange kCornerRange{0, 100};
// The range every slider has in the window as first created, before any edit.
constexpr TFieldRange kInitialSliderRange{-20, 20};

constexpr int kSliderCount = 6;

// Slider i (0 for TrackBar1 ... 5 for TrackBar6) as a field of the design.
int& SliderValue(TSealDesign& d, int slider);
int SliderValue(const TSealDesign& d, int slider);

// The range that slider i has for the design's current diameters:
// ±(DiameterH div 3) for TrackBar1, 3, 6; ±(DiameterV div 3) for TrackBar2, 4, 5.
TFieldRange SliderRange(const TSealDesign& d, int slider);

// What the coupling rules decide about the controls besides the field values.
struct TControlStates {
    bool HalfControlsEnabled;   // ListBox2 and FontCB5..FontCB8
    bool HalfWordUnitsVisible;  // CheckBox5
    bool CornerPanelVisible;    // Panel2
    bool DiameterHEnabled;      // LabeledEdit5 / UpDown5
    bool CornerHEnabled;        // LabeledEdit9 / UpDown9
    std::array<TFieldRange, kSliderCount> SliderRanges;
};
TControlStates ControlStates(const TSealDesign& d);

// The coupling rules, steps 1 to 7 in order. Returns true when a field changed.
// Throws OrvanError when HalfSameAsFull is on and no full-width face is selected; the
// steps before it have then already been applied.
bool ApplyCouplings(TSealDesign& d);

// The MatchDiameter / MatchCorner check boxes. They return true exactly when the copied
// value changed DiameterH / CornerH, which is then an edit (the caller runs the edit
// handler); toggling alone is not.
bool SetMatchDiameter(TSealDesign& d, bool on);
bool SetMatchCorner(TSealDesign& d, bool on);

// A new design: the defaults of every field with the first entries of the two font lists
// (empty when a list is empty), with the coupling rules applied.
TSealDesign NewDesign(const std::string& firstFullFont, const std::string& firstHalfFont);

// The ready date stamp: 営業部 / {日付:yy.mm.dd} / 山田 in three bands, a circle of the given
// diameter (the window sets the one whose ring is 18 mm across), frame width 2, red; the
// rest as NewDesign.
TSealDesign NewDateStampDesign(const std::string& firstFullFont,
                               const std::string& firstHalfFont, int diameter);

// The company seals' templates (会社印を新規作成), each on the given diameter (the window sets
// the one whose outer size is the template's), frame width 2, red, the rest as NewDesign.
enum class TCompanyTemplate {
    Representative,  // 代表者印: 株式会社オルヴァン round the ring, 代表取締役印 inside (18 mm)
    Bank,            // 銀行印: the same ring, 銀行之印 inside (18 mm)
    Square,          // 角印: 株式会社オルヴァン之印 in the grid (21 mm)
};
struct TCompanyTemplateInfo {
    TCompanyTemplate Kind;
    double Millimetres;  // the outer size
};
// The three in the order the menu offers them.
const std::array<TCompanyTemplateInfo, 3>& CompanyTemplates();
// The template's name in the user's language, as the menu lists it.
QString CompanyTemplateName(TCompanyTemplate kind);
TSealDesign NewCompanyDesign(TCompanyTemplate kind, const std::string& firstFullFont,
                             const std::string& firstHalfFont, int diameter);

// Brings every field with a fixed range into it (nearest bound; a frame shape this program
// does not know becomes the circle, as a reader that knows only the circle and the
// rectangle draws every other value); text and face names are left alone. Used for designs read from outside (records, the command line).
void ClampToRanges(TSealDesign& d);

// The design being edited together with its library state.
struct TEditorState {
    TSealDesign Design;
    int EditingNr = -1;  // library record of the design, -1 for none
    // The stored name of record EditingNr when the design was opened or saved: another
    // program may have moved the records since, and a save must find its own again.
    // nullopt where it is not known (the record's name then stands).
    std::optional<std::string> EditingName;
    bool Edited = false;  // unsaved changes
};

// The edit handler (TrackBar1Change) without the redraw: coupling rules, then Edited.
// When the coupling rules throw, Edited stays as it was.
void EditDesign(TEditorState& state);

// SetDefaults: a new design, EditingNr -1 and Edited false.
void SetDefaults(TEditorState& state, const std::string& firstFullFont,
                 const std::string& firstHalfFont);

}  // namespace orvan
