#pragma once
#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvan {

// The most bytes of text a design holds (lines joined by CR LF, Shift-JIS): what the
// record's Lines field keeps. Longer text is refused where it is typed, never cut, since
// a cut text is not what the user wrote (a cut "{日付" would be drawn as it stands).
inline constexpr std::size_t kMaxTextBytes = 200;

// The bytes the text box's text (line breaks as '\n') takes in the design; nullopt when it
// holds a character Shift-JIS cannot hold.
std::optional<std::size_t> StoredTextBytes(const QString& boxText);

// "文字列は Shift-JIS で 200 バイトまでです（<bytes> バイトあります）。"
QString TextTooLongMessage(std::size_t bytes);

// Throws OrvanError(TextTooLongMessage) for design text (CR LF breaks) over kMaxTextBytes.
void CheckTextLength(std::string_view sjisLines);

}  // namespace orvan
