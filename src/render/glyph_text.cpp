#include "render/glyph_text.h"

#include <unordered_map>

#include "model/sjis.h"

namespace orvan {
namespace {

// Longer texts (a merged Latin word, a memo line) are converted as they come.
constexpr std::size_t kMaxKeptBytes = 8;
// Enough for the characters of many seals; past it the memo starts again.
constexpr std::size_t kMaxKept = 1024;

}  // namespace

QString GlyphText(const std::string& sjis) {
    if (sjis.size() > kMaxKeptBytes) return FromSjis(sjis);
    thread_local std::unordered_map<std::string, QString> kept;
    if (const auto found = kept.find(sjis); found != kept.end()) return found->second;
    if (kept.size() >= kMaxKept) kept.clear();
    QString text = FromSjis(sjis);
    kept.emplace(sjis, text);
    return text;
}

}  // namespace orvan
