#include "model/seal_design.h"
#include "model/seal_size.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace orvan;

namespace {

// Stands for a loaded .qm: a few texts by their context and Japanese source, every other
// text left untranslated (a null answer), as a real partial translation behaves.
class FakeEnglish : public QTranslator {
public:
    explicit FakeEnglish(std::map<std::pair<QString, QString>, QString> texts)
        : texts_(std::move(texts)) {}
    QString translate(const char* context, const char* source, const char*, int) const override {
        const auto it = texts_.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        return it == texts_.end() ? QString() : it->second;
    }
    bool isEmpty() const override { return false; }

private:
    std::map<std::pair<QString, QString>, QString> texts_;
};

class ShownNames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QCoreApplication::installTranslator(&english_)); }
    void TearDown() override { QCoreApplication::removeTranslator(&english_); }

    FakeEnglish english_{{
        {{"SealSize", "認印"}, "Personal seal"},
        {{"SealSize", "角印"}, "Square company seal"},
        {{"SealDesign", "代表者印"}, "Representative Seal"},
        {{"SealDesign", "銀行印"}, "Bank Seal"},
        {{"SealDesign", "角印"}, "Square Company Seal"},
    }};
};

// The list shows the translated kind, while the command line still reads the Japanese name
// that scripts were written with.
TEST_F(ShownNames, StandardSizesShowTranslatedKindsButAreReadByTheirJapaneseNames) {
    const std::vector<TStandardSize>& sizes = StandardSizes();
    EXPECT_EQ(StandardSizeName(sizes.front()), QStringLiteral("Personal seal 10.5"));
    EXPECT_EQ(StandardSizeName(sizes.back()), QStringLiteral("Square company seal 30.0"));

    const TStandardSize* mitome = FindStandardSize(QStringLiteral("認印12"));
    ASSERT_NE(mitome, nullptr);
    EXPECT_EQ(mitome->Millimetres, 12.0);
    EXPECT_STREQ(mitome->Kind, "認印");
    EXPECT_EQ(FindStandardSize(QStringLiteral("Personal seal 12")), nullptr);
}

TEST_F(ShownNames, CompanyTemplatesAreShownInTheLoadedLanguage) {
    const std::pair<TCompanyTemplate, const char*> expected[] = {
        {TCompanyTemplate::Representative, "Representative Seal"},
        {TCompanyTemplate::Bank, "Bank Seal"},
        {TCompanyTemplate::Square, "Square Company Seal"},
    };
    for (const auto& [kind, name] : expected)
        EXPECT_EQ(CompanyTemplateName(kind), QString::fromUtf8(name));
}

// With no translation the names are the Japanese ones, each for its own kind.
TEST(ShownNamesUntranslated, CompanyTemplateNamesAreJapanese) {
    const std::pair<TCompanyTemplate, const char*> expected[] = {
        {TCompanyTemplate::Representative, "代表者印"},
        {TCompanyTemplate::Bank, "銀行印"},
        {TCompanyTemplate::Square, "角印"},
    };
    for (const auto& [kind, name] : expected)
        EXPECT_EQ(CompanyTemplateName(kind), QString::fromUtf8(name));
}

}  // namespace
