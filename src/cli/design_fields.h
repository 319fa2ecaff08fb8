#pragma once
#include "model/font_lists.h"
#include "model/seal_design.h"

#include <QString>
#include <QStringList>

// The fields of a design by their names, for the command line: shown as FIELD=VALUE and
// set from FIELD=VALUE.
namespace orvan::cli {

// Every field name, in the order the design's table lists them, with SealSize (the
// diameters as a physical size) after MatchDiameter.
const QStringList& FieldNames();

// The value as `show` prints it: booleans 0/1, colours 0x00BBGGRR, Lines with \n escapes
// (and \\ for a backslash), faces and text as UTF-8.
QString FormatField(const TSealDesign& d, const QString& name);

// Sets one field as an edit of its control would, then applies the coupling rules.
// Values: decimal integers; booleans 0/1/true/false; colours 0x00BBGGRR or #RRGGBB; Lines
// as text with \n for a line break; faces matched without regard to case against the
// lists; SealSize a standard size ("認印12", "銀行印13.5", "角印24" for the rectangle) or
// millimetres ("12", "15x12"), at the screen's pixels per inch. A value outside a field's
// fixed range is a UsageError; a slider value outside the slider's current range goes to
// the nearest bound.
void SetField(TSealDesign& d, const QString& name, const QString& value, const TFontLists& lists);

// Control characters (C0, DEL, C1) as \xHH: what a damaged record holds is never printed
// raw, where it would cut or garble the output.
QString ControlsEscaped(const QString& text);

// Text with \n and \\ escapes turned into the design's stored form (CR LF line breaks).
// Throws UsageError for a character Shift-JIS cannot hold and for text over
// kMaxTextBytes, which is refused rather than cut.
std::string UnescapeLines(const QString& escaped);
// The stored text shown with \n and \\ escapes; any other control character (a NUL of a
// damaged record, say) as \xHH, never raw.
QString EscapeLines(const std::string& sjisText);

}  // namespace orvan::cli
