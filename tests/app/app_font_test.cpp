#include "app/app_font.h"

#include <QFontInfo>
#include <QFontMetrics>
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
