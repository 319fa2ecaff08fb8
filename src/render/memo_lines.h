#pragma once
#include <QFont>
#include <string>
#include <vector>

namespace orvan {

// The text box's width for its text: the 241-pixel box less its frame and margins. The
// window gives its QTextEdit this fixed pixel width (FixedPixelWidth wrap mode).
constexpr int kMemoWrapWidth = 231;
// The text box's document margin.
constexpr int kMemoDocumentMargin = 4;

// The text box's font: "ＭＳ Ｐゴシック" by name first, then the installed Japanese families
// (fontconfig alone maps that name to a family without Japanese glyphs), 12 pixels. The
// window and the command-line tool both take it from here, so that both wrap alike.
QFont MemoFont();

// The design's lines as the text box shows them: the whole text (Shift-JIS; CR LF, a lone
// CR or a lone LF break a line) wrapped at kMemoWrapWidth in MemoFont, at word boundaries or
// anywhere, each displayed piece one line. An empty last line (text ending in a break) is
// not counted, other empty lines are; an empty text has no lines. Bytes are kept as given.
std::vector<std::string> MemoLines(const std::string& sjisText);

}  // namespace orvan
