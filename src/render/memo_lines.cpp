#include "render/memo_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "model/sjis.h"
#include "render/font_enumeration.h"

namespace orvan {
namespace {

constexpr int kMemoPixelSize = 12;

// Proportional Gothic faces first, like the window font they stand in for.
const char16_t* const kPreferredFamilies[] = {u"IPAPGothic",   u"IPAexGothic",      u"VL PGothic",
                                              u"TakaoPGothic", u"Noto Sans CJK JP", u"IPAGothic"};

// The first of "ＭＳ Ｐゴシック", the preferred faces and the other Japanese faces that is
// installed, alone. A list would serve as well for drawing, but Qt asks fontconfig to sort
// every face for fallbacks whenever it loads a list's font at a new size, and again for a
// first family that is missing: a dozen sorts before the window's first paint.
QString MemoFamily() {
    const QStringList installed = QFontDatabase::families();
    const auto has = [&installed](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    const QString named = QStringLiteral("ＭＳ Ｐゴシック");
    if (has(named)) return named;
    for (const char16_t* name : kPreferredFamilies) {
        const QString family = QString::fromUtf16(name);
        if (has(family) && SupportsJapanese(family))
            return family;
    }
    for (const QString& family : installed)
        if (SupportsJapanese(family)) return family;
    return named;  // no Japanese face: whatever fontconfig makes of the name
}

// One line of the text between breaks, decoded, with the byte offset of every QChar (and
// one past the end) so that wrapped pieces are cut from the original bytes.
struct TDecodedLine {
    std::string Bytes;
    QString Text;
    std::vector<std::size_t> Offsets;
};

// The byte length of the character at i: a lead byte takes the byte after it along.
std::size_t CharLength(const std::string& bytes, std::size_t i) {
    return IsLeadRange(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
}

TDecodedLine Decode(std::string bytes) {
    TDecodedLine line;
    line.Bytes = std::move(bytes);
    // Each Shift-JIS character decodes to one QChar (a bad one to U+FFFD), so one decoding of
    // the whole line maps straight onto the characters; character by character otherwise.
    line.Text = FromSjis(line.Bytes);
    for (std::size_t i = 0; i < line.Bytes.size(); i += CharLength(line.Bytes, i))
        line.Offsets.push_back(i);
    if (line.Offsets.size() != std::size_t(line.Text.size())) {
        line.Text.clear();
        line.Offsets.clear();
        for (std::size_t i = 0; i < line.Bytes.size();) {
            const std::size_t len = CharLength(line.Bytes, i);
            const QString piece = FromSjis(std::string_view(line.Bytes).substr(i, len));
            for (qsizetype k = 0; k < piece.size(); ++k) line.Offsets.push_back(i);
            line.Text += piece;
            i += len;
        }
    }
    line.Offsets.push_back(line.Bytes.size());
    return line;
}

// The text between CR LF, lone CR and lone LF (never trail bytes in Shift-JIS).
std::vector<std::string> SplitAtBreaks(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

// Whether a line is shown whole: narrower than the box's lines by a pixel's margin, with
// nothing the document would lay out otherwise (tabs and other controls). A name being typed
// almost always is, and measuring it costs a small part of laying out a document.
bool FitsUnwrapped(const TDecodedLine& line) {
    for (const QChar c : line.Text)
        if (c.unicode() < 0x20 || c == QChar::ReplacementCharacter) return false;
    // Made once: resolving the text box font's faces costs more than measuring a name.
    thread_local const QFontMetricsF metrics(MemoFont());
    return metrics.horizontalAdvance(line.Text) < kMemoLineWidth - 1;
}

std::vector<std::string> LayOut(const std::string& sjisText) {
    std::vector<TDecodedLine> decoded;
    QStringList texts;
    for (std::string& bytes : SplitAtBreaks(sjisText)) {
        decoded.push_back(Decode(std::move(bytes)));
        texts << decoded.back().Text;
    }
    if (std::all_of(decoded.begin(), decoded.end(), FitsUnwrapped)) {
        std::vector<std::string> lines;
        for (const TDecodedLine& line : decoded) lines.push_back(line.Bytes);
        if (decoded.size() > 1 && decoded.back().Bytes.empty()) lines.pop_back();
        return lines;
    }

    QTextDocument document;
    document.setDefaultFont(MemoFont());
    document.setDocumentMargin(kMemoDocumentMargin);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(kMemoDocumentWidth);
    document.setPlainText(texts.join(QLatin1Char('\n')));

    std::vector<std::string> lines;
    std::size_t index = 0;
    for (QTextBlock block = document.begin(); block.isValid() && index < decoded.size();
         block = block.next(), ++index) {
        const TDecodedLine& line = decoded[index];
        document.documentLayout()->blockBoundingRect(block);  // lays the block out
        const QTextLayout* layout = block.layout();
        // The document keeps our characters one for one; should it ever not, the line is
        // taken whole rather than cut at positions that do not match.
        if (!layout || block.text().size() != line.Text.size() || layout->lineCount() == 0) {
            lines.push_back(line.Bytes);
            continue;
        }
        for (int k = 0; k < layout->lineCount(); ++k) {
            const QTextLine piece = layout->lineAt(k);
            const auto start =
                std::size_t(std::clamp<qsizetype>(piece.textStart(), 0, line.Text.size()));
            const auto end = std::size_t(std::clamp<qsizetype>(
                piece.textStart() + piece.textLength(), qsizetype(start), line.Text.size()));
            lines.push_back(
                line.Bytes.substr(line.Offsets[start], line.Offsets[end] - line.Offsets[start]));
        }
    }
    if (decoded.size() > 1 && decoded.back().Bytes.empty() && !lines.empty()) lines.pop_back();
    return lines;
}

}  // namespace

QFont MemoFont() {
    static const QString family = MemoFamily();
    QFont font(family);
    font.setPixelSize(kMemoPixelSize);
    return font;
}

std::vector<std::string> MemoLines(const std::string& sjisText) {
    if (sjisText.empty()) return {};
    // Most redraws (sliders, fonts, colours) keep the text of the one before, and the lines
    // depend on the text alone: laying the document out again would be the dearest step.
    thread_local std::string lastText;
    thread_local std::vector<std::string> lastLines;
    if (sjisText != lastText) {
        lastLines = LayOut(sjisText);
        lastText = sjisText;
    }
    return lastLines;
}

}  // namespace orvan
