#pragma once
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

// Shift-JIS (code page 932) byte strings: every string of the design, the records and the
// glyph units is one, because byte positions and byte cuts are part of the stored files.
namespace orvan {

enum class ByteClass { Single, Lead, Trail };

// True for 0x81-0x9F and 0xE0-0xFC, the bytes that start a double-byte character.
constexpr bool IsLeadRange(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The class of the byte at pos (0-based): an odd number of lead-range bytes right before
// it makes it a trail byte; otherwise it is a lead byte when in the lead range, else single.
ByteClass ClassOfByteAt(std::string_view s, std::size_t pos);

// The first maxBytes bytes of s, one byte fewer when that cut would leave half a
// double-byte character at the end.
std::string CutSjis(std::string_view s, std::size_t maxBytes);

// Equal bytes, with ASCII letters of single-byte characters compared without regard to
// case (a trail byte in the letter range is part of a double-byte character and is not
// folded).
bool SameTextNoCase(std::string_view a, std::string_view b);

// Decodes CP932; a byte sequence that is not valid becomes U+FFFD. Never fails.
QString FromSjis(std::string_view bytes);

// Encodes as CP932. Throws OrvanError naming the first character CP932 cannot hold.
std::string ToSjis(const QString& text);

// "「X」はShift-JISで表せない文字のため使えません。" for the character X.
QString NotSjisMessage(const QString& character);

// Like ToSjis, but returns false (and leaves out) instead of throwing; badChar receives the
// first character that could not be encoded.
bool TryToSjis(const QString& text, std::string& out, QString* badChar = nullptr);

}  // namespace orvan
