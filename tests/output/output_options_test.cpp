/*
 * Checks that every listed output kind name resolves and names match with case, while file
 * extensions are matched without case and an unknown extension gives no kind.
 */
#include "output/output_options.h"

#include <gtest/gtest.h>

using namespace orvan;

namespace {

TEST(OutputOptionsTest, KindsByNameAndByExtension) {
    for (const QString& name : OutputKindNames()) EXPECT_TRUE(OutputKindByName(name)) << name.toStdString();
    EXPECT_EQ(OutputKindByName(QStringLiteral("png-alpha")), TOutputKind::AlphaPng);
    // Unlike the extension ".PDF" below, a name in capitals finds nothing.
    EXPECT_EQ(OutputKindByName(QStringLiteral("PNG")), std::nullopt);
    EXPECT_EQ(OutputKindForFile(QStringLiteral("a/seal.PDF")), TOutputKind::Pdf);
    EXPECT_EQ(OutputKindForFile(QStringLiteral("seal.svg")), TOutputKind::Svg);
    EXPECT_EQ(OutputKindForFile(QStringLiteral("seal.png")), TOutputKind::Png);
    EXPECT_EQ(OutputKindForFile(QStringLiteral("seal.jpg")), std::nullopt);
}

}  // namespace
