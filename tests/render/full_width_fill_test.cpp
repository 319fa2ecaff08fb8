// A double-byte glyph fills its column in every face of the full-width list, whatever average
// character width the face reports: measured from the painted pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QFont>
#include <QPainterPath>

#include "render/settings_cache.h"
#include "render/font_enumeration.h"
#include "render/raster.h"
#include "render/seal_render.h"
#include "render_test_support.h"
#include "support/temp_folder.h"

using namespace orvan;
using namespace render_test;

namespace {

constexpr TColor kYellow = MakeColor(255, 255, 0);

// The glyph's own width over its height, from Qt's outline at a large size.
double NaturalAspect(const QString& family, const QString& text) {
    QFont font(family);
    font.setPixelSize(1000);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    return r.width() / r.height();
}

// One glyph alone in a large seal, inverted so that the glyph is the only yellow.
TInk PaintedGlyph(const std::string& face, const QString& text, const TempFolder& settings,
                  TGlyphBox* box) {
    TSealDesign d = NewDesign(face, face);
    d.Lines = ToSjis(text);
    d.DiameterV = d.DiameterH = 300;
    d.Inverted = true;
    d.BackColor = kYellow;
    QImage seal = NewRaster(kSealWidth, kSealHeight);
    const TRenderResult r = RenderSeal(seal, d, CurrentCharBoxOptions(settings.path()));
    *box = r.GlyphBoxes.at(0).at(0);
    return InkOf(seal, kYellow);
}

TEST(FullWidthFillTest, DoubleByteGlyphKeepsItsProportionInEveryListedFace) {
    const TempFolder settings;
    const TFontLists lists = BuildFontLists();
    ASSERT_FALSE(lists.Full.empty());
    // A box-shaped glyph: its ink spans nearly the whole em in any face.
    const QString kanji = QStringLiteral("国");
    for (const std::string& face : lists.Full) {
        TGlyphBox box;
        const TInk ink = PaintedGlyph(face, kanji, settings, &box);
        ASSERT_TRUE(ink.Found()) << FromSjis(face).toStdString();
        // One unit in a square area: the box is one em high and one em wide, so the glyph
        // is drawn at its natural proportion, neither squeezed nor stretched.
        ASSERT_EQ(box.Right - box.Left, box.Bottom - box.Top);
        const double drawn = double(ink.Width()) / (ink.Bottom - ink.Top);
        EXPECT_NEAR(drawn / NaturalAspect(FromSjis(face), kanji), 1.0, 0.03)
            << FromSjis(face).toStdString() << ": ink " << ink.Width() << " in a column of "
            << box.Right - box.Left;
        EXPECT_GT(ink.Width(), (box.Right - box.Left) * 3 / 4) << FromSjis(face).toStdString();
    }
}

// The glyph stands in its box, not below it: a face whose line ascent is taller than its
// em box (Droid Sans Fallback) must not push its ideographs out across the frame.
TEST(FullWidthFillTest, DoubleByteGlyphStandsInsideItsBoxInEveryListedFace) {
    const TempFolder settings;
    const TFontLists lists = BuildFontLists();
    ASSERT_FALSE(lists.Full.empty());
    for (const std::string& face : lists.Full) {
        TGlyphBox box;
        const TInk ink = PaintedGlyph(face, QStringLiteral("国"), settings, &box);
        ASSERT_TRUE(ink.Found()) << FromSjis(face).toStdString();
        const int height = box.Bottom - box.Top;
        // A few pixels of overshoot are the face's design; a tenth of the box is not.
        EXPECT_GE(ink.Top, box.Top - height / 20) << FromSjis(face).toStdString();
        EXPECT_LE(ink.Bottom, box.Bottom + height / 20) << FromSjis(face).toStdString();
        const int inkMiddle = (ink.Top + ink.Bottom) / 2;
        const int boxMiddle = (box.Top + box.Bottom) / 2;
        EXPECT_LE(std::abs(inkMiddle - boxMiddle), height / 10)
            << FromSjis(face).toStdString() << ": ink " << ink.Top << ".." << ink.Bottom
            << " in a box " << box.Top << ".." << box.Bottom;
    }
}

TEST(FullWidthFillTest, SingleByteGlyphKeepsItsProportionToTheDoubleByteOne) {
    const TempFolder settings;
    for (const char* face : {"Droid Sans Fallback", "IPAPGothic", "IPAGothic"}) {
        TGlyphBox box;
        const TInk ink = PaintedGlyph(face, QStringLiteral("H"), settings, &box);
        ASSERT_TRUE(ink.Found()) << face;
        // The H at its natural proportion to a full-width em: well under half the column.
        const double drawn = double(ink.Width()) / (ink.Bottom - ink.Top);
        EXPECT_NEAR(drawn / NaturalAspect(QString::fromLatin1(face), QStringLiteral("H")), 1.0,
                    0.05)
            << face;
    }
}

}  // namespace
