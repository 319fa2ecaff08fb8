#include "output/output_options.h"

#include <gtest/gtest.h>

using namespace orvan;

namespace {

TEST(OutputOptionsTest, KindsByNameAndByExtension) {
    for (const QString& name : OutputKindNames()) EXPECT_TRUE(OutputKindByName(name)) << name.toStdString();
    EXPECT_EQ(OutputKindByName(QStringLiteral("png-alpha")), TOutputKind::AlphaPng);
    EXPECT_EQ(OutputKindByName(QStringLiteral("PNG")), std::nullopt);
    EXPECT_EQ(OutputKindForFile(QStringLiteral("a/seal.PDF")), TOutputKind::Pdf);
    EXPECT_EQ(OutputKindForFile(QStringLiteral("seal.svg")), TOutputKind::Svg);
    EXPECT_EQ(OutputKindForFile(QStringLiteral("seal.png")), TOutputKind::Png);
    EXPECT_EQ(OutputKindForFile(QStringLiteral("seal.jpg")), std::nullopt);
}

TEST(OutputOptionsTest, MillimetresBecomeDiametersAtTheResolution) {
    struct Case {
        const char* text;
        int dpi;
        std::optional<std::pair<int, int>> want;
    };
    for (const Case& c : {Case{"12", 96, {{45, 45}}},  // 12 mm = 45.35 px
                          Case{"12x18", 96, {{45, 68}}}, Case{"10.5", 120, {{50, 50}}},
                          Case{"0", 96, {}}, Case{"-3", 96, {}}, Case{"12x", 96, {}},
                          Case{"x12", 96, {}}, Case{"1x2x3", 96, {}}, Case{"abc", 96, {}},
                          Case{"nan", 96, {}}, Case{"inf", 96, {}}}) {
        const auto got = DiametersForMillimetres(QString::fromLatin1(c.text), c.dpi);
        if (!c.want) {
            EXPECT_FALSE(got) << c.text;
            continue;
        }
        ASSERT_TRUE(got) << c.text;
        EXPECT_EQ(got->Vertical, c.want->first) << c.text;
        EXPECT_EQ(got->Horizontal, c.want->second) << c.text;
    }
}

}  // namespace
