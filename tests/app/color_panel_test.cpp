#include "app/color_panel.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace orvan;

namespace {

// The panel's face as shown, without its frame: the pixels nearer in brightness to the
// caption's colour than to the face's (the caption's strokes, smoothed), and the others.
struct Face {
    int caption = 0;
    int face = 0;
};

Face Count(ColorPanel& panel, TColor caption) {
    const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Face f;
    for (int y = 3; y < shown.height() - 3; ++y)
        for (int x = 3; x < shown.width() - 3; ++x) {
            const int gray = qGray(shown.pixel(x, y));
            const bool nearCaption = std::abs(gray - qGray(ToQRgb(caption))) <
                                     std::abs(gray - qGray(ToQRgb(panel.Color())));
            (nearCaption ? f.caption : f.face) += 1;
        }
    return f;
}

}  // namespace

// "クリックで変更" is written dark on light colours and light on dark ones.
TEST(ColorPanel, CaptionReadsOnAnyColour) {
    ColorPanel panel(QStringLiteral("クリックで変更"));
    panel.resize(153, 25);
    struct Case {
        TColor Face;
        TColor Caption;
    };
    const Case cases[] = {
        {clWhite, clBlack},
        {clBlack, clWhite},
        {MakeColor(0, 0, 128), clWhite},    // navy
        {MakeColor(255, 255, 0), clBlack},  // yellow
    };
    for (const Case& c : cases) {
        panel.SetColor(c.Face);
        const Face f = Count(panel, c.Caption);
        EXPECT_GT(f.caption, 20) << std::hex << c.Face;  // the caption's strokes
        EXPECT_GT(f.face, f.caption) << std::hex << c.Face;
    }
}
