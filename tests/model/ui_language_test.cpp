#include "model/ui_language.h"

#include <QTranslator>
#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    QStringList preferred;
    QString chosen;
};

// What a user's locale settings turn into: QLocale's uiLanguages from LANGUAGE or LANG.
TEST(UiLanguage, TheFirstPreferredLanguageWeHaveWinsAndJapaneseKeepsTheSource) {
    const QStringList shipped{QStringLiteral("en"), QStringLiteral("pt_BR")};
    const LanguageCase cases[] = {
        {{"en-US"}, "en"},        // LANG=en_US.UTF-8
        {{"en_US.UTF-8"}, "en"},  // the variable's own spelling
        {{"en"}, "en"},           // LANGUAGE=en
        {{"en-GB", "en"}, "en"},
        {{"ja-JP"}, ""},              // a Japanese desktop
        {{"ja", "en"}, ""},           // LANGUAGE=ja:en prefers Japanese
        {{"de-DE", "en"}, "en"},      // German is not shipped; English is next
        {{"de-DE", "ja", "en"}, ""},  // ...but Japanese comes before English
        {{"de-DE"}, ""},              // nothing we have: Japanese
        {{"C"}, ""},                  // LANG=C
        {{"pt-BR"}, "pt_BR"},         // the territory's own translation
        {{"pt-PT"}, ""},              // no plain Portuguese shipped
        {{}, ""},
        {{"", "en"}, "en"},
    };
    for (const LanguageCase& c : cases)
        EXPECT_EQ(orvan::ChooseUiLanguage(c.preferred, shipped), c.chosen)
            << c.preferred.join(u',').toStdString();
}

TEST(UiLanguage, EnglishIsBuiltIntoTheProgram) {
    EXPECT_TRUE(orvan::ShippedTranslations().contains(QStringLiteral("en")));
    QTranslator english;
    EXPECT_TRUE(english.load(QStringLiteral("orvan_en"), QStringLiteral(":/i18n")));
}

}  // namespace
