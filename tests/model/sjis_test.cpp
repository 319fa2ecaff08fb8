/*
 * Tests the Shift JIS helpers. It checks that a byte is classed as single, lead or trail from the
 * lead bytes before it. It checks that a cut never ends inside a two-byte character, and that text
 * converts to and from QString. It checks that a character with no encoding raises OrvanError and
 * that case is ignored only for single-byte letters. Each test builds its own input and shares no
 * state.
 */
#include "model/orvan_error.h"
#include "model/sjis.h"

#include <gtest/gtest.h>

using namespace orvan;

TEST(Sjis, ByteClassDependsOnTheLeadBytesBeforeIt) {
    struct Case {
        std::string bytes;
        std::size_t pos;
        ByteClass expected;
    };
    const Case cases[] = {
        {"A", 0, ByteClass::Single},
        {"\x82\xA0", 0, ByteClass::Lead},
        {"\x82\xA0", 1, ByteClass::Trail},
        {"\x83\x41", 1, ByteClass::Trail},            // trail byte in the letter range
        {"\x95\x5C", 1, ByteClass::Trail},            // trail byte 0x5C (backslash)
        {"\x81\x81\x81", 2, ByteClass::Lead},         // two leads before: even count
        {"\x81\x81\x41", 2, ByteClass::Single},
        {"\x81\x81\x81\x41", 3, ByteClass::Trail},    // three leads before: odd count
        {"\xB1\x41", 0, ByteClass::Single},           // half-width katakana
        {"\xE0\xFC", 1, ByteClass::Trail},
        {"\xFD", 0, ByteClass::Single},
    };
    // Streaming the position into the message shows which case failed, since several cases share
    // the same bytes.
    for (const auto& c : cases)
        EXPECT_EQ(ClassOfByteAt(c.bytes, c.pos), c.expected) << "pos " << c.pos;
}

TEST(Sjis, CutNeverLeavesHalfADoubleByteCharacter) {
    const std::string text = ToSjis(QStringLiteral("AB山田"));  // 41 42 8E 52 93 63
    // A limit of 3 would end on the first character's lead byte, so the cut backs off to 2. In the
    // same way, 5 backs off to 4.
    EXPECT_EQ(CutSjis(text, 3), "AB");
    EXPECT_EQ(CutSjis(text, 4), text.substr(0, 4));
    EXPECT_EQ(CutSjis(text, 5), text.substr(0, 4));
    // A limit past the end gives the whole text unchanged, and a limit of 0 gives an empty string.
    EXPECT_EQ(CutSjis(text, 100), text);
    EXPECT_EQ(CutSjis(text, 0), "");
}

TEST(Sjis, RoundTripThroughUnicode) {
    const QString text = QStringLiteral("山田 Taro ｱｲｳ ①～");
    EXPECT_EQ(FromSjis(ToSjis(text)), text);
    EXPECT_EQ(ToSjis(QStringLiteral("あ")), std::string("\x82\xA0"));
    // The single bytes below 0x80 are ASCII, backslash and tilde included, also between
    // double-byte characters.
    std::string ascii;
    QString expected;
    // Every value from 0 to 0x7F is paired with the QChar of the same code, so the whole
    // single-byte range is checked one to one.
    for (int b = 0; b < 0x80; ++b) {
        ascii += char(b);
        expected += QChar(b);
    }
    EXPECT_EQ(FromSjis(ascii), expected);
    EXPECT_EQ(FromSjis(std::string("\x8e\x52\\~\x93\x63")), QStringLiteral("山\\~田"));
}

TEST(Sjis, UnencodableCharacterIsNamedInTheError) {
    try {
        // FAIL returns from the test when nothing is thrown.
        ToSjis(QStringLiteral("a😀b"));
        FAIL() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("😀")));
    }
}

TEST(Sjis, BrokenBytesDecodeToReplacementCharacters) {
    EXPECT_EQ(FromSjis(std::string("A\x82")), QStringLiteral("A\uFFFD"));
    // A lead byte with no trail at the end, and a byte that starts no character, each become one
    // U+FFFD. Decoding goes on with the next byte.
    EXPECT_EQ(FromSjis(std::string("\xFF" "B")), QStringLiteral("\uFFFDB"));
}

TEST(Sjis, CaseIsIgnoredOnlyForSingleByteLetters) {
    EXPECT_TRUE(SameTextNoCase("IPAGothic", "ipagothic"));
    EXPECT_FALSE(SameTextNoCase("IPAGothic", "IPAGothik"));
    // 83 41 and 83 61 are two different katakana, not one letter in two cases.
    EXPECT_FALSE(SameTextNoCase("\x83\x41", "\x83\x61"));
    // The two-byte character must match exactly, while the ASCII letter after it may differ in
    // case.
    EXPECT_TRUE(SameTextNoCase("\x83\x41" "a", "\x83\x41" "A"));
}
