#include "render/glyph_text.h"

#include <gtest/gtest.h>

#include <string>

#include "model/sjis.h"

using namespace orvan;

// The kept conversions give what converting the bytes gives, the second time too: for a
// double-byte character, ASCII, a broken sequence, a lead byte without its trail, a text
// longer than those kept, and the empty text.
TEST(GlyphTextTest, KeptConversionsAreTheConversions) {
    const std::string cases[] = {ToSjis(QStringLiteral("印")), "ab", std::string("\x81\x20", 2),
                                 std::string("\x88", 1), ToSjis(QStringLiteral("株式会社オルヴァン")),
                                 std::string()};
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& bytes : cases)
            EXPECT_EQ(GlyphText(bytes), FromSjis(bytes)) << "pass " << pass << ", " << bytes.size() << " bytes";
    EXPECT_EQ(GlyphText(cases[0]), QStringLiteral("印"));
}
