/*
 * Builds a named list of seal designs. Each starts from NewDesign with a full-width and a
 * half-width face, takes its text converted from UTF-8 to Shift-JIS, and is then altered field by
 * field. The golden test renders every entry and compares it with the stored raster whose file
 * stem is Name. Names must therefore stay distinct, and an entry changed here needs its raster
 * written again.
 */
#pragma once
#include <QString>
#include <vector>

#include "model/seal_design.h"
#include "model/sjis.h"

// A table of designs that together reach every drawing step of a seal: both frames, pens
// thin and wide, inversion, the background rules, every direction, merged words, styles,
// gaps and shifts, and faces that report different average widths.
namespace render_test {

struct TGoldenDesign {
    const char* Name;  // also the file name of its raster in tests/render/golden
    orvan::TSealDesign Design;
};

inline std::vector<TGoldenDesign> GoldenDesigns() {
    using namespace orvan;
    auto design = [](const char* full, const char* half, const char* utf8) {
        TSealDesign d = NewDesign(full, half);
        d.Lines = ToSjis(QString::fromUtf8(utf8));
        return d;
    };
    std::vector<TGoldenDesign> table;

    table.push_back({"default_yamada", design("IPAGothic", "IPAGothic", "山田")});

    // \r\n splits the text into two lines, the second one character longer than the first.
    TSealDesign two = design("IPAMincho", "IPAGothic", "山田\r\n太郎丸");
    two.Direction = VerticalRightToLeft;
    two.DiameterV = two.DiameterH = 120;
    two.FrameWidth = 5;
    table.push_back({"two_lines_right_to_left", two});

    // HalfWordUnits joins runs of half-width characters into word units. With the Match flags off,
    // the sizes and the corners differ per axis.
    TSealDesign word = design("IPAMincho", "IPAGothic", "山田 Orvan1");
    word.Direction = HorizontalLeftToRight;
    word.HalfWordUnits = true;
    word.MatchDiameter = false;
    word.DiameterH = 300;
    word.DiameterV = 120;
    word.FrameShape = FrameRectangle;
    word.MatchCorner = false;
    word.CornerV = 20;
    word.CornerH = 30;
    table.push_back({"horizontal_merged_word", word});

    TSealDesign inverted = design("IPAGothic", "IPAGothic", "印");
    inverted.Inverted = true;
    inverted.BackInsideOnly = false;
    inverted.BackColor = MakeColor(255, 255, 0);
    inverted.InkColor = MakeColor(0, 0, 160);
    inverted.FullBold = inverted.FullItalic = true;
    inverted.FullUnderline = inverted.FullStrikeOut = true;
    inverted.DiameterV = inverted.DiameterH = 90;
    table.push_back({"inverted_styled", inverted});

    TSealDesign digit = design("IPAGothic", "IPAMincho", "山1\r\n田a");
    digit.DiameterV = digit.DiameterH = 200;
    digit.FrameWidth = 1;
    digit.GapH = 4;
    // The negative gap and shift reach the other sign from the positive values beside them.
    digit.GapV = -3;
    digit.ShiftX = 5;
    digit.ShiftY = -7;
    digit.HalfBold = true;
    table.push_back({"vertical_digits_gaps_shifts", digit});

    TSealDesign wide = design("IPAMincho", "IPAMincho", "永");
    // With pen 20, the FrameRect case of the same size puts the frame at −6..434, past the
    // raster's edges.
    wide.DiameterV = wide.DiameterH = 400;
    wide.FrameWidth = 20;
    table.push_back({"frame_off_the_raster", wide});

    TSealDesign empty = design("IPAGothic", "IPAGothic", "");
    empty.FrameShape = FrameRectangle;
    empty.DiameterH = 150;
    // Only DiameterH changes, so with MatchDiameter off the height keeps NewDesign's default.
    empty.MatchDiameter = false;
    empty.FrameWidth = 3;
    table.push_back({"empty_rectangle", empty});

    table.push_back({"droid_fallback", design("Droid Sans Fallback", "DejaVu Sans", "山田")});

    TSealDesign proportional = design("IPAPGothic", "IPAPMincho", "Seal 印\r\n押");
    proportional.Direction = HorizontalRightToLeft;
    proportional.DiameterV = proportional.DiameterH = 160;
    table.push_back({"proportional_right_to_left", proportional});

    return table;
}

}  // namespace render_test
