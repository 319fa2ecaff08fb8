#include "app/app_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

// fontconfig alone maps "ＭＳ Ｐゴシック" to a Latin face on Debian; the window font must
// resolve to a face that really has Japanese glyphs, at 12 pixels.
TEST(WindowFont, ResolvesToAJapaneseFaceAt12Pixels) {
    const QFont font = orvan::WindowFont();
    EXPECT_EQ(font.pixelSize(), 12);
    const QFontMetrics metrics(font);
    for (const QChar c : QStringLiteral("山田あア印"))
        EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString() << " in "
                                       << QFontInfo(font).family().toStdString();
}

// The about box's dates: a Japanese fixed-pitch gothic, where one is installed, at 12 pixels.
TEST(MonoGothicFont, ResolvesToAJapaneseFixedPitchGothic) {
    const QFont font = orvan::MonoGothicFont();
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(font.families().value(0), QStringLiteral("ＭＳ ゴシック"));
    const QFontMetrics metrics(font);
    for (const QChar c : QStringLiteral("作成日：更新"))
        EXPECT_TRUE(metrics.inFont(c)) << QFontInfo(font).family().toStdString();
    if (QFontDatabase::families().contains(QStringLiteral("IPAGothic"))) {
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
    }
    // Fixed pitch: digits and the full stop of the dates take the same advance.
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('1')), metrics.horizontalAdvance(QLatin1Char('.')));
}
