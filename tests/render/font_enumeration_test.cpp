#include "render/font_enumeration.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include <algorithm>

#include "model/sjis.h"

using namespace orvan;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(FontListRulesTest, SortIgnoringCaseKeepFirstOfDuplicatesDropVerticalVariants) {
    struct Case {
        std::vector<std::string> in, want;
    };
    const std::string ipa = ToSjis(QStringLiteral("IPAゴシック"));
    const Case cases[] = {
        {{"b", "A", "c"}, {"A", "b", "c"}},
        {{"Zeta", "alpha", "Beta"}, {"alpha", "Beta", "Zeta"}},
        {{"Mono", "MONO", "mono"}, {"Mono"}},
        {{"MONO", "Mono"}, {"MONO"}},
        {{"@IPAGothic", "IPAGothic", "@"}, {"IPAGothic"}},
        {{"a_b", "aZ"}, {"a_b", "aZ"}},  // '_' (0x5F) sorts before 'z' (0x7A) once folded
        {{ipa, "IPAGothic", "ipagothic"}, {"IPAGothic", ipa}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> list = c.in;
        SortFontList(list);
        EXPECT_EQ(list, c.want);
    }
}

TEST(FontListRulesTest, TrailBytesAreNotFolded) {
    // ア is 83 41 and ヂ is 83 61: folding the trail byte 'A' to 'a' would make them one name.
    std::vector<std::string> list{"\x83\x41", "\x83\x61", "\x83\x41"};
    SortFontList(list);
    EXPECT_EQ(list, (std::vector<std::string>{"\x83\x41", "\x83\x61"}));
}

TEST(FontListsTest, InstalledFontsFillBothLists) {
    const TFontLists lists = BuildFontLists();
    for (const char* face : {"IPAGothic", "IPAMincho", "IPAPGothic", "IPAPMincho"}) {
        EXPECT_TRUE(Contains(lists.Full, face)) << face;
        EXPECT_TRUE(Contains(lists.Half, face)) << face;
    }
    // A family without Japanese is only in the half-width list.
    EXPECT_GT(lists.Half.size(), lists.Full.size());
    for (const std::string& name : lists.Full) EXPECT_TRUE(Contains(lists.Half, name)) << name;
    for (const auto* list : {&lists.Full, &lists.Half}) {
        std::vector<std::string> resorted = *list;
        SortFontList(resorted);
        EXPECT_EQ(resorted, *list) << "sorted, no duplicates, no @ names";
        for (const std::string& name : *list) EXPECT_LE(name.size(), kFontListNameBytes);
    }
}

// Families of several foundries come from Qt tagged; each becomes one plain row, in the
// lists it belongs to.
TEST(FontListsTest, OneRowAFamilyWithoutFoundryTags) {
    const TFontLists lists = FontListsOf({{QStringLiteral("C059 [UKWN]"), false},
                                          {QStringLiteral("IPAMincho"), true},
                                          {QStringLiteral("C059 [urw]"), false},
                                          {QStringLiteral("Mincho [a]"), true},
                                          {QStringLiteral("Mincho [b]"), true},
                                          {QStringLiteral("Nimbus Sans"), false}});
    EXPECT_EQ(lists.Full, (std::vector<std::string>{"IPAMincho", "Mincho"}));
    EXPECT_EQ(lists.Half, (std::vector<std::string>{"C059", "IPAMincho", "Mincho", "Nimbus Sans"}));
    for (const std::string& name : BuildFontLists().Half)
        EXPECT_EQ(WithoutFoundryTag(name), name) << "installed: " << name;
}

// A face shows its own name when it has its characters, and, for Latin names, the
// punctuation beyond Latin-1 that text faces have and symbol faces lack.
TEST(FontListsTest, WhichFacesDrawTheirOwnNames) {
    auto everything = [](char32_t) { return true; };
    auto asciiOnly = [](char32_t c) { return c < 0x80; };
    auto eightBit = [](char32_t c) { return c < 0x100; };  // a symbol face's map
    auto noKanji = [](char32_t c) { return c < 0x3000; };
    EXPECT_TRUE(DrawsOwnName(QStringLiteral("C059"), everything));
    EXPECT_FALSE(DrawsOwnName(QStringLiteral("Standard Symbols PS"), asciiOnly));
    EXPECT_FALSE(DrawsOwnName(QStringLiteral("D050000L"), eightBit));
    auto withQuotes = [](char32_t c) { return c < 0x100 || c == U'\u2019'; };
    EXPECT_TRUE(DrawsOwnName(QStringLiteral("Old Roman"), withQuotes));
    EXPECT_TRUE(DrawsOwnName(QStringLiteral("1234"), asciiOnly));  // no letters to misdraw
    EXPECT_FALSE(DrawsOwnName(QStringLiteral("IPA明朝"), noKanji));
    EXPECT_TRUE(DrawsOwnName(QStringLiteral("IPA明朝"), everything));

    // Installed faces: the IPA faces show their names; a family that is not installed falls
    // back to a face without kanji, which cannot.
    EXPECT_TRUE(FamilyDrawsOwnName(QStringLiteral("IPAMincho")));
    EXPECT_TRUE(FamilyDrawsOwnName(QStringLiteral("DejaVu Sans")));
    EXPECT_FALSE(FamilyDrawsOwnName(QStringLiteral("存在しない書体")));
    // The symbol faces of the URW set, where installed.
    for (const char* symbol : {"Standard Symbols PS", "D050000L"}) {
        if (QFontDatabase::families().contains(QString::fromLatin1(symbol))) {
            EXPECT_FALSE(FamilyDrawsOwnName(QString::fromLatin1(symbol))) << symbol;
        }
    }
}

}  // namespace
