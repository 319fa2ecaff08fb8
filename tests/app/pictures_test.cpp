#include "app/pictures.h"

#include "app/lazy_icon.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <vector>

using namespace orvan;

namespace {

struct TInk {
    int count = 0;
    double meanX = 0, meanY = 0;
    QRect bounds;
};

// The pixels that are not transparent: how many, their centre and their bounding box.
// Only dark (non-red) pixels when lettersOnly, to leave the circle out.
TInk InkOf(const QImage& picture, bool lettersOnly = false) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    TInk ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128) continue;
            if (lettersOnly && c.red() > c.green() + 60) continue;
            ++ink.count;
            ink.meanX += x;
            ink.meanY += y;
            ink.bounds |= QRect(x, y, 1, 1);
        }
    if (ink.count) {
        ink.meanX /= ink.count;
        ink.meanY /= ink.count;
    }
    return ink;
}

bool CornersTransparent(const QImage& image) {
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    const int r = i.width() - 1, b = i.height() - 1;
    return qAlpha(i.pixel(0, 0)) == 0 && qAlpha(i.pixel(r, 0)) == 0 && qAlpha(i.pixel(0, b)) == 0 &&
           qAlpha(i.pixel(r, b)) == 0;
}

}  // namespace

TEST(SliderPicture, TwelveDistinctTransparentPicturesOf20By20) {
    for (int n = 2; n <= 13; ++n) {
        const QImage image = SliderPicture(n).toImage();
        EXPECT_EQ(image.size(), QSize(20, 20)) << n;
        EXPECT_TRUE(image.hasAlphaChannel()) << n;
        EXPECT_TRUE(CornersTransparent(image)) << n;
        EXPECT_GT(InkOf(image).count, 20) << n;
    }
    // The same slider's three pictures differ from each other.
    for (const auto& trio : {std::vector{2, 3, 4}, {9, 10, 8}, {5, 6, 7}, {12, 13, 11}}) {
        EXPECT_NE(SliderPicture(trio[0]).toImage(), SliderPicture(trio[1]).toImage());
        EXPECT_NE(SliderPicture(trio[1]).toImage(), SliderPicture(trio[2]).toImage());
    }
    EXPECT_EQ(InkOf(SliderPicture(1).toImage()).count, 0);
    EXPECT_EQ(InkOf(SliderPicture(14).toImage()).count, 0);
}

// Each picture shows what its slider position does to the letter.
TEST(SliderPicture, LetterFollowsTheSliderPosition) {
    const auto width = [](int n) { return InkOf(SliderPicture(n).toImage()).bounds.width(); };
    const auto height = [](int n) { return InkOf(SliderPicture(n).toImage()).bounds.height(); };
    EXPECT_LT(width(2), width(3));  // narrow, normal, wide
    EXPECT_LT(width(3), width(4));
    EXPECT_GT(height(9), height(10));  // tall, normal, short
    EXPECT_GT(height(10), height(8));

    const auto letter = [](int n) { return InkOf(SliderPicture(n).toImage(), true); };
    EXPECT_LT(letter(5).meanX, letter(6).meanX - 2);  // moved left, centred, moved right
    EXPECT_GT(letter(7).meanX, letter(6).meanX + 2);
    EXPECT_NEAR(letter(6).meanX, 9.5, 1.0);
    EXPECT_LT(letter(12).meanY, letter(13).meanY - 2);  // moved up, centred, moved down
    EXPECT_GT(letter(11).meanY, letter(13).meanY + 2);
}

TEST(DirectionPicture, FourDistinctTransparentPicturesOf45By45) {
    QSet<QByteArray> seen;
    for (int d = 1; d <= 4; ++d) {
        const QImage image = DirectionPicture(d).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.size(), QSize(45, 45)) << d;
        EXPECT_TRUE(CornersTransparent(image)) << d;
        const TInk ink = InkOf(image);
        EXPECT_GT(ink.count, 80) << d;
        seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(InkOf(DirectionPicture(0).toImage()).count, 0);
}

TEST(MenuIcon, EveryActionHasAVisibleIcon) {
    using enum MenuIconKind;
    for (const MenuIconKind which :
         {New, SaveAs, Save, Open, Export, Print, Exit, Options, Version}) {
        const QIcon icon = MenuIcon(which);
        ASSERT_FALSE(icon.isNull()) << int(which);
        const QImage image = icon.pixmap(16, 16).toImage();
        EXPECT_GT(InkOf(image).count, 20) << int(which);
        EXPECT_LT(InkOf(image).count, image.width() * image.height()) << int(which);
    }
}

// Made on the first question for pixels, once for the icon and all its copies, and then
// answering as the icon made would.
TEST(LazyIcon, IsMadeOnceWhenFirstAskedForItsPixels) {
    int made = 0;
    const QIcon lazy = LazyIcon([&made] {
        ++made;
        return MenuIcon(MenuIconKind::Save);
    });
    const QIcon copy = lazy;  // as a QAction keeps it
    QIcon another;
    another = copy;
    EXPECT_EQ(made, 0);
    const QImage first = copy.pixmap(16, 16).toImage();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(first == MenuIcon(MenuIconKind::Save).pixmap(16, 16).toImage());
    EXPECT_FALSE(another.isNull());
    EXPECT_TRUE(another.pixmap(24, 24).toImage() == MenuIcon(MenuIconKind::Save).pixmap(24, 24).toImage());
    EXPECT_EQ(made, 1);
    // A theme without the icon leaves it empty, as the icon made would be.
    EXPECT_TRUE(LazyIcon([] { return QIcon(); }).isNull());
    EXPECT_TRUE(LazyIcon([] { return QIcon(); }).pixmap(16, 16).isNull());
}

TEST(ProgramIcon, RedRingOnTransparentGround) {
    const QIcon icon = ProgramIcon();
    for (const int size : {16, 32, 48, 64}) {
        const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(CornersTransparent(image)) << size;
        // The ring crosses the middle of the top edge in red.
        const QColor top = image.pixelColor(size / 2, size / 20);
        EXPECT_GT(top.alpha(), 128) << size;
        EXPECT_GT(top.red(), 150) << size;
        EXPECT_LT(top.green(), 100) << size;
    }
    // The character inside: red pixels near the centre at 32 pixels.
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    int inner = 0;
    for (int y = 9; y < 23; ++y)
        for (int x = 9; x < 23; ++x) inner += qAlpha(image.pixel(x, y)) > 128;
    EXPECT_GT(inner, 15);
}
