#pragma once
#include <QFont>
#include <string>
#include <vector>

namespace orvan {

// The text box's geometry, the one place its wrapping width is settled: the box is 241
// pixels wide; a frame of 2 pixels a side leaves its document 237 pixels, and the
// document's margin of 3 pixels a side leaves lines of 231 pixels, where 19 full-width
// characters of the 12-pixel font fit. The window gives its text box exactly these values.
constexpr int kMemoBoxWidth = 241;
constexpr int kMemoFrameWidth = 2;
constexpr int kMemoDocumentWidth = kMemoBoxWidth - 2 * kMemoFrameWidth;
constexpr int kMemoDocumentMargin = 3;
constexpr int kMemoLineWidth = kMemoDocumentWidth - 2 * kMemoDocumentMargin;
static_assert(kMemoLineWidth == 231);

// The text box's font: "ＭＳ Ｐゴシック" where it is installed, else the first installed
// Japanese family, preferred ones first (fontconfig alone maps that name to a family without
// Japanese glyphs), 12 pixels. The window and the command-line tool both take it from here,
// so that both wrap alike.
QFont MemoFont();

// The design's lines as the text box shows them: the whole text (Shift-JIS; CR LF, a lone
// CR or a lone LF break a line) wrapped at kMemoLineWidth in MemoFont, at word boundaries or
// anywhere, each displayed piece one line. An empty last line (text ending in a break) is
// not counted, other empty lines are; an empty text has no lines. Bytes are kept as given.
std::vector<std::string> MemoLines(const std::string& sjisText);

}  // namespace orvan
