#include "render/font_enumeration.h"

#include <gtest/gtest.h>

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

}  // namespace
